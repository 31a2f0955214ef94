#pragma once
// Dispatch-note references picked out of the free text of a document's first notes field: pairs of
// a number (letters and digits, such as ABC2024000000007) and a date (digits and punctuation, such as
// 05.03.2024), in either order, on one or several lines.
#include <QString>
#include <vector>

namespace Araclar_IrsaliyeAyristir {

struct TIrsaliyeBilgisi {
    QString IrsaliyeTarihi; // the date as typed
    QString IrsaliyeNo;     // the number as typed
};
using TIrsaliyeler = std::vector<TIrsaliyeBilgisi>;

// Appends the pairs found in `metin` to `irsaliyeler` (entries already there stay in front). When
// anything is found, the array ends with one empty entry after an even number of items.
void IrsaliyeReferansAyikla(const QString& metin, TIrsaliyeler& irsaliyeler);

// No letter, at least one digit and at least one other character.
bool TarihBenzeriMi(const QString& parca);
// At least one letter, at least one digit and no other character.
bool BelgeNoBenzeriMi(const QString& parca);

} // namespace Araclar_IrsaliyeAyristir
