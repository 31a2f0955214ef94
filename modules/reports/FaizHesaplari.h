#pragma once
// Interest and average due dates of an account's open items, computed without the database: the
// stepwise-rounded simple interest of the interest calculator and the ageing, the once-rounded one
// of the open documents list, the due status text, the spreading of a balance over the latest-due
// documents and the ageing of one balance into its past-due and not-yet-due parts. Dates are day
// numbers; money is rounded to four decimals, ties to even, at each step named below.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace FaizHesaplari {

// round(round(round(Oran × Tutar) / (YillikGun × 100)) × Gun): the daily interest is money before it
// is multiplied by the days.
Currency KademeliFaiz(Currency YillikOran, Currency Tutar, int YillikGun, Currency Gun);
// YillikOran × Tutar × Gun / (YillikGun × 100) in floating point, rounded once.
Currency TekYuvarlamaFaiz(Currency YillikOran, Currency Tutar, int YillikGun, double Gun);

// Halves to even.
long long YuvarlaCift(double x);

// "30 Geçmiş" for an item 30 days past due at the reference date (Gun = due − reference = −30),
// "10 Var" for one due in 10 days, "0 Var" on the day.
QString VadeDurumu(Currency Gun);

// One amount with its due date, as the rows of a list hand them over.
struct TVadeliTutar {
    TDateTime Vade;
    Currency Tutar;
};

// The amount-weighted average due date of the rows, each product rounded to money as it is added,
// and the sum; a sum of 0 divides by 1. The average keeps its fraction of a day; 0 means none.
struct TOrtalama {
    Currency Toplam;
    double Vade = 0;
};
TOrtalama AgirlikliOrtalama(const std::vector<TVadeliTutar>& Satirlar);

// A row of the account ageing: its due date (the date when it has none) and its amount on the side
// of the balance.
struct TYaslandirmaSatiri {
    TDateTime Vade;
    Currency Tutar;
};

struct TYaslandirma {
    Currency VadesiGecmis, Faiz, Vadeli;             // G, its interest F, V
    TDateTime GecmisOrtalama, VadeliOrtalama, Genel; // empty when not set
};

// Ages balance B at date D over the account's rows of B's side, given latest due date first:
// the past-due part is what of B the past-due rows explain once the not-yet-due rows (met first)
// are counted, with simple interest from each due date to D; every not-yet-due row counts in the
// other part. A credit balance gives negative parts.
TYaslandirma Yaslandir(const std::vector<TYaslandirmaSatiri>& VadeAzalan, TDateTime D, Currency B,
                       Currency YillikOran, int YillikGun);

} // namespace FaizHesaplari
