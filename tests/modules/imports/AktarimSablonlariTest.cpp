// The template card's store: codes unique within an import kind only, the cells beyond the
// caller's field list kept, a history row with each save, the picker's rows and the delete.
#include "modules/imports/AktarimSablonlari.h"
#include "modules/imports/AktarimOrtak.h"
#include "tests/modules/imports/AktarimOrtami.h"

namespace {

using namespace AktarimTest;
using namespace AktarimSablonlari;

class AktarimSablonlariTest : public TAktarimTesti {};

TEST_F(AktarimSablonlariTest, ACodeIsUniqueWithinItsKindAndAShorterListKeepsTheHigherCells) {
    Kitaplik::TSablonKaydi s = Sablon(1, {"1", "b", "3"});
    s.ID = -1;
    s.KODU = QStringLiteral("ŞB1");
    s.SABLON_ADI = QStringLiteral("Cari şablonu");
    s.ISLEM_TURU = 2;
    s.DOSYA_KONUM = QStringLiteral("/tmp/cari.csv");
    const int id = Kaydet(Db(), s, 3);
    EXPECT_GT(id, 0);
    EXPECT_EQ(
        BelgeTest::Deger(Db(), QStringLiteral("SELECT KODU || '|' || SABLON_ADI || '|' || E02D || '|' || "
                                              "DOSYA_TURU FROM AKTARIMSABLONLARI WHERE ID = %1")
                                   .arg(id)),
        QStringLiteral("ŞB1|Cari şablonu|B|1"));
    EXPECT_EQ(BelgeTest::Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM LOG WHERE BELGE_TIPI = 116 AND "
                                                    "BELGENO = 'ŞB1' AND ISLEM_TIPI = 0")),
              QStringLiteral("1"));

    // The same code again in the kind is refused; in another kind it is a template of its own.
    Kitaplik::TSablonKaydi ikinci = s;
    ikinci.ID = -1;
    const TKayitEngeli engel = KayitYapilabilir(Db(), ikinci);
    EXPECT_EQ(engel.Alan, QStringLiteral("KODU"));
    EXPECT_TRUE(engel.Mesaj.startsWith(QStringLiteral("\"ŞB1\" Kodu daha önceden kullanılmıştır.")));
    EXPECT_THROW(Kaydet(Db(), ikinci, 3), AktarimOrtak::EAktarimHatasi);
    ikinci.ISLEM_TURU = 1;
    EXPECT_GT(Kaydet(Db(), ikinci, 3), id);

    // Edited from a list of two fields: the third cell stays as it was.
    Kitaplik::TSablonKaydi duzelt;
    ASSERT_TRUE(Oku(Db(), id, duzelt));
    duzelt.SutunDegerleri[1] = QStringLiteral("4");
    duzelt.SutunDegerleri[3] = QStringLiteral("9");
    Kaydet(Db(), duzelt, 2);
    ASSERT_TRUE(Oku(Db(), id, duzelt));
    EXPECT_EQ(duzelt.SutunDegerleri[1], QStringLiteral("4"));
    EXPECT_EQ(duzelt.SutunDegerleri[3], QStringLiteral("3"));

    const auto liste = Liste(Db(), 2);
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].KODU, QStringLiteral("ŞB1"));
    EXPECT_EQ(SilmeSorusu(liste[0]),
              QStringLiteral("ŞB1 - Cari şablonu \nVeri Aktarım Şablonu silinecektir. Onaylıyormusunuz ?"));
    EXPECT_TRUE(Sil(Db(), id));
    EXPECT_FALSE(Sil(Db(), id));
    EXPECT_TRUE(Liste(Db(), 2).empty());
}

TEST_F(AktarimSablonlariTest, MissingFieldsAreNamedInOrder) {
    Kitaplik::TSablonKaydi s;
    s.ID = -1;
    s.DOSYA_TURU = 7;
    EXPECT_EQ(KayitYapilabilir(Db(), s).Alan, QStringLiteral("KODU"));
    s.KODU = QStringLiteral("X");
    EXPECT_EQ(KayitYapilabilir(Db(), s).Alan, QStringLiteral("SABLON_ADI"));
    s.SABLON_ADI = QStringLiteral("Ad");
    EXPECT_EQ(KayitYapilabilir(Db(), s).Alan, QStringLiteral("DOSYA_TURU"));
    s.DOSYA_TURU = 3;
    EXPECT_FALSE(KayitYapilabilir(Db(), s).Var());
}

} // namespace
