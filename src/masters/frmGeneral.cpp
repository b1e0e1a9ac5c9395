#include "masters/frmGeneral.h"
#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "masters/AccountStore.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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
const QString kGeneralForm = QStringLiteral("frmGeneral");
// The search lists main accounts without a sub-ledger of the kind chosen.
const QString kBankAccounts = QStringLiteral(" AcSlYn = 0 AND AcMlCo = 0 AND GrCode = 10001 ");
const QString kOtherAccounts = QStringLiteral(" AcSlYn = 0 AND AcMlCo = 0 AND GrCode <> 10001 ");
const QString kGeneralNotParty = QStringLiteral(" AND AcMlCo Not In(20009,20010)");
} // namespace

frmGeneral::frmGeneral(QWidget* parent)
    : MasterWindow(kGeneralForm, QStringLiteral("General Accounts"), Options{}, parent) {
    buildControls();
    connect(btnNew, &QPushButton::clicked, this, &frmGeneral::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmGeneral::btnSave_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmGeneral::btnRemove_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmGeneral::btnExit_Click);
    connect(btnSearchAcc, &QPushButton::clicked, this, &frmGeneral::btnSearchAcc_Click);
    connect(btnAccountCode, &QPushButton::clicked, this, &frmGeneral::btnAccountCode_Click);
    connect(btnSearchGrName, &QPushButton::clicked, this, &frmGeneral::btnSearchGrName_Click);
    connect(btnClearGrName, &QPushButton::clicked, this, &frmGeneral::btnClearGrName_Click);
    for (QLineEdit* box : txtAddress)
        whenLeft(box, [box] { box->setText(box->text().toUpper()); });
    for (QLineEdit* box : {txtRefName, txtName, txtGrName})
        quillora::setTyping(box, quillora::Typing::NoQuotes | quillora::Typing::UpperCase);
    quillora::setTyping(txtOpeningBalance, quillora::Typing::Numeric);
    // The account: the search lists the general or the bank accounts as chosen; a typed ID
    // loads the general account of that ID (whichever kind), an unknown one stays.
    m_account = &addLookupPair({.idBox = txtRefName,
                                .nameBox = txtName,
                                .code = &mlngAcCode,
                                .lookup = {QStringLiteral("ACCMASTER"), QStringLiteral("AcCode"),
                                           QStringLiteral("AcRefName"), QStringLiteral("AcName"), {}},
                                .kind = kGeneralNotParty,
                                .searchWhere = [this] { return optBankLedger->isChecked() ? kBankAccounts : kOtherAccounts; },
                                .typed = LookupPair::Typed::None,
                                .leave = LookupPair::Leave::Keep,
                                .heldBySubForm = true,
                                .found =
                                    [this] {
                                        Value_ReAssign();
                                        const bool cash = mlngAcCode == kCashAccount;
                                        btnRemove->setEnabled(!cash && mode() == Mode::Edit);
                                        allowLedgerChoice(!cash);
                                    },
                                .leftOnRow = [this] { Value_ReAssign(); }});
    // The group: a typed character opens its search; an unknown ID is warned about.
    m_group = &addLookupPair(
        {.idBox = txtGrID,
         .nameBox = txtGrName,
         .code = &mlngGrCode,
         .lookup = {QStringLiteral("ACCGROUP"), QStringLiteral("GrCode"), QStringLiteral("GrID"), QStringLiteral("GrName"), {}},
         .searchWhere = [this] {
             return optBankLedger->isChecked() ? QStringLiteral(" GrCode = 10001") : QStringLiteral(" GrCode <> 10001 ");
         },
         .typed = LookupPair::Typed::IdOnly,
         .typingDropsControls = true,
         .ctrlEnterSwitches = true,
         .leave = LookupPair::Leave::Warn,
         .heldBySubForm = true,
         .missing = QStringLiteral(" ID Not Available in Group Master ! \rPlease Insert the ID Info in Group Master "),
         .icon = Icon::Critical,
         .title = QStringLiteral("Warning")});
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });
    Form_Load();
}

