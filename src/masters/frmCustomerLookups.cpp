// The references of the customer window to other masters (group, state, area ... accounts)
// and the item of the products list: a pair of ID and name boxes with Search and Clear
// buttons and, for the masters, an Add button.
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "masters/frmCustomer.h"

#include <QHBoxLayout>
#include <QKeyEvent>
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
    // The Add button only puts the caret into the ID box: there is no master window to open.
    bool addOnlyFocuses = false;
    // A chosen row that is no longer found also clears the code.
    bool missClearsCode = false;
    // The boxes take the found values untrimmed.
    bool untrimmed = false;
};

namespace {

using Ref = frmCustomer::Reference;
using Typed = Ref::Typed;
using Leave = Ref::Leave;

// The Add buttons open the group, state, country, area, tax form, logistic, sales type, sales
// staff and general ledger masters, which are not part of the program yet: the buttons stay
// disabled (and the Insert key in the ID boxes opens nothing) until those windows exist.
const Ref kReferences[] = {
    {"txtCustGrID", "txtCustGrName", "btnAddCustomerGroup", "btnGroupID", "btnSearchGroup", "Click here to Add Group",
     "Search for Group ID and Name", "CUSTOMERGROUPMASTER", "CustomerGroupCode", "CustomerGroupID",
     "CustomerGroupName", true, &frmCustomer::mlngCustGrCode, Typed::IdAndName, Leave::Silent, "", false, true, true},
    {"txtStateID", "txtStateName", "btnAddState", "btnStateID", "btnSearchState", "Click here to Add State",
     "Search for StateID and Name", "STATEMASTER", "StateCode", "StateID", "StateName", false, nullptr,
     Typed::IdAndName, Leave::Warn, "StateMaster", false, true},
    {"txtCountryId", "txtCountryName", "btnCountryInsert", "btnCountryClear", "btnCountrySearch",
     "Click here to Add Country", "Search for Country ID and Name", "COUNTRYMASTER", "CountryCode", "CountryID",
     "CountryName", true, &frmCustomer::mlngCountryCode, Typed::IdAndName, Leave::Warn, "CountryMaster"},
    {"txtAreaID", "txtAreaName", "btnAddArea", "btnAreaID", "btnSearchArea", "Click here to Add Area",
     "Search for Area ID and Name", "AREAMASTER", "AreaCode", "AreaID", "AreaName", false, &frmCustomer::mlngAreaCode,
     Typed::IdAndName, Leave::Warn, "AreaMaster"},
    {"txtTaxFormID", "txtTaxFormName", "btnTaxFormInsert", "btnTaxFormClear", "btnTaxFormSearch",
     "Click here to Add Tax Form", "Search for Tax Form Id  and Name", "TAXFORMMASTER", "TaxFormCode", "TaxFormID",
     "TaxFormName", false, &frmCustomer::mlngTaxFormCode, Typed::IdAndName, Leave::Warn, "TaxFormMaster"},
    {"txtLogisticId", "txtLogisticName", "btnLogisticAdd", "btnLogisticClear", "btnLogisticSearch",
     "Click here to Add Logistic", "Search for Logistic Id and Name", "LOGISTICMASTER", "LogisticCode", "LogisticID",
     "LogisticName", true, &frmCustomer::mlngLogisticCode, Typed::IdOnly, Leave::NoCheck, ""},
    {"txtSalesPersonID", "txtSalesPersonName", "cmbSalesPersonInsert", "cmbSalesPersonClear", "cmbSearchSalesPerson",
     "Click here to Add Sales Person", "Search for Sales Person ID and Name", "SALESMAN", "SalesManCode",
     "SalesManRefName", "SalesManName", false, &frmCustomer::mlngSalesManCode, Typed::IdOnly, Leave::NoCheck, ""},
    {"txtSalesTypeID", "txtSalesTypeName", "btnAddSalesType", "cmdSalesTypeClear", "cmdSalesTypeSearch",
     "Click here to Add Sales Type", "Search for Sales Type ID and Name", "SALESTYPEMASTER", "SalesTypeCode",
     "SalesTypeID", "SalesTypeName", false, &frmCustomer::mlngSalesTypeCode, Typed::IdAndName, Leave::NoCheck, ""},
    {"txtPriceListID", "txtPriceListName", "btnAddPriceList", "cmdPriceListClear", "cmdPriceListSearch",
     "Click here to Add Price List", "Search for Price List ID and Name", "PRICELISTMASTER", "PriceListCode",
     "PriceListID", "PriceListName", false, &frmCustomer::mlngPriceListCode, Typed::IdAndName, Leave::Warn,
     "PriceListMaster", true},
    {"txtDiscountID", "txtDiscountName", "btnAddDiscountList", "cmdDiscountClear", "cmdDiscountSearch",
     "Click here to Add Discount", "Search for Discount ID and Name", "DISCOUNTMASTER", "DiscountCode", "DiscountID",
     "DiscountName", false, &frmCustomer::mlngDiscountCode, Typed::IdAndName, Leave::NoCheck, "", true},
    {"txtSalesAccountCodeID", "txtSalesAccountName", "cmdAddSalesAccount", "cmdClearSalesAccount",
     "cmdSearchSalesAccount", "Click here to Add Sales Account/Code", "Search for Sales Account/Code ID and Name",
     "ACCMASTER", "AcCode", "AcRefName", "AcName", false, &frmCustomer::mlngSalesAccountCode, Typed::IdOnly,
     Leave::NoCheck, ""},
    {"txtCustomerAccountID", "txtCustomerAccountName", "cmdCustomerAccount", "cmdClearCustomerAccount",
     "cmdSearchCustomerAccount", "Click here to Add Customer Account/Code",
     "Search for Customer Account/Code ID and Name", "ACCMASTER", "AcCode", "AcRefName", "AcName", false,
     &frmCustomer::mlngCustomerAccountCode, Typed::Freely, Leave::NoCheck, ""},
    {"txtItemID", "txtItemName", nullptr, "cmdClearItem", "cmdSearchItem", "", "Search for Item ID and Name", "ITEM",
     "ItemCode", "ItemRefNo", "ItemName", false, &frmCustomer::mlngItemCode, Typed::IdAndName, Leave::Warn,
     "ItemMaster", false, true},
};

const Ref* referenceOf(const QString& box) {
    for (const Ref& r : kReferences)
        if (box == QLatin1String(r.idBox) || box == QLatin1String(r.nameBox))
            return &r;
    return nullptr;
}

// The ID and name of the row the last look-up found, in the reference's boxes.
void showFound(const Ref& r, QLineEdit* idBox, QLineEdit* nameBox) {
    const QString id = r.idSecond ? gstrSearchName : gstrSearchID;
    const QString name = r.idSecond ? gstrSearchID : gstrSearchName;
    idBox->setText(r.untrimmed ? id : id.trimmed());
    nameBox->setText(r.untrimmed ? name : name.trimmed());
}

// A printable character typed into a box with this rule replaces the box's text, in capitals,
// and opens the search instead of being typed; the quotes are dropped, blanks and control
// keys pass.
class TypingOpensSearch : public QObject {
public:
    TypingOpensSearch(QObject* parent, std::function<void()> search) : QObject(parent), m_search(std::move(search)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.size() != 1 || text[0].unicode() < 32 || text[0] == QLatin1Char(' ') || text[0].unicode() == 127)
            return false;
        if (text != QLatin1String("'") && text != QLatin1String("\"")) {
            static_cast<QLineEdit*>(watched)->setText(text.toUpper());
            m_search();
        }
        return true;
    }

private:
    std::function<void()> m_search;
};

} // namespace

