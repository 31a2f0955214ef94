#include "platform/ui/GridSortKeys.h"
#include "platform/ui/GridFormat.h"
#include "platform/ui/TurkishCollation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>

namespace GridSortKeys {

int TKey::Compare(int a, int b) const {
    const uint8_t ka = Kinds[size_t(a)], kb = Kinds[size_t(b)];
    if (ka == kBos || kb == kBos) return ka == kb ? 0 : (ka == kBos ? -1 : 1);
    if (ka == kMetin && kb == kMetin)
        return TurkishCollation::Compare(Texts[size_t(a)], Texts[size_t(b)], false);
    return GridCompareValues(ka == kMetin ? Variant(Texts[size_t(a)]) : Values[size_t(a)],
                             kb == kMetin ? Variant(Texts[size_t(b)]) : Values[size_t(b)]);
}

QString TKey::Text(int r) const {
    switch (Kinds[size_t(r)]) {
    case kMetin:
        return Texts[size_t(r)];
    case kDiger:
        return Values[size_t(r)].toString();
    default:
        return QString();
    }
}

namespace {

struct TEntry {
    uint64_t Head; // eight bytes of the record's string from the depth its range is sorted at
    uint32_t Pos;  // the record's place before sorting
};

class TSorter {
public:
    std::unique_ptr<uint8_t[]> Bytes;
    std::vector<size_t> Start; // record p's string: [Start[p], Start[p + 1])

    size_t Length(uint32_t p) const { return Start[p + 1] - Start[p]; }

    uint64_t Head(uint32_t p, size_t depth) const {
        const uint8_t* b = Bytes.get() + Start[p];
        const size_t n = Length(p);
        uint64_t v = 0;
        for (size_t i = depth; i < depth + 8; ++i)
            v = (v << 8) | (i < n ? b[i] : 0);
        return v;
    }

    // Sorts a range whose heads are loaded at `depth`; equal heads keep their order. Sets lcp[i]
    // for 0 < i < m: the bytes sorted entries i - 1 and i share, kSame when they are equal.
    void SortRange(TEntry* a, size_t m, size_t depth, uint32_t* lcp) {
        SortHeads(a, m);
        for (size_t i = 0; i < m;) {
            size_t j = i + 1;
            while (j < m && a[j].Head == a[i].Head)
                ++j;
            if (j < m) lcp[j] = uint32_t(depth + size_t(std::countl_zero(a[j].Head ^ a[i].Head)) / 8);
            // Equal heads: either both strings end within them (and are equal) or neither does.
            if (j - i > 1 && Length(a[i].Pos) > depth + 8) {
                if (j - i <= 8) {
                    // A few: their rests compared whole, each read once.
                    SortRests(a + i, j - i, depth + 8, lcp + i);
                } else {
                    for (size_t k = i; k < j; ++k)
                        a[k].Head = Head(a[k].Pos, depth + 8);
                    SortRange(a + i, j - i, depth + 8, lcp + i);
                }
            } else {
                for (size_t k = i + 1; k < j; ++k)
                    lcp[k] = kSame;
            }
            i = j;
        }
    }

    static constexpr uint32_t kSame = UINT32_MAX;

private:
    std::vector<TEntry> fTemp;

    // Stable by the strings from `depth` on (insertion sort), with what neighbours share.
    void SortRests(TEntry* a, size_t m, size_t depth, uint32_t* lcp) {
        auto less = [&](uint32_t p, uint32_t q) {
            const size_t lp = Length(p), lq = Length(q);
            const int c = std::memcmp(Bytes.get() + Start[p] + depth, Bytes.get() + Start[q] + depth,
                                      std::min(lp, lq) - depth);
            return c != 0 ? c < 0 : lp < lq;
        };
        for (size_t i = 1; i < m; ++i) {
            const TEntry e = a[i];
            size_t j = i;
            for (; j > 0 && less(e.Pos, a[j - 1].Pos); --j)
                a[j] = a[j - 1];
            a[j] = e;
        }
        for (size_t i = 1; i < m; ++i) {
            const uint32_t p = a[i - 1].Pos, q = a[i].Pos;
            const uint8_t* x = Bytes.get() + Start[p];
            const uint8_t* y = Bytes.get() + Start[q];
            const size_t n = std::min(Length(p), Length(q));
            size_t at = depth;
            while (at < n && x[at] == y[at])
                ++at;
            lcp[i] = at == Length(p) && at == Length(q) ? kSame : uint32_t(at);
        }
    }

