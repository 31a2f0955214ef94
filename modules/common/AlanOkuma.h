#pragma once
// A result column's value as the engines read it: empty, 0 or an empty date when it is null.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

namespace fb {
class SqlVar;
} // namespace fb

namespace AlanOkuma {

QString Metin(const fb::SqlVar* f);
QString KirpikMetin(const fb::SqlVar* f); // without its surrounding spaces
Currency Para(const fb::SqlVar* f);
int Tamsayi(const fb::SqlVar* f);
double Ondalik(const fb::SqlVar* f);
TDateTime Gun(const fb::SqlVar* f); // the date without its time

} // namespace AlanOkuma
