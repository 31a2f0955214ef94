// The release history, the release-notes page and its fetch from a local web server.
#include "app/Ana.h"
#include "app/start/VersiyonKontrolUnit.h"
#include "modules/tools/screens/Form_Hakkinda.h"
#include "platform/net/HttpClient.h"
#include "tests/app/YonetimOrtami.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QTest>
#include <thread>

using namespace VersiyonKontrolUnit;

namespace {

QString Satir(const TVersiyonBilgisi& v) {
    QString s = QStringLiteral("%1.%2.%3/%4").arg(v.Major).arg(v.Low).arg(v.Build).arg(v.Veritabani);
    if (v.Tarih.value != 0) s += u' ' + v.Tarih.toQDate().toString(QStringLiteral("dd.MM.yyyy"));
    return s;
}

// The history as it is while a test swaps in its own rows.
struct GecmisYedegi {
    GecmisYedegi() {
        VersiyonGecmisiniYukle();
        for (int i = 0; i < VersiyonListesi().Count(); ++i)
            fSatirlar.push_back(VersiyonListesi().GetItem(i));
    }
    ~GecmisYedegi() {
        VersiyonListesi().Clear();
        for (const auto& s : fSatirlar)
            VersiyonListesi().Add() = s;
    }
    std::vector<TVersiyonBilgisi> fSatirlar;
};

} // namespace

TEST(VersiyonGecmisi, TheWholeTableGivesTheTitleAndTheDataVersion) {
    VersiyonGecmisiniYukle();
    VersiyonGecmisiniYukle(); // a second call adds nothing
    const TVersiyonListesi& l = VersiyonListesi();
    ASSERT_EQ(l.Count(), 304);
    EXPECT_EQ(ProgramVersiyonu(), "4.19.6");
    EXPECT_EQ(VeritabaniVersiyonu(), 440);

    QStringList bulunan;
    int dusus = 0, ilkTarihli = -1;
    for (int i = 0; i < l.Count(); ++i) {
        const TVersiyonBilgisi& v = l.GetItem(i);
        EXPECT_EQ(v.Minor, 0);
        EXPECT_FALSE(v.GuncellemeGerekli);
        if (i > 0 && v.Veritabani < l.GetItem(i - 1).Veritabani) {
            ++dusus;
            EXPECT_EQ(Satir(v), "2.0.58/216");
        }
        if (ilkTarihli < 0 && v.Tarih.value != 0) ilkTarihli = i;
        const QString s = Satir(v);
        for (const char* aranan : {"1.0.0/0", "1.0.18/1", "2.0.0/58", "2.0.12/106 29.11.2011",
                                   "3.0.17/369 08.01.2016", "3.19.1/433 12.02.2019", "4.19.6/437 02.11.2019"})
            if (s == QString::fromUtf8(aranan)) bulunan << s;
    }
    EXPECT_EQ(bulunan.size(), 7) << bulunan.join(u',').toStdString();
    EXPECT_EQ(dusus, 1);
    EXPECT_EQ(Satir(l.GetItem(0)), "1.0.0/0");
    ASSERT_GE(ilkTarihli, 0);
    EXPECT_EQ(Satir(l.GetItem(ilkTarihli)), "2.0.12/106 29.11.2011");
    // The first row of each telling kind is the one named.
    auto ilk = [&](auto kosul) {
        for (int i = 0; i < l.Count(); ++i)
            if (kosul(l.GetItem(i))) return Satir(l.GetItem(i));
        return QString();
    };
    EXPECT_EQ(ilk([](const TVersiyonBilgisi& v) { return v.Veritabani > 0; }), "1.0.18/1");
    EXPECT_EQ(ilk([](const TVersiyonBilgisi& v) { return v.Major == 2; }), "2.0.0/58");
    EXPECT_EQ(ilk([](const TVersiyonBilgisi& v) { return v.Major == 3; }), "3.0.17/369 08.01.2016");
    EXPECT_EQ(ilk([](const TVersiyonBilgisi& v) { return v.Low == 19; }), "3.19.1/433 12.02.2019");
}

TEST(VersiyonGecmisi, AnEmptyTableGivesZero) {
    GecmisYedegi yedek;
    VersiyonListesi().Clear();
    EXPECT_EQ(ProgramVersiyonu(), "0.0.0");
    EXPECT_EQ(VeritabaniVersiyonu(), 0);
}

TEST(VersiyonGecmisi, ComparisonNumbersAndDottedDates) {
    EXPECT_EQ(VersiyonKarsilastirmaSayisi(4, 19, 0, 6), 40000000000000LL + 190000000000LL + 6);
    EXPECT_EQ(VersiyonMetnindenSayi("4.19.6"), VersiyonKarsilastirmaSayisi(4, 19, 0, 6));
    EXPECT_EQ(VersiyonMetnindenSayi("4..19"), VersiyonKarsilastirmaSayisi(4, 19, 0, 0));
    EXPECT_EQ(VersiyonMetnindenSayi(""), 0);
    EXPECT_EQ(NoktaliTarihOku("15.12.2019").toQDate(), QDate(2019, 12, 15));
    EXPECT_EQ(NoktaliTarihOku("15.12").value, 0);
    EXPECT_EQ(NoktaliTarihOku("31.02.2019").value, 0); // no such day
}

