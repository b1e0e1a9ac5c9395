#pragma once
// The godown transfer window: lines of items moved from a source godown to a destination godown of the
// branch, saved as one transfer (GodownTransferStore), looked up again by number and removed.
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListView.h"
#include "sales/common/GodownPair.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class frmGodownTransfer : public QWidget {
    Q_OBJECT
public:
    explicit frmGodownTransfer(QWidget* parent = nullptr);

    // Columns of the line grid.
    enum Col {
        SlNo, ItemCode, ItemId, ItemName, ItemQuantity, FromCode, FromId, FromName, ToCode, ToId, ToName, BatchNo,
        ExpDate, PurcNo, PurcPrice, SalePrice, DealerPrice, MRPPrice, ColCount
    };

    QLineEdit *txtEntryNo, *txtGodownId, *txtGodownName, *txtGodownIdTo, *txtGodownNameTo, *txtItemId,
        *txtItemName, *txtItemQuantity, *txtItemRate, *txtPurchaseNo, *txtBatchNo;
    QDateEdit *dtpEntryDate, *dtpExpiryDate;
    QLabel *lblFromStock, *lblToStock, *lblStock, *lblPrice;
    QComboBox* cmbpriceType;
    QCheckBox* chkShowAllGodown;
    quillora::ui::FlexGrid* grdItem;
    quillora::ui::ListView* lvwRate;
    QPushButton *cmdEntrySearch, *cmdEntryClear, *cmdGodownSearch, *cmdGodownClear, *cmdGodownSearchTo,
        *cmdGodownClearTo, *cmdItemSearch, *cmdItemSql, *cmdAdd, *cmdRemove, *cmdPurchaseSearch, *cmdPurchaseClear,
        *btnNew, *btnSave, *btnRemove, *btnExit;

    int mlngFromGodownCode = 0; // the source godown; the stock-row pick list reads it

    // The window (frmGodownTransfer.cpp).
    void btnNew_Click();
    bool btnSave_Click(); // true when the transfer was saved
    void btnExit_Click();
    void txtEntryNo_KeyDown(); // F2: the entry-number look-up
    void cmdEntryClear_Click();
    void Restore_EntryItems();
    void btnRemove_Click();

    // The lines (frmGodownTransferLines.cpp).
    void Grid_Align();
    double Get_FormQty(int itemCode, int godownCode) const; // sub units for an item with a sub unit
    void Clear_ItemDetails();
    void txtItemId_KeyDown(); // F2: the item look-up
    void txtItemId_LostFocus();
    void cmdItemSql_Click();
    void txtItemQuantity_KeyDown(int key);
    void txtItemQuantity_LostFocus();
    void cmdAdd_Click();
    void grdItem_Click();
    void cmdRemove_Click();

    // The godowns (frmGodownTransferLines.cpp).
    void txtGodownId_KeyDown();   // F2: the source look-up
    void txtGodownIdTo_KeyDown(); // F2: the destination look-up
    bool txtGodownIdTo_Enter(); // true when it sent the focus to Save
    void txtGodownId_LostFocus();
    void txtGodownIdTo_LostFocus();
    void cmdGodownClear_Click();
    void cmdGodownClearTo_Click();

    // Rates and pickers (frmGodownTransferPickers.cpp).
    void Fill_Rate_New();
    void lvwRate_Click();
    void txtItemRate_LostFocus();
    void txtPurchaseNo_KeyDown(); // F2: the purchase-number look-up
    void cmdPurchaseClear_Click();
    void Align_ShowRateWiseStock();
    void Align_ShowMultiGodownPurchaseNoWiseStock();

private:
    void layOut();
    void wire();
    void Preview_EntryNo();
    quillora::GodownPair fromGodown();
    quillora::GodownPair toGodown();
    bool resolveGodown(const quillora::GodownPair& godown);
    void Show_FromStock();
    void Show_ToStock();
    void writeLine(int row, const QString& quantity);
    bool addFromLots(double wanted);

    int mlngToGodownCode = 0;
    short mintPurchaseType = 1;
    bool mbooEditLine = false;
    QStringList mstrPurchaseNoList;
    bool mbooRateTax = false;
};
