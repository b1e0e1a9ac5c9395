// The general-account and account-group windows on a real database.
#include "master_window_fixture.h"
#include "masters/frmAccGroup.h"
#include "masters/frmGeneral.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace quillora;
using namespace Public_Dec;

namespace {

class GeneralWindowTest : public test::MasterWindowTest<frmGeneral> {
protected:
    void SetUp() override {
        MasterWindowTest::SetUp();
        db().execute("INSERT INTO ACCGROUP (GrCode, GrName, GrID, GrType) VALUES (30002, 'EXPENSES', 'EXP', 'E')");
    }
    void fill(const QString& id, const QString& name) {
        w->btnNew_Click();
        w->txtRefName->setText(id);
        w->txtName->setText(name);
        w->txtGrID->setText("EXP");
        leave(w->txtGrID);
        w->txtOpeningBalance->setText("1500");
        w->optCredit->setChecked(true);
    }
    int save(const QString& id, const QString& name) {
        fill(id, name);
        w->btnSave_Click();
        return count("SELECT AcCode FROM ACCMASTER WHERE AcRefName = ?", {id});
    }
};

TEST_F(GeneralWindowTest, AnAccountOfASharedNameIsLoadedAndSavedByItsCode) {
    const int rent1 = save("RENT1", "RENT");
    const int rent2 = save("RENT2", "RENT");
    ASSERT_NE(rent1, rent2);
    EXPECT_EQ(lastMessage(), "New Account Details Added!!!");
    // The second account of the name is chosen by its ID, changed and saved.
    w->txtRefName->setText("RENT2");
    leave(w->txtRefName);
    EXPECT_EQ(w->mlngAcCode, rent2);
    EXPECT_EQ(w->mode(), MasterWindow::Mode::Edit);
    w->txtAddress[0]->setText("SHOP 2");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Account Details are Updated!!");
    EXPECT_EQ(db().scalar("SELECT Address1 FROM ACCMASTER WHERE AcCode = ?", {rent2}).toString(), "SHOP 2");
    EXPECT_EQ(db().scalar("SELECT Address1 FROM ACCMASTER WHERE AcCode = ?", {rent1}).toString(), "")
        << "the other account of that name is untouched";
    EXPECT_DOUBLE_EQ(db().scalar("SELECT NaOpBl FROM ACCMASTER WHERE AcCode = ?", {rent2}).toDouble(), -1500);
}

TEST_F(GeneralWindowTest, AnIdOfAnyOtherAccountIsRefusedOnAddAndChange) {
    db().execute("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, GrCode, AcMlCo) VALUES (4000001, 'RAVI', 'RAVI', 20009, 20009)");
    fill("RAVI", "RAVI EXPENSES");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "General Code Already Exist. Please Choose Another General Code!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCMASTER WHERE AcRefName = 'RAVI'"), 1);
    EXPECT_EQ(db().scalar("SELECT AccGeneral FROM CODING").toInt(), 20010) << "a refused save takes no code";
}

TEST_F(GeneralWindowTest, AChangeWithNoAccountLoadedSavesNothing) {
    const int rent = save("RENT", "RENT");
    w->txtRefName->setText("RENT");
    leave(w->txtRefName);
    db().execute("DELETE FROM ACCMASTER WHERE AcCode = ?", {rent}); // removed at another counter
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "The Account is not Found; Nothing is Saved");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCMASTER WHERE AcCode = ?", {rent}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE UserAction = 3"), 0);
}

TEST_F(GeneralWindowTest, TheCashAccountIsRefusedBeforeAnyQuestionAndAUsedAccountIsKept) {
    w->mlngAcCode = 20001;
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Cash a/c. can't be removed");
    EXPECT_EQ(prompts.messages.size(), 1) << "no question was asked";

    const int rent = save("RENT", "RENT");
    db().execute("INSERT INTO TAXMASTER (TaxCode, TaxID, TaxName, AccountCode) VALUES (11, 'V5', 'VAT 5', ?)", {rent});
    w->mlngAcCode = rent;
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Cann't Be Removed Since A/c. Name Exist In Transactions..");
    db().execute("DELETE FROM TAXMASTER");
    prompts.answerNext(ui::Answer::Yes);
    w->mlngAcCode = rent;
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Account Name Removed");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCMASTER WHERE AcCode = ?", {rent}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE UserAction = 4 AND RefNumber = ?", {QString::number(rent)}), 1);
}

TEST_F(GeneralWindowTest, AnUnknownGroupIdIsWarnedAndLeavesNoGroup) {
    w->txtGrID->setText("NONE");
    leave(w->txtGrID);
    EXPECT_EQ(lastMessage(), " ID Not Available in Group Master ! \rPlease Insert the ID Info in Group Master ");
    EXPECT_EQ(w->mlngGrCode, 0);
}

class AccGroupWindowTest : public test::MasterWindowTest<frmAccGroup> {};

TEST_F(AccGroupWindowTest, FixedAndUsedGroupsAreKeptBeforeAnyQuestion) {
    w->mlngGrCode = 10001;
    w->btnDelete_Click();
    EXPECT_EQ(lastMessage(), "This Account Group is used by the System; it Cannot be Deleted");
    w->mlngGrCode = 30001; // the purchase account is classified under it
    w->btnDelete_Click();
    EXPECT_EQ(lastMessage(), "Accounts Exist under this Account Group; it Cannot be Deleted");
    EXPECT_EQ(prompts.messages.size(), 2) << "no question was asked";
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCGROUP WHERE GrCode IN (10001, 30001)"), 2);
}

TEST_F(AccGroupWindowTest, AGroupIsNumberedFromTheCounterAndAnIdTakenOnChangeIsRefused) {
    w->txtItemGroupID->setText("EXP");
    w->txtItemGroup->setText("EXPENSES");
    w->optExpenditure->setChecked(true);
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Account Group Added!!");
    EXPECT_EQ(db().scalar("SELECT GrType FROM ACCGROUP WHERE GrCode = 30002").toString(), "E");
    EXPECT_EQ(db().scalar("SELECT AccGroup FROM CODING").toInt(), 30002);
    EXPECT_EQ(w->lvwAccGroup->count(), 5);

    w->txtItemGroupID->setText("EXP");
    leave(w->txtItemGroupID);
    EXPECT_EQ(w->mode(), MasterWindow::Mode::Edit);
    w->txtItemGroupID->setText("CASHBANK");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Account Group ID Already Exist");
    EXPECT_EQ(db().scalar("SELECT GrID FROM ACCGROUP WHERE GrCode = 30002").toString(), "EXP");
}

TEST_F(AccGroupWindowTest, AnEmptyGroupIsDeletedAndTheListRenumbered) {
    db().execute("INSERT INTO ACCGROUP (GrCode, GrName, GrID, GrType) VALUES (30002, 'AAA', 'AAA', 'E')");
    close();
    open();
    ASSERT_EQ(w->lvwAccGroup->ListItems(1)->SubItems(2), "AAA");
    w->lvwAccGroup->setSelectedItem(w->lvwAccGroup->ListItems(1));
    w->lvwAccGroup_Click();
    prompts.answerNext(ui::Answer::Yes);
    w->btnDelete_Click();
    EXPECT_EQ(lastMessage(), "Account Group Deleted");
    EXPECT_EQ(w->lvwAccGroup->count(), 4);
    EXPECT_EQ(w->lvwAccGroup->ListItems(1)->Text(), "1");
}

} // namespace
