#pragma once
// "GELİR HESAPLARI HAREKETLER" and "GİDER HESAPLARI HAREKETLER": the booked rows of one income or
// expense account and its sub-accounts, of one current account and a date range, each optional.
// A row opens its document.
#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikFinans.h"
#include "modules/finance/GelirGiderHareketleri.h"
#include "ui/framework/RaporCercevesi.h"

class TcxComboBox;
class TcxDateEdit;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}

class TGelirGiderHareketleri : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    TGelirGiderHareketleri(GelirGiderListeleri::THesapTuru Tur, QWidget* Parent);

    // Opens the screen in the work area on the account and prepares it.
    void Ac(const QString& HesapKodu);
    bool Hazirla();
    void BelgeyiAc();
    // The account typed or picked: its name beside it and its record.
    void HesapCikis();
    void CariCikis();

    KodGirisi::TvxKodEdit* aHesapKod = nullptr; // aGelirKod / aGiderKod
    TcxLabel* aHesapAdi = nullptr;              // aGelirAdi / aGiderAdi
    KodGirisi::TvxKodEdit* aCariKodu = nullptr;
    TcxLabel* aUnvan = nullptr;
    TcxComboBox* aTarih = nullptr;
    TcxDateEdit *aTarih1 = nullptr, *aTarih2 = nullptr;
    Kitaplik::TGiderHesaplari HesapKaydi;
    Kitaplik::TCariKaydi CariKaydi;
    TcxGridColumn *grID = nullptr, *grIslemKodu = nullptr, *grTarih = nullptr, *grTutar = nullptr;

private:
    void OzelKodBasliklari();
    GelirGiderListeleri::THesapTuru fTur;
    TcxGridColumn* fOzelKod[4] = {};
};

class TGelir_Hesap_Hareketleri : public TGelirGiderHareketleri {
    Q_OBJECT
public:
    explicit TGelir_Hesap_Hareketleri(QWidget* Parent = nullptr)
        : TGelirGiderHareketleri(GelirGiderListeleri::htGelir, Parent) {}
};

class TGider_Hesap_Hareketleri : public TGelirGiderHareketleri {
    Q_OBJECT
public:
    explicit TGider_Hesap_Hareketleri(QWidget* Parent = nullptr)
        : TGelirGiderHareketleri(GelirGiderListeleri::htGider, Parent) {}
};

TGelir_Hesap_Hareketleri* Gelir_Hesap_HareketleriOrnegi();
TGider_Hesap_Hareketleri* Gider_Hesap_HareketleriOrnegi();
