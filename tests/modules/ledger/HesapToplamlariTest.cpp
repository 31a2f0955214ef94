// The account totals kept beside the journal lines: the balances read through them equal the lines'
// own GROUP BY on every kind of date range, before and after folding, after lines are changed and
// deleted, with two connections writing at once on the server, and as the firm-year's upgrade
// fills them from the lines already there.
#include "modules/ledger/HesapToplamlari.h"
#include "modules/ledger/MuhasebeHesapPlani.h"

#include "core/lib/KitaplikOturum.h"
#include "core/schema/SemaDDL.h"
#include "core/schema/VeriGocleri.h"
#include "platform/firebird/Transaction.h"
#include "tests/core/schema/TohumTestVeritabani.h"
#include "tests/support/FbTestDatabase.h"

#include <gtest/gtest.h>
#include <map>

using namespace MuhasebeHesapPlani;
using TohumTest::Calistir;
using TohumTest::Deger;

namespace {

void Calistir(fb::Database& Db, const QStringList& Komutlar) {
    TestSupport::Sirayla(Db, Komutlar);
}

using TBakiyeler = std::map<QString, std::pair<Currency, Currency>>;

// The lines' triggers from the design: the totals' and the audit beside it.
void TetikleyicileriKur(fb::Database& Db) {
    const auto& t = *TohumTest::FirmaYiliTasarimi().Items(TohumTest::FirmaYiliTasarimi().IndexOf("MUHFISI"));
    ASSERT_EQ(t.Triggers().Count(), 2);
    for (int i = 0; i < t.Triggers().Count(); ++i)
        Calistir(Db, VeriTasarimi::TriggerSQL(QStringLiteral("MUHFISI"), *t.Triggers().Items(i), false));
}

// The journal's tables and the totals, with the lines' triggers (or without them).
void TablolariKur(fb::Database& Db, bool Tetikleyici = true) {
    TohumTest::TablolariOlustur(Db, {QStringLiteral("HESAPPLANI"), QStringLiteral("MUHFISLISTE"),
                                     QStringLiteral("MUHFISI"), QStringLiteral("MUHFISI_TOPLAMLARI"),
                                     QStringLiteral("MUHFISI_TOPLAM_EKSIKLERI")});
    if (Tetikleyici) TetikleyicileriKur(Db);
}

TDateTime T(int Yil, int Ay, int Gun) {
    return DateTimeUtils::EncodeDate(Yil, Ay, Gun);
}

// What the lines themselves give, grouped as the balances count them.
TBakiyeler Satirlardan(fb::Database& Db, TDateTime Bas, TDateTime Bit) {
    QString sql = QStringLiteral("SELECT HESAP_KODU COLLATE WIN1254, SUM(BORC), SUM(ALACAK) FROM MUHFISI "
                                 "WHERE ISLEM_TURU NOT IN (55, 69, 70, 71, 72)");
    if (Bas.value != 0) sql += QStringLiteral(" AND TARIH >= '%1'").arg(Bas.toQDate().toString(Qt::ISODate));
    if (Bit.value != 0) sql += QStringLiteral(" AND TARIH <= '%1'").arg(Bit.toQDate().toString(Qt::ISODate));
    sql += QStringLiteral(" GROUP BY 1");
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement k(&Db, &tr);
    k.SetSQL(sql);
    TBakiyeler r;
    for (k.ExecQuery(); !k.Eof(); k.Next()) {
        const std::pair<Currency, Currency> t{k.Fields(1)->AsCurrency(), k.Fields(2)->AsCurrency()};
        if (t.first != Currency() || t.second != Currency()) r[k.Fields(0)->AsString()] = t;
    }
    k.Close();
    tr.Commit();
    return r;
}

// What the chart model prepares for the posting accounts (the upper ones hold their sums).
TBakiyeler Plandan(TDateTime Bas, TDateTime Bit, TEntegreTipi Entegre = etTumu) {
    TMuhasebeHesapPlani p;
    p.Secenekler().BaslangicTarihi = Bas;
    p.Secenekler().BitisTarihi = Bit;
    p.Secenekler().EntegreTipi = Entegre;
    p.Hazirla({mhaBakiyeler}, true);
    TBakiyeler r;
    for (int i = 0; i < p.Count(); ++i) {
        const TMuhasebeHesapKodu& h = p.GetItem(i);
        if (!h.HesapTuru.contains(hptMuavin)) continue;
        if (h.Borc != Currency() || h.Alacak != Currency()) r[h.HesapKodu] = {h.Borc, h.Alacak};
    }
    return r;
}

std::string Metin(const TBakiyeler& b) {
    std::string s;
    for (const auto& [kod, t] : b)
        s += (kod + QStringLiteral(" %1/%2; ").arg(t.first.toString(), t.second.toString())).toStdString();
    return s;
}

int ToplamSatiri(fb::Database& Db, const char* Kosul = "1 = 1") {
    return Deger(Db,
                 QStringLiteral("SELECT COUNT(*) FROM MUHFISI_TOPLAMLARI WHERE %1").arg(QLatin1String(Kosul)))
        .toInt();
}

// The chart's leaves are the accounts; their parents carry no lines of their own.
const char* const kHesaplar[] = {"100", "100 01", "100 02", "120", "120 01", "320", "600"};

void Hesaplar(fb::Database& Db) {
    QStringList k;
    for (const char* kod : kHesaplar)
        k << QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('%1', 'H')").arg(QLatin1String(kod));
    Calistir(Db, k);
}

// Lines over December 2023 to February 2025: every few days a voucher of two lines; one kind the
// balances leave out, and a line without a date.
void Satirlar(fb::Database& Db) {
    Calistir(Db,
             QStringLiteral(
                 "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 150) DO BEGIN "
                 "INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK, ISLEM_TURU) VALUES "
                 "(:I, DATEADD(:I * 3 DAY TO DATE '2023-12-01'), IIF(MOD(:I, 3) = 0, '100 01', '120 01'), "
                 "10 + MOD(:I * 37, 100) / 4.0, 0, IIF(MOD(:I, 17) = 0, 55, 13)); "
                 "INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK, ISLEM_TURU) VALUES "
                 "(:I, DATEADD(:I * 3 DAY TO DATE '2023-12-01'), IIF(MOD(:I, 2) = 0, '600', '320'), 0, "
                 "10 + MOD(:I * 37, 100) / 4.0, IIF(MOD(:I, 17) = 0, 55, 13)); "
                 "I = I + 1; END END"));
    Calistir(Db, QStringLiteral("INSERT INTO MUHFISI (ISLEM_ID, HESAP_KODU, BORC, ALACAK, ISLEM_TURU) "
                                "VALUES (999, '100 02', 7, 0, 13)"));
}

// Lines changed in every way that moves their amounts, and deleted.
void Degistir(fb::Database& Db) {
    Calistir(
        Db, QStringList{
                QStringLiteral("UPDATE MUHFISI SET BORC = BORC + 1 WHERE MOD(ID, 7) = 0 AND BORC > 0"),
                QStringLiteral("UPDATE MUHFISI SET HESAP_KODU = '100 02' WHERE MOD(ID, 11) = 0"),
                QStringLiteral("UPDATE MUHFISI SET TARIH = TARIH + 20 WHERE MOD(ID, 13) = 0"),
                QStringLiteral("UPDATE MUHFISI SET ISLEM_TURU = 70 WHERE MOD(ID, 19) = 0"),
                QStringLiteral("UPDATE MUHFISI SET ISLEM_TURU = 13 WHERE ISLEM_TURU = 55 AND MOD(ID, 2) = 0"),
                QStringLiteral("UPDATE MUHFISI SET ACIKLAMA = 'yalnız metin' WHERE MOD(ID, 5) = 0"),
                QStringLiteral("DELETE FROM MUHFISI WHERE MOD(ID, 23) = 0")});
}

const struct {
    const char* Ad;
    TDateTime Bas, Bit;
} kAraliklar[] = {
    {"her şey", 0, 0},
    {"tam aylar", T(2024, 2, 1), T(2024, 4, 30)},
    {"iki kenar yarım", T(2024, 1, 15), T(2024, 6, 10)},
    {"yıl sınırı yarım", T(2023, 12, 20), T(2024, 1, 10)},
    {"tam yıl", T(2024, 1, 1), T(2024, 12, 31)},
    {"yıl sonundan yıl başına tam aylar", T(2023, 12, 1), T(2025, 1, 31)},
    {"bir ayın içi", T(2024, 3, 5), T(2024, 3, 25)},
    {"tek gün", T(2024, 3, 4), T(2024, 3, 4)},
    {"yalnız başlangıç, ayın ortası", T(2024, 5, 17), 0},
    {"yalnız başlangıç, ay başı", T(2024, 5, 1), 0},
    {"yalnız bitiş, ayın ortası", 0, T(2024, 8, 12)},
    {"yalnız bitiş, şubatın sonu", 0, T(2024, 2, 29)},
    {"ters sıra", T(2024, 6, 1), T(2024, 3, 1)},
    {"satırların dışında", T(2030, 1, 1), T(2030, 12, 31)},
};

class HesapToplamlariTest : public ::testing::Test {
protected:
    void SetUp() override {
        TohumTest::VeriKlasorunuAyarla();
        fDb = TestSupport::createEmbeddedDatabase(QStringLiteral("toplamlar"));
        TablolariKur(*fDb);
        Hesaplar(*fDb);
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
    }
    void TearDown() override { Kitaplik::Oturum().FirmaVeritabani = nullptr; }

