/*
 * Lists stored files by adding date and document date, and prepares the record of a file added
 * from that list. The listing first collects matching IDs in order, then reads each row through
 * DosyaYonetimi::DosyaOku, which leaves the bytes out.
 */
#include "modules/accounts/DosyaYonetimiListesi.h"

#include "modules/common/SorguKapsami.h"
#include "modules/common/SorguKosullari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QStringList>

namespace DosyaYonetimiListesi {

QList<DosyaYonetimi::TDosyaKaydi> DosyaListesi(fb::Database& Db, const TDosyaListeFiltresi& Filtre) {
    OrtakIslemler::TSorguKosullari k;
    k.Tarihler(QStringLiteral("EKLEME_TARIHI"), QStringLiteral("EKLEME"), Filtre.Ekleme1, Filtre.Ekleme2);
    k.Tarihler(QStringLiteral("BELGE_TARIHI"), QStringLiteral("BELGE"), Filtre.Belge1, Filtre.Belge2);
    QList<int> idler;
    OrtakIslemler::SatirlariOku(
        Db, QStringLiteral("SELECT ID FROM DOSYALAR") + k.Where() + QStringLiteral(" ORDER BY ID"),
        [&](fb::Statement& q) { k.Yaz(q); }, [&](fb::Statement& q) { idler << q.Fields(0)->AsInteger(); });
    QList<DosyaYonetimi::TDosyaKaydi> l;
    for (int id : idler) {
        DosyaYonetimi::TDosyaKaydi k;
        // A row deleted since its ID was collected is skipped instead of appearing as an empty
        // record.
        if (DosyaYonetimi::DosyaOku(Db, id, k)) l << k;
    }
    return l;
}

DosyaYonetimi::TDosyaKaydi YeniGenelDosya(TDateTime Bugun) {
    DosyaYonetimi::TDosyaKaydi k;
    k.BelgeTarihi = Bugun;
    k.BelgeNo = QStringLiteral("DOSYA");
    // The number the history rows use as document kind serves here as the file's owner kind, with
    // no owner id.
    k.IslemTuru = ikDosyalar;
    k.IslemID = -1;
    return k;
}

} // namespace DosyaYonetimiListesi
