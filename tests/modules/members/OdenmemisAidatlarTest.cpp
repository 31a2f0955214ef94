// The unpaid dues read on the kept dues totals give what the lines themselves give: at every
// reckoning date and side asked, after lines are changed, moved, deleted and cancelled, with the
// totals' trigger switched off and the totals built again, folded or filled by the upgrade, and
// with two workstations writing and folding at once on the server.
#include "modules/members/OdenmemisAidatlar.h"
#include "core/schema/SemaDDL.h"
#include "core/schema/VeriGocleri.h"
#include "modules/members/AidatToplamlari.h"
#include "tests/core/schema/TohumTestVeritabani.h"
#include "tests/modules/members/UyeOrtami.h"
#include "tests/support/FbTestDatabase.h"

#include <algorithm>
#include <cmath>

using namespace UyeTest;

namespace {

struct TKosul {
    TDateTime Gun;
    bool Borc, Alacak;
    int UyeNo;
};

QString Yaz(const OdenmemisAidatlar::TAcikSatir& a) {
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11")
        .arg(a.UyeNo)
        .arg(a.IslemID)
        .arg(a.IslemKodu)
        .arg(a.Tarih.toQDate().toString(Qt::ISODate), a.Vade.toQDate().toString(Qt::ISODate), a.Donem,
             a.BelgeNo)
        .arg(a.GunFarki)
        .arg(a.Faiz.toDouble(), 0, 'f', 4)
        .arg(a.Borc.toDouble(), 0, 'f', 4)
        .arg(a.Alacak.toDouble(), 0, 'f', 4);
}

QStringList AidatRaporu(fb::Database& Db, const TKosul& c) {
    OdenmemisAidatlar::TKriterler k;
    k.HesapTarihi = c.Gun;
    k.YillikFaizOrani = 12;
    k.BorcBakiyesi = c.Borc;
    k.AlacakBakiyesi = c.Alacak;
    k.UyeNo = c.UyeNo;
    QStringList r;
    for (const auto& a : OdenmemisAidatlar::AcikAidatlar(Db, k))
        r << Yaz(a);
    return r;
}
// The same computed here from the counted lines themselves: each member's balance, and the
// lines of its side latest due first (equal days by key) until they make up the balance.
QStringList SatirlardanRapor(fb::Database& Db, const TKosul& c) {
    struct TOkunan {
        OdenmemisAidatlar::TAcikSatir Satir;
        int Id = 0;
        Currency Borc, Alacak;
    };
    std::vector<std::vector<TOkunan>> uyeler;
    {
        fb::Transaction tr(&Db);
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        fb::Statement q(&Db, &tr);
        q.SetSQL(QStringLiteral(
            "SELECT ID, UYE_NO, ISLEM_ID, ISLEM_KODU, TARIH, COALESCE(VADE, TARIH), KOD, BELGE_NO, "
            "COALESCE(BORC, 0), COALESCE(ALACAK, 0) FROM ISLEMLER WHERE TABLO_KODU = 34 AND ISLEM_KODU "
            "<> 66 "
            "AND TARIH <= :GUN AND UYE_NO IS NOT NULL ORDER BY UYE_NO, ID"));
        q.ParamByName(QStringLiteral("GUN"))->SetAsDate(c.Gun);
        QString onceki;
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const QString uye = q.Fields(1)->AsString().trimmed();
            if (c.UyeNo && uye != QString::number(c.UyeNo)) continue;
            if (uyeler.empty() || uye != onceki) uyeler.emplace_back();
            onceki = uye;
            TOkunan o;
            o.Id = q.Fields(0)->AsInteger();
            o.Satir.UyeNo = uye.toInt();
            o.Satir.IslemID = q.Fields(2)->AsInteger();
            o.Satir.IslemKodu = q.Fields(3)->AsInteger();
            o.Satir.Tarih = TDateTime(std::floor(q.Fields(4)->AsDateTime().value));
            o.Satir.Vade = TDateTime(std::floor(q.Fields(5)->AsDateTime().value));
            o.Satir.Donem = q.Fields(6)->AsString().trimmed();
            o.Satir.BelgeNo = q.Fields(7)->AsString().trimmed();
            o.Satir.GunFarki = int(std::lround(c.Gun.value - o.Satir.Vade.value));
            o.Borc = q.Fields(8)->AsCurrency();
            o.Alacak = q.Fields(9)->AsCurrency();
            uyeler.back().push_back(o);
        }
        q.Close();
        tr.Commit();
    }
    QStringList r;
    for (auto& satirlar : uyeler) {
        Currency bakiye;
        for (const auto& o : satirlar)
            bakiye = bakiye + o.Borc - o.Alacak;
        const bool borcTarafi = bakiye > Currency();
        if (bakiye == Currency() || (borcTarafi ? !c.Borc : !c.Alacak)) continue;
        const Currency hedef = borcTarafi ? bakiye : Currency() - bakiye;
        std::stable_sort(satirlar.begin(), satirlar.end(), [](const TOkunan& a, const TOkunan& b) {
            return a.Satir.Vade.value != b.Satir.Vade.value ? a.Satir.Vade.value > b.Satir.Vade.value
                                                            : a.Id < b.Id;
        });
        std::vector<OdenmemisAidatlar::TAcikSatir> acik;
        Currency toplam;
        for (auto& o : satirlar) {
            const Currency tutar = borcTarafi ? o.Borc : o.Alacak;
            if (!(tutar > Currency())) continue;
            toplam = toplam + tutar;
            const Currency kalan = toplam > hedef ? tutar - (toplam - hedef) : tutar;
            (borcTarafi ? o.Satir.Borc : o.Satir.Alacak) = kalan;
            o.Satir.Faiz = OdenmemisAidatlar::GecikmeFaizi(kalan, 12, 365, o.Satir.GunFarki);
            acik.push_back(o.Satir);
            if (!(toplam < hedef)) break;
        }
        std::stable_sort(acik.begin(), acik.end(),
                         [](const auto& a, const auto& b) { return a.Tarih.value < b.Tarih.value; });
        for (const auto& a : acik)
            r << Yaz(a);
    }
    return r;
}

