#pragma once
// Whole-grid operations: inserting, deleting, clearing and moving rows, deleting, hiding and
// fitting columns, hiding rows, merging cells, sorting, searching and the grid's own clipboard.
#include "ui/controls/grid/XGridTurleri.h"
#include <QString>
#include <functional>

class TXGridIslemler {
public:
    using TCompareProc = std::function<int(TMurvaXGrid*, int SortCol, int row1, int row2)>;
    using TSwapProc = std::function<void(TMurvaXGrid*, int SortCol, int row1, int row2)>;

    explicit TXGridIslemler(TMurvaXGrid* grid) : fGrid(grid) {}

    void SatirEkle(int Row, int Count);
    void SatirSil(int Row, int Count);
    void SatirTemizle(int Row, int Count);
    void SatirTemizleEx(int Row, int Count);
    void SatirYerDegistir(int Row1, int Row2);
    void SutunSil(int SutunNo);
    void Temizle();
    void Temizle_Ic();
    void SutunGizle(int Sutun);
    void SutunGoster(int Sutun);
    void SutunGoster_Tumu();
    void SatirGizle(int Satir);
    void SatirGoster(int Satir);
    void SatirGoster_Tumu();
    void OtomatikSutunGenisligi(int Sutun, int Minimum);
    void OtomatikSutunGenislikleri(int Minimum);
    void Grupla(TGridRect Rect);
    void GrubuCoz(int Col, int Row);

    int SiralanacakSutun() const { return fSiralanacakSutun; }
    void setSiralanacakSutun(int c) { fSiralanacakSutun = c < 0 ? 0 : c; }
    void SiralaAZ(int Sutun);
    void Sirala(int col, TCompareProc compare, TSwapProc swap);
    int VarsayilanKarsilastir(int SortCol, int row1, int row2) const;
    int Bul(int SutunNo, int Baslangic, const QString& Aranan) const;
    int BulveUzerineGit(int SutunNo, int Baslangic, const QString& Aranan);
    void Al(const TMurvaXGrid& Source);

    TYapistirmaTuru KopyalamaTuru() const;
    TYapistirmaTuru YapistirmaTuru() const;
    void Kopyala();
    void Kes();
    void Yapistir();
    // The transfer file of a copied block (rows: the whole rows' file).
    QString AktarimDosyasi(bool Satirlar) const;

private:
    friend class TMurvaXGrid;

    // Where cursor and scroll window stood when a row step began, and whether the editor was open.
    struct TSatirIslemi {
        int col, row, top;
        bool editor;
    };
    TSatirIslemi SatirIslemiBasla();
    // The common end of inserting and deleting rows: cursor, numbers, repaint, journal, editor.
    void SatirIslemiBitir(const TSatirIslemi& islem);

    TMurvaXGrid* fGrid;
    int fSiralanacakSutun = 0;
    TGridRect fKesim{-1, -1, -1, -1};
    bool fKesildi = false;
};
