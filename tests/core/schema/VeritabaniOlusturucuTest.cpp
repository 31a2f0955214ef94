// Creating and upgrading a database from its design on embedded databases.
#include "tests/core/schema/SemaTestOrtami.h"
#include "tests/support/SahteVeriMesajlari.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace VeriTasarimi;
using namespace SemaTestOrtami;

namespace {

// Gives each test two records of what a schema run did: the SQL texts seen by the hook and the
// messages meant for the user. A test clears ddl before the step it wants to look at, otherwise
// statements from earlier opens would be counted too.
class Sema : public ::testing::Test {
protected:
    // Declared first, so it is destroyed last, after the lists and message receivers below it.
    TKancaTemizleyici temizleyici;
    QStringList ddl;
    // Has to stand before the two message receivers: members are initialised in the order of
    // declaration, and ekranMesajlari is built from this list.
    QStringList mesajlar;
    TSemaMesajlari ekranMesajlari{mesajlar};
    TSahteVeriMesajlari duzMesajlar{[this](const QString& m) { mesajlar << m; }};
    void SetUp() override {
        // The hook lives outside the fixture while the lambda holds this, so it must not be called
        // once the test object is gone.
        SemaSQLKancasi = [this](const QString& s) { ddl << s; };
    }
};

// Puts the connection errors first, then one line for each failed statement in the form "object:
// SQL -> error". The result is empty when nothing failed. Most tests only print it with a failed
// check, but the test for files that are not databases also searches it.
QString Hatalar(const TFirebirdDatabaseDesigner& d) {
    QStringList r = d.VeritabaniBaglantiHatalari.items();
    for (const auto& h : d.DDLHatalari)
        r << h.Nesne + ": " + h.SQL + " -> " + h.Hata;
    return r.join('\n');
}

} // namespace

