#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

namespace {
constexpr const char* kKlasorDegiskeni = "KAVLOR_TEST_KLASORU";
}

QString suiteTempDir() {
    // A child works in its parent's folder, which outlives the child for the parent's checks.
    static const QString given = qEnvironmentVariable(kKlasorDegiskeni);
    if (!given.isEmpty()) return given;
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kavlor-test-XXXXXX"));
    return dir.path();
}

QString newDatabasePath(const QString& name) {
    const QString shortId = QUuid::createUuid().toString(QUuid::Id128).left(8);
    return suiteTempDir() + QLatin1Char('/') + name + QLatin1Char('-') + shortId + QStringLiteral(".fdb");
}

QString testServer() {
    const QString fixed = qEnvironmentVariable("KAVLOR_TEST_SERVER");
    if (!fixed.isEmpty()) return fixed;
    // The server's own record of the port it took at its start.
    QFile f(qEnvironmentVariable("KAVLOR_TEST_SERVER_FILE"));
    if (f.fileName().isEmpty() || !f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).trimmed();
}

QString serverDatabase(const QString& name) {
    const QString server = testServer();
    if (server.isEmpty()) return {};
    return server + QLatin1Char(':') + newDatabasePath(name);
}

QString adminUser() {
    return QStringLiteral("SYSDBA");
}

QString adminPassword() {
    const QString p = qEnvironmentVariable("KAVLOR_FB_ADMIN_PASSWORD");
    return p.isEmpty() ? QStringLiteral("masterkey") : p;
}

QString sourceDir() {
    const QString s = qEnvironmentVariable("KAVLOR_SOURCE_DIR");
    return s.isEmpty() ? QDir::currentPath() : s;
}

namespace {

constexpr const char* kCocukDegiskeni = "KAVLOR_TEST_COCUK";

std::map<std::string, CocukGovdesi>& cocuklar() {
    static std::map<std::string, CocukGovdesi> c;
    return c;
}

} // namespace

CocukKaydi::CocukKaydi(const char* ad, CocukGovdesi govde) {
    cocuklar()[ad] = govde;
}

void cocukBaslat(QProcess& surec, const char* ad, QProcessEnvironment ortam, const QStringList& argumanlar) {
    ortam.insert(QString::fromLatin1(kCocukDegiskeni), QString::fromLatin1(ad));
    // A folder of its own inside this suite's, which goes with the suite's even when the child is
    // killed before it could clear up after itself.
    const QString klasor = QString::fromLatin1(kKlasorDegiskeni);
    if (!ortam.contains(klasor)) {
        const QString kendi =
            suiteTempDir() + QStringLiteral("/cocuk-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        QDir().mkpath(kendi);
        ortam.insert(klasor, kendi);
    }
    surec.setProcessEnvironment(ortam);
    surec.start(QCoreApplication::applicationFilePath(), argumanlar);
}

quint32 testTohumu() {
    bool var = false;
    quint32 tohum = qEnvironmentVariable("KAVLOR_TEST_TOHUM").toUInt(&var);
    if (!var) tohum = QRandomGenerator::system()->generate();
    std::printf("random seed %u (KAVLOR_TEST_TOHUM=%u replays it)\n", tohum, tohum);
    std::fflush(stdout);
    ::testing::Test::RecordProperty("KAVLOR_TEST_TOHUM", std::to_string(tohum));
    return tohum;
}

namespace {

void modallariKapat() {
    while (QWidget* w = QApplication::activeModalWidget()) {
        // done() rather than reject(): a window may ask before it is rejected.
        if (auto* d = qobject_cast<QDialog*>(w))
            d->done(QDialog::Rejected);
        else
            w->close();
        if (QApplication::activeModalWidget() == w) w->hide();
        if (QApplication::activeModalWidget() == w) break;
    }
}

} // namespace

void basarisizsaModallariKapat() {
    if (!::testing::Test::HasFatalFailure()) return;
    modallariKapat();
    // The test goes on after the failed callback and may open another window: closed as it opens.
    static QPointer<QTimer> kapatici;
    if (kapatici) return;
    kapatici = new QTimer(QCoreApplication::instance());
    QObject::connect(kapatici, &QTimer::timeout, [] {
        if (::testing::Test::HasFatalFailure()) return modallariKapat();
        kapatici->deleteLater(); // the next test
    });
    kapatici->start(20);
}

namespace {

// The work modalIcinde queues belongs to the test that queued it: each piece waits on an object of
// its own, and these go when the test ends. Work of a test that failed, or returned, before its
// window opened is so dropped with the test, instead of running in a later test with the ended
// test's locals.
class TestinIsleri : public ::testing::EmptyTestEventListener {
public:
    static QObject* yeni(QObject* baglam) {
        static TestinIsleri* const izleyici = [] {
            auto* i = new TestinIsleri;
            ::testing::UnitTest::GetInstance()->listeners().Append(i); // the listeners own it
            return i;
        }();
        auto& bekleyen = izleyici->bekleyen_;
        std::erase_if(bekleyen, [](const QPointer<QObject>& p) { return p.isNull(); });
        return bekleyen.emplace_back(new QObject(baglam));
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        for (const QPointer<QObject>& p : std::exchange(bekleyen_, {}))
            delete p.data();
    }

private:
    std::vector<QPointer<QObject>> bekleyen_;
};

} // namespace

void modalIcinde(std::function<void()> is) {
    modalIcinde(QCoreApplication::instance(), std::move(is));
}

void modalIcinde(QObject* baglam, std::function<void()> is) {
    QTimer::singleShot(0, TestinIsleri::yeni(baglam), [is = std::move(is)] {
        is();
        basarisizsaModallariKapat();
    });
}

std::optional<int> cocukCalistir() {
    const QByteArray ad = qgetenv(kCocukDegiskeni);
    if (ad.isEmpty()) return std::nullopt;
    const auto it = cocuklar().find(ad.toStdString());
    if (it == cocuklar().end()) {
        std::fprintf(stderr, "no child process body named %s\n", ad.constData());
        return 2;
    }
    try {
        return it->second();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "child %s: %s\n", ad.constData(), e.what());
    } catch (...) {
        std::fprintf(stderr, "child %s: unknown exception\n", ad.constData());
    }
    return 1;
}

} // namespace TestSupport
