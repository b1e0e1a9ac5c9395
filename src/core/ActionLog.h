#pragma once
// The action log written on a given connection: a save running on a connection of its own logs
// inside its own transaction.
#include "platform/db/Connection.h"

#include <QString>
#include <QVariant>

namespace Public_Dec {

void User_Action(quillora::db::Connection& c, int userCode, const QString& formName, const QVariant& reference,
                 int branchCode, int finYearCode, int rightNumber);

} // namespace Public_Dec
