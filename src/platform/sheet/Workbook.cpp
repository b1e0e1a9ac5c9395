#include "platform/sheet/Workbook.h"

#include <QFile>
#include <QRegularExpression>
#include <QVariant>
#include <array>
#include <stdexcept>
#include <xlsxwriter.h>

namespace quillora::sheet {

namespace {

QByteArray utf8(const QString& s) { return s.toUtf8(); }

void check(lxw_error err, const char* what) {
    if (err != LXW_NO_ERROR)
        throw std::runtime_error(std::string(what) + ": " + lxw_strerror(err));
}

constexpr int kLastRow = 1048575;
constexpr int kLastCol = 16383;

// A frame or a fill laid on a cell keeps what it added when the cell is written again.
Style overlaid(Style style, const Style& under) {
    if (!style.fill)
        style.fill = under.fill;
    style.borderTop |= under.borderTop;
    style.borderBottom |= under.borderBottom;
    style.borderLeft |= under.borderLeft;
    style.borderRight |= under.borderRight;
    return style;
}

int columnNumber(const QString& letters) {
    int n = 0;
    for (QChar ch : letters)
        n = n * 26 + (ch.unicode() - u'A' + 1);
    return n;
}

} // namespace

unsigned paletteColour(int index) {
    static constexpr std::array<unsigned, 56> palette{
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
        0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
        0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
        0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
        0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
        0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};
    if (index < 1 || index > int(palette.size()))
        throw std::out_of_range("No colour " + std::to_string(index) + " in the palette");
    return palette[index - 1];
}

Range parseAddress(const QString& address) {
    static const QRegularExpression a1(QStringLiteral(R"(^([A-Z]{1,3})(\d{1,7})?(?::([A-Z]{1,3})(\d{1,7})?)?$)"));
    const auto m = a1.match(address.trimmed().toUpper());
    const bool firstRow = m.hasMatch() && !m.captured(2).isEmpty();
    const bool hasLast = m.hasMatch() && !m.captured(3).isEmpty();
    // Either every part names a row or none does ("A5:D9", "B2", "A:D").
    if (!m.hasMatch() || (hasLast && firstRow == m.captured(4).isEmpty()) || (!hasLast && !firstRow))
        throw std::invalid_argument("Not a cell address: " + address.toStdString());
    Range r;
    r.rows = firstRow;
    r.firstCol = columnNumber(m.captured(1)) - 1;
    r.lastCol = hasLast ? columnNumber(m.captured(3)) - 1 : r.firstCol;
    if (r.rows) {
        r.firstRow = m.captured(2).toInt() - 1;
        r.lastRow = hasLast ? m.captured(4).toInt() - 1 : r.firstRow;
    } else {
        r.lastRow = kLastRow;
    }
    if (r.firstCol > r.lastCol || r.firstRow > r.lastRow || r.firstRow < 0 || r.lastRow > kLastRow ||
        r.lastCol > kLastCol)
        throw std::invalid_argument("Not a cell range: " + address.toStdString());
    return r;
}

Workbook::Workbook(const QString& path) : m_path(path) {
    m_book = workbook_new(utf8(path).constData());
    if (!m_book)
        throw std::runtime_error("The workbook " + path.toStdString() + " cannot be created");
}

Workbook::~Workbook() {
    if (!m_book)
        return;
    workbook_close(m_book);
    QFile::remove(m_path);
}

Worksheet& Workbook::addSheet(const QString& name) {
    lxw_worksheet* ws = workbook_add_worksheet(m_book, utf8(name).constData());
    if (!ws)
        throw std::runtime_error("The sheet " + name.toStdString() + " cannot be added");
    m_sheets.push_back(std::unique_ptr<Worksheet>(new Worksheet(*this, ws)));
    return *m_sheets.back();
}

void Workbook::close() {
    for (auto& sheet : m_sheets)
        sheet->write();
    lxw_workbook* book = std::exchange(m_book, nullptr);
    check(workbook_close(book), "The workbook cannot be saved");
}

lxw_format* Workbook::format(const Style& style) {
    if (style == Style{})
        return nullptr;
    for (const auto& [known, f] : m_formats)
        if (known == style)
            return f;
    lxw_format* f = workbook_add_format(m_book);
    if (style.bold)
        format_set_bold(f);
    if (style.fontColor)
        format_set_font_color(f, style.fontColor);
    if (!style.fontName.isEmpty())
        format_set_font_name(f, utf8(style.fontName).constData());
    if (style.fontSize > 0)
        format_set_font_size(f, style.fontSize);
    if (style.alignTop)
        format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
    if (style.centre)
        format_set_align(f, LXW_ALIGN_CENTER);
    if (!style.numberFormat.isEmpty())
        format_set_num_format(f, utf8(style.numberFormat).constData());
    if (style.fill) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_bg_color(f, *style.fill);
    }
    if (style.borderTop)
        format_set_top(f, LXW_BORDER_THIN);
    if (style.borderBottom)
        format_set_bottom(f, LXW_BORDER_THIN);
    if (style.borderLeft)
        format_set_left(f, LXW_BORDER_THIN);
    if (style.borderRight)
        format_set_right(f, LXW_BORDER_THIN);
    m_formats.emplace_back(style, f);
    return f;
}

