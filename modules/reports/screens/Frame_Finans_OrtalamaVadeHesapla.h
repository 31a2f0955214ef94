#pragma once
// "ORTALAMA VADE HESAPLAMA": the open items of one current account with the interest each earned
// up to a reference date, their average due date and, from the planned payments typed under them,
// the payments' average due date and what is left of balance and interest after them. Nothing is
// written.
#include "modules/reports/screens/AcikKalemCercevesi.h"

#include <QHash>

class QAction;
class TRaporTablosu;
namespace FrxCxReport {
class TfrxcxReport;
}
class QEvent;
class QFormLayout;

class TFinans_OrtalamaVadeHesapla : public TAcikKalemCercevesi {
    Q_OBJECT
public:
    explicit TFinans_OrtalamaVadeHesapla(QWidget* Parent = nullptr);

    QLineEdit *aCekSenetOrtVade = nullptr, *aOdenenTutar = nullptr, *aKalanTutar = nullptr,
              *aKalanVadeFarki = nullptr;
    TcxGridTableView* grCekSenet = nullptr;
    QAction *actYenidenHesapla = nullptr, *actAcikBelgeleriListele = nullptr;

    void AcikBelgeleriListele();
    void OdemeleriHesapla();
    void EkraniTemizle();
    void CariHesapAl(const QString& Kod);
    // The interest runs up to the planned payments' average due date where there is one.
    OrtalamaVade::TKosullar Kosullar() const override;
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
    Currency fHesapBakiyesi, fVadeFarki;
    TcxGridColumn* fDurum = nullptr;
    TcxGridColumn *fOdSn = nullptr, *fOdGun = nullptr, *fOdVade = nullptr, *fOdTutar = nullptr;
    void OdemeHucresiDegisti(int Satir, TcxGridColumn* Sutun);
    void OdemeSatirlariniNumarala();
    void BosOdemeleriSil();
};
