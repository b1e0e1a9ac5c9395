#include "masters/MasterRows.h"
#include "core/MasterStore.h"

#include <QDateTime>
#include <QStringList>

namespace quillora::masters {

namespace {

QDateTime now() {
    const QDateTime t = QDateTime::currentDateTime();
    return t.addMSecs(-t.time().msec());
}

QVariant valueOf(const QVariant& v) {
    return v.typeId() == QMetaType::QString ? db::TextValue(v.toString()) : v;
}

} // namespace

int Insert_Master(db::Connection& c, const char* table, const char* keyColumn, int code, const RowColumns& columns,
                  const Audit& audit) {
    QStringList names;
    db::Params values;
    for (const auto& [name, value] : columns) {
        names << QLatin1String(name);
        values << valueOf(value);
    }
    const QDateTime at = now();
    names << QStringLiteral("CreatedUserCode") << QStringLiteral("CreatedDateTime") << QStringLiteral("ModifiedUserCode")
          << QStringLiteral("ModifiedDateTime") << QStringLiteral("Approved") << QStringLiteral("ApprovedBy")
          << QStringLiteral("StatusDoneBy");
    values << audit.userCode << at << 0 << at << (audit.approvalRequired ? 0 : 1) << audit.userCode << audit.userCode;
    // A master whose status is chosen in its window (the supplier's) brings its own.
    if (!names.contains(QStringLiteral("ActiveStatus"))) {
        names << QStringLiteral("ActiveStatus");
        values << 1;
    }
    if (code == 0)
        return InsertWithNextCode(c, QLatin1String(table), QLatin1String(keyColumn), names, values);
    names.prepend(QLatin1String(keyColumn));
    values.prepend(code);
    c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(QLatin1String(table), names.join(QLatin1Char(',')),
                       QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','))),
              values);
    return code;
}

bool Update_Master(db::Connection& c, const char* table, const char* keyColumn, int code, const RowColumns& columns,
                   const Audit& audit, bool writeModifiedUser) {
    QStringList sets;
    db::Params values;
    for (const auto& [name, value] : columns) {
        sets << QLatin1String(name) + QStringLiteral("=?");
        values << valueOf(value);
    }
    if (writeModifiedUser) {
        sets << QStringLiteral("ModifiedUserCode=?");
        values << audit.userCode;
    }
    sets << QStringLiteral("ModifiedDateTime=?") << QStringLiteral("Approved=?");
    values << now() << (audit.approvalRequired ? 0 : 1) << code;
    return c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?")
                         .arg(QLatin1String(table), sets.join(QLatin1Char(',')), QLatin1String(keyColumn)),
                     values) > 0;
}

bool Row_Exists(db::Connection& c, const char* table, const char* keyColumn, int code) {
    return c.query(QStringLiteral("SELECT 1 FROM %1 WHERE %2=?").arg(QLatin1String(table), QLatin1String(keyColumn)),
                   {code})
               .RecordCount() > 0;
}

bool Value_Taken(db::Connection& c, const char* table, const char* column, const char* keyColumn,
                 const QString& value, int exceptCode) {
    return c.query(QStringLiteral("SELECT 1 FROM %1 WHERE %2=? AND %3<>?")
                       .arg(QLatin1String(table), QLatin1String(column), QLatin1String(keyColumn)),
                   {db::TextValue(value), exceptCode})
               .RecordCount() > 0;
}

bool Delete_Master(db::Connection& c, const char* table, const char* keyColumn, int code) {
    return c.execute(QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(QLatin1String(table), QLatin1String(keyColumn)),
                     {code}) > 0;
}

} // namespace quillora::masters
