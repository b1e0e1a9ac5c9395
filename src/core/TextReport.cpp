#include "core/TextReport.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "shell/modMain.h"

#include <QFont>
#include <algorithm>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>

namespace quillora {

namespace {

class TextFileTarget : public PrintTarget {
public:
    explicit TextFileTarget(const QString& path) : m_file(path) {
        if (!m_file.open(QIODevice::WriteOnly))
            throw db::DbError(75, QStringLiteral("Path/File access error: ") + path);
    }
    void line(const QString& text) override { m_file.write((text + QStringLiteral("\r\n")).toUtf8()); }
    void eject(int emptyLines) override {
        for (int i = 0; i < emptyLines; ++i)
            line(QString());
    }
    void finish() override {
        if (!m_file.commit())
            throw db::DbError(75, QStringLiteral("Cannot write ") + m_file.fileName() + QStringLiteral(": ") +
                                      m_file.errorString());
    }

private:
    QSaveFile m_file;
};

class PrinterTarget : public PrintTarget {
public:
    explicit PrinterTarget(QPrinter& printer) : m_printer(printer) {
        if (!m_painter.begin(&m_printer))
            throw db::DbError(482, QStringLiteral("Printer error"));
        QFont font(QStringLiteral("Courier New"), 10);
        font.setStyleHint(QFont::TypeWriter);
        m_painter.setFont(font);
        m_lineHeight = QFontMetrics(font, &m_printer).lineSpacing();
        m_ascent = QFontMetrics(font, &m_printer).ascent();
    }
    void line(const QString& text) override {
        if (m_ejected || m_y + m_lineHeight > m_painter.viewport().height())
            newPage();
        m_painter.drawText(0, m_y + m_ascent, text);
        m_y += m_lineHeight;
    }
    // The sheet comes out when the next line needs a new one, so a final eject adds no blank page.
    void eject(int) override { m_ejected = true; }
    void finish() override {
        if (!m_painter.end())
            throw db::DbError(482, QStringLiteral("Printer error"));
    }

private:
    void newPage() {
        m_printer.newPage();
        m_y = 0;
        m_ejected = false;
    }
    QPrinter& m_printer;
    QPainter m_painter;
    int m_lineHeight = 0, m_ascent = 0, m_y = 0;
    bool m_ejected = false;
};

} // namespace

std::unique_ptr<PrintTarget> textFileTarget(const QString& path) {
    return std::make_unique<TextFileTarget>(path);
}

std::unique_ptr<PrintTarget> printerTarget(QPrinter& printer) {
    return std::make_unique<PrinterTarget>(printer);
}

QString printTxtPath() {
    return modMain::programFolder() + QStringLiteral("/Print.Txt");
}

std::unique_ptr<PrintTarget> reportTarget(QPrinter& printer) {
    return Public_Dec::gDMPYN ? textFileTarget(printTxtPath()) : printerTarget(printer);
}

TextReport::Layout TextReport::settingsLayout() {
    using namespace Public_Dec;
    return {gPageLength > 0 ? int(gPageLength) : 50, gEjectLength, gPrintWidth > 0 ? int(gPrintWidth) : 78, 1,
            gReportDateYN, gPageNumberYN, gPrintEjectYN};
}

TextReport::TextReport(PrintTarget& target, QStringList headings, QList<TextColumn> columns, Layout layout)
    : m_target(target), m_headings(std::move(headings)), m_columns(std::move(columns)), m_layout(layout),
      m_groupSums(m_columns.size(), 0.0), m_totalSums(m_columns.size(), 0.0) {
    // A page must hold its headings, one line and a total under them, or paging never ends.
    m_layout.pageLength = std::max(m_layout.pageLength, headerLines() + 3);
}

QString TextReport::ruler() const {
    return QString(m_layout.width, QLatin1Char('-'));
}

QString TextReport::columnLine(const QStringList& cells) const {
    QStringList parts;
    for (qsizetype c = 0; c < m_columns.size(); ++c)
        parts << Public_Dec::Align_Text(cells.value(c), short(m_columns[c].width), m_columns[c].alignment);
    return parts.join(QString(m_layout.columnGap, QLatin1Char(' ')));
}

QString TextReport::totalLine(const QString& caption, const QList<double>& sums) const {
    QStringList cells;
    for (qsizetype c = 0; c < m_columns.size(); ++c)
        cells << (m_columns[c].total ? formatNumber(sums[c], Public_Dec::Make_Digits(short(m_columns[c].decimals)))
                                     : c == 0 ? caption : QString());
    return columnLine(cells);
}

int TextReport::headerLines() const {
    return int(m_headings.size()) + (m_layout.printDate || m_layout.printPageNumber ? 1 : 0) + 3;
}

void TextReport::body(const QString& text) {
    m_target.line(text);
    ++m_lineOnPage;
}

void TextReport::startPage() {
    ++m_page;
    m_lineOnPage = 0;
    for (const QString& heading : m_headings)
        body(Public_Dec::Align_Text(heading, short(m_layout.width), 1));
    if (m_layout.printDate || m_layout.printPageNumber) {
        const QString date = m_layout.printDate
                                 ? QStringLiteral("Date : ") + Public_Dec::gWorkingDate.toString(QStringLiteral("dd/MM/yyyy"))
                                 : QString();
        const QString page = m_layout.printPageNumber ? QStringLiteral("Page : ") + QString::number(m_page) : QString();
        body(date + Public_Dec::Align_Text(page, short(std::max<qsizetype>(0, m_layout.width - date.size())), 2));
    }
    body(ruler());
    QStringList headings;
    for (const TextColumn& c : m_columns)
        headings << c.heading;
    body(columnLine(headings));
    body(ruler());
}

void TextReport::endPage(bool last) {
    body(ruler());
    if (last && !m_layout.ejectAtEnd)
        return;
    // Continuous stationery: every page takes its full length before the gap to the next.
    while (m_lineOnPage < m_layout.pageLength)
        body(QString());
    m_target.eject(m_layout.ejectLength);
}

void TextReport::ensureRoom(int lines) {
    if (m_page == 0) {
        startPage();
    } else if (m_lineOnPage + lines > m_layout.pageLength - 1) { // the closing rule needs the last line
        endPage(false);
        startPage();
    }
}

void TextReport::addRow(const QStringList& cells) {
    ensureRoom(1);
    body(columnLine(cells));
    for (qsizetype c = 0; c < m_columns.size(); ++c) {
        if (!m_columns[c].total)
            continue;
        const double n = leadingNumber(cells.value(c));
        m_groupSums[c] += n;
        m_totalSums[c] += n;
    }
    m_groupHasRows = true;
}

void TextReport::subTotal(const QString& caption) {
    if (!m_groupHasRows)
        return;
    ensureRoom(2);
    body(ruler());
    body(totalLine(caption, m_groupSums));
    m_groupSums.fill(0.0);
    m_groupHasRows = false;
}

void TextReport::finish(const QString& caption) {
    const bool totals = std::any_of(m_columns.begin(), m_columns.end(), [](const TextColumn& c) { return c.total; });
    ensureRoom(totals ? 2 : 0);
    if (totals) {
        body(ruler());
        body(totalLine(caption, m_totalSums));
    }
    endPage(true);
    m_target.finish();
}

} // namespace quillora

