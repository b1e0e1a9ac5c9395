#include "masters/frmProductNormal.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"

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

const MasterTable kGroups{"ITEMGROUP", "ItemGrCode", "ItemGrRefName", "ItemGrName"};
const MasterTable kMakes{"ITEMMAKEMASTER", "ItemMakeCode", "ItemMakeID", "ItemMakeName"};
const MasterTable kLocations{"LOCATION", "LocationCode", "LocationRef", "LocationName"};
// A VAT box takes VAT taxes only, and so on: a tax of another kind is not a VAT code.
const MasterTable kVatTaxes{"TAXMASTER", "TaxCode", "TaxID", "TaxName", "TaxType = 1"};
const MasterTable kCstTaxes{"TAXMASTER", "TaxCode", "TaxID", "TaxName", "TaxType = 2"};
const MasterTable kExciseTaxes{"TAXMASTER", "TaxCode", "TaxID", "TaxName", "TaxType = 3"};

// The leading number of a box's text; 0 when it starts with none.
double number(const QLineEdit* box) {
    const QString t = box->text().trimmed();
    qsizetype n = 0;
    bool point = false;
    while (n < t.size() && (t[n].isDigit() || (t[n] == QLatin1Char('.') && !point) ||
                            (n == 0 && (t[n] == QLatin1Char('-') || t[n] == QLatin1Char('+'))))) {
        point = point || t[n] == QLatin1Char('.');
        ++n;
    }
    return t.left(n).toDouble();
}

int chosen(const QComboBox* list) {
    return list->currentIndex() < 0 ? 0 : list->currentData().toInt();
}

void choose(QComboBox* list, int code) {
    const int i = list->findData(code);
    if (i >= 0)
        list->setCurrentIndex(i);
}

QString amount(double v) {
    return QString::number(v, 'f', 2);
}

QString plain(double v) {
    return QString::number(v, 'g', 15);
}

} // namespace

frmProductNormal::frmProductNormal(QWidget* parent)
    : MasterWindow(QStringLiteral("frmProductNormal"), QStringLiteral("Item Master"), Options{}, parent) {
    buildControls();
    setModeButtons(btnNew, btnSave, btnRemove);
    connect(btnSave, &QPushButton::clicked, this, &frmProductNormal::btnSave_Click);
    connect(btnNew, &QPushButton::clicked, this, &frmProductNormal::btnNew_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmProductNormal::btnExit_Click);
    connect(chkDiscountAvailable, &QCheckBox::toggled, this, &frmProductNormal::chkDiscountAvailable_Click);
    connect(chkExpDateRequired, &QCheckBox::toggled, this, &frmProductNormal::chkExpDateRequired_Click);
    connect(txtRefName, &QLineEdit::editingFinished, this,
            [this] { resolveOnLeave(txtRefName, txtItemGrName, mlngItemGrCode, kGroups); });
    connect(txtItemMakeID, &QLineEdit::editingFinished, this,
            [this] { resolveOnLeave(txtItemMakeID, txtItemMakeName, mlngItemMakeCode, kMakes); });
    connect(txtLocationCode, &QLineEdit::editingFinished, this,
            [this] { resolveOnLeave(txtLocationCode, txtLocationName, mlngLocationCode, kLocations); });
    connect(txtVATTaxID, &QLineEdit::editingFinished, this,
            [this] { resolveOnLeave(txtVATTaxID, txtVATTaxName, mlngVATTaxCode, kVatTaxes); });
    connect(txtCSTTaxID, &QLineEdit::editingFinished, this,
            [this] { resolveOnLeave(txtCSTTaxID, txtCSTTaxName, mlngCSTTaxCode, kCstTaxes); });
    connect(txtCEDTaxID, &QLineEdit::editingFinished, this,
            [this] { resolveOnLeave(txtCEDTaxID, txtCEDTaxName, mlngCEDTaxCode, kExciseTaxes); });
    connect(txtItemRefName, &QLineEdit::editingFinished, this, &frmProductNormal::txtItemRefName_LostFocus);
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });
    bindKey(nullptr, QKeyCombination(Qt::AltModifier, Qt::Key_F10), [this] {
        mbooKeepAfterSave = true;
        btnSave_Click();
        mbooKeepAfterSave = false;
    });
    Form_Load();
}

