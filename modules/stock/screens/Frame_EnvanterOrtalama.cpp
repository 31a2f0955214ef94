/*
 * Shows the stock inventory with its quantities, prices, costs and remaining values, one row per
 * stock, for the ranges and valuation method chosen above the grid. The prepare command first runs
 * HazirlaBasladi, which can stop it, then HazirlaIsi, which calculates with Filtre, narrows the
 * result with Secenekler and writes it out. One column table drives the grid's columns, totals and
 * cell values. fSatirlar holds the rows in grid order, and both the red marking and the jump to
 * the movements screen index it by record number, so the two must stay in step.
 */
#include "modules/stock/screens/Frame_EnvanterOrtalama.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/TarihAraliklari.h"
#include "modules/stock/screens/Frame_StokHareketleri.h"
#include "modules/stock/screens/StokEkranYardimcilari.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/TarihAraligiListesi.h"
#include "ui/framework/cxGridUtils.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

using namespace Envanter;
using namespace EnvanterRaporu;
using namespace MurvaExpress;

namespace {

// Given to the command frame at construction and set again before each print.
const QString kRaporAdi = QStringLiteral("Stok Envanter Raporu");
// The part after the semicolon formats negative values. Quantities and prices show two to four
// decimals, so 2.5 becomes 2.50 and 2.1234 stays whole; amounts show exactly two.
constexpr const char* kMiktarBicimi = ",0.00##;-,0.00##";
constexpr const char* kTutarBicimi = ",0.00;-,0.00";

// The values serve as band numbers in the column table and as indexes of kBantlar. The bands are
// added to the grid in that same order, so a new one needs its caption at the matching place;
// BantSayisi must stay last because it sizes the array.
enum TBant {
    bStok,
    bMiktar,
    bFiyat,
    bDvFiyat,
    bGiren,
    bDvGiren,
    bCikan,
    bDvCikan,
    bMaliyet,
    bDvMaliyet,
    bKalan,
    bDvKalan,
    BantSayisi
};
const char16_t* const kBantlar[BantSayisi] = {u"Stok Bilgileri",    u"Miktarlar",
                                              u"Fiyatlar",          u"Döviz Fiyatlar",
                                              u"Giren Tutarlar",    u"Döviz Giren Tutarlar",
                                              u"Çıkan Tutarlar",    u"Döviz Çıkan Tutarlar",
                                              u"Maliyet Tutarları", u"Döviz Maliyet tutarları",
                                              u"Kalan Tutarlar",    u"Döviz Kalan Tutarlar"};

// Decides a column's type and format: tMetin makes a text column, the rest are currency columns,
// with tTutar limited to two decimals and the other two allowing four.
enum TTur { tMetin, tMiktar, tFiyat, tTutar };
using R = TStokMaliyetSatiri;
using TOkuyucu = Variant (*)(const R&);

// Keeps the readers in the column table short where a Currency has to become a Variant.
Variant P(Currency c) {
    return Variant(c);
}

// One entry describes a column completely: field, caption, band, first visibility, kind, the
// function that reads it from a row, and whether it is summed. The position of an entry is also
// its column index in the grid. The readers are plain function pointers, so their lambdas cannot
// capture anything and see nothing but the row. Toplam is false unless given; prices and the
// amounts in foreign currency leave it out and so get no total.
struct TSutun {
    const char* Alan;
    const char16_t* Baslik;
    int Bant;
    bool Gorunur;
    TTur Tur;
    TOkuyucu Deger;
    bool Toplam = false;
};

// clang-format off
const TSutun kSutunlar[] = {
    {"STOK_KOD", u"Kodu", bStok, true, tMetin, [](const R& r) { return Variant(r.STOK_KOD); }},
    {"STOK_ADI", u"Stok Açıklaması", bStok, true, tMetin, [](const R& r) { return Variant(r.STOK_ADI); }},
    {"GRUP_KODU", u"Grup Kodu", bStok, true, tMetin, [](const R& r) { return Variant(r.GRUP_KODU); }},
    {"BIRIM", u"Birim ", bStok, true, tMetin, [](const R& r) { return Variant(r.BIRIM); }},
    {"STOK_TIPI", u"Stok Tipi", bStok, false, tMetin, [](const R& r) { return Variant(r.STOK_TIPI); }},
    {"BIRIM2", u"2. Birim", bStok, false, tMetin, [](const R& r) { return Variant(r.BIRIM2); }},
    {"BIRIM1_KAC_BIRIM2", u"2.Birim Çarpanı", bStok, false, tMiktar, [](const R& r) { return Variant(r.BIRIM1_KAC_BIRIM2); }},
    {"DB_MIKTAR", u"Devir", bMiktar, false, tMiktar, [](const R& r) { return P(r.DB_MIKTAR); }, true},
    {"DI_GIREN_MIKTAR", u"Giren", bMiktar, false, tMiktar, [](const R& r) { return P(r.DI_GIREN_MIKTAR); }, true},
    {"GIREN_MIKTAR", u"Toplam Giren", bMiktar, true, tMiktar, [](const R& r) { return P(r.GIREN_MIKTAR); }, true},
    {"CIKAN_MIKTAR", u"Çıkan Miktar", bMiktar, true, tMiktar, [](const R& r) { return P(r.CIKAN_MIKTAR); }, true},
    {"KALAN_MIKTAR", u"Kalan Miktar", bMiktar, true, tMiktar, [](const R& r) { return P(r.KALAN_MIKTAR); }, true},
    {"BIRIM2_KALAN_MIKTAR", u"2.Birim Kalan Miktar", bMiktar, false, tMiktar, [](const R& r) { return Variant(r.BIRIM2_KALAN_MIKTAR); }, true},
    {"ORT_BASIT_FIYAT", u"Basit Ort Fiyatı", bFiyat, false, tFiyat, [](const R& r) { return P(r.ORT_BASIT.Fiyat); }},
    {"ORT_AGIRLIKLI_FIYAT", u"Ağırlıklı Ort Fiyatı", bFiyat, false, tFiyat, [](const R& r) { return P(r.ORT_AGIRLIKLI.Fiyat); }},
    {"ORT_HAREKETLI_FIYAT", u"Hareketli Ort Fiyatı", bFiyat, false, tFiyat, [](const R& r) { return P(r.ORT_HAREKETLI.Fiyat); }},
    {"FIYAT_ALIS_SON", u"Son Alış Fiyatı", bFiyat, true, tFiyat, [](const R& r) { return P(r.FIYAT_ALIS_SON); }},
    {"FIYAT_ALIS_ENYUKSEK", u"En Yüksek Alış Fiyatı", bFiyat, false, tFiyat, [](const R& r) { return P(r.FIYAT_ALIS_ENYUKSEK); }},
    {"FIYAT_ALIS_ENDUSUK", u"En Düşük Alış Fiyatı", bFiyat, false, tFiyat, [](const R& r) { return P(r.FIYAT_ALIS_ENDUSUK); }},
    {"FIYAT_SATIS_SON", u"Son Satış Fiyatı", bFiyat, false, tFiyat, [](const R& r) { return P(r.FIYAT_SATIS_SON); }},
    {"FIYAT_SATIS_ENYUKSEK", u"En Yüksek Satış Fiyatı", bFiyat, false, tFiyat, [](const R& r) { return P(r.FIYAT_SATIS_ENYUKSEK); }},
    {"FIYAT_SATIS_ENDUSUK", u"En Düşük Satış Fiyatı", bFiyat, false, tFiyat, [](const R& r) { return P(r.FIYAT_SATIS_ENDUSUK); }},
    {"ALIS_FIYATI_KAYITLI", u"Kayıtlı Alış Fiyatı", bFiyat, false, tFiyat, [](const R& r) { return P(r.ALIS_FIYATI_KAYITLI); }},
    {"DV_ORT_BASIT_FIYAT", u"Döviz Basit Ort Fiyatı", bDvFiyat, false, tFiyat, [](const R& r) { return P(r.DV_ORT_BASIT.Fiyat); }},
    {"DV_ORT_AGIRLIKLI_FIYAT", u"Döviz Ağırlıklı Ort Fiyatı", bDvFiyat, false, tFiyat, [](const R& r) { return P(r.DV_ORT_AGIRLIKLI.Fiyat); }},
    {"DV_ORT_HAREKETLI_FIYAT", u"Döviz Hareketli Ort Fiyatı", bDvFiyat, false, tFiyat, [](const R& r) { return P(r.DV_ORT_HAREKETLI.Fiyat); }},
    {"DV_FIYAT_ALIS_SON", u"Döviz Son Alış Fiyatı", bDvFiyat, true, tFiyat, [](const R& r) { return P(r.DV_FIYAT_ALIS_SON); }},
    {"DV_FIYAT_ALIS_ENYUKSEK", u"Döviz En Yüksek Alış Fiyatı", bDvFiyat, false, tFiyat, [](const R& r) { return P(r.DV_FIYAT_ALIS_ENYUKSEK); }},
    {"DV_FIYAT_ALIS_ENDUSUK", u"Döviz En Düşük Alış Fiyatı", bDvFiyat, false, tFiyat, [](const R& r) { return P(r.DV_FIYAT_ALIS_ENDUSUK); }},
    {"DV_FIYAT_SATIS_SON", u"Döviz Son Satış Fiyatı", bDvFiyat, false, tFiyat, [](const R& r) { return P(r.DV_FIYAT_SATIS_SON); }},
    {"DV_FIYAT_SATIS_ENYUKSEK", u"Döviz En Yüksek Satış Fiyatı", bDvFiyat, false, tFiyat, [](const R& r) { return P(r.DV_FIYAT_SATIS_ENYUKSEK); }},
    {"DV_FIYAT_SATIS_ENDUSUK", u"Döviz En Düşük Satış Fiyatı", bDvFiyat, false, tFiyat, [](const R& r) { return P(r.DV_FIYAT_SATIS_ENDUSUK); }},
    {"DV_ALIS_FIYATI_KAYITLI", u"Döviz Kayıtlı Alış Fiyatı", bDvFiyat, false, tFiyat, [](const R& r) { return P(r.DV_ALIS_FIYATI_KAYITLI); }},
    {"DB_TUTAR", u"Devir Tutarı ", bGiren, false, tTutar, [](const R& r) { return P(r.DB_TUTAR); }, true},
    {"DI_GIREN_TUTAR", u"Alış Tutarı", bGiren, false, tTutar, [](const R& r) { return P(r.DI_GIREN_TUTAR); }, true},
    {"GIREN_TUTAR", u"Toplam Alış Tutarı", bGiren, true, tTutar, [](const R& r) { return P(r.GIREN_TUTAR); }, true},
    {"DV_DB_TUTAR", u"Döviz Devir Tutarı", bDvGiren, false, tTutar, [](const R& r) { return P(r.DV_DB_TUTAR); }},
    {"DV_DI_GIREN_TUTAR", u"Döviz Alış Tutarı", bDvGiren, false, tTutar, [](const R& r) { return P(r.DV_DI_GIREN_TUTAR); }},
    {"DV_GIREN_TUTAR", u"Döviz Toplam Alış Tutarı", bDvGiren, false, tTutar, [](const R& r) { return P(r.DV_GIREN_TUTAR); }},
    {"CIKAN_TUTAR", u"Satış Tutarı", bCikan, true, tTutar, [](const R& r) { return P(r.CIKAN_TUTAR); }, true},
    {"DV_CIKAN_TUTAR", u"Döviz Satış Tutarı", bDvCikan, false, tTutar, [](const R& r) { return P(r.DV_CIKAN_TUTAR); }},
    {"CIKAN_MALIYETI", u"Satış Maliyeti", bMaliyet, true, tTutar, [](const R& r) { return P(r.CIKAN_MALIYETI); }, true},
    {"ORT_BASIT_MALIYETI", u"Basit Ort Maliyeti", bMaliyet, false, tTutar, [](const R& r) { return P(r.ORT_BASIT.Maliyet); }, true},
    {"ORT_AGIRLIKLI_MALIYETI", u"Ağırlıklı Ort Maliyeti", bMaliyet, false, tTutar, [](const R& r) { return P(r.ORT_AGIRLIKLI.Maliyet); }, true},
    {"ORT_HAREKETLI_MALIYETI", u"Hareketli Ort Maliyeti", bMaliyet, false, tTutar, [](const R& r) { return P(r.ORT_HAREKETLI.Maliyet); }, true},
    {"LIFO_MALIYETI", u"Lifo Maliyeti", bMaliyet, false, tTutar, [](const R& r) { return P(r.LIFO.Maliyet); }, true},
    {"FIFO_MALIYETI", u"Fifo Maliyeti", bMaliyet, false, tTutar, [](const R& r) { return P(r.FIFO.Maliyet); }, true},
    {"DV_CIKAN_MALIYETI", u"Döviz Satış Maliyeti", bDvMaliyet, false, tTutar, [](const R& r) { return P(r.DV_CIKAN_MALIYETI); }},
    {"DV_ORT_BASIT_MALIYETI", u"Döviz Basit Ort Maliyeti", bDvMaliyet, false, tTutar, [](const R& r) { return P(r.DV_ORT_BASIT.Maliyet); }},
    {"DV_ORT_AGIRLIKLI_MALIYETI", u"Döviz Ağırlıklı Ort Maliyeti", bDvMaliyet, false, tTutar, [](const R& r) { return P(r.DV_ORT_AGIRLIKLI.Maliyet); }},
    {"DV_ORT_HAREKETLI_MALIYETI", u"Döviz Hareketli Ort Maliyeti", bDvMaliyet, false, tTutar, [](const R& r) { return P(r.DV_ORT_HAREKETLI.Maliyet); }},
    {"DV_LIFO_MALIYETI", u"Döviz Lifo Maliyeti", bDvMaliyet, false, tTutar, [](const R& r) { return P(r.DV_LIFO.Maliyet); }},
    {"DV_FIFO_MALIYETI", u"Döviz Fifo Maliyeti", bDvMaliyet, false, tTutar, [](const R& r) { return P(r.DV_FIFO.Maliyet); }},
    {"ORT_HAREKETLI_ENVANTER", u"Hareketli Ort Envanter", bKalan, false, tTutar, [](const R& r) { return P(r.ORT_HAREKETLI.Envanter); }, true},
    {"ORT_BASIT_ENVANTER", u"Basit Ort Envanter", bKalan, false, tTutar, [](const R& r) { return P(r.ORT_BASIT.Envanter); }, true},
    {"FIFO_ENVANTER", u"Fifo Envanter", bKalan, false, tTutar, [](const R& r) { return P(r.FIFO.Envanter); }, true},
    {"LIFO_ENVANTER", u"Lifo Envanter", bKalan, false, tTutar, [](const R& r) { return P(r.LIFO.Envanter); }, true},
    {"ORT_AGIRLIKLI_ENVANTER", u"Ağırlıklı Ort Envanter", bKalan, false, tTutar, [](const R& r) { return P(r.ORT_AGIRLIKLI.Envanter); }, true},
    {"KAR_ZARAR", u"Kar / Zarar", bKalan, true, tTutar, [](const R& r) { return P(r.KAR_ZARAR); }, true},
    {"KALAN_TUTAR", u"Envanter Değeri", bKalan, true, tTutar, [](const R& r) { return r.KALAN_TUTAR ? P(*r.KALAN_TUTAR) : Variant::null(); }, true},
    {"DV_ORT_HAREKETLI_ENVANTER", u"Döviz Hareketli Ort Envanter", bDvKalan, false, tTutar, [](const R& r) { return P(r.DV_ORT_HAREKETLI.Envanter); }},
    {"DV_ORT_BASIT_ENVANTER", u"Döviz Basit Ort Envanter", bDvKalan, false, tTutar, [](const R& r) { return P(r.DV_ORT_BASIT.Envanter); }},
    {"DV_FIFO_ENVANTER", u"Döviz Fifo Envanter", bDvKalan, false, tTutar, [](const R& r) { return P(r.DV_FIFO.Envanter); }},
    {"DV_LIFO_ENVANTER", u"Döviz Lifo Envanter", bDvKalan, false, tTutar, [](const R& r) { return P(r.DV_LIFO.Envanter); }},
    {"DV_ORT_AGIRLIKLI_ENVANTER", u"Döviz Ağırlıklı Ort Envanter", bDvKalan, false, tTutar, [](const R& r) { return P(r.DV_ORT_AGIRLIKLI.Envanter); }},
    {"DV_KAR_ZARAR", u"Döviz Kar / Zarar", bDvKalan, false, tTutar, [](const R& r) { return P(r.DV_KAR_ZARAR); }},
    {"DV_KALAN_TUTAR", u"Döviz Kalan Tutar", bDvKalan, false, tTutar, [](const R& r) { return r.DV_KALAN_TUTAR ? P(*r.DV_KALAN_TUTAR) : Variant::null(); }},
};
// clang-format on
constexpr int kSutunSayisi = int(std::size(kSutunlar));

// Compares the text, not the pointers, since equal literals need not share an address. An unknown
// field gives -1, which is no column, so a field renamed in the table has to be renamed where it
// is looked up as well.
int SutunNo(const char* Alan) {
    for (int i = 0; i < kSutunSayisi; ++i)
        if (qstrcmp(kSutunlar[i].Alan, Alan) == 0) return i;
    return -1;
}

QCheckBox* Kutu(QWidget* Sahip, const QString& Ad, const QString& Metin) {
    auto* k = new QCheckBox(Metin, Sahip);
    k->setObjectName(Ad);
    return k;
}

// A drop-down check list: the button shows the checked items (BosMetin when none) and opens the
// list of check boxes; Kutular receives them in item order.
template <size_t N>
QToolButton* KontrolListesi(QWidget* Sahip, const QString& Ad, const QStringList& Ogeler,
                            const QString& BosMetin, std::array<QCheckBox*, N>& Kutular) {
    auto* b = new QToolButton(Sahip);
    b->setObjectName(Ad);
    b->setPopupMode(QToolButton::InstantPopup);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(200);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* menu = new QMenu(b);
    auto* panel = new QWidget(menu);
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(6, 4, 6, 4);
    // Stops at the shorter of the two lengths: surplus texts are dropped, and surplus places in
    // Kutular are not filled, which is why the loops below test each pointer.
    for (size_t i = 0; i < N && i < size_t(Ogeler.size()); ++i) {
        Kutular[i] = Kutu(panel, Ad + QString::number(i), Ogeler[qsizetype(i)]);
        l->addWidget(Kutular[i]);
    }
    // The boxes sit in the menu as a widget, not as menu entries, so several can be ticked while
    // the list stays open.
    auto* eylem = new QWidgetAction(menu);
    eylem->setDefaultWidget(panel);
    menu->addAction(eylem);
    b->setMenu(menu);
    // Holds a reference to the caller's array, not a copy, and runs at every later toggle, so the
    // array passed in has to be a member and never a local. With the first and third quantity
    // boxes ticked the button reads "Eksi Bakiyeliler, Sıfırlananlar"; the tooltip repeats the
    // text for when the button is too narrow.
    const auto yaz = [b, &Kutular, BosMetin] {
        QStringList secili;
        for (QCheckBox* k : Kutular)
            if (k && k->isChecked()) secili << k->text();
        b->setText(secili.isEmpty() ? BosMetin : secili.join(QStringLiteral(", ")));
        b->setToolTip(b->text());
    };
    for (QCheckBox* k : Kutular)
        if (k) QObject::connect(k, &QCheckBox::toggled, b, yaz);
    // Run once by hand, because no toggle has happened yet and the button would otherwise start
    // without a text.
    yaz();
    return b;
}

} // namespace

