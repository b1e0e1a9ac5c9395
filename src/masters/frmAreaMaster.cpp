#include "masters/frmAreaMaster.h"
#include "core/Public_Dec.h"
#include "masters/MasterList.h"
#include "masters/ReferenceStore.h"
#include "platform/ui/ListView.h"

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
const QString kAreaMasterForm = QStringLiteral("frmAreaMaster");
constexpr int kAreaMasterCodeColumn = 1;

QStringList cells(const AreaRow& area) {
    return {QString::number(area.AreaCode), area.AreaID, area.AreaName};
}

// Why the area cannot be removed: who holds it.
std::optional<quillora::MasterWindow::Refusal> areaRefusal(AreaUser user, const QString& title) {
    const QString cannot = QStringLiteral("\n Cannot be Delete ....! ");
    switch (user) {
    case AreaUser::CustomerArea:
        return quillora::MasterWindow::Refusal{QStringLiteral("This Area Already Exist in Customer....!") + cannot,
                                               Icon::Information, title};
    case AreaUser::Supplier:
        return quillora::MasterWindow::Refusal{QStringLiteral("This Area Already Exist in SUPPLIER....!") + cannot,
                                               Icon::Critical, title};
    case AreaUser::Customer:
        return quillora::MasterWindow::Refusal{QStringLiteral("This Area Already Exist in CUSTOMER....!") + cannot,
                                               Icon::Critical, title};
    case AreaUser::Company:
    case AreaUser::Branch:
        return quillora::MasterWindow::Refusal{
            QStringLiteral("Cannot Remove This Area. Because it contains one or more of your Entries!"),
            Icon::Information, title};
    case AreaUser::None:
        break;
    }
    return std::nullopt;
}
} // namespace

frmAreaMaster::frmAreaMaster(QWidget* parent)
    : MasterWindow(kAreaMasterForm, QStringLiteral("Area Master"), Options{}, parent) {
    buildControls();
    connect(btnNew, &QPushButton::clicked, this, &frmAreaMaster::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmAreaMaster::btnSave_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmAreaMaster::btnRemove_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmAreaMaster::btnExit_Click);
    connect(btnSearchState, &QPushButton::clicked, this, &frmAreaMaster::btnSearchState_Click);
    connect(btnStateID, &QPushButton::clicked, this, &frmAreaMaster::btnStateID_Click);
    connect(lvwArea, &QTreeWidget::itemClicked, this, &frmAreaMaster::lvwArea_Click);
    connect(lvwArea->header(), &QHeaderView::sectionClicked, this, &frmAreaMaster::lvwArea_ColumnClick);
    m_pair = &addLookupPair({.idBox = txtAreaID,
                             .nameBox = txtAreaName,
                             .code = &m_areaCode,
                             .lookup = {QStringLiteral("AREAMASTER"), QStringLiteral("AreaCode"),
                                        QStringLiteral("AreaID"), QStringLiteral("AreaName"), QString()},
                             .typed = LookupPair::Typed::None,
                             .leave = LookupPair::Leave::Keep,
                             .found =
                                 [this] {
                                     txtAreaName->setFocus();
                                     showArea();
                                 },
                             .leftOnRow = [this] { showArea(); }});
    quillora::setTyping(txtAreaID, quillora::Typing::NoQuotes | quillora::Typing::UpperCase);
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });
    Form_Load();
}

void frmAreaMaster::buildControls() {
    btnStateID = makeButton("btnStateID", QString(), QStringLiteral("Clear ID & Name"));
    btnStateID->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    btnSearchState = makeButton("btnSearchState", QStringLiteral("..."), QStringLiteral("Search for Area ID and Name"));
    for (QPushButton* b : {btnSearchState, btnStateID})
        b->setFocusPolicy(Qt::NoFocus);
    txtAreaID = new QLineEdit(this);
    txtAreaID->setObjectName(QStringLiteral("txtAreaID"));
    txtAreaID->setMaxLength(15);
    txtAreaID->setToolTip(QStringLiteral("Enter or Select Area ID"));
    txtAreaName = new QLineEdit(this);
    txtAreaName->setObjectName(QStringLiteral("txtAreaName"));
    txtAreaName->setMaxLength(50);
    txtAreaName->setToolTip(QStringLiteral("Enter Area Name"));
    btnSave = makeButton("btnSave", QStringLiteral("&Save"), QStringLiteral("Click here to Save/Update Information"));
    btnNew = makeButton("btnNew", QStringLiteral("&New"), QStringLiteral("Click here to Add New Area"));
    btnRemove = makeButton("btnRemove", QStringLiteral("&Delete"), QStringLiteral("Click here to Delete the Area"));
    btnExit = makeButton("btnExit", QStringLiteral("&Close"), QStringLiteral("Click here to Close this window"));
    lvwArea = new quillora::ui::ListView(this);
    lvwArea->setObjectName(QStringLiteral("lvwArea"));
    lvwArea->addColumnHeader(QStringLiteral("SI.No"), 800);
    lvwArea->addColumnHeader(QStringLiteral("Area Code"), 0);
    lvwArea->addColumnHeader(QStringLiteral("Area ID"), 1800);
    lvwArea->addColumnHeader(QStringLiteral("Area Name"), 4200);
    lvwArea->header()->setSectionsClickable(true);
    setModeButtons(btnNew, btnSave, btnRemove);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Area ID"), this), 0, 0);
    grid->addWidget(txtAreaID, 0, 1);
    grid->addWidget(btnSearchState, 0, 2);
    grid->addWidget(btnStateID, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Area Name"), this), 1, 0);
    grid->addWidget(txtAreaName, 1, 1, 1, 3);
    grid->addWidget(lvwArea, 2, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnSave, btnNew, btnRemove, btnExit})
        buttons->addWidget(b);
    grid->addLayout(buttons, 3, 0, 1, 4);
}

