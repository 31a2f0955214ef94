// Grid filling into the widget kit's table view through the facade.
#include "ui/framework/GridGorunumuBaglayici.h"
#include "platform/ui/GridTableView.h"
#include "tests/core/db/DbOrtami.h"

#include <QSignalSpy>
#include <QTableView>
#include <gtest/gtest.h>

using namespace MurvaDB;

namespace {

// The table is created once and shared, while its rows and the view are built anew for each test.
// Columns are tied to query fields by name, so the names given in SetUp decide what gets filled.
class GridGorunumuBaglayici : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        DbOrtami::Kur(QStringLiteral("gridbaglayici"));
        // GoogleTest runs the suite setup again when tests are repeated in one process, and a
        // second CREATE TABLE would fail.
        static bool kuruldu = false;
        if (!kuruldu) {
            kuruldu = true;
            DbOrtami::Calistir(QStringLiteral(
                "CREATE TABLE CARI_T (ID INTEGER NOT NULL PRIMARY KEY, KODU VARCHAR(10), UNVANI VARCHAR(60),"
                " BAKIYE NUMERIC(18,4))"));
        }
    }
    void SetUp() override {
        DbOrtami::Calistir(QStringLiteral("DELETE FROM CARI_T"));
        DbOrtami::Calistir(
            QStringLiteral("INSERT INTO CARI_T VALUES (1, 'C1', 'Çağlar Ticaret', 1234567.89)"));
        DbOrtami::Calistir(QStringLiteral("INSERT INTO CARI_T VALUES (2, 'C2', 'Irmak Gıda', 0.1)"));
        DbOrtami::Calistir(QStringLiteral("INSERT INTO CARI_T VALUES (3, 'C3', 'İlker Yapı', 0.2)"));
        // The view's name is the prefix of its own columns: tvCariKODU takes the field KODU.
        // digerKODU ends in the same field name but lacks the prefix, so it stays empty.
        View.setObjectName(QStringLiteral("tvCari"));
        for (const char* n : {"tvCariID", "tvCariKODU", "tvCariUNVANI", "tvCariBAKIYE", "digerKODU"})
            View.CreateColumn(QString::fromUtf8(n));
        View.Columns(0)->SetVisible(false);
        View.Columns(0)->Tag = 1; // hidden but filled: the key
        View.Columns(3)->SetValueType(QStringLiteral("Currency"));
        View.AddFooterSummary(View.Columns(3), skSum);
    }
    std::unique_ptr<TSorguCalistir> Sorgu() {
        auto s = std::make_unique<TSorguCalistir>(QStringLiteral("CARI_T"), dtDataSet);
        s->Ekle(QStringLiteral("SELECT ID, KODU, UNVANI, BAKIYE FROM CARI_T ORDER BY ID"));
        s->SetBirincilAnahtar(QStringLiteral("ID"));
        s->Open();
        return s;
    }
    TcxGridTableView View;
};

} // namespace

TEST_F(GridGorunumuBaglayici, FillsTheViewInOneArrangementAndFocusesTheRefreshedRecord) {
    TGridGorunumuBaglayici g(&View);
    ASSERT_EQ(g.SutunSayisi(), 5);
    EXPECT_TRUE(GrideAitSutun(g, *g.Sutun(1)));
    EXPECT_FALSE(GrideAitSutun(g, *g.Sutun(4)));
    EXPECT_EQ(g.SutunBaglayici(View.Columns(2)), g.Sutun(2));
    // Counting starts after the columns are set up, so the single reset and single arrangement
    // expected below belong to the fill alone, not one per row.
    QSignalSpy resets(View.ViewModel(), &QAbstractItemModel::modelReset);
    const int arranged = View.ArrangeCount();
    // The query is a temporary destroyed at the end of this statement; the checks that follow read
    // what the view itself holds.
    EXPECT_TRUE(GridiDoldur(*Sorgu(), &g, nullptr, -1, nullptr));
    EXPECT_EQ(View.ArrangeCount(), arranged + 1);
    EXPECT_EQ(resets.count(), 1);
    ASSERT_EQ(View.RecordCount(), 3);
    EXPECT_EQ(View.DisplayText(0, 2), QStringLiteral("Çağlar Ticaret"));
    EXPECT_EQ(View.DisplayText(0, 3), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(View.Value(2, 0).toInt(), 3);
    EXPECT_TRUE(View.Value(0, 4).isNullOrEmpty()); // another view's column
    // Raw currency counts ten-thousandths: 1234567.89 is 12345678900, 0.1 is 1000 and 0.2 is 2000,
    // so the sum is compared exactly, without floating-point rounding.
    EXPECT_EQ(View.FooterSummaryValue(0).toCurrency(), Currency::fromRaw(12345678900 + 1000 + 2000));

    // One record refreshed: its cells replaced and the focus on it, told once.
    DbOrtami::Calistir(QStringLiteral("UPDATE CARI_T SET UNVANI = 'Irmak Gıda A.Ş.' WHERE ID = 2"));
    int told = 0;
    View.OnFocusedRecordChanged = [&](TcxGridTableView*, int, int rec) {
        EXPECT_EQ(rec, 1);
        ++told;
    };
    // Key column ID and value 2 pick the record at index 1, since rows are ordered by ID and
    // counted from 0. The query returns all three rows, yet the record count stays at 3 because
    // nothing is appended.
    EXPECT_TRUE(GridiDoldur(*Sorgu(), &g, g.Sutun(0), 2, nullptr));
    EXPECT_EQ(View.RecordCount(), 3);
    EXPECT_EQ(View.DisplayText(1, 2), QStringLiteral("Irmak Gıda A.Ş."));
    EXPECT_EQ(g.OdakliKayit(), 1);
    EXPECT_EQ(View.Site()->currentIndex().row(), 1);
    EXPECT_EQ(told, 1);
    // A lock left behind by the fill would keep the view from updating afterwards.
    EXPECT_FALSE(View.IsUpdateLocked());
}
