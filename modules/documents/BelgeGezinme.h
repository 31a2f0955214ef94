#pragma once
// The previous and next document of a kind, for the previous and next buttons of the voucher
// screens: by date, then id, then document number.
#include "platform/types/DateTime.h"

namespace fb {
class Database;
}

namespace OrtakIslemler {

// The document of the kind before the current one (dated on or before Tarih), 0 when there is
// none. Without a current document (id 0 or less) the latest one up to the date. At the first
// document "Bu işlem ilk kayıtdır." is shown and 0 returned; with none at all nothing is shown.
int OncekiBelgeAc(fb::Database& Db, int IslemKodu, int IslemID, TDateTime Tarih);
// The document after the current one (dated on or after Tarih), as above; "Bu işlem son
// kayıtdır." at the last one, "İşlem Bulunamadı." when the kind has none from the date on.
int SonrakiBelgeAc(fb::Database& Db, int IslemKodu, int IslemID, TDateTime Tarih);

} // namespace OrtakIslemler
