#include "shell/frmUserMaster.h"
#include "core/Passwords.h"
#include "core/Public_Dec.h"
#include "shell/modUsers.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace Public_Dec;
using quillora::Tell;
using quillora::ui::Icon;

namespace {
const QString kUserMasterForm = QStringLiteral("frmUserMaster");
const QString kUserMasterWarning = QStringLiteral("Warning");
const QString kUserMasterAccessDenied = QStringLiteral("Access denied");
} // namespace

frmUserMaster::frmUserMaster(QWidget* parent)
    : MasterWindow(kUserMasterForm, QStringLiteral("User Master"), {.escapeAsks = false, .openRight = 0}, parent) {
    buildControls();

    connect(btnNew, &QPushButton::clicked, this, &frmUserMaster::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmUserMaster::btnSave_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmUserMaster::btnRemove_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmUserMaster::btnClose_Click);
    connect(btnSearchUser, &QPushButton::clicked, this, &frmUserMaster::btnSearchUser_Click);
    bindKey(txtLoginName, Qt::Key_F2, [this] { txtLoginName_KeyDown(); });
    txtReTypePwd->installEventFilter(this);
    // txtLoginName_KeyPress: the login name also refuses the double quote; every box refuses
    // the apostrophe.
    quillora::setTyping(txtLoginName, quillora::Typing::NoQuotes);
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });

    Form_Load();
}

void frmUserMaster::buildControls() {
    auto box = [this](const char* name, const QString& tip, bool secret = false) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setToolTip(tip);
        if (secret)
            edit->setEchoMode(QLineEdit::Password);
        return edit;
    };
    auto option = [this](const char* name, const QString& text) {
        auto* opt = new QRadioButton(text, this);
        opt->setObjectName(QLatin1String(name));
        opt->setToolTip(QStringLiteral("Select Your Option"));
        return opt;
    };
    lblHeading = new QLabel(QStringLiteral("User Master"), this);
    txtLoginName = box("txtLoginName", QStringLiteral(" Enter The Login Name"));
    btnSearchUser = makeButton("btnSearchUser", QStringLiteral("..."), QStringLiteral("Search for Login  Name"));
    txtUserName = box("txtUserName", QStringLiteral("Enter The User Name"));
    txtPassword = box("txtPassword", QStringLiteral(" Enter The Password"), true);
    txtReTypePwd = box("txtReTypePwd", QStringLiteral(" Enter The Retype Password"), true);
    optUserType1 = option("optUserType1", QStringLiteral("Admin"));
    optUserType2 = option("optUserType2", QStringLiteral("General"));
    optUserType3 = option("optUserType3", QStringLiteral("Data Entry"));
    btnNew = makeButton("btnNew", QStringLiteral("&New"), QStringLiteral("Click here to Create New User"));
    btnSave = makeButton("btnSave", QStringLiteral("&Save"), QStringLiteral("Click here to Save/Update Information"));
    btnRemove =
        makeButton("btnRemove", QStringLiteral("&Delete"), QStringLiteral("Click here to Delete The Selected User"));
    btnClose = makeButton("btnClose", QStringLiteral("&Close"), QStringLiteral("Click here to Close Windows"));
    btnSearchUser->setFocusPolicy(Qt::NoFocus);
    setModeButtons(btnNew, btnSave, btnRemove);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblHeading, 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Login  Name"), this), 1, 0);
    grid->addWidget(txtLoginName, 1, 1);
    grid->addWidget(btnSearchUser, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("User Name"), this), 2, 0);
    grid->addWidget(txtUserName, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Password"), this), 3, 0);
    grid->addWidget(txtPassword, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Retype  Password"), this), 4, 0);
    grid->addWidget(txtReTypePwd, 4, 1);
    auto* types = new QHBoxLayout;
    types->addWidget(optUserType1);
    types->addWidget(optUserType2);
    types->addWidget(optUserType3);
    grid->addWidget(new QLabel(QStringLiteral("User Type"), this), 5, 0);
    grid->addLayout(types, 5, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnNew, btnSave, btnRemove, btnClose})
        buttons->addWidget(b);
    grid->addLayout(buttons, 6, 0, 1, 3);
}

void frmUserMaster::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        User_Action(gUserCode, kUserMasterForm, QStringLiteral(""), gBranchCode, gFinYearCode, 1);
        m_approvalRequired = Check_ApprovalRequired(kUserMasterForm);
        optUserType1->setChecked(true);
        btnRemove->setEnabled(false);
        setMode(Mode::New);
    });
}

short frmUserMaster::chosenType() const {
    return optUserType3->isChecked() ? 3 : optUserType2->isChecked() ? 2 : 1;
}

void frmUserMaster::chooseType(short type) {
    if (type == 1)
        optUserType1->setChecked(true);
    else if (type == 2)
        optUserType2->setChecked(true);
    else if (type == 3)
        optUserType3->setChecked(true);
}

void frmUserMaster::btnNew_Click() {
    run(QStringLiteral("btnNew_Click"), [this] {
        setMode(Mode::New);
        m_userCode = 0;
        for (QLineEdit* edit : {txtUserName, txtLoginName, txtPassword, txtReTypePwd})
            edit->clear();
        txtLoginName->setFocus();
        txtPassword->setEnabled(true);
        txtReTypePwd->setEnabled(true);
        optUserType1->setChecked(true);
    });
}

