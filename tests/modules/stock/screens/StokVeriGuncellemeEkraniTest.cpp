// The price update from a file on an embedded firm-year: the template and the file are asked for,
// the file is read whole and shown with the card each row goes to, a bad row names itself and
// keeps nothing, and the save makes the new card and the price rows.
#include "modules/stock/screens/Frame_StokVeriGuncelleme.h"
#include "platform/ui/GridTableView.h"
#include "tests/core/schema/TohumSuiti.h"
#include "tests/ui/framework/KartTestOrtami.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

using namespace KartTest;

namespace {

// The tables are made once for the suite and emptied before each test, while Ekran is a member and
// so a new screen for each test. The message recorder behind Mesaj() is shared, which is why SetUp
// clears it.
class StokVeriGuncellemeEkrani : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TohumTest::EksikTablolariOlustur(Db(),
                                         QStringList{QStringLiteral("STOK"), QStringLiteral("STOK_FIYATLAR"),
                                                     QStringLiteral("AKTARIMSABLONLARI")});
    }
    void SetUp() override {
        for (const char* t : {"STOK", "STOK_FIYATLAR", "AKTARIMSABLONLARI"})
            Calistir(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // K1 is the only card on file, so rows for K1 update it and any other code counts as new.
        Calistir(QStringLiteral(
            "INSERT INTO STOK (ID, STOK_KODU, STOK_ADI, PASIF) VALUES (900, 'K1', 'Kalem', 'F')"));
        Dosya = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("fiyat.csv"));
        // E01D to E12D tie the twelve fields to file columns 1 to 12 in order, and DOSYA_KONUM
        // carries the path that Yaz writes to, so choosing FY is enough to find the file.
        Calistir(QStringLiteral(
                     "INSERT INTO AKTARIMSABLONLARI (ID, KODU, ISLEM_TURU, SABLON_ADI, DOSYA_TURU, "
                     "DOSYA_KONUM, E01D, E02D, E03D, E04D, E05D, E06D, E07D, E08D, E09D, E10D, E11D, "
                     "E12D) VALUES (1, 'FY', 0, 'Fiyat Dosyası', 1, '%1', '1', '2', '3', '4', '5', '6', "
                     "'7', '8', '9', '10', '11', '12')")
                     .arg(Dosya));
        Mesaj().Mesajlar.clear();
    }
    // Each call replaces the file's whole content. The bytes reach the disk when f closes at the
    // end of the function, so Hazirla must be called after it returns.
    void Yaz(const QByteArray& Icerik) {
        QFile f(Dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Icerik);
    }
    QString Dosya;
    TStok_VeriGuncelleme Ekran;
};

} // namespace

