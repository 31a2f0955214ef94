/*
 * Prepares stock labels in two stages. First the rows are collected, from a document's lines or
 * from a list of stock codes, each with its card texts, its sales price and a label count. Then
 * those rows are spread into an in-memory table with one record per label to print. The field
 * table and the record writer are tied together by position alone.
 */
#include "modules/stock/EtiketBasimi.h"

#include "core/db/KitaplikStok.h"
#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/HucreDegeri.h"
#include "modules/common/SorguKapsami.h"
#include "modules/stock/StokFiyatlari.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemData.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace EtiketBasimi {

namespace {

using TOkuma = OrtakIslemler::TSorguKapsami::TOkuma;

// Boyut is the text length; number fields carry 0.
struct TAlan {
    const char* Ad;
    TFieldType Tip;
    int Boyut;
};

// The label table's fields in order; texts of 20 characters unless given.
constexpr TAlan kAlanlar[] = {
    {"BARKOD", ftString, 100},
    {"URUNKODU", ftString, 20},
    {"URUNADI", ftString, 100},
    {"SEZONYIL", ftString, 20},
    {"MODEL", ftString, 50},
    {"SERINO", ftString, 60},
    {"FIYAT", ftCurrency, 0},
    {"DOVIZ_CINSI", ftString, 20},
    {"URUNADI_YABANCI1", ftString, 100},
    {"URUNADI_YABANCI2", ftString, 100},
    {"URUNADI_YABANCI3", ftString, 100},
    {"OZELKOD1", ftString, 20},
    {"OZELKOD2", ftString, 20},
    {"OZELKOD3", ftString, 20},
    {"OZELKOD4", ftString, 20},
    {"OZELKOD1_ACIKLAMA", ftString, 50},
    {"OZELKOD2_ACIKLAMA", ftString, 50},
    {"OZELKOD3_ACIKLAMA", ftString, 50},
    {"OZELKOD4_ACIKLAMA", ftString, 50},
    {"BIRIM1", ftString, 20},
    {"BIRIM2", ftString, 20},
    {"BIRIM3", ftString, 20},
    {"BIRIM4", ftString, 20},
    {"BIRIM5", ftString, 20},
    {"BIRIM2_CARPAN", ftFloat, 0},
    {"BIRIM3_CARPAN", ftFloat, 0},
    {"BIRIM4_CARPAN", ftFloat, 0},
    {"BIRIM5_CARPAN", ftFloat, 0},
    {"STOK_KOD_FIRMA", ftString, 20},
    {"STOK_KOD_FIRMA2", ftString, 20},
    {"STOK_KOD_FIRMA3", ftString, 20},
    {"STOK_KOD_FIRMA4", ftString, 20},
    {"STOK_KOD_FIRMA5", ftString, 20},
    {"STOK_KOD_FIRMA6", ftString, 20},
    {"GRUP_KODU", ftString, 20},
    {"MIADI", ftInteger, 0},
    {"URETICI", ftString, 20},
    {"MENSEI", ftString, 20},
    {"GARANTI_SURESI", ftString, 20},
    {"AGIRLIK", ftCurrency, 0},
    {"AMBALAJ_SEKLI", ftString, 20},
    {"AMBALAJLI_AGIRLIGI", ftCurrency, 0},
    {"GENISLIK", ftFloat, 0},
    {"YUKSEKLIK", ftFloat, 0},
    {"ALAN", ftFloat, 0},
    {"HACIM", ftFloat, 0},
    {"UZUNLUK", ftFloat, 0},
};

} // namespace

TEtiketFiyati EtiketFiyatiBul(fb::Database& Db, const QString& StokKodu, TDateTime Tarih) {
    // The sales price in local money of the definitions without a price group.
    const StokFiyatlari::TStokFiyati f =
        StokFiyatlari::StokFiyati(Db, StokKodu, StokFiyatlari::ftSatis, 0, Variant(QString()), Tarih);
    // The price arrives as a double and is stored as Currency from here on; its currency number is
    // kept beside it for EtiketDovizKodu.
    TEtiketFiyati r;
    r.Fiyat = Currency::fromDouble(f.Fiyat);
    r.ParaBirimi = f.ParaBirimi;
    return r;
}