// Builds the screen in an order that matters: the editors come before the handlers and loops that
// use their pointers, the columns before the summaries and handlers attached to them, and
// YiliUygula runs when the date editors exist.
TStok_Envanter_Ortalama::TStok_Envanter_Ortalama(QWidget* parent)
    : TOlcekliFrame(parent), FrameKontrol1(new TFrameKontrol(this)) {
    setObjectName(QStringLiteral("Stok_Envanter_Ortalama"));
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = QStringLiteral("ENVANTER RAPORU");
    FrameKontrol1->RaporAdi = kRaporAdi;
    FrameKontrol1->Komutlar = {fkHazirla, fkYazdir, fkBul};
    FrameKontrol1->OnKomutHazirlaBasladi = [this](QObject*, bool& Dur) { HazirlaBasladi(Dur); };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { HazirlaIsi(); };
    FrameKontrol1->OnKomutBul = [this](QObject*) { grListe->ShowFindPanel(); };
    // Report name and printed control are set again at the start of each print, so a value changed
    // in between does not carry over.
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool&) {
        FrameKontrol1->RaporAdi = kRaporAdi;
        FrameKontrol1->YazdirmaAyarlari.cxControl = grListe->Site();
    };
    // Passed as a function, not as a finished map, so the filter texts are read when it is called
    // and not now, while the editors do not exist yet.
    StokEkranlari::RaporDegiskenleriniBagla(FrameKontrol1, [this] { return RaporDegiskenleri(); });

    // ---- filters
    auto* ust = new QWidget(this);
    auto* u = new QHBoxLayout(ust);
    u->setContentsMargins(0, 0, 0, 0);

    auto* tarih = new QGroupBox(QStringLiteral("TARİH ARALIĞI"), ust);
    auto* t = new QVBoxLayout(tarih);
    StokEkranlari::GunleriYap(tarih, aTarih1, aTarih2);
    for (TcxDateEdit* d : {aTarih1, aTarih2})
        t->addWidget(d);
    t->addStretch(1);
    u->addWidget(tarih);

    auto* hesap = new QGroupBox(QStringLiteral("HESAP ARALIĞI"), ust);
    auto* h = new QGridLayout(hesap);
    // Creates one code editor with its name label and stores both through the reference
    // parameters, so the members are valid only after the call. The loops that attach the handlers
    // must therefore come after the four calls. Rows with an empty caption hold the second code of
    // the range above them.
    const auto kodSatiri = [&](int Satir, const QString& Baslik, KodGirisi::TvxKodEdit*& Kod, TcxLabel*& Ad,
                               const QString& KodAdi, const QString& EtiketAdi) {
        Kod = new KodGirisi::TvxKodEdit(hesap);
        Kod->setObjectName(KodAdi);
        Kod->KarakterTipi = ktBuyuk;
        Kod->setMinimumWidth(120);
        Ad = new TcxLabel(hesap);
        Ad->setObjectName(EtiketAdi);
        Ad->setMinimumWidth(180);
        h->addWidget(new QLabel(Baslik, hesap), Satir, 0);
        h->addWidget(Kod, Satir, 1);
        h->addWidget(new QLabel(QStringLiteral("Adı :"), hesap), Satir, 2);
        h->addWidget(Ad, Satir, 3);
    };
    kodSatiri(0, QStringLiteral("Stok :"), aStokKod, aStokAdi, QStringLiteral("aStokKod"),
              QStringLiteral("aStokAdi"));
    kodSatiri(1, QString(), aStokKodu2, aStokAdi2, QStringLiteral("aStokKodu2"), QStringLiteral("aStokAdi2"));
    kodSatiri(2, QStringLiteral("Depo :"), aDepoKodu, aDepoAdi, QStringLiteral("aDepoKodu"),
              QStringLiteral("aDepoAdi"));
    kodSatiri(3, QString(), aDepoKodu2, aDepoAdi2, QStringLiteral("aDepoKodu2"), QStringLiteral("aDepoAdi2"));
    h->setColumnStretch(3, 1);
    u->addWidget(hesap, 1);
    // Both stock editors share the single StokKaydi, so it describes the code that was checked or
    // picked last, not one end of the range in particular.
    for (KodGirisi::TvxKodEdit* k : {aStokKod, aStokKodu2}) {
        TcxLabel* ad = k == aStokKod ? aStokAdi : aStokAdi2;
        k->OnExit = [this, ad](KodGirisi::TvxKodEdit* e) {
            KodGirisi::StokKoduKontrolEt(e, ad, StokKaydi);
            // The record is read again from the text left in the editor. An empty code is not
            // looked up at all, and an empty or unknown one resets the record, so no data of an
            // earlier stock remains in it.
            if (e->EditText().trimmed().isEmpty() ||
                !Kitaplik::StokKaydiOku(Variant(e->EditText().trimmed()), 0, StokKaydi))
                StokKaydi = {};
        };
        k->Properties()->OnButtonClick = [k, ad, this](TcxCustomEdit*, int) {
            KodGirisi::StokKoduListedenSec(k, ad, StokKaydi);
        };
    }
    // Works like the stock editors, but no warehouse record is kept; only the name label is
    // updated.
    for (KodGirisi::TvxKodEdit* k : {aDepoKodu, aDepoKodu2}) {
        TcxLabel* ad = k == aDepoKodu ? aDepoAdi : aDepoAdi2;
        k->OnExit = [ad](KodGirisi::TvxKodEdit* e) { KodGirisi::DepoKoduKontrolEt(e, ad, {}); };
        k->Properties()->OnButtonClick = [k, ad](TcxCustomEdit*, int) {
            KodGirisi::DepoKoduListedenSec(k, ad, {});
        };
    }

    auto* liste = new QGroupBox(QStringLiteral("LİSTE SEÇENEKLERİ"), ust);
    auto* l = new QGridLayout(liste);
    const QString miktarlar[] = {QStringLiteral("Eksi Bakiyeliler"), QStringLiteral("Artı Bakiyeliler"),
                                 QStringLiteral("Sıfırlananlar"), QStringLiteral("İşlem Görmemiş Stoklar")};
    // The order of the texts is fixed by Secenekler, which reads the boxes by index: 0 negative, 1
    // positive, 2 zero balance, 3 no movements. The same holds for profit at 0 and loss at 1 in
    // the next list.
    l->addWidget(new QLabel(QStringLiteral("Miktar Bakiyesi"), liste), 0, 0);
    l->addWidget(KontrolListesi(liste, QStringLiteral("aMiktarBakiyesi"),
                                {miktarlar[0], miktarlar[1], miktarlar[2], miktarlar[3]},
                                QStringLiteral("Tümü"), aMiktarBakiyesi),
                 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Kar / Zarar"), liste), 1, 0);
    l->addWidget(
        KontrolListesi(liste, QStringLiteral("aKarZarar"),
                       {QStringLiteral("Kar Edilen Stoklar"), QStringLiteral("Zarar Edilen Stoklar")},
                       QStringLiteral("Tümü"), aKarZarar),
        1, 1);
    u->addWidget(liste);

    auto* secenek = new QGroupBox(QStringLiteral("HESAPLAMA SEÇENEKLERİ"), ust);
    auto* s = new QGridLayout(secenek);
    aMaliyetYontemi = new TcxComboBox(secenek);
    aMaliyetYontemi->setObjectName(QStringLiteral("aMaliyetYontemi"));
    // Filtre casts the item index straight to TStokDegerlemeYontemi, so the texts must follow the
    // order of that enum. The valuation price list below depends on TEnvanterDegerelme in the same
    // way.
    aMaliyetYontemi->Properties()->Items = {
        QStringLiteral("Basit Ortalama"), QStringLiteral("Ağırlıklı Ortalama"),
        QStringLiteral("Hareketli Ağırlıklı"), QStringLiteral("Lifo (Son Giren İlk Çıkar)"),
        QStringLiteral("Fifo (İlk Giren İlk Çıkar)")};
    aMaliyetYontemi->SetItemIndex(sdyAgirlikliOrtalama);
    aDegerlemeFiyati = new TcxComboBox(secenek);
    aDegerlemeFiyati->setObjectName(QStringLiteral("aDegerlemeFiyati"));
    aDegerlemeFiyati->Properties()->Items = {
        QStringLiteral("Maliyet Yöntemi"),  QStringLiteral("Son Alış Fiyatı"),
        QStringLiteral("En Yüksek Alış"),   QStringLiteral("En Düşük Alış"),
        QStringLiteral("Son Satış Fiyatı"), QStringLiteral("En Yüksek Satış"),
        QStringLiteral("En Düşük Satış"),   QStringLiteral("Kayıtlı Alış Fiyatı")};
    aDegerlemeFiyati->SetItemIndex(endDegerlemeYontemi);
    aStokTipi = new TcxComboBox(secenek);
    aStokTipi->setObjectName(QStringLiteral("aStokTipi"));
    aStokTipi->Properties()->Items = StokTipiMetinleri();
    // Index 1 reaches the filter as stock type 0, because Filtre subtracts one.
    aStokTipi->SetItemIndex(1);
    for (TcxComboBox* c : {aMaliyetYontemi, aDegerlemeFiyati, aStokTipi})
        c->setMinimumWidth(200);
    s->addWidget(new QLabel(QStringLiteral("Maliyet :"), secenek), 0, 0);
    s->addWidget(aMaliyetYontemi, 0, 1);
    s->addWidget(new QLabel(QStringLiteral("Değrlm  Fiyatı"), secenek), 1, 0);
    s->addWidget(aDegerlemeFiyati, 1, 1);
    s->addWidget(new QLabel(QStringLiteral("Stok Tipi:"), secenek), 2, 0);
    s->addWidget(aStokTipi, 2, 1);
    s->addWidget(new QLabel(QStringLiteral("Hariç Fişler"), secenek), 3, 0);
    // HaricGrupMetinleri has to supply at least HaricGrupSayisi texts: Filtre reads that many
    // boxes without testing the pointers, and a box exists only where there was a text.
    s->addWidget(KontrolListesi(secenek, QStringLiteral("aHaricTutulanlar"), HaricGrupMetinleri(),
                                QStringLiteral("Yok"), aHaricTutulanlar),
                 3, 1);
    u->addWidget(secenek);

    // ---- the grid
    grListe = new TcxGridTableView(this);
    grListe->setObjectName(QStringLiteral("grListe"));
    for (const char16_t* b : kBantlar)
        grListe->AddBand(QString::fromUtf16(b));
    {
        QList<TListeSutunu> tanimlar;
        // Translates the column table into the grid's own definitions, entry by entry, so that
        // grid column i is kSutunlar[i]. SatirlariYaz and the group summaries rely on this.
        for (const TSutun& c : kSutunlar) {
            TListeSutunu d{c.Alan, c.Baslik, c.Tur == tMetin ? "String" : "Currency", c.Gorunur};
            if (c.Tur == tMiktar || c.Tur == tFiyat) d.Bicim = kMiktarBicimi;
            if (c.Tur == tTutar) d.Bicim = kTutarBicimi;
            if (c.Toplam) {
                d.Toplam = skSum;
                d.ToplamBicimi = c.Tur == tTutar ? kTutarBicimi : kMiktarBicimi;
            }
            d.Bant = c.Bant;
            tanimlar << d;
        }
        MurvaExpress::SutunlariKur(grListe, tanimlar, {QString(), 90});
    }
    // The footer total was set in the column definition; the totals of grouped rows are registered
    // separately, with the same choice of format.
    for (int i = 0; i < kSutunSayisi; ++i)
        if (kSutunlar[i].Toplam)
            grListe->AddGroupSummary(
                grListe->Columns(i), skSum,
                QString::fromLatin1(kSutunlar[i].Tur == tTutar ? kTutarBicimi : kMiktarBicimi));
    // The currency bands start hidden; shown, each brings back its columns shown by default.
    for (int b : {bDvFiyat, bDvGiren, bDvCikan, bDvMaliyet, bDvKalan})
        grListe->SetBandVisible(b, false);
    grListe->SetEditing(false);
    grListe->SetShowFooter(true);
    // Only the displayed text is replaced. The cell keeps the raw stock type, so code that reads
    // the value still gets the code and not its description.
    grListe->Columns(SutunNo("STOK_TIPI"))->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        Metin = StokTipiMetni(Metin);
    };
    // A stock with a negative remaining quantity shows on red.
    grListe->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool&) {
        // A selected row keeps its selection colours. The range test covers drawing while the
        // grid's record count and fSatirlar differ, as fSatirlar is replaced before the grid is
        // rewritten.
        if (Hucre.Selected || Hucre.RecordIndex < 0 || Hucre.RecordIndex >= int(fSatirlar.size())) return;
        if (fSatirlar[size_t(Hucre.RecordIndex)].KALAN_MIKTAR < Currency()) {
            Hucre.BrushColor = QColor(255, 0, 0);
            Hucre.TextColor = Qt::white;
        }
    };
    GridSatiriAcilir(grListe, [this](TcxGridTableView*) { HareketleriAc(); });

    YiliUygula();
    // A change of period sets the dates to the new working year again and so overwrites dates the
    // user typed; the rows stay as they are until the next preparation.
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) { YiliUygula(); };
    FrameKontrol1->AktifKontrol = aStokKod;

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(ust);
    ana->addWidget(grListe, 1);
}

