/*
 * Splits the search text into folded terms, decides which records pass them, and runs the search
 * box that reports new text. Typing, Enter, the buttons, SetText and Close all end in apply(), the
 * one place that emits Applied, and it does so only when the text differs from what it last
 * reported.
 */
#include "platform/ui/FindPanel.h"
#include "platform/ui/TurkishCollation.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

// Scans left to right and ends a quoted term at its closing quote, even with no space after it:
// -"a b"c gives the excluded term "a b" and the plain term "c".
TFindPanelQuery::TFindPanelQuery(const QString& text, bool extendedSyntax) {
    if (!extendedSyntax) {
        const QString t = text.trimmed();
        if (!t.isEmpty()) fAny.push_back(TurkishCollation::Fold(t));
        return;
    }
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && text.at(i).isSpace())
            ++i;
        if (i >= n) break;
        // Stays a null character for a plain term. Just one sign is consumed, so +-x requires the
        // text "-x".
        QChar sign;
        if (text.at(i) == u'+' || text.at(i) == u'-') sign = text.at(i++);
        QString term;
        if (i < n && text.at(i) == u'"') {
            const qsizetype close = text.indexOf(u'"', i + 1);
            // An unclosed quote runs to the end of the text, so a phrase works while it is still
            // being typed.
            const qsizetype end = close < 0 ? n : close;
            term = text.mid(i + 1, end - i - 1);
            i = close < 0 ? n : close + 1;
        } else {
            const qsizetype start = i;
            while (i < n && !text.at(i).isSpace())
                ++i;
            term = text.mid(start, i - start);
        }
        if (term.isEmpty()) continue; // a lone sign or "" searches nothing
        const QString folded = TurkishCollation::Fold(term);
        if (sign == u'+')
            fAll.push_back(folded);
        else if (sign == u'-')
            fNone.push_back(folded);
        else
            fAny.push_back(folded);
    }
}

bool FindPanelTextHolds(const QString& text, const QString& foldedTerm) {
    return TurkishCollation::ContainsFolded(text, foldedTerm);
}

// Each term is asked about separately, so with Matches() two required terms may be found in
// different cells of a record.
bool TFindPanelQuery::MatchesBy(const std::function<bool(const QString&)>& recordHolds) const {
    for (const QString& t : fAll)
        if (!recordHolds(t)) return false;
    for (const QString& t : fNone)
        if (recordHolds(t)) return false;
    // With only signed terms, surviving both loops is enough; an empty query passes every record.
    if (fAny.empty()) return true;
    for (const QString& t : fAny)
        if (recordHolds(t)) return true;
    return false;
}

std::vector<QString> TFindPanelQuery::HighlightTerms() const {
    std::vector<QString> r = fAny;
    r.insert(r.end(), fAll.begin(), fAll.end());
    return r;
}

// ---- the panel -------------------------------------------------------------------------------

TcxFindPanel::TcxFindPanel(QWidget* parent) : QWidget(parent) {
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(4, 3, 4, 3);
    lay->setSpacing(4);
    auto* close = new QToolButton(this);
    close->setText(QStringLiteral("✕"));
    close->setAutoRaise(true);
    close->setToolTip(QStringLiteral("Kapat"));
    fEdit = new QLineEdit(this);
    fEdit->setPlaceholderText(QStringLiteral("Aranacak metni giriniz..."));
    fEdit->setClearButtonEnabled(false);
    fEdit->installEventFilter(this);
    auto* find = new QPushButton(QStringLiteral("Bul"), this);
    auto* clear = new QPushButton(QStringLiteral("Temizle"), this);
    // The buttons take no focus, so a click leaves it in the search box, where Close() looks for
    // it.
    find->setFocusPolicy(Qt::NoFocus);
    clear->setFocusPolicy(Qt::NoFocus);
    close->setFocusPolicy(Qt::NoFocus);
    lay->addWidget(close);
    lay->addWidget(fEdit, 1);
    lay->addWidget(find);
    lay->addWidget(clear);
    fTimer = new QTimer(this);
    fTimer->setSingleShot(true);
    connect(fTimer, &QTimer::timeout, this, &TcxFindPanel::apply);
    // textEdited fires for user edits only, not for setText(), which is why SetText() calls
    // apply() itself.
    connect(fEdit, &QLineEdit::textEdited, this, [this] {
        if (ApplyDelay <= 0)
            apply();
        else
            fTimer->start(ApplyDelay);
    });
    connect(find, &QPushButton::clicked, this, &TcxFindPanel::apply);
    connect(clear, &QPushButton::clicked, this, [this] { SetText(QString()); });
    connect(close, &QToolButton::clicked, this, [this] { Close(); });
    setVisible(false);
}

QString TcxFindPanel::Text() const {
    return fEdit->text();
}

void TcxFindPanel::SetText(const QString& text) {
    fEdit->setText(text);
    apply();
}

void TcxFindPanel::apply() {
    // Drops a pending delayed run, since this call already covers the current text.
    fTimer->stop();
    const QString t = fEdit->text();
    if (t == fApplied) return;
    // Stored before the signal, so a slot that sets the same text again does not emit a second
    // time.
    fApplied = t;
    emit Applied(t);
}

void TcxFindPanel::ShowAndFocus() {
    setVisible(true);
    fEdit->setFocus(Qt::ShortcutFocusReason);
    fEdit->selectAll();
}

bool TcxFindPanel::Close() {
    const bool was = isVisible();
    // Read before hiding, because a hidden widget loses the focus.
    const bool hadFocus = fEdit->hasFocus();
    setVisible(false);
    // Runs even if the panel was already hidden; Applied for the cleared text comes before Closed.
    SetText(QString());
    if (was) emit Closed();
    if (hadFocus && parentWidget()) parentWidget()->setFocus(Qt::OtherFocusReason);
    return was;
}

// Returning true consumes the key, so Esc and Enter do not travel on to the surrounding window.
bool TcxFindPanel::eventFilter(QObject* o, QEvent* e) {
    if (o == fEdit && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) {
            Close();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            apply();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}
