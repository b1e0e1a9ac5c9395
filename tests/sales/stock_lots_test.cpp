// A keyed line's lots, rate list and batch grid against the hand-counted shop of SalesShop.h.
#include "SalesShop.h"
#include "core/Lookups.h"

#include "core/Public_Dec.h"
#include "sales/common/modSales.h"

using namespace salestest;
using namespace Public_Dec;

namespace {

class StockLots : public SalesShop {};

TEST_F(StockLots, TheOpeningLotCountsEachReturnOnce) {
    auto rs = modSales::Make_OpQry(kSoap, 0).open();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.getDouble("ItemOpStockNo") - rs.getDouble("SalesedQty") + rs.getDouble("SalesRetQty"), 21);
    EXPECT_EQ(modSales::Make_OpQry(kSoap, 119).open().RecordCount(), 0) << "another master sale rate";
    EXPECT_EQ(modSales::Make_OpQry(kSoap, 120).open().RecordCount(), 1);
}

TEST_F(StockLots, LotsOfTheSignedInBranchOnlyAndNeverADraft) {
    auto price = modSales::Make_PriceQry(kSoap, 0).open();
    ASSERT_EQ(price.RecordCount(), 1);
    EXPECT_EQ(price.getDouble("Saleprice"), 120);
    EXPECT_EQ(price.getDouble("PurchaseQty") + price.getDouble("SalesRetQty") - price.getDouble("SalesQty") -
                  price.getDouble("PurchaseRetQty"),
              81);
    auto lots = modSales::Make_PurchaseStockQry(kSoap).open();
    ASSERT_EQ(lots.RecordCount(), 1) << "branch 2's P1 is another lot, of another branch";
    EXPECT_EQ(lots.getString("PurchaseNo"), "P1");
    EXPECT_EQ(lots.getDouble("PurchaseQty") - lots.getDouble("PurchaseRetQtty") - lots.getDouble("SalesQty") +
                  lots.getDouble("SalesRetQty"),
              81);

    gBranchCode = 2;
    EXPECT_EQ(modSales::Get_RateStock(kSoap, 0), 60);
}

TEST_F(StockLots, TwoPurchaseLinesOfOneNumberAndRateAreOneLot) {
    auto price = modSales::Make_PriceQry(kCap, 0).open();
    ASSERT_EQ(price.RecordCount(), 1);
    EXPECT_EQ(price.getDouble("PurchaseQty") - price.getDouble("SalesQty"), 6);
    auto lots = modSales::Make_PriceQry_Godown({}, kCap, 0, 1, "", true, false, 0, "", "").open();
    ASSERT_EQ(lots.RecordCount(), 1);
    EXPECT_EQ(lots.getDouble("Stock"), 6);
}

TEST_F(StockLots, LotsOfAGodown) {
    const struct {
        int godown;
        double stock;
    } cases[] = {{1, 51}, {2, 30}, {3, 0}};
    for (const auto& c : cases) {
        auto rs = modSales::Make_PriceQry_Godown({}, kSoap, 120, c.godown, "", true, false, 0, "", "").open();
        double stock = 0;
        for (; !rs.eof(); rs.moveNext())
            stock += rs.getDouble("Stock");
        EXPECT_EQ(stock, c.stock) << "godown " << c.godown;
    }
    // The rates picked in rate-wise selection and the item types are bound one by one.
    gDefaultGodownCode = 1;
    EXPECT_EQ(modSales::Make_PriceQry_Godown({"79, 80", ""}, kSoap, 0, 1, "", false, false, 0, "1,2", "")
                  .open()
                  .RecordCount(),
              1);
    EXPECT_EQ(modSales::Make_PriceQry_Godown({"81", ""}, kSoap, 0, 1, "", false, false, 0, "", "").open().RecordCount(),
              0);
    EXPECT_THROW(modSales::Make_PriceQry_Godown({"80) OR (1=1", ""}, kSoap, 0, 1, "", false, false, 0, "", ""),
                 std::invalid_argument);
    EXPECT_THROW(modSales::Make_PriceQry_Godown({}, kSoap, 0, 1, "", false, false, 0, "1;DROP", ""),
                 std::invalid_argument);
}

TEST_F(StockLots, LotDetailsLeaveOutOnlyTheBillBeingEdited) {
    const auto sold = [&](const modSales::BillKey& bill) {
        auto rs = modSales::Make_PurchaseStockQry_Godown(kSoap, 0, 1, bill, false, 0, "", 0, "", 0).open();
        EXPECT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.getString("PurchaseNo"), "P1");
        return rs.getDouble("SalesQty");
    };
    EXPECT_EQ(sold({"", 1, 1}), 14);
    EXPECT_EQ(sold({"S1", 1, 1}), 0);
    EXPECT_EQ(sold({"S1", 2, 1}), 14) << "a bill of the same number in another year";
}

