// The bank and cash statements and the bank-account list over rows written straight into the shared
// firm-year: the carried-forward row of each kind, the running balances in any order, deleted
// documents left out, the cheques at a bank, and the list's balances and limits at a date.
#include "modules/finance/HesapHareketleri.h"
#include "modules/finance/BankaHesapListesi.h"
#include "tests/modules/documents/BelgeOrtami.h"

using namespace BelgeTest;
using namespace HesapHareketleri;

// Has to be in the global namespace, where QString is, for the test library to pick it up, and
// inline because the income and expense tests carry the same definition.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// In the unnamed namespace, so it does not clash with the helper of the same name in the other
// test file. The literal must be parseable, as the result is used unchecked.
Currency P(const char* s) {
    return *Currency::tryParse(QString::fromLatin1(s));
}

// "<debit>/<credit>" of a row, an empty cell as "-".
QString Hucreler(const THareketSatiri& s) {
    // The flag decides on the dash, not the amount, so a cell marked empty and a cell holding zero
    // can be told apart. The four flags run in the order debit, credit, currency debit, currency
    // credit.
    auto h = [](bool Bos, Currency c) { return Bos ? QStringLiteral("-") : c.toString(u'.'); };
    return h(s.BosTutar[0], s.Tutar.Borc) + u'/' + h(s.BosTutar[1], s.Tutar.Alacak) + u' ' +
           h(s.BosTutar[2], s.Tutar.DovizBorc) + u'/' + h(s.BosTutar[3], s.Tutar.DovizAlacak);
}

// Feeds the rows' amounts to the running balance in the order they are listed, the carried-forward
// row included, and gives one text per row.
QStringList Bakiyeler(const QList<THareketSatiri>& Satirlar) {
    QList<TTutarlar> t;
    for (const THareketSatiri& s : Satirlar)
        t << s.Tutar;
    QStringList r;
    for (const TBakiye& b : YuruyenBakiyeler(t))
        r << QStringLiteral("%1/%2 %3/%4")
                 .arg(b.Borc.toString(u'.'), b.Alacak.toString(u'.'), b.DovizBorc.toString(u'.'),
                      b.DovizAlacak.toString(u'.'));
    return r;
}

// Prepares bank and cash movements for the statements. Rows are inserted directly, so a test
// controls the document code, date and amounts without saving a document.
class HesapHareketleriTesti : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Temizle();
    }
    // The rows a case writes by hand carry fixed document ids that a document saved later in the
    // program may be given: they go with the case.
    void TearDown() override {
        Temizle();
        TBelgeTesti::TearDown();
    }
    void Temizle() {
        // Table code 2 is the cash box and 5 the bank. Cheques and bank accounts are emptied
        // completely; current accounts, cash boxes and groups are not touched, so a test that adds
        // some has to remove them itself.
        Calistir(Db(), {"DELETE FROM ISLEMLER WHERE TABLO_KODU IN (2, 5)", "DELETE FROM KAMBIYO",
                        "DELETE FROM BANKALAR"});
    }
    // One posting row: <id> <kind> <table> <code> <date> <debit> <credit> <currency debit/credit>.
    void Satir(int IslemID, int Kod, int Tablo, const char* Hesap, const char* Tarih, const char* Borc,
               const char* Alacak, const char* DBorc = "0", const char* DAlacak = "0",
               const char* Vade = nullptr) {
        // A bank row carries its account in BANKA_KOD, any other in KASA_KOD.
        const char* sutun = Tablo == 5 ? "BANKA_KOD" : "KASA_KOD";
        // The due date brings its own quotes, because a missing one must be written as a bare NULL
        // and not as text.
        Calistir(Db(),
                 {QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, %1, TARIH, VADE, "
                                 "BELGE_NO, BORC, ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK) VALUES (%2, %3, %4, "
                                 "'%5', '%6', %7, 'B%2', %8, %9, %10, %11)")
                      .arg(QLatin1String(sutun))
                      .arg(IslemID)
                      .arg(Kod)
                      .arg(Tablo)
                      .arg(QLatin1String(Hesap), QLatin1String(Tarih),
                           Vade ? u'\'' + QLatin1String(Vade) + u'\'' : QStringLiteral("NULL"),
                           QLatin1String(Borc), QLatin1String(Alacak), QLatin1String(DBorc),
                           QLatin1String(DAlacak))});
    }
};

} // namespace

