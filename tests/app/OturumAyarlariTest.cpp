// Workstation settings: location definitions, the conversion of earlier versions' folders, the first
// start, and passwords kept protected in the settings store.
#include "app/start/OturumAyarlari.h"
#include "app/start/Form_VeriKlasoruTanimi.h"

#include "core/lib/Sifreleyici.h"
#include "platform/crypto/SecretStore.h"
#include "platform/os/SettingsStore.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QUuid>
#include <gtest/gtest.h>

using namespace OturumAyarlari;

namespace {

// Covers how workstation settings are read, converted, protected and written back, and the window
// and the check for a location's folder. Each TDepo is a settings file and a secret store in a
// folder of its own, so no test sees another's locations or passwords. Tests put raw values into
// the store, call the functions under test on it, and look at the returned settings, the stored
// value or the file's text. A location is one value of five fields split by '|': folder, user,
// password, E or H for the default, and firm code.
struct TDepo {
    QString klasor =
        TestSupport::suiteTempDir() + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::Id128);
    std::unique_ptr<os::SettingsStore> depo;
    std::unique_ptr<crypto::SecretStore> kasa;
    TDepo() {
        QDir().mkpath(klasor);
        depo = std::make_unique<os::SettingsStore>(klasor + QStringLiteral("/ayarlar.ini"));
        kasa = std::make_unique<crypto::SecretStore>(klasor);
    }
    // Syncs first, since the store may still hold changes in memory, then reads the file itself:
    // the password checks are about what lands on the disk.
    QString DosyaMetni() {
        depo->sync();
        QFile f(depo->filePath());
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
};

} // namespace

TEST(KonumTanimi, AlanlarVeBaglantiTuru) {
    // tur is 0 for a local folder, 1 for an IP address and 2 for a computer name before the first
    // colon. A single letter there is a drive, so C:\VERI stays local; three number groups are no
    // IP address and count as a name; a port written after the address stays with it. Fields are
    // trimmed, " e " still means default, and absent fields come out empty.
    struct {
        const char* tanim;
        int tur;
        const char *ip, *bilgisayar, *yol, *kullanici, *firma;
        bool varsayilan;
    } const durumlar[] = {
        {"192.168.1.20:D:\\VERI|ali|x|E|2015DENEME", 1, "192.168.1.20", "", "D:\\VERI", "ali", "2015DENEME",
         true},
        {"SUNUCU:D:\\VERI", 2, "", "SUNUCU", "D:\\VERI", "", "", false},
        {"C:\\VERI||| e ", 0, "", "", "C:\\VERI", "", "", true},
        {"10.0.1:X|||H|", 2, "", "10.0.1", "X", "", "", false},
        {"/home/kavlor/veri", 0, "", "", "/home/kavlor/veri", "", "", false},
        {" 127.0.0.1/3050:/srv/veri | veli ", 1, "127.0.0.1/3050", "", "/srv/veri", "veli", "", false},
    };
    for (const auto& d : durumlar) {
        TKlasorOzellikleri o;
        KonumTanimiAyristir(QString::fromUtf8(d.tanim), o);
        SCOPED_TRACE(d.tanim);
        EXPECT_EQ(o.BaglantiTuru, d.tur);
        EXPECT_EQ(o.Ip, QString::fromUtf8(d.ip));
        EXPECT_EQ(o.BilgisayarAdi, QString::fromUtf8(d.bilgisayar));
        EXPECT_EQ(o.Yol, QString::fromUtf8(d.yol));
        EXPECT_EQ(o.KullaniciKodu, QString::fromUtf8(d.kullanici));
        EXPECT_EQ(o.VarsayilanFirmaKodu, QString::fromUtf8(d.firma));
        EXPECT_EQ(o.Varsayilan, d.varsayilan);
    }
}

