/*
 * Checks the item model that shows a data set as table rows. Changes made on the data set must
 * reach the model as row, data or reset signals, and edits made through the model must end up
 * posted in the data set. QAbstractItemModelTester takes part in each test and stops the program
 * at the first broken model rule. Records of the data set count from 1, rows of the model from 0.
 */
#include "FakeDataSet.h"

#include "platform/data/DataSetModel.h"
#include "platform/data/MemData.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ModelFixture : ::testing::Test {
    TMemData m;
    void SetUp() override {
        m.FieldDefs().Add("KOD", ftInteger);
        m.FieldDefs().Add("AD", ftString, 20);
        m.FieldDefs().Add("TUTAR", ftCurrency);
        m.FieldDefs().Add("TARIH", ftDate);
        m.FieldDefs().Add("GIZLI", ftString, 5);
        m.CreateDataSet();
        // Raw currency counts ten-thousandths, so the third row gets 37500, shown as "3,75".
        for (int i = 1; i <= 3; ++i)
            m.AppendRecord({i, QStringLiteral("Ad %1").arg(i), Currency::fromRaw(i * 12500),
                            DateTimeUtils::EncodeDate(2024, 1, i), u"x"_qs});
        m.FieldByName("AD")->SetDisplayLabel(u"Adı"_qs);
        // The hidden field is the last one, so model columns 0 to 3 still match the first four
        // field definitions.
        m.FieldByName("GIZLI")->SetVisible(false);
        m.First();
    }
};

} // namespace

TEST_F(ModelFixture, ShowsVisibleFieldsWithTypedRoles) {
    TDataSetModel model(&m);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.columnCount(), 4); // the hidden field is not shown
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), u"Adı"_qs);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), u"KOD"_qs);
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), u"Ad 2"_qs);
    EXPECT_EQ(model.data(model.index(2, 2)).toString(), u"3,75"_qs);
    EXPECT_EQ(model.data(model.index(0, 3), Qt::EditRole).toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(model.data(model.index(1, 0), Qt::EditRole).typeId(), QMetaType::Int);
    EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_EQ(m.RecNo(), 1); // reading rows does not move the data set
}

TEST_F(ModelFixture, FollowsInsertDeleteEditAndClose) {
    TDataSetModel model(&m);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    m.Next();
    // Insert puts the new row before the current one, the second. After Post it is therefore model
    // row 1, and the KOD order is 1, 10, 2, 3.
    m.Insert();
    m.FieldByName("KOD")->SetAsInteger(10);
    EXPECT_EQ(model.rowCount(), 3); // not stored yet
    m.Post();
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 1);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.data(model.index(1, 0)).toInt(), 10);

    m.Last();
    m.Edit();
    m.FieldByName("AD")->SetAsString(u"Değişti"_qs);
    EXPECT_EQ(model.data(model.index(3, 1)).toString(), u"Değişti"_qs); // the edit shows at once
    m.Post();
    ASSERT_GE(changed.count(), 1);
    EXPECT_EQ(changed.last()[0].toModelIndex().row(), 3);

    m.First();
    m.Delete();
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 0);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(0, 0)).toInt(), 10);

    // Edits through the view go through Edit/Post of the data set.
    ASSERT_TRUE(model.setData(model.index(2, 1), u"Görünümden"_qs));
    m.Last();
    EXPECT_EQ(m.FieldByName("AD")->AsString(), u"Görünümden"_qs);
    // Text that is no number is refused for KOD. The failed edit must also be cancelled, or the
    // data set would be left in edit state, which the State check below rules out.
    EXPECT_FALSE(model.setData(model.index(0, 0), u"sayı değil"_qs));
    EXPECT_FALSE(model.lastError().isEmpty());
    EXPECT_EQ(m.State(), dsBrowse);

    m.SetFilter("KOD = 10");
    m.SetFiltered(true);
    EXPECT_EQ(model.rowCount(), 1);
    m.Close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_GE(reset.count(), 2);
}

TEST(DataSetModel, FetchesMoreFromTheBackEndOnDemand) {
    TFakeDataSet d;
    d.RowsToServe = 230;
    d.PacketRecords = 100;
    d.Open();
    TDataSetModel model(&d);
    // Only the first packet of 100 is loaded. fetchMore brings the second, and Last the remaining
    // 30.
    EXPECT_EQ(model.rowCount(), 100);
    EXPECT_TRUE(model.canFetchMore(QModelIndex()));
    model.fetchMore(QModelIndex());
    EXPECT_EQ(model.rowCount(), 200);
    d.Last(); // navigation fetching the rest shows in the model too
    EXPECT_EQ(model.rowCount(), 230);
    EXPECT_FALSE(model.canFetchMore(QModelIndex()));
    EXPECT_EQ(model.data(model.index(229, 1)).toString(), u"Ad 230"_qs);

    // The tester fetches by itself and checks every signal on the way.
    TFakeDataSet d2;
    d2.RowsToServe = 230;
    d2.PacketRecords = 50;
    d2.Open();
    TDataSetModel model2(&d2);
    QAbstractItemModelTester tester(&model2, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The tester may already have fetched more, so 50 is only a lower bound.
    EXPECT_GE(model2.rowCount(), 50);
    d2.MoveBy(120);
    d2.FullRefresh = true;
    d2.Refresh(); // the select runs again: the model starts over and follows the fetches
    EXPECT_EQ(model2.rowCount(), d2.RecordCount());
    // MoveBy(120) led from record 1 to record 121, which is row 120 of the model. The new select
    // has to keep that place and tell the model of the rows fetched on the way.
    EXPECT_EQ(model2.data(model2.index(d2.RecNo() - 1, 0)).toInt(), d2.RecNo());
    d2.Close();
    EXPECT_EQ(model2.rowCount(), 0);
}