class OdenmemisAidatTesti : public TUyeTesti {
protected:
    void SetUp() override {
        TUyeTesti::SetUp();
        // The totals level with the emptied lines, every test from the same start.
        Calistir(Db(), {"DELETE FROM UYE_AIDAT_TOPLAMLARI", "DELETE FROM UYE_AIDAT_EKSIKLERI"});
    }
    void Komut(const QString& Sql) { Calistir(Db(), QStringList{Sql}); }
    void Satir(int Id, int Kod, const char* Uye, const char* Tarih, const char* Vade, double Borc,
               double Alacak, int Tablo = 34) {
        const auto tarih = [](const char* t) {
            return t ? QStringLiteral("'%1'").arg(QLatin1String(t)) : QStringLiteral("NULL");
        };
        Komut(QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, TARIH, "
                             "VADE, KOD, BELGE_NO, ACIKLAMA, BORC, ALACAK) VALUES (%1, %2, %3, %4, %5, "
                             "%6, %7, 'D%1', 'B%1', 'aidat', %8, %9)")
                  .arg(Id)
                  .arg(Id + 5000)
                  .arg(Kod)
                  .arg(Tablo)
                  .arg(Uye ? QStringLiteral("'%1'").arg(QLatin1String(Uye)) : QStringLiteral("NULL"),
                       tarih(Tarih), tarih(Vade))
                  .arg(Borc)
                  .arg(Alacak));
    }
    QStringList Rapor(const TKosul& c) { return AidatRaporu(Db(), c); }
    QStringList Satirlardan(const TKosul& c) { return SatirlardanRapor(Db(), c); }
    // Every case of the table read both ways; the kept totals used where Toplamlardan says.
    void Karsilastir(const char* Adim, bool Toplamlardan = true) {
        EXPECT_EQ(AidatToplamlari::Hazirla(Db()), Toplamlardan) << Adim;
        const TDateTime gunler[] = {Gun(2025, 12, 31), Gun(2026, 1, 1),  Gun(2026, 2, 1),
                                    Gun(2026, 3, 31),  Gun(2026, 4, 15), Gun(2026, 12, 31)};
        std::vector<TKosul> kosullar;
        for (const TDateTime& g : gunler)
            for (const auto& [b, a] : {std::pair{true, false}, {false, true}, {true, true}})
                kosullar.push_back({g, b, a, 0});
        for (int uye : {1, 2, 3, 10})
            kosullar.push_back({Gun(2026, 3, 31), true, true, uye});
        for (const TKosul& c : kosullar)
            EXPECT_EQ(Rapor(c), Satirlardan(c))
                << Adim << " " << c.Gun.toQDate().toString(Qt::ISODate).toStdString() << " " << c.Borc
                << c.Alacak << " " << c.UyeNo;
    }
};

