// The visual designer offscreen: objects moved with the keys and the mouse, a property changed,
// undo and redo, the saved file; the data tree, dropping a field, the expression check.
#include "platform/report/ui/Designer.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QFile>
#include <QMimeData>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>
#include <gtest/gtest.h>

using namespace report;

namespace {

// A statement page: a title band and a data band holding the account's name.
void OrnekTasarim(Report& r) {
    // The tests count on these names and sizes. Unvan starts at left 10, top 2, width 40, and the
    // expected values of the move and resize checks follow from them.
    ReportPage* p = r.addPage(QStringLiteral("Sayfa1"));
    Band* baslik = p->addBand(BandKind::ReportTitle, QStringLiteral("Baslik"));
    baslik->Height = 12;
    auto* t = baslik->add<TextView>(QStringLiteral("BaslikMetni"));
    t->Text = QStringLiteral("CARİ HESAP EKSTRESİ");
    t->setRect({0, 2, 120, 8});
    Band* veri = p->addBand(BandKind::MasterData, QStringLiteral("Veri"));
    veri->Height = 10;
    veri->DataSetName = QStringLiteral("Cari");
    auto* u = veri->add<TextView>(QStringLiteral("Unvan"));
    u->Text = QStringLiteral("[Cari.\"UNVANI\"]");
    u->setRect({10, 2, 40, 5});
}

// A file that won't open is reported without stopping the test, since the ASSERT macros can't be
// used in a function that returns a value. The caller then gets an empty array, so its comparison
// fails as well.
QByteArray Oku(const QString& yol) {
    QFile f(yol);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << yol.toStdString();
    return f.readAll();
}

} // namespace

TEST(Designer, KeysMouseAndAPropertyWithUndoAndRedoReachTheFileAndNothingElse) {
    QTemporaryDir dir;
    const QString ilk = dir.filePath(QStringLiteral("ekstre.xml")),
                  son = dir.filePath(QStringLiteral("ekstre2.xml"));
    {
        // The report that writes the first file lives in its own block. The designer below
        // therefore starts from an empty Report, and all it knows of the design comes from the
        // file.
        Report r;
        OrnekTasarim(r);
        ASSERT_TRUE(r.saveToFile(ilk));
    }
    Report r;
    ReportDesigner d(&r);
    QString hata;
    ASSERT_TRUE(d.loadDesign(ilk, &hata)) << hata.toStdString();
    d.show();
    // Mouse positions are worked out from the canvas's geometry, so the window has to be laid out
    // and exposed before any are computed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    DesignCanvas* c = d.canvas();

    // select the name with a click, then two steps to the right with the keys
    const QPointF merkez =
        c->viewRect(static_cast<ReportView*>(r.findObject(QStringLiteral("Unvan")))).center();
    QTest::mouseClick(c, Qt::LeftButton, {}, merkez.toPoint());
    ASSERT_NE(d.selected(), nullptr);
    EXPECT_EQ(d.selected()->Name, QStringLiteral("Unvan"));
    // One press of the arrow key moves the view by 1 mm, so Left goes from 10 to 12. The final
    // file comparison relies on that step.
    QTest::keyClick(c, Qt::Key_Right);
    QTest::keyClick(c, Qt::Key_Right);
    // then 5 mm right and 3 mm down with the mouse
    const QPoint bas = c->viewRect(static_cast<ReportView*>(d.selected())).center().toPoint();
    // The distance in millimetres is rounded to whole pixels here, yet the file comparison below
    // expects exactly 5 and 3 mm. It therefore also checks that the drag ends on a clean
    // millimetre value.
    const QPoint bit = bas + QPoint(int(std::round(5 * c->scale())), int(std::round(3 * c->scale())));
    QTest::mousePress(c, Qt::LeftButton, {}, bas);
    QTest::mouseMove(c, bit);
    QTest::mouseRelease(c, Qt::LeftButton, {}, bit);
    // a property through the panel's own cell
    QTableWidget* t = d.propertyTable();
    // The row is looked up by its caption, so the test doesn't depend on the order of the
    // properties. If Width isn't listed, -1 remains and the assertion stops the test before a null
    // item is used.
    int satir = -1;
    for (int i = 0; i < t->rowCount(); ++i)
        if (t->item(i, 0)->text() == u"Width") satir = i;
    ASSERT_GE(satir, 0);
    // Setting the item's text raises the table's change signals, as an edit typed by the user
    // does, so the panel's own path to the design is exercised.
    t->item(satir, 1)->setText(QStringLiteral("55"));
    EXPECT_EQ(d.undoStack()->count(), 4); // two key moves, the drag, the width

    // A single undo takes back the width alone, 55 to 40, and leaves the moves in place. The view
    // is looked up by name again, so the check doesn't rest on a pointer taken before the undo.
    d.undoStack()->undo();
    EXPECT_DOUBLE_EQ(static_cast<ReportView*>(r.findObject(QStringLiteral("Unvan")))->Width, 40);
    d.undoStack()->redo();
    EXPECT_TRUE(d.isModified());
    // Saving clears the modified mark but leaves the undo steps alone as far as this test looks.
    // The redo has to come first, or the file would hold the width 40.
    ASSERT_TRUE(d.saveDesign(son, &hata)) << hata.toStdString();
    EXPECT_FALSE(d.isModified());

    // the same changes made by hand on the first file give the same file
    Report beklenen;
    ASSERT_TRUE(beklenen.loadFromFile(ilk));
    auto* u = beklenen.find<TextView>(QStringLiteral("Unvan"));
    // Left is 10 + 2 x 1 from the keys + 5 from the drag = 17, and Top is 2 + 3 = 5.
    u->Left = 17;
    u->Top = 5;
    u->Width = 55;
    // The whole text of both files is compared, so a stray change to another object or property
    // fails here too. std::string is used so that a mismatch is printed readably.
    EXPECT_EQ(QString::fromUtf8(Oku(son)).toStdString(),
              QString::fromUtf8(beklenen.saveToXml()).toStdString());
}

