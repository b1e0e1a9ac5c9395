#pragma once
// The sales windows' shared services.
#include "platform/db/Recordset.h"
#include "sales/common/SalesWindow.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <vector>

class QColor;
class QComboBox;

namespace modSales {

namespace db = quillora::db;

// The sales entry rights of one user: 1 rate change, 2 sales discount, 3 credit sales, 4 item
// discount, 5 delete a saved bill, 6 change a saved bill. Held when the user has a rights row
// whose column is neither NULL nor 0; any other kind is not held.
bool Is_Allowed(int kind, int userCode);

// Quantities of an item with a sub unit (`factor` sub units to one main unit, more than 1) are
// written main.sub: whole main units, a point and the count of sub units, zero-padded to the
// digits of (factor - 1). With 12 pieces to the box, 3.05 is 3 boxes and 5 pieces.

// Normalises a main.sub text in place, carrying surplus sub units into main units: 3.15 of a
// box of 12 becomes 4.03, "0." followed by a count of sub units becomes main.sub, 7. becomes 7.
// Returns the value of the rewritten text. A text of 0 or less, or a factor of 1 or less, is
// left as it stands and its value returned. Sub digits that are no whole number are a failure:
// logged, the text unchanged, 0 returned.
double CONVERT_TO_UOM(QString& quantity, short factor);

// The count of sub units in a main.sub value, read through the current item's quantity
// format gstrQtyFormat (2.5 of a box of 100 with "0.00" reads 2.50: 250). The sub digits are
// not checked against the factor (3.15 of a box of 12 counts 51). A negative value counts as
// the negative of its magnitude. A factor of 0 or less gives the value unchanged.
double CONVERT_TO_SUBUOM(double quantity, short factor);

// A count of the current item's stored unit (sub units for an item with a sub unit, as
// gbooSubQty and gintSubQuantity say) as its quantity cells show it: main.sub, in the item's
// quantity format gstrQtyFormat; a negative count keeps its sign.
QString Shown_Quantity(double stored);

// True when a batch expiring in `expiry`'s month has expired by `day`'s month (it is still sold
// within its month of expiry).
bool Expired_ByMonth(const QDate& expiry, const QDate& day);

// The expiry date a lot row of the lot lists carries (sub-item dup::Expiry), as text and back.
// Every writer and reader of the lot lists goes through these two, so that a lot's expiry reaches
// the save whichever procedure wrote the row. No expiry is the empty text, and reads back invalid.
QString Lot_ExpiryText(const QDate& expiry);
QDate Lot_Expiry(const QString& text);

// The expiry of a batch keyed by hand: that of the item's purchases of the batch (the earliest when
// they differ), as the batch list shows it. Invalid when no purchase of the item carries the batch
// with a date, or the batch is empty.
QDate Batch_Expiry(int itemCode, const QString& batch);

// The expiry in a bill line's "ExpDate" cell: the month as keyed ("MMM-yyyy", read as the first of
// that month), or the day of a reopened invoice ("dd/MM/yyyy"); invalid when the cell holds neither.
QDate Line_Expiry(const QString& cell);

// The hidden lists in which a sales window keeps its lines' lots, godown rows, serial numbers, free
// items and the item's rate list, one column layout for every window.
struct LineLists {
    quillora::ui::ListView *lvwDupItem, *lvwRemovedDupItem, *lvwGodownItems, *lvwItemDetails, *lvwFreeItemInfo,
        *lvwRemovedFreeItemInfo, *lvwRate;
};
LineLists Make_LineLists(QWidget* parent);

// A window's key list for its help message: one line a row of {key, blanks after it, what it
// does}, "key<blanks>- what", with an empty line after F12 and at the end.
QString Key_HelpText(const char* const (*rows)[3], int count);

// `count` "0" characters.
QString Put_Zero(short count);

// Names of the item's sub unit and base unit; empty when it has none.
QString Find_SubUOM(int itemCode);
QString Find_BaseUOM(int itemCode);

// True when a sales return was entered against the bill: its number, year and branch.
struct BillKey {
    QString number;
    int finYear = 0;
    int branch = 0;
};
bool Get_SalesReturn(const BillKey& bill);

// Stages the printed rows of one invoice for the template printer, under the signed-in counter: one
// row per bill line (per line and batch for batch items), or, with "Include in Same Item", one row
// per item, rate, discount, tax, note, salesman and order for items without batches. Returns false
// after logging when the staging failed; the counter's earlier rows are then gone.
bool Save_SalesItemsTempForPrint(const BillKey& bill);

// The financial years into a box ("2025 - 2026", the code as item data), the current one selected;
// and the entry of one year selected, the box left as it was when none has that code.
void Load_cmbFYear(QComboBox& box);
void Select_FinYear(QComboBox& box, double finYearCode);
// Paints one row of a report grid, bold.
void Set_GridRowBackColorForColor(quillora::ui::FlexGrid& grid, const QColor& back, const QColor& text, int row);

// ---- Lots of an item in stock ----

// A statement and its bound values, as the stock builders hand them to their callers.
struct StockQuery {
    QString sql;
    QVariantList params;
    db::Recordset open() const; // on the shared connection
};

// Appends " AND <column> IN (?, ...)" for a comma list of numbers, each bound; a part that is no
// number, or an empty list, is a failure, so that a mistyped list never widens the selection.
void AndInList(StockQuery& q, const QString& column, const QString& list, bool wholeNumbers);

// The opening lot "OP" of the item master: ItemOpStockNo, its sales (SalesedQty) and returns
// (SalesRetQty), and the master prices; no row when a sale rate above 0 differs from the master's.
StockQuery Make_OpQry(int itemCode, double saleRate);
// The item's stock per sale rate of its lots in the signed-in branch, rates with stock only.
StockQuery Make_PriceQry(int itemCode, double saleRate);
// The item's lots in the signed-in branch with their moved quantities, by year and purchase number;
// those of one sale rate when it is above 0.
StockQuery Make_PurchaseStockQry(int itemCode, double saleRate = 0);
// The rate box of the window asking: its Tag (the purchase rates picked in rate-wise selection, a
// comma list) and the caption of its rate-wise label.
struct RateBox {
    QString tag;
    QString rateWiseCaption;
};
// The item's lots in one godown of the signed-in branch with their stock there, oldest first. The
// item types and the Tag's rates are comma lists of numbers; anything else in them is a failure.
StockQuery Make_PriceQry_Godown(const RateBox& rateBox, int itemCode, double rate, int godownCode,
                                const QString& purchaseNo, bool rateIsSaleRate, bool masterPrice, int supplier,
                                const QString& itemTypes, const QString& batch);
// Lot details and movements of the item's lots in one godown, the rows of the bill being edited
// (`leaveOut`, its number and year in the signed-in branch) not counted as sold.
StockQuery Make_PurchaseStockQry_Godown(int itemCode, double saleRate, int godownCode, const BillKey& leaveOut,
                                        bool masterPrice, int supplier, const QString& purchaseNo, int itemType,
                                        const QString& batch, double purchaseRate);

// Stock of the item in the signed-in branch at a sale rate, or at every rate for 0 or less.
double Get_RateStock(int itemCode, double saleRate);
// The statement behind the rate list: stock per sale rate, MRP, dealer price and purchase rate.
StockQuery RateListQuery(int itemCode);
// One row of the rate list statement.
struct RatePrice {
    double saleRate = 0, mrpPrice = 0, dealerPrice = 0, purchaseRate = 0, stock = 0;
};
// The rows of the rate list statement, read at once, so that a look-up that needs them twice
// reads the item's lots once.
std::vector<RatePrice> Read_RateList(int itemCode);
// Fills the window's lvwRate with the rates that still have stock after the open bill's lots.
void Fill_Rate_New(int itemCode, SalesWindow& w);
void Fill_Rate_New(int itemCode, const std::vector<RatePrice>& prices, SalesWindow& w);
// The statement behind the batch grid: batches of the item and bill type in the signed-in branch,
// those beginning with the typed text (compared without case).
StockQuery BatchListQuery(int itemCode, const QString& typedBatch, short billType);
// Fills the window's grdBatch with the item's batches that still have stock for this bill, then the
// lines of a reopened bill that were lowered and give quantity back.
void Find_Restore_BatchStock(int itemCode, const QString& typedBatch, SalesWindow& w, bool lineEdit, short billType);

// ---- Quantities the open window already takes ----

// What the open bill takes of the item (of one batch, or one sale rate, as the settings and flags
// ask), in sub units for an item with a sub unit: the lines of a new bill (the other lines while one
// of them is edited); the growth over the saved bill of a reopened one.
double Get_FormQty(int itemCode, const SalesWindow& w, bool lineEdit, bool batchItem, const QString& batch,
                   bool anyRate, short editedGroup, double saleRate);
// What the edits of a reopened bill give back: lines lowered below the saved quantity and lines
// taken out. Marks the lowered lines "Checked" when the price look-up is on.
double Get_RemovedFormQty(int itemCode, SalesWindow& w, bool lineEdit, bool batchItem, const QString& batch,
                          bool anyRate, short editedGroup, double saleRate);
// What the open window takes of the lots a lot key selects (a new bill), or the net change against
// the saved bill (a reopened one, possibly negative).
double Get_FormStock(const SalesWindow& w, int itemCode, const QString& lotNo, double rate, short group,
                     double saleRate);
// What the edits of a reopened bill give back of those lots.
double Get_Removed_Qty(const SalesWindow& w, int itemCode, const QString& lotNo, double rate, short group,
                       double saleRate);
// The quantity of one row of the lot list ("DUP") or of the removed lot rows ("REMOVED").
double Get_LvwDupQty(const SalesWindow& w, const QString& kind, int row);
// Takes a line's lot rows out of a lot list.
void Remove_lvwDupItems(quillora::ui::ListView& lots, int itemCode, double saleRate, int itemType, short group);

// ---- Prices and the line value ----

double Get_ItemRate(int itemCode, short priceMode); // 1 retail, 2 dealer, 3 MRP, 4 purchase
double Get_SalePrice(int itemCode, const QString& purchaseNo, double purchaseRate);
double Get_SalePriceFromBatch(int itemCode, const QString& batch);
double Get_SalePriceFromLvwDup(short group, const SalesWindow& w);
bool Is_DiscountRequired(int itemCode);
bool Is_MasterPriceRequired(int itemCode);
// False when taking `quantity` off `currentStock` leaves the item at or below its minimum stock.
bool IsMinimumStock(int itemCode, double currentStock, double quantity);
short Get_MultiGrCode(const SalesWindow& w);

// Rounds halves to the even neighbour, as the tax rules round.
double RoundHalfEven(double value, int decimals);
// A tax row's rounding: 1 whole units, 2 one decimal, anything else none.
double RoundByTaxRule(double value, int roundOff);

// The entry strip of a sales window: its boxes' texts, read and written by Cal_ItemValue.
struct EntryStrip {
    QString quantity, rate, value, discountPercent, discountValue, taxPercent, taxValue;
    bool freeItem = false; // the item-type box is on its free entry
};
void Cal_ItemValue(EntryStrip& e, bool rateIncludesTax, double inclusiveRate, int taxCode);

// ---- Free items ----

// The bill-offer tag: the earning code of allocations earned by the bill amount.
constexpr int kBillOfferTag = 50000;

// Puts on the bill the free items that `soldQty` (sub units for an item with a sub unit) of the sold
// line earns under the item offers in force on the bill date; `filter` above 0 applies only the
// offers of that free item.
void Add_FreeItems(SalesWindow& w, int soldItem, short row, double soldQty, double rate, int filter);
// A free quantity recorded against the opening lot, without looking at stock.
void Add_FreeItems_WithOutStock(int earning, int freeItem, SalesWindow& w, short row, double freeQty, double rate);
// A free quantity drawn from the item's lots (the opening lot first) as far as they hold stock for
// this bill; returns what could not be placed, which the operator is told of.
double Add_FreeItems_WithStock(int earning, int freeItem, SalesWindow& w, short row, double freeQty, double rate);
// Takes `quantity` back from the free items the sold line earned; returns in it what was not covered.
void Remove_FreeItems(int soldItem, int freeItem, double rate, double& quantity, SalesWindow& w);
// Serials of the lines with a rate; free lines get a blank.
void Renumber_GridItems(SalesWindow& w);
// Applies the highest bill-amount step the item total reaches, in place of an earlier allocation of
// its free item; below every step, the bill-amount allocations come off.
void Add_FreeItems_For_SalesAmount(SalesWindow& w, int tag = kBillOfferTag);
void Removed_FreeItems_For_SalesAmount(SalesWindow& w, int freeItem, int tag = kBillOfferTag);

} // namespace modSales
