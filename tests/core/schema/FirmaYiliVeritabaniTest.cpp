// A firm-year database created from the shipped design on the embedded engine: its objects, a second
// open, the stored procedures and the views on small fixtures.
#include "tests/core/schema/FirmaYiliTestOrtami.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

using namespace VeriTasarimi;
using namespace FirmaYiliTest;

namespace {

// Holds the one database that the whole suite shares. SetUpTestSuite creates it and opens the
// connection that every test reaches through B(); SetUp stops a test early when that connection is
// missing. Rows stay in the database from one test to the next, so a new test needs codes and ids
// no other test uses, and a check on a whole table has to compare against a count read at run
// time, not a fixed number.
class FirmaYiliVeritabani : public ::testing::Test {
protected:
    // The design is created once for the suite; every test works on its own codes.
    static void SetUpTestSuite() {
        // These objects are allocated before the try block so that SetUp and TearDownTestSuite can
        // dereference them even when loading or creating the database throws. Only fB may still be
        // null after this function.
        fHatalar = new QString;
        fKomutlar = new QStringList;
        fTasarim = new TVeriTAsarimi;
        fDb = new fb::Database;
        // The design gets its database object before it is loaded or creates anything;
        // TearDownTestSuite takes it away again before either object is deleted.
        fTasarim->SetDefaultDatabase(fDb);
        fYol = new QString(YeniVeritabaniYolu(QStringLiteral("FIRMA_YILI")));
        try {
            TasarimiYukle(*fTasarim);
            // Records each statement the schema code reports while it creates the database. The
            // lambda captures nothing and reaches the list through the static fKomutlar, so it
            // must not stay installed after that list is deleted.
            SemaSQLKancasi = [](const QString& s) { *fKomutlar << s; };
            QElapsedTimer sure;
            sure.start();
            // The timer starts after the design has loaded and is read before the connection
            // opens, so fSure covers the creation alone.
            fSonuc = fTasarim->Tablolar().CreateDataBase(
                *fYol, true, 1, true, false, false, TestSupport::adminUser(), TestSupport::adminPassword());
            fSure = sure.elapsed();
            // Removed at once, so that statements of later tests do not end up in the creation's
            // list. The catch block repeats this, because an exception skips this line.
            SemaSQLKancasi = nullptr;
            *fHatalar = HataMetinleri(fTasarim->Tablolar());
            // A connection is opened only when creation reported success. A null fB therefore
            // stands for every kind of failure: a false result, an exception while loading or
            // creating, or an exception from the connection itself.
            if (fSonuc) fB = new TBaglanti(*fYol);
        } catch (const std::exception& e) {
            // An exception can arrive with the hook still installed; its text is then appended to
            // fHatalar, which SetUp prints as the reason for each failed test.
            SemaSQLKancasi = nullptr;
            *fHatalar += QString::fromUtf8(e.what());
        }
    }
    static void TearDownTestSuite() {
        // The connection object goes first, before the design, the database object and the file it
        // works on. Deleting a null pointer does nothing, so this also holds after a failed
        // creation.
        delete fB;
        // SetUp judges by this pointer. When GoogleTest repeats the suite in the same process, a
        // creation that fails the second time must find null here and not the address of the
        // deleted connection.
        fB = nullptr;
        // Detaches the design from fDb first, so the design holds no pointer to it while the two
        // are deleted one after the other.
        fTasarim->SetDefaultDatabase(nullptr);
        delete fTasarim;
        delete fDb;
        // The path is still needed here, so fYol may only be deleted afterwards.
        QFile::remove(*fYol);
        delete fYol;
        delete fKomutlar;
        delete fHatalar;
    }
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test reaches B() with a
    // null pointer. The message carries the errors collected during creation.
    void SetUp() override { ASSERT_NE(fB, nullptr) << fHatalar->toStdString(); }

    // Dereferences without a check and relies on SetUp having stopped the test when fB is null.
    static TBaglanti& B() { return *fB; }

