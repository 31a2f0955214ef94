// Drop-down editors: the pop-up window, combo and image combo, pop-up edit, date and time.
#include "platform/types/FormatDateTime.h"
#include "platform/types/FormatSettings.h"
#include "platform/ui/Editors.h"

#include <QAction>
#include <QCalendarWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

// --- pop-up window ---

TcxPopupWindow::TcxPopupWindow(QWidget* owner) : QFrame(owner, Qt::Popup) {
    // Qt hides a Qt::Popup window by itself on a click outside it, so the window can close without
    // a call to Finish. That is why the result is reported from hideEvent.
    setFrameShape(QFrame::StyledPanel);
    auto* lay = new QVBoxLayout(this);
    // These one-pixel margins are the 2 pixels that the PopupSize methods add to the content's
    // width and height.
    lay->setContentsMargins(1, 1, 1, 1);
    lay->setSpacing(0);
}

// Reparenting makes the window the owner of the content, so both are destroyed together.
void TcxPopupWindow::SetContent(QWidget* w) {
    fContent = w;
    w->setParent(this);
    layout()->addWidget(w);
}

// Opens below the editor, or above it when the lower edge would pass the usable screen area. With
// the editor at y 980 to 1000, a height of 120 and a screen bottom of 1039, 1120 is too low, so y
// becomes 980 - 120 = 860.
void TcxPopupWindow::Popup(QWidget* under, QSize size) {
    QPoint pos = under->mapToGlobal(QPoint(0, under->height()));
    if (QScreen* s = under->screen()) {
        const QRect avail = s->availableGeometry();
        if (pos.y() + size.height() > avail.bottom())
            pos.setY(under->mapToGlobal(QPoint(0, 0)).y() - size.height());
        // std::clamp needs its lower bound not to exceed the upper one. For a window wider than
        // the screen, qMax makes both bounds the left edge, and the window starts there.
        pos.setX(std::clamp(pos.x(), avail.left(), qMax(avail.left(), avail.right() - size.width())));
    }
    // Cleared before showing, so a hide that does not come from Finish is reported as not
    // accepted.
    fAccepted = false;
    resize(size);
    move(pos);
    show();
    if (fContent) fContent->setFocus(Qt::PopupFocusReason);
}

// The flag must be set before hide(), because hide() runs hideEvent at once and that reads it. A
// hidden window returns early, so a second call sends no second closed signal.
void TcxPopupWindow::Finish(bool accept) {
    if (!isVisible()) return;
    fAccepted = accept;
    hide();
}

// Both ways of closing, Finish and Qt's own hiding, end here, so closed is emitted once per
// closing. The flag is copied and reset before the signal, which lets a slot open the window again
// from a clean state.
void TcxPopupWindow::hideEvent(QHideEvent* e) {
    QFrame::hideEvent(e);
    const bool accepted = fAccepted;
    fAccepted = false;
    emit closed(accepted);
}

// Gets the keys that the focused content has not taken. Escape, F4 and Alt+Up close without
// accepting.
void TcxPopupWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_F4 ||
        (e->key() == Qt::Key_Up && (e->modifiers() & Qt::AltModifier))) {
        Finish(false);
        return;
    }
    QFrame::keyPressEvent(e);
}

// --- drop-down base ---

TcxCustomDropDownEditProperties::TcxCustomDropDownEditProperties() {
    // DoButtonClick finds the arrow by its Kind and not by its position, so further buttons may
    // stand before or after it.
    TcxEditButton b;
    b.Kind = bkDown;
    Buttons << b;
}

TcxCustomDropDownEdit::TcxCustomDropDownEdit(std::unique_ptr<TcxCustomDropDownEditProperties> p,
                                             QWidget* parent, bool inPlace)
    : TcxCustomTextEdit(std::move(p), parent, inPlace) {
    // A base constructor cannot reach this class's override, so it is called here to apply the
    // list style from the start.
    ReadOnlyChanged();
}

TcxCustomDropDownEdit::~TcxCustomDropDownEdit() = default;

// With lsFixedList the line edit refuses typing although the editor itself is not read-only: the
// value can still change through the list, the arrow keys and letter search. Set after the base
// call, so this state is the one that stays.
void TcxCustomDropDownEdit::ReadOnlyChanged() {
    TcxCustomTextEdit::ReadOnlyChanged();
    LineEdit()->setReadOnly(ReadOnly() || Properties()->DropDownListStyle == lsFixedList);
}

