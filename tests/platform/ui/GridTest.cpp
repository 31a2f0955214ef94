/*
 * Drives the grid views with simulated mouse and key events on a shown window and checks both what
 * the view reports and what its header, rows and pixels show. The small firm table feeds two
 * fixtures: one fills an unbound view cell by cell, the other puts the same firms in a data set
 * that the view reads and moves. Tests turn view rows into record indexes before comparing,
 * because sorting, grouping and filtering change the rows while record indexes stay put. Sorting
 * and grouping are also compared with an independent stable sort over GridCompareValues.
 */
#include "platform/data/MemData.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FindPanel.h"
#include "platform/ui/GridFormat.h"
#include "platform/ui/GridTableView.h"
#include "tests/platform/ui/GridTestSupport.h"
#include "tests/support/Odak.h"

#include <QBuffer>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <numeric>

namespace {

// The texts are UTF-16 literals, so the Turkish letters reach QString without passing through a
// narrow encoding. An amount of 1000 stands for 0,10.
struct TFirm {
    const char16_t* kod;
    const char16_t* unvan;
    const char16_t* sehir;
    int64_t tutarRaw; // ten-thousandths
};

// The rows are chosen for their edges: Ankara and ankara differ in case only, two firms share
// İstanbul, two names begin alike, and C005's amount of 0,0001 vanishes from a two-decimal text
// but not from an exact sum.
const TFirm kFirms[] = {
    {u"C001", u"Çağlar Ticaret Ltd. Şti.", u"İstanbul", 12345678900},
    {u"C002", u"Irmak Gıda", u"Ankara", 1000},
    {u"C003", u"İlker Yapı", u"İstanbul", 2000},
    {u"C004", u"Ali Veli Ortaklığı", u"İzmir", 3000},
    {u"C005", u"Cem Otomotiv", u"Ankara", 1},
    {u"C006", u"Ali Veli Ak Şirket", u"Bursa", 5000},
    {u"C007", u"ışık elektrik", u"ankara", 6000},
};

// An unbound view filled the way list screens fill theirs.
struct UnboundGrid : ::testing::Test {
    TcxGridTableView view;
    // Set in SetUp and never deleted by the tests. They are created in this order, so their
    // indexes are 0 to 3 and literal column numbers in the tests mean the same columns.
    TcxGridColumn *kod, *unvan, *sehir, *tutar;

