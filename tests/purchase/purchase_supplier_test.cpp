// The purchase window's supplier: its search and clear buttons, what a supplier brings to the bill
// (tax type, excise, the manufacturer's details), the supplier's bill number (the warning of one
// entered before, the look-up that opens the bill carrying it), the sale rate and MRP boxes, the SHE
// cess boxes and Enter in the round-off box.
#include "PurchaseShop.h"

#include "core/Formatting.h"
#include "shell/frmSearch.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>

namespace purchasetest {

using namespace Public_Dec;
using quillora::ui::Answer;
using quillora::ui::Icon;

class PurchaseSupplierTest : public PurchaseShop {
protected:
    // The operator picks the supplier of that ID in the look-up (or cancels it, for an empty ID).
    void pickNext(const QString& id) {
        prompts.onNextDialog([id](QDialog& d) {
            auto& search = static_cast<frmSearch&>(d);
            if (id.isEmpty()) {
                search.cmdCancel_Click();
                return d.result();
            }
            search.txtId->setText(id);
            search.txtID_KeyDown(Qt::Key_F2);
            search.cmdOk_Click();
            return d.result();
        });
    }
    // A bill of S1 with one line of PEN, carrying the supplier's bill number; its number.
    QString saveBill(const QString& supplierBill) {
        supplier("S1");
        key("PEN", "10");
        w->txtSupplierInvoiceNo->setText(supplierBill);
        prompts.answerNext(Answer::No); // "Want To Print"
        w->keyPreview(Qt::Key_F10, Qt::NoModifier, {});
        return db().scalar("SELECT MAX(PurchaseNo) FROM PURCHASE").toString();
    }
    void showActive() {
        w->show();
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
    }
    // The operator types the supplier's bill number and leaves the box; the warning shown, if any.
    std::string leaveBillNumber(const QString& typed) {
        const auto before = prompts.messages.size();
        w->txtSupplierInvoiceNo->setFocus();
        w->txtSupplierInvoiceNo->setText(typed);
        w->dtpSupplierInvoiceDate->setFocus();
        QCoreApplication::processEvents();
        if (prompts.messages.size() == before)
            return {};
        const auto& m = prompts.messages.last();
        EXPECT_EQ(m.icon, Icon::Critical);
        EXPECT_EQ(m.title, w->windowTitle());
        return m.text.toStdString();
    }
};

// A supplier's bill number is warned of when another bill of the supplier in the year carries it,
// whichever branch entered it; the box keeps the focus. Never on the bill that carries it.
TEST_F(PurchaseSupplierTest, ASupplierBillNumberEnteredBeforeIsWarnedOfInTheSupplierAndYear) {
    open();
    showActive();
    const QString saved = saveBill("INV-9");
    ASSERT_FALSE(saved.isEmpty());
    const std::string warning = "Bill No Exist For This Purchase No ! " + saved.toStdString();
    struct Case {
        const char* where;
        const char* change;
        bool warned;
    };
    for (const Case& c : {Case{"this branch", "UPDATE PURCHASE SET BranchCode = 1", true},
                          Case{"another branch", "UPDATE PURCHASE SET BranchCode = 2", true},
                          Case{"another supplier", "UPDATE PURCHASE SET BranchCode = 1, Supplier = 5000102", false},
                          Case{"another year", "UPDATE PURCHASE SET Supplier = 5000101, FinYearCode = 9", false}}) {
        SCOPED_TRACE(c.where);
        db().execute(c.change);
        w->btnNew_Click();
        supplier("S1");
        EXPECT_EQ(leaveBillNumber("inv-9"), c.warned ? warning : "");
        EXPECT_EQ(w->txtSupplierInvoiceNo->text().toStdString(), "INV-9");
        EXPECT_EQ(w->focusWidget()->objectName().toStdString(),
                  c.warned ? "txtSupplierInvoiceNo" : "dtpSupplierInvoiceDate");
        EXPECT_EQ(leaveBillNumber("INV-10"), "") << "another number leaves the box";
    }

    // The bill that carries the number, opened again: no warning.
    db().execute("UPDATE PURCHASE SET FinYearCode = 1");
    ASSERT_TRUE(w->plugins.loadSaved(saved));
    ASSERT_EQ(w->Tag, "1");
    EXPECT_EQ(leaveBillNumber("INV-9"), "");
}

// F2 in the supplier's bill number box lists the bills of this branch, year and series carrying such a
// number, and opens the one picked.
TEST_F(PurchaseSupplierTest, TheSupplierBillLookUpOpensTheBillPicked) {
    open();
    const QString saved = saveBill("INV-9");
    db().execute("INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, Supplier, SupplierInvoiceNo, BranchCode, FinYearCode,"
                 " SortPurchaseNo) VALUES ('900', ?, ?, 'INV-9', 2, 1, 900)",
                 {gWorkingDate, kS1});
    db().execute("INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, Supplier, SupplierInvoiceNo, BranchCode, FinYearCode,"
                 " SortPurchaseNo, PurchaseType) VALUES ('901', ?, ?, 'INV-9', 1, 1, 901, 2)",
                 {gWorkingDate, kS1});
    ASSERT_EQ(w->Tag, "0");
    supplier("S1");
    int listed = -1;
    prompts.onNextDialog([&listed](QDialog& d) {
        auto& search = static_cast<frmSearch&>(d);
        listed = search.grdSearch->Rows();
        search.cmdOk_Click();
        return d.result();
    });
    w->txtSupplierInvoiceNo->setText("inv-9");
    w->txtSupplierInvoiceNo->setFocus();
    w->keyPreview(Qt::Key_F2, Qt::NoModifier, {});
    EXPECT_EQ(listed, 1) << "another branch's bill and the other series' bill are not listed";
    EXPECT_EQ(w->txtPurchaseNo->text(), saved);
    EXPECT_EQ(w->Tag, "1");
    EXPECT_EQ(w->lvwItem->count(), 1);
}

// Once the bill has a line, the search and clear buttons keep the supplier; before, they change it.
TEST_F(PurchaseSupplierTest, TheSupplierButtonsChangeTheSupplierOnlyBeforeTheFirstLine) {
    open();
    supplier("S1");
    w->btnSupplierID_Click();
    EXPECT_EQ(w->mlngSupplierCode, 0);
    EXPECT_EQ(w->txtSuppRefName->text() + w->txtSupplier->text(), "");
    EXPECT_EQ(w->cmbTaxPercentage->count(), 0);

    pickNext("S2");
    w->btnSearchSupplier_Click();
    EXPECT_EQ(w->mlngSupplierCode, kS2);
    EXPECT_EQ(w->txtSupplier->text(), "S2 MILLS");
    EXPECT_EQ(w->cmbPurchaseTaxType->currentText(), "CST Purchase");

    pickNext({});
    w->btnSearchSupplier_Click();
    EXPECT_EQ(w->mlngSupplierCode, 0) << "a cancelled look-up leaves no supplier";
    EXPECT_EQ(w->txtSuppRefName->text() + w->txtSupplier->text(), "");

    supplier("S1");
    key("PEN", "10");
    ASSERT_EQ(w->lvwItem->count(), 1);
    struct Case {
        QPushButton* button;
        const char* message;
    };
    for (const Case& c : {Case{w->btnSearchSupplier, "After Item Selection,You Can't Change Supplier Name"},
                          Case{w->btnSupplierID, "After Item Selection,You Can't Change Supplier"}}) {
        const auto dialogs = prompts.dialogs.size();
        c.button->click();
        ASSERT_FALSE(prompts.messages.isEmpty());
        EXPECT_EQ(prompts.messages.last().text, c.message);
        EXPECT_EQ(prompts.messages.last().icon, Icon::Information);
        EXPECT_EQ(prompts.dialogs.size(), dialogs);
        EXPECT_EQ(w->mlngSupplierCode, kS1);
        EXPECT_EQ(w->txtSuppRefName->text(), "S1");
    }
}

// What the supplier picked with F2 brings to the bill: its tax type and the strip's tax entries, its
// excise and excise registration, and, from a manufacturer, the manufacturer's details.
TEST_F(PurchaseSupplierTest, TheSupplierPickedSetsTheBillsTaxExciseAndManufacturer) {
    const int state = db().scalar("SELECT StateCode FROM COMPANY").toInt();
    struct Case {
        const char* id;
        int taxType, exciseType, supplierType;
        const char* taxShown;
        int taxEntry; // a tax code the strip offers; 0: "No Tax" alone
        const char* exciseShown;
        const char* regNo;
    };
    const Case cases[] = {
        {"TV", 1, 0, 2, "VAT Purchase", 31, "[None]", ""},
        {"TC", 2, 0, 2, "CST Purchase", 33, "[None]", ""},
        {"TN", 0, 0, 2, "[None]", 0, "[None]", ""},
        {"TE", 3, 0, 2, "100% EOU", 0, "[None]", ""},
        {"XV", 1, 1, 1, "VAT Purchase", 31, "Excise Duty", "REG-XV"},
    };
    int code = 5000200;
    for (const Case& c : cases)
        db().execute("INSERT INTO SUPPLIER (SuppCode, SuppRefName, SuppName, TaxType, ExciseType, SupplierType,"
                     " StateCode, ExiseRegisterNumber, ECCNumber, SuppOffAdd1, SuppOffAdd2) VALUES"
                     " (?, ?, ?, ?, ?, ?, ?, ?, 'ECC-1', 'MILL ROAD', 'TOWN')",
                     {++code, c.id, QString(c.id) + " WORKS", c.taxType, c.exciseType, c.supplierType, state,
                      QString("REG-") + c.id});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        open();
        w->txtSuppRefName->setFocus();
        pickNext(c.id);
        w->keyPreview(Qt::Key_F2, Qt::NoModifier, {});
        EXPECT_EQ(w->txtSuppRefName->text(), c.id);
        EXPECT_EQ(w->cmbPurchaseTaxType->currentText(), c.taxShown);
        if (c.taxEntry)
            EXPECT_GE(w->cmbTaxPercentage->findData(c.taxEntry), 0);
        else
            EXPECT_EQ((w->cmbTaxPercentage->itemText(0) + QString::number(w->cmbTaxPercentage->count())).toStdString(),
                      "No Tax1");
        EXPECT_EQ(w->cmbPurchaseExiseType->currentText(), c.exciseShown);
        EXPECT_EQ(w->mstrExciseRegNo, c.regNo);
        EXPECT_EQ(w->mbooDealerSupplier, c.supplierType == 2);
        EXPECT_EQ(w->txtMFEccNumber->text(), c.supplierType == 1 ? "ECC-1" : "");
        EXPECT_EQ(w->txtMFName->text(), c.supplierType == 1 ? QString(c.id) + " WORKS" : QString());
        EXPECT_EQ(w->txtMFAddress->text(), c.supplierType == 1 ? "MILL ROAD\r\nTOWN\r\n\r\n\r\n" : "");
        closeWindow();
    }
}

