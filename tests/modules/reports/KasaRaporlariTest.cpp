// The daily cash balances and the cash book on a firm-year database: the carried-forward row and
// amounts, the day rows and their running balances, the two sides of the book, a transfer between
// two boxes, deleted documents and the rows the print lists.
#include "modules/reports/GunlukKasaBakiyeleri.h"
#include "modules/reports/KasaDefteri.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QDate>

using namespace BelgeTest;

namespace {

Currency P(const char* Metin) {
    return *Currency::tryParse(QString::fromLatin1(Metin));
}

TDateTime G(int Y, int M, int D) {
    return TDateTime::fromQDate(QDate(Y, M, D));
}

class KasaRaporlari : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Calistir(Db(), {"DELETE FROM ISLEMLER"});
    }
    void Kasa(const char* Kod, const char* Tarih, const char* Borc, const char* Alacak, int IslemKodu = 52,
              const char* DBorc = "0", const char* DAlacak = "0", const char* Aciklama = "") {
        Calistir(
            Db(),
            {QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, KASA_KOD, TARIH, "
                            "BORC, ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK, ACIKLAMA) VALUES (%1, %2, 2, "
                            "'%3', '%4', %5, %6, %7, %8, '%9')")
                 .arg(++fId)
                 .arg(IslemKodu)
                 .arg(QLatin1String(Kod), QLatin1String(Tarih), QLatin1String(Borc), QLatin1String(Alacak),
                      QLatin1String(DBorc), QLatin1String(DAlacak), QString::fromUtf8(Aciklama))});
    }
    // Two boxes: K1 with movements before and inside March 2024, K2 with a transfer from K1, and a
    // deleted document that must count nowhere.
    void Hareketler() {
        Kasa("K1", "2024-02-10", "100.004", "0", 52, "10", "0");
        Kasa("K1", "2024-02-20", "0", "30", 51, "0", "3");
        Kasa("K1", "2024-02-29", "999", "999", 66);
        Kasa("K1", "2024-03-01", "50", "0", 52, "5", "0", "tahsilat");
        Kasa("K1", "2024-03-01", "0", "20", 51, "0", "2", "ödeme");
        Kasa("K1", "2024-03-02", "40", "0");
        Kasa("K1", "2024-03-03", "0", "40", ikKasaVirmanKodu);
        Kasa("K2", "2024-03-03", "40", "0", ikKasaVirmanKodu);
        Kasa("K1", "2024-03-03", "0", "500", 66);
    }
    static constexpr int ikKasaVirmanKodu = 56;
    int fId = 0;
};

TEST_F(KasaRaporlari, DailyRowsFollowTheCarriedForwardRowWhichIsGross) {
    Hareketler();
    struct TDurum {
        const char* Kasa;
        TDateTime Tarih1;
        size_t Satir;
        bool Devir;
    };
    const TDurum durumlar[] = {
        {"K1", G(2024, 3, 1), 4, true},  // carried forward, 1, 2 and 3 March
        {"", G(2024, 3, 1), 5, true},    // every box: 3 March once per box
        {"K1", TDateTime(), 5, false},   // no start: every day from the first movement
        {"K2", G(2024, 3, 1), 1, false}, // nothing before the range: no carried-forward row
    };
    for (const TDurum& d : durumlar) {
        SCOPED_TRACE(d.Kasa);
        const auto r =
            GunlukKasaBakiyeleri::Hazirla(Db(), QString::fromLatin1(d.Kasa), d.Tarih1, G(2024, 3, 31));
        ASSERT_EQ(r.size(), d.Satir);
        EXPECT_EQ(r[0].Devir, d.Devir);
    }
    const auto r = GunlukKasaBakiyeleri::Hazirla(Db(), QStringLiteral("K1"), G(2024, 3, 1), G(2024, 3, 31));
    // Gross receipts and payments before the range, local rounded to two places, foreign as stored;
    // the deleted document of 29 February is not in them.
    EXPECT_EQ(r[0].Tarih, G(2024, 3, 1));
    EXPECT_TRUE(r[0].KasaKod.isEmpty());
    EXPECT_EQ(r[0].Borc, P("100"));
    EXPECT_EQ(r[0].Alacak, P("30"));
    EXPECT_EQ(r[0].BorcDoviz, P("10"));
    EXPECT_EQ(r[0].AlacakDoviz, P("3"));
    EXPECT_EQ(r[1].Tarih, G(2024, 3, 1));
    EXPECT_EQ(r[1].KasaKod, QStringLiteral("K1"));
    EXPECT_EQ(r[1].Borc, P("50"));
    EXPECT_EQ(r[1].Alacak, P("20"));
    EXPECT_EQ(r[2].Alacak, Currency()); // receipts only
    EXPECT_EQ(r[3].Alacak, P("40"));    // the deleted 500 is left out
    const auto b = GunlukKasaBakiyeleri::YuruyenBakiyeler(r);
    EXPECT_EQ(b[0].Borc, P("70"));
    EXPECT_EQ(b[1].Borc, P("100"));
    EXPECT_EQ(b[2].Borc, P("140"));
    EXPECT_EQ(b[3].Borc, P("100"));
    EXPECT_EQ(b[3].BorcDoviz, P("10")); // foreign amounts only: 10 - 3 + 5 - 2
    // A transfer seen over every box leaves the balance after both rows unchanged.
    const auto t = GunlukKasaBakiyeleri::Hazirla(Db(), QString(), G(2024, 3, 3), G(2024, 3, 3));
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(GunlukKasaBakiyeleri::YuruyenBakiyeler(t)[2].Borc, P("140"));
}

