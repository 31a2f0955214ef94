/*
 * Reads one sales representative by exact code and prepares the picker's search text.
 */
#include "modules/accounts/Plasiyerler.h"

#include "core/lib/MurvaCevirmeler.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/IlkSatir.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace Plasiyerler {

QString AramaMetni(const QString& Aranan) {
    // Trimmed before cut, so three leading blanks followed by 30 letters still keep all 30
    // letters.
    return MurvaCevirmeler::MetniBuyut(Aranan.trimmed().left(30));
}

bool PlasiyerOku(fb::Database& Db, const QString& Kodu, TPlasiyerKaydi& Kayit) {
    // Reset first, so a code without a row leaves no values of an earlier read.
    Kayit = TPlasiyerKaydi{};
    return OrtakIslemler::IlkSatiriOku(
        Db, QStringLiteral("SELECT ID, KODU, ADI_SOYADI FROM PLASIYER WHERE KODU = :KODU"),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("KODU"))->SetAsString(Kodu); },
        [&](fb::Statement& q) {
            // Field positions follow the order of the SELECT list.
            Kayit.ID = q.Fields(0)->AsInteger();
            Kayit.Kodu = AlanOkuma::Metin(q.Fields(1));
            Kayit.AdiSoyadi = AlanOkuma::Metin(q.Fields(2));
        });
}

} // namespace Plasiyerler
