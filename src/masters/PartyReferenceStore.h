#pragma once
// Statements of the small code-and-name masters that customers and suppliers point to:
// countries, logistic providers, tax forms, price lists and discount lists. Each is a code, an
// ID, a name (the tax form also a print name) and the audit columns. No widget in here.
#include "core/MasterStore.h"
#include "masters/CodeMasterStore.h"
#include "platform/db/Connection.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace quillora::masters {

enum class ReferenceKind { Country, Logistic, TaxForm, PriceList, Discount };

// The table of a kind: fixed names of the program, never typed text.
struct ReferenceTable {
    const char* table;
    const char* codeColumn;
    const char* idColumn;
    const char* nameColumn;
    const char* printNameColumn;      // nullptr: the kind has no print name
    std::vector<Reference> usedBy;    // every column of another table that holds the code
};
const ReferenceTable& tableOf(ReferenceKind kind);

struct ReferenceRow {
    int code = 0;
    QString id;
    QString name;
    QString printName;
};

// Every row, ordered by name.
QList<ReferenceRow> Read_References(db::Connection& c, ReferenceKind kind);
std::optional<ReferenceRow> Read_Reference(db::Connection& c, ReferenceKind kind, int code);
bool ReferenceName_Exists(db::Connection& c, ReferenceKind kind, const QString& name);

// Adds the row under the next code, drawn by the insert inside the caller's transaction, and
// returns the code. The audit columns name `userCode`; `approvalRequired` stores Approved 0.
int Insert_Reference(db::Connection& c, ReferenceKind kind, const ReferenceRow& row, int userCode,
                     bool approvalRequired);
// Rewrites the ID, name and print name of `row.code`; false when no row has that code.
bool Update_Reference(db::Connection& c, ReferenceKind kind, const ReferenceRow& row, int userCode,
                      bool approvalRequired);

// True when a party holds the code.
bool IsReferenceInUse(db::Connection& c, ReferenceKind kind, int code);

// Removes the row unless a party holds its code, deciding and deleting in one statement so
// that a party saved meanwhile by another computer is seen. Allowed: the row is gone.
Removal Remove_Reference(db::Connection& c, ReferenceKind kind, int code);
// The delete of a master row that other tables refer to, as Remove_Reference does it.
Removal RemoveUnlessUsed(db::Connection& c, const QString& table, const QString& codeColumn,
                         const std::vector<Reference>& usedBy, int code);

} // namespace quillora::masters
