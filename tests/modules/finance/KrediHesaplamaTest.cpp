// Bank loans: the payment plan to the kuruş, the due dates, the checks, the loan stored and opened
// again, its credit-use voucher as a document of its own, and the loan-account list with its marks.
#include "modules/finance/KrediHesaplama.h"
#include "modules/finance/KrediHesaplari.h"

#include "core/lib/Numaralandirmalar.h"
#include "core/schema/SayacServisi.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteYevmiye.h"

using namespace OrtakIslemler;
using namespace BelgeTest;
using namespace KrediHesaplama;

// googletest finds a PrintTo by the namespace of the argument's type, so this stands at global
// scope beside QString. Inside the unnamed namespace below, the lookup would miss it, and a failed
// comparison would not print as quoted UTF-8 text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Takes the amount as text so that the expected value is an exact decimal and never passes through
// a double. The parse result is dereferenced unchecked, so the text must be a valid number with a
// point as its decimal sign.
Currency P(const char* s) {
    return *Currency::tryParse(QString::fromLatin1(s));
}

TKrediGirdisi Kredi() {
    TKrediGirdisi g;
    g.KrediTutari = P("100000");
    g.FaizOrani = P("1.15");
    g.TaksitSayisi = 12;
    g.KullanildigiTarih = DateTimeUtils::EncodeDate(2026, 3, 2);
    g.Aciklama = QStringLiteral("Taksitli Ticari Kredi");
    g.KrediNo = QStringLiteral("KR-1");
    g.MevduatBankaKodu = QStringLiteral("MEV1");
    g.KrediBankaKodu = QStringLiteral("KRD1");
    return g;
}

} // namespace

// The taxes are charged on the interest, so the instalment follows from an effective monthly rate
// of 1.15 x (1 + 0.15 + 0.05) = 1.38 %. The first row then splits it: 9099.61 - 1150 - 172.50 -
// 57.50 = 7719.61 of principal, which leaves 92280.39 owed.
TEST(KrediHesaplama, YuzBinLiraOnIkiAyEsitTaksitVeSifirKalan) {
    const TKrediGirdisi g = Kredi();
    EXPECT_EQ(TaksitTutari(g), P("9099.61"));
    const std::vector<TTaksitSatiri> plan = PlanHesapla(g);
    ASSERT_EQ(plan.size(), 12u);
    const TTaksitSatiri& ilk = plan.front();
    EXPECT_EQ(ilk.Faiz, P("1150"));
    EXPECT_EQ(ilk.KKDF, P("172.5"));
    EXPECT_EQ(ilk.BSMV, P("57.5"));
    EXPECT_EQ(ilk.AnaPara, P("7719.61"));
    EXPECT_EQ(ilk.KalanBorc, P("92280.39"));
    Currency anaPara;
    for (size_t k = 0; k < plan.size(); ++k) {
        EXPECT_EQ(plan[k].TaksitNo, int(k) + 1);
        // The last instalment is what its parts add up to, the principal taking the residue.
        EXPECT_EQ(plan[k].Taksit, k + 1 < plan.size() ? P("9099.61") : P("9099.56")) << k;
        // A fresh plan has no paid instalments; other marks come later, from a saved plan or from
        // DurumYaz.
        EXPECT_EQ(plan[k].Durum, tdOdenecek);
        if (k > 0) {
            // The instalment is fixed while interest and taxes shrink with the balance, so the
            // principal share must grow from row to row. It holds for the last row too, though
            // that instalment is 0.05 smaller.
            EXPECT_GT(plan[k].AnaPara, plan[k - 1].AnaPara) << k;
        }
        anaPara += plan[k].AnaPara;
    }
    EXPECT_EQ(plan.back().KalanBorc, Currency());
    // Rounding each row to the kuruş would let the sum drift. It meets the loan exactly because
    // the last principal is the balance still owed and not the one the formula gives.
    EXPECT_EQ(anaPara, g.KrediTutari);
}

