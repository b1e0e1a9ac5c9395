// A stored invoice of the generated shop prints with the installed template, on
// paper (PDF) and on a dot-matrix printer, with its lines and its total.
#include "PrintShop.h"

#include "ShopGenerator.h"
#include "core/Formatting.h"

namespace printtest {
namespace {

class ShopInvoice : public PrintShop {
protected:
    void SetUp() override {
        DbTest::SetUp();
        configurePrinter();
    }
};

TEST_F(ShopInvoice, PrintsWithTheInstalledTemplateToPdfAndToTheDotMatrixPort) {
    quillora::bench::generateShop(db(), quillora::bench::ShopSize::scaled(0.0005));
    auto bill = db().query("SELECT S.SalesNo, S.FinYearCode, S.BranchCode, "
                           "S.NetAmount FROM SALES S WHERE EXISTS"
                           " (SELECT 1 FROM SALESITEMS L WHERE L.SalesNo = "
                           "S.SalesNo AND L.FinYearCode = S.FinYearCode"
                           " AND L.BranchCode = S.BranchCode) ORDER BY "
                           "S.FinYearCode DESC, S.BranchCode DESC, S.SalesNo"
                           " LIMIT 1");
    ASSERT_EQ(bill.RecordCount(), 1);
    const QString number = bill.getString("SalesNo");
    const int year = bill.getInt("FinYearCode"), branch = bill.getInt("BranchCode");
    auto lines = db().query("SELECT I.ItemName, L.ItemValue FROM SALESITEMS L JOIN ITEM I ON "
                            "I.ItemCode = L.ItemCode"
                            " WHERE L.SalesNo = ? AND L.FinYearCode = ? AND L.BranchCode = ?",
                            {number, year, branch});
    ASSERT_GT(lines.RecordCount(), 0);
    QStringList expected{quillora::formatNumber(bill.getDouble("NetAmount"), "0.00")};
    for (; !lines.eof(); lines.moveNext())
        expected << lines.getString("ItemName").left(36)
                 << quillora::formatNumber(lines.getDouble("ItemValue"), "0.00");

    short size = 0;
    ASSERT_TRUE(modPreFormat::Make_PrintPreFormat(number, 1, "SALES", size, false, year, branch));
    EXPECT_TRUE(fileBytes(pdfPath).startsWith("%PDF"));
    QString printed;
    for (const auto& line : modPreFormat::job.printed)
        printed += line.text + '\n';
    for (const QString& text : expected)
        EXPECT_TRUE(printed.contains(text)) << text.toStdString();

    Public_Dec::gDMPYN = true;
    ASSERT_TRUE(modPreFormat::Make_PrintPreFormat(number, 1, "SALES", size, false, year, branch));
    const QByteArray port = fileBytes(portPath);
    for (const QString& text : expected)
        EXPECT_TRUE(port.contains(text.toLatin1())) << text.toStdString();
    EXPECT_TRUE(prompts.messages.isEmpty());
}

} // namespace
} // namespace printtest
