/*
 * Produces the rediscount report, the status report as of a date, and the counter account a slip
 * print shows. The rediscount side selects documents by their stored SONDURUM and computes one row
 * from each. The status side instead takes the last movement up to the chosen date and translates
 * its slip code into a status text, so it can show a past situation; DovizToplamlari then sums
 * those rows per currency. Query building is kept apart from reading, and the status reader
 * depends on the column order of kDurumSutunlari.
 */
#include "modules/cheques/KambiyoRaporlari.h"

#include "modules/common/AlanOkuma.h"
#include "modules/documents/BelgeKayitlari.h"
#include "modules/documents/VadeHesaplari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QStringList>
#include <cmath>
#include <map>

namespace KambiyoRaporlari {

using KambiyoBordrosu::TSecimSorgusu;

namespace {

// Cuts the time of day off before two dates are subtracted. From 45000.75 to 45001.25 is one day
// this way, while truncating the difference of 0.5 would give none.
int Gun(TDateTime T) {
    return int(std::floor(T.value));
}

} // namespace

// ---- rediscount ------------------------------------------------------------------------------------

int ReeskontKambiyoTuru(int EvrakTuru) {
    // The report numbers the kinds in the reverse order of KAMBIYO_TURU: 0 becomes 3 (issued note)
    // and 3 becomes 0 (received cheque). Outside 0 to 3 the result is -1, which ReeskontRaporu
    // takes as its signal to stop.
    static constexpr int kTurler[] = {3, 2, 1, 0};
    return EvrakTuru >= 0 && EvrakTuru < 4 ? kTurler[EvrakTuru] : -1;
}

// The protest box admits both the bounced cheque (4) and the protested note (13), so one box
// serves either kind; the kind criterion in the query decides which of them can occur.
std::vector<int> ReeskontKutuDurumlari(TReeskontKutusu Kutu) {
    switch (Kutu) {
    case rkTahsilde:
        return {2};
    case rkTeminatta:
        return {3};
    case rkPortfoyde:
        return {0};
    case rkProtesto:
        return {4, 13};
    case rkAvukatta:
        return {5};
    case rkOdenecek:
        return {10};
    case ReeskontKutuSayisi:
        break;
    }
    return {};
}

TSecimSorgusu ReeskontSorgusu(const TReeskontKriteri& K) {
    TSecimSorgusu r;
    QStringList k{QStringLiteral("KAMBIYO_TURU = :pKambiyoTuru")};
    r.Parametreler << qMakePair(QStringLiteral("pKambiyoTuru"), QVariant(ReeskontKambiyoTuru(K.EvrakTuru)));
    // One parameter per state; an unticked box's match nothing (-1).
    static const char* const kAdlar[] = {"pTahsilde", "pTeminatta", "pPortfoyde", "pKarsiliksiz",
                                         "pProtesto", "pAvukatta",  "pOdenecek"};
    QStringList adlar;
    // Runs over states, not boxes: the seven boxes' states need the seven names in kAdlar, with
    // rkProtesto using two. A further state needs a further name, or the index leaves the array.
    int i = 0;
    for (int kutu = 0; kutu < ReeskontKutuSayisi; ++kutu)
        for (int durum : ReeskontKutuDurumlari(TReeskontKutusu(kutu))) {
            const QString ad = QString::fromLatin1(kAdlar[i++]);
            adlar << u':' + ad;
            r.Parametreler << qMakePair(ad, QVariant(K.Kutular[size_t(kutu)] ? durum : -1));
        }
    k << QStringLiteral("SONDURUM IN (%1)").arg(adlar.join(QStringLiteral(", ")));
    if (!K.HesapTarihi.isEmpty()) {
        // The comparison is strict, so a document due on the calculation date itself is left out
        // and the remaining ones have at least one day to run. Without a date there is no limit.
        k << QStringLiteral("VADESI > :pHesapTarihi");
        r.Parametreler << qMakePair(QStringLiteral("pHesapTarihi"), QVariant(K.HesapTarihi.toQDate()));
    }
    r.Sql = QStringLiteral("SELECT * FROM KAMBIYO WHERE ") + k.join(QStringLiteral(" AND ")) +
            QStringLiteral(" ORDER BY VADESI");
    return r;
}

TReeskontSatiri ReeskontSatiri(const OrtakIslemler::TKambiyoKayitlari& Belge, const TReeskontKriteri& K) {
    TReeskontSatiri s;
    s.KambiyoNo = Belge.ID;
    s.CariKodu = Belge.CARI_KOD;
    // Whole days from the calculation date to the due date, for example 45030 - 45000 = 30. It is
    // a figure for the row; ReeskontHesapla below gets the two dates themselves.
    s.GunFarki = Gun(Belge.VADESI) - Gun(K.HesapTarihi);
    s.Vadesi = Belge.VADESI;
    s.BelgeNo = Belge.BELGE_NO;
    s.OrjinalBelge = Belge.ORJINAL_BELGE;
    s.DovizCinsi = Belge.DOVIZ_CINSI;
    // Any value other than 365 falls back to a 360-day year, so an unset or odd setting still
    // gives a usable day count.
    const int gunSayisi = K.GunSayisi == 365 ? 365 : 360;
    const Currency oran = K.Oran; // a money amount: four decimals
    s.Tutar = Belge.TUTAR;
    s.Reeskont = OrtakIslemler::ReeskontHesapla(gunSayisi, K.HesapTarihi, Belge.VADESI, Belge.TUTAR, oran);
    s.TutarGuncel = s.Tutar - s.Reeskont;
    // The foreign amount is discounted on its own with the same dates, rate and day count, not
    // converted from the local result.
    s.TutarDoviz = Belge.DOVIZ_TUTAR;
    s.ReeskontDoviz =
        OrtakIslemler::ReeskontHesapla(gunSayisi, K.HesapTarihi, Belge.VADESI, Belge.DOVIZ_TUTAR, oran);
    s.TutarDovizGuncel = s.TutarDoviz - s.ReeskontDoviz;
    return s;
}

std::vector<TReeskontSatiri> ReeskontRaporu(fb::Database& Db, const TReeskontKriteri& K) {
    std::vector<TReeskontSatiri> r;
    // Returns before touching the database, since an unknown document type would otherwise be
    // bound as kind -1.
    if (ReeskontKambiyoTuru(K.EvrakTuru) < 0) return r;
    KambiyoBordrosu::SorguSatirlariniOku(Db, ReeskontSorgusu(K), [&](fb::Statement& Q) {
        OrtakIslemler::TKambiyoKayitlari k;
        OrtakIslemler::SatiriKaydaOku(Q, OrtakIslemler::KambiyoAlanlari(), k);
        r.push_back(ReeskontSatiri(k, K));
    });
    return r;
}

// ---- received-cheque status --------------------------------------------------------------------

QStringList DurumRaporuDurumlari() {
    // These texts must match those of HareketSonrasiDurum letter for letter, because DurumRaporu
    // compares the strings. "Belirsiz" is not offered here; such rows appear when no status is
    // chosen.
    return {QStringLiteral("Portföyde"),     QStringLiteral("Karşılıksız"), QStringLiteral("Tahsilde"),
            QStringLiteral("Teminatta"),     QStringLiteral("Avukatta"),    QStringLiteral("Ciro Edildi"),
            QStringLiteral("Tahsil Edildi"), QStringLiteral("İade Edildi")};
}

// BaslikKod matters for code 30 alone, where one slip kind leads to two states.
QString HareketSonrasiDurum(int IslemKodu, const QString& BaslikKod) {
    switch (IslemKodu) {
    case 25: // entry
    case 69: // opening slip
    case 49: // back from the endorsee
    case 33: // back from the bank
        return QStringLiteral("Portföyde");
    case 26:
        return QStringLiteral("Ciro Edildi");
    case 30: {
        const QString kod = BaslikKod.trimmed();
        if (kod == u'0') return QStringLiteral("Tahsilde");
        if (kod == u'1') return QStringLiteral("Teminatta");
        // A header code other than 0 or 1 leaves the switch and ends as "Belirsiz", as does a slip
        // code not listed.
        break;
    }
    case 28:
        return QStringLiteral("Tahsil Edildi");
    case 29: // bounced
    case 32: // back from the lawyer: the cheque is a bounced one again
        return QStringLiteral("Karşılıksız");
    case 31:
        return QStringLiteral("Avukatta");
    case 27: // returned to the customer
    case 92: // bounced cheque returned to the customer
        return QStringLiteral("İade Edildi");
    }
    return QStringLiteral("Belirsiz");
}

namespace {

// The columns the report reads, in the order DurumRaporu takes them.
constexpr const char* kDurumSutunlari =
    "K.ID, K.BELGE_NO, K.KESIDECI, K.TARIH_ILK_ISLEM, K.TARIH_SON_ISLEM, K.VADESI, K.BANKA, K.SUBE, "
    "K.KESIDE_YERI, K.CIRO_EDEN, K.HESAP_NO, K.DOVIZ_CINSI, K.ORJINAL_BELGE, K.DOVIZ_TUTAR, K.TUTAR, "
    "K.NOTLAR, S.TARIH, S.ISLEM_ID, S.ISLEM_KODU, "
    "L.KOD, B.RUMUZ, C1.UNVANI, C2.UNVANI, KS.KASA_ADI";

} // namespace

TSecimSorgusu DurumRaporuSorgusu(const TDurumKriteri& K) {
    TSecimSorgusu r;
    // These criteria go inside the derived table, before the rows are numbered. With an entry (25)
    // on 1 March, a bank exit (30) on 10 March and a collection (28) on 5 April, a report for 31
    // March gives the exit SIRA 1; filtering by date afterwards would lose the paper, as the
    // collection would hold that place.
    QStringList k{QStringLiteral("I.TARIH <= :pSorguTarihi"),
                  QStringLiteral("K0.KAMBIYO_TURU = :pKambiyoTuru")};
    r.Parametreler << qMakePair(QStringLiteral("pSorguTarihi"), QVariant(K.DurumTarihi.toQDate()))
                   << qMakePair(QStringLiteral("pKambiyoTuru"), QVariant(K.KambiyoTuru));
    if (!K.Vade1.isEmpty()) {
        k << QStringLiteral("K0.VADESI >= :pTarih1");
        r.Parametreler << qMakePair(QStringLiteral("pTarih1"), QVariant(K.Vade1.toQDate()));
    }
    if (!K.Vade2.isEmpty()) {
        k << QStringLiteral("K0.VADESI <= :pTarih2");
        r.Parametreler << qMakePair(QStringLiteral("pTarih2"), QVariant(K.Vade2.toQDate()));
    }
    // Each paper's last movement up to the date (its latest day, of that day the latest document, of
    // that document's rows the highest kind) in one ordered pass over the movements: a grouped derived
    // table joined to the papers was grouped again for every paper, and looking the day's document and
    // kind up per paper grew with the movements of all papers.
    r.Sql = QStringLiteral("SELECT ") + QString::fromLatin1(kDurumSutunlari) +
            QStringLiteral(" FROM (SELECT I.KAMBIYO_ID, I.TARIH, I.ISLEM_ID, I.ISLEM_KODU, ROW_NUMBER() OVER "
                           "(PARTITION BY I.KAMBIYO_ID ORDER BY I.TARIH DESC, I.ISLEM_ID DESC, I.ISLEM_KODU "
                           "DESC) AS SIRA FROM ISLEMLER I JOIN KAMBIYO K0 ON K0.ID = I.KAMBIYO_ID WHERE ") +
            k.join(QStringLiteral(" AND ")) +
            QStringLiteral(") S "
                           "JOIN KAMBIYO K ON K.ID = S.KAMBIYO_ID AND S.SIRA = 1 "
                           "LEFT JOIN ISLEMLISTE L ON L.ISLEM_ID = S.ISLEM_ID "
                           "LEFT JOIN BANKALAR B ON B.KODU = K.BANKA_KOD "
                           "LEFT JOIN CARI C1 ON C1.KODU = K.CARI_KOD "
                           "LEFT JOIN CARI C2 ON C2.KODU = K.CIRO_KOD "
                           "LEFT JOIN KASA KS ON KS.KASA_KODU = K.KASA_KOD "
                           "ORDER BY K.ID");
    // The outer LEFT JOINs keep a paper that has no bank, endorsee or cash box; inner joins would
    // drop it from the report.
    return r;
}

std::vector<TDurumSatiri> DurumRaporu(fb::Database& Db, const TDurumKriteri& K) {
    std::vector<TDurumSatiri> r;
    const QString durumu = K.Durumu.trimmed();
    KambiyoBordrosu::SorguSatirlariniOku(Db, DurumRaporuSorgusu(K), [&](fb::Statement& Q) {
        // Fields 18 and 19 are S.ISLEM_KODU and L.KOD in kDurumSutunlari. The status is worked out
        // here rather than in SQL, so the status filter has to be applied here as well.
        const QString bulunan = HareketSonrasiDurum(Q.Fields(18)->AsInteger(), Q.Fields(19)->AsString());
        if (!durumu.isEmpty() && bulunan != durumu) return;
        TDurumSatiri s;
        // Each read advances this index, so the statements below must stay in the column order of
        // kDurumSutunlari; swapping two of them would swap their values.
        int i = 0;
        const auto metin = [&] { return Q.Fields(i++)->AsString(); };
        const auto tarih = [&] { return AlanOkuma::Zaman(Q.Fields(i++)); };
        s.ID = Q.Fields(i++)->AsInteger();
        s.BelgeNo = metin();
        s.Kesideci = metin();
        s.TarihIlkIslem = tarih();
        s.TarihSonIslem = tarih();
        s.Vadesi = tarih();
        s.Banka = metin();
        s.Sube = metin();
        s.KesideYeri = metin();
        s.CiroEden = metin();
        s.HesapNo = metin();
        s.DovizCinsi = Q.Fields(i++)->AsInteger();
        s.OrjinalBelge = Q.Fields(i++)->AsInteger();
        s.DovizTutar = Q.Fields(i++)->AsCurrency();
        s.Tutar = Q.Fields(i++)->AsCurrency();
        s.Notlar = metin();
        s.SonTarih = tarih();
        s.SonIslemID = Q.Fields(i++)->AsInteger();
        s.SonIslemKodu = Q.Fields(i++)->AsInteger();
        // Already read by its position above; without this step BankaHesabi would receive the
        // header code and the fields after it would shift by one.
        ++i; // the header's KOD
        s.BankaHesabi = metin();
        s.AlinanCari = metin();
        s.CiroUnvan = metin();
        s.KasaAdi = metin();
        // The amount in the document's own currency: 100 in currency 1 with a local value of 3000
        // gives 100 here, and currency 0 gives the local amount.
        s.BelgeTutar = s.DovizCinsi == 0 ? s.Tutar : s.DovizTutar;
        s.BulduguDurum = bulunan;
        r.push_back(std::move(s));
    });
    return r;
}

std::vector<TDovizToplami> DovizToplamlari(const std::vector<TDurumSatiri>& Satirlar) {
    // The map sorts by currency code, so rows in currencies 1, 0, 1 give the total of 0 first
    // (count 1), then that of 1 (count 2). BelgeTutar is summed within one currency, so unlike
    // amounts are not mixed.
    std::map<int, TDovizToplami> m;
    for (const TDurumSatiri& s : Satirlar) {
        TDovizToplami& t = m[s.DovizCinsi];
        t.DovizCinsi = s.DovizCinsi;
        ++t.Adet;
        t.BelgeTutar += s.BelgeTutar;
        t.Tutar += s.Tutar;
    }
    std::vector<TDovizToplami> r;
    for (auto& [cins, t] : m)
        r.push_back(t);
    return r;
}

// ---- slip prints -----------------------------------------------------------------------------------

TBordroKarsiHesabi BordroKarsiHesabi(int IslemKodu, int AltTur) {
    // AltTur plays a part for 28, 40 and 36; the other codes have a fixed account.
    switch (IslemKodu) {
    case 25:
    case 26:
    case 27:
    case 49:
    case 92:
    case 37:
    case 38:
    case 39:
    case 50:
    case 93:
    case 34:
    case 35:
    case 46:
    case 47:
        return bkCari;
    case 31:
    case 32:
    case 43:
    case 44:
        return bkAvukat;
    case 30:
    case 33:
    case 42:
    case 45:
        return bkBanka;
    case 28:
    case 40:
        // By the collection type: from the portfolio, the bank (for collection or as collateral),
        // bounced or protested, at the lawyer. A protested note is collected without a cash box.
        switch (AltTur) {
        case 0:
            return bkKasa;
        case 1:
        case 2:
            return bkBanka;
        case 3:
            // The one sub-type where cheque and note differ: 28 gives the cash box, 40 no account.
            return IslemKodu == 28 ? bkKasa : bkYok;
        case 4:
            return bkAvukat;
        }
        return bkYok;
    case 36:
        // Here 1 means the bank and any other value the cash box, unlike 28 and 40, where an
        // unknown sub-type gives no account.
        return AltTur == 1 ? bkBanka : bkKasa;
    case 48:
        return bkKasaVeBanka;
    }
    // Reached by codes without a counter account in this table, such as the bounced slip 29 and
    // the opening slip 69.
    return bkYok;
}

} // namespace KambiyoRaporlari
