// Backup of a firm-year: the reminder, the Turkish progress lines, the file names, the port of the
// server's configuration, and a real backup and restore on the embedded engine.
#include "app/start/Yedekleme.h"
#include "app/start/OturumAyarlari.h"
#include "app/start/SistemBilgisi.h"
#include "app/start/Tanimlar.h"
#include "core/schema/YonetimIslemleri.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/Services.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tests/app/GeriYuklemeDenemesi.h"
#include "tests/support/FbTestDatabase.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace Yedekleme;

// Checks the backup module from its small text functions up to full runs on a real database. The
// text tests feed tables of inputs to the line translation, the reminder, the path split and the
// port handling. The database tests create a firm-year in a temporary folder, back it up, restore
// the file under another name and count the rows there. The remaining tests cover the system
// information, read from a made-up root folder, and the process-wide firm record.
TEST(Yedekleme, SatirCevirisi) {
    // Some lines share a beginning: "writing table constraints" also fits the pattern of "writing
    // table cari", and "trigger messages" that of "trigger TRG_X". The special texts have to win,
    // or CONSTRAINTS would be reported as a table. A line that fits no pattern comes back
    // untranslated but in lower case, with its prefix, as the last case shows.
    const std::pair<const char*, const char*> durumlar[] = {
        {"gbak:writing table cari", "CARI tablosu yazılıyor"},
        {"gbak: 1234 records written", "1234 adet kayıt yazıldı"},
        {"gbak:writing table constraints", "Tablo kısıtlamaları yazılıyor"},
        {"gbak:writing domains", "Alan değişkenleri yazılıyor"},
        {"gbak:writing domain RDB$12 ", "RDB$12 alan değişkeni yazılıyor"},
        {"gbak:    writing column KOD_ı", "KOD_ı alanı yazılıyor"},
        {"gbak:writing index IND_CARI_KOD", "IND_CARI_KOD indeksi yazılıyor"},
        {"gbak:writing data for table STOK", "STOK tablosuna veriler yazılıyor"},
        {"gbak:writing trigger messages", "Tetikleyici mesajları yazılıyor"},
        {"gbak:writing trigger TRG_X", "TRG_X tetikleyicisi yazılıyor"},
        {"gbak:writing generator GEN_ID", "GEN_ID jenaratörü yazılıyor"},
        {"gbak:writing privilege for user SYSDBA", "SYSDBA kullanıcısı ayrıcalıkları yazılıyor"},
        {"gbak:finishing. 1048576 bytes", "1048576 bayt boyutunda yedek dosya oluşturuldu."},
        {"12 records written", "12 adet kayıt yazıldı"},
        {"gbak:Closing File, Committing", "gbak:closing file, committing"},
    };
    for (const auto& [satir, beklenen] : durumlar)
        EXPECT_EQ(YedekSatiriCevir(QString::fromUtf8(satir)), QString::fromUtf8(beklenen)) << satir;
}

