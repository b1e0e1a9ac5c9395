// Free items on a bill: offers per sold item, drawn from stock lots or not, taken off again, and the
// bill-amount steps.
#include "SalesShop.h"

#include "core/Public_Dec.h"
#include "sales/common/modSales.h"

using namespace salestest;
using namespace Public_Dec;
using modSales::col::ItemName;
using modSales::col::Quantity;

namespace {

constexpr int kGift = 105; // not kept in stock

class FreeItems : public SalesShop {
protected:
    void SetUp() override {
        SalesShop::SetUp();
        item(kGift, "GIFT", 1, 0, 0, 0, 0, 0, 7);
        gStockCheckingYN = true;
    }
    void offer(int sold, double per, int free, double each, QDate from, QDate to, QVariant blocked = 0) {
        insert("ITEMFREEOFFER", {{"SalesItemCode", sold}, {"SalesItemQuantity", per}, {"FreeItemCode", free},
                                 {"FreeItemQuantity", each}, {"EffectiveDateFrom", from}, {"EffectiveDateTo", to},
                                 {"Blocked", blocked}});
    }
    void step(double amount, int free, double quantity, QDate from, QDate to, int blocked = 0) {
        insert("ITEMFREESALES", {{"FreeRefNo", int(amount)}, {"SalesAmount", amount}, {"FreeItemCode", free},
                                 {"FreeItemQuantity", quantity}, {"EffectiveDateFrom", from},
                                 {"EffectiveDateTo", to}, {"Blocked", blocked}});
    }
    const QDate jan{2025, 1, 1}, dec{2025, 12, 31};
};

TEST_F(FreeItems, OnlyOffersInForceOnTheBillDateApply) {
    offer(kCap, 10, kGift, 1, jan, dec);                         // applies: 2 portions of 25
    offer(kCap, 10, kGift, 5, QDate(2025, 7, 1), dec);           // not started on 15 June
    offer(kCap, 10, kGift, 7, jan, QDate(2025, 6, 14));          // ended
    offer(kCap, 10, kGift, 9, jan, dec, 1);                      // blocked
    offer(kCap, 0, kGift, 11, jan, dec);                         // asks for nothing: skipped, not a failure
    offer(kCap, 5, kGift, 2, jan, dec);                          // applies after it: 5 portions
    Window win;
    win.line(kCap, "", "25", 9);
    modSales::Add_FreeItems(win.w, kCap, 1, 25, 9, 0);
    ASSERT_EQ(win.grdItem.Rows(), 3);
    EXPECT_EQ(win.grdItem.TextMatrix(2, Quantity), "12");
    EXPECT_EQ(win.grdItem.TextMatrix(2, ItemName), "GIFT -Free");
    ASSERT_EQ(win.lvwFreeItemInfo.count(), 1);
    EXPECT_EQ(win.lvwFreeItemInfo.ListItems(1)->SubItems(modSales::fre::PPrice), "7");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'modSales'").toInt(), 0);

    modSales::Renumber_GridItems(win.w);
    EXPECT_EQ(win.grdItem.TextMatrix(1, 0), "1.");
    EXPECT_EQ(win.grdItem.TextMatrix(2, 0), " ");
}

TEST_F(FreeItems, FreeGoodsComeFromTheLotsAndAShortfallIsTold) {
    offer(kCap, 1, kPen, 1, jan, dec);
    Window win;
    win.line(kCap, "", "3", 9);
    modSales::Add_FreeItems(win.w, kCap, 1, 3, 9, 0);
    ASSERT_EQ(win.lvwFreeItemInfo.count(), 1);
    EXPECT_EQ(win.lvwFreeItemInfo.ListItems(1)->SubItems(modSales::fre::PNo), "P2");
    EXPECT_EQ(win.lvwFreeItemInfo.ListItems(1)->SubItems(modSales::fre::PPrice), "2");
    EXPECT_EQ(win.grdItem.TextMatrix(2, Quantity), "3");
    EXPECT_TRUE(prompts.messages.isEmpty()) << "no message about an empty opening lot the purchase lots cover";

    // Five pens in stock, three on the bill already: of 4 more only 2 can be given.
    const double left = modSales::Add_FreeItems_WithStock(kCap, kPen, win.w, 1, 4, 9);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(win.grdItem.TextMatrix(2, Quantity), "5");
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].text.contains("2 of 4")) << prompts.messages[0].text.toStdString();

    // Taking 4 back: the allocation drops to 1 and so does the free line.
    double back = 4;
    modSales::Remove_FreeItems(kCap, kPen, 9, back, win.w);
    EXPECT_EQ(back, 0);
    EXPECT_EQ(win.lvwFreeItemInfo.ListItems(1)->SubItems(modSales::fre::ItemQuantity), "1");
    EXPECT_EQ(win.grdItem.TextMatrix(2, Quantity), "1");
}

