#pragma once
#include "platform/db/Connection.h"

#include <QDate>

namespace quillora::install {

struct Options {
    QString schemaDir;     // folder holding tables/, views/ and seed/
    QString adminPassword; // the administrator's password, typed by the person installing
    QDate today = QDate::currentDate();
};

// The schema folder: $QUILLORA_SCHEMA_DIR, the folder installed beside the program, or the source tree's.
QString defaultSchemaDir();
// True when the database already holds tables of its own.
bool hasTables(db::Connection& c);
// Applies the schema to an empty database and adds the rows a new shop needs. Refuses a
// database that already has tables. Everything happens in one transaction.
void installDatabase(db::Connection& c, const Options& options);
// First and last day of the financial year (1 April to 31 March) holding `day`.
std::pair<QDate, QDate> financialYearOf(const QDate& day);

} // namespace quillora::install