// Numbers from 1 to 19 are looked up; 0, negative numbers and those from 20 up give "TL".
QString EtiketDovizKodu(int ParaBirimi) {
    return ParaBirimi >= 1 && ParaBirimi <= 19 ? DovizKoduMetni(ParaBirimi) : QStringLiteral("TL");
}

// The lines come in the order of their ID and are not merged, so a stock standing on two lines
// gives two label rows. The quantity taken is the incoming one.
std::vector<std::pair<QString, double>> BelgeSatirlari(fb::Database& Db, int IslemID) {
    std::vector<std::pair<QString, double>> r;
    TOkuma o(Db);
    fb::Statement q(&Db, &o.Tr);
    q.SetSQL(QStringLiteral("SELECT STOK_KOD, GIREN_MIKTAR FROM ISLEMLER WHERE ISLEM_ID = :ISLEM_ID AND "
                            "TABLO_KODU in (3,31) ORDER BY ID"));
    q.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
    q.ExecQuery();
    while (!q.Eof()) {
        r.emplace_back(AlanOkuma::KirpikMetin(q.Fields(0)), AlanOkuma::Ondalik(q.Fields(1)));
        q.Next();
    }
    q.Close();
    return r;
}

// Returns false and leaves the list as it was when the code is blank or no card is read for it.
// The blank test comes first, so no card is looked up for an empty code. The price is read through
// Db, while the card reader is not given it.
bool EtiketSatiriEkle(fb::Database& Db, const QString& StokKodu, const Variant& Adet, TDateTime FiyatTarihi,
                      std::vector<TEtiketSatiri>& Satirlar) {
    Kitaplik::TStokKaydi s;
    if (StokKodu.trimmed().isEmpty() || !Kitaplik::StokKaydiOku(Variant(StokKodu), 0, s)) return false;
    TEtiketSatiri e;
    // The code is taken from the card that was read, not from the argument, and the price lookup
    // below uses the same one.
    e.UrunKodu = s.Stok_Kodu;
    // Kept as the Variant it came in, so a fractional quantity stays visible in the row;
    // BasilacakAdet turns it into a whole count later.
    e.EtiketSayisi = Adet;
    e.Barkod = s.Barkod;
    e.UrunAdi = s.Stok_Adi;
    e.SezonYili = s.SEZONYIL;
    e.Model = s.MODEL;
    e.SeriNo = s.SERINO;
    const TEtiketFiyati f = EtiketFiyatiBul(Db, s.Stok_Kodu, FiyatTarihi);
    e.Fiyat = f.Fiyat;
    e.DovizCinsi = EtiketDovizKodu(f.ParaBirimi);
    Satirlar.push_back(std::move(e));
    return true;
}

// An id below 1 means no document: the given codes get one label each. With a document,
// StokKodlari is not looked at and the line quantity becomes the label count. Codes without a card
// are skipped without a message, so the result can be shorter than the input.
std::vector<TEtiketSatiri> EtiketSatirlari(fb::Database& Db, int IslemID, const QStringList& StokKodlari,
                                           TDateTime FiyatTarihi) {
    std::vector<TEtiketSatiri> r;
    if (IslemID < 1) {
        for (const QString& k : StokKodlari)
            EtiketSatiriEkle(Db, k, Variant(1), FiyatTarihi, r);
        return r;
    }
    for (const auto& [kod, miktar] : BelgeSatirlari(Db, IslemID))
        EtiketSatiriEkle(Db, kod, Variant(miktar), FiyatTarihi, r);
    return r;
}

int BasilacakAdet(const Variant& EtiketSayisi) {
    // Read through its text: 12 is twelve labels, 2.5 (a part of a unit) none.
    if (EtiketSayisi.isNullOrEmpty()) return 0;
    // A negative number is not caught here; the loop that writes the labels then simply runs zero
    // times.
    return Donusumler::VarTamsayiDef(Variant(EtiketSayisi.toString().trimmed()));
}

