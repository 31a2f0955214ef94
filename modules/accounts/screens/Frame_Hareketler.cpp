/*
 * Shows one current account's statement: movements with running balances in the first tab, and
 * side lists in tabs that appear only while they have rows. A prepare run passes through
 * HazirlaBasladi (clear and check), HazirlaIsi (read and write cells) and HazirlaBitti (balances
 * and focus). fEkstre and fSekmeVerisi hold the data read, and a grid's record index is also the
 * index into them, so data and rows must be replaced together. Balances depend on the order shown,
 * so sorting and filtering recompute them, and reports check that they are current. Changing the
 * account, dates or currency choice empties the grids until the next run.
 */
#include "modules/accounts/screens/Frame_Hareketler.h"

#include "core/db/KitaplikFinans.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/OrtakBelgeIslemleri.h"
#include "core/lib/TarihAraliklari.h"
#include "modules/accounts/CariEkranlariArayuzu.h"
#include "modules/accounts/screens/CariEkstreRaporu.h"
#include "modules/common/HucreDegeri.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/MurvaExpressIslem.h"
#include "ui/framework/SiraNumarasi.h"
#include "ui/framework/VxTarihAraligi.h"
#include "ui/framework/cxGridUtils.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <array>

using namespace CariEkstresi;
using namespace CariEkstreSekmeleri;
using namespace MurvaExpress;

namespace {

// The movements grid's columns, in the order of CariEkstresi::Sutunlar().
enum TSutun {
    // The values count from 0 and serve both as grid column indexes and as positions while the
    // constructor walks Sutunlar(). A column added or moved there must be added or moved here too,
    // or cells are written and formatted under a neighbour's heading.
    sSIRANO,
    sIslemID,
    sTarih,
    sIslemTurKodu,
    sIslemTurAdi,
    sCariKod,
    sCARI_ADRES_KODU,
    sVadesi,
    sBelgeNo,
    sAciklama,
    sBorc,
    sAlacak,
    sBorcBakiye,
    sAlacakBakiye,
    sBakiye,
    sDovizKuru,
    sBorcDoviz,
    sAlacakDoviz,
    sBorcBakiyeDoviz,
    sAlacakBakiyeDoviz,
    sBakiyeDoviz,
    sDovizCinsi,
    sOrjinalBelge,
    sOzelKod1Kodu,
    sOzelKod1,
    sOzelKod2Kodu,
    sOzelKod2,
    sOzelKod3Kodu,
    sOzelKod3,
    sOzelKod4Kodu,
    sOzelKod4,
    sOzelKod5Kodu,
    // Special codes 5 to 10 have a code column but no name column, so six places, 31 to 36, pass
    // here with one enumerator. The three dates then take 37 to 39, the three amounts 40 to 42,
    // and sISLEMTARIHI is 43.
    sOzelTarih1 = sOzelKod5Kodu + 6,
    sOzelTutar1 = sOzelTarih1 + 3,
    sISLEMTARIHI = sOzelTutar1 + 3,
    sEntegre,
    sKoyu
};

using HucreDegeri::Metin;
using HucreDegeri::Para;
using HucreDegeri::Tarih;

QString YanGorunumAdi(TSekme s) {
    // A kind without a case ends in an empty name, so a new tab kind needs a line here and another
    // in YanSutunlar.
    switch (s) {
    case skKambiyo:
        return QStringLiteral("grKambiyo");
    case skTeklifler:
        return QStringLiteral("grCariTeklifler");
    case skAlinanSiparisler:
        return QStringLiteral("grAlinanSiparisler");
    case skVerilenSiparisler:
        return QStringLiteral("grVerilenSiparisler");
    case skIrsaliyeler:
        return QStringLiteral("grCariIrsaliyeler");
    case skIptal:
        return QStringLiteral("grIptalEvraklar");
    case skOzet:
        return QStringLiteral("grCariOzet");
    }
    return {};
}

// The side views' columns: the field, its caption, its kind and format, and the amounts and
// quantities summed in the footer in their own format (quantities show nothing for zero).
using MurvaExpress::TListeSutunu;
// The three sections are for positive, negative and zero values. At least two and at most eight
// decimals are shown, so 1.5 has two and 0.12345 keeps all five.
constexpr const char* kMiktarBicimi = ",0.00######;-,0.00######;''";
constexpr const char* kParaBicimi = ",0.00;-,0.00";
constexpr const char* kKambiyoTutarBicimi = "#,##0.00 TL";
constexpr const char* kOzetBicimi = ",0.00 TL;-,0.00 TL";

// Also used for some figures, such as ADET and BIRIM_FIYAT_DOVIZ, which then get neither a format
// nor a footer sum.
constexpr TListeSutunu Yazi(const char* Alan, const char16_t* Baslik) {
    return {.Alan = Alan, .Baslik = Baslik, .Tur = ""};
}
// Overloads the HucreDegeri::Tarih brought in above. Two text arguments choose this column helper;
// the single value passed in HareketleriYaz chooses the cell helper.
constexpr TListeSutunu Tarih(const char* Alan, const char16_t* Baslik) {
    return {.Alan = Alan, .Baslik = Baslik, .Tur = "DateTime"};
}
constexpr TListeSutunu Tutar(const char* Alan, const char16_t* Baslik, const char* Bicim) {
    return {.Alan = Alan,
            .Baslik = Baslik,
            .Tur = "Currency",
            .Bicim = Bicim,
            .Toplam = skSum,
            .ToplamBicimi = Bicim};
}
constexpr TListeSutunu Miktar(const char* Alan, const char16_t* Baslik) {
    return {.Alan = Alan,
            .Baslik = Baslik,
            .Tur = "Float",
            .Bicim = kMiktarBicimi,
            .Toplam = skSum,
            .ToplamBicimi = kMiktarBicimi};
}

// clang-format off
constexpr TListeSutunu kKambiyoSutunlari[] = {
    Yazi("ID", u"Kayıt No"), Yazi("KAMBIYO_TURU", u"Kambiyo Türü"), Yazi("SONDURUM", u"Durum"),
    Yazi("BELGE_NO", u"Kambiyo No"), Tarih("TARIH_SON_ISLEM", u"Son İşlem Tarihi"), Tarih("VADESI", u"Vadesi"),
    Yazi("KESIDECI", u"Keşideci"), Yazi("BANKA", u"Banka"), Yazi("SUBE", u"Şube"),
    Tutar("TUTAR", u"Tutar", kKambiyoTutarBicimi)};
// SN is not asked of the data: SekmeyiYaz recognises the name and writes the row number. The other
// names are looked up in the row as spelled here.
constexpr TListeSutunu kTeklifSutunlari[] = {
    Yazi("SN", u"S.N."), Tarih("TARIH", u"Tarih"), Yazi("BELGE_NO", u"Teklif No"), Yazi("ISLEM_KODU", u"İşlem Türü"),
    Yazi("ACIKLAMA", u"Açıklama"), Tutar("TUTAR", u"Tutar", kParaBicimi), Yazi("DURUM", u"Durum")};
constexpr TListeSutunu kIrsaliyeSutunlari[] = {
    Yazi("SN", u"S.N."), Tarih("TARIH", u"İrsaliye Tarihi"), Yazi("BELGE_NO", u"İrsaliye No"), Yazi("SAAT", u"Saat"),
    Yazi("ISLEM_KODU", u"İşlem Türü"), Yazi("ACIKLAMA", u"Açıklama"), Tutar("TUTAR", u"Tutar", kParaBicimi),
    Yazi("DURUM", u"Durum")};
// The type shown comes from ISLEM_KODU2, while SatirAc opens a row of this view by its ISLEM_KODU
// field.
constexpr TListeSutunu kIptalSutunlari[] = {
    Yazi("SN", u"S.N."), Tarih("TARIH", u"Tarih"), Yazi("BELGE_NO", u"Belge No"), Yazi("ISLEM_KODU2", u"İşlem Türü"),
    Yazi("ACIKLAMA", u"Açıklama"), Tutar("TUTAR", u"Tutar", kParaBicimi)};
constexpr TListeSutunu kOzetSutunlari[] = {
    Yazi("SN", u"S.N."), Yazi("ISLEM_KODU", u"İşlem Türü"), Yazi("ADET", u"İşlem Sayısı"),
    Tutar("TOPLABORC", u"Borç Toplamı", kOzetBicimi), Tutar("TOPLAALACAK", u"Alacak Toplamı", kOzetBicimi),
    Tutar("TOPLADOVIZLIBORC", u"Döviz Borç Toplamı", kOzetBicimi),
    Tutar("TOPLADOVIZLIALACAK", u"Döviz Alacak Toplamı", kOzetBicimi)};
constexpr TListeSutunu kAlinanSiparisSutunlari[] = {
    Yazi("BELGE_NO", u"BELGE NO"), Tarih("TESLIM_TARIH", u"TESLİM TARİHİ"), Tarih("TARIH", u"TARİH"),
    Yazi("STOK_ADI", u"STOK ADI"), Yazi("DOVIZ_CINSI", u"DÖVİZ CİNSİ"), Yazi("BIRIM_FIYAT_DOVIZ", u"DÖVİZ BİRİM FİYATI"),
    Tutar("DOVIZLI_ALACAK", u"DÖVİZ TUTAR", kParaBicimi), Miktar("TOPLAM_SIPARIS_MIKTARI", u"SİPARİŞ MİKTARI"),
    Miktar("SEVKEDILENMIKTAR", u"SEVK EDİLEN"), Miktar("KALAN_MIKTAR", u"KALAN MİKTAR")};
// The shipped quantity is SEVK_EDILEN_MIKTAR here and SEVKEDILENMIKTAR in the list above, and the
// column order differs too, so the two tables are not copies of each other.
constexpr TListeSutunu kVerilenSiparisSutunlari[] = {
    Yazi("BELGE_NO", u"BELGE NO"), Tarih("TARIH", u"TARİH"), Tarih("TESLIM_TARIH", u"TESLİM TARİHİ"),
    Yazi("STOK_ADI", u"STOK ADI"), Yazi("DOVIZ_CINSI", u"DÖVİZ CİNSİ"), Yazi("BIRIM_FIYAT_DOVIZ", u"DÖVİZ BİRİM FİYAT"),
    Yazi("DOVIZLI_BORC", u"DÖVİZ TUTAR"), Miktar("TOPLAM_SIPARIS_MIKTARI", u"SİPARİŞ MİKTARI"),
    Miktar("SEVK_EDILEN_MIKTAR", u"SEVK EDİLEN"), Miktar("KALAN_MIKTAR", u"KALAN MİKTAR")};
// clang-format on

std::span<const TListeSutunu> YanSutunlar(TSekme s) {
    // The spans look at constant arrays that live as long as the program, so callers may keep
    // them. The position in a table is also the grid's column index, which SekmeyiYaz relies on.
    switch (s) {
    case skKambiyo:
        return kKambiyoSutunlari;
    case skTeklifler:
        return kTeklifSutunlari;
    case skIrsaliyeler:
        return kIrsaliyeSutunlari;
    case skIptal:
        return kIptalSutunlari;
    case skOzet:
        return kOzetSutunlari;
    case skAlinanSiparisler:
        return kAlinanSiparisSutunlari;
    case skVerilenSiparisler:
        return kVerilenSiparisSutunlari;
    }
    return {};
}

// The two order views are banded, their columns in one band under the tab's caption.
TcxGridTableView* YanGrid(QWidget* Sahip, TSekme Sekme, const QString& Ad) {
    const bool bantli = Sekme == skAlinanSiparisler || Sekme == skVerilenSiparisler;
    TcxGridTableView* g = bantli ? new TcxGridBandedTableView(Sahip) : new TcxGridTableView(Sahip);
    g->setObjectName(Ad);
    // The constant table is copied because the band number has to be set on each column. Both
    // calls view the same array, so the two iterators belong together.
    QList<TListeSutunu> sutunlar(YanSutunlar(Sekme).begin(), YanSutunlar(Sekme).end());
    if (bantli) {
        const int bant = g->AddBand(SekmeBasligi(Sekme));
        for (TListeSutunu& t : sutunlar)
            t.Bant = bant;
    }
    MurvaExpress::SutunlariKur(g, sutunlar);
    g->SetEditing(false);
    g->SetShowFooter(true);
    return g;
}

} // namespace

