// The SQL monitor on an embedded database: the right to open it, how a report is taken apart and
// filtered, the deferred clearing, and reports read from the monitoring tables of another
// connection's work.
#include "core/lib/KitaplikEkranArayuzu.h"
#include "import/XlsxOkuyucu.h"
#include "modules/tools/screens/Form_SorguMonitoru.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Takes the place of the message windows while a test runs, so that no test stops to wait for a
// click. It records what would have been shown and answers at once with the button
// Kitaplik::VarsayilanDugme picks from the active button and those offered.
class TSessizEkran : public Kitaplik::TEkranArayuzu {
public:
    // Both lists grow by one entry per message, so equal indexes belong to the same message.
    // Nothing here empties them; a test that counts messages clears them first.
    QStringList Basliklar, Metinler;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& Metin, const QString& Baslik, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri& Dugmeler,
                                           Kitaplik::TMesajDugmesi Aktif, const QStringList*) override {
        Basliklar << Baslik;
        Metinler << Metin.toString();
        return Kitaplik::VarsayilanDugme(Aktif, Dugmeler);
    }
};

// Each test gets a database of its own with a filled STOK table and a monitor built on it. Tests
// drive the monitor by calling its steps directly instead of waiting for its timer.
class SorguMonitoruTest : public testing::Test {
protected:
    void SetUp() override {
        Kitaplik::EkranArayuzunuAyarla(&ekran);
        db = TestSupport::createEmbeddedDatabase(QStringLiteral("monitor"));
        db->ExecuteImmediate(
            QStringLiteral("CREATE TABLE STOK (ID INTEGER NOT NULL PRIMARY KEY, AD VARCHAR(20))"));
        // Firebird makes a new table usable only once its DDL is committed, so this commit has to
        // stand between the CREATE and the INSERTs.
        db->DefaultUpdateTransaction()->Commit();
        for (int i = 1; i <= 300; ++i)
            db->ExecuteImmediate(QStringLiteral("INSERT INTO STOK VALUES (%1, 'stok')").arg(i));
        // The rows are committed too, because a second connection reads them and would not see
        // uncommitted work.
        db->DefaultUpdateTransaction()->Commit();
        monitor = std::make_unique<TSorguMonitoru_Sanal>(db.get());
    }
    void TearDown() override {
        // The monitor was built on the raw pointer from db, so it has to go before the database is
        // dropped.
        monitor.reset();
        db->DropDatabase();
        // The registered interface points at a member of this fixture; it is taken back here,
        // before that member is destroyed.
        Kitaplik::EkranArayuzunuAyarla(nullptr);
    }
    // Row and column count from 0. The columns are number, time, application, operation, query
    // kind, table, duration, data and full text. The cell must exist: item() gives null for a
    // missing one, so check the row count first.
    QString Hucre(int Satir, int Sutun) const { return monitor->Liste()->item(Satir, Sutun)->text(); }

    TSessizEkran ekran;
    std::unique_ptr<fb::Database> db;
    std::unique_ptr<TSorguMonitoru_Sanal> monitor;
};

TEST_F(SorguMonitoruTest, YetkisizKullaniciMonitoruAcamaz) {
    using namespace YetkiKontrol;
    // The screens and rights are held outside the fixture, so both are emptied first; a right left
    // by another test would make the refusal below meaningless.
    YetkiEkranlariniTemizle();
    YetkiBilgileriniTemizle();
    ModulKaydi::YetkileriTanit();
    const QString ad = QString::fromLatin1(TSorguMonitoru_Sanal::EkranAdi);
    ASSERT_TRUE(EkranTanimli(ad)) << "an unregistered screen would be open to everyone";
    EXPECT_EQ(SorguMonitoru_SanalOrnegi(db.get()), nullptr);
    ASSERT_FALSE(ekran.Basliklar.isEmpty());
    EXPECT_EQ(ekran.Basliklar.last(), QStringLiteral("YETKİNİZ YOK !"));
    // YetkiEkranTanimiBul is dereferenced directly, which relies on YetkileriTanit having
    // registered the screen above. One true flag among the six is enough for the next call to
    // return a window instead of null.
    YetkiBilgisiEkle(YetkiModulKodu(mdYonetim), YetkiEkranTanimiBul(1101)->Kod, false, true, false, false,
                     false, false, Variant::null());
    TSorguMonitoru_Sanal* m = SorguMonitoru_SanalOrnegi(db.get());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m, SorguMonitoru_SanalOrnegi(db.get())) << "one instance";
    EXPECT_EQ(m->windowTitle(), QStringLiteral("SQL MONİTÖR"));
    // This window is the shared instance, not the fixture's monitor, and it works on db as well;
    // it is deleted here while the database still exists.
    delete m;
    YetkiBilgileriniTemizle();
}

