#include "shell/frmBranchMaster.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "core/Typing.h"
#include "masters/frmAreaMaster.h"
#include "masters/frmStateMaster.h"
#include "platform/ui/ListView.h"
#include "platform/ui/WindowRegistry.h"
#include "sales/common/frmGodown.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Public_Dec;
using namespace quillora::shell;
using quillora::Tell;
using quillora::ui::Icon;

namespace {

const QString kBranchMasterForm = QStringLiteral("frmBranchMaster");

template <class W>
QWidget* masterWindow() {
    return &quillora::ui::WindowRegistry::single<W>();
}

// The boxes of the branch record and the columns they hold.
constexpr std::pair<const char*, const char*> kRecordBoxes[] = {
    {"txtBranchID", "BranchID"},
    {"txtBranchName", "BranchName"},
    {"txtBrMessage01", "BranchMessage"},
    {"txtBrShortName", "BranchShortName"},
    {"txtAuthorisedDesignation", "AuthorisedDesignation"},
    {"txtAuthorisedPersonName", "AuthorisedPersonName"},
    {"txtBrAdd1", "BranchAddress01"},
    {"txtBrAdd2", "BranchAddress02"},
    {"txtBrAdd3", "BranchAddress03"},
    {"txtBrAdd4", "BranchAddress04"},
    {"txtBrAdd5", "BranchAddress05"},
    {"txtBrPhone1", "BranchPhone1"},
    {"txtBrPhone2", "BranchPhone2"},
    {"txtFaxNumber", "BranchFaxNumber"},
    {"txtEmailID", "BranchEMailID"},
    {"txtBrPAN", "BranchPAN"},
    {"txtBrGST", "BranchTIN"},
    {"txtBrCST", "BranchCST"},
    {"txtBrLicense", "BranchLicense"},
    {"txtBrCEN", "BranchCEN"},
    {"txtBrRange", "BranchRange"},
};

} // namespace

frmBranchMaster::frmBranchMaster(QWidget* parent)
    : MasterWindow(kBranchMasterForm, QStringLiteral("Branch Master"), Options{}, parent) {
    buildControls();
    connect(btnNew, &QPushButton::clicked, this, &frmBranchMaster::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmBranchMaster::btnSave_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmBranchMaster::btnRemove_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmBranchMaster::btnExit_Click);
    connect(cmdSearchbranch, &QPushButton::clicked, this, &frmBranchMaster::txtBranchID_KeyDown);
    addPairs();
    bindKey(box("txtBranchID"), Qt::Key_F2, [this] { txtBranchID_KeyDown(); });
    whenLeft(box("txtBranchID"), [this] { txtBranchID_LostFocus(); });
    QLineEdit* designation = box("txtAuthorisedDesignation");
    whenLeft(designation, [designation] { designation->setText(designation->text().toUpper()); });
    for (const char* name : {"txtBranchID", "txtBranchName", "txtStateName", "txtAreaName", "txtDefaultGodownName"})
        quillora::setTyping(box(QLatin1String(name)), quillora::Typing::NoQuotes | quillora::Typing::UpperCase);
    wireLists();
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });
    Form_Load();
}

QLineEdit* frmBranchMaster::addBox(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent ? parent : this);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(50);
    m_boxes.insert(QLatin1String(name), edit);
    return edit;
}