TEST(KonumTanimi, EskiParolaBicimiVeKorunanBicim) {
    TDepo t;
    // The password holds the field separator and letters outside ASCII, both of which must come
    // through each form.
    const QString parola = QStringLiteral("Gizli|Şifre-ıİ");
    const QString eski = KonumParolasiKaristir(parola);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^([0-9A-F]{2})+$")).match(eski).hasMatch());
    EXPECT_EQ(KonumParolasiCoz(eski.toLower() + QStringLiteral("7")), parola); // case and a trailing digit
    const QString korunan = KonumParolasiSakla(parola, *t.kasa);
    // A separator inside the stored form would shift the default flag and the firm code to the
    // wrong fields.
    EXPECT_FALSE(korunan.contains(QLatin1Char('|')));
    EXPECT_FALSE(korunan.contains(parola));
    EXPECT_EQ(KonumParolasiAc(korunan, *t.kasa), parola);
    EXPECT_EQ(KonumParolasiAc(eski, *t.kasa), parola);
    // Neither form: no password (the fixed login then fails like a wrong one).
    EXPECT_EQ(KonumParolasiAc(QStringLiteral("düz metin"), *t.kasa), QString());
    EXPECT_EQ(KonumParolasiAc(QStringLiteral("ks1:bozuk"), *t.kasa), QString());
}

TEST(OturumAyarlari, IlkAcilistaYerelVeritabani) {
    TDepo t;
    // Reading also writes here: on an empty store Oku saves the local database as the first
    // location, with the folder passed in.
    const TOturumAyarlari a = Oku(*t.depo, *t.kasa, QStringLiteral("/veri/kavlor"));
    ASSERT_EQ(a.Konumlar.size(), 1);
    EXPECT_EQ(a.Konumlar[0].Ad, QStringLiteral("Yerel Veritabanı"));
    EXPECT_EQ(a.Konumlar[0].Klasor, QStringLiteral("/veri/kavlor"));
    EXPECT_TRUE(a.Konumlar[0].Varsayilan);
    EXPECT_EQ(a.VarsayilanKonum(), 0);
    EXPECT_EQ(t.depo->readString(VeritabanlariAnahtari(), QStringLiteral("Yerel Veritabanı")),
              QStringLiteral("/veri/kavlor|||E|"));
    // A second read writes nothing new.
    EXPECT_EQ(Oku(*t.depo, *t.kasa, QStringLiteral("/baska")).Konumlar[0].Klasor,
              QStringLiteral("/veri/kavlor"));
}

TEST(OturumAyarlari, EskiSurumunKlasorleriDonusturulur) {
    TDepo t;
    // The old layout kept one remembered login apart from the folders; the conversion gives it to
    // the first location, which also becomes the default.
    t.depo->writeBool(OturumBilgisiAnahtari(), QStringLiteral("Hatırla"), true);
    t.depo->writeString(OturumBilgisiAnahtari(), QStringLiteral("Kullanıcı No."), QStringLiteral("5"));
    t.depo->writeString(OturumBilgisiAnahtari(), QStringLiteral("Parola"),
                        QString::fromUtf8(Sifreleyici::Sifrele(0, QByteArrayLiteral("eskiParola"))));
    t.depo->writeString(OturumAyarlariAnahtari(), QStringLiteral("Yerel Yol"), QStringLiteral("C:\\VERI"));
    t.depo->writeString(OturumAyarlariAnahtari(), QStringLiteral("Konum 3"),
                        QStringLiteral("SUNUCU:D:\\VERI"));
    // The local folder becomes number 1 and "Konum 3" keeps its 3, so the numbers in the names can
    // have gaps. The folder passed in is not used, because the store already yields locations.
    const TOturumAyarlari a = Oku(*t.depo, *t.kasa, QStringLiteral("/yok"));
    ASSERT_EQ(a.Konumlar.size(), 2);
    EXPECT_EQ(a.Konumlar[0].Ad, QStringLiteral("Adsız Veritabanı 1"));
    EXPECT_EQ(a.Konumlar[0].Klasor, QStringLiteral("C:\\VERI"));
    EXPECT_EQ(a.Konumlar[0].KullaniciKodu, QStringLiteral("5"));
    EXPECT_EQ(a.Konumlar[0].Parola, QStringLiteral("eskiParola"));
    EXPECT_TRUE(a.Konumlar[0].Varsayilan);
    EXPECT_EQ(a.Konumlar[1].Ad, QStringLiteral("Adsız Veritabanı 3"));
    EXPECT_FALSE(a.Konumlar[1].Varsayilan);
    // The old values go once converted, so the next read finds nothing to convert.
    EXPECT_FALSE(t.depo->valueExists(OturumAyarlariAnahtari(), QStringLiteral("Yerel Yol")));
    EXPECT_FALSE(t.depo->valueExists(OturumAyarlariAnahtari(), QStringLiteral("Konum 3")));
    EXPECT_FALSE(t.DosyaMetni().contains(QStringLiteral("eskiParola")));
    EXPECT_FALSE(t.depo->valueExists(OturumBilgisiAnahtari(), QStringLiteral("Parola")));
    // No "Yerel Veritabanı" besides the converted ones.
    EXPECT_FALSE(t.depo->valueExists(VeritabanlariAnahtari(), QStringLiteral("Yerel Veritabanı")));
}

