// Text editors with buttons, the mask and hyperlink editors, and the editors without a line edit.
#include "platform/ui/Editors.h"
#include "platform/ui/TurkishText.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <algorithm>

// --- buttons ---

int TcxCustomTextEditProperties::ButtonIndexByTag(int tag) const {
    // The first button with the tag wins, so a duplicate tag further on is not found. An unknown
    // tag gives -1, which ClickButton ignores and ButtonAction answers with nullptr.
    for (int i = 0; i < Buttons.size(); ++i)
        if (Buttons[i].Tag == tag) return i;
    return -1;
}

QString TcxCustomTextEditProperties::GetDisplayText(const Variant& value) const {
    // Null and empty values are settled before the handler is asked, so OnGetDisplayText does not
    // have to cope with them.
    if (value.isNullOrEmpty()) return Nullstring;
    if (OnGetDisplayText) return OnGetDisplayText(value);
    return value.toString();
}

// With a handler set, editing must start from the stored value and not from its decorated form. If
// the handler turns 5 into "5 pcs", the editor still offers "5", which can be parsed back. Without
// a handler the display text serves for both.
QString TcxCustomTextEditProperties::GetEditText(const Variant& value) const {
    if (!OnGetDisplayText) return GetDisplayText(value);
    return value.isNullOrEmpty() ? Nullstring : value.toString();
}

namespace {

QIcon buttonIcon(const TcxEditButton& b, const QWidget* w) {
    // A glyph button whose icon is null does not stop here. Its text stays empty, so it ends up
    // with the three dots below, as does a text button without a caption.
    if (b.Kind == bkGlyph && !b.Glyph.isNull()) return b.Glyph;
    const int h = 16;
    const qreal dpr = w->devicePixelRatioF();
    QString text = b.Kind == bkText ? b.Caption : QString();
    // Captions may widen the icon beyond 16, with 4 extra for a margin, but it never gets narrower
    // than it is high.
    const int width = text.isEmpty() ? h : qMax(h, w->fontMetrics().horizontalAdvance(text) + 4);
    // The pixmap is allocated in device pixels and then told its ratio, so the drawing below works
    // in logical units. At a ratio of 2, a 16 by 16 icon has 32 by 32 pixels and the coordinates
    // stay the same.
    QPixmap pm(QSize(width, h) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = w->palette().color(QPalette::ButtonText);
    if (b.Kind == bkDown) {
        QPolygonF tri;
        tri << QPointF(4, 6) << QPointF(12, 6) << QPointF(8, 11);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(tri);
    } else if (b.Kind == bkEllipsis || text.isEmpty()) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(3.5 + i * 4.5, 11), 1.3, 1.3);
    } else {
        p.setPen(ink);
        p.setFont(w->font());
        p.drawText(QRect(0, 0, width, h), Qt::AlignCenter, text);
    }
    return QIcon(pm);
}

} // namespace

// ReadOnlyChanged, UpdateButtons and ShowValue run here as this class knows them, because
// overrides of a derived class are not reached while its base is under construction. A derived
// editor that shows its value differently has to call ShowValue again in its own constructor, as
// the mask and hyperlink editors do.
TcxCustomTextEdit::TcxCustomTextEdit(std::unique_ptr<TcxCustomTextEditProperties> p, QWidget* parent,
                                     bool inPlace)
    : TcxCustomEdit(std::move(p), parent, inPlace), fEdit(new QLineEdit(this)) {
    if (inPlace) fEdit->setFrame(false);
    SetInnerWidget(fEdit);
    connect(fEdit, &QLineEdit::textChanged, this, [this] { EditingChanged(); });
    ReadOnlyChanged();
    UpdateButtons();
    ShowValue();
}

// Carries over every property that acts directly on the line edit, not just the read-only flag, so
// it has to run again after a change to alignment, length or password mode.
void TcxCustomTextEdit::ReadOnlyChanged() {
    auto* p = Properties();
    fEdit->setReadOnly(p->ReadOnly);
    fEdit->setAlignment(p->Alignment);
    // Zero or a negative MaxLength means no limit of its own; 32767 is the default of QLineEdit.
    fEdit->setMaxLength(p->MaxLength > 0 ? p->MaxLength : 32767);
    fEdit->setEchoMode(p->Password ? QLineEdit::Password : QLineEdit::Normal);
}

// Rebuilds all actions from Buttons. Hidden and disabled buttons get an action too, so that an
// index into fActions is the same as an index into Buttons; ButtonAction and ClickButton depend on
// that.
void TcxCustomTextEdit::UpdateButtons() {
    for (QAction* a : fActions) {
        fEdit->removeAction(a);
        delete a;
    }
    fActions.clear();
    const auto& buttons = Properties()->Buttons;
    for (int i = 0; i < buttons.size(); ++i) {
        const TcxEditButton& b = buttons[i];
        auto* a = new QAction(buttonIcon(b, this), b.Kind == bkText ? b.Caption : QString(), this);
        a->setToolTip(b.Hint);
        a->setVisible(b.Visible);
        a->setEnabled(b.Enabled);
        // The slot keeps the index and not the button, so after buttons are inserted, removed or
        // reordered UpdateButtons must run before the next click, or an action would click
        // whatever now stands at its old index.
        connect(a, &QAction::triggered, this, [this, i] { ClickButton(i); });
        fEdit->addAction(a, b.LeftAlignment ? QLineEdit::LeadingPosition : QLineEdit::TrailingPosition);
        fActions << a;
    }
}

// A hidden button counts as absent: the result is nullptr for it just as for an index out of
// range.
QAction* TcxCustomTextEdit::ButtonAction(int index) const {
    return index >= 0 && index < fActions.size() && fActions[index]->isVisible() ? fActions[index] : nullptr;
}

void TcxCustomTextEdit::ClickButton(int index) {
    const auto& buttons = Properties()->Buttons;
    // Buttons is read afresh and the range checked again, since the list may have changed after
    // the actions were built. A disabled button or a disabled editor ignores the click, whether it
    // comes from the mouse, the keyboard or code.
    if (index < 0 || index >= buttons.size() || !buttons[index].Enabled || !isEnabled()) return;
    DoButtonClick(index);
}

void TcxCustomTextEdit::DoButtonClick(int index) {
    if (Properties()->OnButtonClick) Properties()->OnButtonClick(this, index);
}

int TcxCustomTextEdit::SelStart() const {
    // QLineEdit reports -1 as selection start when nothing is selected, so the cursor position
    // stands in for it.
    return fEdit->hasSelectedText() ? fEdit->selectionStart() : fEdit->cursorPosition();
}

void TcxCustomTextEdit::SelectAll() {
    fEdit->selectAll();
}

void TcxCustomTextEdit::PasteFromClipboard() {
    fEdit->paste();
}

