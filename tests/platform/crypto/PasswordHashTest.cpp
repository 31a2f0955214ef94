/*
 * Checks password hashing through the text it is stored as: four fields joined by "$", namely
 * scheme, iteration count, salt and hash. hashPassword writes that text, verifyPassword reads salt
 * and count back from it to test a password, and needsRehash judges from it whether the password
 * should be hashed again. Damaged text has to give a plain false from verifyPassword, while
 * hashPassword throws CryptoError on input it refuses. The comparison of clear texts is tested on
 * its own at the end.
 */
#include "platform/crypto/PasswordHash.h"
#include "platform/crypto/CryptoError.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace crypto;

namespace {

// Low count so the suite stays quick; the default is checked once below.
constexpr int Fast = 1000;

// The 22 base64 characters with "==" are a 16-byte salt, the 43 with "=" a 32-byte hash. With the
// default count the text is 13 + 1 + 6 + 1 + 24 + 1 + 44 = 90 characters, within the 128 allowed.
TEST(PasswordHash, DefaultFormVerifiesAndFitsTheColumn) {
    const QString stored = hashPassword(QStringLiteral("Şifre-İı 2024"));
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^pbkdf2-sha256\\$210000\\$[A-Za-z0-9+/]{22}==\\$[A-Za-z0-9+/]{43}=$"))
                    .match(stored)
                    .hasMatch())
        << stored.toStdString();
    EXPECT_LE(stored.size(), 128);
    EXPECT_TRUE(verifyPassword(QStringLiteral("Şifre-İı 2024"), stored));
    EXPECT_FALSE(verifyPassword(QStringLiteral("şifre-İı 2024"), stored));
    EXPECT_FALSE(needsRehash(stored));
}

TEST(PasswordHash, VerifiesOnlyTheSamePassword) {
    const QString stored = hashPassword(QStringLiteral("gizli"), Fast);
    EXPECT_TRUE(verifyPassword(QStringLiteral("gizli"), stored));
    // Each differs in one way: case, a trailing space, a missing letter, nothing at all, and a
    // dotless "ı" for "i". The empty password is simply wrong here, though hashPassword throws on
    // it.
    for (const char16_t* wrong : {u"Gizli", u"gizli ", u"gizl", u"", u"gızli"})
        EXPECT_FALSE(verifyPassword(QString::fromUtf16(wrong), stored));
}

TEST(PasswordHash, SaltDiffersForTheSamePassword) {
    const QString a = hashPassword(QStringLiteral("aynı"), Fast);
    const QString b = hashPassword(QStringLiteral("aynı"), Fast);
    // Section 2, counted from zero, is the salt. Since it goes into the hash, equal passwords do
    // not show as equal stored texts.
    EXPECT_NE(a.section(QLatin1Char('$'), 2, 2), b.section(QLatin1Char('$'), 2, 2));
    EXPECT_NE(a, b);
    EXPECT_TRUE(verifyPassword(QStringLiteral("aynı"), a));
    EXPECT_TRUE(verifyPassword(QStringLiteral("aynı"), b));
}

TEST(PasswordHash, IterationCountIsStoredAndDrivesRehash) {
    const QString stored = hashPassword(QStringLiteral("p"), 5000);
    EXPECT_TRUE(stored.startsWith(QLatin1String("pbkdf2-sha256$5000$")));
    EXPECT_TRUE(verifyPassword(QStringLiteral("p"), stored));
    // Without a second argument the count is measured against the default of 210000, so 5000 is
    // due for a new hash; measured against 5000 it is not.
    EXPECT_TRUE(needsRehash(stored));
    EXPECT_FALSE(needsRehash(stored, 5000));
    EXPECT_TRUE(needsRehash(QStringLiteral("bozuk")));
    // The count is part of the hash: changing it in the stored text breaks the match.
    QString altered = stored;
    altered.replace(QLatin1String("$5000$"), QLatin1String("$5001$"));
    EXPECT_FALSE(verifyPassword(QStringLiteral("p"), altered));
}

