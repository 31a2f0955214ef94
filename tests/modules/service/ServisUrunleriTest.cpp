// The serviced-product cards on a real firm-year database.
#include "modules/service/ServisUrunleri.h"
#include "modules/common/Numaralama.h"
#include "modules/service/TeknikServis.h"
#include "tests/modules/service/TeknikServisOrtami.h"

#include <gtest/gtest.h>

using namespace TeknikServisTest;
namespace su = ServisUrunleri;

namespace {

// Every test starts from the tables emptied by TServisTesti, so the first free code is 0000001 and
// LOG holds only the rows the test itself causes.
class ServisUrunKarti : public TServisTesti {
protected:
    // Saves a card under the next free code and returns the id given by Kaydet. Two calls in one
    // test therefore produce the codes 0000001 and 0000002, which the search test relies on.
    int Kart(const QString& Adi, const QString& Marka, const QString& SeriNo, const QString& Cari = {}) {
        su::TUrunKarti k;
        k.URUN_KODU = OrtakIslemler::SonrakiServisUrunKodu(Db(), 1);
        k.URUN_ADI = Adi;
        k.MARKA = Marka;
        k.SERI_NO = SeriNo;
        k.CARI_KOD = Cari;
        return su::Kaydet(Db(), k);
    }
    // Collects the product names in result order, so comparing with an expected list checks both
    // which cards came back and how they are sorted.
    QStringList Kodlar(const std::vector<su::TUrunKarti>& v) {
        QStringList r;
        for (const auto& k : v)
            r << k.URUN_ADI;
        return r;
    }
};

TEST_F(ServisUrunKarti, KodlarSiraylaVerilirVeGecmisYazilir) {
    EXPECT_EQ(OrtakIslemler::SonrakiServisUrunKodu(Db(), 1), u"0000001");
    const int id = Kart(QStringLiteral("Yazıcı"), QStringLiteral("Epson"), QStringLiteral("S1"));
    // Asking for a code does not reserve it: it was asked for above and again inside Kart, and the
    // card still got 0000001. Only the saved card moves the next code on.
    EXPECT_EQ(OrtakIslemler::SonrakiServisUrunKodu(Db(), 1), u"0000002");
    std::optional<su::TUrunKarti> k = su::Oku(Db(), id);
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->ALIS_TARIHI.isEmpty());
    EXPECT_TRUE(k->GARANTI_BITIS.isEmpty());
    // Unset dates must reach the table as NULL, not as a zero date.
    EXPECT_EQ(D(QStringLiteral("SELECT ALIS_TARIHI, GARANTI_BASLANGIC FROM TS_URUN WHERE ID = %1").arg(id)),
              QStringLiteral("<null>|<null>"));
    k->URUN_ADI = QStringLiteral("Lazer Yazıcı");
    k->GARANTI_BITIS = Gun(2028, 1, 1);
    // The card read back carries its ID, so this save updates the same row, and the log below gets
    // type 1 where the first save left type 0.
    su::Kaydet(Db(), *k);
    EXPECT_EQ(S(QStringLiteral("SELECT ISLEM_TIPI, BELGE_TIPI, ACIKLAMA, BELGENO FROM LOG ORDER BY ID")),
              (QStringList{QStringLiteral("0|114|Ürün Tanım: Yazıcı|0000001"),
                           QStringLiteral("1|114|Ürün Tanım: Lazer Yazıcı|0000001")}));
    EXPECT_EQ(su::Oku(Db(), id)->GARANTI_BITIS.toQDate(), QDate(2028, 1, 1));
    EXPECT_EQ(su::KodlaOku(Db(), QStringLiteral("0000001"))->ID, id);
    EXPECT_TRUE(su::Sil(Db(), id));
    EXPECT_FALSE(su::Oku(Db(), id));
}

