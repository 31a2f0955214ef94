#pragma once
// The calendar look: one month as a page with the title, day names, week numbers and days, and
// the arrows that turn the page.
#include "ui/controls/MenuDugme.h"
#include "ui/controls/grid/XGridTurleri.h"

class TXGridTakvim {
public:
    explicit TXGridTakvim(TMurvaXGrid* grid) : fGrid(grid) {}

    TXTakvim Ayarlar;
    bool TakvimGoster() const { return fTakvimGoster; }
    void setTakvimGoster(bool b);
    void TakvimHazirla();
    void OncekiAy() { TakvimSayfaDegistir(-1); }
    void SonrakiAy() { TakvimSayfaDegistir(1); }
    void TakvimSayfaDegistir(int Fark);
    TMenuDugme* TakvimDugmesi(bool Sag) const { return Sag ? fTakvimDugmeSag : fTakvimDugmeSol; }

private:
    friend class TMurvaXGrid;

    TMurvaXGrid* fGrid;
    bool fTakvimGoster = false;
    TMenuDugme *fTakvimDugmeSol = nullptr, *fTakvimDugmeSag = nullptr;
};
