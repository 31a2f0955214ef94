/*
 * Drives the editors as a user would, with keys and clicks sent to a real, active window, and then
 * compares the text shown with the value posted. These are two separate states: typing changes the
 * text, while Enter or Tab validates it and posts the value, and Escape goes back to the posted
 * one. Most tests put their editors into a Form, show it, focus one editor and send keys to
 * whatever holds the focus, so that order matters. The ShowValidationError hook is shared by the
 * tests, and one that installs its own must clear it again.
 */
#include "platform/data/MemData.h"
#include "platform/types/FormatDateTime.h"
#include "platform/ui/EditLookup.h"
#include "tests/support/Odak.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A shown, active window holding the editors under test and one more editor to move to.
struct Form {
    // Parent of the editors passed to add, which are destroyed with it. It must stay declared
    // before lay, whose initializer hands this widget to the layout.
    QWidget w;
    QVBoxLayout* lay = new QVBoxLayout(&w);
    TcxTextEdit* next = nullptr;
    // Returns the editor in its own type, so a test can create it, place it and keep the pointer
    // in one line.
    template <typename E> E* add(E* e) {
        lay->addWidget(e);
        return e;
    }
    // Call this after the test has added its own editors: next is appended here, below them, and
    // so takes the focus when the last of them is left.
    void show() {
        next = add(new TcxTextEdit);
        w.resize(320, 260);
        w.show();
        QApplication::setActiveWindow(&w);
        // Keyboard focus exists only in an active window, and activation arrives through the event
        // loop, so it has to be awaited.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};

// The widget with the focus is usually a child such as the line edit, so the check asks for an
// ancestor and not for e itself. A failed ASSERT here leaves this helper but not the test that
// called it.
void focus(TcxCustomEdit* e) {
    e->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return e->isAncestorOf(QApplication::focusWidget()); }, 2000));
}

bool hasFocus(TcxCustomEdit* e) {
    return e->isAncestorOf(QApplication::focusWidget());
}

// Typed characters, Turkish letters included (QTest::keyClicks takes ASCII only).
void typeInto(QWidget* w, const QString& text) {
    // The upper-case code serves as the key, as Qt's key codes for Latin letters are their
    // capitals. For a letter like ğ it is the text argument that carries the character.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}
// Goes to the widget holding the focus when the call starts, so focus has to come first.
void type(const QString& text) {
    typeInto(QApplication::focusWidget(), text);
}
// The target is looked up for each key, so a sequence follows a focus that the previous key moved.
void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(TestSupport::odaktaki(), k, m);
}

TEST(Editors, ValidationHookRefusesAndKeepsFocus) {
    Form f;
    auto* e = f.add(new TcxTextEdit);
    QString seen;
    // The hook sees the typed text before it is posted. Setting refused keeps the old value, and
    // error becomes the message the editor reports.
    e->Properties()->OnValidate = [&](TcxCustomEdit*, Variant& display, QString& error, bool& refused) {
        seen = display.toString();
        if (display.toString().startsWith(u"Kapalı"_qs)) {
            refused = true;
            error = u"Bu hesap kapalıdır."_qs;
        }
    };
    int told = 0;
    // Counts the reports in place of the usual way of showing them. The lambda refers to a local
    // variable, so the hook has to be cleared before this test returns.
    TcxCustomEdit::ShowValidationError() = [&](TcxCustomEdit*, const QString&) { ++told; };
    f.show();
    focus(e);
    type(u"Kapalı Hesap"_qs);

    key(Qt::Key_Tab); // refused: the focus stays
    EXPECT_EQ(seen, u"Kapalı Hesap"_qs);
    EXPECT_TRUE(hasFocus(e));
    EXPECT_TRUE(e->HasValidationError());
    EXPECT_EQ(e->ValidationErrorText(), u"Bu hesap kapalıdır."_qs);
    // Nothing was ever posted, so the value is still null although the editor shows text.
    EXPECT_TRUE(e->EditValue().isNull());
    key(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(e));

    // A click elsewhere is taken back as well.
    QTest::mouseClick(f.next->LineEdit(), Qt::LeftButton);
    // The focus comes back through the event loop after the click, not within it, so an immediate
    // check could fail.
    EXPECT_TRUE(QTest::qWaitFor([&] { return hasFocus(e); }, 2000));
    EXPECT_EQ(e->EditText(), u"Kapalı Hesap"_qs); // the text stays for correcting
    // A lower bound, since three attempts to leave were made and the exact number of reports isn't
    // part of the rule.
    EXPECT_GE(told, 2);

    // The refused text is still there; selecting it makes the new text replace it instead of being
    // added to it.
    e->SelectAll();
    type(u"Çağlar Ticaret"_qs);
    key(Qt::Key_Return); // accepted: Enter moves on
    EXPECT_TRUE(hasFocus(f.next));
    EXPECT_EQ(e->EditValue().toString(), u"Çağlar Ticaret"_qs);
    EXPECT_FALSE(e->HasValidationError());

    // Escape puts the posted value back.
    focus(e);
    type(u"xyz"_qs);
    key(Qt::Key_Escape);
    EXPECT_EQ(e->EditText(), u"Çağlar Ticaret"_qs);
    EXPECT_FALSE(e->EditModified());
    TcxCustomEdit::ShowValidationError() = nullptr;
}

