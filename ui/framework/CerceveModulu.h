#pragma once
// The framework's own module: its base form classes, known by name to the openers.

// Adds them to the module registry; called once at the program's start, before the other modules.
void CerceveModulunuKaydet();
