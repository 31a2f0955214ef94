/*
 * Drives the field control with key presses, mouse clicks and focus changes, then compares the
 * text, value, caret and focus it ends with. Most cases build a Pencere, type with yaz, leave with
 * ayril and read Text(), because grouping happens while typing, whereas rounding, date completion
 * and range checks happen on leaving. The calendar, list and colour pop-ups are reached through
 * functions that return references, so a test first opens one from the field, waits until it is
 * visible and then sends input to the pop-up itself. Focus has to move for real, so the tests need
 * a platform where a window can become active.
 */
#include "ui/controls/AkilliAlan.h"
#include "platform/types/FormatSettings.h"
#include "ui/controls/Ayar.h"
#include "ui/controls/PopupForm.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace DateTimeUtils;

// Readable QString values in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// A window with the edit under test and a second field to leave to.
struct Pencere {
    // The window owns both fields: adding them to its layout makes them its children, so they are
    // deleted with it and the two raw pointers need no delete.
    QWidget w;
    TAkilliAlan* alan;
    TAkilliAlan* diger;
    // Returns after the field under test has the focus, because the leaving rules depend on losing
    // it and a field without focus never loses it. The waits use EXPECT because ASSERT returns
    // from the function, which a constructor does not allow; after a failed wait the test
    // therefore still runs on.
    explicit Pencere(TAlanTipi tip) {
        auto* l = new QVBoxLayout(&w);
        alan = new TAkilliAlan;
        diger = new TAkilliAlan;
        l->addWidget(alan);
        l->addWidget(diger);
        alan->SetAlanTipi(tip);
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        alan->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return alan->hasFocus(); }));
    }
    // Each character arrives as its own key event, so rules applied per key run as they would for
    // a user.
    void yaz(const QString& s) { QTest::keyClicks(alan, s); }
    // Tab is sent to the field itself, so the focus passes on through its own key handling. The
    // event pass then lets work queued by the leaving run before the caller checks; a focus that
    // comes back later still needs qWaitFor.
    void ayril() {
        QTest::keyClick(alan, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
};

// Builds the full date expected when a short one is completed from today. An ay of 0 means no
// month was given: bugunle(5, 3) is 05.03 of the current year, while bugunle(5) takes the current
// month too.
QString bugunle(int gun, int ay = 0) {
    int y, m, d;
    DecodeDate(Now(), y, m, d);
    return QStringLiteral("%1.%2.%3")
        .arg(gun, 2, 10, QChar(u'0'))
        .arg(ay ? ay : m, 2, 10, QChar(u'0'))
        .arg(y);
}

TEST(AkilliAlan, MoneyGroupsWhileTypingAndFixesDecimalsOnLeaving) {
    // 9,995 is a delicate row: the nearest double lies slightly below it, so printing a double
    // with two decimals would give 9,99 instead of 10,00. 999,999 carries into a new digit group,
    // and an empty field must stay empty rather than become 0,00.
    const struct {
        const char* yazilan;
        const char* yazarken;
        const char* ayrilinca;
    } durumlar[] = {
        {"1234567", "1 234 567", "1 234 567,00"}, {"9,995", "9,995", "10,00"},
        {"1234,5", "1 234,5", "1 234,50"},        {"5,0", "5,0", "5,00"},
        {"999,999", "999,999", "1 000,00"},       {"", "", ""},
    };
    for (const auto& d : durumlar) {
        // A new window per row keeps text, caret and focus from carrying over to the next one.
        Pencere p(atPara);
        p.alan->SetOndalik(2);
        p.yaz(QString::fromUtf8(d.yazilan));
        EXPECT_EQ(p.alan->Text(), QString::fromUtf8(d.yazarken)) << d.yazilan;
        // Grouping rewrites the text while the user types, so the caret has to end up behind the
        // last character, or the next digit would land inside the number.
        EXPECT_EQ(p.alan->cursorPosition(), p.alan->Text().size());
        p.ayril();
        EXPECT_EQ(p.alan->Text(), QString::fromUtf8(d.ayrilinca)) << d.yazilan;
    }
}

TEST(AkilliAlan, ParenthesisedMoneyKeepsItsNegativeAmount) {
    // Whether set, typed or left again and again, the parentheses hold the same negative amount.
    const struct {
        const char* metin;
        double deger;
        const char* gosterilen;
    } durumlar[] = {{"(1234)", -1234.0, "(1 234,00)"},
                    {"(1234,5)", -1234.5, "(1 234,50)"},
                    {"(1 234,50)", -1234.5, "(1 234,50)"},
                    {"(0,5)", -0.5, "(0,50)"}};
    for (const auto& d : durumlar) {
        const QString metin = QString::fromUtf8(d.metin);
        Pencere p(atPara);
        p.alan->SetOndalik(2);
        // The value is read before the first leave as well, so the raw text (1234) must already
        // count as -1234, without waiting for formatting.
        p.alan->SetText(metin);
        EXPECT_DOUBLE_EQ(double(p.alan->Extended()), d.deger) << d.metin;
        // From the second round on the field reads text it formatted itself. If (1 234,00) were
        // not read back as -1234, the sign or the amount would change here and not in the first
        // round.
        for (int tur = 0; tur < 3; ++tur) {
            p.ayril();
            EXPECT_DOUBLE_EQ(double(p.alan->Extended()), d.deger) << d.metin << " leave " << tur;
            EXPECT_EQ(p.alan->Text(), QString::fromUtf8(d.gosterilen)) << d.metin << " leave " << tur;
            // Without taking the focus back, the next ayril would have nothing to leave.
            p.alan->setFocus();
            EXPECT_TRUE(QTest::qWaitFor([&] { return p.alan->hasFocus(); }));
        }
    }
    // Typed: the parenthesis key wraps the grouped amount, the decimals go inside it, and
    // leaving keeps the amount.
    const struct {
        // once is typed before the parenthesis key and sonra after it, so the decimals are tried
        // both as part of the wrapped text and as keys typed into the parentheses.
        const char* once;
        const char* sonra;
        const char* yazarken;
        const char* ayrilinca;
        double deger;
    } yazilanlar[] = {{"1234,5", "", "(1 234,5)", "(1 234,50)", -1234.5},
                      {"1234", ",5", "(1 234,5)", "(1 234,50)", -1234.5},
                      {"1234", ",0", "(1 234,0)", "(1 234,00)", -1234.0},
                      {"1234", ",", "(1 234,)", "(1 234,00)", -1234.0}};
    for (const auto& d : yazilanlar) {
        Pencere p(atPara);
        p.alan->SetOndalik(2);
        p.yaz(QString::fromUtf8(d.once));
        // Typing 1234 gives 1 234 and this key makes it (1 234) with the caret before the closing
        // parenthesis, so a following ,5 yields (1 234,5). With the caret at the very end the
        // decimals would fall outside.
        QTest::keyClick(p.alan, Qt::Key_ParenLeft);
        p.yaz(QString::fromUtf8(d.sonra));
        EXPECT_EQ(p.alan->Text(), QString::fromUtf8(d.yazarken)) << d.once << d.sonra;
        p.ayril();
        EXPECT_EQ(p.alan->Text(), QString::fromUtf8(d.ayrilinca)) << d.once << d.sonra;
        EXPECT_DOUBLE_EQ(double(p.alan->Extended()), d.deger) << d.once << d.sonra;
    }
}

TEST(AkilliAlan, NumbersSignsAndValues) {
    Pencere p(atSayi);
    p.alan->SetText(QStringLiteral("-1234567"));
    EXPECT_EQ(p.alan->Text(), QStringLiteral("-1 234 567"));
    // Six digits are the edge case for grouping: if the sign were counted as a seventh character,
    // a blank would appear straight after the minus.
    p.alan->SetText(QStringLiteral("-123456"));
    EXPECT_EQ(p.alan->Text(), QStringLiteral("-123 456"));
    // A zero shows as an empty field until SetSifir(true) is called; the same text is then kept as
    // 0.
    p.alan->SetText(QStringLiteral("0"));
    EXPECT_EQ(p.alan->Text(), QString());
    p.alan->SetSifir(true);
    p.alan->SetText(QStringLiteral("0"));
    EXPECT_EQ(p.alan->Text(), QStringLiteral("0"));
    p.alan->SetText(QStringLiteral("(1 234,50)"));
    EXPECT_DOUBLE_EQ(double(p.alan->Extended()), -1234.5);
    // Text without a readable number gives 0 rather than an error, so a caller cannot tell it from
    // a real zero by the result alone.
    EXPECT_DOUBLE_EQ(double(SayiOku(QStringLiteral("abc"))), 0.0);
    EXPECT_EQ(BinlikAyir(1234567.5), QStringLiteral("1 234 567,5"));
    EXPECT_EQ(FormatSettings().DecimalSeparator, QChar(u',')); // the process setting is untouched

    // Typing the sign and the parentheses toggles them around the digits.
    const struct {
        Qt::Key tus;
        const char* sonuc;
    } isaretler[] = {{Qt::Key_Minus, "-1234"}, {Qt::Key_ParenLeft, "(1234)"}};
    for (const auto& d : isaretler) {
        Pencere q(atSayi);
        // setText puts the digits in as they are, whereas SetText would group them. The sign keys
        // leave them ungrouped, hence -1234 and not -1 234.
        q.alan->setText(QStringLiteral("1234"));
        q.alan->end(false);
        QTest::keyClick(q.alan, d.tus);
        EXPECT_EQ(q.alan->Text(), QString::fromUtf8(d.sonuc));
        // After the minus the caret stays at the end. After the parenthesis it stands before the
        // closing one: (1234) has six characters and the caret is at 5.
        EXPECT_EQ(q.alan->cursorPosition(), q.alan->Text().size() - (d.tus == Qt::Key_ParenLeft ? 1 : 0));
        QTest::keyClick(q.alan, d.tus);
        EXPECT_EQ(q.alan->Text(), QStringLiteral("1234"));
    }
    Pencere q(atSayi);
    // The first separator stays, a second one is refused and so is the letter: 1.5,2x loses the
    // comma and the x and leaves 1.52.
    q.yaz(QStringLiteral("1.5,2x"));
    EXPECT_EQ(q.alan->Text(), QStringLiteral("1.52"));
    TAkilliAlan ondalikli;
    ondalikli.SetAlanTipi(atSayi);
    ondalikli.SetOndalik(2);
    // Setting a value formats it at once, with no leaving needed: 1234567.891 is cut to two
    // decimals and grouped, and 0.5 is filled up to 0,50.
    ondalikli.SetExtended(1234567.891);
    EXPECT_EQ(ondalikli.Text(), QStringLiteral("1 234 567,89"));
    ondalikli.SetExtended(0.5);
    EXPECT_EQ(ondalikli.Text(), QStringLiteral("0,50"));
    // No type is set here, and a number assigned to a field of the default type leaves its text
    // alone.
    TAkilliAlan metin;
    metin.setText(QStringLiteral("abc"));
    metin.SetExtended(0);
    EXPECT_EQ(metin.Text(), QStringLiteral("abc"));
}

TEST(AkilliAlan, DateEntryCompletesAndChecks) {
    {
        Pencere p(atTarih);
        // Just the digits are sent. The field puts in the points itself, so eight keys give ten
        // characters.
        for (char c : QByteArray("12032026"))
            QTest::keyClick(p.alan, c);
        EXPECT_EQ(p.alan->Text(), QStringLiteral("12.03.2026"));
        EXPECT_EQ(p.alan->Date(), EncodeDate(2026, 3, 12));
    }
    const struct {
        const char* yazilan;
        // A QString and not a literal, because the rows for 5 and 5.3 depend on today's date.
        // Missing parts are taken from today and a two-digit year falls in the 2000s, so 26
        // becomes 2026 and 99 becomes 2099.
        QString sonuc;
    } durumlar[] = {{"5.3.26", QStringLiteral("05.03.2026")},
                    {"5", bugunle(5)},
                    {"5.3", bugunle(5, 3)},
                    {"29.02.2028", QStringLiteral("29.02.2028")},
                    {"", QString()},
                    {"1.1.99", QStringLiteral("01.01.2099")}};
    for (const auto& d : durumlar) {
        Pencere p(atTarih);
        p.alan->SetText(QString::fromUtf8(d.yazilan));
        p.ayril();
        EXPECT_EQ(p.alan->Text(), d.sonuc) << d.yazilan;
        // An accepted date lets the focus go on to the second field, which is what tells these
        // rows from the refused dates below.
        EXPECT_TRUE(QTest::qWaitFor([&] { return p.diger->hasFocus(); }, 1000)) << d.yazilan;
    }
    // April has 30 days, and 2100 is no leap year because it divides by 100 but not by 400. Both
    // dates can be typed and are refused on leaving, when the field takes the focus back.
    for (const char* yanlis : {"31.4.2026", "29.02.2100"}) {
        Pencere p(atTarih);
        p.alan->SetText(QString::fromUtf8(yanlis));
        p.ayril();
        EXPECT_TRUE(QTest::qWaitFor([&] { return p.alan->hasFocus(); }, 1000)) << yanlis;
        EXPECT_EQ(p.alan->selectionStart(), 0) << yanlis; // the day is selected
        EXPECT_EQ(p.alan->selectedText().size(), 2) << yanlis;
    }
    Pencere y(atTarih);
    // Yildiz lets a lone star stand in place of a date. Without it, as in z below, the same key
    // and the same leaving end with an empty field.
    y.alan->Yildiz = true;
    y.yaz(QStringLiteral("*"));
    y.ayril();
    EXPECT_EQ(y.alan->Text(), QStringLiteral("*"));
    Pencere z(atTarih);
    z.yaz(QStringLiteral("*"));
    z.ayril();
    EXPECT_EQ(z.alan->Text(), QString());
}

TEST(AkilliAlan, AltDownOpensTheCalendarAndEnterReturnsTheHighlightedDate) {
    Pencere p(atTarih);
    p.alan->SetDugmeGenisligi(16);
    p.yaz(QStringLiteral("15.06.2026"));
    int secim = 0;
    p.alan->OnSecimDegisti = [&](TCustomSpecialEdit*) { ++secim; };
    QTest::keyClick(p.alan, Qt::Key_Down, Qt::AltModifier);
    // The same reference serves all three openings below, so what one choice leaves in the
    // calendar could show up in the next.
    TPopupTakvim& t = PopupTakvim();
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.isVisible(); }, 1000));
    EXPECT_EQ(t.TakvimTarihi(), EncodeDate(2026, 6, 15));
    // One step right moves the highlight from the 15th to the 16th, and Enter then hands that day
    // to the field and closes the calendar before keyClick returns, so no wait is needed.
    QTest::keyClick(&t, Qt::Key_Right);
    QTest::keyClick(&t, Qt::Key_Return);
    EXPECT_FALSE(t.isVisible());
    EXPECT_EQ(p.alan->Text(), QStringLiteral("16.06.2026"));
    EXPECT_GE(secim, 1);

    // Esc returns nothing and leaves the text.
    QTest::keyClick(p.alan, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.isVisible(); }, 1000));
    QTest::keyClick(&t, Qt::Key_Escape);
    // The 16th was picked in the previous opening. Selected and the zero date show that Esc clears
    // that choice instead of leaving it for the caller to read.
    EXPECT_FALSE(t.Selected);
    EXPECT_EQ(t.Tarih, TDateTime(0));
    EXPECT_EQ(p.alan->Text(), QStringLiteral("16.06.2026"));

    // A click on a day picks it.
    p.alan->MenuDugme()->show();
    QTest::mouseClick(p.alan->MenuDugme(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.isVisible(); }, 1000));
    // The cell rectangle is in the calendar's own coordinates, so its centre hits the day whatever
    // size the cells have.
    QTest::mouseClick(&t, Qt::LeftButton, {}, t.GunHucresi(EncodeDate(2026, 6, 3)).center());
    EXPECT_EQ(p.alan->Text(), QStringLiteral("03.06.2026"));
}

