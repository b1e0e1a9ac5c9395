#include "core/GridHelpers.h"

#include "core/Handler.h"
#include "platform/ui/FlexGrid.h"

namespace Public_Dec {

using quillora::ui::FlexGrid;

void Select_GridRow(FlexGrid& grid, int row, int col, int endRow, int endCol) {
    quillora::guarded(QStringLiteral("modGenRoutines"), QStringLiteral("Select_GridRow"), [&] {
        grid.setRow(row);
        grid.setCol(col);
        const int fixed = grid.FixedRows();
        grid.clearSelection();
        if (std::min(row, endRow) >= fixed)
            grid.setRangeSelected(QTableWidgetSelectionRange(std::min(row, endRow) - fixed, std::min(col, endCol),
                                                             std::max(row, endRow) - fixed, std::max(col, endCol)),
                                  true);
    });
}

void Set_GridRowBackColor(FlexGrid& grid, const QColor& color, int row) {
    quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("Set_GridRowBackColor"), [&] {
        for (int c = 0; c < grid.Cols(); ++c) {
            grid.setRow(row);
            grid.setCol(c);
            grid.setCellBackColor(color);
        }
        Select_GridRow(grid, row, 0, row, grid.Cols() - 1);
    });
}

void Set_GridRangeBackColor(FlexGrid& grid, const QColor& color, int row, int& fromCol, int toCol) {
    quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("Set_GridRangeBackColor"), [&] {
        grid.setRow(row);
        for (; fromCol < toCol; ++fromCol) {
            grid.setCol(fromCol);
            grid.setCellBackColor(color);
        }
    });
}

} // namespace Public_Dec

namespace modGenCoding {

void Grd_Search(int key, quillora::ui::FlexGrid& grid) {
    quillora::guarded(QStringLiteral("modGenCoding"), QStringLiteral("Grd_Search"), [&] {
        const int first = grid.FixedRows(), last = grid.Rows() - 1;
        if ((key != Qt::Key_Down && key != Qt::Key_Up) || last < first || !grid.isVisible())
            return;
        const int current = std::max(grid.Row(), first);
        int row = current;
        if (key == Qt::Key_Down)
            row = current >= last ? first : current + 1;
        else
            row = current <= first ? last : current - 1;
        grid.setRow(row);
        grid.scrollTo(grid.model()->index(row - first, 0), QAbstractItemView::PositionAtTop);
        Public_Dec::Select_GridRow(grid, row, 0, row, grid.Cols() - 1);
    });
}

} // namespace modGenCoding
