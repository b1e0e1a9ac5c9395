// The main window as a frame: status bar, progress bar, toolbar, loading, the working date,
// the greeting, and leaving the program. Its menus are in frmMainZRMenus.cpp.
#include "shell/frmMainZR.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "platform/ui/Prompts.h"
#include "shell/ErrorLogExport.h"
#include "shell/Startup.h"
#include "shell/modMain.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <stdexcept>

using namespace Public_Dec;
using quillora::guarded;
namespace ui = quillora::ui;

namespace {

const QString kMainZRForm = QStringLiteral("frmMainZR");

// The status bar panels: design text and design width in pixels (used as proportions).
struct Panel {
    const char* text;
    int width;
};
constexpr Panel kMainZRPanels[] = {{"Company Name", 588}, {"Branch Name", 353}, {"User Name", 169}, {"Fin Year", 169},
                             {"F1 : Help", 100},    {"", 153},            {"", 235}};
constexpr int kDatePanel = 6;
constexpr int kTimePanel = 7;

QString shortDate(const QDate& date) { return QLocale::system().toString(date, QLocale::ShortFormat); }

// The images of the toolbar buttons, in button order.
QList<QIcon> imlToolBar(const QStyle& style) {
    QList<QIcon> images;
    for (auto pixmap : {QStyle::SP_ComputerIcon, QStyle::SP_DialogResetButton, QStyle::SP_DriveHDIcon,
                        QStyle::SP_FileIcon, QStyle::SP_FileDialogContentsView, QStyle::SP_MessageBoxQuestion})
        images << style.standardIcon(pixmap);
    return images;
}

// A picture area of the toolbar holding a toolbar of its own.
QToolBar* pictureArea(QToolBar& toolbar, const QString& frameName, const QString& toolbarName) {
    auto* frame = new QFrame(&toolbar);
    frame->setObjectName(frameName);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QToolBar(frame);
    inner->setObjectName(toolbarName);
    layout->addWidget(inner);
    toolbar.addWidget(frame);
    return inner;
}

} // namespace

frmMainZR::frmMainZR(QWidget* parent) : QMainWindow(parent) {
    setObjectName(kMainZRForm);
    setWindowTitle(QStringLiteral("Quillora_ZR"));
    // The child windows' area, with the progress bar across the full width below it.
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_mdi = new QMdiArea(central);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    prbMain = new QProgressBar(central);
    prbMain->setObjectName(QStringLiteral("prbMain"));
    prbMain->hide();
    column->addWidget(m_mdi);
    column->addWidget(prbMain);
    setCentralWidget(central);
    buildStatusBar();
    buildToolbar();
    buildMenus();
    resize(1100, 720);
}

frmMainZR::~frmMainZR() = default;

void frmMainZR::buildStatusBar() {
    stbMessage = new QStatusBar(this);
    stbMessage->setObjectName(QStringLiteral("stbMessage"));
    stbMessage->setFont(QFont(QStringLiteral("Verdana")));
    stbMessage->setSizeGripEnabled(false);
    for (const Panel& design : kMainZRPanels) {
        auto* panel = new QLabel(QLatin1String(design.text), stbMessage);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->installEventFilter(this);
        stbMessage->addWidget(panel, design.width);
        m_panels << panel;
    }
    setStatusBar(stbMessage);

    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &frmMainZR::showTime);
    clock->start(1000);
    showTime();
}

void frmMainZR::buildToolbar() {
    auto* toolbar = addToolBar(QString());
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setMovable(false);
    pictureArea(*toolbar, QStringLiteral("MasterFrame"), QStringLiteral("tbMaster"));
    QToolBar* buttons = pictureArea(*toolbar, QStringLiteral("TransactionFrame"), QStringLiteral("tbTransaction"));
    pictureArea(*toolbar, QStringLiteral("ReportFrame"), QStringLiteral("tbReports"));
    const QList<QIcon> images = imlToolBar(*style());
    const char* texts[] = {"Calculator", "Change user password", "Data Backup", "Sales Entry", "Search", "Help"};
    for (int i = 0; i < images.size(); ++i)
        buttons->addAction(images[i], QLatin1String(texts[i]));
}

QLabel* frmMainZR::Panels(int index) const {
    return index >= 1 && index <= m_panels.size() ? m_panels[index - 1] : nullptr;
}

void frmMainZR::showTime() {
    Panels(kTimePanel)->setText(QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat));
}

void frmMainZR::showWorkingDate() { Panels(kDatePanel)->setText(shortDate(gWorkingDate)); }

void frmMainZR::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        MDIForm_Load();
    }
}

void frmMainZR::MDIForm_Load() {
    guarded(kMainZRForm, QStringLiteral("MDIForm_Load"), [&] {
        showWorkingDate();
        Panels(1)->setText(gCoName);
        Panels(3)->setText(gUserName);
        Show_BranchAndYear();
        const QString picture = modMain::programFolder() + QStringLiteral("/Quillora.Jpg");
        if (QFileInfo::exists(picture))
            m_mdi->setBackground(QPixmap(picture));
        setWindowTitle(QStringLiteral("Quillora - on - ") + gCoName);
        Backup_Settings();
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        applyUserMenuRules();
    });
}

