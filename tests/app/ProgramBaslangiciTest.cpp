// Program start: the local server's start sequence, the scaling decision and the title.
#include "app/start/ProgramBaslangici.h"
#include "app/start/FirebirdServisi.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

using namespace FirebirdServisi;

namespace {
struct TSahteServis final : TServisDenetimi {
    bool kurulu = true, calisiyor = false;
    QList<QStringList> komutlar;
    bool Kurulu() override { return kurulu; }
    bool Calisiyor() override { return calisiyor; }
    bool Komut(const QStringList& p) override {
        komutlar << p;
        if (p == QStringList{QStringLiteral("start")}) calisiyor = true;
        if (p == QStringList{QStringLiteral("stop")}) calisiyor = false;
        return true;
    }
};
struct TServisKur {
    explicit TServisKur(TServisDenetimi* d) { DenetimAyarla(d); }
    ~TServisKur() { DenetimAyarla(nullptr); }
};
} // namespace

TEST(FirebirdServisi, DurmusSunucuBirKezBaslatilirCalisanaDokunulmaz) {
    TSahteServis s;
    TServisKur k(&s);
    FirebirdServisiniBaslat();
    FirebirdServisiniBaslat(); // now running: nothing more
    ASSERT_EQ(s.komutlar.size(), 1);
    EXPECT_EQ(s.komutlar[0], QStringList{QStringLiteral("start")});
    EXPECT_TRUE(FirebirdServisiCalisiyor());
    FirebirdServisiniKaldir();
    EXPECT_EQ(s.komutlar.last(), QStringList{QStringLiteral("stop")});

    TSahteServis kurulmamis;
    kurulmamis.kurulu = false;
    DenetimAyarla(&kurulmamis);
    FirebirdServisiniBaslat();
    EXPECT_TRUE(kurulmamis.komutlar.isEmpty());
}

TEST(FirebirdServisi, SystemctlBirimsizHicbirSeyYapmaz) {
    // The embedded engine's workstation has no unit configured: nothing installed, no command run.
    TSystemctlDenetimi d(QString(), QStringLiteral("/bin/false"));
    EXPECT_FALSE(d.Kurulu());
    EXPECT_FALSE(d.Calisiyor());
    EXPECT_FALSE(d.Komut({QStringLiteral("start")}));
    // A configured unit asks the service manager (here a program answering "running").
    TSystemctlDenetimi calisan(QStringLiteral("firebird3.0.service"), QStringLiteral("/bin/true"));
    EXPECT_TRUE(calisan.Kurulu());
    EXPECT_TRUE(calisan.Calisiyor());
}

TEST(ProgramBaslangici, OlcekPpi) {
    using ProgramBaslangici::OlcekPpi;
    struct {
        bool istek;
        int uyumluluk, en, boy, masaEn, masaBoy, ppi, beklenen;
    } const durumlar[] = {
        {true, 0, 1024, 768, 1024, 768, 96, 96},    // exactly the reference size
        {false, 0, 800, 600, 800, 600, 96, 75},     // narrow desktop: 96 × 600 ÷ 768
        {true, 0, 1920, 1080, 1920, 1080, 96, 135}, // 96 × 1080 ÷ 768
        {false, 0, 1920, 1080, 1920, 1080, 96, 96}, // no wish, large desktop
        {true, 700, 1920, 1080, 1920, 1080, 96, 135}, {true, 1100, 1920, 1080, 1920, 1080, 96, 135},
        {true, 900, 1920, 1080, 1920, 1080, 96, 115}, // 96 × 1080 ÷ 900
        {true, 0, 1920, 1080, 1920, 1080, 120, 96},   // 120 ppi is never scaled
        {true, 0, 2560, 1080, 2560, 1080, 96, 135},   // wide screen: the height ratio
        {true, 0, 1280, 1024, 1280, 1024, 96, 120},   // tall screen: the width ratio 96 × 1280 ÷ 1024
    };
    for (const auto& d : durumlar) {
        ProgramBaslangici::TOlcekGirdisi g;
        g.Olcekleme = d.istek;
        g.UyumlulukCozunurlugu = d.uyumluluk;
        g.EkranGenislik = d.en;
        g.EkranYukseklik = d.boy;
        g.MasaustuGenislik = d.masaEn;
        g.MasaustuYukseklik = d.masaBoy;
        g.EkranPpi = d.ppi;
        EXPECT_EQ(OlcekPpi(g), d.beklenen) << d.en << "x" << d.boy << " " << d.uyumluluk;
    }
}

