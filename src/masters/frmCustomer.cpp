#include "masters/frmCustomer.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "masters/References.h"
#include "masters/frmCustomerMoreAddress.h"
#include "platform/db/DbError.h"
#include "platform/ui/ListView.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

using namespace Public_Dec;
using namespace quillora;
using namespace quillora::masters;

namespace {

struct Box {
    const char* name;
    int length; // 0: no limit
    const char* tip = "";
};
// The text boxes of the window; the last six lie in the hidden container.
const Box kBoxes[] = {
    {"txtCustGrID", 10, "Enter or Select  Customer Group ID"}, {"txtCustGrName", 50},
    {"txtRefName", 15, "Enter or Select  the Customer ID"}, {"txtName", 50, "Enter the Customer Name"},
    {"txtCustomerPrintName", 50, "Enter the Print Name"},
    {"txtAdd1", 50, "Enter the Aaddress1 of the Customer"}, {"txtAdd2", 50, "Enter the Aaddress2 of the Customer"},
    {"txtAdd3", 50, "Enter the Aaddress3 of the Customer"}, {"txtAdd4", 50, "Enter the Aaddress4 of the Customer"},
    {"txtAreaID", 10}, {"txtAreaName", 25}, {"txtStateID", 10}, {"txtStateName", 25},
    {"txtCountryId", 10}, {"txtCountryName", 25},
    {"txtPhone", 15, "Enter the Phone number"}, {"txtMobile", 15, "Enter the Mobile number "},
    {"txtFax", 15, "Enter the Fax number"}, {"txtEMail", 50, "Enter the E-mail ID "},
    {"txtWebPage", 50, "Enter the Web Site Address"}, {"txtKindAttn", 50, "Enter Kind Attn"},
    {"txtDesgn", 50, "Enter the Designation of the person in correspondence"},
    {"txtRange", 15, "Enter the Vendor Code"}, {"txtGST", 50, "Enter the Tin number of the customer"},
    {"txtCST", 50, "Enter the CST number of the Customer"}, {"txtPermanentIncomeTaxNumber", 15, "Enter the Pan No"},
    {"txtExiseRegisterNumber", 15, "Enter the Exise Reg No"}, {"txtExiseRange", 15, "Enter the Exise Range"},
    {"txtExiseDivisionNumber", 15, "Enter the Exise Division No"},
    {"txtExiseCollectRate", 15, "Enter the Exise Collect Rate"}, {"txtEccNumber", 15, "Enter the Ecc No"},
    {"txtExiseRangeAddress", 75, "Enter the  Exise Range Address"},
    {"txtTaxFormID", 10}, {"txtTaxFormName", 25}, {"txtPriceListID", 15}, {"txtPriceListName", 50},
    {"txtDiscountID", 15}, {"txtDiscountName", 50}, {"txtSalesTypeID", 15}, {"txtSalesTypeName", 50},
    {"txtCustCreditLimit", 10, "Enter Credit Limit"}, {"txtCustCreditDays", 3, " Enter Credit Days"},
    {"txtNoOfOutStandingBillsAllowed", 0, "Enter Allowed Out Standing"},
    {"txtLogisticId", 10}, {"txtLogisticName", 25}, {"txtSalesPersonID", 15}, {"txtSalesPersonName", 50},
    {"txtSalesAccountCodeID", 15}, {"txtSalesAccountName", 50},
    {"txtCustomerAccountID", 15, "By default the customer name will take as customer a/c."},
    {"txtCustomerAccountName", 50},
    {"txtItemID", 15, "Enter or Select  the  Item ID"}, {"txtItemName", 50, "Enter the Item Name"},
    {"txtCustomerItemID", 15, "Enter  the Display ID"}, {"txtCustomerItemName", 50, "Enter the Display Name"},
    {"txtDlNo", 0}, {"txtCommRate", 0}, {"txtPAN", 0}, {"txtCEX", 0}, {"txtECC", 0}, {"txtCEDivision", 0},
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
    {"cmbPriceOption", "PriceOption", "Select Price Option",
     {{1, "Standard Price"}, {2, "Special Price"}, {3, "PriceLoookup"}, {4, "Last Bill Price"}}},
    {"cmbPriceBasedOn", "PriceBasedOn", "Select Price Based On",
     {{0, "[None]"}, {1, "Price List"}, {2, "Discount  List"}, {3, "Both"}}},
    {"cmbBillingStatus", "BillingStatus", "Select Billing Status", {{1, "Active"}, {2, "On Approval"}, {3, "Suspend"}}},
    {"cmbActiveStatus", "ActiveStatus", " Select Status", {{1, "Acive"}, {2, "Cancel"}}},
    {"cmbCreditLimitChecking", "CreditLimitChecking", "Select Your Credit Limit Msg",
     {{1, "Check"}, {2, "Warn"}, {3, "No Check"}}},
    {"cmbExciseType", "ExciseType", "Select Excise Type", {{0, "No Excise"}, {1, "Excise"}}},
};

struct Check {
    const char* name;
    const char* column;
    const char* caption;
    const char* tip;
};
const Check kChecks[] = {
    {"chkRateIncludedTax", "RateTaxIncluded", "Inclusive Tax", "Select Your Option Yes/No"},
    {"chkBillOverDueRequired", "BillOverDueRequired", "Bill Over Due Required", "Select Your Option"},
    {"chkAboveCreditLimitCashBillRequired", "AboveCreditLimitCashBillAllowed", "Above Credit Limit Cash Bill Allowed",
     "Select Your Option"},
    {"chkPORequired", "PORequired", "PO Required to Make Sales Entry", "Select Your Option"},
};

// The lines of each panel: a label, then its controls; "~text" is a further label on the line.
struct Line {
    const char* label;
    std::initializer_list<const char*> controls;
};
struct Panel {
    const char* heading; // nullptr: none
    bool right;
    std::initializer_list<Line> lines;
};
const Panel kPanels[] = {
    {nullptr, false,
     {{"Group ", {"txtCustGrID", "txtCustGrName"}},
      {"ID && Name", {"txtRefName", "txtName", "btnSearchCustomer", "btnCustomerID"}},
      {"Print Name", {"txtCustomerPrintName"}},
      {"Address", {"txtAdd1"}}, {"", {"txtAdd2"}}, {"", {"txtAdd3"}}, {"", {"txtAdd4"}},
      {"Area ID", {"txtAreaID", "txtAreaName"}},
      {"State ID", {"txtStateID", "txtStateName"}},
      {"Country ID", {"txtCountryId", "txtCountryName"}},
      {"Phone", {"txtPhone", "~Mobile No", "txtMobile"}},
      {"Fax No", {"txtFax"}}, {"E-Mail ID", {"txtEMail"}}, {"Web Site", {"txtWebPage"}}}},
    {"Statutory Information", false,
     {{"Kind Attn", {"txtKindAttn"}}, {"Designation", {"txtDesgn"}},
      {"Vendor Code", {"txtRange", "~Exise Reg No", "txtExiseRegisterNumber"}},
      {"TIN No", {"txtGST", "~Exise Range", "txtExiseRange"}},
      {"CST No", {"txtCST", "~Exise Div.No", "txtExiseDivisionNumber"}},
      {"PAN No", {"txtPermanentIncomeTaxNumber", "~Ex.Collect Rate", "txtExiseCollectRate"}},
      {"", {"~ECC No", "txtEccNumber"}},
      {"", {"chkRateIncludedTax", "~Exise Range Address", "txtExiseRangeAddress"}},
      {"Tax Type", {"cmbTaxType", "~Excise Type", "cmbExciseType"}},
      {"Tax Form ID", {"txtTaxFormID", "txtTaxFormName"}}}},
    {"Price List Information", true,
     {{"Price Option", {"cmbPriceOption", "~Price Based On", "cmbPriceBasedOn"}},
      {"Price List", {"txtPriceListID", "txtPriceListName"}},
      {"Discount List", {"txtDiscountID", "txtDiscountName"}}}},
    {"Other Information", true,
     {{"", {"chkPORequired"}},
      {"Sales Type", {"txtSalesTypeID", "txtSalesTypeName"}},
      {"Credit Limit", {"txtCustCreditLimit", "~Credit Days", "txtCustCreditDays"}},
      {"Cr Limit Msg", {"cmbCreditLimitChecking", "chkAboveCreditLimitCashBillRequired"}},
      {"Billing Status", {"cmbBillingStatus", "chkBillOverDueRequired"}},
      {"Status", {"cmbActiveStatus", "~Allowed Out Standing", "txtNoOfOutStandingBillsAllowed"}},
      {"Logistic ", {"txtLogisticId", "txtLogisticName"}},
      {"Sales Person", {"txtSalesPersonID", "txtSalesPersonName"}}}},
    {"Finance", true,
     {{"Sales A/c.", {"txtSalesAccountCodeID", "txtSalesAccountName"}},
      {"Customer a/c", {"txtCustomerAccountID", "txtCustomerAccountName"}}}},
    {"Product Information", true,
     {{"Product ID", {"txtItemID", "txtItemName"}},
      {"Display ID", {"txtCustomerItemID", "txtCustomerItemName", "cmdItemAdd", "cmdItemRemove"}},
      {"", {"lvwCustomerProducts"}}}},
};

// The order in which Tab and Enter move on.
const char* const kTabOrder[] = {
    "txtCustGrID", "txtCustGrName", "txtRefName", "txtName", "txtCustomerPrintName", "txtAdd1", "txtAdd2", "txtAdd3",
    "txtAdd4", "txtAreaID", "txtAreaName", "txtStateID", "txtStateName", "txtCountryId", "txtCountryName", "txtPhone",
    "txtMobile", "txtFax", "txtEMail", "txtWebPage", "txtKindAttn", "txtDesgn", "txtRange", "txtGST", "txtCST",
    "txtPermanentIncomeTaxNumber", "chkRateIncludedTax", "txtExiseRegisterNumber", "txtExiseRange",
    "txtExiseDivisionNumber", "txtExiseCollectRate", "txtEccNumber", "txtExiseRangeAddress", "cmbTaxType",
    "cmbExciseType", "txtTaxFormID", "txtTaxFormName", "cmbPriceOption", "cmbPriceBasedOn", "txtPriceListID",
    "txtPriceListName", "txtDiscountID", "txtDiscountName", "chkPORequired", "txtSalesTypeID", "txtSalesTypeName",
    "txtCustCreditLimit", "txtCustCreditDays", "cmbCreditLimitChecking", "chkAboveCreditLimitCashBillRequired",
    "cmbBillingStatus", "chkBillOverDueRequired", "cmbActiveStatus", "txtNoOfOutStandingBillsAllowed",
    "txtLogisticId", "txtLogisticName", "txtSalesPersonID", "txtSalesPersonName", "txtSalesAccountCodeID",
    "txtSalesAccountName", "txtCustomerAccountID", "txtCustomerAccountName", "txtItemID", "txtItemName",
    "txtCustomerItemID", "txtCustomerItemName", "cmdItemAdd", "lvwCustomerProducts", "btnSave", "btnNew",
    "btnRemove", "btnExit", "cmdMoreAddress"};

// The boxes that select their whole text when entered.
const char* const kSelectOnEntry[] = {
    "txtName", "txtCustomerPrintName", "txtAdd1", "txtAdd2", "txtAdd3", "txtAdd4", "txtPhone", "txtMobile",
    "txtFax", "txtEMail", "txtWebPage", "txtKindAttn", "txtDesgn", "txtRange", "txtGST", "txtCST",
    "txtCustCreditLimit", "txtCustCreditDays", "txtRefName"};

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
// Code columns the save writes and the window variable each is written from.
const std::pair<const char*, int frmCustomer::*> kCodeColumns[] = {
    {"TaxFormCode", &frmCustomer::mlngTaxFormCode},    {"CustGrCode", &frmCustomer::mlngCustGrCode},
    {"LogisticCode", &frmCustomer::mlngLogisticCode},  {"CustArea", &frmCustomer::mlngAreaCode},
    {"CustCountry", &frmCustomer::mlngCountryCode},    {"CustOffArea", &frmCustomer::mlngAreaCode},
    {"AreaCode", &frmCustomer::mlngAreaCode},          {"Salesmancode", &frmCustomer::mlngSalesManCode},
    {"PriceListCode", &frmCustomer::mlngPriceListCode}, {"DiscountCode", &frmCustomer::mlngDiscountCode},
    {"SalesTypeCode", &frmCustomer::mlngSalesTypeCode}, {"SalesAccountCode", &frmCustomer::mlngSalesAccountCode}};
// The references the load shows: the code column, its window variable, and the result columns
// of the master's ID and name with the boxes they go to. The state is held in glngStateCode.
struct Loaded {
    const char* column;
    int frmCustomer::*code;
    const char *idAs, *idBox, *nameAs, *nameBox;
};
const Loaded kLoaded[] = {
    {"CustGrCode", &frmCustomer::mlngCustGrCode, "CustomerGroupID", "txtCustGrID", "CustomerGroupName", "txtCustGrName"},
    {"CustState", nullptr, "StateId", "txtStateID", "StateName", "txtStateName"},
    {"AreaCode", &frmCustomer::mlngAreaCode, "AreaId", "txtAreaID", "AreaName", "txtAreaName"},
    {"PriceListCode", &frmCustomer::mlngPriceListCode, "PriceListId", "txtPriceListID", "PriceListName",
     "txtPriceListName"},
    {"CustCountry", &frmCustomer::mlngCountryCode, "CountryId", "txtCountryId", "CountryName", "txtCountryName"},
    {"TaxFormCode", &frmCustomer::mlngTaxFormCode, "TaxFormID", "txtTaxFormID", "TaxFormName", "txtTaxFormName"},
    {"SalesTypeCode", &frmCustomer::mlngSalesTypeCode, "SalesTypeID", "txtSalesTypeID", "SalesTypeName",
     "txtSalesTypeName"},
    {"Salesmancode", &frmCustomer::mlngSalesManCode, "SalesManRefName", "txtSalesPersonID", "SalesManName",
     "txtSalesPersonName"},
    {"LogisticCode", &frmCustomer::mlngLogisticCode, "LogisticID", "txtLogisticId", "LogisticName",
     "txtLogisticName"},
    {"SalesAccountCode", &frmCustomer::mlngSalesAccountCode, "SalesAccountID", "txtSalesAccountCodeID",
     "SalesAccountName", "txtSalesAccountName"},
    {"CustomerAccountCode", &frmCustomer::mlngCustomerAccountCode, "CustomerAccountID", "txtCustomerAccountID",
     "CustomerAccountName", "txtCustomerAccountName"},
    {"DiscountCode", &frmCustomer::mlngDiscountCode, "DiscountId", "txtDiscountID", "DiscountName",
     "txtDiscountName"},
};

constexpr int kDefaultCustomer = 20001;
constexpr int kCashCustomer = 4000000;

// The number a text begins with (blanks skipped), 0 when it begins with none.
double leadingNumber(const QString& text) {
    const QString t = text.trimmed();
    qsizetype n = 0;
    bool point = false, digits = false;
    if (n < t.size() && (t[n] == QLatin1Char('-') || t[n] == QLatin1Char('+')))
        ++n;
    for (; n < t.size(); ++n) {
        if (t[n].isDigit())
            digits = true;
        else if (t[n] == QLatin1Char('.') && !point)
            point = true;
        else
            break;
    }
    return digits ? t.left(n).toDouble() : 0.0;
}

// Selects the whole text of a box when it is entered.
class SelectOnEntry : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            if (auto* edit = qobject_cast<QLineEdit*>(watched))
                QMetaObject::invokeMethod(edit, [edit] { edit->selectAll(); }, Qt::QueuedConnection);
        return false;
    }
};