// Changes the typed character in place, before it reaches the text. It works on one character at a
// time, so only the first character of the upper-cased string is taken.
void TcxCustomTextEdit::DoEditKeyPress(QChar& key) {
    switch (Properties()->CharCase) {
    case ecUpperCase:
        key = EditUpperTR(QString(key)).at(0);
        break;
    case ecLowerCase:
        key = key == u'I' ? u'ı' : key == u'İ' ? u'i' : key.toLower();
        break;
    default:
        break;
    }
}

bool TcxCustomTextEdit::DoEditKeyDown(QKeyEvent* e) {
    // Paste goes through PasteFromClipboard instead of the line edit's own key handling. The key
    // is reported as handled even when the editor is read-only and nothing is pasted.
    if (e->matches(QKeySequence::Paste)) {
        if (!fEdit->isReadOnly()) PasteFromClipboard();
        return true;
    }
    // Enter on the numeric keypad carries KeypadModifier. Without masking it out, Ctrl with that
    // key would fail the exact comparison with ControlModifier.
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && mods == Qt::ControlModifier) {
        const auto& buttons = Properties()->Buttons;
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons[i].Default && buttons[i].Visible) {
                // Only the first visible default button is tried. The key counts as handled even
                // if ClickButton then refuses because the button is disabled.
                ClickButton(i);
                return true;
            }
    }
    return false;
}

TcxCustomEdit* TcxTextEditProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    // The editor receives its own copy of these properties, so what it changes there does not
    // touch the object it was created from. The other CreateEdit methods work the same way.
    return new TcxTextEdit(std::make_unique<TcxTextEditProperties>(*this), parent, inPlace);
}
TcxTextEdit::TcxTextEdit(QWidget* parent, bool inPlace)
    : TcxCustomTextEdit(std::make_unique<TcxTextEditProperties>(), parent, inPlace) {}

// A button editor starts with one ellipsis button that Ctrl+Enter clicks. Copying the properties
// in CreateEdit does not run this constructor, so the copy does not gain a second button.
TcxButtonEditProperties::TcxButtonEditProperties() {
    TcxEditButton b;
    b.Kind = bkEllipsis;
    b.Default = true;
    Buttons << b;
}
TcxCustomEdit* TcxButtonEditProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    return new TcxButtonEdit(std::make_unique<TcxButtonEditProperties>(*this), parent, inPlace);
}
TcxButtonEdit::TcxButtonEdit(QWidget* parent, bool inPlace)
    : TcxCustomTextEdit(std::make_unique<TcxButtonEditProperties>(), parent, inPlace) {}

// --- mask ---

namespace {
// The parts of an extended regular-expression mask: fixed text, a digit (\d) or a piece of
// regular expression that no input mask can carry.
struct TMaskParcasi {
    enum { Sabit, Rakam, Ifade } Tur;
    QString Metin;
};
// Splits the mask from left to right; RegularExpression and QtInputMask both build on the result,
// so they agree on what is fixed text. The mask \d\d'.'\d\d becomes two digits, the fixed text "."
// and two more digits. Spaces outside quotes vanish, those inside quotes are kept.
QList<TMaskParcasi> genisMaskeParcalari(const QString& m) {
    QList<TMaskParcasi> r;
    for (int i = 0; i < m.size(); ++i) {
        const QChar c = m[i];
        if (c == u'\'') {
            const int son = m.indexOf(u'\'', i + 1);
            // An opening quote without a partner takes the whole rest of the mask as fixed text
            // and ends the split. An empty pair of quotes adds nothing.
            const QString sabit = m.mid(i + 1, son < 0 ? -1 : son - i - 1);
            if (!sabit.isEmpty()) r.append({TMaskParcasi::Sabit, sabit});
            if (son < 0) break;
            // Leaves i on the closing quote; the loop's own step then moves past it, so it is not
            // taken for a new opening quote.
            i = son;
        } else if (c.isSpace()) {
            continue; // spacing of the mask only
        } else if (c == u'\\' && i + 1 < m.size()) {
            // A backslash uses up the next character as well. \d is a digit, a backslash with
            // another letter or number stays a piece of regular expression, and with anything else
            // it makes that character fixed text. A lone backslash at the end of the mask does not
            // come here and becomes fixed text itself.
            const QChar s = m[++i];
            if (s == u'd')
                r.append({TMaskParcasi::Rakam, QStringLiteral("\\d")});
            else if (s.isLetterOrNumber())
                r.append({TMaskParcasi::Ifade, u'\\' + QString(s)});
            else
                r.append({TMaskParcasi::Sabit, QString(s)});
        } else if (QStringLiteral("[](){}|*+?.^$").contains(c)) {
            // Each operator becomes a piece of its own. They come out in mask order, so joining
            // them again in RegularExpression restores the expression.
            r.append({TMaskParcasi::Ifade, QString(c)});
        } else {
            r.append({TMaskParcasi::Sabit, QString(c)});
        }
    }
    return r;
}
} // namespace

// Only the extended kind is rewritten: fixed text is escaped, digits and expression pieces go in
// unchanged. \d\d'.'\d\d gives \d\d\.\d\d, where the dot matches only a dot.
QString TcxMaskEditProperties::RegularExpression() const {
    if (MaskKind != emkRegExprEx) return EditMask;
    QString r;
    for (const TMaskParcasi& p : genisMaskeParcalari(EditMask))
        r += p.Tur == TMaskParcasi::Sabit ? QRegularExpression::escape(p.Metin) : p.Metin;
    return r;
}

