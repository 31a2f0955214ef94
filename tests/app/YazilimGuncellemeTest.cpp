// The software update against a local HTTPS server: the index, the download and the signature
// check; a tampered or unsigned file is deleted and nothing starts. The dialog shows the download's
// progress, ends the program only after a checked setup started, and reports a refused download.
#include "modules/tools/YazilimGuncelleme.h"
#include "app/start/VersiyonKontrolUnit.h"
#include "modules/tools/screens/Form_YazilimGuncelleme.h"
#include "tests/app/SplashOrtami.h"
#include "tests/platform/net/TestServers.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace {

// Runs the updater and its dialog against a local HTTPS server, with a fresh RSA key pair for each
// test. The key's public half goes into the settings as PEM text and its private half signs the
// served file. The server's handlers read the fixture's members, so a test shapes a run by
// changing the file, signature, index or status before it starts the download. Starting the setup
// and ending the program are callbacks, which the tests replace with counters so that neither
// really happens.
struct TAnahtar {
    EVP_PKEY* Anahtar = EVP_RSA_gen(2048);
    ~TAnahtar() { EVP_PKEY_free(Anahtar); }
    QByteArray Acik() const {
        BIO* b = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(b, Anahtar);
        char* p = nullptr;
        const long n = BIO_get_mem_data(b, &p);
        // BIO_get_mem_data only lends a pointer into the BIO's own memory, so the bytes are copied
        // before BIO_free releases them.
        QByteArray s(p, int(n));
        BIO_free(b);
        return s;
    }
    // Signs with SHA-256 in the two steps OpenSSL asks for. The call with a null buffer gives the
    // largest signature size, 256 bytes for this 2048-bit key. The second call writes the
    // signature and sets n to the length used, to which the result is then cut.
    QByteArray Imzala(const QByteArray& Veri) const {
        EVP_MD_CTX* c = EVP_MD_CTX_new();
        size_t n = 0;
        EVP_DigestSignInit(c, nullptr, EVP_sha256(), nullptr, Anahtar);
        EVP_DigestSign(c, nullptr, &n, reinterpret_cast<const unsigned char*>(Veri.constData()),
                       size_t(Veri.size()));
        QByteArray s(int(n), '\0');
        EVP_DigestSign(c, reinterpret_cast<unsigned char*>(s.data()), &n,
                       reinterpret_cast<const unsigned char*>(Veri.constData()), size_t(Veri.size()));
        EVP_MD_CTX_free(c);
        s.resize(int(n));
        return s;
    }
};

class YazilimGuncellemeTest : public testing::Test {
public:
    void SetUp() override {
        // Static, so one certificate serves the whole run, while server, key and target folder are
        // new for each test.
        static const Certificate sertifika;
        cert = sertifika.certFile;
        sunucu = std::make_unique<LocalServer<httplib::SSLServer>>(
            sertifika.certFile.toLocal8Bit().constData(), sertifika.keyFile.toLocal8Bit().constData());
        // The handlers capture this and build the reply when a request comes in, so values set
        // after SetUp still count.
        sunucu->server.Get("/indeks.txt", [this](const httplib::Request&, httplib::Response& r) {
            r.set_content(indeks.toStdString(), "text/plain");
        });
        sunucu->server.Get("/dosyalar/kurulum.bin", [this](const httplib::Request&, httplib::Response& r) {
            r.status = dosyaDurumu;
            r.set_content(dosya.toStdString(), "application/octet-stream");
        });
        sunucu->server.Get("/dosyalar/kurulum.bin.sig",
                           [this](const httplib::Request&, httplib::Response& r) {
                               r.set_content(imza.toStdString(), "application/octet-stream");
                           });
        sunucu->start();
        // A comment line, one key with blanks around the equals sign and one without: the parser
        // has to take all of them.
        indeks =
            "# yorum\nKURULUM_DOSYASI = kurulum.bin\nKURULUM_ADRESI=" + sunucu->url("/dosyalar/", "https") +
            "\n";
    }
    TGuncellemeAyarlari Ayarlar() const {
        TGuncellemeAyarlari a;
        a.IndeksAdresi = QString::fromLatin1(sunucu->url("/indeks.txt", "https"));
        a.ImzaAnahtari = anahtar.Acik();
        // The test server's own certificate is handed over as the trusted CA file; no public
        // authority vouches for it.
        a.CaDosyasi = cert;
        a.HedefKlasor = dir.path();
        return a;
    }

    TAnahtar anahtar;
    QString cert;
    QTemporaryDir dir;
    std::unique_ptr<LocalServer<httplib::SSLServer>> sunucu;
    QByteArray indeks, dosya = "kurulum programı", imza;
    int dosyaDurumu = 200;
};

