/*
 * Builds and runs a stock movements screen: filter boxes on top and tabs below for movements,
 * depots, open orders, a monthly summary with its chart, an analysis and delivery notes. The
 * prepare command goes through HazirlaBasladi, which can stop it, and then HazirlaIsi, which loads
 * the rows, writes the grid, works out the running quantities and fills the tab in front. A record
 * index in the movements grid is also the index into fSatirlar and fSiraNo, so the three must
 * change together. The running quantity depends on the order shown, so KalanlariHesapla runs again
 * after a sort or filter, with fHesaplaniyor and fSonDuzen keeping it from answering its own
 * changes.
 */
#include "modules/stock/screens/Frame_StokHareketleri.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/KitaplikYardimcilari.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/TarihAraliklari.h"
#include "modules/common/HucreDegeri.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/stock/screens/StokEkranYardimcilari.h"
#include "platform/ui/ChartControl.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/SiraNumarasi.h"
#include "ui/framework/TarihAraligiListesi.h"
#include "ui/framework/cxGridUtils.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <array>
#include <span>

using namespace StokHareketleri;
using namespace MurvaExpress;

namespace {

// The part after the semicolon is the mask for negative values. Money keeps two fixed decimals;
// quantities show up to eight and drop the unused ones, so 2.5 is 2.50 as money and 2.5 as a
// quantity.
constexpr const char* kParaBicimiMetni = ",0.00;-,0.00";
constexpr const char* kMiktarBicimiMetni = ",0.########;-,0.########";
// The same masks as QString for the footer and group summaries added in the constructor; the
// constant column tables need the plain character form.
const QString kParaBicimi = QString::fromLatin1(kParaBicimiMetni);
const QString kMiktarBicimi = QString::fromLatin1(kMiktarBicimiMetni);

// The movements grid's columns in grid order.
enum TSutun {
    sSiraNo,
    sTarih,
    sVade,
    sStokKodu,
    sStokAdi,
    sBirim,
    sStokGrupKodu,
    sStokGrupAdi,
    sIslemTuru,
    sIslemTuruKodu,
    sBelgeNo,
    sAciklama,
    sEkAciklama,
    sGenisAciklama,
    sTakipKodu,
    sDepoKodu,
    sDepoAdi,
    sCariKodu,
    sCariUnvani,
    sCariGrupKodu,
    sCariTelefonu,
    sCariCepTelefonu,
    sCariOzelKod1,
    // Account special codes 2 to 4 have no names of their own: they are reached as sCariOzelKod1 +
    // 1 to + 3, columns 23 to 25, which makes this one 26. Another such code would mean changing
    // this step, the table and the loops that run to 4.
    sGirenMiktar = sCariOzelKod1 + 4,
    sCikanMiktar,
    sKalanMiktar,
    sBirimFiyat,
    sBirimFiyatKdvDahil,
    sBorc,
    sBorcIlave,
    sBorcToplami,
    sAlacak,
    sAlacakIlave,
    sAlacakToplami,
    sKdvTutar,
    sStopajTutar,
    sOzIslem,
    sGenelToplam,
    sOrjinalBelge,
    sDovizCinsi,
    sDovizKuru,
    sBirimFiyatDoviz,
    sBirimFiyatDovizKdvDahil,
    sBorcDoviz,
    sAlacakDoviz,
    sDovizKdvTutar,
    sDovizOzIslem,
    sDovizStopajTutar,
    sDovizGenelToplam,
    sOzelKod1,
    // Unnamed runs again: ten special codes take columns 52 to 61, three dates 62 to 64 and three
    // amounts 65 to 67. The loops in HareketleriYaz and AyarBasliklariniUygula count on these
    // lengths.
    sOzelTarih1 = sOzelKod1 + 10,
    sOzelTutar1 = sOzelTarih1 + 3,
    sEntegre = sOzelTutar1 + 3,
    sIslemNo,
    // Comes out as 70 and sizes kSutunlar. A table row too many fails to compile, but a row too
    // few compiles and leaves an empty column at the end, so add to the enum and the table at the
    // same position.
    SutunSayisi
};

using MurvaExpress::TListeSutunu;

// clang-format off
const TListeSutunu kSutunlar[SutunSayisi] = {
    {"SIRANO", u"Sn.", "", true},
    {"TARIH", u"Tarih", "DateTime", true},
    {"VADE", u"Vade", "DateTime", false},
    {"STOK_KOD", u"Stok Kodu", "", false},
    {"STOK_ADI", u"Stok Adı", "", false},
    {"BIRIM", u"Birim", "", true},
    {"STOK_GRUP_KODU", u"Stok Grup Kodu", "", false},
    {"STOK_GRUP_ADI", u"Stok Grup Adı", "", false},
    {"ISLEM_TURU", u"İşlem Türü", "", true},
    {"ISLEM_KODU", u"İşlem Türü Kodu", "", false},
    {"BELGE_NO", u"Belge No", "", true},
    {"ACIKLAMA", u"Açıklama", "", true},
    {"STOK_EK_ACIKLAMA", u"Ek Açıklama", "", false},
    {"GENIS_ACIKLAMA", u"Geniş Açıklama", "", false},
    {"TAKIP_KODU", u"Takip Kodu", "", false},
    {"DEPO_KOD", u"Depo Kodu", "", false},
    {"DEPO_ADI", u"Depo Adı", "", false},
    {"CARI_KOD", u"Cari Kodu", "", true},
    {"CARI_UNVANI", u"Cari Unvanı", "", true},
    {"CARI_GRUP_KODU", u"Cari Grup Kodu", "", false},
    {"CARI_TELEFONU", u"Cari Telefonu", "", false},
    {"CARI_CEP_TELEFONU", u"Cari Cep Telefonu", "", false},
    {"CARI_OZEL_KOD1", u"Cari Özel Kod 1", "", false},
    {"CARI_OZEL_KOD2", u"Cari Özel Kod 2", "", false},
    {"CARI_OZEL_KOD3", u"Cari Özel Kod 3", "", false},
    {"CARI_OZEL_KOD4", u"Cari Özel Kod 4", "", false},
    {"GIREN_MIKTAR", u"Giren Miktar", "Float", true},
    {"CIKAN_MIKTAR", u"Çıkan Miktar", "Float", true},
    {"KALAN_MIKTAR", u"Kalan Miktar", "Float", true},
    {"BIRIM_FIYAT", u"Birim Fiyat", "Float", true},
    {"BIRIM_FIYAT_KDV_DAHIL", u"Birim Fiyat KDV Dahil", "Float", false},
    {"BORC", u"Borç", "Currency", true},
    {"BORC_ILAVE", u"Borç (İlave)", "Currency", false},
    {"BORC_TOPLAMI", u"Borç Toplamı", "Currency", false},
    {"ALACAK", u"Alacak", "Currency", true},
    {"ALACAK_ILAVE", u"Alacak (İlave)", "Currency", false},
    {"ALACAK_TOPLAMI", u"Alacak Toplamı", "Currency", false},
    {"KDV_TUTAR", u"KDV Tutar", "Currency", false},
    {"STOPAJ_TUTAR", u"Stopaj Tutar", "Currency", false},
    {"OZISLEM", u"Özel İletşim", "Currency", false},
    {"GENEL_TOPLAM", u"Genel Toplam", "Currency", false},
    {"ORJINAL_DOVIZ", u"Orjinal Belge", "", false},
    {"DOVIZ_CINSI", u"Döviz Cinsi", "", false},
    {"DOVIZ_KURU", u"Döviz Kuru", "Float", false},
    {"BIRIM_FIYAT_DOVIZ", u"Birim Fiyat Döviz", "Float", false},
    {"BIRIM_FIYAT_DOVIZ_KDV_DAHIL", u"Birim Fiyat Döviz KDV Dahil", "Float", false},
    {"DOVIZLI_BORC", u"Borç Döviz", "Currency", false},
    {"DOVIZLI_ALACAK", u"Alacak Döviz", "Currency", false},
    {"DOVIZ_KDV_TUTAR", u"Döviz KDV Tutar", "Currency", false},
    {"DOVIZ_OZISLEM", u"Döviz Özel İletişim", "Currency", false},
    {"DOVIZ_STOPAJ_TUTAR", u"Döviz Stopaj Tutar", "Currency", false},
    {"DOVIZ_GENEL_TOPLAM", u"Döviz Genel Toplam", "Currency", false},
    {"OZEL_KOD", u"Özel Kod 1", "", false},
    {"OZEL_KOD2", u"Özel Kod 2", "", false},
    {"OZEL_KOD3", u"Özel Kod 3", "", false},
    {"OZEL_KOD4", u"Özel Kod 4", "", false},
    {"OZEL_KOD5", u"Özel Kod 5", "", false},
    {"OZEL_KOD6", u"Özel Kod 6", "", false},
    {"OZEL_KOD7", u"Özel Kod 7", "", false},
    {"OZEL_KOD8", u"Özel Kod 8", "", false},
    {"OZEL_KOD9", u"Özel Kod 9", "", false},
    {"OZEL_KOD10", u"Özel Kod 10", "", false},
    {"OZELTARIH1", u"Özel Tarih 1", "DateTime", false},
    {"OZELTARIH2", u"Özel Tarih 2", "DateTime", false},
    {"OZELTARIH3", u"Özel Tarih 3", "DateTime", false},
    {"OZELTUTAR1", u"Özel Tutar 1", "Float", false},
    {"OZELTUTAR2", u"Özel Tutar 2", "Float", false},
    {"OZELTUTAR3", u"Özel Tutar 3", "Float", false},
    {"ENTEGRE_EDILSIN", u"Entegre", "", false},
    {"ISLEM_ID", u"İşlem No", "Integer", false},
};
// clang-format on

// The side grids show their values as the query gives them.
// clang-format off
const TListeSutunu kDepoSutunlari[] = {
    {"STOK_KOD", u"Stok Kodu", ""}, {"STOK_ADI", u"Stok Adı", ""}, {"DEPO_KOD", u"Depo Kodu", ""}, {"DEPO_ADI", u"Depo Adı", ""},
    {"GIREN_MIKTAR", u"Giren Miktar", ""}, {"CIKAN_MIKTAR", u"Çıkan Miktar", ""}, {"KALAN_MIKTAR", u"Kalan Miktar", ""}};
// The open orders' lines, received and given alike but for what the delivered quantity is called
// and the last column.
constexpr std::array<TListeSutunu, 18> SiparisSutunlari(const char16_t* Sevk, TListeSutunu Son) {
    // The tables are built at compile time, so Sevk and the caption in Son have to be strings that
    // live as long as the program, such as literals. The 18 in the return type is the 17 columns
    // written here plus Son.
    return {{
        {"ID", u"Satır No", ""}, {"ISLEM_ID", u"İşlem No", ""}, {"ISLEM_KODU", u"İşlem Türü", ""}, {"BELGE_NO", u"Sipariş No", ""},
        {"TARIH", u"Tarih", ""}, {"CARI_KOD", u"Cari Kodu", ""}, {"UNVANI", u"Cari Unvanı", ""}, {"STOK_ADI", u"Stok Adı", ""},
        {"BIRIM_FIYAT", u"Birim Fiyat", ""}, {"TUTAR", u"Tutar", ""}, {"DOVIZ_CINSI", u"Döviz Cinsi", ""},
        {"BIRIM_FIYAT_DOVIZ", u"Döviz Birim Fiyat", ""}, {"DOVIZ_TUTAR", u"Döviz Tutar", ""},
        {"SIPARIS_MIKTARI", u"Sipariş Miktarı", ""}, {"SEVK_EDILEN", Sevk, ""}, {"KALAN_MIKTAR", u"Kalan Miktar", ""},
        {"GERCEK_STOK", u"Gerçek Stok", ""}, Son}};
}
// The first text in each entry is the field that TabloYaz looks up in the query's result, so it
// has to match a field name there; the caption can be changed freely.
constexpr auto kAlinanSutunlari = SiparisSutunlari(u"Sevk Edilen", {"IHTIYAC_MIKTARI", u"Sevk İçin Gereken", ""});
constexpr auto kVerilenSutunlari =
    SiparisSutunlari(u"Teslim Alınan", {"TESLIM_SONRASI_STOK", u"Teslim Sonrası Stok", ""});
const TListeSutunu kIrsaliyeSutunlari[] = {
    {"TARIH", u"Tarih", ""}, {"BELGE_NO", u"Belge No", ""}, {"ISLEM_KODU", u"İşlem Türü", ""}, {"CARI_KOD", u"Cari Kodu", ""},
    {"CARI_KOD_UNVANI", u"Cari Unvanı", ""}, {"STOK_KOD", u"Stok Kodu", ""}, {"STOK_ADI", u"Stok Adı", ""},
    {"DEPO_KOD", u"Depo Kodu", ""}, {"GIREN_MIKTAR", u"Giren Miktar", ""}, {"CIKAN_MIKTAR", u"Çıkan Miktar", ""},
    {"BIRIM_FIYAT", u"Birim Fiyat", ""}, {"BORC", u"Borç", ""}, {"ALACAK", u"Alacak", ""}, {"ACIKLAMA", u"Açıklama", ""},
    {"ISLEM_ID", u"İşlem No", ""}};
// clang-format on

// The summary: the period, then the quantities and the amounts in their bands, summed in the
// footer but for the balances, whose footer cells the screen writes.
constexpr int kBosBant = 0, kMiktarBandi = 1, kTutarBandi = 2;
// clang-format off
const TListeSutunu kOzetSutunlari[] = {
    {.Alan = "", .Baslik = u"Dönem", .Tur = "", .Bant = kBosBant},
    {.Alan = "", .Baslik = u"Giren", .Tur = "", .Bicim = kMiktarBicimiMetni, .Toplam = skSum, .ToplamBicimi = kMiktarBicimiMetni, .Bant = kMiktarBandi},
    {.Alan = "", .Baslik = u"Çıkan", .Tur = "", .Bicim = kMiktarBicimiMetni, .Toplam = skSum, .ToplamBicimi = kMiktarBicimiMetni, .Bant = kMiktarBandi},
    {.Alan = "", .Baslik = u"Kalan", .Tur = "", .Bicim = kMiktarBicimiMetni, .ToplamBicimi = kMiktarBicimiMetni, .Altlik = true, .Bant = kMiktarBandi},
    {.Alan = "", .Baslik = u"Giren Tutar", .Tur = "", .Bicim = kParaBicimiMetni, .Toplam = skSum, .ToplamBicimi = kParaBicimiMetni, .Bant = kTutarBandi},
    {.Alan = "", .Baslik = u"Çıkan Tutar", .Tur = "", .Bicim = kParaBicimiMetni, .Toplam = skSum, .ToplamBicimi = kParaBicimiMetni, .Bant = kTutarBandi},
    {.Alan = "", .Baslik = u"Tutar Bakiye", .Tur = "", .Bicim = kParaBicimiMetni, .ToplamBicimi = kParaBicimiMetni, .Altlik = true, .Bant = kTutarBandi}};
// The analysis, grouped by its hidden first column.
const TListeSutunu kAnalizSutunlari[] = {
    {"", u"Grup", "", false}, {"", u"No.", ""}, {.Alan = "", .Baslik = u"Bilgi", .Tur = "", .Genislik = 200}, {"", u"Tarih", "DateTime"},
    {.Alan = "", .Baslik = u"Miktar", .Tur = "", .Bicim = kMiktarBicimiMetni}, {.Alan = "", .Baslik = u"Tutar", .Tur = "", .Bicim = kParaBicimiMetni},
    {.Alan = "", .Baslik = u"Açıklamalar", .Tur = "", .Genislik = 300}};
// clang-format on

TcxGridTableView* YanGrid(QWidget* Sahip, const QString& Ad, std::span<const TListeSutunu> Sutunlar) {
    auto* g = new TcxGridTableView(Sahip);
    // Name the grid before building its columns: TabloYaz finds a column's field by cutting the
    // grid's name off the front of the column's name, and a name set later would break that match.
    g->setObjectName(Ad);
    MurvaExpress::SutunlariKur(g, Sutunlar);
    g->SetEditing(false);
    return g;
}

using HucreDegeri::Metin;
using HucreDegeri::Para;
// Turns zero into null so that the cell stays blank: 0 shows nothing, 2.5 shows 2.5. Where a zero
// has to be seen, as in the running balances, the callers build the Variant directly.
Variant Sayi(double d) {
    return d == 0 ? Variant::null() : Variant(d);
}

// A TColor holds red in its lowest byte, then green, then blue, so 0x000000FF is red and
// 0x0000FF00 is green. Reading it as an RGB hex value would swap red and blue.
QColor Renk(TColor c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
// The reverse of the function above. Alpha is dropped, as a TColor built here has just the three
// colour bytes.
TColor Renk(const QColor& c) {
    return TColor(c.red()) | (TColor(c.green()) << 8) | (TColor(c.blue()) << 16);
}

} // namespace

// Builds the screen in dependency order: commands, filters, tabs, then the watchers that need the
// grids. The command handlers capture this and look up the widgets when they run, which is why
// they can be set before cxGrid1 and the filter boxes exist.
TStok_Hareketler::TStok_Hareketler(QWidget* parent)
    : TOlcekliFrame(parent), FrameKontrol1(new TFrameKontrol(this)) {
    setObjectName(QStringLiteral("Stok_Hareketler"));
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = RaporBasligi;
    FrameKontrol1->Komutlar = {fkHazirla, fkYazdir, fkBul};
    // HazirlaBasladi gets Dur by reference and sets it to hold back the preparation; the work
    // itself is in the next handler.
    FrameKontrol1->OnKomutHazirlaBasladi = [this](QObject*, bool& Dur) { HazirlaBasladi(Dur); };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { HazirlaIsi(); };
    FrameKontrol1->OnKomutBul = [this](QObject*) {
        // The cast gives null when the chart is in front, since that tab is no grid, and the find
        // command then does nothing.
        if (auto* g = qobject_cast<TcxGridTableView*>(cxGrid1->currentWidget())) g->ShowFindPanel();
    };
    // The grid in front is printed by the print framework under the report's name.
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool&) {
        FrameKontrol1->RaporAdi = StokHareketleri::RaporAdi;
        if (auto* g = qobject_cast<TcxGridTableView*>(cxGrid1->currentWidget()))
            FrameKontrol1->YazdirmaAyarlari.cxControl = g->Site();
    };
    // The variables are handed over as a function, so the dates and names are read from the boxes
    // when a report asks for them and not fixed at construction.
    StokEkranlari::RaporDegiskenleriniBagla(FrameKontrol1, [this] { return RaporDegiskenleri(); });