TEST_F(HesapHareketleriTesti, BankaDevirSatiriBorcVeAlacagiAyriTutar) {
    Satir(1, 17, 5, "HB1", "2026-01-05", "100", "0");
    Satir(2, 18, 5, "HB1", "2026-01-10", "0", "40");
    Satir(3, 66, 5, "HB1", "2026-01-11", "500", "0"); // deleted: never counts
    Satir(4, 18, 5, "HB1", "2026-02-03", "0", "30");
    Satir(5, 66, 5, "HB1", "2026-02-04", "0", "700");
    Satir(6, 17, 5, "HB2", "2026-02-04", "9", "0"); // another account
    // The fields are the account code, the first and last date, then the first and last due date.
    // Empty dates set no limit.
    TSecim s{QStringLiteral("HB1"), QDate(2026, 2, 1), QDate(2026, 12, 31), {}, {}};
    const QList<THareketSatiri> r = Hareketler(Db(), htBanka, s);
    ASSERT_EQ(r.size(), 2);
    EXPECT_TRUE(r[0].Devir);
    // The carried-forward row belongs to no document, so its id is 0.
    EXPECT_EQ(r[0].IslemID, 0);
    EXPECT_EQ(r[0].Aciklama, QStringLiteral("01.02.2026 Tarihli Devir Bakiyesi"));
    // January's 100 debit and 40 credit stand side by side and are not netted to 60. The cash
    // statement, tested further down, nets them.
    EXPECT_EQ(Hucreler(r[0]), QStringLiteral("100/40 -/-"));
    EXPECT_EQ(r[1].IslemID, 4);
    EXPECT_EQ(Hucreler(r[1]), QStringLiteral("-/30 -/-"));
    // The balance starts from the carried-forward row: 100 - 40 = 60, then 60 - 30 = 30.
    EXPECT_EQ(Bakiyeler(r), (QStringList{"60/0 0/0", "30/0 0/0"}));

    // Without a first date there is no carried-forward row; an account without earlier rows has none.
    s.Tarih1 = QDate();
    // Documents 1, 2 and 4 of HB1; the two deleted ones stay out here as well.
    EXPECT_EQ(Hareketler(Db(), htBanka, s).size(), 3);
    s.Kod = QStringLiteral("HB2");
    s.Tarih1 = QDate(2026, 2, 1);
    // The one row of HB2 lies inside the range, so the list starts directly with that movement.
    EXPECT_FALSE(Hareketler(Db(), htBanka, s).first().Devir);
    // Every account together always opens with the carried-forward row, empty when nothing lies before.
    s.Kod.clear();
    s.Tarih1 = QDate(2025, 1, 1);
    const QList<THareketSatiri> tumu = Hareketler(Db(), htBanka, s);
    // The carried-forward row and the four live movements of both accounts, 1, 2, 4 and 6.
    ASSERT_EQ(tumu.size(), 5);
    EXPECT_TRUE(tumu[0].Devir);
    EXPECT_EQ(Hucreler(tumu[0]), QStringLiteral("-/- -/-"));
}

TEST_F(HesapHareketleriTesti, BankaVadeAraligiVeSatirKuru) {
    // 400 in local money for 10 in currency gives the rate 400 / 10 = 40 expected below.
    Satir(1, 22, 5, "HB1", "2026-03-01", "400", "0", "10", "0", "2026-03-10");
    Satir(2, 23, 5, "HB1", "2026-03-02", "0", "81.005", "0", "0", "2026-04-10");
    // The due dates alone limit this selection: the document due on 10 March is taken, the one due
    // on 10 April is not.
    TSecim s{QStringLiteral("HB1"), {}, {}, QDate(2026, 3, 1), QDate(2026, 3, 31)};
    QList<THareketSatiri> r = Hareketler(Db(), htBanka, s);
    ASSERT_EQ(r.size(), 1);
    EXPECT_DOUBLE_EQ(r[0].DovizKuru, 40.0);
    s.Vade1 = s.Vade2 = QDate();
    r = Hareketler(Db(), htBanka, s);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(Hucreler(r[1]), QStringLiteral("-/81.01 -/-")); // rounded to two places
    EXPECT_DOUBLE_EQ(r[1].DovizKuru, 81.01);                  // a currency amount of 0 counts 1
}

