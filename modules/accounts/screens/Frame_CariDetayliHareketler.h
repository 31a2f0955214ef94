#pragma once
// "CARİ HESAP DETAYLI HAREKETLER": one account's movements in a date range in two views: "Detaylı",
// the stock lines of its invoices and its other movements with a running balance, and "İçerik
// Detaylı", its current-account movements with debit and credit balances, each row opening onto
// the stock lines of its document. Read only; prints either view through the preview.
#include "modules/accounts/CariDetayliHareketler.h"
#include "ui/framework/MurvaFrames.h"

#include <memory>

namespace report {
class UserDataSet;
}
class QCheckBox;
class QTabWidget;
class TcxComboBox;
class TcxDateEdit;
class TcxGrid;
class TcxGridTableView;
namespace MurvaExpress {
class TvxLabel;
}
namespace KodGirisi {
class TvxKodEdit;
}

class TCari_DetayliHareketler : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TCari_DetayliHareketler(QWidget* parent = nullptr);
    ~TCari_DetayliHareketler() override;

    // Opens the screen in the work area for the account and prepares it.
    void Ac(const QString& CariKodu);
    // The prepare command's work on the active tab; false when it was refused.
    bool Hazirla();
    CariDetayliHareketler::TFiltre Filtre() const;

    TFrameKontrol* FrameKontrol1;
    KodGirisi::TvxKodEdit* aCariKodu;
    MurvaExpress::TvxLabel* aUnvan;
    TcxComboBox *aTarih, *aVade;
    TcxDateEdit *aTarih1, *aTarih2, *aVade1, *aVade2;
    QCheckBox* aDovizCinsiTumu;
    TcxComboBox *aDovizCinsi, *aOrjinalDoviz;
    QTabWidget* Sayfalar;
    TcxGridTableView* grAyrintili;
    TcxGrid* cxGrid2;
    TcxGridTableView *grHareket, *grHareketDetay;
    bool CariHesapSecilmedi = false;

    // The report datasets of "Detaylı Hareketler" ("Hareketler" and its detail "Detay Hareketler"),
    // made from the last "İçerik Detaylı" preparation.
    void RaporVerileriniHazirla();
    report::UserDataSet* RaporHareketleri() const { return fRaporHareket.get(); }
    report::UserDataSet* RaporDetaylari() const { return fRaporDetay.get(); }
    const std::vector<CariDetayliHareketler::TAyrintiliSatir>& Ayrintili() const { return fAyrintili; }
    const CariDetayliHareketler::TIcerikDetayli& IcerikDetayli() const { return fIcerik; }

private:
    void GridleriTemizle();
    void AyrintiliDoldur();
    void IcerikDetayliDoldur();
    void DovizTumuDegisti();
    void SatirBelgesiniAc(int IslemID, int IslemTipi);
    std::vector<CariDetayliHareketler::TAyrintiliSatir> fAyrintili;
    CariDetayliHareketler::TIcerikDetayli fIcerik;
    QString fUnvan;
    std::unique_ptr<report::UserDataSet> fRaporHareket, fRaporDetay;
};

TCari_DetayliHareketler* Cari_DetayliHareketlerOrnegi();