void frmBranchMaster::buildControls() {
    auto picture = [this](const char* name, QStyle::StandardPixmap icon, const QString& tip) {
        QPushButton* b = makeButton(name, QString(), tip);
        b->setIcon(style()->standardIcon(icon));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    auto* record = new QGridLayout;
    int row = 0;
    auto line = [&](const QString& label, std::initializer_list<QWidget*> widgets) {
        record->addWidget(new QLabel(label, this), row, 0);
        auto* h = new QHBoxLayout;
        for (QWidget* w : widgets)
            h->addWidget(w);
        record->addLayout(h, row++, 1);
    };
    for (const auto& [name, column] : kRecordBoxes)
        addBox(name);
    box("txtFaxNumber")->setMaxLength(32767);
    for (const char* name : {"txtAreaID", "txtAreaName", "txtStateID", "txtStateName", "txtDefaultGodownId",
                             "txtDefaultGodownName"})
        addBox(name);
    cmdSearchbranch = picture("cmdSearchbranch", QStyle::SP_FileDialogContentsView, QStringLiteral("Search for Branch"));
    btnAddArea = picture("btnAddArea", QStyle::SP_FileDialogNewFolder, QStringLiteral("Click here to Add Area"));
    btnSearchArea = picture("btnSearchArea", QStyle::SP_FileDialogContentsView, QStringLiteral("Search for Area ID and Name"));
    btnAreaID = picture("btnAreaID", QStyle::SP_LineEditClearButton, QStringLiteral("Clear ID & Name"));
    btnAddState = picture("btnAddState", QStyle::SP_FileDialogNewFolder, QStringLiteral("Click here to Add State"));
    btnSearchState = picture("btnSearchState", QStyle::SP_FileDialogContentsView, QStringLiteral("Search for State ID and Name"));
    btnStateID = picture("btnStateID", QStyle::SP_LineEditClearButton, QStringLiteral("Clear ID & Name"));
    btnAddDefaultGodown = picture("btnAddDefaultGodown", QStyle::SP_FileDialogNewFolder, QStringLiteral("Click here to Add Godown"));
    btnSearchDefaultGodown = picture("btnSearchDefaultGodown", QStyle::SP_FileDialogContentsView, QStringLiteral("Search for Godown"));
    btnClearDefaultGodown = picture("btnClearDefaultGodown", QStyle::SP_LineEditClearButton, QStringLiteral("Clear ID & Name"));

    line(QStringLiteral("Branch ID & Name"), {box("txtBranchID"), box("txtBranchName"), cmdSearchbranch});
    line(QStringLiteral("Branch Message"), {box("txtBrMessage01")});
    line(QStringLiteral("Short Name"), {box("txtBrShortName")});
    line(QStringLiteral("Authorised Designation"), {box("txtAuthorisedDesignation")});
    line(QStringLiteral("Person Name"), {box("txtAuthorisedPersonName")});
    line(QStringLiteral("Address"), {box("txtBrAdd1")});
    for (const char* name : {"txtBrAdd2", "txtBrAdd3", "txtBrAdd4", "txtBrAdd5"})
        line(QString(), {box(QLatin1String(name))});
    line(QStringLiteral("Area ID & Name"), {box("txtAreaID"), box("txtAreaName"), btnAddArea, btnSearchArea, btnAreaID});
    line(QStringLiteral("State ID & Name"),
         {box("txtStateID"), box("txtStateName"), btnAddState, btnSearchState, btnStateID});
    line(QStringLiteral("Phone No(1) / (2)"), {box("txtBrPhone1"), box("txtBrPhone2")});
    line(QStringLiteral("Fax No / Email ID"), {box("txtFaxNumber"), box("txtEmailID")});

    auto* statutory = new QGroupBox(QStringLiteral("Statutory Information"), this);
    auto* stat = new QGridLayout(statutory);
    const char* statutoryBoxes[][2] = {{"PAN", "txtBrPAN"},       {"TIN No", "txtBrGST"},     {"CST No", "txtBrCST"},
                                       {"License", "txtBrLicense"}, {"Central Exise No", "txtBrCEN"},
                                       {"Assessment Circle", "txtBrRange"}};
    for (int i = 0; i < 6; ++i) {
        QLineEdit* edit = box(QLatin1String(statutoryBoxes[i][1]));
        edit->setParent(statutory);
        stat->addWidget(new QLabel(QLatin1String(statutoryBoxes[i][0]), statutory), i / 2, (i % 2) * 2);
        stat->addWidget(edit, i / 2, (i % 2) * 2 + 1);
    }

    buildLists();
    btnSave = makeButton("btnSave", QStringLiteral("&Save"), QStringLiteral("Click here to Save/Update"));
    btnNew = makeButton("btnNew", QStringLiteral("&New"), QStringLiteral("Click here to Add New Branch"));
    btnRemove = makeButton("btnRemove", QStringLiteral("&Delete"), QStringLiteral("Click here to Delete the Branch"));
    btnExit = makeButton("btnExit", QStringLiteral("&Close"), QStringLiteral("Click here to Close this window"));
    setModeButtons(nullptr, btnSave, btnRemove);

    auto* left = new QVBoxLayout;
    left->addLayout(record);
    auto* godowns = new QGroupBox(QStringLiteral("Godowns"), this);
    auto* g = new QGridLayout(godowns);
    g->addWidget(new QLabel(QStringLiteral("Godown Name"), godowns), 0, 0);
    auto* godownLine = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{box("txtGodownID"), box("txtGodownName"), btnAddGodown,
                                                      btnSearchGodown, btnClearLocation})
        godownLine->addWidget(w);
    g->addLayout(godownLine, 0, 1);
    g->addWidget(chkGodownSelectionReqOnSales, 1, 0, 1, 2);
    auto* godownButtons = new QHBoxLayout;
    godownButtons->addWidget(chkGodownActive);
    godownButtons->addWidget(cmdAddGodown);
    godownButtons->addWidget(cmdRemoveGodown);
    g->addLayout(godownButtons, 2, 0, 1, 2);
    g->addWidget(lvwGodown, 3, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Default Godown"), godowns), 4, 0);
    auto* defaultLine = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{box("txtDefaultGodownId"), box("txtDefaultGodownName"),
                                                      btnAddDefaultGodown, btnSearchDefaultGodown, btnClearDefaultGodown})
        defaultLine->addWidget(w);
    g->addLayout(defaultLine, 4, 1);
    left->addWidget(godowns);

    auto* right = new QVBoxLayout;
    right->addWidget(statutory);
    auto* computers = new QGridLayout;
    const char* computerBoxes[][2] = {
        {"Computer ID", "txtComputerID"}, {"Computer IP", "txtComputerIP"}, {"Computer Name", "txtComputerName"}};
    for (int i = 0; i < 3; ++i) {
        computers->addWidget(new QLabel(QLatin1String(computerBoxes[i][0]), this), i, 0);
        computers->addWidget(box(QLatin1String(computerBoxes[i][1])), i, 1);
    }
    computers->addWidget(new QLabel(QStringLiteral("Auto Load"), this), 3, 0);
    auto* computerButtons = new QHBoxLayout;
    computerButtons->addWidget(chkAutoLoad);
    computerButtons->addWidget(cmdAdd);
    computerButtons->addWidget(cmdRemove);
    computers->addLayout(computerButtons, 3, 1);
    right->addLayout(computers);
    right->addWidget(lvwBranchComputer);
    auto* userLine = new QHBoxLayout;
    userLine->addWidget(new QLabel(QStringLiteral("User Name"), this));
    for (QWidget* w : std::initializer_list<QWidget*>{box("txtUserName"), cmdSearchUser, cmdAddUser, cmdRemoveUser})
        userLine->addWidget(w);
    right->addLayout(userLine);
    right->addWidget(lvwBranchUsers);
    auto* commands = new QHBoxLayout;
    for (QPushButton* b : {btnSave, btnNew, btnRemove, btnExit})
        commands->addWidget(b);
    right->addLayout(commands);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
}

