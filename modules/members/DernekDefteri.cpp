/*
 * Holds the row handling shared by the association's registers: reading a row by ID, replacing it,
 * and cutting dates to whole days. The caller supplies the table name, the INSERT and the
 * callbacks that set parameters or take over the row.
 */
#include "modules/members/DernekDefteri.h"

#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <cmath>

namespace DernekDefteri {

// The whole part of the value is the day and the fraction its time: 45000.75 becomes 45000.
TDateTime Gun(TDateTime T) {
    return TDateTime(std::floor(T.value));
}

TDateTime GunOku(fb::Field* F, bool SifirBos) {
    if (F->IsNull()) return TDateTime();
    const TDateTime t = Gun(F->AsDateTime());
    return SifirBos && t.value == 0 ? TDateTime() : t;
}

// Delete and insert share one transaction, and Onayla comes last: if the insert throws, the delete
// is not confirmed either. Tablo is put into the SQL text, as a table name cannot be a parameter,
// so it must be a fixed name of the program. An ID of 0 counts as a stored row.
int SatiriDegistir(fb::Database& Db, const QString& Tablo, int ID, const QString& Ekle,
                   const TKomut& Doldur) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    if (ID >= 0) {
        fb::Statement sil(&Db, &yazma.Tr);
        sil.SetSQL(QStringLiteral("DELETE FROM %1 WHERE ID = :ID").arg(Tablo));
        sil.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
        sil.ExecQuery();
    }
    fb::Statement st(&Db, &yazma.Tr);
    st.SetSQL(Ekle);
    Doldur(st);
    st.ExecQuery();
    const int id = st.Fields(0)->AsInteger();
    yazma.Onayla();
    return id;
}

bool SatirOku(fb::Database& Db, const QString& Tablo, int ID, const TKomut& Oku) {
    bool var = false;
    OrtakIslemler::SatirlariOku(
        Db, QStringLiteral("SELECT * FROM %1 WHERE ID = :ID").arg(Tablo),
        [ID](fb::Statement& q) { q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID); },
        [&](fb::Statement& q) {
            var = true;
            Oku(q);
        });
    return var;
}

} // namespace DernekDefteri
