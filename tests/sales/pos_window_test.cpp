// The counter bill window keyed as a cashier would, on the invoice's small shop (InvoiceShop.h)
// with a bill discount row: the cash customer, items scanned, a sub-unit line changed, a line taken
// back and put back, a removal, the bill discount and the cash handed over.
#include "InvoiceShop.h"

#include "core/Formatting.h"
#include "core/Passwords.h"
#include "core/SignInFlags.h"
#include "platform/ui/WindowRegistry.h"
#include "printing/modPreFormat.h"
#include "sales/common/modTax.h"
#include "sales/counter/frmSalesPOS.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

// Readable failures of text comparisons.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace invoicetest {

using namespace Public_Dec;
using quillora::ui::Answer;
namespace line = modInvoice::line;
namespace ui = quillora::ui;

namespace {

void posPress(QWidget* control, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(control, &event);
    QCoreApplication::processEvents();
}

constexpr int kDiscountRow = 26;

} // namespace

class PosWindowTest : public InvoiceShop {
protected:
    void SetUp() override {
        InvoiceShop::SetUp();
        db().execute("INSERT INTO TAXMASTER (TaxCode, TaxID, TaxName, TaxType, TaxPercentage, ApplicableTo, IsActive,"
                     " SortOrder) VALUES (?, 'DISC', 'DISCOUNT', 6, 0, 1, 1, 1)",
                     {kDiscountRow});
        gDefaultGodownCode = 1;
        // Lines are keyed with their quantities; the scanner's test turns the automatic quantity on.
        db().execute("UPDATE CONTROLS SET AutoQuantityYN = 0, AutoRateYN = 0");
    }
    void TearDown() override {
        if (p) {
            ui::WindowRegistry::forget(p);
            delete p.data();
        }
        InvoiceShop::TearDown();
    }

    frmSalesPOS& openPos() {
        p = &ui::WindowRegistry::single<frmSalesPOS>();
        return *p;
    }
    // The operator types a reference (or scans it) and the quantity, then Add.
    void keyLine(const QString& item, const QString& quantity) {
        p->txtItemRefNo->setText(item);
        p->txtItemRefNo_LostFocus();
        p->txtItemQuantity->setText(quantity);
        p->txtItemQuantity_LostFocus();
        p->btnItemAdd_Click();
    }
    // The operator double-clicks the line of an item.
    void takeBackItem(const QString& id) {
        for (int r = 1; r < p->grdItem->Rows(); ++r)
            if (p->grdItem->TextMatrix(r, line::ItemId) == id) {
                p->grdItem->setRow(r);
                p->grdItem_DblClick();
                return;
            }
        FAIL() << "no line of " << id.toStdString();
    }
    // The lines as "ID quantity value", separated by "|".
    std::string lines() const {
        QStringList out;
        for (int r = 1; r < p->grdItem->Rows(); ++r)
            out << QStringList{p->grdItem->TextMatrix(r, line::ItemId), p->grdItem->TextMatrix(r, line::Quantity),
                               p->grdItem->TextMatrix(r, line::Value)}
                       .join(' ');
        return out.join('|').toStdString();
    }
    // The amount of a row of the bill's tax grid by tax code.
    QString posTaxRow(int taxCode) const {
        for (int r = 1; r < p->grdTax->Rows(); ++r)
            if (quillora::leadingNumber(p->grdTax->TextMatrix(r, modTax::col::Code)) == taxCode)
                return p->grdTax->TextMatrix(r, modTax::col::Amount);
        return QStringLiteral("no row");
    }
    bool told(const QString& text) const {
        for (const auto& m : prompts.messages)
            if (m.text == text)
                return true;
        return false;
    }
    void grantPos(int userCode, int access, int print) {
        db().execute("INSERT INTO FORMRIGHTS (UserCode, FormCode, DataFormName, DataAccess, DataPrint)"
                     " VALUES (?, 1, 'frmSalesPOS', ?, ?)",
                     {userCode, access, print});
    }

    QPointer<frmSalesPOS> p;
};

