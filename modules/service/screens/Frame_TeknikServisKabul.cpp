/*
 * Builds the service form for a device taken in, and loads, checks, saves, deletes and prints its
 * record. The constructor makes the editors page by page and wires their events; YeniServisKaydi
 * and Ac fill them, and Kaydet gathers them through FormdanKayit and Satirlar. The grid of
 * materials has no store of its own: SatirOku turns a row into a TServisSatiri, ts::SatirHesapla
 * works out its amounts and SatirYaz puts it back. Two flags guard this traffic: Hesaplaniyor
 * while code writes lines or device fields, EskiKayitAciliyor while a stored record is loading.
 */
#include "modules/service/screens/Frame_TeknikServisKabul.h"

#include "core/db/KitaplikDepo.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/common/Numaralama.h"
#include "modules/common/Ortak.h"
#include "modules/documents/RaporAcicilari.h"
#include "modules/documents/screens/Form_StokFiyatBilgisiSorgula.h"
#include "modules/service/ServisUrunleri.h"
#include "modules/service/screens/TeknikServisEkranOrtak.h"
#include "modules/stock/screens/Form_StokListeHizli.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/BelgeEkranYardimcilari.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/YetkiKontrol.h"

#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QUuid>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

using namespace MurvaExpress;
namespace ts = TeknikServis;
using namespace TeknikServisEkranOrtak;

namespace {

// Today as a date taken from QDate, so it brings no time of day; the hour is kept in separate text
// editors filled from Saat().
TDateTime Bugun() {
    return TDateTime::fromQDate(QDate::currentDate());
}

// The lines grid's columns: the caption, the line's value, whether it is shown and typed into, and
// the change it stands for.
struct TSatirSutunu {
    // Becomes the grid column's name. ColumnByName and the key and change handlers look for these
    // exact texts, so a rename here must be made there too.
    const char* Ad;
    const char16_t* Baslik;
    bool Gorunur;
    // Handed to the grid as its editable flag. A column may be shown and still closed to typing,
    // as grStokAdi and grKdvOran are.
    bool Yazilir;
    // Passed to ts::SatirHesapla to tell it which value was just typed, so that the other amounts
    // follow from that one. A column with saDiger starts no calculation.
    ts::TSatirAlani Alan;
    // The member of the line this cell is read from and written to. A column sets one of Sayi,
    // Metin or Iskonto, or none: grSira, grSatirDovizCinsi and grBirimNo have none, and the last
    // two are handled by name in SatirOku and SatirYaz.
    double ts::TServisSatiri::*Sayi = nullptr;
    QString ts::TServisSatiri::*Metin = nullptr;
    // Counts from 0, so "İnd Orn1" has index 0 and "İnd Oran8" has index 7. With -1 the column is
    // no discount rate.
    int Iskonto = -1; // the discount rate's index
};

using S = ts::TServisSatiri;
// clang-format off
const TSatirSutunu kSutunlar[] = {
    {"grSira", u"No", true, false, ts::saDiger},
    {"grStokKodu", u"Stok Kodu", true, true, ts::saDiger, nullptr, &S::StokKodu},
    {"grBarkod", u"Barkod", false, true, ts::saDiger, nullptr, &S::Barkod},
    {"grStokKoduFirma1", u"Firma Stok Kodu 1", false, false, ts::saDiger, nullptr, &S::FirmaStokKodu},
    {"grBirim", u"Birim", true, true, ts::saDiger, nullptr, &S::Birim},
    {"grStokAdi", u"Stok Adı", true, false, ts::saDiger, nullptr, &S::StokAdi},
    {"grMiktar", u"Miktar", true, true, ts::saMiktar, &S::Miktar},
    {"grSatirDovizFiyati", u"Döviz Fiyatı", false, true, ts::saDovizFiyati, &S::DovizFiyati},
    {"grSatirDovizCinsi", u"Döviz Cinsi", false, true, ts::saDovizCinsi},
    {"grBirimFiyat", u"Fiyat", true, true, ts::saFiyat, &S::Fiyat},
    {"grToplam", u"Toplam Tutar", false, true, ts::saToplam, &S::Toplam},
    {"grIskOran", u"İnd Orn1", false, true, ts::saIskOran, nullptr, nullptr, 0},
    {"grIskOran2", u"İnd. Oran2", false, true, ts::saIskOran, nullptr, nullptr, 1},
    {"grIskOran3", u"İnd Oran3", false, true, ts::saIskOran, nullptr, nullptr, 2},
    {"grIskOran4", u"İnd Oran4", false, true, ts::saIskOran, nullptr, nullptr, 3},
    {"grIskOran5", u"İnd Oran5", false, true, ts::saIskOran, nullptr, nullptr, 4},
    {"grIskOran6", u"İnd Oran6", false, true, ts::saIskOran, nullptr, nullptr, 5},
    {"grIskOran7", u"İnd Oran7", false, true, ts::saIskOran, nullptr, nullptr, 6},
    {"grIskOran8", u"İnd Oran8", false, true, ts::saIskOran, nullptr, nullptr, 7},
    {"grIskTutar", u"İndirim Tutarı", false, true, ts::saIskTutar, &S::IskTutar},
    {"grAraToplam", u"Ara Toplam", true, true, ts::saAraToplam, &S::AraToplam},
    {"grOTVVergiTuru", u"ÖTV Vergi Türü", false, false, ts::saDiger, nullptr, &S::OTVVergiTuru},
    {"grOTVoran", u"ÖTV Oran", false, true, ts::saOTVOran, &S::OTVOran},
    {"grOTVBirimFiyati", u"ÖTV Birim Fiyatı", false, true, ts::saOTVBirimFiyati, &S::OTVBirimFiyati},
    {"grOTVTutar", u"ÖTV Tutar", false, true, ts::saOTVTutar, &S::OTVTutar},
    {"grKDVTevOran", u"Tev. Oranı", false, true, ts::saTevkifat, nullptr, &S::TevkifatKodu},
    {"grKDVTevTutar", u"Tevkifat Tutarı", false, false, ts::saDiger, &S::TevkifatTutar},
    {"grStopajOran", u"Stopaj Oran", false, true, ts::saStopajOran, &S::StopajOran},
    {"grStopaj", u"Stopaj Tutar", false, true, ts::saStopaj, &S::Stopaj},
    {"grKdvOran", u"KDV Oran", true, false, ts::saDiger, &S::KdvOran},
    {"grKdvTutar", u"KDV Tutarı", true, true, ts::saKdvTutar, &S::KdvTutar},
    {"grOzelIslem", u"Öİ Vergisi", false, true, ts::saOzelIslem, &S::OzelIslem},
    {"grGenelToplam", u"Genel Toplam", true, true, ts::saGenelToplam, &S::GenelToplam},
    {"grBirimFiyatKDVDahil", u"Fiyat KDV Dahil", false, false, ts::saDiger, &S::FiyatKdvDahil},
    {"grBirimNo", u"BirimNo", false, true, ts::saDiger},
    {"grSTOPAJVergiTuru", u"Stopaj Vergi Kodu", false, false, ts::saDiger, nullptr, &S::StopajVergiKodu},
    {"grOZELILETISIMVergiKodu", u"Özel İletişim Vergi Kodu", false, false, ts::saDiger, nullptr, &S::OzelIletisimVergiKodu},
    {"grTEVKIFATVergiKodu", u"Tevkifat Vergi Kodu", false, true, ts::saDiger, nullptr, &S::TevkifatVergiKodu},
    {"grOzelMatrahNedeni", u"Özel Matrah Nedeni", false, false, ts::saDiger, nullptr, &S::OzelMatrahNedeni},
    {"grDovizKuru", u"Döviz Kuru", false, false, ts::saDiger, &S::DovizKuru},
};
// clang-format on

constexpr const char* kToplananlar[] = {"grToplam",    "grIskTutar", "grKdvTutar", "grGenelToplam",
                                        "grAraToplam", "grOTVTutar", "grStopaj",   "grKDVTevTutar",
                                        "grOzelIslem", "grMiktar"};

// Thousands separator and two decimals, with a minus sign for negatives. It serves the amount
// cells and the footer totals alike.
constexpr const char* kSatirBicimi = ",0.00;-,0.00";

// Blank cells count as 0, so a line that is only partly filled can still be calculated.
double VarSayi(const Variant& v) {
    return v.isNullOrEmpty() ? 0.0 : v.toDouble();
}

// SaltOkunur does not lock the box: the user may still pick an item but cannot type a text outside
// the list. Where the choice itself must be closed, SetReadOnly is called as well, as for
// aIslemTuru.
TcxComboBox* Liste(QWidget* Sahip, const char* Ad, const QStringList& Ogeler, bool SaltOkunur) {
    auto* c = Editor<TcxComboBox>(Sahip, Ad);
    c->Properties()->Items = Ogeler;
    if (SaltOkunur) c->Properties()->DropDownListStyle = lsFixedList;
    return c;
}

} // namespace

