#pragma once
// A complete sample invoice written through the typed model, in schema order, for the suites.
#include "einvoice/ubl/UBLInvoice21.h"

#include <QString>
#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace UBLOrnekFatura {

// Declares the UBL-TR prefixes on the root as the invoice builder does.
void OnekleriBildir(UBLInvoice21::IXMLInvoiceType& fatura);

// A new invoice with the header, both parties, a signature, taxes, totals and `satirSayisi` lines;
// the prefix rules must be in force.
std::shared_ptr<UBLInvoice21::IXMLInvoiceType> Olustur(int satirSayisi = 2);

// The markup of the root element ("Invoice"), as the builder hands it on.
QString Metin(UBLInvoice21::IXMLInvoiceType& fatura);

} // namespace UBLOrnekFatura
