#pragma once
// The main window's command table: the module and screen commands of the ribbon with their
// captions, categories, the screens they open and the permission codes the screen registry keeps
// them under, the module menus with their sections and sub-menus, and the generic commands that
// go to the showing screen.
#include <QList>
#include <QString>
#include <cstdint>
#include <span>

namespace AnaKomutTablosu {

enum TKomutTuru {
    ktModul, // carries a module menu; runs nothing
    ktEkran, // opens its screen in the work area
    ktOzel,  // a handler of its own (given by the subsystem that builds it)
    ktModal, // shows its dialog
    ktBos,   // shown, does nothing
};

struct TRibbonKomutTanimi {
    const char* Aksiyon;
    const char16_t* Baslik; // with its accelerator ("&")
    const char16_t* Ipucu;
    const char16_t* Kategori;
    const char* Ekran;        // the screen or dialog class; empty when none is named
    const char* YetkiKodlari; // comma-separated; empty when the registry does not name it
    TKomutTuru Tur;
};

struct TModulMenusuTanimi {
    const char* Dugme;
    const char* Aksiyon;
    const char16_t* Baslik;
    const char16_t* Ipucu; // the sub-item's own hint
    bool Gizli;            // a module this program hides: no button, its screens by quick access
};

// One entry of a module menu, in menu order: its section caption (a new section when it differs
// from the entry before) and its sub-menu (empty: the menu itself). An entry without an action
// is a plain bar button with its own caption.
struct TMenuSatiri {
    const char* Dugme;
    const char16_t* Bolum;
    const char16_t* AltMenu;
    const char* Aksiyon;
    const char16_t* DugmeBasligi;
};

struct TGenelKomutTanimi {
    const char* Aksiyon;
    const char16_t* Baslik;
    const char* Kisayol; // QKeySequence text; empty for none
    const char16_t* Ipucu;
    int Komut; // TFrameKomutu run on the showing screen; -1: a handler of the main window
};

std::span<const TRibbonKomutTanimi> Komutlar();
std::span<const TModulMenusuTanimi> Moduller();
std::span<const TMenuSatiri> MenuSatirlari();
std::span<const TGenelKomutTanimi> GenelKomutlar();

const TRibbonKomutTanimi* KomutBul(const QString& Aksiyon); // letter case ignored
QList<int32_t> YetkiKodlari(const TRibbonKomutTanimi& Komut);

} // namespace AnaKomutTablosu
