/*
 * Lists import files by opening date, state and account, and closes a file by spreading its cost
 * lines over its main products. Focusing a file makes it the selected one: its number, state and
 * closing record go to SecilenIthalatDosyaNo, Durum and KapatmaIslemID, its lines to fHareketler.
 * Lines moved to fAnaUrunler become main products, and what remains in fHareketler counts as cost.
 * Closing spreads the costs first and then hands both lists to DosyaKapat. Focused and selected
 * file can differ, because re-reading the list moves the focus with fYukleniyor set.
 */
#include "modules/stock/screens/Frame_IthalatListesi.h"

#include "core/db/KitaplikCari.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/KitaplikYardimcilari.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/TarihAraliklari.h"
#include "core/schema/OrtakIslemler.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/DovizKurlari.h"
#include "modules/common/HucreDegeri.h"
#include "modules/stock/screens/Frame_IthalatIhracatHareketleri.h"
#include "modules/stock/screens/IthalatIhracatListeOrtak.h"
#include "platform/types/Exception.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/TarihAraligiListesi.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

using namespace IthalatIhracatListeleri;
using namespace IthalatDosyasiKapatma;
using namespace IthalatIhracatListeEkrani;
using MurvaExpress::TListeSutunu;

namespace {

// The part after the semicolon is the form for negative values. Amounts show two decimals,
// quantities and rates four.
constexpr const char* kPara = ",0.00;-,0.00";
constexpr const char* kMiktar = ",0.0000;-,0.0000";

// Read from the session at each call instead of being stored, so a change of firm is picked up. It
// can be null, which is why the methods test it before they dereference it.
fb::Database* Vt() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

// The names in kDosyaSutunlari begin with this prefix and DosyalariYaz receives it to address the
// columns; renaming one side requires renaming the other.
const QString kSutunOnEki = QStringLiteral("grIthalatListesi");

// Changes the displayed text and leaves the numeric value in the cell. Text that is not a whole
// number, an empty cell included, is shown as it is.
void DovizKoduSutunu(TcxGridColumn* Sutun) {
    Sutun->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        bool ok = false;
        const int d = Metin.trimmed().toInt(&ok);
        if (ok) Metin = KavData::DovizKodu(d);
    };
}

// The column tables already carry full names, so the prefix passed on is empty. The grids are
// read-only; edits go through the file card or the buttons.
TcxGridTableView* GridYap(QWidget* Ust, const char* Ad, std::span<const TListeSutunu> Sutunlar) {
    auto* g = new TcxGridTableView(Ust);
    g->setObjectName(QLatin1String(Ad));
    g->SetEditing(false);
    g->SetShowFooter(true);
    MurvaExpress::SutunlariKur(g, Sutunlar, {.Onek = QStringLiteral(""), .EnAzGenislik = 60});
    return g;
}

// The name is resolved at run time and the result is dereferenced at once, so it must be a name
// from the column table the grid was built with. A renamed column has to be renamed in the code
// that fills it too.
int Sutun(TcxGridTableView* g, const char* Ad) {
    return g->ColumnByName(QLatin1String(Ad))->Index();
}

// Returns nothing on purpose of use: a void method can write "return Bildir(...)" to warn and
// leave in one statement.
void Bildir(const QString& Metin, const QString& Baslik) {
    Kitaplik::EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Kitaplik::mrDikkat1, {Kitaplik::dgTamam},
                                            Kitaplik::dgTamam, nullptr);
}

using MurvaExpress::fbYanina;
using MurvaExpress::fdYok;
using TFiltre = MurvaExpress::TFiltreSatiri<TIthalatListesi>;

void TarihSecimiHazirla(TIthalatListesi& Ekran) {
    Ekran.aTarih->setMinimumWidth(150);
}
// The positions carry meaning: IthalatListesiniYukle reads 0 as open and 1 as closed, and the
// filter table preselects 2, all files. Reordering the texts needs changes in both places.
void DurumlariDoldur(TIthalatListesi& Ekran) {
    Ekran.aDurum->addItems({QStringLiteral("Açık"), QStringLiteral("Kapalı"), QStringLiteral("Tümü")});
}

// The opening dates (a period and its two days side by side), the state and the account; the list is
// prepared again on its command only.
// clang-format off
const TFiltre kFiltreler[] = {
    {.Uye = &TIthalatListesi::aTarih, .Grup = u"Açılış Tarihi", .Ad = "aTarih", .Degisince = fdYok, .Hazirla = &TarihSecimiHazirla},
    {.Uye = &TIthalatListesi::aTarih1, .Grup = u"Açılış Tarihi", .Ad = "aTarih1", .Degisince = fdYok},
    {.Uye = &TIthalatListesi::aTarih2, .Grup = u"Açılış Tarihi", .Ad = "aTarih2", .Bayraklar = fbYanina, .Degisince = fdYok},
    {.Uye = &TIthalatListesi::aDurum, .Grup = u"", .Baslik = u"Durum :", .Ad = "aDurum", .Varsayilan = 2, .Degisince = fdYok, .Hazirla = &DurumlariDoldur},
    {.Uye = &TIthalatListesi::aCariKodu, .Grup = u"", .Baslik = u"Cari Hesap : ", .Ad = "aCariKodu", .Degisince = fdYok},
    {.Uye = &TIthalatListesi::aUnvan, .Grup = u"", .Ad = "aUnvan", .Bayraklar = fbYanina, .Degisince = fdYok, .Hazirla = &CariFiltresiHazirla<TIthalatListesi>},
};

