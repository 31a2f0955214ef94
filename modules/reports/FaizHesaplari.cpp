/*
 * Computes interest, due texts and average due dates from values passed in, with no state between
 * calls. Yaslandir is the main path: it walks the rows twice, once for the past-due part and once
 * for the rest, charges interest through KademeliFaiz and turns weighted sums into dates through
 * TamGun. It works on the absolute balance and restores the sign at the end.
 */
#include "modules/reports/FaizHesaplari.h"

#include <cmath>

namespace FaizHesaplari {

namespace {

// Whole days of a date (the time of day dropped).
long long Gunu(TDateTime t) {
    return (long long)std::floor(t.value);
}

// The whole-day part of a ratio of two money values, toward zero; a divisor of 0 divides by 1.
long long TamGun(__int128 Pay, int64_t Payda) {
    // Both raw values carry the same money scale, so it cancels and whole days remain. A remainder
    // is dropped toward zero: -100 over 70 gives -1.
    if (Payda == 0) Payda = Currency::Scale;
    return (long long)(Pay / Payda);
}

} // namespace

Currency KademeliFaiz(Currency YillikOran, Currency Tutar, int YillikGun, Currency Gun) {
    // Rate 10 on 100.00 for 30 days of a 365-day year: 1000 / 36500 becomes 0.0274, times 30 is
    // 0.8220. TekYuvarlamaFaiz gives 0.8219 for the same input.
    const Currency payda(int64_t(YillikGun) * 100);
    if (payda == Currency()) return Currency();
    return (YillikOran * Tutar / payda) * Gun;
}

Currency TekYuvarlamaFaiz(Currency YillikOran, Currency Tutar, int YillikGun, double Gun) {
    if (YillikGun == 0) return Currency();
    return Currency::fromDouble(YillikOran.toDouble() * Tutar.toDouble() * Gun / (double(YillikGun) * 100.0));
}

long long YuvarlaCift(double x) {
    return (long long)std::nearbyint(x); // the default rounding mode rounds halves to even
}

QString VadeDurumu(Currency Gun) {
    const double gecen = -Gun.toDouble();
    const long long n = YuvarlaCift(gecen);
    // The sign is tested before rounding, so 0.4 days past due reads "0 Geçmiş", not "0 Var".
    if (gecen > 0) return QString::number(n) + QStringLiteral(" Geçmiş");
    return QString::number(n < 0 ? -n : n) + QStringLiteral(" Var");
}

TOrtalama AgirlikliOrtalama(const std::vector<TVadeliTutar>& Satirlar) {
    TOrtalama r;
    Currency s;
    for (const TVadeliTutar& v : Satirlar) {
        r.Toplam += v.Tutar;
        s += Currency::fromDouble(v.Vade.value) * v.Tutar;
    }
    const Currency bolen = r.Toplam == Currency() ? Currency(1) : r.Toplam;
    r.Vade = (s / bolen).toDouble();
    return r;
}

// Rows must come latest due date first. Example with D = 100, B = 100 and rows (due 110, 30), (95,
// 50), (90, 40): the walk stops at the third row with 20 too much, leaving 70 past due, averaged
// to day 94, and 30 not yet due on day 110.
TYaslandirma Yaslandir(const std::vector<TYaslandirmaSatiri>& VadeAzalan, TDateTime D, Currency B,
                       Currency YillikOran, int YillikGun) {
    TYaslandirma r;
    if (B == Currency()) return r;
    const long long d = Gunu(D);
    const Currency mutlakB = B < Currency() ? -B : B;

    // Past-due part: the walk goes back from the latest due date until the balance is used up.
    Currency kum, w;
    long long c = 0, dd = 0, e = 0;
    bool cVar = false;
    for (const TYaslandirmaSatiri& s : VadeAzalan) {
        const long long v = Gunu(s.Vade);
        kum += s.Tutar;
        if (v <= d) {
            if (!cVar) {
                c = v;
                cVar = true;
            }
            // Weights are day distances from the first past-due row, not full day numbers; here e
            // is 0 for day 95 and -5 for day 90.
            e = v - c;
            dd = d - v;
            r.VadesiGecmis += s.Tutar;
            r.Faiz += KademeliFaiz(YillikOran, s.Tutar, YillikGun, Currency(int64_t(dd)));
            w += s.Tutar * int64_t(e);
        }
        if (kum >= mutlakB) {
            // Only the last row can overshoot, so the excess is taken back with that row's own
            // days, dd and e. In the example w goes from -200 to -100.
            const Currency fazla = kum - mutlakB;
            r.VadesiGecmis -= fazla;
            r.Faiz -= KademeliFaiz(YillikOran, fazla, YillikGun, Currency(int64_t(dd)));
            w -= fazla * int64_t(e);
            if (cVar) r.GecmisOrtalama = TDateTime(double(c + TamGun(w.raw(), r.VadesiGecmis.raw())));
            break;
        }
    }

    // Not-yet-due part: every row due after D.
    Currency wv;
    long long cv = 0;
    bool cvVar = false;
    for (const TYaslandirmaSatiri& s : VadeAzalan) {
        const long long v = Gunu(s.Vade);
        if (v <= d) continue;
        if (!cvVar) {
            cv = v;
            cvVar = true;
        }
        r.Vadeli += s.Tutar;
        wv += s.Tutar * int64_t(v - cv);
    }
    if (r.Vadeli > Currency()) r.VadeliOrtalama = TDateTime(double(cv + TamGun(wv.raw(), r.Vadeli.raw())));

    if (B < Currency()) {
        r.VadesiGecmis = -r.VadesiGecmis;
        r.Faiz = -r.Faiz;
        r.Vadeli = -r.Vadeli;
    }

    const bool g = !r.GecmisOrtalama.isEmpty(), vv = !r.VadeliOrtalama.isEmpty();
    if (g && vv) {
        const long long go = Gunu(r.GecmisOrtalama), vo = Gunu(r.VadeliOrtalama);
        const long long sonra = std::max(go, vo), once = std::min(go, vo);
        // The overall date starts at the later average and moves back by the earlier part's share
        // of the balance: 110 + 70 × (94 - 110) / 100 gives day 99. The parts already carry the
        // balance's sign here, so the weight is made positive again.
        Currency a = go <= vo ? r.VadesiGecmis : r.Vadeli;
        if (a < Currency()) a = -a;
        r.Genel = TDateTime(double(sonra + TamGun(__int128(a.raw()) * (once - sonra), mutlakB.raw())));
    } else if (g) {
        r.Genel = r.GecmisOrtalama;
    } else if (vv) {
        r.Genel = r.VadeliOrtalama;
    }
    return r;
}

} // namespace FaizHesaplari
