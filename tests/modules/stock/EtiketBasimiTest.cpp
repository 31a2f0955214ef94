// Barcode labels on a firm-year: the lines of the stock list's codes and of saved documents, the
// label counts as typed, the price from the price definitions, and the label records with the
// card's fields.
#include "modules/stock/EtiketBasimi.h"
#include "platform/data/MemData.h"
#include "tests/modules/stock/StokOrtami.h"

using namespace EtiketBasimi;
using namespace StokTest;

namespace {

class EtiketBasimiTest : public TStokTesti {
protected:
    // The three cards differ in what they have: ÇAY has the full set of fields and a price, KAŞIK
    // has a barcode but no price, TABAK has neither. The group kinds 28 to 31 belong to OZEL_KOD1
    // to OZEL_KOD4 in that order, which the record test relies on.
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(Db(),
                 {"INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD, YIL_SEZON, MODEL, SERI_NO, BIRIM, BIRIM2, "
                  "BIRIM1_KAC_BIRIM2, OZEL_KOD1, OZEL_KOD2, OZEL_KOD3, OZEL_KOD4, STOK_ADI_2_DIL) VALUES "
                  "('ÇAY', 'Çay Bardağı', '8690000000017', '2024', 'İnce Belli', 'S-9', 'Adet', 'Koli', 24, "
                  "'K1', 'K2', 'K3', 'K4', 'Tea Glass')",
                  "INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD) VALUES ('KAŞIK', 'Tatlı Kaşığı', '111')",
                  "INSERT INTO STOK (STOK_KODU, STOK_ADI) VALUES ('TABAK', 'Servis Tabağı')",
                  "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (28, 'K1', 'Cam')",
                  "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (29, 'K2', 'Mutfak')",
                  "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (30, 'K3', 'İthal')",
                  "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (31, 'K4', 'Yeni')",
                  "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYATI, AKTIF) VALUES "
                  "('ÇAY', 1, 0, 25.5, 'T')",
                  "INSERT INTO CARI (KODU, UNVANI) VALUES ('C1', 'Öztürk Ltd.')"});
    }
    // The group rows are removed by the class that added them, so that the next SetUp can insert
    // the same four again.
    void TearDown() override {
        Calistir(Db(), {"DELETE FROM GRUPLAR"});
        TStokTesti::TearDown();
    }
    // Fills the label table and returns the number of labels, one record for each. A refill
    // replaces the earlier records, which is why the tests can use one table again and again and
    // still expect plain counts, not running totals.
    static int Etiketler(TMemData& m, const std::vector<TEtiketSatiri>& s) {
        BarkodTablosunuDoldur(m, s);
        return m.RecordCount();
    }
    // The day for which prices are looked up. The fixture is built anew for each test, so the
    // value stays the same within one test.
    const TDateTime Bugun = TDateTime::fromQDate(QDate::currentDate());
};

TEST_F(EtiketBasimiTest, StokListesindenGelenKodlarBirerEtiket) {
    // Document 0 means that there is no document and the lines come from the list of codes, in the
    // order given.
    std::vector<TEtiketSatiri> s = EtiketSatirlari(
        Db(), 0,
        {QStringLiteral("ÇAY"), QStringLiteral("YOK"), QStringLiteral("KAŞIK"), QStringLiteral("TABAK")},
        Bugun);
    // An ASSERT, because the lines below index into the vector and must not run on a shorter one.
    ASSERT_EQ(s.size(), 3u) << "a code without a card adds nothing";
    EXPECT_EQ(s[0].UrunKodu, QStringLiteral("ÇAY"));
    EXPECT_EQ(s[0].Barkod, QStringLiteral("8690000000017"));
    EXPECT_EQ(s[0].SezonYili, QStringLiteral("2024"));
    EXPECT_EQ(s[0].Model, QStringLiteral("İnce Belli"));
    EXPECT_EQ(s[0].SeriNo, QStringLiteral("S-9"));
    EXPECT_EQ(s[0].Fiyat, Currency::fromDouble(25.5));
    EXPECT_EQ(s[0].DovizCinsi, QStringLiteral("TL"));
    // No price definition: price 0 in "TL".
    EXPECT_EQ(s[1].Fiyat, Currency());
    EXPECT_EQ(s[1].DovizCinsi, QStringLiteral("TL"));
    for (const TEtiketSatiri& e : s)
        EXPECT_EQ(BasilacakAdet(e.EtiketSayisi), 1);
    TMemData m;
    EXPECT_EQ(Etiketler(m, s), 3);
    // 1 + 4 + 1 labels: the count typed for one line leaves the others at their single label.
    s[1].EtiketSayisi = Variant(4.0);
    EXPECT_EQ(Etiketler(m, s), 6);
    // Part of a unit, nothing, a negative count or text: no label for that line.
    for (const Variant& v : {Variant(2.5), Variant::null(), Variant(-2), Variant(QStringLiteral("iki"))}) {
        // The other two lines still give one label each, hence 2. The 2.5 is not rounded to 2 or
        // 3; the whole line is dropped.
        s[1].EtiketSayisi = v;
        EXPECT_EQ(Etiketler(m, s), 2) << v.toString().toStdString();
    }
    // Digits typed as text do count, unlike "iki": 1 + 3 + 1 = 5.
    s[1].EtiketSayisi = Variant(QStringLiteral("3"));
    EXPECT_EQ(Etiketler(m, s), 5);
}

