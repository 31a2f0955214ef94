/*
 * Drives the buttons, popups and panels with simulated input and checks the callbacks, state and
 * geometry that result. Tests that send input or wait for layout first show the window and wait
 * until it is exposed or active. Kayit counts the callbacks of a TMenuDugme, so one sequence of
 * clicks can be checked for both the events that fired and those that did not. Popup placement and
 * the text helpers are tested as plain functions, with no window needed.
 */
#include "ui/controls/MenuDugme.h"
#include "ui/controls/AkilliAlan.h"
#include "ui/controls/MurvaPanel.h"
#include "ui/controls/PopupForm.h"
#include "ui/controls/XPControlButton.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Kayit {
    int basildi = 0, ctrl = 0, disarida = 0;
    QList<TDugmeIslem> islemler;
    // The handlers capture this, so the recorder must stay at the same address for as long as the
    // button can fire.
    void bagla(TMenuDugme& d) {
        d.OnBasildi = [this](TMenuDugme*) { ++basildi; };
        d.OnBasildiCtrl = [this](TMenuDugme*) { ++ctrl; };
        d.OnDisaridaBasildi = [this](TMenuDugme*) { ++disarida; };
        d.OnIslem = [this](TMenuDugme*, TDugmeIslem i) { islemler << i; };
    }
};