    static TVeriTAsarimi* fTasarim;
    static fb::Database* fDb;
    static QString* fYol;
    // Statements issued while the database was created; the first test prints their number.
    static QStringList* fKomutlar;
    // Error texts of the creation, from the tables' own error lists and from a caught exception.
    // The first test requires it to be empty even when creation returned true.
    static QString* fHatalar;
    static bool fSonuc;
    // Duration of the creation in milliseconds, printed for information; no test sets a limit on
    // it.
    static qint64 fSure;
    // Null until creation succeeds, and null again after the suite ends.
    static TBaglanti* fB;
};
// Static members need one definition outside the class. They start as null, false or zero, which
// is the state SetUp reads as "no database" if nothing was created.
TVeriTAsarimi* FirmaYiliVeritabani::fTasarim = nullptr;
fb::Database* FirmaYiliVeritabani::fDb = nullptr;
QString* FirmaYiliVeritabani::fYol = nullptr;
QStringList* FirmaYiliVeritabani::fKomutlar = nullptr;
QString* FirmaYiliVeritabani::fHatalar = nullptr;
bool FirmaYiliVeritabani::fSonuc = false;
qint64 FirmaYiliVeritabani::fSure = 0;
TBaglanti* FirmaYiliVeritabani::fB = nullptr;

// Expects the version row as creation leaves it. IkinciAcilisHicbirSeyDegistirmez raises that
// number, so this test has to run before it, which GoogleTest's default order of definition
// ensures.
TEST_F(FirmaYiliVeritabani, YeniVeritabaniTasarimdakiHerNesneyiTasir) {
    EXPECT_TRUE(fSonuc);
    EXPECT_TRUE(fHatalar->isEmpty()) << fHatalar->toStdString();
    std::cout << "[ firm-year database created in " << fSure << " ms, " << fKomutlar->size()
              << " statements ]" << std::endl;
    // YapiFarklari lists the differences between the live database and the loaded design, one text
    // each. An empty list is the pass condition, and a failure prints every difference on its own
    // line.
    const QStringList farklar = YapiFarklari(B(), fTasarim->Tablolar());
    EXPECT_TRUE(farklar.isEmpty()) << farklar.join(u'\n').toStdString();
    EXPECT_EQ(Yazi(B().Satirlar(QStringLiteral("SELECT VERSION, DURUM FROM DBVERSION"))),
              Yazi(QStringList{"1|0"}));
    // The default character set decides how text columns without a set of their own are stored;
    // WIN1254 is the Turkish code page, which the Turkish names in the view tests depend on. TRIM
    // removes the blanks that pad names in Firebird's system tables.
    EXPECT_EQ(Yazi(B().Deger(QStringLiteral("SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE"))),
              Yazi("WIN1254"));
    std::cout << "[ objects: " << NesneSayilari(B()).toStdString() << " ]" << std::endl;
}

// Opens the existing file twice more through TekrarAc, first with the stored version and then with
// the next one. The first must issue no statement at all; the second may touch only the version
// row. The database keeps the raised version afterwards.
TEST_F(FirmaYiliVeritabani, IkinciAcilisHicbirSeyDegistirmez) {
    // Object counts before either reopening, compared again at the end to show that nothing was
    // added or dropped on the way.
    const QString once = NesneSayilari(B());
    const int versiyon = B().Deger(QStringLiteral("SELECT VERSION FROM DBVERSION")).toInt();

    // Same version as stored: an empty statement list shows that the design was not applied again.
    const TIkinciAcilis ayni = TekrarAc(*fTasarim, *fYol, versiyon);
    EXPECT_TRUE(ayni.Sonuc) << ayni.Hatalar.toStdString();
    EXPECT_TRUE(ayni.Komutlar.isEmpty()) << ayni.Komutlar.join(u'\n').toStdString();

    // A newer program version walks the whole design and finds nothing to change.
    const TIkinciAcilis yeni = TekrarAc(*fTasarim, *fYol, versiyon + 1);
    EXPECT_TRUE(yeni.Sonuc) << yeni.Hatalar.toStdString();
    // This loop also passes when no statement was issued, so the check of the stored version below
    // is what proves that the update took place. The message is cut to 400 characters because a
    // schema statement can be very long.
    for (const QString& k : yeni.Komutlar)
        EXPECT_TRUE(k.startsWith(QStringLiteral("UPDATE DBVERSION"))) << k.left(400).toStdString();
    EXPECT_EQ(B().Deger(QStringLiteral("SELECT VERSION FROM DBVERSION")).toInt(), versiyon + 1);
    EXPECT_EQ(Yazi(NesneSayilari(B())), Yazi(once));
}

// Kind and parameters of every procedure as callers use them.
TEST_F(FirmaYiliVeritabani, ProsedurArayuzleri) {
    // Each entry reads name|type|inputs|outputs, in name order because the query sorts by its
    // first column. Type 1 is a selectable procedure, read with SELECT ... FROM; type 2 is run
    // with EXECUTE PROCEDURE. SON_ALIS_FIYATI is type 2 although it returns FIYAT, and the price
    // tests call it accordingly. Renaming, reordering or adding a parameter must be matched here,
    // since callers pass arguments by position.
    const QStringList beklenen = {
        "ICERIK_TABLOSU|1|ICERIK_TIPI,ISTENEN_UST_ID,ISTENEN_ID|ID,UST_ID",
        "ICERIK_YETKI_DEVRAL|2|ICERIK_TIPI,ICERIK_ID,UST_ICERIK_ID|",
        "ICERIK_YETKI_GUNCELLE|2|ICERIK_TIPI,ICERIK_ID,KULLANICI_ID,GRUP_ID,UST_YETKI_ERISIM,UST_YETKI_"
        "DEGISTIR,"
        "UST_YETKI_SIL,UST_YETKI_YAZDIR,UST_DEGER_ERISIM,UST_DEGER_DEGISTIR,UST_DEGER_SIL,UST_DEGER_YAZDIR|",
        "ICERIK_YETKI_SIL|2|ICERIK_TIPI,ICERIK_ID,KULLANICI_ID,GRUP_ID|",
        "INDEKSLERI_DUZELT|2||",
        "MAKALE_EKLE|1|UST_MAKALE_ID,MAKALE_BASLIGI,KULLANICI_ID|YENI_MAKALE_ID",
        "MAKALE_LISTESI|1|YETKIGRUPLARI,KULLANICIID|ID,UST_MAKALE_ID,MAKALE_BASLIK,YETKI_ERISIM,DEGER_ERISIM,"
        "DEGER_DEGISTIR,DEGER_SIL,DEGER_YAZDIR",
        "ORNEK_MAKALE_EKLE|2|UST_MAKALE_ID,ADET,KULLANICI_ID|",
        "ORTALAMA_ALIS_FIYATI|2|STOK_KODU,KONTROL_TARIHI,DOVIZ_CINSI|FIYAT",
        "PRC_ILETILER_YENI_EVENT|2||",
        "SON_ALIS_FIYATI|2|STOK_KODU,KONTROL_TARIHI,DOVIZ_CINSI|FIYAT",
        "STOK_FIYATI|1|STOK_KODU,FIYAT_TIPI,DOVIZ_CINSI,FIYAT_GRUBU,TARIH|FIYAT,PARA_BIRIMI",
        "TUM_INDEKSLERI_AC|2||",
        "TUM_INDEKSLERI_KAPAT|2||",
    };
    QStringList bulunan;
    // Parameter type 0 is an input and 1 an output. The parameters are sorted in an inner select
    // so that LIST joins them in declaration order. LIST over no rows yields null, which the loop
    // turns into an empty part: INDEKSLERI_DUZELT has neither kind and becomes
    // "INDEKSLERI_DUZELT|2||". The system flag filter leaves out the engine's own procedures.
    for (const QString& s : B().Satirlar(QStringLiteral(
             "SELECT TRIM(p.RDB$PROCEDURE_NAME), p.RDB$PROCEDURE_TYPE, "
             "(SELECT LIST(TRIM(x.RDB$PARAMETER_NAME), ',') FROM (SELECT a.RDB$PARAMETER_NAME FROM "
             " RDB$PROCEDURE_PARAMETERS a WHERE a.RDB$PROCEDURE_NAME = p.RDB$PROCEDURE_NAME AND "
             " a.RDB$PARAMETER_TYPE = 0 ORDER BY a.RDB$PARAMETER_NUMBER) x), "
             "(SELECT LIST(TRIM(y.RDB$PARAMETER_NAME), ',') FROM (SELECT a.RDB$PARAMETER_NAME FROM "
             " RDB$PROCEDURE_PARAMETERS a WHERE a.RDB$PROCEDURE_NAME = p.RDB$PROCEDURE_NAME AND "
             " a.RDB$PARAMETER_TYPE = 1 ORDER BY a.RDB$PARAMETER_NUMBER) y) "
             "FROM RDB$PROCEDURES p WHERE COALESCE(p.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1")))
        bulunan << QString(s).replace(QStringLiteral("<null>"), QString());
    EXPECT_EQ(Yazi(bulunan), Yazi(beklenen));
}

// Last and average purchase prices: kinds 55, 11, 21, 64 with an incoming quantity, not after the
// control date, in the asked currency and else in any.
TEST_F(FirmaYiliVeritabani, AlisFiyatlari) {
    // Builds one INSERT for a stock movement. Each arg() call fills the lowest place marker still
    // in the text, so the calls must follow the order %1 to %9, and a text argument must not
    // itself contain a marker such as %5. Numbers are written with a decimal point whatever the
    // locale.
    auto satir = [](const char* Stok, int IslemKodu, const char* Tarih, int IslemId, double Giren,
                    double Cikan, double Fiyat, double Borc, int Doviz) {
        return QStringLiteral(
                   "INSERT INTO ISLEMLER (STOK_KOD, ISLEM_KODU, TARIH, ISLEM_ID, GIREN_MIKTAR, "
                   "CIKAN_MIKTAR, BIRIM_FIYAT, BORC, DOVIZ_CINSI) VALUES ('%1', %2, '%3', %4, %5, %6, "
                   "%7, %8, %9)")
            .arg(QLatin1String(Stok))
            .arg(IslemKodu)
            .arg(QLatin1String(Tarih))
            .arg(IslemId)
            .arg(Giren)
            .arg(Cikan)
            .arg(Fiyat)
            .arg(Borc)
            .arg(Doviz);
    };
    // For SA1 in currency 0 the purchases that count are 10 for 100, 5 for 65 and 5 for 85. SA2
    // has two on the same day, inserted with the higher ISLEM_ID first, so neither insertion order
    // nor date alone can give the expected 21. Its currency 1 purchase is older but has the
    // highest ISLEM_ID, which shows that the date is compared before the id.
    B().Calistir({
        satir("SA1", 55, "2026-01-10", 1001, 10, 0, 10, 100, 0),
        satir("SA1", 11, "2026-02-10", 1002, 5, 0, 13, 65, 0),
        // a kind 66 row, a row of another kind and an outgoing row count for nothing
        satir("SA1", 66, "2026-03-10", 1003, 1, 0, 99, 99, 0),
        satir("SA1", 1, "2026-03-12", 1004, 1, 0, 77, 77, 0),
        satir("SA1", 21, "2026-04-10", 1005, 0, 3, 55, 0, 0),
        satir("SA1", 64, "2026-05-10", 1006, 5, 0, 17, 85, 0),
        // same day: the later document wins; one purchase in currency 1
        satir("SA2", 55, "2026-03-01", 1011, 1, 0, 21, 21, 0),
        satir("SA2", 55, "2026-03-01", 1010, 1, 0, 20, 20, 0),
        satir("SA2", 21, "2026-02-01", 1012, 4, 0, 3, 12, 1),
    });
    // Cagri is the text placed after EXECUTE PROCEDURE, arguments included; Fiyat is the expected
    // result in the text form Yazi compares, with "<null>" for a null.
    struct Durum {
        const char* Cagri;
        const char* Fiyat;
    };
    // The average is weighted by quantity: 250 / 20 = 12.5 for all of SA1, where the plain mean of
    // 10, 13 and 17 would be 13.33. Up to 30 April it is 165 / 15 = 11, and asking for currency 2
    // gives the same 11 because no purchase in it exists. SA2 gives 41 / 2 = 20.5 in currency 0
    // and 12 / 4 = 3 in currency 1. Without a purchase the last price is 0 but the average is
    // null.
    const std::vector<Durum> durumlar = {
        {"SON_ALIS_FIYATI('SA1', NULL, 0)", "17"},
        {"SON_ALIS_FIYATI('SA1', '2026-04-30', 0)", "13"},
        {"SON_ALIS_FIYATI('SA1', '2026-04-30', 1)", "13"}, // only local purchases: the last of them
        {"SON_ALIS_FIYATI('SA1', '2026-01-05', 0)", "0"},
        {"SON_ALIS_FIYATI('SA2', NULL, 0)", "21"},
        {"SON_ALIS_FIYATI('SA2', NULL, 1)", "3"},
        {"SON_ALIS_FIYATI('YOK', NULL, 0)", "0"},
        {"ORTALAMA_ALIS_FIYATI('SA1', NULL, 0)", "12.5"},
        {"ORTALAMA_ALIS_FIYATI('SA1', '2026-04-30', 0)", "11"},
        {"ORTALAMA_ALIS_FIYATI('SA1', '2026-04-30', 2)", "11"},
        {"ORTALAMA_ALIS_FIYATI('SA2', NULL, 0)", "20.5"},
        {"ORTALAMA_ALIS_FIYATI('SA2', NULL, 1)", "3"},
        {"ORTALAMA_ALIS_FIYATI('YOK', NULL, 0)", "<null>"}, // no purchases: no average
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(Yazi(B().Deger(QStringLiteral("EXECUTE PROCEDURE ") + QLatin1String(d.Cagri))),
                  Yazi(QLatin1String(d.Fiyat)))
            << d.Cagri;
}

// Prices of the price definitions: kind, group (else no group), currency (else the last candidate),
// validity dates, and the four methods; a stored margin of 0 adds nothing.
TEST_F(FirmaYiliVeritabani, StokFiyati) {
    // Tip, Grup, Baslangic and Bitis go into the statement unquoted, so that "NULL" becomes a real
    // null; a group or a date has to bring its own quotes, as in "'PERAKENDE'". Kod and Aktif are
    // quoted by the template. The arg() calls with several texts fill the next markers in one
    // step, and %10 is read as marker ten, not as %1 followed by a zero.
    auto tanim = [](const char* Kod, const char* Tip, const char* Grup, int Doviz, int Yontem, int Kar,
                    double Fiyat, const char* Aktif, const char* Baslangic, const char* Bitis) {
        return QStringLiteral("INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, FIYAT_GRUBU, DOVIZ_CINSI, "
                              "HESAPLAMA_YONTEMI, KAR_ORANI, FIYATI, AKTIF, BASLANGIC_TARIHI, BITIS_TARIHI) "
                              "VALUES ('%1', %2, %3, %4, %5, %6, %7, '%8', %9, %10)")
            .arg(QLatin1String(Kod), QLatin1String(Tip), QLatin1String(Grup))
            .arg(Doviz)
            .arg(Yontem)
            .arg(Kar)
            .arg(Fiyat)
            .arg(QLatin1String(Aktif), QLatin1String(Baslangic), QLatin1String(Bitis));
    };
    // Each stock code isolates one rule: SF1 kinds and margin, SF2 groups, SF3 currencies, SF4
    // validity, SF5 purchase-based methods, SF6 letter case. The order within a code matters where
    // the last candidate wins, as in SF2 and SF3. The inactive SF4 row has no start date, so a
    // query that ignored AKTIF would return 99 for the call without a date.
    B().Calistir({
        tanim("SF1", "1", "NULL", 0, 3, 0, 100, "T", "NULL", "NULL"),
        tanim("SF1", "2", "NULL", 0, 3, 20, 100, "T", "NULL", "NULL"),
        tanim("SF1", "3", "NULL", 0, 0, 20, 50, "T", "NULL", "NULL"),
        tanim("SF1", "NULL", "NULL", 0, 0, 0, 33, "T", "NULL", "NULL"),
        tanim("SF2", "1", "'PERAKENDE'", 0, 0, 0, 90, "T", "NULL", "NULL"),
        tanim("SF2", "1", "NULL", 0, 0, 0, 80, "T", "NULL", "NULL"),
        tanim("SF3", "1", "NULL", 1, 0, 0, 10, "T", "NULL", "NULL"),
        tanim("SF3", "1", "NULL", 0, 0, 0, 300, "T", "NULL", "NULL"),
        tanim("SF4", "1", "NULL", 0, 0, 0, 40, "T", "'2026-01-01'", "'2026-06-30'"),
        tanim("SF4", "1", "NULL", 0, 0, 0, 45, "T", "'2026-07-01'", "NULL"),
        tanim("SF4", "1", "NULL", 0, 0, 0, 99, "F", "NULL", "NULL"),
        tanim("SF4", "2", "NULL", 0, 0, 0, 60, "T", "'1899-12-30'", "'1899-12-30'"),
        // on the purchase prices of the stock
        "INSERT INTO ISLEMLER (STOK_KOD, ISLEM_KODU, TARIH, ISLEM_ID, GIREN_MIKTAR, BIRIM_FIYAT, BORC, "
        "DOVIZ_CINSI) VALUES ('SF5', 55, '2026-01-10', 2001, 10, 10, 100, 0)",
        "INSERT INTO ISLEMLER (STOK_KOD, ISLEM_KODU, TARIH, ISLEM_ID, GIREN_MIKTAR, BIRIM_FIYAT, BORC, "
        "DOVIZ_CINSI) VALUES ('SF5', 55, '2026-05-10', 2002, 10, 30, 300, 0)",
        tanim("SF5", "1", "NULL", 0, 1, 10, 0, "T", "NULL", "NULL"),
        tanim("SF5", "2", "NULL", 0, 2, 0, 0, "T", "NULL", "NULL"),
        tanim("SF5", "3", "NULL", 0, 1, 0, 0, "T", "NULL", "NULL"),
        // a card stored in lower case
        "INSERT INTO STOK (STOK_KODU, STOK_ADI) VALUES ('sf6', 'Küçük')",
        tanim("sf6", "1", "'perakende'", 0, 0, 0, 70, "T", "NULL", "NULL"),
    });
    // Cagri holds only the arguments of STOK_FIYATI. Many cases leave out the group and the date
    // and so rely on the defaults of those parameters.
    struct Durum {
        const char* Cagri;
        const char* Sonuc; // FIYAT|PARA_BIRIMI
    };
    // Method 3 adds the margin to the stored price: 100 + 20 % = 120. Method 1 starts from the
    // last purchase up to the date: 30 + 10 % = 33 without a date, but 10 + 10 % = 11 on 1 March,
    // before the second purchase. Method 2 takes the average, 400 / 20 = 20. PARA_BIRIMI is the
    // currency of the definition that was used, not the one asked for, so SF3 asked in currency 2
    // returns 300|0. No match at all gives 0|0 and not an empty result.
    const std::vector<Durum> durumlar = {
        {"'SF1', 1, 0", "100|0"}, // method 3, margin 0: the price as it stands
        {"'SF1', 2, 0", "120|0"},
        {"'SF1', 3, 0", "50|0"}, // method 0: the margin is not applied
        {"'sf1', 1, 0", "100|0"},
        {"'SF1', 0, 0", "33|0"}, // an empty kind counts as 0
        {"'SF1', NULL, 0", "33|0"},
        {"'SF2', 1, 0, 'perakende'", "90|0"},
        {"'SF2', 1, 0, 'TOPTAN'", "80|0"}, // a group without definitions falls back to no group
        {"'SF2', 1, 0", "80|0"},           // no group asked: any group, the last candidate wins
        {"'SF3', 1, 1", "10|1"},
        {"'SF3', 1, 0", "300|0"},
        {"'SF3', 1, 2", "300|0"}, // no definition in that currency: the last candidate
        {"'SF4', 1, 0, NULL, '2026-03-01'", "40|0"},
        {"'SF4', 1, 0, NULL, '2026-08-01'", "45|0"},
        {"'SF4', 1, 0, NULL, '2025-12-31'", "0|0"},
        {"'SF4', 1, 0", "0|0"},                      // no date: only definitions without a start
        {"'SF4', 2, 0, NULL, '2026-03-01'", "60|0"}, // 30.12.1899 as start and end: always valid
        {"'SF5', 1, 0", "33|0"},                     // last purchase 30 + 10 %
        {"'SF5', 1, 0, NULL, '2026-03-01'", "11|0"},
        {"'SF5', 2, 0", "20|0"}, // average purchase, margin 0
        {"'SF5', 3, 0", "30|0"}, // last purchase, margin 0
        {"'YOK', 1, 0", "0|0"},
        {"'SF6', 1, 0", "70|0"}, // codes and groups compare upper-cased on both sides
        {"'Sf6', 1, 0, 'PERAKENDE'", "70|0"},
        {"'sf6', 1, 0, 'Perakende'", "70|0"},
    };
    // STOK_FIYATI is selectable, so it is read with SELECT, and both output columns are compared
    // together as one text.
    for (const Durum& d : durumlar)
        EXPECT_EQ(Yazi(B().Deger(QStringLiteral("SELECT FIYAT, PARA_BIRIMI FROM STOK_FIYATI(%1)")
                                     .arg(QLatin1String(d.Cagri)))),
                  Yazi(QLatin1String(d.Sonuc)))
            << d.Cagri;
}

// Articles and content rights: a new article inherits its parent's rights, rights set on a category
// reach every article below it, and removing them or the article removes them below too.
TEST_F(FirmaYiliVeritabani, MakalelerVeIcerikYetkileri) {
    // Builds the tree kok > alt > two torunlar and follows the rights through it. Later steps
    // depend on the settings earlier ones left behind, so the blocks cannot be reordered. The ids
    // come from the database and are read back by code because the rows are inserted without one.
    B().Calistir({"INSERT INTO YON_KULLANICILAR (KULLANICI_KODU) VALUES ('MK_U1')",
                  "INSERT INTO YON_KULLANICI_GRUPLARI (GRUP_ADI) VALUES ('MK_G1')",
                  "INSERT INTO YON_KULLANICI_GRUPLARI (GRUP_ADI) VALUES ('MK_G2')"});
    const QString u1 = B().Deger("SELECT ID FROM YON_KULLANICILAR WHERE KULLANICI_KODU = 'MK_U1'");
    const QString g1 = B().Deger("SELECT ID FROM YON_KULLANICI_GRUPLARI WHERE GRUP_ADI = 'MK_G1'");
    const QString g2 = B().Deger("SELECT ID FROM YON_KULLANICI_GRUPLARI WHERE GRUP_ADI = 'MK_G2'");
    // A parent id of -1 creates an article at the top level. The procedure returns the new id as a
    // row, hence the SELECT.
    const QString kok =
        B().Deger(QStringLiteral("SELECT YENI_MAKALE_ID FROM MAKALE_EKLE(-1, 'Kök', %1)").arg(u1));
    // Every later statement is built with this id, so the test stops here when there is none.
    ASSERT_FALSE(kok.isEmpty());
    // All rights rows of one article as text: user, group, four YETKI settings, four DEGER
    // results. A row belongs to a user or to a group, and the missing holder is shown as 0. A
    // setting is 0 for allowed, 1 for denied and 2 for inherit; a DEGER value is what results
    // after the levels above are taken into account. ICERIK_KODU 1 is the content type used for
    // articles here.
    auto yetkiler = [&](const QString& Makale) {
        return B().Satirlar(
            QStringLiteral("SELECT COALESCE(KULLANICI_ID, 0), COALESCE(KULLANICI_GRUBU_ID, 0), "
                           "YETKI_ERISIM, YETKI_DEGISTIR, YETKI_SIL, YETKI_YAZDIR, DEGER_ERISIM, "
                           "DEGER_DEGISTIR, DEGER_SIL, DEGER_YAZDIR FROM YON_ICERIK_YETKILERI "
                           "WHERE ICERIK_KODU = 1 AND ICERIK_ID = %1 ORDER BY 1, 2")
                .arg(Makale));
    };
    // Only the four resulting values of one group on one article, in the order access, change,
    // delete, print: "1|0|0|1" means access and print are denied.
    auto grubun = [&](const QString& Makale, const QString& Grup) {
        return B().Deger(QStringLiteral("SELECT DEGER_ERISIM, DEGER_DEGISTIR, DEGER_SIL, DEGER_YAZDIR FROM "
                                        "YON_ICERIK_YETKILERI WHERE ICERIK_KODU = 1 AND ICERIK_ID = %1 AND "
                                        "KULLANICI_GRUBU_ID = %2")
                             .arg(Makale, Grup));
    };
    // Without a parent: every user and every group, inheriting and allowed.
    QStringList herkes;
    // The expectation is built from every user and group in the database at this moment, so
    // holders left by other tests do not break it.
    for (const QString& k : B().Satirlar("SELECT ID FROM YON_KULLANICILAR"))
        herkes << QStringLiteral("%1|0|2|2|2|2|0|0|0|0").arg(k);
    for (const QString& g : B().Satirlar("SELECT ID FROM YON_KULLANICI_GRUPLARI"))
        herkes << QStringLiteral("0|%1|2|2|2|2|0|0|0|0").arg(g);
    // The query orders holders by number while these are texts, where "10" sorts before "9". Both
    // lists are therefore sorted as text before they are compared.
    herkes.sort();
    QStringList kokYetkileri = yetkiler(kok);
    kokYetkileri.sort();
    EXPECT_EQ(Yazi(kokYetkileri), Yazi(herkes));
    // The article's own rights rows: every group and the user, with the parent's (here no) access value.
    EXPECT_EQ(Yazi(B().Satirlar(
                  QStringLiteral("SELECT COALESCE(KULLANICI_ID, 0), COALESCE(KULLANICI_GRUBU_ID, 0), "
                                 "DEGER_ERISIM FROM GNL_MAKALE_YETKI WHERE MAKALE_ID = %1 AND "
                                 "(KULLANICI_ID = %2 OR KULLANICI_GRUBU_ID IN (%3, %4)) ORDER BY 1, 2")
                      .arg(kok, u1, g1, g2))),
              Yazi(QStringList({QStringLiteral("0|%1|<null>").arg(g1), QStringLiteral("0|%1|<null>").arg(g2),
                                QStringLiteral("%1|0|<null>").arg(u1)})));

    // A child takes the parent's first access value and a copy of its content rights.
    B().Calistir(
        {QStringLiteral("UPDATE GNL_MAKALE_YETKI SET DEGER_ERISIM = 1 WHERE ID = (SELECT MIN(ID) FROM "
                        "GNL_MAKALE_YETKI WHERE MAKALE_ID = %1)")
             .arg(kok)});
    // Only the parent row with the lowest ID was set to 1 above; its other rows kept their old
    // value.
    const QString alt =
        B().Deger(QStringLiteral("SELECT YENI_MAKALE_ID FROM MAKALE_EKLE(%1, 'Alt', %2)").arg(kok, u1));
    // DISTINCT returns the single value 1, so every row of the child took the value of the
    // parent's first row. A row-by-row copy would have brought the parent's other values along.
    EXPECT_EQ(Yazi(B().Satirlar(
                  QStringLiteral("SELECT DISTINCT DEGER_ERISIM FROM GNL_MAKALE_YETKI WHERE MAKALE_ID = %1")
                      .arg(alt))),
              Yazi(QStringList{"1"}));
    // The content rights, unlike the access value above, must match the parent row for row,
    // settings and results alike.
    EXPECT_EQ(Yazi(yetkiler(alt)), Yazi(yetkiler(kok)));
    B().Calistir({QStringLiteral("EXECUTE PROCEDURE ORNEK_MAKALE_EKLE(%1, 2, %2)").arg(alt, u1)});
    // Ordered by ID so that torunlar[0] is the older article; the check for holder 9901 below
    // relies on that order.
    const QStringList torunlar = B().Satirlar(
        QStringLiteral("SELECT ID FROM GNL_MAKALE WHERE UST_MAKALE_ID = %1 ORDER BY ID").arg(alt));
    // Stops the test when the count is wrong, because both elements are indexed below.
    ASSERT_EQ(torunlar.size(), 2);
    EXPECT_EQ(Yazi(B().Satirlar(
                  QStringLiteral("SELECT MAKALE_BASLIK FROM GNL_MAKALE WHERE UST_MAKALE_ID = %1").arg(alt))),
              Yazi(QStringList({"Yeni Makale", "Yeni Makale"})));

    // The content tree.
    const int hepsi = B().Deger("SELECT COUNT(*) FROM GNL_MAKALE").toInt();
    // The second argument asks for direct children: kok yields alt, but not the two articles below
    // alt.
    EXPECT_EQ(Yazi(B().Satirlar(QStringLiteral("SELECT ID, UST_ID FROM ICERIK_TABLOSU(1, %1)").arg(kok))),
              Yazi(QStringList{alt + u'|' + kok}));
    // The third argument picks one article by its own id, with the parent left null.
    EXPECT_EQ(
        Yazi(B().Satirlar(QStringLiteral("SELECT ID, UST_ID FROM ICERIK_TABLOSU(1, NULL, %1)").arg(alt))),
        Yazi(QStringList{alt + u'|' + kok}));
    EXPECT_EQ(B().Deger("SELECT COUNT(*) FROM ICERIK_TABLOSU(1)").toInt(), hepsi);
    // With type 2 the parent id does not narrow the result: every article is returned although kok
    // has one direct child. Type 3 below returns no rows.
    EXPECT_EQ(B().Deger(QStringLiteral("SELECT COUNT(*) FROM ICERIK_TABLOSU(2, %1)").arg(kok)).toInt(),
              hepsi);
    EXPECT_EQ(Yazi(B().Deger("SELECT COUNT(*) FROM ICERIK_TABLOSU(3)")), Yazi("0"));

    // Set on the category: access denied, print denied, delete inherited (none above: allowed).
    B().Calistir({QStringLiteral("EXECUTE PROCEDURE ICERIK_YETKI_GUNCELLE(1, %1, NULL, %2, 1, 0, 2, 1)")
                      .arg(kok, g1)});
    // Settings 1, 0, 2, 1 on kok become the values 1|0|0|1: the inherited delete finds nothing
    // above and counts as allowed. The rows below still hold "inherit" everywhere, so the same
    // values must appear on all three levels.
    for (const QString& m : QStringList{kok, alt} + torunlar)
        EXPECT_EQ(Yazi(grubun(m, g1)), Yazi("1|0|0|1")) << m.toStdString();
    // The other group must be untouched by a change that names only g1.
    EXPECT_EQ(Yazi(grubun(alt, g2)), Yazi("0|0|0|0"));
    // A row with a setting of its own keeps it, and passes it down.
    B().Calistir({QStringLiteral("UPDATE YON_ICERIK_YETKILERI SET YETKI_SIL = 1 WHERE ICERIK_KODU = 1 AND "
                                 "ICERIK_ID = %1 AND KULLANICI_GRUBU_ID = %2")
                      .arg(alt, g2),
                  QStringLiteral("EXECUTE PROCEDURE ICERIK_YETKI_GUNCELLE(1, %1, NULL, %2, 0, 0, 0, 0)")
                      .arg(kok, g2)});
    // The UPDATE denied delete on alt alone, and the procedure call on kok then works the values
    // out again from the top. kok allows everything, alt keeps its own denial, and the article
    // below alt, which only inherits, receives that denial from alt.
    EXPECT_EQ(Yazi(grubun(kok, g2)), Yazi("0|0|0|0"));
    EXPECT_EQ(Yazi(grubun(alt, g2)), Yazi("0|0|1|0"));
    EXPECT_EQ(Yazi(grubun(torunlar[0], g2)), Yazi("0|0|1|0"));
    // Set on an article under a category: a denial above stays, "inherit" takes the value above.
    B().Calistir({QStringLiteral("EXECUTE PROCEDURE ICERIK_YETKI_GUNCELLE(1, %1, NULL, %2, 0, 2, 1, 0)")
                      .arg(alt, g1)});
    // Settings 0, 2, 1, 0 on alt meet 1|0|0|1 from kok. Access and print stay denied because an
    // allowance cannot lift a denial above, change inherits 0, and delete is denied by alt itself:
    // 1|0|1|1. The child below follows alt, while kok does not change, since values travel only
    // downwards.
    EXPECT_EQ(Yazi(grubun(alt, g1)), Yazi("1|0|1|1"));
    EXPECT_EQ(Yazi(grubun(torunlar[1], g1)), Yazi("1|0|1|1"));
    EXPECT_EQ(Yazi(grubun(kok, g1)), Yazi("1|0|0|1"));
    // A holder without rows gets one on every article of the tree.
    B().Calistir(
        {QStringLiteral("EXECUTE PROCEDURE ICERIK_YETKI_GUNCELLE(1, %1, 9901, NULL, 1, 1, 0, 0)").arg(kok)});
    // Only kok receives the settings 1, 1, 0, 0; the rows created below it hold 2 for inherit,
    // with the same results. The expected order by ICERIK_ID assumes that ids grow in the order
    // the articles were created.
    EXPECT_EQ(Yazi(B().Satirlar(
                  "SELECT ICERIK_ID, YETKI_ERISIM, YETKI_DEGISTIR, YETKI_SIL, YETKI_YAZDIR, DEGER_ERISIM, "
                  "DEGER_DEGISTIR, DEGER_SIL, DEGER_YAZDIR FROM YON_ICERIK_YETKILERI WHERE KULLANICI_ID = "
                  "9901 ORDER BY ICERIK_ID")),
              Yazi(QStringList({kok + "|1|1|0|0|1|1|0|0", alt + "|2|2|2|2|1|1|0|0",
                                torunlar[0] + "|2|2|2|2|1|1|0|0", torunlar[1] + "|2|2|2|2|1|1|0|0"})));

    // Removing a holder's rights from a category removes them below it, not above.
    B().Calistir({QStringLiteral("EXECUTE PROCEDURE ICERIK_YETKI_SIL(1, %1, NULL, %2)").arg(alt, g1)});
    // Counts alt and both articles below it together, so a row left on any level fails the check.
    EXPECT_EQ(
        Yazi(B().Deger(QStringLiteral("SELECT COUNT(*) FROM YON_ICERIK_YETKILERI WHERE ICERIK_KODU = 1 AND "
                                      "KULLANICI_GRUBU_ID = %1 AND ICERIK_ID IN (%2, %3, %4)")
                           .arg(g1, alt, torunlar[0], torunlar[1]))),
        Yazi("0"));
    // The rights of g1 above the starting article and those of g2 on the same article have to
    // survive the removal.
    EXPECT_EQ(Yazi(grubun(kok, g1)), Yazi("1|0|0|1"));
    EXPECT_EQ(Yazi(grubun(alt, g2)), Yazi("0|0|1|0"));
    // Deleting an article deletes its content rights.
    B().Calistir({QStringLiteral("DELETE FROM GNL_MAKALE WHERE ID = %1").arg(torunlar[1])});
    // The rows are removed by deleting the article itself; no rights procedure is called for it.
    EXPECT_EQ(
        Yazi(B().Deger(QStringLiteral("SELECT COUNT(*) FROM YON_ICERIK_YETKILERI WHERE ICERIK_KODU = 1 AND "
                                      "ICERIK_ID = %1")
                           .arg(torunlar[1]))),
        Yazi("0"));
    // The sibling keeps its rows, which shows that the deletion was limited to one article.
    EXPECT_FALSE(yetkiler(torunlar[0]).isEmpty());
}

// The article list shows only what the asking user or one of its groups may open.
TEST_F(FirmaYiliVeritabani, MakaleListesiKullaniciyaGoreDaralir) {
    // 8001 is open to group 501 but denied to user 601, and 8002 is the reverse with group 502.
    // 8003 has an inheriting row without a value. 8004 is open only to group 5010, whose number
    // begins with 501, so a group list compared by text fragments would wrongly show it to group
    // 501.
    B().Calistir({
        "INSERT INTO GNL_MAKALE (ID, UST_MAKALE_ID, MAKALE_BASLIK) VALUES (8001, -1, 'Liste A')",
        "INSERT INTO GNL_MAKALE (ID, UST_MAKALE_ID, MAKALE_BASLIK) VALUES (8002, -1, 'Liste B')",
        "INSERT INTO GNL_MAKALE (ID, UST_MAKALE_ID, MAKALE_BASLIK) VALUES (8003, 8001, 'Liste C')",
        "INSERT INTO GNL_MAKALE (ID, UST_MAKALE_ID, MAKALE_BASLIK) VALUES (8004, -1, 'Liste D')",
        "INSERT INTO GNL_MAKALE_YETKI (MAKALE_ID, KULLANICI_GRUBU_ID, YETKI_ERISIM, DEGER_ERISIM) VALUES "
        "(8001, 501, 0, 0)",
        "INSERT INTO GNL_MAKALE_YETKI (MAKALE_ID, KULLANICI_ID, YETKI_ERISIM, DEGER_ERISIM) VALUES (8001, "
        "601, 1, 1)",
        "INSERT INTO GNL_MAKALE_YETKI (MAKALE_ID, KULLANICI_GRUBU_ID, YETKI_ERISIM, DEGER_ERISIM) VALUES "
        "(8002, 502, 1, 1)",
        "INSERT INTO GNL_MAKALE_YETKI (MAKALE_ID, KULLANICI_ID, YETKI_ERISIM, DEGER_ERISIM) VALUES (8002, "
        "601, 0, 0)",
        "INSERT INTO GNL_MAKALE_YETKI (MAKALE_ID, KULLANICI_GRUBU_ID, YETKI_ERISIM, DEGER_ERISIM) VALUES "
        "(8003, 501, 2, NULL)",
        "INSERT INTO GNL_MAKALE_YETKI (MAKALE_ID, KULLANICI_GRUBU_ID, YETKI_ERISIM, DEGER_ERISIM) VALUES "
        "(8004, 5010, 0, 0)",
    });
    // Parametreler is the argument list without its parentheses. For an empty text they are left
    // out altogether, so the procedure runs with its defaults. The id range hides articles that
    // other tests created.
    auto liste = [&](const char* Parametreler) {
        return B().Satirlar(
            QStringLiteral("SELECT ID, UST_MAKALE_ID, MAKALE_BASLIK, YETKI_ERISIM FROM "
                           "MAKALE_LISTESI%1 WHERE ID BETWEEN 8001 AND 8004")
                .arg(*Parametreler ? QStringLiteral("(%1)").arg(QLatin1String(Parametreler)) : QString()));
    };
    // 8003 appears although its DEGER_ERISIM is null: a missing value does not block access. 8004
    // must stay hidden from group 501.
    EXPECT_EQ(Yazi(liste("'501', -1")), Yazi(QStringList({"8001|-1|Liste A|0", "8003|8001|Liste C|2"})));
    // One allowing row is enough. User 601 sees 8001 through group 501 despite the personal
    // denial, and 8002 personally despite the denial of group 502. The last column is 0 in both,
    // the setting of the row that allows. The blank after the comma in the group list must not
    // matter.
    EXPECT_EQ(Yazi(liste("'502, 501', 601")),
              Yazi(QStringList({"8001|-1|Liste A|0", "8002|-1|Liste B|0", "8003|8001|Liste C|2"})));
    // No row belongs to group -2, so only the user's own rows count here: 8002 is allowed and 8001
    // denied. User 602 has no row and sees nothing.
    EXPECT_EQ(Yazi(liste("'-2', 601")), Yazi(QStringList({"8002|-1|Liste B|0"})));
    EXPECT_TRUE(liste("'-2', 602").isEmpty());
    EXPECT_TRUE(liste("").isEmpty()); // the defaults: no user, no group
}

// Rebuilding the indexes deactivates every index of the design that no key needs, then activates it.
TEST_F(FirmaYiliVeritabani, IndeksleriKapatipAcar) {
    // The expected number comes from the loaded design, so a new non-unique index needs no change
    // here. Unique indexes are left out because the procedure must keep them active.
    int benzersizOlmayan = 0;
    for (const auto& t : fTasarim->Tablolar())
        for (int i = 0; i < t->IndexDefs().Count(); ++i)
            if (!t->IndexDefs()[i]->Options.contains(fixUnique)) ++benzersizOlmayan;
    // Counts inactive indexes in the whole database and is run after each of the three procedures.
    const QString kapali = QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1");
    B().Calistir({"EXECUTE PROCEDURE TUM_INDEKSLERI_KAPAT"});
    EXPECT_EQ(B().Deger(kapali).toInt(), benzersizOlmayan);
    // The count alone could be right with the wrong indexes closed. This makes sure that none of
    // them is unique or carries an RDB$ name, which Firebird gives to the indexes of unnamed keys.
    EXPECT_EQ(Yazi(B().Deger("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1 AND "
                             "(RDB$UNIQUE_FLAG = 1 OR RDB$INDEX_NAME STARTING WITH 'RDB$')")),
              Yazi("0"));
    B().Calistir({"EXECUTE PROCEDURE TUM_INDEKSLERI_AC"});
    EXPECT_EQ(Yazi(B().Deger(kapali)), Yazi("0"));
    // Called while every index is active, and it must end in that same state.
    B().Calistir({"EXECUTE PROCEDURE INDEKSLERI_DUZELT"});
    EXPECT_EQ(Yazi(B().Deger(kapali)), Yazi("0"));
    // Closing and reopening must leave the indexes as designed, so the database is compared with
    // the design once more.
    const QStringList farklar = YapiFarklari(B(), fTasarim->Tablolar());
    EXPECT_TRUE(farklar.isEmpty()) << farklar.join(u'\n').toStdString();
}

// Each view: its computed columns in order, then every column of its base table in design order.
TEST_F(FirmaYiliVeritabani, ViewKolonlari) {
    // Returns Onek + number + Sonek for Bas to Son, both included. Genislik pads the number with
    // zeros: width 2 gives OZEL_KOD01_ADI up to OZEL_KOD10_ADI, while the default width gives
    // OZEL_KOD1_ACIKLAMA.
    auto sirali = [](const char* Onek, int Bas, int Son, const char* Sonek, int Genislik = 1) {
        QStringList r;
        for (int i = Bas; i <= Son; ++i)
            r << QStringLiteral("%1%2%3")
                     .arg(QLatin1String(Onek))
                     .arg(i, Genislik, 10, QLatin1Char('0'))
                     .arg(QLatin1String(Sonek));
        return r;
    };
    const QStringList vCari =
        QStringList{"GRUP_ADI"} + sirali("OZEL_KOD", 1, 4, "_ACIKLAMA") +
        QStringList{"BOLGESI_ACIKLAMA", "HESAP_TIPI_ADI", "HESAP_DURUMU",        "ENTEGRE_DURUMU",
                    "EFATURA_DURUMU",   "ADRES_TAM",      "ILISKILI_CARI_UNVANI"};
    // Shared by V_ISLEMLISTE and V_ISLEMLER, which carry these columns in the same order. A change
    // here applies to both views, and so it does for adlar below.
    const QStringList orjinal = {"ORJINAL_BRUT_TUTAR", "ORJINAL_ISKONTO_TUTAR", "ORJINAL_ARA_TOPLAM",
                                 "ORJINAL_KDV_TUTAR",  "ORJINAL_KDV_TEVKIFAT",  "ORJINAL_OTV",
                                 "ORJINAL_STOPAJ",     "ORJINAL_OZEL_ILETISIM", "ORJINAL_GENEL_TOPLAM"};
    const QStringList adlar =
        QStringList{"KASA_KOD_ADI", "GELIR_KOD_ADI", "GIDER_KOD_ADI", "BANKA_KOD_ADI", "UYE_NO_ADI"} +
        sirali("OZEL_KOD", 1, 10, "_ADI", 2) + QStringList{"DEPO_ADI", "YIL", "AY"};
    const QStringList vIslemListe =
        QStringList{"CARI_ID",
                    "CARI_KOD_UNVANI",
                    "CARI_VERGI_DAIRESI",
                    "CARI_VERGITC_NO",
                    "CARI_CEPTEL1",
                    "CARI_CEPTEL2",
                    "CARI_ISTEL1",
                    "CARI_ISTEL2",
                    "CARI_FAKS1",
                    "CARI_FAKS2",
                    "CARI_FIRMA_YETKILISI",
                    "CARI_MUHASEBE_YETKILISI",
                    "CARI_MUSTERI_TEMSILCISI",
                    "CARI_ULASILAN_KAYNAK",
                    "CARI_ADRES_KODU2"} +
        orjinal + QStringList{"ORJINAL_DOVIZ_CINSI", "DOVIZ_ARA_TOPLAM", "TESLIM_CARI_UNVANI"} + adlar;
    const QStringList vIslemler =
        sirali("CARI_OZELKOD", 1, 4, "") + sirali("CARI_OZELKOD", 1, 4, "_ACIKLAMA") +
        QStringList{"CARI_KOD_UNVANI",
                    "CARI_MUSTERI_TEMSILCISI",
                    "CARI_ULASILAN_KAYNAK",
                    "VERGI_NO_TCNO",
                    "CARI_ADRES_KODU2",
                    "ORJINAL_DOVIZ_CINSI",
                    "MIKTAR",
                    "ORJINAL_BIRIM_FIYAT",
                    "ORJINAL_BIRIM_FIYAT2",
                    "ORJINAL_KDV_DAHIL_FIYAT",
                    "ORJINAL_NET_BRIM_FIYAT"} +
        orjinal + QStringList{"DOVIZ_ARA_TOPLAM", "STOK_ADI",       "STOK_ADI_2_DIL",
                              "STOK_ADI_3_DIL",   "STOK_ADI_4_DIL", "STOK_TURU",
                              "STOK_GRUP_KODU",   "STOK_BARKOD",    "BIRIM",
                              "ALISKDVORAN",      "SATISKDVORAN",   "STOK_KOD_FIRMA"} +
        sirali("STOK_KOD_FIRMA", 2, 6, "") +
        QStringList{
            "AGIRLIK",  "AMBALAJLI_AGIRLIK", "MENSEI",      "SERI_NO",    "GARANTI_SURESI", "YIL_SEZON",
            "MODEL",    "URETICI_FIRMA",     "ASGARI_STOK", "AZAMI_STOK", "OTVORAN",        "STOPAJORAN",
            "GENISLIK", "UZUNLUK",           "YUKSEKLIK",   "ALAN",       "HACIM",          "GRUP_KODU"} +
        adlar;
    // View, base table and the computed columns that precede the table's own columns.
    const std::vector<std::tuple<const char*, const char*, QStringList>> viewler = {
        {"V_CARI", "CARI", vCari},
        {"V_ISLEMLISTE", "ISLEMLISTE", vIslemListe},
        {"V_ISLEMLER", "ISLEMLER", vIslemler}};
    for (const auto& [view, tablo, hesaplanan] : viewler) {
        // The base table's columns are added from the design rather than written out. A column
        // added to the design therefore has to appear in the view as well, at the same place, or
        // this test fails.
        QStringList beklenen = hesaplanan;
        const TFirebirdTableCreator* t = fTasarim->TabloBul(QLatin1String(tablo));
        // The pointer is dereferenced in the next loop, so an unknown table name must stop the
        // test here.
        ASSERT_NE(t, nullptr);
        for (int i = 0; i < t->FieldDefs().Count(); ++i)
            beklenen << SakliAd(t->FieldDefs()[i]->Name);
        // Sorted by field position, so the comparison covers the order of the columns and not only
        // their names.
        EXPECT_EQ(
            Yazi(B().Satirlar(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE "
                                             "RDB$RELATION_NAME = '%1' ORDER BY RDB$FIELD_POSITION")
                                  .arg(QLatin1String(view)))),
            Yazi(beklenen))
            << view;
    }
}

// Checks the texts V_CARI adds to an account. The code VCG exists under group types 1, 5, 24 and
// 27 with different names, so each column must look it up under its own type. VK1 fills nearly
// every field, VK2 has the opposite flags and VK3 has null flags and an unknown related account.
TEST_F(FirmaYiliVeritabani, VCariAdlariVeDurumlari) {
    QStringList komutlar = {
        "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (1, 'VCG', 'Toptancılar')",
        "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (5, 'VCG', 'Marmara')",
        "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (24, 'VCG', 'Özel Bir')",
        "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (27, 'VCG', 'Özel Dört')",
        "INSERT INTO CARI (KODU, UNVANI, ADI_SOYADI, Pasif, ENTEGRE, EFATURA_TABI) VALUES ('VK2', 'Ana "
        "Firma', 'Ali "
        "Veli', 'F', 'T', 'F')",
        "INSERT INTO CARI (KODU, UNVANI, GRUP_KODU, BOLGESI, OZEL_KOD1, OZEL_KOD2, OZEL_KOD4, Pasif, "
        "ENTEGRE, "
        "EFATURA_TABI, ADRES1, ADRES2, ADRES_ILILCE, ILISKILI_CARI_KODU) VALUES ('VK1', 'Şube', 'VCG', "
        "'VCG', 'VCG', "
        "'VCG', 'VCG', 'T', 'F', 'T', ' Bağdat Cad. 1', 'D:3', 'Kadıköy/İstanbul ', 'VK2')",
        "INSERT INTO CARI (KODU, Pasif, ENTEGRE, EFATURA_TABI, ILISKILI_CARI_KODU) VALUES ('VK3', NULL, "
        "NULL, NULL, "
        "'YOKCARI')",
    };
    // Types 0 to 7 have a name; 8 lies just past the last one and must give null, as must the null
    // type in HTN. arg() replaces every occurrence of %1, so the code and the type always carry
    // the same number.
    for (int tip = 0; tip <= 8; ++tip)
        komutlar << QStringLiteral("INSERT INTO CARI (KODU, HESAP_TIPI) VALUES ('HT%1', %1)").arg(tip);
    komutlar << QStringLiteral("INSERT INTO CARI (KODU, HESAP_TIPI) VALUES ('HTN', NULL)");
    B().Calistir(komutlar);

    EXPECT_EQ(
        Yazi(B().Satirlar(
            "SELECT KODU, HESAP_TIPI_ADI FROM V_CARI WHERE KODU STARTING WITH 'HT' ORDER BY KODU")),
        Yazi(QStringList({"HT0|ALICI", "HT1|SATICI", "HT2|ALICI/SATICI", "HT3|ORTAK", "HT4|PERSONEL",
                          "HT5|DİĞER", "HT6|POTANSİYEL", "HT7|ESKİ MÜŞTERİ", "HT8|<null>", "HTN|<null>"})));
    // OZEL_KOD2 is VCG too but stays null, because the names under types 24 and 27 belong to
    // OZEL_KOD1 and OZEL_KOD4. The address parts are joined with single blanks and trimmed at both
    // ends; without any part the result is empty, not null. The related account shows UNVANI
    // followed by ADI_SOYADI. IIF makes an empty EFATURA_DURUMU visible as "(boş)", so it cannot
    // be mistaken for null.
    EXPECT_EQ(Yazi(B().Satirlar(
                  "SELECT KODU, GRUP_ADI, OZEL_KOD1_ACIKLAMA, OZEL_KOD2_ACIKLAMA, OZEL_KOD3_ACIKLAMA, "
                  "OZEL_KOD4_ACIKLAMA, BOLGESI_ACIKLAMA, HESAP_DURUMU, ENTEGRE_DURUMU, "
                  "IIF(EFATURA_DURUMU = '', '(boş)', EFATURA_DURUMU), ADRES_TAM, ILISKILI_CARI_UNVANI, "
                  "UNVANI FROM V_CARI WHERE KODU STARTING WITH 'VK' "
                  "ORDER BY KODU")),
              Yazi(QStringList(
                  {"VK1|Toptancılar|Özel Bir|<null>|<null>|Özel Dört|Marmara|KULLANILMIYOR|HAYIR|TABİ|"
                   "Bağdat Cad. 1 D:3 Kadıköy/İstanbul|Ana Firma Ali Veli|Şube",
                   "VK2|<null>|<null>|<null>|<null>|<null>|<null>|AKTİF HESAP|EVET|(boş)||<null>|Ana Firma",
                   "VK3|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|(boş)||<null>|<null>"})));
    // Every account once.
    EXPECT_EQ(Yazi(B().Deger("SELECT COUNT(*) FROM V_CARI")), Yazi(B().Deger("SELECT COUNT(*) FROM CARI")));
}

// Document headers: amounts in the document's own currency, names of the codes, an unknown code keeps
// the row.
TEST_F(FirmaYiliVeritabani, VIslemListeTutarlarVeAdlar) {
    // 7001 has ORJINAL_DOVIZ 0 and 7002 has 1, which decides whether the view reads the local or
    // the foreign amounts. Both rows carry amounts of the other kind as well, so a wrong choice
    // shows up at once. 7003 has only unknown codes and no amounts.
    B().Calistir({
        "INSERT INTO CARI (KODU, UNVANI, VERGI_DAIRESI, VERGI_NO_TCNO) VALUES ('LC1', 'Alıcı AŞ', 'Kadıköy', "
        "'1234567890')",
        "INSERT INTO CARI (KODU, UNVANI) VALUES ('LC2', 'Teslim Yeri Ltd')",
        "INSERT INTO KASA (KASA_KODU, KASA_ADI) VALUES ('LK1', 'Merkez Kasa')",
        "INSERT INTO DEPO (DEPO_KODU, DEPO_ADI) VALUES ('LD1', 'Ana Depo')",
        "INSERT INTO UYE (UY_UYE_NO, ADI_SOYADI) VALUES (7701, 'Ayşe Yılmaz')",
        "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (10, 'LOK', 'Birinci Kod')",
        "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (61, 'LOK', 'Onuncu Kod')",
        "INSERT INTO ISLEMLISTE (ISLEM_ID, TARIH, CARI_KOD, TESLIMCARI_KOD, KASA_KOD, DEPO_KOD, OZEL_KOD, "
        "OZEL_KOD10, "
        "ORJINAL_DOVIZ, DOVIZ_CINSI, TOPLAM, ISKONTO_TUTAR, BRUT_TUTAR, KDV_TUTAR, TUTAR, DOVIZ_TOPLAM) "
        "VALUES (7001, "
        "'2026-11-05', 'LC1', 'LC2', 'LK1', 'LD1', 'LOK', 'LOK', 0, 2, 200, 20, 180, 36, 216, 7)",
        "INSERT INTO ISLEMLISTE (ISLEM_ID, TARIH, CARI_KOD, UYE_NO, CARI_ADRES_KODU, ORJINAL_DOVIZ, "
        "DOVIZ_CINSI, "
        "TOPLAM, TUTAR, DOVIZ_TOPLAM, KDV_DOVIZ_TUTAR, DOVIZ_TUTAR) VALUES (7002, '2026-02-01', 'LC1', "
        "'7701', "
        "'SUBE1', 1, 1, 1500, 1770, 50, 9, 59)",
        "INSERT INTO ISLEMLISTE (ISLEM_ID, TARIH, CARI_KOD, DEPO_KOD, OZEL_KOD) VALUES (7003, '2026-01-01', "
        "'YOKCARI', "
        "'YOKDEPO', 'YOK')",
    });
    // The id is given by the database, so the expected rows are completed with it at run time.
    const QString cariId = B().Deger("SELECT ID FROM CARI WHERE KODU = 'LC1'");
    // For 7001 ORJINAL_BRUT_TUTAR is TOPLAM, 200, and ORJINAL_ARA_TOPLAM is 200 - 20 = 180; its
    // currency is 0 although DOVIZ_CINSI is 2. For 7002 the gross amount is DOVIZ_TOPLAM, 50 and
    // not 1500, and the missing discount counts as nothing in the subtotal while its own column
    // stays null. A missing address code reads MERKEZ. In 7003 the unknown codes give null names,
    // but the row remains.
    EXPECT_EQ(Yazi(B().Satirlar(
                  "SELECT ISLEM_ID, CARI_ID, CARI_KOD_UNVANI, CARI_VERGI_DAIRESI, CARI_VERGITC_NO, "
                  "CARI_ADRES_KODU2, ORJINAL_BRUT_TUTAR, ORJINAL_ISKONTO_TUTAR, ORJINAL_ARA_TOPLAM, "
                  "ORJINAL_KDV_TUTAR, ORJINAL_GENEL_TOPLAM, ORJINAL_DOVIZ_CINSI, DOVIZ_ARA_TOPLAM, "
                  "TESLIM_CARI_UNVANI, KASA_KOD_ADI, UYE_NO_ADI, OZEL_KOD01_ADI, OZEL_KOD10_ADI, DEPO_ADI, "
                  "YIL, AY FROM V_ISLEMLISTE WHERE ISLEM_ID BETWEEN 7001 AND 7003 ORDER BY ISLEM_ID")),
              Yazi(QStringList(
                  {QStringLiteral("7001|%1|Alıcı AŞ|Kadıköy|1234567890|MERKEZ|200|20|180|36|216|0|7|Teslim "
                                  "Yeri Ltd|Merkez Kasa|<null>|Birinci Kod|Onuncu Kod|Ana Depo|2026|11")
                       .arg(cariId),
                   QStringLiteral("7002|%1|Alıcı AŞ|Kadıköy|1234567890|SUBE1|50|<null>|50|9|59|1|50|<null>|"
                                  "<null>|Ayşe Yılmaz|<null>|<null>|<null>|2026|2")
                       .arg(cariId),
                   "7003|<null>|<null>|<null>|<null>|MERKEZ|<null>|<null>|<null>|<null>|<null>|0|0|<null>|"
                   "<null>|<null>|<null>|<null>|<null>|2026|1"})));
    // Equal counts show that no lookup drops a document or repeats it when a code matches more
    // than once.
    EXPECT_EQ(Yazi(B().Deger("SELECT COUNT(*) FROM V_ISLEMLISTE")),
              Yazi(B().Deger("SELECT COUNT(*) FROM ISLEMLISTE")));
}

// Document lines: amounts in the line's own currency, unit prices per quantity, none for a zero
// quantity, and the stock card's data.
TEST_F(FirmaYiliVeritabani, VIslemlerBirimFiyatlarVeStokBilgisi) {
    // 7101 is an outgoing line in local currency, 7102 an incoming one in currency 1, 7103 has
    // quantity zero and 7104 has unknown codes and no amounts. The code IOK exists under group
    // types 24 and 10, so the account's special code and the line's own must find different names.
    B().Calistir({
        "INSERT INTO CARI (KODU, UNVANI, OZEL_KOD1) VALUES ('IC1', 'Örnek Ticaret', 'IOK')",
        "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (24, 'IOK', 'Cari Özel')",
        "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (10, 'IOK', 'Satır Kodu')",
        "INSERT INTO STOK (STOK_KODU, STOK_ADI, GRUP_KODU, BARKOD, BIRIM) VALUES ('IS1', 'Vida', 'HIRDAVAT', "
        "'8690001', 'ADET')",
        "INSERT INTO DEPO (DEPO_KODU, DEPO_ADI) VALUES ('ID1', 'Yan Depo')",
        "INSERT INTO ISLEMLER (ISLEM_ID, TARIH, STOK_KOD, CARI_KOD, DEPO_KOD, OZEL_KOD, ORJINAL_DOVIZ, "
        "DOVIZ_CINSI, "
        "GIREN_MIKTAR, CIKAN_MIKTAR, BIRIM_FIYAT, TOPLAM, ISKONTO_TUTAR, GENEL_TOPLAM, DOVIZ_TOPLAM) VALUES "
        "(7101, "
        "'2026-03-15', 'IS1', 'IC1', 'ID1', 'IOK', 0, 1, 0, 4, 25, 100, 20, 96, 5)",
        "INSERT INTO ISLEMLER (ISLEM_ID, TARIH, STOK_KOD, CARI_KOD, CARI_ADRES_KODU, ORJINAL_DOVIZ, "
        "DOVIZ_CINSI, "
        "GIREN_MIKTAR, BIRIM_FIYAT, BIRIM_FIYAT_DOVIZ, TOPLAM, DOVIZ_TOPLAM, DOVIZ_GENEL_TOPLAM) VALUES "
        "(7102, "
        "'2026-04-01', 'IS1', 'IC1', 'SUBE', 1, 1, 2, 150, 5, 300, 10, 12)",
        "INSERT INTO ISLEMLER (ISLEM_ID, TARIH, STOK_KOD, ORJINAL_DOVIZ, GIREN_MIKTAR, CIKAN_MIKTAR, TOPLAM, "
        "GENEL_TOPLAM) VALUES (7103, '2026-05-01', 'IS1', 0, 0, 0, 50, 50)",
        "INSERT INTO ISLEMLER (ISLEM_ID, TARIH, STOK_KOD, CARI_KOD, DEPO_KOD, GIREN_MIKTAR) VALUES (7104, "
        "'2026-06-01', 'YOKSTOK', 'YOKCARI', 'YOKDEPO', 1)",
    });
    // MIKTAR is whichever quantity is filled. 7101: price with tax 96 / 4 = 24, net price (100 -
    // 20) / 4 = 20. 7102 uses the foreign totals: 12 / 2 = 6 and 10 / 2 = 5. For 7103 the quantity
    // is 0, so the unit prices are null instead of causing a division by zero, and the totals of
    // 50 remain.
    EXPECT_EQ(
        Yazi(B().Satirlar(
            "SELECT ISLEM_ID, MIKTAR, ORJINAL_BIRIM_FIYAT, ORJINAL_KDV_DAHIL_FIYAT, "
            "ORJINAL_NET_BRIM_FIYAT, ORJINAL_BRUT_TUTAR, ORJINAL_ISKONTO_TUTAR, ORJINAL_ARA_TOPLAM, "
            "ORJINAL_GENEL_TOPLAM, ORJINAL_DOVIZ_CINSI, DOVIZ_ARA_TOPLAM, CARI_ADRES_KODU2 FROM "
            "V_ISLEMLER WHERE ISLEM_ID BETWEEN 7101 AND 7104 ORDER BY ISLEM_ID")),
        Yazi(QStringList({"7101|4|25|24|20|100|20|80|96|0|5|MERKEZ", "7102|2|5|6|5|10|<null>|10|12|1|10|SUBE",
                          "7103|0|<null>|<null>|<null>|50|<null>|50|50|0|0|MERKEZ",
                          "7104|1|<null>|<null>|<null>|<null>|<null>|<null>|<null>|0|0|MERKEZ"})));
    // VERGI_NO_TCNO is 0 both for an account without a tax number and for an unknown account,
    // while the other missing texts are null. STOK_GRUP_KODU and GRUP_KODU both show the group of
    // the stock card, and the year and month come from TARIH.
    EXPECT_EQ(
        Yazi(B().Satirlar(
            "SELECT ISLEM_ID, CARI_KOD_UNVANI, CARI_OZELKOD1, CARI_OZELKOD1_ACIKLAMA, VERGI_NO_TCNO, "
            "STOK_ADI, STOK_GRUP_KODU, STOK_BARKOD, BIRIM, GRUP_KODU, OZEL_KOD01_ADI, DEPO_ADI, YIL, AY "
            "FROM V_ISLEMLER WHERE ISLEM_ID IN (7101, 7104) ORDER BY ISLEM_ID")),
        Yazi(QStringList(
            {"7101|Örnek Ticaret|IOK|Cari Özel|0|Vida|HIRDAVAT|8690001|ADET|HIRDAVAT|Satır Kodu|Yan "
             "Depo|2026|3",
             "7104|<null>|<null>|<null>|0|<null>|<null>|<null>|<null>|<null>|<null>|<null>|2026|6"})));
    // As with the document headers, every line must appear exactly once, whatever its codes find.
    EXPECT_EQ(Yazi(B().Deger("SELECT COUNT(*) FROM V_ISLEMLER")),
              Yazi(B().Deger("SELECT COUNT(*) FROM ISLEMLER")));
}

} // namespace
