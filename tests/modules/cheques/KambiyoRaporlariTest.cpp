// The rediscount and received-cheque status reports on a real firm-year database: which documents
// each takes, the rediscount's arithmetic, the state a cheque had on a past day, and the totals per
// currency.
#include "modules/cheques/KambiyoRaporlari.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QDate>

using namespace KambiyoRaporlari;
using namespace BelgeTest;

namespace {

TDateTime Gun(int Y, int A, int G) {
    return TDateTime::fromQDate(QDate(Y, A, G));
}

TEST(KambiyoRaporlari, RediscountFollowsTheWorkedExampleAndItsEdges) {
    OrtakIslemler::TKambiyoKayitlari b;
    b.ID = 5;
    b.VADESI = Gun(2024, 4, 1);
    b.TUTAR = Currency(10000);
    b.DOVIZ_TUTAR = Currency(500);
    TReeskontKriteri k;
    k.HesapTarihi = TDateTime(b.VADESI.value - 90);
    k.Oran = Currency(24);
    TReeskontSatiri s = ReeskontSatiri(b, k);
    EXPECT_EQ(s.GunFarki, 90);
    EXPECT_EQ(s.Reeskont, Currency::fromDouble(566.0377));
    EXPECT_EQ(s.TutarGuncel, Currency::fromDouble(9433.9623));
    // The currency amount is discounted the same way, whatever the document's currency.
    EXPECT_EQ(s.ReeskontDoviz, Currency::fromDouble(28.3019));
    EXPECT_EQ(s.TutarDovizGuncel, Currency(500) - s.ReeskontDoviz);

    k.GunSayisi = 365; // a longer year lowers the rediscount
    EXPECT_LT(ReeskontSatiri(b, k).Reeskont, s.Reeskont);
    k.Oran = Currency();
    s = ReeskontSatiri(b, k);
    EXPECT_EQ(s.Reeskont, Currency());
    EXPECT_EQ(s.TutarGuncel, Currency(10000));
}

class RaporTesti : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Calistir(Db(),
                 {"DELETE FROM ISLEMLER", "DELETE FROM ISLEMLISTE", "DELETE FROM KAMBIYO",
                  "DELETE FROM BANKALAR WHERE KODU = 'B-RAP'", "DELETE FROM KASA WHERE KASA_KODU = 'K-RAP'",
                  "DELETE FROM CARI WHERE KODU IN ('C-RAP1', 'C-RAP2')"});
    }
    void Belge(int ID, int Tur, int Durum, const char* Vade, int Tutar, int DovizCinsi = 0, int Doviz = 0) {
        Calistir(Db(),
                 {QStringLiteral("INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, VADESI, TUTAR, "
                                 "DOVIZ_CINSI, DOVIZ_TUTAR, BELGE_NO, CARI_KOD) VALUES (%1, %2, %3, '%4', "
                                 "%5, %6, %7, 'N%1', 'C-RAP1')")
                      .arg(ID)
                      .arg(Tur)
                      .arg(Durum)
                      .arg(QLatin1String(Vade))
                      .arg(Tutar)
                      .arg(DovizCinsi)
                      .arg(Doviz)});
    }
    // A slip IslemID of that kind and date moving cheque KambiyoID; Kod is its header's KOD.
    void Hareket(int IslemID, int IslemKodu, const char* Tarih, int KambiyoID, const char* Kod = "") {
        static int satir = 0;
        Calistir(Db(),
                 {QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, KOD) SELECT %1, "
                                 "%2, '%3', '%4' FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM "
                                 "ISLEMLISTE WHERE ISLEM_ID = %1)")
                      .arg(IslemID)
                      .arg(IslemKodu)
                      .arg(QLatin1String(Tarih), QLatin1String(Kod)),
                  QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, KAMBIYO_ID, "
                                 "TARIH) VALUES (%1, %2, %3, 13, %4, '%5')")
                      .arg(++satir + 1000)
                      .arg(IslemID)
                      .arg(IslemKodu)
                      .arg(KambiyoID)
                      .arg(QLatin1String(Tarih))});
    }
    QList<int> Reeskont(const TReeskontKriteri& K) {
        QList<int> r;
        for (const TReeskontSatiri& s : ReeskontRaporu(Db(), K))
            r << s.KambiyoNo;
        return r;
    }
    // "id:state" of every row of the report.
    QStringList Durumlar(TDateTime Tarih, const QString& Durumu = {}, TDateTime V1 = {}, TDateTime V2 = {}) {
        TDurumKriteri k;
        k.DurumTarihi = Tarih;
        k.Durumu = Durumu;
        k.Vade1 = V1;
        k.Vade2 = V2;
        QStringList r;
        for (const TDurumSatiri& s : DurumRaporu(Db(), k))
            r << QStringLiteral("%1:%2").arg(s.ID).arg(s.BulduguDurum);
        return r;
    }
};