TEST(MenuDugme, AcceleratorFiresOnAltAndFollowsTheCaption) {
    QWidget w;
    auto* d = new TMenuDugme(&w);
    Kayit k;
    k.bagla(*d);
    d->SetMetin(QStringLiteral("&Kaydet"));
    EXPECT_EQ(d->SadeMetin, QStringLiteral("Kaydet"));
    EXPECT_EQ(d->Karakter(), QChar(u'K'));
    // The position counts from 1 and includes the ampersand: in "&Kaydet" the K is character 2.
    // Without a marker the result is -1.
    EXPECT_EQ(d->KarakterNo(), 2);
    w.show();
    // The shortcut is sent to the window and not to the button, so the window has to be active
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(k.basildi, 1);
    d->SetMetin(QStringLiteral("Kapat"));
    EXPECT_EQ(d->KarakterNo(), -1);
    // The same key must now do nothing; the count stays at 1 because the new caption has no
    // marker, although it also starts with K.
    QTest::keyClick(&w, Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(k.basildi, 1);
}

TEST(MenuDugme, MousePhasesAndVariants) {
    QWidget w;
    w.resize(300, 200);
    auto* d = new TMenuDugme(&w);
    d->setGeometry(10, 10, 75, 57);
    Kayit k;
    k.bagla(*d);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mousePress(d, Qt::LeftButton, {}, QPoint(5, 5));
    // The point lies outside the 75 x 57 button, so the release is reported as an outside press
    // and not as a normal one, yet both phases still reach OnIslem.
    QTest::mouseRelease(d, Qt::LeftButton, {}, QPoint(150, 150)); // released outside
    EXPECT_EQ(k.disarida, 1);
    EXPECT_EQ(k.basildi, 0);
    EXPECT_EQ(k.islemler, QList<TDugmeIslem>({isBasildi, isBirakildi}));
    QTest::mouseClick(d, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(d, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
    // A right click and a Ctrl+left click share one callback, which gives 2.
    EXPECT_EQ(k.ctrl, 2);
    EXPECT_EQ(k.basildi, 0);
    QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(k.basildi, 1);

    // The command-key message presses only the button with that role.
    auto* sil = new TMenuDugme(&w);
    sil->Tus = tuSil;
    // A child created after its parent was shown stays hidden until it is shown itself.
    sil->show();
    d->Tus = tuKayit;
    int silBasildi = 0;
    sil->OnBasildi = [&](TMenuDugme*) { ++silBasildi; };
    for (auto* b : {d, sil}) {
        // sendEvent delivers at once and does not take ownership, so a stack event suffices. Both
        // buttons get tuKayit, but just d carries that role: its count goes from 1 to 2.
        TMenuDugmeTusOlayi e(tuKayit);
        QApplication::sendEvent(b, &e);
    }
    EXPECT_EQ(k.basildi, 2);
    EXPECT_EQ(silBasildi, 0);
}

TEST(MenuDugme, LargePictureStyleGrowsToItsWrappedCaption) {
    QWidget w;
    TResimDizisi resimler;
    resimler.Boyut = QSize(32, 32);
    QPixmap pm(32, 32);
    pm.fill(Qt::blue);
    resimler.Resimler << pm;
    auto* d = new TMenuDugme(&w);
    d->SetResimListesi(&resimler);
    d->Resim1Normal = 0;
    d->SetMetin(QStringLiteral("Cari Hesap Listesi"));
    // A width of 50 is too narrow for the caption on one line, so the button has to grow beyond
    // its starting height of 57.
    d->setGeometry(0, 0, 50, 57);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The growth may come after the window is exposed, so it is polled for up to a second.
    EXPECT_TRUE(QTest::qWaitFor([&] { return d->height() > 57; }, 1000));
}

TEST(XPControlButton, CheckingRefusalAndGroups) {
    QWidget w;
    TXPControlButton* b[3];
    // The loop variable is a reference to the pointer, so the assignment fills the array itself.
    for (auto*& x : b) {
        x = new TXPControlButton(&w);
        x->Checkable = true;
        x->GroupIndex = 1;
        x->resize(40, 20);
    }
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    b[0]->SetChecked(true);
    // Checking one button of a group clears the other: b[0] loses its state without being touched.
    b[1]->SetChecked(true);
    EXPECT_FALSE(b[0]->Checked());
    EXPECT_TRUE(b[1]->Checked());
    int tik = 0;
    // The handler vetoes the change through the reference parameter. The button stays unchecked,
    // but OnClick still runs.
    b[2]->OnChecked = [](TXPControlButton*, bool, bool& kabul) { kabul = false; };
    b[2]->OnClick = [&](TXPControlButton*) { ++tik; };
    QTest::mouseClick(b[2], Qt::LeftButton);
    EXPECT_FALSE(b[2]->Checked());
    EXPECT_EQ(tik, 1);
    QTest::mousePress(b[2], Qt::LeftButton);
    QTest::mouseMove(b[2], QPoint(100, 100));
    QTest::mouseRelease(b[2], Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(tik, 1); // a press that ends outside does not click
    // The state counts from 0 and the picture name from 1 with two digits, so state 2 gives 03.
    EXPECT_EQ(DugmeResmiAdi(dr_Tarih, 2), QStringLiteral("DU_TARIH03"));
    EXPECT_FALSE(KitResmi(QStringLiteral("SPIN_ASAGI04")).isNull());
}

TEST(PopupForm, PlacementKeepsTheDropDownOnTheScreen) {
    const QRect ekran(0, 0, 1000, 800);
    const QSize boy(170, 128);
    // Left edge 100 - 2 = 98; top edge just under the anchor, 100 + 19 - 2 = 117.
    EXPECT_EQ(TPopupForm::Konum(ekran, QRect(100, 100, 121, 19), boy, -2, Qt::AlignLeft, -2),
              QPoint(98, 117));
    // Below the anchor the list would run from 777 to 905, past 800, so it flips above: 760 - 128
    // - 2 = 630.
    EXPECT_EQ(TPopupForm::Konum(ekran, QRect(100, 760, 121, 19), boy, -2, Qt::AlignLeft, -2),
              QPoint(98, 630));
    // 948 + 170 passes the right edge, so x is pulled back to 1000 - 170 = 830. In the next case x
    // = -2 is raised to 0.
    EXPECT_EQ(TPopupForm::Konum(ekran, QRect(950, 100, 40, 19), boy, -2, Qt::AlignLeft, -2).x(), 830);
    EXPECT_EQ(TPopupForm::Konum(ekran, QRect(0, 0, 121, 19), boy, -2, Qt::AlignLeft, -2), QPoint(0, 17));
    // Right alignment matches the right edges: 100 + 200 - 170 = 130.
    EXPECT_EQ(TPopupForm::Konum(ekran, QRect(100, 100, 200, 19), boy, 0, Qt::AlignRight, 0).x(), 130);
}

TEST(PopupForm, ListSkipsSeparatorsAndPreselects) {
    // The list is a shared instance, so Items, Text and the callback are set before it is opened.
    TPopupListe& l = PopupListe();
    l.Items = {QStringLiteral("A"), QStringLiteral("--"), QStringLiteral("B")};
    l.Text = QString();
    int kapandi = 0;
    l.OnKapandi = [&](QWidget*) { ++kapandi; };
    l.Popup(nullptr, 10, Qt::AlignLeft, 10);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&l));
    EXPECT_EQ(l.Secili(), 0);
    QTest::keyClick(&l, Qt::Key_Down);
    EXPECT_EQ(l.Secili(), 2);
    // Aims at the middle of row 1: a 2-pixel frame, one full row, then half a row.
    QTest::mouseClick(&l, Qt::LeftButton, {}, QPoint(5, 2 + l.SatirBoyu() + l.SatirBoyu() / 2));
    EXPECT_TRUE(l.isVisible()); // the separator takes no click
    QTest::keyClick(&l, Qt::Key_Escape);
    EXPECT_FALSE(l.Selected);
    EXPECT_EQ(kapandi, 1);

    l.Items.clear();
    for (int i = 0; i < 20; ++i)
        l.Items << QStringLiteral("Şube %1").arg(i);
    // Prepended in reverse, so "Ankara" ends up at row 0 ahead of "Antalya". Both begin with "an",
    // and the first one is expected.
    l.Items.prepend(QStringLiteral("Antalya"));
    l.Items.prepend(QStringLiteral("Ankara"));
    l.Text = QStringLiteral("an");
    l.Popup(nullptr, 10, Qt::AlignLeft, 10);
    EXPECT_EQ(l.Secili(), 0);
    // With 22 items the height stops at 15 rows, plus 2 pixels of frame at the top and bottom.
    EXPECT_EQ(l.height(), 15 * l.SatirBoyu() + 4);
    QTest::keyClick(&l, Qt::Key_Return);
    EXPECT_TRUE(l.Selected);
    EXPECT_EQ(l.Text, QStringLiteral("Ankara"));
    EXPECT_EQ(kapandi, 1); // the notification was cleared after its one call
}

TEST(MurvaPanel, BackgroundPanelsAndShapes) {
    QWidget w;
    auto* p = new TMurvaPanel(&w);
    p->setObjectName(QStringLiteral("Arka_BG"));
    p->SetColor(0x0000FF);
    p->setGeometry(0, 0, 60, 40);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QImage img = p->grab().toImage();
    EXPECT_EQ(img.pixelColor(30, 20), QColor(255, 0, 0));
    EXPECT_FALSE(p->CerceveVar()); // BorderWidth 0
    p->SetBicim(tpbEliptik);
    // The resize comes after the shape is set, so the mask has to be rebuilt for the new size: the
    // corner falls outside the ellipse, the centre inside.
    p->resize(100, 50);
    EXPECT_FALSE(p->mask().contains(QPoint(1, 1)));
    EXPECT_TRUE(p->mask().contains(QPoint(50, 25)));
    EXPECT_TRUE(p->mask().boundingRect().width() >= 98);
    // Turkish casing keeps the two letters apart: dotted i becomes İ and dotless ı becomes I.
    EXPECT_EQ(TurkceBuyukHarf(QStringLiteral("çiğdem ılık")), QStringLiteral("ÇİĞDEM ILIK"));
}

TEST(MurvaPanel, UpperCaseSetterOfOlderTextControls) {
    // A minimal control behind the interface: sifir decides whether "0" is kept or becomes empty
    // text, and ic is the inner edit that must receive the same text.
    struct Kontrol : TEskiMetinKontrolu {
        QString metin = QStringLiteral("eski");
        bool sifir = false;
        TAkilliAlan* ic = nullptr;
        QString Metin() const override { return metin; }
        void SetMetin(const QString& m) override { metin = m; }
        bool SifirGoster() const override { return sifir; }
        TCustomSpecialEdit* IcAlan() const override { return ic; }
    } k;
    TAkilliAlan ic;
    k.ic = &ic;
    BuyukHarfMetinAta(k, QStringLiteral("0"));
    EXPECT_EQ(k.metin, QString());
    k.sifir = true;
    BuyukHarfMetinAta(k, QStringLiteral("0"));
    EXPECT_EQ(k.metin, QStringLiteral("0"));
    BuyukHarfMetinAta(k, QStringLiteral("şişli"));
    EXPECT_EQ(k.metin, QStringLiteral("ŞİŞLİ"));
    EXPECT_EQ(ic.Text(), QStringLiteral("ŞİŞLİ"));
}

TEST(PopupForm, FadesWhenTheMenuAnimationIsOn) {
    TPopupListe l;
    l.Animasyon = true;
    l.Items = {QStringLiteral("A")};
    int kapandi = 0;
    l.OnKapandi = [&](QWidget*) { ++kapandi; };
    l.Popup(nullptr, 0, Qt::AlignLeft, 0);
    // Nothing waits for events after Popup or the Escape key, so the fade must be finished, with
    // full opacity, by the time Popup returns.
    EXPECT_TRUE(l.isVisible());
    EXPECT_DOUBLE_EQ(l.windowOpacity(), 1.0);
    QTest::keyClick(&l, Qt::Key_Escape);
    EXPECT_FALSE(l.isVisible());
    EXPECT_EQ(kapandi, 1);
}

} // namespace