// DropDownWidth, or the editor's width when it is not set, is a minimum: wider content still wins.
// An editor 120 wide with a content hint of 180 by 90 gives 182 by 92.
QSize TcxCustomDropDownEdit::PopupSize() const {
    const QSize hint = fPopup && fPopup->Content() ? fPopup->Content()->sizeHint() : QSize(150, 120);
    const int w = qMax(Properties()->DropDownWidth > 0 ? Properties()->DropDownWidth : width(), hint.width());
    return {w + 2, hint.height() + 2};
}

void TcxCustomDropDownEdit::DropDown() {
    if (DroppedDown() || ReadOnly() || !isEnabled()) return;
    // The window and its content are built on the first opening and then reused.
    // CreatePopupContent therefore runs once per editor, while DoInitPopup must bring the content
    // up to date on each opening.
    if (!fPopup) {
        fPopup = new TcxPopupWindow(this);
        fPopup->SetContent(CreatePopupContent());
        // DoCloseUp takes over the choice before OnCloseUp runs, so the handler finds the editor
        // already updated. The handler is called after a cancel too.
        connect(fPopup, &TcxPopupWindow::closed, this, [this](bool accepted) {
            DoCloseUp(accepted);
            if (Properties()->OnCloseUp) Properties()->OnCloseUp(this);
        });
    }
    // The order matters: the handler may change the properties before DoInitPopup fills the
    // content from them, and PopupSize measures the content after it is filled. OnPopup comes when
    // the window is already showing.
    if (Properties()->OnInitPopup) Properties()->OnInitPopup(this);
    DoInitPopup();
    fPopup->Popup(this, PopupSize());
    if (Properties()->OnPopup) Properties()->OnPopup(this);
}

// Returns no result itself: the window's closed signal leads to DoCloseUp. Before the first
// opening there is no window and nothing happens.
void TcxCustomDropDownEdit::CloseUp(bool accept) {
    if (fPopup) fPopup->Finish(accept);
}

bool TcxCustomDropDownEdit::DroppedDown() const {
    return fPopup && fPopup->isVisible();
}

// The arrow toggles the window, and closing it this way drops the selection. Buttons.value gives a
// default button for an index out of range, where operator[] would not be allowed.
void TcxCustomDropDownEdit::DoButtonClick(int index) {
    if (Properties()->Buttons.value(index).Kind == bkDown) {
        if (DroppedDown())
            CloseUp(false);
        else
            DropDown();
        return;
    }
    TcxCustomTextEdit::DoButtonClick(index);
}

bool TcxCustomDropDownEdit::DoEditKeyDown(QKeyEvent* e) {
    // Some platforms mark the arrow keys with the keypad modifier, so it is masked out before the
    // test for a bare key.
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier && !ReadOnly() && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down))
        if (StepItem(e->key() == Qt::Key_Up ? -1 : 1)) return true;
    return TcxCustomTextEdit::DoEditKeyDown(e);
}

namespace {
QListWidget* makeList() {
    auto* l = new QListWidget;
    l->setFrameShape(QFrame::NoFrame);
    // Rows of equal height let listHeight multiply the height of row 0 by the row count.
    l->setUniformItemSizes(true);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return l;
}
// Shows at most `rows` rows but at least one, so an empty list still has a visible body. Three
// items with rows = 8, a row height of 18 and no frame give 3 * 18 + 2 = 56. An empty list has no
// row to measure, hence the height taken from the font.
int listHeight(QListWidget* l, int rows) {
    const int n = qMax(1, qMin(rows, l->count()));
    const int h = l->sizeHintForRow(0) > 0 ? l->sizeHintForRow(0) : l->fontMetrics().height() + 4;
    return n * h + 2 * l->frameWidth() + 2;
}
// The next item after `from` whose text starts with the letter (wrapping); -1 when none.
int nextStartingWith(const QStringList& texts, int from, QChar letter) {
    // The search starts one past `from` and reaches `from` itself last, so repeating a letter
    // walks through its items. For Ankara, Adana, Bursa and the letter A, 0 leads to 1 and 1 leads
    // back to 0. From -1 it starts at item 0. With no texts the loop is not entered, so the modulo
    // never divides by zero.
    const QString key = EditUpperTR(QString(letter));
    for (int k = 1; k <= texts.size(); ++k) {
        const int i = int((from + k) % texts.size());
        if (EditUpperTR(texts[i].left(1)) == key) return i;
    }
    return -1;
}
} // namespace

// --- combo box ---

bool TcxComboBoxProperties::ParseText(const QString& text, Variant& value, QString& error) const {
    // Empty text is accepted as null in every list style, also when the list has no empty item.
    if (text.isEmpty()) {
        value = Variant::null();
        return true;
    }
    // Only lsEditList takes text from outside the list. In the other styles the text must equal an
    // item exactly, upper and lower case included.
    if (DropDownListStyle != lsEditList && !Items.contains(text)) {
        error = QStringLiteral("\"%1\" listede yok.").arg(text);
        return false;
    }
    value = Variant(text);
    return true;
}

