#pragma once
// Typing into the document screen as the user does: an editor left with Tab, a cell of the lines grid
// closed with Enter.
#include "modules/documents/screens/Frame_Fatura.h"
#include "tests/support/Odak.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace BelgeTest {

inline int Sutun(const char* Ad) {
    return FaturaEkrani::SutunIndeksi(QLatin1String(Ad));
}

// Types Metin over the editor's text (an empty text clears it) and leaves the editor with Tab.
inline void EditoreYaz(QWidget* Editor, const QString& Metin) {
    Editor->setFocus();
    QApplication::processEvents();
    QWidget* e = TestSupport::odaktaki();
    ASSERT_NE(e, nullptr);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    if (Metin.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, Metin);
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Tab);
    QApplication::processEvents();
}

// Opens a cell of the lines grid (its column shown first), types Metin and presses Enter.
inline void HucreyeYaz(TFatura& Fatura, int Satir, const char* Ad, const QString& Metin) {
    Fatura.Kalemler.grFatura->setColumnHidden(Sutun(Ad), false);
    Fatura.Kalemler.grFatura->setFocus();
    Fatura.Kalemler.grFatura->HucreyiAc(Satir, Sutun(Ad));
    QApplication::processEvents();
    QWidget* e = TestSupport::odaktaki();
    ASSERT_NE(e, nullptr);
    QTest::keyClicks(e, Metin);
    QTest::keyClick(e, Qt::Key_Return);
    QApplication::processEvents();
}

} // namespace BelgeTest
