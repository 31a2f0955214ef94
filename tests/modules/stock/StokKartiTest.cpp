// Stock cards on an embedded firm-year: a new card's defaults, the copy with prices of its own, a
// code change that carries the prices and every movement, the unique code, the columns the card
// does not show, deleting; and the picker's search, its passive cards and its book quantity.
#include "modules/stock/StokKarti.h"
#include "modules/stock/StokListesi.h"
#include "modules/stock/StokSonFiyatlari.h"
#include "tests/modules/stock/StokOrtami.h"

namespace {

using namespace StokTest;
using namespace StokKarti;
using StokFiyatlari::TFiyatTanimi;

// Cards are built in memory by Kart and Fiyat and reach the database only through StokKartiKaydet;
// Fiyatlari then reads the price rows past the card code.
class StokKartiTest : public TStokTesti {
protected:
    // Starts from a new card's defaults and replaces the generated code, so a test can rely on
    // fixed codes. The card has no row until it is saved.
    TStokKarti Kart(const char* Kod, const char* Ad) {
        TStokKarti k = YeniStokKarti(Db(), 18);
        k.Alanlar.insert(QStringLiteral("STOK_KODU"), Variant(QString::fromUtf8(Kod)));
        k.Alanlar.insert(QStringLiteral("STOK_ADI"), Variant(QString::fromUtf8(Ad)));
        return k;
    }
    // The stock code is left out here; the card that owns the price supplies it on saving.
    static TFiyatTanimi Fiyat(double f, const char* Grup) {
        TFiyatTanimi t;
        t.FIYATI = f;
        t.FIYAT_GRUBU = QString::fromUtf8(Grup);
        return t;
    }
    // The ID is part of each line, so two equal lists mean the very same rows and not rows deleted
    // and written again with equal prices. Kod goes into the SQL as it is and must hold no quote.
    QStringList Fiyatlari(const char* Kod) {
        return Satirlar(Db(),
                        QStringLiteral("SELECT ID, FIYATI, FIYAT_GRUBU FROM STOK_FIYATLAR WHERE STOK_KODU = "
                                       "'%1' ORDER BY ID")
                            .arg(QString::fromUtf8(Kod)));
    }
};

TEST_F(StokKartiTest, YeniKartVarsayilanlariylaAcilir) {
    TStokKarti k = YeniStokKarti(Db(), 18);
    EXPECT_EQ(k.Kod(), QStringLiteral("0000001")); // from an empty table
    EXPECT_EQ(k.Deger(QStringLiteral("BIRIM")).toString(), QStringLiteral("Adet"));
    EXPECT_EQ(k.Deger(QStringLiteral("PASIF")).toString(), QStringLiteral("F"));
    EXPECT_EQ(k.Deger(QStringLiteral("SATISKDVORAN")).toDouble(), 18);
    // A VAT rate of 0 is a valid rate and must come through as 0.
    EXPECT_EQ(YeniStokKarti(Db(), 0).Deger(QStringLiteral("ALISKDVORAN")).toDouble(), 0);
    StokKartiKaydet(Db(), k);
    // Saving writes the new number back into the card passed in.
    ASSERT_GT(k.ID, 0);
    EXPECT_EQ(SonrakiStokKodu(Db()), QStringLiteral("0000002"));

    TStokKarti okunan;
    ASSERT_TRUE(StokKartiOku(Db(), k.ID, okunan));
    // EskiKod holds the code as it was read, apart from the STOK_KODU field that an edit changes.
    EXPECT_EQ(okunan.EskiKod, QStringLiteral("0000001"));
    EXPECT_EQ(okunan.Deger(QStringLiteral("STOK_TIPI")).toInt(), 0);
    // The same variable held a valid card a moment ago, so the -1 below shows that a failed read
    // also clears the old number.
    EXPECT_FALSE(StokKartiOku(Db(), 0, okunan));
    EXPECT_EQ(okunan.ID, -1);
}

TEST_F(StokKartiTest, CogaltilanKartinFiyatlariKendisinindir) {
    TStokKarti k = Kart("K1", "KALEM");
    k.Fiyatlar = {Fiyat(10, "PERAKENDE SATIŞ"), Fiyat(8, "TOPTAN SATIŞ")};
    // Whenever a test changes Fiyatlar by hand it sets this flag as well, before saving.
    k.FiyatlarDegisti = true;
    StokKartiKaydet(Db(), k);
    const QStringList kaynak = Fiyatlari("K1");
    ASSERT_EQ(kaynak.size(), 2);

    TStokKarti kopya;
    ASSERT_TRUE(StokKartiOku(Db(), k.ID, kopya));
    // Changes the card in place: it gets the next code, K1 to K2, and the save that follows
    // inserts a second card instead of updating the first. The flag is not set here, yet the
    // prices must be written for the copy.
    StokKartiCogalt(Db(), kopya);
    EXPECT_EQ(kopya.Kod(), QStringLiteral("K2"));
    StokKartiKaydet(Db(), kopya);
    EXPECT_NE(kopya.ID, k.ID);

    EXPECT_EQ(Fiyatlari("K1"), kaynak); // the source's rows stay as they were
    TStokKarti a, b;
    ASSERT_TRUE(StokKartiOku(Db(), k.ID, a));
    ASSERT_TRUE(StokKartiOku(Db(), kopya.ID, b));
    ASSERT_EQ(a.Fiyatlar.size(), 2u);
    ASSERT_EQ(b.Fiyatlar.size(), 2u);
    // Compared index by index, so the copy must keep the order of the prices while each row has an
    // ID of its own.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NE(a.Fiyatlar[i].ID, b.Fiyatlar[i].ID);
        EXPECT_EQ(a.Fiyatlar[i].FIYAT_GRUBU, b.Fiyatlar[i].FIYAT_GRUBU); // in the same order
        EXPECT_EQ(b.Fiyatlar[i].STOK_KODU, QStringLiteral("K2"));
    }

