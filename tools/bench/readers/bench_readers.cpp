// Reading one master record by code on a firm-year database with 100 000 current accounts and
// 1 000 000 movement rows (tables and indexes as the firm-year design gives them): per-read time
// of CariKaydiOku and of StokKaydiOku with its balance figures, against a bare statement doing
// the same select in its own transaction. Also prints the plans, which must use an index.
#include "core/db/AnaVeritabani.h"
#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikStok.h"
#include "core/schema/SemaDDL.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <random>

namespace {

constexpr int kCari = 100000;
constexpr int kStok = 2000;
constexpr int kHareket = 1000000;
constexpr int kOkuma = 5000;

using bench::adminPassword;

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
    const QStringList tablolar{QStringLiteral("CARI"), QStringLiteral("CARI_YETKILILER"),
                               QStringLiteral("STOK"), QStringLiteral("GRUPLAR"), QStringLiteral("ISLEMLER")};
    for (const QString& ad : tablolar)
        Calistir(db, TabloOlusturSQL(*t.Items(t.IndexOf(ad)), ayar).join(u'\n'));

    std::printf("dolduruluyor: %d cari, %d stok, %d hareket...\n", kCari, kStok, kHareket);
    std::fflush(stdout);
    Calistir(db, QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (:I <= %1) DO BEGIN"
                     " INSERT INTO CARI (ID, KODU, UNVANI, ADI_SOYADI, EPOSTA) VALUES (:I,"
                     " '120 ' || LPAD(:I, 6, '0'), 'Müşteri Şirketi ' || :I, 'Yetkili ' || :I,"
                     " 'c' || :I || '@ornek.com.tr');"
                     " IF (MOD(:I, 50) = 0) THEN INSERT INTO CARI_YETKILILER (ID, CARI_KODU, ADI_SOYADI,"
                     " EPOSTA) VALUES (:I, '120 ' || LPAD(:I, 6, '0'), 'Kişi', 'k@ornek.com.tr');"
                     " I = :I + 1; END END")
                     .arg(kCari));
    Calistir(db, QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (:I <= %1) DO BEGIN"
                     " INSERT INTO STOK (ID, STOK_KODU, STOK_ADI, OZEL_KOD1) VALUES (:I,"
                     " 'S' || LPAD(:I, 5, '0'), 'Ürün ' || :I, 'G' || MOD(:I, 10)); I = :I + 1; END END")
                     .arg(kStok));
    Calistir(db, QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (:I < 10) DO BEGIN"
                     " INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (:I, 28, 'G' || :I,"
                     " 'Grup ' || :I); I = :I + 1; END END"));
    // Movement rows: stock lines (row code 3) spread over the stock codes, account rows (row
    // code 1) over the accounts, and some lines of deleted documents.
    Calistir(db, QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (:I <= %1) DO BEGIN"
                     " IF (MOD(:I, 2) = 0) THEN INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU,"
                     " STOK_KOD, GIREN_MIKTAR, CIKAN_MIKTAR, BORC, ALACAK) VALUES (:I, :I / 4,"
                     " IIF(MOD(:I, 40) = 0, 66, 12), 3, 'S' || LPAD(MOD(:I, %2) + 1, 5, '0'),"
                     " IIF(MOD(:I, 4) = 0, 5, 0), IIF(MOD(:I, 4) = 2, 2, 0), IIF(MOD(:I, 4) = 0, 50, 0),"
                     " IIF(MOD(:I, 4) = 2, 30, 0));"
                     " ELSE INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, CARI_KOD, BORC)"
                     " VALUES (:I, :I / 4, 13, 1, '120 ' || LPAD(MOD(:I, %3) + 1, 6, '0'), 10);"
                     " I = :I + 1; END END")
                     .arg(kHareket)
                     .arg(kStok)
                     .arg(kCari));
    for (const QString& ad : tablolar) {
        const TFirebirdTableCreator& tablo = *t.Items(t.IndexOf(ad));
        for (int i = 0; i < tablo.IndexDefs().Count(); ++i)
            Calistir(db, IndeksSQL(ad, *tablo.IndexDefs().Items(i), false).join(u'\n'));
    }
}

