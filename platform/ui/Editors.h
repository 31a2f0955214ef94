#pragma once
// The concrete editors: one properties class and one widget per kind of value. Numbers, money and
// dates are shown and read with the program's own Turkish settings (FormatSettings()), never the
// machine's locale.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/ui/EditBase.h"

#include <QFrame>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QStringList>

class QAbstractItemView;
class QButtonGroup;
class QCalendarWidget;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QCheckBox;
class QTextDocument;
class QTextEdit;
class QToolButton;
class QGroupBox;
class QAction;

// --- text editors with buttons ---

enum TcxEditButtonKind { bkDown, bkEllipsis, bkGlyph, bkText };
enum TcxEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

struct TcxEditButton {
    TcxEditButtonKind Kind = bkEllipsis;
    QString Caption; // bkText
    QIcon Glyph;     // bkGlyph
    QString Hint;
    int Tag = 0;
    bool Visible = true;
    bool Enabled = true;
    bool Default = false; // Ctrl+Enter clicks it
    bool LeftAlignment = false;
};

using TcxEditButtonClickEvent = std::function<void(TcxCustomEdit* Sender, int AButtonIndex)>;

class TcxCustomTextEditProperties : public TcxCustomEditProperties {
public:
    int MaxLength = 0; // 0: no limit
    TcxEditCharCase CharCase = ecNormal;
    bool Password = false;
    QString Nullstring; // shown for an empty value when not editing
    QList<TcxEditButton> Buttons;
    TcxEditButtonClickEvent OnButtonClick;
    // The index of the first button with this tag; -1 when none.
    int ButtonIndexByTag(int tag) const;
    // A readable form of a stored value, shown while the editor is not being edited; editing
    // shows and takes the stored text.
    std::function<QString(const Variant& Value)> OnGetDisplayText;
    QString GetDisplayText(const Variant& value) const override;
    QString GetEditText(const Variant& value) const override;
};

class TcxCustomTextEdit : public TcxCustomEdit {
    Q_OBJECT
public:
    TcxCustomTextEdit(std::unique_ptr<TcxCustomTextEditProperties> p, QWidget* parent, bool inPlace);
    TcxCustomTextEditProperties* Properties() const {
        return static_cast<TcxCustomTextEditProperties*>(TcxCustomEdit::Properties());
    }
    QLineEdit* LineEdit() const override { return fEdit; }
    int SelStart() const override;
    void SelectAll();
    // Ctrl+V and Shift+Insert paste through here (kinds clean the text first).
    virtual void PasteFromClipboard();
    // Re-reads Buttons (after a change in code).
    void UpdateButtons();
    // Presses a button as a click would.
    void ClickButton(int index);
    QAction* ButtonAction(int index) const; // nullptr for a hidden button

protected:
    virtual void DoButtonClick(int index);
    void ReadOnlyChanged() override;
    void PropertiesChanged() override {
        ReadOnlyChanged();
        UpdateButtons();
    }
    void DoEditKeyPress(QChar& key) override;
    bool DoEditKeyDown(QKeyEvent* e) override;

private:
    QLineEdit* fEdit;
    QList<QAction*> fActions;
};