TEST(Yedekleme, HatirlatmaKarari) {
    // Now is noon on 20 March, and once(n) is 21:36 on the day n days before. From once(7) to now
    // only 6.6 days have passed, yet the question must say 7, so calendar dates are compared and
    // not elapsed time. once(0) even lies later than now and must not ask.
    const TDateTime bugun = DateTimeUtils::EncodeDate(2026, 3, 20) + 0.5;
    auto once = [&](int gun) { return TDateTime(DateTimeUtils::EncodeDate(2026, 3, 20) - gun + 0.9); };
    // With a limit of 7 days, 3 days pass silently, and 7 and 10 days ask with the number. 40
    // days, or no backup at all, ask with the month text. A limit of 0 turns the question off even
    // without any backup. In the last case the backup is only a day old, but the stored 430
    // differs from the current 437, so one is taken without asking.
    struct {
        TDateTime son;
        int kayitli, gunSayisi;
        TYedeklemeKarari karar;
        const char* soru;
    } const durumlar[] = {
        {once(3), 437, 7, TYedeklemeKarari::DevamEt, ""},
        {once(10), 437, 7, TYedeklemeKarari::Sor,
         "10 gündür yedek almamışsınız, şimdi yedekleme yapmak ister misiniz ?"},
        {once(40), 437, 7, TYedeklemeKarari::Sor,
         "Bir aydan uzun süredir yedek almamışsınız, şimdi yedekleme yapmak ister misiniz ?"},
        {TDateTime(), 0, 7, TYedeklemeKarari::Sor,
         "Bir aydan uzun süredir yedek almamışsınız, şimdi yedekleme yapmak ister misiniz ?"},
        {TDateTime(), 437, 0, TYedeklemeKarari::DevamEt, ""},
        {once(0), 437, 1, TYedeklemeKarari::DevamEt, ""},
        {once(7), 437, 7, TYedeklemeKarari::Sor,
         "7 gündür yedek almamışsınız, şimdi yedekleme yapmak ister misiniz ?"},
        {once(1), 430, 7, TYedeklemeKarari::YedekAlVeDevamEt, ""},
    };
    for (const auto& d : durumlar) {
        // Fresh for each case, so a decision that asks nothing has to leave it empty.
        QString soru;
        EXPECT_EQ(YedeklemeKontrolu(d.son, d.kayitli, 437, d.gunSayisi, bugun, &soru), d.karar);
        EXPECT_EQ(soru, QString::fromUtf8(d.soru));
    }
}

TEST(Yedekleme, YollarVeFirmaKodu) {
    QString sunucu, yol;
    // The first colon ends the server name; the one after the drive letter D stays in the path.
    SunucuVeYolAyir(QStringLiteral("SUNUCU:D:\\VERI/DATA/2024ABC.FDB"), sunucu, yol);
    EXPECT_EQ(sunucu, QStringLiteral("SUNUCU"));
    EXPECT_EQ(yol, QStringLiteral("D:\\VERI/DATA/2024ABC.FDB"));
    // A port given after a slash belongs to the server part.
    SunucuVeYolAyir(QStringLiteral("127.0.0.1/3050:/srv/veri/DATA/2024ABC.FDB"), sunucu, yol);
    EXPECT_EQ(sunucu, QStringLiteral("127.0.0.1/3050"));
    // The variable still holds the server of the call before, so a local path has to clear it, not
    // just leave it alone.
    SunucuVeYolAyir(QStringLiteral("/home/veri/DATA/2024ABC.FDB"), sunucu, yol);
    EXPECT_EQ(sunucu, QString());
    // Year and firm code, then date and time down to the minute, padded with zeros: 5 March, 9:07
    // becomes 03_05_09_07.
    EXPECT_EQ(YedekDosyaAdi(QStringLiteral("/yedek"), 2024, QStringLiteral("ABC"),
                            QDateTime(QDate(2026, 3, 5), QTime(9, 7))),
              QStringLiteral("/yedek/2024ABC_2026_03_05_09_07.FBK"));
}

TEST(Yedekleme, VeriKonumunuBaglantiVeAyarlarGibiOkur) {
    // The backup, the connection and the location dialog read a folder text the same way.
    const char* const metinler[] = {"inet://srv:3050//srv/veri", "\\\\srv\\veri", ":x", "a:b:c", "C:\\VERI",
                                    "127.0.0.1/3050:/srv/veri",  "/home/veri"};
    // Three readers get the same text and must agree on whether it is local, on the server and on
    // the path. If they drifted apart, a backup could look for the database in another place than
    // the connection does. The list therefore holds borderline texts too, such as a leading colon,
    // several colons, a share path and a drive letter.
    for (const char* m : metinler) {
        SCOPED_TRACE(m);
        const QString metin = QString::fromUtf8(m);
        QString sunucu, yol;
        SunucuVeYolAyir(metin, sunucu, yol);
        OturumAyarlari::TKlasorOzellikleri o;
        OturumAyarlari::KonumTanimiAyristir(metin, o);
        EXPECT_EQ(sunucu.isEmpty(), fb::Database::IsLocalPath(metin));
        EXPECT_EQ(o.BaglantiTuru == 0, fb::Database::IsLocalPath(metin));
        // The location dialog keeps an address and a computer name in separate fields. Joined,
        // they must give the server text whichever of them is filled, and nothing for a local
        // path.
        EXPECT_EQ(o.Ip + o.BilgisayarAdi, sunucu);
        EXPECT_EQ(o.Yol, yol);
    }
}

