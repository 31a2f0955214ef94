// The welcome page on real firm-year databases: the empty firm shows zero figures on every page,
// a firm with documents shows the month table, charts, summary and due cheques the rules give, and
// a user without the welcome-page right is kept on the guides.
#include "app/AnaSayfa.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/types/DateTime.h"
#include "platform/ui/ChartControl.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/TileControl.h"
#include "platform/ui/TreeList.h"
#include "tests/app/SplashOrtami.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace HosgeldinVerileri;

namespace {

// The working year of every test. The document dates below sit inside it, on its edges and just
// outside, so changing it means changing them too.
constexpr int Yil = 2025;

// Amounts are compared as text with two decimals, and the expected strings write a decimal comma.
QString P(Currency c) {
    return c.toFixed(2);
}

// The values of every bar set of a chart, joined: "a,b,c|d,e,f".
QString Cubuklar(TdxChartControl* c) {
    // QString::number writes a decimal point in any locale, so the comma is free to part the
    // values. Two sets of two slots read "1.00,2.00|3.00,4.00".
    QStringList kumeler;
    for (const QList<double>& k : c->Values()) {
        QStringList d;
        for (double v : k)
            d << QString::number(v, 'f', 2);
        kumeler << d.join(u',');
    }
    return kumeler.join(u'|');
}

// Two database files, one empty and one filled, are made once and shared by the whole suite, so a
// test that wrote to one would change what the later tests see. The session, the rights and the
// page are reset around each test instead.
class HosgeldinTesti : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ModulKaydi::YetkileriTanit();
        fBos = BelgeTest::VeritabaniYolu(QStringLiteral("HOSGELDIN_BOS"));
        BelgeTest::FirmaYiliOlustur(fBos);
        fDolu = BelgeTest::VeritabaniYolu(QStringLiteral("HOSGELDIN_DOLU"));
        BelgeTest::FirmaYiliOlustur(fDolu);
        auto db = TestSupport::databaseFor(fDolu);
        db->Open();
        BelgeTest::Calistir(*db, Belgeler());
    }
    static void TearDownTestSuite() {
        QFile::remove(fBos);
        QFile::remove(fDolu);
    }
    void SetUp() override {
        // The session and the rights are global. Each test starts with no rights loaded and calls
        // YetkiVer itself when it needs the page.
        Kitaplik::Oturum().FirmaYili.CalismaYili = Yil;
        YetkiKontrol::YetkiBilgileriniTemizle();
    }
    void TearDown() override {
        // The test's own database object is gone by now, since locals of the test body end before
        // TearDown; the session must not keep its address. The frames are released so that the
        // next test starts with a new page on its own database.
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        FrameleriSerbestBirak();
    }
    // The session gets only a plain pointer: the caller must hold the result for as long as the
    // page may read from it.
    std::unique_ptr<fb::Database> Ac(const QString& Yol) {
        auto db = TestSupport::databaseFor(Yol);
        db->Open();
        Kitaplik::Oturum().FirmaVeritabani = db.get();
        return db;
    }
    static void YetkiVer(bool Var) {
        // A value right's record, as the login loads it: no module.
        YetkiKontrol::YetkiBilgisiEkle(YetkiKontrol::DegerYetkisiModulKodu, 99013, false, false, false, false,
                                       false, false, Variant(Var));
    }

    // Documents of the fixture year, one of the year before and after, a deleted one.
    static QStringList Belgeler() {
        QStringList s;
        // Amounts are given as text and go into the statement as written, so 180.09 never passes
        // through a double. An ENTEGRE_ID of 0 means the document was not integrated.
        const auto liste = [&](int kod, const char* tarih, const char* brut, const char* kdv,
                               const char* tutar, const char* entegre = "0") {
            // The first arg fills %1; the one with several arguments then fills %2 to %6 in a
            // single pass.
            s << QStringLiteral(
                     "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, BRUT_TUTAR, KDV_TUTAR, TUTAR, "
                     "ENTEGRE_ID) VALUES (1, %1, '%2', %3, %4, %5, %6)")
                     .arg(kod)
                     .arg(QLatin1String(tarih), QLatin1String(brut), QLatin1String(kdv), QLatin1String(tutar),
                          QLatin1String(entegre));
        };
        // The two purchases of March add up to 1500.50 before tax and 270.09 tax. The second is
        // dated on the month's last day to catch a range that ends too early.
        liste(11, "2025-03-10", "1000.5", "180.09", "1180.59"); // purchase
        liste(11, "2025-03-31", "500", "90", "590");
        liste(12, "2025-03-15", "200", "36", "236");    // purchase return
        liste(13, "2025-03-02", "3000", "540", "3540"); // sale
        liste(14, "2025-03-03", "100", "18", "118");    // sales return
        // July mixes invoices with bank rows: income is 400 + 70 = 470, and expense is 250 + 50 +
        // 30 = 330. Invoices count without tax, while bank rows have only a total.
        liste(24, "2025-07-01", "400", "72", "472");    // income invoice
        liste(23, "2025-07-01", "250", "45", "295");    // expense invoice
        liste(125, "2025-07-02", "50", "9", "59");
        liste(7, "2025-07-03", "0", "0", "70");         // bank income
        liste(8, "2025-07-03", "0", "0", "30");         // bank expense
        // A cash row can carry tax as well: these 5 are all of December's calculated tax.
        liste(95, "2025-12-31", "0", "5", "60");        // cash income
        liste(96, "2025-12-31", "0", "0", "20");        // cash expense
        liste(66, "2025-03-05", "9999", "999", "9999"); // deleted
        // One day before and one day after the year, with amounts large enough to show at once in
        // any figure they slip into.
        liste(13, "2024-12-31", "7777", "0", "7777");   // another year
        liste(13, "2026-01-01", "8888", "0", "8888");
        // May has no other sale, so the 600 in the charts can only come from this row.
        liste(13, "2025-05-05", "600", "0", "600", "5"); // integrated: counts in charts, not in the summary
        liste(22, "2025-05-06", "0", "0", "150");        // dispatch notes
        liste(133, "2025-05-06", "0", "0", "50");
        liste(15, "2025-05-07", "0", "0", "80"); // received offer

        // Account codes come with their own quotes and an absent one as a bare NULL, so the same
        // placeholder serves both.
        const auto satir = [&](int tablo, int kod, const char* tarih, const char* borc, const char* alacak,
                               const char* cari, const char* banka, const char* gider,
                               const char* entegre = "0") {
            s << QStringLiteral(
                     "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, BORC, ALACAK, CARI_KOD, "
                     "BANKA_KOD, GELIR_GIDER_KOD, ENTEGRE_ID) VALUES (1, %1, %2, '%3', %4, %5, %6, %7, %8, "
                     "%9)")
                     .arg(kod)
                     .arg(tablo)
                     .arg(QLatin1String(tarih), QLatin1String(borc), QLatin1String(alacak),
                          QLatin1String(cari), QLatin1String(banka), QLatin1String(gider),
                          QLatin1String(entegre));
        };
        // Cash.
        satir(2, 95, "2025-02-01", "500", "0", "NULL", "NULL", "NULL");
        // The cash balance is 500 - 120.25 = 379.75. Each of the three cash rows after this one
        // breaks a single rule, and each would add 1000.
        satir(2, 96, "2025-02-02", "0", "120.25", "NULL", "NULL", "NULL");
        satir(2, 95, "2026-01-01", "1000", "0", "NULL", "NULL", "NULL");      // after the year
        satir(2, 66, "2025-02-03", "1000", "0", "NULL", "NULL", "NULL");      // deleted
        satir(2, 95, "2025-02-04", "1000", "0", "NULL", "NULL", "NULL", "3"); // integrated
        // Banks: demand, overdraft in debit and in credit, time deposit, loan, card, POS.
        satir(5, 7, "2025-01-05", "1000", "0", "NULL", "'VDSZ'", "NULL");
        // KMH1 and KMH2 are of the same account kind and differ only in sign: 300 in debit is
        // shown on one side of the summary and 450 in credit on the other.
        satir(5, 7, "2025-01-05", "300", "0", "NULL", "'KMH1'", "NULL");
        satir(5, 8, "2025-01-05", "0", "450", "NULL", "'KMH2'", "NULL");
        satir(5, 7, "2025-01-05", "2000", "0", "NULL", "'VDL'", "NULL");
        satir(5, 8, "2025-01-05", "0", "5000", "NULL", "'KRD'", "NULL");
        satir(5, 8, "2025-01-05", "0", "75", "NULL", "'KK'", "NULL");
        satir(5, 7, "2025-01-05", "125", "0", "NULL", "'POS'", "NULL");
        // Current accounts: customer in debit and one in credit, customer-and-supplier both ways,
        // supplier in credit, personnel in debit, an account whose rows net to 0.
        satir(1, 13, "2025-04-01", "700", "0", "'M1'", "NULL", "NULL");
        // M2 ends at 200 - 260 = -60, so this customer belongs with the advances and not with the
        // receivables.
        satir(1, 13, "2025-04-01", "200", "260", "'M2'", "NULL", "NULL");
        // The customer-and-supplier accounts are split by sign: the 90 joins the customers' 700 to
        // make 790, and the 40 below joins the supplier's 310 to make 350.
        satir(1, 13, "2025-04-01", "90", "0", "'MS1'", "NULL", "NULL");
        satir(1, 11, "2025-04-01", "0", "40", "'MS2'", "NULL", "NULL");
        satir(1, 11, "2025-04-01", "0", "310", "'S1'", "NULL", "NULL");
        satir(1, 13, "2025-04-01", "55", "0", "'P1'", "NULL", "NULL");
        satir(1, 13, "2025-04-01", "100", "100", "'M3'", "NULL", "NULL");
        // Expense accounts: three active with rows, one passive, one row of another table.
        satir(6, 23, "2025-06-01", "300", "0", "NULL", "NULL", "'G1'");
        // G2 is worth 100 - 20 = 80, because credit is taken off the expense.
        satir(6, 23, "2025-06-01", "100", "20", "NULL", "NULL", "'G2'");
        satir(6, 23, "2025-06-01", "900", "0", "NULL", "NULL", "'G9'");
        // These three rows of G2 fail by code, by year and by table in turn. Each carries 900, so
        // one let through would put G2 ahead of G1.
        satir(6, 66, "2025-06-01", "900", "0", "NULL", "NULL", "'G2'");
        satir(6, 23, "2024-06-01", "900", "0", "NULL", "NULL", "'G2'");
        satir(3, 23, "2025-06-01", "900", "0", "NULL", "NULL", "'G2'");

        // Each text fills two columns, the account code and its kind. The kind decides which
        // summary row a balance goes to.
        for (const char* c : {"'M1', 0", "'M2', 0", "'M3', 0", "'MS1', 2", "'MS2', 2", "'S1', 1", "'P1', 4"})
            s << QStringLiteral(
                     "INSERT INTO CARI (KODU, HESAP_TIPI, UNVANI) VALUES (%1, 'Çağlar Ticaret Ltd. Şti.')")
                     .arg(QLatin1String(c));
        for (const char* b :
             {"'VDSZ', 0", "'KMH1', 6", "'KMH2', 6", "'VDL', 5", "'KRD', 3", "'KK', 4", "'POS', 1"})
            s << QStringLiteral("INSERT INTO BANKALAR (KODU, HESAP_TIPI) VALUES (%1)").arg(QLatin1String(b));
        // G2 has no PASIF value at all and must still count as active. The names hold Turkish
        // letters, so they are read as UTF-8 and not as Latin-1.
        for (const char* g :
             {"'G1', 'Kira Giderleri', 'F'", "'G2', 'Elektrik Su ve Doğalgaz Giderleri Hesabı', NULL",
              "'G3', 'Kırtasiye', 'F'", "'G9', 'Eski Gider', 'T'"})
            s << QStringLiteral("INSERT INTO GIDER (KOD, ADI, PASIF) VALUES (%1)").arg(QString::fromUtf8(g));
        // Cheques and notes: customer cheques in portfolio (one due yesterday in dollars), at
        // collection and as collateral, a customer note, own cheques payable, a paid one.
        int kambiyoId = 0;
        const auto kambiyo = [&](int tur, int durum, const char* vade, const char* tutar, int doviz,
                                 const char* dovizTutar, const char* belge) {
            // The ID stands first in the statement but is %8, because each arg call fills the
            // lowest number still open. The calls below must therefore stay in the order of the
            // numbers.
            s << QStringLiteral(
                     "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, CARI_KOD, VADESI, TUTAR, "
                     "DOVIZ_CINSI, DOVIZ_TUTAR, BELGE_NO, BANKA, HESAP_NO) VALUES (%8, %1, %2, 'M1', '%3', "
                     "%4, %5, %6, '%7', 'Ziraat Bankası', '12345')")
                     .arg(tur)
                     .arg(durum)
                     .arg(QLatin1String(vade), QLatin1String(tutar))
                     .arg(doviz)
                     .arg(QLatin1String(dovizTutar), QLatin1String(belge))
                     .arg(++kambiyoId);
        };
        // Reckoned from the day of the run, so that one cheque is just overdue and others are not
        // yet due whenever the suite is run. The dates in 2020 are past in any case.
        const QByteArray dun = QDate::currentDate().addDays(-1).toString(Qt::ISODate).toLatin1();
        const QByteArray yarin = QDate::currentDate().addDays(30).toString(Qt::ISODate).toLatin1();
        kambiyo(0, 0, dun.constData(), "3200", 1, "100", "C-DOLAR");
        kambiyo(0, 0, "2020-01-01", "1000", 0, "0", "C-ESKI");
        kambiyo(0, 2, yarin.constData(), "400", 0, "0", "C-TAHSIL");
        kambiyo(0, 3, "2020-01-02", "300", 0, "0", "C-TEMINAT");
        kambiyo(2, 0, yarin.constData(), "250", 0, "0", "S-PORTFOY");
        kambiyo(1, 10, "2020-01-03", "600", 0, "0", "B-ODENECEK");
        kambiyo(1, 11, "2020-01-04", "999", 0, "0", "B-ODENDI");
        return s;
    }

    // Set in SetUpTestSuite and read by every test that opens a database.
    static inline QString fBos, fDolu;
};

