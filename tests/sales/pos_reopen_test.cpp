// A saved counter bill reopened in the counter window and deleted, on the invoice's small shop (InvoiceShop.h). The
// bill is written by the sales document store with the columns a counter bill has. Worked out by hand:
//   RICE 2.5 bags (25 kg) at 100 over two lots: P1 15 kg (10 kg in godown 1, 5 kg in godown 2) and P2 10 kg, 250.00;
//   SOAP 4 at 20 from P3, 80.00, earning FREEBIE 2 free;  PEN 1 at no rate
//   item total 330.00; VAT 5 % 16.50; freight 2 % 6.60; total 353.10, rounded to 353.00 (-0.10)
//   paid 300.00 in cash and 53.00 by card; the cash receipt R/42 settles it.
#include "InvoiceShop.h"

#include "core/Formatting.h"
#include "core/Public_Dec.h"
#include "platform/ui/WindowRegistry.h"
#include "sales/common/CounterBill.h"
#include "sales/common/modTax.h"
#include "sales/counter/frmSalesPOS.h"
#include "shell/frmSearch.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <chrono>
#include <latch>
#include <thread>

static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace invoicetest {
namespace {

using namespace Public_Dec;
using namespace quillora::sales;
using quillora::leadingNumber;
using quillora::ui::Answer;
namespace line = modInvoice::line;

constexpr int kCashCustomer = 4000000, kDiscountRow = 26;
const QString kPosForm = QStringLiteral("frmSalesPOS");

// Every row of the tables a counter bill writes, each as one text, sorted: two states compare equal when the same rows
// stand in every table. The time of day a save stamps on the header is left out.
std::string counterTablesNow(quillora::db::Connection& c) {
    QStringList all;
    for (const char* table :
         {"SALES", "SALESITEMS", "SALESITEMSGODOWN", "SALESITEMSDETAILS", "SALESTAXITEMS", "ACCOUNTENTRY",
          "ACCOUNTENTRYITEMS", "SALESRETURN", "SALESRETURNITEMS", "SALESRETURNITEMSGODOWN"}) {
        QStringList rows;
        for (auto rs = c.query(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table))); !rs.eof();
             rs.moveNext()) {
            QStringList values{QLatin1String(table)};
            for (int i = 0; i < rs.fieldCount(); ++i)
                if (rs.fieldName(i).compare(QLatin1String("SalesTime"), Qt::CaseInsensitive) != 0)
                    values << rs.fieldName(i).toLower() + QLatin1Char('=') + rs.getString(i);
            rows << values.join(QLatin1Char('|'));
        }
        rows.sort();
        all << rows;
    }
    return all.join(QLatin1Char('\n')).toStdString();
}

SalesItemRow counterRow(int serial, int item, const char* lot, double qty, double shown, double rate, double value) {
    SalesItemRow r;
    r.group = r.SerialNo = serial;
    r.ItemCode = item;
    r.PurchaseNo = QLatin1String(lot);
    r.PurchaseFinYearCode = 1;
    r.PurchasePrice = 7;
    r.ItemQuantity = qty;
    r.ItemFormatQuantity = shown;
    r.ItemRate = r.ItemRateBeforeTax = rate;
    r.ItemValue = value;
    r.TaxCode = 21;
    r.TaxPercentage = 5;
    r.GodownCode = 1;
    r.Supplier = 5000001;
    r.ItemAddMethod = 2;
    return r;
}

GodownRow counterGodown(int group, int item, const char* lot, int godown, double qty, double rate) {
    GodownRow g;
    g.group = group;
    g.ItemCode = item;
    g.GodownCode = godown;
    g.ItemQuantity = qty;
    g.ItemRate = rate;
    g.PurchaseNo = QLatin1String(lot);
    g.PurchasePrice = 7;
    g.Supplier = 5000001;
    g.PurchaseFinYearCode = 1;
    return g;
}

