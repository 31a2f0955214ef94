#include "platform/types/StringList.h"

#include <algorithm>

int TStringList::Add(const QString& s) {
    if (!AllowDuplicates && IndexOf(s) >= 0) return IndexOf(s);
    if (!Sorted) {
        fItems.append(s);
        return int(fItems.size()) - 1;
    }
    auto it = std::lower_bound(fItems.begin(), fItems.end(), s,
                               [this](const QString& a, const QString& b) { return a.compare(b, cs()) < 0; });
    const int index = int(it - fItems.begin());
    fItems.insert(index, s);
    return index;
}

int TStringList::IndexOf(const QString& s) const {
    for (int i = 0; i < fItems.size(); ++i)
        if (fItems[i].compare(s, cs()) == 0) return i;
    return -1;
}

int TStringList::IndexOfName(const QString& name) const {
    for (int i = 0; i < fItems.size(); ++i)
        if (Names(i).compare(name, cs()) == 0) return i;
    return -1;
}

QString TStringList::Names(int index) const {
    const QString& s = fItems.at(index);
    const int p = int(s.indexOf(NameValueSeparator));
    return p < 0 ? QString() : s.left(p);
}

QString TStringList::ValueFromIndex(int index) const {
    const QString& s = fItems.at(index);
    const int p = int(s.indexOf(NameValueSeparator));
    return p < 0 ? QString() : s.mid(p + 1);
}

QString TStringList::Values(const QString& name) const {
    const int i = IndexOfName(name);
    return i < 0 ? QString() : ValueFromIndex(i);
}

void TStringList::SetValue(const QString& name, const QString& value) {
    const int i = IndexOfName(name);
    if (value.isEmpty()) {
        if (i >= 0) fItems.removeAt(i);
    } else if (i >= 0) {
        fItems[i] = name + NameValueSeparator + value;
    } else {
        Add(name + NameValueSeparator + value);
    }
}

QString TStringList::Text() const {
    QString r;
    for (const QString& s : fItems)
        r += s + u'\n';
    return r;
}

void TStringList::SetText(const QString& text) {
    fItems.clear();
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (t.endsWith(u'\n')) t.chop(1);
    if (text.isEmpty()) return;
    for (const QString& line : t.split(u'\n'))
        Add(line);
}

QString TStringList::DelimitedText() const {
    QStringList parts;
    for (const QString& s : fItems) {
        const bool quote =
            s.isEmpty() ? false : (s.contains(Delimiter) || s.contains(u' ') || s.contains(QuoteChar));
        if (quote) {
            QString q = s;
            q.replace(QuoteChar, QString(QuoteChar) + QuoteChar);
            parts << QuoteChar + q + QuoteChar;
        } else {
            parts << s;
        }
    }
    return parts.join(Delimiter);
}

void TStringList::SetDelimitedText(const QString& text) {
    fItems.clear();
    int i = 0;
    const int n = int(text.size());
    while (i <= n) {
        QString item;
        if (i < n && text[i] == QuoteChar) {
            ++i;
            while (i < n) {
                if (text[i] == QuoteChar) {
                    if (i + 1 < n && text[i + 1] == QuoteChar) {
                        item += QuoteChar;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
            while (i < n && text[i] != Delimiter)
                ++i;
        } else {
            while (i < n && text[i] != Delimiter)
                item += text[i++];
        }
        if (n == 0) break;
        Add(item);
        if (i >= n) break;
        ++i; // the delimiter
        if (i == n) {
            Add(QString());
            break;
        }
    }
}

QString TStringList::CommaText() const {
    TStringList copy(*this);
    copy.Delimiter = u',';
    copy.QuoteChar = u'"';
    return copy.DelimitedText();
}

void TStringList::SetCommaText(const QString& text) {
    const QChar d = Delimiter, q = QuoteChar;
    Delimiter = u',';
    QuoteChar = u'"';
    SetDelimitedText(text);
    Delimiter = d;
    QuoteChar = q;
}

void TStringList::Sort() {
    std::stable_sort(fItems.begin(), fItems.end(),
                     [this](const QString& a, const QString& b) { return a.compare(b, cs()) < 0; });
}
