#pragma once
// "AYLIK ÖZET LISTE": one account of any kind month by month over the working year, with the
// balance carried into the year, running balances, closing footers and a bar chart.
#include "modules/accounts/HesapAylikOzet.h"

#include <QDialog>

class QLabel;
class QTabWidget;
class TcxGridTableView;
class TdxChartControl;

class THesapAylikOzet : public QDialog {
    Q_OBJECT
public:
    explicit THesapAylikOzet(QWidget* parent = nullptr);
    // Fills and shows the summary; true when the user chose "&Yazdır".
    bool Ac(const QString& HesapKodu, const QString& HesapAdi, HesapAylikOzet::THesapTuru HesapTuru,
            int DovizCinsi);
    // Fills without showing.
    void Doldur(const QString& HesapKodu, const QString& HesapAdi, HesapAylikOzet::THesapTuru HesapTuru,
                int DovizCinsi);

    TcxGridTableView* grListe() const { return fGrid; }
    TdxChartControl* grChart() const { return fGrafik; }
    QTabWidget* cxGrid1() const { return fSekmeler; }
    const HesapAylikOzet::TAylikOzet& Ozet() const { return fOzet; }
    QLabel* aHesapKodu() const { return fKod; }
    QLabel* aHesapAdi() const { return fAd; }

private:
    TcxGridTableView* fGrid;
    TdxChartControl* fGrafik;
    QTabWidget* fSekmeler;
    QLabel *fKod, *fAd;
    HesapAylikOzet::TAylikOzet fOzet;
};

THesapAylikOzet* HesapAylikOzetOrnegi();
