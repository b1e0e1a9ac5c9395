// The start-up chain driven headless: start-up window, sign-in, branch and financial-year
// selection, billing counter, up to the main window.
#include "core/Passwords.h"
#include "platform/ui/WindowRegistry.h"
#include "purchase/frmCounterMaster.h"
#include "shell/Startup.h"
#include "shell/frmBranchSelection.h"
#include "shell/frmCounterSelect.h"
#include "shell/frmMainZR.h"
#include "shell/frmSplashZR.h"
#include "shell/frmWelComeZR.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <unistd.h>

namespace {

using namespace Public_Dec;
using quillora::db::ConnectionSettings;
using quillora::test::DbTest;
using quillora::ui::Answer;
using quillora::ui::Icon;
using quillora::ui::WindowRegistry;

class Startup : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        quillora::shell::InstallEndProgram([this] { ++ends; });
        // The sign-in record as it stands before anyone has signed in.
        gSignedIn = false;
        gUserCode = 1;
        gUserName.clear();
        gUserType = 0;
        gBranchCode = 0;
        gBranchName.clear();
        gUserBranchCodes.clear();
        gFinYearCode = 0;
        gFinYearStartDate = gFinYearEndDate = QDate();
        gCounterCode = 0;
        gDefaultGodownCode = 0;
        gSingleGodown = {};
        gCoName.clear();
        gCoGST.clear();
        gMainForm = new frmMainZR;
    }

    void TearDown() override {
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            windows.append(w);
        for (const auto& w : windows)
            delete w.data();
        quillora::shell::InstallEndProgram(nullptr);
        qunsetenv("QUILLORA_CONFIG");
        DbTest::TearDown();
    }

    template <class W>
    static W* window() {
        return qobject_cast<W*>(WindowRegistry::find(quillora::ui::windowName(W::staticMetaObject)));
    }
    template <class C>
    static C* control(QWidget* w, const char* name) {
        return w->findChild<C*>(QLatin1String(name));
    }
    static void press(QWidget* target, int key, const QString& text = {}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &event);
    }

    void addUser(int code, const QString& login, const QVariant& storedPassword, int userType = 2) {
        db().execute(QStringLiteral("INSERT INTO USERMASTER (UserCode, UserName, LoginName, LoginPassword, UserType) "
                                    "VALUES (?,?,?,?,?)"),
                     {code, login.toUpper(), login, storedPassword, userType});
    }
    void addBranch(int code, const QString& name, int defaultGodown = 0) {
        db().execute(
            QStringLiteral("INSERT INTO BRANCHMASTER (BranchCode, BranchName, DefaultGodownCode) VALUES (?,?,?)"),
            {code, name, defaultGodown});
    }
    void addBranchUser(int branch, int user) {
        db().execute(QStringLiteral("INSERT INTO BRANCHUSERS (BranchCode, UserCode) VALUES (?,?)"), {branch, user});
    }
    void addCounter(int code, const QString& name, const QString& computer) {
        db().execute(
            QStringLiteral("INSERT INTO COUNTERMASTER (CounterCode, CounterName, ComputerName) VALUES (?,?,?)"),
            {code, name, computer});
    }

    // Starts the program as main() does, reaching the database through the settings file.
    frmSplashZR& startProgram(const ConnectionSettings& where) {
        const QString ini = config.filePath(QStringLiteral("connection.ini"));
        QFile::remove(ini);
        where.save(ini);
        qputenv("QUILLORA_CONFIG", ini.toLocal8Bit());
        db().close();
        auto& splash = WindowRegistry::single<frmSplashZR>();
        splash.show();
        return splash;
    }

    void typeSignIn(frmWelComeZR* login, const QString& name, const QString& password) {
        control<QLineEdit>(login, "txtUserName")->setText(name);
        control<QLineEdit>(login, "txtPassword")->setText(password);
        control<QPushButton>(login, "cmdOk")->click();
    }

    // Signs in on a fresh sign-in window and lets its delay run out.
    frmBranchSelection* signInToBranchSelection(const QString& name, const QString& password) {
        frmWelComeZR* login = quillora::shell::ShowNext<frmWelComeZR>();
        typeSignIn(login, name, password);
        EXPECT_TRUE(gSignedIn);
        for (int tick = 0; tick < 100; ++tick)
            login->tmr1_Timer();
        return window<frmBranchSelection>();
    }

    QStringList texts() const {
        QStringList shown;
        for (const auto& m : prompts.messages)
            shown.append(m.text);
        return shown;
    }

    QTemporaryDir config;
    int ends = 0;
};

