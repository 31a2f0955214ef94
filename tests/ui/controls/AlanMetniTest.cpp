/*
 * Tests the drawing of text blocks by comparing pixels. A case draws with AlanMetniCiz on one
 * white picture and rebuilds the block with plain QPainter calls on another, and the two must be
 * equal. This works because both sides take their font from yazi and their canvas from tuval.
 * Wrapping is tested on the line list from AlanMetniSatirlari, and the last case reads single
 * pixels and the painter's state after the call.
 */
#include "ui/controls/AlanMetni.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Sized in pixels, not points, so the metrics do not depend on the screen's resolution.
QFont yazi() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    return f;
}

QImage tuval() {
    QImage img(200, 100, QImage::Format_RGB32);
    // A new QImage has undefined pixels; without the fill two equal drawings could still differ.
    img.fill(Qt::white);
    return img;
}

// The painter lives inside this function, so drawing on img has ended when the caller compares it.
// The return value is the block size that AlanMetniCiz writes into boyut.
QSize ciz(QImage& img, const QString& metin, const QRect& alan, const TMetinCizimAyarlari& a) {
    QPainter p(&img);
    p.setFont(yazi());
    p.setPen(Qt::black);
    QSize boyut;
    AlanMetniCiz(p, metin, alan, boyut, a);
    return boyut;
}

TEST(AlanMetni, WithoutSpacingMatchesThePlatformsAlignedTextOutput) {
    const QRect alan(10, 10, 180, 80);
    for (uint8_t hiza : {0, 1, 2}) {
        TMetinCizimAyarlari a;
        a.YatayHiza = hiza;
        a.DikeyHiza = 1;
        QImage img = tuval();
        const QSize boyut = ciz(img, QStringLiteral("Çağlar Ticaret\nİstanbul"), alan, a);
        const QFontMetrics fm(yazi());
        EXPECT_EQ(boyut.height(), 2 * fm.height());
        // The block is as wide as its widest line plus one pixel. The reference adds the same
        // pixel to each line's width.
        EXPECT_EQ(boyut.width(), fm.horizontalAdvance(QStringLiteral("Çağlar Ticaret")) + 1);

        // The same block by hand: each line at its aligned place.
        QImage ref = tuval();
        QPainter p(&ref);
        p.setFont(yazi());
        p.setPen(Qt::black);
        // s places the block in the rectangle and x, below, places a line in the block. Centring
        // rounds the two separately; rounding their sum once could shift a line by a pixel.
        const int s = hiza == 1   ? qRound((alan.width() - boyut.width()) / 2.0)
                      : hiza == 2 ? alan.width() - boyut.width()
                                  : 0;
        const int t = qRound((alan.height() - boyut.height()) / 2.0);
        const QStringList satirlar = {QStringLiteral("Çağlar Ticaret"), QStringLiteral("İstanbul")};
        for (int i = 0; i < 2; ++i) {
            const int w = fm.horizontalAdvance(satirlar[i]) + 1;
            const int x = hiza == 1 ? qRound((boyut.width() - w) / 2.0) : hiza == 2 ? boyut.width() - w : 0;
            p.drawText(alan.left() + s + x, alan.top() + t + i * fm.height() + fm.ascent(), satirlar[i]);
        }
        p.end();
        EXPECT_EQ(img, ref) << int(hiza);
    }
}

TEST(AlanMetni, GroupSpacingAfterEveryThirdCharacterFromTheEnd) {
    TMetinCizimAyarlari a;
    a.GrupAraligi = 4;
    QImage img = tuval();
    const QSize boyut = ciz(img, QStringLiteral("1234567"), QRect(0, 0, 200, 40), a);
    const QFontMetrics fm(yazi());
    // Counted from the end, 1234567 has gaps after the 1 and after the 4, which makes 2 x 4 = 8
    // pixels, plus the block's one.
    EXPECT_EQ(boyut.width(), fm.horizontalAdvance(QStringLiteral("1234567")) + 8 + 1);
    QImage ref = tuval();
    QPainter p(&ref);
    p.setFont(yazi());
    p.setPen(Qt::black);
    int x = 0;
    const QString m = QStringLiteral("1234567");
    for (int i = 0; i < m.size(); ++i) {
        p.drawText(x, fm.ascent(), QString(m[i]));
        // For i = 0, 3 and 6 the remaining count is 6, 3 and 0, so a gap follows. The one after
        // the last digit moves x with nothing left to draw, so it is not part of the width.
        x += fm.horizontalAdvance(m[i]) + ((m.size() - 1 - i) % 3 == 0 ? 4 : 0);
    }
    p.end();
    EXPECT_EQ(img, ref);
}

