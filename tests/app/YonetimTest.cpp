// The administration panel on a real management database and real firm-year databases, driven
// through its windows offscreen.
#include "app/admin/Form_KullaniciEkle.h"
#include "app/admin/Form_YeniFirmaEkle.h"
#include "app/admin/Form_YetkiEkle.h"
#include "app/admin/Form_YetkiGurubuEkle.h"
#include "app/admin/Form_Yonetim.h"
#include "core/schema/TohumVerisi.h"
#include "tests/app/YonetimOrtami.h"
#include "tests/support/PencereDenetimi.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/YetkiKontrol.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace YonetimTest;
using namespace YonetimIslemleri;

namespace {

QStringList Agac(QTreeWidget* t) {
    QStringList r;
    for (QTreeWidgetItemIterator it(t); *it; ++it) {
        int derinlik = 0;
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++derinlik;
        QStringList sutunlar;
        for (int s = 0; s < t->columnCount(); ++s)
            if (!(*it)->text(s).isEmpty()) sutunlar << (*it)->text(s);
        r << QString(derinlik * 2, u' ') + sutunlar.join(u'|');
    }
    return r;
}

} // namespace

// A first start in an empty data folder: the administrator password is asked first, then a user,
// the firm-year 2024ABC (refusing "../x" on the way), a right group and an assignment are made
// through the panel's own windows.
TEST(YonetimPaneli, FirstStartThroughThePanelsWindows) {
    TOrtam o;
    YetkiKontrol::YetkiEkranlariniTemizle();
    ModulKaydi::YetkileriTanit();
    TYonetim panel(*o.Yonetim, o.Ortam);
    bool panelAcildi = false;
    QByteArray resim;
    {
        QImage i(8, 8, QImage::Format_RGB32);
        i.fill(Qt::blue);
        QBuffer b(&resim);
        b.open(QIODevice::WriteOnly);
        i.save(&b, "PNG");
    }
    PencereAcilinca(QStringLiteral("TYonetim"), [&](QWidget&) {
        ASSERT_EQ(panel.pcSayfalar->currentWidget(), panel.tsIlkParola); // no administrator yet
        Yaz(panel.aIlkParola, QStringLiteral("Yönetici-1"));
        Yaz(panel.aIlkParolaTekrar, QStringLiteral("Yönetici-1"));
        QTest::keyClick(panel.aIlkParolaTekrar, Qt::Key_Return); // Enter saves, as "Kaydet" does
        ASSERT_EQ(panel.pcSayfalar->currentWidget(), panel.tsGiris);

        // A user, added with F1 on the users tab.
        PencereAcilinca(QStringLiteral("TKullaniciEkle"), [&](QWidget& w) {
            auto& d = static_cast<TKullaniciEkle&>(w);
            Yaz(d.aKullaniciKodu, QStringLiteral("AYSE"));
            Yaz(d.aAdiSoyadi, QStringLiteral("Ayşe Çağlar"));
            Yaz(d.aParola_NM, QStringLiteral("gizli-parola"));
            Yaz(d.aParolaTekrar_NM, QStringLiteral("gizli-parola"));
            d.ResimAta("kırık resim"); // not a picture: not kept
            EXPECT_TRUE(d.Resim().isEmpty());
            d.ResimAta(resim);
            Tikla(d, QStringLiteral("&Tamam"));
        });
        QTest::keyClick(&panel, Qt::Key_F1);
        ASSERT_EQ(panel.grKullanicilar->rowCount(), 1);
        EXPECT_EQ(panel.grKullanicilar->item(0, 1)->text(), "Ayşe Çağlar");
        EXPECT_EQ(panel.grKullanicilar->item(0, 2)->text(), "Evet"); // no choice made: "Evet"

        // The firm-year: "../x" is refused with a message, then ABC opens.
        panel.pcTanimlar->setCurrentWidget(panel.tabFirmalar);
        PencereAcilinca(QStringLiteral("TYeniFirmaEkle"), [&](QWidget& w) {
            auto& d = static_cast<TYeniFirmaEkle&>(w);
            Yaz(d.aCalismaYili, QStringLiteral("2024"));
            Yaz(d.aFirmaKod_BH, QStringLiteral("../x"));
            Yaz(d.aUnvan, QStringLiteral("Çağlar Ticaret Ltd. Şti."));
            o.Ekran.Mesajlar.clear();
            Tikla(d, QStringLiteral("&Tamam"));
            EXPECT_TRUE(d.isVisible());
            ASSERT_EQ(o.Ekran.Mesajlar.size(), 1);
            EXPECT_TRUE(o.Ekran.Mesajlar[0].startsWith(
                QStringLiteral("GEÇERSİZ FİRMA KODU: Firma kodu boşluk, yol ayırıcı")));
            Yaz(d.aFirmaKod_BH, QStringLiteral("ABC"));
            Tikla(d, QStringLiteral("&Tamam"));
        });
        Tikla(*panel.tabFirmalar, QStringLiteral("Ekle"));
        EXPECT_EQ(Agac(panel.grListe), QStringList({"2024", "  2024|ABC|Çağlar Ticaret Ltd. Şti."}));

        // A right group saved unchanged, then the assignment of AYSE to it on ABC. Entering the tab
        // puts the keyboard on the group list.
        panel.pcTanimlar->setCurrentWidget(panel.TabYetkilendirme);
        EXPECT_EQ(panel.focusWidget(), panel.grYetkiGruplari);
        PencereAcilinca(QStringLiteral("TYetkiGurubuEkle"), [&](QWidget& w) {
            auto& d = static_cast<TYetkiGurubuEkle&>(w);
            Yaz(d.aGurupAdi, QStringLiteral("Muhasebe"));
            Tikla(d, QStringLiteral("&Tamam"));
        });
        Tikla(*panel.TabYetkilendirme, QStringLiteral("Ekle"));
        ASSERT_EQ(panel.grYetkiGruplari->count(), 1);
        PencereAcilinca(QStringLiteral("TYetkiEkle"), [&](QWidget& w) {
            auto& d = static_cast<TYetkiEkle&>(w);
            d.aKullanici->setCurrentIndex(d.aKullanici->findData(QStringLiteral("AYSE")));
            d.aFirma->setCurrentIndex(d.aFirma->findData(QStringLiteral("ABC")));
            d.aYetkiGurubu->setCurrentIndex(0);
            Tikla(d, QStringLiteral("&Tamam"));
        });
        QList<QPushButton*> ekle; // the group list's "Ekle", then the assignment list's
        for (QPushButton* b : panel.TabYetkilendirme->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Ekle")) ekle << b;
        ASSERT_EQ(ekle.size(), 2);
        QTest::mouseClick(ekle[1], Qt::LeftButton);
        EXPECT_EQ(Agac(panel.grYetkiListe),
                  QStringList({"Ayşe Çağlar", "  Muhasebe", "    Çağlar Ticaret Ltd. Şti."}));
        panelAcildi = true;
        panel.reject();
    });
    panel.Goster();
    ASSERT_TRUE(panelAcildi);

    // What the windows wrote.
    EXPECT_TRUE(TOrtam::Deger(*o.Yonetim, "SELECT PAROLA FROM KULLANICILAR").startsWith("pbkdf2-sha256$"));
    EXPECT_TRUE(
        TOrtam::Deger(*o.Yonetim, "SELECT YONETICI_SIFRE FROM YONETICI").startsWith("pbkdf2-sha256$"));
    TKullanici k;
    EXPECT_TRUE(KullaniciDogrula(*o.Yonetim, QStringLiteral("AYSE"), QStringLiteral("gizli-parola"), &k));
    EXPECT_EQ(k.AdiSoyadi, "Ayşe Çağlar");
    EXPECT_FALSE(KullaniciDogrula(*o.Yonetim, QStringLiteral("AYSE"), QStringLiteral("yanlış")));
    EXPECT_EQ(KullaniciResmi(*o.Yonetim, QStringLiteral("AYSE")), resim);
    const QByteArray bos;
    KullaniciKaydet(*o.Yonetim, false, QStringLiteral("AYSE"), k.AdiSoyadi, QString(), k.Entegre, &bos);
    EXPECT_TRUE(KullaniciResmi(*o.Yonetim, QStringLiteral("AYSE")).isEmpty()); // an empty picture clears it
    const QString dosya = o.Klasor() + QStringLiteral("/DATA/2024ABC.FDB");
    ASSERT_TRUE(QFileInfo::exists(dosya));
    EXPECT_FALSE(QFileInfo::exists(o.Klasor() + QStringLiteral("/x.FDB")));
    auto firma = TestSupport::databaseFor(dosya);
    firma->Open();
    EXPECT_EQ(TOrtam::Deger(*firma, "SELECT KODU || '|' || UNVANI FROM FIRMA"),
              "ABC|Çağlar Ticaret Ltd. Şti.");
    for (const char* tablo : {"GELIR", "GIDER", "ILILCE", "VERGI_DAIRELERI", "BANKA_LISTE", "GRUPLAR",
                              "HESAPPLANI", "UYEHESAPPLANI"})
        EXPECT_GT(TOrtam::Deger(*firma, QStringLiteral("SELECT COUNT(*) FROM %1").arg(tablo)).toInt(), 0)
            << tablo;
    EXPECT_EQ(TOrtam::Deger(*firma, "SELECT VERSION FROM DBVERSION"), "437");
    firma->Close();
    // The new group holds the program-wide full right and the non-screen items, nothing else.
    EXPECT_EQ(TOrtam::Deger(*o.Yonetim, "SELECT COUNT(*) FROM YETKI_DETAY WHERE MODUL_KODU IS NOT NULL"),
              "1");
    EXPECT_EQ(TOrtam::Deger(*o.Yonetim,
                            "SELECT MODUL_KODU || EKRAN_KODU || TAM_YETKI || ERISIM FROM YETKI_DETAY "
                            "WHERE MODUL_KODU IS NOT NULL"),
              "0010");

    // The start window's list: every year of the firm the user has a right on.
    o.Calistir(
        QStringLiteral("INSERT INTO FIRMALAR (YIL, FIRMA_KODU, UNVANI) VALUES (2023, 'ABC', 'Çağlar Eski')"));
    o.Calistir(
        QStringLiteral("INSERT INTO FIRMALAR (YIL, FIRMA_KODU, UNVANI) VALUES (2024, 'XYZ', 'Başka')"));
    QList<TFirmaYili> liste;
    int odak = -2;
    EXPECT_TRUE(
        FirmaListesiniDoldur(*o.Yonetim, QStringLiteral("AYSE"), QStringLiteral("2023ABC"), liste, &odak));
    QStringList yillar;
    for (const auto& f : liste)
        yillar << QString::number(f.Yil) + f.FirmaKodu;
    yillar.sort();
    EXPECT_EQ(yillar, QStringList({"2023ABC", "2024ABC"}));
    EXPECT_EQ(QString::number(liste[odak].Yil) + liste[odak].FirmaKodu, "2023ABC");
    EXPECT_FALSE(
        FirmaListesiniDoldur(*o.Yonetim, QStringLiteral("AYSE"), QStringLiteral("2023abc"), liste, &odak));
    EXPECT_EQ(odak, 0);
    EXPECT_FALSE(FirmaListesiniDoldur(*o.Yonetim, QStringLiteral("YOK"), QString(), liste, &odak));
    EXPECT_EQ(odak, -1);
}

// Ticking a module row ticks that box on the module's screens, and clearing it clears them; the
// program-wide row stays as it is. The screens are listed under their Turkish titles.
TEST(YetkiGrubuPenceresi, AModuleRowTicksItsScreens) {
    YetkiKontrol::YetkiEkranlariniTemizle();
    ModulKaydi::YetkileriTanit();
    TYetkiGurubuEkle d;
    d.Yeni = true;
    d.AgaciDoldur();
    QTreeWidgetItem* kok = d.YetkiListesi->topLevelItem(0);
    QTreeWidgetItem* cari = nullptr;
    for (int i = 0; i < kok->childCount(); ++i)
        if (kok->child(i)->text(TYetkiGurubuEkle::sAd) == QStringLiteral("CARİ HESAPLAR"))
            cari = kok->child(i);
    ASSERT_NE(cari, nullptr);
    ASSERT_GT(cari->childCount(), 1);
    cari->setCheckState(TYetkiGurubuEkle::sErisim, Qt::Checked);
    for (int i = 0; i < cari->childCount(); ++i) {
        EXPECT_EQ(cari->child(i)->checkState(TYetkiGurubuEkle::sErisim), Qt::Checked) << i;
        EXPECT_EQ(cari->child(i)->checkState(TYetkiGurubuEkle::sSil), Qt::Unchecked) << i;
    }
    int satirlar = 0;
    for (const TYetkiDetayi& r : d.Detaylar())
        if (r.ModulKodu == 10) {
            ++satirlar;
            EXPECT_TRUE(r.Erisim && !r.TamYetki && !r.Sil);
        }
    EXPECT_EQ(satirlar, cari->childCount() + 1);
    EXPECT_EQ(kok->checkState(TYetkiGurubuEkle::sErisim), Qt::Unchecked);
    cari->setCheckState(TYetkiGurubuEkle::sErisim, Qt::Unchecked);
    EXPECT_EQ(cari->child(0)->checkState(TYetkiGurubuEkle::sErisim), Qt::Unchecked);
    // a screen's own box leaves its module row alone
    cari->child(0)->setCheckState(TYetkiGurubuEkle::sYazdir, Qt::Checked);
    EXPECT_EQ(cari->checkState(TYetkiGurubuEkle::sYazdir), Qt::Unchecked);
    EXPECT_EQ(cari->child(1)->checkState(TYetkiGurubuEkle::sYazdir), Qt::Unchecked);
    // the screens under their titles in Turkish letters
    QStringList adlar;
    for (QTreeWidgetItemIterator it(d.YetkiListesi); *it; ++it)
        adlar << (*it)->text(TYetkiGurubuEkle::sAd);
    EXPECT_TRUE(adlar.contains(QStringLiteral("Banka Hızlı Listesi")));
    EXPECT_TRUE(adlar.contains(QStringLiteral("Alınan Çek Çıkış Avukat")));
    EXPECT_FALSE(adlar.contains(QStringLiteral("Banka Hizli Listesi")));
    YetkiKontrol::YetkiEkranlariniTemizle();
}

// Alt+letter reaches one item on each page of the panel and in each of its dialogs.
TEST(YonetimPaneli, EachPageHasDistinctMnemonics) {
    TOrtam o;
    YetkiKontrol::YetkiEkranlariniTemizle();
    ModulKaydi::YetkileriTanit();
    TYonetim panel(*o.Yonetim, o.Ortam);
    QStringList cakisanlar;
    auto denetle = [&](QWidget* w, const QString& yer) {
        for (const QString& c : TestSupport::CakisanMnemonikler(w))
            cakisanlar << yer + QStringLiteral(" → ") + c;
    };
    PencereAcilinca(QStringLiteral("TYonetim"), [&](QWidget&) {
        for (int s = 0; s < panel.pcSayfalar->count(); ++s) {
            panel.pcSayfalar->setCurrentIndex(s);
            if (panel.pcSayfalar->currentWidget() != panel.tsGiris) {
                denetle(&panel, QString::number(s));
                continue;
            }
            for (int t = 0; t < panel.pcTanimlar->count(); ++t) {
                panel.pcTanimlar->setCurrentIndex(t);
                denetle(&panel, panel.pcTanimlar->tabText(t));
            }
        }
        panel.reject();
    });
    panel.Goster();
    TKullaniciEkle kullanici;
    TYeniFirmaEkle firma;
    TYetkiEkle yetki;
    TYetkiGurubuEkle grup;
    for (QDialog* d : std::initializer_list<QDialog*>{&kullanici, &firma, &yetki, &grup}) {
        d->show();
        denetle(d, d->objectName());
        d->hide();
    }
    EXPECT_EQ(cakisanlar.join(u'\n').toStdString(), "");
}

// Enter confirms: in the gate's password field it logs in, in the user dialog it saves (the
// dialog's default button is "&Tamam", not the picture button that comes first). A blank user code
// is refused with a message and the dialog stays.
TEST(YonetimPaneli, EnterConfirmsAndABlankUserCodeIsRefused) {
    TOrtam o;
    YoneticiParolasiDegistir(*o.Yonetim, QStringLiteral("yönetici"));
    TYonetim panel(*o.Yonetim, o.Ortam);
    // Should Enter open the picture's file dialog, it is closed at once and the user is not saved.
    QTimer dosyaDialogu;
    QObject::connect(&dosyaDialogu, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) d->reject();
    });
    dosyaDialogu.start(50);
    bool girildi = false, bosKodReddedildi = false;
    PencereAcilinca(QStringLiteral("TYonetim"), [&](QWidget&) {
        Yaz(panel.aParola, QStringLiteral("yönetici"));
        QTest::keyClick(panel.aParola, Qt::Key_Return);
        girildi = panel.pcSayfalar->currentWidget() == panel.tsGiris;
        if (!girildi) {
            panel.reject();
            return;
        }
        PencereAcilinca(QStringLiteral("TKullaniciEkle"), [&](QWidget& w) {
            auto& d = static_cast<TKullaniciEkle&>(w);
            Yaz(d.aKullaniciKodu, QStringLiteral("   "));
            Yaz(d.aAdiSoyadi, QStringLiteral("Boş Kod"));
            o.Ekran.Mesajlar.clear();
            Tikla(d, QStringLiteral("&Tamam"));
            bosKodReddedildi =
                d.isVisible() &&
                o.Ekran.Mesajlar == QStringList{QStringLiteral("DİKKAT: Kullanıcı Kodu Boş bırakılamaz")};
            Yaz(d.aKullaniciKodu, QStringLiteral("ALI"));
            Yaz(d.aAdiSoyadi, QStringLiteral("Ali Veli"));
            QTest::keyClick(d.aAdiSoyadi, Qt::Key_Return);
            if (d.isVisible()) d.reject();
        });
        QTest::keyClick(&panel, Qt::Key_F1);
        panel.reject();
    });
    panel.Goster();
    EXPECT_TRUE(girildi);
    EXPECT_TRUE(bosKodReddedildi) << o.Ekran.Mesajlar.join(u'\n').toStdString();
    const QList<TKullanici> kullanicilar = Kullanicilar(*o.Yonetim);
    ASSERT_EQ(kullanicilar.size(), 1);
    EXPECT_EQ(kullanicilar[0].Kod, QStringLiteral("ALI"));
    EXPECT_THROW(KullaniciKaydet(*o.Yonetim, true, QStringLiteral(" "), QStringLiteral("X"), QString(),
                                 QStringLiteral("Evet")),
                 EYonetimHatasi);
}
