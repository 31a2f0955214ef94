#pragma once
// "ÜRETİM FİŞİ": one production run. The product, its recipe and the produced quantity above; the
// materials the run takes in the grid, scaled from the recipe and editable; saved, reopened, browsed
// and deleted as a document of its own.
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/stock/belgeler/UretimFisi.h"

class TcxButtonEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
namespace MurvaExpress {
class TvxDateEdit;
}

class TUretim_Fisi : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit TUretim_Fisi(QWidget* Parent = nullptr);

    TcxButtonEdit *aStokKod = nullptr, *aUretimRecetisi = nullptr, *aDepo = nullptr;
    QDoubleSpinBox *aUretimMiktari = nullptr, *aBazUretimMiktari = nullptr, *aCarpan = nullptr;
    MurvaExpress::TvxDateEdit *aTarih = nullptr, *aIslemTarihi = nullptr;
    QLineEdit *aAciklama = nullptr, *aBelgeNo = nullptr, *aTakipNo = nullptr;
    QLabel *aStokAdi = nullptr, *aBirimMaliyet = nullptr, *aKayitBilgi = nullptr;
    TcxGridColumn *grStokKodu = nullptr, *grStokAdi = nullptr, *grAciklama = nullptr, *grMiktar = nullptr,
                  *grBirimFiyat = nullptr, *grToplam = nullptr, *grIskOran = nullptr, *grIskOran2 = nullptr,
                  *grIskOran3 = nullptr, *grIskOran4 = nullptr, *grIskTutar = nullptr, *grAraToplam = nullptr,
                  *grOTVoran = nullptr, *grOTVTutar = nullptr, *grKDVTevOran = nullptr,
                  *grStopajOran = nullptr, *grStopaj = nullptr, *grKdvOrani = nullptr, *grKdv = nullptr,
                  *grGenelToplam = nullptr, *grGenisAciklama = nullptr, *grDepo = nullptr,
                  *grGirdiMiktari = nullptr;

    // A new slip: editors emptied, both dates today, the next document number, one empty line.
    void Yeni();
    // Opens a stored slip; an id below 1 starts a new one.
    void Ac(int IslemID);
    // Checked first (the first failure told); Sonuc shows the "saved" pop-up. False when nothing
    // was stored.
    bool Kaydet(bool Sonuc = true);
    // Asked first; a stored slip only.
    bool Sil();
    // The neighbouring slip by date.
    void Gezin(bool Sonraki);
    void UrunDegisti();
    // The recipe typed or picked: its lines scaled to the produced quantity. False (told) when it
    // is not one of the product's recipes.
    bool ReceteDegisti();
    void MiktarDegisti();
    // Reads a line's cell back after an edit.
    void HucreDegisti(int Satir, TcxGridColumn* Sutun);
    const UretimFisi::TUretimFisi& Fis() const { return fFis; }

private:
    void FisiOku();
    void Goster();
    void SatiriYaz(int Satir);
    bool KontrolEt();
    UretimFisi::TUretimFisi fFis;
    bool fKilitli = false;
};

// The screen's single instance, created hidden on first use.
TUretim_Fisi* Uretim_FisiOrnegi();
