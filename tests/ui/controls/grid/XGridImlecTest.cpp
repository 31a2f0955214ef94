// The cursor, keys, cell editor and merged cells, driven through keys and the mouse.
#include "XGridTestSupport.h"
#include <gtest/gtest.h>

// Drives a grid with simulated keys and clicks and checks where the cursor lands, what the editor
// shows and which events fire. Cursor moves start from cell (1, 1), since row 0 and column 0 are
// fixed. Keys are sent to the grid while the editor is closed and to Editor() while it is open.
// Leaving a cell is the central moment: the typed text is then stored, formatted and reported,
// whether the cursor leaves by key or by mouse.
TEST(XGridCursor, MovingOntoTheLastAcceptedCellIsRefused) {
    auto g = YeniIzgara();
    int secildi = 0;
    g->OnSecildi = [&](TMurvaXGrid*, int, int, QObject*) { ++secildi; };
    QTest::keyClick(g.get(), Qt::Key_Down);
    ASSERT_EQ(g->Row(), 2);
    EXPECT_EQ(secildi, 1);
    EXPECT_FALSE(g->SelectCell(g->Col(), g->Row()));
    EXPECT_EQ(secildi, 1);
}

TEST(XGridCursor, HandlerMayForbidOrRedirectAndStarCopiesTheCellAbove) {
    auto g = YeniIzgara();
    bool izin = true;
    // The two int references are the target cell and the bool is the permission. The lambda reads
    // izin by reference, so changing the variable later changes the answer.
    g->OnAlanDegisti = [&](TMurvaXGrid*, int, int, int&, int&, bool& d) { d = izin; };
    g->YildizKopya = true;
    g->setCells(1, 2, QStringLiteral("İstanbul"));
    g->setCells(1, 3, QStringLiteral("*"));
    g->setCells(1, 1, QStringLiteral("*"));
    QTest::keyClick(g.get(), Qt::Key_Down);
    QTest::keyClick(g.get(), Qt::Key_Down);
    EXPECT_EQ(g->Row(), 3);
    // The cursor has just arrived on row 3 and has not left it, so the star is replaced on entry.
    EXPECT_EQ(g->Cells(1, 3), QStringLiteral("İstanbul"));
    EXPECT_EQ(g->Cells(1, 1), QStringLiteral("*")); // row 1 has no row above to copy from
    izin = false;
    QTest::keyClick(g.get(), Qt::Key_Down);
    EXPECT_EQ(g->Row(), 3);
    // Down from (1, 3) would go to (1, 4); the cell written by the handler takes its place.
    g->OnAlanDegisti = [](TMurvaXGrid*, int, int, int& nc, int& nr, bool&) { nc = 4, nr = 6; };
    QTest::keyClick(g.get(), Qt::Key_Down);
    EXPECT_EQ(g->Col(), 4);
    EXPECT_EQ(g->Row(), 6);
}

TEST(XGridCursor, HiddenColumnsAndUnusableCellsAreSkipped) {
    auto g = YeniIzgara();
    g->SutunGizle(2);
    g->setCol(1);
    QTest::keyClick(g.get(), Qt::Key_Right);
    EXPECT_EQ(g->Col(), 3);
    QTest::keyClick(g.get(), Qt::Key_Left);
    EXPECT_EQ(g->Col(), 1);
    // Set directly onto the hidden column: sent on to the nearest visible one.
    g->setCol(2);
    EXPECT_EQ(g->Col(), 3);
    // Cell (3, 2) lies directly below the cursor at (3, 1), so Down has to pass over it to row 3.
    g->Alan(3, 2, true)->Kullan = false;
    QTest::keyClick(g.get(), Qt::Key_Down);
    EXPECT_EQ(g->Row(), 3);
    // Asked for directly, an unusable cell is refused, unlike the hidden column above, which is
    // redirected.
    EXPECT_FALSE(g->SelectCell(3, 2));
}

