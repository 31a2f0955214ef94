/*
 * Reads the cash-register definitions and deletes one by its ID. The statement of ListeSorgusu has
 * two users, YazarKasalar here and the list screen, so a change to its columns or order reaches
 * both.
 */
#include "modules/registers/YazarKasaTanimlari.h"

#include "modules/common/AlanOkuma.h"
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
    // The empty braces stand for the parameter step, as the statement has no parameters. The
    // fields are read by name, so the column order of the table does not matter.
    OrtakIslemler::SatirlariOku(Db, ListeSorgusu().join(u' '), {}, [&r](fb::Statement& q) {
        using AlanOkuma::KirpikMetin;
        using AlanOkuma::Tamsayi;
        Kitaplik::TYazarKasaKaydi k;
        k.ID = Tamsayi(q, "ID");
        k.KOD = KirpikMetin(q, "KOD");
        k.ADI = KirpikMetin(q, "ADI");
        k.MODEL = Tamsayi(q, "MODEL");
        k.ILETISIM_PORTU = KirpikMetin(q, "ILETISIM_PORTU");
        k.ILETISIM_HIZI = Tamsayi(q, "ILETISIM_HIZI");
        k.PAKET_BEKLEME_SURESI = Tamsayi(q, "PAKET_BEKLEME_SURESI");
        k.GONDERME_KOMUT = KirpikMetin(q, "GONDERME_KOMUT");
        k.ALMA_KOMUT = KirpikMetin(q, "ALMA_KOMUT");
        k.ILETISIM_DOSYA_ADI = KirpikMetin(q, "ILETISIM_DOSYA_ADI");
        k.KASA_KOD = KirpikMetin(q, "KASA_KOD");
        k.STOP_BIT = Tamsayi(q, "STOP_BIT");
        k.DATA_BIT = Tamsayi(q, "DATA_BIT");
        r.push_back(k);
    });
    return r;
}

void YazarKasaSil(fb::Database& Db, int ID) {
    // No parameters: the engine's own, as the delete has always run with.
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db, QStringList());
    // The statement works inside the transaction of yazma and is declared after it, so it is
    // destroyed first.
    fb::Statement q(&Db, &yazma.Tr);
    q.SetSQL(QStringLiteral("DELETE FROM YAZARKASA WHERE ID = :ID"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    q.ExecQuery();
    // Confirms the delete and must therefore follow ExecQuery. An ID without a row deletes nothing
    // and still gets here.
    yazma.Onayla();
}

} // namespace YazarKasaTanimlari
