#pragma once
// The allocation of a sales line over the purchase lots of its item, in one godown split or over all
// godowns, oldest lot first. One engine for every window that sells out of lots (the invoice, the
// counter bill, the delivery challan): the window hands over the line it keys and how it writes a
// grid line; the engine plans the lots, then books the planned lines with their lot rows and godown
// rows, all or nothing.
//
// Every quantity here is counted in the item's stored unit: sub units for an item with a sub unit
// (Is_SubQty), else the plain quantity. Rows on screen show main.sub notation.
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListView.h"
#include "sales/common/SalesWindow.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace modLotAllocation {

// One lot of an item in one godown of the signed-in branch, as the stock view gives it.
struct Lot {
    QString purchaseNo;
    int finYear = 0;
    QDate purchaseDate;
    int godown = 0;
    double purchaseRate = 0; // the lot's ItemRate
    double saleRate = 0, dealerPrice = 0, mrpPrice = 0;
    int itemType = 1; // the purchase line's item type (1 billable)
    QString batch;
    QDate expiry;
    int supplier = 0;
    double stock = 0; // what the lot holds in the godown, stored unit
    // What the stock lists show of the lot.
    QString supplierName, supplierInvoiceNo;
    int priceListCode = 0, discountCode = 0;
};

// The same lot: purchase number, year, godown, purchase rate, item type and batch.
bool Same_Lot(const Lot& a, const Lot& b);

// The price column a window sells at: 1 retail (SaleRate), 2 dealer, 3 MRP.
enum PriceMode : short { RetailPrice = 1, DealerPrice = 2, MRPPrice = 3 };
double Lot_Price(const Lot& lot, short priceMode);

// The order lots are taken in: oldest purchase date first, then purchase number (as numbers when
// both are numbers), then year, godown, purchase rate, item type and batch, so that both database
// engines give the same order.
bool Older(const Lot& a, const Lot& b);

// The lots a batch item keyed without a batch may be sold from. With expiry dates kept
// (`byExpiry`), only lots whose expiry lies after `day`, the first to expire first (a lot without
// an expiry date is never sold); otherwise every lot, oldest first.
std::vector<Lot> Sellable_Batches(std::vector<Lot> lots, const QDate& day, bool byExpiry);

// Which lots of the item a line may draw on; empty or 0 fields select all.
struct LotFilter {
    int itemCode = 0;
    int godown = 0;
    QString batch;
    int supplier = 0;
    QString purchaseNo;
    QString itemTypes; // a comma list of item type numbers
};
// The item's lots in the signed-in branch, in the order of Older. Values are bound.
std::vector<Lot> Read_Lots(const LotFilter& filter);

// What the open window's lines take of a lot, in the stored unit: the lot rows of the item with that
// lot, godown and purchase item type (a row without a godown matches any), except those of the line
// group `skipGroup` (the line being rewritten). On a reopened bill only the growth over the saved
// quantity is taken, and what its lowered and removed rows held is given back (a negative result).
double Get_FormQtyGodown(const modSales::SalesWindow& w, int itemCode, const Lot& lot, short skipGroup);

struct GodownShare {
    int godown = 0;      // 0: any godown of the branch
    double quantity = 0; // stored unit
};

// A lot as the stock lists offer it to the line being keyed: what the open window's lines hold of it
// (`entry`, the rows' quantities) and what the line may still take (`balance`, its stock less what
// the window takes, Get_FormQtyGodown), both in the stored unit. Lots with nothing to offer are left
// out.
struct LotOffer {
    Lot lot;
    double entry = 0, balance = 0;
};
std::vector<LotOffer> Lot_Offers(const modSales::SalesWindow& w, const LotFilter& filter, short skipGroup);

// The offers grouped into the rows of a stock list by `same` (lots of one price, one batch...), in the
// order the rows are first met, each with what its lots offer together; rows offering nothing are left out.
struct OfferGroup {
    std::vector<Lot> lots;
    double balance = 0;
};
std::vector<OfferGroup> Group_Offers(const std::vector<LotOffer>& offers,
                                     const std::function<bool(const Lot&, const Lot&)>& same);

// Appends a row to the godown dialog's grid (row number, godown code, ID, name, stock, quantity); with a
// default godown the row names it, whatever godown is given.
void FillMultiple_GodownAdd(quillora::ui::FlexGrid& grid, const QString& quantity, double stock, int godownCode,
                            const QString& godownId, const QString& godownName);

// The godown shares cut or stretched to the line's quantity: the last shares give up what is too much,
// the last share takes what is missing (the allocation then tells what the lots lack).
void Fit_Shares(std::vector<GodownShare>& shares, double quantity);

// ---- The plan ----

