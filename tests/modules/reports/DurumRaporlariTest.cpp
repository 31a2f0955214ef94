// Income against expense, the financing forecast, the general status report and the two-period
// status report on a firm-year database.
#include "modules/reports/FinansmanRaporu.h"
#include "modules/reports/GelirGiderKarsilastirma.h"
#include "modules/reports/GenelDurumRaporu.h"
#include "modules/reports/KarsilastirmaliDurumRaporu.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QDate>

using namespace BelgeTest;

namespace {

// Fills movement, card, bank and paper tables with small hand-calculated cases and checks four
// report calculations against them. The fixture empties those tables before a test and its helpers
// add one row at a time, so an expected total can be added up from the lines above it. A test then
// calls a report's Hazirla or Hesapla and reads the returned rows by position; the plain TEST
// cases call the calculation functions directly and use no database. Amounts written as text go
// through P, which dereferences the parse result unchecked, so the text must be a valid number.
Currency P(const char* Metin) {
    return *Currency::tryParse(QString::fromLatin1(Metin));
}

class DurumRaporuTesti : public TBelgeTesti {
protected:
    // The base set-up runs before the first use of Db(). The deletes matter because the reports
    // sum whole tables: a row left by the base data would shift the expected totals.
    void SetUp() override {
        TBelgeTesti::SetUp();
        Calistir(Db(), {"DELETE FROM ISLEMLER", "DELETE FROM ISLEMLISTE", "DELETE FROM CARI",
                        "DELETE FROM GELIR", "DELETE FROM GIDER", "DELETE FROM BANKALAR", "DELETE FROM KASA",
                        "DELETE FROM KAMBIYO", "DELETE FROM FINANSRAPORU"});
    }
    void Sql(const QString& S) { Calistir(Db(), {S}); }
    // A movement line: the table code, the key column and its value, the date, debit and credit.
    void Hareket(int Tablo, const char* Alan, const char* Kod, const char* Tarih, const char* Borc,
                 const char* Alacak, int IslemKodu = 22, int Entegre = 0) {
        // arg() fills the lowest marker still open, so the chain order must follow %1 to %9 and
        // not the column order: the column name comes first, then the document number, the
        // operation code and the table code. Borc and Alacak go in unquoted as SQL numbers.
        Sql(QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, %1, TARIH, BORC, ALACAK, "
                           "ENTEGRE_ID) VALUES (%2, %3, %4, '%5', '%6', %7, %8, %9)")
                .arg(QLatin1String(Alan))
                .arg(++fSira)
                .arg(IslemKodu)
                .arg(Tablo)
                .arg(QString::fromUtf8(Kod), QLatin1String(Tarih), QLatin1String(Borc), QLatin1String(Alacak))
                .arg(Entegre));
    }
    // The name is built from the code, 'Hesap 770' for 770, which is what the HesapAdi checks rely
    // on. Pasif 'T' makes a card that the active filter skips.
    void Kart(const char* Tablo, const char* Kod, const char* Pasif = "F") {
        Sql(QStringLiteral("INSERT INTO %1 (KOD, ADI, PASIF) VALUES ('%2', 'Hesap %2', '%3')")
                .arg(QLatin1String(Tablo), QLatin1String(Kod), QLatin1String(Pasif)));
    }
    // The account number is the code with '-NO' added, so the forecast names bank B1 as 'Banka
    // Merkez B1-NO'. Tip decides which side of the status reports the balance goes to.
    void Banka(const char* Kod, int Tip) {
        Sql(QStringLiteral("INSERT INTO BANKALAR (KODU, BANKA_ADI, SUBE_KODU_ADI, HESAP_NO_IBAN, HESAP_TIPI) "
                           "VALUES ('%1', 'Banka', 'Merkez', '%1-NO', %2)")
                .arg(QLatin1String(Kod))
                .arg(Tip));
    }
    void Cari(const char* Kod, int Tip) {
        Sql(QStringLiteral(
                "INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI, PASIF) VALUES ('%1', 'Unvan %1', %2, 'F')")
                .arg(QLatin1String(Kod))
                .arg(Tip));
    }
    // Incremented before use, so the first movement gets 5001. That keeps generated numbers apart
    // from the 10 to 17 written by hand in the paper test, and gives each movement a document of
    // its own.
    int fSira = 5000;
};

