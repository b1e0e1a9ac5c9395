// Invoice lines keyed through the window with the price look-up on (and, where a test says so, off),
// spread over purchase lots, every lot row and godown row checked against figures worked out by hand.
//
// Stock of branch 1 (InvoiceShop.h for the rest of the shop), bought at 50 from one supplier:
//   TEA 206, sold at its master price 85:  T1 1 Apr, 4 in godown 1; T2 10 Apr, 5 in godown 2;
//                                          T3 1 May, 6 in godown 1 (15 in all)
//   COFFEE 207, priced by lot:             C1 1 Apr, 3 at 100; C2 2 Apr, 5 at 120 (godown 1)
//   SUGAR 208, 12 pieces to the box, master price 60: S1 1 Apr, 20 pieces in godown 1; S2 2 Apr, 30
//                                          pieces in godown 2
//   HONEY 209, by batch:                   H1 1 Apr batch B1, 5; H2 2 Apr batch B2, 5 (godown 1)
//   MILK 210, priced by lot:               M1 1 Apr, 3 at 30 in godown 1; M2 2 Apr, 4 at 30 in godown 2
//   PEPPER 211, 12 pieces to the box, bought with duty: X1 1 Apr at 50, 120 pieces in godown 1, duty 10 %
//                                          50.00, cess 2 % 1.00, SHE 1 % 0.50 on its 120 pieces; X2 2 Apr at 55,
//                                          60 pieces in godown 2, duty 10 % 20.00 on a purchase line of no quantity
#include "InvoiceShop.h"

#include "core/Formatting.h"
#include "sales/common/LineState.h"
#include "sales/common/frmGodownItems.h"
#include "sales/common/frmItemReturnList.h"
#include "sales/common/modGodown.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace invoicetest {

using namespace Public_Dec;
namespace line = modInvoice::line;

namespace {

constexpr int kTea = 206, kCoffee = 207, kSugar = 208, kHoney = 209, kMilk = 210, kPepper = 211;
constexpr int kLotSupplier = 5000201;

} // namespace

class InvoiceLotsTest : public InvoiceShop {
protected:
    void SetUp() override {
        InvoiceShop::SetUp();
        auto& d = db();
        for (int g : {1, 2})
            d.execute("INSERT INTO GODOWNMASTER (GodownCode, GodownID, GodownName, Branchcode) VALUES (?, ?, ?, 1)",
                      {g, QStringLiteral("G%1").arg(g), g == 1 ? "FRONT" : "BACK"});
        d.execute("INSERT INTO SUPPLIER (SuppCode, SuppName, SuppRefName) VALUES (?, 'ACME', 'ACME')", {kLotSupplier});
        stockItem(kTea, "TEA", 85, 1);
        stockItem(kCoffee, "COFFEE", 110, 0);
        stockItem(kSugar, "SUGAR", 60, 1, 12, 2);
        stockItem(kHoney, "HONEY", 40, 0);
        stockItem(kMilk, "MILK", 30, 0);
        stockItem(kPepper, "PEPPER", 70, 0, 12, 2);
        d.execute("UPDATE ITEM SET ItemBatchSerial = 1 WHERE ItemCode = ?", {kHoney});
        lot("T1", QDate(2025, 4, 1), kTea, 80, 1, 4);
        lot("T2", QDate(2025, 4, 10), kTea, 80, 2, 5);
        lot("T3", QDate(2025, 5, 1), kTea, 90, 1, 6);
        lot("C1", QDate(2025, 4, 1), kCoffee, 100, 1, 3);
        lot("C2", QDate(2025, 4, 2), kCoffee, 120, 1, 5);
        lot("S1", QDate(2025, 4, 1), kSugar, 60, 1, 20);
        lot("S2", QDate(2025, 4, 2), kSugar, 60, 2, 30);
        lot("H1", QDate(2025, 4, 1), kHoney, 40, 1, 5, "B1");
        lot("H2", QDate(2025, 4, 2), kHoney, 40, 1, 5, "B2");
        lot("M1", QDate(2025, 4, 1), kMilk, 30, 1, 3);
        lot("M2", QDate(2025, 4, 2), kMilk, 30, 2, 4);
        lot("X1", QDate(2025, 4, 1), kPepper, 70, 1, 120);
        lot("X2", QDate(2025, 4, 2), kPepper, 70, 2, 60);
        d.execute("UPDATE PURCHASEITEMS SET ItemQuantity = 120, ExciseDutyPercentage = 10, ExciseDutyAmount = 50,"
                  " CessPercentage = 2, CessAmount = 1, SHEPercentage = 1, SHEAmount = 0.5 WHERE PurchaseNo = 'X1'");
        d.execute("UPDATE PURCHASEITEMS SET ItemRate = 55, ExciseDutyPercentage = 10, ExciseDutyAmount = 20"
                  " WHERE PurchaseNo = 'X2'");
        d.execute("UPDATE PURCHASEITEMSGODOWN SET ItemRate = 55 WHERE PurchaseNo = 'X2'");
        gPriceLookUpYN = true;
        gGodownYN = false;
        gDefaultGodownCode = 0;
    }

