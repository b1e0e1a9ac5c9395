// Printing an invoice saved through the window on the shop of InvoiceShop.h: the invoice layouts
// read the stored invoice by number, branch and year; the save prints what it stored before New
// clears the window; F12 prints the saved number through the default sales template.
#include "InvoiceShop.h"

#include "core/SignInFlags.h"
#include "core/modReportDeclaration.h"
#include "printing/modPreFormat.h"
#include "sales/common/SalesDocumentStore.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QSignalBlocker>
#include <QTemporaryDir>

namespace invoicetest {

using namespace Public_Dec;
using modReportDeclaration::gReport;
using quillora::ui::Answer;

class InvoicePrintTest : public InvoiceShop {
protected:
    void SetUp() override {
        InvoiceShop::SetUp();
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath("printed.pdf");
        m_config = qgetenv("QUILLORA_CONFIG");
        const QString ini = dir.filePath("quillora.ini");
        QSettings(ini, QSettings::IniFormat).setValue("Printer/PdfFile", pdf);
        qputenv("QUILLORA_CONFIG", ini.toUtf8());
        gDMPYN = false;
        gbooFreeQtyField = false;
        modPreFormat::job.mstrDocNo.clear();
    }
    void TearDown() override {
        if (m_config.isNull())
            qunsetenv("QUILLORA_CONFIG");
        else
            qputenv("QUILLORA_CONFIG", m_config);
        gbooFreeQtyField = false;
        gReport.reset();
        InvoiceShop::TearDown();
    }
    // An invoice of C1 under `number`: PEN 3, RICE 2.5 and SOAP 4 (which earns FREEBIE 2).
    void keyInvoice(const QString& number, int salesType) {
        open();
        w->cmbSalesType->setCurrentIndex(w->cmbSalesType->findData(salesType));
        w->cmbSalesType_Click();
        w->mbooAutoBillEntry = false;
        w->txtSalesNo->setText(number);
        customer("C1");
        key("PEN", "3");
        key("RICE", "2.5");
        key("SOAP", "4");
        ASSERT_EQ(w->grdItem->Rows(), 5);
    }
    // Takes the printed PDF away; true when there was one.
    bool takePrinted() {
        QFile f(pdf);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const bool isPdf = f.read(5).startsWith("%PDF");
        f.close();
        f.remove();
        return isPdf;
    }
    QString stored(const QString& sql) { return db().scalar(sql).toString(); }

    QTemporaryDir dir;
    QString pdf;
    QByteArray m_config;
};

TEST_F(InvoicePrintTest, TheSavePrintsTheStoredInvoiceThroughItsLayoutBeforeNewClearsTheWindow) {
    keyInvoice("A100", quillora::sales::kCashSalesType);
    w->mbooAfterSaveAutoPrint = true;
    ASSERT_TRUE(w->btnSave_Click());
    EXPECT_EQ(prompts.messages.size(), 1) << "printed at once, no question";
    EXPECT_EQ(w->grdItem->Rows(), 1) << "the window is ready for the next invoice";
    EXPECT_TRUE(modPreFormat::job.mstrDocNo.isEmpty()) << "the print after a save never uses a template";

    EXPECT_TRUE(takePrinted());
    ASSERT_TRUE(gReport);
    EXPECT_EQ(gReport->name(), "crpCashInvoice");
    EXPECT_EQ(gReport->parameter("@SalesNo").toString(), "A100");
    const QString page = gReport->html();
    EXPECT_TRUE(page.contains("<h3 align=center>Cash Invoice</h3>"));
    EXPECT_TRUE(page.contains("No: A100"));
    EXPECT_TRUE(page.contains("To: C1 TRADERS"));
    // The lines in their order, each line once with its stored quantity and value.
    qsizetype at = 0;
    for (const char* name : {"PEN", "RICE", "SOAP", "FREEBIE"}) {
        const QString amount = stored(QStringLiteral("SELECT SUM(i.ItemValue) FROM SALESITEMS i JOIN ITEM t ON "
                                                     "t.ItemCode = i.ItemCode WHERE i.SalesNo = 'A100' AND "
                                                     "t.ItemName = '%1'")
                                          .arg(name));
        const qsizetype next = page.indexOf(QStringLiteral("<td>%1</td>").arg(name), at);
        ASSERT_GT(next, at) << name;
        EXPECT_EQ(page.count(QStringLiteral("<td>%1</td>").arg(name)), 1) << name;
        EXPECT_TRUE(page.indexOf(QStringLiteral("<td align=right>%1</td></tr>").arg(amount), next) > next) << name;
        at = next;
    }
    EXPECT_TRUE(page.contains("<td>PEN</td><td align=right>3</td>"));
    EXPECT_TRUE(page.contains("<td>SOAP</td><td align=right>4</td>"));
    // The tax row and the totals as stored.
    EXPECT_TRUE(page.contains(stored("SELECT TaxValue FROM SALESTAXITEMS WHERE SalesNo = 'A100' AND TaxCode = 21")));
    EXPECT_TRUE(page.contains("<b>Net Amount</b></td><td align=right><b>" +
                              stored("SELECT NetAmount FROM SALES WHERE SalesNo = 'A100'") + "</b>"));
    EXPECT_TRUE(page.contains("<td>Total</td><td align=right>" +
                              stored("SELECT TotalAmount FROM SALES WHERE SalesNo = 'A100'") + "</td>"));
}

// Excise wins over the sales type; a cash sale takes the cash layout, every other type the credit
// one. The preview shows the layout and prints nothing; a blank number shows nothing.
TEST_F(InvoicePrintTest, TheLayoutFollowsTheExciseTypeThenTheSalesType) {
    keyInvoice("A101", 2);
    prompts.answerNext(Answer::No);
    ASSERT_TRUE(w->btnSave_Click());
    EXPECT_FALSE(takePrinted()) << "the print question was answered No";

    struct Case {
        int excise, salesType;
        const char* layout;
    } const cases[] = {{0, 1, "crpCashInvoice"}, {0, 2, "crpCreditInvoice"}, {0, 3, "crpCreditInvoice"},
                       {1, 1, "crpExciseInvoice"}, {1, 2, "crpExciseInvoice"}};
    for (const auto& c : cases) {
        {
            const QSignalBlocker a(w->cmbSalesExciseType), b(w->cmbSalesType);
            w->cmbSalesExciseType->setCurrentIndex(c.excise);
            w->cmbSalesType->setCurrentIndex(w->cmbSalesType->findData(c.salesType));
        }
        w->txtSalesNo->setText(" A101 ");
        QString shown;
        prompts.onNextDialog([&](QDialog& d) {
            if (auto* viewer = qobject_cast<frmReportViewer*>(&d))
                shown = viewer->report()->name() + "|" + viewer->report()->html();
            return int(QDialog::Accepted);
        });
        w->cmdPreview_Click();
        EXPECT_TRUE(shown.startsWith(QString(c.layout) + "|")) << c.layout;
        EXPECT_TRUE(shown.contains("No: A101")) << "a number typed with blanks finds the invoice";
        EXPECT_FALSE(takePrinted()) << "a preview prints nothing";
    }
    // The print button sends an excise invoice to its layout, not to a template.
    w->btnPrint_Click();
    EXPECT_TRUE(takePrinted());
    EXPECT_EQ(gReport->name(), "crpExciseInvoice");
    EXPECT_TRUE(modPreFormat::job.mstrDocNo.isEmpty());

    prompts.messages.clear();
    const auto dialogs = prompts.dialogs.size();
    w->txtSalesNo->setText("  ");
    w->cmdPreview_Click();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, "Select SalesNo");
    EXPECT_EQ(prompts.dialogs.size(), dialogs) << "no viewer for a blank number";
}