TEST_F(HosgeldinTesti, EmptyFirmShowsItsFiguresOnEveryPage) {
    // Gathers the message boxes raised during the test; the last line expects none.
    SplashOrtami::TMesajlar mesajlar;
    YetkiVer(true);
    auto db = Ac(fBos);
    THosgeldin* h = HosgeldinOrnegi();
    ASSERT_TRUE(h);
    EXPECT_EQ(h, HosgeldinOrnegi()) << "one instance";
    EXPECT_EQ(h->AktifSayfa(), THosgeldin::spKolayMenu);
    // The page prepares its figures after it has been made, so the event loop has to run until it
    // says it is done. The table and chart checks below depend on that.
    QTRY_VERIFY_WITH_TIMEOUT(h->HazirlaBitti, 10000);

    TcxGridTableView* aylar = h->AylarTablosu();
    ASSERT_EQ(aylar->RecordCount(), 12);
    EXPECT_EQ(aylar->DisplayText(0, 0), QStringLiteral("Ocak 2025"));
    EXPECT_EQ(aylar->DisplayText(11, 0), QStringLiteral("Aralık 2025"));
    EXPECT_EQ(aylar->DisplayText(5, 1), QStringLiteral("0,00"));
    // Twelve months of zero, as one set reads in Cubuklar; the month chart has five such sets.
    const QString sifirlar = QStringList(12, QStringLiteral("0.00")).join(u',');
    EXPECT_EQ(Cubuklar(h->Grafik(THosgeldin::grAylar)), QStringList(5, sifirlar).join(u'|'));

    h->SayfaDugmesi(THosgeldin::spGrafik);
    EXPECT_EQ(h->BaslikEtiketi()->text(), QStringLiteral("ANA SAYFA - GRAFİK"));
    for (auto g : {THosgeldin::grSatislar, THosgeldin::grAlislar, THosgeldin::grGiderler}) {
        EXPECT_EQ(Cubuklar(h->Grafik(g)), sifirlar) << g;
        const QStringList aylar = h->Grafik(g)->Categories();
        ASSERT_EQ(aylar.size(), 12) << g;
        EXPECT_EQ(aylar.first(), QStringLiteral("Ocak"));
        EXPECT_EQ(aylar.last(), QStringLiteral("Aralık"));
        // With nothing to show the amount axis still reads upwards without repeating a number.
        EXPECT_EQ(h->Grafik(g)->ValueLabels(), (QStringList{QStringLiteral("0"), QStringLiteral("1")})) << g;
    }
    EXPECT_EQ(h->Grafik(THosgeldin::grSatislar)->Title(), QStringLiteral("2025 SATIŞLAR"));
    // Eleven slots and not twelve: ten accounts and one for the rest.
    EXPECT_EQ(Cubuklar(h->Grafik(THosgeldin::grGiderDagilimi)),
              QStringList(11, QStringLiteral("0.00")).join(u','));

    h->SayfaDugmesi(THosgeldin::spOzet);
    TcxGridTableView* ozet = h->OzetTablosu();
    // The rows are 17 numbered ones, a blank one and a second block of 5, whose numbers start
    // again at 1. The right side numbers only 10 rows in the first block, so row 10 is empty
    // there. Columns 0 to 2 are the left side and 3 to 5 the right.
    ASSERT_EQ(ozet->RecordCount(), 23);
    EXPECT_EQ(ozet->DisplayText(0, 1), QStringLiteral("Kasa Mevcudu"));
    EXPECT_EQ(ozet->DisplayText(0, 2), QStringLiteral("0,00"));
    EXPECT_EQ(ozet->DisplayText(16, 0), QStringLiteral("17."));
    EXPECT_EQ(ozet->DisplayText(9, 3), QStringLiteral("10."));
    EXPECT_EQ(ozet->DisplayText(10, 4), QString());
    EXPECT_EQ(ozet->DisplayText(17, 1), QString());
    EXPECT_EQ(ozet->DisplayText(18, 0), QStringLiteral("1."));
    EXPECT_EQ(ozet->DisplayText(22, 3), QStringLiteral("5."));

    h->SayfaDugmesi(THosgeldin::spCekVeSenetler);
    EXPECT_EQ(h->KambiyoTablosu()->RecordCount(), 0);
    h->SayfaDugmesi(THosgeldin::spKarsilastirmali);
    // Two sets of twelve months, compared side by side.
    EXPECT_EQ(Cubuklar(h->Grafik(THosgeldin::grKarsilastirma)), sifirlar + u'|' + sifirlar);
    EXPECT_TRUE(mesajlar.Metinler.isEmpty());
}

