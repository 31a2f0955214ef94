#pragma once
// The main window's answer to what the account-code editors ask: the general ledger's chart, shared
// by every screen, its look-ups, the opening of a missing account and the editors' extra buttons.
#include "ui/framework/HesapSeciciArayuzu.h"

class TAna;

class TAnaHesapSecici final : public THesapSeciciArayuzu {
public:
    explicit TAnaHesapSecici(TAna& Ana) : fAna(Ana) {}

    uint8_t CalisilanDefterTuru() override { return 1; }
    bool HesapPlaniVar() override { return true; }
    void HesapListesi(uint8_t Defter, MurvaExpress::TvxFilterHesapKoduProperties* P) override;
    void HesapBul(uint8_t Defter, const QString& Kod, const QString& FirmaKodu,
                  VxHesapPlaniHesapBilgisi& Bilgi, int Yil) override;
    bool HesapAcmaVar() override { return true; }
    bool HesapAc(QWidget* Sahip, QString& Kod) override;
    void HesapKoduDugmesi(TcxCustomEdit* Editor, int DugmeIndeksi) override;

private:
    TAna& fAna;
};
