// A list opened from a grid cell's editor: the choice made in it, by keys or by a click, reaches
// the cell, and the cell's editor stays open while the list has the focus. Runs offscreen and on a
// real X display alike (QT_QPA_PLATFORM=xcb).
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/support/Odak.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// How the list is opened from the cell's editor.
enum class Open { AltDown, F4, Button };
// How an item is chosen in the open list.
enum class Choose { Keys, Click };

// One row of the parameter table. The name becomes part of the test's name, so it has to be unique
// and hold only letters, digits and underscores.
struct Case {
    const char* name;
    bool image; // an image combo (values behind descriptions), else a plain combo of texts
    Open open;
    Choose choose;
};

class GridDropDown : public ::testing::TestWithParam<Case> {
protected:
    // Both property objects are members because the column is handed the address of one of them
    // and the editors opened in the test body still work from it.
    TcxGridTableView view;
    TcxComboBoxProperties birim;
    TcxImageComboBoxProperties tur;
    TcxGridColumn* column = nullptr;

    void SetUp() override {
        birim.DropDownListStyle = lsFixedList;
        birim.Items = {QStringLiteral("Adet"), QStringLiteral("Kg"), QStringLiteral("Koli"),
                       QStringLiteral("Metre")};
        // The values 1, 2, 3 differ from the list rows 0, 1, 2 on purpose: choosing row 1,
        // "Hizmet", must store 2, so a row number stored by mistake shows.
        tur.Add(QStringLiteral("Stok"), Variant(1));
        tur.Add(QStringLiteral("Hizmet"), Variant(2));
        tur.Add(QStringLiteral("Masraf"), Variant(3));
        TcxGridColumn* kod = view.CreateColumn(QStringLiteral("tvKOD"));
        kod->SetCaption(QStringLiteral("Kodu"));
        column = view.CreateColumn(QStringLiteral("tvLISTE"));
        column->SetCaption(QStringLiteral("Seçim"));
        column->SetWidth(160);
        const bool image = GetParam().image;
        // The two objects are of different classes, so one side is cast to the shared base to give
        // the conditional a single pointer type.
        column->SetProperties(image ? static_cast<TcxInplaceEditorProvider*>(&tur) : &birim);
        for (int i = 0; i < 3; ++i) {
            const int r = view.AppendRecord();
            view.SetValue(r, 0, Variant(QStringLiteral("S%1").arg(i + 1)));
            // Each record starts on the first entry of its list, so a single Down in the open list
            // lands on the second.
            view.SetValue(r, 1, image ? Variant(1) : Variant(QStringLiteral("Adet")));
        }
        view.resize(500, 300);
        view.show();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    }

    // A real display's focus and activation events come later than the click or key itself.
    static void settle() { QTest::qWait(80); }
    // Asks the table view which widget it holds at its current index, so comparing it with the
    // editor tells whether the view still has that very widget.
    QWidget* cellEditor() const { return view.Site()->indexWidget(view.Site()->currentIndex()); }
    // List() is reached through each concrete editor class, hence the two casts. Another kind of
    // editor gives null, which the test asserts against.
    QListWidget* list(TcxCustomDropDownEdit* e) const {
        if (auto* c = qobject_cast<TcxComboBox*>(e)) return c->List();
        if (auto* c = qobject_cast<TcxImageComboBox*>(e)) return c->List();
        return nullptr;
    }
};

