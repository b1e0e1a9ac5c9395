#pragma once
// Where printed documents go, as the program's INI file names it ([Printer]
// section):
//   Queue    the printer (a CUPS queue) that documents print on; empty for the
//   default printer; PdfFile  when set, documents are written to this PDF file
//   instead of a printer; Port     the device or file that dot-matrix output is
//   written to, byte for byte.
// A document is sent whole or not at all: the lines are collected first and
// only a complete document reaches the printer, the PDF file or the port.
#include <QByteArray>
#include <QList>
#include <QString>

namespace quillora::print {

struct PrinterSettings {
    QString queue;
    QString pdfFile;
    QString port;
    static PrinterSettings load();
};

// One printed line: its text, bold or not, and its font size in points (0: the
// document's size).
struct PrintedLine {
    QString text;
    bool bold = false;
    int size = 0;
};

// Prints the lines on the printer of the settings (or into its PDF file) in the
// given font, one line after the other, starting a new sheet when a sheet is
// full. Throws DbError when the printer cannot be opened or the document not
// finished.
void printLines(const PrinterSettings& settings, const QString& fontName, int fontSize,
                const QList<PrintedLine>& lines);

// Writes the bytes to the settings' port as they stand. Throws DbError when the
// port or file cannot be opened or written.
void writeToPort(const PrinterSettings& settings, const QByteArray& bytes);

// Replaces a text file by `bytes` in one step: either the whole new file or the
// old one stays.
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace quillora::print
