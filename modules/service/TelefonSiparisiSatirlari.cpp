/*
 * Recalculates telephone order lines, merges equal ones and adds up their totals.
 * SiparisSatirHesapla is the centre: it picks the side a changed cell belongs to, recomputes the
 * dependent cells there, and lets Aktar convert that side into the other at the line's rate. The
 * helpers reach either side through TTaraf, so one set of formulas serves local and currency
 * amounts. They read cells that earlier steps have written, so their order matters: discount,
 * subtotal, taxes, total.
 */
#include "modules/service/TelefonSiparisiSatirlari.h"

#include "core/lib/Donusumler.h"

namespace TelefonSiparisiSatirlari {

namespace {

Currency R2(double x) {
    return Donusumler::TutarYuvarlaCurrency(Extended(x));
}
double D(Currency c) {
    return c.toDouble();
}
double Bolen(double x) {
    return x == 0 ? 1.0 : x;
}
double Kur(const TSiparisSatiri& s) {
    return Bolen(s.DovizKuru);
}

// One side's cells of a line.
struct TTaraf {
    // The pointers lead into the line itself: writing through them changes the line even via a
    // const TTaraf, and they hold only while that line stays at its place in memory.
    double* Fiyat;
    Currency *Tutar, *IskTutar, *AraToplam, *KdvTutar, *KdvTevkifat, *OtvTutar, *OzelIslem, *Stopaj,
        *GenelToplam;
};
TTaraf Yerel(TSiparisSatiri& s) {
    // The initialisers follow the member order of TTaraf. All the amounts have the same type, so a
    // swapped pair would still compile and exchange two cells.
    return {&s.Fiyat,       &s.Tutar,    &s.IskTutar,  &s.AraToplam, &s.KdvTutar,
            &s.KdvTevkifat, &s.OtvTutar, &s.OzelIslem, &s.Stopaj,    &s.GenelToplam};
}
TTaraf Doviz(TSiparisSatiri& s) {
    return {&s.DovizFiyat,       &s.DovizTutar,    &s.DovizIskTutar,  &s.DovizAraToplam, &s.DovizKdvTutar,
            &s.DovizKdvTevkifat, &s.DovizOtvTutar, &s.DovizOzelIslem, &s.DovizStopaj,    &s.DovizGenelToplam};
}

// Each rate applies to what the previous ones left, and each step is rounded before the next: 100
// with rates 10 and 5 gives 10, then 4.50 on 90, together 14.50.
void Iskonto(const TSiparisSatiri& s, const TTaraf& t) {
    double kalan = D(*t.Tutar);
    double toplam = 0;
    for (double oran : s.IskOran) {
        if (oran == 0) continue;
        const double isk = D(R2(oran * kalan / 100));
        kalan -= isk;
        toplam += isk;
    }
    *t.IskTutar = R2(toplam);
}
void AraToplam(const TTaraf& t) {
    *t.AraToplam = R2(D(*t.Tutar) - D(*t.IskTutar));
}
void Otv(const TSiparisSatiri& s, const TTaraf& t) {
    *t.OtvTutar = R2(s.OtvOran * D(*t.AraToplam) / 100);
}
// The base includes OTV, so Otv must have run first: subtotal 100, OTV 10 % and KDV 20 % give 10
// and 22.
void Kdv(const TSiparisSatiri& s, const TTaraf& t) {
    *t.KdvTutar = R2(s.KdvOran * (D(*t.AraToplam) + D(*t.OtvTutar)) / 100);
}
void StopajHesapla(const TSiparisSatiri& s, const TTaraf& t) {
    *t.Stopaj = R2(s.StopajOran * D(*t.AraToplam) / 100);
}
void Genel(const TTaraf& t) {
    *t.GenelToplam = R2(D(*t.AraToplam) + D(*t.KdvTutar) + D(*t.OtvTutar) + D(*t.OzelIslem) -
                        D(*t.KdvTevkifat) - D(*t.Stopaj));
}
// A, Ö, K, S, G.
void Vergiler(const TSiparisSatiri& s, const TTaraf& t) {
    // Subtotal first, since the three taxes are computed from it; the total last, since it reads
    // all of them.
    AraToplam(t);
    Otv(s, t);
    Kdv(s, t);
    StopajHesapla(s, t);
    Genel(t);
}
void Q1(TSiparisSatiri& s) {
    if (s.Miktar <= 0) s.Miktar = 1;
}
// Expresses a typed discount amount as the first rate and clears the rest, so the chain yields
// about the same amount later: 15 on 200 becomes 7.5, 0, 0, 0.
void IlkOranaYaz(TSiparisSatiri& s, Currency Isk, Currency Tutar) {
    s.IskOran[0] = D(Isk) / Bolen(D(Tutar)) * 100;
    s.IskOran[1] = s.IskOran[2] = s.IskOran[3] = 0;
}

} // namespace

namespace {

// Every amount of one side from the other's at the rate, the price too.
void Aktar(TSiparisSatiri& s, bool Dovize) {
    const double r = Kur(s);
    if (Dovize)
        s.DovizFiyat = s.Fiyat / r;
    else
        s.Fiyat = s.DovizFiyat * r;
    const TTaraf y = Yerel(s), d = Doviz(s);
    // Each amount is converted and rounded by itself, so the target side's total can differ by a
    // cent from the sum of its parts. At rate 30 an amount of 100 becomes 3.33, while the price
    // stays unrounded.
    for (Currency* TTaraf::*u :
         {&TTaraf::Tutar, &TTaraf::IskTutar, &TTaraf::AraToplam, &TTaraf::OtvTutar, &TTaraf::KdvTevkifat,
          &TTaraf::Stopaj, &TTaraf::OzelIslem, &TTaraf::KdvTutar, &TTaraf::GenelToplam}) {
        if (Dovize)
            *(d.*u) = R2(D(*(y.*u)) / r);
        else
            *(y.*u) = R2(D(*(d.*u)) * r);
    }
}

} // namespace

void YereldenDovize(TSiparisSatiri& s) {
    Aktar(s, true);
}

void DovizdenYerele(TSiparisSatiri& s) {
    Aktar(s, false);
}

// Undoes KDV, then the first discount, then the quantity, rounding at each step. 120 with KDV 20,
// discount 20 and quantity 2: net 100, discount 25, price 62.50. Rates of 0 or less take nothing
// off; a discount of 100 makes the divisor 0, which counts as 1.
double FiyataGeriDon(Currency Odenecek, double KdvOran, double IlkIskontoOran, double Miktar) {
    const double p = D(Odenecek);
    const double v = KdvOran <= 0 ? 0.0 : D(R2(p - p / (1 + KdvOran / 100)));
    const double net = D(R2(p - v));
    const double a = IlkIskontoOran <= 0 ? 0.0 : D(R2(net / Bolen(1 - IlkIskontoOran / 100) - net));
    return D(R2((net + a) / Bolen(Miktar)));
}

void SiparisSatirHesapla(TSiparisSatiri& s, TSatirSutunu Sutun, bool DovizBelge) {
    // A currency cell works as its local twin does, on the currency side; so does the quantity of a
    // currency order.
    static constexpr TSatirSutunu kYerelIkizi[] = {sFiyat,  sTutar,    sIskTutar,  sOtvTutar,
                                                   sStopaj, sKdvTutar, sOzelIslem, sGenelToplam};
    // Relies on the enum keeping its currency columns last. Rate columns have no currency twin, so
    // they work from the local side even in a currency order.
    const bool doviz = Sutun >= sDovizFiyat || (Sutun == sMiktar && DovizBelge);
    const TTaraf y = Yerel(s), d = Doviz(s), t = doviz ? d : y;
    const auto digerine = [&s, doviz] { Aktar(s, !doviz); };
    // The discounts of both sides, then the taxes of the side that was typed, then the other side from it.
    const auto hepsi = [&] {
        Iskonto(s, y);
        Iskonto(s, d);
        Vergiler(s, t);
        digerine();
    };
    // The currency columns must stand in the enum in the order of kYerelIkizi: sDovizStopaj lies 4
    // after sDovizFiyat and so maps to sStopaj.
    switch (Sutun >= sDovizFiyat ? kYerelIkizi[Sutun - sDovizFiyat] : Sutun) {
    case sFiyat:
        Q1(s);
        [[fallthrough]];
    // A typed quantity is taken as it stands, even 0 or less; only the other entries that need one
    // replace it with 1.
    case sMiktar:
        *t.Tutar = R2(*t.Fiyat * s.Miktar);
        hepsi();
        return;
    case sTutar:
        // Also keeps the division below from meeting 0. The typed amount stays while the price is
        // rounded: 100 for 3 pieces gives 33.33 and the amount remains 100.
        Q1(s);
        *t.Fiyat = D(R2(D(*t.Tutar) / s.Miktar));
        hepsi();
        return;
    case sIskOran1:
    case sIskOran2:
    case sIskOran3:
    case sIskOran4:
        hepsi();
        return;
    case sIskTutar:
        // Iskonto is left out here, because recomputing from the derived rate could change the
        // typed amount.
        IlkOranaYaz(s, *t.IskTutar, *t.Tutar);
        Vergiler(s, t);
        digerine();
        return;
    case sOtvOran:
        // KDV follows because OTV is part of its base; subtotal and Stopaj do not depend on OTV
        // and stay.
        Otv(s, t);
        Kdv(s, t);
        Genel(t);
        digerine();
        return;
    case sOtvTutar:
        s.OtvOran = D(*t.OtvTutar) / Bolen(D(*t.AraToplam)) * 100;
        Kdv(s, t);
        Genel(t);
        digerine();
        return;
    case sStopajOran:
        StopajHesapla(s, t);
        Genel(t);
        digerine();
        return;
    case sStopaj:
        s.StopajOran = D(*t.Stopaj) / Bolen(D(*t.AraToplam)) * 100;
        Kdv(s, t);
        Genel(t);
        digerine();
        return;
    case sKdvTutar:
    case sOzelIslem:
        // The typed amount goes straight into the total. KdvOran stays unchanged, so a later step
        // that runs Kdv replaces a typed KDV amount.
        Genel(t);
        digerine();
        return;
    case sGenelToplam:
        Q1(s);
        *t.Fiyat = FiyataGeriDon(*t.GenelToplam, s.KdvOran, s.IskOran[0], s.Miktar);
        *t.Tutar = R2(*t.Fiyat * s.Miktar);
        Iskonto(s, y);
        Iskonto(s, d);
        // The typed payable amount stays.
        AraToplam(t);
        // These are the steps of Vergiler without Genel, which would overwrite the typed total
        // with a rounded recomputation.
        Otv(s, t);
        Kdv(s, t);
        StopajHesapla(s, t);
        digerine();
        return;
    default:
        return;
    }
}

void StokSatiraYaz(TSiparisSatiri& s, const TStokBilgisi& Stok, bool DovizBelge) {
    s.StokKodu = Stok.Kodu;
    s.KdvOran = Stok.SatisKdvOran;
    s.StokAdi = Stok.Adi;
    s.Birim = Stok.Birim;
    s.Miktar = 1;
    if (Stok.KdvDahil) {
        const double bolen = 1 + Stok.SatisKdvOran / 100;
        s.Fiyat = Stok.PerakendeFiyat / bolen;
        s.DovizFiyat = Stok.PerakendeFiyatDoviz / bolen;
    } else {
        s.Fiyat = Stok.PerakendeFiyat;
        s.DovizFiyat = Stok.PerakendeFiyatDoviz;
    }
    // The price on the side DovizBelge selects is the base; the other one set above is replaced by
    // its conversion. Discount, OTV and Stopaj rates already on the line still apply.
    SiparisSatirHesapla(s, sMiktar, DovizBelge);
}

void DiyalogSatiriniTamamla(TSiparisSatiri& s) {
    YereldenDovize(s);
}

QString BirlestirmeAnahtari(const TSiparisSatiri& s) {
    // Fifteen significant digits drop binary noise: 0.1 + 0.2 and 0.3 both give "0.3". An empty
    // option gives an empty part and so differs from 0.
    const auto sayi = [](double x) { return QString::number(x, 'g', 15); };
    const auto secenek = [](const std::optional<int>& x) { return x ? QString::number(*x) : QString(); };
    // The parts are separated by a character no typed text holds, so "AB"+"C" and "A"+"BC" differ.
    const QChar ayrac(u'\x1f');
    return QStringList{s.StokKodu,
                       s.StokAdi,
                       s.Aciklama,
                       s.Depo,
                       sayi(s.Fiyat),
                       sayi(s.IskOran[0]),
                       sayi(s.KdvOran),
                       secenek(s.OrjinalBelge),
                       secenek(s.DovizCinsi),
                       sayi(s.DovizFiyat)}
        .join(ayrac);
}

void SatirlariBirlestir(std::vector<TSiparisSatiri>& Satirlar) {
    // Runs from the end, so erasing line i shifts no line still to be visited. With keys A, B, A,
    // A the last joins the third, which then joins the first. The cast to int keeps an empty list
    // at -1 instead of wrapping.
    for (int i = int(Satirlar.size()) - 1; i > 0; --i) {
        const QString anahtar = BirlestirmeAnahtari(Satirlar[size_t(i)]);
        for (int j = i - 1; j >= 0; --j) {
            TSiparisSatiri& h = Satirlar[size_t(j)];
            if (BirlestirmeAnahtari(h) != anahtar) continue;
            const TSiparisSatiri& s = Satirlar[size_t(i)];
            h.Miktar += s.Miktar;
            for (Currency TSiparisSatiri::*a :
                 {&TSiparisSatiri::Tutar, &TSiparisSatiri::IskTutar, &TSiparisSatiri::AraToplam,
                  &TSiparisSatiri::KdvTutar, &TSiparisSatiri::KdvTevkifat, &TSiparisSatiri::OtvTutar,
                  &TSiparisSatiri::OzelIslem, &TSiparisSatiri::Stopaj, &TSiparisSatiri::GenelToplam,
                  &TSiparisSatiri::DovizTutar, &TSiparisSatiri::DovizIskTutar,
                  &TSiparisSatiri::DovizAraToplam, &TSiparisSatiri::DovizKdvTutar,
                  &TSiparisSatiri::DovizKdvTevkifat, &TSiparisSatiri::DovizOtvTutar,
                  &TSiparisSatiri::DovizOzelIslem, &TSiparisSatiri::DovizStopaj,
                  &TSiparisSatiri::DovizGenelToplam})
                h.*a += s.*a;
            // Ends the use of s and h for this pass, since the erased element is gone; the break
            // must follow.
            Satirlar.erase(Satirlar.begin() + i);
            break;
        }
    }
}

TSiparisToplamlari Toplamlar(const std::vector<TSiparisSatiri>& Satirlar) {
    TSiparisToplamlari t;
    // Adds up the rounded cells and converts nothing: three lines of 10 at rate 30 give 0.33 each
    // and a currency total of 0.99, not 1.00.
    for (const TSiparisSatiri& s : Satirlar) {
        t.Tutar += s.Tutar;
        t.IskTutar += s.IskTutar;
        t.AraToplam += s.AraToplam;
        t.KdvTutar += s.KdvTutar;
        t.OtvTutar += s.OtvTutar;
        t.Stopaj += s.Stopaj;
        t.KdvTevkifat += s.KdvTevkifat;
        t.OzelIslem += s.OzelIslem;
        t.GenelToplam += s.GenelToplam;
        t.DovizTutar += s.DovizTutar;
        t.DovizIskTutar += s.DovizIskTutar;
        t.DovizAraToplam += s.DovizAraToplam;
        t.DovizKdvTutar += s.DovizKdvTutar;
        t.DovizOtvTutar += s.DovizOtvTutar;
        t.DovizStopaj += s.DovizStopaj;
        t.DovizKdvTevkifat += s.DovizKdvTevkifat;
        t.DovizOzelIslem += s.DovizOzelIslem;
        t.DovizGenelToplam += s.DovizGenelToplam;
    }
    return t;
}

bool TelefonNumarasiMi(const QString& Metin) {
    if (Metin.size() != 10) return false;
    // The explicit range rejects digits of other scripts, which QChar::isDigit would accept.
    for (QChar c : Metin)
        if (c < u'0' || c > u'9') return false;
    return true;
}

} // namespace TelefonSiparisiSatirlari
