// The bulk price update on an embedded firm-year: percentages and amounts, four places with
// halves to even, the filters, the rows of a list only, and the refusals.
#include "modules/stock/StokFiyatGuncelleme.h"
#include "tests/modules/stock/StokOrtami.h"

namespace {

using namespace StokTest;
using namespace StokFiyatGuncelleme;
using StokFiyatlari::TFiyatFiltresi;

// Rows go in through plain SQL and come back through a separate read, so what is checked is the
// stored price and not a value still held by the update code.
class StokFiyatGuncellemeTest : public TStokTesti {
protected:
    // The highest ID is taken as the new row's, which holds while ids grow and nothing else
    // inserts in between.
    int32_t Tanim(const char* Kod, double Fiyat, const char* Aktif = "T", const char* Grup = "") {
        // The price is printed with 17 significant digits, enough for a double to survive the trip
        // through text. Quotes are doubled in the group only, so Kod and Aktif must not contain
        // one.
        Calistir(
            Db(),
            {QStringLiteral("INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, FIYATI, AKTIF, FIYAT_GRUBU) "
                            "VALUES ('%1', 1, %2, '%3', '%4')")
                 .arg(QString::fromUtf8(Kod), QString::number(Fiyat, 'g', 17), QString::fromUtf8(Aktif),
                      QString::fromUtf8(Grup).replace(u'\'', QStringLiteral("''")))});
        return Deger(Db(), "SELECT MAX(ID) FROM STOK_FIYATLAR").toInt();
    }
    // Reads in a transaction of its own, started after the update has returned. The row is not
    // tested for existence, so ID must be one that Tanim gave.
    double Fiyati(int32_t ID) {
        fb::Transaction tr(&Db());
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        fb::Statement s(&Db(), &tr);
        s.SetSQL(QStringLiteral("SELECT FIYATI FROM STOK_FIYATLAR WHERE ID = %1").arg(ID));
        s.ExecQuery();
        const double f = s.Fields(0)->AsDouble();
        s.Close();
        tr.Commit();
        return f;
    }
    // Deger is a rate or an amount depending on Tip, and the other field keeps its default. A rate
    // must be text that Currency can parse, because the result is dereferenced at once.
    static TGuncelleme G(TGuncellemeTipi Tip, THesaplamaTipi Islem, const char* Deger) {
        TGuncelleme g;
        g.GuncellemeTipi = Tip;
        g.HesaplamaTipi = Islem;
        if (Tip == gtOran)
            g.Oran = *Currency::tryParse(QString::fromLatin1(Deger));
        else
            g.Tutar = QString::fromLatin1(Deger).toDouble();
        return g;
    }
};

TEST_F(StokFiyatGuncellemeTest, FiyatlarYenidenHesaplanir) {
    // The two 0.00005 rows pin the rounding of ties: 1.00015 goes up to 1.0002 and 1.00025 goes
    // down to 1.0002, where rounding halves up would give 1.0003. The row 3 - 5 = -2 shows that a
    // price may fall below zero.
    struct Durum {
        double Fiyat;
        TGuncellemeTipi Tip;
        THesaplamaTipi Islem;
        const char* Deger;
        double Yeni;
    } durumlar[] = {
        {19.99, gtOran, htArttir, "10", 21.989},
        {19.99, gtOran, htAzalt, "10", 17.991},
        {3, gtTutar, htAzalt, "5", -2},
        {7.5, gtTutar, htDegistir, "2.5", 2.5},
        {2.123456, gtTutar, htArttir, "1", 3.1235}, // the price taken to four places first
        {1.0001, gtTutar, htArttir, "0.00005", 1.0002},
        {1.0002, gtTutar, htArttir, "0.00005", 1.0002},
        {0.0025, gtOran, htArttir, "10", 0.0028}, // 0.00275: halves to even
    };
    std::vector<int32_t> idler;
    for (const Durum& d : durumlar) {
        // With the table emptied each time, the default filter, which restricts nothing, meets
        // exactly one row and the count of 1 is certain.
        Calistir(Db(), {"DELETE FROM STOK_FIYATLAR"});
        const int32_t id = Tanim("K1", d.Fiyat);
        const TGuncelleme g = G(d.Tip, d.Islem, d.Deger);
        // The same figure is expected from the calculation alone and from the table after the
        // update, so the two cannot drift apart.
        EXPECT_DOUBLE_EQ(YeniFiyat(d.Fiyat, g), d.Yeni) << d.Fiyat << " " << d.Deger;
        EXPECT_EQ(FiyatlariGuncelle(Db(), TFiyatFiltresi(), g), 1);
        EXPECT_DOUBLE_EQ(Fiyati(id), d.Yeni) << d.Fiyat << " " << d.Deger;
    }
}

TEST_F(StokFiyatGuncellemeTest, FiltrelerVeListeSatirlari) {
    Calistir(Db(), {"INSERT INTO STOK (STOK_KODU, STOK_ADI, PASIF) VALUES ('K1', 'KALEM', 'F')"});
    const int32_t a = Tanim("K1", 10);
    const int32_t pasif = Tanim("K1", 10, "F");
    const int32_t grup = Tanim("K1", 10, "T", "O'NEIL");
    const int32_t kartsiz = Tanim("SILINMIS", 10); // its card was deleted: listed and updated
    TFiyatFiltresi f;
    f.Aktif = QStringLiteral("T");
    const auto liste = GuncellemeListesiOku(Db(), f);
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[0].Tanim.ID, kartsiz); // no name sorts first
    EXPECT_TRUE(liste[0].STOK_ADI.isEmpty());

