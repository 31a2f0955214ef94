/*
 * Shows the export files in a grid narrowed by opening date, status and account, and opens, adds,
 * edits and deletes them. The constructor builds the filter band and the columns and hangs the
 * frame's commands on the methods below. Hazirla is the centre: it reads the band, refills
 * fDosyalar and writes it to the grid, and the editing methods run it again after a change.
 * Whatever acts on a row gets it through Odaktaki, which matches the grid's focus to fDosyalar, so
 * the two have to be refilled together.
 */
#include "modules/stock/screens/Frame_IhracatListesi.h"

#include "core/lib/KitaplikOturum.h"
#include "modules/stock/screens/Frame_IthalatIhracatHareketleri.h"
#include "modules/stock/screens/IthalatIhracatListeOrtak.h"
#include "modules/stock/screens/StokEkranYardimcilari.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QComboBox>

using namespace RaporCercevesi;
using namespace IthalatIhracatListeleri;
using namespace IthalatIhracatListeEkrani;

namespace {

// Amounts and weights show two decimals, with a separate pattern after the semicolon for
// negatives. The summed columns use it for the footer as well, so cells and totals read alike; the
// exchange rate has its own pattern with four decimals.
constexpr const char* para = ",0.00;-,0.00";
const QString kSutunOnEki = QStringLiteral("grIhracatListesi");

using MurvaExpress::fbYanina;
using MurvaExpress::fdYok;
using TFiltre = MurvaExpress::TFiltreSatiri<TIhracatListesi>;

// The second argument is the item's data, and Hazirla decides by that, not by the caption: T gives
// dfAcik, F gives dfKapali and anything else dfTumu. Captions can be reworded freely, though the
// chosen one is also passed on to the report.
void DurumlariDoldur(TIhracatListesi& Ekran) {
    Ekran.aDurumu->addItem(QStringLiteral("Tümü"), QString());
    Ekran.aDurumu->addItem(QStringLiteral("Açık"), QStringLiteral("T"));
    Ekran.aDurumu->addItem(QStringLiteral("Kapalı"), QStringLiteral("F"));
}

// The band changes nothing in the list by itself: the list is prepared again on its command.
// clang-format off
const TFiltre kFiltreler[] = {
    {.Uye = &TIhracatListesi::aTarihAraligi, .Grup = u"Açılış Tarihi", .Ad = "aTarihAraligi", .Varsayilan = MurvaExpress::tadCalisilanYil, .Degisince = fdYok},
    {.Uye = &TIhracatListesi::aDurumu, .Grup = u"Durumu :", .Ad = "aDurumu", .Degisince = fdYok, .Hazirla = &DurumlariDoldur},
    {.Uye = &TIhracatListesi::aCariKodu, .Grup = u"Cari Hesap", .Ad = "aCariKodu", .Degisince = fdYok},
    {.Uye = &TIhracatListesi::aUnvan, .Grup = u"Cari Hesap", .Ad = "aUnvan", .Bayraklar = fbYanina, .Degisince = fdYok, .Hazirla = &CariFiltresiHazirla<TIhracatListesi>},
};
// clang-format on

} // namespace

