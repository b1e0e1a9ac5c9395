#include "numbering/NumberSeriesStore.h"
#include "core/Public_Dec.h"

#include <algorithm>

namespace quillora::numbering {

using db::Connection;
using db::Params;

SeriesTable CodingTransTable() { return {"CODINGTRANS", {QStringLiteral("BranchCode"), QStringLiteral("FinYearCode")}}; }
SeriesTable SalesTypeNumberTable() {
    return {"SALESTYPENUMBER",
            {QStringLiteral("SalesTypeCode"), QStringLiteral("BranchCode"), QStringLiteral("FinYearCode")}};
}
SeriesTable CounterNumberTable() {
    return {"COUNTERNUMBER", {QStringLiteral("CounterCode"), QStringLiteral("BranchCode"), QStringLiteral("FinYearCode")}};
}

namespace {

QString whereKey(const SeriesTable& t) {
    QStringList parts;
    for (const QString& k : t.keyColumns)
        parts << k + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(" AND "));
}

std::optional<QVariantMap> readRow(Connection& c, const SeriesTable& t, const Params& key, bool lock) {
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2").arg(QLatin1String(t.table), whereKey(t));
    if (lock && c.engine() == db::Engine::PostgreSQL)
        sql += QStringLiteral(" FOR UPDATE");
    return Read_Row(c, sql, key);
}

} // namespace

std::optional<QVariantMap> Read_Row(Connection& c, const QString& sql, const Params& params) {
    db::Recordset rs = c.query(sql, params);
    if (rs.RecordCount() == 0)
        return std::nullopt;
    QVariantMap row;
    for (int i = 0; i < rs.fieldCount(); ++i)
        row.insert(rs.fieldName(i).toLower(), rs.value(i));
    return row;
}

std::optional<QVariantMap> Read_Series(Connection& c, const SeriesTable& t, const Params& key) {
    return readRow(c, t, key, false);
}

SeriesSave Save_Series(Connection& c, const SeriesTable& t, const Params& key, const Values& values,
                       const QStringList& counters, const QString& formName, const QVariant& reference,
                       bool mayInsert) {
    db::Transaction tx(c);
    const std::optional<QVariantMap> stored = readRow(c, t, key, true);
    QStringList columns;
    Params params;
    for (const auto& [column, value] : values) {
        columns << column;
        params << value;
    }
    SeriesSave outcome;
    if (!stored && !mayInsert)
        return {SeriesSave::Missing, {}, 0};
    if (stored) {
        for (const QString& counter : counters) {
            const qint64 issued = db::Recordset::toLong(stored->value(counter.toLower()));
            const auto typed = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == counter; });
            if (typed != values.end() && db::Recordset::toLong(typed->second) < issued)
                return {SeriesSave::Lowered, counter, issued};
        }
        QStringList sets;
        for (const QString& column : columns)
            sets << column + QStringLiteral(" = ?");
        c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(QLatin1String(t.table), sets.join(','), whereKey(t)),
                  params + key);
        outcome.result = SeriesSave::Updated;
    } else {
        QStringList marks;
        for (int i = 0; i < columns.size() + t.keyColumns.size(); ++i)
            marks << QStringLiteral("?");
        c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(QLatin1String(t.table), (columns + t.keyColumns).join(','), marks.join(',')),
                  params + key);
    }
    Public_Dec::User_Action(Public_Dec::gUserCode, formName, reference, Public_Dec::gBranchCode,
                            Public_Dec::gFinYearCode, outcome.result == SeriesSave::Updated ? 3 : 2);
    tx.commit();
    return outcome;
}

qint64 Delete_Series(Connection& c, const SeriesTable& t, const Params& key, const QString& prefix,
                     const QString& formName, const QVariant& reference) {
    db::Transaction tx(c);
    const qint64 removed =
        c.execute(QStringLiteral("DELETE FROM %1 WHERE %2 AND SalesPrefix = ?").arg(QLatin1String(t.table), whereKey(t)),
                  key + Params{prefix});
    Public_Dec::User_Action(Public_Dec::gUserCode, formName, reference, Public_Dec::gBranchCode,
                            Public_Dec::gFinYearCode, 4);
    tx.commit();
    return removed;
}

namespace {
QList<Entry> entries(Connection& c, const QString& sql) {
    QList<Entry> list;
    db::Recordset rs = c.query(sql);
    for (; !rs.eof(); rs.moveNext())
        list.append({int(rs.getLong(0)), rs.getString(1)});
    return list;
}
} // namespace

QList<Entry> Branches(Connection& c) {
    return entries(c, QStringLiteral("SELECT BranchCode, BranchName FROM BRANCHMASTER ORDER BY BranchName"));
}
QList<Entry> SalesTypes(Connection& c) {
    return entries(c, QStringLiteral("SELECT SalesTypeCode, SalesTypeName FROM SALESTYPEMASTER ORDER BY SalesTypeCode"));
}
QList<Entry> Counters(Connection& c) {
    return entries(c, QStringLiteral("SELECT CounterCode, CounterName FROM COUNTERMASTER ORDER BY CounterCode"));
}

QList<Entry> FinYears(Connection& c, int* current) {
    QList<Entry> list;
    db::Recordset rs = c.query(QStringLiteral(
        "SELECT FinYearCode, FinYearStartDate, FinYearEndDate, CurrentFinYear FROM FINYEARMASTER ORDER BY FinYearCode"));
    for (; !rs.eof(); rs.moveNext()) {
        list.append({int(rs.getLong(0)), QStringLiteral("%1 - %2").arg(rs.getDate(1).year()).arg(rs.getDate(2).year())});
        if (current && rs.getLong(3) == 1)
            *current = int(list.size() - 1);
    }
    return list;
}

} // namespace quillora::numbering