// Locks are counted. Two locks and one unlock leave one lock, so nothing is told yet; the second
// unlock reports the changes to "a" and "b" as a single event of each kind.
TEST(Editors, ChangeEventLockHoldsEventsUntilLastUnlock) {
    TcxTextEdit e;
    int changes = 0, values = 0;
    e.Properties()->OnChange = [&](TcxCustomEdit*) { ++changes; };
    e.Properties()->OnEditValueChanged = [&](TcxCustomEdit*) { ++values; };
    e.LockChangeEvents(true);
    e.LockChangeEvents(true);
    e.SetEditValue(u"a"_qs);
    e.SetEditValue(u"b"_qs);
    e.LockChangeEvents(false);
    EXPECT_EQ(values, 0);
    e.LockChangeEvents(false);
    EXPECT_EQ(values, 1);
    EXPECT_EQ(changes, 1);
    e.LockChangeEvents(true);
    e.SetEditValue(u"c"_qs);
    // The second argument false drops the held events instead of sending them, so the change to
    // "c" is never told.
    e.LockChangeEvents(false, false);
    EXPECT_EQ(values, 1);
    e.SetEditValue(u"c"_qs); // same value: no event
    EXPECT_EQ(values, 1);
}

TEST(Editors, CurrencyTextIsExactTurkishMoney) {
    TcxCurrencyEditProperties p;
    struct Case {
        QString text;
        bool ok;
        int64_t raw;
    };
    // Raw counts are ten-thousandths: 1234.56 becomes 12345600. The longest accepted amount has an
    // eighteen-digit count, which a calculation in double couldn't keep exact. Among the refused
    // texts, "1.23,4" has a group of two digits after the point and "12,345" has three decimals.
    const Case cases[] = {
        {u"1.234,56"_qs, true, 12345600},
        {u"1234,56"_qs, true, 12345600},
        {u"-1.234.567,89"_qs, true, -12345678900},
        {u"0,1"_qs, true, 1000},
        {u"92.233.720.368.547,75"_qs, true, 922337203685477500},
        {u"1.23,4"_qs, false, 0},
        {u"12,345"_qs, false, 0},
        {u"12a"_qs, false, 0},
        {u"1,2,3"_qs, false, 0},
        {u"-"_qs, false, 0},
    };
    for (const Case& c : cases) {
        Variant v;
        QString err;
        EXPECT_EQ(p.ParseText(c.text, v, err), c.ok) << c.text.toStdString();
        if (c.ok) {
            EXPECT_EQ(v.type(), varCurrency);
            EXPECT_EQ(v.toCurrency().raw(), c.raw) << c.text.toStdString();
        } else {
            // A refusal has to bring its message, as the editor has nothing else to tell the user.
            EXPECT_FALSE(err.isEmpty());
        }
    }
    Variant empty;
    QString err;
    // Blank text is a valid entry meaning no amount, and it gives null and not 0.
    ASSERT_TRUE(p.ParseText(u" "_qs, empty, err));
    EXPECT_TRUE(empty.isNull());
    EXPECT_EQ(p.GetDisplayText(Variant(Currency::fromRaw(12345678900))), u"1.234.567,89"_qs);
    EXPECT_EQ(p.GetDisplayText(Variant(Currency::fromRaw(-5000))), u"-0,50"_qs);
    // The text for editing leaves out the grouping points that the display text has, so digits can
    // be changed without moving points.
    EXPECT_EQ(p.GetEditText(Variant(Currency::fromRaw(12345678900))), u"1234567,89"_qs);

    // Typed: a point becomes the decimal comma, letters are dropped; shown grouped afterwards.
    Form f;
    auto* e = f.add(new TcxCurrencyEdit);
    f.show();
    focus(e);
    type(u"1234x.5"_qs);
    EXPECT_EQ(e->EditText(), u"1234,5"_qs);
    key(Qt::Key_Tab);
    // The value is posted when Tab leaves the editor: 1234.5 * 10000 = 12345000. Only then does
    // the text gain its grouping and second decimal.
    EXPECT_EQ(e->Value(), Currency::fromRaw(12345000));
    EXPECT_EQ(e->EditText(), u"1.234,50"_qs);
}

