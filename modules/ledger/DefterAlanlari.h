#pragma once
// The columns of a row read by the ledger's engines, by name: a NULL, or a column the row lacks,
// reads as empty, zero or no date (BosPara: no amount).
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <optional>

namespace fb {
class Statement;
} // namespace fb

namespace DefterAlanlari {

QString Metin(fb::Statement& St, const char* Ad);
Currency Para(fb::Statement& St, const char* Ad);
std::optional<Currency> BosPara(fb::Statement& St, const char* Ad);
double Ondalik(fb::Statement& St, const char* Ad);
int Tamsayi(fb::Statement& St, const char* Ad);
TDateTime Tarih(fb::Statement& St, const char* Ad);

} // namespace DefterAlanlari