    void stockItem(int code, const char* name, double rate, int masterPrice, int subQuantity = 1, int digits = 0) {
        db().execute("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, UOMCode, SubQuantity, FormatDigits, SaleRate,"
                     " DealerSaleRate, MRPSaleRate, PurchaseRate, VATTaxCode, StockRequired, MasterPriceYN)"
                     " VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, 50, 21, 1, ?)",
                     {code, name, name, subQuantity, digits, rate, rate, rate, masterPrice});
    }

    void lot(const char* no, QDate date, int item, double saleRate, int godown, double quantity,
             const char* batch = "") {
        auto& d = db();
        d.execute("INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, Supplier, PurchaseType, BranchCode, FinYearCode)"
                  " VALUES (?, ?, ?, 1, 1, 1)",
                  {no, date, kLotSupplier});
        d.execute("INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, ItemCode, BatchNo, ItemRate, SaleRate, MRPPrice,"
                  " DealerPrice, ItemType, SerialNo, BranchCode, FinYearCode) VALUES (?, ?, ?, ?, 50, ?, ?, ?, 1, 1, 1, 1)",
                  {no, date, item, batch, saleRate, saleRate, saleRate});
        d.execute("INSERT INTO PURCHASEITEMSGODOWN (PurchaseNo, ItemCode, GodownCode, ItemQuantity, BatchNo, ItemRate,"
                  " FinYearCode, BranchCode, Supplier, ItemType) VALUES (?, ?, ?, ?, ?, 50, 1, 1, ?, 1)",
                  {no, item, godown, quantity, batch, kLotSupplier});
    }