// Translates the mask into the form QLineEdit understands. An empty result means that no input
// mask applies, and the callers test for that to fall back to a pattern check or to plain text.
QString TcxMaskEditProperties::QtInputMask() const {
    if (MaskKind == emkRegExprEx && !EditMask.isEmpty()) {
        QString out;
        for (const TMaskParcasi& p : genisMaskeParcalari(EditMask)) {
            // One piece that an input mask cannot express rules out the mask as a whole. The
            // editor then accepts free typing, and ParseText checks the finished text against the
            // pattern.
            if (p.Tur == TMaskParcasi::Ifade) return QString();
            if (p.Tur == TMaskParcasi::Rakam) {
                out += u'9';
                continue;
            }
            for (QChar c : p.Metin) {
                // Fixed characters that Qt would read as mask letters need a backslash.
                // \d\d'.'\d\d needs none and becomes 99.99;_ while a fixed A would be written as
                // \A.
                if (QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\;").contains(c)) out += u'\\';
                out += c;
            }
        }
        return out + QStringLiteral(";_");
    }
    if (MaskKind != emkStandard || EditMask.isEmpty()) return QString();
    // A standard mask has up to three parts split by semicolons: the mask, the flag read by
    // SaveLiterals and the blank character. 00/00;0;_ therefore comes out as 99/99;_ from this
    // method.
    const QStringList parts = EditMask.split(u';');
    const QString m = parts.value(0);
    QString out;
    for (int i = 0; i < m.size(); ++i) {
        const QChar c = m[i];
        switch (c.unicode()) {
        case '\\':
            // An escaped character stays an escaped literal and uses up two characters of the
            // mask. A single backslash at the very end is dropped.
            if (i + 1 < m.size()) out += u'\\' + QString(m[++i]);
            break;
        case '0':
            // The two digit codes swap their meaning: 0 is a required digit in the standard mask,
            // which Qt writes as 9, and 9 is an optional one, which Qt writes as 0. Copying them
            // unchanged would reverse which digits must be filled.
            out += u'9';
            break;
        case '9':
            out += u'0';
            break;
        case 'L':
            out += u'A';
            break;
        case 'l':
            out += u'a';
            break;
        case 'A':
            out += u'N';
            break;
        case 'a':
            out += u'n';
            break;
        case 'C':
            out += u'X';
            break;
        case 'c':
            out += u'x';
            break;
        case '#':
            out += u'#';
            break;
        case '>':
            out += u'>';
            break;
        case '<':
            out += u'<';
            break;
        case '!':
            // Left out on purpose, because Qt reads this character as the end of case conversion.
            break;
        default:
            // Characters Qt would read as mask letters are literals here.
            if (QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\").contains(c)) out += u'\\';
            out += c;
        }
    }
    // Just the first character of the third part counts. If that part is missing or empty, the
    // blank is a space.
    const QString blank = parts.size() > 2 && !parts[2].isEmpty() ? parts[2].left(1) : QStringLiteral(" ");
    return out + u';' + blank;
}

// Literals are saved unless the second part is exactly "0". A mask without a second part therefore
// saves them.
bool TcxMaskEditProperties::SaveLiterals() const {
    const QStringList parts = EditMask.split(u';');
    return parts.size() < 2 || parts[1] != QLatin1String("0");
}

namespace {
// The positions of a standard mask that take input, in the order of the displayed text.
QList<bool> inputPositions(const QString& qtMask) {
    QList<bool> r;
    const QString m = qtMask.section(u';', 0, 0);
    for (int i = 0; i < m.size(); ++i) {
        const QChar c = m[i];
        if (c == u'\\') {
            ++i;
            r << false;
        } else if (QStringLiteral("AaNnXx90Dd#HhBb").contains(c)) {
            r << true;
        } else if (c != u'>' && c != u'<' && c != u'!') {
            r << false;
        }
    }
    return r;
}
// Takes the first character after the first semicolon, or a space if nothing follows, which is
// also Qt's default blank.
QChar blankOf(const QString& qtMask) {
    const QString b = qtMask.section(u';', 1);
    return b.isEmpty() ? QChar(u' ') : b[0];
}
} // namespace

// Tries three ways in order: an extended mask holding no digit, then a pattern check for both
// regular-expression kinds, then the position check for standard masks. A field in which nothing
// was typed becomes null and is not an error, even where the mask has required positions.
bool TcxMaskEditProperties::ParseText(const QString& text, Variant& value, QString& error) const {
    // Such an input mask takes input only at its digits, so text without a digit holds nothing but
    // literals and blanks. This must come before the pattern check, which would reject the
    // untouched field.
    if (MaskKind == emkRegExprEx && !EditMask.isEmpty() && !QtInputMask().isEmpty() &&
        std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) {
        value = Variant::null(); // only the fixed text: nothing typed
        return true;
    }
    // The pattern is anchored, so the whole text has to match and not just a part of it. For \d\d
    // the text "12" passes and "123" fails. Empty text skips the check and becomes null.
    if ((MaskKind == emkRegExpr || MaskKind == emkRegExprEx) && !EditMask.isEmpty()) {
        if (!text.isEmpty() && !QRegularExpression(QRegularExpression::anchoredPattern(RegularExpression()))
                                    .match(text)
                                    .hasMatch()) {
            error = QStringLiteral("Girilen değer geçersizdir.");
            return false;
        }
        value = text.isEmpty() ? Variant::null() : Variant(text);
        return true;
    }
    // An empty result here means there is no mask to enforce, so the ordinary text rules decide.
    const QString qm = QtInputMask();
    if (qm.isEmpty()) return TcxCustomTextEditProperties::ParseText(text, value, error);
    const QList<bool> pos = inputPositions(qm);
    const QChar blank = blankOf(qm);
    const QString m = qm.section(u';', 0, 0);
    // Required positions (upper-case letters and 9 in Qt's form) must be filled.
    QList<bool> required;
    // Walks the mask by the same rules as inputPositions, so that required[i] and pos[i] speak of
    // the same displayed character. A change to one walk has to be made in the other too.
    for (int i = 0; i < m.size(); ++i) {
        const QChar c = m[i];
        if (c == u'\\') {
            ++i;
            required << false;
        } else if (QStringLiteral("AaNnXx90Dd#HhBb").contains(c)) {
            required << (c.isUpper() || c == u'9');
        } else if (c != u'>' && c != u'<' && c != u'!') {
            required << false;
        }
    }
    QString input;
    bool any = false, missing = false;
    for (int i = 0; i < pos.size(); ++i) {
        const QChar c = i < text.size() ? text[i] : blank;
        // A space counts as unfilled as well as the blank character, so spaces typed into a mask
        // neither fill a required position nor make the field non-empty. Text shorter than the
        // mask is treated as if blanks followed.
        const bool filled = c != blank && c != u' ';
        if (pos[i]) {
            if (filled) {
                any = true;
                input += c;
            } else if (required[i]) {
                missing = true;
            }
        }
    }
    // Has to be decided before missing is looked at. An untouched field has its required positions
    // open too, yet it should give null and not the message below.
    if (!any) {
        value = Variant::null();
        return true;
    }
    // IgnoreMaskBlank lets a partly filled field through; without it one open required position
    // rejects the text and value is left as it was.
    if (missing && !IgnoreMaskBlank) {
        error = QStringLiteral("Girilen değer eksik veya geçersizdir.");
        return false;
    }
    // With the mask 00.00;0;_ and the text 12.34 the stored value is 1234; with 1 as the second
    // part it is 12.34.
    value = SaveLiterals() ? Variant(text) : Variant(input);
    return true;
}

// The counterpart of ParseText for masks that store no literals. With 00.00;0;_ the stored 1234 is
// shown as 12.34. Values stored with their literals, empty values and unmasked fields need no
// rebuilding.
QString TcxMaskEditProperties::GetDisplayText(const Variant& value) const {
    const QString qm = QtInputMask();
    if (qm.isEmpty() || SaveLiterals() || value.isNullOrEmpty())
        return TcxCustomTextEditProperties::GetDisplayText(value);
    // Put the stored characters back between the literals.
    const QString v = value.toString();
    const QString m = qm.section(u';', 0, 0);
    QString out;
    int k = 0;
    for (int i = 0; i < m.size(); ++i) {
        const QChar c = m[i];
        if (c == u'\\') {
            if (i + 1 < m.size()) out += m[++i];
        } else if (QStringLiteral("AaNnXx90Dd#HhBb").contains(c)) {
            // k moves only at input positions, while i runs over the mask. A value that is too
            // short is filled up with spaces, and characters beyond the last position are not
            // shown.
            out += k < v.size() ? v[k++] : QChar(u' ');
        } else if (c != u'>' && c != u'<' && c != u'!') {
            out += c;
        }
    }
    return out;
}

TcxCustomEdit* TcxMaskEditProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    return new TcxMaskEdit(std::make_unique<TcxMaskEditProperties>(*this), parent, inPlace);
}
TcxMaskEdit::TcxMaskEdit(QWidget* parent, bool inPlace)
    : TcxMaskEdit(std::make_unique<TcxMaskEditProperties>(), parent, inPlace) {}
// The base constructor has already shown the value, but without a mask, so the mask is set here as
// soon as the line edit exists.
TcxMaskEdit::TcxMaskEdit(std::unique_ptr<TcxMaskEditProperties> p, QWidget* parent, bool inPlace)
    : TcxCustomTextEdit(std::move(p), parent, inPlace) {
    UpdateMask();
}
// Has to run after any change to the mask properties. Setting a mask makes QLineEdit refit its
// text to it, so the value is written again afterwards.
void TcxMaskEdit::UpdateMask() {
    LineEdit()->setInputMask(Properties()->QtInputMask());
    ShowValue();
}
// After a click in a masked field the caret is pulled back to the place where typing should go on,
// instead of staying among the blanks. In a field showing 1_.__ a click at the end puts it at 1.
// The result of the inherited filter is returned unchanged, so the click itself is not swallowed.
bool TcxMaskEdit::eventFilter(QObject* o, QEvent* e) {
    const bool sonuc = TcxCustomTextEdit::eventFilter(o, e);
    QLineEdit* le = LineEdit();
    if (o == le && (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonDblClick) &&
        !le->inputMask().isEmpty() && !le->hasSelectedText()) {
        // The input positions of the mask, and its blank character.
        const QString qm = le->inputMask();
        const QString m = qm.section(u';', 0, 0);
        const QString b = qm.section(u';', 1);
        // A mask without a part after the semicolon uses a space as its blank.
        const QChar bos = b.isEmpty() ? QChar(u' ') : b[0];
        QList<bool> giris;
        for (int i = 0; i < m.size(); ++i) {
            const QChar c = m[i];
            if (c == u'\\') {
                ++i;
                giris << false;
            } else if (QStringLiteral("AaNnXx90Dd#HhBb").contains(c)) {
                giris << true;
            } else if (c != u'>' && c != u'<' && c != u'!') {
                giris << false;
            }
        }
        // displayText keeps the blanks, which text() leaves out, so its indexes match the entries
        // of giris.
        const QString gorunen = le->displayText();
        int son = 0; // after the last filled input position
        for (int i = 0; i < giris.size() && i < gorunen.size(); ++i)
            if (giris[i] && gorunen[i] != bos) son = i + 1;
        // Literals right after the last filled position are skipped, so the caret stands where the
        // next character goes. For 12.__ it moves from 2 to 3, behind the dot.
        while (son < giris.size() && !giris[son])
            ++son;
        // The caret is only ever moved back. A click inside the filled part stays where it is, so
        // typed characters can be corrected.
        if (le->cursorPosition() > son) le->setCursorPosition(son);
    }
    return sonuc;
}

// An empty masked field still displays literals and blanks, so the caret is set to the start
// explicitly.
void TcxMaskEdit::ShowValue() {
    TcxCustomEdit::ShowValue();
    if (!LineEdit()->inputMask().isEmpty() && EditValue().isNullOrEmpty()) LineEdit()->setCursorPosition(0);
}

// --- hyperlink ---

QString TcxHyperLinkEditProperties::LinkOf(const QString& text) const {
    const QString t = text.trimmed();
    if (t.isEmpty()) return t;
    // Text that already begins with a scheme, such as mailto:, is left as it is. The colon alone
    // is enough, no slashes are needed.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    // The prefix is compared without regard to case, so a link typed in capitals does not get it
    // twice.
    if (scheme.match(t).hasMatch() || t.startsWith(Prefix, Qt::CaseInsensitive)) return t;
    return Prefix + t;
}

// Draws the display text itself, underlined and in the palette's link colour, 2 pixels in from
// both sides. The painter is saved and restored so that font and pen do not leak into what is
// painted next.
bool TcxHyperLinkEditProperties::PaintValue(QPainter* painter, const QRect& rect, const QPalette& palette,
                                            const Variant& value) const {
    QFont f = painter->font();
    f.setUnderline(true);
    painter->save();
    painter->setFont(f);
    painter->setPen(palette.color(QPalette::Link));
    painter->drawText(rect.adjusted(2, 0, -2, 0), int(Alignment), GetDisplayText(value));
    painter->restore();
    return true;
}

TcxCustomEdit* TcxHyperLinkEditProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    return new TcxHyperLinkEdit(std::make_unique<TcxHyperLinkEditProperties>(*this), parent, inPlace);
}
TcxHyperLinkEdit::TcxHyperLinkEdit(QWidget* parent, bool inPlace)
    : TcxHyperLinkEdit(std::make_unique<TcxHyperLinkEditProperties>(), parent, inPlace) {}
