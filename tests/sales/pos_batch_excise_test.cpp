// Counter bill lines of batch items, excise bills and items priced by their lots, keyed through the window
// with the price look-up on and the default godown 1; the serial check before a save; and the excise details
// print. Figures worked out by hand.
//
// Stock of branch 1, year 1, godown 1 (purchase rate / sale rate):
//   MILK 311, batches with expiry:  M1 "OLD" expired 10 days ago, 5 at 20/30;
//                                   M2 "LATE" expiring in 200 days, 4 at 20/32;
//                                   M3 "SOON" expiring in 100 days, 3 at 20/31
//   SYRUP 312, 12 pieces a box:     K1 "K1" in 100 days, 20 pieces at 24; K2 "K2" in 300 days, 30 pieces at 24
//   TEAL 313, priced by lot:        L1 3 at 70/100, L2 5 at 80/120
//   DUTY 314, master price 85:      E1 10 at 50, bought with duty 12.5 % 125.00, cess 2 % 2.50, SHE 1 % 1.25;
//                                   E2 4 at 60, duty 12.5 % on a purchase line of quantity 0;
//                                   E1 of year 2 (no stock here) with duty 999.00 on 10
#include "InvoiceShop.h"

#include "core/TextReport.h"
#include "platform/ui/WindowRegistry.h"
#include "sales/common/modTax.h"
#include "sales/counter/frmSalesPOS.h"
#include "shell/modMain.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <functional>

