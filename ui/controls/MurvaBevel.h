/*
 * Declares a plain widget whose frame, fill and colour settings each have a getter and a setter.
 * The setters go through degisti(), which queues the repaint, and paintEvent draws from the
 * current skin.
 */
#pragma once
// The bevel: an area that shows the group-box background of the current skin (nothing without a
// skin). Its frame and fill settings are kept for the forms that set them.
#include "ui/controls/KitTipleri.h"

#include <QWidget>

enum TDolguPozisyon : uint8_t { ppYok, ppSol, ppUst, ppSag, ppAlt };
enum TBevelCerceveStili : uint8_t { bcsGirinti, bcsKabartma, bcsCerceve, bcsNormal };

class TMurvaBevel : public QWidget {
    Q_OBJECT
public:
    explicit TMurvaBevel(QWidget* parent = nullptr);

    bool Transparent() const { return fTransParent; }
    void SetTransparent(bool Value);
    bool CerceveSol() const { return fCerceveSol; }
    void SetCerceveSol(bool Value);
    bool CerceveSag() const { return fCerceveSag; }
    void SetCerceveSag(bool Value);
    bool CerceveUst() const { return fCerceveUst; }
    void SetCerceveUst(bool Value);
    bool CerceveAlt() const { return fCerceveAlt; }
    void SetCerceveAlt(bool Value);
    int PanelCizgisi() const { return fDolguPanelGenisligi; }
    void SetPanelCizgisi(int Value);
    TDolguPozisyon PanelPozisyonu() const { return fDolguPanelPozisyon; }
    void SetPanelPozisyonu(TDolguPozisyon Value);
    TColor Renk() const { return fRenk; }
    void SetRenk(TColor Value);
    TBevelCerceveStili Cerceve() const { return fCerceve; }
    void SetCerceve(TBevelCerceveStili Value);
    TColor CizgiRengi() const { return fCizgiRengi; }
    void SetCizgiRengi(TColor Value);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Read and set from outside as PanelCizgisi.
    int fDolguPanelGenisligi = 15;
    TDolguPozisyon fDolguPanelPozisyon = ppYok;
    bool fTransParent = true;
    bool fCerceveSol = true, fCerceveSag = true, fCerceveUst = true, fCerceveAlt = true;
    // Has no default here because the constructor fills it from the palette of the surrounding
    // window.
    TColor fRenk;
    TBevelCerceveStili fCerceve = bcsNormal;
    TColor fCizgiRengi = clBlack;
    // update() merges requests, so a form that sets several properties in a row gets one paint
    // afterwards, not one per setter. A new setter should end with this call too.
    void degisti() { update(); }
};
