// Grid filling from a query runner: column naming, design captions and value types, the Tag and
// visibility rules, one-record refresh, continuing a previous grid.
#include "core/db/GridDoldur.h"
#include "tests/core/db/DbOrtami.h"

#include "core/db/SorguCalistir.h"
#include "core/schema/VeriTasarimi.h"

#include <gtest/gtest.h>

using namespace MurvaDB;
using namespace VeriTasarimi;

namespace {

// The value is 1099511627781, too large for 32 bits. Cut down to 32 bits it would read 5, so a
// narrowing step between the database and the cell shows up in the comparison.
const int64_t kBuyuk = (int64_t(1) << 40) + 5;

// Every test starts from the same two rows, a new design and a grid without records. The columns
// are chosen so that between them they meet the different filling rules, and the kept column
// pointers let a test address a cell without counting positions.
class GridDoldur : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        DbOrtami::Kur(QStringLiteral("grid"));
        // The flag lets CREATE TABLE run once per process even if gtest sets the suite up again,
        // as it does with --gtest_repeat. Rows are renewed in SetUp instead.
        static bool kuruldu = false;
        if (!kuruldu) {
            kuruldu = true;
            DbOrtami::Calistir(QStringLiteral(
                "CREATE TABLE GRID_T (ID INTEGER NOT NULL PRIMARY KEY, KOD VARCHAR(10), AD VARCHAR(40),"
                " TARIH DATE, BUYUK BIGINT, PARA NUMERIC(18,4), GIZLI VARCHAR(5))"));
        }
    }
    static void TearDownTestSuite() { DbOrtami::Birak(); }
    void SetUp() override {
        DbOrtami::Calistir(QStringLiteral("DELETE FROM GRID_T"));
        // ID 1 becomes record 0 and carries the NULL date; ID 42 becomes record 1 with the large
        // integer and non-ASCII text. Key 42 is far from record number 1, so mixing up key and
        // position would be noticed.
        DbOrtami::Calistir(QStringLiteral("INSERT INTO GRID_T VALUES (1, 'K1', 'Bir', NULL, 1, 1.5, 'g')"));
        DbOrtami::Calistir(
            QStringLiteral("INSERT INTO GRID_T VALUES (42, 'K42', 'Kırk iki', '2026-01-02', ") +
            QString::number(kBuyuk) + QStringLiteral(", 2.25, 'g')"));
        Tasarim = std::make_unique<TVeriTAsarimi>();
        Tasarim->SetDefaultDatabase(DbOrtami::Ortam().Db.get());
        auto* t = Tasarim->Tablolar().Add();
        t->TableName = QStringLiteral("GRID_T");
        // KOD and TARIH are the only fields given a caption. GIZLI and EKSTRA are left out of the
        // design, so their grid columns get their value type from SutunEkle.
        t->FieldDefs().Add(QStringLiteral("ID"), fbtAutoInc, 0, true, 0, true);
        t->FieldDefs().Add(QStringLiteral("KOD"), fbtString, 10, false, 0, false, {}, {},
                           QStringLiteral("Kodu"));
        t->FieldDefs().Add(QStringLiteral("AD"), fbtString, 40, false, 0, false);
        t->FieldDefs().Add(QStringLiteral("TARIH"), fbtDate, 0, false, 0, false, {}, {},
                           QStringLiteral("Tarih"));
        t->FieldDefs().Add(QStringLiteral("BUYUK"), fbtLargeint, 0, false, 0, false);
        t->FieldDefs().Add(QStringLiteral("PARA"), fbtCurrency, 0, false, 0, false);

        Grid = std::make_unique<TGridVerisi>(QStringLiteral("tvListe"));
        cID = Grid->SutunEkle(QStringLiteral("tvListeID"));
        cKOD = Grid->SutunEkle(QStringLiteral("tvlisteKOD"));             // letter case of the prefix ignored
        cAD = Grid->SutunEkle(QStringLiteral("tvListeAD"), {}, false, 1); // hidden, Tag 1: filled
        // The SELECT in Sorgu() leaves GIZLI out, so trying to fill this column would raise, as
        // the unknown column in the last test does.
        cGIZLI = Grid->SutunEkle(QStringLiteral("tvListeGIZLI"), QStringLiteral("String"), false, 0);
        // AD is a real result column, but the prefix is not that of the view tvListe, so the cells
        // must stay unassigned.
        cYABANCI = Grid->SutunEkle(QStringLiteral("digerAD"), QStringLiteral("String"));
        cTARIH = Grid->SutunEkle(QStringLiteral("tvListeTARIH"));
        cBUYUK = Grid->SutunEkle(QStringLiteral("tvListeBUYUK"));
        cPARA = Grid->SutunEkle(QStringLiteral("tvListePARA"));
        cEK = Grid->SutunEkle(QStringLiteral("tvListeEKSTRA"), QStringLiteral("Integer"));
    }

    // Returns a runner that already has its result. Kosul is placed between FROM and ORDER BY, so
    // it must be a whole WHERE clause or empty. The fixed order by ID is what lets the tests name
    // records by number.
    std::unique_ptr<TSorguCalistir> Sorgu(TSorguCikisTipi Tip = dtDataSet, const QString& Kosul = {}) {
        auto s = std::make_unique<TSorguCalistir>(QStringLiteral("GRID_T"), Tip, nullptr, Tasarim.get());
        s->Ekle(QStringLiteral("SELECT ID, KOD, AD, TARIH, BUYUK, PARA, ID * 10 AS EKSTRA FROM GRID_T ") +
                Kosul + QStringLiteral(" ORDER BY ID"));
        s->SetBirincilAnahtar(QStringLiteral("ID"));
        if (Tip == dtQuery)
            s->Execute();
        else
            s->Open();
        return s;
    }

    // Sorgu() gives this design to the runner as a plain pointer, so it must outlive the runners.
    // They are locals or temporaries of the test body and are gone before the fixture is
    // destroyed.
    std::unique_ptr<TVeriTAsarimi> Tasarim;
    std::unique_ptr<TGridVerisi> Grid;
    TGridSutunu *cID, *cKOD, *cAD, *cGIZLI, *cYABANCI, *cTARIH, *cBUYUK, *cPARA, *cEK;
};

} // namespace

