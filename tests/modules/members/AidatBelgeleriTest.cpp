// Dues documents through the save chain with the program's ledger: accruals, receipts with their
// business-book row, the opening balance, balances and movements, the bulk accrual, the lists and
// the unpaid dues.
#include "modules/members/AidatBelgeleri.h"
#include "modules/members/AidatListeleri.h"
#include "modules/members/OdenmemisAidatlar.h"
#include "modules/members/TopluTahakkuk.h"
#include "tests/modules/members/UyeOrtami.h"

using namespace UyeTest;
using namespace AidatBelgeleri;

namespace {

// An empty start date asks for the whole history, so Hareketler then returns no carried-forward
// row. A UyeNo of 0 reads the lines of all members.
THareketSuzgeci Suzgec(int UyeNo, TDateTime Baslangic = {}) {
    THareketSuzgeci f;
    f.UyeNo = UyeNo;
    f.Baslangic = Baslangic;
    return f;
}

AidatListeleri::TListeSuzgeci ListeSuzgeci(int UyeNo) {
    AidatListeleri::TListeSuzgeci f;
    f.UyeNo = UyeNo;
    return f;
}

// Fixture for the tests below. It adds one till to what TUyeTesti prepares, a builder for
// documents and a check on vouchers. The tests save through fZincir and then read the tables back
// with plain SQL, so they check the stored rows as well as the returned values.
class AidatTesti : public TUyeTesti {
protected:
    void SetUp() override {
        TUyeTesti::SetUp();
        // The base set-up has to come first, since this writes through Db(). Clearing KASA leaves
        // K1 as the only till, and its account code 100 01 is what the debit line of a receipt is
        // expected to carry.
        Calistir(Db(),
                 {"DELETE FROM KASA", "INSERT INTO KASA (KASA_KODU, KASA_ADI, MUHASEBE_KODU) VALUES ('K1', "
                                      "'MERKEZ KASA', '100 01')"});
    }
    // Builds an unsaved document, kind 60 being a receipt and 61 an accrual. Vade and Donem stay
    // unset, so a test that needs them sets them itself. Without a number, No is a null string.
    TAidatBelgesi Belge(int Kod, int UyeNo, TDateTime Tarih, Currency Tutar, const QString& No = QString()) {
        TAidatBelgesi b;
        b.IslemKodu = Kod;
        b.UyeNo = UyeNo;
        b.Tarih = Tarih;
        b.Tutar = Tutar;
        b.BelgeNo = No;
        b.KasaKod = QStringLiteral("K1");
        b.Aciklama = Kod == 60 ? QStringLiteral("tahsilat") : QStringLiteral("aidat");
        return b;
    }
    // Debits less credits of the document's voucher, and its line count.
    QString Fis(int IslemID) {
        // The result is one text with the columns joined by a bar: "2|0" means two lines whose
        // debits and credits cancel out.
        return D("SELECT COUNT(*), SUM(BORC) - SUM(ALACAK) FROM MUHFISI WHERE ISLEM_ID = " +
                 QString::number(IslemID));
    }
};

TEST_F(AidatTesti, AccrualThenReceiptWithBookRowVouchersAndBalances) {
    Uye(1, "11111111111");
    TAidatBelgesi t = Belge(61, 1, Gun(2026, 1, 10), Currency(150), QStringLiteral("1"));
    const int tid = Kaydet(*fZincir, Db(), t);
    TAidatBelgesi r = Belge(60, 1, Gun(2026, 2, 1), Currency(100), QStringLiteral("7"));
    const int rid = Kaydet(*fZincir, Db(), r);
    const QString st = QString::number(tid), sr = QString::number(rid);

    // No due date was set on the accrual, yet its lines carry the document date as VADE. The
    // member's line, table code 34, takes the debit, and a line with table code 0 takes the
    // matching credit.
    EXPECT_EQ(S("SELECT TABLO_KODU, BORC, ALACAK, VADE FROM ISLEMLER WHERE ISLEM_ID = " + st + " ORDER BY ID")
                  .join(u',')
                  .toStdString(),
              "34|150|0|10.01.2026,0|0|150|10.01.2026");
    // A receipt turns the sides round: the till is debited under its own account code, and the
    // member is credited under 131 followed by the identity number given to Uye().
    EXPECT_EQ(S("SELECT TABLO_KODU, BORC, ALACAK, MUHASEBE_KODU FROM ISLEMLER WHERE ISLEM_ID = " + sr +
                " ORDER BY ID")
                  .join(u',')
                  .toStdString(),
              "2|100|0|100 01,34|0|100|131 11111111111");
    // There is no WHERE here on purpose: a single row proves that the receipt wrote its book row
    // and that the accrual wrote none.
    EXPECT_EQ(S("SELECT ISLEM_TIPI, HESAP_KODU, BELGE_NO, MATRAH, KDV, TOPLAM FROM UYEISLETME")
                  .join(u',')
                  .toStdString(),
              "0|2 02|7|100|0|100");
    EXPECT_EQ(Fis(rid).toStdString(), "2|0");
    EXPECT_EQ(Fis(tid).toStdString(), "2|0");

    EXPECT_EQ(Bakiye(Db(), 1), Currency(50));
    // The balance runs from row to row: 150 after the accrual, then 150 - 100 = 50 after the
    // receipt.
    const auto h = Hareketler(Db(), Suzgec(1));
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0].Bakiye, Currency(150));
    EXPECT_EQ(h[1].Bakiye, Currency(50));
    EXPECT_EQ(h[1].IslemTurAdi, IslemKoduMetni(ikAlindiBelgesi));
    // Only the positive balance gets the caption; the negative one is expected as a bare number.
    EXPECT_EQ(BakiyeMetni(Currency(50)), QStringLiteral("Bakiyesi : 50,00"));
    EXPECT_EQ(BakiyeMetni(Currency(-30)), QStringLiteral("-30,00"));
    // Before the receipt the member owed its amount more; before the accrual, less.
    EXPECT_EQ(OncekiBakiye(Currency(50), Currency(100), ikAlindiBelgesi), Currency(150));
    EXPECT_EQ(OncekiBakiye(Currency(150), Currency(150), ikAidatTahakkuku), Currency());

    // Saved again: the same id, one book row, history kinds 0 then 1.
    r.Tutar = Currency(120);
    EXPECT_EQ(Kaydet(*fZincir, Db(), r), rid);
    EXPECT_EQ(S("SELECT TOPLAM FROM UYEISLETME").join(u',').toStdString(), "120");
    EXPECT_EQ(
        S("SELECT ISLEM_TIPI FROM LOG WHERE ISLEM_ID = " + sr + " ORDER BY ID").join(u',').toStdString(),
        "0,1");

    // Saved as a new receipt: its own book row; the first stays.
    TAidatBelgesi kopya = r;
    // The last argument asks for a new document although kopya is a copy of one already saved, so
    // a new id comes back and the first receipt is not overwritten.
    const int kid = Kaydet(*fZincir, Db(), kopya, true);
    EXPECT_NE(kid, rid);
    EXPECT_EQ(D("SELECT COUNT(*) FROM UYEISLETME").toStdString(), "2");

    // Deleting removes header, lines and book row with a history row of kind 2.
    EXPECT_TRUE(Sil(*fZincir, Db(), rid));
    // RDB$DATABASE is Firebird's one-row system table, used here to get the four counts in a
    // single row. The voucher lines in MUHFISI must be gone as well.
    EXPECT_EQ(D("SELECT (SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_ID = " + sr +
                "), (SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = " + sr +
                "), (SELECT COUNT(*) FROM UYEISLETME WHERE ISLEM_ID = " + sr +
                "), (SELECT COUNT(*) FROM MUHFISI WHERE ISLEM_ID = " + sr + ") FROM RDB$DATABASE")
                  .toStdString(),
              "0|0|0|0");
    // The history rows of the earlier saves outlive the document, so the highest kind is the one
    // to look at.
    EXPECT_EQ(D("SELECT MAX(ISLEM_TIPI) FROM LOG WHERE ISLEM_ID = " + sr).toStdString(), "2");
}

