// Opening a saved invoice: the store's read of an invoice with split godown rows, two alike lines
// and a free item, saved back to exactly the same rows; and the invoice window opening an invoice
// saved through it, showing it as it was keyed, saving it again unchanged, and asking before it
// gives up lines keyed and not saved.
#include "InvoiceShop.h"
#include "shell/frmSearch.h"
#include "SalesShop.h"

#include "core/Formatting.h"
#include "core/Public_Dec.h"
#include "platform/ui/WindowRegistry.h"
#include "sales/common/SalesDocumentStore.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

// Every row of the tables a sale writes, each as one text, sorted: two states compare equal when
// the same rows stand in every table. The time of day a save stamps on the header is left out.
std::string salesTablesNow(quillora::db::Connection& c) {
    QStringList all;
    for (const char* table : {"SALES", "SALESITEMS", "SALESITEMSGODOWN", "SALESITEMSDETAILS", "SALESTAXITEMS",
                              "ACCOUNTENTRY", "ACCOUNTENTRYITEMS"}) {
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

} // namespace

namespace salestest {
namespace {

using namespace quillora::sales;
using namespace Public_Dec;

class SalesDocumentLoadTest : public SalesShop {
protected:
    void SetUp() override {
        SalesShop::SetUp();
        gNegativeStockYN = false;
        // The pen sold by serial came in with its purchase: the save checks it is still in stock.
        insert("PURCHASEITEMSDETAILS", {{"PurchaseNo", "P2"}, {"ItemCode", kPen}, {"SerialNumber", "PN-7"},
                                        {"GodownCode", 1}, {"PurchaseRate", 2}, {"BranchCode", 1},
                                        {"FinYearCode", 1}});
    }

    static SalesItemRow row(int serial, int item, const char* lot, double lotRate, double qty, double rate,
                            double value) {
        SalesItemRow r;
        r.group = r.SerialNo = serial;
        r.ItemCode = item;
        r.PurchaseNo = QLatin1String(lot);
        r.PurchaseFinYearCode = 1;
        r.PurchasePrice = lotRate;
        r.ItemQuantity = r.ItemFormatQuantity = qty;
        r.ItemRate = rate;
        r.ItemValue = value;
        r.GodownCode = 1;
        r.Supplier = kSupplier;
        r.ItemAddMethod = 1;
        return r;
    }
    static GodownRow godown(int group, int item, const char* lot, double lotRate, int code, double qty, double rate) {
        GodownRow g;
        g.group = group;
        g.ItemCode = item;
        g.GodownCode = code;
        g.ItemQuantity = qty;
        g.ItemRate = rate;
        g.PurchaseNo = QLatin1String(lot);
        g.PurchasePrice = lotRate;
        g.Supplier = kSupplier;
        g.PurchaseFinYearCode = 1;
        return g;
    }

    // Soap 22 pieces at 120 a box split 12 and 10 over the two godowns, a second soap line of 5 alike in
    // lot and rate, 2 pens from their lot's godown, and a pen given free with the soap.
    static SalesDocument invoice() {
        SalesDocument d;
        d.salesNo = QStringLiteral("T1");
        d.header.SalesDate = QDate(2025, 9, 1);
        d.header.Customer = 4000300;
        d.header.CustomerDisplayName = QStringLiteral("RAVI STORES");
        d.header.SalesTypeCode = kUnpostedSalesType;
        d.header.TotalPrice = d.header.TotalAmount = d.header.TotalNetAmount = d.header.NetAmount = 276;
        d.items << row(1, kSoap, "P1", 80, 22, 120, 220) << row(2, kSoap, "P1", 80, 5, 120, 50)
                << row(3, kPen, "P2", 2, 2, 3, 6);
        SalesItemRow free = row(kFreeItemSerialNo, kPen, "P2", 2, 1, 0, 0);
        free.BaseItemCode = kSoap;
        free.ItemRateBeforeTax = 3;
        d.items << free;
        d.godownRows << godown(1, kSoap, "P1", 80, 1, 12, 120) << godown(1, kSoap, "P1", 80, 2, 10, 120)
                     << godown(kFreeItemSerialNo, kPen, "P2", 2, 1, 1, 0);
        d.serials << SerialRow{kPen, QStringLiteral("PN-7"), 1, 3, QStringLiteral("P2"), 2, 1};
        d.taxes << TaxRow{21, 5, 0, QStringLiteral("VAT"), 0};
        return d;
    }
};

TEST_F(SalesDocumentLoadTest, ASavedInvoiceLoadsAsItWasSavedAndSavesBackToTheSameRows) {
    const SaveOutcome first = Save_SalesDocument(db(), invoice(), QStringLiteral("frmSales"));
    ASSERT_TRUE(first.saved) << first.message.toStdString() << first.failure.toStdString();
    const std::string before = salesTablesNow(db());

    const std::optional<SalesDocument> d = Load_SalesDocument(db(), QStringLiteral(" T1 "));
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->saved);
    EXPECT_EQ(d->salesNo, "T1");
    EXPECT_EQ(d->header.Customer, 4000300);
    EXPECT_EQ(d->header.CustomerDisplayName, "RAVI STORES");
    EXPECT_DOUBLE_EQ(d->header.NetAmount, 276);
    ASSERT_EQ(d->items.size(), 4);
    QList<int> serials;
    for (const SalesItemRow& r : d->items)
        serials << r.SerialNo;
    EXPECT_EQ(serials, (QList<int>{1, 2, 3, kFreeItemSerialNo}));
    EXPECT_EQ(d->items.last().BaseItemCode, kSoap);
    // Every godown row back with the line it was taken for: the split stays split, the alike
    // second line keeps its own row, the free pen its own.
    QMap<int, double> perLine;
    for (const GodownRow& g : d->godownRows)
        perLine[g.group] += g.ItemQuantity;
    EXPECT_EQ(perLine, (QMap<int, double>{{1, 22}, {2, 5}, {3, 2}, {kFreeItemSerialNo, 1}}));
    EXPECT_EQ(d->godownRows.size(), 5);
    ASSERT_EQ(d->serials.size(), 1);
    EXPECT_EQ(d->serials.first().SerialNumber, "PN-7");
    ASSERT_EQ(d->taxes.size(), 1);
    EXPECT_EQ(d->taxes.first().TaxText, "VAT");

    const SaveOutcome again = Save_SalesDocument(db(), *d, QStringLiteral("frmSales"));
    ASSERT_TRUE(again.saved) << again.message.toStdString() << again.failure.toStdString();
    EXPECT_EQ(salesTablesNow(db()), before);
}

// Only a sale of the signed-in branch and year opens; a draft filed under the same number does not
// add its rows.
TEST_F(SalesDocumentLoadTest, OnlyTheInvoiceOfTheBranchAndYearOpens) {
    ASSERT_TRUE(Save_SalesDocument(db(), invoice(), QStringLiteral("frmSales")).saved);
    db().execute("INSERT INTO SALESITEMS (SalesNo, SalesDate, ItemCode, ItemQuantity, FinYearCode, BranchCode,"
                 " DraftModeSave) VALUES ('T1', '2025-09-01', ?, 9, 1, 1, 1)",
                 {kCap});
    EXPECT_EQ(Load_SalesDocument(db(), QStringLiteral("T1"))->items.size(), 4);
    EXPECT_FALSE(Load_SalesDocument(db(), QStringLiteral("T2")));
    gBranchCode = 2;
    EXPECT_FALSE(Load_SalesDocument(db(), QStringLiteral("T1")));
    gBranchCode = 1;
    gFinYearCode = 2;
    EXPECT_FALSE(Load_SalesDocument(db(), QStringLiteral("T1")));
    gFinYearCode = 1;
    db().execute("UPDATE SALES SET EntryTypeOut = 1 WHERE SalesNo = 'T1'");
    EXPECT_FALSE(Load_SalesDocument(db(), QStringLiteral("T1")));
}

} // namespace
} // namespace salestest

