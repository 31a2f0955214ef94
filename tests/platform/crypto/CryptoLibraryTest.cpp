#include "platform/crypto/PasswordHash.h"
#include "platform/crypto/SecretStore.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

namespace {

bool cryptoLoaded() {
    void* h = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h != nullptr;
}

// Each step in turn; the exit code names the first step that went wrong. The process ends through
// exit(), so that its own temp folder goes with it.
[[noreturn]] void firstUseSteps(const QString& folder) {
    if (cryptoLoaded()) std::exit(1); // this suite does not link libcrypto
    {
        // A store that is made, asked whether a text is a protected one, and let go without a key.
        crypto::SecretStore store(folder);
        if (crypto::SecretStore::isProtected(QStringLiteral("ks1:AAAA"))) std::exit(2);
        if (crypto::needsRehash(QStringLiteral("düz metin")) != true) std::exit(3);
    }
    if (cryptoLoaded()) std::exit(4);
    crypto::SecretStore store(folder);
    const QString text = store.protect(QStringLiteral("Yönetici parolası"));
    if (!cryptoLoaded()) std::exit(5);
    if (store.unprotect(text) != QStringLiteral("Yönetici parolası")) std::exit(6);
    const QString hash = crypto::hashPassword(QStringLiteral("şifre"), crypto::MinPasswordIterations);
    if (!crypto::verifyPassword(QStringLiteral("şifre"), hash) ||
        crypto::verifyPassword(QStringLiteral("sifre"), hash))
        std::exit(7);
    if (!crypto::equalsConstantTime(QStringLiteral("İı"), QStringLiteral("İı"))) std::exit(8);
    std::exit(0);
}

// libcrypto is loaded at the first key, hash or secret, not at the start; a process of its own (the
// test program started again for this test alone), where nothing has loaded it before.
TEST(CryptoLibrary, IsLoadedAtTheFirstUseAndThenWorks) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir dir(TestSupport::suiteTempDir() + QStringLiteral("/anahtar-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    EXPECT_EXIT(firstUseSteps(dir.filePath(QStringLiteral("anahtar"))), testing::ExitedWithCode(0), "");
}

} // namespace
