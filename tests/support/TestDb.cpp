#include "support/TestDb.h"
#include "core/Installer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <cmath>
#include <unistd.h>

namespace quillora::test {

using db::Connection;
using db::ConnectionSettings;
using db::Engine;

bool usingPostgres() {
    return qEnvironmentVariable("QUILLORA_TEST_ENGINE").compare(QLatin1String("postgres"), Qt::CaseInsensitive) == 0;
}

namespace {

ConnectionSettings postgresSettings(const QString& database) {
    ConnectionSettings s;
    s.engine = Engine::PostgreSQL;
    s.server = qEnvironmentVariable("QUILLORA_TEST_PG_HOST", QStringLiteral("127.0.0.1"));
    s.port = qEnvironmentVariable("QUILLORA_TEST_PG_PORT", QStringLiteral("55432")).toInt();
    s.login = qEnvironmentVariable("QUILLORA_TEST_PG_USER", QStringLiteral("postgres"));
    s.password = qEnvironmentVariable("QUILLORA_TEST_PG_PASSWORD");
    s.database = database;
    return s;
}

void onServer(const QString& sql) {
    Connection admin;
    admin.open(postgresSettings(QStringLiteral("postgres")));
    admin.executeScript(sql + QLatin1Char(';'));
}

QString scratchDir() {
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quillora-test-XXXXXX"));
    return dir.path();
}

void install(const ConnectionSettings& s) {
    Connection c;
    c.open(s);
    install::Options options;
    options.schemaDir = install::defaultSchemaDir();
    options.adminPassword = kAdminPassword;
    install::installDatabase(c, options);
}

// The schema is installed once per test program into a template; each test gets a copy.
const ConnectionSettings& templateDatabase() {
    static const ConnectionSettings tpl = [] {
        if (usingPostgres()) {
            const QString name = QStringLiteral("quillora_tpl_%1").arg(getpid());
            onServer(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
            onServer(QStringLiteral("CREATE DATABASE %1").arg(name));
            auto s = postgresSettings(name);
            install(s);
            std::atexit([] {
                try {
                    onServer(QStringLiteral("DROP DATABASE IF EXISTS quillora_tpl_%1").arg(getpid()));
                } catch (...) {
                }
            });
            return s;
        }
        ConnectionSettings s;
        s.engine = Engine::SQLite;
        s.database = scratchDir() + QStringLiteral("/template.db");
        install(s);
        return s;
    }();
    return tpl;
}

} // namespace

ConnectionSettings existingDatabase(const QString& nameOrPath) {
    if (usingPostgres())
        return postgresSettings(nameOrPath);
    ConnectionSettings s;
    s.engine = Engine::SQLite;
    s.database = nameOrPath;
    return s;
}

ConnectionSettings freshDatabase() {
    const ConnectionSettings& tpl = templateDatabase();
    static int serial = 0;
    ++serial;
    if (usingPostgres()) {
        const QString name = QStringLiteral("quillora_t%1_%2").arg(getpid()).arg(serial);
        onServer(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
        onServer(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name, tpl.database));
        return postgresSettings(name);
    }
    ConnectionSettings s = tpl;
    s.database = scratchDir() + QStringLiteral("/test-%1.db").arg(serial);
    QFile::remove(s.database);
    if (!QFile::copy(tpl.database, s.database))
        throw db::DbError(1, QStringLiteral("Cannot copy the template database"));
    return s;
}

void dropDatabase(const ConnectionSettings& s) {
    if (s.engine == Engine::PostgreSQL) {
        onServer(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(s.database));
        return;
    }
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(s.database + suffix);
}

std::string QueryRows(Connection& c, const QString& sql) {
    QStringList out;
    for (auto rs = c.query(sql, {}); !rs.eof(); rs.moveNext()) {
        QStringList values;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const QString text = rs.getString(i).trimmed();
            bool number = false;
            const double v = text.toDouble(&number);
            values << (number ? QString::number(std::round(v * 10000) / 10000, 'g', 12) : text);
        }
        out << values.join(QLatin1Char('|'));
    }
    return out.join(QStringLiteral(" / ")).toStdString();
}

void signInAdministrator() {
    using namespace Public_Dec;
    gWorkingDate = QDate::currentDate();
    gUserCode = 1;
    gUserName = QStringLiteral("ADMIN");
    gUserType = 1;
    gAdminUserCode = 1;
    gSignedIn = true;
    gBranchCode = 1;
    gBranchName = QStringLiteral("Main Branch");
    gUserBranchCodes = QStringLiteral("1");
    gFinYearCode = 1;
    const auto [start, end] = install::financialYearOf(gWorkingDate);
    gFinYearStartDate = start;
    gFinYearEndDate = end;
    gFinYearClosed = false;
    gCounterCode = 0;
    gNextNumber = 0;
    glngNewCode = 0;
    gbooSubFormOpen = gbooMasterAdded = gbooSearchOpen = false;
    gbooSearchCodeText = true;
    glngNewMasterCode = 0;
    gintCallingScreen = 0;
    Initial_Settings();
}

void DbTest::SetUp() {
    settings = freshDatabase();
    Public_Dec::gConnectionSettings = settings;
    Public_Dec::gADOConnection.open(settings);
    signInAdministrator();
}

void DbTest::TearDown() {
    // A question the test did not script may have been swallowed by a procedure's handler.
    EXPECT_TRUE(prompts.unexpected.isEmpty()) << "unscripted prompt: " << prompts.unexpected.join(" | ").toStdString();
    Public_Dec::gADOConnection.close();
    dropDatabase(settings);
}

} // namespace quillora::test
