// The record-file interface on a table of an embedded database, through the mapping hooks.
#include "import/legacy/Dosya2.h"
#include "core/db/VeriKatmani.h"
#include "core/db/ZIZTablo.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tests/import/legacy/EskiDosyaOrtak.h"
#include "tests/support/FbTestDatabase.h"

#include <gtest/gtest.h>

using namespace Dosya2;

namespace {

// The Size element is written only for a length other than 0. Names and types go in unescaped, so
// they must be plain words.
QByteArray AlanXml(const char* ad, const char* tip, int boy = 0) {
    QByteArray s = QByteArray("<Field><Name>") + ad + "</Name><Type>" + tip + "</Type>";
    if (boy) s += "<Size>" + QByteArray::number(boy) + "</Size>";
    return s + "</Field>";
}

// The design repeats the columns of the CREATE TABLE statements in SetUpTestSuite; a column
// changed in one place has to be changed in the other.
QByteArray TasarimXml() {
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Database><Tables>";
    x += "<MUS_CARILER><Fields>" + AlanXml("ID", "AutoInc") + AlanXml("KOD", "String", 20) +
         AlanXml("UNVANI", "String", 40) + AlanXml("YIL", "Integer") + AlanXml("FIRMA_KODU", "String", 10) +
         AlanXml("DONEM", "Integer") + AlanXml("BAKIYE", "Currency") + AlanXml("AKTIF", "Integer") +
         AlanXml("TARIH", "Date") + "</Fields></MUS_CARILER>";
    x += "<MUS_MUH_FIS><Fields>" + AlanXml("ID", "AutoInc") + AlanXml("TARIH", "Date") +
         AlanXml("ACIKLAMA", "String", 40) + "</Fields></MUS_MUH_FIS>";
    return x + "</Tables></Database>";
}

// The commit after each statement is needed: Firebird lets rows go into a new table only once its
// creation is committed.
void Yurut(fb::Database& db, const char* sql) {
    db.ExecuteImmediate(QString::fromUtf8(sql));
    db.DefaultUpdateTransaction()->Commit();
}

class KayitDosyasiVeritabani : public ::testing::Test {
protected:
    // The database is made once for the suite, so rows that one test commits are still there for
    // the tests after it. SetUp renews only the design and the hooks.
    static void SetUpTestSuite() {
        MurvaDB::VeriKatmaniniBaslat();
        Db = TestSupport::createEmbeddedDatabase(QStringLiteral("dosya2"));
        Yurut(
            *Db,
            "CREATE TABLE MUS_CARILER (ID INTEGER NOT NULL PRIMARY KEY, KOD VARCHAR(20), UNVANI VARCHAR(40),"
            " YIL INTEGER, FIRMA_KODU VARCHAR(10), DONEM INTEGER, BAKIYE NUMERIC(18,4), AKTIF INTEGER,"
            " TARIH DATE)");
        Yurut(*Db, "CREATE GENERATOR MUS_CARILER_ID_AI");
        // The next generated ID is then 11, clear of the rows 1 to 4 inserted below and of the 9
        // that a test sets by hand.
        Yurut(*Db, "SET GENERATOR MUS_CARILER_ID_AI TO 10");
        // AKTIF is 2 and not 1, to show that a mark counts as set for another nonzero value too.
        Yurut(*Db,
              "INSERT INTO MUS_CARILER VALUES (1, 'C1', 'Zeytin Ltd', 2024, '01', 0, 12.5, 2, '2024-03-05')");
        Yurut(*Db,
              "INSERT INTO MUS_CARILER VALUES (2, 'C2', 'Armut AŞ', 2024, '01', 0, -3, 0, '2024-01-31')");
        // This row differs from the first two in its year and the next one in its firm, so each of
        // the two conditions has a row that only it can drop.
        Yurut(*Db,
              "INSERT INTO MUS_CARILER VALUES (3, 'C3', 'Başka Yıl', 2023, '01', 0, 1, 1, '2023-01-01')");
        Yurut(*Db,
              "INSERT INTO MUS_CARILER VALUES (4, 'C4', 'Başka Firma', 2024, '02', 0, 1, 1, '2024-01-01')");
        Yurut(*Db,
              "CREATE TABLE MUS_MUH_FIS (ID INTEGER NOT NULL PRIMARY KEY, TARIH DATE, ACIKLAMA VARCHAR(40))");
        // The dates sit on the edges of the month: its first and last day belong to period 3, and
        // 1 April is the first day beyond it.
        Yurut(*Db, "INSERT INTO MUS_MUH_FIS VALUES (1, '2024-03-01', 'Mart')");
        Yurut(*Db, "INSERT INTO MUS_MUH_FIS VALUES (2, '2024-04-01', 'Nisan')");
        Yurut(*Db, "INSERT INTO MUS_MUH_FIS VALUES (3, '2024-03-31', 'Mart sonu')");
    }
    static void TearDownTestSuite() { Db.reset(); }
    // The default design and both hooks are global, so the former design is kept in eski and
    // TearDown puts it back and clears the hooks.
    void SetUp() override {
        eski = VeriTasarimi::VarsayilanVeriTasarimi;
        Tasarim = std::make_unique<VeriTasarimi::TVeriTAsarimi>();
        Tasarim->Tablolar().XMLBelgesiniOku(TasarimXml());
        Tasarim->SetDefaultDatabase(Db.get());
        VeriTasarimi::VarsayilanVeriTasarimi = Tasarim.get();
        // Only names ending in .kxb are known here, so an open asked for CARI.kxd works only
        // because the extension is changed before this hook is called. Any other file gets a
        // result without a table name, which the first test relies on.
        TabloBilgisiAl = [](const QString& dosya) {
            TFDBTabloBilgisi b;
            if (dosya.endsWith(QLatin1String("CARI.kxb"))) {
                b.TabloAdi = QStringLiteral("MUS_CARILER");
                b.Yil = 2024;
                b.FirmaKodu = QStringLiteral("01");
            } else if (dosya.endsWith(QLatin1String("FIS.kxb"))) {
                b.TabloAdi = QStringLiteral("MUS_MUH_FIS");
                b.Donem = 3;
            }
            return b;
        };
        // The slot number is the field number callers use, independent of the column order in the
        // table. ID, YIL, FIRMA_KODU and DONEM stay unmapped.
        AlanIndeksiAl = [](const QString& tablo, TFDBAlanIndeksi& x) {
            const auto koy = [&](int no, const char* ad, TVeriTipi tip) {
                x[size_t(no)].AlanAdi = QLatin1String(ad);
                x[size_t(no)].Dosya2AlanNo = uint8_t(no);
                x[size_t(no)].Dosya2AlanTipi = tip;
            };
            if (tablo == QLatin1String("MUS_CARILER")) {
                koy(1, "KOD", Dosya2Eski::vtMetin);
                koy(2, "UNVANI", Dosya2Eski::vtMetin);
                koy(3, "BAKIYE", Dosya2Eski::vtPara);
                koy(4, "AKTIF", Dosya2Eski::vtIsaret);
                koy(5, "TARIH", Dosya2Eski::vtTarih);
                koy(6, "YOK_BOYLE", Dosya2Eski::vtMetin);
            } else {
                koy(1, "ACIKLAMA", Dosya2Eski::vtMetin);
            }
        };
    }
    void TearDown() override {
        TabloBilgisiAl = nullptr;
        AlanIndeksiAl = nullptr;
        Tasarim.reset();
        VeriTasarimi::VarsayilanVeriTasarimi = eski;
    }
    // SetKayitNo alone loads the row here, with no Oku call as in the record-file reader. The
    // table is left on its last row.
    static QStringList Sutun(TDosya2& d, int no) {
        QStringList r;
        for (int n = 1; n <= d.KayitSayisi(); ++n) {
            d.SetKayitNo(n);
            r << d.VeriAl(QString(), no).toString();
        }
        return r;
    }

