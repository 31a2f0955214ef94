#pragma once
// The documents wing's registration: its screen classes, ribbon commands and rights definitions.

// Adds them to the module registry; called once at the program's start. The wing's one screen so
// far, the record's change log, is opened by its callers and is not known by name.
void BelgelerModulunuKaydet();
