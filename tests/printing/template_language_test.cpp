// The template language against the exact text and bytes it prints, in printer
// and dot-matrix mode.
#include "PrintShop.h"

#include "core/Formatting.h"

using namespace modPreFormat;
using quillora::ui::Icon;

namespace printtest {
namespace {

constexpr int kFormat = 901;
const char ESC = 27;

class TemplateLanguage : public PrintShop {
protected:
    // Renders `body` as the body section of body row 1 of bill T1 and returns
    // what it produced: dot-matrix bytes, or printer lines as "text|B|size" (bold
    // B or N).
    QByteArray render(const QString& body, bool dotMatrix) {
        storeTemplate(kFormat, {}, body, {});
        Start_Job("T1", "SALES");
        job.sink = dotMatrix ? JobState::Sink::Port : JobState::Sink::Printer;
        job.mintBodyRow = 1;
        job.mintPageNo = 2;
        Print_Page(kFormat, "PBodyText", true, 10);
        if (dotMatrix)
            return job.output;
        QByteArray lines;
        for (const auto& l : job.printed)
            lines += l.text.toUtf8() + '|' + (l.bold ? 'B' : 'N') + '|' + QByteArray::number(l.size) + '\n';
        return lines;
    }
};

TEST(TemplateTokens, ArangeGetFieldAndTextLine) {
    struct {
        QString value;
        int width;
        long code;
        QString expected;
    } cases[] = {
        {"abc", 10, 0, "abc       "},
        {"abc", 10, 2, "       abc"},
        {"abc", 10, 1, "    abc   "},
        {"ab", 5, 1, "  ab "},
        {"abcdef", 3, 2, "abc"},
        {"abc", 0, 0, ""},
        {"abc", 5, 7, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Arange(c.value, c.width, c.code), c.expected) << c.value.toStdString() << " " << c.width;

    const QString text = "[Invoice No,10,L]";
    EXPECT_EQ(Get_Field(0, text), "Invoice No");
    EXPECT_EQ(Get_Field(0, "[,10,L]"), "");
    EXPECT_EQ(Get_Field(0, "[A]"), "");
    EXPECT_EQ(Get_Field(0, "[A][B,5,L]", "]"), "A][B");

    QString words = "ONE HUNDRED RUPEES ONLY";
    short width = 8;
    EXPECT_EQ(Get_TextLine(1, width, 0, words), "ONE     ");
    EXPECT_EQ(Get_TextLine(2, width, 8, words), "HUNDRED RUPEES ONLY");
    EXPECT_EQ(width, 4);
    QString shortText = "ONE HUNDRED RUPEES";
    short wide = 20;
    EXPECT_EQ(Get_TextLine(1, wide, 0, shortText), shortText);
    EXPECT_EQ(Get_TextLine(2, wide, 6, shortText), "      ");

    struct {
        const char* token;
        const char* style;
        short size;
    } marks[] = {{",L,B,12]", "B", 12}, {",L,N,8]", "N", 8}, {",L,B]", "B", 0}, {",L]", "False", 0}};
    for (const auto& m : marks) {
        EXPECT_EQ(Get_FontBold(m.token, 0), m.style) << m.token;
        EXPECT_EQ(job.mintFieldFontSize, m.size) << m.token;
    }
    EXPECT_EQ(Get_FontBold("L,B,12]", 0), "False");
}

TEST_F(TemplateLanguage, PrinterModeLinesWithTheirStyle) {
    struct {
        const char* body;
        const char* expected;
    } cases[] = {
        {"[INVOICE NO,10,L]", "T1        |N|10\n"},
        {"[invoice no,10,R]", "        T1|N|10\n"},
        {"[INVOICE NO,10,C]", "    T1    |N|10\n"},
        {"[INVOICE NO ,10,L]{|,1,L}", "          ||N|10\n"}, // a blank after the name: not a field
        {"{ABC,10,C}", "    ABC   |N|10\n"},
        {"{ABCDEFGHIJKL,5,L}", "ABCDE|N|10\n"},
        {"[CUSTOMER NAME,8,L]", "ASHA STO|N|10\n"},
        {"[INVOICE NO,4,L,B,14]", "T1  |B|14\n"},
        {"[INVOICE NO,4,L,B,14][INVOICE NO,4,L,N]<BR>", "T1  T1  |N|10\n"},
        {"{X,1,L}<BR><BR>{Y,1,L}", "X|N|10\n|N|10\nY|N|10\n"},
        {"{X,1,L}<br>", "X|N|10\n"},
        {"<PH>{X,1,L}</PH>\n  typed text\n", "X|N|10\n"},
        {"<[INVOICE NO,4,L]>", "T1  |N|10\n"},
        {"[PAGE NO,3,R][SL NO,3,R][ITEM NAME,6,L][ITEM QUANTITY,4,R][ITEM "
         "VALUE,8,R]",
         "  2  1SOAP     2  200.00|N|10\n"},
        {"{   ,3,L}", ""}, // a last line of blanks is not printed
    };
    for (const auto& c : cases)
        EXPECT_EQ(render(c.body, false), QByteArray(c.expected)) << c.body;
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(TemplateLanguage, DotMatrixBytesOpenAndCloseTheirCodes) {
    const auto bytes = [](std::initializer_list<int> codes, const char* text = "") {
        QByteArray b;
        for (int c : codes)
            b += char(c);
        return b + text;
    };
    struct {
        const char* body;
        QByteArray expected;
    } cases[] = {
        // Condensed and emphasised: reset, ESC E, DC2, SI; ended by ESC F and DC2
        // at the line's end.
        {"[INVOICE NO,4,L,B,1]", bytes({ESC, '@', ESC, 'E', 18, 15}, "T1  ") + bytes({ESC, 'F', 18}, "\r\n")},
        // A later token of the line gets its size code only; the line ends both
        // codes once.
        {"{A,1,L,B,1}{B,1,L,N,1}",
         bytes({ESC, '@', ESC, 'E', 18, 15}, "A") + bytes({15}, "B") + bytes({ESC, 'F', 18}, "\r\n")},
        {"{A,2,L,N,2}", bytes({ESC, '@', ESC, 'M'}, "A ") + bytes({ESC, 'P'}, "\r\n")},
        {"{A,1,L,N,4}", bytes({ESC, '@', 18, 14}, "A") + bytes({20}, "\r\n")},
        {"{A,1,L}", bytes({ESC, '@', 18, 18}, "A\r\n")},
        // Emphasis does not run into the next line.
        {"{A,1,L,B,3}<BR>{B,1,L,N,3}",
         bytes({ESC, '@', ESC, 'E', 18, 18}, "A") + bytes({ESC, 'F'}, "\r\n") + bytes({ESC, '@', 18, 18}, "B\r\n")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(render(c.body, true), c.expected) << c.body;
}

TEST_F(TemplateLanguage, CodingFaultsStopTheSection) {
    struct {
        const char* body;
        const char* message;
        bool information;
    } cases[] = {
        {"{X,1,L}<B>", " Error in Codings ", false},    {"{X,1,L}<>", " Error in Codings ", false},
        {"[INVOICE NO,10,X]", "Error on Coding", true}, {"[A,10][B,5,L]", "Error on Coding", true},
        {"{Rs, Ps,10,L}", "Error in Codings", true},    {"<x[INVOICE NO,4,Q]", "Error in Codings", true},
    };
    for (const auto& c : cases) {
        try {
            render(c.body, false);
            ADD_FAILURE() << c.body << " passed";
        } catch (const CodingError& e) {
            EXPECT_EQ(e.message, c.message) << c.body;
            EXPECT_EQ(e.information, c.information) << c.body;
        }
    }
}

TEST_F(TemplateLanguage, TheDesignersCheckKnowsTheFieldsAndTheTaxes) {
    EXPECT_TRUE(Data_Check("[ITEM NAME,10,L]{Qty,3,L}[Page No,3,R][CESS,8,R]", "Format"));
    EXPECT_FALSE(Public_Dec::gbooFreeQtyField);
    EXPECT_TRUE(Data_Check("[free quantity,3,R]", "Format"));
    EXPECT_TRUE(Public_Dec::gbooFreeQtyField);
    EXPECT_FALSE(Data_Check("[ITEM NAME,10,L][NO SUCH,3,L]", "Format"));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, "NO SUCH - Field Not Found ");
    EXPECT_EQ(prompts.messages[0].title, "Format");
}

TEST_F(TemplateLanguage, AZeroChargeDropsItsOwnLineOnly) {
    const QString body = "[CHARGESVALUE3,6,R]{X,1,L}<BR>{Y,1,L}<BR>{Z,1,L}";
    EXPECT_EQ(render(body, false), "Y|N|10\nZ|N|10\n");
    Public_Dec::gZeroValueDisplay = 1;
    EXPECT_EQ(render(body, false), "  0.00X|N|10\nY|N|10\nZ|N|10\n");
}

TEST_F(TemplateLanguage, TwoLineTextsStartAfreshInEveryJob) {
    const QString words = Public_Dec::NtoW(1050);
    ASSERT_GT(words.size(), 12);
    // The first job cuts the words at 10; a later job's second line must not
    // continue from there.
    render("[RUPEES IN WORDS LINE01,10,L]<BR>[RUPEES IN WORDS LINE02,80,L]", false);
    EXPECT_EQ(render("[RUPEES IN WORDS LINE02,80,L]", false), (Arange(words, 80, 0) + "|N|10\n").toUtf8());
}

} // namespace
} // namespace printtest
