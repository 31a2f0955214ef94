#pragma once
// The stock wing's registration: its screen classes, ribbon commands and rights definitions.

// Adds them to the module registry; called once at the program's start. The warehouse list and
// card are opened by the warehouse fields of the documents and vouchers, not by name.
void StokModulunuKaydet();
