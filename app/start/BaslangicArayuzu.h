#pragma once
// What the program start asks of the machine and of the rest of the run: the program's version,
// the keyboard's Caps Lock state and, for the crash dialog, the main window, the restart and the
// end of the program. The base gives the program's own answers; tests install fakes
// (BaslangicArayuzunuAyarla). Main thread only.
#include "app/start/ProgramBaslangici.h"

class QWidget;

class TBaslangicArayuzu {
public:
    virtual ~TBaslangicArayuzu() = default;

    // The last row of the program's release history.
    virtual ProgramBaslangici::TProgramSurumu ProgramSurumu();
    // The X server's keyboard state; off when it cannot be known.
    virtual bool BuyukHarfKilidiAcik();
    // The window the crash report is centred on: the main window once it exists (none: the screen).
    virtual QWidget* AnaPencere();
    // Starts the same program with the same arguments, detached; false when it could not.
    virtual bool YenidenBaslat();
    // Leaves the event loop with exit code 1.
    virtual void Sonlandir();
};

// Not owned; nullptr restores the program's own.
void BaslangicArayuzunuAyarla(TBaslangicArayuzu* Arayuz);
TBaslangicArayuzu& BaslangicArayuzu();
