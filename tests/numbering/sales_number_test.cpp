#include "numbering/modGenCoding.h"
#include "support/TestDb.h"

using namespace quillora;
using namespace Public_Dec;
using modGenCoding::Add_SalesNumber;

namespace {

class SalesNumberTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db().execute(QStringLiteral("INSERT INTO SALESTYPENUMBER (SalesTypeCode, BranchCode, FinYearCode, Sales, "
                                    "SalesPrefix, SalesFormatDigits, DSales, DSalesPrefix, DSalesFormatDigits) "
                                    "VALUES (5, 1, 1, 9, 'A ', 4, 0, '0', 2)"));
        db().execute(QStringLiteral("INSERT INTO COUNTERNUMBER (CounterCode, BranchCode, FinYearCode, Sales, "
                                    "SalesPrefix, SalesFormatDigits, DSales, DSalesPrefix, DSalesFormatDigits) "
                                    "VALUES (2, 1, 1, 41, '  ', 3, 5, 'D', 3)"));
        gCounterCode = 2;
    }
    void addSale(int sortNo) {
        db().execute(QStringLiteral("INSERT INTO SALES (SalesNo, SalesDate, FinYearCode, BranchCode, SortSalesNo) "
                                    "VALUES (?,?,?,?,?)"),
                     {QString::number(sortNo), gWorkingDate, 1, 1, sortNo});
    }
};

TEST_F(SalesNumberTest, SalesTypeSeries) {
    gSalesNumberGeneration = 3;
    EXPECT_EQ(Add_SalesNumber(false, 5, false), QStringLiteral("A 0010")) << "prefix kept as stored, blank included";
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Sales FROM SALESTYPENUMBER")).toInt(), 9);
    EXPECT_EQ(Add_SalesNumber(true, 5, false), QStringLiteral("A 0010"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Sales FROM SALESTYPENUMBER")).toInt(), 10);
    EXPECT_EQ(Add_SalesNumber(true, 5, true), QStringLiteral("01")) << "a prefix of 0 means none";
    EXPECT_EQ(Add_SalesNumber(true, 6, false), QString()) << "no row for the sales type";
}

TEST_F(SalesNumberTest, CounterSeriesSetsTheSortNumberFromSales) {
    gSalesNumberGeneration = 2;
    EXPECT_EQ(Add_SalesNumber(false, 0, false), QStringLiteral("042"));
    EXPECT_EQ(gNextNumber, 1) << "no sales yet";
    addSale(40);
    EXPECT_EQ(Add_SalesNumber(true, 0, true), QStringLiteral("D006"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DSales FROM COUNTERNUMBER")).toInt(), 6);
    EXPECT_EQ(gNextNumber, 41);
    gCounterCode = 3;
    EXPECT_EQ(Add_SalesNumber(true, 0, false), QString());
    EXPECT_EQ(gNextNumber, 41) << "set from SALES even without a counter row";
}

TEST_F(SalesNumberTest, CommonSeriesAndUnknownSetting) {
    gSalesNumberGeneration = 1;
    EXPECT_EQ(Add_SalesNumber(true, 0, true), QStringLiteral("1"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DSales FROM CODINGTRANS")).toInt(), 1);
    for (short setting : {0, 4}) {
        gSalesNumberGeneration = setting;
        EXPECT_EQ(Add_SalesNumber(true, 5, false), QString());
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Sales FROM SALESTYPENUMBER")).toInt(), 9);
}

TEST_F(SalesNumberTest, SortNumberFollowsTheSalesTypeSeriesToo) {
    gSalesNumberGeneration = 3;
    addSale(7);
    gNextNumber = 0;
    Add_SalesNumber(true, 5, false);
    EXPECT_EQ(gNextNumber, 8);
}

} // namespace