// The interest is worked on the monthly rate as typed (a fraction of six places), not on the
// rate cut to four: 1,875 % gives 1 875,00 on 100 000, and a rate of four decimals stays whole.
TEST(KrediHesaplama, FaizYazilanOranUzerindenVeSatirlarTaksitiTutar) {
    TKrediGirdisi g = Kredi();
    g.FaizOrani = P("1.875");
    std::vector<TTaksitSatiri> plan = PlanHesapla(g);
    ASSERT_EQ(plan.size(), 12u);
    // 100 000 x 0.01875 = 1875. A fraction cut to four places, 0.0187, would give 1870, so this
    // rate tells the two ways of working apart, which 1.15 cannot.
    EXPECT_EQ(plan.front().Faiz, P("1875"));
    EXPECT_EQ(plan.front().KKDF, P("281.25"));
    EXPECT_EQ(plan.front().BSMV, P("93.75"));

    // 100 000 at 1,2345 % over 12 months, worked by hand: r = 1,2 x 0,012345 = 0,014814, and
    // A = P r (1+r)^12 / ((1+r)^12 - 1) = 9 157,38; each row's parts rounded to the kuruş, the last
    // principal closing the balance, and the last instalment being what its parts add up to.
    g.FaizOrani = P("1.2345");
    // The first row shows the rounding: interest 1234.50, then 15 % = 185.175 to 185.18 and 5 % =
    // 61.725 to 61.73, halves going up (rounding to even would give 61.72). Principal is what is
    // left, 9157.38 - 1481.41 = 7675.97. The last row runs the other way: 9023.73 + 111.40 + 16.71
    // + 5.57 = 9157.41.
    struct {
        const char *Taksit, *AnaPara, *Faiz, *KKDF, *BSMV, *Kalan;
    } const beklenen[12] = {
        {"9157.38", "7675.97", "1234.50", "185.18", "61.73", "92324.03"},
        {"9157.38", "7789.69", "1139.74", "170.96", "56.99", "84534.34"},
        {"9157.38", "7905.08", "1043.58", "156.54", "52.18", "76629.26"},
        {"9157.38", "8022.19", "945.99", "141.90", "47.30", "68607.07"},
        {"9157.38", "8141.04", "846.95", "127.04", "42.35", "60466.03"},
        {"9157.38", "8261.64", "746.45", "111.97", "37.32", "52204.39"},
        {"9157.38", "8384.03", "644.46", "96.67", "32.22", "43820.36"},
        {"9157.38", "8508.23", "540.96", "81.14", "27.05", "35312.13"},
        {"9157.38", "8634.26", "435.93", "65.39", "21.80", "26677.87"},
        {"9157.38", "8762.17", "329.34", "49.40", "16.47", "17915.70"},
        {"9157.38", "8891.97", "221.17", "33.18", "11.06", "9023.73"},
        {"9157.41", "9023.73", "111.40", "16.71", "5.57", "0"},
    };
    EXPECT_EQ(TaksitTutari(g), P("9157.38"));
    plan = PlanHesapla(g);
    ASSERT_EQ(plan.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        const TTaksitSatiri& s = plan[size_t(k)];
        EXPECT_EQ(s.Taksit, P(beklenen[k].Taksit)) << k + 1;
        EXPECT_EQ(s.AnaPara, P(beklenen[k].AnaPara)) << k + 1;
        EXPECT_EQ(s.Faiz, P(beklenen[k].Faiz)) << k + 1;
        EXPECT_EQ(s.KKDF, P(beklenen[k].KKDF)) << k + 1;
        EXPECT_EQ(s.BSMV, P(beklenen[k].BSMV)) << k + 1;
        EXPECT_EQ(s.KalanBorc, P(beklenen[k].Kalan)) << k + 1;
    }

    // Whatever the rate, every row's parts are its instalment and the principal closes to 0.
    for (const char* oran : {"1.15", "1.175", "1.875", "2.0001", "0.9999"}) {
        g.FaizOrani = P(oran);
        Currency anaPara;
        for (const TTaksitSatiri& s : PlanHesapla(g)) {
            // Compared with the row's own instalment and not with TaksitTutari, because the last
            // row may differ from the common amount by a few kuruş.
            EXPECT_EQ(s.AnaPara + s.Faiz + s.KKDF + s.BSMV, s.Taksit) << oran << " " << s.TaksitNo;
            anaPara += s.AnaPara;
        }
        EXPECT_EQ(anaPara, g.KrediTutari) << oran;
    }
}

