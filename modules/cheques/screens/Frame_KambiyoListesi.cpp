/*
 * Shows the documents of one kind (received or issued, cheque or note) under a filter, as a list
 * with a monthly summary beside it. The constructor builds everything by the kind number 0 to 3:
 * filter fields, state boxes, list columns and summary columns. Hazirla takes one filter from
 * Suzgec and fills both grids from it, so the two tabs answer the same question. The row actions
 * (details, files, state update, printing of the selection) read the document's id back from the
 * grid's ID column and work from that. The column and caption tables are tied to the list engine
 * by position, so their order matters. At the end the four screens are registered under their
 * class names.
 */
#include "modules/cheques/screens/Frame_KambiyoListesi.h"
#include "modules/cheques/screens/AdBellegi.h"

#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikFinans.h"
#include "core/db/SecimListeleri.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/TarihAraliklari.h"
#include "modules/cheques/KambiyoKurallari.h"
#include "modules/cheques/KambiyoListesi.h"
#include "modules/cheques/screens/Form_CekHareketleri.h"
#include "modules/cheques/screens/KambiyoAlani.h"
#include "modules/cheques/screens/KambiyoModulu.h"
#include "modules/documents/BelgeRaporVerileri.h"
#include "modules/documents/BelgeYazici.h"
#include "modules/documents/screens/RaporDosyalari.h"
#include "platform/types/Exception.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/NumaraliSatirlar.h"
#include "ui/framework/VxDateEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeySequence>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace KambiyoListesi;