TCari_Hareketler::TCari_Hareketler(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("Cari_Hareketler"));
    fKontrol = new TFrameKontrol(this);
    fKontrol->setObjectName(QStringLiteral("FrameKontrol1"));
    fKontrol->Baslik = QStringLiteral("Cari Hareketler");
    fKontrol->Komutlar = {fkHazirla, fkYazdir, fkOnIzleme, fkBul};
    fKontrol->OnKomutHazirlaBasladi = [this](QObject*, bool& Dur) { HazirlaBasladi(Dur); };
    fKontrol->OnKomutHazirla = [this](QObject*) { HazirlaIsi(); };
    fKontrol->OnKomutHazirlaBitti = [this](QObject*) { HazirlaBitti(); };
    fKontrol->OnKomutBul = [this](QObject*) {
        // The page in front is normally the grid itself; otherwise the first grid found inside the
        // page gets the find panel.
        if (auto* g = qobject_cast<TcxGridTableView*>(fSekmeler->currentWidget()))
            g->ShowFindPanel();
        else if (fSekmeler->currentWidget())
            if (auto* g = fSekmeler->currentWidget()->findChild<TcxGridTableView*>()) g->ShowFindPanel();
    };
    fKontrol->Bildirimler().OnDonemDegisti = [this](QObject*) { fTarih->CalismaDoneminiGuncelle(); };
    fRaporVerisi = new CariEkstreRaporu::TCariHareketlerVeriSeti(this);
    // The preview of the movement list: only from the movements tab.
    fKontrol->OnKomutOnIzleme = [this](QObject*) {
        if (fSekmeler->currentIndex() != 0) return;
        // Filling the report table may recompute the balances and write many cells, so painting is
        // held until the rows are copied.
        fGrid->setUpdatesEnabled(false);
        fRaporVerisi->Satirlar = RaporTablosunuDoldur();
        fRaporVerisi->CariUnvanlari = {{CariKaydi.Kodu, CariKaydi.Unvani}};
        fGrid->setUpdatesEnabled(true);
        // The rows were copied above, before the preview exists; the callback only hands them to
        // the active report. It passes no variables, unlike EkstreRaporunuHazirla, which adds the
        // filter texts and valuation.
        FrxPreview::RaporYazdir(
            [this] {
                if (!FrxPreview::BaskiOnIzleme) return;
                FrxCxReport::TfrxcxReport& r = *FrxPreview::BaskiOnIzleme->AktifRapor();
                CariEkstreRaporu::RaporuHazirla(r, *fRaporVerisi, {});
            },
            FrxPreview::rptProgram, CariEkstresi::OnizlemeTasarimi, CariEkstresi::OnizlemeBasligi);
    };
    // The generic print: the grid as shown, with the filters' texts.
    fKontrol->OnKomutYazdirBasladi = [this](QObject*, bool&) {
        fKontrol->RaporAdi = CariEkstresi::ListeRaporAdi;
        // The grid of the tab in front is handed over, so printing from a side tab prints that
        // list and not the movements.
        if (auto* g = qobject_cast<TcxGridTableView*>(fSekmeler->currentWidget()))
            fKontrol->YazdirmaAyarlari.cxControl = g->Site();
    };
    fKontrol->OnRaporDegiskenleriniDoldur = [this](QObject*) {
        if (!FrxPreview::BaskiOnIzleme) return;
        FrxCxReport::TfrxcxReport& r = *FrxPreview::BaskiOnIzleme->AktifRapor();
        const QMap<QString, Variant> v = EkstreDegiskenleri();
        // Only these names are copied into the report. A name missing from the map yields a
        // default Variant rather than an error.
        for (const char* ad : {"Cari_Unvani", "TarihAraligi", "VadeAraligi", "RaporDovizAdi",
                               "RaporDovizKuru", "DovizCinsi", "OrjinalBelge", "RaporAdi"})
            r.Degisken(QString::fromLatin1(ad), v.value(QString::fromLatin1(ad)));
    };
    auto* yazdir = new QAction(QStringLiteral("Cari Hesap Ekstresi"), this);
    yazdir->setObjectName(QStringLiteral("ActCariHareketYazdir"));
    yazdir->setShortcut(QKeySequence(Qt::ALT | Qt::Key_E));
    yazdir->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    yazdir->setToolTip(QStringLiteral("Cari hesap ekstresini yazdırır"));
    yazdir->setProperty("Category", QStringLiteral("Yazdır"));
    // A command of the screen's own: on the main window's command panel beside the generic ones.
    auto* yazdirIslemi = new MurvaExpress::TOzelIslem(this);
    yazdirIslemi->setObjectName(QStringLiteral("Islem_CariHareketYazdir"));
    yazdirIslemi->SetForm(this);
    yazdirIslemi->SetAksiyon(yazdir);
    yazdirIslemi->OnGerceklestir = [this] { EkstreYazdir(); };
    // The shortcut starts the command object instead of calling EkstreYazdir itself, so the
    // statement is printed through the same command whichever way it is asked for.
    connect(yazdir, &QAction::triggered, yazdirIslemi, [yazdirIslemi] { yazdirIslemi->Baslat(); });
    // A shortcut scoped to a widget and its children works only on a widget that holds the action,
    // so without this Alt+E would do nothing here.
    addAction(yazdir);

    // ---- filters
    auto* filtre = new QGroupBox(this);
    filtre->setObjectName(QStringLiteral("lyFiltre"));
    auto* f = new QGridLayout(filtre);
    fCariKodu = new KodGirisi::TvxKodEdit(filtre);
    fCariKodu->setObjectName(QStringLiteral("aCariKodu"));
    fCariKodu->KarakterTipi = ktBuyuk;
    fUnvan = new TcxLabel(filtre);
    fUnvan->setObjectName(QStringLiteral("aUnvan"));
    // CariKaydi is the last account accepted. A changed code is first checked against the
    // accounts, and then CariKoduDegisti loads the record and resets the screen for it.
    fCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        // Passing through the field leaves the statement on screen as it is.
        if (!CariKaydi.Kodu.isEmpty() && fCariKodu->EditText().trimmed() == CariKaydi.Kodu) return;
        KodGirisi::CariKoduKontrolEt(fCariKodu, fUnvan, CariKaydi);
        CariKoduDegisti();
    };
    fCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::CariKoduListedenSec(fCariKodu, fUnvan, CariKaydi);
        CariKoduDegisti();
    };
    f->addWidget(new QLabel(QStringLiteral("Cari Hesap"), filtre), 0, 0);
    f->addWidget(fCariKodu, 0, 1);
    f->addWidget(fUnvan, 0, 2, 1, 3);
    fTarih = new TvxTarihAraligi(filtre);
    fTarih->setObjectName(QStringLiteral("aTarihAraligi"));
    fTarih->SetDonem(tadCalisilanYil);
    fVade = new TvxTarihAraligi(filtre);
    fVade->setObjectName(QStringLiteral("aVadeAraligi"));
    fVade->SetDonem(tadTumKayitlar);
    f->addWidget(new QLabel(QStringLiteral("Tarih Aralığı"), filtre), 1, 0);
    f->addWidget(fTarih, 1, 1, 1, 2);
    f->addWidget(new QLabel(QStringLiteral("Vade Tarihi"), filtre), 2, 0);
    f->addWidget(fVade, 2, 1, 1, 2);

    auto* doviz = new QGroupBox(QStringLiteral("DÖVİZ CİNSİ"), filtre);
    auto* d = new QGridLayout(doviz);
    fTumu = new QCheckBox(QStringLiteral("Tümü"), doviz);
    fTumu->setObjectName(QStringLiteral("aDovizCinsiTumu"));
    fTumu->setChecked(true);
    fDovizGrubu = new QWidget(doviz);
    fDovizGrubu->setObjectName(QStringLiteral("LYDOVIZSORGU"));
    auto* dg = new QHBoxLayout(fDovizGrubu);
    dg->setContentsMargins(0, 0, 0, 0);
    fDoviz = new TvxImageComboBox(fDovizGrubu);
    fDoviz->setObjectName(QStringLiteral("aDovizCinsi"));
    KavData::DovizCinsiKutusuDoldur(fDoviz, false);
    fOrjinal = new TvxImageComboBox(fDovizGrubu);
    fOrjinal->setObjectName(QStringLiteral("aOrjinalDoviz"));
    // The values 0 and 1 go into the filter's OrjinalDoviz as they are; a box left empty becomes
    // -1 in Filtre.
    fOrjinal->Properties()->Add(QStringLiteral("Yerel Para"), Variant(0));
    fOrjinal->Properties()->Add(QStringLiteral("Döviz"), Variant(1));
    dg->addWidget(fDoviz);
    dg->addWidget(new QLabel(QStringLiteral("Döviz"), fDovizGrubu));
    dg->addWidget(fOrjinal);
    fDovizGrubu->setEnabled(false);
    d->addWidget(fTumu, 0, 0);
    d->addWidget(fDovizGrubu, 0, 1);
    fKurCinsi = new TvxImageComboBox(doviz);
    fKurCinsi->setObjectName(QStringLiteral("aDovizKuruCinsi"));
    // The index doubles as the stored value, 0 to 9, and is the same number as the account's
    // DOVIZ_KURU, which CariKoduDegisti puts into this box.
    for (int i = 0; i < 10; ++i)
        fKurCinsi->Properties()->Add(QString::fromUtf16(DegerlemeKurTurleri[i]), Variant(i));
    fKurCinsi->SetEditValue(Variant(0));
    fKur = new TvxCurrencyEdit(doviz);
    fKur->setObjectName(QStringLiteral("aDegerlemeKuru"));
    fKur->Properties()->DisplayFormat = QStringLiteral(",0.########;-,0.########");
    d->addWidget(new QLabel(QStringLiteral("Değerleme"), doviz), 1, 0);
    d->addWidget(fKurCinsi, 1, 1);
    d->addWidget(fKur, 1, 2);
    f->addWidget(doviz, 1, 3, 2, 2);
    f->setColumnStretch(4, 1);

    // Connected only after the defaults are set, because the handlers clear fGrid, which is
    // created further down. Ticking the box also empties both currency boxes, so unticking it
    // later starts with no currency chosen rather than an old one.
    connect(fTumu, &QCheckBox::toggled, this, [this](bool Tumu) {
        fDovizGrubu->setEnabled(!Tumu);
        if (Tumu) {
            fDoviz->SetEditValue(Variant::null());
            fOrjinal->SetEditValue(Variant::null());
        }
        GridleriTemizle();
    });
    // CariKoduDegisti changes several boxes in a row with fDolduruluyor set, then clears the grids
    // and reads the rate itself. The guard spares a rate lookup for each box.
    const auto degisti = [this] {
        if (fDolduruluyor) return;
        GridleriTemizle();
        DegerlemeKuruGetir();
    };
    fTarih->OnChange = [degisti](TvxTarihAraligi*) { degisti(); };
    fVade->OnChange = [degisti](TvxTarihAraligi*) { degisti(); };
    connect(fDoviz, &TcxCustomEdit::editValueChanged, this, degisti);
    connect(fOrjinal, &TcxCustomEdit::editValueChanged, this, degisti);
    // The kind of rate affects only the valuation, not the rows or their balances, so the grids
    // are kept.
    connect(fKurCinsi, &TcxCustomEdit::editValueChanged, this, [this] { DegerlemeKuruGetir(); });

    // ---- the grid and its tabs
    fSekmeler = new QTabWidget(this);
    fSekmeler->setObjectName(QStringLiteral("cxGrid1"));
    fGrid = new TcxGridTableView(fSekmeler);
    fGrid->setObjectName(QStringLiteral("grCariHareket"));
    // The captions come from the settings; if they cannot be read, an empty map leaves the
    // standard captions and the screen still opens.
    const QMap<QString, QString> ozel = [] {
        try {
            return OzelAlanBasliklari();
        } catch (...) {
            return QMap<QString, QString>();
        }
    }();
    {
        // The statement's columns as the engine lists them; their kinds and formats by place.
        static constexpr const char* kPara = ",0.00;-,0.00";
        static constexpr const char* kOzelTutar = ",0.00#####;-,0.00#####;''";
        static constexpr const char* kKur = ",0.0000 ;-,0.0000";
        QList<MurvaExpress::TListeSutunu> sutunlar;
        int i = 0;
        for (const TEkstreSutunu& s : Sutunlar()) {
            MurvaExpress::TListeSutunu t{.Alan = s.Ad, .Baslik = s.Baslik, .Tur = "", .Gorunur = s.Gorunur};
            // The kind is chosen by position, so i must advance once for each column. For example,
            // 14 (sBakiye) lies within 10 to 14 and becomes Currency, 15 (sDovizKuru) becomes
            // Float with four decimals, and 41 lies within 40 to 42 and takes the special amount
            // format.
            if (i == sTarih || i == sVadesi || (i >= sOzelTarih1 && i < sOzelTarih1 + 3) || i == sISLEMTARIHI)
                t.Tur = "DateTime";
            else if ((i >= sBorc && i <= sBakiye) || (i >= sBorcDoviz && i <= sBakiyeDoviz)) {
                t.Tur = "Currency";
                t.Bicim = kPara;
            } else if (i >= sOzelTutar1 && i < sOzelTutar1 + 3) {
                t.Tur = "Float";
                t.Bicim = kOzelTutar;
            } else if (i == sDovizKuru) {
                t.Tur = "Float";
                t.Bicim = kKur;
            } else if (i == sIslemID || i == sIslemTurKodu || i == sDovizCinsi || i == sOrjinalBelge)
                t.Tur = "Integer";
            sutunlar << t;
            ++i;
        }
        MurvaExpress::SutunlariKur(fGrid, sutunlar, {.Onek = QStringLiteral(""), .EnAzGenislik = 0});
        // The special codes take the captions the settings give them.
        for (const TEkstreSutunu& s : Sutunlar()) {
            // A setting that is blank or says just "Kodu" tells the user nothing, so the standard
            // caption stays.
            const QString b = ozel.value(QString::fromLatin1(s.Ad)).trimmed();
            if (!b.isEmpty() && b != QLatin1String("Kodu"))
                fGrid->ColumnByName(QString::fromLatin1(s.Ad))->SetCaption(b);
        }
    }
    // The number is taken from fEkstre while drawing and is not stored in a cell. The bounds check
    // matters because GridleriTemizle empties fEkstre before the grid's rows, so for a moment a
    // row has no data behind it.
    fGrid->Columns(sSIRANO)->OnGetDisplayText = [this](TcxGridColumn*, int Kayit, QString& Metin) {
        Metin = Kayit >= 0 && Kayit < int(fEkstre.Satirlar.size())
                    ? SatirNoMetni(fEkstre.Satirlar[size_t(Kayit)].SiraNo)
                    : QString();
    };
    KavData::DovizCinsiSutunu(fGrid->Columns(sDovizCinsi));
    KavData::BelgeParaSutunu(fGrid->Columns(sOrjinalBelge));
    fGrid->Columns(sBakiye)->OnGetDisplayText = [](TcxGridColumn*, int, QString&) {};
    fGrid->SetEditing(false);
    fGrid->Filtering().SetShowFilterRow(true);
    fGrid->AddFooterSummary(fGrid->Columns(sSIRANO), skCount, QStringLiteral("#"));
    for (int c : {int(sBorc), int(sAlacak), int(sBorcDoviz), int(sAlacakDoviz), int(sOzelTutar1),
                  int(sOzelTutar1) + 1, int(sOzelTutar1) + 2})
        fGrid->AddFooterSummary(fGrid->Columns(c), skSum, CariEkstresi::ParaBicimi);
    // Adding up running balances would give a meaningless figure, so these footers get no
    // automatic sum. The items must still exist, because BakiyeleriHesapla finds them by column
    // and writes its own totals there.
    for (int c : {int(sBakiye), int(sBakiyeDoviz), int(sBorcBakiyeDoviz), int(sAlacakBakiyeDoviz)})
        fGrid->AddFooterSummary(fGrid->Columns(c), skNone, QString());
    fGrid->SetShowFooter(true);
    // The carried-forward row in bold.
    fGrid->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool&) {
        // RecordIndex is the position in fEkstre whatever the sort order, so the bold stays with
        // the carried-forward row when it moves.
        if (Hucre.RecordIndex >= 0 && Hucre.RecordIndex < int(fEkstre.Satirlar.size()) &&
            fEkstre.Satirlar[size_t(Hucre.RecordIndex)].Devir)
            if (Hucre.Canvas) {
                QFont f = Hucre.Canvas->font();
                f.setBold(true);
                Hucre.Canvas->setFont(f);
            }
    };
    fSekmeler->addTab(fGrid, HareketlerSekmesi);
    const auto acilir = [this](TcxGridTableView* g) {
        GridSatiriAcilir(g, [this](TcxGridTableView* s) { SatirAc(s); });
    };
    acilir(fGrid);
    // The side grids are built once and kept hidden outside the tabs; SekmeleriAyarla attaches
    // them when they have rows. Their index is the TSekme value. Summary rows stand for several
    // documents, so that view gets no open action.
    for (int s = 0; s < SekmeSayisi; ++s) {
        const TSekme t = TSekme(s);
        fSekmeGridleri[s] = YanGrid(fSekmeler, t, YanGorunumAdi(t));
        fSekmeSayfalari[s] = fSekmeGridleri[s];
        fSekmeGridleri[s]->hide();
        if (t != skOzet) acilir(fSekmeGridleri[s]);
    }
    fGrid->Columns(sAciklama)->SetWidth(300);
    fGrid->Columns(sBakiye)->SetWidth(150);
    fGrid->Columns(sIslemTurAdi)->SetWidth(150);
    fGrid->Columns(sTarih)->SetWidth(90);
    for (int c : {int(sBorc), int(sAlacak)})
        fGrid->Columns(c)->SetWidth(120);
    SekmeleriAyarla();

    // The balances follow every sort and filter of the rows.
    GridDuzeniniIzle(
        fGrid, this, [this] { SiralamaDegisti(); },
        [this] {
            // fHesaplaniyor ignores rearrangements made by the calculation itself, and an
            // ArrangeCount equal to fSonDuzen means the balances already match the order on
            // screen.
            if (!fHesaplaniyor && fGrid->ArrangeCount() != fSonDuzen) BakiyeleriHesapla();
        });

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(filtre);
    ana->addWidget(fSekmeler, 1);
}