TEST_F(StokVeriGuncellemeEkrani, DosyaOkunurGosterilirVeKaydedilir) {
    // With no template chosen there is nothing to read by, and preparing is refused.
    EXPECT_FALSE(Ekran.Hazirla());
    ASSERT_TRUE(Ekran.SablonAyarla(QStringLiteral("FY")));
    EXPECT_EQ(Ekran.aDosya->text(), Dosya) << "the template's stored file";
    // The byte order mark and heading line are not counted as data: two rows remain. They mix
    // letter case (alış, Satış), a decimal comma (12,5) and two spellings of the active flag (1,
    // aktif). K1 may leave its name empty because its card exists.
    Yaz("\xEF\xBB\xBFKod;Ad;Açıklama;Baş;Bit;Grup;Tip;Döviz;Yöntem;Kar;Fiyat;Aktif\n"
        "K1;;liste;;;;alış;TL;0;0;12,5;1\n"
        "N1;YENİ ÜRÜN;;;;;Satış;USD;0;0;3;aktif\n");
    ASSERT_TRUE(Ekran.Hazirla()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    ASSERT_EQ(Ekran.grSatirlar->RecordCount(), 2);
    const int durum = Ekran.grSatirlar->ColumnByName(QStringLiteral("grSatirlarDurum"))->Index();
    EXPECT_EQ(Ekran.grSatirlar->Value(0, durum).toString(), QString());
    EXPECT_EQ(Ekran.grSatirlar->Value(1, durum).toString(), QStringLiteral("Yeni"));
    EXPECT_TRUE(Ekran.Kaydet());
    EXPECT_EQ(Say(QStringLiteral("STOK"),
                  QStringLiteral("STOK_KODU = 'N1' AND STOK_ADI = 'YENİ ÜRÜN' AND PASIF = 'F'")),
              1);
    EXPECT_EQ(Say(QStringLiteral("STOK_FIYATLAR")), 2);
    // A completed save empties the grid and the template box.
    EXPECT_EQ(Ekran.grSatirlar->RecordCount(), 0);
    EXPECT_TRUE(Ekran.aSablon->text().isEmpty());
}

TEST_F(StokVeriGuncellemeEkrani, HataliSatirAdiylaSoylenirHicbirSeyYazilmaz) {
    ASSERT_TRUE(Ekran.SablonAyarla(QStringLiteral("FY")));
    // This file has no heading, so its first line must count as row 1.
    Ekran.aIlkSatirBaslik->setChecked(false);
    // Row 1 is good and row 2 has a word for its price, which shows that one bad row drops the
    // good one too.
    Yaz("K1;;;;;;Satış;TL;0;0;5;1\n"
        "K2;;;;;;Satış;TL;0;0;beş;1\n");
    EXPECT_FALSE(Ekran.Hazirla());
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_TRUE(Mesaj().Mesajlar[0].startsWith(QStringLiteral("HATA|"))) << Mesaj().Mesajlar[0].toStdString();
    EXPECT_TRUE(Mesaj().Mesajlar[0].contains(u'2')) << "the row is named";
    EXPECT_EQ(Ekran.grSatirlar->RecordCount(), 0);
    // With no rows held, the save itself returns false.
    EXPECT_FALSE(Ekran.Kaydet());
    EXPECT_EQ(Say(QStringLiteral("STOK_FIYATLAR")), 0);
}

namespace {

// The save's progress bar, whose "İptal" is pressed at the second row.
struct TIptalEdilenIlerleme final : Kitaplik::TEkranArayuzu {
    QStringList Mesajlar, Adimlar;
    double Maksimum = 0;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi,
                                           const QStringList*) override {
        Mesajlar << b + u'|' + m.toString();
        return Kitaplik::dgTamam;
    }
    void IslemDurumuBaslat(int32_t, bool, bool, double M) override { Maksimum = M; }
    void IslemDurumuIlerlet(bool, const QString& Metin, double Konum) override {
        Adimlar << QString::number(Konum) + u' ' + Metin;
        // The cancel is a session flag, not a return value. The step is recorded before the flag
        // is cleared, so row 2 still appears in Adimlar.
        if (Konum >= 2) Kitaplik::Oturum().Komutlar.IslemDevamEtsin = false;
    }
};

} // namespace

// "İptal" during the save leaves the database as it was and the rows on the screen to save again.
TEST_F(StokVeriGuncellemeEkrani, IptalEdilenKayitHicbirSeyYazmaz) {
    ASSERT_TRUE(Ekran.SablonAyarla(QStringLiteral("FY")));
    Ekran.aIlkSatirBaslik->setChecked(false);
    Yaz("K1;;;;;;Satış;TL;0;0;5;1\n"
        "N7;Yeni Kart;;;;;Satış;TL;0;0;6;1\n"
        "K1;;;;;;Alış;TL;0;0;4;1\n");
    ASSERT_TRUE(Ekran.Hazirla()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    TIptalEdilenIlerleme ilerleme;
    Kitaplik::EkranArayuzunuAyarla(&ilerleme);
    const bool kaydedildi = Ekran.Kaydet();
    // The interface is a pointer to a local object, so the recorder is put back as soon as the
    // save returns, before any check.
    Kitaplik::EkranArayuzunuAyarla(&Mesaj());
    EXPECT_FALSE(kaydedildi);
    EXPECT_EQ(ilerleme.Maksimum, 3);
    // Each step is the row number and the name from the file: K1 gives none, hence "1 " with its
    // trailing space. Row 3 is never reached.
    EXPECT_EQ(ilerleme.Adimlar, (QStringList{"1 ", "2 Yeni Kart"}));
    EXPECT_EQ(ilerleme.Mesajlar,
              QStringList{QStringLiteral("İPTAL|İşlem iptal edildi. Hiçbir fiyat kaydedilmedi.")});
    // Row 1 had already been passed when the cancel came, yet its price is absent too.
    EXPECT_EQ(Say(QStringLiteral("STOK_FIYATLAR")), 0);
    EXPECT_EQ(Say(QStringLiteral("STOK"), QStringLiteral("STOK_KODU = 'N7'")), 0);
    EXPECT_EQ(Ekran.grSatirlar->RecordCount(), 3);
    // Saved again, to the end.
    EXPECT_TRUE(Ekran.Kaydet());
    // Both K1 rows count, one sale and one purchase, plus the one for N7.
    EXPECT_EQ(Say(QStringLiteral("STOK_FIYATLAR")), 3);
}