    // Editing the copy's prices leaves the source's alone.
    b.Fiyatlar.pop_back();
    // The copy goes from two prices to one, so saving must also remove the row that is no longer
    // in the list.
    b.FiyatlarDegisti = true;
    StokKartiKaydet(Db(), b);
    EXPECT_EQ(Fiyatlari("K1"), kaynak);
    EXPECT_EQ(Fiyatlari("K2").size(), 1);
}

TEST_F(StokKartiTest, KodDegisinceHareketlerVeFiyatlarTasinir) {
    TStokKarti k = Kart("K1", "KALEM");
    k.Fiyatlar = {Fiyat(10, "")};
    k.FiyatlarDegisti = true;
    StokKartiKaydet(Db(), k);
    // Written behind the card's back, so that the later save meets a value the card never set.
    Calistir(Db(), {QStringLiteral("UPDATE STOK SET TL_ALIS_FIYATI = 4.5 WHERE ID = %1").arg(k.ID)});
    Kaydet(11, QStringLiteral("A1"), "2026-02-01", QString(), {{"K1", 5, 0, 3}});
    // Two lines of one document carry the code, which makes three movements in all and shows that
    // a rename reaches each line.
    Kaydet(3, QStringLiteral("S1"), "2026-02-02", QString(), {{"K1", 0, 2, 4}, {"K1", 0, 1, 4}});
    const QString hareketler = Deger(Db(), "SELECT COUNT(*) FROM ISLEMLER WHERE STOK_KOD = 'K1'");
    ASSERT_EQ(hareketler, QStringLiteral("3"));

    TStokKarti d;
    // The card is read afresh before its code is changed, so the save knows both the old code K1
    // and the new one K9.
    ASSERT_TRUE(StokKartiOku(Db(), k.ID, d));
    d.Alanlar.insert(QStringLiteral("STOK_KODU"), Variant(QStringLiteral("K9")));
    StokKartiKaydet(Db(), d);
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM ISLEMLER WHERE STOK_KOD = 'K9'"), hareketler);
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM ISLEMLER WHERE STOK_KOD = 'K1'"), QStringLiteral("0"));
    EXPECT_EQ(Fiyatlari("K9").size(), 1);
    EXPECT_TRUE(Fiyatlari("K1").isEmpty());
    // 5 - 2 - 1 = 2: the balance is found under the new code.
    EXPECT_DOUBLE_EQ(StokListesi::StokMiktarBakiyesi(Db(), QStringLiteral("K9")), 2);
    // A column the card does not show keeps its value.
    EXPECT_EQ(Deger(Db(), "SELECT CAST(TL_ALIS_FIYATI * 10 AS INTEGER) FROM STOK WHERE STOK_KODU = 'K9'"),
              QStringLiteral("45"));
}

