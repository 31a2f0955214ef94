#pragma once
// The find panel of the grids: a search box over a view. With the extended syntax a text like
//   ali +veli -"ak şirket"
// finds the records that hold "veli", do not hold "ak şirket", and hold "ali" (plain terms: at
// least one of them). Without it the whole text is one term. Letter case follows Turkish rules.
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QLineEdit;
class QToolButton;
class QLabel;
class QTimer;

class TFindPanelQuery {
public:
    TFindPanelQuery() = default;
    TFindPanelQuery(const QString& text, bool extendedSyntax);

    bool IsEmpty() const { return fAny.empty() && fAll.empty() && fNone.empty(); }
    // Whether a record passes, given the texts of its searched cells.
    template <typename TTexts> bool Matches(const TTexts& texts) const;
    bool MatchesBy(const std::function<bool(const QString& foldedTerm)>& recordHolds) const;
    // The folded terms that a match shows highlighted (the plain and the required ones).
    std::vector<QString> HighlightTerms() const;

    const std::vector<QString>& AnyTerms() const { return fAny; }
    const std::vector<QString>& AllTerms() const { return fAll; }
    const std::vector<QString>& NoneTerms() const { return fNone; }

private:
    std::vector<QString> fAny, fAll, fNone; // folded
};

bool FindPanelTextHolds(const QString& text, const QString& foldedTerm);

template <typename TTexts> bool TFindPanelQuery::Matches(const TTexts& texts) const {
    return MatchesBy([&](const QString& term) {
        for (const QString& t : texts)
            if (FindPanelTextHolds(t, term)) return true;
        return false;
    });
}

// The panel itself: search box, "Bul" and "Temizle", a close button. Typing applies after a short
// pause (or at once with ApplyDelay 0); Enter applies at once; Esc closes the panel.
class TcxFindPanel : public QWidget {
    Q_OBJECT
public:
    explicit TcxFindPanel(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text); // applies at once
    bool ExtendedSyntax = true;
    bool HighlightSearchResults = true;
    int ApplyDelay = 0; // milliseconds after the last keystroke
    QLineEdit* Edit() const { return fEdit; }
    TFindPanelQuery Query() const { return TFindPanelQuery(Text(), ExtendedSyntax); }

    // Shows the panel with the focus in the search box (or only moves the focus there).
    void ShowAndFocus();
    // Hides it and clears the text; true when it was visible.
    bool Close();

signals:
    void Applied(const QString& text);
    void Closed();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void apply();
    QLineEdit* fEdit;
    QTimer* fTimer;
    QString fApplied;
};