namespace {

// The screen title and the report name of one kind, held as UTF-8 bytes and turned into QString in
// the constructor.
struct TListeTanimi {
    const char* Baslik;
    const char* RaporAdi;
};
// Indexed by the kind number, so the order is fixed: 0 received cheques, 1 issued cheques, 2
// received notes, 3 issued notes.
constexpr TListeTanimi kListeler[] = {
    {"ALINAN ÇEKLERİN LİSTESİ (Müşteri Çekleri)", "Alınan Çek Liste"},
    {"VERİLEN ÇEKLERİN LİSTESİ (Firma Çekleri)", "Verilen Çek Liste"},
    {"ALACAK SENETLERİNİN LİSTESİ", "Senet Alınan Listesi"},
    {"VERİLEN SENETLERİN LİSTESİ", "Senet Verilen Liste"},
};

// The boxes' captions in the list engine's order (the issued lists use the first three).
QStringList KutuBasliklari(int KambiyoTuru) {
    // The position of a caption is the index of its box in the filter's Kutular, so reordering
    // captions here would make a box filter another state. Kinds 0 and 2 fall through to the eight
    // captions below.
    switch (KambiyoTuru) {
    case 1:
        return {QStringLiteral("Ödenecek Çekler"), QStringLiteral("Ödenen Çekler"),
                QStringLiteral("İade Alınan Çekler")};
    case 3:
        return {QStringLiteral("Ödenecek Senetler"), QStringLiteral("Ödenen Senetler"),
                QStringLiteral("İade Alınan Senetler")};
    }
    // Eight boxes for the received kinds; only the fifth differs, as a note is protested where a
    // cheque bounces.
    return {QStringLiteral("Ciro Edildi"),
            QStringLiteral("Tahsilde"),
            QStringLiteral("Teminatta"),
            QStringLiteral("Portföyde"),
            KambiyoTuru == 2 ? QStringLiteral("Protesto") : QStringLiteral("Karşılıksız"),
            QStringLiteral("Avukatta"),
            QStringLiteral("İade Edildi"),
            QStringLiteral("Tahsil Edildi")};
}

// The summary's caption of a state column.
QString OzetBasligi(int Durum) {
    // Durum is the stored state number, not a column position. A number without a caption here is
    // shown as itself, so an unexpected state still gets a recognisable column heading.
    switch (Durum) {
    case 0:
        return QStringLiteral("Portföyde");
    case 1:
        return QStringLiteral("Ciro Edilen");
    case 2:
        return QStringLiteral("Tahsilde");
    case 3:
        return QStringLiteral("Teminatda");
    case 4:
        return QStringLiteral("Karşılıksız");
    case 5:
        return QStringLiteral("Avukatda");
    case 6:
        return QStringLiteral("İade Edilen");
    case 8:
        return QStringLiteral("Tahsil Edilen");
    case 10:
        return QStringLiteral("Ödenecek");
    case 11:
        return QStringLiteral("Ödenen");
    case 12:
    // 12 and 14 share one caption on purpose of the display only; their columns keep separate
    // names, because these are built from the number.
    case 14:
        return QStringLiteral("İade Alınan");
    case 13:
        return QStringLiteral("Protesto");
    case 16:
        return QStringLiteral("İade Edilen (Karşılıksız)");
    case 17:
        return QStringLiteral("İade Edilen (Protesto)");
    }
    return QString::number(Durum);
}

// The state text of the list's "Durumu" column.
QString DurumMetni(int KambiyoTuru, int Durum) {
    // Received notes take their texts from another function than the other three kinds, and leave
    // here before the special cases below.
    if (KambiyoTuru == 2) return KambiyoDurumMetni(uint8_t(Durum));
    if (KambiyoTuru == 0 && Durum == 16) return QStringLiteral("İade Edildi (Karşılıksız)");
    // What is left after the received cheque's own text for 16: for an issued paper 16 shows as
    // "16", and a number above 17 shows as itself for cheques too. 17 still goes to the selector's
    // text.
    if (Durum == 16 || Durum > 17) return QString::number(Durum);
    return KambiyoKurallari::DurumSeciciMetni(Durum, false);
}

TDateTime TarihDegeri(const MurvaExpress::TvxDateEdit* E) {
    return E->Date();
}

// The list's columns by the kind of slip: a cheque has its bank and branch, a note its payer; the
// ones after the notes are offered to the user's layout, hidden at first.
using C = TKambiyoListeEkrani;
using KambiyoEkranlari::kAlinanlar, KambiyoEkranlari::kCekler, KambiyoEkranlari::kSenetler,
    KambiyoEkranlari::kVerilenler;
using KambiyoKurallari::ktAlinanCek, KambiyoKurallari::ktVerilenCek, KambiyoKurallari::ktAlinanSenet,
    KambiyoKurallari::ktVerilenSenet;
using MurvaExpress::SutunTurleri;
using MurvaExpress::TListeSutunu;
// Two sections, for positive and negative amounts: grouped thousands and two decimals, with a
// leading minus in the second. The summary columns repeat the same format.
constexpr const char* kParaBicimi = ",0.00;-,0.00";

// A column that exists in the grid but starts hidden. Turler is the mask of kinds that have the
// column; it stays 0 for columns that belong to every kind, such as the ID column the row actions
// depend on.
constexpr TListeSutunu Gizli(const char* Alan, const char16_t* Baslik, const char* Tur = "String",
                             unsigned Turler = 0) {
    return {.Alan = Alan, .Baslik = Baslik, .Tur = Tur, .Gorunur = false, .Turler = Turler};
}

constexpr TListeSutunu Tutar(const char* Alan, const char16_t* Baslik, unsigned Turler) {
    return {.Alan = Alan, .Baslik = Baslik, .Tur = "Currency", .Bicim = kParaBicimi, .Turler = Turler};
}

// One member may stand in two rows with different captions or visibility; the masks of such a pair
// must not overlap and must together cover the kinds that use the member. grTutar, for example, is
// "Tutar" for three kinds and "Tutar (TL)" for issued notes. The special code rows have no member
// here, and the constructor finds those columns by name.
const MurvaExpress::TUyeSutunu<C> kSutunlar[] = {
    {&C::grSN, {.Alan = "SN", .Baslik = u"S.N."}},
    {&C::grID, Gizli("ID", u"Kayıt No", "Integer")},
    {&C::grBelgeNo, {.Alan = "BelgeNo", .Baslik = u"Çek No", .Turler = kCekler}},
    {&C::grBelgeNo, {.Alan = "BelgeNo", .Baslik = u"Senet No", .Turler = kSenetler}},
    {&C::grVadesi, {.Alan = "Vadesi", .Baslik = u"Vadesi", .Tur = "Date"}},
    {&C::grSonDurum, {.Alan = "SonDurum", .Baslik = u"Durumu"}},
    {&C::grCari, {.Alan = "Cari", .Baslik = u"Alınan Cari", .Turler = kAlinanlar}},
    {&C::grCari, {.Alan = "Cari", .Baslik = u"Verilen Cari", .Turler = kVerilenler}},
    {&C::grBanka, {.Alan = "Banka", .Baslik = u"Bankası", .Turler = kCekler}},
    {&C::grBanka, Gizli("Banka", u"Bankası", "String", kSenetler)},
    {&C::grSube, {.Alan = "Sube", .Baslik = u"Şubesi", .Turler = kCekler}},
    {&C::grSube, Gizli("Sube", u"Şubesi", "String", kSenetler)},
    {&C::grOdeyecek, Gizli("Odeyecek", u"Ödeyecek", "String", kCekler)},
    {&C::grOdeyecek, {.Alan = "Odeyecek", .Baslik = u"Ödeyecek", .Turler = kSenetler}},
    {&C::grDovizCinsi, {.Alan = "DovizCinsi", .Baslik = u"Döviz Cinsi"}},
    {&C::grDovizTutar, Tutar("DovizTutar", u"Tutar (Döviz)", kCekler)},
    {&C::grDovizTutar, Tutar("DovizTutar", u"Döviz Tutar", kSenetler)},
    {&C::grTutar, Tutar("Tutar", u"Tutar", SutunTurleri(ktAlinanCek, ktVerilenCek, ktAlinanSenet))},
    {&C::grTutar, Tutar("Tutar", u"Tutar (TL)", SutunTurleri(ktVerilenSenet))},
    {&C::grNotlar, Gizli("Notlar", u"Notlar")},
    {&C::grKesideci, Gizli("Kesideci", u"Keşideci")},
    {&C::grAlindigiTarih, Gizli("AlindigiTarih", u"Alındığı Tarih", "Date", kAlinanlar)},
    {&C::grAlindigiTarih, Gizli("AlindigiTarih", u"Verildiği Tarih", "Date", kVerilenler)},
    {&C::grSonIslemTarihi, Gizli("SonIslemTarihi", u"Son İşlem Tarihi", "Date")},
    {&C::grCiroCari, Gizli("CiroCari", u"Ciro Edilen Cari")},
    {&C::grBankaHesabi, Gizli("BankaHesabi", u"Banka Hesabı")},
    {&C::grKasaHesabi, Gizli("KasaHesabi", u"Kasa Hesabı")},
    {&C::grKesideYeri, Gizli("KesideYeri", u"Keşide Yeri")},
    {&C::grCiroEden, Gizli("CiroEden", u"Ciro Eden")},
    {&C::grHesapNo, Gizli("HesapNo", u"Hesap No")},
    {&C::grOrjinalBelge, Gizli("OrjinalBelge", u"Orjinal Belge")},
    {nullptr, Gizli("OzelKod1", u"Özel Kod 1")},
    {nullptr, Gizli("OzelKod2", u"Özel Kod 2")},
    {nullptr, Gizli("OzelKod3", u"Özel Kod 3")},
    {nullptr, Gizli("OzelKod4", u"Özel Kod 4")},
    {&C::grEntegre, Gizli("Entegre", u"Entegre")},
};

} // namespace

