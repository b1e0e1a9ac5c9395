// The references of the supplier window to other masters: state, area, country, tax form,
// price list, discount list, purchase account and supplier account. Each is an ID box and a
// name box with Search and Clear buttons; F2 in the ID box searches.
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "masters/frmSupplier.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using namespace Public_Dec;
using namespace quillora;

struct frmSupplier::Reference {
    const char *idBox, *nameBox, *search, *clear;
    const char *table, *codeField, *idField, *nameField;
    bool idSecond; // the table's first columns are code, ID, name (not code, name, ID)
    int frmSupplier::*code;
    const char* masterWord; // in the warning of an unknown ID; nullptr: leaving checks nothing
};

namespace {

using Ref = frmSupplier::Reference;

const Ref kReferences[] = {
    {"txtStateID", "txtStateName", "btnSearchState", "btnStateID", "STATEMASTER", "StateCode", "StateID", "StateName",
     false, &frmSupplier::mlngStateCode, nullptr},
    {"txtAreaID", "txtAreaName", "btnSearchArea", "btnAreaID", "AREAMASTER", "AreaCode", "AreaID", "AreaName", false,
     &frmSupplier::mlngAreaCode, "AreaMaster"},
    {"txtCountryId", "txtCountryName", "btnSearchCountry", "btnClearCountry", "COUNTRYMASTER", "CountryCode",
     "CountryID", "CountryName", true, &frmSupplier::mlngCountryCode, "CountryMaster"},
    {"txtTaxFormID", "txtTaxFormName", "btnTaxFormSearch", "btnTaxFormClear", "TAXFORMMASTER", "TaxFormCode",
     "TaxFormID", "TaxFormName", false, &frmSupplier::mlngTaxFormCode, nullptr},
    {"txtPriceListId", "txtPriceListName", "btnSearchPriceList", "btnClearPriceList", "PRICELISTMASTER",
     "PriceListCode", "PriceListID", "PriceListName", false, &frmSupplier::mlngPriceListCode, "PriceListMaster"},
    {"txtDiscountId", "txtDiscountName", "btnSearchDiscount", "btnClearDiscount", "DISCOUNTMASTER", "DiscountCode",
     "DiscountID", "DiscountName", false, &frmSupplier::mlngDiscountCode, "DiscountMaster"},
    {"txtPurchaseAccountCodeID", "txtPurchaseAccountName", "cmdSearchPurchaseAccount", "cmdClearPurchaseAccount",
     "ACCMASTER", "AcCode", "AcRefName", "AcName", false, &frmSupplier::mlngPurchaseAccountCode, nullptr},
    {"txtSupplierAccountID", "txtSupplierAccountName", "cmdSearchSupplierAccount", "cmdClearSupplierAccount",
     "ACCMASTER", "AcCode", "AcRefName", "AcName", false, &frmSupplier::mlngSupplierAccountCode, nullptr},
};

const Ref* referenceOf(const QString& idBox) {
    for (const Ref& r : kReferences)
        if (idBox == QLatin1String(r.idBox))
            return &r;
    return nullptr;
}

} // namespace

int& frmSupplier::codeOf(const Reference& r) {
    return this->*r.code;
}

QWidget* frmSupplier::referenceButtons(const QString& idBox) {
    const Ref* r = referenceOf(idBox);
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    for (const auto& [name, icon] : {std::pair{r->search, QStyle::SP_FileDialogContentsView},
                                     std::pair{r->clear, QStyle::SP_LineEditClearButton}}) {
        auto* b = new QPushButton(holder);
        b->setObjectName(QLatin1String(name));
        b->setIcon(style()->standardIcon(icon));
        b->setFocusPolicy(Qt::NoFocus);
        m_buttons.insert(QLatin1String(name), b);
        row->addWidget(b);
    }
    return holder;
}

void frmSupplier::wireReferences() {
    for (const Ref& r : kReferences) {
        const QString id = QLatin1String(r.idBox);
        bindKey(box(id), Qt::Key_F2, [this, id] { referenceSearch(id); });
        connect(button(QLatin1String(r.search)), &QPushButton::clicked, this, [this, id] { referenceSearch(id); });
        connect(button(QLatin1String(r.clear)), &QPushButton::clicked, this, [this, id] { referenceClear(id); });
        if (r.masterWord)
            whenLeft(box(id), [this, &r] { run(QLatin1String(r.idBox) + QStringLiteral("_LostFocus"), [&] { referenceLeave(r); }); });
    }
}

void frmSupplier::showReference(const Reference& r, int code) {
    int& kept = codeOf(r);
    if (!GetData(QLatin1String(r.table), QLatin1String(r.codeField), code)) {
        box(QLatin1String(r.idBox))->clear();
        box(QLatin1String(r.nameBox))->clear();
        kept = 0;
        return;
    }
    box(QLatin1String(r.idBox))->setText((r.idSecond ? gstrSearchName : gstrSearchID).trimmed());
    box(QLatin1String(r.nameBox))->setText((r.idSecond ? gstrSearchID : gstrSearchName).trimmed());
    kept = glngSearchCode;
}

void frmSupplier::referenceSearch(const QString& idBox) {
    run(idBox + QStringLiteral("_KeyDown"), [&] {
        const Ref& r = *referenceOf(idBox);
        const Found found = search({QLatin1String(r.table), QLatin1String(r.codeField), QLatin1String(r.idField),
                                    QLatin1String(r.nameField), QString()},
                                   box(QLatin1String(r.idBox))->text().trimmed(),
                                   box(QLatin1String(r.nameBox))->text().trimmed());
        if (found.code > 0)
            showReference(r, found.code);
    });
}

void frmSupplier::referenceClear(const QString& idBox) {
    run(QLatin1String(referenceOf(idBox)->clear) + QStringLiteral("_Click"), [&] {
        const Ref& r = *referenceOf(idBox);
        box(QLatin1String(r.idBox))->clear();
        box(QLatin1String(r.nameBox))->clear();
        codeOf(r) = 0;
        box(QLatin1String(r.idBox))->setFocus();
    });
}

// Leaving the ID box takes the row of the typed ID; an unknown ID is refused with a warning.
void frmSupplier::referenceLeave(const Reference& r) {
    QLineEdit* idBox = box(QLatin1String(r.idBox));
    const QString typed = idBox->text().trimmed();
    if (typed.isEmpty() || gbooSubFormOpen || gbooSearchOpen)
        return;
    if (GetData(QLatin1String(r.table), QLatin1String(r.idField), 0, typed)) {
        showReference(r, glngSearchCode);
        return;
    }
    codeOf(r) = 0;
    Tell(QStringLiteral(" ID Not Available in %1 ! \rPlease Insert the ID Info in %1 ").arg(QLatin1String(r.masterWord)),
         ui::Icon::Critical, QStringLiteral("Warning"));
    idBox->selectAll();
    idBox->setFocus();
}