TEST(ProgramBaslangici, Baslik) {
    EXPECT_EQ(ProgramBaslangici::UygulamaBasligi(), QStringLiteral("Belvoran® Kavlor 4.19.6"));
    EXPECT_EQ(ProgramBaslangici::VeritabaniVersiyonu(), 440);
}

TEST(ProgramBaslangici, QtDialogsSpeakTurkish) {
    std::unique_ptr<QTranslator> ceviri(ProgramBaslangici::QtCevirileriniYukle());
    ASSERT_TRUE(ceviri) << "Qt's Turkish translations (qt6-translations-l10n)";
    QDialogButtonBox kutu(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(kutu.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("İptal"));
    EXPECT_EQ(kutu.button(QDialogButtonBox::Save)->text().remove(u'&'), QStringLiteral("Kaydet"));
    QFileDialog dosya;
    dosya.setOption(QFileDialog::DontUseNativeDialog);
    const QList<QLabel*> etiketler = dosya.findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(etiketler.begin(), etiketler.end(),
                            [](QLabel* l) { return l->text().contains(QStringLiteral("Dosya")); }));
    // The texts Qt's own file leaves out: the type column of the file list.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), QStringLiteral("Klasör"));
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "%1 File"),
              QStringLiteral("%1 Dosyası"));
    QCoreApplication::removeTranslator(ceviri.get()); // the other tests read Qt's texts as they are
}

namespace {
long long MonotonikSaat() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Shows a window watched for its first paint and runs an event loop until it is ended or the limit
// passes; what was written to standard output meanwhile comes back.
QString IlkBoyamayiBekle(bool& Bitti) {
    QTemporaryFile cikti;
    EXPECT_TRUE(cikti.open());
    std::fflush(stdout);
    const int eski = dup(STDOUT_FILENO);
    dup2(cikti.handle(), STDOUT_FILENO);
    QEventLoop dongu;
    Bitti = true;
    QTimer sinir;
    sinir.setSingleShot(true);
    QObject::connect(&sinir, &QTimer::timeout, &dongu, [&] {
        Bitti = false;
        dongu.quit();
    });
    sinir.start(1500);
    {
        QWidget w;
        w.resize(200, 100);
        ProgramBaslangici::IlkBoyamadaBitir(&w, [&] { dongu.quit(); });
        w.show();
        dongu.exec();
    }
    std::fflush(stdout);
    dup2(eski, STDOUT_FILENO);
    close(eski);
    cikti.seek(0);
    return QString::fromLatin1(cikti.readAll());
}
} // namespace

// The start benchmark's measure: with the variable set, the first paint writes the clock and ends
// the loop; without it the window stays and nothing is written.
TEST(ProgramBaslangici, IlkBoyamadaSaatYazilirVeDonguBiter) {
    bool bitti = false;
    qunsetenv(ProgramBaslangici::IlkBoyamaDegiskeni);
    EXPECT_TRUE(IlkBoyamayiBekle(bitti).isEmpty());
    EXPECT_FALSE(bitti);

    qputenv(ProgramBaslangici::IlkBoyamaDegiskeni, "1");
    const long long once = MonotonikSaat();
    const QString yazilan = IlkBoyamayiBekle(bitti);
    const long long sonra = MonotonikSaat();
    qunsetenv(ProgramBaslangici::IlkBoyamaDegiskeni);
    EXPECT_TRUE(bitti);
    ASSERT_TRUE(yazilan.endsWith(QLatin1Char('\n'))) << yazilan.toStdString();
    ASSERT_EQ(yazilan.count(QLatin1Char('\n')), 1);
    bool sayi = false;
    const long long saat = yazilan.trimmed().toLongLong(&sayi);
    ASSERT_TRUE(sayi) << yazilan.toStdString();
    EXPECT_GE(saat, once);
    EXPECT_LE(saat, sonra);
}

