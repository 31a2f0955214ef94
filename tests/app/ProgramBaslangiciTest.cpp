// Program start: the local server's start sequence, the scaling decision and the title.
#include "app/start/ProgramBaslangici.h"
#include "app/start/FirebirdServisi.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <cstdio>
#include <ctime>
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
    EXPECT_EQ(ProgramBaslangici::VeritabaniVersiyonu(), 438);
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
