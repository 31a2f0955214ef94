// The chart of accounts from a ";" file: codes beginning with three digits, stored accounts kept
// as they are, names cut to their column, and all of it in one transaction.
#include "modules/imports/HesapPlaniAktarimi.h"
#include "tests/modules/imports/AktarimOrtami.h"

namespace {

using namespace AktarimTest;
using namespace HesapPlaniAktarimi;

class HesapPlaniAktarimiTest : public TAktarimTesti {};

TEST_F(HesapPlaniAktarimiTest, NewCodesAreAddedAndStoredOnesKept) {
    // The three codes are removed first so that the counts below do not depend on accounts the
    // database already has.
    BelgeTest::Calistir(Db(), {"DELETE FROM HESAPPLANI WHERE KOD IN ('100', '120.01.001', '600')",
                               "INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('100', 'KASA HESABI')"});
    const QByteArray uzun(80, 'A');
    // Five rows follow the header. ABC-1 is dropped while reading, which leaves four, and the
    // spaces before 120.01.001 are trimmed.
    const QString yol = DosyaYaz(QStringLiteral("plan.csv"), "Hesap Kodu;Hesap Adı\n100;KASA\n"
                                                             "  120.01.001;Alıcılar\nABC-1;Olmaz\n600;" +
                                                                 uzun + "\n600;İkinci\n");
    const auto satirlar = DosyaOku(Sablon(1, {"1", "2"}), yol);
    ASSERT_EQ(satirlar.size(), 4u);
    EXPECT_EQ(satirlar[1].Kod, QStringLiteral("120.01.001"));
    const auto sonuc = Aktar(Db(), satirlar);
    EXPECT_EQ(sonuc.Eklenen, 2);
    // The skipped rows are 100, which is stored, and the second 600, which repeats a code added
    // from this same file. The 80 letters of the first 600 are cut to 73.
    EXPECT_EQ(sonuc.Atlanan, 2);
    EXPECT_EQ(BelgeTest::Satirlar(Db(),
                                  "SELECT KOD, ADI FROM HESAPPLANI WHERE KOD IN ('100', '120.01.001', '600') "
                                  "ORDER BY KOD"),
              QStringList({"100|KASA HESABI", "120.01.001|Alıcılar", "600|" + QString(73, u'A')}));
}

TEST_F(HesapPlaniAktarimiTest, AStopAddsNothing) {
    BelgeTest::Calistir(Db(), {"DELETE FROM HESAPPLANI WHERE KOD IN ('770', '771')"});
    // The rows are built by hand as row number, code and name, so no file is needed. The callback
    // stops the run once Konum reaches 1; whatever was written by then is rolled back, so the
    // count is 0.
    const auto sonuc = Aktar(
        Db(),
        {{1, QStringLiteral("770"), QStringLiteral("A")}, {2, QStringLiteral("771"), QStringLiteral("B")}},
        [](int Konum, int) { return Konum < 1; });
    EXPECT_TRUE(sonuc.Durduruldu);
    EXPECT_EQ(BelgeTest::Deger(Db(), "SELECT COUNT(*) FROM HESAPPLANI WHERE KOD IN ('770', '771')"),
              QStringLiteral("0"));
}

} // namespace
