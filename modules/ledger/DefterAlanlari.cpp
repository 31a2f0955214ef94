/*
 * Reads typed values from a statement's fields by column name, giving an empty or zero default
 * where there is no value. All readers go through Alan, so a field that is not found and a NULL
 * one look the same to callers.
 */
#include "modules/ledger/DefterAlanlari.h"

#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"

namespace DefterAlanlari {

namespace {

fb::Field* Alan(fb::Statement& St, const char* Ad) {
    fb::Field* f = St.FieldByName(QString::fromLatin1(Ad));
    return f && !f->IsNull() ? f : nullptr;
}

} // namespace

QString Metin(fb::Statement& St, const char* Ad) {
    fb::Field* f = Alan(St, Ad);
    return f ? f->AsString() : QString();
}

Currency Para(fb::Statement& St, const char* Ad) {
    fb::Field* f = Alan(St, Ad);
    return f ? f->AsCurrency() : Currency();
}

// Keeps NULL apart from zero: a stored 0.00 comes back as a set value, whereas Para returns zero
// for both.
std::optional<Currency> BosPara(fb::Statement& St, const char* Ad) {
    fb::Field* f = Alan(St, Ad);
    if (!f) return std::nullopt;
    return f->AsCurrency();
}

double Ondalik(fb::Statement& St, const char* Ad) {
    fb::Field* f = Alan(St, Ad);
    return f ? f->AsDouble() : 0.0;
}

int Tamsayi(fb::Statement& St, const char* Ad) {
    fb::Field* f = Alan(St, Ad);
    return f ? f->AsInteger() : 0;
}

TDateTime Tarih(fb::Statement& St, const char* Ad) {
    fb::Field* f = Alan(St, Ad);
    return f ? f->AsDateTime() : TDateTime();
}

} // namespace DefterAlanlari
