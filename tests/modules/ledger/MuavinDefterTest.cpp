// The subsidiary ledger, the voucher list and the voucher dialog's save on a firm-year database:
// typed vouchers for the edge cases, and invoices whose vouchers the save chain writes.
#include "modules/ledger/MuavinDefter.h"
#include "modules/ledger/MuhasebeFisleri.h"
#include "modules/ledger/YevmiyeKaydi.h"

#include "tests/modules/ledger/DefterEkranOrtami.h"

using namespace DefterEkranOrtami;
using FaturaOrnegi::Para;

namespace {

// Fixture for the tests below. It adds only a shorthand for reading one account's ledger; the
// database and the helpers that write vouchers and invoices come from the base and the shared
// environment.
class MuavinTest : public TDefterTesti {
protected:
    // Leaves out whatever a test doesn't care about: default dates set no limit, Tip 0 takes
    // integrated and non-integrated lines alike, and the carried-forward row is asked for unless
    // Devir is false.
    MuavinDefter::TMuavinDefteri Muavin(const char* Kod, TDateTime T1 = {}, TDateTime T2 = {}, int Tip = 0,
                                        bool Devir = true) {
        MuavinDefter::TMuavinSecenekleri s;
        s.HesapKodu = QString::fromUtf8(Kod);
        s.Tarih1 = T1;
        s.Tarih2 = T2;
        s.EntegreTipi = Tip;
        s.DevirBakiyesi = Devir;
        return MuavinDefter::Hazirla(Db(), s);
    }
};

// Flattens a ledger into one string, so a single comparison checks row order, amounts, running
// balance and side together. A row reads "code debit/credit balance" with B or A for the side; the
// balance itself carries no sign. The carried-forward row shows "Devir" in place of a code.
std::string Ozet(const MuavinDefter::TMuavinDefteri& d) {
    QStringList r;
    for (const auto& s : d.Satirlar)
        r << QStringLiteral("%1 %2/%3 %4%5")
                 .arg(s.Devir() ? QStringLiteral("Devir") : s.HesapKodu, s.Borc.toString(),
                      s.Alacak.toString(), s.Bakiye.toString(), s.BorcAlacak);
    return r.join(u',').toStdString();
}

} // namespace

TEST_F(MuavinTest, HesapVeAltHesaplariDevirVeYuruyenBakiye) {
    // The second argument is the day and the third the integration mark, null leaving the voucher
    // without a header. Accounts 1910, 19 and, below, 1911 90 are the near misses that a plain
    // prefix match on 191 would let in or confuse.
    Fis(1, 0, "T", {{"191", 100, 0}, {"1910", 7, 0}, {"19", 3, 0}, {"320", 0, 110}});
    Fis(2, 2, "T", {{"191 90 01", 0, 250}, {"1911 90", 9, 0}});
    // Written after voucher 2 but dated a day earlier, so the expected order follows the date and
    // not the order of entry: 100, then 100 + 40 = 140 B, then 140 - 250 = 110 A, then 110 - 5 =
    // 105 A.
    Fis(3, 1, "F", {{"191 90", 40, 0}});
    Fis(4, 3, nullptr, {{"191 90 01", 5, 0}});
    Fis(5, 1, "T", {{"191", 1000, 0}}, 55); // an opening entry
    // The account and every sub-account, none that merely begins with its characters; date order.
    EXPECT_EQ(Ozet(Muavin("191")), "191 100/0 100B,191 90 40/0 140B,191 90 01 0/250 110A,191 90 01 5/0 105A");
    // The carried-forward row: only with a start date and a non-zero balance; lines of the start
    // date are in the list, not in the balance.
    EXPECT_EQ(Ozet(Muavin("191", Gun(1))),
              "Devir 100/0 100B,191 90 40/0 140B,191 90 01 0/250 110A,191 90 01 5/0 105A");
    // Without the carried-forward row its 100 is also missing from the running balance, which
    // starts at zero: 40 B, then 210 A, then 205 A.
    EXPECT_EQ(Ozet(Muavin("191", Gun(1), {}, 0, false)),
              "191 90 40/0 40B,191 90 01 0/250 210A,191 90 01 5/0 205A");
    // The end date is inclusive: the line of day 1 is listed. Nothing lies before day 0, so no
    // carried-forward row appears although a start date is given.
    EXPECT_EQ(Ozet(Muavin("191", Gun(0), Gun(1))), "191 100/0 100B,191 90 40/0 140B");
    EXPECT_EQ(Ozet(Muavin("191 90 01", Gun(3))), "Devir 0/250 250A,191 90 01 5/0 245A");
    // An account with no lines in the period still gets its carried-forward row.
    EXPECT_EQ(Ozet(Muavin("320", Gun(1))), "Devir 0/110 110A");
    EXPECT_EQ(Ozet(Muavin("191 90", Gun(0))), "191 90 40/0 40B,191 90 01 0/250 210A,191 90 01 5/0 205A");
    // The integration choice, carried-forward balance included; a line without a header is not integrated.
    EXPECT_EQ(Ozet(Muavin("191", Gun(2), {}, MuavinDefter::ktEntegreli)),
              "Devir 100/0 100B,191 90 01 0/250 150A");
    // Non-integrated means marked "F" as well as having no header at all: 40 from voucher 3 plus 5
    // from voucher 4 gives 45.
    EXPECT_EQ(Ozet(Muavin("191", {}, {}, MuavinDefter::ktEntegresiz)), "191 90 40/0 40B,191 90 01 5/0 45B");
    // A blank code yields an empty ledger, not the lines of every account.
    EXPECT_TRUE(Muavin("  ").Satirlar.empty());
    const auto d = Muavin("191");
    // Debits are 100 + 40 + 5 = 145. Against credits of 250 the balance total is the bare
    // difference, 105, without a sign.
    EXPECT_EQ(d.ToplamBorc(), Currency(145));
    EXPECT_EQ(d.ToplamAlacak(), Currency(250));
    EXPECT_EQ(d.BakiyeToplami(), Currency(105));
    // A code's text reaches the query as a value only.
    EXPECT_TRUE(Muavin("191' OR '1'='1").Satirlar.empty());
    // Under LIKE, a % or _ inside an account code would act as a wildcard and pull in other
    // accounts.
    EXPECT_FALSE(MuavinDefter::SatirSorgusu({}).contains(QStringLiteral("LIKE")));
}

