#pragma once
// Average due dates, rediscount and present values of the papers of a slip or report. The rows are
// the amount and due date of each paper, in data order, as a grid's data hands them over; sums are
// money, each product rounded to money as it is added.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QList>

namespace OrtakIslemler {

struct TVadeSatiri {
    Currency Tutar;
    TDateTime Vade; // the empty date when the paper has none
};

// The footer sum of the amounts.
Currency VadeTutarToplami(const QList<TVadeSatiri>& Satirlar);
// Base date plus the amount-weighted days (months of 30 days) to each due date.
TDateTime OrtalamaVadeHesapla(const QList<TVadeSatiri>& Satirlar, TDateTime BazTarih);
// The amount-weighted average of the dates of papers with an amount above 0; 0 when there is none.
TDateTime GridOrtalamaVadeTarihi(const QList<TVadeSatiri>& Satirlar);
// Inner discount of an amount due between the two dates at the annual rate in percent, on a year
// of Baz days (360 or 365; 0 leaves the amount itself when rate and days are not 0).
Currency ReeskontHesapla(int Baz, TDateTime Tarih1, TDateTime Tarih2, Currency Tutar, Currency Oran);
// The footer sum less the outer discount of each paper from the base date at the annual rate.
Currency BugunkuDeger(const QList<TVadeSatiri>& Satirlar, TDateTime BazTarih, Currency YillikFaiz);
// The same at the firm's annual interest rate (setting 16).
Currency GridBugunkuDeger(const QList<TVadeSatiri>& Satirlar, TDateTime BazTarih);

} // namespace OrtakIslemler
