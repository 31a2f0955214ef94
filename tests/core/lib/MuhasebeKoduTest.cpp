// Building ledger codes from their parts (setting 115 fed through a fake settings row), the
// allowed-prefix check and the code templates' help text and readable form.
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikMuhasebeKodu.h"
#include "core/lib/ProgramAyarlari.h"
#include "tests/support/SahteAyarlar.h"

#include <gtest/gtest.h>

using namespace Kitaplik;

namespace {

// Holds one settings row for as long as the object lives. MuhasebeKoduOlustur takes no setting as
// an argument, so the row has to be in place before the call and stay there until it returns.
struct GrupKoduAyari : TestSupport::TKuruluSahteAyarlar {
    explicit GrupKoduAyari(const char* deger) {
        Degerler.insert(QStringLiteral("MUHASEBE_GRUP_KODU_KULLAN"), Variant(QString::fromUtf8(deger)));
    }
};

// One row of the table. Positional initialisation is used below, so the order of the fields
// matters: name, setting, six parts, expected code.
struct KodDurumu {
    // Becomes the last piece of the test's name through the lambda of the suite, so it must be
    // unique in the table and hold only ASCII letters, digits and underscores.
    const char* Ad;
    const char* Ayar115; // stored text of MUHASEBE_GRUP_KODU_KULLAN
    // In the order of the six arguments. The second is the group part, which enters the code only
    // when the setting is exactly "Evet"; "evet" and an empty text both count as off.
    const char* Kisimlar[6];
    const char* Beklenen;
};

class MuhasebeKoduOlusturTest : public testing::TestWithParam<KodDurumu> {};

} // namespace

TEST_P(MuhasebeKoduOlusturTest, BuildsTheCode) {
    const KodDurumu& d = GetParam();
    // Built before the call below and destroyed after it, so each row runs under its own setting.
    GrupKoduAyari ayar(d.Ayar115);
    const auto k = [&](int i) { return QString::fromUtf8(d.Kisimlar[i]); };
    EXPECT_EQ(MuhasebeKoduOlustur(k(0), k(1), k(2), k(3), k(4), k(5)), QString::fromUtf8(d.Beklenen));
}

// Up to 20 characters the parts are joined in full: 120 01 001 1234 5678 is exactly 20. At 24
// characters the code falls back to the first three parts with the group cut to 5 characters,
// 0123456 becoming 01234. That short form is not cut again, so 11 + 1 + 5 + 1 + 10 = 28 characters
// stay. An empty part brings no separator, but a part of one blank does: it is trimmed only after
// the test for emptiness, which leaves two blanks in "120  0001".
INSTANTIATE_TEST_SUITE_P(
    Durumlar, MuhasebeKoduOlusturTest,
    testing::Values(
        KodDurumu{"GrupKapali", "Hayır", {"120", "01", "0001", "", "", ""}, "120 0001"},
        KodDurumu{"GrupAcik", "Evet", {"120", "01", "0001", "", "", ""}, "120 01 0001"},
        KodDurumu{"KucukEvetKapali", "evet", {"120", "01", "0001", "", "", ""}, "120 0001"},
        KodDurumu{"AyarBosKapali", "", {"120", "01", "0001", "", "", ""}, "120 0001"},
        KodDurumu{"KisimlarKirpilir", "Evet", {" 120 ", " 01 ", " 0001 ", "", "", ""}, "120 01 0001"},
        KodDurumu{"BosGrupAtlanir", "Evet", {"120", "", "0001", "", "", ""}, "120 0001"},
        KodDurumu{"BoslukluKisimBoslukEkler", "Evet", {"120", " ", "0001", "", "", ""}, "120  0001"},
        KodDurumu{"AltiKisim", "Evet", {"120", "01", "0001", "A", "B", "C"}, "120 01 0001 A B C"},
        KodDurumu{"TamYirmiKalir", "Evet", {"120", "01", "001", "1234", "5678", ""}, "120 01 001 1234 5678"},
        KodDurumu{"YirmiDortKisalir", "Evet", {"120", "0123456", "0001", "22", "33", "4"}, "120 01234 0001"},
        KodDurumu{"KisaltilmisUzunKalir",
                  "Evet",
                  {"12345678901", "ABCDEFGHIJ", "1234567890", "X", "", ""},
                  "12345678901 ABCDE 1234567890"},
        KodDurumu{"GrupKapaliUzun", "Hayır", {"120", "GRUP", "0001", "4444444", "5555555", "6"}, "120 0001"},
        KodDurumu{"TurkceHarfler", "Evet", {"600", "İÇ", "ŞĞÜ", "", "", ""}, "600 İÇ ŞĞÜ"}),
    [](const testing::TestParamInfo<KodDurumu>& info) { return std::string(info.param.Ad); });

