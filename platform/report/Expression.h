#pragma once
// The report expression language: literals, variables, dataset fields, arithmetic, text joining,
// comparison, IIF, aggregates, page numbers, date and text functions, and registered user functions.
// Nothing else can be called: there is no script.
#include "platform/report/ExprFormat.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace report {

class ExprNode;
class Aggregate;

// What an expression reaches while it is evaluated. Failures are reported by throwing ExprError.
class ExprContext {
public:
    virtual ~ExprContext() = default;
    // A report variable; false when there is none of that name.
    virtual bool variable(const QString& name, QVariant& value) = 0;
    // A dataset field ([DataSet."FIELD"]); throws ExprError for an unknown dataset or field.
    virtual QVariant field(const QString& dataSet, const QString& field) = 0;
    virtual int pageNumber() = 0;
    virtual int totalPages() = 0;
    virtual int lineNumber() = 0;
    // A registered user function; false when none is registered under that name.
    virtual bool userFunction(const QString& upperName, const QVariantList& args, QVariant& result) = 0;
};

struct ExprError {
    QString message;
};

class Expression {
public:
    Expression() = default;
    // Compiles `text`; on a syntax error the expression is invalid and error() tells why.
    static Expression compile(const QString& text);

    bool isValid() const { return bool(fRoot); }
    QString error() const { return fError; }
    QString text() const { return fText; }

    // The value, or an invalid QVariant with *error set (an error never escapes).
    QVariant evaluate(ExprContext& ctx, QString* error = nullptr) const;

    const QList<std::shared_ptr<Aggregate>>& aggregates() const { return fAggregates; }
    bool usesTotalPages() const { return fUsesTotalPages; }

private:
    std::shared_ptr<ExprNode> fRoot;
    QString fError;
    QString fText;
    QList<std::shared_ptr<Aggregate>> fAggregates;
    bool fUsesTotalPages = false;
    friend class ExprParser;
};

// SUM, COUNT, AVG, MIN, MAX over the records of a data band.
class Aggregate {
public:
    enum Kind { Sum, Count, Avg, Min, Max };
    enum Flags { CountInvisible = 1, RunningTotal = 2 };

    Kind kind = Sum;
    QString bandName; // data band whose records are added up; empty: the default band
    int flags = 0;

    void reset();
    // Adds the current record (evaluates the argument in ctx).
    void accumulate(ExprContext& ctx);
    QVariant result() const;

    std::shared_ptr<ExprNode> argument;

private:
    double fSum = 0;
    qint64 fCount = 0;
    QVariant fMin, fMax;
    bool fIntegral = true;
};

// A text with [expressions] embedded; values replace the brackets and are never read again.
class TextTemplate {
public:
    static TextTemplate compile(const QString& text, bool allowExpressions = true);

    bool isPlain() const { return fPlain; }
    // The display text; each failing part shows an error text in its place and is added to errors.
    QString evaluate(ExprContext& ctx, const DisplayFormat& format, QStringList* errors = nullptr) const;
    // The value of a text that is one expression and nothing else (for check boxes, pictures).
    QList<std::shared_ptr<Aggregate>> aggregates() const;
    bool usesTotalPages() const;

    struct Segment {
        QString literal;
        std::shared_ptr<Expression> expr; // null for literal text
        QString error;                    // a bracket without its end
    };
    const QList<Segment>& segments() const { return fSegments; }

private:
    QList<Segment> fSegments;
    bool fPlain = true;
};

// The error text that stands in place of a value that could not be worked out.
QString errorText(const QString& message);

// The names of the language's own functions and aggregates, in alphabetical order.
QStringList builtinFunctionNames();

// Parses a user function declaration "function Name(A:String;B:Integer=1):String".
struct FunctionDeclaration {
    QString name;
    QStringList params;
    QList<QVariant> defaults; // invalid: no default
    bool valid = false;
};
FunctionDeclaration parseDeclaration(const QString& declaration);

// Conversions used by expressions and their callers.
double toNumber(const QVariant& v, bool* ok = nullptr);
bool toBool(const QVariant& v);
bool isNumeric(const QVariant& v);

} // namespace report
