// A purchase bill based on a purchase order or on a branch transfer, on a small shop of branch 1,
// year 1: the order's outstanding quantities worked out by hand (partly purchased, partly returned,
// partly cancelled), the pick list that ticks them, the pull of the ticked lines with their values,
// taxes, godown rows and the order's deductions, and the bill saved from it; the lines of a transfer
// from branch 2, taken in once and refused a second time.
#include "support/TestDb.h"

#include "core/Public_Dec.h"
#include "purchase/PurchaseBasedOn.h"
#include "purchase/PurchasePickLists.h"
#include "sales/common/frmItemReturnList.h"

#include <QDialog>
#include <QPushButton>

namespace {

using namespace quillora::purchase;
using namespace Public_Dec;
using quillora::db::Params;

constexpr int kMill = 5000401, kGrocer = 5000402;
constexpr int kPen = 301, kRice = 302, kSoap = 303;
constexpr int kVat = 21, kDiscount = 26;
const QString kBasedOnForm = QStringLiteral("frmPurchase");

class PurchaseBasedOnTest : public quillora::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        exec("INSERT INTO UOM (UOMCode, UOMName) VALUES (1, 'NOS'), (2, 'BAG')");
        exec("INSERT INTO GODOWNMASTER (GodownCode, GodownID, GodownName, Branchcode) VALUES (1, 'G1', 'FRONT', 1)");
        exec("INSERT INTO BRANCHMASTER (BranchCode, BranchID, BranchName) VALUES (2, 'EAST', 'East Branch'),"
             " (3, 'WEST', 'West Branch')");
        // The mill bills VAT on top of its rates; the grocer's rates include VAT.
        exec("INSERT INTO SUPPLIER (SuppCode, SuppName, SuppRefName, TaxType, RateTaxIncluded, SuppCreditDays,"
             " PurchaseAccountCode) VALUES (?, 'MILL', 'MILL', 1, 0, 15, 40), (?, 'GROCER', 'GROCER', 1, 1, 0, 40)",
             {kMill, kGrocer});
        // Rice has ten kilos to the bag and one quantity decimal.
        exec("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, UOMCode, SubQuantity, FormatDigits, StockRequired,"
             " MRPSaleRate) VALUES (301, 'PEN', 'PN', 1, 1, 0, 1, 12), (302, 'RICE', 'RC', 2, 10, 1, 1, 0),"
             " (303, 'SOAP', 'SP', 1, 1, 0, 1, 0)");
        exec("INSERT INTO ITEMSTOCK (ItemCode, BatchNo) VALUES (301, ''), (302, ''), (303, '')");
        exec("INSERT INTO TAXMASTER (TaxCode, TaxID, TaxName, TaxType, TaxPercentage, ApplicableTo, AccountCode)"
             " VALUES (21, 'VAT5', 'VAT 5', 1, 5, 2, 30), (26, 'DIS1', 'DISCOUNT', 6, 1, 2, 0)");
        exec("UPDATE CODINGTRANS SET Purchase = 0, PurchasePrefix = 'PU', PurchaseBranchTransferNumber = 0,"
             " PurchaseBranchTransferNumberPrefix = 'BT' WHERE BranchCode = 1 AND FinYearCode = 1");
        gGodownYN = gItemWiseTaxYN = gStockCheckingYN = true;
        gBatchNumberYN = gSingleUserYN = false;
        gDefaultGodownCode = 1;
    }

    void exec(const QString& sql, const Params& params = {}) { db().execute(sql, params); }

    // An order of the mill: 10 pens at 100 (10 % off, VAT 5 %), 25 kilos of rice at 20 a bag (rate
    // with tax 21), 10 soaps at 50 of which 4 were cancelled; a 1 % discount and the VAT row.
    void orderPO1() {
        exec("INSERT INTO POMASTER (PONumber, Supplier, VATCategoryCode, FinYearCode, BranchCode)"
             " VALUES ('PO1', ?, 54, 1, 1), ('PO1', ?, 54, 2, 1)",
             {kMill, kMill});
        exec("INSERT INTO POITEMS (PONumber, ItemCode, ItemQuantity, ItemCancelledQuantity, ItemRate, SaleRate,"
             " TaxPercentage, TaxCode, DiscountPercent, DiscountValue, ItemRateBeforeTax, SerialNo, FinYearCode,"
             " BranchCode) VALUES ('PO1', 301, 10, 0, 100, 140, 5, 21, 10, 100, 0, 1, 1, 1),"
             " ('PO1', 302, 25, 0, 20, 30, 5, 21, 0, 0, 21, 2, 1, 1),"
             " ('PO1', 303, 10, 4, 50, 70, 5, 21, 0, 0, 0, 3, 1, 1),"
             " ('PO1', 303, 99, 0, 50, 70, 5, 21, 0, 0, 0, 1, 2, 1)");
        exec("INSERT INTO POTAXITEMS (PONumber, TaxCode, TaxPercentage, TaxValue, BranchCode, FinYearCode)"
             " VALUES ('PO1', 26, 1, 6.8, 1, 1), ('PO1', 21, 5, 34, 1, 1)");
    }

    // A bill of the given lines, each lying in godown 1, balanced for its voucher.
    PurchaseDocument bill(int supplier, QList<PurchaseLine> lines) {
        PurchaseDocument d;
        d.header.PurchaseDate = QDate(2025, 11, 5);
        d.header.Supplier = supplier;
        int code = 0;
        for (PurchaseLine& l : lines) {
            l.line = ++code;
            l.ItemValue = l.ItemQuantity * l.ItemRate;
            d.header.TotalPrice += l.ItemValue;
            d.godownRows << PurchaseGodownRow{l.line, 1, l.ItemQuantity};
        }
        d.header.NetAmount = d.header.TotalPrice;
        d.lines = lines;
        return d;
    }
    static PurchaseLine line(int item, double qty, double rate) {
        PurchaseLine l;
        l.ItemCode = item;
        l.ItemQuantity = l.ItemFormatQuantity = qty;
        l.ItemRate = rate;
        return l;
    }
    QString save(const PurchaseDocument& d) {
        const PurchaseOutcome out = Save_PurchaseDocument(db(), d, kBasedOnForm);
        EXPECT_TRUE(out.saved) << out.message.toStdString() << out.failure.toStdString();
        return out.number;
    }

    // What became of PO1 before this bill: a bill of the order took 4 pens at 100, 3 pens at 90 (not
    // the order's rate) and 2 soaps; one pen of it went back to the mill. A transfer received that
    // happens to carry the number PO1 took 5 pens at 100, and a bill of another branch took 6.
    void earlierBills() {
        PurchaseDocument d = bill(kMill, {line(kPen, 4, 100), line(kPen, 3, 90), line(kSoap, 2, 50)});
        d.header.PONumber = d.header.PurchaseBasedOnNumber = QStringLiteral("PO1");
        d.header.PurchaseBasedOn = kBasedOnPO;
        d.header.POFinYearCode = d.header.PurchaseBasedOnFinYear = 1;
        ASSERT_EQ(save(d), "PU1");
        exec("INSERT INTO PURCHASERETURNITEMS (PurchaseReturnNo, PurchaseReturnDate, ItemCode, ItemQuantity,"
             " ItemRate, PurchasePrice, PurchaseNo, PurchaseFinYearCode, BranchCode, FinYearCode)"
             " VALUES ('R1', '2025-11-06', 301, 1, 100, 100, 'PU1', 1, 1, 1)");
        exec("INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, Supplier, PONumber, PurchaseEntryType, BranchCode,"
             " FinYearCode) VALUES ('BT7', '2025-11-06', ?, 'PO1', 4, 1, 1), ('PU1', '2025-11-06', ?, 'PO1', 1, 2, 1)",
             {kMill, kMill});
        exec("INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, ItemCode, ItemQuantity, ItemRate, BranchCode,"
             " FinYearCode) VALUES ('BT7', '2025-11-06', 301, 5, 100, 1, 1), ('PU1', '2025-11-06', 301, 6, 100, 2, 1)");
    }
};

