#include "core/Installer.h"
#include "core/Passwords.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

namespace quillora::install {

using db::DbError;

QString defaultSchemaDir() {
    const QString env = qEnvironmentVariable("QUILLORA_SCHEMA_DIR");
    if (!env.isEmpty())
        return env;
    if (QCoreApplication::instance()) {
        const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quillora/schema");
        if (QDir(installed).exists())
            return installed;
    }
    return QStringLiteral(QUILLORA_SCHEMA_DIR);
}

bool hasTables(db::Connection& c) {
    const QString sql = c.dialect().isSQLite()
                            ? QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type IN ('table','view') AND "
                                             "name NOT LIKE 'sqlite_%'")
                            : QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = "
                                             "current_schema()");
    return db::Recordset::toLong(c.scalar(sql)) > 0;
}

std::pair<QDate, QDate> financialYearOf(const QDate& day) {
    const int startYear = day.month() >= 4 ? day.year() : day.year() - 1;
    return {QDate(startYear, 4, 1), QDate(startYear + 1, 3, 31)};
}

namespace {

QStringList sqlFiles(const QString& dir) {
    QStringList files;
    for (const QString& name : QDir(dir).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        files << dir + QLatin1Char('/') + name;
    return files;
}

QString readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw DbError(53, QStringLiteral("File not found: %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

// Runs a seed statement whose :Name markers are bound from `values`.
void runSeed(db::Connection& c, const QString& statement, const QVariantHash& values) {
    static const QRegularExpression marker(QStringLiteral(":([A-Za-z]+)\\b"));
    db::Params params;
    QString sql;
    qsizetype last = 0;
    for (auto it = marker.globalMatch(statement); it.hasNext();) {
        const auto m = it.next();
        const QString name = m.captured(1);
        if (!values.contains(name))
            throw DbError(5, QStringLiteral("Unknown seed parameter :%1").arg(name));
        sql += statement.mid(last, m.capturedStart() - last) + QLatin1Char('?');
        params << values.value(name);
        last = m.capturedEnd();
    }
    sql += statement.mid(last);
    c.execute(sql, params);
}

} // namespace

void installDatabase(db::Connection& c, const Options& options) {
    if (options.adminPassword.isEmpty())
        throw DbError(5, QStringLiteral("The administrator's password must not be empty"));
    if (hasTables(c))
        throw DbError(5, QStringLiteral("The database %1 already has tables; the schema is installed only into an "
                                        "empty database").arg(c.settings().describe()));
    const auto [start, end] = financialYearOf(options.today);
    const QVariantHash values{
        {QStringLiteral("Today"), options.today},
        {QStringLiteral("FinYearStart"), start},
        {QStringLiteral("FinYearEnd"), end},
        {QStringLiteral("AdminPasswordHash"), HashPassword(options.adminPassword)},
        {QStringLiteral("ComputerName"), QSysInfo::machineHostName()},
    };
    if (!c.dialect().isSQLite())
        c.executeScript(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext;"));
    db::Transaction tx(c);
    // Tables, then views, then the triggers of this engine (their bodies are not portable).
    const QString triggers = c.dialect().isSQLite() ? QStringLiteral("triggers/sqlite") : QStringLiteral("triggers/postgres");
    for (const QString& folder : {QStringLiteral("tables"), QStringLiteral("views"), triggers})
        for (const QString& file : sqlFiles(options.schemaDir + QLatin1Char('/') + folder))
            c.executeScript(readFile(file));
    for (const QString& file : sqlFiles(options.schemaDir + QStringLiteral("/seed")))
        for (const QString& st : db::splitStatements(readFile(file)))
            runSeed(c, st, values);
    tx.commit();
}

} // namespace quillora::install
