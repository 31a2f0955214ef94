#pragma once
// Editing in the cell: the kit's smart edit placed over the current cell, its keys, and the
// entering and leaving of cells that tell the screen of a changed text.
#include "ui/controls/AkilliAlan.h"
#include <QString>
#include <memory>

class TMurvaXGrid;

class TXGridDuzenleyici {
public:
    explicit TXGridDuzenleyici(TMurvaXGrid* grid) : fGrid(grid) {}

    TAkilliAlan* Editor() const { return fEditor; }
    bool Acik() const { return fEditor && fEditor->isVisible(); }
    void EditorYarat();
    void EditorMetni(const QString& Metin);
    void EditorGoster(int Sutun, int Satir);
    void EditorPozisyon(int Sutun, int Satir, bool ZeminDoldur);
    void EditorGizle();
    void EditorSifirla();
    // The editor's key handler; answers whether the key was consumed.
    bool EditorKeyDown(int Key, Qt::KeyboardModifiers Shift);
    void EditorDugmesineBas();
    void DuzenlemeyiBaslat();
    void AlanaGir(int Col, int Row);
    void AlandanCik(int Col, int Row);
    // The text the cell's change is measured against when it is left.
    void GirisMetniAl(const QString& Metin) { fCellGirisMetni = Metin; }

private:
    TMurvaXGrid* fGrid;
    TAkilliAlan* fEditor = nullptr;
    std::unique_ptr<TAkilliAlanIzgarasi> fEditorBaglantisi;
    int fAktifCellCol = -1, fAktifCellRow = -1;
    QString fCellGirisMetni;
};