TEST_P(GridDropDown, ChoiceInTheListReachesTheOpenCell) {
    const Case& c = GetParam();
    view.SetFocusedRecordIndex(1);
    view.SetFocusedColumn(column);
    view.Site()->setFocus();
    QTest::keyClick(view.Site(), Qt::Key_F2);
    QWidget* inner = TestSupport::odaktaki();
    ASSERT_NE(inner, nullptr);
    // The focus sits in a child of the editor, so the editor is that child's parent. The QPointer
    // turns null if the editor is deleted while events run.
    QPointer<TcxCustomDropDownEdit> editor = qobject_cast<TcxCustomDropDownEdit*>(inner->parentWidget());
    ASSERT_NE(editor, nullptr) << "F2 opens the cell's own editor";

    switch (c.open) {
    case Open::AltDown:
        QTest::keyClick(inner, Qt::Key_Down, Qt::AltModifier);
        break;
    case Open::F4:
        QTest::keyClick(inner, Qt::Key_F4);
        break;
    case Open::Button: {
        QToolButton* button = nullptr;
        for (auto* b : inner->findChildren<QToolButton*>())
            if (b->isVisible()) button = b;
        ASSERT_NE(button, nullptr) << "the drop-down button";
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        break;
    }
    }
    settle();
    ASSERT_FALSE(editor.isNull()) << "opening the list closed the cell's editor";
    ASSERT_TRUE(editor->DroppedDown());
    EXPECT_EQ(cellEditor(), editor.data()) << "the cell still has its editor";
    QListWidget* l = list(editor);
    ASSERT_NE(l, nullptr);

    // What the cell looked like the moment the list closed with the choice.
    bool openAtChoice = false;
    QString chosenText;
    // The state is taken inside the signal, since after settle() it could already have changed.
    // Passing the editor as context drops the connection when the editor is destroyed.
    QObject::connect(editor->PopupWindow(), &TcxPopupWindow::closed, editor, [&](bool accepted) {
        openAtChoice = accepted && !editor.isNull() && editor->isVisible();
        if (!editor.isNull()) chosenText = editor->EditText();
    });

    // Both texts are the second entry of their list, the one reached by one Down or by clicking
    // item 1.
    const QString expected = c.image ? QStringLiteral("Hizmet") : QStringLiteral("Kg");
    if (c.choose == Choose::Keys) {
        QWidget* f = TestSupport::odaktaki();
        ASSERT_EQ(f, l) << "the open list takes the keys";
        QTest::keyClick(f, Qt::Key_Down);
        QTest::keyClick(f, Qt::Key_Return);
    } else {
        // visualItemRect gives viewport coordinates, so the click is sent to the viewport and not
        // to the list itself.
        const QRect r = l->visualItemRect(l->item(1));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
    settle();
    // The null test comes first so that a deleted editor fails the check instead of being
    // dereferenced.
    EXPECT_FALSE(editor.isNull() || editor->DroppedDown());
    EXPECT_TRUE(openAtChoice) << "the editor was closed before the choice reached it";
    EXPECT_EQ(chosenText, expected);
    ASSERT_FALSE(editor.isNull()) << "closing the list closed the cell's editor";
    EXPECT_EQ(cellEditor(), editor.data()) << "the cell still has its editor";
    EXPECT_TRUE(editor->isAncestorOf(QApplication::focusWidget())) << "the focus is back in the editor";

    // Enter posts the choice into the cell.
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(editor.isNull() || !editor->isVisible());
    // An image combo stores the value behind the text, so "Hizmet" arrives as 2, while a plain
    // combo stores the text "Kg" itself.
    EXPECT_EQ(view.Value(1, column->Index()), c.image ? Variant(2) : Variant(expected));
    // The record above keeps its first entry, which shows that the choice went to the focused
    // record alone.
    EXPECT_EQ(view.Value(0, column->Index()), c.image ? Variant(1) : Variant(QStringLiteral("Adet")));
}

// Seven of the twelve possible combinations: each way of opening is run for both kinds of combo,
// and each kind is chosen from by keys and by click.
const Case kCases[] = {
    {"ComboAltDownKeys", false, Open::AltDown, Choose::Keys},
    {"ComboF4Click", false, Open::F4, Choose::Click},
    {"ComboButtonKeys", false, Open::Button, Choose::Keys},
    {"ComboButtonClick", false, Open::Button, Choose::Click},
    {"ImageAltDownKeys", true, Open::AltDown, Choose::Keys},
    {"ImageF4Keys", true, Open::F4, Choose::Keys},
    {"ImageButtonClick", true, Open::Button, Choose::Click},
};

INSTANTIATE_TEST_SUITE_P(Cases, GridDropDown, ::testing::ValuesIn(kCases),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
