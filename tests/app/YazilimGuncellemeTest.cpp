// The software update against a local HTTPS server: the index, the download and the signature
// check; a tampered or unsigned file is deleted and nothing starts.
#include "app/YazilimGuncelleme.h"
#include "tests/platform/net/TestServers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace {

struct TAnahtar {
    EVP_PKEY* Anahtar = EVP_RSA_gen(2048);
    ~TAnahtar() { EVP_PKEY_free(Anahtar); }
    QByteArray Acik() const {
        BIO* b = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(b, Anahtar);
        char* p = nullptr;
        const long n = BIO_get_mem_data(b, &p);
        QByteArray s(p, int(n));
        BIO_free(b);
        return s;
    }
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
        static const Certificate sertifika;
        cert = sertifika.certFile;
        sunucu = std::make_unique<LocalServer<httplib::SSLServer>>(
            sertifika.certFile.toLocal8Bit().constData(), sertifika.keyFile.toLocal8Bit().constData());
        sunucu->server.Get("/indeks.txt", [this](const httplib::Request&, httplib::Response& r) {
            r.set_content(indeks.toStdString(), "text/plain");
        });
        sunucu->server.Get("/dosyalar/kurulum.bin", [this](const httplib::Request&, httplib::Response& r) {
            r.set_content(dosya.toStdString(), "application/octet-stream");
        });
        sunucu->server.Get("/dosyalar/kurulum.bin.sig",
                           [this](const httplib::Request&, httplib::Response& r) {
                               r.set_content(imza.toStdString(), "application/octet-stream");
                           });
        sunucu->start();
        indeks =
            "# yorum\nKURULUM_DOSYASI = kurulum.bin\nKURULUM_ADRESI=" + sunucu->url("/dosyalar/", "https") +
            "\n";
    }
    TGuncellemeAyarlari Ayarlar() const {
        TGuncellemeAyarlari a;
        a.IndeksAdresi = QString::fromLatin1(sunucu->url("/indeks.txt", "https"));
        a.ImzaAnahtari = anahtar.Acik();
        a.CaDosyasi = cert;
        a.HedefKlasor = dir.path();
        return a;
    }

    TAnahtar anahtar;
    QString cert;
    QTemporaryDir dir;
    std::unique_ptr<LocalServer<httplib::SSLServer>> sunucu;
    QByteArray indeks, dosya = "kurulum programı", imza;
};

TEST_F(YazilimGuncellemeTest, ImzasiTutanDosyaBaslar) {
    imza = anahtar.Imzala(dosya);
    TYazilimGuncelleyici g(Ayarlar());
    QStringList baslayan;
    g.Baslat = [&](const QString& d) {
        baslayan << d;
        return true;
    };
    ASSERT_TRUE(g.GuncellemeyiIndir()) << g.Durum.toStdString();
    EXPECT_EQ(baslayan, QStringList{dir.filePath(QStringLiteral("kurulum.bin"))});
}

TEST_F(YazilimGuncellemeTest, DegistirilmisYaDaImzasizDosyaSilinirHicbirSeyBaslamaz) {
    imza = anahtar.Imzala(dosya);
    dosya += "!"; // tampered on the way
    TAnahtar baska;
    struct Durum {
        const char* Ad;
        std::function<void(YazilimGuncellemeTest&, TGuncellemeAyarlari&)> Hazirla;
    };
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
        g.Baslat = [&](const QString&) { return ++baslayan > 0; };
        EXPECT_FALSE(g.GuncellemeyiIndir()) << d.Ad;
        EXPECT_EQ(baslayan, 0) << d.Ad;
        EXPECT_FALSE(QFile::exists(g.IndirilenExe)) << d.Ad;
    }
}

TEST_F(YazilimGuncellemeTest, IndeksVeAdres) {
    TGuncellemeAyarlari a;
    const auto i = GuncellemeIndeksiniCoz("KURULUM_ADRESI=https://x/y/\nBOZUK\nKURULUM_DOSYASI=a.exe\n", a);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->Adres(), QStringLiteral("https://x/y/a.exe")) << "no second /";
    EXPECT_FALSE(GuncellemeIndeksiniCoz("KURULUM_DOSYASI=a.exe\n", a));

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