TEST_F(KasaRaporlari, ARunningBalanceOfZeroOrBelowFillsTheRightCell) {
    using GunlukKasaBakiyeleri::TSatir;
    const auto satir = [](const char* Borc, const char* Alacak, const char* BorcDoviz) {
        TSatir s;
        s.Borc = P(Borc);
        s.Alacak = P(Alacak);
        s.BorcDoviz = P(BorcDoviz);
        return s;
    };
    const std::vector<TSatir> s = {satir("10", "0", "0"), satir("0", "10", "0"), satir("0", "5", "2")};
    const auto b = GunlukKasaBakiyeleri::YuruyenBakiyeler(s);
    EXPECT_EQ(b[1].Borc, Currency());
    EXPECT_EQ(b[1].Alacak, Currency());
    EXPECT_EQ(b[2].Alacak, P("5"));
    EXPECT_EQ(b[2].BorcDoviz, P("2"));
    EXPECT_EQ(b[2].AlacakDoviz, Currency());
}

TEST_F(KasaRaporlari, TheCashBookOfADayEndsOnTheSameTotalOnBothSides) {
    Hareketler();
    Kasa("K1", "2024-03-01", "-5", "0", 52, "0", "0", "eksi");
    Kasa("K1", "2024-03-01", "7", "7", 52, "1", "1", "iki yanlı");
    const KasaDefteri::TDefter d = KasaDefteri::Hesapla(Db(), QStringLiteral("K1"), G(2024, 3, 1));
    const KasaDefteri::TOzet& o = d.Ozet;
    EXPECT_EQ(o.OncekiDonemDevir.Yerel, P("70.004"));
    EXPECT_EQ(o.OncekiDonemDevir.Doviz, P("7"));
    EXPECT_EQ(o.KasaGirisToplami.Yerel, P("52")); // the negative receipt counts in the total
    EXPECT_EQ(o.KasaCikisToplami.Yerel, P("27"));
    EXPECT_EQ(o.KasaBakiyesi.Yerel, P("95.004"));
    EXPECT_EQ(o.GenelToplamGiris.Yerel, o.GenelToplamCikis.Yerel);
    EXPECT_EQ(o.GenelToplamGiris.Doviz, o.GenelToplamCikis.Doviz);
    EXPECT_EQ(o.KasaBakiyesi.Doviz, P("10"));
    // Only amounts above 0 are listed; a row with both is on both sides.
    ASSERT_EQ(d.Girisler.size(), 2u);
    ASSERT_EQ(d.Cikislar.size(), 2u);
    EXPECT_EQ(d.Girisler[0].Aciklama, QStringLiteral("tahsilat"));
    EXPECT_EQ(d.Girisler[1].Aciklama, QStringLiteral("iki yanlı"));
    EXPECT_EQ(d.Cikislar[0].Aciklama, QStringLiteral("ödeme"));
    EXPECT_EQ(d.Cikislar[0].IslemKodu, 51);
    EXPECT_GT(d.Cikislar[0].IslemID, 0);
}

