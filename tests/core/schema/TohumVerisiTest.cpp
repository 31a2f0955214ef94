// The shipped reference data: sizes, orders and the rows the program relies on.
#include "core/schema/TohumVerisi.h"
#include "core/schema/FirmaTohumlari.h"
#include "core/schema/KodListeleri.h"

#include "tests/support/TestSupport.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace TohumVerisi;

namespace {

// googletest runs an environment's SetUp before the first test, so the data folder is known by the
// time a test calls Oku.
struct VeriKlasoru : ::testing::Environment {
    void SetUp() override { VeriKlasoruAyarla(TestSupport::sourceDir() + QStringLiteral("/data/kaynak")); }
};
// The variable exists to make the registration run during static initialisation, ahead of main.
// googletest takes ownership of the environment, so it must not be deleted here.
const auto* const kOrtam = ::testing::AddGlobalTestEnvironment(new VeriKlasoru);

// Maps the first column to the second. A repeated code keeps its last row, and value() on a code
// that is absent gives an empty string, so a lookup of a missing account fails its comparison
// instead of crashing.
QMap<QString, QString> KodAdlari(const TTohumTablosu& t) {
    QMap<QString, QString> m;
    for (const QStringList& s : t.Satirlar)
        m.insert(s[0], s[1]);
    return m;
}

} // namespace

// Pins the exact number of rows, so a line lost or added in a data file shows up here. Whoever
// changes a list on purpose changes its count too.
TEST(TohumVerisi, RowCountsOfEveryList) {
    const struct {
        const char* Dosya;
        int Satir;
    } beklenen[] = {
        {"hesapplani_subesiz.tsv", 766},
        {"hesapplani_subeli.tsv", 996},
        {"hesapplani_kebir.tsv", 258},
        {"hesapplani_zorunlu.tsv", 12},
        {"uyehesapplani.tsv", 32},
        {"gruplar.tsv", 18},
        {"bankalar.tsv", 52},
        {"gelir.tsv", 23},
        {"gider.tsv", 116},
        {"liste_stok_turleri.tsv", 5},
        {"liste_donusum_turleri.tsv", 15},
        {"liste_ulke_kodlari.tsv", 261},
        {"liste_uyruk.tsv", 249},
        {"ililce.tsv", 974},
        {"vergi_daireleri.tsv", 1034},
    };
    for (const auto& b : beklenen)
        EXPECT_EQ(Oku(QString::fromLatin1(b.Dosya)).SatirSayisi(), b.Satir) << b.Dosya;
}

// Walks each chart once in file order, remembering the codes already passed. That one pass proves
// both the sorting and that a parent account stands above its children, which matters to anything
// that inserts the rows in order.
TEST(TohumVerisi, ChartsAreInCodeOrderWithParentsFirstAndFitTheColumns) {
    for (THesapPlaniSablonu s :
         {THesapPlaniSablonu::Subesiz, THesapPlaniSablonu::Subeli, THesapPlaniSablonu::Kebir}) {
        const TTohumTablosu t = Oku(SablonDosyasi(s));
        QSet<QString> gorulen;
        QString onceki;
        for (const QStringList& r : t.Satirlar) {
            const QString& kod = r[0];
            // Compares bytes, and strictly, so a duplicate code fails as well. A parent sorts
            // before its child because a prefix is smaller: "100" < "100 00" < "101". The first
            // row is compared with an empty string.
            EXPECT_LT(onceki.toUtf8(), kod.toUtf8()) << kod.toStdString();
            EXPECT_LE(kod.size(), 11);
            EXPECT_LE(r[1].size(), 73);
            EXPECT_FALSE(r[1].isEmpty()) << kod.toStdString();
            // The parent code is everything before the last space: "730 00 3 10" has its parent at
            // "730 00 3". A code without a space gives -1 and is treated as a top-level account.
            const int son = kod.lastIndexOf(u' ');
            // The branched chart carries no "710 00 0" / "710 01 0" heading above its rows.
            const bool basliksiz = s == THesapPlaniSablonu::Subeli &&
                                   (kod.startsWith("710 00 0 ") || kod.startsWith("710 01 0 "));
            if (son > 0) {
                EXPECT_TRUE(basliksiz || gorulen.contains(kod.left(son)))
                    << "üst hesabı yok: " << kod.toStdString();
            } else {
                // A top-level code has exactly three characters; the tests below rely on that
                // length to pick out ledger accounts.
                EXPECT_EQ(kod.size(), 3);
            }
            gorulen.insert(kod);
            onceki = kod;
        }
    }
}

