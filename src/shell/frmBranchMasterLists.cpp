// The three lists of the branch master: the computers registered for the branch, the users
// who may work in it and the godowns it works with. They are saved with the branch record.
#include "core/MasterHost.h"
#include "core/Public_Dec.h"
#include "core/Typing.h"
#include "platform/ui/ListView.h"
#include "platform/ui/WindowRegistry.h"
#include "sales/common/frmGodown.h"
#include "shell/frmBranchMaster.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using namespace Public_Dec;
using namespace quillora::shell;
using quillora::Tell;
using quillora::ui::Icon;
using quillora::ui::ListItem;
using quillora::ui::ListView;

namespace {

// Columns of the lists after the serial number "Sl.".
enum ComputerColumn { ComputerName = 1, ComputerIP, ComputerID, AutoLoad, ComputerBranch };
enum UserColumn { UserName = 1, LoginName, UserCode };
enum GodownColumn { GodownCode = 1, GodownId, GodownName, GodownBranchCode, GodownBranchId, GodownBranchName, ActiveStatus };

ListView* makeList(QWidget* parent, const char* name, std::initializer_list<std::pair<const char*, int>> columns) {
    auto* list = new ListView(parent);
    list->setObjectName(QLatin1String(name));
    // Three lists share the window: each shows a few rows and scrolls, so the window fits the screen.
    list->setMaximumHeight(list->fontMetrics().height() * 8);
    for (const auto& [heading, twips] : columns)
        list->addColumnHeader(QLatin1String(heading), twips);
    return list;
}

// Numbers the rows 1 to n.
void renumber(ListView* list) {
    for (int i = 1; i <= list->count(); ++i)
        list->ListItems(i)->setText(QString::number(i));
}

bool yes(const QString& question, const QString& title) {
    return quillora::ui::MsgBox(question, quillora::ui::Buttons::YesNo, Icon::Question, title) ==
           quillora::ui::Answer::Yes;
}

} // namespace

void frmBranchMaster::buildLists() {
    for (const char* name : {"txtComputerID", "txtComputerIP", "txtComputerName", "txtUserName", "txtGodownID",
                             "txtGodownName"})
        addBox(name);
    box("txtComputerID")->setToolTip(QStringLiteral("Enter The Computer ID"));
    box("txtComputerIP")->setToolTip(QStringLiteral("Enter The Computer IP Address"));
    box("txtComputerName")->setToolTip(QStringLiteral("Enter The Computer Name"));
    box("txtUserName")->setToolTip(QStringLiteral("Enter or Select The UserName"));
    auto check = [this](const char* name, const QString& text) {
        auto* c = new QCheckBox(text, this);
        c->setObjectName(QLatin1String(name));
        c->setToolTip(QStringLiteral("Select Your Option"));
        return c;
    };
    chkAutoLoad = check("chkAutoLoad", QStringLiteral("Required"));
    chkGodownActive = check("chkGodownActive", QStringLiteral("Is Active"));
    chkGodownSelectionReqOnSales =
        check("chkGodownSelectionReqOnSales", QStringLiteral("Godown Selection Required On Sales"));
    const QString addTip = QStringLiteral("Click Here To Add");
    const QString removeTip = QStringLiteral("Click Here To Remove");
    cmdAdd = makeButton("cmdAdd", QStringLiteral("Add"), addTip);
    cmdRemove = makeButton("cmdRemove", QStringLiteral("Remove"), removeTip);
    cmdSearchUser = makeButton("cmdSearchUser", QStringLiteral("..."), QStringLiteral("Search for UserName"));
    cmdAddUser = makeButton("cmdAddUser", QStringLiteral("Add"), addTip);
    cmdRemoveUser = makeButton("cmdRemoveUser", QStringLiteral("Remove"), removeTip);
    cmdAddGodown = makeButton("cmdAddGodown", QStringLiteral("Add"), addTip);
    cmdRemoveGodown = makeButton("cmdRemoveGodown", QStringLiteral("Remove"), removeTip);
    btnSearchGodown = makeButton("btnSearchGodown", QStringLiteral("..."), QStringLiteral("Search for Godown"));
    btnClearLocation = makeButton("btnClearLocation", QString(), QStringLiteral("Clear ID & Name"));
    btnClearLocation->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    btnAddGodown = makeButton("btnAddGodown", QString(), QStringLiteral("Click here to Add Godown"));
    btnAddGodown->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    for (QPushButton* b : {cmdSearchUser, btnSearchGodown, btnClearLocation, btnAddGodown})
        b->setFocusPolicy(Qt::NoFocus);
    lvwBranchComputer = makeList(this, "lvwBranchComputer",
                                 {{"Sl.", 500}, {"Computer Name", 2500}, {"Computer IP", 2000}, {"Computer ID", 0},
                                  {"AutoLoad", 0}, {"BranchCode", 0}});
    lvwBranchUsers =
        makeList(this, "lvwBranchUsers", {{"Sl.", 500}, {"User Name", 2500}, {"Login Name", 2000}, {"UserCode", 0}});
    lvwGodown = makeList(this, "lvwGodown",
                         {{"Sl.", 500}, {"Godown code", 0}, {"Godown Id", 0}, {"Godown Name", 2500}, {"Branch Code", 0},
                          {"Branch Id", 0}, {"Branch Name", 2000}, {"ActiveStatus", 0}});
}