    // ---- filters
    auto* filtre = new QGroupBox(this);
    filtre->setObjectName(QStringLiteral("lyFiltre"));
    auto* f = new QGridLayout(filtre);
    aCariKodu = new KodGirisi::TvxKodEdit(filtre);
    aCariKodu->setObjectName(QStringLiteral("aCariKodu"));
    aCariKodu->KarakterTipi = ktBuyuk;
    aCariKodu->setMinimumWidth(130);
    aUnvan = new TcxLabel(filtre);
    aUnvan->setObjectName(QStringLiteral("aUnvan"));
    aUnvan->setMinimumWidth(240);
    aStokKod = new KodGirisi::TvxKodEdit(filtre);
    aStokKod->setObjectName(QStringLiteral("aStokKod"));
    aStokKod->KarakterTipi = ktBuyuk;
    aStokKod->setMinimumWidth(130);
    aStokAdi = new TcxLabel(filtre);
    aStokAdi->setObjectName(QStringLiteral("aStokAdi"));
    aStokAdi->setMinimumWidth(240);
    // Fills in aTarih, aTarih1 and aTarih2, so it has to run before they are placed in the layout
    // below.
    StokEkranlari::TarihSecimiYap(filtre, aTarih, aTarih1, aTarih2);
    aRenkliGoster = new QCheckBox(QStringLiteral("Giriş/Çıkış Renklendir"), filtre);
    aRenkliGoster->setObjectName(QStringLiteral("aRenkliGoster"));
    f->addWidget(new QLabel(QStringLiteral("Stok Kodu"), filtre), 0, 0);
    f->addWidget(aStokKod, 0, 1);
    f->addWidget(aStokAdi, 0, 2);
    f->addWidget(new QLabel(QStringLiteral("Tarih Aralığı"), filtre), 0, 3);
    f->addWidget(aTarih, 0, 4);
    f->addWidget(aTarih1, 0, 5);
    f->addWidget(aTarih2, 0, 6);
    f->addWidget(new QLabel(QStringLiteral("Cari Hesap"), filtre), 1, 0);
    f->addWidget(aCariKodu, 1, 1);
    f->addWidget(aUnvan, 1, 2);
    f->addWidget(aRenkliGoster, 1, 4, 1, 3);
    f->setColumnStretch(2, 1);

