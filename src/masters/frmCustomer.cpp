#include "masters/frmCustomer.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "masters/References.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using namespace quillora;
using namespace quillora::masters;

namespace {

struct Box {
    const char* name;
    int length;
    const char* label; // nullptr: beside the box above
    const char* tip = "";
};
// The text boxes of the window in tab order; the last six lie in the hidden container.
const Box kBoxes[] = {
    {"txtCustGrID", 10, "Group "}, {"txtCustGrName", 50, nullptr},
    {"txtRefName", 15, "ID && Name"}, {"txtName", 50, nullptr, "Enter the Customer Name"},
    {"txtCustomerPrintName", 50, "Print Name", "Enter the Print Name"},
    {"txtAdd1", 50, "Address", "Enter the Aaddress1 of the Customer"},
    {"txtAdd2", 50, "", "Enter the Aaddress2 of the Customer"},
    {"txtAdd3", 50, "", "Enter the Aaddress3 of the Customer"},
    {"txtAdd4", 50, "", "Enter the Aaddress4 of the Customer"},
    {"txtAreaID", 10, "Area ID"}, {"txtAreaName", 25, nullptr},
    {"txtStateID", 10, "State ID"}, {"txtStateName", 25, nullptr},
    {"txtCountryId", 10, "Country ID"}, {"txtCountryName", 25, nullptr},
    {"txtPhone", 15, "Phone", "Enter the Phone number"}, {"txtMobile", 15, "Mobile No", "Enter the Mobile number "},
    {"txtFax", 15, "Fax No", "Enter the Fax number"}, {"txtEMail", 50, "E-Mail ID", "Enter the E-mail ID "},
    {"txtWebPage", 50, "Web Site", "Enter the Web Site Address"},
    {"txtKindAttn", 50, "Kind Attn", "Enter Kind Attn"},
    {"txtDesgn", 50, "Designation", "Enter the Designation of the person in correspondence"},
    {"txtRange", 15, "Vendor Code", "Enter the Vendor Code"},
    {"txtGST", 50, "TIN No", "Enter the Tin number of the customer"},
    {"txtCST", 50, "CST No", "Enter the CST number of the Customer"},
    {"txtPermanentIncomeTaxNumber", 15, "PAN No", "Enter the Pan No"},
    {"txtExiseRegisterNumber", 15, "Exise Reg No", "Enter the Exise Reg No"},
    {"txtExiseRange", 15, "Exise Range", "Enter the Exise Range"},
    {"txtExiseDivisionNumber", 15, "Exise Div.No", "Enter the Exise Division No"},
    {"txtExiseCollectRate", 15, "Ex.Collect Rate", "Enter the Exise Collect Rate"},
    {"txtEccNumber", 15, "ECC No", "Enter the Ecc No"},
    {"txtExiseRangeAddress", 75, "Exise Range Address", "Enter the  Exise Range Address"},
    {"txtTaxFormID", 10, "Tax Form ID"}, {"txtTaxFormName", 25, nullptr},
    {"txtPriceListID", 15, "Price List"}, {"txtPriceListName", 50, nullptr},
    {"txtDiscountID", 15, "Discount List"}, {"txtDiscountName", 50, nullptr},
    {"txtSalesTypeID", 15, "Sales Type"}, {"txtSalesTypeName", 50, nullptr},
    {"txtCustCreditLimit", 10, "Credit Limit", "Enter Credit Limit"},
    {"txtCustCreditDays", 3, "Credit Days", " Enter Credit Days"},
    {"txtNoOfOutStandingBillsAllowed", 0, "Allowed Out Standing", "Enter Allowed Out Standing"},
    {"txtLogisticId", 10, "Logistic "}, {"txtLogisticName", 25, nullptr},
    {"txtSalesPersonID", 15, "Sales Person"}, {"txtSalesPersonName", 50, nullptr},
    {"txtSalesAccountCodeID", 15, "Sales A/c."}, {"txtSalesAccountName", 50, nullptr},
    {"txtCustomerAccountID", 15, "Customer a/c", "By default the customer name will take as customer a/c."},
    {"txtCustomerAccountName", 50, nullptr},
    {"txtDlNo", 0, "DL No"}, {"txtCommRate", 0, "Comm Rate"}, {"txtPAN", 0, "PAN"},
    {"txtCEX", 0, "CEX RegNo"}, {"txtECC", 0, "ECC"}, {"txtCEDivision", 0, "Division"},
};
constexpr int kHiddenBoxes = 6;

struct List {
    const char* name;
    const char* column;
    const char* tip;
    std::initializer_list<std::pair<int, const char*>> entries;
};
const List kLists[] = {
    {"cmbTaxType", "TaxType", "Select Tax Type", {{0, "No Tax"}, {1, "VAT"}, {2, "CST"}, {3, "100 % Eou"}}},
    {"cmbExciseType", "ExciseType", "Select Excise Type", {{0, "No Excise"}, {1, "Excise"}}},
    {"cmbPriceOption", "PriceOption", "Select Price Option",
     {{1, "Standard Price"}, {2, "Special Price"}, {3, "PriceLoookup"}, {4, "Last Bill Price"}}},
    {"cmbPriceBasedOn", "PriceBasedOn", "Select Price Based On",
     {{0, "[None]"}, {1, "Price List"}, {2, "Discount  List"}, {3, "Both"}}},
    {"cmbCreditLimitChecking", "CreditLimitChecking", "Select Your Credit Limit Msg",
     {{1, "Check"}, {2, "Warn"}, {3, "No Check"}}},
    {"cmbBillingStatus", "BillingStatus", "Select Billing Status", {{1, "Active"}, {2, "On Approval"}, {3, "Suspend"}}},
    {"cmbActiveStatus", "ActiveStatus", " Select Status", {{1, "Acive"}, {2, "Cancel"}}},
};

struct Check {
    const char* name;
    const char* column;
    const char* caption;
    const char* tip;
};
const Check kChecks[] = {
    {"chkRateIncludedTax", "RateTaxIncluded", "Inclusive Tax", "Select Your Option Yes/No"},
    {"chkPORequired", "PORequired", "PO Required to Make Sales Entry", "Select Your Option"},
    {"chkAboveCreditLimitCashBillRequired", "AboveCreditLimitCashBillAllowed", "Above Credit Limit Cash Bill Allowed",
     "Select Your Option"},
    {"chkBillOverDueRequired", "BillOverDueRequired", "Bill Over Due Required", "Select Your Option"},
};

// Text columns and the box each is written from.
const std::pair<const char*, const char*> kTextColumns[] = {
    {"CustOffAdd1", "txtAdd1"}, {"CustOffAdd2", "txtAdd2"}, {"CustOffAdd3", "txtAdd3"}, {"CustOffAdd4", "txtAdd4"},
    {"CustOffPhone", "txtPhone"}, {"CustFaxNo", "txtFax"}, {"CustEmailId", "txtEMail"},
    {"CustWebPage", "txtWebPage"}, {"CustMobileNo", "txtMobile"}, {"CustPAN", "txtPAN"}, {"CustGST", "txtGST"},
    {"CustCST", "txtCST"}, {"CustCEX", "txtCEX"}, {"ECCNumber", "txtEccNumber"}, {"CustRange", "txtRange"},
    {"ExiseRegisterNumber", "txtExiseRegisterNumber"}, {"ExiseCollectRate", "txtExiseCollectRate"},
    {"ExiseRange", "txtExiseRange"}, {"ExiseRangeAddress", "txtExiseRangeAddress"},
    {"PermanentIncomeTaxNumber", "txtPermanentIncomeTaxNumber"}, {"ExiseDivision", "txtExiseDivisionNumber"},
    {"CustCommRate", "txtCommRate"}, {"CustLisence", "txtDlNo"}, {"CustKindAttn", "txtKindAttn"},
    {"CustDesign", "txtDesgn"}, {"CustomerPrintName", "txtCustomerPrintName"}, {"CustECC", "txtECC"},
    {"CustCEDivision", "txtCEDivision"}};
// Number columns, read from the leading number of their box.
const std::pair<const char*, const char*> kNumberColumns[] = {
    {"CustCreditLimit", "txtCustCreditLimit"}, {"CustCreditDays", "txtCustCreditDays"},
    {"NoOfOutStandingBillsAllowed", "txtNoOfOutStandingBillsAllowed"}};
// Code columns and the window variable each holds.
const std::pair<const char*, int frmCustomer::*> kCodeColumns[] = {
    {"TaxFormCode", &frmCustomer::mlngTaxFormCode},    {"CustGrCode", &frmCustomer::mlngCustGrCode},
    {"LogisticCode", &frmCustomer::mlngLogisticCode},  {"CustArea", &frmCustomer::mlngAreaCode},
    {"CustCountry", &frmCustomer::mlngCountryCode},    {"CustOffArea", &frmCustomer::mlngAreaCode},
    {"AreaCode", &frmCustomer::mlngAreaCode},          {"Salesmancode", &frmCustomer::mlngSalesManCode},
    {"PriceListCode", &frmCustomer::mlngPriceListCode}, {"DiscountCode", &frmCustomer::mlngDiscountCode},
    {"SalesTypeCode", &frmCustomer::mlngSalesTypeCode}, {"SalesAccountCode", &frmCustomer::mlngSalesAccountCode}};

const MasterTable kStates{"STATEMASTER", "StateCode", "StateID", "StateName"};
const MasterTable kAccounts{"ACCMASTER", "AcCode", "AcRefName", "AcName"};

double leadingNumber(const QString& text) {
    const QString t = text.trimmed();
    qsizetype n = 0;
    bool point = false;
    while (n < t.size() && (t[n].isDigit() || (t[n] == QLatin1Char('.') && !point) || (n == 0 && t[n] == QLatin1Char('-')))) {
        point = point || t[n] == QLatin1Char('.');
        ++n;
    }
    return t.left(n).toDouble();
}

} // namespace

