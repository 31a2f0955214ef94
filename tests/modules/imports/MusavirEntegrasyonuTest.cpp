// The accountant's month file: the rows that go (not orders, openings, cancelled documents or
// rows marked "H"), the VAT accounts by kind, the ledger-code check, the file's name, and a
// second export keeping the first file as a backup under a name no earlier backup holds.
#include "modules/imports/MusavirEntegrasyonu.h"
#include "import/legacy/Dosya2Kavlor.h"
#include "tests/modules/imports/AktarimOrtami.h"

namespace {

using namespace AktarimTest;
using namespace MusavirEntegrasyonu;

class MusavirEntegrasyonuTest : public TAktarimTesti {};

TEST_F(MusavirEntegrasyonuTest, TheRulesOfTheRows) {
    // Single spaces and a colon are accepted, as are Turkish letters and signs such as "_", ";"
    // and "=". A hyphen, two spaces in a row or a blank code is refused.
    EXPECT_TRUE(HesapKoduGecerli(QStringLiteral("120 01:5")));
    EXPECT_FALSE(HesapKoduGecerli(QStringLiteral("120-01")));
    EXPECT_FALSE(HesapKoduGecerli(QStringLiteral("120  01")));
    EXPECT_FALSE(HesapKoduGecerli(QStringLiteral("  ")));
    EXPECT_TRUE(HesapKoduGecerli(QStringLiteral("İŞ_1;=")));
    // The words for the kind of office are cut off along with the space before them, leaving the
    // place name.
    EXPECT_EQ(VergiDairesiKisalt(QStringLiteral("KADIKÖY VERGİ DAİRESİ")), QStringLiteral("KADIKÖY"));
    EXPECT_EQ(VergiDairesiKisalt(QStringLiteral("ANKARA MAL MÜDÜRLÜĞÜ")), QStringLiteral("ANKARA"));
    // The rate is padded to two digits, so 8 gives "08". Kind 12 gives 391 90 at the same rate of
    // 18 where kind 13 gives 391 18, so the kind decides more than the main account. A kind
    // without a VAT account gives an empty text.
    EXPECT_EQ(KdvKodu(11, 8), QStringLiteral("191 08"));
    EXPECT_EQ(KdvKodu(12, 18), QStringLiteral("391 90"));
    EXPECT_EQ(KdvKodu(13, 18), QStringLiteral("391 18"));
    EXPECT_TRUE(KdvKodu(5, 18).isEmpty());
    for (int k : {15, 16, 17, 18, 21, 22, 55, 66, 133, 134})
        EXPECT_FALSE(IslemEntegreEdilir(k)) << k;
    EXPECT_TRUE(IslemEntegreEdilir(19));
    // The given name is also put in upper case, and the month is written as two digits followed by
    // its Turkish name.
    const QString yol = DosyaYolu(QStringLiteral("/tmp/entegre"), QStringLiteral("../f1"), 2024, 3);
    EXPECT_EQ(yol, QStringLiteral("/tmp/entegre/__F1_2024-03.MART.KXB")) << "path characters leave the name";
}

TEST_F(MusavirEntegrasyonuTest, AMonthIsWrittenAndASecondExportKeepsTheFirstAsBackup) {
    // March 2024 is emptied first, so the number of exported rows depends on the inserts below
    // alone. Slip 9001 has two lines that go. 9002 and 9003 are held back by their kinds, 17 and
    // 66, and 9004 by its mark, whose lower-case "h" counts as "H". The second line of 9001 has no
    // mark at all and still goes.
    BelgeTest::Calistir(
        Db(),
        {"DELETE FROM CARI WHERE KODU = 'ME-1'",
         "INSERT INTO CARI (KODU, UNVANI, VERGI_NO_TCNO, VERGI_DAIRESI, PASIF) VALUES ('ME-1', 'MÜŞAVİR "
         "MÜŞTERİSİ', '1111111111', 'BEŞİKTAŞ VERGİ DAİRESİ', 'F')",
         "DELETE FROM ISLEMLER WHERE TARIH BETWEEN '2024-03-01' AND '2024-03-31'",
         "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, MUHASEBE_KODU, CARI_KOD, BORC, "
         "ALACAK, "
         "KDV_ORAN, ENTEGRE_EDILSIN) VALUES (9001, 13, '2024-03-05', 'F1', '120 01', 'ME-1', 118, 0, 18, "
         "'E')",
         "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, MUHASEBE_KODU, BORC, ALACAK, "
         "KDV_ORAN) "
         "VALUES (9001, 13, '2024-03-05', 'F1', '600-01', 0, 100, 18)",
         "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, MUHASEBE_KODU, BORC) VALUES (9002, "
         "17, "
         "'2024-03-06', 'S1', '120 01', 5)",
         "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, MUHASEBE_KODU, BORC) VALUES (9003, "
         "66, "
         "'2024-03-07', 'I1', '120 01', 5)",
         "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, MUHASEBE_KODU, BORC, ENTEGRE_EDILSIN) "
         "VALUES (9004, 5, '2024-03-08', 'H1', '102', 5, 'h')"});
    const QString klasor = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("ENTEGRE"));
    QDir(klasor).removeRecursively(); // the month's file is not there yet
    const TAktarimSonucu s = DisaAktar(Db(), klasor, QStringLiteral("01"), 2024, 3);
    EXPECT_EQ(s.Yazilan, 2);
    // There was no earlier file for the month, so nothing was set aside.
    EXPECT_TRUE(s.Yedek.isEmpty());
    ASSERT_EQ(s.Uyarilar.size(), 1);
    // A bad ledger code is a warning and not a refusal: 600-01 is counted in Yazilan and stands in
    // the file as it is.
    EXPECT_TRUE(s.Uyarilar[0].endsWith(QStringLiteral("Hatalı Hesap Kodu:600-01")));
    EXPECT_TRUE(s.Dosya.endsWith(QStringLiteral("/01_2024-03.MART.KXB")));
    {
        Dosya2Kavlor::TDosya2Kavlor t;
        t.Ac2(1, s.Dosya, 66);
        ASSERT_EQ(t.KayitSayisi(), 2);
        QStringList satirlar;
        // Record numbers start at 1.
        for (int n = 1; n <= 2; ++n) {
            t.SetKayitNo(n);
            QStringList a;
            // With an empty name, VeriAl picks the field by its number. The amounts in fields 9
            // and 10 are read through GetPara instead.
            for (int f : {1, 4, 5, 6, 7, 11, 12})
                a << t.VeriAl(QString(), f).toString().trimmed();
            a << QString::number(t.GetPara(9)) << QString::number(t.GetPara(10));
            satirlar << a.join(u'|');
        }
        // Sorted so that the test does not depend on the order in which the export writes its
        // rows.
        satirlar.sort();
        // The second line has no CARI_KOD, so its tax number, title and tax office are empty. Both
        // lines carry VAT account 391 18, from kind 13 and rate 18.
        EXPECT_EQ(satirlar, QStringList({"120 01|F1|1111111111|MÜŞAVİR MÜŞTERİSİ|BEŞİKTAŞ|391 18|13|118|0",
                                         "600-01|F1||||391 18|13|0|100"}));
        // The table is closed before the next export, which has to set this same file aside.
        t.Kapat();
    }
    // The same month again: the earlier file must remain under the backup name while a new one
    // takes its place.
    const TAktarimSonucu ikinci = DisaAktar(Db(), klasor, QStringLiteral("01"), 2024, 3);
    EXPECT_FALSE(ikinci.Yedek.isEmpty());
    EXPECT_TRUE(QFile::exists(ikinci.Yedek));
    EXPECT_TRUE(QFile::exists(ikinci.Dosya));
}