TcxHyperLinkEdit::TcxHyperLinkEdit(std::unique_ptr<TcxHyperLinkEditProperties> p, QWidget* parent,
                                   bool inPlace)
    : TcxCustomTextEdit(std::move(p), parent, inPlace) {
    LineEdit()->installEventFilter(this);
    // The base constructor used the inherited ShowValue, so underline and link colour appear only
    // through this second call.
    ShowValue();
}
// An empty value is not underlined. The colour is taken from the editor's own palette each time,
// so a changed palette takes effect the next time the value is shown.
void TcxHyperLinkEdit::ShowValue() {
    TcxCustomEdit::ShowValue();
    QFont f = LineEdit()->font();
    f.setUnderline(!EditValue().isNullOrEmpty());
    LineEdit()->setFont(f);
    QPalette pal = LineEdit()->palette();
    pal.setColor(QPalette::Text, palette().color(QPalette::Link));
    LineEdit()->setPalette(pal);
}
// Follows the text now in the editor, which may not be stored yet. A handler that sets handled to
// true keeps the link from being opened on the desktop; one that leaves it false only observes.
void TcxHyperLinkEdit::Open() {
    const QString link = Properties()->LinkOf(EditText());
    if (link.isEmpty()) return;
    bool handled = false;
    if (Properties()->OnStartClick) Properties()->OnStartClick(this, link, handled);
    // In strict mode QUrl does not repair malformed text but yields an invalid URL.
    if (!handled) QDesktopServices::openUrl(QUrl(link, QUrl::StrictMode));
}
// A double click opens the link and is swallowed, so the line edit does not select a word. A
// release is passed on in any case, which keeps the line edit's mouse handling complete.
bool TcxHyperLinkEdit::eventFilter(QObject* o, QEvent* e) {
    if (o == LineEdit()) {
        if (e->type() == QEvent::MouseButtonDblClick) {
            Open();
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(e);
            // Without SingleClick a plain left click only places the caret, and Ctrl is needed to
            // follow the link.
            if (m->button() == Qt::LeftButton &&
                (Properties()->SingleClick || (m->modifiers() & Qt::ControlModifier)))
                Open();
        }
    }
    return TcxCustomEdit::eventFilter(o, e);
}