TStok_Envanter_Ortalama::~TStok_Envanter_Ortalama() = default;

void TStok_Envanter_Ortalama::showEvent(QShowEvent* e) {
    // The block runs only while the grid design counts as not yet loaded. The preparation is
    // queued, so it starts from the event loop after this handler has returned and does not hold
    // up the show event itself.
    if (!fTasarimYuklendi) {
        GridTasariminiIlkGosterimdeYukle(grListe, fTasarimYuklendi, true);
        // Setting 117: prepare as soon as the screen is shown.
        if (StokEkranlari::GosterilinceHazirla())
            QMetaObject::invokeMethod(
                this, [this] { Hazirla(); }, Qt::QueuedConnection);
    }
    TOlcekliFrame::showEvent(e);
}

// Sets the range to the whole working year: for 2024, from 1 January to 31 December 2024. Without
// a valid year both dates stay unchanged.
void TStok_Envanter_Ortalama::YiliUygula() {
    const int yil = Kitaplik::Oturum().FirmaYili.CalismaYili;
    if (yil <= 0) return;
    aTarih1->SetDate(TDateTime::fromQDate(QDate(yil, 1, 1)));
    aTarih2->SetDate(TDateTime::fromQDate(QDate(yil, 12, 31)));
}

// Goes through the command frame, to which the checks and the calculation are attached, and does
// not call HazirlaIsi directly. The movements screen is started by the same kind of call in
// HareketleriAc.
void TStok_Envanter_Ortalama::Hazirla() {
    FrameKontrol1->Hazirla();
}

