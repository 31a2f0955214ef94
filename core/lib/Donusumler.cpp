/*
 * Converts between variants, text, numbers, money and dates under Turkish conventions. Values
 * mostly pass through text: the Variant readers obtain it with VarMetin and hand it either to a
 * strict reader, which accepts the whole text or falls back to a default, or to a lenient one,
 * which drops foreign characters first. Reading and writing numbers both depend on the decimal
 * separator in FormatSettings, fetched again at each use. Rounding precedes the conversion of
 * amounts to words, and date parsing builds on the integer readers and the Turkish letter rules.
 */
#include "core/lib/Donusumler.h"

#include "core/lib/Cevirmeler.h"
#include "core/lib/DonusumlerIc.h"
#include "platform/types/Exception.h"
#include "platform/types/FormatDateTime.h"
#include "platform/types/FormatFloat.h"
#include "platform/types/FormatSettings.h"

#include <QDate>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace Donusumler {

namespace {

QChar ondalikAyirac() {
    return FormatSettings().DecimalSeparator;
}

bool rakam(QChar c) {
    // Only the ASCII digits count. Callers subtract '0' or narrow the character to char, which
    // digits of other scripts would break.
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// The strict float reading of the platform (blanks around, sign, digits, the decimal separator,
// an exponent; no thousands separators), in extended precision and free of the machine's locale.
bool metniExtendedOku(const QString& s, Extended& sonuc) {
    const QString t = s.trimmed();
    if (t.isEmpty()) return false;
    std::string a;
    a.reserve(size_t(t.size()));
    bool ayiracVar = false, rakamVar = false, usVar = false;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        // With a comma as separator, "-1,5e-3" is rebuilt as "-1.5e-3". A sign is accepted only as
        // the first character or right after the exponent letter, and a second separator or
        // exponent ends the reading with false.
        if (rakam(c)) {
            a += char(c.unicode());
            rakamVar = true;
        } else if (c == ondalikAyirac() && !ayiracVar && !usVar) {
            a += '.';
            ayiracVar = true;
        } else if ((c == u'+' || c == u'-') && (i == 0 || (!a.empty() && a.back() == 'e')))
            a += char(c.unicode());
        else if ((c == u'e' || c == u'E') && rakamVar && !usVar) {
            a += 'e';
            usVar = true;
        } else
            return false;
    }
    // Rejects text without digits and a dangling exponent such as "1e+". The digit test must come
    // first: it guarantees that the buffer is not empty when back() is called.
    if (!rakamVar || a.back() == 'e' || a.back() == '+' || a.back() == '-') return false;
    const char* bas = a.c_str();
    if (*bas == '+') ++bas; // from_chars takes no plus sign
    Extended v = 0;
    const auto r = std::from_chars(bas, a.c_str() + a.size(), v);
    // The whole buffer must be consumed and the value finite, so "1e99999" fails. The output is
    // written only on success; on failure it keeps what the caller had.
    if (r.ec != std::errc() || r.ptr != a.c_str() + a.size() || !std::isfinite(v)) return false;
    sonuc = v;
    return true;
}

// Money from an extended value, half to even at the fourth place; false when out of range.
bool extendedParaya(Extended x, Currency& sonuc) {
    if (!std::isfinite(x)) return false;
    const Extended olcekli = x * Extended(Currency::Scale);
    // Checked before the cast, because converting a floating value outside the int64_t range is
    // undefined behaviour.
    if (olcekli >= 9.2233720368547758e18L || olcekli <= -9.2233720368547758e18L) return false;
    sonuc = Currency::fromRaw(int64_t(std::nearbyintl(olcekli)));
    return true;
}

Currency extendedParaya(Extended x) {
    Currency c;
    if (!extendedParaya(x, c)) throw EConvertError(QStringLiteral("Para değeri sınırların dışında."));
    return c;
}

Extended paraExtended(Currency c) {
    // Divides the raw integer in extended precision, so the value does not pass through a double
    // on the way.
    return Extended(c.raw()) / Extended(Currency::Scale);
}

int tamsayiyaCevir(const QString& s, int hataDegeri) {
    if (s.trimmed().isEmpty()) return hataDegeri;
    // A count of 2 means negative. A minus anywhere sets it at once; otherwise an opening bracket
    // at the start and a closing one at the end add 1 each, so "(15)" is read as -15.
    int sayac = 0;
    QString sonuc;
    const int n = int(s.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = s[i];
        if (c == u'-')
            sayac = 2;
        else if (c == u'(' && i == 0)
            sayac += 1;
        else if (c == u')' && i == n - 1)
            sayac += 1;
        if (rakam(c))
            sonuc += c;
        else if (c == u',' || c == u'.' || c == u'/' || c == u':' || c == u';' || c == u'\\')
            sonuc += ondalikAyirac();
    }
    // Text that is not blank but has no digits, such as "abc", counts as 0. Blank text has already
    // returned hataDegeri, and a separator between digits, as in "12,5", makes the integer reading
    // fail and returns hataDegeri as well.
    if (sonuc.isEmpty() || sonuc.trimmed() == QLatin1String(",")) sonuc = QStringLiteral("0");
    if (sayac == 2) sonuc.prepend(u'-');
    int v;
    return SysUtils::TryStrToInt(sonuc, v) ? v : hataDegeri;
}

} // namespace

// ---- Variant readers -------------------------------------------------------------------------

Extended VarSayi(const Variant& v) {
    if (v.isNull()) return 0;
    // Money takes its own path so that its exact raw value is used; other types go through double.
    if (v.type() == varCurrency) return paraExtended(v.toCurrency());
    return v.toDouble();
}

double VarDouble(const Variant& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}
int VarTamsayi(const Variant& v) {
    return v.isNull() ? 0 : v.toInt();
}
int64_t VarInt64(const Variant& v) {
    return v.isNull() ? 0 : v.toInt64();
}
Currency VarPara(const Variant& v) {
    return v.isNull() ? Currency() : v.toCurrency();
}
TDateTime VarTarih(const Variant& v) {
    return v.isNull() ? TDateTime() : v.toDateTime();
}

QString VarMetin(const Variant& v) {
    // A value that cannot be written as text yields the empty text, so the readers with a default
    // end at that default instead of passing on an exception.
    try {
        return v.toString();
    } catch (const std::exception&) {
        return {};
    }
}