void frmBranchMaster::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QString());
        mbooApprovalRequired = Check_ApprovalRequired(kBranchMasterForm);
        setMode(Mode::New);
        btnRemove->setEnabled(false);
    });
}

void frmBranchMaster::Clear_Fields() {
    for (QLineEdit* edit : std::as_const(m_boxes))
        edit->clear();
    for (QCheckBox* check : {chkGodownSelectionReqOnSales, chkGodownActive, chkAutoLoad})
        check->setChecked(false);
}

void frmBranchMaster::btnNew_Click() {
    run(QStringLiteral("btnNew_Click"), [this] {
        mlngBranchCode = 0; // the code of a new branch is drawn by its save
        clearLists();
        Clear_Fields();
        glngStateCode = 0;
        mlngAreaCode = 0;
        mlngDefaultGodownCode = 0;
        mlngUserCode = 0;
        mlngSelGodownCode = 0;
        setMode(Mode::New);
        box("txtBranchID")->setFocus();
    });
}

BranchValues frmBranchMaster::typedBranch() const {
    BranchValues branch;
    for (const auto& [name, column] : kRecordBoxes)
        branch.texts.insert(QLatin1String(column), box(QLatin1String(name))->text().trimmed());
    branch.AreaCode = mlngAreaCode;
    branch.StateCode = glngStateCode;
    branch.DefaultGodownCode = mlngDefaultGodownCode;
    branch.GodownSelectionRequiredOnSales = chkGodownSelectionReqOnSales->isChecked() ? 1 : 0;
    branch.approved = !mbooApprovalRequired;
    return branch;
}

bool frmBranchMaster::Save_Check() {
    if (!box("txtBranchName")->text().trimmed().isEmpty())
        return false;
    Tell(QStringLiteral("Please Enter the Branch Name"), Icon::Information, windowTitle());
    return true;
}