// KambiyoTuru must be 0 to 3 and stays fixed for the life of the screen. The build order counts:
// fields come before the filter bands that place them, state boxes before Suzgec can read them,
// and list columns before their special code captions are set.
TKambiyoListeEkrani::TKambiyoListeEkrani(int KambiyoTuru, QWidget* Parent)
    : TOlcekliFrame(Parent), fKambiyoTuru(KambiyoTuru) {
    const bool alinan = KambiyoKurallari::AlinanMi(KambiyoTuru),
               senet = KambiyoKurallari::SenetMi(KambiyoTuru);
    // The mask keeps the index inside the four entries whatever number comes in; 0 to 3 pass
    // unchanged.
    const TListeTanimi& t = kListeler[KambiyoTuru & 3];
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QString::fromUtf8(t.Baslik);
    FrameKontrol1->RaporAdi = QString::fromUtf8(t.RaporAdi);
    FrameKontrol1->Komutlar = TFrameKomutlari{fkHazirla, fkYazdir, fkDetaylar, fkBul};
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutDetaylar = [this](QObject*) { Detaylar(); };
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;
    FrameKontrol1->YazdirmaAyarlari.OtomatikGonder = true;
    // The tab on show is what is printed.
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool&) {
        // Chosen when a print starts, not when the tab changes, so the grid printed is the one in
        // view at that moment.
        FrameKontrol1->YazdirmaAyarlari.cxControl =
            (Sekmeler->currentIndex() == 1 ? grAylikOzetListe : grListe)->Site();
    };
    FrameKontrol1->OnRaporYazdir = [this](QObject*, TFrameRaporYazdirmaTuru) {
        FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
        if (!r) return;
        // Cleared before the account is looked up, so a print with an empty or unknown account
        // code does not go out with the recipients of an earlier one.
        FrxPreview::PostaAlicilariTemizle();
        Kitaplik::TCariKaydi k;
        const QString kod = aCariKodu->EditText().trimmed();
        if (!kod.isEmpty() && Kitaplik::CariKaydiOku(kod, 0, k)) Kitaplik::CariPostaAlicilariniAyarla(k);
        for (const auto& [ad, deger] : RaporDegiskenleri())
            r->Degisken(ad, deger);
    };

    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    dikey->addLayout(ust);
    // The four date fields are made first because the table below refers to them through member
    // pointers. aTarih1 and aTarih2 appear there twice, once per direction, and the kind mask
    // picks the caption: the date received or the date issued.
    aVade1 = KambiyoEkranlari::BosTarih(this, "aVade1");
    aVade2 = KambiyoEkranlari::BosTarih(this, "aVade2");
    aTarih1 = KambiyoEkranlari::BosTarih(this, "aTarih1");
    aTarih2 = KambiyoEkranlari::BosTarih(this, "aTarih2");
    using MurvaExpress::fbBosEtiket;
    // clang-format off
    static constexpr MurvaExpress::TFiltreSatiri<C> kTarihler[] = {
        MurvaExpress::HazirAlan<C>(u"VADE TARİHİ", nullptr, &C::aVade1, 0, fbBosEtiket),
        MurvaExpress::HazirAlan<C>(u"VADE TARİHİ", nullptr, &C::aVade2, 0, fbBosEtiket),
        MurvaExpress::HazirAlan<C>(u"ALINDIĞI TARİH", nullptr, &C::aTarih1, kAlinanlar, fbBosEtiket),
        MurvaExpress::HazirAlan<C>(u"ALINDIĞI TARİH", nullptr, &C::aTarih2, kAlinanlar, fbBosEtiket),
        MurvaExpress::HazirAlan<C>(u"VERİLDİĞİ TARİH", nullptr, &C::aTarih1, kVerilenler, fbBosEtiket),
        MurvaExpress::HazirAlan<C>(u"VERİLDİĞİ TARİH", nullptr, &C::aTarih2, kVerilenler, fbBosEtiket),
    };
    // clang-format on
    MurvaExpress::TFiltreBandi bant(this, ust);
    bant.Kur<C>(kTarihler, this, KambiyoTuru);

    ust->addWidget(KambiyoEkranlari::CariGrubu(
        this, alinan ? QStringLiteral("ALINAN CARİ") : QStringLiteral("VERİLEN CARİ"), aCariKodu, aUnvan,
        [](const Kitaplik::TCariKaydi& K) { return K.Unvani; }));
    // An empty or unknown code clears the title instead of leaving the previous account's on show.
    // The title is display and report data only; the filter uses the typed code.
    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        Kitaplik::TCariKaydi k;
        const QString kod = aCariKodu->EditText().trimmed();
        aUnvan->SetCaption(!kod.isEmpty() && Kitaplik::CariKaydiOku(kod, 0, k) ? k.Unvani : QString());
    };

    auto* doviz = new QGroupBox(QStringLiteral("DÖVİZ CİNSİ"), this);
    aDovizCinsiTumu = new QCheckBox(QStringLiteral("Tümü"), doviz);
    aDovizCinsiTumu->setObjectName(QStringLiteral("aDovizCinsiTumu"));
    aDovizCinsiTumu->setChecked(true);
    aDovizCinsi = new QComboBox(doviz);
    aDovizCinsi->setObjectName(QStringLiteral("aDovizCinsi"));
    // The item's position is the currency code: Suzgec passes currentIndex on as DovizCinsi. Items
    // must therefore stay in code order from 0 to 19, without sorting or gaps.
    for (int i = 0; i < 20; ++i)
        aDovizCinsi->addItem(DovizKoduMetni(i));
    // Nothing is chosen at first, and Suzgec then passes -1 as the currency.
    aDovizCinsi->setCurrentIndex(-1);
    aOrjinalDoviz = new QComboBox(doviz);
    aOrjinalDoviz->setObjectName(QStringLiteral("aOrjinalDoviz"));
    // The positions match the document's ORJINAL_BELGE as the list shows it, where 1 is foreign
    // currency.
    aOrjinalDoviz->addItems({QStringLiteral("Yerel Para"), QStringLiteral("Döviz")});
    aOrjinalDoviz->setCurrentIndex(-1);
    // clang-format off
    static constexpr MurvaExpress::TFiltreSatiri<C> kDoviz[] = {
        MurvaExpress::HazirAlan<C>(u"Döviz", u"Tümü", &C::aDovizCinsiTumu),
        MurvaExpress::HazirAlan<C>(u"Döviz", u"Cinsi :", &C::aDovizCinsi, kAlinanlar),
        MurvaExpress::HazirAlan<C>(u"Döviz", u"Döviz Cinsi :", &C::aDovizCinsi, kVerilenler),
        MurvaExpress::HazirAlan<C>(u"Döviz", u"Belge :", &C::aOrjinalDoviz, kAlinanlar),
        MurvaExpress::HazirAlan<C>(u"Döviz", u"Orjinal Belge :", &C::aOrjinalDoviz, kVerilenler),
    };
    // clang-format on
    bant.GrupFormu(QStringLiteral("Döviz"), new QFormLayout(doviz));
    bant.Kur<C>(kDoviz, this, KambiyoTuru);
    // With "Tümü" ticked the two choices are locked but keep their values, so unticking it brings
    // the earlier choice back.
    const auto dovizKilidi = [this] {
        aDovizCinsi->setEnabled(!aDovizCinsiTumu->isChecked());
        aOrjinalDoviz->setEnabled(!aDovizCinsiTumu->isChecked());
    };
    connect(aDovizCinsiTumu, &QCheckBox::toggled, this, dovizKilidi);
    // Called once by hand, because the box was ticked before the signal was connected and the
    // boxes would otherwise start enabled.
    dovizKilidi();
    ust->addWidget(doviz);

    auto* durum = new QGroupBox(
        KambiyoTuru == 2 ? QStringLiteral("Durum") : QStringLiteral("ÇEK DURUM SEÇENEKLERİ"), this);
    auto* dl = new QVBoxLayout(durum);
    aDTumu = new QCheckBox(QStringLiteral("Tümü"), durum);
    aDTumu->setObjectName(QStringLiteral("aDTumu"));
    // Hidden for the issued kinds, which have no "all states" choice. Suzgec tests this
    // visibility, so the hidden box cannot widen the filter.
    aDTumu->setVisible(alinan);
    dl->addWidget(aDTumu);
    // A default filter supplies the boxes ticked at the start on a received list, which keeps the
    // screen in step with the list engine's own defaults. An issued list starts with its first box
    // only, the papers still to be paid.
    const TListeSuzgeci ilk;
    const QStringList kutular = KutuBasliklari(KambiyoTuru);
    for (int i = 0; i < kutular.size(); ++i) {
        auto* k = new QCheckBox(kutular[i], durum);
        k->setObjectName(QStringLiteral("aDurum%1").arg(i));
        k->setChecked(alinan ? ilk.Kutular[size_t(i)] : i == 0);
        // Appended in caption order; Suzgec and RaporDegiskenleri both address the boxes by this
        // position.
        DurumKutulari << k;
        dl->addWidget(k);
    }
    // The single boxes are only disabled, not unticked, so their choice returns when "Tümü" is
    // cleared.
    connect(aDTumu, &QCheckBox::toggled, this, [this](bool Tumu) {
        for (QCheckBox* k : DurumKutulari)
            k->setEnabled(!Tumu);
    });
    ust->addWidget(durum);
    ust->addStretch(1);

    Sekmeler = new QTabWidget(this);
    Sekmeler->setObjectName(QStringLiteral("Sekmeler"));
    grListe = new TcxGridTableView(this);
    grListe->setObjectName(QStringLiteral("grListe"));
    grListe->SetMultiSelect(true);
    MurvaExpress::SutunlariKur(*this, grListe, kSutunlar, {.Onek = QStringLiteral("gr"), .Tur = KambiyoTuru});
    // The special code columns have no member in the table, so they are fetched by name: the
    // prefix "gr" and the field name, which gives grOzelKod1 to grOzelKod4.
    for (int i = 0; i < 4; ++i)
        grOzelKod[size_t(i)] = grListe->ColumnByName(QStringLiteral("grOzelKod%1").arg(i + 1));
    OzelKodBasliklari();
    // The captions come from the program settings, so they are read again when the screen settings
    // change while the list is open.
    FrameKontrol1->Bildirimler().OnEkranAyarlariDegisti = [this](QObject*) { OzelKodBasliklari(); };
    grListe->OnDblClick = [this](TcxGridTableView*) { Detaylar(); };
    // With this policy Qt builds the context menu from the actions added to the widget, in their
    // order.
    grListe->Site()->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* dosyalar = new QAction(QStringLiteral("Dosya Listesi"), grListe);
    dosyalar->setObjectName(QStringLiteral("actDosyaListesi"));
    connect(dosyalar, &QAction::triggered, this, [this] { DosyaListesi(); });
    grListe->Site()->addAction(dosyalar);
    if (KambiyoTuru == 0) {
        auto* durum = new QAction(QStringLiteral("Durumunu Güncelle"), this);
        durum->setObjectName(QStringLiteral("actDurumGuncelle"));
        durum->setShortcut(QKeySequence(Qt::ALT | Qt::Key_G));
        // The action is added to the screen itself and its shortcut covers the children, so Alt+G
        // works from the grid as well as from a filter field.
        durum->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(durum, &QAction::triggered, this, [this] { DurumunuGuncelle(); });
        addAction(durum);
    }
    if (!alinan) {
        const QString ne = senet ? QStringLiteral("Senetleri") : QStringLiteral("Çekleri");
        auto* yazdir = new QAction(QStringLiteral("Seçili %1 Yazdır").arg(ne), grListe);
        yazdir->setObjectName(QStringLiteral("actSeciliYazdir"));
        auto* onizle = new QAction(QStringLiteral("Seçili %1 Önizle").arg(ne), grListe);
        onizle->setObjectName(QStringLiteral("actSeciliOnizle"));
        connect(yazdir, &QAction::triggered, this, [this] { SecilileriYazdir(false); });
        connect(onizle, &QAction::triggered, this, [this] { SecilileriYazdir(true); });
        // Inserted before the file list entry, so the two print entries stand at the top of the
        // menu.
        grListe->Site()->insertActions(dosyalar, {yazdir, onizle});
    }
    Sekmeler->addTab(grListe, senet ? QStringLiteral("Senet Listesi") : QStringLiteral("Çek Listesi"));

    grAylikOzetListe = new TcxGridTableView(this);
    grAylikOzetListe->setObjectName(QStringLiteral("grAylikOzetListe"));
    // The period is every summary's; the columns of the states follow, as many as the kind has.
    static constexpr MurvaExpress::TListeSutunu kDonem[] = {{.Alan = "DONEM", .Baslik = u"Dönem", .Tur = ""}};
    MurvaExpress::SutunlariKur(grAylikOzetListe, kDonem);
    // Each state adds three columns in a fixed order: count, amount, foreign amount.
    // AylikOzetiHazirla writes by column number and relies on this order and on the period being
    // column 0.
    for (int d : OzetDurumlariTuru(KambiyoTuru)) {
        const auto para = [&](const QString& Ad, const QString& Baslik, bool Gorunur) {
            TcxGridColumn* c = grAylikOzetListe->CreateColumn(Ad);
            c->SetCaption(Baslik);
            c->SetValueType(QStringLiteral("Currency"));
            c->SetDisplayFormat(QStringLiteral(",0.00;-,0.00"));
            c->SetReadOnly(true);
            c->SetVisible(Gorunur);
        };
        const QString b = OzetBasligi(d);
        TcxGridColumn* adet = grAylikOzetListe->CreateColumn(QStringLiteral("grAylikOzetAdet%1").arg(d));
        adet->SetCaption(b + QStringLiteral(" Adet"));
        adet->SetValueType(QStringLiteral("Integer"));
        adet->SetReadOnly(true);
        // The count is filled all the same and only starts hidden.
        adet->SetVisible(false);
        para(QStringLiteral("grAylikOzet%1").arg(d), b, true);
        // The foreign amount starts visible on the issued lists only.
        para(QStringLiteral("grAylikOzetDoviz%1").arg(d), b + QStringLiteral(" (Döviz)"), !alinan);
    }
    Sekmeler->addTab(grAylikOzetListe, QStringLiteral("Aylık Özet Liste"));
    dikey->addWidget(Sekmeler, 1);
}