TEST_F(HesapHareketleriTesti, KasaDevriKasaBasinaYuvarlanipNetlenir) {
    // Box K1: 10.005 debit → 10.01; box K2: 30 credit; the net is a credit of 19.99.
    Satir(1, 0, 2, "HK1", "2026-01-02", "10.005", "0", "1", "0");
    // The currency side is netted in the same way: 1 debit against 3 credit leaves a credit of 2.
    Satir(2, 1, 2, "HK2", "2026-01-03", "0", "30", "0", "3");
    Satir(3, 1, 2, "HK1", "2026-03-01", "5", "0");
    // An empty code means all cash boxes together. Rounding box by box matters here: 30 - 10.01 is
    // 19.99, while the unrounded difference would be 19.995.
    TSecim s{QString(), QDate(2026, 2, 1), {}, {}, {}};
    QList<THareketSatiri> r = Hareketler(Db(), htKasa, s);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(Hucreler(r[0]), QStringLiteral("-/19.99 -/2"));
    // Equal sums give the row without amounts; no earlier row gives none.
    Satir(4, 0, 2, "HK3", "2026-01-04", "7", "0");
    // Debit and credit of 7 cancel out before February, and HK3 has no movement after that.
    Satir(5, 1, 2, "HK3", "2026-01-05", "0", "7");
    s.Kod = QStringLiteral("HK3");
    r = Hareketler(Db(), htKasa, s);
    // The single row is the carried-forward one. It appears because earlier rows exist, even
    // though their net is zero and its cells are empty.
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(Hucreler(r[0]), QStringLiteral("-/- -/-"));
    s.Tarih1 = QDate(2025, 1, 1);
    // Nothing lies before 2025, so just the two movements of HK3 come back.
    EXPECT_TRUE(Hareketler(Db(), htKasa, s).size() == 2 && !Hareketler(Db(), htKasa, s)[0].Devir);
}

// The names a row shows come from its own codes: the account's bank and number, the current
// account's title, the cash box's name, and each special code's name among its own group kind
// only; a code nothing names shows empty.
TEST_F(HesapHareketleriTesti, SatirAdlariKendiKodlarindan) {
    // The base clean-up does not cover groups, current accounts and cash boxes, so leftovers are
    // deleted by code before inserting. HO1 exists under group kinds 10 and 13 with different
    // names, and HO2 under kind 61 alone, so a lookup that ignored the kind would show a wrong
    // name.
    Calistir(
        Db(),
        {"DELETE FROM GRUPLAR WHERE GRUP_KODU IN ('HO1', 'HO2')",
         "DELETE FROM CARI WHERE KODU IN ('HC1', 'HC2')", "DELETE FROM KASA WHERE KASA_KODU = 'HK9'",
         "INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, HESAP_NO_IBAN) VALUES (91, 'HB1', 'ZİRAAT', 'TR11')",
         "INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, HESAP_NO_IBAN) VALUES (92, 'HB2', 'AKBANK', 'TR22')",
         "INSERT INTO CARI (KODU, UNVANI) VALUES ('HC1', 'Çağ Ticaret')",
         "INSERT INTO CARI (KODU, UNVANI) VALUES ('HC2', 'Irmak Gıda')",
         "INSERT INTO KASA (ID, KASA_KODU, KASA_ADI) VALUES (9901, 'HK9', 'Şube Kasası')",
         "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (10, 'HO1', 'Bölge Bir')",
         "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (13, 'HO1', 'Proje Bir')",
         "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (61, 'HO2', 'Onuncu')",
         "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, BANKA_KOD, CARI_KOD, KASA_KOD, TARIH, "
         "BORC, OZEL_KOD, OZEL_KOD2, OZEL_KOD3, OZEL_KOD10) VALUES (1, 17, 5, 'HB1', 'HC1', 'HK9', "
         "'2026-01-05', 10, 'HO1', 'HO1', 'HO1', 'HO2')",
         "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, BANKA_KOD, CARI_KOD, TARIH, ALACAK, "
         "OZEL_KOD) VALUES (2, 18, 5, 'HB2', 'YOK', '2026-01-06', 4, 'HO2')",
         "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, BANKA_KOD, CARI_KOD, TARIH, BORC) "
         "VALUES (3, 17, 5, 'YOK', 'HC2', '2026-01-07', 1)",
         "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, BANKA_KOD, CARI_KOD, TARIH, BORC) "
         "VALUES (4, 17, 5, 'HB1', 'HC1', '2026-01-08', 1)"});
    // Joins bank, account number, title, cash box and the ten special code names. Ten names always
    // give nine commas, so a name in the wrong position is noticed.
    const auto adlar = [](const THareketSatiri& r) {
        QStringList o;
        for (const QString& a : r.OzelKodAdi)
            o << a;
        return QStringList{r.BankaAdi, r.HesapNo, r.CariUnvani, r.KasaAdi, o.join(u',')}.join(u'|');
    };
    TSecim s{QString(), QDate(), QDate(), {}, {}};
    QList<THareketSatiri> r = Hareketler(Db(), htBanka, s);
    ASSERT_EQ(r.size(), 4);
    // HO1 is named by kind 10 as the first special code and by kind 13 as the second. As the third
    // it finds no name and stays empty, and HO2 gets its name from kind 61 as the tenth.
    EXPECT_EQ(adlar(r[0]),
              QStringLiteral("ZİRAAT|TR11|Çağ Ticaret|Şube Kasası|Bölge Bir,Proje Bir,,,,,,,,Onuncu"));
    // HO2 stands in the first position here, where kind 61 does not apply, so no name appears. The
    // current account YOK does not exist, which empties the title but, as checked below, not the
    // code.
    EXPECT_EQ(adlar(r[1]), QStringLiteral("AKBANK|TR22|||,,,,,,,,,"));
    // The reverse case: the bank code is unknown, so bank and number are empty while the title is
    // still found.
    EXPECT_EQ(adlar(r[2]), QStringLiteral("||Irmak Gıda||,,,,,,,,,"));
    // The same account and customer as the first row but no cash box and no special codes: nothing
    // may carry over from a row read earlier.
    EXPECT_EQ(adlar(r[3]), QStringLiteral("ZİRAAT|TR11|Çağ Ticaret||,,,,,,,,,"));
    EXPECT_EQ(r[1].CariKod, QStringLiteral("YOK"));
    // One account's statement names that account.
    s.Kod = QStringLiteral("HB2");
    r = Hareketler(Db(), htBanka, s);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(adlar(r[0]), QStringLiteral("AKBANK|TR22|||,,,,,,,,,"));
    // These tables are outside the fixture's clean-up. If an assertion ends the test before this
    // point, the deletes at its start deal with the leftovers on the next run.
    Calistir(Db(),
             {"DELETE FROM GRUPLAR WHERE GRUP_KODU IN ('HO1', 'HO2')",
              "DELETE FROM CARI WHERE KODU IN ('HC1', 'HC2')", "DELETE FROM KASA WHERE KASA_KODU = 'HK9'"});
}

