// The stock opening slip, the stock count with its two slips and the stock slip list, on documents
// saved through the save chain of an embedded firm-year.
#include "modules/stock/StokFisListesi.h"
#include "modules/stock/belgeler/StokAcilisFisi.h"
#include "modules/stock/belgeler/StokEnvanterSayimi.h"
#include "tests/modules/stock/StokOrtami.h"

using namespace StokTest;

// Readable failures of the row lists.
void PrintTo(const QStringList& l, std::ostream* os);
// Stands outside the unnamed namespace, in the global one where QStringList lives, because
// googletest finds PrintTo through the namespace of the argument's type.
void PrintTo(const QStringList& l, std::ostream* os) {
    *os << l.join(QStringLiteral(" / ")).toStdString();
}

namespace {

// The working year handed to the module: an opening saved without a date falls on its first day,
// and a count list without a date is taken at its last.
constexpr int Yil = 2024;

// The opening tests follow one path: Liste reads the rows, Gir edits them as the grid would,
// Kaydet writes the changed ones, and Acilislar reads the result straight from the tables. Two
// stocks are seeded and neither has an opening yet.
class StokAcilisTest : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(
            Db(),
            {"INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, STOK_TURU) VALUES ('ÇAY', 'Çay', 'Kg', 0)",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, STOK_TURU) VALUES ('ŞEKER', 'Şeker', 'Kg', 0)",
             "INSERT INTO DEPO (DEPO_KODU, DEPO_ADI) VALUES ('D1', 'Ana Depo')"});
    }
    // Sorted by code, so ÇAY is row 0 and ŞEKER row 1. The tests that check a row number depend on
    // this order.
    std::vector<StokAcilisFisi::TAcilisSatiri> Liste(TDateTime* Tarih = nullptr) {
        TDateTime t;
        // The module writes the opening date into its second argument. When the caller passes no
        // pointer, the date goes into the local variable and is dropped.
        auto r = StokAcilisFisi::AcilisListesiHazirla(Db(), Tarih ? *Tarih : t);
        std::sort(r.begin(), r.end(), [](auto& a, auto& b) { return a.StokKodu < b.StokKodu; });
        return r;
    }
    // Returns a reference into the list, so an edit reaches the row that will be saved; the
    // reference must not be kept once the list is reassigned. An unknown code throws instead of
    // returning some other row.
    StokAcilisFisi::TAcilisSatiri& Satir(std::vector<StokAcilisFisi::TAcilisSatiri>& l, const char* Kod) {
        for (auto& s : l)
            if (s.StokKodu == QString::fromUtf8(Kod)) return s;
        throw std::runtime_error("no such row");
    }
    // The recalculation has to come after both fields are set: it derives the opening value from
    // them and marks the row as changed.
    void Gir(StokAcilisFisi::TAcilisSatiri& s, double Miktar, double Fiyat) {
        s.Miktar = Miktar;
        s.BirimFiyat = Fiyat;
        StokAcilisFisi::AcilisSatiriHesapla(s);
    }
    // Returns the number of openings written, 0 when the rows are refused. An empty date or depot
    // leaves the choice to the module. This name hides the base fixture's Kaydet, which saves
    // whole documents.
    int Kaydet(const std::vector<StokAcilisFisi::TAcilisSatiri>& l, TDateTime Tarih = {},
               const QString& Depo = {}) {
        return StokAcilisFisi::AcilislariKaydet(Db(), *fSayac, l, Tarih, Depo, Yil);
    }
    std::string AcilisMetni() { return Acilislar().join(QStringLiteral(" / ")).toStdString(); }
    // Gives one text per line of each opening with the header's fields repeated, so an opening
    // appears as two texts. The descending table code puts the stock line (3) before the balancing
    // line (0).
    QStringList Acilislar() {
        return Satirlar(Db(),
                        QStringLiteral("SELECT L.KOD, L.TARIH, L.TUTAR, L.TUTAR2, L.DEPO_KOD, I.TABLO_KODU, "
                                       "I.GIREN_MIKTAR, I.BORC, I.ALACAK, I.BIRIM_FIYAT, I.DEPO_KOD FROM "
                                       "ISLEMLISTE L JOIN ISLEMLER I ON I.ISLEM_ID = L.ISLEM_ID WHERE "
                                       "L.ISLEM_KODU = 55 ORDER BY L.KOD, I.TABLO_KODU DESC"));
    }
};