TEST(OturumAyarlari, YazmaParolayiKorurVeEskiBicimiYeniler) {
    TDepo t;
    t.depo->writeString(
        VeritabanlariAnahtari(), QStringLiteral("Eski"),
        QStringLiteral("SUNUCU:/veri|ali|%1|E|2015DENEME").arg(KonumParolasiKaristir(QStringLiteral("p1"))));
    TOturumAyarlari a = Oku(*t.depo, *t.kasa, QStringLiteral("/yok"));
    ASSERT_EQ(a.Konumlar.size(), 1);
    EXPECT_EQ(a.Konumlar[0].Parola, QStringLiteral("p1"));
    // A password given for a location whose user is only blanks; writing must drop it, as the
    // empty field 2 below shows.
    a.Konumlar << TVeriKonumu{QStringLiteral("Kullanıcısız"),
                              QStringLiteral("/yerel"),
                              QStringLiteral("  "),
                              QStringLiteral("yazılan"),
                              false,
                              QString()};
    a.YedeklemeGunSayisi = 7;
    ASSERT_TRUE(Yaz(*t.depo, *t.kasa, a));
    const QStringList eski =
        KonumAlanlari(*t.depo->readString(VeritabanlariAnahtari(), QStringLiteral("Eski")));
    EXPECT_TRUE(crypto::SecretStore::isProtected(eski[2]));
    EXPECT_EQ(eski[4], QStringLiteral("2015DENEME"));
    const QStringList bos =
        KonumAlanlari(*t.depo->readString(VeritabanlariAnahtari(), QStringLiteral("Kullanıcısız")));
    EXPECT_EQ(bos[2], QString());
    EXPECT_EQ(bos[3], QStringLiteral("H"));
    const QString metin = t.DosyaMetni();
    EXPECT_FALSE(metin.contains(QStringLiteral("p1|")));
    EXPECT_FALSE(metin.contains(QStringLiteral("yazılan")));
    const TOturumAyarlari b = Oku(*t.depo, *t.kasa, QStringLiteral("/yok"));
    EXPECT_EQ(b.Konumlar[0].Parola, QStringLiteral("p1"));
    EXPECT_EQ(b.YedeklemeGunSayisi, 7);
}

