// The sales invoice window keyed as an operator would, on a shop whose figures are worked out
// by hand (InvoiceShop.h).
#include "InvoiceShop.h"

#include "core/Formatting.h"
#include "sales/common/modTax.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/frmSearch.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace invoicetest {

using namespace Public_Dec;
using quillora::ui::Answer;
namespace line = modInvoice::line;

namespace {

void press(QWidget* control, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(control, &event);
    QCoreApplication::processEvents();
}

} // namespace

class InvoiceWindowTest : public InvoiceShop {};

// Customer, four items (one with a sub unit, one earning a free item), a change, a line taken
// back and put back unchanged, and a removal. By hand:
//   PEN  3 x 10.15 = 30.45, VAT 5 % 1.5225 -> 1.52
//   RICE 2.5 (2 bags 5 kg) x 100 = 250.00, VAT 5 % 12.50 (the sub-unit line is taxed too)
//   SOAP 4 x 20 = 80.00 earning FREEBIE 2; changed to 6: 120.00, VAT 6.00, FREEBIE 3
//   OIL  2 x 40 = 80.00, VAT 12.5 % 10.00; removed
//   lines 400.45; freight (type 4) 2 % 8.01; VAT 5 % row 20.02, 12.5 % row 0.00
//   total 400.45 + 8.01 + 20.02 = 428.48; rounded once to 428.00 (-0.48)
TEST_F(InvoiceWindowTest, AnInvoiceKeyedThroughTheWindowAddsUpAsWorkedOutByHand) {
    open();
    customer("C1");
    key("PEN", "3");
    key("RICE", "2.5");
    key("SOAP", "4");
    key("OIL", "2");
    ASSERT_EQ(w->grdItem->Rows(), 6) << "four lines and the free line";
    EXPECT_EQ(cell(4, line::ItemCode), "204");
    EXPECT_EQ(cell(4, line::Quantity), "2");

    takeBack(3);
    EXPECT_EQ(w->btnItemAdd->text(), "&Clear");
    w->txtItemQuantity->setText("6");
    w->txtItemQuantity_LostFocus();
    w->btnItemAdd_Click();

    takeBack(1);
    w->btnItemAdd_Click();
    EXPECT_FALSE(w->mbooItemEditMode);

    takeBack(4);
    ASSERT_EQ(cell(4, line::ItemId), "OIL");
    prompts.answerNext(Answer::Yes);
    w->btnItemRemove_Click();

    const QStringList expected[] = {{"1", "PEN", "3", "10.15", "30.45", "5", "1.52"},
                                    {"2", "RICE", "2.5", "100.00", "250.00", "5", "12.5"},
                                    {"3", "SOAP", "6", "20.00", "120.00", "5", "6"},
                                    {"4", "FREEBIE", "3", "", "", "", ""}};
    ASSERT_EQ(w->grdItem->Rows(), 5);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ((QStringList{cell(r, line::Sl), cell(r, line::ItemId), cell(r, line::Quantity), cell(r, line::Rate),
                               cell(r, line::Value), cell(r, line::TaxPercent), cell(r, line::TaxValue)}),
                  expected[r - 1])
            << "row " << r;
    EXPECT_EQ(taxRow(21), "20.02");
    EXPECT_EQ(taxRow(22), "0.00");
    EXPECT_EQ(taxRow(25), "8.01");
    EXPECT_EQ((QStringList{w->lblItemTotalValue->text(), w->lblDeductionAmount->text(), w->lblTotalAmount->text(),
                           w->lblChargesAmount->text(), w->lblTaxAmount->text(), w->lblTotalNetAmount->text(),
                           w->txtReoundedOfDifferrenceAmount->text(), w->lblNetAmount->text()}),
              (QStringList{"400.45", "0.00", "400.45", "8.01", "20.02", "428.48", "-0.48", "428.00"}));
    EXPECT_TRUE(prompts.unexpected.isEmpty()) << prompts.unexpected.join('\n').toStdString();
}