frmCustomer::frmCustomer(QWidget* parent)
    : MasterWindow(QStringLiteral("frmCustomer"), QStringLiteral("Customer"), Options{}, parent) {
    buildControls();
    setModeButtons(btnNew, btnSave, btnRemove);
    connect(btnSave, &QPushButton::clicked, this, &frmCustomer::btnSave_Click);
    connect(btnNew, &QPushButton::clicked, this, &frmCustomer::btnNew_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmCustomer::btnExit_Click);
    connect(txtRefName, &QLineEdit::editingFinished, this, &frmCustomer::txtRefName_LostFocus);
    connect(txtCustCreditDays, &QLineEdit::editingFinished, this,
            [this] { creditCheck(txtCustCreditDays, "Invalid Entry - Credit Days", formName()); });
    connect(txtCustCreditLimit, &QLineEdit::editingFinished, this,
            [this] { creditCheck(txtCustCreditLimit, "Invalid value", caption()); });
    for (int i = 1; i <= 4; ++i) {
        QLineEdit* line = box(QStringLiteral("txtAdd%1").arg(i));
        connect(line, &QLineEdit::editingFinished, this, [line] { line->setText(line->text().toUpper()); });
    }
    // The customer account box resolves the typed account ID; Clear empties it.
    connect(txtCustomerAccountID, &QLineEdit::editingFinished, this, [this] {
        run("txtCustomerAccountID_LostFocus", [this] {
            if (txtCustomerAccountID->text().trimmed().isEmpty() || gbooSearchOpen || gbooSubFormOpen)
                return;
            const auto found = FindById(gADOConnection, kAccounts, txtCustomerAccountID->text());
            mlngCustomerAccountCode = found ? found->code : 0;
            txtCustomerAccountID->setText(found ? found->id : QString());
            txtCustomerAccountName->setText(found ? found->name : QString());
        });
    });
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });
    Form_Load();
}

