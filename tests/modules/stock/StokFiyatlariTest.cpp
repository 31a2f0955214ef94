// Price definitions and the price look-up STOK_FIYATI on an embedded firm-year: dated rows in one
// currency, the fall-back to another currency and to the definitions without a group, the
// methods with a profit, passive rows; and the definitions as the dialog and the list keep them.
#include "modules/stock/StokFiyatlari.h"
#include "tests/modules/stock/StokOrtami.h"

namespace {

using namespace StokTest;
using namespace StokFiyatlari;

class StokFiyatlariTest : public TStokTesti {
protected:
    // KOD, TIP, DOVIZ, GRUP, BASLANGIC, BITIS, YONTEM, KAR, FIYAT, AKTIF as SQL literals.
    void Tanim(const char* Degerler) {
        Calistir(Db(), {QStringLiteral(
                            "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYAT_GRUBU, "
                            "BASLANGIC_TARIHI, BITIS_TARIHI, HESAPLAMA_YONTEMI, KAR_ORANI, FIYATI, AKTIF) "
                            "VALUES (%1)")
                            .arg(QString::fromUtf8(Degerler))});
    }
};

TEST_F(StokFiyatlariTest, FiyatAramasiDovizGrupVeTarihteGeriDuser) {
    Tanim("'S1', 1, 1, '', '2026-01-01', NULL, 0, 0, 10, 'T'");
    Tanim("'S1', 1, 1, '', '2026-03-01', NULL, 0, 0, 12, 'T'");
    Tanim("'S1', 1, 0, '', NULL, NULL, 0, 0, 7, 'T'");
    Tanim("'S1', 0, 0, '', NULL, NULL, 0, 0, 4, 'T'");
    Tanim("'S2', 1, 0, NULL, NULL, NULL, 0, 0, 50, 'T'");
    Tanim("'S2', 1, 0, 'TOPTAN', NULL, NULL, 0, 0, 0, 'T'");
    Tanim("'S3', 1, 0, 'TOPTAN', NULL, NULL, 0, 0, 40, 'T'");
    Tanim("'S3', 1, 0, '', NULL, NULL, 0, 0, 45, 'T'");
    Tanim("'S4', 1, 0, '', NULL, NULL, 3, 0, 100, 'T'");
    Tanim("'S5', 1, 0, '', NULL, NULL, 3, 20, 100, 'T'");
    Tanim("'S6', 1, 0, '', NULL, NULL, 1, 10, 0, 'T'");
    Tanim("'S7', 1, 0, '', NULL, NULL, 0, 0, 9, 'F'");
    Tanim("'S7', 1, 0, '', NULL, NULL, 0, 0, 8, NULL");
    Tanim("'S8', 1, 1, 'X', NULL, NULL, 0, 0, 0, 'T'");
    Tanim("'S9', 1, 0, '', '2026-01-01', '2026-01-31', 0, 0, 5, 'T'");
    Tanim("'s10', 1, 0, '', NULL, NULL, 0, 0, 3, 'F'");
    Tanim("'S10', 1, 0, '', NULL, NULL, 0, 0, 6, 'T'");
    Kaydet(11, QStringLiteral("A1"), "2026-02-01", QString(), {{"S6", 2, 0, 50}});

    const Variant herGrup = Variant::null();
    const Variant grupsuz = Variant(QString());
    struct Durum {
        const char* Kod;
        int Tip, Doviz;
        Variant Grup;
        const char* Tarih; // nullptr: no date
        double Fiyat;
        int ParaBirimi;
    } durumlar[] = {
        {"S1", 1, 1, herGrup, "2026-03-15", 12, 1}, // the latest start wins
        {"S1", 1, 1, herGrup, "2026-02-15", 10, 1},
        {"s1", 1, 1, herGrup, "2026-02-15", 10, 1}, // the code without regard to case
        {"S1", 1, 2, herGrup, "2026-03-15", 12, 1}, // EUR asked, the last USD row answers
        {"S1", 1, 0, herGrup, "2026-03-15", 7, 0},
        {"S1", 0, 0, herGrup, "2026-03-15", 4, 0}, // purchase prices apart
        {"S1", 1, 1, herGrup, nullptr, 7, 0},      // no date: rows with a start date never count
        {"S2", 1, 0, Variant(QStringLiteral("TOPTAN")), "2026-03-15", 50, 0}, // the group's price is 0
        {"S2", 1, 0, Variant(QStringLiteral("BAYİ")), "2026-03-15", 50, 0},   // no such group
        {"S3", 1, 0, Variant(QStringLiteral("toptan")), "2026-03-15", 40, 0}, // group without case
        {"S3", 1, 0, grupsuz, "2026-03-15", 45, 0},                           // only the rows without one
        {"S4", 1, 0, herGrup, "2026-03-15", 100, 0},                          // a profit of 0 keeps the price
        {"S5", 1, 0, herGrup, "2026-03-15", 120, 0},
        {"S6", 1, 0, herGrup, "2026-03-15", 55, 0}, // the last purchase + 10 %
        {"S6", 1, 0, herGrup, "2026-01-15", 0, 0},  // no purchase before the date
        {"S7", 1, 0, herGrup, "2026-03-15", 0, 0},  // passive and empty flags do not count
        {"S8", 1, 0, Variant(QStringLiteral("X")), "2026-03-15", 0, 0}, // nothing found: currency 0
        {"S9", 1, 0, herGrup, "2026-01-31", 5, 0},                      // the last valid day
        {"S9", 1, 0, herGrup, "2026-02-01", 0, 0},
        {"YOK", 1, 0, herGrup, "2026-03-15", 0, 0},
        // a code with definitions of its own spelling, none in force, is not looked up in upper case
        {"s10", 1, 0, herGrup, "2026-03-15", 0, 0},
        {"S10", 1, 0, herGrup, "2026-03-15", 6, 0},
    };
    TStokFiyatSorgusu sorgu(Db());
    for (const Durum& d : durumlar) {
        const TDateTime t = d.Tarih ? Gun(d.Tarih) : TDateTime();
        const TStokFiyati f = sorgu.Bul(QString::fromUtf8(d.Kod), d.Tip, d.Doviz, d.Grup, t);
        const std::string ad = std::string(d.Kod) + " " + std::to_string(d.Doviz) + " " +
                               d.Grup.toString().toStdString() + " " + (d.Tarih ? d.Tarih : "-");
        EXPECT_DOUBLE_EQ(f.Fiyat, d.Fiyat) << ad;
        EXPECT_EQ(f.ParaBirimi, d.ParaBirimi) << ad;
    }
}

TEST_F(StokFiyatlariTest, DiyalogTanimiEtkinKaydedilirVeListelenir) {
    Calistir(Db(),
             {"INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, PASIF) VALUES ('K1', 'KALEM', 'Adet', 'F')",
              "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, PASIF) VALUES ('K2', 'DEFTER', 'Adet', 'F')",
              "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, PASIF) VALUES ('K3', 'SİLGİ', 'Adet', 'T')"});
    TFiyatTanimi f;
    f.STOK_KODU = QStringLiteral(" K1 ");
    f.FIYATI = 2.123456;
    f.FIYAT_GRUBU = QStringLiteral("O'NEIL"); // a quote reaches SQL bound
    f.ACIKLAMA = QStringLiteral("liste");
    FiyatTanimiKaydet(Db(), f);
    ASSERT_GT(f.ID, 0);
    EXPECT_TRUE(f.AKTIF);
    EXPECT_DOUBLE_EQ(StokFiyati(Db(), QStringLiteral("K1"), ftSatis, 0, Variant(QStringLiteral("O'NEIL")),
                                Gun("2026-05-01"))
                         .Fiyat,
                     2.1235);

    // An update keeps the flag the card gave it.
    Calistir(Db(), {QStringLiteral("UPDATE STOK_FIYATLAR SET AKTIF = 'F' WHERE ID = %1").arg(f.ID)});
    f.FIYATI = 3;
    FiyatTanimiKaydet(Db(), f);
    const std::vector<TFiyatTanimi> k1 = FiyatTanimlariOku(Db(), QStringLiteral("K1"));
    ASSERT_EQ(k1.size(), 1u);
    EXPECT_FALSE(k1[0].AKTIF);
    EXPECT_DOUBLE_EQ(k1[0].FIYATI, 3);

    TFiyatFiltresi filtre;
    filtre.Aktif = QStringLiteral("N");
    std::vector<TFiyatListesiSatiri> l = FiyatListesiOku(Db(), filtre, true);
    ASSERT_EQ(l.size(), 2u); // the passive card is not listed
    EXPECT_EQ(l[0].STOK_ADI, QStringLiteral("DEFTER"));
    EXPECT_EQ(l[0].Tanim.ID, -1);
    EXPECT_EQ(l[1].Tanim.ID, f.ID);
    filtre.Aktif = QStringLiteral("T");
    l = FiyatListesiOku(Db(), filtre, false);
    EXPECT_TRUE(l.empty());
    filtre.Aktif = QString();
    filtre.FiyatGrubu = QStringLiteral("O'NEIL");
    l = FiyatListesiOku(Db(), filtre, false);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].STOK_KODU, QStringLiteral("K1"));

    FiyatTanimlariniSil(Db(), {f.ID});
    EXPECT_TRUE(FiyatTanimlariOku(Db(), QStringLiteral("K1")).empty());
}

} // namespace
