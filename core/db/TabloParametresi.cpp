// The typed accessor of parameters and result columns (ZIZTabloParametresi).
#include "core/db/SorguCalistir.h"
#include "core/db/VxRestDataSet.h"
#include "core/lib/MurvaCevirmeler.h"
#include "platform/data/DataSet.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"

namespace MurvaDB {

// Finds what the accessor stands for at this moment; it is called on every access, so no pointer
// is kept across a change of query or data set. One of three pointers is filled: RestParam for an
// application-server parameter, Var for a statement parameter or query column, Alan for a data-set
// field. The accessors test them in that order and take Alan as the remaining case.
ZIZTabloParametresi::THedef ZIZTabloParametresi::Hedef() const {
    THedef h;
    TOzelSorguCalistir* r = fOwner->fOwner;
    const int i = fOwner->fIndex;
    if (!fOwner->fField) {
        // Set for both kinds of parameter. Since Var serves parameters and query columns alike,
        // this flag is what tells them apart in the date, time, blob, stream and file methods.
        h.Parametre = true;
        // A bad index raises the back-end's error.
        if (r->Rest())
            h.RestParam = r->RestParametresi(i);
        else
            h.Var = r->ParametreNesnesi(i);
        return h;
    }
    // A single-statement query has no data set: its columns are statement values, reached through
    // Var just like a parameter but with Parametre left unset.
    if (r->SorguCikisTipi() == sctQuery) {
        h.SorguSonucu = true;
        h.Var = r->GecerliQuery()->Fields(i);
        return h;
    }
    TDataSet* ds = r->AktifDataSet();
    // Checked before the list is indexed: with three fields, 0 to 2 pass, while -1 and 3 raise the
    // error.
    if (i < 0 || i >= ds->FieldCount())
        throw EVeriKatmaniHatasi(QStringLiteral("Alan sırası aralık dışında: %1").arg(i));
    h.Alan = ds->Fields()[i];
    return h;
}

namespace {
// An application-server parameter keeps a Variant: it is read through the Variant's conversions
// and written with the type of the accessor.
void RestYaz(TRestParam* p, TFieldType Tip, const Variant& v) {
    // The declared type is stored beside the value, so a narrow integer or a single stays
    // recognisable although the Variant may hold a wider type.
    p->DataType = Tip;
    p->SetValue(v);
}

// Shared by the narrow integer setters. Tip reaches only the application-server parameter; the
// other two targets receive a plain integer, so a Word of 40000 arrives as 40000 and not as a
// negative 16-bit number.
template <class THedef> void KisaTamsayiYaz(const THedef& h, TFieldType Tip, const Variant& v) {
    if (h.RestParam)
        RestYaz(h.RestParam, Tip, v);
    else if (h.Var)
        h.Var->SetAsInteger(v.toInt());
    else
        h.Alan->SetAsInteger(v.toInt());
}
} // namespace

// Same accessor on a parameter, a query column and a data-set field; RestOku and RestYazim are
// the application-server parameter's forms (d: its value, p: the parameter).
#define AYNI_OKU(Ad, RestOku)                                                                                \
    const THedef h = Hedef();                                                                                \
    if (h.RestParam) {                                                                                       \
        const Variant d = h.RestParam->Value();                                                              \
        return RestOku;                                                                                      \
    }                                                                                                        \
    return h.Var ? h.Var->Ad() : h.Alan->Ad()
// Declares h in the caller's scope, so it can be used once per scope, and it leaves the final
// semicolon to the caller. RestYazim may use p, which exists only within this if statement. Only
// the chosen branch is evaluated.
#define AYNI_YAZ(Ad, v, RestYazim)                                                                           \
    const THedef h = Hedef();                                                                                \
    if (TRestParam* p = h.RestParam)                                                                         \
        RestYazim;                                                                                           \
    else if (h.Var)                                                                                          \
        h.Var->Ad(v);                                                                                        \
    else                                                                                                     \
        h.Alan->Ad(v)

// The three targets keep their name under different members; for a result column it is the
// column's name.
QString ZIZTabloParametresi::Name() const {
    const THedef h = Hedef();
    if (h.RestParam) return h.RestParam->Name;
    return h.Var ? h.Var->Name() : h.Alan->FieldName();
}

Variant ZIZTabloParametresi::AsVariant() const {
    AYNI_OKU(AsVariant, d);
}
void ZIZTabloParametresi::SetAsVariant(const Variant& v) {
    // A GUID held in a Variant takes the GUID route, so it is stored exactly as a direct SetAsGUID
    // call would store it. This has to come before the macro, which would pass it on as an
    // ordinary Variant.
    if (MurvaCevirmeler::VarGuidMi(v)) {
        SetAsGUID(MurvaCevirmeler::VarGuid(v));
        return;
    }
    AYNI_YAZ(SetAsVariant, v, p->SetValue(v));
}
QString ZIZTabloParametresi::AsString() const {
    AYNI_OKU(AsString, d.toString());
}
void ZIZTabloParametresi::SetAsString(const QString& v) {
    AYNI_YAZ(SetAsString, v, p->SetAsString(v));
}
Currency ZIZTabloParametresi::AsCurrency() const {
    AYNI_OKU(AsCurrency, d.toCurrency());
}
void ZIZTabloParametresi::SetAsCurrency(Currency v) {
    AYNI_YAZ(SetAsCurrency, v, p->SetAsCurrency(v));
}
bool ZIZTabloParametresi::AsBoolean() const {
    AYNI_OKU(AsBoolean, d.toBool());
}
void ZIZTabloParametresi::SetAsBoolean(bool v) {
    AYNI_YAZ(SetAsBoolean, v, p->SetAsBoolean(v));
}
double ZIZTabloParametresi::AsFloat() const {
    AYNI_OKU(AsFloat, d.toDouble());
}
void ZIZTabloParametresi::SetAsFloat(double v) {
    AYNI_YAZ(SetAsFloat, v, p->SetAsFloat(v));
}
// Shares the AsFloat route of every target, because both accessors return a double; SetAsDouble
// mirrors it.
double ZIZTabloParametresi::AsDouble() const {
    AYNI_OKU(AsFloat, d.toDouble());
}
void ZIZTabloParametresi::SetAsDouble(double v) {
    AYNI_YAZ(SetAsFloat, v, p->SetAsFloat(v));
}
int32_t ZIZTabloParametresi::AsInteger() const {
    AYNI_OKU(AsInteger, d.toInt());
}
void ZIZTabloParametresi::SetAsInteger(int32_t v) {
    AYNI_YAZ(SetAsInteger, v, p->SetAsInteger(v));
}
float ZIZTabloParametresi::AsSingle() const {
    // The application-server value is read as a double and then narrowed, so it carries no more
    // than single precision.
    AYNI_OKU(AsSingle, float(d.toDouble()));
}
void ZIZTabloParametresi::SetAsSingle(float v) {
    // The value is widened to double for the Variant, while ftSingle keeps the type the caller
    // asked for.
    AYNI_YAZ(SetAsSingle, v, RestYaz(p, ftSingle, double(v)));
}
long double ZIZTabloParametresi::AsExtended() const {
    // Widening adds no digits: an application-server value has at most double precision here.
    AYNI_OKU(AsExtended, (long double)(d.toDouble()));
}
// Written out instead of using AYNI_YAZ because the targets take different types: a statement
// value gets the full long double, while the application-server parameter and the data-set field
// get it rounded to double.
void ZIZTabloParametresi::SetAsExtended(long double v) {
    const THedef h = Hedef();
    if (h.RestParam)
        RestYaz(h.RestParam, ftExtended, double(v));
    else if (h.Var)
        h.Var->SetAsExtended(v);
    else
        h.Alan->SetAsExtended(double(v));
}
QUuid ZIZTabloParametresi::AsGUID() const {
    AYNI_OKU(AsGUID, d.toGuid());
}
void ZIZTabloParametresi::SetAsGUID(const QUuid& v) {
    AYNI_YAZ(SetAsGUID, v, p->SetAsGUID(v));
}
TDateTime ZIZTabloParametresi::AsDateTime() const {
    AYNI_OKU(AsDateTime, d.toDateTime());
}
void ZIZTabloParametresi::SetAsDateTime(TDateTime v) {
    AYNI_YAZ(SetAsDateTime, v, p->SetAsDateTime(v));
}
// The same 64-bit route as AsInt64, under a second name; the two setters likewise share one route.
int64_t ZIZTabloParametresi::AsLargeInt() const {
    AYNI_OKU(AsInt64, d.toInt64());
}
void ZIZTabloParametresi::SetAsLargeInt(int64_t v) {
    AYNI_YAZ(SetAsInt64, v, p->SetAsLargeInt(v));
}
int64_t ZIZTabloParametresi::AsInt64() const {
    AYNI_OKU(AsInt64, d.toInt64());
}
void ZIZTabloParametresi::SetAsInt64(int64_t v) {
    AYNI_YAZ(SetAsInt64, v, p->SetAsLargeInt(v));
}
// Goes through Currency in both directions, so the value is bound to Currency's range and
// decimals.
Currency ZIZTabloParametresi::AsBCD() const {
    AYNI_OKU(AsCurrency, d.toCurrency());
}
void ZIZTabloParametresi::SetAsBCD(Currency v) {
    AYNI_YAZ(SetAsCurrency, v, p->SetAsCurrency(v));
}

// Whole values read from the date-time: neither the time nor the date is cut off.
TDateTime ZIZTabloParametresi::AsDate() const {
    AYNI_OKU(AsDateTime, d.toDateTime());
}
TDateTime ZIZTabloParametresi::AsTime() const {
    AYNI_OKU(AsDateTime, d.toDateTime());
}
void ZIZTabloParametresi::SetAsDate(TDateTime v) {
    const THedef h = Hedef();
    if (h.RestParam)
        h.RestParam->SetAsDate(v);
    else if (h.Parametre)
        h.Var->SetAsDate(v);
    else if (h.Var)
        h.Var->SetAsDateTime(v);
    else
        h.Alan->SetAsDateTime(v);
}
void ZIZTabloParametresi::SetAsTime(TDateTime v) {
    const THedef h = Hedef();
    if (h.RestParam)
        h.RestParam->SetAsTime(v);
    else if (h.Parametre)
        h.Var->SetAsTime(v);
    else if (h.Var)
        h.Var->SetAsDateTime(v);
    else
        h.Alan->SetAsDateTime(v);
}

// Narrow integers: every statement value and data-set field takes them as a whole number and
// tests the range itself; the application-server parameter keeps the accessor's type.
int16_t ZIZTabloParametresi::AsSmallInt() const {
    const THedef h = Hedef();
    if (h.RestParam) return int16_t(h.RestParam->Value().toInt());
    return h.Var ? h.Var->AsSmallInt() : int16_t(h.Alan->AsInteger());
}
void ZIZTabloParametresi::SetAsSmallInt(int16_t v) {
    // fromSmallInt makes the Variant itself a 16-bit one; the other narrow setters hand over an
    // ordinary int and rely on the field type alone.
    KisaTamsayiYaz(Hedef(), ftSmallint, Variant::fromSmallInt(v));
}
int8_t ZIZTabloParametresi::AsShortInt() const {
    const THedef h = Hedef();
    if (h.RestParam) return int8_t(h.RestParam->Value().toInt());
    return int8_t(h.Var ? h.Var->AsSmallInt() : h.Alan->AsInteger());
}
void ZIZTabloParametresi::SetAsShortInt(int8_t v) {
    // int8_t is a character type in C++; the conversion to int makes it a number, so -5 is passed
    // as -5.
    KisaTamsayiYaz(Hedef(), ftShortint, int(v));
}
uint8_t ZIZTabloParametresi::AsByte() const {
    const THedef h = Hedef();
    if (h.RestParam) return uint8_t(h.RestParam->Value().toInt());
    // A signed 16-bit read is wide enough for a parameter, as it covers 0 to 255; result columns
    // are read as full integers below.
    if (h.Parametre) return uint8_t(h.Var->AsSmallInt());
    return uint8_t(h.Var ? h.Var->AsInteger() : h.Alan->AsInteger());
}
void ZIZTabloParametresi::SetAsByte(uint8_t v) {
    KisaTamsayiYaz(Hedef(), ftByte, int(v));
}
uint16_t ZIZTabloParametresi::AsWord() const {
    const THedef h = Hedef();
    if (h.RestParam) return uint16_t(h.RestParam->Value().toInt());
    // Read as a full integer because a signed 16-bit value ends at 32767, while a Word such as
    // 40000 must come back whole.
    return uint16_t(h.Var ? h.Var->AsInteger() : h.Alan->AsInteger());
}
void ZIZTabloParametresi::SetAsWord(uint16_t v) {
    KisaTamsayiYaz(Hedef(), ftWord, int(v));
}

void ZIZTabloParametresi::Clear() {
    // Clearing is a write of null through SetAsVariant, so it works on parameters as well, unlike
    // ClearBlob.
    SetAsVariant(Variant::null());
}

void ZIZTabloParametresi::ClearBlob() {
    const THedef h = Hedef();
    // Hedef has already run, so a bad index reports its own error first. Past this test RestParam
    // is known to be unset and Var can only be a query column, which is why two branches are
    // enough. The stream and file methods below rely on the same rule.
    if (h.Parametre)
        throw EVeriKatmaniHatasi(QStringLiteral("Parametre blob değer içeremeyeceğinden temizlenemez."));
    if (h.Var)
        h.Var->Clear();
    else
        h.Alan->Clear();
}

void ZIZTabloParametresi::SaveToStream(QIODevice& Stream) const {
    const THedef h = Hedef();
    if (h.Parametre)
        throw EVeriKatmaniHatasi(QStringLiteral("Parametre yığın (stream) olarak kaydedilemez."));
    // The column or field writes to the caller's stream itself; the stream is neither opened nor
    // closed here.
    if (h.Var)
        h.Var->SaveToStream(Stream);
    else
        h.Alan->SaveToStream(Stream);
}

void ZIZTabloParametresi::LoadFromStream(QIODevice& Stream) {
    const THedef h = Hedef();
    if (h.Parametre)
        throw EVeriKatmaniHatasi(QStringLiteral("Parametre yığın (stream) olarak kaydedilemez."));
    if (h.Var)
        h.Var->LoadFromStream(Stream);
    else
        h.Alan->LoadFromStream(Stream);
}

void ZIZTabloParametresi::SaveToFile(const QString& FileName) const {
    const THedef h = Hedef();
    // The refusal comes before the file name is used, so a call on a parameter does not touch the
    // file.
    if (h.Parametre) throw EVeriKatmaniHatasi(QStringLiteral("Parametre dosyaya kaydedilemez."));
    if (h.Var)
        h.Var->SaveToFile(FileName);
    else
        h.Alan->SaveToFile(FileName);
}

void ZIZTabloParametresi::LoadFromFile(const QString& FileName) {
    const THedef h = Hedef();
    if (h.Parametre) throw EVeriKatmaniHatasi(QStringLiteral("Parametre dosyaya kaydedilemez."));
    // Loading replaces the value of the current target only; nothing is posted or committed by
    // this method.
    if (h.Var)
        h.Var->LoadFromFile(FileName);
    else
        h.Alan->LoadFromFile(FileName);
}

#undef AYNI_OKU
#undef AYNI_YAZ

} // namespace MurvaDB