void frmCustomer::buildControls() {
    auto* grid = new QGridLayout(this);
    auto* hidden = new QWidget(this); // the container below the visible area
    hidden->setObjectName("Picture1");
    hidden->hide();
    auto* hiddenLayout = new QHBoxLayout(hidden);
    int row = -1, col = 0;
    const int hiddenFrom = int(std::size(kBoxes)) - kHiddenBoxes;
    for (int i = 0; i < int(std::size(kBoxes)); ++i) {
        const Box& b = kBoxes[i];
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(b.name));
        if (b.length > 0)
            edit->setMaxLength(b.length);
        edit->setToolTip(QLatin1String(b.tip));
        m_boxes.insert(QLatin1String(b.name), edit);
        if (i >= hiddenFrom) {
            edit->setParent(hidden);
            hiddenLayout->addWidget(edit);
            continue;
        }
        if (b.label) {
            ++row;
            col = 0;
            grid->addWidget(new QLabel(QLatin1String(b.label), this), row, col++);
        }
        grid->addWidget(edit, row, col++);
    }
    for (const List& l : kLists) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QLatin1String(l.name));
        combo->setToolTip(QLatin1String(l.tip));
        for (const auto& [number, text] : l.entries)
            combo->addItem(QLatin1String(text), number);
        m_lists.insert(QLatin1String(l.name), combo);
        grid->addWidget(combo, ++row, 1);
    }
    for (const Check& c : kChecks) {
        auto* box = new QCheckBox(QLatin1String(c.caption), this);
        box->setObjectName(QLatin1String(c.name));
        box->setToolTip(QLatin1String(c.tip));
        m_checks.insert(QLatin1String(c.name), box);
        grid->addWidget(box, ++row, 1);
    }
    txtCustGrID = box("txtCustGrID");
    txtCustGrName = box("txtCustGrName");
    txtRefName = box("txtRefName");
    txtName = box("txtName");
    txtStateID = box("txtStateID");
    txtStateName = box("txtStateName");
    txtCustCreditLimit = box("txtCustCreditLimit");
    txtCustCreditDays = box("txtCustCreditDays");
    txtCustomerAccountID = box("txtCustomerAccountID");
    txtCustomerAccountName = box("txtCustomerAccountName");
    txtSalesAccountCodeID = box("txtSalesAccountCodeID");
    txtSalesAccountName = box("txtSalesAccountName");
    for (QLineEdit* b : {txtCustCreditLimit, txtCustCreditDays, box("txtNoOfOutStandingBillsAllowed")}) {
        b->setAlignment(Qt::AlignRight);
        b->setText("0");
    }

    btnNew = makeButton("btnNew", "&New", "Click here to Add New Customer");
    btnRemove = makeButton("btnRemove", "&Delete", "Click here to Remove the selected/Listed customer permanently");
    btnSave = makeButton("btnSave", "&Save", "Click here to Save/Update Information");
    btnExit = makeButton("btnExit", "&Close", "Click here to Close this window");
    cmdMoreAddress = makeButton("cmdMoreAddress", "More Address Details", "Click here to Add More Address Details");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnNew, btnRemove, btnSave, btnExit, cmdMoreAddress})
        buttons->addWidget(b);
    grid->addLayout(buttons, ++row, 0, 1, 4);

    for (QLineEdit* b : {txtRefName, txtName, txtCustGrID, box("txtCustomerPrintName")})
        setTyping(b, Typing::NoQuotes | Typing::UpperCase);
    setTyping(txtCustCreditDays, Typing::Numeric);
    setTyping(txtCustCreditLimit, Typing::Numeric);
}