TEST_F(OdenmemisAidatTesti, KeptTotalsGiveWhatTheLinesGive) {
    // Member 1: two lines due on the same day, the later key written first (the index's order
    // within a day is not the report's); a payment without a due date; a line of another book.
    Satir(120, 61, "1", "2026-01-01", "2026-02-01", 100, 0);
    Satir(110, 61, "1", "2026-01-05", "2026-02-01", 100, 0);
    Satir(130, 61, "1", "2026-02-01", "2026-03-01", 100, 0);
    Satir(140, 60, "1", "2026-03-10", nullptr, 0, 150);
    Satir(150, 61, "1", "2026-04-01", "2026-04-15", 100, 0);
    Satir(160, 61, "1", "2026-01-01", "2026-01-01", 999, 0, 0);
    // Member 2: a debit without a due date (its lines are sorted), a cancelled document's line, a
    // line without a date.
    Satir(210, 61, "2", "2026-01-20", nullptr, 70, 0);
    Satir(220, 61, "2", "2026-01-10", "2026-01-25", 40, 0);
    Satir(230, 66, "2", "2026-01-15", "2026-01-15", 500, 0);
    Satir(240, 61, "2", nullptr, "2026-01-15", 30, 0);
    Satir(250, 60, "2", "2026-02-01", "2026-02-01", 0, 50);
    // Member 3 in credit; member 10 settled, then owing after the spring (and sorted before 2 as
    // text); a line of no member.
    Satir(310, 60, "3", "2026-01-01", "2026-01-01", 0, 400);
    Satir(320, 61, "3", "2026-01-01", "2026-01-01", 100, 0);
    Satir(330, 60, "3", "2026-05-01", "2026-05-01", 0, 50);
    Satir(1010, 61, "10", "2026-01-01", "2026-01-01", 100, 0);
    Satir(1020, 60, "10", "2026-02-01", "2026-02-01", 0, 100);
    Satir(1030, 61, "10", "2026-06-01", "2026-06-01", 80, 0);
    Satir(1040, 61, nullptr, "2026-01-01", "2026-01-01", 60, 0);
    ASSERT_FALSE(Satirlardan({Gun(2026, 3, 31), true, true, 0}).isEmpty());
    // The tie on the first of February goes by key: 110 is the one paid in part.
    const QStringList birinci = Rapor({Gun(2026, 3, 31), true, false, 1});
    ASSERT_EQ(birinci.size(), 2);
    EXPECT_TRUE(birinci[0].startsWith(QStringLiteral("1|5110|"))) << birinci[0].toStdString();
    Karsilastir("kayıtlar");

    const struct {
        const char* Adim;
        const char* Sql;
    } degisiklikler[] = {
        {"tutar", "UPDATE ISLEMLER SET BORC = 60 WHERE ID = 130"},
        {"vade", "UPDATE ISLEMLER SET VADE = '2026-01-01' WHERE ID = 110"},
        {"vadesiz", "UPDATE ISLEMLER SET VADE = NULL WHERE ID = 130"},
        {"silme", "DELETE FROM ISLEMLER WHERE ID = 320"},
        {"iptal", "UPDATE ISLEMLER SET ISLEM_KODU = 66 WHERE ID = 250"},
        {"başka üye", "UPDATE ISLEMLER SET UYE_NO = '3' WHERE ID = 210"},
        {"tarih", "UPDATE ISLEMLER SET TARIH = '2026-05-01' WHERE ID = 140"},
        {"tarihsiz", "UPDATE ISLEMLER SET TARIH = '2026-01-02' WHERE ID = 240"},
        {"üyesiz", "UPDATE ISLEMLER SET UYE_NO = '10' WHERE ID = 1040"},
    };
    for (const auto& d : degisiklikler) {
        Komut(QString::fromUtf8(d.Sql));
        Karsilastir(d.Adim);
    }

    // Switched off, the report reads the lines; the changes it missed are marked, and once it is
    // on again the totals are built again before they are read.
    Komut(QStringLiteral("ALTER TRIGGER ISLEMLER_AIDAT_TOPLAMLARI INACTIVE"));
    Komut(QStringLiteral("UPDATE ISLEMLER SET ALACAK = 500 WHERE ID = 310"));
    Satir(170, 61, "1", "2026-03-01", "2026-03-01", 45, 0);
    Karsilastir("kapalı", false);
    EXPECT_TRUE(AidatToplamlari::EksikVar(Db()));
    Komut(QStringLiteral("ALTER TRIGGER ISLEMLER_AIDAT_TOPLAMLARI ACTIVE"));
    Karsilastir("yeniden kuruldu");
    EXPECT_FALSE(AidatToplamlari::EksikVar(Db()));

    // Folded: one row a member with a balance of lines, the same report.
    EXPECT_GT(AidatToplamlari::KatlanmamisSatirSayisi(Db()), 0);
    EXPECT_GT(AidatToplamlari::Katla(Db()), 0);
    EXPECT_EQ(AidatToplamlari::KatlanmamisSatirSayisi(Db()), 0);
    EXPECT_EQ(D("SELECT COUNT(*) FROM UYE_AIDAT_TOPLAMLARI"), QStringLiteral("4"));
    Karsilastir("katlandı");
    EXPECT_EQ(AidatToplamlari::Katla(Db()), 4);
    Karsilastir("ikinci katlama");

    // The firm-year upgrade fills the totals from the lines, whatever was there.
    Komut(QStringLiteral("UPDATE UYE_AIDAT_TOPLAMLARI SET BORC = BORC + 1000"));
    VeriGocleri::TGocKancalari k;
    k.SurumKaydet = [](fb::Database&, int) {};
    EXPECT_EQ(VeriGocleri::DataVersionDegisti(Db(), 438, 439, k), (std::vector<int>{439, 440}));
    Karsilastir("yükseltme");
}

