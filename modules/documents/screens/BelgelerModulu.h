#pragma once
// The documents wing's registration: its screen classes, ribbon commands and rights definitions,
// and the record services the card bases of every wing use (history rows, the history window,
// the print counter).

// Adds them to the module registry and installs the record services; called once at the
// program's start. The wing's one screen so far, the record's change log, is opened by its
// callers and is not known by name.
void BelgelerModulunuKaydet();

// How many of the integrator's clients the registration installs (the send dialog's sender, the
// e-invoice views, the user query) were made so far in the session: each is made at its first use.
int EntegratorIstemcisiSayisi();
