#include "shell/frmSplashZR.h"
#include "core/Handler.h"
#include "core/Installer.h"
#include "platform/ui/Prompts.h"
#include "shell/Startup.h"
#include "shell/StartupStore.h"
#include "shell/frmMainZR.h"
#include "shell/frmWelComeZR.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace Public_Dec;
using namespace quillora::shell;
namespace ui = quillora::ui;
using quillora::db::DbError;

namespace {
const QString kSplashZRForm = QStringLiteral("frmSplashZR");
constexpr int kStartDelayMs = 2500;
} // namespace

frmSplashZR::frmSplashZR(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    setObjectName(kSplashZRForm);
    setWindowTitle(QStringLiteral("Quillora"));
    setFixedSize(480, 280);

    auto* artwork = new QLabel(QStringLiteral("Quillora"), this);
    artwork->setAlignment(Qt::AlignCenter);
    QFont big = artwork->font();
    big.setPointSize(big.pointSize() * 3);
    big.setBold(true);
    artwork->setFont(big);
    auto* subtitle = new QLabel(QStringLiteral("Billing and accounts"), this);
    subtitle->setAlignment(Qt::AlignCenter);
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(artwork);
    layout->addWidget(subtitle);
    layout->addStretch();
    layout->addWidget(lblVersion);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kStartDelayMs);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmSplashZR::Timer1_Timer);

    Form_Load();
}

void frmSplashZR::Form_Load() {
    try {
        gEditionType = 3;
        gMainForm = new frmMainZR; // bound here, loaded when the start-up chain shows it
        lblVersion->setText(VersionText());
        Assign_memVariables();
        if (!gADOConnection.isOpen())
            openDatabase();
    } catch (const std::exception& failure) {
        Timer1->stop();
        // Restoring overwrites the whole database, which only a signed-in administrator may do,
        // and nobody can sign in while the database is out of reach: either answer is logged.
        ui::MsgBox(QStringLiteral("DataBase Not Found (or) Corrupted, Do you want restore from backup ?"),
                   ui::Buttons::YesNo, ui::Icon::Critical, QStringLiteral("Data Restore - Quillora"));
        Log_Error(kSplashZRForm, QStringLiteral("Form_Load"), failure);
        return;
    }
    Get_CurrentFinYearCode();
    Timer1->start();
}

// Opening an embedded database that is not there would create an empty file in its place,
// and an empty database is no more usable than a damaged one: both count as not found.
void frmSplashZR::openDatabase() {
    const auto& settings = gConnectionSettings;
    if (settings.engine == quillora::db::Engine::SQLite && !QFileInfo::exists(settings.database))
        throw DbError(3704, QStringLiteral("The database %1 does not exist").arg(settings.describe()));
    gADOConnection.open(settings);
    if (!quillora::install::hasTables(gADOConnection)) {
        gADOConnection.close();
        throw DbError(3704, QStringLiteral("The database %1 holds no tables").arg(settings.describe()));
    }
}

void frmSplashZR::Get_CurrentFinYearCode() {
    quillora::guarded(QString(), QStringLiteral("Get_CurrentFinYearCode"), [] {
        if (const auto code = CurrentFinYearCode())
            gFinYearCode = *code;
    });
}

void frmSplashZR::Timer1_Timer() {
    quillora::guarded(kSplashZRForm, QStringLiteral("Timer1_Timer"), [this] {
        Timer1->stop();
        Terminate(false, this);
        gLoginForm = ShowNext<frmWelComeZR>();
    });
}

void frmSplashZR::Form_KeyDown(int keyCode) {
    quillora::guarded(kSplashZRForm, QStringLiteral("Form_KeyDown"), [&] {
        if (keyCode != Qt::Key_Escape)
            return;
        Timer1->stop();
        Terminate(false, this);
        EndProgram();
    });
}

void frmSplashZR::keyPressEvent(QKeyEvent* event) { Form_KeyDown(event->key()); }
