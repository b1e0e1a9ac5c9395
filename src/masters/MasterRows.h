#pragma once
// The writes every master of a code, an ID, a name and the audit columns shares. Table and
// column names are fixed names of the program; the values go as parameters. Run inside the
// caller's transaction.
#include "platform/db/Connection.h"

#include <QList>
#include <QVariant>
#include <utility>

namespace quillora::masters {

// Columns of a write, by their fixed names, with their values (text stored as given).
using RowColumns = QList<std::pair<const char*, QVariant>>;

// Who writes and whether the window needs approval in the branch (Approved 0 then).
struct Audit {
    int userCode = 0;
    bool approvalRequired = false;
};

// Inserts the row under `code`, or, when `code` is 0, under the table's highest code plus 1
// (1 in an empty table), with the audit columns of a new row (ActiveStatus 1 unless `columns`
// name it); returns the code.
int Insert_Master(db::Connection& c, const char* table, const char* keyColumn, int code, const RowColumns& columns,
                  const Audit& audit);
// Rewrites the columns of the row `code` with the time of the change and the approval mark
// (and the user, when `writeModifiedUser`); false when there is no such row.
bool Update_Master(db::Connection& c, const char* table, const char* keyColumn, int code, const RowColumns& columns,
                   const Audit& audit, bool writeModifiedUser = true);
bool Row_Exists(db::Connection& c, const char* table, const char* keyColumn, int code);
// True when a row other than `exceptCode` holds `value` in `column` (compared without regard to case).
bool Value_Taken(db::Connection& c, const char* table, const char* column, const char* keyColumn,
                 const QString& value, int exceptCode);
// Deletes the row `code`; false when there was none.
bool Delete_Master(db::Connection& c, const char* table, const char* keyColumn, int code);

} // namespace quillora::masters
