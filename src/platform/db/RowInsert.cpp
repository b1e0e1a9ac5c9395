#include "platform/db/RowInsert.h"
#include "platform/db/DbError.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cstring>

namespace quillora::db {

namespace {

// The text of the statement that inserts `rows` rows of the columns `names` into `table`. A document
// writes dozens of rows of a few shapes: each shape's text is made once per thread.
const QString& rowInsertStatement(const char* table, const QList<const char*>& names, qsizetype rows) {
    thread_local QHash<QByteArray, QString> statements;
    QByteArray shape(table);
    for (const char* name : names)
        shape.append(',').append(name);
    shape.append(';').append(QByteArray::number(rows));
    QString& sql = statements[shape];
    if (sql.isEmpty()) {
        QStringList columns;
        for (const char* name : names)
            columns << QLatin1String(name);
        const QString row = QLatin1Char('(') +
                            QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                  .arg(QLatin1String(table), columns.join(QLatin1Char(',')),
                       QStringList(rows, row).join(QLatin1Char(',')));
    }
    return sql;
}

} // namespace

void RowBatch::add(const char* table, std::initializer_list<Column> columns, const QList<Column>& more) {
    QList<const char*> names;
    names.reserve(qsizetype(columns.size()) + more.size());
    for (const Column& col : columns)
        names << col.name;
    for (const Column& col : more)
        names << col.name;
    const auto same = [](const char* a, const char* b) { return a == b || std::strcmp(a, b) == 0; };
    if (m_rows == 0) {
        m_table = table;
        m_names = names;
    } else if (!same(m_table, table) || names.size() != m_names.size() ||
               !std::equal(names.begin(), names.end(), m_names.begin(), same)) {
        throw DbError(-2147217887, QStringLiteral("A row for %1 does not name the table and columns of the rows"
                                                  " gathered before it.")
                                       .arg(QLatin1String(table)));
    }
    for (const Column& col : columns)
        m_values << col.value;
    for (const Column& col : more)
        m_values << col.value;
    ++m_rows;
}

void RowBatch::write() {
    // At most 16 rows to a statement, in counts that are powers of two, so that each shape of row has
    // few statement texts to prepare. SQLite runs inside the process: a statement of several rows saves
    // it no wait on a server and costs it a statement journal (a statement that fails after its first
    // row must undo that row alone), so there each row is a statement of its own.
    const qsizetype most = m_c.dialect().isSQLite() ? 1 : 16;
    const qsizetype width = m_names.size();
    for (qsizetype from = 0; from < m_rows;) {
        qsizetype rows = most;
        while (rows > m_rows - from)
            rows /= 2;
        m_c.execute(rowInsertStatement(m_table, m_names, rows), m_values.mid(from * width, rows * width));
        from += rows;
    }
    m_names.clear();
    m_values.clear();
    m_rows = 0;
}

void insertColumns(Connection& c, const char* table, std::initializer_list<Column> columns,
                   const QList<Column>& more) {
    RowBatch row(c);
    row.add(table, columns, more);
    row.write();
}

} // namespace quillora::db