constexpr TListeSutunu kDosyaSutunlari[] = {
    {.Alan = "grIthalatListesiSNo", .Baslik = u"Sn.", .Toplam = skCount, .ToplamBicimi = "0"},
    {.Alan = "grIthalatListesiID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false},
    {.Alan = "grIthalatListesiTIP", .Baslik = u"Tip", .Tur = "Integer", .Gorunur = false},
    {.Alan = "grIthalatListesiDOSYA_NO", .Baslik = u"Dosya No", .Genislik = 120},
    {.Alan = "grIthalatListesiTARIH_ACILIS", .Baslik = u"Açılış Tarihi", .Tur = "Date", .Bicim = "dd/MM/yyyy"},
    {.Alan = "grIthalatListesiTARIH_KAPANIS", .Baslik = u"Kapanış Tarihi", .Tur = "Date", .Bicim = "dd/MM/yyyy"},
    {.Alan = "grIthalatListesiCARI_KOD", .Baslik = u"Cari Hesap", .Genislik = 110},
    {.Alan = "grIthalatListesiACIKLAMA", .Baslik = u"Acıklama", .Genislik = 220},
    {.Alan = "grIthalatListesiDURUM", .Baslik = u"Durum", .Hazirla = &DurumSutunu},
    {.Alan = "grIthalatListesiKAPAMA_ID", .Baslik = u"Kapatma ID", .Tur = "Integer", .Gorunur = false},
    {.Alan = "grIthalatListesiIADE_ISLEM_TURU", .Baslik = u"İade İşlem Türü", .Gorunur = false},
};
// Hidden columns are filled like the visible ones by HareketleriGoster, so making one visible
// needs no new reading. The two currency columns hold numbers and turn them into text through
// their Hazirla functions.
constexpr TListeSutunu kDetaySutunlari[] = {
    {.Alan = "grDetaySNo", .Baslik = u"Sn.", .Toplam = skCount, .ToplamBicimi = "0"},
    {.Alan = "grDetayID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false},
    {.Alan = "grDetayISLEM_ID", .Baslik = u"ISLEM_ID", .Tur = "Integer", .Gorunur = false},
    {.Alan = "grDetayISLEMLISTE_ID", .Baslik = u"ISLEMLISTE_ID", .Tur = "Integer", .Gorunur = false},
    {.Alan = "grDetayCARI_KOD", .Baslik = u"Cari Hesap", .Gorunur = false},
    {.Alan = "grDetayBELGE_NO", .Baslik = u"Belge No", .Gorunur = false},
    {.Alan = "grDetaySTOK_KOD", .Baslik = u"Stok Kodu", .Gorunur = false},
    {.Alan = "grDetayStokAdi", .Baslik = u"Stok Adı", .Genislik = 180},
    {.Alan = "grDetayGELIR_GIDER_KOD", .Baslik = u"Gider Kodu", .Gorunur = false},
    {.Alan = "grDetayGiderAdi", .Baslik = u"Gider Hesap Adı", .Genislik = 140},
    {.Alan = "grDetayGIREN_MIKTAR", .Baslik = u"Miktar", .Tur = "Float", .Genislik = 90, .Bicim = kMiktar},
    {.Alan = "grDetayBIRIM_FIYAT", .Baslik = u"Birim Fiyatı", .Tur = "Float", .Gorunur = false, .Bicim = kPara},
    {.Alan = "grDetayBORC", .Baslik = u"Tutar", .Tur = "Currency", .Genislik = 100, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "grDetayGENEL_TOPLAM", .Baslik = u"Genel Toplam", .Tur = "Currency", .Gorunur = false, .Genislik = 100, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "grDetayORJINAL_DOVIZ", .Baslik = u"Orjinal Belge", .Tur = "Integer", .Gorunur = false, .Hazirla = &KavData::BelgeParaSutunu},
    {.Alan = "grDetayDOVIZ_CINSI", .Baslik = u"Döviz Cinsi", .Tur = "Integer", .Gorunur = false, .Hazirla = &DovizKoduSutunu},
    {.Alan = "grDetayDOVIZ_KURU", .Baslik = u"Döviz Kuru", .Tur = "Float", .Gorunur = false, .Bicim = kMiktar},
    {.Alan = "grDetayBIRIM_FIYAT_DOVIZ", .Baslik = u"Birim Fiyat (Döviz)", .Tur = "Float", .Gorunur = false, .Bicim = kPara},
    {.Alan = "grDetayDOVIZLI_BORC", .Baslik = u"Tutar (Döviz)", .Tur = "Currency", .Genislik = 100, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "grDetayDOVIZ_GENEL_TOPLAM", .Baslik = u"Genel Toplam (Döviz)", .Tur = "Currency", .Gorunur = false, .Genislik = 100, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "grDetayISLEM_KODU", .Baslik = u"ISLEM_KODU", .Tur = "Integer", .Gorunur = false},
};
// Amount and extra cost have separate columns in local and foreign currency; the cost columns are
// filled from what MaliyetleriDagit leaves in fAnaUrunler.
constexpr TListeSutunu kAnaUrunSutunlari[] = {
    {.Alan = "grAnaUrunlerSNo", .Baslik = u"Sn."},
    {.Alan = "grID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false},
    {.Alan = "grBelgeNo", .Baslik = u"Belge No", .Gorunur = false},
    {.Alan = "grStokAdi", .Baslik = u"Stok Adı", .Genislik = 180},
    {.Alan = "grMiktar", .Baslik = u"Miktar", .Tur = "Float", .Genislik = 90, .Bicim = kMiktar, .Toplam = skSum, .ToplamBicimi = kMiktar},
    {.Alan = "grTutar", .Baslik = u"Tutar", .Tur = "Currency", .Genislik = 100, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "grMaliyetTutar", .Baslik = u"İlave Maliyet", .Tur = "Currency", .Genislik = 100, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "grDovizTutar", .Baslik = u"Tutar Döviz", .Tur = "Currency", .Genislik = 100, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "grMaliyetTutarDoviz", .Baslik = u"İlave Maliyet (Döviz)", .Tur = "Currency", .Genislik = 100, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
};
constexpr TListeSutunu kYevmiyeSutunlari[] = {
    {.Alan = "grYevmiyeHESAP_KODU", .Baslik = u"Hesap Kodu", .Genislik = 140},
    {.Alan = "grYevmiyeTARIH", .Baslik = u"Tarih", .Tur = "Date", .Bicim = "dd/MM/yyyy"},
    {.Alan = "grYevmiyeBELGE_NO", .Baslik = u"Belge No"},
    {.Alan = "grYevmiyeTCKIMLIK", .Baslik = u"Tc Kimlik"},
    {.Alan = "grYevmiyeACIKLAMA", .Baslik = u"Açıklama", .Genislik = 260},
    {.Alan = "grYevmiyeBORC", .Baslik = u"Borç", .Tur = "Currency", .Genislik = 100, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "grYevmiyeALACAK", .Baslik = u"Alacak", .Tur = "Currency", .Genislik = 100, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
};
// clang-format on

} // namespace

// Builds the widgets first, then connects them, then sets the commands, and prepares the list
// last. The order matters: handlers reach across pages and grids, so they may run only when the
// widgets they use exist.
TIthalatListesi::TIthalatListesi(QWidget* Parent) : TOlcekliFrame(Parent) {
    setObjectName(QStringLiteral("IthalatListesi"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("İTHALAT LİSTESİ");
    FrameKontrol1->RaporAdi = QStringLiteral("İthalat Hareketler Listesi");
    FrameKontrol1->Komutlar = TFrameKomutlari{fkHazirla, fkSil, fkYazdir, fkDetaylar, fkEkle, fkDuzenle};
    auto* dikey = new QVBoxLayout(this);

    // The filters.
    auto* ust = new QHBoxLayout;
    dikey->addLayout(ust);
    MurvaExpress::TFiltreBandi(this, ust).Kur(std::span<const TFiltre>(kFiltreler), this);
    auto* baslik = new QGroupBox(QStringLiteral("AÇIKLAMA"), this);
    auto* bf = new QVBoxLayout(baslik);
    aBaslik = new TcxLabel(this);
    aBaslik->setObjectName(QStringLiteral("aBaslik"));
    aBaslik->SetCaption(QStringLiteral("İTHALAT DOSYASI SEÇİLMEDİ"));
    aBaslik->setMinimumWidth(260);
    bf->addWidget(aBaslik);
    ust->addWidget(baslik, 1);

    // The pages.
    Sayfalar = new QTabWidget(this);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    dikey->addWidget(Sayfalar, 1);
    TabGenel = new QWidget(this);
    TabGenel->setObjectName(QStringLiteral("TabGenel"));
    TabMuhasebe = new QWidget(this);
    TabMuhasebe->setObjectName(QStringLiteral("TabMuhasebe"));
    // The order of the pages is relied on elsewhere: index 1 has to be the voucher page for the
    // page-change handler and for Sil.
    Sayfalar->addTab(TabGenel, QStringLiteral("&Genel"));
    Sayfalar->addTab(TabMuhasebe, QStringLiteral("&Yevmiye Kaydı"));

    auto* genel = new QVBoxLayout(TabGenel);
    auto* bolme = new QSplitter(Qt::Vertical, TabGenel);
    genel->addWidget(bolme, 1);
    grIthalatListesi = GridYap(TabGenel, "grIthalatListesi", kDosyaSutunlari);
    bolme->addWidget(grIthalatListesi);
    auto* alt = new QWidget(TabGenel);
    auto* altYatay = new QHBoxLayout(alt);
    altYatay->setContentsMargins(0, 0, 0, 0);
    grDetay = GridYap(alt, "grDetay", kDetaySutunlari);
    // Several lines can be selected so that aAktarClick moves them in one go.
    grDetay->SetMultiSelect(true);
    altYatay->addWidget(grDetay, 3);
    auto* orta = new QVBoxLayout;
    aAktar = new QPushButton(QStringLiteral("Aktar"), alt);
    aAktar->setObjectName(QStringLiteral("aAktar"));
    aMaliyetHesaplaTuru = new QComboBox(alt);
    aMaliyetHesaplaTuru->setObjectName(QStringLiteral("aMaliyetHesaplaTuru"));
    // The calculation reads the position, not the attached number: position 1 spreads by quantity,
    // anything else by amount.
    aMaliyetHesaplaTuru->addItem(QStringLiteral("Tutara Göre"), 0);
    aMaliyetHesaplaTuru->addItem(QStringLiteral("Miktara Göre"), 1);
    aAktarmaTamamlandi = new QPushButton(QStringLiteral("Hesapla"), alt);
    aAktarmaTamamlandi->setObjectName(QStringLiteral("aAktarmaTamamlandi"));
    aSifirla = new QPushButton(QStringLiteral("Sıfırla"), alt);
    aSifirla->setObjectName(QStringLiteral("aSifirla"));
    orta->addStretch(1);
    orta->addWidget(aAktar);
    orta->addWidget(new QLabel(QStringLiteral("Hesaplama Yöntemi :"), alt));
    orta->addWidget(aMaliyetHesaplaTuru);
    orta->addWidget(aAktarmaTamamlandi);
    orta->addWidget(aSifirla);
    orta->addStretch(1);
    altYatay->addLayout(orta);
    grAnaUrunler = GridYap(alt, "grAnaUrunler", kAnaUrunSutunlari);
    altYatay->addWidget(grAnaUrunler, 3);
    bolme->addWidget(alt);

    auto* kapatma = new QGroupBox(TabGenel);
    auto* kf = new QHBoxLayout(kapatma);
    aDovizCinsi = new TcxImageComboBox(kapatma);
    aDovizCinsi->setObjectName(QStringLiteral("aDovizCinsi"));
    KavData::DovizCinsiKutusuDoldur(aDovizCinsi, false);
    // Set before the change signal is connected further down, so building the screen does not look
    // up a rate. Position 0 goes with the rate of 1 entered below, as in DovizKuruGetir.
    aDovizCinsi->SetItemIndex(0);
    aDovizKuru = new TcxCurrencyEdit(kapatma);
    aDovizKuru->setObjectName(QStringLiteral("aDovizKuru"));
    aDovizKuru->Properties()->DisplayFormat = QStringLiteral(",0.########;-,0.########");
    aDovizKuru->Properties()->DecimalPlaces = 4;
    aDovizKuru->SetValue(Currency(1));
    aKapatmaTarihi = new TcxDateEdit(kapatma);
    aKapatmaTarihi->setObjectName(QStringLiteral("aKapatmaTarihi"));
    aIthalatiKapat = new QPushButton(QStringLiteral("&İthalat Dosyasını Kapat"), kapatma);
    aIthalatiKapat->setObjectName(QStringLiteral("aIthalatiKapat"));
    aKapatmaKaydiSil = new QPushButton(QStringLiteral("Kapanış Kaydını &Sil"), kapatma);
    aKapatmaKaydiSil->setObjectName(QStringLiteral("aKapatmaKaydiSil"));
    kf->addWidget(new QLabel(QStringLiteral("Döviz Cinsi :"), kapatma));
    kf->addWidget(aDovizCinsi);
    kf->addWidget(new QLabel(QStringLiteral("Kur :"), kapatma));
    kf->addWidget(aDovizKuru);
    kf->addWidget(new QLabel(QStringLiteral("Kapanış Tarihi :"), kapatma));
    kf->addWidget(aKapatmaTarihi);
    kf->addStretch(1);
    kf->addWidget(aIthalatiKapat);
    kf->addWidget(aKapatmaKaydiSil);
    genel->addWidget(kapatma);

    auto* muhasebe = new QVBoxLayout(TabMuhasebe);
    grYevmiye = GridYap(TabMuhasebe, "grYevmiye", kYevmiyeSutunlari);
    muhasebe->addWidget(grYevmiye);

    // What the screen does.
    TarihAraligiListesi::TarihAraligiListesiDoldur({aTarih});
    connect(aTarih, &TcxCustomEdit::editValueChanged, this,
            [this] { TarihAraligiListesi::TarihAraligiDoldur(aTarih, aTarih1, aTarih2); });
    // Writing the grid moves the focus as well. The flag keeps those moves from selecting a file
    // and reading its lines; only a focus change outside a reload does so.
    grIthalatListesi->OnFocusedRecordChanged = [this](TcxGridTableView*, int, int) {
        if (!fYukleniyor) SeciliDosyayiAl();
    };
    grIthalatListesi->OnDblClick = [this](TcxGridTableView*) { Duzenle(); };
    // Enter selects the focused file even when the focus has not moved. That is needed after a
    // reload or after adding a file, where the focus was set without selecting. Marking the key as
    // handled keeps the grid from acting on it too.
    grIthalatListesi->OnKeyDown = [this](TcxGridTableView*, int Key, Qt::KeyboardModifiers, bool& Handled) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            SeciliDosyayiAl();
            Handled = true;
        }
    };
    connect(Sayfalar, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1) YevmiyeKaydiniGoster();
    });
    connect(aAktar, &QPushButton::clicked, this, [this] { aAktarClick(); });
    connect(aAktarmaTamamlandi, &QPushButton::clicked, this, [this] { aAktarmaTamamlandiClick(); });
    connect(aSifirla, &QPushButton::clicked, this, [this] { aSifirlaClick(); });
    connect(aIthalatiKapat, &QPushButton::clicked, this, [this] { aIthalatiKapatClick(); });
    connect(aKapatmaKaydiSil, &QPushButton::clicked, this, [this] { aKapatmaKaydiSilClick(); });
    connect(aDovizCinsi, &TcxCustomEdit::editValueChanged, this, [this] { DovizKuruGetir(); });

    FrameKontrol1->AktifKontrol = aTarih;
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) { Ekle(); };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) { Duzenle(); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    FrameKontrol1->OnKomutDetaylar = [this](QObject*) { Detaylar(); };
    FrameKontrol1->OnKomutBul = [this](QObject*) { grIthalatListesi->ShowFindPanel(); };
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) {
        const int yil = Kitaplik::Oturum().FirmaYili.CalismaYili;
        if (yil > 0 && !aTarih1->Date().isEmpty())
            aTarih1->SetDate(Kitaplik::TarihiYilaTasi(yil, aTarih1->Date()));
    };
    // Printing takes the lines of the selected file, not the list of files.
    FrameKontrol1->YazdirmaAyarlari.cxControl = grDetay->Site();
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;
    FrameKontrol1->YazdirmaAyarlari.OtomatikGonder = true;
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this](QObject*) {
        // There may be no active report when the variables are asked for; then there is nothing to
        // fill and the mail recipient is not set either.
        FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
        if (!r) return;
        const QMap<QString, Variant> v =
            RaporDegiskenleri(aTarih1->Date(), aTarih2->Date(), aDurum->currentText(), aCariKodu,
                              QStringLiteral("İTHALAT DOSYA HAREKETLERİ"));
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            r->Degisken(it.key(), it.value());
        PostaAlicisiAyarla(aCariKodu);
    };
    Sayfalar->setCurrentIndex(0);
    // Has to stay last: it reads the filters and writes the grid that were set up above.
    if (OtomatikHazirla()) Hazirla();
}