// Reads the editors anew at each call and changes nothing, so HazirlaBasladi can use it for its
// check and HazirlaIsi again for the calculation. A list without a selection has index -1 and is
// taken as its first item.
TMaliyetFiltresi TStok_Envanter_Ortalama::Filtre() const {
    TMaliyetFiltresi f;
    f.Yontem = TStokDegerlemeYontemi(std::max(0, aMaliyetYontemi->ItemIndex()));
    f.Tarih1 = aTarih1->Date();
    f.Tarih2 = aTarih2->Date();
    f.StokKod1 = aStokKod->EditText().trimmed();
    f.StokKod2 = aStokKodu2->EditText().trimmed();
    f.DepoKod1 = aDepoKodu->EditText().trimmed();
    f.DepoKod2 = aDepoKodu2->EditText().trimmed();
    // Shifted by one, unlike the other two lists: item 0 gives -1, item 1 gives 0, item 2 gives 1.
    // No selection is first raised to 0 and so also ends as -1.
    f.StokTipi = std::max(0, aStokTipi->ItemIndex()) - 1;
    f.DegerlemeFiyati = TEnvanterDegerelme(std::max(0, aDegerlemeFiyati->ItemIndex()));
    // A ticked box means excluded, while the filter wants the operation codes to work with;
    // IslemKodlari turns one into the other. An empty result is what HazirlaBasladi refuses.
    std::array<bool, HaricGrupSayisi> haric{};
    for (int i = 0; i < HaricGrupSayisi; ++i)
        haric[size_t(i)] = aHaricTutulanlar[size_t(i)]->isChecked();
    f.IslemKodlari = IslemKodlari(haric);
    return f;
}

