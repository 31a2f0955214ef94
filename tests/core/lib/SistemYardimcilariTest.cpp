/*
 * Runs the colour, folder, key, image, network and file-opening helpers against fixed
 * expectations. Several checks pass the same inputs to Donusumler, Cevirmeler and, for folders,
 * MurvaCevirmeler, so a change to one copy must be made in its twins too. Colours come from rgb(),
 * in the byte order that TColor uses. The file-opening test routes desktop URLs into an
 * AcilanAdresler object and compares what was collected. That class has Q_OBJECT inside a .cpp,
 * which is why the moc output is included at the end.
 */
#include "core/lib/CevirmelerSistem.h"
#include "core/lib/DonusumlerSistem.h"
#include "core/lib/MurvaCevirmelerSistem.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QNetworkInformation>
#include <QUrl>

namespace {

// Red sits in the lowest byte, so rgb(0x56, 0x34, 0x12) is 0x123456, the reverse of the web's
// RRGGBB. Nothing is masked: a component above 255 would spill into the next channel.
TColor rgb(int r, int g, int b) {
    return TColor(r) | TColor(g) << 8 | TColor(b) << 16;
}

} // namespace

// The amount is added to each channel and the sum held within 0 to 255. The third argument
// reverses the direction when that leaves the whole colour unchanged: white + 20 stays white, so
// it becomes 255 - 20 = 235. With (250, 10, 128) + 20 red stops at 255 but the other channels
// move, so nothing is reversed.
TEST(SistemYardimcilari, RenkTonuAyarla) {
    struct Durum {
        TColor renk;
        int miktar;
        bool geriDon;
        TColor beklenen;
    } durumlar[] = {
        {clWhite, 20, true, rgb(235, 235, 235)}, // lightening white turns back
        {clWhite, 20, false, clWhite},
        {clBlack, -20, true, rgb(20, 20, 20)}, // darkening black turns back
        {rgb(250, 10, 128), 20, false, rgb(255, 30, 148)},
        {rgb(250, 10, 128), 20, true, rgb(255, 30, 148)}, // a partial change is kept
        {rgb(250, 10, 128), -20, false, rgb(230, 0, 108)},
        {rgb(1, 2, 3), 0, true, rgb(1, 2, 3)},    // nothing to turn back to
        {0xFF00000F, 16, false, rgb(31, 16, 16)}, // the system-colour mark is dropped
        {rgb(100, 100, 100), INT16_MIN, true, rgb(0, 0, 0)},
        {rgb(100, 100, 100), INT16_MAX, true, clWhite},
    };
    // The INT16 limits show that the sum is clamped and not wrapped: 100 - 32768 must end at 0 and
    // 100 + 32767 at 255.
    for (const auto& d : durumlar) {
        EXPECT_EQ(Donusumler::RenkTonuAyarla(d.renk, int16_t(d.miktar), d.geriDon), d.beklenen)
            << std::hex << d.renk << " " << std::dec << d.miktar;
        EXPECT_EQ(Cevirmeler::RenkTonuAyarla(d.renk, int16_t(d.miktar), d.geriDon), d.beklenen);
    }
    // The control kit's form turns back when the colour is the one it compares with.
    EXPECT_EQ(Cevirmeler::RenkTonuAyarla(rgb(100, 100, 100), 20, true, rgb(100, 100, 100)), rgb(80, 80, 80));
    EXPECT_EQ(Cevirmeler::RenkTonuAyarla(rgb(100, 100, 100), 20, true, clWhite), rgb(120, 120, 120));
    // Without the turn-back flag the comparison colour has no effect, even when it equals the
    // input: 100 + 20 = 120.
    EXPECT_EQ(Cevirmeler::RenkTonuAyarla(rgb(100, 100, 100), 20, false, rgb(100, 100, 100)),
              rgb(120, 120, 120));

    // The top byte 0xFF must not leak into a component; the lowest byte, 0x56, comes out as red.
    uint8_t r = 0, g = 0, b = 0;
    Donusumler::RenkBilesenleri(0xFF123456, r, g, b);
    EXPECT_EQ(r, 0x56);
    EXPECT_EQ(g, 0x34);
    EXPECT_EQ(b, 0x12);
}

// Only a backslash counts as a closing separator, so "a/" still gets one. An empty path stays
// empty; adding a backslash there would turn "no folder" into a root path.
TEST(SistemYardimcilari, Klasorler) {
    const std::pair<const char*, const char*> durumlar[] = {
        {"C:\\Veri", "C:\\Veri\\"}, {"C:\\Veri\\", "C:\\Veri\\"}, {"", ""}, {"\\", "\\"}, {"a/", "a/\\"},
    };
    for (const auto& [yol, beklenen] : durumlar) {
        EXPECT_EQ(Donusumler::SondaTersBoluEkle(yol), QString::fromUtf8(beklenen)) << yol;
        EXPECT_EQ(Cevirmeler::SondaTersBoluEkle(yol), QString::fromUtf8(beklenen));
        EXPECT_EQ(MurvaCevirmeler::SondaTersBoluEkle(yol), QString::fromUtf8(beklenen));
    }

    // Unlike the paths above, this folder ends with the platform's own separator, so the check
    // asks QDir and not for a fixed backslash.
    const QString gecici = Donusumler::GeciciKlasor();
    EXPECT_TRUE(gecici.endsWith(QDir::separator())) << gecici.toStdString();
    EXPECT_TRUE(QDir(gecici).exists());
    EXPECT_EQ(Cevirmeler::GeciciKlasor(), gecici);
}

