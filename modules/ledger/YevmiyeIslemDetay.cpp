/*
 * Loads one document with its master data and resolves the account codes its lines may need. The
 * constructors obtain header and line records, either from the database or from the caller, and
 * hand them with a master row source to Doldur. For each line Doldur picks the master rows, copies
 * and, for free goods, recalculates the amounts, then expands the stored codes or the firm's
 * default templates through the HesapKodunuCoz methods. Those methods read the line already stored
 * in Satirlar, so names, groups and rates must be filled before the codes that use them. Rows read
 * from the database are cached for the life of the source.
 */
#include "modules/ledger/YevmiyeIslemDetay.h"

#include "core/db/KitaplikSorgu.h"
#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/documents/BelgeKayitlari.h"
#include "modules/documents/BelgeYazici.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/types/Exception.h"
#include "platform/types/FormatDateTime.h"

#include <QMap>
#include <memory>

namespace YevmiyeIslemDetay {

using namespace HesapKoduSablonlari;

namespace {

// Limit for codes taken as stored, applied in Saklanan.
constexpr int KodUzunlugu = 20;

// Document kinds, row codes and group kinds the loader names.
constexpr uint16_t ikCariVirman = 2, ikBankaVirman = 9, ikBankaKrediKullanimi = 10, ikAlisFaturasi = 11,
                   ikSatisFaturasi = 13, ikKasaVirman = 56;
// Values of GRUP_TURU in GRUPLAR, passed to Grup together with the group code.
constexpr int gtBanka = 0, gtCari = 1, gtStok = 2, gtKasa = 3, gtGelir = 6, gtGider = 7, gtVergi = 33;

// A column of a master row: empty or 0 for a missing row, Null or a value that does not convert.
// A row that was read holds every column the build asks for (see AnaSutunlar).
template <class T, class F> T Oku(const TAnaSatir& s, const char* Alan, F Cevir) {
    // The order of the tests matters. A row that was not found gives the default value, but a row
    // that lacks the column raises an error, since that means the column list and the reader
    // disagree. A new column read in Doldur must therefore be added to AnaSutunlar, and a row
    // source supplied by the caller must deliver it too.
    if (s.isEmpty()) return T();
    const auto it = s.constFind(QString::fromLatin1(Alan));
    if (it == s.constEnd())
        throw Exception(QStringLiteral("Alan okunmadı: %1").arg(QString::fromLatin1(Alan)));
    const Variant& v = *it;
    if (v.isNullOrEmpty()) return T();
    try {
        return Cevir(v);
    } catch (...) {
        // A stored value that does not convert counts as empty, so one bad master field does not
        // stop the whole document from loading.
        return T();
    }
}
QString M(const TAnaSatir& s, const char* Alan) {
    return Oku<QString>(s, Alan, [](const Variant& v) { return v.toString(); });
}
int32_t I(const TAnaSatir& s, const char* Alan) {
    return Oku<int32_t>(s, Alan, [](const Variant& v) { return v.toInt(); });
}
Currency P(const TAnaSatir& s, const char* Alan) {
    return Oku<Currency>(s, Alan, [](const Variant& v) { return v.toCurrency(); });
}
double D(const TAnaSatir& s, const char* Alan) {
    return Oku<double>(s, Alan, [](const Variant& v) { return v.toDouble(); });
}
TDateTime T(const TAnaSatir& s, const char* Alan) {
    return Oku<TDateTime>(s, Alan, [](const Variant& v) { return v.toDateTime(); });
}

// The field names become the keys, so they have to match the names M, I, P, D and T ask for.
TAnaSatir SatiriOku(fb::Statement& k) {
    TAnaSatir r;
    for (int i = 0; i < k.FieldCount(); ++i) {
        fb::Field* f = k.Fields(i);
        r.insert(f->Name(), AlanOkuma::Deger(f));
    }
    return r;
}

// The columns the build reads of each master table (a row is read after every save, so only these
// are fetched).
QString AnaSutunlar(const QString& Tablo) {
    // Built once, at the first call. Table names reach the SQL text only through this list: Kayit
    // asks for the columns first, and an unlisted table raises an error before a query is made.
    static const QHash<QString, QString> r = {
        {QStringLiteral("CARI"),
         QStringLiteral(
             "UNVANI, ADI_SOYADI, GRUP_KODU, HESAP_TIPI, VERGI_NO_TCNO, KDV_TEVKIFAT, MUHASEBE_KODU")},
        {QStringLiteral("BANKALAR"),
         QStringLiteral("BANKA_ADI, GRUP_KODU, HESAP_NO_IBAN, HESAP_TIPI, MUHASEBE_KODU, "
                        "MUHASEBE_VERCEK, PARA_BIRIMI, SUBE_KODU_ADI")},
        {QStringLiteral("KASA"), QStringLiteral("KASA_ADI, GRUP_KODU, MUHASEBE_KODU, PARA_BIRIMI")},
        {QStringLiteral("GIDER"),
         QStringLiteral("ADI, GRUP_KODU, KDV_HES, KDV_ORAN, MUHASEBE_ITHALAT, MUHASEBE_KODU, "
                        "MUHASEBE_OZISLEM, MUHASEBE_STOPAJ")},
        {QStringLiteral("GELIR"),
         QStringLiteral("ADI, GRUP_KODU, KDV_HES, KDV_ORAN, MUHASEBE_ITHALAT, MUHASEBE_KODU, "
                        "MUHASEBE_OTV, MUHASEBE_OZISLEM, MUHASEBE_STOPAJ")},
        {QStringLiteral("STOK"),
         QStringLiteral(
             "STOK_ADI, GRUP_KODU, ALISKDVORAN, SATISKDVORAN, MUHASEBE_ITHALAT, MUHASEBE_KODU, "
             "MUHASEBE_ALIS_KDV, MUHASEBE_KODU_YDSATIS, MUHASEBE_KODU_SATIS, MUHASEBE_SATIS_KDV, "
             "MUHASEBE_KODU_YZKSATIS, MUHASEBE_ALISTAN_IADELER, MUHASEBE_ALIS_IADE, "
             "MUHASEBE_KODU_SATIS_IADE, SATIS_IADE_KDV, MUHASEBE_STOPAJ, MUHASEBE_OTV, MUHASEBE_OZISLEM, "
             "MUHASEBE_TEVKIFAT, MUHASEBE_649, MUHASEBE_760, MUHASEBE_157, MUHASEBE_602")},
        {QStringLiteral("UYE"), QStringLiteral("NC_ADI, NC_SOYADI, NC_TCKIMLIK, MUHASEBE_KODU")},
        {QStringLiteral("KAMBIYO"), QStringLiteral("BELGE_NO, BANKA_KOD, VADESI")},
        {QStringLiteral("GRUPLAR"), QStringLiteral("GRUP_ADI, MUHASEBE_KODU")},
    };
    const auto it = r.constFind(Tablo);
    if (it == r.constEnd()) throw Exception(QStringLiteral("Tablo tanımsız: %1").arg(Tablo));
    return *it;
}

// Master rows read through the given connection (in Tr, or in short transactions of their own);
// each row is read once per document.
class TVeritabaniKaynagi final : public TAnaKayitKaynagi {
public:
    // Db none: the open main database, taken at the first read.
    TVeritabaniKaynagi(fb::Database* Db, fb::Transaction* Tr) : fDb(Db), fTr(Tr) {}