TEST(AkilliAlan, CalendarPageAndWeekNumbers) {
    // A page starts on a Monday that lies before the 1st. As 1 March 2004 is itself a Monday, the
    // page goes back a whole week to 23 February; 1 January 2026 is a Thursday, so three days back
    // are enough.
    EXPECT_EQ(TPopupTakvim::SayfaBasi(2004, 3), EncodeDate(2004, 2, 23)); // the 1st is a Monday
    EXPECT_EQ(TPopupTakvim::SayfaBasi(2026, 1), EncodeDate(2025, 12, 29));
    // An ISO week belongs to the year that holds its Thursday. 1 January 2026 is a Thursday, hence
    // week 1; the week of 28 December 2020 to 3 January 2021 has its Thursday on 31 December, so
    // both ends are week 53 of 2020.
    EXPECT_EQ(TPopupTakvim::IsoHafta(EncodeDate(2026, 1, 1)), 1);
    EXPECT_EQ(TPopupTakvim::IsoHafta(EncodeDate(2021, 1, 3)), 53); // one week, one number
    EXPECT_EQ(TPopupTakvim::IsoHafta(EncodeDate(2020, 12, 28)), 53);
}

TEST(AkilliAlan, AccountCodeListsAndCompletion) {
    Pencere h(atHesapKodu);
    h.yaz(QStringLiteral("120.01"));
    EXPECT_EQ(h.alan->Text(), QStringLiteral("120 01"));
    // Position 4 is straight after the blank in 120 01. A second blank there would make an empty
    // code part, so the key is refused.
    h.alan->setCursorPosition(4);
    QTest::keyClick(h.alan, Qt::Key_Space);
    EXPECT_EQ(h.alan->Text(), QStringLiteral("120 01"));

    Pencere l(atListe);
    l.alan->SetListe({QStringLiteral("Ankara"), QStringLiteral("Antalya"), QStringLiteral("Bursa")});
    // A letter key looks for the next item starting with it, beginning after the current one: from
    // Ankara it finds Antalya, and the next press goes past Bursa and round to Ankara again.
    l.alan->SetItemIndex(0);
    QTest::keyClick(l.alan, Qt::Key_A);
    EXPECT_EQ(l.alan->Text(), QStringLiteral("Antalya"));
    QTest::keyClick(l.alan, Qt::Key_A);
    EXPECT_EQ(l.alan->Text(), QStringLiteral("Ankara"));
    // An index outside the three items clears the field instead of keeping the last choice.
    l.alan->SetItemIndex(5);
    EXPECT_EQ(l.alan->Text(), QString());
    // Setting text also moves the index, comparing without regard to case, so the list opened
    // below starts at Bursa and one step up reaches Antalya.
    l.alan->SetText(QStringLiteral("BURSA"));
    EXPECT_EQ(l.alan->ItemIndex(), 2);
    QTest::keyClick(l.alan, Qt::Key_Space);
    TPopupListe& pl = PopupListe();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pl.isVisible(); }, 1000));
    QTest::keyClick(&pl, Qt::Key_Up);
    QTest::keyClick(&pl, Qt::Key_Return);
    EXPECT_EQ(l.alan->Text(), QStringLiteral("Antalya"));

    Pencere m(atListeMetin);
    m.alan->OtomatikTamamlama = true;
    m.alan->SetListe({QStringLiteral("Ankara"), QStringLiteral("İstanbul")});
    // The typed i has to match the dotted İ. The item's own spelling replaces the typed letters,
    // and the added rest is selected so that further typing overwrites it.
    m.yaz(QStringLiteral("ist"));
    EXPECT_EQ(m.alan->Text(), QStringLiteral("İstanbul"));
    EXPECT_EQ(m.alan->selectedText(), QStringLiteral("anbul"));
}

