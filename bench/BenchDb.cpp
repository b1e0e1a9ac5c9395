#include "BenchDb.h"
#include "ShopGenerator.h"

#include "core/Installer.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QFile>
#include <QRegularExpression>
#include <QUuid>

namespace quillora::bench {

using db::ConnectionSettings;
using db::DbError;
using db::Engine;

namespace {

QString option(const QStringList& args, const QString& name) {
    const int i = int(args.indexOf(name));
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
}

// A PostgreSQL database name goes into CREATE and DROP statements, so only plain names pass.
void checkName(const ConnectionSettings& s) {
    static const QRegularExpression plain(QStringLiteral("^[a-z_][a-z0-9_]{0,62}$"));
    if (s.engine == Engine::PostgreSQL && !plain.match(s.database).hasMatch())
        throw DbError(5, QStringLiteral("Database names are lower-case letters, digits and _: %1").arg(s.database));
}

} // namespace

ConnectionSettings targetFromArgs(const QStringList& args) {
    ConnectionSettings s;
    const QString engine = option(args, QStringLiteral("--engine"));
    s.database = option(args, QStringLiteral("--database"));
    if (engine == QLatin1String("postgres")) {
        s.engine = Engine::PostgreSQL;
        s.server = qEnvironmentVariable("PGHOST", QStringLiteral("127.0.0.1"));
        s.port = qEnvironmentVariable("PGPORT", QStringLiteral("55432")).toInt();
        s.login = qEnvironmentVariable("PGUSER", QStringLiteral("postgres"));
        s.password = qEnvironmentVariable("PGPASSWORD");
    } else if (engine != QLatin1String("sqlite")) {
        throw DbError(5, QStringLiteral("--engine must be sqlite or postgres"));
    }
    if (s.database.isEmpty())
        throw DbError(5, QStringLiteral("--database names the SQLite file or the PostgreSQL database"));
    checkName(s);
    return s;
}

ConnectionSettings sibling(const ConnectionSettings& s, const QString& suffix) {
    ConnectionSettings other = s;
    if (s.engine == Engine::SQLite && s.database.endsWith(QLatin1String(".db")))
        other.database = s.database.chopped(3) + suffix + QStringLiteral(".db");
    else
        other.database = s.database + suffix;
    checkName(other);
    return other;
}

void recreate(const ConnectionSettings& s) {
    checkName(s);
    if (s.engine == Engine::SQLite) {
        for (const char* tail : {"", "-wal", "-shm"})
            QFile::remove(s.database + QLatin1String(tail));
    } else {
        ConnectionSettings server = s;
        server.database = QStringLiteral("postgres");
        db::Connection admin;
        admin.open(server);
        admin.executeScript(QStringLiteral("DROP DATABASE IF EXISTS %1;\nCREATE DATABASE %1;").arg(s.database));
    }
    db::Connection c;
    c.open(s);
    install::Options options;
    options.schemaDir = install::defaultSchemaDir();
    // Nobody signs in to a benchmark database: its administrator gets a random password.
    options.adminPassword = QUuid::createUuid().toString(QUuid::WithoutBraces);
    install::installDatabase(c, options);
}

void makeEmptyYear(db::Connection& full, const ConnectionSettings& emptyYear, db::Connection& empty) {
    const int items = full.scalar(QStringLiteral("SELECT COUNT(*) FROM ITEM")).toInt();
    recreate(emptyYear);
    empty.open(emptyYear);
    auto size = ShopSize::scaled(double(items) / ShopSize().items);
    size.items = items;
    generateShop(empty, size, 20240401, true);
}

} // namespace quillora::bench
