#pragma once
// "BANKA KREDİ HESAPLARI LİSTESİ": the loan-type bank accounts with their balances at a date and,
// for the chosen one, the stored instalments of its loans, which the user marks to be paid, paid
// or partly paid, or opens on their loan's payment plan.
#include "modules/finance/KrediHesaplama.h"
#include "platform/ui/Editors.h"
#include "ui/framework/RaporCercevesi.h"

namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxDateEdit;
}

class TBanka_Kredi_Hesaplari_Listesi : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    explicit TBanka_Kredi_Hesaplari_Listesi(QWidget* Parent = nullptr);

    TcxImageComboBox* aDurum = nullptr;
    MurvaExpress::TvxDateEdit* aBakiyeTarihi = nullptr;
    KodGirisi::TvxKodEdit* aBankaAdi = nullptr;
    TcxGridTableView* grTaksitler = nullptr;

    void Hazirla();
    // The instalments of the focused account.
    void TaksitleriDoldur();
    // Puts the mark on the focused instalment.
    void Isaretle(int Durum);
    void HesaplamaTablosunuAc();
    QString KrediKodu;

private:
    void BankaAdiKontrol();
    int TaksitSutunu(const char* Ad) const;
    TcxGridColumn* fKod = nullptr;
};

TBanka_Kredi_Hesaplari_Listesi* Banka_Kredi_Hesaplari_ListesiOrnegi();
