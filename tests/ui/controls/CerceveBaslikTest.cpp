/*
 * Tests three small form controls: a framed caption, a button that runs a form command and a bevel
 * painted by the skin. Caption formats and sizes are compared as values, while frame, blinking and
 * skin are judged by pixels of a picture taken with grab(). The button cases use KayitliForm,
 * which notes each command it receives, so both the command and its place after the click can be
 * checked. The skin controller is one shared object, so the bevel case resets it at its start and
 * end.
 */
#include "ui/controls/CerceveBaslik.h"
#include "platform/ui/SkinController.h"
#include "ui/controls/MurvaBevel.h"
#include "ui/controls/vxDugme.h"

#include <QImage>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Pixels of a picture close to a colour.
int renkliPikseller(const QImage& img, QColor renk) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // The differences of the three channels are added up and must stay below 60, so
            // slightly blended pixels at the edge of a letter still count.
            if (std::abs(c.red() - renk.red()) + std::abs(c.green() - renk.green()) +
                    std::abs(c.blue() - renk.blue()) <
                60)
                ++n;
        }
    return n;
}

// Fires the timer's signal by name. The direct connection runs its slots before this returns, so a
// blink step needs no waiting.
void tikla(QTimer* t) {
    QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection);
}

} // namespace

TEST(CerceveBaslik, CaptionFormats) {
    struct Durum {
        const char* caption;
        TCerceveBaslikBicimi bicim;
        const char* beklenen;
    };
    // Phone numbers are grouped from the end: seven digits give 3-2-2, three more become the code
    // in parentheses and the rest stands in front; nine digits fit no pattern and come out plain.
    // Whole numbers round halves to even, but money rounds 0,005 up to 0,01. Zero or unreadable
    // text is empty except in the SifirGoster formats.
    const Durum durumlar[] = {
        {"0 (212) 555-12-34", cbTelefon, "0 (212) 555 12 34"},
        {"5551234", cbTelefon, "555 12 34"},
        {"2125551234", cbTelefon, "(212) 555 12 34"},
        {"902125551234", cbTelefon, "90 (212) 555 12 34"},
        {"123-456-789", cbTelefon, "123456789"},
        {"  1234567890 ", cbVergiNo, "123 456 7890"},
        {"1.234.567,5", cbSayi, "1 234 568"},
        {"2,5", cbSayi, "2"}, // halves to even
        {"3,5", cbSayi, "4"},
        {"0", cbSayi, ""},
        {"yok", cbSayi_SifirGoster, "0"},
        {"-12345", cbSayi_SifirGoster, "-12 345"},
        {"1234567,891", cbParasal, "1 234 567,89"},
        {"0,005", cbParasal, "0,01"},
        {"abc", cbParasal, ""},
        {"abc", cbParasal_SifirGoster, "0,00"},
        {"-0,5", cbParasal_SifirGoster, "-0,50"},
        {"Çağlar Ticaret", cbMetin, "Çağlar Ticaret"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(CerceveBaslikMetni(QString::fromUtf8(d.caption), d.bicim), QString::fromUtf8(d.beklenen))
            << d.caption << " / " << int(d.bicim);
}

TEST(CerceveBaslik, TextRectangleAndSizingText) {
    TCerceveBaslik b;
    b.SetAutoSize(false);
    b.resize(200, 40);
    b.SetKenarBoslugu(3);
    b.SetCizgi({clBlack, Qt::SolidLine, 2});
    // The 2-pixel line and the 3-pixel margin take 5 from each side: 200 - 10 = 190 and 40 - 10 =
    // 30.
    EXPECT_EQ(b.MetinAlani(), QRect(5, 5, 190, 30));
    b.SetKenarliklar(CK(ckSol) | CK(ckAlt));
    // Sides without a line lose just the margin. Left and bottom take 5, top and right take 3, so
    // the width is 200 - 8 = 192 and the height 40 - 8 = 32.
    EXPECT_EQ(b.MetinAlani(), QRect(5, 3, 192, 32));

    // The label's own text leaves room for the frame: two blanks for the lines, one for a wide
    // pen, one for a wide margin.
    b.SetCaption(QStringLiteral("DİKKAT"));
    EXPECT_EQ(b.text(), QStringLiteral("DİKKAT   ")); // the 3-pixel margin adds one
    // A margin of 2 adds no blank, while 3 above did. A pen of 2 adds none either, so the two
    // blanks left are those for the lines.
    b.SetKenarBoslugu(2);
    EXPECT_EQ(b.text(), QStringLiteral("DİKKAT  "));
    b.SetCizgi({clBlack, Qt::SolidLine, 3});
    b.SetKenarBoslugu(4);
    EXPECT_EQ(b.text(), QStringLiteral("DİKKAT    "));
    // Taking the lines away removes their two blanks; the pen of 3 and the margin of 4 still add
    // one each.
    b.SetKenarliklar(0);
    EXPECT_EQ(b.text(), QStringLiteral("DİKKAT  "));
}

TEST(CerceveBaslik, FrameLinesMarginAndText) {
    TCerceveBaslik b;
    b.SetAutoSize(false);
    b.resize(120, 30);
    b.SetColor(0xFFFFFF);
    b.SetFontRengi(0x000000);
    b.SetCizgi({0xFF0000, Qt::SolidLine, 2}); // blue
    b.SetKenarBoslugu(3);
    b.SetCaption(QStringLiteral("1234"));
    const QImage img = b.grab().toImage();
    const QColor mavi(0, 0, 255);
    // The line is two pixels thick, so both rows or columns are checked at each of the four edges,
    // the right and bottom ones counted back from 119 and 29.
    for (int i : {0, 1}) {
        EXPECT_EQ(img.pixelColor(i, 15), mavi);
        EXPECT_EQ(img.pixelColor(60, i), mavi);
        EXPECT_EQ(img.pixelColor(119 - i, 15), mavi);
        EXPECT_EQ(img.pixelColor(60, 29 - i), mavi);
    }
    EXPECT_EQ(img.pixelColor(2, 15), QColor(Qt::white)); // the margin ring
    EXPECT_EQ(img.pixelColor(4, 15), QColor(Qt::white));
    // Text starts inside the text rectangle, never in the frame or margin.
    const QImage ic = img.copy(b.MetinAlani());
    EXPECT_GT(renkliPikseller(ic, Qt::black), 0);
    // The first five columns are line and margin, and text must not reach into them.
    EXPECT_EQ(renkliPikseller(img.copy(0, 0, 5, 30), Qt::black), 0);
}

TEST(CerceveBaslik, WarningBlinksEveryHalfSecond) {
    TCerceveBaslik b;
    b.SetAutoSize(false);
    b.resize(260, 24);
    b.SetColor(0xFFFFFF);
    b.SetFontRengi(0x000000);
    b.SetCaption(QStringLiteral("DİKKAT !    KAYDI DEĞİŞTİRDİNİZ !!!"));
    // The timer exists just while the warning is on, so an ordinary caption has none.
    EXPECT_EQ(b.Timer(), nullptr);
    const QColor kirmizi(255, 0, 0);
    EXPECT_EQ(renkliPikseller(b.grab().toImage(), kirmizi), 0);

    b.SetIkaz(true);
    QTimer* t = b.Timer();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isActive());
    EXPECT_EQ(t->interval(), 500);
    // Switching on starts in the red state at once instead of after the first half second.
    EXPECT_EQ(b.IkazDurumu(), 1);
    EXPECT_GT(renkliPikseller(b.grab().toImage(), kirmizi), 0);
    b.SetIkaz(true); // a second switch-on keeps the one timer
    EXPECT_EQ(b.Timer(), t);
    EXPECT_EQ(b.findChildren<QTimer*>().size(), 1);

    // Each tick flips the state: red off here, on again at the next one.
    tikla(t);
    EXPECT_EQ(b.IkazDurumu(), 0);
    EXPECT_EQ(renkliPikseller(b.grab().toImage(), kirmizi), 0);
    tikla(t);
    EXPECT_EQ(b.IkazDurumu(), 1);
    EXPECT_GT(renkliPikseller(b.grab().toImage(), kirmizi), 0);

    // The timer is gone after this, not merely stopped, so t must not be used any more.
    b.SetIkaz(false); // stops at once in the normal colour
    EXPECT_EQ(b.Timer(), nullptr);
    EXPECT_TRUE(b.findChildren<QTimer*>().isEmpty());
    EXPECT_EQ(renkliPikseller(b.grab().toImage(), kirmizi), 0);
}

namespace {

// Stands in for a form: each override adds its own name to the list, which then shows what was
// called and in which order.
struct KayitliForm : TMurvaFormKomutlari {
    QStringList cagrilar;
    void Hazirla() override { cagrilar << "Hazirla"; }
    void Yeni() override { cagrilar << "Yeni"; }
    void Kayit() override { cagrilar << "Kayit"; }
    void FarkliKayit() override { cagrilar << "FarkliKayit"; }
    void Ekle() override { cagrilar << "Ekle"; }
    void Duzenle() override { cagrilar << "Duzenle"; }
    void Cikart() override { cagrilar << "Cikart"; }
    void Entegre() override { cagrilar << "Entegre"; }
    void Sil() override { cagrilar << "Sil"; }
    void TumunuSil() override { cagrilar << "TumunuSil"; }
    void Yazdir() override { cagrilar << "Yazdir"; }
    void InterneteGonder() override { cagrilar << "InterneteGonder"; }
    void Gonder() override { cagrilar << "Gonder"; }
    void OnIzleme() override { cagrilar << "OnIzleme"; }
    void Bul() override { cagrilar << "Bul"; }
    void SonrakiniBul() override { cagrilar << "SonrakiniBul"; }
    void DovizKuru() override { cagrilar << "DovizKuru"; }
    void Guvenlik() override { cagrilar << "Guvenlik"; }
    void Dosyalar() override { cagrilar << "Dosyalar"; }
    void Detaylar() override { cagrilar << "Detaylar"; }
    void EntegreAyarlari() override { cagrilar << "EntegreAyarlari"; }
    void Oranlar() override { cagrilar << "Oranlar"; }
    void Kapat() override { cagrilar << "Kapat"; }
};

} // namespace

TEST(vxDugme, EveryCommandAfterTheOwnClick) {
    const QStringList komutlar = {"Hazirla",      "Yeni",      "Kayit",
                                  "FarkliKayit",  "Ekle",      "Duzenle",
                                  "Cikart",       "Entegre",   "Sil",
                                  "TumunuSil",    "Yazdir",    "InterneteGonder",
                                  "Gonder",       "OnIzleme",  "Bul",
                                  "SonrakiniBul", "DovizKuru", "Guvenlik",
                                  "Dosyalar",     "Detaylar",  "EntegreAyarlari",
                                  "Oranlar",      "Kapat"};
    // The names follow the order of the command values, which start at 1, so command i is
    // komutlar[i - 1]. The size check stops the test before a missing name could put that index
    // out of range.
    ASSERT_EQ(komutlar.size(), int(diKapat));
    QWidget w;
    auto* d = new TvxDugme(&w);
    d->setText(QStringLiteral("&Kaydet"));
    // Declared after the window, so it is destroyed before the button that points to it; the next
    // test checks that the button copes with this.
    KayitliForm f;
    // The click handler writes to the same list as the commands, so the list proves that the
    // handler runs first.
    d->OnClick = [&](TvxDugme*) { f.cagrilar << "tik"; };
    d->SetMurvaForm(&f);
    w.show();
    for (int i = diHazirla; i <= diKapat; ++i) {
        f.cagrilar.clear();
        d->Islem = TvxDugmeIslem(i);
        QTest::mouseClick(d, Qt::LeftButton);
        EXPECT_EQ(f.cagrilar, QStringList({"tik", komutlar[i - 1]})) << i;
    }
    f.cagrilar.clear();
    // With diYok the click runs the handler and no form command, although a form is still set.
    d->Islem = diYok;
    d->click();
    EXPECT_EQ(f.cagrilar, QStringList({"tik"}));
}

TEST(vxDugme, WithoutAFormItIsAPlainButton) {
    TvxDugme d;
    d.Islem = diKaydet;
    int tik = 0;
    d.OnClick = [&](TvxDugme*) { ++tik; };
    d.click();
    EXPECT_EQ(tik, 1);
    {
        auto f = std::make_unique<KayitliForm>();
        d.SetMurvaForm(f.get());
        EXPECT_EQ(d.MurvaForm(), f.get());
    }
    // The form's command set is gone: the button forgets it instead of calling it.
    EXPECT_EQ(d.MurvaForm(), nullptr);
    // Islem is still diKaydet, yet with no form left the click runs just the handler and the count
    // goes to 2.
    d.click();
    EXPECT_EQ(tik, 2);
}

TEST(MurvaBevel, PaintsTheSkinsGroupBoxOnlyUnderASkin) {
    // A skin left on by another test would spoil the first half, which needs the unskinned state.
    TdxSkinController::Instance().Reset();
    QWidget form;
    form.resize(100, 60);
    form.setAutoFillBackground(true);
    QPalette pal = form.palette();
    // An unusual colour, so a pixel that shows it can be traced to the form's background.
    pal.setColor(QPalette::Window, QColor(10, 200, 30));
    form.setPalette(pal);
    auto* b = new TMurvaBevel(&form);
    EXPECT_EQ(b->Renk(), RenkT(QColor(10, 200, 30)));
    EXPECT_TRUE(b->Transparent());
    EXPECT_EQ(b->PanelCizgisi(), 15);
    EXPECT_EQ(b->Cerceve(), bcsNormal);
    b->setGeometry(10, 10, 80, 40);
    // Without a skin the transparent bevel leaves the form's colour visible in its middle.
    EXPECT_EQ(form.grab().toImage().pixelColor(50, 30), QColor(10, 200, 30));

    ASSERT_TRUE(TdxSkinController::Instance().SetSkin("Office2013LightGray", TSkinAccent::Blue));
    // Set again after the skin change, so the form still has its own colour and the pixels below
    // must come from the bevel.
    form.setPalette(pal);
    const QImage img = form.grab().toImage();
    EXPECT_EQ(img.pixelColor(50, 30), TdxSkinController::Renk(TSkinRengi::Icerik));
    // The bevel begins at x = 10, so this pixel lies on its left border, while (50, 30) is in its
    // middle.
    EXPECT_EQ(img.pixelColor(10, 30), TdxSkinController::Renk(TSkinRengi::Cerceve));
    TdxSkinController::Instance().Reset();
}
