// The state, area, sales type and VAT category windows on a real database.
#include "master_window_fixture.h"
#include "masters/frmAreaMaster.h"
#include "masters/frmSalesTypeMaster.h"
#include "masters/frmStateMaster.h"
#include "masters/frmVatCategory.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace quillora;
using namespace Public_Dec;

namespace {

class StateWindowTest : public test::MasterWindowTest<frmStateMaster> {
protected:
    void add(const QString& id, const QString& name) {
        w->btnNew_Click();
        w->txtStateID->setText(id);
        w->txtStateName->setText(name);
        w->btnSave_Click();
    }
};

TEST_F(StateWindowTest, AnIdOfAnotherStateIsRefusedOnChangeAsOnAdd) {
    add("TN", "TAMIL NADU");
    add("KA", "KARNATAKA");
    EXPECT_EQ(lastMessage(), "New State Name Added!");
    add("tn", "TAMIL");
    EXPECT_EQ(lastMessage(), "State Name Already Exist");
    w->txtStateID->setText("KA");
    leave(w->txtStateID);
    EXPECT_EQ(glngStateCode, 2);
    w->txtStateID->setText("TN");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "State Name Already Exist");
    EXPECT_EQ(db().scalar("SELECT StateID FROM STATEMASTER WHERE StateCode = 2").toString(), "KA");
    EXPECT_EQ(count("SELECT COUNT(*) FROM STATEMASTER"), 2);
}

TEST_F(StateWindowTest, AChangeWithNoStateLoadedSavesNothing) {
    add("TN", "TAMIL NADU");
    w->txtStateID->setText("TN");
    leave(w->txtStateID);
    glngStateCode = 0; // cleared by another window meanwhile
    w->txtStateName->setText("CHANGED");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "The State is not Found; Nothing is Saved");
    EXPECT_EQ(db().scalar("SELECT StateName FROM STATEMASTER").toString(), "TAMIL NADU");
}

TEST_F(StateWindowTest, AStateHeldByTheCompanyOrABranchIsKept) {
    add("TN", "TAMIL NADU");
    for (const char* holder : {"UPDATE COMPANY SET StateCode = 1", "UPDATE BRANCHMASTER SET StateCode = 1"}) {
        db().execute("UPDATE COMPANY SET StateCode = 0");
        db().execute(holder);
        w->txtStateID->setText("TN");
        leave(w->txtStateID);
        w->btnRemove_Click();
        EXPECT_TRUE(lastMessage().startsWith("This State Already Exist in")) << holder;
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM STATEMASTER"), 1);
    db().execute("UPDATE BRANCHMASTER SET StateCode = 0");
    prompts.answerNext(ui::Answer::Yes);
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "State Removed!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM STATEMASTER"), 0);
    EXPECT_EQ(w->lvwState->count(), 0);
}

class AreaWindowTest : public test::MasterWindowTest<frmAreaMaster> {};

TEST_F(AreaWindowTest, AnAreaIsAddedChangedAndKeptWhileTheCompanyHoldsIt) {
    w->txtAreaID->setText("twn");
    w->txtAreaName->setText("Town Hall");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "New Area Name Added!");
    EXPECT_EQ(db().scalar("SELECT AreaName FROM AREAMASTER WHERE AreaCode = 1").toString(), "Town Hall");
    db().execute("UPDATE COMPANY SET AreaCode = 1");
    w->lvwArea->setSelectedItem(w->lvwArea->ListItems(1));
    w->lvwArea_Click();
    EXPECT_EQ(w->areaCode(), 1);
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Cannot Remove This Area. Because it contains one or more of your Entries!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM AREAMASTER"), 1);
}

class SalesTypeWindowTest : public test::MasterWindowTest<frmSalesTypeMaster> {};

TEST_F(SalesTypeWindowTest, ReservedTypesAreRefusedBeforeTheQuestion) {
    w->lvwSalesType->setSelectedItem(w->lvwSalesType->ListItems(1));
    w->lvwSalesType_Click();
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Reserved Sales Types Can't be deleted");
    EXPECT_EQ(prompts.messages.size(), 1) << "no question was asked";
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESTYPEMASTER"), 4);
}

TEST_F(SalesTypeWindowTest, AnAddedTypeIsReportedAndATypeNamedByACustomerIsKept) {
    gbooMasterAdded = false;
    w->txtSalesTypeID->setText("WHOLE");
    w->txtSalesTypeName->setText("WHOLESALE");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "New SalesType Name Added!");
    EXPECT_TRUE(gbooMasterAdded);
    EXPECT_EQ(glngNewMasterCode, 5);
    EXPECT_EQ(gstrNewMasterID, "WHOLE");
    EXPECT_EQ(gstrNewMasterName, "WHOLESALE");
    db().execute("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, SalesTypeCode) VALUES (4000001, 'A', 'A', 5)");
    w->txtSalesTypeID->setText("WHOLE");
    leave(w->txtSalesTypeID);
    EXPECT_EQ(w->mlngSalesTypeCode, 5);
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Cann't Be Removed Since Its Exists In Some Other Entries..!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESTYPEMASTER WHERE SalesTypeCode = 5"), 1);
}

class VatWindowTest : public test::MasterWindowTest<frmVatCategory> {
protected:
    void fill(const QString& id) {
        w->btnNew_Click();
        w->txtVATCategoryID->setText(id);
        w->txtVATCategoryName->setText(id + " SALES");
        w->txtPrefix->setText("x1");
        w->optSales->setChecked(true);
    }
};

TEST_F(VatWindowTest, ARefusedSaveTakesNoCodeAndAnAddTakesTheNext) {
    gUserCode = 2; // a user without rights on the window
    fill("LSX");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Access Deneid For Save");
    EXPECT_EQ(db().scalar("SELECT VAT FROM CODING").toInt(), 100);
    gUserCode = 1;
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "New Vat Added");
    EXPECT_EQ(db().scalar("SELECT VATCategoryPrefix FROM VATCATEGORY WHERE VATCategoryCode = 101").toString(), "x1");
    EXPECT_EQ(db().scalar("SELECT VATType FROM VATCATEGORY WHERE VATCategoryCode = 101").toInt(), 2);
}

TEST_F(VatWindowTest, InstalledCategoriesAndCategoriesOfPurchasesAreKept) {
    w->txtVATCategoryID->setText("LPRD");
    leave(w->txtVATCategoryID);
    w->btnDelete_Click();
    EXPECT_EQ(lastMessage(), " Default Vat So Should not be Delete / Update this Info ");
    fill("LSX");
    w->btnSave_Click();
    db().execute("INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, FinYearCode, BranchCode, VATCategoryCode) "
                 "VALUES ('1', '2025-05-01', 1, 1, 101)");
    w->txtVATCategoryID->setText("LSX");
    leave(w->txtVATCategoryID);
    EXPECT_EQ(w->currentCode(), 101);
    w->btnDelete_Click();
    EXPECT_EQ(lastMessage(), "Cannot Remove This Vat. Because it contains one or more of your Entries!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM VATCATEGORY WHERE VATCategoryCode = 101"), 1);
}

} // namespace