    // Tasarim is given a plain pointer to this database; it goes in TearDown, before
    // TearDownTestSuite drops the database.
    static inline std::unique_ptr<fb::Database> Db;
    std::unique_ptr<VeriTasarimi::TVeriTAsarimi> Tasarim;
    VeriTasarimi::TVeriTAsarimi* eski = nullptr;
    TKayitliMesajlar fMesajlar;
};

} // namespace

TEST_F(KayitDosyasiVeritabani, EslemesizDosyaAcilmaz) {
    TDosya2 d;
    try {
        // The file has no mapping, so Ac2 must throw. The message names the file without its
        // folder and already with the new extension.
        d.Ac2(1, QStringLiteral("/eski/veri/STOK.kxd"), 66);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("STOK.kxb isimli dosya açılamadı."));
    }
    EXPECT_FALSE(d.Acik());
}

TEST_F(KayitDosyasiVeritabani, OkumaSiraVeDegerler) {
    TDosya2 d;
    d.Ac2(1, QStringLiteral("/eski/veri/CARI.kxd"), 66);
    EXPECT_EQ(d.DosyaAdi(), QStringLiteral("/eski/veri/CARI.kxb"));
    ASSERT_TRUE(d.Acik());
    EXPECT_EQ(Sutun(d, 2), (QStringList{"Armut AŞ", "Zeytin Ltd"})); // this year and firm, by UNVANI
    d.SetKayitNo(2);
    // Row 2 is Zeytin Ltd, whose AKTIF of 2 has to read as true.
    EXPECT_EQ(d.GetPara(3), 12.5);
    EXPECT_TRUE(d.VeriAl(QString(), 4).toBool());
    EXPECT_EQ(d.VeriAl(QString(), 5).toDateTime().value, DateTimeUtils::EncodeDate(2024, 3, 5).value);
    // Field 0 gives null, while field 6, mapped to a missing column, and field 9, not mapped at
    // all, give an empty value.
    EXPECT_TRUE(d.VeriAl(QString(), 0).isNull());
    EXPECT_TRUE(d.VeriAl(QString(), 6).isEmpty()); // mapped to no column of the table
    EXPECT_TRUE(d.VeriAl(QString(), 9).isEmpty());
    EXPECT_FALSE(d.Git(-1, Variant("C1")));
    EXPECT_TRUE(d.Git(1, Variant("C1")));
    EXPECT_EQ(d.KayitNo(), 2);
    // Both values must match in the same row; the result is the row number in the current order,
    // where Armut comes first.
    EXPECT_EQ(d.KayitBul({1, 3}, {Variant("C2"), Variant(-3.0)}), 1);
    EXPECT_EQ(d.KayitBul({5}, {Variant("05/03/2024")}), 2); // a date written as text
    d.IndeksOlustur({1, 2});
    // The searched text is not the stored "Armut AŞ", yet row 1 must be found, so the index does
    // not compare names by plain equality.
    EXPECT_EQ(d.IndekstenBul({Variant("C2"), Variant("Armut AS\u00FF")}), 1);
    d.Kapat();

    // An order set before Ac2 replaces the default one by UNVANI: C1 now comes before C2.
    d.IndexFieldNames = QStringLiteral("KOD");
    d.Ac2(1, QStringLiteral("CARI.kxb"), 66);
    EXPECT_EQ(Sutun(d, 1), (QStringList{"C1", "C2"}));
}

