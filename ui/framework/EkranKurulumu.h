#pragma once
// The one place at start-up that puts the program's screens behind the lower layers: the message
// box, busy cursor, progress bar and result pop-up behind the library's screen interface, the form
// helpers behind the record routines, and the plain system box behind the design model's plain
// messages. The main window calls it when it is created, with its result pop-up.
class TIslemMesaji;

// IslemMesaji may be none (no pop-up is shown then); not owned.
void EkranArayuzleriniKur(TIslemMesaji* IslemMesaji);
// Back to the silent stand-ins (the main window's destruction, tests).
void EkranArayuzleriniKaldir();
