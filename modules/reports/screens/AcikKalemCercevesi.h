#pragma once
// The frame of the screens over the open items of one current account with their interest (the
// unpaid documents report, the average due date calculator): the account's group, the calculation
// editors and the result fields, the open items' columns, the annual and monthly rates that follow
// each other, the criteria the engine reads and the rows and results it hands back. A screen lays
// its own calculation and result groups out (their captions and order), lists the columns in its
// order and keeps its own rules: what a change does, what it prints. The account-type list, the
// warning and the columns serve the other open-items screens too (the detailed collection list,
// the document closing).
#include "core/db/KitaplikCari.h"
#include "modules/reports/OrtalamaVade.h"
#include "ui/framework/RaporCercevesi.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxDateEdit;
}

namespace AcikKalemEkrani {
// The account types of the open items, each with its value.
void HesapTipleriniDoldur(QComboBox* Liste);
// The warning "KAPANMAMIŞ KAYITLAR VAR" of payments left unclosed, hidden until they are found.
void KapatmaUyarisiKur(QLabel* Uyari);
// A rate from 0 to 9999.99 (at most 7 characters) with two decimals.
void FaizKutusu(QDoubleSpinBox* Kutu);
// The annual and monthly rates follow each other, the monthly a twelfth of the annual; the one the
// user typed is the one that runs: Hesaplaniyor is held while the other follows, and Degisti (when
// given) runs after. Nothing follows while Hesaplaniyor is already held.
void FaizleriBagla(QObject* Sahip, QDoubleSpinBox* Yillik, QDoubleSpinBox* Aylik, bool& Hesaplaniyor,
                   std::function<void()> Degisti = {});
// Money as the result fields show it, a day number as a date (none for 0).
QString ParaMetni(Currency Tutar);
QString GunTarihi(double Gun);

using TSutun = MurvaExpress::TListeSutunu;
// The columns of the open items; a screen lists them in its order, hidden where it says.
constexpr TSutun Gizli(TSutun Sutun) {
    Sutun.Gorunur = false;
    return Sutun;
}
inline constexpr TSutun kSn = {.Alan = "SN", .Baslik = u"Sn", .Gorunur = false};
inline constexpr TSutun kID = {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false};
inline constexpr TSutun kIslemID = {
    .Alan = "ISLEM_ID", .Baslik = u"İŞLEM ID", .Tur = "Integer", .Gorunur = false};
inline constexpr TSutun kIslemKodu = {
    .Alan = "ISLEM_KODU_NO", .Baslik = u"İŞLEM KODU", .Tur = "Integer", .Gorunur = false};
inline constexpr TSutun kTarih = {.Alan = "TARIH", .Baslik = u"İşlem Tarihi", .Tur = "Date"};
inline constexpr TSutun kTur = {.Alan = "ISLEM_KODU", .Baslik = u"İşlem Türü"};
inline constexpr TSutun kBelgeNo = {.Alan = "BELGE_NO", .Baslik = u"Belge No"};
inline constexpr TSutun kVade = {.Alan = "VADE", .Baslik = u"Vade Tarihi", .Tur = "Date"};
// An amount column summed in the footer.
constexpr TSutun Tutar(const char* Alan, const char16_t* Baslik, const char* ToplamBicimi) {
    return {.Alan = Alan,
            .Baslik = Baslik,
            .Tur = "Currency",
            .Bicim = ",0.00;-,0.00",
            .Toplam = skSum,
            .ToplamBicimi = ToplamBicimi};
}
inline constexpr const char* kTL = ",0.00 ₺;-,0.00 ₺";
inline constexpr TSutun kFaiz = Tutar("FAIZ", u"Faiz", ",0.00;-,0.00");
inline constexpr TSutun kTutar = Tutar("TUTAR", u"Bele Tutarı", kTL);
inline constexpr TSutun kOdenen = Tutar("KAPANAN_TUTAR", u"Ödenen Tutar", kTL);
inline constexpr TSutun kKalan = Tutar("KALAN_TUTAR", u"Kalan Tutar", kTL);
inline constexpr TSutun kBakiye = {
    .Alan = "BAKIYE", .Baslik = u"Bakiye", .Tur = "Currency", .Bicim = ",0.00;-,0.00"};
} // namespace AcikKalemEkrani

class TAcikKalemCercevesi : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    KodGirisi::TvxKodEdit* aCariKodu = nullptr;
    TcxLabel* aUnvan = nullptr;
    QComboBox* aHesapTipi = nullptr;
    QLabel* aKapatmaBilgi = nullptr;
    QCheckBox* aCariBakiyeyeGoreHesapla = nullptr;
    QDoubleSpinBox *aYillikFaizOrani = nullptr, *aAylikFaiz = nullptr;
    MurvaExpress::TvxDateEdit* aHesapTarihi = nullptr;
    QSpinBox* aYillikGunSayisi = nullptr;
    QLineEdit *aHesapBakiyesi = nullptr, *aHesaplananVadeFarki = nullptr, *aGenelBakiye = nullptr,
              *aOrtalamaVade = nullptr, *aOrtalamaGun = nullptr;
    Kitaplik::TCariKaydi CariKaydi;

    // The criteria of the engine from the editors, by the screen's way of interest.
    virtual OrtalamaVade::TKosullar Kosullar() const;

protected:
    // The account's group is made first: its code, title, account type and the warning of
    // payments left unclosed; then the calculation group ("Hesaplama") with the automatic closing.
    TAcikKalemCercevesi(const QString& Baslik, const QString& RaporAdi, const TFrameKomutlari& Komutlar,
                        OrtalamaVade::TFaizYontemi Yontem, QWidget* Parent);

    TcxGridColumn *fSn = nullptr, *fID = nullptr, *fIslemID = nullptr, *fIslemKodu = nullptr,
                  *fTarih = nullptr, *fTur = nullptr, *fBelgeNo = nullptr, *fVade = nullptr, *fGun = nullptr,
                  *fFaiz = nullptr, *fTutar = nullptr, *fOdenen = nullptr, *fKalan = nullptr,
                  *fBakiye = nullptr;

    // After the screen's band: the rates' and days' ranges, the result fields read-only, and the
    // annual and monthly rates following each other; FaizDegisti runs after a rate typed.
    void HesaplamaAlanlariniKur(std::function<void()> FaizDegisti);
    // The account's type selected from its record.
    void HesapTipiniAl();
    // The account cleared, the date today, the firm's annual rate, a year of 365 days.
    void KriterleriSifirla();
    // The rows numbered into the grid; Ekle writes the screen's own cells of each.
    void SatirlariYaz(const OrtalamaVade::TSonuc& Sonuc,
                      const std::function<void(int Satir, const OrtalamaVade::TSatir& Kalem)>& Ekle);
    void OrtalamayiGoster(const OrtalamaVade::TSonuc& Sonuc);
    void BakiyeyiGoster(const OrtalamaVade::TSonuc& Sonuc);
    bool fHesaplaniyor = false;

private:
    OrtalamaVade::TFaizYontemi fYontem;
};