// Spot checks on the points where the four templates part: branch levels inserted into codes,
// accounts present in one chart only, and names that are spelled differently on purpose of the
// data. Comparisons are exact, so differences in Turkish letters and capitals count, as in
// "Işveren" under 740 and 760 against "İşveren" under 730.
TEST(TohumVerisi, TemplatesDifferAsTheBranchedChartSays) {
    const auto subesiz = KodAdlari(Oku(SablonDosyasi(THesapPlaniSablonu::Subesiz)));
    const auto subeli = KodAdlari(Oku(SablonDosyasi(THesapPlaniSablonu::Subeli)));
    const auto kebir = KodAdlari(Oku(SablonDosyasi(THesapPlaniSablonu::Kebir)));
    const auto zorunlu = KodAdlari(Oku(SablonDosyasi(THesapPlaniSablonu::Zorunlu)));

    EXPECT_EQ(subesiz.value("100 00"), "Merkez Kasa");
    EXPECT_FALSE(subesiz.contains("100 01"));
    EXPECT_EQ(subeli.value("100 01"), "Şube Kasa");
    EXPECT_EQ(subesiz.value("159 02 001"), "Mal Bedeli");
    // Branch levels of the cost accounts.
    EXPECT_EQ(subeli.value("730 00"), "MERKEZ");
    EXPECT_EQ(subeli.value("730 01"), "ŞUBE");
    EXPECT_EQ(subeli.value("730 00 3 10"), "Elektrik Giderleri");
    EXPECT_EQ(subeli.value("730 01 3 10"), "Elektrik Giderleri");
    // With the branch level inserted, "730 3 10" becomes "730 00 3 10" and "730 01 3 10", so the
    // short form must be gone from the branched chart.
    EXPECT_FALSE(subeli.contains("730 3 10"));
    EXPECT_TRUE(subesiz.contains("730 3 10"));
    EXPECT_FALSE(subeli.contains("710 00 0"));
    EXPECT_TRUE(subeli.contains("710 00 0 10"));
    EXPECT_EQ(subeli.value("731 1"), "İŞÇİ ÜCRET VE GİDERLERİ");
    EXPECT_FALSE(subeli.contains("656 01"));
    EXPECT_EQ(subeli.value("689 99"), "Kanunen Kabul Edilmeyen Giderler");
    EXPECT_EQ(subeli.value("780 01"), "ŞUBE BANKA KOMİSYON-FAİZ GİD.");
    EXPECT_EQ(subesiz.value("740 1 21"), "Sosyal Güvenlik Destekleme Işveren Payı");
    EXPECT_EQ(subesiz.value("760 1 21"), "Sosyal Güvenlik Destekleme Işveren Payı");
    EXPECT_EQ(subesiz.value("730 1 21"), "Sosyal Güvenlik Destekleme İşveren Payı");
    // The ledger accounts and the program's own names.
    int kebirSayisi = 0;
    for (auto it = subesiz.begin(); it != subesiz.end(); ++it)
        kebirSayisi += it.key().size() == 3;
    EXPECT_EQ(kebirSayisi, 248);
    EXPECT_EQ(subesiz.value("640"), "İŞTİRAKALERDEN TEMETTÜ GELİRLERİ");
    EXPECT_EQ(subesiz.value("392"), "DİĞER KDV");
    EXPECT_EQ(subesiz.value("950"), "KANUNEN KABUL EDİLMEYEN GİDERLER");
    EXPECT_EQ(subesiz.value("121"), "ALACAK SENETLERİ");
    // The mandatory list has its own name for 121, unlike the chart checked just above, so the two
    // must not be brought into line.
    EXPECT_EQ(zorunlu.value("121"), "ALINAN SENETLER");
    EXPECT_EQ(zorunlu.value("101 03"), "Karşılıksız Çekler");
    EXPECT_EQ(kebir.value("121 04"), "Avukattaki Senetler");
    EXPECT_FALSE(kebir.contains("100 00"));
    // Each ledger account of the unbranched chart must appear in the ledger-only chart under the
    // same name. One missing there reads as an empty name and fails too.
    for (auto it = subesiz.begin(); it != subesiz.end(); ++it) {
        if (it.key().size() == 3) {
            EXPECT_EQ(kebir.value(it.key()), it.value()) << it.key().toStdString();
        }
    }
}

