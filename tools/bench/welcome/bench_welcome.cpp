// The figures of every page of the welcome page (month table, charts, expense distribution, summary
// of balances, due cheques) on a firm-year database with 100 000 current accounts and 1 000 000
// movement rows, against the same aggregates written by hand as one query each, in the same run.
#include "app/AnaSayfaVerileri.h"
#include "core/schema/SemaDDL.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/DateTime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kCari = 100000;
constexpr int kHareket = 1000000;
constexpr int kBelge = 250000;
constexpr int kBanka = 50;
constexpr int kGider = 40;
constexpr int kKambiyo = 20000;
constexpr int kTekrar = 3;
constexpr int kYil = 2025;

void Calistir(fb::Database& db, const QString& sql) {
    fb::Transaction tr(&db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    db.ExecuteImmediate(sql, &tr);
    tr.Commit();
}

void TablolariKur(fb::Database& db) {
    using namespace VeriTasarimi;
    TFirebirdDatabaseDesigner t;
    t.LoadFromFile(QStringLiteral(KAVLOR_KAYNAK_KLASORU "/data/tasarim/FirmaYili.xml"));
    TDDLAyarlari ayar;
    ayar.CharBooleanTipi = true;
    const QStringList tablolar{QStringLiteral("CARI"),     QStringLiteral("BANKALAR"),
                               QStringLiteral("GIDER"),    QStringLiteral("KAMBIYO"),
                               QStringLiteral("ISLEMLER"), QStringLiteral("ISLEMLISTE")};
    for (const QString& ad : tablolar)
        Calistir(db, TabloOlusturSQL(*t.Items(t.IndexOf(ad)), ayar).join(u'\n'));

    std::printf("dolduruluyor: %d cari, %d hareket, %d belge...\n", kCari, kHareket, kBelge);
    std::fflush(stdout);
    Calistir(db, QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (:I <= %1) DO BEGIN"
                     " INSERT INTO CARI (ID, KODU, UNVANI, HESAP_TIPI) VALUES (:I, '120 ' || LPAD(:I, 6,"
                     " '0'), 'Müşteri Şirketi ' || :I, MOD(:I, 6)); I = :I + 1; END END")
                     .arg(kCari));
    Calistir(db,
             QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (:I <= %1) DO BEGIN"
                            " INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, HESAP_TIPI) VALUES (:I, 'B' || :I,"
                            " 'Banka ' || :I, MOD(:I, 7)); I = :I + 1; END END")
                 .arg(kBanka));
    Calistir(db, QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (:I <= %1) DO BEGIN"
                     " INSERT INTO GIDER (ID, KOD, ADI, PASIF) VALUES (:I, 'G' || :I, 'Gider Hesabı ' ||"
                     " :I, IIF(MOD(:I, 10) = 0, 'T', 'F')); I = :I + 1; END END")
                     .arg(kGider));
    Calistir(db, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (:I <= %1) DO BEGIN"
                                " INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, CARI_KOD, VADESI, TUTAR,"
                                " DOVIZ_CINSI, DOVIZ_TUTAR, BELGE_NO) VALUES (:I, MOD(:I, 4), MOD(:I, 12),"
                                " '120 ' || LPAD(MOD(:I, %2) + 1, 6, '0'), DATEADD(MOD(:I, 900) DAY TO DATE"
                                " '2024-06-01'), 100 + MOD(:I, 5000), MOD(:I, 3), MOD(:I, 700), 'C' || :I);"
                                " I = :I + 1; END END")
                     .arg(kKambiyo)
                     .arg(kCari));
    // Documents of every kind of the page over the year, some deleted and some integrated.
    Calistir(db,
             QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE K INTEGER; BEGIN"
                            " WHILE (:I <= %1) DO BEGIN"
                            " K = DECODE(MOD(:I, 16), 0, 11, 1, 12, 2, 13, 3, 14, 4, 23, 5, 24, 6, 125, 7, 7,"
                            " 8, 8, 9, 95, 10, 96, 11, 22, 12, 21, 13, 16, 14, 17, 66);"
                            " INSERT INTO ISLEMLISTE (ID, ISLEM_ID, ISLEM_KODU, TARIH, BRUT_TUTAR, KDV_TUTAR,"
                            " TUTAR, ENTEGRE_ID) VALUES (:I, :I, :K, DATEADD(MOD(:I, 400) DAY TO DATE"
                            " '2024-12-01'), 1000 + MOD(:I, 977), 180 + MOD(:I, 31), 1180 + MOD(:I, 1003),"
                            " IIF(MOD(:I, 9) = 0, :I, 0)); I = :I + 1; END END")
                 .arg(kBelge));
    // Movement rows: accounts, banks, cash, expenses and stock lines, spread over the year.
    Calistir(db, QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE T INTEGER; BEGIN"
                     " WHILE (:I <= %1) DO BEGIN T = DECODE(MOD(:I, 10), 0, 5, 1, 2, 2, 6, 3, 3, 4, 3, 1);"
                     " INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, CARI_KOD,"
                     " BANKA_KOD, GELIR_GIDER_KOD, BORC, ALACAK, ENTEGRE_ID) VALUES (:I, :I / 4,"
                     " IIF(MOD(:I, 41) = 0, 66, 13), :T, DATEADD(MOD(:I, 400) DAY TO DATE '2024-12-01'),"
                     " IIF(:T = 1, '120 ' || LPAD(MOD(:I, %2) + 1, 6, '0'), NULL),"
                     " IIF(:T = 5, 'B' || (MOD(:I, %3) + 1), NULL), IIF(:T = 6, 'G' || (MOD(:I, %4) + 1),"
                     " NULL), IIF(MOD(:I, 3) = 0, 0, 10 + MOD(:I, 97)), IIF(MOD(:I, 3) = 0, 15 +"
                     " MOD(:I, 89), 0), IIF(MOD(:I, 13) = 0, 1, 0)); I = :I + 1; END END")
                     .arg(kHareket)
                     .arg(kCari)
                     .arg(kBanka)
                     .arg(kGider));
    for (const QString& ad : tablolar) {
        const TFirebirdTableCreator& tablo = *t.Items(t.IndexOf(ad));
        for (int i = 0; i < tablo.IndexDefs().Count(); ++i)
            Calistir(db, IndeksSQL(ad, *tablo.IndexDefs().Items(i), false).join(u'\n'));
    }
}

