#pragma once
// The profile of the business: the one COMPANY row. No widget in here.
#include "platform/db/Connection.h"

#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace quillora::shell {

// The text columns the company details window shows and saves, in the order it saves them.
const QStringList& CompanyTextColumns();

// Every column of the company row by name (lower case); nullopt when the table is empty.
std::optional<QVariantMap> Read_Company(db::Connection& c);

struct CompanyValues {
    QVariantMap texts; // by the names of CompanyTextColumns(), trimmed
    int StateCode = 0;
    int AreaCode = 0;
    bool approved = true;
};
// Writes the company row in one transaction with its action-log row (right 3, reference "1");
// a database without the row gets it inserted.
void Save_Company(db::Connection& c, const CompanyValues& values);

} // namespace quillora::shell
