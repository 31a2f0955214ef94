#pragma once
// The main window's command table: the module buttons and the shell's own commands (each wing adds
// the commands of its screens in its registration) with their captions, categories, the screens they
// open and the permission codes the screen registry keeps them under; the rights of the shell's
// screens and settings; the module menus as the wings
// fill them (each wing adds its entries with their sections and sub-menus), and the generic commands
// that go to the showing screen.
#include "ui/framework/ModulKaydi.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <span>

namespace AnaKomutTablosu {

// The ribbon commands are kept by the module registry, which every module feeds.
using ModulKaydi::TKomutTuru;
using ModulKaydi::TRibbonKomutTanimi;
using enum ModulKaydi::TKomutTuru;

struct TModulMenusuTanimi {
    const char* Dugme;
    const char* Aksiyon;
    const char16_t* Baslik;
    const char16_t* Ipucu; // the sub-item's own hint
    bool Gizli;            // a module this program hides: no button, its screens by quick access
};

using ModulKaydi::TMenuSatiri;

struct TGenelKomutTanimi {
    const char* Aksiyon;
    const char16_t* Baslik;
    const char* Kisayol; // QKeySequence text; empty for none
    const char16_t* Ipucu;
    int Komut; // TFrameKomutu run on the showing screen; -1: a handler of the main window
};

// The shell's own commands, which its module adds to the registry.
std::span<const TRibbonKomutTanimi> AnaKomutlar();
// The rights of the shell's own screens, which its module adds to the registry.
std::span<const ModulKaydi::TYetkiTanimi> AnaYetkiler();
// Every registered command, in the order the modules added them.
std::span<const TRibbonKomutTanimi> Komutlar();
std::span<const TModulMenusuTanimi> Moduller();
// The module menus' entries the wings added, menu by menu in the order of the buttons.
std::span<const TMenuSatiri> MenuSatirlari();
std::span<const TGenelKomutTanimi> GenelKomutlar();

const TRibbonKomutTanimi* KomutBul(const QString& Aksiyon); // letter case ignored
QList<int32_t> YetkiKodlari(const TRibbonKomutTanimi& Komut);

} // namespace AnaKomutTablosu