int& frmCustomer::codeOf(const Reference& r) {
    return r.code ? this->*r.code : glngStateCode;
}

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
        return b;
    };
    if (r->add)
        picture(r->add, QStyle::SP_FileDialogNewFolder, r->addTip)->setEnabled(r->addOnlyFocuses);
    picture(r->search, QStyle::SP_FileDialogContentsView, r->searchTip);
    picture(r->clear, QStyle::SP_LineEditClearButton, "Clear ID & Name");
    return holder;
}

void frmCustomer::wireReferences() {
    for (const Ref& r : kReferences) {
        QLineEdit* idBox = box(r.idBox);
        const QString id = QLatin1String(r.idBox);
        bindKey(idBox, Qt::Key_F2, [this, id] { referenceSearch(id); });
        connect(button(r.search), &QPushButton::clicked, this, [this, id] { referenceSearch(id); });
        connect(button(r.clear), &QPushButton::clicked, this, [this, id] { referenceClear(id); });
        if (r.add && r.addOnlyFocuses)
            connect(button(r.add), &QPushButton::clicked, idBox, [idBox] { idBox->setFocus(); });
        if (r.typed != Typed::Freely) {
            const QString procedure = id + QStringLiteral("_KeyPress");
            idBox->installEventFilter(new TypingOpensSearch(idBox, [this, &r, procedure] {
                run(procedure, [&] { referenceSearchWith(r, box(r.idBox)->text(), box(r.nameBox)->text().trimmed()); });
            }));
        }
        if (r.typed == Typed::IdAndName) {
            QLineEdit* nameBox = box(r.nameBox);
            const QString procedure = QLatin1String(r.nameBox) + QStringLiteral("_KeyPress");
            nameBox->installEventFilter(new TypingOpensSearch(nameBox, [this, &r, procedure] {
                run(procedure, [&] { referenceSearchWith(r, box(r.idBox)->text().trimmed(), box(r.nameBox)->text()); });
            }));
        }
        if (r.leave != Leave::NoCheck)
            onLostFocus(idBox, id + QStringLiteral("_LostFocus"), [this, &r] { referenceLeave(r); });
    }
}

