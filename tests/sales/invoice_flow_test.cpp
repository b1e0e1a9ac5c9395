// An invoice's whole life through the invoice window alone, driven by the operator's keys and clicks:
// keyed, saved, printed to a PDF file, opened again by its number, changed, saved again and deleted.
// After every step each table the sale touches holds what was worked out by hand below.
//
// The shop of InvoiceShop.h with two stocked items, each priced on its master, VAT 5 % (tax 21,
// credited to account 31) and a charge of 2 % on the item total (tax 25, account 32):
//   TEA 206 at 85, COFFEE 207 at 110; opening stock OPEN1 of branch 1, bought at 50: TEA 10 and
//   COFFEE 6, both in godown 1, the branch's default. PEN 201 (10.15, on its master too) is kept in
//   no stock.
//
// Cash invoice A100 of C1 (account 4000101), receipt numbers "CR" from 1:
//   TEA 4 x 85 = 340.00, COFFEE 2 x 110 = 220.00; items 560.00
//   VAT 5 % 28.00, charge 2 % 11.20; 599.20, rounded to 599.00 (round-off -0.20)
//   bill voucher: C1 debited 599.00; credited VAT 28.00, charge 11.20, round-off -0.20, sales 560.00
//   receipt CR1: cash debited 599.00, C1 credited 599.00, set against A100
//   stock: TEA 10 - 4 = 6, COFFEE 6 - 2 = 4
// Changed: TEA 4 -> 5, COFFEE removed, PEN 3 added:
//   TEA 5 x 85 = 425.00, PEN 3 x 10.15 = 30.45; items 455.45
//   VAT 21.25 + 1.52 = 22.77, charge 2 % of 455.45 = 9.11; 487.33, rounded to 487.00 (-0.33)
//   the receipt keeps its number CR1, now for 487.00
//   stock: TEA 10 - 5 = 5, COFFEE back to 6 (the removed line takes its godown rows with it)
// Deleted: no row of A100 anywhere, both vouchers gone, the stock back at 10 and 6, and the bill in
// the deleted-bill register with its last net amount.
#include "InvoiceShop.h"

#include "core/modReportDeclaration.h"
#include "platform/ui/WindowRegistry.h"
#include "sales/common/SalesDocumentStore.h"
#include "shell/frmSearch.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