TEST_F(YazilimGuncellemeTest, ImzasiTutanDosyaBaslar) {
    imza = anahtar.Imzala(dosya);
    TYazilimGuncelleyici g(Ayarlar());
    QStringList baslayan;
    // Stands in for launching the setup: it notes the path it is given and reports success.
    g.Baslat = [&](const QString& d) {
        baslayan << d;
        return true;
    };
    ASSERT_TRUE(g.GuncellemeyiIndir()) << g.Durum.toStdString();
    // The list must hold exactly one path, so this also shows that the setup started only once.
    // The file name comes from the index and the folder from the settings.
    EXPECT_EQ(baslayan, QStringList{dir.filePath(QStringLiteral("kurulum.bin"))});
}

TEST_F(YazilimGuncellemeTest, DegistirilmisYaDaImzasizDosyaSilinirHicbirSeyBaslamaz) {
    // Signed before the file changes, so the signature covers the old bytes. The first case uses
    // this state as it is.
    imza = anahtar.Imzala(dosya);
    dosya += "!"; // tampered on the way
    TAnahtar baska;
    struct Durum {
        const char* Ad;
        std::function<void(YazilimGuncellemeTest&, TGuncellemeAyarlari&)> Hazirla;
    };
    // The two later cases sign the changed file anew, so the content matches the signature and the
    // key alone decides: once a foreign key signed, once the settings hold no key at all.
    const Durum durumlar[] = {{"tampered", [](YazilimGuncellemeTest&, TGuncellemeAyarlari&) {}},
                              {"other key", [&](YazilimGuncellemeTest& t,
                                                TGuncellemeAyarlari&) { t.imza = baska.Imzala(t.dosya); }},
                              {"no key set", [](YazilimGuncellemeTest& t, TGuncellemeAyarlari& a) {
                                   t.imza = t.anahtar.Imzala(t.dosya);
                                   a.ImzaAnahtari.clear();
                               }}};
    for (const Durum& d : durumlar) {
        TGuncellemeAyarlari a = Ayarlar();
        d.Hazirla(*this, a);
        TYazilimGuncelleyici g(a);
        int baslayan = 0;
        // Counts the call and returns true in one expression, as a successful start would.
        g.Baslat = [&](const QString&) { return ++baslayan > 0; };
        EXPECT_FALSE(g.GuncellemeyiIndir()) << d.Ad;
        EXPECT_EQ(baslayan, 0) << d.Ad;
        EXPECT_FALSE(QFile::exists(g.IndirilenExe)) << d.Ad;
    }
}