// By hand: pens ordered 10, purchased 4 (the 3 at 90 do not count), returned 1: balance 7; rice 25
// kilos, nothing taken: 2.5 bags; soaps ordered 10, cancelled 4, purchased 2: balance 4. The order of
// year 2 with the same number is not this year's.
TEST_F(PurchaseBasedOnTest, TheOrdersOutstandingQuantitiesAreWhatWasOrderedLessCancelledAndPurchasedPlusReturned) {
    orderPO1();
    earlierBills();
    struct Case {
        int item;
        double ordered, cancelled, purchased, returned, balance;
        const char* shownOrdered;
        const char* shownBalance;
    } const cases[] = {{kPen, 10, 0, 4, 1, 7, "10", "7"},
                       {kRice, 25, 0, 0, 0, 25, "2.5", "2.5"},
                       {kSoap, 10, 4, 2, 0, 4, "10", "4"}};
    const QList<POrderLine> lines = Outstanding_POrderLines(db(), QStringLiteral(" PO1 "));
    ASSERT_EQ(lines.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        const POrderLine& l = lines[i];
        EXPECT_EQ(l.ItemCode, c.item);
        EXPECT_EQ(l.FinYearCode, 1);
        EXPECT_DOUBLE_EQ(l.ordered, c.ordered) << c.item;
        EXPECT_DOUBLE_EQ(l.cancelled, c.cancelled) << c.item;
        EXPECT_DOUBLE_EQ(l.purchased, c.purchased) << c.item;
        EXPECT_DOUBLE_EQ(l.returned, c.returned) << c.item;
        EXPECT_DOUBLE_EQ(l.balance(), c.balance) << c.item;
        EXPECT_EQ(l.shown(l.ordered), c.shownOrdered) << c.item;
        EXPECT_EQ(l.shown(l.balance()), c.shownBalance) << c.item;
    }
    EXPECT_EQ(lines[1].shown(0), "0.0");

    // Received in full: the line is no longer offered; what was cancelled is not either.
    save(bill(kMill, {line(kSoap, 4, 50)}));
    exec("UPDATE PURCHASE SET PONumber = 'PO1' WHERE PurchaseNo = 'PU2'");
    const QList<POrderLine> after = Outstanding_POrderLines(db(), QStringLiteral("PO1"));
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0].ItemCode, kPen);
    EXPECT_EQ(after[1].ItemCode, kRice);
    EXPECT_TRUE(Outstanding_POrderLines(db(), QStringLiteral("PO9")).isEmpty());
}

