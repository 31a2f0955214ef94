// The SQL console window on an embedded database: the right to open it, a parameterised query with
// its timings, scripts, query files, an editable result on a key, and its own transaction.
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/MurvaSynSQL.h"
#include "modules/datamanager/screens/Form_VeriYoneticisi.h"
#include "modules/datamanager/screens/Form_VeriYoneticisiBul.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"
#include "tests/support/TestSupport.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QToolTip>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

class TKayitliEkran : public Kitaplik::TEkranArayuzu {
public:
    // Titles in the order the windows were asked for: last() is the newest one, and an empty list
    // proves that no message came up at all.
    QStringList Basliklar;
    // Answers at once with the default button worked out from the active one and the offered ones.
    // A real modal window would wait for a click and hang the test.
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant&, const QString& Baslik, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri& Dugmeler,
                                           Kitaplik::TMesajDugmesi Aktif, const QStringList*) override {
        Basliklar << Baslik;
        return Kitaplik::VarsayilanDugme(Aktif, Dugmeler);
    }
};

// Each test gets its own database and console, so edits, open transactions and extra tables of one
// test do not reach the next. What is shared by the whole process (the wait cursor, the message
// interface, the granted rights) has to be reset by hand.
class VeriYoneticisiTest : public testing::Test {
protected:
    void SetUp() override {
        // The wait cursor is checked here: one left over by an earlier suite must not count.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        // A process-wide pointer to a member of this fixture, set before the console is built so
        // that its messages land here as well.
        Kitaplik::EkranArayuzunuAyarla(&ekran);
        db = TestSupport::createEmbeddedDatabase(QStringLiteral("konsol"));
        // KONSOL has a primary key and SERBEST below has none. The editing tests depend on that
        // difference: a result can be written back only when its rows can be found by key.
        db->ExecuteImmediate(
            QStringLiteral("CREATE TABLE KONSOL (ID INTEGER NOT NULL PRIMARY KEY, AD VARCHAR(20))"));
        db->ExecuteImmediate(QStringLiteral("CREATE TABLE SERBEST (AD VARCHAR(20))"));
        // The tables are committed on their own before the inserts, because Firebird lets
        // statements use a new table only after the transaction that created it has been
        // committed.
        db->DefaultUpdateTransaction()->Commit();
        db->ExecuteImmediate(QStringLiteral("INSERT INTO KONSOL VALUES (1, 'bir')"));
        db->ExecuteImmediate(QStringLiteral("INSERT INTO KONSOL VALUES (2, 'iki')"));
        db->ExecuteImmediate(QStringLiteral("INSERT INTO SERBEST VALUES ('x')"));
        // Without this commit neither the console, which works in its own transaction, nor the
        // second connection of Disaridan() would see the rows.
        db->DefaultUpdateTransaction()->Commit();
        // The console gets a plain pointer; the database stays owned by the fixture.
        konsol = std::make_unique<TVeriYonetici_Sanal>(db.get());
    }
    void TearDown() override {
        // The console works on this connection, so it has to be gone before the database under it
        // is dropped.
        konsol.reset();
        db->DropDatabase();
        Kitaplik::EkranArayuzunuAyarla(nullptr);
    }
    // What another connection sees: committed work only.
    QString Disaridan(const QString& Sql) {
        // A separate connection to the same database file. Reading through db itself could show
        // work that has not been committed yet, and the transaction tests would prove nothing.
        auto d = TestSupport::databaseFor(db->DBName);
        d->Open();
        // Database, transaction and statement are declared in this order so that they are
        // destroyed in reverse: the statement first and the connection last.
        fb::Transaction tr(d.get());
        tr.TRParams = fb::Transaction::ReadParams();
        fb::Statement s(d.get(), &tr);
        s.SetSQL(Sql);
        s.ExecQuery();
        // No row and a NULL both come back as an empty string, so a caller that must tell them
        // apart has to ask with a COUNT or a condition instead.
        return s.Eof() || s.Fields(0)->IsNull() ? QString() : s.Fields(0)->AsString();
    }

    TKayitliEkran ekran;
    std::unique_ptr<fb::Database> db;
    std::unique_ptr<TVeriYonetici_Sanal> konsol;
};

// Opens the console through its factory function, first without any grant and then with one. The
// fixture's own console is built directly and so bypasses the rights check.
TEST_F(VeriYoneticisiTest, YetkisizKullaniciKonsoluAcamaz) {
    using namespace YetkiKontrol;
    // Screens and grants are global lists. Both are emptied and the screens registered anew, so
    // the first attempt below meets a known screen for which nobody holds a right.
    YetkiEkranlariniTemizle();
    YetkiBilgileriniTemizle();
    ModulKaydi::YetkileriTanit();
    const QString ad = QString::fromLatin1(TVeriYonetici_Sanal::EkranAdi);
    // An assertion that stops the test: if the screen were not registered, the refusal checked
    // next would have no ground.
    ASSERT_TRUE(EkranTanimli(ad)) << "an unregistered screen would be open to everyone";
    EXPECT_EQ(VeriYonetici_SanalOrnegi(db.get()), nullptr);
    // The refusal must also be told to the user. The list is checked for being empty first, since
    // last() on an empty list is not allowed.
    ASSERT_FALSE(ekran.Basliklar.isEmpty());
    EXPECT_EQ(ekran.Basliklar.last(), QStringLiteral("YETKİNİZ YOK !"));
    // The grant is tied to the screen found under code 1100. Of its six flags just the second is
    // true, and that alone is enough for the window to open.
    YetkiBilgisiEkle(YetkiModulKodu(mdYonetim), YetkiEkranTanimiBul(1100)->Kod, false, true, false, false,
                     false, false, Variant::null());
    TVeriYonetici_Sanal* k = VeriYonetici_SanalOrnegi(db.get());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k, VeriYonetici_SanalOrnegi(db.get())) << "one instance";
    // The factory's instance is not held by the fixture, so it is deleted here, while the database
    // it was given still exists.
    delete k;
    // Empties the global grants again so that the right given here does not carry over into
    // another test.
    YetkiBilgileriniTemizle();
}

// Follows one query from the parameter table to the result, then two inputs that must fail: one
// the server refuses and one with nothing to run.
TEST_F(VeriYoneticisiTest, ParametreliSorguSureleriyleSonuclanir) {
    konsol->Editor()->setPlainText(QStringLiteral("SELECT ID, AD FROM KONSOL WHERE ID >= :ENAZ;"));
    // Setting the text is enough to get a row for :ENAZ; nothing has been run yet.
    ASSERT_EQ(konsol->Parametreler()->rowCount(), 1);
    // Values are typed as text in column 0. With 2 for :ENAZ the condition ID >= 2 leaves only the
    // row (2, 'iki') of the two inserted by SetUp.
    konsol->Parametreler()->item(0, 0)->setText(QStringLiteral("2"));
    ASSERT_TRUE(konsol->Calistir());
    EXPECT_EQ(konsol->Sonuc()->rowCount(), 1);
    EXPECT_EQ(konsol->Sonuc()->item(0, 1)->text(), QStringLiteral("iki"));
    // Only the fixed wording around the two timings is compared, as the milliseconds differ from
    // run to run.
    EXPECT_TRUE(konsol->lblSorguDurumu()->text().startsWith(QStringLiteral("Execute : ")));
    EXPECT_TRUE(konsol->lblSorguDurumu()->text().contains(QStringLiteral(" ms  /  Grid Doldurma : ")));
    EXPECT_TRUE(konsol->Mesaj()->toPlainText().endsWith(QStringLiteral("Toplam 1 adet kayıt çekildi.")));

    konsol->Editor()->setPlainText(QStringLiteral("SELEC * FROM KONSOL"));
    EXPECT_FALSE(konsol->Calistir());
    EXPECT_EQ(konsol->lblSorguDurumu()->text(), QStringLiteral("Sorgu Hatası !"));
    // Blanks alone count as no query: the run reports failure and the message box asks for a
    // query.
    konsol->Editor()->setPlainText(QStringLiteral("  "));
    EXPECT_FALSE(konsol->Calistir());
    EXPECT_EQ(konsol->Mesaj()->toPlainText(),
              QStringLiteral("Çalıştırmak için sorgu yazmanız gerekmektedir."));
}

