// Master codes: counter codes reserved inside the save that stores them, derived codes, and a
// counter that cannot be read stopping the save instead of repeating a code.
#include "numbering/clsCoding.h"
#include "support/TestDb.h"

using namespace quillora;
using namespace Public_Dec;

namespace {

class MasterCodesTest : public test::DbTest {
protected:
    QVariant coding(const QString& column) { return db().scalar(QStringLiteral("SELECT %1 FROM CODING").arg(column)); }
};

TEST_F(MasterCodesTest, CounterMembersShowOrTakeTheNextCode) {
    db().execute("UPDATE CODING SET LoadMan = 41, LabelPrintNo = NULL, VAT = NULL");
    clsCoding coding(db());
    EXPECT_EQ(coding.LoadMan_Add(false), 42);
    EXPECT_EQ(glngNewCode, 42);
    EXPECT_EQ(this->coding("LoadMan").toInt(), 41) << "showing a code takes nothing";
    EXPECT_EQ(coding.LoadMan_Add(true), 42);
    EXPECT_EQ(coding.LoadMan_Add(true), 43);
    EXPECT_EQ(this->coding("LoadMan").toInt(), 43);
    EXPECT_EQ(coding.LabelPrintNo_Add(true), 1) << "an empty label counter counts as 0";
    EXPECT_EQ(coding.User_Add(true), 1);
    glngNewCode = 7;
    EXPECT_EQ(modGenCoding::VAT_Add(db(), true), 1);
    EXPECT_EQ(glngNewCode, 7) << "the VAT code is not left in the last code";
    EXPECT_EQ(this->coding("VAT").toInt(), 1);
}

TEST_F(MasterCodesTest, CodeTakenInARolledBackSaveIsGivenBack) {
    db().execute("UPDATE CODING SET Customer = 4000000");
    {
        db::Transaction tx(db());
        EXPECT_EQ(clsCoding(db()).Customer_Add(true), 4000001);
    }
    EXPECT_EQ(coding("Customer").toInt(), 4000000);
}

TEST_F(MasterCodesTest, EmptyOrMissingCounterStopsTheSaveWithAMessage) {
    db().execute("UPDATE CODING SET LoadMan = NULL");
    glngNewCode = 55;
    {
        db::Transaction tx(db());
        EXPECT_THROW(clsCoding(db()).LoadMan_Add(true), db::DbError);
    }
    EXPECT_EQ(glngNewCode, 55) << "the previous code is not handed out again";
    EXPECT_TRUE(coding("LoadMan").isNull());
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages.last().text.contains("CODING.LoadMan"));
    EXPECT_EQ(prompts.messages.last().icon, ui::Icon::Critical);

    db().execute("DELETE FROM CODING");
    EXPECT_THROW(clsCoding(db()).Brand_Add(false), db::DbError);
    EXPECT_THROW(clsCoding(db()).PreformatNo_Add(true), db::DbError) << "no row is no fresh code either";
    gFinYearCode = 9;
    EXPECT_THROW(clsCoding(db()).Purchase_Add(true), db::DbError) << "a branch and year without numbers";
    EXPECT_EQ(glngNewCode, 55);
}

TEST_F(MasterCodesTest, DocumentCountersAdvanceOnlyTheSignedInBranchAndYear) {
    db().execute("INSERT INTO CODINGTRANS (BranchCode, FinYearCode, Sales, AccReceipt) VALUES (2, 1, 50, 9)");
    db().execute("UPDATE CODINGTRANS SET Sales = 10, AccReceipt = 3 WHERE BranchCode = 1");
    clsCoding coding(db());
    EXPECT_EQ(coding.Sales_Add(true), 11);
    EXPECT_EQ(coding.AccReceipt_Add(true), 4);
    EXPECT_EQ(gNextNumber, 4);
    EXPECT_EQ(db().scalar("SELECT Sales FROM CODINGTRANS WHERE BranchCode = 2").toInt(), 50);
    EXPECT_EQ(db().scalar("SELECT AccReceipt FROM CODINGTRANS WHERE BranchCode = 2").toInt(), 9);
    EXPECT_EQ(coding.Shortage_Add(true), 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM CODINGTRANS WHERE Shortage = 1").toInt(), 2)
        << "the shortage counter is one for the whole table";
}

TEST_F(MasterCodesTest, DerivedCodesFollowTheHighestStored) {
    clsCoding coding(db());
    EXPECT_EQ(coding.Product_Add(true), 1);
    EXPECT_EQ(coding.Supplier_Add(true), 5000000);
    db().execute("INSERT INTO ITEMGROUP (ItemGrCode, ItemGrName) VALUES (7, 'G')");
    EXPECT_EQ(coding.ItemGroup_Add(false), 8);
    EXPECT_EQ(glngNewCode, 8);
    EXPECT_EQ(coding.ItemGeneric_Add(true), 1);
    EXPECT_EQ(coding.Table_Add(true), 1);
    db().execute("INSERT INTO HALLMASTER (HallCode) VALUES (3)");
    EXPECT_EQ(coding.Hall_Add(true), 4);
    db().execute("INSERT INTO SEATMASTER (SeatCode) VALUES (11)");
    EXPECT_EQ(coding.Seat_Add(false), 12);
}

} // namespace
