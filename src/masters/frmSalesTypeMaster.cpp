#include "masters/frmSalesTypeMaster.h"
#include "core/Public_Dec.h"
#include "masters/MasterList.h"
#include "masters/ReferenceStore.h"
#include "platform/ui/ListView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using namespace Public_Dec;
using namespace quillora::masters;
using quillora::Tell;
using quillora::ui::Icon;

namespace {
const QString kSalesTypeMasterForm = QStringLiteral("frmSalesTypeMaster");
constexpr int kSalesTypeMasterCodeColumn = 1;

QStringList cells(const SalesTypeRow& t) {
    return {QString::number(t.SalesTypeCode), t.SalesTypeID, t.SalesTypeName, t.SalesPrintHeading,
            QString::number(t.Sales), QString::number(t.PrintFormatNo), t.FormatID, t.FormatName};
}
} // namespace

frmSalesTypeMaster::frmSalesTypeMaster(QWidget* parent)
    : MasterWindow(kSalesTypeMasterForm, QStringLiteral("Sales Type Master"), Options{}, parent) {
    buildControls();
    connect(btnNew, &QPushButton::clicked, this, &frmSalesTypeMaster::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmSalesTypeMaster::btnSave_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmSalesTypeMaster::btnRemove_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmSalesTypeMaster::btnExit_Click);
    connect(btnSearchSalesType, &QPushButton::clicked, this, &frmSalesTypeMaster::btnSearchSalesType_Click);
    connect(btnSalesTypeID, &QPushButton::clicked, this, &frmSalesTypeMaster::btnSalesTypeID_Click);
    connect(btnSearchPreFormat, &QPushButton::clicked, this, &frmSalesTypeMaster::btnSearchPreFormat_Click);
    connect(btnClearPreFormat, &QPushButton::clicked, this, &frmSalesTypeMaster::btnClearPreFormat_Click);
    connect(lvwSalesType, &QTreeWidget::itemClicked, this, &frmSalesTypeMaster::lvwSalesType_Click);
    connect(lvwSalesType->header(), &QHeaderView::sectionClicked, this, &frmSalesTypeMaster::lvwSalesType_ColumnClick);
    m_pair = &addLookupPair({.idBox = txtSalesTypeID,
                             .nameBox = txtSalesTypeName,
                             .code = &mlngSalesTypeCode,
                             .lookup = {QStringLiteral("SALESTYPEMASTER"), QStringLiteral("SalesTypeCode"),
                                        QStringLiteral("SalesTypeID"), QStringLiteral("SalesTypeName"), QString()},
                             .typed = LookupPair::Typed::None,
                             .leave = LookupPair::Leave::Keep,
                             .found =
                                 [this] {
                                     txtSalesTypeName->setFocus();
                                     Value_ReAssign();
                                 },
                             .leftOnRow = [this] { Value_ReAssign(); }});
    // The template table begins number, ID, name: the look-up's "name" is the ID.
    m_template = &addLookupPair({.idBox = txtPreFormatId,
                                 .nameBox = txtPreFormatName,
                                 .code = &mlngPrintFormatNo,
                                 .lookup = {QStringLiteral("PRINTINGPREFORMAT"), QStringLiteral("FormatNo"),
                                            QStringLiteral("FormatID"), QStringLiteral("FormatName"), QString()},
                                 .idBeforeName = true,
                                 .typed = LookupPair::Typed::None,
                                 .leave = LookupPair::Leave::Keep,
                                 .found = [this] { txtPreFormatName->setFocus(); }});
    for (QLineEdit* box : {txtSalesTypeID, txtSalesTypeName, txtPreFormatId, txtPreFormatName})
        quillora::setTyping(box, quillora::Typing::NoQuotes | quillora::Typing::UpperCase);
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });
    Form_Load();
}