// A saved query carries its parameter values as well as its text, so an opened file can be run
// without typing them again.
TEST_F(VeriYoneticisiTest, SorguDosyasiEditoreGeriGelir) {
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("a.sql"));
    konsol->Editor()->setPlainText(QStringLiteral("SELECT * FROM KONSOL\nWHERE AD = :AD"));
    konsol->Parametreler()->item(0, 0)->setText(QStringLiteral("iki"));
    ASSERT_TRUE(konsol->SorguKaydet(yol));
    // Clears the editor and its parameters first. Otherwise the checks after opening could pass on
    // what was still there from before saving.
    konsol->Yeni();
    EXPECT_EQ(konsol->Parametreler()->rowCount(), 0);
    ASSERT_TRUE(konsol->SorguAc(yol));
    EXPECT_EQ(konsol->Editor()->toPlainText(), QStringLiteral("SELECT * FROM KONSOL\nWHERE AD = :AD"));
    ASSERT_EQ(konsol->Parametreler()->rowCount(), 1);
    EXPECT_EQ(konsol->Parametreler()->item(0, 0)->text(), QStringLiteral("iki"));
    // Shows that the restored value is really used by the query: AD = 'iki' matches one of the two
    // rows.
    ASSERT_TRUE(konsol->Calistir());
    EXPECT_EQ(konsol->Sonuc()->rowCount(), 1);
}

// Covers the console's two ways of committing. The parts of a script are committed as they run,
// while a single statement stays pending until it is saved or cancelled.
TEST_F(VeriYoneticisiTest, KendiIslemindeCalisirKaydetVeIptal) {
    // The semicolon inside 'a;b' belongs to the text and must not split the script. Cut there, the
    // UPDATE would be broken; read correctly, the script has two parts, the UPDATE and the DELETE.
    konsol->Editor()->setPlainText(
        QStringLiteral("UPDATE KONSOL SET AD = 'a;b' WHERE ID = 1; DELETE FROM SERBEST"));
    ASSERT_TRUE(konsol->Calistir()) << konsol->Mesaj()->toPlainText().toStdString();
    // No save was asked for, yet the other connection already sees the new value.
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT AD FROM KONSOL WHERE ID = 1")), QStringLiteral("a;b"))
        << "each part of a script is kept";
    EXPECT_FALSE(db->DefaultUpdateTransaction()->InTransaction()) << "never the program-wide transaction";

    konsol->Editor()->setPlainText(QStringLiteral("UPDATE KONSOL SET AD = 'geçici' WHERE ID = 2"));
    ASSERT_TRUE(konsol->Calistir());
    // Run successfully but not committed: outside, the old value is still there. It must still be
    // there after the cancel, which shows that cancelling does not commit on its way out.
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT AD FROM KONSOL WHERE ID = 2")), QStringLiteral("iki"));
    konsol->DegisiklikleriIptalEt();
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT AD FROM KONSOL WHERE ID = 2")), QStringLiteral("iki"));

    // A result on a keyed table is edited through its key; one without a key stays read-only.
    konsol->Editor()->setPlainText(QStringLiteral("SELECT * FROM KONSOL ORDER BY ID"));
    ASSERT_TRUE(konsol->Calistir());
    ASSERT_TRUE(konsol->SonucDuzenlenebilir());
    // ORDER BY ID puts ID 2 in row 1, and column 1 is AD. The edit stays in the grid until the
    // save on the next line.
    konsol->Sonuc()->item(1, 1)->setText(QStringLiteral("İKİ"));
    konsol->TumDegisiklikleriKaydet();
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT AD FROM KONSOL WHERE ID = 2")), QStringLiteral("İKİ"));
    // The neighbouring row keeps its value, so the update went to one key and not to the whole
    // table.
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT AD FROM KONSOL WHERE ID = 1")), QStringLiteral("a;b"));
    konsol->Editor()->setPlainText(QStringLiteral("SELECT * FROM SERBEST"));
    ASSERT_TRUE(konsol->Calistir());
    EXPECT_FALSE(konsol->SonucDuzenlenebilir());
    // The script above emptied SERBEST, so the row count is asked first: with no rows there is no
    // item at (0, 0) to look at.
    EXPECT_FALSE(konsol->Sonuc()->rowCount() > 0 && konsol->Sonuc()->item(0, 0)->isEditable());
}

