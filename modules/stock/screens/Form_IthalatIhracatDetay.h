#pragma once
// The import and export file card "İthalat İhracat Detay": a file's number, state, account and
// dates, and its customs declaration with the invoice, currency, amounts and expenses. The card
// checks and stores what it shows; its callers set its caption and read the list again.
#include "core/db/KitaplikCari.h"
#include "ui/framework/BazKartFormu.h"

class TcxLabel;

class TIthalatIhracatDetay_Sanal : public MurvaExpress::TBazKartFormu {
    Q_OBJECT
public:
    explicit TIthalatIhracatDetay_Sanal(QWidget* parent = nullptr);
    // Shows the card modally for a file of kind tip (0 import, 1 export): the stored file of
    // Kayit_ID, or a new one for -1; true when it was saved.
    bool Ac(int tip, int Kayit_ID);
    int AcilanTip = 0;
    // The screen whose save right keeps files of the kind opened: the import or the export list.
    QString YetkiEkrani() const;
    TcxCustomEdit* Editor(const char* Alan) { return Alanlar().Editor(QLatin1String(Alan)); }
    // The account: leaving its code checks it (code, title or tax number, else the account list)
    // and shows its title beside it; Ctrl+Space opens the list.
    TcxLabel* aCariUnvani = nullptr;
    Kitaplik::TCariKaydi CariKaydi;
    void aCariKodExit();
    void aCariKodPropertiesButtonClick();
    // The rate button: the Central Bank's rate of the currency on the exit date, which it needs.
    void aDovizKuruPropertiesButtonClick();

protected:
    void KayitAcildi(bool Yeni) override;
    bool KayitYapilabilir() override;
    MurvaExpress::TKayitSonucu KaydiYaz(const MurvaExpress::TKartDegerleri& Degerler, bool Kopya) override;
    void KayitYapildi(bool Yeni) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

TIthalatIhracatDetay_Sanal* IthalatIhracatDetay_SanalOrnegi();
