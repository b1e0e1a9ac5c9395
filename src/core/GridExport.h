#pragma once
// What a report shows, saved as a spreadsheet (.xlsx) or an HTML page. Each export tells
// success or failure; a failure leaves no half-written file and hides the progress bar.
#include <QString>

class QProgressBar;
namespace quillora::sheet {
class Worksheet;
}
namespace quillora::ui {
class FlexGrid;
class ListView;
} // namespace quillora::ui

namespace Public_Dec {

// Heading (the company) over rows 1 and 2, title over row 3, the grid's rows from row 4, the
// heading row in blue and bold, bold cells kept bold. Hidden columns are left out.
bool ExportToExcel(const QString& fileName, const QString& heading, const QString& title,
                   quillora::ui::FlexGrid& grid, QProgressBar* progress);
// Title over row 1, the visible column headers in row 2, the items from row 3.
bool ExportToExcelForLvw(const QString& fileName, const QString& heading, const QString& title,
                         quillora::ui::ListView& list, QProgressBar* progress);

// An A1-style address: columns counted from 1; lastRow 0 means the one row, row 0 whole columns.
QString Set_CellRange(short firstCol, short lastCol, short row, short lastRow);
// A thin frame around the range at the address (no lines between its cells) and, when
// rowHeight is 1 or more, that height for its rows. The third argument is not used.
void Set_Borders(const QString& address, quillora::sheet::Worksheet& sheet, short, short rowHeight);
// Fills the range with a colour of the spreadsheet's standard palette (1 to 56).
void Set_ColorIndex(const QString& address, quillora::sheet::Worksheet& sheet, short colorIndex);

// A plain HTML page: company, title, the header rows and the data rows of the grid, and a
// footer naming the working date, the time and the user. Every text is escaped.
bool ExportToHTML(const QString& fileName, const QString& title, quillora::ui::FlexGrid& grid,
                  QProgressBar* progress);
bool ExportToHTMLForLvw(const QString& fileName, const QString& title, quillora::ui::ListView& list,
                        QProgressBar* progress);

} // namespace Public_Dec