TEST(Designer, RefusedValuesAndNamesChangeNothing) {
    Report r;
    OrnekTasarim(r);
    ReportDesigner d(&r);
    d.select(r.findObject(QStringLiteral("Unvan")));
    // The XML is the yardstick for "nothing changed", so it is taken before the first refused
    // edit.
    const QByteArray once = r.saveToXml();
    QString hata;
    // BaslikMetni already belongs to the title's text. Names are the key for look-ups, so a
    // duplicate is turned down with a message.
    EXPECT_FALSE(d.setSelectedProperty(QStringLiteral("Name"), QStringLiteral("BaslikMetni"), &hata));
    EXPECT_FALSE(hata.isEmpty());
    // A name made of blanks counts as no name.
    EXPECT_FALSE(d.setSelectedProperty(QStringLiteral("Name"), QStringLiteral("  "), &hata));
    EXPECT_EQ(r.saveToXml(), once);
    // A refused edit must not leave an empty step behind, which would make the user press undo
    // with no visible result.
    EXPECT_EQ(d.undoStack()->count(), 0);

    EXPECT_TRUE(d.setSelectedProperty(QStringLiteral("Name"), QStringLiteral("CariUnvani"), &hata));
    EXPECT_EQ(d.selected()->Name, QStringLiteral("CariUnvani")) << "the selection follows the new name";
    // Undoing the rename has to restore the selection too: it is checked under the old name, not
    // merely for being non-null.
    d.undoStack()->undo();
    EXPECT_NE(r.findObject(QStringLiteral("Unvan")), nullptr);
    EXPECT_EQ(d.selected()->Name, QStringLiteral("Unvan"));
}