static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace invoicetest {

using namespace Public_Dec;
namespace line = modInvoice::line;
namespace ui = quillora::ui;

namespace {
constexpr int kPbeMilk = 311, kPbeSyrup = 312, kPbeTeal = 313, kPbeDuty = 314, kPbeSerial = 315;
constexpr int kPosBatchSupplier = 5000311;

struct PbeExcise {
    double percent = 0, duty = 0, cess = 0, she = 0;
};
} // namespace

class PosBatchExciseTest : public InvoiceShop {
protected:
    void SetUp() override {
        InvoiceShop::SetUp();
        auto& d = db();
        d.execute(
            "INSERT INTO GODOWNMASTER (GodownCode, GodownID, GodownName, Branchcode) VALUES (1, 'G1', 'FRONT', 1)");
        d.execute("INSERT INTO SUPPLIER (SuppCode, SuppName, SuppRefName, ExiseRegisterNumber, SuppGST) VALUES (?, "
                  "'ACME MILLS', 'ACME', 'EXREG-9', 'TIN-77')",
                  {kPosBatchSupplier});
        const QDate today = QDate::currentDate();
        item(kPbeMilk, "MILK", 30, 0, 1, 1);
        item(kPbeSyrup, "SYRUP", 24, 0, 1, 1, 12, 2);
        item(kPbeTeal, "TEAL", 110, 0, 0, 0);
        item(kPbeDuty, "DUTY", 85, 1, 0, 0);
        item(kPbeSerial, "SERIAL", 500, 1, 2, 0);
        lot("M1", 1, QDate(2025, 4, 1), kPbeMilk, 20, 30, 5, "OLD", today.addDays(-10));
        lot("M2", 1, QDate(2025, 4, 2), kPbeMilk, 20, 32, 4, "LATE", today.addDays(200));
        lot("M3", 1, QDate(2025, 4, 3), kPbeMilk, 20, 31, 3, "SOON", today.addDays(100));
        lot("K1", 1, QDate(2025, 4, 1), kPbeSyrup, 20, 24, 20, "K1", today.addDays(100));
        lot("K2", 1, QDate(2025, 4, 2), kPbeSyrup, 20, 24, 30, "K2", today.addDays(300));
        lot("L1", 1, QDate(2025, 4, 1), kPbeTeal, 70, 100, 3);
        lot("L2", 1, QDate(2025, 4, 2), kPbeTeal, 80, 120, 5);
        lot("E1", 1, QDate(2025, 4, 1), kPbeDuty, 50, 85, 10, {}, {}, 10, {12.5, 125, 2.5, 1.25});
        lot("E2", 1, QDate(2025, 4, 2), kPbeDuty, 60, 85, 4, {}, {}, 0, {12.5, 50, 0, 0});
        lot("E1", 2, QDate(2025, 4, 1), kPbeDuty, 50, 85, 0, {}, {}, 10, {12.5, 999, 0, 0});
        d.execute("UPDATE CONTROLS SET AutoQuantityYN = 0, AutoRateYN = 0");
        gPriceLookUpYN = true;
        gGodownYN = true;
        gDefaultGodownCode = 1;
        gBatchNumberYN = gExpDateYN = true;
    }
    void TearDown() override {
        if (p) {
            ui::WindowRegistry::forget(p);
            delete p.data();
        }
        InvoiceShop::TearDown();
    }

    void item(int code, const char* name, double rate, int masterPrice, int batchSerial, int expiry,
              int subQuantity = 1, int digits = 0) {
        db().execute("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, UOMCode, SubQuantity, FormatDigits, SaleRate, "
                     "DealerSaleRate, MRPSaleRate, PurchaseRate, VATTaxCode, StockRequired, MasterPriceYN, "
                     "ItemBatchSerial, ExpDateRequired) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, 50, 21, 1, ?, ?, ?)",
                     {code, name, name, subQuantity, digits, rate, rate, rate, masterPrice, batchSerial, expiry});
    }
    // A purchase line and its godown row; `bought` is the purchase line's quantity (the stock in the godown
    // is `quantity`), a year without stock there gets no godown row.
    void lot(const char* no, int year, QDate date, int itemCode, double itemRate, double saleRate, double quantity,
             const QString& batch = {}, const QDate& expiry = {}, double bought = -1, PbeExcise excise = {}) {
        auto& d = db();
        const QString batchNo = batch.isEmpty() ? QStringLiteral("") : batch; // never NULL
        d.execute("INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, Supplier, PurchaseType, BranchCode, FinYearCode) "
                  "VALUES (?, ?, ?, 1, 1, ?)",
                  {no, date, kPosBatchSupplier, year});
        d.execute("INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, ItemCode, BatchNo, ExpiryDate, ItemRate, "
                  "SaleRate, MRPPrice, DealerPrice, ItemType, SerialNo, BranchCode, FinYearCode, ItemQuantity, "
                  "ExciseDutyPercentage, ExciseDutyAmount, CessPercentage, CessAmount, SHEPercentage, SHEAmount) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {no, date, itemCode, batchNo, expiry.isValid() ? QVariant(expiry) : QVariant(), itemRate, saleRate,
                   saleRate, saleRate, year == 1 ? 1 : 0, year, bought < 0 ? quantity : bought, excise.percent,
                   excise.duty, excise.cess > 0 ? 2 : 0, excise.cess, excise.she > 0 ? 1 : 0, excise.she});
        if (quantity > 0)
            d.execute("INSERT INTO PURCHASEITEMSGODOWN (PurchaseNo, ItemCode, GodownCode, ItemQuantity, BatchNo, "
                      "ItemRate, FinYearCode, BranchCode, Supplier, ItemType) VALUES (?, ?, 1, ?, ?, ?, ?, 1, ?, 1)",
                      {no, itemCode, quantity, batchNo, itemRate, year, kPosBatchSupplier});
    }

    frmSalesPOS& openPos() {
        p = &ui::WindowRegistry::single<frmSalesPOS>();
        return *p;
    }
    void keyLine(const QString& item, const QString& quantity) {
        p->txtItemRefNo->setText(item);
        p->txtItemRefNo_LostFocus();
        p->txtItemQuantity->setText(quantity);
        p->txtItemQuantity_LostFocus();
        p->btnItemAdd_Click();
    }
    QString at(int row, int col) const { return p->grdItem->TextMatrix(row, col); }
    // Lines as "ID batch quantity x rate #group".
    QString lines() const {
        QStringList out;
        for (int r = 1; r < p->grdItem->Rows(); ++r)
            out << QStringLiteral("%1 %2%3 x %4 #%5")
                       .arg(at(r, line::ItemId),
                            at(r, line::BatchNo).isEmpty() ? QString() : at(r, line::BatchNo) + ' ',
                            at(r, line::Quantity), at(r, line::Rate), at(r, line::MultiGroupCode));
        return out.join(QStringLiteral(" | "));
    }
    // Lot rows as "lot:quantity#group".
    QString lotRows() const {
        QStringList out;
        for (int r = 1; r <= p->lvwDupItem->count(); ++r) {
            const auto* it = p->lvwDupItem->ListItems(r);
            out << QStringLiteral("%1:%2#%3").arg(it->SubItems(2), it->SubItems(4), it->SubItems(5));
        }
        return out.join(QLatin1Char(' '));
    }
    QStringList messages() const {
        QStringList out;
        for (const auto& m : prompts.messages)
            out << m.text;
        return out;
    }

    QPointer<frmSalesPOS> p;
};