class PosReopenTest : public InvoiceShop {
protected:
    void SetUp() override {
        InvoiceShop::SetUp();
        db().execute("INSERT INTO TAXMASTER (TaxCode, TaxID, TaxName, TaxType, TaxPercentage, ApplicableTo, IsActive, "
                     "SortOrder) VALUES (?, 'DISC', 'DISCOUNT', 6, 0, 1, 1, 1)",
                     {kDiscountRow});
        db().execute("UPDATE CODINGTRANS SET SalesReceiptNumber = 41, SalesReceiptNumberPrefix = 'R/' WHERE BranchCode "
                     "= 1 AND FinYearCode = 1");
        db().execute("UPDATE TAXMASTER SET AccountCode = TaxCode + 9 WHERE TaxCode IN (21, 25)");
        gDefaultGodownCode = 1;
        gPriceLookUpYN = true;
        db().execute("UPDATE CONTROLS SET AutoQuantityYN = 0, AutoRateYN = 0");
    }
    void TearDown() override {
        if (p) {
            quillora::ui::WindowRegistry::forget(p);
            delete p.data();
        }
        InvoiceShop::TearDown();
    }

    // The cash bill worked out above, saved as the counter saves it, with its tender, card, reminder and customer
    // details.
    void saveCounterBill(const QString& number, int salesType = kCashSalesType) {
        SalesDocument d;
        d.salesNo = number;
        SalesHeader& h = d.header;
        h.SalesDate = QDate::currentDate();
        h.Customer = kCashCustomer;
        h.CustomerDisplayName = QStringLiteral("RAVI");
        h.SalesTypeCode = salesType;
        h.SalesTaxType = 1;
        h.VATCategoryCode = 2;
        h.PaymentTerms = QStringLiteral("Immediate");
        h.DespatchAddress01 = QStringLiteral("12 HILL ROAD");
        h.TotalPrice = h.TotalAmount = 330;
        h.TotalCharges = 6.60;
        h.TaxAmount = 16.50;
        h.TotalNetAmount = 353.10;
        h.RoundOffAmount = -0.10;
        h.NetAmount = 353;
        d.customerAccountCode = kCashCustomer;
        SalesItemRow pen = counterRow(6, kPen, "P9", 1, 1, 0, 0);
        SalesItemRow free = counterRow(kFreeItemSerialNo, kFreebie, "OP", 2, 2, 0, 0);
        free.BaseItemCode = kSoap;
        free.ItemRateBeforeTax = 20;
        free.OrderNo = free.DCNo = QStringLiteral("0");
        // Lines were taken out before the bill was saved: the serials of its lines have gaps.
        d.items << counterRow(2, kRice, "P1", 15, 1.5, 100, 150) << counterRow(2, kRice, "P2", 10, 1, 100, 100)
                << counterRow(4, kSoap, "P3", 4, 4, 20, 80) << pen << free;
        d.godownRows << counterGodown(2, kRice, "P1", 1, 10, 100) << counterGodown(2, kRice, "P1", 2, 5, 100)
                     << counterGodown(2, kRice, "P2", 1, 10, 100) << counterGodown(4, kSoap, "P3", 1, 4, 20)
                     << counterGodown(kFreeItemSerialNo, kFreebie, "OP", 1, 2, 0);
        d.taxes << TaxRow{21, 5, 16.50, QString(), 30} << TaxRow{25, 2, 6.60, QString(), 34};
        d.deductions << TaxRow{kDiscountRow, 0, 0, QString(), 0};
        const SaveOutcome out = Save_SalesDocument(db(), d, kPosForm);
        ASSERT_TRUE(out.saved) << out.message.toStdString() << out.failure.toStdString();
        db().execute(
            "UPDATE SALES SET ReceivedAmount = 353, CashAmount = 300, CardAmount = 53, CreditCardNo = 'XXXX1234', "
            "CardHolderName = 'R KUMAR', BankName = 'CITY BANK', CustomerMobileNumber = '9800012345', "
            "CustomerDateOfBirth = ?, NextReminderDate = ?, DespatchAddress04 = 'PIN 600001' WHERE SalesNo = ?",
            {QDate(1990, 4, 2), QDate::currentDate().addDays(30), number});
    }
    // Goods of the earlier bill OLD1 taken back on the bill: 2 pens at 10.15.
    void takeBackInExchange(const QString& number, const char* returnNo = "X1") {
        db().execute("INSERT INTO SALESRETURN (SalesReturnNo, SalesReturnDate, SalesNo, Customer, TotalPrice, "
                     "TotalAmount, NetAmount, SalesReturnBasedOn, SalesReturnBasedOnNo, SalesReturnBasedOnFinYear, "
                     "BranchCode, FinyearCode) VALUES (?, ?, ?, ?, 20.30, 20.30, 20.30, 1, 'OLD1', 1, 1, 1)",
                     {returnNo, QDate::currentDate(), number, kCashCustomer});
        db().execute("INSERT INTO SALESRETURNITEMS (SalesReturnNo, SalesReturnDate, ItemCode, ItemQuantity, ItemRate, "
                     "ItemValue, PurchaseNo, PurchaseFinYearCode, Supplier, Purchaseprice, TaxCode, GodownCode, "
                     "BranchCode, FinYearCode) VALUES (?, ?, ?, 2, 10.15, 20.30, 'P9', 1, 5000001, 7, 21, 1, 1, 1)",
                     {returnNo, QDate::currentDate(), kPen});
        db().execute("INSERT INTO SALESRETURNITEMSGODOWN (SalesReturnNo, SalesNo, ItemCode, GodownCode, ItemQuantity, "
                     "ItemRate, PurchaseNo, BranchCode, FinYearCode) VALUES (?, 'OLD1', ?, 1, 2, 10.15, 'P9', 1, 1)",
                     {returnNo, kPen});
        db().execute("UPDATE SALES SET ExchangeAmount = 20.30 WHERE SalesNo = ?", {number});
    }

