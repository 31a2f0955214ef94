/*
 * Reads and writes the firm's card and logo, each database call in a short transaction of its own
 * that is separate from any the caller has open. The readers copy what they need before closing
 * the statement and committing. FirmaKartiOku and FirmaKartiYaz both take the row with the lowest
 * ID, so what was read is the row that gets updated.
 */
#include "core/db/FirmaSorgulari.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace FirmaSorgulari {

QByteArray FirmaLogosu(fb::Database& Db, int Yil, const QString& FirmaKodu) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("SELECT FIRST 1 FIRMA_LOGO FROM MUS_FIRMA_BILGILERI WHERE YIL = :YIL AND "
                            "FIRMA_KODU = :FIRMA_KODU"));
    q.ParamByName(QStringLiteral("YIL"))->SetAsInteger(Yil);
    q.ParamByName(QStringLiteral("FIRMA_KODU"))->SetAsString(FirmaKodu);
    q.ExecQuery();
    QByteArray logo;
    // A missing row and a Null logo both leave the result empty, so the caller cannot tell them
    // apart.
    if (!q.Eof() && !q.Fields(0)->IsNull()) logo = q.Fields(0)->AsBytes();
    q.Close();
    tr.Commit();
    return logo;
}

QString FirmaSorgusu() {
    return QStringLiteral("SELECT * FROM FIRMA");
}

std::optional<TFirmaKarti> FirmaKartiOku(fb::Database& Db) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("SELECT FIRST 1 * FROM FIRMA ORDER BY ID"));
    q.ExecQuery();
    std::optional<TFirmaKarti> kart;
    if (!q.Eof()) {
        kart.emplace();
        for (int i = 0; i < q.FieldCount(); ++i)
            if (fb::Field* f = q.Fields(i); !f->IsNull())
                kart->Metinler.insert(f->Name().toUpper(), f->AsString());
        // SELECT * takes the columns the table has, so the pointer is tested first: a missing
        // column, like a Null one, leaves the optional unset.
        if (fb::Field* f = q.FieldByName(QStringLiteral("SERMAYE")); f && !f->IsNull())
            kart->Sermaye = f->AsCurrency();
        if (fb::Field* f = q.FieldByName(QStringLiteral("SMS_FIRMASI")); f && !f->IsNull())
            kart->SmsFirmasi = f->AsInteger();
    }
    q.Close();
    tr.Commit();
    return kart;
}

void FirmaKartiYaz(fb::Database& Db, const QStringList& Sutunlar, const QList<Variant>& Degerler) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    try {
        fb::Statement ilk(&Db, &tr);
        // The lock lasts until the transaction ends, so nobody can change or delete the row
        // between this read and the UPDATE.
        ilk.SetSQL(QStringLiteral("SELECT FIRST 1 ID FROM FIRMA ORDER BY ID WITH LOCK"));
        ilk.ExecQuery();
        const bool yeni = ilk.Eof();
        // Copied before Close, because the field belongs to the open result.
        const Variant id = yeni ? Variant::null() : ilk.Fields(0)->AsVariant();
        ilk.Close();
        QStringList atama, params;
        for (const QString& s : Sutunlar) {
            // For columns ADI and ILI the joined texts are ADI = :ADI,ILI = :ILI for the update
            // and :ADI,:ILI for the insert. Sutunlar must not be empty, or neither statement is
            // valid SQL.
            atama << s + QStringLiteral(" = :") + s;
            params << u':' + s;
        }
        fb::Statement st(&Db, &tr);
        st.SetSQL(yeni ? QStringLiteral("INSERT INTO FIRMA (%1) VALUES (%2)")
                             .arg(Sutunlar.join(u','), params.join(u','))
                       : QStringLiteral("UPDATE FIRMA SET %1 WHERE ID = :ID").arg(atama.join(u',')));
        // Values pair with columns by position; if Degerler is shorter, the remaining columns get
        // a default Variant.
        for (int i = 0; i < Sutunlar.size(); ++i)
            st.ParamByName(Sutunlar[i])->SetAsVariant(Degerler.value(i));
        if (!yeni) st.ParamByName(QStringLiteral("ID"))->SetAsVariant(id);
        st.ExecQuery();
        tr.Commit();
    } catch (...) {
        if (tr.InTransaction()) tr.Rollback();
        throw;
    }
}

bool DegerVar(fb::Database& Db, const char* Tablo, const char* Sutun, const QString& Deger) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    // Selects a constant and at most one row, since only the existence of a match matters.
    q.SetSQL(QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE %2 = :D")
                 .arg(QLatin1String(Tablo), QLatin1String(Sutun)));
    q.ParamByName(QStringLiteral("D"))->SetAsString(Deger);
    q.ExecQuery();
    const bool var = !q.Eof();
    q.Close();
    tr.Commit();
    return var;
}

} // namespace FirmaSorgulari