TEST(Editors, DateEditTakesTurkishDatesAndTheCalendar) {
    // Parsing and formatting belong to the properties object and work without a widget.
    TcxDateEditProperties p;
    Variant v;
    QString err;
    ASSERT_TRUE(p.ParseText(u"05.03.2024"_qs, v, err));
    EXPECT_EQ(v.toDateTime().value, DateTimeUtils::EncodeDate(2024, 3, 5).value);
    // A day the month doesn't have is refused, not moved to 2 March.
    EXPECT_FALSE(p.ParseText(u"31.02.2024"_qs, v, err));
    EXPECT_EQ(p.GetDisplayText(Variant(DateTimeUtils::EncodeDate(2024, 12, 31))), u"31.12.2024"_qs);

    Form f;
    auto* e = f.add(new TcxDateEdit);
    f.show();
    e->SetDate(DateTimeUtils::EncodeDate(2024, 3, 5));
    EXPECT_EQ(e->EditText(), u"05.03.2024"_qs);
    e->SetDate(TDateTime()); // 0 is the empty date
    EXPECT_TRUE(e->EditValue().isNull());
    EXPECT_EQ(e->EditText(), QString());

    focus(e);
    type(u"28.02.2025"_qs);
    key(Qt::Key_Return);
    EXPECT_EQ(e->Date().value, DateTimeUtils::EncodeDate(2025, 2, 28).value);

    focus(e);
    key(Qt::Key_F4);
    ASSERT_TRUE(e->DroppedDown());
    // The calendar opens on the posted date, which is where the arrow key below starts from.
    EXPECT_EQ(e->Calendar()->selectedDate(), QDate(2025, 2, 28));
    // The calendar may hand its keys to an inner widget, so they go to that one if there is one.
    // Right steps from 28 February to 1 March, 2025 not being a leap year, and Return takes the
    // day and closes the calendar.
    QTest::keyClick(e->Calendar()->focusWidget() ? e->Calendar()->focusWidget() : e->Calendar(),
                    Qt::Key_Right);
    QTest::keyClick(e->Calendar()->focusWidget() ? e->Calendar()->focusWidget() : e->Calendar(),
                    Qt::Key_Return);
    EXPECT_FALSE(e->DroppedDown());
    EXPECT_EQ(e->Date().value, DateTimeUtils::EncodeDate(2025, 3, 1).value);

    // Alt+Down opens the list just as F4 does.
    key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(e->DroppedDown());
    QTest::keyClick(e->PopupWindow(), Qt::Key_Escape); // closes without a change
    EXPECT_FALSE(e->DroppedDown());
    EXPECT_EQ(e->Date().value, DateTimeUtils::EncodeDate(2025, 3, 1).value);
}

TEST(Editors, ImageEditorPaintsItsFrameAndPicture) {
    Form f;
    auto* e = f.add(new TcxImage);
    e->setMinimumSize(120, 90);
    QPixmap resim(40, 30);
    resim.fill(Qt::red);
    e->SetPicture(resim);
    f.show();
    const QImage cizilen = e->grab().toImage(); // painting the frame once brought the program down
    ASSERT_FALSE(cizilen.isNull());
    // The middle pixel belongs to the picture and not to the frame or background around it, so its
    // colour shows that the picture was really drawn.
    EXPECT_EQ(QColor(cizilen.pixel(cizilen.width() / 2, cizilen.height() / 2)), QColor(Qt::red));
}

TEST(Editors, ImageComboStepsPicksAndTypesByDescription) {
    Form f;
    auto* e = f.add(new TcxImageComboBox);
    auto* p = e->Properties();
    p->Add(u"Alış Faturası"_qs, 1);
    p->Add(u"Satış Faturası"_qs, 2);
    p->Add(u"İade Faturası"_qs, 3);
    int values = 0;
    p->OnEditValueChanged = [&](TcxCustomEdit*) { ++values; };
    f.show();
    e->SetEditValue(2);
    // Setting the value in code raises the event too, so the count starts again before the user's
    // steps.
    values = 0;
    EXPECT_EQ(e->EditText(), u"Satış Faturası"_qs);
    focus(e);
    // Down steps to the next item of the closed combo, here from the second description to the
    // third.
    key(Qt::Key_Down);
    EXPECT_EQ(e->EditText(), u"İade Faturası"_qs);
    EXPECT_EQ(values, 0); // not posted until Enter
    key(Qt::Key_Return);
    EXPECT_EQ(e->EditValue().toInt(), 3);
    EXPECT_EQ(values, 1);

    focus(e);
    type(u"a"_qs); // first description with A
    key(Qt::Key_Tab);
    // Leaving with Tab posts the completed item, in this case "Alış Faturası" with the value 1.
    EXPECT_EQ(e->EditValue().toInt(), 1);

    focus(e);
    key(Qt::Key_F4);
    ASSERT_TRUE(e->DroppedDown());
    QTest::keyClick(e->List(), Qt::Key_Down);
    // This Return belongs to the list: it takes the second item and closes the list. The value
    // changes with the next Return, in the editor itself.
    QTest::keyClick(e->List(), Qt::Key_Return);
    EXPECT_FALSE(e->DroppedDown());
    key(Qt::Key_Return);
    EXPECT_EQ(e->EditValue().toInt(), 2);
    // The display text depends on the value passed in, not on what the editor holds, which is 2 at
    // this point.
    EXPECT_EQ(p->GetDisplayText(Variant(3)), u"İade Faturası"_qs);
}

