/*
 * Lays out the backup page and connects no signals, so whoever uses the page drives its public
 * widgets.
 */
#include "app/start/SplashYedeklemeSayfasi.h"

#include "app/start/SplashSayfasi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSplashYedeklemeSayfasi::TSplashYedeklemeSayfasi(QWidget* parent) : QWidget(parent) {
    auto* v = new QVBoxLayout(this);
    Baslik = new QLabel(QStringLiteral("Buraya Yedeklenecek :"));
    Klasor = new QLabel;
    Klasor->setWordWrap(true);
    Satirlar = new QPlainTextEdit;
    Satirlar->setReadOnly(true);
    Uyari = new QLabel(QStringLiteral("Lütfen işlem bitene kadar bekleyiniz..."));
    // Shown only once the page's user asks for it.
    Uyari->hide();
    v->addWidget(Baslik);
    v->addWidget(Klasor);
    // The stretch of 1 gives spare height to the lines of the backup.
    v->addWidget(Satirlar, 1);
    v->addWidget(Uyari);
    auto* d = new QHBoxLayout;
    Baslat = SplashDugmesi(QStringLiteral("&Başlat"));
    Iptal = SplashDugmesi(QStringLiteral("&İptal"));
    Devam = SplashDugmesi(QStringLiteral("&Devam Et"));
    d->addStretch();
    d->addWidget(Baslat);
    d->addWidget(Iptal);
    d->addWidget(Devam);
    // Adding the row to the page's layout also makes the page the parent of the three buttons.
    v->addLayout(d);
}