void frmCustomer::Form_Load() {
    run("Form_Load", [this] {
        logAction(1, QString());
        mbooApprovalRequired = Check_ApprovalRequired(formName());
        gbooSubFormOpen = false;
        mstrMode = "A";
        mlngCustCode = Customer_Add(gADOConnection);
        for (QComboBox* l : m_lists)
            l->setCurrentIndex(0);
        setMode(Mode::New);
        Company_State();
    });
}

void frmCustomer::Company_State() {
    run("Company_State", [this] {
        glngStateCode = Get_CoStateCode(gADOConnection);
        if (const auto state = FindByCode(gADOConnection, kStates, glngStateCode)) {
            txtStateID->setText(state->id);
            txtStateName->setText(state->name);
        }
    });
}

void frmCustomer::Clear_Fields() {
    run("Clear_Fields", [this] {
        for (QLineEdit* b : m_boxes)
            b->clear();
        txtCustCreditDays->setText("0");
        txtCustCreditLimit->setText("0");
        for (int frmCustomer::*code : {&frmCustomer::mlngCustGrCode, &frmCustomer::mlngAreaCode,
                                       &frmCustomer::mlngCountryCode, &frmCustomer::mlngTaxFormCode,
                                       &frmCustomer::mlngPriceListCode, &frmCustomer::mlngDiscountCode,
                                       &frmCustomer::mlngSalesTypeCode, &frmCustomer::mlngLogisticCode,
                                       &frmCustomer::mlngSalesManCode, &frmCustomer::mlngSalesAccountCode,
                                       &frmCustomer::mlngCustomerAccountCode, &frmCustomer::mlngItemCode})
            this->*code = 0;
        for (QCheckBox* c : m_checks)
            c->setChecked(false);
        for (QComboBox* l : m_lists)
            l->setCurrentIndex(0);
    });
}

