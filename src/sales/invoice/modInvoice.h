#pragma once
// The computations and statements of the sales invoice window, apart from its widgets: the bill
// totals, the line value with the values the operator typed, the choice of the add routine,
// the row a new line merges into, the customer's terms, the numbers of the entry types and the
// master sale rate update.
#include "platform/ui/FlexGrid.h"
#include "sales/common/modSales.h"

#include <QString>
#include <optional>

namespace modInvoice {

using quillora::ui::FlexGrid;

// Columns of the invoice's line grid grdItem.
namespace line {
constexpr int Sl = 0, ItemCode = 1, ItemId = 2, ItemName = 3, Uom = 4, DisPercent = 5, DisValue = 6, TaxPercent = 7,
              TaxValue = 8, BatchNo = 9, ExpDate = 10, Quantity = 11, Rate = 12, Value = 13, Notes = 14, SalesMan = 15,
              OrderNo = 16, DCNo = 17, RateBeforeTax = 18, RestoredQty = 19, PurchaseNo = 20, PurchasePrice = 21,
              MultiGroupCode = 22, MRPPrice = 24, DealerPrice = 25, TaxCode = 26, GuaranteeType = 27,
              GuaranteeMonths = 28, Godown = 29, ExciseDutyPercent = 30, ItemType = 38, ActualRate = 40;
}

// ---- Totals ----
struct Totals {
    QString itemTotal, deductions, totalAmount, charges, tax, totalNet, roundOff, net;
};
// The bill's totals from its lines (column "Value") and its charge and deduction grids, whose
// percentage rows are recomputed. With bill round-off the net amount is rounded once, to whole
// units (halves to the even unit), and `roundOff` is the difference; without it the difference
// the operator typed is added. A bill without value has no net amount and keeps the typed
// difference. Goods taken back in exchange (`exchange`) come off the total before it is rounded.
Totals Cal_Totals(const FlexGrid& grdItem, FlexGrid& grdTax, FlexGrid& grdDeductions, const QString& roundOffBox,
                  bool billRound, double exchange = 0);

// ---- The line in the entry strip ----
// The line value, discount and tax of the strip (Cal_ItemValue), keeping a discount value the
// operator typed while no discount percentage is given, and a tax value typed while tax is kept
// per line.
void Cal_LineValue(modSales::EntryStrip& e, bool rateIncludesTax, double inclusiveRate, int taxCode,
                   bool discountValueTyped, bool taxValueTyped);

// The percentage of a tax percentage entry ("VAT - 5"): the text after its first "-", up to a
// second "-" when there is one.
QString TaxPercentText(const QString& entry);

// Works the tax of every line out again for another tax type of the bill (0 none, 1 VAT, 2 CST,
// 3 100% EOU, 4 export; a VAT sale takes the items' VAT codes, any other their CST codes) and
// puts the lines' taxes into the tax grid anew, so that lines and header never disagree.
void Retax_Lines(FlexGrid& grdItem, FlexGrid& grdTax, int taxType, bool vatSale);

// Which routine writes a line the Add button passes on.
enum class AddRoute {
    Plain,        // a new grid row of its own (Add_Item)
    Change,       // written back into the row being changed (Edit_Item)
    LotAllocation // spread over purchase lots and godowns by the allocation routines
};
// A line of an item kept in stock is always spread over lots, so that the stock it sells leaves
// them. An item not kept in stock is a plain line (or a change) with price look-up off, and with
// it on when batch numbers are in use and on a change.
AddRoute Choose_AddRoutine(bool priceLookUp, bool stockItem, bool batchSetting, bool changing);

// The first grid row the line merges into: same item, rate and batch (batch compared trimmed and
// without case), and the same item type when `itemType` is above 0; 0 when none. A row may be
// skipped (the row being changed).
int Find_MatchingRow(const FlexGrid& grdItem, int itemCode, double rate, const QString& batch, int itemType,
                     int skipRow = 0);

// ---- Customer ----
struct Customer {
    QString refName, name;
    double creditDays = 0, creditLimit = 0;
    int salesAccount = 0, customerAccount = 0, priceBasedOn = 0, priceOption = 0;
    bool excise = false;
    QString exciseRegNo;
    bool taxForm = false, dealer = false;
    int salesmanCode = 0, priceListCode = 0, discountCode = 0;
    short taxType = 0; // 0 none, 1 VAT, 2 CST, 3 100% EOU
    bool rateTaxIncluded = false;
};
// The customer as the invoice takes it; none for the cash customer or a code without a row.
// A missing sales account posts to account 2, a missing ledger account to the customer's own.
std::optional<Customer> Read_Customer(int custCode);

// ---- Numbers ----
// The next number of an entry type (0 sales, 1 goods issue, 2 stock adjustment, 3 branch
// transfer, 4 delivery challan), shown without taking it.
QString EntryTypeNumber(int entryType, int salesTypeCode);

// ---- Master sale rate ----
// Sets the item's master sale rate for the signed-in user who may update the item master, in one
// transaction with the action log of the item master. False, with the reason told, when the
// user lacks the right or the write failed.
bool Update_ItemSaleRate(int itemCode, double rate, const QString& title);

} // namespace modInvoice