// The opening and closing kinds of other books stay out of the lines and the carried-forward sum;
// the kinds beside them are ordinary lines.
TEST_F(MuavinTest, AcilisVeKapanisTurleriSayilmaz) {
    int id = 10;
    // Each debit equals its kind number, so the running balance tells which kinds were counted: 54
    // + 56 + 68 + 73 = 251, with 55 and 69 to 72 left out.
    for (const int tur : {54, 55, 56, 68, 69, 70, 71, 72, 73})
        Fis(++id, 0, "T", {{"600", tur, 0}}, tur);
    Fis(++id, 2, "T", {{"600", 1, 0}});
    EXPECT_EQ(Ozet(Muavin("600")), "600 54/0 54B,600 56/0 110B,600 68/0 178B,600 73/0 251B,600 1/0 252B");
    EXPECT_EQ(Ozet(Muavin("600", Gun(1))), "Devir 251/0 251B,600 1/0 252B");
}

TEST_F(MuavinTest, IsaretYenidenOlusturmadaKalir) {
    const int id = Fatura("M-1", 0, {{"S18", Para("100.00"), Para("18.00")}}, {Para("18.00")}, "H");
    ASSERT_GT(id, 0);
    const QString onay =
        QStringLiteral("SELECT KULLANICI_ONAYI FROM MUHFISLISTE WHERE ISLEM_ID = %1").arg(id);
    EXPECT_EQ(Deger(onay).toStdString(), "F");
    // One call has to reach three places: the voucher header's approval, the document header and
    // each of the document's lines.
    MuavinDefter::EntegreDurumuYaz(Db(), QStringLiteral("E"), id);
    EXPECT_EQ(Deger(onay).toStdString(), "T");
    EXPECT_EQ(Deger(QStringLiteral("SELECT ENTEGRE_EDILSIN FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id))
                  .toStdString(),
              "E");
    EXPECT_EQ(
        Deger(QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1 AND ENTEGRE_EDILSIN <> 'E'")
                  .arg(id))
            .toStdString(),
        "0");
    // Building the voucher again must take the mark from the document; falling back to "F" here
    // would silently undo the user's choice.
    BelgeEntegrasyonu::BelgeEntegrasyonuYap(Db(), id);
    EXPECT_EQ(Deger(onay).toStdString(), "T");
    const auto d = Muavin("600", {}, {}, MuavinDefter::ktEntegreli);
    ASSERT_EQ(d.Satirlar.size(), 1u);
    EXPECT_EQ(d.Satirlar[0].KullaniciOnayi.toStdString(), "T");
    EXPECT_EQ(d.Satirlar[0].IslemID, id);
    MuavinDefter::EntegreDurumuYaz(Db(), QStringLiteral("H"), id);
    BelgeEntegrasyonu::BelgeEntegrasyonuYap(Db(), id);
    EXPECT_EQ(Deger(onay).toStdString(), "F");
    EXPECT_TRUE(Muavin("600", {}, {}, MuavinDefter::ktEntegreli).Satirlar.empty());
}

TEST_F(MuavinTest, FisListesiTutmayanVeOlusmamisFisler) {
    Fis(1, 0, "T", {{"100", 100, 0}, {"600", 0, 100}});
    // Credits become 100.0001 against debits of 100, so even a difference in the fourth decimal
    // must be reported.
    BelgeTest::Calistir(Db(),
                        {QStringLiteral("INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK) "
                                        "VALUES (1, DATE '2024-03-01', '600', 0, 0.0001)")});
    // A header without lines is listed with empty totals and isn't reported as unbalanced. Voucher
    // 3 below is the reverse, lines without a header, and doesn't appear in the list.
    Fis(2, 1, "T", {}, 12);
    Fis(3, 1, nullptr, {{"100", 1, 1}}, 13);
    MuhasebeFisleri::TFisListesiSecenekleri s;
    s.KullaniciOnayi.clear();
    auto f = MuhasebeFisleri::Fisler(Db(), s);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].HataDurumu.toStdString(), "Borç/Alacak Tutmuyor");
    EXPECT_FALSE(f[0].Matrah.has_value());
    EXPECT_EQ(f[1].IslemID, 2);
    EXPECT_TRUE(f[1].HataDurumu.isEmpty());
    EXPECT_FALSE(f[1].Borc.has_value());
    EXPECT_EQ(f[1].KDVTuru.toStdString(), "HES KDV");
    EXPECT_EQ(MuhasebeFisleri::KDVTuru(14).toStdString(), "IND KDV");
    s.KDVTuru = QStringLiteral("HES KDV");
    EXPECT_EQ(MuhasebeFisleri::Fisler(Db(), s).size(), 2u);
    s.KDVTuru = QStringLiteral("IND KDV");
    EXPECT_TRUE(MuhasebeFisleri::Fisler(Db(), s).empty());
    s.KDVTuru.clear();
    s.KDVliKayitlar = true;
    EXPECT_TRUE(MuhasebeFisleri::Fisler(Db(), s).empty());

    // An invoice whose voucher is deleted is missing; building it again empties the list.
    BelgeTest::Calistir(Db(),
                        {QStringLiteral("DELETE FROM MUHFISI"), QStringLiteral("DELETE FROM MUHFISLISTE")});
    const int id = Fatura("L-1", 0, {{"S18", Para("100.00"), Para("18.00")}}, {Para("18.00")});
    ASSERT_GT(id, 0);
    EXPECT_TRUE(MuhasebeFisleri::OlusmamisIslemler(Db()).empty());
    // Back to the default choices; the KDVliKayitlar filter set above would otherwise still apply.
    s = {};
    f = MuhasebeFisleri::Fisler(Db(), s);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_TRUE(f[0].HataDurumu.isEmpty());
    EXPECT_TRUE(f[0].Matrah.has_value());
    EXPECT_EQ(f[0].Unvani.toStdString(), "ABC LTD");
    {
        // The deletion runs in the caller's transaction, so it must be committed before the list
        // below, which is given only the database, is read.
        fb::Transaction tr(&Db());
        tr.StartTransaction();
        BelgeEntegrasyonu::BelgeEntegrasyonunuSil(Db(), tr, id);
        tr.Commit();
    }
    auto o = MuhasebeFisleri::OlusmamisIslemler(Db());
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].IslemID, id);
    EXPECT_EQ(o[0].EntegreEdilsin.toStdString(), "E");
    EXPECT_EQ(o[0].Tutar, Para("118.00"));
    BelgeEntegrasyonu::BelgeEntegrasyonuYap(Db(), id);
    EXPECT_TRUE(MuhasebeFisleri::OlusmamisIslemler(Db()).empty());
    // Null KOD, the opening entry and a zero amount are never missing.
    BelgeTest::Calistir(
        Db(),
        {QStringLiteral(
             "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, KOD, TUTAR) VALUES (9001, 13, NULL, 5)"),
         QStringLiteral(
             "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, KOD, TUTAR) VALUES (9002, 13, 'Açılış', 5)"),
         QStringLiteral(
             "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, KOD, TUTAR) VALUES (9003, 13, '0', 0)"),
         QStringLiteral(
             "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, KOD, TUTAR) VALUES (9004, 16, '0', 5)")});
    // Row 9004 has a KOD and an amount; its kind, 16, is what sets it apart from the three others.
    EXPECT_TRUE(MuhasebeFisleri::OlusmamisIslemler(Db()).empty());
}

