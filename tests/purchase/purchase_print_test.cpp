// Printing a purchase bill saved through the purchase store: the layout reads the stored bill by
// number, branch and year and prints into the PDF file of the settings or shows in the viewer; a
// blank number prints nothing; print and preview ask their own rights.
#include "support/TestDb.h"

#include "core/modReportDeclaration.h"
#include "purchase/PurchaseDocumentStore.h"
#include "purchase/PurchasePrint.h"

#include <QDialog>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

using namespace quillora::purchase;
using namespace Public_Dec;
using modReportDeclaration::gReport;

const QString kPrintForm = QStringLiteral("frmPurchase");

class PurchasePrintTest : public quillora::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath("purchase.pdf");
        m_config = qgetenv("QUILLORA_CONFIG");
        const QString ini = dir.filePath("quillora.ini");
        QSettings(ini, QSettings::IniFormat).setValue("Printer/PdfFile", pdf);
        qputenv("QUILLORA_CONFIG", ini.toUtf8());

        db().execute("INSERT INTO UOM (UOMCode, UOMName) VALUES (1, 'BOX'), (2, 'KG')");
        db().execute("INSERT INTO SUPPLIER (SuppCode, SuppName, SuppRefName) VALUES (5000301, 'NORTH MILLS', 'NM')");
        db().execute("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, UOMCode, SubQuantity, FormatDigits,"
                     " ItemBatchSerial, StockRequired) VALUES (401, 'FLOUR', 'FL', 2, 1, 0, 1, 1),"
                     " (402, 'TEA', 'TE', 1, 10, 1, 0, 1)");
        db().execute("UPDATE CODINGTRANS SET Purchase = 40, PurchasePrefix = 'PB' WHERE BranchCode = 1"
                     " AND FinYearCode = 1");
        gGodownYN = gItemWiseTaxYN = false;
        gBatchNumberYN = gExpDateYN = gSingleUserYN = true;
        gDefaultGodownCode = 0;
    }
    void TearDown() override {
        if (m_config.isNull())
            qunsetenv("QUILLORA_CONFIG");
        else
            qputenv("QUILLORA_CONFIG", m_config);
        gReport.reset();
        DbTest::TearDown();
    }
    // 5 kg of flour of batch F1 expiring June 2027 at 40 = 200.00, and 2.5 boxes of tea (25 packets) at
    // 30 a box = 75.00: net 275.00.
    QString saveBill() {
        PurchaseDocument d;
        d.header.PurchaseDate = QDate(2025, 10, 3);
        d.header.Supplier = 5000301;
        d.header.SupplierInvoiceNo = QStringLiteral("NM-551");
        d.header.TotalPrice = d.header.NetAmount = 275;
        PurchaseLine flour;
        flour.line = 1;
        flour.ItemCode = 401;
        flour.BatchNo = QStringLiteral("F1");
        flour.ExpiryDate = QDate(2027, 6, 1);
        flour.ItemQuantity = flour.ItemFormatQuantity = 5;
        flour.ItemRate = 40;
        flour.ItemValue = 200;
        PurchaseLine tea;
        tea.line = 2;
        tea.ItemCode = 402;
        tea.ItemQuantity = 25;
        tea.ItemFormatQuantity = 2.5;
        tea.ItemRate = 30;
        tea.ItemValue = 75;
        d.lines << flour << tea;
        const PurchaseOutcome out = Save_PurchaseDocument(db(), d, kPrintForm);
        EXPECT_TRUE(out.saved) << out.message.toStdString() << out.failure.toStdString();
        return out.number;
    }
    bool takePrinted() {
        QFile f(pdf);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const bool isPdf = f.read(5).startsWith("%PDF");
        f.close();
        f.remove();
        return isPdf;
    }

    QTemporaryDir dir;
    QString pdf;
    QByteArray m_config;
};

