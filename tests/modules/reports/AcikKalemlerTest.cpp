// The open items of an account on a firm-year database: listing both sides, closing runs, deleting
// and repairing links, the interest calculator and the open documents list built on them, and the
// ageing of every account's balance.
#include "modules/reports/AcikKalemler.h"
#include "modules/reports/AyrintiliTahsilat.h"
#include "modules/reports/BakiyeYaslandirma.h"
#include "modules/reports/OrtalamaVade.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QDate>

using namespace BelgeTest;
using namespace AcikKalemler;

namespace {

// The fixture runs against the database of TBelgeTesti. Its helpers insert account and movement
// rows as plain SQL, so a test states its whole starting state itself, and they turn lists of open
// items and stored links into short strings that one comparison can check. Row IDs come from the
// database and differ between runs, so tests keep what Satir returns and build their expected
// links from it.
class AcikKalemTesti : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        // Runs after the base set-up, because the rows to delete live in the database it prepares.
        // Movements, links and accounts all have to go: a leftover link would lower an open
        // amount, and a leftover account would add a row to the ageing report.
        Calistir(Db(), {"DELETE FROM ISLEMLER", "DELETE FROM CARI_KAPATMA", "DELETE FROM CARI"});
    }
    // Pasif is the flag that the ageing report filters on, "F" for an account in use and "T" for
    // one that is not. The phone number is the same for every account, so a test can check that it
    // reaches the report.
    void Cari(const QString& Kod, int HesapTipi = 0, const char* Pasif = "F") {
        Calistir(Db(),
                 {QStringLiteral("INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI, PASIF, IS_TELEFONU1) VALUES "
                                 "('%1', 'Firma %1', %2, '%3', '0212')")
                      .arg(Kod)
                      .arg(HesapTipi)
                      .arg(QLatin1String(Pasif))});
    }
    // A movement row of the account; its ID.
    int Satir(const QString& Kod, const QString& BelgeNo, QDate Vade, const char* Borc, const char* Alacak,
              int IslemKodu = 22, QDate Tarih = QDate(2026, 1, 1)) {
        // Borc and Alacak are spliced in as SQL text, so they must be numeric literals with a
        // decimal point. An invalid Vade becomes an unquoted NULL, which is how a test makes a row
        // without a due date. ISLEM_ID is 7 on every row, so only the ID tells the movements
        // apart.
        Calistir(
            Db(),
            {QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, CARI_KOD, TARIH, "
                            "VADE, BELGE_NO, BORC, ALACAK) VALUES (7, %1, 1, '%2', '%3', %4, '%5', "
                            "%6, %7)")
                 .arg(IslemKodu)
                 .arg(Kod, Tarih.toString(Qt::ISODate),
                      Vade.isValid() ? u'\'' + Vade.toString(Qt::ISODate) + u'\'' : QStringLiteral("NULL"),
                      BelgeNo, QLatin1String(Borc), QLatin1String(Alacak))});
        // The insert leaves ID to the database, and the newest row is taken to hold the highest
        // one. This holds only while nothing else inserts into ISLEMLER between the two
        // statements.
        return Deger(Db(), QStringLiteral("SELECT MAX(ID) FROM ISLEMLER")).toInt();
    }
    QStringList Baglar() {
        return Satirlar(
            Db(), QStringLiteral("SELECT ISLEM_ID, KAPATAN_ISLEM_ID, TUTAR FROM CARI_KAPATMA ORDER BY ID"));
    }
    // Gives the items in list order as "F1=60,F2=50", so one comparison covers which rows came
    // back, their order and what is left of each.
    static QString Kalanlar(const std::vector<TAcikKalem>& K) {
        QStringList r;
        for (const TAcikKalem& k : K)
            r << k.BELGE_NO + u'=' + QString::number(k.KALAN_TUTAR.toDouble());
        return r.join(u',');
    }
    // Selects each item with its full remaining amount, as if the user had ticked the whole list.
    // SecimiEslestir then has to decide how much of each amount is really used.
    static std::vector<TSecim> Hepsi(const std::vector<TAcikKalem>& K) {
        std::vector<TSecim> r;
        for (const TAcikKalem& k : K)
            r.push_back({k.ID, k.KALAN_TUTAR, true});
        return r;
    }
    // Builds the same text as a row of Baglar: document ID, payment ID, amount. Tutar must be
    // written the way the database value prints, so "60" and not "60.00".
    static QString Bag(int A, int B, const char* Tutar) {
        return QStringLiteral("%1|%2|%3").arg(A).arg(B).arg(QLatin1String(Tutar));
    }
};

