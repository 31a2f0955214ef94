/*
 * Carries an editor from the focus coming in, through typing, to a stored value or a refusal. The
 * event filter on the inner widget turns focus and key events into DoEnter, DoExit, PostEditValue,
 * Reset and the in-place end signals. Posting asks the properties to validate and parse the text,
 * then stores the value, shows it and raises the change events. Flags guard the way: fSettingText
 * separates the editor's own text changes from the user's, fPosting stops nested posts, and fLock
 * holds events back. The registry here makes properties objects by name.
 */
#include "platform/ui/EditBase.h"
#include "platform/types/Exception.h"
#include "platform/ui/TurkishCollation.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QTimer>
#include <QToolTip>
#include <typeinfo>

// --- properties ---

QString TcxCustomEditProperties::GetDisplayText(const Variant& value) const {
    return value.isNullOrEmpty() ? QString() : value.toString();
}

bool TcxCustomEditProperties::ParseText(const QString& text, Variant& value, QString&) const {
    value = text.isEmpty() ? Variant::null() : Variant(text);
    return true;
}

bool TcxCustomEditProperties::PaintValue(QPainter*, const QRect&, const QPalette&, const Variant&) const {
    return false;
}

// OnValidate runs even when the text did not parse. It then finds Error already true with the
// parser's reason, and may replace the reason, change DisplayValue or clear Error. PostEditValue
// parses the result again, so clearing Error does not let unparsable text through.
void TcxCustomEditProperties::ValidateDisplayValue(Variant& DisplayValue, QString& ErrorText, bool& Error,
                                                   TcxCustomEdit* edit) const {
    Variant parsed;
    QString why;
    // An editor's own ParseDisplayValue comes first because its display value may not be text;
    // without an editor the value is parsed as text.
    const bool ok = edit ? edit->ParseDisplayValue(DisplayValue, parsed, why)
                         : ParseText(DisplayValue.toString(), parsed, why);
    if (!ok) {
        Error = true;
        ErrorText = why;
    }
    if (OnValidate) OnValidate(edit, DisplayValue, ErrorText, Error);
}

// --- repository ---

namespace {
struct RepoEntry {
    QString description;
    EditRepository::Factory factory;
};
// A function-local static is built at its first use, so registrations made during static
// initialisation work in whatever order the source files are initialised.
QMap<QString, RepoEntry>& repo() {
    static QMap<QString, RepoEntry> m;
    return m;
}
// Null and empty count as the same value, so clearing an empty editor raises no value change.
// Otherwise the types must match too: a text "5" and a number 5 differ.
bool sameValue(const Variant& a, const Variant& b) {
    if (a.isNullOrEmpty() || b.isNullOrEmpty()) return a.isNullOrEmpty() && b.isNullOrEmpty();
    return a.type() == b.type() && a == b;
}
} // namespace

namespace EditRepository {
// Names are keyed in upper case, so "TextEdit" and "textedit" are one entry, and a later
// registration under the same name replaces the earlier one.
void Register(const QString& name, const QString& description, Factory factory) {
    repo().insert(name.toUpper(), {description, std::move(factory)});
}
std::unique_ptr<TcxCustomEditProperties> Create(const QString& name) {
    auto it = repo().constFind(name.toUpper());
    return it == repo().constEnd() ? nullptr : it->factory();
}
// Makes one object of each kind to ask for its KindName, since the map holds the upper-case key
// only. The order is that of the keys.
QStringList Names() {
    QStringList r;
    for (auto it = repo().cbegin(); it != repo().cend(); ++it)
        r << it->factory()->KindName();
    return r;
}
QString Description(const QString& name) {
    auto it = repo().constFind(name.toUpper());
    return it == repo().constEnd() ? QString() : it->description;
}
} // namespace EditRepository

QString EditUpperTR(const QString& s) {
    return TurkishCollation::ToUpper(s);
}

int EditCompareTR(const QString& a, const QString& b) {
    return TurkishCollation::Compare(a, b);
}

QWidget* TcxCustomEditProperties::CreateInplaceEditor(QWidget* parent) {
    return CreateEdit(parent, true);
}

void TcxCustomEditProperties::SetInplaceValue(QWidget* editor, const Variant& value) {
    if (auto* e = qobject_cast<TcxCustomEdit*>(editor)) e->SetEditValue(value);
}

