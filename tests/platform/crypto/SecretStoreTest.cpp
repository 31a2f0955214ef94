/*
 * Exercises a secret store against real key files under a temporary directory. A secret goes
 * through protect, becomes printable text starting with "ks1:", and must come back through
 * unprotect. Text that was altered or made with another key gives an empty result, while a missing
 * or unfit key file raises CryptoError. The key appears on disk at the first protect, and stores
 * on one folder share it, across processes too. POSIX calls supply the file rights and the forked
 * children.
 */
#include "platform/crypto/SecretStore.h"
#include "platform/crypto/CryptoError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using crypto::CryptoError;
using crypto::SecretStore;

namespace {

class SecretStoreTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QString folder() const { return dir.filePath(QStringLiteral("ayarlar/kavlor")); }
    QString keyPath() const { return QDir(folder()).filePath(QLatin1String(SecretStore::KeyFileName)); }
    QByteArray keyBytes() const {
        QFile f(keyPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Turns an expected CryptoError into its text. No throw gives an empty string, which fails the
    // checks for expected words, and another exception type passes through and fails the test.
    static QString messageOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const CryptoError& e) {
            return e.message();
        }
        return {};
    }
};

TEST_F(SecretStoreTest, RoundTripsTurkishLongAndEmptySecrets) {
    SecretStore store(folder());
    const QString cases[] = {QStringLiteral("İıŞşĞğÜüÖöÇç parola"), QString(), QStringLiteral("a"),
                             QString(5000, QChar(u'ş'))};
    for (const QString& secret : cases) {
        const QString text = store.protect(secret);
        EXPECT_TRUE(text.startsWith(QLatin1String("ks1:")));
        EXPECT_TRUE(SecretStore::isProtected(text));
        for (QChar c : text)
            ASSERT_TRUE(c.unicode() > 0x20 && c.unicode() < 0x7f) << "not printable";
        const auto back = store.unprotect(text);
        // An empty secret must come back as a present but empty value, because an absent one means
        // refusal. The assert also guards the read on the next line.
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, secret);
    }
    // A fresh nonce each time: the same secret never gives the same text.
    EXPECT_NE(store.protect(QStringLiteral("x")), store.protect(QStringLiteral("x")));
}

TEST_F(SecretStoreTest, RefusesEveryAlteredOrCutByte) {
    SecretStore store(folder());
    const QString text = store.protect(QStringLiteral("Gizli şifre"));
    const QByteArray body = QByteArray::fromBase64(text.mid(4).toLatin1());
    const auto wrap = [](const QByteArray& b) {
        return QStringLiteral("ks1:") + QString::fromLatin1(b.toBase64());
    };

    for (int i = 0; i < body.size(); ++i) { // nonce, ciphertext and tag
        QByteArray t = body;
        // Flipping the lowest bit gives a different byte whatever its value, such as 0x41 to 0x40,
        // so no round tests an unchanged text.
        t[i] = char(t[i] ^ 0x01);
        EXPECT_FALSE(store.unprotect(wrap(t)).has_value()) << "byte " << i;
    }
    for (int n : {0, 1, 12, 27, 28, int(body.size()) - 1})
        EXPECT_FALSE(store.unprotect(wrap(body.left(n))).has_value()) << "cut to " << n;
    EXPECT_FALSE(store.unprotect(wrap(body + 'x')).has_value());

    // These are refused by form alone, already in the static isProtected, which has no store to
    // work with. QByteArray::fromBase64 skips foreign characters by default, so a check that only
    // decoded would let the added line break through.
    const QString malformed[] = {QString(),
                                 QStringLiteral("düz parola"),
                                 QStringLiteral("ks1:"),
                                 QStringLiteral("ks2:") + text.mid(4),
                                 QStringLiteral("KS1:") + text.mid(4),
                                 text.left(text.size() - 1),
                                 text + QLatin1Char('='),
                                 text + QLatin1Char('\n'),
                                 QStringLiteral("ks1:@@@@") + text.mid(8),
                                 QStringLiteral("ks1:ş") + text.mid(5)};
    for (const QString& m : malformed) {
        EXPECT_FALSE(SecretStore::isProtected(m)) << m.toStdString();
        EXPECT_FALSE(store.unprotect(m).has_value()) << m.toStdString();
    }
}

TEST_F(SecretStoreTest, AnotherKeyIsRefused) {
    SecretStore mine(folder());
    SecretStore other(dir.filePath(QStringLiteral("baska")));
    const QString text = mine.protect(QStringLiteral("veritabanı yöneticisi"));
    // Gives the second store a key of its own. Without this call its folder would hold no key, and
    // unprotect would throw instead of returning an empty result.
    other.protect(QStringLiteral("kendi anahtarını oluştursun"));
    EXPECT_FALSE(other.unprotect(text).has_value());
}

