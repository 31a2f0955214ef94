/*
 * Builds the login form and its keyboard path: Enter in the user code moves to the password, and
 * Enter there presses the login button. Checking the login, filling the locations and enabling the
 * button are left to the owner of the page.
 */
#include "app/start/SplashOturumSayfasi.h"

#include "ui/framework/FiltreBandi.h"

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
    Giris = new QPushButton(this); // its caption comes with its line
    // Enter in the password logs in; Enter on the button too, as on every button of the keyboard path.
    Giris->setAutoDefault(true);
    // Stays disabled until the owner enables it; until then Enter in the password logs nobody in.
    Giris->setEnabled(false);
    using T = TSplashOturumSayfasi;
    using MurvaExpress::fbBosEtiket;
    using MurvaExpress::HazirAlan;
    static constexpr const char16_t* G = u"Oturum";
    static constexpr MurvaExpress::TFiltreSatiri<T> kSatirlar[] = {
        HazirAlan<T>(G, u"Veritabanı", &T::Veritabani),
        HazirAlan<T>(G, u"Kullanıcı Kodu", &T::KullaniciKodu),
        HazirAlan<T>(G, u"Parola", &T::Parola),
        HazirAlan<T>(G, nullptr, &T::BuyukHarf, 0, fbBosEtiket),
        HazirAlan<T>(G, u"&Giriş", &T::Giris, 0, fbBosEtiket),
    };
    MurvaExpress::TFiltreBandi bant(this, f);
    // Ties the group name the rows carry to the form made above, so their lines go into it; this
    // has to come before Kur, which places the rows.
    bant.GrupFormu(QString::fromUtf16(G), f);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kSatirlar), this);
    connect(KullaniciKodu, &QLineEdit::returnPressed, this, [this] { Parola->setFocus(); });
    connect(Parola, &QLineEdit::returnPressed, this, [this] {
        // Focus leaves the password first, so it is already on the button when the click's
        // handlers run.
        Giris->setFocus();
        if (Giris->isEnabled()) Giris->click();
    });
}