// Follows one payment of 100 against documents of 60 and 50. The links are written once, then each
// reader of open items is asked in turn and has to agree that 10 is left on F2.
TEST_F(AcikKalemTesti, ClosingLinksLowerTheOpenAmountsEverywhere) {
    Cari(QStringLiteral("120"));
    const int d1 = Satir(QStringLiteral("120"), QStringLiteral("F1"), QDate(2026, 1, 10), "60", "0");
    const int d2 = Satir(QStringLiteral("120"), QStringLiteral("F2"), QDate(2026, 1, 20), "50", "0");
    const int p = Satir(QStringLiteral("120"), QStringLiteral("T1"), QDate(2026, 1, 5), "0", "100", 4);
    // These two rows are decoys. Code 66 marks the row of a deleted document, and its 999 would
    // stand out in any list that failed to skip it; the row of account 121 must show up only in
    // the pass over all accounts.
    Satir(QStringLiteral("120"), QStringLiteral("X"), QDate(2026, 1, 1), "999", "0", 66); // deleted document
    Satir(QStringLiteral("121"), QStringLiteral("Y"), QDate(2026, 1, 1), "5", "0");       // another account
    EXPECT_TRUE(KapanmamisKayitVarMi(Db(), hyAlacak, QStringLiteral("120")));

    // The spaces around the code are deliberate: the listing has to trim it and still find account
    // 120.
    const auto belgeler = Listele(Db(), QStringLiteral(" 120 "), hyBorc, false);
    const auto odemeler = Listele(Db(), QStringLiteral("120"), hyAlacak, true);
    EXPECT_EQ(Kalanlar(belgeler), QStringLiteral("F1=60,F2=50"));
    ASSERT_EQ(odemeler.size(), 1u);
    EXPECT_FALSE(odemeler[0].KapananVar);
    // The payment is used up in document order: 60 closes F1, the remaining 40 goes to F2, and 10
    // of F2 stays open. The return value is the number of links written, here 2.
    EXPECT_EQ(KapatmalariYaz(Db(), SecimiEslestir(Hepsi(belgeler), Hepsi(odemeler))), 2);
    EXPECT_EQ(Baglar(), QStringList({Bag(d1, p, "60"), Bag(d2, p, "40")}));

    const auto sonra = Listele(Db(), QStringLiteral("120"), hyBorc, false);
    ASSERT_EQ(sonra.size(), 1u);
    EXPECT_EQ(sonra[0].ID, d2);
    EXPECT_EQ(sonra[0].KAPANAN_TUTAR, Currency(40));
    EXPECT_EQ(sonra[0].KALAN_TUTAR, Currency(10));
    // The payment's 60 + 40 equals its 100, so it leaves the open list, and the quick check on the
    // credit side must turn false with it.
    EXPECT_TRUE(Listele(Db(), QStringLiteral("120"), hyAlacak, true).empty());
    EXPECT_FALSE(KapanmamisKayitVarMi(Db(), hyAlacak, QStringLiteral("120")));
    // Closed rows come back only when asked for, with nothing left.
    EXPECT_EQ(Kalanlar(Listele(Db(), QStringLiteral("120"), hyBorc, false, true)),
              QStringLiteral("F1=0,F2=10"));
    // Every account in one pass, by account.
    QStringList hepsi;
    // F1 is missing because it is fully closed and closed rows were not asked for. Account 121
    // appears although it has no row in CARI, so the pass goes by the movements.
    TumHesaplar(Db(), hyBorc, false, false,
                [&](const QString& Kod, const TAcikKalem& K) { hepsi << Kod + u':' + K.BELGE_NO; });
    EXPECT_EQ(hepsi, QStringList({"120:F2", "121:Y"}));
    // The two lookups read the same links from opposite ends: F1 was closed by one payment, while
    // that payment closed two documents.
    EXPECT_EQ(BelgeyiKapatanOdemeler(Db(), d1), std::vector<int>({p}));
    EXPECT_EQ(OdemeIleKapatilanBelgeler(Db(), p), std::vector<int>({d1, d2}));

    // The open documents list sees the same 10, with its interest from the calculation date.
    OrtalamaVade::TKosullar k;
    k.CariKodu = QStringLiteral("120");
    k.HesapTarihi = TDateTime::fromQDate(QDate(2026, 2, 19));
    k.YillikFaizOrani = Currency(24);
    k.Yontem = OrtalamaVade::fyAcikEvrak;
    const OrtalamaVade::TSonuc s = OrtalamaVade::AcikBelgeleriListele(Db(), k);
    ASSERT_EQ(s.Satirlar.size(), 1u);
    EXPECT_EQ(s.Satirlar[0].KALAN_TUTAR, Currency(10));
    // Days run from the calculation date to the due date, so an overdue item is negative: 20
    // January is 30 days before 19 February. Interest is then positive, 10 x 24% x 30 / 365 =
    // 0.1973. Only the open 10 earns it, not the original 50.
    EXPECT_EQ(s.Satirlar[0].GUN_SAYISI, Currency(-30));
    EXPECT_EQ(s.Satirlar[0].FAIZ, *Currency::tryParse(QStringLiteral("0.1973")));
    EXPECT_FALSE(s.KapanmamisKayitVar);

    // Deleting the links of a document opens it again.
    KapatmaKayitlariniSil(Db(), {d1});
    // Only the link of F1 is gone. The same payment's link to F2 must survive, since deletion goes
    // by the document IDs passed in.
    EXPECT_EQ(Baglar(), QStringList({Bag(d2, p, "40")}));
}

