#pragma once
// "STOK HAREKETLERİ": one stock's movements, optionally of one account and a period, after the
// carried-forward row, with the running remaining quantity over the rows as shown (sorted or
// filtered), the footers, in and out rows coloured on request, and the side tabs: warehouse
// distribution, open received and given orders, the monthly summary and its chart, the price
// analysis and the dispatch notes. Read only; a row opens its document; prints the tab in front.
#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikStok.h"
#include "modules/stock/StokHareketleri.h"
#include "ui/framework/MurvaFrames.h"

class QCheckBox;
class QTabWidget;
class TcxComboBox;
class TcxDateEdit;
class TcxGridTableView;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
class TdxChartControl;

class TStok_Hareketler : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TStok_Hareketler(QWidget* parent = nullptr);
    ~TStok_Hareketler() override;

    // Shows the screen in the work area (when there is one), takes the account and the stock as
    // their editors would, and prepares.
    void Ac(const QString& CariKodu, const QString& StokKodu);
    // The prepare command, as the ribbon runs it.
    void Hazirla();
    // The running remaining quantity and the footers over the rows as shown.
    void KalanlariHesapla();
    // Rows already read, put on the screen with their running quantity (samples, other openers).
    void HareketleriGoster(std::vector<StokHareketleri::THareketSatiri> Satirlar);
    // The captions the numbered settings give the tracking, special-code and account columns.
    void AyarBasliklariniUygula();
    StokHareketleri::TFiltre Filtre() const;

    // Enter or a double click on the focused row of a view: the document behind it, through the
    // documents wing's opener (row code 3 on the movements, 31 on the dispatch notes).
    void SatirAc(TcxGridTableView* Gorunum);

    enum TSekme { skHareketler, skDepo, skAlinan, skVerilen, skOzet, skGrafik, skAnaliz, skIrsaliyeler };

    TFrameKontrol* FrameKontrol1;
    KodGirisi::TvxKodEdit *aCariKodu, *aStokKod;
    TcxLabel *aUnvan, *aStokAdi;
    TcxComboBox* aTarih;
    TcxDateEdit *aTarih1, *aTarih2;
    QCheckBox* aRenkliGoster;
    QTabWidget* cxGrid1;
    TcxGridTableView* grHareketler;
    TcxGridTableView *grDepo, *grAlinanSiparisler, *grVerilenSiparisler, *grOzet, *grAnaliz, *grIrsaliyeler;
    TdxChartControl* grGrafik;
    Kitaplik::TCariKaydi CariKaydi;
    Kitaplik::TStokKaydi StokKaydi;

    const std::vector<StokHareketleri::THareketSatiri>& Satirlar() const { return fSatirlar; }
    // The rows in the order shown (indexes into Satirlar()).
    std::vector<int> GorunenSira() const;
    // The report variables of the print.
    QMap<QString, Variant> RaporDegiskenleri() const;
    // The row's background with the in/out colouring (the view's own when it is off or the row is
    // neither).
    QColor SatirRengi(int Kayit, const QColor& Zemin) const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void HazirlaBasladi(bool& Dur);
    void HazirlaIsi();
    void HareketleriYaz();
    void SekmeyiDoldur(int Sekme);
    void TabloYaz(TcxGridTableView* g, const StokHareketleri::TTablo& t);
    void OzetYaz();
    void AnalizYaz();
    void GridleriTemizle();

    std::vector<StokHareketleri::THareketSatiri> fSatirlar;
    StokHareketleri::TTablo fIrsaliyeler, fAlinan, fVerilen;
    std::vector<StokHareketleri::TAylikSatir> fOzet;
    std::vector<int> fSiraNo; // per row its shown position from 1; 0 when not shown
    int fSonDuzen = -1;
    bool fHesaplaniyor = false;
    bool fTasarimYuklendi = false;
};

TStok_Hareketler* Stok_HareketlerOrnegi();
