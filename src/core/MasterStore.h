#pragma once
// The statements every master shares: drawing the code of a new row and finding whether a
// row is still referred to. Table and column names are fixed names of the program, never
// typed text; the values go as parameters.
#include "platform/db/Connection.h"

#include <QStringList>
#include <initializer_list>

namespace quillora::masters {

// Codes drawn as the table's highest plus 1. Inside a transaction the drawing of one table's
// codes is serialised until that transaction ends (on PostgreSQL a transaction-level lock
// keyed by the table, taken before the highest code is read; SQLite writes one transaction at
// a time already), so that counters saving at the same moment get distinct codes at the
// first try. Outside a transaction the code is only a guess to show.

// Serialises the drawing of `table`'s codes until the caller's transaction ends.
void LockCodes(db::Connection& c, const QString& table);

// The table's highest code plus 1, or `first` in an empty table.
int NextCode(db::Connection& c, const QString& table, const QString& codeColumn, int first = 1);

// Inserts one row whose code is the table's highest code plus 1 (1 in an empty table) and
// returns that code, in the caller's transaction or in one of its own.
int InsertWithNextCode(db::Connection& c, const QString& table, const QString& codeColumn,
                       const QStringList& columns, const db::Params& values);

// A column of a table that holds the code of a master row.
struct Reference {
    const char* table;
    const char* column;
};
// True when any of the referring columns holds the code: the row is in use and stays.
bool IsInUse(db::Connection& c, std::initializer_list<Reference> references, const QVariant& code);

} // namespace quillora::masters