    frmSalesPOS& openPos() {
        p = &quillora::ui::WindowRegistry::single<frmSalesPOS>();
        prompts.messages.clear();
        return *p;
    }
    void leaveNumberBox(const QString& number) {
        p->txtSalesNo->setText(number);
        p->txtSalesNo_LostFocus();
    }
    QString posCell(int row, int col) const { return p->grdItem->TextMatrix(row, col); }
    bool told(const QString& text) const {
        for (const auto& m : prompts.messages)
            if (m.text == text)
                return true;
        return false;
    }
    int count(const QString& sql, const quillora::db::Params& params = {}) { return db().scalar(sql, params).toInt(); }

    QPointer<frmSalesPOS> p;
};

TEST_F(PosReopenTest, AReopenedBillShowsWhatItStoredAndSavesBackToTheSameRows) {
    saveCounterBill(QStringLiteral("CB1"));
    const std::string stored = counterTablesNow(db());
    openPos();

    leaveNumberBox(QStringLiteral(" CB1 "));
    EXPECT_TRUE(prompts.messages.isEmpty()) << "nothing keyed: nothing asked";
    EXPECT_EQ(p->Tag, "1");
    EXPECT_EQ(p->btnSave->text(), "&Update");
    EXPECT_TRUE(p->btnRemove->isEnabled());
    EXPECT_TRUE(p->btnPrint->isEnabled());
    EXPECT_EQ(p->txtSalesNo->text(), "CB1");
    // The header: the customer as the bill was made out to, the tender and the customer's details.
    EXPECT_EQ(p->mCustomerCode, kCashCustomer);
    EXPECT_EQ(p->txtCustRefName->text(), "CASH");
    EXPECT_EQ(p->txtCustomer->text(), "RAVI");
    EXPECT_EQ(p->cmbSalesType->currentData().toInt(), kCashSalesType);
    EXPECT_EQ(p->cmbSalesTaxType->currentIndex(), 1);
    EXPECT_EQ((QStringList{p->txtDespatchAddress01->text(), p->txtDespatchAddress04->text()}),
              (QStringList{"12 HILL ROAD", "PIN 600001"}));
    EXPECT_EQ((QStringList{p->txtCreditCardNo->text(), p->txtCardHolderName->text(), p->txtBankName->text()}),
              (QStringList{"XXXX1234", "R KUMAR", "CITY BANK"}));
    EXPECT_DOUBLE_EQ(leadingNumber(p->txtReceivedAmount->text()), 353);
    EXPECT_DOUBLE_EQ(p->mPaymentSplit.CashAmount, 300);
    EXPECT_DOUBLE_EQ(p->mPaymentSplit.CardAmount, 53);
    EXPECT_EQ(p->mMobileNo, "9800012345");
    EXPECT_EQ(p->mBirthDate, QDate(1990, 4, 2));
    EXPECT_EQ(p->dtpNextReminderDate->date(), QDate::currentDate().addDays(30));
    EXPECT_EQ(p->mReceiptVoucherNo, "R/42");

    // The lines: one grid line per saved line, its lots under its group code; the line without a rate marked free; the
    // free item back as a free item.
    ASSERT_EQ(p->grdItem->Rows(), 5);
    const QList<QStringList> lines{{"1.", "RICE", "2.5", "100.00", "250.00", "1"},
                                   {"2.", "SOAP", "4", "20.00", "80.00", "2"},
                                   {" ", "PEN - Free ", "1", "0.00", "0.00", "3"},
                                   {" ", "FREEBIE - Free ", "2", "0.00", "0.00", ""}};
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ((QStringList{posCell(r, line::Sl), posCell(r, line::ItemName), posCell(r, line::Quantity),
                               posCell(r, line::Rate), posCell(r, line::Value), posCell(r, line::MultiGroupCode)}),
                  lines[r - 1])
            << "line " << r;
    p->grdItem->setRow(3);
    p->grdItem->setCol(line::ItemName);
    EXPECT_EQ(p->grdItem->CellBackColor(), QColor(191, 235, 236));
    p->grdItem->setRow(4);
    EXPECT_EQ(p->grdItem->CellBackColor(), QColor(0, 255, 0));
    QStringList lots;
    for (int i = 1; i <= p->lvwDupItem->count(); ++i) {
        const auto* l = p->lvwDupItem->ListItems(i);
        lots << QStringList{l->SubItems(modSales::dup::PurchaseNo), l->SubItems(modSales::dup::Quantity),
                            l->SubItems(modSales::dup::GroupCode)}
                    .join(' ');
    }
    EXPECT_EQ(lots, (QStringList{"P1 1.5 1", "P2 1.0 1", "P3 4 2", "P9 1 3"}));
    ASSERT_EQ(p->lvwFreeItemInfo->count(), 1);
    EXPECT_EQ(p->lvwFreeItemInfo->ListItems(1)->Text().toInt(), kSoap);
    EXPECT_EQ(p->lvwFreeItemInfo->ListItems(1)->SubItems(modSales::fre::ItemQuantity), "2");
    // Every godown row under the group code of its line: the lot split over two godowns stays split.
    QStringList godowns;
    for (int i = 1; i <= p->lvwGodownItems->count(); ++i) {
        const auto* g = p->lvwGodownItems->ListItems(i);
        godowns << QStringList{g->SubItems(1), g->SubItems(2), g->SubItems(3), g->SubItems(7), g->SubItems(8)}.join(
            ' ');
    }
    godowns.sort();
    EXPECT_EQ(godowns, (QStringList{"201 1 1 3 P9", "202 1 1.0 1 P1", "202 1 1.0 1 P2", "202 2 0.5 1 P1",
                                    "203 1 4 2 P3", "204 1 2 10000 OP"}));
    // The taxes and the totals as worked out.
    EXPECT_EQ(p->lblItemTotalValue->text(), "330.00");
    EXPECT_DOUBLE_EQ(leadingNumber(p->lblTaxAmount->text()), 16.50);
    EXPECT_DOUBLE_EQ(leadingNumber(p->lblChargesAmount->text()), 6.60);
    EXPECT_EQ(p->lblNetAmount->text(), "353.00");
    EXPECT_DOUBLE_EQ(leadingNumber(p->txtReoundedOfDifferrenceAmount->text()), -0.10);
    EXPECT_EQ(p->txtSalesDiscount->text(), "0.00");

    // Saved again as it was loaded, with the posting accounts the window took (the party's, and each tax's from its
    // grid row): the same rows.
    std::optional<CounterBill> bill = Load_CounterBill(db(), QStringLiteral("CB1"));
    ASSERT_TRUE(bill);
    bill->document.customerAccountCode = p->mCustomerAccountCode;
    bill->document.salesAccountCode = p->mSalesAccountCode;
    for (TaxRow& t : bill->document.taxes)
        for (int r = 1; r < p->grdTax->Rows(); ++r)
            if (leadingNumber(p->grdTax->TextMatrix(r, modTax::col::Code)) == t.TaxCode)
                t.AccountCode = int(leadingNumber(p->grdTax->TextMatrix(r, 8)));
    const SaveOutcome again = Save_SalesDocument(db(), bill->document, kPosForm);
    ASSERT_TRUE(again.saved) << again.message.toStdString() << again.failure.toStdString();
    EXPECT_EQ(again.receiptNo, "R/42");
    EXPECT_EQ(counterTablesNow(db()), stored);
}

