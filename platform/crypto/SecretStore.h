#pragma once
// Encrypts the secrets the program must keep (passwords of integrators, mail, the database
// administrator, ...) so that settings and database columns never hold them in the clear.
// AES-256-GCM with a per-user key file kept in the user's private configuration folder,
// outside the database and the program.
#include <QString>
#include <array>
#include <mutex>
#include <optional>

namespace crypto {

class SecretStore {
public:
    // Name of the key file inside the store's folder.
    static constexpr const char* KeyFileName = "secrets.key";
    // Prefix of every protected text; the number is the format version.
    static constexpr const char* Prefix = "ks1:";

    // The key lives in QStandardPaths::AppConfigLocation.
    SecretStore();
    explicit SecretStore(const QString& folder);
    ~SecretStore();
    SecretStore(const SecretStore&) = delete;
    SecretStore& operator=(const SecretStore&) = delete;

    QString folder() const;
    void setFolder(const QString& folder);
    QString keyFilePath() const;

    // Printable protected form ("ks1:" + base64 of nonce | ciphertext | tag). Creates the key
    // file on first use. Throws CryptoError when the key file cannot be made or read.
    QString protect(const QString& secret) const;

    // The secret back, or nullopt when the text is not a protected text, was altered or cut,
    // or was protected with another key. Throws CryptoError when the key file is missing,
    // unreadable, of the wrong length or readable by others.
    std::optional<QString> unprotect(const QString& text) const;

    // True when the text has the protected form (it may still fail to decrypt).
    static bool isProtected(const QString& text);

private:
    static constexpr int KeySize = 32;
    const unsigned char* key(bool create) const;
    void forgetKey();

    QString fFolder;
    mutable std::mutex fMutex;
    mutable std::array<unsigned char, KeySize> fKey{};
    mutable bool fKeyLoaded = false;
};

} // namespace crypto
