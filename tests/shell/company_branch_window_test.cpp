// The company details and branch master windows driven as the operator does.
#include "platform/ui/ListView.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/frmBranchMaster.h"
#include "shell/frmCompany.h"
#include "search_picker.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace quillora;
using namespace Public_Dec;
using ui::Answer;

namespace {

class SetupMasterTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db().execute("INSERT INTO STATEMASTER (StateCode, StateName, StateID) VALUES (3, 'KERALA', 'KL'), (4, 'GOA', 'GA')");
        db().execute("INSERT INTO AREAMASTER (AreaCode, AreaName, AreaID) VALUES (7, 'TOWN', 'TW')");
    }
    void TearDown() override {
        for (const char* name : {"frmCompany", "frmBranchMaster", "frmStateMaster", "frmAreaMaster", "frmGodown"})
            if (QWidget* open = ui::WindowRegistry::find(QLatin1String(name))) {
                ui::WindowRegistry::forget(open);
                delete open;
            }
        DbTest::TearDown();
    }
    QString lastMessage() const { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }
    int count(const QString& sql, const db::Params& params = {}) { return db().scalar(sql, params).toInt(); }
    void pickInSearch(const QString& id) { test::pickInSearch(prompts, id); }
    static void leave(QWidget* box) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &out);
    }
};

// ---- company details ----

TEST_F(SetupMasterTest, CompanySavesItsRowWithStateAndArea) {
    db().execute("UPDATE COMPANY SET StateCode = 3, CoGreeting = ' Thank you ', AreaCode = 0");
    auto* w = &ui::WindowRegistry::single<frmCompany>();
    EXPECT_EQ(w->box("txtStateID")->text(), "KL");
    EXPECT_EQ(w->box("txtStateName")->text(), "KERALA");
    EXPECT_EQ(w->box("txtCoName")->text(), "My Shop");

    w->box("txtCoName")->setText("   ");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Please Enter the Company Name");

    w->box("txtCoName")->setText(" NEW SHOP ");
    w->box("txtAreaID")->setText("TW");
    leave(w->box("txtAreaID"));
    EXPECT_EQ(w->mlngAreaCode, 7);
    w->box("txtStateID")->setText("XX");
    leave(w->box("txtStateID"));
    EXPECT_EQ(lastMessage(), " ID Not Available in StateMaster ! \rPlease Insert the ID Info in StateMaster ");
    EXPECT_EQ(glngStateCode, 0);
    pickInSearch("GA");
    w->txtStateID_KeyDown();
    EXPECT_EQ(w->box("txtStateName")->text(), "GOA");
    EXPECT_EQ(glngStateCode, 4);
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Company details has been saved successfully");
    auto rs = db().query("SELECT CoName, StateCode, AreaCode, CoGreeting, DataUpdated FROM COMPANY");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.getString("CoName"), "NEW SHOP");
    EXPECT_EQ(rs.getInt("StateCode"), 4);
    EXPECT_EQ(rs.getInt("AreaCode"), 7);
    EXPECT_EQ(rs.getString("CoGreeting"), "Thank you") << "the unseen boxes carry their columns, trimmed";

    w->btnStateID->click();
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Enter the StateID");
}

// Each add button of the set-up windows opens its master; the entry saved there comes back
// into the boxes beside the button. The masters name their boxes as the set-up windows do.
struct SetupAdd {
    const char* window;  // "frmCompany" or "frmBranchMaster"
    const char* button;
    const char* master;
    const char* masterId;
    const char* masterName;
    const char* idBox; // of the set-up window
    const char* nameBox;
    const char* codeQuery; // the code of the new ID
};

