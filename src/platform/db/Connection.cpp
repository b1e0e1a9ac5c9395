#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace quillora::db {

namespace {
QAtomicInt connectionSerial;
constexpr int kStatementCacheSize = 128;

// Values bound the same way on both engines: flags as 0/1, dates as ISO text on SQLite.
QVariant portable(const QVariant& v, Engine engine) {
    if (v.isNull())
        return v;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::QDate:
        // An empty date is NULL on both engines.
        if (!v.toDate().isValid())
            return QVariant(QMetaType::fromType<QString>());
        return engine == Engine::SQLite ? QVariant(v.toDate().toString(Qt::ISODate)) : v;
    case QMetaType::QDateTime:
        if (!v.toDateTime().isValid())
            return QVariant(QMetaType::fromType<QString>());
        return engine == Engine::SQLite ? QVariant(v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : v;
    default:
        return v;
    }
}
// PostgreSQL refuses every statement of a transaction after a failed one, even the freeing of
// the failed statement, and the guards that are still open would fill the log with those
// refusals. Once a statement fails inside a transaction, that transaction is rolled back at
// once; the guards still open end a fresh, empty transaction that cannot commit.
void restartFailedTransaction(QSqlDatabase& db, const Dialect& dialect, int depth, bool& rollbackOnly) {
    if (depth == 0 || dialect.isSQLite())
        return;
    QSqlQuery restart(db);
    restart.exec(QStringLiteral("ROLLBACK"));
    restart.exec(QStringLiteral("BEGIN"));
    rollbackOnly = true;
}

// The name the statement's `?` marker number `i` (0 first) is bound by. Qt binds a value by
// position through a name it formats anew for every value, which costs more than the rest of a short
// insert; a name made once and bound by name skips that.
QString connectionMarkerName(qsizetype i) {
    static const QStringList names = [] {
        QStringList all;
        for (int n = 0; n < 4096; ++n)
            all << QStringLiteral(":qp%1").arg(n);
        return all;
    }();
    return i < names.size() ? names[i] : QStringLiteral(":qp%1").arg(i);
}

// The statement with each `?` outside quoted text given its name; `markers` counts them.
QString connectionNamedMarkers(const QString& sql, qsizetype& markers) {
    QString named;
    named.reserve(sql.size() + sql.size() / 4);
    bool quoted = false;
    for (const QChar ch : sql) {
        if (ch == QLatin1Char('\''))
            quoted = !quoted;
        if (ch == QLatin1Char('?') && !quoted)
            named += connectionMarkerName(markers++);
        else
            named += ch;
    }
    return named;
}

// PostgreSQL's client library ends a text at its first NUL, and the statement with it.
void refuseNul(const Params& params) {
    for (const QVariant& p : params)
        if (p.typeId() == QMetaType::QString && p.toString().contains(QChar(0)))
            throw DbError(13, QStringLiteral("A text value holds a NUL character; it was not sent to the database."));
}

} // namespace

Connection::Connection() : m_name(QStringLiteral("quillora-%1").arg(connectionSerial.fetchAndAddRelaxed(1))) {}

Connection::~Connection() {
    close();
}

bool Connection::isOpen() const {
    return m_db.isValid() && m_db.isOpen();
}

void Connection::open(const ConnectionSettings& settings) {
    close();
    m_settings = settings;
    m_dialect = Dialect(settings.engine);
    if (settings.engine == Engine::SQLite) {
        QDir().mkpath(QFileInfo(settings.database).absolutePath());
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(settings.database);
        // Several counters may share one file: wait on a busy database instead of failing.
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
    } else {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
        m_db.setHostName(settings.server);
        m_db.setPort(settings.port);
        m_db.setDatabaseName(settings.database);
        m_db.setUserName(settings.login);
        m_db.setPassword(settings.password);
        m_db.setConnectOptions(QStringLiteral("connect_timeout=15"));
    }
    m_db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!m_db.open()) {
        const QSqlError err = m_db.lastError();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw DbError(err.nativeErrorCode().toLong(),
                      QStringLiteral("Cannot open the database %1: %2").arg(settings.describe(), err.text()));
    }
    if (settings.engine == Engine::SQLite) {
        execRaw(QStringLiteral("PRAGMA journal_mode=WAL"));
        execRaw(QStringLiteral("PRAGMA foreign_keys=ON"));
        // A year of document lines makes indexes far larger than the default 2 MB page cache;
        // with 64 MB the stock look-ups of one item stay in memory.
        execRaw(QStringLiteral("PRAGMA cache_size=-65536"));
    } else {
        execRaw(QStringLiteral("SET client_min_messages TO WARNING"));
    }
}

void Connection::close() {
    m_statements.clear();
    m_afterTransaction.clear();
    m_depth = 0;
    m_rollbackOnly = false;
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
}

