#include "core/GridExport.h"

#include "core/Handler.h"
#include "platform/sheet/Workbook.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListView.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <QFile>
#include <QLocale>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTime>

namespace Public_Dec {

namespace {

using quillora::ui::FlexGrid;
using quillora::ui::ListView;

// Shows the progress bar for the life of an export and hides it however the export ends;
// lets the window repaint now and then so that a long export does not freeze it.
class Progress {
public:
    explicit Progress(QProgressBar* bar) : m_bar(bar) {
        if (m_bar) {
            m_bar->setVisible(true);
            m_bar->setRange(0, 10);
            m_bar->setValue(0);
        }
    }
    ~Progress() {
        if (m_bar)
            m_bar->setVisible(false);
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void restart(int maximum) {
        if (m_bar) {
            m_bar->setRange(0, std::max(maximum, 1));
            m_bar->setValue(0);
        }
    }
    void set(int value) {
        if (m_bar)
            m_bar->setValue(std::min(value, m_bar->maximum()));
        if (++m_steps % 64 == 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    void step(int by = 1) { set((m_bar ? m_bar->value() : 0) + by); }

private:
    QProgressBar* m_bar;
    int m_steps = 0;
};

// A text reads as a number: an optional sign, digits with thousands separators, a decimal
// point, an exponent, blanks around it.
bool readsAsNumber(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[+-]?(\d[\d,]*(\.\d*)?|\.\d+)([eE][+-]?\d+)?\s*$)"));
    return number.match(text).hasMatch();
}

QString html(const QString& text) {
    return text.toHtmlEscaped();
}

// The visible columns of each source, in order.
QList<int> gridColumns(const FlexGrid& grid) {
    QList<int> cols;
    for (int c = 0; c < grid.Cols(); ++c)
        if (grid.ColWidth(c) > 0)
            cols << c;
    return cols;
}

QList<int> listColumns(const ListView& list) {
    QList<int> cols;
    for (int h = 1; h <= list.columnHeaderCount(); ++h)
        if (list.ColumnHeaderWidth(h) > 5)
            cols << h;
    return cols;
}

QString listCell(const ListView& list, int item, int header) {
    const auto* row = list.ListItems(item);
    return header == 1 ? row->Text() : row->SubItems(header - 1);
}

// ---- HTML ----

const QString kTableOpen = QStringLiteral(
    "<table border='1' cellpadding='0' cellspacing='0' width='100%' "
    "style='font-family: Tahoma; font-size: 10pt' font-family: Tahoma; font-size:2 ;");
const QString kWhiteTable =
    kTableOpen + QStringLiteral("border-style: solid; border-color: #FFFFFF' bordercolor='#FFFFFF' bgcolor='#FFFFFF';>");
const QString kGreyTable = kTableOpen + QStringLiteral(
    "border-style: solid; border-color: #FFFFFF' bordercolor='#FFFFFF' bgcolor='#EBEBEB' #EBEBEB';>");

QString dataCell(const QString& text) {
    return QStringLiteral("<TD ") + (readsAsNumber(text) ? QStringLiteral("ALIGN=RIGHT") : QString()) +
           QStringLiteral(">") + html(text);
}

QString footer() {
    const QLocale locale = QLocale::system();
    return QStringLiteral("<font face='Tahoma' size='1'>Prepared on ") +
           html(locale.toString(gWorkingDate, QLocale::ShortFormat)) + QLatin1Char(' ') +
           QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) + QStringLiteral(" By : ") + html(gUserName) +
           QStringLiteral("</font>");
}

// Writes the page in one go: a failed write leaves the file as it was and fails the export.
bool writeLines(const QString& fileName, const QStringList& lines) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw quillora::db::DbError(75, QStringLiteral("Path/File access error: ") + fileName);
    file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    if (!file.commit())
        throw quillora::db::DbError(75, QStringLiteral("Cannot write ") + fileName + QStringLiteral(": ") +
                                            file.errorString());
    return true;
}

void GridHeaderToHTML(QStringList& out, FlexGrid& grid, const QList<int>& cols) {
    out << kGreyTable;
    for (int r = 0; r < grid.FixedRows(); ++r) {
        out << QStringLiteral("<TR>");
        for (int c : cols)
            out << QStringLiteral("<TH>") + html(grid.TextMatrix(r, c));
    }
}

void GridDataToHTML(QStringList& out, FlexGrid& grid, const QList<int>& cols, Progress& progress) {
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        out << QStringLiteral("<TR>");
        for (int c : cols) {
            const QString text = grid.TextMatrix(r, c);
            // A party or date repeated down the first two columns is shown once.
            if (c <= 1 && r > 0 && text == grid.TextMatrix(r - 1, c))
                out << QStringLiteral("<TD></TD>");
            else if (text.isEmpty())
                out << QStringLiteral("<TD ALIGN=CENTER>-</TD>");
            else
                out << dataCell(text);
        }
        progress.set(6);
    }
}

void LvwHeaderToHTML(QStringList& out, const ListView& list, const QList<int>& cols) {
    out << kGreyTable << QStringLiteral("<TR>");
    for (int h : cols)
        out << QStringLiteral("<TH>") + html(list.ColumnHeaderText(h));
}

void LvwDataToHTML(QStringList& out, const ListView& list, const QList<int>& cols, Progress& progress) {
    for (int i = 1; i <= list.count(); ++i) {
        out << QStringLiteral("<TR>");
        for (int h : cols)
            out << dataCell(listCell(list, i, h));
        progress.set(8);
    }
}

// The page around the report's table: heading (the company, for a grid), title, the header and
// data rows `table` writes, the footer; written in one go.
bool writePage(const QString& fileName, QProgressBar* progressBar, const QStringList& company, const QString& title,
               const std::function<void(QStringList&, Progress&)>& table) {
    Progress progress(progressBar);
    progress.set(2);
    QStringList out{QStringLiteral("<HTML>"), kWhiteTable};
    out << company;
    progress.set(6);
    out << html(title) << QStringLiteral("<br>");
    table(out, progress);
    out << QStringLiteral("</table>") << footer() << QStringLiteral("</HTML>");
    writeLines(fileName, out);
    progress.set(10);
    return true;
}

// ---- Spreadsheet ----

const QString kSheetFont = QStringLiteral("Tahoma");
constexpr int kHeadingColour = 41; // blue, in the spreadsheet's standard palette

quillora::sheet::Style sheetStyle(bool bold = false, bool heading = false, bool centre = false) {
    quillora::sheet::Style s;
    s.fontName = kSheetFont;
    s.fontSize = 10;
    s.bold = bold || heading;
    s.fontColor = heading ? quillora::sheet::paletteColour(kHeadingColour) : 0;
    s.centre = centre;
    return s;
}

// A cell as the report showed it; a plain number (no leading zero that a code would lose)
// goes in as a number, so that the sheet can add it up.
void writeCell(quillora::sheet::Worksheet& sheet, int row, int col, const QString& text,
               const quillora::sheet::Style& style) {
    static const QRegularExpression plainNumber(QStringLiteral(R"(^-?(0|[1-9]\d{0,14})(\.\d+)?$)"));
    if (plainNumber.match(text).hasMatch())
        sheet.number(row, col, text.toDouble(), style);
    else
        sheet.text(row, col, QString(text).replace(QLatin1Char('\r'), QLatin1Char(',')), style);
}

// Writes the workbook beside the target and puts it in place only once it is complete, so a
// failure never leaves a half-written file under the chosen name.
template <class Fill>
bool saveWorkbook(const QString& fileName, Fill&& fill) {
    const QString part = fileName + QStringLiteral(".part");
    QFile::remove(part);
    try {
        quillora::sheet::Workbook book(part);
        fill(book.addSheet(QStringLiteral("Sheet1")));
        book.close();
    } catch (...) {
        QFile::remove(part);
        throw;
    }
    QFile::remove(fileName);
    if (!QFile::rename(part, fileName)) {
        QFile::remove(part);
        throw quillora::db::DbError(75, QStringLiteral("Path/File access error: ") + fileName);
    }
    return true;
}

} // namespace

