#pragma once
// One row inserted column by column, as the document stores write their rows: the statement text of
// each shape of row (table and columns) is made once per thread and the values are bound.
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

// Inserts one row of `columns` followed by `more` into `table`.
void insertColumns(Connection& c, const char* table, std::initializer_list<Column> columns,
                   const QList<Column>& more = {});

} // namespace quillora::db
