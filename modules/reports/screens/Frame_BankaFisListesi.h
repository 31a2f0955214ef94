#pragma once
// "BANKA FİŞ LİSTESİ": the headers of the bank documents of a period and a due-date period, for
// one current account or all, each opening on its own screen.
#include "core/db/KitaplikCari.h"
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/reports/BankaFisListesi.h"

class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
class QShowEvent;
namespace MurvaExpress {
class TvxTarihAraligi;
}

class TBanka_FisListesi : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit TBanka_FisListesi(QWidget* Parent = nullptr);

    KodGirisi::TvxKodEdit* aCariKodu = nullptr;
    TcxLabel* aUnvan = nullptr;
    // The period controls: the last three months and every due date at start.
    MurvaExpress::TvxTarihAraligi *aTarihAraligi = nullptr, *aVadeAraligi = nullptr;
    Kitaplik::TCariKaydi Cari;

    void Hazirla();
    BankaFisListesi::TKosullar Kosullar() const;
    QMap<QString, Variant> Degiskenler() const;

    // The captions of the four special-code name columns from the firm's names of them.
    void OzelKodBasliklariniYaz();

protected:
    // The user's saved layout of the list and the grid menu, on the first showing.
    void showEvent(QShowEvent* Olay) override;

private:
    bool fTasarimYuklendi = false;
    TcxGridColumn *fOzelKod[4] = {}, *fOzelKodAdi[4] = {}, *fEkKod[4] = {};
    TcxGridColumn *fSn, *fID, *fIslemID, *fIslemKoduNo, *fBelgeNo, *fTarih, *fTur, *fOrjinal, *fDoviz, *fCari,
        *fTutar, *fDovizTutar, *fVade, *fAciklama, *fKdv, *fBrut, *fTakip, *fKur, *fBanka, *fKasa,
        *fIslemKodu2, *fGider, *fGelir, *fDepo, *fOlusturma, *fOlusturan, *fDegisiklik, *fDegistiren;
};
