// The RTF reader, the rich-text label drawn for real, the balloon outline and the tip balloon.
#include "tests/support/TestSupport.h"
#include "ui/framework/Form_ExpressMesaj.h"
#include "ui/framework/RichEtiket.h"
#include "ui/framework/RichEtiketBalon.h"
#include "ui/framework/RtfOkuyucu.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// \fs counts half points, so \fs40 is 20 points, large enough for the pixel counts in the drawing
// test. \cf1 is the first real colour, because the empty entry before the first semicolon takes
// index 0.
const QString Renkli = QStringLiteral("{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fswiss DejaVu Sans;}}"
                                      "{\\colortbl ;\\red255\\green0\\blue0;}"
                                      "\\f0\\fs40\\cf1\\b KIRMIZI\\b0\\cf0  siyah\\par}");

// The character format at the first occurrence of the text.
QTextCharFormat BicimBul(QTextDocument& d, const QString& Metin) {
    // A miss is only recorded as a failure here and the function goes on, so the caller's checks
    // on the format may fail as well.
    const QTextCursor c = d.find(Metin);
    EXPECT_FALSE(c.isNull()) << Metin.toStdString();
    QTextCursor k(&d);
    // charFormat reports the character before the cursor. Standing at the start of the match would
    // give the format of whatever precedes it, hence one step in.
    k.setPosition(c.selectionStart() + 1);
    return k.charFormat();
}

} // namespace