TEST(KrediHesaplama, KrediTuruVergiOranlariniBelirler) {
    struct {
        int Tur;
        const char *KKDF, *BSMV;
    } const durumlar[] = {
        {ktIhtiyac, "15", "5"}, {ktKonut, "0", "0"}, {ktTasit, "15", "5"}, {ktKobi, "0", "5"}};
    for (const auto& d : durumlar) {
        // Both start at 99, a value no kind of loan expects, so a kind that left an output
        // untouched would fail. This matters most for the zero rates, which have to be written and
        // not merely assumed.
        Currency k = P("99"), b = P("99");
        VergiOranlari(d.Tur, k, b);
        EXPECT_EQ(k, P(d.KKDF)) << d.Tur;
        EXPECT_EQ(b, P(d.BSMV)) << d.Tur;
    }
    // Without the taxes the effective rate is the monthly rate itself.
    TKrediGirdisi g = Kredi();
    // PlanHesapla takes the tax rates from the input and not from a loan kind, so whoever changes
    // the kind must also write the new rates into the input before the plan is worked out.
    VergiOranlari(ktKonut, g.KKDFOrani, g.BSMVOrani);
    const std::vector<TTaksitSatiri> plan = PlanHesapla(g);
    ASSERT_EQ(plan.size(), 12u);
    EXPECT_EQ(plan.front().KKDF + plan.front().BSMV, Currency());
    EXPECT_EQ(plan.front().Taksit, plan.front().Faiz + plan.front().AnaPara);
    // The untaxed loan is repaid at 1.15 % a month and not at the effective 1.38 %, so its
    // instalment must come out below that of the taxed loan.
    EXPECT_LT(plan.front().Taksit, P("9099.61"));
    EXPECT_EQ(plan.back().KalanBorc, Currency());
}

