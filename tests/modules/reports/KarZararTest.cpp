// The profit and loss statement on stock documents saved through the save chain: the stock figures
// are the costing engine's for the same period, fixed assets stay out of both totals, the account and
// VAT totals leave deleted documents out, and the daily and monthly figures of a range.
#include "modules/reports/KarZarar.h"
#include "modules/common/Bakiyeler.h"
#include "tests/modules/stock/StokOrtami.h"

using namespace StokTest;

namespace {

// Checks the profit and loss statement for February on a small set of invoices and account
// movements. The fixture saves the invoices and inserts the account and VAT rows directly, and
// Subat then prepares the statement. Its figures are compared with the costing engine, with the
// shared period totals and with sums worked out by hand. The last two tests pass values straight
// to the calculation functions. P dereferences the parse result unchecked, so its text must be a
// valid number.
Currency P(const char* Metin) {
    return *Currency::tryParse(QString::fromLatin1(Metin));
}

class KarZararTest : public TStokTesti {
protected:
    // Stock type 0 is merchandise, 1 a fixed asset and 3 a service, and the statement treats the
    // three separately. The cards are inserted before the invoices that name their codes. An
    // invoice line gives the code, the quantity in, the quantity out and the unit price. Row 906
    // has an ENTEGRE_ID and must not reach the VAT totals; row 907 is dated in March and matters
    // just to the wider range.
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(
            Db(),
            {"INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, STOK_TIPI) VALUES ('M', 'Çay', 'Adet', 0)",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, STOK_TIPI) VALUES ('D', 'Kamyon', 'Adet', 1)",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, STOK_TIPI) VALUES ('H', 'Nakliye', 'Adet', 3)",
             "INSERT INTO CARI (KODU, UNVANI) VALUES ('C1', 'Öztürk Ltd.')"});
        // Merchandise: 10 at 5 before February, 10 at 6 bought and 5 sold at 10 in it; a service
        // bought for 8 and sold for 12.
        Kaydet(ikAlisFaturasi, "A1", "2026-01-05", "C1", {{"M", 10, 0, 5}});
        Kaydet(ikAlisFaturasi, "A2", "2026-02-03", "C1", {{"M", 10, 0, 6}, {"H", 1, 0, 8}});
        Kaydet(ikSatisFaturasi, "S1", "2026-02-10", "C1", {{"M", 0, 5, 10}, {"H", 0, 1, 12}});
        // Expense 40 and income 25 in the period, each beside a deleted document's row; VAT on a
        // purchase and on a sale.
        Calistir(
            Db(),
            {"INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, BORC) VALUES (900, 23, 6, "
             "'2026-02-05', 40)",
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, BORC) VALUES (901, 66, 6, "
             "'2026-02-05', 400)",
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, ALACAK) VALUES (902, 24, 7, "
             "'2026-02-06', 25)",
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, ALACAK) VALUES (903, 66, 7, "
             "'2026-02-06', 250)",
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, KDV_TUTAR) VALUES (904, 11, 1, "
             "'2026-02-03', 18)",
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, KDV_TUTAR) VALUES (905, 13, 1, "
             "'2026-02-10', 30)",
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, KDV_TUTAR, ENTEGRE_ID) VALUES "
             "(906, 11, 1, '2026-02-11', 99, 5)",
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, KDV_TUTAR) VALUES (907, 24, 7, "
             "'2026-03-02', 7)"});
    }
    // Prepares the February statement. The default is the weighted average, so the hand-calculated
    // figures of tests that pass no method hold for that one alone.
    static KarZarar::THesapOzeti
    Subat(Envanter::TStokDegerlemeYontemi Yontem = Envanter::sdyAgirlikliOrtalama) {
        return KarZarar::Hazirla(*Kitaplik::Oturum().FirmaVeritabani, Yontem, Gun("2026-02-01"),
                                 Gun("2026-02-28"));
    }
};

