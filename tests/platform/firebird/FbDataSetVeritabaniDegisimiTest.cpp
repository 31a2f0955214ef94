// A data set moved from one database to another runs on the new one's transactions.
#include "platform/firebird/Database.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"

#include <gtest/gtest.h>

using namespace fb;

TEST(FbDataSetVeritabaniDegisimiTest, YeniVeritabanininTransactionlariniAlir) {
    auto a = TestSupport::createEmbeddedDatabase(QStringLiteral("degisim_a"));
    auto b = TestSupport::createEmbeddedDatabase(QStringLiteral("degisim_b"));
    b->ExecuteImmediate(QStringLiteral("CREATE TABLE YALNIZ_B (ID INTEGER)"));
    b->DefaultUpdateTransaction()->Commit();
    b->ExecuteImmediate(QStringLiteral("INSERT INTO YALNIZ_B VALUES (7)"));
    b->DefaultUpdateTransaction()->Commit();

    FbDataSet ds(a.get());
    ASSERT_EQ(ds.GetTransaction(), a->DefaultTransaction());
    ds.SetDatabase(b.get());
    EXPECT_EQ(ds.GetTransaction(), b->DefaultTransaction());
    EXPECT_EQ(ds.UpdateTransaction(), b->DefaultUpdateTransaction());
    ds.SelectSQL = QStringLiteral("SELECT ID FROM YALNIZ_B");
    ds.Open();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID"))->AsInteger(), 7);
    ds.Close();

    // A transaction the caller chose on the same database stays.
    Transaction kendi(b.get());
    ds.SetTransaction(&kendi);
    ds.SetDatabase(b.get());
    EXPECT_EQ(ds.GetTransaction(), &kendi);
}
