#pragma once
// The restore of a firm-year from backups that are cut short, damaged inside a table's data, of
// another database or whole, on the embedded engine or the test server (also as a server whose
// files are out of reach): the old database is kept byte for byte on every failure with nothing
// left beside it, and the new one is in place on success.
#include "app/start/Yedekleme.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QUuid>
#include <gtest/gtest.h>
#include <optional>

namespace GeriYuklemeDenemesi {

inline QString Baglanti(const QString& Sunucu, const QString& Yol) {
    return Sunucu.isEmpty() ? Yol : Sunucu + u':' + Yol;
}

// A database with the data version table (unless Surumsuz) and Satir rows in CARI.
inline void VeritabaniYap(const QString& Sunucu, const QString& Yol, int Satir, bool Surumsuz = false) {
    auto db = TestSupport::databaseFor(Baglanti(Sunucu, Yol));
    db->CreateDatabase();
    fb::Transaction tr(db.get());
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    if (!Surumsuz) db->ExecuteImmediate(QStringLiteral("CREATE TABLE DBVERSION (VERSION INTEGER)"), &tr);
    db->ExecuteImmediate(
        QStringLiteral("CREATE TABLE CARI (ID INTEGER NOT NULL PRIMARY KEY, UNVANI VARCHAR(80))"), &tr);
    tr.Commit();
    tr.StartTransaction();
    if (!Surumsuz) db->ExecuteImmediate(QStringLiteral("INSERT INTO DBVERSION VALUES (437)"), &tr);
    db->ExecuteImmediate(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO "
                       "BEGIN INSERT INTO CARI VALUES (:I, 'Çağlar Ticaret Ltd. Şti. ' || :I); "
                       "I = I + 1; END END")
            .arg(Satir),
        &tr);
    tr.Commit();
    db->Close();
}

inline int Satirlar(const QString& Sunucu, const QString& Yol) {
    auto db = TestSupport::databaseFor(Baglanti(Sunucu, Yol));
    db->Open();
    fb::Statement q(db.get());
    q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM CARI"));
    q.ExecQuery();
    const int n = q.Fields(0)->AsInteger();
    q.Close();
    db->Close();
    return n;
}

