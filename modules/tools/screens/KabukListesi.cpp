/*
 * Shows a folder or printer list in four views, with a location bar and a view picker to go with
 * it. The list stacks an icon view and a detail view over one model; the first three views are
 * settings of the icon view, and only the fourth brings up the detail view. The location bar
 * stacks a row of folder buttons and a text field, and rebuilds the row whenever its root or
 * location changes. A click or a typed path only emits a signal: the bar itself moves when its
 * user answers with SetKonum. The picker's positions serve as the view numbers.
 */
#include "modules/tools/screens/KabukListesi.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>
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
    // Comes after the loop, because a view can only be made current once it is a page of the
    // stack.
    SetGorunum(gListe);
}

// Each view makes its own selection model here, so a selection does not carry over when the view
// changes. Setting a model also resets the root, so SetKok has to follow SetModel.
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
    // The mode goes first because it can alter flow, wrapping and movement. Those are then set
    // explicitly, so the result does not depend on the view shown before.
    fSimgeler->setViewMode(simge ? QListView::IconMode : QListView::ListMode);
    fSimgeler->setFlow(Gorunum == gListe ? QListView::TopToBottom : QListView::LeftToRight);
    fSimgeler->setWrapping(true);
    fSimgeler->setResizeMode(QListView::Adjust);
    fSimgeler->setMovement(QListView::Static);
    const int boyut = Gorunum == gBuyukSimgeler ? 48 : 16;
    fSimgeler->setIconSize(QSize(boyut, boyut));
    // An empty size turns the grid off, and items are then placed by their own size and the
    // spacing. Large icons are 48 pixels in cells of 96 by 80, small ones 16 pixels with spacing
    // 4, the list 16 pixels with spacing 1.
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
    // There is no selection model until SetModel has been called.
    if (!v->selectionModel() || !v->selectionModel()->hasSelection()) return {};
    const QModelIndex i = v->currentIndex();
    // The current item can be unselected, for instance after Ctrl+click on it; then the first
    // selected row counts. A click in column 2 of row 4 gives the index of row 4, column 0.
    if (i.isValid() && v->selectionModel()->isSelected(i)) return i.siblingAtColumn(0);
    const QModelIndexList l = v->selectionModel()->selectedRows();
    return l.isEmpty() ? QModelIndex() : l.first();
}

TKonumCubugu::TKonumCubugu(QWidget* parent) : QStackedWidget(parent) {
    fKirintilar = new QWidget(this);
    fKirintilar->setObjectName(QStringLiteral("Kirintilar"));
    fKirintilar->setAutoFillBackground(true);
    fKirintilar->setBackgroundRole(QPalette::Base);
    fKirintilar->setCursor(Qt::IBeamCursor);
    fKirintilar->installEventFilter(this);
    fDizi = new QHBoxLayout(fKirintilar);
    fDizi->setContentsMargins(2, 0, 2, 0);
    fDizi->setSpacing(0);
    fYazi = new QLineEdit(this);
    fYazi->setObjectName(QStringLiteral("KonumYazisi"));
    fYazi->installEventFilter(this);
    addWidget(fKirintilar);
    addWidget(fYazi);
    // The field's height holds for both pages, so the bar does not jump when it changes mode.
    setFixedHeight(fYazi->sizeHint().height());
    connect(fYazi, &QLineEdit::returnPressed, this, [this] {
        const QString yol = fYazi->text().trimmed();
        // The text is read before the mode changes and the signal goes out last, so a receiver
        // finds the bar already showing buttons.
        YaziModu(false);
        emit KonumSecildi(yol);
    });
    Dugmele();
}

void TKonumCubugu::SetKok(const QString& Kok) {
    fKok = Kok;
    Dugmele();
}

void TKonumCubugu::SetKonum(const QString& Konum) {
    fKonum = Konum;
    fYazi->setText(Konum);
    YaziModu(false);
    Dugmele();
}

QList<QToolButton*> TKonumCubugu::Dugmeler() const {
    return fKirintilar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
}

bool TKonumCubugu::YaziModunda() const {
    return currentWidget() == fYazi;
}