void frmGeneral::buildControls() {
    auto box = [this](const char* name, int maxLength, const char* tip) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(maxLength);
        edit->setToolTip(QLatin1String(tip));
        return edit;
    };
    auto option = [this](const char* name, const char* text, const char* tip) {
        auto* b = new QRadioButton(QLatin1String(text), this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(QLatin1String(tip));
        return b;
    };
    optGeneralLedger = option("optGeneralLedger", "&General Ledger", "Select the Type of Accout (Debit/Credit)");
    optBankLedger = option("optBankLedger", "&Bank Account", "Select the Type of Accout (Debit/Credit)");
    txtRefName = box("txtRefName", 10, "Enter or Select Account ID");
    txtName = box("txtName", 50, "Enter or Select the Account Name");
    txtGrID = box("txtGrID", 10, "Enter or Select Group ID");
    txtGrName = box("txtGrName", 50, "Enter or Select  the Group Name");
    for (int i = 0; i < 5; ++i)
        txtAddress[i] = box(QStringLiteral("txtAddress%1").arg(i + 1).toLatin1().constData(), 50,
                            "Enter the Address of the account holder");
    txtPhone = box("txtPhone", 15, "Enter the Phone number of account holder");
    txtFax = box("txtFax", 15, "Enter the Fax number of the account holder");
    txtMobileNo = box("txtMobileNo", 15, "Enter the Mobile number of the Account holder");
    txtEMail = box("txtEMail", 50, "Enter the E-mail ID of the Account holder");
    txtWebPage = box("txtWebPage", 50, "Enter the Website address of the account holder");
    txtOpeningBalance = box("txtOpeningBalance", 18, " Enter The Opening balance");
    txtOpeningBalance->setAlignment(Qt::AlignRight);
    optDebit = option("optDebit", "&Debit", "Select the Type of Accout (Debit/Credit)");
    optCredit = option("optCredit", "&Credit", "Select the Type of Accout (Debit/Credit)");
    dtpAsOnDate = new QDateEdit(this);
    dtpAsOnDate->setObjectName(QStringLiteral("dtpAsOnDate"));
    dtpAsOnDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpAsOnDate->setCalendarPopup(true);
    dtpAsOnDate->setToolTip(QStringLiteral("Select As on Date"));
    btnSearchAcc = makeButton("btnSearchAcc", QStringLiteral("..."), QStringLiteral("Search for Account ID and Name"));
    btnAccountCode = makeButton("btnAccountCode", QString(), QStringLiteral("Clear Account ID & Name"));
    btnSearchGrName = makeButton("btnSearchGrName", QStringLiteral("..."), QStringLiteral("Search for Group ID and Name"));
    btnClearGrName = makeButton("btnClearGrName", QString(), QStringLiteral("Clear Group  ID & Name"));
    for (QPushButton* b : {btnAccountCode, btnClearGrName})
        b->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    for (QPushButton* b : {btnSearchAcc, btnAccountCode, btnSearchGrName, btnClearGrName})
        b->setFocusPolicy(Qt::NoFocus);
    btnSave = makeButton("btnSave", QStringLiteral("&Save"), QStringLiteral("Click here to Save/Update Information"));
    btnNew = makeButton("btnNew", QStringLiteral("&New"), QStringLiteral("Click here to Add New Account"));
    btnRemove = makeButton("btnRemove", QStringLiteral("&Delete"),
                           QStringLiteral("Click here to Remove the selected/Listed Account permanently"));
    btnExit = makeButton("btnExit", QStringLiteral("&Close"), QStringLiteral("Click here to Close this window"));
    setModeButtons(btnNew, btnSave, btnRemove);

    // The two choices are groups of their own, so that choosing one never clears the other.
    auto* kind = new QGroupBox(QStringLiteral("Account Type"), this);
    auto* kindRow = new QHBoxLayout(kind);
    kindRow->addWidget(optGeneralLedger);
    kindRow->addWidget(optBankLedger);
    auto* side = new QGroupBox(this);
    auto* sideRow = new QHBoxLayout(side);
    sideRow->addWidget(optDebit);
    sideRow->addWidget(optCredit);

    auto* grid = new QGridLayout(this);
    int row = 0;
    grid->addWidget(kind, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Account Name"), this), row, 0);
    grid->addWidget(txtRefName, row, 1);
    grid->addWidget(txtName, row, 2);
    grid->addWidget(btnSearchAcc, row, 3);
    grid->addWidget(btnAccountCode, row++, 4);
    grid->addWidget(new QLabel(QStringLiteral("Group Name"), this), row, 0);
    grid->addWidget(txtGrID, row, 1);
    grid->addWidget(txtGrName, row, 2);
    grid->addWidget(btnSearchGrName, row, 3);
    grid->addWidget(btnClearGrName, row++, 4);
    grid->addWidget(new QLabel(QStringLiteral("Address"), this), row, 0);
    for (QLineEdit* line : txtAddress)
        grid->addWidget(line, row++, 1, 1, 2);
    const std::pair<const char*, QLineEdit*> contacts[] = {{"Phone", txtPhone},         {"Fax No", txtFax},
                                                           {"Mobile No", txtMobileNo}, {"E-Mail ID", txtEMail},
                                                           {"Web Site", txtWebPage}};
    for (const auto& [label, edit] : contacts) {
        grid->addWidget(new QLabel(QLatin1String(label), this), row, 0);
        grid->addWidget(edit, row++, 1, 1, 2);
    }
    grid->addWidget(new QLabel(QStringLiteral("Op Balance"), this), row, 0);
    grid->addWidget(txtOpeningBalance, row, 1);
    grid->addWidget(side, row++, 2);
    grid->addWidget(new QLabel(QStringLiteral("As on"), this), row, 0);
    grid->addWidget(dtpAsOnDate, row++, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnSave, btnNew, btnRemove, btnExit})
        buttons->addWidget(b);
    grid->addLayout(buttons, row, 0, 1, 5);
}

