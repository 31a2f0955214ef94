/*
 * Computes each account's exposure against its limit in one pass: Hazirla runs a single query,
 * reads every row into a TSatir and hands it to Hesapla, which fills the derived fields. Hesapla
 * needs the limit and the four parts set beforehand.
 */
#include "modules/reports/RiskAnalizi.h"

#include "modules/reports/RaporSorgusu.h"

namespace RiskAnalizi {

void Hesapla(TSatir& S) {
    S.TOPLAMRISK = S.ACIK_HESAP + S.CEK_SENET + S.KARSILIKSIZ + S.IRSALIYE;
    // Para reads a missing limit as zero, so this branch covers it and keeps a zero divisor out of
    // the division below; the total is already set and stays.
    if (S.RISK_LIMITI <= Currency()) {
        S.RISK_ORANI = Currency();
        S.DURUM = QStringLiteral("Limit Tanımlanmamış");
        return;
    }
    // A total of 750 against 1000 gives 75, below the limit; a credit balance can make it
    // negative, which counts as no risk.
    S.RISK_ORANI = S.TOPLAMRISK / S.RISK_LIMITI * Currency(100);
    // A ratio of exactly 100 has reached the limit: it is not below it.
    if (S.RISK_ORANI >= Currency(100))
        S.DURUM = QStringLiteral("Risk Sınırını Aşmış");
    else if (S.RISK_ORANI <= Currency())
        S.DURUM = QStringLiteral("Riski Yok");
    else
        S.DURUM = QStringLiteral("Limit Altında");
}

std::vector<TSatir> Hazirla(fb::Database& Db) {
    // Each sum is grouped by account before the join, so rows don't multiply; the left joins keep
    // accounts without movements.
    RaporSorgusu::TOkuma q(
        Db,
        QStringLiteral(
            "SELECT C.KODU, C.UNVANI, C.RISK_LIMITI, A.ACIKHESAP, K.CEKSENET, KK.KARCEKSENET, "
            "F.FATURALANMAMIS "
            "FROM "
            "CARI C LEFT JOIN (SELECT CARI_KOD, SUM(COALESCE(BORC, 0)) - SUM(COALESCE(ALACAK, 0)) AS "
            "ACIKHESAP "
            "FROM "
            "ISLEMLER WHERE TABLO_KODU = 1 AND ISLEM_KODU <> 66 GROUP BY CARI_KOD) A ON A.CARI_KOD = C.KODU "
            "LEFT "
            "JOIN "
            "(SELECT CARI_KOD, SUM(TUTAR) AS CEKSENET FROM KAMBIYO WHERE SONDURUM IN (0, 2, 3, 5, 7, 9, 15) "
            "GROUP BY "
            "CARI_KOD) K ON K.CARI_KOD = C.KODU LEFT JOIN (SELECT CARI_KOD, SUM(TUTAR) AS KARCEKSENET FROM "
            "KAMBIYO "
            "WHERE SONDURUM IN (4, 13) GROUP BY CARI_KOD) KK ON KK.CARI_KOD = C.KODU LEFT JOIN (SELECT "
            "CARI_KOD, "
            "SUM(TUTAR) AS FATURALANMAMIS FROM ISLEMLISTE WHERE ISLEM_KODU = 22 AND COALESCE(ENTEGRE_ID, 0) "
            "<= 0 "
            "GROUP BY CARI_KOD) F ON F.CARI_KOD = C.KODU"));
    return q.Satirlar([](RaporSorgusu::TOkuma& q) {
        TSatir s;
        s.CARI_KODU = q.Metin(0);
        s.CARI_UNVANI = q.Metin(1);
        s.RISK_LIMITI = q.Para(2);
        s.ACIK_HESAP = q.Para(3);
        s.CEK_SENET = q.Para(4);
        s.KARSILIKSIZ = q.Para(5);
        s.IRSALIYE = q.Para(6);
        Hesapla(s);
        return s;
    });
}

} // namespace RiskAnalizi