TEST_F(HosgeldinTesti, MonthTableAndChartsFollowTheDocumentsOfTheYear) {
    auto db = Ac(fDolu);
    // The figures are asked of the calculating functions directly, without a page, so no right is
    // granted here.
    fb::Transaction tr(db.get());
    tr.TRParams = fb::Transaction::ReadParams();
    const TAylar a = AylikToplamlar(*db, tr, Yil);
    // Months are counted from 0, so March is 2, July 6 and December 11.
    const TAylikToplam& mart = a[2];
    EXPECT_EQ(P(mart.MAL_ALIS_FATURALARI), QStringLiteral("1500,50")) << "the last day of the month counts";
    EXPECT_EQ(P(mart.MAL_ALIS_FATURA_KDVSI), QStringLiteral("270,09"));
    // Returns are taken off: 1500.50 - 200 = 1300.50 for purchases and 3000 - 100 = 2900 for
    // sales. The difference of the two is 1599.50.
    EXPECT_EQ(P(mart.NET_ALISLAR()), QStringLiteral("1300,50"));
    EXPECT_EQ(P(mart.NET_SATISLAR()), QStringLiteral("2900,00")) << "the deleted document is left out";
    EXPECT_EQ(P(mart.ALIS_SATIS_FARKI()), QStringLiteral("1599,50"));
    // The tax of a return goes to the opposite side: 270.09 + 18 from the sales return makes
    // 288.09, and 540 + 36 from the purchase return makes 576.
    EXPECT_EQ(P(mart.TOPLAM_IND_KDV), QStringLiteral("288,09"));
    EXPECT_EQ(P(mart.TOPLAM_HES_KDV), QStringLiteral("576,00"));
    const TAylikToplam& temmuz = a[6];
    EXPECT_EQ(P(temmuz.GELIRLER()), QStringLiteral("470,00"));
    EXPECT_EQ(P(temmuz.GIDERLER()), QStringLiteral("330,00"));
    EXPECT_EQ(P(temmuz.GIDER_FATURA_KDVSI), QStringLiteral("54,00"));
    EXPECT_EQ(P(a[11].GELIRLER()), QStringLiteral("60,00"));
    EXPECT_EQ(P(a[11].GIDERLER()), QStringLiteral("20,00"));
    EXPECT_EQ(P(a[11].TOPLAM_HES_KDV), QStringLiteral("5,00"));
    EXPECT_EQ(P(a[0].NET_SATISLAR()), QStringLiteral("0,00")) << "the years before and after are left out";

    // The chart figures are gross: returns are not taken off, so March shows 3000 and 1500.50. In
    // July the income invoice counts as a sale, and the expenses are 250 + 50 without the bank's
    // 30.
    const TAylikBrutlar b = AylikBrutlar(*db, tr, Yil);
    EXPECT_EQ(P(b.Satislar[2]), QStringLiteral("3000,00"));
    EXPECT_EQ(P(b.Satislar[4]), QStringLiteral("600,00"));
    EXPECT_EQ(P(b.Satislar[6]), QStringLiteral("400,00"));
    EXPECT_EQ(P(b.Alislar[2]), QStringLiteral("1500,50"));
    EXPECT_EQ(P(b.Giderler[6]), QStringLiteral("300,00"));
    EXPECT_EQ(P(b.Satislar[0]), QStringLiteral("0,00"));

    // Active accounts only, rows of expenses (row code 6) of the year not deleted; the passive G9 is
    // left out, G3 has no rows.
    const TGiderDagilimi d = GiderDagilimi(*db, tr, Yil);
    // The number before the name is the slot's place and not the account's code.
    EXPECT_EQ(d[0].Etiket, QStringLiteral("01 Kira Giderleri"));
    EXPECT_EQ(P(d[0].Tutar), QStringLiteral("300,00"));
    EXPECT_EQ(d[1].Etiket, QStringLiteral("02 Elektrik Su ve Doğalgaz G")) << "25 characters of the name";
    EXPECT_EQ(P(d[1].Tutar), QStringLiteral("80,00"));
    EXPECT_EQ(d[1].TamAd, QStringLiteral("02 Elektrik Su ve Doğalgaz Giderleri Hesabı"));
    // An account without rows still takes a slot with its name; the slots after the last active
    // account stay unnamed.
    EXPECT_EQ(d[2].Etiket, QStringLiteral("03 Kırtasiye"));
    EXPECT_EQ(d[3].Etiket, QString());
    EXPECT_EQ(d[10].Etiket, QString());
}

