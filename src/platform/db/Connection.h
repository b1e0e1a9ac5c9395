#pragma once
#include "platform/db/ConnectionSettings.h"
#include "platform/db/Dialect.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QSqlDatabase>
#include <QVariantList>
#include <functional>
#include <memory>

class QSqlQuery;

namespace quillora::db {

using Params = QVariantList;

// A text parameter for a text column that holds empty text, never NULL: a null QString
// would bind as NULL.
inline QVariant TextValue(const QString& text) {
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// One logical database connection. Statements take typed `?` parameters; a failure
// throws DbError carrying the engine's error number and text. Transactions nest: only
// the outermost begin/commit reaches the engine, and an inner rollback dooms the whole.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void open(const ConnectionSettings& settings);
    void close();
    bool isOpen() const;
    const ConnectionSettings& settings() const { return m_settings; }
    const Dialect& dialect() const { return m_dialect; }
    Engine engine() const { return m_dialect.engine(); }

    Recordset query(const QString& sql, const Params& params = {});
    // Runs a changing statement; returns the number of rows it touched.
    qint64 execute(const QString& sql, const Params& params = {});
    // First column of the first row, or a null value when there is no row.
    QVariant scalar(const QString& sql, const Params& params = {});
    // Runs a schema script: statements in the portable DDL, each ended by ';' at the end of a
    // line, run unprepared (DDL cannot be prepared on every engine); no parameters.
    void executeScript(const QString& script);

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return m_depth > 0; }

    // Runs `work` once no transaction is open: at once, or right after the open one ends,
    // whether it commits or rolls back.
    void afterTransaction(std::function<void()> work);

    QSqlDatabase& database() { return m_db; }

private:
    // A prepared statement and the number of its markers.
    struct Statement {
        std::shared_ptr<QSqlQuery> query;
        qsizetype markers = 0;
    };

    Statement& prepared(const QString& sql);
    QSqlQuery& run(const QString& sql, const Params& params);
    void execRaw(const QString& sql);
    void endTransaction(bool commit);
    [[noreturn]] void fail(const class QSqlError& error, const QString& sql) const;

    QString m_name;
    QSqlDatabase m_db;
    ConnectionSettings m_settings;
    Dialect m_dialect;
    QHash<QString, Statement> m_statements;
    int m_depth = 0;
    bool m_rollbackOnly = false;
    std::vector<std::function<void()>> m_afterTransaction;
};

// Rolls the transaction back on scope exit unless commit() was called.
class Transaction {
public:
    explicit Transaction(Connection& c) : m_c(c) { m_c.begin(); }
    ~Transaction() {
        if (!m_done) {
            try { m_c.rollback(); } catch (...) {}
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit() { m_done = true; m_c.commit(); }

private:
    Connection& m_c;
    bool m_done = false;
};

// The statements of a script, as executeScript splits them.
QStringList splitStatements(const QString& script);

// True when the failure is a duplicate of a unique key.
bool isUniqueViolation(const class DbError& e);

} // namespace quillora::db
