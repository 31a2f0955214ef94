// The SQL console window on an embedded database: the right to open it, a parameterised query with
// its timings, scripts, query files, an editable result on a key, and its own transaction.
#include "app/Form_VeriYoneticisi.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

class TKayitliEkran : public Kitaplik::TEkranArayuzu {
public:
    QStringList Basliklar;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant&, const QString& Baslik, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri& Dugmeler,
                                           Kitaplik::TMesajDugmesi Aktif, const QStringList*) override {
        Basliklar << Baslik;
        return Kitaplik::VarsayilanDugme(Aktif, Dugmeler);
    }
};

class VeriYoneticisiTest : public testing::Test {
protected:
    void SetUp() override {
        Kitaplik::EkranArayuzunuAyarla(&ekran);
        db = TestSupport::createEmbeddedDatabase(QStringLiteral("konsol"));
        db->ExecuteImmediate(
            QStringLiteral("CREATE TABLE KONSOL (ID INTEGER NOT NULL PRIMARY KEY, AD VARCHAR(20))"));
        db->ExecuteImmediate(QStringLiteral("CREATE TABLE SERBEST (AD VARCHAR(20))"));
        db->DefaultUpdateTransaction()->Commit();
        db->ExecuteImmediate(QStringLiteral("INSERT INTO KONSOL VALUES (1, 'bir')"));
        db->ExecuteImmediate(QStringLiteral("INSERT INTO KONSOL VALUES (2, 'iki')"));
        db->ExecuteImmediate(QStringLiteral("INSERT INTO SERBEST VALUES ('x')"));
        db->DefaultUpdateTransaction()->Commit();
        konsol = std::make_unique<TVeriYonetici_Sanal>(db.get());
    }
    void TearDown() override {
        konsol.reset();
        db->DropDatabase();
        Kitaplik::EkranArayuzunuAyarla(nullptr);
    }
    // What another connection sees: committed work only.
    QString Disaridan(const QString& Sql) {
        auto d = TestSupport::databaseFor(db->DBName);
        d->Open();
        fb::Transaction tr(d.get());
        tr.TRParams = fb::Transaction::ReadParams();
        fb::Statement s(d.get(), &tr);
        s.SetSQL(Sql);
        s.ExecQuery();
        return s.Eof() || s.Fields(0)->IsNull() ? QString() : s.Fields(0)->AsString();
    }

    TKayitliEkran ekran;
    std::unique_ptr<fb::Database> db;
    std::unique_ptr<TVeriYonetici_Sanal> konsol;
};

TEST_F(VeriYoneticisiTest, YetkisizKullaniciKonsoluAcamaz) {
    using namespace YetkiKontrol;
    YetkiEkranlariniTemizle();
    YetkiBilgileriniTemizle();
    ModulKaydi::YetkileriTanit();
    const QString ad = QString::fromLatin1(TVeriYonetici_Sanal::EkranAdi);
    ASSERT_TRUE(EkranTanimli(ad)) << "an unregistered screen would be open to everyone";
    EXPECT_EQ(VeriYonetici_SanalOrnegi(db.get()), nullptr);
    ASSERT_FALSE(ekran.Basliklar.isEmpty());
    EXPECT_EQ(ekran.Basliklar.last(), QStringLiteral("YETKİNİZ YOK !"));
    YetkiBilgisiEkle(YetkiModulKodu(mdYonetim), YetkiEkranTanimiBul(1100)->Kod, false, true, false, false,
                     false, false, Variant::null());
    TVeriYonetici_Sanal* k = VeriYonetici_SanalOrnegi(db.get());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k, VeriYonetici_SanalOrnegi(db.get())) << "one instance";
    delete k;
    YetkiBilgileriniTemizle();
}

TEST_F(VeriYoneticisiTest, ParametreliSorguSureleriyleSonuclanir) {
    konsol->Editor()->setPlainText(QStringLiteral("SELECT ID, AD FROM KONSOL WHERE ID >= :ENAZ;"));
    ASSERT_EQ(konsol->Parametreler()->rowCount(), 1);
    konsol->Parametreler()->item(0, 0)->setText(QStringLiteral("2"));
    ASSERT_TRUE(konsol->Calistir());
    EXPECT_EQ(konsol->Sonuc()->rowCount(), 1);
    EXPECT_EQ(konsol->Sonuc()->item(0, 1)->text(), QStringLiteral("iki"));
    EXPECT_TRUE(konsol->lblSorguDurumu()->text().startsWith(QStringLiteral("Execute : ")));
    EXPECT_TRUE(konsol->lblSorguDurumu()->text().contains(QStringLiteral(" ms  /  Grid Doldurma : ")));
    EXPECT_TRUE(konsol->Mesaj()->toPlainText().endsWith(QStringLiteral("Toplam 1 adet kayıt çekildi.")));

    konsol->Editor()->setPlainText(QStringLiteral("SELEC * FROM KONSOL"));
    EXPECT_FALSE(konsol->Calistir());
    EXPECT_EQ(konsol->lblSorguDurumu()->text(), QStringLiteral("Sorgu Hatası !"));
    konsol->Editor()->setPlainText(QStringLiteral("  "));
    EXPECT_FALSE(konsol->Calistir());
    EXPECT_EQ(konsol->Mesaj()->toPlainText(),
              QStringLiteral("Çalıştırmak için sorgu yazmanız gerekmektedir."));
}

