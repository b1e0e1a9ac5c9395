// The purchase window keyed as an operator would, on a shop whose figures are worked out by hand
// (PurchaseShop.h).
#include "PurchaseShop.h"

#include "core/Formatting.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/MenuCommands.h"
#include "shell/frmSearch.h"

#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace purchasetest {

using namespace Public_Dec;
using quillora::ui::Answer;
using C = frmPurchase::Column;

namespace {

void press(QWidget* control, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(control, &event);
    QCoreApplication::processEvents();
}

} // namespace

class PurchaseWindowTest : public PurchaseShop {
protected:
    QStringList totals() const {
        return {w->lblItemTotalValue->text(), w->lblDeductionAmount->text(), w->lblTotalAmount->text(),
                w->lblChargesAmount->text(),  w->lblTaxAmount->text(),       w->lblTotalNetAmount->text(),
                w->lblNetAmount->text()};
    }
    QStringList row(int r) const {
        return {cell(r, C::colSl),    cell(r, C::colItemId), cell(r, C::colBatch),      cell(r, C::colExpDate),
                cell(r, C::colQuantity), cell(r, C::colRate), cell(r, C::colValue),     cell(r, C::colTaxPercent),
                cell(r, C::colTaxCode)};
    }
};

// From supplier S1 (VAT, in the company's state), by hand:
//   PEN   10 x 10.00                         = 100.00, VAT 5 %    5.00
//   SOAP  2.06 (2 boxes 6 pieces = 30 pieces) at 120.00 a box: 120 / 12 x 30 = 300.00, VAT 5 % 15.00
//   SYRUP batch B7, expiring March, 4 x 30.00 = 120.00, VAT 12.5 % 15.00
//   lines 520.00; cash discount 1 % 5.20; 514.80; carriage 1 % 5.15; freight (type 4) 2 % 10.30 is worked
//   out but counts in neither charges nor tax, as the voucher posts it nowhere
//   VAT 20.00 + 15.00 = 35.00; total 514.80 + 5.15 + 35.00 = 554.95; rounded -0.95: 554.00
TEST_F(PurchaseWindowTest, ThreeLinesKeyedThroughTheWindowAddUpAsWorkedOutByHand) {
    open();
    supplier("S1");
    EXPECT_EQ(w->cmbPurchaseTaxType->currentText(), "VAT Purchase");
    EXPECT_EQ(w->txtVATCategoryID->text(), "PWS") << "the supplier's state is the company's";
    EXPECT_EQ(w->mlngVATCategoryCode, 55);
    EXPECT_EQ(w->dtpFinalDate->date(), w->dtpPurchaseDate->date().addDays(30)) << "the supplier's 30 credit days";
    key("PEN", "10");
    key("SOAP", "2.06");
    const QDate march(gWorkingDate.year() + 1, 3, 17);
    key("SYRUP", "4", {}, "b7", march);

    ASSERT_EQ(w->lvwItem->count(), 3);
    const QString expiry = QLocale::c().toString(march, "MMM-yyyy");
    EXPECT_EQ(row(1), (QStringList{"1", "PEN", "", "", "10", "10.00", "100.00", "5.00", "31"}));
    EXPECT_EQ(row(2), (QStringList{"2", "SOAP", "", "", "2.06", "120.00", "300.00", "5.00", "31"}));
    EXPECT_EQ(row(3), (QStringList{"3", "SYRUP", "B7", expiry, "4", "30.00", "120.00", "12.50", "32"}));
    EXPECT_EQ(cell(2, C::colItemSubUOM), "True");
    EXPECT_EQ(cell(2, C::colSubQnty), "12");
    EXPECT_EQ(taxRow(31), "20.00");
    EXPECT_EQ(taxRow(32), "15.00");
    EXPECT_EQ(taxRow(34), "10.30");
    EXPECT_EQ(taxRow(35), "5.15");
    EXPECT_EQ(totals(), (QStringList{"520.00", "5.20", "514.80", "5.15", "35.00", "554.95", "554.95"}));
    w->txtReoundedOfDifferrenceAmount->setText("-0.95");
    EXPECT_EQ(w->lblNetAmount->text(), "554.00");
    w->txtReoundedOfDifferrenceAmount->clear();
    EXPECT_EQ(w->lblNetAmount->text(), "554.95");
    EXPECT_EQ(godownRows(), (QStringList{"301/1/10/10", "302/1/2.06/120", "303/1/4/30"}))
        << "every line in the default godown, at its rate";
    EXPECT_TRUE(prompts.unexpected.isEmpty()) << prompts.unexpected.join('\n').toStdString();
}