    void HerAraliktaEsit(const char* Durum) {
        for (const auto& a : kAraliklar)
            EXPECT_EQ(Metin(Plandan(a.Bas, a.Bit)), Metin(Satirlardan(*fDb, a.Bas, a.Bit)))
                << Durum << ": " << a.Ad;
    }

    std::unique_ptr<fb::Database> fDb;
};

} // namespace

TEST_F(HesapToplamlariTest, DonemAraligiTamAylariVeKenarGunleriniAyirir) {
    using HesapToplamlari::DonemAraligi;
    auto a = DonemAraligi(T(2024, 1, 15), T(2024, 6, 10));
    EXPECT_TRUE(a.Toplamlardan);
    EXPECT_EQ(a.IlkDonem, 202402);
    EXPECT_EQ(a.SonDonem, 202405);
    EXPECT_EQ(a.OnKenarBas, QDate(2024, 1, 15));
    EXPECT_EQ(a.OnKenarSon, QDate(2024, 1, 31));
    EXPECT_EQ(a.ArkaKenarBas, QDate(2024, 6, 1));
    EXPECT_EQ(a.ArkaKenarSon, QDate(2024, 6, 10));
    a = DonemAraligi(T(2023, 12, 1), T(2024, 2, 29));
    EXPECT_EQ(a.IlkDonem, 202312);
    EXPECT_EQ(a.SonDonem, 202402);
    EXPECT_FALSE(a.OnKenarBas.isValid());
    EXPECT_FALSE(a.ArkaKenarBas.isValid());
    // No whole month inside: the lines answer.
    EXPECT_FALSE(DonemAraligi(T(2024, 3, 5), T(2024, 4, 20)).Toplamlardan);
    EXPECT_FALSE(DonemAraligi(T(2024, 6, 1), T(2024, 3, 1)).Toplamlardan);
    // Open on both sides: every row, the undated lines too.
    a = DonemAraligi(0, 0);
    EXPECT_TRUE(a.Toplamlardan);
    EXPECT_FALSE(a.DonemFiltresi);
}