void frmAreaMaster::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QString());
        m_approvalRequired = Check_ApprovalRequired(kAreaMasterForm);
        gbooSubFormOpen = false;
        for (const AreaRow& area : Read_Areas(gADOConnection))
            AppendListRow(lvwArea, cells(area));
        setMode(Mode::New);
    });
}

void frmAreaMaster::btnNew_Click() {
    run(QStringLiteral("btnNew_Click"), [this] {
        emptyPair(*m_pair);
        setMode(Mode::New);
        txtAreaID->setFocus();
    });
}

void frmAreaMaster::btnSave_Click() {
    run(QStringLiteral("btnSave_Click"), [this] {
        const bool adding = mode() == Mode::New;
        // The right of the mode comes before the field checks.
        if (!Get_UserRights(kAreaMasterForm, adding ? 2 : 3)) {
            Tell(QStringLiteral(" Access Denied "), Icon::Critical, windowTitle());
            return;
        }
        if (!checkFilled(txtAreaID, QStringLiteral("Area ID is Empty")) ||
            !checkFilled(txtAreaName, QStringLiteral("Area Name is Empty")))
            return;
        AreaRow area{adding ? 0 : m_areaCode, txtAreaID->text().trimmed(), txtAreaName->text().trimmed()};
        const Author audit{gUserCode, m_approvalRequired};
        area.AreaCode = saveEntry({.code = area.AreaCode,
                                   .id = area.AreaID,
                                   .name = area.AreaName,
                                   .add = [&] { return Area_Add(gADOConnection, area, audit); },
                                   .update = [&] { return Area_Update(gADOConnection, area, audit); },
                                   .duplicate = QStringLiteral("Area Name Already Exist"),
                                   .duplicateBox = txtAreaID,
                                   .duplicateTitle = windowTitle(),
                                   .gone = {QStringLiteral("The Area is not Found; Nothing is Saved")}});
        if (area.AreaCode == 0)
            return;
        Tell(adding ? QStringLiteral("New Area Name Added!") : QStringLiteral("Area Details Modified!!"),
             Icon::Information);
        ShowSavedRow(lvwArea, cells(area));
        btnNew_Click();
    });
}

void frmAreaMaster::btnRemove_Click() {
    run(QStringLiteral("btnRemove_Click"), [this] {
        const QString title = windowTitle();
        const int code = m_areaCode;
        if (!removeEntry(
                {.code = code,
                 .filled = {{txtAreaID, {QStringLiteral("AreaID is Empty!!"), Icon::None}},
                            {txtAreaName, {QStringLiteral("AreaName is Empty!!"), Icon::None}}},
                 .adminOnly = true,
                 .nothing = {QStringLiteral("Nothing To Remove"), Icon::Information, {}, txtAreaID},
                 .inUse = [title](quillora::db::Connection& c, int area) { return areaRefusal(Area_User(c, area), title); },
                 .question = QStringLiteral("Are you sure to Remove this Area!!"),
                 .ignored = {QStringLiteral("Deletion Ignored!"), Icon::Information, {}, txtAreaID},
                 .remove = [](quillora::db::Connection& c, int area) { Delete_Master(c, "AREAMASTER", "AreaCode", area); },
                 .done = {QStringLiteral("Area Removed!!"), Icon::Critical}}))
            return;
        RemoveListRows(lvwArea, kAreaMasterCodeColumn, code);
        btnNew_Click();
    });
}

void frmAreaMaster::btnExit_Click() {
    closeAsking();
}

void frmAreaMaster::btnSearchState_Click() {
    txtAreaID_KeyDown();
}

void frmAreaMaster::btnStateID_Click() {
    btnNew_Click();
}

// The area read into the pair: its list row selected, the window in the loaded mode.
void frmAreaMaster::showArea() {
    SelectListRow(lvwArea, kAreaMasterCodeColumn, m_areaCode);
    setMode(Mode::Edit);
}

void frmAreaMaster::txtAreaID_KeyDown() {
    lookUpPair(*m_pair);
}

void frmAreaMaster::lvwArea_Click() {
    run(QStringLiteral("lvwArea_Click"), [this] {
        const quillora::ui::ListItem* row = lvwArea->SelectedItem();
        if (!row)
            return;
        m_areaCode = row->SubItems(kAreaMasterCodeColumn).toInt();
        txtAreaID->setText(row->SubItems(2).trimmed());
        txtAreaName->setText(row->SubItems(3).trimmed());
        setMode(Mode::Edit);
    });
}

void frmAreaMaster::lvwArea_ColumnClick(int column) {
    SortListByColumn(lvwArea, column, m_sortAscending);
}