// The login writes the communication port and the firm's data version at every entry: a value the
// file already holds leaves the file alone (each write syncs it to the disk), a new one is written.
TEST(OturumAyarlari, GiristeAyniDegerDosyayaYenidenYazilmaz) {
    TDepo t;
    const QString firma = QStringLiteral("ABC");
    ASSERT_TRUE(IletisimPortuYaz(*t.depo, false));
    ASSERT_TRUE(FirmaVeritabaniVersiyonunuYaz(*t.depo, firma, 437));
    const QDateTime eski = QDateTime::currentDateTime().addDays(-3);
    // Dates the file three days back, so that a write shows up as a newer time. Without this a
    // rewrite within the same second would go unnoticed.
    auto eskit = [&] {
        QFile f(t.depo->filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(eski, QFileDevice::FileModificationTime));
    };
    // secsTo drops fractions of a second, so a file system that keeps whole seconds only does not
    // upset the comparison.
    auto dokunulmadi = [&] { return QFileInfo(t.depo->filePath()).lastModified().secsTo(eski) == 0; };
    // Each row is measured against the values the row before left, so their order matters. {true,
    // 437} changes only the port, {true, 438} only the version and {false, 439} both; a repeated
    // row must leave the file alone.
    const struct {
        bool Port;
        int Versiyon;
        bool Yazilir;
    } durumlar[] = {{false, 437, false}, {true, 437, true},  {true, 437, false},
                    {true, 438, true},   {false, 439, true}, {false, 439, false}};
    for (const auto& d : durumlar) {
        eskit();
        EXPECT_TRUE(IletisimPortuYaz(*t.depo, d.Port));
        EXPECT_TRUE(FirmaVeritabaniVersiyonunuYaz(*t.depo, firma, d.Versiyon));
        EXPECT_EQ(dokunulmadi(), !d.Yazilir) << d.Port << " " << d.Versiyon;
        EXPECT_EQ(IletisimPortuOku(*t.depo), d.Port);
        EXPECT_EQ(FirmaVeritabaniVersiyonu(*t.depo, firma), d.Versiyon);
        // What the file holds, read by a store of its own.
        const os::SettingsStore baska(t.depo->filePath());
        EXPECT_EQ(IletisimPortuOku(baska), d.Port);
        EXPECT_EQ(FirmaVeritabaniVersiyonu(baska, firma), d.Versiyon);
    }
    // Absent, the port reads as open; writing "open" then still writes it down.
    TDepo bos;
    ASSERT_FALSE(QFileInfo::exists(bos.depo->filePath()));
    // Whether a value is stored has to count, not only what is read: an absent port already reads
    // as true, and comparing the two would skip this write.
    EXPECT_TRUE(IletisimPortuYaz(*bos.depo, true));
    EXPECT_TRUE(QFileInfo::exists(bos.depo->filePath()));
    const os::SettingsStore yazilan(bos.depo->filePath());
    EXPECT_EQ(yazilan.readBool(OturumAyarlariAnahtari(), QString::fromUtf16(IletisimPortuDegeri)), true);
}

TEST(OturumAyarlari, AdKullaniliyorMu) {
    const QList<TVeriKonumu> k{{QStringLiteral("Merkez"), {}, {}, {}, true, {}},
                               {QStringLiteral("Şube"), {}, {}, {}, false, {}}};
    EXPECT_TRUE(KonumAdiKullaniliyor(k, QStringLiteral(" merkez ")));
    EXPECT_FALSE(KonumAdiKullaniliyor(k, QStringLiteral("Merkez"), 0)); // its own row
    // Leaving out row 0 does not hide the same name in row 1, so renaming the first location to
    // "Şube" is caught.
    EXPECT_TRUE(KonumAdiKullaniliyor(k, QStringLiteral("Şube"), 0));
    EXPECT_FALSE(KonumAdiKullaniliyor(k, QStringLiteral("Depo")));
}

TEST(OturumAyarlari, FirebirdParolasiKorunurVeDuzMetinOkunur) {
    TDepo t;
    ASSERT_TRUE(FirebirdParolasiniYaz(*t.depo, *t.kasa, QStringLiteral("sunucuParolasi")));
    EXPECT_FALSE(t.DosyaMetni().contains(QStringLiteral("sunucuParolasi")));
    EXPECT_EQ(FirebirdParolasi(*t.depo, *t.kasa), QStringLiteral("sunucuParolasi"));
    // The program's own user unless set; the server administrator only where the user sets it.
    EXPECT_EQ(FirebirdKullanicisi(*t.depo), QStringLiteral("KAVLOR"));
    EXPECT_TRUE(UygulamaKullanicisiAyri(*t.depo));
    EXPECT_EQ(FirebirdYoneticiKullanicisi(*t.depo), QStringLiteral("SYSDBA"));
}

