#pragma once
// Rows inserted column by column, as the document stores write their rows: the statement text of each
// shape of row (table and columns) is made once per thread and the values are bound.
#include "platform/db/Connection.h"

#include <QList>
#include <QVariant>
#include <initializer_list>

namespace quillora::db {

// One column of a row to insert, with its value.
struct Column {
    const char* name;
    QVariant value;
};

// Rows of one table gathered and inserted together when written: on PostgreSQL several to a statement,
// so that a document's lines wait on the server a few times rather than once each.
class RowBatch {
public:
    explicit RowBatch(Connection& c) : m_c(c) {}

    // Adds a row of `columns` followed by `more`; every row names the table and the columns of the first,
    // in the same order.
    void add(const char* table, std::initializer_list<Column> columns, const QList<Column>& more = {});
    // Inserts the rows added since the last write.
    void write();

private:
    Connection& m_c;
    const char* m_table = nullptr;
    QList<const char*> m_names; // the columns of the first row
    Params m_values;            // the rows' values, one row after the other
    qsizetype m_rows = 0;
};

// Inserts one row of `columns` followed by `more` into `table`.
void insertColumns(Connection& c, const char* table, std::initializer_list<Column> columns,
                   const QList<Column>& more = {});
// Adds that row to `rows`, to be inserted when they are written.
inline void insertColumns(RowBatch& rows, const char* table, std::initializer_list<Column> columns,
                          const QList<Column>& more = {}) {
    rows.add(table, columns, more);
}

} // namespace quillora::db
