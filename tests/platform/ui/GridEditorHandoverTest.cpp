// A cell's editor handed over to the next: after a choice in one row's list cell, however that
// editor was left, the editor F2 opens in another row takes the typed text into its own cell, and
// the grid never posts an editor it no longer holds.
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/platform/ui/GridTestSupport.h"
#include "tests/support/Odak.h"

#include <QApplication>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// How the user leaves the list cell's editor after choosing.
enum class Leave { Enter, Tab, ClickOtherRow, F2OtherRow };

struct Case {
    const char* name;
    Leave leave;
};

// Global because a Qt message handler is a plain function and can't carry state of its own. SetUp
// empties it for each case.
QStringList gWarnings;

// Keeps warnings and critical messages and drops the rest, so nothing reaches the usual output
// while this handler is installed.
void Collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg || type == QtCriticalMsg) gWarnings << text;
}

class GridEditorHandover : public ::testing::TestWithParam<Case> {
protected:
    TcxGridTableView view;
    TcxImageComboBoxProperties tip;
    TcxCurrencyEditProperties para;
    TcxGridColumn* aciklama = nullptr;
    TcxGridColumn* tutar = nullptr;
    TcxGridColumn* bakiyeTipi = nullptr;
    QtMessageHandler previous = nullptr;

    // The columns are created in the order aciklama, bakiyeTipi, tutar, giving them indexes 0, 1,
    // 2. The literal indexes in the fill loop rely on that, not on the order in which the members
    // are declared.
    void SetUp() override {
        tip.Add(QStringLiteral("Borç"), Variant(0));
        tip.Add(QStringLiteral("Alacak"), Variant(1));
        aciklama = view.CreateColumn(QStringLiteral("grListeACIKLAMA"));
        aciklama->SetCaption(QStringLiteral("Açıklama"));
        aciklama->SetWidth(160);
        bakiyeTipi = view.CreateColumn(QStringLiteral("grListeBAKIYETIPI"));
        bakiyeTipi->SetCaption(QStringLiteral("Bakiye Tipi"));
        bakiyeTipi->SetWidth(140);
        bakiyeTipi->SetProperties(&tip);
        tutar = view.CreateColumn(QStringLiteral("grListeACILISTUTARI"));
        tutar->SetCaption(QStringLiteral("Açılış Tutarı"));
        tutar->SetWidth(120);
        tutar->SetProperties(&para);
        for (int i = 0; i < 3; ++i) {
            const int r = view.AppendRecord();
            view.SetValue(r, 0, Variant(QStringLiteral("Satır %1").arg(i + 1)));
            view.SetValue(r, 1, Variant(0));
            view.SetValue(r, 2, Variant(Currency()));
        }
        view.SetEditing(true);
        view.resize(600, 300);
        view.show();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        // Collecting starts only once the window is active, so messages from building and showing
        // the view are not counted against the test.
        gWarnings.clear();
        previous = qInstallMessageHandler(Collect);
    }
    // If SetUp stopped before installing the handler, previous is still null, and a null argument
    // gives Qt its default handler back.
    void TearDown() override { qInstallMessageHandler(previous); }

    static void settle() { QTest::qWait(30); }
    QWidget* cellEditor() const { return view.Site()->indexWidget(view.Site()->currentIndex()); }
    // Sets record and column first and gives the grid the focus last, then lets events run, so the
    // next key meets a settled current cell.
    void focusCell(int row, TcxGridColumn* c) {
        view.SetFocusedRecordIndex(row);
        view.SetFocusedColumn(c);
        view.Site()->setFocus();
        settle();
    }
    // The point is in viewport coordinates, so clicks at it have to go to the viewport.
    QPoint cellCenter(int row, TcxGridColumn* c) const {
        return view.Site()->visualRect(view.Site()->model()->index(row, c->Index())).center();
    }
};

