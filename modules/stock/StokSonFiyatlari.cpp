/*
 * Reads a stock's newest movements in one query and copies them row by row into plain structures,
 * so the result does not depend on the statement or its scope. A blank stock code returns before
 * the scope is opened.
 */
#include "modules/stock/StokSonFiyatlari.h"

#include "modules/stock/StokAlanlari.h"

namespace StokSonFiyatlari {

using namespace StokAlanlari;

std::vector<TSonIslem> SonIslemler(fb::Database& Db, const QString& StokKodu, const QString& CariKodu,
                                   int Adet) {
    std::vector<TSonIslem> r;
    if (StokKodu.trimmed().isEmpty()) return r;
    TIslemKapsami k(Db, nullptr, false);
    fb::Statement s(&Db, &k.Tr());
    // The two ENTEGRE_ID conditions work together: a null passes for TABLO_KODU 3 but not for 31,
    // where the comparison must hold. A null account parameter switches the account filter off,
    // and the CAST gives Firebird a type for the null test. ISLEM_ID settles the order within one
    // date.
    s.SetSQL(QStringLiteral(
        "SELECT FIRST (:ADET) TARIH, ISLEM_KODU, CARI_KOD, GIREN_MIKTAR, CIKAN_MIKTAR, BIRIM_FIYAT, "
        "BIRIM_FIYAT_DOVIZ, BORC, ALACAK FROM ISLEMLER "
        "WHERE (TABLO_KODU = 3 OR (TABLO_KODU = 31 AND ENTEGRE_ID <= 0)) AND STOK_KOD = :STOK_KODU "
        "AND (ENTEGRE_ID <= 0 OR ENTEGRE_ID IS NULL) AND ISLEM_KODU <> 66 "
        "AND (CARI_KOD = CAST(:CARI_KODU AS VARCHAR(30)) OR CAST(:CARI_KODU AS VARCHAR(30)) IS NULL) "
        "ORDER BY TARIH DESC, ISLEM_ID DESC"));
    // A count of 0 or less falls back to the default of 20.
    P(s, QStringLiteral("ADET"))->SetAsInteger(Adet > 0 ? Adet : kSonIslemSayisi);
    P(s, QStringLiteral("STOK_KODU"))->SetAsString(StokKodu.trimmed());
    MetinYaz(s, QStringLiteral("CARI_KODU"), CariKodu.trimmed());
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        TSonIslem i;
        i.TARIH = Tarih(s, QStringLiteral("TARIH"));
        i.ISLEM_KODU = Tamsayi(s, QStringLiteral("ISLEM_KODU"));
        i.CARI_KOD = Metin(s, QStringLiteral("CARI_KOD"));
        i.GIREN_MIKTAR = Ondalik(s, QStringLiteral("GIREN_MIKTAR"));
        i.CIKAN_MIKTAR = Ondalik(s, QStringLiteral("CIKAN_MIKTAR"));
        i.BIRIM_FIYAT = Ondalik(s, QStringLiteral("BIRIM_FIYAT"));
        i.BIRIM_FIYAT_DOVIZ = Ondalik(s, QStringLiteral("BIRIM_FIYAT_DOVIZ"));
        i.BORC = Ondalik(s, QStringLiteral("BORC"));
        i.ALACAK = Ondalik(s, QStringLiteral("ALACAK"));
        r.push_back(std::move(i));
    }
    s.Close();
    k.Bitir();
    return r;
}

} // namespace StokSonFiyatlari
