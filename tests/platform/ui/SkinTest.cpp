/*
 * Switches the application's skin at run time and checks the result in the application palette and
 * in pixels grabbed from shown widgets. The controller is a single shared object, so whatever a
 * test sets would reach the next one; the fixture therefore resets it after each test. Expected
 * colours come partly from fixed RGB values and partly from the controller's own role lookup,
 * which ties what is painted to the current skin. The tests go from the palette roles, through
 * refused switches, to live windows and the ribbon.
 */
#include "platform/ui/NavBar.h"
#include "platform/ui/Ribbon.h"
#include "platform/ui/SkinController.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class Skin : public ::testing::Test {
protected:
    void TearDown() override {
        // The hook installed by a test captures that test's locals by reference, and they are gone
        // when TearDown runs, so it is dropped before Reset works on the controller.
        TdxSkinController::Instance().OnSkinForm = nullptr;
        TdxSkinController::Instance().Reset();
    }
    static TdxSkinController& sc() { return TdxSkinController::Instance(); }
};

// Renders the widget afresh through grab() instead of reading the screen, so overlapping windows
// do not matter. The point is used as an image pixel, which matches widget coordinates at a device
// pixel ratio of 1.
QColor nokta(QWidget* w, QPoint p) {
    return w->grab().toImage().pixelColor(p);
}

TEST_F(Skin, AdlarVurgularVePaletRolleri) {
    EXPECT_EQ(TdxSkinController::SkinNames(),
              (QStringList{"Office2013White", "Office2013LightGray", "Office2013DarkGray"}));
    const std::vector<std::pair<TSkinAccent, QColor>> vurgular = {
        {TSkinAccent::Yellow, QColor(234, 165, 62)},
        {TSkinAccent::Blue, QColor(43, 87, 154)},
        {TSkinAccent::Green, QColor(32, 114, 69)},
        {TSkinAccent::Orange, QColor(210, 71, 38)},
        {TSkinAccent::Purple, QColor(128, 56, 123)}};
    QSet<QRgb> icerikler;
    for (const QString& skin : TdxSkinController::SkinNames())
        for (const auto& [vurgu, renk] : vurgular) {
            ASSERT_TRUE(sc().SetSkin(skin, vurgu));
            const QPalette p = QApplication::palette();
            EXPECT_EQ(TdxSkinController::Renk(TSkinRengi::Vurgu), renk);
            EXPECT_EQ(p.color(QPalette::Active, QPalette::Highlight), renk);
            EXPECT_EQ(p.color(QPalette::Active, QPalette::Base), TdxSkinController::Renk(TSkinRengi::Icerik));
            EXPECT_EQ(p.color(QPalette::Active, QPalette::AlternateBase),
                      TdxSkinController::Renk(TSkinRengi::IcerikCiftSatir));
            EXPECT_EQ(p.color(QPalette::Active, QPalette::Button),
                      TdxSkinController::Renk(TSkinRengi::Baslik));
            EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Text),
                      TdxSkinController::Renk(TSkinRengi::PasifYazi));
            // White on yellow cannot be read: the yellow accent selects with black text.
            EXPECT_EQ(TdxSkinController::Renk(TSkinRengi::SecimYazi),
                      vurgu == TSkinAccent::Yellow ? QColor(Qt::black) : QColor(Qt::white));
            // Three skins with five accents give fifteen inserts, and the set drops repeats. A
            // size of 3 fits one content colour per skin, whatever the accent; a colour that
            // shifted with the accent would raise the count.
            icerikler.insert(TdxSkinController::Renk(TSkinRengi::Icerik).rgb());
        }
    EXPECT_EQ(icerikler.size(), 3); // each skin has its own content colour
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
}

TEST_F(Skin, BilinmeyenSkinHicbirSeyiDegistirmez) {
    ASSERT_TRUE(sc().SetSkin(QStringLiteral("Office2013LightGray"), TSkinAccent::Green));
    const QPalette once = QApplication::palette();
    // The spy is created after the first switch, so that switch's own signal is not counted and
    // the expected count is 0.
    QSignalSpy degisti(&sc(), &TdxSkinController::SkinChanged);
    EXPECT_FALSE(sc().SetSkin(QStringLiteral("Office2016Black"), TSkinAccent::Blue));
    // Here the skin name is a known one and the third argument alone causes the refusal. Blue
    // differs from the Green in force, so a switch applied halfway would show in the checks below.
    EXPECT_FALSE(sc().SetSkin(QStringLiteral("Office2013White"), TSkinAccent::Blue, QStringLiteral("Gri")));
    EXPECT_EQ(degisti.count(), 0);
    EXPECT_EQ(sc().SkinName(), QStringLiteral("Office2013LightGray"));
    EXPECT_EQ(sc().Accent(), TSkinAccent::Green);
    EXPECT_EQ(QApplication::palette(), once);
}