TEST_F(RaporTesti, RediscountTakesTheKindsOpenStatesDueAfterTheDate) {
    // received cheques: in the portfolio, bounced, endorsed, collected, returned, due on the date
    Belge(1, 0, 0, "2024-05-01", 100);
    Belge(2, 0, 4, "2024-04-01", 200);
    Belge(3, 0, 1, "2024-05-01", 300);
    Belge(4, 0, 8, "2024-05-01", 400);
    Belge(5, 0, 16, "2024-05-01", 500);
    Belge(6, 0, 0, "2024-03-01", 600);
    Belge(7, 0, 2, "2024-06-01", 700);
    // received notes, protested and in the portfolio; issued notes and cheques to be paid, paid
    Belge(11, 2, 13, "2024-05-01", 100);
    Belge(12, 2, 0, "2024-04-02", 100);
    Belge(21, 3, 10, "2024-05-01", 100);
    Belge(22, 3, 11, "2024-05-01", 100);
    Belge(31, 1, 10, "2024-05-01", 100);

    TReeskontKriteri k;
    k.HesapTarihi = Gun(2024, 3, 1);
    k.Oran = Currency(24);
    k.EvrakTuru = 3; // received cheques, by due date; the one due on the date is left out
    EXPECT_EQ(Reeskont(k), (QList<int>{2, 1, 7}));
    k.EvrakTuru = 1;
    EXPECT_EQ(Reeskont(k), (QList<int>{12, 11}));
    k.EvrakTuru = 0;
    EXPECT_EQ(Reeskont(k), (QList<int>{21}));
    k.EvrakTuru = 2;
    EXPECT_EQ(Reeskont(k), (QList<int>{31}));

    // One box at a time: "Protesto - Yazıldı" is the bounce of cheques and the protest of notes;
    // "Ödenecek" finds the issued documents only.
    struct {
        TReeskontKutusu Kutu;
        int EvrakTuru;
        QList<int> Beklenen;
    } const tablo[] = {
        {rkProtesto, 3, {2}}, {rkProtesto, 1, {11}}, {rkPortfoyde, 3, {1}},
        {rkTahsilde, 3, {7}}, {rkOdenecek, 3, {}},   {rkOdenecek, 0, {21}},
    };
    for (const auto& t : tablo) {
        k.Kutular.fill(false);
        k.Kutular[t.Kutu] = true;
        k.EvrakTuru = t.EvrakTuru;
        EXPECT_EQ(Reeskont(k), t.Beklenen) << t.Kutu << ' ' << t.EvrakTuru;
    }
}

