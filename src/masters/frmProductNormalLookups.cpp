// The look-up pairs of the item window: an ID box and a name box filled from a master (group,
// item, make, location, the three taxes) through the search dialog, with search and clear buttons.
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "masters/frmProductNormalParts.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using namespace quillora;

void frmProductNormal::wirePairs() {
    using Leave = LookupPair::Leave;
    // The pairs the operator fills by typing: typing opens the search, control keys (Ctrl+V
    // among them) are dropped, Ctrl+Enter moves between the boxes and leaving the ID box
    // resolves it.
    const auto typed = [](LookupPair p) {
        p.typingDropsControls = true;
        p.ctrlEnterSwitches = true;
        p.leaveOnEditingFinished = true;
        if (p.leave == Leave::NoCheck)
            p.leave = Leave::Empty;
        return p;
    };
    auto tax = [&](QLineEdit* id, QLineEdit* name, int* code, int type, QPushButton* search, QPushButton* clear,
                   QWidget* next) {
        // A tax of another kind is no choice for this box: a CST tax kept as the VAT code
        // would tax every sale of the item wrongly.
        return typed({.idBox = id, .nameBox = name, .code = code,
                      .lookup = {"TAXMASTER", "TaxCode", "TaxID", "TaxName", QStringLiteral(" TaxType=%1").arg(type)},
                      .kind = QStringLiteral(" AND TaxType = %1").arg(type), .idBeforeName = true, .search = search,
                      .clear = clear, .found = [next] { if (next) next->setFocus(); }});
    };
    m_pairs.push_back(&addLookupPair(typed(
        {.idBox = txtRefName, .nameBox = txtItemGrName, .code = &mlngItemGrCode,
         .lookup = {"ITEMGROUP", "ItemGrCode", "ItemGrRefName", "ItemGrName", {}}, .search = btnSearchGroup,
         .clear = btnItemGroup, .add = btnItemGrAdd, .leave = Leave::Warn, .missing = "ID Not Exist  ",
         .found = [this] { txtItemRefName->setFocus(); }, .afterSearch = txtItemRefName})));
    // The item's own ID: typing makes a new item, and leaving the box loads a saved one.
    m_pairs.push_back(&addLookupPair(
        {.idBox = txtItemRefName, .nameBox = txtItemName, .code = &mlngItemCode,
         .lookup = {"ITEM", "ItemCode", "ItemRefNo", "ItemName", {}},
         // The item look-up lists the items of the group named in the group box.
         .searchWhere = [this] { return txtRefName->text().trimmed().isEmpty() ? QString()
                                            : QStringLiteral(" ITEM.ItemgrCode = %1").arg(mlngItemGrCode); },
         .search = btnSerachItem, .clear = btnItemID, .typed = LookupPair::Typed::None,
         .found = [this] { loadFound(); }}));
    m_pairs.push_back(&addLookupPair(typed(
        {.idBox = txtItemMakeID, .nameBox = txtItemMakeName, .code = &mlngItemMakeCode,
         .lookup = {"ITEMMAKEMASTER", "ItemMakeCode", "ItemMakeID", "ItemMakeName", {}}, .search = btnSearchItemMake,
         .clear = btnItemMakeId, .add = btnItemMakeAdd, .leave = Leave::Warn, .missing = " Id does not exist",
         .keepsCode = true})));
    m_pairs.push_back(&addLookupPair(typed(
        {.idBox = txtLocationCode, .nameBox = txtLocationName, .code = &mlngLocationCode,
         .lookup = {"LOCATION", "LocationCode", "LocationRef", "LocationName", {}}, .search = btnSearchLocation,
         .clear = btnLocationId, .add = btnLocationAdd, .leave = Leave::Warn,
         .missing = " ID Not Available in LocationMaster ! \rPlease Insert the ID Info in LocationMaster ",
         .icon = ui::Icon::Critical, .title = "Warning", .found = [this] { cmbItemUOM->setFocus(); },
         .afterSearch = txtLocationCode})));
    LookupPair vat = tax(txtVATTaxID, txtVATTaxName, &mlngVATTaxCode, 1, cmdSearchVATTax, cmdClearVATTax, txtCSTTaxID);
    LookupPair cst = tax(txtCSTTaxID, txtCSTTaxName, &mlngCSTTaxCode, 2, cmdSearchCSTTax, cmdClearCSTTax, txtCEDTaxID);
    LookupPair ced = tax(txtCEDTaxID, txtCEDTaxName, &mlngCEDTaxCode, 3, cmdSearchExise, cmdClearExise, nullptr);
    vat.heldBySubForm = cst.heldBySubForm = true;
    ced.clearFocusesId = false;
    for (const LookupPair& p : {vat, cst, ced})
        m_pairs.push_back(&addLookupPair(p));
    txtItemRefName->installEventFilter(this);
}

bool frmProductNormal::eventFilter(QObject* watched, QEvent* event) {
    // A new ID typed into the emptied item ID box is a new item to save.
    if (watched == txtItemRefName && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.size() == 1 && text.at(0).isPrint() && txtItemRefName->text().isEmpty())
            btnSave->setText("&Save");
    }
    return MasterWindow::eventFilter(watched, event);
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
        if (fetchPair(*m_pairs[1], 0, id))
            loadFound();
        txtItemRefName->setText(txtItemRefName->text().toUpper());
    });
}