TEST(TohumVerisi, GroupsNameAccountsOfTheCharts) {
    const TTohumTablosu g = Oku(QStringLiteral("gruplar.tsv"));
    const auto subesiz = KodAdlari(Oku(SablonDosyasi(THesapPlaniSablonu::Subesiz)));
    const auto subeli = KodAdlari(Oku(SablonDosyasi(THesapPlaniSablonu::Subeli)));
    // Gathers the codes that at least one of the two charts lacks, each once. The comparison with
    // an exact set works both ways: a new dangling code fails, and so does adding one of the two
    // known codes to both charts.
    QSet<QString> eksik;
    for (const QStringList& r : g.Satirlar)
        for (int a = 0; a < g.Alanlar.size(); ++a)
            if (a != g.AlanNo("GRUP_TURU") && a != g.AlanNo("GRUP_KODU") && a != g.AlanNo("GRUP_ADI") &&
                !r[a].isEmpty()) {
                if (!subesiz.contains(r[a]) || !subeli.contains(r[a])) eksik.insert(r[a]);
            }
    EXPECT_EQ(eksik, (QSet<QString>{"360 90 0071", "150 00"}));
    // Rows are addressed by position from here on, so these checks also fix the order of the file:
    // row 5 is code "4", row 7 is code "18".
    EXPECT_EQ(g.Deger(0, g.AlanNo("GRUP_KODU")), "0");
    EXPECT_EQ(g.Deger(5, g.AlanNo("GRUP_KODU")), "4");
    EXPECT_EQ(g.Deger(7, g.AlanNo("GRUP_KODU")), "18");
    EXPECT_EQ(g.Deger(7, g.AlanNo("SATIS_YKASA")), "600 18");
    EXPECT_EQ(g.Deger(6, g.AlanNo("ALIS_KDV_HES")), "");
    // A template for every rate in use, the 10 and 20 per cent of today among them.
    QSet<QString> oranlar;
    // Only rows of group type 32 count as rate templates. Their codes are collected as text, which
    // keeps "00", "08" and the "U" variants distinct.
    for (int i = 0; i < g.Satirlar.size(); ++i)
        if (g.Deger(i, g.AlanNo("GRUP_TURU")) == "32") oranlar << g.Deger(i, g.AlanNo("GRUP_KODU"));
    EXPECT_EQ(oranlar,
              (QSet<QString>{"00", "01", "08", "10", "18", "20", "00U", "01U", "08U", "10U", "18U", "20U"}));
}

// The index is the contract: a bank is found by its position, so inserting one in the middle
// shifts those after it. With 52 banks the last index is 51, and 52 gives an empty name rather
// than an error.
TEST(TohumVerisi, BanksInLogoOrder) {
    EXPECT_EQ(FirmaTohumlari::BankaImageAdedi(), 52);
    EXPECT_EQ(FirmaTohumlari::BankaAdi(0), "ABANK");
    EXPECT_EQ(FirmaTohumlari::BankaAdi(9), "BANKPOZİTİF");
    EXPECT_EQ(FirmaTohumlari::BankaAdi(51), "ODEABANK");
    EXPECT_EQ(FirmaTohumlari::BankaAdi(52), "");
}