TEST(AkilliAlan, TurkishCaseRules) {
    Pencere p(atMetin);
    p.alan->SetKarakterTipi(ktSadeceIlkHarfBuyuk);
    // The first letter of each word is raised by Turkish rules, i to İ; language-neutral
    // upper-casing would give a plain I.
    p.yaz(QStringLiteral("istanbul ili"));
    EXPECT_EQ(p.alan->Text(), QStringLiteral("İstanbul İli"));
    TAkilliAlan a;
    a.setText(QStringLiteral("ışık"));
    // Setting the case rule converts text already in the field, which is why it follows setText
    // here.
    a.SetKarakterTipi(ktBuyuk);
    EXPECT_EQ(a.Text(), QStringLiteral("IŞIK"));
    a.setText(QStringLiteral("İZMİR"));
    a.SetKarakterTipi(ktKucuk);
    EXPECT_EQ(a.Text(), QStringLiteral("izmir"));
}

TEST(AkilliAlan, FieldMovesOverwriteAndMenu) {
    Pencere p(atMetin);
    QTest::keyClick(p.alan, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.diger->hasFocus(); }, 1000));
    QTest::keyClick(p.diger, Qt::Key_Up);
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.alan->hasFocus(); }, 1000));

    p.alan->setText(QStringLiteral("ABC"));
    p.alan->setCursorPosition(1);
    // Insert turns on overwriting, so X replaces the B behind the caret instead of pushing it on.
    QTest::keyClick(p.alan, Qt::Key_Insert);
    QTest::keyClicks(p.alan, QStringLiteral("X"));
    EXPECT_EQ(p.alan->Text(), QStringLiteral("AXC"));

    // Paste needs something on the clipboard to be enabled, while the empty field leaves nothing
    // to cut or select.
    QApplication::clipboard()->setText(QStringLiteral("pano"));
    p.alan->setText(QString());
    QMenu* m = p.alan->DuzenMenusu();
    QStringList acik;
    for (QAction* a : m->actions())
        if (!a->isSeparator() && a->isEnabled()) acik << a->text();
    EXPECT_TRUE(acik.contains(QStringLiteral("Yapıştır")));
    EXPECT_FALSE(acik.contains(QStringLiteral("Kes")));
    EXPECT_FALSE(acik.contains(QStringLiteral("Tümünü Seç")));
    // actions() returns the separators too, so they count towards the seven.
    EXPECT_EQ(m->actions().size(), 7);
}