// A due date is found in two steps: add the months to the use date, stopping at the last day of a
// shorter month, then move a Saturday or Sunday to Monday. From 31 January, instalment 1 falls on
// Saturday 28 February and moves to 2 March. Stepping on from that moved date would lose the 31st
// for the later instalments.
TEST(KrediHesaplama, VadelerAySonundaVeHaftaSonuPazartesiye) {
    const TDateTime ocak31 = DateTimeUtils::EncodeDate(2026, 1, 31);
    struct {
        int Taksit;
        QDate Vade;
    } const durumlar[] = {
        {1, QDate(2026, 3, 2)},  // 28 February is a Saturday
        {2, QDate(2026, 3, 31)}, // computed from the use date, not from the moved date
        {4, QDate(2026, 6, 1)},  // 31 May is a Sunday
        {5, QDate(2026, 6, 30)},  {13, QDate(2027, 3, 1)}, // 28 February 2027 is a Sunday
        {25, QDate(2028, 2, 29)},                          // a leap year
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(OdemeTarihi(ocak31, d.Taksit).toQDate(), d.Vade) << d.Taksit;
    // A loan without a use date gets no due dates, instead of dates counted from the zero day of
    // the date type.
    EXPECT_TRUE(OdemeTarihi(TDateTime(), 3).isEmpty());
}

TEST(KrediHesaplama, HesaplanamayanVeKaydedilemeyenGirdiler) {
    // Each row spoils one field of a good loan, so the field name PlanDenetle reports can come
    // from that field alone. The lambdas capture nothing, which is what lets them be kept as plain
    // function pointers.
    struct {
        void (*Degistir)(TKrediGirdisi&);
        const char* Alan;
    } const plan[] = {
        {[](TKrediGirdisi& g) { g.KrediTutari = Currency(); }, "aKrediTutari"},
        {[](TKrediGirdisi& g) { g.FaizOrani = Currency(); }, "aFaizOrani"},
        {[](TKrediGirdisi& g) { g.TaksitSayisi = 0; }, "aTaksitSayisi"},
    };
    for (const auto& d : plan) {
        TKrediGirdisi g = Kredi();
        d.Degistir(g);
        EXPECT_EQ(PlanDenetle(g).Alan, QString::fromLatin1(d.Alan));
        // PlanHesapla refuses the same inputs by itself and returns an empty plan, so a caller
        // that skipped PlanDenetle gets no rows rather than a division by zero instalments.
        EXPECT_TRUE(PlanHesapla(g).empty()) << d.Alan;
    }
    EXPECT_EQ(PlanDenetle([] {
                  TKrediGirdisi g = Kredi();
                  g.KrediTutari = Currency();
                  return g;
              }())
                  .Mesaj,
              QStringLiteral("Kredi Tutarı alanını doldurunuz."));

    // The checks made before saving, which look at the plan as well as the input. A loan number of
    // blanks counts as missing, and a complete input is still refused while its plan is empty.
    struct {
        void (*Degistir)(TKrediGirdisi&);
        bool PlanVar;
        const char16_t* Mesaj;
    } const kayit[] = {
        {[](TKrediGirdisi& g) { g.KrediTutari = Currency(); }, true,
         u"Kredi tutarını girip hesaplama yapınız."},
        {[](TKrediGirdisi& g) { g.KrediNo = QStringLiteral("  "); }, true, u"Kredi No bölümünü doldurunuz."},
        {[](TKrediGirdisi& g) { g.MevduatBankaKodu.clear(); }, true, u"Mevduat Hesabını Seçiniz."},
        {[](TKrediGirdisi& g) { g.KrediBankaKodu.clear(); }, true, u"Kredi Hesabını Seçiniz."},
        {[](TKrediGirdisi&) {}, false, u"Kayıt işlemi için öncelikle kredi hesaplaması yapınız."},
        {[](TKrediGirdisi&) {}, true, u""},
    };
    for (const auto& d : kayit) {
        TKrediGirdisi g = Kredi();
        // The plan is worked out before the input is spoiled. The other way round, the row with no
        // loan amount would also have an empty plan, and the message could come from either check.
        const std::vector<TTaksitSatiri> p = d.PlanVar ? PlanHesapla(g) : std::vector<TTaksitSatiri>();
        d.Degistir(g);
        EXPECT_EQ(KayitDenetle(g, p).Mesaj, QString::fromUtf16(d.Mesaj));
    }
}

namespace {

// Stores loans through a real document chain on the test database. SetUp clears what earlier cases
// left and writes four accounts, one deposit and three of the loan kinds, which the cases name by
// code.
class KrediKaydi : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        // Posting rows other cases wrote by hand under numbers the counter also hands out.
        Calistir(Db(),
                 {"DELETE FROM ISLEMLER l WHERE NOT EXISTS (SELECT 1 FROM ISLEMLISTE h WHERE h.ISLEM_ID "
                  "= l.ISLEM_ID)"});
        // The accounts differ on purpose. HESAP_TIPI 0 is the deposit account that the loan list
        // must leave out, KMH1 is passive, and KRD1 is written without PASIF, so the list's filter
        // also meets an account where that column was never filled in. Numbers 900001 to 900003
        // are the posting rows the list case writes by hand.
        Calistir(Db(),
                 {"DELETE FROM BANKA_KREDI", "DELETE FROM ISLEMLER WHERE ISLEM_KODU IN (10, 137)",
                  "DELETE FROM ISLEMLISTE WHERE ISLEM_KODU IN (10, 137)",
                  "DELETE FROM ISLEMLER WHERE ISLEM_ID BETWEEN 900001 AND 900003", "DELETE FROM BANKALAR",
                  "INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, RUMUZ, HESAP_TIPI, PARA_BIRIMI) VALUES "
                  "(1, 'MEV1', 'AKBANK', 'Vadesiz', 0, 0)",
                  "INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, RUMUZ, HESAP_TIPI, PARA_BIRIMI) VALUES "
                  "(2, 'KRD1', 'AKBANK', 'Ticari Kredi', 3, 0)",
                  "INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, RUMUZ, HESAP_TIPI, PARA_BIRIMI, PASIF) "
                  "VALUES (3, 'KK1', 'GARANTİ', 'Kart', 4, 0, 'F')",
                  "INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, RUMUZ, HESAP_TIPI, PARA_BIRIMI, PASIF) "
                  "VALUES (4, 'KMH1', 'AKBANK', 'Eski KMH', 6, 0, 'T')"});
        // SetUp runs before each case, so both registrations are repeated within one program run
        // and have to tolerate that.
        Dekontlar::BelgeAdimlariniKaydet();
        KrediHesaplama::BelgeAdimlariniKaydet();
        Sayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        Zincir = std::make_unique<TBelgeZinciri>(Db(), *Sayac, &Yevmiye);
    }
    void TearDown() override {
        // Released in the reverse of the order they were built, since Zincir was made from *Sayac
        // and Sayac from the database, and all of it before the base class tears down.
        Zincir.reset();
        Sayac.reset();
        TBelgeTesti::TearDown();
    }
    // Puts Id in place of %1 and reads the single value as a number. The argument need not be a
    // document number: some calls pass an instalment's ID or a mark.
    int Say(const char* Sql, int Id) { return Deger(Db(), QString::fromLatin1(Sql).arg(Id)).toInt(); }
    // The chain is given the address of this member, so it has to outlive Zincir. Being declared
    // first, it is also destroyed last.
    TSahteYevmiye Yevmiye;
    std::unique_ptr<SayacServisi::TSayacServisi> Sayac;
    std::unique_ptr<TBelgeZinciri> Zincir;
};

} // namespace