// Each of the three grids has its own entry in fTasarimlar, so the loading of one layout is
// tracked apart from the others. The main products grid takes no part and keeps the widths of its
// column table.
void TIthalatListesi::showEvent(QShowEvent* e) {
    MurvaExpress::GridTasariminiIlkGosterimdeYukle(grIthalatListesi, fTasarimlar[0], true);
    MurvaExpress::GridTasariminiIlkGosterimdeYukle(grDetay, fTasarimlar[1], true);
    MurvaExpress::GridTasariminiIlkGosterimdeYukle(grYevmiye, fTasarimlar[2], true);
    TOlcekliFrame::showEvent(e);
}

// The result points into fDosyalar and is null without a focused file. It is valid until the list
// is read again, so take what is needed from it before calling IthalatListesiniYukle. The
// namespace is written out because the member of the same name would otherwise hide the shared
// function.
const TDosyaSatiri* TIthalatListesi::OdaktakiDosya() const {
    return IthalatIhracatListeEkrani::OdaktakiDosya(fDosyalar, grIthalatListesi);
}

void TIthalatListesi::DosyaOdakla(int ID) {
    IthalatIhracatListeEkrani::DosyaOdakla(fDosyalar, grIthalatListesi, ID);
}

// Fills in what is missing and leaves the user's choices alone: today as closing date if that is
// empty, the first period if none is chosen. If the two dates fail the check, the list shown
// before stays as it is.
void TIthalatListesi::Hazirla() {
    if (aKapatmaTarihi->Date().isEmpty()) aKapatmaTarihi->SetDate(TDateTime::fromQDate(QDate::currentDate()));
    if (aTarih->ItemIndex() < 0) {
        aTarih->SetItemIndex(0);
        TarihAraligiListesi::TarihAraligiDoldur(aTarih, aTarih1, aTarih2);
    }
    if (!TarihAraliklari::TarihAraligiKontrol(aTarih1->Date(), aTarih2->Date())) return;
    IthalatListesiniYukle();
}