namespace invoicetest {

using namespace Public_Dec;
using quillora::ui::Answer;
namespace line = modInvoice::line;

namespace {

constexpr int kTea = 206, kCoffee = 207;

} // namespace

class InvoiceFlowTest : public InvoiceShop {
protected:
    void SetUp() override {
        InvoiceShop::SetUp();
        ASSERT_TRUE(dir.isValid());
        auto& d = db();
        d.execute(
            "INSERT INTO GODOWNMASTER (GodownCode, GodownID, GodownName, Branchcode) VALUES (1, 'G1', 'FRONT', 1)");
        d.execute("UPDATE TAXMASTER SET AccountCode = 31 WHERE TaxCode = 21");
        d.execute("UPDATE ITEM SET MasterPriceYN = 1 WHERE ItemCode = ?", {kPen});
        d.execute("UPDATE TAXMASTER SET AccountCode = 32 WHERE TaxCode = 25");
        for (const auto& [code, name, rate] : {std::tuple{kTea, "TEA", 85}, std::tuple{kCoffee, "COFFEE", 110}})
            d.execute("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, UOMCode, SubQuantity, FormatDigits, SaleRate,"
                      " DealerSaleRate, MRPSaleRate, PurchaseRate, VATTaxCode, StockRequired, MasterPriceYN)"
                      " VALUES (?, ?, ?, 1, 1, 0, ?, ?, ?, 50, 21, 1, 1)",
                      {code, name, name, rate, rate, rate});
        // The opening stock, as its entry stores it: a purchase-type document whose lines are the lots.
        const QDate opened = QDate::currentDate().addDays(-1);
        d.execute("INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, PurchaseType, BranchCode, FinYearCode)"
                  " VALUES ('OPEN1', ?, 1, 1, 1)",
                  {opened});
        int serial = 0;
        for (const auto& [item, quantity, saleRate] : {std::tuple{kTea, 10, 85}, std::tuple{kCoffee, 6, 110}}) {
            d.execute(
                "INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, ItemCode, ItemQuantity, ItemRate, SaleRate, "
                "ItemType, SerialNo, BranchCode, FinYearCode) VALUES ('OPEN1', ?, ?, ?, 50, ?, 1, ?, 1, 1)",
                {opened, item, quantity, saleRate, ++serial});
            d.execute("INSERT INTO PURCHASEITEMSGODOWN (PurchaseNo, ItemCode, GodownCode, ItemQuantity, ItemRate, "
                      "FinYearCode, BranchCode, ItemType) VALUES ('OPEN1', ?, 1, ?, 50, 1, 1, 1)",
                      {item, quantity});
        }
        // The operator keys the number; Enter on the quantity adds the line.
        d.execute("UPDATE CONTROLS SET AutoBillEntry = 0, AutoRateYN = 1");
        d.execute("UPDATE CODINGTRANS SET SalesReceiptNumberPrefix = 'CR', SalesReceiptNumber = 0"
                  " WHERE BranchCode = 1 AND FinYearCode = 1");
        gPriceLookUpYN = true;
        gGodownYN = false;
        gDefaultGodownCode = 1;

        pdf = dir.filePath("A100.pdf");
        m_config = qgetenv("QUILLORA_CONFIG");
        const QString ini = dir.filePath("quillora.ini");
        QSettings(ini, QSettings::IniFormat).setValue("Printer/PdfFile", pdf);
        qputenv("QUILLORA_CONFIG", ini.toUtf8());
    }
    void TearDown() override {
        if (m_config.isNull())
            qunsetenv("QUILLORA_CONFIG");
        else
            qputenv("QUILLORA_CONFIG", m_config);
        modReportDeclaration::gReport.reset();
        InvoiceShop::TearDown();
    }