void frmCustomer::btnNew_Click() {
    run("btnNew_Click", [this] {
        mstrMode = "A";
        Clear_Fields();
        Company_State();
        if (isActiveWindow())
            txtRefName->setFocus();
        setMode(Mode::New);
        mlngCustCode = Customer_Add(gADOConnection);
    });
}

void frmCustomer::btnExit_Click() {
    run("btnExit_Click", [this] { closeAsking(); });
}

void frmCustomer::creditCheck(QLineEdit* box, const QString& message, const QString& title) {
    run(box->objectName() + "_LostFocus", [&] {
        if (leadingNumber(box->text()) >= 0)
            return;
        Tell(message, ui::Icon::Critical, title);
        box->setText("0");
    });
}

CustomerRecord frmCustomer::record() const {
    CustomerRecord c;
    c.CustCode = mlngCustCode;
    c.CustName = txtName->text().trimmed();
    c.CustRefName = txtRefName->text().trimmed();
    c.CustomerAccountCode = mlngCustomerAccountCode;
    for (const auto& [column, name] : kTextColumns)
        c.values.insert(column, box(name)->text().trimmed());
    for (const auto& [column, name] : kNumberColumns)
        c.values.insert(column, leadingNumber(box(name)->text()));
    for (const auto& [column, member] : kCodeColumns)
        c.values.insert(column, this->*member);
    c.values.insert("CustState", glngStateCode);
    for (const List& l : kLists)
        c.values.insert(l.column, list(l.name)->currentData().toInt());
    for (const Check& k : kChecks)
        c.values.insert(k.column, check(k.name)->isChecked() ? 1 : 0);
    return c;
}

void frmCustomer::showCustomer(const db::Recordset& row) {
    mlngCustCode = row.getInt("CustCode");
    txtName->setText(row.getString("CustName"));
    txtRefName->setText(row.getString("CustRefName"));
    for (const auto& [column, name] : kTextColumns)
        box(name)->setText(row.getString(column));
    for (const auto& [column, name] : kNumberColumns)
        box(name)->setText(QString::number(row.getDouble(column), 'g', 15));
    for (const auto& [column, member] : kCodeColumns)
        if (QLatin1String(column) != QLatin1String("CustArea") && QLatin1String(column) != QLatin1String("CustOffArea"))
            this->*member = row.getInt(column);
    glngStateCode = row.getInt("CustState");
    for (const List& l : kLists)
        list(l.name)->setCurrentIndex(std::max(0, list(l.name)->findData(row.getInt(l.column))));
    for (const Check& k : kChecks)
        check(k.name)->setChecked(row.getInt(k.column) == 1);
    mlngCustomerAccountCode = row.getInt("CustomerAccountCode");
    if (const auto account = FindByCode(gADOConnection, kAccounts, mlngCustomerAccountCode)) {
        txtCustomerAccountID->setText(account->id);
        txtCustomerAccountName->setText(account->name);
    }
}

