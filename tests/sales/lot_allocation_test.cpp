// The lot allocation engine on lots built by hand and on the small shop (SalesShop.h): the order lots
// are taken in, what a line can take of each, shortfalls, selling beyond stock, and the booking of a
// plan into the lot and godown rows, all or nothing.
#include "SalesShop.h"

#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "sales/common/modLotAllocation.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace salestest {

using namespace modLotAllocation;
using namespace Public_Dec;

namespace {

Lot lot(const char* no, QDate date, int godown, double stock, double saleRate, double purchaseRate = 50) {
    Lot l;
    l.purchaseNo = QString::fromLatin1(no);
    l.finYear = 1;
    l.purchaseDate = date;
    l.godown = godown;
    l.purchaseRate = purchaseRate;
    l.saleRate = saleRate;
    l.dealerPrice = saleRate - 10;
    l.mrpPrice = saleRate + 10;
    l.stock = stock;
    return l;
}

// Three lots in two godowns, oldest first: "2" and "10" of one day (by number, "2" first), then "3".
std::vector<Lot> threeLots() {
    std::vector<Lot> lots{lot("3", QDate(2025, 2, 1), 1, 6, 120), lot("10", QDate(2025, 1, 5), 2, 5, 100),
                          lot("2", QDate(2025, 1, 5), 1, 4, 100)};
    std::sort(lots.begin(), lots.end(), Older);
    return lots;
}

const auto kNothingTaken = [](const Lot&) { return 0.0; };

QString portions(const Plan& plan) {
    QStringList out;
    for (const auto& l : plan.lines) {
        QStringList parts;
        for (const auto& p : l.portions)
            parts << QStringLiteral("%1/g%2:%3").arg(p.lot.purchaseNo).arg(p.lot.godown).arg(p.quantity);
        out << QStringLiteral("%1 x %2 [%3]").arg(l.rate).arg(l.quantity).arg(parts.join(QLatin1Char(' ')));
    }
    return out.join(QStringLiteral(" | "));
}

} // namespace

TEST(LotOrder, OldestPurchaseFirstThenPurchaseNumberAsANumber) {
    const auto lots = threeLots();
    EXPECT_EQ(lots[0].purchaseNo, "2");
    EXPECT_EQ(lots[1].purchaseNo, "10");
    EXPECT_EQ(lots[2].purchaseNo, "3");
    // Texts that are no numbers are compared as text, without regard to case; the godown decides a tie.
    Lot a = lot("pb7", QDate(2025, 1, 1), 2, 1, 1), b = lot("PA9", QDate(2025, 1, 1), 1, 1, 1);
    EXPECT_TRUE(Older(b, a));
    b.purchaseNo = QStringLiteral("pb7");
    EXPECT_TRUE(Older(b, a));
    EXPECT_FALSE(Older(a, b));
}

