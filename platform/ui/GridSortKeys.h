#pragma once
// Sorting a grid's records by its sort and group columns, for the table view. The order is
// GridCompareValues's, key after key, equal records keeping their order.
#include "platform/types/Variant.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace GridSortKeys {

enum TKind : uint8_t { kBos, kMetin, kDiger };

// One key column's cells, read once, by record index: empty, a text or another value.
struct TKey {
    int Column = -1;
    bool Descending = false;
    std::vector<uint8_t> Kinds;
    std::vector<QString> Texts;  // texts only
    std::vector<Variant> Values; // other kinds only
    int Compare(int a, int b) const;
    QString Text(int r) const;
};

// Sorts `records` (record indices) by the keys. Columns of texts and empty cells are turned into
// byte strings made once (each letter's place among the column's letters, then the case), and the
// records are sorted by the first eight bytes held beside them, the next eight read only where
// those tie; other columns are compared as values. For each position i > 0 of the sorted records,
// (*breaks)[i] is the first of the first `groupKeys` keys in which records i - 1 and i differ, or
// groupKeys when they differ in none (breaks may be null when groupKeys is 0).
void Sort(std::vector<int>& records, const std::vector<TKey>& keys, size_t groupKeys,
          std::vector<uint16_t>* breaks);

} // namespace GridSortKeys
