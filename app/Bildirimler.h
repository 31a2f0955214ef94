#pragma once
// What keeps the user informed in the main window without opening screens: the clock of the
// ribbon's tab-area toolbar, the pop-up alert of a new internal message (the database event
// YENI_ILETI), the pop-up notice of a newer program version, the taskbar flashing while the window
// is inactive, and the buttons to the maker's news and update pages. The main window makes one,
// places its actions and connects the hooks of the screens it does not own.
#include "app/AnaSayfa.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QTimer;
class QThread;

namespace fb {
class Database;
} // namespace fb
namespace os {
class SettingsStore;
}

// One pop-up alert: a caption, a text and a close button; slides into the bottom right corner of
// the screen. A click on its body raises OnClick, any close OnClose (after OnClick).
class TIkazPenceresi : public QWidget {
    Q_OBJECT
public:
    TIkazPenceresi(const QString& Baslik, const QString& Metin, int Resim, QWidget* Parent = nullptr);

    int Tag = 0;
    int Resim() const { return fResim; }
    QString Baslik() const;
    QString Metin() const;
    QWidget* KapatDugmesi() const { return fKapat; }
    std::function<void(TIkazPenceresi*)> OnClick, OnClose;
    void Kapat();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QLabel *fBaslik, *fMetin;
    QWidget* fKapat;
    int fResim;
    bool fKapandi = false;
};

// A manager of alerts of one kind: where and how long they show.
class TIkazYoneticisi : public QObject {
    Q_OBJECT
public:
    // Gosterme/Gizleme: sliding in and out (ms); Sure: shown this long, 0: until closed.
    TIkazYoneticisi(int GostermeMs, int GizlemeMs, int SureMs, QObject* Parent = nullptr);
    ~TIkazYoneticisi() override; // the alerts still on show go with it
    TIkazPenceresi* Goster(const QString& Baslik, const QString& Metin, int Resim);
    QList<TIkazPenceresi*> Pencereler() const; // the alerts on show
    std::function<void(TIkazPenceresi*)> OnClick, OnClose;

private:
    int fGosterme, fGizleme, fSure;
    QList<QPointer<TIkazPenceresi>> fPencereler;
};

class TBildirimler : public QObject {
    Q_OBJECT
public:
    // Ana: the main window (flashing, active-window checks; not owned).
    explicit TBildirimler(QWidget* Ana);
    ~TBildirimler() override;

    // ---- clock
    QAction* btnTarihSaat;                     // disabled; shows the date and time
    QTimer* Saat;                              // 1000 ms
    std::function<TDateTime()> Simdi;          // the clock's time (tests set it)
    static QString SaatMetni(TDateTime Zaman); // "dd.mm.yyyy ddd hh:nn"
    void SaatTimer();

    // ---- internal messages
    // The firm-year database the message check reads (the program's database when none).
    void VeritabaniAyarla(fb::Database* Db) { fDb = Db; }
    // An event of the main window's alerter (the one listener on the firm-year database).
    void FibEvent_DataEventAlert(const QString& Olay, int Sayi);
    // The newest message of the current user not yet shown in an alert; errors are swallowed.
    void YeniIletiUyarisi();
    TIkazYoneticisi* MesajIkazlari;
    // The id of the last message shown in an alert; it and older ones are not alerted again.
    int SonIletiID = 0;
    // The open message window of the message or its thread: found (and reloaded) or not.
    std::function<bool(int ID, int OrjinalIletiID)> IletiPenceresiYenile;
    // The messages screen's own check, when that screen has been made.
    std::function<void()> IletilerYeniIletiKontrol;
    // Opens the message window of an id (a click on an alert).
    std::function<void(int ID)> IletiAc;
    QAction* actGenel_Iletiler = nullptr; // gets image 296 while a new message waits (main window's)
    void MesajIkazlariClick(TIkazPenceresi* Ikaz);

    // ---- taskbar flashing
    bool FlashAcik() const { return fFlashAcik; }
    void FlashAc();
    void FlashKapat();
    std::function<void(QWidget*)> GorevCubuguUyarisi; // QApplication::alert by default

    // ---- version notice
    // Starts the worker that reads the release notes; a list of more than the running version
    // shows the notice of the newest one.
    void VersiyonBilgisiBaslat();
    void IdThread_VersiyonBilgisiRun();
    void Timer_VersiyonBilgisiTimer();
    QTimer* Timer_VersiyonBilgisi; // 1000 ms, single
    QList<TSurumNotu> SurumNotlari;
    std::function<void(QList<TSurumNotu>&)> SurumNotlariniOku; // THosgeldin's reader by default
    TIkazYoneticisi* GuncellemeIkazlari;
    void GuncellemeIkazlariClick(TIkazPenceresi* Ikaz);
    void GuncellemeIkazlariClose(TIkazPenceresi* Ikaz);
    // The application menu on a tab ("Yazılım Güncelleme", "Hesap"; empty: as it is).
    std::function<void(const QString& Sekme)> UygulamaMenusunuAc;

    // ---- application notices and the maker's pages
    QTimer *Timer_UygulamaBildirimi, *Timer_UygulamaBildirimiYakSondur;
    QAction *btnUygulamaBildirimi, *btnBildirimler, *btnGuncellemeler, *btnKullaniciHesabi;
    int BildirimResmi = 350;
    void Timer_UygulamaBildirimiTimer();
    void Timer_UygulamaBildirimiYakSondurTimer();
    void btnUygulamaBildirimiClick();
    void btnBildirimlerClick();
    void btnGuncellemelerClick();
    void btnKullaniciHesabiClick();
    QString fSonUygulamaBildirimTarihi;
    QString WebAdresi;                        // the maker's site, from the session settings
    os::SettingsStore* Ayarlar = nullptr;     // the session settings (not owned)
    std::function<void(const QUrl&)> AdresAc; // the desktop's opener by default
    // The main window was shown: the notice timer and the version worker start.
    void FormShow();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Ac(const QString& Yol);
    QPointer<QWidget> fAna;
    fb::Database* fDb = nullptr;
    bool fFlashAcik = false;
    QThread* fIsci = nullptr;
};