TEST_F(Sema, MissingManagementDatabaseIsCreatedThenLeftAlone) {
    const QString yol = TestSupport::newDatabasePath("YONETIM");
    TTasarim t;
    t.YonetimYukle();
    ASSERT_TRUE(t.Ac(yol, 7)) << Hatalar(t.D()).toStdString();
    // -1 means that there was no version before this open, since the file did not exist.
    EXPECT_EQ(t.D().Version_Eski, -1);
    EXPECT_EQ(t.D().Version_Yeni, 7);
    EXPECT_EQ(Tablolar(yol), QStringList({"DBVERSION", "FIRMALAR", "KULLANICILAR", "YETKI", "YETKILER",
                                          "YETKI_DETAY", "YONETICI"}));
    // A DURUM of 0 means that no upgrade is under way; the refusal tests below set it to 1.
    EXPECT_EQ(Satirlar(yol, "SELECT VERSION, DURUM FROM DBVERSION"), QStringList{"7|0"});
    EXPECT_EQ(Satirlar(yol, "SELECT MON$PAGE_SIZE, MON$SQL_DIALECT FROM MON$DATABASE"),
              QStringList{"4096|3"});
    // Built without a flush at each statement, the database writes through to the disk once made.
    EXPECT_EQ(Satirlar(yol, "SELECT MON$FORCED_WRITES FROM MON$DATABASE"), QStringList{"1"});
    EXPECT_EQ(Satirlar(yol, "SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE"), QStringList{"WIN1254"});
    EXPECT_EQ(Kolonlar(yol, "YETKI_DETAY").size(), 11);
    // Booleans of the management design are SMALLINT 1/0; texts WIN1254 with PXW_TURK.
    EXPECT_EQ(Satirlar(yol,
                       "SELECT f.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON "
                       "f.RDB$FIELD_NAME=rf.RDB$FIELD_SOURCE WHERE rf.RDB$RELATION_NAME='KULLANICILAR' AND "
                       "rf.RDB$FIELD_NAME='MUHASEBECI'"),
              QStringList{"7"});
    // Collation numbers are only unique within a character set, so the join needs both the
    // collation and the character set id.
    EXPECT_EQ(
        Satirlar(yol,
                 "SELECT TRIM(c.RDB$COLLATION_NAME) FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON "
                 "f.RDB$FIELD_NAME=rf.RDB$FIELD_SOURCE JOIN RDB$COLLATIONS c ON "
                 "c.RDB$COLLATION_ID=rf.RDB$COLLATION_ID AND c.RDB$CHARACTER_SET_ID=f.RDB$CHARACTER_SET_ID "
                 "WHERE rf.RDB$RELATION_NAME='FIRMALAR' AND rf.RDB$FIELD_NAME='UNVANI'"),
        QStringList{"PXW_TURK"});
    EXPECT_EQ(Satirlar(yol, "SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN "
                            "('TRG_KULLANICI_DEGISTI','TG_FIRMALAR_ID')"),
              QStringList{"2"});
    // The auto-increment key and the default of YETKI_ID work.
    Calistir(yol, {"INSERT INTO YETKILER (KULLANICI_KODU) VALUES ('ADMIN')"});
    // The INSERT names neither column, so both values come from the database itself.
    EXPECT_EQ(Satirlar(yol, "SELECT ID, YETKI_ID FROM YETKILER"), QStringList{"1|-1"});

    // Cleared so that the list holds only what the following opens run. It is not cleared again
    // before the open at version 5, so the empty check there covers both.
    ddl.clear();
    QElapsedTimer sure;
    sure.start();
    ASSERT_TRUE(t.Ac(yol, 7)) << Hatalar(t.D()).toStdString();
    // With nothing to do, the second open should be quick; two seconds is a generous limit.
    EXPECT_LT(sure.elapsed(), 2000);
    EXPECT_TRUE(ddl.isEmpty()) << ddl.join("\n").toStdString();
    EXPECT_EQ(t.D().Version_Eski, 7);
    EXPECT_EQ(t.D().Version_Yeni, 7);

    // A newer database is left as it is; the caller refuses it.
    ASSERT_TRUE(t.Ac(yol, 5));
    EXPECT_TRUE(ddl.isEmpty());
    // The open succeeds, and the caller can tell from 7 being greater than the requested 5 that
    // the database is newer.
    EXPECT_EQ(t.D().Version_Eski, 7);
}