// Makes the book insert fail in the middle of a save and checks that the error reaches the caller
// and that no lines of the receipt stay behind.
TEST_F(AidatTesti, AReceiptWhoseBookRowFailsIsNotStored) {
    Uye(1, "11111111111");
    // The exception is created before the trigger that names it and dropped after it, because
    // Firebird refuses to drop an object another one depends on. Only the number HATA sets the
    // trigger off.
    Calistir(Db(),
             {"CREATE EXCEPTION TEST_DEFTER_HATASI 'defter'",
              "CREATE TRIGGER TEST_DEFTER FOR UYEISLETME BEFORE INSERT AS BEGIN IF (NEW.BELGE_NO = 'HATA') "
              "THEN EXCEPTION TEST_DEFTER_HATASI; END"});
    TAidatBelgesi r = Belge(60, 1, Gun(2026, 2, 1), Currency(100), QStringLiteral("HATA"));
    EXPECT_ANY_THROW(Kaydet(*fZincir, Db(), r));
    // EXPECT_ANY_THROW does not end the test when it fails, so the trigger and the exception are
    // dropped in that case too.
    Calistir(Db(), {"DROP TRIGGER TEST_DEFTER", "DROP EXCEPTION TEST_DEFTER_HATASI"});
    EXPECT_EQ(D("SELECT COUNT(*) FROM ISLEMLER").toStdString(), "0");
}