TEST_F(Startup, ChainLeadsFromTheStartUpWindowToTheMainWindow) {
    addUser(2, QStringLiteral("clerk"), quillora::HashPassword(QStringLiteral("clerk-pw")));
    addBranch(2, QStringLiteral("CITY"));
    addBranch(3, QStringLiteral("ANNEX"));
    for (int branch : {2, 3, 9}) // branch 9 has no BRANCHMASTER row
        addBranchUser(branch, 2);
    db().execute(QStringLiteral("INSERT INTO FINYEARMASTER (FinYearCode, FinYearStartDate, FinYearEndDate, "
                                "CurrentFinYear, FinYearClosed) VALUES (2, ?, ?, 0, 1)"),
                 {QDate(2001, 4, 1), QDate(2002, 3, 31)});
    db().execute(QStringLiteral("UPDATE COMPANY SET CoName='Quill Traders', CoGST=NULL"));

    frmSplashZR& splash = startProgram(settings);
    EXPECT_TRUE(db().isOpen());
    EXPECT_EQ(gEditionType, 3);
    EXPECT_EQ(gFinYearCode, 1);
    const auto* timer = control<QTimer>(&splash, "Timer1");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 2500);
    EXPECT_EQ(control<QLabel>(&splash, "lblVersion")->text(), quillora::shell::VersionText());
    const QPointer<QWidget> main = gMainForm.data();
    ASSERT_TRUE(main && qobject_cast<frmMainZR*>(main));
    EXPECT_FALSE(main->isVisible());

    splash.Timer1_Timer();
    EXPECT_FALSE(window<frmSplashZR>());
    frmWelComeZR* login = window<frmWelComeZR>();
    ASSERT_TRUE(login && login->isVisible());
    EXPECT_EQ(gLoginForm, login);
    EXPECT_EQ(login->windowTitle(), QStringLiteral("Quillora - Ver ") + quillora::shell::VersionText());
    EXPECT_EQ(gCoName, QStringLiteral("Quill Traders"));
    EXPECT_EQ(gCoGST, QString());

    typeSignIn(login, QStringLiteral("clerk"), QStringLiteral("wrong"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Invalid Password, Try Again!")});
    EXPECT_FALSE(gSignedIn);
    typeSignIn(login, QStringLiteral("CLERK"), QStringLiteral("clerk-pw")); // the login name in any case
    EXPECT_TRUE(gSignedIn);
    EXPECT_EQ(gUserCode, 2);
    EXPECT_EQ(gUserName, QStringLiteral("CLERK"));
    EXPECT_EQ(gUserType, 2);
    EXPECT_TRUE(gGodownYN); // the settings are loaded
    for (int tick = 1; tick < 100; ++tick)
        login->tmr1_Timer();
    EXPECT_TRUE(login->isVisible());
    login->tmr1_Timer();
    EXPECT_FALSE(window<frmWelComeZR>());

    frmBranchSelection* branch = window<frmBranchSelection>();
    ASSERT_TRUE(branch && branch->isVisible());
    auto* branches = control<QComboBox>(branch, "cmbBranchName");
    ASSERT_EQ(branches->count(), 2);
    EXPECT_EQ(branches->itemText(0), QStringLiteral("ANNEX"));
    EXPECT_EQ(branches->itemText(1), QStringLiteral("CITY"));
    EXPECT_EQ(gBranchCode, 3);
    auto codes = gUserBranchCodes.split(QLatin1Char(','));
    codes.sort();
    EXPECT_EQ(codes, (QStringList{"2", "3", "9"}));
    auto* years = control<QComboBox>(branch, "cmbFinYearName");
    ASSERT_EQ(years->count(), 2);
    EXPECT_EQ(years->itemText(0), QStringLiteral("1"));

    branches->setCurrentIndex(1);
    years->setCurrentIndex(1);
    control<QPushButton>(branch, "cmdOk")->click();
    EXPECT_EQ(gBranchName, QStringLiteral("CITY"));
    EXPECT_EQ(gBranchCode, 2);
    EXPECT_EQ(gFinYearCode, 2);
    EXPECT_EQ(gFinYearStartDate, QDate(2001, 4, 1));
    EXPECT_EQ(gFinYearEndDate, QDate(2002, 3, 31));
    EXPECT_TRUE(gFinYearClosed);
    EXPECT_EQ(gCounterCode, 0); // counters are not in use
    EXPECT_FALSE(window<frmBranchSelection>());
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(prompts.dialogs.isEmpty());
}

// Neither a name nor a password is told apart from the other failures; the third ends it all.
// A stored value that is no password hash (the clear text itself, empty, NULL) never matches.
TEST_F(Startup, ThirdFailedSignInEndsTheProgram) {
    addUser(2, QStringLiteral("clerk"), quillora::HashPassword(QStringLiteral("clerk-pw")));
    addUser(3, QStringLiteral("plain"), QStringLiteral("secret"));
    frmWelComeZR* login = quillora::shell::ShowNext<frmWelComeZR>();

    typeSignIn(login, QStringLiteral("nobody"), QStringLiteral("clerk-pw"));
    typeSignIn(login, QStringLiteral("clerk"), QStringLiteral("CLERK-PW"));
    EXPECT_EQ(ends, 0);
    typeSignIn(login, QStringLiteral("plain"), QStringLiteral("secret"));

    const QStringList expected{QStringLiteral("User Name Does Not Exists.. !!!"),
                               QStringLiteral("Invalid Password, Try Again!"),
                               QStringLiteral("Invalid Password, Try Again!"), QStringLiteral("Retry Later!! ")};
    EXPECT_EQ(texts(), expected);
    const QStringList titles{"Login", "Login", "Login", "LOGIN"};
    for (int i = 0; i < prompts.messages.size(); ++i) {
        EXPECT_EQ(prompts.messages[i].title, titles.value(i));
        EXPECT_EQ(prompts.messages[i].icon, Icon::Information);
    }
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(window<frmWelComeZR>());
    EXPECT_FALSE(gSignedIn);
    EXPECT_EQ(gUserCode, 1);
}

TEST_F(Startup, EmptyStoredPasswordsRefusedThenTheRightOneSignsIn) {
    addUser(2, QStringLiteral("empty"), QStringLiteral(""));
    addUser(3, QStringLiteral("nopw"), QVariant());
    frmWelComeZR* login = quillora::shell::ShowNext<frmWelComeZR>();
    typeSignIn(login, QStringLiteral("empty"), QString());
    typeSignIn(login, QStringLiteral("nopw"), QString());
    EXPECT_EQ(texts(), QStringList(2, QStringLiteral("Invalid Password, Try Again!")));
    EXPECT_FALSE(gSignedIn);

    typeSignIn(login, QStringLiteral("admin"), quillora::test::kAdminPassword);
    EXPECT_TRUE(gSignedIn);
    EXPECT_EQ(gUserCode, 1);
    EXPECT_TRUE(control<QTimer>(login, "tmr1")->isActive());
    EXPECT_EQ(ends, 0);
}

TEST_F(Startup, SignInKeys) {
    frmWelComeZR* login = quillora::shell::ShowNext<frmWelComeZR>();
    auto* name = control<QLineEdit>(login, "txtUserName");
    auto* password = control<QLineEdit>(login, "txtPassword");
    name->setFocus();

    press(name, Qt::Key_Return);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Login Name"));
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Please give the login name"));
    EXPECT_EQ(login->focusWidget(), name);

    press(name, Qt::Key_Apostrophe, QStringLiteral("'"));
    press(name, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(name->text(), QStringLiteral("a"));
    press(name, Qt::Key_Return);
    EXPECT_EQ(login->focusWidget(), password);

    // Escape asks first; F4 does not.
    prompts.answerNext(Answer::No);
    press(password, Qt::Key_Escape);
    EXPECT_EQ(prompts.messages.last().text, QStringLiteral("Are you sure to Exit ?"));
    EXPECT_EQ(prompts.messages.last().title, login->windowTitle());
    EXPECT_TRUE(window<frmWelComeZR>());
    EXPECT_EQ(ends, 0);
    press(password, Qt::Key_F4);
    EXPECT_FALSE(window<frmWelComeZR>());
    EXPECT_EQ(ends, 1);
}

TEST_F(Startup, CancelDuringTheDelayEndsWithoutBranchSelection) {
    frmWelComeZR* login = quillora::shell::ShowNext<frmWelComeZR>();
    typeSignIn(login, QStringLiteral("admin"), quillora::test::kAdminPassword);
    ASSERT_TRUE(gSignedIn);
    QPointer<QTimer> delay = control<QTimer>(login, "tmr1");
    ASSERT_TRUE(delay->isActive());

    prompts.answerNext(Answer::Yes);
    control<QPushButton>(login, "cmdCancel")->click();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(window<frmWelComeZR>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!delay || !delay->isActive());
    EXPECT_FALSE(window<frmBranchSelection>());
}

TEST_F(Startup, UserWithoutBranchEndsTheProgram) {
    addUser(2, QStringLiteral("clerk"), quillora::HashPassword(QStringLiteral("clerk-pw")));
    EXPECT_EQ(signInToBranchSelection(QStringLiteral("clerk"), QStringLiteral("clerk-pw")), nullptr);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("None of users selected for Branch"));
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Select the Branch"));
    EXPECT_EQ(prompts.messages[0].icon, Icon::Critical);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(gMainForm->isVisible());
}

TEST_F(Startup, WithoutAnyFinancialYearOkGoesNowhere) {
    db().execute(QStringLiteral("DELETE FROM FINYEARMASTER"));
    frmBranchSelection* branch = signInToBranchSelection(QStringLiteral("admin"), quillora::test::kAdminPassword);
    ASSERT_TRUE(branch);
    EXPECT_EQ(control<QComboBox>(branch, "cmbFinYearName")->count(), 0);
    press(control<QComboBox>(branch, "cmbBranchName"), Qt::Key_Return); // Enter confirms, like OK
    EXPECT_TRUE(window<frmBranchSelection>());
    EXPECT_FALSE(gMainForm->isVisible());
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ERRENTRY WHERE FormName='frmBranchSelection' AND "
                                         "ModuleName='cmdOk_Click'"))
                  .toInt(),
              1);
}

