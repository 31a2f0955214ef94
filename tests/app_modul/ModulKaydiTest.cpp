// A module whose screen class nobody names: registered by its routine alone, its screen opens
// from its ribbon command in the linked program, its command sits in its module's menu, and the
// rights editor knows its right.
#include "ui/framework/ModulKaydi.h"
#include "app/Ana.h"
#include "app/AnaKomutTablosu.h"
#include "app/ModulKayitlari.h"
#include "tests/app/SplashOrtami.h"
#include "tests/app_modul/deneme/DenemeModulu.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

using namespace SplashOrtami;
using namespace YetkiKontrol;

namespace {

TEST(ModulKaydi, AScreenKnownOnlyByNameOpensFromItsRibbonCommand) {
    // The program's modules, then the one of this suite, as the start would call them.
    ModulleriKaydet();
    DenemeModulunuKaydet();
    const QString sinif = QString::fromLatin1(kDenemeEkrani), komut = QString::fromLatin1(kDenemeKomutu);
    ASSERT_TRUE(FrameSinifiBul(sinif)) << "the library's screen was dropped or not registered";
    ASSERT_TRUE(AnaKomutTablosu::KomutBul(komut));
    EXPECT_TRUE(AnaKomutTablosu::KomutBul(QStringLiteral("actCari_Liste"))) << "the shell's own commands";
    EXPECT_TRUE(FrameSinifiBul(QStringLiteral("THosgeldin")));

    TMesajlar mesajlar;
    YetkiBilgileriniTemizle();
    TAnaOrtami o;
    o.EkranArayuzleriniKur = false;
    auto ana = std::make_unique<TAna>(o);
    ModulKaydi::YetkileriTanit([&](const QString& Ad) { return ana->Komutlar().Aksiyon(Ad); });
    const TYetkiEkranTanimi* tanim = YetkiEkranTanimiBul(kDenemeYetkiKodu);
    ASSERT_TRUE(tanim);
    EXPECT_EQ(tanim->Aciklama, QStringLiteral("Deneme Ekranı"));
    EXPECT_EQ(tanim->Action, ana->Komutlar().Aksiyon(komut));
    ana->resize(1000, 640);
    ana->show();

    QAction* a = ana->Komutlar().Aksiyon(komut);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text(), QStringLiteral("&Deneme Ekranı"));
    // Its menu entry comes after the shell's own entries of the module's menu.
    auto* menu = ana->findChild<QMenu*>(QStringLiteral("btnModul_CariMenu"));
    ASSERT_TRUE(menu);
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_EQ(menu->actions().last(), a);
    // Without the right the command stays shut; with it, it opens the screen.
    ana->Komutlar().YetkileriUygula();
    EXPECT_FALSE(a->isEnabled());
    YetkiBilgisiEkle(YetkiModulKodu(mdCari), kDenemeYetkiKodu, true, true, true, true, true, true,
                     Variant::null());
    ana->Komutlar().YetkileriUygula();
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    ASSERT_TRUE(ana->GecerliFrameClass);
    EXPECT_EQ(ana->GecerliFrameClass->SinifAdi, sinif);
    QWidget* ekran = FrameBul(FrameSinifiBul(sinif));
    ASSERT_TRUE(ekran);
    EXPECT_TRUE(ekran->isVisible());
    EXPECT_TRUE(mesajlar.Basliklar.isEmpty()) << mesajlar.Metinler.join(u'\n').toStdString();

    ana.reset();
    YetkiBilgileriniTemizle();
    YetkiEkranlariniTemizle();
}

} // namespace
