// Amounts in words, the currency table and the currency display formats.
#include "DonusumTestYardimci.h"

#include "core/lib/Cevirmeler.h"
#include "core/lib/Donusumler.h"
#include "platform/types/FormatFloat.h"

#include <gtest/gtest.h>

namespace {
// The text has to be a valid amount with a decimal point, because the parse result is dereferenced
// without a check. Starting from text keeps the decimals exact, which a double literal would not.
Currency para(const char* s) {
    return *Currency::tryParse(QString::fromLatin1(s));
}
} // namespace

// Turkish words are joined without spaces, and a lone one is dropped before Yüz and Bin but kept
// before Milyon: 1000 is "Bin", 1001000 is "BirMilyonBin". In 101000 the thousands group is 101,
// so its one stays: "YüzBirBin". Zero gives empty text, and a fraction is cut off, so 999.99 does
// not become a thousand.
TEST(CevirYazi, TurkceSayilar) {
    const std::pair<Extended, const char*> durumlar[] = {
        {0, ""},
        {1, "Bir"},
        {12, "Onİki"},
        {100, "Yüz"},
        {110, "YüzOn"},
        {1000, "Bin"},
        {1001, "BinBir"},
        {2000, "İkiBin"},
        {21000, "YirmiBirBin"},
        {101000, "YüzBirBin"},
        {1234, "BinİkiYüzOtuzDört"},
        {1000000, "BirMilyon"},
        {1001000, "BirMilyonBin"},
        {1000000000, "BirMilyar"},
        {1234567, "BirMilyonİkiYüzOtuzDörtBinBeşYüzAltmışYedi"},
        {2000000000000.0L, "İkiTrilyon"},
        {1000000000000000.0L, "BirKatrilyon"},
        {999.99L, "DokuzYüzDoksanDokuz"},
        {-1234, "BinİkiYüzOtuzDört"}, // a negative number is written as its absolute value
    };
    for (const auto& [x, beklenen] : durumlar) {
        // Both namespaces offer this function, and the same table runs through each, so a change
        // to one must be matched in the other.
        EXPECT_EQ(Donusumler::SayiyiYaziyaCevir(x), u8(beklenen)) << double(x);
        EXPECT_EQ(Cevirmeler::SayiyiYaziyaCevir(x), u8(beklenen)) << double(x);
    }
}

// The English version follows other rules than the Turkish one: it keeps the sign as "Minus" and
// rounds the fraction, so 1234.5 ends in "Thirty-Five" and 0.4 becomes zero, which is empty text.
// The two spaces in "Five Hundred  Thousand" are part of the expected output, so tidying the
// spacing would change a checked text.
TEST(CevirYazi, IngilizceSayilar) {
    const std::pair<const char*, const char*> durumlar[] = {
        {"0", ""},
        {"7", "Seven"},
        {"15", "Fifteen"},
        {"20", "Twenty"},
        {"40", "Forty"},
        {"42", "Forty-Two"},
        {"100", "One Hundred"},
        {"110", "One Hundred Ten"},
        {"1000000", "One Million"},
        {"500000", "Five Hundred  Thousand"},
        {"1234.5", "One Thousand Two Hundred Thirty-Five"},
        {"-5", "Minus Five"},
        {"1000000000000", "One Trillion"},
        {"0.4", ""},
    };
    for (const auto& [x, beklenen] : durumlar)
        EXPECT_EQ(Cevirmeler::SayiyiIngilizceYaziyaCevir(para(x)), u8(beklenen)) << x;
}