// Scanned PEN and RICE (RICE changed to 2.5 bags), SOAP changed to 4 earning two FREEBIEs, OIL
// removed, PEN taken back and put back, a bill discount of 40 typed over 5 %, and 500 in cash.
// By hand (a cash bill carries no tax):
//   PEN  1 x 10.15 = 10.15;  RICE 2.5 = 25 kg x 10.00 = 250.00;  SOAP 4 x 20 = 80.00;  FREEBIE 2 free
//   item total 340.15, discount 40.00, amount 300.15, freight (type 4) 2 % 6.00, total 306.15,
//   rounded once to 306.00 (-0.15); change for 500: 194.00 (from what the customer pays)
TEST_F(PosWindowTest, ABillKeyedAtTheCounterAddsUpAsWorkedOutByHand) {
    db().execute("UPDATE CONTROLS SET AutoQuantityYN = 1");
    openPos();
    p->show();
    p->activateWindow();
    QApplication::setActiveWindow(p);
    QCoreApplication::processEvents();
    EXPECT_EQ(p->txtCustRefName->text(), "CASH") << "every bill starts with the cash customer";
    EXPECT_EQ(p->windowTitle(), "QS- Retail Price");

    // A scanner types the code and Enter; the item's line is added at once.
    for (const char* code : {"PEN", "RICE", "SOAP", "OIL"}) {
        p->txtItemRefNo->setFocus();
        QCoreApplication::processEvents();
        p->txtItemRefNo->setText(QLatin1String(code));
        posPress(p->txtItemRefNo, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(lines(), "PEN 1 10.15|RICE 1.0 100.00|SOAP 1 20.00|OIL 1 40.00");

    takeBackItem("RICE");
    p->txtItemQuantity->setText("2.5");
    p->txtItemQuantity_LostFocus();
    p->btnItemAdd_Click();
    takeBackItem("SOAP");
    p->txtItemQuantity->setText("4");
    p->txtItemQuantity_LostFocus();
    p->btnItemAdd_Click();
    takeBackItem("OIL");
    p->btnItemRemove_Click();
    takeBackItem("PEN");
    EXPECT_EQ(p->btnItemAdd->text(), "&Clear");
    p->btnItemAdd_Click();
    EXPECT_FALSE(p->mEditLineYN);

    p->txtSalesDiscountPercent->setText("5");
    p->txtSalesDiscountPercent_LostFocus();
    p->txtSalesDiscount->setText("40");
    p->txtSalesDiscount_LostFocus();
    p->txtCashReceived->setText("500");

    EXPECT_EQ(lines(), "PEN 1 10.15|RICE 2.5 250.00|SOAP 4 80.00|FREEBIE 2 ");
    EXPECT_EQ((QStringList{p->lblItemTotalValue->text(), p->lblDeductionAmount->text(), p->lblTotalAmount->text(),
                           p->lblChargesAmount->text(), p->lblTotalNetAmount->text(),
                           p->txtReoundedOfDifferrenceAmount->text(), p->lblNetAmount->text(),
                           p->txtReceivedAmount->text(), p->lblToPay->text()}),
              (QStringList{"340.15", "40.00", "300.15", "6.00", "306.15", "-0.15", "306.00", "306.00", "194.00"}));
    EXPECT_EQ(p->txtSalesDiscountPercent->text(), "0") << "the typed value is the discount";
    EXPECT_TRUE(prompts.unexpected.isEmpty()) << prompts.unexpected.join('\n').toStdString();
}

// A line of an item with a sub unit joins the row of the same item, rate and kind: its quantity is
// added in sub units (1.5 + 1.7 bags of 10 kg = 3.2 bags); a free line of the item stays apart.
TEST_F(PosWindowTest, SameItemLinesMergeByAddingSubUnitQuantities) {
    gIncludeItemYN = true;
    openPos();
    keyLine("RICE", "1.5");
    keyLine("RICE", "1.7");
    p->txtItemRefNo->setText("RICE");
    p->txtItemRefNo_LostFocus();
    p->cmbItemType->setCurrentIndex(1);
    p->txtItemQuantity->setText("1");
    p->txtItemQuantity_LostFocus();
    p->btnItemAdd_Click();
    EXPECT_EQ(lines(), "RICE 3.2 320.00|RICE 1.0 0");
    EXPECT_EQ(p->lblItemTotalValue->text(), "320.00");
}

// Without the price look-up, a line is added as a plain line.
TEST_F(PosWindowTest, WithoutPriceLookUpAddAddsAPlainLine) {
    gPriceLookUpYN = false;
    openPos();
    keyLine("OIL", "2");
    EXPECT_EQ(lines(), "OIL 2 80.00");
    EXPECT_EQ(p->grdItem->TextMatrix(1, line::MultiGroupCode), "0");
}

// Removing a line takes its own serial numbers (same item at another rate keeps its own) and the
// free items it earned.
TEST_F(PosWindowTest, RemovingALineTakesItsOwnSerialsAndItsFreeItems) {
    db().execute("UPDATE ITEM SET ItemBatchSerial = 2 WHERE ItemCode = ?", {kPen});
    openPos();
    keyLine("PEN", "1");
    p->txtItemRefNo->setText("PEN");
    p->txtItemRefNo_LostFocus();
    p->txtItemRate->setText("12");
    p->txtItemRate_LostFocus();
    p->btnItemAdd_Click();
    keyLine("SOAP", "4");
    ASSERT_EQ(lines(), "PEN 1 10.15|PEN 1 12.00|SOAP 4 80.00|FREEBIE 2 ");
    for (const char* rate : {"10.15", "12.00"}) {
        auto* serial = p->lvwItemDetails->addListItem(QString::number(p->lvwItemDetails->count() + 1));
        serial->setSubItems(2, QString::number(kPen));
        serial->setSubItems(3, QStringLiteral("SN-") + QLatin1String(rate));
        serial->setSubItems(5, QLatin1String(rate));
    }

    p->grdItem->setRow(2);
    p->grdItem_DblClick();
    p->btnItemRemove_Click();
    ASSERT_EQ(p->lvwItemDetails->count(), 1);
    EXPECT_EQ(p->lvwItemDetails->ListItems(1)->SubItems(3), "SN-10.15");

    takeBackItem("SOAP");
    p->btnItemRemove_Click();
    EXPECT_EQ(lines(), "PEN 1 10.15");
    EXPECT_EQ(p->lvwFreeItemInfo->count(), 0);
    EXPECT_EQ(p->lblItemTotalValue->text(), "10.15");
}

// main.sub quantities are checked against the stock as counts of sub units: of a box of 12 pieces,
// 1.15 (27 pieces) is more than a stock of 2.01 (25 pieces) although it reads smaller.
TEST_F(PosWindowTest, SubUnitQuantitiesAreCheckedAgainstStockInSubUnits) {
    db().execute("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, UOMCode, SubQuantity, FormatDigits, SaleRate,"
                 " VATTaxCode, StockRequired) VALUES (206, 'BOX', 'BOX', 1, 12, 2, 60, 21, 1)");
    openPos();
    p->txtItemRefNo->setText("BOX");
    p->txtItemRefNo_LostFocus();
    p->mStockItemYN = true;
    struct Case {
        const char *stock, *quantity;
        bool passes;
    } const cases[] = {{"2.01", "1.15", false}, {"2.01", "2.01", true}, {"2.01", "2.02", false}, {"0.00", "0.01", false}};
    for (const auto& c : cases) {
        p->lblCurrentStk->setText(QLatin1String(c.stock));
        p->txtItemQuantity->setText(QLatin1String(c.quantity));
        EXPECT_EQ(p->Grid_Data_Check(), c.passes) << c.stock << " " << c.quantity;
    }
    EXPECT_TRUE(told("Stock does not exist"));
}

// An item the item master marks cancelled is not sold.
TEST_F(PosWindowTest, AWithdrawnItemCannotBeSold) {
    db().execute("UPDATE ITEM SET ActiveStatus = 2 WHERE ItemCode = ?", {kOil});
    openPos();
    keyLine("OIL", "1");
    EXPECT_EQ(lines(), "");
    EXPECT_TRUE(told("This item is withdrawn from sale"));
}

// Change is given from what the customer pays: the net amount after round-off. Without the
// round-off setting a stored round-off is never added to a recomputed bill.
TEST_F(PosWindowTest, ChangeIsWorkedOutFromTheRoundedNetAmount) {
    db().execute("UPDATE TAXMASTER SET IsActive = 0 WHERE TaxCode = 25");
    openPos();
    keyLine("PEN", "3"); // 30.45, rounded to 30.00
    p->txtCashReceived->setText("50");
    EXPECT_EQ(p->lblTotalNetAmount->text(), "30.45");
    EXPECT_EQ(p->lblNetAmount->text(), "30.00");
    EXPECT_EQ(p->lblToPay->text(), "20.00");

    gBillRoundYN = false;
    p->txtReoundedOfDifferrenceAmount->setText("0.75"); // as a loaded bill stored it
    keyLine("PEN", "1");
    EXPECT_EQ(p->lblNetAmount->text(), "40.60");
    EXPECT_EQ(p->lblToPay->text(), "9.40");
}

// Only the last four digits of a card stay; a new bill forgets the card.
TEST_F(PosWindowTest, CardNumbersKeepTheirLastFourDigitsAndANewBillForgetsTheCard) {
    openPos();
    p->txtCreditCardNo->setText("4111 1111 1111 1234");
    p->txtCreditCardNo_LostFocus();
    p->txtCardHolderName->setText("A CUSTOMER");
    p->txtBankName->setText("ANY BANK");
    EXPECT_EQ(p->txtCreditCardNo->text(), "XXXX1234");
    p->btnNew_Click();
    EXPECT_EQ((QStringList{p->txtCreditCardNo->text(), p->txtCardHolderName->text(), p->txtBankName->text()}),
              (QStringList{"", "", ""}));
}

// Clearing the customer puts the cash customer's terms back: tax type, rate mode and accounts.
TEST_F(PosWindowTest, ClearingTheCustomerResetsItsTaxTypeRateModeAndAccounts) {
    db().execute("UPDATE CUSTOMER SET CustomerType = 1, SalesAccountCode = 77, CustomerAccountCode = 78 WHERE"
                 " CustCode = ?",
                 {kC3});
    openPos();
    const int cashAccount = p->mSalesAccountCode;
    p->txtCustRefName->setText("C3");
    p->txtCustRefName_LostFocus();
    EXPECT_EQ(p->cmbSalesTaxType->currentText(), "CST Sales");
    EXPECT_EQ(p->windowTitle(), "QS- Dealer Price");
    EXPECT_EQ(p->mSalesAccountCode, 77);
    // Ctrl+F9 lists the customer's open bills.
    db().execute("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcMlCo) VALUES (?, 'C3 STORES', 'C3', 20009)",
                 {kC3});
    db().execute("INSERT INTO SALES (SalesNo, SalesDate, Customer, NetAmount, FinYearCode, BranchCode) "
                 "VALUES ('A9', '2026-05-02', ?, 75, 1, 1)",
                 {kC3});
    prompts.onNextDialog([](QDialog&) { return int(QDialog::Rejected); });
    p->keyPreview(Qt::Key_F9, Qt::ControlModifier, {});
    EXPECT_EQ(prompts.dialogs, QStringList{"frmListOfBills"});

    p->cmdCustomerClear_Click();
    EXPECT_EQ(p->cmbSalesTaxType->currentIndex(), 0);
    EXPECT_TRUE(p->mVATSalesYN);
    EXPECT_EQ(p->windowTitle(), "QS- Retail Price");
    EXPECT_EQ((QList<int>{p->mCustomerCode, p->mSalesAccountCode, p->mCustomerAccountCode}),
              (QList<int>{0, cashAccount, 4000000}));
}

// A clerk's rate box follows the rate-change right and the discount boxes the item-discount right,
// when an item is looked up and when a line is taken back.
TEST_F(PosWindowTest, RateAndDiscountBoxesFollowTheClerksRights) {
    struct Case {
        int rateChange, itemDiscount;
    } const cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "RateChange " << c.rateChange << " ItemDiscount " << c.itemDiscount);
        db().execute("DELETE FROM SALESENTRYRIGHTS");
        db().execute("DELETE FROM USERMASTER WHERE UserCode = 7");
        signInClerk(c.rateChange, c.itemDiscount);
        openPos();
        EXPECT_EQ(p->txtItemRate->isEnabled(), c.rateChange == 1);
        keyLine("PEN", "1");
        p->txtItemRefNo->setText("OIL");
        p->txtItemRefNo_LostFocus();
        EXPECT_EQ(p->txtDiscountPercent->isEnabled(), c.itemDiscount == 1);
        EXPECT_EQ(p->txtDiscountValue->isEnabled(), c.itemDiscount == 1);
        p->Clear_ItemDetails();
        takeBackItem("PEN");
        EXPECT_EQ(p->txtDiscountPercent->isEnabled(), c.itemDiscount == 1);
        ui::WindowRegistry::forget(p);
        delete p.data();
    }
}