    // Stable: by the head, then the order they came in. Radix sort by bytes, from the lowest,
    // skipping a byte all of them share.
    void SortHeads(TEntry* a, size_t m) {
        if (m < 2) return;
        if (m < 64) {
            for (size_t i = 1; i < m; ++i) {
                const TEntry e = a[i];
                size_t j = i;
                for (; j > 0 && a[j - 1].Head > e.Head; --j)
                    a[j] = a[j - 1];
                a[j] = e;
            }
            return;
        }
        std::array<std::array<uint32_t, 256>, 8> counts{};
        for (size_t i = 0; i < m; ++i)
            for (int b = 0; b < 8; ++b)
                ++counts[size_t(b)][(a[i].Head >> (8 * b)) & 0xFF];
        if (fTemp.size() < m) fTemp.resize(m);
        TEntry* from = a;
        TEntry* to = fTemp.data();
        for (int b = 0; b < 8; ++b) {
            auto& c = counts[size_t(b)];
            if (c[(a[0].Head >> (8 * b)) & 0xFF] == m) continue; // all alike here
            std::array<size_t, 256> at;
            size_t sum = 0;
            for (size_t v = 0; v < 256; ++v) {
                at[v] = sum;
                sum += c[v];
            }
            for (size_t i = 0; i < m; ++i)
                to[at[(from[i].Head >> (8 * b)) & 0xFF]++] = from[i];
            std::swap(from, to);
        }
        if (from != a) std::copy(from, from + m, a);
    }
};

// The leading keys of texts and empty cells as one byte string per record, key after key. An
// empty cell is 1; a text is 2, then each letter's weight as its place among the weights the column
// holds (1 and up), 0, then as many bytes of case: each letter's place among the column's letters
// (left out when no two of its letters share a weight). No such string begins another, so
// comparing them byte by byte (every byte turned for a descending key) orders the cells as
// TurkishCollation::Compare orders texts, and one key's string can be followed by the next key's.
class TEncoder {
public:
    TEncoder(TSorter& s, std::vector<uint32_t>& keyEnds, const std::vector<int>& records,
             const std::vector<TKey>& keys)
        : fS(s), fKeyEnds(keyEnds), fRecords(records), fKeys(keys) {}

    // How many keys it wrote: not one of another kind, nor one of more letters than a byte tells
    // apart, nor those after it.
    size_t Encode() {
        size_t coded = 0;
        while (coded < fKeys.size() && fKeys[coded].Values.empty())
            ++coded;
        while (coded > 0) {
            if (!Lay(coded)) { // long texts of many records: the last key compared as values
                --coded;
                continue;
            }
            size_t k = 0;
            while (k < coded && Write(k, coded))
                ++k;
            if (k == coded) return coded;
            coded = k; // rare: laid out again without the key that did not fit
        }
        fS.Bytes.reset();
        fS.Start.clear();
        fKeyEnds.clear();
        return 0;
    }

private:
    TSorter& fS;
    std::vector<uint32_t>& fKeyEnds;
    const std::vector<int>& fRecords;
    const std::vector<TKey>& fKeys;

    static size_t Size(const TKey& k, int r) {
        return k.Kinds[size_t(r)] == kMetin ? 2 + 2 * size_t(k.Texts[size_t(r)].size()) : 1; // with case
    }

    static constexpr size_t kEnCokBayt = size_t(128) << 20; // the strings of one sort, at most