// The database is first made at version 1 and then altered by hand, so that the upgrade meets
// columns and tables the design does not know. Names beginning with USR_ are left alone by the
// upgrade, other unknown columns are dropped, and other unknown tables only go when asked.
TEST_F(Sema, UpgradeAddsWidensRefusesNarrowingAndDropsWhatTheDesignLost) {
    const QString yol = TestSupport::newDatabasePath("YUKSELT");
    TTasarim t;
    t.YonetimYukle();
    ASSERT_TRUE(t.Ac(yol, 1)) << Hatalar(t.D()).toStdString();
    // The column usr_Ozel is written without quotes, so Firebird stores it as USR_OZEL; the prefix
    // is therefore seen in capitals.
    Calistir(yol, {"INSERT INTO FIRMALAR (YIL, FIRMA_KODU, UNVANI) VALUES (2026, '01', 'Örnek Ticaret')",
                   "ALTER TABLE FIRMALAR ADD ESKI_ALAN INTEGER", "ALTER TABLE FIRMALAR ADD usr_Ozel INTEGER",
                   "CREATE TABLE ESKI_TABLO (A INTEGER)", "CREATE TABLE USR_TABLO (A INTEGER)"});

    TFirebirdTableCreator* f = t.Tasarim.TabloBul("FIRMALAR");
    // Three kinds of change in one table: a new column, a wider one, and one narrowed from 25 to
    // 10.
    f->FieldDefs().Add("VERGI_NO", fbtString, 11, false, 0, false);
    f->FieldDefs().Bul("UNVANI")->Size = 250;
    f->FieldDefs().Bul("SUBE_KODU")->Size = 10;
    ddl.clear();
    ASSERT_TRUE(t.Ac(yol, 2)) << Hatalar(t.D()).toStdString();
    EXPECT_EQ(t.D().Version_Eski, 1);
    EXPECT_EQ(t.D().Version_Yeni, 2);
    // ESKI_ALAN is gone and USR_OZEL has stayed. VERGI_NO comes last because the upgrade added it
    // after the columns that were already there.
    EXPECT_EQ(Kolonlar(yol, "FIRMALAR"), QStringList({"ID", "YIL", "FIRMA_KODU", "SUBE_KODU",
                                                      "DEPARTMAN_KODU", "UNVANI", "USR_OZEL", "VERGI_NO"}));
    // Sorted by column name, SUBE_KODU comes first: 25 is the length that was not narrowed, 250
    // the widened UNVANI.
    EXPECT_EQ(Satirlar(yol, "SELECT f.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON "
                            "f.RDB$FIELD_NAME=rf.RDB$FIELD_SOURCE WHERE rf.RDB$RELATION_NAME='FIRMALAR' AND "
                            "rf.RDB$FIELD_NAME IN ('UNVANI','SUBE_KODU') ORDER BY rf.RDB$FIELD_NAME"),
              QStringList({"25", "250"}));
    // The refused narrowing gives one message but does not fail the open, and the version still
    // moves to 2.
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_EQ(mesajlar[0], "FIRMALAR: SUBE_KODU alanının 25 olan uzunluğunu 10 olarak küçültemezsiniz.");
    // The row written before the upgrade keeps its values, so the widened column was not made anew
    // and left empty.
    EXPECT_EQ(Satirlar(yol, "SELECT FIRMA_KODU, UNVANI FROM FIRMALAR"), QStringList{"01|Örnek Ticaret"});
    // Tables the design lacks stay without the switch.
    EXPECT_TRUE(Tablolar(yol).contains("ESKI_TABLO"));

    // The third argument is the switch that lets tables missing from the design be dropped.
    // USR_TABLO is missing from it too, yet its prefix keeps it.
    ASSERT_TRUE(t.Ac(yol, 3, true)) << Hatalar(t.D()).toStdString();
    EXPECT_FALSE(Tablolar(yol).contains("ESKI_TABLO"));
    EXPECT_TRUE(Tablolar(yol).contains("USR_TABLO"));
    EXPECT_TRUE(Tablolar(yol).contains("DBVERSION"));
}

TEST_F(Sema, UnfinishedUpgradeRefusesTheOpenUntilTheRepairSwitch) {
    const QString yol = TestSupport::newDatabasePath("DURUM");
    TTasarim t;
    t.YonetimYukle();
    ASSERT_TRUE(t.Ac(yol, 1));
    // Imitates an upgrade that marked the database and never came to its end.
    Calistir(yol, {"UPDATE DBVERSION SET DURUM=1"});
    ddl.clear();
    // Refused even when the version is current.
    for (int versiyon : {1, 2}) {
        // Version 1 is the current one and version 2 would need an upgrade; the mark stops both.
        EXPECT_FALSE(t.Ac(yol, versiyon));
        // The whole list is compared, and it holds a single entry on the second pass too, so each
        // open starts with a fresh error list.
        EXPECT_EQ(t.D().VeritabaniBaglantiHatalari.items(),
                  QStringList{"Veritabanı şu anda güncellenmektedir. Lütfen daha sonra giriş yapınız."});
    }
    // A refused open sends no statement through the hook, not even one that touches the mark.
    EXPECT_TRUE(ddl.isEmpty());
    // The switch lets the upgrade run despite the mark, and a successful run writes the new
    // version and sets DURUM back to 0.
    GuncellemeDuzeltZorla = true;
    ASSERT_TRUE(t.Ac(yol, 2)) << Hatalar(t.D()).toStdString();
    EXPECT_EQ(Satirlar(yol, "SELECT VERSION, DURUM FROM DBVERSION"), QStringList{"2|0"});
    GuncellemeDuzeltZorla = false;
    // The switch is off again here: the open succeeds because the repair cleared the mark.
    EXPECT_TRUE(t.Ac(yol, 2));
}

