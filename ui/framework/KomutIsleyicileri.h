#pragma once
// A wing's own command handlers: the ribbon commands it runs itself rather than a screen to open,
// and the main window's hidden tools it provides. A wing adds them at its registration; the main
// window hooks them up when it is made and hands each the little of the window it may use, so that
// no wing includes the main window.
#include <QList>
#include <QString>
#include <functional>

class QAction;
class QWidget;

namespace fb {
class Database;
} // namespace fb
namespace os {
class SettingsStore;
} // namespace os

namespace KomutIsleyicileri {

// What the main window gives a handler.
class TAnaPencere {
public:
    virtual ~TAnaPencere() = default;
    virtual QWidget* Pencere() = 0;                          // the main window, as the owner of windows
    virtual QAction* Aksiyon(const QString& Ad) = 0;         // a ribbon command by name; nullptr when none
    virtual void EkranAc(const QString& Ad) = 0;             // a screen by its registry name
    virtual fb::Database& Veritabani() = 0;                  // the firm-year database of the session
    virtual void BildirimFlasiniKapat() {}                   // the taskbar stops flashing for a message
    virtual QWidget* GuncellemeSayfasi() { return nullptr; } // the application menu's update page
    virtual void UygulamaMenusunuKapat() {}
    virtual void ProgramiKapat() {}
    virtual os::SettingsStore* Ayarlar() { return nullptr; } // the session settings, when open
};

using TIsleyici = std::function<void(TAnaPencere&)>;

// The handler of a ribbon command, by its action's name (a second one for the name replaces it).
void KomutIsleyicisiEkle(const QString& Aksiyon, TIsleyici Isleyici);

// The hidden tools behind the main window's keys.
enum TGizliArac { gaSQLKonsolu, gaSQLMonitoru, gaVeriAktarimSihirbazi };
void GizliAracEkle(TGizliArac Arac, TIsleyici Isleyici);

// What the main window's notices ask of the messages wing: the message window of an id (a click on
// an alert), the open window of a message or its thread reloaded (found or not), and the messages
// screen's own check of a new message. Unset ones do nothing.
struct TIletiIsleyicileri {
    std::function<void(int ID)> IletiAc;
    std::function<bool(int ID, int OrjinalIletiID)> IletiPenceresiYenile;
    std::function<void()> YeniIletiKontrol;
};
void IletiIsleyicileriAyarla(TIletiIsleyicileri Isleyiciler);
const TIletiIsleyicileri& IletiIsleyicileri();

// The software update, from the application menu's update page (UygulamaMenusunden 1) or as a
// dialog of its own (0); the main window runs it for its update page and its update command.
using TGuncellemeIsleyicisi = std::function<void(TAnaPencere&, int UygulamaMenusunden)>;
void GuncellemeIsleyicisiAyarla(TGuncellemeIsleyicisi Isleyici);
const TGuncellemeIsleyicisi& GuncellemeIsleyicisi();

// Run once the main window is made, each with the window, in the order added.
void PencereKurulunca(TIsleyici Isleyici);
const QList<TIsleyici>& KurulumIsleyicileri();

struct TKomutIsleyicisi {
    QString Aksiyon;
    TIsleyici Isleyici;
};
// In the order added.
const QList<TKomutIsleyicisi>& Isleyiciler();
// Empty when no wing provides the tool.
TIsleyici GizliArac(TGizliArac Arac);

} // namespace KomutIsleyicileri
