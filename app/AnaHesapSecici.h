#pragma once
// What the account-code editors ask of the main window: the general ledger's chart, shared by every
// screen, its look-ups, the opening of a missing account and the editors' extra buttons.
#include "ui/framework/HesapSeciciArayuzu.h"

#include <functional>

class TAna;

class TAnaHesapSecici final : public THesapSeciciArayuzu {
public:
    explicit TAnaHesapSecici(TAna& Ana) : fAna(Ana) {}

    uint8_t CalisilanDefterTuru() override { return 1; }
    bool HesapPlaniVar() override { return true; }
    // The account editors' picker: the general ledger's chart, shared by every screen.
    void HesapListesi(uint8_t Defter, MurvaExpress::TvxFilterHesapKoduProperties* P) override;
    void HesapBul(uint8_t Defter, const QString& Kod, const QString& FirmaKodu,
                  VxHesapPlaniHesapBilgisi& Bilgi, int Yil) override;
    bool HesapAcmaVar() override { return true; }
    bool HesapAc(QWidget* Sahip, QString& Kod) override { return HesapAcmaOnerisi(Sahip, Kod); }
    void HesapKoduDugmesi(TcxCustomEdit* Editor, int DugmeIndeksi) override {
        HesapKoduDugmesi(Editor, DugmeIndeksi, 0);
    }
    void HesapKoduDugmesi(TcxCustomEdit* Editor, int DugmeIndeksi, int DegisiklikOlayi);

    // The code's row in the shared account finder: found, and its kind.
    void HesapBulFunction(const QString& HesapKodu, VxHesapPlaniHesapBilgisi& Bilgi);
    // A missing code of an editor: made directly under the editor's new-account name, else
    // offered through the ledger's new-account dialog. False for a template code ("@").
    bool HesapAcmaOnerisi(QWidget* Sahip, QString& Kod);
    void HesapListesiBagla(MurvaExpress::TvxFilterHesapKoduProperties* P);

    // The account-code editors' new-account and edit-account dialogs (the chart's account dialog,
    // set with the working screens); true when the account was written, Kod the new one's code.
    std::function<bool(QString&Kod)> YeniHesapSor, HesapDuzeltSor;

private:
    TAna& fAna;
};