TEST_F(SorguMonitoruTest, RaporCozumlenir) {
    // One report and the parts expected from it. An empty string means the part is absent, and
    // Sure is 0 when the report has no tick count.
    struct Durum {
        const char16_t* Metin;
        const char* Islem;
        const char* Tip;
        const char* Tablo;
        qint64 Sure;
        const char16_t* Veri;
        const char* Uygulama;
    };
    // The table name comes back in capitals, and tabs and line breaks separate words as spaces do.
    // In the second case the first "from" names stok, yet CARI is expected, the table of the inner
    // select. A "delete from" with no name after it gives an empty table, and "7ms" still gives 7.
    // The tick count line goes into Sure and is left out of the data.
    const Durum durumlar[] = {
        {u"[Application: Kavlor]\n: [Execute] UPDATE stok SET AD = 'x'\nexecute tick count 15", "Execute",
         "UPDATE", "STOK", 15, u"UPDATE stok SET AD = 'x'", "Kavlor"},
        {u"\n: [Prepare] select a.id\n\tfrom  stok s join cari a on a.id = s.id\nwhere a.id in (select id "
         u"from\tcari c)",
         "Prepare", "SELECT", "CARI", 0,
         u"select a.id\n\tfrom  stok s join cari a on a.id = s.id\nwhere a.id in (select id from\tcari c)",
         ""},
        {u": [Execute] INSERT INTO FATURA (ID) VALUES (1)", "Execute", "INSERT", "FATURA", 0,
         u"INSERT INTO FATURA (ID) VALUES (1)", ""},
        {u": [Execute] delete from\nexecute tick count 7ms", "Execute", "DELETE", "", 7, u"delete from", ""},
        {u": [Commit] 12", "Commit", "", "", 0, u"12", ""},
    };
    for (const Durum& d : durumlar) {
        const TSorguRaporu r = SorguRaporunuCoz(QString::fromUtf16(d.Metin));
        SCOPED_TRACE(QString::fromUtf16(d.Metin).toStdString());
        EXPECT_EQ(r.Islem, QLatin1String(d.Islem));
        EXPECT_EQ(r.SorguTipi, QLatin1String(d.Tip));
        EXPECT_EQ(r.TabloAdi, QLatin1String(d.Tablo));
        EXPECT_EQ(r.Sure, d.Sure);
        EXPECT_EQ(r.VeriSonuc, QString::fromUtf16(d.Veri));
        EXPECT_EQ(r.Uygulama, QLatin1String(d.Uygulama));
    }
}

