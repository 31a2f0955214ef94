#pragma once
// Null-safe reads of a row's fields and writes of dates into parameters, as the engines read and
// write their rows: a null (or missing) field reads as the empty value of its kind.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

namespace fb {
class Field;
class Param;
class Statement;
} // namespace fb

namespace AlanOkuma {

QString Metin(const fb::Field* F); // trimmed
Currency Para(const fb::Field* F);
double Ondalik(const fb::Field* F);
int TamSayi(const fb::Field* F, int Bos = 0);
TDateTime Zaman(const fb::Field* F); // the date with its time
TDateTime Gun(const fb::Field* F);   // the day alone

// The same, by the field's name in the statement's row.
QString Metin(fb::Statement& Q, const char* Ad);
Currency Para(fb::Statement& Q, const char* Ad);
double Ondalik(fb::Statement& Q, const char* Ad);
int TamSayi(fb::Statement& Q, const char* Ad, int Bos = 0);
TDateTime Gun(fb::Statement& Q, const char* Ad);

// A date with its time, an empty one as null.
void ZamanYaz(fb::Param* P, TDateTime T);

} // namespace AlanOkuma