TEST_F(AidatTesti, DeletedDocumentsAndOtherRowsLeaveTheBalance) {
    Uye(1, "11111111111");
    // Both rows are written straight to the table and each misses one condition: 900 has the
    // member table code 34 but kind 66, while 901 has kind 61 but table code 0. If they counted,
    // the balance would be 100 + 500 + 70 = 670 and not 100.
    Calistir(
        Db(),
        {"INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, TARIH, BORC) VALUES (900, 66, 34, "
         "'1', '2026-01-01', 500)",
         "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, TARIH, BORC) VALUES (901, 61, 0, "
         "'1', '2026-01-01', 70)"});
    TAidatBelgesi t = Belge(61, 1, Gun(2026, 1, 10), Currency(100));
    Kaydet(*fZincir, Db(), t);
    EXPECT_EQ(Bakiye(Db(), 1), Currency(100));
    EXPECT_EQ(Hareketler(Db(), Suzgec(1)).size(), 1u);
}

TEST_F(AidatTesti, MovementsCarryForwardBeforeTheStartDate) {
    Uye(1, "11111111111");
    Uye(2, "22222222222");
    // Only the first element names std::tuple, and the list takes its type from it. Member 1 gets
    // +150, -100 and -80 in January, February and March; member 2 gets +10 in March.
    for (auto [no, ay, kod, tutar] :
         {std::tuple{1, 1, 61, 150}, {1, 2, 60, 100}, {1, 3, 60, 80}, {2, 3, 61, 10}}) {
        TAidatBelgesi b = Belge(kod, no, Gun(2026, ay, 5), Currency(tutar), QString::number(ay));
        Kaydet(*fZincir, Db(), b);
    }
    // January lies before the start date and is folded into one opening row of 150. The February
    // and March lines follow and continue from it: 150 - 100 = 50, then 50 - 80 = -30.
    auto h = Hareketler(Db(), Suzgec(1, Gun(2026, 2, 1)));
    ASSERT_EQ(h.size(), 3u);
    EXPECT_TRUE(h[0].Devir);
    EXPECT_EQ(h[0].Borc, Currency(150));
    EXPECT_EQ(h[1].Bakiye, Currency(50));
    EXPECT_EQ(h[2].Bakiye, Currency(-30));
    // No earlier lines for member 2: no carried-forward row; for everybody always one.
    EXPECT_FALSE(Hareketler(Db(), Suzgec(2, Gun(2026, 2, 1))).front().Devir);
    EXPECT_TRUE(Hareketler(Db(), Suzgec(0, Gun(2025, 1, 1))).front().Devir);
    // A cancel stops the reading with the rows read so far.
    int n = 0;
    // Returning true stops the reading here. The second call does so, and two rows come back out
    // of the four lines stored.
    EXPECT_EQ(Hareketler(Db(), {}, [&n] { return ++n == 2; }).size(), 2u);
}