// --- check box ---

Qt::CheckState TcxCheckBoxProperties::StateOf(const Variant& value) const {
    // Grayed is given out only if AllowGrayed is set; otherwise null, empty and unrecognised
    // values all count as unchecked.
    if (value.isNullOrEmpty()) return AllowGrayed ? Qt::PartiallyChecked : Qt::Unchecked;
    // The configured values are compared before the value is read as a number or boolean. With 0
    // as ValueChecked and 1 as ValueUnchecked, 0 is checked, although toBool would say the
    // opposite.
    if (value == ValueChecked) return Qt::Checked;
    if (value == ValueUnchecked) return Qt::Unchecked;
    if (value.isNumeric() || value.type() == varBoolean) return value.toBool() ? Qt::Checked : Qt::Unchecked;
    return AllowGrayed ? Qt::PartiallyChecked : Qt::Unchecked;
}
QString TcxCheckBoxProperties::GetDisplayText(const Variant& value) const {
    const auto s = StateOf(value);
    return s == Qt::Checked ? DisplayChecked : s == Qt::Unchecked ? DisplayUnchecked : QString();
}
// The reverse of GetDisplayText. It cannot fail: text matching neither caption gives null where
// grayed is allowed and ValueUnchecked where it is not.
bool TcxCheckBoxProperties::ParseText(const QString& text, Variant& value, QString&) const {
    if (text == DisplayChecked)
        value = ValueChecked;
    else if (text == DisplayUnchecked)
        value = ValueUnchecked;
    else
        value = AllowGrayed ? Variant::null() : ValueUnchecked;
    return true;
}
// Paints the indicator alone, without creating a QCheckBox, and takes its look from the
// application style because no widget is at hand.
bool TcxCheckBoxProperties::PaintValue(QPainter* painter, const QRect& rect, const QPalette& palette,
                                       const Variant& value) const {
    QStyleOptionButton opt;
    opt.palette = palette;
    opt.state = QStyle::State_Enabled;
    const auto s = StateOf(value);
    opt.state |= s == Qt::Checked     ? QStyle::State_On
                 : s == Qt::Unchecked ? QStyle::State_Off
                                      : QStyle::State_NoChange;
    QStyle* st = QApplication::style();
    const int w = st->pixelMetric(QStyle::PM_IndicatorWidth), h = st->pixelMetric(QStyle::PM_IndicatorHeight);
    // The horizontal part of Alignment is kept and the vertical part replaced by centring. If no
    // horizontal flag is set, the box is centred both ways.
    opt.rect = QStyle::alignedRect(Qt::LeftToRight,
                                   Alignment & Qt::AlignHorizontal_Mask
                                       ? (Alignment & ~Qt::AlignVertical_Mask) | Qt::AlignVCenter
                                       : Qt::AlignCenter,
                                   QSize(w, h), rect);
    st->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, painter);
    return true;
}
TcxCustomEdit* TcxCheckBoxProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    return new TcxCheckBox(std::make_unique<TcxCheckBoxProperties>(*this), parent, inPlace);
}

TcxCheckBox::TcxCheckBox(QWidget* parent, bool inPlace)
    : TcxCheckBox(std::make_unique<TcxCheckBoxProperties>(), parent, inPlace) {}
TcxCheckBox::TcxCheckBox(std::unique_ptr<TcxCheckBoxProperties> p, QWidget* parent, bool inPlace)
    : TcxCustomEdit(std::move(p), parent, inPlace), fBox(new QCheckBox(this)) {
    SetInnerWidget(fBox);
    fBox->setText(Properties()->Caption);
    fBox->setTristate(Properties()->AllowGrayed);
    connect(fBox, &QCheckBox::stateChanged, this, [this] {
        // fShowing marks changes made by ShowValue and SetEditText. Without the test, showing a
        // value would be reported as a choice by the user.
        if (fShowing) return;
        ChoiceMade(EditText());
    });
    ReadOnlyChanged();
    ShowValue();
}
// Reads the stored value, whereas EditText and CurrentDisplayValue read the box as it stands on
// screen.
Qt::CheckState TcxCheckBox::State() const {
    return Properties()->StateOf(EditValue());
}
void TcxCheckBox::SetChecked(bool v) {
    SetEditValue(v ? Properties()->ValueChecked : Properties()->ValueUnchecked);
}
QString TcxCheckBox::EditText() const {
    const auto s = fBox->checkState();
    return s == Qt::Checked     ? Properties()->DisplayChecked
           : s == Qt::Unchecked ? Properties()->DisplayUnchecked
                                : QString();
}
// Changes just the box and not the stored value. The text goes through ParseText and StateOf, so
// unknown text ends up grayed or unchecked instead of failing.
void TcxCheckBox::SetEditText(const QString& text) {
    Variant v;
    QString err;
    Properties()->ParseText(text, v, err);
    fShowing = true;
    fBox->setCheckState(Properties()->StateOf(v));
    fShowing = false;
}
void TcxCheckBox::ShowValue() {
    fShowing = true;
    fBox->setText(Properties()->Caption);
    // Set before the state on every showing, so a change of AllowGrayed takes effect without
    // rebuilding the editor.
    fBox->setTristate(Properties()->AllowGrayed);
    fBox->setCheckState(State());
    fShowing = false;
}
Variant TcxCheckBox::CurrentDisplayValue() const {
    const auto s = fBox->checkState();
    return s == Qt::Checked     ? Properties()->ValueChecked
           : s == Qt::Unchecked ? Properties()->ValueUnchecked
                                : Variant::null();
}
void TcxCheckBox::ReadOnlyChanged() {
    // A QCheckBox has no read-only mode, so mouse events are let through it. The space key is
    // stopped separately in DoEditKeyDown; both are needed.
    fBox->setAttribute(Qt::WA_TransparentForMouseEvents, ReadOnly());
}
bool TcxCheckBox::DoEditKeyDown(QKeyEvent* e) {
    return ReadOnly() && e->key() == Qt::Key_Space; // a read-only box does not toggle
}

// --- radio group ---

