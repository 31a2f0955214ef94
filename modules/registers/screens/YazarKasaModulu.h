#pragma once
// The cash registers wing's commands, added to the program's registry.
void YazarKasaModulunuKaydet();
