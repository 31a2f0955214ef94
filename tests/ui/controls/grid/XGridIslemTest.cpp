// Row and column operations, sorting, search and the clipboard between grids.
#include "XGridTestSupport.h"
#include <QClipboard>
#include <QMimeData>
#include <gtest/gtest.h>

// Changes the rows and columns of a grid, sorts and searches it, and copies blocks through the
// clipboard, then checks that texts, cell objects and column settings moved together. Sutun reads
// a column below the fixed rows as a list, so a whole order is compared at once. Many tests write
// a cell's starting place into its text, which makes a move visible. The clipboard tests share a
// fixture whose cells read column-row, and each of them fills the system clipboard before it
// pastes.
static QStringList Sutun(const TMurvaXGrid& g, int c) {
    QStringList l;
    for (int r = g.FixedRows(); r < g.RowCount(); ++r)
        l << g.Cells(c, r);
    return l;
}

TEST(XGridRows, InsertAndDeleteMoveTextsAndObjects) {
    auto g = YeniIzgara(4, 10);
    for (int r = 0; r < 10; ++r)
        g->setCells(1, r, QString::number(r));
    g->Alan(2, 5, true)->Formul = QStringLiteral("beş");
    // Two empty rows go in before row 3: old row 3 becomes 5, old row 9 becomes 11, and the object
    // in row 5 moves to 7.
    g->SatirEkle(3, 2);
    EXPECT_EQ(g->RowCount(), 12);
    EXPECT_EQ(g->Cells(1, 3), QString());
    EXPECT_EQ(g->Cells(1, 4), QString());
    EXPECT_EQ(g->Cells(1, 5), QStringLiteral("3"));
    EXPECT_EQ(g->Cells(1, 11), QStringLiteral("9"));
    ASSERT_NE(g->Objects(2, 7), nullptr);
    EXPECT_EQ(g->Objects(2, 7)->Formul, QStringLiteral("beş"));
    // The second argument is a count. Removing 11 of 12 rows would leave just the fixed one, so an
    // emptied data row is kept and the count stops at 2.
    g->SatirSil(1, 11);
    EXPECT_EQ(g->RowCount(), 2);
    EXPECT_EQ(g->Cells(1, 1), QString());
    EXPECT_EQ(g->Objects(2, 1), nullptr);
}

TEST(XGridRows, RowNumbersAreKeptGroupedByThousands) {
    auto g = YeniIzgara(3, 1000);
    g->setXGridOzellikleri(g->XGridOzellikleri() | XO(xoSiraNo));
    // Inserting shifts the rows below, so the numbers in column 0 have to be written anew: row 5,
    // itself inserted, shows 5.
    g->SatirEkle(5, 2);
    EXPECT_EQ(g->Cells(0, 1), QStringLiteral("1"));
    EXPECT_EQ(g->Cells(0, 5), QStringLiteral("5"));
    EXPECT_EQ(g->Cells(0, 1000), QStringLiteral("1 000"));
}

TEST(XGridColumns, HidingKeepsTheWidthAndDeletingShiftsLaterColumnsLeft) {
    auto g = YeniIzgara();
    g->setColWidths(2, 90);
    g->SutunGizle(2);
    EXPECT_TRUE(g->BuSutunGizli(2));
    // A width set while the column is hidden must not replace the saved 90.
    g->setColWidths(2, 0);
    g->SutunGizle(2); // a second hide keeps the saved width
    g->SutunGoster(2);
    EXPECT_EQ(g->ColWidths(2), 90);
    EXPECT_FALSE(g->BuSatirGizli(3)); // rows hide only with row records
    // Row records were not turned on for this grid, so the call leaves the height unchanged.
    g->SatirGizle(3);
    EXPECT_EQ(g->RowHeights(3), g->DefaultRowHeight);

    for (int c = 0; c < g->ColCount(); ++c)
        g->setCells(c, 1, QString(QChar(u'a' + c)));
    g->Sutun(3).TagStr = QStringLiteral("üç");
    // The letters a b c d e f become a b d e f, so "d" moves to column 2 and "f" to 4, and the
    // settings of column 3 move to 2 with them.
    g->Islemler().SutunSil(2);
    EXPECT_EQ(g->ColCount(), 5);
    EXPECT_EQ(g->Cells(2, 1), QStringLiteral("d"));
    EXPECT_EQ(g->Cells(4, 1), QStringLiteral("f"));
    EXPECT_EQ(g->Sutun(2).TagStr, QStringLiteral("üç"));
}