// ---------------------------------------------------------------- income against expense

std::map<QString, QString> Bakiyeler(const GelirGiderKarsilastirma::TTaraf& T) {
    // An account without a balance becomes '-', which keeps it distinct from a balance of zero.
    // The map sorts by code and so loses the report's row order; that order is checked through
    // Satirlar itself.
    std::map<QString, QString> r;
    for (const auto& s : T.Satirlar)
        r[s.KOD] = s.Bakiye ? s.Bakiye->toString() : QStringLiteral("-");
    return r;
}

TEST_F(DurumRaporuTesti, IncomeAndExpenseTreesCarryTheirSubAccountsSums) {
    using namespace GelirGiderKarsilastirma;
    // 770 has two levels below it, so its sum must reach through 770 02 down to 770 02 01. 790
    // gets no movement and stands for the unused card.
    for (const char* k : {"770", "770 01", "770 02", "770 02 01", "770 03", "790"})
        Kart("GIDER", k);
    Kart("GIDER", "780", "T");
    Kart("GELIR", "600");
    Kart("GELIR", "600 01");
    const auto gider = [&](const char* Kod, const char* Tarih, const char* Borc, const char* Alacak,
                           int Ik = 22) { Hareket(6, "GELIR_GIDER_KOD", Kod, Tarih, Borc, Alacak, Ik); };
    gider("770 01", "2026-03-01", "100", "0");
    gider("770 02 01", "2026-03-02", "50", "0");
    gider("770 03", "2026-03-03", "0", "30");
    gider("780", "2026-03-04", "20", "0");
    gider("999", "2026-03-05", "40", "0");          // no card: in the total, in no row
    gider("770 01", "2026-03-06", "1000", "0", 66); // cancelled
    gider("770 01", "2025-12-31", "7", "0");        // before the range
    Hareket(7, "GELIR_KOD", "600 01", "2026-03-01", "0", "500");

    TKosullar k{hdAktif, true, QDate(2026, 1, 1), QDate(2026, 12, 31)};
    TSonuc s = Hazirla(Db(), k);
    // 770 is 100 + 50 - 30 = 120, with the 50 arriving through 770 02. The passive 780 has no row
    // under the active filter.
    EXPECT_EQ(Bakiyeler(s.Gider), (std::map<QString, QString>{{"770", "120"},
                                                              {"770 01", "100"},
                                                              {"770 02", "50"},
                                                              {"770 02 01", "50"},
                                                              {"770 03", "-30"},
                                                              {"790", "-"}}));
    // The total comes from the movements and not from the visible rows: 100 + 50 - 30 + 20 + 40 =
    // 180, with the passive 780 and the cardless 999 counted in. The cancelled 1000 and the
    // earlier 7 stay out.
    EXPECT_EQ(s.Gider.Toplam, Currency(180));
    EXPECT_EQ(s.Gelir.Toplam, Currency(500));
    EXPECT_EQ(Bakiyeler(s.Gelir), (std::map<QString, QString>{{"600", "500"}, {"600 01", "500"}}));
    EXPECT_EQ(s.Kar, Currency(320));
    EXPECT_EQ(s.Zarar, Currency());
    EXPECT_EQ(s.GenelToplamGelir, s.GenelToplamGider);
    // The indent grows by six spaces for each level below the main account.
    EXPECT_EQ(s.Gider.Satirlar[2].HesapAdi(), QStringLiteral("      770 02 - Hesap 770 02"));
    EXPECT_EQ(s.Gider.Satirlar[3].HesapAdi(), QStringLiteral("            770 02 01 - Hesap 770 02 01"));

    // Unchecked: the negative sub-account goes before its parent is summed, and the empty card too.
    k.IslemGormemis = false;
    s = Hazirla(Db(), k);
    // With 770 03 gone, 770 is 100 + 50 = 150. The total stays at 180, since dropping rows does
    // not touch it.
    EXPECT_EQ(Bakiyeler(s.Gider),
              (std::map<QString, QString>{
                  {"770", "150"}, {"770 01", "100"}, {"770 02", "50"}, {"770 02 01", "50"}}));
    EXPECT_EQ(s.Gider.Toplam, Currency(180));

    k = {hdKullanilmayan, true, QDate(2026, 1, 1), QDate(2026, 12, 31)};
    s = Hazirla(Db(), k);
    // This filter keeps just the passive card, yet the total still covers the whole expense side.
    EXPECT_EQ(Bakiyeler(s.Gider), (std::map<QString, QString>{{"780", "20"}}));
    EXPECT_EQ(s.Gider.Toplam, Currency(180));

    // Empty dates (every movement) take the earlier row in instead of finding nothing.
    k = {hdTumu, true, QDate(), QDate()};
    s = Hazirla(Db(), k);
    // 180 plus the 7 of 31 December. The seven rows are the seven expense cards; 999 still has
    // none.
    EXPECT_EQ(s.Gider.Toplam, Currency(187));
    EXPECT_EQ(s.Gider.Satirlar.size(), 7u);
}