TEST_F(StokKartiTest, StokKoduTekildir) {
    TStokKarti a = Kart("K1", "KALEM");
    StokKartiKaydet(Db(), a);
    // Surrounding spaces do not make a different code, and a code of spaces only counts as empty.
    TStokKarti b = Kart(" K1 ", "DEFTER");
    EXPECT_THROW(StokKartiKaydet(Db(), b), EStokKartiHatasi);
    TStokKarti bos = Kart("  ", "BOŞ");
    EXPECT_THROW(StokKartiKaydet(Db(), bos), EStokKartiHatasi);
    // Another card renamed onto the code is refused as well, and nothing of it is changed.
    TStokKarti c = Kart("K2", "SİLGİ");
    StokKartiKaydet(Db(), c);
    // This card already has a row, so the clash is met while updating and not while inserting.
    c.Alanlar.insert(QStringLiteral("STOK_KODU"), Variant(QStringLiteral("K1")));
    EXPECT_THROW(StokKartiKaydet(Db(), c), EStokKartiHatasi);
    EXPECT_EQ(Deger(Db(), "SELECT STOK_KODU FROM STOK WHERE STOK_ADI = 'SİLGİ'"), QStringLiteral("K2"));
    // The database refuses a second card of a code written by any other way.
    EXPECT_ANY_THROW(Calistir(Db(), {"INSERT INTO STOK (STOK_KODU, STOK_ADI) VALUES ('K1', 'İKİNCİ')"}));
    // K1 and K2 only: none of the refused writes left a row.
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM STOK"), QStringLiteral("2"));
}

// A clash on the card's own number is not a clash of codes: the database's error goes on as it is,
// instead of telling the user that the new code is taken.
TEST_F(StokKartiTest, NumaraCakismasiKodCakismasiSayilmaz) {
    TStokKarti a = Kart("N1", "NUMARALI");
    StokKartiKaydet(Db(), a);
    // The generator steps on before it hands out a number, so setting it to one less makes the
    // next card ask for a number already in use. With a.ID = 1 it is set to 0 and the next value
    // is 1.
    Calistir(Db(), {QStringLiteral("SET GENERATOR STOK_ID_AI TO %1").arg(a.ID - 1)});
    TStokKarti b = Kart("N2", "ÇAKIŞAN");
    try {
        StokKartiKaydet(Db(), b);
        ADD_FAILURE() << "the second card took the first one's number";
    } catch (const EStokKartiHatasi& e) {
        // This handler must stand before the general one, which would otherwise take the card's
        // own error too and let the test pass. Ending in the empty handler is the expected
        // outcome.
        ADD_FAILURE() << e.what();
    } catch (const std::exception&) {
    }
    // Puts the generator back on the highest number in use, so later inserts do not clash.
    Calistir(Db(), {QStringLiteral("SET GENERATOR STOK_ID_AI TO %1")
                        .arg(Deger(Db(), "SELECT MAX(ID) FROM STOK").toInt())});
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM STOK WHERE STOK_KODU = 'N2'"), QStringLiteral("0"));
}