// Every preparation opens the busy cursor with "Hazırlanıyor...": counted.
struct THazirlikSayaci final : Kitaplik::TEkranArayuzu {
    // Registers itself with the library for its lifetime. A test declares it first, so that it is
    // in place before the page starts preparing and is destroyed after the test's other locals.
    THazirlikSayaci() { Kitaplik::EkranArayuzunuAyarla(this); }
    ~THazirlikSayaci() override { Kitaplik::EkranArayuzunuAyarla(nullptr); }
    int Hazirlik = 0;
    void KumSaati(bool Ac, const QString& Aciklama, bool) override {
        // Only the opening call with this text counts, so closing the cursor or a wait with
        // another text adds nothing.
        if (Ac && Aciklama == QStringLiteral("Hazırlanıyor...")) ++Hazirlik;
    }
};

TEST_F(HosgeldinTesti, EnteringThePagePreparesItOnlyAfterTheUserHasLeftIt) {
    THazirlikSayaci sayac;
    YetkiVer(true);
    auto db = Ac(fBos);
    THosgeldin* h = HosgeldinOrnegi();
    ASSERT_TRUE(h);
    h->show();
    QTRY_VERIFY_WITH_TIMEOUT(h->HazirlaBitti, 10000);
    EXPECT_EQ(sayac.Hazirlik, 1);
    // Any button inside the page would do; it only gives the focus a place to land.
    QWidget* ic = h->findChild<QPushButton*>(QStringLiteral("btnTumGuncellemeler"));
    ASSERT_TRUE(ic);
    // A window of its own, so moving the focus here really leaves the page.
    QLineEdit disari;
    disari.show();
    const auto odakla = [](QWidget* w) {
        // The window is made active first, because a widget in an inactive window does not become
        // the application's focus widget.
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w->window()));
        w->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == w, 5000);
    };
    // The first focus on the page right after the start's preparation computes nothing again.
    odakla(ic);
    EXPECT_EQ(sayac.Hazirlik, 1);
    // Left and entered again: the figures are prepared anew (switching windows may pass the focus
    // through the page more than once).
    odakla(&disari);
    // Read after the page was left, so a preparation set off while leaving it is not taken for the
    // one on entering.
    const int once = sayac.Hazirlik;
    odakla(ic);
    EXPECT_GT(sayac.Hazirlik, once);
}

