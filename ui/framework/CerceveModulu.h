#pragma once
// The framework's own module: its base form classes, known by name to the openers, and the rights
// definitions of the areas whose screens have no wing of their own yet.

// Adds them to the module registry; called once at the program's start, before the other modules.
void CerceveModulunuKaydet();
