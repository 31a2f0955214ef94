// The period combo on its two date editors: the items it is filled with, the dates a choice puts
// into the editors for the working year, and a separator leaving them as they were.
#include "ui/framework/TarihAraligiListesi.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/ui/Editors.h"

#include <gtest/gtest.h>
#include <utility>

using namespace TarihAraligiListesi;
using DateTimeUtils::EncodeDate;

TEST(TarihAraligiListesiTest, DoldurVeSec) {
    TcxComboBox a, b;
    a.Properties()->Items = {QStringLiteral("eski")};
    TarihAraligiListesiDoldur({&a, &b, nullptr});
    ASSERT_EQ(a.Properties()->Items.size(), 22);
    EXPECT_EQ(b.Properties()->DropDownRows, 20);
    EXPECT_EQ(a.Properties()->Items[5], QStringLiteral("Şubat"));

    MurvaExpress::CalisilanYil = 2024;
    MurvaExpress::SistemZamaniKancasi = [] { return EncodeDate(2025, 3, 4); };
    TcxDateEdit ilk, son;
    a.SetItemIndex(5);
    TarihAraligiDoldur(&a, &ilk, &son);
    EXPECT_EQ(double(ilk.Date()), double(EncodeDate(2024, 2, 1)));
    EXPECT_EQ(double(son.Date()), double(EncodeDate(2024, 2, 29)));
    a.SetItemIndex(3); // separator
    TarihAraligiDoldur(&a, &ilk, &son);
    EXPECT_EQ(double(son.Date()), double(EncodeDate(2024, 2, 29)));
    a.SetItemIndex(0);
    TarihAraligiDoldur(&a, &ilk, &son);
    EXPECT_EQ(double(ilk.Date()), double(EncodeDate(2024, 1, 1)));
    EXPECT_EQ(double(son.Date()), double(EncodeDate(2025, 3, 4)));
    a.SetItemIndex(2);
    TarihAraligiDoldur(&a, &ilk, &son);
    EXPECT_TRUE(ilk.Date().isEmpty());
    EXPECT_TRUE(son.Date().isEmpty());
    MurvaExpress::CalisilanYil = 0;
    MurvaExpress::SistemZamaniKancasi = nullptr;
}

// Another working year: the combo goes to "Çalışılan Yıl" and a set date keeps its day and month in
// the new year (29 February becoming the 28th), an empty one stays empty; without a year nothing moves.
TEST(TarihAraligiListesiTest, CalismaYilinaTasi) {
    const int onceki = Kitaplik::Oturum().FirmaYili.CalismaYili;
    TcxComboBox a;
    TarihAraligiListesiDoldur({&a});
    a.SetItemIndex(5);
    TcxDateEdit ilk, son;
    ilk.SetDate(EncodeDate(2024, 2, 29));
    Kitaplik::Oturum().FirmaYili.CalismaYili = 0;
    CalismaYilinaTasi(&a, &ilk, &son);
    EXPECT_EQ(a.ItemIndex(), 5);
    EXPECT_EQ(double(ilk.Date()), double(EncodeDate(2024, 2, 29)));

    Kitaplik::Oturum().FirmaYili.CalismaYili = 2025;
    CalismaYilinaTasi(&a, &ilk, &son);
    EXPECT_EQ(a.ItemIndex(), 1);
    EXPECT_EQ(double(ilk.Date()), double(EncodeDate(2025, 2, 28)));
    EXPECT_TRUE(son.Date().isEmpty());
    ilk.SetDate(EncodeDate(2024, 7, 9));
    CalismaYilinaTasi(nullptr, &ilk, &son);
    EXPECT_EQ(double(ilk.Date()), double(EncodeDate(2025, 7, 9)));
    Kitaplik::Oturum().FirmaYili.CalismaYili = onceki;
}

// Another working year: the combo goes to "Çalışılan Yıl" and its dates move into the session's
// year; before a firm-year is open they stay as the combo put them.
TEST(TarihAraligiListesiTest, CalismaYiliAraligi) {
    TcxComboBox a;
    TarihAraligiListesiDoldur({&a});
    TcxDateEdit ilk, son;
    MurvaExpress::CalisilanYil = 2023;
    const int onceki = Kitaplik::Oturum().FirmaYili.CalismaYili;
    for (const auto& [yil, beklenen] : {std::pair{2024, 2024}, std::pair{0, 2023}}) {
        Kitaplik::Oturum().FirmaYili.CalismaYili = yil;
        a.SetItemIndex(5);
        CalismaYiliAraligi(&a, &ilk, &son);
        EXPECT_EQ(a.ItemIndex(), 1);
        EXPECT_EQ(double(ilk.Date()), double(EncodeDate(beklenen, 1, 1))) << yil;
        EXPECT_EQ(double(son.Date()), double(EncodeDate(beklenen, 12, 31))) << yil;
    }
    Kitaplik::Oturum().FirmaYili.CalismaYili = onceki;
    MurvaExpress::CalisilanYil = 0;
}
