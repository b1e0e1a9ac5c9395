// The set-up windows of the main menu: password change, item notes, branch and year switch and
// the window register.
#include "core/Passwords.h"
#include "platform/ui/ListView.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/Startup.h"
#include "platform/ui/FlexGrid.h"
#include "shell/frmFinYear.h"
#include "shell/frmFormAuthoriseMaster.h"
#include "shell/frmFormMaster.h"
#include "shell/frmItemNotes.h"
#include "shell/frmMainZR.h"
#include "shell/frmPassword.h"
#include "search_picker.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace quillora;
using namespace Public_Dec;
using ui::Answer;

namespace {

class SetupWindowTest : public test::DbTest {
protected:
    void SetUp() override {
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
        DbTest::SetUp();
        shell::InstallEndProgram([this] { ++ended; });
    }
    void TearDown() override {
        QList<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (!window->parentWidget())
                windows << window;
        for (QWidget* w : windows)
            if (w)
                ui::WindowRegistry::forget(w);
        qDeleteAll(windows);
        shell::InstallEndProgram(nullptr);
        qunsetenv("XDG_DATA_HOME");
        DbTest::TearDown();
    }
    QString lastMessage() const { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }
    int count(const QString& sql, const db::Params& params = {}) { return db().scalar(sql, params).toInt(); }
    void addUser(int code, const QString& login, const QString& password, short type = 2) {
        db().execute("INSERT INTO USERMASTER (UserCode, UserName, LoginName, LoginPassword, UserType) VALUES (?, ?, ?, ?, ?)",
                     {code, login, login, HashPassword(password), type});
    }
    void signInAs(int code, short type) {
        gUserCode = code;
        gUserType = type;
    }

