#pragma once
// Spreadsheet files (.xlsx) written through libxlsxwriter: the few things the exports need —
// sheets, text, number and date cells, merged cells, frames and fills over a range, row
// heights, fitted column widths and sheet protection. Cells are kept until the workbook is
// closed, so a frame or a fill can still be laid over cells already written.
#include <QDate>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace quillora::sheet {

struct Style {
    bool bold = false;
    unsigned fontColor = 0; // 0xRRGGBB; 0 keeps the default colour
    QString fontName;       // empty keeps the default font
    double fontSize = 0;    // 0 keeps the default size
    bool alignTop = false;
    bool centre = false;
    QString numberFormat;            // such as "dd/mm/yyyy"
    std::optional<unsigned> fill;    // solid background, 0xRRGGBB
    bool borderTop = false, borderBottom = false, borderLeft = false, borderRight = false; // thin lines

    bool operator==(const Style&) const = default;
};

// The colour at a place (1 to 56) of the spreadsheet's standard palette, as 0xRRGGBB;
// throws std::out_of_range for any other index.
unsigned paletteColour(int index);

// A block of cells, rows and columns counted from 0; whole columns when `rows` is false.
struct Range {
    int firstRow = 0, firstCol = 0, lastRow = 0, lastCol = 0;
    bool rows = true;
};

// Reads an A1-style address ("B2", "A5:D9", "A:D"); throws std::invalid_argument when it is not one.
Range parseAddress(const QString& address);

class Workbook;

class Worksheet {
public:
    void text(int row, int col, const QString& value, const Style& style = {});
    void number(int row, int col, double value, const Style& style = {});
    void date(int row, int col, const QDate& value, const Style& style = {});
    // A NULL or invalid value leaves the cell empty; dates become date cells, numbers numbers.
    void value(int row, int col, const QVariant& value, const Style& style = {});
    void merge(int firstRow, int firstCol, int lastRow, int lastCol, const QString& value, const Style& style = {});
    // A thin line around the outside of the range; none between its cells.
    void frame(const Range& range);
    // A solid background over every cell of the range.
    void fill(const Range& range, unsigned colour);
    // Height in points of every row of the range (of every row of the sheet for whole columns).
    void rowHeight(const Range& range, double points);
    // Sets every column written to the width of its widest content.
    void fitColumns();
    // Nobody can change the sheet without the password (an empty password still protects it).
    void protect(const QString& password);

private:
    friend class Workbook;
    using Content = std::variant<std::monostate, QString, double, QDate>;
    struct Cell {
        Content content;
        Style style;
    };
    struct Merged {
        int firstRow, firstCol, lastRow, lastCol;
        QString value;
        Style style;
    };

    Worksheet(Workbook& book, lxw_worksheet* sheet) : m_book(book), m_sheet(sheet) {}
    void put(int row, int col, Content content, const Style& style, qsizetype chars);
    void widen(int col, qsizetype chars);
    Merged* mergedAt(int row, int col);
    // The style of the cell, or of the merged block that covers it, created empty if need be.
    Style& styleAt(int row, int col);
    void write(); // hands everything kept to the library

    Workbook& m_book;
    lxw_worksheet* m_sheet;
    std::vector<qsizetype> m_widths;
    std::map<std::pair<int, int>, Cell> m_cells;
    std::vector<Merged> m_merged;
    std::map<int, Style> m_columnStyles;
    std::map<int, double> m_rowHeights;
    std::optional<double> m_defaultRowHeight;
    bool m_fitColumns = false;
    std::optional<QString> m_password;
};

class Workbook {
public:
    explicit Workbook(const QString& path);
    ~Workbook(); // a workbook never closed leaves no file behind
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    Worksheet& addSheet(const QString& name);
    // Writes the file; throws std::runtime_error when it cannot be written.
    void close();

private:
    friend class Worksheet;
    lxw_format* format(const Style& style);

    QString m_path;
    lxw_workbook* m_book = nullptr;
    std::vector<std::unique_ptr<Worksheet>> m_sheets;
    std::vector<std::pair<Style, lxw_format*>> m_formats;
};

} // namespace quillora::sheet
