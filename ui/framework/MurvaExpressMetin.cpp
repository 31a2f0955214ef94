// Text, number, money, date and colour helpers of MurvaExpress.
#include "ui/framework/MurvaExpress.h"

#include "core/lib/Donusumler.h"
#include "core/lib/MURCONST.h"
#include "core/lib/MurvaCevirmeler.h"
#include "platform/types/Exception.h"
#include "platform/types/FormatFloat.h"
#include "platform/types/FormatSettings.h"

#include <algorithm>
#include <cmath>

namespace MurvaExpress {

// These defaults hold until ParaBicimleriniGuncelle replaces them, and carry two decimals and no
// currency sign.
QString ParaBicimi = QStringLiteral("###,###,###,###,###,###,##0.00");
QString ParaBicimiSembolsuz = QStringLiteral("###,###,###,###,###,###,##0.00");

// Must run again after the currency sign or ParaOndalikSayisi changes, since both formats are
// stored text. With 2 decimals and the sign TL they become "#,##0.00 TL" and "#,##0.00".
void ParaBicimleriniGuncelle() {
    const TFormatSettings& fs = FormatSettings();
    ParaBicimi = QStringLiteral("#,##0.") + QString(ParaOndalikSayisi, u'0') + u' ' + fs.CurrencyString;
    QString s = ParaBicimi;
    if (!fs.CurrencyString.isEmpty()) s.remove(fs.CurrencyString);
    ParaBicimiSembolsuz = s.trimmed();
}

QString ParaMetin(double Deger) {
    return SysUtils::FormatFloat(ParaBicimi, Deger);
}

QString ParaMetinSembolsuz(double Deger) {
    return SysUtils::FormatFloat(ParaBicimiSembolsuz, Deger);
}

QString SayiMetin(double Deger) {
    return SysUtils::FloatToStr(Deger);
}

// Keeps digits, minus signs and the decimal separator and drops the rest, thousand separators and
// currency signs included. With a decimal comma, "1.250,75 TL" is read as 1250,75. Text with none
// of the kept characters gives zero.
Currency MetinSayi(const QString& Metin) {
    const QChar ayrac = FormatSettings().DecimalSeparator;
    QString s;
    for (QChar c : Metin)
        if ((c >= u'0' && c <= u'9') || c == u'-' || c == ayrac) s += c;
    if (s.isEmpty()) return Currency();
    return Currency::fromDouble(SysUtils::StrToFloat(s));
}

int32_t MetinTamsayi(const QString& Metin) {
    if (Metin.trimmed().isEmpty()) return 0;
    int v = 0;
    // Text that is already a whole number is taken as it is. Otherwise the digits and minus signs
    // are picked out, so "No 42" gives 42; the decimal separator is dropped too, so "12,5" gives
    // 125.
    if (SysUtils::TryStrToInt(Metin, v)) return v;
    QString s;
    for (QChar c : Metin)
        if ((c >= u'0' && c <= u'9') || c == u'-') s += c;
    if (s.isEmpty()) return 0;
    return SysUtils::StrToInt(s);
}

// Tests the characters, not their order, so "1-2" passes as well. A space anywhere makes it false,
// as does blank text.
bool SayiMetniMi(const QString& Metin) {
    if (Metin.trimmed().isEmpty()) return false;
    const TFormatSettings& fs = FormatSettings();
    return std::all_of(Metin.begin(), Metin.end(), [&](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == fs.DecimalSeparator ||
               c == fs.ThousandSeparator;
    });
}

// Rounds by writing the amount with Basamak decimals and reading it back, so the rounding rule is
// that of FormatCurr. Basamak 2 uses the format "0.00", 0 uses "0", and anything above 20 counts
// as 20.
double ParaYuvarla(uint8_t Basamak, Currency Deger) {
    const int n = std::min<int>(Basamak, 20);
    const QString bicim = n == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(n, u'0');
    return SysUtils::StrToFloat(SysUtils::FormatCurr(bicim, Deger));
}

Currency ParaYuvarlaVarsayilan(Currency Deger) {
    const QString bicim = QStringLiteral("0.") + QString(ParaOndalikSayisi, u'0');
    return SysUtils::StrToCurr(SysUtils::FormatCurr(bicim, Deger));
}

// Goes by length alone: 10 characters are dd.mm.yyyy, 8 are dd.mm.yy, and the separators may be
// any character. Four characters fill in Yil but still return false, because there is no full
// date. The parts are not checked against the calendar.
bool TarihParcala(const QString& Metin, int16_t& Gun, int16_t& Ay, int16_t& Yil) {
    Gun = Ay = Yil = 0;
    auto sayi = [&](int bas, int uzunluk) {
        return int16_t(Donusumler::MetniTamsayiyaCevir(Metin.mid(bas, uzunluk)));
    };
    bool tamam = false;
    switch (Metin.size()) {
    case 10:
        Gun = sayi(0, 2), Ay = sayi(3, 2), Yil = sayi(6, 4);
        tamam = true;
        break;
    case 8:
        Gun = sayi(0, 2), Ay = sayi(3, 2), Yil = sayi(6, 2);
        tamam = true;
        break;
    case 4:
        Yil = sayi(0, 4);
        break;
    default:
        return false;
    }
    // Two-digit years turn at 90: 89 becomes 2089 and 90 becomes 1990. Year 0 stays 0.
    if (Yil >= 1 && Yil <= 99) Yil = int16_t(Yil < 90 ? 2000 + Yil : 1900 + Yil);
    return tamam;
}

TDateTime MetinTarih(const QString& Metin) {
    int16_t g, a, y;
    // Text without a full date gives the default TDateTime; a bare year counts as such.
    if (!TarihParcala(Metin, g, a, y)) return TDateTime();
    return DateTimeUtils::EncodeDate(y, a, g);
}

QString KriterKosuluMetni(MurvaDB::TKriterKosulu Kosul) {
    static const char* const metinler[] = {
        "=",        "<>",     "Like",           "In",          "Containing", "Between", "Is Null",
        "Not Like", "Not In", "Not Containing", "Not Between", "Is Not Null"};
    static const char* const karsilastirma[] = {"=", "<>", ">", ">=", "<", "<="};
    const int k = int(Kosul);
    // Values 0 to 5 index the comparison signs. Values 6 to 15 index the other table from its
    // third entry, hence the 4 taken off: 6 gives "Like" and 15 gives "Is Not Null". The order of
    // the enum must therefore match both tables.
    if (k >= 0 && k <= 5) return QString::fromLatin1(karsilastirma[k]);
    if (k >= 6 && k <= 15) return QString::fromLatin1(metinler[k - 4]);
    return QStringLiteral("=");
}

// Turns typed search text into the find panel's syntax. Words marked + or - become quoted terms
// and go last: ahmet +ali -"veli can" gives ahmet +"ali" -"veli can". Without such terms the whole
// text is quoted as one phrase.
QString AramaMetniHazirla(const QString& Metin, bool ParaDahil) {
    QString kalan;
    QStringList terimler;
    const int n = int(Metin.size());
    int i = 0;
    while (i < n) {
        const QChar c = Metin.at(i);
        if (c != u'+' && c != u'-') {
            kalan += c;
            ++i;
            continue;
        }
        int j = i + 1;
        while (j < n && Metin.at(j) == u' ')
            ++j;
        QString kelime;
        if (j < n && Metin.at(j) == u'"') {
            const int son = int(Metin.indexOf(u'"', j + 1));
            // A quote that is never closed runs to the end of the text.
            const int bitis = son < 0 ? n : son;
            kelime = Metin.mid(j + 1, bitis - j - 1);
            j = son < 0 ? n : son + 1;
        } else {
            const int son = int(Metin.indexOf(u' ', j));
            const int bitis = son < 0 ? n : son;
            kelime = Metin.mid(j, bitis - j);
            j = bitis;
        }
        if (!kelime.trimmed().isEmpty()) terimler << QString(c) + u'"' + kelime.trimmed() + u'"';
        i = j;
    }
    kalan = kalan.trimmed();
    if (terimler.isEmpty()) {
        // A number is searched both as typed and as formatted money, so with a thousands dot 1250
        // becomes "1250" "1.250" and matches either spelling.
        if (SayiMetniMi(kalan) && ParaDahil)
            kalan = u'"' + kalan + QStringLiteral("\" \"") +
                    SysUtils::FormatCurr(QStringLiteral("###,###,###,###,###,###,###.##"), MetinSayi(kalan)) +
                    u'"';
        else
            kalan = u'"' + kalan + u'"';
        return kalan;
    }
    return (kalan + u' ' + terimler.join(u' ')).trimmed();
}

void KarakterTipiUygula(const QString& Metin, QChar& Karakter, int Konum, TvxKarakterTipi Tip) {
    switch (Tip) {
    case ktNormal:
        return;
    case ktBuyuk:
        Karakter = MurvaCevirmeler::KarakterBuyut(Karakter);
        return;
    case ktKucuk:
        Karakter = MurvaCevirmeler::KarakterKucult(Karakter);
        return;
    case ktIlkHarfBuyuk: {
        static const QString ayraclar = QStringLiteral("\n\r ,-./?\\");
        // Konum counts from zero and may equal the length, for a character being appended. After
        // "ali-", position 4 follows a hyphen, so the letter is raised.
        if (Konum <= 0 || (Konum <= Metin.size() && ayraclar.contains(Metin.at(Konum - 1))))
            Karakter = MurvaCevirmeler::KarakterBuyut(Karakter);
        return;
    }
    case ktSadeceIlkHarfBuyuk:
        // Leading blanks do not count as text, so the first letter after them is still raised.
        if (Konum <= 0 || Metin.left(Konum).trimmed().isEmpty())
            Karakter = MurvaCevirmeler::KarakterBuyut(Karakter);
        return;
    }
}

bool DegerlerAyni(const Variant& A, const Variant& B) {
    const QString a = Donusumler::VarMetin(A), b = Donusumler::VarMetin(B);
    // An empty text equals only another empty one, so an empty value never matches the number 0.
    if (a.isEmpty() || b.isEmpty()) return a == b;
    if (A == B) return true;
    // A number against a text: the text read as a number, as the platform's comparison does.
    if (A.isNumeric() != B.isNumeric()) {
        double x = 0, y = 0;
        const bool okA = A.isNumeric() ? (x = A.toDouble(), true) : SysUtils::TryStrToFloat(a.trimmed(), x);
        const bool okB = B.isNumeric() ? (y = B.toDouble(), true) : SysUtils::TryStrToFloat(b.trimmed(), y);
        return okA && okB && x == y;
    }
    // Two numbers, or two values that are both not numeric, have already failed the direct
    // comparison above.
    return false;
}

// Averages each 8-bit channel on its own, after RenkRGB has converted the colour. Channel values
// 10 and 15 average 12.5, which gives 12. An empty list gives 0.
TColor RenklerinOrtalamasi(const QList<TColor>& Renkler) {
    if (Renkler.isEmpty()) return 0;
    long long t[3] = {0, 0, 0};
    for (TColor r : Renkler) {
        const TColor rgb = MURCONST::RenkRGB(r);
        for (int k = 0; k < 3; ++k)
            t[k] += (rgb >> (8 * k)) & 0xFF;
    }
    TColor sonuc = 0;
    for (int k = 0; k < 3; ++k) {
        const double ort = std::nearbyint(double(t[k]) / double(Renkler.size())); // halves to even
        sonuc |= TColor(std::min(255.0, ort)) << (8 * k);
    }
    return sonuc;
}

} // namespace MurvaExpress
