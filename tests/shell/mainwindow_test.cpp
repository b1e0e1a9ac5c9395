#include "shell/Startup.h"
#include "shell/frmMainZR.h"
#include "shell/modMain.h"
#include "support/TestDb.h"
#include "support/ZipEntry.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolBar>

using namespace quillora;
using namespace Public_Dec;
using shell::Check;
using shell::OpenAs;
using shell::State;

// Windows the menu commands open in these tests.
class frmProbe : public QWidget {
    Q_OBJECT
public:
    explicit frmProbe(QWidget* parent = nullptr) : QWidget(parent) {}
};

class frmProbeDialog : public QDialog {
    Q_OBJECT
public:
    explicit frmProbeDialog(QWidget* parent = nullptr) : QDialog(parent) {}
};

class frmProbeMaster : public QWidget {
    Q_OBJECT
public:
    explicit frmProbeMaster(QWidget* parent = nullptr) : QWidget(parent) {}
};

// A window whose closing steps keep it open.
class frmStubborn : public QWidget {
    Q_OBJECT
public:
    explicit frmStubborn(QWidget* parent = nullptr) : QWidget(parent) {}

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

namespace {

constexpr shell::MenuItem kProbe{1, "mnuProbe", "Probe", State::Shown, "frmProbe", Check::Right1, OpenAs::Child,
                                 shell::single<frmProbe>};

class MainWindowTest : public test::DbTest {
protected:
    void SetUp() override {
        // The program's own folder (backups, background picture) lies in a scratch folder.
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
        DbTest::SetUp();
        gCoName = QStringLiteral("My Shop");
        shell::InstallEndProgram([this] { ++ended; });
    }

    void TearDown() override {
        QList<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (!window->parentWidget())
                windows << window;
        qDeleteAll(windows);
        shell::InstallEndProgram(nullptr);
        qunsetenv("XDG_DATA_HOME");
        DbTest::TearDown();
    }

    // The main window as start-up leaves it: bound to gMainForm, then shown (which loads it).
    frmMainZR& openMain() {
        main = new frmMainZR;
        gMainForm = main;
        main->show();
        return *main;
    }

    QString panel(int index) { return main->Panels(index)->text(); }

