#pragma once
// The monthly Form Ba and Form Bs lists: per counterparty, merged by tax number, the number and the
// VAT-exclusive total of the purchase-side invoices (Ba) or of the sales-side invoices (Bs) of a
// period, floored to whole units per account before the accounts of a tax number are added, and
// kept only from the limit up.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace FormBaBs {

enum TListe { flBa, flBs };

struct TKosullar {
    TDateTime Tarih1, Tarih2; // an empty date selects nothing
    Currency Limit;
    QString Entegre; // "E", "H", empty: both
};

struct TSatir {
    QString GRUPLAMA, KODU, VKNNO, UNVAN, CEPTEL1, CEPTEL2, ISTEL1, ISTEL2, FAKS1, FAKS2, FIRMA_YETKILI,
        MUHASEBE_YETKILI;
    int ULKE = 0;
    int Sayi = 0;   // BASAYI or BSSAYI
    Currency Tutar; // BA or BS
};

// The list's rows by title.
std::vector<TSatir> Listele(fb::Database& Db, TListe Liste, const TKosullar& K);

// The counts and totals of one account for the reconciliation form: its row of the active list and
// the sums of the other list's rows of the same account code.
struct TMutabakat {
    QString CARI_KOD;
    int BASAYI = 0, BSSAYI = 0;
    Currency BA, BS;
};
TMutabakat MutabakatKaydi(const TSatir& Satir, TListe Aktif, const std::vector<TSatir>& Diger);

// The tab captions: "ALIŞLAR formBa (12 Firma)".
QString SekmeBasligi(TListe Liste, int Adet);

} // namespace FormBaBs