TEST(XGridColumns, FittingUsesTheWidestLine) {
    auto g = YeniIzgara();
    g->setCells(1, 1, QStringLiteral("kısa\nçok daha uzun bir satır"));
    g->Islemler().OtomatikSutunGenisligi(1, -1);
    const QFontMetrics fm(g->Sutun(1).YaziTipi);
    // Measured with the column's own font: the width of the longer of the two lines plus 6 pixels,
    // not the width of the whole text.
    EXPECT_EQ(g->ColWidths(1), fm.horizontalAdvance(QStringLiteral("çok daha uzun bir satır")) + 6);
}

TEST(XGridSort, NumbersDatesAndTextInTurkishOrder) {
    auto g = YeniIzgara(3, 7);
    const QStringList sayilar = {"10", "", "2", "1.234", "2", "-5"};
    for (int i = 0; i < sayilar.size(); ++i) {
        g->setCells(1, i + 1, sayilar[i]);
        g->setCells(2, i + 1, QString::number(i)); // the original place
    }
    g->Sutun(1).SiralamaTipi = stSayi;
    g->SiralaAZ(1);
    // "1.234" sorts between -5 and 2, so the point is read as a decimal sign here. The empty cell
    // goes last.
    EXPECT_EQ(Sutun(*g, 1), QStringList({"-5", "1.234", "2", "2", "10", ""}));
    // The two cells with "2" started at places 2 and 4 and stay in that order.
    EXPECT_EQ(Sutun(*g, 2), QStringList({"5", "3", "2", "4", "0", "1"})); // equal values keep their order

    g->Sutun(1).SiralamaTipi = stTarih;
    const QStringList tarihler = {"01.02.2020", "31.01.2020", "15.03.2019", "", "02.01.2020", "01.01.2021"};
    for (int i = 0; i < tarihler.size(); ++i)
        g->setCells(1, i + 1, tarihler[i]);
    g->SiralaAZ(1);
    // Compared as plain text, "01.01.2021" would come first; as dates it is the latest, followed
    // only by the empty cell.
    EXPECT_EQ(Sutun(*g, 1),
              QStringList({"15.03.2019", "02.01.2020", "31.01.2020", "01.02.2020", "01.01.2021", ""}));

    g->Sutun(1).SiralamaTipi = stMetin;
    const QStringList adlar = {"Zeki", "Çağlar", "Can", "ılık", "İnci", "Irmak"};
    for (int i = 0; i < adlar.size(); ++i)
        g->setCells(1, i + 1, adlar[i]);
    g->SiralaAZ(1);
    // In Turkish order Ç follows C, and dotless ı comes before dotted i. Case is ignored: "ılık"
    // precedes "Irmak" because l comes before r.
    EXPECT_EQ(Sutun(*g, 1), QStringList({"Can", "Çağlar", "ılık", "Irmak", "İnci", "Zeki"}));
}

TEST(XGridSort, SortedRowsKeepTheirCellsThroughLaterRowAndColumnChanges) {
    auto g = YeniIzgara(3, 7);
    const QStringList sayilar = {"40", "10", "", "30", "20", "50"};
    for (int i = 0; i < sayilar.size(); ++i) {
        g->setCells(1, i + 1, sayilar[i]);
        g->setCells(2, i + 1, QStringLiteral("r%1").arg(i + 1));
        // The colour repeats the number in the row's text, so "r4" must still have colour 4
        // wherever the row ends up.
        g->Alan(2, i + 1, true)->Renk = TColor(i + 1); // the object travels with its row
    }
    g->setCells(1, 0, QStringLiteral("Tutar"));
    g->Sutun(1).SiralamaTipi = stSayi;
    g->SiralaAZ(1);
    const QStringList beklenen = {"r2", "r5", "r4", "r1", "r6", "r3"};
    EXPECT_EQ(Sutun(*g, 2), beklenen);
    EXPECT_EQ(g->Cells(1, 0), QStringLiteral("Tutar")); // fixed rows stay
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(g->Objects(2, r)->Renk, TColor(beklenen[r - 1].mid(1).toInt())) << r;
    // Taken in sorted order, before the changes below, and loaded into a fresh grid at the end.
    const QByteArray metin = g->Dosya().IzgaraMetni();

    g->SatirEkle(2, 1); // a new empty row before the second
    EXPECT_EQ(Sutun(*g, 2), QStringList({"r2", "", "r5", "r4", "r1", "r6", "r3"}));
    g->SatirSil(2, 1);
    g->SatirYerDegistir(1, 2);
    EXPECT_EQ(Sutun(*g, 2), QStringList({"r5", "r2", "r4", "r1", "r6", "r3"}));
    // A second swap of the same rows restores the sorted order for the next steps.
    g->SatirYerDegistir(1, 2);
    g->setColCount(5); // the storage is laid out again in the shown order
    g->setRowCount(8);
    EXPECT_EQ(Sutun(*g, 2), QStringList({"r2", "r5", "r4", "r1", "r6", "r3", ""}));
    // The third shown row is r4, so its object has to survive the new layout with colour 4.
    EXPECT_EQ(g->Objects(2, 3)->Renk, 4u);
    g->setColCount(3);
    g->setRowCount(7);
    g->SiralaAZ(1); // sorted already: nothing moves
    EXPECT_EQ(Sutun(*g, 2), beklenen);

    // Built without the support helper, so size, texts and objects have to come from the saved
    // text.
    TMurvaXGrid kopya;
    ASSERT_TRUE(kopya.Dosya().IzgaraMetniOku(metin));
    EXPECT_EQ(Sutun(kopya, 2), beklenen);
    EXPECT_EQ(kopya.Objects(2, 1)->Renk, 2u);
}

