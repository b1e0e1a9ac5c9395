// What the open bill already takes: per line from the bill grid, per lot from the lot list, and what
// the edits of a reopened bill give back. Quantities of items with a sub unit count in sub units.
#include "SalesShop.h"
#include "core/Lookups.h"

#include "core/Public_Dec.h"
#include "sales/common/modSales.h"

using namespace salestest;
using namespace Public_Dec;

namespace {

class KeyedQuantities : public SalesShop {
protected:
    void SetUp() override {
        SalesShop::SetUp();
        gPriceLookUpYN = false;
        gBatchNumberYN = false;
        Is_SubQty(kCap);
    }
};

TEST_F(KeyedQuantities, ANewBillTakesItsLinesAndOnlyTheOtherLinesOfAnEditedLine) {
    Window win;
    win.line(7, "", "2");
    win.grdItem.setRow(win.line(7, "", "3"));
    win.line(7, "", "4");
    EXPECT_EQ(modSales::Get_FormQty(7, win.w, false, false, "", false, 0, 0), 9);
    EXPECT_EQ(modSales::Get_FormQty(7, win.w, true, false, "", false, 0, 0), 6);
    EXPECT_EQ(modSales::Get_RemovedFormQty(7, win.w, true, false, "", false, 0, 0), 0);
}

TEST_F(KeyedQuantities, AReopenedBillTakesItsGrowthAndGivesBackItsShrinkage) {
    Window win;
    win.w.mode = "1";
    const int grown = win.line(7, "", "8", 120, "5");
    EXPECT_EQ(modSales::Get_FormQty(7, win.w, false, false, "", false, 0, 0), 3);
    EXPECT_EQ(modSales::Get_RemovedFormQty(7, win.w, false, false, "", false, 0, 0), 0);
    win.grdItem.setTextMatrix(grown, modSales::col::Quantity, "2");
    EXPECT_EQ(modSales::Get_FormQty(7, win.w, false, false, "", false, 0, 0), 0);
    EXPECT_EQ(modSales::Get_RemovedFormQty(7, win.w, false, false, "", false, 0, 0), 3);
    win.line(7, "", "4"); // added since
    win.grdRemovedItems.setRows(2);
    win.grdRemovedItems.setTextMatrix(1, modSales::col::ItemCode, "7");
    win.grdRemovedItems.setTextMatrix(1, modSales::col::Quantity, "5");
    EXPECT_EQ(modSales::Get_FormQty(7, win.w, false, false, "", false, 0, 0), 4);
    EXPECT_EQ(modSales::Get_RemovedFormQty(7, win.w, false, false, "", false, 0, 0), 8);
    win.w.mode = "2";
    EXPECT_EQ(modSales::Get_FormQty(7, win.w, false, false, "", false, 0, 0), 0);
}

TEST_F(KeyedQuantities, ByTheLotListWithThePriceLookUp) {
    gPriceLookUpYN = true;
    Window win;
    win.lot(7, "P1", 10, "3", 1, "0", 12);
    win.lot(7, "P1", 10, "2", 3, "0", 0);
    win.lot(7, "P1", 10, "4", 2, "0", 15);
    EXPECT_EQ(modSales::Get_FormQty(7, win.w, true, false, "", true, 3, 0), 7);
    EXPECT_EQ(modSales::Get_FormQty(7, win.w, true, false, "", false, 3, 0), 0) << "rows at rate 0 of other groups";
    EXPECT_EQ(modSales::Get_FormQty(7, win.w, true, false, "", false, 9, 0), 2);
}

TEST_F(KeyedQuantities, AReopenedBatchLineLoweredIsMarkedChecked) {
    gPriceLookUpYN = true;
    gBatchNumberYN = true;
    Window win;
    win.w.mode = "1";
    const int lowered = win.line(kSyrup, "B1", "2", 50, "5");
    const int kept = win.line(kSyrup, "B1", "5", 50, "5");
    EXPECT_EQ(modSales::Get_RemovedFormQty(kSyrup, win.w, false, true, "B1", false, 0, 0), 3);
    EXPECT_EQ(win.grdItem.TextMatrix(lowered, modSales::col::Checked), "1");
    EXPECT_EQ(win.grdItem.TextMatrix(kept, modSales::col::Checked), "");
}

TEST_F(KeyedQuantities, LotsTakenByTheOpenWindow) {
    Window win;
    win.lot(5, "P1", 10, "3", 1, "0", 12);
    win.lot(5, "P1", 10, "2", 2, "0", 15);
    const struct {
        const char* lot;
        double rate;
        short group;
        double saleRate;
        double taken;
    } cases[] = {
        {"P1", 10, 0, 12, 3}, {"P1", 10, 0, 0, 5}, {"", 0, 0, 15, 2},   {"", 0, 2, 0, 2},
        {"P1", 10.005, 0, 12, 0}, {" P1", 10, 0, 12, 0}, {"P1", -1, 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modSales::Get_FormStock(win.w, 5, c.lot, c.rate, c.group, c.saleRate), c.taken)
            << c.lot << " " << c.rate << " " << c.group << " " << c.saleRate;
}

TEST_F(KeyedQuantities, LotsOfAReopenedBillCountTheirChangeInSubUnits) {
    Is_SubQty(kSoap);
    Window win;
    win.lot(kSoap, "P1", 80, "2.05", 1, "0", 120);
    EXPECT_EQ(modSales::Get_FormStock(win.w, kSoap, "P1", 80, 0, 120), 29);

    Window reopened;
    reopened.w.mode = "1";
    reopened.lot(kSoap, "P1", 80, "0.08", 1, "0.05", 120);
    EXPECT_EQ(modSales::Get_FormStock(reopened.w, kSoap, "P1", 80, 0, 120), 3);
    reopened.lvwDupItem.ListItems(1)->setSubItems(modSales::dup::Quantity, "0.02");
    EXPECT_EQ(modSales::Get_FormStock(reopened.w, kSoap, "P1", 80, 0, 120), -3);
    auto* removed = reopened.lvwRemovedDupItem.addListItem("1");
    removed->setSubItems(modSales::dup::ItemCode, QString::number(kSoap));
    removed->setSubItems(modSales::dup::PurchaseNo, "P1");
    removed->setSubItems(modSales::dup::PurchasePrice, "80.00");
    removed->setSubItems(modSales::dup::Quantity, "1.00");
    removed->setSubItems(modSales::dup::RestoredQty, "1.00");
    removed->setSubItems(modSales::dup::SaleRate, "120");
    EXPECT_EQ(modSales::Get_FormStock(reopened.w, kSoap, "P1", 80, 0, 120), -15);

    // An empty quantity cell of an item with a sub unit is a failure, logged, not a silent 0 in a sum.
    reopened.lvwDupItem.ListItems(1)->setSubItems(modSales::dup::Quantity, "");
    EXPECT_EQ(modSales::Get_LvwDupQty(reopened.w, "DUP", 1), 0);
    EXPECT_EQ(modSales::Get_LvwDupQty(reopened.w, "dup", 1), 0) << "no message box, only the log";
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_GE(db().scalar("SELECT COUNT(*) FROM ERRENTRY WHERE ModuleName = 'Get_LvwDupQty'").toInt(), 1);
}

TEST_F(KeyedQuantities, RemovingALinesLotRows) {
    Window win;
    win.lot(5, "P1", 10, "3", 1, "0", 12);
    win.lot(5, "P2", 10, "2", 2, "0", 12);
    win.lot(5, "P3", 10, "2", 3, "0", 14);
    for (int r = 1; r <= 3; ++r)
        win.lvwDupItem.ListItems(r)->setSubItems(modSales::dup::ItemType, "1");
    gIncludeItemYN = false;
    modSales::Remove_lvwDupItems(win.lvwDupItem, 5, 12, 1, 2);
    EXPECT_EQ(win.lvwDupItem.count(), 2);
    gIncludeItemYN = true;
    modSales::Remove_lvwDupItems(win.lvwDupItem, 5, 12, 1, 2);
    ASSERT_EQ(win.lvwDupItem.count(), 1);
    EXPECT_EQ(win.lvwDupItem.ListItems(1)->SubItems(modSales::dup::PurchaseNo), "P3");
    EXPECT_EQ(modSales::Get_MultiGrCode(win.w), 4);
}

} // namespace
