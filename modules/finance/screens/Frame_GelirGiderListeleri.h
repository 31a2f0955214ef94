#pragma once
// "GELİR HESAPLARI LİSTESİ" and "GİDER HESAPLARI LİSTESİ": the income or expense accounts with the
// amounts booked in a date range, every parent holding its whole subtree; accounts are added,
// edited and deleted from here, and an account's movements and monthly summary open from its row.
#include "modules/finance/GelirGiderListeleri.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/RaporCercevesi.h"

class QCheckBox;
class QComboBox;
class TcxComboBox;
class TcxDateEdit;

class TGelirGiderListesiEkrani : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    explicit TGelirGiderListesiEkrani(GelirGiderListeleri::THesapTuru Tur, QWidget* Parent = nullptr);

    void Hazirla();
    void Ekle();
    void Duzenle();
    // False when the account has booked rows (told in the message box).
    bool Sil();
    void Detaylar();
    void HesapOzeti();
    const GelirGiderListeleri::TListe& Liste() const { return fListe; }

    QComboBox* aDurum = nullptr;
    QCheckBox* aIslemGormemis = nullptr;
    TcxComboBox* aTarih = nullptr;
    TcxDateEdit *aTarih1 = nullptr, *aTarih2 = nullptr;
    TcxGridColumn *grID = nullptr, *grKod = nullptr, *grAd = nullptr, *grGorunenAd = nullptr,
                  *grBakiye = nullptr, *grKdv = nullptr, *grKdvDahil = nullptr, *grDoviz = nullptr,
                  *grRaporDoviz = nullptr, *grDovizKdv = nullptr, *grDovizKdvDahil = nullptr;

private:
    void KoduOdakla(const QString& Kod);
    QString Odak(TcxGridColumn* Sutun) const;
    GelirGiderListeleri::THesapTuru fTur;
    GelirGiderListeleri::TListe fListe;
};

// The income list "TGelir_Hesap_Listesi" and the expense list "TGiderListe", rows of the list
// screen.
const TFrameSinifi& GelirGiderListeSatiri(GelirGiderListeleri::THesapTuru Tur);
TGelirGiderListesiEkrani* Gelir_Hesap_ListesiOrnegi();
TGelirGiderListesiEkrani* GiderListeOrnegi();
