/*
 * Passes text splitting and Turkish case conversion on to the shared conversion routines, and
 * supplies the reading, converting, copying and comparing of GUID values held in a Variant. Text
 * becomes a GUID through one strict form check; in the other direction the GUID's text is the
 * middle step to the target kind. Conversions and comparisons raise an exception on unsuitable
 * input, while VarGuid answers with the null GUID.
 */
#include "core/lib/MurvaCevirmeler.h"

#include "core/lib/DonusumlerIc.h"
#include "platform/types/Exception.h"

namespace MurvaCevirmeler {

QStringList MetniParcala(const QString& s, const QString& ayiraclar, bool boslariAtla) {
    return DonusumlerIc::metniParcala(s, ayiraclar, boslariAtla, true, false);
}

QString MetniBuyut(const QString& s) {
    return Donusumler::BuyukHarfTR(s);
}
QString MetniKucult(const QString& s) {
    return Donusumler::KucukHarfTR(s);
}
QChar KarakterBuyut(QChar c) {
    return c.isNull() ? c : Donusumler::BuyukKarakterTR(c);
}
QChar KarakterKucult(QChar c) {
    return c.isNull() ? c : Donusumler::KucukKarakterTR(c);
}

// ---- GUID Variants --------------------------------------------------------------------------

namespace {

[[noreturn]] void gecersizIslem() {
    throw EVariantError(QStringLiteral("GUID değerleri yalnız eşitlik için karşılaştırılabilir."));
}

bool guidMetniOku(const QString& metin, QUuid& guid) {
    // 38 characters are 32 hexadecimal digits, 4 hyphens and 2 braces. The size test comes first,
    // so positions 0 and 37 exist.
    if (metin.size() != 38 || metin[0] != u'{' || metin[37] != u'}') return false;
    for (int i = 1; i < 37; ++i) {
        const QChar c = metin[i];
        // Groups of 8, 4, 4, 4 and 12 digits put the hyphens here, counted with the opening brace
        // at 0.
        const bool tire = i == 9 || i == 14 || i == 19 || i == 24;
        const bool onaltilik =
            (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (tire ? c != u'-' : !onaltilik) return false;
    }
    guid = QUuid::fromString(metin);
    return true;
}

} // namespace

bool TGuidVariantType::IsClear(const Variant& v) {
    return !v.isGuid() || v.toGuid().isNull();
}

void TGuidVariantType::Cast(Variant& dest, const Variant& source) {
    // Texts are read as they are; other kinds through their text (which never has the GUID form).
    const QString metin = source.isText() ? source.toString() : source.asType(varString).toString();
    QUuid guid;
    if (!guidMetniOku(metin, guid))
        throw EConvertError(QStringLiteral("'%1' geçerli bir GUID değil.").arg(metin));
    // dest changes after the check has passed, so a rejected text leaves its earlier value.
    dest = Variant(guid);
}

void TGuidVariantType::CastTo(Variant& dest, const Variant& source, VarType tip) {
    if (!source.isGuid())
        throw EVariantError(QStringLiteral("%1 türündeki değer GUID olarak çevrilemez.")
                                .arg(Variant::typeName(source.type())));
    // The text is taken before dest is written, so dest and source may be the same Variant.
    const Variant metin(source.toString()); // "{XXXXXXXX-…}" in capitals
    // Text kinds get the text itself; any other kind is made from that text by the Variant.
    dest = metin.asType(tip);
}

void TGuidVariantType::Clear(Variant& v) {
    v = Variant();
}

void TGuidVariantType::Copy(Variant& dest, const Variant& source) {
    dest = source;
}

bool TGuidVariantType::CompareOp(const Variant& left, const Variant& right, TOperator op) {
    // The kinds are tested before the operator, so even an inequality test with another kind
    // raises.
    if (!left.isGuid() || !right.isGuid()) gecersizIslem();
    switch (op) {
    case opCmpEQ:
        return left.toGuid() == right.toGuid();
    case opCmpNE:
        return left.toGuid() != right.toGuid();
    default:
        gecersizIslem();
    }
}

void GuidVariant(const QUuid& guid, Variant& v) {
    v = Variant(guid);
}

VarType GuidVariantTipi() {
    return varGuid;
}

bool VarGuidMi(const Variant& v) {
    return (v.type() & varTypeMask) == GuidVariantTipi();
}

QUuid VarGuid(const Variant& v) {
    return v.isGuid() ? v.toGuid() : QUuid();
}

} // namespace MurvaCevirmeler