TEST_F(HesapToplamlariTest, BakiyelerSatirlarinGruplamasinaHerAraliktaEsittir) {
    Satirlar(*fDb);
    ASSERT_GT(ToplamSatiri(*fDb, "ID > 0"), 250);
    HerAraliktaEsit("değişiklik satırlarıyla");
    Degistir(*fDb);
    HerAraliktaEsit("değişen ve silinen satırlardan sonra");
    EXPECT_GT(HesapToplamlari::Katla(*fDb), 10);
    EXPECT_EQ(ToplamSatiri(*fDb, "ID > 0"), 0);
    EXPECT_EQ(ToplamSatiri(*fDb),
              Deger(*fDb, "SELECT COUNT(*) FROM (SELECT DISTINCT HESAP_KODU, DONEM FROM MUHFISI_TOPLAMLARI)")
                  .toInt());
    HerAraliktaEsit("katlandıktan sonra");
    EXPECT_EQ(HesapToplamlari::Katla(*fDb), 0);
    Degistir(*fDb);
    HerAraliktaEsit("katlanmış ve yeni değişiklik satırlarıyla");

    // The whole months are really read from the totals: a row put there by hand shows.
    Calistir(*fDb,
             "INSERT INTO MUHFISI_TOPLAMLARI (HESAP_KODU, DONEM, BORC, ALACAK) VALUES ('600', 202403, 5, 0)");
    EXPECT_NE(Metin(Plandan(T(2024, 3, 1), T(2024, 3, 31))),
              Metin(Satirlardan(*fDb, T(2024, 3, 1), T(2024, 3, 31))));
    EXPECT_EQ(Metin(Plandan(T(2024, 3, 2), T(2024, 3, 31))),
              Metin(Satirlardan(*fDb, T(2024, 3, 2), T(2024, 3, 31))));
}