void frmGeneral::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QString());
        m_approvalRequired = Check_ApprovalRequired(kGeneralForm);
        gbooSubFormOpen = false;
        optGeneralLedger->setChecked(true);
        optCredit->setChecked(true);
        txtOpeningBalance->setText(QStringLiteral("0"));
        dtpAsOnDate->setDate(gWorkingDate);
        setMode(Mode::New);
    });
}

void frmGeneral::allowLedgerChoice(bool allowed) {
    optGeneralLedger->setEnabled(allowed);
    optBankLedger->setEnabled(allowed);
}

void frmGeneral::Clear_Fields() {
    run(QStringLiteral("Clear_Fields"), [this] {
        for (QLineEdit* box : txtAddress)
            box->clear();
        for (QLineEdit* box : {txtRefName, txtPhone, txtMobileNo, txtFax, txtEMail, txtWebPage, txtOpeningBalance})
            box->clear();
        dtpAsOnDate->setDate(gWorkingDate);
        mlngAcCode = 0;
    });
}

void frmGeneral::btnNew_Click() {
    run(QStringLiteral("btnNew_Click"), [this] {
        txtName->clear();
        emptyPair(*m_group);
        Clear_Fields();
        setMode(Mode::New);
        allowLedgerChoice(true);
        txtRefName->setFocus();
    });
}

void frmGeneral::Value_ReAssign() {
    run(QStringLiteral("Value_ReAssign"), [this] {
        const std::optional<GeneralAccount> account = Read_GeneralAccount(gADOConnection, mlngAcCode);
        if (!account) {
            Clear_Fields();
            setMode(Mode::New);
            return;
        }
        setMode(Mode::Edit);
        txtName->setText(account->AcName);
        txtRefName->setText(account->AcRefName);
        for (int i = 0; i < 5; ++i)
            txtAddress[i]->setText(account->Address[i]);
        txtPhone->setText(account->Phone);
        txtFax->setText(account->FaxNo);
        txtEMail->setText(account->EmailId);
        txtWebPage->setText(account->WebPage);
        txtMobileNo->setText(account->MobileNo);
        (account->GrCode == kCashBankGroup ? optBankLedger : optGeneralLedger)->setChecked(true);
        txtOpeningBalance->setText(QString::number(account->AcOpBl, 'g', 15));
        (account->AcDrCr == QLatin1String("C") ? optCredit : optDebit)->setChecked(true);
        if (account->AsOnDate.isValid())
            dtpAsOnDate->setDate(account->AsOnDate);
        if (account->GrCode <= 0 || !fetchPair(*m_group, account->GrCode))
            emptyPair(*m_group);
    });
}

bool frmGeneral::Value_Assign(bool isNew) {
    return quillora::guarded(kGeneralForm, QStringLiteral("Value_Assign"), [&] {
        GeneralAccount account;
        account.AcCode = isNew ? 0 : mlngAcCode;
        account.AcName = txtName->text();
        account.AcRefName = txtRefName->text();
        for (int i = 0; i < 5; ++i)
            account.Address[i] = txtAddress[i]->text();
        account.Phone = txtPhone->text();
        account.FaxNo = txtFax->text();
        account.MobileNo = txtMobileNo->text();
        account.EmailId = txtEMail->text();
        account.WebPage = txtWebPage->text();
        account.GrCode = optBankLedger->isChecked() ? kCashBankGroup : optGeneralLedger->isChecked() ? mlngGrCode : 0;
        const double amount = quillora::leadingNumber(txtOpeningBalance->text());
        account.AcOpBl = optCredit->isChecked() || optDebit->isChecked() ? amount : 0;
        account.AcDrCr = optCredit->isChecked() ? QStringLiteral("C") : optDebit->isChecked() ? QStringLiteral("D") : QString();
        account.AsOnDate = dtpAsOnDate->date();
        QString refusal;
        const bool saved = saveInTransaction(
            QStringLiteral("Value_Assign"),
            [&]() -> std::optional<Saved> {
                const Author audit{gUserCode, m_approvalRequired};
                if (isNew) {
                    account.AcCode = AccGeneral_Add(gADOConnection, account, audit);
                    if (account.AcCode == 0) {
                        refusal = QStringLiteral("No Account Code can be Given; Nothing is Saved");
                        return std::nullopt;
                    }
                    return Saved{account.AcCode, account.AcName, true};
                }
                if (account.AcCode == 0 || !GeneralAccount_Update(gADOConnection, account, audit)) {
                    refusal = QStringLiteral("The Account is not Found; Nothing is Saved");
                    return std::nullopt;
                }
                return Saved{account.AcCode, account.AcName, false};
            },
            QStringLiteral("General Code Already Exist. Please Choose Another General Code!!"), txtRefName);
        if (!refusal.isEmpty())
            Tell(refusal, Icon::Information, windowTitle());
        if (saved) {
            mlngAcCode = account.AcCode;
            gNextNumber = account.AcCode;
        }
        return saved;
    });
}

