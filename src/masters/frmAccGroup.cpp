#include "masters/frmAccGroup.h"
#include "core/Public_Dec.h"
#include "masters/MasterList.h"
#include "platform/ui/ListView.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

using namespace Public_Dec;
using namespace quillora::masters;
using quillora::Tell;
using quillora::ui::Icon;

namespace {
const QString kAccGroupForm = QStringLiteral("frmAccGroup");
constexpr int kAccGroupCodeColumn = 1;

QStringList cells(const AccGroupRow& group) {
    return {QString::number(group.GrCode), group.GrID.trimmed(), group.GrName.trimmed(), group.GrType.trimmed()};
}
} // namespace

frmAccGroup::frmAccGroup(QWidget* parent)
    : MasterWindow(kAccGroupForm, QStringLiteral("Account Group"), Options{}, parent) {
    buildControls();
    connect(btnNew, &QPushButton::clicked, this, &frmAccGroup::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmAccGroup::btnSave_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmAccGroup::btnDelete_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmAccGroup::btnClose_Click);
    connect(btnGroupName, &QPushButton::clicked, this, &frmAccGroup::btnGroupName_Click);
    connect(btnAccountGroup, &QPushButton::clicked, this, &frmAccGroup::btnAccountGroup_Click);
    connect(lvwAccGroup, &QTreeWidget::itemClicked, this, &frmAccGroup::lvwAccGroup_Click);
    connect(lvwAccGroup->header(), &QHeaderView::sectionClicked, this, &frmAccGroup::lvwAccGroup_ColumnClick);
    m_pair = &addLookupPair({.idBox = txtItemGroupID,
                             .nameBox = txtItemGroup,
                             .code = &mlngGrCode,
                             .lookup = {QStringLiteral("ACCGROUP"), QStringLiteral("GrCode"), QStringLiteral("GrID"),
                                        QStringLiteral("GrName"), QString()},
                             .typed = LookupPair::Typed::None,
                             .leave = LookupPair::Leave::Keep,
                             .found =
                                 [this] {
                                     txtItemGroup->setFocus();
                                     showFound();
                                 },
                             .leftOnRow = [this] { showFound(); }});
    quillora::setTyping(txtItemGroupID, quillora::Typing::NoQuotes | quillora::Typing::UpperCase);
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });
    Form_Load();
}

void frmAccGroup::buildControls() {
    txtItemGroupID = new QLineEdit(this);
    txtItemGroupID->setObjectName(QStringLiteral("txtItemGroupID"));
    txtItemGroupID->setMaxLength(9);
    txtItemGroupID->setToolTip(QStringLiteral(" Enter The Account Group ID"));
    txtItemGroup = new QLineEdit(this);
    txtItemGroup->setObjectName(QStringLiteral("txtItemGroup"));
    txtItemGroup->setToolTip(QStringLiteral("Enter The Account Group Name"));
    auto option = [this](const char* name, const char* text, const char* tip) {
        auto* b = new QRadioButton(QLatin1String(text), this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(QLatin1String(tip));
        return b;
    };
    optAssets = option("optAssets", "&Assets", "Group Type Assets");
    optLiability = option("optLiability", "&Liability", "Group Type Liability");
    optTrading = option("optTrading", "&Trading", "Group Type Trading");
    optIncome = option("optIncome", "&Income", "Group Type Income");
    optExpenditure = option("optExpenditure", "&Expenditure", "Group Type Expenditure");
    optAssets->setChecked(true);
    btnGroupName = makeButton("btnGroupName", QStringLiteral("..."),
                              QStringLiteral("Search for Account Group ID and Account Group Name"));
    btnAccountGroup = makeButton("btnAccountGroup", QString(), QStringLiteral("ClearAccount Group  ID & Name"));
    btnAccountGroup->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    for (QPushButton* b : {btnGroupName, btnAccountGroup})
        b->setFocusPolicy(Qt::NoFocus);
    btnNew = makeButton("btnNew", QStringLiteral("&New"), QStringLiteral("Click here to New"));
    btnSave = makeButton("btnSave", QStringLiteral("&Save"), QStringLiteral("Click here to Save"));
    btnDelete = makeButton("btnDelete", QStringLiteral("&Delete"), QStringLiteral("Click here to Delete"));
    btnClose = makeButton("btnClose", QStringLiteral("&Close"), QStringLiteral("Click here to Close the Form"));
    lvwAccGroup = new quillora::ui::ListView(this);
    lvwAccGroup->setObjectName(QStringLiteral("lvwAccGroup"));
    lvwAccGroup->addColumnHeader(QStringLiteral("Sl."), 700);
    lvwAccGroup->addColumnHeader(QStringLiteral("AccGrCode"), 0);
    lvwAccGroup->addColumnHeader(QStringLiteral("Acc Group ID "), 1800);
    lvwAccGroup->addColumnHeader(QStringLiteral("Acc Group Name"), 4200);
    lvwAccGroup->addColumnHeader(QStringLiteral("Acc Group Type"), 0);
    lvwAccGroup->header()->setSectionsClickable(true);
    setModeButtons(btnNew, btnSave, btnDelete);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Group ID"), this), 0, 0);
    grid->addWidget(txtItemGroupID, 0, 1);
    grid->addWidget(btnGroupName, 0, 2);
    grid->addWidget(btnAccountGroup, 0, 3);
    auto* nameLabel = new QLabel(QStringLiteral("&Group Name"), this);
    nameLabel->setBuddy(txtItemGroup);
    grid->addWidget(nameLabel, 1, 0);
    grid->addWidget(txtItemGroup, 1, 1, 1, 3);
    auto* types = new QGroupBox(QStringLiteral("Group Type"), this);
    auto* typeRow = new QHBoxLayout(types);
    for (QRadioButton* b : {optAssets, optLiability, optTrading, optIncome, optExpenditure})
        typeRow->addWidget(b);
    grid->addWidget(types, 2, 0, 1, 4);
    grid->addWidget(lvwAccGroup, 3, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnNew, btnSave, btnDelete, btnClose})
        buttons->addWidget(b);
    grid->addLayout(buttons, 4, 0, 1, 4);
}