    StokEkranlari::CariKoduBagla(aCariKodu, aUnvan, CariKaydi, true);
    StokEkranlari::StokKoduBagla(aStokKod, aStokAdi, StokKaydi, true);

    // ---- the grid and its tabs
    cxGrid1 = new QTabWidget(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    grHareketler = new TcxGridTableView(cxGrid1);
    grHareketler->setObjectName(QStringLiteral("grHareketler"));
    {
        // The prices, amounts and quantities take their formats by place.
        QList<TListeSutunu> sutunlar(std::begin(kSutunlar), std::end(kSutunlar));
        for (int i = 0; i < SutunSayisi; ++i) {
            TListeSutunu& s = sutunlar[i];
            // The type alone does not settle the format: unit prices and the special amounts are
            // "Float" like the quantities, so they are picked by position. Column 29, sBirimFiyat,
            // gets the money mask and column 26, sGirenMiktar, the quantity mask, while sDovizKuru
            // matches neither test and keeps the column's default.
            if (QLatin1String(s.Tur) == QLatin1String("Currency") || i == sBirimFiyat ||
                i == sBirimFiyatKdvDahil || i == sBirimFiyatDoviz || i == sBirimFiyatDovizKdvDahil ||
                (i >= sOzelTutar1 && i < sOzelTutar1 + 3))
                s.Bicim = kParaBicimiMetni;
            else if (i == sGirenMiktar || i == sCikanMiktar || i == sKalanMiktar)
                s.Bicim = kMiktarBicimiMetni;
        }
        // Every Columns(index) call below relies on the columns being created here in the order of
        // TSutun.
        MurvaExpress::SutunlariKur(grHareketler, sutunlar);
    }
    // The number of the row as shown ("n."), kept with the running quantity.
    grHareketler->Columns(sSiraNo)->OnGetDisplayText = [this](TcxGridColumn*, int Kayit, QString& Metin) {
        // Kayit is a record index, not a place on screen. The grid may ask for text while fSiraNo
        // is empty or shorter than the records, as between HareketleriYaz and KalanlariHesapla, so
        // the range is checked first. A stored 0 means the row is filtered out and gives an empty
        // text; 3 gives "3.".
        Metin = Kayit >= 0 && Kayit < int(fSiraNo.size()) && fSiraNo[size_t(Kayit)] > 0
                    ? QString::number(fSiraNo[size_t(Kayit)]) + u'.'
                    : QString();
    };
    // HareketleriYaz stores the values of these two columns as they come from the row, so how they
    // read is left to the column setup here. In the side grids TabloYaz turns the currency code
    // into text itself.
    KavData::DovizCinsiSutunu(grHareketler->Columns(sDovizCinsi));
    KavData::BelgeParaSutunu(grHareketler->Columns(sOrjinalBelge));
    grHareketler->Columns(sSiraNo)->SetWidth(45);
    grHareketler->Columns(sTarih)->SetWidth(90);
    grHareketler->Columns(sIslemTuru)->SetWidth(110);
    grHareketler->Columns(sBelgeNo)->SetWidth(125);
    grHareketler->Columns(sCariKodu)->SetWidth(90);
    for (int c : {int(sGirenMiktar), int(sCikanMiktar), int(sKalanMiktar), int(sBirimFiyat), int(sBorc),
                  int(sAlacak)})
        grHareketler->Columns(c)->SetWidth(105);
    grHareketler->Columns(sAciklama)->SetWidth(215);
    grHareketler->Columns(sCariUnvani)->SetWidth(170);
    grHareketler->SetEditing(false);
    grHareketler->Filtering().SetShowFilterRow(true);
    grHareketler->SetShowFooter(true);
    for (int c : {int(sBorc), int(sAlacak), int(sBorcToplami), int(sAlacakToplami), int(sOzelTutar1),
                  int(sOzelTutar1) + 1, int(sOzelTutar1) + 2})
        grHareketler->AddFooterSummary(grHareketler->Columns(c), skSum, kParaBicimi);
    grHareketler->AddFooterSummary(grHareketler->Columns(sGirenMiktar), skSum, kMiktarBicimi);
    grHareketler->AddFooterSummary(grHareketler->Columns(sCikanMiktar), skSum, kMiktarBicimi);
    // Adding up running balances means nothing: 10 in and then 4 out leave balances of 10 and 6,
    // and 16 is not the stock. skNone just reserves the footer cell, and KalanlariHesapla writes
    // the real figure into it.
    grHareketler->AddFooterSummary(grHareketler->Columns(sKalanMiktar), skNone, kMiktarBicimi);
    // A grouped view sums each group's quantities and totals.
    grHareketler->AddGroupSummary(grHareketler->Columns(sGirenMiktar), skSum, kMiktarBicimi);
    grHareketler->AddGroupSummary(grHareketler->Columns(sCikanMiktar), skSum, kMiktarBicimi);
    grHareketler->AddGroupSummary(grHareketler->Columns(sBorcToplami), skSum, kParaBicimi);
    grHareketler->AddGroupSummary(grHareketler->Columns(sAlacakToplami), skSum, kParaBicimi);
    grHareketler->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool&) {
        // Selected cells keep the selection's colours, and a negative index means there is no
        // record to look up in fSatirlar.
        if (Hucre.Selected || Hucre.RecordIndex < 0) return;
        Hucre.BrushColor = SatirRengi(Hucre.RecordIndex, Hucre.BrushColor);
        // Rows flagged Devir, which have no document behind them, stand out in bold. The index is
        // checked against fSatirlar because painting can come while the rows are being replaced.
        if (Hucre.RecordIndex < int(fSatirlar.size()) && fSatirlar[size_t(Hucre.RecordIndex)].Devir &&
            Hucre.Canvas) {
            QFont yazi = Hucre.Canvas->font();
            yazi.setBold(true);
            Hucre.Canvas->setFont(yazi);
        }
    };
    // The colours are worked out as each cell is painted, so a repaint is enough; the rows are
    // neither loaded nor written again.
    connect(aRenkliGoster, &QCheckBox::toggled, this, [this] { grHareketler->Site()->viewport()->update(); });
    // The order of the addTab calls is a contract: HazirlaIsi and SekmeyiDoldur compare the tab
    // index with the sk constants. A tab added or moved here needs the same change in those
    // constants, or the wrong query fills the tab.
    cxGrid1->addTab(grHareketler, QStringLiteral("&Hareketler"));

