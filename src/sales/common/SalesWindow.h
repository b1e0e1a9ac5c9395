#pragma once
// What the shared sales procedures read and write of the window keying a bill (the invoice or the
// counter bill): its mode, its bill grid and hidden lists, and the few entry values they need. The
// window hands its own controls over; a challan passes only the lists it keeps.
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListView.h"

#include <QDate>
#include <QString>

namespace modSales {

struct SalesWindow {
    // "0" while a new bill is keyed, "1" after a saved bill was reopened.
    QString mode = QStringLiteral("0");
    quillora::ui::FlexGrid* grdItem = nullptr;         // the bill lines, 46 columns, row 0 the header
    quillora::ui::FlexGrid* grdRemovedItems = nullptr; // lines taken out of a reopened bill
    quillora::ui::ListView* lvwDupItem = nullptr;      // one row per line and lot it draws on
    quillora::ui::ListView* lvwRemovedDupItem = nullptr;
    quillora::ui::ListView* lvwFreeItemInfo = nullptr; // free allocations
    quillora::ui::ListView* lvwRemovedFreeItemInfo = nullptr;
    quillora::ui::ListView* lvwRate = nullptr;  // the rate list of the item being keyed
    quillora::ui::FlexGrid* grdBatch = nullptr; // the batch pick grid of the item being keyed
    QDate salesDate;       // the bill date, for the offers in force
    double itemTotal = 0;  // the bill's item total, for the bill-amount offers
};

// Columns of grdItem the shared procedures use.
namespace col {
constexpr int Sl = 0, ItemCode = 1, ItemId = 2, ItemName = 3, BatchNo = 9, ExpDate = 10, Quantity = 11, Rate = 12,
              RestoredQty = 19, MultiGroupCode = 22, Checked = 23;
}
// Sub-items of the lot lists.
namespace dup {
constexpr int ItemCode = 1, PurchaseNo = 2, PurchasePrice = 3, Quantity = 4, GroupCode = 5, RestoredQty = 7,
              SaleRate = 8, ItemType = 13, Expiry = 19;
}
// Sub-items of the free allocation lists (the row text is the earning item code).
namespace fre {
constexpr int FreeItemCode = 1, ItemRate = 2, ItemQuantity = 3, RestoredQty = 4, PNo = 5, PPrice = 6;
}

} // namespace modSales
