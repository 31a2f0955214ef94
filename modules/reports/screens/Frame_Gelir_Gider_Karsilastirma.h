#pragma once
// "GELİR/GİDER KARŞILAŞTIRMA": the income accounts' balances against the expense accounts' for a
// date range, side by side as two account trees, with the side totals and the profit or loss.
#include "modules/reports/GelirGiderKarsilastirma.h"
#include "ui/framework/RaporCercevesi.h"

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class TcxComboBox;
class TcxCurrencyEdit;
class TcxDateEdit;
namespace FrxCxReport {
class TfrxcxReport;
}

class TGelir_Gider_Karsilastirma : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    explicit TGelir_Gider_Karsilastirma(QWidget* Parent = nullptr);
    ~TGelir_Gider_Karsilastirma() override;

    void Hazirla();
    // Opens the movements of the focused income (or expense) account.
    void HesabiAc(bool Gelir);
    const GelirGiderKarsilastirma::TSonuc& Sonuc() const { return fSonuc; }

    // The print's data: the totals' record and one record per shown row of each side, in the
    // order shown, the name as shown (indented).
    struct TRaporSatiri {
        QString HESAPADI;
        Currency BAKIYE;
    };
    struct TRaporOzeti {
        Currency GelirToplami, Zarar, GenelToplam, GiderToplami, Kar;
        QString HesapDurum, RaporTarihAraligi;
    };
    void RaporVerileriniDoldur();
    const TRaporOzeti& RaporOzeti() const { return fOzet; }
    const std::vector<TRaporSatiri>& RaporGelirleri() const { return fGelirler; }
    const std::vector<TRaporSatiri>& RaporGiderleri() const { return fGiderler; }
    // Fills the data, lays out the built-in design when the report has no pages of a design file,
    // and binds the three data sets.
    void RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor);
    // Print ("GELİR - GİDER KARŞILAŞTIRMA") and preview ("Gelir Gider Karşılaştırma") of the
    // design "Gelir Gider Karşılaştırma.fr3", the grids held meanwhile.
    void Yazdir(bool OnIzleme);

    QComboBox* aDurum = nullptr;
    QCheckBox* aIslemGormemis = nullptr;
    TcxComboBox* aTarih = nullptr;
    TcxDateEdit *aTarih1 = nullptr, *aTarih2 = nullptr;
    TcxGridTableView *grGelir = nullptr, *grGider = nullptr;
    TcxCurrencyEdit *aGelirToplami = nullptr, *aZarar = nullptr, *aGenelToplamGelir = nullptr,
                    *aGiderToplami = nullptr, *aKar = nullptr, *aGenelToplamGider = nullptr;

protected:
    bool eventFilter(QObject* Nesne, QEvent* Olay) override;
    // The user's saved layouts of both grids and their grid menus, on the first showing.
    void showEvent(QShowEvent* Olay) override;

private:
    void Doldur(TcxGridTableView* G, const GelirGiderKarsilastirma::TTaraf& T);
    GelirGiderKarsilastirma::TSonuc fSonuc;
    bool fGelirTasarimi = false, fGiderTasarimi = false;
    TRaporOzeti fOzet;
    std::vector<TRaporSatiri> fGelirler, fGiderler;
    struct TRaporVeriSetleri;
    std::unique_ptr<TRaporVeriSetleri> fVeriSetleri;
};
