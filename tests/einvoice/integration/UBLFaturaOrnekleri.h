#pragma once
// Sample documents for the invoice builder: a firm, a customer and the documents of the golden files.
#include "einvoice/integration/UBLFaturaOlustur.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace UBLFaturaOrnekleri {

using namespace UBLFaturaOlustur;

TDateTime Gun(int yil, int ay, int gun);
Currency Para(const char* metin);

// A TICARIFATURA document in TL with a firm and a customer and no lines.
TFaturaBilgisi TemelBelge();
// A line with its amounts worked out: quantity × price, the discount rate, the VAT rate.
TSatirBilgisi SatirOlustur(const char* stok, double miktar, const char* birim, double fiyat,
                           double indirimOrani, double kdvOrani);
// The totals and the VAT distribution of the lines, as the document screen works them out.
void Toplamla(TFaturaBilgisi& b);

// The golden documents.
TFaturaBilgisi TLFatura();         // 18 % and 8 % lines, a discount, notes and references
TFaturaBilgisi DovizliFatura();    // USD with its exchange rate
TFaturaBilgisi IhracatFaturasi();  // export: customs authority, buyer, line delivery
TFaturaBilgisi YolcuFaturasi();    // passenger: traveller and intermediary
TFaturaBilgisi EArsivInternet();   // e-archive internet sale: six references, payment means
TFaturaBilgisi TevkifatFaturasi(); // VAT withholding 603 at 7/10 on two lines

} // namespace UBLFaturaOrnekleri
