/*
 * Checks os::privateTempFolder() inside a system temporary folder that each test has to itself.
 * The fixture empties a folder named after the running test and points TMPDIR at it, and the tests
 * then look at the returned path, its mode bits and the exceptions for a folder that is refused.
 */
#include "platform/os/TempFolder.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Points the system temporary folder at a fresh folder of the suite for one test.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        old = qgetenv("TMPDIR");
        root = QDir(TestSupport::suiteTempDir())
                   .filePath(
                       QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A rerun would find the folder of the last run here, and the mkdir() calls of the refusal
        // test would then fail.
        QDir(root).removeRecursively();
        QDir().mkpath(root);
        qputenv("TMPDIR", QFile::encodeName(root));
        expected = root + QStringLiteral("/KavlorSet-%1/").arg(::getuid());
    }
    void TearDown() override { qputenv("TMPDIR", old); }
    QByteArray old;
    QString root, expected;
};

} // namespace

TEST_F(TempFolderTest, CreatedForTheOwnerAloneAndReused) {
    EXPECT_EQ(os::privateTempFolder(), expected);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(expected).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(os::privateTempFolder(), expected) << "an existing folder of ours is used again";
}

TEST_F(TempFolderTest, AFolderOthersCanReachOrALinkIsRefused) {
    // Without its trailing slash the path names the entry itself, as symlink() below needs.
    const QByteArray path = QFile::encodeName(expected.chopped(1));
    ASSERT_EQ(::mkdir(path.constData(), 0777), 0);
    // mkdir() masks its mode with the umask; chmod() sets 0777 exactly.
    ASSERT_EQ(::chmod(path.constData(), 0777), 0);
    EXPECT_THROW(os::privateTempFolder(), std::runtime_error);

    ASSERT_EQ(::rmdir(path.constData()), 0);
    // The link leads to a 0700 folder of the same user, so only the link itself can be the cause
    // of the refusal.
    const QByteArray elsewhere = QFile::encodeName(root + QStringLiteral("/elsewhere"));
    ASSERT_EQ(::mkdir(elsewhere.constData(), 0700), 0);
    ASSERT_EQ(::symlink(elsewhere.constData(), path.constData()), 0);
    EXPECT_THROW(os::privateTempFolder(), std::runtime_error);
}
