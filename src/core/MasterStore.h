#pragma once
// The statements every master shares: drawing the code of a new row and finding whether a
// row is still referred to. Table and column names are fixed names of the program, never
// typed text; the values go as parameters.
#include "platform/db/Connection.h"

#include <QStringList>
#include <initializer_list>

namespace quillora::masters {

// Inserts one row whose code is the table's highest code plus 1 (1 in an empty table) and
// returns that code. The code is drawn by the insert itself, inside the caller's transaction;
// the key on the code column makes a code drawn at the same moment by another computer fail
// as a duplicate instead of being stored twice.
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
