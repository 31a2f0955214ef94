/*
 * Paints a flat rectangle with a one-pixel frame in the current skin's colours and leaves the
 * widget unpainted when no skin is set. The setters store their value and ask for a repaint
 * through degisti(); paintEvent takes both of its colours from the skin controller.
 */
#include "ui/controls/MurvaBevel.h"

#include "platform/ui/SkinController.h"

#include <QPainter>

TMurvaBevel::TMurvaBevel(QWidget* parent) : QWidget(parent) {
    // The colour of the form it is placed on.
    const QWidget* form = parent ? parent->window() : nullptr;
    // Read once, at construction; a later palette change of the form does not reach fRenk. Without
    // a parent the widget's own palette serves.
    fRenk = RenkT((form ? form->palette() : palette()).color(QPalette::Window));
}

void TMurvaBevel::SetTransparent(bool Value) {
    fTransParent = Value;
    degisti();
}
void TMurvaBevel::SetCerceveSol(bool Value) {
    fCerceveSol = Value;
    degisti();
}
void TMurvaBevel::SetCerceveSag(bool Value) {
    fCerceveSag = Value;
    degisti();
}
void TMurvaBevel::SetCerceveUst(bool Value) {
    fCerceveUst = Value;
    degisti();
}
void TMurvaBevel::SetCerceveAlt(bool Value) {
    fCerceveAlt = Value;
    degisti();
}
void TMurvaBevel::SetPanelCizgisi(int Value) {
    fDolguPanelGenisligi = Value;
    degisti();
}
void TMurvaBevel::SetPanelPozisyonu(TDolguPozisyon Value) {
    fDolguPanelPozisyon = Value;
    degisti();
}
void TMurvaBevel::SetRenk(TColor Value) {
    fRenk = Value;
    degisti();
}
void TMurvaBevel::SetCerceve(TBevelCerceveStili Value) {
    fCerceve = Value;
    degisti();
}
void TMurvaBevel::SetCizgiRengi(TColor Value) {
    fCizgiRengi = Value;
    degisti();
}

void TMurvaBevel::paintEvent(QPaintEvent*) {
    // Only a skin paints the bevel: its group-box content with the border on all four sides.
    const TdxSkinController& skin = TdxSkinController::Instance();
    if (!skin.SkinSet()) return;
    QPainter p(this);
    p.fillRect(rect(), skin.Color(TSkinRengi::Icerik));
    p.setPen(skin.Color(TSkinRengi::Cerceve));
    // drawRect() covers one pixel more than the given width and height, so without the -1 the
    // right and bottom lines would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
