/*
 * Checks colour arithmetic on packed TColor values and the routing of error messages. Shading
 * resolves a system colour through the application's palette first, whereas splitting and
 * averaging work on the raw bytes. The message tests cover both paths of HataMesaji: a real modal
 * QMessageBox when no screen interface is installed, and the installed interface otherwise. That
 * interface is global, so the test that sets it also removes it.
 */
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/MURCONST.h"
#include "core/lib/ui/MURCONSTHata.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPalette>
#include <QTimer>

using namespace MURCONST;

namespace {

// Red sits in the lowest byte: rgb(10, 200, 255) is 0x00FFC80A. Components must lie in 0 to 255,
// or they spill into the next one.
TColor rgb(int r, int g, int b) {
    return TColor(r) | TColor(g) << 8 | TColor(b) << 16;
}

// A top byte of FF marks a system colour, and the low byte is its index, not a shade of red.
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clWindow = 0xFF000005;

// Read at run time, so the expected values follow whatever palette the test machine has.
TColor paletRengi(QPalette::ColorRole rol) {
    const QColor c = QGuiApplication::palette().color(QPalette::Active, rol);
    return rgb(c.red(), c.green(), c.blue());
}

} // namespace

TEST(Renk, RenkAcKoyu) {
    struct Durum {
        TColor renk;
        int32_t miktar;
        // Turns the shading round when the asked direction would change nothing: white plus 40
        // goes down to 215. In rgb(10, 200, 255) only blue is full, so plus 30 still goes up and
        // blue stops at 255.
        bool digerYon;
        TColor beklenen;
    } durumlar[] = {
        {clWhite, 40, true, rgb(215, 215, 215)},
        {clWhite, 40, false, clWhite},
        {clBlack, -40, true, rgb(40, 40, 40)},
        {rgb(10, 200, 255), -300, false, clBlack},
        {rgb(10, 200, 255), -300, true, clBlack},
        {rgb(10, 200, 255), 30, true, rgb(40, 230, 255)},
        {0x12000000 | rgb(1, 2, 3), 1, false, rgb(2, 3, 4)}, // a plain value loses its top byte
        {clWhite, INT32_MIN, true, clBlack},
        {clBlack, INT32_MIN, true, clWhite}, // the other way of the lowest amount
    };
    // The rows with INT32_MIN matter because its negation does not fit in 32 bits; a plain sign
    // change would overflow.
    for (const auto& d : durumlar)
        EXPECT_EQ(RenkAcKoyu(d.renk, d.miktar, d.digerYon), d.beklenen)
            << std::hex << d.renk << std::dec << " " << d.miktar;

    // A system colour is shaded from its current value.
    EXPECT_EQ(RenkRGB(clBtnFace), paletRengi(QPalette::Button));
    EXPECT_EQ(RenkRGB(clWindow), paletRengi(QPalette::Base));
    // An amount of 0 still resolves the system colour rather than returning the value it was
    // given.
    EXPECT_EQ(RenkAcKoyu(clBtnFace, 0, false), paletRengi(QPalette::Button));
    EXPECT_EQ(RenkAcKoyu(clBtnFace, -300, false), clBlack);
    EXPECT_EQ(RenkRGB(0xFF0000FE), clBlack); // no such system colour
}