// Stock 4 + 5 + 6 = 15; every case by hand.
TEST(LotPlan, TableOfCasesWorkedOutByHand) {
    struct Case {
        const char* name;
        std::vector<GodownShare> shares;
        bool oneLine;
        double onlyPrice;
        bool negative;
        std::function<double(const Lot&)> taken;
        QString expected;
        double shortfall;
    };
    const auto twoTakenOfLot2 = [](const Lot& l) { return l.purchaseNo == QLatin1String("2") ? 3.0 : 0.0; };
    const Case cases[] = {
        {"one line over three lots", {{0, 12}}, true, 0, false, kNothingTaken,
         "110 x 12 [2/g1:4 10/g2:5 3/g1:3]", 0},
        {"a line per lot price", {{0, 12}}, false, 0, false, kNothingTaken,
         "100 x 9 [2/g1:4 10/g2:5] | 120 x 3 [3/g1:3]", 0},
        {"godown split", {{1, 7}, {2, 2}}, true, 0, false, kNothingTaken, "110 x 9 [2/g1:4 3/g1:3 10/g2:2]", 0},
        {"what other lines take is left", {{0, 4}}, true, 0, false, twoTakenOfLot2, "110 x 4 [2/g1:1 10/g2:3]", 0},
        {"a lot used up by other lines is passed over", {{0, 2}}, true, 0, false,
         [](const Lot& l) { return l.purchaseNo == QLatin1String("2") ? 4.0 : 0.0; }, "110 x 2 [10/g2:2]", 0},
        {"only the picked price", {{0, 5}}, true, 120, false, kNothingTaken, "110 x 5 [3/g1:5]", 0},
        {"shortfall keeps what the lots hold", {{0, 20}}, true, 0, false, kNothingTaken,
         "110 x 15 [2/g1:4 10/g2:5 3/g1:6]", 5},
        {"shortfall of one godown", {{2, 8}}, true, 0, false, kNothingTaken, "110 x 5 [10/g2:5]", 3},
        {"beyond stock on the last lot", {{0, 20}}, true, 0, true, kNothingTaken,
         "110 x 20 [2/g1:4 10/g2:5 3/g1:11]", 0},
        {"beyond stock in a godown whose lots are used up", {{2, 3}}, true, 0, true,
         [](const Lot&) { return 10.0; }, "110 x 3 [10/g2:3]", 0},
        {"beyond stock where the godown has no lot", {{3, 2}}, true, 0, true, kNothingTaken, "110 x 2 [/g3:2]", 0},
    };
    const auto lots = threeLots();
    for (const Case& c : cases) {
        Request r;
        r.shares = c.shares;
        r.oneLine = c.oneLine;
        r.lineRate = 110;
        r.onlyPrice = c.onlyPrice;
        r.negativeStock = c.negative;
        const Plan plan = Plan_Allocation(r, lots, c.taken);
        EXPECT_EQ(portions(plan), c.expected) << c.name;
        EXPECT_DOUBLE_EQ(plan.shortfall(), c.shortfall) << c.name;
        double lines = 0;
        for (const auto& l : plan.lines)
            lines += l.quantity;
        EXPECT_DOUBLE_EQ(lines, plan.allocated) << c.name << ": the lines hold what their lots give";
    }
}

TEST(LotPlan, DealerAndMrpModesPriceTheLinesFromTheirColumn) {
    Request r;
    r.shares = {{0, 10}};
    r.oneLine = false;
    r.priceMode = DealerPrice;
    EXPECT_EQ(portions(Plan_Allocation(r, threeLots(), kNothingTaken)), "90 x 9 [2/g1:4 10/g2:5] | 110 x 1 [3/g1:1]");
    r.priceMode = MRPPrice;
    EXPECT_EQ(portions(Plan_Allocation(r, threeLots(), kNothingTaken)),
              "110 x 9 [2/g1:4 10/g2:5] | 130 x 1 [3/g1:1]");
}

TEST(LotPlan, AnExciseBillPlansALinePerLotAtItsPurchaseRate) {
    Request r;
    r.shares = {{0, 12}};
    r.lineRate = 110;
    r.linePerLot = true;
    r.atPurchaseRate = true;
    auto lots = threeLots();
    lots[1].purchaseRate = 55;
    EXPECT_EQ(portions(Plan_Allocation(r, lots, kNothingTaken)), "50 x 4 [2/g1:4] | 55 x 5 [10/g2:5] | 50 x 3 [3/g1:3]");
}

// Godown rows a pick filled, fitted to the quantity keyed: cut from the last, or the last one raised.
TEST(LotPlan, PickedGodownRowsFitTheKeyedQuantity) {
    const auto fitted = [](std::vector<GodownShare> shares, double quantity) {
        Fit_Shares(shares, quantity);
        QStringList out;
        for (const auto& s : shares)
            out << QStringLiteral("%1:%2").arg(s.godown).arg(s.quantity);
        return out.join(QLatin1Char(' '));
    };
    EXPECT_EQ(fitted({{1, 3}, {2, 4}}, 7), "1:3 2:4");
    EXPECT_EQ(fitted({{1, 3}, {2, 4}}, 5), "1:3 2:2");
    EXPECT_EQ(fitted({{1, 3}, {2, 4}}, 2), "1:2");
    EXPECT_EQ(fitted({{1, 3}, {2, 4}}, 9), "1:3 2:6");
}

class LotAllocationShop : public SalesShop {
protected:
    void SetUp() override {
        SalesShop::SetUp();
        for (int c = 0; c <= 14; ++c)
            lvwGodownItems.addColumnHeader(QString::number(c), 600);
        gIncludeItemYN = false;
    }
    quillora::ui::ListView lvwGodownItems;
};

