#include "core/Lookups.h"
#include "support/TestDb.h"

using namespace quillora;
using namespace Public_Dec;

namespace {

class GetDataTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db().execute(QStringLiteral("INSERT INTO ITEMGROUP (ItemGrCode, ItemGrName, ItemGrRefName) VALUES "
                                    "(7, 'Soaps', 'SOAP'), (8, 'Oils', 'Oil ')"));
        db().execute(QStringLiteral("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcMlCo, GrCode) VALUES "
                                    "(30001, 'Ravi Traders', 'RAVI', 20009, 20009), (30002, 'Rent', 'RAVI', 0, 10001)"));
    }
    void expectLast(int code, const QString& name, const QString& id) {
        EXPECT_EQ(glngSearchCode, code);
        EXPECT_EQ(gstrSearchName, name);
        EXPECT_EQ(gstrSearchID, id);
    }
};

TEST_F(GetDataTest, ByCodeOrByReferenceText) {
    EXPECT_TRUE(GetData(QStringLiteral(" itemgroup "), QStringLiteral("ItemGrCode"), 7, QStringLiteral("ignored")));
    expectLast(7, QStringLiteral("Soaps"), QStringLiteral("SOAP"));
    // code 0: the reference as typed, compared without regard to case, blanks kept
    EXPECT_TRUE(GetData(QStringLiteral("ITEMGROUP"), QStringLiteral("ItemGrRefName"), 0, QStringLiteral("oil ")));
    expectLast(8, QStringLiteral("Oils"), QStringLiteral("Oil "));
    EXPECT_FALSE(GetData(QStringLiteral("ITEMGROUP"), QStringLiteral("ItemGrRefName"), 0, QStringLiteral("oil")));
    EXPECT_FALSE(GetData(QStringLiteral("ITEMGROUP"), QStringLiteral("ItemGrCode"), 99));
    expectLast(8, QStringLiteral("Oils"), QStringLiteral("Oil ")); // a miss keeps the last row
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ERRENTRY")).toInt(), 0);
}

TEST_F(GetDataTest, ConditionKeepsPartyAccountsOut) {
    const QString notParties = QStringLiteral(" AND AcMlCo Not In(20009,20010)");
    EXPECT_TRUE(GetData(QStringLiteral("ACCMASTER"), QStringLiteral("AcRefName"), 0, QStringLiteral("ravi"), notParties));
    expectLast(30002, QStringLiteral("Rent"), QStringLiteral("RAVI"));
}

TEST_F(GetDataTest, NullReferenceGivesEmptyIdAndBadNamesAreRefused) {
    db().execute(QStringLiteral("INSERT INTO SALESTYPEMASTER (SalesTypeCode, SalesTypeName) VALUES (5, 'Retail')"));
    EXPECT_TRUE(GetData(QStringLiteral("SALESTYPEMASTER"), QStringLiteral("SalesTypeCode"), 5));
    expectLast(5, QStringLiteral("Retail"), QString());
    // a name that is not a plain table or column name never reaches the database
    EXPECT_FALSE(GetData(QStringLiteral("ITEMGROUP; DROP TABLE ITEM"), QStringLiteral("ItemGrCode"), 7));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ModuleName FROM ERRENTRY")).toString(), QStringLiteral("GetData"));
}

} // namespace
