#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QUuid>

namespace TestSupport {

QString suiteTempDir() {
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kavlor-test-XXXXXX"));
    return dir.path();
}

QString newDatabasePath(const QString& name) {
    const QString shortId = QUuid::createUuid().toString(QUuid::Id128).left(8);
    return suiteTempDir() + QLatin1Char('/') + name + QLatin1Char('-') + shortId + QStringLiteral(".fdb");
}

QString testServer() {
    return qEnvironmentVariable("KAVLOR_TEST_SERVER");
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

} // namespace TestSupport