    // The value is compared as given, without trimming; only a null, empty or blank one returns
    // early with no query.
    TAnaSatir Kayit(const QString& Tablo, const QString& Anahtar, const Variant& Deger) override {
        if (Deger.isNullOrEmpty() || Deger.toString().trimmed().isEmpty()) return {};
        // Table, key column and value together form the cache key, as in "CARI|KODU|X1", so equal
        // codes in different tables stay apart.
        const QString k = Tablo + u'|' + Anahtar + u'|' + Deger.toString();
        auto it = fOnbellek.find(k);
        if (it != fOnbellek.end()) return *it;
        // Table and column names are the loader's own constants; the value is a parameter.
        TAnaSatir r = Oku(QStringLiteral("SELECT FIRST 1 %1 FROM %2 WHERE %3 = :ANAHTAR")
                              .arg(AnaSutunlar(Tablo), Tablo, Anahtar),
                          {{QStringLiteral("ANAHTAR"), Deger}});
        // An empty result is stored as well, so a code without a master row is queried only once.
        // A row changed in the database after this point is not seen by the same source.
        fOnbellek.insert(k, r);
        return r;
    }
    TAnaSatir Grup(int GrupTuru, const QString& GrupKodu) override {
        if (GrupKodu.trimmed().isEmpty()) return {};
        // The group kind is part of the key because the same group code can stand for different
        // groups, for example one of customers and one of stock.
        const QString k = QStringLiteral("GRUPLAR|%1|").arg(GrupTuru) + GrupKodu;
        auto it = fOnbellek.find(k);
        if (it != fOnbellek.end()) return *it;
        TAnaSatir r =
            Oku(QStringLiteral("SELECT FIRST 1 %1 FROM GRUPLAR WHERE GRUP_TURU = :TUR AND GRUP_KODU = :KOD")
                    .arg(AnaSutunlar(QStringLiteral("GRUPLAR"))),
                {{QStringLiteral("TUR"), Variant(GrupTuru)}, {QStringLiteral("KOD"), Variant(GrupKodu)}});
        fOnbellek.insert(k, r);
        return r;
    }

private:
    // Inside the class this name hides the template Oku above, which serves to read single
    // columns. Runs one query and returns its first row, or an empty row when there is none.
    TAnaSatir Oku(const QString& Sql, const std::vector<std::pair<QString, Variant>>& Parametreler) {
        // The main database is looked up only here, so a source built without one needs no open
        // database until a query really runs.
        OrtakIslemler::TSorguKapsami q(fDb ? *fDb : Kitaplik::Ic::AnaVeritabaniGerekli(), fTr, Sql);
        for (const auto& [ad, deger] : Parametreler)
            q.St().ParamByName(ad)->SetAsVariant(deger);
        q.Calistir();
        TAnaSatir r = q.St().Eof() ? TAnaSatir() : SatiriOku(q.St());
        q.Bitir();
        return r;
    }

