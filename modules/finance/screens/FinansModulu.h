#pragma once
// The finance wing's registration: its voucher screens by the names the ribbon, the document
// opener and the stored rights know them by.
#include <QString>

// Called once at the program's start.
void FinansModulunuKaydet();

namespace FinansEkranlari {

// A new voucher of that screen class for the account, shown in the work area as from the ribbon
// (nothing when the class is not registered or the user may not open it).
void YeniDekontAc(const QString& SinifAdi, const QString& CariKodu);

} // namespace FinansEkranlari
