#include "shell/frmSearch.h"
#include "shell/frmUserMaster.h"

#include "core/Passwords.h"
#include "support/TestDb.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

using namespace quillora;
using namespace Public_Dec;
using ui::Answer;

namespace {

void press(QWidget* control, int key, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(control, &event);
}

void type(QWidget* control, const QString& chars) {
    for (QChar c : chars)
        press(control, c.toUpper().unicode(), QString(c));
}

class UsersTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        w = new frmUserMaster;
        w->show();
    }
    void TearDown() override {
        delete w;
        DbTest::TearDown();
    }

    void fill(const QString& login, const QString& name, const QString& password, const QString& retyped) {
        w->txtLoginName->setText(login);
        w->txtUserName->setText(name);
        w->txtPassword->setText(password);
        w->txtReTypePwd->setText(retyped);
    }

    // Adds a user through the window and returns its code.
    int addUser(const QString& login, const QString& name, const QString& password, QRadioButton* type = nullptr) {
        fill(login, name, password, password);
        if (type)
            type->setChecked(true);
        w->btnSave_Click();
        return db().scalar(QStringLiteral("SELECT UserCode FROM USERMASTER WHERE LoginName=?"), {login}).toInt();
    }

    // F2 in the login box; the operator picks the user whose login name is `login`.
    void chooseUser(const QString& login) {
        prompts.onNextDialog([login](QDialog& d) {
            auto& search = static_cast<frmSearch&>(d);
            search.txtName->clear();
            search.txtId->setText(login);
            search.txtID_KeyDown(Qt::Key_F2);
            search.cmdOk_Click();
            return d.result();
        });
        press(w->txtLoginName, Qt::Key_F2);
    }

    int count(const QString& sql, const db::Params& params = {}) { return db().scalar(sql, params).toInt(); }

    QStringList texts() const {
        QStringList out;
        for (const auto& m : prompts.messages)
            out << m.text;
        return out;
    }

    frmUserMaster* w = nullptr;
};

TEST_F(UsersTest, AddsAUserWithAHashedPasswordAndReportsTheEntryToTheOpener) {
    fill(QStringLiteral("clerk"), QStringLiteral("Counter Clerk"), QStringLiteral(" secret "),
         QStringLiteral(" secret "));
    w->optUserType2->setChecked(true);
    press(w->txtUserName, Qt::Key_F10);

    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, "New User Name Added!");
    auto rs = db().query(QStringLiteral("SELECT * FROM USERMASTER WHERE UserCode=2"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.getString("LoginName"), "clerk");
    EXPECT_EQ(rs.getString("UserName"), "Counter Clerk");
    EXPECT_EQ(rs.getInt("UserType"), 2);
    EXPECT_EQ(rs.getInt("CreatedUserCode"), 1);
    EXPECT_EQ(rs.getInt("ModifiedUserCode"), 0);
    EXPECT_EQ(rs.getInt("Approved"), 1);
    EXPECT_EQ(rs.getInt("ActiveStatus"), 1);
    // Only the hash is stored; the password keeps its blanks.
    const QString hash = rs.getString("LoginPassword");
    EXPECT_FALSE(hash.contains("secret"));
    EXPECT_TRUE(VerifyPassword(hash, QStringLiteral(" secret ")));
    EXPECT_FALSE(VerifyPassword(hash, QStringLiteral("secret")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName='frmUserMaster' AND UserAction=2 AND "
                    "RefNumber='2'"),
              1);
    EXPECT_EQ(gNextNumber, 2);
    // The window that opened this one finds the new user.
    EXPECT_TRUE(gbooMasterAdded);
    EXPECT_EQ(glngNewMasterCode, 2);
    EXPECT_EQ(gstrNewMasterName, "Counter Clerk");
    // Ready for the next user.
    EXPECT_EQ(w->txtLoginName->text(), "");
    EXPECT_EQ(w->txtPassword->text(), "");
    EXPECT_TRUE(w->optUserType1->isChecked());
    EXPECT_EQ(w->btnSave->text(), "&Save");
    EXPECT_FALSE(w->btnRemove->isEnabled());

    // The next user takes the next code.
    EXPECT_EQ(addUser(QStringLiteral("second"), QStringLiteral("Second"), QStringLiteral("pw")), 3);
}