// These choices do not enter the calculation; Suz applies them to the finished rows. With nothing
// ticked all flags are false, and the buttons read "Tümü".
EnvanterRaporu::TListeSecenekleri TStok_Envanter_Ortalama::Secenekler() const {
    TListeSecenekleri s;
    s.EksiBakiyeliler = aMiktarBakiyesi[0]->isChecked();
    s.ArtiBakiyeliler = aMiktarBakiyesi[1]->isChecked();
    s.Sifirlananlar = aMiktarBakiyesi[2]->isChecked();
    s.IslemGormemisler = aMiktarBakiyesi[3]->isChecked();
    s.KarEdilenler = aKarZarar[0]->isChecked();
    s.ZararEdilenler = aKarZarar[1]->isChecked();
    return s;
}

// Dur is only ever set to true here, so a stop requested earlier is not undone. The check for
// operation codes comes first and returns after its message, so the user does not get a date
// complaint on top of it.
void TStok_Envanter_Ortalama::HazirlaBasladi(bool& Dur) {
    if (Filtre().IslemKodlari.empty()) {
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(QString::fromUtf16(IslemTuruSecilmediMesaji)),
                                                QString::fromUtf16(IslemTuruSecilmediBasligi),
                                                Kitaplik::mrDikkat1, {Kitaplik::dgTamam}, Kitaplik::dgTamam,
                                                nullptr);
        Dur = true;
        return;
    }
    // Makes the list show the choice that Filtre uses anyway when nothing is selected.
    if (aStokTipi->ItemIndex() < 0) aStokTipi->SetItemIndex(0);
    if (!TarihAraliklari::TarihAraligiKontrol(aTarih1->Date(), aTarih2->Date())) Dur = true;
}

