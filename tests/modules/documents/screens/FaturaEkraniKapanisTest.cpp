// A document screen closed while its lines' grid holds the focus (and while a cell is being typed
// in): the grid and its model never reach the screen once it is going. The sanitizer build
// catches a call on the dying screen.
#include "tests/modules/documents/screens/FaturaEkraniTesti.h"

#include <QApplication>
#include <QTableView>
#include <gtest/gtest.h>

using namespace BelgeTest;

class FaturaEkraniKapanis : public TFaturaEkraniTesti {};

TEST_F(FaturaEkraniKapanis, TheScreenGoesWithItsGridFocusedOrEditing) {
    for (const bool duzenleniyor : {false, true}) {
        TFatura& f = Ekran();
        QTableView* grid = f.Kalemler.grFatura;
        ASSERT_NE(grid, nullptr);
        grid->setFocus();
        QApplication::processEvents();
        ASSERT_GT(f.SatirSayisi(), 0) << "the focused grid of an empty document holds a line";
        if (duzenleniyor) grid->edit(grid->model()->index(0, 1));
        QApplication::processEvents();
        fFatura.reset();
        QApplication::processEvents();
    }
}

// Closed with the focus in the account field on a code nobody has: the field's check does not run for a
// screen that is going (no look-up, no offer of a new account).
TEST_F(FaturaEkraniKapanis, TheAccountFieldIsNotCheckedWhileTheScreenGoes) {
    TFatura& f = Ekran();
    f.Bas.aCariKodu_BH->setFocus();
    QApplication::processEvents();
    f.Bas.aCariKodu_BH->SetEditValue(Variant(QStringLiteral("YOK-0001")));
    fMesajlar.Al();
    fFatura.reset();
    QApplication::processEvents();
    EXPECT_EQ(fMesajlar.Al().join(u'\n').toStdString(), "");
}
