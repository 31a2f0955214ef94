#pragma once
// "BANKA HESAP HAREKETLERİ": the movements of one bank account (or of every account) in a date and a
// due-date range, with the carried-forward row and running balances that follow the view's order,
// and on further tabs the cheques and notes that lie at the bank. Its add command opens the bank
// slip for the account on the screen.
#include "core/db/KitaplikFinans.h"
#include "modules/finance/HesapHareketleri.h"
#include "ui/framework/MurvaFrames.h"

class QTabWidget;
class TcxComboBox;
class TcxDateEdit;
class TcxGridTableView;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}

class TBanka_Hareketler : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TBanka_Hareketler(QWidget* parent = nullptr);

    // Opens the screen in the work area for the account and prepares it.
    void Ac(const QString& BankaKodu);
    // The prepare command's work; false when it was refused or stopped.
    bool Hazirla();
    void Ekle();
    void GridleriTemizle();

    TFrameKontrol* FrameKontrol1;
    KodGirisi::TvxKodEdit* aBankaKod;
    TcxLabel* aBankaAdi;
    TcxComboBox *aTarih, *aVade;
    TcxDateEdit *aTarih1, *aTarih2, *aVade1, *aVade2;
    QTabWidget* cxGrid1;
    TcxGridTableView* grBankaHareketleri;
    TcxGridTableView* Kambiyolar[5];
    Kitaplik::TBankaKaydi BankaKaydi;

private:
    void HareketleriDoldur(const HesapHareketleri::TSecim& Secim);
    void KambiyolariDoldur(const HesapHareketleri::TSecim& Secim);
    void BankaKoduDegisti();
    void BelgeyiAc();
    void OzelKodBasliklari();
    bool fSecildi = false; // a date period was chosen
};

TBanka_Hareketler* Banka_HareketlerOrnegi();