TEST(RtfOkuyucu, GorunenMetin) {
    struct Durum {
        const char* kaynak;
        QString beklenen;
    };
    const Durum durumlar[] = {
        {"{\\rtf1 Merhaba\\par D\\'fcnya}", QStringLiteral("Merhaba\nDünya")},
        {"{\\rtf1\\ansicpg1254 \\'dd\\'fe\\'f0\\'fd \\'c7\\'d6}", QStringLiteral("İşğı ÇÖ")},
        {"{\\rtf1 \\u350?\\u305?k \\uc2\\u-3913??x}", QStringLiteral("Şık \uF0B7x")},
        {"{\\rtf1 a\\{b\\}c\\\\d}", QStringLiteral("a{b}c\\d")},
        {"{\\rtf1 {\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}metin}",
         QStringLiteral("metin")},
        {"{\\rtf1 {\\*\\generator Yazar;}{\\*\\bilinmeyen gizli}{\\info{\\title T}}gor\\xyzzy12 unur}",
         QStringLiteral("gorunur")},
        {"{\\rtf1 \\b kal\\'fdn {\\i e\\u287?ik", QStringLiteral("kalın eğik")}, // cut, never closed
        {"{\\rtf1 abc}}} def", QStringLiteral("abc def")},                       // closes too often
        {"{\\rtf1 yar\\'f", QStringLiteral("yar")},                              // cut inside an escape
        {"{\\rtf1 yar\\", QStringLiteral("yar")},
        {"{\\rtf1 satir\\line iki\\tab son}", QStringLiteral("satir\niki\tson")},
        {"düz metin {\\b}", QStringLiteral("düz metin {\\b}")}, // not RTF: shown as it is
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(Rtf::DuzMetin(QString::fromUtf8(d.kaynak)), d.beklenen) << d.kaynak;
}

TEST(RtfOkuyucu, KodSayfasi1254BaytlariVeDerinIcIceGruplar) {
    QTextDocument d;
    // The bytes are raw and the source names no code page, so this pins 1254 as the one assumed.
    // The literal is split after \xDE because the following "e" is a hex digit and would be taken
    // into the escape.
    Rtf::BelgeyeYukle(&d, QByteArray("{\\rtf1 \xDE"
                                     "ekerci \xFE"
                                     "ube}"));
    EXPECT_EQ(d.toPlainText(), QStringLiteral("Şekerci şube"));
    // Deep nesting and a cut source: read what is there, without recursion or unbounded memory.
    QByteArray derin("{\\rtf1 ");
    // 200001 groups are opened, counting the outer one, and only 1000 are closed. A reader that
    // called itself for each group could run out of stack here.
    derin += QByteArray(200000, '{') + "derin" + QByteArray(1000, '}') + "\\b";
    Rtf::BelgeyeYukle(&d, derin);
    // The text of the previous load is gone: loading replaces the content of the document and does
    // not append to it.
    EXPECT_EQ(d.toPlainText(), QStringLiteral("derin"));
}

TEST(RtfOkuyucu, RastgeleBozukKaynaklarCokmez) {
    // Pieces of RTF thrown together at random (a fixed seed): every text is read to its end and
    // no control word is ever shown.
    const char* parcalar[] = {"{",
                              "}",
                              "\\b",
                              "\\b0",
                              "\\u",
                              "\\u-",
                              "\\u65535?",
                              "\\uc9",
                              "\\'",
                              "\\'f",
                              "\\'fd",
                              "\\fonttbl",
                              "\\colortbl",
                              ";",
                              "\\red300",
                              "\\cf99",
                              "\\cf-1",
                              "\\fs",
                              "\\fs999999999999",
                              "\\*",
                              "\\par",
                              " ",
                              "a",
                              "ş",
                              "\\f",
                              "\\f7",
                              "\\info"};
    // The fixed seed gives the same 3000 sources on each run, so a failure can be repeated; the
    // assertion prints the source that caused it.
    QRandomGenerator r(20261227);
    // One document serves all rounds, so text left over from an earlier source would show up in a
    // later one.
    QTextDocument d;
    for (int n = 0; n < 3000; ++n) {
        QString kaynak = QStringLiteral("{\\rtf1");
        // bounded(60) yields 0 to 59, so a source may also be nothing but the opening header.
        const int uzunluk = int(r.bounded(60));
        for (int i = 0; i < uzunluk; ++i)
            kaynak += QString::fromUtf8(parcalar[r.bounded(int(std::size(parcalar)))]);
        Rtf::BelgeyeYukle(&d, kaynak);
        // No escaped backslash among the pieces: any backslash shown would be a control word leaking.
        ASSERT_FALSE(d.toPlainText().contains(u'\\')) << kaynak.toStdString();
    }
}

TEST(RtfOkuyucu, Bicimler) {
    QTextDocument d;
    // \f1 and \fs30 stand outside the inner groups, so each group inherits them and adds one
    // property of its own. \plain then drops what was inherited.
    Rtf::BelgeyeYukle(&d, QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
                                         "{\\colortbl;\\red0\\green128\\blue0;\\red0\\green0\\blue255;}"
                                         "\\f1\\fs30 {\\b kalin} {\\i egik} {\\ul alti}\\ulnone  "
                                         "{\\cf2 mavi} {\\cf9 yok} \\plain duz}"));
    EXPECT_EQ(BicimBul(d, QStringLiteral("kalin")).fontWeight(), QFont::Bold);
    EXPECT_TRUE(BicimBul(d, QStringLiteral("egik")).fontItalic());
    EXPECT_TRUE(BicimBul(d, QStringLiteral("alti")).fontUnderline());
    // The colour table starts with an empty entry at index 0, so \cf2 is the second colour written
    // out, the blue one.
    const QTextCharFormat mavi = BicimBul(d, QStringLiteral("mavi"));
    EXPECT_EQ(mavi.foreground().color(), QColor(0, 0, 255));
    // \fs30 is in half points: 30 / 2 = 15.
    EXPECT_EQ(mavi.fontPointSize(), 15.0);
    EXPECT_EQ(mavi.fontFamilies().toStringList(), QStringList{QStringLiteral("Courier New")});
    EXPECT_EQ(BicimBul(d, QStringLiteral("yok")).foreground().style(), Qt::NoBrush); // no such colour
    const QTextCharFormat duz = BicimBul(d, QStringLiteral("duz"));
    EXPECT_NE(duz.fontWeight(), QFont::Bold);
    EXPECT_FALSE(duz.hasProperty(QTextFormat::FontPointSize));       // the label's own font size
    EXPECT_FALSE(BicimBul(d, QStringLiteral("kalin")).fontItalic()); // groups restore the state
}