TEST(HesapHareketleri, YuruyenBakiyeGosterilenSirayiIzler) {
    // The amounts are debit, credit, currency debit and currency credit. In this order the balance
    // goes 100, 100 - 40 = 60, 60 - 60 = 0, while the currency credit of 2 stays once it has
    // appeared.
    const QList<TTutarlar> sirali{{P("100"), {}, {}, {}}, {{}, P("40"), {}, P("2")}, {{}, P("60"), {}, {}}};
    QStringList r;
    for (const TBakiye& b : YuruyenBakiyeler(sirali))
        r << b.Borc.toString(u'.') + u'/' + b.Alacak.toString(u'.') + u' ' + b.DovizAlacak.toString(u'.');
    // The total of exactly 0 fills neither side.
    EXPECT_EQ(r, (QStringList{"100/0 0", "60/0 2", "0/0 2"}));
    // Turned round, the same rows begin with the credits: 60, then 60 + 40 = 100. The balance
    // follows the order shown and not the dates.
    const QList<TTutarlar> ters{sirali[2], sirali[1], sirali[0]};
    EXPECT_EQ(YuruyenBakiyeler(ters)[0].Alacak, P("60"));
    EXPECT_EQ(YuruyenBakiyeler(ters)[1].Alacak, P("100"));
}

TEST_F(HesapHareketleriTesti, BankadakiCekVeSenetlerSekmeSekme) {
    // Four papers that differ in kind, state or bank, so that each belongs to one tab at most.
    Calistir(Db(), {"INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, BANKA_KOD, VADESI, TUTAR) VALUES "
                    "(1, 0, 3, 'HB1', '2026-05-01', 100)",
                    "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, BANKA_KOD, VADESI, TUTAR) VALUES "
                    "(2, 0, 2, 'HB1', '2026-06-01', 200)",
                    "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, BANKA_KOD, VADESI, TUTAR) VALUES "
                    "(3, 1, 10, 'HB2', '2026-06-01', 300)",
                    "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, BANKA_KOD, VADESI, TUTAR) VALUES "
                    "(4, 2, 2, 'HB1', '2026-07-01', 400)"});
    const QList<TKambiyoSekmesi>& s = KambiyoSekmeleri();
    // The tabs are reached by index up to 4 below, so a shorter list has to stop the test here.
    ASSERT_EQ(s.size(), 5);
    auto idler = [&](int Sekme, const char* Banka, QDate V1 = {}, QDate V2 = {}) {
        QList<int> r;
        for (const TKambiyoSatiri& k : BankadakiKambiyolar(Db(), s[Sekme], QLatin1String(Banka), V1, V2))
            r << k.ID;
        return r;
    };
    // The first two tabs both show kind 0 and differ in the state: 3 for the first, 2 for the
    // second.
    EXPECT_EQ(idler(0, "HB1"), QList<int>{1});
    EXPECT_EQ(idler(1, "HB1"), QList<int>{2});
    // The paper is due on 1 June, one day before the start of the range.
    EXPECT_EQ(idler(1, "HB1", QDate(2026, 6, 2)), QList<int>{});
    EXPECT_EQ(idler(2, "HB1"), QList<int>{});
    // An empty bank code takes the papers of every bank; with HB1 this tab is empty because its
    // one paper lies at HB2.
    EXPECT_EQ(idler(2, ""), QList<int>{3});
    EXPECT_EQ(idler(3, ""), QList<int>{});
    EXPECT_EQ(idler(4, "HB1"), QList<int>{4});
    EXPECT_EQ(s[2].SatirKodu, 14);
}

