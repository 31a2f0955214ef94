// A report over a platform data set through the adapter.
#include "EngineSupport.h"

#include "platform/data/DataSet.h"
#include "platform/report/DataSetAdapter.h"
#include "platform/report/Report.h"

#include <gtest/gtest.h>

using namespace report;

namespace {

// A data set that serves the rows put into it. The rows must be filled in before the set is read,
// because they are handed over in one single fetch.
class Rows : public TDataSet {
public:
    QList<std::pair<QByteArray, double>> rows;

protected:
    void InternalOpen() override {
        // Opening again starts from an empty list, so the fields are not defined twice, and the
        // cleared flag lets the rows be fetched again.
        FieldDefs().Clear();
        FieldDefs().Add(QStringLiteral("GRUP"), ftString, 10);
        FieldDefs().Add(QStringLiteral("TUTAR"), ftFloat);
        fFetched = false;
    }
    // The requested batch size is ignored: the first call delivers everything, and the next
    // returns 0, meaning that no rows are left. An empty list gives 0 at once.
    int InternalFetch(int) override {
        if (fFetched) return 0;
        fFetched = true;
        for (const auto& [g, t] : rows) {
            TRowWriter& w = BeginRow();
            // Columns are addressed by position, in the order of the field definitions: 0 is GRUP,
            // 1 is TUTAR. The byte length is passed explicitly.
            w.setUtf8(0, g.constData(), g.size());
            w.setDouble(1, t);
            EndRow();
        }
        return int(rows.size());
    }

private:
    bool fFetched = false;
};

} // namespace

TEST(EngineDataSetTest, GroupsOverAPlatformDataSet) {
    Rows rows;
    rows.rows = {{"A", 1.5}, {"A", 2}, {"B", 4}};
    // The set is opened before it is wrapped, so its field definitions exist when the adapter's
    // field list is compared below.
    rows.Open();
    DataSetAdapter ds(&rows);
    ds.UserName = QStringLiteral("Hareket");
    EXPECT_EQ(ds.Fields, QStringList({QStringLiteral("GRUP"), QStringLiteral("TUTAR")}));
    EXPECT_EQ(ds.GetFieldType(QStringLiteral("TUTAR")), fftNumeric);
    EXPECT_EQ(ds.GetFieldType(QStringLiteral("GRUP")), fftString);

    Report r;
    ReportPage* page = r.addPage();
    Band* gh = page->addBand(BandKind::GroupHeader, QStringLiteral("GroupHeader1"));
    gh->Condition = QStringLiteral("Hareket.\"GRUP\"");
    Band* md = page->addBand(BandKind::MasterData, QStringLiteral("MasterData1"));
    md->DataSetName = QStringLiteral("Hareket");
    enginetest::text(md, QStringLiteral("T"), QStringLiteral("[Hareket.\"GRUP\"] [Hareket.\"TUTAR\"]"));
    // The change of group is noticed on the first B row, yet the footer must still print the group
    // that just ended: "A: 3,5", from 1.5 + 2.
    Band* gf = page->addBand(BandKind::GroupFooter, QStringLiteral("GroupFooter1"));
    enginetest::text(gf, QStringLiteral("F"),
                     QStringLiteral("[Hareket.\"GRUP\"]: [SUM(<Hareket.\"TUTAR\">)]"));
    r.dataSets().add(&ds);
    ASSERT_TRUE(r.prepare());
    // Numbers are printed with a decimal comma and without needless zeros, so 1.5 gives "1,5" and
    // 2 gives "2". The group header has no text and adds nothing to the list.
    EXPECT_EQ(enginetest::allTexts(r.prepared()),
              QStringList({QStringLiteral("A 1,5"), QStringLiteral("A 2"), QStringLiteral("A: 3,5"),
                           QStringLiteral("B 4"), QStringLiteral("B: 4")}));
}
