#include "core/schema/AyarlarTablosu.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Exception.h"

namespace AyarlarTablosu {

void TAyarlarTablosuKaynagi::Ac() {
    fSatir.clear();
    fb::Transaction tr(&fDb);
    tr.TRParams = fb::Transaction::ReadParams();
    fb::Statement st(&fDb, &tr);
    st.SetSQL(QStringLiteral("SELECT FIRST 1 * FROM AYARLAR ORDER BY ID"));
    st.ExecQuery();
    const bool satirVar = !st.Eof();
    for (int i = 0; i < st.FieldCount(); ++i) {
        fb::Field* f = st.Fields(i);
        fSatir.insert(f->Name(), satirVar && !f->IsNull() ? f->AsVariant() : Variant::null());
    }
    st.Close();
    tr.Commit();
    fAcik = true;
}

void TAyarlarTablosuKaynagi::Kapat() {
    fAcik = false;
    fSatir.clear();
}

Variant TAyarlarTablosuKaynagi::AlanDegeri(const QString& alan) {
    if (!fAcik) Ac();
    auto it = fSatir.constFind(alan.toUpper());
    if (it == fSatir.constEnd())
        throw Exception(QStringLiteral("AYARLAR tablosunda %1 alanı bulunamadı.").arg(alan));
    return it.value();
}

} // namespace AyarlarTablosu
