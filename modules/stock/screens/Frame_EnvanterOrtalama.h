#pragma once
// "ENVANTER RAPORU": the costing of a period for a stock-code and warehouse range and a stock kind,
// by the costing method and valuation basis the user picks, one row per stock with its opening,
// in, out and remaining quantities and amounts, prices, cost of sales, profit and inventory value
// in TL and in foreign currency; document groups can be left out, the rows narrowed by remaining
// quantity and profit; a row opens the stock's movement statement.
#include "core/db/KitaplikStok.h"
#include "modules/stock/EnvanterRaporu.h"
#include "ui/framework/MurvaFrames.h"

#include <array>

class QCheckBox;
class TcxComboBox;
class TcxDateEdit;
class TcxGridTableView;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}

class TStok_Envanter_Ortalama : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TStok_Envanter_Ortalama(QWidget* parent = nullptr);
    ~TStok_Envanter_Ortalama() override;

    void Hazirla();
    Envanter::TMaliyetFiltresi Filtre() const;
    EnvanterRaporu::TListeSecenekleri Secenekler() const;
    // The movement statement of the focused row's stock for this screen's period.
    void HareketleriAc();
    QMap<QString, Variant> RaporDegiskenleri() const;

    TFrameKontrol* FrameKontrol1;
    TcxDateEdit *aTarih1, *aTarih2;
    KodGirisi::TvxKodEdit *aStokKod, *aStokKodu2, *aDepoKodu, *aDepoKodu2;
    TcxLabel *aStokAdi, *aStokAdi2, *aDepoAdi, *aDepoAdi2;
    std::array<QCheckBox*, 4> aMiktarBakiyesi; // negative, positive, zeroed, without movement
    std::array<QCheckBox*, 2> aKarZarar;       // profit, loss
    std::array<QCheckBox*, EnvanterRaporu::HaricGrupSayisi> aHaricTutulanlar;
    TcxComboBox *aMaliyetYontemi, *aDegerlemeFiyati, *aStokTipi;
    TcxGridTableView* grListe;
    Kitaplik::TStokKaydi StokKaydi;

    const std::vector<Envanter::TStokMaliyetSatiri>& Satirlar() const { return fSatirlar; }
    const Envanter::TStokMaliyetHesaplama& Motor() const { return fEnvanter; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void HazirlaBasladi(bool& Dur);
    void HazirlaIsi();
    void SatirlariYaz();
    void YiliUygula();

    Envanter::TStokMaliyetHesaplama fEnvanter;
    std::vector<Envanter::TStokMaliyetSatiri> fSatirlar;
    bool fTasarimYuklendi = false;
};

TStok_Envanter_Ortalama* Stok_Envanter_OrtalamaOrnegi();
