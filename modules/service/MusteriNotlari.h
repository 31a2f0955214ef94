#pragma once
// The telephone desk's look-up of a customer's received orders and what was noted on them: the
// orders of one customer or of all, by order date and by due date, with every column of the header
// and the account's title and contact columns beside them; nothing is written.
#include "modules/documents/BelgeListeleri.h"

namespace MusteriNotlari {

struct TGorusmeNotlariFiltresi {
    QString CariKodu;         // empty: every customer
    TDateTime Tarih1, Tarih2; // order date, each side off while empty
    TDateTime Vade1, Vade2;   // due date likewise; a set side leaves out orders without one
};

// The received orders of the filter, oldest first: every ISLEMLISTE column, and the account's
// CARI_UNVANI, CARI_ADRESI, CARI_IS_TELEFONU1, CARI_CEP_TELEFONU1, CARI_FAKS1, CARI_EPOSTA,
// CARI_VERGI_DAIRESI and CARI_VERGI_NO_TCNO.
BelgeListeleri::TListeSorgusu GorusmeNotlariSorgusu(const TGorusmeNotlariFiltresi& F);

} // namespace MusteriNotlari
