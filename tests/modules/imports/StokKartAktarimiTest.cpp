// Stock cards from a ";" file: defaults for an empty unit and VAT rate, the stock type, the
// language names, the opening's two lines and unit price, and the update of chosen columns.
#include "modules/imports/StokKartAktarimi.h"
#include "tests/modules/imports/AktarimOrtami.h"

namespace {

using namespace AktarimTest;
using namespace StokKartAktarimi;

// Satir builds a record by field number, Oku reads the records, and Acilis shows what Aktar stored
// for a stock. Fields left out are empty, so each test names just the ones it depends on.
class StokKartAktarimiTest : public TAktarimTesti {
protected:
    std::vector<TStokSatiri> Oku(const char* Ad, const QByteArray& Icerik, TYuklemeAyarlari Ayarlar = {}) {
        // Satir writes no header, so this is set whatever the caller passed. Rows are therefore
        // numbered from 1 in the messages.
        Ayarlar.IlkSatirBaslik = false;
        return DosyaOku(Db(), Sablon(1, SiraliHucreler(43)), DosyaYaz(QString::fromLatin1(Ad), Icerik),
                        Ayarlar);
    }
    // The slip is found by L.KOD, which holds the stock code here; in the slips of current
    // accounts the same column holds the side. The unit price is shown in hundredths as a whole
    // number, so 25000 means 250.00.
    QStringList Acilis(const QString& Kod) {
        return BelgeTest::Satirlar(
            Db(),
            QStringLiteral("SELECT CAST(L.TARIH AS VARCHAR(10)), CAST(L.TUTAR AS VARCHAR(20)), CAST(L.TUTAR2 "
                           "AS VARCHAR(20)), "
                           "I.TABLO_KODU, CAST(I.GIREN_MIKTAR AS INTEGER), CAST(I.BORC AS VARCHAR(20)), "
                           "CAST(I.ALACAK AS VARCHAR(20)), CAST(I.BIRIM_FIYAT * 100 AS INTEGER) FROM "
                           "ISLEMLISTE L JOIN ISLEMLER I ON I.ISLEM_ID = L.ISLEM_ID "
                           "WHERE L.ISLEM_KODU = 55 AND L.KOD = '%1' ORDER BY I.ID")
                .arg(Kod));
    }
    // A row of 43 fields with the given ones set (1-based).
    static QByteArray Satir(std::initializer_list<std::pair<int, const char*>> Alanlar) {
        // The size must match the 43 cells of the template in Oku. Field numbers run from 1 to 43
        // and may come in any order; a number outside that range would write outside the list.
        QList<QByteArray> p(43);
        for (const auto& [n, v] : Alanlar)
            p[n - 1] = v;
        QByteArray r;
        // A semicolon goes before every field but the first, so empty fields keep their place: 43
        // fields give 42 semicolons.
        for (int i = 0; i < 43; ++i)
            r += (i ? ";" : "") + p[i];
        return r + "\n";
    }
};

TEST_F(StokKartAktarimiTest, ANewCardTakesTheDefaultsAndItsOpeningCarriesQuantityAndValue) {
    TYuklemeAyarlari ayar;
    // The unit for rows that leave it empty. S-1 takes Koli; S-2 brings its own, kg.
    ayar.Birim = QStringLiteral("Koli");
    // S-1 tries the odd values: a type of -3, a purchase VAT rate of 0, and 12,123456 with more
    // decimals than are kept. S-2 has a word where the type should be, and a value without a
    // quantity.
    const auto satirlar = Oku("stok.csv",
                              Satir({{1, "S-1"},
                                     {3, "Çay"},
                                     {7, "-3"},
                                     {9, "0"},
                                     {10, "8"},
                                     {11, "10"},
                                     {41, "Tea"},
                                     {42, "Tee"},
                                     {43, "Thé"},
                                     {34, "12,123456"}}) +
                                  Satir({{1, "S-2"}, {3, "Şeker"}, {7, "x"}, {8, "kg"}, {12, "250"}}),
                              ayar);
    ASSERT_EQ(satirlar.size(), 2u);
    TAktarimAyarlari aktar;
    aktar.CalismaYili = 2025;
    EXPECT_TRUE(Denetle(Db(), satirlar, aktar).empty());
    const auto sonuc = Aktar(Db(), Sayac(), satirlar, aktar);
    EXPECT_EQ(sonuc.Eklenen, 2);
    // Either a quantity or a value is enough for an opening, so both cards get one.
    EXPECT_EQ(sonuc.Acilis, 2);
    // The purchase rate of 0 is replaced by 18 while the sales rate stays 8, and both type columns
    // are 0. 12,123456 is stored as 12.1235, hence 1212350 after the multiplication by 100000.
    EXPECT_EQ(BelgeTest::Deger(
                  Db(), "SELECT STOK_TIPI || '|' || STOK_TURU || '|' || BIRIM || '|' || "
                        "CAST(ALISKDVORAN AS INTEGER) || '|' || CAST(SATISKDVORAN AS INTEGER) || '|' || "
                        "STOK_ADI_2_DIL || '|' || STOK_ADI_3_DIL || '|' || STOK_ADI_4_DIL || '|' || "
                        "CAST(BIRIM1_KAC_BIRIM2 * 100000 AS BIGINT) FROM STOK WHERE STOK_KODU = 'S-1'"),
              QStringLiteral("0|0|Koli|18|8|Tea|Tee|Thé|1212350"));
    // Quantity 10 without value: both lines 1.00, unit price 0.10.
    EXPECT_EQ(Acilis(QStringLiteral("S-1")), QStringList({"2025-01-01|0.0000|10.0000|3|10|1.0000|0.0000|10",
                                                          "2025-01-01|0.0000|10.0000|0|0|0.0000|1.0000|0"}));
    // Value 250 without quantity: the quantity stays 0, unit price 250.
    EXPECT_EQ(Acilis(QStringLiteral("S-2")),
              QStringList({"2025-01-01|250.0000|0.0000|3|0|250.0000|0.0000|25000",
                           "2025-01-01|250.0000|0.0000|0|0|0.0000|250.0000|0"}));
}

TEST_F(StokKartAktarimiTest, AnUpdateWithTheInventoryHiddenLeavesTheOpeningAlone) {
    TAktarimAyarlari ayar;
    ayar.CalismaYili = 2025;
    // The first run stores a barcode and an opening, the two things the update must leave alone.
    Aktar(Db(), Sayac(), Oku("ilk.csv", Satir({{1, "U-1"}, {2, "869"}, {3, "Ad"}, {11, "5"}, {12, "50"}})),
          ayar);
    ayar.MevcutlariGuncelle = true;
    ayar.GuncellenecekAlanlar = {QStringLiteral("STOK_ADI")};
    // Barcode, quantity and value are empty in this row, so if they were written they would wipe
    // the stored ones.
    const auto satirlar = Oku("guncel.csv", Satir({{1, "U-1"}, {3, "Yeni Ad"}}));
    ASSERT_EQ(satirlar[0].Durum, DurumMevcut);
    EXPECT_EQ(Aktar(Db(), Sayac(), satirlar, ayar).Guncellenen, 1);
    EXPECT_EQ(BelgeTest::Deger(Db(), "SELECT STOK_ADI || '|' || BARKOD FROM STOK WHERE STOK_KODU = 'U-1'"),
              QStringLiteral("Yeni Ad|869"));
    EXPECT_EQ(Acilis(QStringLiteral("U-1")).size(), 2);
    // With the quantity chosen, zeros remove the opening.
    ayar.GuncellenecekAlanlar = {QStringLiteral("ENVANTER_MIKTARI")};
    Aktar(Db(), Sayac(), satirlar, ayar);
    EXPECT_TRUE(Acilis(QStringLiteral("U-1")).isEmpty());
}

// An existing card whose opening shares its slip with other stocks: its opening cannot be written
// again, while its other columns can be.
TEST_F(StokKartAktarimiTest, AnOpeningSharedWithOtherStocksIsNotReplaced) {
    TAktarimAyarlari ayar;
    ayar.CalismaYili = 2025;
    Aktar(Db(), Sayac(),
          Oku("ortak.csv",
              Satir({{1, "O-1"}, {3, "Bir"}, {11, "5"}}) + Satir({{1, "O-2"}, {3, "İki"}, {11, "3"}})),
          ayar);
    // Aktar gives each card a slip of its own, so the shared slip is made by hand: the lines of
    // O-2 are moved under the ISLEM_ID of O-1. MIN is needed because O-1 has two lines and the
    // subquery must return one value.
    BelgeTest::Calistir(Db(),
                        {QStringLiteral("UPDATE ISLEMLER SET ISLEM_ID = (SELECT MIN(ISLEM_ID) FROM ISLEMLER "
                                        "WHERE ISLEM_KODU = 55 AND STOK_KOD = 'O-1') WHERE ISLEM_KODU = 55 "
                                        "AND STOK_KOD = 'O-2'")});
    // The quantity differs from the stored 5, but that matters only once the inventory column is
    // chosen.
    const auto satirlar = Oku("ortak-guncel.csv", Satir({{1, "O-1"}, {3, "Bir"}, {11, "7"}}));
    ASSERT_EQ(satirlar[0].Durum, DurumMevcut);
    ayar.MevcutlariGuncelle = true;
    ayar.GuncellenecekAlanlar = {QStringLiteral("STOK_ADI")};
    EXPECT_TRUE(Denetle(Db(), satirlar, ayar).empty());
    // The same rows are refused as soon as the quantity joins the list: the check depends on the
    // chosen columns and not on the file alone.
    ayar.GuncellenecekAlanlar = {QStringLiteral("STOK_ADI"), QStringLiteral("ENVANTER_MIKTARI")};
    EXPECT_EQ(AktarimOrtak::HataMetinleri(Denetle(Db(), satirlar, ayar)),
              QStringList({"1. satır: \"O-1\" stokunun açılışı başka stoklarla aynı açılış fişinde; açılışı "
                           "fişinden düzeltiniz."}));
}

TEST_F(StokKartAktarimiTest, NewCardsWithoutNameOrTwiceInTheFileAreReported) {
    const auto satirlar = Oku("hata.csv", Satir({{1, "H-1"}, {3, "Bir"}}) + Satir({{1, "H-1"}, {3, "İki"}}) +
                                              Satir({{1, "H-2"}}));
    // No working year is set, as Denetle is the only call here and reports these errors without
    // it.
    TAktarimAyarlari ayar;
    // The second H-1 is reported although its name differs, because the code alone makes a
    // duplicate. H-2 is new and so needs a name.
    EXPECT_EQ(AktarimOrtak::HataMetinleri(Denetle(Db(), satirlar, ayar)),
              QStringList({"2. satır: \"H-1\" stok kodu dosyada 1. satırda da var.",
                           "3. satır: \"H-2\" stok kodunun adı boş."}));
}

} // namespace