// Separates two kinds of broken link. One whose document row is gone is removed by the clean-up;
// one whose payment row is gone makes its document a case for the repair.
TEST_F(AcikKalemTesti, CleanUpAndRepairRemoveLinksOfDeletedRows) {
    Cari(QStringLiteral("120"));
    const int d1 = Satir(QStringLiteral("120"), QStringLiteral("F1"), QDate(2026, 1, 10), "100", "0");
    const int d2 = Satir(QStringLiteral("120"), QStringLiteral("F2"), QDate(2026, 1, 11), "100", "0");
    const int p1 = Satir(QStringLiteral("120"), QStringLiteral("T1"), QDate(2026, 1, 5), "0", "50", 4);
    const int p2 = Satir(QStringLiteral("120"), QStringLiteral("T2"), QDate(2026, 1, 6), "0", "80", 4);
    KapatmaKaydiEkle(Db(), d1, p1, Currency(50));
    KapatmaKaydiEkle(Db(), d1, p2, Currency(30));
    KapatmaKaydiEkle(Db(), d2, p2, Currency(50));
    KapatmaKaydiEkle(Db(), 999999, p2, Currency(1)); // the document row is gone
    // The link to 999999 is broken too, but its payment still exists, so the repair list stays
    // empty. The clean-up finds that link and removes exactly one.
    EXPECT_TRUE(DuzeltilecekBelgeler(Db()).empty());
    EXPECT_EQ(YetimKapatmalariTemizle(Db()), 1);

    Calistir(Db(), {QStringLiteral("DELETE FROM ISLEMLER WHERE ID = %1").arg(p1)});
    // The link of the deleted payment keeps lowering its document until the repair.
    EXPECT_EQ(Kalanlar(Listele(Db(), QStringLiteral("120"), hyBorc, false)), QStringLiteral("F1=20,F2=50"));
    // F1 stands at 100 - 50 - 30 = 20 although the payment behind the 50 no longer exists. F2 is
    // not listed, because its only link points to a payment that is still there.
    EXPECT_EQ(DuzeltilecekBelgeler(Db()), std::vector<int>({d1}));
    // The repair drops every link of a listed document, including the intact 30 from T2, hence 2.
    // F1 is therefore fully open again at 100 and has to be matched anew, while the link of F2 is
    // untouched.
    EXPECT_EQ(KayitlariDuzelt(Db(), DuzeltilecekBelgeler(Db())), 2);
    EXPECT_EQ(Kalanlar(Listele(Db(), QStringLiteral("120"), hyBorc, false)), QStringLiteral("F1=100,F2=50"));
    EXPECT_EQ(Baglar(), QStringList({Bag(d2, p2, "50")}));
}

