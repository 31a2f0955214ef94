// The chart-of-accounts picker's rules: levels, the listed rows for a search and a logged-in
// user, where the cursor goes for a typed code, and its writes and deletes.
#include "modules/ledger/HesapPlaniListesi.h"

#include "tests/core/schema/TohumTestVeritabani.h"

#include <gtest/gtest.h>

using namespace HesapPlaniListesi;

namespace {

// One embedded database serves the whole suite, since its tables need creating only once. Tests
// stay independent because SetUp empties both tables and inserts the same seven accounts again.
class HesapPlaniListesi_ : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // release() hands ownership to the static raw pointer, so TearDownTestSuite has to delete
        // it.
        fDb = TestSupport::createEmbeddedDatabase(QStringLiteral("hesapplanilistesi")).release();
        TohumTest::TablolariOlustur(*fDb, {QStringLiteral("HESAPPLANI"), QStringLiteral("MUHFISI")});
    }
    static void TearDownTestSuite() {
        delete fDb;
        fDb = nullptr;
    }
    void SetUp() override {
        Calistir("DELETE FROM HESAPPLANI");
        Calistir("DELETE FROM MUHFISI");
        // Inserted out of order, so a sorted list in the tests comes from the listing and not from
        // the order of insertion.
        for (const char* k : {"760 1 01", "760", "770", "760 1", "100", "100 01", "100 02"})
            Calistir(QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('%1', 'Hesap %1')")
                         .arg(QString::fromLatin1(k)));
    }
    static void Calistir(const QString& Sql) { TohumTest::Calistir(*fDb, Sql); }
    static fb::Database& Db() { return *fDb; }
    static QStringList Kodlar(const QList<THesapSatiri>& l) {
        QStringList r;
        for (const THesapSatiri& s : l)
            r << s.Kod;
        return r;
    }
    static fb::Database* fDb;
};
fb::Database* HesapPlaniListesi_::fDb = nullptr;

} // namespace

TEST_F(HesapPlaniListesi_, OnlySubAccountsArePickable) {
    // The second argument is the code of the next row, so the kind is right only in a list sorted
    // by code. "760" followed by "760 1" is a main account, "760 1" followed by "760 1 01" an
    // upper one, and a row whose successor is not below it can be picked.
    EXPECT_EQ(HesapPlaniSatirTuru("760", "760 1"), hsAnaHesap);
    EXPECT_EQ(HesapPlaniSatirTuru("760 1", "760 1 01"), hsUstHesap);
    EXPECT_EQ(HesapPlaniSatirTuru("760 1 01", "770"), hsMuavin);
    // "760 10" begins with the text "760 1" but is its sibling, so "760 1" still counts as having
    // no sub-accounts.
    EXPECT_EQ(HesapPlaniSatirTuru("760 1", "760 10"), hsMuavin);
    EXPECT_EQ(HesapPlaniSatirTuru("770", ""), hsMuavin);

    const QList<THesapSatiri> hepsi = HesapPlaniListele(Db(), {}, {}, true);
    EXPECT_EQ(Kodlar(hepsi), (QStringList{"100", "100 01", "100 02", "760", "760 1", "760 1 01", "770"}));
    // Without a logged-in user the upper accounts are left out; prefixes narrow the list.
    EXPECT_EQ(Kodlar(HesapPlaniListele(Db(), {}, {}, false)),
              (QStringList{"100 01", "100 02", "760 1 01", "770"}));
    EXPECT_EQ(Kodlar(HesapPlaniListele(Db(), {}, {"76"}, true)), (QStringList{"760", "760 1", "760 1 01"}));
    // The search text also matches account names and ignores case: "hesap" finds "Hesap".
    EXPECT_EQ(Kodlar(HesapPlaniListele(Db(), "hesap 760 1", {}, true)), (QStringList{"760 1", "760 1 01"}));

    EXPECT_EQ(HesapAdiMetni("760 1 01", "Kira", true), QString(20, u' ') + "760 1 01  -  Kira");
    EXPECT_EQ(HesapAdiMetni("760 1 01", " Kira ", false), "Kira");
}

TEST_F(HesapPlaniListesi_, CursorGoesToTheLowestMatchOfTheLongestTypedPart) {
    const QList<THesapSatiri> l = HesapPlaniListele(Db(), {}, {}, true);
    bool bulundu = false;
    // Positions in the sorted list: 0 "100", 1 "100 01", 2 "100 02", 3 "760", 4 "760 1", 5 "760 1
    // 01", 6 "770". An exact code wins over the lower row 5 that also begins with it.
    EXPECT_EQ(HesapKodunaKonumlan(l, "760 1", &bulundu), 4);
    EXPECT_TRUE(bulundu);
    EXPECT_EQ(HesapKodunaKonumlan(l, "10", &bulundu), 2);    // "100 02", the lowest beginning with it
    EXPECT_EQ(HesapKodunaKonumlan(l, "760 9", &bulundu), 5); // shortened to "760 "
    // A blank code goes to the first row but reports nothing found, while a code with no match
    // even when shortened to one character gives -1.
    EXPECT_EQ(HesapKodunaKonumlan(l, "  ", &bulundu), 0);
    EXPECT_FALSE(bulundu);
    EXPECT_EQ(HesapKodunaKonumlan(l, "9", &bulundu), -1);
}