TEST_F(SorguMonitoruTest, SatirlarSuzgeclerVeTemizleme) {
    const QDateTime zaman(QDate(2026, 3, 1), QTime(10, 0));
    monitor->RaporIsle(QStringLiteral(": [Execute] UPDATE STOK SET AD = 'x'\nexecute tick count 15"), zaman);
    ASSERT_EQ(monitor->Liste()->rowCount(), 1);
    EXPECT_EQ(Hucre(0, 0), QStringLiteral("1."));
    EXPECT_EQ(Hucre(0, 6), QStringLiteral("00:00:00.015"));
    // The tick count line is cut from the data column but kept in the full text, so the original
    // report stays readable.
    EXPECT_FALSE(Hucre(0, 7).contains(QStringLiteral("tick count")));
    EXPECT_TRUE(Hucre(0, 8).endsWith(QStringLiteral("execute tick count 15")));
    EXPECT_TRUE(monitor->listeupdate) << "the list waits for the timer to redraw";
    monitor->ZamanlayiciAdimi();
    EXPECT_FALSE(monitor->listeupdate);
    EXPECT_FALSE(monitor->KayitGeldi);

    monitor->RaporIsle(QStringLiteral(": [Execute] SELECT * FROM RDB$RELATIONS"), zaman);
    EXPECT_EQ(monitor->Liste()->rowCount(), 1) << "system tables are dropped";
    // The box counts only for reports that arrive afterwards: the one dropped above does not come
    // back, so the next report makes 2 rows, not 3.
    monitor->Kutu(QStringLiteral("chkSistem"))->setChecked(true);
    monitor->RaporIsle(QStringLiteral(": [Execute] SELECT * FROM RDB$RELATIONS"), zaman);
    EXPECT_EQ(monitor->Liste()->rowCount(), 2);
    for (const char* k : {"chkSelect", "chkInsert", "chkUpdate", "chkDelete"})
        monitor->Kutu(QString::fromLatin1(k))->setChecked(false);
    // The DELETE is dropped because its box is off. The commit has no query kind for those boxes
    // to match, so the count goes from 2 to 3.
    monitor->RaporIsle(QStringLiteral(": [Execute] DELETE FROM STOK"), zaman);
    monitor->RaporIsle(QStringLiteral(": [Commit] 5"), zaman);
    EXPECT_EQ(monitor->Liste()->rowCount(), 3) << "a commit is never dropped by the kind filters";
    // Of the three rows only the UPDATE carried a tick count, so the footer shows its 15 ms; the
    // text ends with the number of rows.
    EXPECT_TRUE(monitor->AltBilgi()->text().contains(QStringLiteral("00:00:00.015")));
    EXPECT_TRUE(monitor->AltBilgi()->text().endsWith(QStringLiteral("3")));

    monitor->Baslat();
    monitor->Temizle();
    EXPECT_EQ(monitor->Liste()->rowCount(), 3) << "clearing waits for the timer while it runs";
    monitor->ZamanlayiciAdimi();
    EXPECT_EQ(monitor->Liste()->rowCount(), 0);
    monitor->Durdur();
}

TEST_F(SorguMonitoruTest, IzlemeKumesiKutulardan) {
    using M = TSorguMonitoru_Sanal;
    // The boxes as the window opens: execute, connect and transaction are on, prepare is off.
    EXPECT_EQ(monitor->IzlemeKumesi(), M::izExecute | M::izConnect | M::izTransaction);
    monitor->Kutu(QStringLiteral("chkPrepare"))->setChecked(true);
    monitor->Kutu(QStringLiteral("chkConnect"))->setChecked(false);
    EXPECT_EQ(monitor->IzlemeKumesi(), M::izPrepare | M::izExecute | M::izTransaction);
}

TEST_F(SorguMonitoruTest, BaskaBaglantininIsleriIzlenir) {
    monitor->Baslat();
    const int once = monitor->Liste()->rowCount();
    EXPECT_EQ(once, 0) << "what already stood at the start is not reported";

    // A second connection to the same database file, since the monitor is to report work done
    // outside its own connection.
    auto d = TestSupport::databaseFor(db->DBName);
    d->Open();
    // Declared after the connection and before the statement, so that destruction runs statement,
    // transaction, connection.
    fb::Transaction tr(d.get());
    tr.TRParams = fb::Transaction::ReadParams();
    fb::Statement s(d.get(), &tr);
    s.SetSQL(QStringLiteral("SELECT ID, AD FROM STOK"));
    s.ExecQuery(); // the cursor stays open: the statement is still at work
    // One refresh has to report the connection, its transaction and its statement together, as all
    // three appeared after Baslat.
    monitor->Yenile();
    QStringList islemler;
    // Stays -1 when no row matches, which the ASSERT_GE below catches before the index is used.
    int sorgu = -1;
    for (int i = 0; i < monitor->Liste()->rowCount(); ++i) {
        islemler << Hucre(i, 3);
        if (Hucre(i, 3) == QLatin1String("Execute") && Hucre(i, 5) == QLatin1String("STOK")) sorgu = i;
    }
    EXPECT_TRUE(islemler.contains(QStringLiteral("Connect"))) << islemler.join(u',').toStdString();
    EXPECT_TRUE(islemler.contains(QStringLiteral("Start transaction")));
    ASSERT_GE(sorgu, 0) << islemler.join(u',').toStdString();
    EXPECT_EQ(Hucre(sorgu, 4), QStringLiteral("SELECT"));

    // Also the starting index of the last loop, which looks only at rows added after this point.
    const int sonra = monitor->Liste()->rowCount();
    monitor->Yenile();
    EXPECT_EQ(monitor->Liste()->rowCount(), sonra) << "an unchanged state reports nothing new";
    s.Close();
    tr.Commit();
    monitor->Yenile();
    bool bitti = false;
    for (int i = sonra; i < monitor->Liste()->rowCount(); ++i)
        bitti = bitti || Hucre(i, 3) == QLatin1String("End transaction");
    EXPECT_TRUE(bitti);
    monitor->Durdur();
}