// Posts first, so the host gets what the user has typed and not the value from before the edit. A
// refusal throws and leaves the old value; a widget that is no TcxCustomEdit gives null.
Variant TcxCustomEditProperties::InplaceValue(QWidget* editor) const {
    auto* e = qobject_cast<TcxCustomEdit*>(editor);
    if (!e) return Variant::null();
    if (!e->PostEditValue())
        throw Exception(e->ValidationErrorText().isEmpty() ? QStringLiteral("Geçersiz değer.")
                                                           : e->ValidationErrorText());
    return e->EditValue();
}

// --- editor ---

TcxCustomEdit::TcxCustomEdit(std::unique_ptr<TcxCustomEditProperties> properties, QWidget* parent,
                             bool inPlace)
    : QWidget(parent), fProperties(std::move(properties)), fInPlace(inPlace) {
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    setFocusPolicy(Qt::StrongFocus);
    fEditValue = Variant::null();
}

TcxCustomEdit::~TcxCustomEdit() = default;

// Returns a reference to the one function shared by all editors, so assigning to it changes how
// each of them tells a refusal. It may be set to an empty function; the callers here test it
// before the call.
std::function<void(TcxCustomEdit*, const QString&)>& TcxCustomEdit::ShowValidationError() {
    static std::function<void(TcxCustomEdit*, const QString&)> f = [](TcxCustomEdit* e, const QString& text) {
        QToolTip::showText(e->mapToGlobal(QPoint(0, e->height())), text, e);
    };
    return f;
}

void TcxCustomEdit::SetInnerWidget(QWidget* w) {
    fInner = w;
    layout()->addWidget(w);
    // Focus given to the editor goes on to the inner widget, whose events then come back through
    // the filter.
    setFocusProxy(w);
    WatchWidget(w);
}

void TcxCustomEdit::WatchWidget(QWidget* w) {
    w->installEventFilter(this);
}

void TcxCustomEdit::SetProperties(const TcxCustomEditProperties& p) {
    if (&p == fProperties.get()) return;
    // Only an object of exactly the same class can replace the current one, because the editor's
    // code relies on its own kind. From another kind just the base settings and events are copied.
    if (typeid(p) == typeid(*fProperties))
        fProperties = p.Clone();
    else
        fProperties->Assign(p);
    PropertiesChanged();
    ShowValue();
}

QString TcxCustomEdit::EditText() const {
    if (auto* le = LineEdit()) return le->text();
    return QString();
}

void TcxCustomEdit::SetEditText(const QString& text) {
    if (auto* le = LineEdit()) {
        // The former state is put back instead of false, because ShowValue calls this with the
        // guard already set and still needs it afterwards.
        const bool was = fSettingText;
        fSettingText = true;
        le->setText(text);
        fSettingText = was;
    }
}

QString TcxCustomEdit::Text() const {
    return fProperties->GetDisplayText(fEditValue);
}

bool TcxCustomEdit::Focused() const {
    QWidget* f = QApplication::focusWidget();
    return f && (f == this || isAncestorOf(f));
}

// The edit text appears only while the editor has the focus and can be changed; a read-only editor
// keeps the display text even with the focus.
void TcxCustomEdit::ShowValue() {
    const bool was = fSettingText;
    fSettingText = true;
    SetEditText(Focused() && !ReadOnly() ? fProperties->GetEditText(fEditValue)
                                         : fProperties->GetDisplayText(fEditValue));
    fSettingText = was;
}

void TcxCustomEdit::SetEditValue(const Variant& value) {
    const bool differs = !sameValue(value, fEditValue);
    fEditValue = value.isEmpty() ? Variant::null() : value;
    // The flag and the error are cleared before the events are raised, so a handler sees a settled
    // editor.
    fModified = false;
    SetError(false, QString());
    ShowValue();
    if (differs) FireEditValueChanged();
}

bool TcxCustomEdit::ParseDisplayValue(const Variant& display, Variant& value, QString& error) const {
    if (DisplayValueIsEditValue() || !display.isText()) {
        value = display;
        return true;
    }
    return fProperties->ParseText(display.toString(), value, error);
}

void TcxCustomEdit::DoValidateDisplayValue(Variant& DisplayValue, QString& ErrorText, bool& Error) {
    fProperties->ValidateDisplayValue(DisplayValue, ErrorText, Error, this);
}

// With false only the message is held back: the error state is still set and validationFailed is
// still emitted.
bool TcxCustomEdit::ValidateEdit(bool raiseException) {
    fTell = raiseException;
    const bool ok = PostEditValue();
    fTell = true;
    return ok;
}