// Runs a handler when its box loses the focus to another control; a window coming up over
// this one (a message, the search dialog) is no leaving.
class LostFocus : public QObject {
public:
    LostFocus(QObject* parent, std::function<void()> handler) : QObject(parent), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_handler();
        }
        return false;
    }

private:
    std::function<void()> m_handler;
};

} // namespace

frmCustomer::frmCustomer(QWidget* parent)
    : MasterWindow(QStringLiteral("frmCustomer"), QStringLiteral("Customer"), Options{}, parent) {
    buildControls();
    setModeButtons(btnNew, btnSave, btnRemove);
    connect(btnSave, &QPushButton::clicked, this, &frmCustomer::btnSave_Click);
    connect(btnNew, &QPushButton::clicked, this, &frmCustomer::btnNew_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmCustomer::btnExit_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmCustomer::btnRemove_Click);
    connect(cmdMoreAddress, &QPushButton::clicked, this, &frmCustomer::cmdMoreAddress_Click);
    connect(button("btnSearchCustomer"), &QPushButton::clicked, this, [this] {
        run("btnSearchCustomer_Click", [this] {
            txtRefName_KeyDown();
            txtRefName->setFocus();
        });
    });
    connect(button("btnCustomerID"), &QPushButton::clicked, this, [this] {
        run("btnCustomerID_Click", [this] {
            txtRefName->clear();
            txtName->clear();
            mlngCustCode = 0;
            btnNew_Click();
            txtRefName->setFocus();
        });
    });
    onLostFocus(txtRefName, "txtRefName_LostFocus", [this] { txtRefName_LostFocus(); });
    onLostFocus(txtCustCreditDays, "txtCustCreditDays_LostFocus",
                [this] { creditCheck(txtCustCreditDays, "Invalid Entry - Credit Days", formName()); });
    onLostFocus(txtCustCreditLimit, "txtCustCreditLimit_LostFocus",
                [this] { creditCheck(txtCustCreditLimit, "Invalid value", caption()); });
    for (int i = 1; i <= 4; ++i) {
        QLineEdit* line = box(QStringLiteral("txtAdd%1").arg(i));
        onLostFocus(line, QStringLiteral("txtAdd%1_LostFocus").arg(i), [line] {
            if (!line->text().isEmpty())
                line->setText(line->text().toUpper());
        });
    }
    connect(cmdItemAdd, &QPushButton::clicked, this, &frmCustomer::cmdItemAdd_Click);
    connect(cmdItemRemove, &QPushButton::clicked, this, &frmCustomer::cmdItemRemove_Click);
    connect(lvwCustomerProducts, &QTreeWidget::itemClicked, this, &frmCustomer::lvwCustomerProducts_Click);
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });
    bindKey(txtRefName, Qt::Key_F2, [this] { txtRefName_KeyDown(); });
    wireReferences();
    Form_Load();
}

