// The web tab on the real browser engine against pages of a local web server: the start page, back
// and forward, the address bar, the search, form posts with the waiting navigation and the caller's
// handlers, a page that tries to close its window, printing, and the browser released with the tab.
#include "modules/tools/screens/Frame_Internet_Sekmesi.h"
#include "modules/tools/screens/InternetTarayicisi.h"
#include "platform/types/Exception.h"
#include "tests/support/TestSupport.h"
#include "ui/framework/AnaPencereArayuzu.h"

#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace {

// Puts govde into the page as it is, without escaping, which lets /kapat pass a script. The
// charset line makes the engine read the Turkish letters as UTF-8.
std::string Sayfa(const std::string& baslik, const std::string& govde) {
    return "<html><head><meta charset='utf-8'><title>" + baslik + "</title></head><body>" + govde +
           "</body></html>";
}

// A small web server on a thread of its own. Its handlers write the three "son" strings on server
// threads while the test reads them on the main one, so each access goes through kilit.
struct TYerelSunucu {
    httplib::Server sunucu;
    std::thread is;
    int port = 0;
    std::mutex kilit;
    std::string sonSorgu, sonGovde, sonIcerikTuru;

    TYerelSunucu() {
        sunucu.Get("/", [](const httplib::Request&, httplib::Response& c) {
            c.set_content(Sayfa("Baslangic", "Açılış sayfası"), "text/html; charset=utf-8");
        });
        sunucu.Get("/ikinci", [](const httplib::Request&, httplib::Response& c) {
            c.set_content(Sayfa("Ikinci", "İkinci sayfa"), "text/html; charset=utf-8");
        });
        // Keeps the raw request target, still percent-encoded, and answers with the decoded
        // parameters, so a test can check both what was sent and what it means.
        sunucu.Get("/search", [this](const httplib::Request& r, httplib::Response& c) {
            {
                std::lock_guard l(kilit);
                sonSorgu = r.target;
            }
            c.set_content(
                Sayfa("Arama", "ARANAN:" + r.get_param_value("q") + " DIL:" + r.get_param_value("hl")),
                "text/html; charset=utf-8");
        });
        // Body and header are stored before the answer is set, so they are there once the browser
        // has the page.
        sunucu.Post("/form", [this](const httplib::Request& r, httplib::Response& c) {
            {
                std::lock_guard l(kilit);
                sonGovde = r.body;
                sonIcerikTuru = r.get_header_value("Content-Type");
            }
            c.set_content(Sayfa("Form", "GELEN:" + r.body), "text/html; charset=utf-8");
        });
        sunucu.Get("/kapat", [](const httplib::Request&, httplib::Response& c) {
            c.set_content(Sayfa("Kapat", "Kapatılmak istenen<script>window.close();</script>"),
                          "text/html; charset=utf-8");
        });
        // One request per connection: the browser's idle connections would hold the stop.
        sunucu.set_keep_alive_max_count(1);
        // The system picks a free port. Binding before the thread starts means port is already set
        // when Adres is first called.
        port = sunucu.bind_to_any_port("127.0.0.1");
        is = std::thread([this] { sunucu.listen_after_bind(); });
        TestSupport::sunucuHazir(sunucu);
    }
    // The stop makes listen_after_bind return, which lets the join end. Without the join,
    // destroying a running thread would terminate the program.
    ~TYerelSunucu() {
        sunucu.stop();
        is.join();
    }
    QUrl Adres(const char* yol = "/") const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(QLatin1String(yol)));
    }
    // The member pointer lets one locked reader serve all three strings. It returns a copy, so the
    // caller needs no lock.
    std::string Oku(std::string TYerelSunucu::*alan) {
        std::lock_guard l(kilit);
        return this->*alan;
    }
};

// Turns the callback of SayfaMetni into a plain return value by running an event loop until the
// text arrives. If the callback came during the call itself, quit() would have run before exec()
// and the loop would never end; geldi guards against that.
QString Metin(TInternet_Sekmesi& s) {
    QString sonuc;
    bool geldi = false;
    QEventLoop dongu;
    s.IE()->SayfaMetni([&](const QString& m) {
        sonuc = m;
        geldi = true;
        dongu.quit();
    });
    if (!geldi) dongu.exec();
    return sonuc.trimmed();
}

// The page under the tab's view, or null while the tab has no browser.
QWebEnginePage* SayfaNesnesi(TInternet_Sekmesi& s) {
    auto* v = s.findChild<QWebEngineView*>();
    return v ? v->page() : nullptr;
}

// Stands in for the main window and counts how often the progress display is started and ended. It
// registers itself for its lifetime, so it is declared before the tab and outlives it.
struct TIlerlemeKaydi : TAnaPencereArayuzu {
    TIlerlemeKaydi() { AnaPencereAyarla(this); }
    ~TIlerlemeKaydi() override { AnaPencereAyarla(nullptr); }
    void FrameKomutMesaji(int) override {}
    void IslemDurumuBaslat(int32_t, bool, bool, double) override { ++Baslayan; }
    void IslemDurumuBitir() override { ++Biten; }
    int Baslayan = 0, Biten = 0;
};