// Without prices looked up from lots every column of a line comes back on its grid line, which the save then
// reads; on an excise bill every saved row is a grid line of its own.
TEST_F(PosReopenTest, WithoutLotPricesALineComesBackWithEveryColumnAndAnExciseBillRowByRow) {
    saveCounterBill(QStringLiteral("CB1"));
    gPriceLookUpYN = false;
    openPos();
    leaveNumberBox(QStringLiteral("CB1"));
    ASSERT_EQ(p->grdItem->Rows(), 5) << "no line is left behind";
    // RICE 25 kg: 2.5 bags, the restored quantity unformatted; its tax 5 % of 250.00.
    EXPECT_EQ((QStringList{posCell(1, line::Quantity), posCell(1, line::RestoredQty), posCell(1, line::TaxValue),
                           posCell(1, line::Godown), posCell(1, 36), posCell(1, 37), posCell(1, line::Value)}),
              (QStringList{"2.5", "2.5", "12.50", "1", "5000001", "1", "250.00"}));

    db().execute("UPDATE SALES SET SalesExciseType = 1 WHERE SalesNo = 'CB1'");
    leaveNumberBox(QStringLiteral("CB1"));
    EXPECT_EQ(p->cmbSalesExciseType->currentIndex(), 1);
    ASSERT_EQ(p->grdItem->Rows(), 6);
    EXPECT_EQ((QStringList{posCell(1, line::Quantity), posCell(2, line::Quantity)}), (QStringList{"1.5", "1.0"}));
    EXPECT_EQ((QStringList{posCell(1, line::MultiGroupCode), posCell(2, line::MultiGroupCode)}),
              (QStringList{"1", "2"}));
    QStringList riceGodowns;
    for (int i = 1; i <= p->lvwGodownItems->count(); ++i)
        if (const auto* g = p->lvwGodownItems->ListItems(i); g->SubItems(1) == "202")
            riceGodowns << g->SubItems(8) + ' ' + g->SubItems(7);
    riceGodowns.sort();
    EXPECT_EQ(riceGodowns, (QStringList{"P1 1", "P1 1", "P2 2"})) << "each lot's godown rows under its own line";
}