TEST_F(StokKartiTest, HareketliKartSilinmez) {
    TStokKarti a = Kart("K1", "KALEM");
    a.Fiyatlar = {Fiyat(1, "")};
    a.FiyatlarDegisti = true;
    StokKartiKaydet(Db(), a);
    TStokKarti b = Kart("K2", "DEFTER");
    b.Fiyatlar = {Fiyat(2, "")};
    b.FiyatlarDegisti = true;
    StokKartiKaydet(Db(), b);
    // A document of kind 66 does not count in the balance, but its line still carries the code and
    // is enough to block the deletion.
    Kaydet(66, QStringLiteral("X1"), "2026-02-01", QString(), {{"K1", 1, 0, 3}}); // a deleted document
    QString hata;
    EXPECT_FALSE(StokKartiSil(Db(), QStringLiteral("K1"), hata));
    EXPECT_EQ(hata, QStringLiteral(
                        "\"K1\" Kodlu kayıt işlem görmüştür.\rÖncelikle bu koda ait işlemleri siliniz."));
    // A refused deletion must leave the prices in place; the successful one below takes them along
    // with the card.
    EXPECT_EQ(Fiyatlari("K1").size(), 1);
    EXPECT_TRUE(StokKartiSil(Db(), QStringLiteral("K2"), hata));
    EXPECT_TRUE(Fiyatlari("K2").isEmpty());
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM STOK"), QStringLiteral("1"));
}

TEST_F(StokKartiTest, SeciciArarGizlerVeBakiyeyiSayar) {
    // L4 has no PASIF value at all and must still be listed, while L3 with 'T' must not.
    Calistir(Db(),
             {"INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD, STOK_KOD_FIRMA, STOK_TIPI, PASIF) VALUES "
              "('L1', 'IŞIK LAMBA', '8690000012345', 'TDR-9', 0, 'F')",
              "INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD, STOK_KOD_FIRMA2, STOK_TIPI, PASIF) VALUES "
              "('L2', 'İĞNE', '8690000099999', 'GİZLİ', 0, 'F')",
              "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, PASIF) VALUES ('L3', 'IŞIK ESKİ', 0, 'T')",
              "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI) VALUES ('L4', 'KABLO', 3)"});
    Kaydet(11, QStringLiteral("A1"), "2026-01-05", QString(), {{"L1", 10, 0, 3}});
    Kaydet(3, QStringLiteral("S1"), "2026-01-06", QString(), {{"L1", 0, 2, 4}});
    // Each of these kinds would take 100 out, so a single one counted by mistake would push the
    // expected 7 far below zero.
    for (int tur : {15, 16, 17, 18, 63, 66})
        Kaydet(tur, QStringLiteral("D%1").arg(tur), "2026-01-07", QString(), {{"L1", 0, 100, 1}});
    // A dispatch note counts until an invoice takes it; the invoice's own line counts then.
    Kaydet(4, QStringLiteral("I1"), "2026-01-08", QString(), {{"L1", 0, 1, 4, 31, 0}});
    // The last value, 77, marks the note as invoiced, so its 3 must not be subtracted.
    Kaydet(4, QStringLiteral("I2"), "2026-01-08", QString(), {{"L1", 0, 3, 4, 31, 77}});

    // The codes are joined in the order they are returned, so the comparisons check the sorting as
    // well as the matches.
    auto kodlar = [&](const char* Aranan) {
        QStringList r;
        for (const auto& s : StokListesi::StokListesiOku(Db(), QString::fromUtf8(Aranan)))
            r << s.STOK_KODU;
        return r.join(u',');
    };
    EXPECT_EQ(kodlar("ış"), QStringLiteral("L1")); // Turkish case; the passive one hidden
    EXPECT_EQ(kodlar("iğ"), QStringLiteral("L2"));
    EXPECT_EQ(kodlar("0001234"), QStringLiteral("L1")); // part of a barcode
    EXPECT_EQ(kodlar("tdr"), QStringLiteral("L1"));     // the first other party's code
    EXPECT_EQ(kodlar("GİZLİ"), QString());              // not the others
    EXPECT_EQ(kodlar(""), QStringLiteral("L1,L2,L4"));  // by kind, then name in Turkish order (I before İ)

    const auto hepsi = StokListesi::StokListesiOku(Db(), QString());
    ASSERT_EQ(hepsi.size(), 3u);
    EXPECT_DOUBLE_EQ(hepsi[0].BAKIYE_MIKTAR, 7); // 10 - 2 - 1
    EXPECT_TRUE(hepsi[0].Hareketli);
    EXPECT_FALSE(hepsi[1].Hareketli);
    EXPECT_DOUBLE_EQ(StokListesi::StokMiktarBakiyesi(Db(), QStringLiteral("L1")), 7);
    // With a date the balance stops at the end of that day: the purchase of 10 counts, the sale of
    // the 6th does not.
    EXPECT_DOUBLE_EQ(StokListesi::StokMiktarBakiyesi(Db(), QStringLiteral("L1"), Gun("2026-01-05")), 10);
    // The third argument selects a kind, and L4 is the only card of kind 3.
    EXPECT_EQ(StokListesi::StokListesiOku(Db(), QString(), 3).size(), 1u);

    QString kod, ad;
    // What the user types may be a barcode or a name; either way the card's real code and name
    // come back. The name is matched in Turkish case, so "iğne" finds "İĞNE".
    EXPECT_TRUE(StokListesi::StokKoduDogrula(Db(), QStringLiteral("8690000012345"), kod, ad));
    EXPECT_EQ(kod, QStringLiteral("L1"));
    EXPECT_EQ(ad, QStringLiteral("IŞIK LAMBA"));
    EXPECT_TRUE(StokListesi::StokKoduDogrula(Db(), QStringLiteral("iğne"), kod, ad));
    EXPECT_EQ(kod, QStringLiteral("L2"));
    EXPECT_FALSE(StokListesi::StokKoduDogrula(Db(), QStringLiteral("YOK"), kod, ad));
}

} // namespace

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class StokSonFiyatlariTest : public StokTest::TStokTesti {};

