#pragma once
// The main window's quick access: the box at the top of the side panel (Pause), the list of every
// screen the user may open under each name of the commands that open it, and the web search the
// typed text falls back to when no screen is picked.
#include <QString>
#include <functional>

class QEvent;
class QLineEdit;
class QStackedWidget;
class QToolButton;
class QUrl;
class QWidget;
class TAna;
class TcxGridTableView;

class TAnaHizliErisim final {
public:
    // What the side panel shows besides the list, hidden while the list is open, and the work area,
    // which takes the focus back when the list closes with nowhere else for it.
    struct TYanAlanlar {
        QWidget* CalismaYili = nullptr;
        QWidget* OzelPanelYeri = nullptr;
        std::function<bool()> OzelPanelVar;
        QWidget* CalismaAlani = nullptr;
    };

    // Makes the box and the list; the list takes the place of Komutlar (the screen's commands) in
    // the side panel's stack while it is open.
    TAnaHizliErisim(TAna& Ana, QWidget* Komutlar);

    QLineEdit* aHizliErisim() const { return fKutu; }
    QToolButton* btnHizliErisimKapat() const { return fKapat; }
    QStackedWidget* Yigin() const { return fYigin; } // the screen's commands or the list
    TcxGridTableView* grHizliErisim() const { return fListe; }
    void HizliErisimiAc();
    void HizliErisimiKapat();
    void HizliErisimListesiniDoldur();
    void HizliErisimCalistir();
    bool HizliErisimAcik() const;
    static QString HizliErisimAramaMetni(const QString& Metin);
    // The box's keys and its losing the focus; true when the event was taken.
    bool KutuOlayi(QEvent* e);

    TYanAlanlar YanAlanlar;
    // Where the quick-access fall-back opens the browser (tests replace it).
    std::function<void(const QUrl&)> TarayiciAc;

private:
    TAna& fAna;
    QLineEdit* fKutu = nullptr;
    QToolButton* fKapat = nullptr;
    QStackedWidget* fYigin = nullptr;
    QWidget* fKomutlar = nullptr;
    TcxGridTableView* fListe = nullptr;
};
