#include "tests/support/Odak.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QtCore/qtestsupport_core.h>

namespace TestSupport {

namespace {

constexpr int kBekleme = 10000; // ms; only a machine that has stopped takes this long

QPointer<QWidget>& sonPencere() {
    static QPointer<QWidget> p;
    return p;
}

bool etkinYap(QWidget* pencere) {
    if (QApplication::activeWindow() == pencere) return true;
    pencere->activateWindow();
    if (QTest::qWaitFor([pencere] { return QApplication::activeWindow() == pencere; }, 200)) return true;
    // The offscreen platform does not always make a window shown again active by itself.
    QApplication::setActiveWindow(pencere);
    return QTest::qWaitFor([pencere] { return QApplication::activeWindow() == pencere; }, kBekleme);
}

} // namespace

bool odakla(QWidget* w) {
    if (!w || !w->isVisible()) return false;
    if (!etkinYap(w->window())) return false;
    auto odakta = [w] { return w->hasFocus() || w->isAncestorOf(QApplication::focusWidget()); };
    w->setFocus(Qt::OtherFocusReason);
    return QTest::qWaitFor(odakta, kBekleme);
}

QWidget* odaktaki() {
    if (QWidget* w = QApplication::focusWidget()) return w;
    QWidget* pencere = sonPencere();
    // A window closed since gives the focus back to the one it was shown over.
    while (pencere && !pencere->isVisible())
        pencere = pencere->parentWidget() ? pencere->parentWidget()->window() : nullptr;
    if (QWidget* modal = QApplication::activeModalWidget()) pencere = modal;
    if (!pencere) return nullptr;
    if (!etkinYap(pencere)) return nullptr;
    if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, kBekleme)) return nullptr;
    return QApplication::focusWidget();
}

void odagiIzle() {
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* simdi) {
        if (simdi) sonPencere() = simdi->window();
    });
}

} // namespace TestSupport
