#include "core/db/KavDataSorgulari.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QElapsedTimer>
#include <QThread>

namespace KavData {

int32_t SonrakiUyeNo(fb::Database& Db) {
    // The area's first row is the lock: the update waits for another user's draw to commit, and
    // the new value is past both the last number drawn and every number a member holds.
    QElapsedTimer sure;
    sure.start();
    for (;;) {
        fb::Transaction tr(&Db);
        tr.TRParams = {QStringLiteral("write"), QStringLiteral("read_committed"),
                       QStringLiteral("rec_version"), QStringLiteral("wait"),
                       QStringLiteral("lock_timeout=10")};
        try {
            tr.StartTransaction();
            // The lock row is found once: the update and the read below are of that same row,
            // even when another workstation's first row of the area commits in between.
            fb::Statement bul(&Db, &tr);
            bul.SetSQL(QStringLiteral("SELECT MIN(ID) FROM GNL_NUMARALAR WHERE ALAN_NO = :ALAN"));
            bul.ParamByName(QStringLiteral("ALAN"))->SetAsInteger(UyeNoAlani);
            bul.ExecQuery();
            const bool satirVar = !bul.Eof() && !bul.Fields(0)->IsNull();
            const int32_t id = satirVar ? bul.Fields(0)->AsInteger() : 0;
            bul.Close();
            if (!satirVar) {
                fb::Statement ins(&Db, &tr);
                ins.SetSQL(QStringLiteral("INSERT INTO GNL_NUMARALAR (ALAN_NO, DEGERI) VALUES (:ALAN, 0)"));
                ins.ParamByName(QStringLiteral("ALAN"))->SetAsInteger(UyeNoAlani);
                ins.ExecQuery();
                tr.Commit();
                continue; // the row exists now: draw through it
            }
            // Past every number of the area's rows too: two workstations starting at once may
            // each have made a first row.
            fb::Statement upd(&Db, &tr);
            upd.SetSQL(QStringLiteral("UPDATE GNL_NUMARALAR SET DEGERI = MAXVALUE(COALESCE(DEGERI, 0), "
                                      "(SELECT COALESCE(MAX(UY_UYE_NO), 0) FROM UYE), "
                                      "(SELECT COALESCE(MAX(DEGERI), 0) FROM GNL_NUMARALAR WHERE ALAN_NO = "
                                      ":ALAN)) + 1 WHERE ID = :ID"));
            upd.ParamByName(QStringLiteral("ALAN"))->SetAsInteger(UyeNoAlani);
            upd.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
            upd.ExecQuery();
            fb::Statement sec(&Db, &tr);
            sec.SetSQL(QStringLiteral("SELECT DEGERI FROM GNL_NUMARALAR WHERE ID = :ID"));
            sec.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
            sec.ExecQuery();
            const int32_t no = sec.Fields(0)->AsInteger();
            sec.Close();
            tr.Commit();
            return no;
        } catch (const fb::FbError& e) {
            if (tr.InTransaction()) tr.Rollback();
            const bool cakisma = e.HasCode(fb::gds::UpdateConflict) || e.HasCode(fb::gds::Deadlock) ||
                                 e.HasCode(fb::gds::LockConflict) || e.HasCode(fb::gds::LockTimeout);
            if (!cakisma || sure.elapsed() > 30000) throw;
            QThread::yieldCurrentThread();
        }
    }
}

int32_t BekleyenUyeNo(fb::Database& Db) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement st(&Db, &tr);
    st.SetSQL(QStringLiteral("SELECT MAXVALUE((SELECT COALESCE(MAX(UY_UYE_NO), 0) FROM UYE), "
                             "(SELECT COALESCE(MAX(DEGERI), 0) FROM GNL_NUMARALAR WHERE ALAN_NO = :ALAN)) "
                             "+ 1 FROM RDB$DATABASE"));
    st.ParamByName(QStringLiteral("ALAN"))->SetAsInteger(UyeNoAlani);
    st.ExecQuery();
    const int32_t no = st.Fields(0)->AsInteger();
    st.Close();
    tr.Commit();
    return no;
}

namespace {

QString TekDeger(fb::Database& Db, const QString& Sql, const QString& Kod) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement st(&Db, &tr);
    st.SetSQL(Sql);
    st.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod);
    st.ExecQuery();
    const QString s = st.Eof() ? QString() : st.Fields(0)->AsString();
    st.Close();
    tr.Commit();
    return s;
}

} // namespace

QString GiderAdiGetir(fb::Database& Db, const QString& GiderKodu) {
    return TekDeger(Db, QStringLiteral("SELECT FIRST 1 ADI FROM GIDER WHERE KOD = :KOD ORDER BY ID + 0"),
                    GiderKodu);
}

} // namespace KavData
