/*
 * Checks how two users of one table file keep out of each other's way, and where long field values
 * land in the heap file beside it. Tablo makes an empty table for the lock tests, which then open
 * handles of their own on the same path. The first test lets two child processes append side by
 * side; the next ones use two handles in one process and steer the waiting through Bekleme.
 */
#include "import/legacy/BelvoranDB.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace BelvoranDB;

namespace {

TAlanTanimi Alan(const char* ad, TAlanTipi tip, int boyut = 0) {
    TAlanTanimi t;
    t.Ad = QString::fromUtf8(ad);
    t.Tip = tip;
    t.Boyut = boyut;
    return t;
}

// Child and parent share this count, so the parent expects 2 * 300 = 600 records.
constexpr int kEkAdedi = 300;

void Tablo(const QString& yol) {
    TMurvaTable t;
    t.SetTableName(yol);
    t.FieldDefs = {Alan("YAZAN", ftInteger), Alan("SIRA", ftInteger), Alan("METIN", ftString, 40)};
    t.CreateTable(5, 0);
}

} // namespace

// A child that appends kEkAdedi records to the table named in the environment.
KAVLOR_TEST_COCUGU(TabloyaEkle) {
    TMurvaTable t;
    t.SetTableName(qEnvironmentVariable("EKLE_TABLO"));
    t.Open();
    const int yazan = qEnvironmentVariableIntValue("EKLE_YAZAN");
    for (int i = 0; i < kEkAdedi; ++i) {
        t.Append();
        t.Fields(0).SetAsInteger(yazan);
        t.Fields(1).SetAsInteger(i);
        // The text repeats both numbers, so a record mixed from two writers shows up as a mismatch
        // when the parent reads it.
        t.Fields(2).SetAsString(QStringLiteral("%1-%2-ğüşiöç").arg(yazan).arg(i));
        t.Post();
    }
    return 0;
}

TEST(TabloKilitleri, IkiSurecAyniAndaEkler) {
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("ortak.kxb"));
    Tablo(yol);
    QProcess a, b;
    // Both children are started before either is waited for, otherwise their appends would not
    // overlap.
    for (auto [surec, no] : {std::pair{&a, 1}, std::pair{&b, 2}}) {
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("EKLE_TABLO"), yol);
        ortam.insert(QStringLiteral("EKLE_YAZAN"), QString::number(no));
        TestSupport::cocukBaslat(*surec, "TabloyaEkle", ortam);
    }
    for (QProcess* s : {&a, &b}) {
        ASSERT_TRUE(s->waitForFinished(60000));
        EXPECT_EQ(s->exitCode(), 0) << s->readAllStandardError().toStdString();
    }
    TMurvaTable t;
    t.SetTableName(yol);
    t.Open();
    ASSERT_EQ(t.RecordCount(), 2 * kEkAdedi);
    EXPECT_EQ((QFile(yol).size() - t.DataStart()) % t.RecordSize(), 0);
    // Slot 0 stays unused, and the check that yazan is 1 or 2 keeps the index in range. Each
    // writer's records must keep their own order, however the two interleave.
    int sonraki[3] = {0, 0, 0};
    for (t.First(); !t.Eof(); t.Next()) {
        const int yazan = t.Fields(0).AsInteger();
        ASSERT_TRUE(yazan == 1 || yazan == 2);
        EXPECT_EQ(t.Fields(1).AsInteger(), sonraki[yazan]);
        EXPECT_EQ(t.Fields(2).AsString(), QStringLiteral("%1-%2-ğüşiöç").arg(yazan).arg(sonraki[yazan]));
        EXPECT_EQ(t.GetRecordState().Status, 0);
        ++sonraki[yazan];
    }
}

TEST(TabloKilitleri, KilitliKaydiOkuyanBekler) {
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("kilit.kxb"));
    Tablo(yol);
    TMurvaTable tutan;
    tutan.SetTableName(yol);
    tutan.Open();
    tutan.Append();
    tutan.Fields(2).SetAsString(QStringLiteral("ilk"));
    tutan.Post();
    ASSERT_TRUE(tutan.LockRecord());

    // The holder writes its own locked record and keeps the lock.
    tutan.Edit();
    tutan.Fields(2).SetAsString(QStringLiteral("ikinci"));
    tutan.Post();

    TMurvaTable okuyan;
    okuyan.SetUseDataMemory(false);
    okuyan.SetTableName(yol);
    // The holder does not let go here, so the open ends by the time limit and Iptal is false.
    okuyan.Bekleme.ZamanAsimiMs = 150;
    try {
        okuyan.Open();
        ADD_FAILURE() << "kilit beklenmedi";
    } catch (const EskiDosya::EBeklemeBitti& e) {
        EXPECT_FALSE(e.Iptal);
        EXPECT_TRUE(e.message().contains(QStringLiteral("serbest kalmadı"))) << e.message().toStdString();
    }

    int soruldu = 0;
    // The limit is now far off, so the callback ends the wait: it returns true on calls 1 and 2
    // and false on call 3.
    okuyan.Bekleme.ZamanAsimiMs = 60000;
    okuyan.Bekleme.Bekle = [&](int) { return ++soruldu < 3; };
    EXPECT_THROW(okuyan.Open(), EskiDosya::EBeklemeBitti);
    EXPECT_EQ(soruldu, 3);

    // Releasing from inside the callback lets one thread play both sides; the waiting open then
    // goes on and reads the value written under the lock.
    okuyan.Bekleme.Bekle = [&](int gecen) {
        if (gecen > 20) tutan.UnLockRecord();
        return true;
    };
    okuyan.Open();
    EXPECT_EQ(okuyan.Fields(2).AsString(), QStringLiteral("ikinci"));

    // A post into a record another handle holds locked waits for it as well.
    ASSERT_TRUE(tutan.LockRecord());
    okuyan.Bekleme.ZamanAsimiMs = 100;
    okuyan.Bekleme.Bekle = nullptr;
    okuyan.Edit();
    okuyan.Fields(2).SetAsString(QStringLiteral("üçüncü"));
    EXPECT_THROW(okuyan.Post(), EskiDosya::EBeklemeBitti);
    tutan.UnLockRecord();
    // The failed post left the edit pending, so the same value goes through once the lock is gone.
    okuyan.Post();
    EXPECT_EQ(okuyan.Fields(2).AsString(), QStringLiteral("üçüncü"));
}

