#include "shell/frmFormAuthoriseMaster.h"
#include "core/Public_Dec.h"
#include "core/Typing.h"
#include "platform/ui/FlexGrid.h"
#include "shell/FormAuthoriseStore.h"
#include "shell/FormMasterStore.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using namespace Public_Dec;
using namespace quillora::shell;
using quillora::Tell;
using quillora::ui::Icon;

namespace {
const QString kFormAuthoriseMasterForm = QStringLiteral("frmFormAuthoriseMaster");
enum Column { Blank, Code, Description, Name, Authorise };

void Set_GridRowBackColor(quillora::ui::FlexGrid* grid, const QColor& color, int row, int firstCol, int lastCol) {
    grid->setRow(row);
    for (int col = firstCol; col <= lastCol; ++col) {
        grid->setCol(col);
        grid->setCellBackColor(color);
    }
}
} // namespace

frmFormAuthoriseMaster::frmFormAuthoriseMaster(QWidget* parent)
    : MasterWindow(kFormAuthoriseMasterForm, QStringLiteral("Form Authorise Master"), Options{}, parent) {
    buildControls();
    connect(cmdNew, &QPushButton::clicked, this, &frmFormAuthoriseMaster::cmdNew_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmFormAuthoriseMaster::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmFormAuthoriseMaster::cmdDelete_Click);
    connect(cmdProcess, &QPushButton::clicked, this, &frmFormAuthoriseMaster::cmdProcess_Click);
    connect(cmdClearBranch, &QPushButton::clicked, this, &frmFormAuthoriseMaster::cmdClearBranch_Click);
    connect(cmdSearchBranch, &QPushButton::clicked, this, &frmFormAuthoriseMaster::cmdSearchBranch_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmFormAuthoriseMaster::btnCancel_Click);
    connect(grdAllForms, &QTableWidget::cellClicked, this, [this](int row, int col) {
        grdAllForms->setRow(row);
        grdAllForms->setCol(col);
        grdAllForms_Click();
    });
    bindKey(txtBranchId, Qt::Key_F2, [this] { txtBranchId_KeyDown(); });
    bindKey(txtBranchId, QKeyCombination(Qt::ControlModifier, Qt::Key_Return), [this] {
        txtBranchId->setFocus();
        txtBranchId->selectAll();
    });
    for (QLineEdit* box : {txtBranchId, txtBranchName})
        quillora::setTyping(box, quillora::Typing::NoQuotes | quillora::Typing::UpperCase);
    installKeys([this] { cmdNew_Click(); }, [this] { cmdSave_Click(); });
    Form_Load();
}

void frmFormAuthoriseMaster::buildControls() {
    Label1 = new QLabel(QStringLiteral("Branch Name"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtBranchId = new QLineEdit(this);
    txtBranchId->setObjectName(QStringLiteral("txtBranchId"));
    txtBranchName = new QLineEdit(this);
    txtBranchName->setObjectName(QStringLiteral("txtBranchName"));
    cmdSearchBranch = makeButton("cmdSearchBranch", QString(), QString());
    cmdSearchBranch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdClearBranch = makeButton("cmdClearBranch", QString(), QString());
    cmdClearBranch->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    grdAllForms = new quillora::ui::FlexGrid(this);
    grdAllForms->setObjectName(QStringLiteral("grdAllForms"));
    cmdNew = makeButton("cmdNew", QStringLiteral("&New"), QString());
    cmdSave = makeButton("cmdSave", QStringLiteral("&Save"), QString());
    cmdDelete = makeButton("cmdDelete", QStringLiteral("&Delete"), QString());
    btnCancel = makeButton("btnCancel", QStringLiteral("&Close"), QString());
    cmdProcess = makeButton("cmdProcess", QStringLiteral("P&rocess"), QString());

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtBranchId, 0, 1);
    grid->addWidget(txtBranchName, 0, 2);
    grid->addWidget(cmdSearchBranch, 0, 3);
    grid->addWidget(cmdClearBranch, 0, 4);
    grid->addWidget(grdAllForms, 1, 0, 1, 5);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, cmdSave, cmdDelete, cmdProcess, btnCancel})
        buttons->addWidget(b);
    grid->addLayout(buttons, 2, 0, 1, 5);
}

void frmFormAuthoriseMaster::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QString());
        m_baseCaption = windowTitle();
        cmdDelete->setEnabled(false);
        Grid_AlignAllForm();
        ALL_AllForms();
    });
}

void frmFormAuthoriseMaster::Grid_AlignAllForm() {
    run(QStringLiteral("Grid_AlignAllForm"), [this] {
        grdAllForms->setCols(5);
        grdAllForms->setRows(1);
        const struct {
            const char* heading;
            int width;
            Qt::Alignment alignment;
        } columns[] = {{"", 500, Qt::AlignCenter},
                       {"FormCode", 0, Qt::AlignLeft},
                       {"FormDescription", 4500, Qt::AlignLeft},
                       {"FormName", 4500, Qt::AlignLeft},
                       {"Authorise", 1100, Qt::AlignLeft}};
        for (int col = 0; col < 5; ++col) {
            grdAllForms->setTextMatrix(0, col, QLatin1String(columns[col].heading));
            grdAllForms->setColWidth(col, columns[col].width);
            grdAllForms->setColAlignment(col, columns[col].alignment);
        }
    });
}