    void SetUp() override {
        view.setObjectName(QStringLiteral("tvListe"));
        view.resize(700, 400);
        kod = view.CreateColumn(QStringLiteral("tvListeKOD"));
        kod->SetCaption(QStringLiteral("Kodu"));
        unvan = view.CreateColumn(QStringLiteral("tvListeUNVAN"));
        unvan->SetCaption(QStringLiteral("Ünvanı"));
        unvan->SetWidth(200);
        sehir = view.CreateColumn(QStringLiteral("tvListeSEHIR"));
        sehir->SetCaption(QStringLiteral("Şehir"));
        tutar = view.CreateColumn(QStringLiteral("tvListeTUTAR"));
        tutar->SetCaption(QStringLiteral("Bakiye"));
        tutar->SetValueType(QStringLiteral("Currency"));
        // The bracket holds back arranging until all seven records are in, instead of arranging
        // after each of the 28 cell writes.
        view.BeginUpdate();
        for (const TFirm& f : kFirms) {
            const int r = view.AppendRecord();
            view.SetValue(r, 0, Variant(QString::fromUtf16(f.kod)));
            view.SetValue(r, 1, Variant(QString::fromUtf16(f.unvan)));
            view.SetValue(r, 2, Variant(QString::fromUtf16(f.sehir)));
            view.SetValue(r, 3, Variant(Currency::fromRaw(f.tutarRaw)));
        }
        view.EndUpdate();
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // Lists one column's texts in the order of the view's rows. Group rows are skipped, and a
    // record inside a collapsed group or filtered out has no row, so it is missing from the
    // result.
    QStringList shown(int column) const {
        QStringList r;
        for (int i = 0; i < view.RowCount(); ++i)
            if (!view.Groups().IsGroupRow(i)) r << view.DisplayText(view.RowRecordIndex(i), column);
        return r;
    }
    // Works from the header's current section positions, so the point stays right after columns
    // were moved, hidden or resized. The result is in header viewport coordinates.
    QPoint headerPoint(TcxGridColumn* c) const {
        QHeaderView* h = view.Site()->horizontalHeader();
        return {h->sectionViewportPosition(c->Index()) + h->sectionSize(c->Index()) / 2, h->height() / 2};
    }
    // Takes a view row, not a record index, so after a sort the same point lies on a different
    // record.
    QPoint cellPoint(int row, int column) const {
        const QRect r = view.Site()->visualRect(view.ViewModel()->index(row, column));
        return r.center();
    }
};

} // namespace

// Each click is made at the header and judged twice, by the sort state the column reports and by
// the order of the rows.
TEST_F(UnboundGrid, HeaderClickSortsInTurkishOrder) {
    QTest::mouseClick(view.Site()->horizontalHeader()->viewport(), Qt::LeftButton, {}, headerPoint(unvan));
    EXPECT_EQ(unvan->SortOrder(), soAscending);
    EXPECT_EQ(shown(1),
              (QStringList{"Ali Veli Ak Şirket", "Ali Veli Ortaklığı", "Cem Otomotiv",
                           "Çağlar Ticaret Ltd. Şti.", "Irmak Gıda", "ışık elektrik", "İlker Yapı"}));
    QTest::mouseClick(view.Site()->horizontalHeader()->viewport(), Qt::LeftButton, {}, headerPoint(unvan));
    EXPECT_EQ(unvan->SortOrder(), soDescending);
    EXPECT_EQ(shown(1).first(), QStringLiteral("İlker Yapı"));
    // Shift adds a second sort column: city (lower case first), then amount within a city.
    QTest::mouseClick(view.Site()->horizontalHeader()->viewport(), Qt::LeftButton, {}, headerPoint(sehir));
    QTest::mouseClick(view.Site()->horizontalHeader()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      headerPoint(tutar));
    EXPECT_EQ(view.SortedColumnCount(), 2);
    EXPECT_EQ(unvan->SortOrder(), soNone);
    // Within Ankara the amounts decide: C005 with 0,0001 stands before C002 with 0,10. Within
    // İstanbul, C003 with 0,20 stands before C001.
    EXPECT_EQ(shown(0), (QStringList{"C007", "C005", "C002", "C006", "C003", "C001", "C004"}));
    // Ctrl removes a column from the sort.
    QTest::mouseClick(view.Site()->horizontalHeader()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      headerPoint(tutar));
    EXPECT_EQ(view.SortedColumnCount(), 1);
}

// Types into the panel as a user would and reads the codes left. The searched words occur in the
// title and city columns, while the check reads the code column.
TEST_F(UnboundGrid, FindPanelTermsAndTurkishCase) {
    view.Site()->setFocus();
    QTest::keyClick(view.Site(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(view.FindPanel()->isVisible());
    ASSERT_TRUE(view.FindPanel()->Edit()->hasFocus());
    TypeText(view.FindPanel()->Edit(), QStringLiteral("ali +veli -\"ak şirket\""));
    // Both "Ali Veli" firms have the two words; the quoted phrase after the minus takes out C006,
    // "Ali Veli Ak Şirket", and leaves C004.
    EXPECT_EQ(shown(0), QStringList{"C004"});
    struct Case {
        const char16_t* text;
        QStringList codes;
    };
    // The empty text comes last for a reason: it leaves the box empty, so the search for "ankara"
    // after the loop can be typed without clearing it first.
    const Case cases[] = {
        {u"İSTANBUL", {"C001", "C003"}}, // İ finds i
        {u"IŞIK", {"C007"}},             // I finds ı
        {u"istanbul -yapı", {"C001"}},
        {u"ISTANBUL", {}}, // I is not İ
        {u"", {"C001", "C002", "C003", "C004", "C005", "C006", "C007"}},
    };
    for (const Case& c : cases) {
        view.FindPanel()->Edit()->clear();
        TypeText(view.FindPanel()->Edit(), QString::fromUtf16(c.text));
        // An empty text gives TypeText nothing to type, so a Return key is sent before the rows
        // are read.
        if (QString::fromUtf16(c.text).isEmpty()) QTest::keyClick(view.FindPanel()->Edit(), Qt::Key_Return);
        EXPECT_EQ(shown(0), c.codes) << QString::fromUtf16(c.text).toStdString();
    }
    TypeText(view.FindPanel()->Edit(), QStringLiteral("ankara"));
    // C002 and C005 are in Ankara and C007 in ankara; the search takes all three because it
    // disregards case.
    EXPECT_EQ(view.FilteredRecordCount(), 3);
    QTest::keyClick(view.FindPanel()->Edit(), Qt::Key_Escape);
    EXPECT_FALSE(view.FindPanel()->isVisible());
    // Escape does more than hide the panel: the filter goes with it and all seven records are
    // back.
    EXPECT_EQ(view.FilteredRecordCount(), 7);
}

// Works on the line edits that the filter row places inside the header's viewport, without going
// through the view's own filter setters for the text.
TEST_F(UnboundGrid, FilterRowFiltersAsTheUserTypes) {
    view.Filtering().SetShowFilterRow(true);
    view.Filtering().SetFilterRowInfoText(QStringLiteral("Arama Yapmak İçin Tıklayınız.."));
    // The boxes are ordinary children of the header. The city's box is the visible one whose width
    // spans the middle of the city section; its own centre supplies the y, so only the horizontal
    // position is compared.
    const auto edits = view.Site()->horizontalHeader()->viewport()->findChildren<QLineEdit*>();
    QLineEdit* cityEdit = nullptr;
    for (QLineEdit* e : edits)
        if (e->isVisible() && e->geometry().contains(headerPoint(sehir).x(), e->geometry().center().y()))
            cityEdit = e;
    ASSERT_NE(cityEdit, nullptr);
    EXPECT_EQ(cityEdit->placeholderText(), QStringLiteral("Arama Yapmak İçin Tıklayınız.."));
    QTest::mouseClick(cityEdit, Qt::LeftButton);
    TypeText(cityEdit, QStringLiteral("ANK"));
    // "ANK" finds Ankara and ankara alike, and with no sort set the hits stay in record order.
    EXPECT_EQ(shown(0), (QStringList{"C002", "C005", "C007"}));
    EXPECT_EQ(view.Filtering().FilterRowText(sehir), QStringLiteral("ANK"));
}

// Grouping by city leaves only group rows at first, so the loops below can treat every row as a
// group until one is opened.
TEST_F(UnboundGrid, GroupRowsWithExactGroupAndFooterSums) {
    view.AddGroupSummary(tutar, skSum);
    view.AddGroupSummary(tutar, skCount);
    view.AddFooterSummary(tutar, skSum);
    view.AddFooterSummary(tutar, skAverage);
    view.AddFooterSummary(kod, skCount);
    view.SetShowFooter(true);
    sehir->SetGroupIndex(0);
    // Groups collapsed, in Turkish order; values that differ in case are groups of their own.
    QStringList groups;
    // A group row's text goes on with its summaries after three blanks and a bracket, so cutting
    // there leaves just the caption and the value.
    for (int r = 0; r < view.RowCount(); ++r)
        groups << view.Groups().GroupRowText(r).section(QStringLiteral("   ("), 0, 0);
    EXPECT_EQ(groups, (QStringList{"Şehir : ankara", "Şehir : Ankara", "Şehir : Bursa", "Şehir : İstanbul",
                                   "Şehir : İzmir"}));
    // The İstanbul group: 1.234.567,89 + 0,20 exactly.
    int istanbul = -1;
    // The row is looked up by its text instead of being fixed, and -1 stays if there is no such
    // group, which the next assertion catches before the index is used.
    for (int r = 0; r < view.RowCount(); ++r)
        if (view.Groups().GroupRowText(r).startsWith(QStringLiteral("Şehir : İstanbul"))) istanbul = r;
    ASSERT_GE(istanbul, 0);
    const Variant sum = view.Summaries().GroupSummaryValue(istanbul, 0);
    EXPECT_EQ(sum.type(), varCurrency);
    // C001 and C003 add up to 12345680900 raw, that is 1.234.568,09. Comparing as Currency means
    // no rounding can hide a difference.
    EXPECT_EQ(sum.toCurrency(), Currency::fromRaw(12345678900 + 2000));
    EXPECT_EQ(view.Summaries().GroupSummaryValue(istanbul, 1).toInt(), 2);
    EXPECT_TRUE(view.Groups().GroupRowText(istanbul).contains(QStringLiteral("Toplam Bakiye: 1.234.568,09")));
    // Keys open and close a group row; a click on its sign too.
    view.Site()->setFocus();
    view.SetFocusedRowIndex(istanbul);
    QTest::keyClick(view.Site(), Qt::Key_Right);
    EXPECT_TRUE(view.Groups().RowExpanded(istanbul));
    // Five group rows plus the two İstanbul records make seven rows.
    EXPECT_EQ(view.RowCount(), 7);
    // The first row under the group is record 0, C001, because İstanbul's other firm, C003, comes
    // later in the records.
    EXPECT_EQ(view.RowRecordIndex(istanbul + 1), 0);
    QTest::keyClick(view.Site(), Qt::Key_Left);
    EXPECT_FALSE(view.Groups().RowExpanded(istanbul));
    QTest::mouseClick(view.Site()->viewport(), Qt::LeftButton, {},
                      QPoint(8, view.Site()->rowViewportPosition(istanbul) + 4));
    // The click lands 8 pixels from the left and 4 below the row's top, where the sign is. The
    // group was closed by Left just before, so the click has to open it again.
    EXPECT_TRUE(view.Groups().RowExpanded(istanbul));
    // Footer: exact money over every record.
    Currency total;
    for (const TFirm& f : kFirms)
        total += Currency::fromRaw(f.tutarRaw);
    EXPECT_EQ(view.FooterSummaryValue(0).type(), varCurrency);
    EXPECT_EQ(view.FooterSummaryValue(0).toCurrency(), total);
    // The average is a Currency division over all seven records, so it is compared exactly, with
    // no tolerance.
    EXPECT_EQ(view.FooterSummaryValue(1).toCurrency(), total / Currency(7));
    EXPECT_EQ(view.FooterSummaryValue(2).toInt(), 7);
    // The raw total is 12345695901, or 1.234.569,5901; the text shows two decimals while the value
    // keeps the last 0,0001 of C005.
    EXPECT_EQ(view.Summaries().FooterSummaryText(0), QStringLiteral("1.234.569,59"));
}

TEST_F(UnboundGrid, FooterMoneyStaysExactWhereDoublesDrift) {
    // A view of its own, never shown: footer sums don't depend on the window being visible.
    TcxGridTableView v;
    TcxGridColumn* c = v.CreateColumn(QStringLiteral("vTUTAR"));
    c->SetValueType(QStringLiteral("Currency"));
    v.AddFooterSummary(c, skSum);
    v.BeginUpdate();
    double d = 0;
    for (int i = 0; i < 1000; ++i) {
        v.SetValue(v.AppendRecord(), 0, Variant(Currency::fromRaw(1000))); // 0,10
        d += 0.1;
    }
    v.EndUpdate();
    // Proves that the data is hard enough: the same thousand additions of 0.1 in a double miss
    // 100, so an exact footer can't have come from doubles.
    EXPECT_NE(d, 100.0);
    EXPECT_EQ(v.FooterSummaryValue(0).toCurrency(), Currency(100));
    // A filter changes the sum to the records shown.
    v.SetValue(0, 0, Variant(Currency::fromRaw(12345)));
    // One cell goes from 0,10 to 1,2345, written outside any bracket, and the next read must
    // already count it: 999 * 1000 + 12345 = 1011345 raw, or 101,1345.
    EXPECT_EQ(v.FooterSummaryValue(0).toCurrency(), Currency::fromRaw(999 * 1000 + 12345));
}

// The rows are unsorted at first, so the view rows clicked and the record indexes expected are the
// same numbers.
TEST_F(UnboundGrid, MultiRowSelectionWithMouseAndKeys) {
    view.SetMultiSelect(true);
    QTest::mouseClick(view.Site()->viewport(), Qt::LeftButton, {}, cellPoint(1, 0));
    QTest::mouseClick(view.Site()->viewport(), Qt::LeftButton, Qt::ControlModifier, cellPoint(3, 0));
    EXPECT_EQ(view.SelectedRecordCount(), 2);
    EXPECT_EQ(view.SelectedRecordIndex(0), 1);
    EXPECT_EQ(view.SelectedRecordIndex(1), 3);
    QTest::mouseClick(view.Site()->viewport(), Qt::LeftButton, {}, cellPoint(2, 0));
    // The plain click on row 2 drops the earlier selection and becomes the start of the range.
    // Shift then selects up to row 5.
    QTest::mouseClick(view.Site()->viewport(), Qt::LeftButton, Qt::ShiftModifier, cellPoint(5, 0));
    EXPECT_EQ(view.SelectedRecordCount(), 4); // 2..5
    QTest::keyClick(view.Site(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(view.SelectedRecordCount(), 7);
    // A sort keeps the selected records selected.
    unvan->SetSortOrder(soAscending);
    EXPECT_EQ(view.SelectedRecordCount(), 7);
    view.SetMultiSelect(false);
    QTest::mouseClick(view.Site()->viewport(), Qt::LeftButton, {}, cellPoint(2, 0));
    QTest::mouseClick(view.Site()->viewport(), Qt::LeftButton, Qt::ControlModifier, cellPoint(4, 0));
    // With multi-select off the Ctrl click replaces the selection instead of adding to it.
    EXPECT_EQ(view.SelectedRecordCount(), 1);
}

// Walks the cells with Enter. The order of the steps matters, since each expectation starts from
// the cell where the key before it stopped.
TEST_F(UnboundGrid, EnterMovesToTheNextCellThenTheNextRow) {
    view.GoToNextCellOnEnter = true;
    sehir->SetVisible(false);
    std::vector<std::pair<int, TcxGridColumn*>> moves;
    view.OnFocusedItemChanged = [&](TcxGridTableView*, TcxGridColumn*, TcxGridColumn* c) {
        moves.emplace_back(view.FocusedRecordIndex(), c);
    };
    view.SetFocusedRecordIndex(0);
    view.SetFocusedColumn(kod);
    view.Site()->setFocus();
    moves.clear();
    QTest::keyClick(view.Site(), Qt::Key_Return);
    EXPECT_EQ(view.FocusedColumn(), unvan);
    // Qt tells the main Return key from the keypad's Enter key, so both are tried.
    QTest::keyClick(view.Site(), Qt::Key_Enter);
    EXPECT_EQ(view.FocusedColumn(), tutar); // the hidden city is passed over
    QTest::keyClick(view.Site(), Qt::Key_Return);
    // The amount is the last column, so the step after it goes to the first visible column of the
    // next record.
    EXPECT_EQ(view.FocusedRecordIndex(), 1);
    EXPECT_EQ(view.FocusedColumn(), kod);
    // Typing edits the cell; Enter posts it and moves on.
    QTest::keyClick(view.Site(), Qt::Key_Return);
    QTest::keyClick(view.Site(), Qt::Key_Return);
    ASSERT_EQ(view.FocusedColumn(), tutar);
    // Typing at the grid opens the cell's editor, so the Return that follows is sent to the widget
    // holding the focus and no longer to the grid.
    TypeText(view.Site(), QStringLiteral("1.234,5"));
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Return);
    // Read the Turkish way, the dot groups thousands and the comma starts the decimals: 1234,5 is
    // 12345000 ten-thousandths.
    EXPECT_EQ(view.Value(1, 3).toCurrency(), Currency::fromRaw(12345000));
    EXPECT_EQ(view.FocusedRecordIndex(), 2);
    EXPECT_EQ(view.FocusedColumn(), kod);
    // The screen's own keys come first.
    int inserted = 0;
    // Setting handled tells the view that the key is used up. The count shows the hook is called
    // once per key press.
    view.OnKeyDown = [&](TcxGridTableView*, int key, Qt::KeyboardModifiers, bool& handled) {
        if (key == Qt::Key_Insert) {
            ++inserted;
            handled = true;
        }
    };
    QTest::keyClick(view.Site(), Qt::Key_Insert);
    EXPECT_EQ(inserted, 1);
}

// A list whose first column is hidden (the record's id, say) still moves by the arrow keys, after a
// refill too.
TEST_F(UnboundGrid, ArrowKeysMoveWhenTheFirstColumnIsHidden) {
    // Editing is off, so the arrow keys can only move the focus here.
    view.SetEditing(false);
    kod->SetVisible(false);
    view.Site()->setFocus();
    view.SetFocusedRecordIndex(0);
    QTest::keyClick(view.Site(), Qt::Key_Down);
    EXPECT_EQ(view.FocusedRecordIndex(), 1);
    // The end of a bracket resets the model, and a reset makes a Qt table forget its current cell.
    // The view has to set one again, and in a visible column, or the next Down would not go on
    // from record 1.
    view.BeginUpdate();
    view.SetValue(1, 1, Variant(QStringLiteral("Irmak Gıda A.Ş.")));
    view.EndUpdate();
    QTest::keyClick(view.Site(), Qt::Key_Down);
    EXPECT_EQ(view.FocusedRecordIndex(), 2);
    QTest::keyClick(view.Site(), Qt::Key_Up);
    EXPECT_EQ(view.FocusedRecordIndex(), 1);
}

// Letters typed at the grid build up a prefix that is matched against the title column, and the
// focus jumps to a record that begins with it.
TEST_F(UnboundGrid, IncrementalSearchOnTheTitleColumn) {
    view.SetEditing(false);
    view.IncSearch = true;
    view.IncSearchItem = unvan;
    view.Site()->setFocus();
    view.SetFocusedRecordIndex(0);
    TypeText(view.Site(), QStringLiteral("İL"));
    EXPECT_EQ(view.FocusedRecordIndex(), 2); // İlker, not Irmak
    TypeText(view.Site(), QStringLiteral("x"));
    EXPECT_EQ(view.IncSearchText(), QStringLiteral("İL")); // nothing begins so: kept
    // Two letters are still held because the refused "x" was never added, so two Backspaces empty
    // the search.
    QTest::keyClick(view.Site(), Qt::Key_Backspace);
    QTest::keyClick(view.Site(), Qt::Key_Backspace);
    TypeText(view.Site(), QStringLiteral("ı"));
    EXPECT_EQ(view.FocusedRecordIndex(), 1); // Irmak (ı), then ışık would follow
    QTest::keyClick(view.Site(), Qt::Key_Down);
    // Moving by an arrow key ends the search, so the next letter typed starts a new prefix.
    EXPECT_TRUE(view.IncSearchText().isEmpty());
    view.Filtering().SetShowFilterRow(true);
    view.Filtering().SetFilterRowText(sehir, QStringLiteral("ank"));
    // The caption names the column by its heading and quotes the filter text as it was given, in
    // lower case.
    EXPECT_EQ(view.Filtering().FilterCaption(), QStringLiteral("Şehir içinde 'ank'"));
}

// Uses a provider written in the test, which shows the three steps a column asks of it: make the
// widget, load the cell's value into it, and read the value back when the edit is posted.
TEST_F(UnboundGrid, ColumnEditsThroughItsEditorKind) {
    // An editor kind that edits whole liras in a spin box.
    struct TLiraSpin : TcxInplaceEditorProvider {
        QWidget* CreateInplaceEditor(QWidget* parent) override {
            auto* s = new QSpinBox(parent);
            s->setRange(0, 1000000);
            return s;
        }
        // The fraction is cut, not rounded, so 0,10 shows as 0 in the box.
        void SetInplaceValue(QWidget* e, const Variant& v) override {
            static_cast<QSpinBox*>(e)->setValue(int(v.toCurrency().trunc()));
        }
        Variant InplaceValue(QWidget* e) const override {
            return Variant(Currency(static_cast<QSpinBox*>(e)->value()));
        }
    } spin;
    tutar->SetProperties(&spin);
    view.GoToNextCellOnEnter = true;
    view.SetFocusedRecordIndex(1);
    view.SetFocusedColumn(tutar);
    view.Site()->setFocus();
    QTest::keyClick(view.Site(), Qt::Key_F2);
    // The spin box itself has the focus, unlike the combo editors, where the focus sits in a
    // child.
    auto* editor = qobject_cast<QSpinBox*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->value(), 0); // 0,10 in whole liras
    editor->setValue(250);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(view.Value(1, tutar->Index()).toCurrency(), Currency(250));
    // The amount is the last column, so the Enter that posts the value also goes on to the next
    // record.
    EXPECT_EQ(view.FocusedRecordIndex(), 2);
}

// Counts arrangements and model resets around a nested pair of brackets that throws out the seven
// firms and puts in fifty new records.
TEST_F(UnboundGrid, UpdateBracketArrangesOnce) {
    // A sort is active throughout, so every arrangement would be real work and an extra one would
    // matter.
    unvan->SetSortOrder(soAscending);
    QSignalSpy resets(view.ViewModel(), &QAbstractItemModel::modelReset);
    // Showing and sorting have arranged the view already, so the checks compare with this starting
    // number instead of with zero.
    const int before = view.ArrangeCount();
    view.BeginUpdate();
    view.BeginUpdate(); // brackets nest
    view.SetRecordCount(0);
    for (int i = 0; i < 50; ++i)
        view.SetValue(view.AppendRecord(), 1, Variant(QStringLiteral("Firma %1").arg(i)));
    view.EndUpdate();
    // Closing the inner bracket does nothing yet; only the outermost one arranges.
    EXPECT_EQ(view.ArrangeCount(), before);
    view.EndUpdate();
    EXPECT_EQ(view.ArrangeCount(), before + 1);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(view.RowCount(), 50);
}

// Columns set up inside an update bracket (a screen making its grid) end as those set up one by
// one: the same header, captions, widths, hidden columns, filter boxes under their columns and
// footer; the bracket's end lays them out once. A column changed later outside a bracket still
// moves its filter box.
TEST(GridColumnsInAnUpdate, EndAsTheSameHeaderAsColumnsSetUpOneByOne) {
    // The third column is hidden and the kinds are mixed, so a section hidden too late or a wrong
    // alignment would make the two headers differ.
    const struct {
        const char* Ad;
        const char16_t* Baslik;
        const char* Tur;
        int Genislik;
        bool Gorunur;
    } sutunlar[] = {{"DONEM", u"Dönem", "String", 110, true},
                    {"ALIS", u"ALIŞLAR", "Currency", 110, true},
                    {"GIZLI", u"Gizli", "Currency", 100, false},
                    {"SATIS", u"SATIŞLAR", "Currency", 120, true},
                    {"FARK", u"SATIŞ ALIŞ FARKI", "Currency", 90, true}};
    // Builds the same grid both ways; Toplu decides only whether the whole set-up runs inside one
    // bracket. An ASSERT in a lambda leaves the lambda alone, so a window that fails to show is
    // reported but does not stop the test.
    auto kur = [&](TcxGridTableView& v, bool Toplu) {
        v.resize(640, 300);
        if (Toplu) v.BeginUpdate();
        for (const auto& k : sutunlar) {
            TcxGridColumn* c = v.CreateColumn(QString::fromLatin1(k.Ad));
            c->SetCaption(QString::fromUtf16(k.Baslik));
            c->SetValueType(QString::fromLatin1(k.Tur));
            c->SetWidth(k.Genislik);
            c->SetVisible(k.Gorunur);
        }
        v.SetColumnAutoWidth(true);
        // Column 1 is the first money column, and the only one that the rows below fill besides
        // the text.
        v.AddFooterSummary(v.Columns(1), skSum);
        v.SetShowFooter(true);
        v.Filtering().SetShowFilterRow(true);
        for (int i = 0; i < 3; ++i) {
            const int r = v.AppendRecord();
            v.SetValue(r, 0, Variant(QStringLiteral("Ay %1").arg(i + 1)));
            v.SetValue(r, 1, Variant(Currency::fromRaw(10000 * (i + 1))));
        }
        if (Toplu) v.EndUpdate();
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    };
    // One line for each column with its caption, width, position and alignment. A hidden section
    // reports -1 as its width, so hidden and narrow can't be confused.
    auto baslik = [](const TcxGridTableView& v) {
        QStringList r;
        const QHeaderView* h = v.Site()->horizontalHeader();
        for (int i = 0; i < v.ColumnCount(); ++i)
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(v.ViewModel()->headerData(i, Qt::Horizontal).toString())
                     .arg(h->isSectionHidden(i) ? -1 : h->sectionSize(i))
                     .arg(h->sectionViewportPosition(i))
                     .arg(v.ViewModel()->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
        return r;
    };
    // Returns the boxes and the shown sections as "x+width" texts. findChildren doesn't promise
    // column order, so both lists are sorted as text before they are compared.
    auto kutular = [](const TcxGridTableView& v) {
        QStringList r;
        const QHeaderView* h = v.Site()->horizontalHeader();
        for (QLineEdit* e : h->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) r << QStringLiteral("%1+%2").arg(e->x()).arg(e->width());
        r.sort();
        QStringList bolumler;
        for (int i = 0; i < v.ColumnCount(); ++i)
            if (!h->isSectionHidden(i))
                bolumler << QStringLiteral("%1+%2").arg(h->sectionViewportPosition(i)).arg(h->sectionSize(i));
        bolumler.sort();
        return std::pair{r, bolumler};
    };
    TcxGridTableView tek, toplu;
    kur(tek, false);
    kur(toplu, true);
    EXPECT_EQ(baslik(toplu), baslik(tek));
    EXPECT_EQ(toplu.RowCount(), 3);
    EXPECT_EQ(toplu.Summaries().FooterSummaryText(0), tek.Summaries().FooterSummaryText(0));
    // Two empty footers would also be equal, so the text is checked to be there at all.
    EXPECT_FALSE(toplu.Summaries().FooterSummaryText(0).isEmpty());
    for (TcxGridTableView* v : {&tek, &toplu}) {
        const auto [k, b] = kutular(*v);
        EXPECT_EQ(k, b) << "a filter box under each shown column";
        // Five columns less the hidden one.
        EXPECT_EQ(k.size(), 4);
    }
    // Outside a bracket a width set from code relays the header and its boxes at once.
    for (TcxGridTableView* v : {&tek, &toplu}) {
        // Automatic width is switched off first so that the section can take exactly the 200 it is
        // given and is not stretched to fill the window.
        v->SetColumnAutoWidth(false);
        v->Columns(0)->SetWidth(200);
        v->Columns(3)->SetCaption(QStringLiteral("SATIŞ"));
        EXPECT_EQ(v->Site()->horizontalHeader()->sectionSize(0), 200);
        EXPECT_EQ(v->ViewModel()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("SATIŞ"));
        const auto [k, b] = kutular(*v);
        EXPECT_EQ(k, b);
    }
    // After the same changes both headers must still agree, so having been built in a bracket
    // leaves no lasting difference.
    EXPECT_EQ(baslik(toplu), baslik(tek));
}

// Changes one thing of each kind that a layout holds, stores it, spoils all of it, and restores
// it. Equal stored texts before and after show that nothing got lost on the way.
TEST_F(UnboundGrid, LayoutStoredAndRestoredLosslessly) {
    tutar->SetVisibleIndex(0);
    sehir->SetVisible(false);
    kod->SetWidth(91);
    unvan->SetSortOrder(soDescending);
    tutar->SetSortOrder(soAscending);
    sehir->SetGroupIndex(0);
    view.AddFooterSummary(tutar, skSum, QStringLiteral("#,##0.00"));
    view.AddGroupSummary(tutar, skMax);
    view.Filtering().SetShowFilterRow(true);
    view.Filtering().SetFilterRowText(kod, QStringLiteral("C00"));
    const QString stored = view.StoreToText();

    // Another look, then back.
    view.Groups().ClearGrouping();
    view.ClearSorting();
    view.Summaries().ClearSummaries();
    sehir->SetVisible(true);
    kod->SetVisibleIndex(3);
    kod->SetWidth(40);
    view.Filtering().SetFilterRowText(kod, QString());
    // Guards the test itself: if the changes above left the stored text the same, the restore
    // below would prove nothing.
    ASSERT_NE(view.StoreToText(), stored);
    QString error;
    ASSERT_TRUE(view.RestoreFromText(stored, &error)) << error.toStdString();
    EXPECT_EQ(view.StoreToText(), stored);
    EXPECT_EQ(tutar->VisibleIndex(), 0);
    // The header's own state is checked beside the column's, since a restore could set the one and
    // forget the other.
    EXPECT_EQ(view.Site()->horizontalHeader()->visualIndex(tutar->Index()), 0);
    EXPECT_FALSE(view.Site()->horizontalHeader()->isSectionHidden(kod->Index()));
    EXPECT_TRUE(view.Site()->horizontalHeader()->isSectionHidden(sehir->Index()));
    EXPECT_EQ(view.Site()->horizontalHeader()->sectionSize(kod->Index()), 91);
    EXPECT_EQ(view.Groups().GroupedColumnCount(), 1);
    // The title was sorted before the amount, and the restore has to bring back that order of the
    // keys as well.
    EXPECT_EQ(view.SortedColumns(0), unvan);
    // Through a stream as well.
    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    view.StoreToStream(buf);
    // Writing leaves the buffer at its end, so it has to go back to the start or the restore would
    // read nothing.
    buf.seek(0);
    ASSERT_TRUE(view.RestoreFromStream(buf, &error));
    EXPECT_EQ(view.StoreToText(), stored);
}

// Each case damages the stored text in one place and expects three things: a refusal, a message
// that names the trouble, and a view whose stored text is unchanged.
TEST_F(UnboundGrid, UnreadableLayoutLeavesTheViewAsItWas) {
    unvan->SetSortOrder(soAscending);
    const QString before = view.StoreToText();
    QString good = before;
    struct Case {
        QString text;
        const char* why;
    };
    // The damage is done by replacing exact pieces of the stored JSON. If a piece no longer
    // occurred, the text would stay good, the restore would succeed and the first check in the
    // loop would fail, so a changed format can't pass unnoticed.
    const Case cases[] = {
        {QStringLiteral("{ bozuk"), "bozuk"},
        {QStringLiteral("[1,2]"), "bozuk"},
        {QString(good).replace(QStringLiteral("\"version\": 1"), QStringLiteral("\"version\": 7")),
         "sürüm 7"},
        {QString(good).replace(QStringLiteral("tvListeSEHIR"), QStringLiteral("tvListeYOK")), "tvListeYOK"},
        // The damage is in the last column: nothing before it may be applied either.
        {QString(good).replace(QStringLiteral("\"width\": 64\n"), QStringLiteral("\"width\": \"x\"\n")),
         "genişliği"},
        {QString(good).replace(
             QStringLiteral("\"footer\": ["),
             QStringLiteral("\"footer\": [{\"column\":\"tvListeKOD\",\"kind\":\"median\"}")),
         "özet"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(view.RestoreFromText(c.text, &error)) << c.why;
        EXPECT_TRUE(error.startsWith(QStringLiteral("Tablo tasarımı okunamadı: "))) << error.toStdString();
        // The fragment is the part of the message that tells the cases apart: the version, the
        // column's name, the width or the summary.
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.why))) << error.toStdString();
        // Compared after every case, so a change left behind by one of them is blamed on that case
        // and not on a later one.
        EXPECT_EQ(view.StoreToText(), before) << c.why;
    }
}

TEST_F(UnboundGrid, HeaderMenuGroupsAndSorts) {
    // Builds a new menu for each call, so its entries fit the view's present state, and deletes it
    // afterwards, since the caller owns it. Returns false if no entry has the text.
    auto act = [&](TcxGridColumn* c, const QString& text) {
        std::unique_ptr<QMenu> m(view.CreateHeaderMenu(c));
        for (QAction* a : m->actions())
            if (a->text() == text) {
                a->trigger();
                return true;
            }
        return false;
    };
    ASSERT_TRUE(act(sehir, QStringLiteral("Bu Sütuna Göre Grupla")));
    EXPECT_EQ(sehir->GroupIndex(), 0);
    ASSERT_TRUE(act(unvan, QStringLiteral("Azalan Sırala")));
    EXPECT_EQ(unvan->SortOrder(), soDescending);
    ASSERT_TRUE(act(sehir, QStringLiteral("Gruplamadan Çıkar")));
    EXPECT_EQ(view.Groups().GroupedColumnCount(), 0);
    // Ungrouping leaves the descending title sort in force, so the last name in Turkish order
    // stands first.
    EXPECT_EQ(shown(1).first(), QStringLiteral("İlker Yapı"));
    // With no column given the menu still offers what belongs to the view as a whole, such as the
    // filter row.
    ASSERT_TRUE(act(nullptr, QStringLiteral("Filtre Satırı")));
    EXPECT_TRUE(view.Filtering().ShowFilterRow());
}

// A column no one set a width for is as wide as its caption and its format need; a set width, a
// stored layout's and the user's hold.
TEST(GridColumnWidths, FitTheCaptionAndTheFormatUntilSet) {
    // Wraps the set-up so that a second, untouched grid with the same column names can be made
    // later; the stored layout finds its columns by those names.
    struct TGrid {
        TcxGridTableView view;
        TcxGridColumn *orjinal, *kisa, *tarih, *tutar;
        TGrid() {
            view.resize(1200, 300);
            // An empty type or format means that the setter isn't called at all, so the column
            // stays as CreateColumn left it.
            auto column = [&](const char* name, const char16_t* caption, const char* type,
                              const char* format) {
                TcxGridColumn* c = view.CreateColumn(QString::fromLatin1(name));
                c->SetCaption(QString::fromUtf16(caption));
                if (*type) c->SetValueType(QString::fromLatin1(type));
                if (*format) c->SetDisplayFormat(QString::fromLatin1(format));
                return c;
            };
            orjinal = column("grOrjinal", u"Orjinal Belge Tutarı", "", "");
            kisa = column("grKisa", u"No", "", "");
            tarih = column("grTarih", u"T", "DateTime", "");
            tutar = column("grTutar", u"B", "Currency", "#,##0.00");
        }
        int Shown(const TcxGridColumn* c) const {
            return view.Site()->horizontalHeader()->sectionSize(c->Index());
        }
    };
    TGrid g;
    g.view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g.view));
    // Captions are measured in the header's font and cells in the table's own, as the two may
    // differ in width.
    const QFontMetrics hf(g.view.Site()->horizontalHeader()->font()), fm(g.view.Site()->font());
    EXPECT_GE(g.Shown(g.orjinal), hf.horizontalAdvance(g.orjinal->Caption()) + 20);
    EXPECT_EQ(g.Shown(g.kisa), 64) << "a short caption keeps the default";
    // The caption "T" needs next to nothing, so the width must come from the room a date takes.
    EXPECT_GE(g.Shown(g.tarih), fm.horizontalAdvance(QStringLiteral("28.12.2026")));
    EXPECT_GE(g.Shown(g.tutar), fm.horizontalAdvance(QStringLiteral("9.999.999.999,00")));
    // Width() reports the fitted width, not a stored default, even though nobody has set one.
    EXPECT_EQ(g.orjinal->Width(), g.Shown(g.orjinal));
    // A set width holds, also when it cuts the caption; so does a stored layout's.
    g.orjinal->SetWidth(50);
    EXPECT_EQ(g.Shown(g.orjinal), 50);
    g.kisa->SetCaption(QStringLiteral("Ortalama Vade Günü"));
    // This column still has no width of its own, so a longer caption set after the window is shown
    // makes it grow from 64.
    EXPECT_GE(g.Shown(g.kisa), hf.horizontalAdvance(g.kisa->Caption()) + 20);
    g.tarih->SetWidth(40);
    const QString stored = g.view.StoreToText();
    TGrid other;
    QString error;
    ASSERT_TRUE(other.view.RestoreFromText(stored, &error)) << error.toStdString();
    EXPECT_EQ(other.tarih->Width(), 40);
    EXPECT_EQ(other.Shown(other.tarih), 40);
    // The width of 50 was set in the first grid and arrives here only through the stored text,
    // although the caption needs more.
    EXPECT_EQ(other.Shown(other.orjinal), 50);
    EXPECT_GT(other.Shown(other.tutar), 64) << "the layout keeps the natural width it was stored with";
}