TEST_F(StokSonFiyatlariTest, SonYirmiHareketCariyleVeyaTumu) {
    using StokSonFiyatlari::SonIslemler;
    // The unit price equals the day, so a price tells which row was returned. Odd days belong to
    // C1 and even days to C2.
    for (int g = 1; g <= 22; ++g)
        Kaydet(11, QStringLiteral("A%1").arg(g),
               QStringLiteral("2026-01-%1").arg(g, 2, 10, QChar(u'0')).toLatin1(),
               g % 2 ? QStringLiteral("C1") : QStringLiteral("C2"), {{"K1", 1, 0, double(g)}});
    // This row and the next have the latest dates, so either would head the list if it were not
    // left out.
    Kaydet(66, QStringLiteral("X"), "2026-02-01", QStringLiteral("C1"), {{"K1", 1, 0, 999}});
    Kaydet(4, QStringLiteral("I1"), "2026-02-02", QStringLiteral("C1"), {{"K1", 0, 1, 888, 31, 5}});
    const auto son = SonIslemler(Db(), QStringLiteral("K1"));
    ASSERT_EQ(son.size(), 20u);
    EXPECT_DOUBLE_EQ(son.front().BIRIM_FIYAT, 22); // newest first, the deleted and invoiced left out
    // Twenty rows back from 22 end at 3; days 1 and 2 fall off.
    EXPECT_DOUBLE_EQ(son.back().BIRIM_FIYAT, 3);
    const auto cari = SonIslemler(Db(), QStringLiteral("K1"), QStringLiteral("C1"));
    // C1 has the 11 odd days from 1 to 21. Cutting to twenty rows before filtering would leave
    // only 10, so the account must be applied first.
    ASSERT_EQ(cari.size(), 11u);
    for (const auto& i : cari)
        EXPECT_EQ(i.CARI_KOD, QStringLiteral("C1"));
    // An empty stock code yields no rows, not the movements of every stock.
    EXPECT_TRUE(SonIslemler(Db(), QString()).empty());
}

} // namespace
