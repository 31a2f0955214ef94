#pragma once
// The framework's routines over the widget kit: update brackets of grids and layout controls,
// the grids' find panel, the editor behind a focused inner part, posting the focused editor,
// copying a menu into a ribbon pop-up, the look applied to a form, and status bar scaling.
#include <cstdint>

class QMenu;
class QStatusBar;
class QWidget;
class TcxFindPanel;
class TcxGridTableView;
class TdxLayoutControl;
struct TcxGridTableViewStyleSheet;

namespace MurvaExpress {

// The program's row looks for table views and banded table views; the main window sets them
// (not owned), and the look routine gives them to every view without looks of its own.
extern TcxGridTableViewStyleSheet* GridStilTable;
extern TcxGridTableViewStyleSheet* GridStilTableBanded;

// ---- brackets (nothing for none) -----------------------------------------------------------------
void LayoutGuncellemeBaslat(TdxLayoutControl* Layout);
void LayoutGuncellemeBitir(TdxLayoutControl* Layout, bool Paketle = true);
// Every layout control inside Bilesen (embedded frames too); the end runs in reverse order.
void LayoutlariGuncellemeBaslat(QWidget* Bilesen);
void LayoutlariGuncellemeBitir(QWidget* Bilesen);
// Hides the view's rows and begins its update; the end shows them again, fitting the column
// widths first when bit 0 of Secenekler is set (bit 1: keep the widths' lower limits).
void GridGuncellemeBaslat(TcxGridTableView* Gorunum);
void GridGuncellemeBitir(TcxGridTableView* Gorunum, uint32_t Secenekler = 0);
void GridEnIyiGenislik(TcxGridTableView* Gorunum, bool GenislikleriKoru);

// ---- the find panel ------------------------------------------------------------------------------
// The editor a focused inner part belongs to (an editor's own line edit, a grid's rows); else the
// control itself.
QWidget* DisEditor(QWidget* Kontrol);
// The find panel of the grid behind Kontrol (the focused control when none); nullptr otherwise.
TcxFindPanel* GridAramaPaneli(QWidget* Kontrol = nullptr);
// Shows the panel with the focus in its search box (extended syntax on).
void GridAramaPaneliniAc(QWidget* Kontrol = nullptr);
void GridSiteGuncelle(TcxGridTableView* Gorunum = nullptr);
// Hides a visible panel; whether it was visible.
bool GridAramaPaneliniKapat(QWidget* Kontrol = nullptr);

// ---- editors and menus ---------------------------------------------------------------------------
// Posts the edited value of the focused editor (or of the editor its inner part belongs to) and
// clears its modified flag.
void OdakliEditoruKaydet();
// Copies the items of Kaynak to the top of Hedef in their order: "-" a separator, an item with
// sub-items a sub-menu; a copied item runs the source item's action.
void PopupMenuKopyala(QMenu* Hedef, QMenu* Kaynak);

// ---- look and scaling ----------------------------------------------------------------------------
// Lays the window's layout controls out once after the look is applied.
void FormGorunumuUygula(QWidget* Form);
void FrameGorunumuUygula(QWidget* Frame);
// Every widget on the status bar gets its width and least width scaled.
void DurumCubugunuOlcekle(QStatusBar* DurumCubugu);

} // namespace MurvaExpress
