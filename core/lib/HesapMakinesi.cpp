/*
 * Runs a pocket calculator whose operands stay text in the local number form and become long
 * double only while computing. Komut is the entry: digits go through Ekle into mEkran, operators
 * through Islem, which first carries out the operation waiting in SonIslem and then stores the new
 * one. Yenile copies mEkran, grouped, into the shown text and the last history line. It must
 * therefore run after mEkran changes, but before Islem clears mEkran for the next operand, or the
 * result would vanish from the display.
 */
#include "core/lib/HesapMakinesi.h"

#include "platform/types/FormatSettings.h"

#include <cmath>

THesapMakinesi::THesapMakinesi() : fAyirac(FormatSettings().DecimalSeparator) {
    Gecmis << QString();
    Yenile();
}

// Text without a digit (empty, "-" or a lone separator) counts as 0. The separator becomes a point
// because strtold is given the number in that form.
long double THesapMakinesi::Deger(const QString& Metin) const {
    bool rakam = false;
    for (QChar c : Metin)
        rakam = rakam || c.isDigit();
    if (!rakam) return 0;
    QString t = Metin;
    t.replace(fAyirac, QLatin1Char('.'));
    return std::strtold(t.toLatin1().constData(), nullptr);
}

QString THesapMakinesi::Metin(long double Deger) const {
    if (Deger == 0) return QStringLiteral("0"); // no "-0"
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 reads 0.3; larger magnitudes
    // turn to exponent form, such as 1e+15.
    QString t = QString::number(double(Deger), 'g', 15);
    t.replace(QLatin1Char('.'), fAyirac);
    return t;
}

// Groups the whole part in threes and always ends it with the separator: "1234567" becomes "1 234
// 567" plus the separator, and an empty text becomes "0" plus the separator.
QString THesapMakinesi::Bicimle(const QString& Deger) const {
    const int i = int(Deger.indexOf(fAyirac));
    const QString tam = i < 0 ? Deger : Deger.left(i);
    const QString kesir = i < 0 ? QString() : Deger.mid(i + 1);
    QString b;
    for (int k = 0; k < tam.size(); ++k) {
        const int sagdan = int(tam.size()) - k;
        if (k > 0 && sagdan % 3 == 0) b += QLatin1Char(' ');
        b += tam[k];
    }
    if (b.isEmpty()) b = QStringLiteral("0");
    return b + fAyirac + kesir;
}

QString THesapMakinesi::HafizaMetni() const {
    return Deger(mHafiza) == 0 ? QString() : Bicimle(mHafiza);
}

// After an operator mEkran is back at "0", so the result is taken from mOncekiEkran. The text is
// ungrouped, unlike the display.
QString THesapMakinesi::PanoDegeri() const {
    const QString v = (mEkran.isEmpty() || mEkran == QLatin1String("0")) ? mOncekiEkran : mEkran;
    return (v.isEmpty() || v == QLatin1String("0")) ? QString() : v;
}

void THesapMakinesi::Yenile() {
    fGosterilen = Bicimle(mEkran);
    if (Gecmis.isEmpty()) Gecmis << QString();
    Gecmis.last() = fGosterilen;
}

void THesapMakinesi::Ekle(const QString& Eklenen) {
    if (mEkran.isEmpty()) mEkran = QStringLiteral("0");
    // Zeros typed on a plain zero are dropped, but not after "0" and the separator, where they are
    // decimal places.
    if (Deger(mEkran) == 0 && mEkran != QString(fAyirac) &&
        !mEkran.startsWith(QLatin1Char('0') + QString(fAyirac)) &&
        (Eklenen == QLatin1String("0") || Eklenen == QLatin1String("00")))
        return;
    mEkran += Eklenen;
    // "0" then "5" gives "05" and so "5". "0" then the separator loses its zero here too, and the
    // next line puts it back.
    while (mEkran.startsWith(QLatin1Char('0')))
        mEkran.remove(0, 1);
    if (mEkran.isEmpty() || mEkran.startsWith(fAyirac)) mEkran.prepend(QLatin1Char('0'));
    Yenile();
}