// MILK keyed without a batch: the expired batch OLD is never sold, SOON (first to expire) gives its 3 and
// LATE the other 3, each batch a line at its own price. 3 more find SOON taken and 1 left of LATE: the
// shortfall is told, and LATE's row is raised once, to 4, its lot row with it.
TEST_F(PosBatchExciseTest, ABatchItemIsSpreadOverUnexpiredBatchesFirstToExpireFirst) {
    openPos();
    keyLine("MILK", "6");
    EXPECT_EQ(lines(), "MILK SOON 3 x 31.00 #1 | MILK LATE 3 x 32.00 #2");
    EXPECT_EQ(lotRows(), "M3:3#1 M2:3#2");
    EXPECT_EQ(p->lvwDupItem->ListItems(1)->SubItems(19), QDate::currentDate().addDays(100).toString(Qt::ISODate))
        << "each lot row carries its batch's expiry";
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
    keyLine("MILK", "3");
    EXPECT_EQ(messages(), QStringList{"Stock Not Sufficient. Available Quantity : 1"});
    EXPECT_EQ(lines(), "MILK SOON 3 x 31.00 #1 | MILK LATE 4 x 32.00 #2");
    EXPECT_EQ(lotRows(), "M3:3#1 M2:4#2");
    EXPECT_EQ(at(2, line::ExpDate), QLocale::c().toString(QDate::currentDate().addDays(200), "MMM-yyyy"));
    EXPECT_EQ(p->lblItemTotalValue->text(), "221.00") << "3 x 31 + 4 x 32";
}

// 2 of MILK at 10 % discount earn 1 FREEBIE (2 bought earn 1); 1 more raises SOON's row to 3, which still
// earns 1: the raised row gets its free items once, for its new quantity. Its value is taken after the
// discount and its tax (5 %) on that value: 3 x 31 = 93.00 less 9.30 is 83.70, tax 4.19.
TEST_F(PosBatchExciseTest, ARaisedBatchRowEarnsItsFreeItemsOnceAndIsTaxedAfterItsDiscount) {
    db().execute("INSERT INTO ITEMFREEOFFER (SalesItemCode, SalesItemQuantity, FreeItemCode, FreeItemQuantity, "
                 "EffectiveDateFrom, EffectiveDateTo, Blocked) VALUES (?, 2, ?, 1, ?, ?, 0)",
                 {kPbeMilk, kFreebie, QDate::currentDate().addYears(-1), QDate::currentDate().addYears(1)});
    openPos();
    p->cmbSalesTaxType->setCurrentIndex(1); // VAT sales
    const auto keyDiscounted = [&](const QString& quantity) {
        p->txtItemRefNo->setText("MILK");
        p->txtItemRefNo_LostFocus();
        p->txtDiscountPercent->setText("10");
        p->txtDiscountPercent_LostFocus();
        p->txtItemQuantity->setText(quantity);
        p->txtItemQuantity_LostFocus();
        p->btnItemAdd_Click();
    };
    const auto freebies = [&] {
        double n = 0;
        for (int r = 1; r < p->grdItem->Rows(); ++r)
            if (at(r, line::ItemCode).toInt() == kFreebie)
                n += at(r, line::Quantity).toDouble();
        return n;
    };
    keyDiscounted("2");
    EXPECT_EQ(freebies(), 1);
    EXPECT_EQ(at(1, line::Value), "55.80");
    keyDiscounted("1");
    EXPECT_EQ(freebies(), 1) << lines().toStdString();
    EXPECT_EQ(at(1, line::Quantity), "3");
    EXPECT_EQ(at(1, line::Value), "83.70");
    EXPECT_EQ(QString::number(at(1, line::TaxValue).toDouble(), 'f', 2), "4.19");
}