TEST_F(AcikKalemTesti, SidesFollowTheAccountType) {
    Satir(QStringLiteral("320"), QStringLiteral("A1"), QDate(2026, 1, 10), "0", "70");
    Satir(QStringLiteral("320"), QStringLiteral("O1"), QDate(2026, 1, 11), "30", "0", 9);
    // For account type 1 the sides are swapped: documents are the credit rows and payments the
    // debit rows. Callers should take the sides from HesapTipiYonleri and not assume that debit
    // means document.
    const TYonler satici = HesapTipiYonleri(1);
    EXPECT_EQ(Kalanlar(Listele(Db(), QStringLiteral("320"), satici.Belgeler, false)),
              QStringLiteral("A1=70"));
    EXPECT_EQ(Kalanlar(Listele(Db(), QStringLiteral("320"), satici.Odemeler, true)), QStringLiteral("O1=30"));
    // An account type without a mapping gives sides that match nothing, so both lists are empty
    // although the account has a row on each side.
    const TYonler bilinmeyen = HesapTipiYonleri(8);
    EXPECT_TRUE(Listele(Db(), QStringLiteral("320"), bilinmeyen.Belgeler, false).empty());
    EXPECT_TRUE(Listele(Db(), QStringLiteral("320"), bilinmeyen.Odemeler, true).empty());
    // A blank code means no account, not all of them. The debit row O1 is in the table and would
    // come back if the filter were simply dropped.
    EXPECT_TRUE(Listele(Db(), QStringLiteral("  "), hyBorc, false).empty());
}