TEST_F(AidatTesti, OpeningBalanceIsReplacedAndStrayRowsGo) {
    Uye(4, "44444444444");
    // A header of kind 55 with no lines, which the next save of this member's opening balance has
    // to clear away.
    Calistir(Db(), {"INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, UYE_NO) VALUES (800, 55, '4')"});
    TAcilisBakiyesi a;
    a.Tarih = Gun(2026, 1, 1);
    // Type 1 is a credit balance, so 40 lowers the member's balance to -40; type 0 further down is
    // a debit and gives +40.
    a.BakiyeTipi = 1;
    a.Tutar = Currency(40);
    const int id = AcilisBakiyesiKaydet(*fZincir, Db(), 4, a);
    EXPECT_GT(id, 0);
    EXPECT_EQ(D("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_ID = 800").toStdString(), "0");
    const TAcilisBakiyesi o = AcilisBakiyesiOku(Db(), 4);
    EXPECT_EQ(o.IslemID, id);
    EXPECT_EQ(o.BakiyeTipi, 1);
    EXPECT_EQ(Bakiye(Db(), 4), Currency(-40));
    a.BakiyeTipi = 0;
    // Saving again replaces the opening balance under the same id. A second document would have
    // netted -40 and +40 to zero.
    EXPECT_EQ(AcilisBakiyesiKaydet(*fZincir, Db(), 4, a), id);
    EXPECT_EQ(Bakiye(Db(), 4), Currency(40));
    a.Tutar = Currency();
    // A zero amount removes the opening balance. "None" then looks different on the two sides:
    // saving returns 0, while reading gives an IslemID of -1.
    EXPECT_EQ(AcilisBakiyesiKaydet(*fZincir, Db(), 4, a), 0);
    EXPECT_EQ(D("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU = 55").toStdString(), "0");
    EXPECT_EQ(AcilisBakiyesiOku(Db(), 4).IslemID, -1);
}

