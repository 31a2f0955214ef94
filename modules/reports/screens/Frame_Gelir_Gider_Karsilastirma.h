#pragma once
// "GELİR/GİDER KARŞILAŞTIRMA": the income accounts' balances against the expense accounts' for a
// date range, side by side as two account trees, with the side totals and the profit or loss.
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/reports/GelirGiderKarsilastirma.h"

class QCheckBox;
class QComboBox;
class TcxComboBox;
class TcxCurrencyEdit;
class TcxDateEdit;

class TGelir_Gider_Karsilastirma : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit TGelir_Gider_Karsilastirma(QWidget* Parent = nullptr);

    void Hazirla();
    // Opens the movements of the focused income (or expense) account.
    void HesabiAc(bool Gelir);
    const GelirGiderKarsilastirma::TSonuc& Sonuc() const { return fSonuc; }

    QComboBox* aDurum = nullptr;
    QCheckBox* aIslemGormemis = nullptr;
    TcxComboBox* aTarih = nullptr;
    TcxDateEdit *aTarih1 = nullptr, *aTarih2 = nullptr;
    TcxGridTableView *grGelir = nullptr, *grGider = nullptr;
    TcxCurrencyEdit *aGelirToplami = nullptr, *aZarar = nullptr, *aGenelToplamGelir = nullptr,
                    *aGiderToplami = nullptr, *aKar = nullptr, *aGenelToplamGider = nullptr;

protected:
    bool eventFilter(QObject* Nesne, QEvent* Olay) override;

private:
    void Doldur(TcxGridTableView* G, const GelirGiderKarsilastirma::TTaraf& T);
    GelirGiderKarsilastirma::TSonuc fSonuc;
};
