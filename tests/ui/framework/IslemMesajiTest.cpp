/*
 * Checks the timed pop-up message, its colour helpers and the scaling of forms, on real widgets.
 * Goster sets text, colours, place and timer in one call; the time-out hides the window, and the
 * same instance serves the next message. Expected colours are worked out from one fixed content
 * colour, which the tests put into the application palette. That palette and the scale factor are
 * shared by the whole program, so they are put back after the tests that change them.
 */
#include "ui/framework/Form_IslemMesaji.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/Olcek.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>
#include <tuple>

using namespace MurvaExpress;

namespace {

// Red sits in the lowest byte and blue in the third: rgb(1, 2, 3) is 0x030201.
TColor rgb(int r, int g, int b) {
    return TColor(r) | TColor(g) << 8 | TColor(b) << 16;
}

TColor rgb(const QColor& c) {
    return rgb(c.red(), c.green(), c.blue());
}

// The content colour every pop-up colour is mixed with in these tests.
const QColor kZemin(201, 100, 50);

class IslemMesajiTest : public ::testing::Test {
protected:
    void SetUp() override {
        fEskiRenkler = QApplication::palette();
        QPalette renkler = fEskiRenkler;
        renkler.setColor(QPalette::Base, kZemin);
        QApplication::setPalette(renkler);
    }
    // Runs after a failed test too, so a changed palette or scale factor cannot spill over into
    // the next one.
    void TearDown() override {
        QApplication::setPalette(fEskiRenkler);
        Olcek::OlcekCarpaniAyarla(1.0);
    }

