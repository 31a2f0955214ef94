#include "modules/common/TutulanToplamlar.h"

#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <exception>
#include <vector>

namespace TutulanToplamlar {

bool Tutuluyor(const TTanim& T, fb::Database& Db) {
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& k = o.Q;
    k.SetSQL(QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN ('%1', '%2') AND "
                            "RDB$RELATION_NAME = '%3' AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0")
                 .arg(T.YazanTetikleyici, T.DenetimTetikleyicisi, T.SatirTablosu));
    k.ExecQuery();
    return !k.Eof() && k.Fields(0)->AsInteger() == 2;
}

bool EksikVar(const TTanim& T, fb::Database& Db, fb::Transaction* Tr) {
    fb::Transaction kendi(&Db);
    if (!Tr) {
        kendi.TRParams = fb::Transaction::ReadParams();
        kendi.StartTransaction();
        Tr = &kendi;
    }
    fb::Statement k(&Db, Tr);
    k.SetSQL(QStringLiteral("SELECT FIRST 1 1 FROM %1").arg(T.EksikTablosu));
    k.ExecQuery();
    const bool var = !k.Eof();
    k.Close();
    if (kendi.InTransaction()) kendi.Commit();
    return var;
}

int YenidenKur(const TTanim& T, fb::Database& Db) {
    // One snapshot: the lines and the totals compared are the same moment's, and the marks it
    // removes those of the changes it sees. A mark another workstation removes at the same time is a
    // conflict at once, and the build is given up.
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db, fb::Transaction::SnapshotParams());
    try {
        fb::Statement k(&Db, &yazma.Tr);
        k.SetSQL(QStringLiteral("DELETE FROM %1").arg(T.EksikTablosu));
        k.ExecQuery();
        const int isaretler = k.RowsAffected();
        // Change rows, insert-only like the trigger's (no writer or fold is blocked), folded with
        // them later. Emptying the totals and adding up every line again in one transaction took
        // minutes on a million lines.
        k.SetSQL(T.YenidenKurma);
        k.ExecQuery();
        k.Close();
        yazma.Onayla();
        return isaretler;
    } catch (const std::exception&) {
        return -1;
    }
}

int KatlanmamisSatirSayisi(const TTanim& T, fb::Database& Db) {
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& k = o.Q;
    // The change rows have positive keys, the folded ones negative: a range of the key's index.
    k.SetSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID > 0").arg(T.ToplamTablosu));
    k.ExecQuery();
    return k.Eof() ? 0 : k.Fields(0)->AsInteger();
}

int Katla(const TTanim& T, fb::Database& Db) {
    // One snapshot: what is summed is exactly what is removed. A row another workstation folds at
    // the same time is a conflict at once (no wait), and the fold is given up whole.
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db, fb::Transaction::SnapshotParams());
    const bool donemli = !T.DonemAlani.isEmpty();
    try {
        std::vector<int> donemler;
        if (donemli) {
            fb::Statement k(&Db, &yazma.Tr);
            k.SetSQL(
                QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE ID > 0").arg(T.DonemAlani, T.ToplamTablosu));
            for (k.ExecQuery(); !k.Eof(); k.Next())
                donemler.push_back(k.Fields(0)->AsInteger());
            k.Close();
        }
        // The folded rows take keys below every key there now, so the rows before the fold are
        // those from that bound up. The bound is no index range ("+ 0"): a month's index finds its
        // rows, where the key's index would read the whole table for every month.
        int alt = 0;
        {
            fb::Statement k(&Db, &yazma.Tr);
            k.SetSQL(QStringLiteral("SELECT -GEN_ID(%1_ID_AI, 0) FROM RDB$DATABASE").arg(T.ToplamTablosu));
            k.ExecQuery();
            alt = k.Fields(0)->AsInteger();
            k.Close();
        }
        // A few months (the usual case: the days' postings) are folded one by one through the
        // month's index; a backlog over many months (a bulk load) in one pass over the table, where
        // month by month would read the scattered rows again for every month.
        const bool tekGecis = !donemli || donemler.size() > 12;
        const QString kosul = tekGecis ? QStringLiteral("ID + 0 >= :ALT")
                                       : QStringLiteral("%1 = :%1 AND ID + 0 >= :ALT").arg(T.DonemAlani);
        fb::Statement ekle(&Db, &yazma.Tr), sil(&Db, &yazma.Tr);
        ekle.SetSQL(QStringLiteral("INSERT INTO %1 (ID, %2, BORC, ALACAK) "
                                   "SELECT -GEN_ID(%1_ID_AI, 1), %2, BORC, ALACAK FROM ("
                                   "SELECT %2, SUM(BORC) AS BORC, SUM(ALACAK) AS ALACAK FROM %1 "
                                   "WHERE %3 GROUP BY %2 HAVING SUM(BORC) <> 0 OR SUM(ALACAK) <> 0)")
                        .arg(T.ToplamTablosu, T.Anahtar, kosul));
        sil.SetSQL(QStringLiteral("DELETE FROM %1 WHERE %2").arg(T.ToplamTablosu, kosul));
        int katlanan = 0;
        if (tekGecis) {
            for (fb::Statement* k : {&ekle, &sil}) {
                k->ParamByName(QStringLiteral("ALT"))->SetAsInteger(alt);
                k->ExecQuery();
            }
            katlanan = donemli ? int(donemler.size()) : ekle.RowsAffected();
        } else {
            for (const int d : donemler) {
                for (fb::Statement* k : {&ekle, &sil}) {
                    k->ParamByName(T.DonemAlani)->SetAsInteger(d);
                    k->ParamByName(QStringLiteral("ALT"))->SetAsInteger(alt);
                    k->ExecQuery();
                }
                ++katlanan;
            }
        }
        yazma.Onayla();
        return katlanan;
    } catch (const std::exception&) {
        return -1;
    }
}

void GerekirseKatla(const TTanim& T, fb::Database& Db, int EnAz) {
    try {
        if (KatlanmamisSatirSayisi(T, Db) >= EnAz) Katla(T, Db);
    } catch (const std::exception&) {
        // Folding only saves work later: the balances are right without it.
    }
}

bool Hazirla(const TTanim& T, fb::Database& Db, int EnAz) {
    if (!Tutuluyor(T, Db)) return false;
    if (EksikVar(T, Db) && YenidenKur(T, Db) < 0) return false;
    GerekirseKatla(T, Db, EnAz);
    return true;
}

} // namespace TutulanToplamlar
