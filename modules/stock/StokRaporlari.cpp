#include "modules/stock/StokRaporlari.h"

#include "modules/stock/StokAlanlari.h"
#include "modules/stock/StokListesi.h"

#include <QDate>
#include <cmath>

namespace StokRaporlari {

using namespace StokAlanlari;

std::vector<TAylikStokSatiri> AylikNetHareketler(fb::Database& Db, int Yil, bool Satis) {
    const int sayilan = Satis ? 13 : 11, dusulen = Satis ? 14 : 12;
    TIslemKapsami k(Db, nullptr, false);
    fb::Statement s(&Db, &k.Tr());
    // Amounts without an import file's additions; invoices' stock lines only.
    s.SetSQL(QStringLiteral(
        "SELECT S.STOK_KODU, S.STOK_ADI, EXTRACT(MONTH FROM I.TARIH) AS AYI, "
        "CAST(SUM(IIF(I.ISLEM_KODU = :SAYILAN, 1, -1) * (COALESCE(I.GIREN_MIKTAR, 0) + "
        "COALESCE(I.CIKAN_MIKTAR, 0))) AS DOUBLE PRECISION) AS MIKTAR, "
        "CAST(SUM(IIF(I.ISLEM_KODU = :SAYILAN, 1, -1) * (COALESCE(I.BORC, 0) + COALESCE(I.ALACAK, 0))) AS "
        "NUMERIC(18, 4)) AS TUTAR, "
        "CAST(SUM(IIF(I.ISLEM_KODU = :SAYILAN, 1, -1) * (COALESCE(I.DOVIZLI_BORC, 0) + "
        "COALESCE(I.DOVIZLI_ALACAK, 0))) AS NUMERIC(18, 4)) AS DOVIZ_TUTAR "
        "FROM ISLEMLER I JOIN STOK S ON S.STOK_KODU = I.STOK_KOD "
        "WHERE I.TABLO_KODU = 3 AND I.ISLEM_KODU IN (:SAYILAN, :DUSULEN) "
        "AND I.TARIH >= :TARIH1 AND I.TARIH <= :TARIH2 "
        "GROUP BY S.STOK_KODU, S.STOK_ADI, EXTRACT(MONTH FROM I.TARIH) "
        "HAVING SUM(IIF(I.ISLEM_KODU = :SAYILAN, 1, -1) * (COALESCE(I.GIREN_MIKTAR, 0) + "
        "COALESCE(I.CIKAN_MIKTAR, 0))) > 0 "
        "ORDER BY S.STOK_KODU, 3"));
    P(s, QStringLiteral("SAYILAN"))->SetAsInteger(sayilan);
    P(s, QStringLiteral("DUSULEN"))->SetAsInteger(dusulen);
    P(s, QStringLiteral("TARIH1"))->SetAsDate(TDateTime::fromQDate(QDate(Yil, 1, 1)));
    P(s, QStringLiteral("TARIH2"))->SetAsDate(TDateTime::fromQDate(QDate(Yil, 12, 31)));
    std::vector<TAylikStokSatiri> r;
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        const QString kod = Metin(s, QStringLiteral("STOK_KODU"));
        if (r.empty() || r.back().STOK_KODU != kod) {
            r.emplace_back();
            r.back().STOK_KODU = kod;
            r.back().STOK_ADI = Metin(s, QStringLiteral("STOK_ADI"));
        }
        const int ay = Tamsayi(s, QStringLiteral("AYI")) - 1;
        if (ay < 0 || ay > 11) continue;
        r.back().Miktar[size_t(ay)] = Ondalik(s, QStringLiteral("MIKTAR"));
        r.back().Tutar[size_t(ay)] = Para(s, QStringLiteral("TUTAR"));
        r.back().DovizTutar[size_t(ay)] = Para(s, QStringLiteral("DOVIZ_TUTAR"));
    }
    s.Close();
    k.Bitir();
    return r;
}

std::vector<TEksikStokSatiri> EksikStoklar(fb::Database& Db) {
    TIslemKapsami k(Db, nullptr, false);
    fb::Statement s(&Db, &k.Tr());
    s.SetSQL(
        QStringLiteral("SELECT S.ID, S.STOK_KODU, S.STOK_ADI, S.BIRIM, S.STOK_TIPI, "
                       "CAST(COALESCE(S.ASGARI_STOK, 0) AS DOUBLE PRECISION) AS ASGARI_STOK, "
                       "CAST(COALESCE(S.AZAMI_STOK, 0) AS DOUBLE PRECISION) AS AZAMI_STOK, "
                       "M.GIREN_TOPLAM, M.CIKAN_TOPLAM FROM STOK S LEFT JOIN "
                       "(SELECT I.STOK_KOD, CAST(SUM(COALESCE(I.GIREN_MIKTAR, 0)) AS DOUBLE PRECISION) AS "
                       "GIREN_TOPLAM, CAST(SUM(COALESCE(I.CIKAN_MIKTAR, 0)) AS DOUBLE PRECISION) AS "
                       "CIKAN_TOPLAM FROM ISLEMLER I WHERE ") +
        StokListesi::BakiyeSayilanHareketler(QStringLiteral("I")) +
        QStringLiteral(" GROUP BY I.STOK_KOD) M ON M.STOK_KOD = S.STOK_KODU "
                       "WHERE S.STOK_TIPI IN (0, 4, 5) AND COALESCE(S.PASIF, 'F') <> 'T' "
                       "ORDER BY S.STOK_KODU"));
    std::vector<TEksikStokSatiri> r;
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        TEksikStokSatiri x;
        x.GIREN_TOPLAM = Ondalik(s, QStringLiteral("GIREN_TOPLAM"));
        x.CIKAN_TOPLAM = Ondalik(s, QStringLiteral("CIKAN_TOPLAM"));
        // Eight places, as the quantities are kept.
        x.KALAN_MIKTAR = std::round((x.GIREN_TOPLAM - x.CIKAN_TOPLAM) * 1e8) / 1e8;
        x.ASGARI_STOK = Ondalik(s, QStringLiteral("ASGARI_STOK"));
        x.AZAMI_STOK = Ondalik(s, QStringLiteral("AZAMI_STOK"));
        if (x.KALAN_MIKTAR < 0) x.EKSIK_STOK = x.KALAN_MIKTAR;
        if (x.ASGARI_STOK > 0 && x.KALAN_MIKTAR < x.ASGARI_STOK)
            x.SIPARIS_EDILECEK_STOK = x.ASGARI_STOK - x.KALAN_MIKTAR;
        if (x.AZAMI_STOK > 0 && x.KALAN_MIKTAR > x.AZAMI_STOK) x.STOK_FAZLASI = x.KALAN_MIKTAR - x.AZAMI_STOK;
        if (!x.EKSIK_STOK && !x.SIPARIS_EDILECEK_STOK && !x.STOK_FAZLASI) continue;
        x.ID = Tamsayi(s, QStringLiteral("ID"));
        x.STOK_KODU = Metin(s, QStringLiteral("STOK_KODU"));
        x.STOK_ADI = Metin(s, QStringLiteral("STOK_ADI"));
        x.BIRIM = Metin(s, QStringLiteral("BIRIM"));
        x.STOK_TIPI = Tamsayi(s, QStringLiteral("STOK_TIPI"));
        r.push_back(std::move(x));
    }
    s.Close();
    k.Bitir();
    return r;
}

} // namespace StokRaporlari
