// Dates as typed and the date range of the report screens, with the working year and the clock
// fixed: 2024, 15 May 2024 14:30.
#include "ui/framework/VxTarihAraligi.h"
#include "platform/types/FormatDateTime.h"
#include "tests/ui/framework/VxLookupTestDestegi.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace MurvaExpress;
using namespace DateTimeUtils;

namespace {

const TDateTime Simdi = EncodeDateTime(2024, 5, 15, 14, 30, 0, 0);

// Working year and clock are globals, set before every test and reset after it, so a test may
// change them midway without touching the next one.
class TarihTest : public ::testing::Test {
protected:
    void SetUp() override {
        CalisilanYil = 2024;
        SistemZamaniKancasi = [] { return Simdi; };
    }
    void TearDown() override {
        // Zero means no working year; a typed day then takes its year from the system date.
        CalisilanYil = 0;
        SistemZamaniKancasi = nullptr;
    }
};

QString Tarih(TDateTime t) {
    if (t.isEmpty()) return QString();
    // A time of midnight is left out, so a range end of 23:59:59 shows up in the expected texts
    // while a whole date stays short.
    const bool saatli = TimeOf(t) != 0;
    return SysUtils::FormatDateTime(
        saatli ? QStringLiteral("dd.mm.yyyy hh:nn:ss") : QStringLiteral("dd.mm.yyyy"), t);
}

// An empty side prints as nothing: "01.01.2024-" is a range without an end and "-" one without
// either date.
QString Aralik(const TvxTarihAraligi& a) {
    return Tarih(a.GetBaslangic()) + u'-' + Tarih(a.GetBitis());
}

} // namespace