// Reads the files by the current filters while keeping the focus by ID. Unlike Hazirla it does not
// check the dates, and it is what the other methods call after a change to the stored files.
void TIthalatListesi::IthalatListesiniYukle() {
    if (!Vt()) return;
    const TDosyaSatiri* o = OdaktakiDosya();
    // The ID is copied now because the pointer goes stale when fDosyalar is replaced below. 0
    // stands for no focused file.
    const int odak = o ? o->ID : 0;
    // Position 0 gives the open files, 1 the closed ones; every other position, -1 for no choice
    // included, gives all.
    const TDurumFiltresi durum = aDurum->currentIndex() == 0   ? dfAcik
                                 : aDurum->currentIndex() == 1 ? dfKapali
                                                               : dfTumu;
    fDosyalar =
        DosyalariOku(*Vt(), 0, durum, aCariKodu->EditText().trimmed(), aTarih1->Date(), aTarih2->Date());
    // Reading the list again changes neither the selected file nor its two grids.
    fYukleniyor = true;
    // Runs with fYukleniyor set, so the focus changes caused by rewriting the grid do not select a
    // file.
    DosyalariYaz(grIthalatListesi, kSutunOnEki, fDosyalar);
    DosyaOdakla(odak);
    fYukleniyor = false;
    // The selected file's state and voucher as they are stored now.
    for (const TDosyaSatiri& d : fDosyalar)
        if (!SecilenIthalatDosyaNo.isEmpty() && d.DosyaNo == SecilenIthalatDosyaNo) {
            // This happens just for a file that is still listed. With the filter on open files, a
            // file closed a moment ago is gone from fDosyalar, and Durum keeps the "F" that the
            // closing set itself.
            KapatmaIslemID = d.KapamaID;
            Durum = d.Durum;
        }
}