int TcxRadioGroupProperties::IndexOfValue(const Variant& value) const {
    // An empty value selects nothing, and -1 is also the answer for a value no item has. If two
    // items share a value, the first one is found.
    if (value.isNullOrEmpty()) return -1;
    for (int i = 0; i < Items.size(); ++i)
        if (ValueOf(i) == value) return i;
    return -1;
}
Variant TcxRadioGroupProperties::ValueOf(int index) const {
    if (index < 0 || index >= Items.size()) return Variant::null();
    // An item without a value of its own is stored as its index, so the third item gives 2.
    // Inserting an item before such an item therefore changes what stored values mean. Explicit
    // values should not repeat those indexes, since IndexOfValue stops at the first match.
    return Items[index].Value.isNullOrEmpty() ? Variant(index) : Items[index].Value;
}
QString TcxRadioGroupProperties::GetDisplayText(const Variant& value) const {
    const int i = IndexOfValue(value);
    return i < 0 ? QString() : Items[i].Caption;
}
TcxCustomEdit* TcxRadioGroupProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    return new TcxRadioGroup(std::make_unique<TcxRadioGroupProperties>(*this), parent, inPlace);
}
TcxRadioGroup::TcxRadioGroup(QWidget* parent, bool inPlace)
    : TcxRadioGroup(std::make_unique<TcxRadioGroupProperties>(), parent, inPlace) {}
TcxRadioGroup::TcxRadioGroup(std::unique_ptr<TcxRadioGroupProperties> p, QWidget* parent, bool inPlace)
    : TcxCustomEdit(std::move(p), parent, inPlace), fBox(new QGroupBox(this)),
      fGroup(new QButtonGroup(this)) {
    SetInnerWidget(fBox);
    fBox->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(nullptr);
    // Constructing the layout with fBox as parent installs it there. UpdateItems fetches it back
    // through fBox->layout() and casts it, so it has to exist first.
    new QGridLayout(fBox);
    connect(fGroup, &QButtonGroup::idToggled, this, [this](int, bool on) {
        // Switching from one button to another toggles both, so only the one going on is reported,
        // and that gives one choice per click. Changes made by ShowValue are left out.
        if (on && !fShowing) ChoiceMade(QString());
    });
    UpdateItems();
}
// Builds the buttons anew from Items and must run again after Items, Columns or Caption change.
// The button id is the item index, and ShowValue, Button and CurrentDisplayValue rely on that.
void TcxRadioGroup::UpdateItems() {
    for (QAbstractButton* b : fGroup->buttons()) {
        fGroup->removeButton(b);
        delete b;
    }
    auto* grid = static_cast<QGridLayout*>(fBox->layout());
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    fBox->setTitle(Properties()->Caption);
    const auto& items = Properties()->Items;
    const int cols = qMax(1, Properties()->Columns);
    // Rounds up, so that a partly filled last column has room: 5 items in 2 columns give (5 + 1) /
    // 2 = 3 rows.
    const int rows = (int(items.size()) + cols - 1) / cols;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i].Caption, fBox);
        fGroup->addButton(b, i);
        // Items run down a column before going on to the next. With 3 rows, item 3 lands in row 0
        // of column 1 and item 4 in row 1.
        grid->addWidget(b, i % qMax(1, rows), i / qMax(1, rows));
        WatchWidget(b);
    }
    if (!items.isEmpty()) setFocusProxy(fGroup->button(0));
    // New buttons start out clickable and unchecked, so the read-only state and the value have to
    // be applied to them again.
    ReadOnlyChanged();
    ShowValue();
}
// Gives nullptr for an index that has no button.
QRadioButton* TcxRadioGroup::Button(int i) const {
    return qobject_cast<QRadioButton*>(fGroup->button(i));
}
int TcxRadioGroup::ItemIndex() const {
    return Properties()->IndexOfValue(EditValue());
}
// An index out of range stores null, which clears the selection.
void TcxRadioGroup::SetItemIndex(int i) {
    SetEditValue(Properties()->ValueOf(i));
}
void TcxRadioGroup::ShowValue() {
    fShowing = true;
    const int i = ItemIndex();
    // An exclusive group refuses to uncheck its checked button, so a value that matches no item
    // could not clear the group. Exclusivity is lifted while the states are set and restored right
    // after.
    fGroup->setExclusive(false);
    for (QAbstractButton* b : fGroup->buttons())
        b->setChecked(fGroup->id(b) == i);
    fGroup->setExclusive(true);
    // Keyboard focus goes to the checked button. With none checked, the previous focus proxy
    // stays.
    if (i >= 0) setFocusProxy(fGroup->button(i));
    fShowing = false;
}
Variant TcxRadioGroup::CurrentDisplayValue() const {
    // With no button checked the id is -1, and ValueOf turns that into null.
    return Properties()->ValueOf(fGroup->checkedId());
}
void TcxRadioGroup::ReadOnlyChanged() {
    for (QAbstractButton* b : fGroup->buttons())
        b->setAttribute(Qt::WA_TransparentForMouseEvents, ReadOnly());
}

// --- label ---

TcxCustomEdit* TcxLabelProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    return new TcxLabel(std::make_unique<TcxLabelProperties>(*this), parent, inPlace);
}
TcxLabel::TcxLabel(QWidget* parent, bool inPlace)
    : TcxLabel(std::make_unique<TcxLabelProperties>(), parent, inPlace) {}
TcxLabel::TcxLabel(std::unique_ptr<TcxLabelProperties> p, QWidget* parent, bool inPlace)
    : TcxCustomEdit(std::move(p), parent, inPlace), fLabel(new TurkishText::Label(this)) {
    SetInnerWidget(fLabel);
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(nullptr);
    // The value is shown as it is. With automatic detection, text that looks like markup would be
    // rendered instead.
    fLabel->setTextFormat(Qt::PlainText);
    auto* lp = static_cast<TcxLabelProperties*>(Properties());
    fLabel->setWordWrap(lp->WordWrap);
    fLabel->setAlignment(lp->Alignment);
}
QString TcxLabel::EditText() const {
    return fLabel->text();
}
void TcxLabel::SetEditText(const QString& text) {
    fLabel->setText(text);
}

// --- image ---

namespace {
// Null, empty and undecodable values all give a null pixmap, which callers must test for. The
// format is recognised from the bytes themselves.
QPixmap pixmapOf(const Variant& v) {
    QPixmap pm;
    if (!v.isNullOrEmpty()) pm.loadFromData(v.toBytes());
    return pm;
}
// With Stretch the image fills the rectangle, or the largest part of it that keeps the ratio: 100
// by 50 in 200 by 200 becomes 200 by 100. Without Stretch it is never enlarged, only shrunk in
// proportion when too big, whatever Proportional says: 400 by 200 in 100 by 100 becomes 100 by 50.
QRect placeImage(const QSize& img, const QRect& r, const TcxImageProperties& p) {
    QSize s = img;
    if (p.Stretch)
        s = p.Proportional ? img.scaled(r.size(), Qt::KeepAspectRatio) : r.size();
    else if (img.width() > r.width() || img.height() > r.height())
        s = img.scaled(r.size(), Qt::KeepAspectRatio);
    if (p.Center) return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, s, r);
    return QRect(r.topLeft(), s);
}
} // namespace

