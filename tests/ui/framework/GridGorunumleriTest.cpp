// A list's named views: the layout written to a file of its own (its folder made), read back onto
// the grid, a missing file leaving the grid as it is, and a chosen view loading.
#include "ui/framework/GridGorunumleri.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(GridGorunumleri, LayoutRoundTripsThroughItsFile) {
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString yol = klasor.path() + QStringLiteral("/AYARLAR/liste.xml");
    TcxGridTableView g;
    g.CreateColumn(QStringLiteral("grListeKOD"));
    g.CreateColumn(QStringLiteral("grListeADI"));
    g.Columns(1)->SetVisible(false);
    GridGorunumleri::Yaz(&g, yol);
    g.Columns(1)->SetVisible(true);
    GridGorunumleri::Oku(&g, klasor.path() + QStringLiteral("/yok.xml"));
    EXPECT_TRUE(g.Columns(1)->Visible()) << "a missing file changes nothing";
    GridGorunumleri::Oku(&g, yol);
    EXPECT_FALSE(g.Columns(1)->Visible());
}

TEST(GridGorunumleri, AChosenViewLoads) {
    QWidget sahip;
    auto* secim = new TcxComboBox(&sahip);
    secim->Properties()->Items = {QStringLiteral("Varsayılan"), QStringLiteral("Benim")};
    int kaydet = 0, yukle = 0;
    GridGorunumleri::SecimiBagla(
        &sahip, secim, [&] { ++kaydet; }, [&] { ++yukle; });
    EXPECT_EQ(secim->contextMenuPolicy(), Qt::CustomContextMenu);
    secim->SetItemIndex(1);
    EXPECT_EQ(yukle, 1);
    EXPECT_EQ(kaydet, 0);
}