// A line taken back whose rate comes to equal another row's goes into that row: the bill holds
// its goods once, with one tax share and one set of godown rows.
TEST_F(PurchaseWindowTest, AnEditedLineThatMatchesAnotherRowIsMergedIntoItOnce) {
    open();
    supplier("S1");
    key("PEN", "10");
    key("PEN", "5", "12");
    ASSERT_EQ(w->lvwItem->count(), 2);
    EXPECT_EQ(taxRow(31), "8.00") << "5.00 + 3.00";

    takeBack(2);
    EXPECT_EQ(w->btnItemAdd->text(), "&Edit");
    EXPECT_FALSE(w->txtItemRefNo->isEnabled());
    w->txtItemRate->setText("10");
    w->txtItemRate_LostFocus();
    w->btnItemAdd_Click();

    ASSERT_EQ(w->lvwItem->count(), 1);
    EXPECT_EQ(row(1), (QStringList{"1", "PEN", "", "", "15", "10.00", "150.00", "5.00", "31"}));
    EXPECT_EQ(taxRow(31), "7.50");
    EXPECT_EQ(godownRows(), QStringList{"301/1/15/10"});
    EXPECT_EQ(w->lblItemTotalValue->text(), "150.00");
    EXPECT_FALSE(w->mbooLineEdit);
    EXPECT_EQ(w->btnItemAdd->text(), "&Add");
}

// A line taken back and changed in place, one taken back and removed, and one that may not go
// because its lot has been sold from.
TEST_F(PurchaseWindowTest, ALineTakenBackIsRewrittenOrRemovedWithItsTaxAndGodownRows) {
    open();
    supplier("S1");
    key("PEN", "10");
    key("SYRUP", "2", {}, "B1", gWorkingDate.addMonths(6));
    takeBack(1);
    EXPECT_EQ(w->txtItemQuantity->text(), "10");
    EXPECT_EQ(w->txtTaxValue->text(), "5.00");
    EXPECT_EQ(w->txtItemRate->property("Tag").toString(), "10.00");
    w->txtItemQuantity->setText("4");
    w->txtItemQuantity_LostFocus();
    w->btnItemAdd_Click();
    EXPECT_EQ(row(1), (QStringList{"1", "PEN", "", "", "4", "10.00", "40.00", "5.00", "31"}));
    EXPECT_EQ(taxRow(31), "2.00");

    takeBack(1);
    prompts.answerNext(Answer::Yes);
    w->btnItemRemove_Click();
    ASSERT_EQ(w->lvwItem->count(), 1);
    EXPECT_EQ(cell(1, C::colSl), "1") << "the rows are numbered again";
    EXPECT_EQ(cell(1, C::colItemId), "SYRUP");
    EXPECT_EQ(taxRow(31), "0.00");
    EXPECT_EQ(godownRows(), QStringList{"303/1/2/30"});
    EXPECT_EQ(w->lblItemTotalValue->text(), "60.00");

    // The bill as saved (mode "C"), its syrup lot partly sold: the line stays.
    w->txtPurchaseNo->setText("P9");
    w->mstrEntryMode = "C";
    db().execute("INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, ItemCode, BatchNo, ItemQuantity, ItemRate,"
                 " BranchCode, FinYearCode) VALUES ('P9', ?, ?, 'B1', 2, 30, 1, 1)",
                 {gWorkingDate, kSyrup});
    db().execute("INSERT INTO SALESITEMS (SalesNo, SalesDate, ItemCode, BatchNo, ItemQuantity, PurchaseNo,"
                 " PurchaseFinYearCode, FinYearCode, BranchCode) VALUES ('S5', ?, ?, 'B1', 1, 'P9', 1, 1, 1)",
                 {gWorkingDate, kSyrup});
    takeBack(1);
    prompts.answerNext(Answer::Yes);
    w->btnItemRemove_Click();
    EXPECT_EQ(w->lvwItem->count(), 1);
    EXPECT_EQ(prompts.messages.last().text, "Stock does not exist ");
}

