#pragma once
// The current-accounts wing's registration: its screen classes, ribbon commands and rights
// definitions.

// Adds them to the module registry; called once at the program's start.
void CariModulunuKaydet();
// The wing's screen classes and the program-wide account pick list (part of the above; also for
// tools that show the screens without the rights).
void CariEkranlariniKaydet();
// The slips and report screens of the wing (part of the routine above; a second call replaces them).
void CariRaporEkranlariniKaydet();
