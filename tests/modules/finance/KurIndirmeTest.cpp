// Rates of a run of days downloaded from a local HTTPS server into KURLAR: one row per currency and
// day, rates per unit, bad bulletins named and stored not at all, and a cancel keeping what is done.
#include "modules/finance/KurIndirme.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteKurSunucusu.h"

using namespace OrtakIslemler;
using namespace BelgeTest;
using namespace KurIndirme;

namespace {

TSahteKurSunucusu& Sunucu() {
    static TSahteKurSunucusu s;
    return s;
}

// Every working day of the month gets its bulletin.
void IsGunleriniKoy(int Yil, int Ay) {
    for (QDate g(Yil, Ay, 1); g.month() == Ay; g = g.addDays(1))
        if (g.dayOfWeek() <= 5) Sunucu().Koy(g, OlaganBulten(g));
}

class KurIndirmeTesti : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Sunucu().Temizle();
        KurSunucusu() = Sunucu().Adres();
        Calistir(Db(), {"DELETE FROM KURLAR"});
    }
    void TearDown() override {
        KurSunucusu() = TKurSunucusu();
        TBelgeTesti::TearDown();
    }
    int Gunler() { return Deger(Db(), "SELECT COUNT(DISTINCT TARIH) FROM KURLAR").toInt(); }
};

TEST_F(KurIndirmeTesti, AMondayGetsFridaysBulletinStoredPerUnit) {
    const QDate cuma(2024, 3, 8), pazartesi(2024, 3, 11);
    Sunucu().Koy(cuma,
                 BultenMetni(cuma, {{"USD", "ABD DOLARI", "1", "32.1234", "32.2500", "32.0000", "32.3000"},
                                    {"JPY", "JAPON YENİ", "100", "21.4567", "21.6000", "", "21.7000"}}));
    const int once = Sunucu().Istekler;
    const TKurIndirmeSonucu r = KurlariIndir(Db(), pazartesi, pazartesi);
    EXPECT_EQ(Sunucu().Istekler - once, 3) << "Sunday, Saturday, then Friday";
    EXPECT_EQ(r.Kaydedilen, 1);
    EXPECT_TRUE(SonucMetni(r).isEmpty());
    EXPECT_EQ(Satirlar(Db(),
                       "SELECT TARIH, YAYIM_TARIHI, YIL, DOVIZ_CINSI, TCMB_DOVIZ_ALIS, TCMB_DOVIZ_SATIS, "
                       "TCMB_EFEKTIF_ALIS, TCMB_EFEKTIF_SATIS FROM KURLAR ORDER BY DOVIZ_CINSI"),
              QStringList({"11.03.2024|08.03.2024|2024|JPY|0,2146|0,216|0|0,217",
                           "11.03.2024|08.03.2024|2024|USD|32,1234|32,25|32|32,3"}));
}

TEST_F(KurIndirmeTesti, ABulletinThatDoesNotReadIsAnErrorAndWritesNothing) {
    const QDate gun(2024, 3, 6);
    Sunucu().Koy(gun.addDays(-1),
                 "<?xml version=\"1.0\"?><Tarih_Dat Tarih=\"05.03.2024\"><Currency Kod=\"USD\">"
                 "<ForexBuying>32</ForexBuying></Currency></Tarih_Dat>");
    TKurIndirmeSonucu r = KurlariIndir(Db(), gun, gun);
    EXPECT_EQ(r.Kaydedilen, 0);
    ASSERT_EQ(r.Hatalar.size(), 1);
    EXPECT_EQ(r.Hatalar[0].Sonuc, dssDigerHata);
    EXPECT_EQ(r.Hatalar[0].Metin, "Gelen dosya Merkez Bankası kur dosyası değil; kurlar kaydedilmedi.");
    EXPECT_TRUE(SonucMetni(r).startsWith("06.03.2024 : Gelen dosya"));
    EXPECT_EQ(Gunler(), 0);

    // A rate that is no number spoils the whole day; the day after still goes in.
    Sunucu().Koy(gun, BultenMetni(gun, {{"USD", "ABD DOLARI", "1", "32.1", "32.2", "", ""},
                                        {"EUR", "EURO", "1", "otuz", "35.1", "", ""}}));
    Sunucu().Koy(gun.addDays(1), OlaganBulten(gun.addDays(1)));
    r = KurlariIndir(Db(), gun.addDays(1), gun.addDays(2));
    EXPECT_EQ(r.Kaydedilen, 1);
    ASSERT_EQ(r.Hatalar.size(), 1);
    EXPECT_EQ(r.Hatalar[0].Tarih, gun.addDays(1));
    EXPECT_EQ(Satirlar(Db(), "SELECT DISTINCT TARIH FROM KURLAR"), QStringList{"08.03.2024"});

    // No file in the 21 days before: not found, nothing stored.
    r = KurlariIndir(Db(), QDate(2023, 6, 1), QDate(2023, 6, 1));
    ASSERT_EQ(r.Hatalar.size(), 1);
    EXPECT_EQ(r.Hatalar[0].Sonuc, dssSayfaBulunamadi);
}