// 2 boxes 6 pieces of SYRUP (30 pieces): K1's 20 pieces (1 box 8) and 10 of K2, each batch's line and lot row
// carrying its own share; values 20 x 2.00 and 10 x 2.00.
TEST_F(PosBatchExciseTest, ASubUnitBatchItemIsSharedInSubUnits) {
    openPos();
    keyLine("SYRUP", "2.06");
    EXPECT_EQ(lines(), "SYRUP K1 1.08 x 24.00 #1 | SYRUP K2 0.10 x 24.00 #2");
    EXPECT_EQ(lotRows(), "K1:1.08#1 K2:0.10#2");
    EXPECT_EQ(at(1, line::Value), "40.00");
    EXPECT_EQ(at(2, line::Value), "20.00");
}

// TEAL, without a master price: one line per lot price, each carrying the purchase details of its lot and no
// excise.
TEST_F(PosBatchExciseTest, ALineOfAnItemWithoutMasterPriceCarriesItsLot) {
    gBatchNumberYN = false; // with batch numbers in use its rate would be picked from the list
    openPos();
    keyLine("TEAL", "4");
    EXPECT_EQ(lines(), "TEAL 3 x 100.00 #1 | TEAL 1 x 120.00 #2");
    const struct {
        int row;
        const char *purchaseNo, *purchasePrice;
    } cases[] = {{1, "L1", "70"}, {2, "L2", "80"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(at(c.row, line::PurchaseNo), c.purchaseNo);
        EXPECT_EQ(at(c.row, line::PurchasePrice), c.purchasePrice);
        EXPECT_EQ(at(c.row, 36), QString::number(kPosBatchSupplier));
        EXPECT_EQ(at(c.row, 37), "1");
        EXPECT_EQ(at(c.row, line::Godown), "1");
        for (int col = line::ExciseDutyPercent; col <= line::ExciseDutyPercent + 5; ++col)
            EXPECT_EQ(at(c.row, col), "0") << col;
    }
}

// 12 of DUTY on an excise bill: a line per lot at the lot's purchase rate, each with the duty of its share:
// E1 10 x 12.50 = 125.00, cess 2.50, SHE 1.25 (year 1's purchase line, not year 2's 999.00); E2's purchase
// line has no quantity, so it carries its percentage and no amount.
TEST_F(PosBatchExciseTest, AnExciseLineCarriesTheDutyOfItsOwnLot) {
    openPos();
    p->cmbSalesExciseType->setCurrentIndex(1);
    keyLine("DUTY", "12");
    EXPECT_EQ(lines(), "DUTY 10 x 50.00 #1 | DUTY 2 x 60.00 #2");
    EXPECT_EQ(lotRows(), "E1:10#1 E2:2#2");
    const struct {
        int row;
        const char* figures[6];
    } cases[] = {{1, {"12.5", "125.00", "2", "2.50", "1", "1.25"}}, {2, {"12.5", "0.00", "0", "0.00", "0", "0.00"}}};
    for (const auto& c : cases)
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(at(c.row, line::ExciseDutyPercent + k), c.figures[k]) << "row " << c.row << " col " << k;
    EXPECT_EQ(at(1, line::PurchaseNo), "E1");
    EXPECT_EQ(at(2, line::PurchaseNo), "E2");
    // The tax grid's excise rows (tax codes 1 to 3) carry the lines' duties, once.
    QStringList excise;
    for (int r = 1; r < p->grdTax->Rows(); ++r)
        if (const int code = p->grdTax->TextMatrix(r, modTax::col::Code).toInt(); code >= 1 && code <= 3)
            excise << QString::number(p->grdTax->TextMatrix(r, modTax::col::Amount).toDouble(), 'f', 2);
    EXPECT_EQ(excise.join(' '), "125.00 2.50 1.25");
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
}

// The batch box: Down lists MILK's batches with what they have left for this bill (SOON's 3 less the 1 on
// it), the arrows go round them, Enter takes one into the strip; a batch no purchase carries is refused;
// leaving the box shows what the batch has left for this bill.
TEST_F(PosBatchExciseTest, TheBatchBoxListsTakesAndChecksBatches) {
    openPos();
    p->show();
    EXPECT_FALSE(p->txtBatchNo->isHidden());
    EXPECT_LE(p->minimumSizeHint().width(), 1366) << "the strip with its batch box fits a counter's screen";
    keyLine("MILK", "1");
    EXPECT_EQ(lines(), "MILK SOON 1 x 31.00 #1");
    p->txtItemRefNo->setText("MILK");
    p->txtItemRefNo_LostFocus();
    p->txtBatchNo_KeyDown(Qt::Key_Down);
    ASSERT_FALSE(p->grdBatch->isHidden());
    QStringList listed;
    for (int r = 1; r < p->grdBatch->Rows(); ++r)
        listed << p->grdBatch->TextMatrix(r, 0) + ':' + p->grdBatch->TextMatrix(r, 2);
    listed.sort();
    EXPECT_EQ(listed.join(' '), "LATE:4 OLD:5 SOON:2");
    const int rows = p->grdBatch->Rows() - 1;
    p->txtBatchNo_KeyDown(Qt::Key_Up);
    EXPECT_EQ(p->grdBatch->Row(), rows) << "Up on the first batch goes to the last";
    p->txtBatchNo_KeyDown(Qt::Key_Down);
    EXPECT_EQ(p->grdBatch->Row(), 1) << "and Down on the last back to the first";
    const QString first = p->grdBatch->TextMatrix(1, 0), available = p->grdBatch->TextMatrix(1, 2);
    p->txtBatchNo_KeyDown(Qt::Key_Return);
    EXPECT_TRUE(p->grdBatch->isHidden());
    EXPECT_EQ(p->txtBatchNo->text(), first);
    EXPECT_EQ(p->txtItemQuantity->text(), available);
    p->txtBatchNo->setText("SOON");
    p->txtBatchNo_LostFocus();
    EXPECT_EQ(p->lblCurrentStk->text(), "2") << "3 in stock, 1 on the bill";
    p->txtBatchNo->setText("NOPE");
    p->txtBatchNo_LostFocus();
    EXPECT_EQ(messages(), QStringList{" Batch does not exist"});
    EXPECT_EQ(p->txtItemQuantity->text(), "0");
}

// A batch typed and left takes its purchase's expiry, as one taken from the list does: LATE is sold with its
// own expiry; OLD, expired two months before the bill, is then refused, not sold with LATE's expiry.
TEST_F(PosBatchExciseTest, ATypedBatchTakesItsExpiry) {
    const QDate bill = gWorkingDate, old = bill.addMonths(-2), late = bill.addDays(200);
    db().execute("UPDATE PURCHASEITEMS SET ExpiryDate = ? WHERE PurchaseNo = 'M1'", {old});
    openPos();
    for (const char* batch : {"LATE", "OLD"}) {
        SCOPED_TRACE(batch);
        p->txtItemRefNo->setText("MILK");
        p->txtItemRefNo_LostFocus();
        p->txtBatchNo->setText(batch);
        p->txtBatchNo_LostFocus();
        EXPECT_EQ(p->dtpExpiryDate->date().toString(Qt::ISODate),
                  (QString(batch) == "OLD" ? old : late).toString(Qt::ISODate));
        p->txtItemQuantity->setText("1");
        p->txtItemQuantity_LostFocus();
        p->btnItemAdd_Click();
    }
    EXPECT_EQ(messages(), QStringList{" Item Expired "});
    EXPECT_EQ(lines(), "MILK LATE 1 x 32.00 #1");
    EXPECT_EQ(at(1, line::ExpDate), QLocale::c().toString(late, "MMM-yyyy"));
    EXPECT_EQ(lotRows(), "M2:1#1");
}

// Each serial-numbered line is checked against its own serials (tagged with its group, or, untagged, picked
// at its rate); a fraction of a serial item is refused.
TEST_F(PosBatchExciseTest, TheSerialCheckComparesEachLineWithItsOwnSerials) {
    openPos();
    const auto addLine = [&](const QString& quantity, double rate, int group) {
        const int r = p->grdItem->Rows();
        p->grdItem->setRows(r + 1);
        p->grdItem->setTextMatrix(r, line::ItemCode, QString::number(kPbeSerial));
        p->grdItem->setTextMatrix(r, line::ItemName, "SERIAL");
        p->grdItem->setTextMatrix(r, line::Quantity, quantity);
        p->grdItem->setTextMatrix(r, line::Rate, QString::number(rate));
        p->grdItem->setTextMatrix(r, line::MultiGroupCode, QString::number(group));
    };
    const auto addSerial = [&](const char* serial, double rate, const QString& tag) {
        auto* it = p->lvwItemDetails->addListItem(QString::number(p->lvwItemDetails->count() + 1));
        it->setSubItems(2, QString::number(kPbeSerial));
        it->setSubItems(3, serial);
        it->setSubItems(5, QString::number(rate));
        it->setTag(tag);
    };
    const struct {
        const char* name;
        std::function<void()> fill;
        bool passes;
        const char* message;
    } cases[] = {
        {"two lines at one rate, each with its own serial",
         [&] { addLine("1", 500, 1), addLine("1", 500, 2), addSerial("A1", 500, "1"), addSerial("A2", 500, "2"); },
         true, nullptr},
        {"a line of 2 with one serial of its own and one of the other line",
         [&] { addLine("2", 500, 1), addLine("1", 500, 2), addSerial("A1", 500, "1"), addSerial("A2", 500, "2"); },
         false, " Serial Items Quantity Not Matched "},
        {"untagged serials picked at the line's rate",
         [&] { addLine("2", 500, 1), addSerial("A1", 500, ""), addSerial("A2", 500, ""); }, true, nullptr},
        {"a fraction of a serial item", [&] { addLine("1.5", 500, 1), addSerial("A1", 500, "1"); }, false,
         "SERIAL : a serial numbered item is sold in whole units"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p->Grid_Align();
        p->lvwItemDetails->Clear();
        prompts.messages.clear();
        c.fill();
        EXPECT_EQ(p->Check_SerialItems(), c.passes);
        EXPECT_EQ(messages(), c.message ? QStringList{c.message} : QStringList{});
        // The checks before a save end with this one and say nothing more of their own.
        p->lblItemTotalValue->setText("500.00");
        p->lblNetAmount->setText("500.00");
        prompts.messages.clear();
        EXPECT_EQ(p->Data_Check(), !c.passes);
        EXPECT_EQ(messages(), c.message ? QStringList{c.message} : QStringList{});
    }
}

// The excise details of a saved bill go to a file of their own in pages of 16 lines, each page starting with
// its page line and heading; a page too short for its heading prints nothing.
TEST_F(PosBatchExciseTest, TheExciseDetailsPrintInPagesToAFileOfTheirOwn) {
    auto& d = db();
    d.execute("UPDATE CUSTOMER SET ExiseRegisterNumber = 'CX-1', ExiseDivision = 'DIV-4' WHERE CustCode = ?", {kC1});
    d.execute("INSERT INTO SALES (SalesNo, SalesDate, Customer, Supplier, FinYearCode, BranchCode) VALUES ('X1', ?, ?, "
              "?, 1, 1)",
              {QDate(2025, 5, 2), kC1, kPosBatchSupplier});
    const struct {
        const char* purchaseNo;
        double quantity, rate;
    } sold[] = {{"E1", 4, 50}, {"E2", 2, 60}};
    int serial = 0;
    for (const auto& s : sold)
        d.execute(
            "INSERT INTO SALESITEMS (SalesNo, SalesDate, ItemCode, ItemQuantity, ItemRate, ItemValue, SerialNo, "
            "PurchaseNo, PurchaseFinYearCode, PurchasePrice, FinYearCode, BranchCode) VALUES ('X1', ?, ?, ?, ?, ?, ?, "
            "?, 1, ?, 1, 1)",
            {QDate(2025, 5, 2), kPbeDuty, s.quantity, s.rate, s.quantity * s.rate, ++serial, s.purchaseNo, s.rate});
    openPos();
    p->Tag = "1";
    p->txtSalesNo->setText("X1");
    gDMPYN = true;
    gPageNumberYN = gReportHeadingYN = true;
    gReportDateYN = gPrintCompanyDetailsYN = false;
    gEjectLength = 2;
    const QString path = modMain::programFolder() + "/ExciseDetails.Txt";
    QFile::remove(path);
    gPageLength = 8;
    p->Excise_Sales_Print();
    EXPECT_EQ(messages(), QStringList{"Please increase the page length in Software settings"});
    EXPECT_FALSE(QFile::exists(path));
    prompts.messages.clear();
    gPageLength = 16;
    p->Excise_Sales_Print();
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList text = QString::fromUtf8(file.readAll()).split("\r\n");
    EXPECT_EQ(text.value(0).trimmed(), "Page No.: 01");
    EXPECT_EQ(text.value(1), "Sales Excise Details");
    EXPECT_EQ(text.indexOf(QRegularExpression("\\s*Page No\\.: 02\\s*")), 18) << "16 lines and 2 empty ones a page";
    EXPECT_TRUE(text.value(2 + 16 + 1).startsWith("Sales Excise Details"));
    EXPECT_TRUE(text.first().startsWith(QString(28, ' '))) << "no date asked for";
    // E1: 125.00 + 2.50 + 1.25 paid on 10 received, 12.50 a unit; E2's line received nothing.
    const auto purchaseLine = [&](const char* fields) { return text.filter(QRegularExpression(fields)).size(); };
    EXPECT_EQ(purchaseLine("^X1 .* 10 .* 128\\.75 .*12\\.5 +12\\.50 +125\\.00 +2\\.50 +1\\.25$"), 1);
    EXPECT_EQ(purchaseLine("^X1 .* 0 .* 50\\.00 .*12\\.5 +0\\.00 +50\\.00 +0\\.00 +0\\.00$"), 1);
    EXPECT_TRUE(text.filter("EXREG-9").size() == 1) << "the supplier's registration";
    EXPECT_TRUE(text.filter("CX-1").size() == 1) << "the customer's registration";
    EXPECT_EQ(text.filter(QRegularExpression("^Sub Total +320\\.00")).size(), 1) << "4 x 50 + 2 x 60";
}

} // namespace invoicetest
