#pragma once
// The godown split of document lines: the hidden godown list of an entry window, its stored rows per
// document kind, the serial-number rows, godown stock, and the default rows of the godown dialog.
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListView.h"
#include "sales/common/SerialStock.h"
#include "sales/common/modSales.h"

#include <QString>

namespace modGodown {

using quillora::ui::FlexGrid;
using quillora::ui::ListView;
namespace serials = quillora::serials;

// Godown document kinds: 1 purchase and opening stock, 2 purchase return, 3 sales invoice and counter
// bill, 4 sales return, 5 delivery challan.
enum Kind : short { Purchase = 1, PurchaseReturn = 2, Sales = 3, SalesReturn = 4, Challan = 5 };

// What the godown procedures read of the entry window calling them.
struct EntryWindow {
    QString name;                       // "frmSales", "frmSalesPOS", ...
    ListView* lvwGodownItems = nullptr; // one row per share of a line in a godown
    QString documentNo;                 // the window's own number box, for its kind
    QString purchaseNo;                 // purchase return: the purchase returned against
    QString salesNo;                    // sales return: the bill returned against
    QString batchNo;                    // the batch box's text when it is shown, else empty
    QString itemRate;                   // the rate box's text
    QString ourDCNumber;                // sales invoice: the challan its lines come from
    int ourDCFinYear = 0;               // and that challan's year
    short nextGroupCode = 0;            // sales windows: the next line group code (Get_MultiGrCode)
};

void Grid_Align_GodownItems(FlexGrid& grid);

// Puts the dialog grid's rows into the window's godown list in place of the line's old rows.
void Add_Godown_Items(EntryWindow& w, const FlexGrid& dialogGrid, double rate, int itemCode, double lineQuantity,
                      int quantityForm, const QString& lotNo, double lotPrice, int godownCode, int supplier,
                      short layout, short itemType, int purchaseYear, int lineItemType, int rateSource);
// Takes a line's rows out of the window's godown list.
void Remove_GodownItems(EntryWindow& w, double rate, int itemCode, const QString& lotNo, double lotPrice,
                        int godownCode, short kind, int itemType, short groupCode);

// Replaces the document's stored godown rows with the window's list, inside the caller's save. A
// sales draft (kind 3, draft 1) goes to the counter's draft rows instead. False, after logging,
// when a statement failed: the caller must roll its save back.
bool Save_GodownItems(const EntryWindow& w, short kind, int supplier, int purchaseYear, int stockEffect, int draft);
// Refills the window's godown list from the stored rows of its document (or, for a sales invoice made
// from a challan, appends the challan's rows of one item).
void Restore_GoDownItems(EntryWindow& w, short kind, int itemCode);
inline int gGodownLineCounter = 0;

// Serial rows: the table by gintCallingScreen (1 sales, 2 sales return, 4 purchase, 5 purchase
// return, 8 challan, 12 job-work inward, read only). Save_ItemDetails replaces the document's stored
// rows with the list inside the caller's transaction on `c`, checking the serials again first
// (serials::Save_SerialRows); when it is not done the caller rolls its save back and tells the refusal.
serials::SerialSave Save_ItemDetails(quillora::db::Connection& c, const QString& documentNo,
                                     const ListView& lvwItemDetails, int draft);
void Restore_ItemDetails(const QString& documentNo, ListView& lvwItemDetails, const QString& replacementNo);
// Takes a line's serial rows out of the list: those of the item and rate whose Tag is the line's tag.
void Remove_SerialItems(int itemCode, double rate, ListView& lvwItemDetails, const QString& lineTag = {});

// Stock of the item in a godown of the signed-in branch, in its stored unit.
double Get_Stock_Purchase(int godownCode, int itemCode);
double Find_GodownStock(int itemCode);
// The godown's balance of the item's lots in the signed-in branch, of one batch and supplier when
// given. With `leaveOwnBill` the saved rows of that bill (its number, the signed-in year and branch)
// are given back: all of them for rate 0, those at the rate otherwise. The item master's opening
// lot lies in no godown and is not in any godown's balance.
modSales::StockQuery GodownStockQuery(int godownCode, int itemCode, const QString& batch, bool leaveOwnBill,
                                      const QString& billNo, double rate, int supplier);
double Get_GoDownStock(int godownCode, int itemCode, const QString& batch, bool leaveOwnBill, const QString& billNo,
                       double rate, int supplier);
// The godown's balance of the item's lots that match a rate list (purchase rate for modes 0 and 1,
// dealer price 2, MRP 3), a purchase number or a batch; the saved rows of the bill being edited are
// given back when `leaveOwnBill`.
double Get_GodownStockPricewise(int godownCode, int itemCode, const QString& batch, bool leaveOwnBill,
                                const QString& billNo, const QString& rateList, short rateMode,
                                const QString& purchaseNo);
// Adds to a return window's godown list one row per godown row of the purchase (kind 2, in the
// signed-in branch and `documentYear`) or of the bill (kind 4) that can still go back, with what is
// still returnable.
void Load_GodownItems(EntryWindow& w, const QString& documentNo, int documentYear, int itemCode, double rate,
                      const QString& batch, short kind, int itemType, const QString& lotNo, double lotPrice);

// Default rows of the godown dialog when a default godown is set. `batch` is the calling window's
// own batch, returned in `batchLabel` for the line.
void FillDefault_GodownDetails(FlexGrid& grid, double quantity, double stock, const QString& batch,
                               QString& batchLabel);
// The saved godown rows of the edited line's item (of the bill, the challan, or for a sales return
// the sold bill's rows still returnable), on the default godown, taken up to the line quantity
// (main.sub for an item with a sub unit).
void FillDefault_GodownEdit(FlexGrid& grid, int itemCode, double rate, double quantity, double stock,
                            const QString& documentNo, int documentYear, const QString& lotNo, double lotPrice);
void FillDefault_GodownAdd_Purchase(FlexGrid& grid, double quantity);
void FillDefault_GodownEdit_Purchase(FlexGrid& grid, double quantity, double stock);

} // namespace modGodown