    QTemporaryDir dataHome;
    int ended = 0;
};

// ---- password change ----

class PasswordTest : public SetupWindowTest {
protected:
    void SetUp() override {
        SetupWindowTest::SetUp();
        addUser(2, "clerk", "Old-pw");
        signInAs(2, 2);
        db().execute("INSERT INTO FORMRIGHTS (UserCode, FormCode, DataFormName, DataUpdate) VALUES (2, 1, 'frmPassword', 1)");
        w = &ui::WindowRegistry::single<frmPassword>();
    }
    void typeOld(const QString& text) {
        w->txtOldPass->setText(text);
        w->txtOldPass_LostFocus();
    }
    bool stored(const QString& password) {
        return VerifyPassword(db().scalar("SELECT LoginPassword FROM USERMASTER WHERE UserCode = 2").toString(), password);
    }
    QPointer<frmPassword> w;
};

TEST_F(PasswordTest, PresentPasswordFirstThenTheNewOneTwice) {
    EXPECT_EQ(w->txtUserName->text(), "clerk");
    EXPECT_FALSE(w->btnSubMit->isEnabled());
    typeOld("old-pw");
    EXPECT_TRUE(w->txtNewPass->isReadOnly()) << "the comparison is case-sensitive";
    w->btnSubMit_Click();
    EXPECT_TRUE(stored("Old-pw")) << "F10 before the check does nothing";

    typeOld("Old-pw");
    EXPECT_FALSE(w->txtNewPass->isReadOnly());
    EXPECT_TRUE(w->btnSubMit->isEnabled());
    struct Case {
        const char* name;
        QString newPass, confirm, message;
    } refused[] = {
        {"empty", "", "", "Enter the New Password"},
        {"confirmation differs", "new-pw", "new-pX", "The New Password and its confirmation differ; enter them again"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        w->txtNewPass->setText(c.newPass);
        w->txtConfirmPass->setText(c.confirm);
        w->btnSubMit_Click();
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_TRUE(stored("Old-pw"));
    }
    w->txtNewPass->setText("new-pw");
    w->txtConfirmPass->setText("new-pw");
    w->btnSubMit_Click();
    EXPECT_EQ(lastMessage(), "Login Password Successfully Changed!!");
    EXPECT_TRUE(stored("new-pw"));
    EXPECT_FALSE(db().scalar("SELECT LoginPassword FROM USERMASTER WHERE UserCode = 2").toString().contains("new-pw"))
        << "only the hash is stored";
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmPassword' AND UserAction = 3"), 1);
    EXPECT_TRUE(w.isNull() || !w->isVisible());
}

TEST_F(PasswordTest, ThreeWrongPasswordsCloseTheWindow) {
    w->show();
    for (int i = 0; i < 3; ++i)
        typeOld("wrong");
    typeOld("Old-pw");
    EXPECT_EQ(lastMessage(), "Password Wrong. Quiting....");
    QApplication::processEvents();
    EXPECT_TRUE(w.isNull() || !w->isVisible());
}

TEST_F(PasswordTest, SubmitNeedsTheUpdateRight) {
    db().execute("UPDATE FORMRIGHTS SET DataUpdate = 0 WHERE UserCode = 2");
    typeOld("Old-pw");
    w->txtNewPass->setText("x");
    w->txtConfirmPass->setText("x");
    w->btnSubMit_Click();
    EXPECT_EQ(lastMessage(), "Access Deneid For Update");
    EXPECT_TRUE(stored("Old-pw"));
}

// ---- item notes ----

TEST_F(SetupWindowTest, ItemNotesComeBackOnlyAfterOk) {
    prompts.onNextDialog([](QDialog& d) {
        auto& notes = static_cast<frmItemNotes&>(d);
        EXPECT_EQ(notes.windowTitle(), "Notes about the Item");
        EXPECT_EQ(notes.txtItemNotes->toPlainText(), "keep dry");
        notes.txtItemNotes->setPlainText(QString(300, QLatin1Char('x')));
        EXPECT_EQ(notes.txtItemNotes->toPlainText().size(), 255) << "the notes hold at most 255 characters";
        notes.btnOk_Click();
        return QDialog::Accepted;
    });
    EXPECT_EQ(frmItemNotes::Edit_Notes("keep dry"), QString(255, QLatin1Char('x')));

    // Closed by Escape (answered Yes), F4 or the close box: the caller's notes stay.
    prompts.onNextDialog([](QDialog& d) {
        static_cast<frmItemNotes&>(d).txtItemNotes->setPlainText("changed");
        return QDialog::Rejected;
    });
    EXPECT_EQ(frmItemNotes::Edit_Notes("keep dry"), "keep dry");
}

// ---- branch and year switch ----

class FinYearTest : public SetupWindowTest {
protected:
    void SetUp() override {
        SetupWindowTest::SetUp();
        db().execute("INSERT INTO BRANCHMASTER (BranchCode, BranchID, BranchName) VALUES (2, 'B2', 'ANNEX'), (3, 'B3', 'DEPOT')");
        db().execute("INSERT INTO BRANCHUSERS (BranchCode, UserCode) VALUES (2, 1)");
        db().execute("INSERT INTO FINYEARMASTER (FinYearCode, FinYearStartDate, FinYearEndDate, CurrentFinYear, FinYearClosed) "
                     "VALUES (2, '2020-04-01', '2021-03-31', 0, 1)");
        db().execute("INSERT INTO GODOWNMASTER (GodownCode, GodownID, GodownName) VALUES (5, 'G5', 'STORE')");
        db().execute("INSERT INTO BRANCHGODOWNS (BranchCode, GodownCode, IsActive) VALUES (2, 5, 1)");
        gBranchName = "Main Branch";
        main = new frmMainZR;
        gMainForm = main;
        main->show();
        w = &ui::WindowRegistry::single<frmFinYear>();
    }
    QPointer<frmMainZR> main;
    QPointer<frmFinYear> w;
};

TEST_F(FinYearTest, OffersOnlyTheUsersBranchesAndSwitches) {
    QStringList branches;
    for (int i = 0; i < w->cmdBranchName->count(); ++i)
        branches << w->cmdBranchName->itemText(i);
    EXPECT_EQ(branches, (QStringList{"ANNEX", "Main Branch"})) << "DEPOT is not the user's";
    EXPECT_EQ(w->cmbFinYear->currentData().toInt(), 1) << "the current year is preselected";
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmFinYear' AND UserAction = 1"), 1);

    w->cmdBranchName->setCurrentIndex(w->cmdBranchName->findData(2));
    w->cmbFinYear->setCurrentIndex(w->cmbFinYear->findData(2));
    w->cmdOk_Click();
    EXPECT_EQ(gBranchCode, 2);
    EXPECT_EQ(gBranchName, "ANNEX");
    EXPECT_EQ(gFinYearCode, 2);
    EXPECT_TRUE(gFinYearClosed);
    EXPECT_EQ(gFinYearStartDate, QDate(2020, 4, 1));
    EXPECT_EQ(gDefaultGodownCode, 5) << "the branch's only godown";
    EXPECT_EQ(gSingleGodown.GodownName, "STORE");
    EXPECT_EQ(main->Panels(2)->text(), "ANNEX");
    EXPECT_EQ(main->Panels(4)->text(), "2");
    EXPECT_EQ(ended, 0);
}

TEST_F(FinYearTest, CancelClosesOnlyTheWindow) {
    w->show();
    w->cmdBranchName->setCurrentIndex(0);
    w->cmdCancel_Click();
    QApplication::processEvents();
    EXPECT_EQ(ended, 0) << "the program goes on";
    EXPECT_EQ(gBranchCode, 1);
    EXPECT_EQ(gFinYearCode, 1);
    EXPECT_TRUE(w.isNull() || !w->isVisible());
}

// A document window whose Close asks and is answered No.
class Keeper : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override {
        if (ui::MsgBox("Lines keyed; close anyway?", ui::Buttons::YesNo) == Answer::Yes)
            event->accept();
        else
            event->ignore();
    }
};

TEST_F(FinYearTest, OpenDocumentsAreClosedFirstAndOneKeptOpenStopsTheSwitch) {
    main->mdiArea()->addSubWindow(new Keeper)->show();
    w->cmdBranchName->setCurrentIndex(w->cmdBranchName->findData(2));
    prompts.answerNext(Answer::No);
    w->cmdOk_Click();
    EXPECT_EQ(gBranchCode, 1) << "the document stays, and so do branch and year";
    EXPECT_EQ(main->Panels(2)->text(), "Main Branch");

    prompts.answerNext(Answer::Yes);
    w->cmdOk_Click();
    EXPECT_EQ(gBranchCode, 2);
    QApplication::processEvents();
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty() || !main->mdiArea()->subWindowList().first()->isVisible());
}