TEST(Renk, BilesenlerVeOrtalamalar) {
    // Starts from -1, which no component can be, so a value left unwritten would show.
    int16_t r = -1, g = -1, b = -1;
    RenkBilesenleri(0xFF0A141E, r, g, b); // the value itself, no system colour resolved
    EXPECT_EQ(r, 0x1E);
    EXPECT_EQ(g, 0x14);
    EXPECT_EQ(b, 0x0A);

    // Each channel is averaged by itself, and exact halves go to the even neighbour: 127.5 and 1.5
    // go up, 2.5 goes down.
    EXPECT_EQ(OrtalamaRenk({rgb(255, 0, 0), rgb(0, 0, 255)}), rgb(128, 0, 128)); // 127.5 -> 128
    EXPECT_EQ(OrtalamaRenk({rgb(1, 0, 0), rgb(2, 0, 0), rgb(2, 0, 0), rgb(1, 0, 0)}),
              rgb(2, 0, 0));                                                           // 1.5 -> 2
    EXPECT_EQ(OrtalamaRenk({rgb(2, 0, 0), rgb(3, 0, 0)}), rgb(2, 0, 0));               // 2.5 -> 2
    EXPECT_EQ(OrtalamaRenk({rgb(1, 1, 1), rgb(1, 1, 1), rgb(2, 2, 2)}), rgb(1, 1, 1)); // 1.33
    EXPECT_EQ(OrtalamaRenk({clWhite, clWhite, clWhite}), clWhite);
    EXPECT_EQ(OrtalamaRenk({0xFF00000F}), rgb(0x0F, 0, 0)); // system colours are not resolved
    // An empty list has its own answer, as there is no count to divide by.
    EXPECT_EQ(OrtalamaRenk({}), clBlack);

    EXPECT_EQ(OrtaRenk(rgb(1, 0, 0), rgb(2, 0, 0)), rgb(2, 0, 0));
    EXPECT_EQ(OrtaRenk(rgb(2, 0, 0), rgb(3, 0, 0)), rgb(2, 0, 0));
    // Same rounding as the list form: 127.5 gives 128, 10 and 20 give 15.
    EXPECT_EQ(OrtaRenk(rgb(0, 10, 255), rgb(255, 20, 255)), rgb(128, 15, 255));
}

TEST(Renk, HataMesajiShowsThePlainErrorBox) {
    QString baslik, metin;
    QMessageBox::Icon simge = QMessageBox::NoIcon;
    QMessageBox::StandardButtons dugmeler;
    // Has to be set up before HataMesaji is called, because that call blocks until the box is
    // closed. The box's properties are copied out here and checked after it has gone.
    TestSupport::modalIcinde([&] {
        auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(kutu, nullptr);
        baslik = kutu->windowTitle();
        metin = kutu->text();
        simge = kutu->icon();
        dugmeler = kutu->standardButtons();
        // Ends the modal loop; without the click the call below would not return.
        kutu->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(HataMesaji(QStringLiteral("Tablo temizlemedi.")), 1);
    EXPECT_EQ(baslik, QStringLiteral("HATA !"));
    EXPECT_EQ(metin, QStringLiteral("Tablo temizlemedi."));
    EXPECT_EQ(simge, QMessageBox::Critical);
    EXPECT_EQ(dugmeler, QMessageBox::StandardButtons(QMessageBox::Ok));
}

TEST(Renk, HataMesajiGoesToTheProgramsMessageBoxOnceInstalled) {
    struct TKutu final : Kitaplik::TEkranArayuzu {
        QStringList gosterilen;
        Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, Kitaplik::TMesajResmi r,
                                               const Kitaplik::TMesajDugmeleri& d, Kitaplik::TMesajDugmesi,
                                               const QStringList*) override {
            // Joins title, text, picture number and button word into one string, so a single
            // comparison covers them all and the number of calls too.
            gosterilen << b + u'|' + m.toString() + u'|' + QString::number(r) + u'|' +
                              QString::number(Kitaplik::DugmeKelimesi(d));
            return Kitaplik::dgTamam;
        }
    } kutu;
    Kitaplik::EkranArayuzunuAyarla(&kutu);
    EXPECT_EQ(HataMesaji(QStringLiteral("Dosya okunamadı")), 1);
    // The installed object is a local variable, so the global pointer must be cleared before it
    // goes out of scope.
    Kitaplik::EkranArayuzunuAyarla(nullptr);
    EXPECT_EQ(kutu.gosterilen, QStringList{QStringLiteral("HATA !|Dosya okunamadı|10|2")});
}
