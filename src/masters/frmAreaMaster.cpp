#include "masters/frmAreaMaster.h"
#include "core/Lookups.h"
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
    bindKey(txtAreaID, Qt::Key_F2, [this] { txtAreaID_KeyDown(); });
    whenLeft(txtAreaID, [this] { txtAreaID_LostFocus(); });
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
        txtAreaID->clear();
        txtAreaName->clear();
        m_areaCode = 0;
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
        bool gone = false;
        const bool saved = saveInTransaction(
            QStringLiteral("btnSave_Click"),
            [&]() -> std::optional<Saved> {
                const Author audit{gUserCode, m_approvalRequired};
                if (adding) {
                    area.AreaCode = Area_Add(gADOConnection, area, audit);
                    return Saved{area.AreaCode, area.AreaName, true};
                }
                if (area.AreaCode == 0 || !Area_Update(gADOConnection, area, audit)) {
                    gone = true;
                    return std::nullopt;
                }
                return Saved{area.AreaCode, area.AreaName, false};
            },
            QStringLiteral("Area Name Already Exist"), txtAreaID, windowTitle());
        if (gone)
            Tell(QStringLiteral("The Area is not Found; Nothing is Saved"), Icon::Information);
        if (!saved)
            return;
        if (adding) {
            gNextNumber = area.AreaCode;
            gstrNewMasterID = area.AreaID;
            Tell(QStringLiteral("New Area Name Added!"), Icon::Information);
            AppendListRow(lvwArea, cells(area));
        } else {
            Tell(QStringLiteral("Area Details Modified!!"), Icon::Information);
            if (SelectListRow(lvwArea, kAreaMasterCodeColumn, area.AreaCode))
                SetListRow(lvwArea->SelectedItem(), cells(area));
        }
        btnNew_Click();
    });
}

namespace {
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

void frmAreaMaster::btnRemove_Click() {
    run(QStringLiteral("btnRemove_Click"), [this] {
        for (const auto& [box, message] :
             {std::pair{txtAreaID, "AreaID is Empty!!"}, std::pair{txtAreaName, "AreaName is Empty!!"}})
            if (box->text().trimmed().isEmpty()) {
                Tell(QLatin1String(message), Icon::None);
                if (isActiveWindow())
                    box->setFocus();
                return;
            }
        const QString title = windowTitle();
        Removal removal;
        removal.code = m_areaCode;
        removal.adminOnly = true;
        removal.nothing = {QStringLiteral("Nothing To Remove"), Icon::Information, {}, txtAreaID};
        removal.inUse = [title](quillora::db::Connection& c, int code) { return areaRefusal(Area_User(c, code), title); };
        removal.question = QStringLiteral("Are you sure to Remove this Area!!");
        removal.ignored = {QStringLiteral("Deletion Ignored!"), Icon::Information, {}, txtAreaID};
        removal.remove = [](quillora::db::Connection& c, int code) { Delete_Master(c, "AREAMASTER", "AreaCode", code); };
        removal.done = {QStringLiteral("Area Removed!!"), Icon::Critical};
        const int code = m_areaCode;
        if (!removeEntry(removal))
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

void frmAreaMaster::showArea(int areaCode, const QString& id, const QString& name) {
    m_areaCode = areaCode;
    txtAreaID->setText(id.trimmed());
    txtAreaName->setText(name.trimmed());
    SelectListRow(lvwArea, kAreaMasterCodeColumn, areaCode);
    setMode(Mode::Edit);
}

void frmAreaMaster::txtAreaID_KeyDown() {
    run(QStringLiteral("txtAreaID_KeyDown"), [this] {
        const Found found = search({QStringLiteral("AREAMASTER"), QStringLiteral("AreaCode"), QStringLiteral("AreaID"),
                                    QStringLiteral("AreaName"), QString()},
                                   txtAreaID->text().trimmed(), txtAreaName->text().trimmed());
        if (found.code == 0)
            return;
        txtAreaName->setFocus();
        if (GetData(QStringLiteral("AREAMASTER"), QStringLiteral("AreaCode"), found.code)) {
            showArea(glngSearchCode, gstrSearchID, gstrSearchName);
            return;
        }
        btnNew_Click(); // removed meanwhile
    });
}

// An ID that names an area loads it; an unknown ID is the ID of a new area (or the new ID of
// the area shown).
void frmAreaMaster::txtAreaID_LostFocus() {
    run(QStringLiteral("txtAreaID_LostFocus"), [this] {
        const QString id = txtAreaID->text().trimmed();
        if (!id.isEmpty() && !gbooSearchOpen && GetData(QStringLiteral("AREAMASTER"), QStringLiteral("AreaID"), 0, id))
            showArea(glngSearchCode, gstrSearchID, gstrSearchName);
    });
}

void frmAreaMaster::lvwArea_Click() {
    run(QStringLiteral("lvwArea_Click"), [this] {
        if (const quillora::ui::ListItem* row = lvwArea->SelectedItem())
            showArea(row->SubItems(kAreaMasterCodeColumn).toInt(), row->SubItems(2), row->SubItems(3));
    });
}

void frmAreaMaster::lvwArea_ColumnClick(int column) {
    SortListByColumn(lvwArea, column, m_sortAscending);
}
