#pragma once
// A list of files or printers in the four views of the desktop's file lists: large icons, small
// icons, a list and details (with columns). One model feeds an icon view and a detail view, and
// the chosen view is the one on show.
#include <QStackedWidget>
#include <QString>

class QAbstractItemModel;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QToolButton;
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

// The picker "cbGorunum" of such a list's four views, in the order of TKabukListesi::TGorunum, made on
// Ust with the list view chosen.
QComboBox* GorunumSecici(QWidget* Ust);

// The location bar over such a list: a button per folder from a root down to the folder on show,
// and a click on one goes there. A click beside the buttons turns the bar into a text field for a
// typed location: Enter asks to go there, Esc or leaving the field turns it back into buttons.
class TKonumCubugu : public QStackedWidget {
    Q_OBJECT
public:
    explicit TKonumCubugu(QWidget* parent = nullptr);

    // The root (the first button) and the folder on show below it; both clean absolute paths.
    void SetKok(const QString& Kok);
    QString Kok() const { return fKok; }
    void SetKonum(const QString& Konum);
    QString Konum() const { return fKonum; }
    // The folder buttons, root first; each holds its path in the property "Yol".
    QList<QToolButton*> Dugmeler() const;
    QLineEdit* Yazi() const { return fYazi; }
    bool YaziModunda() const;
    void YaziModu(bool Acik);

signals:
    void KonumSecildi(const QString& Yol); // a button pressed, or a typed location confirmed

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Dugmele();
    QString fKok, fKonum;
    QWidget* fKirintilar;
    QHBoxLayout* fDizi;
    QLineEdit* fYazi;
};
