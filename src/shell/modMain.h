#pragma once
// What the main window reads and writes in the database, and its small computations.
#include <QDate>
#include <QString>
#include <optional>

namespace modMain {

// The automatic backup settings as the main window keeps them.
struct BackupSettings {
    bool autoBackup = false;
    short method = 0; // 1 once in a day, 2 on leaving the program
    QString folder;
};

// The first row of BACKUPSETTINGS: the stored folder when it is not blank, else the Backup
// folder under the program's folder. With no row automatic backup is off, the method 0 and
// the folder empty.
BackupSettings readBackupSettings();

// The folder the program keeps its own files in (backups, the background picture).
QString programFolder();

// A date typed by the operator (dd/MM/yyyy, also with - or . between the parts, or
// yyyy-MM-dd); an invalid date when it is none of these.
QDate readDate(const QString& text);

// Stores the greeting printed at the foot of bills in the company row.
void saveGreeting(const QString& text);

// The administrator's stored password hash; nullopt when there is no administrator row.
std::optional<QString> adminPasswordHash();

} // namespace modMain
