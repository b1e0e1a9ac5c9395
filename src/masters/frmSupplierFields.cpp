// The fields of the supplier window: its boxes, lists and check boxes with the columns they are
// stored in, and their layout.
#include "core/Formatting.h"
#include "core/Public_Dec.h"
#include "masters/frmSupplier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

using namespace Public_Dec;
using namespace quillora;
using namespace quillora::masters;

namespace {

// Where a field sits: the supplier and its address, its statutory numbers, its purchase terms,
// the accounts its purchases post to.
enum Group { Party, Statutory, Purchase, Accounts };
struct Frame {
    const char* title;
    int column; // 0 to 2, left to right
};
const Frame kSupplierFieldsFrames[] = {{"Supplier", 0}, {"Statutory", 1}, {"Purchase", 2}, {"Accounts", 2}};

// A row of the window in Tab order: a text box (column empty: a reference's box, stored by its
// code), a list or a check box, with its label.
struct Field {
    enum Kind { Text, Number, Reference, List, Check } kind;
    const char* name;
    const char* label;
    Group group;
    const char* column = nullptr;
    int length = 50;
    std::initializer_list<std::pair<int, const char*>> entries = {};
};

// The references' name boxes follow their ID boxes on the same row.
const Field kSupplierFieldsFields[] = {
    {Field::Text, "txtPrintName", "Print Name", Party, "SupplierPrintName"},
    {Field::Text, "txtAdd1", "Address", Party, "SuppOffAdd1"},
    {Field::Text, "txtAdd2", "", Party, "SuppOffAdd2"},
    {Field::Text, "txtAdd3", "", Party, "SuppOffAdd3"},
    {Field::Text, "txtAdd4", "", Party, "SuppOffAdd4"},
    {Field::Reference, "txtAreaID", "Area", Party},
    {Field::Reference, "txtStateID", "State", Party},
    {Field::Reference, "txtCountryId", "Country", Party},
    {Field::Text, "txtPhone", "Phone", Party, "SuppOffPhone"},
    {Field::Text, "txtMobile", "Mobile", Party, "SuppMobileNo"},
    {Field::Text, "txtFax", "Fax", Party, "SuppFaxNo"},
    {Field::Text, "txtEMail", "E-Mail", Party, "SuppEmailId"},
    {Field::Text, "txtWebPage", "Web Site", Party, "SuppWebPage"},
    {Field::Text, "txtKindAttn", "Kind Attn", Party, "SuppKindAttn"},
    {Field::Text, "txtDesgn", "Designation", Party, "SuppDesign"},
    {Field::Text, "txtGST", "TIN No", Statutory, "SuppGST"},
    {Field::Text, "txtCST", "CST No", Statutory, "SuppCST"},
    {Field::Text, "txtPermanentIncomeTaxNumber", "PAN", Statutory, "PermanentIncomeTaxNumber"},
    {Field::Text, "txtCEDNumber", "CED No", Statutory, "CEDNumber"},
    {Field::Text, "txtRange", "License No", Statutory, "SuppLisence"},
    {Field::Check, "chkRateTaxIncluded", "Rate Tax Included", Statutory, "RateTaxIncluded"},
    {Field::Text, "txtExiseRegisterNumber", "Excise Reg No", Statutory, "ExiseRegisterNumber"},
    {Field::Text, "txtExiseRange", "Excise Range", Statutory, "ExiseRange"},
    {Field::Text, "txtExiseDivisionNumber", "Excise Division", Statutory, "ExiseDivision"},
    {Field::Text, "txtExiseCollectRate", "Collectorate", Statutory, "ExiseCollectrate"},
    {Field::Text, "txtEccNumber", "ECC No", Statutory, "ECCNumber"},
    {Field::Text, "txtExiseRangeAddress", "Range Address", Statutory, "ExiseRangeAddress"},
    {Field::List, "cmbTaxType", "Tax Type", Statutory, "TaxType", 0,
     {{0, "No Tax"}, {1, "VAT"}, {2, "CST"}, {3, "100 % Eou"}}},
    {Field::List, "cmbExciseType", "Excise Type", Statutory, "ExciseType", 0, {{0, "No Excise"}, {1, "Excise"}}},
    {Field::Reference, "txtTaxFormID", "Tax Form", Statutory},
    {Field::List, "cmbSupplierType", "Supplier Type", Purchase, "SupplierType", 0, {{1, "Manfacturer"}, {2, "Dealer"}}},
    {Field::List, "cmbActiveStatus", "Status", Purchase, "ActiveStatus", 0, {{1, "Acive"}, {2, "Cancel"}}},
    {Field::Check, "chkPORequired", "PO Required to make purchase entry", Purchase, "PORequired"},
    {Field::List, "cmbPriceOption", "Price Option", Purchase, "PriceOption", 0,
     {{1, "Standard Price"}, {2, "Special Price"}, {3, "PriceLookup"}, {4, "Last Bill Price"}}},
    {Field::List, "cmbPriceBasedOn", "PriceBasedOn", Purchase, "PriceBasedOn", 0,
     {{0, "[None]"}, {1, "Price List"}, {2, "Discount List"}, {3, "Both"}}},
    {Field::Reference, "txtPriceListId", "Price List", Purchase},
    {Field::Reference, "txtDiscountId", "Discount List", Purchase},
    {Field::Number, "txtCreditDays", "Credit Days", Purchase, "SuppCreditDays", 10},
    {Field::Number, "txtCreditLimit", "Credit Limit", Purchase, "SuppCreditLimit", 10},
    {Field::List, "cmbCreditDaysFrom", "Credit Days Claculate from ", Purchase, "CreditDaysFrom", 0,
     {{1, "GRN Date"}, {2, "Bill Date"}}},
    {Field::List, "cmbExiseCalculation", "Exise Amount Calculation", Purchase, "ExiseCalculation", 0,
     {{1, "Exclusing"}, {2, "Including"}}},
    {Field::List, "cmbVatCalculation", "VAT Amount Calculation", Purchase, "VATCalculation", 0,
     {{1, "Exclusing"}, {2, "Including"}}},
    {Field::List, "cmbCalculateOnFreeQuantity", "Calculate Tax on Free Qnty", Purchase, "CalculateOnFreeQuantity", 0,
     {{1, "No"}, {2, "Yes"}}},
    {Field::Reference, "txtPurchaseAccountCodeID", "Purchase A/c", Accounts},
    {Field::Reference, "txtSupplierAccountID", "Supplier A/c", Accounts},
};

// The fields that share the line of the field before them.
const char* const kSupplierFieldsBeside[] = {"txtMobile",     "txtCST",              "txtCEDNumber",
                                             "txtExiseRange", "txtExiseCollectRate", "txtCreditLimit"};

bool besidePrevious(const char* name) {
    return std::any_of(std::begin(kSupplierFieldsBeside), std::end(kSupplierFieldsBeside),
                       [name](const char* beside) { return qstrcmp(beside, name) == 0; });
}

// The references' boxes: ID and name, their lengths, and the code column they store.
struct ReferenceBoxes {
    const char *idBox, *nameBox;
    int idLength, nameLength;
    const char* column;
    int frmSupplier::*code;
};
const ReferenceBoxes kReferenceBoxes[] = {
    {"txtAreaID", "txtAreaName", 50, 50, "AreaCode", &frmSupplier::mlngAreaCode},
    {"txtStateID", "txtStateName", 50, 50, "StateCode", &frmSupplier::mlngStateCode},
    {"txtCountryId", "txtCountryName", 15, 50, "CountryCode", &frmSupplier::mlngCountryCode},
    {"txtTaxFormID", "txtTaxFormName", 10, 25, "TaxFormCode", &frmSupplier::mlngTaxFormCode},
    {"txtPriceListId", "txtPriceListName", 50, 50, "PriceListCode", &frmSupplier::mlngPriceListCode},
    {"txtDiscountId", "txtDiscountName", 50, 50, "DiscountCode", &frmSupplier::mlngDiscountCode},
    {"txtPurchaseAccountCodeID", "txtPurchaseAccountName", 15, 50, "PurchaseAccountCode",
     &frmSupplier::mlngPurchaseAccountCode},
    {"txtSupplierAccountID", "txtSupplierAccountName", 15, 50, nullptr, &frmSupplier::mlngSupplierAccountCode},
};

// The IDs and names the load brings for each reference, by their result names.
const std::pair<const char*, const char*> kLoadedNames[] = {
    {"StateId", "StateName"},         {"AreaId", "AreaName"},         {"CountryId", "CountryName"},
    {"TaxFormID", "TaxFormName"},     {"PriceListId", "PriceListName"}, {"DiscountId", "DiscountName"},
    {"AcRefNameOfPurchase", "AcNameOfPurchase"}, {"SupplierAccountID", "SupplierAccountName"}};
const char* const kLoadedFor[] = {"txtStateID",    "txtAreaID",      "txtCountryId",           "txtTaxFormID",
                                  "txtPriceListId", "txtDiscountId", "txtPurchaseAccountCodeID", "txtSupplierAccountID"};

const ReferenceBoxes* referenceBoxes(const QString& idBox) {
    for (const ReferenceBoxes& r : kReferenceBoxes)
        if (idBox == QLatin1String(r.idBox))
            return &r;
    return nullptr;
}

} // namespace