TEST_F(StokAcilisTest, AcilisYazilirOkunurVeSifirlaninincaSilinir) {
    const QString tarihce =
        QStringLiteral("SELECT COUNT(*) FROM LOG WHERE ISLEM_TIPI = 0 AND BELGE_TIPI = 55");
    // The log is compared by difference, so entries written before this point do not matter.
    const int oncekiTarihce = Deger(Db(), tarihce).toInt();
    auto l = Liste();
    ASSERT_EQ(l.size(), 2u);
    // A transaction id of 0 means the stock has no opening yet.
    EXPECT_EQ(l[0].IslemID, 0);
    Gir(Satir(l, "ÇAY"), 10, 2.5);
    EXPECT_EQ(Satir(l, "ÇAY").AcilisTutari, Currency::fromDouble(25));
    EXPECT_TRUE(Satir(l, "ÇAY").Degisti);
    // One of the two rows was edited, so one opening is written.
    EXPECT_EQ(Kaydet(l), 1);
    // Dated 1 January of the working year; the balancing line carries the same value.
    EXPECT_EQ(AcilisMetni(),
              QStringList({"ÇAY|01.01.2024|25|10||3|10|25|0|2,5|", "ÇAY|01.01.2024|25|10||0|0|0|25|0|"})
                  .join(QStringLiteral(" / "))
                  .toStdString());
    // One log entry for the opening, not one for each of its two lines.
    EXPECT_EQ(Deger(Db(), tarihce).toInt(), oncekiTarihce + 1);

    TDateTime tarih;
    l = Liste(&tarih);
    EXPECT_EQ(tarih, Gun("2024-01-01"));
    EXPECT_GT(Satir(l, "ÇAY").IslemID, 0);
    EXPECT_DOUBLE_EQ(Satir(l, "ÇAY").Miktar, 10);
    EXPECT_DOUBLE_EQ(Satir(l, "ÇAY").BirimFiyat, 2.5);
    // A row read from the books starts unmarked, although it already holds a quantity and a price.
    EXPECT_FALSE(Satir(l, "ÇAY").Degisti);

    // A second save replaces the opening; a quantity of 0 removes it and writes none.
    Gir(Satir(l, "ÇAY"), 4, 3);
    Kaydet(l);
    // Still two lines: the new opening took the place of the old one, and its value is 4 x 3 = 12.
    EXPECT_EQ(Acilislar().size(), 2);
    EXPECT_TRUE(Acilislar().first().startsWith(QStringLiteral("ÇAY|01.01.2024|12|4|")));
    l = Liste();
    Gir(Satir(l, "ÇAY"), 0, 0);
    Kaydet(l);
    EXPECT_TRUE(Acilislar().isEmpty());
    // Acilislar joins headers to lines and would not show a line left without its header, so the
    // lines are counted on their own as well.
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_KODU = 55")), "0");
}

TEST_F(StokAcilisTest, KesirliDegerIkiSatirdaAyniYuvarlanir) {
    auto l = Liste();
    // 1 x 0.333 is stored as 0.33 on the header, on the debit of the stock line and on the credit
    // of the balancing line, so the two sides stay equal. The unit price keeps its three decimals.
    Gir(Satir(l, "ÇAY"), 1, 0.333);
    Kaydet(l);
    EXPECT_EQ(AcilisMetni(), QStringList({"ÇAY|01.01.2024|0,33|1||3|1|0,33|0|0,333|",
                                          "ÇAY|01.01.2024|0,33|1||0|0|0|0,33|0|"})
                                 .join(QStringLiteral(" / "))
                                 .toStdString());
}

// The value is the price as typed times the quantity: 0,12345 x 1000 is 123,45, not 0,1235 x 1000.
TEST_F(StokAcilisTest, DegerYazilanFiyatlaHesaplanir) {
    auto l = Liste();
    Gir(Satir(l, "ÇAY"), 1000, 0.12345);
    // The raw value counts ten-thousandths, so 1234500 is 123.45. A price first rounded to four
    // places would have given 123.50.
    EXPECT_EQ(Satir(l, "ÇAY").AcilisTutari, Currency::fromRaw(1234500));
    Kaydet(l);
    EXPECT_TRUE(Acilislar().first().startsWith(QStringLiteral("ÇAY|01.01.2024|123,45|1000||3|1000|123,45|")));
}

