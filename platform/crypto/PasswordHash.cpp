// Turns a login password into a storable text and checks passwords against such texts.
// hashPassword draws a salt, runs pbkdf2 over the UTF-8 bytes and joins scheme, iteration count,
// salt and hash with '$'. verifyPassword takes that text apart with parse and derives again with
// the salt and count found in it, so a text made with another count still verifies. needsRehash
// uses the same parser but derives nothing. hashPassword reports trouble by throwing CryptoError,
// while the three checks are noexcept and turn a failure into their answer.
#define OPENSSL_API_COMPAT 30000
#define OPENSSL_NO_DEPRECATED
#include "platform/crypto/PasswordHash.h"

#include "platform/crypto/CryptoError.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <memory>
#include <optional>

namespace crypto {

namespace {

constexpr char Scheme[] = "pbkdf2-sha256";
constexpr int SaltSize = 16;
constexpr int HashSize = 32;

struct Parsed {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

// Encoding the result again and comparing leaves one accepted spelling per value: of "QQ==" and
// "QR==", which both stand for the byte 0x41, just the first passes. The range check comes first
// because toLatin1 would replace characters it cannot hold.
std::optional<QByteArray> fromBase64(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 0x7f) return std::nullopt;
    const QByteArray encoded = text.toLatin1();
    auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.toBase64() != encoded) return std::nullopt;
    return decoded.decoded;
}

std::optional<Parsed> parse(const QString& stored) {
    // The base64 alphabet has no '$', so a well-formed text splits into exactly four parts.
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != QLatin1String(Scheme)) return std::nullopt;
    const QString& iter = parts[1];
    // Plain decimal digits only: no sign, blanks or leading zeros.
    if (iter.isEmpty() || iter.size() > 9 || iter.front() == QLatin1Char('0')) return std::nullopt;
    for (QChar c : iter)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    Parsed p;
    // At most nine digits get here, so the value is at most 999999999 and fits an int; toInt
    // cannot overflow.
    p.iterations = iter.toInt();
    if (p.iterations < MinPasswordIterations || p.iterations > MaxPasswordIterations) return std::nullopt;
    auto salt = fromBase64(parts[2]);
    auto hash = fromBase64(parts[3]);
    // The hash must have exactly HashSize bytes because verifyPassword compares that many without
    // looking at the size again. A longer salt than hashPassword makes is accepted, up to 64
    // bytes.
    if (!salt || !hash || salt->size() < SaltSize || salt->size() > 64 || hash->size() != HashSize)
        return std::nullopt;
    p.salt = *salt;
    p.hash = *hash;
    return p;
}

struct KdfFree {
    void operator()(EVP_KDF* k) const { EVP_KDF_free(k); }
    void operator()(EVP_KDF_CTX* c) const { EVP_KDF_CTX_free(c); }
};

bool pbkdf2(const QByteArray& password, const QByteArray& salt, int iterations, unsigned char* out,
            size_t outSize) {
    std::unique_ptr<EVP_KDF, KdfFree> kdf(EVP_KDF_fetch(nullptr, OSSL_KDF_NAME_PBKDF2, nullptr));
    if (!kdf) return false;
    std::unique_ptr<EVP_KDF_CTX, KdfFree> ctx(EVP_KDF_CTX_new(kdf.get()));
    if (!ctx) return false;
    // The parameter array holds pointers, not copies: iter and digest must stay alive until
    // EVP_KDF_derive has returned.
    unsigned int iter = unsigned(iterations);
    char digest[] = "SHA256";
    OSSL_PARAM params[] = {
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_PASSWORD, const_cast<char*>(password.constData()),
                                          size_t(password.size())),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, const_cast<char*>(salt.constData()),
                                          size_t(salt.size())),
        OSSL_PARAM_construct_uint(OSSL_KDF_PARAM_ITER, &iter),
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0), OSSL_PARAM_construct_end()};
    return EVP_KDF_derive(ctx.get(), out, outSize, params) == 1;
}

// UTF-8 bytes of the password, wiped when the holder goes.
struct PasswordBytes {
    explicit PasswordBytes(const QString& p) : bytes(p.toUtf8()) {}
    // QByteArray is implicitly shared, and data() on a shared array detaches and wipes a fresh
    // copy. The bytes must therefore not be copied out of the holder.
    ~PasswordBytes() { OPENSSL_cleanse(bytes.data(), size_t(bytes.size())); }
    QByteArray bytes;
};

} // namespace

QString hashPassword(const QString& password, int iterations) {
    if (password.isEmpty()) throw CryptoError(QStringLiteral("Boş parola kabul edilmez."));
    if (iterations < MinPasswordIterations || iterations > MaxPasswordIterations)
        throw CryptoError(QStringLiteral("Geçersiz yineleme sayısı: %1").arg(iterations));
    QByteArray salt(SaltSize, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), SaltSize) != 1)
        throw CryptoError(QStringLiteral("Rastgele sayı üretilemedi."));
    const PasswordBytes bytes(password);
    QByteArray hash(HashSize, Qt::Uninitialized);
    if (!pbkdf2(bytes.bytes, salt, iterations, reinterpret_cast<unsigned char*>(hash.data()), HashSize))
        throw CryptoError(QStringLiteral("Parola özeti hesaplanamadı."));
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(Scheme))
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool verifyPassword(const QString& password, const QString& stored) noexcept {
    try {
        // hashPassword makes no text for an empty password, so nothing stored can match one.
        if (password.isEmpty()) return false;
        const auto p = parse(stored);
        if (!p) return false;
        const PasswordBytes bytes(password);
        unsigned char hash[HashSize];
        if (!pbkdf2(bytes.bytes, p->salt, p->iterations, hash, HashSize)) return false;
        // Constant-time: the time taken tells nothing about how many bytes matched.
        const bool same = CRYPTO_memcmp(hash, p->hash.constData(), HashSize) == 0;
        OPENSSL_cleanse(hash, HashSize);
        return same;
    } catch (...) {
        return false; // only allocation failures can land here
    }
}

// A stored count of 100000 against 210000 asked for gives true, 300000 gives false: a stronger
// hash is left alone. A failure while parsing answers true, like a malformed text.
bool needsRehash(const QString& stored, int iterations) noexcept {
    try {
        const auto p = parse(stored);
        return !p || p->iterations < iterations;
    } catch (...) {
        return true;
    }
}

// Two empty texts compare equal here, unlike in verifyPassword, which refuses an empty password. A
// failed digest or allocation counts as different.
bool equalsConstantTime(const QString& a, const QString& b) noexcept {
    // Digests of equal length are compared whole, so neither the first difference nor the
    // length of the stored text shows in the time taken.
    unsigned char da[EVP_MAX_MD_SIZE], db[EVP_MAX_MD_SIZE];
    unsigned int la = 0, lb = 0;
    try {
        const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
        if (EVP_Digest(ua.constData(), size_t(ua.size()), da, &la, EVP_sha256(), nullptr) != 1 ||
            EVP_Digest(ub.constData(), size_t(ub.size()), db, &lb, EVP_sha256(), nullptr) != 1 || la != lb)
            return false;
    } catch (...) {
        return false;
    }
    const bool same = CRYPTO_memcmp(da, db, la) == 0;
    OPENSSL_cleanse(da, sizeof da);
    OPENSSL_cleanse(db, sizeof db);
    return same;
}

} // namespace crypto