TEST(GelirGiderKarsilastirma, ProfitOrLossBalancesBothSides) {
    using namespace GelirGiderKarsilastirma;
    struct {
        int Gelir, Gider, Kar, Zarar;
    } const ornekler[] = {{500, 180, 320, 0}, {100, 300, 0, 200}, {250, 250, 0, 0}};
    // The difference goes to Kar or to Zarar, and the other one stays zero: 500 against 180 gives
    // a profit of 320, 100 against 300 a loss of 200. Equal sides leave both at zero. The grand
    // totals have to match in each case.
    for (const auto& o : ornekler) {
        TSonuc s;
        s.Gelir.Toplam = Currency(o.Gelir);
        s.Gider.Toplam = Currency(o.Gider);
        KarZararHesapla(s);
        EXPECT_EQ(s.Kar, Currency(o.Kar)) << o.Gelir << " " << o.Gider;
        EXPECT_EQ(s.Zarar, Currency(o.Zarar)) << o.Gelir << " " << o.Gider;
        EXPECT_EQ(s.GenelToplamGelir, s.GenelToplamGider);
    }
}

TEST(GelirGiderKarsilastirma, ParentIsEmphasisedWhenTheNextRowIsItsSubAccount) {
    using namespace GelirGiderKarsilastirma;
    std::vector<TSatir> s(4);
    s[0].KOD = QStringLiteral("770");
    s[1].KOD = QStringLiteral("770 01");
    s[2].KOD = QStringLiteral("7701");
    s[3].KOD = QStringLiteral("780");
    // The test looks one row ahead, so it depends on the rows being in code order. The last row
    // has no successor and must give false without reading past the end.
    EXPECT_TRUE(UstHesapMi(s, 0));
    EXPECT_FALSE(UstHesapMi(s, 1));
    EXPECT_FALSE(UstHesapMi(s, 2));
    EXPECT_FALSE(UstHesapMi(s, 3));
    EXPECT_TRUE(DogrudanAltHesap(QStringLiteral("770"), QStringLiteral("770 01")));
    // Two levels down is a descendant but not a direct sub-account.
    EXPECT_FALSE(DogrudanAltHesap(QStringLiteral("770"), QStringLiteral("770 01 02")));
}

// ---------------------------------------------------------------- two-period status

