#include "tests/support/TestSupport.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (const std::optional<int> cikis = TestSupport::cocukCalistir()) return *cikis;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