// Starts each column far too narrow, at 10 pixels, so any width that fits the text must come from
// the best-fit call.
TEST_F(UnboundGrid, BestFitAndBandedHeader) {
    kod->SetWidth(10);
    kod->ApplyBestFit();
    const QFontMetrics fm(view.Site()->font());
    EXPECT_GE(kod->Width(), fm.horizontalAdvance(QStringLiteral("C001")));
    // An upper bound as well: the column is to fit short codes like "C001" and not just become
    // wide.
    EXPECT_LT(kod->Width(), 120);
    unvan->SetWidth(10);
    view.ApplyBestFit();
    // The view-wide call has to fit the longest title, which is the first firm's.
    EXPECT_GE(unvan->Width(), fm.horizontalAdvance(QStringLiteral("Çağlar Ticaret Ltd. Şti.")));
    const int plain = view.Site()->horizontalHeader()->sizeHint().height();
    const int b = view.AddBand(QStringLiteral("Cari Bilgileri"));
    kod->SetBandIndex(b);
    unvan->SetBandIndex(b);
    // The bands take a row of their own above the captions, so the header asks for more height
    // than it did before any band existed.
    EXPECT_GT(view.Site()->horizontalHeader()->sizeHint().height(), plain);
    EXPECT_EQ(view.Bands(b).Caption, QStringLiteral("Cari Bilgileri"));
}