void frmSupplier::createFields() {
    auto lineEdit = [this](const char* name, int length) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(length);
        m_boxes.insert(QLatin1String(name), edit);
        return edit;
    };
    txtRefName = lineEdit("txtRefName", 50);
    txtRefName->setToolTip(QStringLiteral("Enter or Select the Supplier ID"));
    txtName = lineEdit("txtName", 50);
    txtName->setToolTip(QStringLiteral("Enter the Supplier Name"));
    for (const Field& f : kSupplierFieldsFields) {
        switch (f.kind) {
        case Field::Text:
        case Field::Number:
            lineEdit(f.name, f.length)->setAlignment(f.kind == Field::Number ? Qt::AlignRight : Qt::AlignLeft);
            break;
        case Field::Reference: {
            const ReferenceBoxes* r = referenceBoxes(QLatin1String(f.name));
            lineEdit(r->idBox, r->idLength);
            lineEdit(r->nameBox, r->nameLength);
            break;
        }
        case Field::List: {
            auto* combo = new QComboBox(this);
            combo->setObjectName(QLatin1String(f.name));
            for (const auto& [value, text] : f.entries)
                combo->addItem(QLatin1String(text), value);
            m_lists.insert(QLatin1String(f.name), combo);
            break;
        }
        case Field::Check: {
            auto* box = new QCheckBox(QLatin1String(f.label), this);
            box->setObjectName(QLatin1String(f.name));
            m_checks.insert(QLatin1String(f.name), box);
            break;
        }
        }
    }
    txtStateID = box(QStringLiteral("txtStateID"));
    txtStateName = box(QStringLiteral("txtStateName"));
}

