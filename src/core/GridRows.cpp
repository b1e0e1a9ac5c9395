#include "core/GridRows.h"
#include "platform/ui/FlexGrid.h"

namespace Public_Dec {

void Set_GridRowBackColor(quillora::ui::FlexGrid& grid, const QColor& colour, int row) {
    grid.setRow(row);
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.setCol(c);
        grid.setCellBackColor(colour);
    }
    grid.setCol(0);
}

} // namespace Public_Dec
