/*
 * Puts money amounts into words and supplies currency names and display patterns for editors and
 * grids. An amount is rounded to two decimals, written with "#.00" and split at the decimal
 * separator; each half then becomes words, in Turkish through Donusumler or in English through the
 * three-digit groups here. The split needs FormatCurr and FormatSettings to agree on the
 * separator. Currency data has two independent sources: the constant kParalar table for names and
 * unit words, and paraSimgesi for the symbol in display patterns.
 */
#include "core/lib/Cevirmeler.h"

#include "core/lib/DonusumlerIc.h"
#include "platform/types/FormatFloat.h"
#include "platform/types/FormatSettings.h"

namespace Cevirmeler {

double SifirsaBir(double x) {
    return x == 0 ? 1.0 : x;
}

QStringList MetniParcala(const QString& s, const QString& ayiraclar, bool boslariAtla, bool ayiraciTut) {
    // The fourth argument keeps an empty last part: "a;" split at ";" gives "a" and "" here, but
    // only "a" through Donusumler::MetniParcala.
    return DonusumlerIc::metniParcala(s, ayiraclar, boslariAtla, true, ayiraciTut);
}

Variant TarihVariant(TDateTime t) {
    // Only the value 0 becomes Null. A date in 1850 is kept here, while Donusumler::TarihVariant
    // turns every year before 1900 into Null.
    return TarihBosMu(t) ? Variant::null() : Variant(t);
}

// ---- Amounts in words ------------------------------------------------------------------------

namespace {

const char* const kOnes[10] = {"", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
// Entries 0 and 1 are empty: a zero ten has no word, and a ten of 1 is read from kTeens together
// with its ones digit.
const char* const kTens[10] = {"",      "",      "Twenty",  "Thirty", "Forty",
                               "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
const char* const kTeens[10] = {"Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
const char* const kScales[6] = {"Quadrillion ", "Trillion ", "Billion ", "Million ", "Thousand ", ""};

// Words of one to three digits. The caller must pass digits only, since each character becomes a
// table index. "234" gives "Two Hundred Thirty-Four"; "000" gives the empty text, which tells the
// caller to leave out the scale word too.
QString groupWords(const QString& g) {
    const auto d = [&](int i) { return g[i].unicode() - '0'; };
    QString r;
    const int n = int(g.size());
    if (n == 3) {
        const QString hundreds = QLatin1String(kOnes[d(0)]);
        r += hundreds;
        if (!hundreds.isEmpty()) r += QLatin1String(" Hundred ");
    }
    if (n >= 2) {
        const int a = d(n - 2), b = d(n - 1);
        if (a == 1) {
            r += QLatin1String(kTeens[b]);
        } else {
            const QString tens = QLatin1String(kTens[a]), ones = QLatin1String(kOnes[b]);
            r += tens;
            if (!tens.isEmpty() && !ones.isEmpty()) r += u'-';
            r += ones;
        }
    } else if (n == 1) {
        r += QLatin1String(kOnes[d(0)]);
    }
    return r;
}

QString birimliMetin(Currency yuvarlanmis, const QString& birim, const QString& altBirim, bool ingilizce) {
    // '#' writes nothing for a zero whole part, so 0.50 comes out as ".50". The whole part then
    // reads as 0, its words are empty, and the unit is left out: "Fifty Cent". 100.50 splits into
    // 100 and 50.
    const QString metin = SysUtils::FormatCurr(QStringLiteral("#.00"), yuvarlanmis);
    const QStringList parca = metin.split(FormatSettings().DecimalSeparator);
    const Extended tam = MetniSayiyaCevir(parca.value(0));
    const Extended kesir = parca.size() > 1 ? MetniSayiyaCevir(parca[1]) : 0;
    const auto yazi = [&](Extended x) {
        // The parts are whole numbers by now, so the conversion to int64_t drops nothing.
        return ingilizce ? SayiyiIngilizceYaziyaCevir(Currency(int64_t(x))) : SayiyiYaziyaCevir(x);
    };
    QString r = yazi(tam);
    if (!r.isEmpty()) r += u' ' + birim;
    if (kesir != 0) {
        if (!r.isEmpty()) r += QStringLiteral(", ");
        r += yazi(kesir) + u' ' + altBirim;
    }
    return r;
}

} // namespace

QString SayiyiIngilizceYaziyaCevir(Currency tutar) {
    // The "0" pattern leaves a whole number with no separators, so after the sign is removed the
    // text is digits only, as groupWords requires.
    QString rakamlar = SysUtils::FormatCurr(QStringLiteral("0"), tutar);
    QString r;
    if (rakamlar.contains(u'-')) {
        r = QStringLiteral("Minus ");
        rakamlar.remove(u'-');
    }
    bool sifir = true;
    for (const QChar c : rakamlar)
        if (c != u'0') sifir = false;
    if (sifir) return r;
    const int n = int(rakamlar.size());
    // Groups of three from the right: index 0 is digits 16-18 (quadrillions) … 5 is digits 1-3.
    for (int g = 0; g < 6; ++g) {
        const int sagdan = (5 - g) * 3; // digits to the right of this group
        const int son = n - sagdan;     // end (exclusive) of the group in the text
        // For "1234" n is 4: group 4 ends at 1 and takes "1", group 5 ends at 4 and takes "234",
        // and the earlier groups end at or before 0 and do not exist.
        if (son <= 0) continue;
        const int bas = std::max(0, son - 3);
        const QString words = groupWords(rakamlar.mid(bas, son - bas));
        // An all-zero group adds neither words nor scale, so 1000000 is "One Million" with no
        // "Thousand".
        if (!words.isEmpty()) r += words + u' ' + QLatin1String(kScales[g]);
    }
    return r.trimmed();
}

QString TutarBirimliMetni(Currency x, const QString& birim, const QString& altBirim) {
    // Rounding comes before the split so that "#.00" has nothing left to round and both halves
    // belong to the same amount.
    return birimliMetin(OndalikYuvarla(ParaHassasiyeti, x), birim, altBirim, false);
}
QString TutarBirimliMetni(Extended x, const QString& birim, const QString& altBirim) {
    // Rounded while still in extended precision, then converted to money; the second rounding in
    // the Currency overload finds nothing to change.
    return TutarBirimliMetni(Donusumler::TutarYuvarlaCurrency(x), birim, altBirim);
}
QString TutarBirimliMetni2(Currency x, const QString& birim, const QString& altBirim) {
    return birimliMetin(OndalikYuvarla(ParaHassasiyeti, x), birim, altBirim, true);
}
QString TutarBirimliMetni2(Extended x, const QString& birim, const QString& altBirim) {
    return TutarBirimliMetni2(Donusumler::TutarYuvarlaCurrency(x), birim, altBirim);
}

// ---- Currency table --------------------------------------------------------------------------

namespace {

// One row of the built-in table. The later rows, from AED on, leave simge and isim empty and carry
// only the unit words and katsayi.
struct ParaSatiri {
    const char* kod;
    const char16_t* simge;
    const char16_t* isim;
    const char16_t* simgeAdi;
    const char16_t* ondalik;
    int katsayi;
};

// Searched in this order; BBD stands twice with the same values.
const ParaSatiri kParalar[] = {
    {"TRY", u"₺", u"Türk Lirası", u"TL", u"Kuruş", 100},
    {"USD", u"$", u"Amerikan Doları", u"Dollar", u"Cent", 100},
    {"AUD", u"A$", u"Avustralya Doları", u"Dollar", u"Cent", 100},
    {"DKK", u"Kr", u"Danimarka Kronu", u"Krone", u"øre", 100},
    {"EUR", u"€", u"Euro", u"Euro", u"Cent", 100},
    {"GBP", u"£", u"İngiliz Sterlini", u"Pound", u"Pence", 100},
    {"CHF", u"Fr", u"İsviçre Frangı", u"Franc", u"Rappen", 100},
    {"SEK", u"kr", u"İsveç Kronu", u"Krona", u"Ore", 100},
    {"CAD", u"C$", u"Kanada Doları", u"Dollar", u"Cent", 100},
    {"KWD", u"د.ك", u"Kuveyt Dinarı", u"KWD", u"Fils", 1000},
    {"NOK", u"kr", u"Norveç Kronu", u"Krone", u"Ore", 100},
    {"SAR", u"ر.س", u"Suudi Arabistan Riyali", u"Riyal", u"Halala", 100},
    {"JPY", u"¥", u"Japon Yeni", u"Yen", u"Sen", 100},
    {"BGN", u"лв", u"Bulgar Levası", u"лв", u"Stotinka", 100},
    {"RON", u"LEU", u"Rumen Leyi", u"LEU", u"Bani", 100},
    {"RUB", u"руб", u"Rus Rublesi", u"Rouble", u"Kopek", 100},
    {"IRR", u"﷼", u"İran Riyali", u"IRR", u"Dinar", 100},
    {"CNY", u"¥", u"Çin Yuanı", u"Yuan", u"Fen", 100},
    {"PKR", u"Rs", u"Pakistan Rupisi", u"Rupee", u"Paise", 100},
    {"AED", u"", u"", u"Dirham", u"Fils", 100},
    {"ARS", u"", u"", u"Peso", u"Centavo", 100},
    {"AWG", u"", u"", u"Afl", u"Cent", 100},
    {"BAM", u"", u"", u"KM", u"Fening", 100},
    {"BBD", u"", u"", u"BDS$", u"Cent", 100},
    {"BDT", u"", u"", u"৳", u"Paisa", 100},
    {"BMD", u"", u"", u"BD$", u"Cent", 100},
    {"BOB", u"", u"", u"Bs$", u"Centavo", 100},
    {"BRL", u"", u"", u"Real", u"Centavo", 100},
    {"BBD", u"", u"", u"BDS$", u"Cent", 100},
    {"BSD", u"", u"", u"B$", u"Cent", 100},
    {"CLP", u"", u"", u"Peso", u"Centavo", 100},
    {"COP", u"", u"", u"Peso", u"Centavo", 100},
    {"CZK", u"", u"", u"Krone", u"øre", 100},
    {"DOP", u"", u"", u"RD$", u"Centavo", 100},
    {"EGP", u"", u"", u"LE", u"Qirsh", 100},
    {"FJD", u"", u"", u"FJ$", u"Cent", 100},
    {"GHS", u"", u"", u"GH₵", u"Pesewa", 100},
    {"GMD", u"", u"", u"D", u"Butut", 100},
    {"GTQ", u"", u"", u"Q", u"Centavo", 100},
    {"HKD", u"", u"", u"Dollar", u"Cent", 100},
    {"HRK", u"", u"", u"Kn", u"Lipa", 100},
    {"HUF", u"", u"", u"Ft", u"Fillér", 100},
    {"IDR", u"", u"", u"Rp", u"Sen", 100},
    {"ILS", u"", u"", u"Sheqel", u"Agora", 100},
    {"INR", u"", u"", u"₹", u"Paise", 100},
    {"ISK", u"", u"", u"Krona", u"Aurar", 100},
    {"JMD", u"", u"", u"J$", u"Cent", 100},
    {"KES", u"", u"", u"Ksh", u"Cent", 100},
    {"KHR", u"", u"", u"KHR", u"Sen", 100},
    {"KRW", u"", u"", u"Won", u"Jeon", 100},
};

// ASCII upper case only: a currency code is Latin letters.
QString asciiBuyuk(const QString& s) {
    // Turkish upper casing would turn "inr" into "İNR", which matches no row; this gives "INR".
    QString r = s;
    for (QChar& c : r)
        if (c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(char16_t(c.unicode() - 32));
    return r;
}

QString paraSimgesi(const QString& kod) {
    // Codes are compared exactly as given, unlike in ParaBilgisiAl. The local currency is known
    // here as TL, while the table lists it as TRY, so "TRY" is shown as plain text.
    if (kod == QLatin1String("TL")) return FormatSettings().CurrencyString;
    if (kod == QLatin1String("USD")) return QStringLiteral("$");
    if (kod == QLatin1String("EUR")) return QStringLiteral("€");
    if (kod == QLatin1String("JPY")) return QStringLiteral("¥");
    return kod;
}

QString gosterimBicimi(const QString& kod) {
    const QString simge = paraSimgesi(kod);
    // Two sections, positive and negative; zero uses the first, so it shows as 0.00 unless the
    // caller adds a third section.
    return QStringLiteral(",0.00 ") + simge + QStringLiteral(";-,0.00 ") + simge;
}

const QString kDuzenlemeBicimi = QStringLiteral(",0.00;-,0.00;''");

} // namespace

TParaBilgisi ParaBilgisiAl(const QString& kod) {
    // For an unknown code OndalikKatsayisi stays 0, so a caller must test it before dividing by
    // it.
    TParaBilgisi r;
    const QString aranan = asciiBuyuk(kod);
    // The loop runs to the end and the last match wins, so the two BBD rows must be kept equal.
    for (const ParaSatiri& p : kParalar) {
        if (aranan == QLatin1String(p.kod)) {
            r.DovizIsmi = QString::fromUtf16(p.isim);
            r.Simge = QString::fromUtf16(p.simge);
            r.SimgeAdi = QString::fromUtf16(p.simgeAdi);
            r.Ondalik = QString::fromUtf16(p.ondalik);
            r.OndalikKatsayisi = p.katsayi;
        }
    }
    return r;
}

void ParaBirimiBicimiAyarla(TParaEditBicimi& edit, const QString& kod) {
    // The third section is an empty literal, which is what makes a zero amount show as blank in
    // the editor.
    edit.DisplayFormat = gosterimBicimi(kod) + QStringLiteral(";''");
    edit.EditFormat = kDuzenlemeBicimi;
}

void ParaBirimiOzellikBicimiAyarla(TParaEditBicimi& ayarlar, const QString& kod) {
    ayarlar.DisplayFormat = gosterimBicimi(kod);
    ayarlar.EditFormat = kDuzenlemeBicimi;
}

void GridParaBirimiBicimiAyarla(TGridParaKolonu& kolon, const QString& kod) {
    if (!kolon.ParaEditi) return;
    const QString bicim = gosterimBicimi(kod);
    kolon.DisplayFormat = bicim;
    // Grid columns edit with the display pattern, symbol included, and not with kDuzenlemeBicimi
    // as the editors above do.
    kolon.EditFormat = bicim;
    // Pointers are used so the loop writes into the column's own summaries; a summary not in use
    // keeps its old format.
    for (TGridOzetBicimi* ozet : {&kolon.AltToplam, &kolon.GrupAltToplam, &kolon.GrupSatiri})
        if (ozet->Kullaniliyor) ozet->Format = bicim;
}

} // namespace Cevirmeler
