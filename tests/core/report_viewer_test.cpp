#include "core/modReportDeclaration.h"
#include "support/TestDb.h"

#include <QFile>
#include <QTemporaryDir>

using namespace quillora;
using namespace Public_Dec;
using modReportDeclaration::gReport;

namespace {

class ReportTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db().execute(QStringLiteral("INSERT INTO ITEMGROUP (ItemGrCode, ItemGrName, ItemGrRefName) VALUES "
                                    "(7, 'Soaps & <Gels>', 'SOAP'), (8, 'Oils', 'OIL'), (9, 'Rice', 'RICE')"));
    }
    static std::shared_ptr<report::Report> groupList() {
        return std::make_shared<report::Report>(
            QStringLiteral("crpGroups"),
            QStringLiteral("<h1>[[Company.CoName]]</h1><p>From [[@FromCode]]</p><table>"
                           "<!--begin:Lines--><tr><td>[[Lines.ItemGrCode]]</td><td>[[Lines.ItemGrName]]</td></tr>"
                           "<!--end:Lines--></table><p>First: [[Lines.ItemGrRefName]]</p>"),
            QList<report::Query>{
                {QStringLiteral("Company"), QStringLiteral("SELECT CoName FROM COMPANY"), {}},
                {QStringLiteral("Lines"),
                 QStringLiteral("SELECT ItemGrCode, ItemGrName, ItemGrRefName FROM ITEMGROUP WHERE ItemGrCode >= ? "
                                "ORDER BY ItemGrCode"),
                 {QStringLiteral("@FromCode")}}});
    }
};

TEST_F(ReportTest, LayoutIsFilledFromItsQueriesWithBoundParameters) {
    gReport = groupList();
    modReportDeclaration::Get_ReportConnectionString();
    gReport->setParameter(QStringLiteral("@FromCode"), 8);
    const QString html = gReport->html();
    const QString company = db().scalar(QStringLiteral("SELECT CoName FROM COMPANY")).toString();
    EXPECT_TRUE(html.startsWith(QStringLiteral("<h1>") + company.toHtmlEscaped() + QStringLiteral("</h1><p>From 8</p>")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><td>8</td><td>Oils</td></tr><tr><td>9</td><td>Rice</td></tr></table>")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("<p>First: OIL</p>")));

    // Values are escaped; a missing parameter is an error, not an empty report.
    gReport->setParameter(QStringLiteral("@FromCode"), 7);
    EXPECT_TRUE(gReport->html().contains(QStringLiteral("Soaps &amp; &lt;Gels&gt;")));
    gReport->clearParameters();
    EXPECT_THROW(gReport->html(), std::exception);
}

TEST_F(ReportTest, SavedAsPdfAndPreviewedInTheViewer) {
    QTemporaryDir dir;
    gReport = groupList();
    modReportDeclaration::Get_ReportConnectionString();
    gReport->setParameter(QStringLiteral("@FromCode"), 7);
    const QString pdf = dir.filePath(QStringLiteral("groups.pdf"));
    gReport->savePdf(pdf);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    EXPECT_THROW(gReport->savePdf(dir.filePath(QStringLiteral("none/groups.pdf"))), std::exception);

    QString caption, shownReport;
    prompts.onNextDialog([&](QDialog& d) {
        caption = d.windowTitle();
        if (auto* viewer = qobject_cast<frmReportViewer*>(&d))
            shownReport = viewer->report()->name();
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(modReportDeclaration::PrintReport(false));
    EXPECT_EQ(caption, QStringLiteral("Report Viewer"));
    EXPECT_EQ(shownReport, QStringLiteral("crpGroups"));

    gReport.reset();
    EXPECT_FALSE(modReportDeclaration::PrintReport(false));
    modReportDeclaration::Get_ReportConnectionString(); // no report: logged, nothing shown
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ModuleName FROM ERRENTRY")).toString(),
              QStringLiteral("Get_ReportConnectionString"));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

} // namespace
