// The costing engine on documents saved through the save chain: one stock costed by each of the
// five methods against figures worked out by hand (an opening position, a return, and a sale
// larger than everything held), what the loading counts, and the purchase layers on their own.
#include "modules/stock/StokMaliyetHesaplama.h"
#include "tests/modules/stock/StokOrtami.h"

using namespace Envanter;
using namespace StokTest;

namespace {

Currency Para(const char* Metin) {
    return *Currency::tryParse(QString::fromLatin1(Metin));
}

class StokMaliyetHesaplamaTest : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(Db(),
                 {"INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, STOK_TIPI, TL_ALIS_FIYATI, "
                  "BIRIM2, BIRIM1_KAC_BIRIM2) VALUES ('A', 'Çay', 'Adet', 0, 7, 'Koli', 0.5)",
                  "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, STOK_TIPI) VALUES ('B', 'Şeker', 'Kg', 0)",
                  "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, STOK_TIPI) VALUES ('C', 'Kaşık', 'Adet', 3)",
                  "INSERT INTO CARI (KODU, UNVANI) VALUES ('C1', 'Öztürk Ltd.')"});
    }

    // Stock A: before the period 10 at 4 and 10 at 6 bought, 10 sold at 8; in the period 10 bought
    // at 8, 12 sold at 10, 2 of them returned at 10, then 15 sold at 12: 5 more than held.
    void StokA() {
        Kaydet(ikAlisFaturasi, "A1", "2026-01-05", "C1", {{"A", 10, 0, 4}});
        Kaydet(ikAlisFaturasi, "A2", "2026-01-10", "C1", {{"A", 10, 0, 6}});
        Kaydet(ikSatisFaturasi, "S1", "2026-01-20", "C1", {{"A", 0, 10, 8}});
        Kaydet(ikAlisFaturasi, "A3", "2026-02-03", "C1", {{"A", 10, 0, 8}});
        Kaydet(ikSatisFaturasi, "S2", "2026-02-10", "C1", {{"A", 0, 12, 10}});
        Kaydet(ikSatistanIadeFaturasi, "R1", "2026-02-15", "C1", {{"A", 2, 0, 10}});
        Kaydet(ikSatisFaturasi, "S3", "2026-02-20", "C1", {{"A", 0, 15, 12}});
    }

    static TMaliyetFiltresi Filtre(TStokDegerlemeYontemi Yontem, const char* Tarih1 = "2026-02-01") {
        TMaliyetFiltresi f;
        f.Yontem = Yontem;
        if (Tarih1) f.Tarih1 = Gun(Tarih1);
        f.IslemKodlari = {ikAlisFaturasi,         ikAlisIadeFaturasi, ikSatisFaturasi,
                          ikSatistanIadeFaturasi, ikAlisIrsaliyesi,   ikSatisIrsaliyesi};
        return f;
    }

    const TStokMaliyetSatiri& Satir(const TStokMaliyetHesaplama& e, const char* Kod) {
        for (const TStokMaliyetSatiri& r : e.Stoklar())
            if (r.STOK_KOD == QString::fromUtf8(Kod)) return r;
        ADD_FAILURE() << "no row " << Kod;
        static const TStokMaliyetSatiri bos;
        return bos;
    }
};