    QTemporaryDir dataHome;
    QPointer<frmMainZR> main;
    int ended = 0;
};

TEST_F(MainWindowTest, LoadShowsTheSignInRecordAndMakesTheBackupFolder) {
    const QString folder = dataHome.path() + QStringLiteral("/Backups");
    db().execute(QStringLiteral("INSERT INTO BACKUPSETTINGS (AutoBackupYN, AutoBackupMethod, BackupFileLocation) "
                                "VALUES (1, 2, ?)"),
                 {folder});
    gFinYearCode = 3;
    openMain();

    EXPECT_EQ(panel(1), QStringLiteral("My Shop"));
    EXPECT_EQ(panel(2), QStringLiteral("Main Branch"));
    EXPECT_EQ(panel(3), QStringLiteral("ADMIN"));
    EXPECT_EQ(panel(4), QStringLiteral("3"));
    EXPECT_EQ(panel(5), QStringLiteral("F1 : Help"));
    EXPECT_EQ(panel(6), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Quillora - on - My Shop"));
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_FALSE(main->prbMain->isVisible());

    // A blank location means the Backup folder under the program's own folder.
    db().execute(QStringLiteral("UPDATE BACKUPSETTINGS SET BackupFileLocation = '  '"));
    main->Backup_Settings();
    EXPECT_TRUE(QDir(modMain::programFolder() + QStringLiteral("/Backup")).exists());
    EXPECT_TRUE(modMain::programFolder().startsWith(dataHome.path()));
}

TEST_F(MainWindowTest, WorkingDateChangeFromTheDatePanel) {
    openMain();
    gWorkingDate = QDate(2026, 5, 4);
    struct Case {
        std::optional<QString> typed;
        QDate expected;
    };
    const Case cases[] = {
        {QStringLiteral("15/08/2031"), QDate(2031, 8, 15)}, // far outside the financial year, still accepted
        {QStringLiteral("31/02/2026"), QDate::currentDate()},
        {QString(), QDate::currentDate()},
        {std::nullopt, QDate::currentDate()}, // Cancel
    };
    for (const Case& c : cases) {
        prompts.messages.clear();
        prompts.inputNext(c.typed);
        // A click on the panel itself, as the operator makes it.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(main->Panels(6), &press);

        const QString label = c.typed.value_or(QStringLiteral("<cancel>"));
        EXPECT_EQ(gWorkingDate, c.expected) << label.toStdString();
        EXPECT_EQ(panel(6), QLocale::system().toString(c.expected, QLocale::ShortFormat));
        if (c.expected == QDate::currentDate()) {
            ASSERT_EQ(prompts.messages.size(), 1) << label.toStdString();
            EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Wrong date"));
            EXPECT_EQ(prompts.messages[0].icon, ui::Icon::Information);
            EXPECT_EQ(prompts.messages[0].title, main->windowTitle());
        } else {
            EXPECT_TRUE(prompts.messages.isEmpty());
        }
    }
    EXPECT_EQ(prompts.inputs[0].prompt, QStringLiteral("Enter Date : "));
    EXPECT_EQ(prompts.inputs[0].title, QStringLiteral("Current Date"));
    EXPECT_EQ(prompts.inputs[0].defaultText, QStringLiteral("04/05/2026"));

    // Other panels ask nothing.
    main->stbMessage_PanelClick(1);
    EXPECT_EQ(prompts.inputs.size(), 4);
}

TEST_F(MainWindowTest, F5ChangesTheBillGreeting) {
    openMain();
    const auto pressF5 = [&] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
        QApplication::sendEvent(main, &key);
    };
    gBillFooterText = QStringLiteral("THANK U, VISIT AGAIN");
    const QString greeting = QStringLiteral("Season's Greetings; DROP TABLE COMPANY --");
    prompts.inputNext(greeting);
    pressF5();
    EXPECT_EQ(prompts.inputs[0].prompt, QStringLiteral("Enter Greeting Message"));
    EXPECT_EQ(prompts.inputs[0].title, QStringLiteral("Cash Bill"));
    EXPECT_EQ(prompts.inputs[0].defaultText, QStringLiteral("THANK U, VISIT AGAIN"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CoGreeting FROM COMPANY")).toString(), greeting);
    EXPECT_EQ(gBillFooterText, greeting);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Greeting Message Changed"));

    // Cancel keeps the greeting.
    prompts.inputNext(std::nullopt);
    pressF5();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CoGreeting FROM COMPANY")).toString(), greeting);
    EXPECT_EQ(gBillFooterText, greeting);
}

TEST_F(MainWindowTest, AccessRightGuardsTheCommandAndOneInstanceIsBroughtForward) {
    openMain();
    gUserCode = 2;
    gUserType = 2;
    main->Run_Command(kProbe);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Access Deneid For Access"));
    EXPECT_EQ(prompts.messages[0].icon, ui::Icon::Critical);
    EXPECT_EQ(prompts.messages[0].buttons, ui::Buttons::OK);
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Quillora - on - My Shop"));
    EXPECT_FALSE(ui::WindowRegistry::isOpen(QStringLiteral("frmProbe")));
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());

    db().execute(QStringLiteral("INSERT INTO FORMRIGHTS (UserCode, FormCode, DataFormName, DataAccess) "
                                "VALUES (2, 1, 'frmProbe', 1)"));
    main->Run_Command(kProbe);
    QWidget* first = ui::WindowRegistry::find(QStringLiteral("frmProbe"));
    ASSERT_NE(first, nullptr);
    // Another child comes to the front; the command brings the probe back.
    QMdiSubWindow* other = main->mdiArea()->addSubWindow(new QWidget);
    other->show();
    main->mdiArea()->setActiveSubWindow(other);
    main->Run_Command(kProbe);
    ASSERT_EQ(main->mdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(ui::WindowRegistry::find(QStringLiteral("frmProbe")), first);
    EXPECT_EQ(main->mdiArea()->activeSubWindow()->widget(), first);
    EXPECT_EQ(prompts.messages.size(), 1);
}

TEST_F(MainWindowTest, ModalWindowThatIsNoDialogBlocksTheOthers) {
    openMain();
    const shell::MenuItem item{1, "mnuProbeMaster", "Probe", State::Shown, "frmProbeMaster", Check::None, OpenAs::Modal,
                               shell::single<frmProbeMaster>};
    main->Run_Command(item);
    QWidget* window = ui::WindowRegistry::find(QStringLiteral("frmProbeMaster"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
}

TEST_F(MainWindowTest, DataRemovalAsksForTheAdministratorsPassword) {
    openMain();
    const shell::MenuItem item{2,         "mnuDataRefresh",     "Data &Refresh - (Removal)",
                               State::Shown, "frmProbeDialog",  Check::Type1Password,
                               OpenAs::Modal, shell::single<frmProbeDialog>};
    const auto typePassword = [&](std::optional<QString> password) {
        prompts.onNextDialog([password](QDialog& prompt) {
            EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Authentication"));
            auto* entry = prompt.findChild<QLineEdit*>(QStringLiteral("txtPassword"));
            EXPECT_EQ(entry->echoMode(), QLineEdit::Password);
            entry->setText(password.value_or(QString()));
            return password ? QDialog::Accepted : QDialog::Rejected;
        });
    };
    const auto opened = [&] { return prompts.dialogs.count(QStringLiteral("frmProbeDialog")); };

    typePassword(QStringLiteral("wrong"));
    main->Run_Command(item);
    EXPECT_EQ(opened(), 0);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Incorrect Password"));
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Authentication Failed"));

    typePassword(std::nullopt);
    main->Run_Command(item);
    EXPECT_EQ(opened(), 0);

    typePassword(test::kAdminPassword);
    prompts.onNextDialog([](QDialog&) { return QDialog::Accepted; });
    main->Run_Command(item);
    EXPECT_EQ(opened(), 1);
    EXPECT_EQ(prompts.messages.size(), 1);

    // The user type decides, not the administrator's user code.
    gUserType = 2;
    main->Run_Command(item);
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_EQ(prompts.messages[1].text, QStringLiteral(" Access Denied"));
    EXPECT_EQ(prompts.messages[1].title, QStringLiteral("Warning"));
}

TEST_F(MainWindowTest, MenuTreeAsDesignedWithUnbuiltWindowsGreyed) {
    openMain();
    for (const shell::MenuItem& item : shell::menuItems()) {
        QAction* action = main->menuItem(QLatin1String(item.name));
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->isSeparator() ? QStringLiteral("-") : action->text(), QLatin1String(item.caption))
            << item.name;
        if (item.window && !item.factory)
            EXPECT_FALSE(action->isEnabled()) << item.name;
    }
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuStatutoryMaster"))->isVisible());
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuMasterReport"))->isEnabled());
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuExit"))->isEnabled());
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuCompactDataBase"))->isEnabled()); // carries no command
    EXPECT_EQ(main->menuBar()->actions().size(), 5);
}

TEST_F(MainWindowTest, UserRightsMenuOnlyForTheAdministrator) {
    // Batch numbers and expiry dates are off in a new shop.
    openMain();
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuUserRights"))->isVisible());
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuPharmaStockReport"))->isVisible());
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuExpiryReport"))->isVisible());
    delete main;

    gUserCode = 2;
    openMain();
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuUserRights"))->isVisible());
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuPharmaStockReport"))->isVisible());
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuExpiryReport"))->isVisible());
}

TEST_F(MainWindowTest, UserType3FindsTheMenusAndToolbarsGreyed) {
    main = new frmMainZR;
    gMainForm = main;
    gUserType = 3;
    Initial_Settings();
    for (const char* name : {"mnuMasters", "mnuTransactions", "mnuReportS", "mnuUtility"})
        EXPECT_FALSE(main->menuItem(QLatin1String(name))->isEnabled()) << name;
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuExit"))->isEnabled());
    for (const char* name : {"ReportFrame", "MasterFrame", "TransactionFrame", "tbMaster", "tbReports"})
        EXPECT_FALSE(main->findChild<QWidget*>(QLatin1String(name))->isEnabled()) << name;
    const auto buttons = main->findChild<QToolBar*>(QStringLiteral("tbTransaction"))->actions();
    ASSERT_EQ(buttons.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(buttons[i]->isEnabled(), i == 1) << buttons[i]->text().toStdString();
}

TEST_F(MainWindowTest, ExitClosesTheChildrenAsksAndClosesTheConnection) {
    openMain();
    main->Run_Command(kProbe);
    QPointer<QWidget> child = ui::WindowRegistry::find(QStringLiteral("frmProbe"));

    prompts.answerNext(ui::Answer::No);
    main->mnuExit_Click();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Want to exit from Quillora"));
    EXPECT_EQ(prompts.messages[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(prompts.messages[0].icon, ui::Icon::Question);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(child.isNull() || !child->isVisible());
    EXPECT_TRUE(db().isOpen());
    EXPECT_EQ(ended, 0);

    // A child window that stays open stops the exit before the question.
    auto* stubborn = new frmStubborn;
    main->mdiArea()->addSubWindow(stubborn)->show();
    main->mnuExit_Click();
    EXPECT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(main->isVisible());
    delete stubborn;

    prompts.answerNext(ui::Answer::Yes);
    main->close();
    EXPECT_EQ(prompts.messages.size(), 2);
    EXPECT_FALSE(db().isOpen());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(gMainForm.isNull());
}

// The picture of the main window in the README:
//   QUILLORA_SCREENSHOT=docs/main-window.png build/tests/test_shell --gtest_filter='*Picture*'
TEST_F(MainWindowTest, Picture) {
    const QString target = qEnvironmentVariable("QUILLORA_SCREENSHOT");
    if (target.isEmpty())
        GTEST_SKIP() << "set QUILLORA_SCREENSHOT to the PNG to write";
    openMain();
    main->resize(1100, 640);
    QPixmap picture = main->grab();
    // The Tools menu, open below its title.
    auto* tools = main->findChild<QMenu*>(QStringLiteral("mnuUtility"));
    tools->adjustSize();
    const QRect title = main->menuBar()->actionGeometry(tools->menuAction());
    QPainter painter(&picture);
    painter.drawPixmap(main->menuBar()->mapTo(main, title.bottomLeft()), tools->grab());
    painter.end();
    ASSERT_TRUE(picture.save(target, "PNG"));
}

// The error log for support: a protected workbook, then the offer to clear the log.
class ErrorLogExportTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        qputenv("QUILLORA_CONFIG", dataHome.filePath(QStringLiteral("connection.ini")).toUtf8());
        QFile secret(dataHome.filePath(QStringLiteral("errorlog.pw")));
        secret.open(QIODevice::WriteOnly);
        secret.write("s3cret\n");
        secret.close();
        secret.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QSettings ini(qEnvironmentVariable("QUILLORA_CONFIG"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("ErrorLog/SupportAddress"), QStringLiteral("help@example.com"));
        ini.setValue(QStringLiteral("ErrorLog/PasswordFile"), secret.fileName());
        openMain();
    }
    void TearDown() override {
        qunsetenv("QUILLORA_CONFIG");
        MainWindowTest::TearDown();
    }
    QStringList shown() {
        QStringList texts;
        for (const auto& m : prompts.messages)
            texts << m.text;
        prompts.messages.clear();
        return texts;
    }
    int logRows() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM ERRENTRY")).toInt(); }
};

TEST_F(ErrorLogExportTest, WorkbookHoldsEveryErrorAndTheLogIsCleared) {
    gWorkingDate = QDate(2026, 5, 4);
    Log_Error(QStringLiteral("frmSales"), QStringLiteral("btnSave_Click"), 3021, QStringLiteral("No current record"));
    Log_Error(QStringLiteral("frmPurchase"), QStringLiteral("Form_Load"), 13, QStringLiteral("Type mismatch"));
    const QString chosen = dataHome.filePath(QStringLiteral("Qrv2Err"));
    prompts.fileNext(chosen).answerNext(ui::Answer::Yes);
    main->menuItem(QStringLiteral("mnuSendErrorLog"))->trigger();

    const QString book = chosen + QStringLiteral(".xlsx");
    const QByteArray sheet = test::ZipEntry(book, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QByteArray strings = test::ZipEntry(book, QStringLiteral("xl/sharedStrings.xml"));
    EXPECT_TRUE(sheet.contains("<sheetProtection password=")) << sheet.constData();
    EXPECT_TRUE(sheet.contains("<mergeCell ref=\"A1:B1\"/>"));
    EXPECT_TRUE(sheet.contains("<row r=\"4\"") && !sheet.contains("<row r=\"5\""));
    for (const char* text : {"My Shop", "ErrDescription", "Verified", "No current record", "Type mismatch", "frmPurchase"})
        EXPECT_TRUE(strings.contains(text)) << text;
    EXPECT_EQ(shown(), QStringList({QStringLiteral("Error Log Created Successfully\nPlease send the file to help@example.com"),
                                    QStringLiteral("Do you want to Clear the Recordered Errors ?"),
                                    QStringLiteral("Error Log Cleared Sucessfully")}));
    EXPECT_EQ(logRows(), 0);

    // An empty log gives the headings alone, and nothing to clear.
    prompts.fileNext(chosen).answerNext(ui::Answer::Yes);
    main->CreateErrorLog();
    EXPECT_FALSE(test::ZipEntry(book, QStringLiteral("xl/worksheets/sheet1.xml")).contains("<row r=\"3\""));
    EXPECT_EQ(shown().last(), QStringLiteral("Nothing to Clear, No need to send the file"));
}

TEST_F(ErrorLogExportTest, CancelAndFailureLeaveTheLogAlone) {
    Log_Error(QStringLiteral("frmSales"), QStringLiteral("Form_Load"), 13, QStringLiteral("Type mismatch"));
    prompts.fileNext(QString());
    main->CreateErrorLog();
    EXPECT_TRUE(shown().isEmpty());

    // A folder that does not exist: the failure is logged, nothing is shown or cleared.
    prompts.fileNext(dataHome.filePath(QStringLiteral("missing/Qrv2Err.xlsx")));
    main->CreateErrorLog();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ERRENTRY WHERE ModuleName = 'CreateErrorLog'")).toInt(), 1);
    EXPECT_EQ(logRows(), 2);
}

} // namespace

#include "mainwindow_test.moc"
