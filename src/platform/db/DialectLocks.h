#pragma once
// The locks of the engines, beside the rest of their differences in Dialect.
#include "platform/db/Dialect.h"

namespace quillora::db {

// A statement that holds, until the transaction ends, the lock of one kind of work named by its
// single text parameter (the drawing of one table's codes), so that two connections do that
// work one after the other; empty where the engine's transactions already write one at a time
// (SQLite, whose saves begin with BEGIN IMMEDIATE).
QString transactionLockSql(const Dialect& dialect);
// The same locks for `count` kinds of work at once, one text parameter each, taken in the order of
// the parameters (an order every connection keeps, so that none waits on another in a circle);
// empty where transactionLockSql is, or for no work.
QString transactionLocksSql(const Dialect& dialect, int count);

} // namespace quillora::db
