// What the purchase window takes from the supplier (tax type, VAT category, tax percentages, price
// settings) and from earlier purchases, and the godown and serial rows of its lines.
#include "PurchaseShop.h"

#include "core/Formatting.h"
#include "sales/common/frmGodownItems.h"
#include "shell/frmSearch.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace purchasetest {

using namespace Public_Dec;
using quillora::ui::Answer;
using C = frmPurchase::Column;

class PurchaseDefaultsTest : public PurchaseShop {
protected:
    QStringList taxChoices() const {
        QStringList entries;
        for (int i = 0; i < w->cmbTaxPercentage->count(); ++i)
            entries << w->cmbTaxPercentage->itemText(i);
        return entries;
    }
};

TEST_F(PurchaseDefaultsTest, TheSupplierSetsTheTaxTypeTheVATCategoryAndTheTaxChoices) {
    struct Case {
        const char* supplier;
        int entryType;
        const char* taxType;
        int category;
        const char* categoryId;
        QStringList choices;
    };
    const Case cases[] = {
        {"S1", 0, "VAT Purchase", 55, "PWS", {"VAT5 - 5", "VAT12.5 - 12.5"}},
        {"S2", 0, "CST Purchase", 54, "PAS", {"CST2 - 2"}},
        {"S1", 3, "[None]", 55, "PWS", {"No Tax"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.supplier + std::to_string(c.entryType));
        open();
        w->cmbPurchaseEntryType->setCurrentIndex(c.entryType);
        supplier(c.supplier);
        EXPECT_EQ(w->cmbPurchaseTaxType->currentText(), c.taxType);
        EXPECT_EQ(w->mlngVATCategoryCode, c.category);
        EXPECT_EQ(w->txtVATCategoryID->text(), c.categoryId);
        EXPECT_EQ(taxChoices(), c.choices) << taxChoices().join('|').toStdString();
        closeWindow();
    }
    // A supplier that does not exist changes nothing and says nothing.
    open();
    supplier("NOBODY");
    EXPECT_EQ(w->mlngSupplierCode, 0);
    EXPECT_TRUE(prompts.messages.isEmpty());
    // A typed VAT category must be a purchase category.
    w->txtVATCategoryID->setText("LSRD");
    w->txtVATCategoryID_LostFocus();
    EXPECT_EQ(prompts.messages.last().text, " ID Not Exist ");
    // A letter typed in the category box opens the search with it; the category chosen is the bill's.
    QString searched;
    prompts.onNextDialog([&searched](QDialog& d) {
        auto& search = static_cast<frmSearch&>(d);
        searched = search.txtId->text();
        search.txtId->setText("PAS");
        search.txtID_KeyDown(Qt::Key_F2);
        search.cmdOk_Click();
        return d.result();
    });
    w->txtVATCategoryID->clear();
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, "P");
    QCoreApplication::sendEvent(w->txtVATCategoryID, &letter);
    EXPECT_EQ(searched, "P");
    EXPECT_EQ(w->mlngVATCategoryCode, 54);
    EXPECT_EQ(w->txtVATCategoryName->text(), "PURCHASE FROM ANOTHER STATE");
    w->cmdVATCategoryClear_Click();
    EXPECT_EQ(w->mlngVATCategoryCode, 0);
    EXPECT_TRUE(w->txtVATCategoryID->text().isEmpty());
}