// A hidden band hides its columns; shown again it brings back those it hid, not one the user had
// hidden before.
TEST_F(UnboundGrid, BandVisibility) {
    const int cari = view.AddBand(QStringLiteral("Cari Bilgileri"));
    const int tutarlar = view.AddBand(QStringLiteral("Tutarlar"));
    for (TcxGridColumn* c : {kod, unvan})
        c->SetBandIndex(cari);
    for (TcxGridColumn* c : {sehir, tutar})
        c->SetBandIndex(tutarlar);
    // Hidden on its own before its band is, which sets up the difference checked at the end: the
    // band may bring back only what it hid itself.
    sehir->SetVisible(false);
    view.SetBandVisible(tutarlar, false);
    EXPECT_FALSE(view.Bands(tutarlar).Visible);
    EXPECT_FALSE(tutar->Visible());
    EXPECT_TRUE(view.Site()->horizontalHeader()->isSectionHidden(tutar->Index()));
    // The code and title columns of the other band are left.
    EXPECT_EQ(view.VisibleColumnCount(), 2);
    view.SetBandVisible(tutarlar, true);
    EXPECT_TRUE(tutar->Visible());
    EXPECT_FALSE(sehir->Visible());
    EXPECT_FALSE(view.Site()->horizontalHeader()->isSectionHidden(tutar->Index()));
}

// ---- a view over a data set ------------------------------------------------------------------

namespace {

struct DataSetGrid : ::testing::Test {
    // Declared before the view so that it is destroyed after it; the view is attached to the data
    // set and must not outlive it.
    TMemData ds;
    TcxGridDBTableView view;

    void SetUp() override {
        ds.FieldDefs().Add(QStringLiteral("KODU"), ftString, 20);
        ds.FieldDefs().Add(QStringLiteral("UNVANI"), ftString, 60);
        ds.FieldDefs().Add(QStringLiteral("BAKIYE"), ftCurrency);
        ds.CreateDataSet();
        for (const TFirm& f : kFirms)
            ds.AppendRecord({Variant(QString::fromUtf16(f.kod)), Variant(QString::fromUtf16(f.unvan)),
                             Variant(Currency::fromRaw(f.tutarRaw))});
        // Appending leaves the last record current, so the data set goes back to the first, which
        // is the focus the tests start from.
        ds.First();
        view.setObjectName(QStringLiteral("tvCari"));
        // The data set has to be attached first, because CreateAllColumns makes one column for
        // each of its fields.
        view.SetDataSet(&ds);
        view.CreateAllColumns();
        view.resize(600, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
};

} // namespace

// Moves from both sides in turn, by keys in the grid and by calls on the data set, and checks
// after each that the other side has followed.
TEST_F(DataSetGrid, FocusedRecordIsTheCurrentRecord) {
    ASSERT_EQ(view.ColumnCount(), 3);
    EXPECT_EQ(view.ColumnByFieldName(QStringLiteral("BAKIYE"))->ValueType(), QStringLiteral("Currency"));
    EXPECT_EQ(view.FocusedRecordIndex(), 0);
    QSignalSpy moved(&view, &TcxGridTableView::FocusedRecordChanged);
    view.Site()->setFocus();
    QTest::keyClick(view.Site(), Qt::Key_Down);
    QTest::keyClick(view.Site(), Qt::Key_Down);
    // RecNo counts from 1, so two steps down from the first record give 3, while the view's record
    // index would be 2.
    EXPECT_EQ(ds.RecNo(), 3);
    EXPECT_EQ(moved.count(), 2);
    ds.Last();
    // Record indexes count from 0, so the last of seven firms is 6.
    EXPECT_EQ(view.FocusedRecordIndex(), 6);
    EXPECT_EQ(view.Site()->currentIndex().row(), 6);
    // Sorted, the rows change places but the focus and the current record stay one.
    view.ColumnByFieldName(QStringLiteral("UNVANI"))->SetSortOrder(soAscending);
    EXPECT_EQ(view.FocusedRecordIndex(), 6);
    EXPECT_EQ(ds.CurrentIndex(), 6);
    QTest::keyClick(view.Site(), Qt::Key_Home, Qt::ControlModifier);
    // Ctrl+Home goes to the first row on screen, which under the title sort is record 5.
    EXPECT_EQ(view.RowRecordIndex(0), 5); // "Ali Veli Ak Şirket"
    EXPECT_EQ(ds.FieldByName(QStringLiteral("KODU"))->AsString(), QStringLiteral("C006"));
    ds.First();
    // 7 - 1 - 3 gives row 3, the fourth row: by title C006, C004 and C005 stand before C001.
    EXPECT_EQ(view.Site()->currentIndex().row(), view.ViewModel()->rowCount() - 1 - 3); // C001: 4th of 7

    // A record the data set will not leave keeps the focus, and the screen hears why.
    ds.Events().BeforeScroll = [](TDataSet*) {
        throw EDatabaseError(QStringLiteral("Kayıt kaydedilemedi."));
    };
    QString told;
    view.OnDataError = [&](TcxGridTableView*, const Exception& e) { told = e.message(); };
    const int row = view.Site()->currentIndex().row();
    QTest::keyClick(view.Site(), Qt::Key_Down);
    EXPECT_EQ(told, QStringLiteral("Kayıt kaydedilemedi."));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("KODU"))->AsString(), QStringLiteral("C001"));
    EXPECT_EQ(view.FocusedRecordIndex(), 0);
    // Polled instead of checked at once, because the table's current row may be put back only when
    // events run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.Site()->currentIndex().row() == row; }, 5000));
    // Taken off again so that later moves of the data set are no longer refused.
    ds.Events().BeforeScroll = nullptr;
}

