/*
 * Looks up single values in the UYEISYERI table and builds a selection statement as a list of
 * clauses. The next code and the test for a used code share one helper that returns the first
 * column of the first row as text. That test relies on the helper keeping a missing row apart from
 * a blank value.
 */
#include "modules/members/UyeIsyerleri.h"

#include "core/lib/DonusumlerAdres.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace UyeIsyerleri {

namespace {
QString Oku(fb::Database& Db, const QString& Sql, const QString& Kod = {}) {
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& q = o.Q;
    q.SetSQL(Sql);
    if (!Kod.isNull()) q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod);
    q.ExecQuery();
    const QString r = q.Eof() ? QString() : AlanOkuma::KirpikMetin(q.Fields(0));
    const bool var = !q.Eof();
    // A found row whose field is blank gives one blank, so an empty result means that no row was
    // found.
    return var && r.isEmpty() ? QStringLiteral(" ") : r;
}
} // namespace

QString SonrakiIsyeriKodu(fb::Database& Db) {
    const QString son =
        Oku(Db,
            QStringLiteral("SELECT ISYERI_KODU FROM UYEISYERI WHERE ID = (SELECT MAX(ID) FROM UYEISYERI)"))
            .trimmed();
    // After the trim, a last row with a blank code also starts at 0000001.
    return son.isEmpty() ? QStringLiteral("0000001") : Donusumler::BelgeNoArttir(son, 1);
}

bool IsyeriKoduVar(fb::Database& Db, const QString& Kod) {
    return !Oku(Db, QStringLiteral("SELECT FIRST 1 ID FROM UYEISYERI WHERE ISYERI_KODU = :KOD"),
                Kod.trimmed())
                .isEmpty();
}

QStringList SecimSorgusu(bool Aranan) {
    QStringList sql = {QStringLiteral("SELECT * FROM UYEISYERI")};
    // The search text reaches the statement only as a value.
    if (Aranan)
        sql << QStringLiteral(
            "WHERE ISYERI_KODU CONTAINING CAST(:ARANAN AS VARCHAR(60)) OR UNVANI CONTAINING "
            "CAST(:ARANAN AS VARCHAR(60))");
    sql << QStringLiteral("ORDER BY ISYERI_KODU");
    return sql;
}

} // namespace UyeIsyerleri