TEST_F(HesapToplamlariTest, TetikleyicisizVeritabanindaSatirlarOkunur) {
    auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("toplamsiz"));
    TablolariKur(*db, false);
    Hesaplar(*db);
    Satirlar(*db);
    Kitaplik::Oturum().FirmaVeritabani = db.get();
    EXPECT_FALSE(HesapToplamlari::Tutuluyor(*db));
    EXPECT_EQ(ToplamSatiri(*db), 0);
    for (const auto& a : kAraliklar)
        EXPECT_EQ(Metin(Plandan(a.Bas, a.Bit)), Metin(Satirlardan(*db, a.Bas, a.Bit))) << a.Ad;
    Kitaplik::Oturum().FirmaVeritabani = fDb.get();
}

// A code stored with a trailing blank is its account on every path: the totals, the lines of a
// range without a whole month, the approval filter, and a database without the totals.
TEST_F(HesapToplamlariTest, SonundaBoslukluKodKendiHesabidir) {
    auto tetikleyicisiz = TestSupport::createEmbeddedDatabase(QStringLiteral("bosluklu_kod"));
    TablolariKur(*tetikleyicisiz, false);
    Hesaplar(*tetikleyicisiz);
    const TBakiyeler beklenen{{QStringLiteral("120 01"), {Currency(15), Currency()}},
                              {QStringLiteral("600"), {Currency(), Currency(15)}}};
    for (fb::Database* db : {fDb.get(), tetikleyicisiz.get()}) {
        // The blank-ended codes go in first, so that they are the groups' keys.
        Calistir(*db, QStringList{
                          QStringLiteral("INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK, "
                                         "ISLEM_TURU) VALUES (1, DATE '2024-03-05', '120 01 ', 10, 0, 13)"),
                          QStringLiteral("INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK, "
                                         "ISLEM_TURU) VALUES (1, DATE '2024-03-05', '600  ', 0, 15, 13)"),
                          QStringLiteral("INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK, "
                                         "ISLEM_TURU) VALUES (1, DATE '2024-03-06', '120 01', 5, 0, 13)")});
        Kitaplik::Oturum().FirmaVeritabani = db;
        const struct {
            const char* Ad;
            TDateTime Bas, Bit;
            TEntegreTipi Entegre;
        } durumlar[] = {{"her şey", 0, 0, etTumu},
                        {"tam ay", T(2024, 3, 1), T(2024, 3, 31), etTumu},
                        {"ayın içi", T(2024, 3, 2), T(2024, 3, 20), etTumu},
                        {"onaysızlar", 0, 0, etEntegresiz}};
        for (const auto& d : durumlar)
            EXPECT_EQ(Metin(Plandan(d.Bas, d.Bit, d.Entegre)), Metin(beklenen))
                << (db == fDb.get() ? "toplamlarla: " : "toplamsız: ") << d.Ad;
    }
    Kitaplik::Oturum().FirmaVeritabani = fDb.get();
}