TEST_F(KrediKaydi, IkiKezKaydedilenKrediTekBaslikVeTekPlanKalirDurumlarKorunur) {
    const TKrediGirdisi g = Kredi();
    std::vector<TTaksitSatiri> plan = PlanHesapla(g);
    // Number 0 asks for a new loan, and the number given to it comes back. Passing that number
    // later writes over the same loan.
    const int id = Kaydet(*Zincir, Db(), 0, g, plan);
    ASSERT_GT(id, 0);
    TKrediGirdisi o;
    std::vector<TTaksitSatiri> okunan;
    QString kaydeden;
    ASSERT_TRUE(Yukle(Db(), id, o, okunan, &kaydeden));
    EXPECT_EQ(kaydeden, QStringLiteral("AHMET"));
    EXPECT_EQ(o.KrediTutari, g.KrediTutari);
    EXPECT_EQ(o.FaizOrani, g.FaizOrani);
    EXPECT_EQ(o.TaksitSayisi, 12);
    EXPECT_EQ(o.KKDFOrani, P("15"));
    EXPECT_EQ(o.KrediNo, QStringLiteral("KR-1"));
    EXPECT_EQ(o.MevduatBankaKodu, QStringLiteral("MEV1"));
    EXPECT_EQ(o.KrediBankaKodu, QStringLiteral("KRD1"));
    EXPECT_EQ(o.KullanildigiTarih, g.KullanildigiTarih);
    ASSERT_EQ(okunan.size(), 12u);
    EXPECT_EQ(okunan.back().KalanBorc, Currency());
    EXPECT_EQ(okunan[3].OdemeTarihi, plan[3].OdemeTarihi);

    // Saved again with one instalment marked paid: one header, one plan, the mark kept.
    okunan[0].Durum = tdOdendi;
    // What Yukle read is handed straight back to Kaydet, so the pair must round-trip. The plan
    // rows are replaced and not added to, or the count below would be 24, and the paid mark
    // survives because it travels in the rows passed in.
    EXPECT_EQ(Kaydet(*Zincir, Db(), id, o, okunan), id);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_ID = %1", id), 1);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM BANKA_KREDI WHERE ISLEM_NO = %1", id), 12);
    EXPECT_EQ(Say("SELECT DURUM FROM BANKA_KREDI WHERE ISLEM_NO = %1 AND TAKSIT_NO = 1", id), tdOdendi);
    // The loan header carries no journal voucher.
    EXPECT_EQ(Say("SELECT COUNT(*) FROM MUHFISI WHERE ISLEM_ID = %1", id), 0);

    ASSERT_TRUE(Sil(*Zincir, id));
    EXPECT_EQ(Say("SELECT COUNT(*) FROM BANKA_KREDI WHERE ISLEM_NO = %1", id), 0);
    EXPECT_FALSE(Yukle(Db(), id, o, okunan));
}

