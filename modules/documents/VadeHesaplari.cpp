/*
 * Works out average due dates, discount and present value from amounts and their due dates.
 * OrtalamaVadeHesapla averages 360-day differences from a base date, while GridOrtalamaVadeTarihi
 * averages the date values themselves. GridBugunkuDeger only fetches the rate for BugunkuDeger.
 */
#include "modules/documents/VadeHesaplari.h"

#include "core/lib/Donusumler.h"
#include "core/lib/ProgramAyarlari.h"

#include <cmath>
#include <cstdlib>

namespace OrtakIslemler {

namespace {

Currency Para(long double v) {
    return Currency::fromDouble(double(v));
}

} // namespace

Currency VadeTutarToplami(const QList<TVadeSatiri>& Satirlar) {
    Currency t;
    for (const TVadeSatiri& s : Satirlar)
        t += s.Tutar;
    return t;
}

// 100 due in 30 days and 300 in 60 give 21000 / 400, so 52.5 days after BazTarih.
TDateTime OrtalamaVadeHesapla(const QList<TVadeSatiri>& Satirlar, TDateTime BazTarih) {
    Currency s;
    for (const TVadeSatiri& r : Satirlar)
        s += r.Tutar * int64_t(Donusumler::GunFarki360(BazTarih, r.Vade));
    Currency t = VadeTutarToplami(Satirlar);
    // A zero total is replaced by 1 to avoid dividing by zero; an empty list gives BazTarih.
    if (t == Currency()) t = Currency::fromRaw(Currency::Scale);
    return TDateTime(BazTarih.value + (s / t).toDouble());
}

TDateTime GridOrtalamaVadeTarihi(const QList<TVadeSatiri>& Satirlar) {
    Currency w, t;
    for (const TVadeSatiri& r : Satirlar) {
        // Zero and negative amounts carry no weight here.
        if (r.Tutar <= Currency()) continue;
        w += Para((long double)r.Tutar.toDouble() * r.Vade.value);
        t += r.Tutar;
    }
    if (t == Currency()) t = Currency::fromRaw(Currency::Scale);
    return TDateTime(w.toDouble() / t.toDouble());
}

Currency ReeskontHesapla(int Baz, TDateTime Tarih1, TDateTime Tarih2, Currency Tutar, Currency Oran) {
    // Whole days between the two moments, without sign.
    const long long ms = std::llround(std::fabs((long double)Tarih2.value - Tarih1.value) * 86400000.0L);
    const long double n = (long double)(ms / 86400000LL);
    const long double oran = Oran.toDouble();
    // With base 360, rate 36, 100 days and 1000, it is 3600000 / 39600, about 90.91.
    long double payda = (long double)Baz * 100 + oran * n;
    if (payda == 0) payda = 1;
    return Para((long double)Tutar.toDouble() * oran * n / payda);
}

Currency BugunkuDeger(const QList<TVadeSatiri>& Satirlar, TDateTime BazTarih, Currency YillikFaiz) {
    Currency i;
    // 36000 is 360 days times 100 percent: 1000 at 36 percent for 30 days loses 30.
    for (const TVadeSatiri& r : Satirlar)
        i += Para((long double)YillikFaiz.toDouble() * r.Tutar.toDouble() / 36000.0L *
                  Donusumler::GunFarki360(BazTarih, r.Vade));
    return VadeTutarToplami(Satirlar) - i;
}

Currency GridBugunkuDeger(const QList<TVadeSatiri>& Satirlar, TDateTime BazTarih) {
    Variant v;
    AyarDegeriOku(16, v);
    Currency oran;
    // An empty setting leaves the rate zero, so the result is the plain total.
    if (!v.isNullOrEmpty()) oran = Currency::fromDouble(v.toDouble());
    return BugunkuDeger(Satirlar, BazTarih, oran);
}

} // namespace OrtakIslemler