TEST(Editors, ImageComboShowsItsPictureOnlyWhereTheWholeTextFits) {
    Form f;
    auto* e = f.add(new TcxImageComboBox);
    auto* p = e->Properties();
    QPixmap resim(16, 11);
    resim.fill(Qt::red);
    p->Images << QIcon(resim);
    // The last argument is the picture's index in Images, so the picture must be in that list.
    p->Add(u"Yerel Para"_qs, 0, 0);
    f.show();
    e->SetEditValue(0);
    // Finds the picture's action in the line edit by the icon's cache key, which copies of a QIcon
    // share. It gives null when the picture was never put there, hence the ASSERT before its first
    // use.
    auto simge = [&]() -> QAction* {
        for (QAction* a : e->LineEdit()->actions())
            if (a->icon().cacheKey() == p->Images[0].cacheKey()) return a;
        return nullptr;
    };
    e->setFixedWidth(300);
    // The new width reaches the line edit through pending events; until they run, the check would
    // see the old layout.
    QApplication::processEvents();
    ASSERT_TRUE(simge());
    EXPECT_TRUE(simge()->isVisible()) << "a wide editor shows the picture before the text";
    // Room for the text and the picture, but not for the drop-down arrow as well.
    e->setFixedWidth(e->LineEdit()->fontMetrics().horizontalAdvance(e->EditText()) + 60);
    QApplication::processEvents();
    EXPECT_FALSE(simge()->isVisible()) << "a narrow editor shows the text, not the picture";
    EXPECT_EQ(e->LineEdit()->cursorPosition(), 0) << "the text is shown from its start";
    // Widening again must bring the picture back, so hiding it can't mean removing it.
    e->setFixedWidth(300);
    QApplication::processEvents();
    EXPECT_TRUE(simge()->isVisible());
}

// Gives each test a fresh list of four accounts. Rows 2 and 3 share one name under the keys 30 and
// 40, so a lookup by name alone can't tell them apart.
struct LookupFixture : ::testing::Test {
    TMemData cari;
    void SetUp() override {
        cari.FieldDefs().Add("ID", ftInteger);
        cari.FieldDefs().Add("KODU", ftString, 10);
        cari.FieldDefs().Add("UNVANI", ftString, 60);
        cari.CreateDataSet();
        cari.AppendRecord({10, u"120.01"_qs, u"Çağlar Ticaret Ltd. Şti."_qs});
        cari.AppendRecord({20, u"120.02"_qs, u"İstanbul Gıda A.Ş."_qs});
        cari.AppendRecord({30, u"120.03"_qs, u"Ilgaz Yapı"_qs});
        cari.AppendRecord({40, u"120.04"_qs, u"Ilgaz Yapı"_qs}); // same name, other account
        // Puts the list on its first record, so each test begins from the same position after the
        // appends.
        cari.First();
    }
};

TEST_F(LookupFixture, LookupComboCompletesTypedTextAndPostsTheKey) {
    Form f;
    auto* e = f.add(new TcxLookupComboBox);
    auto* p = e->Properties();
    p->ListSource = &cari;
    p->KeyFieldNames = u"ID"_qs;
    // The first list field is the text shown and searched; KODU is a further column of the list.
    // What gets posted is the key field, ID.
    p->ListFieldNames = u"UNVANI;KODU"_qs;
    f.show();
    EXPECT_EQ(p->GetDisplayText(Variant(20)), u"İstanbul Gıda A.Ş."_qs); // what a grid cell shows

    focus(e);
    type(u"çağ"_qs); // Turkish case: ç matches Ç
    EXPECT_EQ(e->EditText(), u"Çağlar Ticaret Ltd. Şti."_qs);
    key(Qt::Key_Return);
    EXPECT_EQ(e->EditValue().toInt(), 10);

    focus(e);
    e->SelectAll();
    // "is" has to find "İstanbul" and must not stop at "Ilgaz", whose first letter is a different
    // one in Turkish.
    type(u"is"_qs); // i is İ in Turkish
    key(Qt::Key_Tab);
    EXPECT_EQ(e->EditValue().toInt(), 20);

    // The second of two equal names is told apart by the row chosen in the list.
    focus(e);
    key(Qt::Key_F4);
    ASSERT_TRUE(e->DroppedDown());
    QTableView* list = e->ListView();
    EXPECT_TRUE(list->isColumnHidden(0)); // ID is not a list field
    // The list opens on the row of the posted key 20, row 1. Two steps down lead to row 3, the
    // second "Ilgaz Yapı" with the key 40; a search by its name would have ended at row 2 and
    // posted 30.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    // The Return before this one took the row into the editor; this one posts its key.
    key(Qt::Key_Return);
    EXPECT_EQ(e->EditValue().toInt(), 40);
    EXPECT_EQ(e->EditText(), u"Ilgaz Yapı"_qs);

    // Text that names no row is refused.
    TcxCustomEdit::ShowValidationError() = nullptr;
    focus(e);
    e->SelectAll();
    type(u"zz"_qs);
    key(Qt::Key_Return);
    EXPECT_TRUE(e->HasValidationError());
    // The refused text leaves the last posted key in place.
    EXPECT_EQ(e->EditValue().toInt(), 40);

    // A change in the list is seen.
    cari.Locate(u"ID"_qs, 20);
    cari.Edit();
    cari.FieldByName(u"UNVANI"_qs)->SetAsString(u"İstanbul Gıda San. A.Ş."_qs);
    cari.Post();
    EXPECT_EQ(p->GetDisplayText(Variant(20)), u"İstanbul Gıda San. A.Ş."_qs);

    // A list destroyed under the lookup leaves it empty, not dangling.
    auto gone = std::make_unique<TMemData>();
    // A separate list, because this one is destroyed in the middle of the test while cari must
    // live as long as the fixture.
    gone->FieldDefs().Add("ID", ftInteger);
    gone->FieldDefs().Add("UNVANI", ftString, 20);
    gone->CreateDataSet();
    gone->AppendRecord({1, u"Geçici"_qs});
    TcxLookupComboBoxProperties q;
    q.ListSource = gone.get();
    q.KeyFieldNames = u"ID"_qs;
    q.ListFieldNames = u"UNVANI"_qs;
    EXPECT_EQ(q.GetDisplayText(Variant(1)), u"Geçici"_qs);
    // ListSource still named this list when it went away; the lookup must now count no rows and
    // give empty text.
    gone.reset();
    EXPECT_EQ(q.RowCount(), 0);
    EXPECT_EQ(q.GetDisplayText(Variant(1)), QString());
}

