#include "masters/frmStateMaster.h"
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
const QString kStateMasterForm = QStringLiteral("frmStateMaster");
constexpr int kStateMasterCodeColumn = 1;

QStringList cells(const StateRow& state) {
    return {QString::number(state.StateCode), state.StateID.trimmed(), state.StateName.trimmed(),
            state.RegionalFontName.trimmed()};
}

QString userMessage(StateUser user) {
    switch (user) {
    case StateUser::Customer:
        return QStringLiteral("This State Already Exist in Customer....!");
    case StateUser::Supplier:
        return QStringLiteral("This State Already Exist in Supplier....!");
    case StateUser::Company:
        return QStringLiteral("This State Already Exist in COMPANY....!");
    case StateUser::Branch:
        return QStringLiteral("This State Already Exist in Branch....!");
    case StateUser::None:
        break;
    }
    return {};
}
} // namespace

frmStateMaster::frmStateMaster(QWidget* parent)
    : MasterWindow(kStateMasterForm, QStringLiteral("State Master"), Options{}, parent) {
    buildControls();
    connect(btnNew, &QPushButton::clicked, this, &frmStateMaster::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmStateMaster::btnSave_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmStateMaster::btnRemove_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmStateMaster::btnExit_Click);
    connect(btnSearchState, &QPushButton::clicked, this, &frmStateMaster::btnSearchState_Click);
    connect(btnStateID, &QPushButton::clicked, this, &frmStateMaster::btnStateID_Click);
    connect(lvwState, &QTreeWidget::itemClicked, this, &frmStateMaster::lvwState_Click);
    connect(lvwState->header(), &QHeaderView::sectionClicked, this, &frmStateMaster::lvwState_ColumnClick);
    bindKey(txtStateID, Qt::Key_F2, [this] { txtStateID_KeyDown(); });
    whenLeft(txtStateID, [this] { txtStateID_LostFocus(); });
    for (QLineEdit* box : {txtStateID, txtStateName})
        quillora::setTyping(box, quillora::Typing::NoQuotes | quillora::Typing::UpperCase);
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });
    Form_Load();
}

void frmStateMaster::buildControls() {
    auto box = [this](const char* name, int maxLength, const char* tip) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(maxLength);
        edit->setToolTip(QLatin1String(tip));
        return edit;
    };
    txtStateID = box("txtStateID", 15, "Enter or Select State ID");
    txtStateName = box("txtStateName", 50, "Enter State Name");
    txtRegionalFontName = box("txtRegionalFontName", 50, "Enter Regional Font Name");
    btnSearchState = makeButton("btnSearchState", QStringLiteral("..."), QStringLiteral("Search for State ID and Name"));
    btnStateID = makeButton("btnStateID", QString(), QStringLiteral("Clear ID & Name"));
    btnStateID->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    for (QPushButton* b : {btnSearchState, btnStateID})
        b->setFocusPolicy(Qt::NoFocus);
    btnSave = makeButton("btnSave", QStringLiteral("&Save"), QStringLiteral("Click here to Save/Update Information"));
    btnNew = makeButton("btnNew", QStringLiteral("&New"), QStringLiteral("Click here to Add New State"));
    btnRemove = makeButton("btnRemove", QStringLiteral("&Delete"), QStringLiteral("Click here to Delete the State"));
    btnExit = makeButton("btnExit", QStringLiteral("&Close"), QStringLiteral("Click here to Close this window"));
    lvwState = new quillora::ui::ListView(this);
    lvwState->setObjectName(QStringLiteral("lvwState"));
    lvwState->addColumnHeader(QStringLiteral("SI.No"), 800);
    lvwState->addColumnHeader(QStringLiteral("StateCode"), 0);
    lvwState->addColumnHeader(QStringLiteral("StateID"), 1800);
    lvwState->addColumnHeader(QStringLiteral("State Name"), 4200);
    lvwState->addColumnHeader(QStringLiteral("FontName"), 0);
    lvwState->header()->setSectionsClickable(true);
    setModeButtons(btnNew, btnSave, btnRemove);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("State ID"), this), 0, 0);
    grid->addWidget(txtStateID, 0, 1);
    grid->addWidget(btnSearchState, 0, 2);
    grid->addWidget(btnStateID, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("State Name"), this), 1, 0);
    grid->addWidget(txtStateName, 1, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Regional Font"), this), 2, 0);
    grid->addWidget(txtRegionalFontName, 2, 1, 1, 3);
    grid->addWidget(lvwState, 3, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnSave, btnNew, btnRemove, btnExit})
        buttons->addWidget(b);
    grid->addLayout(buttons, 4, 0, 1, 4);
}

void frmStateMaster::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QString());
        m_approvalRequired = Check_ApprovalRequired(kStateMasterForm);
        gbooSubFormOpen = false;
        for (const StateRow& state : Read_States(gADOConnection))
            AppendListRow(lvwState, cells(state));
        setMode(Mode::New);
    });
}

void frmStateMaster::btnNew_Click() {
    run(QStringLiteral("btnNew_Click"), [this] {
        txtStateID->clear();
        txtStateName->clear();
        txtRegionalFontName->clear();
        setMode(Mode::New);
        txtStateID->setFocus();
    });
}

