/*
 * Hands out id numbers by raising a column of SAYAC and committing before the number is returned.
 * YeniID takes one number and YeniIDBlogu a run of them; both follow the same path of start,
 * update with RETURNING, insert if there was no row, commit. A conflict rolls the attempt back and
 * repeats it until BeklemeSuresiMs has passed. Both share the one transaction kept in Hazir, so
 * calls on the same service must not overlap.
 */
#include "core/schema/SayacServisi.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QElapsedTimer>
#include <QThread>

namespace SayacServisi {

QString SayacKolonu(TSayacAlani Alan) {
    switch (Alan) {
    case TSayacAlani::Islem:
        return QStringLiteral("ISLEM_ID");
    case TSayacAlani::Satir:
        return QStringLiteral("SATIR_ID");
    case TSayacAlani::Baglanti:
        return QStringLiteral("BAGLANTI_ID");
    case TSayacAlani::Kambiyo:
        return QStringLiteral("KAMBIYO_ID");
    }
    return QStringLiteral("ISLEM_ID");
}

namespace {

// Conflicts with another workstation's increment; anything else is a real error. Among them: a wait
// that timed out on a busy office server, and the row that another workstation's commit moved away
// under a waiting update (the server reports it as no current record). The increment's transaction
// is rolled back before a retry, so nothing of it counts.
bool CakismaMi(const fb::FbError& e) {
    return e.HasCode(fb::gds::LockConflict) || e.HasCode(fb::gds::LockTimeout) ||
           e.HasCode(fb::gds::Deadlock) || e.HasCode(fb::gds::UpdateConflict) ||
           e.HasCode(fb::gds::UniqueKeyViolation) || e.HasCode(fb::gds::NoCurrentRecord);
}

} // namespace

// One transaction serves all the statements. It is declared before them and so destroyed after
// them, as they hold its address. The arrays are indexed by int(Alan), so their size must keep up
// with TSayacAlani.
struct TSayacServisi::Hazir {
    explicit Hazir(fb::Database* Db) : Tr(Db) {
        Tr.TRParams = {QStringLiteral("write"), QStringLiteral("read_committed"),
                       QStringLiteral("rec_version"), QStringLiteral("wait"),
                       QStringLiteral("lock_timeout=5")};
        for (auto& q : Artir)
            q = std::make_unique<fb::Statement>(Db, &Tr);
        for (auto& q : Blok)
            q = std::make_unique<fb::Statement>(Db, &Tr);
    }
    fb::Transaction Tr;
    std::unique_ptr<fb::Statement> Artir[4];
    std::unique_ptr<fb::Statement> Blok[4];
};

TSayacServisi::TSayacServisi(fb::Database* Veritabani) : fVeritabani(Veritabani) {}
// Defined here because the unique_ptr needs the complete Hazir to delete it, and the header only
// declares that type.
TSayacServisi::~TSayacServisi() = default;

int TSayacServisi::YeniID(TSayacAlani Alan) {
    if (!fVeritabani || !fVeritabani->Connected())
        throw fb::FbError(QStringLiteral("Sayaç için firma veritabanına bağlı değilsiniz."));
    const QString c = SayacKolonu(Alan);
    // RETURNING gives the value after the increment: a stored 7 becomes 8 and 7 is handed out;
    // Null or 0 becomes 2 and 1 is handed out. MIN(ID) ties the update to a single row.
    const QString artir =
        QStringLiteral("UPDATE SAYAC SET %1 = CASE WHEN COALESCE(%1, 0) = 0 THEN 2 ELSE %1 + 1 END "
                       "WHERE ID = (SELECT MIN(ID) FROM SAYAC) RETURNING %1")
            .arg(c);
    // The first row of an empty table; a fixed key makes a second workstation's insert conflict.
    const QString ekle = QStringLiteral("INSERT INTO SAYAC (ID, %1) VALUES (1, 2)").arg(c);

    // Built on first use, and again when its transaction no longer belongs to this database.
    if (!fHazir || fHazir->Tr.DefaultDatabase() != fVeritabani) fHazir = std::make_unique<Hazir>(fVeritabani);
    fb::Transaction& tr = fHazir->Tr;
    fb::Statement& q = *fHazir->Artir[int(Alan)];
    // The text is set only when it differs, as setting it anew would give up the prepared
    // statement.
    if (q.SQL() != artir) q.SetSQL(artir);

    QElapsedTimer sure;
    sure.start();
    for (int deneme = 0;; ++deneme) {
        try {
            tr.StartTransaction();
            q.ExecQuery();
            int yeni = 0;
            // No row to update leaves the returned value Null.
            if (!q.Fields(0)->IsNull()) {
                yeni = q.Fields(0)->AsInteger();
            } else {
                // Runs in the same transaction as the update. If another workstation inserts the
                // row first, the key violation counts as a conflict and the next attempt updates
                // that row.
                fb::Statement e(fVeritabani, &tr);
                e.SetSQL(ekle);
                e.ExecQuery();
                yeni = 2;
            }
            tr.Commit();
            return yeni - 1;
        } catch (const fb::FbError& e) {
            if (tr.InTransaction()) {
                // A failing rollback is swallowed so that the first error decides whether to retry
                // or raise.
                try {
                    tr.Rollback();
                } catch (...) {
                }
            }
            // The time is checked only after a failed attempt, so the last lock wait can carry the
            // call past the limit.
            if (!CakismaMi(e) || sure.elapsed() > BeklemeSuresiMs) throw;
            // Spread the retries of several workstations a little.
            QThread::usleep((unsigned long)(200 + (deneme % 8) * 150));
        }
    }
}

// With 7 stored and Adet 5 the row becomes 12 and 7 is returned, so the caller owns 7 to 11. An
// empty table gets 6 and the block starts at 1. An Adet of 0 or less still uses up one number.
int TSayacServisi::YeniIDBlogu(TSayacAlani Alan, int Adet) {
    if (Adet <= 1) return YeniID(Alan);
    if (!fVeritabani || !fVeritabani->Connected())
        throw fb::FbError(QStringLiteral("Sayaç için firma veritabanına bağlı değilsiniz."));
    const QString c = SayacKolonu(Alan);
    const QString artir =
        QStringLiteral(
            "UPDATE SAYAC SET %1 = CASE WHEN COALESCE(%1, 0) = 0 THEN 1 + :ADET ELSE %1 + :ADET END "
            "WHERE ID = (SELECT MIN(ID) FROM SAYAC) RETURNING %1")
            .arg(c);
    const QString ekle = QStringLiteral("INSERT INTO SAYAC (ID, %1) VALUES (1, :SONRAKI)").arg(c);

    if (!fHazir || fHazir->Tr.DefaultDatabase() != fVeritabani) fHazir = std::make_unique<Hazir>(fVeritabani);
    fb::Transaction& tr = fHazir->Tr;
    fb::Statement& q = *fHazir->Blok[int(Alan)];
    if (q.SQL() != artir) q.SetSQL(artir);

    QElapsedTimer sure;
    sure.start();
    for (int deneme = 0;; ++deneme) {
        try {
            tr.StartTransaction();
            q.ParamByName(QStringLiteral("ADET"))->SetAsInteger(Adet);
            q.ExecQuery();
            int sonraki = 0;
            if (!q.Fields(0)->IsNull()) {
                sonraki = q.Fields(0)->AsInteger();
            } else {
                fb::Statement e(fVeritabani, &tr);
                e.SetSQL(ekle);
                e.ParamByName(QStringLiteral("SONRAKI"))->SetAsInteger(1 + Adet);
                e.ExecQuery();
                sonraki = 1 + Adet;
            }
            tr.Commit();
            return sonraki - Adet;
        } catch (const fb::FbError& e) {
            if (tr.InTransaction()) {
                try {
                    tr.Rollback();
                } catch (...) {
                }
            }
            if (!CakismaMi(e) || sure.elapsed() > BeklemeSuresiMs) throw;
            // The pause runs from 200 to 1250 microseconds in steps of 150 and starts over every
            // eight attempts.
            QThread::usleep((unsigned long)(200 + (deneme % 8) * 150));
        }
    }
}

} // namespace SayacServisi