TEST_F(EtiketBasimiTest, BelgeSatirlariGirenMiktarKadar) {
    // Kaydet returns the document's number, which selects the lines below. In each row the
    // incoming quantity comes before the outgoing one, so 12 and 2 are purchases and the 5 of the
    // next document is a sale.
    const int alis = Kaydet(11, "A-1", "2024-01-10", "C1", {{"ÇAY", 12, 0, 10}, {"KAŞIK", 2, 0, 3}});
    const int satis = Kaydet(13, "S-1", "2024-01-11", "C1", {{"ÇAY", 0, 5, 15}});
    const int irsaliye = Kaydet(21, "I-1", "2024-01-12", "C1", {{"TABAK", 3, 0, 7, 31}});
    std::vector<TEtiketSatiri> s = EtiketSatirlari(Db(), alis, {QStringLiteral("TABAK")}, Bugun);
    ASSERT_EQ(s.size(), 2u) << "the document's lines, not the list's codes";
    EXPECT_EQ(s[0].UrunKodu, QStringLiteral("ÇAY"));
    EXPECT_EQ(BasilacakAdet(s[0].EtiketSayisi), 12);
    EXPECT_EQ(BasilacakAdet(s[1].EtiketSayisi), 2);
    TMemData m;
    EXPECT_EQ(Etiketler(m, s), 14);
    // The sales line is still listed, with a count of 0, so the user could type a number for it;
    // as it stands it prints nothing.
    s = EtiketSatirlari(Db(), satis, {}, Bugun);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(BasilacakAdet(s[0].EtiketSayisi), 0) << "a sales line has no incoming quantity";
    EXPECT_EQ(Etiketler(m, s), 0);
    s = EtiketSatirlari(Db(), irsaliye, {}, Bugun);
    ASSERT_EQ(s.size(), 1u) << "dispatch-note lines count too";
    EXPECT_EQ(Etiketler(m, s), 3);
}

TEST_F(EtiketBasimiTest, EtiketKaydiKartinAlanlariyla) {
    std::vector<TEtiketSatiri> s = EtiketSatirlari(Db(), 0, {QStringLiteral("ÇAY")}, Bugun);
    ASSERT_EQ(s.size(), 1u);
    // The line's price and currency win over the stored 25.5 TL, while fields such as the unit and
    // the foreign name are looked up from the card by its code during the fill.
    s[0].Fiyat = Currency::fromDouble(19.9); // changed in the grid
    s[0].DovizCinsi = QStringLiteral("EUR");
    TMemData m;
    ASSERT_EQ(Etiketler(m, s), 1);
    // The helper below reads the current record, so the table has to stand on the first one before
    // it is used.
    m.First();
    const auto alan = [&m](const char* Ad) { return m.FieldByName(QString::fromLatin1(Ad))->AsVariant(); };
    EXPECT_EQ(alan("BARKOD").toString(), QStringLiteral("8690000000017"));
    EXPECT_EQ(alan("URUNKODU").toString(), QStringLiteral("ÇAY"));
    EXPECT_EQ(alan("URUNADI").toString(), QStringLiteral("Çay Bardağı"));
    EXPECT_EQ(alan("FIYAT").toCurrency(), Currency::fromDouble(19.9));
    EXPECT_EQ(alan("DOVIZ_CINSI").toString(), QStringLiteral("EUR"));
    EXPECT_EQ(alan("URUNADI_YABANCI1").toString(), QStringLiteral("Tea Glass"));
    EXPECT_EQ(alan("BIRIM1").toString(), QStringLiteral("Adet"));
    EXPECT_EQ(alan("BIRIM2").toString(), QStringLiteral("Koli"));
    EXPECT_DOUBLE_EQ(alan("BIRIM2_CARPAN").toDouble(), 24);
    // Each special code and its description from its own number.
    const char* const adlar[] = {"Cam", "Mutfak", "İthal", "Yeni"};
    // The four names differ, so a description fetched with a neighbouring group kind shows up. For
    // i = 2 the expected pair is "K2" and "Mutfak", from adlar[1].
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(m.FieldByName(QStringLiteral("OZELKOD%1").arg(i))->AsString(),
                  QStringLiteral("K%1").arg(i));
        EXPECT_EQ(m.FieldByName(QStringLiteral("OZELKOD%1_ACIKLAMA").arg(i))->AsString(),
                  QString::fromUtf8(adlar[i - 1]));
    }
    // A card deleted after the grid was filled prints no label.
    Calistir(Db(), {"DELETE FROM STOK WHERE STOK_KODU = 'ÇAY'"});
    // The line in memory is unchanged and still asks for one label. The result is 0 because the
    // fill reads the card again.
    EXPECT_EQ(Etiketler(m, s), 0);
}

// Codes outside the known range, above it or negative, fall back to "TL" and not to an empty text.
TEST_F(EtiketBasimiTest, DovizKodlari) {
    EXPECT_EQ(EtiketDovizKodu(0), QStringLiteral("TL"));
    EXPECT_EQ(EtiketDovizKodu(1), QStringLiteral("USD"));
    EXPECT_EQ(EtiketDovizKodu(4), QStringLiteral("EUR"));
    EXPECT_EQ(EtiketDovizKodu(20), QStringLiteral("TL"));
    EXPECT_EQ(EtiketDovizKodu(-1), QStringLiteral("TL"));
}

} // namespace
