// The item window's controls and layout, the wiring of its events and keys, and the rules of
// its check boxes and number boxes. Look-ups: frmProductNormalLookups.cpp; load, save and
// delete: frmProductNormalRecord.cpp.
#include "core/Formatting.h"
#include "core/Public_Dec.h"
#include "masters/frmProductNormalParts.h"
#include "sales/common/modSales.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>

using namespace Public_Dec;
using namespace quillora;
using namespace quillora::masters::item_boxes;

namespace {

// A stock limit once left. For an item with sub units it is a main.sub quantity: the sub units
// typed beyond a main unit are carried (0.15 with 12 to the box shows 1.03), in the quantity
// pattern of the decimal digits box, which becomes the current one. Otherwise the number takes
// the current pattern; a text that is no number stays.
void showStock(QLineEdit* box, const QLineEdit* subQuantity, const QLineEdit* formatDigits) {
    // The digits and the factor are small whole numbers; a box beyond them is a failure.
    const auto small = [](double v) {
        if (v > 32767 || v < -32768)
            throw std::overflow_error("number too large");
        return short(v);
    };
    const double units = number(subQuantity);
    if (units > 0) {
        gstrQtyFormat = Make_Digits(small(std::floor(number(formatDigits))));
        QString text = plain(number(box));
        modSales::CONVERT_TO_UOM(text, small(std::nearbyint(units))); // halves to the even number
        box->setText(formatNumber(leadingNumber(text), gstrQtyFormat));
        return;
    }
    bool numeric = false;
    const double value = box->text().toDouble(&numeric);
    if (numeric)
        box->setText(formatNumber(value, gstrQtyFormat));
}

} // namespace

frmProductNormal::frmProductNormal(QWidget* parent)
    : MasterWindow(QStringLiteral("frmProductNormal"), QStringLiteral("Item Master"), Options{}, parent) {
    // The process's item master is the one the operator opened; none is made before that.
    gItemMasterForm = this;
    buildControls();
    setModeButtons(btnNew, btnSave, btnRemove);
    connect(btnSave, &QPushButton::clicked, this, &frmProductNormal::btnSave_Click);
    connect(btnNew, &QPushButton::clicked, this, &frmProductNormal::btnNew_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmProductNormal::btnRemove_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmProductNormal::btnExit_Click);
    connect(chkDiscountAvailable, &QCheckBox::toggled, this, &frmProductNormal::chkDiscountAvailable_Click);
    connect(chkExpDateRequired, &QCheckBox::toggled, this, &frmProductNormal::chkExpDateRequired_Click);
    connect(txtItemRefName, &QLineEdit::editingFinished, this, &frmProductNormal::txtItemRefName_LostFocus);
    connect(txtItemName, &QLineEdit::editingFinished, this, &frmProductNormal::txtItemName_LostFocus);
    connect(txtSubQuantity, &QLineEdit::editingFinished, this, &frmProductNormal::txtSubQuantity_LostFocus);
    // A box's rule once it is left, under the box's own procedure name.
    const auto onLeave = [this](QLineEdit* b, std::function<void()> rule) {
        connect(b, &QLineEdit::editingFinished, this, [this, b, rule] { run(b->objectName() + "_LostFocus", rule); });
    };
    // The purchase price and the three sale prices read as amounts once left; what is no
    // number reads 0.00.
    for (QLineEdit* b : {txtItemUnitPrice, txtSaleRate, txtDealerSalePrice, txtMRPSalePrice})
        onLeave(b, [b] {
            bool ok = false;
            const double v = b->text().trimmed().toDouble(&ok);
            b->setText(amount(ok ? v : 0));
        });
    for (QLineEdit* b : {txtMinimumStock, txtMaximumStock})
        onLeave(b, [this, b] { showStock(b, txtSubQuantity, txtFormatDigits); });
    onLeave(txtFormatDigits, [this] {
        if (number(txtFormatDigits) <= 0)
            txtFormatDigits->setText("0");
    });
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });
    bindKey(nullptr, QKeyCombination(Qt::AltModifier, Qt::Key_F10), [this] {
        mbooKeepAfterSave = true;
        btnSave_Click();
        mbooKeepAfterSave = false;
    });
    wirePairs();
    Form_Load();
}

frmProductNormal::~frmProductNormal() = default;