TEST_F(PurchasePrintTest, TheSavedBillPrintsIntoThePdfFileAndShowsInTheViewer) {
    const QString number = saveBill();
    ASSERT_EQ(number, "PB41");

    ASSERT_TRUE(Crystal_Report_Print(" PB41 ", true, kPrintForm, "Purchase"));
    EXPECT_TRUE(takePrinted());
    ASSERT_TRUE(gReport);
    EXPECT_EQ(gReport->name(), "crpPurchase");
    EXPECT_EQ(gReport->parameter("@PurchaseNo").toString(), "PB41") << "a number typed with blanks finds the bill";
    EXPECT_EQ(gReport->parameter("@BranchCode1").toInt(), 1);
    const QString page = gReport->html();
    EXPECT_TRUE(page.contains("No: PB41"));
    EXPECT_TRUE(page.contains("Supplier: NORTH MILLS"));
    EXPECT_TRUE(page.contains("NM-551"));
    EXPECT_TRUE(page.contains("Main Branch")) << "the branch block takes the branch parameter";
    // The lines in their order, the quantity as keyed, the unit, the batch; no expiry left blank.
    const qsizetype flour = page.indexOf("<td>FLOUR</td><td>F1</td>");
    const qsizetype tea = page.indexOf("<td>TEA</td><td></td><td></td><td align=right>2.5</td><td>BOX</td>");
    EXPECT_GT(flour, 0);
    EXPECT_GT(tea, flour);
    EXPECT_TRUE(page.contains("<td align=right>5</td><td>KG</td><td align=right>40</td>"));
    EXPECT_TRUE(page.contains("<b>Net Amount</b></td><td align=right><b>275</b>"));

    // The preview shows the same stored bill and prints nothing; a change not saved is not in it.
    db().execute("UPDATE PURCHASE SET SupplierInvoiceNo = 'NM-552' WHERE PurchaseNo = 'PB41'");
    QString shown;
    prompts.onNextDialog([&](QDialog& d) {
        if (auto* viewer = qobject_cast<frmReportViewer*>(&d))
            shown = viewer->report()->name() + "|" + viewer->report()->html();
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(Crystal_Report_Print("PB41", false, kPrintForm, "Purchase"));
    EXPECT_TRUE(shown.startsWith("crpPurchase|"));
    EXPECT_TRUE(shown.contains("NM-552"));
    EXPECT_FALSE(takePrinted());

    // A blank number: told, nothing printed or shown.
    const auto dialogs = prompts.dialogs.size();
    EXPECT_FALSE(Crystal_Report_Print("   ", true, kPrintForm, "Purchase"));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, "Select PurchaseNo");
    EXPECT_EQ(prompts.messages[0].title, "Purchase");
    EXPECT_EQ(prompts.dialogs.size(), dialogs);
    EXPECT_FALSE(takePrinted());
}

// A user other than the administrator prints with right 6 and previews with right 8 of the window.
TEST_F(PurchasePrintTest, PrintAndPreviewEachAskTheirOwnRight) {
    struct Case {
        int print, preview;
        bool mayPrint, mayPreview;
    } const cases[] = {{1, 0, true, false}, {0, 1, false, true}, {0, 0, false, false}};
    gUserCode = 7;
    for (const auto& c : cases) {
        db().execute("DELETE FROM FORMRIGHTS");
        db().execute("INSERT INTO FORMRIGHTS (UserCode, FormCode, DataFormName, DataAccess, DataPrint, DataPreview)"
                     " VALUES (7, 1, 'frmPurchase', 1, ?, ?)",
                     {c.print, c.preview});
        prompts.messages.clear();
        EXPECT_EQ(Purchase_PrintAllowed(kPrintForm, true, "Purchase"), c.mayPrint);
        EXPECT_EQ(Purchase_PrintAllowed(kPrintForm, false, "Purchase"), c.mayPreview);
        EXPECT_EQ(prompts.messages.size(), (c.mayPrint ? 0 : 1) + (c.mayPreview ? 0 : 1));
        for (const auto& m : prompts.messages)
            EXPECT_EQ(m.icon, quillora::ui::Icon::Critical);
    }
}

} // namespace
