/*
 * Lists instalment rows from one query whose two fixed codes choose the kind of movement and whose
 * six criteria each drop out when empty. Listele binds all the parameters, then Satirlar opens the
 * statement and reads the rows, with DurumMetni turning the mark into its text.
 */
#include "modules/reports/TaksitListesi.h"

#include "modules/reports/RaporSorgusu.h"

namespace TaksitListesi {

namespace {

constexpr int ikTaksitTahakkuk = 59;
constexpr int tkTaksit = 33;

} // namespace

// Blanks around the mark are ignored, so " 0 " is still to be paid; an empty mark counts as paid.
QString DurumMetni(const QString& Kod) {
    return Kod.trimmed() == QLatin1String("0") ? QStringLiteral("Ödenecek") : QStringLiteral("Ödendi");
}

std::vector<TSatir> Listele(fb::Database& Db, const TKosullar& K) {
    // The CAST gives the NULL test a type for its parameter; a NULL makes that side true and lets
    // every row past the criterion. Both ends of a range are inclusive.
    RaporSorgusu::TOkuma q(
        Db,
        QStringLiteral(
            "SELECT V.ID, V.ISLEM_ID, V.ISLEM_KODU, V.TABLO_KODU, V.KOD, V.CARI_KOD, V.CARI_KOD_UNVANI, "
            "V.BELGE_NO, V.KOD2, V.TARIH, V.VADE, V.ORJINAL_DOVIZ_CINSI, V.BORC, V.DOVIZLI_BORC FROM "
            "V_ISLEMLER "
            "V "
            "WHERE V.ISLEM_KODU = :ISLEMKODU AND V.TABLO_KODU = :TABLOKODU AND (V.CARI_KOD = :CARIKODU OR "
            "CAST(:CARIKODU AS VARCHAR(30)) IS NULL) AND (V.KOD = :DURUM OR CAST(:DURUM AS VARCHAR(30)) IS "
            "NULL) "
            "AND (V.TARIH >= :TARIH1 OR CAST(:TARIH1 AS DATE) IS NULL) AND (V.TARIH <= :TARIH2 OR "
            "CAST(:TARIH2 "
            "AS DATE) IS NULL) AND (V.VADE >= :VADE1 OR CAST(:VADE1 AS DATE) IS NULL) AND (V.VADE <= :VADE2 "
            "OR "
            "CAST(:VADE2 AS DATE) IS NULL) ORDER BY V.VADE, V.ID"));
    q.Tamsayi("ISLEMKODU", ikTaksitTahakkuk);
    q.Tamsayi("TABLOKODU", tkTaksit);
    // Trimmed first, so a code of blanks alone becomes NULL and selects every account.
    q.IstegeBagliMetin("CARIKODU", K.CariKodu.trimmed());
    q.IstegeBagliMetin("DURUM", K.Durum);
    q.IstegeBagliTarih("TARIH1", K.Tarih1);
    q.IstegeBagliTarih("TARIH2", K.Tarih2);
    q.IstegeBagliTarih("VADE1", K.Vade1);
    q.IstegeBagliTarih("VADE2", K.Vade2);
    return q.Satirlar([](RaporSorgusu::TOkuma& q) {
        TSatir s;
        s.ID = q.Sayi(0);
        s.ISLEM_ID = q.Sayi(1);
        s.ISLEM_KODU = q.Sayi(2);
        s.TABLO_KODU = q.Sayi(3);
        s.KOD = q.Metin(4);
        s.DURUMU = DurumMetni(s.KOD);
        s.CARI_KOD = q.Metin(5);
        s.CARI_KOD_UNVANI = q.Metin(6);
        s.BELGE_NO = q.Metin(7);
        s.KOD2 = q.Metin(8);
        s.TARIH = q.Zaman(9);
        s.VADE = q.Zaman(10);
        s.ORJINAL_DOVIZ_CINSI = q.Sayi(11);
        s.BORC = q.Para(12);
        s.DOVIZLI_BORC = q.Para(13);
        return s;
    });
}

} // namespace TaksitListesi
