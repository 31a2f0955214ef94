/*
 * Recalculates one document line after a cell changes and derives from it the record with local,
 * document-currency and report-currency amounts. SatirHesapla enters the chain gross, discount,
 * net, ÖTV, VAT, withholding, stoppage, grand total at the point the changed column affects,
 * working backwards first when a result was typed, and then settles the amounts to the kuruş. The
 * cells passed by reference carry all the state between these steps. BirimDegistir converts only
 * prices, so SatirHesapla with grBirimFiyat has to follow before the amounts match.
 * SatirTutarlariOku reads the cells without changing them, and SatirBilgisiOku adds the
 * descriptive fields around it.
 */
#include "modules/documents/FaturaSatiri.h"

#include "core/db/KitaplikFinans.h"
#include "core/lib/Donusumler.h"
#include "modules/common/DovizKurlari.h"
#include "modules/stock/StokSatirHesabi.h"

#include <cmath>

namespace FaturaSatiri {

namespace {

constexpr int64_t S = Currency::Scale;

// Pay / Payda to the nearest integer, halves toward plus infinity: the program's one rounding rule
// (Donusumler::OndalikYuvarla), here on exact quotients; in 64 bits when both fit well inside.
int64_t yakin(__int128 Pay, __int128 Payda) {
    // The floor steps below need a positive divisor, so a negative one hands its sign to the
    // numerator; oranBul passes one when its base amount is negative.
    if (Payda < 0) {
        Pay = -Pay;
        Payda = -Payda;
    }
    // Below 2^60 the sum 2 * Pay + Payda stays under 3 * 2^60, which fits in 64 bits. Raising the
    // limit to 2^62 would let it overflow.
    constexpr __int128 sinir = __int128(1) << 60;
    if (Pay < sinir && Pay > -sinir && Payda < sinir && Payda > 0) {
        const int64_t a = int64_t(2 * Pay + Payda), b = int64_t(2 * Payda);
        int64_t q = a / b;
        // C++ division truncates toward zero, so a negative quotient with a remainder is lowered
        // by one to get the floor. For -7 / 4, a is -10 and b is 8: the quotient -1 becomes -2.
        // For -5 / 2, a is -8 and b is 4, which divides evenly and gives -2.
        if (a % b != 0 && a < 0) q -= 1;
        return q;
    }
    return int64_t(StokSatirHesabi::TabanBol(2 * Pay + Payda, 2 * Payda));
}

// The exact value Pay / Payda (in ten-thousandths) to the kuruş, halves up.
Currency kurusRasyonel(__int128 Pay, __int128 Payda) {
    if (Payda < 0) {
        Pay = -Pay;
        Payda = -Payda;
    }
    // Tighter than the limit in yakin because of the factors here: 100 * Payda must stay below
    // 2^63, and 100 * 2^56 still does.
    constexpr __int128 sinir = __int128(1) << 56;
    if (Pay < sinir && Pay > -sinir && Payda < sinir) {
        // The common case in 64 bits, which divide several times faster.
        const int64_t a = int64_t(Pay + 50 * Payda), b = int64_t(100 * Payda);
        int64_t q = a / b;
        if (a % b != 0 && a < 0) q -= 1;
        // q counts kuruş and one kuruş is 100 raw units. An amount of 10,005 is raw 100050; adding
        // 50 and dividing by 100 gives 1001, so the result is raw 100100, or 10,01.
        return Currency::fromRaw(q * 100);
    }
    const __int128 q = StokSatirHesabi::TabanBol(Pay + 50 * Payda, 100 * Payda);
    return Currency::fromRaw(int64_t(q * 100));
}

// A product of doubles into a four-place cell: nearest, halves to even.
Currency paraya(long double x) {
    // Scaling happens in long double so that the product is rounded once, at the fourth place.
    // Values near the end of the 64-bit range, infinities and NaN must not reach the integer cast,
    // which is undefined for them.
    const long double olcekli = x * (long double)S;
    if (!std::isfinite(x) || olcekli >= 9.2e18L || olcekli <= -9.2e18L)
        return Currency::fromDouble(double(x));
    return Currency::fromRaw(int64_t(std::nearbyintl(olcekli)));
}

// Tutar x Oran / 100 at four places.
Currency yuzdesi(Currency Tutar, Currency Oran) {
    // Both raw values carry the scale, so one scale is divided out together with the 100. For 18
    // percent of 200: 2000000 * 180000 / 1000000 = 360000, which is 36.
    return Currency::fromRaw(yakin(__int128(Tutar.raw()) * Oran.raw(), __int128(100) * S));
}

// Pay / Payda x 100 at four places (a zero divisor counts as 1).
Currency oranBul(Currency Pay, Currency Payda) {
    // S is the raw form of 1, so an amount on a zero base gives a rate of 100 times the amount
    // instead of a division by zero.
    const __int128 bolen = Payda.raw() == 0 ? S : Payda.raw();
    return Currency::fromRaw(yakin(__int128(Pay.raw()) * 100 * S, bolen));
}

double kur(Currency k) {
    return k.raw() == 0 ? 1.0 : k.toDouble();
}

Currency sifirsaBir(Currency k) {
    return k.raw() == 0 ? Currency(1) : k;
}

double bolen(double x) {
    return x == 0 ? 1.0 : x;
}

// The rate of a line currency: the header's for the document currency, else the account's.
double satirKuru(const TBelgeDovizleri& Belge, TSatirHesapOkuyucu* Okuyucu, const QString& DovizKodu) {
    // The header's rate wins over the account's, so a line in the document's currency follows a
    // rate changed in the header. Without a reader, or with no rate found, the line converts at 1.
    if (DovizKodu == DovizKoduMetni(Belge.aDovizCinsi)) return kur(Belge.aDovizKuru);
    const Currency k = Okuyucu ? Okuyucu->CariDovizKuru(DovizKodu) : Currency();
    return kur(k);
}

// The amounts of a line with their local, document-currency and report-currency images.
using B = TSatirBilgisi;
struct TSatirTutari {
    Currency B::*Tutar;
    Currency B::*Yerel;
    Currency B::*Doviz;
    Currency B::*Rapor;
};
// SatirTutarlariOku walks this table to fill the three images and again to clear the report ones,
// so an amount left out of it gets no images. The grand total is absent on purpose of the sums: it
// is added up from the converted parts.
constexpr TSatirTutari kSatirTutarlari[] = {
    {&B::Toplam, &B::YToplam, &B::DToplam, &B::RToplam},
    {&B::Indirim, &B::YIndirim, &B::DIndirim, &B::RIndirim},
    {&B::AraToplam, &B::YAraToplam, &B::DAraToplam, &B::RAraToplam},
    {&B::OTV, &B::YOTV, &B::DOTV, &B::ROTV},
    {&B::Stopaj, &B::YStopaj, &B::DStopaj, &B::RStopaj},
    {&B::BedelsizToplam, &B::YBedelsizToplam, &B::DBedelsizToplam, &B::RBedelsizToplam},
    {&B::KDV, &B::YKDV, &B::DKDV, &B::RKDV},
    {&B::KDVTevkifat, &B::YKDVTevkifat, &B::DKDVTevkifat, &B::RKDVTevkifat},
    {&B::OzelIletisim, &B::YOzelIletisim, &B::DOzelIletisim, &B::ROzelIletisim},
};

} // namespace

TSatirSutunu IskontoSutunu(int n) {
    // Relies on the eight discount columns standing next to each other, in order, in TSatirSutunu.
    return TSatirSutunu(grIskOran + n);
}

Currency Kurus(Currency x) {
    return StokSatirHesabi::Kurus(x);
}

Currency KurusaCevir(Currency x, Currency Carpan, Currency Bolen) {
    const Currency b = Bolen.raw() <= 0 ? Currency(1) : Bolen;
    // The scales of Carpan and Bolen cancel, so the quotient is already in ten-thousandths. 100 at
    // a rate of 32,5 over 1 is 1000000 * 325000 / 10000 = 32500000, or 3250,00. Dividing by a rate
    // passes 1 as Carpan and the rate as Bolen.
    return kurusRasyonel(__int128(x.raw()) * Carpan.raw(), b.raw());
}

// ---- the database's answers ---------------------------------------------------------------------

Currency TVeritabaniSatirOkuyucu::CariDovizKuru(const QString& DovizKodu) {
    // The local currency is answered without a database query.
    if (DovizKodu.isEmpty() || DovizKodu == QLatin1String("TL")) return Currency(1);
    // A document without an account falls back to the default rate of its date.
    if (!fCari) return OrtakIslemler::DovizKuruVarsayilan(fDb, DovizKodu, fTarih.toQDate());
    return OrtakIslemler::CariDovizKuru(fDb, DovizKodu, *fCari, fTarih.toQDate());
}

bool TVeritabaniSatirOkuyucu::KDVTevkifatOrani(const QString& Kod, int32_t& Carpan, int32_t& Bolen) {
    Kitaplik::TGrupKaydi g;
    // On failure Carpan and Bolen are left untouched, so the caller must set them itself, as
    // SatirHesapla does.
    if (!Kitaplik::GrupKaydiOku(Variant(Kod), 1, gtKdvTevkifat, g)) return false;
    Carpan = g.Carpan;
    Bolen = g.Bolen;
    return true;
}

// ---- currencies of a line -----------------------------------------------------------------------

double DovizFiyatindanBirimFiyat(const TBelgeDovizleri& Belge, TSatirHesapOkuyucu* Okuyucu,
                                 const QString& DovizKodu, double Fiyat) {
    // Returns the price bit for bit; multiplying and dividing by the same rate could change its
    // last digits.
    if (DovizKodu == DovizKoduMetni(Belge.aDovizCinsi) && Belge.aOrjinalDoviz == 1) return Fiyat;
    // The price passes through the local currency. With the line's rate 35 and the document's
    // 32,5, a price of 10 is 350 local and about 10,77 in the document's currency; a document in
    // local money stops at 350.
    const double yerel = Fiyat * satirKuru(Belge, Okuyucu, DovizKodu);
    return Belge.aOrjinalDoviz != 0 ? yerel / kur(Belge.aDovizKuru) : yerel;
}

double BirimFiyattanDovizFiyati(const TBelgeDovizleri& Belge, TSatirHesapOkuyucu* Okuyucu,
                                const QString& DovizKodu, double BirimFiyat) {
    if (DovizKodu == DovizKoduMetni(Belge.aDovizCinsi) && Belge.aOrjinalDoviz == 1) return BirimFiyat;
    // The inverse path: to local money at the document's rate, then to the line's currency. The
    // multiplication comes last, but the result differs from the other order only in double
    // rounding.
    const double fiyat = BirimFiyat / satirKuru(Belge, Okuyucu, DovizKodu);
    return Belge.aOrjinalDoviz != 0 ? fiyat * kur(Belge.aDovizKuru) : fiyat;
}

// ---- the calculation ----------------------------------------------------------------------------

void IskontoHesapla(TSatirHucreleri& s) {
    // Needs a current grToplam and must run before the net is taken. Rates of 10 and 5 on 100 take
    // 10 and then 4,5 of the remaining 90, so 14,5 and not 15.
    s.grIskTutar = StokSatirHesabi::ZincirIskonto(s.grToplam, s.grIskOran, 4);
}

bool SatirHesapla(TSatirHucreleri& s, TSatirSutunu Sutun, const TBelgeDovizleri& Belge,
                  TSatirHesapOkuyucu* Okuyucu) {
    if (Sutun == grStokKodu || Sutun == grBirim) return false;

    // An empty code, a missing reader or an unknown group leaves 0 / 0, which tevkifat turns into
    // a withholding of zero.
    int32_t carpan = 0, bolenT = 0;
    if (!s.grKDVTevOran.isEmpty() && Okuyucu && !Okuyucu->KDVTevkifatOrani(s.grKDVTevOran, carpan, bolenT))
        carpan = bolenT = 0;

    auto miktarKontrol = [&] {
        // Used by the branches that start from a price or a total. The grMiktar branch skips it,
        // so a typed quantity of zero or below stays.
        if (s.grMiktar <= 0) s.grMiktar = 1;
    };
    auto brut = [&] { s.grToplam = paraya((long double)s.grMiktar * s.grBirimFiyat); };
    auto net = [&] { s.grAraToplam = s.grToplam - s.grIskTutar; };
    auto otv = [&] {
        // The per-unit amount is written second and so wins when both are set. With neither above
        // zero the cell keeps the amount it has.
        if (s.grOTVoran > Currency()) s.grOTVTutar = yuzdesi(s.grAraToplam, s.grOTVoran);
        if (s.grOTVBirimFiyati > 0) s.grOTVTutar = paraya((long double)s.grMiktar * s.grOTVBirimFiyati);
    };
    auto kdv = [&] {
        // At least one kuruş of VAT on a taxed amount that would vanish at four places (the
        // library's floor: +0.01 whatever the sign).
        const __int128 pay = __int128(s.grKdvOran.raw()) * (s.grAraToplam + s.grOTVTutar).raw();
        // The base is the net plus ÖTV, so otv has to run first. One percent of 0,004 rounds to
        // zero at four places and is raised to raw 100, or 0,01; a zero base keeps zero VAT
        // because pay is 0.
        Currency k = Currency::fromRaw(yakin(pay, __int128(100) * S));
        if (s.grKdvOran > Currency() && pay != 0 && k.raw() == 0) k = Currency::fromRaw(100);
        s.grKdvTutar = k;
    };
    auto tevkifat = [&] {
        // A negative line (a return among the lines) keeps its share of the withholding.
        if (s.grKdvTutar.raw() != 0)
            s.grKDVTevTutar =
                Currency::fromRaw(yakin(__int128(s.grKdvTutar.raw()) * carpan, bolenT <= 0 ? 1 : bolenT));
        else
            s.grKDVTevTutar = Currency();
    };
    // Taken on the net alone, without ÖTV or VAT.
    auto stopaj = [&] { s.grStopaj = yuzdesi(s.grAraToplam, s.grStopajOran); };
    auto genel = [&] {
        s.grGenelToplam =
            s.grAraToplam + s.grKdvTutar + s.grOTVTutar + s.grOzelIslem - (s.grStopaj + s.grKDVTevTutar);
    };
    // The order matters: VAT reads the ÖTV, the withholding reads the VAT, and the grand total
    // reads them all.
    auto kuyruk = [&] {
        otv();
        kdv();
        tevkifat();
        stopaj();
        genel();
    };

    switch (Sutun) {
    case grMiktar:
        brut();
        IskontoHesapla(s);
        net();
        kuyruk();
        break;
    case grSatirDovizFiyati:
    case grSatirDovizCinsi:
        // The price must be converted before the gross is formed, as brut reads grBirimFiyat.
        s.grBirimFiyat = DovizFiyatindanBirimFiyat(Belge, Okuyucu, DovizKoduMetni(s.grSatirDovizCinsi),
                                                   s.grSatirDovizFiyati);
        miktarKontrol();
        brut();
        IskontoHesapla(s);
        net();
        kuyruk();
        break;
    case grBirimFiyat:
        miktarKontrol();
        brut();
        s.grSatirDovizFiyati =
            BirimFiyattanDovizFiyati(Belge, Okuyucu, DovizKoduMetni(s.grSatirDovizCinsi), s.grBirimFiyat);
        IskontoHesapla(s);
        net();
        kuyruk();
        if (s.grKdvOran > Currency())
            s.grBirimFiyatKDVDahil = paraya((long double)s.grBirimFiyat +
                                            (long double)s.grKdvOran.toDouble() * s.grBirimFiyat / 100.0L);
        break;
    case grAraToplam:
        miktarKontrol();
        s.grBirimFiyat = s.grAraToplam.toDouble() / bolen(s.grMiktar);
        brut();
        IskontoHesapla(s);
        net();
        kuyruk();
        break;
    case grToplam:
        miktarKontrol();
        // The price is fitted to the typed gross, and brut is not called, so the gross itself
        // stays as entered: 100 for 3 units gives a price of 33,333...
        s.grBirimFiyat = s.grToplam.toDouble() / bolen(s.grMiktar);
        IskontoHesapla(s);
        net();
        kuyruk();
        break;
    case grIskOran:
    case grIskOran2:
    case grIskOran3:
    case grIskOran4:
    case grIskOran5:
    case grIskOran6:
    case grIskOran7:
    case grIskOran8:
        IskontoHesapla(s);
        net();
        kuyruk();
        break;
    case grIskTutar:
        // The typed amount becomes a single equivalent rate and the other seven are cleared, so a
        // later run of the chain reproduces it. 10 on 300 gives 3,3333 percent; recalculated that
        // is 9,9999, which settles to 10,00.
        s.grIskOran[0] = oranBul(s.grIskTutar, s.grToplam);
        for (int i = 1; i < 8; ++i)
            s.grIskOran[i] = Currency();
        net();
        kuyruk();
        break;
    case grOTVoran:
        // Written without the guard in otv, so that typing a rate of 0 clears the amount. The same
        // holds for a per-unit price of 0 in the next branch.
        s.grOTVTutar = yuzdesi(s.grAraToplam, s.grOTVoran);
        kdv();
        tevkifat();
        genel();
        break;
    case grOTVBirimFiyati:
        s.grOTVTutar = paraya((long double)s.grMiktar * s.grOTVBirimFiyati);
        kdv();
        tevkifat();
        genel();
        break;
    case grOTVTutar:
        // The rate is derived so that later recalculations through otv follow the typed amount.
        s.grOTVoran = oranBul(s.grOTVTutar, s.grAraToplam);
        kdv();
        tevkifat();
        genel();
        break;
    case grStopajOran:
        stopaj();
        genel();
        break;
    case grStopaj:
        s.grStopajOran = oranBul(s.grStopaj, s.grAraToplam);
        kdv();
        tevkifat();
        genel();
        break;
    case grKdvTutar:
        // kdv is not called here, because it would overwrite the typed VAT.
        genel();
        break;
    case grGenelToplam: {
        // Back from a typed grand total: only the VAT rate and the first discount take part.
        miktarKontrol();
        const long double g = s.grGenelToplam.toDouble();
        const long double kdvOrani = s.grKdvOran.toDouble();
        // Undoes the chain from its end. For a total of 1080 with 20 percent VAT, the VAT share is
        // 180 and the net 900; a 10 percent discount adds 100 back, so 2 units cost 500 each. The
        // forward pass then gives 1000 gross, 100 discount, 900 net, 180 VAT and 1080 again.
        const long double kdvPayi = kdvOrani <= 0 ? 0 : g - g / (kdvOrani / 100 + 1);
        const long double n = g - kdvPayi;
        const long double iskOrani = s.grIskOran[0].toDouble();
        const long double iskPayi = iskOrani <= 0 ? 0 : n / (1 - iskOrani / 100) - n;
        s.grBirimFiyat = double((n + iskPayi) / bolen(s.grMiktar));
        brut();
        IskontoHesapla(s);
        net();
        kuyruk();
        break;
    }
    case grKDVTevOran:
        tevkifat();
        if (s.grKDVTevOran.isEmpty()) s.grKDVTevTutar = Currency();
        genel();
        break;
    case grOzelIslem:
        genel();
        break;
    // Other columns compute nothing here but still go through the settling below.
    default:
        break;
    }

    // Settle the amounts to the kuruş, a typed one too: a typed discount of 0,003 must not leave
    // a net of 299,997 behind it.
    for (Currency* t : {&s.grToplam, &s.grIskTutar, &s.grAraToplam, &s.grOTVTutar, &s.grKDVTevTutar,
                        &s.grStopaj, &s.grKdvTutar, &s.grOzelIslem})
        *t = Kurus(*t);
    // Rounding each part on its own could leave net and grand total a kuruş off the parts shown
    // beside them; they are taken from the settled parts instead.
    s.grAraToplam = s.grToplam - s.grIskTutar;
    // Has to follow the new net. A gross of 10,00 with a discount of 0,005 settles to 10,00 and
    // 0,01; the net 9,995 alone would round to 10,00, while the parts give 9,99.
    genel();
    return true;
}

// ---- units ----------------------------------------------------------------------------------------

int BirimIndeksi(const TSatirHucreleri& s, const QString& Ad) {
    for (int k = 0; k < 5; ++k)
        if (s.grBirimAdi[size_t(k)] == Ad) return k;
    // Index 0 is also the first unit, so a caller that must recognise an unknown name has to check
    // for it beforehand, as BirimDegistir does.
    return 0;
}

bool BirimDegistir(TSatirHucreleri& s, const QString& Ad) {
    bool var = false;
    // Empty slots are skipped, so an empty Ad does not match an unused unit.
    for (const QString& b : s.grBirimAdi)
        var = var || (!b.isEmpty() && b == Ad);
    if (!var) {
        s.grBirim.clear();
        for (const QString& b : s.grBirimAdi)
            if (!b.isEmpty()) {
                s.grBirim = b;
                break;
            }
        s.grBirimNo = 0;
        return false;
    }
    // Factors as the money cells hold them; unit 1 and a missing factor count as 1.
    auto carpan = [&](int Indeks) -> long double {
        if (Indeks <= 0 || Indeks > 4) return 1;
        // The array starts at the second unit, hence Indeks - 1.
        const Currency c = Currency::fromDouble(s.grBirimCarpan[size_t(Indeks - 1)]);
        return c.raw() == 0 ? 1.0L : (long double)c.toDouble();
    };
    // Must be read before grBirimNo is overwritten below.
    const long double eski = carpan(s.grBirimNo);
    const int yeniIndeks = BirimIndeksi(s, Ad);
    const long double fiyat = Currency::fromDouble(s.grBirimFiyat).toDouble();
    // Goes down to the price of unit 1 and up to the new unit. With factors 12 and 144, a price of
    // 120 becomes 10 and then 1440.
    const double yeniFiyat = double(carpan(yeniIndeks) * (fiyat / eski));
    s.grBirim = Ad;
    s.grBirimNo = yeniIndeks;
    s.grBirimFiyat = yeniFiyat;
    s.grSatirDovizFiyati = yeniFiyat;
    return true;
}

// ---- the line record ----------------------------------------------------------------------------

void SatirTutarlariOku(const TSatirHucreleri& s, const TBelgeDovizleri& Belge, TSatirBilgisi& b) {
    const double p = s.grBirimFiyat, q = s.grMiktar;
    b.BirimNo = s.grBirimNo;
    // The range check also guards the array index. Two boxes of 12 at 120 become 24 pieces at 10,
    // so quantity times price stays 240.
    if (s.grBirimNo >= 1 && s.grBirimNo <= 4) {
        // A unit in use with no factor counts as unit 1, also where it multiplies.
        const double f = bolen(s.grBirimCarpan[s.grBirimNo - 1]);
        b.BirimFiyat = p / f;
        b.BirimFiyat2 = p;
        b.Miktar = q * f;
        b.Miktar2 = q;
    } else {
        const double f2 = s.grBirimCarpan[0];
        b.BirimFiyat = p;
        b.BirimFiyat2 = p / bolen(f2);
        b.Miktar = q;
        b.Miktar2 = q * f2;
    }

    b.Toplam = Kurus(s.grToplam);
    b.AraToplam = Kurus(s.grAraToplam);
    b.OTV = Kurus(s.grOTVTutar);
    b.KDVTevkifat = Kurus(s.grKDVTevTutar);
    b.Stopaj = Kurus(s.grStopaj);
    b.KDV = Kurus(s.grKdvTutar);
    b.OzelIletisim = Kurus(s.grOzelIslem);
    b.GenelToplam = Kurus(s.grGenelToplam);
    b.Indirim = s.grIskTutar;
    b.OTVBirimFiyati = s.grOTVBirimFiyati == 0 ? 0 : Donusumler::HassasYuvarla(s.grOTVBirimFiyati);
    b.KDVOrani = s.grKdvOran;
    b.OTVOrani = s.grOTVoran;
    b.StopajOran = s.grStopajOran;
    b.IndirimOran1 = s.grIskOran[0];
    b.IndirimOran2 = s.grIskOran[1];
    b.IndirimOran3 = s.grIskOran[2];
    b.IndirimOran4 = s.grIskOran[3];
    b.IndirimOran5 = s.grIskOran[4];
    b.IndirimOran6 = s.grIskOran[5];
    b.IndirimOran7 = s.grIskOran[6];
    b.IndirimOran8 = s.grIskOran[7];
    // A discount of 15 on a gross of 200 gives 0,075; a zero gross divides by 1.
    b.IndirimOraniSatirOrtalama = s.grIskTutar.toDouble() / bolen(s.grToplam.toDouble());

    b.BedelsizToplam = Currency();
    // Only for line kinds other than normal whose net is at most 0,05 (raw 500). Two samples at 50
    // with a full discount have a net of 0 and a free value of 100.
    if (s.grFaturaSatirIslemTipi > 0 && s.grAraToplam <= Currency::fromRaw(500))
        b.BedelsizToplam = Kurus(paraya((long double)p * q) - s.grAraToplam);

    // Replacing zero rates here is what keeps the divisions by K and RK below from dividing by
    // zero.
    const Currency K = sifirsaBir(Belge.aDovizKuru), RK = sifirsaBir(Belge.aDovizKuruRapor);
    b.DovizKuru = K;
    b.DovizKuruRapor = RK;
    const Currency bir(1);

    // An amount is written in the document's currency; its local image is converted at the rate (or
    // is the amount), its document-currency image is the amount (or is converted back), and its
    // report-currency image is converted from the local one.
    const bool dovizli = Belge.aOrjinalDoviz != 0;
    // The local image must be set before the report one, which reads it. With rates 32,5 and 35, a
    // foreign amount of 100 gives 3250,00 local, 100 document and 92,86 report; a local 3250 gives
    // the same three images.
    for (const TSatirTutari& t : kSatirTutarlari) {
        const Currency x = b.*t.Tutar;
        b.*t.Yerel = dovizli ? KurusaCevir(x, K, bir) : x;
        b.*t.Doviz = dovizli ? x : KurusaCevir(x, bir, K);
        b.*t.Rapor = KurusaCevir(b.*t.Yerel, bir, RK);
    }
    if (dovizli) {
        // Unit prices are plain doubles and are not rounded to the kuruş, unlike the amounts
        // above.
        b.YBirimFiyat = b.BirimFiyat * K.toDouble();
        b.YBirimFiyat2 = b.BirimFiyat2 * K.toDouble();
        b.YOTVBirimFiyati =
            b.OTVBirimFiyati == 0 ? 0 : Donusumler::HassasYuvarla(b.OTVBirimFiyati * K.toDouble());
        b.DBirimFiyat = b.BirimFiyat;
        b.DBirimFiyat2 = b.BirimFiyat2;
        b.DOTVBirimFiyati = b.OTVBirimFiyati;
        b.DGenelToplam = b.GenelToplam;
    } else {
        b.YBirimFiyat = b.BirimFiyat;
        b.YBirimFiyat2 = b.BirimFiyat2;
        b.YOTVBirimFiyati = b.OTVBirimFiyati;
        b.DOTVBirimFiyati = b.YOTVBirimFiyati / K.toDouble();
        b.DBirimFiyat = b.BirimFiyat / K.toDouble();
        b.DBirimFiyat2 = b.BirimFiyat2 / K.toDouble();
        // Summed from rounded parts, not converted from the total. At a rate of 3, a net of 4,00
        // and VAT of 1,00 become 1,33 and 0,33, together 1,66, while 5,00 converted directly would
        // be 1,67.
        b.DGenelToplam = b.DAraToplam + b.DKDV + b.DOTV + b.DOzelIletisim - (b.DKDVTevkifat + b.DStopaj);
    }
    b.YGenelToplam = Kurus(b.YAraToplam + b.YKDV + b.YOTV + b.YOzelIletisim - (b.YKDVTevkifat + b.YStopaj));

    b.ROTVBirimFiyati = b.YOTVBirimFiyati / RK.toDouble();
    b.RBirimFiyat = b.YBirimFiyat / RK.toDouble();
    b.RBirimFiyat2 = b.YBirimFiyat2 / RK.toDouble();
    b.RGenelToplam = b.RAraToplam + b.RKDV + b.ROTV + b.ROzelIletisim - (b.RKDVTevkifat + b.RStopaj);
    // RK stood in as 1 for the missing rate, so the report fields now hold local amounts; this has
    // to come after everything that fills them. DovizKuruRapor itself stays 1.
    if (Belge.RaporKuruYok()) {
        b.ROTVBirimFiyati = b.RBirimFiyat = b.RBirimFiyat2 = 0;
        for (const TSatirTutari& t : kSatirTutarlari)
            b.*t.Rapor = Currency();
        b.RGenelToplam = Currency();
    }
}

void SatirBilgisiOku(const TSatirHucreleri& s, const TBelgeDovizleri& Belge, TSatirBilgisi& b) {
    b.StokKodu = s.grStokKodu;
    b.Barkod = s.grBarkod;
    b.StokAdi = s.grStokAdi;
    b.EkAciklama = s.grAciklama;
    b.GenisAciklama = s.grGenisAciklama;
    b.Birim = s.grBirim;
    b.KDVTevOran = s.grKDVTevOran;
    b.OTVVergiTuru = s.grOTVVergiTuru;
    b.STOPAJVergiTuru = s.grSTOPAJVergiTuru;
    b.OZELILETISIMVergiKodu = s.grOZELILETISIMVergiKodu;
    b.TEVKIFATVergiKodu = s.grTEVKIFATVergiKodu;
    b.OzelMatrahNedeni = s.grOzelMatrahNedeni;
    b.DepoKodu = s.grDepo;
    // The record has ten separate fields where the cells have an array, so the order of these
    // pointers decides which code lands where.
    QString* ozelKodlar[10] = {&b.OzelKod1, &b.OzelKod2, &b.OzelKod3, &b.OzelKod4, &b.OzelKod5,
                               &b.OzelKod6, &b.OzelKod7, &b.OzelKod8, &b.OzelKod9, &b.OzelKod10};
    for (int i = 0; i < 10; ++i)
        *ozelKodlar[i] = s.grOzelKod[i];
    b.IthalatDosyaNo = s.grIthalatDosyaNo;
    b.IhracatDosyaNo = s.grIhracatDosyaNo;
    b.GTIP = s.grFaturaGTIP;
    b.KABIN_MARKASI = s.grFaturaKABIN_MARKASI;
    b.KABIN_CINSI = s.grFaturaKABIN_CINSI;
    b.TESLIM_SEKLI = s.grFaturaTESLIM_SEKLI;
    b.GUMRUK_TAKIP_NO = s.grFaturaGUMRUK_TAKIP_NO;
    b.GONDERIM_SEKLI = s.grFaturaGONDERIM_SEKLI;
    b.TESLIM_ODEME_ULKE = s.grFaturaTESLIM_ODEME_ULKE;
    b.TESLIM_ODEME_SEHIR = s.grFaturaTESLIM_ODEME_SEHIR;
    b.TESLIM_ODEME_ILCE = s.grFaturaTESLIM_ODEME_ILCE;
    b.FiyatTipi = s.grFiyatTipi;
    b.SatirDovizCinsi = s.grSatirDovizCinsi;
    b.KABIN_ADEDI = s.grFaturaKABIN_ADEDI;
    b.KABIN_NUMARASI = s.grFaturaKABIN_NUMARASI;
    b.TeslimTarihi = s.grFaturaTESLIMTARIHI;
    b.SatirDovizFiyat = s.grSatirDovizFiyati;
    // Fills the quantities, unit prices, rates and amounts, along with BirimNo, which the copies
    // above leave out.
    SatirTutarlariOku(s, Belge, b);
}

} // namespace FaturaSatiri
