/*
 * Writes the SQL of the voucher list and of the transactions without a voucher, and turns the
 * result rows into TFisSatiri and TOlusmamisSatir. FisSorgusu adds a condition with its named
 * parameter for each filter set, and Fisler repeats the same tests to bind them, so a filter
 * changed in one must be changed in the other. Both readers hand their query to
 * OrtakIslemler::SatirlariOku with a callback that appends one row per record.
 */
#include "modules/ledger/MuhasebeFisleri.h"

#include "core/lib/Donusumler.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QStringList>

namespace MuhasebeFisleri {

using namespace AlanOkuma;

// The CASE in FisSorgusu holds the same two lists of kinds. A kind added here alone would get its
// text from this function but stay empty in the list and be missed by the KDVTURU filter.
QString KDVTuru(int IslemTuru) {
    switch (IslemTuru) {
    case 12:
    case 13:
    case 24:
        return QStringLiteral("HES KDV");
    case 11:
    case 14:
    case 23:
    case 96:
    case 125:
        return QStringLiteral("IND KDV");
    default:
        return QString();
    }
}

// The line sums are grouped by ISLEM_ID before the join, so a voucher with many lines stays one
// row. Debit 100 against credit 90 sets HATA_DURUMU, a missing sum counts as 0, and a voucher
// without lines is not marked.
QString FisSorgusu(const TFisListesiSecenekleri& s) {
    QStringList k;
    if (Donusumler::TarihDoluMu(s.Tarih1)) k << QStringLiteral("MUHFISLISTE.TARIH >= :TARIH1");
    if (Donusumler::TarihDoluMu(s.Tarih2)) k << QStringLiteral("MUHFISLISTE.TARIH <= :TARIH2");
    if (!s.KullaniciOnayi.isEmpty()) k << QStringLiteral("MUHFISLISTE.KULLANICI_ONAYI = :KULLONAYI");
    // A voucher without a row in ISLEMLISTE has a NULL here, which is not above 0, so this filter
    // drops it as well.
    if (s.KDVliKayitlar) k << QStringLiteral("ISLEMLISTE.KDV_TUTAR > :KDVTUTAR");
    QString ic = QStringLiteral(
        "SELECT T.BORC, T.ALACAK,\n"
        "  CASE WHEN T.ISLEM_ID IS NOT NULL AND COALESCE(T.BORC, 0) <> COALESCE(T.ALACAK, 0) "
        "THEN 'Borç/Alacak Tutmuyor' END AS HATA_DURUMU,\n"
        "  CARI.UNVANI, CARI.VERGI_NO_TCNO, ISLEMLISTE.TOPLAM AS MATRAH, ISLEMLISTE.KDV_TUTAR,\n"
        "  CASE WHEN MUHFISLISTE.ISLEM_TURU IN (12, 13, 24) THEN 'HES KDV' "
        "WHEN MUHFISLISTE.ISLEM_TURU IN (11, 14, 23, 96, 125) THEN 'IND KDV' ELSE '' END AS KDV_TURU,\n"
        "  MUHFISLISTE.*\n"
        "FROM MUHFISLISTE\n"
        "LEFT JOIN (SELECT ISLEM_ID, SUM(BORC) AS BORC, SUM(ALACAK) AS ALACAK FROM MUHFISI GROUP BY "
        "ISLEM_ID) T "
        "ON T.ISLEM_ID = MUHFISLISTE.ISLEM_ID\n"
        "LEFT JOIN ISLEMLISTE ON ISLEMLISTE.ISLEM_ID = MUHFISLISTE.ISLEM_ID\n"
        "LEFT JOIN CARI ON CARI.KODU = ISLEMLISTE.CARI_KOD\n");
    if (!k.isEmpty()) ic += QStringLiteral("WHERE ") + k.join(QStringLiteral(" AND ")) + u'\n';
    ic += QStringLiteral("ORDER BY MUHFISLISTE.TARIH, MUHFISLISTE.ID");
    // KDV_TURU is computed in the inner SELECT, and a WHERE on the same level cannot name it,
    // hence the outer query. Firebird wants distinct column names in a derived table, so a column
    // added inside must not repeat one that MUHFISLISTE.* brings.
    QString r = QStringLiteral("SELECT * FROM (\n") + ic + QStringLiteral("\n) X");
    if (!s.KDVTuru.isEmpty()) r += QStringLiteral(" WHERE X.KDV_TURU = :KDVTURU");
    return r;
}

std::vector<TFisSatiri> Fisler(fb::Database& Db, const TFisListesiSecenekleri& s) {
    std::vector<TFisSatiri> r;
    const auto bagla = [&s](fb::Statement& q) {
        if (Donusumler::TarihDoluMu(s.Tarih1)) q.ParamByName(QStringLiteral("TARIH1"))->SetAsDate(s.Tarih1);
        if (Donusumler::TarihDoluMu(s.Tarih2)) q.ParamByName(QStringLiteral("TARIH2"))->SetAsDate(s.Tarih2);
        if (!s.KullaniciOnayi.isEmpty())
            q.ParamByName(QStringLiteral("KULLONAYI"))->SetAsString(s.KullaniciOnayi);
        if (s.KDVliKayitlar) q.ParamByName(QStringLiteral("KDVTUTAR"))->SetAsCurrency(Currency());
        if (!s.KDVTuru.isEmpty()) q.ParamByName(QStringLiteral("KDVTURU"))->SetAsString(s.KDVTuru);
    };
    OrtakIslemler::SatirlariOku(Db, FisSorgusu(s), bagla, [&r](fb::Statement& q) {
        TFisSatiri& f = r.emplace_back();
        f.IslemID = Tamsayi(q, "ISLEM_ID");
        f.KullaniciOnayi = Metin(q, "KULLANICI_ONAYI");
        f.EntegreEdildi = Metin(q, "ENTEGRE_EDILDI");
        f.Degisti = Metin(q, "DEGISTI");
        f.Tarih = Zaman(q, "TARIH");
        f.IslemTuru = Tamsayi(q, "ISLEM_TURU");
        f.BelgeNo = Metin(q, "BELGE_NO");
        f.Unvani = Metin(q, "UNVANI");
        f.VergiNoTCNo = Metin(q, "VERGI_NO_TCNO");
        f.Aciklama = Metin(q, "ACIKLAMA");
        f.Matrah = BosPara(q, "MATRAH");
        f.KDVTutar = BosPara(q, "KDV_TUTAR");
        f.FisToplami = BosPara(q, "FIS_TOPLAMI").value_or(Currency());
        f.KDVTuru = Metin(q, "KDV_TURU");
        f.HataDurumu = Metin(q, "HATA_DURUMU");
        f.Borc = BosPara(q, "BORC");
        f.Alacak = BosPara(q, "ALACAK");
    });
    return r;
}

// The left join with the IS NULL test keeps just the transactions that no voucher row matches. A
// NULL in KOD or TUTAR fails its comparison, so such a row is left out too.
QString OlusmamisSorgusu() {
    return QStringLiteral(
        "SELECT ISLEMLISTE.ISLEM_ID, ISLEMLISTE.ISLEM_KODU, ISLEMLISTE.TARIH, ISLEMLISTE.BELGE_NO, "
        "ISLEMLISTE.ENTEGRE_EDILSIN, ISLEMLISTE.ACIKLAMA, ISLEMLISTE.TUTAR FROM ISLEMLISTE\n"
        "LEFT JOIN MUHFISLISTE ON MUHFISLISTE.ISLEM_ID = ISLEMLISTE.ISLEM_ID\n"
        "WHERE ISLEMLISTE.ISLEM_KODU NOT IN (66, 55, 17, 15, 21, 57, 20, 19, 22, 59, 64, 63, 18, 16, 129, "
        "133, 134) AND ISLEMLISTE.KOD <> 'Açılış' AND MUHFISLISTE.ISLEM_ID IS NULL AND ISLEMLISTE.TUTAR > 0");
}

std::vector<TOlusmamisSatir> OlusmamisIslemler(fb::Database& Db) {
    std::vector<TOlusmamisSatir> r;
    OrtakIslemler::SatirlariOku(Db, OlusmamisSorgusu(), {}, [&r](fb::Statement& q) {
        TOlusmamisSatir& s = r.emplace_back();
        s.IslemID = Tamsayi(q, "ISLEM_ID");
        s.IslemKodu = Tamsayi(q, "ISLEM_KODU");
        s.Tarih = Zaman(q, "TARIH");
        s.BelgeNo = Metin(q, "BELGE_NO");
        s.EntegreEdilsin = Metin(q, "ENTEGRE_EDILSIN");
        s.Aciklama = Metin(q, "ACIKLAMA");
        s.Tutar = BosPara(q, "TUTAR").value_or(Currency());
    });
    return r;
}

} // namespace MuhasebeFisleri
