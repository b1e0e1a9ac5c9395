#pragma once
// Statements of the list of windows that need authorisation per branch (FORMAUTHORISEMASTER).
// No widget in here.
#include "platform/db/Connection.h"

#include <QHash>
#include <QList>
#include <QString>

namespace quillora::shell {

struct AuthoriseRow {
    int FormCode = 0;
    QString FormName;
    int RequiredAuthorise = 0;
};

// The branch's saved marks: FormCode -> RequiredAuthorise.
QHash<int, int> Read_Authorisations(db::Connection& c, int branchCode);
// Replaces the branch's list in one transaction with its action-log rows (right 4 with the
// branch code, then right 2); false, with the earlier rows kept, when `rows` is empty.
bool Save_Authorisations(db::Connection& c, int branchCode, const QList<AuthoriseRow>& rows, const QString& formName);
// Removes the branch's list with its action-log row (right 4), in one transaction.
void Delete_Authorisations(db::Connection& c, int branchCode, const QString& formName);

} // namespace quillora::shell