TEST_F(UsersTest, BadInputIsRefusedAndNothingIsWritten) {
    struct Case {
        QString login, name, password, retyped, message;
        QLineEdit* frmUserMaster::*focus;
    };
    const Case cases[] = {
        {"   ", "Bob", "pw", "pw", "LoginName Not Be Empty", &frmUserMaster::txtLoginName},
        {"bob", " ", "pw", "pw", "UserName Not Be Empty", &frmUserMaster::txtUserName},
        {"bob", "Bob", "  ", "pw", "Password Not Be Empty", &frmUserMaster::txtPassword},
        {"bob", "Bob", "pw", "", " ReType Password Not Be Empty", &frmUserMaster::txtReTypePwd},
        {"bob", "Bob", "pw", "pW", "Password and ReType Password Not Matched", &frmUserMaster::txtReTypePwd},
        // Login names are unique whatever the letter case.
        {"Admin", "Bob", "pw", "pw", "LoginName Already Exists", &frmUserMaster::txtLoginName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        prompts.messages.clear();
        gbooMasterAdded = false;
        fill(c.login, c.name, c.password, c.retyped);
        w->btnSave_Click();
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_EQ(prompts.messages[0].text, c.message);
        EXPECT_EQ(w->focusWidget(), w->*c.focus);
        EXPECT_EQ(count("SELECT COUNT(*) FROM USERMASTER"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE UserAction=2"), 0);
        EXPECT_FALSE(gbooMasterAdded);
        EXPECT_EQ(w->txtUserName->text(), c.name); // the entry stays for correction
        EXPECT_EQ(w->mode(), MasterWindow::Mode::New);
    }
}

TEST_F(UsersTest, QuoteCharactersCannotBeTyped) {
    type(w->txtLoginName, QStringLiteral("o'b\"x"));
    type(w->txtUserName, QStringLiteral("o'b\"x"));
    type(w->txtPassword, QStringLiteral("p'w\""));
    EXPECT_EQ(w->txtLoginName->text(), "obx");
    EXPECT_EQ(w->txtUserName->text(), "ob\"x");
    EXPECT_EQ(w->txtPassword->text(), "pw\"");
}

TEST_F(UsersTest, ALoadedUserIsUpdatedAndKeepsThePasswordUnlessOneIsTyped) {
    const int code = addUser(QStringLiteral("clerk"), QStringLiteral("Clerk"), QStringLiteral("first"),
                             w->optUserType3);
    const QString firstHash =
        db().scalar(QStringLiteral("SELECT LoginPassword FROM USERMASTER WHERE UserCode=?"), {code}).toString();
    gbooMasterAdded = false;
    prompts.messages.clear();

    chooseUser(QStringLiteral("clerk"));
    EXPECT_EQ(w->userCode(), code);
    EXPECT_EQ(w->mode(), MasterWindow::Mode::Edit);
    EXPECT_EQ(w->btnSave->text(), "&Update");
    EXPECT_TRUE(w->btnRemove->isEnabled());
    EXPECT_EQ(w->txtUserName->text(), "Clerk");
    EXPECT_TRUE(w->optUserType3->isChecked());
    EXPECT_EQ(w->txtPassword->text(), ""); // a hash is never shown

    w->txtUserName->setText(QStringLiteral("Head Clerk"));
    w->optUserType2->setChecked(true);
    w->btnSave_Click();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, "User Details Modified!!");
    auto rs = db().query(QStringLiteral("SELECT * FROM USERMASTER WHERE UserCode=?"), {code});
    EXPECT_EQ(rs.getString("UserName"), "Head Clerk");
    EXPECT_EQ(rs.getInt("UserType"), 2);
    EXPECT_EQ(rs.getInt("ModifiedUserCode"), 1);
    EXPECT_EQ(rs.getString("LoginPassword"), firstHash);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE UserAction=3 AND RefNumber=?", {QString::number(code)}),
              1);
    EXPECT_FALSE(gbooMasterAdded); // an update adds nothing
    EXPECT_EQ(w->mode(), MasterWindow::Mode::New);

    chooseUser(QStringLiteral("clerk"));
    w->txtPassword->setText(QStringLiteral("second"));
    w->txtReTypePwd->setText(QStringLiteral("second"));
    w->btnSave_Click();
    const QString secondHash =
        db().scalar(QStringLiteral("SELECT LoginPassword FROM USERMASTER WHERE UserCode=?"), {code}).toString();
    EXPECT_TRUE(VerifyPassword(secondHash, QStringLiteral("second")));

    // Another user's login name is refused on an update too.
    addUser(QStringLiteral("other"), QStringLiteral("Other"), QStringLiteral("pw"));
    chooseUser(QStringLiteral("clerk"));
    w->txtLoginName->setText(QStringLiteral("OTHER"));
    w->btnSave_Click();
    EXPECT_EQ(prompts.messages.last().text, "LoginName Already Exists");
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT LoginName FROM USERMASTER WHERE UserCode=?"), {code}).toString(),
              "clerk");
}

