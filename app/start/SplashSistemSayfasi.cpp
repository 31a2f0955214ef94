/*
 * Builds a form of three labels with waiting texts and fills them when Doldur is called. The
 * constructor reads nothing from the machine, so a page that was built but not filled still shows
 * those texts.
 */
#include "app/start/SplashSistemSayfasi.h"

#include "app/start/SistemBilgisi.h"
#include "app/start/SplashSayfasi.h"
#include "ui/framework/FiltreBandi.h"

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
    using T = TSplashSistemSayfasi;
    using MurvaExpress::HazirAlan;
    static constexpr const char16_t* G = u"Sistem";
    static constexpr MurvaExpress::TFiltreSatiri<T> kSatirlar[] = {
        HazirAlan<T>(G, u"İşletim Sistemi ", &T::IsletimSistemi),
        HazirAlan<T>(G, u"İşlemci ", &T::Islemci),
        HazirAlan<T>(G, u"Hafıza", &T::Hafiza),
    };
    // Each row of kSatirlar names a member of this page, so the labels have to exist before the
    // band is set up.
    MurvaExpress::TFiltreBandi bant(this, f);
    bant.GrupFormu(QString::fromUtf16(G), f);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kSatirlar), this);
}

void TSplashSistemSayfasi::Doldur() {
    // Lives to the end of the method, so the cursor covers the three reads and is put back if one
    // of them throws.
    TSplashKumSaati k;
    IsletimSistemi->setText(SistemBilgisi::IsletimSistemiBilgisi());
    Islemci->setText(SistemBilgisi::IslemciBilgisi());
    Hafiza->setText(SistemBilgisi::HafizaBilgisi());
}