    // ---- the operator's hands ----
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w.data();
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(target, &down);
        QCoreApplication::processEvents();
    }
    void type(const QString& text) {
        for (const QChar ch : text) {
            const QChar upper = ch.toUpper();
            const int key = upper.isDigit()    ? Qt::Key_0 + (upper.unicode() - '0')
                            : upper.isLetter() ? Qt::Key_A + (upper.unicode() - 'A')
                                               : Qt::Key_Period;
            press(key, Qt::NoModifier, QString(ch));
        }
    }
    // The window in front again (after a dialog or a message closed over it).
    void activate() {
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
    }
    // Clicks into a box, selects what it holds and types over it.
    void typeInto(QLineEdit* box, const QString& text) {
        activate();
        box->setFocus();
        QCoreApplication::processEvents();
        box->selectAll();
        type(text);
    }
    // Enter until the focus reaches `box` (a few fields at most).
    void enterUntil(QWidget* box) {
        for (int i = 0; i < 6 && QApplication::focusWidget() != box; ++i)
            press(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), box) << box->objectName().toStdString();
    }
    // Types the customer's ID: the search list comes up on the first letter, the operator finds the
    // ID in it and takes it.
    void keyCustomer(const QString& id) {
        prompts.onNextDialog([id](QDialog& dialog) {
            auto& search = static_cast<frmSearch&>(dialog);
            search.txtId->setText(id);
            search.txtID_KeyDown(Qt::Key_F2);
            search.cmdOk_Click();
            return dialog.result();
        });
        activate();
        w->txtCustRefName->setFocus();
        QCoreApplication::processEvents();
        type(id.left(1));
        activate();
    }
    // Item ID, Enter on to the quantity, quantity, Enter: the line is added.
    void keyLine(const QString& item, const QString& quantity) {
        typeInto(w->txtItemRefNo, item);
        enterUntil(w->txtItemQuantity);
        w->txtItemQuantity->selectAll();
        type(quantity);
        press(Qt::Key_Return);
    }
    // Double-clicks the line that shows `item`.
    void pickLine(const QString& item) {
        for (int r = 1; r < w->grdItem->Rows(); ++r)
            if (cell(r, line::ItemId) == item) {
                emit w->grdItem->cellDoubleClicked(r - 1, line::ItemName);
                QCoreApplication::processEvents();
                return;
            }
        ADD_FAILURE() << "no line of " << item.toStdString();
    }
    // Types the invoice number and leaves the box: the saved invoice comes up.
    void openInvoice(const QString& number) {
        typeInto(w->txtSalesNo, number);
        press(Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // ---- what the tables hold ----
    std::string rows(const QString& sql) { return quillora::test::QueryRows(db(), sql); }
    std::string header() {
        return rows("SELECT SalesNo, Customer, SalesTypeCode, TotalPrice, TotalCharges, TaxAmount, RoundOffAmount, "
                    "NetAmount FROM SALES");
    }
    std::string lines() {
        return rows("SELECT SerialNo, ItemCode, ItemQuantity, ItemRate, ItemValue, TaxPercentage, PurchaseNo, "
                    "PurchasePrice, GodownCode FROM SALESITEMS ORDER BY SerialNo, ItemCode");
    }
    std::string godownRows() {
        return rows("SELECT ItemCode, GodownCode, ItemQuantity, PurchaseNo, PurchasePrice, ItemStockEffect FROM "
                    "SALESITEMSGODOWN ORDER BY ItemCode");
    }
    std::string taxRows() {
        return rows("SELECT TaxCode, TaxPercentage, TaxValue FROM SALESTAXITEMS WHERE TaxValue <> 0 ORDER BY TaxCode");
    }
    std::string vouchers() {
        return rows("SELECT VoucherType, VoucherNumber, DebitCode, CreditCode, DebitAmount, CreditAmount FROM "
                    "ACCOUNTENTRY ORDER BY VoucherType, VoucherNumber, CreditCode, DebitCode");
    }
    std::string settlements() {
        return rows(
            "SELECT VoucherType, VoucherNumber, PartyCode, ReferenceNumber, ReferenceAmount FROM ACCOUNTENTRYITEMS");
    }
    std::string stock() {
        return rows("SELECT ItemCode, SUM(Stock) FROM VW_StockLotGodown WHERE BranchCode = 1"
                    " GROUP BY ItemCode ORDER BY ItemCode");
    }
    std::string deleted() {
        return rows("SELECT SalesNo, Customer, NetAmount FROM DELETEDSALES") + " / " +
               rows("SELECT SalesNo, ItemCode, ItemQuantity, ItemValue FROM DELETEDSALESITEMS ORDER BY ItemCode");
    }
    QStringList told() const {
        QStringList texts;
        for (const auto& m : prompts.messages)
            texts << m.text;
        return texts;
    }

    QTemporaryDir dir;
    QString pdf;
    QByteArray m_config;
};

TEST_F(InvoiceFlowTest, AnInvoiceIsKeyedSavedPrintedOpenedChangedSavedAgainAndDeletedThroughTheWindow) {
    open();
    w->resize(1366, 700);
    w->show();
    activate();
    EXPECT_EQ(stock(), "206|10 / 207|6");

    // ---- keyed and saved (F12: save and print) ----
    w->cmbSalesType->setCurrentIndex(w->cmbSalesType->findData(quillora::sales::kCashSalesType));
    typeInto(w->txtSalesNo, "A100");
    keyCustomer("C1");
    ASSERT_EQ(w->txtCustRefName->text(), "C1");
    keyLine("TEA", "4");
    keyLine("COFFEE", "2");
    ASSERT_EQ(w->grdItem->Rows(), 3);
    EXPECT_EQ(w->lblNetAmount->text(), "599.00");
    prompts.answerNext(Answer::Yes); // Want to Print
    press(Qt::Key_F12);
    EXPECT_EQ(told().join('|'), " Saved Successfully |Want to Print");
    EXPECT_EQ(w->grdItem->Rows(), 1) << "the window is ready for the next invoice";

    EXPECT_EQ(header(), "A100|4000101|1|560|11.2|28|-0.2|599");
    EXPECT_EQ(lines(), "1|206|4|85|340|5|OPEN1|50|1 / 2|207|2|110|220|5|OPEN1|50|1");
    EXPECT_EQ(godownRows(), "206|1|4|OPEN1|50|1 / 207|1|2|OPEN1|50|1");
    EXPECT_EQ(taxRows(), "21|5|28 / 25|2|11.2");
    EXPECT_EQ(vouchers(),
              "5|A100|4000101|0|599|0 / 5|A100|4000101|2|0|560 / 5|A100|4000101|11|0|-0.2 / 5|A100|4000101|31|0|28 / "
              "5|A100|4000101|32|0|11.2 / 13|CR1|1|0|599|0 / 13|CR1|1|4000101|0|599");
    EXPECT_EQ(settlements(), "13|CR1|4000101|A100|599");
    EXPECT_EQ(stock(), "206|6 / 207|4");

    // The PDF holds the stored invoice.
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.read(5).startsWith("%PDF"));
    ASSERT_TRUE(modReportDeclaration::gReport);
    const QString page = modReportDeclaration::gReport->html();
    EXPECT_TRUE(page.contains("No: A100"));
    EXPECT_TRUE(page.contains("<td>TEA</td><td align=right>4</td>"));
    EXPECT_TRUE(page.contains("<td>COFFEE</td><td align=right>2</td>"));
    EXPECT_TRUE(page.contains("<b>Net Amount</b></td><td align=right><b>599"));

    // ---- opened by its number, changed, saved again (F10) ----
    prompts.messages.clear();
    openInvoice("A100");
    ASSERT_EQ(w->grdItem->Rows(), 3);
    EXPECT_EQ(w->txtCustRefName->text(), "C1");
    EXPECT_EQ(w->lblNetAmount->text(), "599.00");
    pickLine("TEA");
    ASSERT_EQ(w->txtItemRefNo->text(), "TEA");
    typeInto(w->txtItemQuantity, "5");
    press(Qt::Key_Return);
    pickLine("COFFEE");
    prompts.answerNext(Answer::Yes); // Remove this Item from the List ?
    w->btnItemRemove->click();
    keyLine("PEN", "3");
    ASSERT_EQ(w->grdItem->Rows(), 3);
    EXPECT_EQ(cell(1, line::Quantity), "5");
    EXPECT_EQ(cell(2, line::ItemId), "PEN");
    EXPECT_EQ(w->lblNetAmount->text(), "487.00");
    prompts.answerNext(Answer::No); // Want to Print
    press(Qt::Key_F10);
    EXPECT_EQ(told().join('|'), " Remove this Item from the List ?| Saved Successfully |Want to Print");

    EXPECT_EQ(header(), "A100|4000101|1|455.45|9.11|22.77|-0.33|487");
    EXPECT_EQ(lines(), "1|206|5|85|425|5|OPEN1|50|1 / 2|201|3|10.15|30.45|5||0|1");
    EXPECT_EQ(godownRows(), "201|1|3||0|1 / 206|1|5|OPEN1|50|1") << "the pen leaves godown 1, drawn on no lot";
    EXPECT_EQ(taxRows(), "21|5|22.77 / 25|2|9.11");
    EXPECT_EQ(vouchers(),
              "5|A100|4000101|0|487|0 / 5|A100|4000101|2|0|455.45 / 5|A100|4000101|11|0|-0.33 / "
              "5|A100|4000101|31|0|22.77 / 5|A100|4000101|32|0|9.11 / 13|CR1|1|0|487|0 / 13|CR1|1|4000101|0|487");
    EXPECT_EQ(settlements(), "13|CR1|4000101|A100|487");
    EXPECT_EQ(stock(), "206|5 / 207|6");

    // ---- opened again and deleted ----
    prompts.messages.clear();
    openInvoice("A100");
    ASSERT_EQ(w->grdItem->Rows(), 3);
    prompts.answerNext(Answer::Yes); // Are You Wish To Delete ...
    w->btnRemove->click();
    EXPECT_EQ(told().join('|'), "Are You Wish To Delete This Sales Informations ? ...| Deleted Successfully ");
    for (const char* table : {"SALES", "SALESITEMS", "SALESITEMSGODOWN", "SALESITEMSDETAILS", "SALESTAXITEMS",
                              "ACCOUNTENTRY", "ACCOUNTENTRYITEMS"})
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), "0") << table;
    EXPECT_EQ(stock(), "206|10 / 207|6");
    EXPECT_EQ(deleted(), "A100|4000101|487 / A100|201|3|30.45 / A100|206|5|425");
    EXPECT_EQ(rows("SELECT FormName, RefNumber, UserAction FROM USERACTIONS WHERE FormName = 'frmSales' ORDER BY "
                   "ActionDateTime, UserAction"),
              "frmSales|A100|2 / frmSales|A100|3 / frmSales|A100|4")
        << "the save, the update and the delete are logged";
    EXPECT_TRUE(prompts.unexpected.isEmpty()) << prompts.unexpected.join('\n').toStdString();
}