// "Verileri Aktar" writes the result the grid shows, with its edits and the rows the quick mode has
// not given it yet, under the name of the table it came from; "Yedekten Geri Yükle" brings it back.
TEST_F(VeriYoneticisiTest, VerileriAktarGridiYazarGeriYuklenir) {
    // BY DEFAULT lets an insert bring its own ID, where ALWAYS would refuse a plain insert with an
    // ID. The four decimals of TUTAR matter for the number format checked in the file.
    db->ExecuteImmediate(QStringLiteral("CREATE TABLE KONSOLXML (ID INTEGER GENERATED BY DEFAULT AS IDENTITY "
                                        "PRIMARY KEY, AD VARCHAR(20), TUTAR NUMERIC(18,4))"));
    db->DefaultUpdateTransaction()->Commit();
    // Both %1 marks get the same number: i = 1 gives ('s1', 1.25) and the last row is ('s149',
    // 149.25). Sorted by ID, grid row i therefore holds 's' followed by i.
    for (int i = 0; i < 150; ++i)
        db->ExecuteImmediate(
            QStringLiteral("INSERT INTO KONSOLXML (AD, TUTAR) VALUES ('s%1', %1.25)").arg(i));
    db->DefaultUpdateTransaction()->Commit();
    konsol->HizliMod()->setChecked(true);
    // The table picked in the list is not the one the query reads.
    konsol->SorguIcinSecilenTablo = QStringLiteral("KONSOL");
    // The table is written in lower case here and expected as <KONSOLXML> in the file, so its name
    // comes from the query and not from the KONSOL picked above.
    konsol->Editor()->setPlainText(QStringLiteral("SELECT ID, AD, TUTAR FROM konsolxml ORDER BY ID"));
    ASSERT_TRUE(konsol->Calistir()) << konsol->Mesaj()->toPlainText().toStdString();
    // In quick mode the grid asks for rows when it is laid out, so the window has to be shown and
    // its events handled before rows can be counted.
    konsol->show();
    QApplication::processEvents();
    // At least two rows are needed for the edits below, and fewer than 150 so that some rows are
    // still held back when the file is written.
    ASSERT_GT(konsol->Sonuc()->rowCount(), 1);
    ASSERT_LT(konsol->Sonuc()->rowCount(), 150);
    // Hidden and not closed: closing would throw the result away, and the edits below need it.
    konsol->hide();
    // A control character that plain XML 1.0 does not allow. It has to survive writing and reading
    // back, which the count with ASCII_CHAR(2) confirms at the end.
    konsol->Sonuc()->item(0, 1)->setText(QStringLiteral("düzeltildi\x02"));
    // Row 1 held 1.25. The trailing zeros typed here must not reach the file, which is expected to
    // say 7.5.
    konsol->Sonuc()->item(1, 2)->setText(QStringLiteral("7.500"));
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("aktar.xml"));
    konsol->VerileriAktar(yol, 0);
    EXPECT_TRUE(ekran.Basliklar.isEmpty()) << ekran.Basliklar.join(u',').toStdString();
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Latin-1 maps each byte to one character, which is enough here because the tags and numbers
    // looked for are plain ASCII.
    const QString metin = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(metin.contains(QStringLiteral("<KONSOLXML>"))) << metin.left(200).toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("<TUTAR>7.5</TUTAR>")));
    // The amount of the last row, which the grid had not been given yet when the export began.
    EXPECT_TRUE(metin.contains(QStringLiteral("<TUTAR>149.25</TUTAR>")));
    // One element for each record: the 150 include both the rows shown and those held back.
    EXPECT_EQ(metin.count(QStringLiteral("<kayit>")), 150);

    // Back into the table, emptied meanwhile: the rows as the grid had them.
    konsol->DegisiklikleriIptalEt();
    // With the grid's edits cancelled and the table emptied, the rows found after the restore can
    // have come only from the file.
    db->ExecuteImmediate(QStringLiteral("DELETE FROM KONSOLXML"));
    db->DefaultUpdateTransaction()->Commit();
    ASSERT_TRUE(konsol->YedektenGeriYukle(yol));
    // Counted over the other connection, so the restore has committed its rows by itself.
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT COUNT(*) FROM KONSOLXML")), QStringLiteral("150"));
    EXPECT_EQ(
        Disaridan(QStringLiteral("SELECT COUNT(*) FROM KONSOLXML WHERE AD = 'düzeltildi' || ASCII_CHAR(2)")),
        QStringLiteral("1"));
    // This row pairs its original name with the edited amount: an edit in one column left the
    // other column of the record as it was.
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT COUNT(*) FROM KONSOLXML WHERE AD = 's1' AND TUTAR = 7.5")),
              QStringLiteral("1"));
}

// A dot after a known table name offers that table's columns; after anything else the whole list
// is offered.
TEST_F(VeriYoneticisiTest, TamamlamaTablonunAlanlariniYaDaTumListeyiSunar) {
    konsol->Editor()->setPlainText(QStringLiteral("SELECT konsol."));
    // Setting the text leaves the caret at the start, and the list depends on what stands before
    // the caret.
    konsol->Editor()->moveCursor(QTextCursor::End);
    // The table is found in spite of its lower case, and its columns come in the order they were
    // created, not alphabetically.
    EXPECT_EQ(konsol->TamamlamaListesi(), (QStringList{QStringLiteral("ID"), QStringLiteral("AD")}));
    // No table is called k and the text declares no such alias, so there are no columns to offer
    // and both keywords and tables appear.
    konsol->Editor()->setPlainText(QStringLiteral("SELECT k."));
    konsol->Editor()->moveCursor(QTextCursor::End);
    const QStringList hepsi = konsol->TamamlamaListesi();
    EXPECT_TRUE(hepsi.contains(QStringLiteral("SELECT")));
    EXPECT_TRUE(hepsi.contains(QStringLiteral("SERBEST")));
}

// Shown again, the window lists the tables as they are now, on the "SORGU" tab with the editor
// focused; closed, it lets its result go.
TEST_F(VeriYoneticisiTest, GosterilinceTablolarOkunurKapaninceSonucGider) {
    auto* sekmeler = konsol->findChild<QTabWidget*>();
    ASSERT_NE(sekmeler, nullptr);
    konsol->show();
    konsol->Editor()->setPlainText(QStringLiteral("SELECT * FROM KONSOL"));
    ASSERT_TRUE(konsol->Calistir());
    // Running a query brings tab 1 to the front. That makes the return to tab 0 after the window
    // is shown again a real change.
    EXPECT_EQ(sekmeler->currentIndex(), 1);
    ASSERT_EQ(konsol->Sonuc()->rowCount(), 2);
    // close() and not hide(): other tests hide the window and go on using its result, while
    // closing must empty rows, columns and the record position together.
    konsol->close();
    EXPECT_EQ(konsol->Sonuc()->rowCount(), 0);
    EXPECT_EQ(konsol->KayitKonumu()->text(), QStringLiteral("0 / 0"));
    EXPECT_EQ(konsol->Sonuc()->columnCount(), 0);
    EXPECT_FALSE(konsol->SonucDuzenlenebilir());

    // Created after the console was built, so the table can be in the list only if showing the
    // window reads the tables again.
    db->ExecuteImmediate(QStringLiteral("CREATE TABLE SONRADAN (AD VARCHAR(5))"));
    db->DefaultUpdateTransaction()->Commit();
    konsol->show();
    // Exactly one entry: the second reading replaces the list and does not append to it.
    EXPECT_EQ(konsol->TabloListesi()->findItems(QStringLiteral("SONRADAN"), Qt::MatchExactly).size(), 1);
    EXPECT_EQ(sekmeler->currentIndex(), 0);
    // focusWidget() names the child that would have the focus within its window, so this holds
    // even when the test window is not the active one.
    EXPECT_EQ(konsol->focusWidget(), konsol->Editor());
    EXPECT_EQ(konsol->Editor()->toPlainText(), QStringLiteral("SELECT * FROM KONSOL")) << "the query stays";
    konsol->hide();
}