// The opening value differs per method (simple 5, weighted 5, moving 5, LIFO 4, FIFO 6 a unit, on
// 10 held); the period then costs 27 sold out of 22 taken in.
TEST_F(StokMaliyetHesaplamaTest, BesYontemElleHesaplananlar) {
    StokA();
    struct TBeklenen {
        TStokDegerlemeYontemi Yontem;
        const char *Devir, *Maliyet, *Kapanis;
    };
    // FIFO: 10 at 6 and 2 at 8, then 8 at 8 and 2 at 10 (5 short, not costed) = 160; LIFO: 10 at 8
    // and 2 at 4, then 2 at 10 and 8 at 4 = 140; both consume every layer, so the closing value is
    // 0 and -5 at the last sales price 12 takes its place. Weighted: 150 / 22 x 27. Simple: (5 + 8 +
    // 10) / 3 x 27. Moving: 12 at 6.5, then 15 at 7.2.
    const TBeklenen tablo[] = {
        {sdyFifoIlkGirenIlkCikar, "60", "160", "-60"},        {sdyLifoSonGirenIlkCikar, "40", "140", "-60"},
        {sdyAgirlikliOrtalama, "50", "184.0909", "-34.0909"}, {sdyBasitOrtalama, "50", "207", "-57"},
        {sdyHareketliAgirlikliOrtalama, "50", "186", "-36"},
    };
    for (const TBeklenen& b : tablo) {
        SCOPED_TRACE(int(b.Yontem));
        TStokMaliyetHesaplama e;
        ASSERT_TRUE(e.Hazirla(Db(), Filtre(b.Yontem)));
        const TStokMaliyetSatiri& a = Satir(e, "A");
        ASSERT_TRUE(a.Hareketli);
        EXPECT_EQ(a.DB_MIKTAR, Currency(10));
        EXPECT_EQ(a.DB_TUTAR, Para(b.Devir));
        EXPECT_EQ(a.DI_GIREN_MIKTAR, Currency(12));
        EXPECT_EQ(a.DI_GIREN_TUTAR, Currency(100));
        EXPECT_EQ(a.GIREN_MIKTAR, Currency(22));
        EXPECT_EQ(a.GIREN_TUTAR, Para(b.Devir) + Currency(100));
        EXPECT_EQ(a.CIKAN_MIKTAR, Currency(27));
        EXPECT_EQ(a.CIKAN_TUTAR, Currency(300));
        EXPECT_EQ(a.KALAN_MIKTAR, Currency(-5));
        EXPECT_EQ(a.CIKAN_MALIYETI, Para(b.Maliyet));
        EXPECT_EQ(a.KAR_ZARAR, Currency(300) - Para(b.Maliyet));
        EXPECT_EQ(a.KapanisDegeri, Para(b.Kapanis));
        EXPECT_FALSE(a.KALAN_TUTAR.has_value()); // a negative closing value shows empty
        EXPECT_DOUBLE_EQ(a.BIRIM2_KALAN_MIKTAR, -2.5);
        EXPECT_EQ(e.Toplam.Donem_Basi_Alis_Tutari, Para(b.Devir));
        EXPECT_EQ(e.Toplam.Satislarin_Maliyeti, Para(b.Maliyet));
        EXPECT_EQ(e.Toplam.Donem_Sonu_Stok, Para(b.Kapanis)); // counted whatever its sign
        EXPECT_EQ(e.Toplam.Kar_Zarar, Currency(300) - Para(b.Maliyet));
    }
    // The side figures of one run: prices followed over the period, with the opening unit price
    // as the first purchase price.
    TStokMaliyetHesaplama e;
    e.Hazirla(Db(), Filtre(sdyHareketliAgirlikliOrtalama));
    const TStokMaliyetSatiri& a = Satir(e, "A");
    EXPECT_EQ(a.ORT_HAREKETLI.Fiyat, Para("7.2"));
    EXPECT_EQ(a.ORT_HAREKETLI.Envanter, Currency(-36));
    EXPECT_EQ(a.ORT_BASIT.Fiyat, Para("7.6667"));
    EXPECT_EQ(a.ORT_AGIRLIKLI.Fiyat, Para("6.8182"));
    EXPECT_EQ(a.FIYAT_ALIS_SON, Currency(10));
    EXPECT_EQ(a.FIYAT_ALIS_ENYUKSEK, Currency(10));
    EXPECT_EQ(a.FIYAT_ALIS_ENDUSUK, Currency(5));
    EXPECT_EQ(a.FIYAT_SATIS_SON, Currency(12));
    EXPECT_EQ(a.FIYAT_SATIS_ENYUKSEK, Currency(12));
    EXPECT_EQ(a.FIYAT_SATIS_ENDUSUK, Currency(10));
}

// The closing inventory on the other bases, and a positive closing value shown.
TEST_F(StokMaliyetHesaplamaTest, KapanisDegerlemeEsaslari) {
    Kaydet(ikAlisFaturasi, "A1", "2026-02-01", "C1", {{"A", 10, 0, 4}});
    Kaydet(ikAlisFaturasi, "A2", "2026-02-02", "C1", {{"A", 10, 0, 6}});
    Kaydet(ikSatisFaturasi, "S1", "2026-02-03", "C1", {{"A", 0, 5, 9}});
    Kaydet(ikSatisFaturasi, "S2", "2026-02-04", "C1", {{"A", 0, 3, 11}});
    const std::pair<TEnvanterDegerelme, int> tablo[] = {
        {endDegerlemeYontemi, 68}, // FIFO: 8 at 4 sold, 2 at 4 and 10 at 6 held
        {endAlisFiyatiSon, 12 * 6},     {endAlisFiyatiEnYuksek, 12 * 6},   {endAlisFiyatiEnDusuk, 12 * 4},
        {endSatisFiyatiSon, 12 * 11},   {endSatisFiyatiEnYuksek, 12 * 11}, {endSatisFiyatiEnDusuk, 12 * 9},
        {endKayitliAlisFiyati, 12 * 7},
    };
    for (auto [esas, deger] : tablo) {
        SCOPED_TRACE(int(esas));
        TMaliyetFiltresi f = Filtre(sdyFifoIlkGirenIlkCikar, nullptr);
        f.DegerlemeFiyati = esas;
        TStokMaliyetHesaplama e;
        e.Hazirla(Db(), f);
        const TStokMaliyetSatiri& a = Satir(e, "A");
        const Currency beklenen(deger);
        EXPECT_EQ(a.KapanisDegeri, beklenen);
        ASSERT_TRUE(a.KALAN_TUTAR.has_value());
        EXPECT_EQ(*a.KALAN_TUTAR, beklenen);
        EXPECT_EQ(a.DB_MIKTAR, Currency()); // no start date: everything is in the period
        EXPECT_EQ(a.CIKAN_MALIYETI, Currency(32));
    }
}

