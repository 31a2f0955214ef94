#pragma once
// "GELİR HESAPLARI HAREKETLER" and "GİDER HESAPLARI HAREKETLER": the booked rows of one income or
// expense account and its sub-accounts, of one current account and a date range, each optional.
// A row opens its document.
#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikFinans.h"
#include "modules/finance/GelirGiderHareketleri.h"
#include "ui/framework/MurvaFrames.h"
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
    explicit TGelirGiderHareketleri(GelirGiderListeleri::THesapTuru Tur, QWidget* Parent = nullptr);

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

// The income movements "TGelir_Hesap_Hareketleri" and the expense movements
// "TGider_Hesap_Hareketleri", rows of the movements screen.
const TFrameSinifi& GelirGiderHareketSatiri(GelirGiderListeleri::THesapTuru Tur);
TGelirGiderHareketleri* Gelir_Hesap_HareketleriOrnegi();
TGelirGiderHareketleri* Gider_Hesap_HareketleriOrnegi();
