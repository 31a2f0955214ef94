#include "tests/support/TestSupport.h"

#include "platform/firebird/ClientLocale.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Files the program writes for the user land in the suite's own folder, not the real home.
    qputenv("XDG_DATA_HOME", QFile::encodeName(TestSupport::suiteTempDir() + QStringLiteral("/kullanici")));
    QApplication app(argc, argv);
    fb::useNeutralClientLocale(); // as the program does
    if (const std::optional<int> cikis = TestSupport::cocukCalistir()) return *cikis;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