TEST_F(MuavinTest, YevmiyeKaydiTutmazsaReddedilirTutarsaYazilir) {
    const int id = Fatura("Y-1", 0, {{"S18", Para("100.00"), Para("18.00")}}, {Para("18.00")});
    ASSERT_GT(id, 0);
    const auto oku = [&] { return YevmiyeKaydi::SatirlariOku(Db(), id); };
    auto satirlar = oku();
    ASSERT_EQ(satirlar.size(), 3u);
    const QString toplam =
        QStringLiteral("SELECT SUM(BORC), SUM(ALACAK) FROM MUHFISI WHERE ISLEM_ID = %1").arg(id);
    const QString once = Deger(toplam);
    // The corrections cover every line of the voucher and are reused for both saves, so the second
    // one still carries the raised debit and the new text of the refused first.
    std::vector<YevmiyeKaydi::TSatirDuzeltmesi> d;
    for (const auto& s : satirlar)
        d.push_back({s.ID, s.Aciklama, s.Borc, s.Alacak});
    // Debit raised on one line only: refused, nothing written.
    for (auto& x : d)
        if (x.Borc > Currency()) x.Borc += Para("0.01");
    d[0].Aciklama = QStringLiteral("Düzeltildi");
    EXPECT_EQ(YevmiyeKaydi::Kaydet(Db(), id, d), YevmiyeKaydi::ksTutmuyor);
    EXPECT_EQ(Deger(toplam), once);
    EXPECT_EQ(
        Deger(QStringLiteral("SELECT COUNT(*) FROM MUHFISI WHERE ACIKLAMA = 'Düzeltildi'")).toStdString(),
        "0");
    // The credit raised as well: stored, the header follows, the voucher stays the document's.
    for (auto& x : d)
        if (x.Alacak > Currency()) {
            // Only the first credit line is raised. Raising both would give credits of 118.02
            // against debits of 118.01, and the save would be refused again.
            x.Alacak += Para("0.01");
            break;
        }
    EXPECT_EQ(YevmiyeKaydi::Kaydet(Db(), id, d), YevmiyeKaydi::ksKaydedildi);
    EXPECT_EQ(Deger(toplam).toStdString(), "118,01|118,01");
    EXPECT_EQ(
        Deger(QStringLiteral("SELECT ACIKLAMA, FIS_TOPLAMI, DEGISTI FROM MUHFISLISTE WHERE ISLEM_ID = %1")
                  .arg(id))
            .toStdString(),
        "Düzeltildi|118,01|T");
    // A zero amount is left empty.
    satirlar = oku();
    for (const auto& s : satirlar)
        EXPECT_TRUE(s.Borc == Currency() || s.Alacak == Currency());
    // BORC = 0 doesn't match NULL, so a count of zero shows that the empty side is stored as NULL,
    // while the reading above still returns it as a zero amount.
    EXPECT_EQ(Deger(QStringLiteral("SELECT COUNT(*) FROM MUHFISI WHERE ISLEM_ID = %1 AND BORC = 0").arg(id))
                  .toStdString(),
              "0");
    // The voucher list and the subsidiary ledger show the stored voucher.
    const auto f = MuhasebeFisleri::Fisler(Db(), {});
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].Borc, std::optional<Currency>(Para("118.01")));
    EXPECT_TRUE(f[0].HataDurumu.isEmpty());
    // The extra 0.01 went to the sales line, 100.00 becoming 100.01, and the ledger for 600 finds
    // it on the sub-account 600 18.
    EXPECT_EQ(Ozet(Muavin("600")), "600 18 0/100,01 100,01A");
}