TEST(AlanMetni, WordWrap) {
    const QFontMetrics fm(yazi());
    // Wide enough for the first two words but not for a third, so Ltd. always has to move down.
    const int w = fm.horizontalAdvance(QStringLiteral("Çağlar Ticaret")) + 2;
    // A word longer than the width stays whole.
    EXPECT_EQ(AlanMetniSatirlari(fm, QStringLiteral("Kırtasiyecilik"), 10, true),
              QStringList{QStringLiteral("Kırtasiyecilik")});
    // The tail of a wrapped line goes in front of the next line, joined with a blank.
    EXPECT_EQ(AlanMetniSatirlari(fm, QStringLiteral("Çağlar Ticaret Ltd.\r\nİstanbul"), w, true),
              QStringList({QStringLiteral("Çağlar Ticaret"), QStringLiteral("Ltd. İstanbul")}));
    // Before an empty line a new line is made, so the paragraph break stays.
    EXPECT_EQ(AlanMetniSatirlari(fm, QStringLiteral("Çağlar Ticaret Ltd.\n\nİstanbul"), w, true),
              QStringList({QStringLiteral("Çağlar Ticaret"), QStringLiteral("Ltd. "), QString(),
                           QStringLiteral("İstanbul")}));
    // With wrapping off, the width of 1 has no effect and the lone carriage return still ends a
    // line.
    EXPECT_EQ(AlanMetniSatirlari(fm, QStringLiteral("a b\rc"), 1, false), QStringList({"a b", "c"}));

    // At 90 degrees the wrapping width is the rectangle's height.
    TMetinCizimAyarlari a;
    a.KelimeBol = 1;
    a.Aci = 90;
    QImage img = tuval();
    // The rectangle is 20 wide and w high. Two lines prove that w was used, since a width of 20
    // would give each of the three words its own line.
    const QSize dik = ciz(img, QStringLiteral("Çağlar Ticaret Ltd."), QRect(0, 0, 20, w), a);
    EXPECT_EQ(dik.height(), 2 * fm.height());
}

TEST(AlanMetni, RightMarginRotationFontAndFill) {
    TMetinCizimAyarlari a;
    a.YatayHiza = 2;
    a.SagBosluk = 3;
    a.ZeminDoldur = 1;
    QImage img = tuval();
    QPainter p(&img);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(12);
    p.setFont(f);
    p.setBrush(QBrush(QColor(0, 255, 0), Qt::NoBrush)); // a clear brush is made solid for the fill
    QSize boyut;
    AlanMetniCiz(p, QStringLiteral("5"), QRect(0, 0, 60, 20), boyut, a);
    EXPECT_EQ(p.brush().style(), Qt::NoBrush); // restored
    EXPECT_EQ(p.font().family(), QStringLiteral("MS Sans Serif"));
    // Turned text replaces this font with Arial, and the change stays on the painter after the
    // call; the unturned drawing above left the font alone.
    a.Aci = 45;
    a.ZeminDoldur = 0;
    AlanMetniCiz(p, QStringLiteral("5"), QRect(0, 40, 60, 40), boyut, a);
    EXPECT_EQ(p.font().family(), QStringLiteral("Arial"));
    p.end();
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 255, 0));
    // The ink of the right-aligned digit ends 3 pixels (plus the block's 1) short of the edge.
    int sonMurekkep = -1;
    // On the green fill, black ink is where the green part drops below 128. Columns are scanned
    // from left to right, so the last hit is the rightmost ink.
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 20; ++y)
            if (qGreen(img.pixel(x, y)) < 128) sonMurekkep = x;
    // Above 40 rules out a left-aligned or centred digit; the upper limit is 60 - 3 - 1 = 56.
    EXPECT_GT(sonMurekkep, 40);
    EXPECT_LE(sonMurekkep, 60 - 3 - 1);
}

} // namespace
