#include "numbering/modGenCoding.h"
#include "support/TestDb.h"

using namespace quillora;
using namespace Public_Dec;
using modGenCoding::Gen_Code;

namespace {

class GenCodeTest : public test::DbTest {
protected:
    QVariant counter(const QString& column) {
        return db().scalar(QStringLiteral("SELECT %1 FROM CODINGTRANS WHERE BranchCode = 1 AND FinYearCode = 1").arg(column));
    }
};

TEST_F(GenCodeTest, FormatsPrefixPaddedCounterAndSuffix) {
    db().execute(QStringLiteral("UPDATE CODINGTRANS SET Sales = 12, SalesPrefix = 'S/  ', SalesFormatDigits = 4, "
                                "SalesSuffix = NULL, DSales = 7, Purchase = 99999, PurchasePrefix = '  P', "
                                "PurchaseSuffix = '  /26  '"));
    struct Case {
        const char* column;
        bool update;
        const char* expected;
        int next;
    } cases[] = {
        {"Sales", false, "S/0013", 13},
        {"SALES", false, "S/13", 13},     // only the exact name is padded
        {"DSales", false, "8", 8},         // the second series never is
        {"Purchase", false, "P100000  /26", 100000},
    };
    for (const auto& c : cases) {
        gNextNumber = 0;
        EXPECT_EQ(Gen_Code(QLatin1String(c.column), QStringLiteral("CODINGTRANS"), c.update), QLatin1String(c.expected))
            << c.column;
        EXPECT_EQ(gNextNumber, c.next) << c.column;
    }
    EXPECT_EQ(counter(QStringLiteral("Sales")).toInt(), 12) << "showing a number takes nothing";
}

TEST_F(GenCodeTest, UpdateTakesTheNumber) {
    db().execute(QStringLiteral("UPDATE CODINGTRANS SET QuotationNumber = NULL"));
    EXPECT_EQ(Gen_Code(QStringLiteral("QuotationNumber"), QStringLiteral("CODINGTRANS"), false), QStringLiteral("1"));
    EXPECT_EQ(Gen_Code(QStringLiteral("QuotationNumber"), QStringLiteral("CODINGTRANS"), true), QStringLiteral("1"));
    EXPECT_EQ(Gen_Code(QStringLiteral("QuotationNumber"), QStringLiteral("CODINGTRANS"), true), QStringLiteral("2"));
    EXPECT_EQ(counter(QStringLiteral("QuotationNumber")).toInt(), 2);
}

TEST_F(GenCodeTest, NumberTakenInARolledBackSaveIsGivenBack) {
    {
        db::Transaction tx(db());
        EXPECT_EQ(Gen_Code(QStringLiteral("Purchase"), QStringLiteral("CODINGTRANS"), true), QStringLiteral("1"));
    }
    EXPECT_EQ(counter(QStringLiteral("Purchase")).toInt(), 0);
}

TEST_F(GenCodeTest, MissingRowGivesNothingAndWritesNothing) {
    gFinYearCode = 9;
    gNextNumber = 77;
    EXPECT_EQ(Gen_Code(QStringLiteral("Sales"), QStringLiteral("CODINGTRANS"), true), QString());
    EXPECT_EQ(gNextNumber, 77);
    EXPECT_EQ(counter(QStringLiteral("Sales")).toInt(), 0);
}

TEST_F(GenCodeTest, UnknownCounterOrTableIsRefusedAndLogged) {
    EXPECT_EQ(Gen_Code(QStringLiteral("Sales = 0; --"), QStringLiteral("CODINGTRANS"), true), QString());
    EXPECT_EQ(Gen_Code(QStringLiteral("Sales"), QStringLiteral("USERMASTER"), true), QString());
    EXPECT_EQ(counter(QStringLiteral("Sales")).toInt(), 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'GenCode'")).toInt(), 2);
}

TEST_F(GenCodeTest, NullDigitsOnTheSalesPathReturnsThePlainNumber) {
    db().execute(QStringLiteral("UPDATE CODINGTRANS SET SalesFormatDigits = -1, SalesPrefix = 'X'"));
    EXPECT_EQ(Gen_Code(QStringLiteral("Sales"), QStringLiteral("CODINGTRANS"), false), QStringLiteral("1"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ModuleName FROM ERRENTRY")).toString(), QStringLiteral("Gen_Code"));
}

} // namespace
