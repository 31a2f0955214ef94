// The amounts and checks of the cheque and note entry dialogs, without a database.
#include "modules/cheques/KambiyoGirisi.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace KambiyoGirisi;

namespace {

// The parse result is dereferenced without a check, so pass only literals that Currency can read.
// A malformed one is a mistake in the test, not a case it covers.
Currency P(const char* Metin) {
    return *Currency::tryParse(QString::fromLatin1(Metin));
}
TDateTime Gun(int Y, int A, int G) {
    return TDateTime::fromQDate(QDate(Y, A, G));
}

TEST(KambiyoGirisi, AmountsConvertBothWaysAndARateOfZeroCountsAsOne) {
    // The cheques round to two places, the issued notes keep the plain product.
    EXPECT_EQ(DovizdenTutar(P("10.05"), 30.1234), P("302.74"));
    // Passing false turns off the rounding to two places: 10.05 * 30.1234 = 302.74017, which is
    // then held at four places as 302.7402.
    EXPECT_EQ(DovizdenTutar(P("10.05"), 30.1234, false), P("302.7402"));
    // 100 / 3 = 33.333..., so this direction also rounds to two places.
    EXPECT_EQ(TutardanDoviz(P("100"), 3), P("33.33"));
    EXPECT_EQ(TutardanDoviz(P("100"), 0), P("100"));
    EXPECT_EQ(DovizdenTutar(P("12.5"), 0), P("12.5"));
}

// One row of the check table. Senet chooses the note rules over the cheque rules, and Ad is
// printed when the row fails.
struct TSeriDurumu {
    const char* Ad;
    bool Senet;
    TSeriGirisi Girdi;
    TSeriHatasi Beklenen;
};

// Each row after the first spoils a complete series. Where a row has two faults, the expected
// value shows which check runs first, so reordering the checks in SeriDenetle breaks those rows.
TEST(KambiyoGirisi, ASeriesIsCheckedInTheDialogsOrder) {
    // 2024 is a leap year, so dun is exactly one day before bugun. One day back is enough for
    // GeriyeVade, while a due date equal to bugun passes in the first row.
    const TDateTime bugun = Gun(2024, 3, 1), dun = Gun(2024, 2, 29);
    // The values are matched to fields by position, so a change in the field order of TSeriGirisi
    // must be followed here.
    const TSeriGirisi tam{"0098", bugun, P("100"), P("100"), 0, 0, bugun};
    // Works on a fresh copy of tam at each call, so a fault put into one row can't leak into the
    // next.
    const auto ile = [&](auto Degistir) {
        TSeriGirisi g = tam;
        Degistir(g);
        return g;
    };
    const TSeriDurumu durumlar[] = {
        {"complete cheque series", false, tam, TSeriHatasi::Yok},
        {"no first number", false, ile([](TSeriGirisi& g) { g.IlkNo = " "; }), TSeriHatasi::BelgeNo},
        {"no due date before no amount", false, ile([](TSeriGirisi& g) {
             g.IlkVade = TDateTime();
             g.Tutar = Currency();
         }),
         TSeriHatasi::Vadesi},
        {"no amount", false, ile([](TSeriGirisi& g) { g.Tutar = Currency(); }), TSeriHatasi::Tutar},
        {"foreign series without a currency amount", false, ile([](TSeriGirisi& g) {
             // The local amount stays at 100, so only the empty currency amount can fail. The same
             // empty amount passes for the local cheque series in the next test.
             g.OrjinalBelge = 1;
             g.TutarDoviz = Currency();
         }),
         TSeriHatasi::DovizTutari},
        {"a currency amount without a currency", false, ile([](TSeriGirisi& g) { g.DovizCinsi = -1; }),
         TSeriHatasi::DovizCinsi},
        // A cheque tells the backdated due date last, a note before the currency checks.
        {"backdated cheque", false, ile([&](TSeriGirisi& g) {
             g.IlkVade = dun;
             g.DovizCinsi = -1;
         }),
         TSeriHatasi::DovizCinsi},
        {"backdated cheque, currency given", false, ile([&](TSeriGirisi& g) { g.IlkVade = dun; }),
         TSeriHatasi::GeriyeVade},
        {"backdated note", true, ile([&](TSeriGirisi& g) {
             g.IlkVade = dun;
             g.DovizCinsi = -1;
         }),
         TSeriHatasi::GeriyeVade},
    };
    for (const TSeriDurumu& d : durumlar) {
        // SeriDenetle writes into the series it checks, as the next test shows with TutarDoviz, so
        // the const row needs a copy.
        TSeriGirisi g = d.Girdi;
        EXPECT_EQ(SeriDenetle(g, d.Senet), d.Beklenen) << d.Ad;
    }
    EXPECT_EQ(HataAlani(TSeriHatasi::BelgeNo, true), "Belge No");
    EXPECT_EQ(HataAlani(TSeriHatasi::BelgeNo, false), "Çek No");
    EXPECT_EQ(HataAlani(TSeriHatasi::DovizTutari, false), "Döviz Tutarı");
}

// Both series start with the same amounts and an empty TutarDoviz. The note comes back with 250
// filled in, while the cheque passes with it still empty.
TEST(KambiyoGirisi, ALocalNoteSeriesTakesItsAmountAsTheCurrencyAmountAndAnEmptyKindIsLocal) {
    TSeriGirisi g{"A0009", Gun(2024, 1, 31), P("250"), Currency(), -1, 0, Gun(2024, 1, 1)};
    EXPECT_EQ(SeriDenetle(g, true), TSeriHatasi::Yok);
    EXPECT_EQ(g.TutarDoviz, P("250"));
    EXPECT_EQ(g.OrjinalBelge, 0);
    TSeriGirisi c{"0001", Gun(2024, 1, 31), P("250"), Currency(), -1, 0, Gun(2024, 1, 1)};
    EXPECT_EQ(SeriDenetle(c, false), TSeriHatasi::Yok);
    EXPECT_EQ(c.TutarDoviz, Currency());
    EXPECT_EQ(c.OrjinalBelge, 0);
}

} // namespace

