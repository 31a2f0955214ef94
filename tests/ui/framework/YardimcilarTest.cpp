// The busy cursor, safe focusing and the text, number, money, date and colour helpers.
#include "ui/framework/AnaPencereArayuzu.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/Olcek.h"

#include "platform/types/Exception.h"

#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace MurvaExpress;

namespace {

// Keeps the descriptions it is told in order of arrival, so the test can check the sequence of
// notices as well as the final state.
struct TDurumCubugu final : TAnaPencereArayuzu {
    QStringList Gosterilen;
    void FrameKomutMesaji(int) override {}
    void KumSaatiAciklamasiDegisti(const QString& a) override { Gosterilen << a; }
};

TEST(KumSaati, NestedLevelsShowTheirDescriptionAndBalance) {
    TDurumCubugu ana;
    // The global keeps a pointer to this local object, so it has to be cleared before the test
    // returns.
    AnaPencereAyarla(&ana);
    // With no level open, setting the idle text is announced at once; it is the first "Hazır" in
    // the list checked below.
    KumSaatiBosAciklamasiAyarla(QStringLiteral("Hazır"));
    KumSaatiAc(QStringLiteral("A"));
    // The override cursor may be null; the arrow then takes its place and the check fails instead
    // of crashing.
    EXPECT_EQ(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor,
              Qt::WaitCursor);
    KumSaatiAc(QStringLiteral("B"));
    EXPECT_EQ(KumSaatiAciklamasi(), "B");
    KumSaatiKapat();
    EXPECT_EQ(KumSaatiAciklamasi(), "A");
    KumSaatiKapat();
    EXPECT_EQ(KumSaatiAciklamasi(), QStringLiteral("Hazır"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    KumSaatiKapat(); // an extra pop changes nothing
    EXPECT_EQ(KumSaatiDerinligi(), 0);

    // an outer level that keeps its description on show for the nested ones
    KumSaatiAc(QStringLiteral("A"), true);
    KumSaatiAc(QStringLiteral("B"));
    EXPECT_EQ(KumSaatiAciklamasi(), "A");
    EXPECT_EQ(KumSaatiDerinligi(), 2);
    KumSaatiKapat();
    KumSaatiKapat();
    EXPECT_EQ(KumSaatiAciklamasi(), QStringLiteral("Hazır"));
    // The first five entries are the idle text, A, B, back to A and idle again; the extra pop adds
    // none. In the second run the outer A holds, so opening B and closing it both announce A, and
    // the last close brings the idle text back.
    EXPECT_EQ(ana.Gosterilen, (QStringList{"Hazır", "A", "B", "A", "Hazır", "A", "A", "A", "Hazır"}));

    // more levels than the stack holds: nothing is written past its end and the pops balance
    for (int i = 1; i <= KumSaatiEnFazla + 5; ++i)
        KumSaatiAc(QString::number(i));
    // Levels past the limit count neither in the depth nor in the description, which stays at the
    // last one that fitted. They are still remembered: the first five pops only cancel them and
    // leave the depth at its limit.
    EXPECT_EQ(KumSaatiDerinligi(), KumSaatiEnFazla);
    EXPECT_EQ(KumSaatiAciklamasi(), QString::number(KumSaatiEnFazla));
    for (int i = 0; i < 5; ++i)
        KumSaatiKapat();
    EXPECT_EQ(KumSaatiDerinligi(), KumSaatiEnFazla);
    for (int i = 0; i < KumSaatiEnFazla; ++i)
        KumSaatiKapat();
    EXPECT_EQ(KumSaatiDerinligi(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    AnaPencereAyarla(nullptr);
}

TEST(GuvenliOdaklan, OnlyAControlThatCanReallyTakeTheFocus) {
    QWidget pencere;
    auto* sekmeler = new QTabWidget(&pencere);
    auto* s1 = new QWidget;
    auto* s2 = new QWidget;
    auto* e1 = new QLineEdit(s1);
    auto* e2 = new QLineEdit(s2);
    auto* kapali = new QLineEdit(s1);
    kapali->setEnabled(false);
    sekmeler->addTab(s1, QStringLiteral("Genel"));
    sekmeler->addTab(s2, QStringLiteral("Adres"));
    pencere.show();
    pencere.activateWindow();
    // The page behind is not brought to the front for the caller; the call refuses and returns
    // false. The same editor is accepted once its tab is current.
    EXPECT_FALSE(GuvenliOdaklan(e2)) << "on the tab page behind";
    EXPECT_FALSE(GuvenliOdaklan(kapali));
    EXPECT_FALSE(GuvenliOdaklan(nullptr));
    EXPECT_TRUE(GuvenliOdaklan(e1));
    // Asks the window, not the application, for its focus widget, so the result holds even if the
    // window has not become active yet.
    EXPECT_EQ(pencere.focusWidget(), e1);
    sekmeler->setCurrentIndex(1);
    EXPECT_TRUE(GuvenliOdaklan(e2));
    EXPECT_EQ(pencere.focusWidget(), e2);
}

TEST(MetinYardimcilari, DatesNumbersAndMoney) {
    struct T {
        const char* Metin;
        int Gun, Ay, Yil;
        bool Sonuc;
    };
    // Two-digit years are spread over two centuries: 95 is 1995 and 24 is 2024. A lone year fills
    // only the year and still returns false. Day and month need two digits each, so "5.3.24"
    // yields zeros throughout.
    const T tarihler[] = {{"05.03.95", 5, 3, 1995, true},   {"05.03.24", 5, 3, 2024, true},
                          {"05.03.1900", 5, 3, 1900, true}, {"2024", 0, 0, 2024, false},
                          {"5.3.24", 0, 0, 0, false},       {"", 0, 0, 0, false}};
    for (const T& t : tarihler) {
        // Starting at -1 shows that the outputs are written on failure too; an untouched one would
        // not equal the expected 0.
        int16_t g = -1, a = -1, y = -1;
        EXPECT_EQ(TarihParcala(QString::fromLatin1(t.Metin), g, a, y), t.Sonuc) << t.Metin;
        EXPECT_EQ(g, t.Gun) << t.Metin;
        EXPECT_EQ(a, t.Ay) << t.Metin;
        EXPECT_EQ(y, t.Yil) << t.Metin;
    }
    EXPECT_EQ(MetinTarih(QStringLiteral("29.02.2024")), DateTimeUtils::EncodeDate(2024, 2, 29));
    // Well formed but no real day, so it throws; nothing is pulled back to the end of February. A
    // lone year, in contrast, gives an empty date without an exception.
    EXPECT_THROW(MetinTarih(QStringLiteral("31.02.2024")), EConvertError);
    EXPECT_EQ(MetinTarih(QStringLiteral("2024")), TDateTime());

    // Dots are dropped as thousands marks, the comma is the decimal sign and the trailing letters
    // are ignored. Currency keeps four decimals, so -12,34567 is rounded to -12,3457. A minus
    // inside the number throws.
    EXPECT_EQ(MetinSayi(QStringLiteral("1.234,56 TRY")), Currency::fromDouble(1234.56));
    EXPECT_EQ(MetinSayi(QStringLiteral("-12,34567")), Currency::fromDouble(-12.3457));
    EXPECT_EQ(MetinSayi(QString()), Currency());
    EXPECT_THROW(MetinSayi(QStringLiteral("1-2")), EConvertError);
    EXPECT_EQ(MetinTamsayi(QStringLiteral(" ")), 0);
    EXPECT_EQ(MetinTamsayi(QStringLiteral("12a")), 12);
    EXPECT_EQ(MetinTamsayi(QStringLiteral("abc")), 0);
    EXPECT_THROW(MetinTamsayi(QStringLiteral("1-2")), EConvertError);
    // Stricter than the conversions above: blanks around the digits already make the text no
    // number.
    EXPECT_TRUE(SayiMetniMi(QStringLiteral("-1.234,5")));
    EXPECT_FALSE(SayiMetniMi(QStringLiteral(" 12 ")));
    EXPECT_FALSE(SayiMetniMi(QStringLiteral("  ")));
    // Currency stores 2.345 exactly, so this is a true half and not a double slightly below it.
    EXPECT_DOUBLE_EQ(ParaYuvarla(2, Currency::fromDouble(2.345)), 2.35) << "halves away from zero";
    EXPECT_DOUBLE_EQ(ParaYuvarla(0, Currency::fromDouble(-2.5)), -3);
    EXPECT_EQ(ParaYuvarlaVarsayilan(Currency::fromDouble(10.005)), Currency::fromDouble(10.01));

    ParaBicimleriniGuncelle();
    EXPECT_EQ(ParaMetin(1234.5), QStringLiteral("1.234,50 TL"));
    EXPECT_EQ(ParaMetinSembolsuz(-1234.5), QStringLiteral("-1.234,50"));
}

TEST(MetinYardimcilari, SearchTextCriteriaCaseAndValues) {
    // Words without a sign come first, signed ones follow in quotes. A plain word is quoted only
    // when no signed one is present, and a quoted phrase stays together behind its sign.
    EXPECT_EQ(AramaMetniHazirla(QStringLiteral("vida +somun -pul"), false),
              QStringLiteral("vida +\"somun\" -\"pul\""));
    EXPECT_EQ(AramaMetniHazirla(QStringLiteral("vida"), false), QStringLiteral("\"vida\""));
    EXPECT_EQ(AramaMetniHazirla(QStringLiteral("+\"altı köşe\" cıvata"), false),
              QStringLiteral("cıvata +\"altı köşe\""));
    // With the second argument set, a number is also searched in its money form, with the
    // thousands dot.
    EXPECT_EQ(AramaMetniHazirla(QStringLiteral("1234,5"), true), QStringLiteral("\"1234,5\" \"1.234,5\""));
    EXPECT_EQ(AramaMetniHazirla(QStringLiteral("1234,5"), false), QStringLiteral("\"1234,5\""));

    EXPECT_EQ(KriterKosuluMetni(MurvaDB::kkKucukEsit), "<=");
    EXPECT_EQ(KriterKosuluMetni(MurvaDB::kkLike), "Like");
    EXPECT_EQ(KriterKosuluMetni(MurvaDB::kkIsNotNull), "Is Not Null");
    // A value outside the known conditions falls back to equality.
    EXPECT_EQ(KriterKosuluMetni(MurvaDB::TKriterKosulu(40)), "=");

    struct K {
        const char16_t* Metin;
        int Konum;
        TvxKarakterTipi Tip;
        char16_t Girilen, Beklenen;
    };
    // Case follows Turkish: i pairs with İ and ı with I. ktIlkHarfBuyuk raises a letter at the
    // start of any word, after a blank or a slash, while ktSadeceIlkHarfBuyuk does so only if
    // nothing but blanks precede it, so the b after "a " stays small.
    const K harfler[] = {{u"", 0, ktBuyuk, u'i', u'İ'},
                         {u"", 0, ktKucuk, u'I', u'ı'},
                         {u"ali", 3, ktIlkHarfBuyuk, u'c', u'c'},
                         {u"ali ", 4, ktIlkHarfBuyuk, u'i', u'İ'},
                         {u"a/", 2, ktIlkHarfBuyuk, u'ş', u'Ş'},
                         {u"  ", 2, ktSadeceIlkHarfBuyuk, u'ı', u'I'},
                         {u"a ", 2, ktSadeceIlkHarfBuyuk, u'b', u'b'},
                         {u"", 0, ktNormal, u'i', u'i'}};
    for (const K& k : harfler) {
        QChar c(k.Girilen);
        KarakterTipiUygula(QString::fromUtf16(k.Metin), c, k.Konum, k.Tip);
        EXPECT_EQ(c, QChar(k.Beklenen)) << k.Konum << " " << int(k.Tip);
    }

    // A number equals its text form and Null equals an empty text, but letter case counts.
    EXPECT_TRUE(DegerlerAyni(Variant(5), Variant(QStringLiteral("5"))));
    EXPECT_TRUE(DegerlerAyni(Variant(), Variant(QString())));
    EXPECT_FALSE(DegerlerAyni(Variant(5), Variant(QStringLiteral("5a"))));
    EXPECT_FALSE(DegerlerAyni(Variant(QStringLiteral("a")), Variant(QStringLiteral("A"))));
}

TEST(RenkYardimcilari, ShadesAndMeans) {
    // Channels stop at their limits: white gets no lighter and black no darker, with no wrap to
    // the other end.
    EXPECT_EQ(RenkTonuDegistir(clWhite, 64), clWhite);
    EXPECT_EQ(RenkTonuDegistir(clBlack, -10), clBlack);
    // 2 and 3 average 2.5, which comes out as 2; the mask limits the check to the lowest channel.
    EXPECT_EQ(RenkKaristir(0x000002, 0x000003) & 0xFF, 2u);
    EXPECT_EQ(RenklerinOrtalamasi({0x0000FF, 0x000000}), 0x000080u) << "127.5 goes to the even 128";
    // Each channel is averaged on its own: 1, 3, 5 give 3, then 2, 4, 6 give 4, and 3, 5, 7 give
    // 5. An empty list gives 0 instead of a division by zero.
    EXPECT_EQ(RenklerinOrtalamasi({0x030201, 0x050403, 0x070605}), 0x050403u);
    EXPECT_EQ(RenklerinOrtalamasi({}), 0u);
}

} // namespace

namespace {

TEST(Kontroller, FormRowsCaptionsAndEnterMovesToTheNextField) {
    QWidget pencere;
    auto* form = new QFormLayout(&pencere);
    auto* kod = new QLineEdit;
    auto* notlar = new QPlainTextEdit;
    auto* adi = new QLineEdit;
    form->addRow(QStringLiteral("Cari Kodu :"), kod);
    form->addRow(QStringLiteral("Notlar:"), notlar);
    form->addRow(QStringLiteral("Adı"), adi);
    pencere.show();
    pencere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));

    // The caption is the row's label without its closing colon and blanks. A widget that has no
    // label gets the text passed as second argument.
    EXPECT_EQ(KontrolBasligi(kod, QStringLiteral("x")), QStringLiteral("Cari Kodu"));
    EXPECT_EQ(KontrolBasligi(notlar, QStringLiteral("x")), QStringLiteral("Notlar"));
    EXPECT_EQ(KontrolBasligi(&pencere, QStringLiteral("x")), QStringLiteral("x"));
    KontrolGorunur(adi, false);
    EXPECT_FALSE(KontrolGorunurMu(adi));
    EXPECT_TRUE(form->labelForField(adi)->isHidden()) << "the whole row goes";
    KontrolGorunur(adi, true);
    KontrolEtkin(kod, false);
    EXPECT_FALSE(KontrolEtkinMi(kod));
    KontrolEtkin(kod, true);

    // It is given no widget, yet Enter moves the focus while it lives, so it has to stay in scope
    // for the key clicks below.
    TKlavyeGezinmesi gezinme;
    kod->setFocus();
    QTest::keyClick(kod, Qt::Key_Return);
    EXPECT_EQ(pencere.focusWidget(), notlar) << "a plain editor only moves on";
    QTest::keyClicks(notlar, QStringLiteral("a"));
    QTest::keyClick(notlar, Qt::Key_Return);
    // Leaving the multi-line editor is waited for, as the focus need not have moved when keyClick
    // returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pencere.focusWidget() == adi; }, 2000));
    EXPECT_EQ(notlar->toPlainText(), QStringLiteral("a\n")) << "a multi-line editor also gets its Enter";
    QTest::keyClick(adi, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(pencere.focusWidget(), notlar);
    // The key goes to the named control although the focus is in notlar, and Shift makes it a
    // capital A.
    TusGonder(kod, Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(kod->text(), QStringLiteral("A"));
}

} // namespace

namespace {

TEST(Olcekleme, ValuesFontsAndGlyphs) {
    Olcek::OlcekCarpaniAyarla(1.25);
    EXPECT_EQ(Olcek::Olcekle(0), 0);
    // 10 x 1.25 = 12.5 is cut to 12; likewise the 9 point font below becomes 11, from 11.25.
    EXPECT_EQ(Olcek::Olcekle(10), 12);
    EXPECT_EQ(Olcek::Olcekle(-10), -12) << "toward zero";
    QFont f;
    f.setPointSize(9);
    Olcek::FontOlcekle(f);
    EXPECT_EQ(f.pointSize(), 11);
    // Images follow the screen resolution and not the factor: 144 / 96 = 1.5 takes 16 pixels to
    // 24, where 1.25 would give 20.
    Olcek::EkranCozunurluguAyarla(144);
    QPixmap p(16, 16);
    Olcek::ResimOlcekle(p);
    EXPECT_EQ(p.size(), QSize(24, 24));
    // Factor and resolution are global, so both go back to neutral values for the tests that run
    // afterwards.
    Olcek::OlcekCarpaniAyarla(1);
    Olcek::EkranCozunurluguAyarla(96);
}

} // namespace