    // Lot rows as "lot/godown:quantity@sale rate#group", in list order.
    QString lotRows() const {
        QStringList out;
        for (int r = 1; r <= w->lvwDupItem->count(); ++r) {
            const auto* it = w->lvwDupItem->ListItems(r);
            out << QStringLiteral("%1/g%2:%3@%4#%5")
                       .arg(it->SubItems(2), it->SubItems(9), it->SubItems(4), it->SubItems(8), it->SubItems(5));
        }
        return out.join(QLatin1Char(' '));
    }
    QString godownRows() const {
        QStringList out;
        for (int r = 1; r <= w->lvwGodownItems->count(); ++r) {
            const auto* it = w->lvwGodownItems->ListItems(r);
            out << QStringLiteral("%1/g%2:%3@%4#%5")
                       .arg(it->SubItems(8), it->SubItems(2), it->SubItems(3), it->SubItems(5), it->SubItems(7));
        }
        return out.join(QLatin1Char(' '));
    }
    // Lines as "item quantity x rate #group".
    QString lines() const {
        QStringList out;
        for (int r = 1; r < w->grdItem->Rows(); ++r)
            out << QStringLiteral("%1 %2 x %3 #%4")
                       .arg(cell(r, line::ItemId), cell(r, line::Quantity), cell(r, line::Rate),
                            cell(r, line::MultiGroupCode));
        return out.join(QStringLiteral(" | "));
    }
    // The operator opens a stock pop-up (`f2`), ticks the given rows of the list and confirms; returns
    // the listed rows, each as the given sub-items joined by blanks.
    QStringList popUp(const std::function<void()>& f2, std::vector<int> tickRows, std::vector<int> subItems) {
        QStringList shown;
        prompts.onNextDialog([&](QDialog& dialog) {
            auto& list = *static_cast<frmItemReturnList&>(dialog).lvwItems;
            for (int r = 1; r <= list.count(); ++r) {
                QStringList cells;
                for (int s : subItems)
                    cells << list.ListItems(r)->SubItems(s);
                shown << cells.join(QLatin1Char(' '));
            }
            for (int r : tickRows)
                list.ListItems(r)->setChecked(true);
            static_cast<frmItemReturnList&>(dialog).btnOk_Click();
            return int(QDialog::Accepted);
        });
        f2();
        return shown;
    }
    // The item looked up, a quantity typed, and F2 in the quantity box.
    QStringList pickLots(const QString& item, const QString& typed, std::vector<int> tickRows,
                         std::vector<int> subItems) {
        w->txtItemRefNo->setText(item);
        w->txtItemRefNo_LostFocus();
        w->txtItemQuantity->setText(typed);
        return popUp([this] { w->txtItemQuantity_KeyDown(Qt::Key_F2); }, tickRows, subItems);
    }
    QString dialogRows() const {
        const auto& grid = *modGodown::GodownDialog().grdItem;
        QStringList out;
        for (int r = 1; r < grid.Rows(); ++r)
            out << grid.TextMatrix(r, 1) + "/" + grid.TextMatrix(r, 5);
        return out.join(QLatin1Char(' '));
    }
    QString lastMessage() const { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }
    // A key pressed where the focus is, and what it sets going run.
    void pressKey(int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(w->focusWidget(), &event);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

// 12 of TEA over its three lots in two godowns, oldest first: T1 4 (godown 1), T2 5 (godown 2), T3 3
// (godown 1); one line at the master price, 12 x 85 = 1020.00.
TEST_F(InvoiceLotsTest, ALineOverThreeLotsInTwoGodowns) {
    open();
    customer("C1");
    key("TEA", "12");
    EXPECT_EQ(lines(), "TEA 12 x 85.00 #1");
    EXPECT_EQ(cell(1, line::Value), "1020.00");
    EXPECT_EQ(lotRows(), "T1/g1:4@85#1 T2/g2:5@85#1 T3/g1:3@85#1");
    EXPECT_EQ(godownRows(), lotRows());
    EXPECT_TRUE(prompts.messages.isEmpty()) << lastMessage().toStdString();
}

// The godown dialog splits TEA 12 as 8 from godown 1 and 4 from godown 2: godown 1 gives T1 4 and T3 4,
// godown 2 gives T2 4.
TEST_F(InvoiceLotsTest, TheGodownSplitDecidesWhichLotsTheLineDrawsOn) {
    gGodownYN = true;
    open();
    customer("C1");
    prompts.onNextDialog([](QDialog& dialog) {
        auto& grid = *static_cast<frmGodownItems&>(dialog).grdItem;
        grid.setRows(3);
        for (int r : {1, 2}) {
            grid.setTextMatrix(r, 1, QString::number(r));
            grid.setTextMatrix(r, 5, r == 1 ? QStringLiteral("8") : QStringLiteral("4"));
        }
        return int(QDialog::Accepted);
    });
    key("TEA", "12");
    EXPECT_EQ(lines(), "TEA 12 x 85.00 #1");
    EXPECT_EQ(lotRows(), "T1/g1:4@85#1 T3/g1:4@85#1 T2/g2:4@85#1");
    EXPECT_EQ(godownRows(), lotRows());
}

// With a default godown (2) only its lot is drawn on, without the dialog.
TEST_F(InvoiceLotsTest, ADefaultGodownTakesTheLineWhole) {
    gGodownYN = true;
    gDefaultGodownCode = 2;
    open();
    customer("C1");
    key("TEA", "3");
    EXPECT_EQ(lines(), "TEA 3 x 85.00 #1");
    EXPECT_EQ(lotRows(), "T2/g2:3@85#1");
    EXPECT_EQ(godownRows(), "T2/g2:3@85#1");
}

// COFFEE is priced by lot: 5 gives a line at 100 (C1's 3) and one at 120 (2 of C2). A second keying of 4
// finds C1 used up by the first line and takes C2's 3 that are left: told, and kept to 3, which joins
// the line at 120.
TEST_F(InvoiceLotsTest, ASecondLineFindsTheFirstLinesQuantityTakenAndAShortfallIsTold) {
    open();
    customer("C1");
    key("COFFEE", "5");
    EXPECT_EQ(lines(), "COFFEE 3 x 100.00 #1 | COFFEE 2 x 120.00 #2");
    EXPECT_EQ(lotRows(), "C1/g1:3@100#1 C2/g1:2@120#2");

    key("COFFEE", "4", "130");
    EXPECT_EQ(lastMessage(), "Stock Not Sufficient. Available Quantity : 3");
    EXPECT_EQ(lines(), "COFFEE 3 x 100.00 #1 | COFFEE 5 x 120.00 #2");
    EXPECT_EQ(cell(2, line::Value), "600.00");
    EXPECT_EQ(lotRows(), "C1/g1:3@100#1 C2/g1:5@120#2") << "the row of the lot is raised, not doubled";
    EXPECT_EQ(godownRows(), lotRows());

    // Nothing left: the operator is told and the strip keeps the line.
    prompts.messages.clear();
    key("COFFEE", "1", "130");
    EXPECT_EQ(lastMessage(), "Stock Not Sufficient. Available Quantity : 0");
    EXPECT_EQ(w->txtItemRefNo->text(), "COFFEE");
    EXPECT_EQ(w->grdItem->Rows(), 3);
}

// With selling beyond stock allowed the whole quantity goes on the line, the rest on the last lot.
TEST_F(InvoiceLotsTest, BeyondStockTheLineAndItsLotsStillAgree) {
    gNegativeStockYN = true;
    open();
    customer("C1");
    key("TEA", "17");
    EXPECT_EQ(lines(), "TEA 17 x 85.00 #1");
    EXPECT_EQ(lotRows(), "T1/g1:4@85#1 T2/g2:5@85#1 T3/g1:8@85#1");
}

// SUGAR 2.05 (2 boxes and 5 pieces, 29 pieces): S1's 20 pieces (1.08) and 9 of S2 (0.09).
TEST_F(InvoiceLotsTest, ASubUnitItemIsCountedInPieces) {
    open();
    customer("C1");
    key("SUGAR", "2.05");
    EXPECT_EQ(lines(), "SUGAR 2.05 x 60.00 #1");
    EXPECT_EQ(lotRows(), "S1/g1:1.08@60#1 S2/g2:0.09@60#1");
    // Taken back and lowered to 1.09 (21 pieces): S1's 20 and 1 of S2.
    takeBack(1);
    w->txtItemQuantity->setText("1.09");
    w->txtItemQuantity_LostFocus();
    w->btnItemAdd_Click();
    EXPECT_EQ(lines(), "SUGAR 1.09 x 60.00 #1");
    EXPECT_EQ(lotRows(), "S1/g1:1.08@60#1 S2/g2:0.01@60#1");
}

// HONEY by batch: batch B2 draws on H2 only, though H1 is older.
TEST_F(InvoiceLotsTest, ABatchItemDrawsOnItsBatchOnly) {
    gBatchNumberYN = true;
    open();
    customer("C1");
    w->txtItemRefNo->setText("HONEY");
    w->txtItemRefNo_LostFocus();
    w->txtBatchNo->setText("B2");
    w->txtItemQuantity->setText("3");
    w->txtItemQuantity_LostFocus();
    w->txtItemRate->setText("40");
    w->txtItemRate_LostFocus();
    w->btnItemAdd_Click();
    EXPECT_EQ(lines(), "HONEY 3 x 40.00 #1");
    EXPECT_EQ(cell(1, line::BatchNo), "B2");
    EXPECT_EQ(lotRows(), "H2/g1:3@40#1");
    EXPECT_EQ(w->lvwDupItem->ListItems(1)->SubItems(18), "B2");
}

// A line taken back and lowered gives its lots back: TEA 12 changed to 6 keeps T1 4 and T2 2.
TEST_F(InvoiceLotsTest, AChangedLineIsSpreadAgain) {
    open();
    customer("C1");
    key("TEA", "12");
    takeBack(1);
    w->txtItemQuantity->setText("6");
    w->txtItemQuantity_LostFocus();
    w->btnItemAdd_Click();
    EXPECT_EQ(lines(), "TEA 6 x 85.00 #1");
    EXPECT_EQ(cell(1, line::Value), "510.00");
    EXPECT_EQ(lotRows(), "T1/g1:4@85#1 T2/g2:2@85#1");
    EXPECT_EQ(godownRows(), lotRows());
}

// With a default godown (1) F2 lists COFFEE's lots there: C1 holds 3, of which the first line took 2
// (1 left); C2 holds 5. Ticking C2 proposes 5, and the line draws on C2 alone, though C1 is older.
TEST_F(InvoiceLotsTest, LotsTickedInTheDefaultGodownAreTheLinesOnlyLots) {
    gGodownYN = true;
    gDefaultGodownCode = 1;
    open();
    customer("C1");
    key("COFFEE", "2");
    EXPECT_EQ(lotRows(), "C1/g1:2@100#1");
    const auto listed = pickLots("COFFEE", "0", {2}, {1, 8, 10, 12, 13, 17});
    EXPECT_EQ(listed, (QStringList{"C1 50 3 2 1 Billable", "C2 50 5 0 5 Billable"}));
    EXPECT_EQ(w->txtItemQuantity->text(), "5");
    EXPECT_EQ(w->lblCurrentStk->text(), "5");
    EXPECT_EQ(w->txtItemRate->property("Tag").toString(), "50");
    w->txtItemRate->setText("130");
    w->txtItemRate_LostFocus();
    w->btnItemAdd_Click();
    EXPECT_EQ(lines(), "COFFEE 2 x 100.00 #1 | COFFEE 5 x 120.00 #2");
    EXPECT_EQ(lotRows(), "C1/g1:2@100#1 C2/g1:5@120#2");
    EXPECT_FALSE(gbooManualLotPick) << "the pick ends with the line";
}

// Without a default godown F2 lists MILK's lots of every godown; both ticked (3 in godown 1, 4 in godown
// 2) give the godown dialog a row each and the line 7 from them, without asking for the split again.
TEST_F(InvoiceLotsTest, LotsTickedOverGodownsBecomeTheGodownSplit) {
    gGodownYN = true;
    open();
    customer("C1");
    const auto listed = pickLots("MILK", "5", {1, 2}, {1, 2, 4, 13, 14});
    EXPECT_EQ(listed, (QStringList{"1 G1 M1 3 1", "2 G2 M2 4 1"}));
    EXPECT_EQ(w->txtItemQuantity->text(), "7");
    EXPECT_EQ(w->mstrGodownCode, "1,2");
    EXPECT_EQ(dialogRows(), "1/3 2/4");
    w->btnItemAdd_Click();
    EXPECT_EQ(lines(), "MILK 7 x 30.00 #1");
    EXPECT_EQ(lotRows(), "M1/g1:3@30#1 M2/g2:4@30#1");
    EXPECT_EQ(godownRows(), lotRows());
}

// F2 in the rate box lists COFFEE per godown and rate: 3 at 100 and 5 at 120 in godown 1. Ticking the
// row at 120 gives the rate, 5 and a godown row; 4 keyed then come from C2 alone, at 120.
TEST_F(InvoiceLotsTest, ARateTickedInTheRateWiseListDecidesTheLinesLots) {
    gGodownYN = true;
    open();
    customer("C1");
    w->txtItemRefNo->setText("COFFEE");
    w->txtItemRefNo_LostFocus();
    const auto listed = popUp([this] { w->txtItemRate_KeyDown(Qt::Key_F2); }, {2}, {4, 5, 8, 10, 11});
    EXPECT_EQ(listed, (QStringList{"3 100 50 FRONT 1", "5 120 50 FRONT 1"}));
    EXPECT_EQ(w->txtItemRate->text(), "120.00");
    EXPECT_EQ(w->txtItemQuantity->text(), "5");
    EXPECT_EQ(w->txtItemRate->property("Tag").toString(), "50.00");
    EXPECT_EQ(w->mstrGodownCode, "1");
    EXPECT_EQ(w->mstrItemTypes, "1");
    EXPECT_EQ(dialogRows(), "1/5");
    w->txtItemQuantity->setText("4");
    w->txtItemQuantity_LostFocus();
    w->btnItemAdd_Click();
    EXPECT_EQ(lines(), "COFFEE 4 x 120.00 #1");
    EXPECT_EQ(lotRows(), "C2/g1:4@120#1");
}

// F2 in the batch box lists HONEY's batches B1 and B2 (5 each in godown 1); ticking B2 gives the batch,
// its expiry and 5; 2 keyed come from H2.
TEST_F(InvoiceLotsTest, ABatchTickedInTheBatchListIsTheLines) {
    gGodownYN = true;
    gBatchNumberYN = true;
    db().execute("UPDATE PURCHASEITEMS SET ExpiryDate = ? WHERE PurchaseNo = 'H2'", {QDate(2027, 3, 31)});
    open();
    customer("C1");
    w->txtItemRefNo->setText("HONEY");
    w->txtItemRefNo_LostFocus();
    const auto listed = popUp([this] { w->txtBatchNo_KeyDown(Qt::Key_F2); }, {2}, {8, 9, 12, 19, 20});
    EXPECT_EQ(listed, (QStringList{"B1  5 1 FRONT", "B2 31/03/2027 5 1 FRONT"}));
    EXPECT_EQ(w->txtBatchNo->text(), "B2");
    EXPECT_EQ(w->dtpExpiryDate->date(), QDate(2027, 3, 31));
    EXPECT_EQ(w->txtItemQuantity->text(), "5");
    EXPECT_EQ(w->mlngGodownCode, 1);
    EXPECT_EQ(w->lblRateWise->text(), "BATCHWISE");
    w->txtItemQuantity->setText("2");
    w->txtItemQuantity_LostFocus();
    w->txtItemRate->setText("40");
    w->txtItemRate_LostFocus();
    w->btnItemAdd_Click();
    EXPECT_EQ(lines(), "HONEY 2 x 40.00 #1");
    EXPECT_EQ(lotRows(), "H2/g1:2@40#1");
}

// An excise bill: PEPPER 12.06 (150 pieces) takes X1's 120 pieces (10 boxes) and 30 of X2 (2.06), each on
// a line of its own at the lot's rate, with the duty of its own share: X1 all 120 pieces of its purchase
// line, so duty 50.00, cess 1.00, SHE 0.50; X2 no duty (its purchase line has no quantity, and no
// division fails). Each line's VAT goes into the tax grid, sub unit or not.
TEST_F(InvoiceLotsTest, AnExciseBillCarriesEachLotOnItsOwnLineWithItsDuty) {
    open();
    customer("C1");
    w->cmbSalesExciseType->setCurrentIndex(1);
    key("PEPPER", "12.06");
    ASSERT_EQ(w->grdItem->Rows(), 3) << lines().toStdString();
    EXPECT_EQ(lines().toStdString(), "PEPPER 10.00 x 50.00 #1 | PEPPER 2.06 x 55.00 #2");
    const auto duty = [&](int r) {
        QStringList out;
        for (int c : {20, 21, 30, 31, 32, 33, 34, 35, 29, 36, 37})
            out << cell(r, c);
        return out.join(QLatin1Char(' '));
    };
    EXPECT_EQ(duty(1).toStdString(), "X1 50 10 50.00 2 1.00 1 0.50 1 5000201 1");
    EXPECT_EQ(duty(2).toStdString(), "X2 55 10 0.00 0 0.00 0 0.00 2 5000201 1");
    EXPECT_EQ(lotRows().toStdString(), "X1/g1:10.00@50#1 X2/g2:2.06@55#2");
    EXPECT_EQ(godownRows(), lotRows());
    EXPECT_NE(taxRow(21), "0.00") << "the sub-unit lines add their tax";
    EXPECT_NE(taxRow(21), "no row");

    // X1's line taken back and lowered to 5 boxes (60 pieces) stays on X1, with half the duty; X2's line
    // and lot are left alone.
    takeBack(1);
    w->txtItemQuantity->setText("5");
    w->txtItemQuantity_LostFocus();
    w->btnItemAdd_Click();
    EXPECT_EQ(lines().toStdString(), "PEPPER 5.00 x 50.00 #1 | PEPPER 2.06 x 55.00 #2");
    EXPECT_EQ(duty(1).toStdString(), "X1 50 10 25.00 2 0.50 1 0.25 1 5000201 1");
    EXPECT_EQ(lotRows().toStdString(), "X2/g2:2.06@55#2 X1/g1:5.00@50#1") << "the changed line's rows come anew";
    EXPECT_EQ(godownRows(), lotRows());
}

// On an excise bill with a default godown (1) the stock shown is that of the godown: TEA's T1 and T3, 10;
// of one supplier's lots when given, none of another's.
TEST_F(InvoiceLotsTest, AnExciseBillShowsTheStockOfTheDefaultGodown) {
    gDefaultGodownCode = 1;
    open();
    EXPECT_DOUBLE_EQ(w->Get_SupplierStockGodown(0, kTea), 10);
    EXPECT_DOUBLE_EQ(w->Get_SupplierStockGodown(kLotSupplier, kTea), 10);
    EXPECT_DOUBLE_EQ(w->Get_SupplierStockGodown(kLotSupplier + 1, kTea), 0);
    customer("C1");
    w->cmbSalesExciseType->setCurrentIndex(1);
    w->txtItemRefNo->setText("TEA");
    w->txtItemRefNo_LostFocus();
    EXPECT_EQ(w->lblCurrentStk->text().toStdString(), "10");
}

// The rate list row of C1 (retail 100, MRP 105, dealer 95, bought at 50) into the strip by price mode; in
// MRP mode the MRP is taken whether or not rates include tax, and the purchase price always comes along.
TEST_F(InvoiceLotsTest, TheRateListRowGivesTheRateOfThePriceMode) {
    db().execute("UPDATE PURCHASEITEMS SET MRPPrice = 105, DealerPrice = 95 WHERE PurchaseNo = 'C1'");
    open();
    customer("C1");
    w->txtItemRefNo->setText("COFFEE");
    w->txtItemRefNo_LostFocus();
    for (int r = 1; r <= w->lvwRate->count(); ++r)
        if (w->lvwRate->ListItems(r)->SubItems(1) == "100.00")
            w->lvwRate->setSelectedItem(w->lvwRate->ListItems(r));
    struct Mode {
        bool retail, dealer, mrp, taxIncluded;
        const char* rate;
    };
    for (const Mode& m : {Mode{true, false, false, false, "100.00"}, Mode{false, true, false, false, "95.00"},
                          Mode{false, false, true, false, "105.00"}, Mode{false, false, true, true, "105.00"}}) {
        w->mbooRetailRate = m.retail;
        w->mbooDealerRate = m.dealer;
        w->mbooMRPRate = m.mrp;
        w->mbooRateTaxIncluded = m.taxIncluded;
        w->txtItemRate->setText("1.00");
        w->txtItemRate->setProperty("Tag", "7.00");
        w->LvwRate_Process();
        EXPECT_EQ(w->txtItemRate->text().toStdString(), m.rate);
        EXPECT_EQ(w->txtItemRate->property("Tag").toString().toStdString(), "50.00");
    }
    EXPECT_EQ(w->lblCurrentStk->text().toStdString(), "3");
}

// The batch box: Down opens HONEY's batches (B1 and B2, 5 each), the arrows go round them and never onto
// the caption row, typing narrows the list as typed, Enter takes a batch with its whole quantity and
// rate. Leaving the box shows what the batch still has for this bill, and refuses a batch never bought.
TEST_F(InvoiceLotsTest, TheBatchBoxListsTakesAndChecksBatches) {
    gBatchNumberYN = true;
    open();
    customer("C1");
    w->txtItemRefNo->setText("HONEY");
    w->txtItemRefNo_LostFocus();
    const auto batches = [&] {
        QStringList out;
        for (int r = 1; r < w->grdBatch->Rows(); ++r)
            out << w->grdBatch->TextMatrix(r, 0) + " " + w->grdBatch->TextMatrix(r, 2);
        return out.join(QStringLiteral(", ")).toStdString();
    };
    w->txtBatchNo_KeyDown(Qt::Key_Down);
    ASSERT_FALSE(w->grdBatch->isHidden());
    EXPECT_EQ(batches(), "B1 5, B2 5");
    EXPECT_EQ(w->grdBatch->Row(), 1);
    w->txtBatchNo_KeyDown(Qt::Key_Up);
    EXPECT_EQ(w->grdBatch->Row(), 2) << "Up from the first batch goes round to the last";
    w->txtBatchNo_KeyDown(Qt::Key_Down);
    EXPECT_EQ(w->grdBatch->Row(), 1) << "Down from the last batch goes round to the first";
    w->txtBatchNo->setText("B2");
    emit w->txtBatchNo->textEdited("B2");
    EXPECT_EQ(batches(), "B2 5") << "the list follows the text as typed";
    w->txtBatchNo_KeyDown(Qt::Key_Return);
    EXPECT_TRUE(w->grdBatch->isHidden());
    EXPECT_EQ(w->txtBatchNo->text().toStdString(), "B2");
    EXPECT_EQ(w->txtItemQuantity->text().toStdString(), "5");
    EXPECT_EQ(w->txtItemRate->text().toStdString(), "40.00");
    w->txtItemQuantity->setText("2");
    w->txtItemQuantity_LostFocus();
    w->btnItemAdd_Click();
    EXPECT_EQ(lotRows(), "H2/g1:2@40#1");

    w->txtItemRefNo->setText("HONEY");
    w->txtItemRefNo_LostFocus();
    w->txtBatchNo->setText("B2");
    w->txtBatchNo_LostFocus();
    EXPECT_EQ(w->lblCurrentStk->text().toStdString(), "3") << "B2 holds 5, the bill takes 2";
    w->txtBatchNo->setText("B9");
    w->txtItemQuantity->setText("1");
    w->txtBatchNo_LostFocus();
    EXPECT_EQ(lastMessage().toStdString(), " Batch does not exist");
    EXPECT_EQ(w->txtItemQuantity->text().toStdString(), "0");

    // Without a batch, the item's stock less what its lot rows take: TEA 15, 12 on the bill.
    w->Clear_ItemDetails();
    key("TEA", "12");
    w->txtItemRefNo->setText("TEA");
    w->txtItemRefNo_LostFocus();
    w->txtBatchNo->clear();
    w->txtBatchNo_LostFocus();
    EXPECT_EQ(w->lblCurrentStk->text().toStdString(), "3");
}

// Enter walks the strip as the operator reads it: from the item to its batch, then to the quantity. An
// item sold without a batch goes straight from the item to the quantity; so does a batch item when
// batch numbers are not in use.
TEST_F(InvoiceLotsTest, EnterGoesFromTheItemToItsBatchAndThenToTheQuantity) {
    struct Case {
        const char* item;
        bool batchNumbers;
        const char* walk;
    };
    for (const Case& c : {Case{"HONEY", true, "txtItemName cmdNewItemAdd cmdItemSearch cmdItemclear btnItemNotes "
                                              "txtBatchNo txtItemQuantity"},
                          Case{"TEA", true, "txtItemName cmdNewItemAdd cmdItemSearch cmdItemclear btnItemNotes "
                                            "txtItemQuantity"},
                          Case{"HONEY", false, "txtItemName cmdNewItemAdd cmdItemSearch cmdItemclear btnItemNotes "
                                               "txtItemQuantity"}}) {
        SCOPED_TRACE(std::string(c.item) + (c.batchNumbers ? " with batches" : " without batches"));
        gBatchNumberYN = c.batchNumbers;
        open();
        w->show();
        QApplication::setActiveWindow(w);
        customer("C1");
        w->txtItemRefNo->setFocus();
        w->txtItemRefNo->setText(c.item);
        QStringList walk;
        for (int i = 0; i < 10 && w->focusWidget() != w->txtItemQuantity; ++i) {
            pressKey(Qt::Key_Return);
            walk << w->focusWidget()->objectName();
        }
        EXPECT_EQ(walk.join(' ').toStdString(), c.walk);
        EXPECT_TRUE(prompts.messages.isEmpty()) << lastMessage().toStdString();
    }
}

// HONEY's batches expire: B1 two months before the bill's month, B2 six months after it. A batch typed
// and left takes its purchase's expiry as a batch taken from the list does: B1 is then refused as
// expired, B2 is sold with its own expiry. Enter in the batch box goes on to the quantity.
TEST_F(InvoiceLotsTest, ATypedBatchTakesItsExpiry) {
    gBatchNumberYN = true;
    gExpDateYN = true;
    const QDate billDay = gWorkingDate;
    db().execute("UPDATE ITEM SET ExpDateRequired = 1 WHERE ItemCode = ?", {kHoney});
    db().execute("UPDATE PURCHASEITEMS SET ExpiryDate = ? WHERE PurchaseNo = 'H1'", {billDay.addMonths(-2)});
    db().execute("UPDATE PURCHASEITEMS SET ExpiryDate = ? WHERE PurchaseNo = 'H2'", {billDay.addMonths(6)});
    open();
    w->show();
    QApplication::setActiveWindow(w);
    customer("C1");
    for (const char* batch : {"B1", "B2"}) {
        SCOPED_TRACE(batch);
        prompts.messages.clear();
        w->Clear_ItemDetails();
        w->txtItemRefNo->setText("HONEY");
        w->txtItemRefNo_LostFocus();
        w->txtBatchNo->setFocus();
        w->txtBatchNo->setText(batch);
        pressKey(Qt::Key_Return);
        EXPECT_EQ(w->focusWidget(), w->txtItemQuantity) << w->focusWidget()->objectName().toStdString();
        EXPECT_EQ(w->dtpExpiryDate->date().toString("MMM-yyyy"),
                  (QString(batch) == "B1" ? billDay.addMonths(-2) : billDay.addMonths(6)).toString("MMM-yyyy"));
        w->txtItemQuantity->setText("2");
        w->txtItemQuantity_LostFocus();
        w->btnItemAdd_Click();
        EXPECT_EQ(lastMessage().toStdString(), QString(batch) == "B1" ? " Item Expired " : "");
    }
    EXPECT_EQ(lines(), "HONEY 2 x 40.00 #1");
    EXPECT_EQ(cell(1, line::BatchNo), "B2");
    EXPECT_EQ(cell(1, line::ExpDate), billDay.addMonths(6).toString("MMM-yyyy"));
    EXPECT_EQ(lotRows(), "H2/g1:2@40#1");
}

// Without price look-up a line of an item kept in stock still draws on its lots, oldest first, at the
// rate keyed for it: COFFEE 4 at its item rate 110 takes C1 3 and C2 1, whatever those sold at. Saved,
// what it sold leaves those lots (C1 3 - 3 = 0, C2 5 - 1 = 4); opened again, the line comes back whole
// over its lots and is saved as it was.
TEST_F(InvoiceLotsTest, WithoutPriceLookUpAStockLineStillDrawsOnItsLots) {
    gPriceLookUpYN = false;
    const auto rows = [&](const QString& sql) {
        QStringList out;
        for (auto rs = db().query(sql, {kCoffee}); !rs.eof(); rs.moveNext())
            out << rs.getString(0) + " " + QString::number(rs.getDouble(1)) + " " + QString::number(rs.getDouble(2));
        return out.join(QStringLiteral(" | ")).toStdString();
    };
    const QString soldSql = "SELECT PurchaseNo, GodownCode, ItemQuantity FROM SALESITEMSGODOWN WHERE ItemCode = ?"
                            " ORDER BY PurchaseNo";
    const QString savedSql = "SELECT PurchaseNo, ItemQuantity, ItemRate FROM SALESITEMS WHERE ItemCode = ?"
                             " ORDER BY PurchaseNo";
    const QString stockSql = "SELECT PurchaseNo, GodownCode, Stock FROM VW_PurchaseStock WHERE ItemCode = ?"
                             " ORDER BY PurchaseNo";
    open();
    w->mbooAutoBillEntry = false;
    w->txtSalesNo->setText("A100");
    customer("C1");
    key("COFFEE", "4");
    EXPECT_EQ(lines(), "COFFEE 4 x 110.00 #1");
    EXPECT_EQ(lotRows(), "C1/g1:3@110#1 C2/g1:1@110#1");
    EXPECT_EQ(godownRows(), lotRows());
    prompts.answerNext(quillora::ui::Answer::No); // Want to Print
    ASSERT_TRUE(w->btnSave_Click()) << lastMessage().toStdString();
    EXPECT_EQ(rows(soldSql), "C1 1 3 | C2 1 1");
    EXPECT_EQ(rows(savedSql), "C1 3 110 | C2 1 110");
    EXPECT_EQ(rows(stockSql), "C1 1 0 | C2 1 4");

    w->txtSalesNo->setText("A100");
    w->txtSalesNo_LostFocus();
    EXPECT_EQ(lines(), "COFFEE 4 x 110.00 #1");
    EXPECT_EQ(lotRows(), "C1/g1:3@110#1 C2/g1:1@110#1");
    prompts.answerNext(quillora::ui::Answer::Yes).answerNext(quillora::ui::Answer::No);
    ASSERT_TRUE(w->btnSave_Click()) << lastMessage().toStdString();
    EXPECT_EQ(rows(soldSql), "C1 1 3 | C2 1 1");
    EXPECT_EQ(rows(savedSql), "C1 3 110 | C2 1 110");
    EXPECT_EQ(rows(stockSql), "C1 1 0 | C2 1 4");
}

// An item not kept in stock is a plain line with a godown row of the default godown and no lot.
TEST_F(InvoiceLotsTest, AnItemNotKeptInStockTakesNoLot) {
    gDefaultGodownCode = 2;
    open();
    customer("C1");
    key("PEN", "3", "10.15");
    EXPECT_EQ(lines().toStdString(), "PEN 3 x 10.15 #1");
    EXPECT_EQ(lotRows().toStdString(), "");
    EXPECT_EQ(godownRows().toStdString(), "/g2:3@10.15#1");
}

// An item whose unit and tax codes have no row is still found and sold from its lots.
TEST_F(InvoiceLotsTest, AnItemWithoutUnitOrTaxRowsIsFound) {
    db().execute("UPDATE ITEM SET UOMCode = 99, VATTaxCode = 98, CSTTaxCode = 97 WHERE ItemCode = ?", {kTea});
    open();
    customer("C1");
    key("TEA", "2");
    EXPECT_EQ(lines().toStdString(), "TEA 2 x 85.00 #1");
    EXPECT_EQ(lotRows().toStdString(), "T1/g1:2@85#1");
}

// A new line of an excise bill shows its duty at the sales percentages: 10 % duty on the value less
// discount, cess 2 % and SHE 1 % of the duty; the kind is read without regard to case.
TEST_F(InvoiceLotsTest, TheStripCarriesItsDutyAtTheSalesPercentages) {
    open();
    customer("C1");
    w->mdblExciseDutyPercentage = 10;
    w->mdblCessPercentage = 2;
    w->mdblSHEPercentage = 1;
    w->cmbSalesExciseType->setCurrentIndex(1);
    w->txtItemRefNo->setText("COFFEE");
    w->txtItemRefNo_LostFocus();
    w->txtItemQuantity->setText("2");
    w->txtItemRate->setText("150");
    w->txtItemRate_LostFocus();
    EXPECT_EQ(w->txtExiseDutyAmount->text().toStdString(), "30.00");
    EXPECT_EQ(w->txtCessAmount->text().toStdString(), "0.60");
    EXPECT_EQ(w->txtSHEAmount->text().toStdString(), "0.30");
    EXPECT_DOUBLE_EQ(w->Get_ExiseCessSHE_Amount("Exise"), 30);
    EXPECT_DOUBLE_EQ(w->Get_ExiseCessSHE_Amount("duty"), 0);
}

// The customer's own rate and discount are those of the signed-in branch.
TEST_F(InvoiceLotsTest, PriceListRowsAreReadForTheSignedInBranch) {
    db().execute("INSERT INTO ITEMPRICELIST (PartyType, PartyCode, ItemCode, ItemRate, BranchCode) VALUES (2, ?, ?, 95, 1)",
                 {kC1, kTea});
    db().execute("INSERT INTO ITEMDISCOUNT (PartyType, PartyCode, ItemCode, DiscountPercentage, BranchCode)"
                 " VALUES (2, ?, ?, 4, 2)",
                 {kC1, kTea});
    open();
    customer("C1");
    w->mlngItemCode = kTea;
    EXPECT_DOUBLE_EQ(w->Get_PriceListRate_Discount("PRICELIST"), 95);
    EXPECT_DOUBLE_EQ(w->Get_PriceListRate_Discount("DISCOUNT"), 0) << "the discount row is branch 2's";
    EXPECT_DOUBLE_EQ(w->Get_PriceListRate_Discount("OTHER"), 0);
}

} // namespace invoicetest