CariEkstresi::TEkstreFiltresi TCari_Hareketler::Filtre() const {
    TEkstreFiltresi f;
    f.CariKodu = fCariKodu->EditText().trimmed();
    f.Tarih1 = fTarih->GetBaslangic();
    f.Tarih2 = fTarih->GetBitis();
    f.Vade1 = fVade->GetBaslangic();
    f.Vade2 = fVade->GetBitis();
    // A currency box left empty becomes -1, meaning no restriction. With Tümü ticked the boxes are
    // not read, and the filter's own defaults stand. With the box unticked, currency 1 chosen and
    // the other box empty, the filter carries 1 and -1.
    if (!fTumu->isChecked()) {
        const Variant d = fDoviz->EditValue(), o = fOrjinal->EditValue();
        f.DovizCinsi = d.isNullOrEmpty() ? -1 : d.toInt();
        f.OrjinalDoviz = o.isNullOrEmpty() ? -1 : o.toInt();
    }
    return f;
}

// Brings the screen in line with the code field. A known account supplies its rate kind and
// currency choice; an empty or unknown code resets CariKaydi and goes back to all currencies. The
// grids are then emptied, so rows of the former account never stand under the new one.
void TCari_Hareketler::CariKoduDegisti() {
    const bool bulundu = !fCariKodu->EditText().trimmed().isEmpty() &&
                         Kitaplik::CariKaydiOku(fCariKodu->EditText(), 0, CariKaydi);
    fDolduruluyor = true;
    if (bulundu) {
        // The box holds only 0 to 9, so a stored kind outside that range, such as -1 or 12, falls
        // back to 0.
        fKurCinsi->SetEditValue(
            Variant(CariKaydi.DOVIZ_KURU < 0 || CariKaydi.DOVIZ_KURU > 9 ? 0 : CariKaydi.DOVIZ_KURU));
        const TDovizSecimi s = HesapSecildi(&CariKaydi, DovizTumuAyari());
        fTumu->setChecked(s.Tumu);
        if (!s.Tumu) {
            fDoviz->SetEditValue(Variant(s.DovizCinsi));
            fOrjinal->SetEditValue(Variant(s.OrjinalDoviz));
        }
    } else {
        CariKaydi = {};
        fTumu->setChecked(true);
    }
    fDolduruluyor = false;
    GridleriTemizle();
    DegerlemeKuruGetir();
    // With the automatic setting on, a filled code field starts a prepare run at once. An unknown
    // code gets that far too, and is left to the check in HazirlaBasladi.
    if (fGrid->RecordCount() == 0 && !fCariKodu->EditText().trimmed().isEmpty() && OtomatikHazirlaAyari())
        Hazirla();
}

