#pragma once
// The main window's own tools: the software update and "Hakkında", and the internet tab's start
// address.

void AracModulunuKaydet();
