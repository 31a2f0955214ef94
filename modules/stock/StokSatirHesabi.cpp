/*
 * Derives a stock line's amounts as a chain: quantity times price, discounts, subtotal, ÖTV, VAT,
 * withholding, stoppage, total. AlanlariHesapla enters that chain at the point that belongs to the
 * changed editor and recomputes what depends on it. Rounding runs on integer ten-thousandths
 * through yuvarla and Kurus; floating point comes in only with the quantity, the unit price or a
 * typed total. A typed total is kept, so it can disagree with its parts; ToplamlariKontrolEt
 * measures that difference and FarkiKdvyeEkle settles it.
 */
#include "modules/stock/StokSatirHesabi.h"

#include <cmath>

namespace StokSatirHesabi {

namespace {

constexpr int64_t S = Currency::Scale;

// Pay / Payda (in ten-thousandths) to a multiple of Birim ten-thousandths, halves up.
Currency yuvarla(__int128 Pay, __int128 Payda, int64_t Birim) {
    // TabanBol floors correctly only for a positive divisor, so the sign is moved to Pay.
    if (Payda < 0) {
        Pay = -Pay;
        Payda = -Payda;
    }
    if (Payda == 0) Payda = 1;
    const __int128 b = __int128(Birim) * Payda;
    // Half a unit added before the floor sends halves toward plus infinity: with Birim 100 and
    // Payda 1, 150 gives 200 and -150 gives -100.
    return Currency::fromRaw(int64_t(TabanBol(2 * Pay + b, 2 * b) * Birim));
}

int64_t birim(int Basamak) {
    // The step in ten-thousandths that yuvarla takes: 100 for two places, 1 for four.
    int64_t b = 1;
    for (int i = Basamak; i < 4; ++i)
        b *= 10;
    return b;
}

// R(x): a double to the kuruş, taken first to the nearest ten-thousandth.
Currency kurus(long double x) {
    if (!std::isfinite(x)) return Currency();
    // This first rounding absorbs binary error: the double 1.005 lies slightly below that value,
    // becomes 10050 here and ends as 1.01 instead of 1.00.
    const long double olcekli = std::nearbyintl(x * (long double)S);
    if (olcekli >= 9.2e18L || olcekli <= -9.2e18L) return Currency::fromDouble(double(x));
    return Kurus(Currency::fromRaw(int64_t(olcekli)));
}

// R(Oran x Tutar / 100).
Currency yuzdesi(Currency Tutar, Currency Oran) {
    // Both raw values carry the scale, so it is divided out once: 200.00 at 18 percent is 2000000
    // x 180000 / 1000000 = 360000, that is 36.00.
    return yuvarla(__int128(Tutar.raw()) * Oran.raw(), __int128(100) * S, 100);
}

// Pay / Payda x 100 at four places; a zero divisor counts as 1.
Currency oranBul(Currency Pay, Currency Payda) {
    const __int128 bolen = Payda.raw() == 0 ? S : Payda.raw();
    return yuvarla(__int128(Pay.raw()) * 100 * S, bolen, 1);
}

QString genelSayi(Currency x) {
    QString t = x.toFixed(4, u',');
    // The four decimals guarantee a comma, which stops the loop before the whole part: 100,0000
    // ends as 100, not 1.
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u',')) t.chop(1);
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

} // namespace

Currency Kurus(Currency x) {
    // In 64 bits where it cannot overflow: the document lines settle every amount through here.
    const int64_t r = x.raw();
    if (r > INT64_MIN / 2 && r < INT64_MAX / 2) {
        const int64_t a = r + 50;
        int64_t q = a / 100;
        // Integer division truncates toward zero, so a negative remainder needs one less to be a
        // floor: -151 gives a = -101, q = -2 and the result -0.02.
        if (a % 100 != 0 && a < 0) q -= 1;
        return Currency::fromRaw(q * 100);
    }
    return yuvarla(x.raw(), 1, 100);
}

Currency ZincirIskonto(Currency Tutar, const std::array<Currency, 8>& Oranlar, int Basamak) {
    const int64_t b = birim(Basamak);
    Currency kalan = Tutar, toplam;
    for (const Currency& oran : Oranlar) {
        if (oran.raw() == 0) continue;
        // 100.00 with rates 10 and 5 gives 10.00, then 5 percent of the remaining 90.00, 4.50; the
        // sum is 14.50.
        const Currency pay = yuvarla(__int128(kalan.raw()) * oran.raw(), __int128(100) * S, b);
        toplam += pay;
        kalan -= pay;
    }
    return toplam;
}