// A table of the list comes into a new query by a double click or Enter, even where the desktop
// activates items on a single click: a click alone keeps the query being written.
TEST_F(VeriYoneticisiTest, TabloListesiCiftTiklaVeyaEnterIleSorguyaGelir) {
    // Imitates a desktop where one click activates an item. Only that one hint is changed; the
    // rest goes to the normal style.
    struct TTekTikStili : QProxyStyle {
        int styleHint(StyleHint Ipucu, const QStyleOption* o, const QWidget* w,
                      QStyleHintReturn* r) const override {
            return Ipucu == SH_ItemView_ActivateItemOnSingleClick ? 1
                                                                  : QProxyStyle::styleHint(Ipucu, o, w, r);
        }
    };
    // Declared in the test because setStyle() does not take ownership. The list has to let go of
    // it before the test returns, or it would be left pointing at a destroyed style.
    TTekTikStili stil;
    QListWidget* liste = konsol->TabloListesi();
    liste->setStyle(&stil);
    konsol->show();
    auto* sekmeler = konsol->findChild<QTabWidget*>();
    // The :N gives the parameter table a row, so the later check for zero rows shows that the old
    // query's parameters went away with it.
    const QString yazilan = QStringLiteral("SELECT ID FROM KONSOL WHERE ID = :N");
    konsol->Editor()->setPlainText(yazilan);
    // Starts from the result tab, so that picking a table has to bring the editor's tab back.
    sekmeler->setCurrentIndex(1);
    const QList<QListWidgetItem*> serbest = liste->findItems(QStringLiteral("SERBEST"), Qt::MatchExactly);
    ASSERT_EQ(serbest.size(), 1);
    // The rectangle is in viewport coordinates, which is why the clicks go to the viewport and not
    // to the list itself.
    const QPoint yer = liste->visualItemRect(serbest[0]).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, yer);
    EXPECT_EQ(konsol->Editor()->toPlainText(), yazilan) << "a single click picks nothing";
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, yer);
    EXPECT_EQ(konsol->Editor()->toPlainText(), QStringLiteral("SELECT * FROM SERBEST"));
    EXPECT_EQ(konsol->SorguIcinSecilenTablo, QStringLiteral("SERBEST"));
    EXPECT_EQ(konsol->Parametreler()->rowCount(), 0);
    EXPECT_EQ(sekmeler->currentIndex(), 0);
    // value(0) gives a null pointer when nothing is found, where indexing an empty list would be
    // out of range.
    liste->setCurrentItem(liste->findItems(QStringLiteral("KONSOL"), Qt::MatchExactly).value(0));
    QTest::keyClick(liste, Qt::Key_Return);
    EXPECT_EQ(konsol->Editor()->toPlainText(), QStringLiteral("SELECT * FROM KONSOL"));
    EXPECT_EQ(konsol->SorguIcinSecilenTablo, QStringLiteral("KONSOL"));
    // Picking a table only writes the query. It takes a run to fill the grid.
    EXPECT_EQ(konsol->Sonuc()->rowCount(), 0) << "picked, not run";
    konsol->hide();
    liste->setStyle(nullptr);
}

// Ctrl+Shift+Space gives the parameter hint of EXTRACT at the caret; Ctrl+Space the list.
TEST_F(VeriYoneticisiTest, CtrlShiftBoslukExtractIpucunuGosterir) {
    konsol->show();
    konsol->Editor()->setPlainText(QStringLiteral("SELECT  FROM KONSOL"));
    QTextCursor c = konsol->Editor()->textCursor();
    // Position 7 lies between the two blanks after SELECT, so there is no word at the caret from
    // which the hint could be taken.
    c.setPosition(7);
    konsol->Editor()->setTextCursor(c);
    QTest::keyClick(konsol->Editor(), Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), TVeriYonetici_Sanal::ParametreIpucu(QStringLiteral("EXTRACT")));
    // The hint is rich text, so its angle brackets have to be escaped; unescaped, <Tarih_Bölümü>
    // would be read as a tag and vanish from view.
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("&lt;Tarih_Bölümü&gt;")));
    EXPECT_EQ(konsol->Editor()->toPlainText(), QStringLiteral("SELECT  FROM KONSOL")) << "no blank typed";
    // A tooltip belongs to the whole application and would otherwise stay up into the next test.
    QToolTip::hideText();
    // A word without parameters gives just itself, bold and black, with no parameter list behind
    // it.
    EXPECT_EQ(TVeriYonetici_Sanal::ParametreIpucu(QStringLiteral("SELECT")),
              QStringLiteral("<p style=\"white-space:pre\"><span style=\"color:#000000;font-weight:bold\">"
                             "SELECT</span></p>"));
    konsol->hide();
}

// The completion list: category titles beside the words, narrowed while typing, completed by Tab,
// Enter or a character that ends a word, and opened by itself a moment after a ".".
TEST_F(VeriYoneticisiTest, TamamlamaListesiYazdikcaDaralir) {
    konsol->show();
    TSQLEditoru* ed = konsol->Editor();
    QCompleter* t = konsol->Tamamlayici();
    auto* liste = qobject_cast<QTreeView*>(t->popup());
    ASSERT_NE(liste, nullptr);
    // The cursor shape at each insertion into the completion model, or -1 when no wait cursor was
    // set at that moment. The slot runs during the insertion, so it sees the cursor as it was
    // while the list was being built.
    QList<int> imlecler;
    QObject::connect(t->model(), &QAbstractItemModel::rowsInserted, konsol.get(), [&] {
        imlecler << (QGuiApplication::overrideCursor() ? int(QGuiApplication::overrideCursor()->shape())
                                                       : -1);
    });
    // Puts the caret behind the text, since the word being completed is the one that ends at the
    // caret.
    auto yaz = [&](const QString& Metin) {
        ed->setPlainText(Metin);
        ed->moveCursor(QTextCursor::End);
    };
    // The popup lives only as long as the editor has the focus, and a widget can have that only in
    // an active window. The test waits for activation, which the window system may grant with a
    // delay.
    konsol->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(konsol.get()));
    ed->setFocus();
    ASSERT_TRUE(ed->hasFocus()) << "the list closes when the editor loses the focus";
    // The popup has two columns: the current index gives the word, and its sibling in column 0 the
    // category title.
    auto secili = [&] { return liste->currentIndex().data(Qt::DisplayRole).toString(); };
    auto baslik = [&] { return liste->currentIndex().siblingAtColumn(0).data(Qt::DisplayRole).toString(); };

    yaz(QStringLiteral("SELECT * FROM KONSOL WHERE CO"));
    QTest::keyClick(ed, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(liste->isVisible());
    EXPECT_EQ(liste->windowTitle(), QStringLiteral("Otomatik Tamamla"));
    EXPECT_EQ(liste->width(), 400);
    EXPECT_EQ(liste->columnWidth(0), 100);
    EXPECT_EQ(liste->font().family(), QStringLiteral("Tahoma"));
    EXPECT_NE(qobject_cast<QStyledItemDelegate*>(liste->itemDelegate()), nullptr)
        << "rows drawn in their markup's colours, not by the completer's plain delegate";
    EXPECT_EQ(t->completionPrefix(), QStringLiteral("CO"));
    EXPECT_EQ(secili(), QStringLiteral("COMMIT"));
    EXPECT_EQ(baslik(), QStringLiteral("Deyim"));
    // Without this the loop below would pass on an empty list and prove nothing about the cursor.
    ASSERT_FALSE(imlecler.isEmpty());
    for (int i : imlecler)
        EXPECT_EQ(i, int(Qt::WaitCursor)) << "the hourglass while the list is built";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Keys go to the popup, as they do for a user while it is open, and still reach the editor:
    // the prefix grows from CO to COu. Matching ignores case, so COUNT becomes the current entry.
    QTest::keyClick(liste, Qt::Key_U);
    EXPECT_EQ(t->completionPrefix(), QStringLiteral("COu"));
    EXPECT_EQ(secili(), QStringLiteral("COUNT"));
    EXPECT_EQ(baslik(), QStringLiteral("Fonksiyon"));
    // The bracket ends the word, so COu is first replaced by COUNT and the bracket is then typed
    // behind it.
    QTest::keyClick(liste, Qt::Key_ParenLeft, Qt::NoModifier);
    EXPECT_FALSE(liste->isVisible());
    EXPECT_EQ(ed->toPlainText(), QStringLiteral("SELECT * FROM KONSOL WHERE COUNT("));

    // One completion: the starting text, the letters typed into the open list, the key that
    // finishes it, and the text expected afterwards. Qt::Key_unknown means that no further key is
    // pressed.
    struct Durum {
        const char* Metin;
        const char* Harfler;
        Qt::Key Tus;
        const char* Sonuc;
    };
    // Tab and Enter complete without adding a character of their own, while a blank completes and
    // is typed too. In the third case the blank is among the typed letters: IS becomes IS NULL,
    // and the blank follows it.
    const Durum durumlar[] = {
        {"SELECT A", "V", Qt::Key_Tab, "SELECT AVG"},
        {"SELECT kon", "", Qt::Key_Return, "SELECT KONSOL"},
        {"SELECT * FROM KONSOL WHERE ID IS", " ", Qt::Key_unknown, "SELECT * FROM KONSOL WHERE ID IS NULL "},
        {"SELECT cur", "rent_d", Qt::Key_Space, "SELECT CURRENT_DATE "},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.Metin);
        yaz(QString::fromUtf8(d.Metin));
        QTest::keyClick(ed, Qt::Key_Space, Qt::ControlModifier);
        ASSERT_TRUE(liste->isVisible());
        QTest::keyClicks(liste, QString::fromUtf8(d.Harfler));
        if (d.Tus != Qt::Key_unknown) QTest::keyClick(liste, d.Tus);
        EXPECT_FALSE(liste->isVisible());
        EXPECT_EQ(ed->toPlainText(), QString::fromUtf8(d.Sonuc));
    }

    // A "." after a table's name brings its columns by itself.
    yaz(QStringLiteral("SELECT * FROM KONSOL WHERE KONSOL"));
    // Typed as a key and not set as text, because it is the typing that is meant to bring up the
    // list. It opens after a short delay, hence the check that it is closed now and the wait of up
    // to two seconds.
    QTest::keyClicks(ed, QStringLiteral("."));
    EXPECT_FALSE(liste->isVisible()) << "not at once";
    QTRY_VERIFY_WITH_TIMEOUT(liste->isVisible(), 2000);
    // Just ID and AD, the two columns of KONSOL, with no keywords among them.
    EXPECT_EQ(t->completionCount(), 2);
    EXPECT_EQ(secili(), QStringLiteral("ID"));
    EXPECT_EQ(baslik(), QStringLiteral("Alan"));
    QTest::keyClick(liste, Qt::Key_Escape);
    konsol->hide();
}