class frmGodownItems;

namespace modGodown {

// The godown dialog's one instance; Unload_GodownDialog starts it afresh.
frmGodownItems& GodownDialog();
void Unload_GodownDialog();

// The entry window that opens the dialog for a line.
struct LineWindow {
    QString name;
    QString itemRefNo, itemName;
    QString itemQuantity; // the quantity box: read, and given the dialog's quantity when accepted
    QString batchNo;      // the batch box's text
    bool batchShown = false; // the batch box is visible and enabled
    QString rateTag;      // the rate box's Tag
    ListView* lvwGodownItems = nullptr;
};
// What the dialog reads of the sales invoice (or challan) window for its stock figures.
struct InvoiceBoxes {
    QString salesTypeGodown, rateMode; // lblSalesTypeGodown, lblRateMode
    QString ourDCNumber;               // the challan the bill is made from
    int ourDCFinYear = 0;
    QString salesNo, tag, itemRate;    // the bill's number, the window's mode, its rate box
    QString dcNo, dcItemRate;          // the challan window's number and rate boxes
};

// The item code of an item reference, 0 when there is none.
double Get_ItemCode(const QString& itemRefNo);
// Prepares the dialog for a new line and shows it; true when accepted with a quantity above 0,
// which is then in w.itemQuantity.
bool Godown_Add(LineWindow& w, bool lineEdit, short kind, bool exciseLine, int supplier, bool rateModeFlag,
                const InvoiceBoxes& invoice);
// The same for an edited line, the grid filled with the line's present godown rows and their stock.
bool Godown_Edit(LineWindow& w, bool lineEdit, int itemCode, double rate, const QString& batch, short kind,
                 const QString& entryTag, const QString& lotNo, double lotPrice, int lotGodown, bool lotMatch,
                 int itemType, const InvoiceBoxes& invoice);
// The dialog's grid from the challan's godown rows of the item.
void Restore_DcGodownItems(int itemCode, const InvoiceBoxes& invoice);

} // namespace modGodown
