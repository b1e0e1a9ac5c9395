// The supplier window on a real database: the supplier and its ledger account saved together,
// its ID unique among the parties, its removal refused while entries name it.
#include "master_window_fixture.h"
#include "masters/frmSupplier.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace quillora;
using namespace Public_Dec;

namespace {

class SupplierWindowTest : public test::MasterWindowTest<frmSupplier> {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db().execute("INSERT INTO STATEMASTER (StateCode, StateName, StateID) VALUES (33, 'TAMIL NADU', 'TN')");
        db().execute("INSERT INTO AREAMASTER (AreaCode, AreaName, AreaID) VALUES (4, 'TOWN HALL', 'TWN')");
        db().execute("UPDATE COMPANY SET StateCode = 33");
        open();
    }
    void fill(const QString& id) {
        w->btnNew_Click();
        w->txtRefName->setText(id.toLower());
        w->txtName->setText(id + " agencies");
        w->box("txtAdd1")->setText("2 MILL ROAD");
        w->box("txtCreditLimit")->setText("2500.5");
        w->box("txtAreaID")->setText("TWN");
        leave(w->box("txtAreaID"));
        w->list("cmbTaxType")->setCurrentIndex(1);
    }
    void load(const QString& id) {
        w->txtRefName->setText(id);
        leave(w->txtRefName);
    }
};

TEST_F(SupplierWindowTest, ANewSupplierGetsTheCompanysStateThePurchaseAccountAndItsOwnAccount) {
    EXPECT_EQ(w->txtStateID->text(), "TN");
    EXPECT_EQ(w->box("txtPurchaseAccountCodeID")->text(), "PURCHASE");
    fill("ACME");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Supplier Name Added!!");
    auto rs = db().query("SELECT * FROM SUPPLIER WHERE SuppRefName = 'ACME'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.getInt("SuppCode"), 5000000);
    EXPECT_EQ(rs.getString("SuppName"), "ACME AGENCIES");
    EXPECT_EQ(rs.getInt("SuppState"), 33);
    EXPECT_EQ(rs.getInt("AreaCode"), 4);
    EXPECT_EQ(rs.getInt("PurchaseAccountCode"), 3);
    EXPECT_EQ(rs.getInt("TaxType"), 1);
    EXPECT_DOUBLE_EQ(rs.getDouble("SuppCreditLimit"), 2500.5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCMASTER WHERE AcCode = 5000000 AND AcMlCo = 20010"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE UserAction = 2 AND RefNumber = '5000000'"), 1)
        << db().scalar("SELECT MAX(RefNumber || '/' || UserAction || '/' || FormName) FROM USERACTIONS").toString().toStdString();
    EXPECT_EQ(w->mode(), MasterWindow::Mode::New);

    load("ACME");
    EXPECT_EQ(w->mode(), MasterWindow::Mode::Edit);
    EXPECT_EQ(w->box("txtCreditLimit")->text(), "2500.5");
    EXPECT_EQ(w->box("txtAreaName")->text(), "TOWN HALL");
    EXPECT_EQ(w->box("txtSupplierAccountID")->text(), "ACME");
    EXPECT_EQ(w->list("cmbTaxType")->currentData().toInt(), 1);
}

TEST_F(SupplierWindowTest, ACodeAnotherAccountHoldsIsPassedOverSoTheSupplierOwnsItsAccount) {
    db().execute("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, GrCode) VALUES (5000000, 'X', 'X', 30001)");
    fill("ACME");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Supplier Name Added!!");
    EXPECT_EQ(db().scalar("SELECT SuppCode FROM SUPPLIER").toInt(), 5000001);
    EXPECT_EQ(db().scalar("SELECT AcMlCo FROM ACCMASTER WHERE AcCode = 5000001").toInt(), 20010);
    EXPECT_EQ(db().scalar("SELECT AcName FROM ACCMASTER WHERE AcCode = 5000000").toString(), "X");
}