TEST(RtfEtiket, KalinVeRenkliMetinCizilir) {
    TvxRtfLabel l;
    // A white background makes sure that the red and dark pixels counted below come from the text
    // alone.
    l.SetColor(Qt::white);
    l.SetCaption(Renkli);
    // Nobody resized the label, so it must have taken its size from the caption. A label left tiny
    // would make the pixel counts meaningless, hence the assertion.
    ASSERT_GT(l.width(), 60);
    ASSERT_GT(l.height(), 10);
    const QImage resim = l.grab().toImage();
    int kirmizi = 0, koyu = 0, kirmiziSag = 0;
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x) {
            const QColor c = resim.pixelColor(x, y);
            // The limits are strict so that the blended pixels at the edges of letters count
            // neither as red nor as dark.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                ++kirmizi;
                // Keeps the rightmost red column, which shows afterwards that the colour ended
                // with its run.
                kirmiziSag = qMax(kirmiziSag, x);
            }
            if (c.red() < 60 && c.green() < 60 && c.blue() < 60) ++koyu;
        }
    EXPECT_GT(kirmizi, 40);                       // the coloured run is drawn in its colour
    EXPECT_GT(koyu, 20);                          // the rest in the text colour
    EXPECT_LT(kirmiziSag, resim.width() * 3 / 4); // and the red stays on the left, where its run is

    // Bold draws more ink than the same run in normal weight.
    auto murekkep = [](const QString& rtf) {
        TvxRtfLabel e;
        e.SetColor(Qt::white);
        e.SetCaption(rtf);
        const QImage r = e.grab().toImage();
        int n = 0;
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x)
                n += r.pixelColor(x, y).lightness() < 128;
        return n;
    };
    // The margin of 20 pixels keeps a tiny difference in rendering from passing as bold.
    EXPECT_GT(murekkep(QStringLiteral("{\\rtf1\\fs40\\b KAVLOR}")),
              murekkep(QStringLiteral("{\\rtf1\\fs40 KAVLOR}")) + 20);
}

TEST(RtfEtiket, BuyutmeVeOtomatikBoyut) {
    TvxRtfLabel l;
    // Pairs of the zoom given and the zoom kept: 0 means back to 100, other values are held
    // between 2 and 6400, and 150 lies inside that range and stays.
    const std::pair<int, int> buyutmeler[] = {{0, 100}, {1, 2}, {7000, 6400}, {150, 150}};
    for (auto [verilen, beklenen] : buyutmeler) {
        l.SetZoom(verilen);
        EXPECT_EQ(l.Zoom(), beklenen) << verilen;
    }
    // The loop left the zoom at 150, and the sizes taken below are the base for the later
    // comparisons, so it has to be 100 again first.
    l.SetZoom(100);
    l.SetCaption(QStringLiteral("{\\rtf1 Tutar: 1.234.567,89}"));
    const int w = l.width(), h = l.height();
    l.DoAutoSize(w + 1, h); // never grows by exactly one pixel
    EXPECT_EQ(l.width(), w);
    l.DoAutoSize(w + 5, h);
    EXPECT_EQ(l.width(), w + 5);
    // The one-pixel rule is about growing; a smaller width is taken as it is.
    l.DoAutoSize(w - 3, h);
    EXPECT_EQ(l.width(), w - 3);

    // Padding is added to the height; a doubled zoom roughly doubles the size.
    l.Padding().BeginUpdate();
    l.Padding().SetTop(4);
    l.Padding().SetBottom(6);
    EXPECT_EQ(l.height(), h); // applied only at the outermost EndUpdate
    l.Padding().EndUpdate();
    // Top 4 plus bottom 6 arrive together as 10 pixels.
    EXPECT_EQ(l.height(), h + 10);
    l.SetZoom(200);
    // The padding is scaled along with the text: 2 * (h + 10) = 2 * h + 20. The tolerance of 4 is
    // for rounding in the font sizes.
    EXPECT_NEAR(l.height(), 2 * h + 20, 4);
    EXPECT_NEAR(l.width(), 2 * w, 4);

    // With word wrap the width stays and the height grows.
    TvxRtfLabel s;
    // Automatic sizing is off while the width of 60 is set and wrapping is turned on. Once it is
    // on again only the height may follow the text.
    s.SetAutoSize(false);
    s.resize(60, 17);
    s.SetWordWrap(true);
    s.SetAutoSize(true);
    s.SetCaption(QStringLiteral("{\\rtf1 Çağlar Ticaret Ltd. Şti. İstanbul şubesi}"));
    EXPECT_EQ(s.width(), 60);
    EXPECT_GT(s.height(), 2 * h);
}