// Walks the calculator through its modes on one set of conditions: plain open items, then a
// reference date moved by planned payments, then the automatic spread. Because k is reused, each
// part has to reset whatever the previous one set.
TEST_F(AcikKalemTesti, InterestCalculatorOnLinksAndOnTheSpreadBalance) {
    const QDate bugun(2026, 3, 1);
    Satir(QStringLiteral("120"), QStringLiteral("F1"), bugun.addDays(-30), "1000", "0");
    Satir(QStringLiteral("120"), QStringLiteral("F2"), bugun.addDays(10), "1000", "0");
    OrtalamaVade::TKosullar k;
    k.CariKodu = QStringLiteral("120");
    k.HesapTarihi = TDateTime::fromQDate(bugun);
    k.YillikFaizOrani = Currency(24);
    OrtalamaVade::TSonuc s = OrtalamaVade::AcikBelgeleriListele(Db(), k);
    ASSERT_EQ(s.Satirlar.size(), 2u);
    // The expected value includes a rounded step: 1000 x 24% x 30 / 365 is 19.7260 in full, while
    // 19.725 is 30 times a daily 0.6575. Changing where the calculation rounds would break this
    // line.
    EXPECT_EQ(s.Satirlar[0].FAIZ, *Currency::tryParse(QStringLiteral("19.725")));
    EXPECT_EQ(s.Satirlar[0].VadeDurumu, QStringLiteral("30 Geçmiş"));
    // An item not yet due earns negative interest, 10 x 0.6575, which offsets the overdue one. The
    // total difference is therefore 19.725 - 6.575 = 13.15.
    EXPECT_EQ(s.Satirlar[1].FAIZ, *Currency::tryParse(QStringLiteral("-6.575")));
    EXPECT_EQ(s.Satirlar[1].VadeDurumu, QStringLiteral("10 Var"));
    EXPECT_EQ(s.Satirlar[1].BAKIYE, Currency(2000));
    EXPECT_EQ(s.HesapBakiyesi, Currency(2000));
    EXPECT_EQ(s.VadeFarki, *Currency::tryParse(QStringLiteral("13.15")));
    EXPECT_EQ(s.GenelBakiye, *Currency::tryParse(QStringLiteral("2013.15")));
    // The average is weighted by amount: (1000 x -30 + 1000 x 10) / 2000 = -10, so on average the
    // balance is ten days overdue.
    EXPECT_EQ(s.OrtalamaGun, -10);

    // Planned payments move the reference date to their average.
    const TDateTime t = k.HesapTarihi;
    const OrtalamaVade::TOdemeOzeti o = OrtalamaVade::OdemeleriHesapla(
        {{t + 10, Currency(400)}, {t + 20, Currency(600)}}, s.HesapBakiyesi, s.VadeFarki);
    // Weighted by amount again: (400 x 10 + 600 x 20) / 1000 = 16 days after the calculation date.
    // The payments reduce the balance from 2000 to 1000 but leave the interest difference as it
    // was.
    EXPECT_EQ(o.OrtalamaVade.value, t.value + 16);
    EXPECT_EQ(o.OdenenTutar, Currency(1000));
    EXPECT_EQ(o.KalanBakiye, Currency(1000));
    EXPECT_EQ(o.KalanVadeFarki, s.VadeFarki);
    k.OdemelerOrtVade = o.OrtalamaVade;
    s = OrtalamaVade::AcikBelgeleriListele(Db(), k);
    // Days now count from the average payment date: F1 was 30 days overdue and the reference moves
    // 16 days later, which gives -46.
    EXPECT_EQ(s.Satirlar[0].GUN_SAYISI, Currency(-46));

    // The automatic mode spreads the balance over the latest-due documents.
    Calistir(Db(), {"DELETE FROM ISLEMLER"});
    Satir(QStringLiteral("120"), QStringLiteral("A"), bugun.addDays(5), "1000", "0");
    Satir(QStringLiteral("120"), QStringLiteral("B"), bugun.addDays(-5), "800", "0");
    Satir(QStringLiteral("120"), QStringLiteral("C"), bugun.addDays(-50), "700", "0");
    Satir(QStringLiteral("120"), QStringLiteral("T"), bugun, "0", "1000", 4);
    k.Otomatik = true;
    k.OdemelerOrtVade = TDateTime();
    // The balance is 2500 - 1000 = 1500. It is given to the latest due dates first: A takes its
    // full 1000, B the remaining 500 of its 800, and C nothing, so C is not listed.
    s = OrtalamaVade::AcikBelgeleriListele(Db(), k);
    ASSERT_EQ(s.Satirlar.size(), 2u);
    EXPECT_EQ(s.Satirlar[0].BELGE_NO, QStringLiteral("A"));
    EXPECT_EQ(s.Satirlar[0].KALAN_TUTAR, Currency(1000));
    EXPECT_EQ(s.Satirlar[1].KAPANAN_TUTAR, Currency(300));
    EXPECT_EQ(s.Satirlar[1].KALAN_TUTAR, Currency(500));
    // Payment T has no link at all, yet nothing is reported as unclosed: in this mode the spread
    // itself accounts for the payments.
    EXPECT_FALSE(s.KapanmamisKayitVar);
    Satir(QStringLiteral("120"), QStringLiteral("T2"), bugun, "0", "5000", 4);
    // With T2 the credits of 6000 exceed the debits of 2500, so there is no debit balance left to
    // spread over documents and the list is empty.
    EXPECT_TRUE(OrtalamaVade::AcikBelgeleriListele(Db(), k).Satirlar.empty());
}

