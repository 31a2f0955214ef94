#pragma once
// The server's service manager: version, backup and restore.
#include <QString>
#include <functional>

namespace fb {

class Services {
public:
    // "" for the embedded engine of this machine, else "host" or "host/port".
    QString ServerName;
    QString UserName;
    QString Password;

    QString ServerVersion(); // e.g. "LI-V3.0.11.33637 Firebird 3.0"

    using LineHandler = std::function<void(const QString& line)>;
    // Paths are the server's own. Verbose output goes line by line to `onLine` (may be empty).
    void Backup(const QString& dbName, const QString& backupFile, const LineHandler& onLine = {});
    // `replace`: an existing database file is overwritten; pageSize 0 keeps the backup's.
    void Restore(const QString& backupFile, const QString& dbName, bool replace, int pageSize = 0,
                 const LineHandler& onLine = {});
    // Full shutdown of a database nobody is attached to (throws when someone is): the engine closes
    // the file, so it can be moved. Online brings it back to normal use.
    void Shutdown(const QString& dbName);
    void Online(const QString& dbName);
};

} // namespace fb