namespace {

// Every name is filled in beforehand, so the expected text reveals which one was picked. For code
// 28, AltTur 0 takes the cash desk, 2 the bank with its account number and 4 the party's title.
TEST(KambiyoGirisi, AReceivedChequeSlipProposesItsDescriptionByKindAndType) {
    TAciklamaBilgisi a;
    a.KisaAciklama = QStringLiteral("A.Çek Ciro");
    a.Aciklama = QStringLiteral("Çek Açılış (Müşteri)");
    a.CariUnvani = QStringLiteral("ABC LTD");
    a.KasaAdi = QStringLiteral("MERKEZ KASA");
    a.BankaAdi = QStringLiteral("ZİRAAT");
    a.BankaHesapNo = QStringLiteral("123");
    const struct {
        int Kod, AltTur;
        // Text already in the field survives for codes 29 and 41, but code 70 replaces "eski" with
        // its own words.
        const char* Mevcut;
        QString Beklenen;
    } durumlar[] = {
        {26, 0, "", QStringLiteral("A.Çek Ciro - ABC LTD")},
        {30, 1, "", QStringLiteral("Teminata Çek Çıkışı ZİRAAT 123")},
        {28, 0, "", QStringLiteral("Portföydeki Çekin Tahsilatı MERKEZ KASA")},
        {28, 2, "", QStringLiteral("Teminattaki Çekin Tahsilatı ZİRAAT 123")},
        {28, 4, "", QStringLiteral("Avukattaki Çekin Tahsilatı ABC LTD")},
        {29, 0, "", QStringLiteral("Karşılıksız Çek Kaydı")},
        {29, 0, "elle yazılan", QStringLiteral("elle yazılan")},
        {33, 0, "", QStringLiteral("Tahsilden İade ZİRAAT 123")},
        {69, 0, "", QStringLiteral("Çek Açılış (Müşteri)")},
        // issued cheques and notes
        {34, 0, "", QStringLiteral("Verilen Çek Keşidesi - ABC LTD")},
        {36, 1, "", QStringLiteral("Çek Ödemesi Bankadan ZİRAAT 123")},
        {35, 0, "", QStringLiteral("Verilen Çek İadesi - ABC LTD")},
        {70, 0, "eski", QStringLiteral("Verilen Çek Açılış Fişi")},
        {46, 0, "", QStringLiteral("Verilen Senet Keşidesi - ABC LTD")},
        {48, 0, "", QStringLiteral("Verilen Senet Ödemesi Kasadan ZİRAAT 123")},
        {47, 0, "", QStringLiteral("Verilen Senet İadesi - ABC LTD")},
        {72, 0, "", QStringLiteral("Verilen Senet Açılış Fişi")},
        // received notes
        {38, 0, "", QStringLiteral("A.Çek Ciro - ABC LTD")},
        {42, 1, "", QStringLiteral("Teminata Senet Çıkışı ZİRAAT 123")},
        {40, 3, "", QStringLiteral("Protestolu Senetin Tahsilatı MERKEZ KASA")},
        {40, 4, "", QStringLiteral("Avukattaki Senetin Tahsilatı ABC LTD")},
        {41, 0, "", QStringLiteral("Protestolu Senet Kaydı")},
        {41, 0, "elle", QStringLiteral("elle")},
        {45, 0, "", QStringLiteral("Tahsilden Senet İade ZİRAAT 123")},
        {71, 0, "", QStringLiteral("A.Çek Ciro")},
    };
    for (const auto& d : durumlar) {
        a.IslemKodu = d.Kod;
        a.AltTur = d.AltTur;
        // The rows hold Turkish letters such as the ı in "yazılan", which a Latin-1 conversion
        // would garble.
        a.MevcutAciklama = QString::fromUtf8(d.Mevcut);
        EXPECT_EQ(AciklamaOner(a), d.Beklenen) << d.Kod << '/' << d.AltTur;
    }
    // The object still carries AltTur 0 and an empty MevcutAciklama from the last row, and the two
    // checks below rely on that.
    a.IslemKodu = 25;
    // A title of spaces counts as no title, so the proposal must end without a dangling " - ".
    a.CariUnvani = QStringLiteral("  ");
    EXPECT_EQ(AciklamaOner(a), "A.Çek Ciro");
    a.IslemKodu = 47; // no title: the kind's words alone
    EXPECT_EQ(AciklamaOner(a), "Verilen Senet İadesi");
}

} // namespace