void frmAccGroup::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QString());
        m_approvalRequired = Check_ApprovalRequired(kAccGroupForm);
        for (const AccGroupRow& group : Read_AccGroups(gADOConnection))
            AppendListRow(lvwAccGroup, cells(group));
        setMode(Mode::New);
    });
}

QString frmAccGroup::chosenType() const {
    const std::pair<QRadioButton*, const char*> types[] = {
        {optAssets, "A"}, {optLiability, "L"}, {optIncome, "I"}, {optExpenditure, "E"}, {optTrading, "T"}};
    for (const auto& [option, letter] : types)
        if (option->isChecked())
            return QLatin1String(letter);
    return {};
}

void frmAccGroup::chooseType(const QString& type) {
    const std::pair<QRadioButton*, const char*> types[] = {
        {optAssets, "A"}, {optLiability, "L"}, {optIncome, "I"}, {optExpenditure, "E"}, {optTrading, "T"}};
    for (const auto& [option, letter] : types)
        if (type.trimmed().compare(QLatin1String(letter), Qt::CaseInsensitive) == 0)
            option->setChecked(true);
}

void frmAccGroup::btnNew_Click() {
    run(QStringLiteral("btnNew_Click"), [this] {
        txtItemGroupID->clear();
        txtItemGroup->clear();
        optAssets->setChecked(true);
        setMode(Mode::New);
        txtItemGroupID->setFocus();
    });
}

void frmAccGroup::btnSave_Click() {
    run(QStringLiteral("btnSave_Click"), [this] {
        const bool adding = mode() == Mode::New;
        if (!checkRight(adding ? 2 : 3))
            return;
        if (!checkFilled(txtItemGroupID, QStringLiteral("Please Give Account Group ID"), windowTitle()) ||
            !checkFilled(txtItemGroup, QStringLiteral("Please Give Account Group Name "), windowTitle()))
            return;
        mstrGrType = chosenType();
        if (mstrGrType.isEmpty()) {
            Tell(QStringLiteral(" Please Click the Account Type "), Icon::Exclamation, windowTitle());
            return;
        }
        AccGroupRow group{adding ? 0 : mlngGrCode, txtItemGroupID->text().trimmed(), txtItemGroup->text(), mstrGrType};
        const Author audit{gUserCode, m_approvalRequired};
        const QString title = windowTitle();
        group.GrCode = saveEntry(
            {.code = group.GrCode,
             .id = group.GrID,
             .name = group.GrName,
             .add = [&] { return AccGroup_Add(gADOConnection, group, audit); },
             .update = [&] { return AccGroup_Update(gADOConnection, group, audit); },
             .duplicate = QStringLiteral("Account Group ID Already Exist"),
             .duplicateBox = txtItemGroupID,
             .duplicateTitle = title,
             .notAdded = {QStringLiteral("No Account Group Code can be Given; Nothing is Saved"), Icon::Information, title},
             .gone = {QStringLiteral("The Account Group is not Found; Nothing is Saved"), Icon::Information, title}});
        if (group.GrCode == 0)
            return;
        mlngGrCode = group.GrCode;
        ShowSavedRow(lvwAccGroup, cells(group));
        Tell(adding ? QStringLiteral("Account Group Added!!") : QStringLiteral("Account Group Information Updated!!"),
             Icon::Information, title);
        btnNew_Click();
    });
}