void frmSupplier::buildControls() {
    createFields();
    btnSearchSupplier = makeButton("btnSearchSupplier", QString(), QStringLiteral("Search for Supplier"));
    btnSearchSupplier->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btnSupplierID = makeButton("btnSupplierID", QString(), QStringLiteral("Clear Supplier ID & Name"));
    btnSupplierID->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    for (QPushButton* b : {btnSearchSupplier, btnSupplierID})
        compactButton(b);
    btnSave = makeButton("btnSave", QStringLiteral("&Save"), QStringLiteral("Click here to Save/Update Information"));
    btnNew = makeButton("btnNew", QStringLiteral("&New"), QStringLiteral("Click here to Add New Supplier"));
    btnRemove = makeButton("btnRemove", QStringLiteral("&Delete"), QStringLiteral("Click here to Delete the Supplier"));
    btnExit = makeButton("btnExit", QStringLiteral("&Close"), QStringLiteral("Click here to Close this window"));
    setModeButtons(btnNew, btnSave, btnRemove);

    // Framed groups in three columns, read from left to right as the fields are entered: who
    // the supplier is, its statutory numbers, the terms its purchases are made on and the
    // accounts they post to. Each frame is a grid of label, field, second label, second field
    // and the buttons of a reference.
    QGridLayout* grids[std::size(kSupplierFieldsFrames)];
    QVBoxLayout* columns[3];
    auto* across = new QHBoxLayout;
    for (QVBoxLayout*& column : columns) {
        column = new QVBoxLayout;
        across->addLayout(column);
    }
    for (size_t g = 0; g < std::size(kSupplierFieldsFrames); ++g) {
        auto* frame = new QGroupBox(QLatin1String(kSupplierFieldsFrames[g].title), this);
        grids[g] = new QGridLayout(frame);
        grids[g]->setHorizontalSpacing(4);
        columns[kSupplierFieldsFrames[g].column]->addWidget(frame);
    }
    for (QVBoxLayout* column : columns)
        column->addStretch();
    // A field that shares its line, and a reference's ID, keep narrow, so that the three
    // columns fit the screen.
    const int narrow = fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWW"));
    int rows[std::size(kSupplierFieldsFrames)] = {};
    auto place = [&](Group g, const QString& label, QWidget* field, QWidget* name = nullptr, QWidget* buttons = nullptr) {
        QGridLayout* grid = grids[g];
        const int row = rows[g]++;
        if (!label.isEmpty())
            grid->addWidget(new QLabel(label, this), row, 0);
        if (name) {
            field->setMaximumWidth(narrow);
            grid->addWidget(field, row, 1);
            grid->addWidget(name, row, 2, 1, 2);
        } else {
            grid->addWidget(field, row, 1, 1, 3);
        }
        if (buttons)
            grid->addWidget(buttons, row, 4);
    };
    auto* idButtons = new QWidget(this);
    auto* idRow = new QHBoxLayout(idButtons);
    idRow->setContentsMargins(0, 0, 0, 0);
    idRow->setSpacing(2);
    idRow->addWidget(btnSearchSupplier);
    idRow->addWidget(btnSupplierID);
    place(Party, QStringLiteral("ID & Name"), txtRefName, txtName, idButtons);
    auto control = [this](const Field& f) -> QWidget* {
        if (f.kind == Field::List)
            return list(QLatin1String(f.name));
        if (f.kind == Field::Check)
            return check(QLatin1String(f.name));
        return box(QLatin1String(f.name));
    };
    const Field* previous = nullptr;
    for (const Field& f : kSupplierFieldsFields) {
        const QString label = f.kind == Field::Check ? QString() : QLatin1String(f.label);
        if (besidePrevious(f.name)) {
            // The second field of the line before: its label and field beside the first.
            QGridLayout* grid = grids[f.group];
            const int row = rows[f.group] - 1;
            QWidget* first = control(*previous);
            grid->removeWidget(first);
            grid->addWidget(first, row, 1);
            first->setMaximumWidth(narrow);
            auto* second = new QLabel(label, this);
            second->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(second, row, 2);
            control(f)->setMaximumWidth(narrow);
            grid->addWidget(control(f), row, 3);
        } else if (f.kind == Field::Reference) {
            const ReferenceBoxes* r = referenceBoxes(QLatin1String(f.name));
            place(f.group, label, box(QLatin1String(r->idBox)), box(QLatin1String(r->nameBox)),
                  referenceButtons(QLatin1String(r->idBox)));
        } else if (f.kind == Field::List) {
            // A list holds short entries: its label may take most of the line's width.
            QGridLayout* grid = grids[f.group];
            const int row = rows[f.group]++;
            grid->addWidget(new QLabel(label, this), row, 0, 1, 3);
            grid->addWidget(control(f), row, 3, 1, 2);
        } else {
            place(f.group, label, control(f));
        }
        previous = &f;
    }
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(across);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnSave, btnNew, btnRemove, btnExit})
        buttons->addWidget(b);
    outer->addLayout(buttons);

    // Enter and Tab move through the fields in the order of the table above, then the buttons.
    QList<QWidget*> order{txtRefName, txtName};
    for (const Field& f : kSupplierFieldsFields) {
        if (f.kind != Field::Reference) {
            order.append(control(f));
            continue;
        }
        const ReferenceBoxes* r = referenceBoxes(QLatin1String(f.name));
        order << box(QLatin1String(r->idBox)) << box(QLatin1String(r->nameBox));
    }
    order << btnSave << btnNew << btnRemove << btnExit;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    wireReferences();
}