TEST(GridDegerTipi, DesignTypesMapToGridValueTypes) {
    const struct {
        TFirebirdFieldType Tip;
        const char* Beklenen;
    } durumlar[] = {
        {fbtUnknown, "String"},
        {fbtString, "String"},
        {fbtFixedChar, "String"},
        {fbtSmallint, "Smallint"},
        {fbtByte, "Smallint"},
        {fbtInteger, "Integer"},
        {fbtWord, "Integer"},
        {fbtAutoInc, "Integer"},
        {fbtBoolean, "Boolean"},
        {fbtFloat, "Float"},
        {fbtDecimal, "Float"},
        {fbtDouble, "Float"},
        {fbtCurrency, "Currency"},
        {fbtSmallCurrency, "Currency"},
        {fbtDate, "DateTime"},
        {fbtTime, "DateTime"},
        {fbtDateTime, "DateTime"},
        {fbtBlob, "BLOB"},
        {fbtMemo, "BLOB"},
        {fbtGraphic, "BLOB"},
        {fbtFmtMemo, "BLOB"},
        {fbtWideString, "WideString"},
        {fbtLargeint, "LargeInt"},
        {fbtVariant, "Variant"},
        {fbtTimeStamp, "SQLTimeStamp"},
        {fbtBCD, ""},
        {fbtGuid, ""},
        {fbtBytes, ""},
    };
    // The last three types have no grid value type and give an empty string, which differs from
    // fbtUnknown falling back to String.
    for (const auto& d : durumlar)
        EXPECT_EQ(GridDegerTipi(d.Tip), QString::fromUtf8(d.Beklenen)) << d.Tip;
}

