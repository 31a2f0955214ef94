#pragma once
// The filter text of a data set, parsed once and evaluated per record:
//   Field = 'text', Field <> 5, A >= 1 AND (B < 2 OR NOT C = 'x'), Name = 'Ah*', Name LIKE '%met%',
//   Field IS NULL, Field IS NOT NULL, [Field with blanks] = 1, TRUE / FALSE, a Boolean field alone.
#include "platform/types/Variant.h"

#include <QString>
#include <functional>
#include <memory>

class TFilterExpression {
public:
    // Throws EDatabaseError with the position of the fault for a malformed text.
    explicit TFilterExpression(const QString& text);
    ~TFilterExpression();

    // The names the expression reads, upper-cased, to check them against the fields.
    QStringList fieldNames() const;

    // value: the current record's value of a field (its name as written in the text).
    bool evaluate(const std::function<Variant(const QString&)>& value, bool caseInsensitive,
                  bool partialCompare) const;

    struct Node;

private:
    std::unique_ptr<Node> fRoot;
};