class InternetSekmesi : public ::testing::Test {
protected:
    // The start address is shared by all tabs, so it is set before a test makes one and put back
    // in TearDown.
    void SetUp() override {
        fEski = TInternet_Sekmesi::VarsayilanAcilisAdresi();
        TInternet_Sekmesi::VarsayilanAcilisAdresiAyarla(fSunucu.Adres());
    }
    void TearDown() override { TInternet_Sekmesi::VarsayilanAcilisAdresiAyarla(fEski); }

    TYerelSunucu fSunucu;
    QUrl fEski;
};

} // namespace

TEST_F(InternetSekmesi, AcilisGeriIleriVeAdresCubugu) {
    TIlerlemeKaydi ilerleme;
    TInternet_Sekmesi s;
    s.resize(800, 600);
    s.show(); // makes the browser and opens the start page
    ASSERT_NE(s.IE(), nullptr) << s.Hata().toStdString();
    s.NavigasyonuBekle();
    EXPECT_EQ(Metin(s), QStringLiteral("Açılış sayfası"));
    EXPECT_EQ(s.eInternetAdresCubugu_NM()->text(), fSunucu.Adres().toString());
    EXPECT_FALSE(s.btnGeri()->isEnabled());

    // The last argument makes the call wait for the page, so its text can be read at once; the
    // buttons and Return need NavigasyonuBekle instead.
    s.Navigasyon(fSunucu.Adres("/ikinci"), QByteArray(), true);
    EXPECT_EQ(Metin(s), QStringLiteral("İkinci sayfa"));
    EXPECT_EQ(s.IE()->Baslik(), QStringLiteral("Ikinci"));
    EXPECT_TRUE(s.btnGeri()->isEnabled());
    EXPECT_FALSE(s.btnIleri()->isEnabled());

    QTest::mouseClick(s.btnGeri(), Qt::LeftButton);
    s.NavigasyonuBekle();
    EXPECT_EQ(Metin(s), QStringLiteral("Açılış sayfası"));
    EXPECT_EQ(s.eInternetAdresCubugu_NM()->text(), fSunucu.Adres().toString());
    EXPECT_TRUE(s.btnIleri()->isEnabled());
    QTest::mouseClick(s.btnIleri(), Qt::LeftButton);
    s.NavigasyonuBekle();
    EXPECT_EQ(Metin(s), QStringLiteral("İkinci sayfa"));
    QTest::mouseClick(s.btnYenile(), Qt::LeftButton);
    s.NavigasyonuBekle();
    EXPECT_EQ(Metin(s), QStringLiteral("İkinci sayfa"));

    // A typed address opens when changed; a file or another scheme opens nothing.
    QLineEdit* adres = s.eInternetAdresCubugu_NM();
    adres->clear();
    QTest::keyClicks(adres, QStringLiteral("file:///etc/passwd"));
    QTest::keyClick(adres, Qt::Key_Return);
    s.NavigasyonuBekle();
    // The refused address leaves the browser on the page it had.
    EXPECT_EQ(s.IE()->Adres(), fSunucu.Adres("/ikinci"));
    adres->clear();
    QTest::keyClicks(adres, fSunucu.Adres().toString());
    QTest::keyClick(adres, Qt::Key_Return);
    s.NavigasyonuBekle();
    EXPECT_EQ(Metin(s), QStringLiteral("Açılış sayfası"));
    EXPECT_EQ(ilerleme.Baslayan, ilerleme.Biten) << "the progress bar is hidden once a page is complete";
}

// The search text reaches the search page whole, percent-encoded as UTF-8; the post data and the
// form header reach the server; NavigasyonE hands the completion to the caller's handlers.
TEST_F(InternetSekmesi, AramaVeFormGonderimi) {
    TInternet_Sekmesi s;
    // Sends the search to the local server; the tab adds the /search path and the parameters
    // itself.
    s.AramaSayfasi = fSunucu.Adres();
    s.resize(800, 600);
    s.show();
    s.NavigasyonuBekle();
    // Unencoded, "&" would end the parameter, "#" would cut off the rest and "+" would be read as
    // a space.
    s.GoogledaAra()->setText(QStringLiteral("kdv & ötv #1+"));
    QTest::keyClick(s.GoogledaAra(), Qt::Key_Return);
    s.NavigasyonuBekle();
    EXPECT_EQ(Metin(s), QStringLiteral("ARANAN:kdv & ötv #1+ DIL:tr"));
    // Here a space becomes %20, "&" %26, "ö" its two UTF-8 bytes %C3%B6, "#" %23 and "+" %2B.
    EXPECT_EQ(fSunucu.Oku(&TYerelSunucu::sonSorgu), "/search?hl=tr&q=kdv%20%26%20%C3%B6tv%20%231%2B");

    // The pairs are sent as a form: "Ş" becomes %c5%9e, the space "+", and the empty value still
    // sends its name, as "bos=".
    s.Navigasyon(fSunucu.Adres("/form"),
                 {{QStringLiteral("ad"), QStringLiteral("Şule Öz")}, {QStringLiteral("bos"), {}}}, true);
    EXPECT_EQ(fSunucu.Oku(&TYerelSunucu::sonGovde), "ad=%c5%9eule+%c3%96z&bos=");
    EXPECT_EQ(fSunucu.Oku(&TYerelSunucu::sonIcerikTuru), "application/x-www-form-urlencoded");
    EXPECT_EQ(Metin(s), QStringLiteral("GELEN:ad=%c5%9eule+%c3%96z&bos="));

    QList<QUrl> belgeler, gezintiler;
    // The caller's header takes the place of the form type, and the caller's two handlers receive
    // the completed document and the navigations.
    s.NavigasyonE(
        fSunucu.Adres("/form?yeniden=1"), QByteArray("x=1"), true,
        QStringLiteral("Content-Type: text/plain\n\r"),
        [&](const QUrl& u, bool tamam) {
            if (tamam) belgeler << u;
        },
        [&](const QUrl& u) { gezintiler << u; });
    EXPECT_EQ(fSunucu.Oku(&TYerelSunucu::sonIcerikTuru), "text/plain");
    EXPECT_EQ(belgeler, QList<QUrl>{fSunucu.Adres("/form?yeniden=1")});
    EXPECT_FALSE(gezintiler.isEmpty());
    // The count stays at 1, so handlers given to NavigasyonE hold for that navigation and do not
    // hear of the next.
    s.Navigasyon(fSunucu.Adres(), QByteArray(), true); // the screen's own handlers again
    EXPECT_EQ(belgeler.size(), 1);
}

