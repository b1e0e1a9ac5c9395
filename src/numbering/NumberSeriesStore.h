#pragma once
// The statements of the number series windows: one row of CODINGTRANS (per branch and year),
// SALESTYPENUMBER (per sales type) or COUNTERNUMBER (per billing counter). No widget in here.
#include "platform/db/Connection.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace quillora::numbering {

// The table of a series and the columns that pick its row (fixed names of the program).
struct SeriesTable {
    const char* table;
    QStringList keyColumns;
};
SeriesTable CodingTransTable();                    // BranchCode, FinYearCode
SeriesTable SalesTypeNumberTable();                // SalesTypeCode, BranchCode, FinYearCode
SeriesTable CounterNumberTable();                  // CounterCode, BranchCode, FinYearCode

// The first row the statement returns, every column by its lower-case name; nullopt without one.
std::optional<QVariantMap> Read_Row(db::Connection& c, const QString& sql, const db::Params& params = {});

// Column name and the value to store in it.
using Values = QList<QPair<QString, QVariant>>;

// The row of `key` (in the order of the key columns), every column by name; nullopt without one.
std::optional<QVariantMap> Read_Series(db::Connection& c, const SeriesTable& t, const db::Params& key);

struct SeriesSave {
    enum Result { Inserted, Updated, Lowered, Missing } result = Inserted;
    // Lowered: the counter that would go below the last number it issued, and that number.
    QString column;
    qint64 issued = 0;
};
// Stores the row of `key` in one transaction with its action-log row (right 2 for a new row,
// 3 for a changed one, under `formName` with `reference`): inserts it when it is missing,
// else updates it. A counter of `counters` is never set below the number it holds (the last
// number issued in the series): the save is then refused and nothing is written. The row is
// read under a lock, so a number issued meanwhile by another computer counts. Without
// `mayInsert` a missing row is left missing (Missing).
SeriesSave Save_Series(db::Connection& c, const SeriesTable& t, const db::Params& key, const Values& values,
                       const QStringList& counters, const QString& formName, const QVariant& reference,
                       bool mayInsert = true);

// Deletes the row of `key` whose SalesPrefix is `prefix`, with its action-log row (right 4),
// in one transaction; returns the rows removed.
qint64 Delete_Series(db::Connection& c, const SeriesTable& t, const db::Params& key, const QString& prefix,
                     const QString& formName, const QVariant& reference);

// A list entry of the series windows: the text shown and the code it carries.
struct Entry {
    int code = 0;
    QString text;
};
QList<Entry> Branches(db::Connection& c);   // every branch, by name
QList<Entry> FinYears(db::Connection& c, int* current = nullptr); // every year "2010 - 2011"; the last marked current
QList<Entry> SalesTypes(db::Connection& c); // every sales type, by code
QList<Entry> Counters(db::Connection& c);   // every billing counter, by code

} // namespace quillora::numbering
