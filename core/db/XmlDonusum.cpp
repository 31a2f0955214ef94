/*
 * Reads values from fixed character positions of XML texts. The date and time readers first check
 * separators, then cut out the number parts and have DateTimeUtils validate them. Bad dates and
 * times give 0, so callers cannot tell them from a real zero value, whereas the number reader lets
 * its conversion error through.
 */
#include "core/db/XmlDonusum.h"

#include "core/lib/Donusumler.h"
#include "platform/types/Exception.h"

namespace XmlDonusum {

namespace {

// Characters from..to, 1-based, as the lenient integer reader sees them.
int parca(const QString& s, int ilk, int son) {
    // Both ends are inclusive: for "2024-03-15", positions 6 to 7 become mid(5, 2), which is "03".
    return Donusumler::MetniTamsayiyaCevirGuvenli(s.mid(ilk - 1, son - ilk + 1));
}

bool karakter(const QString& s, int konum, QChar c) {
    // The size test comes first, so a text that is too short gives false instead of being indexed
    // past its end.
    return s.size() >= konum && s[konum - 1] == c;
}

// Milliseconds: the text after a "." at the position, else 0.
int milisaniye(const QString& s, int noktaKonumu) {
    // The position counts from 1 but mid() from 0, so the same number already points behind the
    // dot: with the dot at 20, mid(20) starts at the 21st character.
    return karakter(s, noktaKonumu, u'.') ? Donusumler::MetniTamsayiyaCevirGuvenli(s.mid(noktaKonumu)) : 0;
}

} // namespace

const TFormatSettings& XmlBicimAyarlari() {
    // Built once on first use and shared by later calls; C++ guarantees that this is thread-safe.
    static const TFormatSettings fs = [] {
        TFormatSettings f;
        f.DecimalSeparator = u'.';
        f.ThousandSeparator = QChar();
        f.CurrencyString.clear();
        f.DateSeparator = QChar();
        f.TimeSeparator = QChar();
        f.ShortDateFormat.clear();
        f.LongDateFormat.clear();
        f.ShortTimeFormat.clear();
        f.LongTimeFormat.clear();
        return f;
    }();
    return fs;
}

bool XmlMetniBoolean(const Variant& Deger) {
    const QString s = Donusumler::VarMetin(Deger);
    return s == u"true" || s == u"1";
}

TDateTime XmlMetniTarih(const Variant& Deger) {
    const QString s = Donusumler::VarMetin(Deger);
    if (!karakter(s, 5, u'-') || !karakter(s, 8, u'-')) return 0;
    try {
        TDateTime t;
        if (DateTimeUtils::TryEncodeDate(parca(s, 1, 4), parca(s, 6, 7), parca(s, 9, 10), t)) return t;
    } catch (const EConvertError&) {
    }
    return 0;
}

TDateTime XmlMetniTarihSaat(const Variant& Deger) {
    const QString s = Donusumler::VarMetin(Deger);
    if (!karakter(s, 5, u'-') || !karakter(s, 8, u'-') || !karakter(s, 11, u'T')) return 0;
    try {
        // z only receives the result of the time check. Both parts must be valid before
        // EncodeDateTime combines them.
        TDateTime t, z;
        if (DateTimeUtils::TryEncodeDate(parca(s, 1, 4), parca(s, 6, 7), parca(s, 9, 10), t) &&
            DateTimeUtils::TryEncodeTime(parca(s, 12, 13), parca(s, 15, 16), parca(s, 18, 19),
                                         milisaniye(s, 20), z))
            return DateTimeUtils::EncodeDateTime(parca(s, 1, 4), parca(s, 6, 7), parca(s, 9, 10),
                                                 parca(s, 12, 13), parca(s, 15, 16), parca(s, 18, 19),
                                                 milisaniye(s, 20));
    } catch (const EConvertError&) {
    }
    return 0;
}

TDateTime XmlMetniSaat(const Variant& Deger) {
    const QString s = Donusumler::VarMetin(Deger);
    if (!karakter(s, 3, u':') || !karakter(s, 6, u':')) return 0;
    try {
        TDateTime t;
        if (DateTimeUtils::TryEncodeTime(parca(s, 1, 2), parca(s, 4, 5), parca(s, 7, 8), milisaniye(s, 9), t))
            return t;
    } catch (const EConvertError&) {
    }
    return 0;
}

double XmlMetniSayi(const Variant& Deger) {
    const QString s = Donusumler::VarMetin(Deger);
    if (s.isEmpty() || s == u"0") return 0;
    return SysUtils::StrToFloat(s, XmlBicimAyarlari());
}

} // namespace XmlDonusum
