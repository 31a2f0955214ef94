#pragma once
// The ledger wing's registration: its screens (voucher list, journal book, subsidiary ledger,
// trial balance, chart of accounts) by class name, and the journal voucher dialog behind the
// documents' "show voucher" command.

// Adds them to the module registry; called once at the program's start.
void MuhasebeModulunuKaydet();