TEST_F(AidatTesti, BulkAccrualChargesActiveMembersEachWithAVoucher) {
    // Member 1 pays 1200 a year (type 1), so one month is 100; member 2 pays 50 a month (type 0).
    // Member 3 has the last flag set and is left out altogether. Member 4 has no amount: counted
    // among the members, but given no document. Hence three members and two documents.
    Uye(1, "11111111111", QStringLiteral("A"), Currency(1200), 1);
    Uye(2, "22222222222", QStringLiteral("B"), Currency(50), 0);
    Uye(3, "33333333333", QStringLiteral("C"), Currency(50), 0, true);
    Uye(4, "44444444444", QStringLiteral("D"), Currency(), 0);
    TopluTahakkuk::TTopluTahakkukBilgisi b;
    b.Tarih = Gun(2026, 3, 1);
    b.Donem = QStringLiteral("2026-03");
    b.Aciklama = QStringLiteral("Mart aidatı");
    const auto r = TopluTahakkuk::Calistir(*fZincir, Db(), b);
    EXPECT_EQ(r.UyeSayisi, 3);
    EXPECT_EQ(r.BelgeSayisi, 2);
    EXPECT_EQ(S("SELECT UYE_NO, TUTAR, KOD FROM ISLEMLISTE ORDER BY UYE_NO").join(u',').toStdString(),
              "1|100|2026-03,2|50|2026-03");
    // No document number on the documents; their history rows carry the period code as one.
    EXPECT_EQ(S("SELECT COALESCE(BELGE_NO, '') FROM ISLEMLISTE").join(u',').toStdString(), ",");
    EXPECT_EQ(
        S("SELECT BELGENO, ACIKLAMA FROM LOG WHERE BELGE_TIPI = 61 ORDER BY ID").join(u',').toStdString(),
        "2026-03|Mart aidatı,2026-03|Mart aidatı");
    EXPECT_EQ(D("SELECT COUNT(*) FROM ISLEMLISTE H WHERE EXISTS (SELECT 1 FROM MUHFISI M WHERE M.ISLEM_ID = "
                "H.ISLEM_ID)")
                  .toStdString(),
              "2");
    // A stop after the first member keeps what was written.
    const auto iptal = TopluTahakkuk::Calistir(*fZincir, Db(), b, [](int Sira, int) { return Sira < 2; });
    EXPECT_TRUE(iptal.Iptal);
    EXPECT_EQ(iptal.BelgeSayisi, 1);

    using TopluTahakkuk::UyeTutari;
    // The arguments are the member's amount, its type, the number of months and a fixed amount. A
    // yearly amount is divided by 12 and a monthly one multiplied by the months, zero months count
    // as one, and a fixed amount that is not zero takes the place of the member's own.
    EXPECT_EQ(UyeTutari(Currency(1200), 1, 12, Currency()), Currency(1200));
    EXPECT_EQ(UyeTutari(Currency(50), 0, 3, Currency()), Currency(150));
    EXPECT_EQ(UyeTutari(Currency(50), 0, 0, Currency()), Currency(50));
    EXPECT_EQ(UyeTutari(Currency(50), 1, 1, Currency(75)), Currency(75));
    EXPECT_EQ(UyeTutari(Currency(100), 1, 1, Currency()), Currency::fromRaw(83300)); // 8.3333 → 8.33
}

TEST_F(AidatTesti, UnpaidDuesMatchPaymentsToTheOldestDebts) {
    Uye(1, "11111111111");
    for (int ay : {1, 2, 3}) {
        TAidatBelgesi b = Belge(61, 1, Gun(2026, ay, 1), Currency(100));
        b.Vade = Gun(2026, ay, 1);
        b.Donem = QString::number(ay);
        Kaydet(*fZincir, Db(), b);
    }
    // The payment of 150 closes January's 100 and leaves 50 for February, so February stays open
    // with 50 and March with its full 100.
    TAidatBelgesi p = Belge(60, 1, Gun(2026, 3, 10), Currency(150), QStringLiteral("1"));
    Kaydet(*fZincir, Db(), p);
    OdenmemisAidatlar::TKriterler k;
    k.HesapTarihi = Gun(2026, 3, 31);
    k.YillikFaizOrani = 12;
    auto a = OdenmemisAidatlar::AcikAidatlar(Db(), k);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].Donem, QStringLiteral("2"));
    EXPECT_EQ(a[0].Borc, Currency(50));
    EXPECT_EQ(a[1].Donem, QStringLiteral("3"));
    EXPECT_EQ(a[1].Borc, Currency(100));
    EXPECT_EQ(a[1].GunFarki, 30);
    // 100 at 12 percent over 30 of 365 days is 0.9863. The raw value counts ten-thousandths, so
    // interest keeps four decimals, whereas the monthly share of yearly dues is rounded to two.
    EXPECT_EQ(a[1].Faiz, Currency::fromRaw(9863));
    // Before a line is due it carries no interest; after the reckoning date nothing counts.
    k.HesapTarihi = Gun(2026, 2, 15);
    a = OdenmemisAidatlar::AcikAidatlar(Db(), k);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[1].Borc, Currency(100));
    k.HesapTarihi = Gun(2026, 3, 5);
    a = OdenmemisAidatlar::AcikAidatlar(Db(), k);
    EXPECT_EQ(a.size(), 3u);
    // Three days before the due date the interest is zero, not a negative amount.
    EXPECT_EQ(OdenmemisAidatlar::GecikmeFaizi(Currency(100), 12, 365, -3), Currency());
    // A credit balance only when asked, with credit lines.
    TAidatBelgesi fazla = Belge(60, 1, Gun(2026, 3, 11), Currency(400), QStringLiteral("2"));
    Kaydet(*fZincir, Db(), fazla);
    k.HesapTarihi = Gun(2026, 3, 31);
    EXPECT_TRUE(OdenmemisAidatlar::AcikAidatlar(Db(), k).empty());
    k.AlacakBakiyesi = true;
    a = OdenmemisAidatlar::AcikAidatlar(Db(), k);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].Alacak, Currency(250));
    // Each member's lines are matched on their own: a second member's debt, with a line of no due
    // date, comes after the first member's credit and leaves it as it was.
    Uye(2, "22222222222");
    TAidatBelgesi ikinci = Belge(61, 2, Gun(2026, 1, 20), Currency(70));
    ikinci.Donem = QStringLiteral("1");
    Kaydet(*fZincir, Db(), ikinci);
    a = OdenmemisAidatlar::AcikAidatlar(Db(), k);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].UyeNo, 1);
    EXPECT_EQ(a[0].Alacak, Currency(250));
    EXPECT_EQ(a[1].UyeNo, 2);
    EXPECT_EQ(a[1].Borc, Currency(70));
    // With no due date set, the days run from the document date: 11 left in January, 28 in
    // February and 31 in March make 70.
    EXPECT_EQ(a[1].GunFarki, 70);
    k.UyeNo = 2;
    a = OdenmemisAidatlar::AcikAidatlar(Db(), k);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].UyeNo, 2);
}

