#include "core/GridExport.h"
#include "core/Public_Dec.h"
#include "platform/sheet/Workbook.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListView.h"
#include "support/TestDb.h"
#include "support/ZipEntry.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>

using namespace quillora;
using namespace Public_Dec;

namespace {

// The cells of the first sheet of a workbook by address ("B4"), shared strings resolved.
QMap<QString, QString> sheetCells(const QString& path) {
    QStringList strings;
    QXmlStreamReader s(test::ZipEntry(path, QStringLiteral("xl/sharedStrings.xml")));
    while (!s.atEnd())
        if (s.readNext() == QXmlStreamReader::StartElement && s.name() == QLatin1String("t"))
            strings << s.readElementText();
    QMap<QString, QString> cells;
    QXmlStreamReader x(test::ZipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref, type;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (x.name() == QLatin1String("c")) {
            ref = x.attributes().value(QLatin1String("r")).toString();
            type = x.attributes().value(QLatin1String("t")).toString();
        } else if (x.name() == QLatin1String("v")) {
            const QString v = x.readElementText();
            cells[ref] = type == QLatin1String("s") ? strings.value(v.toInt()) : v;
        }
    }
    return cells;
}

QString readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// On a database, so that a failed export is logged as it is in the program.
class GridExportTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        gCoName = QStringLiteral("Ravi & Sons <Main>");
        gUserName = QStringLiteral("anil");
        gWorkingDate = QDate(2026, 5, 4);
        // Customer | hidden code | Item | Amount | Note
        grid.setCols(5);
        grid.setRows(4);
        const QStringList rows[] = {
            {"Customer", "Code", "Item", "Amount", "Note"},
            {"Ravi", "1", "Soap \"Lux\"", "1,250.00", "a\r\nb"},
            {"Ravi", "1", "Oil <1L>", "125.50", ""},
            {"Total", "", "", "1375.50", "12A"},
        };
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 5; ++c)
                grid.setTextMatrix(r, c, rows[r][c]);
        for (int c = 0; c < 5; ++c)
            grid.setColWidth(c, c == 1 ? 0 : 1500);
        grid.setRow(3);
        for (int c = 0; c < 5; ++c) {
            grid.setCol(c);
            grid.setCellFontBold(true);
        }
        progress.setVisible(false);
    }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
    ui::FlexGrid grid;
    QProgressBar progress;
};

TEST_F(GridExportTest, SpreadsheetReadsBackWithHeadingTitleAndVisibleColumns) {
    ASSERT_TRUE(ExportToExcel(path("sales.xlsx"), gCoName, QStringLiteral("Sales Report"), grid, &progress));
    EXPECT_FALSE(progress.isVisible());
    const auto cells = sheetCells(path("sales.xlsx"));
    EXPECT_EQ(cells.value("A1"), gCoName);
    EXPECT_EQ(cells.value("A3"), QStringLiteral("Sales Report"));
    const QString sheet = QString::fromUtf8(test::ZipEntry(path("sales.xlsx"), QStringLiteral("xl/worksheets/sheet1.xml")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<mergeCell ref=\"A1:F2\"/>"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("<mergeCell ref=\"A3:F3\"/>")));
    // The hidden code column leaves no gap: Item lands in column B.
    const QMap<QString, QString> expected{
        {"A4", "Customer"}, {"B4", "Item"},     {"C4", "Amount"},   {"D4", "Note"},
        {"A5", "Ravi"},     {"B5", "Soap \"Lux\""}, {"C5", "1,250.00"}, {"D5", "a,\nb"},
        {"A6", "Ravi"},     {"B6", "Oil <1L>"}, {"C6", "125.5"},    {"A7", "Total"},
        {"C7", "1375.5"},   {"D7", "12A"},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(cells.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_FALSE(cells.contains(QStringLiteral("E4")));
    EXPECT_FALSE(QFileInfo::exists(path("sales.xlsx.part")));
}

TEST_F(GridExportTest, AFailedSpreadsheetLeavesNoFileAndHidesTheProgressBar) {
    const QString target = dir.filePath(QStringLiteral("no-such-folder/sales.xlsx"));
    EXPECT_FALSE(ExportToExcel(target, gCoName, QStringLiteral("Sales"), grid, &progress));
    EXPECT_FALSE(progress.isVisible());
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral(".part")));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ModuleName FROM ERRENTRY")).toString(), QStringLiteral("ExportToExcel"));
}