void frmMainZR::Backup_Settings() {
    guarded(kMainZRForm, QStringLiteral("Backup_Settings"), [&] {
        const modMain::BackupSettings settings = modMain::readBackupSettings();
        m_autoBackup = settings.autoBackup;
        m_backupMethod = settings.method;
        m_backupFolder = settings.folder;
        const QString folder = m_backupFolder.trimmed();
        if (!folder.isEmpty() && !QFileInfo(folder).isDir() && !QDir().mkdir(folder))
            throw std::runtime_error("Path not found: " + folder.toStdString());
    });
}

bool frmMainZR::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const int index = int(m_panels.indexOf(qobject_cast<QLabel*>(watched)));
        if (index >= 0) {
            stbMessage_PanelClick(index + 1);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMainZR::stbMessage_PanelClick(int index) {
    guarded(kMainZRForm, QStringLiteral("stbMessage_PanelClick"), [&] {
        if (index != kDatePanel)
            return;
        const auto answer = ui::InputBox(QStringLiteral("Enter Date : "), QStringLiteral("Current Date"),
                                         gWorkingDate.toString(QStringLiteral("dd/MM/yyyy")));
        const QDate typed = answer ? modMain::readDate(*answer) : QDate();
        if (typed.isValid()) {
            gWorkingDate = typed;
        } else {
            ui::MsgBox(QStringLiteral("Wrong date"), ui::Buttons::OK, ui::Icon::Information, windowTitle());
            gWorkingDate = QDate::currentDate();
        }
        showWorkingDate();
    });
}

void frmMainZR::keyPressEvent(QKeyEvent* event) {
    // Keys the child windows leave unhandled arrive here.
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier) {
        Change_Greeting();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void frmMainZR::Change_Greeting() {
    guarded(kMainZRForm, QStringLiteral("Change_Greeting"), [&] {
        const auto answer =
            ui::InputBox(QStringLiteral("Enter Greeting Message"), QStringLiteral("Cash Bill"), gBillFooterText);
        // Cancel keeps the greeting as it is.
        if (!answer)
            return;
        modMain::saveGreeting(*answer);
        gBillFooterText = *answer;
        ui::MsgBox(QStringLiteral("Greeting Message Changed"), ui::Buttons::OK, ui::Icon::Information,
                   windowTitle());
    });
}

void frmMainZR::mnuExit_Click() { close(); }

void frmMainZR::mnuSendErrorLog_Click() { CreateErrorLog(); }

void frmMainZR::CreateErrorLog() {
    CommonDialog1.FileName = QStringLiteral("Qrv2Err");
    CommonDialog1.Filter = QStringLiteral("Log File|*.xlsx");
    if (!CommonDialog1.ShowSave())
        return;
    QString path = CommonDialog1.FileName;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".xlsx"); // the content is a workbook, whatever the name typed
    guarded(kMainZRForm, QStringLiteral("CreateErrorLog"), [&] {
        const auto settings = modMain::ErrorLogSettings::load(quillora::db::ConnectionSettings::defaultIniPath());
        modMain::WriteErrorLog(path, gCoName, settings.password);
        QString done = QStringLiteral("Error Log Created Successfully");
        if (!settings.supportAddress.isEmpty())
            done += QStringLiteral("\nPlease send the file to ") + settings.supportAddress;
        ui::MsgBox(done, ui::Buttons::OK, ui::Icon::Information, windowTitle());
        if (ui::MsgBox(QStringLiteral("Do you want to Clear the Recordered Errors ?"), ui::Buttons::YesNo,
                       ui::Icon::Question) != ui::Answer::Yes)
            return;
        const qint64 cleared = gADOConnection.execute(QStringLiteral("DELETE FROM ERRENTRY"));
        ui::MsgBox(cleared == 0 ? QStringLiteral("Nothing to Clear, No need to send the file")
                                : QStringLiteral("Error Log Cleared Sucessfully"),
                   ui::Buttons::OK, ui::Icon::Information, windowTitle());
    });
}

void frmMainZR::closeEvent(QCloseEvent* event) {
    event->ignore();
    guarded(kMainZRForm, QStringLiteral("MDIForm_Unload"), [&] {
        // The child windows close first; one that stays open stops the exit.
        if (!CloseDocumentWindows())
            return;
        if (ui::MsgBox(QStringLiteral("Want to exit from Quillora"), ui::Buttons::YesNo, ui::Icon::Question,
                       QStringLiteral("Quillora_ZR")) != ui::Answer::Yes)
            return;
        event->accept();
    });
    if (event->isAccepted())
        MDITerminate();
}

void frmMainZR::Show_BranchAndYear() {
    Panels(2)->setText(gBranchName);
    Panels(4)->setText(QString::number(gFinYearCode));
}

bool frmMainZR::CloseDocumentWindows() {
    m_mdi->closeAllSubWindows();
    for (QMdiSubWindow* child : m_mdi->subWindowList())
        if (child->isVisible())
            return false;
    return true;
}

void frmMainZR::MDITerminate() {
    guarded(QStringLiteral("modGenRoutines"), QStringLiteral("MDITerminate"), [] {
        if (gADOConnection.isOpen())
            gADOConnection.close();
    });
    gMainForm = nullptr;
    quillora::shell::EndProgram();
}