TEST_F(Skin, CalisirkenDegisirVePencereleriBoyar) {
    ASSERT_TRUE(sc().SetSkin(QStringLiteral("Office2013White"), TSkinAccent::Blue));
    auto liste = std::make_unique<TdxNavBar>();
    liste->resize(200, 200);
    liste->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(liste.get()));
    auto baslangic = std::make_unique<QWidget>(); // the start window is never skinned
    baslangic->resize(50, 50);
    baslangic->show();
    // Returning false keeps a window out of skinning. The hook has to be in place before the
    // second SetSkin, the switch whose effect on the start window is tested.
    sc().OnSkinForm = [&](QWidget* w) { return w != baslangic.get(); };
    const QColor baslangicRengi = baslangic->palette().color(QPalette::Window);
    // Ten pixels above the bottom of the 200 by 200 list, which has no entries, so the content
    // background is what gets sampled.
    const QPoint bos(100, 190);
    EXPECT_EQ(nokta(liste->viewport(), bos), TdxSkinController::Renk(TSkinRengi::Icerik));

    QSignalSpy degisti(&sc(), &TdxSkinController::SkinChanged);
    ASSERT_TRUE(sc().SetSkin(QStringLiteral("Office2013DarkGray"), TSkinAccent::Orange));
    EXPECT_EQ(degisti.count(), 1);
    const QColor koyu = TdxSkinController::Renk(TSkinRengi::Icerik);
    EXPECT_NE(koyu, QColor(Qt::white));
    EXPECT_EQ(nokta(liste->viewport(), bos), koyu);
    // Waits up to a second while events are processed, so a palette that reaches the widget only
    // through the event loop still passes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return liste->palette().color(QPalette::Base) == koyu; }, 1000));
    EXPECT_EQ(baslangic->palette().color(QPalette::Window), baslangicRengi);
    // Without this check the one above would prove little: it shows that the application palette
    // really differs from the colour the start window kept.
    EXPECT_NE(baslangic->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));

    // A window opened later takes the skin at once.
    auto sonra = std::make_unique<QWidget>();
    EXPECT_EQ(sonra->palette().color(QPalette::Window), TdxSkinController::Renk(TSkinRengi::Serit));
}

TEST_F(Skin, SeritVurguVeRenkSemasiIleBoyanir) {
    ASSERT_TRUE(sc().SetSkin(QStringLiteral("Office2013White"), TSkinAccent::Blue));
    QWidget w;
    // The ribbon is owned by its parent w, which deletes it at the end of the test.
    auto* r = new TdxRibbon(&w);
    r->AddTab(QStringLiteral("tabCalismaAlani"), QStringLiteral("KAVLOR"));
    r->AddTab(QStringLiteral("tabAraclar"), QStringLiteral("ARAÇLAR"));
    w.resize(600, 160);
    // The height is taken after the tabs are added, so the size hint already accounts for them.
    r->resize(600, r->sizeHint().height());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QPoint bosYer(r->TabRow()->width() - 80, 2); // right of the tabs, in the tab row
    EXPECT_EQ(nokta(r->TabRow(), bosYer), QColor(43, 87, 154));
    // The accent is changed on the ribbon itself, with no SetSkin call, and the tab row has to
    // show it on the next grab.
    r->SetColorSchemeAccent(TSkinAccent::Purple);
    EXPECT_EQ(nokta(r->TabRow(), bosYer), QColor(128, 56, 123));
    // The application button keeps the accent in the white scheme; the row takes the face colour.
    r->SetColorSchemeName(QStringLiteral("White"));
    EXPECT_EQ(nokta(r->TabRow(), bosYer), TdxSkinController::Renk(TSkinRengi::Serit));
    EXPECT_EQ(nokta(r->TabRow(), r->ApplicationButtonRect().topLeft() + QPoint(2, 2)), QColor(128, 56, 123));
    // The page follows the skin's face colour after a switch.
    ASSERT_TRUE(sc().SetSkin(QStringLiteral("Office2013DarkGray"), TSkinAccent::Purple));
    // Only the horizontal centre comes from the page's geometry; the sampled height is ten pixels
    // above the ribbon's own lower edge.
    const QRect sayfa = r->ActiveTab()->geometry();
    EXPECT_EQ(nokta(r, QPoint(sayfa.center().x(), r->height() - 10)),
              TdxSkinController::Renk(TSkinRengi::Serit));
}

} // namespace
