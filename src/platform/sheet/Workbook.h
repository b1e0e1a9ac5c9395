#pragma once
// Spreadsheet files (.xlsx) written through libxlsxwriter: the few things the exports need —
// sheets, text, number and date cells, merged cells, fitted column widths and sheet
// protection.
#include <QDate>
#include <QString>
#include <memory>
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
    QString numberFormat; // such as "dd/mm/yyyy"

    bool operator==(const Style&) const = default;
};

class Workbook;

class Worksheet {
public:
    void text(int row, int col, const QString& value, const Style& style = {});
    void number(int row, int col, double value, const Style& style = {});
    void date(int row, int col, const QDate& value, const Style& style = {});
    // A NULL or invalid value leaves the cell empty; dates become date cells, numbers numbers.
    void value(int row, int col, const QVariant& value, const Style& style = {});
    void merge(int firstRow, int firstCol, int lastRow, int lastCol, const QString& value, const Style& style = {});
    // Sets every column written to the width of its widest content.
    void fitColumns();
    // Nobody can change the sheet without the password (an empty password still protects it).
    void protect(const QString& password);

private:
    friend class Workbook;
    Worksheet(Workbook& book, lxw_worksheet* sheet) : m_book(book), m_sheet(sheet) {}
    void widen(int col, qsizetype chars);

    Workbook& m_book;
    lxw_worksheet* m_sheet;
    std::vector<qsizetype> m_widths;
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