// Leaves the table closed in both cases. Fields are added only to a table that has none, so a
// second call does not double them, and a table that already has fields keeps those.
void BarkodTablosunuTanimla(TMemData& Tablo) {
    if (Tablo.Active()) Tablo.Close();
    if (Tablo.FieldCount() > 0) return;
    for (const TAlan& a : kAlanlar)
        Tablo.AddField(QString::fromLatin1(a.Ad), a.Tip, a.Boyut);
}

// The values must follow kAlanlar one for one, because AppendRecord gets them without names; a
// field added or moved there has to be added or moved here as well. Only the price and its
// currency come from the label row. Barcode, name and the other texts come from the card, so
// changes made to them in the row do not reach the label.
void BarkodKaydiYaz(TMemData& Tablo, const Kitaplik::TStokKaydi& s, const TEtiketSatiri& Satir) {
    const auto m = &HucreDegeri::Metin;
    Tablo.AppendRecord({m(s.Barkod),
                        m(s.Stok_Kodu),
                        m(s.Stok_Adi),
                        m(s.SEZONYIL),
                        m(s.MODEL),
                        m(s.SERINO),
                        Variant(Satir.Fiyat),
                        m(Satir.DovizCinsi),
                        m(s.StokAdi_YabanciDil1),
                        m(s.StokAdi_YabanciDil2),
                        m(s.StokAdi_YabanciDil3),
                        m(s.OzelKod1),
                        m(s.OzelKod2),
                        m(s.OzelKod3),
                        m(s.OzelKod4),
                        m(s.OzelKod1Aciklama),
                        m(s.OzelKod2Aciklama),
                        m(s.OzelKod3Aciklama),
                        m(s.OzelKod4Aciklama),
                        m(s.Birim),
                        m(s.Birim2),
                        m(s.Birim3),
                        m(s.Birim4),
                        m(s.Birim5),
                        Variant(s.Birim1_Kac_Birim2),
                        Variant(s.Birim1_Kac_Birim3),
                        Variant(s.Birim1_Kac_Birim4),
                        Variant(s.Birim1_Kac_Birim5),
                        m(s.STOK_KOD_FIRMA),
                        m(s.STOK_KOD_FIRMA2),
                        m(s.STOK_KOD_FIRMA3),
                        m(s.STOK_KOD_FIRMA4),
                        m(s.STOK_KOD_FIRMA5),
                        m(s.STOK_KOD_FIRMA6),
                        m(s.Grup_Kodu),
                        Variant(s.MIADI),
                        m(s.URETICI),
                        m(s.MENSEI),
                        m(s.GARANTISURESI),
                        Variant(Currency::fromDouble(s.AGIRLIK)),
                        m(s.AMBALAJSEKLI),
                        Variant(Currency::fromDouble(s.AMBALAJAGIRLIGI)),
                        Variant(s.Genislik),
                        Variant(s.Yukseklik),
                        Variant(s.Alan),
                        Variant(s.Hacim),
                        Variant(s.Uzunluk)});
}

// The fields must exist before the table is opened, and it is emptied before filling so that
// labels of an earlier run are not printed again. Rows with counts 2, 0 and 3 give five records,
// in row order.
void BarkodTablosunuDoldur(TMemData& Tablo, const std::vector<TEtiketSatiri>& Satirlar) {
    BarkodTablosunuTanimla(Tablo);
    Tablo.Open();
    Tablo.EmptyTable();
    for (const TEtiketSatiri& e : Satirlar) {
        const int n = BasilacakAdet(e.EtiketSayisi);
        for (int i = 0; i < n; ++i) {
            // The card is read again for each label, so the record shows its present state; a card
            // that has been deleted since the row was made gives no label.
            Kitaplik::TStokKaydi s;
            if (!Kitaplik::StokKaydiOku(Variant(e.UrunKodu), 0, s)) continue;
            BarkodKaydiYaz(Tablo, s, e);
        }
    }
    // Appending leaves the cursor at the end; whoever prints from the table starts at the first
    // label.
    Tablo.First();
}

} // namespace EtiketBasimi
