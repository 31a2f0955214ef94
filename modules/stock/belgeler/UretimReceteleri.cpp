#include "modules/stock/belgeler/UretimReceteleri.h"

#include "modules/common/AlanOkuma.h"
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
    if (UrunKodu.trimmed().isEmpty()) return r;
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(
        QStringLiteral("SELECT ISLEM_ID, KOD, BELGE_NO, ACIKLAMA, KOD2, TARIH, BRUT_TUTAR, KDV_TUTAR FROM "
                       "ISLEMLISTE WHERE KOD = :KOD AND ISLEM_KODU = :TUR ORDER BY ID"));
    q.ParamByName(QStringLiteral("KOD"))->SetAsString(UrunKodu.trimmed());
    q.ParamByName(QStringLiteral("TUR"))->SetAsInteger(UretimPlanlama::ikUretimRecetesi);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        TReceteBasligi b;
        b.ISLEM_ID = AlanOkuma::Tamsayi(q.Fields(0));
        b.KOD = KirpikMetin(q.Fields(1));
        b.BELGE_NO = KirpikMetin(q.Fields(2));
        b.ACIKLAMA = KirpikMetin(q.Fields(3));
        b.KOD2 = KirpikMetin(q.Fields(4));
        if (!q.Fields(5)->IsNull()) b.TARIH = q.Fields(5)->AsDateTime();
        b.BRUT_TUTAR = Para(q.Fields(6));
        b.KDV_TUTAR = Para(q.Fields(7));
        r.push_back(b);
    }
    q.Close();
    tr.Commit();
    return r;
}

} // namespace UretimReceteleri
