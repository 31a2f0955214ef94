#pragma once
// The maintenance wing: the ledger records' repair screen.

void BakimModulunuKaydet();