TcxCustomEdit* TcxComboBoxProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    // The editor gets its own copy of the properties, so later changes to this object do not reach
    // an editor already made.
    return new TcxComboBox(std::make_unique<TcxComboBoxProperties>(*this), parent, inPlace);
}

TcxComboBox::TcxComboBox(QWidget* parent, bool inPlace)
    : TcxComboBox(std::make_unique<TcxComboBoxProperties>(), parent, inPlace) {}
TcxComboBox::TcxComboBox(std::unique_ptr<TcxComboBoxProperties> p, QWidget* parent, bool inPlace)
    : TcxCustomDropDownEdit(std::move(p), parent, inPlace) {}

// Sorting works on a copy, and the order of Items stays as given. An index into this result must
// therefore not be used on Items, nor an ItemIndex on this result. The stable sort keeps items
// that compare equal in their given order.
QStringList TcxComboBox::ShownItems() const {
    QStringList items = Properties()->Items;
    if (Properties()->Sorted)
        std::stable_sort(items.begin(), items.end(),
                         [](const QString& a, const QString& b) { return EditCompareTR(a, b) < 0; });
    return items;
}

// Looks up the text now in the editor, posted or not. Gives -1 for text outside the list and the
// first position for duplicates.
int TcxComboBox::ItemIndex() const {
    return Properties()->Items.indexOf(EditText());
}

// An index out of range, such as -1, clears the value.
void TcxComboBox::SetItemIndex(int i) {
    const auto& items = Properties()->Items;
    SetEditValue(i >= 0 && i < items.size() ? Variant(items[i]) : Variant::null());
}

QWidget* TcxComboBox::CreatePopupContent() {
    fList = makeList();
    // A click and an activation such as Enter both accept. When one action raises both signals,
    // the second finds the window hidden and Finish ignores it.
    auto pick = [this] { CloseUp(true); };
    connect(fList, &QListWidget::itemClicked, this, pick);
    connect(fList, &QListWidget::itemActivated, this, pick);
    return fList;
}

// Refilled on each opening, because the items or the sorting may have changed since the last one.
// Text that is not in the list starts at row 0.
void TcxComboBox::DoInitPopup() {
    fList->clear();
    fList->addItems(ShownItems());
    const auto found = fList->findItems(EditText(), Qt::MatchExactly);
    fList->setCurrentRow(found.isEmpty() ? 0 : fList->row(found.first()));
    // Equal minimum and maximum heights hold the list at the computed number of rows.
    fList->setMinimumHeight(listHeight(fList, Properties()->DropDownRows));
    fList->setMaximumHeight(listHeight(fList, Properties()->DropDownRows));
}

void TcxComboBox::DoCloseUp(bool accept) {
    // Takes the item's text and not its row, because the rows may be sorted differently from
    // Items. An empty list has no current item and changes nothing.
    if (accept && fList->currentItem()) ChoiceMade(fList->currentItem()->text());
}

bool TcxComboBox::StepItem(int delta) {
    const QStringList items = ShownItems();
    if (items.isEmpty()) return false;
    // Stops at both ends without wrapping: in a list of 5, Down at index 4 gives 5, clamped to 4.
    // Text outside the list counts as -1, so Down goes to item 0, and Up gives -2, which also
    // becomes 0.
    const int i = std::clamp(int(items.indexOf(EditText())) + delta, 0, int(items.size()) - 1);
    if (items[i] != EditText()) ChoiceMade(items[i]);
    // True even when the item stayed the same, so at the ends of the list the key is still used up
    // here.
    return true;
}

// In a fixed list a typed letter selects the next shown item that starts with it. The base runs
// first and may have cleared the key, hence the null test. The key is cleared at the end so that
// the letter is not typed as text.
void TcxComboBox::DoEditKeyPress(QChar& key) {
    TcxCustomTextEdit::DoEditKeyPress(key);
    if (Properties()->DropDownListStyle != lsFixedList || key.isNull()) return;
    const QStringList items = ShownItems();
    const int i = nextStartingWith(items, int(items.indexOf(EditText())), key);
    if (i >= 0) ChoiceMade(items[i]);
    key = QChar();
}

// --- image combo box ---

int TcxImageComboBoxProperties::IndexOfValue(const Variant& value) const {
    // A null or empty value matches no item, not even an item whose own value is empty. For
    // duplicate values the first item wins.
    if (value.isNullOrEmpty()) return -1;
    for (int i = 0; i < Items.size(); ++i)
        if (!Items[i].Value.isNullOrEmpty() && Items[i].Value == value) return i;
    return -1;
}