class TcxTextEditProperties : public TcxCustomTextEditProperties {
public:
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TcxTextEditProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("TextEdit"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
};

class TcxTextEdit : public TcxCustomTextEdit {
    Q_OBJECT
public:
    explicit TcxTextEdit(QWidget* parent = nullptr, bool inPlace = false);
    TcxTextEdit(std::unique_ptr<TcxCustomTextEditProperties> p, QWidget* parent, bool inPlace)
        : TcxCustomTextEdit(std::move(p), parent, inPlace) {}
};

class TcxButtonEditProperties : public TcxCustomTextEditProperties {
public:
    TcxButtonEditProperties();
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TcxButtonEditProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("ButtonEdit"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
};

class TcxButtonEdit : public TcxCustomTextEdit {
    Q_OBJECT
public:
    explicit TcxButtonEdit(QWidget* parent = nullptr, bool inPlace = false);
    TcxButtonEdit(std::unique_ptr<TcxCustomTextEditProperties> p, QWidget* parent, bool inPlace)
        : TcxCustomTextEdit(std::move(p), parent, inPlace) {}
};

// Delphi-style masks: 0 digit, 9 optional digit, L letter, l optional letter, A letter or digit,
// a optional one, C any character, c optional one, # optional digit or sign, \ literal, > upper,
// < lower, ! (blanks trimmed; kept for compatibility); ";0" after the mask: literals are not part
// of the value; ";_" the blank character. emkRegExpr: the whole text must match EditMask.
// emkRegExprEx: a regular expression whose quoted parts ('...') are fixed text and whose blanks
// outside quotes only space the mask out; a mask of \d and fixed text alone is typed like a
// standard mask (the fixed text in place, each \d taking a digit).
enum TcxEditMaskKind { emkStandard, emkRegExpr, emkRegExprEx };

class TcxMaskEditProperties : public TcxCustomTextEditProperties {
public:
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TcxMaskEditProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("MaskEdit"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    bool ParseText(const QString& text, Variant& value, QString& error) const override;
    QString GetDisplayText(const Variant& value) const override;

    QString EditMask;
    TcxEditMaskKind MaskKind = emkStandard;
    bool IgnoreMaskBlank = false; // an incomplete text is accepted
    // The mask in Qt's input-mask form, and whether literals belong to the value.
    QString QtInputMask() const;
    // An emkRegExprEx mask as a plain regular expression.
    QString RegularExpression() const;
    bool SaveLiterals() const;
};

class TcxMaskEdit : public TcxCustomTextEdit {
    Q_OBJECT
public:
    explicit TcxMaskEdit(QWidget* parent = nullptr, bool inPlace = false);
    TcxMaskEdit(std::unique_ptr<TcxMaskEditProperties> p, QWidget* parent, bool inPlace);
    TcxMaskEditProperties* Properties() const {
        return static_cast<TcxMaskEditProperties*>(TcxCustomEdit::Properties());
    }
    void UpdateMask();

protected:
    void PropertiesChanged() override {
        TcxCustomTextEdit::PropertiesChanged();
        UpdateMask();
    }
    void ShowValue() override;
    // A click beyond what is typed puts the cursor at the first blank: typing goes on from there.
    bool eventFilter(QObject* o, QEvent* e) override;
};

class TcxHyperLinkEditProperties : public TcxCustomTextEditProperties {
public:
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TcxHyperLinkEditProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("HyperLinkEdit"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    bool PaintValue(QPainter* painter, const QRect& rect, const QPalette& palette,
                    const Variant& value) const override;
    // The address to open: the text, with Prefix in front when it names no scheme.
    QString LinkOf(const QString& text) const;

    QString Prefix = QStringLiteral("http://");
    bool SingleClick = false; // a plain click opens (else Ctrl+click or double click)
    // Raised before opening; set Handled to open nothing.
    std::function<void(TcxCustomEdit* Sender, const QString& link, bool& Handled)> OnStartClick;
};

class TcxHyperLinkEdit : public TcxCustomTextEdit {
    Q_OBJECT
public:
    explicit TcxHyperLinkEdit(QWidget* parent = nullptr, bool inPlace = false);
    TcxHyperLinkEdit(std::unique_ptr<TcxHyperLinkEditProperties> p, QWidget* parent, bool inPlace);
    TcxHyperLinkEditProperties* Properties() const {
        return static_cast<TcxHyperLinkEditProperties*>(TcxCustomEdit::Properties());
    }
    void Open(); // opens the link (through OnStartClick, then the desktop)

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void ShowValue() override;
};

// --- numbers ---

enum TcxSpinEditValueType { vtInt, vtFloat };

class TcxSpinEditProperties : public TcxCustomTextEditProperties {
public:
    TcxSpinEditProperties() { Alignment = Qt::AlignRight | Qt::AlignVCenter; }
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TcxSpinEditProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("SpinEdit"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    QString GetDisplayText(const Variant& value) const override;
    bool ParseText(const QString& text, Variant& value, QString& error) const override;
    // The value moved by steps (bounded when MinValue < MaxValue).
    Variant Step(const Variant& value, double steps) const;

    TcxSpinEditValueType ValueType = vtInt;
    double MinValue = 0; // both 0: no limits
    double MaxValue = 0;
    double Increment = 1;
    double LargeIncrement = 10;
    QString DisplayFormat; // FormatFloat pattern; empty: plain
};

class TcxSpinEdit : public TcxCustomTextEdit {
    Q_OBJECT
public:
    explicit TcxSpinEdit(QWidget* parent = nullptr, bool inPlace = false);
    TcxSpinEdit(std::unique_ptr<TcxSpinEditProperties> p, QWidget* parent, bool inPlace);
    TcxSpinEditProperties* Properties() const {
        return static_cast<TcxSpinEditProperties*>(TcxCustomEdit::Properties());
    }
    Variant Value() const { return EditValue(); }
    void SetValue(const Variant& v) { SetEditValue(v); }
    void StepBy(double steps);

protected:
    bool DoEditKeyDown(QKeyEvent* e) override;

private:
    QToolButton* fUp;
    QToolButton* fDown;
};

class TcxCurrencyEditProperties : public TcxCustomTextEditProperties {
public:
    TcxCurrencyEditProperties() { Alignment = Qt::AlignRight | Qt::AlignVCenter; }
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TcxCurrencyEditProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("CurrencyEdit"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    QString GetDisplayText(const Variant& value) const override;
    QString GetEditText(const Variant& value) const override;
    // Accepts "1.234,56", "1234,56", "-12", "(12,5)" is refused; thousands dots must group by three.
    bool ParseText(const QString& text, Variant& value, QString& error) const override;

    QString DisplayFormat = QStringLiteral(",0.00;-,0.00");
    int DecimalPlaces = 2; // decimals kept from typed text (at most 4); more are refused
    Currency MinValue;     // both 0: no limits
    Currency MaxValue;
};

class TcxCurrencyEdit : public TcxCustomTextEdit {
    Q_OBJECT
public:
    explicit TcxCurrencyEdit(QWidget* parent = nullptr, bool inPlace = false);
    TcxCurrencyEdit(std::unique_ptr<TcxCurrencyEditProperties> p, QWidget* parent, bool inPlace)
        : TcxCustomTextEdit(std::move(p), parent, inPlace) {}
    TcxCurrencyEditProperties* Properties() const {
        return static_cast<TcxCurrencyEditProperties*>(TcxCustomEdit::Properties());
    }
    Currency Value() const { return EditValue().isNullOrEmpty() ? Currency() : EditValue().toCurrency(); }
    void SetValue(Currency v) { SetEditValue(Variant(v)); }

protected:
    void DoEditKeyPress(QChar& key) override;
};

// --- drop-down editors ---

// The pop-up window of a drop-down editor: closes on a click outside (as a cancel).
class TcxPopupWindow : public QFrame {
    Q_OBJECT
public:
    explicit TcxPopupWindow(QWidget* owner);
    void SetContent(QWidget* w);
    QWidget* Content() const { return fContent; }
    void Popup(QWidget* under, QSize size);
    void Finish(bool accept);

signals:
    void closed(bool accepted);

protected:
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QPointer<QWidget> fContent;
    bool fAccepted = false;
    bool fFinishing = false;
};

class TcxCustomDropDownEditProperties : public TcxCustomTextEditProperties {
public:
    TcxCustomDropDownEditProperties();
    TcxEditListStyle DropDownListStyle = lsEditList;
    int DropDownRows = 8;
    int DropDownWidth = 0; // 0: the editor's width
    bool ImmediateDropDown = false;
    TcxEditNotifyEvent OnInitPopup;
    TcxEditNotifyEvent OnPopup;
    TcxEditNotifyEvent OnCloseUp;
};

class TcxCustomDropDownEdit : public TcxCustomTextEdit {
    Q_OBJECT
public:
    TcxCustomDropDownEdit(std::unique_ptr<TcxCustomDropDownEditProperties> p, QWidget* parent, bool inPlace);
    ~TcxCustomDropDownEdit() override;
    TcxCustomDropDownEditProperties* Properties() const {
        return static_cast<TcxCustomDropDownEditProperties*>(TcxCustomEdit::Properties());
    }
    void DropDown() override;
    void CloseUp(bool accept) override;
    bool DroppedDown() const override;
    TcxPopupWindow* PopupWindow() const { return fPopup; }

protected:
    // The pop-up's content, made once; its preferred size; filled before each showing.
    virtual QWidget* CreatePopupContent() = 0;
    virtual QSize PopupSize() const;
    virtual void DoInitPopup() {}
    // The pop-up was closed: accept takes its choice into the editor.
    virtual void DoCloseUp(bool accept) = 0;
    void DoButtonClick(int index) override;
    void ReadOnlyChanged() override;
    // Fixed-list kinds step through their items with Up/Down while closed.
    virtual bool StepItem(int /*delta*/) { return false; }
    bool DoEditKeyDown(QKeyEvent* e) override;

private:
    TcxPopupWindow* fPopup = nullptr;
};

class TcxComboBoxProperties : public TcxCustomDropDownEditProperties {
public:
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TcxComboBoxProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("ComboBox"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    bool ParseText(const QString& text, Variant& value, QString& error) const override;
    QStringList Items;
    bool Sorted = false;
};

class TcxComboBox : public TcxCustomDropDownEdit {
    Q_OBJECT
public:
    explicit TcxComboBox(QWidget* parent = nullptr, bool inPlace = false);
    TcxComboBox(std::unique_ptr<TcxComboBoxProperties> p, QWidget* parent, bool inPlace);
    TcxComboBoxProperties* Properties() const {
        return static_cast<TcxComboBoxProperties*>(TcxCustomEdit::Properties());
    }
    int ItemIndex() const;
    void SetItemIndex(int i);
    QListWidget* List() const { return fList; }

protected:
    QWidget* CreatePopupContent() override;
    void DoInitPopup() override;
    void DoCloseUp(bool accept) override;
    bool StepItem(int delta) override;
    void DoEditKeyPress(QChar& key) override;

private:
    QStringList ShownItems() const;
    QListWidget* fList = nullptr;
};

struct TcxImageComboBoxItem {
    QString Description;
    int ImageIndex = -1;
    Variant Value;
    int Tag = 0;
};

class TcxImageComboBoxProperties : public TcxCustomDropDownEditProperties {
public:
    TcxImageComboBoxProperties() { DropDownListStyle = lsFixedList; }
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TcxImageComboBoxProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("ImageComboBox"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    QString GetDisplayText(const Variant& value) const override;
    bool ParseText(const QString& text, Variant& value, QString& error) const override;
    bool PaintValue(QPainter* painter, const QRect& rect, const QPalette& palette,
                    const Variant& value) const override;
    int IndexOfValue(const Variant& value) const; // -1 when none
    TcxImageComboBoxItem& Add(const QString& description, const Variant& value, int imageIndex = -1);

    QList<TcxImageComboBoxItem> Items;
    QList<QIcon> Images;
    bool ShowDescriptions = true;
    QString DefaultDescription; // for a value no item carries
};

class TcxImageComboBox : public TcxCustomDropDownEdit {
    Q_OBJECT
public:
    explicit TcxImageComboBox(QWidget* parent = nullptr, bool inPlace = false);
    TcxImageComboBox(std::unique_ptr<TcxImageComboBoxProperties> p, QWidget* parent, bool inPlace);
    TcxImageComboBoxProperties* Properties() const {
        return static_cast<TcxImageComboBoxProperties*>(TcxCustomEdit::Properties());
    }
    int ItemIndex() const { return Properties()->IndexOfValue(EditValue()); }
    void SetItemIndex(int i);
    QListWidget* List() const { return fList; }

protected:
    bool DisplayValueIsEditValue() const override { return true; }
    QWidget* CreatePopupContent() override;
    void DoInitPopup() override;
    void DoCloseUp(bool accept) override;
    bool StepItem(int delta) override;
    Variant CurrentDisplayValue() const override { return fChosen; }
    void ShowValue() override;
    void DoEditKeyPress(QChar& key) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Choose(int index);
    // The chosen item's picture before its text, while the editor is wide enough for both: a narrow
    // editor shows the whole text rather than the picture and the text's end.
    void ShowIcon(int imageIndex);
    QListWidget* fList = nullptr;
    Variant fChosen;
    QAction* fIcon = nullptr;
    int fIconIndex = -1;
};

class TcxPopupEditProperties : public TcxCustomDropDownEditProperties {
public:
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TcxPopupEditProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("PopupEdit"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    // The caller's widget shown in the pop-up (not owned; it is handed back when the pop-up closes).
    QPointer<QWidget> PopupControl;
    QSize PopupSize; // empty: the control's size hint
};

class TcxPopupEdit : public TcxCustomDropDownEdit {
    Q_OBJECT
public:
    explicit TcxPopupEdit(QWidget* parent = nullptr, bool inPlace = false);
    TcxPopupEdit(std::unique_ptr<TcxPopupEditProperties> p, QWidget* parent, bool inPlace);
    ~TcxPopupEdit() override;
    TcxPopupEditProperties* Properties() const {
        return static_cast<TcxPopupEditProperties*>(TcxCustomEdit::Properties());
    }
    // The pop-up's control calls this to close it (accept: its OnCloseUp may set the value).
    void ClosePopup(bool accept) { CloseUp(accept); }

protected:
    QWidget* CreatePopupContent() override;
    QSize PopupSize() const override;
    void DoInitPopup() override;
    void DoCloseUp(bool accept) override;

private:
    QWidget* fHolder = nullptr;
};

class TcxCalcEditProperties : public TcxCustomDropDownEditProperties {
public:
    TcxCalcEditProperties() { Alignment = Qt::AlignRight | Qt::AlignVCenter; }
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TcxCalcEditProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("CalcEdit"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    QString GetDisplayText(const Variant& value) const override;
    bool ParseText(const QString& text, Variant& value, QString& error) const override;
    int Precision = 15;
    QString DisplayFormat;
};

// The calculator of the calc editor: keys 0-9, the decimal separator, + - * / = % C and Enter.
class TcxCalculator : public QWidget {
    Q_OBJECT
public:
    explicit TcxCalculator(QWidget* parent = nullptr);
    void SetValue(double v);
    double Value() const;
    QString Display() const { return fText; }
    void Press(QChar key); // '0'-'9', ',', '+', '-', '*', '/', '=', '%', 'C', '<' (back), '~' (sign)

signals:
    void accepted();
    void cancelled();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Show();
    QLabel* fDisplay;
    QString fText = QStringLiteral("0");
    double fAcc = 0;
    QChar fOp;
    bool fFresh = true;
};

class TcxCalcEdit : public TcxCustomDropDownEdit {
    Q_OBJECT
public:
    explicit TcxCalcEdit(QWidget* parent = nullptr, bool inPlace = false);
    TcxCalcEdit(std::unique_ptr<TcxCalcEditProperties> p, QWidget* parent, bool inPlace);
    double Value() const { return EditValue().isNullOrEmpty() ? 0.0 : EditValue().toDouble(); }
    TcxCalculator* Calculator() const { return fCalc; }

protected:
    QWidget* CreatePopupContent() override;
    void DoInitPopup() override;
    void DoCloseUp(bool accept) override;
    void DoEditKeyPress(QChar& key) override;

private:
    TcxCalculator* fCalc = nullptr;
};

enum TcxDateEditKind { ckDate, ckDateTime };

class TcxDateEditProperties : public TcxCustomDropDownEditProperties {
public:
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TcxDateEditProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("DateEdit"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    QString GetDisplayText(const Variant& value) const override;
    QString GetEditText(const Variant& value) const override;
    bool ParseText(const QString& text, Variant& value, QString& error) const override;
    // The patterns in use: the given ones, or the program's short date (and "hh:nn").
    QString ActiveDisplayFormat() const;
    QString ActiveEditFormat() const;

    TcxDateEditKind Kind = ckDate;
    QString DisplayFormat; // FormatDateTime patterns; empty: the short date format
    QString EditFormat;
    TDateTime MinDate; // 0: no limit
    TDateTime MaxDate;
    bool SaveTime = true; // ckDate keeps a time part given in code
};

class TcxDateEdit : public TcxCustomDropDownEdit {
    Q_OBJECT
public:
    explicit TcxDateEdit(QWidget* parent = nullptr, bool inPlace = false);
    TcxDateEdit(std::unique_ptr<TcxDateEditProperties> p, QWidget* parent, bool inPlace);
    TcxDateEditProperties* Properties() const {
        return static_cast<TcxDateEditProperties*>(TcxCustomEdit::Properties());
    }
    // 0 is the empty date (Null value).
    TDateTime Date() const;
    void SetDate(TDateTime d);
    QCalendarWidget* Calendar() const { return fCalendar; }
    // The pop-up's choice (Bugün, Temizle or a day) taken as the value.
    void PickDate(TDateTime d);

protected:
    QWidget* CreatePopupContent() override;
    void DoInitPopup() override;
    void DoCloseUp(bool accept) override;

private:
    QCalendarWidget* fCalendar = nullptr;
    TDateTime fPicked;
};

enum TcxTimeEditFormat { tfHourMin, tfHourMinSec };

class TcxTimeEditProperties : public TcxCustomTextEditProperties {
public:
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TcxTimeEditProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("TimeEdit"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    QString GetDisplayText(const Variant& value) const override;
    bool ParseText(const QString& text, Variant& value, QString& error) const override;
    TcxTimeEditFormat TimeFormat = tfHourMin;
};

class TcxTimeEdit : public TcxCustomTextEdit {
    Q_OBJECT
public:
    explicit TcxTimeEdit(QWidget* parent = nullptr, bool inPlace = false);
    TcxTimeEdit(std::unique_ptr<TcxTimeEditProperties> p, QWidget* parent, bool inPlace);
    TcxTimeEditProperties* Properties() const {
        return static_cast<TcxTimeEditProperties*>(TcxCustomEdit::Properties());
    }
    TDateTime Time() const { return EditValue().isNullOrEmpty() ? TDateTime() : EditValue().toDateTime(); }
    void SetTime(TDateTime t) { SetEditValue(Variant(DateTimeUtils::TimeOf(t))); }

protected:
    bool DoEditKeyDown(QKeyEvent* e) override;
};

// --- editors without a line edit ---

class TcxCheckBoxProperties : public TcxCustomEditProperties {
public:
    TcxCheckBoxProperties() { ImmediatePost = true; }
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TcxCheckBoxProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("CheckBox"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    QString GetDisplayText(const Variant& value) const override;
    bool ParseText(const QString& text, Variant& value, QString& error) const override;
    bool PaintValue(QPainter* painter, const QRect& rect, const QPalette& palette,
                    const Variant& value) const override;
    Qt::CheckState StateOf(const Variant& value) const;

    QString Caption;
    Variant ValueChecked = Variant(true);
    Variant ValueUnchecked = Variant(false);
    bool AllowGrayed = false;
    QString DisplayChecked = QStringLiteral("Evet");
    QString DisplayUnchecked = QStringLiteral("Hayır");
};

class TcxCheckBox : public TcxCustomEdit {
    Q_OBJECT
public:
    explicit TcxCheckBox(QWidget* parent = nullptr, bool inPlace = false);
    TcxCheckBox(std::unique_ptr<TcxCheckBoxProperties> p, QWidget* parent, bool inPlace);
    TcxCheckBoxProperties* Properties() const {
        return static_cast<TcxCheckBoxProperties*>(TcxCustomEdit::Properties());
    }
    bool Checked() const { return State() == Qt::Checked; }
    void SetChecked(bool v);
    Qt::CheckState State() const;
    QString EditText() const override;
    void SetEditText(const QString& text) override;
    QCheckBox* Box() const { return fBox; }

protected:
    bool DisplayValueIsEditValue() const override { return true; }
    void ShowValue() override;
    Variant CurrentDisplayValue() const override;
    void ReadOnlyChanged() override;
    bool DoEditKeyDown(QKeyEvent* e) override;

private:
    QCheckBox* fBox;
    bool fShowing = false;
};

struct TcxRadioGroupItem {
    QString Caption;
    Variant Value; // Null: the item's index is the value
};

class TcxRadioGroupProperties : public TcxCustomEditProperties {
public:
    TcxRadioGroupProperties() { ImmediatePost = true; }
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TcxRadioGroupProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("RadioGroup"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    QString GetDisplayText(const Variant& value) const override;
    int IndexOfValue(const Variant& value) const;
    Variant ValueOf(int index) const;
    QList<TcxRadioGroupItem> Items;
    int Columns = 1;
    QString Caption;
};

class TcxRadioGroup : public TcxCustomEdit {
    Q_OBJECT
public:
    explicit TcxRadioGroup(QWidget* parent = nullptr, bool inPlace = false);
    TcxRadioGroup(std::unique_ptr<TcxRadioGroupProperties> p, QWidget* parent, bool inPlace);
    TcxRadioGroupProperties* Properties() const {
        return static_cast<TcxRadioGroupProperties*>(TcxCustomEdit::Properties());
    }
    int ItemIndex() const;
    void SetItemIndex(int i);
    void UpdateItems(); // after Items changed in code
    QRadioButton* Button(int i) const;

protected:
    void PropertiesChanged() override { UpdateItems(); }
    bool DisplayValueIsEditValue() const override { return true; }
    void ShowValue() override;
    Variant CurrentDisplayValue() const override;
    void ReadOnlyChanged() override;

private:
    QGroupBox* fBox;
    QButtonGroup* fGroup;
    bool fShowing = false;
};

class TcxLabelProperties : public TcxCustomEditProperties {
public:
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TcxLabelProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("Label"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    bool WordWrap = false;
};

class TcxLabel : public TcxCustomEdit {
    Q_OBJECT
public:
    explicit TcxLabel(QWidget* parent = nullptr, bool inPlace = false);
    TcxLabel(std::unique_ptr<TcxLabelProperties> p, QWidget* parent, bool inPlace);
    QString Caption() const { return Text(); }
    void SetCaption(const QString& s) { SetEditValue(s.isEmpty() ? Variant::null() : Variant(s)); }
    QString EditText() const override;
    void SetEditText(const QString& text) override;
    QLabel* Label() const { return fLabel; }

private:
    QLabel* fLabel;
};

// Pictures are kept as the bytes of their file (PNG, JPEG, BMP …): that is what a blob holds.
class TcxImageProperties : public TcxCustomEditProperties {
public:
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TcxImageProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("Image"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    QString GetDisplayText(const Variant& value) const override;
    bool PaintValue(QPainter* painter, const QRect& rect, const QPalette& palette,
                    const Variant& value) const override;
    bool Stretch = false;
    bool Proportional = true;
    bool Center = true;
};

class TcxImage : public TcxCustomEdit {
    Q_OBJECT
public:
    explicit TcxImage(QWidget* parent = nullptr, bool inPlace = false);
    TcxImage(std::unique_ptr<TcxImageProperties> p, QWidget* parent, bool inPlace);
    TcxImageProperties* Properties() const {
        return static_cast<TcxImageProperties*>(TcxCustomEdit::Properties());
    }
    QPixmap Picture() const;
    void SetPicture(const QPixmap& p); // stored as PNG bytes
    void PasteFromClipboard();
    void CopyToClipboard() const;
    void Clear();
    QString EditText() const override { return QString(); }
    void SetEditText(const QString&) override { update(); }

protected:
    bool DisplayValueIsEditValue() const override { return true; }
    Variant CurrentDisplayValue() const override { return EditValue(); }
    bool DoEditKeyDown(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    QSize sizeHint() const override { return {120, 90}; }
};

class TcxMemoProperties : public TcxCustomEditProperties {
public:
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TcxMemoProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("Memo"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    QString GetDisplayText(const Variant& value) const override; // the first line in a cell
    bool WantReturns = true;
    bool WordWrap = true;
    int MaxLength = 0;
};

class TcxMemo : public TcxCustomEdit {
    Q_OBJECT
public:
    explicit TcxMemo(QWidget* parent = nullptr, bool inPlace = false);
    TcxMemo(std::unique_ptr<TcxMemoProperties> p, QWidget* parent, bool inPlace);
    TcxMemoProperties* Properties() const {
        return static_cast<TcxMemoProperties*>(TcxCustomEdit::Properties());
    }
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    void Clear() { SetEditValue(Variant::null()); }
    QString EditText() const override;
    void SetEditText(const QString& text) override;
    QPlainTextEdit* TextWidget() const { return fText; }
    int SelStart() const override;

protected:
    void ShowValue() override;
    void ReadOnlyChanged() override;
    void InsertTypedText(const QString& text) override;

private:
    QPlainTextEdit* fText;
};

// Rich text through QTextDocument; the value is the document as HTML (PlainText: plain text).
class TcxRichEditProperties : public TcxCustomEditProperties {
public:
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TcxRichEditProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("RichEdit"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    QString GetDisplayText(const Variant& value) const override; // plain text of the document
    bool PlainText = false;
    bool WantReturns = true;
};

class TcxRichEdit : public TcxCustomEdit {
    Q_OBJECT
public:
    explicit TcxRichEdit(QWidget* parent = nullptr, bool inPlace = false);
    TcxRichEdit(std::unique_ptr<TcxRichEditProperties> p, QWidget* parent, bool inPlace);
    TcxRichEditProperties* Properties() const {
        return static_cast<TcxRichEditProperties*>(TcxCustomEdit::Properties());
    }
    QTextDocument* Document() const;
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    void Clear() { SetEditValue(Variant::null()); }
    QString EditText() const override;
    void SetEditText(const QString& text) override;
    QTextEdit* TextWidget() const { return fText; }
    int SelStart() const override;

protected:
    void ShowValue() override;
    void ReadOnlyChanged() override;
    void InsertTypedText(const QString& text) override;

private:
    QTextEdit* fText;
};

// Registers the kinds above in EditRepository (idempotent; the editors' own code calls it).
void RegisterEditors();