// Three separate tools of the window: the plan of the query in the editor, source code made from a
// query, and the version number in DBVERSION lowered by one.
TEST_F(VeriYoneticisiTest, PlanKodVeVersiyonKucult) {
    konsol->Editor()->setPlainText(QStringLiteral("SELECT AD FROM KONSOL WHERE ID = 1"));
    konsol->PlaniGoster();
    EXPECT_TRUE(konsol->Mesaj()->toPlainText().contains(QStringLiteral("PLAN")))
        << konsol->Mesaj()->toPlainText().toStdString();
    // Each line of the query becomes one Add call. Quotes inside it are doubled, so 'a' turns into
    // ''a'' within the generated string, and the lines end in CR LF whatever the query used.
    EXPECT_EQ(
        SQLKonsolu::KodOlustur(QStringLiteral("SELECT 'a'\nFROM X")),
        QStringLiteral("     with Sql do begin\r\n          Clear;\r\n          Add('SELECT ''a''');\r\n"
                       "          Add('FROM X');\r\n     end;"));
    db->ExecuteImmediate(
        QStringLiteral("CREATE TABLE DBVERSION (ID INTEGER, VERSION INTEGER, DURUM INTEGER)"));
    db->DefaultUpdateTransaction()->Commit();
    db->ExecuteImmediate(QStringLiteral("INSERT INTO DBVERSION VALUES (1, 240, 0)"));
    db->DefaultUpdateTransaction()->Commit();
    // Called twice, 240 goes to 239 and then 238. The result is read over the other connection, so
    // each step works on the stored number and is committed.
    konsol->VersiyonKucult();
    konsol->VersiyonKucult();
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT VERSION FROM DBVERSION")), QStringLiteral("238"));
}