TEST_F(SupplierWindowTest, AnIdOfAnotherPartyIsRefusedOnUpdateToo) {
    fill("ACME");
    w->btnSave_Click();
    fill("BETA");
    w->btnSave_Click();
    db().execute("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName) VALUES (4000001, 'RAVI', 'RAVI')");
    load("BETA");
    for (const char* taken : {"ACME", "RAVI"}) {
        w->txtRefName->setText(taken);
        w->btnSave_Click();
        EXPECT_EQ(lastMessage(),
                  " * Given Supplier Id Already Exists in Account Master . Please Choose Another Supplier ID!!");
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM SUPPLIER WHERE SuppRefName = 'BETA'"), 1);
}

TEST_F(SupplierWindowTest, AChangeWithNoSupplierLoadedSavesNothing) {
    fill("ACME");
    w->btnSave_Click();
    load("ACME");
    db().execute("DELETE FROM SUPPLIER"); // removed at another counter
    w->txtName->setText("CHANGED");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "The Supplier is not Found; Nothing is Saved");
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE UserAction = 3"), 0);
}

TEST_F(SupplierWindowTest, ASupplierWithVouchersIsKeptAndOneWithoutGoesWithItsAccount) {
    fill("ACME");
    w->btnSave_Click();
    load("ACME");
    db().execute("INSERT INTO ACCOUNTENTRY (VoucherNumber, VoucherDate, VoucherType, FinYearCode, BranchCode, "
                 "CreditCode) VALUES ('1', '2025-05-01', 2, 1, 1, 5000000)");
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Cannot Remove This Supplier. Because it contains one or more of your Entries!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM SUPPLIER"), 1);
    db().execute("DELETE FROM ACCOUNTENTRY");
    prompts.answerNext(ui::Answer::Yes);
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Supplier Removed");
    EXPECT_EQ(count("SELECT COUNT(*) FROM SUPPLIER"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCMASTER WHERE AcCode = 5000000"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCMASTER WHERE AcCode = 3"), 1);
}

// Enter walks the fields in the order they are entered, whichever frame of the window holds
// them, and ends on Save; the picture buttons beside the fields are passed over.
TEST_F(SupplierWindowTest, EnterMovesThroughTheFieldsInTheirOrderToSave) {
    const QStringList expected{
        "txtRefName", "txtName", "txtPrintName", "txtAdd1", "txtAdd2", "txtAdd3", "txtAdd4", "txtAreaID",
        "txtAreaName", "txtStateID", "txtStateName", "txtCountryId", "txtCountryName", "txtPhone", "txtMobile",
        "txtFax", "txtEMail", "txtWebPage", "txtKindAttn", "txtDesgn", "txtGST", "txtCST",
        "txtPermanentIncomeTaxNumber", "txtCEDNumber", "txtRange", "chkRateTaxIncluded", "txtExiseRegisterNumber",
        "txtExiseRange", "txtExiseDivisionNumber", "txtExiseCollectRate", "txtEccNumber", "txtExiseRangeAddress",
        "cmbTaxType", "cmbExciseType", "txtTaxFormID", "txtTaxFormName", "cmbSupplierType", "cmbActiveStatus",
        "chkPORequired", "cmbPriceOption", "cmbPriceBasedOn", "txtPriceListId", "txtPriceListName", "txtDiscountId",
        "txtDiscountName", "txtCreditDays", "txtCreditLimit", "cmbCreditDaysFrom", "cmbExiseCalculation",
        "cmbVatCalculation", "cmbCalculateOnFreeQuantity", "txtPurchaseAccountCodeID", "txtPurchaseAccountName",
        "txtSupplierAccountID", "txtSupplierAccountName", "btnSave"};
    w->show();
    w->txtRefName->setFocus();
    QStringList visited{w->focusWidget()->objectName()};
    while (visited.size() < expected.size() + 5 && visited.last() != "btnSave") {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(w->focusWidget(), &enter);
        visited << w->focusWidget()->objectName();
    }
    EXPECT_EQ(visited.join(' ').toStdString(), expected.join(' ').toStdString());
    EXPECT_TRUE(prompts.messages.isEmpty()) << lastMessage().toStdString();
}

} // namespace