TEST_F(FreeItems, AReopenedBillReusesTheStockItsEditsGiveBack) {
    Window win;
    win.w.mode = "1";
    // The saved bill held all five pens free; the edit lowered the allocation to 2.
    db().execute("INSERT INTO SALESITEMSGODOWN (SalesNo, ItemCode, GodownCode, ItemQuantity, FinYearCode, BranchCode,"
                 " PurchaseNo, PurchasePrice, PurchaseFinYearCode) VALUES ('S9', ?, 1, 5, 1, 1, 'P2', 2, 1)",
                 {kPen});
    auto* e = win.lvwFreeItemInfo.addListItem(QString::number(kCap));
    for (auto [i, v] : std::initializer_list<std::pair<int, const char*>>{{1, "103"}, {2, "9"}, {3, "2"}, {4, "5"},
                                                                        {5, "P2"}, {6, "2"}})
        e->setSubItems(i, v);
    win.line(kPen, "", "2", 0);
    EXPECT_EQ(modSales::Add_FreeItems_WithStock(kCap, kPen, win.w, 1, 3, 9), 0);
    EXPECT_EQ(win.lvwFreeItemInfo.ListItems(1)->SubItems(modSales::fre::ItemQuantity), "5");
}

TEST_F(FreeItems, SubUnitsAreCountedAsSubUnits) {
    offer(kCap, 1, kSoap, 1.06, jan, dec); // a box and 6 pieces per cap
    db().execute("UPDATE ITEM SET StockRequired = 0 WHERE ItemCode = ?", {kSoap});
    Window win;
    modSales::Add_FreeItems(win.w, kCap, 1, 2, 9, 0);
    EXPECT_EQ(win.grdItem.TextMatrix(1, Quantity), "3.00") << "36 pieces";
    modSales::Add_FreeItems(win.w, kCap, 1, 1, 9, 0);
    EXPECT_EQ(win.grdItem.TextMatrix(1, Quantity), "4.06") << "54 pieces";
}

TEST_F(FreeItems, BillAmountStepsFollowTheTotalBothWays) {
    step(1000, kGift, 1, jan, dec);
    step(2000, kGift, 3, jan, dec);
    step(1500, kGift, 9, jan, dec, 1);              // blocked
    step(1200, kGift, 8, jan, QDate(2025, 6, 1));   // ended
    Window win;
    win.line(kCap, "", "300", 9);
    win.w.itemTotal = 2500;
    modSales::Add_FreeItems_For_SalesAmount(win.w);
    modSales::Add_FreeItems_For_SalesAmount(win.w);
    ASSERT_EQ(win.grdItem.Rows(), 3);
    EXPECT_EQ(win.grdItem.TextMatrix(2, Quantity), "3");
    win.w.itemTotal = 1400;
    modSales::Add_FreeItems_For_SalesAmount(win.w);
    EXPECT_EQ(win.grdItem.TextMatrix(2, Quantity), "1");
    win.w.itemTotal = 900;
    modSales::Add_FreeItems_For_SalesAmount(win.w);
    EXPECT_EQ(win.grdItem.Rows(), 2) << "below every step the free line goes";
    EXPECT_EQ(win.lvwFreeItemInfo.count(), 0);
}

} // namespace
