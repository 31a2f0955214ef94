// Number editors: spin, currency and the calculator editor.
#include "platform/types/FormatFloat.h"
#include "platform/types/FormatSettings.h"
#include "platform/ui/Editors.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Digits with optional thousands separators grouped by three, then the decimal part.
bool normaliseNumber(const QString& text, QString& out) {
    // Turns text in the user's format into plain digits with a point, whatever the separators are.
    // With a point for thousands and a comma for decimals, "-1.234,50" becomes "-1234.50". On
    // failure `out` is left untouched.
    const TFormatSettings& fs = FormatSettings();
    QString t = text.trimmed();
    QString sign;
    // A plus sign is dropped, and spaces after the sign are allowed: "- 5" gives "-5".
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        if (t[0] == u'-') sign = QStringLiteral("-");
        t = t.mid(1).trimmed();
    }
    // Splits at the first decimal separator. A second one stays in the fraction and fails the
    // digit test below.
    const qsizetype dec = t.indexOf(fs.DecimalSeparator);
    QString intPart = dec < 0 ? t : t.left(dec);
    const QString frac = dec < 0 ? QString() : t.mid(dec + 1);
    if (intPart.contains(fs.ThousandSeparator)) {
        const QStringList groups = intPart.split(fs.ThousandSeparator);
        // The first group has one to three characters and the others exactly three. With a point
        // for thousands "1.234" passes, while "12.34" is refused and not read as 1234.
        if (groups[0].isEmpty() || groups[0].size() > 3) return false;
        for (int i = 1; i < groups.size(); ++i)
            if (groups[i].size() != 3) return false;
        intPart = groups.join(QString());
    }
    // A sign or a decimal separator alone is not a number.
    if (intPart.isEmpty() && frac.isEmpty()) return false;
    for (QChar c : intPart + frac)
        if (!c.isDigit() || c.unicode() > '9') return false;
    // Missing parts are completed or dropped: with a decimal comma ",5" gives "0.5" and "5," gives
    // "5".
    out = sign + (intPart.isEmpty() ? QStringLiteral("0") : intPart) +
          (frac.isEmpty() ? QString() : u'.' + frac);
    return true;
}

const QString kGecersizSayi = QStringLiteral("Girilen değer geçerli bir sayı değildir.");

} // namespace

// --- spin ---

QString TcxSpinEditProperties::GetDisplayText(const Variant& value) const {
    if (value.isNullOrEmpty()) return Nullstring;
    // A display format takes priority over the value type. Without one, integers are printed from
    // 64 bits and so do not lose digits through a double.
    if (!DisplayFormat.isEmpty()) return SysUtils::FormatFloat(DisplayFormat, value.toDouble());
    if (ValueType == vtInt) return QString::number(value.toInt64());
    return SysUtils::FloatToStr(value.toDouble());
}

bool TcxSpinEditProperties::ParseText(const QString& text, Variant& value, QString& error) const {
    if (text.trimmed().isEmpty()) {
        value = Variant::null();
        return true;
    }
    QString n;
    if (!normaliseNumber(text, n)) {
        error = kGecersizSayi;
        return false;
    }
    bool ok = false;
    const double d = n.toDouble(&ok);
    if (!ok) {
        error = kGecersizSayi;
        return false;
    }
    // Looks at the normalised text, not the numeric value. With a decimal comma "5,0" is refused,
    // but "5," passes because its empty fraction is already gone.
    if (ValueType == vtInt && n.contains(u'.')) {
        error = QStringLiteral("Tam sayı giriniz.");
        return false;
    }
    // The limits apply only when MinValue is less than MaxValue; two equal limits, such as 0 and
    // 0, mean no limit.
    if (MinValue < MaxValue && (d < MinValue || d > MaxValue)) {
        error = QStringLiteral("Değer %1 ile %2 arasında olmalıdır.")
                    .arg(SysUtils::FloatToStr(MinValue), SysUtils::FloatToStr(MaxValue));
        return false;
    }
    value = ValueType == vtInt ? Variant(int64_t(n.toLongLong())) : Variant(d);
    // A whole number that fits is stored as int, the type that Step also returns. Larger ones stay
    // 64-bit.
    if (ValueType == vtInt && value.toInt64() >= INT32_MIN && value.toInt64() <= INT32_MAX)
        value = Variant(int(n.toLongLong()));
    return true;
}

