#pragma once
// The movements of every current account of one account group in a period, with a
// carried-forward row and a running balance per account and the group's totals in the report
// currency for the printout.
#include "modules/accounts/CariRaporlari.h"
#include "modules/accounts/screens/CariRaporCercevesi.h"

class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxTarihAraligi;
}

class TCari_GrupHareketleri : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit TCari_GrupHareketleri(QWidget* Parent = nullptr);

    KodGirisi::TvxKodEdit* aGrupKodu = nullptr;
    TcxLabel* aGrupKoduAciklama = nullptr;
    MurvaExpress::TvxTarihAraligi *aTarih = nullptr, *aVade = nullptr;

    void FrameKontrol1KomutHazirla();

private:
    CariRaporlari::TGrupHareketFiltresi Filtre() const;
    CariRaporlari::TGrupToplamlari fToplamlar;
    QString fRaporDovizAdi;
    double fRaporDovizKuru = 0;
    CariRaporlari::TCariBakiyeOnbellegi fBakiyeler;
    TcxGridColumn *fHesapAdi, *fTarih, *fVade, *fBelgeNo, *fIslemTipi, *fIslemID, *fStok, *fAciklama,
        *fMiktar, *fFiyatDahil, *fBorc, *fAlacak, *fBakiye, *fDoviz, *fKur, *fTablo, *fIslemKodu;
};
