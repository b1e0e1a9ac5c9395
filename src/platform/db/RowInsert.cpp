#include "platform/db/RowInsert.h"

#include <QHash>
#include <QStringList>

namespace quillora::db {

void insertColumns(Connection& c, const char* table, std::initializer_list<Column> columns,
                   const QList<Column>& more) {
    // A document writes dozens of rows of a few shapes: each shape's statement text is made once per thread.
    thread_local QHash<QByteArray, QString> statements;
    QByteArray shape(table);
    Params values;
    values.reserve(qsizetype(columns.size()) + more.size());
    const auto each = [&](const auto& take) {
        for (const Column& col : columns)
            take(col);
        for (const Column& col : more)
            take(col);
    };
    each([&](const Column& col) {
        shape.append(',').append(col.name);
        values << col.value;
    });
    QString& sql = statements[shape];
    if (sql.isEmpty()) {
        QStringList names, marks;
        each([&](const Column& col) {
            names << QLatin1String(col.name);
            marks << QStringLiteral("?");
        });
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(QLatin1String(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    }
    c.execute(sql, values);
}

} // namespace quillora::db