TEST_F(SetupMasterTest, AddButtonsOpenTheirMastersAndTakeTheNewEntry) {
    const SetupAdd cases[] = {
        {"frmCompany", "btnAddState", "frmStateMaster", "txtStateID", "txtStateName", "txtStateID", "txtStateName",
         "SELECT StateCode FROM STATEMASTER WHERE StateID = ?"},
        {"frmCompany", "btnAddArea", "frmAreaMaster", "txtAreaID", "txtAreaName", "txtAreaID", "txtAreaName",
         "SELECT AreaCode FROM AREAMASTER WHERE AreaID = ?"},
        {"frmBranchMaster", "btnAddState", "frmStateMaster", "txtStateID", "txtStateName", "txtStateID",
         "txtStateName", "SELECT StateCode FROM STATEMASTER WHERE StateID = ?"},
        {"frmBranchMaster", "btnAddArea", "frmAreaMaster", "txtAreaID", "txtAreaName", "txtAreaID", "txtAreaName",
         "SELECT AreaCode FROM AREAMASTER WHERE AreaID = ?"},
        {"frmBranchMaster", "btnAddDefaultGodown", "frmGodown", "txtGodownID", "txtGodownName", "txtDefaultGodownId",
         "txtDefaultGodownName", "SELECT GodownCode FROM GODOWNMASTER WHERE GodownID = ?"},
        {"frmBranchMaster", "btnAddGodown", "frmGodown", "txtGodownID", "txtGodownName", "txtGodownID",
         "txtGodownName", "SELECT GodownCode FROM GODOWNMASTER WHERE GodownID = ?"},
    };
    int round = 0;
    for (const SetupAdd& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.button);
        const QString id = QStringLiteral("N%1").arg(++round);
        const QString name = QStringLiteral("NEW ENTRY %1").arg(round);
        MasterWindow* window = QLatin1String(c.window) == QLatin1String("frmCompany")
                                   ? static_cast<MasterWindow*>(&ui::WindowRegistry::single<frmCompany>())
                                   : &ui::WindowRegistry::single<frmBranchMaster>();
        QString opened;
        prompts.onNextDialog([&](QDialog& host) {
            auto* master = host.findChild<MasterWindow*>();
            if (!master)
                return host.result();
            opened = master->formName();
            master->findChild<QLineEdit*>(c.masterId)->setText(id);
            master->findChild<QLineEdit*>(c.masterName)->setText(name);
            master->findChild<QPushButton*>("btnSave")->click();
            host.reject();
            return host.result();
        });
        QPushButton* button = window->findChild<QPushButton*>(c.button);
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->isEnabled());
        button->click();
        EXPECT_EQ(opened, c.master);
        const int code = count(c.codeQuery, {id});
        EXPECT_NE(code, 0) << "saved in the master";
        auto* idBox = window->findChild<QLineEdit*>(c.idBox);
        EXPECT_EQ(idBox->text(), id);
        EXPECT_EQ(window->findChild<QLineEdit*>(c.nameBox)->text(), name);
        if (QLatin1String(c.button) == QLatin1String("btnAddGodown"))
            EXPECT_EQ(static_cast<frmBranchMaster*>(window)->mlngSelGodownCode, code) << "ready to join the list";
        if (QWidget* master = ui::WindowRegistry::find(QLatin1String(c.master))) {
            ui::WindowRegistry::forget(master);
            delete master;
        }
    }
}

// ---- branch master ----

class BranchWindowTest : public SetupMasterTest {
protected:
    void SetUp() override {
        SetupMasterTest::SetUp();
        db().execute("INSERT INTO GODOWNMASTER (GodownCode, GodownID, GodownName) VALUES (5, 'G5', 'STORE'), (6, 'G6', 'YARD')");
        w = &ui::WindowRegistry::single<frmBranchMaster>();
    }
    void typeBranch(const QString& id, const QString& name) {
        w->box("txtBranchID")->setText(id);
        w->box("txtBranchName")->setText(name);
        pickInSearch("KL");
        w->txtStateID_KeyDown();
    }
    void addComputer(const QString& id, const QString& ip, const QString& name) {
        w->box("txtComputerID")->setText(id);
        w->box("txtComputerIP")->setText(ip);
        w->box("txtComputerName")->setText(name);
        w->cmdAdd_Click();
    }
    frmBranchMaster* w = nullptr;
};