// Makes the editors group by group, lays them out from the kAlanlar table and connects the events
// last. The table holds pointers to members, so an editor must be assigned before the yerlestir
// call for its group. A new field needs its member, its table line and its creation here, then a
// line in both Ac and FormdanKayit if it is stored.
TTeknikServis_KabulFormu::TTeknikServis_KabulFormu(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("TeknikServis_KabulFormu"));
    FrameKontrol1 =
        FormKontrolu(this, QStringLiteral("TEKNİK SERVİS FORMU"), QStringLiteral("Teknik Servis Raporu"));
    FrameKontrol1->AktifKontroluHatirla = true;
    // With changes tracked, code that fills the form has to end with SetModified(false), or its
    // own writes would count as edits by the user.
    FrameKontrol1->DegisiklikKontrolu = true;

    auto* ana = new QVBoxLayout(this);
    aKayitBilgisi = Editor<TvxLabel>(this, "aKayitBilgisi");
    ana->addWidget(aKayitBilgisi);
    Sayfalar = new QTabWidget(this);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    ana->addWidget(Sayfalar, 1);

    using T = TTeknikServis_KabulFormu;
    using MurvaExpress::UyeOgesi;
    // clang-format off
    static constexpr TFiltreSatiri<T> kAlanlar[] = {
        MurvaExpress::HazirAlan<T>(u"Müşteri", u"Cari Hesap", &T::aCariKodu_BH),
        MurvaExpress::HazirAlan<T>(u"Müşteri", u"Unvanı ", &T::aCariUnvani),
        MurvaExpress::HazirAlan<T>(u"Müşteri", u"Adresi ", &T::aAdresi),
        MurvaExpress::HazirAlan<T>(u"Fiş", u"Evrak No", &T::aBelgeNo),
        MurvaExpress::HazirAlan<T>(u"Fiş", u"İşlem Türü :", &T::aIslemTuru),
        MurvaExpress::HazirAlan<T>(u"Fiş", u"İşlem Durumu", &T::aSonDurum),
        MurvaExpress::HazirAlan<T>(u"Fiş", nullptr, &T::aSonDurumAdi, 0, kYaninda),
        MurvaExpress::HazirAlan<T>(u"Fiş", u"Açıklama :", &T::aAciklama),
        MurvaExpress::HazirAlan<T>(u"Fiş", u"Kabul Zamanı", &T::aTarih),
        MurvaExpress::HazirAlan<T>(u"Fiş", nullptr, &T::aKabulSaati, 0, kYaninda),
        MurvaExpress::HazirAlan<T>(u"Fiş", u"Teslim Zamanı", &T::aTeslimEdilecekTarih),
        MurvaExpress::HazirAlan<T>(u"Fiş", nullptr, &T::aTeslimEdilecekSaat, 0, kYaninda),
        MurvaExpress::HazirAlan<T>(u"Cihaz", u"Seri No ", &T::aUrunSeriNo),
        MurvaExpress::HazirAlan<T>(u"Cihaz", u"Ürün Adı", &T::aUrunAdi),
        MurvaExpress::HazirAlan<T>(u"Cihaz", u"Markası ", &T::aUrunMarkasi),
        MurvaExpress::HazirAlan<T>(u"Cihaz", u"Modeli", &T::aUrunModeli),
        MurvaExpress::HazirAlan<T>(u"Cihaz", u"Aksesuarları", &T::aUrunAksesuarlari),
        MurvaExpress::HazirAlan<T>(u"Cihaz", u"Açıklamalar", &T::aUrunAciklamalar),
        MurvaExpress::HazirAlan<T>(u"Cihaz", u"Ürün Kodu", &T::aUrunKodu),
        MurvaExpress::HazirAlan<T>(u"Cihaz", u"Servis Yeri :", &T::aServisYeri),
        MurvaExpress::HazirAlan<T>(u"Cihaz", nullptr, &T::aServisYeriAdi, 0, kYaninda),
        MurvaExpress::HazirAlan<T>(u"Cihaz", u"Teknisyen", &T::aTeknisyen),
        MurvaExpress::HazirAlan<T>(u"Cihaz", nullptr, &T::aTeknisyenAdi, 0, kYaninda),
        MurvaExpress::HazirAlan<T>(u"Şikayet", u"Önemli Bilgi Varmı", &T::aOnemliBilgi),
        MurvaExpress::HazirAlan<T>(u"Şikayet", u"Önemli Bilgi Detayı", &T::aOnemliBilgiDetay),
        MurvaExpress::HazirAlan<T>(u"Şikayet", u"Müşteri Şikayetleri", &T::aSikayetleri_GY),
        MurvaExpress::HazirAlan<T>(u"Şikayet", u"Tespit Edilen Arızalar", &T::aTespitEdilenAriza_GY),
        ServisOgesi<T>(u"Özel", u"Özel Kod 1 :", UyeOgesi<T, &T::aOzelKod, 0>),
        ServisOgesi<T>(u"Özel", nullptr, UyeOgesi<T, &T::aOzelKodAdi, 0>, kYaninda),
        ServisOgesi<T>(u"Özel", u"Özel Kod 2 :", UyeOgesi<T, &T::aOzelKod, 1>),
        ServisOgesi<T>(u"Özel", nullptr, UyeOgesi<T, &T::aOzelKodAdi, 1>, kYaninda),
        ServisOgesi<T>(u"Özel", u"Özel Kod 3 :", UyeOgesi<T, &T::aOzelKod, 2>),
        ServisOgesi<T>(u"Özel", nullptr, UyeOgesi<T, &T::aOzelKodAdi, 2>, kYaninda),
        ServisOgesi<T>(u"Özel", u"Özel Kod 4 :", UyeOgesi<T, &T::aOzelKod, 3>),
        ServisOgesi<T>(u"Özel", nullptr, UyeOgesi<T, &T::aOzelKodAdi, 3>, kYaninda),
        MurvaExpress::HazirAlan<T>(u"Diğer", u"Tahmini Ücret", &T::aTutar),
        MurvaExpress::HazirAlan<T>(u"Diğer", u"Takip No :", &T::aTakipNo),
        MurvaExpress::HazirAlan<T>(u"Diğer", u"Teslim Yeri :", &T::aTeslimYeri),
        MurvaExpress::HazirAlan<T>(u"Diğer", nullptr, &T::aTeslimYeriAdi, 0, kYaninda),
        MurvaExpress::HazirAlan<T>(u"Yapılan", u"Ne Aşamada", &T::aNeAsamada),
        MurvaExpress::HazirAlan<T>(u"Yapılan", nullptr, &T::aNeAsamadaAdi, 0, kYaninda),
        MurvaExpress::HazirAlan<T>(u"Yapılan", u"Yapılan İşlem Türü", &T::aYapilanIslemTuru),
        MurvaExpress::HazirAlan<T>(u"Yapılan", nullptr, &T::aYapilanIslemTuruAdi, 0, kYaninda),
        MurvaExpress::HazirAlan<T>(u"Yapılan", u"Yapılan İşlemler (Detaylı olarak yazınız)", &T::aYapilanIslem_GY),
        MurvaExpress::HazirAlan<T>(u"Yapılan", u"Teslime Hazır", &T::aTeslimeHazir),
        MurvaExpress::HazirAlan<T>(u"Yapılan", u"Beklenen Parçalar", &T::aBeklenenParcalar_GY),
        MurvaExpress::HazirAlan<T>(u"Malzeme", u"Notlar", &T::aKullanilanMalzeme_GY),
        MurvaExpress::HazirAlan<T>(u"Görüşme", u"Görüşme Notları", &T::aMusteriTelefonNotlari_GY),
        MurvaExpress::HazirAlan<T>(u"Görüşme", u"Görüşülen Kişi", &T::aGorusulenKisi),
        MurvaExpress::HazirAlan<T>(u"Teslimat", u"Teslim Notları", &T::aTeslimNotlari_GY),
        MurvaExpress::HazirAlan<T>(u"Teslimat", u"Teslim Tarihi", &T::aTeslimTarihi),
        MurvaExpress::HazirAlan<T>(u"Teslimat", u"Teslim Saati", &T::aTeslimSaati),
        MurvaExpress::HazirAlan<T>(u"Teslimat", u"Teslim Şekli", &T::aTeslimSekli),
        MurvaExpress::HazirAlan<T>(u"Teslimat", u"Teslim Alan", &T::aTeslimAlan),
        MurvaExpress::HazirAlan<T>(u"Teslimat", u"Teslim Eden", &T::aTeslimEden),
        MurvaExpress::HazirAlan<T>(u"Teslimat", u"Teslim Edildi", &T::btnTeslimEdildi, 0, fbBosEtiket),
        MurvaExpress::HazirAlan<T>(u"Teslimat", u"Net Ücret", &T::aNetUcret),
    };
    // clang-format on
    // Each group's lines go in once its editors are made: a pair side by side joins the tab order where
    // its line goes in.
    TFiltreBandi bant(this, ana);
    // Lines are picked by comparing the group's text, not a key. A group name that differs by one
    // letter from the table's matches no line, and its editors are then never placed.
    const auto yerlestir = [&](const char16_t* Grup, QFormLayout* Form) {
        bant.GrupFormu(QString::fromUtf16(Grup), Form);
        for (const TFiltreSatiri<T>& s : kAlanlar)
            if (std::u16string_view(s.Grup) == Grup) bant.Ekle(&s, s, this);
        return Form;
    };

    // ---- "&Servis Fişi"
    auto* fis = new QWidget(Sayfalar);
    auto* fisYer = new QHBoxLayout(fis);
    auto* solSutun = new QVBoxLayout;
    auto* sagSutun = new QVBoxLayout;
    fisYer->addLayout(solSutun, 1);
    fisYer->addLayout(sagSutun, 1);
    QFormLayout* musteriFormu = GrupFormu(fis, solSutun, QStringLiteral("MÜŞTERİ BİLGİLERİ"));
    aCariKodu_BH = Editor<KodGirisi::TvxKodEdit>(fis, "aCariKodu_BH");
    FrameKontrol1->AktifKontrol = aCariKodu_BH;
    aCariUnvani = Editor<TvxLabel>(fis, "aCariUnvani");
    aAdresi = Editor<TvxLabel>(fis, "aAdresi");
    yerlestir(u"Müşteri", musteriFormu);

    QFormLayout* fisFormu = GrupFormu(fis, solSutun, QStringLiteral("SERVİS FİŞ BİLGİLERİ"));
    aBelgeNo = Editor<TcxTextEdit>(fis, "aBelgeNo");
    // The number is given by YeniServisKaydi or comes from the stored record; the user does not
    // type it.
    aBelgeNo->SetReadOnly(true);
    aIslemTuru = Liste(fis, "aIslemTuru", ts::IslemTurleri(), true);
    // The kind of record is set by code: ts::stUrunKabulu for a new record, the stored value for
    // an old one.
    aIslemTuru->SetReadOnly(true);
    aSonDurum = Editor<KodGirisi::TvxKodEdit>(fis, "aSonDurum");
    aSonDurumAdi = Editor<TvxLabel>(fis, "aSonDurumAdi");
    aAciklama = Editor<TcxTextEdit>(fis, "aAciklama");
    aAciklama->Properties()->MaxLength = 80;
    aTarih = Editor<TcxDateEdit>(fis, "aTarih");
    aKabulSaati = Editor<TcxTextEdit>(fis, "aKabulSaati");
    aTeslimEdilecekTarih = Editor<TcxDateEdit>(fis, "aTeslimEdilecekTarih");
    aTeslimEdilecekSaat = Editor<TcxTextEdit>(fis, "aTeslimEdilecekSaat");
    yerlestir(u"Fiş", fisFormu);

    QFormLayout* cihazFormu = GrupFormu(fis, sagSutun, QStringLiteral("CİHAZ BİLGİLERİ"));
    aUrunSeriNo = Editor<TcxButtonEdit>(fis, "aUrunSeriNo");
    aUrunAdi = Liste(fis, "aUrunAdi", {}, false);
    aUrunMarkasi = Liste(fis, "aUrunMarkasi", {}, false);
    aUrunModeli = Liste(fis, "aUrunModeli", {}, false);
    aUrunAksesuarlari = Editor<TcxTextEdit>(fis, "aUrunAksesuarlari");
    aUrunAciklamalar = Editor<TcxTextEdit>(fis, "aUrunAciklamalar");
    aUrunAciklamalar->Properties()->MaxLength = 100;
    // The editors take no more than their columns hold.
    aUrunSeriNo->Properties()->MaxLength = 80;
    for (TcxComboBox* c : {aUrunAdi, aUrunMarkasi, aUrunModeli})
        c->Properties()->MaxLength = 50;
    // Five characters are enough for a time such as 09:30.
    for (TcxTextEdit* t : {aKabulSaati, aTeslimEdilecekSaat})
        t->Properties()->MaxLength = 5;
    aUrunKodu = Editor<KodGirisi::TvxKodEdit>(fis, "aUrunKodu");
    aServisYeri = Editor<KodGirisi::TvxKodEdit>(fis, "aServisYeri");
    aServisYeriAdi = Editor<TvxLabel>(fis, "aServisYeriAdi");
    aTeknisyen = Editor<KodGirisi::TvxKodEdit>(fis, "aTeknisyen");
    aTeknisyenAdi = Editor<TvxLabel>(fis, "aTeknisyenAdi");
    yerlestir(u"Cihaz", cihazFormu);

    QFormLayout* sikayetFormu = GrupFormu(fis, sagSutun, QStringLiteral("ŞİKAYETLER"));
    // "Evet" stands first here, so index 0 means yes. The list of aTeslimeHazir is the other way
    // round, so the two indexes must not be read alike.
    aOnemliBilgi = Liste(fis, "aOnemliBilgi", {QStringLiteral("Evet"), QStringLiteral("Hayır")}, true);
    aOnemliBilgiDetay = Editor<TcxMemo>(fis, "aOnemliBilgiDetay");
    aSikayetleri_GY = Editor<TcxMemo>(fis, "aSikayetleri_GY");
    aTespitEdilenAriza_GY = Editor<TcxMemo>(fis, "aTespitEdilenAriza_GY");
    OnemliBilgiDetayOgesi = aOnemliBilgiDetay;
    // The layout is kept in a member because the row of the detail memo is shown and hidden later,
    // on load, on a new record and when the answer changes.
    fSikayetFormu = yerlestir(u"Şikayet", sikayetFormu);

    QFormLayout* ozelFormu = GrupFormu(fis, solSutun, QStringLiteral("ÖZEL ALANLAR"));
    for (int i = 0; i < 4; ++i) {
        // The first name has no number and the rest count from 2: i = 0 gives aOzelKod and
        // aOzelKodAdi, i = 1 gives aOzelKod2 and aOzelKod2Adi.
        const QByteArray ad = i == 0 ? QByteArray("aOzelKod") : "aOzelKod" + QByteArray::number(i + 1);
        aOzelKod[size_t(i)] = Editor<KodGirisi::TvxKodEdit>(fis, ad.constData());
        aOzelKodAdi[size_t(i)] = Editor<TvxLabel>(fis, (ad + "Adi").constData());
    }
    yerlestir(u"Özel", ozelFormu);
    QFormLayout* digerFormu = GrupFormu(fis, sagSutun, QStringLiteral("DİĞER"));
    aTutar = Editor<TcxCurrencyEdit>(fis, "aTutar");
    aTutar->Properties()->DisplayFormat = QStringLiteral(",0.00;-,0.00");
    aTakipNo = Editor<TcxTextEdit>(fis, "aTakipNo");
    aTakipNo->Properties()->MaxLength = 15;
    aTeslimYeri = Editor<KodGirisi::TvxKodEdit>(fis, "aTeslimYeri");
    aTeslimYeriAdi = Editor<TvxLabel>(fis, "aTeslimYeriAdi");
    yerlestir(u"Diğer", digerFormu);
    // The stretch takes up the spare height, so that the group boxes stay at the top of both
    // columns.
    solSutun->addStretch(1);
    sagSutun->addStretch(1);
    Sayfalar->addTab(fis, QStringLiteral("&Servis Fişi"));

    // ---- "&Yapılan İşlemler"
    auto* yapilan = new QWidget(Sayfalar);
    auto* yf = new QFormLayout(yapilan);
    aNeAsamada = Editor<KodGirisi::TvxKodEdit>(yapilan, "aNeAsamada");
    aNeAsamadaAdi = Editor<TvxLabel>(yapilan, "aNeAsamadaAdi");
    aYapilanIslemTuru = Editor<KodGirisi::TvxKodEdit>(yapilan, "aYapilanIslemTuru");
    aYapilanIslemTuruAdi = Editor<TvxLabel>(yapilan, "aYapilanIslemTuruAdi");
    aYapilanIslem_GY = Editor<TcxMemo>(yapilan, "aYapilanIslem_GY");
    // "Hayır" is index 0 and "Evet" index 1; Ac and FormdanKayit turn the stored bool into these
    // indexes and back.
    aTeslimeHazir = Liste(yapilan, "aTeslimeHazir", {QStringLiteral("Hayır"), QStringLiteral("Evet")}, true);
    aBeklenenParcalar_GY = Editor<TcxMemo>(yapilan, "aBeklenenParcalar_GY");
    yerlestir(u"Yapılan", yf);
    Sayfalar->addTab(yapilan, QStringLiteral("&Yapılan İşlemler"));

    // ---- "Kullanılan &Malzemeler"
    auto* malzeme = new QWidget(Sayfalar);
    auto* mv = new QVBoxLayout(malzeme);
    grFatura = new TcxGridTableView(malzeme);
    grFatura->setObjectName(QStringLiteral("grFatura"));
    grFatura->SetEditing(true);
    grFatura->SetShowFooter(true);
    grFatura->SetMultiSelect(true);
    grFatura->GoToNextCellOnEnter = true;
    // Without sorting, grouping and filtering a record's index is also its place on the screen.
    // The key handler needs this when it takes RecordCount() - 1 for the bottom line.
    grFatura->AllowSorting = false;
    grFatura->AllowGrouping = false;
    grFatura->AllowFiltering = false;
    QList<TListeSutunu> satirlar;
    // Columns are made in the order of kSutunlar. SatirOku, SatirYaz and SatirDegisti use the
    // grid's column index as an index into that table, so no column may be added to the grid
    // outside it.
    for (const TSatirSutunu& s : kSutunlar) {
        // Discount rates have no Sayi member but are numbers too, hence the second test.
        // grSatirDovizCinsi and grBirimNo fail both and get no "Float" type.
        const bool sayi = s.Sayi || s.Iskonto >= 0;
        const bool toplanir =
            std::ranges::any_of(kToplananlar, [&](const char* a) { return qstrcmp(a, s.Ad) == 0; });
        // The two-decimal format is for amounts. grBirimFiyat gets it, for example, while
        // grMiktar, grKdvOran and the eight discount rates go without one, so that their decimals
        // are not forced to two.
        satirlar << TListeSutunu{
            .Alan = s.Ad,
            .Baslik = s.Baslik,
            .Tur = sayi ? "Float" : "",
            .Gorunur = s.Gorunur,
            .Bicim = sayi && s.Alan != ts::saMiktar && s.Sayi != &S::KdvOran && s.Iskonto < 0 ? kSatirBicimi
                                                                                              : nullptr,
            .Toplam = toplanir ? skSum : skNone,
            .ToplamBicimi = kSatirBicimi,
            .Duzenlenir = s.Yazilir};
    }
    SutunlariKur(grFatura, satirlar, {.Onek = QStringLiteral("")});
    // The line number is worked out when the cell is drawn and is not stored, so deleting a line
    // needs no renumbering.
    grFatura->ColumnByName(QStringLiteral("grSira"))->OnGetDisplayText =
        [](TcxGridColumn* c, int k, QString& m) { BelgeEkranYardimcilari::SatirNoGetir(c, k, m); };
    // Typed values arrive here, and so may the values SatirYaz sets from code; SatirDegisti tells
    // the two apart by Hesaplaniyor.
    grFatura->OnEditValueChanged = [this](TcxGridTableView*, TcxGridColumn* c) { SatirDegisti(c); };
    // Keys that act on the lines. Islendi is set where a key has been used up here; other keys are
    // left to the grid. The order of the tests matters little, as stock code and price keys each
    // ask for their own column.
    grFatura->OnKeyDown = [this](TcxGridTableView* g, int Tus, Qt::KeyboardModifiers Ek, bool& Islendi) {
        TcxGridColumn* c = g->FocusedColumn();
        const int k = g->FocusedRecordIndex();
        // Insert adds a line from anywhere, Down only from the last one. On an empty grid a
        // focused index of -1 equals 0 - 1, so Down adds the first line as well.
        if (Tus == Qt::Key_Insert || (Tus == Qt::Key_Down && k == g->RecordCount() - 1)) {
            BosSatirEkle();
            Islendi = true;
        } else if (Tus == Qt::Key_Delete && (Ek & Qt::ControlModifier) && k >= 0) {
            // Ctrl must be held with Delete, so a plain Delete meant for the text of a cell does
            // not remove the line.
            g->DeleteRecord(k);
            Islendi = true;
        } else if (c && k >= 0 && c->Name() == u"grStokKodu" &&
                   (Tus == Qt::Key_F12 || (Tus == Qt::Key_Space && (Ek & Qt::ControlModifier)))) {
            // The text already in the cell becomes the search text of the quick list; a blank cell
            // opens it with an empty one.
            const Variant v = g->Value(k, c->Index());
            StokSec(k, v.isNullOrEmpty() ? QString() : v.toString());
            Islendi = true;
        } else if (c && k >= 0 && c->Name() == u"grBirimFiyat" &&
                   (Tus == Qt::Key_F12 || (Tus == Qt::Key_Space && (Ek & Qt::ControlModifier)))) {
            FiyatMenusunuGoster();
            Islendi = true;
        } else if (c && k >= 0 && c->Name() == u"grBirimFiyat" && Tus == Qt::Key_F) {
            // On the price column the letters F, N and B are commands and not input: F opens the
            // account's prices, N and B recalculate the price through FiyatKdv.
            FiyatBilgisindenSec(true);
            Islendi = true;
        } else if (c && k >= 0 && c->Name() == u"grBirimFiyat" && (Tus == Qt::Key_N || Tus == Qt::Key_B)) {
            // B passes true and gives the price with VAT, N passes false and gives it without.
            FiyatKdv(Tus == Qt::Key_B);
            Islendi = true;
        }
    };
    mv->addWidget(grFatura, 1);
    auto* mf = new QFormLayout;
    aKullanilanMalzeme_GY = Editor<TcxMemo>(malzeme, "aKullanilanMalzeme_GY");
    yerlestir(u"Malzeme", mf);
    mv->addLayout(mf);
    Sayfalar->addTab(malzeme, QStringLiteral("Kullanılan &Malzemeler"));
    connect(Sayfalar, &QTabWidget::currentChanged, this, [this, malzeme](int) {
        // Gives the user a line to type into at once. The line stays if nothing is typed, and
        // Satirlar() returns it with the others.
        if (Sayfalar->currentWidget() == malzeme && grFatura->RecordCount() == 0) BosSatirEkle();
    });

    // ---- "Müşteri Görüşme &Notları"
    auto* gorusme = new QWidget(Sayfalar);
    auto* gf = new QFormLayout(gorusme);
    aMusteriTelefonNotlari_GY = Editor<TcxMemo>(gorusme, "aMusteriTelefonNotlari_GY");
    aGorusulenKisi = Editor<TcxTextEdit>(gorusme, "aGorusulenKisi");
    aGorusulenKisi->Properties()->MaxLength = 20;
    yerlestir(u"Görüşme", gf);
    Sayfalar->addTab(gorusme, QStringLiteral("Müşteri Görüşme &Notları"));

    // ---- "Teslimat"
    TeslimatSayfasi = new QWidget(Sayfalar);
    auto* tf = new QFormLayout(TeslimatSayfasi);
    aTeslimNotlari_GY = Editor<TcxMemo>(TeslimatSayfasi, "aTeslimNotlari_GY");
    aTeslimTarihi = Editor<TcxDateEdit>(TeslimatSayfasi, "aTeslimTarihi");
    aTeslimSaati = Editor<TcxTextEdit>(TeslimatSayfasi, "aTeslimSaati");
    aTeslimSaati->Properties()->MaxLength = 5;
    aTeslimSekli = Liste(TeslimatSayfasi, "aTeslimSekli", ts::TeslimSekilleri(), true);
    aTeslimAlan = Editor<TcxTextEdit>(TeslimatSayfasi, "aTeslimAlan");
    aTeslimAlan->Properties()->MaxLength = 30;
    aTeslimEden = Editor<TcxTextEdit>(TeslimatSayfasi, "aTeslimEden");
    aTeslimEden->Properties()->MaxLength = 30;
    btnTeslimEdildi = new QPushButton(QStringLiteral("Teslim Edildi"), TeslimatSayfasi);
    btnTeslimEdildi->setObjectName(QStringLiteral("btnTeslimEdildi"));
    aNetUcret = Editor<TcxCurrencyEdit>(TeslimatSayfasi, "aNetUcret");
    aNetUcret->Properties()->DisplayFormat = QStringLiteral(",0.00;-,0.00");
    yerlestir(u"Teslimat", tf);
    Sayfalar->addTab(TeslimatSayfasi, QStringLiteral("Teslimat"));

    // ---- events
    CariAlaniBagla(aCariKodu_BH, aCariUnvani, aAdresi, CariKaydi, [this](const QString& Kod) {
        // A new description is made only when the code really differs from the last one. Leaving
        // the field unchanged keeps a description the user has typed. The old code is compared
        // before it is replaced on the next line.
        if (Kod != OncekiCariHesap) AciklamaDegisti();
        OncekiCariHesap = Kod;
    });
    connect(aIslemTuru, &TcxCustomEdit::editValueChanged, this, [this] { AciklamaDegisti(); });
    GrupAlaniBagla(aSonDurum, aSonDurumAdi, gtTsSonDurum);
    GrupAlaniBagla(aServisYeri, aServisYeriAdi, gtTsServisYeri);
    GrupAlaniBagla(aTeknisyen, aTeknisyenAdi, gtTsTeknisyen);
    GrupAlaniBagla(aTeslimYeri, aTeslimYeriAdi, gtTsTeslimYeri);
    GrupAlaniBagla(aNeAsamada, aNeAsamadaAdi, gtTsNeAsamada);
    // Paired by position with aOzelKod: element 0 uses gtOzelKod, element 3 uses gtOzelKod4.
    const TGrupTuru ozelTurler[] = {gtOzelKod, gtOzelKod2, gtOzelKod3, gtOzelKod4};
    for (size_t i = 0; i < 4; ++i)
        GrupAlaniBagla(aOzelKod[i], aOzelKodAdi[i], ozelTurler[i]);
    // The kind of work done is a stock code and not a group code, so it is wired by hand instead
    // of through GrupAlaniBagla. A blank field just clears the name beside it, without a lookup.
    aYapilanIslemTuru->OnExit = [this](KodGirisi::TvxKodEdit* e) {
        if (e->EditText().trimmed().isEmpty())
            aYapilanIslemTuruAdi->SetCaption(QString());
        else
            KodGirisi::StokKoduKontrolEt(e, aYapilanIslemTuruAdi, Kitaplik::TStokKaydi());
    };
    aYapilanIslemTuru->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::StokKoduListedenSec(aYapilanIslemTuru, aYapilanIslemTuruAdi, Kitaplik::TStokKaydi());
    };
    // The detail memo is shown only for "Evet", index 0. Hiding the row does not clear its text.
    connect(aOnemliBilgi, &TcxCustomEdit::editValueChanged, this,
            [this] { fSikayetFormu->setRowVisible(aOnemliBilgiDetay, aOnemliBilgi->ItemIndex() == 0); });
    // The button makes a serial number for a device that has none. toString() starts with a brace,
    // which mid skips, and 8 + 1 + 4 + 1 + 4 characters make the 18 taken.
    aUrunSeriNo->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        // The first three groups of a new GUID, with their two hyphens.
        aUrunSeriNo->SetEditValue(Variant(QUuid::createUuid().toString().mid(1, 18).toUpper()));
        UrunSeriNoDegisti();
    };
    connect(aUrunSeriNo, &TcxCustomEdit::editValueChanged, this, [this] { UrunSeriNoDegisti(); });
    aUrunKodu->OnExit = [this](KodGirisi::TvxKodEdit*) { UrunKoduCikis(); };
    // Picking from the list need not raise an exit from the field, so UrunKoduCikis is called here
    // to bring in the device's details.
    aUrunKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::ServisUrunKoduListedenSec(aUrunKodu, nullptr, Kitaplik::TUrunKaydiTS());
        UrunKoduCikis();
    };
    // A delivery date brings the present time with it, but only into an empty time field, so a
    // time already there is kept.
    connect(aTeslimTarihi, &TcxCustomEdit::editValueChanged, this, [this] {
        if (!aTeslimTarihi->Date().isEmpty() && aTeslimSaati->EditText().trimmed().isEmpty())
            aTeslimSaati->SetEditValue(Variant(Saat()));
    });
    connect(btnTeslimEdildi, &QPushButton::clicked, this, [this] { TeslimEdildi(); });

    FrameKontrol1->OnKomutYeni = [this](QObject*) { YeniServisKaydi(); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) { Kaydet(); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    // Fills the report's sources before it is printed. The record and its lines are asked for by
    // ID, the device and the account by the codes now in the fields, so ID must already be that of
    // the saved record.
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this](QObject*) {
        OrtakIslemler::RaporServisAc(ID);
        OrtakIslemler::RaporUrunAc(aUrunKodu->EditText().trimmed());
        ts::RaporServisSatirlariAc(ID);
        RaporuDoldur(aCariKodu_BH->EditText().trimmed(), QStringLiteral("TEKNİK SERVİS RAPORU"),
                     TeknikServisBaskiTasarimi::sfServisRaporu);
    };
    FrameKontrol1->OnKomutYazdirBitti = [this](QObject*) {
        // With setting 68 on, the form is made ready for the next device once printing has ended.
        if (EvetMi(68)) YeniServisKaydi();
    };
    // Shows or hides the delivery page by the user's right. While no rights have been loaded the
    // page is shown. The index is looked up each time, so it stays right if pages are added before
    // this one.
    FrameKontrol1->Bildirimler().OnEkranAyarlariDegisti = [this](QObject*) {
        const bool teslimat =
            !YetkiKontrol::YetkilerYuklendi() ||
            Donusumler::VarMantiksal(YetkiKontrol::YetkiDegeri(QStringLiteral("TeknikServisTeslimat")));
        const int i = Sayfalar->indexOf(TeslimatSayfasi);
        Sayfalar->setTabVisible(i, teslimat);
    };
    // The stock choice is held in a function object, so StokSec does not depend on the dialog
    // itself. It returns false when the choice is cancelled and otherwise fills Kodlar with one
    // code or several.
    StokSecici = [](const QString& Aranan, QStringList& Kodlar) {
        TStok_ListeHizli_Sanal* liste = Stok_ListeHizli_SanalOrnegi();
        if (!liste->Execute(Aranan, true)) return false;
        Kodlar = liste->BirdenFazlaSecim ? liste->SecilenStokKodlari : QStringList{liste->StokKodu};
        // The flag is put back after the codes are read, because it belongs to the list object and
        // would otherwise still be set at the next reading.
        liste->BirdenFazlaSecim = false;
        return true;
    };
    // A form opened through Ac already has its IslemID, and the test keeps that record from being
    // cleared here. The product lists are filled in both cases.
    OnCreate = [this](QObject*) {
        Sayfalar->setCurrentIndex(0);
        if (FrameKontrol1->IslemID < 1) YeniServisKaydi();
        UrunListeleriniDoldur();
    };
}

