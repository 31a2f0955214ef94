#include "app/start/SplashSistemSayfasi.h"

#include "app/start/SistemBilgisi.h"
#include "app/start/SplashSayfasi.h"

#include <QFormLayout>
#include <QLabel>

TSplashSistemSayfasi::TSplashSistemSayfasi(QWidget* parent) : QWidget(parent) {
    auto* f = new QFormLayout(this);
    f->setContentsMargins(24, 16, 24, 12);
    IsletimSistemi = new QLabel(QStringLiteral("Lütfen bekleyin..."));
    Islemci = new QLabel(QStringLiteral("İşlemci bilgisi tespit edilemedi."));
    Hafiza = new QLabel(QStringLiteral("Lütfen bekleyin..."));
    for (QLabel* l : {IsletimSistemi, Islemci, Hafiza})
        l->setWordWrap(true);
    f->addRow(QStringLiteral("İşletim Sistemi "), IsletimSistemi);
    f->addRow(QStringLiteral("İşlemci "), Islemci);
    f->addRow(QStringLiteral("Hafıza"), Hafiza);
}

void TSplashSistemSayfasi::Doldur() {
    TSplashKumSaati k;
    IsletimSistemi->setText(SistemBilgisi::IsletimSistemiBilgisi());
    Islemci->setText(SistemBilgisi::IslemciBilgisi());
    Hafiza->setText(SistemBilgisi::HafizaBilgisi());
}
