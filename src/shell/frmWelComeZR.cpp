#include "shell/frmWelComeZR.h"
#include "core/Handler.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/Prompts.h"
#include "shell/Startup.h"
#include "shell/StartupStore.h"
#include "shell/frmBranchSelection.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Public_Dec;
using namespace quillora::shell;
namespace ui = quillora::ui;
using quillora::guarded;

namespace {
const QString kWelComeZRForm = QStringLiteral("frmWelComeZR");
constexpr int kFailuresAllowed = 3;
constexpr int kDelayTicks = 100;
} // namespace

frmWelComeZR::frmWelComeZR(QWidget* parent) : QWidget(parent) {
    setObjectName(kWelComeZRForm);

    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtUserName->setToolTip(QStringLiteral("Enter User Name"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setToolTip(QStringLiteral("Enter Password"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    cmdOk = new QPushButton(QStringLiteral("&Login"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setToolTip(QStringLiteral("Click Here To Logi"));
    cmdOk->setAutoDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(QStringLiteral("Click Here To Cancel The User Name And Password"));
    cmdCancel->setAutoDefault(true);
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignRight);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("User Name"), txtUserName);
    fields->addRow(QStringLiteral("Password"), txtPassword);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(lblVersion);
    setTabOrder(txtUserName, txtPassword);
    setTabOrder(txtPassword, cmdOk);
    setTabOrder(cmdOk, cmdCancel);

    tmr1 = new QTimer(this);
    tmr1->setObjectName(QStringLiteral("tmr1"));
    tmr1->setInterval(1);
    tmr1->setTimerType(Qt::PreciseTimer);

    connect(cmdOk, &QPushButton::clicked, this, &frmWelComeZR::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmWelComeZR::cmdCancel_Click);
    connect(tmr1, &QTimer::timeout, this, &frmWelComeZR::tmr1_Timer);
    ui::EnterAsTab::install(this);
    KeyPreview(this);

    Form_Load();
}

void frmWelComeZR::Form_Load() {
    guarded(kWelComeZRForm, QStringLiteral("Form_Load"), [this] {
        setWindowTitle(QStringLiteral("Quillora - Ver ") + VersionText());
        lblVersion->setText(VersionText());
        Read_CompanyDetails();
    });
}

void frmWelComeZR::Read_CompanyDetails() { LoadCompanyDetails(); }

void frmWelComeZR::cmdOk_Click() {
    guarded(kWelComeZRForm, QStringLiteral("cmdOk_Click"), [this] {
        const SignInCheck check = CheckSignIn(txtUserName->text(), txtPassword->text());
        if (check.result == SignInCheck::Accepted) {
            gUserCode = check.userCode;
            gUserName = check.userName;
            gUserType = check.userType;
            gSignedIn = true;
            Initial_Settings();
            tmr1->start();
            return;
        }
        ++m_failedAttempts;
        if (check.result == SignInCheck::WrongPassword) {
            ui::MsgBox(QStringLiteral("Invalid Password, Try Again!"), ui::Buttons::OK, ui::Icon::Information,
                       QStringLiteral("Login"));
            txtPassword->setFocus();
        } else {
            ui::MsgBox(QStringLiteral("User Name Does Not Exists.. !!!"), ui::Buttons::OK, ui::Icon::Information,
                       QStringLiteral("Login"));
            txtUserName->setFocus();
        }
        if (m_failedAttempts == kFailuresAllowed) {
            ui::MsgBox(QStringLiteral("Retry Later!! "), ui::Buttons::OK, ui::Icon::Information,
                       QStringLiteral("LOGIN"));
            Terminate(false, this);
            EndProgram();
        }
    });
}

void frmWelComeZR::cmdCancel_Click() {
    guarded(kWelComeZRForm, QStringLiteral("cmdCancel_Click"), [this] {
        if (Terminate(true, this))
            EndProgram();
    });
}

void frmWelComeZR::tmr1_Timer() {
    guarded(kWelComeZRForm, QStringLiteral("tmr1_Timer"), [this] {
        if (++m_ticks < kDelayTicks)
            return;
        tmr1->stop();
        Terminate(false, this);
        ShowNext<frmBranchSelection>();
    });
}

bool frmWelComeZR::Form_KeyDown(int keyCode) {
    return guarded(kWelComeZRForm, QStringLiteral("Form_KeyDown"), [&] {
        switch (keyCode) {
        case Qt::Key_F4:
            Terminate(false, this);
            EndProgram();
            return true;
        case Qt::Key_Escape:
            cmdCancel_Click();
            return true;
        default:
            return false;
        }
    });
}

bool frmWelComeZR::Form_KeyPress(const QString& text) {
    return guarded(kWelComeZRForm, QStringLiteral("Form_KeyPress"), [&] { return text == QLatin1String("'"); });
}

bool frmWelComeZR::txtUserName_KeyDown(int keyCode) {
    return guarded(kWelComeZRForm, QStringLiteral("txtUserName_KeyDown"), [&] {
        if ((keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter) || !txtUserName->text().isEmpty())
            return false;
        ui::MsgBox(QStringLiteral("Login Name"), ui::Buttons::OK, ui::Icon::Information,
                   QStringLiteral("Please give the login name"));
        txtUserName->setFocus();
        return true;
    });
}

bool frmWelComeZR::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    return Form_KeyDown(key->key()) || (watched == txtUserName && txtUserName_KeyDown(key->key())) ||
           Form_KeyPress(key->text());
}