// Empties the form without setting any defaults. CariKaydi is emptied as well, since
// AciklamaDegisti would otherwise put the previous customer's title into the new description.
void TTeknikServis_KabulFormu::FormuTemizle() {
    EditorleriBosalt(this, aKayitBilgisi);
    grFatura->SetRecordCount(0);
    CariKaydi = Kitaplik::TCariKaydi();
}

// Clears the form and sets the defaults of a new record; nothing is written to the database. Ac
// also starts from here, so a field missing from a stored record cannot show the value of the one
// before.
void TTeknikServis_KabulFormu::YeniServisKaydi() {
    FormuTemizle();
    FrameKontrol1->IslemID = -1;
    // Without a connection the number stays blank.
    if (Db()) aBelgeNo->SetEditValue(Variant(OrtakIslemler::SonrakiServisBelgeNo(*Db(), 1)));
    // The field is read-only, so this is where a new record gets its kind.
    aIslemTuru->SetItemIndex(ts::stUrunKabulu);
    aTarih->SetDate(Bugun());
    aTeslimEdilecekTarih->SetDate(Bugun());
    aKabulSaati->SetEditValue(Variant(Saat()));
    aTeslimEdilecekSaat->SetEditValue(Variant(Saat()));
    aUrunKodu->setEnabled(true);
    // Index 1 is "Hayır", which is why the detail row is hidden on the next line.
    aOnemliBilgi->SetItemIndex(1);
    fSikayetFormu->setRowVisible(aOnemliBilgiDetay, false);
    aTeslimeHazir->SetItemIndex(0);
    ID = -1;
    OncekiCariHesap.clear();
    KayitBilgisiYaz(aKayitBilgisi, ID);
    FrameKontrolunuOdakla(aCariKodu_BH);
    // Comes last, so that the defaults set above do not count as changes by the user.
    FrameKontrol1->SetModified(false);
}

