#include "platform/sheet/Workbook.h"

#include <QFile>
#include <QVariant>
#include <stdexcept>
#include <xlsxwriter.h>

namespace quillora::sheet {

namespace {

QByteArray utf8(const QString& s) { return s.toUtf8(); }

void check(lxw_error err, const char* what) {
    if (err != LXW_NO_ERROR)
        throw std::runtime_error(std::string(what) + ": " + lxw_strerror(err));
}

} // namespace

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
    m_formats.emplace_back(style, f);
    return f;
}

void Worksheet::widen(int col, qsizetype chars) {
    if (std::size_t(col) >= m_widths.size())
        m_widths.resize(col + 1, 0);
    m_widths[col] = std::max(m_widths[col], chars);
}

void Worksheet::text(int row, int col, const QString& value, const Style& style) {
    check(worksheet_write_string(m_sheet, row, col, utf8(value).constData(), m_book.format(style)), "Cell");
    widen(col, value.size());
}

void Worksheet::number(int row, int col, double value, const Style& style) {
    check(worksheet_write_number(m_sheet, row, col, value, m_book.format(style)), "Cell");
    widen(col, QString::number(value).size());
}

void Worksheet::date(int row, int col, const QDate& value, const Style& style) {
    Style dated = style;
    if (dated.numberFormat.isEmpty())
        dated.numberFormat = QStringLiteral("dd/mm/yyyy");
    lxw_datetime dt{value.year(), value.month(), value.day(), 0, 0, 0};
    check(worksheet_write_datetime(m_sheet, row, col, &dt, m_book.format(dated)), "Cell");
    widen(col, dated.numberFormat.size());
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
    check(worksheet_merge_range(m_sheet, firstRow, firstCol, lastRow, lastCol, utf8(value).constData(),
                                m_book.format(style)),
          "Merged cells");
}

void Worksheet::fitColumns() {
    for (std::size_t c = 0; c < m_widths.size(); ++c)
        if (m_widths[c] > 0)
            worksheet_set_column(m_sheet, lxw_col_t(c), lxw_col_t(c), double(m_widths[c]) + 2, nullptr);
}

void Worksheet::protect(const QString& password) {
    worksheet_protect(m_sheet, password.isEmpty() ? nullptr : utf8(password).constData(), nullptr);
}

} // namespace quillora::sheet