// The work left for after the start window's first paint is done once: after that paint, or at the
// first key or click that comes before it, ahead of its handling; a key let go does not count.
TEST(ProgramBaslangici, IlkBoyamadanSonrakiIsBirKezBoyamadanSonraYaDaIlkKomuttanOnceYapilir) {
    struct TTusKaydi final : QObject {
        QStringList* Sira;
        explicit TTusKaydi(QStringList* s) : Sira(s) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) *Sira << QStringLiteral("tuş");
            return false;
        }
    };
    for (const bool tusla : {false, true}) {
        SCOPED_TRACE(tusla ? "a key before the paint" : "the paint first");
        QStringList sira;
        QWidget w;
        w.resize(200, 100);
        auto* alan = new QLineEdit(&w);
        TTusKaydi kayit(&sira);
        alan->installEventFilter(&kayit);
        ProgramBaslangici::IlkBoyamadanSonra(&w, [&] { sira << QStringLiteral("iş"); });
        QKeyEvent birakma(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
        QCoreApplication::sendEvent(alan, &birakma);
        QCoreApplication::processEvents();
        EXPECT_TRUE(sira.isEmpty()) << sira.join(u',').toStdString();
        if (tusla) {
            QKeyEvent tus(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QCoreApplication::sendEvent(alan, &tus);
            EXPECT_EQ(sira, (QStringList{QStringLiteral("iş"), QStringLiteral("tuş")}));
        }
        w.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return sira.contains(QStringLiteral("iş")); }));
        QKeyEvent tus(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
        QCoreApplication::sendEvent(alan, &tus);
        w.repaint();
        QCoreApplication::processEvents();
        EXPECT_EQ(sira.count(QStringLiteral("iş")), 1);
    }
}

namespace {
// What a font configuration decides: the files it applied, its font and cache folders, its fonts, and
// for each of a table of requests (after its substitutions) the face it gives and its first fallbacks.
QStringList YapilandirmaOzeti(FcConfig* Y) {
    QStringList r;
    auto metin = [](const FcChar8* m) { return QString::fromUtf8(reinterpret_cast<const char*>(m)); };
    auto desen = [&](FcPattern* p) {
        FcChar8* m = FcNameUnparse(p);
        const QString s = metin(m);
        FcStrFree(m);
        return s;
    };
    const std::pair<const char*, FcStrList*> listeler[] = {{"dosya", FcConfigGetConfigFiles(Y)},
                                                           {"klasör", FcConfigGetFontDirs(Y)},
                                                           {"önbellek", FcConfigGetCacheDirs(Y)}};
    for (const auto& [ad, liste] : listeler) {
        while (FcChar8* k = FcStrListNext(liste))
            r << QString::fromUtf8(ad) + u' ' + metin(k);
        FcStrListDone(liste);
    }
    if (FcFontSet* yazilar = FcConfigGetFonts(Y, FcSetSystem))
        for (int i = 0; i < yazilar->nfont; ++i)
            r << desen(yazilar->fonts[i]);
    for (const char* istek :
         {"sans-serif", "serif", "monospace", "Sans:bold", "sans-serif:italic", "DejaVu Sans:weight=200",
          "Arial", "Helvetica", "Times New Roman", "Courier New", "Tahoma", "sans-serif:lang=tr",
          "sans-serif:lang=ar", "sans-serif:pixelsize=9", "serif:lang=zh-cn", "Kavlor", "Kavlor Serif"}) {
        FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(istek));
        FcConfigSubstitute(Y, p, FcMatchPattern);
        FcDefaultSubstitute(p);
        FcResult sonuc = FcResultNoMatch;
        FcPattern* yazi = FcFontMatch(Y, p, &sonuc);
        r << QString::fromLatin1(istek) + QStringLiteral(" => ") + (yazi ? desen(yazi) : QStringLiteral("-"));
        if (yazi) FcPatternDestroy(yazi);
        if (FcFontSet* sira = FcFontSort(Y, p, FcFalse, nullptr, &sonuc)) {
            for (int i = 0; i < std::min(sira->nfont, 5); ++i)
                if (FcChar8* dosya = nullptr;
                    FcPatternGetString(sira->fonts[i], FC_FILE, 0, &dosya) == FcResultMatch)
                    r << QStringLiteral("  ") + metin(dosya);
            FcFontSetDestroy(sira);
        }
        FcPatternDestroy(p);
    }
    return r;
}
} // namespace

