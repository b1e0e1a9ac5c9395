#pragma once
// The excise figures a sales line carries from the purchase line its lot came from, and the columns of
// the bill grid that carry them. Shared by the invoice and the counter bill.
#include "platform/ui/FlexGrid.h"
#include "sales/common/modLotAllocation.h"

#include <QString>
#include <array>

namespace modExcise {

// What a purchase line of the signed-in branch (its number, financial year, item and rate) was bought
// with: the duty, cess and SHE percentages, what each came to per unit received (0 on a line that
// received nothing), and the assessable figures; zeros when there is no such line.
struct PurchaseExcise {
    double percent[3] = {0, 0, 0}; // duty, cess, SHE
    double perUnit[3] = {0, 0, 0};
    double actualRate = 0, arrivedRate = 0, assessableAmount = 0, assessableRate = 0;
};
PurchaseExcise Get_ExiseDutyAmount_FromPurchase(int itemCode, const QString& purchaseNo, int purchaseYear,
                                                double purchaseRate);

// The purchase details of the lot a bill line was sold from, written on the line's row of the bill
// grid: purchase number and rate, godown, supplier, purchase year and item type, the assessable
// figures and the stock shown; on an excise line also the duty, cess and SHE cess percentages of the
// lot's purchase line and their amounts for the line's share (a figure the lot has no percentage of
// is 0), otherwise "0" in those columns. Returns the three amounts written.
std::array<double, 3> Lot_Columns(quillora::ui::FlexGrid& grdItem, int row, int itemCode,
                                  const modLotAllocation::Portion& p, bool excise, double stockShown);

} // namespace modExcise