TEST_F(TarihTest, YazilanTarihTamamlanir) {
    // Parts not typed come from the fixed clock and working year: "5" becomes 05.05.2024. A day
    // past the end of its month falls back to the last one, so "31.2" gives 29 February in the
    // leap year 2024 and "31.4.2023" gives 30 April. A zero clears the date.
    struct {
        const char* yazilan;
        const char* beklenen;
    } const durumlar[] = {
        {"5", "05.05.2024"},
        {"5.3", "05.03.2024"},
        {"31.2", "29.02.2024"},
        {"5.3.24", "05.03.2024"},
        {"05.03.2023", "05.03.2023"},
        {"0", ""},
        {"", ""},
        {"5/3", "05.03.2024"},
        {"31.4.2023", "30.04.2023"},
        {"5.13", "5.13"}, // no such month: left as typed for the editor's own check
        {"1 2", "01.02.2024"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(TarihGirisiniTamamla(QString::fromUtf8(d.yazilan), ckDate, QString()),
                  QString::fromUtf8(d.beklenen))
            << d.yazilan;

    // The same dot means two things here: before the space it separates the date, after it the
    // hour from the minutes, where it turns into a colon.
    EXPECT_EQ(TarihGirisiniTamamla(QStringLiteral("5.3.24 14.30"), ckDateTime, QString()),
              QStringLiteral("05.03.2024 14:30"));
    // Before the main window sets a working year the system date's year is used.
    CalisilanYil = 0;
    // Month and year now both come from the replaced clock, July 2025. TearDown removes the hook,
    // so nothing is restored here.
    SistemZamaniKancasi = [] { return EncodeDate(2025, 7, 1); };
    EXPECT_EQ(TarihGirisiniTamamla(QStringLiteral("5"), ckDate, QString()), QStringLiteral("05.07.2025"));
}

TEST_F(TarihTest, AyiriciTuslariVeMetin) {
    // The second argument is the position in the text. Up to 9 a separator key gives a dot and at
    // 10 a colon, in line with the ten characters of dd.mm.yyyy; a digit passes unchanged.
    EXPECT_EQ(TarihAyiriciTusu(u'/', 1), u'.');
    EXPECT_EQ(TarihAyiriciTusu(u'*', 9), u'.');
    EXPECT_EQ(TarihAyiriciTusu(u'-', 10), u':');
    EXPECT_EQ(TarihAyiriciTusu(u'7', 3), u'7');
    EXPECT_EQ(TarihMetniDuzelt(QStringLiteral("05-03-2024")), QStringLiteral("05.03.2024"));
    EXPECT_EQ(TarihMetniDuzelt(QStringLiteral("05/03/2024 14-30")), QStringLiteral("05.03.2024 14:30"));
}

// Typed into a shown editor: separator keys, completion on Enter, and the text in and out.
TEST_F(TarihTest, EditordeYazilanTarih) {
    VxTest::TForm f;
    auto* e = f.Ekle(new TvxDateEdit);
    f.Goster();
    TcxCustomEdit::ShowValidationError() = nullptr;
    struct {
        const char* yazilan;
        const char* gorunen;
    } const durumlar[] = {{"31/2", "29.02.2024"}, {"5-3-24", "05.03.2024"}, {"5", "05.05.2024"}, {"0", ""}};
    for (const auto& d : durumlar) {
        // The focus is set again in each round, as Enter may have moved it, and SelectAll makes
        // the new keys replace the previous row's result instead of adding to it.
        VxTest::Odakla(e);
        e->SelectAll();
        VxTest::Yaz(QString::fromUtf8(d.yazilan));
        VxTest::Tus(Qt::Key_Return);
        EXPECT_EQ(e->LineEdit()->text(), QString::fromUtf8(d.gorunen)) << d.yazilan;
    }
    VxTest::Odakla(e);
    e->SelectAll();
    VxTest::Yaz(u"31/2"_qs);
    EXPECT_EQ(e->LineEdit()->text(), u"31.2"_qs); // the separator key became the date separator
    // Completion waits for Enter: until then the text is still 31.2, afterwards the value is 29
    // February.
    VxTest::Tus(Qt::Key_Return);
    EXPECT_EQ(e->Date(), EncodeDate(2024, 2, 29));

    e->SetText(u"05-03-2024"_qs);
    EXPECT_EQ(e->Date(), EncodeDate(2024, 3, 5));
    // Text set straight into the inner line edit passes no key handling, yet Text() still returns
    // it with dots.
    e->LineEdit()->setText(u"05-03-2024"_qs);
    EXPECT_EQ(e->Text(), u"05.03.2024"_qs);
    e->SetText(u"45.45.2024"_qs); // no date: the editor is left empty
    EXPECT_TRUE(e->Date().isEmpty());
    EXPECT_TRUE(e->EditValue().isNull());
}

TEST_F(TarihTest, YeniAralikIlkDonemleriSunar) {
    TvxTarihAraligi a;
    QStringList basliklar;
    for (const auto& o : a.DonemEditor()->Properties()->Items)
        basliklar << o.Description;
    // Five periods and the twelve months make 17 rows. The range starts on the first of them, with
    // both dates empty and the start date locked.
    EXPECT_EQ(basliklar,
              (QStringList{"Tüm Kayıtlar", "Çalışılan Yıl", "Çalışılan Ay'a Kadar", "Bugün'e Kadar",
                           "Özel Tarih Aralığı", "Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
                           "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"}));
    EXPECT_EQ(a.DisplayText(), QStringLiteral("Tüm Kayıtlar"));
    EXPECT_EQ(a.GetDonem(), tadTumKayitlar);
    EXPECT_EQ(Aralik(a), QStringLiteral("-"));
    EXPECT_FALSE(a.Editor().Baslangic->isEnabled());
}

// Every preset on the fixed clock: its stored value, its dates and whether the dates are editable.
TEST_F(TarihTest, DonemlerinTarihleri) {
    struct {
        // The value stored for the row: 1 to 12 are the months, the other periods start at 20.
        // Ranges counted back from today include today, so 41 covers seven days (9 to 15 May) and
        // 43 covers thirty (15 in April, 15 in May).
        int deger;
        const char* aralik;
    } const durumlar[] = {
        {20, "-"},
        {21, "01.01.2024-15.05.2024"},
        {22, "01.01.2024-31.05.2024"},
        {23, "01.01.2024-31.12.2024"},
        {1, "01.01.2024-31.01.2024"},
        {2, "01.02.2024-29.02.2024"},
        {12, "01.12.2024-31.12.2024"},
        {31, "01.01.2024-31.03.2024"},
        {34, "01.10.2024-31.12.2024"},
        {35, "01.05.2024-31.05.2024"},
        {36, "01.01.2023-31.12.2023"},
        {37, "01.01.2025-31.12.2025"},
        {38, "01.01.2023-31.12.2024"},
        {39, "01.01.2024-"},
        // Whole days: a row dated the first or the last day is inside, whatever its time.
        {40, "15.05.2024-15.05.2024 23:59:59"},
        {41, "09.05.2024-15.05.2024 23:59:59"},
        {42, "01.05.2024-15.05.2024 23:59:59"},
        {43, "16.04.2024-15.05.2024 23:59:59"},
        {44, "01.03.2024-31.05.2024"},
        {45, "01.12.2023-31.05.2024"},
        {46, "01.05.2024-31.05.2024"},
        {47, "15.05.2024-15.05.2024"},
        {48, "01.01.2024-31.03.2024"},
        {50, "01.01.2024-30.09.2024"},
        {51, "01.01.2024-31.12.2024"},
    };
    TvxTarihAraligi a;
    TvxTarihAraligiDonemleri hepsi;
    // The loop walks the enum by number, so it relies on its values following one another from
    // tadTumKayitlar to tadSistemTarihi. The table above checks 25 of the resulting 38 rows.
    for (int i = tadTumKayitlar; i <= tadSistemTarihi; ++i)
        hepsi.include(TvxTarihAraligiDonemi(i));
    a.SetDonemler(hepsi);
    EXPECT_EQ(a.DonemEditor()->Properties()->Items.size(), 38);
    for (const auto& d : durumlar) {
        a.SetEditValue(Variant(d.deger));
        EXPECT_EQ(a.GetTarihAraligi().Donemi, d.deger);
        EXPECT_EQ(Aralik(a), QString::fromUtf8(d.aralik)) << d.deger;
        EXPECT_FALSE(a.Editor().Bitis->isEnabled()) << d.deger;
    }
    // The last preset held 01.01.2024-31.12.2024, yet the custom period comes up empty: a preset's
    // dates are not carried over. Only here do both editors open for input.
    a.SetDonem(tadOzelTarih);
    EXPECT_EQ(Aralik(a), QStringLiteral("-"));
    EXPECT_TRUE(a.Editor().Baslangic->isEnabled());
    EXPECT_TRUE(a.Editor().Bitis->isEnabled());
}

TEST_F(TarihTest, CalismaYiliDegisinceAralikKayar) {
    TvxTarihAraligi a;
    int degisim = 0;
    a.OnChange = [&](TvxTarihAraligi*) { ++degisim; };
    a.SetDonem(tadAylar); // Ocak
    a.SetEditValue(Variant(2));
    EXPECT_EQ(Aralik(a), QStringLiteral("01.02.2024-29.02.2024"));
    EXPECT_EQ(a.DisplayText(), QStringLiteral("Şubat"));
    EXPECT_FALSE(a.Editor().Baslangic->isEnabled());
    EXPECT_FALSE(a.Editor().Bitis->isEnabled());

    CalisilanYil = 2023;
    degisim = 0;
    // The range is worked out again for the new year instead of being shifted by 365 days, so
    // February ends on the 28th in 2023.
    a.CalismaDoneminiGuncelle();
    EXPECT_EQ(Aralik(a), QStringLiteral("01.02.2023-28.02.2023"));
    EXPECT_EQ(degisim, 1);
    // A second call finds the same dates and must stay silent: OnChange reports a changed range,
    // not a call.
    a.CalismaDoneminiGuncelle();
    EXPECT_EQ(degisim, 1);

    a.SetDonem(tadCalisilanYil);
    EXPECT_EQ(Aralik(a), QStringLiteral("01.01.2023-31.12.2023"));
    EXPECT_EQ(a.GetDonem(), tadCalisilanYil);
}

TEST_F(TarihTest, OzelAralikYazilir) {
    TvxTarihAraligi a;
    // Outside the custom period the dates are not the screen's to write.
    a.SetBaslangic(EncodeDate(2024, 3, 1));
    EXPECT_EQ(Aralik(a), QStringLiteral("-"));

    int degisim = 0;
    a.OnChange = [&](TvxTarihAraligi*) { ++degisim; };
    // The three parts are the stored period, the start and the end. 24 is the custom period, and
    // the empty end leaves the range open.
    a.SetTarihAraligi({24, EncodeDate(2024, 3, 1), TDateTime()});
    EXPECT_EQ(a.GetDonem(), tadOzelTarih);
    EXPECT_EQ(Aralik(a), QStringLiteral("01.03.2024-"));
    // Taken after SetTarihAraligi, so the check below concerns SetBitis alone, whatever number of
    // events the earlier call raised.
    const int oncesi = degisim;
    a.SetBitis(EncodeDate(2024, 3, 31));
    EXPECT_EQ(Aralik(a), QStringLiteral("01.03.2024-31.03.2024"));
    EXPECT_EQ(degisim, oncesi); // written in code: no change event
    EXPECT_EQ(a.GetTarihAraligi().Donemi, 24);
}

TEST_F(TarihTest, StillerYerlesimi) {
    TvxTarihAraligi a;
    const int w = a.Editor().Baslangic->width();
    EXPECT_GE(w, a.TarihGenisligi());
    // Two date editors and the scaled gap: 4 x 1.45 = 5.8, cut to 5.
    EXPECT_EQ(a.width(), 2 * w + 5); // the gap of 4 grows by 45 %
    EXPECT_GT(a.height(), a.DonemEditor()->height());
    a.SetStil(tasYatay);
    EXPECT_EQ(a.height(), a.DonemEditor()->height());
    EXPECT_EQ(a.Editor().Baslangic->geometry().top(), 0);
    // With this style only the period box remains, as wide as one date editor, and it follows the
    // date width when that is set to 300.
    a.SetStil(tasDonem);
    EXPECT_EQ(a.width(), w);
    a.SetTarihGenisligi(300);
    EXPECT_EQ(a.width(), 300);
    // isHidden reads the editor's own flag, so it gives an answer although the test never shows
    // the range.
    EXPECT_TRUE(a.Editor().Baslangic->isHidden());
    a.SetStil(tasDikey);
    EXPECT_FALSE(a.Editor().Baslangic->isHidden());
    EXPECT_GT(a.Editor().Bitis->geometry().top(), a.Editor().Baslangic->geometry().bottom());
}