// Soap in branch 1 by hand: lot P1 4.03 (51 pieces) in godown 1, 2.06 (30) in godown 2; branch 2's
// own P1 and the opening lot are not lots of a godown here. Cap's one lot comes in two godown rows of 5
// and 5 with 4 sold: one lot of 6.
TEST_F(LotAllocationShop, LotsAreReadPerLotAndGodownOfTheBranch) {
    auto soap = Read_Lots({kSoap});
    ASSERT_EQ(soap.size(), 2u);
    EXPECT_EQ(soap[0].godown, 1);
    EXPECT_DOUBLE_EQ(soap[0].stock, 51);
    EXPECT_EQ(soap[1].godown, 2);
    EXPECT_DOUBLE_EQ(soap[1].stock, 30);
    EXPECT_DOUBLE_EQ(soap[0].saleRate, 120);
    EXPECT_EQ(Read_Lots({kSoap, 2}).size(), 1u);
    const auto cap = Read_Lots({kCap});
    ASSERT_EQ(cap.size(), 1u);
    EXPECT_DOUBLE_EQ(cap[0].stock, 6);
    const auto syrup = Read_Lots({kSyrup, 0, QStringLiteral("b2")});
    ASSERT_EQ(syrup.size(), 1u) << "the batch is compared without regard to case";
    EXPECT_EQ(syrup[0].purchaseNo, "P2");
    LotFilter typed{kSoap};
    typed.itemTypes = QStringLiteral("1) OR (1=1");
    EXPECT_THROW(Read_Lots(typed), std::invalid_argument) << "a typed list is numbers or nothing";
}

