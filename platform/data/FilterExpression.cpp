/*
 * Compiles a filter text in two passes and then interprets the result. tokenize() cuts the text
 * into a token list closed by an End token, and Parser turns that list by recursive descent into a
 * tree of nodes owned by fRoot. The constructor runs both, so a malformed text throws before an
 * object exists and evaluate() can count on a root. Eval walks the tree without changing it, gets
 * field values through the caller's callback, and uses two-valued logic in which a comparison with
 * Null is false.
 */
#include "platform/data/FilterExpression.h"

#include "platform/data/DataSet.h"
#include "platform/types/FormatSettings.h"

#include <QRegularExpression>
#include <vector>

namespace {

enum class Tok { End, Name, Text, Number, LParen, RParen, Op, And, Or, Not, Is, Null, Like, True, False };

struct Token {
    Tok kind = Tok::End;
    QString text;
    int pos = 0;
};

// pos counts from 0 and the message from 1, so a fault at index 3 is reported as character 4.
// [[noreturn]] lets Parser::operand() end its default branch here without returning a node.
[[noreturn]] void syntaxError(int pos, const QString& what) {
    throw EDatabaseError(QStringLiteral("Süzgeç ifadesi hatalı (%1. karakter): %2").arg(pos + 1).arg(what));
}

// Splits by the look of the characters and knows no grammar, so a text such as ") = AND" passes
// here and is refused by Parser. Each token keeps its start index for the error messages.
std::vector<Token> tokenize(const QString& s) {
    std::vector<Token> out;
    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token t;
        t.pos = i;
        if (c == u'\'' || c == u'"') {
            const QChar q = c;
            ++i;
            QString v;
            for (;;) {
                if (i >= n) syntaxError(t.pos, QStringLiteral("kapanmayan metin"));
                if (s[i] == q) {
                    // A doubled quote stands for one quote inside the text: 'it''s' gives it's.
                    // The other kind of quote needs no doubling.
                    if (i + 1 < n && s[i + 1] == q) {
                        v += q;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                v += s[i++];
            }
            t.kind = Tok::Text;
            t.text = v;
        } else if (c == u'[') {
            // Bracketed text becomes a Name without the keyword lookup, so [Not] can be a field.
            // The first ] closes it, so a name written this way cannot contain one.
            const int close = int(s.indexOf(u']', i + 1));
            if (close < 0) syntaxError(i, QStringLiteral("kapanmayan alan adı"));
            t.kind = Tok::Name;
            t.text = s.mid(i + 1, close - i - 1).trimmed();
            i = close + 1;
        } else if (c == u'(') {
            t.kind = Tok::LParen;
            ++i;
        } else if (c == u')') {
            t.kind = Tok::RParen;
            ++i;
        } else if (c == u'=' || c == u'<' || c == u'>') {
            t.kind = Tok::Op;
            t.text = c;
            ++i;
            // Just <>, <= and >= are joined. Two equals signs stay two Op tokens, and operand()
            // then rejects the second.
            if (i < n && ((c == u'<' && (s[i] == u'>' || s[i] == u'=')) || (c == u'>' && s[i] == u'=')))
                t.text += s[i++];
        } else if (c.isDigit() || ((c == u'-' || c == u'.') && i + 1 < n && s[i + 1].isDigit())) {
            // A minus or point directly before a digit starts the number, so -5 and .5 are single
            // tokens. The scan accepts a run of digits and points: 1.2.3 passes here and fails
            // when operand() converts it.
            int j = i + 1;
            while (j < n && (s[j].isDigit() || s[j] == u'.'))
                ++j;
            t.kind = Tok::Number;
            t.text = s.mid(i, j - i);
            i = j;
        } else if (c.isLetter() || c == u'_') {
            int j = i + 1;
            // The point belongs to the word, so T.Field is one Name.
            while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_' || s[j] == u'.'))
                ++j;
            t.text = s.mid(i, j - i);
            // Keywords are matched on an upper-cased copy, while t.text keeps the spelling that
            // the value callback later receives. toUpper() does not follow the system locale, so
            // "is" becomes IS under Turkish settings too.
            const QString u = t.text.toUpper();
            if (u == u"AND")
                t.kind = Tok::And;
            else if (u == u"OR")
                t.kind = Tok::Or;
            else if (u == u"NOT")
                t.kind = Tok::Not;
            else if (u == u"IS")
                t.kind = Tok::Is;
            else if (u == u"NULL")
                t.kind = Tok::Null;
            else if (u == u"LIKE")
                t.kind = Tok::Like;
            else if (u == u"TRUE")
                t.kind = Tok::True;
            else if (u == u"FALSE")
                t.kind = Tok::False;
            else
                t.kind = Tok::Name;
            i = j;
        } else {
            syntaxError(i, QStringLiteral("beklenmeyen karakter '%1'").arg(c));
        }
        out.push_back(t);
    }
    // The parser relies on this closing token instead of checking bounds. Its position is the text
    // length, so "A =" with the value left out is reported at character 4.
    Token end;
    end.pos = n;
    out.push_back(end);
    return out;
}

} // namespace

// Which members are filled depends on kind: Or, And, Compare and Like use a and b; Not and IsNull
// use a alone; Field and Literal are leaves. op is set for Compare, and negate for IS NOT NULL and
// NOT LIKE.
struct TFilterExpression::Node {
    enum Kind { Or, And, Not, Compare, IsNull, Like, Field, Literal } kind;
    QString op;
    bool negate = false;
    std::unique_ptr<Node> a, b;
    QString name;  // Field
    Variant value; // Literal
    bool literalText = false;
};

namespace {

using Node = TFilterExpression::Node;

// One method per level of binding, loosest first: orExpr, andExpr, notExpr, predicate, operand. "A
// = 1 OR B = 2 AND C = 3" therefore becomes Or(A = 1, And(B = 2, C = 3)).
class Parser {
public:
    explicit Parser(std::vector<Token> toks) : t(std::move(toks)) {}

