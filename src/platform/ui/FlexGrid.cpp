#include "platform/ui/FlexGrid.h"

#include <QHeaderView>
#include <cmath>
#include <vector>
#include <stdexcept>

namespace quillora::ui {
namespace {

constexpr double TwipsPerPixel = 15.0;
constexpr Qt::Alignment DefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

[[noreturn]] void outOfRange(const char* what, int value) {
    throw std::out_of_range(QStringLiteral("FlexGrid: %1 %2 out of range").arg(QLatin1String(what)).arg(value)
                                .toStdString());
}

} // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
}

void FlexGrid::setFixedRows(int rows) {
    if (rows != 0 && rows != 1)
        outOfRange("FixedRows", rows);
    if (rows == m_fixedRows)
        return;
    // The heading row moves between the header and the first table row, keeping its text.
    if (rows == 0) {
        insertRow(0);
        for (int c = 0; c < columnCount(); ++c) {
            setItem(0, c, takeHorizontalHeaderItem(c));
            setHorizontalHeaderItem(c, new QTableWidgetItem);
        }
    } else if (rowCount() > 0) {
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* heading = takeItem(0, c);
            setHorizontalHeaderItem(c, heading ? heading : new QTableWidgetItem);
        }
        removeRow(0);
    }
    horizontalHeader()->setVisible(rows == 1);
    m_fixedRows = rows;
}

int FlexGrid::Rows() const { return rowCount() + m_fixedRows; }

void FlexGrid::setRows(int rows) {
    if (rows < m_fixedRows)
        outOfRange("Rows", rows);
    setRowCount(rows - m_fixedRows);
}

int FlexGrid::Cols() const { return columnCount(); }

void FlexGrid::setCols(int cols) {
    if (cols < 0)
        outOfRange("Cols", cols);
    const int before = columnCount();
    setColumnCount(cols);
    // Without an item a heading shows the column's number.
    for (int c = before; c < cols; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem);
    m_alignments.resize(cols, DefaultAlignment);
}

void FlexGrid::checkCol(int col) const {
    if (col < 0 || col >= Cols())
        outOfRange("column", col);
}

void FlexGrid::checkCell(int row, int col) const {
    if (row < 0 || row >= Rows())
        outOfRange("row", row);
    checkCol(col);
}

QTableWidgetItem* FlexGrid::cell(int row, int col) const {
    checkCell(row, col);
    return row < m_fixedRows ? horizontalHeaderItem(col) : item(row - m_fixedRows, col);
}

QTableWidgetItem& FlexGrid::writableCell(int row, int col) {
    if (QTableWidgetItem* existing = cell(row, col))
        return *existing;
    auto* created = new QTableWidgetItem;
    if (row < m_fixedRows) {
        setHorizontalHeaderItem(col, created);
    } else {
        created->setTextAlignment(m_alignments[col]);
        setItem(row - m_fixedRows, col, created);
    }
    return *created;
}

QString FlexGrid::TextMatrix(int row, int col) const {
    const QTableWidgetItem* c = cell(row, col);
    return c ? c->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) { writableCell(row, col).setText(text); }

int FlexGrid::Row() const { return currentRow() < 0 ? 0 : currentRow() + m_fixedRows; }

void FlexGrid::setRow(int row) {
    if (row < 0 || row >= Rows())
        outOfRange("row", row);
    m_col = Col();
    if (row < m_fixedRows)
        setCurrentItem(nullptr);
    else
        setCurrentCell(row - m_fixedRows, m_col);
}

int FlexGrid::Col() const { return currentColumn() < 0 ? m_col : currentColumn(); }

void FlexGrid::setCol(int col) {
    if (col < 0 || col >= Cols())
        outOfRange("column", col);
    m_col = col;
    if (currentRow() >= 0)
        setCurrentCell(currentRow(), col);
}

int FlexGrid::ColWidth(int col) const {
    checkCol(col);
    return isColumnHidden(col) ? 0 : static_cast<int>(std::lround(columnWidth(col) * TwipsPerPixel));
}

void FlexGrid::setColWidth(int col, int twips) {
    checkCol(col);
    setColumnHidden(col, twips <= 0);
    if (twips > 0)
        setColumnWidth(col, static_cast<int>(std::lround(twips / TwipsPerPixel)));
}

Qt::Alignment FlexGrid::ColAlignment(int col) const {
    checkCol(col);
    return m_alignments[col];
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment) {
    checkCol(col);
    m_alignments[col] = alignment;
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* c = item(r, col))
            c->setTextAlignment(alignment);
}

void FlexGrid::Clear() {
    clearContents();
    clearSpans();
    for (int c = 0; c < columnCount(); ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem);
}

void FlexGrid::MergeEqualCells(int firstCol, int lastCol) {
    checkCol(firstCol);
    checkCol(lastCol);
    clearSpans();
    // boundary[r]: a run of the column on the left ended before data row r.
    std::vector<bool> boundary(Rows() + 1, false);
    for (int c = firstCol; c <= lastCol; ++c) {
        int start = m_fixedRows;
        for (int r = m_fixedRows + 1; r <= Rows(); ++r) {
            if (r < Rows() && !boundary[r] && !TextMatrix(r, c).isEmpty() && TextMatrix(r, c) == TextMatrix(start, c))
                continue;
            if (r - start > 1)
                setSpan(start - m_fixedRows, c, r - start, 1);
            boundary[r] = true;
            start = r;
        }
    }
}

void FlexGrid::AddItem(const QString& text, int index) {
    if (index < 0)
        index = Rows();
    if (index < m_fixedRows || index > Rows())
        outOfRange("row", index);
    insertRow(index - m_fixedRows);
    const QStringList texts = text.split(QLatin1Char('\t'));
    for (int c = 0; c < std::min<int>(texts.size(), Cols()); ++c)
        setTextMatrix(index, c, texts[c]);
}

void FlexGrid::RemoveItem(int row) {
    if (row < m_fixedRows || row >= Rows())
        outOfRange("row", row);
    removeRow(row - m_fixedRows);
}

QTableWidgetItem& FlexGrid::currentCell() {
    if (currentRow() < 0 || currentColumn() < 0)
        throw std::out_of_range("FlexGrid: no current cell");
    return writableCell(Row(), Col());
}

QColor FlexGrid::CellBackColor() const {
    const QTableWidgetItem* c = currentItem();
    return c && c->background().style() != Qt::NoBrush ? c->background().color() : QColor();
}

void FlexGrid::setCellBackColor(const QColor& color) { currentCell().setBackground(color); }

QColor FlexGrid::CellForeColor() const {
    const QTableWidgetItem* c = currentItem();
    return c && c->foreground().style() != Qt::NoBrush ? c->foreground().color() : QColor();
}

void FlexGrid::setCellForeColor(const QColor& color) { currentCell().setForeground(color); }

bool FlexGrid::CellFontBold() const {
    const QTableWidgetItem* c = currentItem();
    return c && c->font().bold();
}

void FlexGrid::setCellFontBold(bool bold) {
    QTableWidgetItem& c = currentCell();
    QFont font = c.font();
    font.setBold(bold);
    c.setFont(font);
}

QRect FlexGrid::CellRect() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? visualRect(current).translated(viewport()->pos()) : QRect();
}

} // namespace quillora::ui