TEST(PasswordHash, MalformedFormsVerifyFalse) {
    const QString good = hashPassword(QStringLiteral("p"), Fast);
    const QStringList f = good.split(QLatin1Char('$'));
    const auto join = [](QStringList l) { return l.join(QLatin1Char('$')); };
    // Returns the good form with field i replaced, so that each case below breaks one thing and
    // keeps the rest valid.
    auto with = [&](int i, const QString& v) {
        QStringList l = f;
        l[i] = v;
        return join(l);
    };
    // "+1000" and "01000" mean the same number as the good form's count, so only a strict reading
    // of the digits refuses them. "99999999999" does not fit in 32 bits. The salt "AAAA" is valid
    // base64 but decodes to 3 bytes instead of 16, and a hash cut to 40 characters gives 30 bytes
    // instead of 32.
    const QString malformed[] = {QString(),
                                 QStringLiteral("p"),
                                 QStringLiteral("$$$"),
                                 good + QLatin1Char('$'),
                                 join(f.mid(0, 3)),
                                 with(0, QStringLiteral("pbkdf2-sha1")),
                                 with(0, QStringLiteral("PBKDF2-SHA256")),
                                 with(1, QString()),
                                 with(1, QStringLiteral("-1000")),
                                 with(1, QStringLiteral("+1000")),
                                 with(1, QStringLiteral("01000")),
                                 with(1, QStringLiteral("1e4")),
                                 with(1, QStringLiteral("999")),
                                 with(1, QStringLiteral("99999999999")),
                                 with(1, QStringLiteral("2000000000")),
                                 with(2, QString()),
                                 with(2, QStringLiteral("!!!!")),
                                 with(2, QStringLiteral("AAAA")),
                                 with(3, f[3].left(40)),
                                 with(3, f[3] + QStringLiteral("AAAA")),
                                 with(3, QStringLiteral("ş") + f[3].mid(1)),
                                 good + QLatin1Char(' '),
                                 QLatin1Char(' ') + good};
    for (const QString& m : malformed) {
        EXPECT_FALSE(verifyPassword(QStringLiteral("p"), m)) << m.toStdString();
        // Text that cannot be read also counts as due for a new hash, so needsRehash alone does
        // not say that a stored hash is valid.
        EXPECT_TRUE(needsRehash(m)) << m.toStdString();
    }
    // The untouched form still verifies, so the failures above come from the damage and not from
    // the password.
    EXPECT_TRUE(verifyPassword(QStringLiteral("p"), good));
}

TEST(PasswordHash, RefusesEmptyPasswordAndBadCounts) {
    EXPECT_THROW(hashPassword(QString()), CryptoError);
    try {
        hashPassword(QString(), Fast);
    } catch (const CryptoError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Boş parola kabul edilmez."));
    }
    // One below the minimum and one above the maximum are both refused with an exception; the
    // count is not moved into the range.
    EXPECT_THROW(hashPassword(QStringLiteral("p"), MinPasswordIterations - 1), CryptoError);
    EXPECT_THROW(hashPassword(QStringLiteral("p"), MaxPasswordIterations + 1), CryptoError);
    EXPECT_THROW(hashPassword(QStringLiteral("p"), 0), CryptoError);
}

TEST(PasswordHash, ClearTextComparedWhole) {
    EXPECT_TRUE(equalsConstantTime(QStringLiteral("Şifre-İı"), QStringLiteral("Şifre-İı")));
    // Two empty texts are equal here, unlike in hashing, where an empty password is refused. A
    // caller that must not accept an empty password has to check for it separately.
    EXPECT_TRUE(equalsConstantTime(QString(), QString()));
    // The shorter and the longer text share their whole beginning with the original, so a
    // comparison that stopped at the shorter length would pass them.
    for (const char16_t* other : {u"şifre-İı", u"Şifre-İ", u"Şifre-İıx", u"", u"Sifre-Ii"})
        EXPECT_FALSE(equalsConstantTime(QStringLiteral("Şifre-İı"), QString::fromUtf16(other)));
}

} // namespace