Extended VarSayiMetinden(const Variant& v) {
    return v.isNull() ? 0 : MetniSayiyaCevir(VarMetin(v));
}
int VarTamsayiMetinden(const Variant& v) {
    return v.isNull() ? 0 : MetniTamsayiyaCevir(VarMetin(v));
}

bool VarMantiksal(const Variant& v) {
    if (v.isNull()) return false;
    // Text is judged by its first letter alone: "Evet", "yes" and "True" are true, anything else
    // is false, and that includes "1". VarMantiksalDef follows another rule and reads "1" as true.
    if (v.isText()) {
        const QString s = v.toString();
        if (s.isEmpty()) return false;
        const QChar c = KucukKarakterTR(s[0]);
        return c == u'e' || c == u'y' || c == u't';
    }
    return v.toBool();
}

TDateTime VarTarihGuvenli(const Variant& v) {
    if (v.isNull() || VarMetin(v).isEmpty()) return {};
    const TDateTime t = v.toDateTime();
    // One particular stored value stands for "no date" and is turned into the empty date. Text
    // that cannot be read as a date is not caught here; VarTarihDef is the reader that handles it.
    return t.value == BosTarihIsareti ? TDateTime() : t;
}

bool VarDoluMu(const Variant& v) {
    if (v.isNullOrEmpty()) return false;
    // Tested ahead of the ordinal branch, because the upper half of the unsigned range does not
    // fit the int64_t used there.
    if (v.type() == varUInt64) return v.toDouble() != 0;
    if (v.isOrdinal()) return v.toInt64() != 0;
    // Any non-empty text counts as filled, so the text "0" is filled while the number 0 is not.
    if (v.isText()) return !v.toString().isEmpty();
    if (VarTarihMi(v)) return v.toDateTime().value != 0;
    if (v.type() == varCurrency) return v.toCurrency().raw() != 0;
    if (v.isFloat()) return v.toDouble() != 0;
    return v.toBool();
}

Extended VarSayiDef(const Variant& v) {
    Extended x;
    // The strict reader is used: "12abc" gives 0 here, while VarSayiMetinden drops the letters and
    // gives 12.
    return metniExtendedOku(VarMetin(v).trimmed(), x) ? x : 0;
}

double VarDoubleDef(const Variant& v) {
    return double(VarSayiDef(v));
}

Currency VarParaDef(const Variant& v) {
    Currency c;
    return SysUtils::TryStrToCurr(VarMetin(v).trimmed(), c) ? c : Currency();
}

int VarTamsayiDef(const Variant& v) {
    int i;
    return SysUtils::TryStrToInt(VarMetin(v).trimmed(), i) ? i : 0;
}

int64_t VarInt64Def(const Variant& v) {
    int64_t i;
    return SysUtils::TryStrToInt64(VarMetin(v).trimmed(), i) ? i : 0;
}

bool VarMantiksalDef(const Variant& v) {
    // The platform's text-to-Boolean rule ("True", "False" in any case, or a number), with the
    // number read by our own locale-free reader.
    const QString t = VarMetin(v).trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    Extended x;
    return metniExtendedOku(t, x) && x != 0;
}

TDateTime VarTarihDef(const Variant& v) {
    if (v.isNull()) return {};
    const QString metin = VarMetin(v).trimmed();
    if (metin.isEmpty()) return {};
    TDateTime t;
    try {
        if (VarTarihMi(v)) {
            t = v.toDateTime();
        } else {
            // The platform's own conversion is tried first. If it fails, MetindenTarih looks for
            // Turkish month names, as in "15 Mart 2024"; an error from that second attempt is
            // caught by the outer handler.
            try {
                t = v.toDateTime();
            } catch (const EVariantError&) {
                t = MetindenTarih(metin);
            }
        }
    } catch (const Exception&) {
        // A reader with a default never fails: an impossible day ("31 Şubat") is no date.
        return {};
    }
    return t.value == BosTarihIsareti ? TDateTime() : t;
}

bool VarTarihMi(const Variant& v) {
    return VarTipiTarihMi(v.type());
}
bool VarTipiTarihMi(uint16_t tip) {
    return tip == varDate || tip == varSQLTimeStamp;
}

bool RakamMi(const QString& s) {
    // The empty text passes, so callers that need at least one digit must test for it separately.
    for (const QChar c : s)
        if (!rakam(c)) return false;
    return true;
}

bool SayiMetniMi(const QString& s) {
    if (s.trimmed().isEmpty()) return false;
    // Only the set of characters is checked, not their order: "1-2" passes, and a blank around the
    // number fails.
    for (const QChar c : s)
        if (!rakam(c) && c != u'+' && c != u'-') return false;
    return true;
}

// ---- Lenient readers -------------------------------------------------------------------------

Extended MetniSayiyaCevir(const QString& s) {
    // Splits at the first decimal separator and filters only the whole part, which removes
    // thousands separators and unit text. With a comma as separator, "1.234,5" becomes "1234,5"
    // and gives 1234.5. The fraction goes to the strict reader as it stands, so a letter in it
    // makes the result 0.
    const QChar ayirac = ondalikAyirac();
    const int yer = int(s.indexOf(ayirac));
    QString tam = s, kesir;
    if (yer >= 0) {
        kesir = s.mid(yer + 1);
        // With nothing after the separator, as in "12,", the whole text stays in tam and the
        // filter below removes the separator.
        if (!kesir.isEmpty()) tam = s.left(yer);
    }
    QString suzulmus;
    for (const QChar c : tam)
        if (c == u'-' || rakam(c)) suzulmus += c;
    if (suzulmus.isEmpty()) suzulmus = QStringLiteral("0");
    const QString metin = kesir.isEmpty() ? suzulmus : suzulmus + ayirac + kesir;
    Extended x;
    return metniExtendedOku(metin, x) ? x : 0;
}

int MetniTamsayiyaCevir(const QString& s) {
    return tamsayiyaCevir(s, 0);
}
int MetniTamsayiyaCevir2(const QString& s) {
    // Blank or unreadable text gives -1 instead of 0, so it can be told apart from a zero, though
    // not from the text "-1".
    return tamsayiyaCevir(s, -1);
}
int MetniTamsayiyaCevirAnsi(const QByteArray& s) {
    return tamsayiyaCevir(QString::fromLatin1(s), 0);
}

