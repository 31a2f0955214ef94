// The grid helpers of the statements and lists on real table views: running balances in the order
// the rows are shown (groups expanded), kept to four decimals without drift; the query narrowed to
// the columns in use; repaint brackets and data sources of a screen's grids.
#include "modules/documents/screens/GridVeriYardimcilari.h"

#include "platform/data/MemData.h"
#include "platform/ui/GridTableView.h"

#include <gtest/gtest.h>

using namespace GridVeriYardimcilari;

namespace {

// An account statement: date text, group, debit, credit, and the columns the helpers fill.
struct TEkstre {
    TcxGridTableView v;
    TcxGridColumn *Tarih, *Grup, *Borc, *Alacak, *DBorc, *DAlacak, *Bakiye, *Tur, *BorcB, *AlacakB, *DBorcB,
        *DAlacakB;
    TEkstre() {
        v.setObjectName(QStringLiteral("tvEkstre"));
        const auto sutun = [&](const char* Ad, const char* Tip) {
            // Column names carry the view's name as a prefix; the declared value type is what the
            // cells hold, so "Currency" matters for the type checks below.
            TcxGridColumn* c = v.CreateColumn(QStringLiteral("tvEkstre") + QLatin1String(Ad));
            c->SetValueType(QLatin1String(Tip));
            return c;
        };
        Tarih = sutun("TARIH", "String");
        Grup = sutun("GRUP", "String");
        Borc = sutun("BORC", "Currency");
        Alacak = sutun("ALACAK", "Currency");
        DBorc = sutun("DBORC", "Currency");
        DAlacak = sutun("DALACAK", "Currency");
        Bakiye = sutun("BAKIYE", "Currency");
        Tur = sutun("TUR", "String");
        BorcB = sutun("BORCB", "Currency");
        AlacakB = sutun("ALACAKB", "Currency");
        DBorcB = sutun("DBORCB", "Currency");
        DAlacakB = sutun("DALACAKB", "Currency");
    }
    // Amounts as texts ("" empty), the way a statement query delivers them into the cells.
    void Ekle(const char* Tarih_, const char* Grup_, const Variant& B, const Variant& A,
              const Variant& DB = {}, const Variant& DA = {}) {
        // The two foreign amounts default to an empty Variant, so rows that leave them out have
        // empty cells there, not zeros.
        const int k = v.AppendRecord();
        v.SetValue(k, Tarih->Index(), Variant(Tarih_));
        v.SetValue(k, Grup->Index(), Variant(Grup_));
        v.SetValue(k, Borc->Index(), B);
        v.SetValue(k, Alacak->Index(), A);
        v.SetValue(k, DBorc->Index(), DB);
        v.SetValue(k, DAlacak->Index(), DA);
    }
    // The column's cells in display order ("-" for an empty one).
    QStringList Gorunen(TcxGridColumn* c) {
        QStringList r;
        // Rows are walked as displayed, and group header rows, which have no record index, are
        // skipped. Records inside a collapsed group would be missing from the result, so its
        // length also shows whether the groups are open.
        for (int i = 0; i < v.RowCount(); ++i)
            if (const int k = v.RowRecordIndex(i); k >= 0) {
                const Variant d = v.Value(k, c->Index());
                // The dash keeps an empty cell apart from a stored zero, which shows as "0".
                r << (d.isNullOrEmpty() ? QStringLiteral("-") : d.toString());
            }
        return r;
    }
};

// Takes the raw value with four implied decimals: 1000000 is 100 and 2500 is 0,25.
Currency P(int64_t Ham) {
    return Currency::fromRaw(Ham);
}

} // namespace

TEST(GridVeriYardimcilari, DebitAndCreditGiveARunningBalanceWithItsMark) {
    TEkstre e;
    e.Ekle("01.01", "", P(1000000), Variant());
    e.Ekle("02.01", "", QStringLiteral("0"), P(1500000));
    e.Ekle("03.01", "", QStringLiteral("abc"), QStringLiteral("")); // not a number: 0
    e.Ekle("04.01", "", P(500000), Variant());
    // Debit adds and credit subtracts: 100, then 100 - 150 = -50, unchanged by the unreadable row,
    // then -50 + 50 = 0. The mark follows the sign, and a balance of exactly 0 counts as "B".
    GridBorcAlacakBakiyesi(&e.v, e.Borc, e.Alacak, false, e.Tur, e.Bakiye);
    EXPECT_EQ(e.Gorunen(e.Bakiye), QStringList({"100", "-50", "-50", "0"}));
    EXPECT_EQ(e.Gorunen(e.Tur), QStringList({"B", "A", "A", "B"}));
    ASSERT_EQ(e.v.Value(1, e.Bakiye->Index()).type(), varCurrency);

    // Second run over the same rows, without a mark column. The sign is dropped from the written
    // value only: the last row still reaches 0 from -50, where adding to the shown 50 would give
    // 100.
    GridBorcAlacakBakiyesi(&e.v, e.Borc, e.Alacak, true, nullptr, e.Bakiye);
    EXPECT_EQ(e.Gorunen(e.Bakiye), QStringList({"100", "50", "50", "0"})) << "absolute, totals from 0 again";
    // The absolute form writes doubles, while the signed form above wrote Currency.
    EXPECT_EQ(e.v.Value(1, e.Bakiye->Index()).type(), varDouble);
    EXPECT_FALSE(e.v.IsUpdateLocked());
}

