/*
 * Turns nullable database fields into plain values. The readers by name look the column up through
 * Bul and pass it to the reader by field, so a null value and a missing column end in the same
 * default. The statement must stand on a row when it is read.
 */
#include "modules/common/AlanOkuma.h"

#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/types/Variant.h"

#include <cmath>

namespace AlanOkuma {

namespace {

bool Dolu(const fb::SqlVar* f) {
    return f && !f->IsNull();
}
fb::Field* Bul(fb::Statement& Q, const char* Ad) {
    return Q.FieldByName(QString::fromLatin1(Ad));
}

} // namespace

QString Metin(const fb::SqlVar* f) {
    return Dolu(f) ? f->AsString() : QString();
}
QString KirpikMetin(const fb::SqlVar* f) {
    return Dolu(f) ? f->AsString().trimmed() : QString();
}
Currency Para(const fb::SqlVar* f) {
    return Dolu(f) ? f->AsCurrency() : Currency();
}
// Bos is returned for null only; a stored 0 comes back as 0 even when Bos is another number.
int Tamsayi(const fb::SqlVar* f, int Bos) {
    return Dolu(f) ? f->AsInteger() : Bos;
}
double Ondalik(const fb::SqlVar* f) {
    return Dolu(f) ? f->AsDouble() : 0.0;
}
TDateTime Zaman(const fb::SqlVar* f) {
    return Dolu(f) ? f->AsDateTime() : TDateTime();
}
TDateTime Gun(const fb::SqlVar* f) {
    // The whole part of the value is the day and the fraction the time: 45000.75 becomes 45000.
    return Dolu(f) ? TDateTime(std::floor(f->AsDateTime().value)) : TDateTime();
}

QDate Takvim(const fb::SqlVar* f) {
    return Dolu(f) ? f->AsDateTime().toQDate() : QDate();
}
Variant Deger(const fb::SqlVar* f) {
    return Dolu(f) ? f->AsVariant() : Variant::null();
}

QString Metin(fb::Statement& Q, const char* Ad) {
    return Metin(Bul(Q, Ad));
}
QString KirpikMetin(fb::Statement& Q, const char* Ad) {
    return KirpikMetin(Bul(Q, Ad));
}
Currency Para(fb::Statement& Q, const char* Ad) {
    return Para(Bul(Q, Ad));
}
// Keeps a null apart from a stored 0, which Para gives back as the same amount.
std::optional<Currency> BosPara(fb::Statement& Q, const char* Ad) {
    const fb::Field* f = Bul(Q, Ad);
    if (!Dolu(f)) return std::nullopt;
    return f->AsCurrency();
}
double Ondalik(fb::Statement& Q, const char* Ad) {
    return Ondalik(Bul(Q, Ad));
}
int Tamsayi(fb::Statement& Q, const char* Ad, int Bos) {
    return Tamsayi(Bul(Q, Ad), Bos);
}
TDateTime Zaman(fb::Statement& Q, const char* Ad) {
    return Zaman(Bul(Q, Ad));
}
TDateTime Gun(fb::Statement& Q, const char* Ad) {
    return Gun(Bul(Q, Ad));
}
QDate Takvim(fb::Statement& Q, const char* Ad) {
    return Takvim(Bul(Q, Ad));
}
Variant Deger(fb::Statement& Q, const char* Ad) {
    return Deger(Bul(Q, Ad));
}

// An unset date has to reach the database as null, or later tests for a missing date would not
// find it.
void ZamanYaz(fb::Param* P, TDateTime T) {
    if (T.isEmpty())
        P->SetAsVariant(Variant::null());
    else
        P->SetAsDateTime(T);
}

} // namespace AlanOkuma
