#pragma once
// "BANKA İŞLEM HIZLI GİRİŞİ": movements of one bank account entered one after the other, each
// stored as a bank voucher of its kind when confirmed; the dialog stays open for the next one.
#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikFinans.h"
#include "modules/finance/BankaFisi.h"
#include "ui/framework/BazSatirDiyalogu.h"

class QFormLayout;
class QLabel;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}

class TBanka_Fisi_Sanal : public TBazSatirDiyalogu {
    Q_OBJECT
public:
    explicit TBanka_Fisi_Sanal(QWidget* parent = nullptr);
    // A new entry for IslemYapilanBanka, shown modally until "&İptal".
    void Ac(int Islem_ID);
    // The form made ready for a new entry (what Ac does before showing it).
    void Hazirla();
    // Validates and stores the entry as a new document; true when stored (the form is then ready
    // for the next one).
    bool FisiKaydet();
    // The kind chosen in the list (its item index).
    void IslemTipiSec(int Sira);
    BankaFisi::TFisGirdisi Girdi() const;
    void AciklamaYenile();

    QString IslemYapilanBanka;
    int IslemID = -1;
    BankaFisi::TIslemTipi FrameTipi = BankaFisi::itNakitYatan;
    KodGirisi::TvxKodEdit *aBankaKodu, *aCariKodu, *aKasaKodu, *aGiderKodu, *aGelirKodu, *aBankaCikis,
        *aMasrafKodu;
    TcxLabel *aBankaAdi, *aCariUnvani, *aKasaAdi, *aGiderAdi, *aGelirAdi, *aBankaCikisAdi, *aMasrafAdi;
    // The special codes 1-4, checked and picked among the document special-code groups.
    KodGirisi::TvxKodEdit* aOzelKod[4] = {};
    TcxLabel* aOzelKodAdi[4] = {};
    QLabel* Baslik;
    Kitaplik::TBankaKaydi BankaKaydi1, BankaKaydi2;
    Kitaplik::TCariKaydi CariKaydi;
    Kitaplik::TKasaKaydi KasaKaydi;
    Kitaplik::TGelirHesaplari GelirKaydi;
    Kitaplik::TGiderHesaplari GiderKaydi, MasrafKaydi;

protected:
    bool Kontrol() override;

private:
    void Gorunumu(const BankaFisi::TGorunum& g);
    void TutarDegisti(const QString& Alan);
    void VadeHesapla();
    void KodCikisi(KodGirisi::TvxKodEdit* Editor);
    QFormLayout* fForm = nullptr;
    QString fOnceki[6];
    bool fHesaplaniyor = false;
};

TBanka_Fisi_Sanal* Banka_Fisi_SanalOrnegi();
