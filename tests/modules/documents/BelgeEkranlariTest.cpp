// The screen of a document kind, with the choices made by the row code and by the header's KOD and
// KOD2, on a real firm-year database.
#include "modules/documents/BelgeEkranlari.h"
#include "tests/modules/documents/BelgeOrtami.h"

using namespace OrtakIslemler;
using BelgeTest::Calistir;

namespace {

class BelgeEkranlariTest : public BelgeTest::TBelgeTesti {};

// The row code alone decides most screens. Code 55 also needs the table code, and codes 58 and 62
// read KOD2 or KOD from the document's header in ISLEMLISTE.
TEST_F(BelgeEkranlariTest, TureGoreEkran) {
    // Headers of this test's own (ids far above the counter's), removed again.
    const QString sil = QStringLiteral("DELETE FROM ISLEMLISTE WHERE ISLEM_ID BETWEEN 910001 AND 910005");
    // The delete runs first as well, so rows left by a run that was broken off do not get in the
    // way of the inserts.
    Calistir(
        Db(),
        {sil,
         QStringLiteral(
             "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, KOD, KOD2) VALUES (910001, 58, '', '0')"),
         QStringLiteral(
             "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, KOD, KOD2) VALUES (910002, 58, '', '2')"),
         QStringLiteral(
             "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, KOD, KOD2) VALUES (910003, 58, 'x', ' ')"),
         QStringLiteral(
             "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, KOD, KOD2) VALUES (910004, 62, '1', '')"),
         QStringLiteral(
             "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, KOD, KOD2) VALUES (910005, 62, 'iki', '')")});
    // For code 58 a KOD2 of 0 gives the bank screen and 2 the cash payment screen. For code 62 a
    // KOD of 1 gives the bank screen and 0 the cash screen. Id 0 gives no screen even for code 13,
    // which has one for id 9. Bilgi is true only for code 55 with a table code that has no opening
    // screen.
    const struct {
        int Id, Kod, Tablo;
        const char* Sinif;
        bool Bilgi;
    } durumlar[] = {
        {9, 13, 0, "TFatura_Satis", false},
        {9, 53, 0, "TBazIslemGenel_KasaGider", false},
        {9, 96, 0, "TBazIslemGenel_KasaGider", false},
        {9, 95, 0, "TBazIslemGenel_KasaGelir", false},
        {9, 126, 0, "TTahsilat_Makbuzu", false},
        {9, 134, 0, "TIrsaliye_Satis_Iade", false},
        {9, 66, 0, "", false},
        {9, 65, 0, "", false},
        {9, 100, 0, "", false},
        {9, 135, 0, "", false},
        {0, 13, 0, "", false},
        {9, 55, 3, "TStok_AcilisFisi", false},
        {9, 55, 1, "TCari_HesapAcilisFisi", false},
        {9, 55, 5, "", true},
        {910001, 58, 0, "TBazIslemGenel_VergiBenzeriBanka", false},
        {910002, 58, 0, "TBazIslemGenel_VergiBenzeriOdemeKasa", false},
        {910003, 58, 0, "TBazIslemGenel_VergiBenzeriBanka", false}, // an empty KOD2 reads as 0
        {77, 58, 0, "TBazIslemGenel_VergiBenzeriBanka", false},     // no header
        {910004, 62, 0, "TBazIslemGenel_TaksitTahsilatiBanka", false},
        {910005, 62, 0, "TBazIslemGenel_TaksitTahsilatiKasa", false}, // a non-numeric KOD reads as 0
    };
    for (const auto& d : durumlar) {
        const TBelgeEkrani e = BelgeEkrani(Db(), d.Id, d.Kod, d.Tablo);
        // Id and row code are added to the message, since all cases share these two checks.
        EXPECT_EQ(e.SinifAdi, QString::fromLatin1(d.Sinif)) << d.Id << '/' << d.Kod;
        EXPECT_EQ(e.BilgiMesaji, d.Bilgi) << d.Id << '/' << d.Kod;
    }
    // The readers return the header text as a number: '1' is 1 and '2' is 2. The text 'iki' and a
    // header that does not exist both give 0.
    EXPECT_EQ(BelgeKodOku(Db(), 910004), 1);
    EXPECT_EQ(BelgeKod2Oku(Db(), 910002), 2);
    EXPECT_EQ(BelgeKodOku(Db(), 910005), 0);
    EXPECT_EQ(BelgeKodOku(Db(), 999), 0);
    Calistir(Db(), {sil});
}

} // namespace
