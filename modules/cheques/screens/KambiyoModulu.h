#pragma once
// The cheques and notes wing's registration: its screen classes, ribbon commands and rights.
#include "platform/types/DateTime.h"

#include <QString>

// Called once at the program's start. The movement history of a document is a dialog opened by
// the screens that list cheques and notes, not by name; each slip kind opens its host screen by
// class name.
void KambiyoModulunuKaydet();

namespace KambiyoEkranlari {

// Shows the slip host screen of this class name (e.g. "TAlinanCek_Giris_Cari") in the work area
// with a new slip on the account; nothing when the user has no right to the screen.
void YeniBordroAc(const QString& SinifAdi, const QString& CariKodu);
// The stored files of a cheque or note (one file kind for every document kind); nothing for a
// document not stored yet.
void DosyaListesiAc(int KayitNo, const QString& BelgeNo, TDateTime Vadesi, const QString& CariKod);

} // namespace KambiyoEkranlari
