#pragma once
// The last-prices dialog "SON FİYATLAR TABLOSU": a stock's latest stock movements, overall and with
// one current account, from which the user takes a unit price for a line, and, when the firm wants
// it, the stock's last, average, highest and lowest purchase and sales prices.
#include "platform/types/Currency.h"

#include <QDialog>

class QLabel;
class QTabWidget;
class TcxGridTableView;

class TStok_Son_Fiyatlar_Sanal : public QDialog {
    Q_OBJECT
public:
    explicit TStok_Son_Fiyatlar_Sanal(QWidget* parent = nullptr);
    // Shows the stock's latest movements (and those with the account when it is given) modally;
    // true when the user took a price (SecilenFiyat, SecilenFiyatDoviz).
    bool Execute(const QString& StokKodu, const QString& CariKodu);
    // The focused row of the tab in front taken; false when no row is focused.
    bool Sec();

    Currency SecilenFiyat, SecilenFiyatDoviz;
    QLabel* aBaslik() const { return fBaslik; }
    QLabel* aKalanStok() const { return fKalan; }
    // The price-analysis table: rows purchase, purchase in currency, sale, sale in currency;
    // columns last, average, highest, lowest.
    QLabel* AnalizDegeri(int Satir, int Sutun) const { return fAnaliz[Satir][Sutun]; }
    QTabWidget* Sayfalar() const { return fSayfalar; }
    TcxGridTableView* grSonIslemler() const { return fSon; }
    TcxGridTableView* grCariIslemler() const { return fCari; }

private:
    void AnaliziDoldur(const QString& StokKodu);
    QLabel *fBaslik, *fKalan;
    QLabel* fAnaliz[4][4] = {};
    QTabWidget* fSayfalar;
    TcxGridTableView *fSon, *fCari;
};

TStok_Son_Fiyatlar_Sanal* Stok_Son_Fiyatlar_SanalOrnegi();
