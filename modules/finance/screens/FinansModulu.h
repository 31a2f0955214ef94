#pragma once
// The bank, cash and rates wing's screens, commands, rights and program-wide pickers.
void FinansModulunuKaydet();
