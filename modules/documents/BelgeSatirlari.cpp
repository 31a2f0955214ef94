/*
 * Reads a document's stored line rows and turns each into the cells of the lines grid.
 * SatirlariOku builds the query, runs it with the caller's transaction and walks the rows; for
 * each it fills a TIslemKaydi and hands it to Doldur while the statement still stands on that row.
 * Doldur chooses the columns by the document type, the row's unit number and its ORJINAL_DOVIZ
 * flag. The stock card's columns arrive through the query's join, while income and expense
 * accounts are looked up line by line.
 */
#include "modules/documents/BelgeSatirlari.h"

#include "core/db/KitaplikFinans.h"
#include "modules/common/AlanOkuma.h"
#include "modules/documents/BelgeKayitlari.h"
#include "modules/documents/BelgeYazici.h"
#include "platform/firebird/Statement.h"

#include <cmath>

namespace BelgeSatirlari {

using namespace FaturaTurleri;
using OrtakIslemler::TIslemKaydi;

namespace {

// Divisor for the tax per unit: a line with quantity 0 is divided by 1, so its whole tax lands on
// the unit price instead of giving an infinity or NaN.
double SifirsaBir(double x) {
    return x == 0 ? 1 : x;
}

// Rounds to eight decimals, halves away from zero: 12.345678901 becomes 12.3456789.
double SekizBasamak(double x) {
    return std::round(x * 1e8) / 1e8;
}

// The S_ aliases are the names Doldur reads, so the two must change together. The left join keeps
// a line whose stock code has no card.
QString Sorgu(bool Virman) {
    QStringList sutunlar;
    // Fields flagged Okunmaz are left out. The "I." prefix is needed because a column name found
    // in both ISLEMLER and STOK would be ambiguous in the join.
    for (const auto& a : OrtakIslemler::IslemAlanlari())
        if (!(a.Kurallar & OrtakIslemler::Okunmaz))
            sutunlar << QStringLiteral("I.") + QString::fromUtf16(a.Sutun);
    // The id orders the lines as they were written, so a document saved again keeps its order. The
    // lines are found through the document's id alone ("+ 0"): the kind's and the row code's
    // indexes would each add every row of the kind or of the stock lines to the look-up.
    return QStringLiteral(
               "SELECT %1, S.STOK_ADI AS S_STOK_ADI, S.BARKOD AS S_BARKOD, S.BIRIM AS S_BIRIM, "
               "S.BIRIM2 AS S_BIRIM2, S.BIRIM1_KAC_BIRIM2 AS S_KAC2, S.BIRIM3 AS S_BIRIM3, "
               "S.BIRIM1_KAC_BIRIM3 AS S_KAC3, S.BIRIM4 AS S_BIRIM4, S.BIRIM1_KAC_BIRIM4 AS S_KAC4, "
               "S.BIRIM5 AS S_BIRIM5, S.BIRIM1_KAC_BIRIM5 AS S_KAC5, S.STOK_KOD_FIRMA AS S_FIRMA "
               "FROM ISLEMLER I LEFT JOIN STOK S ON S.STOK_KODU = I.STOK_KOD "
               "WHERE I.ISLEM_ID = :ISLEM_ID AND (I.ISLEM_KODU + 0 = :ISLEM_KODU OR I.ISLEM_KODU + 0 = 66) "
               "AND I.TABLO_KODU + 0 = :TABLO_KODU%2 ORDER BY I.ID + 0")
        .arg(sutunlar.join(QStringLiteral(", ")),
             Virman ? QStringLiteral(" AND I.CIKAN_MIKTAR > 0") : QString());
}

// The line's amounts read as they are from the document currency's columns or the local ones.
struct TSatirTutari {
    Currency FaturaSatiri::TSatirHucreleri::*Hucre;
    Currency TIslemKaydi::*Yerel;
    Currency TIslemKaydi::*Doviz;
};
using H = FaturaSatiri::TSatirHucreleri;
// One row per amount that has a plain local and a currency column; the loop in Doldur copies one
// of the two. Amounts that depend on the direction or have a fallback are set by hand there and
// stay out of this table.
constexpr TSatirTutari kSatirTutarlari[] = {
    {&H::grIskTutar, &TIslemKaydi::ISKONTO_TUTAR, &TIslemKaydi::DOVIZ_ISKONTO_TUTAR},
    {&H::grOTVTutar, &TIslemKaydi::OTV_TUTAR, &TIslemKaydi::DOVIZ_OTV_TUTAR},
    {&H::grKDVTevTutar, &TIslemKaydi::KDV_TEVKIFAT, &TIslemKaydi::DOVIZ_KDV_TEVKIFAT},
    {&H::grStopaj, &TIslemKaydi::STOPAJ_TUTAR, &TIslemKaydi::DOVIZ_STOPAJ_TUTAR},
    {&H::grKdvTutar, &TIslemKaydi::KDV_TUTAR, &TIslemKaydi::DOVIZ_KDV_TUTAR},
    {&H::grOzelIslem, &TIslemKaydi::OZISLEM, &TIslemKaydi::DOVIZ_OZISLEM},
};

// St must still stand on the row r was read from, because the stock card's columns are taken
// straight from it.
void Doldur(const TIslemKaydi& r, fb::Statement& St, TFaturaFrameTipi Tip, TYuklenenSatir& y) {
    FaturaSatiri::TSatirHucreleri& s = y.Hucre;
    // An incoming kind has its quantity in GIREN_MIKTAR and its amount in the debit columns; the
    // other kinds use CIKAN_MIKTAR and the credit columns.
    const bool giris = BelgeTuruBilgileri(Tip).KayitTipi == ktGiris;
    s.grSatirDovizFiyati = r.SATIR_DOVIZ_FIYAT;
    s.grSatirDovizCinsi = r.SATIR_DOVIZ_CINSI;
    // A line in another unit than the first shows MIKTAR2 whatever its direction: with BIRIM_NO 2
    // it is MIKTAR2, with 0 an incoming line shows GIREN_MIKTAR.
    s.grMiktar = r.BIRIM_NO > 0 ? r.MIKTAR2 : (giris ? r.GIREN_MIKTAR : r.CIKAN_MIKTAR);
    const Currency yerel = giris ? r.BORC : r.ALACAK;
    const Currency doviz = giris ? r.DOVIZLI_BORC : r.DOVIZLI_ALACAK;

    QString ilkBirim;
    if (Tip == ftGider) {
        s.grStokKodu = r.GELIR_GIDER_KOD;
        Kitaplik::TGiderHesaplari g;
        // An empty code skips the look-up. When the account is not found the line still shows its
        // code, with the name and first unit left unfilled.
        if (!s.grStokKodu.isEmpty() && Kitaplik::GiderKaydiOku(s.grStokKodu, 0, g)) {
            s.grStokAdi = g.ADI;
            ilkBirim = g.BIRIM;
        }
    } else if (Tip == ftGelir) {
        s.grStokKodu = r.GELIR_KOD;
        Kitaplik::TGelirHesaplari g;
        if (!s.grStokKodu.isEmpty() && Kitaplik::GelirKaydiOku(s.grStokKodu, 0, g)) {
            s.grStokAdi = g.ADI;
            ilkBirim = g.BIRIM;
        }
    } else {
        s.grStokKodu = r.STOK_KOD;
        s.grStokAdi = AlanOkuma::KirpikMetin(St, "S_STOK_ADI");
        s.grBarkod = AlanOkuma::KirpikMetin(St, "S_BARKOD");
        ilkBirim = AlanOkuma::KirpikMetin(St, "S_BIRIM");
        s.grBirimAdi[1] = AlanOkuma::KirpikMetin(St, "S_BIRIM2");
        s.grBirimAdi[2] = AlanOkuma::KirpikMetin(St, "S_BIRIM3");
        s.grBirimAdi[3] = AlanOkuma::KirpikMetin(St, "S_BIRIM4");
        s.grBirimAdi[4] = AlanOkuma::KirpikMetin(St, "S_BIRIM5");
        // The factors start at the second unit, so they sit one place below the names:
        // grBirimCarpan[0] belongs to grBirimAdi[1], grBirimCarpan[3] to grBirimAdi[4].
        s.grBirimCarpan = {AlanOkuma::Ondalik(St, "S_KAC2"), AlanOkuma::Ondalik(St, "S_KAC3"),
                           AlanOkuma::Ondalik(St, "S_KAC4"), AlanOkuma::Ondalik(St, "S_KAC5")};
    }
    s.grBirimAdi[0] = ilkBirim;
    // Keeps the number inside the five unit names it indexes on the next line: a stored 7 becomes
    // 4, a negative one 0.
    s.grBirimNo = std::clamp(r.BIRIM_NO, 0, 4);
    s.grBirim = s.grBirimAdi[size_t(s.grBirimNo)];

    s.grFaturaTESLIMTARIHI = r.TESLIM_TARIHI;
    s.grIskOran = {r.ISKONTO_ORAN1, r.ISKONTO_ORAN2, r.ISKONTO_ORAN3, r.ISKONTO_ORAN4,
                   r.ISKONTO_ORAN5, r.ISKONTO_ORAN6, r.ISKONTO_ORAN7, r.ISKONTO_ORAN8};
    s.grOTVoran = r.OTV_ORAN;
    s.grKDVTevOran = r.KDV_TEVKIFAT_ORAN;
    s.grStopajOran = r.STOPAJ_ORAN;
    s.grKdvOran = r.KDV_ORAN;
    s.grAciklama = r.STOK_EK_ACIKLAMA;
    s.grGenisAciklama = r.GENIS_ACIKLAMA;
    s.grDepo = r.DEPO_KOD;
    s.grOzelKod = {r.OZEL_KOD,  r.OZEL_KOD2, r.OZEL_KOD3, r.OZEL_KOD4, r.OZEL_KOD5,
                   r.OZEL_KOD6, r.OZEL_KOD7, r.OZEL_KOD8, r.OZEL_KOD9, r.OZEL_KOD10};
    s.grIthalatDosyaNo = r.ITHALATDOSYA;
    s.grIhracatDosyaNo = r.IHRACATDOSYA;
    y.grFaturaSatirID = r.SATIR_ID;
    s.grFaturaSatirIslemTipi = r.SATIR_ISLEMTIPI;
    s.grOTVVergiTuru = r.OTV_VERGI_KODU;
    s.grSTOPAJVergiTuru = r.STOPAJ_VERGI_KODU;
    s.grOZELILETISIMVergiKodu = r.OZEL_ILETISIM_VERGI_KODU;
    s.grTEVKIFATVergiKodu = r.TEVKIFAT_KODU;
    s.grOzelMatrahNedeni = r.OZEL_MATRAH_NEDENI;
    s.grFiyatTipi = r.FIYAT_TIPI;

    // The quantity as shown, already in the line's own unit, so the tax per unit fits the unit
    // price beside it.
    const double miktar = SifirsaBir(s.grMiktar);
    // A nonzero ORJINAL_DOVIZ shows the line in the document currency, otherwise in the local one.
    if (r.ORJINAL_DOVIZ != 0) {
        s.grBirimFiyat = r.BIRIM_NO != 0 ? r.BIRIM_FIYAT_DOVIZ2 : r.BIRIM_FIYAT_DOVIZ;
        s.grBirimFiyat = SekizBasamak(s.grBirimFiyat);
        // Tax-included price is the unit price plus the line's tax over its quantity: price 10,
        // tax 36 and quantity 20 give 10 + 1.8 = 11.8.
        s.grBirimFiyatKDVDahil =
            Currency::fromDouble(SekizBasamak(s.grBirimFiyat + r.DOVIZ_KDV_TUTAR.toDouble() / miktar));
        s.grToplam = r.DOVIZ_TOPLAM;
        s.grAraToplam = doviz;
        s.grOTVBirimFiyati = r.DOVIZ_OTVBIRIMFIYAT.toDouble();
        s.grGenelToplam = r.DOVIZ_GENEL_TOPLAM;
    } else {
        s.grBirimFiyat = r.BIRIM_NO != 0 ? r.BIRIM_FIYAT2 : r.BIRIM_FIYAT;
        s.grBirimFiyatKDVDahil = Currency::fromDouble(s.grBirimFiyat + r.KDV_TUTAR.toDouble() / miktar);
        // A row without a positive TOPLAM shows its debit or credit amount instead, and
        // GENEL_TOPLAM below does the same: TOPLAM 0 with BORC 250 on an incoming line shows 250.
        // The currency branch has no such fallback.
        s.grToplam = r.TOPLAM.raw() <= 0 ? yerel : r.TOPLAM;
        s.grAraToplam = yerel;
        s.grOTVBirimFiyati = r.OTVBIRIMFIYAT.toDouble();
        s.grGenelToplam = r.GENEL_TOPLAM.raw() <= 0 ? yerel : r.GENEL_TOPLAM;
    }
    for (const TSatirTutari& t : kSatirTutarlari)
        s.*t.Hucre = r.ORJINAL_DOVIZ != 0 ? r.*t.Doviz : r.*t.Yerel;
    s.grFaturaKABIN_ADEDI = r.KABIN_ADEDI;
    s.grFaturaKABIN_NUMARASI = r.KABIN_NUMARASI;
    s.grFaturaGTIP = r.GTIP;
    s.grFaturaKABIN_MARKASI = r.KABIN_MARKASI;
    s.grFaturaKABIN_CINSI = r.KABIN_CINSI;
    s.grFaturaTESLIM_SEKLI = r.TESLIM_SEKLI;
    s.grFaturaGUMRUK_TAKIP_NO = r.GUMRUK_TAKIP_NO;
    s.grFaturaGONDERIM_SEKLI = r.GONDERIM_SEKLI;
    s.grFaturaTESLIM_ODEME_ULKE = r.TESLIM_ODEME_ULKE;
    s.grFaturaTESLIM_ODEME_SEHIR = r.TESLIM_ODEME_SEHIR;
    s.grFaturaTESLIM_ODEME_ILCE = r.TESLIM_ODEME_ILCE;
}

} // namespace

std::vector<TYuklenenSatir> SatirlariOku(fb::Database& Db, fb::Transaction* Tr, int IslemID,
                                         TFaturaFrameTipi Tip, int IslemKodu, int TabloKodu) {
    std::vector<TYuklenenSatir> r;
    OrtakIslemler::TSorguKapsami q(Db, Tr, Sorgu(Tip == ftDepoVirman));
    q.St().ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
    q.St().ParamByName(QStringLiteral("ISLEM_KODU"))->SetAsInteger(IslemKodu);
    q.St().ParamByName(QStringLiteral("TABLO_KODU"))->SetAsInteger(TabloKodu);
    q.Calistir();
    const auto& alanlar = OrtakIslemler::IslemAlanlari();
    while (!q.St().Eof()) {
        // A new record for each row, so nothing of the previous line can remain in it.
        TIslemKaydi k;
        OrtakIslemler::SatiriKaydaOku(q.St(), alanlar, k);
        TYuklenenSatir y;
        // Has to come before Next, which moves the statement off the row whose stock columns
        // Doldur reads.
        Doldur(k, q.St(), Tip, y);
        r.push_back(std::move(y));
        q.St().Next();
    }
    q.Bitir();
    return r;
}

} // namespace BelgeSatirlari