TEST(XGridSort, CallersCompareAndSwapAreUsed) {
    auto g = YeniIzgara(2, 6);
    for (int r = 1; r < 6; ++r)
        g->setCells(1, r, QString::number(r));
    int takas = 0;
    g->Islemler().Sirala(
        1,
        [](TMurvaXGrid* x, int c, int a, int b) { return x->Cells(c, b).toInt() - x->Cells(c, a).toInt(); },
        [&](TMurvaXGrid* x, int, int a, int b) {
            ++takas;
            // The sort leaves the exchange to the caller, so this has to swap the rows for the
            // result to change.
            x->SatirYerDegistir(a, b);
        });
    EXPECT_EQ(Sutun(*g, 1), QStringList({"5", "4", "3", "2", "1"}));
    // Swapping neighbours would need 10 exchanges to reverse five rows; the limit of 5 permits at
    // most one per row.
    EXPECT_LE(takas, 5);
}

TEST(XGridFind, TurkishUpperCase) {
    auto g = YeniIzgara();
    g->setCells(1, 2, QStringLiteral("ISTANBUL"));
    g->setCells(1, 4, QStringLiteral("İSTANBUL"));
    // In Turkish i pairs with İ and ı with I, so each spelling matches a different row. A plain
    // case-insensitive search would confuse the two.
    EXPECT_EQ(g->Islemler().Bul(1, 0, QStringLiteral("istanbul")), 4);
    EXPECT_EQ(g->Islemler().Bul(1, 0, QStringLiteral("ıstanbul")), 2);
    // The search starts at row 5, past the match in row 4, and does not wrap round. The next line
    // asks for a column the grid does not have.
    EXPECT_EQ(g->Islemler().Bul(1, 5, QStringLiteral("istanbul")), -1);
    EXPECT_EQ(g->Islemler().Bul(9, 0, QStringLiteral("istanbul")), -1);
    EXPECT_EQ(g->Islemler().BulveUzerineGit(1, 0, QStringLiteral("istanbul")), 4);
    EXPECT_EQ(g->Row(), 4);
}

class XGridClipboard : public ::testing::Test {
protected:
    void SetUp() override {
        g = YeniIzgara(5, 8);
        g->IzgaraKodu = QStringLiteral("PanoDeneme");
        // Cells get their own place as text: "2-3" is column 2, row 3. Column 0 and row 0 stay
        // empty.
        g->setXGridOzellikleri(g->XGridOzellikleri() | XO(xoYapistir));
        for (int r = 1; r < 8; ++r)
            for (int c = 1; c < 5; ++c)
                g->setCells(c, r, QStringLiteral("%1-%2").arg(c).arg(r));
    }
    std::unique_ptr<TMurvaXGrid> g;
};