// The steps build on each other: fEnvanter holds the calculated stocks, fSatirlar the part that
// passes the screen's choices, and the grid is written from fSatirlar. Ticking a box alone changes
// no rows; that takes another preparation.
void TStok_Envanter_Ortalama::HazirlaIsi() {
    fEnvanter.Hazirla(*Kitaplik::Oturum().FirmaVeritabani, Filtre());
    fSatirlar = Suz(fEnvanter.Stoklar(), Secenekler());
    SatirlariYaz();
}

void TStok_Envanter_Ortalama::SatirlariYaz() {
    // Remembered before the grid is emptied, and put back at the end only if the new list is long
    // enough. It is a row position, not a stock: with another filter, row 5 may hold a different
    // stock than before.
    const int odak = grListe->FocusedRecordIndex();
    grListe->BeginUpdate();
    // Emptying first matters because the loop below skips cells. If row 3 held a quantity of 12
    // and now belongs to a stock without movements, nothing would overwrite the 12.
    grListe->SetRecordCount(0);
    grListe->SetRecordCount(int(fSatirlar.size()));
    for (size_t r = 0; r < fSatirlar.size(); ++r) {
        const TStokMaliyetSatiri& x = fSatirlar[r];
        // qstrcmp gives non-zero for different texts, so the two comparisons exempt the recorded
        // purchase prices from the skip; they lie outside the bStok band but are shown for a stock
        // without movements as well.
        for (int c = 0; c < kSutunSayisi; ++c) {
            // A stock without movements shows only its card.
            if (!x.Hareketli && kSutunlar[c].Bant != bStok &&
                qstrcmp(kSutunlar[c].Alan, "ALIS_FIYATI_KAYITLI") &&
                qstrcmp(kSutunlar[c].Alan, "DV_ALIS_FIYATI_KAYITLI"))
                continue;
            // A remaining value that was not determined arrives as null and leaves the cell blank,
            // which keeps it distinct from a true zero.
            const Variant v = kSutunlar[c].Deger(x);
            if (!v.isNull()) grListe->SetValue(int(r), c, v);
        }
    }
    grListe->EndUpdate();
    if (odak >= 0 && odak < int(fSatirlar.size())) grListe->SetFocusedRecordIndex(odak);
}