// A missing value counts as 0. The result stops at the limits: 7 with 5 steps of 1 and a maximum
// of 10 gives 10. `steps` may be a fraction, as StepBy can pass one for the page keys.
Variant TcxSpinEditProperties::Step(const Variant& value, double steps) const {
    double d = value.isNullOrEmpty() ? 0.0 : value.toDouble();
    d += steps * Increment;
    if (MinValue < MaxValue) d = std::clamp(d, MinValue, MaxValue);
    if (ValueType == vtInt) return Variant(int(std::llround(d)));
    return Variant(d);
}

TcxCustomEdit* TcxSpinEditProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    return new TcxSpinEdit(std::make_unique<TcxSpinEditProperties>(*this), parent, inPlace);
}

TcxSpinEdit::TcxSpinEdit(QWidget* parent, bool inPlace)
    : TcxSpinEdit(std::make_unique<TcxSpinEditProperties>(), parent, inPlace) {}

TcxSpinEdit::TcxSpinEdit(std::unique_ptr<TcxSpinEditProperties> p, QWidget* parent, bool inPlace)
    : TcxCustomTextEdit(std::move(p), parent, inPlace) {
    auto* col = new QVBoxLayout;
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    fUp = new QToolButton(this);
    fDown = new QToolButton(this);
    for (QToolButton* b : {fUp, fDown}) {
        b->setArrowType(b == fUp ? Qt::UpArrow : Qt::DownArrow);
        // The arrows take no focus, so the text keeps it while they are clicked or held down.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setFixedWidth(15);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        b->setIconSize(QSize(7, 7));
        col->addWidget(b);
    }
    // The cast is unchecked: the layout made by the base editor must be a QHBoxLayout.
    static_cast<QHBoxLayout*>(layout())->addLayout(col);
    connect(fUp, &QToolButton::clicked, this, [this] { StepBy(1); });
    connect(fDown, &QToolButton::clicked, this, [this] { StepBy(-1); });
}

void TcxSpinEdit::StepBy(double steps) {
    if (ReadOnly()) return;
    Variant cur;
    QString err;
    // Steps from the text on screen, so typing 12 and then Up gives 13 even if 12 was not posted.
    // Text that ParseText refuses is ignored in favour of the editor's value.
    if (!Properties()->ParseText(EditText(), cur, err)) cur = EditValue();
    const Variant next = Properties()->Step(cur, steps);
    SetEditText(Properties()->GetEditText(next));
    SetModified(true);
    // Each step is posted at once, so an arrow held down posts at every repeat.
    PostEditValue();
}

bool TcxSpinEdit::DoEditKeyDown(QKeyEvent* e) {
    // Combinations with Alt are left to the base and do not change the number.
    if (e->modifiers() & Qt::AltModifier) return TcxCustomTextEdit::DoEditKeyDown(e);
    switch (e->key()) {
    case Qt::Key_Up:
        StepBy(1);
        return true;
    case Qt::Key_Down:
        StepBy(-1);
        return true;
    case Qt::Key_PageUp:
        // StepBy counts in increments, so the large step is converted first: LargeIncrement 10
        // with Increment 2 gives 5 steps, which Step multiplies back to 10. The lower bound
        // prevents a division by zero.
        StepBy(Properties()->LargeIncrement / qMax(1e-9, Properties()->Increment));
        return true;
    case Qt::Key_PageDown:
        StepBy(-Properties()->LargeIncrement / qMax(1e-9, Properties()->Increment));
        return true;
    default:
        return TcxCustomTextEdit::DoEditKeyDown(e);
    }
}

// --- currency ---

QString TcxCurrencyEditProperties::GetDisplayText(const Variant& value) const {
    if (value.isNullOrEmpty()) return Nullstring;
    return SysUtils::FormatCurr(DisplayFormat, value.toCurrency());
}