// Looks up the valuation rate for the account's currency, the chosen kind and the end of the
// period, and keeps the rate's date in fKurTarihi for the report. The inner call is qualified
// because the plain name would find this method.
void TCari_Hareketler::DegerlemeKuruGetir() {
    if (!Kitaplik::Oturum().FirmaVeritabani || CariKaydi.Kodu.isEmpty()) return;
    const Variant k = fKurCinsi->EditValue();
    try {
        fKur->SetEditValue(Variant(CariEkstresi::DegerlemeKuruGetir(
            *Kitaplik::Oturum().FirmaVeritabani, CariKaydi.DOVIZ_CINSI, k.isNullOrEmpty() ? 0 : k.toInt(),
            fTarih->GetBitis(), TDateTime::fromQDate(QDate::currentDate()), &fKurTarihi)));
    } catch (const std::exception&) {
        fKur->SetEditValue(Variant(Currency())); // no rate reachable: the valuation keeps the TL balance
    }
}

// Empties data, rows and side tabs together and leaves the filters and CariKaydi alone. The tabs
// are adjusted last, since that step decides by the row counts set to zero just before.
void TCari_Hareketler::GridleriTemizle() {
    fEkstre = {};
    fSekmeVerisi = {};
    fGrid->SetRecordCount(0);
    for (TcxGridTableView* g : fSekmeGridleri)
        g->SetRecordCount(0);
    SekmeleriAyarla();
}