void frmSalesTypeMaster::buildControls() {
    auto box = [this](const char* name, int maxLength, const char* tip) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(maxLength);
        edit->setToolTip(QLatin1String(tip));
        return edit;
    };
    txtSalesTypeID = box("txtSalesTypeID", 10, "Enter or Select SalesType ID");
    txtSalesTypeName = box("txtSalesTypeName", 50, "Enter or Select SalesType Name");
    txtPreFormatId = box("txtPreFormatId", 10, "Enter or Select Pre Format ID");
    txtPreFormatName = box("txtPreFormatName", 50, "Enter or Select Pre Format Name");
    chkTypeWiseSalesNo = new QCheckBox(QStringLiteral("Type Wise Sales No Required"), this);
    chkTypeWiseSalesNo->setObjectName(QStringLiteral("chkTypeWiseSalesNo"));
    chkTypeWiseSalesNo->setToolTip(QStringLiteral("Select Your Option"));
    chkTypeWiseSalesNo->setChecked(true);
    txtSalesPrintHeading = box("txtSalesPrintHeading", 50, "Enter Sales Print Heading");
    btnSearchSalesType = makeButton("btnSearchSalesType", QStringLiteral("..."),
                                    QStringLiteral("Search for SalesType ID and Name"));
    btnSalesTypeID = makeButton("btnSalesTypeID", QString(), QStringLiteral("Clear ID & Name"));
    btnSearchPreFormat = makeButton("btnSearchPreFormat", QStringLiteral("..."),
                                    QStringLiteral("Search for Pre Format ID and Name"));
    btnClearPreFormat = makeButton("btnClearPreFormat", QString(), QStringLiteral("Clear ID & Name"));
    for (QPushButton* b : {btnSalesTypeID, btnClearPreFormat})
        b->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    for (QPushButton* b : {btnSearchSalesType, btnSalesTypeID, btnSearchPreFormat, btnClearPreFormat})
        b->setFocusPolicy(Qt::NoFocus);
    btnSave = makeButton("btnSave", QStringLiteral("&Save"), QStringLiteral("Click here to Save/Update Information"));
    btnNew = makeButton("btnNew", QStringLiteral("&New"), QStringLiteral("Click here to Add New SalesType"));
    btnRemove = makeButton("btnRemove", QStringLiteral("&Delete"),
                           QStringLiteral("Click here to Delete the Selected/Listed SalesType Name"));
    btnExit = makeButton("btnExit", QStringLiteral("&Close"), QStringLiteral("Click here to Close this window"));
    lvwSalesType = new quillora::ui::ListView(this);
    lvwSalesType->setObjectName(QStringLiteral("lvwSalesType"));
    const std::pair<const char*, int> columns[] = {
        {"SI.", 700}, {"SalesTypeCode", 0}, {"Sales Type ID", 1800}, {"Sales Type Name", 4200},
        {"SalesPrintHeading", 0}, {"Sales", 0}, {"PrintFormatNo", 0}, {"PreFormatId", 0}, {"PreFormatName", 0}};
    for (const auto& [title, width] : columns)
        lvwSalesType->addColumnHeader(QLatin1String(title), width);
    lvwSalesType->header()->setSectionsClickable(true);
    setModeButtons(btnNew, btnSave, btnRemove);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Sales Type "), this), 0, 0);
    grid->addWidget(txtSalesTypeID, 0, 1);
    grid->addWidget(txtSalesTypeName, 0, 2);
    grid->addWidget(btnSearchSalesType, 0, 3);
    grid->addWidget(btnSalesTypeID, 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("Pre Format"), this), 1, 0);
    grid->addWidget(txtPreFormatId, 1, 1);
    grid->addWidget(txtPreFormatName, 1, 2);
    grid->addWidget(btnSearchPreFormat, 1, 3);
    grid->addWidget(btnClearPreFormat, 1, 4);
    grid->addWidget(chkTypeWiseSalesNo, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Sales Print Heading"), this), 3, 0);
    grid->addWidget(txtSalesPrintHeading, 3, 1, 1, 2);
    grid->addWidget(lvwSalesType, 4, 0, 1, 5);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnSave, btnNew, btnRemove, btnExit})
        buttons->addWidget(b);
    grid->addLayout(buttons, 5, 0, 1, 5);
}