void frmUserMaster::searchUser() {
    const Found found = search({QStringLiteral("USERMASTER"), QStringLiteral("UserCode"), QStringLiteral("LoginName"),
                                QStringLiteral("UserName"), QString()},
                               QString(), txtLoginName->text().trimmed());
    txtLoginName->setText(found.id);
    txtUserName->setText(found.name);
    m_userCode = found.code;
    if (m_userCode < 1) {
        setMode(Mode::New);
        txtLoginName->clear();
        txtUserName->clear();
        m_userCode = 0;
    } else {
        Seek_UserName();
    }
    gbooSubFormOpen = false;
}

void frmUserMaster::txtLoginName_KeyDown() {
    searchUser();
}

void frmUserMaster::btnSearchUser_Click() {
    run(QStringLiteral("btnSearchUser_Click"), [this] {
        searchUser();
        txtLoginName->setFocus();
    });
}

// Shows the user of the code chosen in the look-up: updates and deletes act on that code, so
// the boxes show that same row. The stored password is a hash and cannot be shown: the two
// password boxes stay empty, and left empty they keep it.
void frmUserMaster::Seek_UserName() {
    run(QStringLiteral("Seek_UserName"), [this] {
        txtPassword->setEnabled(true);
        txtReTypePwd->setEnabled(true);
        txtPassword->clear();
        txtReTypePwd->clear();
        const auto user = modUsers::Read_User(gADOConnection, m_userCode);
        if (!user) {
            setMode(Mode::New);
            m_userCode = 0;
            txtLoginName->clear();
            return;
        }
        txtLoginName->setText(user->LoginName);
        txtUserName->setText(user->UserName);
        chooseType(user->UserType);
        setMode(Mode::Edit);
    });
}

void frmUserMaster::btnSave_Click() {
    run(QStringLiteral("btnSave_Click"), [this] {
        const short type = chosenType();
        // Only administrators keep users, whether they add or change one.
        if (!checkAdminType(kUserMasterAccessDenied, kUserMasterWarning))
            return;
        if (!checkFilled(txtLoginName, QStringLiteral("LoginName Not Be Empty")) ||
            !checkFilled(txtUserName, QStringLiteral("UserName Not Be Empty")))
            return;
        // A loaded user whose password boxes are left empty keeps the stored password.
        const bool keepPassword =
            mode() == Mode::Edit && txtPassword->text().isEmpty() && txtReTypePwd->text().isEmpty();
        if (!keepPassword) {
            if (!checkFilled(txtPassword, QStringLiteral("Password Not Be Empty")) ||
                !checkFilled(txtReTypePwd, QStringLiteral(" ReType Password Not Be Empty")))
                return;
            if (txtPassword->text() != txtReTypePwd->text()) {
                Tell(QStringLiteral("Password and ReType Password Not Matched"), Icon::Information);
                txtReTypePwd->setFocus();
                txtReTypePwd->selectAll();
                return;
            }
        }
        if (!checkRight(mode() == Mode::New ? 2 : 3))
            return;

        modUsers::UserEntry user{txtUserName->text(), txtLoginName->text(),
                                 keepPassword ? QString() : quillora::HashPassword(txtPassword->text()), type,
                                 m_approvalRequired};
        bool gone = false;
        const bool adding = mode() == Mode::New;
        const bool saved = saveInTransaction(
            QStringLiteral("btnSave_Click"),
            [&]() -> std::optional<Saved> {
                if (adding) {
                    m_userCode = modUsers::User_Add(gADOConnection, user);
                    return Saved{m_userCode, user.UserName, true};
                }
                if (!modUsers::Update_User(gADOConnection, m_userCode, user)) {
                    gone = true;
                    return std::nullopt;
                }
                return Saved{m_userCode, user.UserName, false};
            },
            QStringLiteral("LoginName Already Exists"), txtLoginName);
        if (gone)
            Tell(QStringLiteral("The User is not Found; Nothing is Saved"), Icon::Information);
        if (!saved) {
            if (adding)
                m_userCode = 0;
            return;
        }
        Tell(adding ? QStringLiteral("New User Name Added!") : QStringLiteral("User Details Modified!!"),
             Icon::Information);
        btnNew_Click();
    });
}

void frmUserMaster::btnRemove_Click() {
    run(QStringLiteral("btnRemove_Click"), [this] {
        const bool loaded = !txtUserName->text().trimmed().isEmpty() && m_userCode > 0;
        if (!removeEntry({.code = loaded ? m_userCode : 0,
                          .adminOnly = true,
                          .nothing = {QStringLiteral("Please select an user to delete"), Icon::Information, windowTitle()},
                          .fixed = [](int code) -> std::optional<Refusal> {
                              if (code == gAdminUserCode)
                                  return Refusal{QStringLiteral("The Administrator cannot be Removed"), Icon::Critical, kUserMasterWarning};
                              if (code == gUserCode)
                                  return Refusal{QStringLiteral("You cannot Remove Yourself"), Icon::Critical, kUserMasterWarning};
                              return std::nullopt;
                          },
                          .question = QStringLiteral("Are U Want To Remove ?"),
                          .questionIcon = Icon::None,
                          .ignored = {QStringLiteral("Removing is Ignored"), Icon::Information},
                          .remove = [](quillora::db::Connection& c, int code) { modUsers::Remove_User(c, code); },
                          .done = {QStringLiteral("UserName Is Removed"), Icon::Information}}))
            return;
        btnNew_Click();
    });
}

void frmUserMaster::btnClose_Click() {
    closeAsking();
}

void frmUserMaster::txtReTypePwd_GotFocus() {
    // After the box has taken the focus, so that a click does not undo the selection.
    QTimer::singleShot(0, txtReTypePwd, &QLineEdit::selectAll);
}

bool frmUserMaster::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtReTypePwd && event->type() == QEvent::FocusIn)
        txtReTypePwd_GotFocus();
    return MasterWindow::eventFilter(watched, event);
}