void TCari_Hareketler::SekmeleriAyarla() {
    // The movements stay first; a side view shows only while it has rows.
    for (int s = 0; s < SekmeSayisi; ++s) {
        const bool gorunsun = fSekmeGridleri[s]->RecordCount() > 0;
        const int yer = fSekmeler->indexOf(fSekmeSayfalari[s]);
        // addTab appends, so the side tabs come out in TSekme order because GridleriTemizle has
        // removed them all before a new run.
        if (gorunsun && yer < 0)
            fSekmeler->addTab(fSekmeSayfalari[s], SekmeBasligi(TSekme(s)));
        else if (!gorunsun && yer >= 0) {
            // removeTab detaches the page without deleting it, so the same grid can be attached
            // again after a later run.
            fSekmeler->removeTab(yer);
            fSekmeSayfalari[s]->hide(); // a page taken off its tab must not show over the grid
        }
    }
}

void TCari_Hareketler::Hazirla() {
    // Going through the control runs the opening check and the closing step around HazirlaIsi;
    // calling HazirlaIsi directly would leave the balances uncomputed.
    fKontrol->Hazirla();
}

// Opens the screen on a given account. It repeats the steps the code field takes on exit, then
// prepares. As CariKaydi now holds that code, leaving the field afterwards does not clear the
// statement.
void TCari_Hareketler::Ac(const QString& CariKodu) {
    if (FrameEkrani() && !FrameEkranindaGoster(&FrameSinifi<TCari_Hareketler>(), true, true, false)) return;
    fCariKodu->SetEditValue(Variant(CariKodu));
    KodGirisi::CariKoduKontrolEt(fCariKodu, fUnvan, CariKaydi);
    CariKoduDegisti();
    Hazirla();
}