// Makes the focused file the one that closing, voucher and line grids work on. Number, state and
// closing record are taken together so that they describe the same file; without a focused file
// they are reset and no lines are read.
void TIthalatListesi::SeciliDosyayiAl() {
    const TDosyaSatiri* d = OdaktakiDosya();
    const QString no = d ? d->DosyaNo : QString();
    KapatmaIslemID = d ? d->KapamaID : 0;
    Durum = d ? d->Durum : QString();
    if (no.isEmpty()) {
        SecilenIthalatDosyaNo.clear();
        aBaslik->SetCaption(QStringLiteral("İTHALAT DOSYASI SEÇİLMEDİ"));
        return;
    }
    SecilenIthalatDosyaNo = no;
    aBaslik->SetCaption(no + QStringLiteral(" NOLU İTHALAT DOSYASI"));
    DosyaHareketleriniYukle();
}

// Reads the stored lines of the selected file and takes out those already moved to the main
// products. Calling it again for the same file therefore keeps the user's picks, while a change of
// file discards them.
void TIthalatListesi::DosyaHareketleriniYukle() {
    if (!Vt()) return;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    try {
        fHareketler = IthalatDosyasiKapatma::DosyaHareketleri(*Vt(), SecilenIthalatDosyaNo);
    } catch (...) {
        // The wait cursor is switched off before the error goes on to the caller; otherwise it
        // would stay on, as the line at the end is skipped.
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        throw;
    }
    // Main products moved from another file are not this file's: they go; the lines moved from
    // this one stay moved.
    if (fAnaUrunDosyasi != SecilenIthalatDosyaNo) {
        fAnaUrunler.clear();
        fAnaUrunAdlari.clear();
        fAnaUrunBelgeleri.clear();
        // Remembers whose main products are held. Without this the next reading would clear them
        // again although the file is the same.
        fAnaUrunDosyasi = SecilenIthalatDosyaNo;
        AnaUrunleriGoster();
    }
    QSet<int> tasinan;
    for (const TAnaUrun& u : fAnaUrunler)
        tasinan.insert(u.ID);
    std::erase_if(fHareketler, [&](const TDosyaHareketi& h) { return tasinan.contains(h.ID); });
    HareketleriGoster();
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
}

