#pragma once
// The program's rule for its dialogs: each showing opens the dialog within the screen it appears on
// (its size bounded by the screen's free area) and centred on its parent window, or on the active
// window when it has no parent. A dialog that placed itself (moved before it is shown) keeps its
// place. Content taller than a small screen scrolls inside the dialog, its buttons stay in view.
#include <QMargins>
#include <QRect>
#include <QSize>

class QDialog;
class QScrollArea;
class QWidget;

namespace DiyalogYerlesimi {

// The frame rectangle of a window of Boyut (client size) with the frame Kenar on the free area
// Alan, centred on Merkez (a parent's frame; empty: the area). The client size is bounded by the
// area less the frame, but not below EnKucuk.
QRect Yerlesim(QSize Boyut, QSize EnKucuk, QMargins Kenar, const QRect& Alan, const QRect& Merkez);

// Applies the rule to the dialog at once, on its screen's free area or on Alan.
void Yerlestir(QDialog* Diyalog);
void Yerlestir(QDialog* Diyalog, const QRect& Alan);

// Installs the rule for every dialog of the program; once is enough.
void Kur();

// Icerik inside a frameless scroll area that asks for the content's own size (not a scroll
// area's usual small hint) and gives way below it.
QScrollArea* KaydirilanIcerik(QWidget* Icerik, QWidget* Ebeveyn);

} // namespace DiyalogYerlesimi