TEST_F(HesapPlaniListesi_, WritesAndDeletesKeepTheChartWhole) {
    // The flag tells a new account (true) from a rename (false). That is why "760 1" is refused as
    // existing in the first case and accepted in the second.
    EXPECT_EQ(HesapDenetle(Db(), "HESAPPLANI", true, " ", "A"), hhKodBos);
    EXPECT_EQ(HesapDenetle(Db(), "HESAPPLANI", true, "770 1", ""), hhAdBos);
    EXPECT_EQ(HesapDenetle(Db(), "HESAPPLANI", true, "760 1", "A"), hhKodVar);
    EXPECT_EQ(HesapDenetle(Db(), "HESAPPLANI", true, "780 1", "A"), hhUstHesapYok);
    EXPECT_EQ(HesapDenetle(Db(), "HESAPPLANI", true, "770 1", "A"), hhYok);
    EXPECT_EQ(HesapDenetle(Db(), "HESAPPLANI", false, "760 1", "Yeni ad"), hhYok);

    // The code is cut to 20 characters, "770 1 01 0001 000000", and the name to 73. The insert
    // does not ask for the parents, which are absent here; only HesapDenetle reports a missing
    // parent.
    EXPECT_TRUE(HesapEkle(Db(), QStringLiteral("770 1 01 0001 00000000 9"), QString(80, u'a')));
    EXPECT_EQ(TohumTest::Deger(Db(), "SELECT ADI FROM HESAPPLANI WHERE KOD = '770 1 01 0001 000000'").size(),
              73);
    EXPECT_FALSE(HesapEkle(Db(), "770", "ikinci"));
    EXPECT_TRUE(HesapAdiniDegistir(Db(), "770", "Yeni ad"));
    EXPECT_EQ(TohumTest::Deger(Db(), "SELECT ADI FROM HESAPPLANI WHERE KOD = '770'"), "Yeni ad");
    QString ad;
    EXPECT_TRUE(HesapAdiOku(Db(), "HESAPPLANI", "770", ad));
    EXPECT_EQ(ad, "Yeni ad");
    EXPECT_FALSE(HesapAdiOku(Db(), "HESAPPLANI", "779", ad));
    // Cleared because it still holds "Yeni ad" from the read above, which would let the last
    // comparison pass without a new read.
    ad.clear();
    EXPECT_TRUE(HesapAdiOku(Db(), "CARI WHERE 1 = 0 UNION SELECT ADI FROM HESAPPLANI", "770", ad))
        << "a name other than the two charts reads the chart";
    EXPECT_EQ(ad, "Yeni ad");

    // An account with sub-accounts or journal lines stays.
    EXPECT_EQ(HesapSil(Db(), "760 1"), ssAltHesapVar);
    // The line goes on an account without sub-accounts, so the refusal can only come from the
    // journal.
    Calistir("INSERT INTO MUHFISI (HESAP_KODU, BORC, ALACAK) VALUES ('760 1 01', 10, 0)");
    EXPECT_EQ(HesapSil(Db(), "760 1 01"), ssFisSatiriVar);
    EXPECT_EQ(HesapSil(Db(), "100 02"), ssSilindi);
    // Both refused deletes must have left the three 760 rows in place.
    EXPECT_EQ(TohumTest::SatirSayisi(Db(), "HESAPPLANI", "KOD STARTING WITH '760'"), 3);
    EXPECT_EQ(TohumTest::SatirSayisi(Db(), "HESAPPLANI", "KOD = '100 02'"), 0);
}

TEST_F(HesapPlaniListesi_, TheChartsFrameReadsAndClearsTheWholeChart) {
    EXPECT_EQ(Kodlar(TumHesaplar(Db())),
              (QStringList{"100", "100 01", "100 02", "760", "760 1", "760 1 01", "770"}));
    // The frame tells first of journal lines, then of sub-accounts.
    Calistir("INSERT INTO MUHFISI (HESAP_KODU, BORC, ALACAK) VALUES ('760 1', 10, 0)");
    EXPECT_EQ(SilmeEngeli(Db(), "760 1"), ssFisSatiriVar);
    // The trailing blank is ignored and "760" is meant. The journal line on "760 1" does not count
    // against its parent, so the sub-accounts are the obstacle.
    EXPECT_EQ(SilmeEngeli(Db(), "760 "), ssAltHesapVar);
    // ssSilindi is the answer when neither lines nor sub-accounts stand in the way.
    EXPECT_EQ(SilmeEngeli(Db(), "760 1 01"), ssSilindi);
    // Clearing the whole chart does not stop at the obstacles above: "760 1" goes although it has
    // a journal line.
    HesapPlaniniSil(Db());
    EXPECT_TRUE(TumHesaplar(Db()).isEmpty());
}
