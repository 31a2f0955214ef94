#pragma once
// The base window of the money vouchers: the header band (current account with its branch, cash
// box, bank account, date, number, due date, description, the document and report currencies
// with their rates), the member's own fields under it, and the totals grid that shows each amount
// in report, document and local currency. The voucher's rows are made by the finance wing's
// engine from what the window holds; the save goes through the voucher base beside it (TBazIslem)
// and the document save chain. A member declares its fields and tells the engine its kind.
#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikFinans.h"
#include "modules/common/screens/BazIslem.h"
#include "modules/finance/Dekontlar.h"
#include "ui/framework/AlanTanimlari.h"
#include "ui/framework/MurvaFrames.h"

#include <memory>
#include <span>
#include <vector>

class QComboBox;
class QTableWidget;
class TcxLabel;
class TdxLayoutGroup;
class TFrameKontrol;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxCurrencyEdit;
class TvxImageComboBox;
class TvxSpinEdit;
class TvxTextEdit;
class TvxButtonEdit;
class TvxDateEdit;
} // namespace MurvaExpress

// Which list a code field of a member voucher picks from; the name of the code shows beside it.
enum TDekontKodListesi : uint8_t { dlYok, dlGelir, dlGider, dlCari, dlKasa, dlBanka, dlVergi };

// One of a member voucher's own fields: its editor as the kit declares it (kind, caption, name),
// the list of a code, and the value of the voucher it holds. A code looks its name up as it is left
// and when a stored voucher is opened; an amount moves the totals.
struct TDekontAlani {
    MurvaExpress::TAlanTanimi Alan;
    TDekontKodListesi Liste = dlYok;
    QString Dekontlar::TDekontGirdisi::*Kod = nullptr; // the code (or the text)
    QString Dekontlar::TDekontGirdisi::*Ad = nullptr;  // the name the code's label shows
    Currency Dekontlar::TDekontGirdisi::*Tutar = nullptr;
    int Dekontlar::TDekontGirdisi::*Sayi = nullptr; // a choice kept as its number
    bool AciklamaIzler = false; // another code makes the description anew (AciklamaDegisti)
};

// A code with its name beside it (EtiketAdi: the name label's own name).
constexpr TDekontAlani KodSatiri(const char* Ad, const char16_t* Baslik, TDekontKodListesi Liste,
                                 QString Dekontlar::TDekontGirdisi::*Kod,
                                 QString Dekontlar::TDekontGirdisi::*AdAlani, bool AciklamaIzler = false,
                                 const char* EtiketAdi = nullptr) {
    return {{.Alan = Ad,
             .Tur = MurvaExpress::aeKod,
             .Baslik = Baslik,
             .Bayraklar = MurvaExpress::abAdEtiketi,
             .EtiketAdi = EtiketAdi},
            Liste,
            Kod,
            AdAlani,
            nullptr,
            nullptr,
            AciklamaIzler};
}
// An amount; "aTutar" is the voucher's own (Tutar), every member has one.
constexpr TDekontAlani TutarSatiri(const char* Ad, const char16_t* Baslik,
                                   Currency Dekontlar::TDekontGirdisi::*Tutar = nullptr) {
    return {{.Alan = Ad, .Tur = MurvaExpress::aeTutar, .Baslik = Baslik}, dlYok, nullptr, nullptr, Tutar};
}

// A voucher kind made as a row of a shared voucher class: its own fields and how it is set up
// (UyeAyarla's kind, title, report name, description prefix and the groups shown); BankaBasligi,
// when given, captions the bank account of the header band.
struct TDekontTuru {
    std::span<const TDekontAlani> Alanlar;
    TIslemKodlari Kod;
    const char16_t* Baslik;
    const char16_t* RaporAdi;
    const char16_t* OnEk;
    bool Cari, Kasa, Banka;
    const char16_t* BankaBasligi = nullptr;
};

class TBazIslemGenel : public OrtakIslemler::TBazIslem {
    Q_OBJECT
public:
    explicit TBazIslemGenel(QWidget* parent = nullptr);
    // A voucher made as a row goes by the row's name (its rights) from before its fields are built.
    explicit TBazIslemGenel(const TSatirAdi& Satir, QWidget* parent = nullptr);
    ~TBazIslemGenel() override;

    // A new voucher with the account filled in and its defaults taken.
    void YeniAc(const QString& CariKodu);
    // Looks the document rate and/or the report rate up for the voucher's date, then the totals.
    void DovizKuruAl(bool Doviz, bool Rapor);
    void ToplamlariHesapla();
    void ToplamSatiriEkle(const QString& Baslik, Currency RaporDoviz, Currency Doviz, Currency Yerel);
    // The groups of the account, the cash box and the bank account shown.
    void AyarlaBazGenel(bool CariGorunsun, bool KasaGorunsun, bool BankaGorunsun);
    // Shows an account and, when it differs from the last one, takes its defaults.
    void CariBilgileriniGoster(const Kitaplik::TCariKaydi& Kayit);
    // The voucher as the window holds it.
    Dekontlar::TDekontGirdisi Girdi() const;

