#pragma once
// The tools' wing (the SQL monitor, the calculator): the monitor's right. The main window opens
// them from its hidden keys and its application menu.

void AracEkranlariniKaydet();