// The operator's first look at the window: it fits the screen, Enter walks the strip, F2 finds
// an item; with QUILLORA_WINDOW_PICTURES naming a folder its picture is kept there.
TEST_F(InvoiceWindowTest, TheWindowFitsTheScreenEnterMovesOnAndF2FindsAnItem) {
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

    customer("C1");
    w->txtItemRefNo->setFocus();
    prompts.onNextDialog([](QDialog& d) {
        auto& search = static_cast<frmSearch&>(d);
        search.txtId->setText("OIL");
        search.txtID_KeyDown(Qt::Key_F2);
        search.cmdOk_Click();
        return d.result();
    });
    press(w->txtItemRefNo, Qt::Key_F2);
    EXPECT_EQ(w->txtItemRefNo->text(), "OIL");
    EXPECT_EQ(w->focusWidget(), w->txtItemQuantity);
    w->txtItemRefNo_LostFocus();
    EXPECT_EQ(w->mlngItemCode, kOil);

    w->txtItemQuantity->setFocus();
    press(w->txtItemQuantity, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->txtItemRate);
    press(w->txtItemRate, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->txtTaxPrecentage);
    press(w->txtTaxPrecentage, Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_FALSE(w->txtTaxPrecentage->text().contains('a')) << "a number box takes no letters";

    if (const QString folder = qEnvironmentVariable("QUILLORA_WINDOW_PICTURES"); !folder.isEmpty()) {
        key("OIL", "2");
        key("PEN", "3");
        EXPECT_TRUE(w->grab().save(folder + "/frmSales.png"));
    }
}

TEST_F(InvoiceWindowTest, TheMasterSaleRateIsUpdatedOnlyWithTheItemMastersUpdateRightAndIsLogged) {
    struct Case {
        bool clerk;
        double rateAfter;
        int actions;
    };
    for (const Case& c : {Case{true, 10.15, 0}, Case{false, 12, 1}}) {
        SCOPED_TRACE(c.clerk ? "clerk" : "administrator");
        if (c.clerk)
            signInClerk(1, 1);
        open();
        customer("C1");
        w->txtItemRefNo->setText("PEN");
        w->txtItemRefNo_LostFocus();
        w->txtItemRate->setText("12.00");
        prompts.answerNext(Answer::Yes);
        w->keyPreview(Qt::Key_R, Qt::ControlModifier, {});
        EXPECT_DOUBLE_EQ(db().scalar("SELECT SaleRate FROM ITEM WHERE ItemCode = ?", {kPen}).toDouble(), c.rateAfter);
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmProductNormal' AND"
                              " RefNumber = '201' AND UserAction = 3")
                      .toInt(),
                  c.actions);
        EXPECT_EQ(prompts.messages.last().text,
                  c.clerk ? RightDeniedMessage(3) : QStringLiteral(" Update Successfully "));
        quillora::ui::WindowRegistry::forget(w);
        delete w.data();
        prompts.messages.clear();
        db().execute("DELETE FROM USERMASTER WHERE UserCode = 7");
        db().execute("DELETE FROM SALESENTRYRIGHTS WHERE UserCode = 7");
        gUserCode = 1;
        gUserType = 1;
    }
}

TEST_F(InvoiceWindowTest, WithoutPriceLookUpARetailOrDealerCustomerGetsTheItemsSalePriceNotItsCost) {
    for (const auto& [id, rate] : {std::pair{"C1", "10.15"}, std::pair{"NT", "9.15"}}) {
        open();
        customer(id);
        w->txtItemRefNo->setText("PEN");
        w->txtItemRefNo_LostFocus();
        EXPECT_EQ(w->txtItemRate->text(), rate) << id;
        quillora::ui::WindowRegistry::forget(w);
        delete w.data();
    }
}

