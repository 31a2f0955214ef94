/*
 * Takes a snapshot of the database's connections, transactions and statements from Firebird's
 * monitoring tables, using one statement object for three queries in turn. Firebird fixes the
 * monitoring data at a transaction's first access to it, so the three lists agree with each other,
 * and a fresh picture needs a new transaction in Okuma.
 */
#include "modules/tools/SorguIzleme.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace SorguIzleme {

TAnlikGoruntu Oku(fb::Database& Db, fb::Transaction& Okuma) {
    TAnlikGoruntu g;
    fb::Statement s(&Db, &Okuma);
    s.SetSQL(QStringLiteral(
        "SELECT MON$ATTACHMENT_ID, COALESCE(MON$REMOTE_PROCESS, ''), TRIM(COALESCE(MON$USER, '')), "
        "COALESCE(MON$REMOTE_ADDRESS, '') FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0"));
    s.ExecQuery();
    while (!s.Eof()) {
        g.Baglantilar.append({s.Fields(0)->AsInt64(), s.Fields(1)->AsString(), s.Fields(2)->AsString(),
                              s.Fields(3)->AsString()});
        s.Next();
    }
    s.Close();

    // The reading transaction leaves itself out, so the monitor does not list its own work.
    s.SetSQL(QStringLiteral("SELECT MON$TRANSACTION_ID, MON$ATTACHMENT_ID FROM MON$TRANSACTIONS "
                            "WHERE MON$TRANSACTION_ID <> CURRENT_TRANSACTION"));
    s.ExecQuery();
    while (!s.Eof()) {
        g.Islemler.append({s.Fields(0)->AsInt64(), s.Fields(1)->AsInt64()});
        s.Next();
    }
    s.Close();

    // IS DISTINCT FROM keeps statements whose transaction id is null, which <> would drop. A
    // statement without a timestamp gives '' and 0 milliseconds.
    s.SetSQL(QStringLiteral(
        "SELECT MON$STATEMENT_ID, MON$ATTACHMENT_ID, MON$STATE, "
        "COALESCE(CAST(MON$TIMESTAMP AS VARCHAR(30)), ''), "
        "COALESCE(DATEDIFF(MILLISECOND FROM MON$TIMESTAMP TO CURRENT_TIMESTAMP), 0), MON$SQL_TEXT "
        "FROM MON$STATEMENTS WHERE MON$SQL_TEXT IS NOT NULL AND "
        "MON$TRANSACTION_ID IS DISTINCT FROM CURRENT_TRANSACTION"));
    s.ExecQuery();
    while (!s.Eof()) {
        g.Sorgular.append({s.Fields(0)->AsInt64(), s.Fields(1)->AsInt64(), s.Fields(2)->AsInteger(),
                           s.Fields(3)->AsString(), s.Fields(4)->AsInt64(), s.Fields(5)->AsString()});
        s.Next();
    }
    s.Close();
    return g;
}

} // namespace SorguIzleme