TEST_F(KasaRaporlari, ATransferAndDeletedDocumentsInTheBookOfEveryBox) {
    Hareketler();
    const KasaDefteri::TDefter k1 = KasaDefteri::Hesapla(Db(), QStringLiteral("K1"), G(2024, 3, 3));
    EXPECT_EQ(k1.Girisler.size(), 0u);
    ASSERT_EQ(k1.Cikislar.size(), 1u); // its own side of the transfer, the deleted 500 nowhere
    EXPECT_EQ(k1.Ozet.KasaCikisToplami.Yerel, P("40"));
    const KasaDefteri::TDefter hepsi = KasaDefteri::Hesapla(Db(), QString(), G(2024, 3, 3));
    EXPECT_EQ(hepsi.Girisler.size(), 1u);
    EXPECT_EQ(hepsi.Cikislar.size(), 1u);
    EXPECT_EQ(hepsi.Ozet.KasaBakiyesi.Yerel, hepsi.Ozet.OncekiDonemDevir.Yerel);
    // Nothing before the first movement: nothing carried forward.
    EXPECT_EQ(KasaDefteri::Hesapla(Db(), QStringLiteral("K2"), G(2024, 3, 3)).Ozet.OncekiDonemDevir.Yerel,
              Currency());
}

TEST_F(KasaRaporlari, ABookWithoutADateCoversEveryDateAndCarriesNothingForward) {
    Hareketler();
    KasaDefteri::Hesapla(Db(), QStringLiteral("K1"), G(2024, 3, 2)); // a run before changes nothing
    const KasaDefteri::TDefter d = KasaDefteri::Hesapla(Db(), QStringLiteral("K1"), TDateTime());
    EXPECT_EQ(d.Ozet.OncekiDonemDevir.Yerel, Currency());
    EXPECT_EQ(d.Ozet.KasaGirisToplami.Yerel, P("190.004"));
    EXPECT_EQ(d.Ozet.KasaCikisToplami.Yerel, P("90"));
    EXPECT_EQ(d.Ozet.KasaBakiyesi.Yerel, P("100.004"));
    EXPECT_EQ(d.Girisler.size(), 3u);
    EXPECT_EQ(d.Cikislar.size(), 3u);
}

TEST_F(KasaRaporlari, ThePrintListsEachRowOfTheRangeOnceWithBothAmounts) {
    Hareketler();
    Kasa("K1", "2024-03-02", "0", "0", 52, "0", "0", "sıfır");
    const auto h = KasaDefteri::Hareketler(Db(), QStringLiteral("K1"), G(2024, 3, 1), G(2024, 3, 5));
    ASSERT_EQ(h.size(), 5u);
    QStringList sira;
    for (const auto& s : h)
        sira << QDate(s.Tarih.toQDate()).toString(QStringLiteral("d")) + u':' + s.Aciklama;
    // By date, then payment, then receipt: the zero row first on 2 March.
    EXPECT_EQ(sira, (QStringList{"1:tahsilat", "1:ödeme", "2:sıfır", "2:", "3:"}));
    EXPECT_EQ(KasaDefteri::Hareketler(Db(), QStringLiteral("K1"), TDateTime(), TDateTime()).size(), 7u);
}

TEST_F(KasaRaporlari, StepsOfADay) {
    struct {
        TDateTime Tarih;
        int Gun;
        TDateTime Beklenen;
    } const tablo[] = {
        {G(2024, 3, 1), -1, G(2024, 2, 29)},
        {G(2023, 3, 1), -1, G(2023, 2, 28)},
        {G(2024, 12, 31), 1, G(2025, 1, 1)},
        {TDateTime(), 1, TDateTime()},
    };
    for (const auto& t : tablo)
        EXPECT_EQ(KasaDefteri::GunKaydir(t.Tarih, t.Gun), t.Beklenen);
}

} // namespace
