// What leaving each box of the purchase strip checks, reformats and recomputes.
#include "PurchaseShop.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>

namespace purchasetest {

using namespace Public_Dec;

class PurchaseFieldsTest : public PurchaseShop {
protected:
    void item(const char* id) {
        w->txtItemRefNo->setText(id);
        w->txtItemRefNo_LostFocus();
    }
    QString told() const { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }
};

TEST_F(PurchaseFieldsTest, TheDiscountMayNotExceedTheLine) {
    open();
    supplier("S1");
    item("PEN");
    w->txtItemQuantity->setText("10");
    w->txtItemQuantity_LostFocus();
    struct Case {
        const char* percent;
        const char* message;
        const char* discount;
    };
    for (const Case& c : {Case{"100.01", " Discount Percentage Exceeded ", "0.00"}, Case{"100", "", "100.00"},
                          Case{"10", "", "10.00"}}) {
        SCOPED_TRACE(c.percent);
        prompts.messages.clear();
        w->txtDiscountPercent->setText(c.percent);
        w->txtDiscountPercent_LostFocus();
        EXPECT_EQ(told(), c.message);
        EXPECT_EQ(w->txtDiscountValue->text(), c.discount);
    }
    EXPECT_EQ(w->txtItemValue->text(), "90.00");
    w->txtDiscountPercent->setText("0");
    w->txtDiscountValue->setText("100.01");
    w->txtDiscountValue_LostFocus();
    EXPECT_EQ(told(), "Discount Value Exceeded ");
    w->txtDiscountValue->setText("100");
    prompts.messages.clear();
    w->txtDiscountValue_LostFocus();
    EXPECT_EQ(told(), "");
    EXPECT_EQ(w->txtItemValue->text(), "0.00");
}

TEST_F(PurchaseFieldsTest, TheQuantityRateBatchAndCreditDaysAreReadAndWrittenBack) {
    db().execute("UPDATE ITEM SET ProfitPercentage = 25 WHERE ItemCode = ?", {kPen});
    open();
    supplier("S1");
    struct Case {
        const char* item;
        const char* quantity;
        const char* shown;
    };
    for (const Case& c : {Case{"SOAP", "2.15", "3.03"}, Case{"PEN", "-2", "0"}, Case{"PEN", "two", "0"}}) {
        SCOPED_TRACE(c.quantity);
        item(c.item);
        w->txtItemQuantity->setText(c.quantity);
        w->txtItemQuantity_LostFocus();
        EXPECT_EQ(w->txtItemQuantity->text(), c.shown) << w->txtItemQuantity->text().toStdString();
    }
    item("PEN");
    w->txtItemRate->setText("80");
    w->txtItemRate_LostFocus();
    EXPECT_EQ(w->txtSaleRate->text(), "100.00") << "80 and a profit of 25 %";
    item("SYRUP");
    w->txtBatchNo->setText("b12x");
    w->txtBatchNo_LostFocus();
    EXPECT_EQ(w->txtBatchNo->text(), "B12X");
    for (const auto& [days, after] : {std::pair{"10", 10}, {"x", 0}}) {
        w->txtCreditDays->setText(days);
        w->txtCreditDays_LostFocus();
        EXPECT_EQ(w->dtpFinalDate->date(), w->dtpPurchaseDate->date().addDays(after)) << days;
    }
}

// A supplier whose rates include tax: a rate typed with tax is taken apart when it changed.
TEST_F(PurchaseFieldsTest, ARateTypedWithTaxIsTakenApartOnlyWhenItChanged) {
    db().execute("UPDATE SUPPLIER SET RateTaxIncluded = 1 WHERE SuppCode = ?", {kS1});
    open();
    supplier("S1");
    item("PEN");
    w->txtTaxPrecentage->setText("18");
    w->txtItemRate->setText("118");
    w->txtItemRate_GotFocus();
    w->txtItemRate_LostFocus();
    EXPECT_DOUBLE_EQ(w->mdblItemRateBeforeTax, 10) << "the rate it got the focus with is not taken apart again";
    w->mdblRateAtFocus = 0;
    w->txtItemRate->setText("118");
    w->txtItemRate_LostFocus();
    EXPECT_DOUBLE_EQ(w->mdblItemRateBeforeTax, 118);
    EXPECT_EQ(w->txtItemRate->text(), "100.00");
}

// Without item-wise tax the tax is the bill's: the tax grid works it out of the bill's total, and a line
// keeps a tax percentage and value of 0, whatever the tax combo shows, when it is keyed and when it is
// taken back and changed.
TEST_F(PurchaseFieldsTest, WithoutItemWiseTaxALineTakesNoTaxOfItsOwnAndTheBillTaxesItsTotal) {
    gItemWiseTaxYN = false;
    open();
    supplier("S1");
    ASSERT_EQ(w->cmbTaxPercentage->currentText(), "VAT5 - 5");
    key("PEN", "10");
    ASSERT_EQ(w->lvwItem->count(), 1) << told().toStdString();
    EXPECT_EQ(told(), "");
    EXPECT_EQ((QStringList{cell(1, frmPurchase::colTaxPercent), cell(1, frmPurchase::colTaxCode), taxRow(31)}),
              (QStringList{"", "31", "4.95"}))
        << "5 % of the bill's 100.00 less its cash discount of 1 %";
    w->cmbTaxPercentage->setCurrentIndex(1);
    EXPECT_EQ(w->txtTaxPrecentage->text(), "0.00") << "a tax chosen in the combo";
    takeBack(1);
    EXPECT_EQ((QStringList{w->txtTaxPrecentage->text(), w->txtTaxValue->text()}), (QStringList{"0.00", "0.00"}));
    w->txtItemQuantity->setText("12");
    w->txtItemQuantity_LostFocus();
    w->btnItemAdd_Click();
    EXPECT_EQ(told(), "");
    ASSERT_EQ(w->lvwItem->count(), 1);
    EXPECT_EQ((QStringList{cell(1, frmPurchase::colQuantity), cell(1, frmPurchase::colTaxPercent), taxRow(31)}),
              (QStringList{"12", "", "5.94"}));
}

// On an excise bill leaving a duty percentage box works the three amounts out again, all written in
// one form.
TEST_F(PurchaseFieldsTest, LeavingADutyPercentageWritesTheThreeAmountsInOneForm) {
    const int state = db().scalar("SELECT StateCode FROM COMPANY").toInt();
    db().execute("INSERT INTO SUPPLIER (SuppCode, SuppRefName, SuppName, TaxType, ExciseType, ExiseCalculation,"
                 " SupplierType, StateCode) VALUES (5000301, 'XS', 'XS WORKS', 1, 1, 1, 1, ?)",
                 {state});
    open();
    supplier("XS");
    ASSERT_EQ(w->cmbPurchaseExiseType->currentText(), "Excise Duty");
    item("PEN");
    w->txtItemQuantity->setText("10");
    w->txtItemQuantity_LostFocus();
    ASSERT_EQ(w->txtItemValue->text(), "100.00");
    struct Case {
        const char *excise, *cess, *she, *amounts;
    };
    for (const Case& c : {Case{"10", "2", "1", "10 0.2 0.1"}, Case{"12.5", "3", "1", "12.5 0.375 0.125"}}) {
        SCOPED_TRACE(c.excise);
        w->txtExiseDutyPercentage->setText(c.excise);
        w->txtCessPercentage->setText(c.cess);
        w->txtSHEPercentage->setText(c.she);
        w->txtExiseDutyPercentage_LostFocus();
        EXPECT_EQ(QStringList({w->txtExiseDutyAmount->text(), w->txtCessAmount->text(), w->txtSHEAmount->text()})
                      .join(' ')
                      .toStdString(),
                  c.amounts);
    }
}

TEST_F(PurchaseFieldsTest, TheItemBoxTakesNoQuotes) {
    open();
    w->show();
    supplier("S1");
    const auto type = [&](int key, const QString& text) {
        w->txtItemRefNo->setFocus();
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w->txtItemRefNo, &event);
    };
    type(Qt::Key_Apostrophe, "'");
    type(Qt::Key_QuoteDbl, "\"");
    EXPECT_TRUE(w->txtItemRefNo->text().isEmpty());
    type(Qt::Key_P, "P");
    EXPECT_EQ(w->txtItemRefNo->text(), "P");
}

} // namespace purchasetest