TEST_F(Startup, FinancialYearGoneAtOkEndsTheProgram) {
    frmBranchSelection* branch = signInToBranchSelection(QStringLiteral("admin"), quillora::test::kAdminPassword);
    ASSERT_TRUE(branch);
    db().execute(QStringLiteral("DELETE FROM FINYEARMASTER"));
    press(control<QPushButton>(branch, "cmdOk"), Qt::Key_Enter);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Financial Year not created"));
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Select the Branch"));
    EXPECT_EQ(prompts.messages[0].icon, Icon::Critical);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(gMainForm->isVisible());
}

// A branch with exactly one godown works in it, whatever its default godown says.
TEST_F(Startup, DefaultGodownOfTheChosenBranch) {
    struct Case {
        const char* name;
        QList<int> godowns;
        int defaultGodown;
        QString godownId, godownName;
    };
    const QList<Case> cases{
        {"one godown", {7}, 7, "G7", "SHOP FLOOR"},
        {"one godown missing from the master", {8}, 8, "", ""},
        {"two godowns", {7, 6}, 5, "", ""},
        {"no godown", {}, 5, "", ""},
    };
    db().execute(QStringLiteral("INSERT INTO GODOWNMASTER (GodownCode, GodownID, GodownName) VALUES (6,'G6','BACK'), "
                                "(7,'G7','SHOP FLOOR')"));
    db().execute(QStringLiteral("UPDATE BRANCHMASTER SET DefaultGodownCode=5 WHERE BranchCode=1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db().execute(QStringLiteral("DELETE FROM BRANCHGODOWNS"));
        for (int godown : c.godowns)
            db().execute(QStringLiteral("INSERT INTO BRANCHGODOWNS (BranchCode, GodownCode) VALUES (1,?)"), {godown});
        gSingleGodown = {};
        frmBranchSelection* branch = quillora::shell::ShowNext<frmBranchSelection>();
        branch->cmdOk_Click();
        EXPECT_EQ(gBranchCode, 1);
        EXPECT_EQ(gDefaultGodownCode, c.defaultGodown);
        EXPECT_EQ(gSingleGodown.GodownId, c.godownId);
        EXPECT_EQ(gSingleGodown.GodownName, c.godownName);
        EXPECT_TRUE(gMainForm->isVisible());
        gMainForm->hide();
    }
}

TEST_F(Startup, BillingCounterOfThisComputer) {
    using Handler = std::function<int(QDialog&)>;
    const auto pickSecond = [](QDialog& d) {
        auto* counters = d.findChild<QComboBox*>(QStringLiteral("cmbCounter"));
        EXPECT_EQ(counters->itemText(0), QStringLiteral("COUNTER A"));
        counters->setCurrentIndex(1);
        d.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        return QDialog::Accepted;
    };
    const auto escape = [](QDialog& d) {
        press(d.findChild<QComboBox*>(QStringLiteral("cmbCounter")), Qt::Key_Escape);
        return QDialog::Rejected;
    };
    const auto activate = [](QDialog& d) {
        QApplication::setActiveWindow(&d);
        return d.result();
    };
    struct Case {
        const char* name;
        bool automatic;
        bool withCounters;
        QString storedComputer; // the computer name stored on counter 11
        Handler operatorPlays;  // empty: no counter window
        int counter;
    };
    const QString here = Get_SysName();
    const QList<Case> cases{
        {"found by the computer's name in another case", true, true, here.toLower(), {}, 11},
        {"not found, chosen", true, true, QStringLiteral("ELSEWHERE"), pickSecond, 12},
        {"chosen without automatic choice", false, true, here, pickSecond, 12},
        {"escape chooses none", false, true, here, escape, 0},
        {"no counter at all", false, false, here, activate, 0},
    };
    gCounterYN = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gAutoCounterYN = c.automatic;
        gCounterCode = 0;
        db().execute(QStringLiteral("DELETE FROM COUNTERMASTER"));
        db().execute(QStringLiteral("DELETE FROM USERACTIONS"));
        if (c.withCounters) {
            addCounter(12, QStringLiteral("COUNTER B"), QStringLiteral("OTHER PC"));
            addCounter(11, QStringLiteral("COUNTER A"), c.storedComputer);
        }
        if (c.operatorPlays)
            prompts.onNextDialog(c.operatorPlays);
        const qsizetype dialogsBefore = prompts.dialogs.size();

        quillora::shell::ShowNext<frmBranchSelection>()->cmdOk_Click();
        EXPECT_EQ(gCounterCode, c.counter);
        EXPECT_EQ(prompts.dialogs.size() - dialogsBefore, c.operatorPlays ? 1 : 0);
        if (c.operatorPlays) {
            EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM USERACTIONS WHERE FormName='frmCounterSelect' "
                                                 "AND UserAction=1"))
                          .toInt(),
                      1);
            EXPECT_FALSE(window<frmCounterSelect>());
        }
        EXPECT_TRUE(gMainForm->isVisible());
        gMainForm->hide();
    }
    EXPECT_TRUE(prompts.allAnswered());
}

