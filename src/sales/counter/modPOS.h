#pragma once
// The computations and statements of the counter bill window, apart from its widgets: the fixed
// sales types and customers of the counter, the tender that follows the net amount, the change to
// give, the card number kept, the route of a new line, quantities against stock in sub units, what
// the open bill holds of an item, the customer's party prices, the excise details print and the
// window's key help.
#include "platform/ui/FlexGrid.h"
#include "sales/common/modSales.h"

#include <QDate>
#include <QString>
#include <optional>

namespace quillora {
class PrintTarget;
}

namespace modPOS {

using quillora::ui::FlexGrid;

// Sales types by their position in the sales type list, and the counter's own customers.
constexpr int kCashSale = 0, kCreditSale = 1, kCardSale = 3;
constexpr int kCashCustomer = 4000000, kCardCustomer = 4000001;

// ---- Tender ----
struct Tender {
    QString received, card;
};
// The received and card amounts a sales type takes from the net amount: a cash sale receives it
// all, a card sale is paid by card, a credit sale (position 1) receives nothing; other types leave
// the boxes as the operator keyed them (none).
std::optional<Tender> Tender_For(int salesTypePosition, double netAmount);
// The change to give back: the cash handed over less the net amount the customer pays, the
// round-off included; negative when the cash does not cover the bill.
QString Change_ToGive(double cashHandedOver, double netAmount);
// What is kept of a card number: its last four digits behind a mask ("XXXX1234"); fewer digits are
// kept as they are, and anything but digits is dropped.
QString Card_Kept(const QString& typed);

// ---- Lines ----
// Which routine writes a new line.
enum class Route {
    Plain,      // a grid row of its own, without lots
    Allocate,   // spread over purchase lots and godowns
    ChooseRate  // the operator has to pick the rate from the rate list first
};
// With price look-up off every line is plain. With it on: a batch item, or a stock item sold at
// its master price or at a rate picked from the list, is allocated; a stock item whose rate was not
// picked must be priced from the list while batch numbers are in use; an item not kept in stock is
// plain when batch numbers are in use and allocated over the default godown otherwise.
Route Choose_Route(bool priceLookUp, bool batchSetting, bool batchItem, bool stockItem, bool masterPrice,
                   bool rateChosen);

// A quantity of the current item (Is_SubQty) in its stored unit: sub units for an item with a sub
// unit, so that main.sub quantities compare and add as counts.
double Units(double quantity);
// A count of the current item's stored unit back in its main.sub notation and quantity format.
QString From_Units(double count);

// What the open bill holds of the item, in its stored unit: the quantities of its lines on a new
// bill (mode "0"); on a saved bill open for change (mode "1") what its lines grew by since loading,
// less what lowered and removed lines give back. `skipRow` leaves out the line taken back.
double Bill_Holds(const FlexGrid& grdItem, const FlexGrid& grdRemovedItems, const QString& mode, int itemCode,
                  int skipRow = 0);

// ---- Look-ups ----
// The customer's sales ledger account: its own (0 included) or 2 when the customer has no row.
int Get_SalesAccountCode(int custCode);
// The customer's party rate ("PRICELIST") or party discount ("DISCOUNT") of the item; 0 when none.
double Get_PriceListRate_Discount(int custCode, int itemCode, const QString& kind);
// The purchase rate of the item's lots (its rate list rows) at a sale rate; 0 when none.
double Get_PurchasePrice(const std::vector<modSales::RatePrice>& prices, double saleRate);
// The item as the strip looks it up; none when it has no row.
struct Item {
    QString refNo, name, uom;
    double saleRate = 0, purchaseRate = 0, vatPercent = 0, cstPercent = 0;
    int vatCode = 0, cstCode = 0, batchSerial = 0;
    bool stockRequired = false, expiry = false, masterPrice = false, withdrawn = false;
};
std::optional<Item> Read_Item(int itemCode);

// ---- Exchange ----
// The date of an earlier bill of this branch: its number and financial year; none when there is none.
std::optional<QDate> Exchange_BillDate(const QString& salesNo, int finYear, int branch);
// The item as it stands on an earlier bill: the lot, godown and tax of its first line, the rate it was
// sold at, and what is still returnable of it on that bill: the quantity sold on all its lines less
// what returns and exchanges naming that bill took back, whatever year and branch they were made in.
struct ExchangeLine {
    int itemCode = 0, purchaseFinYear = 0, supplier = 0, godown = 0, taxCode = 0;
    QString itemName, purchaseNo;
    double rate = 0, purchasePrice = 0, returnable = 0;
};
std::optional<ExchangeLine> Exchange_Line(const QString& salesNo, int finYear, int branch, const QString& itemRef);

// ---- Excise details ----
// The excise details of a bill (its number, year and branch) in fixed-width text: the customer's
// excise registration, the bill's lines and their sub total, the duty paid on the purchase lines
// they were sold from, and the supplier's registration. Pages of gPageLength lines each start with
// the date and page line, the company lines and the heading the settings ask for, and end with
// gEjectLength empty lines. False, with nothing written, when a page cannot hold more than its
// heading (Excise_PageFits).
bool Excise_PageFits();
bool Excise_Details(quillora::PrintTarget& target, const QString& salesNo, int finYear, int branch);

// ---- Keys ----
// The key help of the window, one line per key as the keys act.
QString KeyHelp();

} // namespace modPOS