    bool Lay(size_t coded) {
        const size_t n = fRecords.size();
        fS.Start.resize(n + 1);
        fKeyEnds.resize(n * coded);
        size_t at = 0;
        for (size_t p = 0; p < n; ++p) {
            fS.Start[p] = at;
            size_t len = 0;
            for (size_t k = 0; k < coded; ++k) {
                len += Size(fKeys[k], fRecords[p]);
                fKeyEnds[p * coded + k] = uint32_t(len);
            }
            at += len;
        }
        fS.Start[n] = at;
        if (at > kEnCokBayt) return false;
        fS.Bytes.reset(new uint8_t[std::max<size_t>(at, 1)]);
        return true;
    }

    uint8_t* Place(size_t p, size_t k, size_t coded) const {
        return fS.Bytes.get() + fS.Start[p] + (k > 0 ? fKeyEnds[p * coded + k - 1] : 0);
    }

    // One pass over the texts with each letter's number in the order met; then those numbers turned
    // into the places of their weights and cases.
    bool Write(size_t k, size_t coded) {
        const TKey& key = fKeys[k];
        const size_t n = fRecords.size();
        std::vector<uint8_t> number(0x10000, 0);
        std::vector<char16_t> letters(1, 0);
        for (size_t p = 0; p < n; ++p) {
            const int r = fRecords[p];
            uint8_t* o = Place(p, k, coded);
            if (key.Kinds[size_t(r)] != kMetin) {
                *o = 1;
                continue;
            }
            const QString& t = key.Texts[size_t(r)];
            const char16_t* u = reinterpret_cast<const char16_t*>(t.constData());
            const size_t len = size_t(t.size());
            *o++ = 2;
            uint8_t* c = o + len + 1;
            for (size_t i = 0; i < len; ++i) {
                uint8_t x = number[u[i]];
                if (x == 0) {
                    if (letters.size() > 255) return false;
                    x = uint8_t(letters.size());
                    number[u[i]] = x;
                    letters.push_back(u[i]);
                }
                o[i] = x;
                c[i] = x;
            }
            o[len] = 0;
        }
        const size_t m = letters.size();
        std::vector<uint8_t> byWeight(m), byCase(m);
        std::vector<size_t> order(m - 1);
        for (size_t i = 0; i < m - 1; ++i)
            order[i] = i + 1;
        auto weight = [&](size_t i) { return TurkishCollation::SortWeight(QChar(letters[i])); };
        auto kase = [&](size_t i) { return TurkishCollation::CaseWeight(QChar(letters[i])); };
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return weight(a) < weight(b); });
        unsigned weights = 0;
        for (size_t i = 0; i < order.size(); ++i) {
            if (i == 0 || weight(order[i]) != weight(order[i - 1])) ++weights;
            byWeight[order[i]] = uint8_t(weights);
        }
        const bool withCase = weights < m - 1;
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return kase(a) < kase(b); });
        for (size_t i = 0; i < order.size(); ++i)
            byCase[order[i]] = withCase ? uint8_t(i) : 0;
        const uint8_t turn = key.Descending ? 0xFF : 0;
        // Without case the case bytes are dropped, and the strings moved up over them.
        uint8_t* const base = fS.Bytes.get();
        size_t dropped = 0;
        for (size_t p = 0; p < n; ++p) {
            const int r = fRecords[p];
            const size_t from = fS.Start[p], before = k > 0 ? fKeyEnds[p * coded + k - 1] : 0;
            if (dropped > 0) std::memmove(base + from - dropped, base + from, before);
            fS.Start[p] = from - dropped;
            const uint8_t* i = base + from + before;
            uint8_t* o = base + from - dropped + before;
            if (key.Kinds[size_t(r)] != kMetin) {
                *o = *i ^ turn;
                continue;
            }
            const size_t len = size_t(key.Texts[size_t(r)].size());
            o[0] = i[0] ^ turn;
            for (size_t j = 1; j <= len; ++j)
                o[j] = byWeight[i[j]] ^ turn;
            o[len + 1] = turn;
            if (withCase) {
                for (size_t j = len + 2; j < 2 * len + 2; ++j)
                    o[j] = byCase[i[j]] ^ turn;
            } else {
                for (size_t j = k; j < coded; ++j)
                    fKeyEnds[p * coded + j] -= uint32_t(len);
                dropped += len;
            }
        }
        fS.Start[n] -= dropped;
        return true;
    }
};

} // namespace