// Trace of 2 + 3 =: "+" finds nothing pending, keeps "2" in mOncekiEkran and waits as SonIslem;
// "=" then adds 3 and 2, and "5" becomes the new mOncekiEkran.
void THesapMakinesi::Islem(int N) {
    const long double ekran = Deger(mEkran), onceki = Deger(mOncekiEkran);
    switch (SonIslem) {
    case Topla:
        mEkran = Metin(ekran + onceki);
        break;
    case Cikar:
        mEkran = Metin(onceki - ekran);
        break;
    case Carp:
        mEkran = Metin(onceki * ekran);
        break;
    case Bol:
        if (ekran != 0) {
            mEkran = Metin(onceki / ekran);
        } else {
            // From here Komut ignores everything but AC and C.
            hata = true;
            mEkran = QStringLiteral("0");
        }
        break;
    case Esittir:
        // "=" reset the entry to "0", so the result is fetched back and the next operator
        // continues from it.
        mEkran = mOncekiEkran;
        break;
    default:
        break;
    }
    // Stored before the root is tried, because a refused root returns early and must still leave
    // the pending operation's result here.
    mOncekiEkran = mEkran.isEmpty() ? QStringLiteral("0") : mEkran;
    // 50 % gives 0.5; a second % in a row does not divide again.
    if (N == Yuzde && SonIslem != Yuzde) mEkran = Metin(Deger(mEkran) / 100);
    if (N == Karekok) {
        const long double v = Deger(mEkran);
        if (v < 0) {
            // The root of a negative number is no real number: refused, the value stays.
            Uyari = QStringLiteral("Negatif bir sayının karekökü alınamaz.");
            // The pending operation has already been applied above. Left in place, it would be
            // applied again: 2 - 5 √ leaves -3, and the next operator would compute -3 - (-3).
            SonIslem = Yok;
            Yenile();
            return;
        }
        mEkran = Metin(std::sqrt(v));
    }
    mOncekiEkran = mEkran.isEmpty() ? QStringLiteral("0") : mEkran;
    SonIslem = N == Hafiza ? Yok : N;
    static const char* const semboller[] = {"", "+", "-", "*", "÷", "=", "%", "V", ""};
    if (N != Hafiza) {
        // The symbol closes the operand's line before a new line is opened for the result, so 2 +
        // 3 = leaves three lines: 2 +, 3 = and 5. The table is indexed by TIslem and must keep its
        // order.
        Gecmis.last() += QLatin1Char(' ') + QString::fromUtf8(semboller[N]);
        Gecmis << QString();
    }
    Yenile();
    // The next digit must start a new number. Percent, root and memory results stay in mEkran as
    // the current operand.
    if (N != Yuzde && N != Karekok && N != Hafiza) mEkran = QStringLiteral("0");
}

void THesapMakinesi::Komut(int Numara) {
    Uyari.clear();
    if (hata && Numara != kAC && Numara != kC) return;
    if (Numara >= 0 && Numara <= 9) return Ekle(QString::number(Numara));
    switch (Numara) {
    case kCiftSifir:
        Ekle(QStringLiteral("00"));
        break;
    case kAyirac:
        if (!mEkran.contains(fAyirac)) Ekle(QString(fAyirac));
        break;
    case kCarp:
        Islem(Carp);
        break;
    case kBol:
        Islem(Bol);
        break;
    case kCikar:
        Islem(Cikar);
        break;
    case kTopla:
        Islem(Topla);
        break;
    case kYuzde:
        Islem(Yuzde);
        break;
    case kKarekok:
        Islem(Karekok);
        break;
    case kEsittir:
        Islem(Esittir);
        break;
    case kIsaret:
        if (mEkran.isEmpty()) mEkran = QStringLiteral("0");
        if (mEkran.startsWith(QLatin1Char('-')))
            mEkran.remove(0, 1);
        else
            mEkran.prepend(QLatin1Char('-'));
        Yenile();
        break;
    case kAC:
        mEkran = mOncekiEkran = QStringLiteral("0");
        SonIslem = Yok;
        hata = false;
        Gecmis = {QString()};
        Yenile();
        break;
    // Only the entry and the error go; the pending operation stays, so 5 + 3 C 4 = gives 9.
    case kC:
        mEkran = QStringLiteral("0");
        hata = false;
        Yenile();
        Gecmis << QStringLiteral("0 C") << QString();
        break;
    case kSil:
        mEkran.chop(1);
        // A separator left at the end goes with its last decimal: "12,5" becomes "12".
        if (mEkran.endsWith(fAyirac)) mEkran.chop(1);
        Yenile();
        break;
    case kMArti:
    case kMEksi: {
        // Finishes the pending operation first, so 2 + 3 M+ adds 5; the total is then read from
        // mOncekiEkran.
        Islem(Hafiza);
        const long double h = Deger(mHafiza), o = Deger(mOncekiEkran);
        mHafiza = Metin(Numara == kMArti ? h + o : h - o);
        Yenile();
        break;
    }
    case kMC:
        mHafiza = QStringLiteral("0");
        Yenile();
        break;
    case kMR:
        mEkran = mOncekiEkran = mHafiza;
        Yenile();
        break;
    default:
        break;
    }
}

int THesapMakinesi::TusKomutu(QChar c) {
    // Only ASCII digits count, although isDigit also accepts the digits of other scripts.
    if (c.isDigit() && c.unicode() < 128) return c.digitValue();
    switch (c.unicode()) {
    case ',':
    case '.':
        return kAyirac;
    case '*':
        return kCarp;
    case '/':
        return kBol;
    case '-':
        return kCikar;
    case '+':
        return kTopla;
    case '%':
        return kYuzde;
    case 'v':
    case 'V':
    case 'k':
    case 'K':
        return kKarekok;
    case 'd':
    case 'D':
        return kIsaret;
    case '=':
    case '\r':
    case '\n':
        return kEsittir;
    case 'a':
    case 'A':
        return kAC;
    case 'c':
    case 'C':
        return kC;
    case '\b':
        return kSil;
    default:
        return -1;
    }
}
