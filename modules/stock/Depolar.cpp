/*
 * Hands the deletion of a warehouse to the shared card deletion as callbacks: lock the row and
 * read its code, look for a movement with that code, bind the id of the DELETE. The two yes/no
 * functions run one query in a scope of their own and lock nothing, so their answer does not bind
 * a later deletion.
 */
#include "modules/stock/Depolar.h"

#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace Depolar {

namespace {

using OrtakIslemler::KodluSatirVar;

const QString kKullanimSql = QStringLiteral("SELECT FIRST 1 1 FROM ISLEMLER WHERE DEPO_KOD = :KOD");

} // namespace

TDepoSilmeSonucu DepoSil(fb::Database& Db, int ID, QString* Kod) {
    // Filled by the first callback and read by the second, both by reference; the usage check
    // needs the row read before it, or it would search for an empty code.
    QString kod;
    return TDepoSilmeSonucu(KartSilme::KartSil(
        Db,
        [&](fb::Transaction& Tr) {
            fb::Statement q(&Db, &Tr);
            q.SetSQL(QStringLiteral("SELECT DEPO_KODU FROM DEPO WHERE ID = :ID WITH LOCK"));
            q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
            q.ExecQuery();
            const bool var = !q.Eof();
            if (var) kod = AlanOkuma::Metin(q.Fields(0));
            q.Close();
            // The caller's string is left untouched when the row is not found.
            if (var && Kod) *Kod = kod;
            return var;
        },
        [&](fb::Transaction& Tr) { return KodluSatirVar(Db, Tr, kKullanimSql, kod); },
        QStringLiteral("DELETE FROM DEPO WHERE ID = :ID"),
        [ID](fb::Statement& q) { q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID); }));
}

bool DepoKoduVar(fb::Database& Db, const QString& Kod) {
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    return KodluSatirVar(Db, o.Tr, QStringLiteral("SELECT FIRST 1 1 FROM DEPO WHERE DEPO_KODU = :KOD"), Kod);
}

bool DepoKullaniliyor(fb::Database& Db, const QString& Kod) {
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    return KodluSatirVar(Db, o.Tr, kKullanimSql, Kod);
}

} // namespace Depolar
