// The calculator window: typed keys reach the display, a negative square root is refused with a
// message, and closing puts the last result on the clipboard.
#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/tools/screens/Form_Hesap.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Records each message and answers at once with the default button, so no modal window stops the
// test.
class TUyarilar : public Kitaplik::TEkranArayuzu {
public:
    QStringList Mesajlar;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& Mesaj, const QString&, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi Aktif,
                                           const QStringList*) override {
        Mesajlar << Mesaj.toString();
        return Aktif;
    }
};

TEST(HesapMakinesiPenceresi, TuslarUyariVePano) {
    TUyarilar uyarilar;
    Kitaplik::EkranArayuzunuAyarla(&uyarilar);
    THesapMak_Sanal h;
    h.show();
    QTest::keyClicks(&h, QStringLiteral("6+6"));
    QTest::keyClick(&h, Qt::Key_Return);
    // The display ends whole numbers with the separator, taken from the calculator so that the
    // test does not depend on which character it is.
    const QChar a = h.Hesap.Ayirac();
    EXPECT_EQ(h.Ekran()->text(), QStringLiteral("12") + a);
    EXPECT_TRUE(h.HataEtiketi()->isHidden());
    // A clears, 4 is typed, d makes it -4 and v asks for the root. The refusal leaves -4 on the
    // display.
    QTest::keyClicks(&h, QStringLiteral("A4dv"));
    ASSERT_EQ(uyarilar.Mesajlar.size(), 1);
    EXPECT_EQ(h.Ekran()->text(), QStringLiteral("-4") + a);
    QTest::keyClicks(&h, QStringLiteral("8/0="));
    EXPECT_FALSE(h.HataEtiketi()->isHidden());
    // Clears the division error and leaves the root of 9 as the last result, copied below as "3"
    // without the separator.
    QTest::keyClicks(&h, QStringLiteral("A9v"));
    // A different text beforehand proves that closing wrote the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("önce"));
    QTest::keyClick(&h, Qt::Key_Escape);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("3"));
    Kitaplik::EkranArayuzunuAyarla(nullptr);
}

} // namespace