void Connection::fail(const QSqlError& error, const QString& sql) const {
    const QString code = error.nativeErrorCode();
    bool numeric = false;
    long number = code.toLong(&numeric);
    if (!numeric)
        number = -2147217900; // the number the old provider gave every rejected statement
    QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (!numeric && !code.isEmpty())
        text = QStringLiteral("[%1] %2").arg(code, text);
    Q_UNUSED(sql);
    throw DbError(number, text.trimmed(), m_dialect.isSQLite() ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL"));
}

void Connection::execRaw(const QString& sql) {
    if (!isOpen())
        throw DbError(3709, QStringLiteral("The connection cannot be used to perform this operation. It is either "
                                           "closed or invalid in this context."));
    QSqlQuery q(m_db);
    if (!q.exec(sql)) {
        const QSqlError err = q.lastError();
        restartFailedTransaction(m_db, m_dialect, m_depth, m_rollbackOnly);
        fail(err, sql);
    }
}

Connection::Statement& Connection::prepared(const QString& sql) {
    if (auto it = m_statements.find(sql); it != m_statements.end())
        return *it;
    if (m_statements.size() >= kStatementCacheSize)
        m_statements.clear();
    Statement s{std::make_shared<QSqlQuery>(m_db)};
    s.query->setForwardOnly(true);
    if (!s.query->prepare(connectionNamedMarkers(sql, s.markers))) {
        const QSqlError err = s.query->lastError();
        restartFailedTransaction(m_db, m_dialect, m_depth, m_rollbackOnly);
        fail(err, sql);
    }
    return *m_statements.insert(sql, std::move(s));
}

QSqlQuery& Connection::run(const QString& sql, const Params& params) {
    if (!isOpen())
        throw DbError(3709, QStringLiteral("The connection cannot be used to perform this operation. It is either "
                                           "closed or invalid in this context."));
    refuseNul(params);
    const Statement& s = prepared(sql);
    if (params.size() != s.markers)
        throw DbError(-2147217904, QStringLiteral("The statement takes %1 values but was given %2.")
                                       .arg(s.markers)
                                       .arg(params.size()));
    QSqlQuery& q = *s.query;
    for (qsizetype i = 0; i < params.size(); ++i)
        q.bindValue(connectionMarkerName(i), portable(params[i], engine()));
    if (!q.exec()) {
        const QSqlError err = q.lastError();
        q.finish();
        restartFailedTransaction(m_db, m_dialect, m_depth, m_rollbackOnly);
        m_statements.remove(sql);
        fail(err, sql);
    }
    return q;
}

Recordset Connection::query(const QString& sql, const Params& params) {
    QSqlQuery& q = run(sql, params);
    const QSqlRecord rec = q.record();
    QStringList names;
    names.reserve(rec.count());
    for (int i = 0; i < rec.count(); ++i)
        names << rec.fieldName(i);
    QVector<QVector<QVariant>> rows;
    while (q.next()) {
        QVector<QVariant> row(rec.count());
        for (int i = 0; i < rec.count(); ++i)
            row[i] = q.value(i);
        rows.push_back(std::move(row));
    }
    q.finish();
    return Recordset(std::move(names), std::move(rows));
}

qint64 Connection::execute(const QString& sql, const Params& params) {
    QSqlQuery& q = run(sql, params);
    const qint64 n = q.numRowsAffected();
    q.finish();
    return n;
}

QVariant Connection::scalar(const QString& sql, const Params& params) {
    QSqlQuery& q = run(sql, params);
    QVariant v = q.next() ? q.value(0) : QVariant();
    q.finish();
    return v;
}

QStringList splitStatements(const QString& script) {
    // Statements end with a semicolon at the end of a line; comment lines start with "--".
    QStringList out;
    QString current;
    for (const QString& raw : script.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("--")))
            continue;
        current += raw + QLatin1Char('\n');
        if (line.endsWith(QLatin1Char(';'))) {
            out << current.trimmed().chopped(1);
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

void Connection::executeScript(const QString& script) {
    for (const QString& statement : splitStatements(script))
        execRaw(m_dialect.ddl(statement));
}

void Connection::begin() {
    if (m_depth == 0) {
        execRaw(m_dialect.isSQLite() ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
        m_rollbackOnly = false;
    }
    ++m_depth;
}

void Connection::commit() {
    if (m_depth == 0)
        throw DbError(3704, QStringLiteral("No transaction is active."));
    if (--m_depth > 0)
        return;
    if (m_rollbackOnly) {
        endTransaction(false);
        throw DbError(3704, QStringLiteral("The transaction was rolled back by an inner failure."));
    }
    endTransaction(true);
}

void Connection::rollback() {
    if (m_depth == 0)
        return;
    if (--m_depth > 0) {
        m_rollbackOnly = true;
        return;
    }
    endTransaction(false);
}

void Connection::endTransaction(bool commitIt) {
    m_depth = 0;
    m_rollbackOnly = false;
    try {
        execRaw(commitIt ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
    } catch (...) {
        if (commitIt) {
            try { execRaw(QStringLiteral("ROLLBACK")); } catch (...) {}
        }
        auto pending = std::exchange(m_afterTransaction, {});
        for (auto& work : pending)
            work();
        throw;
    }
    auto pending = std::exchange(m_afterTransaction, {});
    for (auto& work : pending)
        work();
}

void Connection::afterTransaction(std::function<void()> work) {
    if (m_depth == 0)
        work();
    else
        m_afterTransaction.push_back(std::move(work));
}

bool isUniqueViolation(const DbError& e) {
    const QString d = e.description();
    return e.number() == 23505 || d.contains(QLatin1String("UNIQUE constraint failed"), Qt::CaseInsensitive) ||
           d.contains(QLatin1String("[23505]")) || d.contains(QLatin1String("duplicate key"), Qt::CaseInsensitive);
}

} // namespace quillora::db