TEST_F(GridDoldur, FillsColumnsByNameTypeVisibilityAndTag) {
    auto s = Sorgu();
    int cagri = 0;
    EXPECT_TRUE(
        GridiDoldur(*s, Grid.get(), nullptr, -1, [&](TGridGorunumu* dc, TOzelSorguCalistir* ds, int k) {
            EXPECT_EQ(dc, Grid.get());
            // The runner stands on the row that filled the record.
            EXPECT_EQ(ds->Deger(QStringLiteral("ID")), dc->Deger(k, cID->Index()));
            ++cagri;
        }));
    EXPECT_EQ(cagri, 2);
    ASSERT_EQ(Grid->KayitSayisi(), 2);
    EXPECT_EQ(Grid->GuncellemeDerinligi(), 0);

    // Captions and value types from the design; a column the design lacks keeps its own.
    const struct {
        TGridSutunu* Sutun;
        const char* Baslik;
        const char* Tip;
    } sutunlar[] = {
        {cID, "tvListeID", "Integer"},      {cKOD, "Kodu", "String"},
        {cTARIH, "Tarih", "DateTime"},      {cBUYUK, "tvListeBUYUK", "LargeInt"},
        {cPARA, "tvListePARA", "Currency"}, {cEK, "tvListeEKSTRA", "Integer"},
    };
    for (const auto& c : sutunlar) {
        EXPECT_EQ(c.Sutun->Caption(), QString::fromUtf8(c.Baslik));
        EXPECT_EQ(c.Sutun->DegerTipi(), QString::fromUtf8(c.Tip)) << c.Baslik;
    }

    // Variant() stands for a cell that was never written, Variant::null() for one filled from a
    // NULL column. The money cell is compared in raw units of four decimals: 2.25 is 22500. EKSTRA
    // is ID * 10, hence 420.
    const struct {
        const char* Ad;
        int Kayit;
        TGridSutunu* Sutun;
        Variant Beklenen;
    } hucreler[] = {
        {"integer", 1, cID, Variant(42)},
        {"text", 1, cKOD, Variant(QStringLiteral("K42"))},
        {"hidden with Tag 1", 1, cAD, Variant(QStringLiteral("Kırk iki"))},
        {"hidden with Tag 0", 1, cGIZLI, Variant()},
        {"not of the view", 1, cYABANCI, Variant()},
        {"NULL date", 0, cTARIH, Variant::null()},
        {"64-bit kept whole", 1, cBUYUK, Variant::fromInt64(kBuyuk)},
        {"money", 1, cPARA, Variant(Currency::fromRaw(22500))},
        {"result column outside the design", 1, cEK, Variant(420)},
    };
    for (const auto& h : hucreler) {
        SCOPED_TRACE(h.Ad);
        const Variant v = Grid->Deger(h.Kayit, h.Sutun->Index());
        // The type is compared on its own, so a cell holding an equal value in the wrong type
        // still fails.
        EXPECT_EQ(v.type(), h.Beklenen.type());
        EXPECT_TRUE(v == h.Beklenen) << v.toString().toStdString();
    }
    EXPECT_EQ(Grid->Deger(1, cTARIH->Index()).toDateTime().toQDate(), QDate(2026, 1, 2));
}

TEST_F(GridDoldur, RefreshingOneRecordReplacesItsCellsAndFocusesIt) {
    GridiDoldur(*Sorgu(), Grid.get(), nullptr, -1, nullptr);
    DbOrtami::Calistir(QStringLiteral("UPDATE GRID_T SET AD = 'Yeni' WHERE ID = 42"));
    // With an ID column and a key, the grid is not emptied: the record whose cell in cID holds 42
    // is written over where it stands, at position 1.
    EXPECT_TRUE(GridiDoldur(*Sorgu(), Grid.get(), cID, 42, nullptr));
    ASSERT_EQ(Grid->KayitSayisi(), 2);
    EXPECT_EQ(Grid->Deger(1, cAD->Index()).toString(), QStringLiteral("Yeni"));
    EXPECT_EQ(Grid->OdakliKayit(), 1);

    // A key the grid does not hold yet is appended.
    DbOrtami::Calistir(QStringLiteral("INSERT INTO GRID_T (ID, KOD) VALUES (7, 'K7')"));
    GridiDoldur(*Sorgu(), Grid.get(), cID, 7, nullptr);
    // ID 7 sorts between 1 and 42 in the result, yet its record goes to the end of the grid, at
    // position 2.
    ASSERT_EQ(Grid->KayitSayisi(), 3);
    EXPECT_EQ(Grid->Deger(2, cKOD->Index()).toString(), QStringLiteral("K7"));

    // A row deleted meanwhile fills nothing (the current row is another record).
    DbOrtami::Calistir(QStringLiteral("DELETE FROM GRID_T WHERE ID = 42"));
    GridiDoldur(*Sorgu(), Grid.get(), cID, 42, nullptr);
    // The record of the deleted row is not removed either: it stays with its last cells.
    EXPECT_EQ(Grid->KayitSayisi(), 3);
    EXPECT_EQ(Grid->Deger(1, cAD->Index()).toString(), QStringLiteral("Yeni"));

    // Without an ID column nothing is filled.
    GridiDoldur(*Sorgu(), Grid.get(), nullptr, 1, nullptr);
    EXPECT_EQ(Grid->KayitSayisi(), 3);
}

