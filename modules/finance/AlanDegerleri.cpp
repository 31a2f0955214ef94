/*
 * Turns a named column of the current row into a plain value for the finance engines: each reader
 * asks Alani for the field and converts it only when one comes back, so callers need no test for
 * NULL.
 */
#include "modules/finance/AlanDegerleri.h"

#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"

namespace FinansAlanlari {

namespace {

// Folds a missing column and a NULL into one nullptr, so a misspelt column name reads just like an
// empty value.
const fb::Field* Alani(fb::Statement& q, const char* Alan) {
    const fb::Field* f = q.FieldByName(QString::fromLatin1(Alan));
    return f && !f->IsNull() ? f : nullptr;
}

} // namespace

QString Metin(fb::Statement& q, const char* Alan) {
    const fb::Field* f = Alani(q, Alan);
    return f ? f->AsString().trimmed() : QString();
}

int TamSayi(fb::Statement& q, const char* Alan) {
    const fb::Field* f = Alani(q, Alan);
    return f ? f->AsInteger() : 0;
}

Currency Para(fb::Statement& q, const char* Alan) {
    const fb::Field* f = Alani(q, Alan);
    return f ? f->AsCurrency() : Currency();
}

double Sayi(fb::Statement& q, const char* Alan) {
    const fb::Field* f = Alani(q, Alan);
    return f ? f->AsDouble() : 0.0;
}

TDateTime Zaman(fb::Statement& q, const char* Alan) {
    const fb::Field* f = Alani(q, Alan);
    return f ? f->AsDateTime() : TDateTime();
}

QDate Gun(fb::Statement& q, const char* Alan) {
    const fb::Field* f = Alani(q, Alan);
    return f ? f->AsDateTime().toQDate() : QDate();
}

} // namespace FinansAlanlari
