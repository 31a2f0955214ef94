#pragma once
// The one registry of the program's screens, fed by the modules at the program's start: each wing
// has one registration routine that adds its screen classes with their factories, its ribbon
// commands and its rights definitions. A screen is then opened by its class name, a command by its
// action name, and the rights editor lists every definition, whoever references the class.
#include "ui/framework/YetkiKontrol.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <span>

class QAction;
struct TFrameSinifi;

namespace ModulKaydi {

// ---- ribbon commands ---------------------------------------------------------------------------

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

// One entry of a module menu of the main window, in menu order: the module's button, its section
// caption (a new section when it differs from the entry before) and its sub-menu (empty: the menu
// itself). An entry without an action is a plain bar button with its own caption.
struct TMenuSatiri {
    const char* Dugme;
    const char16_t* Bolum;
    const char16_t* AltMenu;
    const char* Aksiyon;
    const char16_t* DugmeBasligi;
};

// ---- rights definitions ------------------------------------------------------------------------

enum TVarsayilan { Bos, Evet, Hayir };

// A screen or value right: its kind, module, permission code, screen key, caption for the rights
// editor, the action that opens it (empty: none) and its default value.
struct TYetkiTanimi {
    YetkiKontrol::TYetkiTipi YetkiTipi;
    YetkiKontrol::TYetkiModul Modul;
    int32_t Kod;
    const char* EkranAdi;
    const char16_t* Aciklama;
    const char* Aksiyon;
    TVarsayilan Deger;
};

// A code whose right is also found on the shared code OrtakKod of module Modul.
struct TOrtakKod {
    int32_t Kod;
    YetkiKontrol::TYetkiModul Modul;
    int32_t OrtakKod;
};

// ---- what the modules add ------------------------------------------------------------------------

// The registry keeps a copy of the class (a temporary may be given); a second class of the same name
// takes the first one's place, also behind the addresses EkranSinifiBul gave before.
void EkranSinifiEkle(const TFrameSinifi& Sinif);
// Commands and rights are kept in the order they are added; their texts live as long as the program.
// The modules register before the first window is made; what the readers below give stays valid
// until the next registration.
void KomutlariEkle(std::span<const TRibbonKomutTanimi> Komutlar);
// A module menu's entries in the order they are added, whichever module adds them.
void MenuSatirlariEkle(std::span<const TMenuSatiri> Satirlar);
void YetkileriEkle(std::span<const TYetkiTanimi> Yetkiler);
// Rights the program has always listed first, before every module's own: each block takes its place
// Yer (ascending) among them, whichever module adds it and when. The rights editor, the quick access
// list and the first definition of a code follow the list's order.
void YetkileriEkle(std::span<const TYetkiTanimi> Yetkiler, int Yer);
void OrtakKodlariEkle(std::span<const TOrtakKod> Kodlar);

// ---- what the program reads ----------------------------------------------------------------------

const TFrameSinifi* EkranSinifiBul(const QString& SinifAdi); // nullptr for an unknown class
QStringList EkranAdlari();                                   // every registered screen, in order
std::span<const TRibbonKomutTanimi> Komutlar();
std::span<const TMenuSatiri> MenuSatirlari();
const TRibbonKomutTanimi* KomutBul(const QString& Aksiyon); // letter case ignored
std::span<const TYetkiTanimi> Yetkiler();
std::span<const TOrtakKod> OrtakKodlar();

// Finds a main-window action by name (not case-sensitive); nullptr when there is none.
using TAksiyonBul = std::function<QAction*(const QString& AksiyonAdi)>;

// Clears the rights component's definitions and gives it every registered right in order; every
// call gives the same list. Without AksiyonBul (no main window yet) the rights get no action.
void YetkileriTanit(const TAksiyonBul& AksiyonBul = {});

} // namespace ModulKaydi