    grDepo = YanGrid(cxGrid1, QStringLiteral("grDepo"), kDepoSutunlari);
    cxGrid1->addTab(grDepo, QStringLiteral("&Depo Dağılımı"));
    grAlinanSiparisler = YanGrid(cxGrid1, QStringLiteral("grAlinanSiparisler"), kAlinanSutunlari);
    cxGrid1->addTab(grAlinanSiparisler, QStringLiteral("&Alınan Siparişler"));
    grVerilenSiparisler = YanGrid(cxGrid1, QStringLiteral("grVerilenSiparisler"), kVerilenSutunlari);
    cxGrid1->addTab(grVerilenSiparisler, QStringLiteral("&Verilen Siparişler"));

    grOzet = new TcxGridTableView(cxGrid1);
    grOzet->setObjectName(QStringLiteral("grOzet"));
    // The bands are numbered as they are added, 0, 1 and 2, and have to agree with kBosBant,
    // kMiktarBandi and kTutarBandi. The blank title belongs to the band over the period column.
    grOzet->AddBand(QStringLiteral(" "));
    grOzet->AddBand(QStringLiteral("MİKTARLAR"));
    grOzet->AddBand(QStringLiteral("TUTARLAR"));
    // These columns have no field names, so OzetYaz addresses them by number: 0 is the period, 3
    // the quantity balance and 6 the amount balance. Reordering kOzetSutunlari means changing
    // those numbers too.
    MurvaExpress::SutunlariKur(grOzet, kOzetSutunlari, {.Onek = QStringLiteral("")});
    grOzet->SetEditing(false);
    cxGrid1->addTab(grOzet, QStringLiteral("Hesap &Özeti"));

    grGrafik = new TdxChartControl(cxGrid1);
    grGrafik->setObjectName(QStringLiteral("grGrafik"));
    cxGrid1->addTab(grGrafik, QStringLiteral("Hesap &Grafiği"));

