#pragma once
// The frame of the screens over the open items of one current account with their interest (the
// unpaid documents report, the average due date calculator): the account's group, the calculation
// editors and the result fields, the open items' columns, the annual and monthly rates that follow
// each other, the criteria the engine reads and the rows and results it hands back. A screen lays
// its own calculation and result groups out (their captions and order), lists the columns in its
// order and keeps its own rules: what a change does, what it prints.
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
    // payments left unclosed.
    TAcikKalemCercevesi(const QString& Baslik, const QString& RaporAdi, const TFrameKomutlari& Komutlar,
                        OrtalamaVade::TFaizYontemi Yontem, QWidget* Parent);

    // The columns of the open items; a screen lists them in its order, hidden where it says.
    using TSutun = MurvaExpress::TListeSutunu;
    static constexpr TSutun Gizli(TSutun Sutun) {
        Sutun.Gorunur = false;
        return Sutun;
    }
    static constexpr TSutun kSn = {.Alan = "SN", .Baslik = u"Sn", .Gorunur = false};
    static constexpr TSutun kID = {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false};
    static constexpr TSutun kIslemID = {
        .Alan = "ISLEM_ID", .Baslik = u"İŞLEM ID", .Tur = "Integer", .Gorunur = false};
    static constexpr TSutun kIslemKodu = {
        .Alan = "ISLEM_KODU_NO", .Baslik = u"İŞLEM KODU", .Tur = "Integer", .Gorunur = false};
    static constexpr TSutun kTarih = {.Alan = "TARIH", .Baslik = u"İşlem Tarihi", .Tur = "Date"};
    static constexpr TSutun kTur = {.Alan = "ISLEM_KODU", .Baslik = u"İşlem Türü"};
    static constexpr TSutun kBelgeNo = {.Alan = "BELGE_NO", .Baslik = u"Belge No"};
    static constexpr TSutun kVade = {.Alan = "VADE", .Baslik = u"Vade Tarihi", .Tur = "Date"};
    static constexpr TSutun kFaiz = {.Alan = "FAIZ",
                                     .Baslik = u"Faiz",
                                     .Tur = "Currency",
                                     .Bicim = ",0.00;-,0.00",
                                     .Toplam = skSum,
                                     .ToplamBicimi = ",0.00;-,0.00"};
    static constexpr TSutun kTutar = {.Alan = "TUTAR",
                                      .Baslik = u"Bele Tutarı",
                                      .Tur = "Currency",
                                      .Bicim = ",0.00;-,0.00",
                                      .Toplam = skSum,
                                      .ToplamBicimi = ",0.00 ₺;-,0.00 ₺"};
    static constexpr TSutun kOdenen = {.Alan = "KAPANAN_TUTAR",
                                       .Baslik = u"Ödenen Tutar",
                                       .Tur = "Currency",
                                       .Bicim = ",0.00;-,0.00",
                                       .Toplam = skSum,
                                       .ToplamBicimi = ",0.00 ₺;-,0.00 ₺"};
    static constexpr TSutun kKalan = {.Alan = "KALAN_TUTAR",
                                      .Baslik = u"Kalan Tutar",
                                      .Tur = "Currency",
                                      .Bicim = ",0.00;-,0.00",
                                      .Toplam = skSum,
                                      .ToplamBicimi = ",0.00 ₺;-,0.00 ₺"};
    static constexpr TSutun kBakiye = {
        .Alan = "BAKIYE", .Baslik = u"Bakiye", .Tur = "Currency", .Bicim = ",0.00;-,0.00"};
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
    // Money as the result fields show it, a day number as a date (none for 0).
    static QString Para(Currency Tutar);
    static QString Tarih(double Gun);

    bool fHesaplaniyor = false;

private:
    OrtalamaVade::TFaizYontemi fYontem;
};