int MetniTamsayiyaCevirGuvenli(const QString& s) {
    if (s.trimmed().isEmpty()) return 0;
    int v;
    // A clean integer is taken as it is. Otherwise digits and minus signs are collected, so
    // "1.234" gives 1234, where MetniTamsayiyaCevir gives 0. What is still no integer, such as
    // "5-3", goes to StrToInt, which has no default to fall back on.
    if (SysUtils::TryStrToInt(s.trimmed(), v)) return v;
    QString kalan;
    for (const QChar c : s)
        if (c == u'-' || rakam(c)) kalan += c;
    if (kalan.isEmpty()) return 0;
    return SysUtils::StrToInt(kalan);
}

Currency MetniParayaCevir(const QString& s, QChar ayirac) {
    const QChar sistem = ondalikAyirac();
    if (ayirac.isNull()) ayirac = sistem;
    QString tutulan;
    for (const QChar c : s)
        if (c == u' ' || c == u'#' || c == u'+' || c == u',' || c == u'-' || c == u'.' || c == u'_' ||
            rakam(c))
            tutulan += c;
    // Rewrites a foreign separator to the system's. With '.' given and ',' in the system,
    // "1,234.50" becomes "1234,50": the commas of the whole part are dropped before the new
    // separator goes in.
    if (ayirac != sistem) {
        const int yer = int(tutulan.indexOf(ayirac));
        if (yer >= 0) {
            // The sign stays with the whole part, so "-12.50" is not read as a positive amount.
            QString tam;
            for (const QChar c : tutulan.left(yer))
                if (rakam(c) || c == u'-') tam += c;
            // Supplies the missing zero, so ".50" becomes "0,50" and "-.50" becomes "-0,50".
            if (tam.isEmpty() || tam == QLatin1String("-")) tam += u'0';
            tutulan = tam + sistem + tutulan.mid(yer + 1);
        }
    }
    Currency c;
    // An amount too large for Currency gives zero, not an error.
    return extendedParaya(MetniSayiyaCevir(tutulan), c) ? c : Currency();
}

// ---- Number formats --------------------------------------------------------------------------

QString SayiMetni(Extended x) {
    return SysUtils::FloatToStrF(x, SysUtils::ffGeneral, 15, 0);
}

QString SayiMetniDortHane(Extended x) {
    return SysUtils::FormatFloat(QStringLiteral("#.####"), x);
}

static QString bicimle(const QString& bicim, Extended x) {
    QString s = SysUtils::FormatFloat(bicim, x);
    // The first character that is neither a digit nor a minus is taken for the decimal separator
    // and becomes '.', whatever the system uses. Patterns that write thousands separators or
    // leading text therefore do not suit this routine.
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] != u'-' && !rakam(s[i])) {
            s[i] = u'.';
            break;
        }
    }
    if (s.startsWith(u'.')) s.prepend(u'0');
    // A value too small for the pattern shows as empty: 0.001 with "0.00" gives no text. This also
    // holds in SayiBicimle2, whose "0" is only for an exact zero.
    if (s == QLatin1String("0.") || s == QLatin1String("0.0") || s == QLatin1String("0.00")) return {};
    return s;
}

QString SayiBicimle(const QString& bicim, Extended x) {
    return x == 0 ? QString() : bicimle(bicim, x);
}
QString SayiBicimle2(const QString& bicim, Extended x) {
    return x == 0 ? QStringLiteral("0") : bicimle(bicim, x);
}

QString TutarBicimle(Extended x) {
    if (x == 0) return {};
    return SysUtils::FormatFloat(QStringLiteral("### ### ### ### ##0.00"), x);
}

QString SayiyiGrupla(int n) {
    // Widened before the absolute value is taken, because the smallest int has no positive
    // counterpart in int.
    const QString rakamlar = QString::number(std::llabs((long long)n));
    QString r;
    const int len = int(rakamlar.size());
    for (int i = 0; i < len; ++i) {
        r += rakamlar[i];
        // Digits still to come on the right; a blank goes in whenever that is a multiple of three,
        // so 1234567 becomes "1 234 567".
        const int kalan = len - 1 - i;
        if (kalan > 0 && kalan % 3 == 0) r += u' ';
    }
    return n < 0 ? u'-' + r : r;
}

// ---- Rounding --------------------------------------------------------------------------------

Extended OndalikYuvarla(int8_t hane, Extended x) {
    static const Extended kuvvet[11] = {1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L, 1e9L, 1e10L};
    // A nudge of 0.0001 of the last kept place. It lifts halves that binary storage holds slightly
    // low: 1.005 at two places becomes 100.5001 after scaling and rounds to 1.01. A negative half
    // moves toward zero, so -1.005 gives -1.00.
    static const Extended ek[11] = {1e-4L,  1e-5L,  1e-6L,  1e-7L,  1e-8L, 1e-9L,
                                    1e-10L, 1e-11L, 1e-12L, 1e-13L, 1e-14L};
    // Zero places means "leave unchanged", not "round to a whole number"; a negative count asks
    // for the whole number.
    if (hane == 0 || !std::isfinite(x)) return x;
    if (hane < 0) return std::nearbyintl(x);
    const int h = hane > 10 ? 10 : hane;
    return std::nearbyintl((x + ek[h]) * kuvvet[h]) / kuvvet[h];
}

Currency OndalikYuvarla(int8_t hane, Currency x) {
    if (hane == 0 || hane >= 4) return x;
    if (hane < 0) return Currency::fromRaw(roundDivHalfEven(x.raw(), Currency::Scale) * Currency::Scale);
    int64_t birim = 1;
    for (int k = hane; k < 4; ++k)
        birim *= 10;
    // Nearest, exact halves toward plus infinity: floor((raw + birim/2) / birim).
    const __int128 a = __int128(x.raw()) + birim / 2;
    __int128 q = a / birim;
    // Division truncates toward zero, so a negative value with a remainder needs one step down to
    // become a floor. -12.346 gives -123410, quotient -1234, then -1235, which is -12.35.
    if (a % birim != 0 && a < 0) q -= 1;
    return Currency::fromRaw(int64_t(q * birim));
}