    grAnaliz = new TcxGridTableView(cxGrid1);
    grAnaliz->setObjectName(QStringLiteral("grAnaliz"));
    MurvaExpress::SutunlariKur(grAnaliz, kAnalizSutunlari, {.Onek = QStringLiteral("")});
    // AnalizYaz relies on this grouping: it writes the group's text into column 0 and afterwards
    // opens and closes the group rows made from it.
    grAnaliz->Columns(0)->SetGroupIndex(0);
    grAnaliz->SetEditing(false);
    cxGrid1->addTab(grAnaliz, QStringLiteral("&Analiz"));

    grIrsaliyeler = YanGrid(cxGrid1, QStringLiteral("grIrsaliyeler"), kIrsaliyeSutunlari);
    cxGrid1->addTab(grIrsaliyeler, QStringLiteral("İrsaliyeler"));

    // Passes the grid itself on to SatirAc, which has to know whose row was opened because each
    // grid has its own source for the document's number. The order and depot grids are not
    // connected.
    const auto acilir = [this](TcxGridTableView* g) {
        GridSatiriAcilir(g, [this](TcxGridTableView* s) { SatirAc(s); });
    };
    acilir(grHareketler);
    acilir(grIrsaliyeler);

    // The running quantity follows every sort and filter of the rows.
    GridDuzeniniIzle(
        grHareketler, this, [this] { KalanlariHesapla(); },
        [this] {
            // KalanlariHesapla expands groups, clears a filter text and writes values, which can
            // arrange the rows again. The flag stops a call from inside the calculation, and the
            // count stops one that arrives afterwards with nothing new to work out.
            if (!fHesaplaniyor && grHareketler->ArrangeCount() != fSonDuzen) KalanlariHesapla();
        });

    StokEkranlari::TarihSecimiBagla(this, aTarih, aTarih1, aTarih2);
    // Only the date boxes change here; the rows on screen stay as they are until the next
    // preparation.
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) {
        TarihAraligiListesi::CalismaYiliAraligi(aTarih, aTarih1, aTarih2);
    };
    FrameKontrol1->AktifKontrol = aStokKod;
    FrameKontrol1->Bildirimler().OnEkranAyarlariDegisti = [this](QObject*) { AyarBasliklariniUygula(); };
    // Run once by hand as well, so that the captions are right before any notice of a settings
    // change arrives.
    AyarBasliklariniUygula();

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(filtre);
    // The stretch of 1 gives the tabs all the spare height and leaves the filter box at its
    // natural size.
    ana->addWidget(cxGrid1, 1);
}

// Nothing is freed by hand: the widgets are created with a parent, and Qt deletes them along with
// it.
TStok_Hareketler::~TStok_Hareketler() = default;

void TStok_Hareketler::showEvent(QShowEvent* e) {
    // The saved layout is loaded at the first showing, when all the columns exist.
    // fTasarimYuklendi keeps later showings from loading it again over what the user has since
    // changed.
    GridTasariminiIlkGosterimdeYukle(grHareketler, fTasarimYuklendi, true);
    TOlcekliFrame::showEvent(e);
}

void TStok_Hareketler::AyarBasliklariniUygula() {
    // An empty setting brings back the caption from kSutunlar, so clearing a name undoes an
    // earlier one. With the prefix "Cari ", a setting of "Bölge" becomes "Cari Bölge", while "cari
    // bölge" is kept as it is because the test ignores case. Without a prefix the text is used
    // unchanged.
    const auto baslik = [this](int Sutun, uint8_t Ayar, const QString& On = QString()) {
        const QString m = StokEkranlari::AyarMetni(Ayar);
        // A caption that names the account already ("Cari Özel Kod (1)") takes no second prefix.
        grHareketler->Columns(Sutun)->SetCaption(m.isEmpty()
                                                     ? QString::fromUtf16(kSutunlar[Sutun].Baslik)
                                                     : (m.startsWith(On, Qt::CaseInsensitive) ? m : On + m));
    };
    // Without a settings source there is nothing to read, so the captions stay as they are. This
    // has to come before the first caption is asked for.
    if (!ProgramAyarlari::AyarKaynagi()) return;
    baslik(sTakipKodu, 99);
    // The ten special codes have their settings in two runs: codes 1 to 4 use settings 1 to 4, and
    // codes 5 to 10 use 89 to 94. Code 5 is thus column sOzelKod1 + 4 with setting 89.
    for (int i = 0; i < 4; ++i)
        baslik(sOzelKod1 + i, uint8_t(1 + i));
    for (int i = 0; i < 6; ++i)
        baslik(sOzelKod1 + 4 + i, uint8_t(89 + i));
    // The settings for the third date and the third amount do not follow the first two, so the
    // numbers are listed and not counted up.
    const uint8_t tarihler[] = {101, 102, 111}, tutarlar[] = {103, 104, 112};
    for (int i = 0; i < 3; ++i) {
        baslik(sOzelTarih1 + i, tarihler[i]);
        baslik(sOzelTutar1 + i, tutarlar[i]);
    }
    // Settings 27 to 30 name the account's own codes. The prefix keeps them apart from the stock's
    // special codes, which could carry the same names.
    for (int i = 0; i < 4; ++i)
        baslik(sCariOzelKod1 + i, uint8_t(27 + i), QStringLiteral("Cari "));
}

// Reads the boxes afresh on each call and keeps nothing, so every query sees the filters as they
// stand at that moment. Blanks around the codes are cut off, which makes a code of blanks count as
// empty.
TFiltre TStok_Hareketler::Filtre() const {
    TFiltre f;
    f.StokKodu = aStokKod->EditText().trimmed();
    f.CariKodu = aCariKodu->EditText().trimmed();
    f.Tarih1 = aTarih1->Date();
    f.Tarih2 = aTarih2->Date();
    return f;
}

void TStok_Hareketler::Hazirla() {
    // Goes through the command and not straight to HazirlaIsi, so that the checks in
    // HazirlaBasladi apply to calls from code as well.
    FrameKontrol1->Hazirla();
}

// Opens the screen for an account and a stock card and prepares it at once. An empty StokKodu is
// accepted, but leads to the question in HazirlaBasladi.
void TStok_Hareketler::Ac(const QString& CariKodu, const QString& StokKodu) {
    // With a host window, a refusal to show the screen ends the call before any filter is touched.
    // Without one there is nothing to show, and the filters are set directly.
    if (FrameEkrani() && !FrameEkranindaGoster(&FrameSinifi<TStok_Hareketler>(), true, true, false)) return;
    aCariKodu->SetEditValue(Variant(CariKodu));
    // Setting a value from code is not the same as the user leaving the box, so the exit handler
    // is called by hand to do what follows an entry.
    aCariKodu->OnExit(aCariKodu);
    aStokKod->SetEditValue(Variant(StokKodu));
    aStokKod->OnExit(aStokKod);
    Hazirla();
}

void TStok_Hareketler::GridleriTemizle() {
    // The two lists are emptied before the grid's records, so a cell painted in between fails the
    // range checks and does not read an old row. The other tabs are not touched; each is replaced
    // when it is next filled.
    fSatirlar.clear();
    fSiraNo.clear();
    grHareketler->SetRecordCount(0);
}

