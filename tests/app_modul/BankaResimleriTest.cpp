// The bank pictures are not drawn while the program's modules are registered (that is before the
// start window's first paint): the first bank or account-kind list draws them, and it shows them as
// the bank screens always did.
#include "app/ModulKayitlari.h"
#include "core/schema/FirmaTohumlari.h"
#include "platform/ui/Editors.h"
#include "ui/framework/KavDataListeleri.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(BankaResimleri, TheFirstBankListDrawsTheLogosItShows) {
    ModulleriKaydet();
    KavData::TResimler& r = KavData::Resimler();
    // This test's own start: no list has asked for the pictures yet.
    r.imgBanka16.clear();
    r.img_BankaHesapTurleri16.clear();

    TcxImageComboBox banka;
    KavData::BankaListesiDoldur(banka.Properties());
    const int adet = FirmaTohumlari::BankaImageAdedi();
    ASSERT_GT(adet, 0);
    ASSERT_EQ(r.imgBanka16.size(), adet);
    const TcxImageComboBoxProperties& p = *banka.Properties();
    ASSERT_EQ(p.Images.size(), adet);
    ASSERT_EQ(p.Items.size(), adet);
    for (int i = 0; i < adet; ++i) {
        EXPECT_EQ(p.Items[i].Description, FirmaTohumlari::BankaAdi(i));
        ASSERT_EQ(p.Items[i].ImageIndex, i);
        const QImage resim = p.Images[i].pixmap(16, 16).toImage();
        ASSERT_FALSE(resim.isNull()) << i;
        EXPECT_NE(resim.pixelColor(8, 8).alpha(), 0) << "the badge is drawn, " << i;
    }
    // A second list takes the same pictures, drawn once.
    TcxImageComboBox ikinci;
    KavData::BankaListesiDoldur(ikinci.Properties());
    EXPECT_EQ(ikinci.Properties()->Images.first().cacheKey(), r.imgBanka16.first().cacheKey());

    TcxImageComboBox tur;
    KavData::BankaHesapTuruKutusuDoldur(&tur, true);
    ASSERT_EQ(r.img_BankaHesapTurleri16.size(), 8);
    EXPECT_EQ(tur.Properties()->Images.size(), 8);
    EXPECT_EQ(tur.Properties()->Items.first().ImageIndex, 7) << "\"Tümü\" first, with its picture";
    EXPECT_FALSE(tur.Properties()->Images[7].isNull());
}

} // namespace
