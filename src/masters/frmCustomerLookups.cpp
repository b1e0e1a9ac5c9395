// The references of the customer window to other masters (group, state, area ... accounts)
// and the item of the products list: a pair of ID and name boxes with Search and Clear
// buttons and, for the masters, an Add button.
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "masters/SalesStaffMasters.h"
#include "masters/frmAreaMaster.h"
#include "masters/frmCustomer.h"
#include "masters/frmCustomerGroupMaster.h"
#include "masters/frmGeneral.h"
#include "masters/frmReferenceMasters.h"
#include "masters/frmSalesTypeMaster.h"
#include "masters/frmStateMaster.h"
#include "platform/ui/WindowRegistry.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using namespace Public_Dec;
using namespace quillora;

struct frmCustomer::Reference {
    enum class Typed { IdAndName, IdOnly, Freely }; // which boxes open the search on a typed character
    enum class Leave { NoCheck, Silent, Warn };     // what leaving the ID box does with an unknown ID

    const char *idBox, *nameBox;
    const char *add, *clear, *search; // add nullptr: no Add button
    const char *addTip, *searchTip;
    const char *table, *codeField, *idField, *nameField;
    bool idSecond;         // the table's first columns are code, ID, name (not code, name, ID)
    int frmCustomer::*code; // nullptr: the process-wide state code
    Typed typed;
    Leave leave;
    const char* masterWord; // in the warning of an unknown ID
    // A chosen row that is no longer found also clears the code.
    bool missClearsCode = false;
    // The boxes take the found values untrimmed.
    bool untrimmed = false;
    // The master window the Add button and Insert open.
    QWidget* (*addWindow)() = nullptr;
};

namespace {

using Ref = frmCustomer::Reference;
using Typed = Ref::Typed;
using Leave = Ref::Leave;

template <class W>
QWidget* master() {
    return &ui::WindowRegistry::single<W>();
}

// The Add buttons and Insert in the ID boxes open the masters of the references.
const Ref kCustomerLookupsReferences[] = {
    {"txtCustGrID", "txtCustGrName", "btnAddCustomerGroup", "btnGroupID", "btnSearchGroup", "Click here to Add Group",
     "Search for Group ID and Name", "CUSTOMERGROUPMASTER", "CustomerGroupCode", "CustomerGroupID",
     "CustomerGroupName", true, &frmCustomer::mlngCustGrCode, Typed::IdAndName, Leave::Silent, "", true, true,
     &master<frmCustomerGroupMaster>},
    {"txtStateID", "txtStateName", "btnAddState", "btnStateID", "btnSearchState", "Click here to Add State",
     "Search for StateID and Name", "STATEMASTER", "StateCode", "StateID", "StateName", false, nullptr,
     Typed::IdAndName, Leave::Warn, "StateMaster", true, false, &master<frmStateMaster>},
    {"txtCountryId", "txtCountryName", "btnCountryInsert", "btnCountryClear", "btnCountrySearch",
     "Click here to Add Country", "Search for Country ID and Name", "COUNTRYMASTER", "CountryCode", "CountryID",
     "CountryName", true, &frmCustomer::mlngCountryCode, Typed::IdAndName, Leave::Warn, "CountryMaster", false, false,
     &master<frmCountryMaster>},
    {"txtAreaID", "txtAreaName", "btnAddArea", "btnAreaID", "btnSearchArea", "Click here to Add Area",
     "Search for Area ID and Name", "AREAMASTER", "AreaCode", "AreaID", "AreaName", false, &frmCustomer::mlngAreaCode,
     Typed::IdAndName, Leave::Warn, "AreaMaster", false, false, &master<frmAreaMaster>},
    {"txtTaxFormID", "txtTaxFormName", "btnTaxFormInsert", "btnTaxFormClear", "btnTaxFormSearch",
     "Click here to Add Tax Form", "Search for Tax Form Id  and Name", "TAXFORMMASTER", "TaxFormCode", "TaxFormID",
     "TaxFormName", false, &frmCustomer::mlngTaxFormCode, Typed::IdAndName, Leave::Warn, "TaxFormMaster", false, false,
     &master<frmTaxFormMaster>},
    {"txtLogisticId", "txtLogisticName", "btnLogisticAdd", "btnLogisticClear", "btnLogisticSearch",
     "Click here to Add Logistic", "Search for Logistic Id and Name", "LOGISTICMASTER", "LogisticCode", "LogisticID",
     "LogisticName", true, &frmCustomer::mlngLogisticCode, Typed::IdOnly, Leave::NoCheck, "", false, false,
     &master<frmLogisticMaster>},
    {"txtSalesPersonID", "txtSalesPersonName", "cmbSalesPersonInsert", "cmbSalesPersonClear", "cmbSearchSalesPerson",
     "Click here to Add Sales Person", "Search for Sales Person ID and Name", "SALESMAN", "SalesManCode",
     "SalesManRefName", "SalesManName", false, &frmCustomer::mlngSalesManCode, Typed::IdOnly, Leave::NoCheck, "",
     false, false, &master<frmSalesMan>},
    {"txtSalesTypeID", "txtSalesTypeName", "btnAddSalesType", "cmdSalesTypeClear", "cmdSalesTypeSearch",
     "Click here to Add Sales Type", "Search for Sales Type ID and Name", "SALESTYPEMASTER", "SalesTypeCode",
     "SalesTypeID", "SalesTypeName", false, &frmCustomer::mlngSalesTypeCode, Typed::IdAndName, Leave::NoCheck, "",
     false, false, &master<frmSalesTypeMaster>},
    {"txtPriceListID", "txtPriceListName", "btnAddPriceList", "cmdPriceListClear", "cmdPriceListSearch",
     "Click here to Add Price List", "Search for Price List ID and Name", "PRICELISTMASTER", "PriceListCode",
     "PriceListID", "PriceListName", false, &frmCustomer::mlngPriceListCode, Typed::IdAndName, Leave::Warn,
     "PriceListMaster", false, false, &master<frmPriceListMaster>},
    {"txtDiscountID", "txtDiscountName", "btnAddDiscountList", "cmdDiscountClear", "cmdDiscountSearch",
     "Click here to Add Discount", "Search for Discount ID and Name", "DISCOUNTMASTER", "DiscountCode", "DiscountID",
     "DiscountName", false, &frmCustomer::mlngDiscountCode, Typed::IdAndName, Leave::NoCheck, "", false, false,
     &master<frmDiscountMaster>},
    {"txtSalesAccountCodeID", "txtSalesAccountName", "cmdAddSalesAccount", "cmdClearSalesAccount",
     "cmdSearchSalesAccount", "Click here to Add Sales Account/Code", "Search for Sales Account/Code ID and Name",
     "ACCMASTER", "AcCode", "AcRefName", "AcName", false, &frmCustomer::mlngSalesAccountCode, Typed::IdOnly,
     Leave::NoCheck, "", false, false, &master<frmGeneral>},
    {"txtCustomerAccountID", "txtCustomerAccountName", "cmdCustomerAccount", "cmdClearCustomerAccount",
     "cmdSearchCustomerAccount", "Click here to Add Customer Account/Code",
     "Search for Customer Account/Code ID and Name", "ACCMASTER", "AcCode", "AcRefName", "AcName", false,
     &frmCustomer::mlngCustomerAccountCode, Typed::Freely, Leave::NoCheck, "", false, false,
     &master<frmGeneral>},
    {"txtItemID", "txtItemName", nullptr, "cmdClearItem", "cmdSearchItem", "", "Search for Item ID and Name", "ITEM",
     "ItemCode", "ItemRefNo", "ItemName", false, &frmCustomer::mlngItemCode, Typed::IdAndName, Leave::Warn,
     "ItemMaster", true},
};

const Ref* referenceOf(const QString& box) {
    for (const Ref& r : kCustomerLookupsReferences)
        if (box == QLatin1String(r.idBox) || box == QLatin1String(r.nameBox))
            return &r;
    return nullptr;
}

} // namespace

