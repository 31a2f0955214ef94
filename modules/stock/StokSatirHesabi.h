#pragma once
// The amounts of one stock line of the line-entry dialog, recomputed after one of its editors
// changed: forward from quantity and price to the total, from an amount back to its rate, or from
// a typed total (VAT included) back to the unit price; and the totals check made on confirming.
// The chained discount is shared with the document screen's lines.
#include "platform/types/Currency.h"

#include <QString>
#include <array>
#include <functional>

namespace StokSatirHesabi {

// floor(a / b) for b > 0: the exact quotients of the line amounts (here and in the document
// screen's lines) are rounded through it.
inline __int128 TabanBol(__int128 a, __int128 b) {
    __int128 q = a / b;
    if (a % b != 0 && a < 0) q -= 1;
    return q;
}

// The discounts Oranlar (percent; 0 skipped) applied one after another on Tutar, each on what the
// earlier ones left and rounded on its own to Basamak places (halves toward plus infinity); the
// sum of the discounts. The document screen keeps four places, the line-entry dialog the kuruş.
Currency ZincirIskonto(Currency Tutar, const std::array<Currency, 8>& Oranlar, int Basamak);

// x to the kuruş, halves toward plus infinity (the program's rounding of money).
Currency Kurus(Currency x);

// The editors of the line, by their names. Rates are percentages; money is kept in kuruş except
// where a typed value stays as typed.
struct TSatirDegerleri {
    double aMiktar = 0;
    double aFiyat = 0;
    Currency aToplam;
    std::array<Currency, 8> aIskOran; // aIskOran, aIskOran2 .. aIskOran8
    Currency aISKtutar, aAraToplam;
    Currency aOTVoran, aOTVtutar;
    Currency aKDVoran, aKDVTutar;
    Currency aKdvTevkifatTutari;
    Currency aStopajOran, aStopajTutar;
    Currency aOzelIslemV;
    Currency aGToplam;
};

// The withheld VAT of the line's withholding code for a VAT amount; without one the withholding
// amount stays as it is.
using TTevkifatHesabi = std::function<Currency(Currency KdvTutari)>;

// Recomputes after the editor named AlanAdi changed ("aMiktar", "aFiyat", "aToplam", "aIskOran",
// "aIskOran2" .. "aIskOran8", "aISKtutar", "aOTVoran", "aOTVtutar", "aStopajOran", "aStopajTutar",
// "aKDVTutar", "aKdvTevkifatTutari", "aOzelIslemV", "aGToplam"); any other name changes nothing
// and gives false.
bool AlanlariHesapla(TSatirDegerleri& Satir, const QString& AlanAdi, const TTevkifatHesabi& Tevkifat = {});

// The check made when the dialog is confirmed: the debit side (total + stoppage + withholding)
// and the credit side (subtotal + VAT + ÖTV + special communication tax), both at four places.
struct TToplamKontrolu {
    Currency Borc, Alacak;
    bool Tutarli() const { return Borc == Alacak; }
    Currency Fark() const { return Borc - Alacak; }
};
TToplamKontrolu ToplamlariKontrolEt(const TSatirDegerleri& Satir);
// The question asked when the two sides differ.
QString ToplamFarkiSorusu(const TToplamKontrolu& Kontrol);
// The answer "Evet": the difference goes onto the VAT amount.
void FarkiKdvyeEkle(TSatirDegerleri& Satir, const TToplamKontrolu& Kontrol);

} // namespace StokSatirHesabi
