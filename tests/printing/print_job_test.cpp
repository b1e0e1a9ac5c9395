// Whole print jobs: pages, the preview file, a PDF, the dot-matrix port, and
// failures that send nothing.
#include "PrintShop.h"

#include "core/Formatting.h"
#include "platform/ui/Launcher.h"

#include <QDir>
#include <QFile>

using namespace modPreFormat;
using quillora::ui::Icon;

namespace printtest {
namespace {

constexpr int kFormat = 902;

class PrintJob : public PrintShop {
protected:
    QStringList previewLines(const QString& number = "T1", const QString& kind = "SALES") {
        quillora::ui::RecordingLauncher launcher;
        EXPECT_TRUE(Make_PreviewPreFormat(number, 1, kFormat, kind));
        EXPECT_EQ(launcher.calls.size(), 1);
        if (!launcher.calls.isEmpty()) {
            EXPECT_EQ(launcher.calls[0].arguments.last(), previewPath());
        }
        QString text = QString::fromUtf8(fileBytes(previewPath()));
        EXPECT_TRUE(text.endsWith("\r\n"));
        text.chop(2);
        return text.split("\r\n");
    }
    void moreLines(int count) {
        for (int i = 0; i < count; ++i)
            line(10 + i, 7001, 1, 10);
    }
    int errorRows() { return db().scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(); }
};

TEST_F(PrintJob, PagesCarryHeaderBodyFillerAndFooter) {
    // Header with the page, body with the serial, footer with a total printed on
    // the last page only.
    storeTemplate(kFormat, "{H,1,L}[PAGE NO,1,L]{/,1,L}[TOTAL PAGE COUNT,1,L]", "[SL NO,2,R]{|,1,L}",
                  "{F,1,L}[NET AMOUNT,8,R]", 3);
    // 4 rows, 3 a page: page 1 rows 1-3, page 2 row 4 and two blank rows ("  |").
    EXPECT_EQ(previewLines(),
              (QStringList{"H1/2", " 1|", " 2|", " 3|", "F        ", "H2/2", " 4|", "  |", "  |", "F 1050.00"}));
    // One body line a page puts every row on one page.
    storeTemplate(kFormat, "{H,1,L}", "[SL NO,2,R]", "{F,1,L}", 1);
    EXPECT_EQ(previewLines(), (QStringList{"H", " 1", " 2", " 3", " 4", "F"}));
    // A short bill fills the page with the blank form of its body, once per
    // printed line.
    storeTemplate(kFormat, "{H,1,L}", "{|,1,L}[SL NO,2,R]<BR>[ITEM NAME,4,L]", "{F,1,L}", 5);
    const QStringList filled = previewLines();
    EXPECT_EQ(filled.mid(1, 8), (QStringList{"| 1", "SOAP", "| 2", "PEN ", "| 3", "PEN ", "| 4", "INK "}));
    EXPECT_EQ(filled.mid(9), (QStringList{"|  ", "|  ", "F"}));
}

TEST_F(PrintJob, TheBillIsReadInItsOwnBranchAndYear) {
    storeTemplate(kFormat, "[CUSTOMER NAME,20,L][NET AMOUNT,10,R]", "", "", 1);
    EXPECT_EQ(previewLines(), QStringList{"ASHA STORES            1050.00"});
}

TEST_F(PrintJob, ChargeSlotsPrintTheirCaptionAndOperator) {
    db().execute("UPDATE CONTROLS SET SalesTaxLabel01 = 'VAT', SalesTax01Operator = '+', SalesTax09Operator = '-'");
    db().execute("UPDATE SALES SET SalesTax01 = 12.5, SalesTaxPercent01 = 5, SalesOtherCharges03 = 4");
    storeTemplate(kFormat,
                  "[CHARGESNAME1,4,L][CHARGESOPERATOR1,2,L][CHARGESOPERATOR09,2,L][CHARGESVALUE1,6,R]"
                  "[CHARGESVALUE10,5,R]",
                  "", "", 1);
    EXPECT_EQ(previewLines(), QStringList{"VAT + -  12.50 4.00"});
}

TEST_F(PrintJob, FreeRowsFoldIntoTheirItemWithoutTouchingTheStoredLines) {
    db().execute("UPDATE SALESITEMS SET ItemAddMethod = 3, BrandCode = 4");
    storeTemplate(kFormat, "", "[ITEM NAME,5,L][ITEM QUANTITY,3,R][FREE QUANTITY,3,R]", "", 1);
    Public_Dec::gbooFreeQtyField = true;
    EXPECT_EQ(previewLines(), (QStringList{"SOAP   2  0", "PEN    3  5", "INK    1  0"}));
    Public_Dec::gbooFreeQtyField = false;
    EXPECT_EQ(previewLines().size(),
              4); // the free row prints as a row of its own
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SALESITEMS WHERE ItemAddMethod = "
                          "3 AND BrandCode = 4")
                  .toInt(),
              4);
}