// The editor's find keys open the panel; its check boxes steer where the next match is looked for.
TEST_F(VeriYoneticisiTest, BulPaneliSecenekleriyleArar) {
    QPlainTextEdit* ed = konsol->Editor();
    TBulDegistirPaneli* bul = konsol->BulPaneli();
    const QString metin = QStringLiteral("SELECT ad FROM KONSOL\nWHERE AD = 'ad' AND DISTINCT İSTANBUL");
    ed->setPlainText(metin);
    ed->moveCursor(QTextCursor::Start);
    EXPECT_TRUE(bul->isHidden());
    QTest::keyClick(ed, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(ed->toPlainText(), metin) << "Ctrl+D is the replace panel, not a deleted character";
    EXPECT_FALSE(bul->isHidden());
    EXPECT_EQ(bul->title(), QStringLiteral("Bul / Değiştir"));
    EXPECT_TRUE(bul->YeniMetin()->isEnabled());
    // Opening the panel may have moved the focus, so the editor gets it back before its next
    // shortcut is pressed.
    ed->setFocus();
    QTest::keyClick(ed, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(bul->title(), QStringLiteral("Bul"));
    // The same panel serves both tasks: plain finding switches off the new text and the replace
    // button that Ctrl+D had made available.
    EXPECT_FALSE(bul->YeniMetin()->isEnabled());
    EXPECT_FALSE(bul->DegistirDugmesi()->isEnabled());
    EXPECT_EQ(konsol->focusWidget(), bul->Aranan());

    // Each search from the state the previous one left: text, options, then the match (start) or -1.
    struct Adim {
        const char* Aranan;
        bool Birebir, Bastan, Geriye;
        int Beklenen;
    };
    // In this text the lower-case ad stands at 7, AD at 28 and the quoted ad at 34; the + 1 on the
    // next line steps over the opening quote.
    const int ikinciAd = int(metin.indexOf(QLatin1String("AD =")));
    const int tirnakAd = int(metin.indexOf(QLatin1String("'ad'"))) + 1;
    // The order of the rows is part of the test, since each search goes on from the caret and
    // selection of the one before. After the match at 7 the second row finds 28; with exact case
    // the third finds 34, and the fourth has nothing left below it.
    const Adim adimlar[] = {
        {"ad", false, false, false, 7},                                    // letter case ignored
        {"ad", false, false, false, ikinciAd},                             // goes on after the match
        {"ad", true, false, false, tirnakAd},                              // "AD" skipped
        {"ad", true, false, false, -1},                                    // no more below
        {"ad", true, true, false, 7},                                      // from the start again
        {"ad", false, false, true, -1},                                    // nothing before the first
        {"ad", false, true, true, tirnakAd},                               // from the end backwards
        {"ad", false, false, true, ikinciAd},                              // and on backwards
        {"distinct", false, true, false, int(metin.indexOf(u"DISTINCT"))}, // SQL's i in any case
        {"istanbul", false, true, false, int(metin.indexOf(u"İSTANBUL"))}, // and the Turkish capital İ
    };
    for (const Adim& a : adimlar) {
        SCOPED_TRACE(testing::Message() << a.Aranan << " birebir " << a.Birebir << " bastan " << a.Bastan
                                        << " geriye " << a.Geriye);
        bul->Aranan()->setText(QString::fromUtf8(a.Aranan));
        bul->BirebirEslesenler()->setChecked(a.Birebir);
        bul->BastanBasla()->setChecked(a.Bastan);
        bul->GeriyeDogru()->setChecked(a.Geriye);
        // Remembered because a failed search must leave the caret where it is. The next row of the
        // table relies on that too.
        const int once = ed->textCursor().position();
        EXPECT_EQ(bul->Bul(), a.Beklenen >= 0);
        // The option holds for one search only. If it stayed on, every further search would find
        // the same first match again.
        EXPECT_FALSE(bul->BastanBasla()->isChecked()) << "unchecked after every search";
        if (a.Beklenen >= 0) {
            EXPECT_EQ(ed->textCursor().selectionStart(), a.Beklenen);
            // The match is as long as the search text, also for the Turkish capital İ, where
            // changing case could alter the number of characters.
            EXPECT_EQ(ed->textCursor().selectedText().size(), bul->Aranan()->text().size());
        } else {
            EXPECT_EQ(ed->textCursor().position(), once) << "a failed search moves nothing";
        }
    }

    // Inside the selection: the matches of the first selection only, one after the other.
    ed->setPlainText(QStringLiteral("ad ad ad ad"));
    // The matches start at 0, 3, 6 and 9. The selection from 2 to 9 holds those at 3 and 6 in
    // full, while the one at 9 runs on to 11.
    QTextCursor c(ed->document());
    c.setPosition(2);
    c.setPosition(9, QTextCursor::KeepAnchor);
    ed->setTextCursor(c);
    bul->Aranan()->setText(QStringLiteral("ad"));
    bul->GeriyeDogru()->setChecked(false);
    bul->SecimIcindeAra()->setChecked(true);
    // Finding a match replaces the user's selection with the match itself, so the panel has to
    // remember the original range for the searches that follow.
    ASSERT_TRUE(bul->Bul());
    EXPECT_EQ(ed->textCursor().selectionStart(), 3);
    ASSERT_TRUE(bul->Bul());
    EXPECT_EQ(ed->textCursor().selectionStart(), 6);
    EXPECT_FALSE(bul->Bul()) << "the last match ends outside the selection";
}

// "Değiştir" asks before each match: Evet replaces it, Geç skips it, Tümü replaces the rest, İptal stops.
TEST_F(VeriYoneticisiTest, DegistirHerEslesmedeSorar) {
    QPlainTextEdit* ed = konsol->Editor();
    TBulDegistirPaneli* bul = konsol->BulPaneli();
    // Where the match stood each time the question came up, taken from the editor's selection
    // while the dialog was open.
    QStringList sorular;
    // Answers a chain of modal questions, one button text for each. The type is written out
    // because the function calls itself through a captured reference, which auto would not allow
    // here.
    std::function<void(QStringList)> cevapla = [&](QStringList Dugmeler) {
        // The list of answers is captured by value and the lambda is mutable: it runs later, when
        // the caller's list is gone, and takes its own answer off the front.
        TestSupport::modalIcinde(konsol.get(), [&, Dugmeler]() mutable {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(m, nullptr);
            ASSERT_EQ(m->windowTitle(), QStringLiteral("DEĞİŞTİR"));
            ASSERT_EQ(m->text(), QStringLiteral("Bulunan metin yenisi ile değiştirilsin mi ?"));
            ASSERT_EQ(m->defaultButton()->text(), QStringLiteral("Evet"));
            sorular << QString::number(ed->textCursor().selectionStart());
            const QString d = Dugmeler.takeFirst();
            // The next answer is prepared before this button is clicked. The click closes the
            // dialog and lets Degistir() go on to its next question, and nothing else would answer
            // that one.
            if (!Dugmeler.isEmpty()) cevapla(Dugmeler);
            for (QAbstractButton* b : m->buttons())
                if (b->text() == d) return b->click();
            FAIL() << "no button " << d.toStdString();
        });
    };
    bul->Goster(true);
    bul->Aranan()->setText(QStringLiteral("x"));
    bul->YeniMetin()->setText(QStringLiteral("yy"));

    // One dialogue with the user: the answers given in turn, the direction, the final text, the
    // positions asked about and the number of replacements reported.
    struct Durum {
        QStringList Cevaplar;
        bool Geriye;
        const char* Sonuc;
        const char* Sorulan; // the match start selected at each question
        int Sayi;
    };
    // In the first case Evet turns the x at 0 into yy, so the second x moves from 2 to 3. It is
    // skipped, the third is asked about at 5, and Tümü replaces it and the last: 3 in all. Going
    // backwards nothing before the match moves, hence 6, 4 and 2.
    const Durum durumlar[] = {
        {{QStringLiteral("Evet"), QStringLiteral("Geç"), QStringLiteral("Tümü")},
         false,
         "yy x yy yy",
         "0 3 5",
         3},
        {{QStringLiteral("Geç"), QStringLiteral("İptal")}, false, "x x x x", "0 2", 0},
        {{QStringLiteral("Evet"), QStringLiteral("Evet"), QStringLiteral("İptal")},
         true,
         "x x yy yy",
         "6 4 2",
         2},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.Sonuc);
        ed->setPlainText(QStringLiteral("x x x x"));
        // The search goes on from the caret, so a backward run has to start at the end of the text
        // or it would find nothing.
        ed->moveCursor(d.Geriye ? QTextCursor::End : QTextCursor::Start);
        bul->GeriyeDogru()->setChecked(d.Geriye);
        sorular.clear();
        cevapla(d.Cevaplar);
        EXPECT_EQ(bul->Degistir(), d.Sayi);
        EXPECT_EQ(ed->toPlainText(), QString::fromUtf8(d.Sonuc));
        EXPECT_EQ(sorular.join(QLatin1Char(' ')), QString::fromUtf8(d.Sorulan));
    }
    // The last case replaced the x at 6 and then the one at 4. One undo brings back only the
    // latter.
    ed->undo();
    EXPECT_EQ(ed->toPlainText(), QStringLiteral("x x x yy")) << "each answered replacement is one undo step";

    // Only inside the selection, and "Tümü" is one undo step for all the rest.
    ed->setPlainText(QStringLiteral("x x x x"));
    // The selection from 1 to 5 holds the x at 2 and at 4. Once the first has become yy, the
    // second stands at 5 and ends at 6, so the end of the searched range has to move along with
    // the text.
    QTextCursor c(ed->document());
    c.setPosition(1);
    c.setPosition(5, QTextCursor::KeepAnchor);
    ed->setTextCursor(c);
    bul->GeriyeDogru()->setChecked(false);
    bul->SecimIcindeAra()->setChecked(true);
    // A single answer is prepared, as Tümü must ask nothing more for the remaining matches.
    cevapla({QStringLiteral("Tümü")});
    EXPECT_EQ(bul->Degistir(), 2);
    EXPECT_EQ(ed->toPlainText(), QStringLiteral("x yy yy x"));
    ed->undo();
    EXPECT_EQ(ed->toPlainText(), QStringLiteral("x x x x"));
}

TEST_F(VeriYoneticisiTest, EditorMenusuKisayollariyla) {
    // The caller owns the menu it is given, so it is held in a unique_ptr.
    std::unique_ptr<QMenu> menu(konsol->EditorMenusu());
    QStringList ogeler;
    // Entries are compared as text and shortcut joined by a blank. An entry without a shortcut
    // therefore ends in that blank, like the last two expected ones.
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            ogeler << a->text() + QLatin1Char(' ') + a->shortcut().toString(QKeySequence::PortableText);
    EXPECT_EQ(ogeler, (QStringList{QStringLiteral("Geri Al Ctrl+Z"), QStringLiteral("Yeniden Yaz Ctrl+Y"),
                                   QStringLiteral("Kopyala Ctrl+C"), QStringLiteral("Kes Ctrl+X"),
                                   QStringLiteral("Yapıştır Ctrl+V"), QStringLiteral("Bul Ctrl+F"),
                                   QStringLiteral("Değiştir Ctrl+D"), QStringLiteral("Planı Göster "),
                                   QStringLiteral("Kod Oluştur ")}));
    konsol->Editor()->setPlainText(QStringLiteral("SELECT 1"));
    konsol->Editor()->undo();
    QTest::keyClick(konsol->Editor(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(konsol->Editor()->toPlainText(), QStringLiteral("SELECT 1")) << "Ctrl+Y redoes";
}

// "Hızlı Mod": every row is still fetched (and counted), but the grid is given only the rows its view
// reaches; edits of rows given later still go to their own record.
TEST_F(VeriYoneticisiTest, HizliModGrideGorunenSatirlariVerir) {
    // Adds the IDs 3 to 1000 in one server-side block. With the two rows from SetUp that makes
    // 1000, and ID n stands in grid row n - 1.
    db->ExecuteImmediate(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 3; BEGIN "
                                        "WHILE (I <= 1000) DO BEGIN INSERT INTO KONSOL VALUES (:I, 'x'); "
                                        "I = I + 1; END END"));
    db->DefaultUpdateTransaction()->Commit();
    konsol->Editor()->setPlainText(QStringLiteral("SELECT ID, AD FROM KONSOL ORDER BY ID"));
    ASSERT_TRUE(konsol->Calistir());
    EXPECT_EQ(konsol->Sonuc()->rowCount(), 1000) << "without the mode the grid holds every row";
    EXPECT_FALSE(konsol->Sonuc()->canFetchMore({}));
    EXPECT_EQ(konsol->KayitKonumu()->text(), QStringLiteral("1 / 1000"))
        << "the navigator on the first record";
    // Row index 499 is the 500th record; the position shown to the user counts from 1.
    konsol->SonucGrid()->setCurrentIndex(konsol->Sonuc()->index(499, 1));
    EXPECT_EQ(konsol->KayitKonumu()->text(), QStringLiteral("500 / 1000"));

    konsol->HizliMod()->setChecked(true);
    ASSERT_TRUE(konsol->Calistir());
    // The message counts what was fetched from the server, so it says 1000 although the grid holds
    // fewer rows.
    EXPECT_TRUE(konsol->Mesaj()->toPlainText().endsWith(QStringLiteral("Toplam 1000 adet kayıt çekildi.")));
    EXPECT_LT(konsol->Sonuc()->rowCount(), 1000);
    // The window has been hidden until now; the view works out which rows it needs only once it is
    // shown and its events are handled.
    konsol->show();
    QApplication::processEvents();
    EXPECT_EQ(konsol->KayitKonumu()->text(), QStringLiteral("1 / 1000")) << "counts the rows not yet given";
    QTableView* grid = konsol->SonucGrid();
    const int ilk = konsol->Sonuc()->rowCount();
    EXPECT_GT(ilk, 0) << "the view asks for the rows it shows";
    EXPECT_LT(ilk, 1000);
    // Every jump to the end makes the view ask for another portion, which moves the end further
    // down. The limit of 50 rounds lets the test fail instead of running for ever if the rows stop
    // coming.
    for (int i = 0; i < 50 && konsol->Sonuc()->canFetchMore({}); ++i) {
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        QApplication::processEvents();
    }
    EXPECT_EQ(konsol->Sonuc()->rowCount(), 1000) << "scrolling down brings the rest";
    EXPECT_EQ(konsol->Sonuc()->item(999, 0)->text(), QStringLiteral("1000"));
    ASSERT_TRUE(konsol->Sonuc()->item(500, 1)->isEditable());
    // Row 500 was not in the first portion. The outside check on ID 501 shows that rows added
    // later are still tied to the right record.
    konsol->Sonuc()->item(500, 1)->setText(QStringLiteral("beşyüz"));
    konsol->TumDegisiklikleriKaydet();
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT AD FROM KONSOL WHERE ID = 501")), QStringLiteral("beşyüz"));

    // A script is not a result: its parts run as before.
    konsol->Editor()->setPlainText(QStringLiteral("DELETE FROM KONSOL WHERE ID > 2; DELETE FROM SERBEST"));
    ASSERT_TRUE(konsol->Calistir());
    // Only IDs 1 and 2 are left, seen from outside without a save: quick mode does not change the
    // way script parts are committed.
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT COUNT(*) FROM KONSOL")), QStringLiteral("2"));
    konsol->hide();
}

// A failing statement puts the caret on the word the server names, shown white on red until the
// caret moves; the server's lines and columns count from the statement, not from the editor.
TEST_F(VeriYoneticisiTest, HataliKelimeKirmiziyaBoyanir) {
    TSQLEditoru* ed = konsol->Editor();
    // The colours before any error, kept to compare with after the mark has been removed.
    const QPalette olagan = ed->palette();
    // The inactive colour group is checked as well, because the mark must remain visible when the
    // editor's window is not the active one.
    auto isaretli = [&] {
        return ed->palette().color(QPalette::Highlight) == QColor(Qt::red) &&
               ed->palette().color(QPalette::Inactive, QPalette::Highlight) == QColor(Qt::red) &&
               ed->palette().color(QPalette::HighlightedText) == QColor(Qt::white);
    };
    struct Durum {
        const char* Metin;
        const char* Secilen;
        int Satir; // 0-based editor line of the selection
        bool Kirmizi;
    };
    const Durum durumlar[] = {
        {"SELEC * FROM KONSOL", "SELEC", 0, true},
        {"\n\n  SELECT ID,\n  ADX FROM KONSOL;\n", "ADX", 3, true},
        {"SELECT AD FROM KONSOL WHERE AD = 'Çağrı Işık' OR ADX = 1", "ADX", 0, true},
        {"SELECT ID FROM KONSOL WHERE ID = )", "", 0, false},  // the caret before ")": no word
        {"SELECT ID FROM KONSOL WHERE ID = x", "x", 0, false}, // one character: the usual colours
        {"SELECT 1 FROM RDB$DATABASE;\nSELECT 2 FROM RDB$DATABASE;\nSELECT * FROM KONSOL K WHERE K.ADX = 1",
         "K.ADX", 2, true}, // the failing part of a script
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.Metin);
        ed->setPlainText(QString::fromUtf8(d.Metin));
        EXPECT_FALSE(konsol->Calistir());
        EXPECT_EQ(ed->textCursor().selectedText(), QString::fromUtf8(d.Secilen));
        EXPECT_EQ(ed->textCursor().block().blockNumber(), d.Satir);
        EXPECT_EQ(isaretli(), d.Kirmizi);
    }
    ed->setPlainText(QStringLiteral("SELECT ID,\n  ADX FROM KONSOL"));
    EXPECT_FALSE(konsol->Calistir());
    ASSERT_TRUE(isaretli());
    // Any movement of the caret ends the mark; afterwards the highlight has to be the colour saved
    // at the start.
    ed->moveCursor(QTextCursor::Start);
    EXPECT_FALSE(isaretli()) << "a caret move restores the colours";
    EXPECT_EQ(ed->palette().color(QPalette::Highlight), olagan.color(QPalette::Highlight));
    EXPECT_FALSE(konsol->Calistir());
    ASSERT_TRUE(isaretli());
    // The faulty word is selected, so typing AD replaces ADX at once. The corrected query then
    // runs.
    QTest::keyClicks(ed, QStringLiteral("AD"));
    EXPECT_EQ(ed->toPlainText(), QStringLiteral("SELECT ID,\n  AD FROM KONSOL"))
        << "typing replaces the word";
    EXPECT_FALSE(isaretli());
    EXPECT_TRUE(konsol->Calistir());

    // An error that names no place leaves the caret where it was.
    ed->setPlainText(QStringLiteral("SELECT CAST('x' AS INTEGER) FROM RDB$DATABASE"));
    QTextCursor c = ed->textCursor();
    // A position other than the start, so that a caret thrown back to 0 would be noticed.
    c.setPosition(9);
    ed->setTextCursor(c);
    EXPECT_FALSE(konsol->Calistir());
    EXPECT_EQ(konsol->lblSorguDurumu()->text(), QStringLiteral("Sorgu Hatası !"));
    EXPECT_EQ(ed->textCursor().position(), 9);
    EXPECT_FALSE(ed->textCursor().hasSelection());
}

// The wait cursor is shown while a statement runs and is gone after every kind of ending.
TEST_F(VeriYoneticisiTest, CalisirkenBekleImleci) {
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QList<int> calisirken;
    // The result model is reset in the middle of a run, and the slot is called directly, so it
    // records the cursor shown at that moment, or -1 for none.
    QObject::connect(konsol->Sonuc(), &QAbstractItemModel::modelReset, konsol.get(), [&] {
        const QCursor* c = QGuiApplication::overrideCursor();
        calisirken << (c ? int(c->shape()) : -1);
    });
    const char* metinler[] = {
        "SELECT * FROM KONSOL",                          // a result
        "SELECT * FROM YOKTABLO",                        // a statement the server refuses
        "SELECT CAST('x' AS INTEGER) FROM RDB$DATABASE", // an error while fetching
        "DELETE FROM SERBEST; SELEC 1",                  // a script that fails
        "   ",                                           // nothing to run
    };
    for (const char* m : metinler) {
        SCOPED_TRACE(m);
        calisirken.clear();
        konsol->Editor()->setPlainText(QString::fromUtf8(m));
        // The return value is left aside, since these texts end differently. What they share is
        // that no wait cursor may remain.
        konsol->Calistir();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // Not every ending has to reset the model, so the list may be empty here. The last run
        // below makes sure that the recording itself works.
        for (int sekil : calisirken)
            EXPECT_EQ(sekil, int(Qt::WaitCursor));
    }
    konsol->Editor()->setPlainText(QStringLiteral("SELECT * FROM KONSOL"));
    calisirken.clear();
    konsol->Calistir();
    EXPECT_FALSE(calisirken.isEmpty());
}

// The gutter holds the number of every line in view, beside its line, and grows with the text.
TEST_F(VeriYoneticisiTest, SatirNumaralariKaydirmayiIzler) {
    TSQLEditoru* ed = konsol->Editor();
    QWidget* oluk = ed->SatirNumaralari();
    // A fixed size, so that enough lines are in view for the checks further down.
    konsol->resize(1024, 748);
    konsol->show();
    // 999 lines are the most that three digits can number; the single line appended later makes
    // the gutter need a fourth.
    QStringList satirlar;
    for (int i = 1; i <= 999; ++i)
        satirlar << QStringLiteral("SELECT %1 FROM RDB$DATABASE").arg(i);
    ed->setPlainText(satirlar.join(QLatin1Char('\n')));
    QApplication::processEvents();
    const int ucBasamak = oluk->width();
    // right() is the last pixel inside the rectangle, so the text area begins exactly one pixel
    // after it, without a gap or an overlap.
    EXPECT_EQ(ed->viewport()->geometry().left(), oluk->geometry().right() + 1)
        << "the text starts right of the gutter";
    EXPECT_GE(ucBasamak, ed->fontMetrics().horizontalAdvance(QStringLiteral("999")));
    ed->appendPlainText(QStringLiteral("SELECT 1000 FROM RDB$DATABASE"));
    QApplication::processEvents();
    EXPECT_GT(oluk->width(), ucBasamak) << "room for a fourth digit";
    EXPECT_GE(oluk->width(), ed->fontMetrics().horizontalAdvance(QStringLiteral("1000")));
    EXPECT_EQ(ed->viewport()->geometry().left(), oluk->geometry().right() + 1);

    // The top edge of a line as the editor itself places it. Line numbers start at 1 and text
    // blocks at 0, hence the - 1.
    auto satirYeri = [&](int No) {
        return ed->cursorRect(QTextCursor(ed->document()->findBlockByNumber(No - 1))).top();
    };
    // The top, the middle and near the end of the text. The scroll bar limits a value beyond its
    // range, so 980 may end at the last possible position.
    for (const int ust : {0, 500, 980}) {
        SCOPED_TRACE(ust);
        ed->verticalScrollBar()->setValue(ust);
        QApplication::processEvents();
        // Pairs of line number and vertical position for the lines in view, which are compared
        // with the editor's own layout below.
        const auto gorunen = ed->GorunenSatirlar();
        ASSERT_GT(gorunen.size(), 5);
        // The line under the viewport's top left corner must be the first one numbered, whatever
        // the scroll position.
        EXPECT_EQ(gorunen.first().first, ed->cursorForPosition(QPoint(1, 1)).blockNumber() + 1);
        for (int i = 0; i < gorunen.size(); ++i) {
            EXPECT_EQ(gorunen[i].first, gorunen.first().first + i) << "one number per line, in order";
            EXPECT_NEAR(gorunen[i].second, satirYeri(gorunen[i].first), 1) << "beside its own line";
        }
        EXPECT_LE(gorunen.last().second, ed->viewport()->height());
    }
    // Painted: dark digits on the gutter's light face.
    const QImage resim = oluk->grab().toImage();
    // Counts the dark pixels of the painted gutter. The numbers could be correct in the list and
    // still not be drawn.
    int koyu = 0;
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x)
            koyu += qGray(resim.pixel(x, y)) < 100;
    EXPECT_GT(koyu, 50);
    konsol->hide();
}

// The editor is coloured, with the database's tables as table names.
TEST_F(VeriYoneticisiTest, EditorTabloAdlariylaRenklenir) {
    using R = MurvaSynSQL::TSQLRenklendirici;
    QApplication::processEvents();
    konsol->Editor()->setPlainText(QStringLiteral("SELECT 'from' FROM konsol"));
    // The colour of the format range that covers a character. The end of a range is not part of
    // it; a character without a format gives an invalid colour, which equals none of the expected
    // ones.
    auto renk = [&](int Yer) {
        for (const QTextLayout::FormatRange& r :
             konsol->Editor()->document()->firstBlock().layout()->formats())
            if (Yer >= r.start && Yer < r.start + r.length) return r.format.foreground().color();
        return QColor();
    };
    // Position 0 is in SELECT, 8 is the f of the quoted 'from' and 20 is inside konsol. So a
    // keyword within quotes takes the colour of text, and a table name is recognised in lower case
    // too.
    EXPECT_EQ(renk(0), R::Bicim(R::ogAnahtarKelime).foreground().color());
    EXPECT_EQ(renk(8), R::Bicim(R::ogMetin).foreground().color());
    EXPECT_EQ(renk(20), R::Bicim(R::ogTablo).foreground().color());
}

} // namespace