// Opens the record with that id. A negative id gives a new record; an id without a row is told to
// the user and ends as a new one too. The form is first reset by YeniServisKaydi and then filled
// field by field, followed by the lines.
void TTeknikServis_KabulFormu::Ac(int Kayit_ID) {
    // Must be set before any field is written: the account and the kind would otherwise set off
    // AciklamaDegisti and replace the stored description.
    EskiKayitAciliyor = true;
    YeniServisKaydi();
    // YeniServisKaydi has just set both ids to -1, so the real id can go in only after it.
    ID = Kayit_ID;
    FrameKontrol1->IslemID = Kayit_ID;
    if (Kayit_ID >= 0 && Db()) {
        const std::optional<ts::TServisKaydi> k = ts::Oku(*Db(), Kayit_ID);
        if (!k) {
            Uyar(QStringLiteral("Ulaşmak istediğiniz kayıt veritabanında bulunamadı."));
            // Back to -1, so that a later save does not address a record that was not found.
            ID = -1;
            FrameKontrol1->IslemID = -1;
        } else {
            aCariKodu_BH->SetEditValue(Variant(k->CARI_KOD));
            // The stored description stays unless the account is changed.
            OncekiCariHesap = k->CARI_KOD;
            aIslemTuru->SetItemIndex(k->ISLEM_TURU);
            aUrunKodu->SetEditValue(Variant(k->URUN_KODU));
            aBelgeNo->SetEditValue(Variant(k->BELGE_NO));
            aTarih->SetDate(k->TARIH);
            aKabulSaati->SetEditValue(Variant(k->SAAT));
            aTeslimEdilecekTarih->SetDate(k->TESLIM_EDILCEK_TARIH);
            aTeslimEdilecekSaat->SetEditValue(Variant(k->TESLIM_EDILECEK_SAAT));
            aTeknisyen->SetEditValue(Variant(k->TEKNISYEN));
            aTutar->SetValue(k->TAHMINI_TUTAR);
            aAciklama->SetEditValue(Variant(k->ACIKLAMA));
            // Only the exact text "Evet" counts as yes; an empty or other stored value shows as
            // "Hayır".
            aOnemliBilgi->SetItemIndex(k->ONEMLI_BILGI_VARMI == u"Evet" ? 0 : 1);
            fSikayetFormu->setRowVisible(aOnemliBilgiDetay, aOnemliBilgi->ItemIndex() == 0);
            aOnemliBilgiDetay->SetEditValue(Variant(k->ONEMLI_BILGI_DETAY));
            aTakipNo->SetEditValue(Variant(k->TAKIP_NO));
            aNetUcret->SetValue(k->NET_UCRET);
            aServisYeri->SetEditValue(Variant(k->SERVIS_YERI));
            aTeslimYeri->SetEditValue(Variant(k->TESLIM_YERI));
            aSonDurum->SetEditValue(Variant(k->SON_DURUMU));
            aSikayetleri_GY->SetEditValue(Variant(k->SIKAYETLER));
            aTespitEdilenAriza_GY->SetEditValue(Variant(k->ARIZA_TESPITI));
            aYapilanIslem_GY->SetEditValue(Variant(k->YAPILAN_ISLEM));
            aNeAsamada->SetEditValue(Variant(k->NE_ASAMADA));
            aYapilanIslemTuru->SetEditValue(Variant(k->YAPILAN_ISLEM_TURU));
            aBeklenenParcalar_GY->SetEditValue(Variant(k->BEKLENEN_PARCA));
            aTeslimeHazir->SetItemIndex(k->TESLIME_HAZIR ? 1 : 0);
            aKullanilanMalzeme_GY->SetEditValue(Variant(k->KULLANILAN_MALZEME));
            aGorusulenKisi->SetEditValue(Variant(k->GORUSULEN_KISI));
            aMusteriTelefonNotlari_GY->SetEditValue(Variant(k->GORUSME_NOTLARI));
            for (size_t i = 0; i < 4; ++i)
                aOzelKod[i]->SetEditValue(Variant(k->OZEL_KOD[i]));
            // The date goes in before the time. Setting it may fill the empty time field with the
            // present hour, and the stored time on the next line then replaces that.
            aTeslimTarihi->SetDate(k->TESLIM_TARIHI);
            aTeslimSaati->SetEditValue(Variant(k->TESLIM_SAATI));
            // A negative value means no method was chosen, as FormdanKayit stores it; the box then
            // stays empty from the reset.
            if (k->TESLIM_SEKLI >= 0) aTeslimSekli->SetItemIndex(k->TESLIM_SEKLI);
            aTeslimAlan->SetEditValue(Variant(k->TESLIM_ALAN));
            aTeslimEden->SetEditValue(Variant(k->TESLIM_EDEN));
            aTeslimNotlari_GY->SetEditValue(Variant(k->TESLIM_NOTLARI));
        }
    }
    // The frame is shown while EskiKayitAciliyor is still on, so an event raised by showing it
    // cannot rewrite the description.
    if (FrameEkrani()) FrameEkranindaGoster(&FrameSinifi<TTeknikServis_KabulFormu>(), true, true, true);
    KayitBilgisiYaz(aKayitBilgisi, ID);
    // ID is tested and not Kayit_ID, so a record that was not found loads no lines.
    if (ID > 0 && Db()) SatirlariYukle(ts::SatirlariOku(*Db(), ID));
    EskiKayitAciliyor = false;
    FrameKontrol1->SetModified(false);
    // The device code of a stored record is locked, while a new one leaves it open. This stands
    // after the fields are filled because the handler of the serial number changes the same state.
    aUrunKodu->setEnabled(ID < 1);
}