TEST_F(ServisUrunKarti, AramaHerAlandaTurkceHarfleBakar) {
    Kart(QStringLiteral("Dizüstü"), QStringLiteral("İnci"), QStringLiteral("abc-1"),
         QStringLiteral("120 001"));
    Kart(QStringLiteral("Tablet"), QStringLiteral("Lenovo"), QStringLiteral("XYZ-9"),
         QStringLiteral("120 002"));
    // Each row gives a search text, a customer code and the names expected. Letter case is
    // ignored, also for the Turkish İ, and part of a serial number is enough: "ABC" finds "abc-1".
    // The two criteria narrow each other, so "inci" with 120 002 finds nothing. A quote in the
    // text is searched for literally.
    struct {
        const char16_t* Aranan;
        const char16_t* Cari;
        QStringList Beklenen;
    } const durumlar[] = {
        {u"", u"", {QStringLiteral("Dizüstü"), QStringLiteral("Tablet")}},
        {u"inci", u"", {QStringLiteral("Dizüstü")}},
        {u"ABC", u"", {QStringLiteral("Dizüstü")}},
        {u"0000002", u"", {QStringLiteral("Tablet")}},
        {u"", u"120 002", {QStringLiteral("Tablet")}},
        {u"inci", u"120 002", {}},
        {u"' OR 1=1 --", u"", {}},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(Kodlar(su::Ara(Db(), QString::fromUtf16(d.Aranan), QString::fromUtf16(d.Cari))), d.Beklenen)
            << QString::fromUtf16(d.Aranan).toStdString();
    // Unlike Ara, this lookup wants the whole serial number: "XYZ" does not find "XYZ-9".
    EXPECT_EQ(su::SeriNoIleBul(Db(), QStringLiteral("XYZ-9")).size(), 1u);
    EXPECT_TRUE(su::SeriNoIleBul(Db(), QStringLiteral("XYZ")).empty());
}

TEST_F(ServisUrunKarti, KayitlaGelenKartAyniIslemdeYazilir) {
    su::TUrunKarti kart;
    kart.URUN_KODU = OrtakIslemler::SonrakiServisUrunKodu(Db(), 1);
    kart.URUN_ADI = QStringLiteral("Tablet");
    TeknikServis::TServisKaydi k;
    k.CARI_KOD = QStringLiteral("120 001");
    k.TARIH = Gun(2026, 12, 1);
    // The card is handed over by pointer because Kaydet writes it along with the record and fills
    // in its ID. The record is given no product code here; it takes 0000001 from the card.
    const int id = TeknikServis::Kaydet(Db(), k, {}, &kart);
    EXPECT_GT(kart.ID, 0);
    EXPECT_EQ(D(QStringLiteral("SELECT URUN_KODU FROM TS_SERVIS WHERE ID = %1").arg(id)), u"0000001");
    // A record that can no longer be written keeps its new card out too.
    su::TUrunKarti ikinci = kart;
    // The copy still holds the first card's ID and would stand for that row if it were not reset.
    ikinci.ID = -1;
    ikinci.URUN_KODU = QStringLiteral("0000002");
    // No record has this id, so the save throws, and the card count must remain 1.
    k.ID = id + 100;
    EXPECT_ANY_THROW(TeknikServis::Kaydet(Db(), k, {}, &ikinci));
    EXPECT_EQ(D(QStringLiteral("SELECT COUNT(*) FROM TS_URUN")), u"1");
}

// Eksik returns the caption of the first missing field, name before code, and an empty text once
// both are filled.
TEST_F(ServisUrunKarti, EksikAlanSirayla) {
    su::TUrunKarti k;
    EXPECT_EQ(su::Eksik(k), u"Ürün Adı");
    k.URUN_ADI = QStringLiteral("Tablet");
    EXPECT_EQ(su::Eksik(k), u"Ürün Kodu");
    k.URUN_KODU = QStringLiteral("1");
    EXPECT_TRUE(su::Eksik(k).isEmpty());
}

} // namespace
