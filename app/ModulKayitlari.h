#pragma once
// The modules' registration at the program's start: each wing adds its screen classes, ribbon
// commands, module menu entries and rights definitions to the module registry, in a fixed order.

// The shell's own module: the welcome page and the main window's command table.
void AnaModulunuKaydet();

// Every wing's routine and the shell's, in the order each states in its folder's CMakeLists.txt
// (kv_wing, kv_module_routine); the build writes this routine from the wings' folders.
void KanatlariKaydet();

// Every module of the program in order (the framework, the wings, the shell); a second call does
// nothing. Called before the start window or the main window is made.
void ModulleriKaydet();