TEST_F(HosgeldinTesti, OnlyTheStartPageIsMadeUntilAnotherIsShown) {
    YetkiVer(true);
    auto db = Ac(fBos);
    THosgeldin* h = HosgeldinOrnegi();
    ASSERT_TRUE(h);
    h->show();
    QTRY_VERIFY_WITH_TIMEOUT(h->HazirlaBitti, 10000);
    EXPECT_TRUE(h->SayfaKuruldu(THosgeldin::spKolayMenu));
    // Every page except the start page.
    for (THosgeldin::TSayfa s : {THosgeldin::spGrafik, THosgeldin::spOzet, THosgeldin::spCekVeSenetler,
                                 THosgeldin::spKarsilastirmali, THosgeldin::spKlavuzlar})
        EXPECT_FALSE(h->SayfaKuruldu(s)) << s;
    // A page shown the first time is made, then prepared with its figures.
    h->SayfaDugmesi(THosgeldin::spOzet);
    EXPECT_TRUE(h->SayfaKuruldu(THosgeldin::spOzet));
    EXPECT_EQ(h->AktifSayfa(), THosgeldin::spOzet);
    EXPECT_TRUE(h->OzetTablosu()->isVisible());
    EXPECT_GT(h->OzetTablosu()->RecordCount(), 0);
    // Showing one page must not make the others along with it.
    EXPECT_FALSE(h->SayfaKuruldu(THosgeldin::spGrafik));
}