// A page that closes its window leaves the tab's browser in place; closing the tab releases the
// browser and its page.
TEST_F(InternetSekmesi, PencereKapatmaReddiBaskiVeSerbestBirakma) {
    // Made on the heap so that the test can delete it and then see whether the page went with it.
    auto* s = new TInternet_Sekmesi;
    s->resize(800, 600);
    // Navigasyon makes the browser before the tab is shown, so the page exists and the spy can be
    // attached before the script runs.
    s->Navigasyon(fSunucu.Adres("/kapat")); // the first page of its window, which a script may close
    ASSERT_NE(s->IE(), nullptr) << s->Hata().toStdString();
    QPointer<QWebEnginePage> sayfa = SayfaNesnesi(*s);
    ASSERT_TRUE(sayfa);
    QSignalSpy kapatma(sayfa.data(), &QWebEnginePage::windowCloseRequested);
    s->show();
    s->NavigasyonuBekle();
    // The request may already have come during NavigasyonuBekle; waiting then would spend the full
    // ten seconds on a second one.
    if (kapatma.isEmpty()) kapatma.wait(10000);
    EXPECT_EQ(kapatma.size(), 1);
    ASSERT_NE(s->IE(), nullptr);
    EXPECT_TRUE(s->IE()->Widget()->isVisible());
    s->Navigasyon(fSunucu.Adres("/ikinci"), QByteArray(), true);
    EXPECT_EQ(Metin(*s), QStringLiteral("İkinci sayfa"));

    QTemporaryDir klasor;
    const QString pdf = klasor.filePath(QStringLiteral("sayfa.pdf"));
    // The file is opened right after the call, so PdfeBas has to have finished writing when it
    // returns.
    EXPECT_TRUE(s->IE()->PdfeBas(pdf));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");

    // Taken before IEYoket, since IE() is null afterwards. A QPointer turns null only when its
    // object is destroyed, so the checks prove that view and page are gone on return, not merely
    // scheduled for deletion.
    QPointer<QWidget> gorunum = s->IE()->Widget();
    s->IEYoket();
    EXPECT_EQ(s->IE(), nullptr);
    EXPECT_TRUE(gorunum.isNull());
    EXPECT_TRUE(sayfa.isNull());
    EXPECT_FALSE(s->btnGeri()->isEnabled());

    s->Navigasyon(fSunucu.Adres(), QByteArray(), true); // a new browser for the next page
    ASSERT_NE(s->IE(), nullptr);
    sayfa = SayfaNesnesi(*s);
    ASSERT_TRUE(sayfa);
    delete s;
    EXPECT_TRUE(sayfa.isNull());
}

TEST_F(InternetSekmesi, TarayiciYapilamazsaNedeniGosterilir) {
    // TarayiciYap is static, so the replacement would reach later tests. It is put back right
    // after show(), where the browser is made, and before any check can leave the test.
    TInternet_Sekmesi::TarayiciYap = [](QWidget*, TTarayiciOlaylari) -> TInternetTarayicisi* {
        throw Exception(QStringLiteral("modül yok"));
    };
    TInternet_Sekmesi s;
    s.show();
    TInternet_Sekmesi::TarayiciYap = nullptr;
    EXPECT_EQ(s.IE(), nullptr);
    EXPECT_EQ(s.Hata(), QStringLiteral("İnternet sayfaları gösterilemiyor: modül yok"));
    // The failure stays with this tab: the factory is already back to null, yet Navigasyon makes
    // no browser.
    s.Navigasyon(fSunucu.Adres(), QByteArray(), true); // returns at once: there is nothing to wait for
    EXPECT_EQ(s.IE(), nullptr);
}
