// The bulk price update screen on an embedded firm-year: the list by its filters, the refused
// combinations, the question, the update of the rows shown only, and its history row.
#include "modules/documents/screens/BelgelerModulu.h"
#include "modules/stock/screens/Frame_StokFiyatGuncelleme.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/core/schema/TohumSuiti.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/MurvaExpressEditors.h"

#include <QComboBox>
#include <QLineEdit>

using namespace KartTest;

namespace {

// Sets the bulk update screen's fields, runs it and reads the prices back from the database.
// Hazirla fills the grid by the filters and Guncelle works on the rows it holds, so a changed
// filter needs a new Hazirla before the update. The screen is a member and is therefore built
// before SetUp refills the tables, which is another reason each test calls Hazirla first.
class StokFiyatGuncellemeEkrani : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TohumTest::EksikTablolariOlustur(
            Db(),
            QStringList{QStringLiteral("STOK"), QStringLiteral("STOK_FIYATLAR"), QStringLiteral("LOG")});
    }
    void SetUp() override {
        BelgelerModulunuKaydet(); // history rows
        // Emptied before each test because the suite shares one database and the tests count rows
        // and use fixed ids.
        for (const char* t : {"STOK", "STOK_FIYATLAR", "LOG"})
            Calistir(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        Calistir(
            QStringLiteral("INSERT INTO STOK (ID, STOK_KODU, STOK_ADI, PASIF) VALUES (1, 'A', 'Ayva', 'F')"));
        Calistir(QStringLiteral(
            "INSERT INTO STOK (ID, STOK_KODU, STOK_ADI, PASIF) VALUES (2, 'B', 'Biber', 'F')"));
        // Stock B has an active and a passive price, so a test can see whether an update picks
        // price rows or touches everything of a stock.
        for (const char* s : {"(11, 'A', 19.99, 'T')", "(12, 'B', 3, 'T')", "(13, 'B', 7, 'F')"})
            Calistir(QStringLiteral("INSERT INTO STOK_FIYATLAR (ID, STOK_KODU, FIYATI, AKTIF) VALUES ") +
                     QLatin1String(s));
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
    }
    // Reads in a transaction of its own, started after the update, so it sees what the screen has
    // committed. The id must be one of those inserted in SetUp.
    static double Fiyat(int ID) {
        fb::Transaction tr(&Db());
        tr.StartTransaction();
        fb::Statement s(&Db(), &tr);
        s.SetSQL(QStringLiteral("SELECT FIYATI FROM STOK_FIYATLAR WHERE ID = %1").arg(ID));
        s.ExecQuery();
        const double f = s.FieldByName(QStringLiteral("FIYATI"))->AsDouble();
        s.Close();
        tr.Commit();
        return f;
    }
    TStok_FiyatGuncelleme Ekran;
};

} // namespace

TEST_F(StokFiyatGuncellemeEkrani, OranlaArtisYalnizGosterilenSatirlaraVeGecmisSatiri) {
    Ekran.Hazirla();
    EXPECT_EQ(Ekran.grFiyatlar->RecordCount(), 2) << "active definitions by default";
    // A rate with "Değiştir", and no rate at all, are refused before anything is asked.
    Ekran.aHesaplamaTipi->setCurrentIndex(2);
    EXPECT_FALSE(Ekran.Guncelle());
    Ekran.aHesaplamaTipi->setCurrentIndex(0);
    EXPECT_FALSE(Ekran.Guncelle());
    Ekran.aOran->SetEditValue(Variant(10.0));
    Mesaj().Cevaplar = {Kitaplik::dgHayir};
    // Answered "Hayır": nothing may be updated, and no history row may be written either.
    EXPECT_FALSE(Ekran.Guncelle());
    EXPECT_EQ(Say(QStringLiteral("LOG")), 0);
    // Only the stock A as shown: the other active row stays.
    Ekran.aStokKodu->setText(QStringLiteral("A"));
    Ekran.Hazirla();
    ASSERT_EQ(Ekran.grFiyatlar->RecordCount(), 1);
    EXPECT_TRUE(Ekran.Guncelle());
    // 19.99 x 1.10 = 21.989; the third decimal must survive, so the result is not rounded to two.
    EXPECT_DOUBLE_EQ(Fiyat(11), 21.989);
    EXPECT_DOUBLE_EQ(Fiyat(12), 3);
    EXPECT_DOUBLE_EQ(Fiyat(13), 7);
    // The rate is emptied after a successful update, so a second press cannot raise the prices
    // again by the same rate.
    EXPECT_TRUE(Ekran.aOran->EditValue().isNullOrEmpty());
    EXPECT_EQ(
        Mesaj().Mesajlar,
        (QStringList{QStringLiteral("HATA|Hesaplama Tipinde Oran Olarak seçim yapılmıştır. Değiştirme işlemi "
                                    "yapılamaz"),
                     QStringLiteral("HATA|Oran Girilmemiş"),
                     QStringLiteral("ONAY|%10,00 Oranında Arttır Yapılarak Listede Filtrelenmiş Kayıtlar "
                                    "Güncellenecektir"),
                     QStringLiteral("ONAY|%10,00 Oranında Arttır Yapılarak Listede Filtrelenmiş Kayıtlar "
                                    "Güncellenecektir")}));
    EXPECT_EQ(Say(QStringLiteral("LOG"), QStringLiteral("ISLEM_TIPI = 0 AND BELGE_TIPI = 119 AND "
                                                        "ACIKLAMA = 'Stok Fiyat Günclleme İşlemi'")),
              1);
}

TEST_F(StokFiyatGuncellemeEkrani, TutarlaDegistirmePasifFiyatlarda) {
    // Index 2 lists passive prices, which leaves definition 13 only.
    Ekran.aDurum->setCurrentIndex(2);
    Ekran.Hazirla();
    ASSERT_EQ(Ekran.grFiyatlar->RecordCount(), 1);
    Ekran.aGuncellemeTipi->setCurrentIndex(1);
    // "Değiştir", refused with a rate in the other test, is allowed with an amount: the price
    // becomes 2.5 itself, whatever the old 7 was.
    Ekran.aHesaplamaTipi->setCurrentIndex(2);
    Ekran.aTutar->SetEditValue(Variant(2.5));
    EXPECT_TRUE(Ekran.Guncelle());
    EXPECT_DOUBLE_EQ(Fiyat(13), 2.5);
    // The active price of the same stock B was not listed and keeps its value.
    EXPECT_DOUBLE_EQ(Fiyat(12), 3);
}