// Rewrites the whole grid in the order of fHareketler, so record r is fHareketler[r]. aAktarClick
// depends on this when it turns selected records into lines; call this after any change to the
// vector.
void TIthalatListesi::HareketleriGoster() {
    TcxGridTableView* g = grDetay;
    g->BeginUpdate();
    g->SetRecordCount(0);
    for (const TDosyaHareketi& h : fHareketler) {
        const int r = g->AppendRecord();
        const auto yaz = [&](const char* Ad, const Variant& v) { g->SetValue(r, Sutun(g, Ad), v); };
        yaz("grDetaySNo", Variant(QString::number(r + 1) + QLatin1Char('.')));
        yaz("grDetayID", Variant(h.ID));
        yaz("grDetayISLEM_ID", Variant(h.IslemID));
        yaz("grDetayISLEMLISTE_ID", Variant(h.IslemListeID));
        yaz("grDetayCARI_KOD", Variant(h.CariKodu));
        yaz("grDetayBELGE_NO", Variant(h.BelgeNo));
        yaz("grDetaySTOK_KOD", Variant(h.StokKodu));
        yaz("grDetayStokAdi", Variant(h.StokAdi));
        yaz("grDetayGELIR_GIDER_KOD", Variant(h.GiderKodu));
        yaz("grDetayGiderAdi", Variant(h.GiderAdi));
        yaz("grDetayGIREN_MIKTAR", Variant(h.Miktar));
        yaz("grDetayBIRIM_FIYAT", Variant(h.BirimFiyat));
        yaz("grDetayBORC", Variant(h.Borc));
        yaz("grDetayGENEL_TOPLAM", Variant(h.GenelToplam));
        yaz("grDetayORJINAL_DOVIZ", Variant(h.OrjinalDoviz));
        yaz("grDetayDOVIZ_CINSI", Variant(h.DovizCinsi));
        yaz("grDetayDOVIZ_KURU", Variant(h.DovizKuru));
        yaz("grDetayBIRIM_FIYAT_DOVIZ", Variant(h.BirimFiyatDoviz));
        yaz("grDetayDOVIZLI_BORC", Variant(h.DovizliBorc));
        yaz("grDetayDOVIZ_GENEL_TOPLAM", Variant(h.DovizGenelToplam));
        yaz("grDetayISLEM_KODU", Variant(h.IslemKodu));
    }
    g->EndUpdate();
}

// Name and document number come from two vectors that run parallel to fAnaUrunler. The three must
// be extended and cleared together, or the index i would reach past the end or pair a product with
// another's name.
void TIthalatListesi::AnaUrunleriGoster() {
    TcxGridTableView* g = grAnaUrunler;
    g->BeginUpdate();
    g->SetRecordCount(0);
    for (size_t i = 0; i < fAnaUrunler.size(); ++i) {
        const TAnaUrun& u = fAnaUrunler[i];
        const int r = g->AppendRecord();
        const auto yaz = [&](const char* Ad, const Variant& v) { g->SetValue(r, Sutun(g, Ad), v); };
        yaz("grAnaUrunlerSNo", Variant(QString::number(r + 1) + QLatin1Char('.')));
        yaz("grID", Variant(u.ID));
        yaz("grBelgeNo", Variant(fAnaUrunBelgeleri[i]));
        yaz("grStokAdi", Variant(fAnaUrunAdlari[i]));
        yaz("grMiktar", Variant(u.Miktar));
        yaz("grTutar", Variant(u.Tutar));
        yaz("grMaliyetTutar", Variant(u.IlaveMaliyet));
        yaz("grDovizTutar", Variant(u.DovizTutar));
        yaz("grMaliyetTutarDoviz", Variant(u.IlaveMaliyetDoviz));
    }
    g->EndUpdate();
}

// Empties the grid first, so a file without a closing record shows no lines of an earlier one. It
// runs when the voucher page comes to the front and reads KapatmaIslemID, which the selection or
// the closing has set.
void TIthalatListesi::YevmiyeKaydiniGoster() {
    TcxGridTableView* g = grYevmiye;
    g->SetRecordCount(0);
    if (KapatmaIslemID <= 0 || !Vt()) return;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    std::vector<TYevmiyeSatiri> satirlar;
    try {
        satirlar = KapatmaYevmiyesi(*Vt(), KapatmaIslemID);
    } catch (...) {
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        throw;
    }
    g->BeginUpdate();
    for (const TYevmiyeSatiri& s : satirlar) {
        const int r = g->AppendRecord();
        g->SetValue(r, Sutun(g, "grYevmiyeHESAP_KODU"), Variant(s.HesapKodu));
        g->SetValue(r, Sutun(g, "grYevmiyeTARIH"), HucreDegeri::Tarih(s.Tarih));
        g->SetValue(r, Sutun(g, "grYevmiyeBELGE_NO"), Variant(s.BelgeNo));
        g->SetValue(r, Sutun(g, "grYevmiyeTCKIMLIK"), Variant(s.TcKimlik));
        g->SetValue(r, Sutun(g, "grYevmiyeACIKLAMA"), Variant(s.Aciklama));
        g->SetValue(r, Sutun(g, "grYevmiyeBORC"), Variant(s.Borc));
        g->SetValue(r, Sutun(g, "grYevmiyeALACAK"), Variant(s.Alacak));
    }
    g->EndUpdate();
    // Does nothing when the page is already in front: the tab widget signals a change of page, not
    // a repeated choice, so the handler is not entered again from here.
    Sayfalar->setCurrentIndex(1);
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
}