double TutarYuvarla(double x) {
    return double(OndalikYuvarla(ParaHassasiyeti, Extended(x)));
}
double HassasYuvarla(double x) {
    return double(OndalikYuvarla(YuksekHassasiyet, Extended(x)));
}
Currency TutarYuvarlaCurrency(Extended x) {
    // Rounds to kuruş before the money conversion, so that the half-to-even step at the fourth
    // place does not decide the result. An amount outside the money range raises EConvertError.
    return extendedParaya(OndalikYuvarla(ParaHassasiyeti, x));
}
Currency TutarYuvarlaCurrency(Currency x) {
    return OndalikYuvarla(ParaHassasiyeti, x);
}

namespace {
// The floor is one kuruş, also for a negative amount that vanishes.
Currency birKurus() {
    return Currency::fromRaw(Currency::Scale / OnunKuvveti(ParaHassasiyeti));
}
} // namespace

Currency TutarYuvarlaEnAzKurus(Extended tutar, double miktar) {
    const Currency r = extendedParaya(Extended(TutarYuvarla(double(tutar))));
    // A real amount with a positive quantity must not vanish: 0.003 becomes one kuruş. With a
    // quantity of zero or less the rounded zero stands.
    if (miktar > 0 && tutar != 0 && r.raw() == 0) return birKurus();
    return r;
}

Currency TutarYuvarlaEnAzKurus(Currency tutar, double miktar) {
    const Currency r = TutarYuvarlaCurrency(tutar);
    if (miktar > 0 && tutar.raw() != 0 && r.raw() == 0) return birKurus();
    return r;
}

Currency EnAzKurus(Extended tutar, double miktar) {
    // Not rounded to kuruş: 0.003 stays 0.0030, and only an amount lost at the fourth decimal,
    // such as 0.00001, is raised to one kuruş.
    const Currency r = extendedParaya(tutar);
    if (miktar > 0 && tutar != 0 && r.raw() == 0) return birKurus();
    return r;
}

Currency EnAzKurus(Currency tutar, double) {
    // A Currency has already been cut to its smallest step, so a nonzero one cannot vanish and
    // there is nothing to raise.
    return tutar;
}

int OnunKuvveti(int n) {
    int r = 1;
    // Stops at nine factors, since 10 to the tenth does not fit an int. Zero or negative n gives
    // 1.
    for (int k = 0; k < n && k < 9; ++k)
        r *= 10;
    return r;
}

int64_t TamKisim(Extended x) {
    const Extended t = std::truncl(x);
    // Saturates where the cast would be undefined. The test is written in negated form so that
    // NaN, which fails every comparison, leaves here with INT64_MIN.
    if (!(t > -9.2233720368547758e18L)) return INT64_MIN;
    if (!(t < 9.2233720368547758e18L)) return INT64_MAX;
    return int64_t(t);
}

Extended MutlakDeger(Extended x) {
    return std::fabs(x);
}
int EnBuyukTamsayi(int a, int b) {
    return a > b ? a : b;
}
int EnKucukTamsayi(int a, int b) {
    return a < b ? a : b;
}
Extended EnBuyukSayi(Extended a, Extended b) {
    return a > b ? a : b;
}
Extended EnKucukSayi(Extended a, Extended b) {
    return a < b ? a : b;
}
Extended SifirsaBir(Extended x) {
    return x == 0 ? 1 : x;
}

// ---- Amounts in words ------------------------------------------------------------------------

namespace {

const char16_t* const kBirler[10] = {u"",    u"Bir",  u"İki",  u"Üç",    u"Dört",
                                     u"Beş", u"Altı", u"Yedi", u"Sekiz", u"Dokuz"};
const char16_t* const kOnlar[10] = {u"",     u"On",     u"Yirmi",  u"Otuz",   u"Kırk",
                                    u"Elli", u"Altmış", u"Yetmiş", u"Seksen", u"Doksan"};
// Indexed by pos / 3 - 1, where pos is the ones position of a group: 3 gives Katrilyon, 12 gives
// Milyon. The thousands at 15 are written separately in tamSayiYazisi.
const char16_t* const kOlcekler[5] = {u"Katrilyon", u"Trilyon", u"Milyar", u"Milyon", u"Bin"};

QString birler(int d) {
    return QString::fromUtf16(kBirler[d]);
}

// The words of a whole number of up to 18 digits (its absolute value).
QString tamSayiYazisi(const QString& rakamlar) {
    if (rakamlar.size() > 18) return {};
    // Padding to 18 places gives each position a fixed meaning: pos % 3 is 1 for hundreds, 2 for
    // tens and 0 for ones, and position 18 is the last digit.
    const QString alan = rakamlar.rightJustified(18, u' ');
    const auto hane = [&](int pos) { return alan[pos - 1]; }; // 1-based positions
    const auto deger = [&](int pos) {
        const QChar c = hane(pos);
        return rakam(c) ? c.unicode() - '0' : 0;
    };
    const auto grupSifirMi = [&](int ilk) {
        for (int p = ilk; p < ilk + 3; ++p)
            if (hane(p) != u'0') return false; // a blank counts as not 0
        return true;
    };
    QString r;
    for (int pos = 1; pos <= 18; ++pos) {
        if (hane(pos) == u' ') continue;
        const int d = deger(pos);
        switch (pos % 3) {
        case 1: // hundreds
            // One hundred is just "Yüz", so the digit word is left out for 1.
            if (d == 1)
                r += QStringLiteral("Yüz");
            else if (d > 1)
                r += birler(d) + QStringLiteral("Yüz");
            break;
        case 2: // tens
            r += QString::fromUtf16(kOnlar[d]);
            break;
        default: // ones of a group
            if (pos == 18) {
                r += birler(d);
            } else if (pos == 15) {
                // One thousand is "Bin", not "BirBin", but only when the 1 stands alone in its
                // group: 1000 gives "Bin", 21000 gives "YirmiBirBin". Blanks and zeros ahead of it
                // count alike, so 1001000 gives "BirMilyonBin".
                const bool bos13 = hane(13) == u' ' || deger(13) == 0;
                const bool bos14 = hane(14) == u' ' || deger(14) == 0;
                if (!(bos13 && bos14 && d == 1)) r += birler(d);
                if (!grupSifirMi(13)) r += QStringLiteral("Bin");
            } else {
                r += birler(d);
                if (!grupSifirMi(pos - 2)) r += QString::fromUtf16(kOlcekler[pos / 3 - 1]);
            }
        }
    }
    return r;
}

} // namespace