// Needs no database: the accounts are made up here and GiderDilimleri is called directly.
TEST(HosgeldinGiderDilimleri, TenNamedSlotsAndTheRestInTheEleventh) {
    const struct {
        int Hesap;
        QStringList Etiketler;
        QString Sonuncu;
    } durumlar[] = {
        {15, {"01 H15", "02 H14", "10 H06"}, "11 DİĞER GİDERLER"}, // the five smallest: 1+2+3+4+5
        {10, {"01 H10", "10 H01"}, ""},
        {3, {"01 H03", "03 H01"}, ""},
    };
    // The accounts are listed from the smallest amount to the largest, so the expected order
    // appears only if the function sorts. Account 7 is K07, H07 with an amount of 7.
    for (const auto& d : durumlar) {
        QList<TGiderHesabi> h;
        for (int i = 1; i <= d.Hesap; ++i)
            h.append({QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')),
                      QStringLiteral("H%1").arg(i, 2, 10, QLatin1Char('0')), Currency(i)});
        const TGiderDagilimi g = GiderDilimleri(h);
        EXPECT_EQ(g[0].Etiket, d.Etiketler[0]) << d.Hesap;
        // The last expected label sits in the last named slot: index 9 for 15 accounts as well as
        // for 10, and index 2 for three.
        EXPECT_EQ(g[size_t(std::min(d.Hesap, 10) - 1)].Etiket, d.Etiketler.last()) << d.Hesap;
        EXPECT_EQ(g[10].Etiket, d.Sonuncu) << d.Hesap;
        // Runs only for the case of three accounts, over slots 3 to 9.
        for (int i = d.Hesap; i < 10; ++i) {
            EXPECT_TRUE(g[size_t(i)].Etiket.isEmpty()) << d.Hesap << " slot " << i;
            EXPECT_EQ(g[size_t(i)].Tutar, Currency()) << d.Hesap;
        }
        if (d.Hesap == 15) {
            EXPECT_EQ(g[10].Tutar, Currency(15));
        }
    }
}

TEST_F(HosgeldinTesti, SummaryCountsEachAccountOnTheSideOfItsSign) {
    auto db = Ac(fDolu);
    fb::Transaction tr(db.get());
    tr.TRParams = fb::Transaction::ReadParams();
    // Balances are debit less credit, so loans, cards and advances keep their minus sign on the
    // resources side, while the own cheques are a plain sum of 600.
    const TOzet o = OzetTablosu(*db, tr, Yil);
    // Sums to check by hand: cheques in portfolio 3200 + 1000 = 4200, and purchase invoices
    // 1180.59 + 590 = 1770.59. Invoices count with their tax here, unlike in the month table.
    const struct {
        int Satir;
        bool Kaynak;
        const char* Tutar;
    } durumlar[] = {
        {0, false, "379,75"},  // cash: not after the year, not deleted, not integrated
        {1, false, "1000,00"}, // demand deposit
        {2, false, "300,00"},  // overdraft in debit
        {2, true, "-450,00"},  // overdraft in credit
        {3, false, "125,00"},  // POS
        {5, false, "2000,00"}, // time deposit only here
        {0, true, "-5000,00"}, // loan
        {1, true, "-75,00"},   // credit card
        {6, false, "790,00"},  // customers 700 and the customer-and-supplier 90
        {3, true, "-60,00"},   // customer advance
        {4, true, "-350,00"},  // supplier 310 and customer-and-supplier 40
        {8, false, "55,00"},   // personnel
        {7, false, "0,00"},    {11, false, "4200,00"}, // customer cheques in portfolio
        {12, false, "400,00"}, {13, false, "300,00"},  {14, false, "250,00"},
        {8, true, "600,00"},                           // own cheques payable; the paid one is left out
        {9, true, "0,00"},     {18, false, "3540,00"}, // sales invoices not integrated, of the year
        {20, false, "200,00"},                         // dispatch notes of both kinds
        {21, true, "80,00"},   {18, true, "1770,59"},  {19, true, "295,00"},
    };
    for (const auto& d : durumlar) {
        // A row holds two independent halves, and Kaynak picks the resources half.
        const TOzetTarafi& t = d.Kaynak ? o[size_t(d.Satir)].Kaynak : o[size_t(d.Satir)].Mevcut;
        EXPECT_TRUE(t.Var) << d.Satir;
        EXPECT_EQ(P(t.Tutar), QLatin1String(d.Tutar)) << d.Satir << (d.Kaynak ? " KAYNAKLAR" : " MEVCUTLAR");
    }
    EXPECT_EQ(o[3].Mevcut.Aciklama, QStringLiteral("Banak Pos Hesapları"));
    // Var tells an empty cell from a zero one: row 17 is the blank row between the blocks, and row
    // 12 has a figure on the left only.
    EXPECT_FALSE(o[17].Mevcut.Var);
    EXPECT_FALSE(o[12].Kaynak.Var);
}