// "..." opens the counter master with New and Delete disabled. A counter saved there ends it,
// joins the list and is chosen; an update hides it, and it comes back as it was left.
TEST_F(Startup, CounterAddedFromTheChoiceIsChosen) {
    quillora::test::signInAdministrator();
    addCounter(11, QStringLiteral("COUNTER A"), QStringLiteral("OTHER PC"));
    auto& select = WindowRegistry::single<frmCounterSelect>();
    auto* counters = control<QComboBox>(&select, "cmbCounter");
    const auto master = [](QDialog& d) {
        auto* m = d.findChild<frmCounterMaster*>();
        EXPECT_TRUE(m && !m->btnNew->isEnabled() && !m->btnRemove->isEnabled());
        return m;
    };

    prompts.onNextDialog([&](QDialog& d) {
        if (frmCounterMaster* m = master(d)) {
            m->txtCounterID->setText(QStringLiteral("C2"));
            m->txtCounterName->setText(QStringLiteral(" annex "));
            m->btnSave->click();
        }
        EXPECT_FALSE(d.isVisible()) << "the saved counter ends the dialog";
        return QDialog::Accepted;
    });
    control<QPushButton>(&select, "btnCounterAdd")->click();
    EXPECT_EQ(texts().last(), QStringLiteral("New Counter Name Added!"));
    EXPECT_EQ(counters->count(), 2);
    EXPECT_EQ(counters->currentText(), QStringLiteral("annex"));
    EXPECT_EQ(counters->currentData().toInt(), 12);
    EXPECT_FALSE(window<frmCounterMaster>()) << "taken back, the counter master is unloaded";

    prompts.onNextDialog([&](QDialog& d) {
        if (frmCounterMaster* m = master(d)) {
            m->Restore_CounterValues(11);
            m->txtCounterID->setText(QStringLiteral("CA"));
            m->txtCounterName->setText(QStringLiteral("COUNTER MAIN"));
            m->btnSave->click();
        }
        return QDialog::Accepted;
    });
    control<QPushButton>(&select, "btnCounterAdd")->click();
    EXPECT_EQ(texts().last(), QStringLiteral("Counter Details Modified!!"));
    ASSERT_TRUE(window<frmCounterMaster>());
    EXPECT_FALSE(window<frmCounterMaster>()->isVisible());
    EXPECT_EQ(counters->count(), 2);

    // Insert in the counter list opens it as well; F4 closes it without adding anything.
    prompts.onNextDialog([&](QDialog& d) {
        if (frmCounterMaster* m = master(d)) {
            EXPECT_EQ(m->txtCounterName->text(), QStringLiteral("COUNTER MAIN"));
            EXPECT_EQ(m->mode(), frmCounterMaster::Mode::Edit);
            EXPECT_EQ(m->btnSave->text(), QStringLiteral("&Save"));
            press(m->txtCounterName, Qt::Key_F4);
        }
        return QDialog::Rejected;
    });
    press(counters, Qt::Key_Insert);
    EXPECT_EQ(prompts.dialogs.size(), 3);
    EXPECT_FALSE(window<frmCounterMaster>());
    EXPECT_FALSE(gbooMasterAdded);
    EXPECT_EQ(counters->count(), 2);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CounterName FROM COUNTERMASTER WHERE CounterCode=11")).toString(),
              QStringLiteral("COUNTER MAIN"));
}