// One table cannot be created, and the test follows what happens to the other tables, the version
// and the mark, then repeats the same upgrade once the cause is gone.
TEST_F(Sema, FailedStatementIsReportedAndTheVersionStaysOld) {
    const QString yol = TestSupport::newDatabasePath("HATA");
    TTasarim t;
    t.YonetimYukle();
    ASSERT_TRUE(t.Ac(yol, 1));
    // This row must still be there after the failed and the repeated upgrade.
    Calistir(yol, {"INSERT INTO KULLANICILAR (KOD) VALUES ('ADMIN')"});
    // A new table in the middle of the design with a reserved word for a column name.
    TFirebirdTableCreator* yeni = t.D().Add();
    yeni->TableName = QStringLiteral("AJANDA");
    yeni->FieldDefs().AddPrimary("ID", fbtAutoInc, 0, 0);
    yeni->FieldDefs().Add("POSITION", fbtInteger, 0, false, 0, false);
    // A harmless change to another table shows that one failed statement does not stop the rest.
    t.Tasarim.TabloBul("YETKI")->FieldDefs().Add("ACIKLAMA", fbtString, 40, false, 0, false);

    // Without quoting, the column name POSITION makes the CREATE TABLE statement fail.
    AyrilmisKelimeleriTirnakla = false;
    EXPECT_FALSE(t.Ac(yol, 2));
    EXPECT_TRUE(
        t.D().VeritabaniBaglantiHatalari.items().contains("AJANDA Tablosu Oluşturulamadı/Güncellenemedi."))
        << Hatalar(t.D()).toStdString();
    // An assertion and not an expectation, because the next lines read the first element.
    ASSERT_FALSE(t.D().DDLHatalari.empty());
    EXPECT_EQ(t.D().DDLHatalari[0].Nesne, "AJANDA");
    EXPECT_TRUE(t.D().DDLHatalari[0].SQL.startsWith("CREATE TABLE AJANDA ("));
    // Both the reported version and the stored one stay at 1, so a caller does not take the half
    // done upgrade for a finished one.
    EXPECT_EQ(t.D().Version_Yeni, 1);
    // Not stamped, not left marked: the next open tries again.
    EXPECT_EQ(Satirlar(yol, "SELECT VERSION, DURUM FROM DBVERSION"), QStringList{"1|0"});
    // The statements around the failure went through.
    EXPECT_TRUE(Kolonlar(yol, "YETKI").contains("ACIKLAMA"));

    AyrilmisKelimeleriTirnakla = true;
    // The design and the target version are the same as in the failed attempt. The column ACIKLAMA
    // is already there from it, so the repeat must cope with work that is partly done.
    ASSERT_TRUE(t.Ac(yol, 2)) << Hatalar(t.D()).toStdString();
    EXPECT_EQ(Kolonlar(yol, "AJANDA"), QStringList({"ID", "POSITION"}));
    EXPECT_EQ(Satirlar(yol, "SELECT VERSION, DURUM FROM DBVERSION"), QStringList{"2|0"});
    EXPECT_EQ(Satirlar(yol, "SELECT KOD FROM KULLANICILAR"), QStringList{"ADMIN"});
}

