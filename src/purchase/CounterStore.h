#pragma once
// Statements of the counter master: the COUNTERMASTER rows of the shop's billing counters.
// No widget in here.
#include "platform/db/Connection.h"

#include <QList>
#include <QString>
#include <optional>

namespace quillora::purchase {

// The columns the counter master keeps. The counter's own sales number series (Sales,
// DSales and their prefixes and digits) belong to the sales windows and are never written here.
struct CounterRow {
    int CounterCode = 0;
    QString CounterID;
    QString CounterName;
    QString ComputerName;
    double CashLimit = 0;
    int CounterWiseNoYN = 0;
};

// Every counter, ordered by name.
QList<CounterRow> Read_Counters(db::Connection& c);
std::optional<CounterRow> Read_Counter(db::Connection& c, int counterCode);
bool CounterName_Exists(db::Connection& c, const QString& counterName);

// Adds the counter under the next code (the highest code plus 1, 1 in an empty table), drawn
// by the insert itself inside the caller's transaction, and returns that code. A code taken
// at the same moment by another computer fails as a duplicate of the key.
int Insert_Counter(db::Connection& c, const CounterRow& counter);
// Rewrites the counter of `counter.CounterCode`; false when there is no such counter.
bool Update_Counter(db::Connection& c, const CounterRow& counter);

enum class Removal { Allowed, NotFound, InUse };
// Whether the counter can be removed: it exists and no sale of any year or branch names it.
Removal Check_Removal(db::Connection& c, int counterCode);
// Removes the counter unless a sale names it, deciding and deleting in one statement, so that
// a sale stored meanwhile by another computer is seen. Allowed: the row is gone.
Removal Remove_Counter(db::Connection& c, int counterCode);

} // namespace quillora::purchase
