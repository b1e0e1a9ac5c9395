#include "platform/print/Printer.h"

#include "platform/db/ConnectionSettings.h"
#include "platform/db/DbError.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QSettings>

namespace quillora::print {

PrinterSettings PrinterSettings::load() {
    QSettings ini(db::ConnectionSettings::defaultIniPath(), QSettings::IniFormat);
    return {ini.value(QStringLiteral("Printer/Queue")).toString(),
            ini.value(QStringLiteral("Printer/PdfFile")).toString(),
            ini.value(QStringLiteral("Printer/Port"), QStringLiteral("/dev/lp0")).toString()};
}

void printLines(const PrinterSettings& settings, const QString& fontName, int fontSize,
                const QList<PrintedLine>& lines) {
    QPrinter printer(QPrinter::HighResolution);
    if (!settings.pdfFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(settings.pdfFile);
    } else if (!settings.queue.isEmpty()) {
        printer.setPrinterName(settings.queue);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        throw db::DbError(482, QStringLiteral("Printer error: the printer could not be opened"));
    const int pageHeight = painter.viewport().height();
    int y = 0;
    for (const PrintedLine& line : lines) {
        QFont font(fontName, line.size > 0 ? line.size : fontSize);
        font.setStyleHint(QFont::TypeWriter);
        font.setBold(line.bold);
        painter.setFont(font);
        const QFontMetrics metrics(font, &printer);
        if (y > 0 && y + metrics.lineSpacing() > pageHeight) {
            if (!printer.newPage())
                throw db::DbError(482, QStringLiteral("Printer error: no new sheet"));
            y = 0;
        }
        painter.drawText(0, y + metrics.ascent(), line.text);
        y += metrics.lineSpacing();
    }
    if (!painter.end())
        throw db::DbError(482, QStringLiteral("Printer error: the document could not be finished"));
    if (!settings.pdfFile.isEmpty() && !QFile::exists(settings.pdfFile))
        throw db::DbError(75, QStringLiteral("Cannot write ") + settings.pdfFile);
}

void writeToPort(const PrinterSettings& settings, const QByteArray& bytes) {
    QFile port(settings.port);
    // A device is written as it stands; a file named as the port is replaced.
    if (!port.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw db::DbError(75, QStringLiteral("Path/File access error: ") + settings.port);
    if (port.write(bytes) != bytes.size() || !port.flush())
        throw db::DbError(75,
                          QStringLiteral("Cannot write ") + settings.port + QStringLiteral(": ") + port.errorString());
    port.close();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw db::DbError(75, QStringLiteral("Path/File access error: ") + path);
    file.write(bytes);
    if (!file.commit())
        throw db::DbError(75, QStringLiteral("Cannot write ") + path + QStringLiteral(": ") + file.errorString());
}

} // namespace quillora::print
