/*
 * Makes three reports from the received orders of a period: the parcels sent, the stock quantities
 * to take out for orders being packed, and a flat list of order lines. Each report builds a
 * TListeSorgusu, lets Donem add the date limits, runs it through BelgeListeleri::Calistir and
 * copies the rows into report structures with the small readers Yazi, Sayi, Para and Tarih. SQL
 * text is put together in pieces, so the order of the calls matters: Donem comes after the WHERE
 * and before any GROUP BY or ORDER BY, and GrupAdlari before its select list is used. Nothing is
 * written and no state is kept between calls.
 */
#include "modules/service/SiparisRaporlari.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikYardimcilari.h"
#include "modules/documents/BelgeListeleri.h"
#include "modules/service/TelefonSiparisListesi.h"

#include <QHash>

namespace SiparisRaporlari {

namespace {

using BelgeListeleri::TListeSorgusu;
using BelgeListeleri::TSatir;

// ISLEM_KODU tells the kind of document and TABLO_KODU the kind of line in it; the reports ask for
// both to get just the stock lines of received orders.
constexpr int kAlinanSiparis = 17;
constexpr int kStokSiparis = 22;
constexpr int kSilindi = 66;
// The group kinds of the document special codes 1-4, the shipment kinds and the payment kinds.
constexpr int kOzelKodTurleri[4] = {10, 13, 14, 15};
constexpr int kSevkiyatSekli = 49;
constexpr int kOdemeSekli = 50;

// Null and empty both become an empty text, and outer spaces go. The trimming also matters for
// look-ups: stock codes pass through here both when the stock table is filled and when it is
// searched, so padding cannot keep them apart.
QString Yazi(const TSatir& S, const char* Ad) {
    const Variant v = S.value(QString::fromLatin1(Ad));
    return v.isNullOrEmpty() ? QString() : v.toString().trimmed();
}
// A missing number counts as 0, so a line without a quantity still gets its row.
double Sayi(const TSatir& S, const char* Ad) {
    const Variant v = S.value(QString::fromLatin1(Ad));
    return v.isNullOrEmpty() ? 0.0 : v.toDouble();
}
Currency Para(const TSatir& S, const char* Ad) {
    const Variant v = S.value(QString::fromLatin1(Ad));
    return v.isNullOrEmpty() ? Currency() : v.toCurrency();
}
TDateTime Tarih(const TSatir& S, const char* Ad) {
    const Variant v = S.value(QString::fromLatin1(Ad));
    return v.isNullOrEmpty() ? TDateTime() : v.toDateTime();
}
// The report's fields keep at most their size in characters.
QString Kes(const QString& s, int n) {
    return s.left(n);
}

// The period's criteria on a date column, each side only while it is set.
void Donem(TListeSorgusu& S, const QString& Alan, const TDonem& D) {
    // The conditions start with AND, so the statement must already have its WHERE. The parameter
    // names are fixed, so a statement can take one period. Both limits are inclusive and compared
    // as given, with any time of day they carry.
    if (!D.Tarih1.isEmpty()) {
        S.SQL << QStringLiteral("  AND %1 >= :pTarih1").arg(Alan);
        S.Parametreler.emplace_back(QStringLiteral("pTarih1"), Variant(D.Tarih1));
    }
    if (!D.Tarih2.isEmpty()) {
        S.SQL << QStringLiteral("  AND %1 <= :pTarih2").arg(Alan);
        S.Parametreler.emplace_back(QStringLiteral("pTarih2"), Variant(D.Tarih2));
    }
}

// The names of a header's (alias Tablo) special codes 1-4, shipment kind and payment kind.
QString GrupAdlari(const QString& Tablo, QString& Secim) {
    // Gives its result in two halves: the columns are appended to Secim and the joins are
    // returned, and a statement needs both. Tablo applies to the special codes alone; shipment and
    // payment are read from alias L, so the statement must have the order header joined as L
    // before these joins.
    QString join;
    for (int i = 0; i < 4; ++i) {
        // The first code's column has no number while its name column does: i = 0 joins OZEL_KOD
        // as G1 with kind 10 and gives OZEL_KOD1_ADI, i = 1 joins OZEL_KOD2 as G2 with kind 13 and
        // gives OZEL_KOD2_ADI.
        const QString kod = i == 0 ? QStringLiteral("OZEL_KOD") : QStringLiteral("OZEL_KOD%1").arg(i + 1);
        Secim += QStringLiteral(", G%1.GRUP_ADI AS OZEL_KOD%1_ADI").arg(i + 1);
        // Matching on the kind as well as the code keeps out a group of another kind with the same
        // code. Left joins keep rows whose code is empty or unknown, with a null name. A kind and
        // code pair must be unique in GRUPLAR, or the row would come out twice.
        join += QStringLiteral(" LEFT JOIN GRUPLAR G%1 ON G%1.GRUP_TURU = %2 AND G%1.GRUP_KODU = %3.%4")
                    .arg(i + 1)
                    .arg(kOzelKodTurleri[i])
                    .arg(Tablo, kod);
    }
    Secim += QStringLiteral(", GS.GRUP_ADI AS SEVKIYAT_ADI, GO.GRUP_ADI AS ODEME_ADI");
    join += QStringLiteral(" LEFT JOIN GRUPLAR GS ON GS.GRUP_TURU = %1 AND GS.GRUP_KODU = L.SEVKIYAT_TURU"
                           " LEFT JOIN GRUPLAR GO ON GO.GRUP_TURU = %2 AND GO.GRUP_KODU = L.ODEME_SEKLI")
                .arg(kSevkiyatSekli)
                .arg(kOdemeSekli);
    return join;
}

struct TStok {
    QString Birim, Adi;
};

} // namespace

// Reads the lines and the stock cards once into hash tables and then walks the orders, so the
// number of statements stays at three however many orders there are.
std::vector<TKargoSatiri> KargoGonderimRaporu(fb::Database& Db, const TDonem& D) {
    // 1. The period's order lines, grouped by document in the statement's order.
    TListeSorgusu satirlar{{QStringLiteral("SELECT ISLEM_ID, STOK_KOD, CIKAN_MIKTAR FROM ISLEMLER"),
                            QStringLiteral("WHERE ISLEM_KODU = :pIslemKodu AND TABLO_KODU = :pTabloKodu")},
                           {{QStringLiteral("pIslemKodu"), Variant(kAlinanSiparis)},
                            {QStringLiteral("pTabloKodu"), Variant(kStokSiparis)}}};
    // Here the period is tested on the line's own date, below on the header's, so an order shows
    // its contents only if its lines carry a date in the period too.
    Donem(satirlar, QStringLiteral("TARIH"), D);
    // The lines are appended to their document in this order, which becomes the order of the
    // package text.
    satirlar.SQL << QStringLiteral("ORDER BY ID");
    QHash<int, std::vector<TSatir>> belgeSatirlari;
    for (TSatir& s : BelgeListeleri::Calistir(Db, satirlar))
        belgeSatirlari[s.value(QStringLiteral("ISLEM_ID")).toInt()].push_back(std::move(s));
    // 2. Every stock card.
    QHash<QString, TStok> stoklar;
    // Keyed by the trimmed code; should two cards share one after trimming, the later one read
    // replaces the earlier.
    for (const TSatir& s :
         BelgeListeleri::Calistir(Db, {{QStringLiteral("SELECT STOK_KODU, BIRIM, STOK_ADI FROM STOK")}, {}}))
        stoklar.insert(Yazi(s, "STOK_KODU"), {Yazi(s, "BIRIM"), Yazi(s, "STOK_ADI")});
    // 3. The sent orders of the period with their recipient.
    QString secim = QStringLiteral(
        "SELECT L.ISLEM_ID, L.TARIH, L.BELGE_NO, L.SEVKIYAT_TURU, L.ODEME_SEKLI, L.TUTAR, L.OZEL_KOD, "
        "L.OZEL_KOD2, L.OZEL_KOD3, L.OZEL_KOD4, C.KODU AS CARI, C.UNVANI, C.ADI_SOYADI, C.ADRES1, C.ADRES2, "
        "C.ADRES_ILILCE, C.CEP_TELEFONU1");
    // Must run before the statement is put together, because it still adds the name columns to
    // secim, which is copied into the list below.
    const QString join = GrupAdlari(QStringLiteral("L"), secim);
    // The lines above were read for orders in any state; this statement narrows the report to the
    // sent ones, and the lines of the others are simply never looked up.
    TListeSorgusu siparisler{
        {secim, QStringLiteral("FROM ISLEMLISTE L LEFT JOIN CARI C ON C.KODU = L.CARI_KOD") + join,
         QStringLiteral("WHERE L.ISLEM_KODU = :pIslemKodu AND L.SIPARIS_SON_DURUM = :pGonderildi")},
        {{QStringLiteral("pIslemKodu"), Variant(kAlinanSiparis)},
         {QStringLiteral("pGonderildi"), Variant(int(TelefonSiparisListesi::sdGonderildi))}}};
    Donem(siparisler, QStringLiteral("L.TARIH"), D);
    siparisler.SQL << QStringLiteral("ORDER BY L.TARIH");
    std::vector<TKargoSatiri> r;
    for (const TSatir& s : BelgeListeleri::Calistir(Db, siparisler)) {
        TKargoSatiri k;
        k.TARIH = Tarih(s, "TARIH");
        k.SIPARIS_NO = Kes(Yazi(s, "BELGE_NO"), 20);
        k.SEVKIYAT_YERI = Kes(Yazi(s, "SEVKIYAT_TURU"), 20);
        k.SEVKIYAT_YERI_ADI = Yazi(s, "SEVKIYAT_ADI");
        k.MAL_BEDELI = Para(s, "TUTAR");
        k.ODEME_SEKLI = Kes(Yazi(s, "ODEME_SEKLI"), 20);
        k.ODEME_SEKLI_ADI = Yazi(s, "ODEME_ADI");
        // The two tables run in parallel: place i holds a code column and the alias GrupAdlari
        // gave its name, so they must change together with it.
        static const char* const kKodlar[4] = {"OZEL_KOD", "OZEL_KOD2", "OZEL_KOD3", "OZEL_KOD4"};
        static const char* const kAdlar[4] = {"OZEL_KOD1_ADI", "OZEL_KOD2_ADI", "OZEL_KOD3_ADI",
                                              "OZEL_KOD4_ADI"};
        for (int i = 0; i < 4; ++i) {
            k.OZELKOD[size_t(i)] = Kes(Yazi(s, kKodlar[i]), 20);
            k.OZELKOD_ACIK[size_t(i)] = Kes(Yazi(s, kAdlar[i]), 50);
        }
        // An unknown customer gives empty recipient fields.
        if (!s.value(QStringLiteral("CARI")).isNullOrEmpty()) {
            const Variant unvan = s.value(QStringLiteral("UNVANI")),
                          ad = s.value(QStringLiteral("ADI_SOYADI"));
            // Title and person share the 50 characters, the title first: a title of 45 leaves room
            // for the space and 4 characters of the name.
            k.ALICI_ADI = Kes(Donusumler::VarMetin(unvan) + u' ' + Donusumler::VarMetin(ad), 50);
            k.ADRES = Donusumler::VarMetin(s.value(QStringLiteral("ADRES1"))) + u' ' +
                      Donusumler::VarMetin(s.value(QStringLiteral("ADRES2")));
            const QString ilIlce = Yazi(s, "ADRES_ILILCE");
            k.ILCE = Kes(Kitaplik::AdiAl(ilIlce), 20);
            k.IL = Kes(Kitaplik::SoyadiAl(ilIlce), 20);
            k.TELEFON = Kes(Yazi(s, "CEP_TELEFONU1"), 15);
        }
        QString icerik;
        // An order without lines gets an empty list from value(), so it stays in the report with
        // an empty package text.
        for (const TSatir& l : belgeSatirlari.value(s.value(QStringLiteral("ISLEM_ID")).toInt())) {
            const auto stok = stoklar.constFind(Yazi(l, "STOK_KOD"));
            if (stok == stoklar.constEnd()) continue; // a line without its stock card is left out
            // The carriage return goes before every entry but the first one written, so a line
            // left out for want of a stock card leaves no blank line. Two lines read like "2 Adet,
            // Kalem" and, below it, "1 Kutu, Defter".
            if (!icerik.isEmpty()) icerik += QChar(13);
            icerik += Donusumler::SayiMetni(Sayi(l, "CIKAN_MIKTAR")) + u' ' + stok->Birim +
                      QStringLiteral(", ") + stok->Adi;
        }
        // The cut is made on the joined text, separators included, so a long order may end in the
        // middle of an entry.
        k.PAKET_ICERIGI = Kes(icerik, 200);
        r.push_back(std::move(k));
    }
    return r;
}

// The inner select adds up the quantities by stock code and shipment kind, and the outer one adds
// the names, which keeps the names out of the grouping. Lines of 3 and 2 of one stock under one
// shipment kind give a single row of 5; the same stock under another kind gets its own row. The
// condition on the order's state also drops lines that have no header, in spite of the left join.
std::vector<TDepoCikisSatiri> DepoCikisRaporu(fb::Database& Db, const TDonem& D) {
    TListeSorgusu s{
        {QStringLiteral("SELECT G.STOK_KOD, G.SEVKIYAT_TURU, G.MIKTAR, S.STOK_ADI, GS.GRUP_ADI AS "
                        "SEVKIYAT_ADI FROM ("),
         QStringLiteral("SELECT ISLEMLER.STOK_KOD, ISLEMLISTE.SEVKIYAT_TURU, SUM(ISLEMLER.CIKAN_MIKTAR) AS "
                        "MIKTAR"),
         QStringLiteral("FROM ISLEMLER LEFT JOIN ISLEMLISTE ON ISLEMLER.ISLEM_ID = ISLEMLISTE.ISLEM_ID"),
         QStringLiteral("WHERE ISLEMLER.TABLO_KODU = :pTabloKodu AND ISLEMLER.ISLEM_KODU = :pIslemKodu"),
         QStringLiteral("  AND ISLEMLER.ISLEM_KODU <> :pSilindi AND ISLEMLISTE.SIPARIS_SON_DURUM = "
                        ":pSiparisSondurum")},
        {{QStringLiteral("pTabloKodu"), Variant(kStokSiparis)},
         {QStringLiteral("pIslemKodu"), Variant(kAlinanSiparis)},
         {QStringLiteral("pSilindi"), Variant(kSilindi)},
         {QStringLiteral("pSiparisSondurum"), Variant(int(TelefonSiparisListesi::sdPaketlemede))}}};
    // Has to come here, while the inner select is still open: the dates limit the lines before
    // they are summed, and the next piece closes the select with its GROUP BY.
    Donem(s, QStringLiteral("ISLEMLER.TARIH"), D);
    s.SQL << QStringLiteral("GROUP BY ISLEMLER.STOK_KOD, ISLEMLISTE.SEVKIYAT_TURU) G")
          << QStringLiteral("LEFT JOIN STOK S ON S.STOK_KODU = G.STOK_KOD")
          << QStringLiteral("LEFT JOIN GRUPLAR GS ON GS.GRUP_TURU = %1 AND GS.GRUP_KODU = G.SEVKIYAT_TURU")
                 .arg(kSevkiyatSekli)
          << QStringLiteral("ORDER BY G.SEVKIYAT_TURU, G.STOK_KOD");
    std::vector<TDepoCikisSatiri> r;
    // The values fill TDepoCikisSatiri by position, in the order its fields are declared. The
    // first four are all texts, so a swapped pair would compile and show up only in the report.
    for (const TSatir& t : BelgeListeleri::Calistir(Db, s))
        r.push_back({Yazi(t, "SEVKIYAT_TURU"), Yazi(t, "SEVKIYAT_ADI"), Yazi(t, "STOK_KOD"),
                     Yazi(t, "STOK_ADI"), Sayi(t, "MIKTAR")});
    return r;
}

// Gives one row per stock line, so an order with three lines appears three times with its header
// values repeated. Orders in every state are taken, and the state is shown as a caption.
std::vector<TOzetSatiri> OzetRapor(fb::Database& Db, const TDonem& D) {
    QString secim = QStringLiteral(
        "SELECT I.TARIH, I.BELGE_NO, I.STOK_KOD, I.CIKAN_MIKTAR, I.BIRIM_FIYAT, I.ALACAK, I.OZEL_KOD, "
        "I.OZEL_KOD2, I.OZEL_KOD3, I.OZEL_KOD4, I.CARI_KOD, L.SEVKIYAT_TURU, L.ODEME_SEKLI, "
        "L.SIPARIS_SON_DURUM, L.SON_OLUSTURMA_KULNO, S.STOK_ADI, C.UNVANI, C.ADRES_ILILCE");
    // The special codes come from the line (I) and not from the header, while shipment and payment
    // still come from L. The returned joins refer to both, so they are placed after the join of
    // ISLEMLISTE.
    const QString join = GrupAdlari(QStringLiteral("I"), secim);
    TListeSorgusu s{
        {secim,
         QStringLiteral("FROM ISLEMLER I LEFT JOIN STOK S ON S.STOK_KODU = I.STOK_KOD LEFT JOIN CARI C ON "
                        "C.KODU = I.CARI_KOD LEFT JOIN ISLEMLISTE L ON L.ISLEM_ID = I.ISLEM_ID") +
             join,
         QStringLiteral("WHERE I.ISLEM_KODU = :pIslemKodu AND I.TABLO_KODU = :pTabloKodu")},
        {{QStringLiteral("pIslemKodu"), Variant(kAlinanSiparis)},
         {QStringLiteral("pTabloKodu"), Variant(kStokSiparis)}}};
    Donem(s, QStringLiteral("I.TARIH"), D);
    // The line's ID settles the order among lines of the same date, so the list comes out the same
    // each time.
    s.SQL << QStringLiteral("ORDER BY I.TARIH, I.ID");
    std::vector<TOzetSatiri> r;
    for (const TSatir& t : BelgeListeleri::Calistir(Db, s)) {
        TOzetSatiri o;
        o.TARIH = Tarih(t, "TARIH");
        // Without a date the day, month and year keep the values a new row starts with. 5 March
        // 2026 gives day 5, the name of month 3 and year 2026.
        if (!o.TARIH.isEmpty()) {
            const QDate g = o.TARIH.toQDate();
            o.TARIH_GUN = g.day();
            o.TARIH_AY = Donusumler::AyAdi(g.month(), false);
            o.TARIH_YIL = g.year();
        }
        o.SIPARIS_NO = Kes(Yazi(t, "BELGE_NO"), 20);
        o.URUN_KODU = Kes(Yazi(t, "STOK_KOD"), 15);
        o.URUN_ADI = Kes(Yazi(t, "STOK_ADI"), 80);
        o.MIKTAR = Sayi(t, "CIKAN_MIKTAR");
        o.BIRIM_FIYAT = Sayi(t, "BIRIM_FIYAT");
        // The amount is the line's own ALACAK, not the order's total, so the lines of one order
        // can be added up.
        o.TUTAR = Para(t, "ALACAK");
        static const char* const kKodlar[4] = {"OZEL_KOD", "OZEL_KOD2", "OZEL_KOD3", "OZEL_KOD4"};
        static const char* const kAdlar[4] = {"OZEL_KOD1_ADI", "OZEL_KOD2_ADI", "OZEL_KOD3_ADI",
                                              "OZEL_KOD4_ADI"};
        for (int i = 0; i < 4; ++i) {
            o.OZEL_KOD[size_t(i)] = Kes(Yazi(t, kKodlar[i]), 50);
            o.OZEL_KOD_ADI[size_t(i)] = Yazi(t, kAdlar[i]);
        }
        o.SEVKIYAT_SEKLI = Kes(Yazi(t, "SEVKIYAT_TURU"), 50);
        o.SEVKIYAT_SEKLI_ADI = Yazi(t, "SEVKIYAT_ADI");
        o.ODEME_SEKLI = Kes(Yazi(t, "ODEME_SEKLI"), 50);
        o.ODEME_SEKLI_ADI = Yazi(t, "ODEME_ADI");
        // The raw value is passed on, because Yazi or Sayi would turn a missing state into an
        // empty text or 0 before DurumBasligi could see it.
        o.SON_DURUM = TelefonSiparisListesi::DurumBasligi(t.value(QStringLiteral("SIPARIS_SON_DURUM")));
        o.SATICI = Kes(Yazi(t, "SON_OLUSTURMA_KULNO"), 50);
        o.CARI_KODU = Kes(Yazi(t, "CARI_KOD"), 20);
        o.CARI_UNVANI = Kes(Yazi(t, "UNVANI"), 60);
        // Province and district are kept in one column, so they are split first and then cut to 20
        // characters each; cutting before the split could lose the second part.
        const Kitaplik::TIlIlce il = Kitaplik::IlIlceAyir(Yazi(t, "ADRES_ILILCE"));
        o.CARI_IL = Kes(il.Il, 20);
        o.CARI_ILCE = Kes(il.Ilce, 20);
        r.push_back(std::move(o));
    }
    return r;
}

} // namespace SiparisRaporlari
