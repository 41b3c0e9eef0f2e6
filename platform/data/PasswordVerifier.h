#pragma once

#include <QByteArray>
#include <QString>

namespace velnora {

// PBKDF2 with HMAC-SHA-256 (RFC 8018), length bytes of derived key.
QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                        int length);

// What a language database stores of its password: never the password, only a salted
// PBKDF2 verifier of it.
struct PasswordVerifier
{
    QByteArray salt;
    int iterations = 0;
    QByteArray verifier;

    // A new verifier with a random salt, or with the given one (reproducible files).
    static PasswordVerifier make(const QString &password, const QByteArray &salt = {});
    bool matches(const QString &password) const;
};

} // namespace velnora
