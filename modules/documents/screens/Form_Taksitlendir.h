#pragma once
// The instalment wizard of a saved document ("TAKSİTLENDİRME SİHİRBAZI"): a down payment and
// instalments computed from the interest, the number, the period and the remainder rule, edited by
// hand in the table when needed, saved as the account's instalment accruals and printed as one
// promissory note per row. One window for the whole session.
#include "modules/documents/Taksitlendirme.h"
#include "modules/documents/screens/ModalPencere.h"

#include <QString>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace MurvaExpress {
class TvxCurrencyEdit;
class TvxDateEdit;
class TvxImageComboBox;
class TvxLabel;
class TvxSpinEdit;
class TvxTextEdit;
} // namespace MurvaExpress

class TTaksitlendir_Sanal : public TModalPencere {
    Q_OBJECT
public:
    explicit TTaksitlendir_Sanal(QWidget* parent = nullptr);
    ~TTaksitlendir_Sanal() override;

    // Prepares the dialog for the document and shows it modally; the result is false.
    bool Execute(const QString& CariKodu, const QString& CariUnvani, double DovizKuru, int DovizCinsi,
                 int OrjinalDoviz, Currency BelgeTutar, const QString& BelgeNo, TDateTime BelgeTarihi,
                 int IslemID);
    // Execute without showing (the editors cleared and set for the document, the table empty).
    void Hazirla(const QString& CariKodu, const QString& CariUnvani, double DovizKuru, int DovizCinsi,
                 int OrjinalDoviz, Currency BelgeTutar, const QString& BelgeNo, TDateTime BelgeTarihi,
                 int IslemID);

    // The editors as the plan reads them, and the table's rows (hand edits included).
    Taksitlendirme::TTaksitBilgileri Bilgiler() const;
    std::vector<Taksitlendirme::TTaksitSatiri> Plan() const;

    void OtomatikTaksitBasildi();
    // Saves the plan as the table shows it; false when nothing was saved (told to the user).
    bool TamamBasildi();
    void MenuDugme1Basildi(); // "Taksit Listesini &Sil"
    void MenuDugme2Basildi(); // "Senet &Tasarımı"
    void SenetYazdirBasildi();
    void iptalBasildi();
    void aTaksitPeryoduPropertiesEditValueChanged();

    MurvaExpress::TvxTextEdit* aCariKodu;
    MurvaExpress::TvxLabel *aUnvan, *aBelgeNo, *aBelgeTutari;
    MurvaExpress::TvxDateEdit *aBelgeTarihi, *aPesinatTarihi, *aIlkTaksitTarihi;
    MurvaExpress::TvxImageComboBox *aOrjinalDoviz, *aDovizCinsi, *aTaksitPeryodu, *aKusurat;
    MurvaExpress::TvxCurrencyEdit *aDovizKuru, *aPesinatTutari, *aAylikFaizOrani;
    MurvaExpress::TvxTextEdit *aAciklama, *aTakipKodu;
    MurvaExpress::TvxSpinEdit *aGunPeryodu, *aTaksitSayisi;
    QLabel* lGunPeryodu;
    QTableWidget* grTaksitler;
    QLabel* aOdenecek; // footer: "ÖDENECEK :" with the sum and the row count
    QPushButton *btnKaydet, *btnKapat, *btnSenetYazdir, *btnSenetTasarimi, *btnOtomatik, *btnSil;

private:
    void PlaniGoster(const std::vector<Taksitlendirme::TTaksitSatiri>& Plan);
    void AltToplamiGoster();

    int Taksitlendirelen_IslemID = 0;
    Currency fBelgeTutari;
    QString fBelgeNo;
    bool fDolduruluyor = false;
};

// The session's one dialog, made on first use.
TTaksitlendir_Sanal* Taksitlendir_SanalOrnegi();
