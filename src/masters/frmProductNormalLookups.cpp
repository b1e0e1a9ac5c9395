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
            p.empty(*this);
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
            p.empty(*this);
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
        p.empty(*this);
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
