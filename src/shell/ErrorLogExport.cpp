#include "shell/ErrorLogExport.h"

#include "core/Public_Dec.h"
#include "platform/sheet/Workbook.h"

#include <QFileInfo>
#include <QSettings>

namespace modMain {

ErrorLogSettings ErrorLogSettings::load(const QString& iniPath) {
    ErrorLogSettings s;
    if (!QFileInfo::exists(iniPath))
        return s;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("ErrorLog"));
    s.supportAddress = ini.value(QStringLiteral("SupportAddress")).toString().trimmed();
    const QString passwordFile = ini.value(QStringLiteral("PasswordFile")).toString();
    if (!passwordFile.isEmpty())
        s.password = quillora::db::ConnectionSettings::readPasswordFile(passwordFile);
    return s;
}

void WriteErrorLog(const QString& path, const QString& companyName, const QString& password) {
    using quillora::sheet::Style;
    quillora::db::Recordset rs = Public_Dec::gADOConnection.query(
        QStringLiteral("SELECT ErrNo, ErrDate, ErrTime, ErrDescription, FormName, ModuleName, UserCode FROM ERRENTRY"));

    quillora::sheet::Workbook book(path);
    auto& sheet = book.addSheet(QStringLiteral("ErrorList"));
    Style body;
    body.alignTop = true;
    body.fontName = QStringLiteral("Tahoma");
    body.fontSize = 10;
    Style title = body;
    title.centre = true;
    Style heading = body;
    heading.bold = true;
    heading.fontColor = 0x3366FF;

    sheet.merge(0, 0, 0, 1, companyName, title);
    const QStringList headings{"ErrNo",      "ErrDate",    "ErrTime",  "ErrDescription",
                               "FormName",   "ModuleName", "UserCode", "Verified"};
    for (int c = 0; c < headings.size(); ++c)
        sheet.text(1, c, headings[c], heading);
    int row = 2;
    for (; !rs.eof(); rs.moveNext(), ++row) {
        for (int c = 0; c < 7; ++c)
            sheet.value(row, c, c == 1 ? QVariant(rs.getDate(1)) : rs.value(c), body);
        sheet.number(row, 7, 0, body);
    }
    sheet.fitColumns();
    sheet.protect(password);
    book.close();
}

} // namespace modMain