QString TcxCurrencyEditProperties::GetEditText(const Variant& value) const {
    if (value.isNullOrEmpty()) return QString();
    // No grouping while editing; at least DecimalPlaces decimals, the rest when not zero.
    const int dp = std::clamp(DecimalPlaces, 0, 4);
    // With DecimalPlaces 2 the pattern is "0.00##": 12.5 is edited as 12.50 and 12.3456 keeps all
    // four decimals. The two parts together always make four places.
    const QString pattern = QStringLiteral("0.") + QString(dp, u'0') + QString(4 - dp, u'#');
    return SysUtils::FormatCurr(pattern, value.toCurrency());
}

bool TcxCurrencyEditProperties::ParseText(const QString& text, Variant& value, QString& error) const {
    if (text.trimmed().isEmpty()) {
        value = Variant::null();
        return true;
    }
    QString n;
    if (!normaliseNumber(text, n)) {
        error = kGecersizSayi;
        return false;
    }
    const qsizetype dot = n.indexOf(u'.');
    // Counts the typed digits, zeros included: "12.345" has 6 - 2 - 1 = 3, and "1.250" also has
    // three, so both are refused at two places.
    if (dot >= 0 && n.size() - dot - 1 > std::clamp(DecimalPlaces, 0, 4)) {
        error = QStringLiteral("En fazla %1 ondalık hane girilebilir.").arg(std::clamp(DecimalPlaces, 0, 4));
        return false;
    }
    // The text goes straight to Currency without passing through a double, so no binary rounding
    // comes in.
    const auto c = Currency::tryParse(n, u'.');
    if (!c) {
        error = kGecersizSayi;
        return false;
    }
    // As in the spin editor, the limits count only when the minimum is below the maximum. The
    // message shows them in the display format.
    if (MinValue < MaxValue && (*c < MinValue || *c > MaxValue)) {
        error = QStringLiteral("Tutar %1 ile %2 arasında olmalıdır.")
                    .arg(GetDisplayText(Variant(MinValue)), GetDisplayText(Variant(MaxValue)));
        return false;
    }
    value = Variant(*c);
    return true;
}

TcxCustomEdit* TcxCurrencyEditProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    return new TcxCurrencyEdit(std::make_unique<TcxCurrencyEditProperties>(*this), parent, inPlace);
}

TcxCurrencyEdit::TcxCurrencyEdit(QWidget* parent, bool inPlace)
    : TcxCustomTextEdit(std::make_unique<TcxCurrencyEditProperties>(), parent, inPlace) {}

void TcxCurrencyEdit::DoEditKeyPress(QChar& key) {
    // The keypad's point and a point with no decimal separator typed yet mean the decimal one.
    const TFormatSettings& fs = FormatSettings();
    // With a decimal comma, a point typed into "12" becomes a comma. In "12,5" a further point
    // stays if it is the thousands separator and is dropped otherwise. Other characters that
    // cannot belong to a number are cleared.
    if (key == u'.' && !EditText().contains(fs.DecimalSeparator))
        key = fs.DecimalSeparator;
    else if (key != fs.DecimalSeparator && key != fs.ThousandSeparator && key != u'-' && key != u'+' &&
             !key.isDigit())
        key = QChar();
}

// --- calculator ---