// The rate and discount of the item by the supplier's price settings: the item master, the price
// and discount lists, or the supplier's latest bill.
TEST_F(PurchaseDefaultsTest, TheItemsRateAndDiscountFollowTheSuppliersPriceSettings) {
    db().execute("INSERT INTO ITEMPRICELIST (PartyType, PartyCode, ItemCode, ItemRate) VALUES (1, ?, ?, 9.5)",
                 {kS1, kPen});
    db().execute("INSERT INTO ITEMDISCOUNT (PartyType, PartyCode, ItemCode, DiscountPercentage) VALUES (1, ?, ?, 4)",
                 {kS1, kPen});
    const QDate day = gWorkingDate.addDays(-3);
    db().execute("INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, Supplier, BranchCode, FinYearCode) VALUES"
                 " ('P1', ?, ?, 1, 1)",
                 {day, kS1});
    db().execute("INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, ItemCode, ItemQuantity, ItemRate, MRPPrice,"
                 " DealerPrice, DiscountPercent, BranchCode, FinYearCode) VALUES ('P1', ?, ?, 5, 8.75, 17, 13, 2, 1, 1)",
                 {day, kPen});
    struct Case {
        int priceOption, basedOn;
        const char* rate;
        const char* discount;
        const char* mrp;
    };
    const Case cases[] = {{1, 0, "10", "0.00", "16"},     // the item master, its rate as stored
                          {2, 1, "9.50", "0.00", "16"},   // the price list
                          {2, 3, "9.50", "4", "16"},      // price and discount lists
                          {4, 0, "8.75", "0.00", "17.00"}}; // the latest bill
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.priceOption) + "/" + std::to_string(c.basedOn));
        db().execute("UPDATE SUPPLIER SET PriceOption = ?, PriceBasedOn = ? WHERE SuppCode = ?",
                     {c.priceOption, c.basedOn, kS1});
        open();
        supplier("S1");
        w->txtItemRefNo->setText("PEN");
        w->txtItemRefNo_LostFocus();
        EXPECT_EQ((QStringList{w->txtItemRate->text(), w->txtDiscountPercent->text(), w->txtMRPPrice->text()}),
                  (QStringList{c.rate, c.discount, c.mrp}))
            << w->txtItemRate->text().toStdString() << " " << w->txtDiscountPercent->text().toStdString() << " "
            << w->txtMRPPrice->text().toStdString();
        closeWindow();
    }
}

TEST_F(PurchaseDefaultsTest, ASuppliersRateWithTaxIsTakenApartIntoRateAndTax) {
    db().execute("UPDATE SUPPLIER SET RateTaxIncluded = 1 WHERE SuppCode = ?", {kS1});
    db().execute("UPDATE ITEM SET PurchaseRate = 10.5 WHERE ItemCode = ?", {kPen});
    open();
    supplier("S1");
    EXPECT_TRUE(w->mbooSupplierRateTaxIncluded);
    key("PEN", "4");
    // 10.50 with 5 % is 10.00 before tax: 4 x 10.50 - 4 x 10.00 = 2.00 of tax
    EXPECT_EQ(cell(1, C::colRate), "10.00");
    EXPECT_EQ(cell(1, C::colValue), "40.00");
    EXPECT_EQ(cell(1, C::colRateBeforeTax), "10.5");
    EXPECT_EQ(taxRow(31), "2.00");
    takeBack(1);
    EXPECT_EQ(w->txtTaxValue->text(), "2.00") << "the line's tax worked out again from its rate with tax";
}

// Two godowns: the godown dialog splits a line, a serial-numbered line lies where its serials are,
// and each line's godown and serial rows stay its own when another line goes.
TEST_F(PurchaseDefaultsTest, GodownAndSerialRowsBelongToTheirOwnLine) {
    gGodownYN = true;
    gDefaultGodownCode = 0;
    open();
    supplier("S1");
    prompts.onNextDialog([](QDialog& dialog) {
        auto& d = static_cast<frmGodownItems&>(dialog);
        for (const auto& [godown, quantity] : {std::pair{"G1", "6"}, {"G2", "4"}}) {
            d.txtGodownId->setText(godown);
            d.txtGodownId_LostFocus();
            d.txtItemQuantity->setText(quantity);
            d.cmdAdd_Click();
        }
        d.cmdOk_Click();
        return dialog.result();
    });
    key("PEN", "10");
    serialsNext({"PH-1", "PH-2"});
    key("PHONE", "2");
    QStringList told;
    for (const auto& m : prompts.messages)
        told << m.text;
    ASSERT_EQ(w->lvwItem->count(), 2) << told.join('|').toStdString();
    EXPECT_EQ(godownRows(), (QStringList{"301/1/6/10", "301/2/4/10", "304/2/2/1000"}));
    EXPECT_EQ(w->lvwItemDetails->count(), 2);

    // The pen line at another rate: the dialog shows its two godown rows, which then carry the new rate.
    takeBack(1);
    w->txtItemRate->setText("11");
    w->txtItemRate_LostFocus();
    int shownRows = 0;
    prompts.onNextDialog([&shownRows](QDialog& dialog) {
        auto& d = static_cast<frmGodownItems&>(dialog);
        shownRows = d.grdItem->Rows() - 1;
        d.cmdOk_Click();
        return dialog.result();
    });
    w->btnItemAdd_Click();
    EXPECT_EQ(shownRows, 2);
    EXPECT_EQ(godownRows(), (QStringList{"304/2/2/1000", "301/1/6/11", "301/2/4/11"}));

    takeBack(1);
    prompts.answerNext(Answer::Yes);
    w->btnItemRemove_Click();
    EXPECT_EQ(godownRows(), QStringList{"304/2/2/1000"});
    EXPECT_EQ(w->lvwItemDetails->count(), 2) << "the phone's serials stay";
    EXPECT_EQ(taxRow(31), "100.00") << "the phones' 5 % of 2000.00";
}

} // namespace purchasetest

