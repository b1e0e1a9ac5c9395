#include "PrintShop.h"

#include <QDate>
#include <QFile>
#include <QSettings>

namespace printtest {

void PrintShop::insert(const QString& table, const Columns& cols) {
    QStringList names, marks;
    quillora::db::Params params;
    for (const auto& [name, value] : cols) {
        names << name;
        marks << QStringLiteral("?");
        params << value;
    }
    db().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                 params);
}

void PrintShop::storeTemplate(int formatNo, const QString& header, const QString& body, const QString& footer,
                              int bodyLines) {
    db().execute("DELETE FROM PRINTINGPREFORMAT WHERE FormatNo = ?", {formatNo});
    insert("PRINTINGPREFORMAT", {{"FormatNo", formatNo},
                                 {"FormatID", QString::number(formatNo)},
                                 {"PHeaderText", quillora::db::TextValue(header)},
                                 {"PBodyText", quillora::db::TextValue(body)},
                                 {"PFooterText", quillora::db::TextValue(footer)},
                                 {"PBodyLines", bodyLines},
                                 {"FontName", "Courier New"},
                                 {"FontSize", 10}});
}

void PrintShop::line(int serial, int item, double quantity, double rate) {
    insert("SALESITEMS", {{"SalesNo", "T1"},
                          {"SalesDate", QDate(2025, 6, 1)},
                          {"ItemCode", item},
                          {"ItemQuantity", quantity},
                          {"ItemRate", rate},
                          {"ItemValue", quantity * rate},
                          {"SerialNo", serial},
                          {"FinYearCode", 1},
                          {"BranchCode", 1}});
}

QByteArray PrintShop::fileBytes(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PrintShop::SetUp() {
    DbTest::SetUp();
    configurePrinter();
    fillShop();
}

void PrintShop::configurePrinter() {
    ASSERT_TRUE(dir.isValid());
    pdfPath = dir.filePath("bill.pdf");
    portPath = dir.filePath("lpt1.prn");
    m_config = qgetenv("QUILLORA_CONFIG");
    const QString ini = dir.filePath("quillora.ini");
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue("Printer/PdfFile", pdfPath);
        settings.setValue("Printer/Port", portPath);
    }
    qputenv("QUILLORA_CONFIG", ini.toUtf8());
    Public_Dec::gDMPYN = false;
    Public_Dec::gPriceLookUpYN = false;
    Public_Dec::gbooFreeQtyField = false;
    Public_Dec::gZeroValueDisplay = 0;
}

void PrintShop::fillShop() {
    insert("UOM", {{"UOMCode", 71}, {"UOMName", "NOS"}});
    for (const auto& [code, name] : {std::pair{7001, "SOAP"}, {7002, "PEN"}, {7003, "INK"}})
        insert("ITEM", {{"ItemCode", code},
                        {"ItemName", name},
                        {"ItemRefNo", name},
                        {"UOMCode", 71},
                        {"SubQuantity", 1},
                        {"FormatDigits", 0}});
    insert("CUSTOMER", {{"CustCode", 7001}, {"CustName", "ASHA STORES"}, {"CustRefName", "ASHA"}});
    insert("SALES", {{"SalesNo", "T1"},
                     {"SalesDate", QDate(2025, 6, 1)},
                     {"Customer", 7001},
                     {"CustomerDisplayName", "ASHA STORES"},
                     {"TotalPrice", 1050.0},
                     {"NetAmount", 1050.0},
                     {"BranchCode", 1},
                     {"FinYearCode", 1}});
    insert("SALES", {{"SalesNo", "T1"},
                     {"SalesDate", QDate(2025, 6, 2)},
                     {"Customer", 0},
                     {"CustomerDisplayName", "OTHER BRANCH"},
                     {"NetAmount", 9.0},
                     {"BranchCode", 2},
                     {"FinYearCode", 1}});
    line(1, 7001, 2, 100);
    line(2, 7002, 3, 50);
    line(3, 7002, 5, 0);
    line(4, 7003, 1, 700);
}

void PrintShop::TearDown() {
    if (m_config.isNull())
        qunsetenv("QUILLORA_CONFIG");
    else
        qputenv("QUILLORA_CONFIG", m_config);
    Public_Dec::gDMPYN = false;
    Public_Dec::gbooFreeQtyField = false;
    DbTest::TearDown();
}

} // namespace printtest