TEST_F(HesapHareketleriTesti, BankaListesiBakiyeTarihiParaBirimiVeLimit) {
    // HB1 is a local currency account with a limit and no passive state, HB2 a currency account
    // with a limit of 0, and HB3 a passive account without a limit or movements.
    Calistir(
        Db(),
        {"INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, PARA_BIRIMI, HESAP_TIPI, PASIF, KREDI_LIMITI_NAKIT) "
         "VALUES (1, 'HB1', 'ZİRAAT', 0, 0, NULL, 10000)",
         "INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, PARA_BIRIMI, HESAP_TIPI, PASIF, KREDI_LIMITI_NAKIT) "
         "VALUES (2, 'HB2', 'AKBANK', 1, 3, 'F', 0)",
         "INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, PARA_BIRIMI, HESAP_TIPI, PASIF) "
         "VALUES (3, 'HB3', 'AKBANK', 0, 0, 'T')"});
    Satir(1, 18, 5, "HB1", "2026-01-10", "0", "2500");
    Satir(2, 17, 5, "HB1", "2026-02-01", "900", "0");
    Satir(3, 66, 5, "HB1", "2026-01-11", "0", "777");
    Satir(4, 22, 5, "HB2", "2026-01-12", "4000", "0", "100", "0");
    BankaHesapListesi::TFiltre f;
    // The balance is taken as of this day, so the 900 of 1 February does not count yet.
    f.BakiyeTarihi = QDate(2026, 1, 31);
    QList<BankaHesapListesi::TBankaSatiri> r = BankaHesapListesi::Listele(Db(), f);
    // The default filter leaves out neither the passive account nor the one without movements.
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].Kodu, QStringLiteral("HB3")); // by bank name, then currency
    EXPECT_FALSE(r[0].HareketVar);
    EXPECT_EQ(r[1].Kodu, QStringLiteral("HB2"));
    EXPECT_EQ(r[1].Tutar, P("100")); // a dollar account shows its currency balance
    EXPECT_EQ(r[1].BakiyeTL, P("4000"));
    // A limit of 0 is treated as having no limit.
    EXPECT_FALSE(r[1].LimitVar);
    // 0 debit less 2500 credit; the 777 of the deleted document is not in it.
    EXPECT_EQ(r[2].Tutar, P("-2500"));
    // The limit plus the balance: 10000 - 2500 = 7500.
    EXPECT_EQ(r[2].KullanilabilirLimit, P("7500"));
    f.BakiyeTarihi = QDate();
    // Without a date the February row counts too: -2500 + 900 = -1600.
    EXPECT_EQ(BankaHesapListesi::Listele(Db(), f)[2].Tutar, P("-1600"));

    auto kodlar = [&](BankaHesapListesi::TFiltre F) {
        QStringList k;
        for (const auto& s : BankaHesapListesi::Listele(Db(), F))
            k << s.Kodu;
        return k;
    };
    BankaHesapListesi::TFiltre g;
    g.Pasif = QStringLiteral("F");
    EXPECT_EQ(kodlar(g), (QStringList{"HB2", "HB1"})); // an empty state counts as active
    g.Pasif = QStringLiteral("T");
    EXPECT_EQ(kodlar(g), QStringList{"HB3"});
    // The empty text lifts the filter on the passive state again, so that the account type is
    // tested by itself.
    g.Pasif.clear();
    g.HesapTipi = 3;
    EXPECT_EQ(kodlar(g), QStringList{"HB2"});
    // -1 stands for any account type; 0 would not do, since it is the type of HB1 and HB3.
    g.HesapTipi = -1;
    g.BankaAdi = QStringLiteral("ZİRAAT");
    EXPECT_EQ(kodlar(g), QStringList{"HB1"});
}
