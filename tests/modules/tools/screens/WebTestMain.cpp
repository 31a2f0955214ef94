// This suite's own main (it stands in for the shared one). The browser engine's sandbox cannot start
// as root, and the tests run as root: for this test program alone the sandbox is switched off. The
// program itself never switches it off.
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// The browser engine frees some of its own objects through a base of another size, wholly inside its
// library (which is not built with the sanitizer): the size check of delete is off for this program
// alone, every other check stays.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
#endif

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("XDG_DATA_HOME", QFile::encodeName(TestSupport::suiteTempDir() + QStringLiteral("/kullanici")));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // as the program does
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