TEST_F(PrintJob, ReceiptsPrintFromTheirVoucher) {
    insert("ACCMASTER", {{"AcCode", 7101}, {"AcName", "ASHA STORES A/C"}, {"AcRefName", "ASHA"}});
    const auto voucher = [&](int type, int debit, int credit, double amount) {
        insert("ACCOUNTENTRY", {{"VoucherNumber", "V9"},
                                {"VoucherDate", QDate(2025, 6, 3)},
                                {"DebitCode", debit},
                                {"CreditCode", credit},
                                {"DebitAmount", debit ? amount : 0.0},
                                {"CreditAmount", credit ? amount : 0.0},
                                {"FinYearCode", 1},
                                {"BranchCode", 1},
                                {"VoucherType", type}});
    };
    voucher(1, 1, 0, 250);    // receipt: cash debited
    voucher(1, 0, 7101, 250); // the customer credited
    voucher(2, 7101, 0, 999); // a payment of the same number
    storeTemplate(kFormat, "[RECEIPT NO,3,L][RECEIPT DATE,11,L][CUSTOMER NAME,16,L][AMOUNT,8,R]", "", "", 1);
    EXPECT_EQ(previewLines("V9", "RECEIPT"), QStringList{"V9 03/06/2025 ASHA STORES A/C   250.00"});
}

TEST_F(PrintJob, DesignPreviewDrawsTheLayoutAndNamesTheFaultySection) {
    storeTemplate(kFormat, "{TOP,5,C}", "{|,1,L}[ITEM NAME,10,L]{|,1,L}<BR>", "<B[QTY,4,L]>", 3);
    {
        quillora::ui::RecordingLauncher launcher;
        EXPECT_TRUE(Priview_Page(kFormat));
        EXPECT_EQ(launcher.calls.size(), 1);
    }
    EXPECT_EQ(fileBytes(previewPath()), " TOP \r\n|XXXXXXXXXX|\r\n|XXXXXXXXXX|\r\n|XXXXXXXXXX|\r\nXXXX\r\n");

    storeTemplate(kFormat, "{TOP,5,C}", "[QTY,5,R]", "{END,3,L}<B>");
    quillora::ui::RecordingLauncher launcher;
    EXPECT_FALSE(Priview_Page(kFormat));
    EXPECT_TRUE(launcher.calls.isEmpty());
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, " Error in Page Footer Codings [ ] ");
    EXPECT_FALSE(Priview_Page(4242)); // no such template: nothing happens, nothing is shown
    EXPECT_EQ(prompts.messages.size(), 1);
}

TEST_F(PrintJob, APrintToPdfAndToTheDotMatrixPort) {
    short size = 0;
    ASSERT_TRUE(Make_PrintPreFormat("T1", 1, "SALES", size));
    EXPECT_EQ(size, 10);
    EXPECT_TRUE(fileBytes(pdfPath).startsWith("%PDF"));
    QStringList printed;
    for (const auto& l : job.printed)
        printed << l.text;
    const QString all = printed.join('\n');
    for (const char* text : {"SOAP", "PEN", "INK", "1050.00", "ASHA STORES"})
        EXPECT_TRUE(all.contains(text)) << text;

    Public_Dec::gDMPYN = true;
    ASSERT_TRUE(Make_PrintPreFormat("T1", 1, "SALES", size));
    const QByteArray port = fileBytes(portPath);
    for (const char* text : {"SOAP", "PEN", "INK", "1050.00", "ASHA STORES"})
        EXPECT_TRUE(port.contains(text)) << text;
    EXPECT_TRUE(port.startsWith("\x1b@"));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(PrintJob, AFailedPrintIsToldLoggedAndSendsNothing) {
    Public_Dec::gDMPYN = true;
    short size = 0;
    const int logged = errorRows();
    // No body line a page while the bill has rows.
    storeTemplate(kFormat, "{H,1,L}", "[SL NO,2,R]", "{F,1,L}", 0);
    EXPECT_FALSE(Make_PrintPreFormat("T1", kFormat, "SALES", size));
    // A coding fault in the footer, after the header and body rendered well.
    storeTemplate(kFormat, "{H,1,L}", "[SL NO,2,R]", "{F,1,L}<XX>", 10);
    EXPECT_FALSE(Make_PrintPreFormat("T1", kFormat, "SALES", size));
    EXPECT_FALSE(QFile::exists(portPath));
    // The port cannot be opened.
    storeTemplate(kFormat, "{H,1,L}", "[SL NO,2,R]", "{F,1,L}", 10);
    ASSERT_TRUE(QDir(dir.path()).mkdir("lpt1.prn")); // a folder where the port file should be
    EXPECT_FALSE(Make_PrintPreFormat("T1", kFormat, "SALES", size));

    ASSERT_EQ(prompts.messages.size(), 3);
    EXPECT_TRUE(prompts.messages[0].text.startsWith("The document was not printed"));
    EXPECT_EQ(prompts.messages[1].text, " Error in Codings ");
    EXPECT_TRUE(prompts.messages[2].text.startsWith("The document was not printed"));
    EXPECT_EQ(prompts.messages[2].icon, Icon::Exclamation);
    EXPECT_EQ(errorRows(), logged + 3);
}

} // namespace
} // namespace printtest
