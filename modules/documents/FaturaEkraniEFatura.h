#pragma once
// The e-invoice of a document: what the UBL-TR builder is given, made from the document as the save
// engine holds it (TFaturaEkrani), whether the screen typed it or the database gave it back, and the
// code lists of its exemption reasons. The firm, the account card with its invoice address and the
// invoices a return returns are read from the open firm-year.
#include "einvoice/integration/UBLFaturaOlustur.h"
#include "modules/documents/FaturaEkrani.h"

#include <QString>
#include <vector>

namespace FaturaEkrani {

// One reason of a code list: its code and the text its picker shows.
struct TSebep {
    QString Kod, Metin;
};
// The VAT exemption reasons in the order of the UBL-TR list; a reason without a text of its own
// shows its code.
const std::vector<TSebep>& KDVIstisnaSebepleri();
const std::vector<TSebep>& OTVIstisnaSebepleri();
const std::vector<TSebep>& IhracKayitliSebepleri();
// The text of a code in a list; empty for an empty code, the code itself when the list lacks it.
QString SebepMetni(const std::vector<TSebep>& Liste, const QString& Kod);

// The text of an ÖTV tax type code as the ÖTV tab shows it ("ÖTV 1. LİSTE"); an unknown code as
// it is.
QString OTVDagilimiKodMetni(const QString& Kod);

// The VAT-withholding groups of the lines (one per withholding code and rate text, in the order
// of their first line) with their base, VAT, withheld VAT and the rate's share.
std::vector<UBLFaturaOlustur::TKDVTevkifatBilgisi>
TevkifatGruplari(const FaturaToplamlari::TFaturaHesabi& Hesap);

// The builder's input for the document. Its totals are the calculation's (Belge.Hesap as last
// totalled); lines without a stock code are not invoiced.
UBLFaturaOlustur::TFaturaBilgisi EFaturaBilgisi(const TFaturaEkrani& Belge);
// The unsigned UBL-TR text of the document under its number; false (and empty) when not built.
bool EFaturaXml(const TFaturaEkrani& Belge, QString& Xml);

} // namespace FaturaEkrani
