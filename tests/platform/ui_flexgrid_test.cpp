#include "platform/ui/FlexGrid.h"

#include <gtest/gtest.h>

using quillora::ui::FlexGrid;

namespace {

// A grid laid out as the windows do: heading row 0, a hidden code column, two visible ones.
struct FlexGridTest : ::testing::Test {
    FlexGrid grid;
    void SetUp() override {
        grid.setCols(3);
        grid.setRows(1);
        grid.setTextMatrix(0, 0, "Code");
        grid.setTextMatrix(0, 1, "Item ID");
        grid.setTextMatrix(0, 2, "Quantity");
        grid.setColWidth(0, 0);
        grid.setColWidth(1, 1500);
        grid.setColWidth(2, 1200);
    }
    QStringList row(int r) const {
        QStringList texts;
        for (int c = 0; c < grid.Cols(); ++c)
            texts << grid.TextMatrix(r, c);
        return texts;
    }
};

} // namespace

TEST_F(FlexGridTest, RowZeroIsTheHeadingAndRowsCountsIt) {
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), "Item ID");

    grid.setRows(3);
    grid.setTextMatrix(2, 1, "PEN");
    grid.setRows(4); // growing keeps the text
    EXPECT_EQ(grid.TextMatrix(2, 1), "PEN");
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
    EXPECT_EQ(grid.TextMatrix(0, 2), "Quantity");
    grid.setRows(2); // shrinking drops the rows below
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_THROW(grid.TextMatrix(2, 1), std::out_of_range);
    EXPECT_THROW(grid.setTextMatrix(1, 3, "x"), std::out_of_range);
    EXPECT_THROW(grid.setRows(0), std::out_of_range);
}

TEST_F(FlexGridTest, AHiddenColumnKeepsItsData) {
    grid.AddItem("1001\tPEN\t2");
    EXPECT_EQ(grid.ColWidth(0), 0);
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_EQ(grid.TextMatrix(1, 0), "1001");
    EXPECT_EQ(grid.ColWidth(1), 1500);

    grid.setColWidth(0, 600); // shown again with its data
    EXPECT_FALSE(grid.isColumnHidden(0));
    EXPECT_EQ(grid.columnWidth(0), 40);
    EXPECT_EQ(grid.TextMatrix(1, 0), "1001");
}

TEST_F(FlexGridTest, AddItemAndRemoveItemShiftTheRows) {
    grid.AddItem("1001\tPEN\t2");
    grid.AddItem("1003\tINK");
    grid.AddItem("1002\tPAD\t5\textra text beyond the last column", 2);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(row(1), QStringList({"1001", "PEN", "2"}));
    EXPECT_EQ(row(2), QStringList({"1002", "PAD", "5"}));
    EXPECT_EQ(row(3), QStringList({"1003", "INK", ""}));

    grid.RemoveItem(1);
    EXPECT_EQ(row(1), QStringList({"1002", "PAD", "5"}));
    grid.RemoveItem(2);
    grid.RemoveItem(1); // the last data row goes too
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.TextMatrix(0, 1), "Item ID");
    EXPECT_THROW(grid.RemoveItem(0), std::out_of_range);
    EXPECT_THROW(grid.AddItem("x", 0), std::out_of_range);
}

TEST_F(FlexGridTest, CurrentCellColourAndClear) {
    grid.AddItem("1001\tPEN\t2");
    grid.AddItem("1002\tPAD\t5");
    EXPECT_EQ(grid.Row(), 0); // no data row is current yet
    grid.setCol(2);
    grid.setRow(2);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 2);
    grid.setCellBackColor(QColor(0, 255, 0));
    grid.setCellFontBold(true);
    EXPECT_EQ(grid.CellBackColor(), QColor(0, 255, 0));
    EXPECT_TRUE(grid.CellFontBold());
    EXPECT_EQ(grid.TextMatrix(2, 2), "5");

    grid.setRow(1);
    EXPECT_FALSE(grid.CellBackColor().isValid());

    grid.Clear();
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(row(0), QStringList({"", "", ""}));
    EXPECT_EQ(row(2), QStringList({"", "", ""}));
    grid.setRow(2);
    EXPECT_FALSE(grid.CellBackColor().isValid());
}

TEST_F(FlexGridTest, WithoutFixedRowsRowZeroHoldsData) {
    grid.AddItem("1001\tPEN\t2");
    grid.setFixedRows(0);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
    EXPECT_EQ(row(0), QStringList({"Code", "Item ID", "Quantity"}));
    grid.RemoveItem(0);
    EXPECT_EQ(row(0), QStringList({"1001", "PEN", "2"}));

    grid.setFixedRows(1); // the first row becomes the heading again
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), "PEN");

    // Column widths are set before any row is filled.
    grid.setFixedRows(0);
    grid.RemoveItem(0);
    ASSERT_EQ(grid.Rows(), 0);
    grid.setColWidth(2, 1500);
    EXPECT_EQ(grid.ColWidth(2), 1500);
    EXPECT_THROW(grid.setColWidth(3, 1500), std::out_of_range);
}

TEST_F(FlexGridTest, EqualCellsJoinWithinTheRunOfTheColumnOnTheLeft) {
    // Two bills: B1 of two lines, B2 of one line on the same day, then a line with no bill.
    for (const char* line : {"B1\t01/06\tPEN", "B1\t01/06\tPAD", "B2\t01/06\tPAD", "\t\tNOTE", "\t\tNOTE"})
        grid.AddItem(QString::fromLatin1(line));
    grid.MergeEqualCells(0, 2);
    const auto span = [&](int r, int c) { return grid.rowSpan(r - 1, c); };
    EXPECT_EQ(span(1, 0), 2);
    EXPECT_EQ(span(1, 1), 2); // the date joins within B1 only, although B2 has the same date
    EXPECT_EQ(span(3, 1), 1);
    EXPECT_EQ(span(2, 2), 1); // PAD of B1 and PAD of B2 stay apart
    EXPECT_EQ(span(3, 2), 1);
    EXPECT_EQ(span(4, 0), 1); // empty cells never join
    EXPECT_EQ(span(4, 2), 1); // nor what follows them

    grid.Clear();
    EXPECT_EQ(span(1, 0), 1);
}