void frmStateMaster::btnSave_Click() {
    run(QStringLiteral("btnSave_Click"), [this] {
        if (!checkFilled(txtStateID, QStringLiteral("State ID is Empty")) ||
            !checkFilled(txtStateName, QStringLiteral("State Name is Empty")))
            return;
        const bool adding = mode() == Mode::New;
        if (!checkRight(adding ? 2 : 3))
            return;
        if (!adding && !checkAdminType(QStringLiteral("Accesss Denied"), windowTitle()))
            return;
        StateRow state{adding ? 0 : glngStateCode, txtStateID->text(), txtStateName->text(),
                       txtRegionalFontName->text()};
        bool gone = false;
        const bool saved = saveInTransaction(
            QStringLiteral("btnSave_Click"),
            [&]() -> std::optional<Saved> {
                const Author audit{gUserCode, m_approvalRequired};
                if (adding) {
                    state.StateCode = State_Add(gADOConnection, state, audit);
                    return Saved{state.StateCode, state.StateName.trimmed(), true};
                }
                if (state.StateCode == 0 || !State_Update(gADOConnection, state, audit)) {
                    gone = true;
                    return std::nullopt;
                }
                return Saved{state.StateCode, state.StateName.trimmed(), false};
            },
            QStringLiteral("State Name Already Exist"), txtStateID);
        if (gone)
            Tell(QStringLiteral("The State is not Found; Nothing is Saved"), Icon::Information);
        if (!saved)
            return;
        glngStateCode = state.StateCode;
        if (adding) {
            gNextNumber = state.StateCode;
            gstrNewMasterID = state.StateID.trimmed();
            Tell(QStringLiteral("New State Name Added!"), Icon::Information);
            AppendListRow(lvwState, cells(state));
        } else {
            Tell(QStringLiteral("State Details Modified!!"), Icon::Information);
            if (SelectListRow(lvwState, kStateMasterCodeColumn, state.StateCode))
                SetListRow(lvwState->SelectedItem(), cells(state));
        }
        btnNew_Click();
    });
}

void frmStateMaster::btnRemove_Click() {
    run(QStringLiteral("btnRemove_Click"), [this] {
        for (const auto& [box, message] : {std::pair{txtStateID, "StateID is Empty!!"},
                                           std::pair{txtStateName, "StateName is Empty!!"}})
            if (box->text().trimmed().isEmpty()) {
                Tell(QLatin1String(message), Icon::None);
                if (isActiveWindow())
                    box->setFocus();
                return;
            }
        const QString title = windowTitle();
        Removal removal;
        removal.code = glngStateCode;
        removal.adminOnly = true;
        removal.nothing = {QStringLiteral("Nothing To Remove"), Icon::Information, {}, txtStateID};
        removal.inUse = [title](quillora::db::Connection& c, int code) -> std::optional<Refusal> {
            const QString user = userMessage(State_User(c, code));
            if (user.isEmpty())
                return std::nullopt;
            return Refusal{user + QStringLiteral("\n Cannot be Delete ....! "), Icon::Information, title};
        };
        removal.question = QStringLiteral("Are You Sure To Remove This State !!");
        removal.questionTitle = title;
        removal.ignored = {QStringLiteral("Deletion Ignored!")};
        removal.remove = [](quillora::db::Connection& c, int code) { Delete_Master(c, "STATEMASTER", "StateCode", code); };
        removal.done = {QStringLiteral("State Removed!!"), Icon::Critical};
        const int code = glngStateCode;
        if (!removeEntry(removal))
            return;
        RemoveListRows(lvwState, kStateMasterCodeColumn, code);
        btnNew_Click();
    });
}

void frmStateMaster::btnExit_Click() {
    closeAsking();
}

void frmStateMaster::btnSearchState_Click() {
    run(QStringLiteral("btnSearchState_Click"), [this] {
        txtStateID_KeyDown();
        txtStateID->setFocus();
    });
}

void frmStateMaster::btnStateID_Click() {
    run(QStringLiteral("btnStateID_Click"), [this] {
        glngStateCode = 0;
        btnNew_Click();
    });
}

void frmStateMaster::showState(int stateCode) {
    const std::optional<StateRow> state = Read_State(gADOConnection, stateCode);
    if (!state) {
        txtStateID->clear();
        txtStateName->clear();
        glngStateCode = 0;
        setMode(Mode::New);
        return;
    }
    glngStateCode = state->StateCode;
    txtStateID->setText(state->StateID.trimmed());
    txtStateName->setText(state->StateName.trimmed());
    txtRegionalFontName->setText(state->RegionalFontName.trimmed());
    SelectListRow(lvwState, kStateMasterCodeColumn, state->StateCode);
    setMode(Mode::Edit);
}

void frmStateMaster::txtStateID_KeyDown() {
    run(QStringLiteral("txtStateID_KeyDown"), [this] {
        const Found found = search({QStringLiteral("STATEMASTER"), QStringLiteral("StateCode"), QStringLiteral("StateID"),
                                    QStringLiteral("StateName"), QString()},
                                   txtStateID->text().trimmed(), txtStateName->text().trimmed());
        if (found.code > 0)
            showState(found.code);
    });
}

// An ID that names a state loads it; an unknown ID is the ID of a new state (or the new ID of
// the state shown).
void frmStateMaster::txtStateID_LostFocus() {
    run(QStringLiteral("txtStateID_LostFocus"), [this] {
        const QString id = txtStateID->text().trimmed();
        if (!id.isEmpty() && !gbooSearchOpen && GetData(QStringLiteral("STATEMASTER"), QStringLiteral("StateID"), 0, id))
            showState(glngSearchCode);
    });
}

void frmStateMaster::lvwState_Click() {
    run(QStringLiteral("lvwState_Click"), [this] {
        const quillora::ui::ListItem* row = lvwState->SelectedItem();
        if (!row)
            return;
        glngStateCode = row->SubItems(kStateMasterCodeColumn).toInt();
        txtStateID->setText(row->SubItems(2));
        txtStateName->setText(row->SubItems(3));
        txtRegionalFontName->setText(row->SubItems(4));
        setMode(Mode::Edit);
    });
}

void frmStateMaster::lvwState_ColumnClick(int column) {
    SortListByColumn(lvwState, column, m_sortAscending);
}
