#include "shell/modMain.h"
#include "core/Public_Dec.h"

#include <QDir>
#include <QStandardPaths>

namespace modMain {

using Public_Dec::gADOConnection;

BackupSettings readBackupSettings() {
    BackupSettings settings;
    auto rs = gADOConnection.query(QStringLiteral("SELECT * FROM BACKUPSETTINGS"));
    if (rs.RecordCount() == 0)
        return settings;
    settings.autoBackup = rs.getInt(QStringLiteral("AutoBackupYN")) == 1;
    settings.method = short(rs.getInt(QStringLiteral("AutoBackupMethod")));
    const QString location = rs.getString(QStringLiteral("BackupFileLocation"));
    settings.folder = location.trimmed().isEmpty() ? programFolder() + QStringLiteral("/Backup") : location;
    return settings;
}

QString programFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder;
}

QDate readDate(const QString& text) {
    const QString typed = text.trimmed();
    // Day first, as the prompt offers it; a four-digit year, so that no century is guessed.
    for (const char* format : {"d/M/yyyy", "d-M-yyyy", "d.M.yyyy", "yyyy-MM-dd"}) {
        const QDate date = QDate::fromString(typed, QLatin1String(format));
        if (date.isValid())
            return date;
    }
    return {};
}

void saveGreeting(const QString& text) {
    gADOConnection.execute(QStringLiteral("UPDATE COMPANY SET CoGreeting=?"), {text});
}

std::optional<QString> adminPasswordHash() {
    auto rs = gADOConnection.query(QStringLiteral("SELECT LoginPassword FROM USERMASTER WHERE UserCode=?"),
                                   {Public_Dec::gAdminUserCode});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    return rs.getString(0);
}

} // namespace modMain
