#pragma once
#include <QString>

namespace quillora {
// Argon2id hash of a user's password, in the self-describing text form that keeps its salt
// and cost; the clear text is never stored.
QString HashPassword(const QString& password);
bool VerifyPassword(const QString& storedHash, const QString& password);
} // namespace quillora
