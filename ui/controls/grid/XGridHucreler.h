#pragma once
// The grid's cells: the size and the fixed rows and columns, the widths and heights, the texts
// and cell objects (rows reached through a row index), and the column and row records.
#include "ui/controls/grid/XGridTurleri.h"
#include <QString>
#include <memory>
#include <vector>

class TXGridHucreler {
public:
    explicit TXGridHucreler(TMurvaXGrid* grid) : fGrid(grid) {}

    int ColCount() const { return fColCount; }
    int RowCount() const { return fRowCount; }
    void setColCount(int n);
    void setRowCount(int n);
    int FixedCols() const { return fFixedCols; }
    int FixedRows() const { return fFixedRows; }
    void setFixedCols(int n);
    void setFixedRows(int n);
    int ColWidths(int c) const { return fColWidths[c]; }
    int RowHeights(int r) const { return fRowHeights[r]; }
    void setColWidths(int c, int w);
    void setRowHeights(int r, int h);
    // A width or height as it stands: no handler, no repaint, no scroll bars.
    void GenislikYaz(int c, int w) { fColWidths[c] = w; }
    void YukseklikYaz(int r, int h) { fRowHeights[r] = h; }
    QString Cells(int c, int r) const;
    void setCells(int c, int r, const QString& s);
    TAlan* Objects(int c, int r) const;
    // Puts a cell object into a cell (the grid owns it), freeing the one there.
    void setObjects(int c, int r, std::unique_ptr<TAlan> a);
    TAlan* Alan(int Col, int Row, bool YoksaYarat);

    TMurvaXGridSutun& Sutun(int c) { return *FSutunlar[c]; }
    const TMurvaXGridSutun& Sutun(int c) const { return *FSutunlar[c]; }
    int SutunSayisi() const { return int(FSutunlar.size()); }
    TMurvaXGridSatir* Satir(int r) { return r >= 0 && r < int(FSatirlar.size()) ? &FSatirlar[r] : nullptr; }
    bool GelismisSatirDenetimi() const { return fGelismisSatirDenetimi; }
    void setGelismisSatirDenetimi(bool b);
    bool BuSutunGizli(int Sutun) const;
    bool BuSatirGizli(int Satir) const;
    // Hidden rows count only where the rows keep records of their own.
    bool BuSatirGizliIc(int r) const { return fGelismisSatirDenetimi && BuSatirGizli(r); }

    bool SatirBos(int BaslangicSutunu, int SatirNo) const;
    int GizliSutunSayisi() const;
    double SutunToplami(int Sutun) const;
    void BaslikHarfleriYaz();
    void SatirNumaralariniYaz();

    // Resizes the storage (refused past the limits); cursor and scroll window are kept inside.
    void YenidenBoyutla(int cols, int rows);

private:
    friend class TMurvaXGrid;
    friend class TXGridIslemler;
    friend class TXGridDosya;

    // Where a cell is stored: rows are reached through the row index, so sorting and moving rows
    // move index entries, not cells.
    size_t hucre(int c, int r) const { return size_t(fSatirYeri[size_t(r)]) * size_t(fColCount) + size_t(c); }
    std::unique_ptr<TAlan>& ObjRef(int c, int r) { return fObjects[hucre(c, r)]; }
    // Stores the rows in their shown order again (before the storage is resized).
    void SatirSirasiniDuzelt();
    // Moves rows as blocks (through the row index).
    void SatirlariTasi(int kaynak, int hedef, int adet);
    // A column record for every column; row records for every row where they are kept.
    void SizeChanged();

    TMurvaXGrid* fGrid;
    int fColCount = 5, fRowCount = 5, fFixedCols = 1, fFixedRows = 1;
    std::vector<int> fColWidths, fRowHeights;
    std::vector<QString> fCells;
    std::vector<std::unique_ptr<TAlan>> fObjects;
    std::vector<int> fSatirYeri; // shown row -> stored row
    bool fSatirSirasiKarisik = false;
    std::vector<std::unique_ptr<TMurvaXGridSutun>> FSutunlar;
    std::vector<TMurvaXGridSatir> FSatirlar;
    bool fGelismisSatirDenetimi = false;
};