TEST_F(PurchaseWindowTest, TheAddButtonRefusesWhatALineMayNotBe) {
    struct Case {
        const char* what;
        std::function<void()> keyIt;
        const char* message;
    };
    open();
    w->show(); // the batch box is checked while it is shown
    supplier("S1");
    key("PEN", "10");
    const Case cases[] = {
        {"the same billable line", [&] { key("PEN", "3"); }, "This Billable Item Already Exist In List"},
        {"no quantity", [&] { key("SOAP", "0"); }, "Please Give Proper Item Quantity"},
        {"a batch item without its batch", [&] { key("SYRUP", "2"); }, " Batch No Should Not Be Empty "},
        {"a batch on another line of the item",
         [&] {
             key("SYRUP", "2", {}, "B1");
             key("SYRUP", "1", "31", "B1");
         },
         " Batch No Exist in  2 Th Row "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = w->lvwItem->count();
        prompts.messages.clear();
        c.keyIt();
        ASSERT_FALSE(prompts.messages.isEmpty());
        EXPECT_EQ(prompts.messages.last().text, QLatin1String(c.message));
        EXPECT_LE(w->lvwItem->count(), before + 1);
        w->Clear_ItemDetails();
    }
    EXPECT_EQ(w->lvwItem->count(), 2) << "PEN and the first syrup line";
}

// The number each entry type and series would take next, shown but not reserved.
TEST_F(PurchaseWindowTest, EachEntryTypeShowsTheNextNumberOfItsOwnSeries) {
    db().execute("UPDATE CODINGTRANS SET Purchase = 10, DPurchase = 20, PurchaseGoodsInwardNumber = 30,"
                 " PurchaseStockEntryNumber = 40, PurchaseBranchTransferNumber = 50 WHERE BranchCode = 1"
                 " AND FinYearCode = 1");
    open();
    QStringList shown{w->txtPurchaseNo->text()};
    for (int type : {1, 2, 3, 4, 0}) {
        w->cmbPurchaseEntryType->setCurrentIndex(type);
        shown << w->txtPurchaseNo->text();
    }
    EXPECT_EQ(shown, (QStringList{"11", "31", "41", "51", "51", "11"})) << "opening stock keeps the number shown";
    EXPECT_TRUE(w->cmbBranchName->isEnabled() == false);
    w->cmbPurchaseEntryType->setCurrentIndex(3);
    EXPECT_TRUE(w->cmbBranchName->isEnabled());
    EXPECT_EQ(w->cmbPurchaseBasedOn->currentText(), "Branch Transfer Sales");
    w->cmbPurchaseEntryType->setCurrentIndex(0);

    w->keyPreview(Qt::Key_M, Qt::ControlModifier, {});
    EXPECT_EQ(w->txtPurchaseNo->text(), "21");
    EXPECT_EQ(w->mintPurchaseType, 2);
    w->keyPreview(Qt::Key_M, Qt::ControlModifier, {});
    EXPECT_EQ(w->txtPurchaseNo->text(), "11");
    gUserType = 2;
    w->keyPreview(Qt::Key_M, Qt::ControlModifier, {});
    EXPECT_EQ(w->mintPurchaseType, 1) << "a user of another type keeps the series";
    gUserType = 1;
    EXPECT_EQ(db().scalar("SELECT Purchase FROM CODINGTRANS WHERE BranchCode = 1 AND FinYearCode = 1").toInt(), 10);
}

TEST_F(PurchaseWindowTest, ItemRatesFromThePurchaseNeedTheItemMastersUpdateRightAndAreLogged) {
    struct Case {
        bool clerk;
        double purchaseRate, saleRate;
        int actions;
    };
    for (const Case& c : {Case{true, 10, 15, 0}, Case{false, 11, 16, 2}}) {
        SCOPED_TRACE(c.clerk ? "clerk" : "administrator");
        if (c.clerk) {
            db().execute("INSERT INTO USERMASTER (UserCode, UserName, LoginName, LoginPassword, UserType)"
                         " VALUES (7, 'CLERK', 'clerk', 'x', 2)");
            gUserCode = 7;
            gUserType = 2;
        }
        open();
        supplier("S1");
        w->txtItemRefNo->setText("PEN");
        w->txtItemRefNo_LostFocus();
        w->txtItemRate->setText("11");
        w->txtSaleRate->setText("16");
        prompts.answerNext(Answer::Yes);
        prompts.answerNext(Answer::Yes);
        w->keyPreview(Qt::Key_R, Qt::ControlModifier, {});
        const auto rs = db().query("SELECT PurchaseRate, ItemUnitPrice, SaleRate FROM ITEM WHERE ItemCode = ?", {kPen});
        EXPECT_DOUBLE_EQ(rs.getDouble("PurchaseRate"), c.purchaseRate);
        EXPECT_DOUBLE_EQ(rs.getDouble("SaleRate"), c.saleRate);
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmProductNormal' AND"
                              " RefNumber = '301' AND UserAction = 3")
                      .toInt(),
                  c.actions);
        EXPECT_EQ(w->focusWidget() == w->txtReoundedOfDifferrenceAmount || !w->isVisible(), true);
        closeWindow();
        prompts.messages.clear();
        gUserCode = 1;
        gUserType = 1;
    }
}