// The key is passed by reference: a handled Escape is set to 0 and other keys keep their value.
// The call counter runs through the whole test, hence 2 after the second Escape.
TEST(SistemYardimcilari, EscTusuKontrol) {
    int cagri = 0;
    QObject* gonderen = nullptr;
    const auto kapat = [&](QObject* s) {
        ++cagri;
        gonderen = s;
    };
    int tus = 13; // Enter
    Donusumler::EscTusuKontrol(tus, kapat);
    EXPECT_EQ(tus, 13);
    EXPECT_EQ(cagri, 0);

    tus = 27;
    Donusumler::EscTusuKontrol(tus, kapat);
    EXPECT_EQ(tus, 0);
    EXPECT_EQ(cagri, 1);
    EXPECT_EQ(gonderen, QCoreApplication::instance());

    // Qt's key code for Escape is not the character code 27, and both have to be recognised.
    tus = Qt::Key_Escape;
    Donusumler::EscTusuKontrol(tus, kapat);
    EXPECT_EQ(tus, 0);
    EXPECT_EQ(cagri, 2);

    tus = 27;
    Donusumler::EscTusuKontrol(tus, {}); // no procedure: the key is still consumed
    EXPECT_EQ(tus, 0);
}

TEST(SistemYardimcilari, ResimVeInternet) {
    // QImage is null both when default-built and when one side is 0; a single pixel is already a
    // picture.
    EXPECT_FALSE(Donusumler::ResimVarMi(QImage()));
    EXPECT_FALSE(Donusumler::ResimVarMi(QImage(0, 5, QImage::Format_RGB32)));
    EXPECT_TRUE(Donusumler::ResimVarMi(QImage(1, 1, QImage::Format_RGB32)));
    // Whatever the machine's network, the answer comes back without an error.
    EXPECT_NO_THROW(Donusumler::InternetVarMi());
}

// Qt Network is loaded at the first question: the answer is the one its own call gives, and where the
// machine has a back-end, the question has loaded it.
TEST(SistemYardimcilari, InternetAsQtNetworkTellsIt) {
    // Asked before the test touches QNetworkInformation itself, otherwise the test's own load
    // further down could satisfy the instance check.
    const bool bizim = Donusumler::InternetVarMi();
    if (!QNetworkInformation::availableBackends().isEmpty()) {
        EXPECT_NE(QNetworkInformation::instance(), nullptr);
    }
    // Stays true when no back-end can be loaded, and an unknown reachability also counts as
    // online; only Disconnected gives false.
    bool beklenen = true;
    if (QNetworkInformation::instance() ||
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        if (const QNetworkInformation* b = QNetworkInformation::instance())
            beklenen = b->reachability() != QNetworkInformation::Reachability::Disconnected;
    EXPECT_EQ(bizim, beklenen);
}

namespace {

// Takes the place of the desktop's handlers, so the test opens nothing.
class AcilanAdresler : public QObject {
    Q_OBJECT
public:
    QList<QUrl> adresler;
public slots:
    // Qt finds this slot through the text "ac" given to setUrlHandler, so renaming it means
    // changing that string as well; the compiler will not notice.
    void ac(const QUrl& url) { adresler << url; }
};

} // namespace

TEST(SistemYardimcilari, DosyaAcOpensOnlyWhatItIsGiven) {
    AcilanAdresler acilan;
    for (const char* sema : {"file", "https", "http", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(sema), &acilan, "ac");

    const QString klasor = QDir::tempPath();
    // A relative name is resolved against the folder argument, and the "-x" parameter must leave
    // no trace in the opened address.
    Cevirmeler::DosyaAc(QStringLiteral("rapor.pdf"), QStringLiteral("-x"), klasor, 1);
    Cevirmeler::DosyaAc(QStringLiteral("https://ornek.com.tr/a?b=1"), QString(), QString(), 1);
    Cevirmeler::DosyaAc(QStringLiteral("mailto:bilgi@ornek.com.tr"), QString(), QString(), 1);
    // Shell syntax is only part of a file name.
    Cevirmeler::DosyaAc(QStringLiteral("a.txt; rm -rf x"), QString(), klasor, 1);
    // A blank name opens nothing, which is why five calls leave four addresses.
    Cevirmeler::DosyaAc(QStringLiteral("   "), QString(), klasor, 1);

    // URL handlers are process-wide. They are removed before the ASSERT below, whose early return
    // would skip this loop.
    for (const char* sema : {"file", "https", "http", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(sema));

    ASSERT_EQ(acilan.adresler.size(), 4);
    EXPECT_EQ(acilan.adresler[0],
              QUrl::fromLocalFile(QDir(klasor).absoluteFilePath(QStringLiteral("rapor.pdf"))));
    EXPECT_EQ(acilan.adresler[1], QUrl(QStringLiteral("https://ornek.com.tr/a?b=1")));
    EXPECT_EQ(acilan.adresler[2].scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(acilan.adresler[3].isLocalFile());
    EXPECT_EQ(acilan.adresler[3].fileName(), QStringLiteral("a.txt; rm -rf x"));
}

#include "SistemYardimcilariTest.moc"