// The order matters. The band comes first because the later steps use its controls, the columns
// come before any row is written, and the automatic Hazirla stands last because it needs both.
TIhracatListesi::TIhracatListesi(QWidget* Parent)
    : TRaporCercevesi(QStringLiteral("İHRACAT LİSTESİ"), QStringLiteral("İhracat Listesi"),
                      TFrameKomutlari{fkHazirla, fkSil, fkYazdir, fkDetaylar, fkBul, fkEkle, fkDuzenle},
                      Parent) {
    setObjectName(QStringLiteral("IhracatListesi"));
    Grid()->setObjectName(QStringLiteral("grIhracatListesi"));
    FiltreBandiKur(*this, kFiltreler);

    // Each name is kSutunOnEki followed by the field, for example grIhracatListesi + TARIH_ACILIS.
    // DosyalariYaz is given the same prefix, so the prefix and these names have to change
    // together.
    static constexpr MurvaExpress::TListeSutunu kSutunlar[] = {
        {.Alan = "grIhracatListesiSNo", .Baslik = u"Sn.", .Toplam = skCount, .ToplamBicimi = "0"},
        {.Alan = "grIhracatListesiID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false},
        {.Alan = "grIhracatListesiTIP", .Baslik = u"Tip", .Tur = "Integer", .Gorunur = false},
        {.Alan = "grIhracatListesiDOSYA_NO", .Baslik = u"Dosya No"},
        {.Alan = "grIhracatListesiTARIH_ACILIS",
         .Baslik = u"Açılış Tarihi",
         .Tur = "Date",
         .Bicim = "dd/MM/yyyy"},
        {.Alan = "grIhracatListesiTARIH_KAPANIS",
         .Baslik = u"Kapanış/Çıkış Tarihi",
         .Tur = "Date",
         .Bicim = "dd/MM/yyyy"},
        {.Alan = "grIhracatListesiCARI_KOD", .Baslik = u"Cari Kodu", .Gorunur = false},
        {.Alan = "grIhracatListesiUNVANI", .Baslik = u"Cari Hesap", .Genislik = 220},
        {.Alan = "grIhracatListesiACIKLAMA", .Baslik = u"Acıklama", .Gorunur = false},
        {.Alan = "grIhracatListesiKAPAMA_ID", .Baslik = u"Kapatma ID", .Tur = "Integer", .Gorunur = false},
        {.Alan = "grIhracatListesiIADE_ISLEM_TURU", .Baslik = u"İade İşlem Türü", .Gorunur = false},
        {.Alan = "grIhracatListesiFATURA_TARIHI",
         .Baslik = u"Fatura Tarihi",
         .Tur = "Date",
         .Gorunur = false,
         .Bicim = "dd/MM/yyyy"},
        {.Alan = "grIhracatListesiBEYAN_TESCIL_NO", .Baslik = u"Beyan Tescil No"},
        {.Alan = "grIhracatListesiNET_AGIRLIK",
         .Baslik = u"Net Ağırlık",
         .Tur = "Float",
         .Gorunur = false,
         .Bicim = para},
        {.Alan = "grIhracatListesiBRUT_AGIRLIK",
         .Baslik = u"Brüt Ağırlık",
         .Tur = "Float",
         .Gorunur = false,
         .Bicim = para},
        {.Alan = "grIhracatListesiFATURA_NO", .Baslik = u"Fatura No", .Gorunur = false},
        {.Alan = "grIhracatListesiDOVIZ_CINSI",
         .Baslik = u"Döviz Cinsi",
         .Tur = "Integer",
         .Hazirla = &DovizCinsiSutunu},
        {.Alan = "grIhracatListesiDOVIZ_KURU",
         .Baslik = u"Döviz Kuru",
         .Tur = "Float",
         .Bicim = ",0.0000;-,0.0000"},
        {.Alan = "grIhracatListesiDOVIZ_TUTAR",
         .Baslik = u"Döviz Tutar",
         .Tur = "Currency",
         .Bicim = para,
         .Toplam = skSum,
         .ToplamBicimi = para},
        {.Alan = "grIhracatListesiTL_TUTAR",
         .Baslik = u"TL Karşılığı",
         .Tur = "Currency",
         .Gorunur = false,
         .Bicim = para,
         .Toplam = skSum,
         .ToplamBicimi = para},
        {.Alan = "grIhracatListesiDURUM", .Baslik = u"Durum", .Hazirla = &DurumSutunu},
        {.Alan = "grIhracatListesiTESLIM_SEKLI", .Baslik = u"Teslim Şekli", .Gorunur = false},
        {.Alan = "grIhracatListesiGUMRUK_MUDURLUGU", .Baslik = u"Gümrük Müdürlüğü", .Gorunur = false},
        {.Alan = "grIhracatListesiMASRAF_TUTARI",
         .Baslik = u"Masraf Tutarı",
         .Tur = "Currency",
         .Gorunur = false,
         .Bicim = para,
         .Toplam = skSum,
         .ToplamBicimi = para},
        {.Alan = "grIhracatListesiDOVIZ_MASRAF_TUTARI",
         .Baslik = u"Döviz Masraf Tutarı",
         .Tur = "Currency",
         .Gorunur = false,
         .Bicim = para,
         .Toplam = skSum,
         .ToplamBicimi = para},
    };
    // Each column as wide as its caption, the account's title as declared.
    QList<TcxGridColumn*> sutunlar = SutunlariKur(kSutunlar);
    // This only shortens the local list; the column itself stays in the grid. Left out of the
    // widening below, UNVANI keeps its declared width of 220.
    sutunlar.removeIf(
        [](const TcxGridColumn* c) { return c->Name() == kSutunOnEki + QLatin1String("UNVANI"); });
    StokEkranlari::BasligaGoreGenislet(this, sutunlar, 80);

    FrameKontrol1->AktifKontrol = aTarihAraligi;
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) { Ekle(); };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) { Duzenle(); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    FrameKontrol1->OnKomutDetaylar = [this](QObject*) { Detaylar(); };
    // Gives the range its own period again when the frame reports a period change. The rows stay
    // as they are until the list is prepared again.
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) {
        aTarihAraligi->SetDonem(aTarihAraligi->GetDonem());
    };
    // Runs for every kind of printing, since the kind is ignored, and takes the mail recipient
    // from the account in the filter, not from the focused row.
    FrameKontrol1->OnRaporYazdir = [this](QObject*, TFrameRaporYazdirmaTuru) {
        PostaAlicisiAyarla(aCariKodu);
    };
    // The namespace is spelled out because the member of the same name would otherwise be found
    // first. The values are read from the band each time the function is called.
    RaporDegiskenleri = [this] {
        return IthalatIhracatListeEkrani::RaporDegiskenleri(aTarihAraligi->GetBaslangic(),
                                                            aTarihAraligi->GetBitis(), aDurumu->currentText(),
                                                            aCariKodu, QStringLiteral("İHRACAT LİSTESİ"));
    };
    SatirAc = [this] { Duzenle(); };
    if (OtomatikHazirla()) Hazirla();
}