void frmAccGroup::btnDelete_Click() {
    run(QStringLiteral("btnDelete_Click"), [this] {
        const QString title = windowTitle();
        const int code = mlngGrCode;
        if (!removeEntry(
                {.code = code,
                 .nothing = {QStringLiteral("Nothing To Remove")},
                 // The groups the chart of accounts relies on are refused before any question.
                 .fixed = [title](int group) -> std::optional<Refusal> {
                     if (!AccGroup_Fixed(group))
                         return std::nullopt;
                     return Refusal{QStringLiteral("This Account Group is used by the System; it Cannot be Deleted"),
                                    Icon::Critical, title};
                 },
                 .inUse = [title](quillora::db::Connection& c, int group) -> std::optional<Refusal> {
                     if (!AccGroup_InUse(c, group))
                         return std::nullopt;
                     return Refusal{QStringLiteral("Accounts Exist under this Account Group; it Cannot be Deleted"),
                                    Icon::Information, title};
                 },
                 .question = QStringLiteral("Are you sure to delete the Group?"),
                 .questionTitle = title,
                 .ignored = {QStringLiteral("Deletion Ignored!"), Icon::Information, {}, txtItemGroupID},
                 .remove = [](quillora::db::Connection& c, int group) { Delete_Master(c, "ACCGROUP", "GrCode", group); },
                 .done = {QStringLiteral("Account Group Deleted"), Icon::Information, title}}))
            return;
        RemoveListRows(lvwAccGroup, kAccGroupCodeColumn, code);
        btnNew_Click();
    });
}

void frmAccGroup::btnClose_Click() {
    closeAsking();
}

void frmAccGroup::btnGroupName_Click() {
    txtItemGroupID_KeyDown();
}

void frmAccGroup::btnAccountGroup_Click() {
    run(QStringLiteral("btnAccountGroup_Click"), [this] {
        mlngGrCode = 0;
        btnNew_Click();
    });
}

// The group read into the pair: its type, the loaded mode and its list row selected.
void frmAccGroup::showFound() {
    LoadAccountGroup();
    setMode(Mode::Edit);
    SelectListRow(lvwAccGroup, kAccGroupCodeColumn, mlngGrCode);
}

void frmAccGroup::txtItemGroupID_KeyDown() {
    lookUpPair(*m_pair);
}

void frmAccGroup::LoadAccountGroup() {
    run(QStringLiteral("LoadAccountGroup"), [this] {
        const std::optional<AccGroupRow> group = Read_AccGroup(gADOConnection, mlngGrCode);
        if (!group) {
            mlngGrCode = 0;
            return;
        }
        mstrGrType = group->GrType.trimmed();
        chooseType(mstrGrType);
    });
}

void frmAccGroup::lvwAccGroup_Click() {
    run(QStringLiteral("lvwAccGroup_Click"), [this] {
        const quillora::ui::ListItem* row = lvwAccGroup->SelectedItem();
        if (!row)
            return;
        mlngGrCode = row->SubItems(kAccGroupCodeColumn).toInt();
        txtItemGroupID->setText(row->SubItems(2).trimmed());
        txtItemGroup->setText(row->SubItems(3).trimmed());
        mstrGrType = row->SubItems(4).trimmed();
        chooseType(mstrGrType);
        setMode(Mode::Edit);
    });
}

void frmAccGroup::lvwAccGroup_ColumnClick(int column) {
    SortListByColumn(lvwAccGroup, column, m_sortAscending);
}