TEST(CevirYazi, TutarlarBirimleriyle) {
    // One amount with its four expected texts: Turkish words with the lira and dollar units, then
    // English words with the same units.
    struct Durum {
        const char* x;
        const char* tl;
        const char* usd;
        const char* tlEn;
        const char* usdEn;
    };
    // A part that is zero is left out together with its unit and the comma: 0.50 has only the
    // coins, 1 only the main unit, and 0 nothing at all. The third decimal is rounded before the
    // split, so 2.345 becomes 2.35 and reads 2 and 35.
    const Durum durumlar[] = {
        {"0", "", "", "", ""},
        {"0.50", "Elli Kuruş", "Elli Cent", "Fifty Kuruş", "Fifty Cent"},
        {"1", "Bir TL", "Bir Dollar", "One TL", "One Dollar"},
        {"1000000", "BirMilyon TL", "BirMilyon Dollar", "One Million TL", "One Million Dollar"},
        {"1234567.89", "BirMilyonİkiYüzOtuzDörtBinBeşYüzAltmışYedi TL, SeksenDokuz Kuruş",
         "BirMilyonİkiYüzOtuzDörtBinBeşYüzAltmışYedi Dollar, SeksenDokuz Cent",
         "One Million Two Hundred Thirty-Four Thousand Five Hundred Sixty-Seven TL, Eighty-Nine Kuruş",
         "One Million Two Hundred Thirty-Four Thousand Five Hundred Sixty-Seven Dollar, Eighty-Nine Cent"},
        {"1.5", "Bir TL, Elli Kuruş", "Bir Dollar, Elli Cent", "One TL, Fifty Kuruş",
         "One Dollar, Fifty Cent"},
        {"2.345", "İki TL, OtuzBeş Kuruş", "İki Dollar, OtuzBeş Cent", "Two TL, Thirty-Five Kuruş",
         "Two Dollar, Thirty-Five Cent"},
    };
    // The code "TRY" leads to the unit name "TL", which is why the expected texts end in TL.
    const Cevirmeler::TParaBilgisi tl = Cevirmeler::ParaBilgisiAl(QStringLiteral("TRY"));
    const Cevirmeler::TParaBilgisi usd = Cevirmeler::ParaBilgisiAl(QStringLiteral("USD"));
    for (const Durum& d : durumlar) {
        const Currency c = para(d.x);
        // The second value takes the amount through a double, which cannot hold 2.345 exactly. Its
        // texts must still match those of the money value, so the rounding has to cope with the
        // binary tail.
        const Extended e = Extended(c.toDouble());
        EXPECT_EQ(Cevirmeler::TutarBirimliMetni(c, tl.SimgeAdi, tl.Ondalik), u8(d.tl)) << d.x;
        EXPECT_EQ(Cevirmeler::TutarBirimliMetni(e, tl.SimgeAdi, tl.Ondalik), u8(d.tl)) << d.x;
        EXPECT_EQ(Cevirmeler::TutarBirimliMetni(c, usd.SimgeAdi, usd.Ondalik), u8(d.usd)) << d.x;
        EXPECT_EQ(Cevirmeler::TutarBirimliMetni2(c, tl.SimgeAdi, tl.Ondalik), u8(d.tlEn)) << d.x;
        EXPECT_EQ(Cevirmeler::TutarBirimliMetni2(e, usd.SimgeAdi, usd.Ondalik), u8(d.usdEn)) << d.x;
    }
}

TEST(CevirYazi, TLKurusMetinleri) {
    struct Durum {
        // The same amount in two styles: tlKr names its units, liraKurus gives the bare words.
        // Without units the text does not say which part it means: 0.05 is just "Beş".
        Extended x;
        const char* tlKr;
        const char* liraKurus;
    };
    const Durum durumlar[] = {
        {1250.75L, "BinİkiYüzElli TL, YetmişBeş KR", "BinİkiYüzElli, YetmişBeş"},
        {0.05L, "Beş KR", "Beş"},
        {0.50L, "Elli KR", "Elli"},
        {12, "Onİki TL", "Onİki"},
        {0, "", ""},
        {1.005L, "Bir TL, Bir KR", "Bir, Bir"}, // rounded with the program's rule first
        {0.004L, "", ""},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(Donusumler::TutarTLKurusMetni(d.x), u8(d.tlKr)) << double(d.x);
        EXPECT_EQ(Donusumler::TutarLiraKurusMetni(d.x), u8(d.liraKurus)) << double(d.x);
        EXPECT_EQ(Cevirmeler::TutarLiraKurusMetni(d.x), u8(d.liraKurus)) << double(d.x);
    }
    // A negative amount is written as its absolute value in Turkish words.
    EXPECT_EQ(Cevirmeler::TutarBirimliMetni(para("-12.5"), QStringLiteral("TL"), u8("Kuruş")),
              u8("Onİki TL, Elli Kuruş"));
    // The English text keeps the sign, once and at the front. The main unit is split off before it
    // is put into words: 12.5 gives Twelve and Fifty, although the plain English number function
    // would round a half.
    EXPECT_EQ(Cevirmeler::TutarBirimliMetni2(para("-12.5"), QStringLiteral("TL"), u8("Kuruş")),
              u8("Minus Twelve TL, Fifty Kuruş"));
    EXPECT_EQ(Donusumler::TutarTLKurusMetni(para("1234567.89")),
              u8("BirMilyonİkiYüzOtuzDörtBinBeşYüzAltmışYedi TL, SeksenDokuz KR"));
}

