#pragma once
// The trial balance "MİZAN": the chart's accounts with their debit and credit totals and balances
// over a period, an account range and a depth, limited by a balance choice; printed as "Mizan",
// exported to a file from the side panel, and the subsidiary ledger of the focused account.
#include "modules/ledger/MuhMizan.h"
#include "ui/framework/MurvaFrames.h"

#include <memory>

class QAction;
class TcxGrid;
class TcxGridColumn;
class TcxGridBandedTableView;
namespace report {
class ReportDataSet;
}
namespace MurvaExpress {
class TvxImageComboBox;
class TvxCheckBox;
class TvxHesapKodu;
class TvxTarihAraligi;
} // namespace MurvaExpress

class TMuhMizan : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TMuhMizan(QWidget* parent = nullptr);
    ~TMuhMizan() override;

    TFrameKontrol* FrameKontrol1;
    MurvaExpress::TvxTarihAraligi* aTarih;
    MurvaExpress::TvxImageComboBox *aRaporDili, *MizanSecenekleri, *aSeviye, *aEntegreTipi;
    MurvaExpress::TvxHesapKodu *aHesap1, *aHesap2;
    MurvaExpress::TvxCheckBox *aSistemHesaplari, *aOlmayanKebirler;
    TcxGrid* cxGrid1;
    TcxGridBandedTableView* gvMizan;
    TcxGridColumn *gaHesapKodu, *gaHesapAdi, *gaHesapKoduAdi, *gaBorc, *gaAlacak, *gaBorcBakiye,
        *gaAlacakBakiye, *gaSeviye, *gaTersBakiye, *gaMuavin, *gaKebir;
    QAction *actMuavinDefter, *actDisaAktar;

    bool Alindi = false;
    Currency ToplamBorc, ToplamAlacak, BakiyeBorc, BakiyeAlacak;

    // Builds the trial balance in the grid.
    void Liste();
    // The export of the grid: code and name leave as two columns.
    void DisaAktar();
    void MuavinDefterAc();
    MuhMizan::TMizanSecenekleri Secenekler() const;
    // The print data "tbMizan", filled from the grid by the print command.
    report::ReportDataSet* tbMizan() const { return fMizan.get(); }

private:
    std::unique_ptr<report::ReportDataSet> fMizan;
    void FrameKontrol1RaporYazdir();
};