TEST_F(KarZararTest, StockFiguresAreTheCostingEnginesForEachMethod) {
    for (const auto y :
         {Envanter::sdyBasitOrtalama, Envanter::sdyAgirlikliOrtalama, Envanter::sdyHareketliAgirlikliOrtalama,
          Envanter::sdyLifoSonGirenIlkCikar, Envanter::sdyFifoIlkGirenIlkCikar}) {
        SCOPED_TRACE(int(y));
        Envanter::TStokMaliyetHesaplama e;
        Envanter::TMaliyetFiltresi f;
        f.Yontem = y;
        f.Tarih1 = Gun("2026-02-01");
        f.Tarih2 = Gun("2026-02-28");
        // Limits the engine to merchandise. The bought and sold service would otherwise enter its
        // totals, while the statement reports services in fields of their own.
        f.StokTipi = 0;
        f.IslemKodlari = KarZarar::IslemKodlari;
        // An engine that fails to run ends the test here, since the comparisons below would mean
        // nothing.
        ASSERT_TRUE(e.Hazirla(Db(), f));
        const KarZarar::THesapOzeti h = Subat(y);
        EXPECT_EQ(h.DonemBasiMal, e.Toplam.Donem_Basi_Alis_Tutari);
        // Purchases of 10 at 6 and, further down, sales of 5 at 10 do not depend on the costing
        // method, so they are fixed numbers inside the loop.
        EXPECT_EQ(h.DonemIciMal, P("60"));
        EXPECT_EQ(h.SatilanMalinMaliyeti, e.Toplam.Satislarin_Maliyeti);
        EXPECT_EQ(h.MalSatisKari, e.Toplam.Kar_Zarar);
        EXPECT_EQ(h.DonemSonuStok, e.Toplam.Donem_Sonu_Stok);
        EXPECT_EQ(h.DonemIciSatis, P("50"));
    }
    const KarZarar::THesapOzeti h = Subat();
    // Weighted average: 110 over 20, 5 sold.
    EXPECT_EQ(h.SatilanMalinMaliyeti, P("27.5"));
    EXPECT_EQ(h.DonemSonuStok, P("82.5"));
    EXPECT_EQ(h.DonemIciHizmetGider, P("8"));
    EXPECT_EQ(h.DonemIciHizmetGelir, P("12"));
    EXPECT_EQ(h.DonemIciGiderHesaplari, P("40"));
    EXPECT_EQ(h.DonemIciGelirHesaplari, P("25"));
    EXPECT_EQ(h.GiderToplami, P("158"));   // 50 + 60 + 40 + 8
    EXPECT_EQ(h.GelirToplami, P("169.5")); // 50 + 82.5 + 25 + 12
    ASSERT_TRUE(h.Kar.has_value());
    // The same result by another path: 22.5 on goods and 4 on services, plus income of 25, less
    // expense of 40, makes 11.5.
    EXPECT_EQ(*h.Kar, P("11.5"));
    // Just one of the two is filled, so a profit leaves the loss empty rather than zero.
    EXPECT_FALSE(h.Zarar.has_value());
    // The 99 on row 906 is left out of the deductible VAT. The difference is deductible less
    // calculated, 18 - 30 = -12, so a negative value means that sales VAT is the larger.
    EXPECT_EQ(h.KDVIndirilecek, P("18"));
    EXPECT_EQ(h.KDVHesaplanan, P("30"));
    EXPECT_EQ(h.KDVFarki, P("-12"));
}

// The one grouped pass gives what the shared period totals give one by one.
TEST_F(KarZararTest, PeriodTotalsAgreeWithTheSharedServices) {
    // The second range also takes in row 907 of March, whose VAT of 7 sits on an income movement;
    // within February that comparison would be of two zeros.
    for (const auto& [t1, t2] :
         {std::pair{"2026-02-01", "2026-02-28"}, std::pair{"2026-01-01", "2026-03-31"}}) {
        SCOPED_TRACE(t1);
        const KarZarar::TDonemToplamlari d = KarZarar::DonemToplamlari(Db(), Gun(t1), Gun(t2));
        OrtakIslemler::TDonemToplami g, i;
        OrtakIslemler::GiderDonemToplami(Db(), QString(), g, Gun(t1), Gun(t2));
        OrtakIslemler::GelirDonemToplami(Db(), QString(), i, Gun(t1), Gun(t2));
        OrtakIslemler::TKdvDonemToplamlari k;
        OrtakIslemler::KdvDonemToplamlari(Db(), k, Gun(t1), Gun(t2));
        EXPECT_EQ(d.Gider, g.Tutar);
        EXPECT_EQ(d.Gelir, i.Tutar);
        EXPECT_EQ(d.KdvAlis, k.AlisFaturaKdv);
        EXPECT_EQ(d.KdvGider, k.GiderFaturaKdv);
        EXPECT_EQ(d.KdvGelir, k.GelirFaturaKdv);
        EXPECT_EQ(d.KdvSatis, k.SatisFaturaKdv);
    }
}

