#pragma once
#include <QString>

namespace quillora::db {
class Connection;
}

namespace modGenCoding {

// Next number of a document counter of CODINGTRANS for the signed-in branch and year: the
// trimmed prefix, the counter plus one (zero-padded for the common sales series "Sales") and
// the suffix. With `update` the number is taken: the counter advances atomically inside the
// caller's transaction, so two counters never draw the same number. Empty when the branch
// and year have no row. Sets gNextNumber to the plain number.
QString Gen_Code(const QString& counterColumn, const QString& table, bool update);

// The same number taken on `c` inside its transaction (never the "Sales" series, which pads):
// prefix, number and suffix; `plain` gets the number alone. Throws when the branch and year have
// no row, so that the caller's save stops.
QString Take_Code(quillora::db::Connection& c, const QString& counterColumn, qint64& plain);

// A sales bill's number taken on `c` inside its transaction, from the series the settings choose
// (always the normal series); `plain` gets its sort number. Throws when the branch and year have no
// series, so that the caller's save stops.
QString Take_SalesNumber(quillora::db::Connection& c, int salesTypeCode, qint64& plain);

// A sales bill's number from the series the settings choose: common, per counter or per sales type.
QString Add_SalesNumber(bool update, int salesTypeCode, bool secondSeries);
// The per-counter series of COUNTERNUMBER.
QString Gen_CounterSalesNo(bool update, int counterCode, bool secondSeries);

// The code of a new item: the highest ItemCode of ITEM plus one (1 for the first item), read on
// the connection of the save that inserts the item, inside its transaction. Also left in
// glngNewCode and gNextNumber. 0 when it cannot be read (the failure is logged).
int ItemCode_Add(quillora::db::Connection& c);

} // namespace modGenCoding