TEST(TabloKilitleri, DosyaIsareti) {
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("isaret.kxb"));
    Tablo(yol);
    TMurvaTable a, b;
    for (TMurvaTable* t : {&a, &b}) {
        t->SetTableName(yol);
        t->Open();
        t->Bekleme.ZamanAsimiMs = 50;
    }
    ASSERT_TRUE(a.LockFile());
    EXPECT_TRUE(QFile::exists(yol + QStringLiteral(".net")));
    // A second handle gets false here, not an exception as with a locked record.
    EXPECT_FALSE(b.LockFile());
    EXPECT_TRUE(a.UnlockFile());
    EXPECT_FALSE(QFile::exists(yol + QStringLiteral(".net")));
    EXPECT_TRUE(b.LockFile());
    EXPECT_TRUE(b.UnlockFile());
}

TEST(TabloUzunDegerler, KisalanYerindeKalirUzayanSonaGider) {
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("yigin.kxb"));
    TMurvaTable t;
    t.SetTableName(yol);
    t.FieldDefs = {Alan("KOD", ftString, 5), Alan("VERI", ftBlob)};
    t.CreateTable(5, 0);
    ASSERT_TRUE(QFile::exists(klasor.filePath(QStringLiteral("yigin.kxm"))));
    // Reads the 16 bytes the record holds for VERI: start in the heap, size of the reserved area,
    // current length, and a fourth number equal to the area size in the cases below. RecNo counts
    // from 1 in list order; IndexArray turns it into the record's place in the file.
    const auto tanim = [&] {
        const QByteArray b = t.Fields(1).Value().toBytes();
        Q_UNUSED(b);
        uint32_t d[4];
        t.Edit();
        const int ofs = t.Fields(1).Offset();
        t.Cancel();
        QFile f(yol);
        f.open(QIODevice::ReadOnly);
        f.seek(t.DataStart() + int64_t(t.IndexArray()[size_t(t.RecNo() - 1)].Index) * t.RecordSize() + ofs);
        f.read(reinterpret_cast<char*>(d), 16);
        return std::array<uint32_t, 4>{d[0], d[1], d[2], d[3]};
    };
    t.Append();
    t.Fields(1).SetAsBytes(QByteArray(100, 'a'));
    t.Post();
    t.Last();
    t.Append();
    t.Fields(1).SetAsBytes(QByteArray(10, 'z'));
    t.Post();
    t.First();
    EXPECT_EQ(tanim(), (std::array<uint32_t, 4>{0, 100, 100, 100}));

    // Emptied, the value keeps its area at the start of the heap and the next value goes there.
    t.Edit();
    t.Fields(1).SetAsBytes({});
    t.Post();
    EXPECT_EQ(tanim(), (std::array<uint32_t, 4>{0, 100, 0, 100}));
    EXPECT_TRUE(t.Fields(1).AsBytes().isEmpty());
    t.Edit();
    t.Fields(1).SetAsBytes(QByteArray(60, 'y'));
    t.Post();
    EXPECT_EQ(tanim(), (std::array<uint32_t, 4>{0, 100, 60, 100}));
    EXPECT_EQ(QFile(klasor.filePath(QStringLiteral("yigin.kxm"))).size(), 110);

    t.Edit();
    t.Fields(1).SetAsBytes(QByteArray(40, 'b'));
    t.Post();
    EXPECT_EQ(tanim(), (std::array<uint32_t, 4>{0, 100, 40, 100}));
    EXPECT_EQ(t.Fields(1).AsBytes(), QByteArray(40, 'b'));

    // 150 bytes do not fit the area of 100, so the value moves to the end of the heap: start 100 +
    // 10 = 110, new size 110 + 150 = 260.
    t.Edit();
    t.Fields(1).SetAsBytes(QByteArray(150, 'c'));
    t.Post();
    EXPECT_EQ(tanim(), (std::array<uint32_t, 4>{110, 150, 150, 150}));
    EXPECT_EQ(QFile(klasor.filePath(QStringLiteral("yigin.kxm"))).size(), 260);

    t.Close();
    t.Open();
    EXPECT_EQ(t.Fields(1).AsBytes(), QByteArray(150, 'c'));
    t.Next();
    EXPECT_EQ(t.Fields(1).AsBytes(), QByteArray(10, 'z'));
}
