// The item side of the party list editor: the look-up pairs, gathering the list into the
// grid, adding and removing rows, and the value box over the grid's value column.
#include "core/GridHelpers.h"
#include "core/Public_Dec.h"
#include "core/Typing.h"
#include "masters/GridCellEditor.h"
#include "masters/ItemClassMasters.h"
#include "masters/PartyListEditor.h"
#include "masters/frmProductNormal.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;

namespace quillora::masters {

using ui::Icon;

namespace {
constexpr int kPartyListEditorItemsCodeCol = 1, kIdCol = 2, kNameCol = 3, kValueCol = 4;
const QColor kOddRow(224, 248, 247);
const QColor kEvenRow(254, 253, 205);
} // namespace

void PartyListEditor::wirePairs() {
    using Leave = LookupPair::Leave;
    // An item-side ID that names no row is warned about, naming the master to add it in.
    const auto item = [](LookupPair p, const char* master) {
        p.typed = LookupPair::Typed::None;
        p.leave = Leave::Warn;
        p.heldBySubForm = true;
        p.missing = QStringLiteral(" ID Not Available in %1 ! \rPlease Insert the ID Info in %1 ").arg(QLatin1String(master));
        p.icon = Icon::Critical;
        p.title = QStringLiteral("Warning");
        return p;
    };
    m_groupPair = &addLookupPair(item(
        {.idBox = txtItemGroupId, .nameBox = txtItemGroupName, .code = &lngItemGroupCode,
         .lookup = {"ITEMGROUP", "ItemGrCode", "ItemGrRefName", "ItemGrName", {}},
         .search = cmdItemGroupSearch, .clear = cmdItemGroupClear, .add = btnAddItemGroup,
         .addWindow = [] { return static_cast<QWidget*>(&ui::WindowRegistry::single<frmProductGroup>()); }},
        "ProductGroupMaster"));
    addLookupPair(item(
        {.idBox = txtItemMakeId, .nameBox = txtItemMakeName, .code = &lngItemMakeCode,
         .lookup = {"ITEMMAKEMASTER", "ItemMakeCode", "ItemMakeID", "ItemMakeName", {}},
         .search = cmdItemMakeSearch, .clear = cmdItemMakeClear, .add = btnAddItemMake,
         .addWindow = [] { return static_cast<QWidget*>(&ui::WindowRegistry::single<frmItemMakeMaster>()); }},
        "ItemMakeMaster"));
    // The item search lists the items of the group and make chosen above it.
    m_itemPair = &addLookupPair(item(
        {.idBox = txtItemId, .nameBox = txtItemName, .code = &lngItemCode,
         .lookup = {"ITEM", "ItemCode", "ItemRefNo", "ItemName", {}},
         .searchWhere =
             [this] {
                 QStringList where;
                 if (lngItemGroupCode > 0)
                     where << QStringLiteral("ItemGrCode=%1").arg(lngItemGroupCode);
                 if (lngItemMakeCode > 0)
                     where << QStringLiteral("ItemMakeCode=%1").arg(lngItemMakeCode);
                 return where.join(QStringLiteral(" and "));
             },
         .search = cmdItemSearch, .clear = cmdItemClear, .add = btnAddItem,
         .addWindow = [] { return gItemMasterForm ? gItemMasterForm.data() : &ui::WindowRegistry::single<frmProductNormal>(); }},
        "ItemMaster"));
    // The parties: customers or suppliers as the type beside the boxes says.
    const auto party = [](const QComboBox* type) {
        return [type] {
            return type->currentIndex() == 1 ? Lookup{QStringLiteral("CUSTOMER"), QStringLiteral("CustCode"),
                                                      QStringLiteral("CustRefName"), QStringLiteral("CustName"), {}}
                                             : Lookup{QStringLiteral("SUPPLIER"), QStringLiteral("SuppCode"),
                                                      QStringLiteral("SuppRefName"), QStringLiteral("SuppName"), {}};
        };
    };
    m_partyPair = &addLookupPair({.idBox = txtPartyID, .nameBox = txtPartyName, .code = &lngPartyCode,
                                  .lookupOf = party(cmbPartyType), .search = cmdSearchParty,
                                  .typed = LookupPair::Typed::None, .found = [] { gbooSubFormOpen = false; }});
    m_restorePair = &addLookupPair({.idBox = txtRestorePartyId, .nameBox = txtRestorePartyName,
                                    .code = &lngRestorePartyCode, .lookupOf = party(cmbRestorePartyType),
                                    .search = cmdSearchRestoreParty, .typed = LookupPair::Typed::None});
    for (QLineEdit* box : {txtItemGroupId, txtItemGroupName, txtItemMakeId, txtItemMakeName, txtItemId, txtItemName,
                           txtPartyID, txtPartyName, txtRestorePartyId, txtRestorePartyName})
        setTyping(box, Typing::NoQuotes);
}

int PartyListEditor::codeOf(Pair pair) const {
    switch (pair) {
    case Pair::Item:
        return lngItemCode;
    case Pair::Group:
        return lngItemGroupCode;
    case Pair::Make:
        return lngItemMakeCode;
    case Pair::Party:
        return lngPartyCode;
    case Pair::RestoreParty:
        break;
    }
    return lngRestorePartyCode;
}

ItemFilter PartyListEditor::filter() const {
    return {lngItemCode, lngItemMakeCode, lngItemGroupCode};
}

void PartyListEditor::Grid_Design() {
    txtValueGrid->hide();
    grdItems->setRows(1);
    grdItems->setCols(5);
    const std::pair<const char*, int> columns[] = {
        {"Sl.", 600}, {"ItemCode", 0}, {" Item ID", 1500}, {" Item Name", 3000}, {m_design.valueHeading, 1500}};
    for (int c = 0; c < 5; ++c) {
        grdItems->setTextMatrix(0, c, QLatin1String(columns[c].first));
        grdItems->setColWidth(c, columns[c].second);
    }
    grdItems->setColAlignment(kNameCol, Qt::AlignLeft | Qt::AlignVCenter);
    grdItems->setColAlignment(kValueCol, Qt::AlignRight | Qt::AlignVCenter);
}

void PartyListEditor::appendGridRow(const Listed& row, bool showValue, bool coloured) {
    const int r = grdItems->Rows();
    grdItems->setRows(r + 1);
    grdItems->setTextMatrix(r, 0, QString::number(r));
    grdItems->setTextMatrix(r, kPartyListEditorItemsCodeCol, QString::number(row.code));
    grdItems->setTextMatrix(r, kIdCol, row.id);
    grdItems->setTextMatrix(r, kNameCol, row.name);
    grdItems->setTextMatrix(r, kValueCol, showValue ? QString::number(row.value, 'g', 15) : QString());
    if (coloured)
        Set_GridRowBackColor(*grdItems, r % 2 ? kOddRow : kEvenRow, r);
}

void PartyListEditor::cmdProcess_Click() {
    run(QStringLiteral("cmdProcess_Click"), [this] {
        if (!checkRight(5))
            return;
        logAction(5, 0);
        Restore_Items();
        cmdSave->setFocus();
    });
}

void PartyListEditor::Restore_Items() {
    run(QStringLiteral("Restore_Items"), [this] {
        if (m_restoreMode)
            cmbProcessType->setCurrentIndex(1);
        const bool itemWise = cmbProcessType->currentIndex() == 1;
        const QList<Listed> rows =
            m_restoreMode ? Read_StoredItems(gADOConnection, m_design.kind, partyTypeOf(cmbRestorePartyType),
                                             lngRestorePartyCode, filter())
            : itemWise    ? Read_Items(gADOConnection, filter())
                          : Read_Groups(gADOConnection, lngItemGroupCode);
        Grid_Design();
        for (const Listed& row : rows)
            appendGridRow(row, m_restoreMode, true);
        if (m_restoreMode || rows.isEmpty())
            return;
        grdItems->setRow(1);
        grdItems->setCol(kValueCol);
        txtValueGrid->openOnCurrentCell();
        txtValueGrid->setText(QStringLiteral("0"));
        txtValueGrid->selectAll();
    });
}

bool PartyListEditor::Check_ExistItem(int itemCode) const {
    for (int r = 1; r < grdItems->Rows(); ++r)
        if (grdItems->TextMatrix(r, kPartyListEditorItemsCodeCol).toInt() == itemCode)
            return true;
    return false;
}

void PartyListEditor::cmdAddItem_Click() {
    run(QStringLiteral("cmdAddItem_Click"), [this] {
        // An item row in a list of groups would be saved as a group, and a row without an
        // item as item 0.
        if (lngItemCode <= 0 || cmbProcessType->currentIndex() != 1) {
            Tell(QStringLiteral("Select an Item, with Process Type Item Wise, to Add On List"), Icon::Information,
                 windowTitle());
            txtItemId->setFocus();
            return;
        }
        if (Check_ExistItem(lngItemCode)) {
            Tell(QStringLiteral("Item Already In List"), Icon::Information, windowTitle());
            txtItemId->setFocus();
            return;
        }
        appendGridRow({lngItemCode, txtItemId->text(), txtItemName->text(), 0}, false, false);
        grdItems->setRow(grdItems->Rows() - 1);
        grdItems->setCol(kValueCol);
        txtValueGrid->openOnCurrentCell(false);
        clearPair(*m_itemPair);
    });
}

void PartyListEditor::Arrange_ItemSerialNo() {
    for (int r = 1; r < grdItems->Rows(); ++r)
        grdItems->setTextMatrix(r, 0, QString::number(r));
}

void PartyListEditor::cmdRemoveItem_Click() {
    run(QStringLiteral("cmdRemoveItem_Click"), [this] {
        for (int r = grdItems->Rows() - 1; r >= 1; --r) {
            if (grdItems->TextMatrix(r, kPartyListEditorItemsCodeCol).toInt() != lngItemCode)
                continue;
            txtValueGrid->hide();
            if (m_design.keepsRemovedItems)
                m_removedItems.append(lngItemCode);
            grdItems->RemoveItem(r);
            Arrange_ItemSerialNo();
        }
    });
}

void PartyListEditor::grdItems_Click() {
    run(grdItems->objectName() + QStringLiteral("_Click"), [this] {
        if (grdItems->Row() >= 1 && grdItems->Col() == kValueCol)
            txtValueGrid->openOnCurrentCell();
    });
}

void PartyListEditor::grdItems_DblClick() {
    run(grdItems->objectName() + QStringLiteral("_DblClick"), [this] {
        const int r = grdItems->Row();
        if (r < 1)
            return;
        const LookupPair& p = cmbProcessType->currentIndex() == 1 ? *m_itemPair : *m_groupPair;
        *p.code = grdItems->TextMatrix(r, kPartyListEditorItemsCodeCol).toInt();
        p.idBox->setText(grdItems->TextMatrix(r, kIdCol));
        p.nameBox->setText(grdItems->TextMatrix(r, kNameCol));
    });
}

void PartyListEditor::moveValueBox(int row) {
    grdItems->setRow(row);
    if (grdItems->Col() == kValueCol)
        txtValueGrid->openOnCurrentCell();
}

// Enter moves the box one row down (on the last row it stays); Up and Down move it either way.
void PartyListEditor::txtValueGrid_KeyDown(int key) {
    run(txtValueGrid->objectName() + QStringLiteral("_KeyDown"), [&] {
        const int r = grdItems->Row();
        const int last = grdItems->Rows() - 1;
        if (last < 1)
            return;
        if (key == Qt::Key_Up) {
            if (r > 1)
                moveValueBox(r - 1);
        } else if (r < last) {
            moveValueBox(r + 1);
        }
    });
}

} // namespace quillora::masters