TEST_F(StokAcilisTest, EksikBilgiKaydiDurdurur) {
    // Each case fills one of the two fields and leaves the other at 0; the check must name the
    // column that is empty and give its message.
    struct {
        double Miktar, Fiyat;
        const char* Sutun;
        QString Mesaj;
    } durumlar[] = {{5, 0, "Birim Fiyatı", StokAcilisFisi::BirimFiyatEksik},
                    {0, 2, "Miktar", StokAcilisFisi::MiktarEksik}};
    for (const auto& d : durumlar) {
        auto l = Liste();
        Gir(Satir(l, "ÇAY"), 3, 1); // a sound row before the faulty one
        Gir(Satir(l, "ŞEKER"), d.Miktar, d.Fiyat);
        const auto k = StokAcilisFisi::AcilisDegerleriKontrol(l);
        // Row numbers count from 0, and ŞEKER is second in the sorted list.
        EXPECT_EQ(k.Satir, 1);
        EXPECT_EQ(k.Sutun, QString::fromUtf8(d.Sutun));
        EXPECT_EQ(k.Mesaj, d.Mesaj);
        // The complete ÇAY row is not written either: one incomplete row refuses the whole list.
        EXPECT_EQ(Kaydet(l), 0);
        EXPECT_TRUE(Acilislar().isEmpty());
    }
}

TEST_F(StokAcilisTest, VarsayilanDepoVeTarih) {
    auto l = Liste();
    Gir(Satir(l, "ÇAY"), 1, 1);
    Gir(Satir(l, "ŞEKER"), 2, 1);
    // A row with its own depot keeps it, while ÇAY, which has none, takes the default D1 passed to
    // Kaydet. The depot is written on the header and on both lines.
    Satir(l, "ŞEKER").DepoKodu = QStringLiteral("D2");
    Kaydet(l, Gun("2024-02-03"), QStringLiteral("D1"));
    EXPECT_EQ(AcilisMetni(),
              QStringList({"ÇAY|03.02.2024|1|1|D1|3|1|1|0|1|D1", "ÇAY|03.02.2024|1|1|D1|0|0|0|1|0|D1",
                           "ŞEKER|03.02.2024|2|2|D2|3|2|2|0|1|D2", "ŞEKER|03.02.2024|2|2|D2|0|0|0|2|0|D2"})
                  .join(QStringLiteral(" / "))
                  .toStdString());
}

TEST_F(StokAcilisTest, SifirlamaVeYarimKalanKayit) {
    auto l = Liste();
    Gir(Satir(l, "ÇAY"), 1, 1);
    Gir(Satir(l, "ŞEKER"), 2, 1);
    Kaydet(l);
    // Kept as the state to compare with after the failed save: two openings of two lines each.
    const QStringList once = Acilislar();
    ASSERT_EQ(once.size(), 4);

    // A row that cannot be written fails the whole save: every opening stays as it was.
    l = Liste();
    Gir(Satir(l, "ÇAY"), 7, 7);
    Gir(Satir(l, "ŞEKER"), 9, 9);
    // A 300-character code makes this row fail when it is written. It is set last because Satir
    // finds the row by its code, and it belongs to the second row so that ÇAY, also edited, has to
    // be left as it was too.
    Satir(l, "ŞEKER").StokKodu = QString(300, u'X');
    EXPECT_ANY_THROW(Kaydet(l));
    EXPECT_EQ(Acilislar(), once);

    l = Liste();
    StokAcilisFisi::StoklariSifirla(l);
    // Clearing marks each row as changed as well as setting its quantity to 0; the save that
    // follows then removes both openings.
    EXPECT_TRUE(std::all_of(l.begin(), l.end(), [](auto& s) { return s.Degisti && s.Miktar == 0; }));
    Kaydet(l);
    EXPECT_TRUE(Acilislar().isEmpty());
}

