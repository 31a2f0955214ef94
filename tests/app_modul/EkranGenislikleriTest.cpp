// Every registered screen lays out within the work area of a 1600-pixel-wide main window: none asks
// for more width than the area has, so opening one never makes the main window grow past the screen,
// and nothing on a screen lies over its neighbour.
#include "app/Ana.h"
#include "app/ModulKayitlari.h"
#include "tests/app/SplashOrtami.h"
#include "tests/app_modul/TarayicisizWebSekmesi.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/YetkiKontrol.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <gtest/gtest.h>

using namespace SplashOrtami;
using namespace YetkiKontrol;

namespace {

class EkranGenislikleri : public ::testing::Test {
protected:
    void SetUp() override {
        ModulleriKaydet();
        YetkiBilgileriniTemizle();
        TAnaOrtami o;
        o.EkranArayuzleriniKur = false;
        fAna = std::make_unique<TAna>(o);
        ModulKaydi::YetkileriTanit([this](const QString& Ad) { return fAna->Komutlar().Aksiyon(Ad); });
        fAna->resize(1600, 900);
        fAna->show();
        YetkiBilgisiEkle(0, 0, true, true, true, true, true, true, Variant::null()); // every right
        fAna->Komutlar().YetkileriUygula();
        QApplication::processEvents();
    }
    void TearDown() override {
        fAna.reset();
        YetkiBilgileriniTemizle();
        YetkiEkranlariniTemizle();
    }
    QWidget* Ac(const QString& Ad) {
        if (!fAna->EkranAc(Ad)) return nullptr;
        QApplication::processEvents();
        return FrameBul(FrameSinifiBul(Ad));
    }

    TMesajlar fMesajlar;
    const TTarayicisizWebSekmesi fWebSekmesi;
    std::unique_ptr<TAna> fAna;
};

// Shown widgets under Kok that lie over a shown sibling ("parent: a / b").
QStringList Ortusenler(QWidget* Kok) {
    QStringList r;
    QList<QWidget*> ebeveynler = Kok->findChildren<QWidget*>();
    ebeveynler.prepend(Kok);
    const auto ad = [](QWidget* w) {
        const QString metin = qobject_cast<QLabel*>(w)      ? qobject_cast<QLabel*>(w)->text()
                              : qobject_cast<QGroupBox*>(w) ? qobject_cast<QGroupBox*>(w)->title()
                                                            : QString();
        return QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName() + u' ' + metin;
    };
    for (QWidget* p : ebeveynler) {
        if (p != Kok && !p->isVisibleTo(Kok)) continue;
        QList<QWidget*> cocuklar;
        for (QObject* c : p->children())
            if (auto* w = qobject_cast<QWidget*>(c); w && !w->isWindow() && w->isVisibleTo(Kok))
                cocuklar << w;
        for (int i = 0; i < cocuklar.size(); ++i)
            for (int j = i + 1; j < cocuklar.size(); ++j)
                if (cocuklar[i]->geometry().intersects(cocuklar[j]->geometry()))
                    r << ad(p) + QStringLiteral(": ") + ad(cocuklar[i]) + QStringLiteral(" / ") +
                             ad(cocuklar[j]);
    }
    return r;
}

TEST_F(EkranGenislikleri, EveryScreenFitsTheWorkAreaOfA1600PixelWindow) {
    const int alan = FrameEkrani()->width();
    ASSERT_GT(alan, 1000) << "the work area of a 1600-pixel window";
    // These read the firm-year as they are made (its settings); their suites open them on one.
    const QStringList ayarOkuyan{QStringLiteral("TCari_GrupHareketleri"),
                                 QStringLiteral("TCari_Hareket_TCVKN")};
    int acilan = 0;
    QStringList genis;
    for (const QString& ad : ModulKaydi::EkranAdlari()) {
        if (ayarOkuyan.contains(ad)) continue;
        SCOPED_TRACE(ad.toStdString());
        QWidget* w = nullptr;
        try {
            w = Ac(ad);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        if (!w) continue;
        ++acilan;
        const int gereken = std::max(w->minimumSizeHint().width(), w->minimumWidth());
        if (gereken > alan || fAna->minimumSizeHint().width() > 1600)
            genis << QStringLiteral("%1 %2 (pencere %3)")
                         .arg(ad)
                         .arg(gereken)
                         .arg(fAna->minimumSizeHint().width());
    }
    EXPECT_TRUE(genis.isEmpty()) << "work area " << alan << ":\n" << genis.join(u'\n').toStdString();
    EXPECT_GE(acilan, 95);
    EXPECT_LE(fAna->width(), 1600);
}

// The invoice's head and the filter bands of the detailed movements: in the 1600-pixel window and
// in a narrower one no caption lies over its field, no group over its neighbour.
TEST_F(EkranGenislikleri, CaptionsAndFilterGroupsLieOverNothing) {
    for (const int genislik : {1600, 1200}) {
        fAna->resize(genislik, 900);
        QApplication::processEvents();
        SCOPED_TRACE(genislik);
        QWidget* fatura = Ac(QStringLiteral("TFatura_Satis"));
        ASSERT_TRUE(fatura);
        QWidget* baslik = fatura->findChild<QWidget*>(QStringLiteral("lyustbaslikbilgileri"));
        ASSERT_TRUE(baslik);
        EXPECT_EQ(Ortusenler(baslik).join(u'\n').toStdString(), "") << "the invoice's head";
        QLabel* rapor = nullptr;
        for (QLabel* l : baslik->findChildren<QLabel*>())
            if (l->text().startsWith(QStringLiteral("Rapor Döviz/Kur"))) rapor = l;
        ASSERT_TRUE(rapor && rapor->isVisible());
        EXPECT_GE(rapor->width(), rapor->sizeHint().width()) << "the caption is read whole";

        QWidget* hareketler = Ac(QStringLiteral("TCari_DetayliHareketler"));
        ASSERT_TRUE(hareketler);
        QStringList gruplar;
        for (QGroupBox* g : hareketler->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
            if (g->isVisible()) {
                gruplar << g->title();
                EXPECT_EQ(Ortusenler(g).join(u'\n').toStdString(), "") << g->title().toStdString();
                EXPECT_GE(g->width(), g->minimumSizeHint().width()) << g->title().toStdString();
            }
        EXPECT_EQ(gruplar.size(), 4);
        EXPECT_EQ(Ortusenler(hareketler).filter(QStringLiteral("QGroupBox")).join(u'\n').toStdString(), "");
    }
}

} // namespace
