#pragma once
// "ÖDENMEMİŞ AÇIK EVRAKLAR RAPORU": the unpaid documents of one current account with their days to
// or past the due date and the interest on each, their average due date and totals.
#include "core/db/KitaplikCari.h"
#include "modules/reports/OrtalamaVade.h"
#include "ui/framework/RaporCercevesi.h"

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

class TFinans_AcikEvraklar : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    explicit TFinans_AcikEvraklar(QWidget* Parent = nullptr);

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

    void AcikBelgeleriListele();
    void ListeyiTemizle();
    void EkraniTemizle();
    // Takes up the account as leaving the code editor does (the ageing report hands one over).
    void CariHesapAl(const QString& Kod);
    OrtalamaVade::TKosullar Kosullar() const;

private:
    bool fHesaplaniyor = false;
    TcxGridColumn *fSn, *fID, *fIslemID, *fIslemKodu, *fTarih, *fTur, *fBelgeNo, *fVade, *fGun, *fFaiz,
        *fTutar, *fOdenen, *fKalan, *fBakiye;
    void HesapTipiniAl();
};

// The screen's single instance, shown in the work area when there is one.
TFinans_AcikEvraklar* Finans_AcikEvraklarOrnegi();
