#pragma once
#include "platform/db/Dialect.h"

#include <QString>

namespace quillora::db {

// Where the database is, kept outside it: an INI file in the user's configuration folder
// ([Database] Engine, Server, Port, Database, Login, PasswordFile). The password is read from
// a file that only its owner may read, or from QUILLORA_DB_PASSWORD; none is built in.
struct ConnectionSettings {
    Engine engine = Engine::SQLite;
    QString server;   // PostgreSQL host; unused for SQLite
    int port = 5432;
    QString database; // PostgreSQL database name, or the SQLite file path
    QString login;
    QString password; // never logged or shown

    // A readable description without the password, for messages and the log.
    QString describe() const;

    static QString defaultIniPath();    // $QUILLORA_CONFIG or ~/.config/Quillora/connection.ini
    static QString defaultSqlitePath(); // ~/.local/share/Quillora/Quillora.db
    // Reads the INI file; a missing file gives the embedded default (SQLite in the data folder).
    // Throws DbError when the password file is readable by others or cannot be read.
    static ConnectionSettings load(const QString& iniPath = defaultIniPath());
    void save(const QString& iniPath = defaultIniPath()) const; // never writes the password
    static QString readPasswordFile(const QString& path);
};

} // namespace quillora::db