TEST_F(AcikKalemTesti, AgeingOfEveryAccountAsOfADate) {
    // Day 100 of the example is 2026-03-01 here.
    const QDate d(2026, 3, 1);
    // Maps a day number to a date with day 100 as the report date, so gun(95) is five days overdue
    // and gun(110) is due in ten days.
    const auto gun = [&](int n) { return d.addDays(n - 100); };
    Cari(QStringLiteral("120"));
    Cari(QStringLiteral("121"));
    Cari(QStringLiteral("122"));
    Cari(QStringLiteral("199"), 0, "T");
    Satir(QStringLiteral("120"), QStringLiteral("1"), gun(110), "300", "0", 22, gun(90));
    Satir(QStringLiteral("120"), QStringLiteral("2"), gun(95), "500", "0", 22, gun(90));
    Satir(QStringLiteral("120"), QStringLiteral("3"), QDate(), "400", "0", 22, gun(80)); // aged by its date
    Satir(QStringLiteral("120"), QStringLiteral("4"), gun(99), "0", "600", 4, gun(99));
    // Dated one day after the report date, so it must not count. If it did, the 900 would turn the
    // account's balance of 600 into a credit.
    Satir(QStringLiteral("120"), QStringLiteral("5"), gun(99), "0", "900", 4, gun(101)); // after the date
    Satir(QStringLiteral("121"), QStringLiteral("6"), gun(90), "0", "250", 4, gun(90));
    Satir(QStringLiteral("199"), QStringLiteral("7"), gun(90), "10", "0", 22, gun(90));

    BakiyeYaslandirma::TKosullar k;
    k.Tarih = TDateTime::fromQDate(d);
    k.YillikFaizOrani = *Currency::tryParse(QStringLiteral("36.5"));
    int ilerleme = 0;
    auto r = BakiyeYaslandirma::Hazirla(Db(), k, [&](int, int) { ++ilerleme; });
    ASSERT_EQ(r.size(), 3u);
    EXPECT_GT(ilerleme, 0);
    // Keyed by account so the checks don't depend on row order. The operator[] would quietly
    // create an empty row for a missing account, which the size check above helps to rule out.
    // References into a std::map stay valid while others are looked up.
    std::map<QString, BakiyeYaslandirma::TSatir> m;
    for (const auto& s : r)
        m[s.CARI_KODU] = s;
    const auto& a = m[QStringLiteral("120")];
    // The balance is 300 + 500 + 400 - 600 = 600. Spread from the latest due date, it takes all
    // 300 of document 1, which is not yet due, and 300 of document 2, which is overdue; document 3
    // gets nothing.
    EXPECT_EQ(a.ACIK_HESAP, Currency(600));
    EXPECT_EQ(a.BAKIYE_TIPI, QStringLiteral("Borç"));
    EXPECT_EQ(a.VADESI_GECMIS, Currency(300));
    // The overdue 300 plus its interest for five days: 36.5% a year is 0.1% a day, so 300 x 0.001
    // x 5 = 1.5.
    EXPECT_EQ(a.VADESI_GECMIS_TOPLAM, *Currency::tryParse(QStringLiteral("301.5")));
    EXPECT_EQ(a.VADESI_GECMIS_ORT.toQDate(), gun(95));
    EXPECT_EQ(a.VADELI_BAKIYE_ORT.toQDate(), gun(110));
    // The mean of days 110 and 95 at equal weight is 102.5, and the report is expected to give day
    // 103.
    EXPECT_EQ(a.GENEL_ORT.toQDate(), gun(103));
    EXPECT_EQ(a.TELEFON, QStringLiteral("0212"));
    const auto& b = m[QStringLiteral("121")];
    EXPECT_EQ(b.BAKIYE_TIPI, QStringLiteral("Alacak"));
    // A credit balance is aged as well and keeps its minus sign, so summing the column over
    // accounts nets the two sides.
    EXPECT_EQ(b.VADESI_GECMIS, Currency(-250));
    const auto& c = m[QStringLiteral("122")];
    EXPECT_EQ(c.BAKIYE_TIPI, QStringLiteral("Bakiyesiz"));
    EXPECT_TRUE(c.GENEL_ORT.isEmpty());

    // Without a setting the passive account 199 was left out, which gave 3 rows. This state
    // returns only that account, and hdTumu returns all 4.
    k.Durum = BakiyeYaslandirma::hdKullanilmayan;
    r = BakiyeYaslandirma::Hazirla(Db(), k);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].ACIK_HESAP, Currency(10));
    k.Durum = BakiyeYaslandirma::hdTumu;
    EXPECT_EQ(BakiyeYaslandirma::Hazirla(Db(), k).size(), 4u);

    using BakiyeYaslandirma::Gorunur;
    // The flags stand for debit, credit and zero balance, in that order. With none of them set the
    // filter is off and even a zero balance is shown.
    EXPECT_TRUE(Gorunur(QStringLiteral("Borç"), true, true, false));
    EXPECT_FALSE(Gorunur(QStringLiteral("Bakiyesiz"), true, true, false));
    EXPECT_TRUE(Gorunur(QStringLiteral("Bakiyesiz"), false, true, true));
    EXPECT_FALSE(Gorunur(QStringLiteral("Borç"), false, true, true));
    EXPECT_TRUE(Gorunur(QStringLiteral("Bakiyesiz"), false, false, false));
    EXPECT_TRUE(Gorunur(QStringLiteral("Alacak"), true, true, true));
}