TEST(KarsilastirmaliDurumRaporu, ChangeFromZeroStaysEmpty) {
    using namespace KarsilastirmaliDurumRaporu;
    struct {
        int A1, A2, Fark;
        const char* Degisim; // nullptr: empty
    } const ornekler[] = {
        {0, 500, 500, nullptr}, {100, 150, 50, "50"}, {200, 200, 0, "0"}, {-400, -300, 100, "-25"}};
    // The change is a percentage of the first period with its sign kept: 50 on 100 gives 50, while
    // 100 on -400 gives -25 although the amount rose. A first period of zero has no percentage, so
    // the value is absent rather than zero.
    for (const auto& o : ornekler) {
        const TTutar t = TutarYaz(Currency(o.A1), Currency(o.A2));
        EXPECT_EQ(t.Fark, Currency(o.Fark));
        EXPECT_EQ(t.Degisim.has_value(), o.Degisim != nullptr) << o.A1;
        if (o.Degisim) {
            EXPECT_EQ(*t.Degisim, P(o.Degisim)) << o.A1;
        }
    }
}

TEST_F(DurumRaporuTesti, TwoPeriodStatusSplitsBanksAndAccountsByKind) {
    using namespace KarsilastirmaliDurumRaporu;
    // Type 6 is an overdraft account, whose side depends on its sign, so there are two of them:
    // one ends negative, the other positive.
    Banka("VADELI", 5);
    Banka("KMH1", 6);
    Banka("KMH2", 6);
    Banka("KREDI", 3);
    Cari("M1", 0);
    Cari("S1", 1);
    Cari("P1", 4);
    Cari("POT", 6);
    Cari("SUP", 8);
    Hareket(2, "KASA_KOD", "K1", "2026-02-01", "500", "0");
    Hareket(2, "KASA_KOD", "K1", "2026-02-02", "900", "0", 66);
    Hareket(5, "BANKA_KOD", "VADELI", "2026-01-10", "0", "70");
    Hareket(5, "BANKA_KOD", "KMH1", "2026-01-10", "0", "200");
    Hareket(5, "BANKA_KOD", "KMH2", "2026-01-10", "80", "0");
    Hareket(5, "BANKA_KOD", "KREDI", "2026-01-10", "0", "1000");
    Hareket(1, "CARI_KOD", "M1", "2026-01-10", "300", "0");
    Hareket(1, "CARI_KOD", "S1", "2026-01-10", "0", "120");
    Hareket(1, "CARI_KOD", "S1", "2026-01-11", "0", "5", 22, 77); // carried into another document
    Hareket(1, "CARI_KOD", "P1", "2026-01-10", "0", "60");
    // Types 6 and 8 belong in no line of this report. The conspicuous 999 would show up at once if
    // either were counted.
    Hareket(1, "CARI_KOD", "POT", "2026-01-10", "999", "0");
    Hareket(1, "CARI_KOD", "SUP", "2026-01-10", "999", "0");

    // The two dates close the two periods. The January movements count in the first, while the
    // cash of 1 February appears in the second alone.
    const TRapor r = Hazirla(Db(), QDate(2026, 1, 31), QDate(2026, 2, 28));
    EXPECT_EQ(r.Mevcutlar[0].Donem1, Currency());
    EXPECT_EQ(r.Mevcutlar[0].Donem2, Currency(500));
    EXPECT_FALSE(r.Mevcutlar[0].Degisim.has_value());
    EXPECT_EQ(r.Mevcutlar[1].Donem1, Currency(10)); // -70 time deposit + 80 positive overdraft
    // The negative overdraft joins the loan: -200 - 1000 = -1200. Sources keep their minus sign in
    // this report.
    EXPECT_EQ(r.Kaynaklar[0].Donem1, Currency(-1200));
    EXPECT_EQ(r.Mevcutlar[2].Donem1, Currency(300));
    // The 5 with a nonzero ENTEGRE_ID is left out; counting it would give -125.
    EXPECT_EQ(r.Kaynaklar[1].Donem1, Currency(-120));
    EXPECT_EQ(r.Kaynaklar[2].Donem1, Currency(-60));
    EXPECT_EQ(r.Mevcutlar[3].Donem1, Currency());
    // The labels sit in lists read by position, so inserting one ahead of these two would shift
    // them.
    EXPECT_EQ(MevcutAciklamalari()[5], QStringLiteral("Müşteri Senetleri"));
    EXPECT_EQ(KaynakAciklamalari()[18], QStringLiteral("Gelir/Satış Oranı"));
}