void TStok_Hareketler::HazirlaBasladi(bool& Dur) {
    // An empty stock code is allowed, but only after a question whose default button is no. Any
    // result other than dgEvet stops the preparation.
    if (aStokKod->EditText().trimmed().isEmpty() &&
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(StokSecilmediSorusu), QStringLiteral("DİKKAT"),
                                                Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir},
                                                Kitaplik::dgHayir, nullptr) != Kitaplik::dgEvet) {
        Dur = true;
        return;
    }
    // Both tests together are true only for a negative index, which means that no range is chosen:
    // -1 enters, 0 and 3 do not. The first range is then selected and its dates filled in, which
    // has to happen before the check below reads those dates.
    if (aTarih->ItemIndex() < 1 && aTarih->ItemIndex() != 0) {
        aTarih->SetItemIndex(0);
        TarihAraligiListesi::TarihAraligiDoldur(aTarih, aTarih1, aTarih2);
    }
    // A start after the end: the shared check says so itself.
    if (!TarihAraliklari::TarihAraligiKontrol(aTarih1->Date(), aTarih2->Date())) Dur = true;
}

void TStok_Hareketler::HazirlaIsi() {
    // With no company database open the command ends quietly, before the wait sign is shown.
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    const TFiltre f = Filtre();
    try {
        // Cleared before the query, so if the query fails the grid is empty and does not show old
        // rows under new filters.
        GridleriTemizle();
        fSatirlar = HareketleriHazirla(*Kitaplik::Oturum().FirmaVeritabani, f);
        // The grid has to hold the rows before KalanlariHesapla runs, because that asks the grid
        // for the order in which they are shown.
        HareketleriYaz();
        KalanlariHesapla();
        // The other tabs only when they are in front.
        if (cxGrid1->currentIndex() != skHareketler) SekmeyiDoldur(cxGrid1->currentIndex());
    } catch (...) {
        // The wait sign has to be taken down on the failing path too, or it would stay on the
        // screen. The exception then goes on to the caller unchanged.
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        throw;
    }
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
}

void TStok_Hareketler::HareketleriYaz() {
    // Skipping nulls leaves the cell empty, which is right only because every record is new at
    // this point.
    const auto yaz = [this](int k, int c, const Variant& v) {
        if (!v.isNull()) grHareketler->SetValue(k, c, v);
    };
    // The row number and remaining quantity columns are not filled here, since they depend on the
    // order shown. A caller has to run KalanlariHesapla afterwards.
    grHareketler->BeginUpdate();
    // Going down to zero first throws away the old records with their values. Without it, a null
    // skipped by yaz would leave the previous row's value in the cell.
    grHareketler->SetRecordCount(0);
    grHareketler->SetRecordCount(int(fSatirlar.size()));
    for (size_t r = 0; r < fSatirlar.size(); ++r) {
        const THareketSatiri& s = fSatirlar[r];
        const int k = int(r);
        yaz(k, sTarih, HucreDegeri::Tarih(s.Tarih));
        yaz(k, sAciklama, Metin(s.Aciklama));
        yaz(k, sStokKodu, Metin(s.StokKod));
        yaz(k, sGirenMiktar, Sayi(s.GirenMiktar));
        yaz(k, sCikanMiktar, Sayi(s.CikanMiktar));
        yaz(k, sBirimFiyat, Sayi(s.BirimFiyat));
        yaz(k, sBorc, Para(s.Borc));
        yaz(k, sBorcToplami, Para(s.BorcToplami()));
        yaz(k, sAlacak, Para(s.Alacak));
        yaz(k, sAlacakToplami, Para(s.AlacakToplami()));
        yaz(k, sBirimFiyatDoviz, Sayi(s.BirimFiyatDoviz));
        yaz(k, sBorcDoviz, Para(s.BorcDoviz));
        yaz(k, sAlacakDoviz, Para(s.AlacakDoviz));
        // A Devir row carries just the date, description, stock code, quantities, prices and
        // amounts written above. The rest describes a document, so those cells stay blank.
        if (s.Devir) continue;
        yaz(k, sVade, HucreDegeri::Tarih(s.Vade));
        yaz(k, sStokAdi, Metin(s.StokAdi));
        yaz(k, sBirim, Metin(s.Birim));
        yaz(k, sStokGrupKodu, Metin(s.StokGrupKodu));
        // A group without a name shows its code instead, so the column is blank only when both are
        // empty; the depot name below works the same way.
        yaz(k, sStokGrupAdi, Metin(s.StokGrupAdi.isEmpty() ? s.StokGrupKodu : s.StokGrupAdi));
        const QString tur = IslemKoduMetni(TIslemKodlari(s.IslemKodu));
        yaz(k, sIslemTuru, Metin(tur));
        yaz(k, sIslemTuruKodu, Metin(tur));
        yaz(k, sBelgeNo, Metin(s.BelgeNo));
        yaz(k, sEkAciklama, Metin(s.EkAciklama));
        yaz(k, sGenisAciklama, Metin(s.GenisAciklama));
        yaz(k, sTakipKodu, Metin(s.TakipKodu));
        yaz(k, sDepoKodu, Metin(s.DepoKod));
        yaz(k, sDepoAdi, Metin(s.DepoAdi.isEmpty() ? s.DepoKod : s.DepoAdi));
        yaz(k, sCariKodu, Metin(s.CariKod));
        yaz(k, sCariUnvani, Metin(s.CariUnvani));
        yaz(k, sCariGrupKodu, Metin(s.CariGrupKodu));
        yaz(k, sCariTelefonu, Metin(s.CariTelefonu));
        yaz(k, sCariCepTelefonu, Metin(s.CariCepTelefonu));
        for (int i = 0; i < 4; ++i)
            yaz(k, sCariOzelKod1 + i, Metin(s.CariOzelKod[i]));
        yaz(k, sBirimFiyatKdvDahil, Sayi(s.BirimFiyatKdvDahil));
        yaz(k, sBorcIlave, Para(s.BorcIlave));
        yaz(k, sAlacakIlave, Para(s.AlacakIlave));
        yaz(k, sKdvTutar, Para(s.KdvTutar));
        yaz(k, sStopajTutar, Para(s.StopajTutar));
        yaz(k, sOzIslem, Para(s.OzIslem));
        yaz(k, sGenelToplam, Para(s.GenelToplam));
        yaz(k, sOrjinalBelge, Variant(s.OrjinalDoviz));
        yaz(k, sDovizCinsi, Variant(s.DovizCinsi));
        yaz(k, sBirimFiyatDovizKdvDahil, Sayi(s.BirimFiyatDovizKdvDahil));
        yaz(k, sDovizKdvTutar, Para(s.DovizKdvTutar));
        yaz(k, sDovizOzIslem, Para(s.DovizOzIslem));
        yaz(k, sDovizStopajTutar, Para(s.DovizStopajTutar));
        yaz(k, sDovizGenelToplam, Para(s.DovizGenelToplam));
        // The special codes through their names, where the code has one.
        for (int i = 0; i < 10; ++i)
            yaz(k, sOzelKod1 + i, Metin(s.OzelKodAdi[i].isEmpty() ? s.OzelKod[i] : s.OzelKodAdi[i]));
        for (int i = 0; i < 3; ++i) {
            yaz(k, sOzelTarih1 + i, HucreDegeri::Tarih(s.OzelTarih[i]));
            yaz(k, sOzelTutar1 + i, Sayi(s.OzelTutar[i]));
        }
        yaz(k, sEntegre, Metin(s.Entegre));
        yaz(k, sIslemNo, Variant(s.IslemID));
    }
    grHareketler->EndUpdate();
}