    std::unique_ptr<Node> parse() {
        auto n = orExpr();
        // A complete expression followed by more tokens, such as "A = 1 B", is an error; without
        // this test the rest would be dropped silently.
        if (cur().kind != Tok::End) syntaxError(cur().pos, QStringLiteral("fazladan '%1'").arg(cur().text));
        return n;
    }

private:
    const Token& cur() const { return t[p]; }
    Token take() { return t[p++]; }

    std::unique_ptr<Node> make(Node::Kind k) {
        auto n = std::make_unique<Node>();
        n->kind = k;
        return n;
    }

    std::unique_ptr<Node> orExpr() {
        auto l = andExpr();
        // The loop makes the tree lean left: "A OR B OR C" is Or(Or(A, B), C), so evaluation tries
        // the operands in written order.
        while (cur().kind == Tok::Or) {
            take();
            auto n = make(Node::Or);
            n->a = std::move(l);
            n->b = andExpr();
            l = std::move(n);
        }
        return l;
    }
    std::unique_ptr<Node> andExpr() {
        auto l = notExpr();
        while (cur().kind == Tok::And) {
            take();
            auto n = make(Node::And);
            n->a = std::move(l);
            n->b = notExpr();
            l = std::move(n);
        }
        return l;
    }
    std::unique_ptr<Node> notExpr() {
        if (cur().kind == Tok::Not) {
            take();
            auto n = make(Node::Not);
            // Calls itself so that NOT NOT A nests. As the level below takes in the whole
            // comparison, "NOT C = 'x'" negates the comparison and not the field.
            n->a = notExpr();
            return n;
        }
        return predicate();
    }
    std::unique_ptr<Node> predicate() {
        // Parentheses hold a whole condition, not an operand, so "(A) = 1" stops at the equals
        // sign as surplus text.
        if (cur().kind == Tok::LParen) {
            take();
            auto n = orExpr();
            if (cur().kind != Tok::RParen) syntaxError(cur().pos, QStringLiteral("')' bekleniyordu"));
            take();
            return n;
        }
        auto l = operand();
        if (cur().kind == Tok::Op) {
            auto n = make(Node::Compare);
            n->op = take().text;
            n->a = std::move(l);
            n->b = operand();
            return n;
        }
        if (cur().kind == Tok::Is) {
            take();
            auto n = make(Node::IsNull);
            if (cur().kind == Tok::Not) {
                take();
                n->negate = true;
            }
            if (cur().kind != Tok::Null) syntaxError(cur().pos, QStringLiteral("NULL bekleniyordu"));
            take();
            n->a = std::move(l);
            return n;
        }
        bool neg = false;
        // Looking one token ahead stays in range because the current token is NOT, so at least the
        // End token follows. A NOT without LIKE is left unread for parse() to refuse.
        if (cur().kind == Tok::Not && t[p + 1].kind == Tok::Like) {
            take();
            neg = true;
        }
        if (cur().kind == Tok::Like) {
            take();
            auto n = make(Node::Like);
            n->negate = neg;
            n->a = std::move(l);
            n->b = operand();
            return n;
        }
        return l; // a Boolean operand on its own
    }
    std::unique_ptr<Node> operand() {
        // Takes the token before looking at its kind. Even End is consumed, but then the default
        // branch throws, so cur() is not called beyond the list. An empty filter text ends up
        // there as well, reported at character 1.
        const Token k = take();
        switch (k.kind) {
        case Tok::Name: {
            auto n = make(Node::Field);
            n->name = k.text;
            return n;
        }
        case Tok::Text: {
            auto n = make(Node::Literal);
            n->value = Variant(k.text);
            n->literalText = true;
            return n;
        }
        case Tok::Number: {
            auto n = make(Node::Literal);
            bool ok = false;
            // Whole numbers stay exact as 64-bit integers. Text that does not fit, such as 1.5 or
            // 9223372036854775808, falls through to double.
            const qlonglong i = k.text.toLongLong(&ok);
            if (ok)
                n->value = Variant::fromInt64(i);
            else {
                const double d = k.text.toDouble(&ok);
                if (!ok) syntaxError(k.pos, QStringLiteral("sayı okunamadı"));
                n->value = Variant(d);
            }
            return n;
        }
        case Tok::Null: {
            auto n = make(Node::Literal);
            n->value = Variant::null();
            return n;
        }
        case Tok::True:
        case Tok::False: {
            auto n = make(Node::Literal);
            n->value = Variant(k.kind == Tok::True);
            return n;
        }
        default:
            syntaxError(k.pos, QStringLiteral("alan adı ya da değer bekleniyordu"));
        }
    }