// Copies the screen's fields into a filter and checks nothing; Hazirla checks the date ranges. The
// numbers of the two currency boxes are passed even while they are locked, together with
// TumDovizler.
KambiyoListesi::TListeSuzgeci TKambiyoListeEkrani::Suzgec() const {
    TListeSuzgeci s;
    s.KambiyoTuru = fKambiyoTuru;
    // isVisibleTo asks whether the box would show if the screen did, so a received list opened but
    // not yet on display still counts its "Tümü".
    s.TumDurumlar = aDTumu->isVisibleTo(this) && aDTumu->isChecked();
    // Needed because a new filter carries default ticks and an issued list has only three boxes:
    // without the clearing, the positions from 3 on would keep their defaults.
    s.Kutular.fill(false);
    for (int i = 0; i < DurumKutulari.size(); ++i)
        s.Kutular[size_t(i)] = DurumKutulari[i]->isChecked();
    s.TumDovizler = aDovizCinsiTumu->isChecked();
    s.DovizCinsi = aDovizCinsi->currentIndex();
    s.OrjinalBelge = aOrjinalDoviz->currentIndex();
    s.Vade1 = TarihDegeri(aVade1);
    s.Vade2 = TarihDegeri(aVade2);
    s.Tarih1 = TarihDegeri(aTarih1);
    s.Tarih2 = TarihDegeri(aTarih2);
    s.CariKod = aCariKodu->EditText().trimmed();
    return s;
}