// The start reads the font configuration its own way (without fontconfig's pass over the rule
// templates): it must decide every face as fontconfig's own start does, for the system's configuration
// and for one of a user's own; where fontconfig would fall back to a configuration of its own, it
// leaves that to fontconfig.
TEST(ProgramBaslangici, YaziTipiYapilandirmasiFontconfiginkiyleAyniYuzleriSecer) {
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu");
    ASSERT_TRUE(QDir(dejavu).exists()) << "fonts-dejavu-core";
    auto yaz = [&](const QString& Ad, const QString& Metin) {
        QDir().mkpath(QFileInfo(klasor.filePath(Ad)).path());
        QFile f(klasor.filePath(Ad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Metin.toUtf8());
    };
    const QString bas =
        QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">"
                       "<fontconfig>");
    // A configuration of its own: one font folder, a rule, and an included folder with a rule of its own.
    auto kural = [](const char* Istek, const char* Yazi) {
        return QStringLiteral("<match target=\"pattern\"><test name=\"family\"><string>%1</string></test>"
                              "<edit name=\"family\" mode=\"assign\" binding=\"strong\"><string>%2</string>"
                              "</edit></match>")
            .arg(QLatin1String(Istek), QLatin1String(Yazi));
    };
    yaz(QStringLiteral("kendi/fonts.conf"),
        bas + QStringLiteral(
                  "<dir>%1</dir><cachedir>%2</cachedir>%3<include ignore_missing=\"yes\">%4</include>"
                  "</fontconfig>")
                  .arg(dejavu, klasor.filePath(QStringLiteral("onbellek")),
                       kural("Kavlor Serif", "DejaVu Serif"),
                       klasor.filePath(QStringLiteral("kendi/conf.d"))));
    yaz(QStringLiteral("kendi/conf.d/50-kavlor.conf"),
        bas + kural("Kavlor", "DejaVu Sans Mono") + QStringLiteral("</fontconfig>"));
    // Without a cache folder fontconfig adds one of its own (and says so): its own start makes that.
    yaz(QStringLiteral("onbelleksiz/fonts.conf"),
        bas + QStringLiteral("<dir>%1</dir></fontconfig>").arg(dejavu));

    const QByteArray eski = qgetenv("FONTCONFIG_FILE");
    const bool vardi = qEnvironmentVariableIsSet("FONTCONFIG_FILE");
    const struct {
        const char* durum;
        QString dosya; // FONTCONFIG_FILE; empty: the system's
        bool okunur;
    } durumlar[] = {
        {"the system's", QString(), true},
        {"one of its own", klasor.filePath(QStringLiteral("kendi/fonts.conf")), true},
        {"no cache folder", klasor.filePath(QStringLiteral("onbelleksiz/fonts.conf")), false},
        {"no such file", klasor.filePath(QStringLiteral("yok/fonts.conf")), false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.durum);
        if (d.dosya.isEmpty())
            qunsetenv("FONTCONFIG_FILE");
        else
            qputenv("FONTCONFIG_FILE", d.dosya.toLocal8Bit());
        FcConfig* program = ProgramBaslangici::YaziTipiYapilandirmasiOku();
        ASSERT_EQ(program != nullptr, d.okunur);
        if (!program) continue;
        FcConfig* kendisi = FcInitLoadConfigAndFonts();
        ASSERT_TRUE(kendisi);
        const QStringList beklenen = YapilandirmaOzeti(kendisi);
        EXPECT_EQ(YapilandirmaOzeti(program), beklenen);
        if (!d.dosya.isEmpty()) { // its alias and its included rule are applied
            for (const QString& secim : {QStringLiteral("Kavlor Serif => DejaVu Serif-"),
                                         QStringLiteral("Kavlor => DejaVu Sans Mono-")})
                EXPECT_TRUE(std::any_of(beklenen.begin(), beklenen.end(), [&](const QString& s) {
                    return s.startsWith(secim);
                })) << secim.toStdString();
        }
        FcConfigDestroy(kendisi);
        FcConfigDestroy(program);
    }
    if (vardi)
        qputenv("FONTCONFIG_FILE", eski);
    else
        qunsetenv("FONTCONFIG_FILE");
}