bool AlanlariHesapla(TSatirDegerleri& s, const QString& AlanAdi, const TTevkifatHesabi& Tevkifat) {
    auto miktarKontrol = [&] {
        if (s.aMiktar <= 0) s.aMiktar = 1;
    };
    auto tutar = [&] { s.aToplam = kurus((long double)s.aMiktar * s.aFiyat); };
    auto iskontolar = [&] { s.aISKtutar = Kurus(ZincirIskonto(s.aToplam, s.aIskOran, 2)); };
    auto kdv = [&] { s.aKDVTutar = yuzdesi(s.aAraToplam + s.aOTVtutar, s.aKDVoran); };
    auto tevkifat = [&] {
        if (Tevkifat) s.aKdvTevkifatTutari = Tevkifat(s.aKDVTutar);
    };
    auto toplam = [&] {
        s.aGToplam = s.aAraToplam + s.aKDVTutar + s.aOTVtutar + s.aOzelIslemV -
                     (s.aStopajTutar + s.aKdvTevkifatTutari);
    };
    // Each step reads what the earlier ones stored, so the order matters: ÖTV needs the subtotal,
    // VAT needs both, and withholding needs the VAT.
    auto ileri = [&](bool Toplamla) {
        s.aAraToplam = Kurus(s.aToplam - s.aISKtutar);
        s.aOTVtutar = yuzdesi(s.aAraToplam, s.aOTVoran);
        kdv();
        tevkifat();
        s.aStopajTutar = yuzdesi(s.aAraToplam, s.aStopajOran);
        if (Toplamla) toplam();
    };

    const QString& a = AlanAdi;
    if (a == QLatin1String("aMiktar")) {
        tutar();
        iskontolar();
        ileri(true);
    } else if (a == QLatin1String("aFiyat")) {
        miktarKontrol();
        tutar();
        iskontolar();
        ileri(true);
    } else if (a == QLatin1String("aToplam")) {
        miktarKontrol();
        // The price stays an unrounded double, so that multiplying it by the quantity leads back
        // to the typed amount.
        s.aFiyat = s.aToplam.toDouble() / s.aMiktar;
        iskontolar();
        ileri(true);
    } else if (a == QLatin1String("aIskOran") || (a.startsWith(QLatin1String("aIskOran")) && a.size() == 9 &&
                                                  a.at(8) >= u'2' && a.at(8) <= u'8')) {
        iskontolar();
        ileri(true);
    } else if (a == QLatin1String("aISKtutar")) {
        s.aIskOran[0] = oranBul(s.aISKtutar, s.aToplam);
        // One amount cannot be split back over eight rates, so the first takes it whole. The typed
        // amount itself is not recomputed from the rounded rate.
        for (size_t i = 1; i < s.aIskOran.size(); ++i)
            s.aIskOran[i] = Currency();
        ileri(true);
    } else if (a == QLatin1String("aOTVoran")) {
        s.aOTVtutar = yuzdesi(s.aAraToplam, s.aOTVoran);
        kdv();
        tevkifat();
        toplam();
    } else if (a == QLatin1String("aOTVtutar")) {
        s.aOTVoran = oranBul(s.aOTVtutar, s.aAraToplam);
        kdv();
        tevkifat();
        toplam();
    } else if (a == QLatin1String("aStopajOran")) {
        s.aStopajTutar = yuzdesi(s.aAraToplam, s.aStopajOran);
        toplam();
    } else if (a == QLatin1String("aStopajTutar")) {
        s.aStopajOran = oranBul(s.aStopajTutar, s.aAraToplam);
        kdv();
        tevkifat();
        toplam();
    } else if (a == QLatin1String("aKDVTutar") || a == QLatin1String("aKdvTevkifatTutari") ||
               a == QLatin1String("aOzelIslemV")) {
        toplam();
    } else if (a == QLatin1String("aGToplam")) {
        // Back from a total typed with VAT: only the VAT rate and the first discount are taken out.
        miktarKontrol();
        const long double g = s.aGToplam.toDouble();
        const long double kdvOrani = s.aKDVoran.toDouble();
        const Currency v = kdvOrani <= 0 ? Currency() : kurus(g - g / (1 + kdvOrani / 100));
        const Currency n = Kurus(s.aGToplam - v);
        const long double i = s.aIskOran[0].toDouble();
        long double bolen = 1 - i / 100;
        if (bolen == 0) bolen = 1;
        // A total of 118.00 with 18 percent VAT, 10 percent discount and quantity 2 gives v =
        // 18.00, n = 100.00, d = 11.11 and a price of 55.555.
        const Currency d = i <= 0 ? Currency() : kurus((long double)n.toDouble() / bolen - n.toDouble());
        s.aFiyat = double((long double)(n + d).toDouble() / s.aMiktar);
        tutar();
        iskontolar();
        // The typed total is left standing, and any rounding gap shows up in ToplamlariKontrolEt.
        ileri(false);
    } else {
        return false;
    }
    return true;
}

TToplamKontrolu ToplamlariKontrolEt(const TSatirDegerleri& s) {
    TToplamKontrolu k;
    // Every part is money of four places already, so the sums need no further rounding.
    k.Borc = s.aGToplam + s.aStopajTutar + s.aKdvTevkifatTutari;
    k.Alacak = s.aAraToplam + s.aKDVTutar + s.aOTVtutar + s.aOzelIslemV;
    return k;
}

QString ToplamFarkiSorusu(const TToplamKontrolu& k) {
    return QStringLiteral("Borç Toplamı=") + genelSayi(k.Borc) + QStringLiteral(" Alacak Toplamı=") +
           genelSayi(k.Alacak) + QStringLiteral(" Fark:") + genelSayi(k.Fark()) +
           QStringLiteral(
               " TL Toplamlarda hata var Yuvarlama farklarından kaynaklanabilir. Fark KDV Tutarı ile "
               "düzeltilsinmi");
}

void FarkiKdvyeEkle(TSatirDegerleri& s, const TToplamKontrolu& k) {
    // VAT counts only on the credit side, so adding the signed difference makes both sides equal.
    s.aKDVTutar += k.Fark();
}

} // namespace StokSatirHesabi
