/*
 * Selects the accounts for the letters and turns a chosen one into a letter record. Hazirla lets
 * the database sum the movements up to the date for each account, then picks the local or the
 * foreign balance, names its kind and filters by that kind. MektupKaydi copies such a row and adds
 * the salutation and the firm's address. The code range must already be in order when it reaches
 * Hazirla.
 */
#include "modules/reports/MutabakatMektubu.h"

#include "core/lib/Numaralandirmalar.h"
#include "modules/reports/HesapBakiyeleri.h"
#include "modules/reports/RaporSorgusu.h"

#include <QDate>
#include <cmath>

namespace MutabakatMektubu {

namespace {

// OrtalamaVade defines the same number for itself and KasaSorgusu has it inside its SQL, so a
// change has to reach all three.
constexpr int ikSilindi = 66;

} // namespace

bool AraligiDuzelt(QString& Kod1, QString& Kod2) {
    // Equal codes stay as they are. 320 and 120 become 120 and 320; an empty end code also changes
    // places, which makes the former start code the upper bound.
    if (!(Kod2 < Kod1)) return false;
    std::swap(Kod1, Kod2);
    return true;
}

std::vector<TSatir> Hazirla(fb::Database& Db, const TKosullar& K) {
    std::vector<TSatir> r;
    const QString kod1 = K.Kod1.trimmed(), kod2 = K.Kod2.trimmed();
    // An upper bound keeps the codes up to it and those that begin with it; none keeps every code.
    const QString ust =
        QStringLiteral("(CAST(:KOD2 AS VARCHAR(30)) IS NULL OR %1 <= :KOD2 OR %1 STARTING WITH :KOD2)");
    // The left join keeps accounts that have no movement up to the date. The range stands in both
    // selects: inside it limits the rows to be summed, outside it limits the accounts. With an end
    // code of 120.05, the account 120.05.001 sorts after it but is kept by STARTING WITH.
    RaporSorgusu::TOkuma q(
        Db, QStringLiteral(
                "SELECT C.KODU, C.UNVANI, C.ADI_SOYADI, C.DOVIZ_CINSI, C.GRUP_KODU, C.FIRMA_YETKILISI, "
                "B.BAKIYE, B.BAKIYE_DOVIZ FROM CARI C LEFT JOIN (SELECT CARI_KOD, SUM(COALESCE(BORC, "
                "0)) - SUM(COALESCE(ALACAK, 0)) AS BAKIYE, SUM(COALESCE(DOVIZLI_BORC, 0)) - "
                "SUM(COALESCE(DOVIZLI_ALACAK, 0)) AS BAKIYE_DOVIZ FROM ISLEMLER WHERE TARIH <= "
                ":BAKIYETARIHI AND TABLO_KODU = :TABLO_KODU AND ISLEM_KODU <> :IKSILINDI AND CARI_KOD "
                ">= :KOD1 AND ") +
                ust.arg(QStringLiteral("CARI_KOD")) +
                QStringLiteral(" GROUP BY CARI_KOD) B ON B.CARI_KOD = C.KODU WHERE C.KODU >= :KOD1 AND ") +
                ust.arg(QStringLiteral("C.KODU")) + QStringLiteral(" ORDER BY C.UNVANI"));
    q.Tarih("BAKIYETARIHI", K.Tarih);
    q.Tamsayi("TABLO_KODU", 1);
    q.Tamsayi("IKSILINDI", ikSilindi);
    q.Metin("KOD1", kod1);
    q.IstegeBagliMetin("KOD2", kod2);
    q.Ac();
    for (; !q.Bitti(); q.Sonraki()) {
        TSatir s;
        s.Kodu = q.Metin(0);
        // Trimming removes the joining space when one of the two parts is empty.
        s.Unvani = (q.Metin(1) + u' ' + q.Metin(2)).trimmed();
        s.DovizCinsi = q.Sayi(3);
        s.GrupKodu = q.Metin(4);
        s.FirmaYetkilisi = q.Metin(5);
        // Column 7 is the foreign balance, column 6 the local one.
        const Currency b = q.Para(s.DovizCinsi > 0 ? 7 : 6);
        s.BakiyeTipi = b > Currency()   ? QStringLiteral("Borç")
                       : b < Currency() ? QStringLiteral("Alacak")
                                        : QStringLiteral("Bakiyesiz");
        s.Bakiye = b < Currency() ? -b : b;
        // The filter gets the signed b, since s.Bakiye has already lost the sign that tells the
        // kinds apart.
        if (HesapBakiyeleri::BakiyeTuruKalir(b, K.Borc, K.Alacak, K.Bakiyesiz)) r.push_back(s);
    }
    return r;
}

QString Hitap(const QString& FirmaYetkilisi) {
    const QString y = FirmaYetkilisi.trimmed();
    return QStringLiteral("Sayın ") + (y.isEmpty() ? QStringLiteral("Yetkili") : y);
}

QString TarihMetni(TDateTime Tarih) {
    if (Tarih.isEmpty()) return QString();
    const QDate d = TDateTime(std::floor(Tarih.value)).toQDate();
    return QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year());
}

TMektup MektupKaydi(const TSatir& S, const QString& FirmaAdresi) {
    TMektup m;
    m.Kodu = S.Kodu;
    m.Unvani = S.Unvani;
    m.DovizCinsi = DovizKoduMetni(S.DovizCinsi);
    m.Bakiye = S.Bakiye;
    m.BakiyeTipi = S.BakiyeTipi;
    m.FirmaYetkilisi = Hitap(S.FirmaYetkilisi);
    m.GrupAdi = S.GrupKodu;
    m.FirmaAdresi = FirmaAdresi;
    return m;
}

} // namespace MutabakatMektubu
