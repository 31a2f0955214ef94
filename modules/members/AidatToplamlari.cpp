#include "modules/members/AidatToplamlari.h"

#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <exception>

namespace AidatToplamlari {

bool Tutuluyor(fb::Database& Db) {
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& k = o.Q;
    k.SetSQL(QStringLiteral(
        "SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN ('ISLEMLER_AIDAT_TOPLAMLARI', "
        "'ISLEMLER_AIDAT_DENETIMI') AND RDB$RELATION_NAME = 'ISLEMLER' AND COALESCE(RDB$TRIGGER_INACTIVE, 0) "
        "= 0"));
    k.ExecQuery();
    return !k.Eof() && k.Fields(0)->AsInteger() == 2;
}

bool EksikVar(fb::Database& Db, fb::Transaction* Tr) {
    fb::Transaction kendi(&Db);
    if (!Tr) {
        kendi.TRParams = fb::Transaction::ReadParams();
        kendi.StartTransaction();
        Tr = &kendi;
    }
    fb::Statement k(&Db, Tr);
    k.SetSQL(QStringLiteral("SELECT FIRST 1 1 FROM UYE_AIDAT_EKSIKLERI"));
    k.ExecQuery();
    const bool var = !k.Eof();
    k.Close();
    if (kendi.InTransaction()) kendi.Commit();
    return var;
}

int YenidenKur(fb::Database& Db) {
    // One snapshot: the lines and the totals compared are the same moment's, and the marks removed
    // those of the changes it sees; a mark removed elsewhere at the same time gives the build up.
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db, fb::Transaction::SnapshotParams());
    try {
        fb::Statement k(&Db, &yazma.Tr);
        k.SetSQL(QStringLiteral("DELETE FROM UYE_AIDAT_EKSIKLERI"));
        k.ExecQuery();
        const int isaretler = k.RowsAffected();
        // Insert-only like the trigger's rows: no writer or fold is blocked.
        k.SetSQL(QStringLiteral(
            "INSERT INTO UYE_AIDAT_TOPLAMLARI (UYE_NO, BORC, ALACAK) "
            "SELECT UYE_NO, SUM(BORC), SUM(ALACAK) FROM ("
            "SELECT UYE_NO, COALESCE(BORC, 0) AS BORC, COALESCE(ALACAK, 0) AS ALACAK FROM ISLEMLER "
            "WHERE TABLO_KODU = 34 AND ISLEM_KODU <> 66 AND TARIH IS NOT NULL AND UYE_NO IS NOT NULL "
            "UNION ALL SELECT UYE_NO, -BORC, -ALACAK FROM UYE_AIDAT_TOPLAMLARI) "
            "GROUP BY 1 HAVING SUM(BORC) <> 0 OR SUM(ALACAK) <> 0"));
        k.ExecQuery();
        k.Close();
        yazma.Onayla();
        return isaretler;
    } catch (const std::exception&) {
        return -1;
    }
}

int KatlanmamisSatirSayisi(fb::Database& Db) {
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& k = o.Q;
    // The change rows have positive keys, the folded ones negative: a range of the key's index.
    k.SetSQL(QStringLiteral("SELECT COUNT(*) FROM UYE_AIDAT_TOPLAMLARI WHERE ID > 0"));
    k.ExecQuery();
    return k.Eof() ? 0 : k.Fields(0)->AsInteger();
}

int Katla(fb::Database& Db) {
    // One snapshot: what is summed is exactly what is removed. A row another workstation folds at
    // the same time is a conflict at once (no wait), and the fold is given up whole. The folded
    // rows take keys below every key there now, so the rows before the fold are those from that
    // bound up.
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db, fb::Transaction::SnapshotParams());
    try {
        int alt = 0;
        {
            fb::Statement k(&Db, &yazma.Tr);
            k.SetSQL(QStringLiteral("SELECT -GEN_ID(UYE_AIDAT_TOPLAMLARI_ID_AI, 0) FROM RDB$DATABASE"));
            k.ExecQuery();
            alt = k.Fields(0)->AsInteger();
            k.Close();
        }
        fb::Statement ekle(&Db, &yazma.Tr), sil(&Db, &yazma.Tr);
        ekle.SetSQL(QStringLiteral(
            "INSERT INTO UYE_AIDAT_TOPLAMLARI (ID, UYE_NO, BORC, ALACAK) "
            "SELECT -GEN_ID(UYE_AIDAT_TOPLAMLARI_ID_AI, 1), UYE_NO, BORC, ALACAK FROM ("
            "SELECT UYE_NO, SUM(BORC) AS BORC, SUM(ALACAK) AS ALACAK FROM UYE_AIDAT_TOPLAMLARI "
            "WHERE ID + 0 >= :ALT GROUP BY UYE_NO HAVING SUM(BORC) <> 0 OR SUM(ALACAK) <> 0)"));
        sil.SetSQL(QStringLiteral("DELETE FROM UYE_AIDAT_TOPLAMLARI WHERE ID + 0 >= :ALT"));
        for (fb::Statement* k : {&ekle, &sil}) {
            k->ParamByName(QStringLiteral("ALT"))->SetAsInteger(alt);
            k->ExecQuery();
        }
        const int yazilan = ekle.RowsAffected();
        yazma.Onayla();
        return yazilan;
    } catch (const std::exception&) {
        return -1;
    }
}

bool Hazirla(fb::Database& Db, int EnAz) {
    if (!Tutuluyor(Db)) return false;
    if (EksikVar(Db) && YenidenKur(Db) < 0) return false;
    try {
        if (KatlanmamisSatirSayisi(Db) >= EnAz) Katla(Db);
    } catch (const std::exception&) {
        // Folding only saves work later: the balances are right without it.
    }
    return true;
}

} // namespace AidatToplamlari
