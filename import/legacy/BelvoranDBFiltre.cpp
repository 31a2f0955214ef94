// The filter language of the table files: parsing a filter text into a tree of comparisons and
// evaluating it on a record's bytes.
#include "import/legacy/BelvoranDB.h"

#include "platform/data/DataSet.h"
#include "platform/types/FormatSettings.h"

#include <cstring>

namespace BelvoranDB {

using namespace BelvoranDBUtils;

namespace {

bool OperatorKarakteri(QChar c) {
    return c == u'!' || c == u'<' || c == u'=' || c == u'>';
}

// An index outside the text gives false, so callers can look ahead or behind without checking the
// length themselves.
bool Harf(const QString& s, int i, char16_t c) {
    return i >= 0 && i < s.size() && s.at(i).toUpper() == QChar(c);
}
// With acan true this is the character after a joining word (blank or "("), with false the one
// before it (blank or ")").
bool Ayirac(const QString& s, int i, bool acan) {
    if (i < 0 || i >= s.size()) return false;
    const QChar c = s.at(i);
    return c == u' ' || c == (acan ? u'(' : u')');
}
bool SonOlabilir(const QString& s, int i) {
    return i >= s.size() || s.at(i) == u' ' || s.at(i) == u'(';
}

// OR at i: "OR" followed by a blank or "(", or a blank or ")" followed by "OR" and a word end.
bool VeyaMi(const QString& s, int i) {
    // At least one character must follow the word, so an "OR" that ends the text is not taken as a
    // joint.
    if (s.size() < i + 4) return false;
    // The character before must not be a letter or digit; otherwise the tail of a name such as
    // "FLOOR (" would be cut as an OR.
    if (Harf(s, i, u'O') && Harf(s, i + 1, u'R') && Ayirac(s, i + 2, true) &&
        (i == 0 || !s.at(i - 1).isLetterOrNumber()))
        return true;
    return Ayirac(s, i, false) && Harf(s, i + 1, u'O') && Harf(s, i + 2, u'R') && SonOlabilir(s, i + 3);
}
// Works as VeyaMi does for "AND", with the length limit one character longer.
bool VeMi(const QString& s, int i) {
    if (s.size() < i + 5) return false;
    if (Harf(s, i, u'A') && Harf(s, i + 1, u'N') && Harf(s, i + 2, u'D') && Ayirac(s, i + 3, true) &&
        (i == 0 || !s.at(i - 1).isLetterOrNumber()))
        return true;
    return Ayirac(s, i, false) && Harf(s, i + 1, u'A') && Harf(s, i + 2, u'N') && Harf(s, i + 3, u'D') &&
           SonOlabilir(s, i + 4);
}

// Chooses between the two ways KosulDegerlendir compares: if either side is a field of these types
// both sides become doubles, otherwise the bytes are compared by the Turkish weights.
bool SayiAlani(TAlanTipi t) {
    switch (t) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftBoolean:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftAutoInc:
    case ftLargeint:
        return true;
    default:
        return false;
    }
}

using BelvoranDBUtils::Al;

// Reads the field's stored bytes as a double. x must point at the first byte of the field, and w
// is its stored width.
double SayiDegeri(const TAlanTanimi& t, int w, const char* x) {
    switch (t.Tip) {
    case ftSmallint:
        // A one-byte field is read unsigned, so the byte 0xFF gives 255, while a wider one is read
        // as a signed 16-bit value.
        return w == 1 ? double(uint8_t(*x)) : double(Al<int16_t>(x));
    case ftBoolean:
        return uint8_t(*x) ? 1 : 0;
    case ftInteger:
        return Al<int32_t>(x);
    case ftWord:
        return Al<uint16_t>(x);
    case ftCurrency:
        // Currency is stored as a whole number of ten-thousandths: 12500 becomes 1.25.
        return double(Al<int64_t>(x)) / 10000.0;
    case ftAutoInc:
    case ftLargeint:
        return double(Al<int64_t>(x));
    case ftFloat:
    case ftDate:
    case ftTime:
    case ftDateTime:
        return Al<double>(x);
    default:
        return 0;
    }
}

// A constant compared with a numeric field, read as the field would read a text.
double SabitSayi(const QByteArray& sabit, const TAlanTanimi& t) {
    const QString s = AnsiCoz(sabit).trimmed();
    double d = 0;
    // The program's own number format is tried first and the dot as decimal separator only
    // afterwards, so a text readable both ways takes the meaning of the program's settings.
    if (SysUtils::TryStrToFloat(s, d)) return d;
    TFormatSettings nokta = FormatSettings();
    nokta.DecimalSeparator = u'.';
    if (SysUtils::TryStrToFloat(s, d, nokta)) return d;
    if (t.Tip == ftBoolean) {
        bool b = false;
        if (SysUtils::TryStrToBool(s, b)) return b ? 1 : 0;
    }
    if (t.Tip == ftDate || t.Tip == ftTime || t.Tip == ftDateTime) {
        TDateTime dt;
        // The result is the day number held by TDateTime, the same scale on which SayiDegeri
        // returns the date and time fields.
        if (SysUtils::TryStrToDateTime(s, dt) || SysUtils::TryStrToDate(s, dt)) return dt.value;
    }
    // SabitleriHazirla calls this while the filter is being set, so an unreadable constant stops
    // the parsing instead of failing on a record during the scan.
    throw EConvertError(QStringLiteral("'%1' geçerli bir sayı değil ('%2' alanı).").arg(s, t.Ad));
}

// Only A is lower-cased by the comparison; B has to arrive in lower case already.
int KucukKarsilastir(const QByteArray& a, const QByteArray& b) {
    return TurkceKucukKarsilastir(a.constData(), int(a.size()), b.constData(), int(b.size()));
}

} // namespace