// ---------------------------------------------------------------- general status

TEST_F(DurumRaporuTesti, GeneralStatusPutsEachBalanceOnItsSide) {
    using namespace GenelDurumRaporu;
    Banka("KMH", 6);
    Banka("KREDI", 3);
    // S1 and S2 are of the same type with opposite balances, to show that accounts are not netted
    // against each other. S0 nets to zero within itself and adds nothing.
    Cari("S1", 1);
    Cari("S2", 1);
    Cari("S0", 0);
    Hareket(5, "BANKA_KOD", "KMH", "2026-01-10", "100", "0");
    Hareket(5, "BANKA_KOD", "KREDI", "2026-01-10", "0", "5000");
    Hareket(1, "CARI_KOD", "S1", "2026-01-10", "0", "300");
    Hareket(1, "CARI_KOD", "S2", "2026-01-10", "300", "0");
    Hareket(1, "CARI_KOD", "S0", "2026-01-10", "50", "50");
    Hareket(2, "KASA_KOD", "K1", "2026-01-10", "1000", "0");
    Hareket(2, "KASA_KOD", "K1", "2026-02-10", "777", "0"); // after the status date

    TTutarlar t = Hesapla(Db(), QDate(2026, 1, 31));
    std::vector<TSatir> s = Satirlar(t);
    ASSERT_EQ(s.size(), 38u);
    EXPECT_EQ(s[6].SolAciklama.trimmed(), QStringLiteral("Banka Kredili Mevduat Hesapları"));
    EXPECT_EQ(s[6].Sol.Yerel, Currency(100));
    EXPECT_EQ(s[3].Sag.Yerel, Currency());
    // The right side shows debts as positive amounts, so the loan's -5000 appears as 5000.
    EXPECT_EQ(s[1].Sag.Yerel, Currency(5000));
    // Row 17 carries 300 on both sides, one from S1 and one from S2; netting the accounts first
    // would leave zero on each.
    EXPECT_EQ(s[17].Sag.Yerel, Currency(300));
    EXPECT_EQ(s[17].Sol.Yerel, Currency(300));
    EXPECT_EQ(s[1].Sol.Yerel, Currency(1000));
    // Left: 1000 cash + 100 overdraft account + 300 from S2 = 1400. Right: 5000 loan + 300 from S1
    // = 5300. The difference of 3900 is shown in the next row, on the side with the larger total.
    EXPECT_EQ(s[24].Sol.Yerel, Currency(1400));
    EXPECT_EQ(s[24].Sag.Yerel, Currency(5300));
    EXPECT_EQ(s[25].Sag.Yerel, Currency(3900));
    EXPECT_EQ(s[25].Sol.Yerel, Currency());
    EXPECT_EQ(s[0].Seviye, 1);
    EXPECT_EQ(s[1].SolAciklama, QStringLiteral("       Kasa Hesapları Bakiyesi"));

    // Takes the overdraft account from 100 to -100, so it must leave row 6 on the left and appear
    // in row 3 on the right without its sign.
    Hareket(5, "BANKA_KOD", "KMH", "2026-01-11", "0", "200");
    s = Satirlar(Hesapla(Db(), QDate(2026, 1, 31)));
    EXPECT_EQ(s[6].Sol.Yerel, Currency());
    EXPECT_EQ(s[3].SagAciklama.trimmed(), QStringLiteral("Kredili Mevduat Hesapları"));
    EXPECT_EQ(s[3].Sag.Yerel, Currency(100));
}