TEST_F(FinYearTest, NoYearChosenIsRefused) {
    w->cmbFinYear->setCurrentIndex(-1);
    w->cmdOk_Click();
    EXPECT_EQ(lastMessage(), " Please select FinYear ");
    EXPECT_EQ(gFinYearCode, 1);
}

// ---- window register ----

class FormMasterTest : public SetupWindowTest {
protected:
    void SetUp() override {
        SetupWindowTest::SetUp();
        gUserType = 1;
        w = &ui::WindowRegistry::single<frmFormMaster>();
    }
    int add(const QString& description, const QString& name, int typeIndex = 0) {
        w->btnNew_Click();
        w->txtDescription->setText(description);
        w->txtFormName->setText(name);
        w->cmbFormType->setCurrentIndex(typeIndex);
        w->btnSave_Click();
        return count("SELECT FormCode FROM FORMMASTER WHERE FormName = ?", {name.trimmed()});
    }
    void pickRow(int code) {
        for (int i = 1; i <= w->lvwFormMaster->count(); ++i)
            if (w->lvwFormMaster->ListItems(i)->SubItems(1).toInt() == code)
                w->lvwFormMaster->setSelectedItem(w->lvwFormMaster->ListItems(i));
        w->lvwFormMaster_Click();
    }
    QPointer<frmFormMaster> w;
};

TEST_F(FormMasterTest, AddChangeAndList) {
    EXPECT_EQ(add(" Sales Entry ", " frmSales ", 1), 1) << "the first window of an empty register";
    EXPECT_EQ(lastMessage(), "New Form Name Added!");
    EXPECT_EQ(add("Customer Master", "frmCustomer"), 2);
    auto rs = db().query("SELECT * FROM FORMMASTER WHERE FormCode = 1");
    EXPECT_EQ(rs.getString("FormName"), "frmSales");
    EXPECT_EQ(rs.getString("FormDescription"), "Sales Entry");
    EXPECT_EQ(rs.getInt("FormType"), 2);
    EXPECT_EQ(rs.getInt("Approved"), 1);
    ASSERT_EQ(w->lvwFormMaster->count(), 2);
    EXPECT_EQ(w->lvwFormMaster->ListItems(1)->SubItems(3), "frmCustomer") << "listed by name";

    pickRow(1);
    EXPECT_EQ(w->cmbFormType->currentText(), "TranscationEntries");
    EXPECT_EQ(w->btnSave->text(), "&Update");
    w->txtDescription->setText("Sales Invoice");
    gUserType = 2;
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Accesss Denied");
    gUserType = 1;
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Form Details Modified!!");
    EXPECT_EQ(db().scalar("SELECT FormDescription FROM FORMMASTER WHERE FormCode = 1").toString(), "Sales Invoice");

    EXPECT_EQ(add("Again", "frmSales"), 1) << "one name stands for one window";
    EXPECT_EQ(lastMessage(), "This Form Name is already registered");
}

