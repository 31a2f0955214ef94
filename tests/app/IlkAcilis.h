#pragma once
// A first start driven through the real windows: the start window's "Yönetim" opens the
// administration panel, which asks for the administrator password, then a user, the firm-year
// 2024ABC and the user's rights on it are made through the panel's windows; the login is refused
// with a wrong password and accepted with the right one, the firm page lists 2024ABC and "Giriş"
// hands over to the (fake) main window.
#include "app/admin/Form_KullaniciEkle.h"
#include "app/admin/Form_YeniFirmaEkle.h"
#include "app/admin/Form_YetkiEkle.h"
#include "app/admin/Form_YetkiGurubuEkle.h"
#include "app/admin/Form_Yonetim.h"
#include "app/admin/SplashYonetimi.h"
#include "tests/app/SplashOrtami.h"
#include "tests/app/YonetimOrtami.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace IlkAcilis {

inline QString FirmaSatirlari(QTreeWidget* t) {
    QStringList r;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        r << t->topLevelItem(i)->text(0) + t->topLevelItem(i)->text(1);
    return r.join(u',');
}

// Runs the first start on the start window of `o`, whose chosen location must not hold a management
// database yet; the design of new firm-years is the program's own, the firm's code is Kod.
inline void Calistir(SplashOrtami::TOrtam& o, const QString& Kod = QStringLiteral("ABC")) {
    using YonetimTest::PencereAcilinca;
    using YonetimTest::Tikla;
    using YonetimTest::Yaz;
    TSplashYonetimi yonetim(TestSupport::sourceDir() + QStringLiteral("/data/tasarim/FirmaYili.xml"));
    TSplash& s = o.Ac(&yonetim);
    auto* yonetimDugmesi = s.findChild<QPushButton*>(QStringLiteral("alt_Yönetim"));
    ASSERT_TRUE(yonetimDugmesi);

    bool goruldu = false;
    PencereAcilinca(QStringLiteral("TYonetim"), [&](QWidget& w) {
        auto& panel = static_cast<TYonetim&>(w);
        // A fresh management database: the administrator password comes first.
        ASSERT_EQ(panel.pcSayfalar->currentWidget(), panel.tsIlkParola);
        Yaz(panel.aIlkParola, QStringLiteral("Yönetici-1"));
        Yaz(panel.aIlkParolaTekrar, QStringLiteral("Yönetici-1"));
        Tikla(*panel.tsIlkParola, QStringLiteral("&Kaydet"));
        ASSERT_EQ(panel.pcSayfalar->currentWidget(), panel.tsGiris);

        PencereAcilinca(QStringLiteral("TKullaniciEkle"), [&](QWidget& d) {
            auto& k = static_cast<TKullaniciEkle&>(d);
            Yaz(k.aKullaniciKodu, QStringLiteral("5"));
            Yaz(k.aAdiSoyadi, QStringLiteral("Ayşe Yılmaz"));
            Yaz(k.aParola_NM, QStringLiteral("doğru"));
            Yaz(k.aParolaTekrar_NM, QStringLiteral("doğru"));
            Tikla(k, QStringLiteral("&Tamam"));
        });
        QTest::keyClick(&panel, Qt::Key_F1);
        ASSERT_EQ(panel.grKullanicilar->rowCount(), 1);

        panel.pcTanimlar->setCurrentWidget(panel.tabFirmalar);
        PencereAcilinca(QStringLiteral("TYeniFirmaEkle"), [&](QWidget& d) {
            auto& f = static_cast<TYeniFirmaEkle&>(d);
            Yaz(f.aCalismaYili, QStringLiteral("2024"));
            Yaz(f.aFirmaKod_BH, Kod);
            Yaz(f.aUnvan, QStringLiteral("Çağlar Ticaret Ltd. Şti."));
            Tikla(f, QStringLiteral("&Tamam"));
        });
        Tikla(*panel.tabFirmalar, QStringLiteral("Ekle"));
        ASSERT_EQ(panel.grListe->topLevelItemCount(), 1) << o.Mesajlar.Metinler.join('\n').toStdString();

        panel.pcTanimlar->setCurrentWidget(panel.TabYetkilendirme);
        PencereAcilinca(QStringLiteral("TYetkiGurubuEkle"), [&](QWidget& d) {
            Yaz(static_cast<TYetkiGurubuEkle&>(d).aGurupAdi, QStringLiteral("Muhasebe"));
            Tikla(d, QStringLiteral("&Tamam"));
        });
        Tikla(*panel.TabYetkilendirme, QStringLiteral("Ekle"));
        ASSERT_EQ(panel.grYetkiGruplari->count(), 1);
        QStringList firmalar;
        PencereAcilinca(QStringLiteral("TYetkiEkle"), [&](QWidget& d) {
            auto& y = static_cast<TYetkiEkle&>(d);
            for (int i = 0; i < y.aFirma->count(); ++i)
                firmalar << y.aFirma->itemData(i).toString();
            y.aKullanici->setCurrentIndex(y.aKullanici->findData(QStringLiteral("5")));
            y.aFirma->setCurrentIndex(y.aFirma->findData(Kod));
            y.aYetkiGurubu->setCurrentIndex(0);
            Tikla(y, QStringLiteral("&Tamam"));
        });
        QList<QPushButton*> ekle; // the group list's "Ekle", then the assignment list's
        for (QPushButton* b : panel.TabYetkilendirme->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Ekle")) ekle << b;
        ASSERT_EQ(ekle.size(), 2);
        QTest::mouseClick(ekle[1], Qt::LeftButton);
        EXPECT_EQ(firmalar, QStringList{Kod});
        EXPECT_EQ(panel.grYetkiListe->topLevelItemCount(), 1);
        goruldu = true;
        panel.reject();
    });
    QTest::mouseClick(yonetimDugmesi, Qt::LeftButton);
    ASSERT_TRUE(goruldu);
    EXPECT_TRUE(o.Mesajlar.Basliklar.isEmpty()) << o.Mesajlar.Metinler.join('\n').toStdString();

    // What the panel wrote: protected passwords, the seeded firm-year database.
    fb::Database& db = s.dbYonetim();
    EXPECT_TRUE(SplashOrtami::TOrtam::Deger(db, QStringLiteral("SELECT YONETICI_SIFRE FROM YONETICI"))
                    .startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_TRUE(SplashOrtami::TOrtam::Deger(db, QStringLiteral("SELECT PAROLA FROM KULLANICILAR"))
                    .startsWith(QStringLiteral("pbkdf2-sha256$")));
    {
        auto firma = TestSupport::databaseFor(YonetimIslemleri::FirmaYiliDosyasi(s.VeriKlasoru(), 2024, Kod));
        EXPECT_TRUE(firma->DBName.endsWith(QStringLiteral("/DATA/2024") + Kod + QStringLiteral(".FDB")));
        firma->Open();
        EXPECT_EQ(SplashOrtami::TOrtam::Deger(*firma, QStringLiteral("SELECT KODU FROM FIRMA")), Kod);
        for (const char* tablo : {"HESAPPLANI", "BANKA_LISTE", "VERGI_DAIRELERI", "ILILCE"})
            EXPECT_GT(
                SplashOrtami::TOrtam::Deger(*firma, QStringLiteral("SELECT COUNT(*) FROM %1").arg(tablo))
                    .toInt(),
                0)
                << tablo;
        firma->Close();
    }

    // The panel opens again behind the password now set.
    bool kapida = false;
    PencereAcilinca(QStringLiteral("TYonetim"), [&](QWidget& w) {
        auto& panel = static_cast<TYonetim&>(w);
        kapida = panel.pcSayfalar->currentWidget() == panel.tsOturumAc;
        Yaz(panel.aParola, QStringLiteral("Yönetici-1"));
        Tikla(*panel.tsOturumAc, QStringLiteral("&Giriş"));
        EXPECT_EQ(panel.pcSayfalar->currentWidget(), panel.tsGiris);
        panel.reject();
    });
    QTest::mouseClick(yonetimDugmesi, Qt::LeftButton);
    EXPECT_TRUE(kapida);

    // Login: refused with a wrong password, accepted with the right one.
    s.edKullaniciKodu()->setText(QStringLiteral("5"));
    s.edParola()->setText(QStringLiteral("yanlış"));
    QTest::mouseClick(s.btnGiris(), Qt::LeftButton);
    EXPECT_EQ(o.Mesajlar.Basliklar, QStringList{QStringLiteral("OTURUM AÇILAMADI")});
    EXPECT_EQ(s.AktifSayfa(), TSplash::spOturum);
    s.edKullaniciKodu()->setText(QStringLiteral(" 5 "));
    s.edParola()->setText(QStringLiteral("doğru"));
    // by the keyboard: Enter in the password moves to "Giriş", Enter there logs in
    QTest::keyClick(s.edParola(), Qt::Key_Return);
    QTest::keyClick(s.btnGiris(), Qt::Key_Return);
    EXPECT_EQ(o.Mesajlar.Basliklar.size(), 1);
    ASSERT_EQ(s.AktifSayfa(), TSplash::spFirmaListesi);
    EXPECT_EQ(FirmaSatirlari(s.tlFirmalar()), QStringLiteral("2024") + Kod);
    EXPECT_EQ(s.tlFirmalar()->topLevelItem(0)->text(2), QStringLiteral("Çağlar Ticaret Ltd. Şti."));
    EXPECT_EQ(s.KullaniciAdiSoyadi(QStringLiteral("5")), QStringLiteral("Ayşe Yılmaz"));

    QTest::mouseClick(s.btnFirmaGiris(), Qt::LeftButton);
    EXPECT_EQ(o.AnaPencere.Yuklendi, 1);
    EXPECT_EQ(o.AnaPencere.Yil, 2024);
    EXPECT_EQ(o.AnaPencere.FirmaKodu, Kod);
    EXPECT_FALSE(s.isVisible());
    o.Splash.reset(); // before the panel's owner goes
}

} // namespace IlkAcilis