TEST(Yedekleme, UzakServisPortu) {
    const QString d = TestSupport::suiteTempDir() + QStringLiteral("/firebird.conf");
    // Replaces the whole file. The QFile closes when the lambda ends, so the text is on disk
    // before the next read.
    auto yaz = [&](const QString& metin) {
        QFile f(d);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(metin.toUtf8());
    };
    // A missing file reads as the default port 3050, but writing to it is refused and does not
    // create it.
    EXPECT_EQ(UzakServisPortuOku(d + QStringLiteral(".yok")), 3050);
    EXPECT_FALSE(UzakServisPortuYaz(d + QStringLiteral(".yok"), 3051));
    // The commented-out setting does not count as a value when reading, so the default applies.
    // When writing, it marks the place: the line is replaced by the active setting, and the lines
    // around it keep their text and order.
    yaz(QStringLiteral("# ayar\n#RemoteServicePort = 3050\nDefaultDbCachePages = 2048\n"));
    EXPECT_EQ(UzakServisPortuOku(d), 3050);
    ASSERT_TRUE(UzakServisPortuYaz(d, 3051));
    EXPECT_EQ(UzakServisPortuOku(d), 3051);
    QFile f(d);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              QStringLiteral("# ayar\nRemoteServicePort = 3051\nDefaultDbCachePages = 2048\n"));
    f.close();
    // Zero and negative ports are refused.
    EXPECT_FALSE(UzakServisPortuYaz(d, 0));
    EXPECT_FALSE(UzakServisPortuYaz(d, -5));
    // A value that is no number falls back to the default, as a missing one does.
    yaz(QStringLiteral("RemoteServicePort = abc\n"));
    EXPECT_EQ(UzakServisPortuOku(d), 3050);
    // With no RemoteServicePort line, not even a commented one, the writer reports failure and
    // does not add a line of its own.
    yaz(QStringLiteral("DefaultDbCachePages = 2048\n"));
    EXPECT_FALSE(UzakServisPortuYaz(d, 3051));
}

TEST(Yedekleme, PortGirdisi) {
    // Blanks around the number and a plus sign are accepted, but "30a" is refused as a whole and
    // not read as 30. The result 0 stands for every refusal, so it can never be a valid port.
    const std::pair<const char*, int> durumlar[] = {{"abc", 0}, {"0", 0},   {"-5", 0},      {" 3051 ", 3051},
                                                    {"", 0},    {"30a", 0}, {"+3052", 3052}};
    for (const auto& [metin, port] : durumlar) {
        QString ret;
        EXPECT_EQ(PortDegeri(QString::fromLatin1(metin), &ret), port) << metin;
        // The message is filled exactly when the port is refused.
        EXPECT_EQ(ret.isEmpty(), port > 0) << metin;
    }
    QString ret;
    // The two refusals have their own texts: not a number, and a number that is not above 0.
    PortDegeri(QStringLiteral("abc"), &ret);
    EXPECT_EQ(ret, QStringLiteral("Girdiğiniz port değeri geçerli bir sayı değil."));
    PortDegeri(QStringLiteral("-5"), &ret);
    EXPECT_EQ(ret, QStringLiteral("Girdiğiniz port değeri 0'dan yüksek olmalı."));
}

