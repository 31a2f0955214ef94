#pragma once
// The document browser and the printers screen of the main window, and the main window's commands,
// alerts and hooks that lead to the internal messages.

void IletiModulunuKaydet();