// Leaving the sale rate puts it in the MRP while that is 0; both show two decimals.
TEST_F(PurchaseSupplierTest, TheSaleRateFillsAnEmptyMRP) {
    open();
    struct Case {
        const char *sale, *mrp, *saleShown, *mrpShown;
    };
    for (const Case& c : {Case{"12.5", "0", "12.50", "12.50"}, Case{"12.5", "0.00", "12.50", "12.50"},
                          Case{"12", "20", "12.00", "20.00"}}) {
        SCOPED_TRACE(std::string(c.sale) + " " + c.mrp);
        w->txtMRPPrice->setText(c.mrp);
        w->txtMRPPrice_LostFocus();
        w->txtSaleRate->setText(c.sale);
        w->txtSaleRate_LostFocus();
        EXPECT_EQ((w->txtSaleRate->text() + " " + w->txtMRPPrice->text()).toStdString(),
                  std::string(c.saleShown) + " " + c.mrpShown);
    }
}

// Leaving the SHE cess boxes works out the line's duties as the excise and cess boxes do: on an excise
// bill from their percentages, without excise none.
TEST_F(PurchaseSupplierTest, LeavingTheSHECessPercentageWorksOutTheDutiesOfAnExciseBillOnly) {
    const int state = db().scalar("SELECT StateCode FROM COMPANY").toInt();
    db().execute("INSERT INTO SUPPLIER (SuppCode, SuppRefName, SuppName, TaxType, ExciseType, ExiseCalculation,"
                 " SupplierType, StateCode) VALUES (5000301, 'XS', 'XS WORKS', 1, 1, 1, 2, ?)",
                 {state});
    open();
    showActive();
    supplier("XS");
    ASSERT_EQ(w->cmbPurchaseExiseType->currentText(), "Excise Duty");
    w->txtItemRefNo->setText("PEN");
    w->txtItemRefNo_LostFocus();
    w->txtItemQuantity->setText("10");
    w->txtItemQuantity_LostFocus();
    ASSERT_EQ(w->txtItemValue->text(), "100.00");
    struct Case {
        int exciseType;
        double excise, cess, she;
    };
    for (const Case& c : {Case{1, 10, 0.2, 0.1}, Case{0, 0, 0, 0}}) {
        SCOPED_TRACE(c.exciseType);
        w->cmbPurchaseExiseType->setCurrentIndex(c.exciseType);
        w->txtExiseDutyPercentage->setText("10");
        w->txtCessPercentage->setText("2");
        w->txtSHEPercentage->setFocus();
        w->txtSHEPercentage->setText("1");
        w->txtItemRate->setFocus();
        QCoreApplication::processEvents();
        EXPECT_DOUBLE_EQ(quillora::leadingNumber(w->txtExiseDutyAmount->text()), c.excise);
        EXPECT_DOUBLE_EQ(quillora::leadingNumber(w->txtCessAmount->text()), c.cess);
        EXPECT_DOUBLE_EQ(quillora::leadingNumber(w->txtSHEAmount->text()), c.she);
    }
}

TEST_F(PurchaseSupplierTest, EnterInTheRoundOffBoxSavesTheBill) {
    open();
    supplier("S1");
    key("PEN", "10");
    w->txtReoundedOfDifferrenceAmount->setFocus();
    w->txtReoundedOfDifferrenceAmount->setText("-0.50");
    prompts.answerNext(Answer::No); // "Want To Print"
    w->keyPreview(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM PURCHASE").toInt(), 1);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT RoundOffAmount FROM PURCHASE").toDouble(), -0.5);
}

} // namespace purchasetest
