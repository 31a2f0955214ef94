/*
 * Gives the list grids their stored layout and one shared layout menu, passing the work on to
 * fTasarimlar and fPopup. The menu looks for its grid through the focus when asked. fTasarimlar
 * takes fOrjinaller and fPopup takes fTasarimlar, so their declaration order matters.
 */
#include "app/AnaGridServisleri.h"

#include "platform/ui/GridTableView.h"

#include <QApplication>
#include <QWidget>

TAnaGridServisleri::TAnaGridServisleri(fb::Database& Db, fb::Transaction& Tr)
    : fTasarimlar(Db, Tr, fOrjinaller), fPopup(std::make_unique<GridTasarim::TGridPopup>(fTasarimlar)) {
    // The menu acts on the grid that holds the focus (its site is focused as the menu opens).
    fPopup->OdakliGrid = []() -> TcxGridTableView* {
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (auto* v = dynamic_cast<TcxGridTableView*>(w)) return v;
        return nullptr;
    };
}

TAnaGridServisleri::~TAnaGridServisleri() = default;

void TAnaGridServisleri::GridTasarimYukle(TcxGridTableView* View) {
    fTasarimlar.GridTasarimYukle(View, true, true);
}

void TAnaGridServisleri::GridPopupBagla(TcxGridTableView* View) {
    GridTasarim::GridPopupYetki(View, fPopup->GridPopup());
}

void TAnaGridServisleri::GridPopupNumarayla(TcxGridTableView* View, int GirisNo) {
    if (!View) return;
    // Stored before binding, so the number is on the view when GridPopupYetki runs.
    View->setProperty("GridPopupGirisi", GirisNo);
    GridPopupBagla(View);
}

QMenu* TAnaGridServisleri::GridPopupMenusu() {
    return fPopup->GridPopup();
}