TEST_F(KurIndirmeTesti, AMonthOfALeapYearHasItsTwentyNineDays) {
    IsGunleriniKoy(2024, 1);
    IsGunleriniKoy(2024, 2);
    QList<int> ilerleme;
    const TKurIndirmeSonucu r = AyinKurlariniIndir(Db(), 2024, 2, [&](int Yapilan, int Toplam, const QDate&) {
        ilerleme << Yapilan;
        EXPECT_EQ(Toplam, 29);
        return true;
    });
    EXPECT_EQ(r.Toplam, 29);
    EXPECT_EQ(r.Kaydedilen, 29);
    EXPECT_FALSE(r.IptalEdildi);
    EXPECT_EQ(ilerleme.size(), 30);
    EXPECT_EQ(ilerleme.last(), 29);
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) || '|' || MIN(TARIH) || '|' || MAX(TARIH) FROM KURLAR"),
              "116|2024-02-01|2024-02-29");
    // Saturday 3 February carries Friday's bulletin under its own date.
    EXPECT_EQ(
        Deger(Db(), "SELECT YAYIM_TARIHI FROM KURLAR WHERE TARIH = '2024-02-03' AND DOVIZ_CINSI = 'USD'"),
        "02.02.2024");
    EXPECT_EQ(YilinKurlariniIndir(Db(), 2024, [](int, int, const QDate&) { return false; }).Toplam,
              int(QDate(2024, 1, 1).daysTo(std::min(QDate(2024, 12, 31), QDate::currentDate()))) + 1);
}

TEST_F(KurIndirmeTesti, ACancelHalfWayKeepsTheDaysStored) {
    IsGunleriniKoy(2024, 1);
    IsGunleriniKoy(2024, 2);
    std::atomic<bool> iptal{false};
    const TKurIndirmeSonucu r = AyinKurlariniIndir(
        Db(), 2024, 2,
        [&](int Yapilan, int, const QDate&) {
            if (Yapilan == 14) iptal = true;
            return true;
        },
        &iptal);
    EXPECT_TRUE(r.IptalEdildi);
    EXPECT_EQ(r.Kaydedilen, 14);
    EXPECT_EQ(Gunler(), 14);
    EXPECT_EQ(SonucMetni(r), "İndirme iptal edildi; 14 günün kurları kaydedildi.");

    // Run again, the month is whole and the stored days are not doubled.
    EXPECT_EQ(AyinKurlariniIndir(Db(), 2024, 2).Kaydedilen, 29);
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM KURLAR"), "116");
}

// A month asks for each day's file once: the days before a weekend or a holiday step back to a
// bulletin already read. Every day still carries the bulletin of the last working day before it.
TEST_F(KurIndirmeTesti, AMonthAsksForEachDaysFileOnce) {
    struct TAy {
        int Yil, Ay;
        QList<QDate> Tatiller;
        int Istekler; // the files of the day before each day, and the steps back from the first
    };
    const TAy aylar[] = {
        // 1 May (a Wednesday) and 20 May (a Monday) are holidays: 30 April to 30 May, each once.
        {2024, 5, {QDate(2024, 5, 1), QDate(2024, 5, 20)}, 31},
        // 1 September is a Sunday: 31 August to 29 September, then 30 August for the first day.
        {2024, 9, {}, 31},
    };
    for (const TAy& a : aylar) {
        Sunucu().Temizle();
        Calistir(Db(), {"DELETE FROM KURLAR"});
        const QDate ilk(a.Yil, a.Ay, 1);
        for (QDate g = ilk.addDays(-7); g < ilk.addMonths(1); g = g.addDays(1))
            if (g.dayOfWeek() <= 5 && !a.Tatiller.contains(g)) Sunucu().Koy(g, OlaganBulten(g));
        const int once = Sunucu().Istekler;
        const TKurIndirmeSonucu r = AyinKurlariniIndir(Db(), a.Yil, a.Ay);
        EXPECT_EQ(Sunucu().Istekler - once, a.Istekler) << a.Ay;
        EXPECT_EQ(r.Kaydedilen, ilk.daysInMonth()) << a.Ay;
        EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM KURLAR").toInt(), 4 * ilk.daysInMonth()) << a.Ay;
        for (QDate g = ilk; g.month() == a.Ay; g = g.addDays(1)) {
            QDate bulten = g.addDays(-1);
            while (bulten.dayOfWeek() > 5 || a.Tatiller.contains(bulten))
                bulten = bulten.addDays(-1);
            EXPECT_EQ(
                Satirlar(Db(), QStringLiteral("SELECT DISTINCT YAYIM_TARIHI FROM KURLAR WHERE TARIH = '%1'")
                                   .arg(g.toString(Qt::ISODate))),
                QStringList{bulten.toString(QStringLiteral("dd.MM.yyyy"))})
                << qPrintable(g.toString(Qt::ISODate));
        }
    }
}

TEST_F(KurIndirmeTesti, DaysToComeAndAnEmptyRangeDownloadNothing) {
    const int once = Sunucu().Istekler;
    const QDate yarin = QDate::currentDate().addDays(1);
    EXPECT_EQ(KurlariIndir(Db(), yarin, yarin.addDays(5)).Toplam, 0);
    EXPECT_EQ(KurlariIndir(Db(), QDate(2024, 3, 2), QDate(2024, 3, 1)).Toplam, 0);
    EXPECT_EQ(KurlariIndir(Db(), QDate(), QDate(2024, 3, 1)).Toplam, 0);
    EXPECT_EQ(Sunucu().Istekler, once);
}

} // namespace
