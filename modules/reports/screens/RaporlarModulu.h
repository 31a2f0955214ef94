#pragma once
// The reports wing's registration: its screens, ribbon commands and rights.
void RaporlarModulunuKaydet();
