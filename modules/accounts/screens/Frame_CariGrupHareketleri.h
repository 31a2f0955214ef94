#pragma once
// The movements of every current account of one account group in a period, with a
// carried-forward row and a running balance per account and the group's totals in the report
// currency for the printout.
#include "modules/accounts/CariRaporlari.h"
#include "modules/accounts/screens/CariRaporCercevesi.h"

#include <memory>
#include <vector>

class TcxLabel;
namespace report {
class UserDataSet;
}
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

    ~TCari_GrupHareketleri() override;

    void FrameKontrol1KomutHazirla();
    // Captions of the ten special-code columns from the firm's settings.
    void FrameKontrol1EkranAyarlariDegisti();
    // The printout's dataset "CariHareketGrup" over the rows of the last preparation.
    report::UserDataSet* RaporVerisi();

private:
    CariRaporlari::TGrupHareketFiltresi Filtre() const;
    CariRaporlari::TGrupToplamlari fToplamlar;
    QString fRaporDovizAdi;
    double fRaporDovizKuru = 0;
    CariRaporlari::TCariBakiyeOnbellegi fBakiyeler;
    std::vector<CariRaporlari::TGrupHareketSatiri> fSatirlar;
    std::unique_ptr<report::UserDataSet> fRaporVerisi;
    TcxGridColumn *fHesapKodu, *fHesapAdi, *fTarih, *fVade, *fBelgeNo, *fIslemTipi, *fIslemID, *fStok,
        *fAciklama, *fMiktar, *fFiyat, *fFiyatDahil, *fKdv, *fTutar, *fBorc, *fAlacak, *fBakiye, *fDoviz,
        *fKur, *fTablo, *fIslemKodu;
    TcxGridColumn* fOzelKod[10] = {};
    TcxGridColumn* fCariOzelKod[4] = {};
};
