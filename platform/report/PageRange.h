#pragma once
// Page ranges as the user writes them for printing and exports: "1,3,5-12".
#include <QList>
#include <QString>

namespace report {

// Zero-based page indexes named by `range` within `pageCount` pages, in ascending order without
// repeats. An empty range gives every page; numbers beyond the last page are left out.
// Returns false with a Turkish error text for a range that is not of the form "1,3,5-12".
bool parsePageRange(const QString& range, int pageCount, QList<int>* pages, QString* error = nullptr);

} // namespace report
