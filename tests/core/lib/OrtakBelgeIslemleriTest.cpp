// The shared routines of document screens that need no widget: questions and refusals with their
// texts, the cash limit, balances, VAT, and the address laid out in lines.
#include "core/lib/OrtakBelgeIslemleri.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/ProgramAyarlari.h"
#include "tests/support/SahteAyarlar.h"
#include "tests/support/SahteMesajlar.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace OrtakBelgeIslemleri;

namespace {

using TMesajlar = TestSupport::TKuruluSahteMesajlar;

using TAyarlar = TestSupport::TSahteAyarlar;

// Dereferences the parse result without a check, so it is only for literals that do parse.
Currency P(const char* s) {
    return *Currency::tryParse(QString::fromLatin1(s));
}

// The braces hold the record number and the changed flag. The fake keeps each message as
// "title|text" and answers with Cevap, so both the decision and the wording can be compared.
TEST(OrtakBelgeIslemleriTest, SorularVeRetler) {
    TMesajlar m;
    // Only a saved record with changes asks.
    EXPECT_FALSE(DegisiklikKayitsizUyari({0, true}));
    EXPECT_TRUE(EskiKayitDegisiyorUyari({5, false}));
    EXPECT_TRUE(m.Mesajlar.isEmpty());
    // The two questions return opposite senses. For DegisiklikKayitsizUyari true means stop, so
    // "no" gives true; for EskiKayitDegisiyorUyari true means go on, so "no" gives false.
    m.Cevap = Kitaplik::dgHayir;
    EXPECT_TRUE(DegisiklikKayitsizUyari({5, true}));
    EXPECT_FALSE(EskiKayitDegisiyorUyari({5, true}));
    m.Cevap = Kitaplik::dgEvet;
    EXPECT_FALSE(DegisiklikKayitsizUyari({5, true}));
    EXPECT_TRUE(EskiKayitDegisiyorUyari({5, true}));
    EXPECT_EQ(m.Mesajlar[0],
              QStringLiteral("DEĞİŞİKLİK KAYIT EDİLMEMİŞ|Yaptığınız değişiklikleri kayıt etmediniz. "
                             "Yinede devam etmek istiyormusunuz"));
    // Drops the questions asked so far, so that the comparison below sees the refusals alone.
    m.Mesajlar.clear();
    // Printing needs a record that is both saved and unchanged. Numbers of 0 and below count as
    // not saved.
    EXPECT_TRUE(YazdirmaKontrol({3, false}));
    EXPECT_FALSE(YazdirmaKontrol({3, true}));
    EXPECT_FALSE(YazdirmaKontrol({-1, false}));
    // Deleting looks only at the record number; pending changes do not stop it.
    EXPECT_TRUE(SilmeKontrol({3, true}));
    EXPECT_FALSE(SilmeKontrol({0, false}));
    EXPECT_EQ(
        m.Mesajlar,
        (QStringList{
            QStringLiteral("DİKKAT !|DEĞİŞTİRİLMİŞ KAYIT! Yazdırma işlemi yapamazsınız. Önce Kayıt Ediniz."),
            QStringLiteral("DİKKAT !|KAYIT EDİLMEMİŞ! Yazdırma işlemi yapamazsınız."),
            QStringLiteral("DİKKAT !|KAYIT EDİLMEMİŞ! Silme işlemi yapamazsınız.")}));
}

TEST(OrtakBelgeIslemleriTest, KasaLimiti) {
    TMesajlar m;
    TAyarlar a;
    // The source is a local object handed over by address. It has to be taken back before the test
    // ends, or later tests would read through a dangling pointer.
    ProgramAyarlari::AyarKaynagiAyarla(&a);
    EXPECT_TRUE(KasaLimitiUyarisi(P("100000"))); // no limit
    a.Degerler.insert(QStringLiteral("KASA_ISLEM_SINIRI"), 7000);
    EXPECT_TRUE(KasaLimitiUyarisi(P("6999.99")));
    EXPECT_TRUE(m.Mesajlar.isEmpty());
    m.Cevap = Kitaplik::dgHayir;
    EXPECT_FALSE(KasaLimitiUyarisi(P("7000"))); // equal to the limit asks
    m.Cevap = Kitaplik::dgEvet;
    EXPECT_TRUE(KasaLimitiUyarisi(P("9000")));
    // Comes before the ASSERT below, because a failing ASSERT leaves the function at once and
    // would skip it.
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    // Only 7000 and 9000 reached the limit; 6999.99 asked nothing.
    ASSERT_EQ(m.Mesajlar.size(), 2);
    EXPECT_EQ(m.Mesajlar[0],
              QStringLiteral("DİKKAT|Kanuni zorunluluk gereği kasa işlemlerinde 7000 TL'den büyük veya "
                             "eşit işlem yapılamaz. Yinede devam etmek istermisiniz."));
}

TEST(OrtakBelgeIslemleriTest, BakiyeKdvSatirNo) {
    // The sign is shown as a letter, (A) for negative and (B) for positive, after the absolute
    // amount; a trailing blank belongs to the text.
    EXPECT_EQ(BakiyeFormatla(P("-1234.5")), QStringLiteral("1 234,50 (A) "));
    EXPECT_EQ(BakiyeFormatla(P("1234567.005")), QStringLiteral("1 234 567,01 (B) "));
    EXPECT_EQ(BakiyeFormatla(Currency()), QStringLiteral("0,00"));
    // The letter follows the amount before rounding, so -0.001 shows as zero yet keeps its (A),
    // unlike a true zero.
    EXPECT_EQ(BakiyeFormatla(P("-0.001")), QStringLiteral("0,00 (A) "));
    // The rate comes first, then the amount: 118 / 1.18 = 100.
    EXPECT_EQ(KdvHaricTutar(P("18"), P("118")), P("100"));
    EXPECT_EQ(KdvHaricTutar(P("-100"), P("50")), P("50")); // a divisor of 0 counts as 1
    // 100 / 1.2 is kept to the four decimals of a Currency.
    EXPECT_EQ(KdvHaricTutar(P("20"), P("100")), P("83.3333"));
    EXPECT_EQ(KdvDahilTutar(P("8"), P("12.5")), P("13.5"));
    EXPECT_EQ(KdvDahilTutar(P("8"), Currency()), Currency());
    // Takes a row index counted from 0 and shows it counted from 1.
    EXPECT_EQ(SatirNoMetni(0), QStringLiteral("1."));
    EXPECT_EQ(KayitSiniriMetni(500),
              QStringLiteral(
                  "Kayıtların En Fazla 500 Adedi Görüntülenmetedir Tümünü Görmek İçin Buraya Tıklayınız"));
    EXPECT_TRUE(KayitSiniriMetni(0).isEmpty());
}

TEST(OrtakBelgeIslemleriTest, MahalleKisalt) {
    // Whatever follows the neighbourhood word is cut off, and the word itself becomes "MAH." in
    // capitals while the name keeps its case. Without such a word a comma ends the name and "MAH."
    // is added; with neither, the text comes back unchanged.
    const std::pair<const char*, const char*> durumlar[] = {
        {"Caferağa Mahallesi", "Caferağa MAH."},
        {"CAFERAĞA MAHALLESİ", "CAFERAĞA MAH."},
        {"Moda Mah. ", "Moda MAH."},
        {"MODA MH, SK", "MODA MAH."},
        {"YENİ M. 3", "YENİ MAH."},
        {"KOZYATAĞI, ATAŞEHİR", "KOZYATAĞI MAH."},
        {"BAHÇELİEVLER", "BAHÇELİEVLER"},
    };
    for (const auto& [girdi, beklenen] : durumlar)
        EXPECT_EQ(MahalleKisalt(QString::fromUtf8(girdi)), QString::fromUtf8(beklenen)) << girdi;
}

TEST(OrtakBelgeIslemleriTest, AdresNormallestir) {
    TAdresSatirlari s;
    AdresNormallestir(QStringLiteral("caferağa mahallesi"), QStringLiteral("moda cad."), QStringLiteral("12"),
                      s, 50, QStringLiteral("34710"), QStringLiteral("istanbul"), QStringLiteral("kadıköy"),
                      QStringLiteral("3"));
    // Upper case follows Turkish rules, i giving İ. The line is 48 characters long and so fits the
    // width of 50. The postal code does not appear in it.
    EXPECT_EQ(s[0], QStringLiteral("CAFERAĞA MAH. MODA CAD. NO:12/3 KADIKÖY/İSTANBUL"));
    EXPECT_TRUE(s[1].isEmpty());

    // A word wider than the line is not split: it gets a line to itself and runs past the width. A
    // line that is followed by another keeps the blank after its last word.
    const QString uzun(60, u'A');
    AdresNormallestir(QStringLiteral("MODA"), uzun, QString(), s, 50, QString(), QString(),
                      QStringLiteral("KADIKÖY"), QString());
    EXPECT_EQ(s[0], QStringLiteral("MODA "));
    EXPECT_EQ(s[1], uzun + u' ');
    EXPECT_EQ(s[2], QStringLiteral("KADIKÖY"));

    // Words beyond the fifth line are dropped; none is cut.
    AdresNormallestir(QStringLiteral("A"), QStringLiteral("BB CC DD EE FF GG"), QString(), s, 3, QString(),
                      QString(), QStringLiteral("HH"), QString());
    // "A " and "BB" would make 4 characters against a width of 3, so every word takes its own line
    // and "EE " fills the fifth; FF, GG and HH find no room.
    EXPECT_EQ(s[0], QStringLiteral("A "));
    EXPECT_EQ(s[4], QStringLiteral("EE "));
}

} // namespace