TEST_F(LookupFixture, ListColumnsGiveCaptionsAndWidths) {
    Form f;
    auto* e = f.add(new TcxLookupComboBox);
    auto* p = e->Properties();
    p->ListSource = &cari;
    p->KeyFieldNames = u"ID"_qs;
    p->ListFieldNames = u"KODU;UNVANI"_qs;
    p->DropDownWidth = 700;
    // Each entry gives the field, its caption, its width and its least width. Field names match
    // regardless of case, an empty caption falls back to the field's label, and a width of 0
    // leaves the size to the control, down to the minimum.
    p->ListColumns = {{u"kodu"_qs, u"Hesap Kodu"_qs, 140, 100}, {u"UNVANI"_qs, QString(), 0, 200}};
    f.show();
    focus(e);
    key(Qt::Key_F4);
    ASSERT_TRUE(e->DroppedDown());
    QTableView* v = e->ListView();
    auto* m = v->model();
    // The model also has a column for ID at 0, so KODU is column 1 and UNVANI column 2.
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), u"Hesap Kodu"_qs);
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), u"UNVANI"_qs); // the field's own label
    EXPECT_EQ(v->columnWidth(1), 140);
    EXPECT_GE(v->columnWidth(2), 200);
    EXPECT_GE(v->window()->width(), 700);
    v->horizontalHeader()->resizeSection(1, 40); // never below its minimum
    // Asked for 40, the column stops at the minimum of 100 given above.
    EXPECT_EQ(v->columnWidth(1), 100);
    key(Qt::Key_Escape);
}

TEST_F(LookupFixture, IncrementalFilteringNarrowsTheOpenList) {
    Form f;
    auto* e = f.add(new TcxLookupComboBox);
    auto* p = e->Properties();
    p->ListSource = &cari;
    p->KeyFieldNames = u"ID"_qs;
    p->ListFieldNames = u"UNVANI"_qs;
    p->IncrementalFiltering = true;
    // Completion is turned off so that the text stays as typed and the filter alone is tested.
    p->IncrementalSearch = false;
    f.show();
    focus(e);
    type(u"y"_qs); // opens the list with the rows containing "y"
    ASSERT_TRUE(e->DroppedDown());
    QTableView* list = e->ListView();
    // Collects the visible rows by their place in cari, where 0 to 3 are the fixture's four
    // records.
    auto shown = [&] {
        QList<int> r;
        for (int i = 0; i < 4; ++i)
            if (!list->isRowHidden(i)) r << i;
        return r;
    };
    EXPECT_EQ(shown(), (QList<int>{2, 3}));
    typeInto(list, u"a"_qs); // typed in the list, it goes to the text
    EXPECT_EQ(e->EditText(), u"ya"_qs);
    EXPECT_EQ(shown(), (QList<int>{2, 3}));
    // Two steps, as the text is "ya" by now; the filter has to follow deletions made from the list
    // as well.
    QTest::keyClick(list, Qt::Key_Backspace);
    QTest::keyClick(list, Qt::Key_Backspace);
    typeInto(list, u"i"_qs); // i is İ: not the rows with I
    EXPECT_EQ(shown(), (QList<int>{0, 1}));
    QTest::keyClick(list, Qt::Key_Down);
    // Down has led to row 1, the second visible one, so the key taken is 20.
    QTest::keyClick(list, Qt::Key_Return);
    key(Qt::Key_Return);
    EXPECT_EQ(e->EditValue().toInt(), 20);
}