TEST_F(AcikKalemTesti, DetailedCollectionListSummariesAndRanges) {
    const QDate d(2026, 3, 1);
    Satir(QStringLiteral("120"), QStringLiteral("A"), d.addDays(-10), "400", "0", 22, QDate(2026, 1, 5));
    Satir(QStringLiteral("120"), QStringLiteral("B"), d.addDays(-20), "600", "0", 22, QDate(2026, 1, 10));
    Satir(QStringLiteral("120"), QStringLiteral("C"), d.addDays(5), "500", "0", 22, QDate(2026, 2, 1));
    AyrintiliTahsilat::TKosullar k;
    k.CariKodu = QStringLiteral("120");
    k.HesapTarihi = TDateTime::fromQDate(d);
    k.YillikFaizOrani = Currency(24);
    AyrintiliTahsilat::TSonuc r = AyrintiliTahsilat::Listele(Db(), k);
    ASSERT_EQ(r.Satirlar.size(), 3u);
    const double gun = TDateTime::fromQDate(d).value;
    EXPECT_EQ(r.Gecmis.Tutar, Currency(1000));
    // The average due date is weighted by amount: (400 x -10 + 600 x -20) / 1000 = -16 days. It is
    // compared as the date's serial number, which can hold a fraction.
    EXPECT_DOUBLE_EQ(r.Gecmis.Vade, gun - 16);
    EXPECT_EQ(r.Gecmis.Gun, -16);
    EXPECT_EQ(r.Gelmemis.Tutar, Currency(500));
    EXPECT_EQ(r.Gelmemis.Gun, 5);
    EXPECT_EQ(r.Genel.Tutar, Currency(1500));
    // Taken over all items and not as the mean of the two groups: (-16000 + 2500) / 1500 = -9.
    EXPECT_EQ(r.Genel.Gun, -9);
    // Interest only on the past-due items unless asked otherwise.
    EXPECT_EQ(r.Satirlar[2].FAIZ, Currency());
    k.SadeceGecmis = false;
    r = AyrintiliTahsilat::Listele(Db(), k);
    EXPECT_LT(r.Satirlar[2].FAIZ, Currency());
    EXPECT_EQ(r.Satirlar[2].BAKIYE, Currency(1500));
    // A range with only its start set limits only the start.
    k.Tarih1 = TDateTime::fromQDate(QDate(2026, 1, 8));
    // Tarih1 filters on the document date, so A of 5 January drops out while B and C remain.
    EXPECT_EQ(AyrintiliTahsilat::Listele(Db(), k).Satirlar.size(), 2u);
    k.Tarih1 = TDateTime();
    k.Vade2 = TDateTime::fromQDate(d);
    // Vade2 filters on the due date, so C, due five days later, drops out. Tarih1 is cleared
    // first, otherwise A would be missing as well.
    EXPECT_EQ(AyrintiliTahsilat::Listele(Db(), k).Satirlar.size(), 2u);
    // An empty list has a total of zero, and its average must come out as 0 and not as a division
    // by zero.
    EXPECT_TRUE(AyrintiliTahsilat::Ozet({}, k.HesapTarihi).Vade == 0);
    EXPECT_EQ(AyrintiliTahsilat::UzunTarihMetni(TDateTime::fromQDate(QDate(2026, 3, 5))),
              QStringLiteral("05 Mart 2026 Perşembe"));
}

} // namespace