// Splits the text at its first operator and decides for each side whether it is a field or a
// constant. "YAS>=18" gives yer 3 and sag 5, so the sides are "YAS" and "18" with opBuyukEsit. An
// AlanNo of -1 means that the side is a constant held in Deger.
void TMurvaFiltre::KarsilastirmaDoldur(TKarsilastirmaBilgisi& k, const QString& metin) const {
    k.Sorgu = metin;
    k.Islem = opYok;
    k.AlanNo1 = k.AlanNo2 = -1;
    k.Deger1.clear();
    k.Deger2.clear();
    int yer = -1;
    int sag = 0;
    for (int i = 0; i < metin.size() && yer < 0; ++i) {
        const QChar c = metin.at(i);
        if (!OperatorKarakteri(c)) continue;
        const QChar d = i + 1 < metin.size() ? metin.at(i + 1) : QChar();
        if (c == u'=' && (d == u'=' || d == u'!')) {
            k.Islem = opEsitDegil; // "==" is not-equal in this language, as stored filters rely on
            k.Islem = opEsitDegil;
        } else if (c == u'=') {
            k.Islem = opEsit;
        } else if (c == u'<' && d == u'>') {
            k.Islem = opEsitDegil;
        } else if (c == u'<' && d == u'=') {
            k.Islem = opKucukEsit;
        } else if (c == u'<') {
            k.Islem = opKucuk;
        } else if (c == u'>' && d == u'=') {
            k.Islem = opBuyukEsit;
        } else if (c == u'>') {
            k.Islem = opBuyuk;
        } else if (c == u'!' && d == u'=') {
            k.Islem = opEsitDegil;
        } else {
            // The loop goes on, so a later real operator can still be found.
            continue; // "!" alone
        }
        yer = i;
        sag = OperatorKarakteri(d) ? i + 2 : i + 1;
    }
    // Without an operator the node keeps opYok, which KosulDegerlendir answers with true for any
    // record.
    if (yer < 0) return;
    const QString sol = metin.left(yer).trimmed();
    const QString sagMetin = metin.mid(sag).trimmed();
    const auto taraf = [&](const QString& s, int32_t& alanNo, QByteArray& deger) {
        // The name lookup comes first and gets the side with its quotes still on. FieldNo counts
        // from 1 while FieldDefs and the offsets count from 0, hence the minus one.
        if (TTMField* f = fDs.FindField(s)) {
            alanNo = f->FieldNo() - 1;
            return;
        }
        QByteArray b = AnsiKodla(s);
        // Constants are lower-cased once here and KosulDegerlendir relies on it. After a change of
        // FiltreHarfDuyarsiz the text must be parsed again, or constants and records are treated
        // by different rules.
        if (fDs.FiltreHarfDuyarsiz) b = TurkceKucukHarf(b);
        // One matching outer pair of quotes is dropped. The size test keeps a lone quote character
        // from being taken as its own pair, and since trimming came earlier, blanks inside the
        // quotes stay part of the constant.
        if (b.size() >= 2 && (b.front() == '\'' || b.front() == '"') && b.back() == b.front())
            b = b.mid(1, b.size() - 2);
        deger = b;
    };
    taraf(sol, k.AlanNo1, k.Deger1);
    taraf(sagMetin, k.AlanNo2, k.Deger2);
}