TcxCalculator::TcxCalculator(QWidget* parent) : QWidget(parent), fDisplay(new QLabel(this)) {
    // The calculator takes the keyboard itself. Its buttons refuse the focus, so keys still reach
    // keyPressEvent after a click.
    setFocusPolicy(Qt::StrongFocus);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 4, 4, 4);
    g->setSpacing(3);
    fDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fDisplay->setFrameShape(QFrame::StyledPanel);
    fDisplay->setBackgroundRole(QPalette::Base);
    fDisplay->setAutoFillBackground(true);
    fDisplay->setMinimumHeight(24);
    g->addWidget(fDisplay, 0, 0, 1, 5);
    const QChar dec = FormatSettings().DecimalSeparator;
    // The strings are the codes that Press understands. "~" changes the sign and "<" deletes a
    // character; these two get a different caption on the button.
    const QString keys[4][5] = {{"7", "8", "9", "/", "C"},
                                {"4", "5", "6", "*", "<"},
                                {"1", "2", "3", "-", "%"},
                                {"0", "~", QString(dec), "+", "="}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            const QString k = keys[r][c];
            const QString caption = k == u"~" ? QStringLiteral("±") : k == u"<" ? QStringLiteral("←") : k;
            auto* b = new QPushButton(caption, this);
            b->setFocusPolicy(Qt::NoFocus);
            b->setFixedSize(32, 26);
            // The result is calculated before accepted is emitted, because the receiver closes the
            // window and reads the value at once.
            connect(b, &QPushButton::clicked, this, [this, k] {
                Press(k[0]);
                if (k == u"=") emit accepted();
            });
            g->addWidget(b, r + 1, c);
        }
    Show();
}

// Starts a new calculation with v on the display. fFresh means the text is a finished number: the
// next digit replaces it instead of being added to it.
void TcxCalculator::SetValue(double v) {
    fText = SysUtils::FloatToStr(v);
    fAcc = 0;
    fOp = QChar();
    fFresh = true;
    Show();
}

double TcxCalculator::Value() const {
    // The result starts at 0 for text that is not a number. The error text cannot be recognised
    // from it, so TcxCalcEdit checks Display as well.
    double d = 0;
    SysUtils::TryStrToFloat(fText, d);
    return d;
}

void TcxCalculator::Show() {
    fDisplay->setText(fText);
}

// fAcc holds the left operand, fOp the operator still waiting, and fText the number on display.
// Operators work from left to right without precedence: 2 + 3 * 4 = first makes 5 at the "*" and
// then 20.
void TcxCalculator::Press(QChar key) {
    const QChar dec = FormatSettings().DecimalSeparator;
    auto apply = [this](double b) {
        switch (fOp.unicode()) {
        case '+':
            return fAcc + b;
        case '-':
            return fAcc - b;
        case '*':
            return fAcc * b;
        case '/':
            // Not-a-number sends a division by zero into the error branch below.
            return b == 0 ? std::nan("") : fAcc / b;
        default:
            return b;
        }
    };
    if (key.isDigit()) {
        // A lone zero is replaced, so 0 followed by 7 reads "7" and not "07".
        if (fFresh || fText == u"0") fText.clear();
        fText += key;
        fFresh = false;
    } else if (key == dec || key == u'.') {
        if (fFresh) fText = QStringLiteral("0");
        if (!fText.contains(dec)) fText += dec;
        fFresh = false;
    } else if (key == u'C') {
        fText = QStringLiteral("0");
        fAcc = 0;
        fOp = QChar();
        fFresh = true;
    } else if (key == u'<') {
        // A finished result is not shortened digit by digit; typed text is. When nothing or just
        // the sign is left, it becomes 0.
        if (!fFresh) fText.chop(1);
        if (fText.isEmpty() || fText == u"-") fText = QStringLiteral("0");
    } else if (key == u'~') {
        fText = fText.startsWith(u'-') ? fText.mid(1) : (fText == u"0" ? fText : u'-' + fText);
    } else if (key == u'%') {
        // The percentage is taken of the left operand: 200 + 10 % shows 200 * 10 / 100 = 20, and
        // "=" then gives 220. Clearing fFresh makes that 20 count as the entered operand.
        fText = SysUtils::FloatToStr(fAcc * Value() / 100.0);
        fFresh = false;
    } else if (QStringLiteral("+-*/=").contains(key)) {
        // An operator pressed directly after another has no new operand, so it just replaces the
        // waiting one: 5 + * keeps 5 and waits with "*".
        double r = fFresh && !fOp.isNull() ? fAcc : apply(Value());
        // Division by zero and overflow end here. The calculation is reset, and fFresh lets the
        // next digit start over the error text.
        if (std::isnan(r) || std::isinf(r)) {
            fText = QStringLiteral("Hata");
            fAcc = 0;
            fOp = QChar();
            fFresh = true;
            Show();
            return;
        }
        fAcc = r;
        fText = SysUtils::FloatToStr(r);
        // "=" leaves no waiting operator, so the result can serve as the left operand of the next
        // one.
        fOp = key == u'=' ? QChar() : key;
        fFresh = true;
    }
    Show();
}