// The reference points into the Items list and may become invalid when the list grows, so finish
// using it before the next Add.
TcxImageComboBoxItem& TcxImageComboBoxProperties::Add(const QString& description, const Variant& value,
                                                      int imageIndex) {
    Items.append({description, imageIndex, value, 0});
    return Items.last();
}

QString TcxImageComboBoxProperties::GetDisplayText(const Variant& value) const {
    const int i = IndexOfValue(value);
    // A missing value shows as blank, while a value that no item has shows DefaultDescription. A
    // known value is also blank when ShowDescriptions is off, leaving the picture alone to stand
    // for it.
    if (i < 0) return value.isNullOrEmpty() ? QString() : DefaultDescription;
    return ShowDescriptions ? Items[i].Description : QString();
}

bool TcxImageComboBoxProperties::ParseText(const QString& text, Variant& value, QString& error) const {
    if (text.isEmpty()) {
        value = Variant::null();
        return true;
    }
    // Case does not matter here, unlike in the plain combo. The result is the item's Value and not
    // the typed description; of equal descriptions the first item counts.
    const QString key = EditUpperTR(text);
    for (const auto& it : Items)
        if (EditUpperTR(it.Description) == key) {
            value = it.Value;
            return true;
        }
    error = QStringLiteral("\"%1\" listede yok.").arg(text);
    return false;
}

bool TcxImageComboBoxProperties::PaintValue(QPainter* painter, const QRect& rect, const QPalette& palette,
                                            const Variant& value) const {
    const int i = IndexOfValue(value);
    const int img = i >= 0 ? Items[i].ImageIndex : -1;
    QRect textRect = rect.adjusted(2, 0, -2, 0);
    if (img >= 0 && img < Images.size()) {
        // The picture is a square of at most 16 pixels, centred in the height. In a cell at 0,0
        // with height 20 it lies at x 2 to 17 and y 2, and the text starts at 17 + 4 = 21. Without
        // a usable image index the text starts at 2.
        const int s = qMin(16, rect.height() - 2);
        const QRect ir(rect.left() + 2, rect.top() + (rect.height() - s) / 2, s, s);
        Images[img].paint(painter, ir);
        textRect.setLeft(ir.right() + 4);
    }
    // The painter belongs to the caller, so the pen change is undone afterwards.
    painter->save();
    painter->setPen(palette.color(QPalette::Text));
    painter->drawText(textRect, int(Alignment), GetDisplayText(value));
    painter->restore();
    return true;
}

TcxCustomEdit* TcxImageComboBoxProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    return new TcxImageComboBox(std::make_unique<TcxImageComboBoxProperties>(*this), parent, inPlace);
}

TcxImageComboBox::TcxImageComboBox(QWidget* parent, bool inPlace)
    : TcxImageComboBox(std::make_unique<TcxImageComboBoxProperties>(), parent, inPlace) {}
TcxImageComboBox::TcxImageComboBox(std::unique_ptr<TcxImageComboBoxProperties> p, QWidget* parent,
                                   bool inPlace)
    : TcxCustomDropDownEdit(std::move(p), parent, inPlace) {
    // During the base constructors this class's ShowValue is not yet reachable, so the first
    // display of value and icon is done here.
    fChosen = Variant::null();
    ShowValue();
}

void TcxImageComboBox::SetItemIndex(int i) {
    const auto& items = Properties()->Items;
    SetEditValue(i >= 0 && i < items.size() ? items[i].Value : Variant::null());
}

// Returns fChosen to the editor's value, dropping a choice not yet taken into it. The icon comes
// last because ShowIcon measures the text that the base call puts in the line edit.
void TcxImageComboBox::ShowValue() {
    fChosen = EditValue();
    TcxCustomEdit::ShowValue();
    const int i = Properties()->IndexOfValue(fChosen);
    ShowIcon(i >= 0 ? Properties()->Items[i].ImageIndex : -1);
}

