// The grid's model and drawing: helpers, cell objects, colours of the looks, visible-only paint.
#include "XGridTestSupport.h"
#include <gtest/gtest.h>

// RenkKaydir adds fark to each of the three low bytes by itself and stops at 0 and 255, so no
// channel carries into its neighbour. 0xFF80FF with -200 gives 255 - 200 = 55 (0x37) in the outer
// two and, stopped at 0, nothing in the middle. The last case shows that the top byte is dropped
// even when fark is 0.
TEST(XGridModel, ColourShiftClampsEveryChannel) {
    struct Case {
        TColor in;
        int fark;
        TColor out;
    } cases[] = {{0xFFFFFF, 64, 0xFFFFFF},
                 {0, -32, 0},
                 {0x102030, 16, 0x203040},
                 {0xFF80FF, -200, 0x370037},
                 {0x12345678, 0, 0x345678}};
    for (const Case& c : cases)
        EXPECT_EQ(RenkKaydir(c.in, c.fark), c.out) << std::hex << c.in;
}

// Text that cannot be read as one number gives 0 and no error. Brackets negate, so a minus in
// front of them cancels out to 5. Point and comma both mark decimals, which is why "1.234,5" with
// two marks reads as 0, and words after the number are ignored.
TEST(XGridModel, LenientNumberReading) {
    struct Case {
        const char* in;
        double out;
    } cases[] = {{"(5)", -5}, {"-5", -5}, {"-(5)", 5},    {"1.5", 1.5},  {"1,5", 1.5},
                 {"1..5", 0}, {"", 0},    {"1.234,5", 0}, {"12 TL", 12}, {",", 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(SayiMetniOku(QString::fromUtf8(c.in)), c.out) << c.in;
    // Plain numbers are read exactly as the general reading gives them (the same double).
    for (const char* t : {"0,1", "1234,56", "999999999999999", "0,000000000000001", "12345678,9012345",
                          "1234567890123456", "98765,4321098765", "5,", "0012,50"}) {
        QString genel = QString::fromLatin1(t) + QStringLiteral(" TL"); // not plain: the general path
        // EXPECT_EQ wants the very same double from both paths, where EXPECT_DOUBLE_EQ would let
        // them differ in the last bits.
        EXPECT_EQ(SayiMetniOku(QString::fromLatin1(t)), SayiMetniOku(genel)) << t;
        EXPECT_EQ(SayiMetniOku(QString::fromLatin1(t)), std::strtod(QByteArray(t).replace(',', '.'), nullptr))
            << t;
    }
    EXPECT_EQ(TamsayiMetniOku(QStringLiteral("(12)")), -12);
    // For the whole-number reading a fraction is an error: it is neither cut to 1 nor turned into
    // 0.
    EXPECT_THROW(TamsayiMetniOku(QStringLiteral("1,5")), std::invalid_argument);
}

TEST(XGridModel, HeadingLettersAndRowNumbers) {
    // Column 0 holds the row numbers and row 0 the headings, so column c gets the c-th letter. The
    // letters have no zero: 26 is Z, 27 = 26 + 1 becomes AA and 29 = 26 + 3 becomes AC.
    auto g = YeniIzgara(30, 4);
    g->BaslikHarfleriYaz();
    EXPECT_EQ(g->Cells(0, 0), QString());
    EXPECT_EQ(g->Cells(1, 0), QStringLiteral("A"));
    EXPECT_EQ(g->Cells(26, 0), QStringLiteral("Z"));
    EXPECT_EQ(g->Cells(27, 0), QStringLiteral("AA"));
    EXPECT_EQ(g->Cells(29, 0), QStringLiteral("AC"));
    g->SatirNumaralariniYaz();
    EXPECT_EQ(g->Cells(0, 1), QStringLiteral("1"));
    EXPECT_EQ(g->Cells(0, 3), QStringLiteral("3"));
}

TEST(XGridModel, CellObjectsStartFromTheirColumn) {
    auto g = YeniIzgara();
    // The column and the grid are set before the cell object is asked for, since a new object is
    // filled from them when Alan makes it.
    g->Sutun(2).Hiza = taRightJustify;
    g->Sutun(2).Renk = 0x00FFEE;
    g->Sutun(2).CizgiKalinligi = 2;
    g->setDikeyHiza(tlCenter);
    // With false, Alan is a plain lookup and gives null for a cell that has no object yet; with
    // true it makes one, and a second call returns that same object.
    EXPECT_EQ(g->Alan(2, 3, false), nullptr);
    TAlan* a = g->Alan(2, 3, true);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->HizaYatay, taRightJustify);
    EXPECT_EQ(a->HizaDikey, tlCenter);
    EXPECT_EQ(a->Renk, 0x00FFEEu);
    EXPECT_EQ(a->CerceveKalinligi, 2);
    EXPECT_EQ(a->Cerceve, xcDortYan);
    EXPECT_TRUE(a->Kullan);
    EXPECT_EQ(g->Alan(2, 3, true), a);
    g->setCells(1, 1, QStringLiteral("12,50"));
    g->setCells(1, 2, QStringLiteral("(2,50)"));
    // The bracketed text counts as negative in the sum: 12.50 - 2.50 = 10. The cells of the column
    // left empty add nothing.
    EXPECT_DOUBLE_EQ(g->Hucreler().SutunToplami(1), 10.0);
    EXPECT_TRUE(g->Hucreler().SatirBos(0, 4));
}

// TColor keeps red in its lowest byte, so 0x0000FF is red and 0xFF0000 blue. Expected values pass
// through RenkQ to be comparable with the pixels of a QImage.
static QColor Renk(TColor c) {
    return RenkQ(c);
}

TEST(XGridDrawing, SelectedCellsInTheSpreadsheetLook) {
    auto g = YeniIzgara();
    g->setIzgaraTipi(itXCell);
    g->setSecimRengi(0xFF0000); // blue
    g->setSecimMetinRengi(0xFFFFFF);
    g->Alan(3, 1, true)->Renk = 0x4080C0;
    // GridRect takes left, top, right and bottom, so this selects columns 2 and 3 of row 1.
    g->setSelection(GridRect(2, 1, 3, 1));
    QApplication::processEvents();
    const QImage img = Goruntu(*g);
    // The white cell takes the selection colour; the coloured one its colour darkened by 32.
    EXPECT_EQ(img.pixelColor(g->CellRect(2, 1).center()), Renk(0xFF0000));
    // 0x40, 0x80 and 0xC0 each lose 0x20, which makes 0x2060A0; the selection colour itself is not
    // used for this cell.
    EXPECT_EQ(img.pixelColor(g->CellRect(3, 1).center()), Renk(RenkKaydir(0x4080C0, -32)));
    // Not selected: the column's own colour.
    g->Sutun(4).Renk = 0xFFFFFF;
    // The column's colour was changed after img was taken, so the grid has to be painted again.
    EXPECT_EQ(Goruntu(*g).pixelColor(g->CellRect(4, 2).center()), Renk(0xFFFFFF));
}

TEST(XGridDrawing, BordersAndGridLines) {
    auto g = YeniIzgara();
    for (int c = 0; c < g->ColCount(); ++c)
        g->Sutun(c).Renk = 0xFFFFFF;
    TAlan* a = g->Alan(2, 2, true);
    a->Cerceve = XC(xcSol);
    a->CerceveKalinligi = 2;
    a->CerceveRengiSol = 0x0000FF; // red
    a->Renk = 0xFFFFFF;
    QApplication::processEvents();
    const QRect r = g->CellRect(2, 2);
    // The border is two pixels wide, so the pixel at left + 1 is its inner one and proves the
    // width as well as the colour.
    EXPECT_EQ(Goruntu(*g).pixelColor(r.left() + 1, r.center().y()), Renk(0x0000FF));
    // With grid lines no cell border is drawn.
    g->setXGridOzellikleri(g->XGridOzellikleri() | XO(xoIzgaraCizgisi));
    g->setIzgaraCizgiRengi(0x00FF00);
    const QImage img = Goruntu(*g);
    EXPECT_NE(img.pixelColor(r.left() + 1, r.center().y()), Renk(0x0000FF));
    // The grid line lies on the last pixel column of the cell's own rectangle, not between two
    // cells.
    EXPECT_EQ(img.pixelColor(r.right(), r.center().y()), Renk(0x00FF00));
}

TEST(XGridDrawing, SelectionFrameLeavesTheTopLeftCellPlain) {
    auto g = YeniIzgara();
    for (int c = 0; c < g->ColCount(); ++c)
        g->Sutun(c).Renk = 0xFFFFFF;
    g->setXGridOzellikleri(g->XGridOzellikleri() | XO(xoSecimCercevesi));
    g->setSecimRengi(0x00FF00);
    g->setSecimCerceveRengi(0x0000FF);
    // The first cell of the block, (1, 1), keeps its white while the others turn green. The frame
    // is read on the top edge of (2, 1), which lies on the outer edge of the block.
    g->setSelection(GridRect(1, 1, 3, 3));
    const QImage img = Goruntu(*g);
    EXPECT_EQ(img.pixelColor(g->CellRect(1, 1).center()), Renk(0xFFFFFF));
    EXPECT_EQ(img.pixelColor(g->CellRect(2, 2).center()), Renk(0x00FF00));
    const QRect r = g->CellRect(2, 1);
    EXPECT_EQ(img.pixelColor(r.center().x(), r.top()), Renk(0x0000FF));
}

TEST(XGridDrawing, MergedGroupIsDrawnAsOneCell) {
    auto g = YeniIzgara();
    g->setCells(1, 1, QStringLiteral("Çağlar Ticaret Ltd. Şti."));
    g->Alan(1, 1, true)->Renk = 0x80FF80;
    g->Grupla(GridRect(3, 2, 1, 1)); // corners in any order
    // The selection is moved away from the group so that its colour cannot cover the background
    // being checked.
    g->setSelection(GridRect(4, 4, 4, 4));
    const QImage img = Goruntu(*g);
    // Every member shows the head's background.
    EXPECT_EQ(img.pixelColor(g->CellRect(3, 2).center()), Renk(0x80FF80));
    // Grupla sorts the corners, so the head is the top left cell (1, 1) and a member stores the
    // head's column. The head stores how far the group reaches beyond itself: 3 - 1 = 2 columns to
    // the right and 2 - 1 = 1 row down.
    EXPECT_EQ(g->Objects(3, 2)->GrupBaskaniSutun, 1);
    EXPECT_EQ(g->Objects(1, 1)->GrupSag, 2);
    EXPECT_EQ(g->Objects(1, 1)->GrupAlt, 1);
}

TEST(XGridDrawing, OnlyVisibleCellsArePainted) {
    auto g = YeniIzgara(8, 100000);
    int cizilen = 0;
    // The callback serves as a counter of painted cells. The limit of 8 x 40 = 320 leaves room for
    // a full window of rows but is far below the 800000 cells of the grid.
    g->OnAlanRengi = [&](TMurvaXGrid*, int, int, QFont&, QColor&, QColor&) { ++cizilen; };
    g->setTopRow(50000);
    Goruntu(*g);
    EXPECT_GT(cizilen, 0);
    EXPECT_LT(cizilen, 8 * 40);
}

TEST(XGridDrawing, RowsGrowToTheirWrappedText) {
    auto g = YeniIzgara(3, 6);
    g->setXGridOzellikleri(g->XGridOzellikleri() | XO(xoOtomatikSatirYuksekligi));
    TAlan* a = g->Alan(1, 1, true);
    a->KelimeBol = true;
    g->setCells(1, 1, QStringLiteral("Bu uzun açıklama satırı hücreye sığmaz ve alt satırlara kayar"));
    const int once = g->RowHeights(1);
    // The height is read after a grab, because it is the painting that has to measure the wrapped
    // text.
    Goruntu(*g);
    EXPECT_GT(g->RowHeights(1), once);
    const int buyuk = g->RowHeights(1);
    g->setCells(1, 1, QStringLiteral("kısa"));
    Goruntu(*g);
    // Rows grow but do not shrink back: the short text leaves the height reached before.
    EXPECT_EQ(g->RowHeights(1), buyuk);
}

TEST(XGridDrawing, CursorColourPulsesWhileFocused) {
    auto g = YeniIzgara();
    g->setSecimRengi(0x202020);
    // The far end of the pulse is the selection colour raised by 64 in each channel: 0x20 + 0x40 =
    // 0x60. The checks below hold the moving colour between these two ends.
    EXPECT_EQ(g->SecimRengiAktif(), RenkKaydir(0x202020, 64));
    g->setAktifImlec(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return g->SecimRengi() != 0x202020u; }, 3000));
    const TColor c = g->SecimRengi();
    EXPECT_GT(c & 0xFF, 0x20u);
    EXPECT_LE(c & 0xFF, 0x60u);
    // Switching the cursor off must bring back the exact colour set, not the step the pulse had
    // reached.
    g->setAktifImlec(false);
    EXPECT_EQ(g->SecimRengi(), 0x202020u);
}