TEST_P(GridEditorHandover, TypingIntoTheNextRowReachesItsCell) {
    // "Alacak" chosen in the first row's list cell.
    focusCell(0, bakiyeTipi);
    QTest::keyClick(view.Site(), Qt::Key_F2);
    QWidget* inner = TestSupport::odaktaki();
    ASSERT_NE(inner, nullptr);
    // Held through a QPointer because the combo may be deleted by any of the ways of leaving it;
    // the last check has to cope with both a hidden and a deleted one.
    QPointer<TcxImageComboBox> combo = qobject_cast<TcxImageComboBox*>(inner->parentWidget());
    ASSERT_NE(combo, nullptr) << "F2 opens the list cell's editor";
    QTest::keyClick(inner, Qt::Key_Down, Qt::AltModifier);
    settle();
    ASSERT_TRUE(combo->DroppedDown());
    // The cell starts at 0, "Borç", so one Down reaches "Alacak", whose value is 1. Return then
    // closes the list with that choice.
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Down);
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Return);
    settle();

    switch (GetParam().leave) {
    case Leave::Enter:
        QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Return);
        settle();
        focusCell(1, tutar);
        QTest::keyClick(view.Site(), Qt::Key_F2);
        break;
    case Leave::Tab:
        QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Tab);
        settle();
        focusCell(1, tutar);
        QTest::keyClick(view.Site(), Qt::Key_F2);
        break;
    case Leave::ClickOtherRow:
        QTest::mouseClick(view.Site()->viewport(), Qt::LeftButton, {}, cellCenter(1, tutar));
        settle();
        // The click may have moved the focus, so F2 goes to whichever widget holds it now instead
        // of to the grid by name.
        QTest::keyClick(TestSupport::odaktaki(), Qt::Key_F2);
        break;
    case Leave::F2OtherRow:
        // The list cell's editor still open: the keyboard moves on from the grid itself.
        focusCell(1, tutar);
        QTest::keyClick(view.Site(), Qt::Key_F2);
        break;
    }
    settle();
    EXPECT_EQ(view.Value(0, bakiyeTipi->Index()), Variant(1)) << "the choice reached its own cell";
    QWidget* editor = cellEditor();
    ASSERT_NE(editor, nullptr) << "F2 opened the second row's editor";
    EXPECT_EQ(view.FocusedRecordIndex(), 1);
    ASSERT_TRUE(editor->isAncestorOf(QApplication::focusWidget()) || editor == QApplication::focusWidget());
    // Selects the zero amount already in the editor, so that 125 replaces it instead of being
    // added to its digits.
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_A, Qt::ControlModifier);
    TypeText(QApplication::focusWidget(), QStringLiteral("125"));
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Return);
    settle();
    EXPECT_EQ(view.Value(1, tutar->Index()).toDouble(), 125.0) << "the typed amount reached its cell";
    // The same column one row up and the list cell of the same row must both be untouched, so an
    // amount posted to the wrong cell shows.
    EXPECT_EQ(view.Value(0, tutar->Index()).toDouble(), 0.0);
    EXPECT_EQ(view.Value(1, bakiyeTipi->Index()), Variant(0));
    // Qt warns with these function names when a view is asked to commit or close an editor that
    // does not belong to it, which is how a stale editor would show up here.
    EXPECT_TRUE(gWarnings.filter(QStringLiteral("commitData")).isEmpty() &&
                gWarnings.filter(QStringLiteral("closeEditor")).isEmpty())
        << gWarnings.join(u'\n').toStdString();
    // A deleted combo makes the pointer null and passes, as does one that still exists but is
    // hidden.
    EXPECT_FALSE(combo && combo->isVisible()) << "the first row's editor is gone";
}

const Case kCases[] = {
    {"Enter", Leave::Enter},
    {"Tab", Leave::Tab},
    {"ClickOtherRow", Leave::ClickOtherRow},
    {"F2OtherRow", Leave::F2OtherRow},
};

INSTANTIATE_TEST_SUITE_P(Cases, GridEditorHandover, ::testing::ValuesIn(kCases),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
