#pragma once
// The bank, cash and rates wing's screens, commands, rights and program-wide pickers, and its
// voucher screens by the names the ribbon, the document opener and the stored rights know them by.
#include <QString>

void FinansModulunuKaydet();

namespace FinansEkranlari {

// A new voucher of that screen class for the account, shown in the work area as from the ribbon
// (nothing when the class is not registered or the user may not open it).
void YeniDekontAc(const QString& SinifAdi, const QString& CariKodu);

} // namespace FinansEkranlari