void TcxCalculator::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        Press(u'=');
        // Enter behaves like the "=" button: calculate first, then accept.
        emit accepted();
    } else if (k == Qt::Key_Escape) {
        emit cancelled();
    } else if (k == Qt::Key_Backspace) {
        Press(u'<');
    } else if (k == Qt::Key_Delete) {
        Press(u'C');
    } else if (!e->text().isEmpty()) {
        Press(e->text()[0]);
    } else {
        // Keys without text, such as F4, are passed on, so the pop-up window can close on them.
        QWidget::keyPressEvent(e);
    }
}

QString TcxCalcEditProperties::GetDisplayText(const Variant& value) const {
    if (value.isNullOrEmpty()) return Nullstring;
    if (!DisplayFormat.isEmpty()) return SysUtils::FormatFloat(DisplayFormat, value.toDouble());
    return SysUtils::FloatToStrF(value.toDouble(), SysUtils::ffGeneral, Precision, 0);
}

bool TcxCalcEditProperties::ParseText(const QString& text, Variant& value, QString& error) const {
    if (text.trimmed().isEmpty()) {
        value = Variant::null();
        return true;
    }
    QString n;
    bool ok = normaliseNumber(text, n);
    // The conversion is tried only on a normalised number and overwrites ok, so one test covers
    // both failures.
    const double d = ok ? n.toDouble(&ok) : 0;
    if (!ok) {
        error = kGecersizSayi;
        return false;
    }
    value = Variant(d);
    return true;
}

TcxCustomEdit* TcxCalcEditProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    return new TcxCalcEdit(std::make_unique<TcxCalcEditProperties>(*this), parent, inPlace);
}

TcxCalcEdit::TcxCalcEdit(QWidget* parent, bool inPlace)
    : TcxCalcEdit(std::make_unique<TcxCalcEditProperties>(), parent, inPlace) {}
TcxCalcEdit::TcxCalcEdit(std::unique_ptr<TcxCalcEditProperties> p, QWidget* parent, bool inPlace)
    : TcxCustomDropDownEdit(std::move(p), parent, inPlace) {}

QWidget* TcxCalcEdit::CreatePopupContent() {
    // Created without a parent; SetContent gives it to the pop-up window.
    fCalc = new TcxCalculator;
    connect(fCalc, &TcxCalculator::accepted, this, [this] { CloseUp(true); });
    connect(fCalc, &TcxCalculator::cancelled, this, [this] { CloseUp(false); });
    return fCalc;
}

void TcxCalcEdit::DoInitPopup() {
    Variant v;
    QString err;
    // The calculator starts with the typed text if it is a number, otherwise with the editor's
    // value, and with 0 when there is none.
    if (!Properties()->ParseText(EditText(), v, err)) v = EditValue();
    fCalc->SetValue(v.isNullOrEmpty() ? 0.0 : v.toDouble());
    fCalc->setFocus(Qt::PopupFocusReason);
}

void TcxCalcEdit::DoCloseUp(bool accept) {
    // A cancel or an error on the display leaves the editor as it was. Value() alone would turn
    // the error into a number.
    if (!accept || fCalc->Display() == u"Hata") return;
    SetEditText(Properties()->GetEditText(Variant(fCalc->Value())));
    SetModified(true);
    PostEditValue();
}

void TcxCalcEdit::DoEditKeyPress(QChar& key) {
    const TFormatSettings& fs = FormatSettings();
    // The first point becomes the decimal separator. Other characters are not filtered here,
    // unlike in the currency editor; ParseText judges them.
    if (key == u'.' && !EditText().contains(fs.DecimalSeparator)) key = fs.DecimalSeparator;
}