void TcxImageComboBox::ShowIcon(int imageIndex) {
    // Kept so that eventFilter can decide again about the same picture when the width changes.
    fIconIndex = imageIndex;
    const bool has = imageIndex >= 0 && imageIndex < Properties()->Images.size();
    // The action is created with the first real picture and then reused; later calls change its
    // icon and visibility.
    if (has && !fIcon) fIcon = LineEdit()->addAction(QIcon(), QLineEdit::LeadingPosition);
    if (!fIcon) return;
    QLineEdit* e = LineEdit();
    // The picture's place: its size and the line edit's margins on both sides of it.
    const int yer = e->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, e) + 12;
    const int metin = e->fontMetrics().horizontalAdvance(e->text()) + 8;
    // Each shown button of the editor (the drop-down arrow among them) takes a place of the same size.
    int dugmeler = 0;
    for (int i = 0; i < Properties()->Buttons.size(); ++i)
        if (ButtonAction(i)) ++dugmeler;
    // The picture gives way when text and picture do not both fit. With an icon of 16 its place is
    // 28; for a text of 60 that needs 68 + 28 = 96. With one button and no margins, a width of 130
    // leaves 102 and shows it, while 120 leaves 92 and hides it.
    const bool sigar =
        e->width() - e->textMargins().left() - e->textMargins().right() - dugmeler * yer >= metin + yer;
    fIcon->setIcon(has ? Properties()->Images[imageIndex] : QIcon());
    fIcon->setVisible(has && sigar);
    // With the caret at the start, a description longer than the field shows its beginning.
    e->setCursorPosition(0);
}

bool TcxImageComboBox::eventFilter(QObject* o, QEvent* e) {
    const bool sonuc = TcxCustomDropDownEdit::eventFilter(o, e);
    // The available room changed, so the fit is calculated again. The base filter has already run,
    // and its answer is returned unchanged.
    if (fIcon && o == LineEdit() && e->type() == QEvent::Resize) ShowIcon(fIconIndex);
    return sonuc;
}

// The index refers to Items. The value is kept in fChosen because the text cannot identify it:
// descriptions may be hidden or repeated. ShowIcon follows ChoiceMade so that it measures the new
// text.
void TcxImageComboBox::Choose(int index) {
    const auto& items = Properties()->Items;
    if (index < 0 || index >= items.size()) return;
    fChosen = items[index].Value;
    ChoiceMade(Properties()->ShowDescriptions ? items[index].Description : QString());
    ShowIcon(items[index].ImageIndex);
}

QWidget* TcxImageComboBox::CreatePopupContent() {
    fList = makeList();
    fList->setIconSize(QSize(16, 16));
    auto pick = [this] { CloseUp(true); };
    connect(fList, &QListWidget::itemClicked, this, pick);
    connect(fList, &QListWidget::itemActivated, this, pick);
    return fList;
}

void TcxImageComboBox::DoInitPopup() {
    fList->clear();
    const auto& p = *Properties();
    // Rows are added in the order of Items with no sorting, so a row number is also an item index.
    // DoCloseUp depends on this when it passes the current row to Choose.
    for (const auto& it : p.Items) {
        auto* li = new QListWidgetItem(it.Description, fList);
        if (it.ImageIndex >= 0 && it.ImageIndex < p.Images.size()) li->setIcon(p.Images[it.ImageIndex]);
    }
    // Starts from fChosen, so a choice not yet posted is preselected as well. When nothing
    // matches, -1 becomes row 0.
    fList->setCurrentRow(qMax(0, p.IndexOfValue(fChosen)));
    fList->setMinimumHeight(listHeight(fList, p.DropDownRows));
    fList->setMaximumHeight(listHeight(fList, p.DropDownRows));
}

void TcxImageComboBox::DoCloseUp(bool accept) {
    if (accept && fList->currentRow() >= 0) Choose(fList->currentRow());
}

bool TcxImageComboBox::StepItem(int delta) {
    const auto& items = Properties()->Items;
    if (items.isEmpty()) return false;
    const int cur = Properties()->IndexOfValue(fChosen);
    // Without a current item Down takes the first and Up the last: with 4 items, Up gives 3.
    // Otherwise it moves by delta and stops at the ends.
    const int i =
        std::clamp(cur < 0 ? (delta > 0 ? 0 : int(items.size()) - 1) : cur + delta, 0, int(items.size()) - 1);
    if (i != cur) Choose(i);
    return true;
}

void TcxImageComboBox::DoEditKeyPress(QChar& key) {
    QStringList texts;
    for (const auto& it : Properties()->Items)
        texts << it.Description;
    if (!texts.isEmpty()) {
        const int i = nextStartingWith(texts, Properties()->IndexOfValue(fChosen), key);
        if (i >= 0) Choose(i);
    }
    // Cleared whether or not an item matched, so typed characters never reach the text in any list
    // style.
    key = QChar();
}

// --- pop-up edit ---

TcxCustomEdit* TcxPopupEditProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    // The copied properties point to the same PopupControl, so editors made from one set of
    // properties share that widget. It sits in the window of the editor that opened last.
    return new TcxPopupEdit(std::make_unique<TcxPopupEditProperties>(*this), parent, inPlace);
}