bool TcxCustomEdit::PostEditValue() {
    // A handler called during a post may post again, for example from OnValidate; the inner call
    // returns the current error state instead of recursing.
    if (fPosting) return !fHasError;
    fPosting = true;
    Variant display = CurrentDisplayValue();
    QString errorText;
    bool error = false;
    DoValidateDisplayValue(display, errorText, error);
    Variant value;
    // Parses after validation, so a text that OnValidate changed is the one stored.
    if (!error && !ParseDisplayValue(display, value, errorText)) error = true;
    if (error) {
        SetError(true, errorText);
        emit validationFailed(errorText);
        // A refusal without a reason shows no message, yet the post still fails.
        if (fTell && fProperties->ValidationOptions.RaiseException && !errorText.isEmpty())
            if (const auto& tell = ShowValidationError()) tell(this, errorText);
        fPosting = false;
        return false;
    }
    SetError(false, QString());
    const bool differs = !sameValue(value, fEditValue);
    fEditValue = value.isEmpty() ? Variant::null() : value;
    fModified = false;
    ShowValue();
    if (differs) FireEditValueChanged();
    fPosting = false;
    return true;
}

// fEditValue was not touched by typing, so showing it again is the whole revert. The text may have
// changed but the value has not, so only the change event is raised.
void TcxCustomEdit::Reset() {
    fModified = false;
    SetError(false, QString());
    ShowValue();
    FireChange();
}

void TcxCustomEdit::SetError(bool error, const QString& text) {
    fHasError = error;
    fErrorText = error ? text : QString();
    if (fInner && fProperties->ValidationOptions.ShowErrorIcon) fInner->setToolTip(fErrorText);
    setProperty("kvValidationError", error);
}

void TcxCustomEdit::SetReadOnly(bool v) {
    fProperties->ReadOnly = v;
    ReadOnlyChanged();
    ShowValue();
}

// Locks nest: after two locks the first unlock only counts down and the second raises the events.
// An unlock without a lock is ignored.
void TcxCustomEdit::LockChangeEvents(bool lock, bool invokeChanged) {
    if (lock) {
        ++fLock;
        return;
    }
    if (fLock == 0) return;
    if (--fLock > 0) return;
    const bool value = fPendingValueChange, change = fPendingChange;
    // Cleared before anything is raised, so a handler that locks again starts with no leftovers.
    fPendingValueChange = fPendingChange = false;
    if (!invokeChanged) return;
    // A value change raises the plain change as well, hence one branch or the other. Three value
    // changes under a lock end in one changed and one editValueChanged.
    if (value)
        FireEditValueChanged();
    else if (change)
        FireChange();
}

void TcxCustomEdit::FireChange() {
    if (fLock > 0) {
        fPendingChange = true;
        return;
    }
    emit changed();
    if (fProperties->OnChange) fProperties->OnChange(this);
}

void TcxCustomEdit::FireEditValueChanged() {
    if (fLock > 0) {
        fPendingValueChange = true;
        return;
    }
    FireChange();
    emit editValueChanged();
    if (fProperties->OnEditValueChanged) fProperties->OnEditValueChanged(this);
}

// Text set by the editor itself arrives with fSettingText on and must not count as the user's
// typing.
void TcxCustomEdit::EditingChanged() {
    if (fSettingText) return;
    fModified = true;
    FireChange();
}

void TcxCustomEdit::ChoiceMade(const QString& editText) {
    if (fSettingText) return;
    // Set under the guard, so the choice is marked and announced once, below, and not also through
    // EditingChanged.
    SetEditText(editText);
    fModified = true;
    FireChange();
    if (fProperties->ImmediatePost) PostEditValue();
}

void TcxCustomEdit::DoEditKeyPress(QChar&) {}

bool TcxCustomEdit::DoEditKeyDown(QKeyEvent*) {
    return false;
}

void TcxCustomEdit::InsertTypedText(const QString& text) {
    if (auto* le = LineEdit()) le->insert(text);
}

void TcxCustomEdit::DoEnter() {
    fEditing = true;
    // Text already modified is kept, as showing the value would overwrite it.
    if (!fModified) ShowValue();
}