QString SayiyiYaziyaCevir(Extended x) {
    if (!std::isfinite(x)) return {};
    // The fraction is cut off, not rounded, and the sign is dropped. The limit below keeps the
    // number within the 18 digits tamSayiYazisi can place; larger values give the empty text, and
    // so does 0.
    const Extended tam = std::fabs(std::truncl(x));
    if (tam >= 1e18L) return {};
    return tamSayiYazisi(QString::number((unsigned long long)tam));
}

namespace {

// The whole part and the hundredths of an amount already rounded to two decimals, as the
// pattern "#.00" writes it.
void tutarParcala(Currency yuvarlanmis, Extended& tam, Extended& kesir) {
    const QString metin = SysUtils::FormatCurr(QStringLiteral("#.00"), yuvarlanmis);
    const QStringList parca = metin.split(ondalikAyirac());
    tam = MetniSayiyaCevir(parca.value(0));
    kesir = parca.size() > 1 ? MetniSayiyaCevir(parca[1]) : 0;
}

QString birimliMetin(Currency yuvarlanmis, const QString& birim, const QString& altBirim) {
    Extended tam, kesir;
    tutarParcala(yuvarlanmis, tam, kesir);
    QString r = SayiyiYaziyaCevir(tam);
    // A null unit means no unit word, which is how TutarLiraKurusMetni calls it. The units bring
    // their own leading blank: 12.50 gives "Onİki TL, Elli KR", or "Onİki, Elli" without units. A
    // zero whole part leaves out its unit.
    if (!r.isEmpty() && !birim.isNull()) r += birim;
    if (kesir != 0) {
        if (!r.isEmpty()) r += QStringLiteral(", ");
        r += SayiyiYaziyaCevir(kesir);
        if (!altBirim.isNull()) r += altBirim;
    }
    return r;
}

} // namespace

QString TutarTLKurusMetni(Currency x) {
    return birimliMetin(OndalikYuvarla(ParaHassasiyeti, x), QStringLiteral(" TL"), QStringLiteral(" KR"));
}
QString TutarTLKurusMetni(Extended x) {
    return TutarTLKurusMetni(TutarYuvarlaCurrency(x));
}

QString TutarLiraKurusMetni(Currency x) {
    return birimliMetin(OndalikYuvarla(ParaHassasiyeti, x), QString(), QString());
}
QString TutarLiraKurusMetni(Extended x) {
    return TutarLiraKurusMetni(TutarYuvarlaCurrency(x));
}

// ---- Turkish text rules ----------------------------------------------------------------------

QChar BuyukKarakterTR(QChar c) {
    // The dotted and dotless i are separate pairs: i with İ, ı with I. Each letter maps to exactly
    // one character, so text keeps its length, which IlkHarfleriBuyut relies on. Letters outside
    // Turkish and ASCII stay as they are.
    switch (c.unicode()) {
    case u'i':
        return QChar(u'İ');
    case u'ı':
        return QChar(u'I');
    case u'ç':
        return QChar(u'Ç');
    case u'ğ':
        return QChar(u'Ğ');
    case u'ö':
        return QChar(u'Ö');
    case u'ş':
        return QChar(u'Ş');
    case u'ü':
        return QChar(u'Ü');
    default:
        if (c.unicode() >= 'a' && c.unicode() <= 'z') return QChar(char16_t(c.unicode() - 32));
        return c;
    }
}

QChar AsciiKucukHarf(QChar c) {
    // Here 'I' becomes 'i', whereas KucukKarakterTR turns it into 'ı'. The two are not
    // interchangeable.
    if (c.unicode() >= 'A' && c.unicode() <= 'Z') return QChar(char16_t(c.unicode() + 32));
    return c;
}

QString AsciiKucukHarf(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        c = AsciiKucukHarf(c);
    return r;
}