namespace Public_Dec {

QString Align_Text(const QString& text, short width, int alignment) {
    return quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("Align_Text"), [&] {
        if (width < 0)
            throw quillora::db::DbError(5, QStringLiteral("Invalid procedure call or argument"));
        if (text.size() > width)
            return text.left(width);
        const qsizetype spare = width - text.size();
        switch (alignment) {
        case 0:
            return text + QString(spare, QLatin1Char(' '));
        case 1:
            return QString(spare / 2, QLatin1Char(' ')) + text + QString(spare - spare / 2, QLatin1Char(' '));
        case 2:
            return QString(spare, QLatin1Char(' ')) + text;
        default:
            return QString();
        }
    });
}

void Add_Line(quillora::PrintTarget& target, short count) {
    quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("Add_Line"), [&] {
        for (short i = 0; i < count; ++i)
            target.line(QString());
    });
}

bool Print_Line(quillora::PrintTarget& target, const QString& text) {
    return quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("Print_Line"), [&] {
        target.line(QString(gPrintConst1a, QLatin1Char(' ')) + text + QString(gPrintConst1b, QLatin1Char(' ')));
        return true;
    }, false);
}

void PrintLine(quillora::PrintTarget& target, const QString& text) {
    quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("PrintLine"), [&] { target.line(text); });
}

} // namespace Public_Dec
