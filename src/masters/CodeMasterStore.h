#pragma once
// The statements every master of a code, an ID and a name shares (item groups, makes,
// locations, customer groups, godowns, salesmen, sales executives, loadmen, countries, logistic
// providers, tax forms, price and discount lists, and the rows of the larger masters): reading
// them, adding one under a code drawn inside the save, changing one, and removing one that
// nothing refers to. Table and column names come from the fixed tables below or are fixed names
// of the program, never typed text; typed values go as parameters. No widget in here.
#include "core/MasterStore.h"
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <utility>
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
// The masters that customers and suppliers point to.
extern const CodeTable kCountryTable;
extern const CodeTable kLogisticTable;
extern const CodeTable kTaxFormTable; // its print name is the further column CustomerPrintName
extern const CodeTable kPriceListTable;
extern const CodeTable kDiscountTable;

// Columns of a write by their fixed names, with their values (text is stored as given, an
// empty text as empty, never as null).
using Columns = QList<std::pair<const char*, QVariant>>;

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
// and inserts the trimmed ID and name, the further columns and the audit columns. The check
// and the code are serialised with other computers adding to the table.
Result AddRow(db::Connection& c, const CodeTable& t, const QString& id, const QString& name, const Columns& more,
              const Author& author);
// Changes the row of `code` inside the caller's transaction: NotFound when no row has the code
// (nothing loaded, or removed meanwhile by another computer), IdTaken when another row has the ID
// (checked under the same lock as the adds).
Result UpdateRow(db::Connection& c, const CodeTable& t, int code, const QString& id, const QString& name,
                 const Columns& more, const Author& author);

// The adds of the masters that customers and suppliers point to (the tax form's print name
// among `more`), each drawing the row's code inside the caller's transaction.
Result Country_Add(db::Connection& c, const QString& id, const QString& name, const Columns& more, const Author& author);
Result Logistic_Add(db::Connection& c, const QString& id, const QString& name, const Columns& more, const Author& author);
Result TaxForm_Add(db::Connection& c, const QString& id, const QString& name, const Columns& more, const Author& author);
Result PriceList_Add(db::Connection& c, const QString& id, const QString& name, const Columns& more,
                     const Author& author);
Result Discount_Add(db::Connection& c, const QString& id, const QString& name, const Columns& more, const Author& author);

// The next code of a CODING counter, taken inside the caller's transaction: the counter
// advances in one statement, so two computers never take the same code.
int NextCounterCode(db::Connection& c, const char* counterColumn);

enum class Removal { Allowed, NotFound, InUse };
// Whether the row can be removed: it exists and no column of `t.uses` holds its code.
Removal CheckRemoval(db::Connection& c, const CodeTable& t, int code);
// Removes the row unless something uses it, deciding and deleting in one statement, so that a
// use stored meanwhile by another computer keeps the row. Allowed: the row is gone.
Removal RemoveRow(db::Connection& c, const CodeTable& t, int code);

// ---- the rows of any master with the audit columns ----
// Inserts the row under `code`, or, when `code` is 0, under the table's highest code plus 1
// (1 in an empty table), with the audit columns of a new row (ActiveStatus 1 unless `columns`
// name it); returns the code.
int Insert_Master(db::Connection& c, const char* table, const char* keyColumn, int code, const Columns& columns,
                  const Author& author);
// Rewrites the columns of the row `code` with the user and time of the change and the approval
// mark; false when there is no such row.
bool Update_Master(db::Connection& c, const char* table, const char* keyColumn, int code, const Columns& columns,
                   const Author& author);
bool Row_Exists(db::Connection& c, const char* table, const char* keyColumn, int code);
// True when a row other than `exceptCode` holds `value` in `column` (compared without regard to case).
bool Value_Taken(db::Connection& c, const char* table, const char* column, const char* keyColumn,
                 const QString& value, int exceptCode);
// Deletes the row `code`; false when there was none.
bool Delete_Master(db::Connection& c, const char* table, const char* keyColumn, int code);

} // namespace quillora::masters
