#pragma once
// Shared helpers of the test suites: private temp folders and the test Firebird server.
#include <QString>
#include <memory>

class QTemporaryDir;

namespace TestSupport {

// A temp folder that lives until the end of the test process.
QString suiteTempDir();

// A fresh path for a new database file in the suite's temp folder ("<name>.fdb").
QString newDatabasePath(const QString& name);

// "127.0.0.1/<port>" of the private test server, or empty when the suite runs without it.
QString testServer();

// Connection text for a database on the test server, e.g. "127.0.0.1/3057:/tmp/.../x.fdb".
QString serverDatabase(const QString& name);

// Administrator of the test databases. The password comes from KAVLOR_FB_ADMIN_PASSWORD
// (tools/setup installs the server with the same setting).
QString adminUser();
QString adminPassword();

// Root of the source tree (for data files shipped with the program).
QString sourceDir();

} // namespace TestSupport