TcxPopupEdit::TcxPopupEdit(QWidget* parent, bool inPlace)
    : TcxPopupEdit(std::make_unique<TcxPopupEditProperties>(), parent, inPlace) {}
TcxPopupEdit::TcxPopupEdit(std::unique_ptr<TcxPopupEditProperties> p, QWidget* parent, bool inPlace)
    : TcxCustomDropDownEdit(std::move(p), parent, inPlace) {}

// This must happen before the base destructors delete the child widgets. The parent test leaves
// the control alone when it is free or sits in another editor's holder.
TcxPopupEdit::~TcxPopupEdit() {
    // The control belongs to the caller: it must not die with the pop-up.
    if (QWidget* c = Properties()->PopupControl; c && fHolder && c->parentWidget() == fHolder) {
        c->hide();
        c->setParent(nullptr);
    }
}

// The holder starts empty and stays with the window. The caller's control is put in by DoInitPopup
// and taken out by DoCloseUp.
QWidget* TcxPopupEdit::CreatePopupContent() {
    fHolder = new QWidget;
    auto* lay = new QVBoxLayout(fHolder);
    lay->setContentsMargins(0, 0, 0, 0);
    return fHolder;
}

// A size set in the properties wins; if either side of it is zero or less, the control's own hint
// is used. The width is never less than the editor's: a 300 by 200 size under an editor 120 wide
// gives 302 by 202.
QSize TcxPopupEdit::PopupSize() const {
    QWidget* c = Properties()->PopupControl;
    QSize s = Properties()->PopupSize.isEmpty() && c ? c->sizeHint() : Properties()->PopupSize;
    return {qMax(s.width(), width()) + 2, s.height() + 2};
}

void TcxPopupEdit::DoInitPopup() {
    QWidget* c = Properties()->PopupControl;
    if (!c) return;
    // addWidget also makes the holder the parent. A control that is already inside is not added a
    // second time.
    if (c->parentWidget() != fHolder) fHolder->layout()->addWidget(c);
    c->show();
    c->setFocus(Qt::PopupFocusReason);
}

void TcxPopupEdit::DoCloseUp(bool accept) {
    // The control is released on every close, accepted or not, so that the caller or another
    // editor can use it again.
    if (QWidget* c = Properties()->PopupControl) {
        fHolder->layout()->removeWidget(c);
        c->hide();
        c->setParent(nullptr);
    }
    // Nothing is read from the control. Its code must have written the result into the editor's
    // text before closing with accept, and unchanged text is not posted.
    if (accept && EditModified()) PostEditValue();
}

// --- date ---

QString TcxDateEditProperties::ActiveDisplayFormat() const {
    // A format of its own wins. Otherwise the global short date format is read on each call, so a
    // change in the settings takes effect at the next display. In these patterns nn stands for
    // minutes, as mm is the month.
    if (!DisplayFormat.isEmpty()) return DisplayFormat;
    const QString d = FormatSettings().ShortDateFormat;
    return Kind == ckDateTime ? d + QStringLiteral(" hh:nn") : d;
}

// ParseText does not consult this format, so an EditFormat must produce text that TryStrToDate or
// TryStrToDateTime can read back.
QString TcxDateEditProperties::ActiveEditFormat() const {
    if (!EditFormat.isEmpty()) return EditFormat;
    const QString d = FormatSettings().ShortDateFormat;
    return Kind == ckDateTime ? d + QStringLiteral(" hh:nn") : d;
}

QString TcxDateEditProperties::GetDisplayText(const Variant& value) const {
    if (value.isNullOrEmpty()) return Nullstring;
    const TDateTime d = value.toDateTime();
    if (d.isEmpty()) return Nullstring;
    return SysUtils::FormatDateTime(ActiveDisplayFormat(), d);
}

QString TcxDateEditProperties::GetEditText(const Variant& value) const {
    // A missing date gives empty text and not Nullstring, so ParseText turns it back into null.
    if (value.isNullOrEmpty() || value.toDateTime().isEmpty()) return QString();
    return SysUtils::FormatDateTime(ActiveEditFormat(), value.toDateTime());
}

