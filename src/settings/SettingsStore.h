#pragma once
// Reading and writing columns of the one settings row (CONTROLS) for the settings windows.
// Column names come only from the windows' own fixed tables.
#include <QList>
#include <QVariantMap>
#include <optional>

namespace quillora::settings {

// The named columns of the settings row, by column name; nullopt when the table has no row.
std::optional<QVariantMap> loadControls(const QStringList& columns);

// Writes the values (by column name) into the settings row in one transaction, with the
// action-log row of the window; the row is created when the table has none, so a save is
// never lost. Throws when it could not be written.
void saveControls(const QVariantMap& values, const QString& formName);

} // namespace quillora::settings
