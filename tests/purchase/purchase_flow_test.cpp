// A purchase's whole life through the purchase window alone, driven by the operator's keys: keyed
// with its godown split and serial numbers in their dialogs, saved, printed to a PDF file, opened
// again by its number, changed and saved again; the stock views then show the lots a person counts
// by hand, and an invoice keyed in the invoice window sells from them.
//
// The shop of PurchaseShop.h, godowns in use with no default godown; VAT 5 % (31) and 12.5 % (32)
// serve purchases and sales alike. Ledger accounts of the taxes: VAT 5 % 61, VAT 12.5 % 62,
// carriage 65. Supplier S1 (account 5000101) posts to the purchase account 3.
//
// Bill 41 from S1, keyed:
//   SOAP  2.06 (2 boxes 6 pieces = 30 pieces) at 120.00 a box = 300.00, VAT 5 % 15.00:
//         G1 1 box (12 pieces), G2 1.06 (18 pieces)
//   SYRUP batch B7 expiring March next year, 4 x 30.00 = 120.00, VAT 12.5 % 15.00: G1 3, G2 1
//   PHONE 2 x 1000.00 = 2000.00, VAT 5 % 100.00: serial PH-1 in G1, PH-2 in G2
//   lines 2420.00; cash discount 1 % 24.20; 2395.80; carriage 1 % 23.96; freight (type 4) 2 % 47.92
//   counts nowhere; VAT 115.00 + 15.00 = 130.00; total 2549.76; round-off -0.76: 2549.00
//   voucher: S1 credited 2549.00 and 0.76 of round-off; purchases (3) debited 2420.00 - 24.20 =
//   2395.80, VAT 5 % 115.00, VAT 12.5 % 15.00, carriage 23.96: 2549.76 each side
// Changed: SYRUP 4 -> 6 (G1 5, G2 1), PHONE at 950.00:
//   SOAP 300.00 VAT 15.00; SYRUP 6 x 30.00 = 180.00 VAT 22.50; PHONE 2 x 950.00 = 1900.00 VAT 95.00
//   lines 2380.00; discount 23.80; 2356.20; carriage 23.56; freight 47.12; VAT 110.00 + 22.50;
//   total 2512.26; round-off -0.26: 2512.00
//   voucher: S1 credited 2512.00 and 0.26; purchases 2356.20, VAT 110.00 and 22.50, carriage 23.56
// Stock counted by hand after the change, in pieces (a box of soap is 12):
//   SOAP G1 12, G2 18; SYRUP B7 G1 5, G2 1; PHONE G1 1 (PH-1), G2 1 (PH-2)
// Invoice A100 of C1 (credit) sells 2 SYRUP of B7 from G1 and the phone PH-2 from G2:
//   SYRUP G1 3, G2 1; PHONE G1 1 (PH-1), G2 0
// The bill sold from then keeps its lines: none may be taken off, and it may not be saved again.
#include "PurchaseShop.h"

#include "core/modReportDeclaration.h"
#include "platform/ui/WindowRegistry.h"
#include "sales/common/frmGodownItems.h"
#include "sales/common/frmSerialno.h"
#include "sales/invoice/frmSales.h"
#include "shell/frmSearch.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