QString Plan(fb::Database& db, const QString& sql) {
    fb::Transaction tr(&db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement st(&db, &tr);
    st.SetSQL(sql);
    st.Prepare();
    const QString p = st.Plan().simplified();
    tr.Commit();
    return p;
}

double Saniye(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    fb::Database db;
    db.DBName = dir.path() + QStringLiteral("/bench_readers.fdb");
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = adminPassword();
    db.CreateDatabase();
    QElapsedTimer kur;
    kur.start();
    TablolariKur(db);
    std::printf("kurulum: %.1f s\n", Saniye(kur));
    MurvaDB::AnaVeritabani = &db;

    std::mt19937 rnd(42);
    std::uniform_int_distribution<int> cari(1, kCari), stok(1, kStok);
    auto cariKodu = [&] { return QStringLiteral("120 %1").arg(cari(rnd), 6, 10, QChar(u'0')); };
    auto stokKodu = [&] { return QStringLiteral("S%1").arg(stok(rnd), 5, 10, QChar(u'0')); };

    // Baseline: the same select by code with a bare statement in its own transaction.
    int64_t kontrol = 0;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kOkuma; ++i) {
        fb::Transaction tr(&db);
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        fb::Statement st(&db, &tr);
        st.SetSQL(QStringLiteral("SELECT FIRST 1 * FROM CARI WHERE KODU = :K"));
        st.ParamByName(QStringLiteral("K"))->SetAsString(cariKodu());
        st.ExecQuery();
        kontrol += st.FieldByName(QStringLiteral("UNVANI"))->AsString().size();
        st.Close();
        tr.Commit();
    }
    const double taban = Saniye(t);

    t.restart();
    int bulunan = 0;
    for (int i = 0; i < kOkuma; ++i) {
        Kitaplik::TCariKaydi k;
        bulunan += Kitaplik::CariKaydiOku(cariKodu(), 0, k) ? 1 : 0;
        kontrol += k.EPosta_Tumu.size();
    }
    const double cariSure = Saniye(t);

    t.restart();
    for (int i = 0; i < kOkuma; ++i) {
        Kitaplik::TStokKaydi k;
        bulunan += Kitaplik::StokKaydiOku(Variant(stokKodu()), 0, k, nullptr, true) ? 1 : 0;
        kontrol += k.Analiz.KalanMiktar.raw();
    }
    const double stokSure = Saniye(t);

    std::printf("%d okuma; bulunan %d (beklenen %d), kontrol %lld\n", kOkuma, bulunan, 2 * kOkuma,
                static_cast<long long>(kontrol));
    std::printf("yalın SELECT (kod ile)          : %8.1f µs/okuma\n", taban / kOkuma * 1e6);
    std::printf("CariKaydiOku (kod + yetkililer) : %8.1f µs/okuma  oran %.2f\n", cariSure / kOkuma * 1e6,
                cariSure / taban);
    std::printf("StokKaydiOku (kod + bakiye)     : %8.1f µs/okuma  oran %.2f\n", stokSure / kOkuma * 1e6,
                stokSure / taban);

    const QString planCari = Plan(db, QStringLiteral("SELECT FIRST 1 * FROM CARI WHERE KODU = ?"));
    const QString planBakiye = Plan(
        db, QStringLiteral("SELECT COALESCE(SUM(BORC), 0) FROM ISLEMLER WHERE STOK_KOD = ? AND TABLO_KODU = ?"
                           " AND (ISLEM_KODU IS NULL OR ISLEM_KODU <> ?)"));
    std::printf("plan cari  : %s\nplan bakiye: %s\n", qPrintable(planCari), qPrintable(planBakiye));
    const bool indeksli =
        planCari.contains(QStringLiteral("INDEX")) && planBakiye.contains(QStringLiteral("INDEX"));
    std::printf("bakiye ve kod okuması indeksle: %s\n", indeksli ? "evet" : "HAYIR");
    MurvaDB::AnaVeritabani = nullptr;
    db.DropDatabase();
    return indeksli ? 0 : 1;
}
