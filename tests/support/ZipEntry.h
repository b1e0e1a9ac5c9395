#pragma once
// Reads one member of a zip file (an .xlsx workbook is one), so that tests can look at what
// the spreadsheet exports wrote.
#include <QByteArray>
#include <QString>

namespace quillora::test {

// The uncompressed content of `entry` (such as "xl/worksheets/sheet1.xml"); empty when the
// file or the member is missing.
QByteArray ZipEntry(const QString& zipPath, const QString& entry);

} // namespace quillora::test
