/*
 * Reads and writes the AYARLAR row in two separate ways. The source class keeps a copy of the
 * first row in memory, opens itself on first use and writes one column at a time, guarded by the
 * value the caller last saw. SatirOku, SatirVar and SatirYaz keep nothing and open a transaction
 * of their own. What SatirYaz stores therefore reaches an open source only when Ac reads the row
 * again.
 */
#include "core/schema/AyarlarTablosu.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Exception.h"

namespace AyarlarTablosu {

void TAyarlarTablosuKaynagi::Ac() {
    fSatir.clear();
    fID = Variant::null();
    fb::Transaction tr(&fDb);
    tr.TRParams = fb::Transaction::ReadParams();
    fb::Statement st(&fDb, &tr);
    st.SetSQL(QStringLiteral("SELECT FIRST 1 * FROM AYARLAR ORDER BY ID"));
    st.ExecQuery();
    const bool satirVar = !st.Eof();
    // The column names come from the statement, not from a row, so an empty table still fills
    // fSatir with names and Null values, and AlanDegeri can tell an unknown column from an empty
    // one.
    for (int i = 0; i < st.FieldCount(); ++i) {
        fb::Field* f = st.Fields(i);
        fSatir.insert(f->Name(), satirVar && !f->IsNull() ? f->AsVariant() : Variant::null());
    }
    if (satirVar && st.FieldByName(QStringLiteral("ID")))
        fID = st.FieldByName(QStringLiteral("ID"))->AsVariant();
    st.Close();
    tr.Commit();
    // Set last, so that a first read that fails leaves the source closed and the next access tries
    // again.
    fAcik = true;
}

void TAyarlarTablosuKaynagi::Kapat() {
    fAcik = false;
    fSatir.clear();
    fID = Variant::null();
}

Variant TAyarlarTablosuKaynagi::AlanDegeri(const QString& alan) {
    if (!fAcik) Ac();
    // Firebird stores unquoted names in upper case, so the caller may spell the column in either
    // case.
    auto it = fSatir.constFind(alan.toUpper());
    if (it == fSatir.constEnd())
        throw Exception(QStringLiteral("AYARLAR tablosunda %1 alanı bulunamadı.").arg(alan));
    return it.value();
}

bool TAyarlarTablosuKaynagi::AlanDegeriYaz(const QString& alan, const Variant& eski, const Variant& yeni) {
    if (!fAcik) Ac();
    const QString ad = alan.toUpper();
    // Only a column of the read row: the name is the table's own, never the caller's text.
    if (!fSatir.contains(ad))
        throw Exception(QStringLiteral("AYARLAR tablosunda %1 alanı bulunamadı.").arg(alan));
    if (fID.isNull()) return false;
    fb::Transaction tr(&fDb);
    tr.TRParams = fb::Transaction::WriteParams();
    fb::Statement st(&fDb, &tr);
    const QString sutun = u'"' + QString(ad).replace(u'"', QStringLiteral("\"\"")) + u'"';
    // Two users may change the same setting: with 5 as eski and 7 already in the row, no row
    // matches, RowsAffected is 0 and the result is false. IS NOT DISTINCT FROM also matches Null
    // with Null, which = would not.
    st.SetSQL(QStringLiteral("UPDATE AYARLAR SET %1 = :YENI WHERE ID = :ID AND %1 IS NOT DISTINCT FROM :ESKI")
                  .arg(sutun));
    st.ParamByName(QStringLiteral("YENI"))->SetAsVariant(yeni);
    st.ParamByName(QStringLiteral("ID"))->SetAsVariant(fID);
    st.ParamByName(QStringLiteral("ESKI"))->SetAsVariant(eski);
    try {
        tr.EnsureStarted();
        st.ExecQuery();
        const bool yazildi = st.RowsAffected() == 1;
        tr.Commit();
        // The copy in memory follows only after the commit, so a failed write leaves it as it was.
        if (yazildi) fSatir.insert(ad, yeni);
        return yazildi;
    } catch (const fb::FbError& e) {
        // Another user holds the row: it is stored at a later read.
        if (e.HasCode(fb::gds::LockConflict) || e.HasCode(fb::gds::Deadlock) ||
            e.HasCode(fb::gds::UpdateConflict))
            return false;
        throw;
    }
}

std::optional<QHash<QString, Variant>> SatirOku(fb::Database& Db) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("SELECT FIRST 1 * FROM AYARLAR ORDER BY ID"));
    q.ExecQuery();
    std::optional<QHash<QString, Variant>> satir;
    if (!q.Eof()) {
        satir.emplace();
        for (int i = 0; i < q.FieldCount(); ++i)
            satir->insert(q.Fields(i)->Name(), q.Fields(i)->AsVariant());
    }
    q.Close();
    tr.Commit();
    return satir;
}

QString SatirlarSorgusu() {
    return QStringLiteral("SELECT * FROM AYARLAR");
}

bool SatirVar(fb::Database& Db) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("SELECT FIRST 1 ID FROM AYARLAR ORDER BY ID"));
    q.ExecQuery();
    const bool var = !q.Eof();
    q.Close();
    tr.Commit();
    return var;
}

void SatirYaz(fb::Database& Db, const QStringList& Alanlar, const QList<Variant>& Degerler,
              const Variant& ID) {
    // The names are joined into the SQL text, A and B becoming "A = :A,B = :B" for an update, so
    // they must be column names and not outside input.
    const bool yeni = ID.isNull();
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    try {
        fb::Statement st(&Db, &tr);
        QStringList atama, params;
        for (const QString& a : Alanlar) {
            atama << a + QStringLiteral(" = :") + a;
            params << u':' + a;
        }
        st.SetSQL(yeni ? QStringLiteral("INSERT INTO AYARLAR (%1) VALUES (%2)")
                             .arg(Alanlar.join(u','), params.join(u','))
                       : QStringLiteral("UPDATE AYARLAR SET %1 WHERE ID = :ID").arg(atama.join(u',')));
        for (int i = 0; i < Alanlar.size(); ++i)
            st.ParamByName(Alanlar[i])->SetAsVariant(Degerler.value(i));
        if (!yeni) st.ParamByName(QStringLiteral("ID"))->SetAsVariant(ID);
        st.ExecQuery();
        tr.Commit();
    } catch (...) {
        // The statement is already out of scope here, so the rollback comes after it is gone.
        if (tr.InTransaction()) tr.Rollback();
        throw;
    }
}

} // namespace AyarlarTablosu
