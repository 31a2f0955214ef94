// The external address from the maker's echo page, against a local web server: shown as plain text,
// cut to one short line, asked off the user-interface thread; a failed request leaves the label.
#include "tests/app/SplashOrtami.h"

#include "app/start/DisIPSorgulama.h"

#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

namespace {
struct TYankiSunucusu {
    httplib::Server sunucu;
    std::thread is;
    int port = 0;
    std::string yanit = "85.105.1.2\r\n";
    int durum = 200;
    TYankiSunucusu() {
        sunucu.Get("/ip.php", [this](const httplib::Request& r, httplib::Response& c) {
            c.status = r.get_header_value("User-Agent").rfind("Mozilla/5.0", 0) == 0 ? durum : 400;
            c.set_content(yanit, "text/html");
        });
        port = sunucu.bind_to_any_port("127.0.0.1");
        is = std::thread([this] { sunucu.listen_after_bind(); });
        TestSupport::sunucuHazir(sunucu);
    }
    ~TYankiSunucusu() {
        sunucu.stop();
        is.join();
    }
    QString Adres() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port); }
};
} // namespace

TEST(DisIPSorgulama, YanitDuzMetinVeKisa) {
    TYankiSunucusu s;
    EXPECT_EQ(DisIPSorgulama::DisIPAdresiOku(s.Adres()), QStringLiteral("85.105.1.2"));
    s.yanit = "<b>85.105.1.2</b>\n<script>x</script>\n";
    EXPECT_EQ(DisIPSorgulama::DisIPAdresiOku(s.Adres()), QStringLiteral("<b>85.105.1.2</b>"));
    s.yanit = std::string(5000, '9');
    EXPECT_EQ(DisIPSorgulama::DisIPAdresiOku(s.Adres())->size(), 64);
    s.durum = 500;
    EXPECT_EQ(DisIPSorgulama::DisIPAdresiOku(s.Adres()), std::nullopt);
    EXPECT_EQ(DisIPSorgulama::DisIPAdresiOku(QStringLiteral("http://127.0.0.1:1")), std::nullopt);
    EXPECT_EQ(DisIPSorgulama::DisIPAdresiOku(QString()), std::nullopt);
}

TEST(DisIPSorgulama, SunucuSayfasiEtiketi) {
    TYankiSunucusu s;
    s.yanit = "<i>85.105.1.2</i>";
    SplashOrtami::TOrtam o;
    o.Ayarlar->writeString(OturumAyarlari::OturumAyarlariAnahtari(),
                           QString::fromUtf16(OturumAyarlari::WebAdresiDegeri), s.Adres());
    TSplash& sp = o.Ac();
    ASSERT_TRUE(sp.lblDisIp()); // the server page, and its query, are made when first asked for
    auto* sorgu = sp.findChild<TDisIPSorgulama*>();
    ASSERT_NE(sorgu, nullptr);
    QSignalSpy bitti(sorgu, &TDisIPSorgulama::Bitti);
    sp.SayfaGoster(TSplash::spSunucu);
    // A machine the system reports offline asks nothing and says so.
    if (sp.lblDisIp()->text() == QStringLiteral("İnternet Erişimi Yok")) {
        EXPECT_FALSE(sorgu->Calisiyor());
        return;
    }
    ASSERT_TRUE(bitti.wait(15000));
    EXPECT_EQ(sp.lblDisIp()->text(), QStringLiteral("<i>85.105.1.2</i>"));
    EXPECT_EQ(sp.lblDisIp()->textFormat(), Qt::PlainText);
    // Once it worked it is not asked again in this run.
    s.yanit = "1.1.1.1";
    sp.SunucuSekmesiniYenile();
    EXPECT_FALSE(sorgu->Calisiyor());
    EXPECT_EQ(sp.lblDisIp()->text(), QStringLiteral("<i>85.105.1.2</i>"));
}