// The goods a bill took back come back into the exchange grid with the earlier bill they were sold on, and count in the
// bill's net amount.
TEST_F(PosReopenTest, TheGoodsTakenBackInExchangeComeBackWithTheBill) {
    saveCounterBill(QStringLiteral("CB2"), kUnpostedSalesType);
    takeBackInExchange(QStringLiteral("CB2"));
    takeBackInExchange(QStringLiteral("CB9"), "X2"); // another bill's exchange
    openPos();
    leaveNumberBox(QStringLiteral("CB2"));
    ASSERT_EQ(p->grdExchange->Rows(), 2);
    QStringList cells;
    for (int c = 0; c < p->grdExchange->Cols(); ++c)
        cells << p->grdExchange->TextMatrix(1, c);
    EXPECT_EQ(cells, (QStringList{"1", "201", "PEN", "PEN", "2", "10.15", "20.3", "P9", "1", "5000001", "7", "21", "1",
                                  "OLD1"}));
    EXPECT_EQ(p->txtExchangeAmount->text(), "20.30");
    EXPECT_EQ(p->txtSalesNumber->text(), "OLD1");
    EXPECT_EQ(Load_CounterBill(db(), QStringLiteral("CB2"))->exchange.value(0).SalesReturnNo, "X1");
    // 353.10 less 20.30 taken back: 332.80, rounded to 333.00.
    EXPECT_EQ(p->lblNetAmount->text(), "333.00");
}

TEST_F(PosReopenTest, OnlyABillOfTheBranchAndYearOpensAndNothingIsSaidOtherwise) {
    saveCounterBill(QStringLiteral("CB1"), kUnpostedSalesType);
    db().execute("UPDATE SALES SET EntryTypeOut = 2, SalesNo = 'OUT1' WHERE SalesNo = 'CB1'");
    saveCounterBill(QStringLiteral("CB1"));
    openPos();
    const QString preview = p->txtSalesNo->text();
    const auto nothingOpens = [&](const char* number, const char* why) {
        leaveNumberBox(QLatin1String(number));
        EXPECT_EQ(p->Tag, "0") << why;
        EXPECT_EQ(p->grdItem->Rows(), 1) << why;
        EXPECT_TRUE(prompts.messages.isEmpty()) << why;
    };
    nothingOpens("OUT1", "a transfer out");
    nothingOpens("CB7", "no such bill");
    nothingOpens("   ", "an empty box");
    gFinYearCode = 2;
    nothingOpens("CB1", "a bill of another year");
    gFinYearCode = 1;
    gBranchCode = 2;
    nothingOpens("CB1", "a bill of another branch");
    gBranchCode = 1;
    leaveNumberBox(preview);
    EXPECT_EQ(p->Tag, "0") << "the number a new bill will get opens nothing";
    leaveNumberBox(QStringLiteral("CB1"));
    EXPECT_EQ(p->Tag, "1");
}