TEST(AkilliAlan, SpinButtonsShareARowAndRangeKeepsTheFocus) {
    Pencere p(atSpin);
    p.alan->setFixedHeight(21);
    p.alan->SetDugmeGenisligi(16);
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.alan->MenuDugme()->isVisible());
    EXPECT_TRUE(p.alan->SpinDugme()->isVisible());
    EXPECT_EQ(p.alan->MenuDugme()->geometry().top(), 0);
    // QRect::bottom() is top plus height minus one, so each button is 10 pixels high and the two
    // overlap in rows 8 and 9.
    EXPECT_EQ(p.alan->MenuDugme()->geometry().bottom(), 9);
    EXPECT_EQ(p.alan->SpinDugme()->geometry().top(), 8);
    EXPECT_EQ(p.alan->SpinDugme()->geometry().bottom(), 17);
    p.alan->Spin = TSpin{10, 1, 1.0f};
    p.alan->SetText(QStringLiteral("5"));
    // The value goes from 5 to 6 here, then the lower button and Alt+Down each take one off,
    // giving 4. In a spin field Alt+Down steps the value and opens no pop-up.
    QTest::mouseClick(p.alan->MenuDugme(), Qt::LeftButton);
    EXPECT_EQ(p.alan->Text(), QStringLiteral("6"));
    QTest::mouseClick(p.alan->SpinDugme(), Qt::LeftButton);
    QTest::keyClick(p.alan, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(p.alan->Text(), QStringLiteral("4"));
    p.alan->SetReadOnly(true);
    EXPECT_FALSE(p.alan->MenuDugme()->isEnabled());
    p.alan->SetReadOnly(false);
    p.alan->setEnabled(false);
    EXPECT_FALSE(p.alan->SpinDugme()->isEnabled());
    p.alan->setEnabled(true);
    EXPECT_TRUE(p.alan->SpinDugme()->isEnabled());
    // Disabling a widget takes its focus away, so it has to be given back before the leave is
    // tried.
    p.alan->setFocus();
    // 12 is outside the 1 to 10 range. Leaving is refused: the focus returns with the whole text
    // selected, ready to be typed over.
    p.alan->setText(QStringLiteral("12"));
    p.ayril();
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.alan->hasFocus(); }, 1000));
    EXPECT_TRUE(p.alan->TumuSecili());
}

