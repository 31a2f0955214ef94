#pragma once
// "STOK FİŞ LİSTESİ": the other stock entries and issues and the warehouse transfers of a period,
// newest first; a row opens its slip on the screen of its kind.
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/stock/StokFisListesi.h"

namespace MurvaExpress {
class TvxTarihAraligi;
}

class TStok_FisListesi : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit TStok_FisListesi(QWidget* Parent = nullptr);

    MurvaExpress::TvxTarihAraligi* aTarih = nullptr;
    void Hazirla();
    // The focused row's slip; nothing without one.
    void StokFisiniAc();
    const std::vector<StokFisListesi::TStokFisi>& Fisler() const { return fFisler; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::vector<StokFisListesi::TStokFisi> fFisler;
    bool fGosterildi = false;
    TcxGridColumn *fSNo = nullptr, *fTarih = nullptr, *fTur = nullptr, *fBelgeNo = nullptr,
                  *fAciklama = nullptr, *fBrut = nullptr, *fKdv = nullptr, *fTutar = nullptr, *fID = nullptr,
                  *fIslemID = nullptr, *fVade = nullptr, *fCari = nullptr, *fIskonto = nullptr,
                  *fOrjinal = nullptr, *fDoviz = nullptr, *fDovizTutar = nullptr, *fTakip = nullptr,
                  *fDepo = nullptr, *fNot = nullptr, *fOlusturma = nullptr, *fOlusturan = nullptr,
                  *fDegistirme = nullptr, *fDegistiren = nullptr;
};
