// The current-account statement on movements saved through the document save chain: the
// carried-forward row, running balances in the shown order after sorting and filtering, the
// filters, the footers, the print's rows and the valuation.
#include "modules/accounts/CariEkstresi.h"
#include "core/db/KitaplikCari.h"
#include "core/db/RaporFonksiyonlari.h"
#include "tests/modules/accounts/CariOrtami.h"

using namespace CariEkstresi;
using namespace CariTest;

namespace {

class CariEkstre : public TCariTesti {
protected:
    // EKS<n>: earlier debit 500 and credit 700, then in March a debit of 300 and a credit of 50; a
    // deleted invoice, another account's row and a USD row of the account.
    void Hareketler(const QString& Kod) {
        Kaydet({13, "F-1", Gun(2024, 1, 10), Kod, Currency(500), {}});
        Kaydet({52, "T-1", Gun(2024, 2, 1), Kod, {}, Currency(700)});
        Kaydet({13, "F-2", Gun(2024, 3, 5), Kod, Currency(300), {}});
        Kaydet({52, "T-2", Gun(2024, 3, 10), Kod, {}, Currency(50)});
        Kaydet({66, "F-3", Gun(2024, 3, 6), Kod, Currency(999), {}});
        Kaydet({13, "F-9", Gun(2024, 3, 6), Kod + "X", Currency(123), {}});
    }
    TEkstreFiltresi Filtre(const QString& Kod) {
        TEkstreFiltresi f;
        f.CariKodu = " " + Kod + " ";
        f.Tarih1 = Gun(2024, 3, 1);
        f.Tarih2 = Gun(2024, 12, 31);
        return f;
    }
    static QString Bakiyeler(const std::vector<TEkstreSatiri>& S, const std::vector<int>& Sira) {
        QStringList r;
        for (int i : Sira)
            r << QString::number(S[size_t(i)].Bakiye.toDouble());
        return r.join(',');
    }
};

TEST_F(CariEkstre, CarryForwardAndRunningBalancesInTheShownOrder) {
    Hareketler("EKS1");
    const TEkstre e = EkstreHazirla(Db(), Filtre("EKS1"));
    ASSERT_EQ(e.Satirlar.size(), 3u);
    const TEkstreSatiri& d = e.Satirlar[0];
    EXPECT_TRUE(d.Devir);
    EXPECT_EQ(d.Borc, Currency());
    EXPECT_EQ(d.Alacak, Currency(200));
    EXPECT_EQ(d.Bakiye, Currency(-200));
    EXPECT_EQ(d.AlacakBakiye, Currency(200));
    EXPECT_EQ(d.Tarih.value, Gun(2024, 3, 1).value);
    EXPECT_EQ(d.Aciklama, "01.03.2024 Tarihli Devir Bakiyesi");
    EXPECT_EQ(d.IslemID, 0);
    EXPECT_EQ(e.Satirlar[1].BelgeNo, "F-2");
    EXPECT_EQ(e.Satirlar[1].IslemTurKodu, 13);
    EXPECT_FALSE(e.Satirlar[1].IslemTurAdi.isEmpty());
    EXPECT_EQ(e.Satirlar[1].SiraNo, 2);
    std::vector<TEkstreSatiri> s = e.Satirlar;
    EXPECT_EQ(Bakiyeler(s, YuklemeSirasi(s)), "-200,100,50");

    // Sorted by date descending: balances run in that order.
    const std::vector<int> azalan = TarihSirasi(s, true);
    BakiyeleriHesapla(s, azalan);
    EXPECT_EQ(Bakiyeler(s, azalan), "-50,250,50");
    // Filtered to the movements only: the balance starts at 0 without the carried-forward row.
    const std::vector<int> suzulmus = {1, 2};
    BakiyeleriHesapla(s, suzulmus);
    EXPECT_EQ(Bakiyeler(s, suzulmus), "300,250");
    EXPECT_EQ(s[0].Bakiye, Currency()); // hidden: no balance
    const TEkstreAltToplamlari t = AltToplamlar(s, suzulmus);
    EXPECT_EQ(t.SatirSayisi, 2);
    EXPECT_EQ(t.Bakiye, Currency(250));
    EXPECT_EQ(t.Borc, Currency(300));
    EXPECT_EQ(t.Alacak, Currency(50));

    // The print carries exactly the visible rows in their order with the balances as shown.
    const std::vector<TRaporSatiri> rapor = RaporTablosunuDoldur(s, suzulmus);
    ASSERT_EQ(rapor.size(), 2u);
    EXPECT_EQ(rapor[0].Satir.BelgeNo, "F-2");
    EXPECT_EQ(rapor[1].Bakiye, "250,00");
}

TEST_F(CariEkstre, CarryForwardCases) {
    Hareketler("EKS2");
    // Only the carried-forward row: its footer reads 200,00 (A).
    TEkstreFiltresi f = Filtre("EKS2");
    f.Tarih1 = Gun(2024, 3, 1);
    f.Tarih2 = Gun(2024, 3, 2);
    TEkstre e = EkstreHazirla(Db(), f);
    ASSERT_EQ(e.Satirlar.size(), 1u);
    EXPECT_EQ(RaporFonksiyonlari::BakiyeFormatla(
                  AltToplamlar(e.Satirlar, YuklemeSirasi(e.Satirlar)).Bakiye.toDouble()),
              "200,00 (A) ");

    // No period start: no carried-forward row, the balance starts with the first movement.
    f.Tarih1 = TDateTime();
    f.Tarih2 = TDateTime();
    e = EkstreHazirla(Db(), f);
    ASSERT_EQ(e.Satirlar.size(), 4u);
    EXPECT_FALSE(e.Satirlar[0].Devir);
    EXPECT_EQ(e.Satirlar[0].Bakiye, Currency(500));
    EXPECT_EQ(e.Satirlar[3].Bakiye, Currency(50)); // the deleted invoice never counts

    // A period start with nothing before it: no carried-forward row.
    f.Tarih1 = Gun(2024, 1, 1);
    EXPECT_FALSE(EkstreHazirla(Db(), f).Satirlar[0].Devir);

    // Equal sides before the period: the row is there, bold, with no amounts.
    Kaydet({13, "F-1", Gun(2024, 1, 10), "EKS3", Currency(1000), {}});
    Kaydet({52, "T-1", Gun(2024, 1, 11), "EKS3", {}, Currency(1000)});
    e = EkstreHazirla(Db(), Filtre("EKS3"));
    ASSERT_EQ(e.Satirlar.size(), 1u);
    EXPECT_TRUE(e.Satirlar[0].Devir);
    EXPECT_EQ(e.Satirlar[0].Borc, Currency());
    EXPECT_EQ(e.Satirlar[0].Alacak, Currency());
}

TEST_F(CariEkstre, FiltersAndCancel) {
    Hareketler("EKS4");
    THareket usd{13, "FD-1", Gun(2024, 2, 15), "EKS4", Currency(330), {}, Currency(10), {}, 1, 1};
    Kaydet(usd);
    usd.BelgeNo = "FD-2";
    usd.Tarih = Gun(2024, 3, 20);
    usd.Borc = Currency(680);
    usd.BorcDoviz = Currency(20);
    Kaydet(usd);
    // The currency filter applies to the carried-forward sums too; the maturity range does not.
    TEkstreFiltresi f = Filtre("EKS4");
    f.DovizCinsi = 1;
    f.Vade1 = Gun(2024, 3, 15);
    TEkstre e = EkstreHazirla(Db(), f);
    ASSERT_EQ(e.Satirlar.size(), 2u);
    EXPECT_EQ(e.Satirlar[0].Borc, Currency(330));
    EXPECT_EQ(e.Satirlar[0].BorcDoviz, Currency(10));
    EXPECT_EQ(e.Satirlar[1].BelgeNo, "FD-2");
    EXPECT_DOUBLE_EQ(e.Satirlar[1].DovizKuru, 34.0);
    EXPECT_EQ(e.Satirlar[1].BakiyeDoviz, Currency(30));
    f.OrjinalDoviz = 0;
    EXPECT_EQ(EkstreHazirla(Db(), f).Satirlar.size(), 0u);

    // Cancelled after the first movement: the rows so far stay, no balances.
    int kac = 0;
    e = EkstreHazirla(Db(), Filtre("EKS4"), [&] { return ++kac == 1; });
    EXPECT_TRUE(e.Iptal);
    ASSERT_EQ(e.Satirlar.size(), 2u);
    EXPECT_EQ(e.Satirlar[1].Bakiye, Currency());

    EXPECT_EQ(HazirlikEngeli(TEkstreFiltresi{}), CariSecilmediMesaji);
    EXPECT_TRUE(HazirlikEngeli(Filtre("EKS4")).isEmpty());
    // A code that would change the query's text finds nothing and changes nothing.
    EXPECT_TRUE(EkstreHazirla(Db(), Filtre("EKS4' OR '1'='1")).Satirlar.empty());
}

TEST_F(CariEkstre, TotalsAgreeWithTheSavedDocumentsToTheKurus) {
    const Currency tutarlar[] = {Currency::fromDouble(118.01), Currency::fromDouble(0.01),
                                 Currency::fromDouble(99999.99), Currency::fromDouble(12.35)};
    Currency toplam;
    int n = 0;
    for (Currency t : tutarlar) {
        Kaydet({13, "K-" + QString::number(++n), Gun(2024, 4, n), "EKS5", t, {}});
        toplam += t;
    }
    Kaydet({52, "KT-1", Gun(2024, 4, 9), "EKS5", {}, Currency::fromDouble(0.03)});
    const TEkstre e = EkstreHazirla(Db(), Filtre("EKS5"));
    const TEkstreAltToplamlari t = AltToplamlar(e.Satirlar, YuklemeSirasi(e.Satirlar));
    EXPECT_EQ(t.Borc, toplam);
    EXPECT_EQ(t.Borc.toDouble(),
              BelgeTest::Deger(Db(), "SELECT SUM(TUTAR) FROM ISLEMLISTE WHERE CARI_KOD = 'EKS5' "
                                     "AND ISLEM_KODU = 13")
                  .replace(',', '.')
                  .toDouble());
    EXPECT_EQ(e.Satirlar.back().Bakiye, toplam - Currency::fromDouble(0.03));
}

TEST_F(CariEkstre, Valuation) {
    // No rate: the expected TL balance is the TL balance.
    TDegerleme d = Degerle(Currency(), Currency(500), Currency(10));
    EXPECT_EQ(d.OlmasiGerekenTLBakiye, Currency(500));
    EXPECT_EQ(d.KurFarki, Currency());
    d = Degerle(Currency::fromDouble(34.5), Currency(500), Currency(10));
    EXPECT_EQ(d.OlmasiGerekenTLBakiye, Currency(345));
    EXPECT_EQ(d.KurFarki, Currency(155));
    // A TL account: rate 1, taken at today when the period ends later.
    TDateTime kurTarihi;
    EXPECT_EQ(DegerlemeKuruGetir(Db(), 0, 0, Gun(2999, 1, 1), Gun(2024, 5, 6), &kurTarihi), Currency(1));
    EXPECT_EQ(kurTarihi.value, Gun(2024, 5, 6).value);
    DegerlemeKuruGetir(Db(), 0, 0, Gun(2024, 3, 1), Gun(2024, 5, 6), &kurTarihi);
    EXPECT_EQ(kurTarihi.value, Gun(2024, 3, 1).value);

    Kitaplik::TCariKaydi c;
    c.Kodu = "EKS6";
    c.Adres1 = "A1";
    c.Adres2 = "A2";
    c.Adres_Ililce = "Kadıköy/İstanbul";
    TFiltreMetinleri f;
    f.TarihAraligi = AralikMetni(Gun(2024, 1, 1), TDateTime());
    const QMap<QString, Variant> v =
        EkstreDegiskenleri(Degerle(Currency(1), Currency(7), Currency(7)), Gun(2024, 5, 6), c, "ÜNVAN", f);
    EXPECT_EQ(v["DegerlemeKurTarihi"].toString(), "6/5/2024");
    EXPECT_EQ(v["KurFarki"].toCurrency(), Currency());
    EXPECT_EQ(v["Cari_Adres"].toString(), "A1 A2 Kadıköy/İstanbul");
    EXPECT_EQ(v["DovizCinsi"].toString(), "Tümü");
    EXPECT_EQ(v["TarihAraligi"].toString(), "01.01.2024 - ");
}

TEST_F(CariEkstre, ColumnsAndTheAccountsCurrencyChoice) {
    const std::vector<TEkstreSutunu>& s = Sutunlar();
    ASSERT_EQ(s.size(), 46u);
    QStringList gorunen;
    for (const TEkstreSutunu& c : s)
        if (c.Gorunur) gorunen << QString::fromUtf16(c.Baslik);
    EXPECT_EQ(gorunen.join('|'), "S.N.|Tarih|İşlem Tür Adı|Belge No|Açıklama|Borç|Alacak|Bakiye");
    EXPECT_EQ(SatirNoMetni(3), "3.");
    BelgeTest::Ayarlar().Degerler["OZEL_KOD2"] = Variant(QString("Bölge"));
    const QMap<QString, QString> b = OzelAlanBasliklari();
    EXPECT_EQ(b["grCariHareketOzelKod2"], "Bölge");
    EXPECT_EQ(b["grCariHareketOzelKod2Kodu"], "Bölge Kodu");
    EXPECT_EQ(b["grCariHareketOzelTarih3"], "Özel Tarih (3)");

    // Setting 107: all currencies unless stored as "Hayır"; then the account's own are chosen.
    EXPECT_TRUE(DovizTumuAyari());
    EXPECT_FALSE(OtomatikHazirlaAyari());
    BelgeTest::Ayarlar().Degerler["DOVIZTUMU"] = Variant(QString("Hayır"));
    BelgeTest::Ayarlar().Degerler["OTOMATIK_HAZIRLA"] = Variant(QString("Evet"));
    EXPECT_FALSE(DovizTumuAyari());
    EXPECT_TRUE(OtomatikHazirlaAyari());
    Kitaplik::TCariKaydi c;
    c.DOVIZ_CINSI = 1;
    c.ORJINAL_DOVIZ = 1;
    c.DOVIZ_KURU = 3;
    TDovizSecimi d = HesapSecildi(&c, false);
    EXPECT_FALSE(d.Tumu);
    EXPECT_EQ(d.DovizCinsi, 1);
    EXPECT_EQ(d.OrjinalDoviz, 1);
    EXPECT_EQ(d.KurTuru, 3);
    d = HesapSecildi(&c, true);
    EXPECT_TRUE(d.Tumu);
    EXPECT_EQ(d.DovizCinsi, -1);
    EXPECT_TRUE(HesapSecildi(nullptr, false).Tumu);
}

} // namespace