// Without an opening, two purchases at 10 and 20 average 15 (the empty opening is not a purchase
// at 0), in TL and in the lines' currency; stocks of the range without movements keep empty rows.
TEST_F(StokMaliyetHesaplamaTest, BosDevirBasitOrtalamayaGirmez) {
    Kaydet(ikAlisFaturasi, "A1", "2026-03-01", "C1", {{"B", 1, 0, 10}});
    Kaydet(ikAlisFaturasi, "A2", "2026-03-02", "C1", {{"B", 1, 0, 20}});
    Calistir(Db(), {"UPDATE ISLEMLER SET DOVIZLI_BORC = BORC / 10 WHERE STOK_KOD = 'B'"});
    TStokMaliyetHesaplama e;
    e.Hazirla(Db(), Filtre(sdyBasitOrtalama));
    const TStokMaliyetSatiri& b = Satir(e, "B");
    EXPECT_EQ(b.ORT_BASIT.Fiyat, Currency(15));
    EXPECT_EQ(b.DV_ORT_BASIT.Fiyat, Para("1.5"));
    EXPECT_EQ(b.DV_GIREN_TUTAR, Currency(3));
    EXPECT_EQ(b.KALAN_MIKTAR, Currency(2));
    ASSERT_EQ(e.Stoklar().size(), 3u);
    EXPECT_FALSE(Satir(e, "A").Hareketli);
    EXPECT_FALSE(Satir(e, "C").KALAN_TUTAR.has_value());
}

// What the loading counts: invoiced dispatch-note lines, deleted documents and kinds not asked for
// stay out; a warehouse range filters lines, not cards; an import file's extra cost is part of the
// line's amount and a line folded into it is not counted again; the kind and code filters.
TEST_F(StokMaliyetHesaplamaTest, YuklenenHareketler) {
    Kaydet(ikAlisFaturasi, "A1", "2026-03-01", "C1", {{"A", 10, 0, 5, 3, 0, 0, "D1"}});
    Kaydet(ikAlisIrsaliyesi, "I1", "2026-03-02", "C1", {{"A", 4, 0, 5, 31, 0, 0, "D1"}});  // counted
    Kaydet(ikAlisIrsaliyesi, "I2", "2026-03-02", "C1", {{"A", 7, 0, 5, 31, 99, 0, "D1"}}); // invoiced
    Kaydet(ikSairStokGiris, "G1", "2026-03-03", "C1", {{"A", 100, 0, 1, 3, 0, 0, "D1"}});  // kind not asked
    const int silinen = Kaydet(ikAlisFaturasi, "A2", "2026-03-04", "C1", {{"A", 50, 0, 1, 3, 0, 0, "D1"}});
    Calistir(Db(), {QStringLiteral("UPDATE ISLEMLER SET ISLEM_KODU = 66 WHERE ISLEM_ID = %1").arg(silinen)});
    Kaydet(ikAlisFaturasi, "A3", "2026-03-05", "C1", {{"A", 2, 0, 5, 3, 0, 0, "D2"}});
    Kaydet(ikAlisFaturasi, "A4", "2026-03-06", "C1", {{"B", 10, 0, 10, 3, 0, 0, "D1"}});
    Kaydet(ikAlisFaturasi, "N1", "2026-03-06", "C1", {{"B", 1, 0, 30, 3, 0, 0, "D1"}});
    Calistir(Db(), {"UPDATE ISLEMLER SET BORC_ILAVE = 30 WHERE BELGE_NO = 'A4' AND TABLO_KODU = 3",
                    "UPDATE ISLEMLER SET HESAPLANSIN = 'F' WHERE BELGE_NO = 'N1' AND TABLO_KODU = 3"});

    TMaliyetFiltresi f = Filtre(sdyAgirlikliOrtalama, nullptr);
    f.IslemKodlari.push_back(66); // never loads deleted documents
    TStokMaliyetHesaplama e;
    e.Hazirla(Db(), f);
    EXPECT_EQ(Satir(e, "A").GIREN_MIKTAR, Currency(16));
    EXPECT_EQ(Satir(e, "B").GIREN_MIKTAR, Currency(10));
    EXPECT_EQ(Satir(e, "B").GIREN_TUTAR, Currency(130));
    EXPECT_EQ(Satir(e, "B").ORT_AGIRLIKLI.Fiyat, Currency(13));

    f.DepoKod1 = f.DepoKod2 = QStringLiteral("D2");
    e.Hazirla(Db(), f);
    ASSERT_EQ(e.Stoklar().size(), 3u);
    EXPECT_EQ(Satir(e, "A").GIREN_MIKTAR, Currency(2));
    EXPECT_FALSE(Satir(e, "B").Hareketli);

    TMaliyetFiltresi t = Filtre(sdyAgirlikliOrtalama, nullptr);
    t.StokTipi = 3;
    e.Hazirla(Db(), t);
    ASSERT_EQ(e.Stoklar().size(), 1u);
    EXPECT_EQ(e.Stoklar()[0].STOK_KOD, QStringLiteral("C"));
    EXPECT_EQ(e.Toplam.Toplam_Alis_Tutari, Currency()); // the last run's totals only

    TMaliyetFiltresi k = Filtre(sdyAgirlikliOrtalama, nullptr);
    k.StokKod1 = QStringLiteral(" B ");
    k.StokKod2 = QStringLiteral("B");
    e.Hazirla(Db(), k);
    ASSERT_EQ(e.Stoklar().size(), 1u);
    EXPECT_EQ(e.Toplam.Donem_Ici_Alis_Tutari, Currency(130));

    TMaliyetFiltresi bos = Filtre(sdyAgirlikliOrtalama);
    bos.IslemKodlari.clear();
    EXPECT_THROW(e.Hazirla(Db(), bos), EStokMaliyet);
}