struct Request {
    std::vector<GodownShare> shares;
    // One line at `lineRate` (an item sold at its master price, or a rate the operator picked); else
    // one line per price of the lots drawn on, at that price (a lot without a price takes `lineRate`).
    bool oneLine = true;
    double lineRate = 0;
    // Every lot drawn on is a line of its own (an excise bill carries each lot's duty on its line), at
    // the lot's purchase rate when `atPurchaseRate`.
    bool linePerLot = false;
    bool atPurchaseRate = false;
    // One line per batch and price of the lots drawn on (a batch item keyed without a batch).
    bool linePerBatch = false;
    short priceMode = RetailPrice;
    // Only lots whose price is `onlyPrice` (a rate picked from the rate list), when above 0.
    double onlyPrice = 0;
    // Selling beyond stock is allowed: what the lots cannot cover still goes on the line, drawn on the
    // last lot taken in the godown (or the newest lot there, or no lot when it has none).
    bool negativeStock = false;
};

struct Portion {
    Lot lot; // an empty purchase number: no lot (selling beyond stock of an item without lots)
    double quantity = 0;
};
struct PlannedLine {
    double rate = 0;
    double quantity = 0; // the sum of its portions
    std::vector<Portion> portions;
};
struct Plan {
    std::vector<PlannedLine> lines;
    double asked = 0, allocated = 0;
    double shortfall() const { return asked - allocated; }
};

// One serial-numbered unit (`unit`, stored unit) of `lot` added to a planned line: the lot's portion
// is raised when the line already draws on it, else the lot is added.
void Serial_DupItemsAdd(PlannedLine& line, const Lot& lot, double unit);

// Plans a line over `lots` (taken in the order given, Older for a stock read): each godown share
// draws on the lots of its godown, each lot offering its stock less `taken(lot)`; a lot with nothing
// left is passed over. Pure: reads and writes nothing else.
Plan Plan_Allocation(const Request& request, const std::vector<Lot>& lots,
                     const std::function<double(const Lot&)>& taken);

// ---- Booking ----

// What the rows of a line carry besides the lot.
struct LineDetails {
    int itemCode = 0;
    int itemType = 1; // the line's item type (1 billable, 2 free)
    QString batch;
    QDate expiry;
    double stockShown = 0; // the stock figure shown for the item
};

// Writes (or raises) the grid line of a planned line and returns its group code; throws when the
// line could not be written.
using LineWriter = std::function<short(const PlannedLine&)>;

// The lists a booking changes, to be put back as they were when it fails.
struct Touched {
    std::vector<quillora::ui::FlexGrid*> grids;
    std::vector<quillora::ui::ListView*> lists;
};

// Books the plan: every line through `write`, then its lot rows into w.lvwDupItem and its godown rows
// into `lvwGodownItems` under the line's group code. When anything fails, the grids and lists of
// `touched` are put back as they were and the failure is passed on.
void Book_Plan(const modSales::SalesWindow& w, quillora::ui::ListView& lvwGodownItems, const Plan& plan,
               const LineDetails& details, const LineWriter& write, const Touched& touched);

// A lot row of a line: raised when the line already has a row of that lot, godown and purchase item
// type, else appended (quantities added in the stored unit).
void Add_LvwDup_Godown(quillora::ui::ListView& lvwDupItem, const LineDetails& d, const Lot& lot, double quantity,
                       short group, double saleRate);
// A godown row of a line drawn on a lot, merged on the same key.
void Add_Godown_Items_WithPurchasePrice(quillora::ui::ListView& lvwGodownItems, const LineDetails& d, const Lot& lot,
                                        double quantity, short group, double saleRate);
// A godown row of a line no lot supplies (an item not kept in stock).
void Add_Godown_Items_New(quillora::ui::ListView& lvwGodownItems, const LineDetails& d, int godown, double quantity,
                          short group, double saleRate);
// Takes a line's lot rows and godown rows out of the lists.
void Remove_LineRows(quillora::ui::ListView& lvwDupItem, quillora::ui::ListView& lvwGodownItems, int itemCode,
                     short group);

// What a line's godown rows hold per godown, in the order the godowns first appear (stored unit).
std::vector<GodownShare> Line_GodownShares(const quillora::ui::ListView& lvwGodownItems, int itemCode, short group);
// Before a line of a reopened bill is rewritten: its lot rows that hold a quantity of the saved bill are
// copied to the removed-lot list, so that what the saved bill took of those lots counts as stock again.
void Give_Back_LineRows(const quillora::ui::ListView& lvwDupItem, quillora::ui::ListView& lvwRemovedDupItem,
                        int itemCode, short group);

// A serial item's line planned from its serials (the rows of the serial list of the item at `rate`
// whose Tag is `tag`): each serial is one unit (`unit`, stored unit) of the lot and godown it came
// from. `missing` names the first serial whose lot is not among `lots`; the plan is then empty.
struct SerialPlan {
    Plan plan;
    QString missing;
    std::vector<quillora::ui::ListItem*> rows; // the line's serial rows
};
SerialPlan Plan_Serials(quillora::ui::ListView& lvwItemDetails, int itemCode, double rate, const QString& tag,
                        const std::vector<Lot>& lots, double unit);

// A stored-unit count in the current item's main.sub notation and quantity format, and back.
QString Shown_Quantity(double count);
double Counted(const QString& text);

} // namespace modLotAllocation