// Every row of a query read (values touched), in the caller's transaction.
int64_t Oku(fb::Database& db, fb::Transaction& tr, const QString& sql) {
    fb::Statement q(&db, &tr);
    q.SetSQL(sql);
    if (q.ParamExists(QStringLiteral("BAS")))
        q.ParamByName(QStringLiteral("BAS"))->SetAsDateTime(DateTimeUtils::EncodeDate(kYil, 1, 1));
    if (q.ParamExists(QStringLiteral("BIT")))
        q.ParamByName(QStringLiteral("BIT"))->SetAsDateTime(DateTimeUtils::EncodeDate(kYil + 1, 1, 1));
    if (q.ParamExists(QStringLiteral("SIMDI")))
        q.ParamByName(QStringLiteral("SIMDI"))->SetAsDateTime(DateTimeUtils::EncodeDate(kYil, 12, 31));
    q.ExecQuery();
    int64_t n = 0;
    for (; !q.Eof(); q.Next())
        for (int i = 0; i < q.FieldCount(); ++i)
            n += q.Fields(i)->IsNull() ? 0 : 1;
    q.Close();
    return n;
}

const QStringList& ElleYazilmis() {
    static const QStringList s = {
        // month table
        QStringLiteral("SELECT EXTRACT(MONTH FROM TARIH), SUM(CASE WHEN ISLEM_KODU = 11 THEN BRUT_TUTAR "
                       "END), SUM(CASE WHEN "
                       "ISLEM_KODU = 11 THEN KDV_TUTAR END), SUM(CASE WHEN ISLEM_KODU = 14 THEN BRUT_TUTAR "
                       "END), SUM(CASE WHEN "
                       "ISLEM_KODU = 14 THEN KDV_TUTAR END), SUM(CASE WHEN ISLEM_KODU IN (23, 125) THEN "
                       "BRUT_TUTAR END), "
                       "SUM(CASE WHEN ISLEM_KODU IN (23, 125) THEN KDV_TUTAR END), SUM(CASE WHEN ISLEM_KODU "
                       "IN (14, 11, 23, 125) "
                       "THEN KDV_TUTAR END), SUM(CASE WHEN ISLEM_KODU = 8 THEN TUTAR END), SUM(CASE WHEN "
                       "ISLEM_KODU = 96 THEN "
                       "TUTAR END), SUM(CASE WHEN ISLEM_KODU = 13 THEN BRUT_TUTAR END), SUM(CASE WHEN "
                       "ISLEM_KODU = 13 THEN "
                       "KDV_TUTAR END), SUM(CASE WHEN ISLEM_KODU = 24 THEN BRUT_TUTAR END), SUM(CASE WHEN "
                       "ISLEM_KODU = 24 THEN "
                       "KDV_TUTAR END), SUM(CASE WHEN ISLEM_KODU = 95 THEN TUTAR END), SUM(CASE WHEN "
                       "ISLEM_KODU = 95 THEN "
                       "KDV_TUTAR END), SUM(CASE WHEN ISLEM_KODU = 7 THEN TUTAR END), SUM(CASE WHEN "
                       "ISLEM_KODU = 12 THEN "
                       "BRUT_TUTAR END), SUM(CASE WHEN ISLEM_KODU = 12 THEN KDV_TUTAR END), SUM(CASE WHEN "
                       "ISLEM_KODU IN (12, "
                       "13, 24, 95) THEN KDV_TUTAR END) FROM ISLEMLISTE WHERE ISLEM_KODU <> 66 AND TARIH >= "
                       ":BAS AND TARIH < "
                       ":BIT GROUP BY 1"),
        // monthly gross amounts of the charts
        QStringLiteral(
            "SELECT EXTRACT(MONTH FROM TARIH), ISLEM_KODU, SUM(BRUT_TUTAR) FROM ISLEMLISTE WHERE "
            "ISLEM_KODU IN (11, 13, 24, 23, 125) AND TARIH >= :BAS AND TARIH < :BIT GROUP BY 1, 2"),
        // expense distribution
        QStringLiteral(
            "SELECT G.KOD, G.ADI, COALESCE(B.BAKIYE, 0) FROM GIDER G LEFT JOIN (SELECT GELIR_GIDER_KOD "
            "AS KOD, SUM(BORC) - SUM(ALACAK) AS BAKIYE FROM ISLEMLER WHERE TABLO_KODU = 6 AND ISLEM_KODU "
            "<> 66 AND TARIH >= :BAS AND TARIH < :BIT GROUP BY 1) B ON B.KOD = G.KOD WHERE G.PASIF = "
            "'F' OR G.PASIF IS NULL ORDER BY 3 DESC"),
        // summary: cash, banks and current accounts by kind and sign, cheques, documents
        QStringLiteral(
            "SELECT SUM(BORC) - SUM(ALACAK) FROM ISLEMLER WHERE TABLO_KODU = 2 AND ISLEM_KODU <> 66 AND "
            "(ENTEGRE_ID <= 0 OR ENTEGRE_ID IS NULL) AND TARIH < :BIT"),
        QStringLiteral(
            "SELECT K.HESAP_TIPI, SIGN(B.BAKIYE), SUM(B.BAKIYE) FROM (SELECT BANKA_KOD, SUM(BORC) - "
            "SUM(ALACAK) AS BAKIYE FROM ISLEMLER WHERE TABLO_KODU = 5 AND ISLEM_KODU <> 66 AND "
            "(ENTEGRE_ID <= 0 OR ENTEGRE_ID IS NULL) AND TARIH < :BIT GROUP BY 1) B JOIN BANKALAR K ON "
            "K.KODU = B.BANKA_KOD GROUP BY 1, 2"),
        QStringLiteral(
            "SELECT C.HESAP_TIPI, SIGN(B.BAKIYE), SUM(B.BAKIYE) FROM (SELECT CARI_KOD, SUM(BORC) - "
            "SUM(ALACAK) AS BAKIYE FROM ISLEMLER WHERE TABLO_KODU = 1 AND ISLEM_KODU <> 66 AND "
            "(ENTEGRE_ID <= 0 OR ENTEGRE_ID IS NULL) AND TARIH < :BIT GROUP BY 1) B JOIN CARI C ON "
            "C.KODU = B.CARI_KOD GROUP BY 1, 2"),
        QStringLiteral(
            "SELECT KAMBIYO_TURU, SONDURUM, SUM(TUTAR) FROM KAMBIYO WHERE SONDURUM IN (0, 2, 3, 10) "
            "GROUP BY 1, 2"),
        QStringLiteral(
            "SELECT ISLEM_KODU, SUM(TUTAR) FROM ISLEMLISTE WHERE ISLEM_KODU IN (13, 24, 22, 133, 16, 17, "
            "11, 23, 21, 134, 15, 18) AND (ENTEGRE_ID <= 0 OR ENTEGRE_ID IS NULL) AND TARIH >= :BAS AND "
            "TARIH < :BIT GROUP BY 1"),
        // due cheques
        QStringLiteral(
            "SELECT K.ID, K.KAMBIYO_TURU, K.VADESI, C.UNVANI, K.BELGE_NO, K.BANKA, K.HESAP_NO, "
            "IIF(K.DOVIZ_CINSI < 1, K.TUTAR, K.DOVIZ_TUTAR), K.DOVIZ_CINSI FROM KAMBIYO K JOIN CARI C ON "
            "C.KODU = K.CARI_KOD WHERE K.SONDURUM IN (10, 0, 2, 3) AND K.VADESI <= :SIMDI ORDER BY "
            "K.VADESI, K.ID"),
    };
    return s;
}

