#pragma once
// A saved bill's rows back into a sales window's bill grid and hidden lists, as the save reads them: a lot row of a
// line, and a free item with its free line.
#include "sales/common/SalesDocumentStore.h"
#include "sales/common/SalesWindow.h"

namespace modSales {

// What a line of the grid shows of an item; a line whose item was since removed from the master still loads.
struct RestoredItemNames {
    QString refNo, name, uom;
};
RestoredItemNames Restored_ItemNames(int itemCode);

// One lot row of lvwDupItem for a saved row of a line, under the line's group code. The current item's unit state
// (Is_SubQty) must be that of the row's item.
void Restore_LotRow(quillora::ui::ListView& lvwDupItem, const quillora::sales::SalesItemRow& r, int group);

// A saved free item (a row with the earning item in BaseItemCode and no rate) back into the free-item list, one entry
// per earning item, free item, rate and lot, and onto the free item's zero-rate line of the grid: a new line, its name
// marked green, when the grid has none yet.
bool Is_FreeItemRow(const quillora::sales::SalesItemRow& r);
void Restore_FreeItem(SalesWindow& w, const quillora::sales::SalesItemRow& r);

} // namespace modSales