void Worksheet::widen(int col, qsizetype chars) {
    if (std::size_t(col) >= m_widths.size())
        m_widths.resize(col + 1, 0);
    m_widths[col] = std::max(m_widths[col], chars);
}

void Worksheet::put(int row, int col, Content content, const Style& style, qsizetype chars) {
    Cell& cell = m_cells[{row, col}];
    cell.style = overlaid(style, cell.style);
    cell.content = std::move(content);
    widen(col, chars);
}

void Worksheet::text(int row, int col, const QString& value, const Style& style) {
    put(row, col, value, style, value.size());
}

void Worksheet::number(int row, int col, double value, const Style& style) {
    put(row, col, value, style, QString::number(value).size());
}

void Worksheet::date(int row, int col, const QDate& value, const Style& style) {
    Style dated = style;
    if (dated.numberFormat.isEmpty())
        dated.numberFormat = QStringLiteral("dd/mm/yyyy");
    put(row, col, value, dated, dated.numberFormat.size());
}

void Worksheet::value(int row, int col, const QVariant& v, const Style& style) {
    if (v.isNull() || !v.isValid())
        return;
    switch (v.typeId()) {
    case QMetaType::QDate:
        return date(row, col, v.toDate(), style);
    case QMetaType::QDateTime:
        return date(row, col, v.toDateTime().date(), style);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return number(row, col, v.toDouble(), style);
    default:
        return text(row, col, v.toString(), style);
    }
}

void Worksheet::merge(int firstRow, int firstCol, int lastRow, int lastCol, const QString& value, const Style& style) {
    m_merged.push_back({firstRow, firstCol, lastRow, lastCol, value, style});
}

Worksheet::Merged* Worksheet::mergedAt(int row, int col) {
    for (Merged& m : m_merged)
        if (row >= m.firstRow && row <= m.lastRow && col >= m.firstCol && col <= m.lastCol)
            return &m;
    return nullptr;
}

Style& Worksheet::styleAt(int row, int col) {
    if (Merged* m = mergedAt(row, col))
        return m->style;
    return m_cells[{row, col}].style;
}

