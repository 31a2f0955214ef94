#pragma once
// The buttons of a document that wait for it to be stored (its files, its voucher, its history):
// one text for each, shown under "BELGE KAYITLI DEĞİL" while the document is new.
#include "core/lib/KitaplikEkranArayuzu.h"

#include <QString>

namespace KayitliBelge {

enum TBekleyenIs { biDosyalar, biYevmiye, biKayitGecmisi };

// Why the button waits for the document to be stored.
QString Mesaj(TBekleyenIs Is);

// Whether the document is stored (IslemID >= 0); when it is not, the message box says why Is waits.
bool Kayitli(int IslemID, TBekleyenIs Is, Kitaplik::TMesajResmi Resim = Kitaplik::mrTamam1);

} // namespace KayitliBelge