QString TcxImageProperties::GetDisplayText(const Variant& value) const {
    return value.isNullOrEmpty() ? QString() : QStringLiteral("(Resim)");
}
bool TcxImageProperties::PaintValue(QPainter* painter, const QRect& rect, const QPalette&,
                                    const Variant& value) const {
    // The stored bytes are decoded on every paint. An empty or unreadable image paints nothing,
    // yet the cell still counts as painted.
    const QPixmap pm = pixmapOf(value);
    if (!pm.isNull()) painter->drawPixmap(placeImage(pm.size(), rect, *this), pm);
    return true;
}
TcxCustomEdit* TcxImageProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    return new TcxImage(std::make_unique<TcxImageProperties>(*this), parent, inPlace);
}
TcxImage::TcxImage(QWidget* parent, bool inPlace)
    : TcxImage(std::make_unique<TcxImageProperties>(), parent, inPlace) {}
TcxImage::TcxImage(std::unique_ptr<TcxImageProperties> p, QWidget* parent, bool inPlace)
    : TcxCustomEdit(std::move(p), parent, inPlace) {
    // There is no inner widget here, so the editor watches itself.
    WatchWidget(this);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}
QPixmap TcxImage::Picture() const {
    return pixmapOf(EditValue());
}
// The picture is stored as PNG bytes, which keeps pixels and transparency, and pixmapOf reads them
// back. A null pixmap stores null, so an absent picture is not kept as an empty byte array.
// ReadOnly is tested in the paste and clear commands, not here.
void TcxImage::SetPicture(const QPixmap& pm) {
    if (pm.isNull()) {
        SetEditValue(Variant::null());
        return;
    }
    QByteArray bytes;
    // The buffer writes straight into bytes, so the array is complete once save returns.
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    pm.save(&buf, "PNG");
    SetEditValue(Variant(bytes));
}
void TcxImage::PasteFromClipboard() {
    if (ReadOnly()) return;
    const QMimeData* md = QApplication::clipboard()->mimeData();
    // A clipboard without an image leaves the current picture as it is.
    if (!md || !md->hasImage()) return;
    SetPicture(QPixmap::fromImage(qvariant_cast<QImage>(md->imageData())));
}
// Works in a read-only editor too. If there is no picture, the clipboard keeps its content.
void TcxImage::CopyToClipboard() const {
    const QPixmap pm = Picture();
    if (!pm.isNull()) QApplication::clipboard()->setPixmap(pm);
}
void TcxImage::Clear() {
    if (!ReadOnly()) SetEditValue(Variant::null());
}
// The three keys count as handled even when the command does nothing, for example a paste into a
// read-only editor.
bool TcxImage::DoEditKeyDown(QKeyEvent* e) {
    if (e->matches(QKeySequence::Paste))
        PasteFromClipboard();
    else if (e->matches(QKeySequence::Copy))
        CopyToClipboard();
    else if (e->key() == Qt::Key_Delete)
        Clear();
    else
        return false;
    return true;
}
void TcxImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // One frame, drawn from a filled-in option: a style dereferences the option it is given.
    QStyleOptionFrame opt;
    opt.initFrom(this);
    opt.lineWidth = 1;
    style()->drawPrimitive(QStyle::PE_FrameLineEdit, &opt, &p, this);
    // The same painting as for a cell without an editor, moved in by 2 pixels so that the image
    // does not cover the frame. The focus rectangle comes afterwards and lies on top.
    Properties()->PaintValue(&p, rect().adjusted(2, 2, -2, -2), palette(), EditValue());
    if (hasFocus()) {
        QStyleOptionFocusRect fr;
        fr.initFrom(this);
        fr.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fr, &p, this);
    }
}

// --- memo ---

QString TcxMemoProperties::GetDisplayText(const Variant& value) const {
    // Only the first line is shown where there is no editor; the rest of the text stays in the
    // value.
    return value.isNullOrEmpty() ? QString() : value.toString().section(u'\n', 0, 0);
}
TcxCustomEdit* TcxMemoProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    return new TcxMemo(std::make_unique<TcxMemoProperties>(*this), parent, inPlace);
}
TcxMemo::TcxMemo(QWidget* parent, bool inPlace)
    : TcxMemo(std::make_unique<TcxMemoProperties>(), parent, inPlace) {}
TcxMemo::TcxMemo(std::unique_ptr<TcxMemoProperties> p, QWidget* parent, bool inPlace)
    : TcxCustomEdit(std::move(p), parent, inPlace), fText(new QPlainTextEdit(this)) {
    SetInnerWidget(fText);
    fText->setTabChangesFocus(true);
    fWantReturns = Properties()->WantReturns;
    fText->setLineWrapMode(Properties()->WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    connect(fText, &QPlainTextEdit::textChanged, this, [this] {
        const int max = Properties()->MaxLength;
        // QPlainTextEdit has no length limit of its own, so the surplus is cut after the fact;
        // zero or less means no limit. The cut is made at the end of the text, even if the typing
        // or pasting was in the middle: with a limit of 10 and 13 characters the last 3 go. The
        // removal changes the text and triggers this slot once more, this time within the limit.
        if (max > 0 && fText->toPlainText().size() > max) {
            QTextCursor c = fText->textCursor();
            c.movePosition(QTextCursor::End);
            c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor,
                           int(fText->toPlainText().size()) - max);
            c.removeSelectedText();
        }
        EditingChanged();
    });
    ReadOnlyChanged();
}
QStringList TcxMemo::Lines() const {
    // Splitting empty text would give a list with one empty line, so it is answered with an empty
    // list instead.
    return EditText().isEmpty() ? QStringList() : EditText().split(u'\n');
}
void TcxMemo::SetLines(const QStringList& lines) {
    // An empty list stores null, but a list with one empty line stores an empty string.
    SetEditValue(lines.isEmpty() ? Variant::null() : Variant(lines.join(u'\n')));
}
QString TcxMemo::EditText() const {
    return fText->toPlainText();
}
void TcxMemo::SetEditText(const QString& text) {
    // setPlainText resets the caret and the undo history, so it is skipped when the text is
    // already the same.
    if (fText->toPlainText() != text) fText->setPlainText(text);
}
void TcxMemo::ShowValue() {
    SetModified(false);
    const QString v = EditValue().isNullOrEmpty() ? QString() : EditValue().toString();
    const bool was = signalsBlocked();
    // With signals blocked, showing a value does not run the textChanged slot. It is therefore not
    // taken for an edit, and a stored text longer than MaxLength appears whole until the first
    // change to it.
    fText->blockSignals(true);
    SetEditText(v);
    fText->blockSignals(was);
}
int TcxMemo::SelStart() const {
    // Without a selection QTextCursor gives the caret position here, so no separate case is needed
    // as there is for the line edit.
    return fText->textCursor().selectionStart();
}
void TcxMemo::ReadOnlyChanged() {
    fText->setReadOnly(ReadOnly());
}
void TcxMemo::InsertTypedText(const QString& text) {
    // Replaces the selection if there is one, and passes through textChanged like typing, so the
    // length limit applies.
    fText->insertPlainText(text);
}