TEST(Yedekleme, YedekVeGeriYuklemeAyniSatirlar) {
    // A folder of the test's own: what a run of it made is gone at its end.
    const QTemporaryDir yer(TestSupport::suiteTempDir() + QStringLiteral("/yedekveri-XXXXXX"));
    ASSERT_TRUE(yer.isValid());
    const QString klasor = yer.path();
    QDir().mkpath(klasor + QStringLiteral("/DATA"));
    const QString vt = YonetimIslemleri::FirmaYiliDosyasi(klasor, 2024, QStringLiteral("ABC"));
    {
        auto db = TestSupport::databaseFor(vt);
        db->CreateDatabase();
        fb::Transaction tr(db.get());
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        db->ExecuteImmediate(
            QStringLiteral("CREATE TABLE CARI (ID INTEGER NOT NULL PRIMARY KEY, UNVANI VARCHAR(60))"), &tr);
        // Firebird makes a new table usable once the transaction that created it commits, so the
        // INSERT below needs a second transaction.
        tr.Commit();
        tr.StartTransaction();
        fb::Statement q(db.get(), &tr);
        q.SetSQL(QStringLiteral("INSERT INTO CARI (ID, UNVANI) VALUES (:ID, :UNVANI)"));
        // One statement is filled and run 250 times; the Turkish letters in the names test the
        // character set on the way through backup and restore.
        for (int i = 1; i <= 250; ++i) {
            q.ParamByName(QStringLiteral("ID"))->SetAsInteger(i);
            q.ParamByName(QStringLiteral("UNVANI"))
                ->SetAsString(QStringLiteral("Çağlar Ticaret Ltd. Şti. %1").arg(i));
            q.ExecQuery();
        }
        tr.Commit();
        // The connection is closed, and the object goes at the end of the block, so the backup
        // below finds the file without a user.
        db->Close();
    }
    TYedeklemeIsi is{vt, YedekDosyaAdi(klasor, 2024, QStringLiteral("ABC"), QDateTime::currentDateTime()),
                     TestSupport::adminUser(), TestSupport::adminPassword()};
    QStringList satirlar;
    QString hata;
    // The callback gets the lines already translated, which is why the checks below look for
    // Turkish text.
    ASSERT_TRUE(YedeklemeYap(
        is, [&](const QString& s) { satirlar << s; }, &hata))
        << hata.toStdString();
    EXPECT_TRUE(QFileInfo(is.YedekDosyasi).size() > 0);
    EXPECT_TRUE(satirlar.contains(QStringLiteral("CARI tablosu yazılıyor")))
        << satirlar.join('\n').toStdString();
    EXPECT_TRUE(satirlar.contains(QStringLiteral("250 adet kayıt yazıldı")));

    // Restored beside the original under a new name, so the count below cannot come from the
    // source database.
    const QString geri = klasor + QStringLiteral("/GERI.FDB");
    fb::Services s;
    s.UserName = TestSupport::adminUser();
    s.Password = TestSupport::adminPassword();
    s.Restore(is.YedekDosyasi, geri, false);
    auto db = TestSupport::databaseFor(geri);
    db->Open();
    fb::Transaction tr(db.get());
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(db.get(), &tr);
    q.SetSQL(QStringLiteral("SELECT COUNT(*), MAX(UNVANI) FROM CARI"));
    q.ExecQuery();
    EXPECT_EQ(q.Fields(0)->AsInteger(), 250);
    // MAX compares text, not numbers: the name ending in 99 sorts after the one ending in 250,
    // because 9 comes after 2.
    EXPECT_EQ(q.Fields(1)->AsString(), QStringLiteral("Çağlar Ticaret Ltd. Şti. 99"));
    q.Close();
    tr.Commit();
    db->Close();

    // A database that is not there: the service fails and says so.
    is.VeritabaniAdi = klasor + QStringLiteral("/DATA/2024YOK.FDB");
    // The empty progress callback must be accepted as well.
    EXPECT_FALSE(YedeklemeYap(is, {}, &hata));
    EXPECT_FALSE(hata.isEmpty());
}

