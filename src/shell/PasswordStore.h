#pragma once
// The signed-in user's own password: read the login name and the stored hash, store a new
// hash. No widget in here.
#include <QString>
#include <optional>

namespace quillora::shell {

// The login name of the user; nullopt when the user has no row.
std::optional<QString> LoginNameOf(int userCode);
// True when `password` is the user's present password (checked against the stored hash).
bool IsPresentPassword(int userCode, const QString& password);
// Stores the hash of `password` as the user's password, with the action-log row (right 3,
// the user's code as reference), in one transaction. False when the user has no row.
bool ChangePassword(int userCode, const QString& password);

} // namespace quillora::shell