TEST(TohumVerisi, IncomeAndExpenseKinds) {
    const TTohumTablosu gelir = Oku(QStringLiteral("gelir.tsv"));
    int bosMuhasebe = 0;
    // Adds a bool, so the sum is the number of income kinds without an account code.
    for (const QStringList& r : gelir.Satirlar)
        bosMuhasebe += r[gelir.AlanNo("MUHASEBE_KODU")].isEmpty();
    EXPECT_EQ(bosMuhasebe, 3);

    const TTohumTablosu gider = Oku(QStringLiteral("gider.tsv"));
    const auto subesiz = KodAdlari(Oku(SablonDosyasi(THesapPlaniSablonu::Subesiz)));
    QMap<QString, int> kdv;
    QString onceki;
    // One pass checks the order and each row's fields and counts the rows per rate for the totals
    // below.
    for (const QStringList& r : gider.Satirlar) {
        const QString& kod = r[0];
        EXPECT_LT(onceki.toUtf8(), kod.toUtf8());
        onceki = kod;
        EXPECT_EQ(r[gider.AlanNo("BIRIM")], "Adet");
        EXPECT_EQ(r[gider.AlanNo("MUHASEBE_KODU")], kod);
        kdv[r[gider.AlanNo("KDV_ORAN")]]++;
        // An empty or non-numeric rate turns into 0 here, and the row must then have no VAT
        // account. A rate of 20 demands "191 20", 8 demands "191 08".
        const int oran = r[gider.AlanNo("KDV_ORAN")].toInt();
        EXPECT_EQ(r[gider.AlanNo("KDV_HES")], oran == 20  ? "191 20"
                                              : oran == 8 ? "191 08"
                                                          : "")
            << kod.toStdString();
        // Rows under 760 are left out of the name comparison with the chart; two of them are
        // checked separately at the end.
        if (!kod.startsWith("760")) {
            EXPECT_EQ(subesiz.value(kod), r[1]) << kod.toStdString();
        }
    }
    // Comes to 42 rows. A rate that no row uses has no map entry, and value() then gives 0, which
    // is what the next check expects.
    EXPECT_EQ(kdv.value("20"), 2 + 2 * 20);
    EXPECT_EQ(kdv.value("18"), 0) << "the general rate in force is 20 %";
    EXPECT_EQ(kdv.value("8"), 4);
    const auto g = KodAdlari(gider);
    EXPECT_EQ(g.value("760"), "PAZARLAMA SATIŞ VE DAĞITIM GİDERLERİ");
    EXPECT_EQ(g.value("760 3 05"), g.value("770 3 05"));
}

// Fills the lists through the real loader and looks names up by key. The keys are of mixed type,
// numbers for three lists and text codes for memUyruk, so the Variant passed must match the list.
TEST(KodListeleri, FilledInOrderAndCutToTheirColumns) {
    KodListeleri::TKodListeleri l;
    KodListeleri::YardimciAlanlarEkle(l);
    QString ad;
    // ASSERT ends the test when a lookup fails, so the shared ad is not compared while it may
    // still hold the previous name.
    ASSERT_TRUE(l.ListeStokTurleri.AdBul(Variant(2), ad));
    EXPECT_EQ(ad, "Hizmet");
    ASSERT_TRUE(l.ListeDonusumTurleri.AdBul(Variant(-1), ad));
    EXPECT_EQ(ad, "Dönüştürülmedi");
    ASSERT_TRUE(l.luUlkeKodlari.AdBul(Variant(6), ad));
    // Cut after 30 characters, which leaves the bracket open; the nationality names below are cut
    // at the same length.
    EXPECT_EQ(ad, "BİRLEŞİK KRALLIK (İngiltere, G");
    ASSERT_TRUE(l.memUyruk.AdBul(Variant(QStringLiteral("GB")), ad));
    EXPECT_EQ(ad, "United Kingdom of Great Britai");
    ASSERT_TRUE(l.memUyruk.AdBul(Variant(QStringLiteral("LA")), ad));
    EXPECT_EQ(ad, "Lao People s Democratic Republ");
    EXPECT_EQ(l.memUyruk.Satirlar.first().AlanKodu.toString(), "AD");
    EXPECT_EQ(l.memUyruk.Satirlar.last().AlanKodu.toString(), "ZW");
    // ASSERT, because the next line indexes into the list.
    ASSERT_EQ(l.luUlkeKodlari.Satirlar.size(), 261);
    EXPECT_EQ(l.luUlkeKodlari.Satirlar[0].ListeTuru, 7);
    EXPECT_FALSE(l.luUlkeKodlari.AdBul(Variant(999), ad));
    // A second fill appends again: the caller fills a list once.
    KodListeleri::YardimciAlanlarEkle(l);
    // The file has 5 rows, so two fills give 10.
    EXPECT_EQ(l.ListeStokTurleri.Satirlar.size(), 10);
}