// Restoring replaces the database, which nobody may do before signing in: both answers to the
// restore question are only logged, and the start-up window waits for Escape.
TEST_F(Startup, DatabaseOutOfReachIsOnlyLogged) {
    ConnectionSettings missing = settings;
    ConnectionSettings empty = settings;
    const QString suffix = QString::number(getpid());
    if (quillora::test::usingPostgres()) {
        missing.database = QStringLiteral("quillora_missing_") + suffix;
        empty.database = QStringLiteral("quillora_empty_") + suffix;
        db().executeScript(QStringLiteral("DROP DATABASE IF EXISTS %1;\nCREATE DATABASE %1;").arg(empty.database));
    } else {
        missing.database = config.filePath(QStringLiteral("missing.db"));
        empty.database = config.filePath(QStringLiteral("empty.db"));
        QFile blank(empty.database);
        ASSERT_TRUE(blank.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* name;
        ConnectionSettings where;
        Answer answer;
    };
    for (const Case& c :
         {Case{"missing, answered Yes", missing, Answer::Yes}, Case{"empty, answered No", empty, Answer::No}}) {
        SCOPED_TRACE(c.name);
        prompts.messages.clear();
        prompts.answerNext(c.answer);
        frmSplashZR& splash = startProgram(c.where);
        ASSERT_EQ(prompts.messages.size(), 2);
        EXPECT_EQ(prompts.messages[0].text,
                  QStringLiteral("DataBase Not Found (or) Corrupted, Do you want restore from backup ?"));
        EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Data Restore - Quillora"));
        EXPECT_EQ(prompts.messages[0].icon, Icon::Critical);
        EXPECT_TRUE(prompts.messages[1].text.startsWith(QStringLiteral("UnHandled Error Occured")));
        EXPECT_EQ(prompts.messages[1].title, QStringLiteral("Error"));
        EXPECT_TRUE(prompts.dialogs.isEmpty());
        EXPECT_FALSE(control<QTimer>(&splash, "Timer1")->isActive());
        EXPECT_TRUE(splash.isVisible());
        EXPECT_FALSE(window<frmWelComeZR>());
        EXPECT_EQ(ends, 0);

        press(&splash, Qt::Key_Escape);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(window<frmSplashZR>());
        ends = 0;
    }
    if (quillora::test::usingPostgres()) {
        db().open(settings);
        db().executeScript(QStringLiteral("DROP DATABASE IF EXISTS %1;").arg(empty.database));
    } else {
        EXPECT_FALSE(QFile::exists(missing.database)); // nothing was created in its place
    }
}

TEST_F(Startup, EscapeBeforeTheDelayEndsTheProgram) {
    db().execute(QStringLiteral("UPDATE FINYEARMASTER SET CurrentFinYear=0"));
    frmSplashZR& splash = startProgram(settings);
    EXPECT_EQ(gFinYearCode, 0);
    EXPECT_TRUE(control<QTimer>(&splash, "Timer1")->isActive());
    press(&splash, Qt::Key_Escape);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(window<frmSplashZR>());
    EXPECT_FALSE(window<frmWelComeZR>());
}

} // namespace