// What the window takes: sub units of the soap (12 to the box), the line being changed left out, and on a
// reopened bill only the growth, with lowered and removed rows giving back.
TEST_F(LotAllocationShop, WhatTheOpenWindowTakesOfALot) {
    Window win;
    Is_SubQty(kSoap);
    const auto lots = Read_Lots({kSoap});
    const Lot& g1 = lots[0];
    Add_LvwDup_Godown(win.lvwDupItem, {kSoap}, g1, 14, 1, 120);
    Add_LvwDup_Godown(win.lvwDupItem, {kSoap}, g1, 5, 2, 120);
    Add_LvwDup_Godown(win.lvwDupItem, {kSoap}, lots[1], 7, 2, 120);
    EXPECT_EQ(win.lvwDupItem.ListItems(1)->SubItems(4), "1.02") << "14 pieces shown as a box and two";
    EXPECT_DOUBLE_EQ(Get_FormQtyGodown(win.w, kSoap, g1, 0), 19);
    EXPECT_DOUBLE_EQ(Get_FormQtyGodown(win.w, kSoap, g1, 1), 5);
    EXPECT_DOUBLE_EQ(Get_FormQtyGodown(win.w, kSoap, lots[1], 0), 7);
    EXPECT_DOUBLE_EQ(Get_FormQtyGodown(win.w, kCap, g1, 0), 0);

    win.w.mode = QStringLiteral("1");
    win.lvwDupItem.ListItems(1)->setSubItems(7, QStringLiteral("2.00")); // saved 24, now 14: 10 back
    win.lvwDupItem.ListItems(2)->setSubItems(7, QStringLiteral("0.03"));  // saved 3, now 5: 2 more
    auto* removed = win.lvwRemovedDupItem.addListItem(QStringLiteral("1"));
    removed->setSubItems(1, QString::number(kSoap));
    removed->setSubItems(2, QStringLiteral("P1"));
    removed->setSubItems(3, QStringLiteral("80.00"));
    removed->setSubItems(7, QStringLiteral("0.06"));
    removed->setSubItems(9, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(Get_FormQtyGodown(win.w, kSoap, g1, 0), -10 + 2 - 6);
    EXPECT_DOUBLE_EQ(Get_FormQtyGodown(win.w, kSoap, g1, 1), -24 + 2 - 6) << "the changed line gives its saved 24";
}

// The stock lists offer a lot with what the bill holds of it (every line's rows added up) and what the
// line may still take: 51 pieces in godown 1, 14 and 5 held by two lines; the line of group 1 being
// changed may take its own 14 again.
TEST_F(LotAllocationShop, LotOffersShowWhatTheBillHoldsAndWhatIsLeft) {
    Window win;
    Is_SubQty(kSoap);
    const auto lots = Read_Lots({kSoap});
    Add_LvwDup_Godown(win.lvwDupItem, {kSoap}, lots[0], 14, 1, 120);
    Add_LvwDup_Godown(win.lvwDupItem, {kSoap}, lots[0], 5, 2, 120);
    auto offers = Lot_Offers(win.w, {kSoap}, 0);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_DOUBLE_EQ(offers[0].entry, 19);
    EXPECT_DOUBLE_EQ(offers[0].balance, 32);
    EXPECT_DOUBLE_EQ(offers[1].entry, 0);
    EXPECT_DOUBLE_EQ(offers[1].balance, 30);
    offers = Lot_Offers(win.w, {kSoap, 1}, 1);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_DOUBLE_EQ(offers[0].entry, 19);
    EXPECT_DOUBLE_EQ(offers[0].balance, 46);
    // A lot the bill has used up is still shown while the bill holds some of it; none is left to take.
    Add_LvwDup_Godown(win.lvwDupItem, {kSoap}, lots[1], 30, 3, 120);
    offers = Lot_Offers(win.w, {kSoap, 2}, 0);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_DOUBLE_EQ(offers[0].balance, 0);
}

// A plan of two lines over soap's two godowns, booked; a second booking of the first line merges into
// its rows; a writer that fails on the second line leaves every list as it was.
TEST_F(LotAllocationShop, BookingWritesMergesAndFailsWhole) {
    Window win;
    Is_SubQty(kSoap);
    const auto lots = Read_Lots({kSoap});
    Plan plan;
    plan.lines = {{120, 20, {{lots[0], 14}, {lots[1], 6}}}, {125, 3, {{lots[1], 3}}}};
    short next = 1;
    const auto writer = [&](const PlannedLine& l) {
        const int r = win.line(kSoap, QString(), Shown_Quantity(l.quantity), l.rate);
        win.grdItem.setTextMatrix(r, 22, QString::number(next));
        return next++;
    };
    const LineDetails soap{kSoap, 1, QString(), QDate(), 7.03};
    const Touched touched{{&win.grdItem}, {&win.lvwDupItem, &lvwGodownItems}};
    Book_Plan(win.w, lvwGodownItems, plan, soap, writer, touched);
    ASSERT_EQ(win.lvwDupItem.count(), 3);
    ASSERT_EQ(lvwGodownItems.count(), 3);
    const auto lotRow = [&](int r) {
        const auto* it = win.lvwDupItem.ListItems(r);
        return QStringList{it->SubItems(2), it->SubItems(3), it->SubItems(4), it->SubItems(5), it->SubItems(8),
                           it->SubItems(9), it->SubItems(12), it->SubItems(13), it->SubItems(14)};
    };
    EXPECT_EQ(lotRow(1), (QStringList{"P1", "80.00", "1.02", "1", "120", "1", "1", "1", "1"}));
    EXPECT_EQ(lotRow(3), (QStringList{"P1", "80.00", "0.03", "2", "125", "2", "1", "1", "1"}));
    const auto* g = lvwGodownItems.ListItems(2);
    EXPECT_EQ((QStringList{g->SubItems(1), g->SubItems(2), g->SubItems(3), g->SubItems(5), g->SubItems(7),
                           g->SubItems(8), g->SubItems(9), g->SubItems(14)}),
              (QStringList{"101", "2", "0.06", "120", "1", "P1", "80.00", "7.03"}));

    // The same lot again on line 1: its rows grow in sub units (1.02 + 0.11 = 2.01), none is added.
    Plan more;
    more.lines = {{120, 11, {{lots[0], 11}}}};
    Book_Plan(win.w, lvwGodownItems, more, soap, [](const PlannedLine&) { return short(1); }, touched);
    EXPECT_EQ(win.lvwDupItem.count(), 3);
    EXPECT_EQ(win.lvwDupItem.ListItems(1)->SubItems(4), "2.01");
    EXPECT_EQ(lvwGodownItems.ListItems(1)->SubItems(3), "2.01");

    const int rows = win.grdItem.Rows();
    int calls = 0;
    const auto failing = [&](const PlannedLine& l) -> short {
        if (++calls == 2)
            throw std::runtime_error("tax grid unavailable");
        return writer(l);
    };
    EXPECT_THROW(Book_Plan(win.w, lvwGodownItems, plan, soap, failing, touched), std::runtime_error);
    EXPECT_EQ(win.grdItem.Rows(), rows);
    EXPECT_EQ(win.lvwDupItem.count(), 3);
    EXPECT_EQ(win.lvwDupItem.ListItems(1)->SubItems(4), "2.01");
    EXPECT_EQ(lvwGodownItems.count(), 3);
}

} // namespace salestest