void frmBranchMaster::wireLists() {
    connect(cmdAdd, &QPushButton::clicked, this, &frmBranchMaster::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmBranchMaster::cmdRemove_Click);
    connect(lvwBranchComputer, &QTreeWidget::itemClicked, this, &frmBranchMaster::lvwBranchComputer_Click);
    connect(cmdSearchUser, &QPushButton::clicked, this, &frmBranchMaster::cmdSearchUser_Click);
    connect(cmdAddUser, &QPushButton::clicked, this, &frmBranchMaster::cmdAddUser_Click);
    connect(cmdRemoveUser, &QPushButton::clicked, this, &frmBranchMaster::cmdRemoveUser_Click);
    connect(lvwBranchUsers, &QTreeWidget::itemClicked, this, &frmBranchMaster::lvwBranchUsers_Click);
    connect(btnSearchGodown, &QPushButton::clicked, this, &frmBranchMaster::btnSearchGodown_Click);
    connect(btnAddGodown, &QPushButton::clicked, this, &frmBranchMaster::btnAddGodown_Click);
    connect(btnClearLocation, &QPushButton::clicked, this, &frmBranchMaster::Clear_GodownDetails);
    connect(cmdAddGodown, &QPushButton::clicked, this, &frmBranchMaster::cmdAddGodown_Click);
    connect(cmdRemoveGodown, &QPushButton::clicked, this, &frmBranchMaster::cmdRemoveGodown_Click);
    connect(lvwGodown, &QTreeWidget::itemClicked, this, &frmBranchMaster::lvwGodown_Click);
    bindKey(box("txtUserName"), Qt::Key_F2, [this] { txtUserName_KeyDown(); });
    bindKey(box("txtGodownID"), Qt::Key_F2, [this] { txtGodownID_KeyDown(); });
    quillora::setTyping(box("txtGodownName"), quillora::Typing::NoQuotes | quillora::Typing::UpperCase);
    quillora::setTyping(box("txtUserName"), quillora::Typing::NoQuotes | quillora::Typing::UpperCase);
    quillora::setTyping(box("txtGodownID"), quillora::Typing::NoQuotes | quillora::Typing::UpperCase);
}

// ---- computers ----