TEST_F(RaporTesti, TheStatusOfAPastDayComesFromTheLastMovementUpToThatDay) {
    Calistir(Db(), {"INSERT INTO CARI (KODU, UNVANI) VALUES ('C-RAP1', 'ABC LTD')",
                    "INSERT INTO CARI (KODU, UNVANI) VALUES ('C-RAP2', 'XYZ AŞ')",
                    "INSERT INTO BANKALAR (KODU, RUMUZ) VALUES ('B-RAP', 'ZİRAAT TL')"});
    for (int id = 1; id <= 6; ++id)
        Belge(id, 0, 0, "2024-06-01", 100 * id);
    Belge(9, 2, 0, "2024-06-01", 1); // a note: never in this report
    Hareket(100, 25, "2024-03-01", 1);
    Hareket(100, 25, "2024-03-01", 2);
    Hareket(100, 25, "2024-03-01", 3);
    Hareket(100, 25, "2024-03-01", 4);
    Hareket(101, 25, "2024-03-10", 5); // received after the day asked for below
    Hareket(100, 25, "2024-03-01", 9);
    // 2: to the bank as collateral on the 5th, collected on the 6th
    Hareket(110, 30, "2024-03-05", 2, "1");
    Hareket(111, 28, "2024-03-06", 2);
    // 3: endorsed and taken back on one day; the back slip has the greater id, written first
    Hareket(121, 49, "2024-03-05", 3);
    Hareket(120, 26, "2024-03-05", 3);
    // 4: bounced, to the lawyer, back from the lawyer: a bounced cheque again
    Hareket(130, 29, "2024-03-02", 4);
    Hareket(131, 31, "2024-03-03", 4);
    Hareket(132, 32, "2024-03-04", 4);
    // 6: a bounced cheque returned to the customer
    Hareket(140, 25, "2024-03-01", 6);
    Hareket(141, 29, "2024-03-02", 6);
    Hareket(142, 92, "2024-03-03", 6);
    Calistir(Db(), {"UPDATE KAMBIYO SET CIRO_KOD = 'C-RAP2', BANKA_KOD = 'B-RAP' WHERE ID = 2"});

    EXPECT_EQ(Durumlar(Gun(2024, 3, 5)),
              (QStringList{"1:Portföyde", "2:Teminatta", "3:Portföyde", "4:Karşılıksız", "6:İade Edildi"}));
    EXPECT_EQ(Durumlar(Gun(2024, 3, 6)).at(1), "2:Tahsil Edildi");
    EXPECT_EQ(Durumlar(Gun(2024, 3, 10)).at(4), "5:Portföyde"); // received on the day itself
    EXPECT_EQ(Durumlar(Gun(2024, 3, 2)).at(3), "4:Karşılıksız");
    EXPECT_EQ(Durumlar(Gun(2024, 3, 3)).at(3), "4:Avukatta");
    EXPECT_TRUE(Durumlar(Gun(2024, 2, 29)).isEmpty());
    // One state only; the due-date range.
    EXPECT_EQ(Durumlar(Gun(2024, 3, 5), "Portföyde"), (QStringList{"1:Portföyde", "3:Portföyde"}));
    EXPECT_EQ(Durumlar(Gun(2024, 3, 5), "İade Edildi"), (QStringList{"6:İade Edildi"}));
    EXPECT_TRUE(Durumlar(Gun(2024, 3, 5), {}, Gun(2024, 6, 2)).isEmpty());
    EXPECT_EQ(Durumlar(Gun(2024, 3, 5), {}, Gun(2024, 6, 1), Gun(2024, 6, 1)).size(), 5);

    // The names are those the cheque carries now.
    TDurumKriteri k;
    k.DurumTarihi = Gun(2024, 3, 5);
    const std::vector<TDurumSatiri> r = DurumRaporu(Db(), k);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[1].AlinanCari, "ABC LTD");
    EXPECT_EQ(r[1].CiroUnvan, "XYZ AŞ");
    EXPECT_EQ(r[1].BankaHesabi, "ZİRAAT TL");
    EXPECT_EQ(r[1].SonIslemID, 110);
    EXPECT_EQ(r[1].SonIslemKodu, 30);
    EXPECT_EQ(r[1].SonTarih, Gun(2024, 3, 5));
    EXPECT_EQ(r[2].SonIslemID, 121);
}

TEST_F(RaporTesti, TheStatusReportTotalsEachCurrencyApart) {
    Belge(1, 0, 0, "2024-06-01", 1000);
    Belge(2, 0, 0, "2024-06-01", 3500, 1, 100); // 100 in currency 1, worth 3 500
    Belge(3, 0, 0, "2024-06-01", 500);
    Belge(4, 0, 0, "2024-06-01", 7200, 1, 200);
    for (int id = 1; id <= 4; ++id)
        Hareket(100, 25, "2024-03-01", id);
    TDurumKriteri k;
    k.DurumTarihi = Gun(2024, 3, 1);
    const std::vector<TDurumSatiri> r = DurumRaporu(Db(), k);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1].BelgeTutar, Currency(100)); // a foreign cheque's amount is its currency amount
    const std::vector<TDovizToplami> t = DovizToplamlari(r);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].DovizCinsi, 0);
    EXPECT_EQ(t[0].Adet, 2);
    EXPECT_EQ(t[0].BelgeTutar, Currency(1500));
    EXPECT_EQ(t[1].DovizCinsi, 1);
    EXPECT_EQ(t[1].BelgeTutar, Currency(300));
    EXPECT_EQ(t[1].Tutar, Currency(10700));
}

TEST(KambiyoRaporlari, EveryMovementKindNamesTheStateItSets) {
    struct {
        int Kod;
        const char* BaslikKod;
        const char* Durum;
    } const tablo[] = {
        {25, "", "Portföyde"},  {69, "", "Portföyde"},   {26, "", "Ciro Edildi"},   {30, "0", "Tahsilde"},
        {30, "1", "Teminatta"}, {30, "-1", "Belirsiz"},  {28, "", "Tahsil Edildi"}, {29, "", "Karşılıksız"},
        {31, "", "Avukatta"},   {27, "", "İade Edildi"}, {49, "", "Portföyde"},     {32, "", "Karşılıksız"},
        {33, "0", "Portföyde"}, {92, "", "İade Edildi"}, {37, "", "Belirsiz"},
    };
    const QStringList secenekler = DurumRaporuDurumlari();
    for (const auto& t : tablo) {
        const QString d = HareketSonrasiDurum(t.Kod, QString::fromLatin1(t.BaslikKod));
        EXPECT_EQ(d, QString::fromUtf8(t.Durum)) << t.Kod;
        // Every state but the unknown one can be chosen.
        EXPECT_EQ(secenekler.contains(d), d != QStringLiteral("Belirsiz")) << t.Kod;
    }
}

} // namespace