QString AsciiBuyukHarf(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        if (c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(char16_t(c.unicode() - 32));
    return r;
}

QChar KucukKarakterTR(QChar c) {
    switch (c.unicode()) {
    case u'I':
        return QChar(u'ı');
    case u'İ':
        return QChar(u'i');
    case u'Ç':
        return QChar(u'ç');
    case u'Ğ':
        return QChar(u'ğ');
    case u'Ö':
        return QChar(u'ö');
    case u'Ş':
        return QChar(u'ş');
    case u'Ü':
        return QChar(u'ü');
    default:
        return AsciiKucukHarf(c);
    }
}

QString BuyukHarfTR(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        c = BuyukKarakterTR(c);
    return r;
}

QString KucukHarfTR(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        c = KucukKarakterTR(c);
    return r;
}

QString HarfDuyarsizBicimTR(const QString& s) {
    QString r = s;
    // Done before the general folding, which would turn 'I' into 'i'. This way "ISI" matches "ısı"
    // and not "isi".
    for (QChar& c : r) {
        if (c == u'I')
            c = u'ı';
        else if (c == u'İ')
            c = u'i';
    }
    return r.toCaseFolded();
}

QString IlkHarfleriBuyut(const QString& s) {
    QString r = s;
    for (int i = 0; i < r.size(); ++i) {
        bool buyuk = i == 0;
        if (!buyuk) {
            // The previous character is read from the untouched source. A word starts after a
            // blank, a control character or one of the listed marks; apostrophe and hyphen are not
            // among them, so "ANA-OKUL" becomes "Ana-okul".
            const QChar onceki = s[i - 1];
            buyuk = onceki.unicode() <= 32 || QStringView(u"),./:;]}").contains(onceki);
        }
        r[i] = buyuk ? BuyukKarakterTR(s[i]) : KucukKarakterTR(s[i]);
    }
    return r;
}

QString TurkceKarakterleriAt(const QString& s) {
    // The two strings are matched by index, so a letter added to one needs its counterpart at the
    // same place in the other.
    static const QString turkce = QStringLiteral("şığöüçŞİĞÖÜÇ");
    static const QString sade = QStringLiteral("sigoucSIGOUC");
    QString r = s;
    for (QChar& c : r) {
        const int i = int(turkce.indexOf(c));
        if (i >= 0) c = sade[i];
    }
    return r;
}

QString TurkceSiralamaAnahtari(const QString& s) {
    // Each Turkish letter becomes its base letter plus a character that sorts above the ASCII
    // letters. Compared by character code, "çam" turns into "cÿam" and falls after "cuma" but
    // before "d". The key is for comparing, not for display.
    QString r;
    r.reserve(s.size() * 2);
    for (const QChar c : s) {
        switch (c.unicode()) {
        case u'Ğ':
            r += QStringLiteral("Gþ");
            break;
        case u'ğ':
            r += QStringLiteral("gÿ");
            break;
        case u'ı':
            r += QStringLiteral("iþ");
            break;
        case u'İ':
            r += QStringLiteral("Iÿ");
            break;
        case u'Ü':
            r += QStringLiteral("Uþ");
            break;
        case u'ü':
            r += QStringLiteral("uÿ");
            break;
        case u'Ş':
            r += QStringLiteral("Sþ");
            break;
        case u'ş':
            r += QStringLiteral("sÿ");
            break;
        case u'Ö':
            r += QStringLiteral("Oþ");
            break;
        case u'ö':
            r += QStringLiteral("oÿ");
            break;
        case u'Ç':
            r += QStringLiteral("Cþ");
            break;
        case u'ç':
            r += QStringLiteral("cÿ");
            break;
        default:
            r += c;
        }
    }
    return r;
}

bool HarfMetniMi(const QString& s, bool sadeceRakamsiz) {
    static const QString turkce = QStringLiteral("ÇĞİÖŞÜçğıöşü");
    for (const QChar c : s) {
        // In this mode any text without digits passes, blanks and punctuation included. The empty
        // text passes in both modes.
        if (sadeceRakamsiz) {
            if (rakam(c)) return false;
        } else if (!((c.unicode() >= 'A' && c.unicode() <= 'Z') || turkce.contains(c))) {
            return false;
        }
    }
    return true;
}

bool SadeceRakamMi(const QString& s) {
    return RakamMi(s);
}

QString SadeceRakamlar(const QString& s) {
    QString r;
    for (const QChar c : s)
        if (rakam(c)) r += c;
    return r;
}

QString KarakterSil(const QString& s, const QString& karakter) {
    // Only a text of exactly one character is removed; with an empty or longer one the input comes
    // back unchanged.
    if (karakter.size() != 1) return s;
    QString r = s;
    r.remove(karakter[0]);
    return r;
}

QString SagdanAl(const QString& s, int n) {
    // QString::right returns the entire text for a negative count, so that case is answered here.
    return n <= 0 ? QString() : s.right(n);
}

QString IlkKelime(const QString& s) {
    // A dot ends the word as well as a blank. The text is not trimmed, so a leading blank gives an
    // empty word.
    for (int i = 0; i < s.size(); ++i)
        if (s[i] == u' ' || s[i] == u'.') return s.left(i);
    return s;
}

QString SonKelimesizMetin(const QString& s) {
    // Runs of blanks shrink to one in the result, and a single word gives the empty text.
    QStringList kelimeler = s.trimmed().split(u' ', Qt::SkipEmptyParts);
    if (kelimeler.size() < 2) return {};
    kelimeler.removeLast();
    return kelimeler.join(u' ');
}

TAdiSOyadi AdSoyadAyir(const QString& adSoyad) {
    TAdiSOyadi r;
    const QString t = adSoyad.trimmed();
    const int bosluk = int(t.lastIndexOf(u' '));
    if (bosluk < 0) return r;
    // The first part keeps its trailing blank: "A B C" splits into "A B " and "C". Text without a
    // blank leaves both fields empty.
    r.Adi = t.left(bosluk + 1);
    r.Soyadi = t.mid(bosluk + 1);
    return r;
}

} // namespace Donusumler

namespace DonusumlerIc {

QStringList metniParcala(const QString& s, const QString& ayiraclar, bool boslariAtla, bool sonBosEklenir,
                         bool ayiraciTut) {
    QStringList liste;
    if (s.isEmpty()) return liste;
    int bas = 0;
    const int n = int(s.size());
    for (int i = 0; i < n; ++i) {
        if (ayiraclar.contains(s[i])) {
            QString parca = s.mid(bas, i - bas).trimmed();
            // The separator is added after trimming. A part that carries one is never empty, so
            // boslariAtla cannot drop it.
            if (ayiraciTut) parca += s[i];
            if (!(boslariAtla && parca.isEmpty())) liste << parca;
            bas = i + 1;
        }
        if (i == n - 1) {
            const QString son = s.mid(bas).trimmed();
            // The two public versions differ here. With sonBosEklenir an empty end follows
            // boslariAtla like any other part; without it an empty end is always left out.
            if (sonBosEklenir ? !(boslariAtla && son.isEmpty()) : !son.isEmpty()) liste << son;
        }
    }
    // If every part was dropped, the trimmed text itself is returned, so non-empty input gives at
    // least one entry: "," with empties skipped gives ",".
    if (liste.isEmpty()) liste << s.trimmed();
    return liste;
}

} // namespace DonusumlerIc

