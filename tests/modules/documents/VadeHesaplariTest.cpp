// Average due dates, rediscount and present values of papers.
#include "modules/documents/VadeHesaplari.h"
#include "tests/modules/documents/BelgeOrtami.h"

using namespace OrtakIslemler;

namespace {

// Checks the date and interest arithmetic on papers with hand-worked amounts. The functions take
// plain lists of amount and due date, so no database is needed, and only the last check reads a
// program setting.
TDateTime Gun(int y, int m, int d) {
    return TDateTime::fromQDate(QDate(y, m, d));
}
// The parsed value is dereferenced without a check, so the text must be a valid amount with a
// decimal point.
Currency TL(const char* Metin) {
    return *Currency::tryParse(QString::fromLatin1(Metin));
}

} // namespace

TEST(VadeHesaplari, AverageDueDateWeighsDaysOfThirtyDayMonthsByAmount) {
    // Days are months × 30 plus the difference of the day numbers: 2 × 30 + (1 − 31) = 30 for 1
    // March.
    const TDateTime baz = Gun(2024, 1, 31);
    // 30 and 60 days counted with months of 30 days: 1 March and 31 March.
    const QList<TVadeSatiri> satirlar{{TL("100"), Gun(2024, 3, 1)}, {TL("300"), Gun(2024, 3, 31)}};
    // (100 × 30 + 300 × 60) / 400 = 52.5; the half day stays in the result.
    EXPECT_DOUBLE_EQ(OrtalamaVadeHesapla(satirlar, baz).value, baz.value + 52.5);
    // Without papers there is no amount to divide by, and the base date itself comes back.
    EXPECT_DOUBLE_EQ(OrtalamaVadeHesapla({}, baz).value, baz.value);
    // A paper already due counts negative days.
    EXPECT_DOUBLE_EQ(OrtalamaVadeHesapla({{TL("100"), Gun(2024, 1, 1)}}, baz).value, baz.value - 30);

    // Zero and negative amounts are left out; otherwise their dates in 2030 would pull the average
    // away from 2 March.
    EXPECT_DOUBLE_EQ(GridOrtalamaVadeTarihi({{TL("100"), Gun(2024, 3, 1)},
                                             {TL("100"), Gun(2024, 3, 3)},
                                             {TL("0"), Gun(2030, 1, 1)},
                                             {TL("-50"), Gun(2030, 1, 1)}})
                         .value,
                     Gun(2024, 3, 2).value);
    // No positive amount is left to weigh, so the result is the zero date.
    EXPECT_DOUBLE_EQ(GridOrtalamaVadeTarihi({{TL("0"), Gun(2024, 3, 1)}}).value, 0);
}

TEST(VadeHesaplari, RediscountAndPresentValue) {
    // The results follow amount × rate × days / (base × 100 + rate × days). For base 360:
    // 3,600,000 / 39,600 = 90.9091.
    struct Vaka {
        int Baz;
        int Gun;
        const char* Tutar;
        const char* Oran;
        const char* Sonuc;
    } vakalar[] = {
        {360, 100, "1000", "36", "90.9091"},
        {365, 100, "1000", "36", "89.7756"},
        {0, 100, "1000", "36", "1000"},
        {360, 0, "1000", "36", "0"},
        {0, 0, "1000", "0", "0"}, // the denominator 0 becomes 1
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.Sonuc);
        // The second call swaps the dates and adds times of day, making 100.25 days out of 100;
        // the fraction must not count.
        const TDateTime d1 = Gun(2024, 2, 1);
        EXPECT_EQ(ReeskontHesapla(v.Baz, d1, TDateTime(d1.value + v.Gun), TL(v.Tutar), TL(v.Oran)),
                  TL(v.Sonuc));
        // the days are counted without sign
        EXPECT_EQ(ReeskontHesapla(v.Baz, TDateTime(d1.value + v.Gun + 0.75), TDateTime(d1.value + 0.5),
                                  TL(v.Tutar), TL(v.Oran)),
                  TL(v.Sonuc));
    }

    const TDateTime baz = Gun(2024, 1, 31);
    const QList<TVadeSatiri> satirlar{{TL("1000"), Gun(2024, 3, 1)}, {TL("500"), Gun(2024, 1, 1)}};
    // 36% a year: 1000 × 36 / 36000 × 30 = 30 off, and a paper 30 days overdue adds 15.
    EXPECT_EQ(BugunkuDeger(satirlar, baz, TL("36")), TL("1485"));
    // The settings object is shared, so it is emptied first. Without YILLIK_FAIZ the rate is 0 and
    // the plain sum 1500 results.
    BelgeTest::Ayarlar().Degerler.clear();
    ProgramAyarlari::AyarKaynagiAyarla(&BelgeTest::Ayarlar());
    EXPECT_EQ(GridBugunkuDeger(satirlar, baz), TL("1500"));
    BelgeTest::Ayarlar().Degerler.insert(QStringLiteral("YILLIK_FAIZ"), Variant(36.0));
    EXPECT_EQ(GridBugunkuDeger(satirlar, baz), TL("1485"));
    // The settings source is global and would otherwise stay in force for later tests.
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
}