TEST_F(SecretStoreTest, KeyFileIsPrivateAndReused) {
    QString text;
    {
        SecretStore store(folder());
        EXPECT_FALSE(QFile::exists(keyPath())); // nothing before first use
        text = store.protect(QStringLiteral("posta"));
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(keyPath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
    ASSERT_EQ(::stat(QFile::encodeName(folder()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u) << "a folder we create is private";

    const QByteArray key = keyBytes();
    SecretStore again(folder());
    EXPECT_EQ(again.unprotect(text), QStringLiteral("posta"));
    again.protect(QStringLiteral("yine"));
    EXPECT_EQ(keyBytes(), key);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temp file left";
}

// The steps build on one key file, so their order matters: rights too wide, rights restored but 33
// bytes, no file, then a link. A new store for each attempt has no key from an earlier read and
// must judge the file as it is now.
TEST_F(SecretStoreTest, BadKeyFileGivesClearError) {
    SecretStore first(folder());
    const QString text = first.protect(QStringLiteral("entegratör"));
    const QByteArray path = QFile::encodeName(keyPath());

    ASSERT_EQ(::chmod(path.constData(), 0644), 0);
    QString m = messageOf([&] { SecretStore(folder()).unprotect(text); });
    EXPECT_TRUE(m.contains(QStringLiteral("izinleri güvensiz"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QDir::toNativeSeparators(keyPath())));
    m = messageOf([&] { SecretStore(folder()).protect(QStringLiteral("x")); });
    EXPECT_TRUE(m.contains(QStringLiteral("izinleri güvensiz"))) << "never replaced by a new key";

    ASSERT_EQ(::chmod(path.constData(), 0600), 0);
    QFile f(keyPath());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("z");
    f.close();
    m = messageOf([&] { SecretStore(folder()).unprotect(text); });
    EXPECT_TRUE(m.contains(QStringLiteral("uzunluğu geçersiz"))) << m.toStdString();

    ASSERT_TRUE(QFile::remove(keyPath()));
    m = messageOf([&] { SecretStore(folder()).unprotect(text); });
    EXPECT_TRUE(m.contains(QStringLiteral("bulunamadı"))) << m.toStdString();
    EXPECT_FALSE(QFile::exists(keyPath())) << "reading never makes a key";
    EXPECT_FALSE(m.contains(QStringLiteral("entegratör")));

    // The target of the link does not exist. Following it would look like a missing key, so the
    // expected text is the one for an unreadable file.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("yok")), keyPath()));
    m = messageOf([&] { SecretStore(folder()).protect(QStringLiteral("x")); });
    EXPECT_TRUE(m.contains(QStringLiteral("okunamadı"))) << "a link is not followed";
}

TEST_F(SecretStoreTest, StoresAndProcessesOnOneFolderShareOneKey) {
    SecretStore a(folder());
    SecretStore b(folder());
    EXPECT_EQ(b.unprotect(a.protect(QStringLiteral("ortak"))), QStringLiteral("ortak"));

    // Several processes make their first use at the same moment on a fresh folder.
    const QString fresh = dir.filePath(QStringLiteral("yeni"));
    constexpr int Children = 6;
    // The pipe is a starting gate and no byte is sent through it. read blocks while a write end is
    // open and returns 0 once the last one is closed. A child must therefore close its own copy
    // first, or it would wait for itself.
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    pid_t pids[Children];
    for (int i = 0; i < Children; ++i) {
        pids[i] = ::fork();
        ASSERT_GE(pids[i], 0);
        // The child has to leave through _exit. Returning would run the rest of the test in the
        // child as well, and its destructors would delete the directory the other processes still
        // use.
        if (pids[i] == 0) {
            ::close(gate[1]);
            char c;
            while (::read(gate[0], &c, 1) > 0) {
            } // wait until the parent opens the gate
            int rc = 1;
            try {
                SecretStore store(fresh);
                QFile out(dir.filePath(QStringLiteral("cocuk%1.txt").arg(i)));
                if (out.open(QIODevice::WriteOnly) &&
                    out.write(store.protect(QStringLiteral("çocuk %1").arg(i)).toLatin1()) > 0)
                    rc = 0;
            } catch (...) {
                rc = 2;
            }
            ::_exit(rc);
        }
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (pid_t pid : pids) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // One store reads what six processes wrote, which works only if they all ended up with the
    // same key.
    SecretStore parent(fresh);
    for (int i = 0; i < Children; ++i) {
        QFile in(dir.filePath(QStringLiteral("cocuk%1.txt").arg(i)));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(parent.unprotect(QString::fromLatin1(in.readAll())), QStringLiteral("çocuk %1").arg(i));
    }
    EXPECT_EQ(QDir(fresh).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(SecretStoreTest, ChangingTheFolderChangesTheKey) {
    SecretStore store(folder());
    const QString text = store.protect(QStringLiteral("s"));
    // A key kept from the first folder would let the next call succeed, so the switch has to drop
    // it. Going back must find the old key again.
    store.setFolder(dir.filePath(QStringLiteral("diger")));
    EXPECT_THROW(store.unprotect(text), CryptoError); // no key there yet
    store.setFolder(folder());
    EXPECT_EQ(store.unprotect(text), QStringLiteral("s"));
}

} // namespace
