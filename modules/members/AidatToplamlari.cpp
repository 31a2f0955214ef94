/*
 * Hands one fixed description of the dues totals to the shared TutulanToplamlar code, which does
 * the work behind each call. The line filter inside the description has to stay the same as the
 * one the balances use, or totals and lines would give different balances.
 */
#include "modules/members/AidatToplamlari.h"

#include "modules/common/TutulanToplamlar.h"

#include <QString>

namespace AidatToplamlari {

namespace {

// The dues lines a balance counts, per member number: member lines of documents not deleted, with a
// date.
const TutulanToplamlar::TTanim& Tanim() {
    // The INSERT writes differences, not totals: the lines count as plus, the rows already kept as
    // minus, and HAVING drops members whose sums cancel out. With 150 of debit in the lines and
    // 100 kept, a member gets a row of 50; kept rows without lines get a row that brings them to
    // zero.
    static const TutulanToplamlar::TTanim t{
        QStringLiteral("ISLEMLER"),
        QStringLiteral("UYE_AIDAT_TOPLAMLARI"),
        QStringLiteral("UYE_AIDAT_EKSIKLERI"),
        QStringLiteral("ISLEMLER_AIDAT_TOPLAMLARI"),
        QStringLiteral("ISLEMLER_AIDAT_DENETIMI"),
        QStringLiteral("UYE_NO"),
        QString(),
        QStringLiteral(
            "INSERT INTO UYE_AIDAT_TOPLAMLARI (UYE_NO, BORC, ALACAK) "
            "SELECT UYE_NO, SUM(BORC), SUM(ALACAK) FROM ("
            "SELECT UYE_NO, COALESCE(BORC, 0) AS BORC, COALESCE(ALACAK, 0) AS ALACAK FROM ISLEMLER "
            "WHERE TABLO_KODU = 34 AND ISLEM_KODU <> 66 AND TARIH IS NOT NULL AND UYE_NO IS NOT NULL "
            "UNION ALL SELECT UYE_NO, -BORC, -ALACAK FROM UYE_AIDAT_TOPLAMLARI) "
            "GROUP BY 1 HAVING SUM(BORC) <> 0 OR SUM(ALACAK) <> 0")};
    return t;
}

} // namespace

bool Tutuluyor(fb::Database& Db) {
    return TutulanToplamlar::Tutuluyor(Tanim(), Db);
}

bool EksikVar(fb::Database& Db, fb::Transaction* Tr) {
    return TutulanToplamlar::EksikVar(Tanim(), Db, Tr);
}

int YenidenKur(fb::Database& Db) {
    return TutulanToplamlar::YenidenKur(Tanim(), Db);
}

int KatlanmamisSatirSayisi(fb::Database& Db) {
    return TutulanToplamlar::KatlanmamisSatirSayisi(Tanim(), Db);
}

int Katla(fb::Database& Db) {
    return TutulanToplamlar::Katla(Tanim(), Db);
}

bool Hazirla(fb::Database& Db, int EnAz) {
    return TutulanToplamlar::Hazirla(Tanim(), Db, EnAz);
}

} // namespace AidatToplamlari