// A purchase and its dispatch note are costed once: a note that became an invoice through the
// invoice, an invoice whose lines a later note took over (its lines carry that note's id) through
// the note; the book-quantity rule of the stock list would count the latter twice.
TEST_F(StokMaliyetHesaplamaTest, IrsaliyesiVeFaturasiBirKezSayilir) {
    const int fatura = Kaydet(ikAlisFaturasi, "F1", "2026-03-02", "C1", {{"A", 4, 0, 5, 3}});
    Kaydet(ikAlisIrsaliyesi, "I1", "2026-03-01", "C1", {{"A", 4, 0, 5, 31, fatura}});
    const int irsaliye = Kaydet(ikAlisIrsaliyesi, "I2", "2026-03-03", "C1", {{"B", 3, 0, 10, 31}});
    Kaydet(ikAlisFaturasi, "F2", "2026-03-02", "C1", {{"B", 3, 0, 10, 3, irsaliye}});

    TStokMaliyetHesaplama e;
    e.Hazirla(Db(), Filtre(sdyAgirlikliOrtalama, nullptr));
    EXPECT_EQ(Satir(e, "A").GIREN_MIKTAR, Currency(4));
    EXPECT_EQ(Satir(e, "A").GIREN_TUTAR, Currency(20));
    EXPECT_EQ(Satir(e, "B").GIREN_MIKTAR, Currency(3));
    EXPECT_EQ(Satir(e, "B").GIREN_TUTAR, Currency(30));
    EXPECT_EQ(e.Toplam.Toplam_Alis_Tutari, Currency(50));
}

// The layers alone: a take larger than what they hold costs what they hold, leaves no layer below
// zero, and the next purchase is taken whole.
TEST(FifoLifoHafizaTablosu, YetmeyenSatisVeSonrakiAlis) {
    TFifoLifoHafizaTablosu fifo, lifo;
    for (TFifoLifoHafizaTablosu* t : {&fifo, &lifo}) {
        t->Ekle(Currency(3), Currency(2), Currency(1));
        t->Ekle(Currency(2), Currency(5), Currency(3));
    }
    EXPECT_EQ(fifo.Fifo(Currency(4)).SatisMaliyet, Currency(3 * 2 + 1 * 5));
    EXPECT_EQ(lifo.Lifo(Currency(4)).DovizSatisMaliyeti, Currency(2 * 3 + 2 * 1));
    EXPECT_EQ(fifo.Fifo(Currency(10)).SatisMaliyet, Currency(5)); // 1 held, 9 short
    EXPECT_EQ(lifo.Lifo(Currency(10)).SatisMaliyet, Currency(2));
    for (TFifoLifoHafizaTablosu* t : {&fifo, &lifo})
        t->Ekle(Currency(4), Currency(7), Currency(0));
    EXPECT_EQ(fifo.Fifo(Currency(4)).SatisMaliyet, Currency(28));
    EXPECT_EQ(lifo.Lifo(Currency(5)).SatisMaliyet, Currency(28));
    EXPECT_EQ(fifo.Fifo(Currency(-2)).SatisMaliyet, Currency());
}

} // namespace