TEST_F(GridDoldur, ContinuingAPreviousGridAddsAfterItsRecords) {
    GridiDoldur(*Sorgu(), Grid.get(), nullptr, -1, nullptr);
    GridiDoldur(*Sorgu(), Grid.get(), nullptr, -1, nullptr); // emptied first
    EXPECT_EQ(Grid->KayitSayisi(), 2);

    // ID 1 is already in the grid. Continuing does not look for an existing key, so the count goes
    // from 2 to 3 and the new record 2 repeats ID 1.
    auto s = Sorgu(dtDataSet, QStringLiteral("WHERE ID = 1"));
    s->OncekiGrideDevam = true;
    Grid->GuncellemeBaslat(); // the caller's own bracket is left alone
    GridiDoldur(*s, Grid.get(), nullptr, -1, nullptr);
    EXPECT_EQ(Grid->GuncellemeDerinligi(), 1);
    Grid->GuncellemeBitir();
    ASSERT_EQ(Grid->KayitSayisi(), 3);
    EXPECT_EQ(Grid->Deger(2, cID->Index()).toInt(), 1);
}

TEST_F(GridDoldur, SingleStatementQueryKindKeepsDayZeroAndFillsOneRecord) {
    // Under this kind the NULL date arrives as a date with value 0, where the data set kind in the
    // first grid test gives a null.
    auto s = Sorgu(dtQuery, QStringLiteral("WHERE ID = 1"));
    GridiDoldur(*s, Grid.get(), nullptr, -1, nullptr);
    ASSERT_EQ(Grid->KayitSayisi(), 1);
    const Variant tarih = Grid->Deger(0, cTARIH->Index());
    EXPECT_TRUE(tarih.isDate());
    EXPECT_EQ(tarih.toDateTime().value, 0);
    EXPECT_EQ(Grid->Deger(0, cKOD->Index()).toString(), QStringLiteral("K1"));

    // An empty result appends no blank record.
    GridiDoldur(*Sorgu(dtQuery, QStringLiteral("WHERE ID = -5")), Grid.get(), nullptr, -1, nullptr);
    // The record of the earlier fill is gone as well: the grid is emptied even when nothing
    // follows.
    EXPECT_EQ(Grid->KayitSayisi(), 0);
}

TEST_F(GridDoldur, AMissingResultColumnRaisesAndClosesTheBracket) {
    // The column has the view's prefix and is not hidden, so it must be filled, but the result has
    // no YOK field. The bracket has to close although the fill ends in an exception, or the grid
    // would stay in update mode.
    Grid->SutunEkle(QStringLiteral("tvListeYOK"), QStringLiteral("String"));
    EXPECT_ANY_THROW(GridiDoldur(*Sorgu(), Grid.get(), nullptr, -1, nullptr));
    EXPECT_EQ(Grid->GuncellemeDerinligi(), 0);
    EXPECT_ANY_THROW(GridiDoldur(*Sorgu(dtQuery), Grid.get(), nullptr, -1, nullptr));
}
