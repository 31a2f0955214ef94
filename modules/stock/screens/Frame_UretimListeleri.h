#pragma once
// "ÜRETİM FİŞ LİSTESİ" and "ÜRETİM REÇETE LİSTESİ": the production slips and the production recipes
// of a period, newest first; a row opens its document on the screen of its kind.
#include "modules/stock/StokFisListesi.h"
#include "ui/framework/RaporCercevesi.h"

namespace MurvaExpress {
class TvxTarihAraligi;
}

class TUretimBelgeListesi : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    // Recete: the recipe list (with the product's code and name), else the slip list.
    TUretimBelgeListesi(bool Recete, QWidget* Parent);

    MurvaExpress::TvxTarihAraligi* aTarih = nullptr;
    void Hazirla();
    void BelgeyiAc();
    const std::vector<StokFisListesi::TStokFisi>& Belgeler() const { return fBelgeler; }

    // The captions of the special-code columns from the firm's settings.
    void OzelKodBasliklari();

private:
    bool fRecete;
    std::vector<StokFisListesi::TStokFisi> fBelgeler;
    TcxGridColumn *fSNo = nullptr, *fTarih = nullptr, *fTur = nullptr, *fBelgeNo = nullptr, *fKod = nullptr,
                  *fUrun = nullptr, *fAciklama = nullptr, *fBrut = nullptr, *fKdv = nullptr,
                  *fTutar = nullptr, *fID = nullptr, *fIslemID = nullptr, *fTakip = nullptr,
                  *fDovizTutar = nullptr, *fDovizIskonto = nullptr, *fOrjinalDoviz = nullptr,
                  *fDovizCinsi = nullptr, *fKdvDoviz = nullptr, *fNot1 = nullptr;
    TcxGridColumn* fOzelKod[4] = {};
};

class TUretim_Fisi_Liste : public TUretimBelgeListesi {
    Q_OBJECT
public:
    explicit TUretim_Fisi_Liste(QWidget* Parent = nullptr) : TUretimBelgeListesi(false, Parent) {}
};

class TUretim_Recete_Liste : public TUretimBelgeListesi {
    Q_OBJECT
public:
    explicit TUretim_Recete_Liste(QWidget* Parent = nullptr) : TUretimBelgeListesi(true, Parent) {}
};