// Builds a small design in code whose objects depend on each other, then opens the database at
// versions 1, 2 and 3: first to make everything, then with no change, then with one change and one
// removal.
TEST_F(Sema, IndexesKeysTriggersProceduresAndViewsFollowTheDesign) {
    const QString yol = TestSupport::newDatabasePath("NESNE");
    TTasarim t;
    TFirebirdDatabaseDesigner& d = t.D();
    TFirebirdTableCreator* cari = d.Add();
    cari->TableName = "CARI";
    cari->FieldDefs().AddPrimary("ID", fbtAutoInc, 0, 0);
    cari->FieldDefs().Add("KODU", fbtString, 15, true, 0, false);
    cari->FieldDefs().Add("BAKIYE", fbtCurrency, 0, false, 0, false);
    // Firebird lets a foreign key refer only to columns under a primary key or unique constraint;
    // a unique index alone is not enough. As FK_HAREKET_CARI refers to KODU, this index has to be
    // made as a constraint.
    cari->IndexDefs().Add("IND_CARI_KODU", "KODU", {fixUnique});
    cari->IndexDefs().Add("IND_CARI_BAKIYE", "BAKIYE", {fixDescending});
    TFirebirdTrigger* tr = cari->Triggers().Add();
    // The code text starts after the head of the statement: it holds neither the trigger name nor
    // the table.
    tr->Name = "CARI_DEGISTI";
    tr->Code.SetText(
        "ACTIVE AFTER INSERT OR UPDATE POSITION 0\nAS\nbegin\n  POST_EVENT 'CARI_DEGISTI';\nend");
    TFirebirdTableCreator* har = d.Add();
    har->TableName = "HAREKET";
    har->FieldDefs().AddPrimary("ID", fbtAutoInc, 0, 0);
    har->FieldDefs().Add("CARI_KODU", fbtString, 15, false, 0, false);
    har->ForeignKeys().Add("FK_HAREKET_CARI", "CARI_KODU", "CARI", "KODU", fktCascade, fktNoAction, {},
                           isAsc);
    // The procedure selects from V_CARI, so it cannot be created while the view does not exist.
    TFirebirdStoredProcedure* p = d.Prosedurler().Add();
    p->Name = "SP_CARI_SAYISI";
    p->Code.SetText(
        "RETURNS (SAYI INTEGER)\nAS\nbegin\n  SELECT COUNT(*) FROM V_CARI INTO :SAYI;\n  suspend;\nend");
    TVeriTasarimiView* v = d.Viewler().Add();
    v->ViewName = "V_CARI";
    v->ViewSQL.SetText("AS\nSELECT ID, KODU FROM CARI");

    // The procedure reads the view, which is made after it: the retry after the views makes it.
    ASSERT_TRUE(t.Ac(yol, 1)) << Hatalar(d).toStdString();
    // The referenced key became a UNIQUE constraint.
    EXPECT_EQ(Satirlar(yol, "SELECT TRIM(RDB$CONSTRAINT_TYPE) FROM RDB$RELATION_CONSTRAINTS WHERE "
                            "RDB$CONSTRAINT_NAME IN ('IND_CARI_KODU','FK_HAREKET_CARI') ORDER BY 1"),
              QStringList({"FOREIGN KEY", "UNIQUE"}));
    // In RDB$INDICES an index type of 1 marks a descending index.
    EXPECT_EQ(Satirlar(yol, "SELECT RDB$INDEX_TYPE FROM RDB$INDICES WHERE RDB$INDEX_NAME='IND_CARI_BAKIYE'"),
              QStringList{"1"});
    // The CARI row has to come first, otherwise the foreign key would refuse the HAREKET row.
    Calistir(yol, {"INSERT INTO CARI (KODU) VALUES ('C1')", "INSERT INTO HAREKET (CARI_KODU) VALUES ('C1')"});
    // The value 1 passes through the view and the procedure, which shows that the retried
    // procedure really works.
    EXPECT_EQ(Satirlar(yol, "SELECT SAYI FROM SP_CARI_SAYISI"), QStringList{"1"});

    // Nothing changed: nothing is run again, not even at a new version.
    ddl.clear();
    ASSERT_TRUE(t.Ac(yol, 2)) << Hatalar(d).toStdString();
    // Stamping the new version is the only work allowed here; a trigger, view or procedure made
    // again would show up in the list.
    for (const QString& s : ddl)
        EXPECT_TRUE(s.startsWith("UPDATE DBVERSION")) << s.toStdString();

    // A changed trigger body is altered; an index the design dropped is dropped.
    tr->Code.SetText(
        "ACTIVE AFTER INSERT OR UPDATE POSITION 0\nAS\nbegin\n  POST_EVENT 'CARI_DEGISTI2';\nend");
    // Position 1 is IND_CARI_BAKIYE, the second index added above.
    cari->IndexDefs().Delete(1);
    // An index the design never had, made by hand with the USR_ prefix, to be compared with the
    // one the design has dropped.
    Calistir(yol, {"CREATE INDEX USR_IND_CARI ON CARI(BAKIYE)"});
    ddl.clear();
    ASSERT_TRUE(t.Ac(yol, 3)) << Hatalar(d).toStdString();
    // The filter matches parts of a statement; a count of 1 means that the changed trigger was
    // altered once and not again in a later pass.
    EXPECT_TRUE(ddl.filter("ALTER TRIGGER CARI_DEGISTI").size() == 1) << ddl.join("\n").toStdString();
    EXPECT_TRUE(ddl.filter("DROP INDEX IND_CARI_BAKIYE").size() == 1);
    EXPECT_TRUE(Satirlar(yol, "SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME='IND_CARI_BAKIYE'").isEmpty());
    EXPECT_EQ(Satirlar(yol, "SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME='USR_IND_CARI'").size(), 1);
    // The key and its referenced constraint were left alone.
    EXPECT_TRUE(ddl.filter("CONSTRAINT").isEmpty()) << ddl.join("\n").toStdString();
    EXPECT_EQ(Satirlar(yol, "SELECT COUNT(*) FROM HAREKET"), QStringList{"1"});
}

