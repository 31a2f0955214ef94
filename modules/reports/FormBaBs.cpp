/*
 * Builds the two invoice lists, the reconciliation figures of one account and the tab captions.
 * Listele leaves grouping, flooring and the limit check to one SQL statement and copies the
 * columns into rows by position. MutabakatKaydi then works in memory, from a row of the active
 * list and the already loaded rows of the other one.
 */
#include "modules/reports/FormBaBs.h"

#include "modules/reports/RaporSorgusu.h"

namespace FormBaBs {

// The inner query floors each pair of account and integration flag on its own, so two accounts of
// one tax number with 100.60 each give 200, not 201, and the limit is compared with that 200.
// Accounts whose ULKE is neither 0 nor 52 show the YABANCI value but still group by their own
// number, so they stay separate rows. Codes without a card have a null GRUPLAMA and fall together
// into one row.
std::vector<TSatir> Listele(fb::Database& Db, TListe Liste, const TKosullar& K) {
    // Sales side: sales, purchase return and income invoices; purchase side: purchase, sales return
    // and expense invoices.
    const QLatin1String satis("13, 12, 24"), alis("11, 14, 23");
    const QLatin1String taraf = Liste == flBs ? satis : alis;
    // The invoices are summed per account and integration flag first, the accounts' cards joined to
    // those sums; the other side's kinds would only add empty sums, which never reach a limit.
    RaporSorgusu::TOkuma q(
        Db,
        QStringLiteral(
            "SELECT GRUPLAMA, MAX(KODU), MAX(VKNNO), MAX(ULKE), MAX(UNVAN), MAX(CEPTEL1), MAX(CEPTEL2), "
            "MAX(ISTEL1), MAX(ISTEL2), MAX(FAKS1), MAX(FAKS2), MAX(FIRMA_YETKILI), MAX(MUHASEBE_YETKILI), "
            "SUM(SAYI), SUM(TUTAR) FROM (SELECT C.KODU, COALESCE(C.VERGI_NO_TCNO, C.KODU) AS GRUPLAMA, CASE "
            "WHEN C.ULKE NOT IN (0, 52) THEN CAST(:YABANCI AS VARCHAR(11)) ELSE C.VERGI_NO_TCNO END AS "
            "VKNNO, "
            "C.ULKE, C.UNVANI AS UNVAN, C.CEP_TELEFONU1 AS CEPTEL1, C.CEP_TELEFONU2 AS CEPTEL2, "
            "C.IS_TELEFONU1 AS ISTEL1, C.IS_TELEFONU2 AS ISTEL2, C.FAKS1, C.FAKS2, C.FIRMA_YETKILISI AS "
            "FIRMA_YETKILI, C.MUHASEBE_YETKILISI AS MUHASEBE_YETKILI, G.SAYI, G.TUTAR FROM (SELECT "
            "L.CARI_KOD, L.ENTEGRE_EDILSIN, COUNT(L.BELGE_NO) AS SAYI, FLOOR(SUM(COALESCE(L.BRUT_TUTAR, 0) + "
            "COALESCE(L.OTV, 0))) AS TUTAR FROM ISLEMLISTE L WHERE L.ISLEM_KODU IN (%1) AND L.TARIH >= "
            ":TARIH1 AND L.TARIH <= :TARIH2 AND L.CARI_KOD IS NOT NULL AND (L.ENTEGRE_EDILSIN = :ENTEGRE OR "
            "CAST(:ENTEGRE AS VARCHAR(1)) IS NULL) GROUP BY L.CARI_KOD, L.ENTEGRE_EDILSIN) G LEFT JOIN CARI "
            "C ON C.KODU = G.CARI_KOD) GROUP BY GRUPLAMA HAVING SUM(TUTAR) >= :LIMIT ORDER BY MAX(UNVAN)")
            .arg(taraf));
    q.Metin("YABANCI", Liste == flBa ? QStringLiteral("1111111111") : QStringLiteral("2222222222"));
    q.IstegeBagliTarih("TARIH1", K.Tarih1);
    q.IstegeBagliTarih("TARIH2", K.Tarih2);
    q.IstegeBagliMetin("ENTEGRE", K.Entegre);
    q.Para("LIMIT", K.Limit);
    // The indexes follow the SELECT list, so a column inserted there shifts the reads after it.
    return q.Satirlar([](RaporSorgusu::TOkuma& q) {
        TSatir s;
        s.GRUPLAMA = q.Metin(0);
        s.KODU = q.Metin(1);
        s.VKNNO = q.Metin(2);
        s.ULKE = q.Sayi(3);
        s.UNVAN = q.Metin(4);
        s.CEPTEL1 = q.Metin(5);
        s.CEPTEL2 = q.Metin(6);
        s.ISTEL1 = q.Metin(7);
        s.ISTEL2 = q.Metin(8);
        s.FAKS1 = q.Metin(9);
        s.FAKS2 = q.Metin(10);
        s.FIRMA_YETKILI = q.Metin(11);
        s.MUHASEBE_YETKILI = q.Metin(12);
        s.Sayi = q.Sayi(13);
        s.Tutar = q.Para(14);
        return s;
    });
}

// Rows match on KODU, which for a merged tax number is its highest code. Without a match the other
// side stays at 0. With Ba active at 3 invoices and 9000, and a Bs row of 2 and 7000, the result
// is BASAYI 3, BA 9000, BSSAYI 2, BS 7000.
TMutabakat MutabakatKaydi(const TSatir& Satir, TListe Aktif, const std::vector<TSatir>& Diger) {
    TMutabakat m;
    m.CARI_KOD = Satir.KODU;
    int sayi = 0;
    Currency tutar;
    for (const TSatir& d : Diger)
        if (d.KODU == Satir.KODU) {
            sayi += d.Sayi;
            tutar += d.Tutar;
        }
    if (Aktif == flBa) {
        m.BASAYI = Satir.Sayi;
        m.BA = Satir.Tutar;
        m.BSSAYI = sayi;
        m.BS = tutar;
    } else {
        m.BSSAYI = Satir.Sayi;
        m.BS = Satir.Tutar;
        m.BASAYI = sayi;
        m.BA = tutar;
    }
    return m;
}

QString SekmeBasligi(TListe Liste, int Adet) {
    return (Liste == flBa ? QStringLiteral("ALIŞLAR formBa (") : QStringLiteral("SATIŞLAR formBs (")) +
           QString::number(Adet) + QStringLiteral(" Firma)");
}

} // namespace FormBaBs