// A null row asks the card for a new file, and the card gives back its ID. The new file is focused
// with fYukleniyor set, so the previously selected file and its lines stay in place until the user
// selects another. The return value tells whether the card saved.
bool TIthalatListesi::Ekle() {
    int id = 0;
    const bool kaydedildi = DosyaKartiAc(0, nullptr, id);
    if (kaydedildi) {
        IthalatListesiniYukle();
        fYukleniyor = true;
        DosyaOdakla(id);
        fYukleniyor = false;
    }
    grIthalatListesi->setFocus();
    return kaydedildi;
}

// Needs a focused file and does nothing without one. The focused row is handed to the card before
// the reload, which replaces the row it points to; the reload restores the focus by ID.
bool TIthalatListesi::Duzenle() {
    const TDosyaSatiri* d = OdaktakiDosya();
    if (!d) return false;
    int id = 0;
    const bool kaydedildi = DosyaKartiAc(0, d, id);
    if (kaydedildi) IthalatListesiniYukle();
    grIthalatListesi->setFocus();
    return kaydedildi;
}

// The same command deletes different things: on the voucher page the closing record of the
// selected file, on the general page the focused import file.
void TIthalatListesi::Sil() {
    if (Sayfalar->currentIndex() == 1)
        KapatmaKaydiniSil();
    else
        IthalatDosyasiSil();
}

// The list is read again just when the deletion went through; a refused one returns false and
// leaves list and focus alone.
bool TIthalatListesi::IthalatDosyasiSil() {
    const TDosyaSatiri* d = OdaktakiDosya();
    if (!d || !Vt()) return false;
    if (!DosyaSil(*Vt(), 0, *d, grIthalatListesi)) return false;
    IthalatListesiniYukle();
    return true;
}

void TIthalatListesi::Detaylar() {
    if (const TDosyaSatiri* d = OdaktakiDosya()) IthalatHareketlerOrnegi()->Ac(d->DosyaNo);
}

// Replaces the rate whenever the currency changes, a rate typed by hand included. The first
// currency and no currency at all give 1 without a query.
void TIthalatListesi::DovizKuruGetir() {
    const int i = aDovizCinsi->ItemIndex();
    if (i <= 0 || !Vt()) {
        aDovizKuru->SetValue(Currency(1));
        return;
    }
    Kitaplik::TCariKaydi k;
    const QString kod = aCariKodu->EditText().trimmed();
    // The account comes from the filter, not from the selected file. Without one the record stays
    // as constructed and is passed on in that state.
    if (!kod.isEmpty()) Kitaplik::CariKaydiOku(kod, 0, k);
    const TDateTime t = aKapatmaTarihi->Date();
    aDovizKuru->SetValue(OrtakIslemler::CariDovizKuru(*Vt(),
                                                      KavData::DovizKodu(aDovizCinsi->EditValue().toInt()), k,
                                                      t.isEmpty() ? QDate::currentDate() : t.toQDate()));
}

// Moves the selected lines from the cost side to the main products, in memory alone. With nothing
// selected the focused line is taken, and with no focus either the two grids are just written
// again.
void TIthalatListesi::aAktarClick() {
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Ana ürünler aktarılıyor.."), false);
    std::vector<int> secilen;
    for (int i = 0; i < grDetay->SelectedRecordCount(); ++i)
        secilen.push_back(grDetay->SelectedRecordIndex(i));
    if (secilen.empty() && grDetay->FocusedRecordIndex() >= 0)
        secilen.push_back(grDetay->FocusedRecordIndex());
    QSet<int> tasinan;
    for (int r : secilen) {
        // Record numbers come from the grid and are checked against the vector before they are
        // used as an index.
        if (r < 0 || size_t(r) >= fHareketler.size()) continue;
        const TDosyaHareketi& h = fHareketler[size_t(r)];
        TAnaUrun u;
        u.ID = h.ID;
        u.Miktar = h.Miktar;
        u.Tutar = h.Borc;
        u.DovizTutar = h.DovizliBorc;
        fAnaUrunler.push_back(u);
        fAnaUrunAdlari.push_back(h.StokAdi);
        fAnaUrunBelgeleri.push_back(h.BelgeNo);
        // Lines are marked by ID and removed after the loop. Removing them at once would shift the
        // rest: with records 0 and 2 chosen, taking out 0 first would make index 2 point at what
        // was record 3.
        tasinan.insert(h.ID);
    }
    // The grid only: the lines stay as they are stored.
    std::erase_if(fHareketler, [&](const TDosyaHareketi& h) { return tasinan.contains(h.ID); });
    HareketleriGoster();
    AnaUrunleriGoster();
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
}