// An excise invoice saved through the store and opened in the window: each line keeps its lot, duties
// and assessable figures in the grid and draws no lot rows; with one line per item, rate and type the
// rows of one item and rate make one line that still carries all of them. Credit invoice E100 of C1:
//   row 1 TEA 2 x 85 = 170.00 of OPEN1, duty 10 % 10.00, cess 2 % 0.20, SHE 1 % 0.10, assessable 100
//   row 2 TEA 3 x 85 = 255.00 of OPEN1, duty 10 % 15.00, cess 0.30, SHE 0.15, assessable 150
//   row 3 COFFEE 1 x 110 = 110.00 of OPEN1, duty 5 % 2.50, assessable 50
//   items 535.00, VAT 5 % 26.75, charge 2 % 10.70; 572.45, rounded to 572.00 (-0.45)
// Removing the coffee's line and saving again leaves the tea of both rows sold and the coffee in stock:
// TEA 10 - 5 = 5, COFFEE 6.
TEST_F(InvoiceFlowTest, AnExciseInvoiceOpensLineByLineWithItsDutiesAndNoLotRows) {
    namespace docstore = quillora::sales;
    const auto row = [](int serial, int item, double quantity, double rate, double duty, double dutyAmount,
                        double cess, double she, double assessable) {
        docstore::SalesItemRow r;
        r.group = r.SerialNo = serial;
        r.ItemCode = item;
        r.ItemQuantity = r.ItemFormatQuantity = quantity;
        r.ItemRate = r.ItemRateBeforeTax = rate;
        r.ItemValue = quantity * rate;
        r.TaxPercentage = 5;
        r.TaxCode = 21;
        r.PurchaseNo = QStringLiteral("OPEN1");
        r.PurchaseFinYearCode = 1;
        r.PurchasePrice = 50;
        r.GodownCode = 1;
        r.ExciseDutyPercentage = duty;
        r.ExciseDutyAmount = dutyAmount;
        r.CessPercentage = cess > 0 ? 2 : 0;
        r.CessAmount = cess;
        r.SHEPercentage = she > 0 ? 1 : 0;
        r.SHEAmount = she;
        r.ItemAssessableAmount = assessable;
        r.ItemAssessableRate = 50;
        r.ItemAddMethod = 1;
        return r;
    };
    docstore::SalesDocument d;
    d.salesNo = QStringLiteral("E100");
    d.header.SalesDate = QDate::currentDate();
    d.header.Customer = d.customerAccountCode = kC1;
    d.header.SalesTypeCode = 2;
    d.header.SalesExciseType = 1;
    d.header.TotalPrice = d.header.TotalAmount = 535;
    d.header.TaxAmount = 26.75;
    d.header.TotalCharges = 10.70;
    d.header.TotalNetAmount = 572.45;
    d.header.RoundOffAmount = -0.45;
    d.header.NetAmount = 572;
    d.items << row(1, kTea, 2, 85, 10, 10, 0.2, 0.1, 100) << row(2, kTea, 3, 85, 10, 15, 0.3, 0.15, 150)
            << row(3, kCoffee, 1, 110, 5, 2.5, 0, 0, 50);
    d.taxes << docstore::TaxRow{21, 5, 26.75, QString(), 31} << docstore::TaxRow{25, 2, 10.70, QString(), 32};
    const docstore::SaveOutcome saved = docstore::Save_SalesDocument(db(), d, QStringLiteral("frmSales"));
    ASSERT_TRUE(saved.saved) << saved.message.toStdString() << saved.failure.toStdString();
    EXPECT_EQ(stock(), "206|5 / 207|5");

    // Quantity, rate, value, restored quantity, lot, lot price, group aside; duty %, duty, cess %, cess,
    // SHE %, SHE, godown, assessable amount and rate.
    const auto shown = [&] {
        QStringList out;
        for (int r = 1; r < w->grdItem->Rows(); ++r) {
            QStringList cells{cell(r, line::ItemId)};
            for (int c : {line::Quantity, line::Rate, line::Value, line::RestoredQty, line::PurchaseNo,
                          line::PurchasePrice, line::ExciseDutyPercent, 31, 32, 33, 34, 35, line::Godown, 42, 43})
                cells << cell(r, c);
            out << cells.join(QLatin1Char(' '));
        }
        return out.join(QStringLiteral(" / ")).toStdString();
    };
    struct Case {
        bool oneLinePerRate;
        std::string lines;
    };
    const Case cases[] = {
        {false, "TEA 2 85.00 170.00 2 OPEN1 50 10 10 2 0.2 1 0.1 1 100 50 / "
                "TEA 3 85.00 255.00 3 OPEN1 50 10 15 2 0.3 1 0.15 1 150 50 / "
                "COFFEE 1 110.00 110.00 1 OPEN1 50 5 2.5 0 0 0 0 1 50 50"},
        {true, "TEA 5 85.00 425.00 5 OPEN1 50 10 25 2 0.5 1 0.25 1 250 50 / "
               "COFFEE 1 110.00 110.00 1 OPEN1 50 5 2.5 0 0 0 0 1 50 50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oneLinePerRate);
        gIncludeItemYN = c.oneLinePerRate;
        open();
        w->show();
        openInvoice("E100");
        EXPECT_EQ(w->cmbSalesExciseType->currentIndex(), 1);
        EXPECT_EQ(shown(), c.lines);
        EXPECT_EQ(w->lvwDupItem->count(), 0) << "an excise line keeps its lot in the grid";
        EXPECT_EQ((QStringList{w->lblItemTotalValue->text(), w->lblChargesAmount->text(), w->lblTaxAmount->text(),
                               w->txtReoundedOfDifferrenceAmount->text(), w->lblNetAmount->text()}),
                  (QStringList{"535.00", "10.70", "26.75", "-0.45", "572.00"}));
        quillora::ui::WindowRegistry::forget(w);
        delete w.data();
    }

    // The coffee's line removed (one line per rate still on), the invoice saved again.
    open();
    w->show();
    openInvoice("E100");
    pickLine("COFFEE");
    prompts.answerNext(Answer::Yes); // Remove this Item from the List ?
    w->btnItemRemove->click();
    prompts.answerNext(Answer::No); // Want to Print
    press(Qt::Key_F10);
    EXPECT_EQ(lines(), "1|206|5|85|425|5|OPEN1|50|1");
    EXPECT_EQ(rows("SELECT ExciseDutyAmount, CessAmount, SHEAmount, ItemAssessableAmount FROM SALESITEMS"),
              "25|0.5|0.25|250");
    EXPECT_EQ(stock(), "206|5 / 207|6");
    EXPECT_TRUE(prompts.unexpected.isEmpty()) << prompts.unexpected.join('\n').toStdString();
}

} // namespace invoicetest