TEST_F(DurumRaporuTesti, GeneralStatusTakesEachPapersLatestMovement) {
    using namespace GenelDurumRaporu;
    // SONDURUM is stored as 0 for each paper, so the differing results below can come just from
    // the movements and the due dates.
    const auto kagit = [&](int Id, const char* Vade, const char* Tutar) {
        Sql(QStringLiteral(
                "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, VADESI, TUTAR, DOVIZ_TUTAR, SONDURUM) VALUES "
                "(%1, 0, '%2', %3, 0, 0)")
                .arg(Id)
                .arg(QLatin1String(Vade), QLatin1String(Tutar)));
    };
    const auto hareket = [&](int Kambiyo, int IslemId, int IslemKodu, const char* Tarih) {
        Sql(QStringLiteral(
                "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, KAMBIYO_ID, TARIH) VALUES "
                "(%1, %2, 3, %3, '%4')")
                .arg(IslemId)
                .arg(IslemKodu)
                .arg(Kambiyo)
                .arg(QLatin1String(Tarih)));
    };
    kagit(1, "2026-01-26", "100"); // endorsed, due five days before
    hareket(1, 10, 25, "2026-01-02");
    hareket(1, 11, 26, "2026-01-05");
    kagit(2, "2026-01-29", "200"); // endorsed, due two days before
    hareket(2, 12, 25, "2026-01-02");
    hareket(2, 13, 26, "2026-01-05");
    kagit(3, "2026-03-01", "400"); // collected on 20 January
    hareket(3, 14, 25, "2026-01-02");
    hareket(3, 15, 28, "2026-01-20");
    kagit(4, "2026-03-01", "800"); // bounced after the status date
    hareket(4, 16, 25, "2026-01-02");
    hareket(4, 17, 29, "2026-02-02");

    std::vector<TSatir> s = Satirlar(Hesapla(Db(), QDate(2026, 1, 31)));
    // Paper 2 still counts two days after its due date, while paper 1 at five days no longer does.
    EXPECT_EQ(s[35].Sag.Yerel, Currency(200));
    // Paper 3 was collected by then and drops out. Paper 4 still stands at its entry of 2 January,
    // because the bounce of 2 February lies after the status date.
    EXPECT_EQ(s[8].Sol.Yerel, Currency(800));
    EXPECT_EQ(s[32].Sag.Yerel, Currency());
    EXPECT_EQ(s[30].Sag.Yerel, Currency(200));

    // The same data seen three weeks earlier: paper 3 is not collected yet, so 400 + 800 = 1200,
    // and neither endorsed paper is due, so 100 + 200 = 300.
    s = Satirlar(Hesapla(Db(), QDate(2026, 1, 10)));
    EXPECT_EQ(s[8].Sol.Yerel, Currency(1200));
    EXPECT_EQ(s[35].Sag.Yerel, Currency(300));
}

TEST(GenelDurumRaporu, StatesAndKindsOfTheTables) {
    using namespace GenelDurumRaporu;
    const QDate d(2026, 1, 31);
    struct {
        int IslemKodu, Kod;
        QDate Vade;
        int Durum;
    } const durumlar[] = {{25, 0, d, 1},
                          {30, 0, d, 2},
                          {30, 1, d, 3},
                          {42, 1, d, 6},
                          {34, 0, d, 7},
                          {29, 0, d, 10},
                          {26, 0, d.addDays(-3), 13},
                          {38, 0, d.addDays(-4), 16},
                          {28, 0, d, 0},
                          {66, 0, d, -1}};
    // Code 30 leads to state 2 or 3 depending on the second argument, so the operation code alone
    // does not settle the state. The cancelled code 66 gives -1 and the collected code 28 gives 0.
    for (const auto& o : durumlar)
        EXPECT_EQ(CekSenetDurumu(o.IslemKodu, o.Kod, o.Vade, d), o.Durum) << o.IslemKodu;
    struct {
        int Tip;
        bool Alacak;
        int Tur;
    } const turler[] = {{0, true, 1},  {2, false, 7}, {3, true, 4}, {4, false, 8},
                        {8, true, 11}, {8, false, 6}, {9, true, -1}};
    for (const auto& o : turler)
        EXPECT_EQ(CariTuru(o.Tip, o.Alacak), o.Tur) << o.Tip;

    TTutarlar t;
    t[kHazirDegerler].Yerel = Currency(1000);
    // Debts are held as negative amounts here, so 1000 against -1000 is a balanced state and
    // neither surplus may appear.
    t[kCariBorclar].Yerel = Currency(-1000);
    ToplamlariHesapla(t);
    EXPECT_EQ(t[kMevcutFazlasi].Yerel, Currency());
    EXPECT_EQ(t[kBorcFazlasi].Yerel, Currency());
}

