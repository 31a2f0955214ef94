#pragma once
// "BORÇ / ALACAK BAKİYE RAPORU": the current accounts with their debit and credit totals and their
// balance as of a date, in local currency, in their movements' currency and in their own; the
// reconciliation letter of the selected rows printed, or e-mailed one per account.
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/reports/HesapBakiyeleri.h"

class QAction;
class QCheckBox;
class QComboBox;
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

class TCari_HesapBakiyeler : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit TCari_HesapBakiyeler(QWidget* Parent = nullptr);

    KodGirisi::TvxKodEdit* aCariKodu = nullptr;
    TcxLabel* aUnvan = nullptr;
    QComboBox* aDurum = nullptr;
    MurvaExpress::TvxDateEdit* aBakiyeTarihi = nullptr;
    QCheckBox *aBorcBakiyesi = nullptr, *aAlacakBakiyesi = nullptr, *aBakiyesizler = nullptr,
              *aIslemGormemis = nullptr;
    QAction *actMutabakat = nullptr, *actMutabakatGonder = nullptr;

    HesapBakiyeleri::TKosullar Kosullar() const;
    void Hazirla();
    // The shown rows' codes in order.
    QStringList Kodlar() const;
    // The letter records of the selected rows (the focused row when none is selected).
    std::vector<HesapBakiyeleri::TMektupSatiri> MektupSatirlari() const;
    void MutabakatYazdir();
    int MutabakatGonder();

    // The preview's e-mail recipients: the typed account's addresses, none without one.
    void PostaAlicilariniAyarla() const;

private:
    std::vector<HesapBakiyeleri::TSatir> fSatirlar; // the grid's rows, in record order
    TcxGridColumn *fSn, *fKodu, *fUnvani, *fHesapTipi, *fDoviz, *fBorcT, *fAlacakT, *fBorcB, *fAlacakB,
        *fBakiye, *fTipi, *fYBorcT, *fYAlacakT, *fYBorcB, *fYAlacakB, *fYBakiye, *fDBorcT, *fDAlacakT,
        *fDBorcB, *fDAlacakB, *fDBakiye;
    QString TarihMetni() const;
};

namespace BakiyeMektubuRaporu {
// The letter's built-in layout over the data set "Mutabakat Mektubu".
void VarsayilanTasarim(FrxCxReport::TfrxcxReport& Rapor);
} // namespace BakiyeMektubuRaporu
