#pragma once
// Test databases of the Firebird layer: a fresh embedded database in the suite's temp folder, or a
// fresh database on the private test server. Header only: suites that include it link
// kv_platform_firebird themselves.
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Statement.h"
#include "tests/support/TestSupport.h"

#include <memory>
#include <stdexcept>

namespace TestSupport {

// Settings of a connection as the program makes them (UTF8 connection, administrator login).
inline std::unique_ptr<fb::Database> databaseFor(const QString& dbName) {
    auto db = std::make_unique<fb::Database>();
    db->DBName = dbName;
    db->UserName = adminUser();
    db->Password = adminPassword();
    return db;
}

// A new embedded database (page size 4096, dialect 3, WIN1254), connected.
inline std::unique_ptr<fb::Database> createEmbeddedDatabase(const QString& name) {
    auto db = databaseFor(newDatabasePath(name));
    db->CreateDatabase();
    return db;
}

// Why createServerDatabase gave nothing (for GTEST_SKIP).
inline QString& serverSkipReason() {
    static QString reason;
    return reason;
}

// A new database on the test server, connected; nullptr when the suite runs without the server.
// A server that is configured but cannot hold the program's databases (no WIN1254: its intl module
// did not load) fails the test: a skip would hide it.
inline std::unique_ptr<fb::Database> createServerDatabase(const QString& name) {
    const QString dbName = serverDatabase(name);
    if (dbName.isEmpty()) {
        serverSkipReason() = QStringLiteral("no test server (KAVLOR_TEST_SERVER is empty)");
        return nullptr;
    }
    auto db = databaseFor(dbName);
    db->CreateDatabase();
    try {
        fb::Statement probe(db.get());
        probe.SetSQL(
            QStringLiteral("SELECT CAST('a' AS VARCHAR(1) CHARACTER SET WIN1254) FROM RDB$DATABASE"));
        probe.ExecQuery();
    } catch (const fb::FbError& e) {
        const QString reason =
            QStringLiteral("the test server %1 cannot use WIN1254 (its intl module is not loaded): %2")
                .arg(testServer(), e.ServerText());
        db->DropDatabase();
        throw std::runtime_error(reason.toStdString());
    }
    return db;
}

} // namespace TestSupport
