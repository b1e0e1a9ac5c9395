#include "core/MasterStore.h"
#include "platform/db/DialectLocks.h"

namespace quillora::masters {

void LockCodes(db::Connection& c, const QString& table) {
    const QString lock = db::transactionLockSql(c.dialect());
    if (!lock.isEmpty() && c.inTransaction())
        c.query(lock, {QStringLiteral("codes of ") + table.toUpper()});
}

int NextCode(db::Connection& c, const QString& table, const QString& codeColumn, int first) {
    LockCodes(c, table);
    const QVariant top = c.scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(codeColumn, table));
    return top.isNull() ? first : int(db::Recordset::toLong(top) + 1);
}

int InsertWithNextCode(db::Connection& c, const QString& table, const QString& codeColumn,
                       const QStringList& columns, const db::Params& values) {
    db::Transaction tx(c);
    LockCodes(c, table);
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    const QString sql = QStringLiteral("INSERT INTO %1 (%2,%3) VALUES ((SELECT COALESCE(MAX(%2),0)+1 FROM %1),%4) "
                                       "RETURNING %2")
                            .arg(table, codeColumn, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    const int code = c.query(sql, values).getInt(0);
    tx.commit();
    return code;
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