// ---------------------------------------------------------------- financing forecast

QStringList Aciklamalar(const std::vector<FinansmanRaporu::TSatir>& S) {
    QStringList r;
    for (const auto& s : S)
        r << QStringLiteral("%1|%2|%3").arg(s.ACIKLAMA).arg(s.TUTAR.toString()).arg(int(s.ELLENGIRILMIS));
    return r;
}

TEST_F(DurumRaporuTesti, ForecastGathersEverySourceDueInTheRange) {
    using namespace FinansmanRaporu;
    const auto hepsi = [](TYetki) { return true; };
    TSatir m;
    m.ISLEM_TIPI = itTahsilat;
    m.VADESI = QDate(2026, 3, 31);
    m.ACIKLAMA = QStringLiteral("Son gün");
    m.TUTAR = Currency(10);
    SatirKaydet(Db(), m, hepsi);
    // m.ID is not taken from the first save, so this one adds a second row instead of changing the
    // first. It lies a day past the range and must be missing, while 31 March counts.
    m.VADESI = QDate(2026, 4, 1);
    m.ACIKLAMA = QStringLiteral("Ertesi gün");
    SatirKaydet(Db(), m, hepsi);

    Sql(QStringLiteral("INSERT INTO KASA (KASA_KODU, KASA_ADI) VALUES ('K1', 'Merkez Kasa')"));
    Hareket(2, "KASA_KOD", "K1", "2025-06-01", "0", "250"); // balances ignore the period
    Banka("B0", 0);
    Banka("B1", 0);
    // B0 ends at zero and must produce no line; B1 ends at 70 and becomes an expected collection.
    Hareket(5, "BANKA_KOD", "B0", "2026-01-01", "100", "100");
    Hareket(5, "BANKA_KOD", "B1", "2026-01-01", "70", "0");
    const auto kagit = [&](int Id, int Tur, int Durum, const char* BankaKod = "",
                           const char* Banka = "Ziraat") {
        Sql(QStringLiteral("INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, VADESI, TUTAR, BELGE_NO, BANKA, "
                           "KESIDECI, BANKA_KOD) VALUES (%1, %2, %3, '2026-03-10', 5, 'N%1', '%5', 'Ali', "
                           "'%4')")
                .arg(Id)
                .arg(Tur)
                .arg(Durum)
                .arg(QLatin1String(BankaKod), QLatin1String(Banka)));
    };
    kagit(1, 0, 1);
    // The account of paper 2 is found through BANKA_KOD, that of paper 3 through a bank code held
    // in BANKA. The other three papers have states that yield no line.
    kagit(2, 0, 2, "B1");
    kagit(3, 1, 10, "", "B1");
    kagit(4, 1, 11);
    kagit(5, 0, 8);
    Cari("C1", 0);
    const auto fatura = [&](int Id, int Ik) {
        Sql(QStringLiteral(
                "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TARIH, VADE, BELGE_NO, TOPLAM) "
                "VALUES (%1, %2, 'C1', '2026-02-01', '2026-03-15', 'F%1', 40)")
                .arg(Id)
                .arg(Ik));
    };
    // Code 13 goes to collections, 11 to payments and the cancelled 66 to neither. The invoices
    // are dated in February, so it is VADE that brings them into the March range.
    fatura(101, 13);
    fatura(102, 66);
    fatura(103, 11);

    const TListeler l = Hazirla(Db(), QDate(2026, 3, 1), QDate(2026, 3, 31));
    // The order is part of the result: manual rows, balances, papers, then invoices.
    EXPECT_EQ(Aciklamalar(l.Tahsilatlar),
              (QStringList{"Son gün|10|1", "Banka Merkez B1-NO|70|0",
                           "Tahsilde Ziraat N2 Ali Banka Merkez B1-NO|5|0", "Unvan C1 Fatura No:F101|40|0"}));
    EXPECT_EQ(Aciklamalar(l.Odemeler),
              (QStringList{"Merkez Kasa|250|0", "Ödenecek Çekimiz: N3 Banka Merkez B1-NO |5|0",
                           "Unvan C1 Fatura No:F103|40|0"}));
    EXPECT_EQ(l.Odemeler[0].ODEME_GRUBU_ADI, QStringLiteral("Eksi Bakiye Veren Kasa Hesapları"));
    // A balance has no due date of its own and takes the last day of the range.
    EXPECT_EQ(l.Odemeler[0].VADESI, QDate(2026, 3, 31));
    EXPECT_EQ(l.Tahsilatlar[0].TAHSILAT_GRUBU_ADI, QString());
}