// Two workstations on the server: their lines of one member go in at once without a conflict, a
// fold or a build beside a writer that has not committed keeps the writer's line, and of two folds
// at once the second gives up and leaves the totals right.
TEST(AidatToplamlariSunucu, IkiBaglantiAyniAndaYazarVeKatlar) {
    auto db = TestSupport::createServerDatabase(QStringLiteral("aidat_sunucu"));
    if (!db) GTEST_SKIP() << qPrintable(TestSupport::serverSkipReason());
    TohumTest::TablolariOlustur(*db, {QStringLiteral("ISLEMLER"), QStringLiteral("UYE_AIDAT_TOPLAMLARI"),
                                      QStringLiteral("UYE_AIDAT_EKSIKLERI")});
    const auto& islemler =
        *TohumTest::FirmaYiliTasarimi().Items(TohumTest::FirmaYiliTasarimi().IndexOf("ISLEMLER"));
    ASSERT_EQ(islemler.Triggers().Count(), 2);
    for (int i = 0; i < islemler.Triggers().Count(); ++i)
        TestSupport::Calistir(
            *db, VeriTasarimi::TriggerSQL(QStringLiteral("ISLEMLER"), *islemler.Triggers().Items(i), false));
    auto ikinci = TestSupport::databaseFor(db->DBName);
    ikinci->Open();
    const auto satirEkle = [](fb::Database& d, fb::Transaction& tr, int Gun) {
        fb::Statement k(&d, &tr);
        k.SetSQL(QStringLiteral(
                     "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, TARIH, VADE, KOD, "
                     "BORC, ALACAK) VALUES (1, 61, 34, '7', DATE '2026-01-01' + %1, DATE '2026-01-01' + "
                     "%1, 'D', 12.5, 0)")
                     .arg(Gun));
        k.ExecQuery();
    };
    const TKosul kosul{Gun(2026, 12, 31), true, true, 0};
    fb::Transaction a(db.get()), b(ikinci.get());
    a.TRParams = b.TRParams = fb::Transaction::WriteParams();
    a.StartTransaction();
    b.StartTransaction();
    for (int i = 0; i < 20; ++i) {
        satirEkle(*db, a, i);
        satirEkle(*ikinci, b, 100 + i);
    }
    EXPECT_NO_THROW(a.Commit());
    EXPECT_NO_THROW(b.Commit());
    EXPECT_TRUE(AidatToplamlari::Tutuluyor(*db));
    EXPECT_EQ(AidatRaporu(*db, kosul), SatirlardanRapor(*db, kosul));
    EXPECT_EQ(AidatRaporu(*db, kosul).size(), 40);

    // A writer still open while the other connection folds.
    b.StartTransaction();
    satirEkle(*ikinci, b, 200);
    EXPECT_EQ(AidatToplamlari::Katla(*db), 1);
    b.Commit();
    EXPECT_EQ(AidatToplamlari::KatlanmamisSatirSayisi(*db), 1);
    EXPECT_EQ(TohumTest::Deger(*db, "SELECT BORC FROM UYE_AIDAT_TOPLAMLARI WHERE ID < 0").toDouble(), 500.0);
    EXPECT_EQ(AidatRaporu(*db, kosul), SatirlardanRapor(*db, kosul));

    // Two folds at once: the second meets the first's removed rows and gives up whole.
    fb::Transaction c(ikinci.get());
    c.TRParams = fb::Transaction::SnapshotParams();
    c.StartTransaction();
    {
        fb::Statement k(ikinci.get(), &c);
        k.SetSQL(QStringLiteral("SELECT COUNT(*) FROM UYE_AIDAT_TOPLAMLARI"));
        k.ExecQuery();
        k.Close();
    }
    EXPECT_EQ(AidatToplamlari::Katla(*db), 1);
    {
        fb::Statement k(ikinci.get(), &c);
        k.SetSQL(QStringLiteral("DELETE FROM UYE_AIDAT_TOPLAMLARI WHERE ID + 0 >= 0"));
        EXPECT_ANY_THROW(k.ExecQuery());
    }
    c.Rollback();
    EXPECT_EQ(AidatRaporu(*db, kosul), SatirlardanRapor(*db, kosul));

    // Building the totals again beside a writer that has not committed keeps the writer's line.
    b.StartTransaction();
    satirEkle(*ikinci, b, 300);
    TestSupport::Calistir(*db, QStringLiteral("INSERT INTO UYE_AIDAT_EKSIKLERI (ISLEM_NO) VALUES (1)"));
    EXPECT_EQ(AidatToplamlari::YenidenKur(*db), 1);
    b.Commit();
    EXPECT_FALSE(AidatToplamlari::EksikVar(*db));
    EXPECT_EQ(AidatRaporu(*db, kosul), SatirlardanRapor(*db, kosul));
    EXPECT_EQ(AidatRaporu(*db, kosul).size(), 42);
}

} // namespace
