#pragma once
// The statements of the small masters that keep a code, a typed ID and a name (item groups,
// makes, locations, customer groups, godowns, salesmen, sales executives, loadmen): reading
// them, adding one under a code drawn inside the save, changing one, and removing one that
// nothing refers to. Table and column names come from the fixed tables below, never from
// typed text; typed values go as parameters. No widget in here.
#include "core/MasterStore.h"
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace quillora::masters {

// How a new row gets its code.
enum class CodeRule {
    HighestPlusOne, // the highest code of the table plus 1, drawn by the insert itself
    Counter,        // the master-code counter of CODING, advanced inside the save
};

// One master table.
struct CodeTable {
    const char* table;
    const char* codeColumn;
    const char* idColumn; // nullptr: the name alone names a row
    const char* nameColumn;
    CodeRule rule = CodeRule::HighestPlusOne;
    const char* counterColumn = nullptr; // the CODING column of CodeRule::Counter
    bool audit = true;                   // the table ends with the created / modified / approved columns
    std::vector<Reference> uses;         // every column elsewhere that holds the code
};

// The tables of this folder and of the godown and loadman masters.
extern const CodeTable kLocationTable;
extern const CodeTable kUnitTable;
extern const CodeTable kMakeTable;
extern const CodeTable kItemGroupTable;
extern const CodeTable kCustomerGroupTable;
extern const CodeTable kSalesManTable;
extern const CodeTable kSalesExecutiveTable;
extern const CodeTable kGodownTable;
extern const CodeTable kLoadManTable;

// Further columns a window writes beside the ID and the name.
struct Columns {
    QStringList names;
    db::Params values;
    void add(const QString& name, const QVariant& value) {
        names << name;
        values << value;
    }
};

// Who saves and whether the window's rows wait for approval.
struct Author {
    int userCode = 0;
    bool approvalRequired = false;
};

// Every row ordered by name (SELECT *: the windows read their own columns by name).
db::Recordset ReadRows(db::Connection& c, const CodeTable& t);
// The row of a code; empty when there is none.
db::Recordset ReadRow(db::Connection& c, const CodeTable& t, int code);
// True when a row other than `exceptCode` has the ID (the name where the table has no ID).
bool IdTaken(db::Connection& c, const CodeTable& t, const QString& id, int exceptCode = 0);

enum class Outcome { Done, IdTaken, NotFound };
struct Result {
    Outcome outcome = Outcome::Done;
    int code = 0;
};

// Adds a row inside the caller's transaction: refuses an ID another row has, draws the code
// and inserts the trimmed ID and name, the further columns and the audit columns. A code taken
// at the same moment by another computer fails as a duplicate of the key.
Result AddRow(db::Connection& c, const CodeTable& t, const QString& id, const QString& name, const Columns& more,
              const Author& author);
// Changes the row of `code` inside the caller's transaction: NotFound when no row has the code
// (nothing loaded, or removed meanwhile by another computer), IdTaken when another row has the ID.
Result UpdateRow(db::Connection& c, const CodeTable& t, int code, const QString& id, const QString& name,
                 const Columns& more, const Author& author);

// The next code of a CODING counter, taken inside the caller's transaction: the counter
// advances in one statement, so two computers never take the same code.
int NextCounterCode(db::Connection& c, const char* counterColumn);

enum class Removal { Allowed, NotFound, InUse };
// Whether the row can be removed: it exists and no column of `t.uses` holds its code.
Removal CheckRemoval(db::Connection& c, const CodeTable& t, int code);
// Removes the row unless something uses it, deciding and deleting in one statement, so that a
// use stored meanwhile by another computer keeps the row. Allowed: the row is gone.
Removal RemoveRow(db::Connection& c, const CodeTable& t, int code);

} // namespace quillora::masters
