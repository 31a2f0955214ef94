#pragma once
// The bulk price update "TOPLU FİYAT GÜNCELLEME": the price definitions that pass the filters,
// listed with their stock cards, and the price of every definition the list shows raised or
// lowered by a percentage, or raised, lowered or replaced by an amount, all at once.
#include "modules/stock/StokFiyatGuncelleme.h"
#include "ui/framework/MurvaFrames.h"

#include <vector>

class QComboBox;
class QLineEdit;
class TcxGridTableView;
namespace MurvaExpress {
class TvxCurrencyEdit;
}
class TcxDateEdit;

class TStok_FiyatGuncelleme : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TStok_FiyatGuncelleme(QWidget* parent = nullptr);
    // The prepare command: the list by the filters.
    void Hazirla();
    // The save command: the update of the rows shown, after the checks and the question; true
    // when it ran.
    bool Guncelle();
    StokFiyatlari::TFiyatFiltresi Filtre() const;

    TFrameKontrol* FrameKontrol1;
    QLineEdit *aStokKodu, *aFiyatGrubu;
    QComboBox *aDurum, *aGuncellemeTipi, *aHesaplamaTipi;
    TcxDateEdit *aTarih1, *aTarih2;
    MurvaExpress::TvxCurrencyEdit *aOran, *aTutar;
    TcxGridTableView* grFiyatlar;
    const std::vector<StokFiyatlari::TFiyatListesiSatiri>& Satirlar() const { return fSatirlar; }

private:
    void TipDegisti();
    std::vector<StokFiyatlari::TFiyatListesiSatiri> fSatirlar;
};
