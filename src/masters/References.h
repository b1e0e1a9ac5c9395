#pragma once
// Finding a row of a referenced master (group, make, location, tax ...) by its code or by the
// ID the operator typed. Table and column names are fixed names of the program.
#include "platform/db/Connection.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace quillora::masters {

struct MasterTable {
    const char* table;
    const char* codeColumn;
    const char* idColumn;
    const char* nameColumn;
    const char* condition = nullptr; // fixed SQL text, such as "TaxType = 1"
};

struct MasterRow {
    int code = 0;
    QString id, name;
};

// A text column's value: empty text, never NULL.
inline QVariant TextValue(const QString& text) {
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

std::optional<MasterRow> FindByCode(db::Connection& c, const MasterTable& t, int code);
// By the trimmed ID, without regard to case.
std::optional<MasterRow> FindById(db::Connection& c, const MasterTable& t, const QString& id);

} // namespace quillora::masters
