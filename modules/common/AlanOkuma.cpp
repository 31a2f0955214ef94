#include "modules/common/AlanOkuma.h"

#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/types/Variant.h"

#include <cmath>

namespace AlanOkuma {

namespace {

bool Dolu(const fb::Field* F) {
    return F && !F->IsNull();
}
fb::Field* Bul(fb::Statement& Q, const char* Ad) {
    return Q.FieldByName(QString::fromLatin1(Ad));
}

} // namespace

QString Metin(const fb::Field* F) {
    return Dolu(F) ? F->AsString().trimmed() : QString();
}
Currency Para(const fb::Field* F) {
    return Dolu(F) ? F->AsCurrency() : Currency();
}
double Ondalik(const fb::Field* F) {
    return Dolu(F) ? F->AsDouble() : 0.0;
}
int TamSayi(const fb::Field* F, int Bos) {
    return Dolu(F) ? F->AsInteger() : Bos;
}
TDateTime Zaman(const fb::Field* F) {
    return Dolu(F) ? F->AsDateTime() : TDateTime();
}
TDateTime Gun(const fb::Field* F) {
    return Dolu(F) ? TDateTime(std::floor(F->AsDateTime().value)) : TDateTime();
}

QString Metin(fb::Statement& Q, const char* Ad) {
    return Metin(Bul(Q, Ad));
}
Currency Para(fb::Statement& Q, const char* Ad) {
    return Para(Bul(Q, Ad));
}
double Ondalik(fb::Statement& Q, const char* Ad) {
    return Ondalik(Bul(Q, Ad));
}
int TamSayi(fb::Statement& Q, const char* Ad, int Bos) {
    return TamSayi(Bul(Q, Ad), Bos);
}
TDateTime Gun(fb::Statement& Q, const char* Ad) {
    return Gun(Bul(Q, Ad));
}

void ZamanYaz(fb::Param* P, TDateTime T) {
    if (T.isEmpty())
        P->SetAsVariant(Variant::null());
    else
        P->SetAsDateTime(T);
}

} // namespace AlanOkuma