TEST_F(DurumRaporuTesti, ManualRowsAskForTheirRights) {
    using namespace FinansmanRaporu;
    TSatir m;
    m.ISLEM_TIPI = itOdeme;
    m.ODEME_GRUBU = 11;
    m.VADESI = QDate(2026, 3, 5);
    m.SAAT = QTime(14, 30);
    m.TUTAR = P("12.5");
    // Builds a check that grants exactly one right. Izin is captured by value because the returned
    // lambda outlives the call that made it.
    const auto yalniz = [](TYetki Izin) { return [Izin](TYetki Y) { return Y == Izin; }; };
    // A row without an ID is an addition, so the right to change is not enough; the count below
    // shows that nothing was written before the throw.
    EXPECT_THROW(SatirKaydet(Db(), m, yalniz(TYetki::Degistir)), EFinansmanRaporu);
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM FINANSRAPORU")), QStringLiteral("0"));
    // Keeping the returned ID turns later saves of m into changes, which ask for Degistir instead
    // of Ekle.
    m.ID = SatirKaydet(Db(), m, yalniz(TYetki::Ekle));
    auto okunan = SatirOku(Db(), m.ID);
    ASSERT_TRUE(okunan);
    // Just the group number 11 was set; the name is looked up from it.
    EXPECT_EQ(okunan->ODEME_GRUBU_ADI, QStringLiteral("Kredi Ödemeleri"));
    EXPECT_EQ(okunan->SAAT, QTime(14, 30));
    EXPECT_TRUE(okunan->ELLENGIRILMIS);

    m.TUTAR = Currency(20);
    EXPECT_THROW(SatirKaydet(Db(), m, yalniz(TYetki::Ekle)), EFinansmanRaporu);
    SatirKaydet(Db(), m, yalniz(TYetki::Degistir));
    EXPECT_EQ(SatirOku(Db(), m.ID)->TUTAR, Currency(20));

    EXPECT_THROW(SatirSil(Db(), m.ID, yalniz(TYetki::Degistir)), EFinansmanRaporu);
    EXPECT_TRUE(SatirOku(Db(), m.ID));
    SatirSil(Db(), m.ID, yalniz(TYetki::Sil));
    EXPECT_FALSE(SatirOku(Db(), m.ID));

    TSatir eksik = m;
    // Clearing the ID makes this an addition again, for which Ekle is granted, so the empty due
    // date is the reason left for the refusal.
    eksik.ID = 0;
    eksik.VADESI = QDate();
    EXPECT_THROW(SatirKaydet(Db(), eksik, yalniz(TYetki::Ekle)), EFinansmanRaporu);
}

} // namespace
