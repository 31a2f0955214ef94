/*
 * Describes the KASA table to the shared card code and supplies the statements that show boxes
 * with their balances. Both statements sum ISLEMLER per box code in a CTE, leaving out ISLEM_KODU
 * 66, and join it from the left so that boxes without movements still appear. KasaListesi runs
 * ListeSorgusu and turns its rows into TKasaSatiri; SecimSorgusu only hands out its text.
 */
#include "modules/finance/Kasalar.h"

#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/DateTime.h"

namespace Kasalar {

namespace {

constexpr const char* kSutunlar[] = {"KASA_KODU",   "KASA_ADI",      "GRUP_KODU",
                                     "PARA_BIRIMI", "MUHASEBE_KODU", "PASIF"};

// The rows marked true stop a box from being deleted; a code change is carried into all five.
constexpr HesapKartlari::TKodKullanimi kKullananlar[] = {
    {"ISLEMLER", "KASA_KOD", true}, {"ISLEMLISTE", "KASA_KOD", true}, {"KAMBIYO", "KASA_KOD", true},
    {"AYARLAR", "KASA_KOD", false}, {"YAZARKASA", "KASA_KOD", false},
};

// The definition holds spans over the two arrays above and copies nothing, so they must live as
// long as it does, as they do at namespace scope.
constexpr HesapKartlari::TKartTanimi kTanim{"KASA", "KASA_KODU", kSutunlar, kKullananlar};

} // namespace

const HesapKartlari::TKartTanimi& KasaTanimi() {
    return kTanim;
}

// The CASTs give the parameters a type in the IS NULL tests, which offer none by themselves. Empty
// amounts count as 0, so debits of 500 with no credits give 500, not Null. A box whose PARA_BIRIMI
// is Null is treated as 0 and shows BAKIYE.
QStringList ListeSorgusu() {
    return {
        QStringLiteral(
            "WITH KASABAKIYE AS (SELECT KASA_KOD, SUM(COALESCE(BORC, 0)) - SUM(COALESCE(ALACAK, 0)) "
            "AS BAKIYE, SUM(COALESCE(DOVIZLI_BORC, 0)) - SUM(COALESCE(DOVIZLI_ALACAK, 0)) AS "
            "BAKIYE_DOVIZ"),
        QStringLiteral("FROM ISLEMLER WHERE TABLO_KODU = 2 AND ISLEM_KODU <> 66 AND (TARIH <= :TAR1 OR "
                       "CAST(:TAR1 AS DATE) IS NULL) GROUP BY KASA_KOD)"),
        QStringLiteral("SELECT K.ID, K.KASA_KODU, K.KASA_ADI, K.GRUP_KODU, G.GRUP_ADI, K.PARA_BIRIMI, "
                       "K.MUHASEBE_KODU, K.PASIF,"),
        QStringLiteral("IIF(COALESCE(K.PARA_BIRIMI, 0) = 0, B.BAKIYE, B.BAKIYE_DOVIZ) AS TUTAR"),
        QStringLiteral("FROM KASA K LEFT JOIN KASABAKIYE B ON B.KASA_KOD = K.KASA_KODU"),
        QStringLiteral("LEFT JOIN GRUPLAR G ON G.GRUP_KODU = K.GRUP_KODU AND G.GRUP_TURU = 3"),
        QStringLiteral(
            "WHERE COALESCE(NULLIF(K.PASIF, ''), 'F') = :PASIF OR CAST(:PASIF AS VARCHAR(1)) IS NULL"),
        QStringLiteral("ORDER BY K.PARA_BIRIMI, K.KASA_KODU COLLATE PXW_TURK"),
    };
}

QList<TKasaSatiri> KasaListesi(fb::Database& Db, const QDate& BakiyeTarihi, const QString& Pasif) {
    QList<TKasaSatiri> r;
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Statement& q = okuma.Q;
    q.SetSQL(ListeSorgusu().join(u'\n'));
    // A null TAR1 makes the IS NULL test true for every row, which drops the date limit; PASIF
    // below works the same way.
    if (BakiyeTarihi.isValid())
        q.ParamByName(QStringLiteral("TAR1"))->SetAsDate(TDateTime::fromQDate(BakiyeTarihi));
    else
        q.ParamByName(QStringLiteral("TAR1"))->SetAsVariant(Variant::null());
    if (Pasif.isEmpty())
        q.ParamByName(QStringLiteral("PASIF"))->SetAsVariant(Variant::null());
    else
        q.ParamByName(QStringLiteral("PASIF"))->SetAsString(Pasif);
    q.ExecQuery();
    while (!q.Eof()) {
        TKasaSatiri s;
        s.ID = q.FieldByName(QStringLiteral("ID"))->AsInteger();
        s.Kodu = AlanOkuma::KirpikMetin(q, "KASA_KODU");
        s.Adi = AlanOkuma::KirpikMetin(q, "KASA_ADI");
        s.GrupKodu = AlanOkuma::KirpikMetin(q, "GRUP_KODU");
        s.GrupAdi = AlanOkuma::KirpikMetin(q, "GRUP_ADI");
        s.MuhasebeKodu = AlanOkuma::KirpikMetin(q, "MUHASEBE_KODU");
        s.Pasif = AlanOkuma::KirpikMetin(q, "PASIF");
        s.ParaBirimi = AlanOkuma::Tamsayi(q, "PARA_BIRIMI");
        fb::Field* t = q.FieldByName(QStringLiteral("TUTAR"));
        // A Null TUTAR means the join found no sums, which is not a zero balance: 100 in and 100
        // out gives HareketVar true with Tutar 0. A box whose movements all lie after BakiyeTarihi
        // also counts as having none.
        s.HareketVar = !t->IsNull();
        if (s.HareketVar) s.Tutar = t->AsCurrency();
        r << s;
        q.Next();
    }
    return r;
}

// A side whose sum is Null or negative counts as 0, so the balance can differ from the list's:
// with a debit sum of -50 and a credit sum of 30 this gives -30, where ListeSorgusu gives -80.
QStringList SecimSorgusu() {
    return {
        QStringLiteral("WITH KB AS (SELECT KASA_KOD, IIF(SUM(BORC) > 0, SUM(BORC), 0) - IIF(SUM(ALACAK) > 0, "
                       "SUM(ALACAK), 0) AS BAKIYE,"),
        QStringLiteral("IIF(SUM(DOVIZLI_BORC) > 0, SUM(DOVIZLI_BORC), 0) - IIF(SUM(DOVIZLI_ALACAK) > 0, "
                       "SUM(DOVIZLI_ALACAK), 0) AS BAKIYE_DOVIZ"),
        QStringLiteral("FROM ISLEMLER WHERE TABLO_KODU = 2 AND ISLEM_KODU <> 66 GROUP BY KASA_KOD)"),
        QStringLiteral("SELECT K.ID, K.KASA_KODU, K.KASA_ADI, K.GRUP_KODU, K.PARA_BIRIMI, K.MUHASEBE_KODU, "
                       "K.PASIF, KB.BAKIYE, KB.BAKIYE_DOVIZ, KB.KASA_KOD AS HAREKETLI"),
        QStringLiteral("FROM KASA K LEFT JOIN KB ON KB.KASA_KOD = K.KASA_KODU"),
        QStringLiteral("ORDER BY K.KASA_KODU COLLATE PXW_TURK"),
    };
}

} // namespace Kasalar
