#include "modules/service/screens/MusteriNotlariEkrani.h"

#include "core/lib/TarihAraliklari.h"
#include "modules/documents/screens/BelgeListeDiyaloglari.h"
#include "modules/service/MusteriNotlari.h"
#include "modules/service/screens/TelefonSiparisListesiEkrani.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QGroupBox>

using namespace MurvaExpress;

namespace {

constexpr const char* kPara = "#,##0.00";

// clang-format off
const TListeSutunu kSutunlar[] = {
    {.Alan = "Sn", .Baslik = u"Sn.", .Alansiz = true, .Genislik = 45, .Toplam = skCount, .ToplamBicimi = "0"},
    {.Alan = "ID", .Baslik = u"", .Tur = "Integer", .Gorunur = false},
    {.Alan = "ISLEM_ID", .Baslik = u"", .Tur = "Integer", .Gorunur = false},
    {.Alan = "ISLEM_KODU", .Baslik = u"İşlem Kodu", .Tur = "Integer", .Gorunur = false},
    {.Alan = "BELGE_NO", .Baslik = u"Sipariş No"},
    {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "DateTime"},
    {.Alan = "VADE", .Baslik = u"Vadesi", .Tur = "DateTime"},
    {.Alan = "CARI_KOD", .Baslik = u"", .Gorunur = false},
    {.Alan = "CARI_UNVANI", .Baslik = u"Cari Hesap", .Genislik = 220},
    {.Alan = "CARI_ADRESI", .Baslik = u"Adres", .Gorunur = false},
    {.Alan = "CARI_IS_TELEFONU1", .Baslik = u"İş Telefonu", .Gorunur = false},
    {.Alan = "CARI_CEP_TELEFONU1", .Baslik = u"Cep Telefonu", .Gorunur = false},
    {.Alan = "CARI_FAKS1", .Baslik = u"Faks", .Gorunur = false},
    {.Alan = "CARI_EPOSTA", .Baslik = u"E-Posta Adresi", .Gorunur = false},
    {.Alan = "CARI_VERGI_DAIRESI", .Baslik = u"Vergi Dairesi", .Gorunur = false},
    {.Alan = "CARI_VERGI_NO_TCNO", .Baslik = u"T.C. Kim. / Vergi No.", .Gorunur = false},
    {.Alan = "ACIKLAMA", .Baslik = u"Açıklama", .Genislik = 220},
    {.Alan = "TUTAR", .Baslik = u"Tutar", .Tur = "Currency", .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "DOVIZ_TUTAR", .Baslik = u"Tutar (Döviz)", .Tur = "Currency", .Gorunur = false, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "TAKIP_KODU", .Baslik = u"Takip Kodu", .Gorunur = false},
    {.Alan = "DURUM", .Baslik = u"Durum", .Tur = "Integer"},
    {.Alan = "OZEL_KOD", .Baslik = u"Özel Kod", .Gorunur = false},
    {.Alan = "OZEL_KOD2", .Baslik = u"Özel Kod 2", .Gorunur = false},
    {.Alan = "OZEL_KOD3", .Baslik = u"Özel Kod 3", .Gorunur = false},
    {.Alan = "OZEL_KOD4", .Baslik = u"Özel Kod 4", .Gorunur = false},
    {.Alan = "NOT1", .Baslik = u"NOT1", .Gorunur = false},
    {.Alan = "NOT2", .Baslik = u"NOT2", .Gorunur = false},
    {.Alan = "NOT3", .Baslik = u"NOT3", .Gorunur = false},
    {.Alan = "NOTLAR", .Baslik = u"NOTLAR", .Gorunur = false},
    {.Alan = "SAAT", .Baslik = u"SAAT", .Gorunur = false},
    {.Alan = "DEPO_KOD", .Baslik = u"DEPO_KOD", .Gorunur = false},
    {.Alan = "TESLIM_ALAN", .Baslik = u"TESLIM_ALAN", .Gorunur = false},
    {.Alan = "TESLIM_EDEN", .Baslik = u"TESLIM_EDEN", .Gorunur = false},
    {.Alan = "BRUT_TUTAR", .Baslik = u"BRUT_TUTAR", .Tur = "Currency", .Gorunur = false, .Bicim = kPara},
    {.Alan = "ISKONTO_TUTAR", .Baslik = u"ISKONTO_TUTAR", .Tur = "Currency", .Gorunur = false, .Bicim = kPara},
    {.Alan = "KDV_TUTAR", .Baslik = u"KDV_TUTAR", .Tur = "Currency", .Gorunur = false, .Bicim = kPara},
    {.Alan = "ILK_OLUSTURMA", .Baslik = u"ILK_OLUSTURMA", .Tur = "DateTime", .Gorunur = false},
    {.Alan = "ILK_OLUSTURMA_KULNO", .Baslik = u"ILK_OLUSTURMA_KULNO", .Gorunur = false},
    {.Alan = "SON_OLUSTURMA", .Baslik = u"SON_OLUSTURMA", .Tur = "DateTime", .Gorunur = false},
    {.Alan = "SON_OLUSTURMA_KULNO", .Baslik = u"SON_OLUSTURMA_KULNO", .Gorunur = false},
};
// clang-format on

// The order and due dates, each with the print variable that shows it.
using TNotFiltresi = TFiltreSatiri<MusteriNotlari::TGorusmeNotlariFiltresi>;
constexpr TNotFiltresi kNotFiltreleri[] = {
    {.Editor = aeTarih,
     .Baslik = u"Tarih Aralığı",
     .Ad = "aTarih",
     .Varsayilan = tadBuguneKadar,
     .Baslangic = &MusteriNotlari::TGorusmeNotlariFiltresi::Tarih1,
     .Bitis = &MusteriNotlari::TGorusmeNotlariFiltresi::Tarih2,
     .Degisken = "TarihAraligi"},
    {.Editor = aeTarih,
     .Baslik = u"Vade Aralığı",
     .Ad = "aVade",
     .Varsayilan = tadTumKayitlar,
     .Baslangic = &MusteriNotlari::TGorusmeNotlariFiltresi::Vade1,
     .Bitis = &MusteriNotlari::TGorusmeNotlariFiltresi::Vade2,
     .Degisken = "VadeAraligi"},
};

} // namespace