namespace purchasetest {

using namespace Public_Dec;
using quillora::ui::Answer;
using C = frmPurchase::Column;

namespace {

constexpr int kC1 = 4000101;

} // namespace

class PurchaseFlowTest : public PurchaseShop {
protected:
    void SetUp() override {
        PurchaseShop::SetUp();
        ASSERT_TRUE(dir.isValid());
        auto& d = db();
        // One VAT rate for buying and selling; each tax posts to its own account.
        d.execute("UPDATE TAXMASTER SET ApplicableTo = 4 WHERE TaxCode IN (31, 32)");
        d.execute("UPDATE TAXMASTER SET AccountCode = TaxCode + 30 WHERE TaxCode BETWEEN 31 AND 36");
        d.execute("UPDATE CODINGTRANS SET Purchase = 40 WHERE BranchCode = 1 AND FinYearCode = 1");
        d.execute("INSERT INTO CUSTOMER (CustCode, CustRefName, CustName, TaxType) VALUES (?, 'C1', 'C1 TRADERS', 1)",
                  {kC1});
        // The invoice: the operator keys its number, and Enter on the quantity adds the line.
        d.execute("UPDATE CONTROLS SET AutoBillEntry = 0, AutoRateYN = 1");
        gGodownYN = true;
        gDefaultGodownCode = 0;
        gPriceLookUpYN = false; // the invoice keys the item's own rates; its lines still draw on the lots

        pdf = dir.filePath("purchase.pdf");
        m_config = qgetenv("QUILLORA_CONFIG");
        const QString ini = dir.filePath("quillora.ini");
        QSettings(ini, QSettings::IniFormat).setValue("Printer/PdfFile", pdf);
        qputenv("QUILLORA_CONFIG", ini.toUtf8());
    }
    void TearDown() override {
        if (invoice) {
            quillora::ui::WindowRegistry::forget(invoice);
            delete invoice.data();
        }
        if (m_config.isNull())
            qunsetenv("QUILLORA_CONFIG");
        else
            qputenv("QUILLORA_CONFIG", m_config);
        modReportDeclaration::gReport.reset();
        PurchaseShop::TearDown();
    }