// Spreads what is left in fHareketler over fAnaUrunler and shows the result. Lines moved later are
// not included until this runs again, so closing calls it once more.
void TIthalatListesi::aAktarmaTamamlandiClick() {
    MaliyetleriDagit(fHareketler, fAnaUrunler,
                     aMaliyetHesaplaTuru->currentIndex() == 1 ? dtMiktaraGore : dtTutaraGore);
    AnaUrunleriGoster();
}

// Takes back all moves after a confirmation. The main products are cleared before the lines are
// read; in the reverse order the reading would find them still marked as moved and leave them out.
void TIthalatListesi::aSifirlaClick() {
    if (!Kitaplik::Sor(QStringLiteral("Ana ürünler listesi sıfırlanacaktır. Onaylıyormusunuz ?"),
                       QStringLiteral("ONAY"), Kitaplik::mrSoru, Kitaplik::dgHayir))
        return;
    fAnaUrunler.clear();
    fAnaUrunAdlari.clear();
    fAnaUrunBelgeleri.clear();
    AnaUrunleriGoster();
    if (!SecilenIthalatDosyaNo.isEmpty()) DosyaHareketleriniYukle();
}

// The checks go from the file to its lines and stop at the first that fails. At least one line has
// to remain as cost: moving them all to the main products empties fHareketler and is refused, just
// as a file without main products is.
void TIthalatListesi::aIthalatiKapatClick() {
    if (SecilenIthalatDosyaNo.isEmpty()) return Bildir(DosyaSecilmedi, QStringLiteral("UYARI"));
    if (Durum == QLatin1String("F")) return Bildir(DosyaKapali, QStringLiteral("DİKKAT"));
    if (fHareketler.empty()) return Bildir(HareketYok, QStringLiteral("HATA"));
    if (fAnaUrunler.empty()) return Bildir(AnaUrunYok, QStringLiteral("ANA ÜRÜN SEÇİLMEDİ"));
    if (!Vt()) return;
    // The costs are spread as "Hesapla" shows them, pressed or not: lines marked out of costing
    // never leave their amount unspread.
    aAktarmaTamamlandiClick();
    // Built after the spreading, so the copied main products carry their extra costs. The cost
    // lines are passed by ID alone.
    TKapatmaIstegi istek;
    istek.DosyaNo = SecilenIthalatDosyaNo;
    istek.Tarih = aKapatmaTarihi->Date().isEmpty() ? TDateTime::fromQDate(QDate::currentDate())
                                                   : aKapatmaTarihi->Date();
    for (const TDosyaHareketi& h : fHareketler)
        istek.Masraflar.push_back(h.ID);
    istek.AnaUrunler = fAnaUrunler;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    try {
        SayacServisi::TSayacServisi sayac(Vt());
        // Assigned just when DosyaKapat returns, so a failed closing keeps the former value.
        KapatmaIslemID = DosyaKapat(*Vt(), sayac, istek);
    } catch (const Exception& e) {
        // Nothing of the closing was written.
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        Bildir(e.message(), QStringLiteral("DİKKAT"));
        // Brings the list and the selected file's state in line with the database, which may
        // differ from what the screen held.
        IthalatListesiniYukle();
        return;
    }
    // Set here and not left to the reload, because the reload cannot update a file that the state
    // filter now hides. A second click is then met by the check on "F".
    Durum = QStringLiteral("F");
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    Kitaplik::EkranArayuzu().IslemMesajiGoster(imtOzel, KapatmaTamam, 2000);
    IthalatListesiniYukle();
}

// Removes the closing of the selected file after a confirmation and returns false if there is
// none, no file is selected or the user declines. The function called in the try block has the
// same name as this method; without its namespace the call would resolve to the method itself.
bool TIthalatListesi::KapatmaKaydiniSil() {
    if (KapatmaIslemID <= 0 || SecilenIthalatDosyaNo.isEmpty() || !Vt()) return false;
    if (!Kitaplik::Sor(SecilenIthalatDosyaNo + QStringLiteral(" Nolu ithalat dosyasına ait Yevmiye kaydı "
                                                              "silenecektir. Onaylıyormusunuz ?"),
                       QStringLiteral("SİLME ONAYI"), Kitaplik::mrSoru, Kitaplik::dgHayir))
        return false;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Kapatma Kaydı Siliniyor..."), false);
    try {
        // The voucher, the file's state and the extra costs on its lines go together.
        IthalatDosyasiKapatma::KapatmaKaydiniSil(*Vt(), SecilenIthalatDosyaNo);
    } catch (...) {
        // An error leaves KapatmaIslemID and Durum as they were, since both are changed after the
        // call succeeds.
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        throw;
    }
    // Both are reset before the list is read, as the reload passes over a file hidden by the
    // filter, for example under closed files. "T" lets the file through the check in
    // aIthalatiKapatClick again.
    KapatmaIslemID = 0;
    Durum = QStringLiteral("T");
    grYevmiye->SetRecordCount(0);
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    IthalatListesiniYukle();
    return true;
}

// Chooses by KapatmaIslemID: with a closing record it goes through the method that asks first,
// without one it calls the service directly, with no question and no new reading of the list.
void TIthalatListesi::aKapatmaKaydiSilClick() {
    if (SecilenIthalatDosyaNo.isEmpty() || !Vt()) return;
    // A file without a closing record only has its lines reset.
    if (KapatmaIslemID <= 0)
        IthalatDosyasiKapatma::KapatmaKaydiniSil(*Vt(), SecilenIthalatDosyaNo);
    else
        KapatmaKaydiniSil();
}

// Hands back the instance kept by the frame system, or null if that is of another class.
TIthalatListesi* IthalatListesiOrnegi() {
    return qobject_cast<TIthalatListesi*>(FrameOrnegi(&FrameSinifi<TIthalatListesi>()));
}