// A constant against a numeric field is read as a number once, before the scan; only leaves
// count (a node with children takes its value from them alone).
void TMurvaFiltre::SabitleriHazirla(TKarsilastirmaBilgisi& k) const {
    for (TKarsilastirmaBilgisi& c : k.Kosullar)
        SabitleriHazirla(c);
    if (!k.Kosullar.empty() || k.Islem == opYok) return;
    // Only a constant facing a numeric field needs a number; its value goes to the side it stands
    // on, Sayi2 here and Sayi1 below.
    if (k.AlanNo1 >= 0 && k.AlanNo2 < 0 && SayiAlani(fDs.FieldDefs[k.AlanNo1].Tip))
        k.Sayi2 = SabitSayi(k.Deger2, fDs.FieldDefs[k.AlanNo1]);
    if (k.AlanNo2 >= 0 && k.AlanNo1 < 0 && SayiAlani(fDs.FieldDefs[k.AlanNo2].Tip))
        k.Sayi1 = SabitSayi(k.Deger1, fDs.FieldDefs[k.AlanNo2]);
}

// Cuts the text at brackets and joining words and hangs the pieces under k as children, going into
// each bracket by recursion. With kok true the node is reset and filled first; with false
// cocukEkle has already filled it, so only children are added.
void TMurvaFiltre::Coz(const QString& metin, TKarsilastirmaBilgisi& k, bool kok) {
    if (kok) {
        k = TKarsilastirmaBilgisi();
        KarsilastirmaDoldur(k, metin);
    }
    int s = 0;
    // The joint that will be stored in the next child, telling how it combines with the result
    // before it. The first child's value is not used, because Uygun starts from that child.
    TKarsilastirmaOperatoru j = kopAnd;
    bool kesildi = false;
    // coz is true for the inside of a bracket, which may hold further joints, and false for a
    // piece already cut down to one comparison.
    const auto cocukEkle = [&](const QString& parca, bool coz) {
        TKarsilastirmaBilgisi c;
        c.Op = j;
        KarsilastirmaDoldur(c, parca);
        if (coz) Coz(parca, c, false);
        k.Kosullar.push_back(std::move(c));
    };
    for (int i = 0; i < metin.size();) {
        if (metin.at(i) == u'(') {
            int derinlik = 0;
            int m = -1;
            // Finds the bracket that closes this one by counting depth: in "((A=1) OR B=2)" the
            // first ")" brings the depth from 2 to 1 and the last one to 0.
            for (int x = i; x < metin.size(); ++x) {
                if (metin.at(x) == u'(')
                    ++derinlik;
                else if (metin.at(x) == u')' && --derinlik == 0) {
                    m = x;
                    break;
                }
            }
            // An opening bracket with no partner is passed over and stays in the text as an
            // ordinary character.
            if (m < 0) {
                ++i;
                continue;
            }
            const QString ic = metin.mid(i + 1, m - i - 1).trimmed();
            if (!ic.isEmpty()) cocukEkle(ic, true);
            i = m;
            // The next piece starts behind the bracket, so its contents are not collected a second
            // time.
            s = m + 1;
            kesildi = true;
            if (!VeyaMi(metin, i) && !VeMi(metin, i)) ++i;
            continue;
        }
        // In "A=1 OR B=2" the blank at 3 matches: "A=1" becomes a child, s moves to 6 and i to 5,
        // and "B=2" is added after the loop with kopOr.
        if (VeyaMi(metin, i) || VeMi(metin, i)) {
            const bool veya = VeyaMi(metin, i);
            const QString parca = metin.mid(s, i - s).trimmed();
            if (!parca.isEmpty()) cocukEkle(parca, false);
            j = veya ? kopOr : kopAnd;
            s = i + (veya ? 3 : 4);
            // i advances one less than s, so that a "(" standing directly after the joining word
            // is still met by the bracket branch.
            i += veya ? 2 : 3;
            kesildi = true;
            continue;
        }
        ++i;
    }
    // The last piece has no joint behind it to close it. If nothing was cut, no child is made and
    // the node stays a leaf with its own comparison.
    if (kesildi && s < metin.size()) {
        const QString parca = metin.mid(s).trimmed();
        if (!parca.isEmpty()) cocukEkle(parca, false);
    }
}

