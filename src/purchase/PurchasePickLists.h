#pragma once
// The pick lists of a purchase bill based on another document: the shared pick list filled with the
// outstanding lines of a purchase order or with the lines of a branch transfer, shown modally through
// the prompts service; the lines the operator ticked come back. Closing the list other than by OK
// (or ticking nothing) gives none, and the window keeps its lines.
#include "purchase/PurchaseBasedOn.h"

namespace quillora::purchase {

// The order `poNumber` of the signed-in branch and year: thirteen columns (order year and number,
// item, rate, ordered, purchased, balance, cancelled and returned quantities); rows whose balance is
// not above 0 cannot be ticked.
QList<POrderLine> Align_POrderLvw(const QString& poNumber);

// The transfer `transferNo` of `fromBranch` and its year `finYear` sent to this branch: fifteen
// columns (item, rate, kind, sent, taken in, balance, unit, discount, tax code, actual and arrived
// rate); rows with no balance left cannot be ticked.
QList<TransferLine> Align_BranchTransferLvw(const QString& transferNo, int fromBranch, int finYear);

} // namespace quillora::purchase
