// Encrypts short texts with AES-256-GCM under a key file that is created on first use, and opens
// them again. protect and unprotect take fMutex and get the key from key(), which loads and checks
// the file once and then answers from fKey until forgetKey wipes it. protect may create the file,
// unprotect may not. A protected text is the prefix plus base64 of nonce, ciphertext and tag, and
// decodeBody checks that form without needing the key. A text that does not decrypt gives nullopt,
// while trouble with the key file throws CryptoError.
#define OPENSSL_API_COMPAT 30000
#define OPENSSL_NO_DEPRECATED
#include "platform/crypto/SecretStore.h"

#include "platform/crypto/CryptoError.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace crypto {

namespace {

constexpr int NonceSize = 12;
constexpr int TagSize = 16;
// Binds the format version to the ciphertext, so a text cannot be replayed under another version.
constexpr char Aad[] = "ks1";

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

QString reason(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

// The error number comes in as a value because the calls made while building the message may
// change errno. Zero means there is no system reason to add.
[[noreturn]] void fail(const QString& text, const QString& path, int err = 0) {
    QString message = text.arg(QDir::toNativeSeparators(path));
    if (err != 0) message += QStringLiteral(" (%1)").arg(reason(err));
    throw CryptoError(message);
}

// Owns one file descriptor and closes it at the end of the scope, also when fail() throws. A
// negative value stands for no descriptor, so a failed open can be put in directly.
class Fd {
public:
    explicit Fd(int fd) : fFd(fd) {}
    ~Fd() {
        if (fFd >= 0) ::close(fFd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fFd; }
    // Gives the descriptor up, so that the caller can close it and see the result without the
    // destructor closing it a second time.
    int release() { return std::exchange(fFd, -1); }

private:
    int fFd;
};

// Creates the missing parts of the folder readable by the owner only; existing parts stay as they are.
void makeFolder(const QString& folder) {
    // The path is made absolute and cleaned first, so the loop can build it from the root with no
    // ".." among the parts.
    const QString abs = QDir::cleanPath(QDir(folder).absolutePath());
    const QStringList parts = abs.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path;
    for (const QString& part : parts) {
        path += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(path);
        // For /home/u/app this tries /home, /home/u and /home/u/app in turn; EEXIST just means
        // that level is there already. The mode 0700 applies to levels created here.
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            fail(QStringLiteral("Anahtar klasörü oluşturulamadı: %1"), path, errno);
    }
}

// read() may return fewer bytes than asked for or be interrupted by a signal, hence the loop. An
// end of file before size bytes gives false.
bool readAll(int fd, unsigned char* out, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, out + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Repeats after a short write or an interruption; false means that some of the data may already be
// in the file.
bool writeAll(int fd, const unsigned char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Flushes the folder entry, so that a newly linked key file keeps its name after a power loss. A
// failure is not reported, as the key is already in place and usable.
void syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The decoded body of a protected text: nonce | ciphertext | tag. Empty when the text is not one.
std::optional<QByteArray> decodeBody(const QString& text) {
    const QLatin1String prefix(SecretStore::Prefix);
    if (!text.startsWith(prefix)) return std::nullopt;
    const QStringView body = QStringView(text).mid(prefix.size());
    for (QChar c : body)
        if (c.unicode() > 0x7f) return std::nullopt;
    // The range check above makes this conversion lossless. The smallest accepted body is 12 + 0 +
    // 16 = 28 bytes, an encrypted empty secret, so a caller can subtract both sizes without going
    // negative.
    const QByteArray encoded = body.toLatin1();
    auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    // Only the canonical encoding: a second spelling of the same bytes is not ours.
    if (decoded.decoded.size() < NonceSize + TagSize || decoded.decoded.toBase64() != encoded)
        return std::nullopt;
    return decoded.decoded;
}

} // namespace

SecretStore::SecretStore()
    : SecretStore(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)) {}

SecretStore::SecretStore(const QString& folder) : fFolder(folder) {}

SecretStore::~SecretStore() {
    forgetKey();
}

QString SecretStore::folder() const {
    std::lock_guard lock(fMutex);
    return fFolder;
}

void SecretStore::setFolder(const QString& folder) {
    std::lock_guard lock(fMutex);
    // The loaded key belongs to the old folder; forgetting it makes the next protect or unprotect
    // read the key file of the new one. forgetKey takes no lock itself, since fMutex is held here
    // and is not recursive.
    forgetKey();
    fFolder = folder;
}

QString SecretStore::keyFilePath() const {
    std::lock_guard lock(fMutex);
    return QDir(fFolder).filePath(QLatin1String(KeyFileName));
}

// Without a loaded key there is nothing to wipe (every failed load wipes what it read), and a store
// that was never used does not load libcrypto at its end.
void SecretStore::forgetKey() {
    if (!fKeyLoaded) return;
    OPENSSL_cleanse(fKey.data(), fKey.size());
    fKeyLoaded = false;
}

// Loads the key, creating the key file when asked and it does not exist yet. Called with fMutex held.
const unsigned char* SecretStore::key(bool create) const {
    // After the first load the file is not looked at again until the folder is set anew. The
    // pointer leads into fKey, so the caller must keep fMutex locked while using it.
    if (fKeyLoaded) return fKey.data();
    if (fFolder.isEmpty()) throw CryptoError(QStringLiteral("Anahtar klasörü belirlenemedi."));
    const QString path = QDir(fFolder).filePath(QLatin1String(KeyFileName));
    const QByteArray native = QFile::encodeName(path);

    // Two rounds: when another process creates the file between our read and our create, read its key.
    for (int round = 0; round < 2; ++round) {
        // O_NOFOLLOW makes the open fail when the key file name is a symbolic link; that error is
        // not ENOENT, so it is reported and no new key is made.
        Fd fd(::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (fd.get() >= 0) {
            // The checks use the open descriptor and not the path, so they hold for the very file
            // that is read below.
            struct stat st {};
            if (::fstat(fd.get(), &st) != 0)
                fail(QStringLiteral("Anahtar dosyası okunamadı: %1"), path, errno);
            if (!S_ISREG(st.st_mode)) fail(QStringLiteral("Anahtar dosyası düz bir dosya değil: %1"), path);
            if (st.st_uid != ::geteuid())
                fail(QStringLiteral("Anahtar dosyası başka bir kullanıcıya ait: %1"), path);
            // Refuses a file with a permission bit for group or others: 0640 & 077 leaves 040 and
            // fails, while 0600 and 0400 leave 0 and pass.
            if ((st.st_mode & 077) != 0)
                fail(QStringLiteral("Anahtar dosyasının izinleri güvensiz (yalnızca sahibi okuyabilmeli, "
                                    "0600): %1"),
                     path);
            if (st.st_size != KeySize) fail(QStringLiteral("Anahtar dosyasının uzunluğu geçersiz: %1"), path);
            if (!readAll(fd.get(), fKey.data(), fKey.size())) {
                // errno is saved before the wipe and the message building. fKeyLoaded is still
                // false, so a partly read key is not used by a later call.
                const int err = errno;
                OPENSSL_cleanse(fKey.data(), fKey.size());
                fail(QStringLiteral("Anahtar dosyası okunamadı: %1"), path, err);
            }
            fKeyLoaded = true;
            return fKey.data();
        }
        if (errno != ENOENT) fail(QStringLiteral("Anahtar dosyası okunamadı: %1"), path, errno);
        // unprotect stops here: a newly made key could not open a text that was protected before.
        if (!create) fail(QStringLiteral("Anahtar dosyası bulunamadı: %1"), path);

        // Write the whole key to a private temp file, then publish it with link(): the key file
        // appears complete or not at all, and link() never replaces a key another process made first.
        makeFolder(fFolder);
        // The temp file lies in the same folder because link() cannot cross file systems. mkstemp
        // replaces the X characters in place, so temp then holds the real name.
        QByteArray temp = QFile::encodeName(QDir(fFolder).filePath(QStringLiteral(".secrets.key.XXXXXX")));
        Fd tfd(::mkstemp(temp.data()));
        if (tfd.get() < 0) fail(QStringLiteral("Anahtar dosyası oluşturulamadı: %1"), path, errno);
        const auto dropTemp = [&] { ::unlink(temp.constData()); };
        if (RAND_bytes(fKey.data(), KeySize) != 1) {
            OPENSSL_cleanse(fKey.data(), fKey.size());
            dropTemp();
            throw CryptoError(QStringLiteral("Rastgele sayı üretilemedi."));
        }
        // Mode, content, flush and close all have to succeed before the file gets its final name.
        // release() hands the descriptor over, so the destructor does not close it again.
        if (::fchmod(tfd.get(), 0600) != 0 || !writeAll(tfd.get(), fKey.data(), fKey.size()) ||
            ::fsync(tfd.get()) != 0 || ::close(tfd.release()) != 0) {
            const int err = errno;
            OPENSSL_cleanse(fKey.data(), fKey.size());
            dropTemp();
            fail(QStringLiteral("Anahtar dosyası oluşturulamadı: %1"), path, err);
        }
        const int linked = ::link(temp.constData(), native.constData());
        // Saved before dropTemp, whose unlink may change errno. The temp name goes in either case;
        // after a successful link the key file keeps the content alive.
        const int err = errno;
        dropTemp();
        if (linked == 0) {
            syncFolder(fFolder);
            fKeyLoaded = true;
            return fKey.data();
        }
        // The other process's key wins: ours is wiped, and on EEXIST the second round opens the
        // file that got there first.
        OPENSSL_cleanse(fKey.data(), fKey.size());
        if (err != EEXIST) fail(QStringLiteral("Anahtar dosyası oluşturulamadı: %1"), path, err);
    }
    // Reached when in both rounds the file was absent at open and present at link.
    fail(QStringLiteral("Anahtar dosyası okunamadı: %1"), path);
}

QString SecretStore::protect(const QString& secret) const {
    std::lock_guard lock(fMutex);
    const unsigned char* k = key(true);

    QByteArray plain = secret.toUtf8();
    // One buffer holds the three parts in a row: with a 10-byte secret the nonce takes bytes 0 to
    // 11, the ciphertext 12 to 21 and the tag 22 to 37.
    QByteArray out(NonceSize + plain.size() + TagSize, Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    auto* cipher = nonce + NonceSize;
    auto* tag = cipher + plain.size();
    const auto wipePlain = [&] { OPENSSL_cleanse(plain.data(), size_t(plain.size())); };

    // A new nonce per call is essential, since GCM loses its protection when a nonce repeats under
    // one key. It also makes two protections of the same secret differ.
    if (RAND_bytes(nonce, NonceSize) != 1) {
        wipePlain();
        throw CryptoError(QStringLiteral("Rastgele sayı üretilemedi."));
    }
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int len = 0, finalLen = 0;
    OSSL_PARAM getTag[] = {OSSL_PARAM_construct_octet_string(OSSL_CIPHER_PARAM_AEAD_TAG, tag, TagSize),
                           OSSL_PARAM_construct_end()};
    // The order is fixed: key and nonce, then Aad (a null output means authenticated but not
    // encrypted), then the data, the final step and last the tag, which exists just after the
    // final step. GCM output is as long as its input, so finalLen has to be 0.
    const bool ok =
        ctx && EVP_EncryptInit_ex2(ctx.get(), EVP_aes_256_gcm(), k, nonce, nullptr) == 1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(Aad),
                          int(sizeof(Aad) - 1)) == 1 &&
        EVP_EncryptUpdate(ctx.get(), cipher, &len, reinterpret_cast<const unsigned char*>(plain.constData()),
                          int(plain.size())) == 1 &&
        len == plain.size() && EVP_EncryptFinal_ex(ctx.get(), cipher + len, &finalLen) == 1 &&
        finalLen == 0 && EVP_CIPHER_CTX_get_params(ctx.get(), getTag) == 1;
    wipePlain();
    if (!ok) throw CryptoError(QStringLiteral("Şifreleme başarısız oldu."));
    return QLatin1String(Prefix) + QString::fromLatin1(out.toBase64());
}

std::optional<QString> SecretStore::unprotect(const QString& text) const {
    // Decoding comes before the lock and the key, so a text without the protected form gives
    // nullopt even where no key file exists.
    std::optional<QByteArray> body = decodeBody(text);
    if (!body) return std::nullopt;

    std::lock_guard lock(fMutex);
    const unsigned char* k = key(false);

    const auto* nonce = reinterpret_cast<const unsigned char*>(body->constData());
    const auto* cipher = nonce + NonceSize;
    // Not negative, because decodeBody demanded at least 28 bytes: a body of 38 bytes leaves 10
    // for the ciphertext.
    const int cipherSize = int(body->size()) - NonceSize - TagSize;
    unsigned char tag[TagSize];
    std::memcpy(tag, cipher + cipherSize, TagSize);

    QByteArray plain(cipherSize, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int len = 0, finalLen = 0;
    OSSL_PARAM setTag[] = {OSSL_PARAM_construct_octet_string(OSSL_CIPHER_PARAM_AEAD_TAG, tag, TagSize),
                           OSSL_PARAM_construct_end()};
    if (!ctx) throw CryptoError(QStringLiteral("Şifre çözme başarısız oldu."));
    // The tag check in the final step refuses a wrong key and any altered byte.
    const bool ok = EVP_DecryptInit_ex2(ctx.get(), EVP_aes_256_gcm(), k, nonce, nullptr) == 1 &&
                    EVP_DecryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(Aad),
                                      int(sizeof(Aad) - 1)) == 1 &&
                    EVP_DecryptUpdate(ctx.get(), out, &len, cipher, cipherSize) == 1 && len == cipherSize &&
                    EVP_CIPHER_CTX_set_params(ctx.get(), setTag) == 1 &&
                    EVP_DecryptFinal_ex(ctx.get(), out + len, &finalLen) == 1 && finalLen == 0;
    // Decryption yields bytes before the tag has been checked. They go into the result just when
    // the final step accepted the tag, and the buffer is wiped either way.
    std::optional<QString> result;
    if (ok) result = QString::fromUtf8(plain);
    OPENSSL_cleanse(plain.data(), size_t(plain.size()));
    return result;
}

bool SecretStore::isProtected(const QString& text) {
    return decodeBody(text).has_value();
}

} // namespace crypto