TEST(SistemBilgisi, MetinlerVeDosyalar) {
    // 8192 MB turn into 8 GB, while 2000 MB, which is no whole number of GB, and 1024 MB stay in
    // MB.
    EXPECT_EQ(SistemBilgisi::HafizaMetni(1024, 40), QStringLiteral("Toplam 1024 MB (%40 Boş)"));
    EXPECT_EQ(SistemBilgisi::HafizaMetni(8192, 75), QStringLiteral("Toplam 8 GB (%75 Boş)"));
    EXPECT_EQ(SistemBilgisi::HafizaMetni(2000, 1), QStringLiteral("Toplam 2000 MB (%1 Boş)"));
    // The readers take the root folder as a parameter, so these files replace the real /etc and
    // /proc and the result does not depend on the machine.
    const QString kok = TestSupport::suiteTempDir() + QStringLiteral("/kok");
    QDir().mkpath(kok + QStringLiteral("/etc"));
    QDir().mkpath(kok + QStringLiteral("/proc"));
    auto yaz = [&](const char* yol, const char* metin) {
        QFile f(kok + QLatin1Char('/') + QString::fromLatin1(yol));
        f.open(QIODevice::WriteOnly);
        f.write(metin);
    };
    yaz("etc/os-release",
        "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nVERSION=\"12 "
        "(bookworm)\"\n");
    // Two processor blocks count as two cores; name and maker are shown once.
    yaz("proc/cpuinfo", "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i5\n\n"
                        "processor\t: 1\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i5\n");
    // 1048576 kB are 1024 MB. The free share comes from MemAvailable, not from MemFree: 419430 /
    // 1048576 is just under 40 %, so it has to be rounded and not cut off to 39.
    yaz("proc/meminfo", "MemTotal:        1048576 kB\nMemFree:  100 kB\nMemAvailable:     419430 kB\n");
    // The word size is that of the built program, so the expected text takes it from Qt and holds
    // for 32 and 64 bit.
    EXPECT_EQ(SistemBilgisi::IsletimSistemiBilgisi(kok),
              QStringLiteral("Debian GNU/Linux 12 (bookworm) (%1 bit)").arg(QSysInfo::WordSize));
    EXPECT_EQ(SistemBilgisi::IslemciBilgisi(kok),
              QStringLiteral("Intel(R) Core(TM) i5 - GenuineIntel - [2 Çekirdek]"));
    EXPECT_EQ(SistemBilgisi::HafizaBilgisi(kok), QStringLiteral("Toplam 1024 MB (%40 Boş)"));
    EXPECT_EQ(SistemBilgisi::HafizaBilgisi(kok + QStringLiteral("/yok")), QStringLiteral("Tespit edilemedi"));
    EXPECT_TRUE(SistemBilgisi::IsletimSistemiBilgisi(kok + QStringLiteral("/yok"))
                    .startsWith(QStringLiteral("OS Versiyonu Tespit Edilemedi !")));
}

TEST(Tanimlar, FirmaVeSonCalisilan) {
    // A reference to the one firm record of the process. The first checks need it untouched, and
    // Temizle must bring texts, dates and the numbered fields back to empty.
    Tanimlar::TFirma& f = Tanimlar::Firma();
    EXPECT_TRUE(f.GercekKod.isEmpty());
    EXPECT_EQ(f.Yil, 0);
    EXPECT_TRUE(f.fLogo().isNull());
    f.Kod = QStringLiteral("ABC");
    f.Yil = 2024;
    f.Genel.Unvani = QStringLiteral("Çağlar Ticaret");
    f.FirmaBilgileri[3] = Variant(5);
    f.Donem1 = DateTimeUtils::EncodeDate(2024, 1, 1);
    f.Temizle();
    EXPECT_TRUE(f.Kod.isEmpty());
    EXPECT_TRUE(f.Genel.Unvani.isEmpty());
    EXPECT_TRUE(f.FirmaBilgileri[3].isNull());
    EXPECT_TRUE(f.SubeBilgileri[99].isNull());
    EXPECT_TRUE(f.Donem1.isEmpty());
    // No logo table in this database: the logo stays empty and is asked again next time.
    auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("LOGO"));
    EXPECT_TRUE(f.Logo(db.get()).isNull());
    // No person is marked by -1, no year by 0.
    EXPECT_EQ(Tanimlar::SonCalisilanBilgisi().SonCalisilanPersonelID, -1);
    EXPECT_EQ(Tanimlar::SonCalisilanBilgisi().SonCalisilanYil, 0);
}

