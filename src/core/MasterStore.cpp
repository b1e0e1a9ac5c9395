#include "core/MasterStore.h"

namespace quillora::masters {

int InsertWithNextCode(db::Connection& c, const QString& table, const QString& codeColumn,
                       const QStringList& columns, const db::Params& values) {
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    const QString sql = QStringLiteral("INSERT INTO %1 (%2,%3) VALUES ((SELECT COALESCE(MAX(%2),0)+1 FROM %1),%4) "
                                       "RETURNING %2")
                            .arg(table, codeColumn, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    return c.query(sql, values).getInt(0);
}

bool IsInUse(db::Connection& c, std::initializer_list<Reference> references, const QVariant& code) {
    for (const Reference& r : references) {
        const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2=? LIMIT 1")
                                .arg(QLatin1String(r.table), QLatin1String(r.column));
        if (c.query(sql, {code}).RecordCount() > 0)
            return true;
    }
    return false;
}

} // namespace quillora::masters