// A file that is already there but holds no database must be neither opened nor replaced by a new
// one.
TEST_F(Sema, AFileThatIsNotADatabaseIsToldAndLeftAsItIs) {
    // Nothing, a short text, and a run of zero bytes longer than several database pages of 4096.
    const std::pair<const char*, QByteArray> durumlar[] = {{"empty", QByteArray()},
                                                           {"text", QByteArray("bu bir veritabanı değil\n")},
                                                           {"zeros", QByteArray(20000, '\0')}};
    for (const auto& [ad, icerik] : durumlar) {
        const QString yol = TestSupport::newDatabasePath(QStringLiteral("BOZUK"));
        {
            // The inner block closes the file, so its content is on disk and the handle is free
            // before the open.
            QFile f(yol);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(icerik);
        }
        TTasarim t;
        t.YonetimYukle();
        EXPECT_FALSE(t.Ac(yol, 7)) << ad;
        const QString hatalar = Hatalar(t.D());
        EXPECT_TRUE(hatalar.contains(QStringLiteral("Firebird veritabanı değil")))
            << ad << " " << hatalar.toStdString();
        // The user must not be shown an error about a file that already exists, which an attempt
        // to create the database over it would raise.
        EXPECT_FALSE(hatalar.contains(QStringLiteral("exists"), Qt::CaseInsensitive)) << ad;
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ad;
        // The bytes are compared with what was written, so even a partly overwritten file would be
        // noticed.
        EXPECT_EQ(f.readAll(), icerik) << ad;
    }
}

TEST_F(Sema, ANewDatabaseWithoutVersionOnlyExists) {
    const QString yol = TestSupport::newDatabasePath("BOS");
    TTasarim t;
    t.YonetimYukle();
    // The version asked for is 0: the file is made, but none of the tables of the loaded design.
    ASSERT_TRUE(t.D().CreateDataBase(yol, true, 0, true, false, false, "", TestSupport::adminPassword()));
    EXPECT_TRUE(Tablolar(yol).isEmpty());
    EXPECT_GT(QFileInfo(yol).size(), 0);
}

TEST_F(Sema, NewVersionNotWrittenWhenAskedButTheMarkIsCleared) {
    const QString yol = TestSupport::newDatabasePath("KAYDETME");
    TTasarim t;
    t.YonetimYukle();
    ASSERT_TRUE(
        t.D().CreateDataBase(yol, true, 4, true, true, false, "SYSDBA", TestSupport::adminPassword()));
    // Both versions stay at -1, because no version was there before and none was written.
    EXPECT_EQ(t.D().Version_Eski, -1);
    EXPECT_EQ(t.D().Version_Yeni, -1);
    EXPECT_TRUE(Tablolar(yol).contains("KULLANICILAR"));
    // The DBVERSION row exists with an empty version, and its DURUM is 0, so the database is not
    // taken for one still being upgraded.
    EXPECT_EQ(Satirlar(yol, "SELECT VERSION, DURUM FROM DBVERSION"), QStringList{"<null>|0"});
}