bool TcxDateEditProperties::ParseText(const QString& text, Variant& value, QString& error) const {
    if (text.trimmed().isEmpty()) {
        value = Variant::null();
        return true;
    }
    TDateTime d;
    const bool ok = Kind == ckDateTime ? SysUtils::TryStrToDateTime(text.trimmed(), d)
                                       : SysUtils::TryStrToDate(text.trimmed(), d);
    if (!ok) {
        error = QStringLiteral("Girilen değer geçerli bir tarih değildir.");
        return false;
    }
    // For a plain date the time of day is cut off, so the stored value is a whole day.
    if (Kind == ckDate) d = DateTimeUtils::DateOf(d);
    // The limits compare whole days: 18:30 on the last allowed day still passes. An empty bound is
    // not checked, and its place in the message stays blank.
    if ((!MinDate.isEmpty() && DateTimeUtils::DateOf(d) < DateTimeUtils::DateOf(MinDate)) ||
        (!MaxDate.isEmpty() && DateTimeUtils::DateOf(d) > DateTimeUtils::DateOf(MaxDate))) {
        error = QStringLiteral("Tarih %1 ile %2 arasında olmalıdır.")
                    .arg(MinDate.isEmpty() ? QString() : SysUtils::DateToStr(MinDate),
                         MaxDate.isEmpty() ? QString() : SysUtils::DateToStr(MaxDate));
        return false;
    }
    value = Variant(d);
    return true;
}

TcxCustomEdit* TcxDateEditProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    return new TcxDateEdit(std::make_unique<TcxDateEditProperties>(*this), parent, inPlace);
}

TcxDateEdit::TcxDateEdit(QWidget* parent, bool inPlace)
    : TcxDateEdit(std::make_unique<TcxDateEditProperties>(), parent, inPlace) {}
TcxDateEdit::TcxDateEdit(std::unique_ptr<TcxDateEditProperties> p, QWidget* parent, bool inPlace)
    : TcxCustomDropDownEdit(std::move(p), parent, inPlace) {}

// Reads the editor's value, not text still being typed. An empty TDateTime stands for no date,
// here and in SetDate.
TDateTime TcxDateEdit::Date() const {
    return EditValue().isNullOrEmpty() ? TDateTime() : EditValue().toDateTime();
}

void TcxDateEdit::SetDate(TDateTime d) {
    SetEditValue(d.isEmpty() ? Variant::null() : Variant(d));
}

QWidget* TcxDateEdit::CreatePopupContent() {
    auto* box = new QWidget;
    auto* lay = new QVBoxLayout(box);
    lay->setContentsMargins(0, 0, 0, 4);
    lay->setSpacing(4);
    fCalendar = new QCalendarWidget(box);
    // Month and day names in Turkish whatever the machine's locale is.
    fCalendar->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    fCalendar->setFirstDayOfWeek(Qt::Monday);
    fCalendar->setGridVisible(true);
    fCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    lay->addWidget(fCalendar);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 0, 4, 0);
    auto* today = new QPushButton(QStringLiteral("Bugün"), box);
    auto* clear = new QPushButton(QStringLiteral("Temizle"), box);
    // The buttons take no focus, so the keyboard stays with the calendar after a click.
    for (auto* b : {today, clear})
        b->setFocusPolicy(Qt::NoFocus);
    row->addStretch();
    row->addWidget(today);
    row->addWidget(clear);
    row->addStretch();
    lay->addLayout(row);
    connect(fCalendar, &QCalendarWidget::clicked, this,
            [this](const QDate& d) { PickDate(TDateTime::fromQDate(d)); });
    connect(fCalendar, &QCalendarWidget::activated, this,
            [this](const QDate& d) { PickDate(TDateTime::fromQDate(d)); });
    connect(today, &QPushButton::clicked, this, [this] { PickDate(DateTimeUtils::Date()); });
    // An empty date means clear: DoCloseUp turns it into empty text.
    connect(clear, &QPushButton::clicked, this, [this] { PickDate(TDateTime()); });
    // Popup gives the focus to the box, and the proxy hands it on to the calendar.
    box->setFocusProxy(fCalendar);
    return box;
}

// fPicked must be set before closing, because CloseUp leads straight to DoCloseUp, which reads it.
// With the window already hidden CloseUp would have no effect, so the date is applied directly.
void TcxDateEdit::PickDate(TDateTime d) {
    fPicked = d;
    if (DroppedDown())
        CloseUp(true);
    else
        DoCloseUp(true);
}

void TcxDateEdit::DoInitPopup() {
    Variant v;
    QString err;
    // Text typed but not yet posted decides which day is shown. Unreadable or out-of-range text
    // falls back to the editor's value, and no date at all to today.
    if (!Properties()->ParseText(EditText(), v, err)) v = EditValue();
    const TDateTime d =
        v.isNullOrEmpty() || v.toDateTime().isEmpty() ? DateTimeUtils::Date() : v.toDateTime();
    fCalendar->setSelectedDate(d.toQDate());
    fPicked = d;
}

