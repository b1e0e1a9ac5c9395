#include "platform/db/ConnectionSettings.h"
#include "platform/db/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace quillora::db {

QString ConnectionSettings::describe() const {
    if (engine == Engine::SQLite)
        return QStringLiteral("sqlite:%1").arg(database);
    return QStringLiteral("postgres://%1@%2:%3/%4").arg(login, server).arg(port).arg(database);
}

QString ConnectionSettings::defaultIniPath() {
    const QString env = qEnvironmentVariable("QUILLORA_CONFIG");
    if (!env.isEmpty())
        return env;
    return QDir::homePath() + QStringLiteral("/.config/Quillora/connection.ini");
}

QString ConnectionSettings::defaultSqlitePath() {
    return QDir::homePath() + QStringLiteral("/.local/share/Quillora/Quillora.db");
}

QString ConnectionSettings::readPasswordFile(const QString& path) {
    QFileInfo info(path);
    if (!info.exists())
        throw DbError(1, QStringLiteral("The password file %1 does not exist").arg(path));
    const auto others = QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                        QFileDevice::WriteOther;
    if (info.permissions() & others)
        throw DbError(1, QStringLiteral("The password file %1 must be readable by its owner only (chmod 600)")
                             .arg(path));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(1, QStringLiteral("The password file %1 cannot be read").arg(path));
    return QString::fromUtf8(f.readAll()).section(QLatin1Char('\n'), 0, 0).trimmed();
}

ConnectionSettings ConnectionSettings::load(const QString& iniPath) {
    ConnectionSettings s;
    s.database = defaultSqlitePath();
    if (QFileInfo::exists(iniPath)) {
        QSettings ini(iniPath, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Database"));
        const QString engine = ini.value(QStringLiteral("Engine"), QStringLiteral("sqlite")).toString().toLower();
        if (engine == QLatin1String("postgres") || engine == QLatin1String("postgresql")) {
            s.engine = Engine::PostgreSQL;
            s.database = QStringLiteral("Quillora");
        }
        s.server = ini.value(QStringLiteral("Server"), QStringLiteral("localhost")).toString();
        s.port = ini.value(QStringLiteral("Port"), 5432).toInt();
        s.database = ini.value(QStringLiteral("Database"), s.database).toString();
        s.login = ini.value(QStringLiteral("Login")).toString();
        const QString pwFile = ini.value(QStringLiteral("PasswordFile")).toString();
        if (!pwFile.isEmpty())
            s.password = readPasswordFile(pwFile);
        ini.endGroup();
    }
    if (s.password.isEmpty())
        s.password = qEnvironmentVariable("QUILLORA_DB_PASSWORD");
    return s;
}

void ConnectionSettings::save(const QString& iniPath) const {
    QDir().mkpath(QFileInfo(iniPath).absolutePath());
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Database"));
    ini.setValue(QStringLiteral("Engine"), engine == Engine::SQLite ? "sqlite" : "postgres");
    ini.setValue(QStringLiteral("Database"), database);
    if (engine == Engine::PostgreSQL) {
        ini.setValue(QStringLiteral("Server"), server);
        ini.setValue(QStringLiteral("Port"), port);
        ini.setValue(QStringLiteral("Login"), login);
    }
    ini.endGroup();
}

} // namespace quillora::db