    // ---- the operator's hands ----
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        if (!target) {
            ADD_FAILURE() << "no window in front for key " << key;
            return;
        }
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(target, &down);
        settle();
    }
    // What the key set going runs before the next key: moving on, then selecting the next box's text.
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    void type(const QString& text) {
        for (const QChar ch : text) {
            const QChar upper = ch.toUpper();
            const int key = upper.isDigit()          ? Qt::Key_0 + (upper.unicode() - '0')
                            : upper.isLetter()       ? Qt::Key_A + (upper.unicode() - 'A')
                            : ch == QLatin1Char('-') ? Qt::Key_Minus
                                                     : Qt::Key_Period;
            press(key, Qt::NoModifier, QString(ch));
        }
    }
    // A window in front again (after a dialog or a message closed over it).
    void activate(QWidget* window) {
        QApplication::setActiveWindow(window);
        settle();
    }
    // Clicks into a box, selects what it holds and types over it.
    void typeInto(QWidget* window, QLineEdit* box, const QString& text) {
        activate(window);
        box->setFocus();
        settle();
        box->selectAll();
        type(text);
    }
    // Enter until the focus reaches `box` (a few fields at most).
    void enterUntil(QWidget* box) {
        for (int i = 0; i < 10 && QApplication::focusWidget() != box; ++i)
            press(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), box) << box->objectName().toStdString();
    }
    // The search list that the next letter typed brings up: the operator finds `id` in it and takes it.
    void pickInSearch(const QString& id) {
        prompts.onNextDialog([id](QDialog& dialog) {
            auto& search = static_cast<frmSearch&>(dialog);
            search.txtId->setText(id);
            search.txtID_KeyDown(Qt::Key_F2);
            search.cmdOk_Click();
            return dialog.result();
        });
    }
    // The godown dialog of the next line: for each share, the godown's row clicked when it has one,
    // else the godown typed (its search list picks it); the quantity typed and Enter; OK.
    void splitNext(std::vector<std::pair<QString, QString>> shares) {
        prompts.onNextDialog([this, shares](QDialog& dialog) {
            auto& d = static_cast<frmGodownItems&>(dialog);
            activate(&d);
            for (const auto& [godown, quantity] : shares) {
                int row = 0;
                for (int r = 1; r < d.grdItem->Rows(); ++r)
                    if (d.grdItem->TextMatrix(r, 2) == godown)
                        row = r;
                if (row > 0) {
                    d.grdItem->setRow(row);
                    emit d.grdItem->cellClicked(row, 2);
                    QCoreApplication::processEvents();
                } else {
                    d.txtGodownId->setFocus();
                    pickInSearch(godown);
                    type(godown.left(1));
                    activate(&d);
                }
                EXPECT_EQ(QApplication::focusWidget(), d.txtItemQuantity);
                d.txtItemQuantity->selectAll();
                type(quantity);
                press(Qt::Key_Return);
            }
            d.cmdOk->click();
            return dialog.result();
        });
    }
    // The serial-number dialog of the next line: for each serial its godown (picked in the search
    // list), the serial typed and Add; OK.
    void serialsNext(std::vector<std::pair<QString, QString>> serials) {
        prompts.onNextDialog([this, serials](QDialog& dialog) {
            auto& d = static_cast<frmSerialno&>(dialog);
            activate(&d);
            for (const auto& [godown, serial] : serials) {
                d.txtGodownID->setFocus();
                pickInSearch(godown);
                type(godown.left(1));
                activate(&d);
                d.txtSerialNo->setFocus();
                type(serial);
                d.cmdItemAdd->click();
            }
            d.cmdOK->click();
            return dialog.result();
        });
    }
    // The serial-number dialog of an invoice line: the godown picked in the search list, the serial
    // marked in the stock list with the space bar and added; OK.
    void sellSerialNext(const QString& godown, const QString& serial) {
        prompts.onNextDialog([this, godown, serial](QDialog& dialog) {
            auto& d = static_cast<frmSerialno&>(dialog);
            activate(&d);
            d.txtGodownID->setFocus();
            pickInSearch(godown);
            type(godown.left(1));
            activate(&d);
            d.grdSlNo->setFocus();
            for (int r = 1; r < d.grdSlNo->Rows(); ++r)
                if (d.grdSlNo->TextMatrix(r, frmSerialno::ColSerial) == serial) {
                    d.grdSlNo->setRow(r);
                    press(Qt::Key_Space, Qt::NoModifier, " ");
                }
            d.cmdMultipGodownItemsAdd->click();
            d.cmdOK->click();
            return dialog.result();
        });
    }
    // Item ID, Enter on to the quantity (the batch and expiry on the way when given), quantity,
    // and Enter on to the Add button and through it.
    void keyLine(const QString& item, const QString& quantity, const QString& batch = {}, const QDate& expiry = {}) {
        typeInto(w, w->txtItemRefNo, item);
        press(Qt::Key_Return);
        if (!batch.isEmpty()) {
            ASSERT_EQ(QApplication::focusWidget(), w->txtBatchNo);
            type(batch);
            press(Qt::Key_Return);
            ASSERT_EQ(QApplication::focusWidget(), w->dtpExpiryDate);
            type(QLocale::c().toString(expiry, "MMMyyyy")); // the month's name takes the box on to the year
        }
        enterUntil(w->txtItemQuantity);
        w->txtItemQuantity->selectAll();
        type(quantity);
        enterUntil(w->btnItemAdd);
        press(Qt::Key_Return);
        activate(w);
    }
    // Goes to the line list, onto the line that shows `item`, and Enter: it comes back into the strip.
    void pickLine(const QString& item) {
        activate(w);
        w->lvwItem->setFocus();
        settle();
        for (int r = 1; r <= w->lvwItem->count(); ++r)
            if (cell(r, C::colItemId) == item) {
                w->lvwItem->setSelectedItem(w->lvwItem->ListItems(r));
                press(Qt::Key_Return);
                return;
            }
        ADD_FAILURE() << "no line of " << item.toStdString();
    }
    // The round-off box clicked and typed over.
    void roundOff(const QString& amount) { typeInto(w, w->txtReoundedOfDifferrenceAmount, amount); }

    // ---- what the tables hold ----
    std::string rows(const QString& sql) { return quillora::test::QueryRows(db(), sql); }
    std::string header() {
        return rows("SELECT PurchaseNo, Supplier, SupplierInvoiceNo, TotalPrice, PurchaseDiscount, TotalCharges,"
                    " RoundOffAmount, NetAmount FROM PURCHASE");
    }
    std::string lines() {
        return rows("SELECT SerialNo, ItemCode, BatchNo, ItemQuantity, ItemFormatQuantity, ItemRate, ItemValue,"
                    " TaxCode, TaxPercentage, SaleRate FROM PURCHASEITEMS ORDER BY SerialNo");
    }
    std::string expiry() {
        const auto rs = db().query("SELECT ExpiryDate FROM PURCHASEITEMS WHERE ItemCode = ?", {kSyrup});
        return rs.eof() ? "none" : rs.getDate(0).toString("yyyy-MM-dd").toStdString();
    }
    std::string godownRows() {
        return rows("SELECT ItemCode, GodownCode, ItemQuantity, BatchNo, ItemRate, ItemType FROM PURCHASEITEMSGODOWN"
                    " ORDER BY ItemCode, GodownCode");
    }
    std::string serialRows() {
        return rows("SELECT ItemCode, SerialNumber, GodownCode, PurchaseRate FROM PURCHASEITEMSDETAILS"
                    " ORDER BY SerialNumber");
    }
    std::string taxRows() {
        return rows("SELECT TaxCode, TaxPercentage, TaxValue FROM PURCHASETAXITEMS WHERE TaxValue <> 0"
                    " ORDER BY TaxCode");
    }
    std::string vouchers() {
        return rows("SELECT VoucherType, VoucherNumber, DebitCode, CreditCode, DebitAmount, CreditAmount FROM"
                    " ACCOUNTENTRY ORDER BY VoucherType, VoucherNumber, DebitCode, CreditCode");
    }
    std::string balance() {
        return rows("SELECT SUM(DebitAmount) - SUM(CreditAmount) FROM ACCOUNTENTRY WHERE VoucherType = 4");
    }
    // The stock of each lot in each godown: item, lot, godown, batch, lot rate, stock.
    std::string lots() {
        return rows("SELECT ItemCode, PurchaseNo, GodownCode, BatchNo, ItemRate, Stock FROM VW_PurchaseStock"
                    " WHERE BranchCode = 1 ORDER BY ItemCode, GodownCode");
    }
    // The stock of each item in each godown.
    std::string godownStock() {
        return rows("SELECT GodownCode, ItemCode, Stock FROM Vw_GodownWiseStock ORDER BY GodownCode, ItemCode");
    }
    std::string batchStock() {
        return rows("SELECT ItemCode, BatchNo, GodownCode, Stock FROM VW_ItemStockBatch WHERE BranchCode = 1"
                    " ORDER BY GodownCode");
    }
    std::string serialStock() {
        return rows("SELECT SerialNumber, GodownCode, PurchaseRate, Stock FROM VW_ItemStockSerialNo"
                    " WHERE BranchCode = 1 ORDER BY SerialNumber");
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
    QPointer<frmSales> invoice;
};

