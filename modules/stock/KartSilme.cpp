/*
 * Runs the caller's steps in a fixed order inside one write transaction; a failed lock or a use
 * found rolls back and returns before SilSql is prepared.
 */
#include "modules/stock/KartSilme.h"

#include "modules/common/KayitIslemi.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace KartSilme {

TKartSilmeSonucu KartSil(fb::Database& Db, const std::function<bool(fb::Transaction&)>& Kilitle,
                         const std::function<bool(fb::Transaction&)>& Kullaniliyor, const QString& SilSql,
                         const std::function<void(fb::Statement&)>& Bagla) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db, OrtakIslemler::AnlikKayitParametreleri(30000));
    // The lock comes before the use check, so no other transaction can delete or change the card
    // between that check and the delete.
    if (!Kilitle(yazma.Tr)) {
        yazma.Tr.Rollback();
        return ksBulunamadi;
    }
    if (Kullaniliyor(yazma.Tr)) {
        yazma.Tr.Rollback();
        return ksKullaniliyor;
    }
    fb::Statement sil(&Db, &yazma.Tr);
    sil.SetSQL(SilSql);
    Bagla(sil);
    sil.ExecQuery();
    sil.Close();
    yazma.Onayla();
    return ksSilindi;
}

} // namespace KartSilme
