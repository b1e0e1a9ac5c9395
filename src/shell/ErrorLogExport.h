#pragma once
// The error log turned into a workbook for support, and the settings that go with it.
#include <QString>

namespace modMain {

// Kept outside the database, in the [ErrorLog] group of the configuration file:
// SupportAddress (the e-mail address named to the operator) and PasswordFile (a file only its
// owner may read, holding the password that protects the sheet). Neither has a built-in value.
struct ErrorLogSettings {
    QString supportAddress;
    QString password; // never logged or shown

    static ErrorLogSettings load(const QString& iniPath);
};

// Writes every ERRENTRY row, in the order the database gives them, to a workbook at `path`
// with one protected sheet "ErrorList": the company name over A1:B1, the headings in row 2,
// a row per error below with 0 in the Verified column. Throws on any failure; no file is
// left behind then.
void WriteErrorLog(const QString& path, const QString& companyName, const QString& password);

} // namespace modMain