TEST(Designer, InsertDeleteAndBandsAreUndoSteps) {
    Report r;
    OrnekTasarim(r);
    ReportDesigner d(&r);
    Band* veri = r.findBand(QStringLiteral("Veri"));
    // The loop stops at the first class that can't be inserted, and the failure names it. A class
    // missing from the designer's factory is caught here.
    for (const char* sinif : {"Text", "Picture", "Line", "Shape", "Barcode", "QRCode", "CheckBox"})
        ASSERT_NE(d.insertView(QString::fromLatin1(sinif), veri, {60, 1}), nullptr) << sinif;
    // The seven inserted views plus Unvan, which the sample design already had.
    EXPECT_EQ(veri->objects().size(), 8u);
    // An inserted view gets its class name and a free number, so the first Text becomes Text1. The
    // delete and undo checks below look it up by that name.
    EXPECT_NE(r.findObject(QStringLiteral("Text1")), nullptr);
    // An unknown class gives null and a message, and adds no view.
    EXPECT_EQ(d.insertView(QStringLiteral("Yok"), veri, {0, 0}), nullptr);
    EXPECT_FALSE(d.lastMessage().isEmpty());

    Band* ozet = d.insertBand(BandKind::ReportSummary);
    ASSERT_NE(ozet, nullptr);
    EXPECT_EQ(d.selected(), ozet);
    // The new band is already selected, so no select call is needed before the resize. The height
    // of 15 means that it started at 10 mm and grew by 5.
    EXPECT_TRUE(d.resizeSelected(0, 5));
    EXPECT_DOUBLE_EQ(static_cast<Band*>(r.findObject(ozet->Name))->Height, 15);
    d.select(r.findObject(QStringLiteral("Text1")));
    EXPECT_TRUE(d.deleteSelected());
    EXPECT_EQ(r.findObject(QStringLiteral("Text1")), nullptr);
    d.undoStack()->undo();
    EXPECT_NE(r.findObject(QStringLiteral("Text1")), nullptr) << "the deleted view is back";
    // Everything is taken back in reverse order: the resize, the summary band and the seven
    // inserts. The deletion was undone just above.
    while (d.undoStack()->canUndo())
        d.undoStack()->undo();
    // The yardstick is a design built afresh, so names, order and sizes all have to return to
    // their starting values, not merely the number of objects.
    Report ilk;
    OrnekTasarim(ilk);
    EXPECT_EQ(r.saveToXml(), ilk.saveToXml()) << "every step undone: the design as it was";
}

