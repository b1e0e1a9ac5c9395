#pragma once
// The batch box of the sales windows (the invoice and the counter bill): the drop-down grid of the item's
// batches under the box, which the arrows go round and Enter takes into the strip, and what the item or
// its batch still has for the bill when the box is left.
#include "platform/ui/FlexGrid.h"
#include "sales/common/SalesWindow.h"

#include <functional>
#include <optional>

class QDateEdit;
class QLabel;
class QLineEdit;

namespace modSales {

struct BatchBox {
    QLineEdit* txtBatchNo = nullptr;
    quillora::ui::FlexGrid* grdBatch = nullptr;
    QDateEdit* dtpExpiryDate = nullptr;
    QLineEdit* txtItemQuantity = nullptr;
    QLineEdit* txtItemRate = nullptr;
    QLabel* lblCurrentStk = nullptr;
};

// A key in the batch box: Down on the hidden grid fills it (`refill`) and shows it under the box; the arrows
// go round the batches (the heading row is never one); Enter takes the current batch: its number, expiry,
// whole available quantity (in the quantity format `qtyFormat`) and sale price. True when a batch was taken.
bool Batch_KeyDown(const BatchBox& box, int key, const QString& qtyFormat, const std::function<void()>& refill);

// The grid refilled: its first batch becomes the current, highlighted row.
void Batch_Highlight(quillora::ui::FlexGrid& grdBatch);

// What the strip may still take of the current item (Is_SubQty), or of its typed `batch`, for this bill, in
// the stored unit: its stock (Find_Stock with `stockType`) and what the bill's own rows give back less what
// they take: the lot rows with the price look-up on for an item keyed without a batch that takes none, else
// the lines and, on a reopened bill, the removed lines. On a reopened bill only what rows grew by counts as
// taken, and what they lost as given back. None when no purchase of the item carries the typed batch.
std::optional<double> Batch_Available(const SalesWindow& w, int itemCode, const QString& batch, short stockType,
                                      bool batchItem);

} // namespace modSales