// fTasarimYuklendi keeps the grid layout from being loaded again on later showings, which would
// undo changes made to the columns meanwhile.
void TIhracatListesi::showEvent(QShowEvent* e) {
    MurvaExpress::GridTasariminiIlkGosterimdeYukle(Grid(), fTasarimYuklendi, true);
    TRaporCercevesi::showEvent(e);
}

// Null when no file is focused, so callers test it. The result belongs to the current fDosyalar
// and must not be used after Hazirla has replaced that list.
const TDosyaSatiri* TIhracatListesi::Odaktaki() const {
    return OdaktakiDosya(fDosyalar, Grid());
}

void TIhracatListesi::Odakla(int ID) {
    DosyaOdakla(fDosyalar, Grid(), ID);
}

// Without a company database it returns early and leaves the rows as they were.
void TIhracatListesi::Hazirla() {
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    const TDosyaSatiri* o = Odaktaki();
    // The ID is copied out before fDosyalar is replaced, because o was looked up in the old list.
    // 0 stands for no focused row.
    const int odak = o ? o->ID : 0;
    const QString durum = aDurumu->currentData().toString();
    fDosyalar = DosyalariOku(Veritabani(), 1,
                             durum == QLatin1String("T")   ? dfAcik
                             : durum == QLatin1String("F") ? dfKapali
                                                           : dfTumu,
                             aCariKodu->EditText().trimmed(), aTarihAraligi->GetBaslangic(),
                             aTarihAraligi->GetBitis());
    DosyalariYaz(Grid(), kSutunOnEki, fDosyalar);
    Odakla(odak);
}

// The null row asks the card for a new file, and id brings back its ID. Hazirla first restores the
// earlier focus, so Odakla has to follow it to land on the new file. If nothing was saved, the
// list is not read again.
bool TIhracatListesi::Ekle() {
    int id = 0;
    const bool kaydedildi = DosyaKartiAc(1, nullptr, id);
    if (kaydedildi) {
        Hazirla();
        Odakla(id);
    }
    Grid()->setFocus();
    return kaydedildi;
}

bool TIhracatListesi::Duzenle() {
    const TDosyaSatiri* d = Odaktaki();
    if (!d) return false;
    int id = 0;
    // The card hands the ID back through id, so d is not needed once Hazirla has replaced the
    // list.
    const bool kaydedildi = DosyaKartiAc(1, d, id);
    // The whole list again: a file that no longer matches the filters leaves it.
    if (kaydedildi) Hazirla();
    Odakla(id);
    Grid()->setFocus();
    return kaydedildi;
}

bool TIhracatListesi::Sil() {
    const TDosyaSatiri* d = Odaktaki();
    if (!d || !Kitaplik::Oturum().FirmaVeritabani) return false;
    // A false result, such as a deletion that did not go through, leaves list and focus untouched.
    // After Hazirla d is no longer valid.
    if (!DosyaSil(Veritabani(), 1, *d, Grid())) return false;
    Hazirla();
    return true;
}

void TIhracatListesi::Detaylar() {
    // The movements screen is opened by file number, not by ID; with no focused row nothing
    // happens.
    if (const TDosyaSatiri* d = Odaktaki()) IhracatHareketlerOrnegi()->Ac(d->DosyaNo);
}

TIhracatListesi* IhracatListesiOrnegi() {
    // The cast gives null if the frame returned is not of this class.
    return qobject_cast<TIhracatListesi*>(FrameOrnegi(&FrameSinifi<TIhracatListesi>()));
}
