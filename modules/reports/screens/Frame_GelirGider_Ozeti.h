#pragma once
// "KAR ZARAR DURUMU": the stock-account profit and loss statement of a date range by the chosen
// costing method, shown as a report inside the screen, with the range's day count and the daily
// and monthly result.
#include "modules/reports/KarZarar.h"
#include "ui/framework/MurvaFrames.h"

#include <memory>

class TcxComboBox;
class TcxCurrencyEdit;
namespace MurvaExpress {
class TvxTarihAraligi;
}
namespace report {
class PreviewWidget;
}
namespace FrxCxReport {
class TfrxcxReport;
}

class TFinans_Kar_Zarar_Durumu : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TFinans_Kar_Zarar_Durumu(QWidget* Parent = nullptr);
    ~TFinans_Kar_Zarar_Durumu() override;

    TFrameKontrol* FrameKontrol1 = nullptr;
    MurvaExpress::TvxTarihAraligi* aTarihAraligi = nullptr;
    TcxComboBox* aMaliyetYontemi = nullptr;
    TcxCurrencyEdit *aGunSayisi = nullptr, *aGunlukKarZarar = nullptr, *aAylikKarzarar = nullptr;
    report::PreviewWidget* frxPreview1 = nullptr;

    // The last preparation's record ("Hesap Özeti").
    const KarZarar::THesapOzeti& HesapOzeti() const;
    // The design "Kar Zarar Ozeti" (the built-in one when no file is there) with its two data sets.
    void RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor);

private:
    bool HazirlaBasladi();
    void Hazirla();
    void GunSayisiniYaz();
    struct TVeri;
    std::unique_ptr<TVeri> fVeri;
};