    std::vector<Token> t;
    size_t p = 0;
};

// Walks the node before its children and keeps repeats: "A = 1 OR a = 2" gives A twice.
void collectNames(const Node* n, QStringList& out) {
    if (!n) return;
    if (n->kind == Node::Field) out << n->name.toUpper();
    collectNames(n->a.get(), out);
    collectNames(n->b.get(), out);
}

// Translates a LIKE pattern into an anchored regular expression: '%met%' becomes ^.*met.*$. Both %
// and * stand for any run of characters and _ for a single one; the rest is escaped so that a
// point or bracket matches itself.
QString wildcardToRegex(const QString& pattern) {
    QString r = QStringLiteral("^");
    for (QChar c : pattern) {
        if (c == u'%' || c == u'*')
            r += QStringLiteral(".*");
        else if (c == u'_')
            r += u'.';
        else
            r += QRegularExpression::escape(QString(c));
    }
    return r + u'$';
}

// The literal as the kind of the value it is compared with.
Variant coerce(const Variant& lit, const Variant& like) {
    // A Null on either side gives no kind to convert to; the callers treat that case as false
    // before coming here.
    if (lit.isNullOrEmpty() || like.isNullOrEmpty()) return lit;
    try {
        if (like.isDate() && lit.isText()) {
            TDateTime d;
            if (SysUtils::TryStrToDateTime(lit.toString(), d)) return Variant(d);
            return lit;
        }
        // Against a number the text '5' becomes 5.0, so the comparison is numeric and not by
        // characters.
        if ((like.isNumeric() || like.type() == varBoolean) && lit.isText()) {
            if (like.type() == varBoolean) return Variant(lit.toBool());
            return Variant(lit.toDouble());
        }
        // The opposite direction: 9 against a text field becomes "9" and is ordered as text, where
        // "10" comes before "9".
        if (like.isText() && !lit.isText()) return Variant(lit.toString());
    } catch (const Exception&) {
    }
    return lit;
}

} // namespace

TFilterExpression::TFilterExpression(const QString& text) {
    Parser p(tokenize(text));
    fRoot = p.parse();
}

// Defined here because unique_ptr can delete a Node only where the type is complete; the header
// just declares it.
TFilterExpression::~TFilterExpression() = default;

QStringList TFilterExpression::fieldNames() const {
    QStringList out;
    collectNames(fRoot.get(), out);
    return out;
}

namespace {

// Lives for one evaluate() call, since it holds the callback by reference.
struct Eval {
    const std::function<Variant(const QString&)>& value;
    bool ci;
    bool partial;