TEST(XGridDrawing, CellPicturesFromThePictureList) {
    auto g = YeniIzgara();
    g->setColWidths(2, 60);
    g->setRowHeights(2, 40);
    for (int c = 0; c < g->ColCount(); ++c)
        g->Sutun(c).Renk = 0xFFFFFF;
    TResimListesi liste;
    QImage kucuk(10, 10, QImage::Format_RGB32), buyuk(120, 40, QImage::Format_RGB32);
    kucuk.fill(QColor(255, 0, 0));
    buyuk.fill(QColor(0, 0, 255));
    liste.Add().SetResim(kucuk);
    liste.Add().SetResim(buyuk);
    // The grid is given the list's address. The list is declared after g and so is destroyed
    // before it; the null set at the end of the test takes it off the grid first.
    g->setResimListesi(&liste);
    TAlan* a = g->Alan(2, 2, true);
    a->Renk = 0xFFFFFF;
    a->CerceveKalinligi = 0; // no border: the picture has the whole cell
    a->ResimIndex = 0;
    const QRect r = g->CellRect(2, 2);
    struct Yer {
        TAlignment yatay;
        TTextLayout dikey;
        QPoint beklenen; // the picture's centre, relative to the cell
    };
    // The working rectangle is the cell less the line width; a 10 x 10 picture at each place.
    const int W = r.width() - g->GridLineWidth(), H = r.height() - g->GridLineWidth();
    // Each point is the middle of the 10 x 10 picture. If W were 59, the centred one would start
    // at (59 - 10) / 2 = 24 and have its middle at 29.
    for (const Yer& y : {Yer{taCenter, tlCenter, {(W - 10) / 2 + 5, (H - 10) / 2 + 5}},
                         Yer{taLeftJustify, tlTop, {5, 5}}, Yer{taRightJustify, tlBottom, {W - 5, H - 5}}}) {
        g->Sutun(2).ResimHizaYatay = y.yatay;
        g->Sutun(2).ResimHizaDikey = y.dikey;
        const QImage img = Goruntu(*g);
        EXPECT_EQ(img.pixelColor(r.topLeft() + y.beklenen), QColor(255, 0, 0)) << int(y.yatay);
        // A second point away from the picture must stay white: near the bottom when the picture
        // is at the top, otherwise near the top.
        EXPECT_EQ(img.pixelColor(r.topLeft() + QPoint(W / 2, 0) + QPoint(0, y.dikey == tlTop ? H - 3 : 2)),
                  QColor(Qt::white));
    }
    // Too big: scaled down keeping its proportions (120 x 40 into the cell's width: 3 to 1).
    a->ResimIndex = 1;
    g->Sutun(2).ResimHizaYatay = taLeftJustify;
    g->Sutun(2).ResimHizaDikey = tlTop;
    const QImage img = Goruntu(*g);
    // The width decides the scale, so the picture becomes W wide and W / 3 high. The first point
    // is just inside its lower right corner, the next one just below its lower edge.
    EXPECT_EQ(img.pixelColor(r.topLeft() + QPoint(W - 1, W / 3 - 2)), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(r.topLeft() + QPoint(W / 2, W / 3 + 2)), QColor(Qt::white));
    // An index outside the list, or no list, draws no picture.
    for (int i : {2, -1}) {
        // The list has two pictures, so 2 is the first index past its end.
        a->ResimIndex = i;
        EXPECT_EQ(Goruntu(*g).pixelColor(r.topLeft() + QPoint(2, 2)), QColor(Qt::white)) << i;
    }
    a->ResimIndex = 0;
    g->setResimListesi(nullptr);
    EXPECT_EQ(Goruntu(*g).pixelColor(r.center()), QColor(Qt::white));
}