bool ExportToHTML(const QString& fileName, const QString& title, FlexGrid& grid, QProgressBar* progressBar) {
    return quillora::guarded(QStringLiteral("modGenRoutines"), QStringLiteral("ExportToHTML"), [&] {
        const QList<int> cols = gridColumns(grid);
        return writePage(fileName, progressBar, {html(gCoName), QStringLiteral("<br>"), kWhiteTable}, title,
                         [&](QStringList& out, Progress& progress) {
                             GridHeaderToHTML(out, grid, cols);
                             progress.set(8);
                             GridDataToHTML(out, grid, cols, progress);
                         });
    }, false);
}

bool ExportToHTMLForLvw(const QString& fileName, const QString& title, ListView& list, QProgressBar* progressBar) {
    return quillora::guarded(QStringLiteral("modGenRoutines"), QStringLiteral("ExportToHTMLForLvw"), [&] {
        const QList<int> cols = listColumns(list);
        return writePage(fileName, progressBar, {}, title, [&](QStringList& out, Progress& progress) {
            LvwHeaderToHTML(out, list, cols);
            progress.set(8);
            LvwDataToHTML(out, list, cols, progress);
        });
    }, false);
}

bool ExportToExcel(const QString& fileName, const QString& heading, const QString& title, FlexGrid& grid,
                   QProgressBar* progressBar) {
    return quillora::guarded(QStringLiteral("modGenRoutines"), QStringLiteral("ExportToExcel"), [&] {
        Progress progress(progressBar);
        const QList<int> cols = gridColumns(grid);
        return saveWorkbook(fileName, [&](quillora::sheet::Worksheet& sheet) {
            progress.set(2);
            sheet.merge(0, 0, 1, grid.Cols(), heading, sheetStyle(true, false, true));
            progress.set(4);
            sheet.merge(2, 0, 2, grid.Cols(), title, sheetStyle(true, false, true));
            progress.set(6);
            progress.restart(grid.Rows());
            for (int r = 0; r < grid.Rows(); ++r) {
                int j = 0;
                for (int c : cols) {
                    bool bold = false;
                    if (r >= grid.FixedRows() && r > 0) {
                        grid.setRow(r);
                        grid.setCol(c);
                        bold = grid.CellFontBold();
                    }
                    writeCell(sheet, 3 + r, j++, grid.TextMatrix(r, c), sheetStyle(bold, r == 0));
                }
                progress.step();
            }
            sheet.fitColumns();
        });
    }, false);
}