// Shows rows that the caller already has, without a query and without looking at the filters. The
// list is taken by value and moved in, so a caller can move its own list here and avoid a copy.
void TStok_Hareketler::HareketleriGoster(std::vector<THareketSatiri> Satirlar) {
    GridleriTemizle();
    fSatirlar = std::move(Satirlar);
    HareketleriYaz();
    KalanlariHesapla();
}

// Gives the record indexes in the order shown, leaving out what the filter hides. With records 0,
// 1 and 2, where 1 is filtered out and the sort is reversed, the result is 2, 0.
std::vector<int> TStok_Hareketler::GorunenSira() const {
    return MurvaExpress::GorunenKayitlar(grHareketler, int(fSatirlar.size()));
}

void TStok_Hareketler::KalanlariHesapla() {
    // The changes made below can set off the layout watchers, which call this method again. The
    // flag turns that nested call into a no-op.
    if (fHesaplaniyor) return;
    fHesaplaniyor = true;
    // Rows in a closed group are not on show and would be missing from the order, so all groups
    // are opened before it is read.
    if (grHareketler->Groups().GroupedColumnCount() > 0) grHareketler->FullExpand();
    const std::vector<int> sira = GorunenSira();
    // Fills KalanMiktar in fSatirlar row by row in the order shown, so a new sort gives new
    // balances even though the rows are the same.
    KalanMiktarlariHesapla(fSatirlar, sira);
    // Values depending on the order cannot be filtered on.
    grHareketler->Filtering().SetFilterRowText(grHareketler->Columns(sKalanMiktar), QString());
    grHareketler->BeginUpdate();
    // A 0 means not shown and real numbers start at 1. For a shown order of 2, 0 among three
    // records the list becomes 2, 0, 1: record 2 is first, record 0 second and record 1 hidden.
    fSiraNo.assign(fSatirlar.size(), 0);
    for (size_t r = 0; r < sira.size(); ++r)
        fSiraNo[size_t(sira[r])] = int(r) + 1;
    // Hidden rows get null, so no balance from an earlier order stays behind. A shown row gets its
    // balance even when it is zero, because here a zero is a result and not a missing value.
    for (size_t k = 0; k < fSatirlar.size(); ++k)
        grHareketler->SetValue(int(k), sKalanMiktar,
                               fSiraNo[k] > 0 ? Variant(fSatirlar[k].KalanMiktar) : Variant::null());
    grHareketler->EndUpdate();
    const TAltToplamlar t = AltToplamlar(fSatirlar, sira);
    // The footer cell is found by its column and not by a fixed number, so adding or moving
    // summaries in the constructor does not disturb it.
    const auto& items = grHareketler->FooterSummaryItems();
    for (int i = 0; i < int(items.size()); ++i)
        if (items[size_t(i)].Column == grHareketler->Columns(sKalanMiktar))
            grHareketler->SetFooterSummaryValue(i, Variant(t.KalanMiktar()));
    // Taken after all the changes above, so that the arranging they caused counts as already
    // handled. Stored any earlier, it would make the watcher start the calculation once more.
    fSonDuzen = grHareketler->ArrangeCount();
    fHesaplaniyor = false;
}

QColor TStok_Hareketler::SatirRengi(int Kayit, const QColor& Zemin) const {
    // Returns the background it was given when colouring is off or the index has no row, so the
    // caller can assign the result without a test.
    if (!aRenkliGoster->isChecked() || Kayit < 0 || Kayit >= int(fSatirlar.size())) return Zemin;
    const THareketSatiri& s = fSatirlar[size_t(Kayit)];
    TColor renk;
    // Outgoing is tested first, so a row with both quantities above zero is red. Zero and negative
    // quantities get no colour from either test.
    if (s.CikanMiktar > 0)
        renk = RenkTonuDegistir(0x000000FF, 128); // light red
    else if (s.GirenMiktar > 0)
        renk = RenkTonuDegistir(0x0000FF00, 128); // light green
    else
        return Zemin;
    // The tint is mixed with the cell's own background, so the result depends on the shade that
    // the grid had chosen for that row.
    return Renk(RenkKaristir(Renk(Zemin), renk));
}

// Fills a side grid from a query result, matching columns to fields by name. It suits grids made
// by YanGrid, whose column names start with the grid's name; the summary and the analysis are
// written by number instead.
void TStok_Hareketler::TabloYaz(TcxGridTableView* g, const TTablo& t) {
    g->BeginUpdate();
    g->SetRecordCount(0);
    g->SetRecordCount(int(t.Satirlar.size()));
    const QString on = g->objectName();
    for (int c = 0; c < g->ColumnCount(); ++c) {
        // Cuts the grid's name off the column's name: "grDepoSTOK_KOD" in grDepo leaves STOK_KOD,
        // the field to look up.
        const QString alan = g->Columns(c)->Name().mid(on.size());
        for (size_t r = 0; r < t.Satirlar.size(); ++r) {
            Variant d = t.Deger(r, alan);
            if (!d.isNullOrEmpty()) {
                // Operation and currency codes are replaced by their texts in the grid only. The
                // table itself keeps the numbers, and SatirAc needs them there.
                if (alan == QLatin1String("ISLEM_KODU"))
                    d = Variant(IslemKoduMetni(TIslemKodlari(d.toInt())));
                else if (alan == QLatin1String("DOVIZ_CINSI"))
                    d = Variant(DovizKoduMetni(d.toInt()));
                else if (d.isText())
                    d = Variant(d.toString().trimmed());
            }
            g->SetValue(int(r), c, d);
        }
    }
    g->EndUpdate();
}

void TStok_Hareketler::SekmeyiDoldur(int Sekme) {
    // A company database has to be open at this point; HazirlaIsi returns before calling this when
    // there is none.
    fb::Database& db = *Kitaplik::Oturum().FirmaVeritabani;
    const TFiltre f = Filtre();
    switch (Sekme) {
    case skDepo:
        // The depot distribution takes the stock code alone, so the account and the dates have no
        // effect on this tab.
        TabloYaz(grDepo, DepoDagilimi(db, f.StokKodu));
        break;
    case skAlinan:
        // The last argument picks the direction: true for orders received, false for orders given.
        fAlinan = AcikSiparisler(db, f, true);
        TabloYaz(grAlinanSiparisler, fAlinan);
        break;
    case skVerilen:
        fVerilen = AcikSiparisler(db, f, false);
        TabloYaz(grVerilenSiparisler, fVerilen);
        break;
    case skOzet:
    case skGrafik: {
        // The summary and the chart share one query and one writer, so either tab brings both up
        // to date. They cover the session's working year, not the date boxes; a year of zero or
        // less falls back to the current one.
        int yil = Kitaplik::Oturum().FirmaYili.CalismaYili;
        if (yil <= 0) yil = QDate::currentDate().year();
        fOzet = AylikOzet(db, f.StokKodu, yil);
        OzetYaz();
        break;
    }
    case skAnaliz:
        AnalizYaz();
        break;
    case skIrsaliyeler:
        // Kept in a member because SatirAc later reads the document's number and type from it.
        fIrsaliyeler = Irsaliyeler(db, f);
        TabloYaz(grIrsaliyeler, fIrsaliyeler);
        break;
    // The movements tab ends up here: HazirlaIsi has already filled it.
    default:
        break;
    }
}