QWidget* frmCustomer::referenceButtons(const QString& nameBox) {
    const Ref* r = referenceOf(nameBox);
    if (!r || nameBox != QLatin1String(r->nameBox))
        return nullptr;
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    auto picture = [&](const char* name, QStyle::StandardPixmap icon, const char* tip) {
        QPushButton* b = pictureButton(name, icon, QLatin1String(tip));
        b->setParent(holder);
        row->addWidget(b);
    };
    if (r->add)
        picture(r->add, QStyle::SP_FileDialogNewFolder, r->addTip);
    picture(r->search, QStyle::SP_FileDialogContentsView, r->searchTip);
    picture(r->clear, QStyle::SP_LineEditClearButton, "Clear ID & Name");
    return holder;
}

void frmCustomer::wireReferences() {
    for (const Ref& r : kCustomerLookupsReferences) {
        // An ID is short: the name beside it takes the width, so that the window fits the screen.
        box(r.idBox)->setMaximumWidth(box(r.idBox)->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWW")));
        LookupPair pair{
            .idBox = box(r.idBox), .nameBox = box(r.nameBox),
            .code = r.code ? &(this->*r.code) : &glngStateCode,
            .lookup = {r.table, r.codeField, r.idField, r.nameField, {}}, .idBeforeName = r.idSecond,
            .trimFound = !r.untrimmed, .missClearsCode = r.missClearsCode, .search = button(r.search),
            .clear = button(r.clear), .add = r.add ? button(r.add) : nullptr,
            .typed = r.typed == Typed::IdAndName ? LookupPair::Typed::IdAndName
                     : r.typed == Typed::IdOnly  ? LookupPair::Typed::IdOnly
                                                 : LookupPair::Typed::None,
            .leave = r.leave == Leave::Warn ? LookupPair::Leave::Warn
                     : r.leave == Leave::Silent ? LookupPair::Leave::Keep
                                                : LookupPair::Leave::NoCheck,
            // The customer group is taken whenever its box is left.
            .heldBySearch = r.leave != Leave::Silent, .heldBySubForm = true,
            .missing = QStringLiteral(" ID Not Available in %1 ! \rPlease Insert the ID Info in %1 ")
                           .arg(QLatin1String(r.masterWord)),
            .icon = ui::Icon::Critical, .title = QStringLiteral("Warning")};
        if (r.addWindow)
            pair.addWindow = r.addWindow;
        // The products list's item look-up ends the sub-window's hold on the boxes.
        if (r.code == &frmCustomer::mlngItemCode)
            pair.found = [] { gbooSubFormOpen = false; };
        m_pairs.insert(QLatin1String(r.idBox), &addLookupPair(std::move(pair)));
    }
}

void frmCustomer::referenceSearch(const QString& idBox) {
    lookUpPair(*m_pairs.value(idBox));
}

void frmCustomer::referenceClear(const QString& idBox) {
    m_pairs.value(idBox)->clear->click();
}