TEST_F(InvoiceWindowTest, TheRateBoxFollowsTheRateChangeRightAndTheDiscountBoxesTheItemDiscountRight) {
    for (const auto& [rateChange, itemDiscount] : {std::pair{0, 1}, std::pair{1, 0}}) {
        signInClerk(rateChange, itemDiscount);
        open();
        customer("C1");
        w->txtItemRefNo->setText("PEN");
        w->txtItemRefNo_LostFocus();
        w->txtDiscountPercent_LostFocus();
        EXPECT_EQ(w->txtItemRate->isEnabled(), rateChange == 1);
        EXPECT_EQ(w->txtDiscountPercent->isEnabled(), itemDiscount == 1);
        EXPECT_EQ(w->txtDiscountValue->isEnabled(), itemDiscount == 1);
        quillora::ui::WindowRegistry::forget(w);
        delete w.data();
        db().execute("DELETE FROM USERMASTER WHERE UserCode = 7");
        db().execute("DELETE FROM SALESENTRYRIGHTS WHERE UserCode = 7");
    }
}

TEST_F(InvoiceWindowTest, AnotherCustomerOrNoneStartsFromNothingThePreviousCustomerSet) {
    open();
    customer("NT");
    EXPECT_EQ(w->mlngCustCode, kNoTax);
    EXPECT_TRUE(w->mbooNoTax);
    EXPECT_TRUE(w->mbooDealerRate);
    EXPECT_EQ(w->cmbSalesTaxType->currentIndex(), 0);
    EXPECT_EQ(w->cmbTaxPercentage->currentIndex(), 0);
    EXPECT_DOUBLE_EQ(w->mdblCreditLimit, 5000);
    EXPECT_EQ(w->mlngPriceListCode, 3);
    EXPECT_EQ(w->mlngSalesAccountCode, 2);
    EXPECT_EQ(w->mlngCustomerAccountCode, kNoTax);

    customer("C1"); // typed over the ID box and left: C1 becomes the invoice's customer
    EXPECT_EQ(w->mlngCustCode, kC1);
    EXPECT_EQ(w->txtCustomer->text(), "C1 TRADERS");
    EXPECT_FALSE(w->mbooNoTax);
    EXPECT_TRUE(w->mbooRetailRate);
    EXPECT_EQ(w->cmbSalesTaxType->currentText(), "VAT Sales");
    EXPECT_EQ(w->cmbTaxPercentage->currentData().toInt(), 21);
    EXPECT_DOUBLE_EQ(w->mdblCreditLimit, 0);
    EXPECT_EQ(w->mlngPriceListCode, 0);
    EXPECT_EQ(w->cmbDespatchAddressCode->count(), 2);
    EXPECT_EQ(w->lblDespatchAddressLine01->text(), "C1 HOUSE");
    w->cmbDespatchAddressCode->setCurrentIndex(1);
    EXPECT_EQ(w->lblDespatchAddressLine01->text(), "GODOWN STREET");

    customer("NOSUCH");
    EXPECT_EQ(w->mlngCustCode, kC1) << "an unknown ID changes nothing";
    EXPECT_EQ(w->txtCustRefName->text(), "NOSUCH");

    w->cmdCustomerClear_Click();
    EXPECT_EQ(w->mlngCustCode, 0);
    EXPECT_EQ(w->mlngCustomerAccountCode, 0);
    EXPECT_EQ(w->cmbDespatchAddressCode->count(), 0);
    EXPECT_TRUE(w->lblDespatchAddressLine01->text().isEmpty());
}

TEST_F(InvoiceWindowTest, ChangingTheTaxTypeWithLinesAsksAndRecomputesEveryLineOrKeepsTheOldType) {
    open();
    customer("C1");
    EXPECT_EQ(w->cmbTaxPercentage->count(), 3) << "No Tax and the two active VAT taxes, not the inactive one";
    key("PEN", "3");
    ASSERT_EQ(w->grdItem->Rows(), 2);

    prompts.answerNext(Answer::No);
    w->cmbSalesTaxType->setCurrentIndex(2);
    EXPECT_EQ(w->cmbSalesTaxType->currentIndex(), 1);
    EXPECT_EQ(cell(1, line::TaxCode), "21");
    EXPECT_EQ(taxRow(21), "1.52");

    prompts.answerNext(Answer::Yes);
    w->cmbSalesTaxType->setCurrentIndex(2);
    EXPECT_FALSE(w->mbooVATSale);
    EXPECT_EQ((QStringList{cell(1, line::TaxCode), cell(1, line::TaxPercent), cell(1, line::TaxValue)}),
              (QStringList{"23", "2", "0.61"}));
    EXPECT_EQ(taxRow(21), "0.00");
    EXPECT_EQ(taxRow(23), "0.61");
    EXPECT_EQ(w->lblTaxAmount->text(), "0.61");

    prompts.answerNext(Answer::Yes);
    w->cmbSalesTaxType->setCurrentIndex(0);
    EXPECT_EQ(cell(1, line::TaxValue), "0");
    EXPECT_EQ(w->lblTaxAmount->text(), "0.00");
}