TEST(XGridCursor, CtrlEndGoesToTheLastVisibleColumnAndLastRow) {
    auto g = YeniIzgara();
    g->SutunGizle(5);
    QTest::keyClick(g.get(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(g->Col(), 4);
    EXPECT_EQ(g->Row(), 9);
    auto h = YeniIzgara();
    // With all movable columns hidden there is no cell to go to, and the key must do nothing.
    for (int c = 1; c < h->ColCount(); ++c)
        h->SutunGizle(c);
    // Read after the hiding, so that the comparison covers the effect of the key alone.
    const int c0 = h->Col(), r0 = h->Row();
    QTest::keyClick(h.get(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(h->Col(), c0);
    EXPECT_EQ(h->Row(), r0);
}

TEST(XGridEditing, TypingOpensTheEditorAndEnterGoesOnToTheNextCell) {
    auto g = YeniIzgara(3, 3);
    g->setXGridOzellikleri(g->XGridOzellikleri() | XO(xoDuzenlenebilir));
    g->OtomatikSatirEkle = true;
    int aktif = 0;
    g->OnEditorAktif = [&](TMurvaXGrid*, int, int) { ++aktif; };
    // Both characters are sent to the grid, not the editor. The first one opens the editor and
    // must not be lost, and the second must not open it again, hence the count of 1.
    QTest::keyClicks(g.get(), "12");
    ASSERT_TRUE(g->Editor()->isVisible());
    EXPECT_EQ(g->Editor()->text(), QStringLiteral("12"));
    EXPECT_EQ(aktif, 1);
    QTest::keyClick(g->Editor(), Qt::Key_Return);
    EXPECT_EQ(g->Cells(1, 1), QStringLiteral("12"));
    EXPECT_EQ(g->Col(), 2);
    EXPECT_TRUE(g->Editor()->isVisible()); // editing goes on in the next cell
    QTest::keyClicks(g->Editor(), "x");
    QTest::keyClick(g->Editor(), Qt::Key_Return);
    // Enter in column 2, the last one, has wrapped to column 1 of row 2, so "y" belongs to (1, 2).
    QTest::keyClicks(g->Editor(), "y");
    QTest::keyClick(g->Editor(), Qt::Key_Return);
    EXPECT_EQ(g->Cells(2, 1), QStringLiteral("x"));
    EXPECT_EQ(g->Cells(1, 2), QStringLiteral("y"));
    // The last cell of the last row: a row is added and editing continues in its first cell.
    QTest::keyClick(g->Editor(), Qt::Key_Return);
    EXPECT_EQ(g->RowCount(), 4);
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(g->Col(), 1);
    QTest::keyClick(g->Editor(), Qt::Key_Escape);
    EXPECT_FALSE(g->Editor()->isVisible());
    EXPECT_FALSE(g->EditorGorunur);
}

TEST(XGridEditing, ChangesAreReportedWhenTheCellIsLeft) {
    auto g = YeniIzgara();
    g->setXGridOzellikleri(g->XGridOzellikleri() | XO(xoDuzenlenebilir));
    QString eski, yeni;
    int degisti = 0;
    g->setCells(1, 1, QStringLiteral("eski"));
    g->OnIcerikDegisti = [&](TMurvaXGrid*, int, int, const QString& e, const QString& y) {
        eski = e, yeni = y;
    };
    g->OnDegisti = [&](TMurvaXGrid*, int, int) { ++degisti; };
    // Out of the cell and back, so that "eski" is the text it is entered with. The handlers are
    // already set, and the final count of 1 means this first leaving raises no OnDegisti.
    QTest::keyClick(g.get(), Qt::Key_Right);
    QTest::keyClick(g.get(), Qt::Key_Left);
    // Return opens the editor without altering the text. The new text is stored when Down, sent to
    // the editor, leaves the cell.
    QTest::keyClick(g.get(), Qt::Key_Return);
    g->Editor()->setText(QStringLiteral("yeni"));
    QTest::keyClick(g->Editor(), Qt::Key_Down);
    EXPECT_EQ(g->Cells(1, 1), QStringLiteral("yeni"));
    EXPECT_EQ(eski, QStringLiteral("eski"));
    EXPECT_EQ(yeni, QStringLiteral("yeni"));
    EXPECT_EQ(degisti, 1);
}

TEST(XGridEditing, RowSelectNeverOpensTheEditorAndNoEditorIsAnError) {
    auto g = YeniIzgara();
    g->setXGridOzellikleri(g->XGridOzellikleri() | XO(xoDuzenlenebilir));
    g->goRowSelect = true;
    QTest::keyClick(g.get(), Qt::Key_Return);
    EXPECT_FALSE(g->Editor()->isVisible());
    g->goRowSelect = false;
    // The handler may set the editor reference to null, and then no editor opens. Editor() must
    // still return an object, because the check below calls it.
    g->OnEditorSec = [](TMurvaXGrid*, int, int, TAkilliAlan*& e) { e = nullptr; };
    QTest::keyClick(g.get(), Qt::Key_Return);
    EXPECT_FALSE(g->Editor()->isVisible());
}

TEST(XGridMerge, ClickSelectsTheGroupAndKeysJumpOverIt) {
    auto g = YeniIzgara();
    g->Grupla(GridRect(2, 2, 3, 4));
    // (3, 3) is an inner cell of the group spanning columns 2 to 3 and rows 2 to 4; the cursor
    // goes to the head, (2, 2).
    Tikla(*g, 3, 3);
    EXPECT_EQ(g->Col(), 2);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->Selection(), GridRect(2, 2, 3, 4));
    // Without the own movement rules Down from the head lands directly under the group.
    g->setXGridOzellikleri(g->XGridOzellikleri() & ~XO(xoKursorOtomatikAtlama));
    // Put back on the head before each key, so that both moves start from the same cell: Down
    // gives 4 + 1 = 5 and Right gives 3 + 1 = 4.
    g->setSelection(GridRect(2, 2, 2, 2));
    QTest::keyClick(g.get(), Qt::Key_Down);
    EXPECT_EQ(g->Row(), 5);
    g->setSelection(GridRect(2, 2, 2, 2));
    QTest::keyClick(g.get(), Qt::Key_Right);
    EXPECT_EQ(g->Col(), 4);
    g->GrubuCoz(5, 5); // outside any group: nothing
    // GrupAlt counts the rows below the head: 4 - 2 = 2.
    EXPECT_EQ(g->Objects(2, 2)->GrupAlt, 2);
    // The group can be undone from a cell other than its head, here the opposite corner.
    g->GrubuCoz(3, 4);
    EXPECT_EQ(g->Objects(2, 2)->GrupAlt, 0);
    // -1 marks a cell without a head, since 0 is a real row number.
    EXPECT_EQ(g->Objects(3, 4)->GrupBaskaniSatir, -1);
}

TEST(XGridEditing, PageKeysLeaveTheTextAndControlCharactersOpenNothing) {
    auto g = YeniIzgara();
    g->setXGridOzellikleri(g->XGridOzellikleri() | XO(xoDuzenlenebilir));
    QTest::keyClick(g.get(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(g.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(g->Editor()->isVisible());
    QTest::keyClicks(g.get(), "75");
    // Sent to the editor, yet it acts on the grid: the text is stored, the editor closes and the
    // cursor lands on 9, the last of ten rows.
    QTest::keyClick(g->Editor(), Qt::Key_PageDown);
    EXPECT_FALSE(g->EditorGorunur);
    EXPECT_EQ(g->Cells(1, 1), QStringLiteral("75"));
    EXPECT_EQ(g->Row(), 9);
}

TEST(XGridEditing, TheScreenSetsTheSmartEditsKindForEachCell) {
    auto g = YeniIzgara(4, 4);
    g->setXGridOzellikleri(g->XGridOzellikleri() | XO(xoDuzenlenebilir));
    // Column 1 holds amounts, column 2 dates, the rest free text.
    g->OnEditorSec = [](TMurvaXGrid*, int Col, int, TAkilliAlan*& e) {
        if (Col == 1) {
            e->SetAlanTipi(atPara);
            e->SetOndalik(2);
        } else if (Col == 2) {
            e->SetAlanTipi(atTarih);
        }
    };
    QTest::keyClicks(g.get(), "1234,5");
    ASSERT_TRUE(g->Editor()->isVisible());
    EXPECT_EQ(g->Editor()->AlanTipi(), atPara);
    EXPECT_EQ(g->Editor()->Text(), QStringLiteral("1 234,5")); // grouped while typing
    QTest::keyClick(g->Editor(), Qt::Key_Return);
    EXPECT_EQ(g->Col(), 2);
    EXPECT_EQ(g->Editor()->AlanTipi(), atTarih);
    QTest::keyClicks(g->Editor(), "12032026");
    EXPECT_EQ(g->Editor()->Text(), QStringLiteral("12.03.2026")); // separators added while typing
    QTest::keyClick(g->Editor(), Qt::Key_Return);
    EXPECT_EQ(g->Cells(2, 1), QStringLiteral("12.03.2026"));
    EXPECT_EQ(g->Col(), 3);
    EXPECT_EQ(g->Editor()->AlanTipi(), atMetin); // put back to plain text for the next cell
    EXPECT_EQ(g->Editor()->Ondalik(), 0);
    QTest::keyClick(g->Editor(), Qt::Key_Escape);
    // Two decimals are filled in on leaving: "1 234,5" while typing has become "1 234,50".
    EXPECT_EQ(g->Cells(1, 1), QStringLiteral("1 234,50"));
    EXPECT_TRUE(g->Cells(3, 1).isEmpty());

    // Leaving by the mouse runs the same leave rules, in the cell that is left.
    Tikla(*g, 1, 2);
    Tikla(*g, 1, 2); // a press on the current cell opens the editor
    ASSERT_TRUE(g->Editor()->isVisible());
    QTest::keyClicks(g->Editor(), "7,5");
    // The click lands on (3, 3), but the padded "7,50" must be stored in (1, 2), the cell being
    // left.
    Tikla(*g, 3, 3);
    EXPECT_EQ(g->Cells(1, 2), QStringLiteral("7,50"));
    EXPECT_TRUE(g->Cells(3, 3).isEmpty());
}
