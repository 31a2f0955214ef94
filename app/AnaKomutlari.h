#pragma once
// The main window's commands: an action for every command of the table (the generic ones that go to
// the showing screen, the module and screen commands the modules registered), the ribbon tabs and
// the module menus that carry them, the handlers the subsystems give the commands, the rights that
// enable them, the module menus' keys and the user's own arrangement of the ribbon.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;
class QToolButton;
class TAna;
class TdxRibbonGroup;
class TdxRibbonTab;
namespace fb {
class Database;
}

class TAnaKomutlari final {
public:
    explicit TAnaKomutlari(TAna& Ana) : fAna(Ana) {}

    // The actions, the ribbon tabs, the module menus and the quick-access toolbar.
    void KomutlariKur();
    QAction* Aksiyon(const QString& Ad) const; // any action by name (letter case ignored)
    // Gives a command of the table whose work is not a plain screen its handler (the subsystem
    // that builds it); the action is enabled once it has one.
    void OzelKomutAyarla(const QString& Aksiyon, const std::function<void()>& Isleyici);
    QMenu* ModulMenusu(const QString& Dugme) const;
    void ModulMenusuHazirla(const QString& Dugme); // hides the sub-menus left empty by rights
    // Every command of the table: enabled when its screen or handler exists and the user may open it.
    void YetkileriUygula();
    // While the window is made and logs in, the commands' handlers come one by one: the rights are
    // applied once, when they are all in.
    void YetkileriErtele() { ++fYetkilerErtelendi; }
    void ErtelenenYetkileriUygula();
    // Ctrl and a module's key: its menu opens under its button; true when the key was taken.
    bool ModulTusu(int Tus, Qt::KeyboardModifiers Shift);
    // The commands that open the screen class, in table order.
    QStringList EkranAksiyonlari(const QString& Ekran) const;
    TdxRibbonTab* CalismaSekmesi() const { return fTabCalisma; }
    // The user's own part of the ribbon (the favourites group, the order of the tabs), kept in the
    // user's row of the management database.
    void BarTasariminiYukle(fb::Database* Yonetim);
    void BarTasariminiKaydet(fb::Database* Yonetim);

private:
    void YetkileriYenile();

    TAna& fAna;
    QHash<QString, QAction*> fAksiyonlar;          // lower-case name
    QHash<QString, QString> fAksiyonEkrani;        // lower-case action → screen class
    QHash<QString, QStringList> fEkranAksiyonlari; // lower-case screen class → its actions, in table order
    QHash<QString, std::function<void()>> fOzelKomutlar;
    QHash<QString, QMenu*> fModulMenuleri;
    QHash<QString, QToolButton*> fModulDugmeleri;
    QSet<QString> fGizliModuller; // sub-items hidden in this program
    TdxRibbonTab* fTabCalisma = nullptr;
    TdxRibbonTab* fTabAraclar = nullptr;
    TdxRibbonTab* fTabSikKullanilanlar = nullptr;
    TdxRibbonGroup* fSikKullanilanlar = nullptr;
    int fYetkilerErtelendi = 0;
    bool fYetkilerBekliyor = false;
};