TEST_F(XGridClipboard, CutPastedTwiceEmptiesTheSourceOnce) {
    g->setSelection(GridRect(1, 1, 2, 2));
    QTest::keyClick(g.get(), Qt::Key_X); // nothing: plain keys do not cut
    g->Islemler().Kes();
    EXPECT_EQ(g->Islemler().YapistirmaTuru(), ytNormal);
    g->setSelection(GridRect(3, 5, 3, 5));
    g->Islemler().Yapistir();
    EXPECT_EQ(g->Cells(1, 1), QString());
    EXPECT_EQ(g->Cells(3, 5), QStringLiteral("1-1"));
    EXPECT_EQ(g->Cells(4, 6), QStringLiteral("2-2"));
    // The source is filled again after the first paste. If the second paste still counted as a
    // move, it would wipe this text.
    g->setCells(1, 1, QStringLiteral("yeni"));
    // Two rows pasted at row 6 end at 7, the last row, so the count stays 8. Pasted at row 7 they
    // need row 8, and the grid grows to 9.
    g->setSelection(GridRect(1, 6, 1, 6));
    QTest::keyClick(g.get(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(g->Cells(1, 1), QStringLiteral("yeni"));
    EXPECT_EQ(g->Cells(1, 6), QStringLiteral("1-1"));
    // Longer than the remaining rows: the grid grows.
    EXPECT_EQ(g->RowCount(), 8);
    g->setSelection(GridRect(1, 7, 1, 7));
    g->Islemler().Yapistir();
    EXPECT_EQ(g->RowCount(), 9);
    EXPECT_EQ(g->Cells(2, 8), QStringLiteral("2-2"));
}

TEST_F(XGridClipboard, GroupsKeepTheirShapeAndWideBlocksAreCut) {
    g->Grupla(GridRect(1, 1, 2, 1));
    g->setSelection(GridRect(1, 1, 3, 2));
    QTest::keyClick(g.get(), Qt::Key_Insert, Qt::ControlModifier);
    g->setSelection(GridRect(3, 4, 3, 4));
    g->Islemler().Yapistir();
    ASSERT_NE(g->Objects(4, 4), nullptr);
    // The head's column is an absolute number and must be rewritten from 1 to 3 on paste, while
    // GrupSag is a distance and stays 1.
    EXPECT_EQ(g->Objects(4, 4)->GrupBaskaniSutun, 3);
    EXPECT_EQ(g->Objects(3, 4)->GrupSag, 1);
    EXPECT_EQ(g->Cells(4, 5), QStringLiteral("2-2"));
    // Three columns pasted at 3 would reach column 5, but the last is 4. Columns are cut where
    // rows would be added, and the selection shows what was really pasted.
    EXPECT_EQ(g->Selection(), GridRect(3, 4, 4, 5)); // the third column did not fit
}

TEST_F(XGridClipboard, PlainTextGoesIntoTheCurrentCellOnly) {
    QApplication::clipboard()->setText(QStringLiteral("a\tb\nc"));
    EXPECT_EQ(g->Islemler().YapistirmaTuru(), ytMetin);
    g->setSelection(GridRect(2, 3, 2, 3));
    g->Islemler().Yapistir();
    // Text from outside the grid is not split at TAB or line break, so the neighbour in column 3
    // keeps its own text.
    EXPECT_EQ(g->Cells(2, 3), QStringLiteral("a\tb\nc"));
    EXPECT_EQ(g->Cells(3, 3), QStringLiteral("3-3"));
    // The clipboard still holds the text; without this option there is nothing the grid will
    // paste.
    g->setXGridOzellikleri(g->XGridOzellikleri() & ~XO(xoYapistir));
    EXPECT_EQ(g->Islemler().YapistirmaTuru(), ytYok);
}

TEST(XGridCopyFrom, LayoutWithoutTextsAndTextsWithoutLayout) {
    auto kaynak = YeniIzgara(7, 12);
    kaynak->setColWidths(3, 111);
    kaynak->Sutun(3).Hiza = taRightJustify;
    kaynak->Sutun(3).SiralamaTipi = stSayi;
    kaynak->setSecimRengi(0x00FF00);
    kaynak->IzgaraKodu = QStringLiteral("FISLER");
    kaynak->setCells(3, 4, QStringLiteral("1.234,56"));
    kaynak->Alan(3, 4, true)->Renk = 0x0000FF;
    auto g = YeniIzgara(3, 3);
    // The receiver is g and the argument is the source. Counts, widths, column settings and
    // colours are taken over, while texts and cell objects stay behind.
    g->Aktar(*kaynak);
    EXPECT_EQ(g->ColCount(), 7);
    EXPECT_EQ(g->RowCount(), 12);
    EXPECT_EQ(g->ColWidths(3), 111);
    EXPECT_EQ(g->Sutun(3).Hiza, taRightJustify);
    EXPECT_EQ(g->Sutun(3).SiralamaTipi, stSayi);
    EXPECT_EQ(g->SecimRengi(), 0x00FF00u);
    EXPECT_EQ(g->IzgaraKodu, QStringLiteral("FISLER"));
    EXPECT_EQ(g->Cells(3, 4), QString());
    EXPECT_EQ(g->Objects(3, 4), nullptr);
    auto h = YeniIzgara(2, 2);
    // The reverse choice: the text arrives and the grid is resized, but the cell's object is not
    // copied.
    h->Islemler().Al(*kaynak);
    EXPECT_EQ(h->ColCount(), 7);
    EXPECT_EQ(h->Cells(3, 4), QStringLiteral("1.234,56"));
    EXPECT_EQ(h->Objects(3, 4), nullptr);
}
