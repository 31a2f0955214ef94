// The association's chart of accounts and business book: levels, adding and deleting accounts,
// entries replaced under their id, the monthly totals and the trial balance.
#include "modules/members/UyeDefterleri.h"
#include "core/schema/FirmaTohumlari.h"
#include "tests/modules/members/UyeOrtami.h"

using namespace UyeTest;
using namespace UyeDefterleri;

namespace {

class UyeDefterTesti : public TUyeTesti {
protected:
    // Rebuilds the chart from the seed for each test, since the tests add and delete accounts and
    // count on seeded codes.
    void SetUp() override {
        TUyeTesti::SetUp();
        Calistir(Db(), {"DELETE FROM UYEHESAPPLANI"});
        FirmaTohumlari::UyeHesapPlaniOlustur(Db());
    }
    // Saves a new entry and returns the id IsletmeKaydet gave it, which a test needs to read the
    // entry back.
    int Giris(const QString& Kod, TDateTime Tarih, Currency Tutar, Currency Kdv = Currency()) {
        TIsletmeKaydi k;
        k.HesapKodu = Kod;
        k.Tarih = Tarih;
        k.BelgeNo = QStringLiteral("1");
        k.Aciklama = QStringLiteral("giriş");
        k.Matrah = Tutar;
        k.Kdv = Kdv;
        return IsletmeKaydet(Db(), *fSayac, k);
    }
};

TEST_F(UyeDefterTesti, ChartLevelsSubAccountsAndChanges) {
    const auto plan = HesapPlani(Db());
    ASSERT_FALSE(plan.empty());
    EXPECT_EQ(plan.front().Kod, QStringLiteral("2"));
    // The level depends on the second code too: when it continues the first, the first is a
    // parent, hsGrup for 2 and hsAna for 100. When it is a sibling (2 01 02 after 2 01 01) or
    // empty, the first is hsMuavin.
    EXPECT_EQ(HesapSeviyesi(QStringLiteral("2"), QStringLiteral("2 01")), hsGrup);
    EXPECT_EQ(HesapSeviyesi(QStringLiteral("100"), QStringLiteral("100 01")), hsAna);
    EXPECT_EQ(HesapSeviyesi(QStringLiteral("2 01 01"), QStringLiteral("2 01 02")), hsMuavin);
    EXPECT_EQ(HesapSeviyesi(QStringLiteral("3 08"), QString()), hsMuavin);
    EXPECT_TRUE(MuavinMi(Db(), QStringLiteral("2 01 01")));
    EXPECT_FALSE(MuavinMi(Db(), QStringLiteral("2 01")));
    EXPECT_FALSE(MuavinMi(Db(), QStringLiteral("9 99")));
    EXPECT_EQ(HesapPlani(Db(), QStringLiteral("üye ödenti")).size(), 1u);

    // HesapEkle returns the reason for a refusal and an empty text on success. Refused here are a
    // code already in the chart and one whose parent, 2 99, does not exist.
    EXPECT_TRUE(HesapEkle(Db(), QStringLiteral("2 02"), QStringLiteral("X"))
                    .startsWith(QStringLiteral("Belirttiğiniz hesap kodu daha önceden")));
    EXPECT_TRUE(HesapEkle(Db(), QStringLiteral("2 99 01"), QStringLiteral("X"))
                    .contains(QStringLiteral("üst hesabı")));
    EXPECT_TRUE(HesapEkle(Db(), QStringLiteral("2 02 01"), QStringLiteral("AYLIK")).isEmpty());
    // 2 02 stopped being a lowest-level account when 2 02 01 was added under it.
    EXPECT_FALSE(MuavinMi(Db(), QStringLiteral("2 02")));
    // An account with children or postings stays.
    EXPECT_FALSE(HesapSil(Db(), QStringLiteral("2 02")));
    // 2 02 01 has no children, so this posting alone is what keeps it from being deleted.
    Giris(QStringLiteral("2 02 01"), Gun(2026, 1, 1), Currency(5));
    EXPECT_FALSE(HesapSilinemezNedeni(Db(), QStringLiteral("2 02 01")).isEmpty());
    EXPECT_FALSE(HesapSil(Db(), QStringLiteral("2 02 01")));
    EXPECT_TRUE(HesapSil(Db(), QStringLiteral("3 08")));
}

TEST_F(UyeDefterTesti, EntriesAreReplacedUnderTheirIdAndTypedByAccount) {
    const int id = Giris(QStringLiteral("3 02"), Gun(2026, 1, 5), Currency(100), Currency(18));
    EXPECT_EQ(D("SELECT ISLEM_TIPI, TOPLAM FROM UYEISLETME").toStdString(), "1|118");
    // The record read back carries its id, which makes the next save replace the entry instead of
    // adding one.
    TIsletmeKaydi k = IsletmeOku(Db(), id);
    k.HesapKodu = QStringLiteral("2 05");
    EXPECT_EQ(IsletmeKaydet(Db(), *fSayac, k), id);
    // The query has no WHERE, so a leftover old row would show up in the joined text. The type
    // went from 1 to 0 because the account moved from 3 02 to 2 05.
    EXPECT_EQ(S("SELECT ISLEM_ID, ISLEM_TIPI FROM UYEISLETME").join(u',').toStdString(),
              QString::number(id).toStdString() + "|0");
    TIsletmeKaydi bos;
    // Eksik names one missing field at a time, the account code before the others; with all but
    // the amount filled in, it names the amount.
    EXPECT_EQ(Eksik(bos), QStringLiteral("Hesap Kodu"));
    bos.HesapKodu = QStringLiteral("2 05");
    bos.Tarih = Gun(2026, 1, 1);
    bos.BelgeNo = QStringLiteral("1");
    bos.Aciklama = QStringLiteral("a");
    EXPECT_EQ(Eksik(bos), QStringLiteral("Tutar"));
    EXPECT_EQ(IslemTipi(QStringLiteral("3 01")), 1);
}

TEST_F(UyeDefterTesti, TrialBalanceAddsIntoEveryParentOnce) {
    Giris(QStringLiteral("2 01 01"), Gun(2026, 1, 5), Currency(100));
    Giris(QStringLiteral("3 04 02"), Gun(2026, 2, 5), Currency(40));
    Giris(QStringLiteral("2 77"), Gun(2026, 2, 6), Currency(7)); // not in the chart
    TMizan m = Mizan(Db(), TDateTime(), TDateTime());
    QStringList r;
    for (const auto& s : m.Satirlar)
        r << s.HesapKodu + u'|' + QString::number(s.Gelir.toDouble()) + u'|' +
                 QString::number(s.Gider.toDouble()) + u'|' + QString::number(s.Durum);
    // Each row is code|income|expense|Durum. The 100 on 2 01 01 is added once to 2 01 and once to
    // 2. The 7 on 2 77 has no row of its own but still reaches 2, giving 100 + 7 = 107.
    EXPECT_EQ(r.join(u',').toStdString(),
              "2|107|0|1,2 01|100|0|2,2 01 01|100|0|0,3|0|40|1,3 04|0|40|2,3 04 02|0|40|0");
    // The total counts each posting once; adding up the income of all the rows would give 107 +
    // 100 + 100 = 307.
    EXPECT_EQ(m.GelirToplami, Currency(107));
    EXPECT_EQ(m.GiderToplami, Currency(40));
    // With the last argument true the balance has more rows than the accounts that carry amounts.
    EXPECT_GT(Mizan(Db(), TDateTime(), TDateTime(), true).Satirlar.size(), m.Satirlar.size());
    // From the first of February the 100 of January drops out and only the 7 is left.
    EXPECT_EQ(Mizan(Db(), Gun(2026, 2, 1), TDateTime()).GelirToplami, Currency(7));

    const auto ay = AyToplamlari(Db(), TDateTime(), TDateTime());
    ASSERT_EQ(ay.size(), 2u);
    // Months come in order, so index 1 is February, with income 7 and expense 40.
    EXPECT_EQ(ay[1].Ay, 2);
    EXPECT_EQ(ay[1].Gelir, Currency(7));
    EXPECT_EQ(ay[1].Gider, Currency(40));
    EXPECT_EQ(AyAdi(2), QStringLiteral("Şubat"));
    TDefterSuzgeci f;
    f.IslemTipi = 1;
    // Type 1 picks the one expense entry, 3 04 02; an empty filter returns all three.
    EXPECT_EQ(Defter(Db(), f).size(), 1u);
    EXPECT_EQ(Defter(Db(), {}).size(), 3u);
}

} // namespace
