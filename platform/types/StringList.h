#pragma once
// An ordered list of texts with "name=value" access, as settings and SQL texts are kept.
#include <QString>
#include <QStringList>

class TStringList {
public:
    TStringList() = default;
    explicit TStringList(const QStringList& items) : fItems(items) {}

    int Count() const { return int(fItems.size()); }
    const QString& operator[](int i) const { return fItems.at(i); }
    QString& operator[](int i) { return fItems[i]; }
    int Add(const QString& s);
    void Insert(int index, const QString& s) { fItems.insert(index, s); }
    void Delete(int index) { fItems.removeAt(index); }
    void Clear() { fItems.clear(); }
    int IndexOf(const QString& s) const; // case-insensitive unless CaseSensitive
    int IndexOfName(const QString& name) const;

    // "name=value" lines.
    QString Names(int index) const;
    QString ValueFromIndex(int index) const;
    QString Values(const QString& name) const;
    void SetValue(const QString& name, const QString& value); // empty value removes the line

    // Lines joined with "\n" (a final line break after the last line), and split back.
    QString Text() const;
    void SetText(const QString& text);
    // Items joined with the delimiter; items holding the delimiter, blanks or quotes are quoted.
    QString DelimitedText() const;
    void SetDelimitedText(const QString& text);
    QString CommaText() const;
    void SetCommaText(const QString& text);

    bool Sorted = false;
    bool CaseSensitive = false;
    bool AllowDuplicates = true;
    QChar Delimiter = u',';
    QChar QuoteChar = u'"';
    QChar NameValueSeparator = u'=';

    const QStringList& items() const { return fItems; }
    QStringList& items() { return fItems; }
    void Sort();

private:
    Qt::CaseSensitivity cs() const { return CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive; }
    QStringList fItems;
};