TEST(Editors, ExtLookupChoosesThroughTheCallersViewAndItsProxy) {
    QStandardItemModel rows(0, 2);
    rows.setHorizontalHeaderLabels({u"Kodu"_qs, u"Adı"_qs});
    const QStringList names = {u"Şube Merkez"_qs, u"Ankara Şube"_qs, u"Bursa Şube"_qs};
    for (int i = 0; i < names.size(); ++i) {
        auto* k = new QStandardItem;
        // The code is stored as a number, not as text, so that the posted value is a number too.
        k->setData(100 + i, Qt::EditRole);
        rows.appendRow({k, new QStandardItem(names[i])});
    }
    Form f;
    auto* e = f.add(new TcxExtLookupComboBox);
    auto* p = e->Properties();
    p->Model = &rows;
    // Columns are found by their header texts, so the headers must be set on the model before this
    // call.
    ASSERT_TRUE(p->SetColumnsByName(u"Kodu"_qs, u"Adı"_qs));
    QSortFilterProxyModel* sorted = nullptr;
    // The factory also fills in sorted, which stays null until the list has been opened; the test
    // uses it only after that. The proxy is a child of the view and is destroyed with it.
    p->ViewFactory = [&] {
        auto* v = new QTableView;
        sorted = new QSortFilterProxyModel(v);
        sorted->setSourceModel(&rows);
        sorted->sort(1);
        v->setModel(sorted);
        return TcxLookupView{v, v, {}};
    };
    f.show();
    focus(e);
    key(Qt::Key_F4);
    ASSERT_TRUE(e->DroppedDown());
    auto* view = e->View();
    // Row 1 of the sorted view is row 2 of the source model, whose code is 100 + 2 = 102. Taking
    // the view's row for a source row would post 101, "Ankara Şube".
    view->setCurrentIndex(sorted->index(1, 1)); // sorted: Ankara, Bursa, Şube → Bursa
    QTest::keyClick(view, Qt::Key_Return);
    key(Qt::Key_Return);
    EXPECT_EQ(e->EditValue().toInt(), 102);
    EXPECT_EQ(e->EditText(), u"Bursa Şube"_qs);
}

TEST(Editors, InPlaceEditorTellsTheHostHowItEnded) {
    RegisterEditors();
    // Editors can be created by name once RegisterEditors has run, and the name may be written in
    // lower case.
    auto props = EditRepository::Create(u"currencyedit"_qs);
    ASSERT_TRUE(props);
    // The rule is set on the properties before the editor exists and still applies to the editor
    // they create.
    props->OnValidate = [](TcxCustomEdit*, Variant& d, QString& err, bool& refused) {
        if (d.toString().startsWith(u'-')) {
            refused = true;
            err = u"Eksi tutar girilemez."_qs;
        }
    };
    TcxCustomEdit::ShowValidationError() = nullptr;
    Form f;
    // Created without a parent, it gets one from the form. The properties are declared before the
    // form, so they outlive the editor that uses them.
    auto* e = f.add(props->CreateEdit(nullptr, true));
    f.show();
    // The signal is how the host learns that editing ended and by which key. The spy collects its
    // calls, so the counts below add up over the whole test.
    QSignalSpy ended(e, &TcxCustomEdit::inPlaceFinished);
    e->SetEditValue(Variant(Currency(5)));
    focus(e);
    static_cast<TcxCurrencyEdit*>(e)->SelectAll();
    type(u"-3"_qs);
    key(Qt::Key_Return);
    EXPECT_EQ(ended.count(), 0); // refused: the cell stays in edit
    key(Qt::Key_Escape);
    // Escape ends the editing even though the text was refused, and the value of 5 from before is
    // back.
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(ended[0][0].value<TcxInPlaceEnd>(), TcxInPlaceEnd::Escape);
    EXPECT_EQ(e->EditValue().toCurrency(), Currency(5));
    static_cast<TcxCurrencyEdit*>(e)->SelectAll();
    type(u"7,25"_qs);
    key(Qt::Key_Tab);
    ASSERT_EQ(ended.count(), 2);
    EXPECT_EQ(ended[1][0].value<TcxInPlaceEnd>(), TcxInPlaceEnd::Tab);
    // 7.25 * 10000 = 72500; the value is already posted when the host receives the signal.
    EXPECT_EQ(e->EditValue().toCurrency(), Currency::fromRaw(72500));
    EXPECT_TRUE(hasFocus(e)); // the host moves the focus, not the editor
}

