#include "core/GridHelpers.h"
#include "platform/ui/FlexGrid.h"

#include <gtest/gtest.h>

using namespace quillora;
using namespace Public_Dec;

namespace {

TEST(GridHelpers, RowAndRangeColours) {
    ui::FlexGrid grid;
    grid.setCols(12);
    grid.setRows(4);
    const QColor red(Qt::red), blue(Qt::blue);
    Set_GridRowBackColor(grid, red, 2);
    int from = 5;
    Set_GridRangeBackColor(grid, blue, 3, from, 10);
    EXPECT_EQ(from, 10);
    int same = 4;
    Set_GridRangeBackColor(grid, blue, 3, same, 4); // paints nothing
    for (int c = 0; c < 12; ++c) {
        grid.setRow(2);
        grid.setCol(c);
        EXPECT_EQ(grid.CellBackColor(), red) << c;
        grid.setRow(3);
        EXPECT_EQ(grid.CellBackColor(), c >= 5 && c < 10 ? blue : QColor()) << c;
    }
}

TEST(GridHelpers, ArrowKeysWrapRoundTheSearchGrid) {
    ui::FlexGrid grid;
    grid.setFixedRows(0);
    grid.setCols(2);
    grid.setRows(3);
    modGenCoding::Grd_Search(Qt::Key_Down, grid); // hidden: nothing
    EXPECT_EQ(grid.Row(), 0);
    grid.show();
    const struct {
        int key;
        int row;
    } steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Down, 0}, {Qt::Key_Up, 2},
                 {Qt::Key_Return, 2}, {Qt::Key_A, 2}, {Qt::Key_Up, 1}};
    for (const auto& s : steps) {
        modGenCoding::Grd_Search(s.key, grid);
        EXPECT_EQ(grid.Row(), s.row) << s.key;
    }
    EXPECT_EQ(grid.selectedRanges().size(), 1);
    EXPECT_EQ(grid.selectedRanges().first().columnCount(), 2);
}

} // namespace
