/*
 * Puts the control under test into a small window and drives it with Qt key events, as a user at
 * the keyboard would. The form is filled, then shown, then a control is focused, since the key
 * helpers aim at the widget holding the focus.
 */
#pragma once
// A shown form, the focus and typed keys for the lookup tests.
#include "platform/ui/EditBase.h"
#include "platform/ui/Editors.h"
#include "tests/support/Odak.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace VxTest {

struct TForm {
    QWidget w;
    // Built on w, so w has to be declared first. Widgets given to Ekle become children of w and
    // are deleted with it.
    QVBoxLayout* lay = new QVBoxLayout(&w);
    TcxTextEdit* sonraki = nullptr;
    template <typename E> E* Ekle(E* e) {
        lay->addWidget(e);
        return e;
    }
    void Goster() {
        sonraki = Ekle(new TcxTextEdit);
        w.resize(360, 260);
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};

inline void Odakla(TcxCustomEdit* e) {
    e->setFocus(Qt::TabFocusReason);
    // The focus arrives through the event loop, hence the wait. A failed assertion ends only this
    // helper; the calling test goes on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return e->isAncestorOf(QApplication::focusWidget()); }, 2000));
}

// Typed characters, Turkish letters included (QTest::keyClicks takes ASCII only).
inline void Yaz(const QString& Metin, QWidget* w = nullptr) {
    for (QChar c : Metin)
        QTest::sendKeyEvent(QTest::Click, w ? w : QApplication::focusWidget(), Qt::Key(c.toUpper().unicode()),
                            QString(c), Qt::NoModifier);
}

inline void Tus(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(TestSupport::odaktaki(), k, m);
}

} // namespace VxTest