// Unticking "Tümü" first fires its toggled handler, which enables the single boxes again; after
// this call no state is chosen.
void TKambiyoListeEkrani::IsaretleriKaldir() {
    aDTumu->setChecked(false);
    for (QCheckBox* k : DurumKutulari)
        k->setChecked(false);
}

// Fills both tabs from the present filter. Returns false without a company database, on a reversed
// date range, or when a query throws, which is told in a message box. The list is filled before
// the summary, so an error in the summary comes after the list has already been renewed.
bool TKambiyoListeEkrani::Hazirla() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db) return false;
    const TListeSuzgeci s = Suzgec();
    // A reversed range reads nothing and is told once.
    if (!TarihAraliklari::TarihAraligiKontrol(s.Tarih1, s.Tarih2) ||
        !TarihAraliklari::TarihAraligiKontrol(s.Vade1, s.Vade2))
        return false;
    try {
        ListeyiHazirla(s);
        AylikOzetiHazirla(s);
    } catch (const Exception& e) {
        Kitaplik::Bildir(e.message(), QStringLiteral("DİKKAT !"), Kitaplik::mrHata);
        return false;
    }
    return true;
}

// The caller must have checked that the database is there. The documents are read before the grid
// is touched, so a failing query leaves the old rows in place.
void TKambiyoListeEkrani::ListeyiHazirla(const TListeSuzgeci& S) {
    fb::Database& db = *Kitaplik::Oturum().FirmaVeritabani;
    const auto belgeler = Belgeler(db, S);
    // Remembered as a row number, not as a document: after a changed filter the same position may
    // hold another paper.
    const int odak = grListe->FocusedRecordIndex();
    // The name lookups are made anew for each fill, so a name changed in the meantime shows after
    // the next refresh. This one serves both the account column and the endorsed account column.
    TAdBellegi unvan = CariUnvanlari();
    // Bank accounts by short name, cash boxes and special codes by name.
    TAdBellegi banka([](const QString& Kod) -> std::optional<QString> {
        Kitaplik::TBankaKaydi b;
        if (!Kitaplik::BankaKaydiOku(Variant(Kod), 0, b)) return std::nullopt;
        return b.Rumuz;
    });
    TAdBellegi kasa([](const QString& Kod) -> std::optional<QString> {
        Kitaplik::TKasaKaydi b;
        if (!Kitaplik::KasaKaydiOku(Variant(Kod), 0, b)) return std::nullopt;
        return b.Adi;
    });
    std::vector<TAdBellegi> gruplar;
    // The order of the groups must match the order of the special codes in each row, since both
    // are addressed by 0 to 3. The group number is captured by value because the lookup runs after
    // the loop has ended.
    for (int t : {gtOzelKod, gtOzelKod2, gtOzelKod3, gtOzelKod4})
        gruplar.emplace_back([t](const QString& Kod) -> std::optional<QString> {
            const QString ad = SecimListeleri::GrupAdi(t, Kod);
            // An empty name counts as not found, the same answer the bank and cash box lookups
            // give for a missing record.
            if (ad.isEmpty()) return std::nullopt;
            return ad;
        });
    const auto grup = [&gruplar](int Sira, const QString& Kod) { return gruplar[size_t(Sira)](Kod); };
    NumaraliSatirlariDoldur(
        grListe, belgeler, grSN, [&](const auto& yaz, const OrtakIslemler::TKambiyoKayitlari& k) {
            yaz(grID, Variant(k.ID));
            yaz(grBelgeNo, Variant(k.BELGE_NO));
            yaz(grVadesi, KambiyoEkranlari::TarihHucresi(k.VADESI));
            yaz(grSonDurum, Variant(DurumMetni(fKambiyoTuru, k.SONDURUM)));
            yaz(grCari, Variant(unvan(k.CARI_KOD)));
            yaz(grBanka, Variant(k.BANKA));
            yaz(grSube, Variant(k.SUBE));
            yaz(grOdeyecek, Variant(k.ODEYECEK_UNVAN));
            yaz(grDovizCinsi, Variant(DovizKoduMetni(k.DOVIZ_CINSI)));
            yaz(grDovizTutar, Variant(k.DOVIZ_TUTAR));
            yaz(grTutar, Variant(k.TUTAR));
            yaz(grNotlar, Variant(k.NOTLAR));
            yaz(grKesideci, Variant(k.KESIDECI));
            yaz(grAlindigiTarih, KambiyoEkranlari::TarihHucresi(k.TARIH_ILK_ISLEM));
            yaz(grSonIslemTarihi, KambiyoEkranlari::TarihHucresi(k.TARIH_SON_ISLEM));
            yaz(grCiroCari, Variant(unvan(k.CIRO_KOD)));
            yaz(grBankaHesabi, Variant(banka(k.BANKA_KOD)));
            yaz(grKasaHesabi, Variant(kasa(k.KASA_KOD)));
            yaz(grKesideYeri, Variant(k.KESIDE_YERI));
            yaz(grCiroEden, Variant(k.CIRO_EDEN));
            yaz(grHesapNo, Variant(k.HESAP_NO));
            // Only 1 is foreign; any other stored number shows as local currency.
            yaz(grOrjinalBelge,
                Variant(k.ORJINAL_BELGE == 1 ? QStringLiteral("Döviz") : QStringLiteral("Yerel Para")));
            const QString ozel[] = {k.OZEL_KOD1, k.OZEL_KOD2, k.OZEL_KOD3, k.OZEL_KOD4};
            for (int i = 0; i < 4; ++i)
                yaz(grOzelKod[size_t(i)], Variant(grup(i, ozel[i])));
            yaz(grEntegre, Variant(k.ENTEGRE_EDILSIN));
        });
    // The test comes first because clamp needs an upper bound not below the lower one, and an
    // empty grid would give 0 and -1. With rows, a focus of 9 in a list now 4 long becomes 3, and
    // -1 becomes 0.
    if (grListe->RecordCount() > 0)
        grListe->SetFocusedRecordIndex(std::clamp(odak, 0, grListe->RecordCount() - 1));
}