TEST(GridVeriYardimcilari, AGroupedSortedViewGetsItsBalancesInDisplayOrderAcrossAllGroups) {
    TEkstre e;
    e.Ekle("03", "Kasa", P(30000), Variant());
    e.Ekle("01", "Banka", P(10000), Variant());
    e.Ekle("04", "Banka", Variant(), P(5000));
    e.Ekle("02", "Kasa", P(20000), Variant());
    e.Tarih->SetSortOrder(soAscending);
    e.Grup->SetGroupIndex(0);
    // Collapsed on purpose: the helper has to open the groups itself to reach their rows in
    // display order.
    e.v.Groups().FullCollapse();
    GridBorcAlacakBakiyesi(&e.v, e.Borc, e.Alacak, false, e.Tur, e.Bakiye);
    EXPECT_EQ(e.Gorunen(e.Tarih), QStringList({"01", "04", "02", "03"})) << "every group expanded";
    // Banka comes first: 1, then 1 - 0,5 = 0,5. Kasa carries on from there: 0,5 + 2 = 2,5 and 2,5
    // + 3 = 5,5. In insertion order the first balance would be 3.
    EXPECT_EQ(e.Gorunen(e.Bakiye), QStringList({"1", "0,5", "2,5", "5,5"}));
}

TEST(GridVeriYardimcilari, FixedPointTotalsDoNotDriftAndSplitBalancesStayEmptyAtZero) {
    TEkstre e;
    // A thousand rows of 0.1 in floating point add up to exactly 100.
    for (int i = 0; i < 1000; ++i)
        e.Ekle("", "", 0.1, Variant());
    GridStokMiktarBakiyesi(&e.v, e.Borc, e.Alacak, e.Bakiye);
    // Compared exactly, with no tolerance: summing 0.1 as doubles gives slightly less than 100
    // here and slightly less than 1 at the tenth row.
    EXPECT_EQ(e.v.Value(999, e.Bakiye->Index()).toDouble(), 100.0);
    EXPECT_EQ(e.v.Value(9, e.Bakiye->Index()).toDouble(), 1.0);

    TEkstre d;
    d.Ekle("1", "", P(1000000), Variant(), P(20000), Variant());
    d.Ekle("2", "", Variant(), P(1000000), Variant(), P(50000));
    d.Ekle("3", "", Variant(), P(2500), Variant(), Variant());
    // The local pair is passed debit first, but the later pairs credit first. All are plain column
    // pointers, so a swapped pair still compiles and only the expected values reveal it.
    GridBorcAlacakBakiyesiDovizli(&d.v, d.Borc, d.Alacak, d.DAlacakB, d.DBorcB, d.DAlacak, d.DBorc, d.AlacakB,
                                  d.BorcB);
    EXPECT_EQ(d.Gorunen(d.BorcB), QStringList({"100", "-", "-"}));
    EXPECT_EQ(d.Gorunen(d.AlacakB), QStringList({"-", "-", "0,25"})) << "a total back at 0 leaves both empty";
    EXPECT_EQ(d.Gorunen(d.DBorcB), QStringList({"2", "-", "-"}));
    // The foreign total runs apart from the local one: 2 - 5 = -3 shows as 3 on the credit side,
    // and the third row, with no foreign amounts, repeats it.
    EXPECT_EQ(d.Gorunen(d.DAlacakB), QStringList({"-", "3", "3"}));

    // Dues: both balances signed.
    GridAidatBakiyesi(&d.v, d.Borc, d.Alacak, d.DBorcB, d.DAlacak, d.DBorc, d.Bakiye);
    EXPECT_EQ(d.Gorunen(d.Bakiye), QStringList({"100", "0", "-0,25"}));
    // This column held the split debit balance until now; the signed balance overwrites it,
    // including the cells that were empty.
    EXPECT_EQ(d.Gorunen(d.DBorcB), QStringList({"2", "-3", "-3"}));
}

