#pragma once
// Selecting and colouring rows of a report grid, and moving through a drop-down search grid
// with the arrow keys.
#include <QColor>

namespace quillora::ui {
class FlexGrid;
}

namespace Public_Dec {

// Makes (row, col) current and selects up to (endRow, endCol); a whole row is
// (row, 0, row, Cols() - 1).
void Select_GridRow(quillora::ui::FlexGrid& grid, int row, int col, int endRow, int endCol);
void Set_GridRowBackColor(quillora::ui::FlexGrid& grid, const QColor& color, int row);
// Paints the cells of the row from `fromCol` up to, not including, `toCol`; `fromCol` ends at
// `toCol`, so that consecutive blocks can follow.
void Set_GridRangeBackColor(quillora::ui::FlexGrid& grid, const QColor& color, int row, int& fromCol, int toCol);

} // namespace Public_Dec

namespace modGenCoding {
// Up and Down (Qt key codes) move the visible grid's current row one step, wrapping round,
// and select the whole row; other keys do nothing.
void Grd_Search(int key, quillora::ui::FlexGrid& grid);
} // namespace modGenCoding
