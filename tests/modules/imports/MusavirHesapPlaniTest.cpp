// The chart of accounts from an accountant's table file: read whole first (duplicates keep their
// first name, codes and names cut to their columns), refused when empty or unreadable, and the
// chart replaced in one transaction.
#include "modules/imports/MusavirHesapPlani.h"
#include "import/legacy/Dosya2Kavlor.h"
#include "modules/imports/AktarimOrtak.h"
#include "tests/modules/imports/AktarimOrtami.h"

namespace {

using namespace AktarimTest;

// Builds a table file in two passes: the fields are defined and the file created and closed, then
// it is opened again to add records. An empty list gives a valid table without records, which the
// refusal test needs.
QString HesapPlaniDosyasi(const QString& Ad, const QList<std::pair<QString, QString>>& Hesaplar) {
    const QString yol = QDir(TestSupport::suiteTempDir()).filePath(Ad);
    // A file left under the same name is removed first, so the table starts without old records.
    QFile::remove(yol);
    Dosya2Kavlor::TDosya2Kavlor t;
    t.SetTableName(yol);
    t.YeniDosya();
    // The fields are wider than the chart's columns, 30 against 20 and 100 against 73, so the
    // cutting seen in the tests is done by the import and not by this file.
    t.AlanEkle(QStringLiteral("HESAP_KODU"), Dosya2Eski::vtMetin, 30);
    t.AlanEkle(QStringLiteral("HESAP_ADI"), Dosya2Eski::vtMetin, 100);
    t.Yarat(1);
    t.Kapat();
    t.Ac2(1, yol, 66);
    for (const auto& [kod, ad] : Hesaplar) {
        // Ekle starts a record, VeriKoy fills it by field number, and Kaydet stores it before the
        // next one begins.
        t.Ekle();
        t.VeriKoy(QString(), 1, Variant(kod));
        t.VeriKoy(QString(), 2, Variant(ad));
        t.Kaydet();
    }
    t.Kapat();
    return yol;
}

class MusavirHesapPlaniTest : public TAktarimTesti {};

TEST_F(MusavirHesapPlaniTest, TheChartIsReplacedByTheFilesAccounts) {
    BelgeTest::Calistir(Db(), {"INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('999', 'ESKİ HESAP')"});
    // 21 characters: the X at the end is the one that must fall off when the code is cut to 20.
    const QString uzunKod = QStringLiteral("120.01.0001.00000001X");
    const QString yol = HesapPlaniDosyasi(QStringLiteral("HesPlani.kxb"),
                                          {{QStringLiteral("100"), QStringLiteral("KASA")},
                                           {QStringLiteral("100"), QStringLiteral("İKİNCİ KASA")},
                                           {uzunKod, QString(80, u'Ş')},
                                           {QStringLiteral("320"), QStringLiteral("SATICILAR")}});
    const auto hesaplar = MusavirHesapPlani::DosyaOku(yol);
    // Four records give three accounts, because the second 100 is dropped and KASA stays its name.
    ASSERT_EQ(hesaplar.size(), 3u);
    EXPECT_EQ(MusavirHesapPlani::HesapPlaniniDegistir(Db(), hesaplar), 3);
    // The whole table is read without a filter, so 999, stored before, would show up here had it
    // not been removed.
    EXPECT_EQ(BelgeTest::Satirlar(Db(), "SELECT KOD, ADI FROM HESAPPLANI ORDER BY KOD"),
              QStringList({"100|KASA", uzunKod.left(20) + u'|' + QString(73, u'Ş'), "320|SATICILAR"}));
}

TEST_F(MusavirHesapPlaniTest, AnEmptyOrMissingFileChangesNothing) {
    // One known account is left, so that both a cleared chart and an added row would change the
    // count.
    BelgeTest::Calistir(
        Db(), {"DELETE FROM HESAPPLANI", "INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('100', 'KASA')"});
    // The three files fail for different reasons: a valid table without records, a path that does
    // not exist, and plain text under a table's name. DosyaOku throws the same exception type for
    // each, before the chart is touched.
    EXPECT_THROW(MusavirHesapPlani::DosyaOku(HesapPlaniDosyasi(QStringLiteral("Bos.kxb"), {})),
                 AktarimOrtak::EAktarimHatasi);
    EXPECT_THROW(MusavirHesapPlani::DosyaOku(QStringLiteral("/yok/HesPlani.kxb")),
                 AktarimOrtak::EAktarimHatasi);
    EXPECT_THROW(
        MusavirHesapPlani::DosyaOku(DosyaYaz(QStringLiteral("Bozuk.kxb"), "bu bir tablo dosyası değil")),
        AktarimOrtak::EAktarimHatasi);
    EXPECT_EQ(BelgeTest::Deger(Db(), "SELECT COUNT(*) FROM HESAPPLANI"), QStringLiteral("1"));
}

} // namespace