TEST(CevirYazi, ParaTablosu) {
    // The code is found whatever its case: "usd" and "hrk" work like the upper-case codes.
    const Cevirmeler::TParaBilgisi usd = Cevirmeler::ParaBilgisiAl(QStringLiteral("usd"));
    EXPECT_EQ(usd.DovizIsmi, u8("Amerikan Doları"));
    EXPECT_EQ(usd.Simge, QStringLiteral("$"));
    EXPECT_EQ(usd.SimgeAdi, QStringLiteral("Dollar"));
    EXPECT_EQ(usd.Ondalik, QStringLiteral("Cent"));
    EXPECT_EQ(usd.OndalikKatsayisi, 100);
    const Cevirmeler::TParaBilgisi tl = Cevirmeler::ParaBilgisiAl(QStringLiteral("TRY"));
    EXPECT_EQ(tl.DovizIsmi, u8("Türk Lirası"));
    EXPECT_EQ(tl.Simge, u8("₺"));
    // OndalikKatsayisi is the number of small units in one main unit, so it cannot be taken as 100
    // for all currencies.
    EXPECT_EQ(Cevirmeler::ParaBilgisiAl(QStringLiteral("KWD")).OndalikKatsayisi, 1000);
    const Cevirmeler::TParaBilgisi hrk = Cevirmeler::ParaBilgisiAl(QStringLiteral("hrk"));
    // A known currency may lack a name and still have its unit name, so an empty DovizIsmi does
    // not mean that the code is unknown.
    EXPECT_TRUE(hrk.DovizIsmi.isEmpty());
    EXPECT_EQ(hrk.SimgeAdi, QStringLiteral("Kn"));
    EXPECT_EQ(Cevirmeler::ParaBilgisiAl(QStringLiteral("KRW")).Ondalik, QStringLiteral("Jeon"));
    // The whole code has to match: "usdx" is not taken for "usd". Unknown codes raise no error but
    // give empty texts and a factor of 0, so check the factor before dividing by it.
    for (const char* kod : {"XYZ", "", "usdx"}) {
        const Cevirmeler::TParaBilgisi bos = Cevirmeler::ParaBilgisiAl(QString::fromLatin1(kod));
        EXPECT_TRUE(bos.DovizIsmi.isEmpty() && bos.Simge.isEmpty() && bos.SimgeAdi.isEmpty() &&
                    bos.Ondalik.isEmpty());
        EXPECT_EQ(bos.OndalikKatsayisi, 0);
    }
}

TEST(CevirYazi, ParaBirimiBicimleri) {
    // Here the code is matched by exact case, unlike in the currency table: "USD" becomes "$" but
    // "usd" stays "usd". A code without a symbol of its own in this function, such as GBP, is
    // shown as it is.
    const std::pair<const char*, const char*> simgeler[] = {
        {"TL", "TL"}, {"USD", "$"}, {"EUR", "€"}, {"JPY", "¥"}, {"GBP", "GBP"}, {"usd", "usd"},
    };
    for (const auto& [kod, simge] : simgeler) {
        const QString s = u8(simge);
        Cevirmeler::TParaEditBicimi edit;
        Cevirmeler::ParaBirimiBicimiAyarla(edit, u8(kod));
        // The third section is an empty quoted text, so a zero amount shows as blank. The variant
        // called next leaves that section out of the display format, which makes zero show through
        // the first section.
        EXPECT_EQ(edit.DisplayFormat, ",0.00 " + s + ";-,0.00 " + s + ";''");
        EXPECT_EQ(edit.EditFormat, QStringLiteral(",0.00;-,0.00;''"));
        Cevirmeler::ParaBirimiOzellikBicimiAyarla(edit, u8(kod));
        EXPECT_EQ(edit.DisplayFormat, ",0.00 " + s + ";-,0.00 " + s);
        EXPECT_EQ(edit.EditFormat, QStringLiteral(",0.00;-,0.00;''"));
    }

    Cevirmeler::TGridParaKolonu kolon;
    Cevirmeler::GridParaBirimiBicimiAyarla(kolon, QStringLiteral("EUR"));
    EXPECT_TRUE(kolon.DisplayFormat.isEmpty()); // not a money-edit column
    kolon.ParaEditi = true;
    // Only the footer total is marked as in use, so only it takes the new format along with the
    // column. The other two keep what they had, one empty and one "eski", which shows that they
    // are skipped and not cleared.
    kolon.AltToplam.Kullaniliyor = true;
    kolon.GrupSatiri.Format = QStringLiteral("eski");
    Cevirmeler::GridParaBirimiBicimiAyarla(kolon, QStringLiteral("EUR"));
    const QString beklenen = u8(",0.00 €;-,0.00 €");
    EXPECT_EQ(kolon.DisplayFormat, beklenen);
    EXPECT_EQ(kolon.EditFormat, beklenen);
    EXPECT_EQ(kolon.AltToplam.Format, beklenen);
    EXPECT_TRUE(kolon.GrupAltToplam.Format.isEmpty());
    EXPECT_EQ(kolon.GrupSatiri.Format, QStringLiteral("eski"));
    // The display format reads back through the program's own formatter.
    EXPECT_EQ(SysUtils::FormatCurr(beklenen, para("-1234.5")), u8("-1.234,50 €"));
}