TEST_F(VeriYoneticisiTest, SorguDosyasiEditoreGeriGelir) {
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("a.sql"));
    konsol->Editor()->setPlainText(QStringLiteral("SELECT * FROM KONSOL\nWHERE AD = :AD"));
    konsol->Parametreler()->item(0, 0)->setText(QStringLiteral("iki"));
    ASSERT_TRUE(konsol->SorguKaydet(yol));
    konsol->Yeni();
    EXPECT_EQ(konsol->Parametreler()->rowCount(), 0);
    ASSERT_TRUE(konsol->SorguAc(yol));
    EXPECT_EQ(konsol->Editor()->toPlainText(), QStringLiteral("SELECT * FROM KONSOL\nWHERE AD = :AD"));
    ASSERT_EQ(konsol->Parametreler()->rowCount(), 1);
    EXPECT_EQ(konsol->Parametreler()->item(0, 0)->text(), QStringLiteral("iki"));
    ASSERT_TRUE(konsol->Calistir());
    EXPECT_EQ(konsol->Sonuc()->rowCount(), 1);
}

TEST_F(VeriYoneticisiTest, KendiIslemindeCalisirKaydetVeIptal) {
    konsol->Editor()->setPlainText(
        QStringLiteral("UPDATE KONSOL SET AD = 'a;b' WHERE ID = 1; DELETE FROM SERBEST"));
    ASSERT_TRUE(konsol->Calistir()) << konsol->Mesaj()->toPlainText().toStdString();
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT AD FROM KONSOL WHERE ID = 1")), QStringLiteral("a;b"))
        << "each part of a script is kept";
    EXPECT_FALSE(db->DefaultUpdateTransaction()->InTransaction()) << "never the program-wide transaction";

    konsol->Editor()->setPlainText(QStringLiteral("UPDATE KONSOL SET AD = 'geçici' WHERE ID = 2"));
    ASSERT_TRUE(konsol->Calistir());
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT AD FROM KONSOL WHERE ID = 2")), QStringLiteral("iki"));
    konsol->DegisiklikleriIptalEt();
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT AD FROM KONSOL WHERE ID = 2")), QStringLiteral("iki"));

    // A result on a keyed table is edited through its key; one without a key stays read-only.
    konsol->Editor()->setPlainText(QStringLiteral("SELECT * FROM KONSOL ORDER BY ID"));
    ASSERT_TRUE(konsol->Calistir());
    ASSERT_TRUE(konsol->SonucDuzenlenebilir());
    konsol->Sonuc()->item(1, 1)->setText(QStringLiteral("İKİ"));
    konsol->TumDegisiklikleriKaydet();
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT AD FROM KONSOL WHERE ID = 2")), QStringLiteral("İKİ"));
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT AD FROM KONSOL WHERE ID = 1")), QStringLiteral("a;b"));
    konsol->Editor()->setPlainText(QStringLiteral("SELECT * FROM SERBEST"));
    ASSERT_TRUE(konsol->Calistir());
    EXPECT_FALSE(konsol->SonucDuzenlenebilir());
    EXPECT_FALSE(konsol->Sonuc()->rowCount() > 0 && konsol->Sonuc()->item(0, 0)->isEditable());
}

TEST_F(VeriYoneticisiTest, TamamlamaTablonunAlanlariniYaDaTumListeyiSunar) {
    konsol->Editor()->setPlainText(QStringLiteral("SELECT konsol."));
    konsol->Editor()->moveCursor(QTextCursor::End);
    EXPECT_EQ(konsol->TamamlamaListesi(), (QStringList{QStringLiteral("ID"), QStringLiteral("AD")}));
    konsol->Editor()->setPlainText(QStringLiteral("SELECT k."));
    konsol->Editor()->moveCursor(QTextCursor::End);
    const QStringList hepsi = konsol->TamamlamaListesi();
    EXPECT_TRUE(hepsi.contains(QStringLiteral("SELECT")));
    EXPECT_TRUE(hepsi.contains(QStringLiteral("SERBEST")));
}

TEST_F(VeriYoneticisiTest, PlanKodVeVersiyonKucult) {
    konsol->Editor()->setPlainText(QStringLiteral("SELECT AD FROM KONSOL WHERE ID = 1"));
    konsol->PlaniGoster();
    EXPECT_TRUE(konsol->Mesaj()->toPlainText().contains(QStringLiteral("PLAN")))
        << konsol->Mesaj()->toPlainText().toStdString();
    EXPECT_EQ(
        SQLKonsolu::KodOlustur(QStringLiteral("SELECT 'a'\nFROM X")),
        QStringLiteral("     with Sql do begin\r\n          Clear;\r\n          Add('SELECT ''a''');\r\n"
                       "          Add('FROM X');\r\n     end;"));
    db->ExecuteImmediate(
        QStringLiteral("CREATE TABLE DBVERSION (ID INTEGER, VERSION INTEGER, DURUM INTEGER)"));
    db->DefaultUpdateTransaction()->Commit();
    db->ExecuteImmediate(QStringLiteral("INSERT INTO DBVERSION VALUES (1, 240, 0)"));
    db->DefaultUpdateTransaction()->Commit();
    konsol->VersiyonKucult();
    konsol->VersiyonKucult();
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT VERSION FROM DBVERSION")), QStringLiteral("238"));
}

} // namespace
