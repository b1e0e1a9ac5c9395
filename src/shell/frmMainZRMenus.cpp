// The main window's menu bar, built from the menu table, its run-time rules, and the command
// that every item with a window runs.
#include "core/Handler.h"
#include "core/Passwords.h"
#include "core/Public_Dec.h"
#include "platform/ui/Prompts.h"
#include "shell/frmMainZR.h"
#include "shell/modMain.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QVBoxLayout>

using namespace Public_Dec;
using namespace quillora::shell;
namespace ui = quillora::ui;

namespace {

bool shown(State state) { return state == State::Shown || state == State::Disabled; }
bool enabled(State state) { return state == State::Shown || state == State::Hidden; }

// Asks for the administrator's password and checks it against the stored one. Cancel, or no
// administrator row, ends the command without a message.
bool adminPasswordGiven(QWidget* parent) {
    QDialog prompt(parent);
    prompt.setWindowTitle(QStringLiteral("Authentication"));
    auto* entry = new QLineEdit(&prompt);
    entry->setObjectName(QStringLiteral("txtPassword"));
    entry->setEchoMode(QLineEdit::Password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &prompt);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &prompt, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &prompt, &QDialog::reject);
    auto* layout = new QVBoxLayout(&prompt);
    layout->addWidget(new QLabel(QStringLiteral("Enter the Admin Password "), &prompt));
    layout->addWidget(entry);
    layout->addWidget(buttons);
    if (ui::ShowModal(prompt) != QDialog::Accepted)
        return false;
    const auto stored = modMain::adminPasswordHash();
    if (!stored)
        return false;
    if (quillora::VerifyPassword(*stored, entry->text()))
        return true;
    ui::MsgBox(QStringLiteral("Incorrect Password"), ui::Buttons::OK, ui::Icon::Critical,
               QStringLiteral("Authentication Failed"));
    return false;
}

} // namespace

void frmMainZR::buildMenus() {
    const auto items = menuItems();
    QList<QMenu*> open; // open[d] holds the items of depth d + 1
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        const QString caption = QString::fromLatin1(item.caption);
        const QString name = QString::fromLatin1(item.name);
        open.resize(item.depth);
        QAction* action = nullptr;
        if (i + 1 < items.size() && items[i + 1].depth > item.depth) {
            QMenu* menu = item.depth == 0 ? menuBar()->addMenu(caption) : open.last()->addMenu(caption);
            menu->setObjectName(name);
            open.append(menu);
            action = menu->menuAction();
        } else {
            QWidget* holder = item.depth == 0 ? static_cast<QWidget*>(menuBar()) : open.last();
            action = caption == QLatin1String("-") ? open.last()->addSeparator() : new QAction(caption, holder);
            holder->addAction(action);
            action->setObjectName(name);
            if (item.window)
                connect(action, &QAction::triggered, this, [this, &item] { Run_Command(item); });
        }
        action->setVisible(shown(item.state));
        action->setEnabled(enabled(item.state) && (!item.window || item.factory));
    }
    connect(menuItem(QStringLiteral("mnuExit")), &QAction::triggered, this, &frmMainZR::mnuExit_Click);
    connect(menuItem(QStringLiteral("mnuSendErrorLog")), &QAction::triggered, this, &frmMainZR::mnuSendErrorLog_Click);
}

QAction* frmMainZR::menuItem(const QString& name) const {
    if (auto* menu = findChild<QMenu*>(name))
        return menu->menuAction();
    return findChild<QAction*>(name);
}

void frmMainZR::applyUserMenuRules() {
    const bool administrator = gUserCode == gAdminUserCode;
    if (administrator) {
        const bool stockDetails = gBatchNumberYN || gExpDateYN;
        menuItem(QStringLiteral("mnuPharmaStockReport"))->setVisible(stockDetails);
        menuItem(QStringLiteral("mnuExpiryReport"))->setVisible(stockDetails);
    }
    menuItem(QStringLiteral("mnuUserRights"))->setVisible(administrator);
}

// Each command runs as the item's name followed by "_Click" (mnuCompany_Click, mnuSalesEntry_Click ...):
// that is the procedure a failure is logged under.
void frmMainZR::Run_Command(const MenuItem& item) {
    quillora::guarded(QStringLiteral("frmMainZR"), QLatin1String(item.name) + QLatin1String("_Click"), [&] {
        if (!item.factory || !commandAllowed(item))
            return;
        showWindow(*item.factory(), item.opens);
    });
}

bool frmMainZR::commandAllowed(const MenuItem& item) {
    switch (item.check) {
    case Check::None:
        return true;
    case Check::Right1:
        if (Get_UserRights(QLatin1String(item.window), 1))
            return true;
        ui::MsgBox(RightDeniedMessage(1), ui::Buttons::OK, ui::Icon::Critical, windowTitle());
        return false;
    case Check::Type1:
    case Check::Type1Tools:
    case Check::Type1Password:
        if (gUserType != 1) {
            ui::MsgBox(item.check == Check::Type1 ? QStringLiteral("Access Denied") : QStringLiteral(" Access Denied"),
                       ui::Buttons::OK, ui::Icon::Critical, QStringLiteral("Warning"));
            return false;
        }
        return item.check != Check::Type1Password || adminPasswordGiven(this);
    }
    return false;
}

void frmMainZR::showWindow(QWidget& window, OpenAs opens) {
    switch (opens) {
    case OpenAs::Modal:
        if (auto* dialog = qobject_cast<QDialog*>(&window)) {
            ui::ShowModal(*dialog);
            return;
        }
        // A window that is not a dialog blocks every other window while it is open; the command
        // has nothing left to do after it, so it need not wait.
        window.setWindowModality(Qt::ApplicationModal);
        window.show();
        window.raise();
        window.activateWindow();
        return;
    case OpenAs::Child: {
        auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
        if (!frame) {
            frame = m_mdi->addSubWindow(&window);
            frame->setAttribute(Qt::WA_DeleteOnClose);
        }
        window.show();
        frame->show();
        m_mdi->setActiveSubWindow(frame);
        return;
    }
    case OpenAs::OwnWindow:
        window.show();
        window.raise();
        window.activateWindow();
        return;
    }
}
