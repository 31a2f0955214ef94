/*
 * Runs one fixed SELECT over ISLEMLISTE and turns each result row into a TSatir. Listele binds the
 * five optional conditions by name, and a reader lambda then picks the columns by position, so the
 * select list and the index numbers must change together. The listed kinds stand twice, in kTurler
 * for ListelenenTur and as literals in the query's IN list. A kind added in one place only would
 * make the two functions disagree. Nothing is kept between calls.
 */
#include "modules/reports/BankaFisListesi.h"

#include "modules/reports/RaporSorgusu.h"

#include <algorithm>

namespace BankaFisListesi {

namespace {

constexpr int kTurler[] = {3, 4, 5, 6, 7, 8, 9, 10, 58, 67};

} // namespace

bool ListelenenTur(int IslemKodu) {
    return std::find(std::begin(kTurler), std::end(kTurler), IslemKodu) != std::end(kTurler);
}

// CARI is joined from the left, so a slip whose account is missing still appears, without a title.
// The other names come from FIRST 1 subselects, so a code that occurs twice in a lookup table
// can't double a slip. A null parameter makes its CAST test true and lifts that condition. Both
// ends of each range are included, and once a due bound is set, slips with a null VADE drop out.
std::vector<TSatir> Listele(fb::Database& Db, const TKosullar& K) {
    RaporSorgusu::TOkuma q(
        Db,
        QStringLiteral(
            "SELECT L.ID, L.ISLEM_ID, L.ISLEM_KODU, L.ORJINAL_DOVIZ, L.DOVIZ_CINSI, L.BELGE_NO, L.CARI_KOD, "
            "C.UNVANI, L.ACIKLAMA, L.TAKIP_KODU, L.BANKA_KOD, L.KASA_KOD, L.TARIH, L.VADE, L.TUTAR, "
            "L.DOVIZ_TUTAR, "
            "L.KDV_TUTAR, L.BRUT_TUTAR, L.DOVIZ_KURU, L.ISLEM_KODU2, L.GELIR_GIDER_KOD, "
            "(SELECT FIRST 1 G.ADI FROM GIDER G WHERE G.KOD = L.GELIR_GIDER_KOD), L.GELIR_KOD, "
            "(SELECT FIRST 1 G.ADI FROM GELIR G WHERE G.KOD = L.GELIR_KOD), "
            "(SELECT FIRST 1 K.KASA_ADI FROM KASA K WHERE K.KASA_KODU = L.KASA_KOD), "
            "(SELECT FIRST 1 B.BANKA_ADI FROM BANKALAR B WHERE B.KODU = L.BANKA_KOD), L.DEPO_KOD, "
            "(SELECT FIRST 1 D.DEPO_ADI FROM DEPO D WHERE D.DEPO_KODU = L.DEPO_KOD), L.KOD, L.KOD2, L.KOD3, "
            "L.KOD4, L.OZEL_KOD, L.OZEL_KOD2, L.OZEL_KOD3, L.OZEL_KOD4, "
            "(SELECT FIRST 1 O.GRUP_ADI FROM GRUPLAR O WHERE O.GRUP_TURU = 10 AND O.GRUP_KODU = L.OZEL_KOD), "
            "(SELECT FIRST 1 O.GRUP_ADI FROM GRUPLAR O WHERE O.GRUP_TURU = 13 AND O.GRUP_KODU = "
            "L.OZEL_KOD2), "
            "(SELECT FIRST 1 O.GRUP_ADI FROM GRUPLAR O WHERE O.GRUP_TURU = 14 AND O.GRUP_KODU = "
            "L.OZEL_KOD3), "
            "(SELECT FIRST 1 O.GRUP_ADI FROM GRUPLAR O WHERE O.GRUP_TURU = 15 AND O.GRUP_KODU = "
            "L.OZEL_KOD4), "
            "L.ILK_OLUSTURMA, L.ILK_OLUSTURMA_KULNO, L.SON_OLUSTURMA, L.SON_OLUSTURMA_KULNO "
            "FROM ISLEMLISTE L LEFT JOIN CARI C ON C.KODU = L.CARI_KOD "
            "WHERE L.ISLEM_KODU IN (3, 4, 5, 6, 7, 8, 9, 10, 67, 58) AND (L.CARI_KOD = :PCARIKODU OR "
            "CAST(:PCARIKODU AS VARCHAR(30)) IS NULL) AND (L.TARIH >= :PTARIH1 OR CAST(:PTARIH1 AS DATE) IS "
            "NULL) "
            "AND (L.TARIH <= :PTARIH2 OR CAST(:PTARIH2 AS DATE) IS NULL) AND (L.VADE >= :PVADE1 OR "
            "CAST(:PVADE1 "
            "AS "
            "DATE) IS NULL) AND (L.VADE <= :PVADE2 OR CAST(:PVADE2 AS DATE) IS NULL) ORDER BY L.TARIH DESC, "
            "L.ISLEM_ID DESC"));
    q.IstegeBagliMetin("PCARIKODU", K.CariKodu);
    q.IstegeBagliTarih("PTARIH1", K.Tarih1);
    q.IstegeBagliTarih("PTARIH2", K.Tarih2);
    q.IstegeBagliTarih("PVADE1", K.Vade1);
    q.IstegeBagliTarih("PVADE2", K.Vade2);
    // The indexes follow the select list from 0 to 43; a column inserted in the middle shifts
    // every index after it.
    return q.Satirlar([](RaporSorgusu::TOkuma& q) {
        TSatir s;
        s.ID = q.Sayi(0);
        s.ISLEM_ID = q.Sayi(1);
        s.ISLEM_KODU = q.Sayi(2);
        s.ORJINAL_DOVIZ = q.Sayi(3);
        s.DOVIZ_CINSI = q.Sayi(4);
        s.BELGE_NO = q.Metin(5);
        s.CARI_KOD = q.Metin(6);
        s.UNVANI = q.Metin(7);
        s.ACIKLAMA = q.Metin(8);
        s.TAKIP_KODU = q.Metin(9);
        s.BANKA_KOD = q.Metin(10);
        s.KASA_KOD = q.Metin(11);
        s.TARIH = q.Zaman(12);
        s.VADE = q.Zaman(13);
        s.TUTAR = q.Para(14);
        s.DOVIZ_TUTAR = q.Para(15);
        s.KDV_TUTAR = q.Para(16);
        s.BRUT_TUTAR = q.Para(17);
        s.DOVIZ_KURU = q.Ondalik(18);
        s.ISLEM_KODU2 = q.Sayi(19);
        // The expense code comes from GELIR_GIDER_KOD, the column the GIDER lookup uses, while the
        // income code has its own column, GELIR_KOD.
        s.GIDER_KOD = q.Metin(20);
        s.GIDER_ADI = q.Metin(21);
        s.GELIR_KOD = q.Metin(22);
        s.GELIR_ADI = q.Metin(23);
        s.KASA_ADI = q.Metin(24);
        s.BANKA_ADI = q.Metin(25);
        s.DEPO_KOD = q.Metin(26);
        s.DEPO_ADI = q.Metin(27);
        // Three blocks of four columns lie one after another. For i = 2 this reads 30, 34 and 38:
        // KOD3, OZEL_KOD3 and that code's name from group 14.
        for (int i = 0; i < 4; ++i) {
            s.EK_KOD[i] = q.Metin(28 + i);
            s.OZEL_KOD[i] = q.Metin(32 + i);
            s.OZEL_KOD_ADI[i] = q.Metin(36 + i);
        }
        s.ILK_OLUSTURMA = q.Zaman(40);
        s.ILK_OLUSTURMA_KULNO = q.Metin(41);
        s.SON_OLUSTURMA = q.Zaman(42);
        s.SON_OLUSTURMA_KULNO = q.Metin(43);
        return s;
    });
}

} // namespace BankaFisListesi
