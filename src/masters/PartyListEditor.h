#pragma once
// The party list editor: a list of items (or item groups) with a rate or a discount percentage
// each, stored at once for every ticked customer or supplier, and one party's stored values
// brought back for review. The party price list and party discount list editors are this
// window with their own names (their Design).
#include "core/MasterWindow.h"
#include "masters/PartyListStore.h"

class QComboBox;
class QLineEdit;
class QPushButton;
namespace quillora::ui {
class FlexGrid;
class ListView;
}

namespace quillora::masters {

class GridCellEditor;

class PartyListEditor : public MasterWindow {
    Q_OBJECT
public:
    struct Design {
        PartyListKind kind;
        const char* formName;
        const char* caption;
        const char* grid;
        const char* valueBox;
        const char* valueHeading;
        const char* restoreButton;
        const char* restoreCaption;
        bool keepsRemovedItems; // items taken off the list lose their stored rows at the save
        bool arrowsMoveRows;    // Up and Down in the value box move it along the grid
    };

    // ---- parties ----
    QComboBox* cmbPartyType;
    QLineEdit* txtPartyID;
    QLineEdit* txtPartyName;
    QPushButton* cmdInsertParty;
    QPushButton* cmdSearchParty;
    QPushButton* cmdClearParty;
    QPushButton* cmdPartyProcess;
    ui::ListView* lvwCustomer;
    // ---- items ----
    QLineEdit* txtItemGroupId;
    QLineEdit* txtItemGroupName;
    QPushButton* btnAddItemGroup;
    QPushButton* cmdItemGroupSearch;
    QPushButton* cmdItemGroupClear;
    QLineEdit* txtItemMakeId;
    QLineEdit* txtItemMakeName;
    QPushButton* btnAddItemMake;
    QPushButton* cmdItemMakeSearch;
    QPushButton* cmdItemMakeClear;
    QLineEdit* txtItemId;
    QLineEdit* txtItemName;
    QPushButton* btnAddItem;
    QPushButton* cmdItemSearch;
    QPushButton* cmdItemClear;
    QComboBox* cmbProcessType;
    QPushButton* cmdProcess;
    QPushButton* cmdAddItem;
    QPushButton* cmdRemoveItem;
    ui::FlexGrid* grdItems;
    GridCellEditor* txtValueGrid;
    // ---- restore and commands ----
    QComboBox* cmbRestorePartyType;
    QLineEdit* txtRestorePartyId;
    QLineEdit* txtRestorePartyName;
    QPushButton* cmdSearchRestoreParty;
    QPushButton* cmdClearRestoreParty;
    QPushButton* cmdRestore;
    QPushButton* cmdNew;
    QPushButton* cmdDelete;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

    void cmdNew_Click();
    void cmdSave_Click();
    void cmdClose_Click();
    void cmdProcess_Click();
    void Restore_Items();
    void cmdAddItem_Click();
    void cmdRemoveItem_Click();
    void grdItems_Click();
    void grdItems_DblClick();
    void txtValueGrid_KeyDown(int key);
    void cmdPartyProcess_Click();
    void cmdRestore_Click();
    void cmdClearParty_Click();
    void cmdClearRestoreParty_Click();

    // The look-up pairs: F2 or the search button opens the search; leaving an item-side ID box
    // looks the typed ID up; the add buttons open the item, group and make masters.
    enum class Pair { Item, Group, Make, Party, RestoreParty };
    int codeOf(Pair pair) const;

    bool inRestoreMode() const { return m_restoreMode; }
    const QList<int>& removedItems() const { return m_removedItems; }

protected:
    PartyListEditor(const Design& design, QWidget* parent);

private:
    void wirePairs();
    void Form_Load();
    void buildControls();
    void wireControls();
    void Grid_Design();
    void appendGridRow(const Listed& row, bool showValue, bool coloured);
    bool Check_ExistItem(int itemCode) const;
    void Arrange_ItemSerialNo();
    void Restore_AssignParties();
    ItemFilter filter() const;
    int partyTypeOf(const QComboBox* box) const;
    QList<Listed> gridLines() const;
    void moveValueBox(int row);

    const Design& m_design;
    const LookupPair* m_itemPair = nullptr;
    const LookupPair* m_groupPair = nullptr;
    const LookupPair* m_partyPair = nullptr;
    const LookupPair* m_restorePair = nullptr;
    int lngItemCode = 0, lngItemGroupCode = 0, lngItemMakeCode = 0, lngPartyCode = 0, lngRestorePartyCode = 0;
    QList<int> m_removedItems;
    bool m_restoreMode = false;
};

} // namespace quillora::masters