TEST_F(HosgeldinTesti, DueChequesAndTheJumpsOfThePage) {
    YetkiVer(true);
    auto db = Ac(fDolu);
    THosgeldin* h = HosgeldinOrnegi();
    QTRY_VERIFY_WITH_TIMEOUT(h->HazirlaBitti, 10000);
    h->SayfaDugmesi(THosgeldin::spCekVeSenetler);
    TcxGridTableView* k = h->KambiyoTablosu();
    ASSERT_EQ(k->RecordCount(), 4) << "due and in the four states; not the paid one, not the ones due later";
    QStringList belgeler;
    for (int r = 0; r < k->RecordCount(); ++r)
        belgeler << k->DisplayText(r, 3);
    // Ordered by due date, from the first days of 2020 to yesterday, although C-DOLAR was entered
    // first.
    EXPECT_EQ(belgeler, QStringList({"C-ESKI", "C-TEMINAT", "B-ODENECEK", "C-DOLAR"}));
    // The cheque also holds 3200 in the local currency; since it is in dollars, its own 100 is
    // shown.
    EXPECT_EQ(k->DisplayText(3, 6), QStringLiteral("100,00")) << "the currency amount of a foreign cheque";
    EXPECT_EQ(k->DisplayText(3, 7), QStringLiteral("USD"));
    EXPECT_EQ(k->DisplayText(3, 2), QStringLiteral("Çağlar Ticaret Ltd. Şti."));

    int id = 0, tablo = 0;
    h->OnKambiyoHareketleri = [&](int i, int t) { id = i, tablo = t; };
    // Record 2 is B-ODENECEK in the order checked above.
    k->SetFocusedRecordIndex(2);
    // Calls the table's handler directly, so no click position is needed.
    k->OnDblClick(k);
    EXPECT_GT(id, 0);
    EXPECT_EQ(tablo, 14) << "13 + the own cheque's kind 1";

    h->SayfaDugmesi(THosgeldin::spOzet);
    TcxGridTableView* o = h->OzetTablosu();
    QList<QPair<bool, int>> acilan;
    h->OnDetayGoster = [&](bool kaynak, int satir) { acilan.append({kaynak, satir}); };
    const struct {
        int Satir, Sutun;
        // A cell opens its detail only if it is an amount column of a half that has a figure. Row
        // 6 on the left and row 4 on the right do; row 12 has no right half, row 17 is blank, and
        // column 1 holds the description.
        bool Acar;
    } tiklar[] = {{6, 2, true}, {4, 5, true}, {12, 5, false}, {17, 2, false}, {3, 1, false}};
    for (const auto& t : tiklar) {
        // Emptied each round, so the count speaks of this cell alone.
        acilan.clear();
        o->SetFocusedRecordIndex(t.Satir);
        o->SetFocusedColumn(o->Columns(t.Sutun));
        h->DetaylariGoster();
        EXPECT_EQ(acilan.size(), t.Acar ? 1 : 0) << t.Satir << "/" << t.Sutun;
        if (t.Acar && !acilan.isEmpty()) {
            // Column 5 is the amount of the resources side, so the first value of the pair tells
            // which half was opened.
            EXPECT_EQ(acilan[0], qMakePair(t.Sutun == 5, t.Satir));
        }
    }

    // The report's name and the control to print follow the page being shown.
    EXPECT_EQ(h->RaporAdiBul(), QStringLiteral("Özet Rapor"));
    EXPECT_EQ(h->YazdirilacakKontrol(), o);
}

TEST_F(HosgeldinTesti, WithoutTheRightTheGuidesAreShownAndEveryReportRefused) {
    SplashOrtami::TMesajlar mesajlar;
    YetkiVer(false);
    auto db = Ac(fBos);
    THosgeldin* h = HosgeldinOrnegi();
    EXPECT_EQ(h->AktifSayfa(), THosgeldin::spKlavuzlar);
    // The clicks below go to positions on the screen, so the page needs a size and must be exposed
    // before the buttons' rectangles mean anything.
    h->resize(1000, 700);
    h->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h));
    const char* const dugmeler[] = {"btnGirisSayfasi", "btnGrafikler", "btnOzetRapor", "btnAlisSatis",
                                    "btnCekSenet"};
    for (const char* ad : dugmeler) {
        // Back to the guides with no messages held, so each button is judged on its own even if
        // the one before it changed the page.
        h->SayfaDugmesi(THosgeldin::spKlavuzlar);
        mesajlar.Metinler.clear();
        TdxTileControlItem* t = h->Dugmeler()->FindItem(QLatin1String(ad));
        ASSERT_TRUE(t) << ad;
        // Item rectangles are in the viewport's coordinates, so the click is sent there and not to
        // the control itself.
        QTest::mouseClick(h->Dugmeler()->viewport(), Qt::LeftButton, {}, h->Dugmeler()->ItemRect(t).center());
        ASSERT_EQ(mesajlar.Metinler.size(), 1) << ad;
        EXPECT_EQ(mesajlar.Metinler[0],
                  QStringLiteral("Giriş ekranındaki raporları görmeye yetkiniz yok. Lütfen "
                                 "yöneticinize başvurunuz."));
        EXPECT_EQ(mesajlar.Basliklar[0], QStringLiteral("DİKKAT !"));
        EXPECT_EQ(h->AktifSayfa(), THosgeldin::spKlavuzlar) << ad;
    }
    EXPECT_EQ(h->BaslikEtiketi()->text(), QStringLiteral("KLAVUZLAR"));
    EXPECT_TRUE(h->FrameKontrol1->Komutlar.isEmpty()) << "no commands on the guides";
    EXPECT_EQ(h->RaporAdiBul(), QString());

    // The guides open below the maker's site; a guide not published yet is disabled.
    QList<QUrl> acilan;
    // The hook and the addresses are static and shared by all pages. Both are put back before the
    // assertion below, which may leave the test early, as the hook refers to a local list.
    THosgeldin::AdresAc = [&](const QUrl& u) { acilan << u; };
    THosgeldin::Adresler.WebSitesi = QStringLiteral("https://www.ornek.com.tr");
    for (QPushButton* b : h->KlavuzDugmeleri())
        if (b->isEnabled()) QTest::mouseClick(b, Qt::LeftButton);
    THosgeldin::AdresAc = nullptr;
    THosgeldin::Adresler = {};
    // One address for each enabled guide, in the order of the buttons.
    ASSERT_EQ(acilan.size(), 5);
    EXPECT_EQ(acilan[0].toString(), QStringLiteral("https://www.ornek.com.tr/klavuzlar/Hakkimizda.pdf"));
    EXPECT_EQ(acilan[4].toString(), QStringLiteral("https://www.ornek.com.tr/klavuzlar/Kasa.pdf"));
}