TEST_F(KrediKaydi, KrediKullanimDekontuKendiNumarasiylaVeDekontEkranindaAcilir) {
    TKrediGirdisi g = Kredi();
    EXPECT_EQ(KrediKullanimKaydiOlustur(*Zincir, Db(), 0, g), 0); // the loan must be saved first
    const int id = Kaydet(*Zincir, Db(), 0, g, PlanHesapla(g));
    const int dekont = KrediKullanimKaydiOlustur(*Zincir, Db(), id, g);
    ASSERT_GT(dekont, 0);
    EXPECT_NE(dekont, id);
    // Loan and voucher point at each other: each plan row keeps the voucher's number in
    // KREDI_KUL_ISLEM_ID, and the voucher's header keeps the loan's number in KOD3.
    EXPECT_EQ(KrediKullanimIslemID(Db(), id), dekont);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM BANKA_KREDI WHERE KREDI_KUL_ISLEM_ID = %1", dekont), 12);
    // The money arrives in the deposit account as a debit and is owed on the loan account as a
    // credit, which is why a loan account in debt shows a negative balance.
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT TABLO_KODU, BANKA_KOD, BORC, ALACAK FROM ISLEMLER WHERE "
                                            "ISLEM_ID = %1 ORDER BY ID")
                                 .arg(dekont)),
              (QStringList{"5|MEV1|100000|0", "5|KRD1|0|100000"}));
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT ISLEM_KODU || '|' || KOD3 || '|' || KOD FROM ISLEMLISTE "
                                         "WHERE ISLEM_ID = %1")
                              .arg(dekont)),
              QStringLiteral("10|%1|KRD1").arg(id));
    // What the voucher screen reads of it.
    TBelgeKaydi b;
    ASSERT_TRUE(BelgeyiYukle(Db(), dekont, b.Baslik, b.Satirlar));
    const Dekontlar::TDekontGirdisi d = Dekontlar::BelgedenOku(b);
    EXPECT_EQ(d.IslemKodu, ikBankaKrediKullanimi);
    EXPECT_EQ(d.BankaKodu, QStringLiteral("MEV1"));
    EXPECT_EQ(d.KarsiBankaKodu, QStringLiteral("KRD1"));
    EXPECT_EQ(d.Tutar, P("100000"));

    // Written again: the same voucher, and a re-saved loan still names it.
    g.KrediTutari = P("90000");
    const std::vector<TTaksitSatiri> plan = PlanHesapla(g);
    // This plan comes fresh from PlanHesapla and was not read back through Yukle, so re-saving
    // must not lose the link to the voucher. If it did, the next call would make a second voucher
    // instead of returning the same number.
    EXPECT_EQ(Kaydet(*Zincir, Db(), id, g, plan), id);
    EXPECT_EQ(KrediKullanimKaydiOlustur(*Zincir, Db(), id, g), dekont);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU = 10 AND KOD3 = '%1'", id), 1);
    // The rows of the old amount have to go when the voucher is rewritten. Left beside the new
    // ones they would bring the debit side to 190000.
    EXPECT_EQ(Say("SELECT CAST(SUM(BORC) AS INTEGER) FROM ISLEMLER WHERE ISLEM_ID = %1", dekont), 90000);

    // Deleting the loan leaves its voucher; deleting the voucher takes the plan with it.
    const int ikinci = Kaydet(*Zincir, Db(), 0, g, plan);
    const int ikinciDekont = KrediKullanimKaydiOlustur(*Zincir, Db(), ikinci, g);
    // Deleted through the chain like any other document, not through the loan's own Sil, so the
    // plan has to go as part of the general delete.
    ASSERT_TRUE(Zincir->BelgeyiSil(ikinciDekont));
    EXPECT_EQ(Say("SELECT COUNT(*) FROM BANKA_KREDI WHERE ISLEM_NO = %1", ikinci), 0);
    // The loan's header outlives its plan here, so a loan document with no instalments is a state
    // other code can meet.
    EXPECT_EQ(Say("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_ID = %1", ikinci), 1);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM BANKA_KREDI WHERE ISLEM_NO = %1", id), 12); // the other loan's stays
    ASSERT_TRUE(Sil(*Zincir, id));
    EXPECT_EQ(Say("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_ID = %1", dekont), 1);
}