// Remembers the focused row, clears the screen and checks the filters; setting Dur refuses the
// run. The old rows are gone even when it is refused, so they cannot be taken for the result of
// the new filters. The two ranges are joined with ||, so when the first fails the second is not
// checked and only one message appears.
void TCari_Hareketler::HazirlaBasladi(bool& Dur) {
    CariHesapSecilmedi = false;
    fOdakSatiri = fGrid->FocusedRowIndex();
    const int odak = fGrid->FocusedRecordIndex();
    const Variant id = odak >= 0 ? fGrid->Value(odak, sIslemID) : Variant::null();
    // 0 means there is no document to return to: no row was focused, or it was the carried-forward
    // row, whose ID cell is never written. HazirlaBitti then goes by row position alone.
    fOdakIslemID = id.isNullOrEmpty() ? 0 : id.toInt();
    GridleriTemizle();
    const QString engel = HazirlikEngeli(Filtre());
    if (!engel.isEmpty()) {
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(engel), QStringLiteral("DİKKAT !"),
                                                Kitaplik::mrDikkat1, {Kitaplik::dgTamam}, Kitaplik::dgTamam,
                                                nullptr);
        // HazirlaBitti reads this flag: it moves the focus to the account field and skips
        // restoring the row.
        CariHesapSecilmedi = true;
        Dur = true;
        return;
    }
    // A period or maturity range whose start is after its end: the check says so itself.
    if (!TarihAraliklari::TarihAraligiKontrol(fTarih->GetBaslangic(), fTarih->GetBitis()) ||
        !TarihAraliklari::TarihAraligiKontrol(fVade->GetBaslangic(), fVade->GetBitis()))
        Dur = true;
}

void TCari_Hareketler::HazirlaIsi() {
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TEkstreFiltresi f = Filtre();
    // The cancel request arrives through the event loop: it is let in every few hundred rows.
    int sayac = 0;
    fEkstre = EkstreHazirla(*Kitaplik::Oturum().FirmaVeritabani, f, [&sayac] {
        // Events are let in at calls 512, 1024 and so on, while the cancel flag is returned on
        // every call. User input stays queued, so no click or key can change the filters in the
        // middle of the read.
        if (++sayac % 512 == 0) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return Kitaplik::Oturum().Komutlar.IslemIptalIstendi;
    });
    TSekmeFiltresi sf{f.CariKodu, f.Tarih1, f.Tarih2, f.Vade1, f.Vade2};
    // Without a currency filter the summary is made from the movements just read.
    const bool hareketlerden = f.DovizCinsi < 0 && f.OrjinalDoviz < 0 && !fEkstre.Iptal;
    fSekmeVerisi = SekmeleriHazirla(*Kitaplik::Oturum().FirmaVeritabani, sf,
                                    hareketlerden ? &fEkstre.Satirlar : nullptr);
    // The balance cells are still empty after this; HazirlaBitti fills them once the order of the
    // rows is known.
    HareketleriYaz();
    for (int s = 0; s < SekmeSayisi; ++s)
        SekmeyiYaz(TSekme(s));
    QApplication::restoreOverrideCursor();
}

void TCari_Hareketler::HareketleriYaz() {
    // The rows are new: an empty cell needs no write.
    const auto yaz = [this](int k, int c, const Variant& v) {
        if (!v.isNull()) fGrid->SetValue(k, c, v);
    };
    // The account and special-code name columns show names: each code is looked up once.
    QHash<QString, QString> cariAdlari{{CariKaydi.Kodu, CariKaydi.Unvani}};
    std::array<QHash<QString, QString>, 4> grupAdlari;
    const auto cariAdi = [&cariAdlari](const QString& Kod) {
        auto i = cariAdlari.find(Kod);
        if (i == cariAdlari.end()) {
            Kitaplik::TCariKaydi c;
            i = cariAdlari.insert(Kod, Kitaplik::CariKaydiOku(Kod, 0, c) ? c.Unvani : QString());
        }
        return *i;
    };
    // Sira, 0 to 3, picks both the cache and the group kind, because the same code may have
    // another name under each kind.
    const auto grupAdi = [&grupAdlari](int Sira, const QString& Kod) {
        static constexpr TGrupTuru turler[] = {gtOzelKod, gtOzelKod2, gtOzelKod3, gtOzelKod4};
        auto i = grupAdlari[size_t(Sira)].find(Kod);
        if (i == grupAdlari[size_t(Sira)].end()) {
            Kitaplik::TGrupKaydi g;
            const bool var = Kitaplik::GrupKaydiOku(Variant(Kod), 1, turler[Sira], g);
            // A special code kept as free text is its own name.
            i = grupAdlari[size_t(Sira)].insert(Kod, !var                   ? QString()
                                                     : g.GrupKodu.isEmpty() ? Kod
                                                                            : g.GrupAdi);
        }
        return *i;
    };
    fGrid->BeginUpdate();
    // Dropping to zero first is what makes the rows new. yaz skips null values, so a reused row
    // could keep a cell of the former statement.
    fGrid->SetRecordCount(0);
    fGrid->SetRecordCount(int(fEkstre.Satirlar.size()));
    for (size_t r = 0; r < fEkstre.Satirlar.size(); ++r) {
        const TEkstreSatiri& s = fEkstre.Satirlar[r];
        const int k = int(r);
        // The carried-forward row has no document, so it gets only the date, text and amounts
        // written below, plus the sKoyu mark.
        if (!s.Devir) {
            yaz(k, sIslemID, Variant(s.IslemID));
            yaz(k, sIslemTurKodu, Variant(s.IslemTurKodu));
            yaz(k, sIslemTurAdi, Metin(s.IslemTurAdi));
            if (!s.CariKod.isEmpty()) yaz(k, sCariKod, Metin(cariAdi(s.CariKod)));
            yaz(k, sCARI_ADRES_KODU, Metin(s.CariAdresKodu));
            yaz(k, sVadesi, Tarih(s.Vadesi));
            yaz(k, sBelgeNo, Metin(s.BelgeNo));
            if (s.DovizKuru != 0) yaz(k, sDovizKuru, Variant(s.DovizKuru));
            yaz(k, sDovizCinsi, Variant(s.DovizCinsi));
            yaz(k, sOrjinalBelge, Variant(s.OrjinalBelge));
            for (int i = 0; i < 4; ++i)
                if (!s.OzelKod[i].isEmpty()) {
                    // Codes 1 to 4 take two columns each, code then name: i = 2 writes column 27
                    // (sOzelKod3Kodu) and column 28 (sOzelKod3).
                    yaz(k, sOzelKod1Kodu + 2 * i, Variant(s.OzelKod[i]));
                    yaz(k, sOzelKod1 + 2 * i, Metin(grupAdi(i, s.OzelKod[i])));
                }
            // Codes 5 to 10 take one column each: i = 4 writes column 31 and i = 9 writes 36, the
            // last before the special dates.
            for (int i = 4; i < 10; ++i)
                if (!s.OzelKod[i].isEmpty()) yaz(k, sOzelKod5Kodu + i - 4, Variant(s.OzelKod[i]));
            for (int i = 0; i < 3; ++i) {
                if (!s.OzelTarih[i].isEmpty()) yaz(k, sOzelTarih1 + i, Variant(s.OzelTarih[i]));
                if (s.OzelTutar[i] != 0) yaz(k, sOzelTutar1 + i, Variant(s.OzelTutar[i]));
            }
            yaz(k, sISLEMTARIHI, Tarih(s.IslemTarihi));
            yaz(k, sEntegre, Metin(s.Entegre));
        } else {
            yaz(k, sKoyu, Variant(true));
        }
        yaz(k, sTarih, Tarih(s.Tarih));
        yaz(k, sAciklama, Metin(s.Aciklama));
        yaz(k, sBorc, Para(s.Borc));
        yaz(k, sAlacak, Para(s.Alacak));
        yaz(k, sBorcDoviz, Para(s.BorcDoviz));
        yaz(k, sAlacakDoviz, Para(s.AlacakDoviz));
    }
    fGrid->EndUpdate();
}