TEST_F(BranchWindowTest, NewBranchIsSavedWithItsListsAndReloaded) {
    typeBranch("B2", "ANNEX");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Enter Atleast One Computer Details In List");
    addComputer("PC1", "10.0.0.1", "TILL");
    addComputer("PC1", "10.0.0.1", "OTHER");
    EXPECT_EQ(lastMessage(), " This Computer Details Already Exist In List");
    addComputer("PC2", "10.0.0.1", "BACK");
    EXPECT_EQ(w->lvwBranchComputer->count(), 2) << "the same IP with another ID is another computer";
    pickInSearch("ADMIN");
    w->txtUserName_KeyDown();
    w->cmdAddUser_Click();
    pickInSearch("G5");
    w->txtGodownID_KeyDown();
    w->chkGodownActive->setChecked(true);
    w->cmdAddGodown_Click();
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Branch  details has been saved successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM BRANCHMASTER WHERE BranchCode = 2 AND StateCode = 3"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM BRANCHCOMPUTERS WHERE BranchCode = 2"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM BRANCHUSERS WHERE BranchCode = 2 AND UserCode = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM BRANCHGODOWNS WHERE BranchCode = 2 AND GodownCode = 5 AND IsActive = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmBranchMaster' AND UserAction = 2 AND RefNumber = '2'"), 1);
    EXPECT_EQ(w->lvwBranchComputer->count(), 0) << "cleared for the next branch";

    w->box("txtBranchID")->setText("b2");
    w->txtBranchID_LostFocus();
    EXPECT_EQ(w->mlngBranchCode, 2);
    EXPECT_EQ(w->btnSave->text(), "&Update");
    EXPECT_EQ(w->lvwBranchComputer->count(), 2);
    EXPECT_EQ(w->lvwBranchUsers->ListItems(1)->SubItems(2), "ADMIN");
    EXPECT_EQ(w->lvwGodown->ListItems(1)->SubItems(3), "STORE");
}

TEST_F(BranchWindowTest, RefusedUpdateKeepsWhatWasTypedAndFailedListSavesNothing) {
    typeBranch("B2", "ANNEX");
    addComputer("PC1", "10.0.0.1", "TILL");
    w->btnSave_Click();
    w->box("txtBranchID")->setText("B2");
    w->txtBranchID_LostFocus();

    db().execute("INSERT INTO USERMASTER (UserCode, UserName, LoginName, UserType) VALUES (2, 'CLERK', 'CLERK', 2)");
    db().execute("INSERT INTO FORMRIGHTS (UserCode, FormCode, DataFormName) VALUES (2, 1, 'frmBranchMaster')");
    gUserCode = 2;
    w->box("txtBranchName")->setText("RENAMED");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Access Deneid For Update");
    EXPECT_EQ(w->box("txtBranchName")->text(), "RENAMED") << "what was typed stays";
    EXPECT_EQ(w->mlngBranchCode, 2);
    gUserCode = 1;

    // A godown row edited into the godown of another row makes the list fail at the save:
    // nothing of the save stays, the branch row included.
    for (const char* godown : {"G5", "G6"}) {
        pickInSearch(godown);
        w->txtGodownID_KeyDown();
        w->cmdAddGodown_Click();
    }
    w->lvwGodown->setSelectedItem(w->lvwGodown->ListItems(2));
    w->lvwGodown_Click();
    pickInSearch("G5");
    w->txtGodownID_KeyDown();
    w->cmdAddGodown_Click();
    addComputer("PC9", "10.0.0.9", "NEW");
    w->btnSave_Click();
    EXPECT_EQ(db().scalar("SELECT BranchName FROM BRANCHMASTER WHERE BranchCode = 2").toString(), "ANNEX");
    EXPECT_EQ(count("SELECT COUNT(*) FROM BRANCHCOMPUTERS WHERE BranchCode = 2"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM BRANCHGODOWNS WHERE BranchCode = 2"), 0);
    EXPECT_EQ(w->box("txtBranchName")->text(), "RENAMED") << "what was typed stays for another try";
}

TEST_F(BranchWindowTest, DeleteIsRefusedForTheSignedInOrUsedBranch) {
    typeBranch("B2", "ANNEX");
    addComputer("PC1", "10.0.0.1", "TILL");
    w->btnSave_Click();
    db().execute("INSERT INTO CODINGTRANS (BranchCode, FinYearCode) VALUES (2, 1)");

    w->box("txtBranchID")->setText("MAIN");
    w->txtBranchID_LostFocus();
    prompts.answerNext(Answer::Yes);
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "This is the branch you are signed in to; it cannot be deleted");

    w->box("txtBranchID")->setText("B2");
    w->txtBranchID_LostFocus();
    prompts.answerNext(Answer::Yes);
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Documents or number series of this Branch exist; it cannot be deleted");
    EXPECT_EQ(count("SELECT COUNT(*) FROM BRANCHMASTER WHERE BranchCode = 2"), 1);

    db().execute("DELETE FROM CODINGTRANS WHERE BranchCode = 2");
    prompts.answerNext(Answer::Yes);
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), " Deleted Successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM BRANCHMASTER WHERE BranchCode = 2"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM BRANCHCOMPUTERS WHERE BranchCode = 2"), 0);
}

} // namespace