    // The header band.
    KodGirisi::TvxKodEdit *aCariKodu, *aKasaKodu, *aBankaKodu;
    QComboBox* aAdresKodu;
    TcxLabel *aCariUnvani, *aAdresi, *aKasaAdi, *aBankaAdi;
    MurvaExpress::TvxDateEdit *aTarih, *aVadesi;
    MurvaExpress::TvxButtonEdit* aBelgeNo;
    MurvaExpress::TvxCurrencyEdit* aVadeGunSayisi;
    MurvaExpress::TvxTextEdit* aAciklama;
    MurvaExpress::TvxImageComboBox *aOrjinalDoviz, *aDovizCinsi, *aDovizCinsiRapor;
    MurvaExpress::TvxSpinEdit *aDovizKuru, *aDovizKuruRapor;
    // The member's amount (every member has one).
    MurvaExpress::TvxCurrencyEdit* aTutar = nullptr;
    QTableWidget* grAltToplamlar;
    TdxLayoutGroup *lgBazCari, *lgBazKasa, *lgBazBanka, *lgBazBelge, *lgBazVade, *lgBazDoviz,
        *lgBazRaporDoviz;
    // The member's fields, between the header band and the totals.
    TdxLayoutGroup* lgUye;
    // The work area's command component: the main window's commands reach the voucher through it.
    TFrameKontrol* FrameKontrol1;

    Kitaplik::TCariKaydi CariKaydi;
    Kitaplik::TKasaKaydi KasaKaydi;
    Kitaplik::TBankaKaydi BankaKaydi;
    QString EskiCariKodu, OncekiBanka;

protected:
    void IslemYap(OrtakIslemler::TBazIslemTipi Tip, bool& Onay, OrtakIslemler::TBelgeKaydi* Belge) override;
    void KayitYapilabilir(bool& Onay) override;
    using TBazIslem::KayitYapilabilir;
    // The totals rows; the base shows those of the engine for the voucher's kind.
    virtual void ToplamlariDoldur();
    // The member's declared fields, made in order into its group (lgUye) once, in its constructor.
    void UyeAlanlariniKur(std::span<const TDekontAlani> Alanlar);
    // A declared field's editor and the label of its name, by the editor's name (nullptr: none).
    MurvaExpress::TvxCurrencyEdit* TutarEditoru(const char* Ad) const;
    KodGirisi::TvxKodEdit* KodEditoru(const char* Ad) const;
    TcxLabel* AdEtiketi(const char* Ad) const;
    // Both of a declared code field: its editor and the label of its name.
    void KodAlani(const char* Ad, KodGirisi::TvxKodEdit*& Kod, TcxLabel*& Etiket) const;
    TcxCustomEdit* UyeEditoru(const char* Ad) const;
    // The declared fields into the voucher, back from a stored one, and cleared on a new voucher;
    // a member adds what is its own after the base's.
    virtual void UyeAlanlariniYaz(Dekontlar::TDekontGirdisi& G) const;
    virtual void UyeAlanlariniOku(const Dekontlar::TDekontGirdisi& G);
    virtual void UyeAlanlariniTemizle();
    // The member configures itself: its kind, title, description prefix, report name and groups.
    void UyeAyarla(TIslemKodlari Kod, const QString& Baslik, const QString& RaporAdi, const QString& OnEk,
                   bool Cari, bool Kasa, bool Banka);
    // The voucher set up as its kind says, once the kind's fields are made (UyeAlanlariniKur).
    void TuruAyarla(const TDekontTuru& Tur);
    // Shows a refusal with its message and focuses the field it names.
    void Reddet(const Dekontlar::TDekontHatasi& Hata);
    QWidget* AlanBul(const QString& Ad) const;
    void resizeEvent(QResizeEvent* e) override;

private:
    struct TUyeAlani;
    void KodCikisi(TUyeAlani& A);
    void KodSec(TUyeAlani& A);
    const TUyeAlani* UyeAlani(const char* Ad) const;
    std::vector<std::unique_ptr<TUyeAlani>> fUyeAlanlari;
    MurvaExpress::TAlanlar fUyeEditorleri, fBaslikEditorleri;

    void BaslikBandiniKur();
    void CariKoduDogrula(bool Dugmeden);
    void KasaKoduCikis();
    void BankaKoduCikis();
    void TarihDegisti();
    void VadeGunuCikis();
    void VadeTarihiCikis();
    void SubeleriYukle(const QString& CariKodu);
    void EkranAyarlariniUygula();
    void BelgeNoDoldur();
};