// Shows a statement made elsewhere, without reading the database. The rows are written before the
// balances, which take their order from the grid and need cells to write to. The side views keep
// what they had.
void TCari_Hareketler::EkstreyiGoster(CariEkstresi::TEkstre Ekstre) {
    fEkstre = std::move(Ekstre);
    HareketleriYaz();
    BakiyeleriHesapla();
    SekmeleriAyarla();
}

void TCari_Hareketler::SekmeyiYaz(TSekme Sekme) {
    TcxGridTableView* g = fSekmeGridleri[Sekme];
    const TSekmeVerisi& v = fSekmeVerisi.Veri[Sekme];
    const std::span<const TListeSutunu> sutunlar = YanSutunlar(Sekme);
    g->BeginUpdate();
    g->SetRecordCount(0);
    g->SetRecordCount(int(v.Satirlar.size()));
    for (size_t r = 0; r < v.Satirlar.size(); ++r)
        for (int c = 0; c < int(sutunlar.size()); ++c) {
            const QString alan = QString::fromLatin1(sutunlar[size_t(c)].Alan);
            // Row numbers are written as text counting from 1, so record 0 shows "1.".
            Variant d =
                alan == QLatin1String("SN") ? Variant(QString::number(r + 1) + u'.') : v.Deger(r, alan);
            // Empty values skip the translation, because a missing code would otherwise convert to
            // 0 and show the text belonging to code 0.
            if (!d.isNullOrEmpty()) {
                if (alan == QLatin1String("ISLEM_KODU") || alan == QLatin1String("ISLEM_KODU2"))
                    d = Variant(IslemKoduMetni(TIslemKodlari(d.toInt())));
                else if (Sekme == skKambiyo && alan == QLatin1String("KAMBIYO_TURU"))
                    d = Variant(CariEkstreSekmeleri::KambiyoTuruMetni(d.toInt()));
                else if (Sekme == skKambiyo && alan == QLatin1String("SONDURUM"))
                    d = Variant(CariEkstreSekmeleri::KambiyoDurumuMetni(d.toInt()));
                else if (alan == QLatin1String("DOVIZ_CINSI"))
                    d = Variant(DovizKoduMetni(d.toInt()));
            }
            g->SetValue(int(r), c, d);
        }
    g->EndUpdate();
    // The widths follow the content just written, so a view without rows keeps the ones it had.
    if (!v.Satirlar.empty()) g->ApplyBestFit();
}

std::vector<int> TCari_Hareketler::GorunenSira() const {
    // Gives the record indexes in the order shown. The row count of fEkstre is passed along
    // because callers use the results as indexes into its rows.
    return MurvaExpress::GorunenKayitlar(fGrid, int(fEkstre.Satirlar.size()));
}

// Recomputes the running balances in the order on screen and writes them to the rows and the
// footer. Clearing filter texts and writing cells can rearrange the grid and call back here, so a
// call made while one is running returns at once.
void TCari_Hareketler::BakiyeleriHesapla() {
    if (fHesaplaniyor) return;
    fHesaplaniyor = true;
    // Rows inside a collapsed group would be missing from the visible order and so from the
    // balances, which is why the groups are opened first.
    if (fGrid->Groups().GroupedColumnCount() > 0) fGrid->FullExpand();
    const std::vector<int> sira = GorunenSira();
    CariEkstresi::BakiyeleriHesapla(fEkstre.Satirlar, sira);
    // Values depending on the order cannot be filtered on.
    fGrid->Filtering().SetFilterRowText(fGrid->Columns(sBakiye), QString());
    fGrid->Filtering().SetFilterRowText(fGrid->Columns(sBakiyeDoviz), QString());
    // Only the cells whose balance changed are written.
    const auto yaz = [this](int k, int c, Currency v) {
        const Variant eski = fGrid->Value(k, c);
        // A zero balance is kept as an empty cell. A new 0 is therefore written only over a filled
        // cell, and any other amount only when the cell is empty or differs: 150 over 150 writes
        // nothing, 0 over 150 clears the cell.
        if (v == Currency() ? !eski.isNull() : (eski.isNull() || eski.toCurrency() != v))
            fGrid->SetValue(k, c, Para(v));
    };
    fGrid->BeginUpdate();
    for (size_t k = 0; k < fEkstre.Satirlar.size(); ++k) {
        const TEkstreSatiri& s = fEkstre.Satirlar[k];
        yaz(int(k), sBorcBakiye, s.BorcBakiye);
        yaz(int(k), sAlacakBakiye, s.AlacakBakiye);
        yaz(int(k), sBakiye, s.Bakiye);
        yaz(int(k), sBorcBakiyeDoviz, s.BorcBakiyeDoviz);
        yaz(int(k), sAlacakBakiyeDoviz, s.AlacakBakiyeDoviz);
        yaz(int(k), sBakiyeDoviz, s.BakiyeDoviz);
    }
    fGrid->EndUpdate();
    // The totals use the same visible order as the balances, so the footer agrees with the rows
    // shown.
    const TEkstreAltToplamlari t = AltToplamlar(fEkstre.Satirlar, sira);
    const auto altYaz = [this](int Sutun, const Variant& v) {
        const auto& items = fGrid->FooterSummaryItems();
        for (int i = 0; i < int(items.size()); ++i)
            if (items[size_t(i)].Column == fGrid->Columns(Sutun)) fGrid->SetFooterSummaryValue(i, v);
    };
    altYaz(sBakiye, Variant(OrtakBelgeIslemleri::BakiyeFormatla(t.Bakiye)));
    altYaz(sBakiyeDoviz, Variant(OrtakBelgeIslemleri::BakiyeFormatla(t.BakiyeDoviz)));
    altYaz(sBorcBakiyeDoviz, Para(t.BorcBakiyeDoviz));
    altYaz(sAlacakBakiyeDoviz, Para(t.AlacakBakiyeDoviz));
    // Taken at the very end, since the steps above may themselves raise ArrangeCount. An earlier
    // value would look outdated to the watcher and start the calculation again.
    fSonDuzen = fGrid->ArrangeCount();
    fHesaplaniyor = false;
}

void TCari_Hareketler::SiralamaDegisti() {
    // Rows of one date keep their document order, in the date's direction.
    TcxGridColumn* tarih = fGrid->Columns(sTarih);
    TcxGridColumn* id = fGrid->Columns(sIslemID);
    if (tarih->SortOrder() != soNone && fGrid->SortedColumnCount() > 0) {
        const TcxDataSortOrder yon = tarih->SortOrder();
        // The ID must stand directly behind the date and run the same way: with the date at sort
        // index 0, descending, the ID belongs at 1, descending. The flag keeps the watcher from
        // computing balances for the states in between; one calculation follows at the end.
        if (id->SortOrder() != yon || id->SortIndex() != tarih->SortIndex() + 1) {
            fHesaplaniyor = true;
            id->SetSortOrder(soNone);
            id->SetSortOrder(yon);
            fHesaplaniyor = false;
        }
    }
    BakiyeleriHesapla();
}

