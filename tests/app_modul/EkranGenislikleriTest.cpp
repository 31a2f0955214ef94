// Every registered screen lays out within the work area of a 1600-pixel-wide main window: none asks
// for more width than the area has, so opening one never makes the main window grow past the screen.
#include "app/Ana.h"
#include "app/ModulKayitlari.h"
#include "modules/tools/screens/Frame_Internet_Sekmesi.h"
#include "modules/tools/screens/InternetTarayicisi.h"
#include "tests/app/SplashOrtami.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/YetkiKontrol.h"

#include <QApplication>
#include <QLayout>
#include <gtest/gtest.h>

using namespace SplashOrtami;
using namespace YetkiKontrol;

namespace {

TEST(EkranGenislikleri, EveryScreenFitsTheWorkAreaOfA1600PixelWindow) {
    ModulleriKaydet();
    TMesajlar mesajlar;
    YetkiBilgileriniTemizle();
    TAnaOrtami o;
    o.EkranArayuzleriniKur = false;
    auto ana = std::make_unique<TAna>(o);
    ModulKaydi::YetkileriTanit([&](const QString& Ad) { return ana->Aksiyon(Ad); });
    ana->resize(1600, 900);
    ana->show();
    YetkiBilgisiEkle(0, 0, true, true, true, true, true, true, Variant::null()); // every right
    ana->YetkileriUygula();
    QApplication::processEvents();
    const int alan = FrameEkrani()->width();
    ASSERT_GT(alan, 1000) << "the work area of a 1600-pixel window";
    // These read the firm-year as they are made (its settings); their suites open them on one.
    const QStringList ayarOkuyan{QStringLiteral("TCari_GrupHareketleri"),
                                 QStringLiteral("TCari_Hareket_TCVKN")};
    TInternet_Sekmesi::TarayiciYap = [](QWidget*, TTarayiciOlaylari) -> TInternetTarayicisi* {
        return nullptr;
    };
    int acilan = 0;
    QStringList genis;
    for (const QString& ad : ModulKaydi::EkranAdlari()) {
        if (ayarOkuyan.contains(ad)) continue;
        SCOPED_TRACE(ad.toStdString());
        try {
            if (!ana->EkranAc(ad)) continue;
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        QWidget* w = FrameBul(FrameSinifiBul(ad));
        if (!w) continue;
        ++acilan;
        const int gereken = std::max(w->minimumSizeHint().width(), w->minimumWidth());
        if (gereken > alan || ana->minimumSizeHint().width() > 1600)
            genis << QStringLiteral("%1 %2 (pencere %3)")
                         .arg(ad)
                         .arg(gereken)
                         .arg(ana->minimumSizeHint().width());
    }
    EXPECT_TRUE(genis.isEmpty()) << "work area " << alan << ":\n" << genis.join(u'\n').toStdString();
    EXPECT_GE(acilan, 95);
    EXPECT_LE(ana->width(), 1600);
    TInternet_Sekmesi::TarayiciYap = nullptr;

    ana.reset();
    YetkiBilgileriniTemizle();
    YetkiEkranlariniTemizle();
}

} // namespace
