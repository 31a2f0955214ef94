#pragma once
// A small pivot grid: records of named fields cross-tabulated by their row fields and column
// fields, each data field summed (or its maximum taken) per cell, with the grand totals in a last
// row and a last column per data field, each with its caption. A field with chosen values keeps only the
// records that hold one of them; the field bar above the grid moves fields between the areas by dragging, and
// a field's values are chosen from its check list.
#include "platform/types/Variant.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <vector>

enum TPivotAlanYeri { paSatir, paSutun, paVeri, paFiltre };
enum TPivotOzet { poToplam, poEnBuyuk };

struct TPivotAlani {
    QString Alan, Baslik;
    TPivotAlanYeri Yer = paFiltre;
    TPivotOzet Ozet = poToplam;
    QString Bicim{};          // display format of a data field (",0.00;-,0.00"); empty: as the number reads
    QStringList Secilenler{}; // not empty: only the records whose value (as text) is one of these
};

class TcxPivotGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TcxPivotGridModel(QObject* parent = nullptr);

    // The records, each with one value per name of AlanAdlari.
    void SetKayitlar(const QStringList& AlanAdlari, std::vector<std::vector<Variant>> Kayitlar);
    void SetAlanlar(std::vector<TPivotAlani> Alanlar);
    const std::vector<TPivotAlani>& Alanlar() const { return fAlanlar; }
    // The field moved into an area, before the field at Sira of that area (-1: last); false for a
    // field the pivot does not have.
    bool AlanTasi(const QString& Alan, TPivotAlanYeri Yer, int Sira = -1);
    // The values a field's records hold, in order; and the values to keep (empty: every record).
    QStringList AlanDegerleri(const QString& Alan) const;
    bool SecilenleriAyarla(const QString& Alan, const QStringList& Degerler);
    // The caption of the grand totals: the last column's (the total of the columns), and the last
    // row's when SatirToplamMetni is empty.
    QString ToplamMetni = QStringLiteral("TOPLAM");
    // The caption of the last row (the total of the rows); empty: ToplamMetni.
    QString SatirToplamMetni;
    // On: the row fields' values stand in leading columns of their own (headed by the fields'
    // captions, the last row's first one holding its caption), so that a print of the cells, which
    // knows no row headers, carries them; the data columns follow. Off (the default): they are
    // the row headers only.
    void SetSatirAlanlariSutunda(bool Deger);
    bool SatirAlanlariSutunda() const { return fSatirAlanlariSutunda; }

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

    // The leading columns of the row fields (0 unless they stand in columns).
    int SatirSutunlari() const;
    bool fSatirAlanlariSutunda = false;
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

class QListWidget;

// The pivot's four areas (filter, column, row, data) as lists of field captions: a field dragged
// from one list to another moves there; a double click on a field opens its check list of values.
class TcxPivotAlanCubugu : public QWidget {
    Q_OBJECT
public:
    TcxPivotAlanCubugu(TcxPivotGridModel* Model, QWidget* parent = nullptr);
    QListWidget* Liste(TPivotAlanYeri Yer) const { return fListeler[Yer]; }
    // The lists drawn again from the model's fields.
    void Yenile();
    // The check list of the field's values; true when the user chose (the model then filters).
    bool DegerleriSec(const QString& Alan);
    // Asks which values to keep, for tests; unset: a dialog with a check box per value.
    std::function<bool(const QString& Baslik, const QStringList& Degerler, QStringList& Secilenler)>
        OnDegerSec;

private:
    // A field dropped into the list of that area, at that row.
    void Birakildi(TPivotAlanYeri Yer, int Satir);
    TcxPivotGridModel* fModel;
    QListWidget* fListeler[4] = {};
    bool fYenileniyor = false;
};