void frmCustomer::onLostFocus(QWidget* box, const QString& procedure, std::function<void()> handler) {
    box->installEventFilter(new LostFocus(box, [this, procedure, handler = std::move(handler)] { run(procedure, handler); }));
}

void frmCustomer::buildControls() {
    resize(1016, 593);
    auto* hidden = new QWidget(this); // the container below the visible area
    hidden->setObjectName("Picture1");
    hidden->hide();
    auto* hiddenLayout = new QHBoxLayout(hidden);
    const int hiddenFrom = int(std::size(kBoxes)) - kHiddenBoxes;
    for (int i = 0; i < int(std::size(kBoxes)); ++i) {
        const Box& b = kBoxes[i];
        auto* edit = new QLineEdit(i >= hiddenFrom ? hidden : this);
        edit->setObjectName(QLatin1String(b.name));
        if (b.length > 0)
            edit->setMaxLength(b.length);
        edit->setToolTip(QLatin1String(b.tip));
        m_boxes.insert(QLatin1String(b.name), edit);
        if (i >= hiddenFrom)
            hiddenLayout->addWidget(edit);
    }
    for (const List& l : kLists) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QLatin1String(l.name));
        combo->setToolTip(QLatin1String(l.tip));
        for (const auto& [number, text] : l.entries)
            combo->addItem(QLatin1String(text), number);
        m_lists.insert(QLatin1String(l.name), combo);
    }
    for (const Check& c : kChecks) {
        auto* box = new QCheckBox(QLatin1String(c.caption), this);
        box->setObjectName(QLatin1String(c.name));
        box->setToolTip(QLatin1String(c.tip));
        m_checks.insert(QLatin1String(c.name), box);
    }
    check("chkPORequired")->setStyleSheet(QStringLiteral("color: red"));
    auto picture = [this](const char* name, QStyle::StandardPixmap icon, const QString& tip) {
        QPushButton* b = makeButton(name, QString(), tip);
        b->setIcon(style()->standardIcon(icon));
        b->setFocusPolicy(Qt::NoFocus);
        m_buttons.insert(QLatin1String(name), b);
        return b;
    };
    picture("btnSearchCustomer", QStyle::SP_FileDialogContentsView, "Search for Customer ID and Name");
    picture("btnCustomerID", QStyle::SP_LineEditClearButton, "Clear ID & Name");
    cmdItemAdd = picture("cmdItemAdd", QStyle::SP_ArrowDown, "Click Here To Add Item On List");
    cmdItemAdd->setFocusPolicy(Qt::StrongFocus);
    cmdItemRemove = picture("cmdItemRemove", QStyle::SP_TrashIcon, "Clich Here To Remove Item On List");
    lvwCustomerProducts = new ui::ListView(this);
    lvwCustomerProducts->setObjectName("lvwCustomerProducts");
    lvwCustomerProducts->addColumnHeader("Sl.", 500);
    lvwCustomerProducts->addColumnHeader("ItemCode", 0);
    lvwCustomerProducts->addColumnHeader("Customer Item ID", 1800);
    lvwCustomerProducts->addColumnHeader("Customer Item Name", 3500);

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
    txtItemID = box("txtItemID");
    txtItemName = box("txtItemName");
    txtCustomerItemID = box("txtCustomerItemID");
    txtCustomerItemName = box("txtCustomerItemName");
    for (QLineEdit* b : {txtCustCreditLimit, txtCustCreditDays, box("txtNoOfOutStandingBillsAllowed")}) {
        b->setAlignment(Qt::AlignRight);
        b->setText("0");
    }
    auto* selectOnEntry = new SelectOnEntry(this);
    for (const char* name : kSelectOnEntry)
        box(name)->installEventFilter(selectOnEntry);

    // The panels, left and right, then the buttons row and the status bar.
    auto* outer = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    outer->addLayout(columns);
    auto control = [this](const QString& name) -> QWidget* {
        if (QWidget* w = box(name))
            return w;
        if (QWidget* w = list(name))
            return w;
        if (QWidget* w = check(name))
            return w;
        if (QWidget* w = button(name))
            return w;
        return name == QLatin1String("lvwCustomerProducts") ? lvwCustomerProducts : nullptr;
    };
    for (const Panel& p : kPanels) {
        auto* frame = new QGroupBox(p.heading ? QLatin1String(p.heading) : QString(), this);
        auto* lines = new QVBoxLayout(frame);
        for (const Line& line : p.lines) {
            auto* row = new QHBoxLayout;
            auto* label = new QLabel(QString(QLatin1String(line.label)).replace("&&", "&"), frame);
            label->setFixedWidth(90);
            row->addWidget(label);
            for (const char* name : line.controls) {
                if (name[0] == '~') {
                    row->addWidget(new QLabel(QLatin1String(name + 1), frame));
                    continue;
                }
                row->addWidget(control(QLatin1String(name)));
                if (QWidget* buttons = referenceButtons(QLatin1String(name)))
                    row->addWidget(buttons);
            }
            lines->addLayout(row);
        }
        (p.right ? right : left)->addWidget(frame);
    }

    btnNew = makeButton("btnNew", "&New", "Click here to Add New Customer");
    btnRemove = makeButton("btnRemove", "&Delete", "Click here to Remove the selected/Listed customer permanently");
    btnSave = makeButton("btnSave", "&Save", "Click here to Save/Update Information");
    btnExit = makeButton("btnExit", "&Close", "Click here to Close this window");
    cmdMoreAddress = makeButton("cmdMoreAddress", "More Address Details", "Click here to Add More Address Details");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnNew, btnRemove, btnSave, btnExit, cmdMoreAddress}) {
        m_buttons.insert(b->objectName(), b);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    outer->addWidget(new QStatusBar(this));

    for (size_t i = 1; i < std::size(kTabOrder); ++i)
        setTabOrder(control(QLatin1String(kTabOrder[i - 1])), control(QLatin1String(kTabOrder[i])));

    for (QLineEdit* b : {txtRefName, txtName, box("txtCustomerPrintName")})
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
        setMode(Mode::New);
        Company_State();
        mlngCustCode = Customer_Add(gADOConnection);
        for (QComboBox* l : m_lists)
            l->setCurrentIndex(0);
        txtCustGrID->setFocus();
    });
}

