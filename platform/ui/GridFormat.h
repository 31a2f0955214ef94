#pragma once
// Value kinds, shown and edited texts, ordering and summaries shared by the grid, the tree list
// and the vertical grid. Texts follow the program's Turkish settings, never the machine's locale.
#include "platform/types/Variant.h"

#include <QString>

enum class TGridValueKind { Text, Integer, Money, Float, Date, Boolean, Other };

// The kind a value type name stands for ("Currency", "Integer", ...); with no name the value's
// own kind decides.
TGridValueKind GridValueKind(const QString& valueType, const Variant& value = Variant());
bool GridNumericKind(TGridValueKind k);

// The shown text: the pattern when given (FormatCurr for money, FormatFloat for numbers,
// FormatDateTime for dates), else the kind's own form (money with two decimals and grouping).
QString GridFormatValue(const Variant& value, TGridValueKind kind, const QString& format = {});
// The text an editor starts from (no grouping), and reading it back. An empty text is Null.
QString GridEditText(const Variant& value, TGridValueKind kind);
bool GridParseText(const QString& text, TGridValueKind kind, Variant& value);
// Ordering: Null first, texts in the Turkish order (letter case after the letters).
int GridCompareValues(const Variant& a, const Variant& b);

// One summary over a run of values: exact for money, 64-bit for integers.
class TGridSummaryAccumulator {
public:
    // kind: a TcxSummaryKind
    TGridSummaryAccumulator(int kind, TGridValueKind valueKind) : fKind(kind), fValueKind(valueKind) {}
    void Add(const Variant& v);
    void AddRecord() { ++fRecords; }
    Variant Result() const;

private:
    int fKind;
    TGridValueKind fValueKind;
    int64_t fRecords = 0;
    int64_t fCount = 0;
    Currency fMoney;
    int64_t fInt = 0;
    double fFloat = 0;
    Variant fMin, fMax;
};
