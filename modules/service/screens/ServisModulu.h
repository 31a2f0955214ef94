#pragma once
// The telephone orders, agenda and technical service wing's screens, commands and rights, added to the
// program's registry.
void ServisModulunuKaydet();
