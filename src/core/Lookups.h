#pragma once
// The generic master look-up: a code (or the text of a reference) turned into the row of a
// master table, whose first three columns are its code, its name and its reference or ID.
#include <QString>

namespace Public_Dec {

// Finds the row of `table` whose `field` equals `code`, or, when `code` is 0, equals
// `codeText` (unchanged). `condition` is fixed text of the program appended as it stands
// (it brings its own leading blank and conjunction). On a row found, fills glngSearchCode,
// gstrSearchName and gstrSearchID (empty for NULL) and returns true; otherwise leaves them as
// they were. Table and field names are names of the program, never typed text. A failure is
// logged and gives false.
bool GetData(const QString& table, const QString& field, int code, const QString& codeText = {},
             const QString& condition = {});

} // namespace Public_Dec