TEST_F(KarZararTest, AFixedAssetChangesOnlyItsOwnSection) {
    // Has to be prepared before the two invoices are saved, as it is the reference for what they
    // must leave unchanged.
    const KarZarar::THesapOzeti once = Subat();
    Kaydet(ikAlisFaturasi, "A3", "2026-02-12", "C1", {{"D", 1, 0, 1000}});
    Kaydet(ikSatisFaturasi, "S3", "2026-02-20", "C1", {{"D", 0, 1, 1200}});
    const KarZarar::THesapOzeti sonra = Subat();
    EXPECT_EQ(sonra.SabitKiymet_DonemIciAlis, P("1000"));
    EXPECT_EQ(sonra.SabitKiymet_DonemIciSatis, P("1200"));
    // 1200 - 1000 = 200 is reported in the fixed asset section alone. If it leaked into the
    // totals, the comparisons with the first statement would fail.
    EXPECT_EQ(sonra.SabitKiymet_KarZarar, P("200"));
    EXPECT_EQ(sonra.SabitKiymet_DonemBasi, Currency()); // no movement before the start
    EXPECT_EQ(sonra.SabitKiymet_ToplamAlis, sonra.SabitKiymet_DonemIciAlis);
    EXPECT_EQ(sonra.GiderToplami, once.GiderToplami);
    EXPECT_EQ(sonra.GelirToplami, once.GelirToplami);
    EXPECT_EQ(sonra.Kar, once.Kar);
    EXPECT_EQ(sonra.Zarar, once.Zarar);
}

TEST_F(KarZararTest, ProfitOrLossAndTheRecordsFields) {
    struct {
        const char *Gelir, *Gider;
        std::optional<Currency> Kar, Zarar;
    } const tablo[] = {
        {"100", "100", Currency(), std::nullopt},
        {"100", "60", P("40"), std::nullopt},
        {"60", "100", std::nullopt, P("40")},
    };
    for (const auto& t : tablo) {
        KarZarar::TDonemToplamlari d;
        d.Gelir = P(t.Gelir);
        d.Gider = P(t.Gider);
        // Empty stock figures leave the account totals as the whole statement, so GelirToplami
        // equals the income given.
        const KarZarar::THesapOzeti h = KarZarar::Doldur({}, d);
        EXPECT_EQ(h.Kar, t.Kar);
        EXPECT_EQ(h.Zarar, t.Zarar);
        // Reading by field name must return the same optional as the member, including an empty
        // one.
        EXPECT_EQ(KarZarar::AlanDegeri(h, QStringLiteral("Kar")), t.Kar);
        EXPECT_EQ(KarZarar::AlanDegeri(h, QStringLiteral("GelirToplami")), P(t.Gelir));
    }
    // Pins the size of the name list, so adding or removing a field name has to be matched here.
    EXPECT_EQ(KarZarar::AlanAdlari().size(), 47);
}

TEST_F(KarZararTest, DaysAndTheDailyAndMonthlyResult) {
    struct {
        const char *Tarih1, *Tarih2;
        int Gun;
        const char *Gunluk, *Aylik;
    } const tablo[] = {
        {"2026-02-10", "2026-02-10", 1, "100", "3000"},
        {"2026-04-01", "2026-04-30", 30, "3.3333", "100"},
        {"2026-01-01", "2026-03-01", 60, "1.6667", "50"},
        {"2026-02-01", "2026-02-28", 28, "3.5714", "107.1429"}, // a short month: its monthly equivalent
    };
    for (const auto& t : tablo) {
        SCOPED_TRACE(t.Tarih1);
        const int n = KarZarar::GunSayisi(Gun(t.Tarih1), Gun(t.Tarih2));
        EXPECT_EQ(n, t.Gun);
        EXPECT_EQ(KarZarar::GunlukKarZarar(P("100"), n), P(t.Gunluk));
        EXPECT_EQ(KarZarar::AylikKarZarar(P("100"), n), P(t.Aylik));
    }
    // Zero days returns the amount unchanged instead of dividing by zero.
    EXPECT_EQ(KarZarar::GunlukKarZarar(P("100"), 0), P("100"));
}

} // namespace
