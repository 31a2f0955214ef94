#pragma once
// "KASA DEFTERİ": one day of a cash box (or of every box) as a two-sided book, the day's receipts
// ("GİRİŞ") beside its payments ("ÇIKIŞ"), with the balance carried forward, the day's totals and
// the balance carried to the next day; buttons step a day back or forward. The print lists every
// movement of the date range under the balance carried forward before its first day.
#include "modules/reports/KasaDefteri.h"
#include "ui/framework/MurvaFrames.h"

#include <memory>

class QPushButton;
class TcxComboBox;
class TcxCurrencyEdit;
class TcxDateEdit;
class TcxGridTableView;
class TcxLabel;
namespace FrxCxReport {
class TfrxcxReport;
}
namespace KasaRaporAlani {
class TKasaAlani;
}

class TKasa_Defteri : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TKasa_Defteri(QWidget* Parent = nullptr);
    ~TKasa_Defteri() override;

    TFrameKontrol* FrameKontrol1 = nullptr;
    KasaRaporAlani::TKasaAlani* Kasa = nullptr;
    TcxComboBox* aTarih = nullptr;
    TcxDateEdit *aTarih1 = nullptr, *aTarih2 = nullptr;
    TcxLabel* aTarihBilgisi = nullptr;
    QPushButton *aOncekiGunBt = nullptr, *aSonrakiGunBt = nullptr;
    TcxCurrencyEdit *aKasaGirisToplami, *aKasaGirisToplamiDoviz, *aOncekiDonemDevir, *aOncekiDonemDevirDoviz,
        *aGenelToplamGiris, *aGenelToplamGirisDoviz, *aKasaCikisToplami, *aKasaCikisToplamiDoviz,
        *aKasaBakiyesi, *aKasaBakiyesiDoviz, *aGenelToplamCikis, *aGenelToplamCikisDoviz;
    TcxGridTableView *grGirisler = nullptr, *grCikislar = nullptr;

    // The whole screen for the current filters.
    void KasaDefteriniHesapla();
    // One day back (-1) or forward (1), computed at once.
    void GunKaydir(int Gun);
    // The document of the side's focused row ("Giriş" or "Çıkış").
    void SecilenIslemiAc(const QString& Taraf);
    // The print of the range: the design (the built-in one when none is loaded), its rows and the
    // last preparation's carried-forward record.
    void RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor);

    // The report record of the last preparation.
    struct TKasaDevirleri {
        Currency OncekiDonemDevir;
        QString RaporTarihAraligi, KasaHesabi;
    } KasaDevirleri;

private:
    void Doldur(TcxGridTableView* Grid, const std::vector<KasaDefteri::THareket>& Satirlar, bool Giris);
    struct TRaporVerisi;
    std::unique_ptr<TRaporVerisi> fRapor;
};

TKasa_Defteri* Kasa_DefteriOrnegi();