void TcxDateEdit::DoCloseUp(bool accept) {
    if (!accept) return;
    TDateTime d = fPicked;
    // A time given in code stays when only the day is picked.
    if (!d.isEmpty() && Properties()->Kind == ckDateTime && !Date().isEmpty())
        d = DateTimeUtils::DateOf(d) + DateTimeUtils::TimeOf(Date());
    SetEditText(Properties()->GetEditText(d.isEmpty() ? Variant::null() : Variant(d)));
    // The text was set by code and not by typing, so it is marked as changed before it is posted.
    SetModified(true);
    PostEditValue();
}

// --- time ---

QString TcxTimeEditProperties::GetDisplayText(const Variant& value) const {
    if (value.isNullOrEmpty()) return Nullstring;
    return SysUtils::FormatDateTime(
        TimeFormat == tfHourMin ? QStringLiteral("hh:nn") : QStringLiteral("hh:nn:ss"), value.toDateTime());
}

bool TcxTimeEditProperties::ParseText(const QString& text, Variant& value, QString& error) const {
    const QString t = text.trimmed();
    // An untouched mask leaves just separators and blanks. Without a digit that is an empty value,
    // not 00:00.
    if (!std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); })) {
        value = Variant::null();
        return true;
    }
    // Blank minute or second positions of the mask count as zero.
    QStringList parts = t.split(FormatSettings().TimeSeparator);
    // For example, "14:" splits into "14" and an empty part, and is joined again as "14:0".
    for (QString& s : parts)
        if (s.trimmed().isEmpty()) s = QStringLiteral("0");
    TDateTime d;
    if (!SysUtils::TryStrToTime(parts.join(FormatSettings().TimeSeparator), d)) {
        error = QStringLiteral("Girilen değer geçerli bir saat değildir.");
        return false;
    }
    // Only the time of day is stored, with no day part.
    value = Variant(DateTimeUtils::TimeOf(d));
    return true;
}

TcxCustomEdit* TcxTimeEditProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    return new TcxTimeEdit(std::make_unique<TcxTimeEditProperties>(*this), parent, inPlace);
}

TcxTimeEdit::TcxTimeEdit(QWidget* parent, bool inPlace)
    : TcxTimeEdit(std::make_unique<TcxTimeEditProperties>(), parent, inPlace) {}
TcxTimeEdit::TcxTimeEdit(std::unique_ptr<TcxTimeEditProperties> p, QWidget* parent, bool inPlace)
    : TcxCustomTextEdit(std::move(p), parent, inPlace) {
    // Each part is two digits and one separator, so it takes three positions. DoEditKeyDown relies
    // on this when it divides the caret position by 3.
    const QString sep = QString(FormatSettings().TimeSeparator);
    LineEdit()->setInputMask(Properties()->TimeFormat == tfHourMin
                                 ? QStringLiteral("99") + sep + "99;_"
                                 : QStringLiteral("99") + sep + "99" + sep + "99;_");
    // The mask works on whatever text is already there, so the value is shown again once it is
    // set.
    ShowValue();
}

bool TcxTimeEdit::DoEditKeyDown(QKeyEvent* e) {
    if ((e->key() != Qt::Key_Up && e->key() != Qt::Key_Down) || e->modifiers() != Qt::NoModifier ||
        ReadOnly())
        return TcxCustomTextEdit::DoEditKeyDown(e);
    // Up/Down move the part under the caret: hours, minutes or seconds.
    Variant v;
    QString err;
    // Text that is not a time is left as it is, but the key is still used up.
    if (!Properties()->ParseText(EditText(), v, err)) return true;
    // In "14:25:30" the caret at 0 to 2 means hours, 3 to 5 minutes and 6 to 8 seconds. The units
    // are fractions of a day, the scale of TDateTime.
    const int part = LineEdit()->cursorPosition() / 3;
    const double unit = part == 0 ? 1.0 / 24 : part == 1 ? 1.0 / 1440 : 1.0 / 86400;
    double t = (v.isNullOrEmpty() ? 0.0 : v.toDateTime().value) + (e->key() == Qt::Key_Up ? unit : -unit);
    // Keeps the fraction of a day, so the clock wraps at midnight: 23:30 plus an hour gives 00:30,
    // and 00:10 minus an hour gives 23:10. A minute step carries into the hour, as from 10:59 to
    // 11:00.
    t -= std::floor(t);
    const int pos = LineEdit()->cursorPosition();
    // Fractions such as 1/24 are not exact in binary. Rounding to whole seconds stops repeated
    // steps from drifting to a second too few.
    SetEditText(Properties()->GetEditText(Variant(TDateTime(double(std::llround(t * 86400.0)) / 86400.0))));
    LineEdit()->setCursorPosition(pos);
    // The new time is marked as changed but not posted here, unlike a step in the spin editor.
    SetModified(true);
    return true;
}