void frmGeneral::btnSave_Click() {
    run(QStringLiteral("btnSave_Click"), [this] {
        const bool adding = mode() == Mode::New;
        if (!adding && !checkAdminType(QStringLiteral("Access denied"), QStringLiteral("Warning")))
            return;
        if (!checkFilled(txtRefName, QStringLiteral("Enter the Account ID to Save"), windowTitle()) ||
            !checkFilled(txtName, QStringLiteral("Enter the Account Name to Save"), windowTitle()))
            return;
        if (txtGrID->text().trimmed().isEmpty() || mlngGrCode == 0) {
            Tell(QStringLiteral("Please select the Group Name"), Icon::Information, windowTitle());
            txtGrID->setFocus();
            return;
        }
        txtName->setText(txtName->text().toUpper());
        txtRefName->setText(txtRefName->text().toUpper());
        if (!checkRight(adding ? 2 : 3))
            return;
        // Every account's ID names one account: a new account's too, whatever kind holds the ID.
        if (AccountId_Taken(gADOConnection, txtRefName->text(), adding ? 0 : mlngAcCode)) {
            Tell(QStringLiteral("General Code Already Exist. Please Choose Another General Code!!"), Icon::Information,
                 windowTitle());
            return;
        }
        if (!Value_Assign(adding))
            return;
        Tell(adding ? QStringLiteral("New Account Details Added!!!") : QStringLiteral("Account Details are Updated!!"),
             Icon::Information, windowTitle());
        btnNew_Click();
    });
}

void frmGeneral::btnRemove_Click() {
    run(QStringLiteral("btnRemove_Click"), [this] {
        const QString title = windowTitle();
        Removal removal;
        // Only a general account is this window's to remove.
        removal.code = Read_GeneralAccount(gADOConnection, mlngAcCode) ? mlngAcCode : 0;
        removal.adminOnly = true;
        removal.nothing = {QStringLiteral("Account Not Found."), Icon::Information, {}, txtRefName};
        // The accounts the system posts to by code are refused before any question.
        removal.fixed = [title](int code) -> std::optional<Refusal> {
            if (!Account_Fixed(code))
                return std::nullopt;
            return Refusal{code == kCashAccount ? QStringLiteral("Cash a/c. can't be removed")
                                                : QStringLiteral("This Account is used by the System; it can't be removed"),
                           Icon::Exclamation, title};
        };
        removal.inUse = [this](quillora::db::Connection& c, int code) -> std::optional<Refusal> {
            if (!Account_InUse(c, code))
                return std::nullopt;
            return Refusal{QStringLiteral("Cann't Be Removed Since A/c. Name Exist In Transactions.."),
                           Icon::Information, {}, txtName};
        };
        removal.question = QStringLiteral("Are you Sure To Remove?");
        removal.ignored = {QStringLiteral("Removing of Account Name Is Ignored"), Icon::Critical, title};
        removal.remove = [](quillora::db::Connection& c, int code) { Delete_Master(c, "ACCMASTER", "AcCode", code); };
        removal.done = {QStringLiteral("Account Name Removed"), Icon::Information, title};
        if (removeEntry(removal))
            btnNew_Click();
    });
}

void frmGeneral::btnExit_Click() {
    closeAsking();
}

void frmGeneral::btnSearchAcc_Click() {
    run(QStringLiteral("btnSearchAcc_Click"), [this] {
        txtRefName_KeyDown();
        txtRefName->setFocus();
    });
}

void frmGeneral::btnAccountCode_Click() {
    btnNew_Click();
}

void frmGeneral::btnSearchGrName_Click() {
    lookUpPair(*m_group);
}

void frmGeneral::btnClearGrName_Click() {
    clearPair(*m_group);
}

void frmGeneral::txtRefName_KeyDown() {
    lookUpPair(*m_account);
}
