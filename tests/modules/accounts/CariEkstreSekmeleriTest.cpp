// The statement's side views on the documents' firm-year: the summary made from the movements
// equals the one read from the table (cancelled documents' line included), received orders count
// only what is shipped and not yet invoiced, and every view binds the account as a value.
#include "modules/accounts/CariEkstreSekmeleri.h"
#include "tests/modules/accounts/CariOrtami.h"

using namespace CariEkstreSekmeleri;
using CariTest::Gun;

namespace {

// Saves or inserts a few movements, prepares the statement's views through SekmeleriHazirla or
// SekmeHazirla and checks the returned rows by column name. The fixture empties both movement
// tables before each of its cases, so the expected rows can be exact. The first case prepares the
// views twice, with and without the statement's rows, and compares the two summaries. The last
// case calls plain text functions and needs no database.
class CariEkstreSekmeleriTest : public CariTest::TCariTesti {
protected:
    void SetUp() override {
        CariTest::TCariTesti::SetUp();
        BelgeTest::Calistir(
            Db(), {QStringLiteral("DELETE FROM ISLEMLER"), QStringLiteral("DELETE FROM ISLEMLISTE")});
    }
    // Turns each summary row into kind:count:debit:credit, so whole views compare as ordered
    // lists. Two debits of 100 and 40 of kind 13 become 13:2:140:0.
    QStringList Satirlar(const TSekmeVerisi& v) {
        QStringList r;
        for (size_t i = 0; i < v.Satirlar.size(); ++i)
            r << QStringLiteral("%1:%2:%3:%4")
                     .arg(v.Deger(i, QStringLiteral("ISLEM_KODU")).toInt())
                     .arg(v.Deger(i, QStringLiteral("ADET")).toInt())
                     .arg(v.Deger(i, QStringLiteral("TOPLABORC")).toDouble())
                     .arg(v.Deger(i, QStringLiteral("TOPLAALACAK")).toDouble());
        return r;
    }
};

} // namespace

TEST_F(CariEkstreSekmeleriTest, TheSummaryFromTheMovementsEqualsTheTablesOneWithTheCancelledLine) {
    Kaydet(
        {.IslemKodu = 13, .BelgeNo = "F1", .Tarih = Gun(2024, 1, 5), .CariKod = "S1", .Borc = Currency(100)});
    Kaydet(
        {.IslemKodu = 13, .BelgeNo = "F2", .Tarih = Gun(2024, 3, 5), .CariKod = "S1", .Borc = Currency(40)});
    Kaydet({.IslemKodu = 52,
            .BelgeNo = "T1",
            .Tarih = Gun(2024, 2, 5),
            .CariKod = "S1",
            .Alacak = Currency(70)});
    Kaydet(
        {.IslemKodu = 66, .BelgeNo = "F3", .Tarih = Gun(2024, 2, 6), .CariKod = "S1", .Borc = Currency(9)});
    // Same account, but a year before the period; if it leaked in, the kind 13 row would read
    // 13:3:145:0.
    Kaydet(
        {.IslemKodu = 13, .BelgeNo = "F4", .Tarih = Gun(2023, 2, 6), .CariKod = "S1", .Borc = Currency(5)});
    // Inside the period but on another account; counted by mistake, it would raise the kind 13
    // debit to 147.
    Kaydet(
        {.IslemKodu = 13, .BelgeNo = "F5", .Tarih = Gun(2024, 2, 6), .CariKod = "S2", .Borc = Currency(7)});
    CariEkstresi::TEkstreFiltresi f;
    f.CariKodu = QStringLiteral("S1");
    f.Tarih1 = Gun(2024, 1, 1);
    f.Tarih2 = Gun(2024, 12, 31);
    const CariEkstresi::TEkstre e = CariEkstresi::EkstreHazirla(Db(), f);
    const TSekmeFiltresi sf{f.CariKodu, f.Tarih1, f.Tarih2, {}, {}};
    const TSekmeler okunan = SekmeleriHazirla(Db(), sf);
    // The statement's rows leave out kind 66, so this call shows that the cancelled line is there
    // even when the summary is made from them.
    const TSekmeler yapilan = SekmeleriHazirla(Db(), sf, &e.Satirlar);
    EXPECT_EQ(Satirlar(okunan.Veri[skOzet]), (QStringList{"13:2:140:0", "52:1:0:70", "66:1:9:0"}));
    EXPECT_EQ(Satirlar(yapilan.Veri[skOzet]), Satirlar(okunan.Veri[skOzet]));
    // The cancelled document's header is listed among the cancelled ones.
    ASSERT_EQ(okunan.Veri[skIptal].Satirlar.size(), 1u);
    EXPECT_EQ(okunan.Veri[skIptal].Deger(0, QStringLiteral("BELGE_NO")).toString(), QStringLiteral("F3"));
    EXPECT_TRUE(okunan.Veri[skTeklifler].Bos());
    // A code that would change the statement's text is only a value.
    EXPECT_TRUE(SekmeleriHazirla(Db(), {QStringLiteral("S1' OR '1'='1"), {}, {}, {}, {}}).Veri[skOzet].Bos());
}

