// A register's sales posted as one sales document on a real firm-year: priced from the stock cards,
// stored through the save chain with its voucher, and the register cleared only when all matched.
#include "modules/registers/YazarKasaSatislari.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/HesapKoduSablonlari.h"
#include "modules/registers/YazarKasaIslemleri.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QDate>

using namespace YazarKasalar;
using namespace YazarKasaSatislari;
using namespace BelgeTest;

namespace {

// The fixture plays the part of the program around SatislariAl. It points the global session at
// the test database, fills the register and stock tables, and uploads two products to the virtual
// register's memory. Tests then raise the sales counters there with Sat and post them with Al, and
// read the stored rows back as text with D. Counters live in fLink and documents in the database,
// so a test can check the two sides separately.
class YazarKasaSatislariTest : public TBelgeTesti {
protected:
    // The base SetUp has to run first because it provides fDb. The rows are cleared here so that a
    // count over ISLEMLISTE or ISLEMLER sees this test's documents alone.
    void SetUp() override {
        TBelgeTesti::SetUp();
        // The session gets a plain pointer while fDb stays the owner, so TearDown must take it
        // back before the database goes away.
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
        // Stock cards are removed by the prefix YK and others may remain, so a test that lists
        // cards has to filter on it. YK1 and YK3 share barcode 8690001 on purpose: with YK3
        // chosen, two pieces would come to 118 instead of 236. YK1's price includes VAT (KDV_DAHIL
        // 'T'), while YK2's and YK3's do not.
        Calistir(Db(),
                 {"DELETE FROM ISLEMLER", "DELETE FROM ISLEMLISTE", "DELETE FROM MUHFISI",
                  "DELETE FROM MUHFISLISTE", "DELETE FROM LOG", "DELETE FROM YAZARKASA",
                  "DELETE FROM STOK WHERE STOK_KODU STARTING WITH 'YK'",
                  "INSERT INTO YAZARKASA (KOD, ADI, MODEL, ILETISIM_PORTU, KASA_KOD) VALUES ('ON', "
                  "'Ön Kasa', 0, 'COM1', '001')",
                  "INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD, TL_PAR_SATIS_FIYATI, KDV_DAHIL, "
                  "SATISKDVORAN, BIRIM) VALUES ('YK1', 'Çay', '8690001', 118, 'T', 18, 'ADET')",
                  "INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD, TL_PAR_SATIS_FIYATI, KDV_DAHIL, "
                  "SATISKDVORAN, BIRIM) VALUES ('YK2', 'Peynir', '2100001000000', 200, 'F', 10, 'KG')",
                  "INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD, TL_PAR_SATIS_FIYATI, KDV_DAHIL, "
                  "SATISKDVORAN, BIRIM) VALUES ('YK3', 'Çay ikinci kart', '8690001', 50, 'F', 18, 'ADET')"});
        // The firm's posting templates as the program loads them at start (the built-in ones).
        HesapKoduSablonlari::HesapKodlariniYukle();
        fSayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        // The chain is built on the counter service and holds the address of fYevmiye, so both
        // must exist before it and outlive it.
        fZincir = std::make_unique<OrtakIslemler::TBelgeZinciri>(Db(), *fSayac, &fYevmiye);
        fLink.PLUListesi().Ekle(QStringLiteral("8690001"), QStringLiteral("Çay"), 1, Currency(118));
        fLink.PLUListesi().Ekle(QStringLiteral("2100001000000"), QStringLiteral("Peynir"), 2, Currency(200));
        // Filling PLUListesi alone does not make a product sellable. This upload puts the two
        // items into the virtual register's memory, where Sat looks them up.
        ASSERT_TRUE(fLink.UrunBilgileriniGonder(true));
    }
    // Teardown runs in reverse: the chain goes before the counter service it was built on, and
    // both go before the base class releases the database they use.
    void TearDown() override {
        fZincir.reset();
        fSayac.reset();
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
    // Adds to the item's counter, so repeated calls for one barcode accumulate. A barcode that was
    // never uploaded is ignored silently, which means a test that forgets the upload sells
    // nothing.
    void Sat(const char* Barkod, Currency Miktar) {
        if (TPLUBilgisi* b = fLink.SanalYazarKasaPLUHafiza().Bul(QString::fromLatin1(Barkod)))
            b->SatisMiktari += Miktar;
    }
    // Posts the counters for register ON with a fixed date and a fixed third value, YK0001, so two
    // calls differ only in what was sold. Onay is the answer given when SatislariAl asks whether
    // the register may be cleared.
    TSatisSonucu Al(bool Onay = true) {
        return SatislariAl(
            *fZincir, Db(), fLink,
            {QStringLiteral("ON"), TDateTime::fromQDate(QDate(2026, 12, 28)), QStringLiteral("YK0001")},
            [Onay] { return Onay; });
    }
    QString D(const QString& Sql) { return Deger(Db(), Sql); }

    // The declaration order matters: members are destroyed from the last to the first, so the
    // ledger service outlives the chain that points to it.
    BelgeEntegrasyonu::TYevmiyeServisi fYevmiye;
    std::unique_ptr<SayacServisi::TSayacServisi> fSayac;
    std::unique_ptr<OrtakIslemler::TBelgeZinciri> fZincir;
    TYazarKasaIletisim fLink{QStringLiteral("/nonexistent")};
};

// Checks the pricing alone, without a database: four register items go in, and two lines plus one
// unmatched barcode come out.
TEST(YazarKasaFiyatlama, SatirlarStokKartindanYaDaKasaTutarindan) {
    // Both cards carry barcode B1 with very different prices and rates, so a line priced from the
    // second one would show at once: 2 × 7 with 1 % instead of 2 × 100 with 18 %.
    std::vector<TStokFiyati> stoklar = {{1, QStringLiteral("S1"), QStringLiteral("B1"), QStringLiteral("Bir"),
                                         QStringLiteral("AD"), Currency(100), Currency(18)},
                                        {2, QStringLiteral("S2"), QStringLiteral("B1"), QStringLiteral("İki"),
                                         QStringLiteral("AD"), Currency(7), Currency(1)}};
    TPLUListesi l;
    l.Ekle(QStringLiteral("B1"), {}, 1, Currency()).SatisMiktari = Currency(2);
    auto& t = l.Ekle(QStringLiteral("B1"), {}, 1, Currency());
    t.SatisMiktari = Currency(2);
    // An amount reported by the register takes precedence over the card price. The 118 is read as
    // VAT-inclusive: 118 / 1.18 = 100 net, 18 VAT, and 100 / 2 = 50 a piece, although the card
    // says 100.
    t.SatisTutari = Currency(118);
    l.Ekle(QStringLiteral("B1"), {}, 1, Currency()); // nothing sold
    l.Ekle(QStringLiteral("YOK"), {}, 1, Currency()).SatisMiktari = Currency(1);
    const TSatisHazirligi h = SatirlariHazirla(l, stoklar, QStringLiteral("Ön"));
    // The item without sales is dropped without being reported, while YOK, which was sold but has
    // no card, becomes an unmatched barcode instead of a line.
    ASSERT_EQ(h.Satirlar.size(), 2u);
    EXPECT_EQ(h.EslesmeyenBarkodlar, QStringList{QStringLiteral("YOK")});
    const auto& k = h.Satirlar[0]; // priced from the first card of the barcode
    EXPECT_EQ(k.StokKodu, QStringLiteral("S1"));
    EXPECT_EQ(k.AraToplam, Currency(200));
    EXPECT_EQ(k.KdvTutari, Currency(36));
    EXPECT_EQ(k.GenelToplam, Currency(236));
    // The description starts with the register name passed as the third argument.
    EXPECT_EQ(k.EkAciklama, QStringLiteral("Ön Yazar Kasa Satışları"));
    const auto& r = h.Satirlar[1]; // the register's amount: 118 for 2 at 18 %
    EXPECT_EQ(r.AraToplam, Currency(100));
    EXPECT_EQ(r.KdvTutari, Currency(18));
    EXPECT_DOUBLE_EQ(r.BirimFiyat, 50);
    EXPECT_EQ(r.GenelToplam, Currency(118));
}

// Follows one sale from the counters through the header, cash row, stock rows and voucher to the
// cleared register, then repeats it to show that a second fetch does not touch the first document.
TEST_F(YazarKasaSatislariTest, SanalKasaDongusuBelgeYazarVeSayaclariSifirlar) {
    Sat("8690001", Currency(2));
    // A fractional quantity shows that weighed goods keep three places: 1.234 × 200 = 246.80 net,
    // whereas a quantity cut to 1.23 would give 246.00.
    Sat("2100001000000", Currency::fromDouble(1.234));
    const TSatisSonucu r = Al();
    ASSERT_TRUE(r.Basarili) << r.Hata.toStdString();
    EXPECT_TRUE(r.Sifirlandi);
    const QString id = QString::number(r.IslemID);
    EXPECT_EQ(D("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU = 68 AND ISLEM_ID = " + id),
              QStringLiteral("1"));
    EXPECT_EQ(D("SELECT ACIKLAMA FROM ISLEMLISTE WHERE ISLEM_ID = " + id),
              QStringLiteral("Yazar Kasa Satışları Ön Kasa"));
    // Çay: net 100 from 118 VAT-inclusive, 2 × 100 + 18 % = 236; Peynir: 1.234 × 200 + 10 % = 271.48.
    EXPECT_EQ(D("SELECT CAST(BORC AS NUMERIC(18,2)) FROM ISLEMLER WHERE TABLO_KODU = 2 AND ISLEM_ID = " + id),
              QStringLiteral("507,48"));
    // Al never passes a cash box. The 001 comes from the KASA_KOD of the register's own row in
    // YAZARKASA.
    EXPECT_EQ(D("SELECT KASA_KOD FROM ISLEMLER WHERE TABLO_KODU = 2 AND ISLEM_ID = " + id),
              QStringLiteral("001"));
    EXPECT_EQ(D("SELECT COUNT(*) FROM ISLEMLER WHERE TABLO_KODU = 3 AND ISLEM_ID = " + id),
              QStringLiteral("2"));
    // The stock row is credited with the net amount, 2 × 100, and the 36 of VAT is not part of it.
    // Looking it up by YK1 also proves that the first card of the shared barcode was used. Values
    // come back as text with a decimal comma and no trailing zeros, hence 200 beside 507,48.
    EXPECT_EQ(
        D("SELECT CAST(ALACAK AS NUMERIC(18,2)) FROM ISLEMLER WHERE STOK_KOD = 'YK1' AND ISLEM_ID = " + id),
        QStringLiteral("200"));
    EXPECT_EQ(D("SELECT COUNT(*) FROM MUHFISLISTE WHERE ISLEM_ID = " + id), QStringLiteral("1"));
    // Clearing resets the counters but must leave the items in memory. If they were gone, the next
    // Sat would find nothing and the second fetch would have no sale to post.
    for (const auto& b : fLink.SanalYazarKasaPLUHafiza())
        EXPECT_EQ(b.SatisMiktari, Currency());

    // The next day's fetch is a document of its own; the first keeps its lines.
    Sat("8690001", Currency(1));
    // This call passes the same date and the same YK0001 as the first, so neither may be used to
    // find and overwrite an existing document.
    const TSatisSonucu ikinci = Al();
    ASSERT_TRUE(ikinci.Basarili);
    EXPECT_NE(ikinci.IslemID, r.IslemID);
    EXPECT_EQ(D("SELECT COUNT(*) FROM ISLEMLER WHERE TABLO_KODU = 3 AND ISLEM_ID = " + id),
              QStringLiteral("2"));
}

// A line's net keeps its four places when the document is read again: 10 with 18 % VAT included
// is 8,4746 + 1,5254, posted as 8,47.
TEST_F(YazarKasaSatislariTest, SatirAraToplamiDortHaneliOkunur) {
    Calistir(Db(), {"INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD, TL_PAR_SATIS_FIYATI, KDV_DAHIL, "
                    "SATISKDVORAN, BIRIM) VALUES ('YK4', 'Su', '8690004', 10, 'T', 18, 'ADET')"});
    fLink.PLUListesi().Ekle(QStringLiteral("8690004"), QStringLiteral("Su"), 1, Currency(10));
    // The new item joins those already on the list, and the list has to be uploaded again before
    // Sat can find it.
    ASSERT_TRUE(fLink.UrunBilgileriniGonder(true));
    Sat("8690004", Currency(1));
    const TSatisSonucu r = Al();
    ASSERT_TRUE(r.Basarili) << r.Hata.toStdString();
    const TKayitliSatisBelgesi b = BelgeOku(Db(), r.IslemID);
    ASSERT_EQ(b.Satirlar.size(), 1u);
    EXPECT_EQ(b.Satirlar[0].AraToplam, Currency::fromRaw(84746));
    EXPECT_EQ(b.Satirlar[0].KdvTutari, Currency::fromRaw(15254));
    EXPECT_EQ(b.Satirlar[0].GenelToplam, Currency(10));
}

// Each line's net and VAT are posted in kuruş while the cash box takes the day's total: where
// the lines' roundings add up to a kuruş, it is carried on the net of the line it fits best, so
// the voucher balances with the cash row at the register's total and the VAT as the lines have it.
TEST_F(YazarKasaSatislariTest, KurusFarkiSatirNetlerineDagitilir) {
    struct TDurum {
        const char* Adi;
        double Fiyatlar[3]; // net prices at 18 %, one piece each
        int Kasa;           // kuruş
        int Netler[3];      // kuruş, as posted
        int Kdv;            // kuruş, the lines' VAT each in kuruş
    };
    const TDurum durumlar[] = {
        // 1,1847 + 2,3651 + 3,5441 = 7,0939; in kuruş the lines give 7,08.
        {"eksik", {1.0040, 2.0043, 3.0035}, 709, {100, 201, 300}, 108},
        // 1,1859 + 2,3665 + 3,5460 = 7,0984; in kuruş the lines give 7,11.
        {"fazla", {1.0050, 2.0055, 3.0051}, 710, {100, 201, 301}, 108},
        // 1,18 + 2,36 + 3,54: nothing to carry.
        {"farksiz", {1, 2, 3}, 708, {100, 200, 300}, 108},
    };
    // The number runs on across the cases, giving YK10 to YK18, so no case reuses a card of
    // another or one from SetUp.
    int n = 10;
    for (const TDurum& d : durumlar) {
        SCOPED_TRACE(d.Adi);
        QStringList kodlar;
        for (double f : d.Fiyatlar) {
            const QString kod = QStringLiteral("YK%1").arg(n++);
            kodlar << kod;
            // One text serves as code, name and barcode. The price is written with four places and
            // a decimal point, because the differences under test lie in the third and fourth
            // places.
            Calistir(Db(),
                     {QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD, TL_PAR_SATIS_FIYATI, "
                                     "KDV_DAHIL, SATISKDVORAN, BIRIM) VALUES ('%1', '%1', '%1', %2, "
                                     "'F', 18, 'ADET')")
                          .arg(kod, QString::number(f, 'f', 4))});
            fLink.PLUListesi().Ekle(kod, kod, 1, Currency::fromDouble(f));
        }
        ASSERT_TRUE(fLink.UrunBilgileriniGonder(false));
        // Earlier cases leave their items on the list, so the totals hold only if the preceding Al
        // has set those counters back to 0.
        for (const QString& k : kodlar)
            Sat(k.toLatin1().constData(), Currency(1));
        TSatisSonucu r;
        // An exception from the save is turned into a failure that shows its message, and
        // SCOPED_TRACE adds the name of the price set. FAIL also leaves the test, so r is not read
        // half filled.
        try {
            r = Al();
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
        ASSERT_TRUE(r.Basarili) << r.Hata.toStdString();
        const QString id = QString::number(r.IslemID);
        // The amount is multiplied by 100 and cast in SQL, so whole kuruş are compared and neither
        // text format nor binary fractions play a part.
        const auto kurus = [&](const QString& Sql) { return D(Sql).toInt(); };
        EXPECT_EQ(
            kurus("SELECT CAST(BORC * 100 AS INTEGER) FROM ISLEMLER WHERE TABLO_KODU = 2 AND ISLEM_ID = " +
                  id),
            d.Kasa);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(kurus("SELECT CAST(ALACAK * 100 AS INTEGER) FROM ISLEMLER WHERE TABLO_KODU = 3 AND "
                            "STOK_KOD = '" +
                            kodlar[i] + "' AND ISLEM_ID = " + id),
                      d.Netler[i])
                << kodlar[i].toStdString();
        // Debit and credit are both compared with the cash row's amount. Two equal sums alone
        // could still be a kuruş away from the register's total.
        EXPECT_EQ(kurus("SELECT CAST(SUM(BORC) * 100 AS INTEGER) FROM MUHFISI WHERE ISLEM_ID = " + id),
                  d.Kasa);
        EXPECT_EQ(kurus("SELECT CAST(SUM(ALACAK) * 100 AS INTEGER) FROM MUHFISI WHERE ISLEM_ID = " + id),
                  d.Kasa);
        // The VAT accounts must hold 108 in each case, which shows that the difference went to the
        // nets: 601 + 108 = 709, 602 + 108 = 710 and 600 + 108 = 708.
        EXPECT_EQ(kurus("SELECT CAST(SUM(ALACAK) * 100 AS INTEGER) FROM MUHFISI WHERE HESAP_KODU STARTING "
                        "WITH '391' AND ISLEM_ID = " +
                        id),
                  d.Kdv);
    }
}

// A missing card does not stop the posting. The matched line is stored and the result counts as
// successful, yet Hata still names the barcode, so a caller has to look at Hata on success too.
// Neither counter is reset, not even that of the line already posted.
TEST_F(YazarKasaSatislariTest, EslesmeyenBarkodBildirilirVeKasaSifirlanmaz) {
    fLink.PLUListesi().Ekle(QStringLiteral("999"), QStringLiteral("Kartsız"), 1, Currency(5));
    ASSERT_TRUE(fLink.UrunBilgileriniGonder(false));
    Sat("8690001", Currency(1));
    Sat("999", Currency(3));
    const TSatisSonucu r = Al();
    ASSERT_TRUE(r.Basarili);
    EXPECT_FALSE(r.Sifirlandi);
    EXPECT_EQ(r.EslesmeyenBarkodlar, QStringList{QStringLiteral("999")});
    EXPECT_TRUE(r.Hata.contains(QStringLiteral("999")));
    EXPECT_EQ(fLink.SanalYazarKasaPLUHafiza().Bul(QStringLiteral("999"))->SatisMiktari, Currency(3));
    EXPECT_EQ(fLink.SanalYazarKasaPLUHafiza().Bul(QStringLiteral("8690001"))->SatisMiktari, Currency(1));
}

// Covers three outcomes: nothing sold stores no document, a refused clearing still leaves a stored
// one, and an undefined register is turned down.
TEST_F(YazarKasaSatislariTest, BosSatisYazilmazVeSorulanSifirlamaReddedilebilir) {
    TSatisSonucu r = Al();
    EXPECT_FALSE(r.Basarili);
    EXPECT_EQ(D("SELECT COUNT(*) FROM ISLEMLISTE"), QStringLiteral("0"));
    Sat("999", Currency(1)); // not uploaded: nothing counts
    Sat("8690001", Currency(1));
    // The answer false affects only the clearing. The document is already accepted, and the
    // counter keeps its 1.
    r = Al(false);
    ASSERT_TRUE(r.Basarili);
    EXPECT_FALSE(r.Sifirlandi);
    EXPECT_EQ(fLink.SanalYazarKasaPLUHafiza().Bul(QStringLiteral("8690001"))->SatisMiktari, Currency(1));
    // Sales are still counted at this point, so an empty register cannot be the reason for this
    // refusal. No confirmation function is passed either, so the call has to end before asking.
    r = SatislariAl(*fZincir, Db(), fLink, {QStringLiteral("YOK"), TDateTime(), {}}, {});
    EXPECT_FALSE(r.Basarili);
}

// Takes the upload list from the program's own query after a sale, then sends it to a register
// that has new sales on it.
TEST_F(YazarKasaSatislariTest, UrunListesiKalanMiktarlaGonderilir) {
    Sat("8690001", Currency(2));
    ASSERT_TRUE(Al().Basarili);
    fb::Transaction tr(&Db());
    tr.TRParams = fb::Transaction::ReadParams();
    // The read transaction starts after the sale is stored, so the query can see its stock rows.
    tr.StartTransaction();
    fb::Statement q(&Db(), &tr);
    q.SetSQL(YazarKasaIslemleri::UrunListesiSorgusu().join(u' '));
    // The end date must not lie before 28 December, the day Al posts on, or the sale would be
    // missing from the remaining quantity.
    q.ParamByName(QStringLiteral("pTarih2"))->SetAsDateTime(TDateTime::fromQDate(QDate(2026, 12, 31)));
    q.ParamByName(QStringLiteral("pTabloKodu1"))->SetAsInteger(3);
    q.ParamByName(QStringLiteral("pSilindi"))->SetAsInteger(66);
    q.ExecQuery();
    std::vector<YazarKasaIslemleri::TGonderilecekUrun> urunler;
    QString kalan;
    while (!q.Eof()) {
        const QString kod = q.FieldByName(QStringLiteral("STOK_KODU"))->AsString().trimmed();
        // Cards outside the YK prefix may have survived SetUp, and they would upset the count of
        // three below.
        if (kod.startsWith(QStringLiteral("YK"))) {
            if (kod == QStringLiteral("YK1"))
                kalan = q.FieldByName(QStringLiteral("KALAN_MIKTAR"))->AsString();
            urunler.push_back(
                {q.FieldByName(QStringLiteral("BARKOD"))->AsString().trimmed(),
                 q.FieldByName(QStringLiteral("STOK_ADI"))->AsString().trimmed(), 0,
                 Currency::fromDouble(q.FieldByName(QStringLiteral("TL_PAR_SATIS_FIYATI"))->AsDouble())});
        }
        q.Next();
    }
    q.Close();
    tr.Commit();
    // Nothing was ever received for YK1, so two pieces sold leave minus two. A negative remainder
    // does not keep a card off the list.
    EXPECT_EQ(kalan, QStringLiteral("-2"));
    ASSERT_EQ(urunler.size(), 3u);
    // The stored retail price goes as it is, VAT-inclusive or not; the counted sales stay.
    Sat("8690001", Currency(4));
    ASSERT_TRUE(YazarKasaIslemleri::UrunleriGonder(fLink, QStringLiteral("ON"), urunler));
    EXPECT_EQ(fLink.SanalYazarKasaPLUHafiza().Bul(QStringLiteral("8690001"))->SatisMiktari, Currency(4));
    // Three products are sent but two items result, because YK1 and YK3 have the same barcode and
    // the memory keeps one item for it.
    EXPECT_EQ(fLink.SanalYazarKasaPLUHafiza().Count(), 2);
}

} // namespace