void TCari_Hareketler::HazirlaBitti() {
    if (CariHesapSecilmedi) GuvenliOdaklan(fCariKodu);
    // Comes before the focus is restored, because opening groups and clearing balance filters can
    // change the row positions used below.
    BakiyeleriHesapla();
    if (!CariHesapSecilmedi && fGrid->RecordCount() > 0 && fOdakSatiri >= 0) {
        int kayit = -1;
        // Looks for the document focused before the run; an ID of 0 skips the search, and the
        // first match in record order wins. If nothing is found, the old position is used, held to
        // the last row: row 12 of a list that now has 8 rows becomes row 7.
        for (int k = 0; fOdakIslemID > 0 && k < fGrid->RecordCount() && kayit < 0; ++k)
            if (const Variant v = fGrid->Value(k, sIslemID); !v.isNullOrEmpty() && v.toInt() == fOdakIslemID)
                kayit = k;
        if (kayit >= 0)
            fGrid->SetFocusedRecordIndex(kayit);
        else
            fGrid->SetFocusedRowIndex(std::min(fOdakSatiri, fGrid->RowCount() - 1));
    }
    fSekmeler->setCurrentIndex(0);
    SekmeleriAyarla();
}

std::vector<TRaporSatiri> TCari_Hareketler::RaporTablosunuDoldur() {
    // The balances as the rows stand now, also when the grid was re-arranged a moment ago.
    if (fGrid->ArrangeCount() != fSonDuzen) BakiyeleriHesapla();
    // The qualified call reaches the engine's function of the same name. The rows go out in the
    // order on screen, matching the balances they carry.
    return CariEkstresi::RaporTablosunuDoldur(fEkstre.Satirlar, GorunenSira());
}

QMap<QString, Variant> TCari_Hareketler::EkstreDegiskenleri() {
    if (fGrid->ArrangeCount() != fSonDuzen) BakiyeleriHesapla();
    const TEkstreAltToplamlari t = AltToplamlar(fEkstre.Satirlar, GorunenSira());
    const Variant kur = fKur->EditValue();
    // Values the visible rows' balances at the rate in the box. An empty box counts as a rate of
    // zero.
    const TDegerleme d =
        Degerle(kur.isNullOrEmpty() ? Currency() : kur.toCurrency(), t.Bakiye, t.BakiyeDoviz);
    TFiltreMetinleri m;
    m.TarihAraligi = AralikMetni(fTarih->GetBaslangic(), fTarih->GetBitis());
    m.VadeAraligi = AralikMetni(fVade->GetBaslangic(), fVade->GetBitis());
    m.DovizCinsi = fDoviz->EditText().isEmpty() ? QStringLiteral("Tümü") : fDoviz->EditText();
    m.OrjinalBelge = fOrjinal->EditText();
    m.RaporDovizKuru = QStringLiteral("0");
    // Finds which list is in front: -1 for the movements, otherwise its TSekme value. The tab's
    // position cannot serve for this, as empty views have no tab: a single side list with rows
    // sits at position 1 whatever its kind. -2 means the page is none of the side views.
    const int aktif = fSekmeler->currentIndex() <= 0 ? -1 : [this] {
        for (int s = 0; s < SekmeSayisi; ++s)
            if (fSekmeler->currentWidget() == fSekmeSayfalari[s]) return s;
        return -2;
    }();
    m.RaporAdi = RaporAdiGetir(aktif);
    QMap<QString, Variant> v =
        CariEkstresi::EkstreDegiskenleri(d, fKurTarihi, CariKaydi, fUnvan->Caption(), m);
    // These totals cover the visible rows only, so a filter in the grid changes them too.
    v.insert(QStringLiteral("ToplamBorc"), Variant(t.Borc));
    v.insert(QStringLiteral("ToplamAlacak"), Variant(t.Alacak));
    // The firm's title (the preview sets it as well, with the firm's other fixed fields).
    if (Kitaplik::TFirmaBilgileri f; Kitaplik::Oturum().FirmaVeritabani && Kitaplik::FirmaBilgileriOku(f))
        v.insert(QStringLiteral("FirmaUnvani"), Variant(f.UNVANI));
    return v;
}

void TCari_Hareketler::SatirAc(TcxGridTableView* Gorunum) {
    // This is the record index, not the row's place on screen, so it stays a valid index into the
    // data after sorting or filtering.
    const int k = Gorunum->FocusedRecordIndex();
    if (k < 0) return;
    // A cheque or note shows the slips that moved it (the cheques wing's history).
    if (Gorunum == fSekmeGridleri[skKambiyo]) {
        const TSekmeVerisi& v = fSekmeVerisi.Veri[skKambiyo];
        const Variant id = v.Deger(size_t(k), QStringLiteral("ID"));
        const Variant tur = v.Deger(size_t(k), QStringLiteral("KAMBIYO_TURU"));
        if (!id.isNullOrEmpty() && !tur.isNullOrEmpty())
            CariIslemleri::CariEkranlari().KambiyoHareketleriniGoster(id.toInt(),
                                                                      KambiyoSatirKodu(tur.toInt()));
        return;
    }
    if (Gorunum == fGrid) {
        // The bound keeps a row without data behind it from being read.
        if (k >= int(fEkstre.Satirlar.size()) || fEkstre.Satirlar[size_t(k)].Devir) return; // no document
        const TEkstreSatiri& s = fEkstre.Satirlar[size_t(k)];
        CariIslemleri::CariEkranlari().SatirBelgesiniAc(s.IslemID, s.IslemTurKodu, 1);
        return;
    }
    for (int s = 0; s < SekmeSayisi; ++s)
        if (fSekmeGridleri[s] == Gorunum) {
            const TSekmeVerisi& v = fSekmeVerisi.Veri[s];
            // The keys are read from the loaded data, since ISLEM_ID is not among the columns of
            // these views. A row lacking either value opens nothing.
            const Variant id = v.Deger(size_t(k), QStringLiteral("ISLEM_ID")),
                          tur = v.Deger(size_t(k), QStringLiteral("ISLEM_KODU"));
            if (!id.isNullOrEmpty() && !tur.isNullOrEmpty())
                CariIslemleri::CariEkranlari().SatirBelgesiniAc(id.toInt(), tur.toInt(), 0);
        }
}

// Fills the full statement report. Rows and variables both come from the visible order, and the
// first call brings the balances up to date, so the lines and the totals agree.
void TCari_Hareketler::EkstreRaporunuHazirla(FrxCxReport::TfrxcxReport& Rapor) {
    fRaporVerisi->Satirlar = RaporTablosunuDoldur();
    fRaporVerisi->CariUnvanlari = {{CariKaydi.Kodu, CariKaydi.Unvani}};
    CariEkstreRaporu::RaporuHazirla(Rapor, *fRaporVerisi, EkstreDegiskenleri());
}

void TCari_Hareketler::EkstreYazdir() {
    // Prepares first only when no run has completed and there are no rows. A statement put on
    // screen by EkstreyiGoster already has rows, so it is printed as it stands and not read again.
    if (!fKontrol->Durum[fkHazirla].Tamamlandi && fEkstre.Satirlar.empty()) Hazirla();
    const Kitaplik::TOturum& o = Kitaplik::Oturum();
    FrxPreview::RaporYazdir(
        [this] {
            // The report is filled inside the callback because the active report belongs to the
            // preview, which may not exist before then.
            if (FrxPreview::BaskiOnIzleme) EkstreRaporunuHazirla(*FrxPreview::BaskiOnIzleme->AktifRapor());
        },
        FrxPreview::rptProgram, CariEkstresi::EkstreTasarimi, CariEkstresi::EkstreBasligi, nullptr, nullptr,
        fryYazdir, o.FirmaYili.FirmaKodu, o.Kullanici.Kod);
}

TCari_Hareketler* Cari_HareketlerOrnegi() {
    // The result is null when FrameOrnegi gives no frame or one of another class, so callers
    // should check it.
    return qobject_cast<TCari_Hareketler*>(FrameOrnegi(&FrameSinifi<TCari_Hareketler>()));
}