TEST_F(Sema, WhenAskedTheCheckLeavesItsConnectionOpenOnlyOnSuccess) {
    const QString yol = TestSupport::newDatabasePath("ACIK");
    TTasarim t;
    t.YonetimYukle();
    ASSERT_TRUE(t.Ac(yol, 1));
    // Without the flag, a successful open closes its connection again.
    EXPECT_FALSE(t.Db.Connected());
    t.D().BaglantiyiAcikBirak = true;
    // made, up to date, upgraded: the caller goes on with the same connection
    const QString yeni = TestSupport::newDatabasePath("ACIK_YENI");
    // The order matters for the file made above at version 1: the first open finds it up to date,
    // and the next one raises it to 2. The new path covers creation.
    for (const auto& [dosya, versiyon] : {std::pair{yeni, 1}, {yol, 1}, {yol, 2}}) {
        ASSERT_TRUE(t.Ac(dosya, versiyon)) << dosya.toStdString() << " " << versiyon;
        EXPECT_TRUE(t.Db.Connected()) << dosya.toStdString() << " " << versiyon;
        // The open connection must belong to the file just asked for, as the same object serves
        // two files in turn.
        EXPECT_EQ(t.Db.DBName, dosya);
        EXPECT_EQ(Satirlar(dosya, "SELECT VERSION FROM DBVERSION"), QStringList{QString::number(versiyon)});
    }
    // A refused upgrade closes it all the same.
    Calistir(yol, {"UPDATE DBVERSION SET DURUM=1"});
    EXPECT_FALSE(t.Ac(yol, 3));
    // The flag is still set here, so it is the refusal that closes the connection.
    EXPECT_FALSE(t.Db.Connected());
}

TEST_F(Sema, OnlyOneClientTakesTheUpgradeMark) {
    const QString yol = TestSupport::newDatabasePath("KILIT");
    TTasarim t;
    t.YonetimYukle();
    ASSERT_TRUE(t.Ac(yol, 1));
    // Another client is taking the mark right now and has not committed yet.
    auto diger = TestSupport::databaseFor(yol);
    diger->Open();
    // Declared after the connection it runs on, so it is destroyed before it.
    fb::Transaction tr(diger.get());
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    // COALESCE makes an empty DURUM count as free. The update stays uncommitted, so the row is
    // held by this transaction while the other client tries to open.
    diger->ExecuteImmediate("UPDATE DBVERSION SET DURUM=1 WHERE COALESCE(DURUM, 0) <> 1", &tr);
    // A pending change gives the upgrade something to do; the column would appear if it went ahead
    // in spite of the mark.
    t.Tasarim.TabloBul("YETKI")->FieldDefs().Add("ACIKLAMA", fbtString, 40, false, 0, false);
    // The commit comes only after this call on the same thread, so the open has to give up and not
    // wait for the other transaction to end.
    EXPECT_FALSE(t.Ac(yol, 2));
    EXPECT_EQ(t.D().VeritabaniBaglantiHatalari.items(),
              QStringList{"Veritabanı şu anda güncellenmektedir. Lütfen daha sonra giriş yapınız."});
    EXPECT_FALSE(Kolonlar(yol, "YETKI").contains("ACIKLAMA"));
    // From here on the mark is visible to others, so the next refusal rests on the stored value
    // and not on the held row.
    tr.Commit();
    diger->Close();
    // Its mark is now stored: still refused.
    EXPECT_FALSE(t.Ac(yol, 2));
    EXPECT_FALSE(Kolonlar(yol, "YETKI").contains("ACIKLAMA"));
}