double Saniye(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    fb::Database db;
    db.DBName = dir.path() + QStringLiteral("/bench_welcome.fdb");
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = qEnvironmentVariable("KAVLOR_FB_ADMIN_PASSWORD");
    db.CreateDatabase();
    QElapsedTimer kur;
    kur.start();
    TablolariKur(db);
    std::printf("kurulum: %.1f s\n", Saniye(kur));

    using namespace HosgeldinVerileri;
    double sayfa = 1e9, elle = 1e9;
    Currency kontrol;
    int64_t satir = 0;
    for (int tekrar = 0; tekrar < kTekrar; ++tekrar) {
        {
            QElapsedTimer t;
            t.start();
            fb::Transaction tr(&db);
            tr.TRParams = fb::Transaction::ReadParams();
            tr.StartTransaction();
            const TAylar a = AylikToplamlar(db, tr, kYil);
            const TAylikBrutlar b = AylikBrutlar(db, tr, kYil);
            const TGiderDagilimi g = GiderDagilimi(db, tr, kYil);
            const TOzet o = OzetTablosu(db, tr, kYil);
            const auto k = VadesiGelenKambiyolar(db, tr, DateTimeUtils::EncodeDate(kYil, 12, 31));
            tr.Commit();
            sayfa = std::min(sayfa, Saniye(t));
            kontrol = a[5].NET_SATISLAR() + b.Satislar[3] + g[0].Tutar + o[6].Mevcut.Tutar +
                      Currency(int(k.size()));
        }
        {
            QElapsedTimer t;
            t.start();
            fb::Transaction tr(&db);
            tr.TRParams = fb::Transaction::ReadParams();
            tr.StartTransaction();
            for (const QString& sql : ElleYazilmis())
                satir += Oku(db, tr, sql);
            tr.Commit();
            elle = std::min(elle, Saniye(t));
        }
    }
    std::printf("kontrol: %s, %lld değer\n", qPrintable(kontrol.toString()), static_cast<long long>(satir));
    std::printf("sayfa rakamları: %.3f s, elle yazılmış sorgular: %.3f s, oran %.2f (<= 1.5)\n", sayfa, elle,
                sayfa / elle);
    return sayfa / elle <= 1.5 ? 0 : 1;
}