TEST(KonumPenceresi, UzakBaglantiSatiriAcilincaPencereBuyur) {
    // The explanations wrap: a row shown below the connection kind must push them down, not slide
    // them over the password row.
    TVeriKlasoruTanimi_Sanal d;
    // A folder with no host before it opens as a local connection, so the height taken below is
    // the one without the remote row.
    d.Doldur(QStringLiteral("Ofis"), QStringLiteral("C:\\VERI"), QString(), QString(), QString());
    d.adjustSize();
    d.show();
    QCoreApplication::processEvents();
    const int once = d.height();
    // Goes to remote, to the other remote kind, back to local and to remote again; the last step
    // must be a remote one for the height check at the end.
    for (int tur : {1, 2, 0, 1}) {
        SCOPED_TRACE(tur);
        d.BaglantiTuruAyarla(tur);
        QCoreApplication::processEvents();
        QList<QRect> yerler;
        for (QWidget* w : d.findChildren<QWidget*>()) {
            // Hidden widgets are skipped, as their old geometry could give false overlaps.
            if (!w->isVisible() || !(qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w))) continue;
            // A widget's position is relative to its direct parent, so it is mapped to the dialog
            // before being compared.
            const QRect r(w->mapTo(&d, QPoint(0, 0)), w->size());
            EXPECT_TRUE(d.rect().contains(r)) << w->metaObject()->className();
            for (const QRect& o : yerler)
                EXPECT_FALSE(o.intersects(r)) << w->metaObject()->className();
            yerler << r;
        }
    }
    EXPECT_GT(d.height(), once);
}

TEST(KonumTanimi, KlasorYoluTamOlmaliKokOlamaz) {
    // A path is resolved before the root check, so "/home/.." is refused like "/", and a host
    // prefix is kept: sunucu:/srv/a/../veri gives sunucu:/srv/veri. A path with nothing to resolve
    // comes back unchanged, even with its trailing slash. A ".." in a Windows path is refused
    // instead of resolved. A host does not make a relative path complete, so sunucu:veri is
    // refused.
    struct {
        const char* Klasor;
        const char* Sonuc; // nullptr: refused
        const char* Neden;
    } const durumlar[] = {
        {"/home/ayse/veri", "/home/ayse/veri", ""},
        {"/home/ayse/veri/", "/home/ayse/veri/", ""},
        {"/home/ayse/eski/../veri", "/home/ayse/veri", ""},
        {"/home/./ayse//veri", "/home/ayse/veri", ""},
        {"sunucu:/srv/a/../veri", "sunucu:/srv/veri", ""},
        {"sunucu/3051:D:\\VERI", "sunucu/3051:D:\\VERI", ""},
        {"veri", nullptr, "göreli"},
        {"../veri", nullptr, "göreli"},
        {"sunucu:veri", nullptr, "göreli"},
        {"/", nullptr, "kökü"},
        {"/home/..", nullptr, "kökü"},
        {"//", nullptr, "kökü"},
        {"sunucu:C:\\", nullptr, "kökü"},
        {"sunucu:C:\\VERI\\..\\X", nullptr, "olamaz"},
        {"", nullptr, "yazılmamış"},
    };
    for (const auto& d : durumlar) {
        QString sonuc, hata;
        const bool tamam = OturumAyarlari::VeriKlasoruDenetle(QString::fromUtf8(d.Klasor), sonuc, &hata);
        EXPECT_EQ(tamam, d.Sonuc != nullptr) << d.Klasor << " " << hata.toStdString();
        // A refusal is checked by a fragment of its message, which tells the reasons apart without
        // fixing the whole wording.
        if (d.Sonuc)
            EXPECT_EQ(sonuc, QString::fromUtf8(d.Sonuc)) << d.Klasor;
        else
            EXPECT_TRUE(hata.contains(QString::fromUtf8(d.Neden))) << d.Klasor << " " << hata.toStdString();
    }
}