TEST(HesapKoduUygunMu, PrefixesInOrderEmptyListAndTheFreeAccountSwitch) {
    // The working values are shared by the whole process, so the test begins from defaults
    // whatever ran before it.
    CalismaDegerleri() = TCalismaDegerleri{};
    const THesapPlaniHesaplari izinli{"100", "102"};
    // The comparison is on plain text, not on whole ledger levels: "1000 5" passes for the prefix
    // 100, while "10" is shorter than 100 and fails. One matching prefix is enough, and an empty
    // list lets every code through.
    struct {
        const char* Kod;
        THesapPlaniHesaplari Hesaplar;
        bool Beklenen;
    } durumlar[] = {
        {"100 01", izinli, true},     {"102", izinli, true}, {"101 01", izinli, false},
        {"10", izinli, false},        {"101 01", {}, true},  {"1000 5", {"100"}, true},
        {"600 01", {"6", "7"}, true},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(HesapKoduUygunMu(d.Kod, d.Hesaplar), d.Beklenen) << d.Kod;

    // With this set, the code 101 01 passes against the same list that refused it in the table.
    Oturum().Kullanici.GirisYapildi = true;
    EXPECT_TRUE(HesapKoduUygunMu("101 01", izinli));
    CalismaDegerleri() = TCalismaDegerleri{};
}

TEST(MuhasebeKoduSablon, HelpLinesPerCardKind) {
    EXPECT_EQ(MuhasebeKoduSablonYardimi(mstStokKarti),
              QString::fromUtf8("@K\t= Stok Kodu\n@G\t= Grup Kodu\n@KS\t= Hesaplanan KDV Oranı\n"
                                "@KA\t= İndirilecek KDV Oranı\n@IS\t= İstisna Kodu\n\nÖrnek\n600 @KS @G @K\n"
                                "600 18 01 00001"));
    EXPECT_EQ(MuhasebeKoduSablonYardimi(mstMusteriCekSenet), MuhasebeKoduSablonYardimi(mstKendiCekSenet));
    // Counts the pieces between line breaks, the blank separator line included.
    EXPECT_EQ(MuhasebeKoduSablonYardimi(mstKendiCekSenet).split('\n').size(), 9);
    EXPECT_TRUE(MuhasebeKoduSablonYardimi(mstBelgeVergileri).startsWith("@G\t= Grup Kodu  (Stok, Gider"));
    // Kinds 0 to 8 each have a text; the neighbours on both sides, 9 and -1, give an empty one.
    for (int tur = 0; tur <= 8; ++tur)
        EXPECT_FALSE(MuhasebeKoduSablonYardimi(tur).isEmpty()) << tur;
    EXPECT_TRUE(MuhasebeKoduSablonYardimi(9).isEmpty());
    EXPECT_TRUE(MuhasebeKoduSablonYardimi(-1).isEmpty());
}

// The same mark can read differently by kind: @V is a tax number for a current account and a due
// date for a cheque. A mark the kind does not know stays as written, and @K must not match inside
// it, or "@KA" on an income account would turn into "[Kod]A". Marks need no blank between them, as
// "@K@G" shows.
TEST(MuhasebeKoduSablon, ReadableFormPerCardKind) {
    struct {
        const char* Sablon;
        int Tur;
        const char* Beklenen;
    } durumlar[] = {
        {"600 @KS @G @K", mstStokKarti, "600 [KDV] [Grup] [Kod]"},
        {"153 @KA @IS", mstStokKarti, "153 [KDV] [İstisna]"},
        {"120 @V @K", mstCariHesap, "120 [Vergi/TC No] [Kod]"},
        {"103 @B @V", mstKendiCekSenet, "103 [Banka] [Vade]"},
        {"101 @V", mstMusteriCekSenet, "101 [Vade]"},
        {"@K @KA", mstGiderHesabi, "[Kod] [KDV]"},
        {"@K @KA", mstGelirHesabi, "[Kod] @KA"}, // an income account knows no deductible VAT
        {"649 @G @K @KS", mstGelirHesabi, "649 [Grup] [Kod] [KDV]"},
        {"100 @K @P", mstKasa, "100 [Kod] [Para Birimi]"},
        {"102 @K @S @P @G", mstBankaHesabi, "102 [Kod] [Şube] [Para Birimi] [Grup]"},
        {"391 @G @KS @KA @IS", mstBelgeVergileri, "391 [Grup] [KDV] [KDV] [İstisna]"},
        {"391 @K", mstBelgeVergileri, "391 @K"},
        {"600 @K@G", mstStokKarti, "600 [Kod][Grup]"},
        {"600 @K", 9, "600 @K"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(MuhasebeKoduSablonCevir(QString::fromUtf8(d.Sablon), d.Tur), QString::fromUtf8(d.Beklenen))
            << d.Sablon << " / " << d.Tur;
}