void frmCustomer::txtRefName_LostFocus() {
    run("txtRefName_LostFocus", [this] {
        const QString id = txtRefName->text().trimmed();
        if (id.isEmpty() || gbooSearchOpen)
            return;
        const db::Recordset row = gADOConnection.query("SELECT * FROM CUSTOMER WHERE CustRefName = ?", {id});
        if (row.RecordCount() == 0)
            return;
        showCustomer(row);
        mstrMode = "C";
        const bool newEnabled = btnNew->isEnabled();
        setMode(Mode::Edit);
        btnNew->setEnabled(newEnabled);
    });
}

void frmCustomer::btnSave_Click() {
    run("btnSave_Click", [this] {
        const QString title = windowTitle();
        // A group or state shown without a code behind it is no choice either.
        if (!checkFilled(txtRefName, "Enter the Customer ID to Save", title) ||
            !checkFilled(txtName, "Enter the Customer Name to Save", title) ||
            !checkFilled(txtStateID, "Enter the State ID to Save", title) ||
            !checkFilled(txtStateName, "Enter the State Name to Save", title))
            return;
        if (glngStateCode == 0) {
            Tell("Enter the State ID to Save", ui::Icon::Information, title);
            return txtStateID->setFocus();
        }
        if (!checkFilled(txtCustGrID, " Enter the Customer Group Id/Name to Save", title))
            return;
        if (mlngCustGrCode == 0) {
            Tell(" Enter the Customer Group Id/Name to Save", ui::Icon::Information, title);
            return txtCustGrID->setFocus();
        }
        txtName->setText(txtName->text().trimmed().toUpper());
        txtRefName->setText(txtRefName->text().trimmed().toUpper());
        const QString idTaken =
            QStringLiteral(" Given Customer Id Already Exists in Account Master .") + " Please Choose Another Customer ID!!";

        if (mstrMode == "A") {
            if (!checkRight(2))
                return;
            if (PartyIdExists(gADOConnection, txtRefName->text())) {
                Tell(idTaken, ui::Icon::Critical, title);
                txtRefName->setFocus();
                txtRefName->selectAll();
                return;
            }
            if (!Value_Assign(true))
                return;
            Tell("Customer information Added", ui::Icon::Information, title);
            if (!btnNew->isEnabled())
                hide();
        } else if (mstrMode == "C") {
            if (!checkRight(3) || !checkAdminType("Accesss Denied", title))
                return;
            if (!btnNew->isEnabled()) {
                btnRemove->setEnabled(false);
                return;
            }
            if (!Value_Assign(false))
                return;
            Tell("Customer Details are Updated!!", ui::Icon::Information, title);
            btnNew_Click();
        }
    });
}

bool frmCustomer::Value_Assign(bool insert) {
    CustomerRecord customer = record();
    const QString idTaken =
        QStringLiteral(" Given Customer Id Already Exists in Account Master .") + " Please Choose Another Customer ID!!";
    const bool saved = saveInTransaction(
        "Value_Assign",
        [&]() -> std::optional<Saved> {
            if (insert)
                Customer_Save(gADOConnection, customer, gUserCode, mbooApprovalRequired);
            else if (!Customer_Update(gADOConnection, customer, gUserCode, mbooApprovalRequired))
                return std::nullopt;
            return Saved{customer.CustCode, customer.CustName, insert};
        },
        idTaken, txtRefName, windowTitle());
    if (saved) {
        mlngCustCode = customer.CustCode;
        mlngCustomerAccountCode = customer.CustomerAccountCode;
        return true;
    }
    // A duplicate ID has been reported already; anything else is told here.
    const db::Recordset holder =
        gADOConnection.query("SELECT CustCode FROM CUSTOMER WHERE CustRefName = ? AND CustCode <> ?",
                             {customer.CustRefName, insert ? 0 : customer.CustCode});
    if (holder.RecordCount() == 0 && (!insert || !PartyIdExists(gADOConnection, customer.CustRefName)))
        Tell("Customer information not saved", ui::Icon::Critical, windowTitle());
    return false;
}
