#pragma once
// A bill to print: invoice T1 of branch 1, year 1, for customer 7001 "ASHA
// STORES", net 1050, with the lines soap 7001 (2 at 100), pen 7002 (3 at 50, 5
// free at 0) and ink 7003 (1 at 700). Branch 2 has its own T1 for another
// customer, so a print that ignored the branch would show it. Printed documents
// go to files of a temporary folder named in a temporary INI file.
#include "core/SignInFlags.h"
#include "printing/modPreFormat.h"
#include "support/TestDb.h"

#include <QTemporaryDir>

namespace printtest {

class PrintShop : public quillora::test::DbTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The printer settings of the temporary folder, dot-matrix mode off.
    void configurePrinter();
    // The bill T1 and its masters.
    void fillShop();
    using Columns = QList<std::pair<QString, QVariant>>;
    void insert(const QString& table, const Columns& cols);
    // Stores a template under `formatNo` (replacing it).
    void storeTemplate(int formatNo, const QString& header, const QString& body, const QString& footer,
                       int bodyLines = 0);
    // The sales line of item `item` in bill T1.
    void line(int serial, int item, double quantity, double rate);
    QByteArray fileBytes(const QString& path) const;

    QTemporaryDir dir;
    QString pdfPath, portPath;

private:
    QByteArray m_config;
};

} // namespace printtest