inline QByteArray Ozet(const QString& Yol) {
    QFile f(Yol);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

inline void Calistir(const QString& Sunucu, std::optional<bool> SunucuUzakta = std::nullopt) {
    const QString klasor =
        TestSupport::suiteTempDir() + QStringLiteral("/geri-") + QUuid::createUuid().toString(QUuid::Id128);
    ASSERT_TRUE(QDir().mkpath(klasor + QStringLiteral("/DATA")));
    const QString hedef = klasor + QStringLiteral("/DATA/2024ABC.FDB");
    const QString kaynak = klasor + QStringLiteral("/kaynak.fdb"),
                  baska = klasor + QStringLiteral("/baska.fdb");
    VeritabaniYap(Sunucu, hedef, 5);
    VeritabaniYap(Sunucu, kaynak, 4000);
    VeritabaniYap(Sunucu, baska, 10, true);

    Yedekleme::TGeriYuklemeIsi is{
        Sunucu, {}, hedef, TestSupport::adminUser(), TestSupport::adminPassword(), false, SunucuUzakta};
    QString hata;
    const auto yedekle = [&](const QString& Vt, const QString& Yedek) {
        Yedekleme::TYedeklemeIsi y{Baglanti(Sunucu, Vt), Yedek, is.Kullanici, is.Parola};
        ASSERT_TRUE(Yedekleme::YedeklemeYap(y, {}, &hata)) << hata.toStdString();
    };
    const QString tam = klasor + QStringLiteral("/tam.fbk"),
                  baskaYedek = klasor + QStringLiteral("/baska.fbk");
    yedekle(kaynak, tam);
    yedekle(baska, baskaYedek);
    QFile f(tam);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray butun = f.readAll();
    f.close();

    const QByteArray eski = Ozet(hedef);
    ASSERT_FALSE(eski.isEmpty());
    const QStringList yalnizHedef = QDir(klasor + QStringLiteral("/DATA")).entryList(QDir::Files);
    // Copies of the whole backup, each with the record of what the whole one holds.
    const auto kopya = [&](const QString& Ad, const QByteArray& Icerik) {
        const QString yol = klasor + u'/' + Ad;
        QFile k(yol);
        EXPECT_TRUE(k.open(QIODevice::WriteOnly));
        k.write(Icerik);
        k.close();
        QFile::copy(Yedekleme::YedekOzetiDosyasi(tam), Yedekleme::YedekOzetiDosyasi(yol));
        return yol;
    };
    // Rows 1235 to 1357 taken out of the table's data at their boundaries (the rows around them
    // have texts of the same length, so what remains reads as a whole), and one bit of a text
    // flipped: the service restores both without a complaint. (Numbers without a run of three
    // equal digits: the backup packs such runs.)
    const qsizetype kes = butun.indexOf("ti. 1234") + 8, devam = butun.indexOf("ti. 1357") + 8;
    ASSERT_GT(kes, 8);
    ASSERT_GT(devam, kes);
    QByteArray eksik = butun;
    eksik.remove(kes, devam - kes);
    QByteArray degisik = butun;
    const qsizetype bit = degisik.indexOf("ti. 2468") + 7;
    ASSERT_GT(bit, 7);
    degisik[bit] = char(degisik[bit] ^ 0x01);
    struct {
        const char* Ad;
        QString Yedek;
    } durumlar[] = {{"0 %", kopya(QStringLiteral("kesik0.fbk"), {})},
                    {"10 %", kopya(QStringLiteral("kesik10.fbk"), butun.left(butun.size() / 10))},
                    {"50 %", kopya(QStringLiteral("kesik50.fbk"), butun.left(butun.size() / 2))},
                    {"90 %", kopya(QStringLiteral("kesik90.fbk"), butun.left(butun.size() * 9 / 10))},
                    {"100 rows taken out", kopya(QStringLiteral("eksik.fbk"), eksik)},
                    {"one bit flipped", kopya(QStringLiteral("degisik.fbk"), degisik)},
                    {"another database", baskaYedek}};
    for (const auto& d : durumlar) {
        is.YedekDosyasi = d.Yedek;
        hata.clear();
        EXPECT_FALSE(Yedekleme::GeriYukle(is, {}, &hata)) << d.Ad;
        EXPECT_FALSE(hata.isEmpty()) << d.Ad;
        EXPECT_EQ(Ozet(hedef), eski) << d.Ad << ": " << hata.toStdString();
        EXPECT_EQ(QDir(klasor + QStringLiteral("/DATA")).entryList(QDir::Files), yalnizHedef) << d.Ad;
    }

    // Without its record a backup is restored only when the user agreed to an unchecked restore.
    const QString ozetsiz = klasor + QStringLiteral("/ozetsiz.fbk");
    ASSERT_TRUE(QFile::copy(tam, ozetsiz));
    is.YedekDosyasi = ozetsiz;
    EXPECT_FALSE(Yedekleme::GeriYukle(is, {}, &hata));
    EXPECT_TRUE(hata.contains(QStringLiteral("özeti"))) << hata.toStdString();
    EXPECT_EQ(Ozet(hedef), eski);
    EXPECT_EQ(Satirlar(Sunucu, hedef), 5);

    // In use: refused, the old database as it was.
    {
        auto acik = TestSupport::databaseFor(Baglanti(Sunucu, hedef));
        acik->Open();
        is.YedekDosyasi = tam;
        EXPECT_FALSE(Yedekleme::GeriYukle(is, {}, &hata));
        acik->Close();
        EXPECT_EQ(Satirlar(Sunucu, hedef), 5) << hata.toStdString();
        EXPECT_EQ(QDir(klasor + QStringLiteral("/DATA")).entryList(QDir::Files), yalnizHedef);
    }

    // The whole backup: the new database in place, nothing left beside it.
    QStringList satirlar;
    is.YedekDosyasi = tam;
    ASSERT_TRUE(Yedekleme::GeriYukle(
        is, [&](const QString& s) { satirlar << s; }, &hata))
        << hata.toStdString();
    EXPECT_EQ(Satirlar(Sunucu, hedef), 4000);
    EXPECT_EQ(QDir(klasor + QStringLiteral("/DATA")).entryList(QDir::Files), yalnizHedef);
    EXPECT_FALSE(satirlar.isEmpty());

    // A database that is not there yet is created; a backup without its record goes in when the
    // user agreed.
    is.Veritabani = klasor + QStringLiteral("/DATA/2025ABC.FDB");
    is.YedekDosyasi = ozetsiz;
    is.OzetsizGeriYukle = true;
    ASSERT_TRUE(Yedekleme::GeriYukle(is, {}, &hata)) << hata.toStdString();
    EXPECT_EQ(Satirlar(Sunucu, is.Veritabani), 4000);
}

} // namespace GeriYuklemeDenemesi