void frmCustomer::referenceSearch(const QString& idBox) {
    const Ref* r = referenceOf(idBox);
    run(idBox + QStringLiteral("_KeyDown"),
        [&] { referenceSearchWith(*r, box(r->idBox)->text().trimmed(), box(r->nameBox)->text().trimmed()); });
}

// The search dialog on the reference's table; a dialog closed without a choice changes nothing.
void frmCustomer::referenceSearchWith(const Reference& r, const QString& idText, const QString& nameText) {
    const Found found = search({r.table, r.codeField, r.idField, r.nameField, ""}, idText, nameText);
    if (found.code == 0)
        return;
    int& code = codeOf(r);
    code = found.code;
    QLineEdit* idBox = box(r.idBox);
    QLineEdit* nameBox = box(r.nameBox);
    if (GetData(r.table, r.codeField, code)) {
        showFound(r, idBox, nameBox);
        code = glngSearchCode;
    } else {
        idBox->clear();
        nameBox->clear();
        if (r.missClearsCode)
            code = 0;
    }
    if (r.code == &frmCustomer::mlngItemCode)
        gbooSubFormOpen = false;
}

void frmCustomer::referenceClear(const QString& idBox) {
    run(QStringLiteral("%1_Click").arg(QLatin1String(referenceOf(idBox)->clear)), [&] {
        const Ref& r = *referenceOf(idBox);
        box(r.idBox)->clear();
        box(r.nameBox)->clear();
        codeOf(r) = 0;
        box(r.idBox)->setFocus();
    });
}

// Leaving the ID box takes the row of the typed ID; an unknown ID is refused with a warning
// and the caret stays in the box (the customer group ignores it).
void frmCustomer::referenceLeave(const Reference& r) {
    QLineEdit* idBox = box(r.idBox);
    const QString typed = idBox->text().trimmed();
    if (typed.isEmpty() || gbooSubFormOpen)
        return;
    if (r.leave != Leave::Silent && (gbooSearchOpen || !gbooSearchCodeText))
        return;
    if (GetData(r.table, r.idField, 0, typed)) {
        showFound(r, idBox, box(r.nameBox));
        codeOf(r) = glngSearchCode;
        return;
    }
    if (r.leave == Leave::Silent)
        return;
    codeOf(r) = 0;
    const QString word = QLatin1String(r.masterWord);
    Tell(QStringLiteral(" ID Not Available in %1 ! \rPlease Insert the ID Info in %1 ").arg(word), ui::Icon::Critical,
         QStringLiteral("Warning"));
    idBox->selectAll();
    idBox->setFocus();
}
