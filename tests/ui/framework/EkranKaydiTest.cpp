// The screen registry keeps its own copy of a class: one given for the moment (a temporary, a
// local) opens after the caller's copy is gone or changed; a second class of the name takes its
// place behind the address found before.
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(EkranKaydi, KeepsItsOwnCopyOfTheClassesGivenToIt) {
    const QString ad = QStringLiteral("TGeciciKayitEkrani");
    static int yapilan;
    yapilan = 0;
    {
        TFrameSinifi gecici{ad, [] { return new QWidget; }};
        ModulKaydi::EkranSinifiEkle(gecici);
        gecici.SinifAdi = QStringLiteral("TBaskaEkran");
        gecici.Olustur = nullptr;
    }
    const TFrameSinifi* s = ModulKaydi::EkranSinifiBul(ad);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->SinifAdi, ad);
    ASSERT_TRUE(s->Olustur);
    delete s->Olustur();
    EXPECT_FALSE(ModulKaydi::EkranSinifiBul(QStringLiteral("TBaskaEkran")));

    ModulKaydi::EkranSinifiEkle({ad, [] {
                                     ++yapilan;
                                     return new QWidget;
                                 }});
    EXPECT_EQ(ModulKaydi::EkranSinifiBul(ad), s);
    delete s->Olustur();
    EXPECT_EQ(yapilan, 1);
    EXPECT_EQ(ModulKaydi::EkranAdlari().count(ad), 1);
}

} // namespace