    fb::Database* fDb;
    fb::Transaction* fTr;
    QHash<QString, TAnaSatir> fOnbellek;
};

// For codes that are used without template expansion. The parent account name stays empty.
THesapPlaniKodTanimi Saklanan(const QString& Kod, const QString& Ad) {
    THesapPlaniKodTanimi r;
    r.HesapKodu = Kod.left(KodUzunlugu);
    r.HesapAdi = Ad;
    return r;
}

// quantity × price, each with four decimals, the product rounded to four decimals
Currency Carp(double Miktar, double Fiyat) {
    // Both factors are rounded before they are multiplied, so a price of 0.00004 counts as 0
    // whatever the quantity.
    return Currency::fromDouble(Miktar) * Currency::fromDouble(Fiyat);
}

// Largest stored amount at which a free goods line is still recalculated from quantity and price;
// above it the stored amount is kept.
const Currency BedelsizSiniri = Currency::fromRaw(500); // 0.05

} // namespace

// Serves both the currency of a line and the P placeholder of cash and bank templates, so the two
// use the same text.
QString DovizKodu(int DovizCinsi) {
    return ::DovizKoduMetni(DovizCinsi);
}

// Each field copied here must also be listed in KaynakBaslikAlanlari; one that is not fetched
// would arrive with its cleared value and raise no error.
TYevmiyeKaynakBaslik KaynakBaslik(const OrtakIslemler::TIslemListesiKaydi& k) {
    TYevmiyeKaynakBaslik b;
    b.ISLEM_ID = k.ISLEM_ID;
    b.ISLEM_KODU = uint16_t(k.ISLEM_KODU);
    b.DOVIZ_CINSI = k.DOVIZ_CINSI;
    b.TARIH = k.TARIH;
    b.ACIKLAMA = k.ACIKLAMA;
    b.ENTEGRE_EDILSIN = k.ENTEGRE_EDILSIN;
    b.BELGE_NO = k.BELGE_NO;
    b.KOD = k.KOD;
    b.KOD2 = k.KOD2;
    b.KOD3 = k.KOD3;
    b.CARI_KOD = k.CARI_KOD;
    b.KASA_KOD = k.KASA_KOD;
    b.BANKA_KOD = k.BANKA_KOD;
    b.UYE_NO = k.UYE_NO;
    b.YAZAR_KASA_FISIDIR = k.YAZAR_KASA_FISIDIR;
    b.KDV_ISTISNA_SEBEBI = k.KDV_ISTISNA_SEBEBI;
    // The first special code has no number in its name, so position 0 is OZEL_KOD and position 9
    // is OZEL_KOD10.
    b.OZEL_KOD = {k.OZEL_KOD,  k.OZEL_KOD2, k.OZEL_KOD3, k.OZEL_KOD4, k.OZEL_KOD5,
                  k.OZEL_KOD6, k.OZEL_KOD7, k.OZEL_KOD8, k.OZEL_KOD9, k.OZEL_KOD10};
    b.KDV_TEVKIFAT = k.KDV_TEVKIFAT;
    b.BEDELSIZ_TOPLAM = k.BEDELSIZ_TOPLAM;
    b.DOVIZ_KURU = k.DOVIZ_KURU;
    return b;
}

// The line counterpart of KaynakBaslik, tied to KaynakSatirAlanlari in the same way. Both kind
// codes are narrowed to 16 bits.
TYevmiyeKaynakSatir KaynakSatir(const OrtakIslemler::TIslemKaydi& k) {
    TYevmiyeKaynakSatir s;
    s.TARIH = k.TARIH;
    s.VADE = k.VADE;
    s.BELGE_NO = k.BELGE_NO;
    s.ISLEM_KODU = uint16_t(k.ISLEM_KODU);
    s.TABLO_KODU = uint16_t(k.TABLO_KODU);
    s.SATIR_ISLEMTIPI = uint16_t(k.SATIR_ISLEMTIPI);
    s.BORC = k.BORC;
    s.ALACAK = k.ALACAK;
    s.BIRIM_FIYAT = k.BIRIM_FIYAT;
    s.BIRIM_FIYAT_DOVIZ = k.BIRIM_FIYAT_DOVIZ;
    s.GIREN_MIKTAR = k.GIREN_MIKTAR;
    s.CIKAN_MIKTAR = k.CIKAN_MIKTAR;
    s.KDV_TUTAR = k.KDV_TUTAR;
    s.KDV_TEVKIFAT = k.KDV_TEVKIFAT;
    s.OTV_TUTAR = k.OTV_TUTAR;
    s.STOPAJ_TUTAR = k.STOPAJ_TUTAR;
    s.OZISLEM = k.OZISLEM;
    s.ISKONTO_TUTAR = k.ISKONTO_TUTAR;
    s.DOVIZLI_BORC = k.DOVIZLI_BORC;
    s.DOVIZLI_ALACAK = k.DOVIZLI_ALACAK;
    s.DOVIZ_KDV_TUTAR = k.DOVIZ_KDV_TUTAR;
    s.DOVIZ_KDV_TEVKIFAT = k.DOVIZ_KDV_TEVKIFAT;
    s.DOVIZ_OTV_TUTAR = k.DOVIZ_OTV_TUTAR;
    s.DOVIZ_STOPAJ_TUTAR = k.DOVIZ_STOPAJ_TUTAR;
    s.DOVIZ_OZISLEM = k.DOVIZ_OZISLEM;
    s.KOD2 = k.KOD2;
    s.CARI_KOD = k.CARI_KOD;
    s.KASA_KOD = k.KASA_KOD;
    s.BANKA_KOD = k.BANKA_KOD;
    s.ITHALATDOSYA = k.ITHALATDOSYA;
    s.IHRACATDOSYA = k.IHRACATDOSYA;
    s.KAMBIYO_ID = k.KAMBIYO_ID;
    s.UYE_NO = k.UYE_NO;
    s.STOK_KOD = k.STOK_KOD;
    s.GELIR_GIDER_KOD = k.GELIR_GIDER_KOD;
    s.GELIR_KOD = k.GELIR_KOD;
    return s;
}

// The caller owns the source and decides how long its cache lives. Db and Tr are only pointed to
// and must outlive it.
std::unique_ptr<TAnaKayitKaynagi> VeritabaniKaynagi(fb::Database& Db, fb::Transaction* Tr) {
    return std::make_unique<TVeritabaniKaynagi>(&Db, Tr);
}

namespace {

// The columns the source records take (read after every save, so only these are fetched).
const std::vector<OrtakIslemler::TKayitAlani<OrtakIslemler::TIslemListesiKaydi>>& KaynakBaslikAlanlari() {
    // Selected once and kept, since the list is the same for every document. KaynakKayitlariniOku
    // uses it twice, for the SELECT text and for reading the row, so the columns fit the fields
    // they fill.
    static const auto r = OrtakIslemler::AlanSecimi(
        OrtakIslemler::IslemListesiAlanlari(),
        "ISLEM_ID ISLEM_KODU DOVIZ_CINSI TARIH ACIKLAMA ENTEGRE_EDILSIN BELGE_NO KOD KOD2 KOD3 CARI_KOD "
        "KASA_KOD BANKA_KOD UYE_NO YAZAR_KASA_FISIDIR KDV_ISTISNA_SEBEBI OZEL_KOD OZEL_KOD2 OZEL_KOD3 "
        "OZEL_KOD4 OZEL_KOD5 OZEL_KOD6 OZEL_KOD7 OZEL_KOD8 OZEL_KOD9 OZEL_KOD10 KDV_TEVKIFAT "
        "BEDELSIZ_TOPLAM DOVIZ_KURU");
    return r;
}

const std::vector<OrtakIslemler::TKayitAlani<OrtakIslemler::TIslemKaydi>>& KaynakSatirAlanlari() {
    // Passed to IslemKayitlariniOku to limit what is fetched for each line. A field added to
    // KaynakSatir needs its name here as well.
    static const auto r = OrtakIslemler::AlanSecimi(
        OrtakIslemler::IslemAlanlari(),
        "TARIH VADE BELGE_NO ISLEM_KODU TABLO_KODU SATIR_ISLEMTIPI BORC ALACAK DOVIZLI_BORC DOVIZLI_ALACAK "
        "GIREN_MIKTAR CIKAN_MIKTAR BIRIM_FIYAT BIRIM_FIYAT_DOVIZ ISKONTO_TUTAR KDV_TUTAR KDV_TEVKIFAT "
        "DOVIZ_KDV_TUTAR DOVIZ_KDV_TEVKIFAT OTV_TUTAR DOVIZ_OTV_TUTAR OZISLEM STOPAJ_TUTAR "
        "DOVIZ_STOPAJ_TUTAR DOVIZ_OZISLEM KOD2 CARI_KOD KASA_KOD BANKA_KOD ITHALATDOSYA IHRACATDOSYA "
        "KAMBIYO_ID UYE_NO STOK_KOD GELIR_GIDER_KOD GELIR_KOD");
    return r;
}

} // namespace

bool KaynakKayitlariniOku(fb::Database& Db, fb::Transaction* Tr, int32_t IslemID,
                          TYevmiyeKaynakBaslik& Baslik, std::vector<TYevmiyeKaynakSatir>& Satirlar) {
    // Both outputs are emptied first, so a caller that reuses them never sees the previous
    // document when this one is missing.
    Baslik = {};
    Satirlar.clear();
    OrtakIslemler::TIslemListesiKaydi h;
    // Only the selected columns are read into h, so the others need a defined value beforehand.
    OrtakIslemler::IslemListesiKaydiTemizle(h);
    bool var = false;
    {
        // The statement text is the same for every document, with the number as a parameter, so it
        // is put together only once.
        static const QString sql =
            QStringLiteral("SELECT FIRST 1 %1 FROM ISLEMLISTE WHERE ISLEM_ID = :ISLEM_ID")
                .arg(OrtakIslemler::OkunanSutunlar(KaynakBaslikAlanlari()));
        OrtakIslemler::TSorguKapsami q(Db, Tr, sql);
        q.St().ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
        q.Calistir();
        var = !q.St().Eof();
        if (var) OrtakIslemler::SatiriKaydaOku(q.St(), KaynakBaslikAlanlari(), h);
        q.Bitir();
    }
    if (!var) return false; // lines without their header are not read
    Baslik = KaynakBaslik(h);
    for (const OrtakIslemler::TIslemKaydi& l :
         OrtakIslemler::IslemKayitlariniOku(Db, Tr, IslemID, KaynakSatirAlanlari()))
        Satirlar.push_back(KaynakSatir(l));
    // True means that the header exists; Satirlar may still be empty, and Doldur then loads no
    // lines.
    return true;
}

TYevmiyeIslemDetay::TYevmiyeIslemDetay(int32_t IslemID)
    : TYevmiyeIslemDetay(Kitaplik::Ic::AnaVeritabaniGerekli(), nullptr, IslemID) {}

TYevmiyeIslemDetay::TYevmiyeIslemDetay(fb::Database& Db, fb::Transaction* Tr, int32_t IslemID) {
    TYevmiyeKaynakBaslik baslik;
    std::vector<TYevmiyeKaynakSatir> satirlar;
    // A missing header is passed on as a null pointer, which Doldur takes as a document without
    // content.
    const bool var = KaynakKayitlariniOku(Db, Tr, IslemID, baslik, satirlar);
    // The source is local, so its cache covers exactly this one document and is gone when the
    // constructor ends.
    TVeritabaniKaynagi ana(&Db, Tr);
    Doldur(IslemID, var ? &baslik : nullptr, satirlar, ana);
}

TYevmiyeIslemDetay::TYevmiyeIslemDetay(int32_t IslemID, const TYevmiyeKaynakBaslik* Baslik,
                                       const std::vector<TYevmiyeKaynakSatir>& Kaynak,
                                       TAnaKayitKaynagi* Ana) {
    // With a source from the caller no database is touched for master rows. Without one, a
    // temporary source on the main database is used for this load.
    if (Ana) {
        Doldur(IslemID, Baslik, Kaynak, *Ana);
    } else {
        TVeritabaniKaynagi veritabani(nullptr, nullptr);
        Doldur(IslemID, Baslik, Kaynak, veritabani);
    }
}

void TYevmiyeIslemDetay::Doldur(int32_t IslemID, const TYevmiyeKaynakBaslik* Baslik,
                                const std::vector<TYevmiyeKaynakSatir>& Kaynak, TAnaKayitKaynagi& Ana) {
    IslemListesi = {};
    Satirlar.clear();
    // Set before the early return, so an object for a missing or empty document still carries the
    // number that was asked for.
    IslemListesi.ISLEM_ID = IslemID;
    if (!Baslik || Kaynak.empty()) return; // only lines with their header are read
    const TYevmiyeKaynakBaslik& h = *Baslik;
    const auto sablon = [](THesapKoduSablonu s) { return HesapKoduSablonlari::Sablon(s); };

    IslemListesi.ISLEM_ID = h.ISLEM_ID;
    IslemListesi.ISLEM_KODU = h.ISLEM_KODU;
    IslemListesi.TARIH = h.TARIH;
    IslemListesi.ENTEGRE_EDILSIN = h.ENTEGRE_EDILSIN.left(1);
    IslemListesi.BELGE_NO = h.BELGE_NO;
    IslemListesi.KOD = h.KOD;
    IslemListesi.KOD2 = h.KOD2;
    IslemListesi.KOD3 = h.KOD3;
    IslemListesi.CARI_KOD = h.CARI_KOD;
    IslemListesi.KASA_KOD = h.KASA_KOD;
    IslemListesi.BANKA_KOD = h.BANKA_KOD;
    IslemListesi.UYE_NO = h.UYE_NO;
    IslemListesi.KDV_ISTISNA_SEBEBI = h.KDV_ISTISNA_SEBEBI;
    IslemListesi.OZEL_KOD = h.OZEL_KOD;
    IslemListesi.YAZAR_KASA_FISIDIR = h.YAZAR_KASA_FISIDIR;
    IslemListesi.KDV_TEVKIFAT = h.KDV_TEVKIFAT;
    IslemListesi.BEDELSIZ_TOPLAM = h.BEDELSIZ_TOPLAM;
    // A zero or missing exchange rate gives 0 rather than a division by zero.
    IslemListesi.DOVIZ_BEDELSIZ_TOPLAM =
        h.BEDELSIZ_TOPLAM > Currency() && h.DOVIZ_KURU > 0.0
            ? Currency::fromDouble(h.BEDELSIZ_TOPLAM.toDouble() / h.DOVIZ_KURU)
            : Currency();

    for (const TYevmiyeKaynakSatir& l : Kaynak) {
        // The line is appended before it is filled because the code resolving methods find it
        // through Satirlar.at(n). The references s and i stay valid for the whole pass, as the
        // next line is appended only in the next round.
        Satirlar.emplace_back();
        const int n = int(Satirlar.size()) - 1;
        TYevmiyeIslemDetay_Satir& s = Satirlar.back();
        TYevmiyeIslemDetay_Islem& i = s.Islem;

        // Master rows, chosen by the header's or the line's codes.
        const TAnaSatir cari = Ana.Kayit(
            QStringLiteral("CARI"), QStringLiteral("KODU"),
            Variant(!h.CARI_KOD.isEmpty() && h.ISLEM_KODU != ikCariVirman ? h.CARI_KOD : l.CARI_KOD));
        // The header's bank wins over the line's, except in transfers and credit use, where the
        // lines of one document can name different banks. The current account and the cash box
        // follow the same rule with their own transfer kinds. A blank code gives an empty row,
        // from which the fields below read as empty or 0.
        const TAnaSatir banka = Ana.Kayit(QStringLiteral("BANKALAR"), QStringLiteral("KODU"),
                                          Variant(!h.BANKA_KOD.isEmpty() && h.ISLEM_KODU != ikBankaVirman &&
                                                          h.ISLEM_KODU != ikBankaKrediKullanimi
                                                      ? h.BANKA_KOD
                                                      : l.BANKA_KOD));
        const TAnaSatir kasa = Ana.Kayit(
            QStringLiteral("KASA"), QStringLiteral("KASA_KODU"),
            Variant(!h.KASA_KOD.isEmpty() && h.ISLEM_KODU != ikKasaVirman ? h.KASA_KOD : l.KASA_KOD));
        const TAnaSatir gider =
            Ana.Kayit(QStringLiteral("GIDER"), QStringLiteral("KOD"), Variant(l.GELIR_GIDER_KOD));
        const TAnaSatir gelir =
            Ana.Kayit(QStringLiteral("GELIR"), QStringLiteral("KOD"), Variant(l.GELIR_KOD));
        const TAnaSatir stok =
            Ana.Kayit(QStringLiteral("STOK"), QStringLiteral("STOK_KODU"), Variant(l.STOK_KOD));
        bool sayi = false;
        // The member number is stored as text but looked up as an integer. Text such as "12a" does
        // not convert, sayi stays false and no member is read.
        const int uyeNo = h.UYE_NO.trimmed().toInt(&sayi);
        const TAnaSatir uye =
            sayi ? Ana.Kayit(QStringLiteral("UYE"), QStringLiteral("UY_UYE_NO"), Variant(uyeNo))
                 : TAnaSatir();
        // The header's KOD is tried as a tax group for every document, also where it means
        // something else; the result matters only for rows that Belirle treats as tkVergiBenzeri.
        const TAnaSatir vergi = Ana.Grup(gtVergi, h.KOD);
        const TAnaSatir kambiyo =
            l.KAMBIYO_ID ? Ana.Kayit(QStringLiteral("KAMBIYO"), QStringLiteral("ID"), Variant(l.KAMBIYO_ID))
                         : TAnaSatir();
        // Always the line's own bank, unlike banka above, which usually follows the header.
        // Cheques and notes use this one.
        const TAnaSatir satirBankasi =
            Ana.Kayit(QStringLiteral("BANKALAR"), QStringLiteral("KODU"), Variant(l.BANKA_KOD));

        // Joins company title and personal name; the trim removes the separating blank when one or
        // both are missing.
        const QString unvan = (M(cari, "UNVANI") + u' ' + M(cari, "ADI_SOYADI")).trimmed();

        // The line and its amounts.
        i.TARIH = l.TARIH;
        i.VADE = l.VADE;
        i.ISLEM_KODU = l.ISLEM_KODU;
        i.TABLO_KODU = l.TABLO_KODU;
        i.SATIR_ISLEMTIPI = l.SATIR_ISLEMTIPI;
        i.BELGE_NO = l.BELGE_NO;
        i.ACIKLAMA = unvan.isEmpty() ? h.ACIKLAMA : unvan;
        i.KOD2 = l.KOD2;
        i.CARI_KOD = l.CARI_KOD;
        i.KASA_KOD = l.KASA_KOD;
        i.BANKA_KOD = l.BANKA_KOD;
        i.ITHALATDOSYA = l.ITHALATDOSYA.trimmed();
        i.IHRACATDOSYA = l.IHRACATDOSYA.trimmed();
        i.KAMBIYO_ID = l.KAMBIYO_ID ? QString::number(l.KAMBIYO_ID) : QString();
        i.UYE_NO = l.UYE_NO;
        i.STOK_KOD = l.STOK_KOD;
        i.GELIR_GIDER_KOD = l.GELIR_GIDER_KOD;
        i.GELIR_KOD = l.GELIR_KOD;
        i.BORC = l.BORC;
        i.ALACAK = l.ALACAK;
        i.DOVIZ_BORC = l.DOVIZLI_BORC;
        i.DOVIZ_ALACAK = l.DOVIZLI_ALACAK;
        // Types 1 to 5 mark free goods. Only purchase and sales invoices are recalculated, each on
        // its own side.
        const bool bedelsiz = l.SATIR_ISLEMTIPI >= 1 && l.SATIR_ISLEMTIPI <= 5;
        if (bedelsiz && l.ISLEM_KODU == ikAlisFaturasi && l.BORC <= BedelsizSiniri) {
            // Example: 3 pieces at 2.50 with a stored debit of 0.03 get a debit and a free value
            // of 7.50, and BEDELSIZ_649 becomes 7.47, the part not charged.
            i.BORC = Carp(l.GIREN_MIKTAR, l.BIRIM_FIYAT);
            i.DOVIZ_BORC = Carp(l.GIREN_MIKTAR, l.BIRIM_FIYAT_DOVIZ);
            i.BEDELSIZ = i.BORC;
            i.BEDELSIZ_649 = i.BORC - l.BORC;
            i.DOVIZ_BEDELSIZ = i.DOVIZ_BORC;
            i.DOVIZ_BEDELSIZ_649 = i.DOVIZ_BORC - l.DOVIZLI_BORC;
            // Each line receives the total of the whole document and not a share of it, so these
            // fields must not be added up over the lines.
            i.BEDELSIZ_ARATOPLAM = IslemListesi.BEDELSIZ_TOPLAM;
            i.DOVIZ_BEDELSIZ_ARATOPLAM = IslemListesi.DOVIZ_BEDELSIZ_TOPLAM;
        } else if (bedelsiz && l.ISLEM_KODU == ikSatisFaturasi && l.ALACAK <= BedelsizSiniri) {
            // The same calculation on the credit side, with the outgoing quantity.
            i.ALACAK = Carp(l.CIKAN_MIKTAR, l.BIRIM_FIYAT);
            i.DOVIZ_ALACAK = Carp(l.CIKAN_MIKTAR, l.BIRIM_FIYAT_DOVIZ);
            i.BEDELSIZ = i.ALACAK;
            i.BEDELSIZ_649 = i.ALACAK - l.ALACAK;
            i.DOVIZ_BEDELSIZ = i.DOVIZ_ALACAK;
            i.DOVIZ_BEDELSIZ_649 = i.DOVIZ_ALACAK - l.DOVIZLI_ALACAK;
            i.BEDELSIZ_ARATOPLAM = IslemListesi.BEDELSIZ_TOPLAM;
            i.DOVIZ_BEDELSIZ_ARATOPLAM = IslemListesi.DOVIZ_BEDELSIZ_TOPLAM;
        }
        i.KDV_TUTAR = l.KDV_TUTAR;
        i.KDV_TEVKIFAT = l.KDV_TEVKIFAT;
        i.OTV_TUTAR = l.OTV_TUTAR;
        i.STOPAJ_TUTAR = l.STOPAJ_TUTAR;
        i.OZISLEM = l.OZISLEM;
        i.DOVIZ_KDV_TUTAR = l.DOVIZ_KDV_TUTAR;
        i.DOVIZ_KDV_TEVKIFAT = l.DOVIZ_KDV_TEVKIFAT;
        i.DOVIZ_OTV_TUTAR = l.DOVIZ_OTV_TUTAR;
        i.DOVIZ_STOPAJ_TUTAR = l.DOVIZ_STOPAJ_TUTAR;
        i.DOVIZ_OZISLEM = l.DOVIZ_OZISLEM;
        i.INDIRIM_TUTARI = l.ISKONTO_TUTAR;
        i.DOVIZ_KODU = DovizKodu(h.DOVIZ_CINSI);
        // The total counts both directions, while the next two fields keep incoming and outgoing
        // quantity apart.
        i.MIKTAR = l.GIREN_MIKTAR + l.CIKAN_MIKTAR;
        i.MIKTAR_BORC = l.GIREN_MIKTAR;
        i.MIKTAR_ALACAK = l.CIKAN_MIKTAR;
        i.KAMBIYO_NO = M(kambiyo, "BELGE_NO");

        // Current account.
        s.Cari.Unvani = unvan;
        s.Cari.HesapTipi = I(cari, "HESAP_TIPI");
        s.Cari.Vergi_No_TCNo = M(cari, "VERGI_NO_TCNO");
        s.Cari.GRUP_KODU = M(cari, "GRUP_KODU");
        // Group code, group name, title and tax number all have to be in place before the codes
        // below are resolved, since CariHesapKodunuCoz takes them from this line.
        s.Cari.GRUP_ADI = M(Ana.Grup(gtCari, s.Cari.GRUP_KODU), "GRUP_ADI");
        // Types 1, 3 and 4 have templates of their own; any other value, including the 0 of a
        // missing card, is treated as a customer.
        const THesapKoduSablonu cariSablonu = s.Cari.HesapTipi == 1   ? HK_CARI_SATICI
                                              : s.Cari.HesapTipi == 3 ? HK_CARI_ORTAK
                                              : s.Cari.HesapTipi == 4 ? HK_CARI_PERSONEL
                                                                      : HK_CARI_ALICI;
        s.Cari.MuhasebeKodu = CariHesapKodunuCoz(n, M(cari, "MUHASEBE_KODU"), sablon(cariSablonu));
        // There is no default template here, so the withholding account depends entirely on what
        // the card holds.
        s.Cari.KDV_TEVKIFAT = CariHesapKodunuCoz(n, M(cari, "KDV_TEVKIFAT"), QString());

        // Bank account: only the seven real kinds have a code.
        s.Banka.Adi = M(banka, "BANKA_ADI");
        s.Banka.HesapNo = M(banka, "HESAP_NO_IBAN");
        s.Banka.HesapTipi = I(banka, "HESAP_TIPI");
        s.Banka.Grup_Kodu = M(banka, "GRUP_KODU");
        s.Banka.GRUP_ADI = M(Ana.Grup(gtBanka, s.Banka.Grup_Kodu), "GRUP_ADI");
        s.Banka.Sube = M(banka, "SUBE_KODU_ADI");
        s.Banka.ParaBirimi = I(banka, "PARA_BIRIMI");
        // The sum below relies on the seven bank templates standing next to each other in the
        // enumeration, in the order of HesapTipi: type 2 takes the second one after
        // HK_BANKA_MEVDUAT. A missing bank card reads as type 0 and so uses the deposit template.
        // Outside 0 to 6 the code stays empty.
        if (s.Banka.HesapTipi >= 0 && s.Banka.HesapTipi <= 6)
            s.Banka.MuhasebeKodu =
                BankaHesapKodunuCoz(n, M(banka, "MUHASEBE_KODU"),
                                    sablon(THesapKoduSablonu(HK_BANKA_MEVDUAT + s.Banka.HesapTipi)));
        s.Banka.MuhasebeVerCek = BankaHesapKodunuCoz(n, M(banka, "MUHASEBE_VERCEK"), sablon(HK_CEK_VERILEN));

        // Cash box.
        s.Kasa.GRUP_KODU = M(kasa, "GRUP_KODU");
        s.Kasa.GRUP_ADI = M(Ana.Grup(gtKasa, s.Kasa.GRUP_KODU), "GRUP_ADI");
        s.Kasa.ADI = M(kasa, "KASA_ADI");
        // Needed before the code is resolved, because the P placeholder turns it into the currency
        // text.
        s.Kasa.ParaBirimi = I(kasa, "PARA_BIRIMI");
        s.Kasa.MUHASEBEKODU = KasaHesapKodunuCoz(n, M(kasa, "MUHASEBE_KODU"), sablon(HK_KASA));

        // Expense and income accounts: name, group, VAT rate and, for a line of a foreign trade file,
        // the import account.
        const auto gelirGider = [&](auto& Hesap, const TAnaSatir& Kart, int Grup, const QString& Dosya,
                                    THesapKoduSablonu Ithalat) {
            // Shared by expense and income, whose structures have these field names in common. It
            // must run before the other codes of the card are resolved, as they use the name,
            // group and rate set here.
            Hesap.ADI = M(Kart, "ADI");
            Hesap.GRUP_KODU = M(Kart, "GRUP_KODU");
            Hesap.GRUP_ADI = M(Ana.Grup(Grup, Hesap.GRUP_KODU), "GRUP_ADI");
            Hesap.KDV_ORAN = P(Kart, "KDV_ORAN");
            // The import code goes through CariHesapKodunuCoz, so its placeholders take the values
            // of the current account and not those of the expense or income card. Without a file
            // number the field stays empty, and Belirle then does not choose it.
            if (!Dosya.isEmpty())
                Hesap.MUHASEBE_ITHALAT = CariHesapKodunuCoz(n, M(Kart, "MUHASEBE_ITHALAT"), sablon(Ithalat));
        };

        // Expense account.
        gelirGider(s.Gider, gider, gtGider, i.ITHALATDOSYA, HK_GIDER_ITHALAT);
        s.Gider.MUHASEBE_KODU = GiderHesapKodunuCoz(n, M(gider, "MUHASEBE_KODU"), sablon(HK_GIDER));
        s.Gider.KDV_HES = GiderHesapKodunuCoz(n, M(gider, "KDV_HES"), sablon(HK_STOK_INDIRILECEK_KDV));
        s.Gider.MUHASEBE_STOPAJ = GiderHesapKodunuCoz(n, M(gider, "MUHASEBE_STOPAJ"), sablon(HK_STOK_STOPAJ));
        s.Gider.MUHASEBE_OZISLEM = GiderHesapKodunuCoz(n, M(gider, "MUHASEBE_OZISLEM"), sablon(HK_STOK_OIV));

        // Income account.
        gelirGider(s.Gelir, gelir, gtGelir, i.IHRACATDOSYA, HK_GELIR_ITHALAT);
        s.Gelir.MUHASEBE_KODU = GelirHesapKodunuCoz(n, M(gelir, "MUHASEBE_KODU"), sablon(HK_GELIR));
        s.Gelir.KDV_HES = GelirHesapKodunuCoz(n, M(gelir, "KDV_HES"), sablon(HK_STOK_HESAPLANAN_KDV));
        // Like the withholding account of the current account, this one has no default template.
        s.Gelir.MUHASEBE_OTV = GelirHesapKodunuCoz(n, M(gelir, "MUHASEBE_OTV"), QString());
        s.Gelir.MUHASEBE_OZISLEM =
            GelirHesapKodunuCoz(n, M(gelir, "MUHASEBE_OZISLEM"), sablon(HK_ODENECEK_VERGI_OIV));
        s.Gelir.MUHASEBE_STOPAJ =
            GelirHesapKodunuCoz(n, M(gelir, "MUHASEBE_STOPAJ"), sablon(HK_PESIN_ODENEN_STOPAJ));

        // Stock card.
        s.Stok.STOK_ADI = M(stok, "STOK_ADI");
        s.Stok.GRUP_KODU = M(stok, "GRUP_KODU");
        s.Stok.GRUP_ADI = M(Ana.Grup(gtStok, s.Stok.GRUP_KODU), "GRUP_ADI");
        // Both rates are needed by the templates resolved below and again in Belirle for the names
        // of the VAT accounts.
        s.Stok.ALISKDVORAN = D(stok, "ALISKDVORAN");
        s.Stok.SATISKDVORAN = D(stok, "SATISKDVORAN");
        TYevmiyeIslemDetay_Stok& st = s.Stok;
        // Kept out of the table that follows because its placeholders are filled from the current
        // account, not from the stock card.
        st.MUHASEBE_ITHALAT =
            CariHesapKodunuCoz(n, M(stok, "MUHASEBE_ITHALAT"), sablon(HK_STOK_ALIS_ITHALAT));
        // Each entry ties a target field to its column and its default template. The names do not
        // always match, as with MUHASEBE_SATIS_IADE_KDV, which is read from SATIS_IADE_KDV. Kod is
        // a reference, so the loop writes into the line even though the table is const. A new
        // entry needs its column in AnaSutunlar too.
        const struct {
            THesapPlaniKodTanimi& Kod;
            const char* Sutun;
            THesapKoduSablonu Sablon;
        } stokKodlari[] = {
            {st.MUHASEBEKODUALIS, "MUHASEBE_KODU", HK_STOK_ALIS},
            {st.MUHASEBE_ALIS_KDV, "MUHASEBE_ALIS_KDV", HK_STOK_INDIRILECEK_KDV},
            {st.MUHASEBEKODUYDSATIS, "MUHASEBE_KODU_YDSATIS", HK_STOK_SATIS_YURTDISI},
            {st.MUHASEBEKODUSATIS, "MUHASEBE_KODU_SATIS", HK_STOK_SATIS_YURTICI},
            {st.MUHASEBE_SATIS_KDV, "MUHASEBE_SATIS_KDV", HK_STOK_HESAPLANAN_KDV},
            {st.MUHASEBE_KODU_YZKSATIS, "MUHASEBE_KODU_YZKSATIS", HK_STOK_SATIS_YAZARKASA},
            {st.MUHASEBE_ALISTAN_IADELER, "MUHASEBE_ALISTAN_IADELER", HK_STOK_ALIS_IADE},
            {st.MUHASEBE_ALIS_IADE, "MUHASEBE_ALIS_IADE", HK_STOK_ALISTAN_IADE_KDV},
            {st.MUHASEBEKODUSATISIADE, "MUHASEBE_KODU_SATIS_IADE", HK_STOK_SATIS_IADE},
            {st.MUHASEBE_SATIS_IADE_KDV, "SATIS_IADE_KDV", HK_STOK_SATISTAN_IADE_KDV},
            {st.MUHASEBE_STOPAJ, "MUHASEBE_STOPAJ", HK_STOK_STOPAJ},
            {st.MUHASEBE_OTV, "MUHASEBE_OTV", HK_STOK_OTV},
            {st.MUHASEBE_OZISLEM, "MUHASEBE_OZISLEM", HK_STOK_OIV},
            {st.MUHASEBE_TEVKIFAT, "MUHASEBE_TEVKIFAT", HK_STOK_SATIS_KDV_TEV},
            {st.MUHASEBE_BEDELSIZ_GELIR, "MUHASEBE_649", HK_STOK_BEDELSIZ_649},
            {st.MUHASEBE_BEDELSIZ_GIDER, "MUHASEBE_760", HK_STOK_BEDELSIZ_760},
            {st.MUHASEBE_BEDELSIZ_DIGERSTOK, "MUHASEBE_157", HK_STOK_BEDELSIZ_157},
            {st.MUHASEBE_BEDELSIZ_SATISGELIRI, "MUHASEBE_602", HK_STOK_BEDELSIZ_602},
        };
        for (const auto& k : stokKodlari)
            k.Kod = StokHesapKodunuCoz(n, M(stok, k.Sutun), sablon(k.Sablon));

        // Member and tax-like payment: their codes are taken as stored.
        s.Uye.NC_ADI = M(uye, "NC_ADI");
        s.Uye.NC_SOYADI = M(uye, "NC_SOYADI");
        s.Uye.NC_TCKIMLIK = M(uye, "NC_TCKIMLIK");
        // A card without its own code posts where the receipt's member line names it: 131 and the
        // identity number.
        const QString uyeKodu =
            M(uye, "MUHASEBE_KODU").trimmed().isEmpty() && !s.Uye.NC_TCKIMLIK.trimmed().isEmpty()
                ? QStringLiteral("131 ") + s.Uye.NC_TCKIMLIK.trimmed()
                : M(uye, "MUHASEBE_KODU");
        // An 11-digit identity number after "131 " makes 15 characters, which is inside the limit
        // of 20 that Saklanan applies.
        s.Uye.MUHASEBE_KODU = Saklanan(uyeKodu, (s.Uye.NC_ADI + u' ' + s.Uye.NC_SOYADI).trimmed());
        s.VergiBenzeri.ADI = M(vergi, "GRUP_ADI");
        // The group's name doubles as the account name, since a tax group has no card of its own.
        s.VergiBenzeri.MUHASEBEKODU = Saklanan(M(vergi, "MUHASEBE_KODU"), s.VergiBenzeri.ADI);

        // Cheque or note.
        s.Kambiyo.BANKA_KOD = M(kambiyo, "BANKA_KOD");
        // The bank code comes from the cheque or note itself, the bank's name and account number
        // from the line's bank.
        s.Kambiyo.BANKA_ADI = M(satirBankasi, "BANKA_ADI");
        s.Kambiyo.BANKA_HESAP_NO = M(satirBankasi, "HESAP_NO_IBAN");
        s.Kambiyo.VADE = T(kambiyo, "VADESI");
        // Comes last because the B and V placeholders need the bank and the maturity set just
        // above.
        s.Kambiyo.MUHASEBE_VERILEN_CEK = KambiyoHesapKodunuCoz(n, M(satirBankasi, "MUHASEBE_VERCEK"),
                                                               QStringLiteral("ÇEK"), sablon(HK_CEK_VERILEN));

        // The document takes over the description of its first line: the current account's title
        // where there is one, otherwise the header's own text.
        if (n == 0) IslemListesi.ACIKLAMA = i.ACIKLAMA;
    }
}

// The exemption reason comes from the header, everything else from the line. The sales rate is
// passed before the purchase rate; both are doubles, so the compiler would not notice a swap.
THesapPlaniKodTanimi TYevmiyeIslemDetay::StokHesapKodunuCoz(int SatirNo, const QString& Sablon,
                                                            const QString& VarsayilanSablon) const {
    const TYevmiyeIslemDetay_Satir& s = Satirlar.at(SatirNo);
    return HesapKoduSablonuCoz(s.Stok.GRUP_KODU, s.Stok.GRUP_ADI, s.Islem.STOK_KOD, s.Stok.STOK_ADI,
                               s.Stok.SATISKDVORAN, s.Stok.ALISKDVORAN, IslemListesi.KDV_ISTISNA_SEBEBI,
                               Sablon, VarsayilanSablon);
}

// The code is the line's CARI_KOD, while name, group and tax number come from the card. Stock,
// expense and income cards use this method as well for their import accounts.
THesapPlaniKodTanimi TYevmiyeIslemDetay::CariHesapKodunuCoz(int SatirNo, const QString& Sablon,
                                                            const QString& VarsayilanSablon) const {
    const TYevmiyeIslemDetay_Satir& s = Satirlar.at(SatirNo);
    return CariHesapKoduSablonuCoz(s.Cari.GRUP_KODU, s.Cari.GRUP_ADI, s.Islem.CARI_KOD, s.Cari.Unvani,
                                   s.Cari.Vergi_No_TCNo, Sablon, VarsayilanSablon);
}

// Only one rate is passed, because an expense card has a single VAT rate.
THesapPlaniKodTanimi TYevmiyeIslemDetay::GiderHesapKodunuCoz(int SatirNo, const QString& Sablon,
                                                             const QString& VarsayilanSablon) const {
    const TYevmiyeIslemDetay_Satir& s = Satirlar.at(SatirNo);
    return GiderHesapKoduSablonuCoz(s.Gider.GRUP_KODU, s.Gider.GRUP_ADI, s.Islem.GELIR_GIDER_KOD, s.Gider.ADI,
                                    s.Gider.KDV_ORAN.toDouble(), Sablon, VarsayilanSablon);
}

THesapPlaniKodTanimi TYevmiyeIslemDetay::KasaHesapKodunuCoz(int SatirNo, const QString& Sablon,
                                                            const QString& VarsayilanSablon) const {
    const TYevmiyeIslemDetay_Satir& s = Satirlar.at(SatirNo);
    // SablonCoz calls back with the name of each placeholder and receives the code piece together
    // with the name for that account level. Names that are not handled get an empty result. The
    // lambda refers to s, so it is meant for use during this call only.
    return SablonCoz(Sablon, VarsayilanSablon,
                     [&](const QString& ad, THesapPlaniKodTanimi&) -> TYerTutucuSonucu {
                         if (ad == u"G") return {s.Kasa.GRUP_KODU, s.Kasa.GRUP_ADI};
                         if (ad == u"K") return {s.Islem.KASA_KOD, s.Kasa.ADI};
                         if (ad == u"P") {
                             const QString p = DovizKodu(s.Kasa.ParaBirimi);
                             // The currency text is the code piece, and the name of the level adds
                             // the word for cash box.
                             return {p, p + QStringLiteral(" KASASI")};
                         }
                         return {};
                     });
}

THesapPlaniKodTanimi TYevmiyeIslemDetay::BankaHesapKodunuCoz(int SatirNo, const QString& Sablon,
                                                             const QString& VarsayilanSablon) const {
    const TYevmiyeIslemDetay_Satir& s = Satirlar.at(SatirNo);
    return SablonCoz(Sablon, VarsayilanSablon,
                     [&](const QString& ad, THesapPlaniKodTanimi&) -> TYerTutucuSonucu {
                         if (ad == u"G") return {s.Banka.Grup_Kodu, s.Banka.GRUP_ADI};
                         if (ad == u"K")
                             return {s.Islem.BANKA_KOD,
                                     (s.Banka.Adi + u' ' + s.Banka.Sube + u' ' + s.Banka.HesapNo).trimmed()};
                         if (ad == u"P") {
                             const QString p = DovizKodu(s.Banka.ParaBirimi);
                             return {p, p + QStringLiteral(" HESABI")};
                         }
                         // The branch text serves as code piece and, with its suffix, as the name.
                         if (ad == u"S") return {s.Banka.Sube, s.Banka.Sube + QStringLiteral(" ŞUBESİ")};
                         return {};
                     });
}

THesapPlaniKodTanimi TYevmiyeIslemDetay::GelirHesapKodunuCoz(int SatirNo, const QString& Sablon,
                                                             const QString& VarsayilanSablon) const {
    const TYevmiyeIslemDetay_Satir& s = Satirlar.at(SatirNo);
    return SablonCoz(Sablon, VarsayilanSablon,
                     [&](const QString& ad, THesapPlaniKodTanimi&) -> TYerTutucuSonucu {
                         if (ad == u"G") return {s.Gelir.GRUP_KODU, s.Gelir.GRUP_ADI};
                         if (ad == u"K") return {s.Islem.GELIR_KOD, s.Gelir.ADI};
                         // The rate text is used for the code piece and, between a percent sign
                         // and the VAT suffix, for the level's name.
                         if (ad == u"KS") {
                             const QString v = OranMetni(s.Gelir.KDV_ORAN.toDouble());
                             return {v, QStringLiteral("%") + v + QStringLiteral(" K.D.V.")};
                         }
                         return {};
                     });
}

// TurAdi affects only the names and never the code. The suffixes LER and LERİ fit both ÇEK and
// SENET by vowel harmony; another kind word might need different endings.
THesapPlaniKodTanimi TYevmiyeIslemDetay::KambiyoHesapKodunuCoz(int SatirNo, const QString& Sablon,
                                                               const QString& TurAdi,
                                                               const QString& VarsayilanSablon) const {
    const TYevmiyeIslemDetay_Satir& s = Satirlar.at(SatirNo);
    return SablonCoz(
        Sablon, VarsayilanSablon, [&](const QString& ad, THesapPlaniKodTanimi& r) -> TYerTutucuSonucu {
            if (ad == u"B")
                return {s.Kambiyo.BANKA_KOD, s.Kambiyo.BANKA_ADI + u' ' + TurAdi + QStringLiteral("LERİ")};
            if (ad == u"V") {
                // The maturity adds two levels: the year at once, then the month as the piece's value.
                const QString yil = SysUtils::FormatDateTime(QStringLiteral("yyyy"), s.Kambiyo.VADE);
                r.HesapAdi = yil + QStringLiteral(" YILI VADELİ ") + TurAdi + QStringLiteral("LER");
                // The year's name is also set as the parent name, because the month level that
                // follows sits under the year.
                r.UstHesapAdi = r.HesapAdi;
                HesapKoduParcasiEkle(r.HesapKodu, yil);
                return {SysUtils::FormatDateTime(QStringLiteral("mm"), s.Kambiyo.VADE),
                        Donusumler::BuyukHarfTR(
                            SysUtils::FormatDateTime(QStringLiteral("mmmm yyyy"), s.Kambiyo.VADE)) +
                            QStringLiteral(" VADELİ ") + TurAdi + QStringLiteral("LER")};
            }
            return {};
        });
}

} // namespace YevmiyeIslemDetay
