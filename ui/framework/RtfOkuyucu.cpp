/*
 * Loads RTF into a QTextDocument in one pass over the characters. Oku handles braces with a stack
 * of formats, gives a backslash to KontrolOku and other characters to Karakter, which sends them
 * by the current destination to the text, a table or nowhere. Text gathers in fBekleyen and
 * reaches the document only when Bosalt runs, so a change of format has to call Bosalt first. The
 * free functions at the end test for RTF and choose between this reader and plain text.
 */
#include "ui/framework/RtfOkuyucu.h"

#include "ui/controls/KodSayfasi1254.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

namespace Rtf {

namespace {

// Where characters go while a group is read. It is part of TDurum, so the closing brace brings
// back the destination of the outer group.
enum class THedef { Metin, Atla, FontTablosu, RenkTablosu };

struct TDurum {
    bool Kalin = false, Italik = false, AltiCizili = false;
    int Font = -1;
    int Boyut = -1; // half points; -1: the document's default font
    int Renk = 0;
    int UnicodeAtla = 1;
    THedef Hedef = THedef::Metin;
};

// Groups nested deeper than this are read as if they were not groups (bounded memory).
constexpr int EnFazlaDerinlik = 512;

// Words that make the rest of their group invisible. Of a field only the instruction is listed, so
// its result still shows as text.
const QSet<QString>& AtlananHedefler() {
    static const QSet<QString> s = {
        QStringLiteral("stylesheet"),   QStringLiteral("info"),
        QStringLiteral("pict"),         QStringLiteral("object"),
        QStringLiteral("header"),       QStringLiteral("headerl"),
        QStringLiteral("headerr"),      QStringLiteral("headerf"),
        QStringLiteral("footer"),       QStringLiteral("footerl"),
        QStringLiteral("footerr"),      QStringLiteral("footerf"),
        QStringLiteral("footnote"),     QStringLiteral("annotation"),
        QStringLiteral("listtable"),    QStringLiteral("listoverridetable"),
        QStringLiteral("rsidtbl"),      QStringLiteral("xmlnstbl"),
        QStringLiteral("themedata"),    QStringLiteral("colorschememapping"),
        QStringLiteral("latentstyles"), QStringLiteral("datastore"),
        QStringLiteral("fldinst"),      QStringLiteral("generator"),
        QStringLiteral("filetbl"),      QStringLiteral("revtbl"),
        QStringLiteral("nonshppict"),   QStringLiteral("bkmkstart"),
        QStringLiteral("bkmkend"),      QStringLiteral("pn"),
        QStringLiteral("pntext"),
    };
    return s;
}

// ASCII only: in "\parş" the word is "par" and ş is text, which QChar::isLetter would join to the
// word.
bool Harf(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

int OnaltilikDeger(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

// One object reads one text: Oku starts the document and the cursor anew, but not the tables, the
// stack or the counters.
class TOkuyucu {
public:
    TOkuyucu(QTextDocument* Belge, const QString& Kaynak) : fBelge(Belge), fKaynak(Kaynak), fImlec(Belge) {}

    void Oku() {
        fBelge->clear();
        fImlec = QTextCursor(fBelge);
        const qsizetype n = fKaynak.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = fKaynak[i];
            if (c == u'{') {
                Bosalt();
                // With 512 groups on the stack a further "{" is only counted, so that its "}"
                // lowers the count and does not pop a group that is still open.
                if (int(fYigin.size()) < EnFazlaDerinlik)
                    fYigin.push_back(fDurum);
                else
                    ++fFazlaDerinlik;
                ++i;
            } else if (c == u'}') {
                // Must come before the pop: the waiting text has the inner group's format. A
                // closing brace too many changes nothing.
                Bosalt();
                if (fFazlaDerinlik > 0) {
                    --fFazlaDerinlik;
                } else if (!fYigin.empty()) {
                    fDurum = fYigin.back();
                    fYigin.pop_back();
                }
                ++i;
            } else if (c == u'\\') {
                i = KontrolOku(i + 1);
            } else if (c == u'\r' || c == u'\n') {
                ++i;
            } else {
                Karakter(c);
                ++i;
            }
        }
        Bosalt();
    }

private:
    // Takes the index after the backslash and returns the first index not used up. It is never
    // before i, so Oku moves on whatever the input.
    qsizetype KontrolOku(qsizetype i) {
        const qsizetype n = fKaynak.size();
        if (i >= n) return i;
        const QChar c = fKaynak[i];
        if (!Harf(c)) {
            switch (c.unicode()) {
            case u'\'': {
                const int h = i + 1 < n ? OnaltilikDeger(fKaynak[i + 1]) : -1;
                const int l = i + 2 < n ? OnaltilikDeger(fKaynak[i + 2]) : -1;
                if (h < 0) return i + 1; // a broken escape is dropped
                if (l < 0) return i + 2;
                // "\'fe" gives 15 * 16 + 14 = 254, which is ş in code page 1254. It goes through
                // Karakter, so it can also be part of a font name or count as a skipped fallback
                // character.
                const QString k = Cp1254Metin(QByteArray(1, char(h * 16 + l)));
                if (!k.isEmpty()) Karakter(k[0]);
                return i + 3;
            }
            case u'\\':
            case u'{':
            case u'}':
                Karakter(c);
                return i + 1;
            case u'~':
                Karakter(QChar(0x00A0));
                return i + 1;
            case u'_':
                Karakter(QChar(0x2011));
                return i + 1;
            case u'*':
                Bosalt();
                fDurum.Hedef = THedef::Atla;
                return i + 1;
            // With "\r\n" after the backslash the "\r" makes the paragraph and Oku passes over the
            // "\n": one break, not two.
            case u'\r':
            case u'\n':
                Paragraf();
                return i + 1;
            default: // \- (optional hyphen) and symbols we do not know
                return i + 1;
            }
        }
        qsizetype j = i;
        while (j < n && Harf(fKaynak[j]) && j - i < 32)
            ++j;
        const QString kelime = fKaynak.mid(i, j - i);
        bool sayiVar = false;
        bool eksi = false;
        qint64 sayi = 0;
        // A minus sign without a digit after it is not part of the word: "\b-x" is bold on, then
        // the text "-x".
        if (j < n && fKaynak[j] == u'-' && j + 1 < n && fKaynak[j + 1].isDigit()) {
            eksi = true;
            ++j;
        }
        int basamak = 0;
        while (j < n && fKaynak[j] >= u'0' && fKaynak[j] <= u'9') {
            // Digits past the tenth are passed over but not counted, so sayi cannot overflow; the
            // call below then limits it to the int range.
            if (basamak < 10) sayi = sayi * 10 + (fKaynak[j].unicode() - u'0');
            ++basamak;
            sayiVar = true;
            ++j;
        }
        if (eksi) sayi = -sayi;
        // One blank closes the word and is not text; a second one is.
        if (j < n && fKaynak[j] == u' ') ++j;
        Kelime(kelime, sayiVar, int(qBound(qint64(-2147483647), sayi, qint64(2147483647))));
        return j;
    }

    // The order of the tests matters: words that change the destination come first, then a skipped
    // group or a table takes the word, and only in text are formats and symbols reached. So \f
    // names an entry in the font table but chooses a font in text.
    void Kelime(const QString& k, bool sayiVar, int sayi) {
        if (AtlananHedefler().contains(k)) {
            Bosalt();
            fDurum.Hedef = THedef::Atla;
            return;
        }
        if (k == u"fonttbl") {
            Bosalt();
            fDurum.Hedef = THedef::FontTablosu;
            return;
        }
        if (k == u"colortbl") {
            Bosalt();
            fDurum.Hedef = THedef::RenkTablosu;
            fRenkVar = false;
            return;
        }
        if (fDurum.Hedef == THedef::Atla) return;
        if (fDurum.Hedef == THedef::FontTablosu) {
            if (k == u"f" && sayiVar) {
                fFontNo = sayi;
                fFontAdi.clear();
            }
            return;
        }
        if (fDurum.Hedef == THedef::RenkTablosu) {
            if (k == u"red")
                fKirmizi = qBound(0, sayi, 255), fRenkVar = true;
            else if (k == u"green")
                fYesil = qBound(0, sayi, 255), fRenkVar = true;
            else if (k == u"blue")
                fMavi = qBound(0, sayi, 255), fRenkVar = true;
            return;
        }
        // \b and \b1 switch on, \b0 switches off.
        const bool acik = !sayiVar || sayi != 0;
        if (k == u"b")
            Bicim([&] { fDurum.Kalin = acik; });
        else if (k == u"i")
            Bicim([&] { fDurum.Italik = acik; });
        else if (k == u"ul" || k == u"ulw" || k == u"uld" || k == u"uldb")
            Bicim([&] { fDurum.AltiCizili = acik; });
        else if (k == u"ulnone")
            Bicim([&] { fDurum.AltiCizili = false; });
        else if (k == u"plain")
            Bicim([&] {
                fDurum.Kalin = fDurum.Italik = fDurum.AltiCizili = false;
                fDurum.Boyut = -1;
                fDurum.Font = -1;
                fDurum.Renk = 0;
            });
        else if (k == u"cf")
            Bicim([&] { fDurum.Renk = sayiVar ? sayi : 0; });
        else if (k == u"fs")
            Bicim([&] { fDurum.Boyut = sayiVar && sayi > 0 ? qMin(sayi, 3200) : -1; });
        else if (k == u"f")
            Bicim([&] { fDurum.Font = sayiVar ? sayi : -1; });
        else if (k == u"uc")
            fDurum.UnicodeAtla = sayiVar ? qBound(0, sayi, 10) : 1;
        else if (k == u"u" && sayiVar) {
            const int kod = sayi < 0 ? sayi + 65536 : sayi;
            if (kod >= 0 && kod <= 0xFFFF) Yaz(QChar(char16_t(kod)));
            fAtlanacak = fDurum.UnicodeAtla;
        } else if (k == u"par" || k == u"sect" || k == u"page")
            Paragraf();
        else if (k == u"line")
            Yaz(QChar(0x2028));
        else if (k == u"tab")
            Yaz(QChar(u'\t'));
        else if (k == u"lquote")
            Yaz(QChar(0x2018));
        else if (k == u"rquote")
            Yaz(QChar(0x2019));
        else if (k == u"ldblquote")
            Yaz(QChar(0x201C));
        else if (k == u"rdblquote")
            Yaz(QChar(0x201D));
        else if (k == u"bullet")
            Yaz(QChar(0x2022));
        else if (k == u"endash")
            Yaz(QChar(0x2013));
        else if (k == u"emdash")
            Yaz(QChar(0x2014));
        // every other control word is skipped
    }

    template <class F> void Bicim(F degistir) {
        // First the old text, then the change; the other way round "a\b b" would show the "a" in
        // bold as well.
        Bosalt();
        degistir();
    }

    void Karakter(QChar c) {
        switch (fDurum.Hedef) {
        case THedef::Atla:
            return;
        case THedef::FontTablosu:
            if (c == u';') {
                // An entry runs from \fN to the semicolon; without a number its name is dropped.
                if (fFontNo >= 0) fFontlar.insert(fFontNo, fFontAdi.trimmed());
                fFontAdi.clear();
            } else if (fFontAdi.size() < 128) {
                fFontAdi.append(c);
            }
            return;
        case THedef::RenkTablosu:
            if (c == u';') {
                // An entry without red, green or blue is still added, as an invalid colour, to
                // keep the numbers right: in "{\colortbl;\red255\green0\blue0;}" entry 0 has no
                // colour and \cf1 is red.
                fRenkler.append(fRenkVar ? QColor(fKirmizi, fYesil, fMavi) : QColor());
                fKirmizi = fYesil = fMavi = 0;
                fRenkVar = false;
            }
            return;
        case THedef::Metin:
            if (fAtlanacak > 0) {
                --fAtlanacak;
                return;
            }
            Yaz(c);
            return;
        }
    }

    void Yaz(QChar c) {
        if (fDurum.Hedef != THedef::Metin) return;
        fBekleyen.append(c);
    }

    // KontrolOku calls this without looking at the destination, hence the test: a break in a
    // skipped group or a table makes no paragraph.
    void Paragraf() {
        if (fDurum.Hedef != THedef::Metin) return;
        Bosalt();
        fImlec.insertBlock();
    }

    // All of fBekleyen has one format, the one fDurum holds at this moment.
    void Bosalt() {
        if (fBekleyen.isEmpty()) return;
        QTextCharFormat f;
        f.setFontWeight(fDurum.Kalin ? QFont::Bold : QFont::Normal);
        f.setFontItalic(fDurum.Italik);
        f.setFontUnderline(fDurum.AltiCizili);
        // Half points: \fs23 gives 11.5 points.
        if (fDurum.Boyut > 0) f.setFontPointSize(fDurum.Boyut / 2.0);
        const auto font = fFontlar.constFind(fDurum.Font);
        if (font != fFontlar.constEnd() && !font->isEmpty()) f.setFontFamilies({*font});
        // Entry 0, numbers past the table and entries without a colour leave the text colour
        // unset.
        if (fDurum.Renk > 0 && fDurum.Renk < fRenkler.size() && fRenkler[fDurum.Renk].isValid())
            f.setForeground(fRenkler[fDurum.Renk]);
        fImlec.insertText(fBekleyen, f);
        fBekleyen.clear();
    }

    QTextDocument* fBelge;
    // A reference, not a copy: the source has to live until Oku is done.
    const QString& fKaynak;
    QTextCursor fImlec;
    TDurum fDurum;
    std::vector<TDurum> fYigin;
    int fFazlaDerinlik = 0;
    int fAtlanacak = 0;
    QString fBekleyen;
    QHash<int, QString> fFontlar;
    int fFontNo = -1;
    QString fFontAdi;
    QList<QColor> fRenkler;
    int fKirmizi = 0, fYesil = 0, fMavi = 0;
    bool fRenkVar = false;
};

} // namespace

bool RtfMi(const QString& Metin) {
    return Metin.trimmed().startsWith(QLatin1String("{\\rtf"));
}

bool RtfMi(const QByteArray& Metin) {
    return Metin.trimmed().startsWith("{\\rtf");
}

void BelgeyeYukle(QTextDocument* Belge, const QString& Kaynak) {
    if (!Belge) return;
    if (!RtfMi(Kaynak)) {
        Belge->setPlainText(Kaynak);
        return;
    }
    TOkuyucu(Belge, Kaynak).Oku();
}

void BelgeyeYukle(QTextDocument* Belge, const QByteArray& Kaynak) {
    BelgeyeYukle(Belge, Cp1254Metin(Kaynak));
}

QString DuzMetin(const QString& Kaynak) {
    // toPlainText turns paragraph ends and the U+2028 of \line into "\n".
    QTextDocument d;
    BelgeyeYukle(&d, Kaynak);
    return d.toPlainText();
}

} // namespace Rtf
