#pragma once
// The firm's captions and optional items on an entry screen (its layout items named by the fixed
// convention of the special codes, dates, amounts and optional groups), and the refresh that makes
// the screen's code editors run their exit handling again.
class QWidget;

namespace EkranOgeleri {

// Applies the firm's settings to the layout items the screen holds itself (not those of frames
// embedded in it). None: the active screen of the work area; without one, or without the
// settings, nothing happens.
void OzelKodBasliklariniAyarla(QWidget* Kap = nullptr);

// Every plain code editor of the screen (exactly the button editor classes, not classes derived
// for other kinds of value) runs its exit handling again: the code is validated and the name
// beside it shown anew. None: the active screen.
void ButonEditleriYenile(QWidget* Kap = nullptr);

} // namespace EkranOgeleri
