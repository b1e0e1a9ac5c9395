#include "masters/frmStateMaster.h"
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
    m_pair = &addLookupPair({.idBox = txtStateID,
                             .nameBox = txtStateName,
                             .code = &glngStateCode,
                             .lookup = {QStringLiteral("STATEMASTER"), QStringLiteral("StateCode"),
                                        QStringLiteral("StateID"), QStringLiteral("StateName"), QString()},
                             .typed = LookupPair::Typed::None,
                             .leave = LookupPair::Leave::Keep,
                             .found = [this] { showState(); },
                             .leftOnRow = [this] { showState(); }});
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
        const Author audit{gUserCode, m_approvalRequired};
        const int code = saveEntry({.code = state.StateCode,
                                    .id = state.StateID.trimmed(),
                                    .name = state.StateName.trimmed(),
                                    .add = [&] { return State_Add(gADOConnection, state, audit); },
                                    .update = [&] { return State_Update(gADOConnection, state, audit); },
                                    .duplicate = QStringLiteral("State Name Already Exist"),
                                    .duplicateBox = txtStateID,
                                    .gone = {QStringLiteral("The State is not Found; Nothing is Saved")}});
        if (code == 0)
            return;
        state.StateCode = glngStateCode = code;
        Tell(adding ? QStringLiteral("New State Name Added!") : QStringLiteral("State Details Modified!!"),
             Icon::Information);
        ShowSavedRow(lvwState, cells(state));
        btnNew_Click();
    });
}

void frmStateMaster::btnRemove_Click() {
    run(QStringLiteral("btnRemove_Click"), [this] {
        const QString title = windowTitle();
        const int code = glngStateCode;
        if (!removeEntry(
                {.code = code,
                 .filled = {{txtStateID, {QStringLiteral("StateID is Empty!!"), Icon::None}},
                            {txtStateName, {QStringLiteral("StateName is Empty!!"), Icon::None}}},
                 .adminOnly = true,
                 .nothing = {QStringLiteral("Nothing To Remove"), Icon::Information, {}, txtStateID},
                 .inUse = [title](quillora::db::Connection& c, int state) -> std::optional<Refusal> {
                     const QString user = userMessage(State_User(c, state));
                     if (user.isEmpty())
                         return std::nullopt;
                     return Refusal{user + QStringLiteral("\n Cannot be Delete ....! "), Icon::Information, title};
                 },
                 .question = QStringLiteral("Are You Sure To Remove This State !!"),
                 .questionTitle = title,
                 .ignored = {QStringLiteral("Deletion Ignored!")},
                 .remove = [](quillora::db::Connection& c, int state) { Delete_Master(c, "STATEMASTER", "StateCode", state); },
                 .done = {QStringLiteral("State Removed!!"), Icon::Critical}}))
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

// The state read into the pair: its font name, its list row selected, the loaded mode. A state
// removed meanwhile by another computer leaves the window as after New.
void frmStateMaster::showState() {
    const std::optional<StateRow> state = Read_State(gADOConnection, glngStateCode);
    if (!state) {
        emptyPair(*m_pair);
        setMode(Mode::New);
        return;
    }
    txtRegionalFontName->setText(state->RegionalFontName.trimmed());
    SelectListRow(lvwState, kStateMasterCodeColumn, state->StateCode);
    setMode(Mode::Edit);
}

void frmStateMaster::txtStateID_KeyDown() {
    lookUpPair(*m_pair);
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
