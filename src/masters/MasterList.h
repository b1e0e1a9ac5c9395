#pragma once
// The report list of the reference masters: a serial number in the first column, the row's
// code in a hidden column, and the window's copy of the table kept in step with its own saves.
#include "platform/ui/ListView.h"

#include <QStringList>

namespace quillora::masters {

// Appends a row numbered after the last one, with `cells` from the second column on.
ui::ListItem* AppendListRow(ui::ListView* list, const QStringList& cells);
// Rewrites the cells of a row from the second column on.
void SetListRow(ui::ListItem* row, const QStringList& cells);
// Selects the first row whose code column holds `code`; false when there is none.
bool SelectListRow(ui::ListView* list, int codeColumn, int code);
// The saved row of `code` (the first cell) shown: its row rewritten, or a row appended when the
// list has none; either is selected.
void ShowSavedRow(ui::ListView* list, const QStringList& cells);
// Removes the rows of `code` and numbers the rest 1, 2, 3 ... in list order.
void RemoveListRows(ui::ListView* list, int codeColumn, int code);
// Sorts by the clicked column's text, the order flipping at every click.
void SortListByColumn(ui::ListView* list, int column, bool& ascending);

} // namespace quillora::masters
