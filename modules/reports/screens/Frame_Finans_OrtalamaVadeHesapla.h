#pragma once
// "ORTALAMA VADE HESAPLAMA": the open items of one current account with the interest each earned
// up to a reference date, their average due date and, from the planned payments typed under them,
// the payments' average due date and what is left of balance and interest after them. Nothing is
// written.
#include "core/db/KitaplikCari.h"
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/reports/OrtalamaVade.h"

#include <QHash>

class QAction;
class TRaporTablosu;
class QCheckBox;
class QComboBox;
namespace FrxCxReport {
class TfrxcxReport;
}
class QEvent;
class QFormLayout;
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

class TFinans_OrtalamaVadeHesapla : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit TFinans_OrtalamaVadeHesapla(QWidget* Parent = nullptr);

    KodGirisi::TvxKodEdit* aCariKodu = nullptr;
    TcxLabel* aUnvan = nullptr;
    QComboBox* aHesapTipi = nullptr;
    QLabel* aKapatmaBilgi = nullptr;
    QCheckBox* aCariBakiyeyeGoreHesapla = nullptr;
    QSpinBox* aYillikGunSayisi = nullptr;
    QDoubleSpinBox *aYillikFaizOrani = nullptr, *aAylikFaiz = nullptr;
    MurvaExpress::TvxDateEdit* aHesapTarihi = nullptr;
    QLineEdit *aOrtalamaVade = nullptr, *aOrtalamaGun = nullptr, *aHesapBakiyesi = nullptr,
              *aHesaplananVadeFarki = nullptr, *aGenelBakiye = nullptr, *aCekSenetOrtVade = nullptr,
              *aOdenenTutar = nullptr, *aKalanTutar = nullptr, *aKalanVadeFarki = nullptr;
    TcxGridTableView* grCekSenet = nullptr;
    QAction *actYenidenHesapla = nullptr, *actAcikBelgeleriListele = nullptr;
    Kitaplik::TCariKaydi CariKaydi;

    void AcikBelgeleriListele();
    void OdemeleriHesapla();
    void EkraniTemizle();
    void CariHesapAl(const QString& Kod);
    OrtalamaVade::TKosullar Kosullar() const;
    // The print's "Adat - Hareketler" and "Adat - Ödemeler": the rows of the two grids.
    TRaporTablosu *memHareketler = nullptr, *memOdemeler = nullptr;
    void HareketlerRaporunuDoldur();
    void OdemelerRaporunuDoldur();
    // The planned payments' band under the open items of the built-in design.
    void OdemelerBandiEkle(FrxCxReport::TfrxcxReport& Rapor);
    // The payments' average due date last computed; empty when none.
    TDateTime ceksenetOrtalamVade;

protected:
    // A click on a caption shows its help balloon.
    bool eventFilter(QObject* Nesne, QEvent* Olay) override;

private:
    struct TBalon {
        QString Baslik, Metin; // an empty text: the account-code hint
    };
    QHash<QObject*, TBalon> fBalonlar;
    void BalonlariKur(QFormLayout* Hesap, QFormLayout* Bilgi, QFormLayout* Ozet, QWidget* CariGrubu,
                      QWidget* OdemeGrubu);
    bool fHesaplaniyor = false;
    Currency fHesapBakiyesi, fVadeFarki;
    TcxGridColumn *fSn, *fID, *fIslemID, *fIslemKodu, *fVade, *fTarih, *fBelgeNo, *fTur, *fGun, *fFaiz,
        *fTutar, *fOdenen, *fKalan, *fBakiye, *fDurum;
    TcxGridColumn *fOdSn = nullptr, *fOdGun = nullptr, *fOdVade = nullptr, *fOdTutar = nullptr;
    void HesapTipiniAl();
    void OdemeHucresiDegisti(int Satir, TcxGridColumn* Sutun);
    void OdemeSatirlariniNumarala();
    void BosOdemeleriSil();
};