TEST_F(PosReopenTest, TheNumberBoxLookUpListsTheBillsOfTheYearAndOpensTheChosenOne) {
    saveCounterBill(QStringLiteral("CB1"));
    gFinYearCode = 2;
    saveCounterBill(QStringLiteral("CB0"), kUnpostedSalesType);
    gFinYearCode = 1;
    openPos();
    QStringList listed;
    prompts.onNextDialog([&](QDialog& d) {
        auto& search = static_cast<frmSearch&>(d);
        search.txtId->setText("CB");
        search.txtID_KeyDown(Qt::Key_F2);
        for (int r = 0; r < search.grdSearch->Rows(); ++r)
            listed << search.grdSearch->TextMatrix(r, 1).trimmed();
        search.cmdOk_Click();
        return d.result();
    });
    p->txtSalesNo->setFocus();
    p->cmdSaleSearch->click();
    EXPECT_EQ(listed, (QStringList{"CB1"}));
    EXPECT_EQ(p->txtSalesNo->text(), "CB1");
    EXPECT_EQ(p->Tag, "1");
    EXPECT_EQ(p->grdItem->Rows(), 5);
    EXPECT_TRUE(gstrSearchWhere.isEmpty());
    EXPECT_TRUE(gstrSearchSortField.isEmpty());

    // Cancelled, the look-up opens nothing.
    p->btnNew_Click();
    prompts.onNextDialog([](QDialog&) { return int(QDialog::Rejected); });
    p->txtSalesNo_KeyDown(Qt::Key_F2);
    EXPECT_EQ(p->Tag, "0");
    EXPECT_TRUE(gstrSearchWhere.isEmpty());
}

TEST_F(PosReopenTest, LeavingTheNumberBoxAsksBeforeDiscardingTheBillOnScreen) {
    saveCounterBill(QStringLiteral("CB1"));
    gPriceLookUpYN = false; // the line is keyed as a plain line
    openPos();
    p->txtItemRefNo->setText("OIL");
    p->txtItemRefNo_LostFocus();
    p->txtItemQuantity->setText("1");
    p->txtItemQuantity_LostFocus();
    p->btnItemAdd_Click();
    ASSERT_EQ(p->grdItem->Rows(), 2);
    const QString question = "The bill on screen is not saved. Open bill CB1 and discard it?";

    prompts.answerNext(Answer::No);
    leaveNumberBox(QStringLiteral("CB1"));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages.last().text, question);
    EXPECT_EQ(p->Tag, "0");
    EXPECT_EQ(posCell(1, line::ItemName), "OIL") << "the keyed line stays";

    prompts.answerNext(Answer::Yes);
    leaveNumberBox(QStringLiteral("CB1"));
    EXPECT_EQ(p->Tag, "1");
    EXPECT_EQ(p->grdItem->Rows(), 5);

    // The bill as opened opens again without a question; once a line or the exchange is changed it asks.
    prompts.messages.clear();
    leaveNumberBox(QStringLiteral("CB1"));
    EXPECT_TRUE(prompts.messages.isEmpty());
    for (quillora::ui::FlexGrid* changed : {p->grdItem, p->grdExchange}) {
        if (changed == p->grdExchange)
            changed->setRows(2);
        changed->setTextMatrix(1, 4, QStringLiteral("3"));
        prompts.answerNext(Answer::No);
        leaveNumberBox(QStringLiteral("CB1"));
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_EQ(prompts.messages.last().text, question);
        prompts.messages.clear();
        prompts.answerNext(Answer::Yes);
        leaveNumberBox(QStringLiteral("CB1"));
        prompts.messages.clear();
    }
    EXPECT_TRUE(prompts.unexpected.isEmpty()) << prompts.unexpected.join('\n').toStdString();
}

