/*
 * Reads the recipe headers of one product from ISLEMLISTE, one TReceteBasligi per row, using the
 * same document type code as UretimPlanlama. The ISLEM_ID in each header is the key that ReceteVar
 * checks and ReceteYukle loads by.
 */
#include "modules/stock/belgeler/UretimReceteleri.h"

#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "modules/stock/belgeler/UretimPlanlama.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace UretimReceteleri {

namespace {
using AlanOkuma::KirpikMetin;
Currency Para(fb::Field* f) {
    return Currency::fromDouble(AlanOkuma::Ondalik(f));
}
} // namespace

std::vector<TReceteBasligi> UrunReceteleri(fb::Database& Db, const QString& UrunKodu) {
    std::vector<TReceteBasligi> r;
    // A code made only of spaces counts as empty and never reaches the database.
    if (UrunKodu.trimmed().isEmpty()) return r;
    OrtakIslemler::SatirlariOku(
        Db,
        QStringLiteral("SELECT ISLEM_ID, KOD, BELGE_NO, ACIKLAMA, KOD2, TARIH, BRUT_TUTAR, KDV_TUTAR FROM "
                       "ISLEMLISTE WHERE KOD = :KOD AND ISLEM_KODU = :TUR ORDER BY ID"),
        [&](fb::Statement& q) {
            // Bound without surrounding spaces, so padding typed around the code does not hide its
            // recipes.
            q.ParamByName(QStringLiteral("KOD"))->SetAsString(UrunKodu.trimmed());
            q.ParamByName(QStringLiteral("TUR"))->SetAsInteger(UretimPlanlama::ikUretimRecetesi);
        },
        [&r](fb::Statement& q) {
            TReceteBasligi b;
            b.ISLEM_ID = AlanOkuma::Tamsayi(q.Fields(0));
            b.KOD = KirpikMetin(q.Fields(1));
            b.BELGE_NO = KirpikMetin(q.Fields(2));
            b.ACIKLAMA = KirpikMetin(q.Fields(3));
            b.KOD2 = KirpikMetin(q.Fields(4));
            // A missing date leaves TARIH at its default value instead of converting a null.
            if (!q.Fields(5)->IsNull()) b.TARIH = q.Fields(5)->AsDateTime();
            b.BRUT_TUTAR = Para(q.Fields(6));
            b.KDV_TUTAR = Para(q.Fields(7));
            r.push_back(b);
        });
    return r;
}

} // namespace UretimReceteleri