bool ExportToExcelForLvw(const QString& fileName, const QString&, const QString& title, ListView& list,
                         QProgressBar* progressBar) {
    return quillora::guarded(QStringLiteral("modGenRoutines"), QStringLiteral("ExportToExcelForLvw"), [&] {
        Progress progress(progressBar);
        const QList<int> cols = listColumns(list);
        return saveWorkbook(fileName, [&](quillora::sheet::Worksheet& sheet) {
            progress.set(2);
            sheet.merge(0, 0, 0, list.columnHeaderCount(), title, sheetStyle(true, false, true));
            progress.set(6);
            int j = 0;
            for (int h : cols)
                sheet.text(1, j++, list.ColumnHeaderText(h), sheetStyle(true, true));
            progress.restart(list.count());
            for (int i = 1; i <= list.count(); ++i) {
                j = 0;
                for (int h : cols)
                    writeCell(sheet, 1 + i, j++, listCell(list, i, h), sheetStyle());
                progress.step();
            }
            sheet.fitColumns();
        });
    }, false);
}

QString Set_CellRange(short firstCol, short lastCol, short row, short lastRow) {
    return quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("Set_CellRange"), [&] {
        const auto letters = [](int col) {
            if (col < 1 || col > 702)
                throw quillora::db::DbError(5, QStringLiteral("Invalid procedure call or argument"));
            QString name;
            if (col > 26)
                name += QChar(u'A' + (col - 1) / 26 - 1);
            name += QChar(u'A' + (col - 1) % 26);
            return name;
        };
        const QString first = letters(firstCol), last = letters(lastCol);
        if (lastRow != 0)
            return first + QString::number(row) + QLatin1Char(':') + last + QString::number(lastRow);
        if (row != 0)
            return first + QString::number(row) + QLatin1Char(':') + last + QString::number(row);
        return first + QLatin1Char(':') + last;
    });
}

void Set_Borders(const QString& address, quillora::sheet::Worksheet& sheet, short, short rowHeight) {
    quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("Set_Borders"), [&] {
        const quillora::sheet::Range range = quillora::sheet::parseAddress(address);
        sheet.frame(range);
        if (rowHeight >= 1)
            sheet.rowHeight(range, rowHeight);
    });
}

void Set_ColorIndex(const QString& address, quillora::sheet::Worksheet& sheet, short colorIndex) {
    quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("Set_ColorIndex"), [&] {
        const unsigned colour = quillora::sheet::paletteColour(colorIndex);
        sheet.fill(quillora::sheet::parseAddress(address), colour);
    });
}

} // namespace Public_Dec
