/*
 * Sorts and searches text by one fold, the single-character ToLower, so the machine locale plays
 * no part. A table built on first use gives folded characters their weights; Compare and
 * SortWeight both read it through weightOf, which keeps sort keys in step with direct comparison.
 * Searching leaves the weights aside and matches the folded characters themselves.
 */
#include "platform/ui/TurkishCollation.h"

#include <array>

namespace TurkishCollation {

namespace {

// The alphabet in its order; q, w and x stand where the Latin alphabet has them.
constexpr char16_t kAlphabet[] = u"abcçdefgğhıijklmnoöpqrsştuüvwxyz";

// Weights lie in bands: signs below 0x100, digits from 0x100, the alphabet from 0x200, other
// letters from 0x1000. The alphabet's steps of two leave a place after each letter: e is 0x20A, é
// 0x20B, f 0x20C.
struct TWeights {
    std::array<uint16_t, 0x250> table{}; // Latin letters and their accented forms

    TWeights() {
        for (size_t i = 0; i < table.size(); ++i) {
            const QChar c{char16_t(i)};
            if (c.isDigit())
                table[i] = uint16_t(0x100 + c.digitValue());
            else if (!c.isLetter())
                table[i] = uint16_t(i + 1);
            else
                table[i] = 0; // letters below
        }
        // Must run before the last loop, which reads the base letters' weights from here.
        for (size_t k = 0; kAlphabet[k]; ++k)
            table[kAlphabet[k]] = uint16_t(0x200 + 2 * k);
        // Accented letters outside the alphabet sort with their base letter.
        for (size_t i = 0; i < table.size(); ++i) {
            // 0 means a letter still without a weight; signs store i + 1 so that U+0000 is not
            // mistaken for one.
            if (table[i] != 0) continue;
            const QChar c{char16_t(i)};
            const QString d = c.decomposition();
            // A letter that does not decompose is its own base: æ (0xE6) folds to itself and gets
            // 0x10E6.
            const QChar base = d.isEmpty() ? c : d.at(0);
            const char16_t b = ToLower(base).unicode();
            table[i] = b < table.size() && table[b] >= 0x200 && b != i ? uint16_t(table[b] + 1)
                                                                       : uint16_t(0x1000 + i);
        }
    }
};

const TWeights& weights() {
    static const TWeights w;
    return w;
}

// Beyond the table the weight is 0x1000 plus the code, at most 0x10FFF, which stays under
// kSortWeightEnd.
inline uint32_t weightOf(QChar folded) {
    const char16_t u = folded.unicode();
    const auto& t = weights().table;
    return u < t.size() ? t[u] : uint32_t(0x1000) + u;
}

} // namespace

QChar ToLower(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) {
        if (u == u'I') return QChar(u'ı');
        return u >= u'A' && u <= u'Z' ? QChar(char16_t(u + 32)) : c;
    }
    if (u == u'İ') return QChar(u'i');
    return c.toLower();
}

QChar ToUpper(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) {
        if (u == u'i') return QChar(u'İ');
        return u >= u'a' && u <= u'z' ? QChar(char16_t(u - 32)) : c;
    }
    if (u == u'ı') return QChar(u'I');
    return c.toUpper();
}

QString ToLower(const QString& s) {
    QString r(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i)
        r[i] = ToLower(s.at(i));
    return r;
}

QString ToUpper(const QString& s) {
    QString r(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i)
        r[i] = ToUpper(s.at(i));
    return r;
}

uint32_t SortWeight(QChar c) {
    return weightOf(ToLower(c));
}

int Compare(const QString& a, const QString& b, bool caseInsensitive) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ca = a.at(i), cb = b.at(i);
        if (ca == cb) continue;
        // "ılık" comes before "ilik": ı weighs 0x214, i 0x216. Equal weights, as for A and a or é
        // and è, let the loop go on.
        const uint32_t wa = weightOf(ToLower(ca)), wb = weightOf(ToLower(cb));
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    if (caseInsensitive) return 0;
    // Same letters: the first difference of case decides, lower case first.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ca = a.at(i), cb = b.at(i);
        if (ca == cb) continue;
        // Characters without case, such as digits, count as lower case, as in CaseWeight.
        const bool la = ToLower(ca) == ca, lb = ToLower(cb) == cb;
        if (la != lb) return la ? -1 : 1;
        return ca.unicode() < cb.unicode() ? -1 : 1;
    }
    return 0;
}

int IndexOfFolded(const QString& text, const QString& foldedNeedle, int from) {
    const qsizetype n = foldedNeedle.size();
    if (n == 0) return from <= text.size() ? from : -1;
    const QChar* t = text.constData();
    const QChar* p = foldedNeedle.constData();
    const QChar first = p[0];
    // Negative when the needle is longer than the text, so the loop does not run.
    const qsizetype last = text.size() - n;
    for (qsizetype i = std::max(0, from); i <= last; ++i) {
        if (ToLower(t[i]) != first) continue;
        qsizetype k = 1;
        while (k < n && ToLower(t[i + k]) == p[k])
            ++k;
        if (k == n) return int(i);
    }
    return -1;
}

bool ContainsFolded(const QString& text, const QString& foldedNeedle) {
    return IndexOfFolded(text, foldedNeedle, 0) >= 0;
}

} // namespace TurkishCollation