void TcxCustomEdit::DoExit() {
    // No message box in the middle of a focus change: it is told once the focus is back.
    const bool tell = fTell;
    fTell = false;
    // Untouched text is not validated on leaving, so passing through an editor cannot be refused.
    const bool posted = !fModified || PostEditValue();
    fTell = tell;
    if (!posted) {
        if (!fProperties->ValidationOptions.AllowLoseFocus) {
            // The refused text stays where the user can correct it.
            QTimer::singleShot(0, this, [this] {
                if (!fInner || !isVisible()) return;
                fInner->setFocus(Qt::OtherFocusReason);
                const auto& show = ShowValidationError();
                if (show && fProperties->ValidationOptions.RaiseException && !fErrorText.isEmpty())
                    show(this, fErrorText);
            });
            // fEditing stays true, so the returning focus continues the same edit and does not
            // call DoEnter.
            return;
        }
        Reset();
    }
    fEditing = false;
    ShowValue();
    if (fInPlace) emit inPlaceFinished(TcxInPlaceEnd::FocusOut);
}

// Sends a Tab or Shift+Tab to the focused widget and leaves the choice of the next control to Qt.
// The event is handled before sendEvent returns, so fMovingFocus covers it; without the flag the
// filter would take it for a key of the user and post again.
void TcxCustomEdit::MoveFocus(bool next) {
    if (!fInner) return;
    fMovingFocus = true;
    QKeyEvent tab(QEvent::KeyPress, next ? Qt::Key_Tab : Qt::Key_Backtab,
                  next ? Qt::NoModifier : Qt::ShiftModifier);
    QCoreApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : fInner.data(),
                                &tab);
    fMovingFocus = false;
}

void TcxCustomEdit::FinishInPlace(TcxInPlaceEnd how) {
    emit inPlaceFinished(how);
}

bool TcxCustomEdit::eventFilter(QObject* o, QEvent* e) {
    if (fMovingFocus) return QWidget::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::FocusIn:
        if (!fEditing) DoEnter();
        break;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // A pop-up opening or the window being deactivated does not end the edit, so the text is
        // neither posted nor refused.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) break;
        QWidget* now = QApplication::focusWidget();
        if (now && (now == this || isAncestorOf(now))) break; // moving inside the editor
        if (fEditing) DoExit();
        break;
    }
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        // The kind sees the key first and can keep it from all the handling below.
        if (DoEditKeyDown(k)) return true;
        // Keypad keys carry a modifier of their own; without removing it, Enter on the keypad
        // would fail the test for no modifiers.
        const auto mods = k->modifiers() & ~Qt::KeypadModifier;
        const int key = k->key();
        if (key == Qt::Key_F4 || ((key == Qt::Key_Down || key == Qt::Key_Up) && mods == Qt::AltModifier)) {
            if (!ReadOnly()) DropDown();
            // The key is consumed for a read-only editor too, though nothing opens.
            return true;
        }
        if (key == Qt::Key_Escape) {
            if (fInPlace) {
                Reset();
                FinishInPlace(TcxInPlaceEnd::Escape);
                return true;
            }
            // The first Escape reverts the text; with nothing modified the key goes on, so that a
            // second one can reach the window.
            if (fModified) {
                Reset();
                return true;
            }
            break;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) {
            // In place, Enter ends the edit even for kinds that otherwise keep it for a new line.
            if (fWantReturns && !fInPlace) break;
            if (fProperties->ValidateOnEnter && !PostEditValue()) return true;
            if (fInPlace)
                FinishInPlace(TcxInPlaceEnd::Enter);
            else if (EnterMovesFocus)
                MoveFocus(true);
            else
                break;
            return true;
        }
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            if (mods & Qt::ControlModifier) break;
            // A refused value swallows the Tab, so the focus stays. After a successful post a
            // standalone editor lets the key go on, and Qt moves the focus.
            if (!PostEditValue()) return true;
            if (fInPlace) {
                // Shift+Tab may arrive as Backtab or as Tab with Shift; both mean going back.
                FinishInPlace(key == Qt::Key_Tab && !(mods & Qt::ShiftModifier) ? TcxInPlaceEnd::Tab
                                                                                : TcxInPlaceEnd::BackTab);
                return true;
            }
            break;
        }
        const QString t = k->text();
        // Only a single printable character is offered to DoEditKeyPress; Ctrl combinations pass
        // by, so shortcuts such as copy and paste still work.
        if (!ReadOnly() && t.size() == 1 && t[0].isPrint() && !(mods & Qt::ControlModifier)) {
            QChar c = t[0];
            DoEditKeyPress(c);
            if (c.isNull()) return true;
            // A replaced character is inserted here and the original key is consumed: if i became
            // İ, letting the event go on would type the i as well. An unchanged character takes
            // the normal way to the inner widget.
            if (c != t[0]) {
                InsertTypedText(QString(c));
                return true;
            }
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(o, e);
}