// Replaces the summary's rows, one per period. Like the list, it reads from the database before
// clearing the grid.
void TKambiyoListeEkrani::AylikOzetiHazirla(const TListeSuzgeci& S) {
    fb::Database& db = *Kitaplik::Oturum().FirmaVeritabani;
    const auto satirlar = AylikOzet(db, S);
    // Taken from the same function the constructor used for the columns, so the cells written are
    // the cells that exist.
    const size_t sutunSayisi = OzetDurumlariTuru(fKambiyoTuru).size();
    grAylikOzetListe->SetRecordCount(0);
    for (const TAylikOzetSatiri& s : satirlar) {
        const int r = grAylikOzetListe->AppendRecord();
        grAylikOzetListe->SetValue(r, 0, Variant(s.Donem));
        for (size_t i = 0; i < sutunSayisi; ++i) {
            // Three columns per state after the period: the first state fills columns 1 to 3, the
            // third (i = 2) starts at 7 and fills 7, 8 and 9.
            const int c = 1 + int(i) * 3;
            grAylikOzetListe->SetValue(r, c, Variant(s.Sutunlar[i].Adet));
            grAylikOzetListe->SetValue(r, c + 1, Variant(s.Sutunlar[i].Tutar));
            grAylikOzetListe->SetValue(r, c + 2, Variant(s.Sutunlar[i].Doviz));
        }
    }
}