TEST_F(StockLots, TheRateListLeavesOutWhatTheOpenBillTakes) {
    Window win;
    Is_SubQty(kSoap);
    win.lot(kSoap, "P1", 80, "2.05", 1, "0", 120); // 29 pieces
    modSales::Fill_Rate_New(kSoap, win.w);
    ASSERT_EQ(win.lvwRate.count(), 1);
    // 81 - 29 = 52 pieces: 4 boxes and 4 pieces.
    EXPECT_EQ(win.lvwRate.ListItems(1)->Text(), "4.04");
    EXPECT_EQ(win.lvwRate.ListItems(1)->SubItems(1), "120.00");
    EXPECT_EQ(win.lvwRate.ListItems(1)->SubItems(4), "80.00");
    EXPECT_EQ(modSales::Get_RateStock(kSoap, 120), 81) << "the stored stock stays";
}

TEST_F(StockLots, TheBatchGridOfANewBillAndOfAReopenedOne) {
    Window win;
    Is_SubQty(kSyrup);
    gBatchNumberYN = true;
    modSales::Find_Restore_BatchStock(kSyrup, "", win.w, false, 1);
    ASSERT_EQ(win.grdBatch.Rows(), 3);
    EXPECT_EQ(win.grdBatch.TextMatrix(1, 0), "B1");
    EXPECT_EQ(win.grdBatch.TextMatrix(1, 1), "Jan-2027");
    EXPECT_EQ(win.grdBatch.TextMatrix(1, 2), "7");
    EXPECT_EQ(win.grdBatch.TextMatrix(2, 2), "8");
    EXPECT_EQ(win.grdBatch.TextMatrix(2, 6), " 2 ");

    modSales::Find_Restore_BatchStock(kSyrup, " b2", win.w, false, 1);
    ASSERT_EQ(win.grdBatch.Rows(), 2) << "typed text matches the start, without regard to case";
    EXPECT_EQ(win.grdBatch.TextMatrix(1, 0), "B2");

    // Two lines of B1 on the new bill, the second being edited: the first takes 2 of the 7.
    win.line(kSyrup, "b1", "2", 50);
    win.grdItem.setRow(win.line(kSyrup, "B1", "4", 50));
    modSales::Find_Restore_BatchStock(kSyrup, "", win.w, true, 1);
    EXPECT_EQ(win.grdBatch.TextMatrix(1, 2), "5");

    // The saved bill reopened: its line of B1 lowered from 3 to 1 gives 2 back, also listed apart.
    Window reopened;
    reopened.w.mode = "1";
    reopened.line(kSyrup, "B1", "1", 50, "3");
    modSales::Find_Restore_BatchStock(kSyrup, "B2", reopened.w, false, 1);
    ASSERT_EQ(reopened.grdBatch.Rows(), 3);
    EXPECT_EQ(reopened.grdBatch.TextMatrix(1, 0), "B2");
    EXPECT_EQ(reopened.grdBatch.TextMatrix(2, 0), "B1");
    EXPECT_EQ(reopened.grdBatch.TextMatrix(2, 2), "2");
    EXPECT_EQ(reopened.grdBatch.TextMatrix(2, 3), "50");
    EXPECT_EQ(reopened.grdBatch.TextMatrix(2, 4), " - 2.");
}

TEST_F(StockLots, PricesOfAnItem) {
    EXPECT_EQ(modSales::Get_ItemRate(kPen, 4), 2);
    EXPECT_EQ(modSales::Get_ItemRate(kPen, 1), 3);
    EXPECT_EQ(modSales::Get_ItemRate(kPen, 5), 0);
    EXPECT_EQ(modSales::Get_SalePrice(kSoap, "OP", 999), 120);
    EXPECT_EQ(modSales::Get_SalePrice(kSyrup, "P2", 32), 55);
    EXPECT_EQ(modSales::Get_SalePriceFromBatch(kSyrup, " B1 "), 50);
    EXPECT_EQ(modSales::Find_SubUOM(kSoap), "PCS");
    EXPECT_EQ(modSales::Find_BaseUOM(kSoap), "BOX");
    EXPECT_EQ(modSales::Find_SubUOM(kPen), "");
}

} // namespace