// The window is refused to a user without its access right, however it is opened; printing needs
// the print right.
TEST_F(PosWindowTest, TheWindowAndItsPrintCheckTheUsersRights) {
    signInClerk(1, 1);
    openPos().show();
    EXPECT_TRUE(p.isNull() || !p->isVisible());
    EXPECT_TRUE(told(RightDeniedMessage(1)));

    grantPos(7, 1, 0);
    prompts.messages.clear();
    openPos().show();
    ASSERT_FALSE(p.isNull());
    EXPECT_TRUE(p->isVisible());
    p->btnPrint_Click();
    EXPECT_TRUE(told(RightDeniedMessage(6)));
    // Goods taken back become a sales return, which the clerk may not enter.
    p->fraExchange_Toggle();
    EXPECT_TRUE(p->fraExchange->isHidden());
    EXPECT_TRUE(told(RightDeniedMessage(2)));
}

// Ctrl+L locks the entry screen; the signed-in user's password opens it again.
TEST_F(PosWindowTest, TheLockIsUndoneWithTheUsersPassword) {
    signInClerk(1, 1);
    grantPos(7, 1, 1);
    openPos().show();
    QCoreApplication::processEvents();
    posPress(p->focusWidget() ? p->focusWidget() : p.data(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(p->paused());
    prompts.onNextDialog([](QDialog& d) {
        d.findChild<QLineEdit*>("txtPassword")->setText("clerk-pw");
        return int(QDialog::Accepted);
    });
    posPress(p, Qt::Key_L, Qt::ControlModifier);
    EXPECT_FALSE(p->paused());
}

} // namespace invoicetest

namespace invoicetest {

// Goods of an earlier bill of this branch come back at most as many as are still returnable (5 sold,
// 2 returned, 1 taken back in an exchange made at another branch), above none, at the bill's rate;
// their worth comes off what the customer pays, and a row taken back can be removed and Add works
// again.
TEST_F(PosWindowTest, AnExchangeTakesBackWhatIsStillReturnableAtTheBillsRate) {
    auto& d = db();
    d.execute("UPDATE TAXMASTER SET IsActive = 0 WHERE TaxCode = 25");
    d.execute("INSERT INTO SALES (SalesNo, SalesDate, Customer, BranchCode, FinYearCode) VALUES ('S-100', ?, 4000000,"
              " ?, ?)",
              {gWorkingDate, gBranchCode, gFinYearCode});
    d.execute("INSERT INTO SALESITEMS (SalesNo, SalesDate, ItemCode, ItemQuantity, ItemRate, PurchaseNo, GodownCode,"
              " SerialNo, FinYearCode, BranchCode) VALUES ('S-100', ?, ?, 5, 10, 'P9', 1, 1, ?, ?)",
              {gWorkingDate, kPen, gFinYearCode, gBranchCode});
    const auto giveBack = [&](const char* no, const char* salesNo, const char* basedOn, int branch, double qty) {
        d.execute("INSERT INTO SALESRETURN (SalesReturnNo, SalesReturnDate, SalesNo, SalesReturnBasedOnNo,"
                  " SalesReturnBasedOnFinYear, BranchCode, FinyearCode) VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {no, gWorkingDate, salesNo, basedOn, gFinYearCode, branch, gFinYearCode});
        d.execute("INSERT INTO SALESRETURNITEMS (SalesReturnNo, SalesReturnDate, ItemCode, ItemQuantity, BranchCode,"
                  " FinYearCode) VALUES (?, ?, ?, ?, ?, ?)",
                  {no, gWorkingDate, kPen, qty, branch, gFinYearCode});
    };
    giveBack("R1", "S-100", "", gBranchCode, 2);
    giveBack("R2", "S-200", "S-100", gBranchCode + 1, 1);
    openPos();
    p->fraExchange_Toggle();
    ASSERT_FALSE(p->fraExchange->isHidden());

    p->txtSalesNumber->setText("S-999");
    p->txtSalesNumber_LostFocus();
    EXPECT_TRUE(told("Sales Number Does not exit"));
    p->txtSalesNumber->setText("S-100");
    p->txtSalesNumber_LostFocus();
    EXPECT_EQ(p->lblSalesDate->text(), gWorkingDate.toString("dd/MM/yyyy"));
    p->txtExItemID->setText("pen");
    p->txtExItemID_LostFocus();
    EXPECT_EQ((QStringList{p->txtExItemQuantity->text(), p->txtExItemRate->text(), p->txtExItemValue->text()}),
              (QStringList{"2", "10.00", "20.00"}));
    for (const char* refused : {"3", "0"}) {
        p->txtExItemQuantity->setText(QLatin1String(refused));
        p->cmdExAddItem_Click();
        EXPECT_EQ(p->grdExchange->Rows(), 1) << refused;
    }
    EXPECT_TRUE(told("Only 2 of this item can be taken back on this bill"));
    p->txtExItemQuantity->setText("2");
    p->txtExItemQuantity_LostFocus();
    p->cmdExAddItem_Click();
    ASSERT_EQ(p->grdExchange->Rows(), 2);
    EXPECT_EQ(p->txtExchangeAmount->text(), "20.00");

    keyLine("PEN", "5"); // 50.75 less 20.00 taken back: 30.75, rounded to 31.00
    EXPECT_EQ(p->lblTotalNetAmount->text(), "30.75");
    EXPECT_EQ(p->lblNetAmount->text(), "31.00");

    p->txtExItemID->setText("PEN");
    p->txtExItemID_LostFocus();
    EXPECT_EQ(p->txtExItemQuantity->text(), "0") << "the exchange already takes back what was left";

    p->grdExchange->setRow(1);
    p->grdExchange_DblClick();
    p->cmdExAddItem_Click();
    EXPECT_TRUE(told("This operation not allowed int Item Edit mode"));
    prompts.answerNext(Answer::Yes);
    p->cmdExRemoveItem_Click();
    EXPECT_EQ(p->grdExchange->Rows(), 1);
    EXPECT_EQ(p->txtExchangeAmount->text(), "0.00");
    EXPECT_EQ(p->lblNetAmount->text(), "51.00");
    p->txtExItemID->setText("PEN");
    p->txtExItemID_LostFocus();
    p->txtExItemQuantity->setText("1");
    p->cmdExAddItem_Click();
    EXPECT_EQ(p->grdExchange->Rows(), 2) << "Add works again after the row was taken back";
}

} // namespace invoicetest

namespace invoicetest {

// The free items of a changed line follow its quantity (SOAP: one FREEBIE for every two), also when
// a line of the same item joins it.
TEST_F(PosWindowTest, FreeItemsFollowAChangedOrJoinedLine) {
    struct Case {
        const char *from, *to, *expected;
    } const cases[] = {{"4", "6", "SOAP 6 120.00|FREEBIE 3 "},
                       {"4", "1", "SOAP 1 20.00"},
                       {"1", "3", "SOAP 3 60.00|FREEBIE 1 "},
                       {"4", "5", "SOAP 5 100.00|FREEBIE 2 "}};
    // An offer that asks for no quantity earns nothing and keeps no other offer from applying.
    db().execute("INSERT INTO ITEMFREEOFFER (SalesItemCode, SalesItemQuantity, FreeItemCode, FreeItemQuantity,"
                 " EffectiveDateFrom, EffectiveDateTo, Blocked) VALUES (?, 0, ?, 1, ?, ?, 0)",
                 {kSoap, kPen, QDate::currentDate().addYears(-1), QDate::currentDate().addYears(1)});
    openPos();
    for (const auto& c : cases) {
        p->btnNew_Click();
        keyLine("SOAP", QLatin1String(c.from));
        takeBackItem("SOAP");
        p->txtItemQuantity->setText(QLatin1String(c.to));
        p->txtItemQuantity_LostFocus();
        p->btnItemAdd_Click();
        EXPECT_EQ(lines(), c.expected) << c.from << " to " << c.to;
    }
    gIncludeItemYN = true;
    p->btnNew_Click();
    keyLine("SOAP", "1");
    keyLine("SOAP", "1");
    EXPECT_EQ(lines(), "SOAP 2 40.00|FREEBIE 1 ");
}

// The print keys print a bill that was saved, never the number a new bill only previews; the
// template's free quantity field is found whatever its case.
TEST_F(PosWindowTest, PrintingTakesTheSavedBillAndReadsTheTemplatesFreeQuantityField) {
    openPos();
    QString answer;
    p->plugins.save = [&] { return answer; };
    p->btnSave_Click();
    EXPECT_EQ(p->mLastSavedNo, "");
    answer = QStringLiteral("S-7");
    p->btnSave_Click();
    EXPECT_EQ(p->mLastSavedNo, "S-7");
    // Ctrl+F11 offers the sales templates in the list it filled.
    prompts.onNextDialog([](QDialog&) { return int(QDialog::Rejected); });
    p->show();
    QApplication::setActiveWindow(p);
    posPress(p->focusWidget() ? p->focusWidget() : p.data(), Qt::Key_F11, Qt::ControlModifier);
    EXPECT_EQ(prompts.dialogs.value(0), "frmSearchVar");
    EXPECT_TRUE(gstrSearchVarQuery.contains("PRINTINGPREFORMAT"));
    struct Case {
        const char* body;
        bool freeQuantity;
    } const cases[] = {{"[Item Name,20][free quantity,5]", true}, {"[FREE QTY,5]", false}, {"no fields", false}};
    for (const auto& c : cases) {
        gbooFreeQtyField = false;
        EXPECT_TRUE(modPreFormat::Data_Check_Preformat(p->formName(), QLatin1String(c.body)));
        EXPECT_EQ(gbooFreeQtyField, c.freeQuantity) << c.body;
    }
}

} // namespace invoicetest

namespace invoicetest {

// From the keyboard: Ctrl+G goes to the bill's last line, Enter takes it back into the strip, F7
// hands the cash sale's net amount to the cash box.
TEST_F(PosWindowTest, TheKeyboardReachesTheLinesAndTheCashBox) {
    openPos();
    p->show();
    QApplication::setActiveWindow(p);
    keyLine("PEN", "1");
    keyLine("OIL", "1");
    posPress(p->focusWidget() ? p->focusWidget() : p.data(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(p->focusWidget(), p->grdItem);
    posPress(p->grdItem, Qt::Key_Return);
    EXPECT_EQ(p->btnItemAdd->text(), "&Clear");
    EXPECT_EQ(p->txtItemRefNo->text(), "OIL");
    posPress(p->focusWidget(), Qt::Key_F7);
    EXPECT_EQ(p->txtCashReceived->text(), p->lblNetAmount->text());
    EXPECT_EQ(p->focusWidget(), p->txtCashReceived);
}

} // namespace invoicetest

namespace invoicetest {

// A VAT customer's lines book their tax in the bill's tax grid, a sub-unit line like any other; a
// changed line moves its tax and a removed one takes it away. By hand:
//   PEN 3 x 10.15 = 30.45, VAT 5 % 1.52;  RICE 2.5 bags 250.00, VAT 12.50, changed to 1.5: 150.00, 7.50
//   PEN removed: VAT row 7.50; freight 2 % of 150.00 = 3.00; total 160.50, rounded (half to even) 160.00
TEST_F(PosWindowTest, LineTaxesFollowTheLinesIntoTheTaxGrid) {
    openPos();
    p->txtCustRefName->setText("C1");
    p->txtCustRefName_LostFocus();
    ASSERT_EQ(p->cmbSalesTaxType->currentText(), "VAT Sales");
    keyLine("PEN", "3");
    keyLine("RICE", "2.5");
    EXPECT_EQ(posTaxRow(21), "14.02");
    takeBackItem("RICE");
    p->txtItemQuantity->setText("1.5");
    p->txtItemQuantity_LostFocus();
    p->btnItemAdd_Click();
    EXPECT_EQ(posTaxRow(21), "9.02");
    takeBackItem("PEN");
    p->btnItemRemove_Click();
    EXPECT_EQ(lines(), "RICE 1.5 150.00");
    EXPECT_EQ(posTaxRow(21), "7.50");
    EXPECT_EQ((QStringList{p->lblTaxAmount->text(), p->lblChargesAmount->text(), p->lblTotalNetAmount->text(),
                           p->lblNetAmount->text()}),
              (QStringList{"7.50", "3.00", "160.50", "160.00"}));
}

} // namespace invoicetest