void frmProductNormal::buildControls() {
    // Framed groups in three columns, filled in the order Enter moves through the fields:
    // the item and its taxes; units and prices; stock and the rest. The buttons run below.
    QVBoxLayout* columns[3];
    auto* across = new QHBoxLayout;
    for (QVBoxLayout*& column : columns) {
        column = new QVBoxLayout;
        across->addLayout(column);
    }
    QGridLayout* grid = nullptr;
    int row = 0;
    auto group = [&](const char* title, int column) {
        auto* frame = new QGroupBox(QLatin1String(title), this);
        grid = new QGridLayout(frame);
        row = 0;
        columns[column]->addWidget(frame);
    };
    auto box = [this](const char* name, int length, const QString& tip, const QString& text = {}) {
        auto* b = new QLineEdit(text, this);
        b->setObjectName(QLatin1String(name));
        if (length > 0)
            b->setMaxLength(length);
        b->setToolTip(tip);
        return b;
    };
    auto list = [this](const char* name, const QString& tip) {
        auto* l = new QComboBox(this);
        l->setObjectName(QLatin1String(name));
        l->setToolTip(tip);
        return l;
    };
    auto check = [this](const char* name, const QString& text, const QString& tip) {
        auto* c = new QCheckBox(text, this);
        c->setObjectName(QLatin1String(name));
        c->setToolTip(tip);
        return c;
    };
    auto line = [&](const QString& label, const QList<QWidget*>& controls) {
        // A label shows "&&" as written; the caption means one ampersand.
        grid->addWidget(new QLabel(QString(label).replace(QLatin1String("&&"), QLatin1String("&")), this), row, 0);
        int col = 1;
        for (QWidget* w : controls)
            // A lone box takes the width of an ID and name pair.
            grid->addWidget(w, row, col++, 1, controls.size() == 1 ? 2 : 1);
        ++row;
    };
    const QString zero = QStringLiteral("0"), price = QStringLiteral("0.00");
    // The buttons beside the look-up boxes take the focus only when clicked.
    auto side = [this](const char* name, const QString& text, const QString& tip = {}) {
        QPushButton* b = makeButton(name, text, tip);
        b->setFocusPolicy(Qt::ClickFocus);
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 12);
        return b;
    };
    // The add buttons open the group, make, location and unit masters.
    auto add = [&](const char* name, const QString& tip = {}) { return side(name, "+", tip); };
    // A look-up row: the ID and name boxes, their search ("...") and clear ("X") buttons and,
    // for a master, its add button.
    auto lookupRow = [&](const QString& label, QLineEdit* id, QLineEdit* name, QPushButton*& search,
                         const char* searchName, QPushButton*& clear, const char* clearName,
                         QPushButton** plus = nullptr, const char* plusName = nullptr) {
        search = side(searchName, "...");
        clear = side(clearName, "X");
        QList<QWidget*> controls{id, name, search, clear};
        if (plus)
            controls << (*plus = add(plusName));
        line(label, controls);
    };

    group("Item", 0);
    txtRefName = box("txtRefName", 15, "Enter or Select Item Group ID");
    txtItemGrName = box("txtItemGrName", 50, "Enter Item Group Name");
    lookupRow("Item Group && Name", txtRefName, txtItemGrName, btnSearchGroup, "btnSearchGroup", btnItemGroup,
              "btnItemGroup", &btnItemGrAdd, "btnItemGrAdd");
    txtItemRefName = box("txtItemRefName", 0, "Enter or Select Item ID");
    txtItemName = box("txtItemName", 50, "Enter Item Name");
    lookupRow("Item ID && Name", txtItemRefName, txtItemName, btnSerachItem, "btnSerachItem", btnItemID, "btnItemID");
    txtItemPrintName = box("txtItemPrintName", 50, "Enter the Print Name");
    line("Print Name", {txtItemPrintName});
    txtCommodityCode = box("txtCommodityCode", 50, "Enter the  Commodity Code");
    line("Commodity Code", {txtCommodityCode});
    txtItemMakeID = box("txtItemMakeID", 15, "Enter or Select Item Make ID");
    txtItemMakeName = box("txtItemMakeName", 50, "Enter or Select Item Make Name");
    lookupRow("Item Make Id", txtItemMakeID, txtItemMakeName, btnSearchItemMake, "btnSearchItemMake", btnItemMakeId,
              "btnItemMakeId", &btnItemMakeAdd, "btnItemMakeAdd");
    txtLocationCode = box("txtLocationCode", 15, "Enter or Select Location ID");
    txtLocationName = box("txtLocationName", 50, "Enter Locatin Name");
    lookupRow("Location  Id", txtLocationCode, txtLocationName, btnSearchLocation, "btnSearchLocation", btnLocationId,
              "btnLocationId", &btnLocationAdd, "btnLocationAdd");
    group("Taxes", 0);
    txtVATTaxID = box("txtVATTaxID", 15, "Enter or Select  Vat ID");
    txtVATTaxName = box("txtVATTaxName", 50, "Enter or Select Vat Tax Name");
    lookupRow("VAT Tax", txtVATTaxID, txtVATTaxName, cmdSearchVATTax, "cmdSearchVATTax", cmdClearVATTax,
              "cmdClearVATTax");
    txtCSTTaxID = box("txtCSTTaxID", 15, "Enter or Select Cst ID");
    txtCSTTaxName = box("txtCSTTaxName", 50, "Enter or Select Cst Name");
    lookupRow("CST Tax", txtCSTTaxID, txtCSTTaxName, cmdSearchCSTTax, "cmdSearchCSTTax", cmdClearCSTTax,
              "cmdClearCSTTax");
    txtCEDTaxID = box("txtCEDTaxID", 15, "Enter or Select Exise ID");
    txtCEDTaxName = box("txtCEDTaxName", 50, "Enter or Select Exise Name");
    lookupRow("Exise", txtCEDTaxID, txtCEDTaxName, cmdSearchExise, "cmdSearchExise", cmdClearExise, "cmdClearExise");
    group("Units", 1);
    cmbItemBatchSerial = list("cmbItemBatchSerial", "Select Your Item Reference Type");
    cmbItemBatchSerial->addItem("None", 0);
    cmbItemBatchSerial->addItem("Batch No", 1);
    cmbItemBatchSerial->addItem("Serial No", 2);
    line("Item Ref Type", {cmbItemBatchSerial});
    cmbItemUOM = list("cmbItemUOM", "Select Your Batch No Required");
    btnUOMAdd = add("btnUOMAdd", "Click Here To Insert UOM");
    line("Unit Of Mesaurment", {cmbItemUOM, btnUOMAdd});
    cmbItemSubUOM = list("cmbItemSubUOM", "Select a unit from the list, or press Insert to add one");
    btnSubUOMAdd = add("btnSubUOMAdd", "Click Here To Insert Sub UOM");
    line("Sub UOM", {cmbItemSubUOM, btnSubUOMAdd});
    txtSubQuantity = box("txtSubQuantity", 10, "Enter the Sub Quantity", zero);
    line("Sub Quantity", {txtSubQuantity});
    txtFormatDigits = box("txtFormatDigits", 10, "Enter the Sub Quantity Decimal Digits", zero);
    line("Decimal Digits", {txtFormatDigits});
    cmbBaseUOM = list("cmbBaseUOM", "Select Base UOM");
    line("Base UOM", {cmbBaseUOM});
    txtBaseUOMQuantity = box("txtBaseUOMQuantity", 10, "Enter the Base Quantity", zero);
    line("Base Quantity", {txtBaseUOMQuantity});
    group("Prices", 1);
    chkMasterPrice = check("chkMasterPrice", "Master Price", "Select Master Price  Required");
    line({}, {chkMasterPrice});
    txtItemUnitPrice = box("txtItemUnitPrice", 10, "Enter the Purchase Price", price);
    line("Purchase Price", {txtItemUnitPrice});
    txtDealerSalePrice = box("txtDealerSalePrice", 10, "Enter the Dealer Sale Price", price);
    line("Dealer Sale  Price", {txtDealerSalePrice});
    txtSaleRate = box("txtSaleRate", 10, "Enter the Rate Sale  Price", price);
    line("Retail Sale Price", {txtSaleRate});
    txtMRPSalePrice = box("txtMRPSalePrice", 10, "Enter the MRP  Sale  Price", price);
    line("MRP Sale Price", {txtMRPSalePrice});
    chkDiscountAvailable = check("chkDiscountAvailable", "Discount Required", "Select Discount Available");
    line({}, {chkDiscountAvailable});
    txtItemDiscountPercentage = box("txtItemDiscountPercentage", 6, "Enter the Discount Percentage", price);
    txtItemDiscountPercentage->setEnabled(false);
    line("Discount %", {txtItemDiscountPercentage});
    group("Stock and Others", 2);
    chkStockrequired = check("chkStockrequired", "Stock Required", "Select Stock required");
    line({}, {chkStockrequired});
    txtMinimumStock = box("txtMinimumStock", 10, "Enter the Minimum Stock", zero);
    txtMaximumStock = box("txtMaximumStock", 10, "Enter Maximum Stock", zero);
    line("Mini Stock", {txtMinimumStock, new QLabel("Max", this), txtMaximumStock});
    txtReOrderLevel = box("txtReOrderLevel", 10, "Enter Re-Order Level", zero);
    txtReOrderQuantity = box("txtReOrderQuantity", 10, "Enter Re-Order Quantity", zero);
    line("Re-Order Level", {txtReOrderLevel, new QLabel("Quantity", this), txtReOrderQuantity});
    txtProfitPercent = box("txtProfitPercent", 10, "Enter the Profit Percentage", price);
    line("Profit %", {txtProfitPercent});
    txtInputWeight = box("txtInputWeight", 10, "Enter the Input Weight", zero);
    txtOutPutWeight = box("txtOutPutWeight", 10, "Enter the OutPut Weight", zero);
    line("Input Weight", {txtInputWeight, new QLabel("Output Weight", this), txtOutPutWeight});
    txtTariffNumber = box("txtTariffNumber", 10, "Enter the Tariff Number", zero);
    line("Tariff No", {txtTariffNumber});
    txtBarCodeId = box("txtBarCodeId", 10, "Enter the Bar Code Id", zero);
    line("BarCode Id", {txtBarCodeId});
    cmbActiveStatus = list("cmbActiveStatus", "Select Your Status ");
    cmbActiveStatus->addItem("Acive", 1);
    cmbActiveStatus->addItem("Cancel", 2);
    line("Status", {cmbActiveStatus});

    btnSave = makeButton("btnSave", "&Save", "Click here to Save/Update Information");
    btnNew = makeButton("btnNew", "&New", "Click here to Add New Item");
    btnRemove = makeButton("btnRemove", "&Delete", "Click here to Remove the selected/Listed Item permanantely");
    btnExit = makeButton("btnExit", "&Close", "Click here to Close this Window");
    chkExpDateRequired = check("chkExpDateRequired", "Expiry Date Required", "Select Stock required");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{btnSave, btnNew, btnRemove, btnExit, chkExpDateRequired})
        buttons->addWidget(w);
    for (QVBoxLayout* column : columns)
        column->addStretch();
    auto* window = new QVBoxLayout(this);
    window->addLayout(across);
    window->addLayout(buttons);

    // Typing rules: no quote in the item ID and name, which are typed in capitals; numbers in
    // the price, percentage, stock, sub-quantity and decimal-digit boxes.
    for (QLineEdit* b : {txtItemRefName, txtItemName})
        setTyping(b, Typing::NoQuotes | Typing::UpperCase);
    for (QLineEdit* b : {txtItemUnitPrice, txtDealerSalePrice, txtSaleRate, txtMRPSalePrice, txtItemDiscountPercentage,
                         txtProfitPercent, txtMinimumStock, txtMaximumStock, txtSubQuantity, txtFormatDigits})
        setTyping(b, Typing::Numeric);
}

