#pragma once
// The visual kit's conversion unit: its copies of the Variant and text routines, the kit's
// Turkish case routines, and the GUID kind of Variant that keys and typed fields carry.
#include "core/lib/Donusumler.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QUuid>

namespace MurvaCevirmeler {

using Donusumler::MetniTamsayiyaCevir;
using Donusumler::VarTamsayi;
// As Donusumler::MetniParcala, but an empty last part is kept when empty parts are kept.
QStringList MetniParcala(const QString& s, const QString& ayiraclar, bool boslariAtla);

// Turkish case, the rules of BuyukHarfTR / KucukHarfTR.
QString MetniBuyut(const QString& s);
QString MetniKucult(const QString& s);
QChar KarakterBuyut(QChar c); // character 0 gives 0
QChar KarakterKucult(QChar c);

// ---- GUID Variants --------------------------------------------------------------------------
// The operations of the GUID kind (varGuid) of Variant. A GUID Variant owns its 16 bytes: a
// copy has bytes of its own, clearing one leaves the others intact.
class TGuidVariantType {
public:
    // No value, or the null GUID (16 zero bytes).
    static bool IsClear(const Variant& v);
    // Another kind to a GUID: texts as they are, other kinds through their text; the text must be
    // the 38-character braced form, else EConvertError.
    static void Cast(Variant& dest, const Variant& source);
    // A GUID to another kind: the texts get the braced upper-case form, other kinds are made from
    // that text (EVariantError when they cannot be). A source of another kind: EVariantError.
    static void CastTo(Variant& dest, const Variant& source, VarType tip);
    static void Clear(Variant& v);
    static void Copy(Variant& dest, const Variant& source);
    enum TOperator { opCmpEQ, opCmpNE, opCmpLT, opCmpLE, opCmpGT, opCmpGE };
    // Equality and inequality of two GUIDs; anything else raises EVariantError.
    static bool CompareOp(const Variant& left, const Variant& right, TOperator op);
};

void GuidVariant(const QUuid& guid, Variant& v);
VarType GuidVariantTipi();        // varGuid
bool VarGuidMi(const Variant& v); // kind code without the array and by-ref flags
// The GUID of a GUID Variant (test VarGuidMi first); any other kind gives the null GUID.
QUuid VarGuid(const Variant& v);

} // namespace MurvaCevirmeler