TEST_F(StokAcilisTest, MiktarsizAcilisFiyatiTutaraEsit) {
    // The line is inserted directly because an amount without a quantity cannot be entered through
    // Kaydet, which refuses a row lacking one of its values.
    Calistir(Db(), {"INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, STOK_KOD, TARIH, GIREN_MIKTAR, "
                    "BORC) VALUES (900, 55, 3, 'ÇAY', '2024-01-01', 0, 40)"});
    auto l = Liste();
    EXPECT_EQ(Satir(l, "ÇAY").IslemID, 900);
    // With a quantity of 0 there is nothing to divide by, so the whole amount of 40 becomes the
    // unit price.
    EXPECT_DOUBLE_EQ(Satir(l, "ÇAY").BirimFiyat, 40);
    EXPECT_EQ(Satir(l, "ŞEKER").IslemID, 0);
}

// ---- the count -----------------------------------------------------------------------------------

class StokSayimTest : public TStokTesti {
protected:
    // A, B and C are active stocks of type 0, H is of type 4, and P is passive. The option tests
    // rely on these numbers: 3 rows by default, 1 for type 4, 1 for the unused ones and 4 when
    // both states are asked for.
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(
            Db(),
            {"INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, STOK_TURU, BARKOD) VALUES ('A', 'Elma', 'Kg', 0, "
             "'8690001')",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, STOK_TURU) VALUES ('B', 'Armut', 'Kg', 0)",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, STOK_TURU) VALUES ('C', 'Ayva', 'Kg', 0)",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, STOK_TURU) VALUES ('H', 'Un', 'Kg', 4)",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, STOK_TURU, PASIF) VALUES ('P', 'Eski', 'Kg', 0, "
             "'T')"});
    }
    // The options are taken by value, so filling in the date does not alter the caller's copy. A
    // test of the empty date has to call SayimListesiHazirla itself, because this helper replaces
    // it with 30 June.
    std::vector<StokEnvanterSayimi::TSayimSatiri> Liste(StokEnvanterSayimi::TSayimSecenekleri s = {}) {
        if (s.SayimTarihi.isEmpty()) s.SayimTarihi = Gun("2024-06-30");
        return StokEnvanterSayimi::SayimListesiHazirla(Db(), s, Yil);
    }
    static StokEnvanterSayimi::TSayimSatiri& Satir(std::vector<StokEnvanterSayimi::TSayimSatiri>& l,
                                                   const char* Kod) {
        for (auto& s : l)
            if (s.StokKodu == QString::fromUtf8(Kod)) return s;
        throw std::runtime_error("no such row");
    }
    // Passes the fixture's voucher object along, which lets the tests count the vouchers made or
    // make one of them fail. It hides the base fixture's Kaydet, so document saves in these tests
    // name the base class.
    StokEnvanterSayimi::TSayimSonucu Kaydet(std::vector<StokEnvanterSayimi::TSayimSatiri>& l,
                                            TDateTime Tarih = Gun("2024-06-30")) {
        return StokEnvanterSayimi::SayimFisleriniKaydet(Db(), *fSayac, &fYevmiye, l, Tarih);
    }
    // The book quantity up to the given date; a stock the map does not hold counts as 0.
    double Kalan(const char* Kod, const char* Tarih = "2024-12-31") {
        return StokEnvanterSayimi::KalanMiktarlar(Db(), Gun(Tarih)).value(QString::fromUtf8(Kod), 0);
    }
};

