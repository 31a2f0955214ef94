#include "app/start/SplashOturumSayfasi.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TSplashOturumSayfasi::TSplashOturumSayfasi(QWidget* parent) : QWidget(parent) {
    auto* f = new QFormLayout(this);
    f->setContentsMargins(24, 24, 24, 12);
    Veritabani = new QComboBox(this);
    KullaniciKodu = new QLineEdit(this);
    Parola = new QLineEdit(this);
    Parola->setEchoMode(QLineEdit::Password);
    BuyukHarf = new QLabel(this);
    Giris = new QPushButton(QStringLiteral("&Giriş"), this);
    // Enter in the password logs in; Enter on the button too, as on every button of the keyboard path.
    Giris->setAutoDefault(true);
    Giris->setEnabled(false);
    f->addRow(QStringLiteral("Veritabanı"), Veritabani);
    f->addRow(QStringLiteral("Kullanıcı Kodu"), KullaniciKodu);
    f->addRow(QStringLiteral("Parola"), Parola);
    f->addRow(QString(), BuyukHarf);
    f->addRow(QString(), Giris);
    connect(KullaniciKodu, &QLineEdit::returnPressed, this, [this] { Parola->setFocus(); });
    connect(Parola, &QLineEdit::returnPressed, this, [this] {
        Giris->setFocus();
        if (Giris->isEnabled()) Giris->click();
    });
}
