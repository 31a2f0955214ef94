#pragma once
// What the screen framework needs of the main window: the notice that a screen command starts or
// ends, its progress bar, and the status line that shows the busy cursor's description. The
// main window implements it and installs itself when it is created (AnaPencereAyarla); tests
// install a fake. With none installed every notice is dropped.
#include <QString>
#include <cstdint>

class QWidget;
class TFrameKontrol;
enum TFrameKomutu : int;
namespace FrxCxReport {
class TfrxcxReport;
}

// The main window's private message for a screen command: 1 at its start, 0 at its end.
inline constexpr int WM_APP = 0x8000;
inline constexpr int WM_FRAMEKOMUTU = WM_APP + 2736; // 35504

class TAnaPencereArayuzu {
public:
    virtual ~TAnaPencereArayuzu() = default;

    // WM_FRAMEKOMUTU, sent synchronously: the main window disables its ribbon while WParam is 1
    // and sets KomutCalisiyor to WParam ≠ 0.
    virtual void FrameKomutMesaji(int WParam) = 0;
    // The busy cursor's description on show changed (the status line).
    virtual void KumSaatiAciklamasiDegisti(const QString&) {}
    // The progress bar (the meaning of the arguments is the library's, KitaplikEkranArayuzu.h).
    virtual void IslemDurumuBaslat(int32_t, bool, bool, double) {}
    virtual void IslemDurumuIlerlet(bool, const QString&, double) {}
    virtual void IslemDurumuMetni(const QString&) {}
    virtual void IslemDurumuBitir() {}
    // The main window's screen opener: brings the screen to the front (Goster: and shows it).
    virtual void FrameGoster(TFrameKontrol*, bool /*Goster*/) {}
    // A screen came to the front of the work area by the framework's own opener (one screen opening
    // another): the main window shows its title, its commands and its panel.
    virtual void FrameGosterildi(TFrameKontrol*) {}
    // Sets up the ribbon commands of the screen again (after its view-only mode changed).
    virtual void FrameKomutlariniAyarla(TFrameKontrol*) {}
    // The active screen's changed state flipped (the change mark on the main window).
    virtual void FrameDegisikligi(TFrameKontrol*) {}
    // A screen command ended after Milisaniye milliseconds.
    virtual void KomutSuresi(TFrameKontrol*, TFrameKomutu, int64_t /*Milisaniye*/) {}
    // A screen was made in the work area (before its OnCreate).
    virtual void FrameOlusturuldu(QWidget* /*Frame*/) {}
    // Fills a report's fixed variables (firm, user, logo) when the preview loads its design.
    virtual void BaskiSabitDegiskenleri(FrxCxReport::TfrxcxReport&) {}
};

// Not owned; nullptr when the main window goes.
void AnaPencereAyarla(TAnaPencereArayuzu* Ana);
TAnaPencereArayuzu* AnaPencere();