// Keeps one footer sum on screen while the data set changes underneath, so each step checks both a
// cell and the total made from it.
TEST_F(DataSetGrid, ReadsThroughTheDataSetAndFollowsItsChanges) {
    TcxGridColumn* bakiye = view.ColumnByFieldName(QStringLiteral("BAKIYE"));
    view.AddFooterSummary(bakiye, skSum);
    Currency total;
    for (const TFirm& f : kFirms)
        total += Currency::fromRaw(f.tutarRaw);
    EXPECT_EQ(view.FooterSummaryValue(0).toCurrency(), total);
    EXPECT_EQ(view.DisplayText(0, bakiye->Index()), QStringLiteral("1.234.567,89"));
    // The hook changes the text alone. 1.234.567,89 without decimals is rounded up to 1234568.
    ds.FieldByName(QStringLiteral("BAKIYE"))->OnGetText = [](TField* f, QString& text, bool) {
        text = f->AsCurrency().toFixed(0) + QStringLiteral(" TL");
    };
    EXPECT_EQ(view.DisplayText(0, bakiye->Index()), QStringLiteral("1234568 TL"));
    ds.FieldByName(QStringLiteral("BAKIYE"))->OnGetText = nullptr;
    // A record appended and a value changed in the data set show at once.
    ds.AppendRecord({Variant(QStringLiteral("C008")), Variant(QStringLiteral("Yeni Firma")),
                     Variant(Currency::fromRaw(1))});
    EXPECT_EQ(view.RecordCount(), 8);
    EXPECT_EQ(view.FooterSummaryValue(0).toCurrency(), total + Currency::fromRaw(1));
    // Appending moves the data set to the new record, and the focus has to go along.
    EXPECT_EQ(view.FocusedRecordIndex(), ds.CurrentIndex());
    ds.First();
    ds.Edit();
    ds.FieldByName(QStringLiteral("BAKIYE"))->SetAsCurrency(Currency(5));
    ds.Post();
    // The new value is read after Post, so it is the stored record that is checked and not the one
    // still being edited.
    EXPECT_EQ(view.Value(0, bakiye->Index()).toCurrency(), Currency(5));
    // Editing a cell writes the field through the data set.
    view.SetValue(1, bakiye->Index(), Variant(Currency::fromRaw(77)));
    // The field reads the data set's current record, which was the first. It can show 77 only if
    // writing to record 1 has moved the data set there.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("BAKIYE"))->AsCurrency(), Currency::fromRaw(77));
    // Finding over a data set.
    view.SetFindText(QStringLiteral("ali +veli -\"ak şirket\""));
    ASSERT_EQ(view.FilteredRecordCount(), 1);
    // The current record was filtered out, so the data set has to move to the one record that is
    // left.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("KODU"))->AsString(), QStringLiteral("C004"));
    ds.Close();
    EXPECT_EQ(view.RowCount(), 0);
}

// Both views are filled before they are linked, so the link has to filter lines that are already
// there and not only later ones.
TEST(Grid, DetailFollowsTheFocusedMasterRecord) {
    TcxGrid grid;
    auto* master = grid.CreateView<TcxGridTableView>(QStringLiteral("tvFatura"));
    auto* id = master->CreateColumn(QStringLiteral("tvFaturaID"));
    id->SetValueType(QStringLiteral("Integer"));
    auto* detail = grid.CreateView<TcxGridTableView>(QStringLiteral("tvSatir"));
    auto* fid = detail->CreateColumn(QStringLiteral("tvSatirFATURA_ID"));
    auto* stok = detail->CreateColumn(QStringLiteral("tvSatirSTOK"));
    for (int i = 1; i <= 3; ++i)
        master->SetValue(master->AppendRecord(), 0, Variant(i));
    // Each pair is a master id and a value of the line. The ids 1, 2 and 3 have two, one and three
    // lines, so the count tells which master is focused, apart from the values themselves.
    const int lines[][2] = {{1, 10}, {1, 11}, {2, 20}, {3, 30}, {3, 31}, {3, 32}};
    for (const auto& l : lines) {
        const int r = detail->AppendRecord();
        detail->SetValue(r, 0, Variant(l[0]));
        detail->SetValue(r, 1, Variant(l[1]));
    }
    (void)stok;
    grid.SetDetail(master, id, detail, fid);
    grid.resize(500, 400);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // The first master record is focused after showing, and its id 1 has two lines.
    EXPECT_EQ(detail->FilteredRecordCount(), 2);
    master->Site()->setFocus();
    QTest::keyClick(master->Site(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(master->FocusedRecordIndex(), 2);
    EXPECT_EQ(detail->FilteredRecordCount(), 3);
    // The filtered rows are turned back into record indexes before reading; the first line of id 3
    // carries 30.
    EXPECT_EQ(detail->Value(detail->FilteredRecordIndex(0), 1).toInt(), 30);
}

// Counts change events while one amount is posted, one is posted untouched and one is refused, to
// tie the events to real changes of a cell.
TEST_F(UnboundGrid, ColumnEditsThroughTheCurrencyEditorsProperties) {
    TcxCurrencyEditProperties para;
    tutar->SetProperties(&para);
    int changed = 0, viewChanged = 0;
    tutar->OnEditValueChanged = [&](TcxGridColumn*) { ++changed; };
    // Counts only changes reported for this column, so an event for the wrong one would leave the
    // number short.
    view.OnEditValueChanged = [&](TcxGridTableView*, TcxGridColumn* c) { viewChanged += c == tutar; };
    QString refused;
    view.OnDataError = [&](TcxGridTableView*, const Exception& e) { refused = e.message(); };
    view.SetFocusedRecordIndex(1);
    view.SetFocusedColumn(tutar);
    view.Site()->setFocus();
    QTest::keyClick(view.Site(), Qt::Key_F2);
    QWidget* focus = TestSupport::odaktaki();
    ASSERT_NE(focus, nullptr);
    auto* line = qobject_cast<QLineEdit*>(focus);
    ASSERT_NE(line, nullptr);
    // Selects the old amount so that the typed digits replace it.
    line->selectAll();
    QTest::keyClicks(line, "1234,56");
    QTest::keyClick(line, Qt::Key_Return);
    // 1234,56 with a decimal comma is 12345600 ten-thousandths.
    EXPECT_EQ(view.Value(1, tutar->Index()).toCurrency(), Currency::fromRaw(12345600));
    EXPECT_TRUE(refused.isEmpty());
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(viewChanged, 1);
    // the same value posted again is no change
    QTest::keyClick(view.Site(), Qt::Key_Up);
    QTest::keyClick(view.Site(), Qt::Key_F2);
    // Nothing is typed between F2 and Return, so the value goes back as it was and neither counter
    // may move.
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Return);
    EXPECT_EQ(changed, 1);

    // A text the editor refuses leaves the cell as it was and says why.
    para.OnValidate = [](TcxCustomEdit*, Variant&, QString& text, bool& error) {
        error = true;
        text = QStringLiteral("Tutar bu hücreye yazılamaz.");
    };
    view.SetFocusedRecordIndex(2);
    view.SetFocusedColumn(tutar);
    const Variant before = view.Value(2, tutar->Index());
    view.Site()->setFocus();
    QTest::keyClick(view.Site(), Qt::Key_F2);
    line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(line, nullptr);
    line->selectAll();
    QTest::keyClicks(line, "99");
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), line) << "a refused value keeps the editor open";
    // Since Return can't close a refused editor, Escape is the way out, and it must give up the
    // typed 99.
    QTest::keyClick(line, Qt::Key_Escape);
    EXPECT_EQ(view.Value(2, tutar->Index()).toCurrency(), before.toCurrency());
}

// Sorting and grouping order cells as GridCompareValues does, whatever the kinds in one column:
// empty cells first, texts in Turkish order, other kinds by value; a descending sort turns it.
TEST(GridSortKeys, MixedKindsOrderAsTheComparison) {
    TcxGridTableView view;
    TcxGridColumn* c = view.CreateColumn(QStringLiteral("AD"));
    view.CreateColumn(QStringLiteral("SIRA"));
    // Contains two kinds of empty value, a repeated text and numbers of two types, so that ties
    // and comparisons across kinds both occur.
    const std::vector<Variant> values = {Variant(QStringLiteral("ırmak")), Variant(),
                                         Variant(QStringLiteral("Çağ")),   Variant(12),
                                         Variant(QStringLiteral("İz")),    Variant::null(),
                                         Variant(QStringLiteral("Cem")),   Variant(QStringLiteral("Irmak")),
                                         Variant(QStringLiteral("cem")),   Variant(3.5),
                                         Variant(QStringLiteral("Çağ")),   Variant(QStringLiteral("Zeki"))};
    view.SetRecordCount(int(values.size()));
    for (int r = 0; r < int(values.size()); ++r) {
        view.SetValue(r, 0, values[size_t(r)]);
        view.SetValue(r, 1, Variant(r));
    }
    std::vector<int> expected(values.size());
    std::iota(expected.begin(), expected.end(), 0);
    // Sorts record numbers, not values. A stable sort keeps equal cells in record order, so the
    // two "Çağ" stay as records 2 and 10.
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
        return GridCompareValues(values[size_t(a)], values[size_t(b)]) < 0;
    });
    auto shown = [&] {
        std::vector<int> r;
        for (int i = 0; i < view.RowCount(); ++i)
            if (!view.Groups().IsGroupRow(i)) r.push_back(view.RowRecordIndex(i));
        return r;
    };
    c->SetSortOrder(soAscending);
    EXPECT_EQ(shown(), expected);
    c->SetSortOrder(soDescending);
    // Sorted again instead of reversed: reversing would put record 10 before 2 for the equal
    // "Çağ", whereas a descending sort still keeps ties in record order.
    std::vector<int> descending = expected;
    std::stable_sort(descending.begin(), descending.end(), [&](int a, int b) {
        return GridCompareValues(values[size_t(a)], values[size_t(b)]) > 0;
    });
    EXPECT_EQ(shown(), descending);

    // Grouped: one group per distinct value in the same order, the equal records together.
    c->SetSortOrder(soAscending);
    // Set before grouping, so all records have rows and the order inside the groups can be read.
    view.Groups().AlwaysExpandGroups = true;
    c->SetGroupIndex(0);
    int groups = 0;
    // In sorted order equal values are neighbours, so a new group starts exactly where a value
    // differs from the one before.
    for (size_t i = 0; i < expected.size(); ++i)
        if (i == 0 || GridCompareValues(values[size_t(expected[i - 1])], values[size_t(expected[i])]) != 0)
            ++groups;
    EXPECT_EQ(view.RowCount(), int(expected.size()) + groups);
    EXPECT_EQ(shown(), expected);
}

