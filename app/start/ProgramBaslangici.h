#pragma once
// What the program start decides before the first window: the screen scaling from the session
// settings and the application title from the program's version.
#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <pthread.h>

class QTranslator;
class QWidget;
struct _FcConfig;
namespace os {
class SettingsStore;
}

namespace ProgramBaslangici {

// The program's version and data version: the last row of the version history
// (BaslangicArayuzu().ProgramSurumu(), which tests replace).
struct TProgramSurumu {
    int Major = 0, Low = 0, Build = 0;
    int VeriVersiyonu = 0;
};
TProgramSurumu ProgramSurumu();
QString SurumMetni();      // "4.19.6"
QString UygulamaBasligi(); // "Belvoran® Kavlor 4.19.6"
int VeritabaniVersiyonu();

// The inputs of the scaling decision and its result.
struct TOlcekGirdisi {
    bool Olcekleme = false;                          // "Olcekleme"
    int UyumlulukCozunurlugu = 0;                    // "Uyumluluk Çözünürlüğü"; 0 when missing
    int EkranGenislik = 0, EkranYukseklik = 0;       // primary screen
    int MasaustuGenislik = 0, MasaustuYukseklik = 0; // all monitors
    int EkranPpi = 96;
};
// The program's pixels per inch (96: no scaling).
int OlcekPpi(const TOlcekGirdisi& G);
// Reads the settings and the screens, then sets the program's scale factor and resolution.
void OlceklemeAyarla(const os::SettingsStore& Depo);
// Installs Qt's own texts (file dialog, standard buttons, context menus) in Turkish from Qt's
// installed translations, once at start; the translator belongs to the application. None when
// they are not installed (the texts then stay English).
QTranslator* QtCevirileriniYukle();

// The system's font configuration (fontconfig's files, read by the first text laid out) is read on a
// thread of its own from the program's start, off the processor the start runs on, while the
// application and the modules are made; the start window's first text then finds it read. Bekle()
// before the first text: a text laid out while it is still reading would read the configuration a
// second time. When the thread has not begun reading by then (a busy machine gives it no processor),
// or none could be started, Bekle() reads it itself at once and the thread, once it runs, has nothing
// left to do. Either reads it with YaziTipiYapilandirmasiniKur().
class TYaziTipiHazirligi {
public:
    TYaziTipiHazirligi();
    ~TYaziTipiHazirligi();
    TYaziTipiHazirligi(const TYaziTipiHazirligi&) = delete;
    TYaziTipiHazirligi& operator=(const TYaziTipiHazirligi&) = delete;
    void Bekle();

private:
    std::mutex fKilit;
    std::condition_variable fOkundu;
    bool fAlindi = false; // the reading is taken (by the thread or by Bekle)
    bool fBitti = false;
    pthread_t fIs{};
    bool fIsVar = false;
    static void* Oku(void* Hazirlik);
};

// The font configuration as fontconfig's own start reads it (the configuration files and the fonts'
// caches) but without the pass over its folder of rule templates, which it parses at every start only
// to describe the rules to the configuration tools (here some twenty files, 1.5 to 4 ms): none of
// them is applied. The configuration is returned with a reference the caller releases
// (FcConfigDestroy); nullptr where fontconfig would fall back to one of its own (no configuration file
// read, no cache folder named), where the fonts could not be listed, or where fontconfig's own report
// of its reading is asked for (FC_DEBUG), so that FcInit reads it its own way.
_FcConfig* YaziTipiYapilandirmasiOku();
// The configuration above made fontconfig's current one, for Qt's font database to find; FcInit when
// there is none. Once, before anything else asks fontconfig for its configuration.
void YaziTipiYapilandirmasiniKur();

// SIGTERM and SIGINT end the run as a close does, at the start window and in the main window alike,
// and the program exits with 0; the embedded engine is kept running until the connections are let
// go. Set once at the start, before any database is attached.
void SinyalleKapanisiKur();
// What the signal does (once): the main window or the start window closes without questions, then
// the event loops end.
void SinyalleKapat();

// The start benchmark's measure: with KAVLOR_ILK_BOYAMA set in the environment, the window's first
// paint ends the run. When that paint is done, the monotonic clock in nanoseconds
// (CLOCK_MONOTONIC) is written to standard output as one line and Bitir is called (by default the
// event loops end with 0). Without the variable nothing is done.
constexpr const char* IlkBoyamaDegiskeni = "KAVLOR_ILK_BOYAMA";
void IlkBoyamadaBitir(QWidget* Pencere, std::function<void()> Bitir = {});
// Work the window's first paint does not show but its first command needs: done once, right after
// that paint is done (after the clock above, when it is written), or, should a key, a click, a wheel
// turn or a touch reach the program before that, just before it is handled. Nothing is done while the
// window is never painted and no such input comes.
void IlkBoyamadanSonra(QWidget* Pencere, std::function<void()> Is);

} // namespace ProgramBaslangici