TEST(AkilliAlan, ColourFieldAndSettings) {
    Pencere p(atRenk);
    p.alan->SetRenk(TColor(-1));
    EXPECT_EQ(p.alan->Text(), QStringLiteral("Otomatik"));
    QTest::keyClick(p.alan, Qt::Key_Space);
    TPopupRenk& r = PopupRenk();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.isVisible(); }, 1000));
    // The key goes to the colour table inside the pop-up. Esc closes the pop-up around it and
    // keeps the colour it was opened with, -1.
    QTest::keyClick(r.RenkTablosu1(), Qt::Key_Escape);
    EXPECT_FALSE(r.isVisible());
    EXPECT_EQ(r.Renk, TColor(-1));
    EXPECT_FALSE(r.Selected);
    QTest::keyClick(p.alan, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.isVisible(); }, 1000));
    QTest::mouseClick(r.RenkTablosu1(), Qt::LeftButton, {}, r.RenkTablosu1()->CellRect(2, 1).center());
    EXPECT_EQ(p.alan->Renk(), 0x00FF80u); // the field offers rtt48
    // Declared before the field that receives its address, so it is destroyed after that field.
    TAyar ayar;
    ayar.Nesne_ZeminRengi = 0x00F0F0F0;
    ayar.Nesne_AktifZeminRengi = clYellow;
    ayar.OtomatikYil = 2000;
    TAkilliAlan a;
    a.SetAyar(&ayar);
    EXPECT_EQ(a.ZeminAktif(), clYellow);
    EXPECT_EQ(a.YuzYil, 2000);
}

} // namespace