TEST_F(PurchaseWindowTest, TheMenuRowOpensTheOnePurchaseWindow) {
    const auto items = quillora::shell::menuItems();
    const auto row = std::find_if(items.begin(), items.end(), [](const quillora::shell::MenuItem& m) {
        return QLatin1String(m.name) == QLatin1String("mnuPurchaseEntry");
    });
    ASSERT_NE(row, items.end());
    ASSERT_NE(row->factory, nullptr);
    w = qobject_cast<frmPurchase*>(row->factory());
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(w->windowTitle(), "Purchase");
    EXPECT_EQ(row->factory(), w.data()) << "opened again, the same window comes forward";
}

// The window is refused to a user without its access right, however it is opened.
TEST_F(PurchaseWindowTest, TheWindowIsRefusedToAUserWithoutItsAccessRight) {
    db().execute("INSERT INTO USERMASTER (UserCode, UserName, LoginName, LoginPassword, UserType)"
                 " VALUES (7, 'CLERK', 'clerk', 'x', 2)");
    gUserCode = 7;
    gUserType = 2;
    open().show();
    EXPECT_TRUE(w.isNull() || !w->isVisible());
    ASSERT_FALSE(prompts.messages.isEmpty());
    EXPECT_EQ(prompts.messages.last().text, RightDeniedMessage(1));
    gUserCode = 1;
    gUserType = 1;
}

