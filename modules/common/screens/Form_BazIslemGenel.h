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

class TBazIslemGenel : public OrtakIslemler::TBazIslem {
    Q_OBJECT
public:
    explicit TBazIslemGenel(QWidget* parent = nullptr);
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
    // The member's own fields into the voucher, and back from a stored one.
    virtual void UyeAlanlariniYaz(Dekontlar::TDekontGirdisi& /*G*/) const {}
    virtual void UyeAlanlariniOku(const Dekontlar::TDekontGirdisi& /*G*/) {}
    // The member's fields cleared on a new voucher.
    virtual void UyeAlanlariniTemizle() {}
    // The member's amount editor: the totals follow every change.
    MurvaExpress::TvxCurrencyEdit* TutarAlani(const QString& Baslik,
                                              const QString& Ad = QStringLiteral("aTutar"));
    // A code field with its name label in the member's group.
    KodGirisi::TvxKodEdit* KodAlani(const QString& Baslik, const QString& Ad, TcxLabel*& Etiket);
    // An income-account field: a known code shows its name, an unknown one opens the income
    // accounts to pick from (cancelled, the field empties).
    static void GelirKoduDogrula(KodGirisi::TvxKodEdit* Editor, TcxLabel* Etiket,
                                 Kitaplik::TGelirHesaplari& Kayit);
    // An expense-account field, the same way.
    static void GiderKoduDogrula(KodGirisi::TvxKodEdit* Editor, TcxLabel* Etiket,
                                 Kitaplik::TGiderHesaplari& Kayit);
    // The member configures itself: its kind, title, description prefix, report name and groups.
    void UyeAyarla(TIslemKodlari Kod, const QString& Baslik, const QString& RaporAdi, const QString& OnEk,
                   bool Cari, bool Kasa, bool Banka);
    // Shows a refusal with its message and focuses the field it names.
    void Reddet(const Dekontlar::TDekontHatasi& Hata);
    QWidget* AlanBul(const QString& Ad) const;
    void resizeEvent(QResizeEvent* e) override;

private:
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
