#pragma once
// Free items for a bill amount: an offer is a reference number with its dates, the bill amount
// that earns it, a Blocked flag and the free items with their quantities.
#include "core/MasterWindow.h"
#include "masters/FreeOfferStore.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
namespace quillora::ui {
class FlexGrid;
}
namespace quillora::masters {
class GridCellEditor;
}

class frmAmountWiseDiscount : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmAmountWiseDiscount(QWidget* parent = nullptr);

    QLineEdit* txtRefNo;
    QDateEdit* dtpRefDate;
    QDateEdit* dtpFrom;
    QDateEdit* dtpTo;
    QLineEdit* txtAmount;
    QCheckBox* chkBlocked;
    quillora::ui::FlexGrid* grdFreeItems;
    quillora::masters::GridCellEditor* txtGrid;
    QPushButton* cmdNew;
    QPushButton* btnUpdate;
    QPushButton* btnRemove;
    QPushButton* btnCancel;

    void cmdNew_Click();
    void btnUpdate_Click();
    void btnRemove_Click();
    void btnCancel_Click();
    void txtRefNo_KeyDown();   // F2: the offer look-up
    void txtRefNo_LostFocus(); // loads the offer of the number typed
    void grdFreeItems_Click();
    // Parks the grid's edit box away from the grid, its text kept: a click on the window, the
    // amount box or an effective date, and the start of a save, run it.
    void Set_TxtDefaultPos();
    void txtGrid_KeyDown(int key);

    // The number of the offer on screen when it was loaded from the table; 0 for a new offer.
    int loadedRefNo() const { return m_loadedRefNo; }

private:
    void Form_Load();
    void buildControls();
    void Grid_Align();
    void Restore_Items();
    void appendRow();
    bool Check_ItemExist(int itemCode) const;
    void Remove_Row();
    void fillItem(int itemCode, const QString& id, const QString& name);
    void txtGrid_Change(const QString& text);
    void openAt(int row, int col);
    int refNo() const;

    int m_loadedRefNo = 0;
};
