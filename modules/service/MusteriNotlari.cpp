/*
 * Builds the filtered order statement without running it, adding each optional condition together
 * with its value, so that no placeholder is left unbound.
 */
#include "modules/service/MusteriNotlari.h"

namespace MusteriNotlari {

BelgeListeleri::TListeSorgusu GorusmeNotlariSorgusu(const TGorusmeNotlariFiltresi& F) {
    BelgeListeleri::TListeSorgusu s;
    // The left join keeps orders whose account code has no CARI card; their account columns are
    // then null. COALESCE is needed because in SQL a null address half would make the whole
    // concatenation null.
    s.SQL
        << QStringLiteral(
               "SELECT L.*, C.UNVANI AS CARI_UNVANI, COALESCE(C.ADRES1, '') || ' ' || COALESCE(C.ADRES2, '') "
               "AS CARI_ADRESI, C.IS_TELEFONU1 AS CARI_IS_TELEFONU1, C.CEP_TELEFONU1 AS CARI_CEP_TELEFONU1, "
               "C.FAKS1 AS CARI_FAKS1, C.EPOSTA AS CARI_EPOSTA, C.VERGI_DAIRESI AS CARI_VERGI_DAIRESI, "
               "C.VERGI_NO_TCNO AS CARI_VERGI_NO_TCNO")
        << QStringLiteral("FROM ISLEMLISTE L LEFT JOIN CARI C ON C.KODU = L.CARI_KOD")
        << QStringLiteral("WHERE L.ISLEM_KODU = :pIslemKodu");
    s.Parametreler.emplace_back(QStringLiteral("pIslemKodu"), Variant(17));
    if (!F.CariKodu.isEmpty()) {
        s.SQL << QStringLiteral("  AND L.CARI_KOD = :pCariKodu");
        s.Parametreler.emplace_back(QStringLiteral("pCariKodu"), Variant(F.CariKodu));
    }
    // Each text carries the condition and, after the colon, the name of its parameter, so the loop
    // takes both from one place: "VADE <= :pVade2" gives the parameter "pVade2". A new condition
    // must keep this form, with one colon.
    const std::pair<const char*, TDateTime> tarihler[] = {{"TARIH >= :pTarih1", F.Tarih1},
                                                          {"TARIH <= :pTarih2", F.Tarih2},
                                                          {"VADE >= :pVade1", F.Vade1},
                                                          {"VADE <= :pVade2", F.Vade2}};
    for (const auto& [kosul, t] : tarihler) {
        if (t.isEmpty()) continue;
        const QString k = QString::fromLatin1(kosul);
        s.SQL << QStringLiteral("  AND L.") + k;
        s.Parametreler.emplace_back(k.mid(k.indexOf(u':') + 1), Variant(t));
    }
    s.SQL << QStringLiteral("ORDER BY L.TARIH");
    return s;
}

} // namespace MusteriNotlari