void TKonumCubugu::YaziModu(bool Acik) {
    // Hiding the field takes its focus away, and the event filter then calls this again; that
    // second call ends here.
    if (Acik == YaziModunda()) return;
    if (Acik) {
        fYazi->setText(fKonum);
        setCurrentWidget(fYazi);
        fYazi->setFocus();
        fYazi->selectAll();
    } else {
        setCurrentWidget(fKirintilar);
    }
}

void TKonumCubugu::Dugmele() {
    // The final stretch is a layout item without a widget, so the first delete gets null there,
    // which does nothing.
    while (QLayoutItem* o = fDizi->takeAt(0)) {
        delete o->widget();
        delete o;
    }
    // The folders from the root down; a place outside the root shows whole on one button.
    QList<QPair<QString, QString>> parcalar; // caption, path
    if (!fKok.isEmpty()) {
        // The root "/" has no folder name, so its button shows the path itself.
        const QString kokAdi = QDir(fKok).dirName();
        parcalar.append({kokAdi.isEmpty() ? fKok : kokAdi, fKok});
        // With root /srv/a, the location /srv/a/x/y gives "x/y" and the buttons a, x, y; /srv/a
        // gives "." and the root button alone; /srv gives ".." and one button with the whole path.
        const QString goreli = fKonum.isEmpty() ? QString() : QDir(fKok).relativeFilePath(fKonum);
        if (goreli.startsWith(QLatin1String(".."))) {
            parcalar = {{fKonum, fKonum}};
        } else if (!goreli.isEmpty() && goreli != QLatin1String(".")) {
            QString yol = fKok;
            for (const QString& ad : goreli.split(u'/', Qt::SkipEmptyParts)) {
                yol = QDir(yol).filePath(ad);
                parcalar.append({ad, yol});
            }
        }
    }
    for (int i = 0; i < parcalar.size(); ++i) {
        if (i > 0) {
            auto* ayrac = new QLabel(QStringLiteral("\u203A"), fKirintilar);
            ayrac->setContentsMargins(2, 0, 2, 0);
            fDizi->addWidget(ayrac);
        }
        auto* d = new QToolButton(fKirintilar);
        d->setAutoRaise(true);
        d->setText(parcalar.at(i).first);
        d->setToolTip(parcalar.at(i).second);
        d->setProperty("Yol", parcalar.at(i).second);
        d->setCursor(Qt::ArrowCursor);
        QFont f = d->font();
        f.setBold(i == parcalar.size() - 1);
        d->setFont(f);
        connect(d, &QToolButton::clicked, this,
                [this, d] { emit KonumSecildi(d->property("Yol").toString()); });
        fDizi->addWidget(d);
    }
    // Keeps the buttons to the left and leaves the free area that takes the click for typing.
    fDizi->addStretch(1);
}

bool TKonumCubugu::eventFilter(QObject* o, QEvent* e) {
    // A button consumes its own press, so what arrives here was made on the free area or on a
    // separator.
    if (o == fKirintilar && e->type() == QEvent::MouseButtonPress && isEnabled()) {
        YaziModu(true); // beside the buttons: a typed location
        return true;
    }
    if (o == fYazi) {
        // Esc is consumed, so it does not travel on to a surrounding dialog, which would close on
        // it.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            YaziModu(false);
            return true;
        }
        // Not consumed: the field still has to handle its own loss of focus.
        if (e->type() == QEvent::FocusOut) YaziModu(false);
    }
    return QStackedWidget::eventFilter(o, e);
}

QComboBox* GorunumSecici(QWidget* Ust) {
    auto* c = new QComboBox(Ust);
    c->setObjectName(QStringLiteral("cbGorunum"));
    // The order of the texts must stay that of TGorunum, since the index is the view number.
    c->addItems({QStringLiteral("Büyük Görünüm"), QStringLiteral("Küçük Görünüm"),
                 QStringLiteral("Liste Görünümü"), QStringLiteral("Detaylı Görünüm")});
    c->setCurrentIndex(TKabukListesi::gListe);
    return c;
}