TTeleMarketGorusmeNotlari::TTeleMarketGorusmeNotlari(QWidget* parent)
    : TBelgeListeFormu(QStringLiteral("grAlinanSiparisListe"), QStringLiteral("MÜŞTERİ GÖRÜŞME NOTLARI"),
                       parent) {
    YetkiEkraniAyarla(QStringLiteral("TTeleMarketGorusmeNotlari"));
    FrameKontrol1->RaporAdi = QStringLiteral("TeleMarket Görüşme Notları");
    FrameKontrol1->Komutlar = {fkHazirla, fkYazdir, fkBelgeDonusumu};
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutBelgeDonusumu = [this](QObject*) { Donustur(); };
    // A new working period moves the order dates only.
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) {
        aTarih->SetDonem(tadCalisilanYil);
        aTarih->CalismaDoneminiGuncelle();
    };
    if (auto* hesap = qobject_cast<QGroupBox*>(aCariKodu->parentWidget()))
        hesap->setTitle(QStringLiteral("Cari Hesap"));
    FiltreBandiKur(std::span<const TNotFiltresi>(kNotFiltreleri));
    aTarih = FiltreEditoru<TvxTarihAraligi>(kNotFiltreleri[0]);
    aVade = FiltreEditoru<TvxTarihAraligi>(kNotFiltreleri[1]);
    SutunlariKur(kSutunlar);
    SiraNoSutunu(QStringLiteral("Sn"));
    Etiketle({QStringLiteral("Sn")}, 3);
    Etiketle({QStringLiteral("ID"), QStringLiteral("ISLEM_ID"), QStringLiteral("ISLEM_KODU"),
              QStringLiteral("CARI_KOD")},
             1);
    if (TcxGridColumn* c = Grid()->ColumnByName(Grid()->objectName() + QStringLiteral("DURUM")))
        KavData::ListeSutunu(c, FaturaDurumlari());
    OzelKodSutunlariniAyarla();
    Dugme(QStringLiteral("btnDonustur"), QStringLiteral("Dönüştür"), [this] { Donustur(); });
    Sorgu = [this] {
        return MusteriNotlari::GorusmeNotlariSorgusu(
            FiltreyiDoldur(std::span<const TNotFiltresi>(kNotFiltreleri)));
    };
    RaporDegiskenleri = [this] {
        return QList<std::pair<QString, QString>>{
            {QStringLiteral("CariHesap"), aCariUnvani->Caption()},
            {QStringLiteral("RaporAdi"), QStringLiteral("GÖRÜŞME NOTLARI")}};
    };
    resize(1000, 600);
}

void TTeleMarketGorusmeNotlari::Hazirla() {
    if (!TarihAraliklari::TarihAraligiKontrol(aTarih->GetBaslangic(), aTarih->GetBitis())) return;
    if (!TarihAraliklari::TarihAraligiKontrol(aVade->GetBaslangic(), aVade->GetBitis())) return;
    ListeyiHazirla();
}

void TTeleMarketGorusmeNotlari::Donustur() {
    if (OdakKaydi() < 0) return;
    BelgeDonusumleri_SanalOrnegi()->Execute(OdakDegeri(QStringLiteral("CARI_KOD")).toString().trimmed(), 2,
                                            {OdakDegeri(QStringLiteral("ISLEM_ID")).toInt()}, 0);
}