void frmSalesTypeMaster::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QString());
        m_approvalRequired = Check_ApprovalRequired(kSalesTypeMasterForm);
        gbooSearchOpen = false;
        for (const SalesTypeRow& type : Read_SalesTypes(gADOConnection))
            AppendListRow(lvwSalesType, cells(type));
        setMode(Mode::New);
    });
}

SalesTypeRow frmSalesTypeMaster::typedSalesType() const {
    SalesTypeRow t;
    t.SalesTypeCode = mlngSalesTypeCode;
    t.SalesTypeID = txtSalesTypeID->text().trimmed();
    t.SalesTypeName = txtSalesTypeName->text().trimmed();
    t.SalesPrintHeading = txtSalesPrintHeading->text().trimmed();
    t.Sales = chkTypeWiseSalesNo->isChecked() ? 1 : 0;
    t.PrintFormatNo = mlngPrintFormatNo;
    t.FormatID = txtPreFormatId->text().trimmed();
    t.FormatName = txtPreFormatName->text().trimmed();
    return t;
}

void frmSalesTypeMaster::btnNew_Click() {
    run(QStringLiteral("btnNew_Click"), [this] {
        emptyPair(*m_pair);
        emptyPair(*m_template);
        txtSalesPrintHeading->clear();
        setMode(Mode::New);
        txtSalesTypeID->setFocus();
    });
}

void frmSalesTypeMaster::btnSave_Click() {
    run(QStringLiteral("btnSave_Click"), [this] {
        const bool adding = mode() == Mode::New;
        if (!adding && !checkAdminType(QStringLiteral("Access denied"), QStringLiteral("Warning")))
            return;
        if (!checkFilled(txtSalesTypeID, QStringLiteral("SalesType ID Should not be Empty !!")) ||
            !checkFilled(txtSalesTypeName, QStringLiteral("SalesType Name Should not be Empty !!")))
            return;
        if (!checkRight(adding ? 2 : 3))
            return;
        SalesTypeRow type = typedSalesType();
        const Author audit{gUserCode, m_approvalRequired};
        type.SalesTypeCode = saveEntry({.code = type.SalesTypeCode,
                                        .id = type.SalesTypeID,
                                        .name = type.SalesTypeName,
                                        .add = [&] { return SalesType_Add(gADOConnection, type, audit); },
                                        .update = [&] { return SalesType_Update(gADOConnection, type, audit); },
                                        .duplicate = QStringLiteral("SalesType Name Already Exist"),
                                        .duplicateBox = txtSalesTypeID,
                                        .gone = {QStringLiteral("The SalesType is not Found; Nothing is Saved")}});
        if (type.SalesTypeCode == 0)
            return;
        if (adding)
            Tell(QStringLiteral("New SalesType Name Added!"), Icon::Information, windowTitle());
        else
            Tell(QStringLiteral("SalesType Details Modified!!"), Icon::Information);
        ShowSavedRow(lvwSalesType, cells(type));
        btnNew_Click();
    });
}

void frmSalesTypeMaster::btnRemove_Click() {
    run(QStringLiteral("btnRemove_Click"), [this] {
        const QString title = windowTitle();
        const int code = mlngSalesTypeCode;
        if (!removeEntry(
                {.code = code,
                 .filled = {{txtSalesTypeName, {QStringLiteral("Nothing To Remove!!"), Icon::None, {}, txtSalesTypeID}}},
                 .nothing = {QStringLiteral("Nothing To Remove"), Icon::Information, {}, txtSalesTypeID},
                 // The system's own sales types are refused before any question.
                 .fixed = [title](int type) -> std::optional<Refusal> {
                     if (!SalesType_Reserved(type))
                         return std::nullopt;
                     return Refusal{QStringLiteral("Reserved Sales Types Can't be deleted"), Icon::Critical, title};
                 },
                 .inUse = [this](quillora::db::Connection& c, int type) -> std::optional<Refusal> {
                     if (!SalesType_InUse(c, type))
                         return std::nullopt;
                     return Refusal{QStringLiteral("Cann't Be Removed Since Its Exists In Some Other Entries..!"),
                                    Icon::Critical, {}, txtSalesTypeID};
                 },
                 .question = QStringLiteral("Are You Sure to Remove this SalesType"),
                 .questionTitle = title,
                 .ignored = {QStringLiteral("Remove Process Ignored"), Icon::Information, title},
                 .remove = [](quillora::db::Connection& c, int type) { SalesType_Delete(c, type); },
                 .done = {QStringLiteral(" Remove Successfully"), Icon::Information, title}}))
            return;
        RemoveListRows(lvwSalesType, kSalesTypeMasterCodeColumn, code);
        btnNew_Click();
    });
}

