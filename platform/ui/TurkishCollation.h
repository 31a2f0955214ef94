#pragma once
// Turkish letter case and alphabetical order for the widget kit: dotted and dotless i keep their
// own capitals (i/İ, ı/I) and ç ğ ı ö ş ü sort after their base letters, whatever the machine
// locale says.
#include <QString>

namespace TurkishCollation {

QChar ToLower(QChar c);
QChar ToUpper(QChar c);
QString ToLower(const QString& s);
QString ToUpper(const QString& s);

// The folded form a case-insensitive search compares (the Turkish lower case).
inline QString Fold(const QString& s) {
    return ToLower(s);
}

// Alphabetical comparison: negative, 0 or positive. Case-insensitive compares letters only by
// their place in the alphabet; otherwise equal words differ by case afterwards (lower case first).
int Compare(const QString& a, const QString& b, bool caseInsensitive = true);

// The letters' weights behind Compare, for sort keys made once per text: Compare orders texts as
// the sequences of their SortWeight (a shorter text first when it begins the longer one), and
// case-sensitively texts of equal weights then as the sequences of their CaseWeight.
uint32_t SortWeight(QChar c);
inline uint32_t CaseWeight(QChar c) {
    return (ToLower(c) == c ? 0u : 0x10000u) | c.unicode();
}
constexpr uint32_t kSortWeightEnd = 0x11000; // every SortWeight is below it

// Whether `text` contains `foldedNeedle` (already folded with Fold) in Turkish case-insensitive
// terms. Reads the text in place: no copy is folded.
bool ContainsFolded(const QString& text, const QString& foldedNeedle);
// The first place of foldedNeedle in text (-1 when none), for highlighting.
int IndexOfFolded(const QString& text, const QString& foldedNeedle, int from = 0);

} // namespace TurkishCollation