TEST_F(GridExportTest, HtmlReadsBackEscapedWithRepeatsAndBlanks) {
    ASSERT_TRUE(ExportToHTML(path("sales.htm"), QStringLiteral("Sales <Today>"), grid, &progress));
    EXPECT_FALSE(progress.isVisible());
    const QStringList lines = readText(path("sales.htm")).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 20);
    EXPECT_EQ(lines[0], QStringLiteral("<HTML>"));
    EXPECT_EQ(lines[2], QStringLiteral("Ravi &amp; Sons &lt;Main&gt;"));
    EXPECT_EQ(lines[5], QStringLiteral("Sales &lt;Today&gt;"));
    // Header and data rows; a value repeated down the first column is shown once, a blank cell as "-".
    const QString page = readText(path("sales.htm"));
    const QString rows = QStringList({"<TR>", "<TH>Customer", "<TH>Item", "<TH>Amount", "<TH>Note",
                                      "<TR>", "<TD >Ravi", "<TD >Soap &quot;Lux&quot;", "<TD ALIGN=RIGHT>1,250.00",
                                      "<TD >a\r\nb", "<TR>", "<TD></TD>", "<TD >Oil &lt;1L&gt;", "<TD ALIGN=RIGHT>125.50",
                                      "<TD ALIGN=CENTER>-</TD>", "<TR>", "<TD >Total", "<TD ALIGN=CENTER>-</TD>",
                                      "<TD ALIGN=RIGHT>1375.50", "<TD >12A", "</table>"})
                             .join(QStringLiteral("\r\n"));
    EXPECT_TRUE(page.contains(lines[7] + QStringLiteral("\r\n") + rows)) << page.toStdString();
    EXPECT_EQ(lines[lines.size() - 4], QStringLiteral("</table>"));
    EXPECT_TRUE(lines[lines.size() - 3].startsWith(QStringLiteral("<font face='Tahoma' size='1'>Prepared on ")));
    EXPECT_TRUE(lines[lines.size() - 3].endsWith(QStringLiteral(" By : anil</font>")));
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("</HTML>"));
}

TEST_F(GridExportTest, AFailedHtmlWriteIsReportedAsAFailure) {
    EXPECT_FALSE(ExportToHTML(dir.filePath(QStringLiteral("no-such-folder/x.htm")), QStringLiteral("T"), grid, &progress));
    EXPECT_FALSE(progress.isVisible());
}

TEST_F(GridExportTest, ListViewExportsLeaveOutNarrowColumns) {
    ui::ListView list;
    list.addColumnHeader(QStringLiteral("Item"), 1500);
    list.addColumnHeader(QStringLiteral("Hidden"), 3);
    list.addColumnHeader(QStringLiteral("Rate"), 900);
    for (const auto& [name, rate] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Soap & Co", "12.50"}, {"Oil", ""}, {"Rice", "40"}}) {
        auto* item = list.addListItem(QString::fromLatin1(name));
        item->setSubItems(1, QStringLiteral("x"));
        item->setSubItems(2, QString::fromLatin1(rate));
    }
    ASSERT_TRUE(ExportToExcelForLvw(path("items.xlsx"), gCoName, QStringLiteral("Item Report"), list, &progress));
    const auto cells = sheetCells(path("items.xlsx"));
    EXPECT_EQ(cells.value("A1"), QStringLiteral("Item Report"));
    EXPECT_EQ(cells.value("A2"), QStringLiteral("Item"));
    EXPECT_EQ(cells.value("B2"), QStringLiteral("Rate"));
    EXPECT_EQ(cells.value("A3"), QStringLiteral("Soap & Co"));
    EXPECT_EQ(cells.value("B3"), QStringLiteral("12.5"));
    EXPECT_EQ(cells.value("A5"), QStringLiteral("Rice"));
    EXPECT_FALSE(cells.values().contains(gCoName)); // the heading is not written

    ASSERT_TRUE(ExportToHTMLForLvw(path("items.htm"), QStringLiteral("Item Report"), list, &progress));
    const QStringList lines = readText(path("items.htm")).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.mid(0, 15),
              QStringList({"<HTML>", lines[1], "Item Report", "<br>", lines[4], "<TR>", "<TH>Item", "<TH>Rate", "<TR>",
                           "<TD >Soap &amp; Co", "<TD ALIGN=RIGHT>12.50", "<TR>", "<TD >Oil", "<TD >", "<TR>"}));
}

TEST(CellRange, Addresses) {
    const struct {
        short first, last, row, lastRow;
        const char* address;
    } cases[] = {{1, 4, 5, 9, "A5:D9"}, {1, 4, 5, 0, "A5:D5"}, {1, 4, 0, 0, "A:D"},
                 {26, 27, 1, 0, "Z1:AA1"}, {1, 52, 0, 0, "A:AZ"}, {53, 702, 2, 0, "BA2:ZZ2"}};
    for (const auto& c : cases)
        EXPECT_EQ(Set_CellRange(c.first, c.last, c.row, c.lastRow), QString::fromLatin1(c.address));
}