TEST(SonDegisiklikler, EntriesNotOlderThanTheRunningVersion) {
    VersiyonGecmisiniYukle(); // 4.19.6 runs
    struct Durum {
        const char* Ad;
        const char* Sayfa;
        const char* Beklenen; // entries "version date: line|line", one per line
    };
    const Durum durumlar[] = {
        {"newest first, the running one included",
         "<p>Versiyon.4.19.7 (15.12.2019)</p><satir>Yeni rapor</satir><satir>Hata\r\ndüzeltmesi</satir>"
         "<p>VERSIYON.4.19.6 (02.11.2019)</p><satir>e-Fatura</satir>"
         "<p>versiyon.4.19.5 (01.10.2019)</p><satir>Eski</satir>",
         "4.19.7 15.12.2019: Yeni rapor|Hata düzeltmesi\n4.19.6 02.11.2019: e-Fatura"},
        {"no brackets give no date; brackets of a later entry do not count",
         "versiyon.4.20.1<satir>A</satir> versiyon.4.19.9 (01.01.2020)<satir>B</satir>",
         "4.20.1 -: A\n4.19.9 01.01.2020: B"},
        {"first entry older than the running one", "versiyon.4.19.5 (01.10.2019)<satir>x</satir>", ""},
        {"a line without its closing tag adds nothing", "versiyon.5.0.0 <satir>yarım", "5.0.0 -: "},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        TSonDegisiklikListesi l;
        SonDegisiklikleriAyristir(QString::fromUtf8(d.Sayfa), l);
        QStringList r;
        for (int i = 0; i < l.Count(); ++i) {
            const auto& b = l.GetItem(i);
            r << b.Versiyon + u' ' +
                     (b.VersiyonTarihi.value
                          ? b.VersiyonTarihi.toQDate().toString(QStringLiteral("dd.MM.yyyy"))
                          : QStringLiteral("-")) +
                     QStringLiteral(": ") + b.Satirlar.join(u'|');
        }
        EXPECT_EQ(r.join(u'\n'), QString::fromUtf8(d.Beklenen));
    }
}

TEST(SonDegisiklikler, ReadFromTheConfiguredServer) {
    VersiyonGecmisiniYukle();
    httplib::Server sunucu;
    std::string ajan;
    sunucu.Get("/destek/guncellemeler/kavlor3.html", [&](const httplib::Request& q, httplib::Response& r) {
        ajan = q.get_header_value("User-Agent");
        r.set_content("versiyon.4.19.8 (03.01.2020)<satir>Kurlar</satir>versiyon.4.19.6<satir>İlk</satir>",
                      "text/html; charset=utf-8");
    });
    const int port = sunucu.bind_to_any_port("127.0.0.1");
    std::thread t([&] { sunucu.listen_after_bind(); });
    ASSERT_TRUE(TestSupport::sunucuHazir(sunucu));
    WebSunucusu = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    SonDegisiklikleriOku();
    ASSERT_EQ(SonDegisiklikListesi().Count(), 2);
    EXPECT_EQ(SonDegisiklikListesi().GetItem(0).Versiyon, "4.19.8");
    EXPECT_EQ(SonDegisiklikListesi().GetItem(1).Satirlar, QStringList{QStringLiteral("İlk")});
    EXPECT_EQ(ajan, "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0");
    sunucu.stop();
    t.join();
    // A server that is gone: the error reaches the caller and the list is empty.
    EXPECT_THROW(SonDegisiklikleriOku(), net::HttpError);
    EXPECT_EQ(SonDegisiklikListesi().Count(), 0);
    WebSunucusu.clear();
    EXPECT_THROW(SonDegisiklikleriOku(), net::HttpError);
}

TEST(Hakkinda, ShowsTheVersionAndTheMakersLinksAndClosesWithEscape) {
    VersiyonGecmisiniYukle();
    WebSitesi = QStringLiteral("https://www.example.com.tr");
    EPostaAdresi = QStringLiteral("destek@example.com.tr");
    bool goruldu = false;
    QStringList metinler;
    YonetimTest::PencereAcilinca(
        QStringLiteral("THakkinda"),
        [&](QWidget& w) {
            EXPECT_EQ(w.windowTitle(), "Hakkında");
            for (QLabel* l : w.findChildren<QLabel*>())
                metinler << l->text();
            QTest::keyClick(&w, Qt::Key_Escape);
        },
        &goruldu);
    ::HakkindaGoster();
    EXPECT_TRUE(goruldu);
    EXPECT_TRUE(metinler.contains(QStringLiteral("Belvoran® Kavlor v4.19.6")));
    EXPECT_TRUE(metinler.join(u'\n').contains(QStringLiteral("href=\"mailto:destek@example.com.tr\"")));
    EXPECT_TRUE(metinler.join(u'\n').contains(QStringLiteral("href=\"https://www.example.com.tr\"")));
    WebSitesi.clear();
    EPostaAdresi.clear();
}

// The main window's "Hakkında" command opens the same box.
TEST(Hakkinda, OpensFromTheMainWindowsCommand) {
    TAnaOrtami o;
    o.EkranArayuzleriniKur = false;
    TAna ana(o);
    QAction* komut = ana.Komutlar().Aksiyon(QStringLiteral("actGenel_Hakkinda"));
    ASSERT_NE(komut, nullptr);
    EXPECT_TRUE(komut->isEnabled());
    bool goruldu = false;
    YonetimTest::PencereAcilinca(
        QStringLiteral("THakkinda"), [&](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); }, &goruldu);
    komut->trigger();
    EXPECT_TRUE(goruldu);
}