// A card bill with its card receipt and its own exchange: the deletion takes every row of it, copies it to the
// deleted-bill register and logs it; vouchers of other kinds or branches stay.
TEST_F(PosReopenTest, DeletingABillRemovesEveryRowItWroteAndRecordsIt) {
    saveCounterBill(QStringLiteral("CB1"));
    takeBackInExchange(QStringLiteral("CB1"));
    db().execute(
        "INSERT INTO ACCOUNTENTRY (VoucherNumber, VoucherDate, DebitCode, CreditCode, DebitAmount, CreditAmount, "
        "VoucherMode, FinYearCode, BranchCode, VoucherType) VALUES ('C/7', ?, 20002, 0, 53, 0, 1, 1, 1, ?)",
        {QDate::currentDate(), kCardSaleReceiptVoucher});
    db().execute("INSERT INTO ACCOUNTENTRYITEMS (VoucherNumber, PartyCode, ReferenceNumber, ReferenceFinYearCode, "
                 "ReferenceAmount, FinYearCode, BranchCode, VoucherType) VALUES ('C/7', ?, 'CB1', 1, 53, 1, 1, ?)",
                 {kCashCustomer, kCardSaleReceiptVoucher});
    const auto voucher = [&](const char* number, int branch, int type) {
        db().execute(
            "INSERT INTO ACCOUNTENTRY (VoucherNumber, VoucherDate, DebitCode, CreditCode, DebitAmount, CreditAmount, "
            "VoucherMode, FinYearCode, BranchCode, VoucherType) VALUES (?, ?, 1, 0, 5, 0, 1, 1, ?, ?)",
            {number, QDate::currentDate(), branch, type});
    };
    voucher("CB1", 1, 2); // a payment that happens to carry the bill's number
    voucher("R/42", 2,
            kCashSaleReceiptVoucher); // the receipt's number in another branch
    openPos();
    leaveNumberBox(QStringLiteral("CB1"));

    prompts.answerNext(Answer::Yes);
    p->btnRemove_Click();
    EXPECT_TRUE(told(" Deleted Successfully ")) << prompts.messages.last().text.toStdString();
    EXPECT_EQ(p->Tag, "0");
    EXPECT_EQ(p->grdItem->Rows(), 1);
    for (const char* table : {"SALES", "SALESITEMS", "SALESITEMSGODOWN", "SALESTAXITEMS"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SalesNo = 'CB1'").arg(QLatin1String(table))), 0)
            << table;
    for (const char* table : {"SALESRETURN", "SALESRETURNITEMS", "SALESRETURNITEMSGODOWN"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SalesReturnNo = 'X1'").arg(QLatin1String(table))),
                  0)
            << table;
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNTENTRYITEMS"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNTENTRY WHERE VoucherType IN (5, 13, 14) AND BranchCode = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNTENTRY"), 2) << "the payment and the other branch's receipt stay";
    EXPECT_EQ(count("SELECT COUNT(*) FROM DELETEDSALES WHERE SalesNo = 'CB1' AND NetAmount = 353"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM DELETEDSALESITEMS WHERE SalesNo = 'CB1'"), 5);
    EXPECT_EQ(
        count(
            "SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmSalesPOS' AND RefNumber = 'CB1' AND UserAction = 4"),
        1);
}

// Another counter deletes the bill while this one is deleting it too: this one waits for it and finds the bill gone,
// and the deleted-bill register holds no copy of this one's.
TEST_F(PosReopenTest, ACounterDeletingABillAnotherCounterIsDeletingWaitsAndFindsItGone) {
    saveCounterBill(QStringLiteral("CB1"));
    std::latch held(1);
    std::thread other([&] {
        quillora::db::Connection c;
        c.open(settings);
        c.begin();
        c.execute("UPDATE SALES SET EntryTypeOut = 0 WHERE SalesNo = 'CB1'");
        held.count_down();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        for (const char* table : {"SALES", "SALESITEMS", "SALESITEMSGODOWN", "SALESTAXITEMS"})
            c.execute(QStringLiteral("DELETE FROM %1 WHERE SalesNo = 'CB1'").arg(QLatin1String(table)));
        c.commit();
        c.close();
    });
    held.wait();
    const SaveOutcome out = Remove_SalesDocument(QStringLiteral("CB1"), kPosForm);
    other.join();
    EXPECT_FALSE(out.saved);
    EXPECT_EQ(out.message, " This Sales No Not Found ");
    EXPECT_EQ(count("SELECT COUNT(*) FROM DELETEDSALES"), 0);
}

// Each refusal says why and leaves every row as it was.
TEST_F(PosReopenTest, DeletingIsRefusedWithoutTheRightsOrWhileSomethingReliesOnTheBill) {
    saveCounterBill(QStringLiteral("CB1"));
    const std::string stored = counterTablesNow(db());
    db().execute("INSERT INTO USERMASTER (UserCode, UserName, LoginName, LoginPassword, UserType) VALUES (7, 'CLERK', "
                 "'clerk', 'x', 2)");
    db().execute("INSERT INTO FORMRIGHTS (UserCode, FormCode, DataFormName, DataAccess, DataDelete) VALUES (7, 1, "
                 "'frmSalesPOS', 1, 0)");
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString told;
    };
    const auto restore = [&](const char* sql) { return [this, sql] { db().execute(QLatin1String(sql)); }; };
    const std::vector<Case> cases{
        {"no right 4", [this] { gUserCode = 7; }, QStringLiteral("Access Denied ")},
        {"right 4 without the sales delete right",
         [this] {
             db().execute("UPDATE FORMRIGHTS SET DataDelete = 1 WHERE UserCode = 7");
             db().execute("INSERT INTO SALESENTRYRIGHTS (UserCode, SalesEntryDelete) VALUES (7, 0)");
             gUserCode = 7;
         },
         QStringLiteral("Access Denied, Contact Administrator")},
        {"the question answered No", [this] { prompts.answerNext(Answer::No); }, QStringLiteral(" Delete Ignored ")},
        {"a return entered against the bill",
         restore("INSERT INTO SALESRETURN (SalesReturnNo, SalesReturnDate, SalesNo, SalesReturnBasedOnFinYear, "
                 "BranchCode, FinyearCode) VALUES ('R9', '2025-09-01', 'CB1', 1, 1, 1)"),
         QStringLiteral(" Sales Having Salesreturn Entry, So U Can't Delete This Entry  ")},
        {"goods of the bill taken back on another bill",
         restore(
             "INSERT INTO SALESRETURN (SalesReturnNo, SalesReturnDate, SalesNo, SalesReturnBasedOnNo, "
             "SalesReturnBasedOnFinYear, BranchCode, FinyearCode) VALUES ('X5', '2025-09-01', 'CB5', 'CB1', 1, 1, 1)"),
         QStringLiteral(" Sales Having Salesreturn Entry, So U Can't Delete This Entry  ")},
        {"a receipt entered against the bill",
         restore(
             "INSERT INTO ACCOUNTENTRYITEMS (VoucherNumber, PartyCode, ReferenceNumber, ReferenceFinYearCode, "
             "ReferenceAmount, FinYearCode, BranchCode, VoucherType) VALUES ('RC1', 4000000, 'CB1', 1, 10, 1, 1, 1)"),
         QStringLiteral(" Sales having Receipt Entry, So u cant delete this entry  ")},
    };
    for (const Case& c : cases) {
        openPos();
        leaveNumberBox(QStringLiteral("CB1"));
        ASSERT_EQ(p->Tag, "1") << c.name;
        c.arrange();
        if (!QString(QLatin1String(c.name)).startsWith(QLatin1String("the question")) && gUserCode == 1)
            prompts.answerNext(Answer::Yes);
        prompts.messages.clear();
        p->btnRemove_Click();
        EXPECT_TRUE(told(c.told)) << c.name;
        EXPECT_EQ(p->Tag, "1") << c.name << ": the bill stays on screen";
        EXPECT_EQ(count("SELECT COUNT(*) FROM SALES WHERE SalesNo = 'CB1'"), 1) << c.name;
        EXPECT_EQ(count("SELECT COUNT(*) FROM DELETEDSALES"), 0) << c.name;
        // Undo what the case arranged.
        gUserCode = 1;
        db().execute("DELETE FROM SALESENTRYRIGHTS");
        db().execute("UPDATE FORMRIGHTS SET DataDelete = 0");
        db().execute("DELETE FROM SALESRETURN");
        db().execute("DELETE FROM ACCOUNTENTRYITEMS WHERE VoucherNumber = 'RC1'");
        EXPECT_EQ(counterTablesNow(db()), stored) << c.name;
    }
}

} // namespace
} // namespace invoicetest
