#pragma once
// "KREDİ HESAPLAMA": a bank loan's equal-instalment plan worked out from its amount, monthly rate,
// number of instalments and taxes, stored with the loan, printed as its payment plan, and the
// credit-use voucher written from it on request.
#include "modules/finance/KrediHesaplama.h"
#include "platform/ui/Editors.h"
#include "ui/framework/RaporCercevesi.h"

#include <vector>

class QLabel;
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

class TBanka_Kredi_Hesaplama : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    explicit TBanka_Kredi_Hesaplama(QWidget* Parent = nullptr);

    TcxCurrencyEdit *aKrediTutari = nullptr, *aFaizOrani = nullptr, *aKKDFOrani = nullptr,
                    *aBSMVOrani = nullptr;
    TcxSpinEdit *aTaksitSayisi = nullptr, *aDovizKuru = nullptr, *aDovizKuruRapor = nullptr;
    MurvaExpress::TvxDateEdit* aKullanildigiTarih = nullptr;
    TcxTextEdit *aAciklama = nullptr, *aKrediNo = nullptr;
    TcxImageComboBox *aKrediTuru = nullptr, *aOrjinalDoviz = nullptr, *aDovizCinsi = nullptr,
                     *aDovizCinsiRapor = nullptr;
    KodGirisi::TvxKodEdit *aMevduatBankaKodu = nullptr, *aKrediBankaKodu = nullptr;
    TcxLabel *aMevduatBankaAdi = nullptr, *aKrediBankaAdi = nullptr;
    QLabel *aKayitBilgi = nullptr, *aSonKayitEden = nullptr;
    TcxGridColumn *grListeTAKSIT_NO = nullptr, *grListeODEME_TARIHI = nullptr, *grListeTAKSIT = nullptr,
                  *grListeANAPARA = nullptr, *grListeFAIZ = nullptr, *grListeKKDF = nullptr,
                  *grListeBSMV = nullptr, *grListeKALANBORC = nullptr, *grListeDURUM = nullptr,
                  *grListeODEME_ISLEM_ID = nullptr, *grListeKREDI_ISLEM_ID = nullptr;

    // The loan's id, 0 for a new one.
    int IslemID = 0;

    // Loads a stored loan (a new one for an id below 1) and shows the screen.
    void Ac(int Islem_ID);
    void Yeni();
    bool TaksitHesapla();
    bool Kaydet();
    bool Sil();
    bool KrediKullanimKaydiOlustur();
    KrediHesaplama::TKrediGirdisi Girdi() const;
    std::vector<KrediHesaplama::TTaksitSatiri> Plan() const;
    // The payment plan's print: the plan as the grid shows it, the loan's fields and the totals,
    // on the program's design while the firm has none of its own.
    void RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor);

private:
    void PlaniYaz(const std::vector<KrediHesaplama::TTaksitSatiri>& Plan);
    void PlaniBosalt();
    void KurAl(TcxImageComboBox* Doviz, TcxSpinEdit* Kur);
    void Goster(const KrediHesaplama::TKrediGirdisi& G);
    QWidget* Alan(const QString& Ad) const;
    bool fEskiKayitAciliyor = false, fHesaplaniyor = false;
    FinansBaskilari::TTabloVeriSeti* fBaski = nullptr;
};

TBanka_Kredi_Hesaplama* Banka_Kredi_HesaplamaOrnegi();
// An instalment state column: the state's text in its cells.
void TaksitDurumuSutunu(TcxGridColumn* Sutun);
