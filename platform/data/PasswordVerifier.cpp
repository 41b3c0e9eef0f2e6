#include "PasswordVerifier.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>

#include <openssl/evp.h>

namespace velnora {

namespace {

// The password ships with the program and the file itself is not encrypted, so the
// verifier only gates opening; the count keeps the reader's first connection quick.
constexpr int verifierIterations = 10000;
constexpr int verifierLength = 32;
// What a verifier read from a file may ask for at most: a damaged or hostile file must not
// keep the reader deriving keys for hours.
constexpr int maxVerifierIterations = 1000000;
constexpr int maxVerifierLength = 64;

// Every data control opens its own connection; a password once checked against a verifier
// is not derived again in this process.
QMutex cacheMutex;
QSet<QByteArray> checkedVerifiers;

QByteArray cacheKey(const PasswordVerifier &stored, const QString &password)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(stored.salt);
    hash.addData(QByteArray::number(stored.iterations));
    hash.addData(stored.verifier);
    hash.addData(password.toUtf8());
    return hash.result();
}

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                        int length)
{
    // The derivation is most of the first connection's time: OpenSSL keeps the HMAC key
    // states between rounds, where a generic HMAC prepares them again for every round.
    QByteArray key(qMax(length, 0), '\0');
    if (key.isEmpty() ||
        PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()),
                          int(salt.size()), qMax(iterations, 1), EVP_sha256(), int(key.size()),
                          reinterpret_cast<unsigned char *>(key.data())) != 1)
        return {};
    return key;
}

PasswordVerifier PasswordVerifier::make(const QString &password, const QByteArray &salt)
{
    PasswordVerifier result;
    result.salt = salt;
    if (result.salt.isEmpty()) {
        result.salt.resize(16);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(result.salt.data()), 4);
    }
    result.iterations = verifierIterations;
    result.verifier =
        pbkdf2Sha256(password.toUtf8(), result.salt, result.iterations, verifierLength);
    return result;
}

bool PasswordVerifier::matches(const QString &password) const
{
    if (salt.isEmpty() || iterations < 1 || iterations > maxVerifierIterations ||
        verifier.isEmpty() || verifier.size() > maxVerifierLength)
        return false;
    const QByteArray key = cacheKey(*this, password);
    {
        QMutexLocker lock(&cacheMutex);
        if (checkedVerifiers.contains(key))
            return true;
    }
    const bool ok = sameBytes(
        pbkdf2Sha256(password.toUtf8(), salt, iterations, int(verifier.size())), verifier);
    if (ok) {
        QMutexLocker lock(&cacheMutex);
        checkedVerifiers.insert(key);
    }
    return ok;
}

} // namespace velnora