// The ids of the selected rows, in the order the grid gives them. A cell that is no number reads
// as 0 and is left out.
QList<int> TKambiyoListeEkrani::SeciliBelgeler() const {
    QList<int> r;
    for (int i = 0; i < grListe->SelectedRecordCount(); ++i) {
        const int id = grListe->Value(grListe->SelectedRecordIndex(i), grID->Index()).toInt();
        if (id > 0) r << id;
    }
    return r;
}

// Prints or previews the selected papers through the cheque or the note design. True means that
// papers were chosen and the report was started, not that a page came out.
bool TKambiyoListeEkrani::SecilileriYazdir(bool Onizle) {
    const QList<int> idler = SeciliBelgeler();
    if (idler.isEmpty()) return false; // nothing chosen, nothing printed
    QString liste;
    // Each id is followed by a comma, the last one too: 12 and 7 give "12,7,".
    for (int id : idler)
        liste += QString::number(id) + u',';
    const bool senet = fKambiyoTuru == 3;
    const QString tasarim = senet ? QStringLiteral("Seneti Yazdır") : QStringLiteral("Çekleri Yazdır");
    const QString baslik =
        senet ? QStringLiteral("SEÇİLİ SENETLER YAZDIRILIYOR") : QStringLiteral("SEÇİLİ ÇEKLER YAZILIYOR");
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Liste Hazırlanıyor..."), false);
    // Ends the wait cursor on every way out, also when opening the data or printing throws.
    struct TBitir {
        ~TBitir() { Kitaplik::EkranArayuzu().KumSaati(false, {}, false); }
    } bitir;
    // The report's data must be opened before either branch below starts the report.
    OrtakIslemler::RaporKambiyoListesiAc(liste);
    // The preview takes the design's file name with its extension, the direct print the bare
    // design name.
    if (Onizle)
        FrxPreview::RaporYazdir(nullptr, FrxPreview::rptProgram, tasarim + QStringLiteral(".fr3"), baslik);
    else
        OrtakIslemler::RaporDosyasiYazdir(tasarim, baslik, false);
    return true;
}

// The values the report design can show, by variable name. They are read from the screen as it
// stands, so a filter changed since the last refresh prints its new values above the old rows.
QList<QPair<QString, Variant>> TKambiyoListeEkrani::RaporDegiskenleri() const {
    const auto aralik = [](const MurvaExpress::TvxDateEdit* A, const MurvaExpress::TvxDateEdit* B) {
        return Variant(Donusumler::TarihMetni(A->Date()) + QStringLiteral("  ") +
                       Donusumler::TarihMetni(B->Date()));
    };
    const auto evet = [](const QCheckBox* K) {
        return Variant(K->isChecked() ? QStringLiteral("Evet") : QStringLiteral("Hayır"));
    };
    static const char* const kAdlar[] = {"LİSTESİ", "ALINAN ÇEKLER", "VERİLEN ÇEKLER", "ALINAN SENETLER",
                                         "VERİLEN SENETLER"};
    // Entry 0 is the common last word, hence the 1 in the index: kind 2 takes entry 3 and gives
    // "ALINAN SENETLER LİSTESİ".
    QString ad = QString::fromUtf8(kAdlar[1 + (fKambiyoTuru & 3)]) + u' ' + QString::fromUtf8(kAdlar[0]);
    if (Sekmeler->currentIndex() == 1) ad += QStringLiteral(" (AYLIK ÖZET)");
    QList<QPair<QString, Variant>> r;
    // The document date range has its own variable name on received cheques and a shared one on
    // the other three kinds; a report design has to use the matching name.
    r << qMakePair(fKambiyoTuru == 0 ? QStringLiteral("AlindigiTarih") : QStringLiteral("TarihAraligi"),
                   aralik(aTarih1, aTarih2))
      << qMakePair(QStringLiteral("VadeAraligi"), aralik(aVade1, aVade2))
      << qMakePair(QStringLiteral("CariUnvani"), Variant(aUnvan->Caption()));
    if (!KambiyoKurallari::AlinanMi(fKambiyoTuru)) {
        // These names serve issued notes as well, although they speak of cheques.
        static const char* const kVerilen[] = {"OdenecekCekler", "OdenenCekler", "IadeAlinanCekler"};
        for (int i = 0; i < 3 && i < DurumKutulari.size(); ++i)
            r << qMakePair(QLatin1String(kVerilen[i]), evet(DurumKutulari[i]));
    } else {
        // The boxes in the list engine's order; "Tahsil Edildi" has no variable.
        static const char* const kAlinan[] = {"DCiroEdildi",  "DTahsilde", "DTeminatta", "DPortfoyde",
                                              "DKarsiliksiz", "DAvukatta", "DIadeEdildi"};
        r << qMakePair(QStringLiteral("DTumu"), evet(aDTumu));
        for (int i = 0; i < 7 && i < DurumKutulari.size(); ++i) {
            QString degisken = QLatin1String(kAlinan[i]);
            // The same box is captioned "Protesto" on received notes, so its variable changes name
            // with it.
            if (fKambiyoTuru == 2 && i == dkKarsiliksiz) degisken = QStringLiteral("DProtesto");
            r << qMakePair(degisken, evet(DurumKutulari[i]));
        }
    }
    r << qMakePair(QStringLiteral("RaporAdi"), Variant(ad));
    return r;
}

