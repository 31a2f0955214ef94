#pragma once
// "Stok Raporu (Özet Tablo)": the stocks' quantities and amounts per warehouse, year and month of
// a period after their carried-forward rows, valued at the chosen price, in a pivot ("Özet Tablo")
// and a flat list ("Liste").
#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikStok.h"
#include "modules/stock/StokRaporlari.h"
#include "platform/report/ui/ComponentPrinter.h"
#include "platform/types/Variant.h"
#include "ui/framework/MurvaFrames.h"

#include <QMap>
#include <optional>
#include <utility>

class QTabWidget;
class TcxComboBox;
class TcxDateEdit;
class TcxGridTableView;
class TcxLabel;
class TcxPivotAlanCubugu;
class TcxPivotGrid;
namespace KodGirisi {
class TvxKodEdit;
}

class TStok_PivotTablo : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TStok_PivotTablo(QWidget* parent = nullptr);
    ~TStok_PivotTablo() override;

    void Hazirla();
    StokRaporlari::TOzetFiltresi Filtre() const;
    QMap<QString, Variant> RaporDegiskenleri() const;
    // The pivot's print: A4, fitted to the width, with its title and page footer.
    static void OzetSayfasiniAyarla(report::ComponentPrinterLink& Link);
    const std::vector<StokRaporlari::TOzetSatiri>& Satirlar() const { return fSatirlar; }

    TFrameKontrol* FrameKontrol1;
    TcxComboBox* aTarih;
    TcxDateEdit *aTarih1, *aTarih2;
    KodGirisi::TvxKodEdit *aStokKod, *aCariKodu;
    TcxLabel *aStokAdi, *aUnvan;
    TcxComboBox *aStokTipi, *aDegerlemeFiyati;
    QTabWidget* Sayfalar;
    TcxPivotGrid* pivot;
    TcxPivotAlanCubugu* pivotAlanlari;
    TcxGridTableView* grListe;
    Kitaplik::TStokKaydi StokKaydi;
    Kitaplik::TCariKaydi CariKaydi;

private:
    void HazirlaBasladi(bool& Dur);
    void HazirlaIsi();

    std::vector<StokRaporlari::TOzetSatiri> fSatirlar;
    // The shared print link's page as it was before the pivot's print changed it.
    std::optional<std::pair<report::ComponentPrinterPage, bool>> fOncekiSayfa;
    report::ComponentPrinterLink* fYazdirilanLink = nullptr;
};