// The operator's first look at the window: it fits the screen, a key in the item box asks for
// the supplier first, F2 finds an item, Enter walks the strip; with QUILLORA_WINDOW_PICTURES
// naming a folder its picture is kept there.
TEST_F(PurchaseWindowTest, TheWindowFitsTheScreenEnterMovesOnAndF2FindsAnItem) {
    open();
    w->resize(1366, 700);
    w->show();
    QCoreApplication::processEvents();
    EXPECT_LE(w->minimumSizeHint().width(), 1366);
    EXPECT_LE(w->minimumSizeHint().height(), 700) << "room for the main window's menu, tool and status bars";
    for (QWidget* control : w->findChildren<QWidget*>())
        if (control->isVisible() && control->focusPolicy() != Qt::NoFocus) {
            const QRect shown(control->mapTo(w.data(), QPoint(0, 0)), control->size());
            EXPECT_TRUE(w->rect().contains(shown)) << control->objectName().toStdString();
        }

    // The header in the order a bill is read: what it is, its number and date, whose bill, its terms.
    QStringList header;
    w->cmbPurchaseEntryType->setFocus();
    for (int i = 0; i < 14; ++i) {
        press(w->focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        header << w->focusWidget()->objectName();
    }
    EXPECT_EQ(header, (QStringList{"cmbPurchaseTaxType", "cmbPurchaseExiseType", "txtPurchaseNo", "dtpPurchaseDate",
                                   "cmbPurchaseBasedOn", "txtSuppRefName", "cmbBasedOnFinYear",
                                   "txtPurchaseBasedOnNumber", "txtSupplierInvoiceNo", "dtpSupplierInvoiceDate",
                                   "txtCreditDays", "dtpFinalDate", "txtVATCategoryID", "txtVATCategoryName"}))
        << header.join(' ').toStdString();

    w->txtItemRefNo->setFocus();
    press(w->txtItemRefNo, Qt::Key_P, Qt::NoModifier, "P");
    EXPECT_EQ(prompts.messages.last().text, "Supplier Name Is Mandatory");
    EXPECT_EQ(w->focusWidget(), w->txtSuppRefName);
    EXPECT_TRUE(w->txtItemRefNo->text().isEmpty());
    supplier("S1");

    w->txtItemRefNo->setFocus();
    prompts.onNextDialog([](QDialog& d) {
        auto& search = static_cast<frmSearch&>(d);
        search.txtId->setText("SOAP");
        search.txtID_KeyDown(Qt::Key_F2);
        search.cmdOk_Click();
        return d.result();
    });
    press(w->txtItemRefNo, Qt::Key_F2);
    EXPECT_EQ(w->txtItemRefNo->text(), "SOAP");
    EXPECT_EQ(w->mlngItemCode, kSoap);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->focusWidget(), w->txtItemQuantity);

    QStringList walked;
    for (int i = 0; i < 8; ++i) {
        QWidget* from = w->focusWidget();
        press(from, Qt::Key_Return);
        QCoreApplication::processEvents();
        walked << w->focusWidget()->objectName();
    }
    EXPECT_EQ(walked, (QStringList{"txtItemRate", "cmbTaxPercentage", "txtTaxPrecentage", "txtTaxValue", "txtSaleRate",
                                   "txtMRPPrice", "txtDealerprice", "btnItemAdd"}));
    press(w->btnItemAdd, Qt::Key_Return);
    EXPECT_EQ(w->lvwItem->count(), 1) << "Enter on the Add button adds the line";
    EXPECT_EQ(w->focusWidget(), w->txtItemRefNo);
    press(w->txtItemQuantity, Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_FALSE(w->txtItemQuantity->text().contains('a')) << "a number box takes no letters";

    if (const QString folder = qEnvironmentVariable("QUILLORA_WINDOW_PICTURES"); !folder.isEmpty()) {
        w->btnNew_Click();
        supplier("S1");
        key("PEN", "10");
        key("SOAP", "2.06");
        key("SYRUP", "4", {}, "B7", gWorkingDate.addMonths(8));
        EXPECT_TRUE(w->grab().save(folder + "/frmPurchase.png"));
    }
}

} // namespace purchasetest

namespace purchasetest {

// 90 pens in stock and a maximum of 100: ten more fit, eleven are warned of but still taken.
TEST_F(PurchaseWindowTest, AQuantityBeyondTheMaximumStockIsWarnedOfButTaken) {
    gMaximumStockAlertYN = true;
    db().execute("UPDATE ITEM SET MaximumStock = 100 WHERE ItemCode = ?", {kPen});
    db().execute("INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, Supplier, BranchCode, FinYearCode) VALUES"
                 " ('P0', ?, ?, 1, 1)",
                 {gWorkingDate, kS1});
    db().execute("INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, ItemCode, ItemQuantity, ItemRate, BranchCode,"
                 " FinYearCode) VALUES ('P0', ?, ?, 90, 9, 1, 1)",
                 {gWorkingDate, kPen});
    db().execute("INSERT INTO PURCHASEITEMSGODOWN (PurchaseNo, ItemCode, GodownCode, ItemQuantity, ItemRate, FinYearCode,"
                 " BranchCode) VALUES ('P0', ?, 1, 90, 9, 1, 1)",
                 {kPen});
    const QString warning = QStringLiteral("After this Entry Quantity exceed Maximum Stock Level ");
    open();
    supplier("S1");
    key("PEN", "10");
    EXPECT_EQ(w->lvwItem->count(), 1);
    for (const auto& m : prompts.messages)
        EXPECT_NE(m.text, warning);
    key("PEN", "11", "12");
    EXPECT_EQ(w->lvwItem->count(), 2);
    EXPECT_EQ(prompts.messages.last().text, warning);
}

} // namespace purchasetest