TEST(GridVeriYardimcilari, TheListQueryAsksOnlyForTheColumnsInUse) {
    TcxGridTableView v;
    v.setObjectName(QStringLiteral("tvCari"));
    const struct {
        const char* Ad;
        int Etiket;
        bool Gorunur;
        bool Gruplu;
    } sutunlar[] = {{"tvCariKODU", 0, true, false},   {"tvCariID", 1, false, false},
                    {"tvCariNOT", 3, true, false},    {"tvCariSEHIR", 0, false, true},
                    {"tvCariADRES", 0, false, false}, {"BASKA", 0, true, false}};
    // The cases: visible with tag 0 is taken, hidden with tag 1 is taken, visible with tag 3 is
    // left out, hidden but grouped is taken, hidden and ungrouped is left out. The last name lacks
    // the view's prefix and is used whole.
    for (const auto& s : sutunlar) {
        TcxGridColumn* c = v.CreateColumn(QLatin1String(s.Ad));
        c->Tag = s.Etiket;
        c->SetVisible(s.Gorunur);
        if (s.Gruplu) c->SetGroupIndex(0);
    }
    QStringList sql({QStringLiteral("SELECT * FROM CARI")});
    GridSorgusuOlustur(&v, sql);
    EXPECT_EQ(sql, QStringList({"Select KODU,ID,SEHIR,BASKA FROM (", "SELECT * FROM CARI", ")"}));

    for (int i = 0; i < v.ColumnCount(); ++i) {
        v.Columns(i)->SetGroupIndex(-1);
        v.Columns(i)->SetVisible(false);
        // The tag has to be cleared too, since tag 1 alone keeps a hidden column in the query.
        v.Columns(i)->Tag = 0;
    }
    sql = QStringList({QStringLiteral("SELECT 1 FROM RDB$DATABASE")});
    GridSorgusuOlustur(&v, sql);
    // With no column in use the list is empty, leaving two spaces, and the query is still wrapped.
    EXPECT_EQ(sql.first(), QStringLiteral("Select  FROM ("));

    TcxGridDBTableView db;
    db.setObjectName(QStringLiteral("tvStok"));
    db.CreateColumn(QStringLiteral("tvStokA"))->SetFieldName(QStringLiteral("STOK_KODU"));
    db.CreateColumn(QStringLiteral("tvStokB"));
    db.CreateColumn(QStringLiteral("tvStokC"))->SetFieldName(QStringLiteral("FIYAT"));
    sql = QStringList({QStringLiteral("SELECT * FROM STOK")});
    GridSorgusuOlusturDB(&db, sql);
    // The data-bound variant takes field names instead of column names, and skips the column that
    // has no field.
    EXPECT_EQ(sql.first(), QStringLiteral("Select STOK_KODU,FIYAT FROM ("));
}

TEST(GridVeriYardimcilari, RepaintBracketsTakeTheScreensOwnGridsAndDataSourcesAreReleasedThroughout) {
    QWidget ekran;
    auto* grid = new TcxGrid(&ekran);
    TcxGridTableView* ust = grid->CreateView<TcxGridTableView>(QStringLiteral("tvUst"));
    // A plain widget is enough to act as the inner frame: what counts is that the second grid is
    // not a direct child of the screen.
    auto* cerceve = new QWidget(&ekran);
    auto* icGrid = new TcxGrid(cerceve);
    auto* ic = icGrid->CreateView<TcxGridDBTableView>(QStringLiteral("tvIc"));
    GridYenilemeDurdur(&ekran);
    EXPECT_TRUE(ust->IsUpdateLocked());
    EXPECT_FALSE(ic->IsUpdateLocked()) << "a grid of a frame inside is the frame's";
    GridYenilemeBaslat(&ekran);
    EXPECT_FALSE(ust->IsUpdateLocked());
    // A second release without a matching lock leaves the view unlocked.
    GridYenilemeBaslat(&ekran);
    EXPECT_FALSE(ust->IsUpdateLocked());

    // Declared after the screen, so destroyed before it; the views outlive this data set.
    TMemData ds;
    ds.FieldDefs().Add(QStringLiteral("KODU"), ftString, 20);
    ds.CreateDataSet();
    GridVeriKaynagiAta(ic, &ds);
    EXPECT_EQ(ic->DataSet(), &ds);
    // Unlike the repaint brackets, this reaches the grid inside the frame.
    GridVeriKaynaklariniBirak(&ekran);
    EXPECT_EQ(ic->DataSet(), nullptr);
}
