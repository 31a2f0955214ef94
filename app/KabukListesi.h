#pragma once
// A list of files or printers in the four views of the desktop's file lists: large icons, small
// icons, a list and details (with columns). One model feeds an icon view and a detail view, and
// the chosen view is the one on show.
#include <QStackedWidget>

class QAbstractItemModel;
class QAbstractItemView;
class QListView;
class QModelIndex;
class QTreeView;

class TKabukListesi : public QStackedWidget {
    Q_OBJECT
public:
    enum TGorunum { gBuyukSimgeler, gKucukSimgeler, gListe, gDetayli };
    explicit TKabukListesi(QWidget* parent = nullptr);

    void SetModel(QAbstractItemModel* Model);
    void SetKok(const QModelIndex& Kok); // the item whose children are listed
    // 0 large icons, 1 small icons, 2 list, 3 details; any other value changes nothing.
    void SetGorunum(int Gorunum);
    int Gorunum() const { return fGorunum; }
    void SetCokluSecim(bool Coklu);
    // The view on show, and its current item (invalid when none is selected).
    QAbstractItemView* Aktif() const;
    QModelIndex Secili() const;
    QListView* Simgeler() const { return fSimgeler; }
    QTreeView* Detaylar() const { return fDetaylar; }

signals:
    void Etkinlestirildi(const QModelIndex& Oge); // a double click or Enter on an item

private:
    QListView* fSimgeler;
    QTreeView* fDetaylar;
    int fGorunum = gListe;
};