void frmBranchMaster::btnSave_Click() {
    run(QStringLiteral("btnSave_Click"), [this] {
        if (Save_Check() || !checkFilled(box("txtStateID"), QStringLiteral("Enter the StateID")) ||
            !checkFilled(box("txtStateName"), QStringLiteral("Enter the StateName")))
            return;
        if (lvwBranchComputer->count() == 0) {
            Tell(QStringLiteral("Enter Atleast One Computer Details In List"), Icon::Information, windowTitle());
            box("txtComputerName")->setFocus();
            return;
        }
        const bool adding = mode() == Mode::New;
        // A refused right changes nothing on screen: what was typed stays.
        if (!checkRight(adding ? 2 : 3))
            return;
        const BranchValues branch = typedBranch();
        const BranchLists lists = typedLists();
        bool missing = false;
        const bool saved = saveInTransaction(
            QStringLiteral("btnSave_Click"),
            [&]() -> std::optional<Saved> {
                const int code = adding ? INSERT_DATA(gADOConnection, branch) : mlngBranchCode;
                if (!adding && !UPDATE_DATA(gADOConnection, code, branch)) {
                    missing = true;
                    return std::nullopt;
                }
                Save_BranchComputer(gADOConnection, code, lists.computers);
                Save_BranchUsers(gADOConnection, code, lists.users);
                Save_BranchGodowns(gADOConnection, code, lists.godowns);
                return Saved{code, branch.texts.value(QStringLiteral("BranchName")).toString(), adding};
            },
            QStringLiteral("The Branch clashes with one another computer saved at the same moment; nothing was saved"),
            box("txtBranchName"), windowTitle());
        if (!saved) {
            if (missing)
                Tell(QStringLiteral("This Branch no longer exists; nothing was saved"), Icon::Information, windowTitle());
            return;
        }
        Tell(adding ? QStringLiteral("Branch  details has been saved successfully")
                    : QStringLiteral(" Branch Details UpDated Successfully"),
             Icon::Information, windowTitle());
        btnNew_Click();
    });
}

void frmBranchMaster::btnRemove_Click() {
    run(QStringLiteral("btnRemove_Click"), [this] {
        if (!checkRight(4))
            return;
        if (quillora::ui::MsgBox(QStringLiteral("Are you sure to delete"), quillora::ui::Buttons::YesNo,
                                 Icon::Question) != quillora::ui::Answer::Yes) {
            btnNew_Click();
            return;
        }
        BranchRemoval result = BranchRemoval::NotFound;
        {
            quillora::db::Transaction tx(gADOConnection);
            result = Remove_Branch(gADOConnection, mlngBranchCode);
            if (result == BranchRemoval::Removed) {
                logAction(4, mlngBranchCode);
                tx.commit();
            }
        }
        switch (result) {
        case BranchRemoval::Removed:
            Tell(QStringLiteral(" Deleted Successfully"), Icon::Information, windowTitle());
            btnNew_Click();
            return;
        case BranchRemoval::SignedIn:
            Tell(QStringLiteral("This is the branch you are signed in to; it cannot be deleted"), Icon::Information,
                 windowTitle());
            return;
        case BranchRemoval::InUse:
            Tell(QStringLiteral("Documents or number series of this Branch exist; it cannot be deleted"),
                 Icon::Information, windowTitle());
            return;
        case BranchRemoval::NotFound:
            btnNew_Click();
            return;
        }
    });
}

void frmBranchMaster::btnExit_Click() {
    run(QStringLiteral("btnExit_Click"), [this] { closeAsking(); });
}

void frmBranchMaster::Restore_Branch() {
    run(QStringLiteral("Restore_Branch"), [this] {
        const std::optional<QVariantMap> row = Read_Branch(gADOConnection, mlngBranchCode);
        setMode(Mode::Edit);
        if (row) {
            for (const auto& [name, column] : kRecordBoxes)
                box(QLatin1String(name))->setText(row->value(QString::fromLatin1(column).toLower()).toString());
            glngStateCode = row->value(QStringLiteral("statecode")).toInt();
            mlngDefaultGodownCode = row->value(QStringLiteral("defaultgodowncode")).toInt();
            mlngAreaCode = row->value(QStringLiteral("areacode")).toInt();
            // A pair whose master row is gone shows empty, with its code 0.
            for (const LookupPair* pair : {m_state, m_defaultGodown, m_area})
                if (*pair->code <= 0 || !fetchPair(*pair, *pair->code))
                    emptyPair(*pair);
            // The godown entry shows the default godown, ready to be added to the list.
            box("txtGodownID")->setText(box("txtDefaultGodownId")->text());
            box("txtGodownName")->setText(box("txtDefaultGodownName")->text());
            mlngSelGodownCode = mlngDefaultGodownCode;
            chkGodownSelectionReqOnSales->setChecked(row->value(QStringLiteral("godownselectionrequiredonsales")).toInt() == 1);
        }
        Restore_BranchComputer();
        Restore_BranchUsers();
        Restore_BranchGodowns();
    });
}