// The order of Turkish texts, pinned: dotted and dotless i apart (ı I before i İ), ç ğ ö ş ü after
// their base letters, lower case before upper among the same letters, empty cells first, equal
// texts in record order.
TEST(GridSortKeys, TurkishTextOrderPinned) {
    const QStringList words = {
        "İrmak", "ırmak", "IRMAK",  "irmak",  "Irmak", "İRMAK", "Işık",     "ışık", "iğne", "İğne",
        "Iğdır", "şeker", "Şeker",  "seker",  "Seker", "sz",    "şa",       "ğ",    "g",    "gz",
        "Çam",   "çam",   "cam",    "Cam",    "cz",    "Öz",    "öz",       "oz",   "Üzüm", "üzüm",
        "uzum",  "Uzun",  "",       "a",      "A",     "ab",    "Ab",       "a b",  " a",   "9",
        "10",    "1.5",   "é",      "e",      "É",     "f",     "Zeki",     "zeki", "x",    "w",
        "q",     "Q",     "Ş",      "ş",      "ş ",    "Ali",   "Ali Veli", "ali",  "ALİ",  "ALI",
        "Ça",    "Çağ",   "Çağlar", "ÇAĞLAR", "Irmak", "ж",     "日本",     "-a",   "a-",   "Ä"};
    TcxGridTableView view;
    TcxGridColumn* c = view.CreateColumn(QStringLiteral("AD"));
    c->SetValueType(QStringLiteral("String"));
    // One record more than there are words: index 70 never gets a value.
    view.SetRecordCount(int(words.size()) + 1);
    for (int r = 0; r < int(words.size()); ++r)
        view.SetValue(r, 0, Variant(words[r]));
    // The last record stays empty (null).
    auto shown = [&] {
        QStringList r;
        for (int i = 0; i < view.RowCount(); ++i)
            if (!view.Groups().IsGroupRow(i)) {
                // The record number is added to each word, because "Irmak" occurs twice and only
                // the number tells which one stands first.
                const int rec = view.RowRecordIndex(i);
                r << (rec == int(words.size()) ? QStringLiteral("<null>")
                                               : words[rec] + u'#' + QString::number(rec));
            }
        return r;
    };
    c->SetSortOrder(soAscending);
    const QStringList ascending = {
        "<null>",    "#32",         " a#38",  "-a#67",    "1.5#41",   "10#40",    "9#39",     "a#33",
        "A#34",      "a b#37",      "a-#68",  "ab#35",    "Ab#36",    "ALI#59",   "ali#57",   "Ali#55",
        "ALİ#58",    "Ali Veli#56", "Ä#69",   "cam#22",   "Cam#23",   "cz#24",    "Ça#60",    "Çağ#61",
        "Çağlar#62", "ÇAĞLAR#63",   "çam#21", "Çam#20",   "e#43",     "é#42",     "É#44",     "f#45",
        "g#18",      "gz#19",       "ğ#17",   "Iğdır#10", "ırmak#1",  "Irmak#4",  "Irmak#64", "IRMAK#2",
        "ışık#7",    "Işık#6",      "iğne#8", "İğne#9",   "irmak#3",  "İrmak#0",  "İRMAK#5",  "oz#27",
        "öz#26",     "Öz#25",       "q#50",   "Q#51",     "seker#13", "Seker#14", "sz#15",    "ş#53",
        "Ş#52",      "ş #54",       "şa#16",  "şeker#11", "Şeker#12", "uzum#30",  "Uzun#31",  "üzüm#29",
        "Üzüm#28",   "w#49",        "x#48",   "zeki#47",  "Zeki#46",  "ж#65",     "日本#66"};
    EXPECT_EQ(shown(), ascending) << shown().join(u'|').toStdString();
    // Descending: the same order turned, equal texts still in record order.
    c->SetSortOrder(soDescending);
    // Reversing is right for all but the two equal "Irmak" texts, which it leaves as 64 before 4.
    // The swap puts them back in record order.
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    std::swap(descending[std::find(descending.begin(), descending.end(), "Irmak#64") - descending.begin()],
              descending[std::find(descending.begin(), descending.end(), "Irmak#4") - descending.begin()]);
    EXPECT_EQ(shown(), descending) << shown().join(u'|').toStdString();
    // Grouped: the same order, one group per distinct text (the two "Irmak" together).
    c->SetSortOrder(soAscending);
    view.Groups().AlwaysExpandGroups = true;
    c->SetGroupIndex(0);
    EXPECT_EQ(shown(), ascending);
    // The 71 records form 70 groups, since only the two "Irmak" share one, and 71 + 70 = 141 rows.
    EXPECT_EQ(view.RowCount(), int(ascending.size()) * 2 - 1);
}

// Many rows, several keys: texts with long shared beginnings, case variants, empty cells and a
// column of mixed kinds sort, sort turned and group exactly as the comparison of their values in
// record order does.
TEST(GridSortKeys, ManyRowsOrderAsTheComparison) {
    // The test data is generated, kept in values and written to the view, so the expected order is
    // worked out from the copy and never read from the view.
    TcxGridTableView view;
    TcxGridColumn* grup = view.CreateColumn(QStringLiteral("GRUP"));
    TcxGridColumn* ad = view.CreateColumn(QStringLiteral("AD"));
    TcxGridColumn* karisik = view.CreateColumn(QStringLiteral("KARISIK"));
    const int n = 6000;
    const QString harfler = QStringLiteral("aAbcçÇdeğĞhıIiİoöÖsşŞuüÜz 0");
    // A fixed seed and a small generator of its own give the same rows on every run, so a failure
    // can be repeated.
    uint32_t seed = 12345;
    auto next = [&] {
        // Unsigned arithmetic wraps around by definition, so the overflow is harmless; the result
        // is a number from 0 to 65535.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) & 0xFFFF;
    };
    std::vector<std::vector<Variant>> values{size_t(n)};
    view.SetRecordCount(n);
    for (int r = 0; r < n; ++r) {
        auto& row = values[size_t(r)];
        // Two letters from the first six allow at most 36 cities, many of them differing in case
        // only, so 6000 records make large groups and many ties.
        const QString sehir = QStringLiteral("Şehir ") + harfler[int(next() % 6)] + harfler[int(next() % 6)];
        row.push_back(next() % 50 == 0 ? Variant() : Variant(sehir));
        // About a third of the titles share a long beginning, so that their order is decided only
        // after 22 equal characters.
        QString unvan = next() % 3 == 0 ? QStringLiteral("Çağlar Ticaret Şubesi ") : QString();
        // Runs at least once, which adds 1 to 12 letters, so a title is never empty unless the
        // cell is made null below.
        for (int k = int(next() % 12); k >= 0; --k)
            unvan += harfler[int(next() % uint32_t(harfler.size()))];
        row.push_back(next() % 40 == 0 ? Variant::null() : Variant(unvan));
        // A quarter are whole numbers, a quarter are quarters up to 4.75 and the rest short texts.
        // 8 / 4 = 2.0 can meet the whole number 2, so equal values of different types occur too.
        const uint32_t m = next() % 4;
        row.push_back(m == 0   ? Variant(int(next() % 20))
                      : m == 1 ? Variant(double(next() % 20) / 4)
                               : Variant(unvan.left(2)));
        for (int c = 0; c < 3; ++c)
            view.SetValue(r, c, row[size_t(c)]);
    }
    // The reference order for a list of keys, each a column and whether it runs downwards. The
    // first key that differs decides; if none does, the comparison says false and the stable sort
    // keeps record order.
    auto expected = [&](std::vector<std::pair<int, bool>> keys) {
        std::vector<int> e(static_cast<size_t>(n));
        std::iota(e.begin(), e.end(), 0);
        std::stable_sort(e.begin(), e.end(), [&](int a, int b) {
            for (const auto& [col, desc] : keys) {
                const int c =
                    GridCompareValues(values[size_t(a)][size_t(col)], values[size_t(b)][size_t(col)]);
                if (c != 0) return desc ? c > 0 : c < 0;
            }
            return false;
        });
        return e;
    };
    auto shown = [&] {
        std::vector<int> r;
        for (int i = 0; i < view.RowCount(); ++i)
            if (!view.Groups().IsGroupRow(i)) r.push_back(view.RowRecordIndex(i));
        return r;
    };
    ad->SetSortOrder(soAscending);
    EXPECT_EQ(shown(), expected({{1, false}}));
    ad->SetSortOrder(soDescending);
    EXPECT_EQ(shown(), expected({{1, true}}));
    karisik->SetSortOrder(soAscending);
    // Setting an order from code adds the column behind the keys already there, so the title stays
    // the first key.
    EXPECT_EQ(shown(), expected({{1, true}, {2, false}}));
    view.ClearSorting();
    karisik->SetSortOrder(soDescending);
    ad->SetSortOrder(soAscending);
    // After clearing, the keys are set the other way round, which shows that the order of the
    // calls counts and not the order of the columns.
    EXPECT_EQ(shown(), expected({{2, true}, {1, false}}));

    // Grouped by the first column, sorted within by the second: the groups' records together,
    // each group row before its records and naming their value.
    view.ClearSorting();
    ad->SetSortOrder(soDescending);
    view.Groups().AlwaysExpandGroups = true;
    grup->SetGroupIndex(0);
    // The grouped column goes in front of the sorted one although its index was set later.
    const std::vector<int> e = expected({{0, false}, {1, true}});
    EXPECT_EQ(shown(), e);
    int groups = 0;
    for (size_t i = 0; i < e.size(); ++i)
        if (i == 0 || GridCompareValues(values[size_t(e[i - 1])][0], values[size_t(e[i])][0]) != 0) ++groups;
    // Fatal, because the walk below only makes sense when the number of rows is right.
    ASSERT_EQ(view.RowCount(), n + groups);
    QString group;
    for (int i = 0; i < view.RowCount(); ++i) {
        if (view.Groups().IsGroupRow(i)) {
            // Two group rows with the same text would mean that one group was split. The text
            // starts out empty, so a record standing before any group row fails as well.
            ASSERT_NE(view.Groups().GroupRowText(i), group);
            group = view.Groups().GroupRowText(i);
        } else {
            EXPECT_EQ(group, QStringLiteral("GRUP : ") + view.DisplayText(view.RowRecordIndex(i), 0)) << i;
        }
    }

    // Three levels, the last of mixed kinds: a group row for each level from the first key in
    // which a record differs from the one before.
    ad->SetGroupIndex(1);
    karisik->SetGroupIndex(2);
    // The title keeps its descending order when it becomes a group level, while the mixed column,
    // never sorted since the last clearing, groups in ascending order.
    const std::vector<int> e3 = expected({{0, false}, {1, true}, {2, false}});
    // Level 0 becomes -1 and level 2 becomes -3, so group rows can never be taken for record
    // indexes, which start at 0.
    std::vector<int> rows; // a record's index, or -1 - the level of a group row
    for (size_t i = 0; i < e3.size(); ++i) {
        // Finds the first level at which the record differs from the one before. With the same
        // city but another title it is 1, so rows for levels 1 and 2 come before the record; with
        // all three equal it reaches 3 and no group row is added.
        int from = 0;
        if (i > 0)
            while (from < 3 && GridCompareValues(values[size_t(e3[i - 1])][size_t(from)],
                                                 values[size_t(e3[i])][size_t(from)]) == 0)
                ++from;
        for (int level = from; level < 3; ++level)
            rows.push_back(-1 - level);
        rows.push_back(e3[i]);
    }
    std::vector<int> got;
    for (int i = 0; i < view.RowCount(); ++i)
        got.push_back(view.Groups().IsGroupRow(i) ? -1 - view.Groups().RowLevel(i) : view.RowRecordIndex(i));
    EXPECT_EQ(got, rows);
}

