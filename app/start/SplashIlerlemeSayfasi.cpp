/*
 * Centres a status text and a bar vertically between two stretches.
 */
#include "app/start/SplashIlerlemeSayfasi.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TSplashIlerlemeSayfasi::TSplashIlerlemeSayfasi(QWidget* parent) : QWidget(parent) {
    auto* v = new QVBoxLayout(this);
    v->addStretch();
    DurumMetni = new QLabel;
    DurumMetni->setAlignment(Qt::AlignCenter);
    Ilerleme = new QProgressBar;
    // With minimum and maximum both 0, Qt shows a busy bar without a percentage.
    Ilerleme->setRange(0, 0);
    v->addWidget(DurumMetni);
    v->addWidget(Ilerleme);
    v->addStretch();
}