TEST_F(YazilimGuncellemeTest, PencereIlerlemeyiGosterirProgramYalnizcaDogrulanmisKurulumlaBiter) {
    using namespace VersiyonKontrolUnit;
    TSonDegisiklikListesi& notlar = SonDegisiklikListesi();
    const TSonDegisiklikListesi eski = notlar;
    notlar.Clear();
    // With an empty list the start button would only disable itself, so one entry is needed to get
    // a download going.
    notlar.Add() = {QStringLiteral("9.0.0"), TDateTime::fromQDate(QDate(2026, 12, 1)), {}};
    SplashOrtami::TMesajlar mesajlar;
    // 3 MiB, which the progress line shows as 3 072 Kb.
    dosya = QByteArray(3 * 1024 * 1024, 'k');

    struct Sonuc {
        int Baslayan = 0, Sonlanan = 0;
        QStringList Durumlar;
    };
    // Runs one dialog from show to the end of the download and returns what happened. The hooks
    // have to be in place before GuncellemeyiBaslat, which does the whole run before it returns.
    const auto dene = [&](TYazilimGuncelleme_Sanal& d) {
        Sonuc s;
        d.Guncelleyici.Baslat = [&](const QString&) { return ++s.Baslayan > 0; };
        d.ProgramiSonlandir = [&] { ++s.Sonlanan; };
        // The dialog's own progress handler is kept and called first, so the label already holds
        // the new text when it is read below.
        auto ilerleme = d.Guncelleyici.Ilerleme;
        d.Guncelleyici.Ilerleme = [&, ilerleme](int64_t a, int64_t t) {
            ilerleme(a, t);
            // Only the final step is recorded. A total of 0 is left out, since 0 of 0 would
            // otherwise look like a finished download.
            if (t > 0 && a == t) s.Durumlar << d.lblDurum()->text();
        };
        d.show();
        d.GuncellemeyiBaslat();
        return s;
    };
    {
        imza = anahtar.Imzala(dosya);
        TYazilimGuncelleme_Sanal d(Ayarlar());
        const Sonuc s = dene(d);
        EXPECT_EQ(s.Baslayan, 1);
        EXPECT_EQ(s.Sonlanan, 1) << "the program gives way to the started setup";
        EXPECT_FALSE(d.isVisible());
        ASSERT_FALSE(s.Durumlar.isEmpty());
        EXPECT_TRUE(s.Durumlar.last().startsWith(QStringLiteral("İndirilen: 3 072 Kb / 3 072 Kb   %: 100")))
            << s.Durumlar.last().toStdString();
        EXPECT_EQ(d.IndirmeDurumu()->value(), d.IndirmeDurumu()->maximum());
    }
    {
        imza = anahtar.Imzala(dosya + "?"); // the file is not what was signed
        TYazilimGuncelleme_Sanal d(Ayarlar());
        const Sonuc s = dene(d);
        EXPECT_EQ(s.Baslayan, 0);
        EXPECT_EQ(s.Sonlanan, 0) << "the program keeps running";
        EXPECT_FALSE(QFile::exists(d.Guncelleyici.IndirilenExe));
        EXPECT_TRUE(d.lblDurum()->text().contains(QStringLiteral("dosya silindi")));
        EXPECT_TRUE(d.btnBaslat()->isEnabled()) << "the user can try again";
        // The failed check is told in the label, not in a message box. The three runs share this
        // recorder, so the empty list covers the first run too and lets the last one compare the
        // whole list.
        EXPECT_TRUE(mesajlar.Basliklar.isEmpty());
    }
    {
        // Only the setup file answers 404; the index is still served as before.
        dosyaDurumu = 404;
        TYazilimGuncelleme_Sanal d(Ayarlar());
        const Sonuc s = dene(d);
        EXPECT_EQ(s.Baslayan + s.Sonlanan, 0);
        EXPECT_EQ(mesajlar.Basliklar, QStringList({QStringLiteral("HATA")}));
        EXPECT_EQ(mesajlar.Metinler, QStringList({QStringLiteral("Güncelleme işlemi tamamlanamadı.")}));
        EXPECT_TRUE(d.isVisible()) << "the dialog stays";
    }
    notlar = eski;
}

TEST(YazilimGuncellemeDurumu, IndirmeSatiri) {
    // 1536 of 6144 Kb is 25 %. 3723000 ms are 3723 s, or 01:02:03, and 1536 / 3723 gives a speed
    // of 0.41.
    EXPECT_EQ(
        IndirmeDurumMetni(1536 * 1024, 6144 * 1024, 3723000),
        QStringLiteral("İndirilen: 1 536 Kb / 6 144 Kb   %:  25   Hız:   0.41Kbps  Geçen Süre: 01:02:03"));
    // 512 bytes are less than one Kb and show as 0. Total and elapsed time are both zero here, and
    // the percentage and the speed must come out as 0 instead of failing on the division.
    EXPECT_EQ(IndirmeDurumMetni(512, 0, 0),
              QStringLiteral("İndirilen: 0 Kb / 0 Kb   %:   0   Hız:   0.00Kbps  Geçen Süre: 00:00:00"));
}

TEST_F(YazilimGuncellemeTest, IndeksVeAdres) {
    TGuncellemeAyarlari a;
    // The line without an equals sign is skipped, and the address may stand before the file name.
    // Without an address there is no result at all.
    const auto i = GuncellemeIndeksiniCoz("KURULUM_ADRESI=https://x/y/\nBOZUK\nKURULUM_DOSYASI=a.exe\n", a);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->Adres(), QStringLiteral("https://x/y/a.exe")) << "no second /";
    EXPECT_FALSE(GuncellemeIndeksiniCoz("KURULUM_DOSYASI=a.exe\n", a));

    // An index that lacks the address ends with the same message as a server that cannot be
    // reached.
    indeks = "KURULUM_DOSYASI=kurulum.bin\n";
    TYazilimGuncelleyici g(Ayarlar());
    EXPECT_FALSE(g.GuncellemeyiIndir());
    EXPECT_EQ(g.Durum,
              QStringLiteral("Sunucuya erişim sağlanamadı, lütfen internet bağlantınızı kontrol edin."));
    TGuncellemeAyarlari duz = Ayarlar();
    duz.IndeksAdresi.replace(QStringLiteral("https:"), QStringLiteral("http:"));
    TYazilimGuncelleyici g2(duz);
    EXPECT_FALSE(g2.GuncellemeyiIndir()) << "plain http is refused";
}

} // namespace
