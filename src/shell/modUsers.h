#pragma once
// Statements of the users window: the USERMASTER row of a user and the rows that belong to it.
// No widget in here.
#include "platform/db/Connection.h"

#include <QString>
#include <optional>

namespace modUsers {

struct UserEntry {
    QString UserName;
    QString LoginName;
    QString PasswordHash; // the Argon2id hash; empty on an update keeps the stored password
    short UserType = 1;
    bool approvalRequired = false; // the window needs authorisation in the signed-in branch
};

struct UserRow {
    int UserCode = 0;
    QString UserName;
    QString LoginName;
    short UserType = 0;
};

// Adds the user under the next code (the highest code plus 1, 1 in an empty table), drawn by
// the insert itself, and returns the code, which is also kept as the last generated number.
// Runs inside the caller's transaction; a login name that another user has fails as a duplicate.
int User_Add(quillora::db::Connection& c, const UserEntry& user);
// Rewrites the user's names, type and (when given) password; false when no such user exists.
bool Update_User(quillora::db::Connection& c, int userCode, const UserEntry& user);
std::optional<UserRow> Read_User(quillora::db::Connection& c, int userCode);
// Removes the user with the sales entry rights, window rights and branch rows that belong to
// the code, so that a user added later under the same code inherits none of them.
void Remove_User(quillora::db::Connection& c, int userCode);

} // namespace modUsers
