#pragma once
// "BANKA DÖVİZ DEĞERLEME FİŞİ" and "KASA DÖVİZ DEĞERLEME FİŞİ": the accounts of one currency valued
// at a date and rate, their exchange gains and losses saved as one valuation document. The bank
// screen calculates once per new document (Ekle); the cash screen again on every rate change.
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/finance/DovizDegerleme.h"
#include "platform/ui/Editors.h"
#include "ui/framework/MurvaFrames.h"

#include <vector>

class QLabel;
class QPushButton;
namespace FinansBaskilari {
class TTabloVeriSeti;
}
namespace FrxCxReport {
class TfrxcxReport;
}
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxDateEdit;
}

class TDovizDegerlemeFisi : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit TDovizDegerlemeFisi(DovizDegerleme::THesapTuru Tur, QWidget* Parent = nullptr);

    MurvaExpress::TvxDateEdit* aTarih = nullptr;
    TcxTextEdit *aBelgeNo = nullptr, *aAciklama = nullptr;
    TcxImageComboBox *aEntegre = nullptr, *aDovizCinsi = nullptr;
    TcxSpinEdit* aDovizKuru = nullptr;
    KodGirisi::TvxKodEdit *aGiderKodu = nullptr, *aGelirKodu = nullptr;
    TcxLabel *aGiderAdi = nullptr, *aGelirAdi = nullptr;
    QLabel *aKayitBilgi = nullptr, *aSonKayitEden = nullptr;
    TcxGridColumn *grKod = nullptr, *grBakiye = nullptr, *grBakiyeDoviz = nullptr,
                  *grKurFarkiGeliri = nullptr, *grKurFarkiGideri = nullptr;

    // Opens a stored valuation (a new one for an id below 1).
    void Ac(int IslemID);
    void Yeni();
    void Hesapla();
    bool Kaydet();
    void Sil();
    void KurAl();
    DovizDegerleme::TDegerlemeGirdisi Girdi() const;
    // The cash slip's print: one line per grid row, the slip's fields and the totals, on the
    // program's design while the firm has none of its own (the bank slip prints its grid).
    void RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor);
    const std::vector<DovizDegerleme::TDegerlemeSatiri>& Satirlar() const { return fSatirlar; }
    bool EklemeYapildi = false;

private:
    void SatirlariYaz();
    void Eksik(const QString& Baslik, QWidget* Alan);
    QWidget* Alan(const QString& Ad) const;
    DovizDegerleme::THesapTuru fTur;
    std::vector<DovizDegerleme::TDegerlemeSatiri> fSatirlar;
    TcxGridColumn *fSira = nullptr, *fAdi = nullptr, *fSube = nullptr, *fHesapNo = nullptr, *fPara = nullptr;
    bool fEskiKayitAciliyor = false, fHesaplaniyor = false;
    FinansBaskilari::TTabloVeriSeti* fBaski = nullptr;
};

// The bank valuation "TBanka_Degerleme" and the cash valuation "TKasa_Degerleme", rows of the
// valuation screen.
const TFrameSinifi& DovizDegerlemeSatiri(DovizDegerleme::THesapTuru Tur);
TDovizDegerlemeFisi* Banka_DegerlemeOrnegi();
TDovizDegerlemeFisi* Kasa_DegerlemeOrnegi();
