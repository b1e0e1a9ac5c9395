// The references of the supplier window to other masters: state, area, country, tax form,
// price list, discount list, purchase account and supplier account, each an ID box and a name
// box with Search, Clear and (where the master is part of the program) Add buttons.
#include "core/Public_Dec.h"
#include "masters/frmAreaMaster.h"
#include "masters/frmGeneral.h"
#include "masters/frmStateMaster.h"
#include "masters/frmSupplier.h"
#include "platform/ui/WindowRegistry.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using namespace Public_Dec;
using namespace quillora;

struct frmSupplier::Reference {
    const char *idBox, *nameBox, *search, *clear, *add;
    const char *table, *codeField, *idField, *nameField;
    bool idSecond; // the table's first columns are code, ID, name (not code, name, ID)
    int frmSupplier::*code;
    LookupPair::Typed typed;
    LookupPair::Leave leave;
    const char* masterWord; // in the warning of an unknown ID
    QWidget* (*addWindow)();
};

namespace {

using Ref = frmSupplier::Reference;
using Typed = MasterWindow::LookupPair::Typed;
using Leave = MasterWindow::LookupPair::Leave;

template <class W>
QWidget* master() {
    return &ui::WindowRegistry::single<W>();
}

// The country and tax form masters are not part of the program yet: their Add buttons stay
// disabled; the price and discount lists have no master to add from here.
const Ref kSupplierLookupsReferences[] = {
    {"txtStateID", "txtStateName", "btnSearchState", "btnStateID", "btnAddState", "STATEMASTER", "StateCode",
     "StateID", "StateName", false, &frmSupplier::mlngStateCode, Typed::IdAndName, Leave::Keep, "",
     &master<frmStateMaster>},
    {"txtAreaID", "txtAreaName", "btnSearchArea", "btnAreaID", "btnAddArea", "AREAMASTER", "AreaCode", "AreaID",
     "AreaName", false, &frmSupplier::mlngAreaCode, Typed::IdAndName, Leave::Warn, "AreaMaster",
     &master<frmAreaMaster>},
    {"txtCountryId", "txtCountryName", "btnSearchCountry", "btnClearCountry", "txtAddCountry", "COUNTRYMASTER",
     "CountryCode", "CountryID", "CountryName", true, &frmSupplier::mlngCountryCode, Typed::IdOnly, Leave::Warn,
     "CountryMaster", nullptr},
    {"txtTaxFormID", "txtTaxFormName", "btnTaxFormSearch", "btnTaxFormClear", "btnTaxFormInsert", "TAXFORMMASTER",
     "TaxFormCode", "TaxFormID", "TaxFormName", false, &frmSupplier::mlngTaxFormCode, Typed::None, Leave::NoCheck, "",
     nullptr},
    {"txtPriceListId", "txtPriceListName", "btnSearchPriceList", "btnClearPriceList", nullptr, "PRICELISTMASTER",
     "PriceListCode", "PriceListID", "PriceListName", false, &frmSupplier::mlngPriceListCode, Typed::IdAndName,
     Leave::Warn, "PriceListMaster", nullptr},
    {"txtDiscountId", "txtDiscountName", "btnSearchDiscount", "btnClearDiscount", nullptr, "DISCOUNTMASTER",
     "DiscountCode", "DiscountID", "DiscountName", false, &frmSupplier::mlngDiscountCode, Typed::IdAndName,
     Leave::Warn, "DiscountMaster", nullptr},
    {"txtPurchaseAccountCodeID", "txtPurchaseAccountName", "cmdSearchPurchaseAccount", "cmdClearPurchaseAccount",
     "cmdAddPurchaseAccount", "ACCMASTER", "AcCode", "AcRefName", "AcName", false,
     &frmSupplier::mlngPurchaseAccountCode, Typed::None, Leave::NoCheck, "", &master<frmGeneral>},
    {"txtSupplierAccountID", "txtSupplierAccountName", "cmdSearchSupplierAccount", "cmdClearSupplierAccount",
     "cmdSupplierAccount", "ACCMASTER", "AcCode", "AcRefName", "AcName", false, &frmSupplier::mlngSupplierAccountCode,
     Typed::None, Leave::NoCheck, "", &master<frmGeneral>},
};

const Ref* referenceOf(const QString& idBox) {
    for (const Ref& r : kSupplierLookupsReferences)
        if (idBox == QLatin1String(r.idBox))
            return &r;
    return nullptr;
}

} // namespace

void frmSupplier::compactButton(QPushButton* b) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setMaximumWidth(b->iconSize().width() + 12);
}

QWidget* frmSupplier::referenceButtons(const QString& idBox) {
    const Ref* r = referenceOf(idBox);
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (const auto& [name, icon] : {std::pair{r->add, QStyle::SP_FileDialogNewFolder},
                                     std::pair{r->search, QStyle::SP_FileDialogContentsView},
                                     std::pair{r->clear, QStyle::SP_LineEditClearButton}}) {
        if (!name)
            continue;
        auto* b = new QPushButton(holder);
        b->setObjectName(QLatin1String(name));
        b->setIcon(style()->standardIcon(icon));
        compactButton(b);
        m_buttons.insert(QLatin1String(name), b);
        row->addWidget(b);
    }
    return holder;
}

void frmSupplier::wireReferences() {
    for (const Ref& r : kSupplierLookupsReferences) {
        LookupPair pair{
            .idBox = box(QLatin1String(r.idBox)), .nameBox = box(QLatin1String(r.nameBox)), .code = &(this->*r.code),
            .lookup = {QLatin1String(r.table), QLatin1String(r.codeField), QLatin1String(r.idField),
                       QLatin1String(r.nameField), {}},
            .idBeforeName = r.idSecond, .search = button(QLatin1String(r.search)),
            .clear = button(QLatin1String(r.clear)), .add = r.add ? button(QLatin1String(r.add)) : nullptr,
            .typed = r.typed, .ctrlEnterSwitches = r.typed != Typed::None, .leave = r.leave, .heldBySubForm = true,
            .missing = QStringLiteral(" ID Not Available in %1 ! \rPlease Insert the ID Info in %1 ")
                           .arg(QLatin1String(r.masterWord)),
            .icon = ui::Icon::Critical, .title = QStringLiteral("Warning")};
        if (r.addWindow)
            pair.addWindow = r.addWindow;
        m_pairs.insert(QLatin1String(r.idBox), &addLookupPair(std::move(pair)));
    }
}

void frmSupplier::referenceSearch(const QString& idBox) {
    lookUpPair(*m_pairs.value(idBox));
}

void frmSupplier::referenceClear(const QString& idBox) {
    m_pairs.value(idBox)->clear->click();
}
