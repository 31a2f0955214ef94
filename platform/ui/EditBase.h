#pragma once
// The editor family's base: one value (EditValue, a Variant), the text being edited, the modified
// flag, posting with validation, a change-event lock and read-only; and the properties object
// that says how a kind of value is shown, parsed and edited.
//
// A grid column uses a properties object as its in-place editor and cell formatter:
//   QString text = props->GetDisplayText(cellValue);          // what the cell shows
//   Variant v; QString err;
//   bool ok = props->ParseText(typed, v, err);                // text typed into a cell → value
//   TcxCustomEdit* e = props->CreateEdit(parent, true);       // the in-place editor (own copy
//   e->SetEditValue(cellValue);                               //   of the properties)
//   connect(e, &TcxCustomEdit::inPlaceFinished, ...);          // Enter/Tab/Escape end the edit
//   Variant result = e->EditValue();                           // after a successful Post
//   props->PaintValue(painter, rect, palette, cellValue)       // true when the properties drew
//                                                              //   the cell (check box, image)
// In in-place mode the editor does not move the focus itself: Enter, Tab and Shift+Tab post the
// value (a refused value keeps the editor open) and Escape reverts, then inPlaceFinished tells
// the host what the user asked for.
#include "platform/types/Variant.h"
#include "platform/ui/InplaceEditor.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QPainter;
class QPalette;
class QLineEdit;
class TcxCustomEdit;

enum TcxEditValidationOption { evoRaiseException, evoShowErrorIcon, evoAllowLoseFocus };
enum TcxEditListStyle { lsEditList, lsFixedList, lsEditFixedList };

struct TcxEditValidationOptions {
    bool RaiseException = true;  // a refused value is told to the user (ShowValidationError)
    bool ShowErrorIcon = false;  // the editor marks itself until the value is corrected
    bool AllowLoseFocus = false; // a refused value may still lose the focus (reverted)
};

using TcxEditValidateEvent =
    std::function<void(TcxCustomEdit* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error)>;
using TcxEditNotifyEvent = std::function<void(TcxCustomEdit* Sender)>;

class TcxCustomEditProperties : public TcxInplaceEditorProvider {
public:
    TcxCustomEditProperties() = default;
    virtual ~TcxCustomEditProperties() = default;
    TcxCustomEditProperties(const TcxCustomEditProperties&) = default;
    TcxCustomEditProperties& operator=(const TcxCustomEditProperties&) = default;

    // A copy of the same kind (a grid column hands one to each in-place editor).
    virtual std::unique_ptr<TcxCustomEditProperties> Clone() const = 0;
    // Registered short name of the kind ("TextEdit", "CurrencyEdit" …).
    virtual QString KindName() const = 0;
    // The editor widget of this kind with a copy of these properties.
    virtual TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace = false) const = 0;

    // Display text of a value when the editor (or cell) is not being edited.
    virtual QString GetDisplayText(const Variant& value) const;
    // Text put into the editor when editing starts.
    virtual QString GetEditText(const Variant& value) const { return GetDisplayText(value); }
    // Typed text → value; false with a reason when the text is no value of this kind.
    virtual bool ParseText(const QString& text, Variant& value, QString& error) const;
    // Draws the value itself (check marks, pictures); false: the caller draws the display text.
    virtual bool PaintValue(QPainter* painter, const QRect& rect, const QPalette& palette,
                            const Variant& value) const;
    // Alignment of the display text.
    virtual Qt::Alignment DisplayAlignment() const { return Alignment; }

    // The properties' part of validation: the text must parse, then OnValidate decides.
    virtual void ValidateDisplayValue(Variant& DisplayValue, QString& ErrorText, bool& Error,
                                      TcxCustomEdit* edit) const;

    // In a grid cell: an in-place editor of this kind, its value in and out (the value is posted,
    // so a refused text raises with the editor's reason).
    QWidget* CreateInplaceEditor(QWidget* parent) override;
    void SetInplaceValue(QWidget* editor, const Variant& value) override;
    Variant InplaceValue(QWidget* editor) const override;

    // Copies the settings and events every kind shares (an editor's SetProperties copies all of
    // a properties object of its own kind).
    void Assign(const TcxCustomEditProperties& source) { *this = source; }

    bool ReadOnly = false;
    bool AutoSelect = true;      // select the whole text when the editor gets the focus
    bool ImmediatePost = false;  // a choice (check, list item) posts at once
    bool ValidateOnEnter = true; // Enter posts (and validates) the text
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    TcxEditValidationOptions ValidationOptions;
    int Tag = 0;

    TcxEditValidateEvent OnValidate;
    TcxEditNotifyEvent OnChange;           // the edit text or the value changed
    TcxEditNotifyEvent OnEditValueChanged; // the value changed
};

// Makes a properties object of a registered kind by its short name; nullptr when unknown.
// Grid columns and stored layouts choose editor kinds by these names.
namespace EditRepository {
using Factory = std::function<std::unique_ptr<TcxCustomEditProperties>()>;
void Register(const QString& name, const QString& description, Factory factory);
std::unique_ptr<TcxCustomEditProperties> Create(const QString& name);
QStringList Names();
QString Description(const QString& name);
} // namespace EditRepository

// How an in-place edit ended: the key that posted it, Escape (reverted) or the focus leaving.
enum class TcxInPlaceEnd { Enter, Tab, BackTab, Escape, FocusOut };

