#pragma once
// The columns of a row read by the finance engines: a NULL (or a column the row lacks) reads as
// empty, zero or no date; texts come trimmed.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QDate>
#include <QString>

namespace fb {
class Statement;
}

namespace FinansAlanlari {

QString Metin(fb::Statement& q, const char* Alan);
int TamSayi(fb::Statement& q, const char* Alan);
Currency Para(fb::Statement& q, const char* Alan);
double Sayi(fb::Statement& q, const char* Alan);
TDateTime Zaman(fb::Statement& q, const char* Alan);
QDate Gun(fb::Statement& q, const char* Alan);

} // namespace FinansAlanlari
