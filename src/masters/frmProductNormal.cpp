#include "masters/frmProductNormal.h"
#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "sales/common/modSales.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <functional>
#include <stdexcept>

using namespace Public_Dec;
using namespace quillora;
using namespace quillora::masters;

struct frmProductNormal::Pair {
    QLineEdit* idBox;
    QLineEdit* nameBox;
    int frmProductNormal::*code;
    Lookup lookup;
    QString kind;                // a fixed condition of the rows it takes (the tax kind)
    bool idBeforeName = false;   // the table lists the ID before the name (TAXMASTER)
    QPushButton* search = nullptr;
    QPushButton* clear = nullptr;
    std::function<void()> found; // after the look-up has read its row back
    QWidget* afterSearch = nullptr; // the search button then puts the focus here
    bool clearFocusesId = true;
    bool typingLooksUp = true;      // a character typed into a box opens the look-up
    bool heldBySubForm = false;     // no check on leaving while the opener's sub-window flag is up
    // Leaving the ID box with an ID no row has: the message (none: the pair is emptied), its
    // icon and title (empty: the caption), and whether the code chosen before stays.
    QString missing;
    ui::Icon icon = ui::Icon::Information;
    QString title;
    bool keepsCode = false;
};

namespace {

// The leading number of a box's text; 0 when it starts with none.
double number(const QLineEdit* box) {
    return leadingNumber(box->text());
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
    // The purchase price and the three sale prices read as amounts once left; what is no
    // number reads 0.00.
    for (QLineEdit* b : {txtItemUnitPrice, txtSaleRate, txtDealerSalePrice, txtMRPSalePrice})
        connect(b, &QLineEdit::editingFinished, this, [this, b] {
            run(b->objectName() + "_LostFocus", [b] {
                bool ok = false;
                const double v = b->text().trimmed().toDouble(&ok);
                b->setText(amount(ok ? v : 0));
            });
        });
    for (QLineEdit* b : {txtMinimumStock, txtMaximumStock})
        connect(b, &QLineEdit::editingFinished, this, [this, b] {
            run(b->objectName() + "_LostFocus", [this, b] { showStock(b, txtSubQuantity, txtFormatDigits); });
        });
    connect(txtFormatDigits, &QLineEdit::editingFinished, this, [this] {
        run("txtFormatDigits_LostFocus", [this] {
            if (number(txtFormatDigits) <= 0)
                txtFormatDigits->setText("0");
        });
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
    // The buttons beside the look-up boxes take the focus only when clicked.
    auto side = [this](const char* name, const QString& text, const QString& tip = {}) {
        QPushButton* b = makeButton(name, text, tip);
        b->setFocusPolicy(Qt::ClickFocus);
        return b;
    };
    // The add buttons open the group, make, location and unit masters; those windows are not
    // part of the program yet, so the buttons stay disabled and Insert adds nothing.
    auto add = [&](const char* name, const QString& tip = {}) {
        QPushButton* b = side(name, "+", tip);
        b->setEnabled(false);
        return b;
    };

    txtRefName = box("txtRefName", 15, "Enter or Select Item Group ID");
    txtItemGrName = box("txtItemGrName", 50, "Enter Item Group Name");
    btnSearchGroup = side("btnSearchGroup", "...");
    btnItemGroup = side("btnItemGroup", "X");
    btnItemGrAdd = add("btnItemGrAdd");
    line("Item Group && Name", {txtRefName, txtItemGrName, btnSearchGroup, btnItemGroup, btnItemGrAdd});
    txtItemRefName = box("txtItemRefName", 0, "Enter or Select Item ID");
    txtItemName = box("txtItemName", 50, "Enter Item Name");
    btnSerachItem = side("btnSerachItem", "...");
    btnItemID = side("btnItemID", "X");
    line("Item ID && Name", {txtItemRefName, txtItemName, btnSerachItem, btnItemID});
    txtItemPrintName = box("txtItemPrintName", 50, "Enter the Print Name");
    line("Print Name", {txtItemPrintName});
    txtCommodityCode = box("txtCommodityCode", 50, "Enter the  Commodity Code");
    line("Commodity Code", {txtCommodityCode});
    txtItemMakeID = box("txtItemMakeID", 15, "Enter or Select Item Make ID");
    txtItemMakeName = box("txtItemMakeName", 50, "Enter or Select Item Make Name");
    btnSearchItemMake = side("btnSearchItemMake", "...");
    btnItemMakeId = side("btnItemMakeId", "X");
    btnItemMakeAdd = add("btnItemMakeAdd");
    line("Item Make Id", {txtItemMakeID, txtItemMakeName, btnSearchItemMake, btnItemMakeId, btnItemMakeAdd});
    txtLocationCode = box("txtLocationCode", 15, "Enter or Select Location ID");
    txtLocationName = box("txtLocationName", 50, "Enter Locatin Name");
    btnSearchLocation = side("btnSearchLocation", "...");
    btnLocationId = side("btnLocationId", "X");
    btnLocationAdd = add("btnLocationAdd");
    line("Location  Id", {txtLocationCode, txtLocationName, btnSearchLocation, btnLocationId, btnLocationAdd});
    txtVATTaxID = box("txtVATTaxID", 15, "Enter or Select  Vat ID");
    txtVATTaxName = box("txtVATTaxName", 50, "Enter or Select Vat Tax Name");
    cmdSearchVATTax = side("cmdSearchVATTax", "...");
    cmdClearVATTax = side("cmdClearVATTax", "X");
    line("VAT Tax", {txtVATTaxID, txtVATTaxName, cmdSearchVATTax, cmdClearVATTax});
    txtCSTTaxID = box("txtCSTTaxID", 15, "Enter or Select Cst ID");
    txtCSTTaxName = box("txtCSTTaxName", 50, "Enter or Select Cst Name");
    cmdSearchCSTTax = side("cmdSearchCSTTax", "...");
    cmdClearCSTTax = side("cmdClearCSTTax", "X");
    line("CST Tax", {txtCSTTaxID, txtCSTTaxName, cmdSearchCSTTax, cmdClearCSTTax});
    txtCEDTaxID = box("txtCEDTaxID", 15, "Enter or Select Exise ID");
    txtCEDTaxName = box("txtCEDTaxName", 50, "Enter or Select Exise Name");
    cmdSearchExise = side("cmdSearchExise", "...");
    cmdClearExise = side("cmdClearExise", "X");
    line("Exise", {txtCEDTaxID, txtCEDTaxName, cmdSearchExise, cmdClearExise});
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

void frmProductNormal::wirePairs() {
    const Lookup taxes{"TAXMASTER", "TaxCode", "TaxID", "TaxName", {}};
    auto tax = [&](QLineEdit* id, QLineEdit* name, int frmProductNormal::*code, int type, QPushButton* search,
                   QPushButton* clear, QWidget* next) {
        Lookup l = taxes;
        l.where = QStringLiteral(" TaxType=%1").arg(type);
        // A tax of another kind is no choice for this box: a CST tax kept as the VAT code
        // would tax every sale of the item wrongly.
        return Pair{.idBox = id, .nameBox = name, .code = code, .lookup = l,
                    .kind = QStringLiteral(" AND TaxType = %1").arg(type), .idBeforeName = true, .search = search,
                    .clear = clear, .found = [next] { if (next) next->setFocus(); }};
    };
    m_pairs.reserve(7);
    m_pairs.push_back(Pair{.idBox = txtRefName, .nameBox = txtItemGrName, .code = &frmProductNormal::mlngItemGrCode,
                           .lookup = {"ITEMGROUP", "ItemGrCode", "ItemGrRefName", "ItemGrName", {}},
                           .search = btnSearchGroup, .clear = btnItemGroup,
                           .found = [this] { txtItemRefName->setFocus(); }, .afterSearch = txtItemRefName,
                           .missing = "ID Not Exist  "});
    m_pairs.push_back(Pair{.idBox = txtItemRefName, .nameBox = txtItemName, .code = &frmProductNormal::mlngItemCode,
                           .lookup = {"ITEM", "ItemCode", "ItemRefNo", "ItemName", {}}, .search = btnSerachItem,
                           .clear = btnItemID, .found = [this] { loadFound(); }, .typingLooksUp = false});
    m_pairs.push_back(Pair{.idBox = txtItemMakeID, .nameBox = txtItemMakeName,
                           .code = &frmProductNormal::mlngItemMakeCode,
                           .lookup = {"ITEMMAKEMASTER", "ItemMakeCode", "ItemMakeID", "ItemMakeName", {}},
                           .search = btnSearchItemMake, .clear = btnItemMakeId, .missing = " Id does not exist",
                           .keepsCode = true});
    m_pairs.push_back(Pair{.idBox = txtLocationCode, .nameBox = txtLocationName,
                           .code = &frmProductNormal::mlngLocationCode,
                           .lookup = {"LOCATION", "LocationCode", "LocationRef", "LocationName", {}},
                           .search = btnSearchLocation, .clear = btnLocationId,
                           .found = [this] { cmbItemUOM->setFocus(); }, .afterSearch = txtLocationCode,
                           .missing = " ID Not Available in LocationMaster ! \rPlease Insert the ID Info in "
                                      "LocationMaster ",
                           .icon = ui::Icon::Critical, .title = "Warning"});
    m_pairs.push_back(tax(txtVATTaxID, txtVATTaxName, &frmProductNormal::mlngVATTaxCode, 1, cmdSearchVATTax,
                          cmdClearVATTax, txtCSTTaxID));
    m_pairs.push_back(tax(txtCSTTaxID, txtCSTTaxName, &frmProductNormal::mlngCSTTaxCode, 2, cmdSearchCSTTax,
                          cmdClearCSTTax, txtCEDTaxID));
    m_pairs.push_back(tax(txtCEDTaxID, txtCEDTaxName, &frmProductNormal::mlngCEDTaxCode, 3, cmdSearchExise,
                          cmdClearExise, nullptr));
    m_pairs[4].heldBySubForm = m_pairs[5].heldBySubForm = true;
    m_pairs[6].clearFocusesId = false;

    for (const Pair& pair : m_pairs) {
        const Pair* p = &pair; // the list is complete: its elements stay where they are
        bindKey(p->idBox, Qt::Key_F2, [this, p] { lookUp(*p); });
        connect(p->search, &QPushButton::clicked, this, [this, p] {
            run(p->search->objectName() + "_Click", [this, p] {
                lookUp(*p);
                if (p->afterSearch)
                    p->afterSearch->setFocus();
            });
        });
        connect(p->clear, &QPushButton::clicked, this, [this, p] { clearPair(*p); });
        if (!p->typingLooksUp)
            continue;
        connect(p->idBox, &QLineEdit::editingFinished, this, [this, p] { leave(*p); });
        // Ctrl+Enter moves between the pair's two boxes.
        for (auto [from, to] : {std::pair{p->idBox, p->nameBox}, std::pair{p->nameBox, p->idBox}})
            for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter})
                bindKey(from, QKeyCombination(Qt::ControlModifier, enter), [to] {
                    to->setFocus();
                    to->selectAll();
                });
        p->idBox->installEventFilter(this);
        p->nameBox->installEventFilter(this);
    }
    txtItemRefName->installEventFilter(this);
}

bool frmProductNormal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return MasterWindow::eventFilter(watched, event);
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (text.size() != 1)
        return false;
    const char16_t c = text.at(0).unicode();
    // A new ID typed into the emptied item ID box is a new item to save.
    if (watched == txtItemRefName) {
        if (text.at(0).isPrint() && txtItemRefName->text().isEmpty())
            btnSave->setText("&Save");
        return false;
    }
    // The boxes of a reference pair are filled through the look-up: a character typed into one
    // becomes the look-up's starting text. Enter, space, Backspace, Tab and Escape keep their
    // meaning; other control characters (Ctrl+V among them) and the quotes are dropped.
    for (const Pair& p : m_pairs) {
        if (watched != p.idBox && watched != p.nameBox)
            continue;
        if (c == 8 || c == 9 || c == 13 || c == 27 || c == 32 || (c > 27 && !text.at(0).isPrint()))
            return false;
        event->accept();
        if (c < 32 || c == u'"' || c == u'\'')
            return true;
        static_cast<QLineEdit*>(watched)->setText(text.toUpper());
        lookUp(p);
        return true;
    }
    return false;
}

void frmProductNormal::lookUp(const Pair& p) {
    run(p.idBox->objectName() + "_KeyDown", [&] {
        Lookup lookup = p.lookup;
        // The item look-up lists the items of the group named in the group box.
        if (p.idBox == txtItemRefName && !txtRefName->text().trimmed().isEmpty())
            lookup.where = QStringLiteral(" ITEM.ItemgrCode = %1").arg(mlngItemGrCode);
        const Found row = search(lookup, p.idBox->text().trimmed(), p.nameBox->text().trimmed());
        // Cancelled: the reference chosen before stays, as the boxes still show it.
        if (row.code == 0)
            return;
        if (!fetch(p, row.code, {})) {
            p.idBox->clear();
            p.nameBox->clear();
            this->*p.code = 0;
            return;
        }
        if (p.found)
            p.found();
    });
}

bool frmProductNormal::fetch(const Pair& p, int code, const QString& id) {
    if (!GetData(p.lookup.table, code != 0 ? p.lookup.codeField : p.lookup.idField, code, id, p.kind))
        return false;
    p.idBox->setText((p.idBeforeName ? gstrSearchName : gstrSearchID).trimmed());
    p.nameBox->setText((p.idBeforeName ? gstrSearchID : gstrSearchName).trimmed());
    this->*p.code = glngSearchCode;
    return true;
}

void frmProductNormal::leave(const Pair& p) {
    run(p.idBox->objectName() + "_LostFocus", [&] {
        const QString id = p.idBox->text().trimmed();
        if (id.isEmpty() || gbooSearchOpen || (p.heldBySubForm && gbooSubFormOpen))
            return;
        if (fetch(p, 0, id))
            return;
        if (p.missing.isEmpty()) {
            p.idBox->clear();
            p.nameBox->clear();
            this->*p.code = 0;
            return;
        }
        if (!p.keepsCode)
            this->*p.code = 0;
        Tell(p.missing, p.icon, p.title.isEmpty() ? windowTitle() : p.title);
        if (p.idBox->isEnabled())
            p.idBox->setFocus();
        p.idBox->selectAll();
    });
}

void frmProductNormal::clearPair(const Pair& p) {
    run(p.clear->objectName() + "_Click", [&] {
        p.idBox->clear();
        p.nameBox->clear();
        this->*p.code = 0;
        if (p.clearFocusesId)
            p.idBox->setFocus();
    });
}

void frmProductNormal::loadFound() {
    btnSave->setText("&Update");
    mstrMode = "C";
    Load_Details();
}

void frmProductNormal::txtItemRefName_LostFocus() {
    run("txtItemRefName_LostFocus", [this] {
        const QString id = txtItemRefName->text().trimmed();
        if (id.isEmpty() || gbooSearchOpen)
            return;
        // The ID of a saved item loads it: the window then changes that item instead of adding
        // a second one with the same ID.
        if (fetch(m_pairs[1], 0, id))
            loadFound();
        txtItemRefName->setText(txtItemRefName->text().toUpper());
    });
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

void frmProductNormal::Load_Details() {
    run("Load_Details", [this] {
        const auto item = Read_Item(gADOConnection, mlngItemCode);
        if (!item) {
            mstrMode = "A";
            return;
        }
        mstrMode = "C";
        // A reference the item has not (code 0) or that is gone leaves its boxes as they were.
        const auto show = [this](int pair, int code) {
            if (code > 0)
                fetch(m_pairs[pair], code, {});
            this->*m_pairs[pair].code = code;
        };
        mlngItemCode = item->ItemCode;
        // The loaded item is the current one for the quantity patterns of every window.
        gintFormatDigits = short(item->FormatDigits);
        gstrQtyFormat = Make_Digits(gintFormatDigits);
        show(0, item->ItemGrCode);
        txtItemRefName->setText(item->ItemRefNo);
        txtCommodityCode->setText(plain(item->CommodityCode));
        show(3, item->LocationCode);
        chkExpDateRequired->setChecked(item->ExpDateRequired == 1);
        txtMinimumStock->setText(plain(item->MinimumStock));
        txtMaximumStock->setText(plain(item->MaximumStock));
        txtItemMakeID->clear();
        txtItemMakeName->clear();
        show(2, item->ItemMakeCode);
        choose(cmbItemUOM, item->UOMCode);
        choose(cmbItemSubUOM, item->UOMSubCode > 0 ? item->UOMSubCode : item->UOMCode);
        choose(cmbBaseUOM, item->BaseUOMCode > 0 ? item->BaseUOMCode : item->UOMSubCode);
        txtSubQuantity->setText(plain(item->SubQuantity));
        txtBaseUOMQuantity->setText(plain(item->BaseUOMQuantity));
        txtFormatDigits->setText(QString::number(gintFormatDigits));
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
        show(4, item->VATTaxCode);
        show(5, item->CSTTaxCode);
        show(6, item->CEDTaxCode);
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
        return true;
    }
    if (busy)
        Tell("Please Wait , \nAnother User Selected this Product , \nTry Again ", ui::Icon::Information, windowTitle());
    else if (!ItemIdTaken(gADOConnection, item.ItemRefNo, insert ? 0 : code)) // else the duplicate was reported
        Tell("Item details not saved", ui::Icon::Critical, windowTitle());
    return false;
}

void frmProductNormal::btnRemove_Click() {
    run("btnRemove_Click", [this] {
        const QString title = windowTitle();
        if (!checkRight(4))
            return;
        const auto item = Read_Item(gADOConnection, mlngItemCode);
        if (!item) {
            Tell("Nothing To Remove!!", ui::Icon::Information, title);
            return;
        }
        mlngItemCode = item->ItemCode;
        if (Check_Exist(mlngItemCode))
            return;
        if (ui::MsgBox("Are U Sure To Remove This Product !", ui::Buttons::YesNo, ui::Icon::Question, title) !=
            ui::Answer::Yes) {
            Tell("Deletion of Product Ignored!!", ui::Icon::Information, title);
            return;
        }
        const int code = mlngItemCode;
        if (!deleteInTransaction("btnRemove_Click", code, [code] { Delete_Item(gADOConnection, code); }))
            return;
        Tell("Item Deleted sucessfully", ui::Icon::Information, title);
        btnNew_Click();
    });
}

bool frmProductNormal::Check_Exist(int itemCode) {
    // A count that cannot be read gives no answer, and an item that may be in use stays.
    return guarded(
        formName(), "Check_Exist",
        [&] {
            if (!Item_InUse(gADOConnection, itemCode))
                return false;
            Tell("Cannot Remove This Item. Because it contains one or more of your Entries!", ui::Icon::Information,
                 windowTitle());
            return true;
        },
        true);
}
