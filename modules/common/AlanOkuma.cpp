#include "modules/common/AlanOkuma.h"

#include "platform/firebird/SqlValue.h"

#include <cmath>

namespace AlanOkuma {

QString Metin(const fb::SqlVar* f) {
    return f->IsNull() ? QString() : f->AsString();
}
QString KirpikMetin(const fb::SqlVar* f) {
    return f->IsNull() ? QString() : f->AsString().trimmed();
}
Currency Para(const fb::SqlVar* f) {
    return f->IsNull() ? Currency() : f->AsCurrency();
}
int Tamsayi(const fb::SqlVar* f) {
    return f->IsNull() ? 0 : f->AsInteger();
}
double Ondalik(const fb::SqlVar* f) {
    return f->IsNull() ? 0.0 : f->AsDouble();
}
TDateTime Gun(const fb::SqlVar* f) {
    return f->IsNull() ? TDateTime() : TDateTime(std::floor(f->AsDate().value));
}

} // namespace AlanOkuma