TEST_F(CariEkstreSekmeleriTest, AReceivedOrderShowsWhatIsShippedAndNotYetInvoicedAndFullOnesGo) {
    BelgeTest::Calistir(
        Db(), {QStringLiteral(
                   "INSERT INTO ISLEMLER (ID, ISLEM_ID, SATIR_ID, ISLEM_KODU, TABLO_KODU, TARIH, BELGE_NO, "
                   "CARI_KOD, STOK_KOD, CIKAN_MIKTAR) VALUES (1, 1, 501, 17, 3, '2024-01-02', 'S-1', 'S1', "
                   "'ST', 10)"),
               QStringLiteral(
                   "INSERT INTO ISLEMLER (ID, ISLEM_ID, SATIR_ID, ISLEM_KODU, TABLO_KODU, TARIH, BELGE_NO, "
                   "CARI_KOD, STOK_KOD, CIKAN_MIKTAR) VALUES (2, 2, 502, 17, 3, '2024-01-03', 'S-2', 'S1', "
                   "'ST', 5)"),
               // Invoiced 4 of the first; a dispatch note of 6 already turned into an invoice counts no more.
               QStringLiteral(
                   "INSERT INTO ISLEMLER (ID, ISLEM_ID, SATIR_ID, ISLEM_KODU, TABLO_KODU, TARIH, CARI_KOD, "
                   "CIKAN_MIKTAR, ENTEGRE_ID) VALUES (3, 3, 501, 13, 3, '2024-01-04', 'S1', 4, 0)"),
               QStringLiteral(
                   "INSERT INTO ISLEMLER (ID, ISLEM_ID, SATIR_ID, ISLEM_KODU, TABLO_KODU, TARIH, CARI_KOD, "
                   "CIKAN_MIKTAR, ENTEGRE_ID) VALUES (4, 4, 501, 22, 3, '2024-01-04', 'S1', 6, 9)"),
               // The second is fully shipped.
               QStringLiteral(
                   "INSERT INTO ISLEMLER (ID, ISLEM_ID, SATIR_ID, ISLEM_KODU, TABLO_KODU, TARIH, CARI_KOD, "
                   "CIKAN_MIKTAR, ENTEGRE_ID) VALUES (5, 5, 502, 22, 3, '2024-01-05', 'S1', 5, 0)")});
    const TSekmeVerisi v = SekmeHazirla(Db(), skAlinanSiparisler, {QStringLiteral("S1"), {}, {}, {}, {}});
    ASSERT_EQ(v.Satirlar.size(), 1u);
    EXPECT_EQ(v.Deger(0, QStringLiteral("BELGE_NO")).toString(), QStringLiteral("S-1"));
    EXPECT_DOUBLE_EQ(v.Deger(0, QStringLiteral("SEVKEDILENMIKTAR")).toDouble(), 4);
    // The 10 ordered less the 4 invoiced.
    EXPECT_DOUBLE_EQ(v.Deger(0, QStringLiteral("KALAN_MIKTAR")).toDouble(), 6);
}

TEST(CariEkstreSekmeleri, PaperTextsAndReportTitles) {
    EXPECT_EQ(KambiyoDurumuMetni(11), QStringLiteral("Ödendi"));
    EXPECT_EQ(KambiyoDurumuMetni(10), QStringLiteral("Ödenecek"));
    // A code without a text of its own comes back as its number.
    EXPECT_EQ(KambiyoDurumuMetni(40), QStringLiteral("40"));
    EXPECT_EQ(KambiyoSatirKodu(2), 15);
    // A view without a report title gives an empty string, while -1, which is no view's index,
    // gives the title of the movement list.
    EXPECT_EQ(RaporAdiGetir(skVerilenSiparisler), QString());
    EXPECT_EQ(RaporAdiGetir(-1), QStringLiteral("CARİ HESAP HAREKETLERİ"));
}