TEST(TohumVerisi, MissingOrMalformedFileNamesTheFile) {
    try {
        Oku(QStringLiteral("yok.tsv"));
        // Reached only if Oku returned normally. FAIL leaves the test, so the message is checked
        // only after a thrown Exception.
        FAIL();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().contains("yok.tsv"));
    }
}

TEST(TohumVerisi, DistrictsAndTaxOfficesInTheirForm) {
    const TTohumTablosu ilce = Oku(QStringLiteral("ililce.tsv"));
    EXPECT_EQ(ilce.Deger(0, 0), "MERKEZ / ADANA");
    EXPECT_EQ(ilce.Deger(1, 0), "ALADAĞ / ADANA");
    EXPECT_EQ(ilce.Satirlar.last()[0], "MERKEZ / ZONGULDAK");
    // The counters are filled in one pass over the "district / province" texts and compared after
    // it.
    int merkez = 0, istanbul = 0, enUzun = 0;
    QSet<QString> iller;
    for (const QStringList& r : ilce.Satirlar) {
        const QStringList p = r[0].split(QStringLiteral(" / "));
        // ASSERT guards p[1] below: a row with no separator, or with two, ends the test and prints
        // the row.
        ASSERT_EQ(p.size(), 2) << r[0].toStdString();
        iller.insert(p[1]);
        merkez += p[0] == "MERKEZ";
        istanbul += p[1] == QStringLiteral("İSTANBUL");
        enUzun = std::max(enUzun, int(r[0].size()));
    }
    EXPECT_EQ(iller.size(), 81);
    EXPECT_EQ(merkez, 79);
    EXPECT_FALSE(iller.contains(QStringLiteral("AFYONKARAHİSAR")));
    EXPECT_TRUE(iller.contains(QStringLiteral("AFYON")));
    EXPECT_EQ(istanbul, 41);
    // The first check is the upper limit, the second the longest text at present. A new district
    // of 32 characters would break only the second.
    EXPECT_LE(enUzun, 35);
    EXPECT_EQ(enUzun, 29);

    const TTohumTablosu vd = Oku(QStringLiteral("vergi_daireleri.tsv"));
    QMap<QString, QStringList> kodlar;
    for (const QStringList& r : vd.Satirlar) {
        EXPECT_LE(r[0].size(), 6);
        EXPECT_LE(r[1].size(), 13);
        EXPECT_LE(r[2].size(), 50);
        EXPECT_FALSE(r[0].startsWith(u'0'));
        // Keyed by tax office code. For an unknown code, value() gives an empty list and value(2)
        // on that gives an empty string, so a missing office fails its comparison without an
        // out-of-range access.
        kodlar.insert(r[0], r);
    }
    EXPECT_EQ(kodlar.value("1251").value(2), "5 OCAK");
    EXPECT_EQ(kodlar.value("1251").value(1), "ADANA");
    EXPECT_EQ(kodlar.value("55251").value(2), "19 MAYIS");
    EXPECT_EQ(kodlar.value("3107").value(1), "AFYON");
    EXPECT_EQ(kodlar.value("63201").value(1), "Ş.URFA");
    EXPECT_EQ(vd.Satirlar.last()[2], QStringLiteral("ZİYAPAŞA"));
}
