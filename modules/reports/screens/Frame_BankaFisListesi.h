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
namespace MurvaExpress {
class TvxDateEdit;
}

class TBanka_FisListesi : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit TBanka_FisListesi(QWidget* Parent = nullptr);

    KodGirisi::TvxKodEdit* aCariKodu = nullptr;
    TcxLabel* aUnvan = nullptr;
    MurvaExpress::TvxDateEdit *aTarih1 = nullptr, *aTarih2 = nullptr, *aVade1 = nullptr, *aVade2 = nullptr;
    Kitaplik::TCariKaydi Cari;

    void Hazirla();
    BankaFisListesi::TKosullar Kosullar() const;
    QMap<QString, Variant> Degiskenler() const;

private:
    TcxGridColumn *fSn, *fID, *fIslemID, *fIslemKoduNo, *fBelgeNo, *fTarih, *fTur, *fOrjinal, *fDoviz, *fCari,
        *fTutar, *fDovizTutar, *fVade, *fAciklama, *fKdv, *fBrut, *fTakip, *fKur, *fBanka, *fKasa;
};
