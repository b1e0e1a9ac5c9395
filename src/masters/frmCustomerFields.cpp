// The fields of the customer window: its boxes, lists and check boxes with the columns they are stored in.
#include "masters/frmCustomer.h"
#include "core/Formatting.h"
#include "core/Public_Dec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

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

} // namespace

void frmCustomer::createFields() {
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
