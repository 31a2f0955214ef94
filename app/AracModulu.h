#pragma once
// The power tools of the main window (the SQL console and its kin): their rights and the main
// window's hooks that open them.

void AracModulunuKaydet();