TEST_F(KayitDosyasiVeritabani, SiralamaAlanlariDenetlenir) {
    TDosya2 d;
    // The first name is a valid column and the second entry is not, so each entry of the list has
    // to be checked, and a bad one must stop the open.
    d.IndexFieldNames = QStringLiteral("KOD; ID) UNION SELECT 1");
    EXPECT_THROW(d.Ac2(1, QStringLiteral("CARI.kxb"), 66), Exception);
    EXPECT_FALSE(d.Acik());
}

TEST_F(KayitDosyasiVeritabani, YazilanSatiraYilVeFirmaKonur) {
    TDosya2 d;
    d.Ac2(1, QStringLiteral("CARI.kxb"), 66);
    d.Yeni();
    d.VeriKoy(QString(), 1, Variant("C9"));
    d.VeriKoy(QString(), 2, Variant("Yeni Cari"));
    d.VeriKoy(QString(), 4, Variant("True"));
    d.SetPara(3, 7.25);
    // ID has no field number in the mapping, so it is set on the table underneath.
    d.Tablo().FieldByName(QStringLiteral("ID"))->SetAsInteger(9);
    EXPECT_GT(d.Kaydet(), 0) << fMesajlar.Mesajlar.join(u'\n').toStdString();
    d.Kapat();
    d.Ac2(1, QStringLiteral("CARI.kxb"), 66);
    // The new row passes the year and firm conditions on reopening although the test set neither:
    // Kaydet has to fill them in.
    ASSERT_EQ(d.KayitSayisi(), 3);
    // By UNVANI the order is Armut, Yeni Cari, Zeytin, hence 2. The text "True" was stored as 1 in
    // the integer column.
    EXPECT_EQ(d.KayitBul({1, 3, 4}, {Variant("C9"), Variant(7.25), Variant(1)}), 2);
    EXPECT_EQ(d.Tablo().FieldByName(QStringLiteral("YIL"))->AsInteger(), 2024);
    EXPECT_EQ(d.Tablo().FieldByName(QStringLiteral("FIRMA_KODU"))->AsString(), QStringLiteral("01"));
    d.SilList = {QStringLiteral("2")};
    d.TopluSil();
    EXPECT_EQ(d.KayitSayisi(), 2);
}

TEST_F(KayitDosyasiVeritabani, DonemliFis) {
    TDosya2 d;
    d.Ac2(1, QStringLiteral("FIS.kxb"), 66);
    // The hook gives period 3 for this file, so two of the three rows remain.
    EXPECT_EQ(Sutun(d, 1).size(), 2);
    EXPECT_FALSE(Sutun(d, 1).contains(QStringLiteral("Nisan")));
}