TEST_F(StokSayimTest, FazlaVeNoksanFisleri) {
    StokTest::TStokTesti::Kaydet(11, "A-1", "2024-01-10", "",
                                 {{"A", 12, 0, 4}, {"B", 12, 0, 5}, {"C", 12, 0, 6}});
    auto l = Liste();
    ASSERT_EQ(l.size(), 3u); // the active merchandise stocks, in code order
    EXPECT_EQ(l[0].StokKodu, "A");
    EXPECT_EQ(l[0].Barkod, "8690001");
    EXPECT_DOUBLE_EQ(l[0].KalanMiktar, 12);
    EXPECT_DOUBLE_EQ(l[0].BirimFiyat, 4);
    // The three counts cover the three outcomes against a book of 12: A has 3 too many, worth 3 x
    // 4 = 12; B lacks 2, worth 2 x 5 = 10; C agrees and must appear on neither slip.
    Satir(l, "A").SonMiktar = 15;
    Satir(l, "B").SonMiktar = 10;
    Satir(l, "C").SonMiktar = 12;
    EXPECT_DOUBLE_EQ(Satir(l, "A").GirenMiktar(), 3);
    EXPECT_DOUBLE_EQ(Satir(l, "B").CikanMiktar(), 2);
    EXPECT_EQ(Satir(l, "B").CikisTutar(), Currency::fromDouble(10));

    // Noted before the save, so that the purchase above does not count towards the two vouchers
    // expected below.
    const int yevmiye = fYevmiye.Yapilan;
    const auto r = Kaydet(l);
    ASSERT_GT(r.FazlaIslemID, 0);
    ASSERT_GT(r.NoksanIslemID, 0);
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT ISLEM_KODU, KOD, TARIH, BELGE_NO, ACIKLAMA, BRUT_TUTAR, TUTAR, "
                                      "ENTEGRE_EDILSIN FROM ISLEMLISTE WHERE ISLEM_KODU IN (19, 20) ORDER "
                                      "BY ISLEM_KODU")),
        (QStringList{"19|0|30.06.2024|SAYIM FAZLASI|Envanter Sayım Fişi Mal Sayfım Fazlası|12|12|H",
                     "20|0|30.06.2024|SAYIM NOKSANI|Envanter Sayım Fişi Mal Sayfım Noksanı|10|10|H"}));
    // The surplus slip debits the stock line and credits the balancing line; the shortage slip
    // does the reverse. Both sides of a slip carry the same amount, 12 and 10.
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT ISLEM_KODU, TABLO_KODU, STOK_KOD, GIREN_MIKTAR, CIKAN_MIKTAR, "
                                      "BORC, ALACAK, TOPLAM, GENEL_TOPLAM, BIRIM_FIYAT FROM ISLEMLER WHERE "
                                      "ISLEM_KODU IN (19, 20) ORDER BY ISLEM_KODU, TABLO_KODU DESC")),
        (QStringList{"19|3|A|3|0|12|0|12|12|4", "19|0||0|0|0|12|12|12|0", "20|3|B|0|2|0|10|10|10|5",
                     "20|0||0|0|10|0|10|10|0"}));
    EXPECT_EQ(fYevmiye.Yapilan - yevmiye, 2);
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM LOG WHERE ACIKLAMA = 'ENVANTER SAYIMINDAN' AND "
                                   "ISLEM_ID IN (%1, %2)")
                        .arg(r.FazlaIslemID)
                        .arg(r.NoksanIslemID)),
        "2");
    // The books now hold what was counted.
    EXPECT_DOUBLE_EQ(Kalan("A"), 15);
    EXPECT_DOUBLE_EQ(Kalan("B"), 10);
    EXPECT_DOUBLE_EQ(Kalan("C"), 12);

    // The slip list shows both, the later id first on the same day.
    const auto fisler = StokFisListesi::StokFisleri(Db(), {}, {});
    ASSERT_EQ(fisler.size(), 2u);
    EXPECT_EQ(fisler[0].IslemID, r.NoksanIslemID);
    EXPECT_EQ(fisler[1].BelgeNo, "SAYIM FAZLASI");
    EXPECT_EQ(fisler[1].IslemKodu, 19);
    // 12 from the surplus slip and 10 from the shortage slip.
    EXPECT_EQ(StokFisListesi::Toplamlar(fisler).Tutar, Currency::fromDouble(22));
}

TEST_F(StokSayimTest, KayitliMiktardaSayilanlar) {
    using StokTest::TStokTesti;
    TStokTesti::Kaydet(11, "A-1", "2024-01-10", "", {{"A", 10, 0, 1}});
    TStokTesti::Kaydet(22, "I-1", "2024-02-01", "", {{"A", 0, 1, 1, 31}});     // open dispatch note: counts
    TStokTesti::Kaydet(22, "I-2", "2024-02-01", "", {{"A", 0, 2, 1, 31, 99}}); // invoiced: does not
    TStokTesti::Kaydet(66, "X-1", "2024-02-01", "", {{"A", 0, 4, 1}});         // deleted: never
    TStokTesti::Kaydet(13, "S-1", "2024-07-01", "", {{"A", 0, 3, 1}});         // after the count date
    // 10 bought less 1 on the open dispatch note. The sale of 1 July lies after this date; with it
    // the year-end quantity is 9 - 3 = 6.
    EXPECT_DOUBLE_EQ(Kalan("A", "2024-06-30"), 9);
    EXPECT_DOUBLE_EQ(Kalan("A"), 6);
    // An empty count date lists the books at 31 December of the working year.
    StokEnvanterSayimi::TSayimSecenekleri s;
    auto l = StokEnvanterSayimi::SayimListesiHazirla(Db(), s, Yil);
    // 6 and not 9 shows that the sale of July is included, so the list was taken at the year's
    // end.
    EXPECT_DOUBLE_EQ(Satir(l, "A").KalanMiktar, 6);
}