TEST(AkilliAlan, MultiLineFieldEditsLinesUnderTheFieldRules) {
    Pencere p(atMetin);
    p.alan->setFixedHeight(60);
    p.alan->SetKarakterTipi(ktBuyuk);
    int degisti = 0;
    p.alan->OnChange = [&](TCustomSpecialEdit*) { ++degisti; };
    p.alan->SetCokSatir(true);
    // SetCokSatir(true) provides this inner editor. Keys are sent to it from here on, while text,
    // focus and case rule are still asked of the field.
    QPlainTextEdit* ed = p.alan->CokSatirAlani();
    ASSERT_NE(ed, nullptr);
    p.alan->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ed->hasFocus(); }, 1000));
    EXPECT_TRUE(p.alan->hasFocus());

    QTest::keyClicks(ed, QStringLiteral("caglar ltd"));
    QTest::keyClick(ed, Qt::Key_Return, Qt::ControlModifier); // moving keys on: Ctrl+Enter breaks the line
    QTest::keyClicks(ed, QStringLiteral("istanbul"));
    EXPECT_EQ(p.alan->Text(), QStringLiteral("CAGLAR LTD\nİSTANBUL"));
    EXPECT_EQ(ed->document()->blockCount(), 2);
    EXPECT_GT(degisti, 0);
    QTest::keyClick(ed, Qt::Key_Up); // moves between the lines, not to another field
    EXPECT_TRUE(ed->hasFocus());
    EXPECT_EQ(ed->textCursor().blockNumber(), 0);
    QTest::keyClick(ed, Qt::Key_Return); // plain Enter goes on to the next field
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.diger->hasFocus(); }, 1000));

    p.alan->GecisTuslari = false; // without moving keys Enter makes the new line
    p.alan->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ed->hasFocus(); }, 1000));
    // The caret was left in the first line by the Up key above, so it has to go to the end for the
    // new line to come last.
    ed->moveCursor(QTextCursor::End);
    QTest::keyClick(ed, Qt::Key_Return);
    QTest::keyClicks(ed, QStringLiteral("turkiye"));
    EXPECT_EQ(p.alan->Text(), QStringLiteral("CAGLAR LTD\nİSTANBUL\nTURKİYE"));

    p.alan->SetText(QStringLiteral("A\nB")); // a value set in code shows in the lines
    EXPECT_EQ(ed->toPlainText(), QStringLiteral("A\nB"));
    p.alan->SetReadOnly(true);
    EXPECT_TRUE(ed->isReadOnly());
    p.alan->SetReadOnly(false);

    // The inner editor goes away with this change of type, so ed must not be used from here on.
    p.alan->SetAlanTipi(atPara); // numbers are one line
    EXPECT_FALSE(p.alan->CokSatir());
    EXPECT_EQ(p.alan->CokSatirAlani(), nullptr);
}