// Two exports in the same second: the second backup does not fail on the first one's name.
TEST_F(MusavirEntegrasyonuTest, ABackupTakesANameNoEarlierBackupHolds) {
    const QString klasor = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("YEDEK"));
    QDir(klasor).removeRecursively();
    QDir().mkpath(klasor);
    const QString dosya = klasor + QStringLiteral("/01_2024-03.MART.KXB");
    // A fixed moment lets the expected name be spelled out: 1 April 2024, 09:30:05 becomes
    // 20240401-093005.
    const QDateTime an(QDate(2024, 4, 1), QTime(9, 30, 5));
    const QString govde = klasor + QStringLiteral("/01_2024-03.MART.20240401-093005");
    // Opening for writing creates an empty file, and the temporary QFile closes it at once. The
    // name is what counts here, not the content.
    const auto yap = [](const QString& Yol) { QFile(Yol).open(QIODevice::WriteOnly); };
    EXPECT_EQ(YedekAdi(dosya, an), govde + QStringLiteral(".YEDEK.KXB"));
    yap(govde + QStringLiteral(".YEDEK.KXB"));
    // The first backup has no number; the counter starts at -2 and goes before .YEDEK.
    EXPECT_EQ(YedekAdi(dosya, an), govde + QStringLiteral("-2.YEDEK.KXB"));
    yap(govde + QStringLiteral("-2.YEDEK.kxm")); // an index file alone holds its name too
    EXPECT_EQ(YedekAdi(dosya, an), govde + QStringLiteral("-3.YEDEK.KXB"));
}

} // namespace