// The credit-use voucher keeps its currency and report amounts to four places.
TEST_F(KrediKaydi, KrediKullanimDekontuDovizTutarlariDortHaneli) {
    TKrediGirdisi g = Kredi();
    // 100 000 / 30.1234 = 3319.6784 to four places. Two places would store 3319.68, so the rate is
    // picked to make a shorter rounding visible.
    g.Doviz = {0, 1, 30.1234, 1, 30.1234};
    const int id = Kaydet(*Zincir, Db(), 0, g, PlanHesapla(g));
    const int dekont = KrediKullanimKaydiOlustur(*Zincir, Db(), id, g);
    ASSERT_GT(dekont, 0);
    // Joining the columns in SQL makes the database itself turn the amounts into text, so the
    // stored places show. Read as bare columns, as in the case above, the same amount comes back
    // as 100000.
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT TUTAR || '|' || DOVIZ_TUTAR || '|' || RAPOR_DOVIZ_TUTAR || '|' "
                                   "|| DOVIZ_TOPLAM || '|' || TUTAR2 || '|' || ORJINAL_TUTAR FROM "
                                   "ISLEMLISTE WHERE ISLEM_ID = %1 AND ISLEM_KODU = 10")
                        .arg(dekont)),
        QStringLiteral("100000.0000|3319.6784|3319.6784|3319.6784|3319.6784|100000.0000"));
    // Joining with NULL gives NULL in SQL, so these lines also prove that the unused side of each
    // row is written as 0 and not left empty.
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT BORC || '|' || DOVIZLI_BORC || '|' || RAPOR_DOVIZ_BORC || "
                                      "'|' || ALACAK || '|' || DOVIZLI_ALACAK || '|' || "
                                      "RAPOR_DOVIZ_ALACAK FROM ISLEMLER WHERE ISLEM_ID = %1 ORDER BY ID")
                           .arg(dekont)),
        (QStringList{"100000.0000|3319.6784|3319.6784|0.0000|0.0000|0.0000",
                     "0.0000|0.0000|0.0000|100000.0000|3319.6784|3319.6784"}));
}