TEST(RtfEtiket, BalonSekliMaskeyeKesilir) {
    QWidget ebeveyn;
    auto* ic = new QWidget(&ebeveyn);
    // The widget has a parent and so is no window of its own; the constructor refuses it by
    // throwing.
    EXPECT_THROW(TFormshape{ic}, EFormShapeError);

    QWidget f;
    f.resize(200, 100);
    TFormshape s(&f);
    s.SetBalloonPosition(bpTopLeft);
    // Both the form's size and the tail position are set before the shape is turned on, so the
    // mask read next is cut for 200 by 100 with the tail at the top left.
    s.SetReshape(true);
    const QRegion m = f.mask();
    EXPECT_TRUE(m.contains(QPoint(22, 8)));   // inside the tail
    EXPECT_FALSE(m.contains(QPoint(100, 5))); // above the body, beside the tail
    EXPECT_FALSE(m.contains(QPoint(0, 15)));  // the rounded corner
    EXPECT_TRUE(m.contains(QPoint(100, 60)));
    s.SetBalloonEllips(0); // ignored
    EXPECT_EQ(s.BalloonEllips(), 20);
    // With the shape already on, a new position cuts the mask again at once. The tail point is the
    // earlier one mirrored: 200 - 22 = 178 and 100 - 8 = 92.
    s.SetBalloonPosition(bpBottomRight);
    EXPECT_TRUE(f.mask().contains(QPoint(178, 92)));
    EXPECT_FALSE(f.mask().contains(QPoint(100, 95)));
    // Without a tail the body takes up the strip that was kept for it, so (100, 3) is now inside,
    // while the corner at (1, 1) is still rounded off.
    s.SetBalloonPosition(bpNone);
    EXPECT_FALSE(f.mask().contains(QPoint(1, 1)));
    EXPECT_TRUE(f.mask().contains(QPoint(100, 3)));
}