namespace invoicetest {
namespace {

using namespace Public_Dec;
using quillora::leadingNumber;
using quillora::ui::Answer;

class InvoiceOpenTest : public InvoiceShop {
protected:
    // A cash invoice of C1 keyed and saved in the window: PEN 3, RICE 2.5 (two bags and five kg) and
    // SOAP 4, which earns FREEBIE 2. Returns its net amount.
    double saveInvoice(const QString& number) {
        open();
        w->cmbSalesType->setCurrentIndex(w->cmbSalesType->findData(quillora::sales::kCashSalesType));
        w->cmbSalesType_Click();
        w->mbooAutoBillEntry = false;
        w->txtSalesNo->setText(number);
        customer("C1");
        key("PEN", "3");
        key("RICE", "2.5");
        key("SOAP", "4");
        const double net = leadingNumber(w->lblNetAmount->text());
        prompts.answerNext(Answer::No);
        EXPECT_TRUE(w->btnSave_Click());
        reopen();
        return net;
    }
    // The operator closes the window and opens it again.
    void reopen() {
        quillora::ui::WindowRegistry::forget(w);
        delete w.data();
        open();
        prompts.messages.clear();
    }
    void leaveNumberBox(const QString& number) {
        w->txtSalesNo->setText(number);
        w->txtSalesNo_LostFocus();
    }
};

TEST_F(InvoiceOpenTest, TheWindowShowsTheSavedInvoiceAndSavesItBackUnchanged) {
    const double net = saveInvoice(QStringLiteral("A100"));
    const QString vat = db().scalar("SELECT TaxValue FROM SALESTAXITEMS WHERE SalesNo = 'A100' AND TaxCode = 21")
                            .toString();
    const std::string before = salesTablesNow(db());

    leaveNumberBox(QStringLiteral("A100"));
    EXPECT_TRUE(prompts.messages.isEmpty()) << "nothing keyed: nothing asked";
    EXPECT_EQ(w->Tag, "1");
    EXPECT_EQ(w->btnSave->text(), "&Update");
    EXPECT_TRUE(w->btnPrint->isEnabled());
    EXPECT_TRUE(w->cmdPreview->isEnabled());
    EXPECT_TRUE(w->btnRemove->isEnabled());
    EXPECT_EQ(w->txtCustRefName->text(), "C1");
    EXPECT_EQ(w->txtCustomer->text(), "C1 TRADERS");
    EXPECT_EQ(w->cmbSalesType->currentData().toInt(), quillora::sales::kCashSalesType);
    using namespace modInvoice::line;
    ASSERT_EQ(w->grdItem->Rows(), 5);
    const QList<QStringList> lines{{"1.", "PEN", "3", "10.15"},
                                   {"2.", "RICE", "2.5", "100.00"},
                                   {"3.", "SOAP", "4", "20.00"},
                                   {" ", "FREEBIE - Free ", "2", "0.00"}};
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ((QStringList{cell(r, Sl), cell(r, ItemName), cell(r, Quantity), cell(r, Rate)}), lines[r - 1])
            << "line " << r;
    EXPECT_EQ(cell(2, RestoredQty), "2.5") << "what the invoice took already counts as its own stock";
    ASSERT_EQ(w->lvwFreeItemInfo->count(), 1);
    EXPECT_EQ(w->lvwFreeItemInfo->ListItems(1)->Text().toInt(), kSoap);
    EXPECT_DOUBLE_EQ(leadingNumber(taxRow(21)), vat.toDouble());
    EXPECT_DOUBLE_EQ(leadingNumber(w->lblNetAmount->text()), net);

    prompts.answerNext(Answer::Yes).answerNext(Answer::No);
    ASSERT_TRUE(w->btnSave_Click()) << prompts.messages.last().text.toStdString();
    EXPECT_EQ(salesTablesNow(db()), before);
    EXPECT_TRUE(prompts.unexpected.isEmpty()) << prompts.unexpected.join('\n').toStdString();
}

TEST_F(InvoiceOpenTest, TheNumberBoxSearchFindsASavedInvoiceAndOpensIt) {
    saveInvoice(QStringLiteral("A200"));
    prompts.onNextDialog([](QDialog& d) {
        auto& search = static_cast<frmSearch&>(d);
        search.txtId->setText("A200");
        search.txtID_KeyDown(Qt::Key_F2);
        search.cmdOk_Click();
        return d.result();
    });
    w->cmdSaleSearch->click();
    EXPECT_EQ(w->txtSalesNo->text(), "A200");
    EXPECT_EQ(w->Tag, "1");
    EXPECT_EQ(w->txtCustRefName->text(), "C1");
    EXPECT_EQ(w->grdItem->Rows(), 5);
}

// With prices looked up from lots, a line comes back as one grid line over its lot rows, and the save
// writes the lot rows as they were.
TEST_F(InvoiceOpenTest, ALineOverTwoLotsComesBackAsOneLineWithItsLotRows) {
    gPriceLookUpYN = true;
    quillora::sales::SalesDocument d;
    d.salesNo = QStringLiteral("L1");
    d.header.SalesDate = QDate::currentDate();
    d.header.Customer = kC1;
    d.header.SalesTypeCode = quillora::sales::kUnpostedSalesType;
    for (const auto& [lot, quantity] : {std::pair{"P1", 2.0}, std::pair{"P2", 1.0}}) {
        quillora::sales::SalesItemRow r;
        r.group = r.SerialNo = 1;
        r.ItemCode = kPen;
        r.PurchaseNo = QLatin1String(lot);
        r.PurchaseFinYearCode = 1;
        r.PurchasePrice = 7;
        r.ItemQuantity = r.ItemFormatQuantity = quantity;
        r.ItemRate = 10.15;
        r.ItemValue = std::round(quantity * 1015) / 100;
        r.ItemAddMethod = 2;
        r.Supplier = 9;
        d.items << r;
    }
    ASSERT_TRUE(quillora::sales::Save_SalesDocument(db(), d, QStringLiteral("frmSales")).saved);
    const auto rowsOf = [&](const char* table) {
        QStringList rows;
        for (auto rs = db().query(QStringLiteral("SELECT PurchaseNo, ItemQuantity, ItemRate, ItemValue, Supplier,"
                                                 " ItemAddMethod, SerialNo FROM %1 ORDER BY PurchaseNo")
                                      .arg(QLatin1String(table)));
             !rs.eof(); rs.moveNext())
            rows << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                        .arg(rs.getString(0))
                        .arg(rs.getDouble(1))
                        .arg(rs.getDouble(2))
                        .arg(rs.getDouble(3))
                        .arg(rs.getInt(4))
                        .arg(rs.getInt(5))
                        .arg(rs.getInt(6));
        return rows.join(QLatin1Char('\n')).toStdString();
    };
    const std::string lines = rowsOf("SALESITEMS");
    open();
    leaveNumberBox(QStringLiteral("L1"));
    ASSERT_EQ(w->grdItem->Rows(), 2);
    EXPECT_EQ(cell(1, modInvoice::line::Quantity), "3");
    EXPECT_EQ(cell(1, modInvoice::line::Value), "30.45");
    ASSERT_EQ(w->lvwDupItem->count(), 2);
    EXPECT_EQ(w->lvwDupItem->ListItems(2)->SubItems(modSales::dup::PurchaseNo), "P2");
    EXPECT_EQ(w->lvwDupItem->ListItems(2)->SubItems(modSales::dup::GroupCode), cell(1, modInvoice::line::MultiGroupCode));

    prompts.answerNext(Answer::Yes).answerNext(Answer::No);
    ASSERT_TRUE(w->btnSave_Click()) << prompts.messages.last().text.toStdString();
    EXPECT_EQ(rowsOf("SALESITEMS"), lines);
}

// One free item given with two items: an entry per earning item in the free-item list, one free line
// holding both quantities (kilograms of rice shown as bags.kilograms), and saved back as two rows.
TEST_F(InvoiceOpenTest, AFreeItemOfTwoEarningItemsComesBackAsFreeItems) {
    quillora::sales::SalesDocument d;
    d.salesNo = QStringLiteral("F1");
    d.header.SalesDate = QDate::currentDate();
    d.header.Customer = kC1;
    d.header.SalesTypeCode = quillora::sales::kUnpostedSalesType;
    const auto row = [](int serial, int item, double quantity, double rate, int base) {
        quillora::sales::SalesItemRow r;
        r.group = r.SerialNo = serial;
        r.ItemCode = item;
        r.ItemQuantity = r.ItemFormatQuantity = quantity;
        r.ItemRate = rate;
        r.ItemValue = quantity * rate;
        r.BaseItemCode = base;
        r.OrderNo = r.DCNo = QStringLiteral("0");
        r.ItemAddMethod = 1;
        return r;
    };
    d.items << row(1, kSoap, 2, 20, 0) << row(2, kPen, 1, 10, 0)
            << row(quillora::sales::kFreeItemSerialNo, kRice, 12, 0, kSoap)
            << row(quillora::sales::kFreeItemSerialNo, kRice, 5, 0, kPen);
    ASSERT_TRUE(quillora::sales::Save_SalesDocument(db(), d, QStringLiteral("frmSales")).saved);
    const auto freeRows = [&] {
        QStringList rows;
        for (auto rs = db().query("SELECT BaseItemCode, ItemQuantity, ItemRate FROM SALESITEMS WHERE ItemCode = ?"
                                  " ORDER BY BaseItemCode",
                                  {kRice});
             !rs.eof(); rs.moveNext())
            rows << QStringLiteral("%1 %2 %3").arg(rs.getInt(0)).arg(rs.getDouble(1)).arg(rs.getDouble(2));
        return rows.join(QLatin1Char('|')).toStdString();
    };
    const std::string saved = freeRows();
    open();
    leaveNumberBox(QStringLiteral("F1"));
    ASSERT_EQ(w->grdItem->Rows(), 4);
    EXPECT_EQ(cell(3, modInvoice::line::ItemName), "RICE - Free ");
    EXPECT_EQ(cell(3, modInvoice::line::Quantity), "1.7");
    EXPECT_EQ(cell(3, modInvoice::line::Rate), "0.00");
    ASSERT_EQ(w->lvwFreeItemInfo->count(), 2);
    EXPECT_EQ(w->lvwFreeItemInfo->ListItems(1)->SubItems(modSales::fre::ItemQuantity), "1.2");
    EXPECT_EQ(w->lvwFreeItemInfo->ListItems(2)->SubItems(modSales::fre::RestoredQty), "0.5");

    prompts.answerNext(Answer::Yes).answerNext(Answer::No);
    ASSERT_TRUE(w->btnSave_Click()) << prompts.messages.last().text.toStdString();
    EXPECT_EQ(freeRows(), saved);
}

TEST_F(InvoiceOpenTest, LeavingTheNumberBoxAsksBeforeGivingUpKeyedLines) {
    saveInvoice(QStringLiteral("A100"));
    customer("C1");
    key("OIL", "1");
    const QString question = "The lines on screen are not saved. Open invoice A100 and discard them?";

    prompts.answerNext(Answer::No);
    leaveNumberBox(QStringLiteral("A100"));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages.last().text, question);
    EXPECT_EQ(w->Tag, "0");
    ASSERT_EQ(w->grdItem->Rows(), 2) << "the keyed line stays";
    EXPECT_EQ(cell(1, modInvoice::line::ItemName), "OIL");

    prompts.answerNext(Answer::Yes);
    leaveNumberBox(QStringLiteral("A100"));
    EXPECT_EQ(w->Tag, "1");
    EXPECT_EQ(w->grdItem->Rows(), 5);

    // The opened invoice, unchanged, opens again without a question; once a line is changed it asks.
    prompts.messages.clear();
    leaveNumberBox(QStringLiteral("A100"));
    EXPECT_TRUE(prompts.messages.isEmpty());
    w->grdItem->setTextMatrix(1, modInvoice::line::Quantity, QStringLiteral("4"));
    prompts.answerNext(Answer::No);
    leaveNumberBox(QStringLiteral("A100"));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages.last().text, question);
    EXPECT_TRUE(prompts.unexpected.isEmpty()) << prompts.unexpected.join('\n').toStdString();
}

} // namespace
} // namespace invoicetest
