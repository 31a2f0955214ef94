// The pivot grid's cross-tab: rows and columns by their fields in order (numbers as numbers,
// Turkish letters in alphabet order), sums and maxima per cell, the grand totals and the headers.
#include "platform/ui/PivotGrid.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::vector<Variant>> Kayitlar() {
    return {
        {Variant(QStringLiteral("Çay")), Variant(2024), Variant(QStringLiteral("D1")), Variant(10.0),
         Variant(4.0)},
        {Variant(QStringLiteral("Çay")), Variant(2024), Variant(QStringLiteral("D1")), Variant(5.0),
         Variant(7.0)},
        {Variant(QStringLiteral("Çay")), Variant(2025), Variant(QStringLiteral("D2")), Variant(1.0),
         Variant(9.0)},
        {Variant(QStringLiteral("Cam")), Variant(2025), Variant(QStringLiteral("D1")), Variant(3.0),
         Variant(2.0)},
        {Variant(QStringLiteral("Dolap")), Variant(2024), Variant(QStringLiteral("D1")), Variant::null(),
         Variant(1.0)},
    };
}

TEST(PivotGrid, SatirSutunVeToplamlar) {
    TcxPivotGridModel m;
    m.SetKayitlar({"STOK_ADI", "YIL", "DEPO_KOD", "MIKTAR", "FIYAT"}, Kayitlar());
    m.SetAlanlar({{"STOK_ADI", "Stok Adı", paSatir},
                  {"YIL", "Yıl", paSutun},
                  {"MIKTAR", "Giren", paVeri},
                  {"FIYAT", "Fiyat", paVeri, poEnBuyuk},
                  {"DEPO_KOD", "Depo Kodu", paFiltre}});
    ASSERT_EQ(m.SatirAnahtarlari().size(), 3u);
    EXPECT_EQ(m.SatirAnahtarlari()[0], QStringList{"Cam"});
    EXPECT_EQ(m.SatirAnahtarlari()[1], QStringList{"Çay"});
    EXPECT_EQ(m.SatirAnahtarlari()[2], QStringList{"Dolap"});
    EXPECT_EQ(m.rowCount(), 4);    // and TOPLAM
    EXPECT_EQ(m.columnCount(), 6); // 2024, 2025, TOPLAM, each with two data fields
    EXPECT_DOUBLE_EQ(m.Deger({"Çay"}, {"2024"}, 0), 15);
    EXPECT_DOUBLE_EQ(m.Deger({"Çay"}, {"2024"}, 1), 7);
    EXPECT_DOUBLE_EQ(m.Deger({"Çay"}, {}, 0), 16);
    EXPECT_DOUBLE_EQ(m.Deger({}, {"2025"}, 0), 4);
    EXPECT_DOUBLE_EQ(m.Deger({}, {}, 0), 19);
    EXPECT_DOUBLE_EQ(m.Deger({}, {}, 1), 9);
    EXPECT_DOUBLE_EQ(m.Deger({"Dolap"}, {"2025"}, 0), 0);
    EXPECT_EQ(m.headerData(3, Qt::Vertical).toString(), QStringLiteral("TOPLAM"));
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("2024\nGiren"));
    EXPECT_EQ(m.headerData(5, Qt::Horizontal).toString(), QStringLiteral("TOPLAM\nFiyat"));
    EXPECT_EQ(m.data(m.index(1, 0)).toString(), QStringLiteral("15,00"));

    // Another layout: two column fields, no row field.
    m.SetAlanlar({{"YIL", "Yıl", paSutun}, {"DEPO_KOD", "Depo Kodu", paSutun}, {"MIKTAR", "Giren", paVeri}});
    EXPECT_EQ(m.SatirAnahtarlari().size(), 1u);
    ASSERT_EQ(m.SutunAnahtarlari().size(), 3u);
    EXPECT_EQ(m.SutunAnahtarlari()[2], (QStringList{"2025", "D2"}));
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("2024 / D1\nGiren"));
}

} // namespace
