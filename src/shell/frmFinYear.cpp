#include "shell/frmFinYear.h"
#include "core/Handler.h"
#include "numbering/NumberSeriesStore.h"
#include "platform/ui/Prompts.h"
#include "shell/StartupStore.h"
#include "shell/frmMainZR.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Public_Dec;
using quillora::guarded;
namespace ui = quillora::ui;

namespace {
const QString kFinYearForm = QStringLiteral("frmFinYear");
} // namespace

namespace quillora::shell {
bool Switch_BranchAndYear(int branchCode, const QString& branchName, int finYearCode) {
    const std::optional<FinYear> year = FinYearOf(finYearCode);
    if (!year)
        return false;
    gBranchCode = branchCode;
    gBranchName = branchName;
    gFinYearCode = finYearCode;
    gFinYearStartDate = year->start;
    gFinYearEndDate = year->end;
    gFinYearClosed = year->closed;
    gDefaultGodownCode = gGodownYN ? Get_DefaultGodownCode(branchCode) : 0;
    // The details of the previous branch's only godown must not outlive the switch.
    gSingleGodown = {};
    const QList<BranchGodown> godowns = BranchGodowns(branchCode);
    if (godowns.size() == 1) {
        gDefaultGodownCode = godowns.first().GodownCode;
        gSingleGodown = {godowns.first().GodownId, godowns.first().GodownName};
    }
    return true;
}
} // namespace quillora::shell

frmFinYear::frmFinYear(QWidget* parent) : QWidget(parent) {
    setObjectName(kFinYearForm);
    setWindowTitle(QStringLiteral("Financial Year"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    Label1 = label("Label1", QStringLiteral("Financial Year"));
    Label3 = label("Label3", QStringLiteral("Branch"));
    cmdBranchName = combo("cmdBranchName");
    Label2 = label("Label2", QStringLiteral("Fin Year"));
    cmbFinYear = combo("cmbFinYear");
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(Label3, 1, 0);
    grid->addWidget(cmdBranchName, 1, 1);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(cmbFinYear, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 3, 0, 1, 2);

    connect(cmdOk, &QPushButton::clicked, this, &frmFinYear::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFinYear::cmdCancel_Click);
    cmdBranchName->installEventFilter(this);
    cmbFinYear->installEventFilter(this);
    Form_Load();
}

void frmFinYear::Form_Load() {
    guarded(kFinYearForm, QStringLiteral("Form_Load"), [this] {
        User_Action(gUserCode, kFinYearForm, QStringLiteral(""), gBranchCode, gFinYearCode, 1);
        Load_cmbFYear();
        Load_Branch();
    });
}

void frmFinYear::Load_Branch() {
    guarded(kFinYearForm, QStringLiteral("Load_Branch"), [this] {
        cmdBranchName->clear();
        // Only the branches the operator may work in, as at sign-in.
        for (const quillora::shell::ListEntry& branch : quillora::shell::UserBranches(gUserCode))
            cmdBranchName->addItem(branch.text, branch.code);
        cmdBranchName->setCurrentIndex(cmdBranchName->count() > 0 ? 0 : -1);
    });
}

void frmFinYear::Load_cmbFYear() {
    guarded(QStringLiteral("modCommon"), QStringLiteral("Load_cmbFYear"), [this] {
        cmbFinYear->clear();
        int current = -1;
        for (const quillora::numbering::Entry& year : quillora::numbering::FinYears(gADOConnection, &current))
            cmbFinYear->addItem(year.text, year.code);
        cmbFinYear->setCurrentIndex(current);
    });
}

void frmFinYear::cmdOk_Click() {
    guarded(kFinYearForm, QStringLiteral("cmdOk_Click"), [this] {
        if (cmbFinYear->currentIndex() < 0) {
            ui::MsgBox(QStringLiteral(" Please select FinYear "), ui::Buttons::OK, ui::Icon::Information, windowTitle());
            return;
        }
        if (cmdBranchName->currentIndex() < 0) {
            ui::MsgBox(QStringLiteral(" Please select Branch "), ui::Buttons::OK, ui::Icon::Information, windowTitle());
            return;
        }
        // A document keyed under the old branch or year must be saved or dropped by its own Close first.
        auto* main = qobject_cast<frmMainZR*>(gMainForm.data());
        if (main && !main->CloseDocumentWindows())
            return;
        if (!quillora::shell::Switch_BranchAndYear(cmdBranchName->currentData().toInt(), cmdBranchName->currentText(),
                                                   cmbFinYear->currentData().toInt())) {
            ui::MsgBox(QStringLiteral("Financial Year not created"), ui::Buttons::OK, ui::Icon::Critical, windowTitle());
            return;
        }
        if (main) {
            main->Show_BranchAndYear();
            main->raise();
            main->activateWindow();
        }
        close();
    });
}

// Cancel leaves everything as it was and closes the window alone.
void frmFinYear::cmdCancel_Click() {
    guarded(kFinYearForm, QStringLiteral("cmdCancel_Click"), [this] { close(); });
}

bool frmFinYear::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (watched == cmdBranchName)
        cmbFinYear->setFocus();
    else
        cmdOk_Click();
    return true;
}