TEST_F(AidatTesti, ListsByKindMemberAndReceiptNumber) {
    Uye(1, "11111111111");
    // The numbers are chosen to tell a numeric comparison from a text one: as text "2" sorts after
    // "10" and would fall into the range. 51 is the first number of the second receipt book.
    for (const char* no : {"2", "10", "20", "51"}) {
        TAidatBelgesi b = Belge(60, 1, Gun(2026, 1, 5), Currency(10), QString::fromLatin1(no));
        Kaydet(*fZincir, Db(), b);
    }
    TAidatBelgesi t = Belge(61, 1, Gun(2026, 1, 5), Currency(10));
    Kaydet(*fZincir, Db(), t);
    using namespace AidatListeleri;
    const auto tl = TahakkukListesi(Db(), ListeSuzgeci(1));
    ASSERT_EQ(tl.size(), 1u);
    EXPECT_EQ(tl[0].TcKimlik, QStringLiteral("11111111111"));
    EXPECT_EQ(tl[0].AdiSoyadi(), QStringLiteral("ALİ ŞAHİN"));
    TListeSuzgeci f;
    f.IlkMakbuzNo = QStringLiteral("10");
    // If the start date still applied, the January receipts would all drop out and the list would
    // be empty.
    f.Baslangic = Gun(2030, 1, 1); // the number range replaces the dates
    QStringList nolar;
    for (const auto& s : TahsilatListesi(Db(), f))
        nolar << s.BelgeNo + u'/' + QString::number(s.MakbuzNo);
    // Sorted as text so that the check does not depend on the order in which the list returns its
    // rows.
    nolar.sort();
    EXPECT_EQ(nolar.join(u',').toStdString(), "10/1,20/1,51/2");
    EXPECT_EQ(TahsilatListesi(Db(), ListeSuzgeci(2)).size(), 0u);
    // A book holds 50 receipts: 1 to 50 belong to book 1 and 51 to 100 to book 2. Number 0 belongs
    // to no book and gives 0.
    EXPECT_EQ(MakbuzDefteri(50), 1);
    EXPECT_EQ(MakbuzDefteri(100), 2);
    EXPECT_EQ(MakbuzDefteri(0), 0);
}

} // namespace