void Worksheet::frame(const Range& r) {
    if (!r.rows) {
        // Whole columns: the columns' own format carries the sides, the cells written so far too.
        m_columnStyles[r.firstCol].borderLeft = true;
        m_columnStyles[r.lastCol].borderRight = true;
        for (auto& [at, cell] : m_cells) {
            cell.style.borderLeft |= at.second == r.firstCol;
            cell.style.borderRight |= at.second == r.lastCol;
        }
        for (int c = r.firstCol; c <= r.lastCol; ++c)
            styleAt(0, c).borderTop = true;
        return;
    }
    for (int c = r.firstCol; c <= r.lastCol; ++c) {
        styleAt(r.firstRow, c).borderTop = true;
        styleAt(r.lastRow, c).borderBottom = true;
    }
    for (int row = r.firstRow; row <= r.lastRow; ++row) {
        styleAt(row, r.firstCol).borderLeft = true;
        styleAt(row, r.lastCol).borderRight = true;
    }
}

void Worksheet::fill(const Range& r, unsigned colour) {
    if (!r.rows) {
        for (int c = r.firstCol; c <= r.lastCol; ++c)
            m_columnStyles[c].fill = colour;
        for (auto& [at, cell] : m_cells)
            if (at.second >= r.firstCol && at.second <= r.lastCol)
                cell.style.fill = colour;
        return;
    }
    for (int row = r.firstRow; row <= r.lastRow; ++row)
        for (int c = r.firstCol; c <= r.lastCol; ++c)
            styleAt(row, c).fill = colour;
}

void Worksheet::rowHeight(const Range& r, double points) {
    if (!r.rows) {
        m_defaultRowHeight = points;
        return;
    }
    for (int row = r.firstRow; row <= r.lastRow; ++row)
        m_rowHeights[row] = points;
}

void Worksheet::fitColumns() { m_fitColumns = true; }

void Worksheet::protect(const QString& password) { m_password = password; }

void Worksheet::write() {
    const int columns = int(m_widths.size());
    const int styledColumns = m_columnStyles.empty() ? 0 : m_columnStyles.rbegin()->first + 1;
    for (int c = 0; c < std::max(columns, styledColumns); ++c) {
        const auto styled = m_columnStyles.find(c);
        const bool fitted = m_fitColumns && c < columns && m_widths[c] > 0;
        if (!fitted && styled == m_columnStyles.end())
            continue;
        const double width = fitted ? double(m_widths[c]) + 2 : LXW_DEF_COL_WIDTH;
        check(worksheet_set_column(m_sheet, lxw_col_t(c), lxw_col_t(c), width,
                                   styled == m_columnStyles.end() ? nullptr : m_book.format(styled->second)),
              "Column");
    }
    if (m_defaultRowHeight)
        worksheet_set_default_row(m_sheet, *m_defaultRowHeight, LXW_FALSE);
    for (const auto& [row, points] : m_rowHeights)
        check(worksheet_set_row(m_sheet, lxw_row_t(row), points, nullptr), "Row");
    for (const auto& [at, cell] : m_cells) {
        Style style = cell.style;
        if (const auto column = m_columnStyles.find(at.second); column != m_columnStyles.end())
            style = overlaid(style, column->second);
        lxw_format* f = m_book.format(style);
        const auto [row, col] = at;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, QString>) {
                    check(worksheet_write_string(m_sheet, row, col, utf8(v).constData(), f), "Cell");
                } else if constexpr (std::is_same_v<T, double>) {
                    check(worksheet_write_number(m_sheet, row, col, v, f), "Cell");
                } else if constexpr (std::is_same_v<T, QDate>) {
                    lxw_datetime dt{v.year(), v.month(), v.day(), 0, 0, 0};
                    check(worksheet_write_datetime(m_sheet, row, col, &dt, f), "Cell");
                } else if (f) {
                    check(worksheet_write_blank(m_sheet, row, col, f), "Cell");
                }
            },
            cell.content);
    }
    for (const Merged& m : m_merged)
        check(worksheet_merge_range(m_sheet, m.firstRow, m.firstCol, m.lastRow, m.lastCol, utf8(m.value).constData(),
                                    m_book.format(m.style)),
              "Merged cells");
    if (m_password)
        worksheet_protect(m_sheet, m_password->isEmpty() ? nullptr : utf8(*m_password).constData(), nullptr);
}

} // namespace quillora::sheet
