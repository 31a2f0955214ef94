/*
 * Keeps report designs in a Firebird table, and each call opens and commits a transaction of its
 * own. Sharing first looks up the row of the pair and then updates or inserts it within the same
 * write transaction. Listing copies the rows into a list before its cursor and read transaction
 * end. Both sides rely on DURUMU = 0: the writer sets it and the reader filters on it.
 */
#include "core/db/RaporTasarimlari.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace RaporTasarimlari {

void TasarimPaylas(fb::Database& Db, const QString& RaporAdi, const QString& TasarimAdi,
                   const QString& Hazirlayan, const QByteArray& Rapor) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    fb::Statement bul(&Db, &tr);
    // FIRST 1 with ORDER BY ID makes the choice repeatable: if a pair has several rows, the one
    // with the lowest ID is updated.
    bul.SetSQL(QStringLiteral("SELECT FIRST 1 ID FROM RAPOR_TASARIMLARI WHERE RAPOR_ADI = :RAPOR_ADI AND "
                              "TASARIM_ADI = :TASARIM_ADI ORDER BY ID"));
    bul.ParamByName(QStringLiteral("RAPOR_ADI"))->SetAsString(RaporAdi);
    bul.ParamByName(QStringLiteral("TASARIM_ADI"))->SetAsString(TasarimAdi);
    bul.ExecQuery();
    // At Eof straight after the run there was no match; id is then 0 and is not bound, since the
    // INSERT has no :ID.
    const bool var = !bul.Eof();
    const int id = var ? bul.FieldByName(QStringLiteral("ID"))->AsInteger() : 0;
    bul.Close();
    fb::Statement yaz(&Db, &tr);
    yaz.SetSQL(var ? QStringLiteral(
                         "UPDATE RAPOR_TASARIMLARI SET RAPOR_ADI = :RAPOR_ADI, TASARIM_ADI = :TASARIM_ADI, "
                         "DURUMU = 0, HAZIRLAYAN = :HAZIRLAYAN, RAPOR = :RAPOR WHERE ID = :ID")
                   : QStringLiteral(
                         "INSERT INTO RAPOR_TASARIMLARI (RAPOR_ADI, TASARIM_ADI, DURUMU, HAZIRLAYAN, RAPOR) "
                         "VALUES (:RAPOR_ADI, :TASARIM_ADI, 0, :HAZIRLAYAN, :RAPOR)"));
    yaz.ParamByName(QStringLiteral("RAPOR_ADI"))->SetAsString(RaporAdi);
    yaz.ParamByName(QStringLiteral("TASARIM_ADI"))->SetAsString(TasarimAdi);
    yaz.ParamByName(QStringLiteral("HAZIRLAYAN"))->SetAsString(Hazirlayan);
    yaz.ParamByName(QStringLiteral("RAPOR"))->SetAsBytes(Rapor);
    if (var) yaz.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
    yaz.ExecQuery();
    // Reached only when lookup and write both succeeded; an exception leaves before the commit.
    tr.Commit();
}

QList<TPaylasilanTasarim> PaylasilanTasarimlar(fb::Database& Db, const QString& RaporAdi) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement oku(&Db, &tr);
    oku.SetSQL(
        QStringLiteral("SELECT TASARIM_ADI, RAPOR FROM RAPOR_TASARIMLARI WHERE RAPOR_ADI = :RAPOR_ADI AND "
                       "DURUMU = 0 ORDER BY ID"));
    oku.ParamByName(QStringLiteral("RAPOR_ADI"))->SetAsString(RaporAdi);
    QList<TPaylasilanTasarim> sonuc;
    for (oku.ExecQuery(); !oku.Eof(); oku.Next())
        sonuc.append({oku.FieldByName(QStringLiteral("TASARIM_ADI"))->AsString(),
                      oku.FieldByName(QStringLiteral("RAPOR"))->AsBytes()});
    oku.Close();
    tr.Commit();
    return sonuc;
}

} // namespace RaporTasarimlari
