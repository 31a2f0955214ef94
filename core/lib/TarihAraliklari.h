#pragma once
// The named periods of the date ranges on list and report screens: the fixed list of their
// captions, the two dates of a chosen period and the check of a typed range.
#include "platform/types/DateTime.h"

#include <QStringList>

namespace TarihAraliklari {

// The 22 items in their fixed order; the empty ones are separators.
const QStringList& TarihAraligiListesi();

// The first and last date of the item at Index, for the working year and today: false (dates
// untouched) for a separator or an index outside the list. The empty date is 0.
bool TarihAraligiHesapla(int Index, int CalisilanYil, TDateTime Bugun, TDateTime& IlkTarih,
                         TDateTime& SonTarih);

// The item a period combo without a selection starts with: "Bu Yıl ve Sonraki Yıl".
int TarihAraligiBugun();

// False, after the message, when both dates are set and the first is after the last.
bool TarihAraligiKontrol(TDateTime IlkTarih, TDateTime SonTarih);

} // namespace TarihAraliklari
