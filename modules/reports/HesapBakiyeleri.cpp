/*
 * Merges two reads into one list: the accounts from CARI, and per account code the summed debits
 * and credits of ISLEMLER up to a date. Hazirla joins them in memory, lets BakiyeleriYaz derive
 * the balance cells from four sums, then asks Kalir whether the row stays. An account without sums
 * goes through the same filter with its cells still at zero. MektupSatiri turns a finished row
 * into a letter row, so it relies on the cells BakiyeleriYaz has written.
 */
#include "modules/reports/HesapBakiyeleri.h"

#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/reports/RaporSorgusu.h"

#include <QHash>
#include <QLocale>

namespace HesapBakiyeleri {

namespace {

constexpr int ikSilindi = 66;

Currency Mutlak(Currency C) {
    return C < Currency() ? -C : C;
}

// The balance on its side: a debit balance above 0, a credit balance (as a positive amount) at 0 or below.
void Ayir(Currency Bakiye, Currency& Borc, Currency& Alacak) {
    Borc = Bakiye > Currency() ? Bakiye : Currency();
    Alacak = Bakiye > Currency() ? Currency() : Mutlak(Bakiye);
}

// Each sum is rounded before a balance is taken from it, so a balance equals the difference of the
// totals shown beside it.
Currency Para(RaporSorgusu::TOkuma& q, int i) {
    return Donusumler::TutarYuvarlaCurrency(q.Para(i));
}

} // namespace

// Hazirla does not check this itself: with all four off, BakiyeTuruKalir answers false for a
// debit, a credit and a zero balance alike, and the list comes back empty.
bool SecenekVar(const TKosullar& K) {
    return K.Borc || K.Alacak || K.Bakiyesiz || K.IslemGormemis;
}

void BakiyeleriYaz(TSatir& S, const TToplamlar& T) {
    S.Hareketli = true;
    S.BORC_TOPLAMI = T.Borc;
    S.ALACAK_TOPLAMI = T.Alacak;
    // For debits of 100 and credits of 350 the balance is -250, which Ayir writes as 0 in
    // BORC_BAKIYE and 250 in ALACAK_BAKIYE.
    S.YEREL_BAKIYE = T.Borc - T.Alacak;
    Ayir(S.YEREL_BAKIYE, S.BORC_BAKIYE, S.ALACAK_BAKIYE);
    S.DOVIZ_BORC_TOPLAMI = T.DovizBorc;
    S.DOVIZ_ALACAK_TOPLAMI = T.DovizAlacak;
    S.DOVIZ_BAKIYE = T.DovizBorc - T.DovizAlacak;
    Ayir(S.DOVIZ_BAKIYE, S.DOVIZ_BORC_BAKIYE, S.DOVIZ_ALACAK_BAKIYE);
    // The account's own currency: local for DOVIZ_CINSI below 1.
    const bool yerel = S.DOVIZ_CINSI < 1;
    // The local and foreign cells above have to be filled first, as these lines pick one of the
    // two sets.
    S.ORJINAL_BORC_TOPLAMI = yerel ? S.BORC_TOPLAMI : S.DOVIZ_BORC_TOPLAMI;
    S.ORJINAL_ALACAK_TOPLAMI = yerel ? S.ALACAK_TOPLAMI : S.DOVIZ_ALACAK_TOPLAMI;
    S.ORJINAL_BAKIYE = yerel ? S.YEREL_BAKIYE : S.DOVIZ_BAKIYE;
    Ayir(S.ORJINAL_BAKIYE, S.ORJINAL_BORC_BAKIYE, S.ORJINAL_ALACAK_BAKIYE);
    // A zero balance is marked A too; BakiyeMetni tests for zero before it looks at the type, so
    // the letter does not call it a credit.
    S.BAKIYE_TIPI = S.ORJINAL_BAKIYE > Currency() ? QStringLiteral("B") : QStringLiteral("A");
}

bool BakiyeTuruKalir(Currency Bakiye, bool Borc, bool Alacak, bool Bakiyesiz) {
    return Bakiye > Currency() ? Borc : Bakiye < Currency() ? Alacak : Bakiyesiz;
}

bool Kalir(const TSatir& S, const TKosullar& K) {
    // This option overrides the other three. It looks at sums and not at Hareketli, so an account
    // whose rows add up to 0 in its own currency passes as well as one without rows.
    if (K.IslemGormemis) return S.ORJINAL_BORC_TOPLAMI + S.ORJINAL_ALACAK_TOPLAMI == Currency();
    return BakiyeTuruKalir(S.ORJINAL_BAKIYE, K.Borc, K.Alacak, K.Bakiyesiz);
}

std::vector<TSatir> Hazirla(fb::Database& Db, const TKosullar& K) {
    std::vector<TSatir> r;
    const QString kod = K.CariKodu.trimmed();
    // With neither a date nor a year the bound falls on 31 December 1899, so accounts with later
    // rows only are listed as having no movements.
    const TDateTime tarih = K.Tarih.isEmpty()
                                ? DateTimeUtils::EncodeDate(K.CalismaYili > 0 ? K.CalismaYili : 1899, 12, 31)
                                : K.Tarih;
    QHash<QString, TToplamlar> toplamlar;
    {
        // The accounts and their totals in one snapshot.
        RaporSorgusu::TOkuma q(
            Db, QStringLiteral(
                    "SELECT ID, KODU, UNVANI, MUHASEBE_YETKILISI, EPOSTA, HESAP_TIPI, DOVIZ_CINSI, "
                    "ORJINAL_DOVIZ FROM CARI WHERE (KODU = :KODU OR CAST(:KODU AS VARCHAR(30)) IS "
                    "NULL) AND (PASIF = :PASIF OR CAST(:PASIF AS VARCHAR(1)) IS NULL) ORDER BY UNVANI"));
        q.IstegeBagliMetin("KODU", kod);
        q.IstegeBagliMetin("PASIF", K.Pasif);
        r = q.Satirlar([](RaporSorgusu::TOkuma& q) {
            TSatir s;
            s.ID = q.Sayi(0);
            s.KODU = q.Metin(1);
            s.UNVANI = q.Metin(2);
            s.MUHASEBE_YETKILISI = q.Metin(3);
            s.EPOSTA = q.Metin(4);
            s.HESAP_TIPI = q.Sayi(5);
            s.DOVIZ_CINSI = q.Sayi(6);
            s.ORJINAL_DOVIZ = q.Sayi(7);
            return s;
        });
        RaporSorgusu::TOkuma t(
            q, QStringLiteral("SELECT CARI_KOD, SUM(COALESCE(BORC, 0)), SUM(COALESCE(ALACAK, 0)), "
                              "SUM(COALESCE(DOVIZLI_BORC, 0)), "
                              "SUM(COALESCE(DOVIZLI_ALACAK, 0)) FROM ISLEMLER WHERE CARI_KOD IS NOT NULL "
                              "AND TARIH <= :TARIH AND "
                              "(CARI_KOD = :CARIKODU OR CAST(:CARIKODU AS VARCHAR(30)) IS NULL) AND "
                              "TABLO_KODU = 1 AND ISLEM_KODU "
                              "<> :SILINDI GROUP BY CARI_KOD"));
        t.Tarih("TARIH", tarih);
        t.IstegeBagliMetin("CARIKODU", kod);
        t.Tamsayi("SILINDI", ikSilindi);
        for (t.Ac(); !t.Bitti(); t.Sonraki())
            toplamlar.insert(t.Metin(0), {Para(t, 1), Para(t, 2), Para(t, 3), Para(t, 4)});
    }
    std::vector<TSatir> kalan;
    for (TSatir& s : r) {
        const auto i = toplamlar.constFind(s.KODU);
        if (i != toplamlar.constEnd()) BakiyeleriYaz(s, *i);
        if (Kalir(s, K)) kalan.push_back(s);
    }
    return kalan;
}

QString BakiyeMetni(Currency OrjinalBakiye, const QString& BakiyeTipi, const QString& DovizKodu,
                    const QString& TarihMetni) {
    QString kuyruk;
    if (OrjinalBakiye == Currency()) {
        kuyruk = QStringLiteral(" Bakiyeniz 0.00 (Sıfır) Vermemektedir.");
    } else {
        // The sentence names the side in words, so the amount is written without its sign: 1234.5
        // becomes 1234,50, with no thousands separator. A type other than B or A leaves the tail
        // empty.
        const Currency m = Mutlak(OrjinalBakiye);
        const QString tutar =
            QString::number(m.toDouble(), 'f', 2).replace(u'.', QLocale(QLocale::Turkish).decimalPoint()) +
            u' ' + DovizKodu;
        const QString yazi = u'(' + Donusumler::TutarLiraKurusMetni(m) + u' ' + DovizKodu + u')';
        if (BakiyeTipi == QStringLiteral("B"))
            kuyruk = tutar + QStringLiteral(" BORÇ Bakiyesi vermektedir. ") + yazi;
        else if (BakiyeTipi == QStringLiteral("A"))
            kuyruk = tutar + QStringLiteral(" ALACAK Bakiyesi vermektedir. ") + yazi;
    }
    return QStringLiteral("Firmamızda bulunan cari hesabınız ") + TarihMetni +
           QStringLiteral(" tarihi itibari ") + kuyruk;
}

TMektupSatiri MektupSatiri(const TSatir& S, const QString& TarihMetni) {
    TMektupSatiri m;
    m.KODU = S.KODU;
    m.UNVANI = S.UNVANI;
    m.MUHASEBE_YETKILISI = S.MUHASEBE_YETKILISI;
    m.BAKIYETIPI = S.BAKIYE_TIPI;
    m.BAKIYETL = S.YEREL_BAKIYE;
    m.BAKIYEDOVIZ = S.DOVIZ_BAKIYE;
    m.BAKIYECARIDOVIZ = S.ORJINAL_BAKIYE;
    m.DOVIZCINSI = DovizKoduMetni(S.DOVIZ_CINSI);
    // The sentence reads m.DOVIZCINSI, so the currency code has to be set before it.
    m.BAKIYEMETNI = BakiyeMetni(S.ORJINAL_BAKIYE, S.BAKIYE_TIPI, m.DOVIZCINSI, TarihMetni);
    return m;
}

} // namespace HesapBakiyeleri