TEST_F(StokSayimTest, SecenekleriVeSadeceFazla) {
    using StokTest::TStokTesti;
    // A is sold without ever being bought and stands at -4, B stands at 5, and C has no movement.
    TStokTesti::Kaydet(13, "S-1", "2024-01-10", "", {{"A", 0, 4, 2}});
    TStokTesti::Kaydet(11, "A-1", "2024-01-11", "", {{"B", 5, 0, 3}});
    auto l = Liste();
    // A negative book is pre-counted 0; a positive one and a zero one stay uncounted.
    EXPECT_EQ(Satir(l, "A").SonMiktar, 0.0);
    EXPECT_FALSE(Satir(l, "B").SonMiktar);
    EXPECT_FALSE(Satir(l, "C").SonMiktar);
    // An uncounted row yields no movement. Were the missing count read as 0, the 5 of B would go
    // out as a shortage.
    EXPECT_DOUBLE_EQ(Satir(l, "B").CikanMiktar(), 0);

    StokEnvanterSayimi::TSayimSecenekleri s;
    // The two switches are tested together: the first, turned off, leaves the negative A
    // uncounted, and the second counts the positive B as 0. C has nothing to clear and stays
    // uncounted.
    s.EksiBakiyeler = false;
    s.TumStoklariSifirla = true;
    auto t = Liste(s);
    EXPECT_FALSE(Satir(t, "A").SonMiktar);
    EXPECT_EQ(Satir(t, "B").SonMiktar, 0.0);
    EXPECT_FALSE(Satir(t, "C").SonMiktar);

    // Only surplus: one slip of kind 19, none of kind 20; the sale price values nothing here
    // (last purchase price of A: none).
    const auto r = Kaydet(l);
    // The first list is saved here, not the one with the switches. A is counted 0 against -4,
    // which is a surplus of 4, and B is uncounted, so no shortage slip is made and its id stays 0.
    EXPECT_GT(r.FazlaIslemID, 0);
    EXPECT_EQ(r.NoksanIslemID, 0);
    EXPECT_EQ(Satirlar(Db(), QStringLiteral(
                                 "SELECT STOK_KOD, GIREN_MIKTAR, BORC FROM ISLEMLER WHERE ISLEM_KODU = 19")),
              QStringList{"A|4|0"});

    // Other kinds and states.
    s = {};
    // The options were reset first, so the switches above do not carry over. H is the one stock of
    // this type.
    s.StokTipi = 4;
    EXPECT_EQ(Liste(s).size(), 1u);
    s = {};
    s.Durum = StokEnvanterSayimi::dKullanilmayan;
    EXPECT_EQ(Liste(s).size(), 1u);
    s.Durum = StokEnvanterSayimi::dTumu;
    // A, B, C and P; the type filter still applies and keeps H out.
    EXPECT_EQ(Liste(s).size(), 4u);
}

TEST_F(StokSayimTest, DegerlemeFiyatlari) {
    using StokTest::TStokTesti;
    TStokTesti::Kaydet(11, "A-1", "2024-01-10", "", {{"A", 1, 0, 4}});
    TStokTesti::Kaydet(11, "A-2", "2024-01-05", "", {{"A", 1, 0, 6}}); // typed later: the last purchase
    TStokTesti::Kaydet(11, "A-3", "2024-01-07", "", {{"A", 1, 0, 3}});
    TStokTesti::Kaydet(13, "S-1", "2024-03-01", "", {{"A", 0, 1, 9}}); // the latest sale day
    TStokTesti::Kaydet(13, "S-2", "2024-02-01", "", {{"A", 0, 1, 11}});
    TStokTesti::Kaydet(66, "X-1", "2024-02-01", "", {{"A", 0, 1, 99}});
    // Indexed by the valuation choice. Choice 0 expects 3, the purchase saved last, not the 4 of
    // the latest purchase date; choice 3 expects 9, the sale of the latest date, not the 11 saved
    // last. Choices 1 and 4 expect the highest price, 2 and 5 the lowest. The 99 of the deleted
    // document would show up in choice 4 if it were read.
    const double beklenen[] = {3, 6, 3, 9, 11, 9};
    for (int f = 0; f < 6; ++f) {
        StokEnvanterSayimi::TSayimSecenekleri s;
        s.DegerlemeFiyati = f;
        auto l = Liste(s);
        EXPECT_DOUBLE_EQ(Satir(l, "A").BirimFiyat, beklenen[f]) << f;
        // A stock without purchases or sales is priced 0 under each choice.
        EXPECT_DOUBLE_EQ(Satir(l, "B").BirimFiyat, 0) << f;
    }
}