// How each written cell of the first sheet looks: its fill colour and the sides that carry a
// line ("L", "R", "T", "B"), and the custom height of each row.
struct SheetLook {
    QMap<QString, QString> fill, edges;
    QMap<int, double> rowHeights;
};

SheetLook sheetLook(const QString& path) {
    QStringList fills, borders;
    QList<std::pair<int, int>> xfs; // fillId, borderId
    QXmlStreamReader st(test::ZipEntry(path, QStringLiteral("xl/styles.xml")));
    QString section;
    while (!st.atEnd()) {
        if (st.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = st.name().toString();
        const auto attr = [&](const char* a) { return st.attributes().value(QLatin1String(a)).toString(); };
        if (name == u"fills" || name == u"borders" || name == u"cellXfs" || name == u"cellStyleXfs")
            section = name;
        else if (section == u"fills" && name == u"fill")
            fills << QString();
        else if (section == u"fills" && name == u"fgColor")
            fills.last() = attr("rgb");
        else if (section == u"borders" && name == u"border")
            borders << QString();
        else if (section == u"borders" && !attr("style").isEmpty())
            borders.last() += name.left(1).toUpper();
        else if (section == u"cellXfs" && name == u"xf")
            xfs.append({attr("fillId").toInt(), attr("borderId").toInt()});
    }
    SheetLook look;
    QXmlStreamReader x(test::ZipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = x.attributes();
        if (x.name() == QLatin1String("row") && a.hasAttribute(QLatin1String("customHeight")))
            look.rowHeights[a.value(QLatin1String("r")).toInt()] = a.value(QLatin1String("ht")).toDouble();
        if (x.name() != QLatin1String("c"))
            continue;
        const QString ref = a.value(QLatin1String("r")).toString();
        const auto [fillId, borderId] = xfs.value(a.value(QLatin1String("s")).toInt());
        look.fill[ref] = fills.value(fillId);
        look.edges[ref] = borders.value(borderId);
    }
    return look;
}

TEST_F(GridExportTest, FramesFillsAndRowHeightsOverWrittenCells) {
    const QString file = path("return.xlsx");
    {
        sheet::Workbook book(file);
        sheet::Worksheet& ws = book.addSheet(QStringLiteral("Form"));
        ws.text(1, 1, QStringLiteral("Turnover"));
        ws.number(2, 2, 1250.5);
        Set_Borders(Set_CellRange(2, 4, 2, 4), ws, 2, 0);       // B2:D4, heights kept
        Set_Borders(QStringLiteral("F6:G6"), ws, 15, 20);        // one row, 20 points high
        Set_ColorIndex(QStringLiteral("B2:C2"), ws, 2);          // white
        ws.text(1, 2, QStringLiteral("written after the frame")); // keeps its top line and fill
        book.close();
    }
    const SheetLook look = sheetLook(file);
    const QMap<QString, QString> edges{{"B2", "LT"}, {"C2", "T"},  {"D2", "RT"}, {"B3", "L"}, {"D3", "R"},
                                       {"B4", "LB"}, {"C4", "B"},  {"D4", "RB"}, {"F6", "LTB"}, {"G6", "RTB"}};
    for (auto it = edges.begin(); it != edges.end(); ++it) {
        QString got = look.edges.value(it.key());
        std::sort(got.begin(), got.end());
        QString want = it.value();
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << it.key().toStdString();
    }
    EXPECT_EQ(look.edges.value(QStringLiteral("C3")), QString()) << "no line inside the frame";
    EXPECT_EQ(look.fill.value(QStringLiteral("B2")), QStringLiteral("FFFFFFFF"));
    EXPECT_EQ(look.fill.value(QStringLiteral("C2")), QStringLiteral("FFFFFFFF"));
    EXPECT_EQ(look.fill.value(QStringLiteral("D2")), QString());
    EXPECT_EQ(look.rowHeights, (QMap<int, double>{{6, 20.0}}));
    EXPECT_EQ(sheetCells(file).value(QStringLiteral("C2")), QStringLiteral("written after the frame"));
}

TEST_F(GridExportTest, BadRangeOrColourIsLoggedAndTheCallerCarriesOn) {
    sheet::Workbook book(path("bad.xlsx"));
    sheet::Worksheet& ws = book.addSheet(QStringLiteral("Form"));
    Set_Borders(QStringLiteral("B2:"), ws, 2, 0);
    Set_ColorIndex(QStringLiteral("B2:C3"), ws, 57);
    book.close();
    auto rs = db().query(QStringLiteral("SELECT FormName, ModuleName FROM ERRENTRY"));
    QStringList logged;
    for (; !rs.eof(); rs.moveNext())
        logged << rs.getString(0) + QLatin1Char('.') + rs.getString(1);
    logged.sort();
    EXPECT_EQ(logged, (QStringList{"Public_Dec.Set_Borders", "Public_Dec.Set_ColorIndex"}));
}

} // namespace
