#include "masters/References.h"

namespace quillora::masters {

namespace {

std::optional<MasterRow> findBy(db::Connection& c, const MasterTable& t, const char* column, const QVariant& value) {
    QString sql = QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ?")
                      .arg(QLatin1String(t.codeColumn), QLatin1String(t.idColumn), QLatin1String(t.nameColumn),
                           QLatin1String(t.table), QLatin1String(column));
    if (t.condition)
        sql += QStringLiteral(" AND ") + QLatin1String(t.condition);
    const db::Recordset rs = c.query(sql, {value});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    return MasterRow{rs.getInt(0), rs.getString(1).trimmed(), rs.getString(2).trimmed()};
}

} // namespace

std::optional<MasterRow> FindByCode(db::Connection& c, const MasterTable& t, int code) {
    return findBy(c, t, t.codeColumn, code);
}

std::optional<MasterRow> FindById(db::Connection& c, const MasterTable& t, const QString& id) {
    return findBy(c, t, t.idColumn, id.trimmed());
}

} // namespace quillora::masters
