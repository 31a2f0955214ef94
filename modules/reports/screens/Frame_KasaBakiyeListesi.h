#pragma once
// "GÜNLÜK KASA BAKİYE LİSTESİ": for a cash box (or every box) and a date range, the receipts and
// payments before the range in one carried-forward row, then one row per day, with the running
// balance beside every row in the order the rows are shown; a row opens the box's statement of
// its day.
#include "modules/accounts/screens/CariRaporCercevesi.h"

#include <QHash>

namespace MurvaExpress {
class TvxTarihAraligi;
}
namespace KasaRaporAlani {
class TKasaAlani;
}

class TKasa_Gunluk_Bakiyeler : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit TKasa_Gunluk_Bakiyeler(QWidget* Parent = nullptr);

    KasaRaporAlani::TKasaAlani* Kasa = nullptr;
    MurvaExpress::TvxTarihAraligi* aTarihAraligi = nullptr;

    void GunlukBakiyeleriHazirla();
    void YuruyenBakiyeleriHesapla();
    // The cash statement of the focused row's day.
    void HareketleriAc();

    TcxGridColumn *grKasaBakiyeListesiColumn1, *grKasaBakiyeListesiKasaKodu, *grKasaBakiyeListesiTarih,
        *grKasaBakiyeListesiBorc, *grKasaBakiyeListesiAlacak, *grKasaBakiyeListesiBorcBakiye,
        *grKasaBakiyeListesiAlacakBakiye, *grKasaBakiyeListesiBorcDoviz, *grKasaBakiyeListesiAlacakDoviz,
        *grKasaBakiyeListesiBorcBakiyeDoviz, *grKasaBakiyeListesiAlacakBakiyeDoviz, *grKasaBakiyeListesiKoyu;

protected:
    // The user's saved grid layout and the grid menu, on the first showing.
    void showEvent(QShowEvent* Olay) override;

private:
    bool fTasarimYuklendi = false;
    QHash<QString, QString> fKasaAdlari; // the "Kasa" column's names, read again by every preparation
};
