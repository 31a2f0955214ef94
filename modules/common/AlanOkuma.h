#pragma once
// A result column's value as the engines read it: empty, 0 or an empty date when it is null (or, read
// by its name, when the row has no such column); and a date written into a parameter, an empty one
// as null.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QDate>
#include <QString>

#include <optional>

namespace fb {
class Param;
class SqlVar;
class Statement;
} // namespace fb

namespace AlanOkuma {

QString Metin(const fb::SqlVar* f);
QString KirpikMetin(const fb::SqlVar* f); // without its surrounding spaces
Currency Para(const fb::SqlVar* f);
int Tamsayi(const fb::SqlVar* f, int Bos = 0);
double Ondalik(const fb::SqlVar* f);
TDateTime Zaman(const fb::SqlVar* f); // the date with its time
TDateTime Gun(const fb::SqlVar* f);   // the date without its time
QDate Takvim(const fb::SqlVar* f);    // the day, an invalid QDate when null
Variant Deger(const fb::SqlVar* f);   // the value as its column's kind, a null Variant when null

// The same, by the column's name in the statement's row.
QString Metin(fb::Statement& Q, const char* Ad);
QString KirpikMetin(fb::Statement& Q, const char* Ad);
Currency Para(fb::Statement& Q, const char* Ad);
std::optional<Currency> BosPara(fb::Statement& Q, const char* Ad); // no amount when null
double Ondalik(fb::Statement& Q, const char* Ad);
int Tamsayi(fb::Statement& Q, const char* Ad, int Bos = 0);
TDateTime Zaman(fb::Statement& Q, const char* Ad);
TDateTime Gun(fb::Statement& Q, const char* Ad);
QDate Takvim(fb::Statement& Q, const char* Ad); // the day, an invalid QDate when null
Variant Deger(fb::Statement& Q, const char* Ad);

// A date with its time, an empty one as null.
void ZamanYaz(fb::Param* P, TDateTime T);

} // namespace AlanOkuma