// Builds the description from the kind of record and the customer's title, replacing what is
// there. While a stored record is loading it does nothing.
void TTeknikServis_KabulFormu::AciklamaDegisti() {
    if (EskiKayitAciliyor) return;
    aAciklama->SetEditValue(Variant(ts::OtomatikAciklama(aIslemTuru->ItemIndex(), CariKaydi.Unvani)));
}

// Puts a device card into the editors. Writing the serial number can raise its change event, so
// callers turn Hesaplaniyor on first; without it a search would start from within the search.
void TTeknikServis_KabulFormu::UrunAlanlariniYaz(const QString& Kod, const QString& Adi, const QString& Marka,
                                                 const QString& Model, const QString& SeriNo,
                                                 const QString& Aciklama, const QString& Aksesuar) {
    aUrunKodu->SetEditValue(Variant(Kod));
    aUrunAdi->SetEditValue(Variant(Adi));
    aUrunMarkasi->SetEditValue(Variant(Marka));
    aUrunModeli->SetEditValue(Variant(Model));
    aUrunSeriNo->SetEditValue(Variant(SeriNo));
    aUrunAciklamalar->SetEditValue(Variant(Aciklama));
    aUrunAksesuarlari->SetEditValue(Variant(Aksesuar));
}

// Looks for the device by its serial number and fills in its card. An empty number opens the code
// field again. A number no card has leaves the typed device fields as they are, and Kaydet can
// then make a card from them.
void TTeknikServis_KabulFormu::UrunSeriNoDegisti() {
    if (Hesaplaniyor || aUrunSeriNo->EditText().trimmed().isEmpty()) {
        aUrunKodu->setEnabled(true);
        return;
    }
    Hesaplaniyor = true;
    if (Db()) {
        const auto kartlar = ServisUrunleri::SeriNoIleBul(*Db(), aUrunSeriNo->EditText());
        if (!kartlar.empty()) {
            // Several cards may have the same serial number; the first one found is used.
            const auto& k = kartlar.front();
            UrunAlanlariniYaz(k.URUN_KODU, k.URUN_ADI, k.MARKA, k.MODEL, k.SERI_NO, k.ACIKLAMA, k.AKSESUAR);
        }
    }
    // Stands after UrunAlanlariniYaz, because the nested change event returns early and opens the
    // code field on its way. With a serial number present the code is locked, whether a card was
    // found or not.
    aUrunKodu->setEnabled(false);
    Hesaplaniyor = false;
}

