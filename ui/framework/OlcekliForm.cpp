#include "ui/framework/OlcekliForm.h"

#include "ui/framework/Olcek.h"

#include <QFont>
#include <QList>
#include <QPair>
#include <algorithm>
#include <cmath>

namespace {

int olcekli(int deger, double carpan) {
    return int(std::lround(deger * carpan));
}

QSize olcekli(const QSize& boyut, double carpan) {
    return QSize(olcekli(boyut.width(), carpan), olcekli(boyut.height(), carpan));
}

QFont olcekliYazi(QFont yazi, double carpan) {
    if (yazi.pointSizeF() > 0)
        yazi.setPointSizeF(yazi.pointSizeF() * carpan);
    else if (yazi.pixelSize() > 0)
        yazi.setPixelSize(std::max(1, olcekli(yazi.pixelSize(), carpan)));
    return yazi;
}

} // namespace

TOlcekliForm::TOlcekliForm(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

void TOlcekliForm::YaziyiOnceOlcekle() {
    if (fOlceklendi) return;
    fOlceklendi = true;
    const double carpan = Olcek::OlcekCarpani();
    if (carpan > 0 && carpan != 1.0) setFont(olcekliYazi(font(), carpan));
}

void TOlcekliForm::showEvent(QShowEvent* event) {
    // Once per window: a window shown again (or restored) is already at its scale.
    if (!fOlceklendi) {
        fOlceklendi = true;
        const double carpan = Olcek::OlcekCarpani();
        if (carpan > 0 && carpan != 1.0) olcekle(carpan);
    }
    QWidget::showEvent(event);
}

void TOlcekliForm::olcekle(double carpan) {
    const QList<QWidget*> cocuklar = findChildren<QWidget*>();

    // Fonts are read before any is changed: a child that sets its own font may still take the
    // size from its parent, and scaling the parent first would scale that child twice.
    QList<QPair<QWidget*, QFont>> yazilar{{this, font()}};
    for (QWidget* cocuk : cocuklar)
        if (!cocuk->isWindow() && cocuk->testAttribute(Qt::WA_SetFont))
            yazilar.append({cocuk, cocuk->font()});
    for (const auto& [pencere, yazi] : yazilar)
        pencere->setFont(olcekliYazi(yazi, carpan));

    // Each child's place is relative to its parent, so scaling every one keeps the layout.
    for (QWidget* cocuk : cocuklar) {
        if (cocuk->isWindow()) continue;
        const QRect g = cocuk->geometry();
        cocuk->setGeometry(olcekli(g.x(), carpan), olcekli(g.y(), carpan), olcekli(g.width(), carpan),
                           olcekli(g.height(), carpan));
    }

    // A fixed-size window keeps its limits in step with its size.
    if (minimumSize() != QSize(0, 0)) setMinimumSize(olcekli(minimumSize(), carpan));
    if (maximumWidth() != QWIDGETSIZE_MAX) setMaximumWidth(olcekli(maximumWidth(), carpan));
    if (maximumHeight() != QWIDGETSIZE_MAX) setMaximumHeight(olcekli(maximumHeight(), carpan));
    resize(olcekli(size(), carpan));
}