// The pick list shows the order's lines; a row ticked and OK give it back; Select All then De Select
// All, or the close box, give nothing.
TEST_F(PurchaseBasedOnTest, ThePickListGivesBackTheLinesTickedAndNothingWhenClosedOrUnticked) {
    orderPO1();
    earlierBills();
    QStringList rice;
    prompts.onNextDialog([&](QDialog& d) {
        auto& list = static_cast<frmItemReturnList&>(d);
        EXPECT_EQ(list.lvwItems->columnHeaderCount(), 13);
        EXPECT_EQ(list.lvwItems->count(), 3);
        for (int i = 1; i <= 12; ++i)
            rice << list.lvwItems->ListItems(2)->SubItems(i);
        list.lvwItems->ListItems(1)->setChecked(true);
        list.lvwItems->ListItems(3)->setChecked(true);
        list.btnOk->click();
        return int(QDialog::Accepted);
    });
    const QList<POrderLine> picked = Align_POrderLvw(QStringLiteral("PO1"));
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked[0].ItemCode, kPen);
    EXPECT_EQ(picked[1].ItemCode, kSoap);
    EXPECT_EQ(gintCallingScreen, 6);
    EXPECT_EQ(rice, (QStringList{"1", "PO1", "302", "RC", "RICE", "20.00", "2.5", "0.0", "2.5", "", "0.0", "0.0"}));

    prompts.onNextDialog([](QDialog& d) {
        auto& list = static_cast<frmItemReturnList&>(d);
        list.cmdSelectAll->click();
        EXPECT_TRUE(list.lvwItems->ListItems(3)->Checked());
        list.cmdDeSelectAll->click();
        list.btnOk->click();
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(Align_POrderLvw(QStringLiteral("PO1")).isEmpty());
    prompts.onNextDialog([](QDialog& d) {
        static_cast<frmItemReturnList&>(d).cmdSelectAll->click();
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(Align_POrderLvw(QStringLiteral("PO1")).isEmpty()) << "the close box picks nothing";
}

// The pull of pens and rice, worked out by hand with tax per line on a bill of the first series:
//   pens 7 x 100 = 700 less 10 % = 630.00, VAT 5 % of 630.00 = 31.50
//   rice 25 kilos = 2.5 bags x 20 = 50.00, no discount: VAT 25 x 21 / 10 - 50 = 2.50
// VAT row 34.00; the order's 1 % discount (6.80) comes into the deductions, its VAT row does not.
// The bill saved from it leaves only the soaps outstanding.
TEST_F(PurchaseBasedOnTest, PullingTickedOrderLinesGivesTheirValuesTaxesGodownRowsAndTheOrdersDeductions) {
    orderPO1();
    earlierBills();
    const QList<POrderLine> all = Outstanding_POrderLines(db(), QStringLiteral("PO1"));
    const QList<POrderLine> ticked{all[0], all[1]};
    EXPECT_FALSE(Restore_POItems(db(), QStringLiteral("PO1"), {}, 1)) << "nothing ticked: the window keeps its lines";

    const auto pulled = Restore_POItems(db(), QStringLiteral(" PO1 "), ticked, 1);
    ASSERT_TRUE(pulled);
    const PurchaseDocument& d = *pulled;
    EXPECT_EQ(d.header.Supplier, kMill);
    EXPECT_EQ(d.header.VATCategoryCode, 54);
    EXPECT_EQ(d.header.PONumber, "PO1");
    EXPECT_EQ(d.header.PurchaseBasedOn, kBasedOnPO);
    EXPECT_EQ(d.header.POFinYearCode, 1);
    EXPECT_DOUBLE_EQ(d.header.SuppDueDays, 15);
    ASSERT_EQ(d.lines.size(), 2);
    const PurchaseLine& pen = d.lines[0];
    EXPECT_EQ(pen.ItemCode, kPen);
    EXPECT_DOUBLE_EQ(pen.ItemQuantity, 7);
    EXPECT_DOUBLE_EQ(pen.ItemValue, 630);
    EXPECT_DOUBLE_EQ(pen.SaleRate, 140);
    EXPECT_DOUBLE_EQ(pen.MRPPrice, 12);
    EXPECT_DOUBLE_EQ(pen.DiscountPercent, 10);
    EXPECT_EQ(pen.TaxCode, kVat);
    const PurchaseLine& rice = d.lines[1];
    EXPECT_DOUBLE_EQ(rice.ItemQuantity, 25);
    EXPECT_DOUBLE_EQ(rice.ItemFormatQuantity, 2.5);
    EXPECT_DOUBLE_EQ(rice.ItemValue, 50);
    ASSERT_EQ(d.taxes.size(), 1);
    EXPECT_EQ(d.taxes[0].TaxCode, kVat);
    EXPECT_NEAR(d.taxes[0].TaxValue, 34, 1e-9);
    ASSERT_EQ(d.deductions.size(), 1);
    EXPECT_EQ(d.deductions[0].TaxCode, kDiscount);
    EXPECT_DOUBLE_EQ(d.deductions[0].TaxValue, 6.8);
    ASSERT_EQ(d.godownRows.size(), 2);
    EXPECT_EQ(d.godownRows[1].line, rice.line);
    EXPECT_EQ(d.godownRows[1].GodownCode, 1);
    EXPECT_DOUBLE_EQ(d.godownRows[1].ItemQuantity, 25);

    // Saved as the window would: goods 680.00 less 6.80 plus VAT 34.00 = 707.20.
    PurchaseDocument toSave = d;
    toSave.header.PurchaseDate = QDate(2025, 11, 7);
    toSave.header.TotalPrice = 680;
    toSave.header.NetAmount = 707.2;
    ASSERT_EQ(save(toSave), "PU2");
    const QList<POrderLine> left = Outstanding_POrderLines(db(), QStringLiteral("PO1"));
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].ItemCode, kSoap);
    EXPECT_FALSE(Restore_POItems(db(), QStringLiteral("PO1"), ticked, 1)) << "pulled again, nothing is left";
}

// The same pen line of a supplier whose rates include tax (rate before tax 105): value 500.00 with no
// discount, VAT 5 x 105 - 5 x 100 = 25; with tax per line off, or on a bill of the second series, no
// tax comes with the lines.
TEST_F(PurchaseBasedOnTest, RatesIncludingTaxAndBillsWithoutLineTax) {
    exec("INSERT INTO POMASTER (PONumber, Supplier, FinYearCode, BranchCode) VALUES ('PO2', ?, 1, 1)", {kGrocer});
    exec("INSERT INTO POITEMS (PONumber, ItemCode, ItemQuantity, ItemRate, TaxPercentage, TaxCode, DiscountPercent,"
         " DiscountValue, ItemRateBeforeTax, FinYearCode, BranchCode) VALUES ('PO2', 301, 5, 100, 5, 21, 10, 50,"
         " 105, 1, 1)");
    const QList<POrderLine> ticked = Outstanding_POrderLines(db(), QStringLiteral("PO2"));
    struct Case {
        bool itemWiseTax;
        int series;
        int taxRows;
    } const cases[] = {{true, 1, 1}, {false, 1, 0}, {true, 2, 0}};
    for (const auto& c : cases) {
        gItemWiseTaxYN = c.itemWiseTax;
        const auto d = Restore_POItems(db(), QStringLiteral("PO2"), ticked, c.series);
        ASSERT_TRUE(d);
        ASSERT_EQ(d->lines.size(), 1);
        EXPECT_DOUBLE_EQ(d->lines[0].ItemValue, 500);
        EXPECT_DOUBLE_EQ(d->lines[0].DiscountPercent, 0);
        EXPECT_DOUBLE_EQ(d->lines[0].DiscountValue, 0);
        EXPECT_EQ(d->header.VATCategoryCode, 0) << "an order without a category leaves the window's";
        ASSERT_EQ(d->taxes.size(), c.taxRows);
        if (c.taxRows)
            EXPECT_DOUBLE_EQ(d->taxes[0].TaxValue, 25);
    }
}

// Branch 2 sent transfer T9 to this branch: 6 pens at 80 (discount 12.00) and 15 kilos of rice at 20
// a bag from two lots of one line; a transfer T9 of branch 2 to branch 3 is not ours. Taken in whole
// through the pick list and saved, the transfer has nothing left: a second pull brings nothing and a
// second bill of it is refused; part of it may be taken in, but not more than is left.
TEST_F(PurchaseBasedOnTest, ATransferIsReadWithItsBalanceTakenInOnceAndNotTwice) {
    exec("INSERT INTO SALES (SalesNo, SalesDate, SalesEntryType, TransferToBranchCode, BranchCode, FinYearCode)"
         " VALUES ('T9', '2025-11-01', 4, 1, 2, 1), ('T9', '2025-11-01', 4, 3, 2, 2)");
    exec("INSERT INTO SALESITEMS (SalesNo, SalesDate, ItemCode, ItemQuantity, ItemRate, DiscountPercent,"
         " DiscountValue, TaxCode, SerialNo, ItemType, PurchaseNo, BranchCode, FinYearCode) VALUES"
         " ('T9', '2025-11-01', 301, 6, 80, 2.5, 12, 21, 1, 1, 'A', 2, 1),"
         " ('T9', '2025-11-01', 302, 10, 20, 0, 0, 21, 2, 1, 'A', 2, 1),"
         " ('T9', '2025-11-01', 302, 5, 20, 0, 0, 21, 2, 1, 'B', 2, 1),"
         " ('T9', '2025-11-01', 303, 9, 50, 0, 0, 21, 1, 1, 'A', 2, 2)");
    EXPECT_TRUE(BranchTransfer_Lines(db(), "T9", 2, 2).isEmpty()) << "sent to another branch";

    prompts.onNextDialog([](QDialog& d) {
        auto& list = static_cast<frmItemReturnList&>(d);
        EXPECT_EQ(list.lvwItems->columnHeaderCount(), 15);
        EXPECT_EQ(list.lvwItems->ListItems(2)->SubItems(8), "15") << "the rice line's balance, in kilos";
        list.cmdSelectAll->click();
        list.btnOk->click();
        return int(QDialog::Accepted);
    });
    const QList<TransferLine> ticked = Align_BranchTransferLvw(" T9 ", 2, 1);
    ASSERT_EQ(ticked.size(), 2);
    EXPECT_EQ(gintCallingScreen, 4);

    const auto pulled = Restore_BranchTransferSalesItems(db(), " T9 ", 2, 1, ticked);
    ASSERT_TRUE(pulled);
    PurchaseDocument d = *pulled;
    EXPECT_EQ(d.header.PurchaseEntryType, kBranchTransferEntry);
    EXPECT_EQ(d.header.PurchaseBasedOnNumber, "T9");
    EXPECT_EQ(d.header.PurchaseBasedOnFinYear, 1);
    EXPECT_EQ(d.header.TransferFromBranchCode, 2);
    ASSERT_EQ(d.lines.size(), 2);
    EXPECT_DOUBLE_EQ(d.lines[0].ItemQuantity, 6);
    EXPECT_DOUBLE_EQ(d.lines[0].ItemRate, 80);
    EXPECT_DOUBLE_EQ(d.lines[0].DiscountValue, 12);
    EXPECT_DOUBLE_EQ(d.lines[0].ItemValue, 468) << "6 x 80 less 12";
    EXPECT_DOUBLE_EQ(d.lines[1].ItemQuantity, 15);
    EXPECT_DOUBLE_EQ(d.lines[1].ItemFormatQuantity, 1.5);
    EXPECT_DOUBLE_EQ(d.lines[1].ItemValue, 30);
    ASSERT_EQ(d.godownRows.size(), 2);
    EXPECT_DOUBLE_EQ(d.godownRows[1].ItemQuantity, 15);

    // Part of the transfer first: 4 pens; then no more than the 2 left.
    PurchaseDocument part = d;
    part.lines = {d.lines[0]};
    part.lines[0].ItemQuantity = part.lines[0].ItemFormatQuantity = 4;
    part.lines[0].ItemValue = 320;
    EXPECT_EQ(Check_BranchTransferReceipt(db(), part, {}), "");
    part.header.PurchaseDate = QDate(2025, 11, 8);
    part.header.Supplier = kMill;
    part.header.TotalPrice = part.header.NetAmount = 320;
    part.godownRows = {{1, 1, 4}};
    const QString first = save(part);
    ASSERT_EQ(first, "BT1");
    EXPECT_EQ(Check_BranchTransferReceipt(db(), part, first), "") << "the bill itself saved again";
    part.lines[0].ItemQuantity = 3;
    EXPECT_EQ(Check_BranchTransferReceipt(db(), part, {}), "PEN : Quantity Exceeds The Balance Of The Branch Transfer");
    const QList<TransferLine> now = BranchTransfer_Lines(db(), "T9", 2, 1);
    ASSERT_EQ(now.size(), 2);
    EXPECT_DOUBLE_EQ(now[0].PurchaseQty, 4);
    EXPECT_DOUBLE_EQ(now[0].BalanceQty, 2);

    // The rest: 2 pens and the rice.
    const auto rest = Restore_BranchTransferSalesItems(db(), "T9", 2, 1, ticked);
    ASSERT_TRUE(rest);
    PurchaseDocument second = *rest;
    EXPECT_DOUBLE_EQ(second.lines[0].ItemQuantity, 2);
    EXPECT_DOUBLE_EQ(second.lines[0].DiscountValue, 4) << "the discount of what is still to come";
    EXPECT_EQ(Check_BranchTransferReceipt(db(), second, {}), "");
    second.header.PurchaseDate = QDate(2025, 11, 9);
    second.header.Supplier = kMill;
    second.header.TotalPrice = second.header.NetAmount = second.lines[0].ItemValue + second.lines[1].ItemValue;
    ASSERT_EQ(save(second), "BT2");

    // Taken in whole: every row is left with no balance, the pull brings nothing, a further bill of the
    // transfer is refused, and so is one of a transfer never sent here.
    for (const TransferLine& t : BranchTransfer_Lines(db(), "T9", 2, 1))
        EXPECT_DOUBLE_EQ(t.BalanceQty, 0) << t.ItemName.toStdString();
    EXPECT_FALSE(Restore_BranchTransferSalesItems(db(), "T9", 2, 1, ticked));
    prompts.onNextDialog([](QDialog& d) {
        auto& list = static_cast<frmItemReturnList&>(d);
        EXPECT_EQ(list.lvwItems->count(), 2);
        list.cmdSelectAll->click();
        list.lvwItems->ListItems(1)->setChecked(true);
        list.btnOk->click();
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(Align_BranchTransferLvw("T9", 2, 1).isEmpty()) << "no row without a balance can be ticked";
    EXPECT_EQ(Check_BranchTransferReceipt(db(), d, {}), "This Branch Transfer Already Received");
    PurchaseDocument again = second;
    again.saved = false;
    again.purchaseNo.clear();
    const PurchaseOutcome refused = Save_PurchaseDocument(db(), again, kBasedOnForm);
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(refused.message, "This Branch Transfer Already Received") << "the save itself refuses a second intake";
    PurchaseDocument elsewhere = d;
    elsewhere.header.PurchaseBasedOnFinYear = 2;
    EXPECT_EQ(Check_BranchTransferReceipt(db(), elsewhere, {}), "This Branch Transfer Is Not Sent To This Branch");
}

} // namespace
