#pragma once
// Fixed-width text reports and prints: lines padded into columns, pages of gPageLength lines
// with their headings, sub-totals and a grand total, written to the data folder's Print.Txt
// (dot-matrix printing) or to the printer in Courier New 10. Every text report calls this.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;

namespace quillora {

// Where the lines of a text report go.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    virtual void line(const QString& text) = 0;
    // Starts a new sheet (a printer ejects; a text file gets its eject length in empty lines).
    virtual void eject(int emptyLines) = 0;
    // Ends the output; throws when it could not be completed.
    virtual void finish() = 0;
};

// A text file of CRLF lines, replaced only once it is complete.
std::unique_ptr<PrintTarget> textFileTarget(const QString& path);
// The printer, in the fixed-pitch font every report is laid out for.
std::unique_ptr<PrintTarget> printerTarget(QPrinter& printer);
// Where the settings send text reports: Print.Txt of the data folder with dot-matrix printing
// on, else the given printer.
std::unique_ptr<PrintTarget> reportTarget(QPrinter& printer);
// The data folder's Print.Txt.
QString printTxtPath();

struct TextColumn {
    QString heading;
    int width = 10;
    short alignment = 0; // as Align_Text: 0 left, 1 centre, 2 right
    bool total = false;  // summed into sub-totals and the grand total
    int decimals = 2;    // of the totals
};

// A paged report. Page: the heading lines centred, a date and page line when asked, a rule,
// the column headings, a rule; body lines; a closing rule; then the eject. A sub-total or
// total (rule and total line) is never split over two pages.
class TextReport {
public:
    struct Layout {
        int pageLength;   // lines on a page
        int ejectLength;  // empty lines between pages in a text file
        int width;        // characters of a line
        int columnGap;    // blanks between columns
        bool printDate;
        bool printPageNumber;
        bool ejectAtEnd;
    };
    // The layout from the loaded settings: gPageLength, gEjectLength, gPrintWidth,
    // gReportDateYN, gPageNumberYN, gPrintEjectYN.
    static Layout settingsLayout();

    TextReport(PrintTarget& target, QStringList headings, QList<TextColumn> columns, Layout layout = settingsLayout());

    // One row of cell texts; a total column adds the number its text begins with.
    void addRow(const QStringList& cells);
    // Closes the current group with a sub-total line carrying `caption` in the first column.
    void subTotal(const QString& caption = QStringLiteral("Sub Total"));
    // The grand total (when any column is totalled), the closing rule and the output's end.
    void finish(const QString& caption = QStringLiteral("Grand Total"));

    int pages() const { return m_page; }

private:
    QString ruler() const;
    QString columnLine(const QStringList& cells) const;
    QString totalLine(const QString& caption, const QList<double>& sums) const;
    int headerLines() const;
    void ensureRoom(int lines);
    void startPage();
    void endPage(bool last);
    void body(const QString& text);

    PrintTarget& m_target;
    QStringList m_headings;
    QList<TextColumn> m_columns;
    Layout m_layout;
    QList<double> m_groupSums, m_totalSums;
    int m_page = 0;
    int m_lineOnPage = 0; // lines written on the current page
    bool m_groupHasRows = false;
};

} // namespace quillora

namespace Public_Dec {

// The text fitted to `width`: cut when longer, otherwise padded with blanks after (0), before
// (2) or around it (1, the odd blank after). Another alignment or a negative width gives "".
QString Align_Text(const QString& text, short width, int alignment);
// `count` empty lines to the target.
void Add_Line(quillora::PrintTarget& target, short count);
// One line of the text between the print margins (gPrintConst1a and gPrintConst1b blanks).
bool Print_Line(quillora::PrintTarget& target, const QString& text);
void PrintLine(quillora::PrintTarget& target, const QString& text);

} // namespace Public_Dec