TEST(Editors, ButtonsMaskSpinCheckAndCalculator) {
    Form f;
    auto* be = f.add(new TcxButtonEdit);
    TcxEditButton second;
    second.Kind = bkText;
    second.Caption = u"Ekle"_qs;
    second.Tag = 112233;
    // The editor comes with a button of its own at index 0, so this one gets index 1.
    // UpdateButtons then brings the widget in line with the changed list.
    be->Properties()->Buttons << second;
    be->UpdateButtons();
    QList<int> clicked;
    be->Properties()->OnButtonClick = [&](TcxCustomEdit*, int i) { clicked << i; };

    auto* tel = f.add(new TcxMaskEdit);
    tel->Properties()->EditMask = u"!\\(999\\) 000 00 00;0;_"_qs;
    tel->UpdateMask();

    auto* spin = f.add(new TcxSpinEdit);
    spin->Properties()->MinValue = 1;
    spin->Properties()->MaxValue = 3;

    auto* check = f.add(new TcxCheckBox);
    check->Properties()->ValueChecked = u"E"_qs;
    check->Properties()->ValueUnchecked = u"H"_qs;

    auto* calc = f.add(new TcxCalcEdit);
    f.show();

    focus(be);
    key(Qt::Key_Return, Qt::ControlModifier); // the default button
    // The button is found by its tag, so the code doesn't depend on its place in the list.
    be->ButtonAction(be->Properties()->ButtonIndexByTag(112233))->trigger();
    EXPECT_EQ(clicked, (QList<int>{0, 1}));

    focus(tel);
    // An empty mask still shows its fixed characters and blanks, so the caret is put at the start
    // for the digits to fill the first places.
    tel->LineEdit()->setCursorPosition(0);
    type(u"2125550011"_qs);
    key(Qt::Key_Tab);
    EXPECT_EQ(tel->EditValue().toString(), u"2125550011"_qs); // literals are not stored
    EXPECT_EQ(tel->EditText(), u"(212) 555 00 11"_qs);
    focus(tel);
    tel->SetEditValue(Variant::null());
    tel->LineEdit()->setCursorPosition(0);
    type(u"55500"_qs);
    key(Qt::Key_Tab);
    // "55500" fills five places of the ten, and those left over belong to the zeros of the mask,
    // where a digit is required.
    EXPECT_TRUE(tel->HasValidationError()); // required digits missing

    // Clears the incomplete number, which would otherwise be refused again and hold the focus in
    // this editor.
    tel->SetEditValue(Variant::null());
    focus(spin);
    // Five steps are more than the range from 1 to 3 has room for, so the last ones must have no
    // effect.
    for (int i = 0; i < 5; ++i)
        key(Qt::Key_Up);
    EXPECT_EQ(spin->Value().toInt(), 3); // bounded

    focus(check);
    key(Qt::Key_Space); // a choice posts at once
    EXPECT_EQ(check->EditValue().toString(), u"E"_qs);
    EXPECT_TRUE(check->Checked());

    focus(calc);
    key(Qt::Key_F4);
    ASSERT_TRUE(calc->DroppedDown());
    // The keys go to the calculator itself, as typing there is separate from the text of the
    // editor. Return works out 12 + 30, hands 42 over and closes it.
    typeInto(calc->Calculator(), u"12+30"_qs);
    QTest::keyClick(calc->Calculator(), Qt::Key_Return);
    EXPECT_FALSE(calc->DroppedDown());
    EXPECT_DOUBLE_EQ(calc->Value(), 42.0);
}

// Extended regular-expression masks: quoted parts are fixed text, blanks outside quotes only
// space the mask; \d and fixed text alone become an input mask, anything else only validates.
TEST(Editors, ExtendedRegExprMasks) {
    // An empty InputMask means that the mask can't be expressed as one and the pattern alone
    // decides whether a text is accepted.
    struct Case {
        const char* Mask;
        const char* InputMask;
        const char* Pattern;
        const char* Good;
        const char* Bad;
    };
    const Case cases[] = {
        {R"(\d\d\d' '-' ' \d\d\d ' ' \d\d ' ' \d\d)", "999 - 999 99 99;_",
         R"(\d\d\d\ \-\ \d\d\d\ \d\d\ \d\d)", "532 - 123 45 67", "532 - 123 45 6"},
        {R"(\d\d ' '(A|B)' 'x)", "", R"(\d\d\ (A|B)\ x)", "12 A x", "12 C x"},
        {R"('9' \d'.')", "\\99.;_", R"(9\d\.)", "95.", "951"},
    };
    for (const Case& c : cases) {
        TcxMaskEditProperties p;
        p.MaskKind = emkRegExprEx;
        p.EditMask = QString::fromLatin1(c.Mask);
        // In the third mask the quoted 9 is fixed text, but 9 is also the sign for a digit in a Qt
        // input mask. It has to be written with a backslash there, while the \d after it becomes a
        // plain 9.
        EXPECT_EQ(p.QtInputMask(), QString::fromLatin1(c.InputMask)) << c.Mask;
        EXPECT_EQ(p.RegularExpression(), QString::fromLatin1(c.Pattern)) << c.Mask;
        Variant v;
        QString error;
        EXPECT_TRUE(p.ParseText(QString::fromLatin1(c.Good), v, error)) << c.Mask;
        EXPECT_EQ(v.toString(), QString::fromLatin1(c.Good));
        // Each bad text is close to its good one, with a digit missing, a letter outside the
        // choice or a wrong last character, so a pattern matching only part of the text would show
        // up.
        EXPECT_FALSE(p.ParseText(QString::fromLatin1(c.Bad), v, error)) << c.Mask;
    }
    // Only the fixed text of an input mask: nothing was typed.
    TcxMaskEditProperties p;
    p.MaskKind = emkRegExprEx;
    p.EditMask = QString::fromLatin1(cases[0].Mask);
    Variant v;
    QString error;
    // What an untouched mask leaves behind doesn't match the pattern, yet it counts as an empty
    // entry and gives null, not an error.
    EXPECT_TRUE(p.ParseText(u" -   "_s, v, error));
    EXPECT_TRUE(v.isNull());
}