namespace Donusumler {

QStringList MetniParcala(const QString& s, const QString& ayiraclar, bool boslariAtla) {
    return DonusumlerIc::metniParcala(s, ayiraclar, boslariAtla, false, false);
}

QStringList KelimelereAyir(const QString& s) {
    const auto ayiracMi = [](QChar c) {
        const char16_t u = c.unicode();
        // Separates at every character below '0' except the slash, at those between '9' and 'A',
        // and at backslash and underscore. "12/A-3" gives "12/A" and "3".
        return (u < '0' && u != '/') || (u >= 58 && u <= 64) || u == '\\' || u == '_';
    };
    QStringList liste;
    QString parca;
    const auto ekle = [&] {
        const QString t = parca.trimmed();
        if (!t.isEmpty()) liste << t;
        parca.clear();
    };
    for (const QChar c : s) {
        if (ayiracMi(c))
            ekle();
        else
            parca += c;
    }
    ekle();
    // Text made only of separators comes back as one entry, so "--" gives "--".
    if (liste.isEmpty() && !s.isEmpty()) liste << s.trimmed();
    return liste;
}

QStringList BoslukluParcala(const QString& s) {
    QStringList liste;
    QString parca;
    const auto ekle = [&] {
        const QString t = parca.trimmed();
        if (!t.isEmpty()) liste << t;
        parca.clear();
    };
    for (const QChar c : s) {
        if (c == u' ') {
            ekle();
        } else {
            parca += c;
            // A dot closes the part but stays in it: "Cad.No 5" gives "Cad.", "No" and "5".
            if (c == u'.') ekle();
        }
    }
    ekle();
    return liste;
}

int KelimeSayisi(const QString& s) {
    int n = 0;
    // For blank text MetniParcala still returns one empty entry; the test below keeps it from
    // counting as a word.
    for (const QString& p : MetniParcala(s, QStringLiteral(" "), true))
        if (!p.isEmpty()) ++n;
    return n;
}

// ---- Dates -----------------------------------------------------------------------------------

namespace {
const char16_t* const kAylar[12] = {u"Ocak",   u"Şubat",   u"Mart",  u"Nisan", u"Mayıs", u"Haziran",
                                    u"Temmuz", u"Ağustos", u"Eylül", u"Ekim",  u"Kasım", u"Aralık"};
const int kAyUzunluklari[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int yilOf(TDateTime t) {
    int y, m, d;
    DateTimeUtils::DecodeDate(t, y, m, d);
    return y;
}

// The calendar's own month length (century rule included), for dates that must be encoded.
int gercekAyUzunlugu(int yil, int ay) {
    return DateTimeUtils::DaysInMonth(yil, ay);
}
} // namespace

bool TarihBosMu(TDateTime t) {
    return t.value == 0;
}
bool TarihDoluMu(TDateTime t) {
    return t.value != 0;
}
bool TarihGecersizMi(TDateTime t) {
    // Day 0 of TDateTime lies in December 1899, so the empty date is covered by this test too.
    return yilOf(t) < 1900;
}
Variant TarihVariant(TDateTime t) {
    return TarihGecersizMi(t) ? Variant::null() : Variant(t);
}

QString TarihMetni(TDateTime t) {
    if (TarihBosMu(t)) return {};
    int y, m, d;
    DateTimeUtils::DecodeDate(t, y, m, d);
    return QStringLiteral("%1/%2/%3").arg(d).arg(m).arg(y);
}

QString IsoTarihMetni(TDateTime t) {
    return SysUtils::FormatDateTime(QStringLiteral("yyyy-mm-dd"), t);
}

QString TarihMetniCevir(const QString& s) {
    // Works by position and does not check the input: "31/12/2024" gives "20241231", whatever the
    // two separators are.
    return s.mid(6, 4) + s.mid(3, 2) + s.mid(0, 2);
}

int AyFarki(TDateTime a, TDateTime b) {
    // Swapped so the order of the arguments does not matter. Days are ignored below: from 31
    // January to 1 February is one month.
    if (b.value < a.value) std::swap(a, b);
    int ya, ma, da, yb, mb, db;
    DateTimeUtils::DecodeDate(a, ya, ma, da);
    DateTimeUtils::DecodeDate(b, yb, mb, db);
    const int r = 12 * (yb - ya) + (mb - ma);
    return r < 0 ? 0 : r;
}

Extended TarihFarki(TDateTime a, TDateTime b) {
    return Extended(b.value) - Extended(a.value);
}

int GunFarki360(TDateTime a, TDateTime b) {
    int ya, ma, da, yb, mb, db;
    DateTimeUtils::DecodeDate(a, ya, ma, da);
    DateTimeUtils::DecodeDate(b, yb, mb, db);
    return (yb * 365 + mb * 30 + db) - (ya * 365 + ma * 30 + da);
}

int AyinGunSayisi(int ay, int yil) {
    if (ay < 1 || ay > 12) return 30;
    // Every fourth year counts as a leap year, so 1900 gets 29 days. Code that goes on to encode a
    // date uses gercekAyUzunlugu, which follows the calendar.
    if (ay == 2) return yil % 4 == 0 ? 29 : 28;
    return kAyUzunluklari[ay - 1];
}

int AyUzunlugu(int yil, int ay) {
    return AyinGunSayisi(ay, yil);
}

int BuYil() {
    return QDate::currentDate().year();
}

QString AyAdi(int ay, bool buyuk) {
    if (ay < 1 || ay > 12) return {};
    const QString ad = QString::fromUtf16(kAylar[ay - 1]);
    return buyuk ? BuyukHarfTR(ad) : ad;
}

QString AyAdiBuyuk(int ay) {
    return AyAdi(ay, true);
}

QString AyNoAdi(int ay, bool buyuk) {
    return QString::number(ay).rightJustified(2, u'0') + u' ' + AyAdi(ay, buyuk);
}

TDateTime TarihEkle(int tur, int adet, TDateTime t) {
    // With nothing to add the value returns with its time of day; all other paths return the date
    // alone.
    if (adet == 0) return t;
    int y, m, d;
    DateTimeUtils::DecodeDate(t, y, m, d);
    if (tur == TarihEkleGun) {
        // Stepping day by day through the calendar is the same as adding the days.
        return DateTimeUtils::DateOf(t).value + double(adet);
    }
    if (tur == TarihEkleYil) {
        y += adet;
    } else if (tur == TarihEkleAy) {
        // Counts months from year 0 so that any number can be added at once. January 2024 minus
        // one month is 24287, which gives year 2023 and month 12. The second form of the division
        // rounds down for negative totals.
        const int64_t toplam = int64_t(y) * 12 + (m - 1) + adet;
        y = int(toplam >= 0 ? toplam / 12 : -((-toplam + 11) / 12));
        m = int(toplam - int64_t(y) * 12) + 1;
    } else {
        return DateTimeUtils::DateOf(t);
    }
    const int uzunluk = gercekAyUzunlugu(y, m);
    // The day is pulled back to the month's end, or EncodeDate would get an impossible date: 31
    // January 2024 plus one month is 29 February, and 29 February plus one year is the 28th.
    if (uzunluk > 0 && d > uzunluk) d = uzunluk;
    return DateTimeUtils::EncodeDate(y, m, d);
}

QChar TarihAyiraciBul(const QString& s) {
    for (const QChar c : s)
        if (!rakam(c)) return c;
    return QChar();
}

bool TarihParcala(const QString& s, int& gun, int& ay, int& yil) {
    gun = ay = yil = 0;
    const QString t = s.trimmed();
    if (t.isEmpty()) return false;
    // These two lengths are read by position, as in "05.03.2024" and "05.03.24". True means only
    // that the parts were picked out, not that they form a date.
    if (t.size() == 10 || t.size() == 8) {
        gun = MetniTamsayiyaCevir(t.mid(0, 2));
        ay = MetniTamsayiyaCevir(t.mid(3, 2));
        yil = MetniTamsayiyaCevir(t.mid(6, t.size() == 10 ? 4 : 2));
        return true;
    }
    if (t.size() == 4) {
        // A year alone stands for its first day.
        gun = ay = 1;
        yil = MetniTamsayiyaCevir(t);
        return true;
    }
    const QChar ayirac = TarihAyiraciBul(t);
    if (ayirac.isNull()) return false;
    // Other lengths need exactly three filled parts around the first non-digit found, such as
    // "5.3.24". On failure all three outputs stay 0.
    const QStringList parca = t.split(ayirac);
    if (parca.size() != 3) return false;
    for (const QString& p : parca)
        if (p.isEmpty()) return false;
    gun = MetniTamsayiyaCevir(parca[0]);
    ay = MetniTamsayiyaCevir(parca[1]);
    yil = MetniTamsayiyaCevir(parca[2]);
    return true;
}

TDateTime MetindenTarihCoz(const QString& s) {
    const QString t = s.trimmed();
    if (t.isEmpty()) return {};
    int gun, ay, yil;
    // The return value is not needed: a failed split leaves zeros, which TryEncodeDate refuses
    // below.
    TarihParcala(t, gun, ay, yil);
    // Short years get their century: 24 becomes 2024 and 95 becomes 1995.
    if (yil >= 1 && yil <= 89)
        yil += 2000;
    else if (yil >= 90 && yil < 1900)
        yil += 1900;
    // Days past the month's end are pulled back instead of refused: 31.04 becomes 30.04, and
    // 30.02.2023 becomes 28.02.2023. Month 0 is not corrected, so it leads to the second attempt.
    if ((ay == 4 || ay == 6 || ay == 9 || ay == 11) && gun > 30) gun = 30;
    if (ay == 2 && yil >= 1 && yil <= 9999 && gun > gercekAyUzunlugu(yil, 2)) gun = gercekAyUzunlugu(yil, 2);
    if (ay > 12) ay = 12;
    if (gun > 31) gun = 31;
    if (gun < 1) gun = 1;
    TDateTime sonuc;
    if (DateTimeUtils::TryEncodeDate(yil, ay, gun, sonuc)) return sonuc;
    // Second attempt, reading the bare digits as day, month and year: "0503 2024" gives 5 March
    // 2024. There is no default after this; if these parts form no date either, EncodeDate raises
    // the error.
    const QString rakamlar = SadeceRakamlar(t);
    gun = MetniTamsayiyaCevir(rakamlar.mid(0, 2));
    ay = MetniTamsayiyaCevir(rakamlar.mid(2, 2));
    yil = MetniTamsayiyaCevir(rakamlar.mid(4, 4));
    gun = std::min(gun, Cevirmeler::AyinGunSayisi(ay, yil));
    if (ay >= 1 && ay <= 12 && yil >= 1 && yil <= 9999) gun = std::min(gun, gercekAyUzunlugu(yil, ay));
    return DateTimeUtils::EncodeDate(yil, ay, gun);
}

TDateTime MetindenTarih(const QString& s) {
    static const QString ayiraclar = QStringLiteral(" ./\\-,;:_$%&'!*");
    int gun = 0, ay = 0, yil = 0;
    bool gunVar = false, ayVar = false, yilVar = false;
    QStringList parcalar;
    QString parca;
    for (const QChar c : s) {
        if (ayiraclar.contains(c)) {
            if (!parca.isEmpty()) parcalar << parca;
            parca.clear();
        } else {
            parca += c;
        }
    }
    if (!parca.isEmpty()) parcalar << parca;
    struct AyOnEki {
        const char16_t* onek;
        int ay;
    };
    // Two letters are enough for these months. Mart and Mayıs share "ma", so they are missing here
    // and told apart below by their third letter or by "mr" and "my".
    static const AyOnEki ikili[] = {{u"oc", 1}, {u"şu", 2}, {u"ni", 4},  {u"ha", 6},  {u"te", 7},
                                    {u"ağ", 8}, {u"ey", 9}, {u"ek", 10}, {u"ka", 11}, {u"ar", 12}};
    for (const QString& p : parcalar) {
        if (SayiMetniMi(p)) {
            // Parts are recognised by kind: the first short number is the day, a second one the
            // month if none is known yet, and a four-digit number the year. "15 Mart 2024" and
            // "Mart 15, 2024" therefore give the same date.
            if (p.size() <= 2) {
                if (!gunVar) {
                    gun = MetniTamsayiyaCevir(p);
                    gunVar = true;
                } else if (!ayVar) {
                    ay = MetniTamsayiyaCevir(p);
                    ayVar = true;
                }
            } else if (p.size() == 4 && !yilVar) {
                yil = MetniTamsayiyaCevir(p);
                yilVar = true;
            }
        } else if (!ayVar) {
            // Turkish lower casing is needed for the prefixes to match: "NİSAN" becomes "nisan".
            const QString k = KucukHarfTR(p).trimmed();
            for (const AyOnEki& o : ikili)
                if (k.startsWith(QString::fromUtf16(o.onek))) {
                    ay = o.ay;
                    break;
                }
            if (ay == 0) {
                if (k.startsWith(QLatin1String("mar")) || k.startsWith(QLatin1String("mr")))
                    ay = 3;
                else if (k.startsWith(QLatin1String("may")) || k.startsWith(QLatin1String("my")))
                    ay = 5;
            }
            // A word that is no month leaves the flag unset, so a later part can still supply the
            // month.
            ayVar = ay != 0;
        }
    }
    // A missing day or month is still 0 and fails the range test; the year needs its flag.
    // Two-digit years are not read, so "15.03.24" gives the empty date. A day too high for its
    // month, such as 31 Şubat, passes this test and makes EncodeDate raise.
    if (gun >= 1 && gun <= 31 && ay >= 1 && ay <= 12 && yilVar)
        return DateTimeUtils::EncodeDate(yil, ay, gun);
    return {};
}

} // namespace Donusumler