// Opens the movements screen for the focused stock with this report's dates. Only the stock code
// and the two dates are carried over; warehouse range, stock type and excluded slips are not.
void TStok_Envanter_Ortalama::HareketleriAc() {
    const int k = grListe->FocusedRecordIndex();
    if (k < 0 || k >= int(fSatirlar.size())) return;
    TStok_Hareketler* s = Stok_HareketlerOrnegi();
    if (!s) return;
    s->aStokKod->SetEditValue(Variant(fSatirlar[size_t(k)].STOK_KOD));
    // Called by hand because setting the value is not the same as leaving the editor, and the exit
    // handler is what processes the code.
    s->aStokKod->OnExit(s->aStokKod);
    // The range list is set before the two dates, so the dates written afterwards are the ones
    // that stand when the screen is prepared.
    s->aTarih->SetItemIndex(0);
    s->aTarih1->SetDate(aTarih1->Date());
    s->aTarih2->SetDate(aTarih2->Date());
    s->Hazirla();
    // The rows are prepared above in either case; the screen is brought up only when a frame
    // screen exists to hold it.
    if (FrameEkrani()) FrameEkranindaGoster(&FrameSinifi<TStok_Hareketler>(), true, true, false);
}

// The keys are the names under which the values are handed over, so renaming one affects whoever
// reads it by that name. The values are texts as the editors show them at the time of the call.
QMap<QString, Variant> TStok_Envanter_Ortalama::RaporDegiskenleri() const {
    QMap<QString, Variant> v;
    v.insert(QStringLiteral("TarihAraligi"),
             Variant(MurvaExpress::TFiltreBandi::AralikMetni(aTarih1->Date(), aTarih2->Date())));
    v.insert(QStringLiteral("StokTipi"), Variant(aStokTipi->EditText()));
    v.insert(QStringLiteral("MaliyetYontemi"), Variant(aMaliyetYontemi->EditText()));
    v.insert(QStringLiteral("DegerlemeFiyati"), Variant(aDegerlemeFiyati->EditText()));
    // Both ends of the range are joined by a space: A01 and B99 give "A01 B99". With one end empty
    // the space still remains.
    v.insert(QStringLiteral("StokKodlari"), Variant(aStokKod->EditText() + u' ' + aStokKodu2->EditText()));
    v.insert(QStringLiteral("DepoKodu"), Variant(aDepoKodu->EditText() + u' ' + aDepoKodu2->EditText()));
    v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("ENVANTER RAPORU")));
    return v;
}

// The cast yields null when the frame obtained is missing or of another class, so the result needs
// a test before use, as HareketleriAc does with the movements screen.
TStok_Envanter_Ortalama* Stok_Envanter_OrtalamaOrnegi() {
    return qobject_cast<TStok_Envanter_Ortalama*>(FrameOrnegi(&FrameSinifi<TStok_Envanter_Ortalama>()));
}
