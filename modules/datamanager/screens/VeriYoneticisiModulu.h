#pragma once
// The data manager's wing (the SQL console): its right. The main window opens it from a hidden key.

void VeriYoneticisiModulunuKaydet();
