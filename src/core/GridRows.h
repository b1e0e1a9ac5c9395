#pragma once
// Row colours of the flex grids.
#include <QColor>

namespace quillora::ui {
class FlexGrid;
}

namespace Public_Dec {

// Paints every cell of the row, from column 0 to the last, with the colour; afterwards the row
// is the grid's current row and column 0 its current column.
void Set_GridRowBackColor(quillora::ui::FlexGrid& grid, const QColor& colour, int row);

} // namespace Public_Dec
