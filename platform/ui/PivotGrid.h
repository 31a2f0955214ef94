#pragma once
// A small pivot grid: records of named fields cross-tabulated by their row fields and column
// fields, each data field summed (or its maximum taken) per cell, with the grand totals in a last
// row and a last column per data field. Filter-area fields only narrow nothing here: they are the
// fields the user can move in; the layout changes by setting the fields again.
#include "platform/types/Variant.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <vector>

enum TPivotAlanYeri { paSatir, paSutun, paVeri, paFiltre };
enum TPivotOzet { poToplam, poEnBuyuk };

struct TPivotAlani {
    QString Alan, Baslik;
    TPivotAlanYeri Yer = paFiltre;
    TPivotOzet Ozet = poToplam;
    QString Bicim; // display format of a data field (",0.00;-,0.00"); empty: as the number reads
};

class TcxPivotGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TcxPivotGridModel(QObject* parent = nullptr);

    // The records, each with one value per name of AlanAdlari.
    void SetKayitlar(const QStringList& AlanAdlari, std::vector<std::vector<Variant>> Kayitlar);
    void SetAlanlar(std::vector<TPivotAlani> Alanlar);
    const std::vector<TPivotAlani>& Alanlar() const { return fAlanlar; }
    QString ToplamMetni = QStringLiteral("TOPLAM");

    // The summary of data field Veri (its index among the data fields) for a row and column key
    // (the values of the row fields, of the column fields); an empty key is the grand total.
    double Deger(const QStringList& SatirAnahtari, const QStringList& SutunAnahtari, int Veri) const;
    // The row keys and column keys in order (the grand totals are not among them).
    const std::vector<QStringList>& SatirAnahtarlari() const { return fSatirlar; }
    const std::vector<QStringList>& SutunAnahtarlari() const { return fSutunlar; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void Hesapla();
    std::vector<int> Indeksler(TPivotAlanYeri Yer) const;
    std::vector<const TPivotAlani*> VeriAlanlari() const;

    QStringList fAlanAdlari;
    std::vector<std::vector<Variant>> fKayitlar;
    std::vector<TPivotAlani> fAlanlar;
    std::vector<QStringList> fSatirlar, fSutunlar;
    // Per row key (grand total last) per column key (grand total last) per data field.
    std::vector<std::vector<std::vector<double>>> fHucreler;
};

// The pivot on a table view: the model's cells, read-only, columns sized to their contents.
class TcxPivotGrid : public QTableView {
    Q_OBJECT
public:
    explicit TcxPivotGrid(QWidget* parent = nullptr);
    TcxPivotGridModel* Model() const { return fModel; }

private:
    TcxPivotGridModel* fModel;
};
