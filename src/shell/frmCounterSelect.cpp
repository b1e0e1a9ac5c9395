#include "shell/frmCounterSelect.h"
#include "core/Handler.h"
#include "core/MasterHost.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/EnterAsTab.h"
#include "purchase/frmCounterMaster.h"
#include "shell/Startup.h"
#include "shell/StartupStore.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Public_Dec;
using namespace quillora::shell;
namespace ui = quillora::ui;
using quillora::guarded;

namespace {
const QString kCounterSelectForm = QStringLiteral("frmCounterSelect");
} // namespace

frmCounterSelect::frmCounterSelect(QWidget* parent) : QDialog(parent) {
    setObjectName(kCounterSelectForm);
    setWindowTitle(QStringLiteral("Sales Counter"));

    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    auto* heading = new QLabel(QStringLiteral("Select Counter"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    cmbCounter = new QComboBox(this);
    cmbCounter->setObjectName(QStringLiteral("cmbCounter"));
    cmbCounter->setToolTip(QStringLiteral("Enter the Counter here"));
    btnCounterAdd = new QPushButton(QStringLiteral("..."), this);
    btnCounterAdd->setObjectName(QStringLiteral("btnCounterAdd"));
    btnCounterAdd->setToolTip(QStringLiteral("Click here to add a counter"));
    btnCounterAdd->setAutoDefault(false);
    btnOk = new QPushButton(QStringLiteral("&Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setToolTip(QStringLiteral("Click here to Close this window"));
    btnOk->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(heading, 1);
    auto* counter = new QHBoxLayout;
    counter->addWidget(cmbCounter, 1);
    counter->addWidget(btnCounterAdd);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Counter"), counter);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(fields);
    layout->addWidget(btnOk, 0, Qt::AlignRight);

    connect(btnOk, &QPushButton::clicked, this, &frmCounterSelect::btnOk_Click);
    connect(btnCounterAdd, &QPushButton::clicked, this, &frmCounterSelect::btnCounterAdd_Click);
    ui::EnterAsTab::install(this);
    KeyPreview(this);

    Form_Load();
}

void frmCounterSelect::Form_Load() {
    guarded(kCounterSelectForm, QStringLiteral("Form_Load"), [this] {
        User_Action(gUserCode, kCounterSelectForm, QStringLiteral(""), gBranchCode, gFinYearCode, 1);
        Load_cmbCounter();
    });
}

void frmCounterSelect::Load_cmbCounter() {
    ui::BusyCursor busy;
    guarded(kCounterSelectForm, QStringLiteral("Load_cmbCounter"), [this] {
        for (const ListEntry& entry : Counters())
            cmbCounter->addItem(entry.text, entry.code);
        if (cmbCounter->count() > 0)
            cmbCounter->setCurrentIndex(0);
    });
}

// Without any counter there is nothing to choose: the window closes as it comes up.
void frmCounterSelect::Form_Activate() {
    guarded(kCounterSelectForm, QStringLiteral("Form_Activate"), [this] {
        if (cmbCounter->count() == 0)
            btnOk_Click();
    });
}

void frmCounterSelect::btnOk_Click() {
    guarded(kCounterSelectForm, QStringLiteral("btnOk_Click"), [this] {
        gCounterCode = cmbCounter->currentIndex() < 0 ? 0 : cmbCounter->currentData().toInt();
        Terminate(false, this);
        ShowMainForm();
    });
}

void frmCounterSelect::btnCounterAdd_Click() {
    guarded(kCounterSelectForm, QStringLiteral("btnCounterAdd_Click"), [this] {
        QPointer<frmCounterMaster> master = &ui::WindowRegistry::single<frmCounterMaster>();
        // A counter saved there is handed back, and the window is done with.
        if (const auto added = quillora::ShowMasterModally(*master, this)) {
            cmbCounter->addItem(added->name.trimmed(), added->code);
            cmbCounter->setCurrentIndex(cmbCounter->count() - 1);
            if (master)
                Terminate(false, master);
        }
        if (isActiveWindow())
            cmbCounter->setFocus();
    });
}

void frmCounterSelect::Form_Unload() {
    guarded(kCounterSelectForm, QStringLiteral("Form_Unload"), [this] { ui::WindowRegistry::forget(this); });
}

// Escape closes like F4, without a counter. The main window, not yet shown at this point,
// is left alone: the start-up chain opens it next.
bool frmCounterSelect::Form_KeyDown(int keyCode) {
    return guarded(kCounterSelectForm, QStringLiteral("Form_KeyDown"), [&] {
        if (keyCode != Qt::Key_F4 && keyCode != Qt::Key_Escape)
            return false;
        Terminate(false, this);
        return true;
    });
}

bool frmCounterSelect::Form_KeyPress(const QString& text) {
    return guarded(kCounterSelectForm, QStringLiteral("Form_KeyPress"), [&] { return text == QLatin1String("'"); });
}

bool frmCounterSelect::cmbCounter_KeyDown(int keyCode) {
    return guarded(kCounterSelectForm, QStringLiteral("cmbCounter_KeyDown"), [&] {
        if (keyCode == Qt::Key_Insert) {
            btnCounterAdd_Click();
            return true;
        }
        if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter)
            return false;
        btnOk_Click();
        return true;
    });
}

bool frmCounterSelect::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    return Form_KeyDown(key->key()) || (watched == cmbCounter && cmbCounter_KeyDown(key->key())) ||
           Form_KeyPress(key->text());
}

void frmCounterSelect::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frmCounterSelect::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    if (event->isAccepted())
        Form_Unload();
}