TEST_F(HosgeldinTesti, ReleaseNotesShowWhatWasReadBeforeAFailure) {
    auto db = Ac(fBos);
    THosgeldin* h = HosgeldinOrnegi();
    // The reader is static, so it is kept here and put back right after the call, before any
    // assertion can end the test.
    const auto okuyucu = THosgeldin::SurumNotlariniOku;
    THosgeldin::SurumNotlariniOku = [](QList<TSurumNotu>& l) {
        l.append({QStringLiteral("3.1.40"),
                  DateTimeUtils::EncodeDate(2026, 3, 5),
                  {"Yeni e-fatura şablonu", "Hız"}});
        l.append({QStringLiteral("3.1.39"), DateTimeUtils::EncodeDate(2026, 2, 1), {"Düzeltmeler"}});
        // Thrown after two releases were added: the page must swallow the failure and still show
        // both.
        throw std::runtime_error("bağlantı koptu");
    };
    h->Guncellemeleri_Goster();
    THosgeldin::SurumNotlariniOku = okuyucu;
    TcxTreeList* t = h->Guncellemeler();
    ASSERT_EQ(t->Count(), 2);
    EXPECT_EQ(t->Items(0)->Texts(0), QStringLiteral("3.1.40 - (05.03.2026)"));
    // Each note of a release becomes a child node, so the first release has two.
    EXPECT_EQ(t->Items(0)->Count(), 2);
    EXPECT_EQ(t->Items(0)->Items(1)->Texts(0), QStringLiteral("Hız"));
    EXPECT_TRUE(t->Items(1)->Expanded());
}

} // namespace

// Stands outside the unnamed namespace but uses the same fixture, which is visible to the end of
// the file.
TEST_F(HosgeldinTesti, ChartsReadAtTheNarrowestScreenAndTellLongNames) {
    YetkiVer(true);
    auto db = Ac(fDolu);
    THosgeldin* h = HosgeldinOrnegi();
    QTRY_VERIFY_WITH_TIMEOUT(h->HazirlaBitti, 10000);
    h->resize(1024, 700);
    h->show();
    h->SayfaDugmesi(THosgeldin::spGrafik);
    // Lets the layout settle, since slot widths and label angles are right only once the chart has
    // its final size.
    QApplication::processEvents();
    // The month names do not overlap: side by side when they fit, turned when they do not.
    for (auto g : {THosgeldin::grSatislar, THosgeldin::grAylar, THosgeldin::grKarsilastirma}) {
        // The sales chart is on the page already open; the other two need their own page shown and
        // laid out first.
        if (g != THosgeldin::grSatislar) {
            h->SayfaDugmesi(g == THosgeldin::grAylar ? THosgeldin::spKolayMenu
                                                     : THosgeldin::spKarsilastirmali);
            QApplication::processEvents();
        }
        TdxChartControl* c = h->Grafik(g);
        const QFontMetrics fm(c->CategoryLabelFont());
        int enGenis = 0;
        for (const QString& ay : c->Categories())
            enGenis = std::max(enGenis, fm.horizontalAdvance(ay));
        ASSERT_EQ(c->Categories().size(), 12) << g;
        // Looser than the chart's own rule, which also wants a gap of one character: a 78 pixel
        // name in an 80 pixel slot fits here, while the chart may already turn it.
        const bool sigar = enGenis < c->CategorySlotWidth();
        EXPECT_TRUE(sigar || c->CategoryLabelAngle() != 0)
            << g << ": " << enGenis << " px names in " << c->CategorySlotWidth() << " px slots";
    }
    // A bar under the mouse tells its account's whole name and its amount.
    h->SayfaDugmesi(THosgeldin::spGrafik);
    TdxChartControl* dagilim = h->Grafik(THosgeldin::grGiderDagilimi);
    // Set 0, slot 1, mouse entering. The slot is the one in the data's order, which makes it G2
    // with 100 - 20 = 80.
    dagilim->BarHovered(0, 1, true); // the second slot, drawn second from the top
    EXPECT_EQ(QToolTip::text(), QStringLiteral("02 Elektrik Su ve Doğalgaz Giderleri Hesabı\nGider: 80,00"));
    dagilim->BarHovered(0, 1, false);
}
