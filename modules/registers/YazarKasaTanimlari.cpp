#include "modules/registers/YazarKasaTanimlari.h"

#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace YazarKasaTanimlari {

QStringList ListeSorgusu() {
    return {QStringLiteral("SELECT * FROM YAZARKASA ORDER BY KOD")};
}

std::vector<Kitaplik::TYazarKasaKaydi> YazarKasalar(fb::Database& Db) {
    std::vector<Kitaplik::TYazarKasaKaydi> r;
    OrtakIslemler::SatirlariOku(Db, ListeSorgusu().join(u' '), {}, [&r](fb::Statement& q) {
        auto metin = [&q](const char* Ad) {
            return q.FieldByName(QString::fromLatin1(Ad))->AsString().trimmed();
        };
        auto sayi = [&q](const char* Ad) { return q.FieldByName(QString::fromLatin1(Ad))->AsInteger(); };
        Kitaplik::TYazarKasaKaydi k;
        k.ID = sayi("ID");
        k.KOD = metin("KOD");
        k.ADI = metin("ADI");
        k.MODEL = sayi("MODEL");
        k.ILETISIM_PORTU = metin("ILETISIM_PORTU");
        k.ILETISIM_HIZI = sayi("ILETISIM_HIZI");
        k.PAKET_BEKLEME_SURESI = sayi("PAKET_BEKLEME_SURESI");
        k.GONDERME_KOMUT = metin("GONDERME_KOMUT");
        k.ALMA_KOMUT = metin("ALMA_KOMUT");
        k.ILETISIM_DOSYA_ADI = metin("ILETISIM_DOSYA_ADI");
        k.KASA_KOD = metin("KASA_KOD");
        k.STOP_BIT = sayi("STOP_BIT");
        k.DATA_BIT = sayi("DATA_BIT");
        r.push_back(k);
    });
    return r;
}

void YazarKasaSil(fb::Database& Db, int ID) {
    fb::Transaction tr(&Db);
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("DELETE FROM YAZARKASA WHERE ID = :ID"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    q.ExecQuery();
    tr.Commit();
}

} // namespace YazarKasaTanimlari