void Sort(std::vector<int>& records, const std::vector<TKey>& keys, size_t groupKeys,
          std::vector<uint16_t>* breaks) {
    const size_t n = records.size();
    groupKeys = std::min(groupKeys, keys.size());
    if (breaks) breaks->assign(n, uint16_t(groupKeys));
    if (n < 2 || keys.empty()) return;

    TSorter s;
    std::vector<uint32_t> keyEnds; // by record place, by coded key: where each key's bytes end
    const size_t coded = TEncoder(s, keyEnds, records, keys).Encode();
    std::vector<TEntry> e(n);
    for (size_t p = 0; p < n; ++p)
        e[p] = {0, uint32_t(p)};
    size_t shared = 0;         // bytes every string begins with
    std::vector<uint32_t> lcp; // by sorted place: the bytes it shares with the one before
    if (coded > 0) {
        shared = s.Length(0);
        const uint8_t* first = s.Bytes.get();
        for (size_t p = 1; p < n && shared > 0; ++p) {
            const uint8_t* b = s.Bytes.get() + s.Start[p];
            size_t i = 0;
            const size_t m = std::min(shared, s.Length(uint32_t(p)));
            while (i < m && b[i] == first[i])
                ++i;
            shared = i;
        }
        for (TEntry& x : e)
            x.Head = s.Head(x.Pos, shared);
        lcp.resize(n);
        s.SortRange(e.data(), n, shared, lcp.data());
    }

    // Where neighbours first differ among the coded keys (coded when in none of them).
    const bool valueKeys = coded < keys.size();
    std::vector<uint16_t> differ;
    if (groupKeys > 0 || valueKeys) {
        differ.assign(n, uint16_t(coded));
        for (size_t i = 1; i < n && coded > 0; ++i) {
            if (lcp[i] == TSorter::kSame) continue;
            size_t k = 0;
            const uint32_t* ends = keyEnds.data() + size_t(e[i].Pos) * coded;
            while (k + 1 < coded && ends[k] <= lcp[i])
                ++k;
            differ[i] = uint16_t(k);
        }
    }

    // The other keys: compared as values where the coded ones are equal.
    if (valueKeys) {
        auto less = [&](const TEntry& x, const TEntry& y) {
            const int a = records[x.Pos], b = records[y.Pos];
            for (size_t k = coded; k < keys.size(); ++k) {
                const int c = keys[k].Compare(a, b);
                if (c != 0) return keys[k].Descending ? c > 0 : c < 0;
            }
            return false;
        };
        for (size_t i = 0; i < n;) {
            size_t j = i + 1;
            while (j < n && differ[j] == coded)
                ++j;
            // Stable, as a comparison of mixed kinds need not be a strict order: such a column sorts
            // as it always has.
            if (j - i > 1) std::stable_sort(e.begin() + ptrdiff_t(i), e.begin() + ptrdiff_t(j), less);
            i = j;
        }
    }

    if (breaks && groupKeys > 0) {
        for (size_t i = 1; i < n; ++i) {
            size_t k = differ[i];
            if (k == coded)
                for (; k < groupKeys; ++k)
                    if (keys[k].Compare(records[e[i - 1].Pos], records[e[i].Pos]) != 0) break;
            (*breaks)[i] = uint16_t(std::min(k, groupKeys));
        }
    }

    std::vector<int> sorted(n);
    for (size_t i = 0; i < n; ++i)
        sorted[i] = records[e[i].Pos];
    records.swap(sorted);
}

} // namespace GridSortKeys