void frmSupplier::resetLists() {
    for (QComboBox* combo : m_lists)
        combo->setCurrentIndex(0);
    for (QCheckBox* box : m_checks)
        box->setChecked(false);
}

SupplierRecord frmSupplier::record() const {
    SupplierRecord s;
    s.SuppCode = mlngSuppCode;
    s.SuppName = txtName->text().trimmed().toUpper();
    s.SuppRefName = txtRefName->text().trimmed().toUpper();
    s.SupplierAccountCode = mlngSupplierAccountCode;
    for (const Field& f : kSupplierFieldsFields) {
        switch (f.kind) {
        case Field::Text:
            s.values.append({f.column, box(QLatin1String(f.name))->text().trimmed()});
            break;
        case Field::Number:
            s.values.append({f.column, leadingNumber(box(QLatin1String(f.name))->text())});
            break;
        case Field::List:
            s.values.append({f.column, list(QLatin1String(f.name))->currentData().toInt()});
            break;
        case Field::Check:
            s.values.append({f.column, check(QLatin1String(f.name))->isChecked() ? 1 : 0});
            break;
        case Field::Reference:
            if (const ReferenceBoxes* r = referenceBoxes(QLatin1String(f.name)); r->column)
                s.values.append({r->column, this->*(r->code)});
            break;
        }
    }
    return s;
}