// --- rich text ---

QString TcxRichEditProperties::GetDisplayText(const Variant& value) const {
    if (value.isNullOrEmpty()) return QString();
    if (PlainText) return value.toString().section(u'\n', 0, 0);
    // The HTML is turned into plain text first and cut to its first line afterwards. Cutting the
    // stored value directly would split the markup, whose line breaks are not those of the text.
    QTextDocument d;
    d.setHtml(value.toString());
    return d.toPlainText().section(u'\n', 0, 0);
}
TcxCustomEdit* TcxRichEditProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    return new TcxRichEdit(std::make_unique<TcxRichEditProperties>(*this), parent, inPlace);
}
TcxRichEdit::TcxRichEdit(QWidget* parent, bool inPlace)
    : TcxRichEdit(std::make_unique<TcxRichEditProperties>(), parent, inPlace) {}
TcxRichEdit::TcxRichEdit(std::unique_ptr<TcxRichEditProperties> p, QWidget* parent, bool inPlace)
    : TcxCustomEdit(std::move(p), parent, inPlace), fText(new QTextEdit(this)) {
    SetInnerWidget(fText);
    fText->setTabChangesFocus(true);
    // In plain mode pasted text loses its formatting, which could not be stored anyway.
    fText->setAcceptRichText(!Properties()->PlainText);
    fWantReturns = Properties()->WantReturns;
    connect(fText, &QTextEdit::textChanged, this, [this] { EditingChanged(); });
    ReadOnlyChanged();
}
QTextDocument* TcxRichEdit::Document() const {
    return fText->document();
}
QStringList TcxRichEdit::Lines() const {
    const QString t = fText->toPlainText();
    return t.isEmpty() ? QStringList() : t.split(u'\n');
}
void TcxRichEdit::SetLines(const QStringList& lines) {
    if (lines.isEmpty()) {
        SetEditValue(Variant::null());
        return;
    }
    if (Properties()->PlainText) {
        SetEditValue(Variant(lines.join(u'\n')));
        return;
    }
    // Going through a document escapes characters such as < and & in the lines, so they show up as
    // text and are not read as markup.
    QTextDocument d;
    d.setPlainText(lines.join(u'\n'));
    SetEditValue(Variant(d.toHtml()));
}
QString TcxRichEdit::EditText() const {
    // toHtml returns a full HTML skeleton even for an empty document. Without this test a cleared
    // editor would never count as empty.
    if (fText->document()->isEmpty()) return QString();
    return Properties()->PlainText ? fText->toPlainText() : fText->toHtml();
}
// Must agree with EditText on the format: PlainText decides on both sides whether the text is
// taken as it is or as HTML.
void TcxRichEdit::SetEditText(const QString& text) {
    if (Properties()->PlainText)
        fText->setPlainText(text);
    else
        fText->setHtml(text);
}
void TcxRichEdit::ShowValue() {
    const QString v = EditValue().isNullOrEmpty() ? QString() : EditValue().toString();
    // Blocked so that textChanged does not report the shown value as an edit by the user.
    fText->blockSignals(true);
    SetEditText(v);
    fText->blockSignals(false);
}
int TcxRichEdit::SelStart() const {
    return fText->textCursor().selectionStart();
}
void TcxRichEdit::ReadOnlyChanged() {
    fText->setReadOnly(ReadOnly());
}
void TcxRichEdit::InsertTypedText(const QString& text) {
    // Plain insertion takes on the character format at the caret, so typed text matches its
    // surroundings.
    fText->insertPlainText(text);
}

// --- repository ---

void RegisterEditors() {
    // Later calls return at once, so the function may be called from several places without
    // registering the editors twice.
    static bool done = false;
    if (done) return;
    done = true;
    // The generic parameter accepts a different lambda type for each editor. The descriptions
    // contain Turkish letters, hence fromUtf8.
    auto reg = [](const char* name, const char* description, auto make) {
        // Each make returns a pointer to its own properties class; the declared return type
        // converts it to the common base, so one signature fits all. Every call creates a fresh
        // object with default settings.
        EditRepository::Register(QString::fromUtf8(name), QString::fromUtf8(description),
                                 [make]() -> std::unique_ptr<TcxCustomEditProperties> { return make(); });
    };
    reg("TextEdit", "Metin", [] { return std::make_unique<TcxTextEditProperties>(); });
    reg("ButtonEdit", "Düğmeli metin", [] { return std::make_unique<TcxButtonEditProperties>(); });
    reg("MaskEdit", "Maskeli metin", [] { return std::make_unique<TcxMaskEditProperties>(); });
    reg("HyperLinkEdit", "Bağlantı", [] { return std::make_unique<TcxHyperLinkEditProperties>(); });
    reg("SpinEdit", "Sayı", [] { return std::make_unique<TcxSpinEditProperties>(); });
    reg("CurrencyEdit", "Tutar", [] { return std::make_unique<TcxCurrencyEditProperties>(); });
    reg("CalcEdit", "Hesap makineli sayı", [] { return std::make_unique<TcxCalcEditProperties>(); });
    reg("DateEdit", "Tarih", [] { return std::make_unique<TcxDateEditProperties>(); });
    reg("TimeEdit", "Saat", [] { return std::make_unique<TcxTimeEditProperties>(); });
    reg("ComboBox", "Liste", [] { return std::make_unique<TcxComboBoxProperties>(); });
    reg("ImageComboBox", "Resimli liste", [] { return std::make_unique<TcxImageComboBoxProperties>(); });
    reg("PopupEdit", "Açılır pencereli metin", [] { return std::make_unique<TcxPopupEditProperties>(); });
    reg("CheckBox", "Onay kutusu", [] { return std::make_unique<TcxCheckBoxProperties>(); });
    reg("RadioGroup", "Seçenek grubu", [] { return std::make_unique<TcxRadioGroupProperties>(); });
    reg("Label", "Etiket", [] { return std::make_unique<TcxLabelProperties>(); });
    reg("Image", "Resim", [] { return std::make_unique<TcxImageProperties>(); });
    reg("Memo", "Çok satırlı metin", [] { return std::make_unique<TcxMemoProperties>(); });
    reg("RichEdit", "Biçimli metin", [] { return std::make_unique<TcxRichEditProperties>(); });
}
