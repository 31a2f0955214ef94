#pragma once
// Grid layouts the users keep: named designs of a grid view stored in TABLOTASARIM of the
// firm-year database (one user's own or shared by all), the default and the selected design of
// each grid, the design-time layouts the main window remembers for "Orjinal Tasarıma Dön", and the
// one context menu every list grid shares (GridPopup) with the layout commands for the grid that
// has the focus.
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class TcxGridTableView;

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace GridTasarim {

// The component whose name prefixes a grid's key: the outermost screen among the view's owners,
// the view itself when it sits on none.
QObject* SahipFrameBul(QObject* Bilesen);
// TABLO_ADI of a view: "<outermost screen>_<view>" ("<view>_<view>" without a screen).
QString TabloAdi(const TcxGridTableView* View);

// The design-time layouts of the grids, by key (the main window keeps one for the whole run).
class TOrjinalTasarimlar {
public:
    // Remembers the text for the view's key (compared in lower case; a second call overwrites).
    void OrjinalTasarimKaydet(TcxGridTableView* View, const QString& Tasarim);
    // Puts the view back to its remembered layout; false (nothing done) without one.
    bool OrjinalTasarimYukle(TcxGridTableView* View) const;
    int Sayi() const { return int(fListe.size()); }

private:
    QList<QPair<QString, QString>> fListe; // key, layout text
};

// The stored designs, read and written in the caller's transaction (the shared data module's);
// every write ends with a commit-retaining. A row is visible to the logged-in user when it is his
// own or shared (KULLANICIKODU Null); of two rows with one name his own is the one used. A shared
// row is not rewritten by saving, nor touched by deleting or defaulting an own row of its name.
class TGridTasarimlari {
public:
    TGridTasarimlari(fb::Database& Db, fb::Transaction& Tr, TOrjinalTasarimlar& Orjinaller);

    QString VarsayilanTasarimAdi(const TcxGridTableView* View);
    QString SeciliTasarimAdi(const TcxGridTableView* View);
    // True when the user has no design of his own for the grid (shared ones do not count).
    bool TasarimAdlariniListele(const TcxGridTableView* View);
    void SeciliTasarimYap(const TcxGridTableView* View, const QString& Ad);
    void VarsayilanTasarimYap(const TcxGridTableView* View, const QString& Ad);
    void GridTasarimKaydet(const TcxGridTableView* View, const QString& Ad, bool Genel);
    void GridTasarimSil(const TcxGridTableView* View, const QString& Ad);
    // Applies the first visible design of the name; with none the original layout.
    void GridTasarimUygula(TcxGridTableView* View, const QString& Ad);
    void OrjinalTasarimSakla(TcxGridTableView* View);
    void OrjinalTasarimaDon(TcxGridTableView* View);
    // What a screen calls once per grid view: quick column customisation allowed under the right
    // "TGridYetki", the original kept (OrjinaliSakla), the main
    // window's row looks set (StilleriAyarla), the default design applied and marked selected; a
    // failure is told and the view keeps its layout.
    void GridTasarimYukle(TcxGridTableView* View, bool OrjinaliSakla, bool StilleriAyarla = false);

    // The visible designs of the grid: name and whether it is the selected one.
    QList<QPair<QString, bool>> Tasarimlar(const TcxGridTableView* View);

private:
    fb::Database& fDb;
    fb::Transaction& fTr;
    TOrjinalTasarimlar& fOrjinaller;
};

// The view's even, odd, inactive-selection and selection looks become the main window's (the
// shared table style); nothing for no view or while the main window has set none.
void GridStilleriniAyarla(TcxGridTableView* View);

// The save-as question: the name and whether it is for all users; false when cancelled.
using TFarkliKaydetSorusu = std::function<bool(QString& TasarimAdi, bool& GenelTasarim)>;
// The layout name dialog ("Tablo Tasarımını Kaydet").
bool TabloTasariminiKaydetSor(QString& TasarimAdi, bool& GenelTasarim);

// The main window's context menu of the list grids.
class TGridPopup : public QObject {
    Q_OBJECT
public:
    explicit TGridPopup(TGridTasarimlari& Tasarimlar, QObject* Parent = nullptr);
    ~TGridPopup() override;

    QMenu* GridPopup() const { return fMenu; }
    QAction *actGridTasarimiKaydet, *actGridTasarimiFarkliKayit, *actGridTasarimVarsayilan,
        *aGridOrjinalAyarlari, *actGridTasarimiSil;
    // The grid whose site has the focus; nullptr for none (the commands then do nothing).
    std::function<TcxGridTableView*()> OdakliGrid;
    TFarkliKaydetSorusu FarkliKaydetSorusu = TabloTasariminiKaydetSor;

    // Before the menu shows (also run by the menu itself).
    void GridPopupPopup();
    void actGridTasarimiKaydetClick();
    void actGridTasarimiFarkliKayitClick();
    void actGridTasarimVarsayilanClick();
    void actGridTasarimiSilClick();
    void aGridOrjinalAyarlariClick();
    // The layout entries of the last popup.
    QList<QAction*> TasarimGirisleri() const;

private:
    void TasarimSecildi(const QString& Ad);
    TGridTasarimlari& fTasarimlar;
    QMenu* fMenu;
};

// Binds a grid menu to the view's rows under the value right "TGridYetki": with it a right click on
// the rows opens the menu for this view; without it the view has no menu at all (no export, no
// layout commands). A view bound before is bound afresh; a failure while binding is ignored.
void GridPopupYetki(TcxGridTableView* View, QMenu* Menu);

// Copies the items of a screen's own menu into the grid menu (they leave it at the next popup).
void PopupMenuDonustur(QMenu* Hedef, QMenu* Kaynak);

} // namespace GridTasarim
