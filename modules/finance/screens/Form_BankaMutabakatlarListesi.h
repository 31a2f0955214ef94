#pragma once
// "BANKA MUTABAKATLAR LİSTESİ": the bank accounts under the filters, grouped by bank, with a cell
// per month of the working year telling whether the month's last-day reconciliation was entered
// and agrees with the books. The reconciliations are edited on the account's own form.
#include "modules/finance/BankaMutabakatlari.h"
#include "platform/ui/Editors.h"
#include "ui/framework/RaporCercevesi.h"

#include <array>

namespace KodGirisi {
class TvxKodEdit;
}

class TBanka_MutabakatlarListesi : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    explicit TBanka_MutabakatlarListesi(QWidget* Parent = nullptr);

    TcxImageComboBox* aDurum = nullptr;
    TcxImageComboBox* aHesapTipi = nullptr;
    KodGirisi::TvxKodEdit* aBankaAdi = nullptr;
    std::array<TcxGridColumn*, 12> grListeAylar{};

    void Hazirla();
    void Detaylar();
    void HesapOzeti();
    void Mutabakat();
    BankaMutabakatlari::TFiltre Filtre() const;

private:
    void BankaAdiKontrol();
    TcxGridColumn *fKodu = nullptr, *fBankaAdi = nullptr, *fRumuz = nullptr, *fParaBirimi = nullptr,
                  *fOrjinalDoviz = nullptr;
    TcxImageComboBoxProperties fDurumResimleri;
};

TBanka_MutabakatlarListesi* Banka_MutabakatlarListesiOrnegi();
