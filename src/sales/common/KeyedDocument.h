#pragma once
// The rows of a bill keyed in a sales window, as the sales document store saves
// them: the bill grid with its hidden lot, free-item, godown and serial lists
// becomes SALESITEMS, SALESITEMSGODOWN and SALESITEMSDETAILS rows, and the tax
// and deduction grids become tax rows. The window hands over its grids and
// lists; the header and the amounts stay the window's own.
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListView.h"
#include "sales/common/SalesDocumentStore.h"

namespace quillora::sales {

struct KeyedLines {
    const ui::FlexGrid* grdItem = nullptr;
    const ui::ListView *lvwDupItem = nullptr, *lvwFreeItemInfo = nullptr, *lvwGodownItems = nullptr,
                       *lvwItemDetails = nullptr;
    bool excise = false; // an excise bill keeps one row per line, whatever lots it draws on
};

// Adds the bill's line, free-item, godown and serial rows to `d`. A line is
// saved through its lots, one row per lot (each lot in the godown it was drawn
// from, else the default godown); consecutive lines of one group write its lots
// once; a line without lots, and every line of an excise bill, is a row of its
// own, so that no line is lost. The zero-rate line showing a free item is saved
// by its free-item row.
void Take_KeyedLines(const KeyedLines& w, SalesDocument& d);

// The rows of a tax and charges grid, or of a deductions grid; a row the net
// amount leaves out (on a sales document, an excise row of the tax grid) is
// kept unposted.
QList<TaxRow> Keyed_TaxRows(const ui::FlexGrid& grid);

} // namespace quillora::sales
