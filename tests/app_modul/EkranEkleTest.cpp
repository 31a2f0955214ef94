// The screen registry as the rights component holds it after every module's registration.
#include "app/ModulKayitlari.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QSet>
#include <gtest/gtest.h>

using namespace YetkiKontrol;

namespace {

TEST(EkranEkle, EveryDefinitionHasACodeOfItsOwn) {
    ModulleriKaydet();
    QAction taksit(QStringLiteral("Taksitler"));
    QStringList sorulan;
    const ModulKaydi::TAksiyonBul bul = [&](const QString& ad) -> QAction* {
        sorulan << ad;
        return ad.compare(QStringLiteral("actcari_taksitlistesi"), Qt::CaseInsensitive) == 0 ? &taksit
                                                                                             : nullptr;
    };
    ModulKaydi::YetkileriTanit(bul);
    ModulKaydi::YetkileriTanit(bul); // a second call rebuilds the same list
    ASSERT_EQ(YetkiEkranTanimiSayisi(), int(ModulKaydi::Yetkiler().size()));
    // The program's definitions, from the framework and every wing (a suite's own module may add
    // more; the list of them is held by KayitListesi).
    EXPECT_GE(YetkiEkranTanimiSayisi(), 326);
    QSet<int32_t> kodlar;
    int ekran = 0, isaret = 0, tutar = 0;
    for (int i = 0; i < YetkiEkranTanimiSayisi(); ++i) {
        const TYetkiEkranTanimi* t = YetkiEkranTanimi(i);
        kodlar.insert(t->Kod);
        ekran += t->YetkiTipi == ytEkran;
        isaret += t->YetkiTipi == ytIsaret;
        tutar += t->YetkiTipi == ytTutar;
        EXPECT_FALSE(t->Aciklama.isEmpty()) << t->Kod;
    }
    EXPECT_EQ(kodlar.size(), qsizetype(YetkiEkranTanimiSayisi()));
    EXPECT_GE(ekran, 290);
    EXPECT_EQ(isaret, 36); // with the order list's "İptal Et" right
    EXPECT_EQ(tutar, 1);

    EXPECT_EQ(YetkiEkranTanimiBul(97)->Action, &taksit);
    EXPECT_EQ(YetkiEkranTanimiBul(57)->Action, nullptr) << "a name the main window lacks gives no action";
    EXPECT_TRUE(sorulan.contains(QStringLiteral("ActCari_Liste")));
    EXPECT_EQ(YetkiEkranTanimiBul(6)->EkranAdi, QStringLiteral("tbazislemcari_nakitodeme"));
    EXPECT_EQ(YetkiEkranTanimiBul(1011)->DefaultDeger.toBool(), false);
    EXPECT_EQ(YetkiEkranTanimiBul(6511)->DefaultDeger.toBool(), true);
    EXPECT_TRUE(YetkiEkranTanimiBul(1510)->DefaultDeger.isNull());
    EXPECT_EQ(YetkiEkranTanimiBul(6503)->EkranAdi, QString());
    ModulKaydi::YetkileriTanit();
    EXPECT_EQ(YetkiEkranTanimiBul(97)->Action, nullptr);
    YetkiEkranlariniTemizle();
}

TEST(EkranEkle, ARightOnTheSharedCodeStillOpensTheCashOutScreens) {
    ModulleriKaydet();
    ModulKaydi::YetkileriTanit();
    YetkiBilgileriniTemizle();
    // a user granted the old shared code (current-account module, code 6)
    YetkiBilgisiEkle(10, 6, false, true, true, false, false, false, Variant::null());
    EXPECT_EQ(ModulEkranYetkileri(mdKasa, 3010), (TYetkiTurleri{ytErisim, ytKayit}));
    EXPECT_EQ(ModulEkranYetkileri(mdKasa, 3011), (TYetkiTurleri{ytErisim, ytKayit}));
    EXPECT_TRUE(ModulEkranYetkileri(mdKasa, 3009).isEmpty());
    // their own right takes precedence once stored
    YetkiBilgisiEkle(14, 3011, false, true, false, false, false, false, Variant::null());
    EXPECT_EQ(ModulEkranYetkileri(mdKasa, 3011), TYetkiTurleri{ytErisim});
    // a look-up by class name finds the same definition as before the codes were split
    YetkiBilgisiEkle(14, 3009, false, false, false, false, true, false, Variant::null());
    EXPECT_EQ(EkranYetkileri(QStringLiteral("TBazIslemGenel_KasaGider")), TYetkiTurleri{ytYazdir});
    YetkiBilgileriniTemizle();
    YetkiEkranlariniTemizle();
}

} // namespace