TEST(RtfEtiket, BalonSurukleninceTasinir) {
    QWidget f;
    f.resize(200, 100);
    f.move(100, 100);
    TFormshape s(&f);
    s.SetReshape(true);
    s.DragBalloon = true;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // Read only after the window is exposed, because the window system may place it somewhere
    // other than where move asked.
    const QPoint once = f.pos();
    QTest::mousePress(&f, Qt::LeftButton, {}, QPoint(100, 60));
    // Built by hand so that it carries the left button as held down, with no button as its cause,
    // as a real move during a drag does. The global point is worked out before the window moves.
    QMouseEvent tasi(QEvent::MouseMove, QPointF(130, 80), f.mapToGlobal(QPointF(130, 80)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(&f, &tasi);
    QTest::mouseRelease(&f, Qt::LeftButton, {}, QPoint(130, 80));
    // The form follows the mouse by the distance from the press: 130 - 100 = 30 across and 80 - 60
    // = 20 down.
    EXPECT_EQ(f.pos(), once + QPoint(30, 20));
}

TEST(RtfEtiket, BalonYerlesimi) {
    const QRect ekran(0, 0, 1024, 768);
    const QSize boyut(300, 120);
    struct Durum {
        QPoint nokta;
        TBalloonPosition konum;
        QPoint solUst;
    };
    // The tail sits 15 pixels in from the balloon's edge. On the left, x is 100 - 15 = 85; on the
    // right it is 1000 + 15 - 300 = 715. Placed below y = 740 the balloon would end at 860, past
    // the screen's 768, so it goes above at 740 - 120 = 620. In the last row 5 - 15 = -10 is
    // raised to 0.
    const Durum durumlar[] = {
        {{100, 100}, bpTopLeft, {85, 100}},
        {{1000, 740}, bpBottomRight, {715, 620}}, // near the bottom-right corner: above and left
        {{1000, 100}, bpTopRight, {715, 100}},
        {{100, 740}, bpBottomLeft, {85, 620}},
        {{5, 5}, bpTopLeft, {0, 5}}, // kept on the screen
    };
    for (const Durum& d : durumlar) {
        QPoint p;
        // The side chosen is the return value and the top left corner comes back through p, so
        // both have to be checked for each row.
        EXPECT_EQ(BalonYerlesimi(d.nokta, boyut, ekran, 15, p), d.konum) << d.nokta.x() << "," << d.nokta.y();
        EXPECT_EQ(p, d.solUst);
    }
    // The points lie inside the control and not on its border: 11 pixels in from the right edge
    // here, and 2 up from the bottom in the next line.
    EXPECT_EQ(NesneNoktasi(nbpSagOrta, QSize(100, 20)), QPoint(89, 10));
    EXPECT_EQ(NesneNoktasi(nbpAltOrta, QSize(100, 20)), QPoint(50, 18));
}

TEST(RtfEtiket, IpucuBalonu) {
    // No control and no point: at the mouse.
    TIpucuBalonu* b =
        KoordinattaBalonGoster(QStringLiteral("Kısa"), QStringLiteral("{\\rtf1 Metin}"), false, {});
    ASSERT_NE(b, nullptr);
    // A balloon that is not modal frees itself after closing, so b must not be used from then on.
    // The QPointer turns null at that moment and is what the test waits for.
    QPointer<TIpucuBalonu> izle(b);
    EXPECT_EQ(b->HedefNokta(), QCursor::pos());
    EXPECT_FALSE(b->Tamam()->isVisible());
    EXPECT_FALSE(b->mask().isEmpty());
    QTest::mouseClick(b->Label2(), Qt::LeftButton); // a click closes and frees it
    EXPECT_TRUE(QTest::qWaitFor([&] { return izle.isNull(); }, 2000));

    // A title wider than 400 pixels wraps in a 400-pixel label.
    const QString uzun = QStringLiteral("Çağlar Ticaret Ltd. Şti. hesap ekstresi ").repeated(6);
    QWidget hedef;
    hedef.resize(200, 40);
    // Shown first, so that the control has a place on the screen for its centre to be mapped to.
    hedef.show();
    b = KontroldeBalonGoster(uzun, QStringLiteral("Satır"), false, nbpOrta, &hedef);
    izle = b;
    EXPECT_EQ(b->Label1()->width(), 400);
    // More than two lines of text high, so the title was wrapped at 400 pixels and not cut off
    // there.
    EXPECT_GT(b->Label1()->height(), 2 * b->Label1()->fontMetrics().height());
    // nbpOrta aims at the centre of the 200 by 40 control, which is (100, 20).
    EXPECT_EQ(b->HedefNokta(), hedef.mapToGlobal(QPoint(100, 20)));
    b->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return izle.isNull(); }, 2000));

    // A modal balloon has the OK button and returns once it is pressed.
    bool basildi = false;
    // Handed over before the balloon is opened, because the modal call further down does not
    // return until the button is pressed, and this code is what presses it.
    TestSupport::modalIcinde([&] {
        auto* m = qobject_cast<TIpucuBalonu*>(QApplication::activeModalWidget());
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->Tamam()->isVisible());
        QTest::mouseClick(m->Tamam(), Qt::LeftButton);
        basildi = true;
    });
    // A modal call gives back null, as there is no open balloon left for the caller to hold.
    EXPECT_EQ(KoordinattaBalonGoster(QStringLiteral("Dikkat"), QStringLiteral("Onay"), true, {300, 300}),
              nullptr);
    // Proves that the code inside the modal loop ran to its end; without this, checks that never
    // ran would go unnoticed.
    EXPECT_TRUE(basildi);
}