void frmSupplier::showSupplier(const db::Recordset& row) {
    mlngSuppCode = row.getInt("SuppCode");
    txtName->setText(row.getString("SuppName"));
    txtRefName->setText(row.getString("SuppRefName"));
    for (const Field& f : kSupplierFieldsFields) {
        switch (f.kind) {
        case Field::Text:
            box(QLatin1String(f.name))->setText(row.getString(QLatin1String(f.column)));
            break;
        case Field::Number:
            box(QLatin1String(f.name))->setText(QString::number(row.getDouble(QLatin1String(f.column)), 'g', 15));
            break;
        case Field::List: {
            // A stored value outside the list leaves the entry shown before.
            QComboBox* combo = list(QLatin1String(f.name));
            const int index = combo->findData(row.getInt(QLatin1String(f.column)));
            if (index >= 0)
                combo->setCurrentIndex(index);
            break;
        }
        case Field::Check:
            check(QLatin1String(f.name))->setChecked(row.getInt(QLatin1String(f.column)) == 1);
            break;
        case Field::Reference:
            break;
        }
    }
    for (const ReferenceBoxes& r : kReferenceBoxes)
        this->*(r.code) = row.getInt(QLatin1String(r.column ? r.column : "SupplierAccountCode"));
    for (int i = 0; i < 8; ++i) {
        const ReferenceBoxes* r = referenceBoxes(QLatin1String(kLoadedFor[i]));
        box(QLatin1String(r->idBox))->setText(row.getString(QLatin1String(kLoadedNames[i].first)).trimmed());
        box(QLatin1String(r->nameBox))->setText(row.getString(QLatin1String(kLoadedNames[i].second)).trimmed());
    }
}

void frmSupplier::Clear_Fields() {
    run(QStringLiteral("Clear_Fields"), [this] {
        for (const Field& f : kSupplierFieldsFields)
            if (f.kind == Field::Text || f.kind == Field::Number)
                box(QLatin1String(f.name))->clear();
        box(QStringLiteral("txtCreditDays"))->setText(QStringLiteral("0"));
        txtRefName->clear();
        txtName->clear();
        // The tax form stays: the next supplier is likely to use the same one.
        for (const ReferenceBoxes& r : kReferenceBoxes) {
            if (r.code == &frmSupplier::mlngTaxFormCode)
                continue;
            box(QLatin1String(r.idBox))->clear();
            box(QLatin1String(r.nameBox))->clear();
            this->*(r.code) = 0;
        }
    });
}