// The unbound records: rows put in and taken out in the middle, a column added after the rows,
// and a refill, each leave every other cell where it was.
TEST(GridRecords, InsertDeleteAddColumnAndRefillKeepTheCells) {
    TcxGridTableView view;
    view.CreateColumn(QStringLiteral("A"));
    view.CreateColumn(QStringLiteral("B"));
    // Writes out the whole table as text, so each check covers all cells and not just the one that
    // was changed. An empty cell shows as nothing between the bars.
    auto rows = [&] {
        QStringList r;
        for (int i = 0; i < view.RecordCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < view.ColumnCount(); ++c)
                cells << view.Value(i, c).toString();
            r << cells.join(u'|');
        }
        return r.join(u' ');
    };
    // The second round empties and refills a view that already held these rows, and must give the
    // same result.
    for (int round = 0; round < 2; ++round) {
        view.SetRecordCount(0);
        view.SetRecordCount(3);
        for (int r = 0; r < 3; ++r) {
            view.SetValue(r, 0, Variant(QStringLiteral("a%1").arg(r)));
            view.SetValue(r, 1, Variant(r));
        }
        EXPECT_EQ(rows(), QStringLiteral("a0|0 a1|1 a2|2"));
    }
    EXPECT_EQ(view.InsertRecord(1), 1);
    view.SetValue(1, 0, Variant(QStringLiteral("yeni")));
    EXPECT_EQ(rows(), QStringLiteral("a0|0 yeni| a1|1 a2|2"));
    // The insertion pushed "a1" from 1 to 2, so that is the record deleted here.
    view.DeleteRecord(2);
    EXPECT_EQ(rows(), QStringLiteral("a0|0 yeni| a2|2"));
    view.CreateColumn(QStringLiteral("C"));
    view.SetValue(2, 2, Variant(QStringLiteral("c")));
    // The new column is empty for the records that were there before it, hence the bar at the end
    // of the first two.
    EXPECT_EQ(rows(), QStringLiteral("a0|0| yeni|| a2|2|c"));
    view.SetValue(0, 3, Variant(QStringLiteral("yok"))); // no such column: nothing changes
    view.SetValue(5, 0, Variant(QStringLiteral("yok")));
    EXPECT_EQ(rows(), QStringLiteral("a0|0| yeni|| a2|2|c"));
    // Returns the index of the new record, which counts the inserted one and not the deleted one.
    EXPECT_EQ(view.AppendRecord(), 3);
    EXPECT_EQ(rows(), QStringLiteral("a0|0| yeni|| a2|2|c ||"));
}

// A view emptied and filled again shows none of the rows it held: a cell the refill leaves alone
// is empty, also where the earlier rows had a value.
TEST(GridRecords, RefillAfterEmptyingStartsFromEmptyCells) {
    TcxGridTableView view;
    view.CreateColumn(QStringLiteral("A"));
    view.CreateColumn(QStringLiteral("B"));
    view.SetRecordCount(1000);
    for (int r = 0; r < 1000; ++r)
        for (int c = 0; c < 2; ++c)
            view.SetValue(r, c, Variant(QStringLiteral("eski %1").arg(r)));
    view.SetRecordCount(0);
    EXPECT_EQ(view.RecordCount(), 0);
    // Fewer records than before, so all of them fall where old values used to be.
    view.SetRecordCount(400);
    for (int r = 0; r < 400; ++r)
        view.SetValue(r, 0, Variant(r));
    int dolu = 0;
    // A bool counts as 0 or 1, so this adds up the cells of the second column that still hold
    // something.
    for (int r = 0; r < 400; ++r)
        dolu += !view.Value(r, 1).isNullOrEmpty();
    EXPECT_EQ(dolu, 0);
    EXPECT_EQ(view.Value(399, 0), Variant(399));
}

// Goes through the header menu, the chooser window and the movable header in turn, first with the
// switch on and then with it off.
TEST_F(UnboundGrid, QuickCustomizationRulesTheChooserHidingAndMoving) {
    const auto texts = [&](TcxGridColumn* c) {
        std::unique_ptr<QMenu> m(view.CreateHeaderMenu(c));
        QStringList r;
        for (QAction* a : m->actions())
            if (!a->isSeparator()) r << a->text();
        return r;
    };
    // Asks for an enabled entry, since triggering a disabled one does nothing and would look like
    // a success.
    const auto trigger = [&](TcxGridColumn* c, const QString& text) {
        std::unique_ptr<QMenu> m(view.CreateHeaderMenu(c));
        for (QAction* a : m->actions())
            if (a->text() == text && a->isEnabled()) {
                a->trigger();
                return true;
            }
        return false;
    };
    EXPECT_TRUE(view.ColumnsQuickCustomization()) << "on unless the program turns it off";
    EXPECT_TRUE(view.Site()->horizontalHeader()->sectionsMovable());
    EXPECT_TRUE(texts(sehir).contains(QStringLiteral("Sütun Seçici")));
    ASSERT_TRUE(trigger(sehir, QStringLiteral("Bu Sütunu Gizle")));
    EXPECT_FALSE(sehir->Visible());

    QWidget* chooser = view.ShowColumnChooser();
    ASSERT_NE(chooser, nullptr);
    auto* list = chooser->findChild<QListWidget*>();
    ASSERT_EQ(list->count(), 4) << "hidden columns are listed too";
    // The list follows the order in which the columns were created, so the city is item 2 even
    // while it is hidden.
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("Şehir"));
    EXPECT_EQ(list->item(2)->checkState(), Qt::Unchecked);
    list->item(2)->setCheckState(Qt::Checked);
    EXPECT_TRUE(sehir->Visible());
    for (int i = 0; i < 4; ++i)
        list->item(i)->setCheckState(Qt::Unchecked);
    // Unchecking goes from the first to the last. Three columns disappear, and the fourth refuses
    // and is checked again, so the view never ends up without a column.
    EXPECT_EQ(view.VisibleColumnCount(), 1) << "the last visible column stays";
    EXPECT_EQ(list->item(3)->checkState(), Qt::Checked);
    EXPECT_TRUE(tutar->Visible());
    EXPECT_FALSE(trigger(tutar, QStringLiteral("Bu Sütunu Gizle")));

    view.SetColumnsQuickCustomization(false);
    // The chooser closes through the event loop, so the condition is tried repeatedly instead of
    // once.
    QTRY_VERIFY(!view.ColumnChooser());
    EXPECT_FALSE(view.Site()->horizontalHeader()->sectionsMovable());
    EXPECT_FALSE(texts(kod).contains(QStringLiteral("Sütun Seçici")));
    EXPECT_FALSE(texts(kod).contains(QStringLiteral("Bu Sütunu Gizle")));
    EXPECT_TRUE(texts(kod).contains(QStringLiteral("Artan Sırala"))) << "sorting is not customisation";
    EXPECT_EQ(view.ShowColumnChooser(), nullptr);
    view.SetColumnsQuickCustomization(true);
    EXPECT_TRUE(view.Site()->horizontalHeader()->sectionsMovable());
}

// The switches bind the user and not the program, so each one is tried both ways: through clicks
// and menus, and through calls.
TEST_F(UnboundGrid, ColumnSwitchesKeepTheUserFromSortingGroupingFilteringOrChoosingIt) {
    const auto texts = [&](TcxGridColumn* c) {
        std::unique_ptr<QMenu> m(view.CreateHeaderMenu(c));
        QStringList r;
        for (QAction* a : m->actions())
            if (!a->isSeparator()) r << a->text();
        return r;
    };
    tutar->AllowSorting = false;
    tutar->AllowGrouping = false;
    tutar->AllowFiltering = false;
    sehir->ShowInCustomization = false;
    // A header click on the column does not sort; its menu offers neither sorting nor grouping.
    QTest::mouseClick(view.Site()->horizontalHeader()->viewport(), Qt::LeftButton, {}, headerPoint(tutar));
    EXPECT_EQ(view.SortedColumnCount(), 0);
    EXPECT_FALSE(texts(tutar).contains(QStringLiteral("Artan Sırala")));
    EXPECT_FALSE(texts(tutar).contains(QStringLiteral("Bu Sütuna Göre Grupla")));
    EXPECT_TRUE(texts(tutar).contains(QStringLiteral("Filtre Satırı"))) << "the view's filter row stays";
    EXPECT_TRUE(texts(unvan).contains(QStringLiteral("Artan Sırala")));
    EXPECT_TRUE(texts(unvan).contains(QStringLiteral("Bu Sütuna Göre Grupla")));
    // The program still sorts and groups by it; a grouping set in code can be undone in the menu.
    tutar->SetGroupIndex(0);
    EXPECT_TRUE(texts(tutar).contains(QStringLiteral("Gruplamadan Çıkar")));
    // A group index of -1 takes the column out of the grouping.
    tutar->SetGroupIndex(-1);
    tutar->SetSortOrder(soDescending);
    EXPECT_EQ(view.SortedColumnCount(), 1);
    tutar->SetSortOrder(soNone);
    // Its filter box takes no typing; the others do.
    view.Filtering().SetShowFilterRow(true);
    // Finds the box whose width spans the middle of the column's section, or null if there is
    // none. It looks each time afresh, so it stays right when the boxes are laid out again.
    const auto kutu = [&](TcxGridColumn* c) -> QLineEdit* {
        for (QLineEdit* e : view.Site()->horizontalHeader()->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible() && e->geometry().contains(headerPoint(c).x(), e->geometry().center().y()))
                return e;
        return nullptr;
    };
    ASSERT_NE(kutu(tutar), nullptr);
    EXPECT_TRUE(kutu(tutar)->isReadOnly());
    ASSERT_NE(kutu(sehir), nullptr);
    EXPECT_FALSE(kutu(sehir)->isReadOnly());
    TypeText(kutu(tutar), QStringLiteral("5"));
    // Both cities and amounts are unfiltered: the key typed into the read-only box left no trace.
    EXPECT_EQ(view.FilteredRecordCount(), 7);
    // The chooser leaves out the column not offered.
    QWidget* chooser = view.ShowColumnChooser();
    ASSERT_NE(chooser, nullptr);
    auto* list = chooser->findChild<QListWidget*>();
    // Four columns less the city. It is still visible in the grid and is only missing from the
    // list.
    ASSERT_EQ(list->count(), 3);
    for (int i = 0; i < list->count(); ++i)
        EXPECT_NE(list->item(i)->text(), QStringLiteral("Şehir"));
    chooser->close();
}

// Records each call of the draw hook and then reads pixels from a picture of the same paint, so
// what the hook was told can be matched with what appeared.
TEST_F(UnboundGrid, CustomDrawCellRecoloursOrPaintsTheCell) {
    struct TSeen {
        int row, record;
        QString column, text;
        bool selected;
    };
    std::vector<TSeen> seen;
    const QColor green(10, 200, 30), magenta(255, 0, 255);
    view.OnCustomDrawCell = [&](TcxGridTableView* v, TcxGridCellDrawInfo& c, bool& done) {
        EXPECT_EQ(v, &view);
        seen.push_back({c.RowIndex, c.RecordIndex, c.Column->Name(), c.Text, c.Selected});
        if (c.Column == tutar) c.BrushColor = green;
        // With done set the view leaves the cell as the handler painted it. The amount column sets
        // only the colour and leaves the painting to the view.
        if (c.Column == kod) {
            c.Canvas->fillRect(c.Bounds, magenta);
            done = true;
        }
    };
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.SetFocusedRecordIndex(0);
    view.Site()->setFocus();
    QApplication::processEvents();
    // Earlier paints have called the hook too. Clearing here and grabbing next leaves only the
    // calls that made this picture.
    seen.clear();
    const QImage img = view.Site()->viewport()->grab().toImage();
    ASSERT_FALSE(seen.empty());
    // Takes a pixel two in from the cell's upper left corner, where the background shows and no
    // letter of the text is.
    const auto at = [&](int row, TcxGridColumn* c) {
        const QRect r = view.Site()->visualRect(view.Site()->model()->index(row, c->Index()));
        return img.pixelColor(r.left() + 2, r.top() + 2);
    };
    EXPECT_EQ(at(1, tutar), green) << "a changed background is painted";
    EXPECT_EQ(at(0, tutar), green) << "also on the selected row";
    EXPECT_EQ(at(1, kod), magenta) << "the handler painted the cell itself";
    EXPECT_EQ(at(1, unvan), view.Site()->palette().color(QPalette::Base)) << "other cells as they were";
    const auto it = std::find_if(seen.begin(), seen.end(),
                                 [](const TSeen& s) { return s.row == 1 && s.column == "tvListeUNVAN"; });
    ASSERT_NE(it, seen.end());
    EXPECT_EQ(it->record, view.RowRecordIndex(1));
    EXPECT_EQ(it->text, view.DisplayText(it->record, unvan->Index()));
    EXPECT_FALSE(it->selected);
    EXPECT_TRUE(
        std::any_of(seen.begin(), seen.end(), [](const TSeen& s) { return s.row == 0 && s.selected; }));
}

