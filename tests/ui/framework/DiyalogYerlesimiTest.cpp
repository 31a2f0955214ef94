// The dialogs' placement rule: bounded by the screen's free area, centred on the parent, kept on
// the area; a real dialog shown under the rule, and one that placed itself.
#include "ui/framework/DiyalogYerlesimi.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace DiyalogYerlesimi;

// Checks the placement rule first as plain arithmetic, with Yerlesim run over a table of sizes,
// minimums and parents, and then on live dialogs. Kur() puts the rule in force for the dialogs
// shown after it, so the second test calls it before any window is opened. Its expectations come
// from the available area of the screen the test runs on.
TEST(DiyalogYerlesimi, SizeAndPlaceOnTheArea) {
    const QRect alan(0, 0, 1024, 728);
    // The margins add 2 to the width and 31 to the height, so a 400x300 dialog is placed as
    // 402x331.
    const QMargins kenar(1, 30, 1, 1);
    // QRect::center() of the parent {100, 100, 600, 400} is (399, 299); less half of 402x331 that
    // gives (198, 134). Near the edge x stops at 1024 - 402 = 622 and y at 728 - 331 = 397. A
    // minimum width of 1100 + 2 is wider than the area, so x becomes 0.
    const struct {
        const char* Ad;
        QSize Boyut, EnKucuk;
        QRect Merkez, Beklenen;
    } durumlar[] = {
        {"fits: centred on the parent", {400, 300}, {}, {100, 100, 600, 400}, {198, 134, 402, 331}},
        {"no parent: centred on the area", {400, 300}, {}, {}, {310, 198, 402, 331}},
        {"taller than the area: bounded", {860, 1031}, {}, {}, {80, 0, 862, 728}},
        {"near the edge: kept on the area", {400, 300}, {}, {800, 600, 200, 100}, {622, 397, 402, 331}},
        {"its minimum wins", {1200, 300}, {1100, 100}, {}, {0, 198, 1102, 331}},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(Yerlesim(d.Boyut, d.EnKucuk, kenar, alan, d.Merkez), d.Beklenen) << d.Ad;
}

TEST(DiyalogYerlesimi, ShownDialogsOpenCentredOnTheirParentWithinTheScreen) {
    Kur();
    QWidget ana;
    ana.setGeometry(40, 30, 500, 400);
    ana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ana));
    const QRect alan = ana.screen()->availableGeometry();

    QDialog uzun(&ana);
    auto* dikey = new QVBoxLayout(&uzun);
    auto* icerik = new QLabel(QStringLiteral("satır\n").repeated(200));
    dikey->addWidget(KaydirilanIcerik(icerik, &uzun), 1);
    auto* tamam = new QPushButton(QStringLiteral("&Tamam"), &uzun);
    dikey->addWidget(tamam);
    EXPECT_GT(uzun.sizeHint().height(), alan.height()) << "the content asks for its whole height";
    uzun.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&uzun));
    EXPECT_TRUE(alan.contains(uzun.frameGeometry()));
    // The button's corner is mapped into the dialog's coordinates: only the label may scroll, the
    // button has to stay within reach.
    EXPECT_TRUE(uzun.rect().contains(QRect(tamam->mapTo(&uzun, QPoint()), tamam->size())));
    uzun.hide();

    QDialog kucuk(&ana);
    kucuk.resize(200, 100);
    kucuk.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&kucuk));
    // A distance of 2 leaves room for the rounding when odd sizes are halved.
    EXPECT_LE((kucuk.frameGeometry().center() - ana.frameGeometry().center()).manhattanLength(), 2);
    kucuk.hide();
    // moved by the program before it is shown: stays where it was put
    kucuk.move(alan.topLeft() + QPoint(5, 5));
    kucuk.show();
    EXPECT_EQ(kucuk.pos(), alan.topLeft() + QPoint(5, 5));
}