// Fills in the device for the typed code, or opens the list when no card has it. An empty code is
// left alone. Hesaplaniyor stays on while the list is open, so a second exit from the field
// meanwhile returns at once.
void TTeknikServis_KabulFormu::UrunKoduCikis() {
    if (Hesaplaniyor || !Db()) return;
    Hesaplaniyor = true;
    const QString kod = aUrunKodu->EditText().trimmed();
    if (!kod.isEmpty()) {
        if (const auto k = ServisUrunleri::KodlaOku(*Db(), kod))
            UrunAlanlariniYaz(k->URUN_KODU, k->URUN_ADI, k->MARKA, k->MODEL, k->SERI_NO, k->ACIKLAMA,
                              k->AKSESUAR);
        else
            KodGirisi::ServisUrunKoduListedenSec(aUrunKodu, nullptr, Kitaplik::TUrunKaydiTS());
    }
    Hesaplaniyor = false;
}

// Offers the names, brands and models from the database as suggestions. The boxes are not fixed
// lists, so new texts can still be typed. Without a connection the lists stay as they are.
void TTeknikServis_KabulFormu::UrunListeleriniDoldur() {
    if (!Db()) return;
    aUrunAdi->Properties()->Items = ts::UrunAdlari(*Db());
    aUrunMarkasi->Properties()->Items = ts::UrunMarkalari(*Db());
    aUrunModeli->Properties()->Items = ts::UrunModelleri(*Db());
}

// Fills the delivery fields for a handover now and moves on to the receiver's name. The record is
// written only when Kaydet is called.
void TTeknikServis_KabulFormu::TeslimEdildi() {
    aTeslimTarihi->SetDate(Bugun());
    aTeslimSaati->SetEditValue(Variant(Saat()));
    // The index counts in the order of ts::TeslimSekilleri(), so a change to that list's order
    // changes what this button picks.
    aTeslimSekli->SetItemIndex(2);
    aTeslimAlan->setFocus();
}

// Copies the editors into a record without checking them; Kaydet has done that before. Codes and
// short texts are trimmed, the memos are kept as typed. The device's name, brand and model are not
// part of this record, they belong to its card.
ts::TServisKaydi TTeknikServis_KabulFormu::FormdanKayit() const {
    ts::TServisKaydi k;
    k.ID = ID;
    k.CARI_KOD = aCariKodu_BH->EditText().trimmed();
    // No selection gives -1, which is raised to 0, the first kind.
    k.ISLEM_TURU = std::max(0, aIslemTuru->ItemIndex());
    k.URUN_KODU = aUrunKodu->EditText().trimmed();
    k.BELGE_NO = aBelgeNo->EditText().trimmed();
    k.TARIH = aTarih->Date();
    k.SAAT = aKabulSaati->EditText().trimmed();
    k.TESLIM_EDILCEK_TARIH = aTeslimEdilecekTarih->Date();
    k.TESLIM_EDILECEK_SAAT = aTeslimEdilecekSaat->EditText().trimmed();
    k.TEKNISYEN = aTeknisyen->EditText().trimmed();
    k.TAHMINI_TUTAR = aTutar->Value();
    k.ACIKLAMA = aAciklama->EditText().trimmed();
    k.ONEMLI_BILGI_VARMI = aOnemliBilgi->ItemIndex() == 0 ? QStringLiteral("Evet") : QStringLiteral("Hayır");
    k.ONEMLI_BILGI_DETAY = aOnemliBilgiDetay->EditText();
    k.TAKIP_NO = aTakipNo->EditText().trimmed();
    k.NET_UCRET = aNetUcret->Value();
    k.SERVIS_YERI = aServisYeri->EditText().trimmed();
    k.TESLIM_YERI = aTeslimYeri->EditText().trimmed();
    k.SON_DURUMU = aSonDurum->EditText().trimmed();
    k.SIKAYETLER = aSikayetleri_GY->EditText();
    k.ARIZA_TESPITI = aTespitEdilenAriza_GY->EditText();
    k.YAPILAN_ISLEM = aYapilanIslem_GY->EditText();
    k.NE_ASAMADA = aNeAsamada->EditText().trimmed();
    k.YAPILAN_ISLEM_TURU = aYapilanIslemTuru->EditText().trimmed();
    k.BEKLENEN_PARCA = aBeklenenParcalar_GY->EditText();
    k.TESLIME_HAZIR = aTeslimeHazir->ItemIndex() == 1;
    k.KULLANILAN_MALZEME = aKullanilanMalzeme_GY->EditText();
    k.GORUSULEN_KISI = aGorusulenKisi->EditText().trimmed();
    k.GORUSME_NOTLARI = aMusteriTelefonNotlari_GY->EditText();
    for (size_t i = 0; i < 4; ++i)
        k.OZEL_KOD[i] = aOzelKod[i]->EditText().trimmed();
    k.TESLIM_TARIHI = aTeslimTarihi->Date();
    k.TESLIM_SAATI = aTeslimSaati->EditText().trimmed();
    // Here -1 is kept: it stands for no method chosen, and Ac leaves the box empty for it.
    k.TESLIM_SEKLI = aTeslimSekli->ItemIndex();
    k.TESLIM_ALAN = aTeslimAlan->EditText().trimmed();
    k.TESLIM_EDEN = aTeslimEden->EditText().trimmed();
    k.TESLIM_NOTLARI = aTeslimNotlari_GY->EditText();
    return k;
}

