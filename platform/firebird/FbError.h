#pragma once
// The one exception of the Firebird layer: the program's text, the server's own text and codes.
#include "platform/types/Exception.h"

#include <QList>
#include <QString>

namespace fb {

class FbError : public Exception {
public:
    // `context` is the program's own short text ("Veritabanı açılamadı"), `serverText` what the
    // server said (fb_interpret lines); the message joins them.
    FbError(const QString& context, const QString& serverText, long gdsCode, int sqlCode,
            QList<long> gdsCodes = {});
    // An error of the layer itself (misuse, conversion), not of the server.
    explicit FbError(const QString& message);

    long GdsCode() const noexcept { return fGdsCode; } // first isc_arg_gds code, 0 when none
    int SqlCode() const noexcept { return fSqlCode; }  // isc_sqlcode of the status
    const QString& ServerText() const noexcept { return fServerText; }
    const QList<long>& GdsCodes() const noexcept { return fGdsCodes; } // every code of the status
    bool HasCode(long code) const noexcept { return fGdsCodes.contains(code); }
    // The attachment is gone (network error, lost connection, attachment or database shut down).
    bool ConnectionLost() const noexcept;

private:
    QString fServerText;
    long fGdsCode = 0;
    int fSqlCode = 0;
    QList<long> fGdsCodes;
};

// Why the engine refused a connection, in the user's words (a wrong login, a server that cannot
// be reached, a file that cannot be opened); empty when the codes tell none of these.
QString ConnectionRefusalReason(const FbError& e);

// GDS codes callers test for.
namespace gds {
constexpr long LockConflict = 335544345;       // lock conflict on no wait transaction
constexpr long Deadlock = 335544336;           // deadlock / update conflict
constexpr long LockTimeout = 335544510;        // lock time-out on wait transaction
constexpr long UpdateConflict = 335544451;     // update conflicts with concurrent update
constexpr long LoginFailed = 335544472;        // Your user name and password are not defined
constexpr long NetworkError = 335544721;       // Unable to complete network request
constexpr long LostDbConnection = 335544741;   // Connection lost to database
constexpr long AttShutdown = 335544856;        // connection shutdown (also a killed attachment)
constexpr long Shutdown = 335544528;           // database shutdown
constexpr long IoError = 335544344;            // I/O error for file
constexpr long IoOpenError = 335544734;        // with IoError: the file could not be opened
constexpr long BadDbFormat = 335544323;        // the file is not a valid database
constexpr long NoPermission = 335544352;       // no permission for an action on an object
constexpr long UniqueKeyViolation = 335544665; // violation of PRIMARY or UNIQUE KEY constraint
constexpr long NotNullViolation = 335544347;   // validation error (e.g. NOT NULL)
constexpr long NoCurrentRecord = 335544348;    // no current record for fetch operation
constexpr long AlreadyOpened = 335545107;      // file held by another process's engine
} // namespace gds

} // namespace fb
