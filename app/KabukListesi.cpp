/*
 * Shows one item model through two stacked views and switches between them. The constructor builds
 * both views and forwards their activation to one signal. Model, root and selection mode are set
 * on both views, so a change of view keeps the same folder, while SetGorunum reconfigures the icon
 * view for three of the four looks.
 */
#include "app/KabukListesi.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QTreeView>

TKabukListesi::TKabukListesi(QWidget* parent) : QStackedWidget(parent) {
    fSimgeler = new QListView(this);
    fDetaylar = new QTreeView(this);
    fDetaylar->setRootIsDecorated(false);
    fDetaylar->setItemsExpandable(false);
    fDetaylar->setUniformRowHeights(true);
    for (QAbstractItemView* v :
         {static_cast<QAbstractItemView*>(fSimgeler), static_cast<QAbstractItemView*>(fDetaylar)}) {
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // activated: a double click or Enter, as the desktop's lists take them
        connect(v, &QAbstractItemView::activated, this, &TKabukListesi::Etkinlestirildi);
        addWidget(v);
    }
    SetGorunum(gListe);
}

// Qt gives each view its own selection model here and resets its root, so SetKok has to come after
// this call, and a selection made in one view does not show in the other.
void TKabukListesi::SetModel(QAbstractItemModel* Model) {
    fSimgeler->setModel(Model);
    fDetaylar->setModel(Model);
}

void TKabukListesi::SetKok(const QModelIndex& Kok) {
    fSimgeler->setRootIndex(Kok);
    fDetaylar->setRootIndex(Kok);
}

void TKabukListesi::SetGorunum(int Gorunum) {
    if (Gorunum < gBuyukSimgeler || Gorunum > gDetayli) return;
    fGorunum = Gorunum;
    if (Gorunum == gDetayli) {
        setCurrentWidget(fDetaylar);
        return;
    }
    const bool simge = Gorunum != gListe;
    fSimgeler->setViewMode(simge ? QListView::IconMode : QListView::ListMode);
    fSimgeler->setFlow(Gorunum == gListe ? QListView::TopToBottom : QListView::LeftToRight);
    fSimgeler->setWrapping(true);
    fSimgeler->setResizeMode(QListView::Adjust);
    // Icon mode lets items be dragged about by default; Static keeps them in their places.
    fSimgeler->setMovement(QListView::Static);
    const int boyut = Gorunum == gBuyukSimgeler ? 48 : 16;
    fSimgeler->setIconSize(QSize(boyut, boyut));
    // An empty size turns the grid off, so only large icons sit in fixed cells of 96 by 80.
    fSimgeler->setGridSize(Gorunum == gBuyukSimgeler ? QSize(96, 80) : QSize());
    fSimgeler->setSpacing(Gorunum == gKucukSimgeler ? 4 : 1);
    setCurrentWidget(fSimgeler);
}

void TKabukListesi::SetCokluSecim(bool Coklu) {
    const auto m = Coklu ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
    fSimgeler->setSelectionMode(m);
    fDetaylar->setSelectionMode(m);
}

QAbstractItemView* TKabukListesi::Aktif() const {
    return fGorunum == gDetayli ? static_cast<QAbstractItemView*>(fDetaylar) : fSimgeler;
}

QModelIndex TKabukListesi::Secili() const {
    QAbstractItemView* v = Aktif();
    // Before SetModel there is no selection model to ask.
    if (!v->selectionModel() || !v->selectionModel()->hasSelection()) return {};
    const QModelIndex i = v->currentIndex();
    // The current item can be unselected, for instance after a Ctrl+click that clears it; then the
    // first selected row stands in. Column 0 is returned whichever detail column was clicked.
    if (i.isValid() && v->selectionModel()->isSelected(i)) return i.siblingAtColumn(0);
    const QModelIndexList l = v->selectionModel()->selectedRows();
    return l.isEmpty() ? QModelIndex() : l.first();
}
