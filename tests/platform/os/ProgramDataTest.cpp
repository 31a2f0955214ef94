#include "platform/os/ProgramData.h"

#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Run from the build folder (no installed data beside it): the data of the tree that was built.
TEST(ProgramData, BuildTreeReadsTheSourceData) {
    const QFileInfo folder(os::programDataFolder());
    EXPECT_TRUE(folder.isAbsolute());
    EXPECT_EQ(folder.canonicalFilePath(),
              QFileInfo(TestSupport::sourceDir() + QStringLiteral("/data")).canonicalFilePath());
    EXPECT_TRUE(QFileInfo(os::programDataPath(QStringLiteral("tasarim/Yonetim.xml"))).isFile());
}

} // namespace