void frmBranchMaster::txtBranchID_KeyDown() {
    run(QStringLiteral("txtBranchID_KeyDown"), [this] {
        const Found found = search({QStringLiteral("BRANCHMASTER"), QStringLiteral("BRANCHMASTER.Branchcode"),
                                    QStringLiteral("BRANCHMASTER.BranchID"), QStringLiteral("BRANCHMASTER.BranchName"),
                                    QString()},
                                   QString(), box("txtBranchName")->text().trimmed());
        // A look-up closed without a choice leaves the branch on screen as it was.
        if (found.code == 0)
            return;
        box("txtBranchName")->setText(found.name);
        mlngBranchCode = found.code;
        Restore_Branch();
    });
}

void frmBranchMaster::txtBranchID_LostFocus() {
    run(QStringLiteral("txtBranchID_LostFocus"), [this] {
        const QString typed = box("txtBranchID")->text().trimmed();
        if (typed.isEmpty() || gbooSubFormOpen)
            return;
        // BRANCHMASTER lists code, ID, name: the look-up's name is the ID.
        if (!GetData(QStringLiteral("BRANCHMASTER"), QStringLiteral("BranchID"), 0, typed))
            return;
        box("txtBranchID")->setText(gstrSearchName.trimmed());
        box("txtBranchName")->setText(gstrSearchID.trimmed());
        mlngBranchCode = glngSearchCode;
        Restore_Branch();
    });
}

void frmBranchMaster::addPairs() {
    const auto warnPair = [this](const char* id, const char* name, int* code, const char* table, const char* word,
                                 QPushButton* search, QPushButton* clear, QPushButton* add,
                                 std::function<QWidget*()> master) {
        const QString w = QLatin1String(word);
        return &addLookupPair({.idBox = box(QLatin1String(id)), .nameBox = box(QLatin1String(name)), .code = code,
                               .lookup = {QLatin1String(table), w + QStringLiteral("Code"), w + QStringLiteral("ID"),
                                          w + QStringLiteral("Name"), {}},
                               .search = search, .clear = clear, .add = add, .typed = LookupPair::Typed::IdOnly,
                               .leave = LookupPair::Leave::Warn, .heldBySubForm = true,
                               .missing = QStringLiteral(" ID Not Available in %1Master ! \rPlease Insert the ID Info "
                                                         "in %1Master ")
                                              .arg(w),
                               .icon = Icon::Critical, .title = QStringLiteral("Warning"),
                               .addWindow = std::move(master)});
    };
    m_state = warnPair("txtStateID", "txtStateName", &glngStateCode, "STATEMASTER", "State", btnSearchState, btnStateID,
                       btnAddState, &masterWindow<frmStateMaster>);
    m_area = warnPair("txtAreaID", "txtAreaName", &mlngAreaCode, "AREAMASTER", "Area", btnSearchArea, btnAreaID,
                      btnAddArea, &masterWindow<frmAreaMaster>);
    // A default godown is set through its look-up alone: its ID box is not resolved when left.
    m_defaultGodown = &addLookupPair(
        {.idBox = box("txtDefaultGodownId"), .nameBox = box("txtDefaultGodownName"), .code = &mlngDefaultGodownCode,
         .lookup = {QStringLiteral("GODOWNMASTER"), QStringLiteral("GodownCode"), QStringLiteral("GodownID"),
                    QStringLiteral("GodownName"), {}},
         .idBeforeName = true, .search = btnSearchDefaultGodown, .clear = btnClearDefaultGodown,
         .add = btnAddDefaultGodown, .typed = LookupPair::Typed::IdOnly, .addWindow = &masterWindow<frmGodown>});
}