    Variant operand(const Node* n) const {
        if (n->kind == Node::Field) return value(n->name);
        if (n->kind == Node::Literal) return n->value;
        return Variant(truth(n));
    }

    bool compare(const Node* n) const {
        Variant l = operand(n->a.get());
        Variant r = operand(n->b.get());
        if (l.isNullOrEmpty() || r.isNullOrEmpty()) return false; // Null compares with nothing
        // The literal adapts to the field, whichever side it is written on. With two fields or two
        // literals one side still has to give way: the right one for fields, the left one for
        // literals.
        if (n->a->kind == Node::Literal)
            l = coerce(l, r);
        else
            r = coerce(r, l);
        int c = 0;
        if (l.isText() && r.isText()) {
            QString a = l.toString(), b = r.toString();
            if (ci) {
                a = TextCaseFold(a);
                b = TextCaseFold(b);
            }
            // 'Ah*' matches texts that begin with "Ah" unless partial comparing is off.
            if (partial && (n->op == u"=" || n->op == u"<>") && b.endsWith(u'*')) {
                // The star is cut off and the rest compared as a prefix, after any case folding:
                // 'Ah*' accepts "Ahmet". The test looks at the right operand and at = and <>; with
                // < or > the star is an ordinary character.
                b.chop(1);
                const bool m = a.startsWith(b);
                return n->op == u"=" ? m : !m;
            }
            c = a.compare(b);
        } else {
            try {
                c = l.compare(r);
            } catch (const Exception&) {
                // Kinds that cannot be compared make the condition false for <> as well.
                return false;
            }
        }
        const QString& op = n->op;
        if (op == u"=") return c == 0;
        if (op == u"<>") return c != 0;
        if (op == u"<") return c < 0;
        if (op == u">") return c > 0;
        if (op == u"<=") return c <= 0;
        // The tokenizer yields six operators and five are handled above, so what remains is >=.
        return c >= 0;
    }

    bool truth(const Node* n) const {
        switch (n->kind) {
        case Node::Or:
            return truth(n->a.get()) || truth(n->b.get());
        case Node::And:
            return truth(n->a.get()) && truth(n->b.get());
        case Node::Not:
            // Plain negation, so Null behaves differently by spelling: for a Null field "A <> 5"
            // is false, but "NOT A = 5" is true.
            return !truth(n->a.get());
        case Node::Compare:
            return compare(n);
        case Node::IsNull: {
            const bool isNull = operand(n->a.get()).isNullOrEmpty();
            return n->negate ? !isNull : isNull;
        }
        case Node::Like: {
            const Variant v = operand(n->a.get());
            const Variant p = operand(n->b.get());
            if (v.isNullOrEmpty() || p.isNullOrEmpty()) return false;
            const QString pattern = ci ? TextCaseFold(p.toString()) : p.toString();
            // DotMatchesEverythingOption lets % run across line breaks. Case is handled by folding
            // pattern and value with TextCaseFold, the same rule compare() uses, rather than by a
            // regex option.
            const QRegularExpression re(wildcardToRegex(pattern),
                                        QRegularExpression::DotMatchesEverythingOption);
            const bool m = re.match(ci ? TextCaseFold(v.toString()) : v.toString()).hasMatch();
            return n->negate ? !m : m;
        }
        case Node::Field:
        case Node::Literal: {
            const Variant v = operand(n);
            try {
                // A lone operand counts as true when it converts to a true Boolean; Null or a
                // failed conversion counts as false.
                return !v.isNullOrEmpty() && v.toBool();
            } catch (const Exception&) {
                return false;
            }
        }
        }
        return false;
    }
};

} // namespace

bool TFilterExpression::evaluate(const std::function<Variant(const QString&)>& value, bool caseInsensitive,
                                 bool partialCompare) const {
    // Or and And stop at the first deciding side, so the callback may not be asked for all the
    // names; fieldNames() lists them regardless of the values.
    Eval e{value, caseInsensitive, partialCompare};
    return e.truth(fRoot.get());
}