// F12 saves and then prints the invoice it saved through the default sales template, which sets
// the free-quantity flag when it has the field; a failed save prints nothing.
TEST_F(InvoicePrintTest, F12PrintsTheSavedNumberThroughTheDefaultTemplate) {
    db().execute("UPDATE PRINTINGPREFORMAT SET PBodyText = "
                 "'<PB>[SL NO,4,R][ITEM NAME,36,L][Free Quantity,6,R]</PB>' WHERE FormatNo = 1");
    keyInvoice("A102", 2);
    prompts.answerNext(Answer::No); // "Want to Print"
    w->keyPreview(Qt::Key_F12, Qt::NoModifier, {});
    EXPECT_EQ(stored("SELECT COUNT(*) FROM SALES WHERE SalesNo = 'A102'"), "1");
    EXPECT_EQ(modPreFormat::job.mstrDocNo, "A102");
    EXPECT_TRUE(gbooFreeQtyField);
    EXPECT_TRUE(takePrinted());
    EXPECT_FALSE(w->mbooPrintAfterSave);

    // The window is empty now: the save fails and nothing is printed.
    modPreFormat::job.mstrDocNo.clear();
    w->keyPreview(Qt::Key_F12, Qt::NoModifier, {});
    EXPECT_TRUE(modPreFormat::job.mstrDocNo.isEmpty());
    EXPECT_FALSE(takePrinted());

    // The print command clears the flag before every check: a template without the field prints
    // with it off.
    db().execute("UPDATE PRINTINGPREFORMAT SET PBodyText = '<PB>[SL NO,4,R][ITEM NAME,36,L]</PB>' WHERE FormatNo = 1");
    w->txtSalesNo->setText(" A102 ");
    w->btnPrint_Click();
    EXPECT_EQ(modPreFormat::job.mstrDocNo, "A102") << "the template print takes the number trimmed";
    EXPECT_FALSE(gbooFreeQtyField);
    EXPECT_TRUE(takePrinted());

    // With no default sales template the print button does nothing, the preview still works.
    db().execute("UPDATE PRINTINGPREFORMAT SET DefaultNumber = 0 WHERE FormatCode = 1");
    modPreFormat::job.mstrDocNo.clear();
    w->btnPrint_Click();
    EXPECT_TRUE(modPreFormat::job.mstrDocNo.isEmpty());
    EXPECT_FALSE(takePrinted());
}

TEST_F(InvoicePrintTest, TheTemplateCheckSetsTheFreeQuantityFlagOnlyForThatField) {
    struct Case {
        const char* body;
        bool freeQuantity;
    } const cases[] = {{"[Item Name,20][Free Quantity,5,R]", true},
                       {"[fREE qUANTITY,5]", true},
                       {"[FREEQUANTITY,5]", false},
                       {"[ FREE QUANTITY,5]", false},
                       {"[FREE QUANTITY", false},
                       {"no fields", false}};
    for (const auto& c : cases) {
        gbooFreeQtyField = false;
        EXPECT_TRUE(modPreFormat::Data_Check_Preformat("frmSales", QLatin1String(c.body)));
        EXPECT_EQ(gbooFreeQtyField, c.freeQuantity) << c.body;
    }
    // The check never clears the flag.
    gbooFreeQtyField = true;
    EXPECT_TRUE(modPreFormat::Data_Check_Preformat("frmSales", "no fields"));
    EXPECT_TRUE(gbooFreeQtyField);
}

} // namespace invoicetest