// The upgrade of a firm-year adds up the lines already there, once, however often it runs.
TEST_F(HesapToplamlariTest, YukseltmeToplamlariSatirlardanKurar) {
    auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("toplam_gocu"));
    TablolariKur(*db, false);
    Hesaplar(*db);
    Satirlar(*db);
    Calistir(*db, "CREATE TABLE DBVERSION (ID INTEGER, VERSION INTEGER, DURUM INTEGER)");
    TetikleyicileriKur(*db);
    Kitaplik::Oturum().FirmaVeritabani = db.get();
    for (int kez = 0; kez < 2; ++kez) {
        VeriGocleri::DataVersionDegisti(*db, 437, 438);
        EXPECT_EQ(ToplamSatiri(*db, "ID > 0"), 0);
        for (const auto& a : kAraliklar)
            EXPECT_EQ(Metin(Plandan(a.Bas, a.Bit)), Metin(Satirlardan(*db, a.Bas, a.Bit)))
                << kez << ": " << a.Ad;
    }
    Degistir(*db);
    for (const auto& a : kAraliklar)
        EXPECT_EQ(Metin(Plandan(a.Bas, a.Bit)), Metin(Satirlardan(*db, a.Bas, a.Bit))) << "sonra: " << a.Ad;
    Kitaplik::Oturum().FirmaVeritabani = fDb.get();
}

// Lines changed while the totals' trigger is inactive stay out of the totals; the audit trigger
// marks their transactions (one mark each), and the next balances build the totals again from the
// lines and say so. The audit trigger inactive too: the balances read the lines.
TEST_F(HesapToplamlariTest, KapaliTetikleyiciyleDegisenSatirlarToplamlariYenidenKurdurur) {
    Satirlar(*fDb);
    HerAraliktaEsit("önce");
    EXPECT_GT(HesapToplamlari::Katla(*fDb), 0);
    EXPECT_FALSE(HesapToplamlari::EksikVar(*fDb));
    const auto plan = [] {
        TMuhasebeHesapPlani p;
        p.Hazirla({mhaBakiyeler}, true);
        return p.ToplamBildirimi;
    };
    EXPECT_EQ(plan(), QString());

    Calistir(*fDb, "ALTER TRIGGER MUHFISI_TOPLAMLARA_YAZ INACTIVE");
    EXPECT_FALSE(HesapToplamlari::Tutuluyor(*fDb));
    Degistir(*fDb); // seven transactions
    Calistir(*fDb, "INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK, ISLEM_TURU) VALUES "
                   "(5000, DATE '2024-04-02', '100 02', 321, 0, 13)");
    EXPECT_EQ(Deger(*fDb, "SELECT COUNT(*) FROM MUHFISI_TOPLAM_EKSIKLERI").toInt(), 8);
    HerAraliktaEsit("tetikleyici kapalıyken");
    Calistir(*fDb, "ALTER TRIGGER MUHFISI_TOPLAMLARA_YAZ ACTIVE");
    ASSERT_TRUE(HesapToplamlari::Tutuluyor(*fDb));
    EXPECT_TRUE(HesapToplamlari::EksikVar(*fDb));

    const QString bildirim = plan();
    EXPECT_TRUE(bildirim.contains(QStringLiteral("yeniden hesaplandı"))) << bildirim.toStdString();
    EXPECT_FALSE(HesapToplamlari::EksikVar(*fDb));
    HerAraliktaEsit("tetikleyici yeniden açıldıktan sonra");
    EXPECT_EQ(plan(), QString());
    // Changes seen by the totals' trigger leave no mark.
    Degistir(*fDb);
    EXPECT_FALSE(HesapToplamlari::EksikVar(*fDb));
    HerAraliktaEsit("sonraki değişikliklerle");

    Calistir(*fDb, "ALTER TRIGGER MUHFISI_TOPLAM_DENETIMI INACTIVE");
    EXPECT_FALSE(HesapToplamlari::Tutuluyor(*fDb));
    Calistir(*fDb,
             "INSERT INTO MUHFISI_TOPLAMLARI (HESAP_KODU, DONEM, BORC, ALACAK) VALUES ('600', 202403, 5, 0)");
    HerAraliktaEsit("denetim tetikleyicisi kapalıyken");
}