TEST(Designer, DataTreeOffersFieldsVariablesAndFunctionsAndAFieldDropsAsText) {
    UserDataSet cari;
    cari.UserName = QStringLiteral("Cari");
    cari.Fields = {QStringLiteral("KODU"), QStringLiteral("UNVANI")};
    Report r;
    OrnekTasarim(r);
    // cari is declared before the report, so it is destroyed after it and stays valid as long as
    // the report can refer to it.
    r.dataSets().add(&cari);
    r.variables().setValue(QStringLiteral("FirmaAdi"), QStringLiteral("Çağlar Ticaret Ltd. Şti."));
    r.addFunction(QStringLiteral("function Yaziyla(Tutar: Extended): String"), QStringLiteral("Kavlor"),
                  QStringLiteral("Tutarı yazıyla verir."));
    ReportDesigner d(&r);
    QStringList ifadeler;
    // A std::function is needed because the lambda calls itself, which it does through the
    // captured reference to gez.
    std::function<void(QTreeWidgetItem*)> gez = [&](QTreeWidgetItem* it) {
        // The expression to insert is kept under the user role, apart from the caption. Items
        // without one, such as plain headings, are skipped, but their children are still visited.
        const QString e = it->data(0, Qt::UserRole).toString();
        if (!e.isEmpty()) ifadeler << e;
        for (int i = 0; i < it->childCount(); ++i)
            gez(it->child(i));
    };
    for (int i = 0; i < d.dataTree()->topLevelItemCount(); ++i)
        gez(d.dataTree()->topLevelItem(i));
    EXPECT_TRUE(ifadeler.contains(QStringLiteral("[Cari.\"UNVANI\"]")));
    EXPECT_TRUE(ifadeler.contains(QStringLiteral("[FirmaAdi]")));
    // A user function is offered with its parameter names and without types: "Yaziyla(Tutar:
    // Extended): String" becomes "[Yaziyla(Tutar)]".
    EXPECT_TRUE(ifadeler.contains(QStringLiteral("[Yaziyla(Tutar)]")));
    // IIF was not added by this test, so it shows that the built-in functions are in the tree as
    // well.
    EXPECT_TRUE(ifadeler.contains(QStringLiteral("[IIF()]")));

    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    DesignCanvas* c = d.canvas();
    const QRectF alan = c->bandRect(r.findBand(QStringLiteral("Veri")));
    // The events hold a plain pointer to the mime data, so it has to outlive both of them.
    QMimeData mime;
    mime.setData(QStringLiteral("application/x-kavlor-report-expression"), QByteArray("[Cari.\"KODU\"]"));
    // The drop point is 100 mm right and 2 mm down from the band's corner, turned into canvas
    // pixels with the current scale.
    const QPointF yer = alan.topLeft() + QPointF(100 * c->scale(), 2 * c->scale());
    // No real drag runs here. The two events are made by hand and sent directly, and because
    // sendEvent returns after delivery, the result can be checked on the next line.
    QDragEnterEvent giris(yer.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(c, &giris);
    ASSERT_TRUE(giris.isAccepted()) << "the canvas takes the tree's expressions";
    QDropEvent drop(yer, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(c, &drop);
    // The dropped view ends up selected, which is how the test gets at it without knowing its
    // generated name. The cast also proves that a field becomes a text view.
    auto* yeni = dynamic_cast<TextView*>(d.selected());
    ASSERT_NE(yeni, nullptr);
    EXPECT_EQ(yeni->Text, QStringLiteral("[Cari.\"KODU\"]"));
    // The tolerance leaves room for about a tenth of a millimetre lost between pixels and the
    // view's position.
    EXPECT_NEAR(yeni->Left, 100, 0.11);
    EXPECT_EQ(d.undoStack()->count(), 1) << "a drop is one step";
    // The data set is taken out by hand while both objects are still alive.
    r.dataSets().remove(&cari);
}

TEST(Designer, ExpressionEditorChecksEveryBracket) {
    const struct {
        const char* metin;
        bool gecerli;
    } durumlar[] = {
        {"Sayın [Cari.\"UNVANI\"],", true},
        {"[IIF(1 > 0, 'Borç', 'Alacak')]", true},
        {"Toplam: [SUM(<Veri.\"TUTAR\">)", false}, // the bracket never ends
        {"[1 +]", false},
        {"düz metin", true},
    };
    // checkText returns an empty string for a valid text and a message otherwise. Text without
    // brackets is valid, since there is nothing in it to evaluate.
    for (const auto& d : durumlar)
        EXPECT_EQ(ExpressionEditor::checkText(QString::fromUtf8(d.metin)).isEmpty(), d.gecerli) << d.metin;

    ExpressionEditor e(QStringLiteral("[1 +]"));
    EXPECT_FALSE(e.check());
    // The same editor is used for the bad and the good text, so the later checks also show that a
    // new check replaces the old message.
    EXPECT_NE(e.message(), QStringLiteral("İfade geçerli."));
    e.setText(QStringLiteral("[2 * 3]"));
    EXPECT_TRUE(e.check());
    EXPECT_EQ(e.message(), QStringLiteral("İfade geçerli."));
}

TEST(Designer, FreedWithUndoStepsTellsNothingToItsHalfGonePart) {
    Report r;
    OrnekTasarim(r);
    // The designer is made on the heap so that the test chooses when it goes. The report stays on
    // the stack and outlives it.
    auto* d = new ReportDesigner(&r);
    d->select(r.findObject(QStringLiteral("Unvan")));
    QString hata;
    ASSERT_TRUE(d->setSelectedProperty(QStringLiteral("Name"), QStringLiteral("CariUnvani"), &hata));
    // There has to be a step on the stack, otherwise clearing it would change nothing and send no
    // signals, and the deletion below would prove nothing.
    ASSERT_EQ(d->undoStack()->index(), 1);
    // The undo stack goes with the designer's children and is cleared as it goes: under the
    // sanitizers a call into the half-destroyed designer is reported here.
    delete d;
}
