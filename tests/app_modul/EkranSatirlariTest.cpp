// The document hosts and the document lists are rows of the registry, not classes of their own:
// each opens by its old name in the main window, from its ribbon command or by name as a stored
// layout or the quick access reopens it, goes by that name for its rights and layouts, and stays
// shut without its right.
#include "app/Ana.h"
#include "app/ModulKayitlari.h"
#include "modules/documents/FaturaTurleri.h"
#include "modules/documents/screens/BelgeListeEkranlari.h"
#include "modules/documents/screens/Frame_FaturaHostlari.h"
#include "tests/app/SplashOrtami.h"
#include "tests/app_modul/TarayicisizWebSekmesi.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <gtest/gtest.h>

using namespace SplashOrtami;
using namespace YetkiKontrol;

namespace {

struct TSatir {
    QString Ad;
    int Tur; // the host's kind, the list's document kind
    bool Host;
};

std::vector<TSatir> Satirlar() {
    std::vector<TSatir> r;
    for (const TFaturaHostuTanimi& t : FaturaHostuTanimlari())
        r.push_back({FaturaTurleri::HostEkranAdi(t.Tip), int(t.Tip), true});
    for (const TIslemListesiTanimi& t : IslemListesiTanimlari())
        r.push_back({QString::fromLatin1(t.Ad), t.IslemKodu, false});
    for (const TIslemDetayliTanimi& t : IslemDetayliTanimlari())
        r.push_back({QString::fromLatin1(t.Ad), t.IslemKodu, false});
    return r;
}

// The screen right registered first under the name: the one a look-up by name finds.
const ModulKaydi::TYetkiTanimi* Yetkisi(const QString& Ad) {
    for (const ModulKaydi::TYetkiTanimi& y : ModulKaydi::Yetkiler())
        if (Ad.compare(QLatin1String(y.EkranAdi), Qt::CaseInsensitive) == 0) return &y;
    return nullptr;
}

QList<QAction*> Komutlari(TAna& Ana, const QString& Ad) {
    QList<QAction*> r;
    for (const ModulKaydi::TRibbonKomutTanimi& k : ModulKaydi::Komutlar())
        if (k.Tur == ModulKaydi::ktEkran && Ad == QLatin1String(k.Ekran))
            if (QAction* a = Ana.Komutlar().Aksiyon(QString::fromLatin1(k.Aksiyon))) r << a;
    return r;
}

TEST(EkranSatirlari, EveryHostAndListKindOpensByItsNameWithItsRights) {
    ModulleriKaydet();
    const std::vector<TSatir> satirlar = Satirlar();
    ASSERT_EQ(satirlar.size(), 37u + 20u);

    TMesajlar mesajlar;
    YetkiBilgileriniTemizle();
    TAnaOrtami o;
    o.EkranArayuzleriniKur = false;
    auto ana = std::make_unique<TAna>(o);
    ModulKaydi::YetkileriTanit([&](const QString& Ad) { return ana->Komutlar().Aksiyon(Ad); });
    ana->resize(1000, 640);
    ana->show();

    // Without their rights the commands stay shut and the screens do not open.
    ana->Komutlar().YetkileriUygula();
    int komutlu = 0;
    for (const TSatir& s : satirlar)
        for (QAction* a : Komutlari(*ana, s.Ad)) {
            ++komutlu;
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        }
    EXPECT_GE(komutlu, 40) << "the rows have lost their ribbon commands";
    EXPECT_FALSE(ana->EkranAc(QStringLiteral("TFatura_Satis")));
    EXPECT_EQ(mesajlar.Basliklar.value(0), QStringLiteral("YETKİNİZ YOK !"));
    mesajlar.Basliklar.clear();

    for (const TSatir& s : satirlar) {
        SCOPED_TRACE(s.Ad.toStdString());
        const ModulKaydi::TYetkiTanimi* y = Yetkisi(s.Ad);
        ASSERT_TRUE(y) << "no right under the screen's name";
        YetkiBilgisiEkle(YetkiModulKodu(y->Modul), y->Kod, false, true, true, false, true, false,
                         Variant::null());
    }
    ana->Komutlar().YetkileriUygula();

    for (const TSatir& s : satirlar) {
        SCOPED_TRACE(s.Ad.toStdString());
        const TFrameSinifi* sinif = FrameSinifiBul(s.Ad);
        ASSERT_TRUE(sinif);
        const QList<QAction*> komutlar = Komutlari(*ana, s.Ad);
        if (komutlar.isEmpty()) {
            ASSERT_TRUE(ana->EkranAc(s.Ad));
        } else {
            for (QAction* a : komutlar) {
                ASSERT_TRUE(a->isEnabled()) << a->objectName().toStdString();
                a->trigger();
            }
        }
        ASSERT_TRUE(ana->GecerliFrameClass);
        EXPECT_EQ(ana->GecerliFrameClass->SinifAdi, s.Ad);
        QWidget* ekran = FrameBul(sinif);
        ASSERT_TRUE(ekran);
        EXPECT_TRUE(ekran->isVisible());
        EXPECT_EQ(EkranAdi(ekran), s.Ad);
        // The screen's rights are those of its name: saving and printing, no deleting.
        EXPECT_EQ(EkranKomutYetkileri(EkranAdi(ekran)), (TYetkiTurleri{ytErisim, ytKayit, ytYazdir}));
        if (s.Host) {
            auto* h = qobject_cast<TFaturaHostu*>(ekran);
            ASSERT_TRUE(h);
            EXPECT_EQ(int(h->HostTipi()), s.Tur);
            // The kind's own command (the one the documents open their kind with) is among them.
            const QString komut = FaturaTurleri::AnaPencereKomutu(h->HostTipi());
            if (!komut.isEmpty()) {
                EXPECT_TRUE(komutlar.contains(ana->Komutlar().Aksiyon(komut))) << komut.toStdString();
            }
        } else {
            // The stored grid layouts are keyed by the list's name without its first letter.
            EXPECT_EQ(ekran->objectName(), s.Ad.mid(1));
            if (auto* l = qobject_cast<TBazIslemListe*>(ekran)) {
                EXPECT_EQ(l->IslemKodu, s.Tur);
            } else {
                auto* d = qobject_cast<TBazIslemDetayli*>(ekran);
                ASSERT_TRUE(d);
                EXPECT_EQ(d->IslemKodu, s.Tur);
            }
        }
        // Opened again by name, the same screen comes back.
        EXPECT_TRUE(ana->EkranAc(s.Ad));
        EXPECT_EQ(FrameBul(sinif), ekran);
    }
    EXPECT_TRUE(mesajlar.Basliklar.isEmpty()) << mesajlar.Metinler.join(u'\n').toStdString();

    ana.reset();
    YetkiBilgileriniTemizle();
    YetkiEkranlariniTemizle();
}

// Every ribbon command that names a registered screen opens that screen under its name, whichever
// wing registered the command and the screen.
TEST(EkranSatirlari, EveryScreenCommandOfTheRibbonOpensItsScreen) {
    ModulleriKaydet();
    TMesajlar mesajlar;
    YetkiBilgileriniTemizle();
    TAnaOrtami o;
    o.EkranArayuzleriniKur = false;
    auto ana = std::make_unique<TAna>(o);
    ModulKaydi::YetkileriTanit([&](const QString& Ad) { return ana->Komutlar().Aksiyon(Ad); });
    ana->resize(1000, 640);
    ana->show();
    YetkiBilgisiEkle(0, 0, true, true, true, true, true, true, Variant::null()); // every right
    ana->Komutlar().YetkileriUygula();
    // These read the firm-year as they are made (its settings); their suites open them on one.
    const QStringList ayarOkuyan{QStringLiteral("TCari_GrupHareketleri"),
                                 QStringLiteral("TCari_Hareket_TCVKN")};
    const TTarayicisizWebSekmesi webSekmesi;
    int acilan = 0;
    for (const ModulKaydi::TRibbonKomutTanimi& k : ModulKaydi::Komutlar()) {
        const QString ekran = QString::fromLatin1(k.Ekran);
        if (k.Tur != ModulKaydi::ktEkran || !FrameSinifiBul(ekran) || ayarOkuyan.contains(ekran)) continue;
        SCOPED_TRACE(k.Aksiyon);
        QAction* a = ana->Komutlar().Aksiyon(QString::fromLatin1(k.Aksiyon));
        ASSERT_TRUE(a);
        ASSERT_TRUE(a->isEnabled());
        try {
            a->trigger();
        } catch (const std::exception& e) {
            ADD_FAILURE() << k.Aksiyon << ": " << e.what();
            continue;
        }
        ASSERT_TRUE(ana->GecerliFrameClass);
        EXPECT_EQ(ana->GecerliFrameClass->SinifAdi, ekran);
        QWidget* w = FrameBul(FrameSinifiBul(ekran));
        ASSERT_TRUE(w);
        EXPECT_EQ(EkranAdi(w), ekran);
        ++acilan;
    }
    EXPECT_GE(acilan, 95);

    ana.reset();
    YetkiBilgileriniTemizle();
    YetkiEkranlariniTemizle();
}

} // namespace