void frmFormAuthoriseMaster::ALL_AllForms() {
    run(QStringLiteral("ALL_AllForms"), [this] {
        for (const FormRow& form : Read_Forms(gADOConnection)) {
            const int row = grdAllForms->Rows();
            grdAllForms->setRows(row + 1);
            grdAllForms->setTextMatrix(row, Blank, QString());
            grdAllForms->setTextMatrix(row, Code, QString::number(form.FormCode));
            grdAllForms->setTextMatrix(row, Description, form.FormDescription);
            grdAllForms->setTextMatrix(row, Name, form.FormName);
            Set_GridRowBackColor(grdAllForms, QColor(251, 255, 227), row, Code, Name);
        }
    });
}

void frmFormAuthoriseMaster::ReStore_AuthoriseMaster() {
    run(QStringLiteral("ReStore_AuthoriseMaster"), [this] {
        const QHash<int, int> marks = Read_Authorisations(gADOConnection, m_branchCode);
        if (marks.isEmpty())
            return;
        Form_ModeSettings(2, this, m_baseCaption);
        for (int row = 1; row < grdAllForms->Rows(); ++row) {
            const auto mark = marks.constFind(grdAllForms->TextMatrix(row, Code).toInt());
            if (mark != marks.constEnd())
                grdAllForms->setTextMatrix(row, Authorise, *mark == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        }
    });
}

void frmFormAuthoriseMaster::Clear_Fields() {
    txtBranchId->clear();
    txtBranchName->clear();
    m_branchCode = 0;
    if (!txtBranchId->isEnabled()) {
        txtBranchId->setEnabled(true);
        txtBranchId->setFocus();
    }
}

void frmFormAuthoriseMaster::grdAllForms_Click() {
    run(QStringLiteral("grdAllForms_Click"), [this] {
        const int row = grdAllForms->Row();
        if (grdAllForms->Col() != Authorise || row < 1)
            return;
        const bool marked = grdAllForms->TextMatrix(row, Authorise).toInt() != 0;
        grdAllForms->setTextMatrix(row, Authorise, marked ? QStringLiteral("0") : QStringLiteral("1"));
    });
}

void frmFormAuthoriseMaster::txtBranchId_KeyDown() {
    run(QStringLiteral("txtBranchId_KeyDown"), [this] {
        const Found found = search({QStringLiteral("BRANCHMASTER"), QStringLiteral("BranchCode"),
                                    QStringLiteral("BranchID"), QStringLiteral("BranchName"), QString()},
                                   txtBranchId->text().trimmed(), txtBranchName->text().trimmed());
        m_branchCode = found.code;
        txtBranchId->setText(found.id);
        txtBranchName->setText(found.name);
        Grid_AlignAllForm();
        ALL_AllForms();
        ReStore_AuthoriseMaster();
    });
}

void frmFormAuthoriseMaster::cmdSave_Click() {
    run(QStringLiteral("cmdSave_Click"), [this] {
        // A typed ID is no branch: the list is saved only under a branch chosen by the look-up.
        if (txtBranchId->text().isEmpty() || m_branchCode == 0) {
            Tell(QStringLiteral("Enter the Branch Name to Save"), Icon::Information, windowTitle());
            txtBranchId->setFocus();
            return;
        }
        if (!checkRight(2) || !checkRight(4))
            return;
        QList<AuthoriseRow> rows;
        for (int row = 1; row < grdAllForms->Rows(); ++row)
            rows.append({grdAllForms->TextMatrix(row, Code).toInt(), grdAllForms->TextMatrix(row, Name),
                         grdAllForms->TextMatrix(row, Authorise).toInt()});
        if (!Save_Authorisations(gADOConnection, m_branchCode, rows, formName())) {
            Tell(QStringLiteral("Save Process Ignored"), Icon::Information, m_baseCaption);
            return;
        }
        Tell(QStringLiteral("Save Successfully"), Icon::Information, m_baseCaption);
        cmdNew_Click();
    });
}

void frmFormAuthoriseMaster::cmdDelete_Click() {
    run(QStringLiteral("cmdDelete_Click"), [this] {
        if (!checkRight(4))
            return;
        if (quillora::ui::MsgBox(QStringLiteral("Are you sure to Delete"), quillora::ui::Buttons::YesNo,
                                 Icon::Question) != quillora::ui::Answer::Yes)
            return;
        Delete_Authorisations(gADOConnection, m_branchCode, formName());
        Tell(QStringLiteral("Delete sucessfully"), Icon::Information);
        cmdNew_Click();
    });
}

void frmFormAuthoriseMaster::cmdNew_Click() {
    run(QStringLiteral("cmdNew_Click"), [this] {
        cmdSave->setText(QStringLiteral("&Save"));
        Clear_Fields();
        Grid_AlignAllForm();
        ALL_AllForms();
    });
}

void frmFormAuthoriseMaster::cmdProcess_Click() {
    run(QStringLiteral("cmdProcess_Click"), [this] {
        if (!checkRight(5))
            return;
        cmdNew_Click();
        logAction(5, QString());
    });
}

void frmFormAuthoriseMaster::cmdClearBranch_Click() {
    run(QStringLiteral("cmdClearBranch_Click"), [this] { Clear_Fields(); });
}

void frmFormAuthoriseMaster::btnCancel_Click() {
    run(QStringLiteral("btnCancel_Click"), [this] { closeAsking(); });
}