TEST_F(StokSayimTest, KayittaKitapYenidenOkunurVeHataHicbirSeyBirakmaz) {
    // Both stocks have a book of 12, so the counts below need one surplus slip and one shortage
    // slip, and therefore two vouchers.
    StokTest::TStokTesti::Kaydet(11, "A-1", "2024-01-10", "", {{"A", 12, 0, 4}, {"B", 12, 0, 5}});
    auto l = Liste();
    Satir(l, "A").SonMiktar = 15;
    Satir(l, "B").SonMiktar = 10;

    // An empty date is refused before anything is written.
    const QString fisler = Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM MUHFISI"));
    EXPECT_THROW(Kaydet(l, TDateTime()), StokEnvanterSayimi::ESayimTarihi);
    // The shortage slip's voucher fails: the surplus slip goes too.
    int cagri = 0;
    // The hook runs once per voucher. Letting the first pass and throwing on the second stops the
    // save when the surplus slip has already been written, which is the state the rollback has to
    // undo.
    fYevmiye.Ortasinda = [&] {
        if (++cagri == 2) throw Exception(QStringLiteral("yarıda"));
    };
    EXPECT_ANY_THROW(Kaydet(l));
    // The hook is removed so that the saves further down can finish.
    fYevmiye.Ortasinda = {};
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU IN (19, 20)")),
              "0");
    // The voucher lines are back to the number noted at the start, so the first slip's voucher is
    // gone as well.
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM MUHFISI")), fisler);

    // Another workstation sold 1 of A since the list was made: the surplus is 4.
    StokTest::TStokTesti::Kaydet(13, "S-1", "2024-02-01", "", {{"A", 0, 1, 4}});
    // The same list is saved again, although it was made when the book held 12. The save reads the
    // book afresh: 15 - 11 = 4, where the listed quantity would give 3 and leave the books at 14.
    Kaydet(l);
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT GIREN_MIKTAR FROM ISLEMLER WHERE ISLEM_KODU = 19")), "4");
    EXPECT_DOUBLE_EQ(Kalan("A"), 15);
}

TEST_F(StokSayimTest, FisListesiTarihAraligiVeTurler) {
    using StokTest::TStokTesti;
    const int a = TStokTesti::Kaydet(19, "G-1", "2024-03-01", "", {{"A", 1, 0, 1}});
    const int b = TStokTesti::Kaydet(20, "C-1", "2024-04-01", "", {{"A", 0, 1, 1}});
    const int c = TStokTesti::Kaydet(57, "V-1", "2024-05-01", "", {{"A", 1, 0, 1}});
    TStokTesti::Kaydet(11, "F-1", "2024-04-01", "", {{"A", 1, 0, 1}}); // an invoice: not a stock slip
    auto ids = [](const std::vector<StokFisListesi::TStokFisi>& f) {
        std::vector<int> r;
        for (auto& x : f)
            r.push_back(x.IslemID);
        return r;
    };
    // Newest date first. The three slip kinds 19, 20 and 57 are listed, and the invoice of the
    // same period is not.
    EXPECT_EQ(ids(StokFisListesi::StokFisleri(Db(), {}, {})), (std::vector<int>{c, b, a}));
    // Both ends of the range are inclusive: the slip dated exactly 1 April is found when that day
    // is the start and again when it is the end.
    EXPECT_EQ(ids(StokFisListesi::StokFisleri(Db(), Gun("2024-04-01"), {})), (std::vector<int>{c, b}));
    EXPECT_EQ(ids(StokFisListesi::StokFisleri(Db(), {}, Gun("2024-04-01"))), (std::vector<int>{b, a}));
}

} // namespace