TEST(XGridModel, SettingsGiveCellsSelectionAndHeadersTheirLook) {
    auto g = YeniIzgara();
    TAyar ayar;
    ayar.Nesne_ZeminRengi = 0xE0F0FF;
    ayar.Nesne_AktifZeminRengi = 0x00C0FF;
    ayar.Nesne_Font.Name = QStringLiteral("Arial");
    ayar.Nesne_Font.Size = 10;
    ayar.Nesne_Font.Color = 0x000080;
    ayar.Nesne_AktifFont.Color = 0xFFFFFF;
    ayar.Liste_BaslikRengi = 0x804000;
    ayar.Liste_BaslikFontu.Style = fsBold;
    g->setAyar(&ayar);
    EXPECT_EQ(g->Ayar(), &ayar);
    EXPECT_EQ(g->Color, 0xE0F0FFu);
    EXPECT_EQ(g->SecimRengi(), 0x00C0FFu);
    EXPECT_EQ(g->SecimMetinRengi(), 0xFFFFFFu);
    EXPECT_EQ(g->FixedColor, 0x804000u);
    EXPECT_TRUE(g->FixedFont.bold());
    EXPECT_EQ(g->GridFont.pointSize(), 10);
    // The settings reach the columns as well as the grid, since cells take their look from their
    // column.
    for (int c = 0; c < g->ColCount(); ++c) {
        EXPECT_EQ(g->Sutun(c).Renk, 0xE0F0FFu);
        EXPECT_EQ(g->Sutun(c).YaziTipi, g->GridFont);
        EXPECT_EQ(g->Sutun(c).YaziRengi, Renk(0x000080));
    }
    const QImage img = Goruntu(*g);
    EXPECT_EQ(img.pixelColor(g->CellRect(3, 3).center()), Renk(0xE0F0FF));
    EXPECT_EQ(img.pixelColor(g->CellRect(3, 0).center() + QPoint(20, 0)), Renk(0x804000));
    // Columns always end with the grid's colour and font, also without settings.
    g->Color = 0xFFFFFF;
    // Without settings the columns follow the colour the grid has now, not the one the settings
    // gave them earlier.
    g->setAyar(nullptr);
    EXPECT_EQ(g->Sutun(2).Renk, 0xFFFFFFu);
}
