#pragma once
// The members wing's screens, ribbon commands and rights, added to the program's registry.
void UyelerModulunuKaydet();
