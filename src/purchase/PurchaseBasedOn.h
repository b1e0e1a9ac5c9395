#pragma once
// A purchase bill taken from an earlier document: the outstanding lines of a purchase order, or the
// lines of a branch transfer sent to this branch that are still to be taken in. These functions only
// read: each gives the purchase window a `PurchaseDocument` whose lines, godown rows and tax rows
// replace the window's own; the bill is stored by the purchase save alone.
#include "purchase/PurchaseDocumentStore.h"

#include <QList>
#include <QString>
#include <optional>

namespace quillora::purchase {

// A quantity in an item's stored unit as its lines show it: main.sub for an item with a sub unit
// (`subQuantity` sub units to the main unit), in the item's quantity format of `formatDigits` decimals.
QString Shown_StoredQuantity(double stored, int subQuantity, int formatDigits);

// One line of a purchase order of the signed-in branch and year with what became of it. Quantities are
// in the item's stored unit (sub units for an item with a sub unit); `shown` gives them as the pick
// list writes them (main.sub in the item's quantity format).
struct POrderLine {
    int FinYearCode = 0;
    QString PONumber;
    int ItemCode = 0;
    QString ItemRefNo, ItemName, UOMName;
    double ItemRate = 0;
    double ordered = 0, purchased = 0, returned = 0, cancelled = 0;
    int SubQuantity = 1, FormatDigits = 0;
    // ordered - cancelled - purchased + returned
    double balance() const { return ordered - cancelled - purchased + returned; }
    QString shown(double quantity) const { return Shown_StoredQuantity(quantity, SubQuantity, FormatDigits); }
};

// The lines of the order `poNumber` (of the signed-in branch and year) that still await goods, in
// their order on the order. Purchased: the lines of this branch's purchases of that order (not
// transfers received) of the same item at the order line's rate; returned: what went back to the
// supplier of those lots.
QList<POrderLine> Outstanding_POrderLines(db::Connection& c, const QString& poNumber);

// The condition, on an order row `POMASTER M`, that one of its lines still awaits goods (a balance
// above 0, as Outstanding_POrderLines reckons it), for the look-up of orders.
QString POrder_AwaitingGoods();

// The pull of the ticked order lines: each line again with its balance read now, at the order's rate,
// sale rate, discount and tax, its value (and, with tax per line on a bill of the first series, its tax
// added to the tax row of its tax code), one godown row in the branch's default godown when godowns
// are in use; the order's deductions; the header's supplier, VAT category (when the order names one),
// credit days and based-on order. None when nothing ticked has a balance left: the window then keeps
// its lines. `purchaseType` is the series of the bill in the window.
std::optional<PurchaseDocument> Restore_POItems(db::Connection& c, const QString& poNumber,
                                                const QList<POrderLine>& ticked, int purchaseType);

// The deductions of the order `poNumber` of year `finYear` in the signed-in branch (its rows whose tax
// is a deduction, with a percentage above 0), which the bill's deductions grid takes.
QList<PurchaseTaxRow> RestorePOTaxItems(db::Connection& c, const QString& poNumber, int finYear);

// One line of a branch transfer (items of one rate and kind summed), as the view of transfers
// gives it: what was sent, what this branch took in against it, and the balance.
struct TransferLine {
    int ItemCode = 0;
    QString ItemRefNo, ItemName, UOMName;
    double ItemRate = 0;
    int ItemType = 1;
    double SalesQty = 0, PurchaseQty = 0, BalanceQty = 0;
    double DiscountPercent = 0, DiscountValue = 0;
    int TaxCode = 0;
    double ActualRate = 0, ArrivedRate = 0;
    int SubQuantity = 1, FormatDigits = 0;
};

// The lines of the transfer `transferNo` that `fromBranch` sent in its year `finYear` to the
// signed-in branch; none for a transfer to another branch.
QList<TransferLine> BranchTransfer_Lines(db::Connection& c, const QString& transferNo, int fromBranch, int finYear);

// The pull of the ticked transfer lines, each with the balance read now as its quantity, the
// transfer's rate, discount, tax code and item type, and one godown row in the branch's default godown
// when godowns are in use; the header names the transfer (number, year and sending branch) as a
// branch-transfer entry. None when nothing ticked is left to take in.
std::optional<PurchaseDocument> Restore_BranchTransferSalesItems(db::Connection& c, const QString& transferNo,
                                                                 int fromBranch, int finYear,
                                                                 const QList<TransferLine>& ticked);

// The check a save of a branch-transfer entry needs, to run inside its transaction once the stock
// of the bill's items is held (so that two counters taking in one transfer are serialised): the
// transfer must have been sent to this branch, and no line may take in more of an item than the
// transfer still holds after every other bill that took it in. `purchaseNo` is the bill being
// rewritten (empty for a new one). Empty when the bill may be saved, else what to tell the operator.
QString Check_BranchTransferReceipt(db::Connection& c, const PurchaseDocument& d, const QString& purchaseNo);

} // namespace quillora::purchase
