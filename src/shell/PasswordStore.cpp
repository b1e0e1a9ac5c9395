#include "shell/PasswordStore.h"
#include "core/Passwords.h"
#include "core/Public_Dec.h"

using namespace Public_Dec;

namespace quillora::shell {

std::optional<QString> LoginNameOf(int userCode) {
    db::Recordset rs = gADOConnection.query(QStringLiteral("SELECT LoginName FROM USERMASTER WHERE UserCode = ?"), {userCode});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    return rs.getString(0);
}

bool IsPresentPassword(int userCode, const QString& password) {
    db::Recordset rs =
        gADOConnection.query(QStringLiteral("SELECT LoginPassword FROM USERMASTER WHERE UserCode = ?"), {userCode});
    return rs.RecordCount() > 0 && VerifyPassword(rs.getString(0), password);
}

bool ChangePassword(int userCode, const QString& password) {
    db::Transaction tx(gADOConnection);
    if (gADOConnection.execute(QStringLiteral("UPDATE USERMASTER SET LoginPassword = ? WHERE UserCode = ?"),
                               {HashPassword(password), userCode}) != 1)
        return false;
    User_Action(gUserCode, QStringLiteral("frmPassword"), userCode, gBranchCode, gFinYearCode, 3);
    tx.commit();
    return true;
}

} // namespace quillora::shell