void TMurvaFiltre::Coz(const QString& metin) {
    // The old tree is dropped first, so a blank text leaves no condition of the former filter
    // behind.
    fKok = TKarsilastirmaBilgisi();
    if (!metin.trimmed().isEmpty()) {
        Coz(metin, fKok, true);
        SabitleriHazirla(fKok);
    }
}

// Returns the bytes of a field that is not compared as a number, copied out of the record or, for
// memos, read from the blob stream.
QByteArray TMurvaFiltre::AlanMetni(int alanIndeksi, const char* kayit) const {
    const TAlanTanimi& t = fDs.FieldDefs[alanIndeksi];
    const char* x = kayit + fDs.fFieldOffsets[size_t(alanIndeksi)];
    const int w = AlanTanimVeriBoyu(t);
    // The record holds only a reference to the memo: its position in the first four bytes and its
    // length at byte 8. No length, a closed stream or a range past the stream's end gives an empty
    // text; the sum is made in 64 bits so that it cannot wrap.
    if (t.Tip == ftMemo || t.Tip == ftFmtMemo) {
        const uint32_t konum = Al<uint32_t>(x);
        const uint32_t uzunluk = Al<uint32_t>(x + 8);
        if (uzunluk == 0 || !fDs.fBlobStream.Acik() || int64_t(konum) + uzunluk > fDs.fBlobStream.Boyut())
            return {};
        QByteArray b(int(uzunluk), Qt::Uninitialized);
        fDs.fBlobStream.Oku(konum, b.data(), uzunluk);
        return b;
    }
    // The text ends at the first zero byte, or at the full width when there is none.
    return QByteArray(x, int(qstrnlen(x, size_t(w))));
}