void frmProductNormal::Form_Load() {
    run("Form_Load", [this] {
        logAction(1, QString());
        mbooApprovalRequired = Check_ApprovalRequired(formName());
        UOM_Combo();
        mstrMode = "A";
        gbooSearchOpen = false;
        chkStockrequired->setChecked(true);
        for (QComboBox* l : {cmbItemBatchSerial, cmbItemUOM, cmbItemSubUOM, cmbBaseUOM, cmbActiveStatus})
            l->setCurrentIndex(0);
        setMode(Mode::New);
    });
}

void frmProductNormal::UOM_Combo() {
    run("UOM_Combo", [this] {
        auto rs = gADOConnection.query("SELECT UOMName, UOMCode FROM UOM ORDER BY UOMName");
        for (; !rs.eof(); rs.moveNext())
            for (QComboBox* l : {cmbItemUOM, cmbItemSubUOM, cmbBaseUOM})
                l->addItem(rs.getString("UOMName"), rs.getInt("UOMCode"));
        for (QComboBox* l : {cmbItemUOM, cmbItemSubUOM, cmbBaseUOM})
            l->setCurrentIndex(-1);
    });
}

void frmProductNormal::chkDiscountAvailable_Click() {
    run("chkDiscountAvailable_Click", [this] {
        const bool on = chkDiscountAvailable->isChecked();
        if (!on)
            txtItemDiscountPercentage->setText("0.00");
        txtItemDiscountPercentage->setEnabled(on);
    });
}

void frmProductNormal::chkExpDateRequired_Click() {
    run("chkExpDateRequired_Click", [this] { mintExpDateRequired = chkExpDateRequired->isChecked() ? 1 : 0; });
}

void frmProductNormal::txtItemName_LostFocus() {
    run("txtItemName_LostFocus", [this] {
        if (txtItemPrintName->text().trimmed().isEmpty())
            txtItemPrintName->setText(txtItemName->text());
    });
}

void frmProductNormal::txtSubQuantity_LostFocus() {
    run("txtSubQuantity_LostFocus", [this] {
        const double units = number(txtSubQuantity);
        if (units < 0) {
            txtSubQuantity->setText("0");
        } else if (units > 100000) {
            Tell("Not a valid Sub Quantity", ui::Icon::Information, windowTitle());
            txtSubQuantity->setFocus();
            txtSubQuantity->selectAll();
        }
    });
}