TEST_F(InvoiceWindowTest, AShopWithASingleSalesTypeOpensTheWindowCompletely) {
    db().execute("DELETE FROM SALESTYPEMASTER WHERE SalesTypeCode <> 1");
    open();
    EXPECT_EQ(w->cmbSalesType->count(), 1);
    EXPECT_EQ(w->cmbSalesType->currentIndex(), 0);
    EXPECT_EQ(w->mlngSalesTypeCode, 1);
    EXPECT_FALSE(w->txtSalesNo->text().isEmpty());
    EXPECT_EQ(w->grdTax->Cols(), 11);
    EXPECT_EQ(w->cmbWarrantyType->count(), 3);
    EXPECT_EQ(w->cmbTaxPercentage->count(), 3);
}

TEST_F(InvoiceWindowTest, ThePauseNeedsTheUsersPasswordAndClosingAsksBeforeKeyedLinesAreLost) {
    open().show();
    w->keyPreview(Qt::Key_L, Qt::ControlModifier, {});
    EXPECT_TRUE(w->paused());
    for (const auto& [password, resumed] : {std::pair{"wrong", false}, std::pair{"admin-test-pw", true}}) {
        prompts.onNextDialog([password = QString(password)](QDialog& d) {
            d.findChild<QLineEdit*>("txtPassword")->setText(password);
            return int(QDialog::Accepted);
        });
        w->keyPreview(Qt::Key_L, Qt::ControlModifier, {});
        EXPECT_EQ(w->paused(), !resumed) << password;
    }

    // F12 saves; the save itself prints what it stored (invoice_print_test.cpp).
    int saves = 0;
    w->plugins.save = [&] { return ++saves, false; };
    w->keyPreview(Qt::Key_F12, Qt::NoModifier, {});
    EXPECT_EQ(saves, 1);

    customer("C1");
    key("PEN", "3");
    for (int k : {Qt::Key_F4, Qt::Key_Escape}) {
        prompts.answerNext(Answer::No);
        w->keyPreview(k, Qt::NoModifier, {});
        QCoreApplication::processEvents();
        ASSERT_TRUE(w) << "the window stays with its line";
        EXPECT_EQ(w->grdItem->Rows(), 2);
    }
    prompts.answerNext(Answer::Yes);
    w->keyPreview(Qt::Key_F4, Qt::NoModifier, {});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
}

TEST_F(InvoiceWindowTest, RemovingALineAsksAndTakesItsFreeItemsAndOnlyItsOwnSerialNumbers) {
    db().execute("UPDATE ITEM SET ItemBatchSerial = 2 WHERE ItemCode = ?", {kSoap});
    open();
    customer("C1");
    key("SOAP", "4");
    key("SOAP", "1", "25");
    ASSERT_EQ(w->grdItem->Rows(), 4);
    EXPECT_EQ(cell(2, line::ItemId), "FREEBIE");
    EXPECT_EQ(cell(2, line::Quantity), "2");
    for (const char* rate : {"20", "25"}) {
        auto* serial = w->lvwItemDetails->addListItem("1");
        serial->setSubItems(2, "203");
        serial->setSubItems(3, QString("SN-") + rate);
        serial->setSubItems(5, rate);
    }

    takeBack(1);
    prompts.answerNext(Answer::No);
    w->btnItemRemove_Click();
    EXPECT_EQ(w->grdItem->Rows(), 4);
    EXPECT_EQ(w->lvwItemDetails->count(), 2);

    prompts.answerNext(Answer::Yes);
    w->btnItemRemove_Click();
    ASSERT_EQ(w->grdItem->Rows(), 2) << "the line and the free item it earned are gone";
    EXPECT_EQ(cell(1, line::ItemId), "SOAP");
    EXPECT_EQ(cell(1, line::Rate), "25.00");
    EXPECT_EQ(w->lvwFreeItemInfo->count(), 0);
    ASSERT_EQ(w->lvwItemDetails->count(), 1);
    EXPECT_EQ(w->lvwItemDetails->ListItems(1)->SubItems(3), "SN-25");
    EXPECT_EQ(w->lblItemTotalValue->text(), "25.00");
}