TEST(Yedekleme, RestoreKeepsTheOldFirmYearOnEveryFailureOnTheEmbeddedEngine) {
    GeriYuklemeDenemesi::Calistir({});
}

TEST(Yedekleme, TheServiceOutputTellsFailuresTheServiceDoesNotRaise) {
    // The first list is a clean run although a table name contains the word ERROR, so finding that
    // word anywhere in a line is not enough. In a real failure the offending line itself is
    // returned.
    EXPECT_EQ(ServisHatasi({QStringLiteral("gbak:restoring data for table ERRORLOG"),
                            QStringLiteral("gbak:   12 records restored")}),
              QString());
    EXPECT_EQ(ServisHatasi(
                  {QStringLiteral("gbak:restoring table CARI"), QStringLiteral("ERROR: Backup incomplete")}),
              QStringLiteral("ERROR: Backup incomplete"));
    // This line has no error word at all and still counts as a failure.
    EXPECT_FALSE(ServisHatasi({QStringLiteral("Done with volume #0, \"h.fbk\"")}).isEmpty());
    EXPECT_FALSE(
        ServisHatasi({QStringLiteral("gbak: ERROR:unexpected end of file on backup file")}).isEmpty());
}

// Another user saves while the backup runs: the record read before it would not describe what the
// backup holds, so the backup is taken again; when the data keep changing it is refused.
TEST(Yedekleme, ABackupDuringChangesIsTakenAgainUntilItsRecordHolds) {
    const QTemporaryDir yer(TestSupport::suiteTempDir() + QStringLiteral("/degisen-XXXXXX"));
    ASSERT_TRUE(yer.isValid());
    const QString klasor = yer.path();
    const QString vt = klasor + QStringLiteral("/2024ABC.FDB");
    GeriYuklemeDenemesi::VeritabaniYap({}, vt, 40);
    // A second connection plays the other user while the backup runs.
    auto baska = TestSupport::databaseFor(vt);
    baska->Open();
    int eklenen = 0;
    // Adds one row in a transaction of its own and commits it at once, so the change is there for
    // everyone. The counter gives each row a new ID, from 1001 up, and runs on through both halves
    // of the test.
    const auto ekle = [&] {
        fb::Transaction tr(baska.get());
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        baska->ExecuteImmediate(QStringLiteral("INSERT INTO CARI VALUES (%1, 'Yedekleme sırasında eklendi')")
                                    .arg(1000 + ++eklenen),
                                &tr);
        tr.Commit();
    };
    TYedeklemeIsi is{vt, klasor + QStringLiteral("/yedek.fbk"), TestSupport::adminUser(),
                     TestSupport::adminPassword()};
    QString hata;
    // Saved once, while the first backup writes its tables.
    bool eklendi = false;
    ASSERT_TRUE(YedeklemeYap(
        is,
        [&](const QString&) {
            // The first progress line triggers the only insert, in the middle of the first
            // attempt. The next attempt sees quiet data and can be accepted.
            if (!eklendi) ekle();
            eklendi = true;
        },
        &hata))
        << hata.toStdString();
    const QString geri = klasor + QStringLiteral("/GERI.FDB");
    TGeriYuklemeIsi g{{}, is.YedekDosyasi, geri, is.Kullanici, is.Parola, false, {}};
    ASSERT_TRUE(GeriYukle(g, {}, &hata)) << hata.toStdString();
    // The 40 rows made at the start and the one saved during the backup.
    EXPECT_EQ(GeriYuklemeDenemesi::Satirlar({}, geri), 41);

    // Saved during every backup: refused, and no record is left to vouch for the file.
    hata.clear();
    // Each progress line now adds a row, so no attempt finds the data unchanged and the backup has
    // to give up with an error.
    EXPECT_FALSE(YedeklemeYap(
        is, [&](const QString&) { ekle(); }, &hata));
    EXPECT_TRUE(hata.contains(QStringLiteral("değişti"))) << hata.toStdString();
    // The path is the one of the accepted backup above, so a record left over from that run would
    // fail this check as well.
    EXPECT_FALSE(YedekOzetiVar(is.YedekDosyasi));
    baska->Close();
}
