#include "shell/frmBranchSelection.h"
#include "core/Handler.h"
#include "platform/ui/Prompts.h"
#include "shell/Startup.h"
#include "shell/StartupStore.h"
#include "shell/frmCounterSelect.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Public_Dec;
using namespace quillora::shell;
namespace ui = quillora::ui;
using quillora::guarded;

namespace {
const QString kBranchSelectionForm = QStringLiteral("frmBranchSelection");
} // namespace

frmBranchSelection::frmBranchSelection(QWidget* parent) : QWidget(parent) {
    setObjectName(kBranchSelectionForm);
    setWindowTitle(QStringLiteral("Select the Branch"));

    cmbBranchName = new QComboBox(this);
    cmbBranchName->setObjectName(QStringLiteral("cmbBranchName"));
    cmbFinYearName = new QComboBox(this);
    cmbFinYearName->setObjectName(QStringLiteral("cmbFinYearName"));
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Branch Name"), cmbBranchName);
    fields->addRow(QStringLiteral("Financial Year"), cmbFinYearName);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(cmdOk, &QPushButton::clicked, this, &frmBranchSelection::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBranchSelection::cmdCancel_Click);
    KeyPreview(this);

    Form_Load();
}

void frmBranchSelection::Form_Load() { Fill_Combo(); }

void frmBranchSelection::Fill_Combo() {
    guarded(kBranchSelectionForm, QStringLiteral("Fill_Combo"), [this] {
        const QList<int> codes = UserBranchCodes(gUserCode);
        if (codes.isEmpty()) {
            ui::MsgBox(QStringLiteral("None of users selected for Branch"), ui::Buttons::OK, ui::Icon::Critical,
                       windowTitle());
            EndProgram();
            return;
        }
        QStringList joined;
        for (int code : codes)
            joined.append(QString::number(code));
        gUserBranchCodes = joined.join(QLatin1Char(','));

        for (const ListEntry& branch : UserBranches(gUserCode))
            cmbBranchName->addItem(branch.text, branch.code);
        if (cmbBranchName->count() > 0) {
            cmbBranchName->setCurrentIndex(0);
            gBranchCode = cmbBranchName->currentData().toInt();
        }

        for (int year : FinYearCodes())
            cmbFinYearName->addItem(QString::number(year), year);
        if (cmbFinYearName->count() > 0) {
            cmbFinYearName->setCurrentIndex(0);
            gFinYearCode = cmbFinYearName->currentData().toInt();
        }
    });
}

void frmBranchSelection::cmdOk_Click() {
    guarded(kBranchSelectionForm, QStringLiteral("cmdOk_Click"), [this] {
        if (cmbBranchName->currentIndex() < 0 || cmbFinYearName->currentIndex() < 0)
            throw quillora::db::DbError(381, QStringLiteral("No branch or financial year is selected"));
        gBranchName = cmbBranchName->currentText();
        gBranchCode = cmbBranchName->currentData().toInt();
        gFinYearCode = cmbFinYearName->currentData().toInt();
        gDefaultGodownCode = gGodownYN ? Get_DefaultGodownCode(gBranchCode) : 0;
        if (!Assign_FinYearDate(gFinYearCode))
            return;
        Check_IsSingleGodown();
        Terminate(false, this);

        if (gCounterYN) {
            const auto counter = gAutoCounterYN ? CounterOfComputer(Get_SysName()) : std::nullopt;
            if (counter)
                gCounterCode = *counter;
            else
                ui::ShowModal(ui::WindowRegistry::single<frmCounterSelect>());
        }
        ShowMainForm();
    });
}

bool frmBranchSelection::Assign_FinYearDate(int& finYearCode) {
    return guarded(
        kBranchSelectionForm, QStringLiteral("Assign_FinYearDate"),
        [&] {
            const auto year = FinYearOf(finYearCode);
            if (!year) {
                ui::MsgBox(QStringLiteral("Financial Year not created"), ui::Buttons::OK, ui::Icon::Critical,
                           windowTitle());
                EndProgram();
                return false;
            }
            gFinYearStartDate = year->start;
            gFinYearEndDate = year->end;
            gFinYearClosed = year->closed;
            return true;
        },
        false);
}

void frmBranchSelection::Check_IsSingleGodown() {
    guarded(QString(), QStringLiteral("Check_IsSingleGodown"), [] {
        const QList<BranchGodown> godowns = BranchGodowns(gBranchCode);
        if (godowns.size() != 1)
            return;
        gDefaultGodownCode = godowns.first().GodownCode;
        gSingleGodown = {godowns.first().GodownId, godowns.first().GodownName};
    });
}

void frmBranchSelection::cmdCancel_Click() {
    guarded(kBranchSelectionForm, QStringLiteral("cmdCancel_Click"), [this] {
        Terminate(false, this);
        EndProgram();
    });
}

bool frmBranchSelection::Form_KeyDown(int keyCode) {
    return guarded(kBranchSelectionForm, QStringLiteral("Form_KeyDown"), [&] {
        if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter)
            return false;
        cmdOk_Click();
        return true;
    });
}

bool frmBranchSelection::eventFilter(QObject*, QEvent* event) {
    return event->type() == QEvent::KeyPress && Form_KeyDown(static_cast<QKeyEvent*>(event)->key());
}