TEST_F(UnboundGrid, ACanvasFontSetByTheHookIsTheCellsFontAndAHeaderHintItsTip) {
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Lets pending events finish, then cuts the title cell of row 1 out of a fresh picture, so
    // that two calls differ only by what was changed between them.
    const auto hucre = [&] {
        QApplication::processEvents();
        const QImage img = view.Site()->viewport()->grab().toImage();
        return img.copy(view.Site()->visualRect(view.Site()->model()->index(1, unvan->Index())));
    };
    const QImage duz = hucre();
    // The handler leaves the third argument alone, so the view still draws the text itself, using
    // the font it finds on the canvas.
    view.OnCustomDrawCell = [&](TcxGridTableView*, TcxGridCellDrawInfo& c, bool&) {
        if (c.Column != unvan) return;
        QFont f = c.Canvas->font();
        f.setBold(true);
        c.Canvas->setFont(f);
    };
    view.Site()->viewport()->update();
    EXPECT_NE(hucre(), duz) << "the text is drawn in the bold font";

    EXPECT_FALSE(view.Site()->model()->headerData(unvan->Index(), Qt::Horizontal, Qt::ToolTipRole).isValid());
    unvan->HeaderHint = QStringLiteral("İpucu");
    EXPECT_EQ(view.Site()->model()->headerData(unvan->Index(), Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("İpucu"));
}

// An image combo column shows its value's picture beside the text: the item's own picture, none for
// a value no item carries or an item without one.
TEST(GridImageCombo, AValueShowsItsItemsPicture) {
    TcxImageComboBoxProperties tur;
    QPixmap kirmizi(16, 16), mavi(16, 16);
    kirmizi.fill(Qt::red);
    mavi.fill(Qt::blue);
    tur.Images = {QIcon(kirmizi), QIcon(mavi)};
    // The third argument is a position in Images. "Kredi" has the value 3 and the picture 1, so
    // mixing up value and position shows.
    tur.Add(QStringLiteral("Mevduat"), Variant(0), 0);
    tur.Add(QStringLiteral("Kredi"), Variant(3), 1);
    tur.Add(QStringLiteral("Pos"), Variant(1));
    TcxGridTableView view;
    TcxGridColumn* c = view.CreateColumn(QStringLiteral("tvTUR"));
    c->SetWidth(140);
    c->SetProperties(&tur);
    // The rows cover a value for each of the three items, one that no item has, and a null.
    for (const Variant& v : {Variant(3), Variant(0), Variant(1), Variant(9), Variant::null()})
        view.SetValue(view.AppendRecord(), 0, v);
    view.resize(300, 250);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QAbstractItemModel* m = view.Site()->model();
    const QImage img = view.Site()->viewport()->grab().toImage();
    // Gives three kinds of answer: an invalid colour if the model offers no icon, red or blue if
    // the icon was painted, and white if it is offered but can't be found among the pixels.
    const auto renk = [&](int Satir) {
        const QVariant d = m->index(Satir, 0).data(Qt::DecorationRole);
        if (!d.canConvert<QIcon>() || d.value<QIcon>().isNull()) return QColor();
        const QRect r = view.Site()->visualRect(m->index(Satir, 0));
        // The picture sits at the cell's left, centred on its height.
        for (int x = r.left(); x < r.left() + 24; ++x) {
            const QColor p = img.pixelColor(x, r.center().y());
            if (p == Qt::red || p == Qt::blue) return p;
        }
        return QColor(Qt::white);
    };
    // The first row holds 3, which is "Kredi" with the blue picture.
    EXPECT_EQ(renk(0), QColor(Qt::blue));
    EXPECT_EQ(renk(1), QColor(Qt::red));
    EXPECT_FALSE(renk(2).isValid()); // an item without a picture
    EXPECT_FALSE(renk(3).isValid()); // a value no item carries
    EXPECT_FALSE(renk(4).isValid());
}

// A view without rows paints its no-data text in the middle of the rows' area: the kit's text by
// default, the screen's own when set, nothing for an empty text; rows, even one, hide it again.
TEST_F(UnboundGrid, AViewWithoutRowsPaintsItsNoDataText) {
    EXPECT_EQ(view.NoDataToDisplayInfoText(), QStringLiteral("<Gösterilecek veri yok>"));
    EXPECT_EQ(view.NoDataToDisplayInfoText(), TcxGridTableView::DefaultNoDataToDisplayInfoText());
    QWidget* vp = view.Site()->viewport();
    const QColor zemin = vp->palette().color(QPalette::Base);
    // The pixels of the middle band (where the text stands) that are not the background.
    const auto boyali = [&] {
        QApplication::processEvents();
        const QImage img = vp->grab().toImage();
        // Looks only at the 40 pixels around the middle, so rows at the top don't count as painted
        // text.
        const int ust = vp->height() / 2 - 20, alt = vp->height() / 2 + 20;
        int n = 0;
        for (int y = std::max(0, ust); y < std::min(img.height(), alt); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) != zemin) ++n;
        return n;
    };
    // The same band as a picture, used to tell one text from another, which a count of pixels
    // can't do.
    const auto orta = [&] {
        QApplication::processEvents();
        const QImage img = vp->grab().toImage();
        return img.copy(0, vp->height() / 2 - 20, img.width(), 40);
    };
    // Seven rows stand at the top: nothing in the middle.
    ASSERT_LT(view.Site()->visualRect(view.ViewModel()->index(6, 0)).bottom(), vp->height() / 2 - 20);
    // Also proves that the band is plain background as long as there are rows, so anything found
    // there later is the text.
    EXPECT_EQ(boyali(), 0);

    // One step of a sequence: what to do, and whether text should stand in the middle afterwards.
    struct Durum {
        const char* ad;
        std::function<void()> yap;
        bool yazili;
    };
    const QString kayitliVeriYok = QStringLiteral("Kayıtlı Veri Yok");
    QImage varsayilan, kendi;
    // The steps build on each other and must keep their order. The two steps that take pictures
    // change nothing and run while the text they record is on screen.
    const Durum durumlar[] = {
        {"the find panel leaves no row", [&] { view.SetFindText(QStringLiteral("zzzz")); }, true},
        {"a row found again", [&] { view.SetFindText(QStringLiteral("Irmak")); }, false},
        {"emptied",
         [&] {
             // The search is cleared before the records go, so the text now comes from a view that
             // holds no records and not from a filter.
             view.SetFindText(QString());
             view.SetRecordCount(0);
         },
         true},
        {"the kit's text painted", [&] { varsayilan = orta(); }, true},
        {"the screen's text", [&] { view.SetNoDataToDisplayInfoText(kayitliVeriYok); }, true},
        {"the screen's text painted", [&] { kendi = orta(); }, true},
        {"one row", [&] { view.SetValue(view.AppendRecord(), 0, Variant(QStringLiteral("C009"))); }, false},
        {"no row again", [&] { view.SetRecordCount(0); }, true},
        {"an empty text", [&] { view.SetNoDataToDisplayInfoText(QString()); }, false},
    };
    for (const Durum& d : durumlar) {
        d.yap();
        if (d.yazili)
            EXPECT_GT(boyali(), 0) << d.ad;
        else
            EXPECT_EQ(boyali(), 0) << d.ad;
    }
    EXPECT_EQ(view.NoDataToDisplayInfoText(), QString());
    // Both pictures were taken in steps that found painted pixels, so the difference is between
    // two texts and not between a text and nothing.
    EXPECT_NE(varsayilan, kendi) << "the screen's text replaces the kit's";
}

// A view of the program's own over a model it keeps: the cells are the model's texts, the view
// follows rows the model gains and loses, and the filter row and the sort read those texts.
TEST(GridModelSource, AViewOverAModelOfItsOwnShowsAndFollowsTheModelsRows) {
    class ModelView final : public TcxGridTableView {
    public:
        // The record source gets both the view and the model, and through it the view hears of
        // rows that come and go.
        explicit ModelView(QStandardItemModel* m) : fModel(m) {
            SetRecordSource(std::make_unique<TcxGridModelSource>(this, m));
        }
        // Both overrides ask the model each time and keep no copy, so they can't fall behind it.
        int RecordCount() const override { return fModel->rowCount(); }
        // Every cell comes back as text, so sorting and filtering work on texts whatever the model
        // holds.
        Variant Value(int r, int c) const override {
            return Variant(fModel->data(fModel->index(r, c), Qt::DisplayRole).toString());
        }

    private:
        // Not owned. The model has to outlive the view, which holds in this test because it is
        // declared first.
        QStandardItemModel* fModel;
    };
    QStandardItemModel model(0, 2);
    // The model takes over the items passed to appendRow, so nothing has to be deleted here.
    auto satir = [&](const QString& kod, const QString& sehir) {
        model.appendRow({new QStandardItem(kod), new QStandardItem(sehir)});
    };
    satir(QStringLiteral("C002"), QStringLiteral("İzmir"));
    satir(QStringLiteral("C001"), QStringLiteral("Ankara"));
    ModelView view(&model);
    TcxGridColumn* kod = view.CreateColumn(QStringLiteral("KOD"));
    TcxGridColumn* sehir = view.CreateColumn(QStringLiteral("SEHIR"));
    ASSERT_EQ(view.RowCount(), 2);
    EXPECT_EQ(view.DisplayText(0, sehir->Index()), QStringLiteral("İzmir"));

    // Added after the view was built and without telling it, so the third row can only come from
    // the model's own signals.
    satir(QStringLiteral("C003"), QStringLiteral("İstanbul"));
    ASSERT_EQ(view.RowCount(), 3) << "a row the model gains";
    kod->SetSortOrder(soAscending);
    EXPECT_EQ(view.DisplayText(view.RowRecordIndex(0), kod->Index()), QStringLiteral("C001"));

    view.Filtering().SetShowFilterRow(true);
    view.Filtering().SetFilterRowText(sehir, QStringLiteral("İ"));
    ASSERT_EQ(view.RowCount(), 2) << "İzmir and İstanbul";
    // The sort by code still holds under the filter: C002 comes first and then C003, while C001 in
    // Ankara is out.
    EXPECT_EQ(view.DisplayText(view.RowRecordIndex(0), kod->Index()), QStringLiteral("C002"));

    // This is a row of the model, not of the view: C002 was added first and is row 0 there,
    // however the view is sorted.
    model.removeRow(0); // C002
    EXPECT_EQ(view.RowCount(), 1) << "a row the model loses";
    EXPECT_EQ(view.DisplayText(view.RowRecordIndex(0), sehir->Index()), QStringLiteral("İstanbul"));
}
