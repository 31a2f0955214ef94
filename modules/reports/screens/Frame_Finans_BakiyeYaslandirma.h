#pragma once
// "HESAP BAKİYELERİ YAŞLANDIRMA RAPORU": every current account's balance as of a date split into
// its past-due part with interest and its not-yet-due part, with their average due dates.
#include "modules/reports/BakiyeYaslandirma.h"
#include "ui/framework/RaporCercevesi.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;
namespace MurvaExpress {
class TvxDateEdit;
}

class TFinans_BakiyeYaslandirma : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    explicit TFinans_BakiyeYaslandirma(QWidget* Parent = nullptr);

    MurvaExpress::TvxDateEdit* aTarih2 = nullptr;
    QDoubleSpinBox* aYillikFaizOrani = nullptr;
    QSpinBox* aYillikGunSayisi = nullptr;
    QComboBox* aDurum = nullptr;
    QCheckBox *aBorcBakiyesi = nullptr, *aAlacakBakiyesi = nullptr, *aBakiyesizler = nullptr;

    void Hazirla();
    // Shows only the rows of the ticked balance kinds.
    void Suz();
    // The shown rows' account codes, in order.
    QStringList GorunenKodlar() const;

protected:
    void showEvent(QShowEvent* Olay) override;

private:
    TcxGridColumn *fKod, *fUnvan, *fAcik, *fTip, *fGecmis, *fFaiz, *fToplam, *fGecmisOrt, *fVadeli,
        *fVadeliOrt, *fGenel, *fTelefon, *fCep, *fGorunur;
};
