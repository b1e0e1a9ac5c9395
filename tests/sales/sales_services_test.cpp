// The small services of the sales module: returns against a bill, the print staging of one job,
// the financial-year box.
#include "SalesShop.h"

#include "core/Public_Dec.h"
#include "sales/common/modSales.h"

#include <QComboBox>

using namespace salestest;
using namespace Public_Dec;

namespace {

class SalesServices : public SalesShop {
protected:
    void line(const char* no, int serial, double qty, double value) {
        insert("SALESITEMS", {{"SalesNo", no}, {"SalesDate", QDate(2025, 6, 1)}, {"ItemCode", kCap},
                              {"ItemQuantity", qty}, {"ItemRate", 9.0}, {"ItemValue", value}, {"SerialNo", serial},
                              {"FinYearCode", 1}, {"BranchCode", 1}});
    }
    int staged(int counter) {
        return db().scalar("SELECT COUNT(*) FROM SALESITEMSPRINT WHERE CounterCode = ?", {counter}).toInt();
    }
};

TEST_F(SalesServices, AReturnIsAgainstOneBillOfOneYearAndBranch) {
    EXPECT_TRUE(modSales::Get_SalesReturn({" S1 ", 1, 1}));
    EXPECT_FALSE(modSales::Get_SalesReturn({"S1", 2, 1}));
    EXPECT_FALSE(modSales::Get_SalesReturn({"S1", 1, 2}));
    EXPECT_FALSE(modSales::Get_SalesReturn({"S3", 1, 1}));
}

TEST_F(SalesServices, EachCounterStagesItsOwnPrintJob) {
    line("S7", 1, 3, 27);
    line("S7", 1, 2, 18); // the same line drawn on a second lot
    line("S7", 2, 4, 36);
    gIncludeItemYN = false;
    gCounterCode = 1;
    ASSERT_TRUE(modSales::Save_SalesItemsTempForPrint({"S7", 1, 1}));
    auto rs = db().query("SELECT SerialNo, ItemQuantity, ItemValue FROM SALESITEMSPRINT WHERE CounterCode = 1"
                         " ORDER BY SerialNo");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.getDouble("ItemQuantity"), 5);
    EXPECT_EQ(rs.getDouble("ItemValue"), 45);

    gCounterCode = 2;
    gIncludeItemYN = true;
    ASSERT_TRUE(modSales::Save_SalesItemsTempForPrint({"S7", 1, 1}));
    EXPECT_EQ(staged(2), 1) << "equal lines merge";
    EXPECT_EQ(db().scalar("SELECT ItemQuantity FROM SALESITEMSPRINT WHERE CounterCode = 2").toDouble(), 9);
    EXPECT_EQ(staged(1), 2) << "the other counter's job stays";
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM VW_SALESITEMSPRINT WHERE CounterCode = 2 AND SalesNo = 'S7'"
                          " AND FinYearCode = 1 AND BranchCode = 1")
                  .toInt(),
              1);

    // A batch item keeps its batch; the bill of another branch is not staged.
    gCounterCode = 1;
    ASSERT_TRUE(modSales::Save_SalesItemsTempForPrint({"S1", 1, 1}));
    EXPECT_EQ(staged(1), 2);
    EXPECT_EQ(db().scalar("SELECT BatchNo FROM SALESITEMSPRINT WHERE CounterCode = 1 AND ItemCode = ?", {kSyrup})
                  .toString(),
              "B1");
    EXPECT_EQ(db().scalar("SELECT ItemQuantity FROM SALESITEMSPRINT WHERE CounterCode = 1 AND ItemCode = ?", {kSoap})
                  .toDouble(),
              14);
}

TEST_F(SalesServices, TheFinancialYearBox) {
    QComboBox box;
    modSales::Load_cmbFYear(box);
    ASSERT_GE(box.count(), 1);
    EXPECT_EQ(box.currentData().toInt(), gFinYearCode);
    box.setCurrentIndex(-1);
    modSales::Select_FinYear(box, 99);
    EXPECT_EQ(box.currentIndex(), -1);
    modSales::Select_FinYear(box, gFinYearCode);
    EXPECT_EQ(box.currentData().toInt(), gFinYearCode);
}

} // namespace