TEST_F(FormMasterTest, DeletedWindowTakesItsRightsAlongAndANewOneStartsWithout) {
    add("Sales Entry", "frmSales");
    const int code = add("Purchase Entry", "frmPurchase");
    db().execute("INSERT INTO USERMASTER (UserCode, UserName, LoginName, UserType) VALUES (2, 'CLERK', 'CLERK', 2)");
    db().execute("INSERT INTO FORMRIGHTS (UserCode, FormCode, DataFormName, DataAccess, DataSave) VALUES (2, ?, 'frmPurchase', 1, 1)",
                 {code});
    db().execute("INSERT INTO FORMAUTHORISEMASTER (FormCode, FormName, RequiredAuthorise, BranchCode) VALUES (?, 'frmPurchase', 1, 1)",
                 {code});
    pickRow(code);
    prompts.answerNext(Answer::No);
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Deletion Ignored!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM FORMMASTER"), 2);

    pickRow(code);
    prompts.answerNext(Answer::Yes);
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Form Master Removed!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM FORMRIGHTS WHERE FormCode = ?", {code}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FORMAUTHORISEMASTER WHERE FormCode = ?", {code}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmFormMaster' AND UserAction = 4 AND RefNumber = ?",
                    {QString::number(code)}),
              1);

    // Rights left behind by an older program under a free code are not handed on either.
    db().execute("INSERT INTO FORMRIGHTS (UserCode, FormCode, DataFormName, DataAccess) VALUES (2, ?, 'frmOld', 1)", {code});
    EXPECT_EQ(add("Day Summary", "frmDaySummary"), code) << "the freed code is drawn again";
    EXPECT_EQ(count("SELECT COUNT(*) FROM FORMRIGHTS WHERE FormCode = ?", {code}), 0);
}

TEST_F(FormMasterTest, DeleteIsForType1UsersWithTheRight) {
    const int code = add("Sales Entry", "frmSales");
    pickRow(code);
    gUserType = 2;
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Accesss Denied");
    w->txtDescription->clear();
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Description is Empty!!");
    gUserType = 1;
    w->btnNew_Click();
    w->txtDescription->setText("Not Registered");
    w->txtFormName->setText("frmNothing");
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "This Form is not registered") << "no question for a window that is not in the register";
    EXPECT_EQ(count("SELECT COUNT(*) FROM FORMMASTER"), 1);
}

// ---- windows that need authorisation ----

class FormAuthoriseTest : public SetupWindowTest {
protected:
    void SetUp() override {
        SetupWindowTest::SetUp();
        db().execute("INSERT INTO FORMMASTER (FormCode, FormName, FormDescription) VALUES "
                     "(1, 'frmCustomer', 'Customer Master'), (2, 'frmCompany', 'Company Details')");
        db().execute("INSERT INTO BRANCHMASTER (BranchCode, BranchID, BranchName) VALUES (2, 'B2', 'ANNEX')");
        w = &ui::WindowRegistry::single<frmFormAuthoriseMaster>();
    }
    void pickBranch(const QString& id) {
        test::pickInSearch(prompts, id);
        w->txtBranchId_KeyDown();
    }
    void click(int row) {
        w->grdAllForms->setRow(row);
        w->grdAllForms->setCol(4);
        w->grdAllForms_Click();
    }
    QPointer<frmFormAuthoriseMaster> w;
};

TEST_F(FormAuthoriseTest, MarksAreSavedPerBranchAndRestored) {
    ASSERT_EQ(w->grdAllForms->Rows(), 3);
    EXPECT_EQ(w->grdAllForms->TextMatrix(1, 3), "frmCompany") << "listed by name";

    w->txtBranchId->setText("B2");
    w->cmdSave_Click();
    EXPECT_EQ(lastMessage(), "Enter the Branch Name to Save") << "a typed ID chooses no branch";
    EXPECT_EQ(count("SELECT COUNT(*) FROM FORMAUTHORISEMASTER"), 0);

    pickBranch("B2");
    EXPECT_EQ(w->branchCode(), 2);
    click(1);
    click(2);
    click(2);
    click(2);
    EXPECT_EQ(w->grdAllForms->TextMatrix(2, 4), "1") << "empty, 1, 0, 1";
    w->cmdSave_Click();
    EXPECT_EQ(lastMessage(), "Save Successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM FORMAUTHORISEMASTER WHERE BranchCode = 2 AND RequiredAuthorise = 1"), 2);
    EXPECT_EQ(w->branchCode(), 0) << "New after the save";

    gBranchCode = 2;
    EXPECT_TRUE(Check_ApprovalRequired("frmCompany"));
    gBranchCode = 1;
    EXPECT_FALSE(Check_ApprovalRequired("frmCompany"));

    pickBranch("B2");
    EXPECT_TRUE(w->windowTitle().endsWith("-Edit Mode"));
    EXPECT_EQ(w->grdAllForms->TextMatrix(1, 4), "1");
    prompts.answerNext(Answer::Yes);
    w->cmdDelete_Click();
    EXPECT_EQ(lastMessage(), "Delete sucessfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM FORMAUTHORISEMASTER"), 0);
}

} // namespace