void frmSalesTypeMaster::btnExit_Click() {
    closeAsking();
}

void frmSalesTypeMaster::btnSearchSalesType_Click() {
    run(QStringLiteral("btnSearchSalesType_Click"), [this] {
        txtSalesTypeID_KeyDown();
        txtSalesTypeID->setFocus();
    });
}

void frmSalesTypeMaster::btnSalesTypeID_Click() {
    btnNew_Click();
}

void frmSalesTypeMaster::btnSearchPreFormat_Click() {
    txtPreFormatId_KeyDown();
}

void frmSalesTypeMaster::btnClearPreFormat_Click() {
    clearPair(*m_template);
}

// Loads the sales type `mlngSalesTypeCode` for a change.
void frmSalesTypeMaster::Value_ReAssign() {
    run(QStringLiteral("Value_ReAssign"), [this] {
        const std::optional<SalesTypeRow> type = Read_SalesType(gADOConnection, mlngSalesTypeCode);
        if (!type) {
            btnNew_Click(); // removed meanwhile
            return;
        }
        txtSalesTypeID->setText(type->SalesTypeID.trimmed());
        txtSalesTypeName->setText(type->SalesTypeName.trimmed());
        txtSalesPrintHeading->setText(type->SalesPrintHeading.trimmed());
        txtPreFormatId->setText(type->FormatID.trimmed());
        txtPreFormatName->setText(type->FormatName.trimmed());
        mlngPrintFormatNo = type->PrintFormatNo;
        if (type->Sales == 0 || type->Sales == 1)
            chkTypeWiseSalesNo->setChecked(type->Sales == 1);
        SelectListRow(lvwSalesType, kSalesTypeMasterCodeColumn, mlngSalesTypeCode);
        setMode(Mode::Edit);
    });
}

void frmSalesTypeMaster::txtSalesTypeID_KeyDown() {
    lookUpPair(*m_pair);
}

void frmSalesTypeMaster::txtPreFormatId_KeyDown() {
    lookUpPair(*m_template);
}

void frmSalesTypeMaster::lvwSalesType_Click() {
    run(QStringLiteral("lvwSalesType_Click"), [this] {
        const quillora::ui::ListItem* row = lvwSalesType->SelectedItem();
        if (!row)
            return;
        mlngSalesTypeCode = row->SubItems(kSalesTypeMasterCodeColumn).toInt();
        txtSalesTypeID->setText(row->SubItems(2));
        txtSalesTypeName->setText(row->SubItems(3));
        txtSalesPrintHeading->setText(row->SubItems(4));
        if (row->SubItems(5) == QLatin1String("0") || row->SubItems(5) == QLatin1String("1"))
            chkTypeWiseSalesNo->setChecked(row->SubItems(5) == QLatin1String("1"));
        mlngPrintFormatNo = row->SubItems(6).toInt();
        txtPreFormatId->setText(row->SubItems(7));
        txtPreFormatName->setText(row->SubItems(8));
        setMode(Mode::Edit);
    });
}

void frmSalesTypeMaster::lvwSalesType_ColumnClick(int column) {
    SortListByColumn(lvwSalesType, column, m_sortAscending);
}