void frmBranchMaster::cmdAdd_Click() {
    run(QStringLiteral("cmdAdd_Click"), [this] {
        const QList<QPair<const char*, const char*>> required{{"txtComputerID", "Enter Computer ID"},
                                                              {"txtComputerIP", "Enter Computer IP"},
                                                              {"txtComputerName", "Enter Computer Name"}};
        for (const auto& [name, message] : required)
            if (!checkFilled(box(QLatin1String(name)), QLatin1String(message), windowTitle()))
                return;
        const QString ip = box("txtComputerIP")->text().trimmed();
        const QString id = box("txtComputerID")->text().trimmed();
        if (IsExistComputer(ip, id)) {
            box("txtComputerName")->setFocus();
            return;
        }
        ListItem* editing = mbooComputerEdit ? lvwBranchComputer->SelectedItem() : nullptr;
        ListItem* row = editing ? editing : lvwBranchComputer->addListItem(QString::number(lvwBranchComputer->count() + 1));
        row->setSubItems(ComputerName, box("txtComputerName")->text());
        row->setSubItems(ComputerIP, ip);
        row->setSubItems(ComputerID, id);
        row->setSubItems(AutoLoad, chkAutoLoad->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        row->setSubItems(ComputerBranch, QString::number(mlngBranchCode));
        Clear_ItemDetails();
    });
}

// The list is what the save stores, so a computer is a duplicate of a row of the list (the row
// being edited left out), not of a saved row: one removed from the list may be added again.
bool frmBranchMaster::IsExistComputer(const QString& ip, const QString& id) const {
    const ListItem* editing = mbooComputerEdit ? lvwBranchComputer->SelectedItem() : nullptr;
    for (int i = 1; i <= lvwBranchComputer->count(); ++i) {
        const ListItem* row = lvwBranchComputer->ListItems(i);
        if (row != editing && row->SubItems(ComputerIP).trimmed() == ip && row->SubItems(ComputerID).trimmed() == id) {
            Tell(QStringLiteral(" This Computer Details Already Exist In List"), Icon::Information, windowTitle());
            return true;
        }
    }
    return false;
}

void frmBranchMaster::cmdRemove_Click() {
    run(QStringLiteral("cmdRemove_Click"), [this] {
        if (!yes(QStringLiteral("Are you sure to delete"), windowTitle()))
            return;
        const QString ip = box("txtComputerIP")->text();
        for (int i = lvwBranchComputer->count(); i >= 1; --i)
            if (lvwBranchComputer->ListItems(i)->SubItems(ComputerIP) == ip)
                lvwBranchComputer->removeListItem(i);
        renumber(lvwBranchComputer);
        Clear_ItemDetails();
    });
}

void frmBranchMaster::lvwBranchComputer_Click() {
    run(QStringLiteral("lvwBranchComputer_Click"), [this] {
        const ListItem* row = lvwBranchComputer->SelectedItem();
        if (!row)
            return;
        box("txtComputerName")->setText(row->SubItems(ComputerName));
        box("txtComputerIP")->setText(row->SubItems(ComputerIP));
        box("txtComputerID")->setText(row->SubItems(ComputerID));
        chkAutoLoad->setChecked(row->SubItems(AutoLoad).toInt() == 1);
        mbooComputerEdit = true;
        cmdAdd->setText(QStringLiteral("&Edit"));
    });
}

void frmBranchMaster::Clear_ItemDetails() {
    for (const char* name : {"txtComputerID", "txtComputerName", "txtComputerIP", "txtUserName"})
        box(QLatin1String(name))->clear();
    chkAutoLoad->setChecked(false);
    box("txtUserName")->setProperty("LoginName", QString());
    mbooComputerEdit = false;
    cmdAdd->setText(QStringLiteral("Add"));
    mbooUserEdit = false;
    box("txtUserName")->setFocus();
}

// ---- users ----

void frmBranchMaster::txtUserName_KeyDown() {
    run(QStringLiteral("txtUserName_KeyDown"), [this] {
        QLineEdit* user = box("txtUserName");
        const Found found = search({QStringLiteral("USERMASTER"), QStringLiteral("USERMASTER.UserCode"),
                                    QStringLiteral("USERMASTER.LoginName"), QStringLiteral("USERMASTER.UserName"),
                                    QString()},
                                   QString(), user->text().trimmed());
        mlngUserCode = found.code;
        user->setText(found.code < 1 ? QString() : found.name);
        user->setProperty("LoginName", found.code < 1 ? QString() : found.id);
        gbooSubFormOpen = false;
    });
}

void frmBranchMaster::cmdSearchUser_Click() {
    txtUserName_KeyDown();
}

void frmBranchMaster::cmdAddUser_Click() {
    run(QStringLiteral("cmdAddUser_Click"), [this] {
        if (box("txtBranchID")->text().trimmed().isEmpty()) {
            Tell(QStringLiteral("Enter/Select Branch Name First"), Icon::Information, windowTitle());
            box("txtBranchID")->setFocus();
            box("txtBranchID")->selectAll();
            return;
        }
        QLineEdit* user = box("txtUserName");
        const QString name = user->text().trimmed();
        if (!name.isEmpty() && mlngUserCode > 0) {
            for (int i = 1; i <= lvwBranchUsers->count(); ++i)
                if (lvwBranchUsers->ListItems(i)->SubItems(UserName).trimmed() == name) {
                    Tell(QStringLiteral("This User Already Exist In List"), Icon::Information, windowTitle());
                    user->setFocus();
                    return;
                }
            ListItem* row = mbooUserEdit && lvwBranchUsers->SelectedItem()
                                ? lvwBranchUsers->SelectedItem()
                                : lvwBranchUsers->addListItem(QString::number(lvwBranchUsers->count() + 1));
            row->setSubItems(UserName, user->text());
            row->setSubItems(LoginName, user->property("LoginName").toString().trimmed());
            row->setSubItems(UserCode, QString::number(mlngUserCode));
        }
        user->clear();
        user->setProperty("LoginName", QString());
        mlngUserCode = 0;
        mbooUserEdit = false;
        btnSave->setFocus();
    });
}

void frmBranchMaster::cmdRemoveUser_Click() {
    run(QStringLiteral("cmdRemoveUser_Click"), [this] {
        if (!yes(QStringLiteral("Are you sure to remove this user"), windowTitle()))
            return;
        QLineEdit* user = box("txtUserName");
        for (int i = lvwBranchUsers->count(); i >= 1; --i)
            if (lvwBranchUsers->ListItems(i)->SubItems(UserName) == user->text())
                lvwBranchUsers->removeListItem(i);
        renumber(lvwBranchUsers);
        user->clear();
        user->setProperty("LoginName", QString());
        mlngUserCode = 0;
        mbooUserEdit = false;
    });
}

void frmBranchMaster::lvwBranchUsers_Click() {
    run(QStringLiteral("lvwBranchUsers_Click"), [this] {
        const ListItem* row = lvwBranchUsers->SelectedItem();
        if (!row)
            return;
        box("txtUserName")->setText(row->SubItems(UserName));
        box("txtUserName")->setProperty("LoginName", row->SubItems(LoginName));
        mlngUserCode = row->SubItems(UserCode).toInt();
        mbooUserEdit = true;
    });
}

// ---- godowns ----

void frmBranchMaster::txtGodownID_KeyDown() {
    run(QStringLiteral("txtGodownID_KeyDown"), [this] {
        const Found found = search({QStringLiteral("GODOWNMASTER"), QStringLiteral("GODOWNMASTER.GodownCode"),
                                    QStringLiteral("GODOWNMASTER.GodownID"), QStringLiteral("GODOWNMASTER.GodownName"),
                                    QString()},
                                   box("txtGodownID")->text().trimmed(), box("txtGodownName")->text().trimmed());
        box("txtGodownID")->setText(found.id);
        box("txtGodownName")->setText(found.name);
        mlngSelGodownCode = found.code;
        box("txtGodownName")->setFocus();
    });
}

void frmBranchMaster::btnSearchGodown_Click() {
    txtGodownID_KeyDown();
}

// A godown added in the godown master is the one to add to the list.
void frmBranchMaster::btnAddGodown_Click() {
    run(QStringLiteral("btnAddGodown_Click"), [this] {
        if (const std::optional<quillora::AddedMaster> added =
                quillora::ShowMasterModally(quillora::ui::WindowRegistry::single<frmGodown>(), this)) {
            box("txtGodownID")->setText(added->id);
            box("txtGodownName")->setText(added->name);
            mlngSelGodownCode = added->code;
        }
        box("txtGodownID")->setFocus();
    });
}

bool frmBranchMaster::Check_ExistGodown() const {
    for (int i = 1; i <= lvwGodown->count(); ++i) {
        const ListItem* row = lvwGodown->ListItems(i);
        if (row->SubItems(GodownCode).toInt() == mlngSelGodownCode && row->SubItems(GodownBranchCode).toInt() == mlngBranchCode)
            return true;
    }
    return false;
}

void frmBranchMaster::cmdAddGodown_Click() {
    run(QStringLiteral("cmdAddGodown_Click()"), [this] {
        QLineEdit* branchId = box("txtBranchID");
        QLineEdit* godownId = box("txtGodownID");
        const auto refuse = [this](QLineEdit* focus, const QString& message) {
            Tell(message, Icon::Information, windowTitle());
            focus->setFocus();
            focus->selectAll();
        };
        if (branchId->text().trimmed().isEmpty())
            return refuse(branchId, QStringLiteral("Enter/Select Branch Name First"));
        // A godown is one chosen by the look-up: a typed ID alone names none.
        if (godownId->text().trimmed().isEmpty() || mlngSelGodownCode == 0)
            return refuse(godownId, QStringLiteral(" * Enter/Select Godown Name"));
        if (!mbooGodownEdit && Check_ExistGodown())
            return refuse(godownId, QStringLiteral("This Godown Exist In List"));
        ListItem* row = mbooGodownEdit && lvwGodown->SelectedItem()
                            ? lvwGodown->SelectedItem()
                            : lvwGodown->addListItem(QString::number(lvwGodown->count() + 1));
        row->setSubItems(GodownCode, QString::number(mlngSelGodownCode));
        row->setSubItems(GodownId, godownId->text());
        row->setSubItems(GodownName, box("txtGodownName")->text());
        row->setSubItems(GodownBranchCode, QString::number(mlngBranchCode));
        row->setSubItems(GodownBranchId, branchId->text());
        row->setSubItems(GodownBranchName, box("txtBranchName")->text());
        row->setSubItems(ActiveStatus, chkGodownActive->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        Clear_GodownDetails();
    });
}

void frmBranchMaster::cmdRemoveGodown_Click() {
    run(QStringLiteral("cmdRemoveGodown_Click"), [this] {
        for (int i = lvwGodown->count(); i >= 1; --i) {
            const ListItem* row = lvwGodown->ListItems(i);
            if (row->SubItems(GodownCode).toInt() == mlngSelGodownCode &&
                row->SubItems(GodownBranchCode).toInt() == mlngBranchCode) {
                lvwGodown->removeListItem(i);
                break;
            }
        }
        Arrange_SerialNoGodown();
        Clear_GodownDetails();
    });
}

void frmBranchMaster::lvwGodown_Click() {
    run(QStringLiteral("lvwGodown_Click"), [this] {
        const ListItem* row = lvwGodown->SelectedItem();
        if (!row)
            return;
        mbooGodownEdit = true;
        mlngSelGodownCode = row->SubItems(GodownCode).toInt();
        box("txtGodownID")->setText(row->SubItems(GodownId));
        box("txtGodownName")->setText(row->SubItems(GodownName));
        chkGodownActive->setChecked(row->SubItems(ActiveStatus).toInt() == 1);
    });
}

void frmBranchMaster::Clear_GodownDetails() {
    mlngSelGodownCode = 0;
    box("txtGodownID")->clear();
    box("txtGodownName")->clear();
    mbooGodownEdit = false;
    box("txtGodownID")->setFocus();
}

void frmBranchMaster::Arrange_SerialNoGodown() {
    renumber(lvwGodown);
}

// ---- saving and loading ----

BranchLists frmBranchMaster::typedLists() const {
    BranchLists lists;
    for (int i = 1; i <= lvwBranchComputer->count(); ++i) {
        const ListItem* row = lvwBranchComputer->ListItems(i);
        lists.computers.append({row->SubItems(ComputerName), row->SubItems(ComputerIP), row->SubItems(ComputerID),
                                row->SubItems(AutoLoad).toInt()});
    }
    for (int i = 1; i <= lvwBranchUsers->count(); ++i) {
        const ListItem* row = lvwBranchUsers->ListItems(i);
        lists.users.append({row->SubItems(UserCode).toInt(), row->SubItems(UserName), row->SubItems(LoginName)});
    }
    for (int i = 1; i <= lvwGodown->count(); ++i) {
        const ListItem* row = lvwGodown->ListItems(i);
        lists.godowns.append({row->SubItems(GodownCode).toInt(), row->SubItems(GodownId), row->SubItems(GodownName),
                              row->SubItems(ActiveStatus).toInt()});
    }
    return lists;
}

void frmBranchMaster::clearLists() {
    for (ListView* list : {lvwBranchComputer, lvwBranchUsers, lvwGodown})
        list->Clear();
    mbooComputerEdit = mbooUserEdit = mbooGodownEdit = false;
    cmdAdd->setText(QStringLiteral("Add"));
}

void frmBranchMaster::Restore_BranchComputer() {
    lvwBranchComputer->Clear();
    mbooComputerEdit = false;
    cmdAdd->setText(QStringLiteral("Add"));
    for (const BranchComputer& pc : Read_BranchComputers(gADOConnection, mlngBranchCode)) {
        ListItem* row = lvwBranchComputer->addListItem(QString::number(lvwBranchComputer->count() + 1));
        row->setSubItems(ComputerName, pc.ComputerName);
        row->setSubItems(ComputerIP, pc.ComputerIP);
        row->setSubItems(ComputerID, pc.ComputerID);
        row->setSubItems(AutoLoad, QString::number(pc.AutoLoad));
        row->setSubItems(ComputerBranch, QString::number(mlngBranchCode));
    }
}

void frmBranchMaster::Restore_BranchUsers() {
    lvwBranchUsers->Clear();
    mbooUserEdit = false;
    for (const BranchUser& user : Read_BranchUsers(gADOConnection, mlngBranchCode)) {
        ListItem* row = lvwBranchUsers->addListItem(QString::number(lvwBranchUsers->count() + 1));
        row->setSubItems(UserName, user.UserName);
        row->setSubItems(LoginName, user.LoginName);
        row->setSubItems(UserCode, QString::number(user.UserCode));
    }
}

void frmBranchMaster::Restore_BranchGodowns() {
    lvwGodown->Clear();
    mbooGodownEdit = false;
    for (const BranchListGodown& godown : Read_BranchGodowns(gADOConnection, mlngBranchCode)) {
        ListItem* row = lvwGodown->addListItem(QString::number(lvwGodown->count() + 1));
        row->setSubItems(GodownCode, QString::number(godown.GodownCode));
        row->setSubItems(GodownId, godown.GodownID);
        row->setSubItems(GodownName, godown.GodownName);
        row->setSubItems(GodownBranchCode, QString::number(mlngBranchCode));
        row->setSubItems(GodownBranchId, box("txtBranchID")->text());
        row->setSubItems(GodownBranchName, box("txtBranchName")->text());
        row->setSubItems(ActiveStatus, QString::number(godown.IsActive));
    }
}