// Setting numbers 1 to 4 hold the user's captions for the four special codes. A blank one falls
// back to the numbered default, so the second column becomes "Özel Kod 2".
void TKambiyoListeEkrani::OzelKodBasliklari() {
    for (int i = 0; i < 4; ++i) {
        Variant v;
        try {
            ProgramAyarlari::AyarDegeriOku(uint8_t(i + 1), v);
        } catch (const Exception&) {
            // A setting that cannot be read leaves its column's caption as it was, and the others
            // are still tried.
            continue;
        }
        const QString t = v.isNullOrEmpty() ? QString() : v.toString().trimmed();
        grOzelKod[size_t(i)]->SetCaption(t.isEmpty() ? QStringLiteral("Özel Kod %1").arg(i + 1) : t);
    }
}

// Runs KambiyoSonIslemBul for the focused document and then refills the screen. The result also
// covers the refill: false can mean that the filter was refused after that call had already
// succeeded.
bool TKambiyoListeEkrani::DurumunuGuncelle() {
    const int r = grListe->FocusedRecordIndex();
    const int id = r >= 0 && grListe->RecordCount() > 0 ? grListe->Value(r, grID->Index()).toInt() : 0;
    if (id < 1) {
        Kitaplik::Bildir(QStringLiteral("Lütfen listeden bir kayıt seçiniz"), QStringLiteral("DİKKAT !"),
                         Kitaplik::mrDikkat1);
        return false;
    }
    try {
        Kitaplik::KambiyoSonIslemBul(id);
    } catch (const Exception& e) {
        Kitaplik::Bildir(e.message(), QStringLiteral("DİKKAT !"), Kitaplik::mrHata);
        return false;
    }
    const bool tamam = Hazirla();
    // The row number was taken before the refill, so if the document no longer fits the filter,
    // the focus lands on the one that moved into its place, or on the last row.
    if (grListe->RecordCount() > 0) {
        grListe->SetFocusedRecordIndex(std::clamp(r, 0, grListe->RecordCount() - 1));
        grListe->SetFocusedColumn(grBelgeNo);
    }
    return tamam;
}

// Reads the document again by its id, because the grid holds the account's title while the file
// list needs its code. Without a database, a focused row or a stored document nothing opens.
void TKambiyoListeEkrani::DosyaListesi() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    const int r = grListe->FocusedRecordIndex();
    if (!db || r < 0 || grListe->RecordCount() == 0) return;
    OrtakIslemler::TKambiyoKayitlari k;
    const int id = grListe->Value(r, grID->Index()).toInt();
    if (id > 0 && OrtakIslemler::KambiyoKaydiniOku(*db, nullptr, id, k))
        KambiyoEkranlari::DosyaListesiAc(k.ID, k.BELGE_NO, k.VADESI, k.CARI_KOD);
}

void TKambiyoListeEkrani::Detaylar() {
    const int r = grListe->FocusedRecordIndex();
    if (r < 0 || grListe->RecordCount() == 0) return;
    const int id = grListe->Value(r, grID->Index()).toInt();
    // The second argument follows the kind: 13 for received cheques up to 16 for issued notes.
    if (id > 0) CekHareketleri_SanalOrnegi()->Execute(id, 13 + fKambiyoTuru);
}

// Hands the four screens to the module registry. The table is built on the first call and kept; no
// screen is created until its factory runs.
void KambiyoListeEkranlariniKaydet() {
    static const std::vector<TFrameSinifi> siniflar = [] {
        std::vector<TFrameSinifi> r;
        const char* const adlar[] = {"TAlinanCek_Liste", "TVerilenCek_Liste", "TAlinanSenet_Liste",
                                     "TVerilenSenet_Liste"};
        for (int tur = 0; tur < 4; ++tur) {
            const QString ad = QString::fromLatin1(adlar[tur]);
            // The kind and the name are captured by value, since the factory is called long after
            // the loop variables are gone.
            r.push_back({ad, [tur, ad] {
                             QWidget* w = nullptr;
                             switch (tur) {
                             case 0:
                                 w = new TAlinanCek_Liste;
                                 break;
                             case 1:
                                 w = new TVerilenCek_Liste;
                                 break;
                             case 2:
                                 w = new TAlinanSenet_Liste;
                                 break;
                             default:
                                 w = new TVerilenSenet_Liste;
                             }
                             // Gives the new screen the name it is registered under, so both come
                             // from the one list above.
                             EkranAdiVer(w, ad);
                             return w;
                         }});
        }
        return r;
    }();
    for (const TFrameSinifi& s : siniflar)
        ModulKaydi::EkranSinifiEkle(s);
}