// Checks the entries, makes a device card if one is needed and writes the record with its lines.
// It returns false without a connection, when the check refuses and when the write fails; the form
// then keeps its contents for another try.
bool TTeknikServis_KabulFormu::Kaydet() {
    if (!Db() || !GirisleriAl(this, aCariKodu_BH, aTarih)) return false;
    ts::TServisKaydi k = FormdanKayit();
    // Typed product fields without a code make the device's card, owned by the record's account.
    std::optional<ServisUrunleri::TUrunKarti> yeniKart;
    // A code in the field means the device is already known, so its card is not written again.
    // Without a name no card is made, even if a brand or serial number was typed.
    if (k.URUN_KODU.isEmpty() && !aUrunAdi->EditText().trimmed().isEmpty()) {
        ServisUrunleri::TUrunKarti u;
        u.CARI_KOD = k.CARI_KOD;
        u.URUN_KODU = OrtakIslemler::SonrakiServisUrunKodu(*Db(), 1);
        u.URUN_ADI = aUrunAdi->EditText();
        u.MARKA = aUrunMarkasi->EditText();
        u.MODEL = aUrunModeli->EditText();
        u.SERI_NO = aUrunSeriNo->EditText();
        u.ACIKLAMA = aUrunAciklamalar->EditText();
        u.AKSESUAR = aUrunAksesuarlari->EditText();
        yeniKart = u;
    }
    // ID and the new card together go to a single ts::Kaydet call. If that call throws, ID is not
    // assigned and keeps the value it had before.
    if (!KumSaatiyleKaydet([&] {
            ID = ts::Kaydet(*Db(), k, Satirlar(), yeniKart ? &*yeniKart : nullptr);
            // The code shown is read from k after the write and not from yeniKart, whose number
            // was only asked for beforehand.
            if (yeniKart) aUrunKodu->SetEditValue(Variant(k.URUN_KODU));
        }))
        return false;
    // From here on the form stands for a stored record: FormdanKayit puts ID into the next record,
    // so another save addresses the same row.
    FrameKontrol1->IslemID = ID;
    // Keeps the next exit from the account field from making a new description for an unchanged
    // account.
    OncekiCariHesap = k.CARI_KOD;
    KayitBilgisiYaz(aKayitBilgisi, ID);
    FrameKontrol1->SetModified(false);
    // Printing comes after ID is set, since the report asks for the record by it. The result stays
    // true whatever becomes of the print.
    if (EvetMi(44)) FrameKontrol1->Yazdir();
    return true;
}

// The form is cleared only when KaydiSil reports success; otherwise the record stays on the
// screen.
void TTeknikServis_KabulFormu::Sil() {
    if (KaydiSil(ID)) YeniServisKaydi();
}

// ---- lines -----------------------------------------------------------------------------------

ts::TServisSatiri TTeknikServis_KabulFormu::SatirOku(int Kayit) const {
    // Reads row Kayit into a line. Cells that are blank give 0 or an empty text, except for the
    // exchange rate below.
    ts::TServisSatiri s;
    for (int i = 0; i < grFatura->ColumnCount(); ++i) {
        // The grid's column index and the table's index are the same, because the constructor
        // makes the columns from this table in order.
        const TSatirSutunu& d = kSutunlar[i];
        const Variant v = grFatura->Value(Kayit, i);
        if (d.Sayi) s.*d.Sayi = VarSayi(v);
        if (d.Metin) s.*d.Metin = v.isNullOrEmpty() ? QString() : v.toString().trimmed();
        if (d.Iskonto >= 0) s.IskOran[size_t(d.Iskonto)] = VarSayi(v);
    }
    // The currency and the unit number are whole numbers and have no member pointer in the table,
    // so they are fetched by column name.
    s.DovizCinsi = int(VarSayi(
        grFatura->Value(Kayit, grFatura->ColumnByName(QStringLiteral("grSatirDovizCinsi"))->Index())));
    s.BirimNo =
        int(VarSayi(grFatura->Value(Kayit, grFatura->ColumnByName(QStringLiteral("grBirimNo"))->Index())));
    const Variant kur =
        grFatura->Value(Kayit, grFatura->ColumnByName(QStringLiteral("grDovizKuru"))->Index());
    // A blank rate means the local currency and must read as 1. The loop above has already put 0
    // there, so this assignment has to follow it.
    s.DovizKuru = kur.isNullOrEmpty() ? 1 : kur.toDouble();
    return s;
}

// Writes a line into row Kayit. The cells are set one by one and can each raise a change event, so
// callers turn Hesaplaniyor on before and off after.
void TTeknikServis_KabulFormu::SatirYaz(int Kayit, const ts::TServisSatiri& s) {
    // A line without a stock is written as nulls, so its cells look blank instead of showing rows
    // of 0,00.
    const bool bos = s.Bos();
    for (int i = 0; i < grFatura->ColumnCount(); ++i) {
        const TSatirSutunu& d = kSutunlar[i];
        if (d.Sayi) grFatura->SetValue(Kayit, i, bos ? Variant::null() : Variant(s.*d.Sayi));
        if (d.Metin) grFatura->SetValue(Kayit, i, bos ? Variant::null() : Variant(s.*d.Metin));
        if (d.Iskonto >= 0)
            grFatura->SetValue(Kayit, i, bos ? Variant::null() : Variant(s.IskOran[size_t(d.Iskonto)]));
    }
    grFatura->SetValue(Kayit, grFatura->ColumnByName(QStringLiteral("grSatirDovizCinsi"))->Index(),
                       bos ? Variant::null() : Variant(s.DovizCinsi));
    grFatura->SetValue(Kayit, grFatura->ColumnByName(QStringLiteral("grBirimNo"))->Index(),
                       bos ? Variant::null() : Variant(s.BirimNo));
}

// Gives the lines in the order of the grid. Blank ones are not left out here.
std::vector<ts::TServisSatiri> TTeknikServis_KabulFormu::Satirlar() const {
    std::vector<ts::TServisSatiri> r;
    for (int k = 0; k < grFatura->RecordCount(); ++k)
        r.push_back(SatirOku(k));
    return r;
}

// Replaces the grid's contents with the stored lines. The amounts are shown as they were stored:
// with Hesaplaniyor on, SatirDegisti does not calculate them again.
void TTeknikServis_KabulFormu::SatirlariYukle(const std::vector<ts::TServisSatiri>& Satirlar) {
    Hesaplaniyor = true;
    grFatura->BeginUpdate();
    grFatura->SetRecordCount(0);
    for (const ts::TServisSatiri& s : Satirlar)
        SatirYaz(grFatura->AppendRecord(), s);
    grFatura->EndUpdate();
    Hesaplaniyor = false;
}

void TTeknikServis_KabulFormu::BosSatirEkle() {
    const int k = grFatura->AppendRecord();
    // The new row takes the focus with the stock code as its column, since the other values of a
    // line follow from that code.
    grFatura->SetFocusedRecordIndex(k);
    grFatura->SetFocusedColumn(grFatura->ColumnByName(QStringLiteral("grStokKodu")));
}

// Puts a stock into row Kayit, with the account and the record's date handed on for
// ts::StokSatiraYaz to use. The present line is read first and passed in, so the call works on
// what the row already holds. Does nothing without a connection or row.
void TTeknikServis_KabulFormu::StokSatiraYaz(int Kayit, const QString& StokKodu) {
    if (!Db() || Kayit < 0) return;
    Hesaplaniyor = true;
    ts::TServisSatiri s = SatirOku(Kayit);
    // A failed lookup empties the line, so that details of the earlier stock cannot remain beside
    // a new code.
    if (!ts::StokSatiraYaz(*Db(), s, StokKodu, aCariKodu_BH->EditText(), aTarih->Date())) s = {};
    SatirYaz(Kayit, s);
    Hesaplaniyor = false;
    // The cells were written by code and not typed, so the change has to be reported here.
    FrameKontrol1->SetModified(true);
}