// Reduces both sides to r, which is negative, zero or positive, and lets the operator judge its
// sign.
bool TMurvaFiltre::KosulDegerlendir(const TKarsilastirmaBilgisi& k, const char* kayit) const {
    if (k.Islem == opYok) return true;
    int r;
    const bool sayi1 = k.AlanNo1 >= 0 && SayiAlani(fDs.FieldDefs[k.AlanNo1].Tip);
    const bool sayi2 = k.AlanNo2 >= 0 && SayiAlani(fDs.FieldDefs[k.AlanNo2].Tip);
    // One numeric field is enough to compare as numbers. A text field on the other side is then
    // converted for each record, and a value that is no number raises EConvertError during the
    // scan.
    if (sayi1 || sayi2) {
        const auto deger = [&](int32_t no, double sabit) {
            if (no < 0) return sabit;
            const TAlanTanimi& t = fDs.FieldDefs[no];
            if (!SayiAlani(t.Tip)) {
                const QString s = AnsiCoz(AlanMetni(no, kayit));
                double d = 0;
                if (!SysUtils::TryStrToFloat(s, d))
                    throw EConvertError(
                        QStringLiteral("'%1' geçerli bir sayı değil ('%2' alanı).").arg(s, t.Ad));
                return d;
            }
            return SayiDegeri(t, AlanTanimVeriBoyu(t), kayit + fDs.fFieldOffsets[size_t(no)]);
        };
        const double a = deger(k.AlanNo1, k.Sayi1);
        const double b = deger(k.AlanNo2, k.Sayi2);
        r = (a > b) - (a < b);
    } else {
        const bool kucuk = fDs.FiltreHarfDuyarsiz;
        // For ftString fields this points straight into the record, so the most common form, field
        // against constant, is compared without copying.
        const auto duzMetin = [&](int32_t no, const char*& p, int& n) {
            const TAlanTanimi& t = fDs.FieldDefs[no];
            if (t.Tip != ftString) return false;
            p = kayit + fDs.fFieldOffsets[size_t(no)];
            n = int(qstrnlen(p, size_t(t.Boyut + 1)));
            return true;
        };
        const char* p = nullptr;
        int n = 0;
        if (k.AlanNo1 >= 0 && k.AlanNo2 < 0 && duzMetin(k.AlanNo1, p, n))
            r = kucuk ? TurkceKucukKarsilastir(p, n, k.Deger2.constData(), int(k.Deger2.size()))
                      : TurkceKarsilastir(p, n, k.Deger2.constData(), int(k.Deger2.size()));
        else if (k.AlanNo1 >= 0 && k.AlanNo2 < 0)
            r = kucuk ? KucukKarsilastir(AlanMetni(k.AlanNo1, kayit), k.Deger2)
                      : TurkceKarsilastir(AlanMetni(k.AlanNo1, kayit), k.Deger2);
        else if (k.AlanNo1 < 0 && k.AlanNo2 >= 0)
            r = kucuk ? -KucukKarsilastir(AlanMetni(k.AlanNo2, kayit), k.Deger1)
                      : TurkceKarsilastir(k.Deger1, AlanMetni(k.AlanNo2, kayit));
        else {
            QByteArray a = k.AlanNo1 >= 0 ? AlanMetni(k.AlanNo1, kayit) : k.Deger1;
            QByteArray b = k.AlanNo2 >= 0 ? AlanMetni(k.AlanNo2, kayit) : k.Deger2;
            // This branch has two fields or two constants. Only field texts are lower-cased here,
            // as constants already were when the filter was parsed.
            if (kucuk) {
                if (k.AlanNo1 >= 0) a = TurkceKucukHarf(a);
                if (k.AlanNo2 >= 0) b = TurkceKucukHarf(b);
            }
            r = TurkceKarsilastir(a, b);
        }
    }
    switch (k.Islem) {
    case opEsit:
        return r == 0;
    case opEsitDegil:
        return r != 0;
    case opBuyuk:
        return r > 0;
    case opKucuk:
        return r < 0;
    case opBuyukEsit:
        return r >= 0;
    case opKucukEsit:
        return r <= 0;
    default:
        return true;
    }
}

// Children are combined strictly from left to right, with no precedence of AND over OR: "A OR B
// AND C" means (A or B) and C. Once the result is settled for a joint the next child is not
// evaluated, so a conversion error in it does not show.
bool TMurvaFiltre::Uygun(const TKarsilastirmaBilgisi& k, const char* kayit) const {
    if (k.Kosullar.empty()) return KosulDegerlendir(k, kayit);
    bool sonuc = Uygun(k.Kosullar.front(), kayit);
    for (size_t i = 1; i < k.Kosullar.size(); ++i) {
        const TKarsilastirmaBilgisi& c = k.Kosullar[i];
        if (c.Op == kopAnd)
            sonuc = sonuc && Uygun(c, kayit);
        else
            sonuc = sonuc || Uygun(c, kayit);
    }
    return sonuc;
}

// Filtered switches only the filter text. The handler is asked afterwards, and only about records
// that the text let through.
bool TMurvaDataSet::RecordFilter(const char* kayit) {
    bool sonuc = true;
    if (Filtered) sonuc = fFiltre.Uygun(kayit);
    if (sonuc && OnFilterRecord) {
        fFiltreTampon = kayit;
        try {
            sonuc = OnFilterRecord(*this);
        } catch (...) {
            // The pointer is valid for this call alone, so it is cleared on the error path as well
            // as on the normal one.
            fFiltreTampon = nullptr;
            throw;
        }
        fFiltreTampon = nullptr;
    }
    return sonuc;
}

} // namespace BelvoranDB
