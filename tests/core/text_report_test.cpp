#include "core/Public_Dec.h"
#include "core/TextReport.h"
#include "support/TestDb.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillora;
using namespace Public_Dec;

namespace {

// On a database: a negative width is a failure, and failures are logged there.
class AlignTextTest : public test::DbTest {};

TEST_F(AlignTextTest, FitsTheWidth) {
    const struct {
        const char* text;
        short width;
        int alignment;
        const char* result;
    } cases[] = {
        {"ab", 5, 0, "ab   "},    {"ab", 5, 2, "   ab"}, {"ab", 6, 1, "  ab  "}, {"abc", 4, 2, " abc"},
        {"ab", 5, 1, " ab  "},    {"abcdef", 4, 0, "abcd"}, {"abcdef", 4, 1, "abcd"}, {"abcdef", 4, 2, "abcd"},
        {"abc", 3, 0, "abc"},     {"abc", 3, 1, "abc"},  {"abc", 3, 2, "abc"},    {"abc", 3, 3, ""},
        {"abc", 0, 1, ""},        {"abc", -1, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Align_Text(QString::fromLatin1(c.text), c.width, c.alignment), QString::fromLatin1(c.result))
            << c.text << " " << c.width << " " << c.alignment;
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ModuleName FROM ERRENTRY")).toString(), QStringLiteral("Align_Text"));
}

// Keeps the lines in memory.
class Lines : public PrintTarget {
public:
    void line(const QString& text) override { lines << text; }
    void eject(int emptyLines) override {
        for (int i = 0; i < emptyLines; ++i)
            lines << QString();
    }
    void finish() override { finished = true; }
    QStringList lines;
    bool finished = false;
};

TEST(TextReport, MarginsAndEmptyLines) {
    Lines out;
    gPrintConst1a = 1;
    gPrintConst1b = 1;
    EXPECT_TRUE(Print_Line(out, QString()));
    Add_Line(out, 0);
    Add_Line(out, 2);
    PrintLine(out, QStringLiteral("x"));
    EXPECT_EQ(out.lines, QStringList({"  ", "", "", "x"}));
}

// 120 rows in four groups of 30, pages of 30 lines: worked out by hand, page by page.
//   header: 2 headings + date/page line + rule + column headings + rule = 6 lines; the closing
//   rule takes line 30, so lines 7 to 29 (23) carry rows and totals.
//   page 1: A1-A23                       page 2: A24-A30, sub-total A, B1-B14
//   page 3: B15-B30, sub-total B, C1-C5  page 4: C6-C28
//   page 5: C29-C30, sub-total C, D1-D19 page 6: D20-D30, sub-total D, grand total, rule
//   pages 1 to 5 are 30 lines and 3 eject lines each; page 6 ends after its rule (22 lines).
TEST(TextReport, HundredAndTwentyRowsArePagedWithHeadingsAndSubTotals) {
    gWorkingDate = QDate(2026, 5, 4);
    Lines out;
    const TextReport::Layout layout{30, 3, 40, 1, true, true, false};
    TextReport report(out, {QStringLiteral("My Shop"), QStringLiteral("Stock List")},
                      {{QStringLiteral("Item"), 20, 0, false, 2},
                       {QStringLiteral("Qty"), 8, 2, true, 0},
                       {QStringLiteral("Value"), 10, 2, true, 2}},
                      layout);
    for (int i = 1; i <= 120; ++i) {
        report.addRow({QStringLiteral("%1%2").arg(QChar(u'A' + (i - 1) / 30)).arg((i - 1) % 30 + 1),
                       QString::number(i), QString::number(i * 1.5, 'f', 2)});
        if (i % 30 == 0)
            report.subTotal();
    }
    report.finish();
    EXPECT_TRUE(out.finished);
    EXPECT_EQ(report.pages(), 6);
    ASSERT_EQ(out.lines.size(), 5 * 33 + 22);

    const QString rule(40, QLatin1Char('-'));
    const auto row = [](const char* item, const char* qty, const char* value) {
        return Align_Text(QLatin1String(item), 20, 0) + QLatin1Char(' ') + Align_Text(QLatin1String(qty), 8, 2) +
               QLatin1Char(' ') + Align_Text(QLatin1String(value), 10, 2);
    };
    const QString headings = row("Item", "Qty", "Value");
    for (int page = 1; page <= 6; ++page) {
        const int top = (page - 1) * 33;
        EXPECT_EQ(out.lines[top], QStringLiteral("                My Shop                 "));
        EXPECT_EQ(out.lines[top + 1], QStringLiteral("               Stock List               "));
        EXPECT_EQ(out.lines[top + 2], QStringLiteral("Date : 04/05/2026") + QString(15, QLatin1Char(' ')) +
                                          QStringLiteral("Page : %1").arg(page));
        EXPECT_EQ(out.lines[top + 3], rule);
        EXPECT_EQ(out.lines[top + 4], headings);
        EXPECT_EQ(out.lines[top + 5], rule);
        if (page < 6) {
            EXPECT_EQ(out.lines[top + 29], rule) << page;
            EXPECT_EQ(out.lines.mid(top + 30, 3), QStringList({"", "", ""})) << page;
        }
    }
    // First and last rows of each page, the sub-totals and the grand total where worked out.
    const struct {
        int line; // from 1 within its page
        int page;
        QString text;
    } expected[] = {
        {7, 1, row("A1", "1", "1.50")},        {29, 1, row("A23", "23", "34.50")},
        {7, 2, row("A24", "24", "36.00")},     {13, 2, row("A30", "30", "45.00")},
        {14, 2, rule},                         {15, 2, row("Sub Total", "465", "697.50")},
        {16, 2, row("B1", "31", "46.50")},     {29, 2, row("B14", "44", "66.00")},
        {22, 3, row("B30", "60", "90.00")},    {24, 3, row("Sub Total", "1365", "2047.50")},
        {29, 3, row("C5", "65", "97.50")},     {7, 4, row("C6", "66", "99.00")},
        {29, 4, row("C28", "88", "132.00")},   {10, 5, row("Sub Total", "2265", "3397.50")},
        {29, 5, row("D19", "109", "163.50")},  {17, 6, row("D30", "120", "180.00")},
        {19, 6, row("Sub Total", "3165", "4747.50")}, {20, 6, rule},
        {21, 6, row("Grand Total", "7260", "10890.00")}, {22, 6, rule},
    };
    for (const auto& e : expected)
        EXPECT_EQ(out.lines[(e.page - 1) * 33 + e.line - 1], e.text) << "page " << e.page << " line " << e.line;
}

TEST(TextReport, TextFileHasCrLfLinesAndIsReplacedWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Print.Txt"));
    {
        auto target = textFileTarget(path);
        TextReport report(*target, {QStringLiteral("T")}, {{QStringLiteral("A"), 3, 0, false, 0}},
                          {10, 0, 3, 1, false, false, false});
        report.addRow({QStringLiteral("x")});
        report.finish();
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(" T \r\n---\r\nA  \r\n---\r\nx  \r\n---\r\n"));
    EXPECT_THROW(textFileTarget(dir.filePath(QStringLiteral("missing/Print.Txt"))), std::exception);
}

TEST(TextReport, PrinterTargetPrintsPagesInTheFixedPitchFont) {
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("report.pdf")));
    {
        auto target = printerTarget(printer);
        TextReport report(*target, {QStringLiteral("T")}, {{QStringLiteral("A"), 3, 0, false, 0}},
                          {10, 0, 3, 1, false, false, true});
        for (int i = 0; i < 12; ++i)
            report.addRow({QString::number(i)});
        report.finish();
        EXPECT_EQ(report.pages(), 3);
    }
    QFile f(dir.filePath(QStringLiteral("report.pdf")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}

} // namespace
