#pragma once
#include <QColor>
#include <QTableWidget>

namespace quillora::ui {

// A text grid with the model the windows are written against: cells addressed by (row, column)
// from 0, row 0 a fixed heading row (shown as the column headers; FixedRows 0 for a grid
// without headings), `Rows` counting that row, a current cell, and column widths in twips
// (15 to a pixel) where width 0 hides a column that still holds its data. The operator does
// not edit cells in place. Rows, columns and cells out of range throw std::out_of_range.
class FlexGrid : public QTableWidget {
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows); // 0 or 1

    int Rows() const;
    void setRows(int rows); // keeps the text of the rows that remain
    int Cols() const;
    void setCols(int cols);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    // The current cell; a fixed row is never current, so Row is 0 when no data row is.
    int Row() const;
    void setRow(int row);
    int Col() const;
    void setCol(int col);

    int ColWidth(int col) const; // twips
    void setColWidth(int col, int twips);
    Qt::Alignment ColAlignment(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment); // of the data rows

    // Empties every cell, the headings included, and drops their colours and joins; Rows and
    // Cols stay.
    void Clear();
    // Shows runs of equal, non-empty texts in consecutive data rows of the columns from firstCol
    // to lastCol as one cell each. A run never crosses the end of a run in the column to its
    // left, so the columns of one document join within that document only.
    void MergeEqualCells(int firstCol, int lastCol);
    // Adds a row at index (default: at the end) with the tab-separated texts from column 0 on.
    void AddItem(const QString& text, int index = -1);
    void RemoveItem(int row);

    // Colours and weight of the current cell.
    QColor CellBackColor() const;
    void setCellBackColor(const QColor& color);
    QColor CellForeColor() const;
    void setCellForeColor(const QColor& color);
    bool CellFontBold() const;
    void setCellFontBold(bool bold);
    // The current cell's rectangle in the grid's own coordinates, to lay an edit box over it.
    QRect CellRect() const;

private:
    QTableWidgetItem* cell(int row, int col) const; // nullptr for a cell never written
    QTableWidgetItem& writableCell(int row, int col);
    QTableWidgetItem& currentCell();
    // Column properties (width, alignment) exist even in a grid without rows.
    void checkCol(int col) const;
    void checkCell(int row, int col) const;

    int m_fixedRows = 1;
    int m_col = 0; // the current column while no data row is current
    QList<Qt::Alignment> m_alignments;
};

} // namespace quillora::ui
