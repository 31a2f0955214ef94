#include "tests/support/Odak.h"
#include "tests/support/TestSupport.h"

#include "platform/firebird/ClientLocale.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Files the program writes for the user land in the suite's own folder, not the real home.
    qputenv("XDG_DATA_HOME", QFile::encodeName(TestSupport::suiteTempDir() + QStringLiteral("/kullanici")));
    // What the program and the tests put in the temp folder (the program's own folder, pictures,
    // files of a child process, also of one that was killed) goes with the suite's folder.
    qputenv("TMPDIR", QFile::encodeName(TestSupport::suiteTempDir()));
    // Without one Qt makes its runtime folder under the temp folder by a fixed name, kept after the run.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString calisma = TestSupport::suiteTempDir() + QStringLiteral("/calisma");
        QDir().mkpath(calisma);
        QFile::setPermissions(calisma, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(calisma));
    }
    QApplication app(argc, argv);
    TestSupport::odagiIzle();
    fb::useNeutralClientLocale(); // as the program does
    if (const std::optional<int> cikis = TestSupport::cocukCalistir()) return *cikis;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