TEST_F(KrediKaydi, KrediHesaplariBakiyeleriTaksitlerVeIsaretler) {
    // Two credits of 5000 and 1000 a month apart, to tell a dated balance from a full one, and a
    // row of document code 66, the code of a deleted document, whose 7000 must not be counted.
    Calistir(Db(), {"INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, BANKA_KOD, TARIH, BORC, ALACAK) "
                    "VALUES (900001, 17, 5, 'KRD1', '2026-01-10', 0, 5000)",
                    "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, BANKA_KOD, TARIH, BORC, ALACAK) "
                    "VALUES (900002, 17, 5, 'KRD1', '2026-02-10', 0, 1000)",
                    "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, BANKA_KOD, TARIH, BORC, ALACAK) "
                    "VALUES (900003, 66, 5, 'KRD1', '2026-01-10', 0, 7000)"});
    // Boils the list down to code and balance while keeping its order, so the cases below check
    // the sorting as well as the sums.
    const auto ozet = [&](TDateTime Tarih, const QString& Pasif, const QString& Banka) {
        QStringList r;
        for (const KrediHesaplari::THesapSatiri& s : KrediHesaplari::Hesaplar(Db(), Tarih, Pasif, Banka))
            r << s.Kodu + u' ' + s.Bakiye.toString(u'.');
        return r;
    };
    // Only the loan kinds; deleted rows out; an empty date counts every date.
    EXPECT_EQ(ozet(TDateTime(), QString(), QString()), (QStringList{"KRD1 -6000", "KMH1 0", "KK1 0"}));
    // Up to 31 January only the 5000 counts. The filter F drops the passive KMH1 but keeps KRD1,
    // whose PASIF was never set: an unset mark counts as active.
    EXPECT_EQ(ozet(DateTimeUtils::EncodeDate(2026, 1, 31), QStringLiteral("F"), QString()),
              (QStringList{"KRD1 -5000", "KK1 0"}));
    EXPECT_EQ(ozet(TDateTime(), QString(), QStringLiteral("GARANTİ")), QStringList{"KK1 0"});

    // Two loans on one account: both plans, each row naming its loan.
    const TKrediGirdisi g = Kredi();
    const int bir = Kaydet(*Zincir, Db(), 0, g, PlanHesapla(g));
    TKrediGirdisi g2 = g;
    g2.TaksitSayisi = 3;
    const int iki = Kaydet(*Zincir, Db(), 0, g2, PlanHesapla(g2));
    std::vector<TTaksitSatiri> t = KrediHesaplari::Taksitler(Db(), QStringLiteral("KRD1"));
    // 12 + 3 instalments. They are found by the loan account, so both loans come back together and
    // IslemNo is what tells them apart.
    ASSERT_EQ(t.size(), 15u);
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [&](const TTaksitSatiri& s) { return s.IslemNo == iki; }), 3);
    EXPECT_TRUE(KrediHesaplari::Taksitler(Db(), QStringLiteral("KK1")).empty());

    // A mark changes the instalment's DURUM and nothing else.
    const int taksit = t.front().ID;
    // The marks go forwards and backwards, so no order is forced on them. The round ends on paid,
    // which leaves one paid row in the whole table for the count below.
    for (int durum : {tdOdendi, tdKismenOdendi, tdOdenecek, tdOdendi}) {
        ASSERT_TRUE(KrediHesaplari::DurumYaz(Db(), taksit, durum));
        EXPECT_EQ(Say("SELECT DURUM FROM BANKA_KREDI WHERE ID = %1", taksit), durum);
    }
    // No instalment has the number 0, so nothing is written and the caller is told so by false.
    EXPECT_FALSE(KrediHesaplari::DurumYaz(Db(), 0, tdOdendi));
    EXPECT_EQ(Say("SELECT COUNT(*) FROM BANKA_KREDI WHERE DURUM = %1", tdOdendi), 1);
    // Marking an instalment paid posts no credit-use voucher; that takes a call to
    // KrediKullanimKaydiOlustur, which this case never makes.
    EXPECT_EQ(Say("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU = 10 AND KOD3 = '%1'", bir), 0);
}