TEST(RtfEtiket, MesajKutusununDetayiRtfOlabilir) {
    const QStringList rtf = {QStringLiteral("{\\rtf1 Hata {\\b sat\\'fdr 12}}")};
    // Braces and a \b alone do not make RTF. With no \rtf header the text has to appear unchanged,
    // backslash included.
    const QStringList duz = {QStringLiteral("{düz} \\b metin")};
    for (const QStringList* detay : {&rtf, &duz}) {
        QString gorunen;
        bool kalin = false;
        // The results are copied out to locals while the form is open and compared after Execute
        // has returned.
        TestSupport::modalIcinde([&] {
            TMesajFormu_Sanal* f = MesajFormu();
            ASSERT_TRUE(QTest::qWaitFor([f] { return f->isVisible(); }, 2000));
            QTextDocument* d = f->MesajKutusu()->document();
            gorunen = d->toPlainText();
            // In the plain case "12" is not found, the cursor is null and kalin stays false.
            const QTextCursor c = d->find(QStringLiteral("12"));
            kalin = !c.isNull() && c.charFormat().fontWeight() == QFont::Bold;
            // Ends the form's modal run, without which Execute below would not return.
            f->reject();
        });
        MesajFormu()->Execute(QStringLiteral("İşlem tamamlanamadı."), QStringLiteral("HATA"),
                              Kitaplik::mrHata, {Kitaplik::dgTamam}, Kitaplik::dgTamam, detay);
        // Comparing addresses tells which of the two details this round used.
        if (detay == &rtf) {
            EXPECT_EQ(gorunen, QStringLiteral("Hata satır 12"));
            EXPECT_TRUE(kalin);
        } else {
            EXPECT_EQ(gorunen, duz.first());
        }
    }
}

TEST(RtfEtiket, DosyadanYukleme) {
    QTemporaryDir klasor;
    // The first file has a line end after the closing brace, which must not show. The second names
    // no code page and holds C4 9F, the UTF-8 form of "ğ", so UTF-8 has to be recognised and not
    // read as 1254. In the plain file a CR LF pair becomes a single line break.
    const struct {
        const char* ad;
        QByteArray icerik;
        QString beklenen;
    } dosyalar[] = {
        // An 8-bit RTF file: raw code page 1254 bytes and escapes.
        {"ansi.rtf",
         QByteArray("{\\rtf1\\ansi\\ansicpg1254 \xDE"
                    "ube\\par \\'dd"
                    "zmir}\r\n"),
         QStringLiteral("Şube\nİzmir")},
        {"utf8.rtf",
         QByteArray("{\\rtf1 Ça\xC4\x9F"
                    "lar}"),
         QStringLiteral("Çağlar")},
        {"duz.txt", QByteArray("Satır bir\r\nSatır iki"), QStringLiteral("Satır bir\nSatır iki")},
    };
    for (const auto& d : dosyalar) {
        QFile f(klasor.filePath(QString::fromLatin1(d.ad)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d.icerik);
        // Closed before loading, so that buffered bytes are on the disk when the label opens the
        // file by name.
        f.close();
        TvxRtfLabel l;
        l.LoadFromFile(f.fileName());
        EXPECT_EQ(l.Document()->toPlainText(), d.beklenen) << d.ad;
    }
    TvxRtfLabel l;
    // A missing file is reported by an exception, and the same label takes a new caption right
    // afterwards.
    EXPECT_THROW(l.LoadFromFile(klasor.filePath(QStringLiteral("yok.rtf"))), std::runtime_error);
    TvxRtfLabel kopya;
    l.SetCaption(QStringLiteral("{\\rtf1 kopya}"));
    // The copy is judged by the text in its own document, so Assign has to carry the caption over
    // and have it read again or copied.
    kopya.Assign(l);
    EXPECT_EQ(kopya.Document()->toPlainText(), QStringLiteral("kopya"));
}