void frmProductNormal::buildControls() {
    auto* grid = new QGridLayout(this);
    int row = 0;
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
    auto line = [&](const QString& label, std::initializer_list<QWidget*> controls) {
        grid->addWidget(new QLabel(label, this), row, 0);
        int col = 1;
        for (QWidget* w : controls)
            grid->addWidget(w, row, col++);
        ++row;
    };
    const QString zero = QStringLiteral("0"), price = QStringLiteral("0.00");

    txtRefName = box("txtRefName", 15, "Enter or Select Item Group ID");
    txtItemGrName = box("txtItemGrName", 50, "Enter Item Group Name");
    line("Item Group && Name", {txtRefName, txtItemGrName});
    txtItemRefName = box("txtItemRefName", 0, "Enter or Select Item ID");
    txtItemName = box("txtItemName", 50, "Enter Item Name");
    line("Item ID && Name", {txtItemRefName, txtItemName});
    txtItemPrintName = box("txtItemPrintName", 50, "Enter the Print Name");
    line("Print Name", {txtItemPrintName});
    txtCommodityCode = box("txtCommodityCode", 50, "Enter the  Commodity Code");
    line("Commodity Code", {txtCommodityCode});
    txtItemMakeID = box("txtItemMakeID", 15, "Enter or Select Item Make ID");
    txtItemMakeName = box("txtItemMakeName", 50, "Enter or Select Item Make Name");
    line("Item Make Id", {txtItemMakeID, txtItemMakeName});
    txtLocationCode = box("txtLocationCode", 15, "Enter or Select Location ID");
    txtLocationName = box("txtLocationName", 50, "Enter Locatin Name");
    line("Location  Id", {txtLocationCode, txtLocationName});
    txtVATTaxID = box("txtVATTaxID", 15, "Enter or Select  Vat ID");
    txtVATTaxName = box("txtVATTaxName", 50, "Enter or Select Vat Tax Name");
    line("VAT Tax", {txtVATTaxID, txtVATTaxName});
    txtCSTTaxID = box("txtCSTTaxID", 15, "Enter or Select Cst ID");
    txtCSTTaxName = box("txtCSTTaxName", 50, "Enter or Select Cst Name");
    line("CST Tax", {txtCSTTaxID, txtCSTTaxName});
    txtCEDTaxID = box("txtCEDTaxID", 15, "Enter or Select Exise ID");
    txtCEDTaxName = box("txtCEDTaxName", 50, "Enter or Select Exise Name");
    line("Exise", {txtCEDTaxID, txtCEDTaxName});
    cmbItemBatchSerial = list("cmbItemBatchSerial", "Select Your Item Reference Type");
    cmbItemBatchSerial->addItem("None", 0);
    cmbItemBatchSerial->addItem("Batch No", 1);
    cmbItemBatchSerial->addItem("Serial No", 2);
    line("Item Ref Type", {cmbItemBatchSerial});
    cmbItemUOM = list("cmbItemUOM", "Select Your Batch No Required");
    line("Unit Of Mesaurment", {cmbItemUOM});
    cmbItemSubUOM = list("cmbItemSubUOM", "Select a unit from the list, or press Insert to add one");
    line("Sub UOM", {cmbItemSubUOM});
    txtSubQuantity = box("txtSubQuantity", 10, "Enter the Sub Quantity", zero);
    line("Sub Quantity", {txtSubQuantity});
    txtFormatDigits = box("txtFormatDigits", 10, "Enter the Sub Quantity Decimal Digits", zero);
    line("Decimal Digits", {txtFormatDigits});
    cmbBaseUOM = list("cmbBaseUOM", "Select Base UOM");
    line("Base UOM", {cmbBaseUOM});
    txtBaseUOMQuantity = box("txtBaseUOMQuantity", 10, "Enter the Base Quantity", zero);
    line("Base Quantity", {txtBaseUOMQuantity});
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
    for (QWidget* w : std::initializer_list<QWidget*>{btnSave, btnNew, btnRemove, btnExit, chkExpDateRequired})
        buttons->addWidget(w);
    grid->addLayout(buttons, row, 0, 1, 4);

    // Typing rules: no quote in the item ID, which is typed in capitals; numbers in the price,
    // percentage, stock, sub-quantity and decimal-digit boxes.
    setTyping(txtItemRefName, Typing::NoQuotes | Typing::UpperCase);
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

void frmProductNormal::Clear_Fields() {
    run("Clear_Fields", [this] {
        mbooKeepAfterSave = false;
        mlngItemGrCode = mlngItemCode = mlngLocationCode = mlngItemMakeCode = 0;
        mlngVATTaxCode = mlngCSTTaxCode = mlngCEDTaxCode = 0;
        for (QLineEdit* b : {txtInputWeight, txtOutPutWeight, txtCommodityCode, txtMinimumStock, txtMaximumStock,
                             txtFormatDigits, txtSubQuantity})
            b->setText("0");
        for (QLineEdit* b : {txtItemUnitPrice, txtItemDiscountPercentage, txtDealerSalePrice, txtMRPSalePrice,
                             txtSaleRate})
            b->setText("0.00");
        for (QLineEdit* b : {txtItemGrName, txtRefName, txtLocationName, txtItemName, txtLocationCode, txtItemMakeName,
                             txtItemMakeID, txtItemRefName, txtReOrderLevel, txtReOrderQuantity, txtVATTaxID,
                             txtVATTaxName, txtCSTTaxID, txtCSTTaxName, txtCEDTaxID, txtCEDTaxName, txtItemPrintName,
                             txtBaseUOMQuantity, txtProfitPercent, txtTariffNumber, txtBarCodeId})
            b->clear();
        chkMasterPrice->setChecked(false);
        for (QComboBox* l : {cmbItemBatchSerial, cmbItemUOM, cmbItemSubUOM, cmbBaseUOM, cmbActiveStatus})
            l->setCurrentIndex(l->count() > 0 ? 0 : -1);
        chkDiscountAvailable->setChecked(false);
        chkDiscountAvailable_Click();
        chkStockrequired->setChecked(false);
        setMode(Mode::New);
    });
}

void frmProductNormal::btnNew_Click() {
    run("btnNew_Click", [this] {
        mstrMode = "A";
        Clear_Fields();
        chkStockrequired->setChecked(true);
        chkExpDateRequired->setChecked(false);
        if (isActiveWindow())
            txtRefName->setFocus();
        mlngItemCode = 0;
    });
}

void frmProductNormal::btnExit_Click() {
    run("btnExit_Click", [this] { closeAsking(); });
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

void frmProductNormal::resolveOnLeave(QLineEdit* idBox, QLineEdit* nameBox, int& code, const MasterTable& table) {
    run(idBox->objectName() + "_LostFocus", [&] {
        if (idBox->text().trimmed().isEmpty() || gbooSearchOpen)
            return;
        const auto found = FindById(gADOConnection, table, idBox->text());
        code = found ? found->code : 0;
        idBox->setText(found ? found->id : QString());
        nameBox->setText(found ? found->name : QString());
    });
}

void frmProductNormal::txtItemRefName_LostFocus() {
    run("txtItemRefName_LostFocus", [this] {
        const QString id = txtItemRefName->text().trimmed();
        if (id.isEmpty() || gbooSearchOpen)
            return;
        const auto found = FindById(gADOConnection, {"ITEM", "ItemCode", "ItemRefNo", "ItemName"}, id);
        if (found) {
            mlngItemCode = found->code;
            mstrMode = "C";
            Load_Details();
        }
        txtItemRefName->setText(txtItemRefName->text().toUpper());
    });
}

void frmProductNormal::Load_Details() {
    run("Load_Details", [this] {
        const auto item = Read_Item(gADOConnection, mlngItemCode);
        if (!item) {
            mstrMode = "A";
            return;
        }
        mstrMode = "C";
        const auto show = [](QLineEdit* id, QLineEdit* name, const MasterTable& t, int code) {
            if (const auto row = code > 0 ? FindByCode(gADOConnection, t, code) : std::nullopt) {
                id->setText(row->id);
                name->setText(row->name);
            }
        };
        mlngItemGrCode = item->ItemGrCode;
        show(txtRefName, txtItemGrName, kGroups, mlngItemGrCode);
        txtItemRefName->setText(item->ItemRefNo);
        txtItemName->setText(item->ItemName);
        txtCommodityCode->setText(plain(item->CommodityCode));
        mlngLocationCode = item->LocationCode;
        show(txtLocationCode, txtLocationName, kLocations, mlngLocationCode);
        chkExpDateRequired->setChecked(item->ExpDateRequired == 1);
        txtMinimumStock->setText(plain(item->MinimumStock));
        txtMaximumStock->setText(plain(item->MaximumStock));
        mlngItemMakeCode = item->ItemMakeCode;
        txtItemMakeID->clear();
        txtItemMakeName->clear();
        show(txtItemMakeID, txtItemMakeName, kMakes, mlngItemMakeCode);
        choose(cmbItemUOM, item->UOMCode);
        choose(cmbItemSubUOM, item->UOMSubCode > 0 ? item->UOMSubCode : item->UOMCode);
        choose(cmbBaseUOM, item->BaseUOMCode > 0 ? item->BaseUOMCode : item->UOMSubCode);
        txtSubQuantity->setText(plain(item->SubQuantity));
        txtBaseUOMQuantity->setText(plain(item->BaseUOMQuantity));
        txtFormatDigits->setText(QString::number(item->FormatDigits));
        chkMasterPrice->setChecked(item->MasterPriceYN == 1);
        chkDiscountAvailable->setChecked(item->ItemDiscountAvailable == 1);
        txtItemDiscountPercentage->setText(amount(item->ItemDiscountPercentage));
        chkStockrequired->setChecked(item->StockRequired == 1);
        txtItemPrintName->setText(item->ItemPrintName);
        txtTariffNumber->setText(item->TariffNumber);
        txtBarCodeId->setText(item->BarCodeID);
        choose(cmbActiveStatus, item->ActiveStatus);
        choose(cmbItemBatchSerial, item->ItemBatchSerial);
        txtItemUnitPrice->setText(amount(item->ItemUnitPrice));
        txtSaleRate->setText(amount(item->SaleRate));
        txtDealerSalePrice->setText(amount(item->DealerSaleRate));
        txtMRPSalePrice->setText(amount(item->MRPSaleRate));
        txtProfitPercent->setText(plain(item->ProfitPercentage));
        mlngVATTaxCode = item->VATTaxCode;
        show(txtVATTaxID, txtVATTaxName, kVatTaxes, mlngVATTaxCode);
        mlngCSTTaxCode = item->CSTTaxCode;
        show(txtCSTTaxID, txtCSTTaxName, kCstTaxes, mlngCSTTaxCode);
        mlngCEDTaxCode = item->CEDTaxCode;
        show(txtCEDTaxID, txtCEDTaxName, kExciseTaxes, mlngCEDTaxCode);
        txtReOrderLevel->setText(plain(item->ReOrderLevel));
        txtReOrderQuantity->setText(plain(item->ReOrderQuantity));
        txtInputWeight->setText(plain(item->InputWeight));
        txtOutPutWeight->setText(plain(item->OutPutWeight));
        // The change mode leaves New as the opener set it.
        const bool newEnabled = btnNew->isEnabled();
        setMode(Mode::Edit);
        btnNew->setEnabled(newEnabled);
    });
}

ItemRecord frmProductNormal::record() const {
    ItemRecord i;
    i.ItemCode = mlngItemCode;
    i.ItemGrCode = mlngItemGrCode;
    i.ItemName = txtItemName->text().trimmed();
    i.ItemPrintName = txtItemPrintName->text().trimmed();
    i.TariffNumber = txtTariffNumber->text().trimmed();
    i.BarCodeID = txtBarCodeId->text().trimmed();
    i.ItemRefNo = txtItemRefName->text().trimmed();
    i.CommodityCode = number(txtCommodityCode);
    i.LocationCode = mlngLocationCode;
    i.ItemMakeCode = mlngItemMakeCode;
    i.ItemUnitPrice = number(txtItemUnitPrice);
    i.SaleRate = number(txtSaleRate);
    i.DealerSaleRate = number(txtDealerSalePrice);
    i.MRPSaleRate = number(txtMRPSalePrice);
    i.ItemDiscountAvailable = chkDiscountAvailable->isChecked() ? 1 : 0;
    i.ItemDiscountPercentage = number(txtItemDiscountPercentage);
    i.UOMCode = chosen(cmbItemUOM);
    i.StockRequired = chkStockrequired->isChecked() ? 1 : 0;
    i.ItemBatchSerial = chosen(cmbItemBatchSerial);
    i.ExpDateRequired = mintExpDateRequired;
    i.MinimumStock = number(txtMinimumStock);
    i.MaximumStock = number(txtMaximumStock);
    i.UOMSubCode = chosen(cmbItemSubUOM);
    i.SubQuantity = number(txtSubQuantity);
    i.FormatDigits = int(number(txtFormatDigits));
    i.MasterPriceYN = chkMasterPrice->isChecked() ? 1 : 0;
    i.ProfitPercentage = number(txtProfitPercent);
    i.BaseUOMCode = chosen(cmbBaseUOM);
    i.BaseUOMQuantity = number(txtBaseUOMQuantity);
    i.VATTaxCode = mlngVATTaxCode;
    i.CSTTaxCode = mlngCSTTaxCode;
    i.CEDTaxCode = mlngCEDTaxCode;
    i.ReOrderLevel = number(txtReOrderLevel);
    i.ReOrderQuantity = number(txtReOrderQuantity);
    i.InputWeight = number(txtInputWeight);
    i.OutPutWeight = number(txtOutPutWeight);
    i.ActiveStatus = chosen(cmbActiveStatus);
    return i;
}

void frmProductNormal::btnSave_Click() {
    run("btnSave_Click", [this] {
        const QString title = windowTitle();
        const auto refuse = [&](const QString& message, QWidget* focus) {
            Tell(message, ui::Icon::Information, title);
            if (isActiveWindow())
                focus->setFocus();
        };
        // A name typed into a reference box that resolved to no row is no choice either.
        if (txtItemGrName->text().trimmed().isEmpty() || mlngItemGrCode == 0)
            return refuse("Please Select Group Name from the List.", txtRefName);
        if (txtItemName->text().trimmed().isEmpty())
            return refuse("Item Name Not Be Blank", txtItemRefName);
        if (cmbItemUOM->currentText().isEmpty() || cmbItemUOM->currentIndex() < 0)
            return refuse("Please select the Unit Of Measurement", cmbItemUOM);
        if (txtItemRefName->text().trimmed().isEmpty())
            return refuse("Please Give the Proper Reference Code for the Item", txtItemRefName);
        if (number(txtMinimumStock) > 0 && number(txtMinimumStock) >= number(txtMaximumStock)) {
            Tell("Please Check Max and Min Stock ", ui::Icon::Information, title);
            txtMinimumStock->setFocus();
            txtMinimumStock->selectAll();
            return;
        }
        if (txtVATTaxID->text().trimmed().isEmpty() || mlngVATTaxCode == 0)
            return refuse(" * VAT Tax Is Mandatory", txtVATTaxID);
        if (txtCSTTaxID->text().trimmed().isEmpty() || mlngCSTTaxCode == 0)
            return refuse(" * CST Tax Is Mandatory", txtCSTTaxID);
        txtItemRefName->setText(txtItemRefName->text().toUpper());

        const bool insert = mstrMode == "A";
        if (insert) {
            if (!checkRight(2))
                return;
            if (ItemIdTaken(gADOConnection, txtItemRefName->text())) {
                refuse("Item ID Already Exists", txtItemRefName);
                txtItemRefName->selectAll();
                return;
            }
        } else if (mstrMode == "C") {
            if (!checkRight(3) || !checkAdminType("Accesss Denied", title))
                return;
        } else {
            return;
        }
        if (!Value_Assign(insert))
            return;
        Tell(insert ? "New Item Details Are Added!!" : "Item Details Updated!!", ui::Icon::Information, title);

        if (btnNew->isEnabled() && mbooKeepAfterSave) {
            mstrMode = "A";
            setMode(Mode::New);
            txtItemRefName->setFocus();
            txtItemRefName->selectAll();
        } else if (btnNew->isEnabled()) {
            btnNew_Click();
        } else {
            if (insert)
                gstrNewMasterID = txtItemRefName->text().trimmed();
            hide();
        }
    });
}

bool frmProductNormal::Value_Assign(bool insert) {
    // A unit left open takes the one above it, and the lists show it.
    if (cmbItemSubUOM->currentIndex() < 0)
        cmbItemSubUOM->setCurrentIndex(cmbItemUOM->currentIndex());
    if (cmbBaseUOM->currentIndex() < 0)
        cmbBaseUOM->setCurrentIndex(cmbItemSubUOM->currentIndex());
    const ItemRecord item = record();
    // A changed stock item holds its stock rows for the save, unless one counter works alone.
    const bool lock = !insert && !gSingleUserYN && item.StockRequired == 1;
    bool busy = false;
    int code = mlngItemCode;
    const bool saved = saveInTransaction(
        "Value_Assign",
        [&]() -> std::optional<Saved> {
            if (lock && !Lock_ItemStock(gADOConnection, code)) {
                busy = true;
                return std::nullopt;
            }
            if (insert)
                code = Insert_Item(gADOConnection, item, gUserCode, mbooApprovalRequired);
            else if (!Update_Item(gADOConnection, item, gUserCode, mbooApprovalRequired))
                return std::nullopt;
            if (lock)
                Release_ItemStock(gADOConnection, code);
            return Saved{code, item.ItemName, insert};
        },
        "Item ID Already Exists", txtItemRefName, windowTitle());
    if (saved) {
        mlngItemCode = code;
        gNextNumber = code;
        return true;
    }
    if (busy)
        Tell("Please Wait , \nAnother User Selected this Product , \nTry Again ", ui::Icon::Information, windowTitle());
    else if (!ItemIdTaken(gADOConnection, item.ItemRefNo, insert ? 0 : code)) // else the duplicate was reported
        Tell("Item details not saved", ui::Icon::Critical, windowTitle());
    return false;
}