// Lets the user choose stocks for row Kayit. The result is false when nothing was chosen, which
// SatirDegisti uses to keep the typed text.
bool TTeknikServis_KabulFormu::StokSec(int Kayit, const QString& Aranan) {
    QStringList kodlar;
    if (!StokSecici || !StokSecici(Aranan, kodlar) || kodlar.isEmpty()) return false;
    if (kodlar.size() == 1) {
        StokSatiraYaz(Kayit, kodlar.first());
        return true;
    }
    // Several stocks: one line each in the order of the choice, in place of the line the list was
    // opened from.
    grFatura->BeginUpdate();
    for (const QString& kod : kodlar)
        StokSatiraYaz(grFatura->AppendRecord(), kod);
    // Deleted after the new lines are added: they go in at the end, so Kayit still points at the
    // old line. With three lines and two stocks chosen from row 1, the new ones go to rows 3 and
    // 4, and then move up to 2 and 3.
    grFatura->DeleteRecord(Kayit);
    grFatura->EndUpdate();
    return true;
}

// Offers the sources a price can come from. The menu lives on the stack, which works because exec
// does not return until it is closed.
void TTeknikServis_KabulFormu::FiyatMenusunuGoster() {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PopFiyatBilgisi"));
    menu.addAction(QStringLiteral("Cari Hesap Fiyatları"), this, [this] { FiyatBilgisindenSec(true); });
    menu.addAction(QStringLiteral("Stok Fiyatlar Listesi"), this, [this] { FiyatBilgisindenSec(false); });
    menu.addSeparator();
    const std::pair<const char16_t*, int> ogeler[] = {{u"TL - Son Alış Fiyatı", ts::fkSonAlis},
                                                      {u"TL - Son Satış Fiyatı", ts::fkSonSatis},
                                                      {u"Döviz - Son Alış Fiyatı", ts::fkSonAlisDoviz},
                                                      {u"Döviz - Son Satış Fiyatı", ts::fkSonSatisDoviz}};
    // Each action takes its own copy of the source, because the loop variable is gone by the time
    // the user clicks.
    for (const auto& [baslik, kaynak] : ogeler)
        menu.addAction(QString::fromUtf16(baslik), this, [this, k = kaynak] { FiyatKaynagindan(k); });
    QTableView* site = grFatura->Site();
    // Opens just below the current cell, as a drop-down list would.
    menu.exec(site->mapToGlobal(site->visualRect(site->currentIndex()).bottomLeft()));
}

// Takes a price from the price dialog into the focused line. CariIle hands the dialog the record's
// account; without it the account is an empty text. A line without a stock has nothing to look up
// and is left alone.
void TTeknikServis_KabulFormu::FiyatBilgisindenSec(bool CariIle) {
    const int k = grFatura->FocusedRecordIndex();
    if (k < 0) return;
    ts::TServisSatiri s = SatirOku(k);
    if (s.Bos()) return;
    TStok_FiyatBilgisi_Sorgula* d = Stok_FiyatBilgisi_SorgulaOrnegi();
    if (!d->Execute(s.StokKodu, CariIle ? aCariKodu_BH->EditText().trimmed() : QString())) return;
    // The chosen price in its currency, converted at the day's rate of that currency.
    if (d->SecilenFiyat.raw() != 0) s.DovizFiyati = d->SecilenFiyat.toDouble();
    s.DovizCinsi = d->SecilenDovizKodu;
    // The currency must be set before its rate is asked for, and the rate before the calculation.
    // The date is that of the record and not today's. Without a connection the rate is 1.
    s.DovizKuru = Db() ? ts::GunlukKur(*Db(), s.DovizCinsi, aTarih->Date()) : 1;
    ts::SatirHesapla(s, ts::saDovizFiyati, Db() ? ts::TevkifatPayi(*Db(), s.TevkifatKodu) : 0);
    Hesaplaniyor = true;
    SatirYaz(k, s);
    Hesaplaniyor = false;
}

// Sets the focused line's price from one of the fk sources, as of the record's date, and
// recalculates the line from that price. It needs the connection for the lookup and does nothing
// without it.
void TTeknikServis_KabulFormu::FiyatKaynagindan(int Kaynak) {
    const int k = grFatura->FocusedRecordIndex();
    if (k < 0 || !Db()) return;
    ts::TServisSatiri s = SatirOku(k);
    if (s.Bos()) return;
    s.Fiyat = ts::FiyatKaynaginaGoreFiyat(*Db(), s.StokKodu, Kaynak, aTarih->Date());
    ts::SatirHesapla(s, ts::saFiyat, ts::TevkifatPayi(*Db(), s.TevkifatKodu));
    Hesaplaniyor = true;
    SatirYaz(k, s);
    Hesaplaniyor = false;
}

// Turns the focused line's price into one with or without VAT at the line's own rate, then
// recalculates the line from it. It starts from the price now in the cell and does not remember an
// earlier press.
void TTeknikServis_KabulFormu::FiyatKdv(bool Dahil) {
    const int k = grFatura->FocusedRecordIndex();
    if (k < 0) return;
    ts::TServisSatiri s = SatirOku(k);
    s.Fiyat = Dahil ? ts::KdvDahil(s.Fiyat, s.KdvOran) : ts::KdvHaric(s.Fiyat, s.KdvOran);
    ts::SatirHesapla(s, ts::saFiyat, Db() ? ts::TevkifatPayi(*Db(), s.TevkifatKodu) : 0);
    Hesaplaniyor = true;
    SatirYaz(k, s);
    Hesaplaniyor = false;
}

// Handles a value typed into a line. A stock code loads the stock, an amount recalculates the rest
// of the line, and other columns are left as typed. It returns at once while code is writing
// cells, otherwise SatirYaz would call it again for its own changes.
void TTeknikServis_KabulFormu::SatirDegisti(TcxGridColumn* Sutun) {
    if (Hesaplaniyor || !Sutun) return;
    // If no record has the focus, the last one is taken; on an empty grid this gives -1 and the
    // method ends.
    const int k =
        grFatura->FocusedRecordIndex() >= 0 ? grFatura->FocusedRecordIndex() : grFatura->RecordCount() - 1;
    if (k < 0) return;
    const TSatirSutunu& d = kSutunlar[Sutun->Index()];
    if (Sutun->Name() == u"grStokKodu") {
        const QString kod = Donusumler::BuyukHarfTR(grFatura->Value(k, Sutun->Index()).toString().trimmed());
        if (kod.isEmpty()) {
            Hesaplaniyor = true;
            // Deleting the code empties the whole line, so no amounts stay behind without a stock.
            SatirYaz(k, {});
            Hesaplaniyor = false;
            return;
        }
        ts::TServisSatiri deneme;
        // The code is tried on a spare line first. StokSatiraYaz would blank the real line for an
        // unknown code, and the user would lose it by cancelling the list. Account and date are
        // left empty because only the success of the lookup counts.
        if (Db() && !ts::StokSatiraYaz(*Db(), deneme, kod, QString(), TDateTime())) {
            // No card has the code: the quick list with the text; cancelled, the typed text stays.
            if (!StokSec(k, kod)) {
                Hesaplaniyor = true;
                grFatura->SetValue(k, Sutun->Index(), Variant(kod));
                Hesaplaniyor = false;
            }
            // Either StokSec has filled the line or the typed text has been kept; in both cases
            // nothing is left to calculate.
            return;
        }
        // The code is known, or there is no connection, in which case the call returns without
        // touching the line.
        StokSatiraYaz(k, kod);
        return;
    }
    // Texts such as the unit or the barcode change no amount, so the line needs no calculation for
    // them.
    if (d.Alan == ts::saDiger && Sutun->Name() != u"grSatirDovizCinsi") return;
    ts::TServisSatiri s = SatirOku(k);
    if (s.Bos()) return;
    // A new currency needs its own rate before the amounts are converted, otherwise the rate of
    // the former currency would be used.
    if (Sutun->Name() == u"grSatirDovizCinsi" && Db())
        s.DovizKuru = ts::GunlukKur(*Db(), s.DovizCinsi, aTarih->Date());
    // The share for the withholding code is looked up for each calculation, so it fits a code
    // changed just now. Without a connection it is 0.
    ts::SatirHesapla(s, d.Alan == ts::saDiger ? ts::saDovizCinsi : d.Alan,
                     Db() ? ts::TevkifatPayi(*Db(), s.TevkifatKodu) : 0);
    Hesaplaniyor = true;
    SatirYaz(k, s);
    Hesaplaniyor = false;
}

// Returns the frame registered for this class. The cast gives null if the object found is of
// another type, so it does not hand out a wrong pointer.
TTeknikServis_KabulFormu* TeknikServis_KabulFormuOrnegi() {
    return qobject_cast<TTeknikServis_KabulFormu*>(FrameOrnegi(&FrameSinifi<TTeknikServis_KabulFormu>()));
}