TEST_F(UsersTest, OnlyAdministratorsAddChangeOrRemoveUsers) {
    const int code = addUser(QStringLiteral("clerk"), QStringLiteral("Clerk"), QStringLiteral("pw"));
    gUserType = 2;
    prompts.messages.clear();

    fill(QStringLiteral("new"), QStringLiteral("New"), QStringLiteral("pw"), QStringLiteral("pw"));
    w->btnSave_Click();
    chooseUser(QStringLiteral("clerk"));
    w->txtUserName->setText(QStringLiteral("Changed"));
    w->btnSave_Click();
    w->btnRemove_Click();

    ASSERT_EQ(prompts.messages.size(), 3);
    for (const auto& m : prompts.messages) {
        EXPECT_EQ(m.text, "Access denied");
        EXPECT_EQ(m.title, "Warning");
        EXPECT_EQ(m.icon, ui::Icon::Critical);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERMASTER"), 2);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT UserName FROM USERMASTER WHERE UserCode=?"), {code}).toString(),
              "Clerk");
}

TEST_F(UsersTest, RemovingAUserRemovesItsRowsButNeverTheAdministratorOrOneself) {
    const int code = addUser(QStringLiteral("clerk"), QStringLiteral("Clerk"), QStringLiteral("pw"));
    db().execute(QStringLiteral("INSERT INTO SALESENTRYRIGHTS (UserCode, RateChange) VALUES (?, 1)"), {code});
    db().execute(QStringLiteral("INSERT INTO FORMRIGHTS (UserCode, FormCode, DataFormName, DataAccess) "
                                "VALUES (?, 1, 'frmSales', 1)"),
                 {code});
    db().execute(QStringLiteral("INSERT INTO BRANCHUSERS (BranchCode, UserCode) VALUES (1, ?)"), {code});
    prompts.messages.clear();

    chooseUser(QStringLiteral("clerk"));
    prompts.answerNext(Answer::No);
    w->btnRemove_Click();
    EXPECT_EQ(prompts.messages.last().text, "Removing is Ignored");
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERMASTER WHERE UserCode=?", {code}), 1);

    prompts.answerNext(Answer::Yes);
    w->btnRemove_Click();
    EXPECT_EQ(prompts.messages[prompts.messages.size() - 2].text, "Are U Want To Remove ?");
    EXPECT_EQ(prompts.messages.last().text, "UserName Is Removed");
    for (const char* table : {"USERMASTER", "SALESENTRYRIGHTS", "FORMRIGHTS", "BRANCHUSERS"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE UserCode=?").arg(table), {code}), 0) << table;
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE UserAction=4 AND RefNumber=?", {QString::number(code)}),
              1);
    EXPECT_EQ(w->mode(), MasterWindow::Mode::New);

    // The administrator stays, and so does the user who is signed in.
    const int other = addUser(QStringLiteral("boss"), QStringLiteral("Boss"), QStringLiteral("pw"));
    prompts.messages.clear();
    chooseUser(QStringLiteral("admin"));
    w->btnRemove_Click();
    db().execute(QStringLiteral("INSERT INTO FORMRIGHTS (UserCode, FormCode, DataFormName, DataDelete) "
                                "VALUES (?, 1, 'frmUserMaster', 1)"),
                 {other});
    gUserCode = other;
    chooseUser(QStringLiteral("boss"));
    w->btnRemove_Click();
    EXPECT_EQ(texts(), (QStringList{"The Administrator cannot be Removed", "You cannot Remove Yourself"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERMASTER"), 2);
}

TEST_F(UsersTest, AFailedSaveLeavesNothingAndClaimsNothing) {
    // The action log belongs to the save: when it cannot be written, the user is not added.
    db().executeScript(QStringLiteral("DROP TABLE USERACTIONS;"));
    fill(QStringLiteral("clerk"), QStringLiteral("Clerk"), QStringLiteral("pw"), QStringLiteral("pw"));
    w->btnSave_Click();

    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERMASTER"), 1);
    EXPECT_FALSE(gbooMasterAdded);
    EXPECT_EQ(w->userCode(), 0);
    EXPECT_EQ(w->txtLoginName->text(), "clerk");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ERRENTRY WHERE FormName='frmUserMaster' AND ModuleName='btnSave_Click'"), 1);
}

TEST_F(UsersTest, EscapeAndF4CloseWithoutAskingTheCloseButtonAsks) {
    prompts.answerNext(Answer::No);
    w->btnClose->click();
    EXPECT_EQ(prompts.messages.last().text, "Are you sure to Exit ?");
    EXPECT_TRUE(w->isVisible());

    QPointer<frmUserMaster> window = w;
    press(w->txtPassword, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    w = nullptr;
    EXPECT_EQ(prompts.messages.size(), 1);
}

} // namespace