TEST_F(InvoiceWindowTest, AnExistingSalesNumberIsToldWhenTheNumberIsLeftNotAtEveryKey) {
    open();
    // An outward entry holds the number: it is no invoice the window could open instead.
    db().execute("INSERT INTO SALES (SalesNo, SalesDate, BranchCode, FinYearCode, EntryTypeOut)"
                 " VALUES (?, ?, 1, 1, 1)",
                 {w->txtSalesNo->text().trimmed(), QDate::currentDate()});
    customer("C1");
    w->show();
    w->txtItemRefNo->setFocus();
    press(w->txtItemRefNo, Qt::Key_P, Qt::NoModifier, "P");
    EXPECT_TRUE(prompts.messages.isEmpty());
    w->txtSalesNo_LostFocus();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, "This Sales Number Already Exist In Sales");
}

TEST_F(InvoiceWindowTest, ALineMergedIntoMatchingRowsJoinsTheFirstOnlyAndTypedValuesStand) {
    gIncludeItemYN = true;
    db().execute("UPDATE ITEM SET MasterPriceYN = 1 WHERE ItemCode = ?", {kSoap});
    db().execute("DELETE FROM ITEMFREEOFFER");
    open();
    customer("C1");
    for (int r = 1; r <= 2; ++r) {
        w->grdItem->setRows(r + 1);
        for (const auto& [c, text] : {std::pair{line::ItemCode, "203"}, std::pair{line::ItemId, "SOAP"},
                                     std::pair{line::Quantity, "2"}, std::pair{line::Rate, "20.00"},
                                     std::pair{line::Value, "40.00"}, std::pair{line::ItemType, "2"}})
            w->grdItem->setTextMatrix(r, c, text);
    }
    key("SOAP", "3");
    ASSERT_EQ(w->grdItem->Rows(), 3) << "no row added";
    EXPECT_EQ(cell(1, line::Quantity), "5");
    EXPECT_EQ(cell(2, line::Quantity), "2");

    // A discount value typed without a percentage, and a tax value typed, stand.
    w->txtItemRefNo->setText("OIL");
    w->txtItemRefNo_LostFocus();
    w->txtItemQuantity->setText("2");
    w->txtItemQuantity_LostFocus();
    w->txtDiscountValue->setText("10");
    emit w->txtDiscountValue->textEdited("10");
    w->txtTaxValue->setText("8.80");
    emit w->txtTaxValue->textEdited("8.80");
    w->txtDiscountPercent_LostFocus();
    EXPECT_EQ((QStringList{w->txtDiscountValue->text(), w->txtItemValue->text(), w->txtTaxValue->text()}),
              (QStringList{"10.00", "70.00", "8.80"}));
}

