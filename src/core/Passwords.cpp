#include "core/Passwords.h"
#include "platform/db/DbError.h"

#include <sodium.h>

namespace quillora {

namespace {
void initSodium() {
    static const int ready = sodium_init();
    if (ready < 0)
        throw db::DbError(1, QStringLiteral("The password library could not start"));
}
} // namespace

QString HashPassword(const QString& password) {
    initSodium();
    const QByteArray clear = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, clear.constData(), clear.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw db::DbError(7, QStringLiteral("Out of memory while hashing the password"));
    return QString::fromLatin1(out);
}

bool VerifyPassword(const QString& storedHash, const QString& password) {
    initSodium();
    const QByteArray hash = storedHash.toLatin1();
    const QByteArray clear = password.toUtf8();
    if (hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    return crypto_pwhash_str_verify(hash.constData(), clear.constData(), clear.size()) == 0;
}

} // namespace quillora