TEST_F(PurchaseFlowTest, APurchaseIsKeyedSavedPrintedOpenedChangedAndSavedAgainAndItsLotsAreSold) {
    open();
    w->resize(1366, 700);
    w->show();
    activate(w);
    const QDate march(gWorkingDate.year() + 1, 3, 10);

    // ---- keyed and saved (F10), printed ----
    typeInto(w, w->txtSuppRefName, "S1");
    press(Qt::Key_Return);
    ASSERT_EQ(w->mlngSupplierCode, kS1);
    typeInto(w, w->txtSupplierInvoiceNo, "inv-77");
    splitNext({{"G1", "1"}, {"G2", "1.06"}});
    keyLine("SOAP", "2.06");
    splitNext({{"G1", "3"}, {"G2", "1"}});
    keyLine("SYRUP", "4", "b7", march);
    serialsNext({{"G1", "PH-1"}, {"G2", "PH-2"}});
    keyLine("PHONE", "2");
    ASSERT_EQ(w->lvwItem->count(), 3) << told().join('|').toStdString();
    EXPECT_EQ(w->lblTotalNetAmount->text(), "2549.76");
    roundOff("-0.76");
    EXPECT_EQ(w->lblNetAmount->text(), "2549.00");
    prompts.answerNext(Answer::Yes); // Want To Print
    activate(w);
    press(Qt::Key_F10);
    EXPECT_EQ(told().join('|').toStdString(), "New Purchase Details Added Successfully|Want To Print");
    EXPECT_EQ(w->lvwItem->count(), 0) << "the window is ready for the next bill";

    EXPECT_EQ(header(), "41|5000101|INV-77|2420|24.2|23.96|-0.76|2549");
    EXPECT_EQ(lines(), "1|302||30|2.06|120|300|31|5|150 / 2|303|B7|4|4|30|120|32|12.5|40 / "
                       "3|304||2|2|1000|2000|31|5|1300");
    EXPECT_EQ(expiry(), QStringLiteral("%1-03-31").arg(march.year()).toStdString());
    EXPECT_EQ(godownRows(), "302|1|12||120|1 / 302|2|18||120|1 / 303|1|3|B7|30|1 / 303|2|1|B7|30|1 / "
                            "304|1|1||1000|1 / 304|2|1||1000|1");
    EXPECT_EQ(serialRows(), "304|PH-1|1|1000 / 304|PH-2|2|1000");
    EXPECT_EQ(taxRows(), "31|5|115 / 32|12.5|15 / 34|2|47.92 / 35|1|23.96 / 36|1|24.2");
    EXPECT_EQ(vouchers(), "4|41|0|5000101|0|2549 / 4|41|3|5000101|2395.8|0 / 4|41|61|5000101|115|0 / "
                          "4|41|62|5000101|15|0 / 4|41|65|5000101|23.96|0 / 4|41|5000101|11|0|0.76");
    EXPECT_EQ(balance(), "0");

    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.read(5).startsWith("%PDF"));
    EXPECT_GT(printed.size(), 1000);
    ASSERT_TRUE(modReportDeclaration::gReport);
    const QString page = modReportDeclaration::gReport->html();
    EXPECT_TRUE(page.contains("No: 41"));
    EXPECT_TRUE(page.contains("<td>SYRUP</td><td>B7</td>"));
    EXPECT_TRUE(page.contains("<b>Net Amount</b></td><td align=right><b>2549</b>"));

    // ---- opened by its number, changed, saved again ----
    prompts.messages.clear();
    typeInto(w, w->txtPurchaseNo, "41");
    press(Qt::Key_Return);
    ASSERT_EQ(w->mstrEntryMode, "C");
    ASSERT_EQ(w->lvwItem->count(), 3);
    EXPECT_EQ(w->lblNetAmount->text(), "2549.00");

    pickLine("SYRUP");
    ASSERT_EQ(QApplication::focusWidget(), w->txtItemQuantity);
    splitNext({{"G1", "5"}});
    type("6");
    enterUntil(w->btnItemAdd);
    press(Qt::Key_Return);

    pickLine("PHONE");
    serialsNext({});
    enterUntil(w->txtItemRate);
    type("950");
    enterUntil(w->btnItemAdd);
    press(Qt::Key_Return);

    EXPECT_EQ(w->lblTotalNetAmount->text(), "2512.26");
    roundOff("-0.26");
    EXPECT_EQ(w->lblNetAmount->text(), "2512.00");
    prompts.answerNext(Answer::No); // Want To Print
    activate(w);
    press(Qt::Key_F10);
    EXPECT_EQ(told().join('|').toStdString(), "Given Purchase Details Are Updated Successfully|Want To Print");

    EXPECT_EQ(header(), "41|5000101|INV-77|2380|23.8|23.56|-0.26|2512");
    EXPECT_EQ(lines(), "1|302||30|2.06|120|300|31|5|150 / 2|303|B7|6|6|30|180|32|12.5|40 / "
                       "3|304||2|2|950|1900|31|5|1300");
    EXPECT_EQ(godownRows(), "302|1|12||120|1 / 302|2|18||120|1 / 303|1|5|B7|30|1 / 303|2|1|B7|30|1 / "
                            "304|1|1||950|1 / 304|2|1||950|1");
    EXPECT_EQ(serialRows(), "304|PH-1|1|950 / 304|PH-2|2|950");
    EXPECT_EQ(taxRows(), "31|5|110 / 32|12.5|22.5 / 34|2|47.12 / 35|1|23.56 / 36|1|23.8");
    EXPECT_EQ(vouchers(), "4|41|0|5000101|0|2512 / 4|41|3|5000101|2356.2|0 / 4|41|61|5000101|110|0 / "
                          "4|41|62|5000101|22.5|0 / 4|41|65|5000101|23.56|0 / 4|41|5000101|11|0|0.26");
    EXPECT_EQ(balance(), "0");
    EXPECT_EQ(rows("SELECT FormName, RefNumber, UserAction FROM USERACTIONS WHERE FormName = 'frmPurchase'"
                   " ORDER BY UserAction"),
              "frmPurchase|41|2 / frmPurchase|41|3")
        << "the save and the update are logged";

    // ---- the stock views: what a person counts ----
    EXPECT_EQ(lots(), "302|41|1||120|12 / 302|41|2||120|18 / 303|41|1|B7|30|5 / 303|41|2|B7|30|1 / "
                      "304|41|1||950|1 / 304|41|2||950|1");
    EXPECT_EQ(godownStock(), "1|302|12 / 1|303|5 / 1|304|1 / 2|302|18 / 2|303|1 / 2|304|1");
    EXPECT_EQ(batchStock(), "303|B7|1|5 / 303|B7|2|1");
    EXPECT_EQ(serialStock(), "PH-1|1|950|1 / PH-2|2|950|1");

    // ---- an invoice sells from the lots ----
    prompts.messages.clear();
    invoice = &quillora::ui::WindowRegistry::single<frmSales>();
    invoice->resize(1366, 700);
    invoice->show();
    activate(invoice);
    invoice->cmbSalesType->setCurrentIndex(invoice->cmbSalesType->findData(2));
    typeInto(invoice, invoice->txtSalesNo, "A100");
    pickInSearch("C1");
    typeInto(invoice, invoice->txtCustRefName, "C");
    activate(invoice);
    ASSERT_EQ(invoice->txtCustRefName->text(), "C1");
    splitNext({{"G1", "2"}});
    typeInto(invoice, invoice->txtItemRefNo, "SYRUP");
    // Enter goes from the item to its batch, typed and left with its expiry, and on to the quantity.
    enterUntil(invoice->txtBatchNo);
    type("B7");
    press(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), invoice->txtItemQuantity);
    invoice->txtItemQuantity->selectAll();
    type("2");
    press(Qt::Key_Return);
    activate(invoice);
    sellSerialNext("G2", "PH-2");
    typeInto(invoice, invoice->txtItemRefNo, "PHONE");
    enterUntil(invoice->txtItemQuantity);
    invoice->txtItemQuantity->selectAll();
    type("1");
    press(Qt::Key_Return);
    activate(invoice);
    ASSERT_EQ(invoice->grdItem->Rows(), 3) << told().join('|').toStdString();
    prompts.answerNext(Answer::No); // Want to Print
    press(Qt::Key_F10);
    EXPECT_EQ(told().join('|').toStdString(), " Saved Successfully |Want to Print");

    // SYRUP 2 x 40.00 = 80.00, VAT 12.5 % 10.00; PHONE 1 x 1300.00, VAT 5 % 65.00: 1455.00.
    EXPECT_EQ(rows("SELECT SalesNo, Customer, TotalPrice, TaxAmount, NetAmount FROM SALES"),
              "A100|4000101|1380|75|1455");
    EXPECT_EQ(rows("SELECT ItemCode, BatchNo, ItemQuantity, ItemRate, PurchaseNo, PurchasePrice, GodownCode"
                   " FROM SALESITEMS ORDER BY ItemCode"),
              "303|B7|2|40|41|30|1 / 304||1|1300|41|950|2");
    EXPECT_EQ(rows("SELECT ItemCode, GodownCode, ItemQuantity, PurchaseNo, PurchasePrice, BatchNo FROM SALESITEMSGODOWN"
                   " ORDER BY ItemCode"),
              "303|1|2|41|30|B7 / 304|2|1|41|950|");
    EXPECT_EQ(rows("SELECT SerialNumber, GodownCode, PurchaseNo, PurchaseRate FROM SALESITEMSDETAILS"),
              "PH-2|2|41|950");
    EXPECT_EQ(lots(), "302|41|1||120|12 / 302|41|2||120|18 / 303|41|1|B7|30|3 / 303|41|2|B7|30|1 / "
                      "304|41|1||950|1 / 304|41|2||950|0");
    EXPECT_EQ(godownStock(), "1|302|12 / 1|303|3 / 1|304|1 / 2|302|18 / 2|303|1 / 2|304|0");
    EXPECT_EQ(batchStock(), "303|B7|1|3 / 303|B7|2|1");
    EXPECT_EQ(serialStock(), "PH-1|1|950|1 / PH-2|2|950|0");

    // ---- the bill sold from stays as it is ----
    prompts.messages.clear();
    const std::string sold = lines() + " # " + godownRows() + " # " + vouchers();
    typeInto(w, w->txtPurchaseNo, "41");
    press(Qt::Key_Return);
    ASSERT_EQ(w->lvwItem->count(), 3);
    pickLine("SYRUP");
    prompts.answerNext(Answer::Yes); // Are U Sure To Remove This Item ?
    w->btnItemRemove->click();
    EXPECT_EQ(w->lvwItem->count(), 3) << "a line whose lot was sold from stays";
    activate(w);
    press(Qt::Key_F10);
    EXPECT_EQ(told().join('|').toStdString(), "Are U Sure To Remove This Item ?|Stock does not exist |"
                                              "This Purchase Entry already used in sales, can not be updated");
    EXPECT_EQ(lines() + " # " + godownRows() + " # " + vouchers(), sold);
    EXPECT_TRUE(prompts.unexpected.isEmpty()) << prompts.unexpected.join('\n').toStdString();
}