    // Without a list of ids the filter alone decides: three active rows go from 10 to 15 and the
    // passive one stays.
    EXPECT_EQ(FiyatlariGuncelle(Db(), f, G(gtOran, htArttir, "50")), 3);
    EXPECT_DOUBLE_EQ(Fiyati(a), 15);
    EXPECT_DOUBLE_EQ(Fiyati(pasif), 10);
    EXPECT_DOUBLE_EQ(Fiyati(kartsiz), 15);

    // Both conditions now apply together, and the quote in the group must reach the query intact.
    f.FiyatGrubu = QStringLiteral("O'NEIL");
    EXPECT_EQ(FiyatlariGuncelle(Db(), f, G(gtTutar, htDegistir, "1")), 1);
    EXPECT_DOUBLE_EQ(Fiyati(grup), 1);

    // Only the rows a list shows, when it gives them.
    const std::vector<int32_t> gosterilen = {a};
    // The empty filter would match all four rows; the id list narrows it to one, 15 + 1 = 16.
    EXPECT_EQ(FiyatlariGuncelle(Db(), TFiyatFiltresi(), G(gtTutar, htArttir, "1"), &gosterilen), 1);
    EXPECT_DOUBLE_EQ(Fiyati(a), 16);
    EXPECT_DOUBLE_EQ(Fiyati(kartsiz), 15);
}

TEST_F(StokFiyatGuncellemeTest, GecersizGuncellemeHicbirSeyDegistirmez) {
    const int32_t id = Tanim("K1", 10);
    struct Durum {
        TGuncelleme G;
        const char* Mesaj;
    } durumlar[] = {
        {G(gtOran, htDegistir, "10"),
         "Hesaplama Tipinde Oran Olarak seçim yapılmıştır. Değiştirme işlemi yapılamaz"},
        {G(gtOran, htArttir, "0"), "Oran Girilmemiş"},
        {G(gtTutar, htAzalt, "-1"), "Tutar Girilmemiş"},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(GuncellemeHatasi(d.G), QString::fromUtf8(d.Mesaj));
        // The price is read only after the loop, so a single refusal that still wrote something
        // would show there.
        EXPECT_THROW(FiyatlariGuncelle(Db(), TFiyatFiltresi(), d.G), Exception);
    }
    EXPECT_DOUBLE_EQ(Fiyati(id), 10);
    // The question shows the figure with a decimal comma and two places. The double space in the
    // amount's text is part of what is expected.
    EXPECT_EQ(
        OnaySorusu(G(gtOran, htArttir, "10")),
        QStringLiteral("%10,00 Oranında Arttır Yapılarak Listede Filtrelenmiş Kayıtlar Güncellenecektir"));
    EXPECT_EQ(
        OnaySorusu(G(gtTutar, htAzalt, "2.5")),
        QStringLiteral("2,50 Tutarında Azalt Yapılarak  Listede Filtrelenmiş Kayıtlar Güncellenecektir"));
}

} // namespace
