// Declared fields of a screen whose record its wing's engine stores: made in order into the group
// given, named, bound to nothing, a code with its name label on a line of its own, and read back by
// their kinds.
#include "ui/framework/AlanTanimlari.h"

#include "platform/ui/Editors.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

using namespace MurvaExpress;

TEST(BaglantisizAlanlar, SirayleGrubaKurulurKodAdiylaAyniSatirdaDegerlerTurlerineGore) {
    QWidget sahip;
    TdxLayoutControl lc(&sahip);
    TdxLayoutGroup* grup = lc.Items()->CreateGroup(QString());
    static const TAlanTanimi kAlanlar[] = {
        {.Alan = "aGelirKodu", .Tur = aeKod, .Baslik = u"Gelir Hesabı", .Bayraklar = abAdEtiketi},
        {.Alan = "Tutar",
         .Tur = aeTutar,
         .Baslik = u"Tutar :",
         .Bayraklar = abZorunlu,
         .EditorAdi = "aTutar"},
        {.Alan = "aNo", .Tur = aeButon, .Baslik = u"No", .Bayraklar = abSaltOkunur, .Uzunluk = 4},
        {.Alan = "aTip", .Tur = aeSecim, .Baslik = u"Tür", .Secenekler = u"0=Borç;1=Alacak"},
    };
    TAlanlar alanlar;
    alanlar.Kur(kAlanlar, *grup, &sahip);

    ASSERT_EQ(alanlar.Liste().size(), 4);
    ASSERT_EQ(grup->Count(), 4);
    // The code and its name share a line of their own; the others stand in the group.
    auto* satir = dynamic_cast<TdxLayoutGroup*>(grup->Items(0));
    ASSERT_NE(satir, nullptr);
    EXPECT_EQ(satir->LayoutDirection(), ldHorizontal);
    ASSERT_EQ(satir->Count(), 2);
    const TKurulanAlan& kod = alanlar.Liste()[0];
    EXPECT_NE(qobject_cast<KodGirisi::TvxKodEdit*>(kod.Editor), nullptr);
    EXPECT_EQ(kod.Editor->objectName(), QStringLiteral("aGelirKodu"));
    ASSERT_NE(kod.Etiket, nullptr);
    EXPECT_EQ(static_cast<TdxLayoutItem*>(satir->Items(1))->Control(), kod.Etiket);
    EXPECT_EQ(kod.Oge->Caption(), QStringLiteral("Gelir Hesabı"));
    EXPECT_EQ(kod.Baglanti, nullptr);

    EXPECT_EQ(alanlar.Editor(QStringLiteral("tutar"))->objectName(), QStringLiteral("aTutar"));
    EXPECT_EQ(alanlar.Liste()[1].Baslik, QStringLiteral("Tutar"));
    EXPECT_TRUE(alanlar.Liste()[1].Zorunlu);
    EXPECT_EQ(alanlar.Liste()[1].Etiket, nullptr);
    TcxCustomEdit* no = alanlar.Editor(QStringLiteral("aNo"));
    EXPECT_TRUE(no->Properties()->ReadOnly);
    EXPECT_EQ(no->findChild<QLineEdit*>()->maxLength(), 4) << "the declared length holds";

    // A group that is one line already takes the name label beside the code, under its own name.
    TdxLayoutGroup* kasa = lc.Items()->CreateGroup(QString(), ldHorizontal);
    static const TAlanTanimi kKasa[] = {{.Alan = "aKasaKodu",
                                         .Tur = aeKod,
                                         .Baslik = u"Kasa",
                                         .Bayraklar = abAdEtiketi,
                                         .EtiketAdi = "aKasaAdi"}};
    alanlar.Kur(kKasa, *kasa, &sahip);
    ASSERT_EQ(kasa->Count(), 2);
    EXPECT_EQ(static_cast<TdxLayoutItem*>(kasa->Items(0))->Control(),
              alanlar.Editor(QStringLiteral("aKasaKodu")));
    EXPECT_EQ(static_cast<TdxLayoutItem*>(kasa->Items(1))->Control(), sahip.findChild<TcxLabel*>("aKasaAdi"));

    kod.Editor->SetEditValue(Variant(QStringLiteral("600 01")));
    alanlar.Editor(QStringLiteral("Tutar"))->SetEditValue(Variant(Currency(125)));
    alanlar.Editor(QStringLiteral("aTip"))->SetEditValue(Variant(1));
    const TKartDegerleri d = alanlar.Degerler();
    EXPECT_EQ(d.Metin(QStringLiteral("aGelirKodu")), QStringLiteral("600 01"));
    EXPECT_EQ(d.Para(QStringLiteral("Tutar")), Currency(125));
    EXPECT_EQ(d.TamSayi(QStringLiteral("aTip")), 1);
    EXPECT_TRUE(d.Bos(QStringLiteral("aNo")));
}