void frmCustomer::Company_State() {
    run("Company_State", [this] {
        glngStateCode = Get_CoStateCode(gADOConnection);
        if (GetData("STATEMASTER", "StateCode", glngStateCode)) {
            txtStateID->setText(gstrSearchID);
            txtStateName->setText(gstrSearchName);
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
        lvwCustomerProducts->Clear();
        // A row taken into the entry boxes is gone with the list.
        mbooProductEdit = false;
        cmdItemAdd->setText(QString());
    });
}

void frmCustomer::btnNew_Click() {
    run("btnNew_Click", [this] {
        mstrMode = "A";
        txtName->clear();
        Clear_Fields();
        Company_State();
        if (isActiveWindow())
            txtRefName->setFocus();
        setMode(Mode::New);
        mPendingAddresses.clear();
        m_customerStored = false;
        mlngCustCode = 0;
        mlngCustCode = Customer_Add(gADOConnection);
    });
}

void frmCustomer::btnExit_Click() {
    run("btnExit_Click", [this] { closeAsking(); });
}

void frmCustomer::creditCheck(QLineEdit* box, const QString& message, const QString& title) {
    if (leadingNumber(box->text()) >= 0)
        return;
    Tell(message, ui::Icon::Critical, title);
    box->setText("0");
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

// ---- load ----

void frmCustomer::txtRefName_KeyDown() {
    run("txtRefName_KeyDown", [this] {
        const Found found = search({"CUSTOMER", "CustCode", "CustRefName", "CustName", ""}, txtRefName->text().trimmed(),
                                   txtName->text().trimmed());
        if (found.code == 0)
            return;
        mlngCustCode = found.code;
        txtName->setFocus();
        if (GetData("CUSTOMER", "CustCode", mlngCustCode)) {
            txtRefName->setText(gstrSearchID.trimmed());
            txtName->setText(gstrSearchName.trimmed());
            mlngCustCode = glngSearchCode;
            enterLoadedState();
        } else {
            txtRefName->clear();
            txtName->clear();
            mlngCustCode = 0;
        }
        gbooSubFormOpen = false;
    });
}

void frmCustomer::txtRefName_LostFocus() {
    run("txtRefName_LostFocus", [this] {
        const QString id = txtRefName->text().trimmed();
        if (id.isEmpty() || gbooSubFormOpen || gbooSearchOpen)
            return;
        if (!GetData("CUSTOMER", "CustRefName", 0, id))
            return;
        txtRefName->setText(gstrSearchID.trimmed());
        txtName->setText(gstrSearchName.trimmed());
        mlngCustCode = glngSearchCode;
        enterLoadedState();
    });
}

void frmCustomer::enterLoadedState() {
    Restore_Item();
    Load_ValuesInList();
    mstrMode = "C";
    const bool newEnabled = btnNew->isEnabled();
    setMode(Mode::Edit);
    btnNew->setEnabled(newEnabled); // an opener that waits for a new customer keeps New off
    mPendingAddresses.clear();
    m_customerStored = true;
}

void frmCustomer::Restore_Item() {
    run("Restore_Item", [this] {
        const db::Recordset row = masters::Restore_Item(gADOConnection, mlngCustCode);
        if (row.RecordCount() > 0)
            showCustomer(row);
    });
}

void frmCustomer::showCustomer(const db::Recordset& row) {
    mlngCustCode = row.getInt("CustCode");
    txtName->setText(row.getString("CustName"));
    txtRefName->setText(row.getString("CustRefName"));
    for (const Loaded& r : kLoaded) {
        (r.code ? this->*r.code : glngStateCode) = row.getInt(r.column);
        box(r.idBox)->setText(row.getString(r.idAs));
        box(r.nameBox)->setText(row.getString(r.nameAs));
    }
    for (const auto& [column, name] : kTextColumns)
        box(name)->setText(row.getString(column));
    for (const auto& [column, name] : kNumberColumns)
        box(name)->setText(QString::number(row.getDouble(column), 'g', 15));
    for (const Check& k : kChecks)
        check(k.name)->setChecked(row.getInt(k.column) == 1);
    // A stored value that is in no list leaves the list as it is.
    for (const List& l : kLists)
        if (!row.isNull(l.column))
            if (const int index = list(l.name)->findData(row.getInt(l.column)); index >= 0)
                list(l.name)->setCurrentIndex(index);
}

// ---- save ----

void frmCustomer::btnSave_Click() {
    run("btnSave_Click", [this] {
        const QString title = windowTitle();
        // A state or group ID that named no row leaves its code 0: that is no choice either.
        auto chosen = [&](int code, QLineEdit* idBox, const QString& message) {
            if (code != 0)
                return true;
            Tell(message, ui::Icon::Information, title);
            idBox->setFocus();
            return false;
        };
        if (!checkFilled(txtRefName, "Enter the Customer ID to Save", title) ||
            !checkFilled(txtName, "Enter the Customer Name to Save", title) ||
            !checkFilled(txtStateID, "Enter the State ID to Save", title) ||
            !checkFilled(txtStateName, "Enter the State Name to Save", title) ||
            !chosen(glngStateCode, txtStateID, "Enter the State ID to Save") ||
            !checkFilled(txtCustGrID, " Enter the Customer Group Id/Name to Save", title) ||
            !chosen(mlngCustGrCode, txtCustGrID, " Enter the Customer Group Id/Name to Save"))
            return;
        txtName->setText(txtName->text().trimmed().toUpper());
        txtRefName->setText(txtRefName->text().trimmed().toUpper());
        // A save that failed says so, unless the ID turned out to be another party's, which the
        // save has told already. The window keeps what was typed.
        auto notSaved = [&](int custCode) {
            if (!PartyIdExists(gADOConnection, txtRefName->text(), custCode))
                Tell("Customer information not saved", ui::Icon::Critical, title);
        };

        if (mstrMode == "A") {
            if (!checkRight(2))
                return;
            if (PartyIdExists(gADOConnection, txtRefName->text())) {
                Tell(" Given Customer Id Already Exists in Account Master . Please Choose Another Customer ID!!",
                     ui::Icon::Critical, title);
                txtRefName->setFocus();
                txtRefName->selectAll();
                return;
            }
            if (!Value_Assign(true))
                return notSaved(0);
            Tell("Customer information Added", ui::Icon::Information, title);
            if (!btnNew->isEnabled())
                hide(); // the opener that waits reads the new customer from here
        } else if (mstrMode == "C") {
            if (!checkRight(3) || !checkAdminType("Accesss Denied", title))
                return;
            if (!btnNew->isEnabled()) {
                btnRemove->setEnabled(false);
                return;
            }
            if (!Value_Assign(false))
                return notSaved(mlngCustCode);
            Tell("Customer Details are Updated!!", ui::Icon::Information, title);
            btnNew_Click();
        }
    });
}

// The customer row, its ledger account, its products list and, for a new customer, the extra
// addresses kept for it are written in one transaction: all or nothing. A duplicate ID (a
// customer saved at the same moment at another counter) has been told by then; false also then.
bool frmCustomer::Value_Assign(bool insert) {
    const CustomerRecord entered = record();
    CustomerRecord stored = entered;
    const QList<CustomerProduct> list = products();
    const bool saved = saveInTransaction(
        "Value_Assign",
        [&]() -> std::optional<Saved> {
            stored = entered; // a second attempt starts again from what the window holds
            if (insert)
                Customer_Save(gADOConnection, stored, gUserCode, mbooApprovalRequired);
            else if (!Customer_Update(gADOConnection, stored, gUserCode, mbooApprovalRequired))
                return std::nullopt;
            Save_CustomerProducts(gADOConnection, stored.CustCode, list, gBranchCode);
            if (insert)
                SaveCustomerAddresses(gADOConnection, stored.CustCode, mPendingAddresses);
            return Saved{stored.CustCode, stored.CustName, insert && !btnNew->isEnabled()};
        },
        " Given Customer Id Already Exists in Account Master . Please Choose Another Customer ID!!", txtRefName,
        windowTitle());
    if (!saved)
        return false;
    mlngCustCode = stored.CustCode;
    mlngCustomerAccountCode = stored.CustomerAccountCode;
    if (insert) {
        mPendingAddresses.clear();
        m_customerStored = true;
    }
    return true;
}

// ---- delete ----

bool frmCustomer::Delete_Check() {
    return guarded(formName(), "Delete_Check", [this] {
        const char* table = DocumentNamingCustomer(gADOConnection, mlngCustCode);
        if (!table)
            return true;
        const QString text = QLatin1String(table) == QLatin1String("DC")           ? "The Customer Already Exist in Delivery Chellan "
                             : QLatin1String(table) == QLatin1String("ORDERENTRY") ? "The Customer Already Exist in Sales Order "
                                                                                   : "The Customer Already Exist in Sales Entry ";
        Tell(text + "\r\n" + " Cannot be Delete ", ui::Icon::Information, windowTitle());
        return false;
    }, false);
}

bool frmCustomer::Check_Exist(int custCode) {
    return guarded(formName(), "Check_Exist", [&] {
        if (!CustomerInUse(gADOConnection, custCode))
            return false;
        Tell(QStringLiteral("Cannot Remove This Customer. Because it contains") + " one or more of your Entries!",
             ui::Icon::Information, windowTitle());
        return true;
    }, true); // a check that failed refuses the delete
}

void frmCustomer::btnRemove_Click() {
    run("btnRemove_Click", [this] {
        const QString title = windowTitle();
        if (!checkRight(4) || !checkAdminType("Access denied", "Warning") || !Delete_Check() ||
            !checkFilled(txtRefName, "Please Select the Customer Id ", title) ||
            !checkFilled(txtName, "Please Select the Customer Name ", title))
            return;
        if (mlngCustCode == kDefaultCustomer) {
            Tell("This Is Default Customer And Cannot be Remove", ui::Icon::Information, title);
            return txtName->setFocus();
        }
        if (Check_Exist(mlngCustCode))
            return;
        if (mlngCustCode == kCashCustomer) {
            Tell("Customer Name Cannot be Deleted!!!\rThis Name is Default to the Setting!!!!", ui::Icon::Critical,
                 "Warning....");
            return;
        }
        if (ui::MsgBox("Are you sure to Remove the Customer? ", ui::Buttons::YesNo, ui::Icon::Question, title) !=
            ui::Answer::Yes) {
            Tell("Deletion of Customer Ignored!", ui::Icon::Information, title);
            return;
        }
        const int code = mlngCustCode;
        if (!deleteInTransaction("btnRemove_Click", code, [code] { Customer_Delete(gADOConnection, code); }))
            return;
        Tell("Existing Customer Removed!", ui::Icon::Information, title);
        btnNew_Click();
    });
}

// ---- extra addresses ----

void frmCustomer::cmdMoreAddress_Click() {
    run("cmdMoreAddress_Click", [this] {
        auto& dialog = ui::WindowRegistry::single<frmCustomerMoreAddress>();
        if (m_customerStored)
            dialog.CustomerAddress(mlngCustCode);
        else
            dialog.CustomerAddress(mlngCustCode, mPendingAddresses);
        dialog.lblCustomerName->setText(txtName->text().trimmed());
        dialog.Form_Load();
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        dialog.raise();
        dialog.activateWindow();
    });
}