namespace purchasetest {

// A manufacturer charging excise on top (excise 10 %, cess 2 %, SHE 1 % of the duty), by hand:
//   PEN 10 x 100.00 = 1000.00; duty 100.00, cess 2, SHE 1; VAT 5 % of 1103.00 = 55.15
//   a free SOAP line: no value, no excise, no tax share
//   tax: VAT 55.15 and the duties 103.00 = 158.15
TEST_F(PurchaseDefaultsTest, AnExciseBillCarriesTheDutiesOfItsBillableLinesOnly) {
    db().execute("UPDATE TAXMASTER SET TaxPercentage = CASE TaxCode WHEN 1 THEN 10 WHEN 2 THEN 2 ELSE 1 END"
                 " WHERE TaxCode IN (1, 2, 3)");
    db().execute("INSERT INTO SUPPLIER (SuppCode, SuppRefName, SuppName, TaxType, ExciseType, SupplierType, StateCode)"
                 " SELECT 5000103, 'S3', 'S3 WORKS', 1, 1, 1, StateCode FROM COMPANY");
    db().execute("INSERT INTO SUPPLIER (SuppCode, SuppRefName, SuppName, TaxType, ExciseType, SupplierType, StateCode)"
                 " SELECT 5000104, 'S4', 'S4 DEALERS', 1, 1, 2, StateCode FROM COMPANY");
    open();
    supplier("S3");
    EXPECT_EQ(w->cmbPurchaseExiseType->currentText(), "Excise Duty");
    key("PEN", "10", "100");
    w->txtItemRefNo->setText("SOAP");
    w->txtItemRefNo_LostFocus();
    w->cmbItemType->setCurrentIndex(1);
    w->btnItemAdd_Click();
    ASSERT_EQ(w->lvwItem->count(), 2);
    EXPECT_EQ((QStringList{cell(1, C::colValue), cell(1, C::colExcisePercent), cell(1, C::colExciseAmount),
                           cell(1, C::colCessAmount), cell(1, C::colSHEAmount), cell(1, C::colTaxPercent)}),
              (QStringList{"1000.00", "10", "100.00", "2", "1", "5.00"}));
    EXPECT_EQ((QStringList{cell(2, C::colValue), cell(2, C::colItemType), cell(2, C::colExciseAmount)}),
              (QStringList{"0.00", "2", "0"}));
    EXPECT_EQ((QStringList{taxRow(1), taxRow(2), taxRow(3), taxRow(31)}),
              (QStringList{"100.00", "2.00", "1.00", "55.15"}));
    EXPECT_EQ(w->lblItemTotalValue->text(), "1000.00");
    EXPECT_EQ(w->lblTaxAmount->text(), "158.15");
    closeWindow();

    // A dealer's excise line names the manufacturer.
    open();
    supplier("S4");
    w->txtItemRefNo->setText("PEN");
    w->txtItemRefNo_LostFocus();
    w->btnItemAdd_Click();
    EXPECT_EQ(w->lvwItem->count(), 0);
    EXPECT_EQ(prompts.messages.last().text, "MF Name Is Mandatory");
    EXPECT_FALSE(w->fraExiseDuty->isHidden());
}

} // namespace purchasetest
