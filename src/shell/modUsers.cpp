#include "shell/modUsers.h"

#include "core/Clock.h"
#include "core/MasterStore.h"
#include "core/Public_Dec.h"

#include <QDateTime>

namespace modUsers {

namespace {
} // namespace

int User_Add(quillora::db::Connection& c, const UserEntry& user) {
    using namespace Public_Dec;
    const QDateTime created = quillora::nowToTheSecond();
    const int code = quillora::masters::InsertWithNextCode(
        c, QStringLiteral("USERMASTER"), QStringLiteral("UserCode"),
        {QStringLiteral("UserName"), QStringLiteral("LoginName"), QStringLiteral("LoginPassword"),
         QStringLiteral("UserType"), QStringLiteral("CreatedUserCode"), QStringLiteral("CreatedDateTime"),
         QStringLiteral("ModifiedUserCode"), QStringLiteral("ModifiedDateTime"), QStringLiteral("Approved"),
         QStringLiteral("ApprovedBy"), QStringLiteral("ActiveStatus"), QStringLiteral("StatusDoneBy")},
        {user.UserName, user.LoginName, user.PasswordHash, user.UserType, gUserCode, created, 0, created,
         user.approvalRequired ? 0 : 1, gUserCode, 1, gUserCode});
    gNextNumber = code;
    return code;
}

bool Update_User(quillora::db::Connection& c, int userCode, const UserEntry& user) {
    // A null hash leaves the stored one.
    const QVariant hash = user.PasswordHash.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : user.PasswordHash;
    return c.execute(QStringLiteral("UPDATE USERMASTER SET UserName=?,LoginName=?,LoginPassword=COALESCE(?,LoginPassword),"
                                    "UserType=?,ModifiedUserCode=?,ModifiedDateTime=?,Approved=? WHERE UserCode=?"),
                     {user.UserName, user.LoginName, hash, user.UserType, Public_Dec::gUserCode, quillora::nowToTheSecond(),
                      user.approvalRequired ? 0 : 1, userCode}) > 0;
}

std::optional<UserRow> Read_User(quillora::db::Connection& c, int userCode) {
    auto rs = c.query(QStringLiteral("SELECT UserCode,UserName,LoginName,UserType FROM USERMASTER WHERE UserCode=?"),
                      {userCode});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    return UserRow{rs.getInt(QStringLiteral("UserCode")), rs.getString(QStringLiteral("UserName")),
                   rs.getString(QStringLiteral("LoginName")), short(rs.getInt(QStringLiteral("UserType")))};
}

void Remove_User(quillora::db::Connection& c, int userCode) {
    for (const char* table : {"USERMASTER", "SALESENTRYRIGHTS", "FORMRIGHTS", "BRANCHUSERS"})
        c.execute(QStringLiteral("DELETE FROM %1 WHERE UserCode=?").arg(QLatin1String(table)), {userCode});
}

} // namespace modUsers