// Two workstations on the server: their lines of the same account and month go in at once without
// a conflict, a fold beside a writer that has not committed keeps the writer's lines, and of two
// folds at once the second gives up and leaves the totals right.
TEST(HesapToplamlariSunucu, IkiBaglantiAyniAndaYazarVeKatlar) {
    auto db = TestSupport::createServerDatabase(QStringLiteral("toplam_sunucu"));
    if (!db) GTEST_SKIP() << qPrintable(TestSupport::serverSkipReason());
    TohumTest::VeriKlasorunuAyarla();
    TablolariKur(*db);
    Hesaplar(*db);
    auto ikinci = TestSupport::databaseFor(db->DBName);
    ikinci->Open();
    Kitaplik::Oturum().FirmaVeritabani = db.get();

    const auto satirEkle = [](fb::Database& d, fb::Transaction& tr, int Islem, const char* Kod) {
        fb::Statement k(&d, &tr);
        k.SetSQL(QStringLiteral("INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK, ISLEM_TURU) "
                                "VALUES (%1, DATE '2024-03-10', '%2', 12.5, 0, 13)")
                     .arg(Islem)
                     .arg(QLatin1String(Kod)));
        k.ExecQuery();
    };
    fb::Transaction a(db.get()), b(ikinci.get());
    a.TRParams = b.TRParams = fb::Transaction::WriteParams();
    a.StartTransaction();
    b.StartTransaction();
    for (int i = 0; i < 20; ++i) {
        satirEkle(*db, a, i, "100 01");
        satirEkle(*ikinci, b, 100 + i, "100 01");
    }
    EXPECT_NO_THROW(a.Commit());
    EXPECT_NO_THROW(b.Commit());
    EXPECT_EQ(Metin(Plandan(0, 0)), Metin(Satirlardan(*db, 0, 0)));

    // A writer still open while the other connection folds the month.
    b.StartTransaction();
    satirEkle(*ikinci, b, 200, "100 01");
    EXPECT_EQ(HesapToplamlari::Katla(*db), 1);
    b.Commit();
    EXPECT_EQ(Metin(Plandan(T(2024, 3, 1), T(2024, 3, 31))),
              Metin(Satirlardan(*db, T(2024, 3, 1), T(2024, 3, 31))));
    EXPECT_EQ(Deger(*db, "SELECT BORC FROM MUHFISI_TOPLAMLARI WHERE ID < 0").toDouble(), 500.0);
    EXPECT_EQ(ToplamSatiri(*db, "ID > 0"), 1);

    // Two folds at once: the second meets the first's removed rows and gives up whole.
    fb::Transaction c(ikinci.get());
    c.TRParams = fb::Transaction::SnapshotParams();
    c.StartTransaction();
    {
        fb::Statement k(ikinci.get(), &c);
        k.SetSQL(QStringLiteral("SELECT COUNT(*) FROM MUHFISI_TOPLAMLARI"));
        k.ExecQuery();
        k.Close();
    }
    EXPECT_EQ(HesapToplamlari::Katla(*db), 1);
    {
        fb::Statement k(ikinci.get(), &c);
        k.SetSQL(QStringLiteral("DELETE FROM MUHFISI_TOPLAMLARI WHERE DONEM = 202403"));
        EXPECT_ANY_THROW(k.ExecQuery());
    }
    c.Rollback();
    EXPECT_EQ(Metin(Plandan(0, 0)), Metin(Satirlardan(*db, 0, 0)));

    // Building the totals again beside a writer that has not committed keeps the writer's lines.
    b.StartTransaction();
    satirEkle(*ikinci, b, 300, "120 01");
    Calistir(*db, "INSERT INTO MUHFISI_TOPLAM_EKSIKLERI (ISLEM_NO) VALUES (1)");
    EXPECT_EQ(HesapToplamlari::YenidenKur(*db), 1);
    b.Commit();
    EXPECT_FALSE(HesapToplamlari::EksikVar(*db));
    EXPECT_EQ(Metin(Plandan(0, 0)), Metin(Satirlardan(*db, 0, 0)));
    EXPECT_EQ(Metin(Plandan(T(2024, 3, 1), T(2024, 3, 31))),
              Metin(Satirlardan(*db, T(2024, 3, 1), T(2024, 3, 31))));
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    ikinci->Close();
}