// A phone line taken back and keyed at 950.00, its serial dialog then cancelled: the line stays at
// 1000.00 with both its serials, and the bill saves them with it.
TEST_F(PurchaseFlowTest, ASerialLineWhoseChangeIsCancelledKeepsItsSerials) {
    open();
    w->show();
    activate(w);
    typeInto(w, w->txtSuppRefName, "S1");
    press(Qt::Key_Return);
    serialsNext({{"G1", "PH-1"}, {"G2", "PH-2"}});
    keyLine("PHONE", "2");
    ASSERT_EQ(w->lvwItem->count(), 1);

    pickLine("PHONE");
    prompts.onNextDialog([](QDialog& dialog) {
        static_cast<frmSerialno&>(dialog).cmdCancel->click();
        return dialog.result();
    });
    enterUntil(w->txtItemRate);
    type("950");
    enterUntil(w->btnItemAdd);
    press(Qt::Key_Return);
    EXPECT_EQ(cell(1, C::colRate), "1000.00");

    prompts.answerNext(Answer::No); // Want To Print
    activate(w);
    press(Qt::Key_F10);
    EXPECT_EQ(told().join('|').toStdString(), "New Purchase Details Added Successfully|Want To Print");
    EXPECT_EQ(serialRows(), "304|PH-1|1|1000 / 304|PH-2|2|1000");
    EXPECT_EQ(godownRows(), "304|1|1||1000|1 / 304|2|1||1000|1");
}

