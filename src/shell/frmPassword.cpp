#include "shell/frmPassword.h"
#include "core/Public_Dec.h"
#include "shell/PasswordStore.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Public_Dec;
using quillora::Tell;
using quillora::ui::Icon;

frmPassword::frmPassword(QWidget* parent)
    : MasterWindow(QStringLiteral("frmPassword"), QStringLiteral("Password Change"), Options{.openRight = 0}, parent) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, Frame1);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto box = [this](const char* name, const QString& tip, bool masked) {
        auto* e = new QLineEdit(Frame1);
        e->setObjectName(QLatin1String(name));
        e->setToolTip(tip);
        if (masked)
            e->setEchoMode(QLineEdit::Password);
        return e;
    };
    Label1 = label("Label1", QStringLiteral("User Name"));
    txtUserName = box("txtUserName", QStringLiteral("Enter the name of the User"), false);
    txtUserName->setReadOnly(true);
    Label3 = label("Label3", QStringLiteral("Old Password"));
    txtOldPass = box("txtOldPass", QStringLiteral("Enter the Old Password"), true);
    Label4 = label("Label4", QStringLiteral("New Password"));
    txtNewPass = box("txtNewPass", QStringLiteral("Enter the New Password"), true);
    Label5 = label("Label5", QStringLiteral("Confirm Password"));
    txtConfirmPass = box("txtConfirmPass", QStringLiteral("Enter the New Password again"), true);
    btnSubMit = makeButton("btnSubMit", QStringLiteral("&Submit"), QString());
    btnCancel = makeButton("btnCancel", QStringLiteral("&Cancel"), QString());
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    auto* grid = new QGridLayout(Frame1);
    const QList<QPair<QLabel*, QLineEdit*>> rows{
        {Label1, txtUserName}, {Label3, txtOldPass}, {Label4, txtNewPass}, {Label5, txtConfirmPass}};
    for (int i = 0; i < rows.size(); ++i) {
        grid->addWidget(rows[i].first, i, 0);
        grid->addWidget(rows[i].second, i, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSubMit);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, int(rows.size()), 0, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(StatusBar1);

    connect(btnSubMit, &QPushButton::clicked, this, &frmPassword::btnSubMit_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmPassword::btnCancel_Click);
    whenLeft(txtOldPass, [this] { txtOldPass_LostFocus(); });
    installKeys([] {}, [this] { btnSubMit_Click(); });
    Form_Load();
}

void frmPassword::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QString());
        setVerified(false);
        if (const auto name = quillora::shell::LoginNameOf(gUserCode))
            txtUserName->setText(*name);
        m_wrongCount = 0;
    });
}

void frmPassword::setVerified(bool verified) {
    txtNewPass->setReadOnly(!verified);
    txtConfirmPass->setReadOnly(!verified);
    btnSubMit->setEnabled(verified);
}

void frmPassword::txtOldPass_LostFocus() {
    run(QStringLiteral("txtOldPass_LostFocus"), [this] {
        if (m_wrongCount == 3) {
            Tell(QStringLiteral("Password Wrong. Quiting...."), Icon::Information);
            Terminate(false, this);
            return;
        }
        const bool present = quillora::shell::IsPresentPassword(gUserCode, txtOldPass->text());
        setVerified(present);
        if (!present)
            ++m_wrongCount;
    });
}

void frmPassword::btnSubMit_Click() {
    run(QStringLiteral("btnSubMit_Click"), [this] {
        if (!checkRight(3))
            return;
        // F10 may come while the present password is still in its box, changed since it was checked.
        if (txtNewPass->isReadOnly() || !quillora::shell::IsPresentPassword(gUserCode, txtOldPass->text()))
            return;
        if (txtNewPass->text().isEmpty()) {
            Tell(QStringLiteral("Enter the New Password"), Icon::Information, windowTitle());
            txtNewPass->setFocus();
            return;
        }
        if (txtConfirmPass->text() != txtNewPass->text()) {
            Tell(QStringLiteral("The New Password and its confirmation differ; enter them again"), Icon::Information,
                 windowTitle());
            txtConfirmPass->clear();
            txtConfirmPass->setFocus();
            return;
        }
        if (!quillora::shell::ChangePassword(gUserCode, txtNewPass->text()))
            return;
        QApplication::beep();
        QApplication::beep();
        Tell(QStringLiteral("Login Password Successfully Changed!!"), Icon::Information, windowTitle());
        Terminate(false, this);
    });
}

void frmPassword::btnCancel_Click() {
    run(QStringLiteral("btnCancel_Click"), [this] { Terminate(true, this); });
}