class TcxCustomEdit : public QWidget {
    Q_OBJECT
public:
    // Takes ownership of the properties.
    TcxCustomEdit(std::unique_ptr<TcxCustomEditProperties> properties, QWidget* parent, bool inPlace);
    ~TcxCustomEdit() override;

    TcxCustomEditProperties* Properties() const { return fProperties.get(); }
    // Copies the properties (all of them when of this editor's kind, else the shared ones) and
    // shows the value again.
    void SetProperties(const TcxCustomEditProperties& p);

    // The value. Setting it shows it, clears the modified flag and raises the change events
    // (unless locked) when it differs.
    Variant EditValue() const { return fEditValue; }
    virtual void SetEditValue(const Variant& value);
    // Text of the inner editor (what the user is editing).
    virtual QString EditText() const;
    virtual void SetEditText(const QString& text);
    // The value's display text.
    QString Text() const;
    // Caret position in the edit text (0-based; the selection's start when text is selected).
    virtual int SelStart() const { return 0; }

    bool ModifiedAfterEnter() const { return fModified; }
    bool EditModified() const { return fModified; }
    void SetModified(bool v) { fModified = v; }

    // Validates the edit text and stores it as the value; false when it was refused (the text
    // stays for correcting and the editor keeps the focus).
    bool PostEditValue();
    bool Post() { return PostEditValue(); }
    bool ValidateEdit(bool raiseException = true);
    // Puts the value's text back (Escape).
    void Reset();

    // While locked, change events are held; the last unlock raises them once when something
    // changed and invokeChanged is true.
    void LockChangeEvents(bool lock, bool invokeChanged = true);
    bool ChangeEventsLocked() const { return fLock > 0; }

    bool ReadOnly() const { return fProperties->ReadOnly; }
    void SetReadOnly(bool v);
    bool InPlace() const { return fInPlace; }
    // Enter moves to the next control (off: Enter is left to the window).
    bool EnterMovesFocus = true;

    QString ValidationErrorText() const { return fErrorText; }
    bool HasValidationError() const { return fHasError; }

    // Drop-down editors open and close their pop-up; others do nothing.
    virtual void DropDown() {}
    virtual void CloseUp(bool /*accept*/) {}
    virtual bool DroppedDown() const { return false; }

    // How a refused value is told (the program sets its message box); default: a tool tip.
    static std::function<void(TcxCustomEdit*, const QString&)>& ShowValidationError();

    // The display value (the edit text for most kinds) as a value of this kind.
    virtual bool ParseDisplayValue(const Variant& display, Variant& value, QString& error) const;

signals:
    void editValueChanged();
    void changed();
    void validationFailed(const QString& errorText);
    void inPlaceFinished(TcxInPlaceEnd how);

protected:
    // The widget that takes the keys (a line edit for most kinds); set once by the kind.
    void SetInnerWidget(QWidget* w);
    QWidget* InnerWidget() const { return fInner; }
    // The inner line edit when the kind has one.
    virtual QLineEdit* LineEdit() const { return nullptr; }

    // Shows the value: display text without focus, edit text with it.
    virtual void ShowValue();
    // Kinds whose inner widget holds the value itself (check box, radio group, memo …) read it.
    virtual Variant CurrentDisplayValue() const { return Variant(EditText()); }
    // Kinds whose display value is already the value (check box, radio group, image combo).
    virtual bool DisplayValueIsEditValue() const { return false; }
    // A typed character before the inner widget sees it: change it, or set it to null to drop it.
    virtual void DoEditKeyPress(QChar& key);
    // Keys before the inner widget; true when handled.
    virtual bool DoEditKeyDown(QKeyEvent* e);
    virtual void DoValidateDisplayValue(Variant& DisplayValue, QString& ErrorText, bool& Error);
    virtual void ReadOnlyChanged() {}
    // After SetProperties: kinds re-read what they built from their properties.
    virtual void PropertiesChanged() { ReadOnlyChanged(); }
    virtual void DoEnter();
    virtual void DoExit();

    // The user changed the edit text.
    void EditingChanged();
    // A choice made in the editor itself (check, list item): value set and, with ImmediatePost,
    // posted; otherwise only marked modified.
    void ChoiceMade(const QString& editText);
    bool Focused() const;
    // Further widgets of the editor whose keys and focus count as the editor's own.
    void WatchWidget(QWidget* w);
    // Inserts a typed character that DoEditKeyPress changed.
    virtual void InsertTypedText(const QString& text);
    // Memo kinds keep Enter for a new line.
    bool fWantReturns = false;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FireChange();
    void FireEditValueChanged();
    void MoveFocus(bool next);
    void FinishInPlace(TcxInPlaceEnd how);
    void SetError(bool error, const QString& text);

    std::unique_ptr<TcxCustomEditProperties> fProperties;
    QPointer<QWidget> fInner;
    Variant fEditValue;
    bool fModified = false;
    bool fInPlace = false;
    int fLock = 0;
    bool fPendingChange = false;
    bool fPendingValueChange = false;
    bool fSettingText = false;
    bool fPosting = false;
    bool fHasError = false;
    bool fEditing = false;
    bool fMovingFocus = false;
    bool fTell = true;
    QString fErrorText;
};

// Turkish letter case of one character (i/İ, ı/I); the kit's editors fold typed text with it.
QString EditUpperTR(const QString& s);
// Text order of the editors' lists (Turkish alphabet, letter case ignored).
int EditCompareTR(const QString& a, const QString& b);
