/*
 * Tests the colour table's size, computed colours and selection, then the picture list's drawing
 * and copying. The table is driven through its setters and through simulated keys and clicks, and
 * the selection is read back as a row, a column and a colour. Pictures are drawn on a white
 * canvas, so a picture that is skipped leaves white pixels behind.
 */
#include "ui/controls/RenkTablosu.h"
#include "ui/controls/ResimListesi.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(RenkTablosu, ShapesMeasureExactlyTheirCells) {
    TRenkTablosu t;
    // The automatic option adds a 16-pixel row: 80 becomes 96 and 30 becomes 46. The last entry
    // also sets the state that the resize check after the loop relies on, so the order matters.
    const struct {
        TRenkTablosuTipi tip;
        bool oto;
        QSize boy;
    } durumlar[] = {{rtt16, false, {120, 30}},     {rtt48, false, {120, 90}},
                    {rttOffice, false, {120, 80}}, {rttOffice, true, {120, 96}},
                    {rttExtra, false, {169, 169}}, {rtt16, true, {120, 46}}};
    for (const auto& d : durumlar) {
        t.SetOtomatikRenkSecenegi(d.oto);
        t.SetRenkTablosuTipi(d.tip);
        EXPECT_EQ(t.size(), d.boy) << int(d.tip) << d.oto;
    }
    t.resize(300, 300);
    EXPECT_EQ(t.size(), QSize(120, 46)); // fits itself again after a resize
}

TEST(RenkTablosu, ComputedColumnRunsFromDarkToLight) {
    const QList<TColor> gri = RenkTablosuEkstraSutun(0x808080, false, 13, 0);
    EXPECT_EQ(gri.front(), 0x000000u);
    // Of 13 entries, index 6 is the middle one and holds the base colour, with black and white at
    // the ends.
    EXPECT_EQ(gri[6], 0x808080u);
    EXPECT_EQ(gri.back(), 0xFFFFFFu);
    const QList<TColor> kirmizi = RenkTablosuEkstraSutun(0x0000FF, false, 13, 0);
    EXPECT_EQ(kirmizi[6], 0x0000FFu); // the middle row: the base, snapped
    for (TColor c : RenkTablosuEkstraSutun(0x0060C0, true, 14, 1))
        for (int k = 0; k < 3; ++k) {
            // Checks each byte of the colour in turn: snapped values are multiples of 8, with 255
            // allowed as the top value.
            const int v = int((c >> (8 * k)) & 0xFF);
            EXPECT_TRUE(v % 8 == 0 || v == 255) << v;
        }
}

TEST(RenkTablosu, RenkSelectsTheFirstCellAndPickingGivesItBack) {
    TRenkTablosu t;
    t.SetRenkTablosuTipi(rtt48);
    t.SetRenk(0xFF00FF); // in row 1 col 7 and nowhere else before
    EXPECT_EQ(t.Row(), 1);
    EXPECT_EQ(t.Col(), 7);
    t.SetRenk(0xFFFFFF - 1); // not in the palette: the selection stays
    EXPECT_EQ(t.Row(), 1);
    t.SetRenk(0x00FF00); // rows 2 and... first in reading order
    EXPECT_EQ(t.Row(), 2);
    EXPECT_EQ(t.Col(), 2);

    t.SetOtomatikRenkSecenegi(true);
    t.show();
    int secildi = 0;
    t.OnRenkSecildi = [&](TRenkTablosu*) { ++secildi; };
    // Selecting by code does not notify: the final count of 2 comes from the Return key and the
    // mouse click alone.
    t.SetRenk(TColor(-1));
    EXPECT_TRUE(t.RowSelected());
    QTest::keyClick(&t, Qt::Key_Return);
    EXPECT_EQ(t.Renk(), TColor(-1));
    // The automatic row occupies grid row 0 and moves the palette down by one, so palette row 1 is
    // grid row 2.
    const QRect hucre = t.CellRect(3, 2); // rtt48 row 1, col 3
    QTest::mouseClick(&t, Qt::LeftButton, {}, hucre.center());
    EXPECT_EQ(t.Renk(), 0x40FF00u);
    EXPECT_EQ(secildi, 2);
    // Moves from the clicked cell to the one below it in the same column; the keypad Enter then
    // picks just as Return does.
    QTest::keyClick(&t, Qt::Key_Down);
    QTest::keyClick(&t, Qt::Key_Enter);
    EXPECT_EQ(t.Renk(), 0x808000u);
}

TEST(ResimListesi, DrawsByNumberAndSkipsMissingPictures) {
    QTemporaryDir dir;
    TResimListesi l;
    QImage kirmizi(4, 4, QImage::Format_RGB32);
    kirmizi.fill(Qt::red);
    l.Add().SetResim(kirmizi);
    // This reference is read again after another Add, so items must keep their address when the
    // list grows.
    TXResim& dosya = l.Add();
    // The name is assigned before the file is written, so the picture has to be loaded later than
    // this assignment.
    dosya.DosyaAdi = dir.filePath(QStringLiteral("mavi.png"));
    QImage mavi(2, 2, QImage::Format_RGB32);
    mavi.fill(Qt::blue);
    mavi.save(dosya.DosyaAdi);
    l.Add().DosyaAdi = dir.filePath(QStringLiteral("yok.png"));

    QImage tuval(10, 10, QImage::Format_RGB32);
    tuval.fill(Qt::white);
    QPainter p(&tuval);
    l.Ciz(p, 1, 1, 0);
    l.Ciz(p, 7, 7, 1);
    l.Ciz(p, 0, 0, 2); // neither picture nor file: nothing, no error
    // With three items the valid numbers are 0 to 2. An item without a picture is skipped, but a
    // number outside the list throws.
    EXPECT_THROW(l.Ciz(p, 0, 0, 3), EListError);
    p.end();
    // The 4 x 4 picture at (1, 1) covers 1 to 4, and the 2 x 2 one at (7, 7) covers 7 to 8, so (0,
    // 0) stays white.
    EXPECT_EQ(tuval.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(tuval.pixel(8, 8), qRgb(0, 0, 255));
    EXPECT_EQ(tuval.pixel(0, 0), qRgb(255, 255, 255));

    TResimListesi kopya;
    kopya.SetResimler(l);
    EXPECT_EQ(kopya.Count(), 3);
    EXPECT_EQ(kopya.Items(1).DosyaAdi, dosya.DosyaAdi);
    EXPECT_EQ(kopya.Items(0).Resim().pixel(0, 0), qRgb(255, 0, 0));
}

} // namespace