// Three bills keyed one after another in the same window, each saved with F10: each is a new bill
// with its own number, and none takes the place of another.
TEST_F(PurchaseFlowTest, BillsSavedOneAfterAnotherEachTakeANewNumber) {
    gGodownYN = false;
    gDefaultGodownCode = 1;
    open();
    w->show();
    for (const char* quantity : {"1", "2", "3"}) {
        SCOPED_TRACE(quantity);
        prompts.messages.clear();
        typeInto(w, w->txtSuppRefName, "S1");
        press(Qt::Key_Return);
        keyLine("PEN", quantity);
        prompts.answerNext(Answer::No); // Want To Print
        activate(w);
        press(Qt::Key_F10);
        EXPECT_EQ(told().join('|').toStdString(), "New Purchase Details Added Successfully|Want To Print");
    }
    EXPECT_EQ(rows("SELECT PurchaseNo, TotalPrice FROM PURCHASE ORDER BY PurchaseNo"), "41|10 / 42|20 / 43|30");
    EXPECT_EQ(rows("SELECT PurchaseNo, ItemQuantity FROM PURCHASEITEMSGODOWN ORDER BY PurchaseNo"),
              "41|1 / 42|2 / 43|3");
    EXPECT_EQ(rows("SELECT Purchase FROM CODINGTRANS WHERE BranchCode = 1 AND FinYearCode = 1"), "43");
    EXPECT_EQ(w->txtPurchaseNo->text(), "44");
}

} // namespace purchasetest
