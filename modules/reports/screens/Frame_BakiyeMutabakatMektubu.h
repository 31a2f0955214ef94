#pragma once
// "MUTABAKAT VE İHTAR MEKTUBU": the current accounts of a code range with their balance as of a
// date; the ticked accounts get a reconciliation or a reminder letter, printed together or e-mailed
// one letter per account to that account's own addresses.
#include "core/db/KitaplikCari.h"
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/reports/MutabakatMektubu.h"

class QAction;
class QCheckBox;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxDateEdit;
}
namespace FrxCxReport {
class TfrxcxReport;
}

class TFinnas_BakiyeMutabakatMektubu : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit TFinnas_BakiyeMutabakatMektubu(QWidget* Parent = nullptr);

    MurvaExpress::TvxDateEdit* aTarih = nullptr;
    KodGirisi::TvxKodEdit *aCariKodu1 = nullptr, *aCariKodu2 = nullptr;
    TcxLabel *aUnvan1 = nullptr, *aUnvan2 = nullptr;
    QCheckBox *aBorcBakiyesi = nullptr, *aAlacakBakiyesi = nullptr, *aBakiyesizler = nullptr,
              *aTumunuSec = nullptr;
    QAction *actMutabakatMektubu = nullptr, *actIhtarMektubu = nullptr, *actEPostaGonder = nullptr;

    void Hazirla();
    // The ticked rows' letter records, in the grid's shown order.
    std::vector<MutabakatMektubu::TMektup> SeciliHesaplar() const;
    void MektupYazdir(bool Ihtar);
    // One mail per ticked account to its own addresses with its letter as PDF; the number sent.
    int MektuplariGonder(bool Ihtar);

private:
    TcxGridColumn *fSec, *fKodu, *fUnvani, *fBakiye, *fTipi, *fDoviz, *fGrup, *fYetkili;
};

namespace MutabakatMektubuRaporu {
// The letter's built-in layout, used while the firm has no design of the letter's name.
void VarsayilanTasarim(FrxCxReport::TfrxcxReport& Rapor, bool Ihtar);
} // namespace MutabakatMektubuRaporu