// "Excel'e Gönder": the shown rows as a sheet (the duration a number of milliseconds), as a text
// (the duration as shown), and any other extension told without a file.
TEST_F(SorguMonitoruTest, SatirlarDosyayaAktarilir) {
    const QDateTime zaman(QDate(2026, 3, 1), QTime(10, 0));
    // The Turkish letters show whether the text survives the export; ğ and ş do not exist in
    // Latin-1.
    monitor->RaporIsle(QStringLiteral("[Application: Kavlor]\n: [Execute] UPDATE STOK SET AD = 'ğüşiöç'\n"
                                      "execute tick count 15"),
                       zaman);
    monitor->RaporIsle(QStringLiteral(": [Execute] SELECT * FROM RDB$RELATIONS"), zaman); // dropped
    monitor->RaporIsle(QStringLiteral(": [Commit] 5"), zaman);
    ASSERT_EQ(monitor->Liste()->rowCount(), 2);
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());

    const QString xlsx = klasor.filePath(QStringLiteral("monitor.xlsx"));
    ASSERT_TRUE(monitor->DisaAktar(xlsx));
    const XlsxOkuyucu::TCalismaSayfasi sayfa = XlsxOkuyucu::IlkSayfayiOku(xlsx);
    ASSERT_EQ(sayfa.SatirSayisi(), 3) << "the header and the two shown rows";
    ASSERT_EQ(sayfa.SutunSayisi(), 9);
    // In the order of the list's columns. The sheet counts rows and columns from 1, so list column
    // c is sheet column c + 1 and the first report is in row 2.
    const QStringList basliklar = {"Sıra No.",
                                   "Zaman",
                                   "Uygulama",
                                   "İşlem",
                                   "Sorgu Tipi",
                                   "Tablo Adı",
                                   "İşlem Süresi (Milisaniye)",
                                   "Veri / Sonuç",
                                   "Tam Açıklama"};
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(sayfa.Hucre(1, c + 1).toString(), basliklar.at(c));
    EXPECT_EQ(sayfa.Hucre(2, 1).toString(), QStringLiteral("1."));
    EXPECT_EQ(sayfa.Hucre(2, 2).toString(), QStringLiteral("01.03.2026 10:00:00"));
    EXPECT_EQ(sayfa.Hucre(2, 3).toString(), QStringLiteral("Kavlor"));
    EXPECT_EQ(sayfa.Hucre(2, 5).toString(), QStringLiteral("UPDATE"));
    EXPECT_EQ(sayfa.Hucre(2, 6).toString(), QStringLiteral("STOK"));
    // The sheet holds the plain 15 where the list shows 00:00:00.015; the commit, which has no
    // tick count, gives 0.
    EXPECT_EQ(sayfa.Hucre(2, 7).toDouble(), 15.0);
    EXPECT_EQ(sayfa.Hucre(2, 8).toString(), QStringLiteral("UPDATE STOK SET AD = 'ğüşiöç'"));
    EXPECT_EQ(sayfa.Hucre(3, 4).toString(), QStringLiteral("Commit"));
    EXPECT_EQ(sayfa.Hucre(3, 7).toDouble(), 0.0);

    const QString metin = klasor.filePath(QStringLiteral("monitor.txt"));
    ASSERT_TRUE(monitor->DisaAktar(metin));
    QFile f(metin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the \r\n endings are really checked. Empty parts
    // are skipped, so an ending after the last row does not count as a fourth line.
    const QStringList satirlar =
        QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(satirlar.size(), 3);
    EXPECT_EQ(satirlar.at(1).split(u'\t').value(6), QStringLiteral("00:00:00.015"));

    // Emptied so that the single message counted below can come only from the refused export.
    ekran.Metinler.clear();
    const QString doc = klasor.filePath(QStringLiteral("monitor.doc"));
    EXPECT_FALSE(monitor->DisaAktar(doc));
    EXPECT_FALSE(QFile::exists(doc));
    ASSERT_EQ(ekran.Metinler.size(), 1);
    EXPECT_EQ(ekran.Metinler.last(), QStringLiteral("Belirtiğiniz formatta aktarma yapılamamaktadır."));
}

} // namespace
