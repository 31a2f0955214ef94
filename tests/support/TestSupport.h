#pragma once
// Shared helpers of the test suites: private temp folders and the test Firebird server.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class QObject;
class QProcess;
class QTemporaryDir;

namespace TestSupport {

// A temp folder that lives until the end of the test process. A child started with
// KAVLOR_TEST_KLASORU set works in that folder instead, which its parent keeps.
QString suiteTempDir();

// A fresh path for a new database file in the suite's temp folder ("<name>.fdb").
QString newDatabasePath(const QString& name);

// "127.0.0.1/<port>" of the private test server, or empty when the suite runs without it: the fixed
// KAVLOR_TEST_SERVER, else the address the server wrote when it started (KAVLOR_TEST_SERVER_FILE).
QString testServer();

// Connection text for a database on the test server, e.g. "127.0.0.1/3057:/tmp/.../x.fdb".
QString serverDatabase(const QString& name);

// Administrator of the test databases. The password comes from KAVLOR_FB_ADMIN_PASSWORD
// (tools/setup installs the server with the same setting).
QString adminUser();
QString adminPassword();

// Root of the source tree (for data files shipped with the program).
QString sourceDir();

// Child processes of a suite: the test executable started again with KAVLOR_TEST_COCUK set runs that
// one registered body instead of the tests, so a child is never a test of its own (listed, skipped).
// Register with KAVLOR_TEST_COCUGU(Name) { ...; return exit code; }.
using CocukGovdesi = int (*)();
struct CocukKaydi {
    CocukKaydi(const char* ad, CocukGovdesi govde);
};
// Starts this executable as the child `ad` with `ortam` and extra command-line arguments.
void cocukBaslat(QProcess& surec, const char* ad, QProcessEnvironment ortam,
                 const QStringList& argumanlar = {});
// For main: the exit code of the child this process was started as; none for a test run.
std::optional<int> cocukCalistir();

// The seed of a test's random choices: KAVLOR_TEST_TOHUM when set (to replay a failure), else a fresh
// one. It is printed and kept with the test's result.
quint32 testTohumu();

// Runs `is` from the event loop, typically while a modal window waits in exec(). An ASSERT_* that fails
// inside `is` returns from `is` only, leaving the window open and the test waiting on it: after a
// fatal failure the modal windows are closed, and so are those that open later in the failing test.
// With `baglam`, nothing runs once that object is gone; nor, in any case, once the test that queued it
// has ended (it failed or returned before its window opened).
void modalIcinde(std::function<void()> is);
void modalIcinde(QObject* baglam, std::function<void()> is);
// For callbacks that drive a modal window themselves: call after the callback; does nothing unless
// the current test has a fatal failure.
void basarisizsaModallariKapat();

// Waits until a fake server listening on its own thread runs (cpp-httplib's Server); false when it
// did not within `sure`.
template <class Sunucu>
bool sunucuHazir(const Sunucu& sunucu, std::chrono::milliseconds sure = std::chrono::seconds(10)) {
    const auto son = std::chrono::steady_clock::now() + sure;
    while (!sunucu.is_running()) {
        if (std::chrono::steady_clock::now() >= son) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace TestSupport

#define KAVLOR_TEST_COCUGU(ad)                                                                               \
    static int ad##Govdesi();                                                                                \
    static const TestSupport::CocukKaydi ad##Kaydi(#ad, &ad##Govdesi);                                       \
    static int ad##Govdesi()