void TStok_Hareketler::OzetYaz() {
    grOzet->BeginUpdate();
    grOzet->SetRecordCount(0);
    grOzet->SetRecordCount(int(fOzet.size()));
    // The totals are gathered alongside the rows for the balance footers. Amounts stay in
    // Currency, so decimal fractions do not drift as they would in double.
    double giren = 0, cikan = 0;
    Currency girenTutar, cikanTutar;
    for (size_t r = 0; r < fOzet.size(); ++r) {
        const TAylikSatir& s = fOzet[r];
        const int k = int(r);
        grOzet->SetValue(k, 0, Variant(s.Donem));
        // A row flagged Bos leaves its in and out cells blank but still shows its period and
        // balances.
        if (!s.Bos) {
            grOzet->SetValue(k, 1, Sayi(s.Giren));
            grOzet->SetValue(k, 2, Sayi(s.Cikan));
            grOzet->SetValue(k, 4, Para(s.GirenTutar));
            grOzet->SetValue(k, 5, Para(s.CikanTutar));
        }
        // Built directly and not through Sayi, so a balance of zero is shown.
        grOzet->SetValue(k, 3, Variant(s.Kalan));
        grOzet->SetValue(k, 6, Variant(s.TutarBakiye));
        giren += s.Giren;
        cikan += s.Cikan;
        girenTutar += s.GirenTutar;
        cikanTutar += s.CikanTutar;
    }
    grOzet->EndUpdate();
    const auto& items = grOzet->FooterSummaryItems();
    for (int i = 0; i < int(items.size()); ++i) {
        // The footer balance is total in minus total out, not the sum of the balances above it: 15
        // in and 4 out give 11. The amount column below follows the same rule.
        if (items[size_t(i)].Column == grOzet->Columns(3))
            grOzet->SetFooterSummaryValue(i, Variant(giren - cikan));
        if (items[size_t(i)].Column == grOzet->Columns(6))
            grOzet->SetFooterSummaryValue(i, Variant(girenTutar - cikanTutar));
    }
    // The chart: one category per row, the amounts in and out.
    TChartContent c;
    // Series 0 is incoming and series 1 outgoing. The loop adds one value to each and one label
    // per row, which keeps the three lists the same length.
    c.Series = {{QStringLiteral("Giren"), {}}, {QStringLiteral("Çıkan"), {}}};
    double enBuyuk = 0;
    for (size_t r = 0; r < fOzet.size(); ++r) {
        c.Series[0].Values << fOzet[r].GirenTutar.toDouble();
        c.Series[1].Values << fOzet[r].CikanTutar.toDouble();
        enBuyuk = std::max({enBuyuk, fOzet[r].GirenTutar.toDouble(), fOzet[r].CikanTutar.toDouble()});
        c.Categories << GrafikEtiketi(int(r));
    }
    c.Min = 0;
    // Leaves a tenth of free space above the tallest value: a peak of 200 gives a top of 220. With
    // no rows or only zeros the top is 1, so the axis never has zero height.
    c.Max = enBuyuk > 0 ? enBuyuk * 1.1 : 1;
    grGrafik->SetContent(c);
}

void TStok_Hareketler::AnalizYaz() {
    // Depends on the stock code alone, and the result is not kept, since nothing reads it after
    // the grid is filled.
    const std::vector<TAnalizSatiri> a = Analiz(*Kitaplik::Oturum().FirmaVeritabani, Filtre().StokKodu);
    grAnaliz->BeginUpdate();
    grAnaliz->SetRecordCount(0);
    grAnaliz->SetRecordCount(int(a.size()));
    for (size_t r = 0; r < a.size(); ++r) {
        const int k = int(r);
        // The same function gives the text that the search below looks for, so changed wording
        // still finds its group.
        grAnaliz->SetValue(k, 0, Variant(AnalizGrubuMetni(a[r].Grup)));
        grAnaliz->SetValue(k, 1, Variant(a[r].No));
        grAnaliz->SetValue(k, 2, Variant(a[r].Bilgi));
        grAnaliz->SetValue(k, 3, HucreDegeri::Tarih(a[r].Tarih));
        grAnaliz->SetValue(k, 4, Variant(a[r].Miktar));
        grAnaliz->SetValue(k, 5, Variant(a[r].Tutar));
        grAnaliz->SetValue(k, 6, Metin(a[r].Aciklamalar));
    }
    grAnaliz->EndUpdate();
    // "ALIŞ" open, the rest closed.
    for (int r = 0; r < grAnaliz->RowCount(); ++r)
        if (grAnaliz->RowRecordIndex(r) < 0) grAnaliz->SetRowExpanded(r, false);
    // Group rows are those without a record index. This pass runs after all groups are closed and
    // finds group 1 by looking for its text within the row's caption, as the grid may show more
    // than the bare text there.
    for (int r = 0; r < grAnaliz->RowCount(); ++r)
        if (grAnaliz->RowRecordIndex(r) < 0 &&
            grAnaliz->Site()->model()->index(r, 0).data().toString().contains(AnalizGrubuMetni(1))) {
            // Opening a group puts its rows in below and changes the count, and no second group is
            // wanted, so the search ends here.
            grAnaliz->SetRowExpanded(r, true);
            break;
        }
}

// Reports get what the user sees: the dates as text from the boxes, joined by two spaces, and the
// names from the labels in place of the codes.
QMap<QString, Variant> TStok_Hareketler::RaporDegiskenleri() const {
    return {{QStringLiteral("TarihAraligi"),
             Variant(aTarih1->LineEdit()->text() + QStringLiteral("  ") + aTarih2->LineEdit()->text())},
            {QStringLiteral("StokAdi"), Variant(aStokAdi->Caption())},
            {QStringLiteral("CariHesap"), Variant(aUnvan->Caption())},
            {QStringLiteral("RaporAdi"), Variant(RaporBasligi)}};
}

void TStok_Hareketler::SatirAc(TcxGridTableView* Gorunum) {
    // The focused record index is the index into the source list whatever the sort, because the
    // rows were written in list order. It is negative when no record has the focus.
    const int k = Gorunum->FocusedRecordIndex();
    if (k < 0) return;
    if (Gorunum == grHareketler) {
        if (k >= int(fSatirlar.size()) || fSatirlar[size_t(k)].Devir) return; // no document behind it
        BelgeAcici::SatirBelgesiniAc(fSatirlar[size_t(k)].IslemID, fSatirlar[size_t(k)].IslemKodu, Gorunum,
                                     3);
    } else if (Gorunum == grIrsaliyeler) {
        // Read from the stored table, because the grid shows the operation code as text and toInt
        // needs the number. A row lacking either value opens nothing.
        const Variant id = fIrsaliyeler.Deger(size_t(k), QStringLiteral("ISLEM_ID")),
                      tur = fIrsaliyeler.Deger(size_t(k), QStringLiteral("ISLEM_KODU"));
        if (!id.isNullOrEmpty() && !tur.isNullOrEmpty())
            BelgeAcici::SatirBelgesiniAc(id.toInt(), tur.toInt(), Gorunum, 31);
    }
}

TStok_Hareketler* Stok_HareketlerOrnegi() {
    // Gives null when there is no such screen or the object is of another class, so callers have
    // to test the result.
    return qobject_cast<TStok_Hareketler*>(FrameOrnegi(&FrameSinifi<TStok_Hareketler>()));
}