TEST(Editors, MemoKeepsEnterTimeAndLinkEditors) {
    Form f;
    // The three are added in the order Tab visits them, which the check after the memo relies on.
    auto* memo = f.add(new TcxMemo);
    auto* time = f.add(new TcxTimeEdit);
    auto* link = f.add(new TcxHyperLinkEdit);
    f.show();
    focus(memo);
    type(u"Birinci"_qs);
    key(Qt::Key_Return); // a new line, not the next field
    type(u"İkinci"_qs);
    key(Qt::Key_Tab);
    EXPECT_EQ(memo->Lines(), (QStringList{u"Birinci"_qs, u"İkinci"_qs}));
    EXPECT_TRUE(hasFocus(time));

    // The digits fill the places on either side of the colon. After "0930" the caret is in the
    // minutes, so Up gives 09:31; at position 1 it is in the hour, and Up gives 10:31.
    time->LineEdit()->setCursorPosition(0);
    type(u"0930"_qs);
    key(Qt::Key_Up); // the minutes under the caret
    time->LineEdit()->setCursorPosition(1);
    key(Qt::Key_Up); // the hour
    key(Qt::Key_Return);
    EXPECT_EQ(time->EditText(), u"10:31"_qs);
    // The time is a fraction of a day: 631 minutes out of 1440. Such fractions are seldom exact in
    // a double, hence the tolerance.
    EXPECT_NEAR(time->Time().value, (10 * 60 + 31) / 1440.0, 1e-9);

    auto* p = link->Properties();
    // Text without a scheme gets one in front, while text that already has one is left alone.
    EXPECT_EQ(p->LinkOf(u"www.kavlor.com.tr"_qs), u"http://www.kavlor.com.tr"_qs);
    EXPECT_EQ(p->LinkOf(u"mailto:muhasebe@kavlor.com.tr"_qs), u"mailto:muhasebe@kavlor.com.tr"_qs);
    QString opened;
    // A handler that sets handled takes over the opening of the link, and it receives the
    // completed link instead of the text shown.
    p->OnStartClick = [&](TcxCustomEdit*, const QString& l, bool& handled) {
        opened = l;
        handled = true; // nothing leaves the test
    };
    link->SetEditValue(u"www.kavlor.com.tr"_qs);
    QTest::mouseDClick(link->LineEdit(), Qt::LeftButton);
    EXPECT_EQ(opened, u"http://www.kavlor.com.tr"_qs);
}

TEST(Editors, RepositoryKindsFormatCells) {
    RegisterEditors();
    RegisterLookupEditors();
    for (const char* name : {"TextEdit", "DateEdit", "ImageComboBox", "LookupComboBox", "RichEdit"})
        EXPECT_TRUE(EditRepository::Create(QString::fromUtf8(name))) << name;
    // An unknown name gives an empty pointer and doesn't throw, so callers must check the result.
    EXPECT_FALSE(EditRepository::Create(u"Yok"_qs));
    auto memo = EditRepository::Create(u"Memo"_qs);
    // A cell has room for one line, so the display text of a memo ends at the first line break.
    EXPECT_EQ(memo->GetDisplayText(u"Birinci satır\nİkinci"_qs), u"Birinci satır"_qs);
    auto check = EditRepository::Create(u"CheckBox"_qs);
    QImage img(20, 20, QImage::Format_ARGB32);
    // Declared after the image, so the painter is destroyed first; a QPainter must not outlive the
    // image it paints on. The pixels are never filled, as the test looks at the return values
    // alone.
    QPainter painter(&img);
    // True means that the kind has drawn the cell itself; false leaves the drawing to the caller,
    // as for plain text below.
    EXPECT_TRUE(check->PaintValue(&painter, img.rect(), QPalette(), Variant(true)));
    EXPECT_FALSE(
        EditRepository::Create(u"TextEdit"_qs)->PaintValue(&painter, img.rect(), QPalette(), Variant(1)));
}

} // namespace