    static QRect ekran() { return QGuiApplication::primaryScreen()->geometry(); }

private:
    QPalette fEskiRenkler;
};

TEST(MurvaExpressRenk, TonSinirlardaKalirVeSistemRengiCozulur) {
    EXPECT_EQ(RenkTonuDegistir(clWhite, 64), clWhite);
    EXPECT_EQ(RenkTonuDegistir(clBlack, -10), clBlack);
    // Channels are moved one by one and stop at 0 and 255: 128 + 192 is cut to 255, and 20 - 30 on
    // the next line to 0.
    EXPECT_EQ(RenkTonuDegistir(rgb(0, 128, 0), 192), rgb(192, 255, 192));
    EXPECT_EQ(RenkTonuDegistir(rgb(100, 20, 250), -30), rgb(70, 0, 220));

    QPalette eski = QApplication::palette();
    QPalette renkler = eski;
    renkler.setColor(QPalette::Base, kZemin);
    QApplication::setPalette(renkler);
    // With the system flag set, 5 is looked up as the palette's Base colour and then lightened:
    // 201, 100 and 50 plus 10 each.
    EXPECT_EQ(RenkTonuDegistir(clSistemRengi | 0x05, 10), rgb(211, 110, 60));
    QApplication::setPalette(eski);
}

TEST(MurvaExpressRenk, KarisimYarimlariCifteYuvarlar) {
    // 2.5 goes down and 3.5 goes up: neither truncation nor rounding away gives both.
    EXPECT_EQ(RenkKaristir(rgb(2, 0, 0), rgb(3, 0, 0)), rgb(2, 0, 0));
    EXPECT_EQ(RenkKaristir(rgb(3, 0, 0), rgb(4, 0, 0)), rgb(4, 0, 0));
    EXPECT_EQ(RenkKaristir(rgb(0, 255, 10), rgb(0, 0, 20)), rgb(0, 128, 15));
    EXPECT_EQ(RenkKaristir(clWhite, clBlack), rgb(128, 128, 128));

    int16_t r = 0, g = 0, b = 0;
    RenkBilesenleri(rgb(1, 2, 3), r, g, b);
    EXPECT_EQ((std::tuple{r, g, b}), (std::tuple<int16_t, int16_t, int16_t>{1, 2, 3}));
}

struct TurDurumu {
    TIslemMesajituru tur;
    QString metin;
    TColor firca; // kZemin mixed with the kind's lightened colour
};

TEST_F(IslemMesajiTest, HerTurunMetniVeRenkleri) {
    // Halves go to the even number: (201 + 192) / 2 = 196.5 gives 196, (100 + 255) / 2 = 177.5
    // gives 178, and (50 + 192) / 2 is 121.
    const TColor yesil = rgb(196, 178, 121);   // with (192, 255, 192)
    const TColor kirmizi = rgb(228, 146, 121); // with (255, 192, 192)
    const TColor hata = rgb(228, 52, 26);      // with (255, 3, 3)
    const TurDurumu durumlar[] = {
        {imtKayitTamam, QStringLiteral("Kayıt İşlemi Tamamlandı."), yesil},
        {imtSilindi, QStringLiteral("Silme İşlemi Tamamlandı."), kirmizi},
        {imtEntegreEdildi, QStringLiteral("Entegre İşlemi Tamamlandı."), yesil},
        {imtIslemTamam, QStringLiteral("İşlem Tamamlandı."), yesil},
        {imtOzel, QStringLiteral("Çağıranın metni"), rgb(228, 178, 121)},
        {imtHata, QStringLiteral("Hata Oluştu"), hata},
        {imtKayitYapilamadi, QStringLiteral("Kayıt Yapılamadı"), hata},
    };
    for (const TurDurumu& d : durumlar) {
        SCOPED_TRACE(int(d.tur));
        TIslemMesaji mesaj;
        EXPECT_EQ(mesaj.MesajMetni(), QStringLiteral("Kayıt Tamamlandı."));
        // Every kind is given the same text, but only imtOzel may show it.
        mesaj.Goster(d.tur, QStringLiteral("Çağıranın metni"), 900);
        EXPECT_EQ(mesaj.MesajMetni(), d.metin);
        EXPECT_EQ(mesaj.FircaRengi(), d.firca);
        EXPECT_EQ(mesaj.KalemRengi(), rgb(100, 50, 89)); // with navy (0, 0, 128)
        EXPECT_TRUE(mesaj.isVisible());
    }
}

TEST_F(IslemMesajiTest, OzelBosMetinVeYokOncekiniKorur) {
    TIslemMesaji mesaj;
    mesaj.Goster(imtOzel, QString(), 900);
    EXPECT_EQ(mesaj.MesajMetni(), QString());
    EXPECT_EQ(mesaj.FircaRengi(), rgb(228, 178, 121));

    mesaj.Goster(imtSilindi, QStringLiteral("kullanılmaz"), 900);
    // imtYok changes neither text nor colour, so both remain from imtSilindi.
    mesaj.Goster(imtYok, QStringLiteral("kullanılmaz"), 900);
    EXPECT_EQ(mesaj.MesajMetni(), QStringLiteral("Silme İşlemi Tamamlandı."));
    EXPECT_EQ(mesaj.FircaRengi(), rgb(228, 146, 121));
}

TEST_F(IslemMesajiTest, SuresiDolunacaGizlenir) {
    TIslemMesaji mesaj;
    QTimer* zamanlayici = mesaj.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(zamanlayici, nullptr);
    // The spy is set before Goster starts the 30 ms timer, so the time-out cannot be missed. The
    // wait below runs the event loop, which the timer needs to fire.
    QSignalSpy doldu(zamanlayici, &QTimer::timeout);
    mesaj.Goster(imtIslemTamam, QString(), 30);
    EXPECT_EQ(mesaj.ZamanlayiciAraligi(), 30);
    EXPECT_TRUE(mesaj.ZamanlayiciCalisiyor());
    EXPECT_TRUE(mesaj.isVisible());
    ASSERT_TRUE(doldu.wait(5000));
    EXPECT_FALSE(mesaj.isVisible());
    EXPECT_FALSE(mesaj.ZamanlayiciCalisiyor());

    // The instance stays for the next message.
    mesaj.Goster(imtOzel, QStringLiteral("yine"), 900);
    EXPECT_TRUE(mesaj.isVisible());
    EXPECT_EQ(mesaj.ZamanlayiciAraligi(), 900);
}

TEST_F(IslemMesajiTest, IkinciGosterSureyiBastanBaslatir) {
    TIslemMesaji mesaj;
    QTimer* zamanlayici = mesaj.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(zamanlayici, nullptr);
    QSignalSpy doldu(zamanlayici, &QTimer::timeout);
    mesaj.Goster(imtKayitTamam, QString(), 600);
    // Half of the first time gone, as the timer itself counts it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return zamanlayici->isActive() && zamanlayici->remainingTime() <= 300; }, 5000));
    QElapsedTimer saat;
    saat.start();
    mesaj.Goster(imtOzel, QStringLiteral("ikinci"), 600);
    // The first run had at most 300 ms left, so more than that proves a restart.
    EXPECT_GT(zamanlayici->remainingTime(), 300);
    EXPECT_EQ(mesaj.MesajMetni(), QStringLiteral("ikinci"));
    ASSERT_TRUE(doldu.wait(5000));
    // One time-out, the restarted one: the first time ended without hiding the window.
    EXPECT_EQ(doldu.count(), 1);
    EXPECT_FALSE(mesaj.isVisible());
    EXPECT_GE(saat.elapsed(), 540); // a coarse timer may fire up to 5 % early
}

struct YerDurumu {
    const char* ad;
    QRect ana; // relative to the screen's top left; empty: no main window
    QPoint beklenen;
};

TEST_F(IslemMesajiTest, AnaPencereninOrtasinaVeEkranIcineYerlesir) {
    const QRect e = ekran();
    const int w = e.width(), h = e.height();
    // The pop-up is 311 x 107 and is centred by adding half the size difference to the main
    // window's corner: 100 + 144 = 244 and 50 + 146 = 196. In the last two cases the centre would
    // push it off the screen, so x stops at w - 311 and y at h - 107.
    const YerDurumu durumlar[] = {
        // (600-311)/2 = 144.5 -> 144, (400-107)/2 = 146.5 -> 146: halves go to the even side
        {"cift asagi", QRect(100, 50, 600, 400), QPoint(244, 196)},
        // 145.5 -> 146 and 148.5 -> 148
        {"cift yukari", QRect(10, 20, 602, 404), QPoint(156, 168)},
        // narrower than the pop-up: -55.5 -> -56, -3.5 -> -4
        {"dar ana pencere", QRect(100, 100, 200, 100), QPoint(44, 96)},
        {"sag kenar", QRect(w - 300, 100, 600, 400), QPoint(w - 311, 246)},
        {"alt kenar", QRect(100, h - 200, 600, 400), QPoint(244, h - 107)},
    };
    for (const YerDurumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The main window is never shown; its geometry is enough. The screen's corner is added to
        // both the input and the expected place, for a primary screen that does not start at 0, 0.
        QWidget ana;
        ana.setGeometry(d.ana.translated(e.topLeft()));
        TIslemMesaji mesaj;
        mesaj.SetAnaPencere(&ana);
        mesaj.Goster(imtKayitTamam, QString(), 900);
        EXPECT_EQ(mesaj.geometry(), QRect(d.beklenen + e.topLeft(), QSize(311, 107)));
    }
}

TEST_F(IslemMesajiTest, AnaPencereYoksaEkraninCalismaAlanininOrtasi) {
    const QRect alan = QGuiApplication::primaryScreen()->availableGeometry();
    TIslemMesaji mesaj;
    mesaj.Goster(imtKayitTamam, QString(), 900);
    const QRect g = mesaj.geometry();
    EXPECT_LE(std::abs(g.center().x() - alan.center().x()), 1);
    EXPECT_LE(std::abs(g.center().y() - alan.center().y()), 1);
}

TEST_F(IslemMesajiTest, ZeminCerceveVeRozetBoyanir) {
    TIslemMesaji mesaj;
    mesaj.Goster(imtSilindi, QString(), 900);
    const QImage resim = mesaj.grab().toImage();
    // Points near the corners of the 311 x 107 window: the first lies inside the frame, the next
    // two on it.
    EXPECT_EQ(rgb(resim.pixelColor(300, 102)), mesaj.FircaRengi());
    EXPECT_EQ(rgb(resim.pixelColor(1, 105)), mesaj.KalemRengi());
    EXPECT_EQ(rgb(resim.pixelColor(309, 1)), mesaj.KalemRengi());

    const QColor rozet = resim.pixelColor(30, 75);
    // The background here has more red than blue (228 against 121), so this can only hold on
    // something painted over it.
    EXPECT_GT(rozet.blue(), rozet.red() + 60);
    // On the check mark's stroke.
    EXPECT_EQ(resim.pixelColor(46, 71), QColor(Qt::white));
}

TEST_F(IslemMesajiTest, OlcekBirKereUygulanir) {
    Olcek::OlcekCarpaniAyarla(1.5);
    TIslemMesaji mesaj;
    mesaj.Goster(imtKayitTamam, QString(), 900);
    auto* etiket = mesaj.findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(etiket, nullptr);
    // 311 x 1.5 = 466.5 and 107 x 1.5 = 160.5 go up to 467 and 161, unlike the halves in the
    // placing, which go to the even side.
    EXPECT_EQ(mesaj.size(), QSize(467, 161));
    EXPECT_EQ(etiket->geometry(), QRect(179, 5, 276, 144));
    EXPECT_DOUBLE_EQ(etiket->font().pointSizeF(), 15.0);

    // Ends the first showing by hand, as the timer would. A second scaling would turn the width of
    // 467 into about 700.
    mesaj.Timer1Timer();
    mesaj.Goster(imtKayitTamam, QString(), 900);
    EXPECT_EQ(mesaj.size(), QSize(467, 161));
    EXPECT_DOUBLE_EQ(etiket->font().pointSizeF(), 15.0);
}

TEST_F(IslemMesajiTest, OlcekliFormYaziBoyunuEbeveyndenAlaniIkiKezBuyutmez) {
    Olcek::OlcekCarpaniAyarla(2.0);
    TOlcekliForm form;
    form.setFont(QFont(QStringLiteral("Tahoma"), 8));
    form.resize(200, 100);
    auto* kalin = new QLabel(&form);
    QFont yazi;
    yazi.setBold(true); // only the weight is its own; the size comes from the form
    kalin->setFont(yazi);
    kalin->setGeometry(10, 20, 30, 40);
    auto* buyuk = new QLabel(&form);
    buyuk->setFont(QFont(QStringLiteral("Tahoma"), 11));

    form.show();
    EXPECT_EQ(form.size(), QSize(400, 200));
    EXPECT_EQ(kalin->geometry(), QRect(20, 40, 60, 80));
    EXPECT_DOUBLE_EQ(form.font().pointSizeF(), 16.0);
    // Its size comes from the form, already 16; scaling the inherited size again would give 32.
    // The other label has 11 of its own and so is scaled itself, to 22.
    EXPECT_DOUBLE_EQ(kalin->font().pointSizeF(), 16.0);
    EXPECT_TRUE(kalin->font().bold());
    EXPECT_DOUBLE_EQ(buyuk->font().pointSizeF(), 22.0);
}

} // namespace