// The totals, round-off once on the net amount, with charges of both types in the net amount.
TEST(InvoiceTotals, RoundOffHappensOnceOnTheNetAmount) {
    struct Case {
        QStringList values;
        QString typedRoundOff;
        bool billRound;
        QStringList expected; // item total, charges, total net, round-off, net
    };
    const Case cases[] = {
        {{"60.35", "40.25"}, "", true, {"100.60", "7.04", "107.64", "0.36", "108.00"}},
        {{"100.50"}, "", true, {"100.50", "7.04", "107.54", "0.46", "108.00"}},
        {{"100.00"}, "0.50", false, {"100.00", "7.00", "107.00", "0.50", "107.50"}},
        {{}, "0.50", true, {"0.00", "0.00", "0", "0.50", "0"}},
    };
    for (const Case& c : cases) {
        quillora::ui::FlexGrid items, taxes, deductions;
        items.setCols(46);
        items.setRows(1);
        for (const QString& v : c.values) {
            items.setRows(items.Rows() + 1);
            items.setTextMatrix(items.Rows() - 1, line::Value, v);
        }
        modTax::Tax_Grid_Align(taxes, deductions);
        // A charge of type 5 at 5 % and one of type 4 at 2 %, neither rounded itself.
        for (const auto& [type, percent] : {std::pair{5, "5"}, std::pair{4, "2"}}) {
            const int r = taxes.Rows();
            taxes.setRows(r + 1);
            taxes.setTextMatrix(r, modTax::col::Type, QString::number(type));
            taxes.setTextMatrix(r, modTax::col::Percent, percent);
            taxes.setTextMatrix(r, modTax::col::Amount, "0.00");
        }
        gItemWiseTaxYN = true;
        gintCallingScreen = 1;
        const auto t = modInvoice::Cal_Totals(items, taxes, deductions, c.typedRoundOff, c.billRound);
        EXPECT_EQ((QStringList{t.itemTotal, t.charges, t.totalNet, t.roundOff, t.net}), c.expected)
            << c.values.join('+').toStdString();
    }
}

// Every line is written whatever the price look-up, and a line of an item kept in stock always draws
// on lots, so that what it sells leaves them.
TEST(InvoiceAddRoute, EveryLineIsWrittenAndAStockLineDrawsOnLotsWhateverThePriceLookUp) {
    using modInvoice::AddRoute;
    struct Case {
        bool lookUp, stock, batch, changing;
        AddRoute route;
    };
    for (const Case& c : {Case{false, true, false, false, AddRoute::LotAllocation},
                          Case{false, true, true, true, AddRoute::LotAllocation},
                          Case{false, false, false, false, AddRoute::Plain},
                          Case{false, false, true, true, AddRoute::Change},
                          Case{true, false, true, false, AddRoute::Plain}, Case{true, false, false, true, AddRoute::Change},
                          Case{true, true, false, false, AddRoute::LotAllocation},
                          Case{true, false, false, false, AddRoute::LotAllocation}})
        EXPECT_EQ(modInvoice::Choose_AddRoutine(c.lookUp, c.stock, c.batch, c.changing), c.route)
            << c.lookUp << c.stock << c.batch << c.changing;
}

TEST_F(InvoiceWindowTest, TheSearchButtonsOfTheBasedOnBoxesLookUpAsF2DoesAndTheClearButtonsEmptyTheBox) {
    open();
    const int customerCode = db().scalar("SELECT CustCode FROM CUSTOMER WHERE CustRefName = 'C1'").toInt();
    db().execute("INSERT INTO QUOTATION (QuotationNumber, QuotationDate, Customer, SortOrderNo, BranchCode, FinYearCode)"
                 " VALUES ('Q7', ?, ?, 7, ?, ?)",
                 {QDate::currentDate(), customerCode, gBranchCode, gFinYearCode});
    w->show();
    prompts.onNextDialog([](QDialog& d) {
        auto& search = static_cast<frmSearch&>(d);
        search.txtId->setText("Q7");
        search.txtID_KeyDown(Qt::Key_F2);
        search.cmdOk_Click();
        return d.result();
    });
    w->cmdQuotationSearch->click();
    EXPECT_EQ(w->txtQuotationNo->text(), "Q7");
    EXPECT_TRUE(w->mbooQuotationBased);
    w->cmdClearQuotation->click();
    EXPECT_TRUE(w->txtQuotationNo->text().isEmpty());
    EXPECT_EQ(w->focusWidget(), w->txtQuotationNo);
}

} // namespace invoicetest
