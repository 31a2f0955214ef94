/*
 * Shows a report's first page on a canvas where bands and views can be added, dragged, resized and
 * edited, next to a data tree and a property table. The report itself is the shared state. A
 * change takes its XML first, alters the components directly, then pushes the XML of both sides as
 * one undo step, and undoing loads the older XML back. The selection is held as a name and looked
 * up when needed, so it can be found again after such a load. The canvas works in millimetres and
 * turns them into pixels through one scale. An expression editor checks texts before accepting
 * them, and designReport runs the window until it closes.
 */
#include "platform/report/ui/Designer.h"

#include "platform/report/Expression.h"
#include "platform/report/ui/PreviewWidget.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QEventLoop>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>
#include <cmath>

namespace report {

namespace {

// The dragged text of the data tree: what a new text view holds when it is dropped.
const char* const DataMime = "application/x-kavlor-report-expression";

// Millimetres kept to a tenth, so that moved views stay tidy in the design file.
double tenth(double mm) {
    // 12.34 becomes 123.4, rounds to 123 and gives 12.3; 12.36 gives 12.4.
    return std::round(mm * 10.0) / 10.0;
}

// Stands in for the content of views the canvas does not draw in their own look. The canvas calls
// it for what is neither line, shape nor text.
QString viewCaption(const ReportView* v) {
    if (auto* t = dynamic_cast<const TextView*>(v)) return t->Text;
    if (auto* b = dynamic_cast<const BarcodeView*>(v)) return QStringLiteral("▮▯▮ ") + b->Text;
    if (auto* q = dynamic_cast<const QRCodeView*>(v)) return QStringLiteral("QR ") + q->Text;
    if (dynamic_cast<const PictureView*>(v)) return QStringLiteral("Resim");
    if (auto* c = dynamic_cast<const CheckBoxView*>(v))
        return c->Checked ? QStringLiteral("☑") : QStringLiteral("☐");
    // Kinds without a case above, such as lines and shapes, have no caption.
    return {};
}

// The views the toolbar offers, with their Turkish names.
const std::pair<const char*, const char*> ViewKinds[] = {
    {"Text", "Metin"},     {"Picture", "Resim"}, {"Line", "Çizgi"},           {"Shape", "Şekil"},
    {"Barcode", "Barkod"}, {"QRCode", "QR Kod"}, {"CheckBox", "Onay Kutusu"},
};

// The data tree: its items carry the expression a drag takes along.
class DataTree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    QStringList mimeTypes() const override { return {QString::fromLatin1(DataMime)}; }
    // Only the first dragged item counts. Group nodes and data set nodes carry no expression, so
    // they give nullptr, and Qt then starts no drag.
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override {
        if (items.isEmpty()) return nullptr;
        const QString expr = items.first()->data(0, Qt::UserRole).toString();
        if (expr.isEmpty()) return nullptr;
        auto* m = new QMimeData;
        m->setData(QString::fromLatin1(DataMime), expr.toUtf8());
        // The plain text lets ordinary text fields take the expression too; the canvas itself
        // accepts the private format.
        m->setText(expr);
        return m;
    }
};

} // namespace

// One undo step: the whole design before and after, with the selection of each side.
class DesignSnapshot : public QUndoCommand {
public:
    // Selections are kept as names, not pointers, because a step may be undone after the
    // components it concerned have been replaced by a load.
    DesignSnapshot(ReportDesigner* d, QByteArray before, QByteArray after, QString selBefore,
                   QString selAfter, const QString& text)
        : QUndoCommand(text), fD(d), fBefore(std::move(before)), fAfter(std::move(after)),
          fSelBefore(std::move(selBefore)), fSelAfter(std::move(selAfter)) {}
    // The design has to be restored before the name is looked up, since the object to select may
    // exist only in the older design.
    void undo() override {
        fD->restore(fBefore);
        fD->select(fD->fReport->findObject(fSelBefore));
    }
    void redo() override {
        // QUndoStack::push() calls redo() at once. Without this flag each edit would reload the
        // whole design right after making it.
        if (fFirst) { // the change is already made when the step is pushed
            fFirst = false;
            return;
        }
        fD->restore(fAfter);
        fD->select(fD->fReport->findObject(fSelAfter));
    }

private:
    // Not owned. The undo stack holding this step is a child of the designer, so the designer
    // outlives its steps.
    ReportDesigner* fD;
    QByteArray fBefore, fAfter;
    QString fSelBefore, fSelAfter;
    bool fFirst = true;
};

// =============================================================================================
// The designer window.

ReportDesigner::ReportDesigner(Report* report, QWidget* parent) : QMainWindow(parent), fReport(report) {
    setWindowTitle(QStringLiteral("Rapor Tasarımı"));
    fUndo = new QUndoStack(this);
    // Done before the canvas is built, because the canvas sizes itself from the first page. The
    // page is added outside the undo stack, so undoing cannot take it away.
    if (fReport->pageCount() == 0) fReport->addPage();
    buildUi();
    fillDataTree();
    fillProperties();
    fUndo->setClean();
    resize(1100, 720);
}

// Destroying the stack clears it, which can emit indexChanged. The slot connected in buildUi would
// then repaint the canvas and emit designChanged on a half-destroyed window.
ReportDesigner::~ReportDesigner() {
    // The undo stack is cleared as it goes, after this designer's own part is gone.
    disconnect(fUndo, nullptr, this, nullptr);
}

// Creates the canvas, tree, table and message label that the other methods use without checking,
// so the constructor has to run it before filling any of them.
void ReportDesigner::buildUi() {
    fCanvas = new DesignCanvas(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(fCanvas);
    // The scroll area leaves the canvas at its own size. That is why changes that can alter the
    // height of the page are followed by an explicit resize to sizeHint().
    scroll->setWidgetResizable(false);
    scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll->setBackgroundRole(QPalette::Dark);
    setCentralWidget(scroll);

    fTree = new DataTree(this);
    fTree->setHeaderHidden(true);
    fTree->setDragEnabled(true);
    fTree->setDragDropMode(QAbstractItemView::DragOnly);
    auto* treeDock = new QDockWidget(QStringLiteral("Veri Ağacı"), this);
    // Qt's saveState() and restoreState() recognise docks and toolbars by object name, so these
    // stay plain ASCII and apart from the visible titles.
    treeDock->setObjectName(QStringLiteral("VeriAgaci"));
    treeDock->setWidget(fTree);
    addDockWidget(Qt::LeftDockWidgetArea, treeDock);

    fProps = new QTableWidget(0, 2, this);
    fProps->setHorizontalHeaderLabels({QStringLiteral("Özellik"), QStringLiteral("Değer")});
    fProps->horizontalHeader()->setStretchLastSection(true);
    fProps->verticalHeader()->hide();
    fProps->verticalHeader()->setDefaultSectionSize(fProps->fontMetrics().height() + 6);
    fProps->setWordWrap(false);
    // cellChanged also fires when code sets an item, not just when the user edits one;
    // fillProperties raises fFilling so that propertyEdited can tell the two apart.
    connect(fProps, &QTableWidget::cellChanged, this, &ReportDesigner::propertyEdited);
    auto* propDock = new QDockWidget(QStringLiteral("Özellikler"), this);
    propDock->setObjectName(QStringLiteral("Ozellikler"));
    propDock->setWidget(fProps);
    addDockWidget(Qt::RightDockWidgetArea, propDock);

    fMessage = new QLabel(this);
    statusBar()->addWidget(fMessage, 1);

    QToolBar* tb = addToolBar(QStringLiteral("Tasarım"));
    tb->setObjectName(QStringLiteral("Tasarim"));
    // Adds a toolbar button and binds its handler to this window, so the connection ends with the
    // window. An empty key sequence leaves the action without a shortcut.
    auto act = [&](const QString& text, const QKeySequence& key, auto fn) {
        QAction* a = tb->addAction(text);
        if (!key.isEmpty()) a->setShortcut(key);
        connect(a, &QAction::triggered, this, fn);
        return a;
    };
    act(QStringLiteral("Aç"), QKeySequence::Open, [this] {
        const QString f = QFileDialog::getOpenFileName(this, QStringLiteral("Tasarım Aç"), fReport->FileName,
                                                       QStringLiteral("Rapor Tasarımı (*.xml *.fr3 *.rpt)"));
        QString e;
        if (!f.isEmpty() && !loadDesign(f, &e)) showMessage(e);
    });
    act(QStringLiteral("Kaydet"), QKeySequence::Save, [this] {
        QString e;
        // A path is asked for only while the design has none. It goes into FileName because
        // saveDesign with an empty path writes there.
        if (fReport->FileName.isEmpty()) {
            const QString f = QFileDialog::getSaveFileName(this, QStringLiteral("Tasarımı Kaydet"), {},
                                                           QStringLiteral("Rapor Tasarımı (*.xml)"));
            if (f.isEmpty()) return;
            fReport->FileName = f;
        }
        if (!saveDesign({}, &e)) showMessage(e);
    });
    tb->addSeparator();
    // Actions made by the stack enable and disable themselves and show the description of the next
    // step, so no code here has to update them.
    QAction* undo = fUndo->createUndoAction(this, QStringLiteral("Geri Al"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = fUndo->createRedoAction(this, QStringLiteral("Yinele"));
    redo->setShortcut(QKeySequence::Redo);
    tb->addAction(undo);
    tb->addAction(redo);
    tb->addSeparator();
    for (const auto& [cls, caption] : ViewKinds) {
        // The class name, not the Turkish caption, goes to insertView, which hands it to
        // createView and builds the new view's name from it.
        const QString c = QString::fromLatin1(cls);
        act(QString::fromUtf8(caption), {}, [this, c] {
            // The target is the selected band, else the band of the selected view, else the first
            // band of the page. A page without bands yields none, and the user is asked to add
            // one.
            Band* b = dynamic_cast<Band*>(selected());
            // The static_cast relies on two things: selected() does not return a page, and a band
            // was already caught by the cast above, so what is left is a view.
            if (!b) b = selected() ? static_cast<ReportView*>(selected())->band() : nullptr;
            if (!b && currentPage() && !currentPage()->bands().empty())
                b = currentPage()->bands().front().get();
            if (!b) {
                showMessage(QStringLiteral("Önce bir bant ekleyiniz."));
                return;
            }
            // The position is in millimetres from the band's top left corner.
            insertView(c, b, {2, 1});
        });
    }
    QToolButton* bandButton = new QToolButton(this);
    bandButton->setText(QStringLiteral("Bant Ekle"));
    bandButton->setPopupMode(QToolButton::InstantPopup);
    auto* bandMenu = new QMenu(bandButton);
    const std::pair<BandKind, const char*> kinds[] = {{BandKind::ReportTitle, "Rapor Başlığı"},
                                                      {BandKind::PageHeader, "Sayfa Başlığı"},
                                                      {BandKind::ColumnHeader, "Sütun Başlığı"},
                                                      {BandKind::GroupHeader, "Grup Başlığı"},
                                                      {BandKind::MasterData, "Ana Veri"},
                                                      {BandKind::DetailData, "Alt Veri"},
                                                      {BandKind::GroupFooter, "Grup Sonu"},
                                                      {BandKind::ColumnFooter, "Sütun Sonu"},
                                                      {BandKind::PageFooter, "Sayfa Sonu"},
                                                      {BandKind::ReportSummary, "Rapor Özeti"},
                                                      {BandKind::Child, "Alt Bant"}};
    for (const auto& [kind, caption] : kinds) {
        // A plain local copy, because C++17 does not let a lambda capture a structured binding.
        const BandKind k = kind;
        connect(bandMenu->addAction(QString::fromUtf8(caption)), &QAction::triggered, this,
                [this, k] { insertBand(k); });
    }
    bandButton->setMenu(bandMenu);
    tb->addWidget(bandButton);
    act(QStringLiteral("Sil"), {}, [this] { deleteSelected(); });
    act(QStringLiteral("İfade"), {}, [this] { editSelectedText(); });
    tb->addSeparator();
    act(QStringLiteral("Önizleme"), QKeySequence(Qt::Key_F5), [this] { preview(); });
    // Push, undo, redo and clearing the stack all come through here, so a finished change repaints
    // the canvas and is announced from one place. A drag in progress is not announced until its
    // step is pushed.
    connect(fUndo, &QUndoStack::indexChanged, this, [this] {
        fCanvas->update();
        emit designChanged();
    });
}

// The designer works on the first page; bands, canvas geometry and page properties all go through
// this. It gives nullptr for a report without pages.
ReportPage* ReportDesigner::currentPage() const {
    return fReport->pageCount() ? fReport->page(0) : nullptr;
}

// Looked up afresh on each call, so the pointer should not be held across a restore. A name that
// no longer exists, or one that belongs to a page, counts as no selection.
ReportComponent* ReportDesigner::selected() const {
    if (fSelectedName.isEmpty()) return nullptr;
    ReportComponent* c = fReport->findObject(fSelectedName);
    return dynamic_cast<ReportPage*>(c) ? nullptr : c;
}

// A page or nullptr clears the selection, and the property table then shows the page. The signal
// is emitted even when the same component is selected again.
void ReportDesigner::select(ReportComponent* component) {
    const QString name = component && !dynamic_cast<ReportPage*>(component) ? component->Name : QString();
    fSelectedName = name;
    fillProperties();
    fCanvas->update();
    emit selectionChanged();
}

// Gives the lowest free number: with Text1 and Text3 in the report, the base "Text" gives Text2.
// Names have to be unique because selection and undo find components by them.
QString ReportDesigner::uniqueName(const QString& base) const {
    for (int i = 1;; ++i) {
        const QString n = base + QString::number(i);
        if (!fReport->findObject(n)) return n;
    }
}

// Must run before the first alteration. There is a single slot for the earlier design, so changes
// cannot be nested: a second call replaces what the first one kept.
void ReportDesigner::beginChange() {
    fBefore = fReport->saveToXml();
}

// Pushes a step only if the XML differs, so a click without movement leaves no empty undo entry.
// The current selection is recorded for both sides; a change that needs a different selection on
// each side pushes its own DesignSnapshot instead.
void ReportDesigner::endChange(const QString& description) {
    const QByteArray after = fReport->saveToXml();
    if (after == fBefore) return;
    fUndo->push(new DesignSnapshot(this, fBefore, after, fSelectedName, fSelectedName, description));
    fillProperties();
    fCanvas->update();
}

// Used by undo, redo and failed property edits. It leaves the selected name and the property table
// alone, so callers refresh those themselves.
void ReportDesigner::restore(const QByteArray& xml) {
    QString e;
    // The path is kept across the load, so undoing a change does not alter where the design is
    // saved.
    const QString file = fReport->FileName;
    if (!fReport->loadFromXml(xml, &e)) showMessage(e);
    fReport->FileName = file;
    fCanvas->updateGeometry();
    // The loaded design may have other bands or heights, and the scroll area will not resize the
    // canvas by itself.
    fCanvas->resize(fCanvas->sizeHint());
    fCanvas->update();
}

// Returns the new view, which the band owns, or nullptr without a band or for an unknown class
// name. In both failures the design and the undo stack are untouched.
ReportView* ReportDesigner::insertView(const QString& className, Band* band, const QPointF& posMm) {
    if (!band) return nullptr;
    std::unique_ptr<ReportView> v = createView(className);
    if (!v) {
        showMessage(QStringLiteral("Bilinmeyen nesne türü: %1").arg(className));
        return nullptr;
    }
    // Taken before the new view becomes the selection, so undoing goes back to what was selected
    // earlier.
    const QString before = fSelectedName;
    beginChange();
    v->Name = uniqueName(className);
    // Negative positions are pulled to the band's edge: x = -3.2 becomes 0, while x = 7.46 becomes
    // 7.5.
    v->Left = tenth(std::max(0.0, posMm.x()));
    v->Top = tenth(std::max(0.0, posMm.y()));
    if (auto* t = dynamic_cast<TextView*>(v.get())) t->Text = QStringLiteral("Metin");
    // A line is drawn from the top left to the bottom right of its rectangle, so zero height makes
    // it horizontal.
    if (className == u"Line") v->Height = 0;
    if (className == u"QRCode") v->Width = v->Height = 20;
    if (className == u"CheckBox") v->Width = v->Height = 5;
    // Ownership moves to the band here and v is empty afterwards; from now on only the returned
    // pointer may be used.
    ReportView* added = band->addObject(std::move(v));
    fSelectedName = added->Name;
    const QByteArray after = fReport->saveToXml();
    // Pushed directly rather than through endChange, because the two sides have different
    // selections: the earlier one for undo, the new view for redo.
    fUndo->push(
        new DesignSnapshot(this, fBefore, after, before, fSelectedName, QStringLiteral("Nesne ekle")));
    select(added);
    fCanvas->resize(fCanvas->sizeHint());
    return added;
}

// Follows the same steps as insertView. The name is built from the band kind's name, and the new
// band becomes the selection. Returns nullptr when there is no page.
Band* ReportDesigner::insertBand(BandKind kind) {
    ReportPage* p = currentPage();
    if (!p) return nullptr;
    const QString before = fSelectedName;
    beginChange();
    Band* b = p->addBand(kind, uniqueName(bandKindName(kind)));
    fSelectedName = b->Name;
    fUndo->push(new DesignSnapshot(this, fBefore, fReport->saveToXml(), before, fSelectedName,
                                   QStringLiteral("Bant ekle")));
    select(b);
    fCanvas->resize(fCanvas->sizeHint());
    return b;
}

// Removes a view from its band or a band from its page. Returns false, pushing no step, when
// nothing is selected or the owner does not remove it.
bool ReportDesigner::deleteSelected() {
    ReportComponent* c = selected();
    if (!c) return false;
    const QString before = fSelectedName;
    beginChange();
    bool ok = false;
    if (auto* v = dynamic_cast<ReportView*>(c))
        ok = v->band() && v->band()->removeObject(v);
    else if (auto* b = dynamic_cast<Band*>(c))
        ok = b->page() && b->page()->removeBand(b);
    if (!ok) return false;
    // From here on c is not used, as the removal may have destroyed it. The step records no
    // selection after the deletion and the old name before it, so undo selects the component
    // again.
    fSelectedName.clear();
    fUndo->push(new DesignSnapshot(this, fBefore, fReport->saveToXml(), before, {}, QStringLiteral("Sil")));
    select(nullptr);
    fCanvas->resize(fCanvas->sizeHint());
    return true;
}

// Moves views only; bands keep their place. True means a view was selected and the distance was
// not zero, even if the edge stopped it: a view at Left 0 moved by -1 stays there and adds no undo
// step.
bool ReportDesigner::moveSelected(double dxMm, double dyMm) {
    auto* v = dynamic_cast<ReportView*>(selected());
    if (!v || (dxMm == 0 && dyMm == 0)) return false;
    beginChange();
    v->Left = tenth(std::max(0.0, v->Left + dxMm));
    v->Top = tenth(std::max(0.0, v->Top + dyMm));
    endChange(QStringLiteral("Taşı"));
    return true;
}

bool ReportDesigner::resizeSelected(double dwMm, double dhMm) {
    ReportComponent* c = selected();
    beginChange();
    if (auto* v = dynamic_cast<ReportView*>(c)) {
        // A view may shrink to zero in either direction, which lines need.
        v->Width = tenth(std::max(0.0, v->Width + dwMm));
        v->Height = tenth(std::max(0.0, v->Height + dhMm));
    } else if (auto* b = dynamic_cast<Band*>(c)) {
        // A band has only a height here, so dwMm is ignored. At least 1 mm is kept: a height of 5
        // changed by -10 gives 1, not -5, and the band stays visible.
        b->Height = tenth(std::max(1.0, b->Height + dhMm));
    } else {
        return false;
    }
    endChange(QStringLiteral("Boyutlandır"));
    fCanvas->resize(fCanvas->sizeHint());
    return true;
}

// Changes one property of the selected component, given as text, in one undo step. On failure the
// design is as before and error, if given, says why; without a selection it returns false and
// leaves error alone.
bool ReportDesigner::setSelectedProperty(const QString& name, const QString& value, QString* error) {
    ReportComponent* c = selected();
    if (!c) return false;
    if (name == u"Name") {
        const QString n = value.trimmed();
        // Another component's name is refused because lookups by name could then find the wrong
        // one. The component's own present name is allowed.
        if (n.isEmpty() || (fReport->findObject(n) && fReport->findObject(n) != c)) {
            if (error)
                *error = QStringLiteral("\"%1\" adı kullanılamaz: boş ya da başka bir nesnenin adı.").arg(n);
            return false;
        }
    }
    // The name before the edit, which undo needs after a rename. Renaming Text1 to Total records
    // Text1 for undo and Total for redo.
    const QString eskiAd = fSelectedName;
    beginChange();
    QString e;
    if (!c->loadProperties(PropertyMap{{name, value}}, &e)) {
        // a half-read value must not stay behind
        restore(fBefore);
        // A failed read without a message of its own still gets an explanation naming the
        // property.
        if (error) *error = e.isEmpty() ? QStringLiteral("%1 değeri okunamadı.").arg(name) : e;
        fillProperties();
        return false;
    }
    // The selection is held by name, so it must follow a rename; otherwise selected() would find
    // nothing and the table would fall back to the page.
    if (name == u"Name") fSelectedName = c->Name;
    const QByteArray after = fReport->saveToXml();
    // Entering the value that is already there changes no XML and adds no step.
    if (after != fBefore) {
        fUndo->push(new DesignSnapshot(this, fBefore, after, eskiAd, fSelectedName,
                                       QStringLiteral("Özellik: %1").arg(name)));
    }
    fillProperties();
    fCanvas->resize(fCanvas->sizeHint());
    fCanvas->update();
    return true;
}

// Undoing back to the last saved state counts as unmodified again, since the stack remembers the
// step at which it was clean.
bool ReportDesigner::isModified() const {
    return !fUndo->isClean();
}

// An empty path means the design's present file. FileName and the clean mark change only after the
// write has succeeded, so a failed save leaves the design modified and bound to its old file.
bool ReportDesigner::saveDesign(const QString& path, QString* error) {
    const QString target = path.isEmpty() ? fReport->FileName : path;
    if (target.isEmpty()) {
        if (error) *error = QStringLiteral("Tasarımın kaydedileceği dosya belirtilmedi.");
        return false;
    }
    if (!fReport->saveToFile(target, error)) return false;
    fReport->FileName = target;
    fUndo->setClean();
    showMessage(QStringLiteral("Tasarım kaydedildi: %1").arg(target));
    return true;
}

bool ReportDesigner::loadDesign(const QString& path, QString* error) {
    // Read into a separate report first, so an unreadable file leaves the open design as it was.
    Report fresh;
    if (!fresh.loadFromFile(path, error)) return false;
    fReport->takeDesign(fresh);
    fReport->FileName = path;
    if (fReport->pageCount() == 0) fReport->addPage();
    // The old steps hold XML of the previous design; undoing one would bring that design back
    // under the new file's name. Clearing also leaves the stack clean.
    fUndo->clear();
    fSelectedName.clear();
    fillDataTree();
    fillProperties();
    fCanvas->resize(fCanvas->sizeHint());
    fCanvas->update();
    return true;
}

// Prepares the report as it is designed now and shows the resulting pages in a window of its own,
// with any errors listed below them. The window deletes itself when closed, so callers must not
// keep the returned pointer beyond that.
QWidget* ReportDesigner::preview() {
    fReport->prepare();
    auto* w = new QWidget(this, Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(QStringLiteral("Önizleme"));
    auto* l = new QVBoxLayout(w);
    auto* pv = new PreviewWidget(w);
    pv->setReport(fReport->prepared());
    l->addWidget(pv);
    if (!fReport->errors().isEmpty()) {
        auto* err = new QLabel(fReport->errors().join(u'\n'), w);
        err->setWordWrap(true);
        l->addWidget(err);
    }
    w->resize(800, 900);
    w->show();
    return w;
}

// Goes through setSelectedProperty, so the edit is one undo step like a change in the property
// table. Returns false for anything but a text view, for a cancelled dialog and for an unchanged
// text.
bool ReportDesigner::editSelectedText() {
    auto* t = dynamic_cast<TextView*>(selected());
    if (!t) return false;
    ExpressionEditor ed(t->Text, fReport, this);
    if (ed.exec() != QDialog::Accepted || ed.text() == t->Text) return false;
    return setSelectedProperty(QStringLiteral("Text"), ed.text());
}

QString ReportDesigner::lastMessage() const {
    return fMessage->text();
}

void ReportDesigner::showMessage(const QString& text) {
    fMessage->setText(text);
}

// Builds the tree of draggable expressions from the report's data sets, variables and functions.
// It shows their state at the time of the call, so it has to run again after another design is
// loaded.
void ReportDesigner::fillDataTree() {
    fTree->clear();
    auto* ds = new QTreeWidgetItem(fTree, {QStringLiteral("Veri Kümeleri")});
    QList<ReportDataSet*> sets = fReport->dataSets().list();
    for (ReportDataSet* g : ReportDataSet::globalList())
        if (g->Enabled && !sets.contains(g) && !g->UserName.isEmpty()) sets << g;
    for (ReportDataSet* s : sets) {
        auto* it = new QTreeWidgetItem(ds, {s->UserName});
        for (const QString& f : s->Fields) {
            auto* fi = new QTreeWidgetItem(it, {f});
            // Field Total of data set Orders becomes [Orders."Total"]. Both parts go into one
            // arg() call, so a percent sign followed by a digit in a name is not taken for a
            // placeholder.
            fi->setData(0, Qt::UserRole, QStringLiteral("[%1.\"%2\"]").arg(s->UserName, f));
        }
    }
    auto* vars = new QTreeWidgetItem(fTree, {QStringLiteral("Değişkenler")});
    for (const Variable& v : fReport->variables().list()) {
        auto* it = new QTreeWidgetItem(vars, {v.Name});
        it->setData(0, Qt::UserRole, QStringLiteral("[%1]").arg(v.Name));
    }
    auto* fns = new QTreeWidgetItem(fTree, {QStringLiteral("Fonksiyonlar")});
    auto* own = new QTreeWidgetItem(fns, {QStringLiteral("Dilin Fonksiyonları")});
    for (const QString& n : builtinFunctionNames()) {
        auto* it = new QTreeWidgetItem(own, {n});
        // The empty parentheses leave the arguments to be filled in after the drop.
        it->setData(0, Qt::UserRole, QStringLiteral("[%1()]").arg(n));
    }
    QMap<QString, QTreeWidgetItem*> categories;
    for (const UserFunction& f : fReport->functions()) {
        const QString cat = f.Category.isEmpty() ? QStringLiteral("Program Fonksiyonları") : f.Category;
        // A reference into the map: a category seen for the first time gives nullptr, and the
        // assignment below stores the new node in the map, so later functions of that category
        // share it.
        QTreeWidgetItem*& parent = categories[cat];
        if (!parent) parent = new QTreeWidgetItem(fns, {cat});
        auto* it = new QTreeWidgetItem(parent, {f.Name});
        it->setToolTip(0, f.Declaration + (f.Description.isEmpty() ? QString() : u'\n' + f.Description));
        // A function Sum with parameters a and b gives [Sum(a, b)], so the user sees which
        // arguments to replace.
        it->setData(0, Qt::UserRole,
                    QStringLiteral("[%1(%2)]").arg(f.Name, f.Params.join(QStringLiteral(", "))));
    }
    ds->setExpanded(true);
    vars->setExpanded(true);
}

// Shows the selected component's properties, or those of the page when nothing is selected. The
// rows are rebuilt from scratch, so item pointers taken earlier are no longer valid.
void ReportDesigner::fillProperties() {
    // Raised for the whole refill; otherwise each item set below would reach propertyEdited as if
    // the user had typed it.
    fFilling = true;
    fProps->setRowCount(0);
    ReportComponent* c = selected();
    if (!c) c = currentPage();
    if (c) {
        PropertyMap props;
        c->saveProperties(props);
        fProps->setRowCount(int(props.size()));
        int r = 0;
        for (auto it = props.cbegin(); it != props.cend(); ++it, ++r) {
            auto* k = new QTableWidgetItem(it.key());
            // Leaving out ItemIsEditable keeps the name column read-only.
            k->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            fProps->setItem(r, 0, k);
            fProps->setItem(r, 1, new QTableWidgetItem(it.value()));
        }
    }
    fFilling = false;
}

// Takes user edits of the value column. With a selection they go to setSelectedProperty, otherwise
// they apply to the page shown in the table. Either way a value that cannot be read is rolled back
// and reported in the status bar.
void ReportDesigner::propertyEdited(int row, int column) {
    if (fFilling || column != 1) return;
    const QString name = fProps->item(row, 0)->text();
    const QString value = fProps->item(row, 1)->text();
    if (!selected()) {
        // the page itself: its properties are a change of their own
        ReportPage* p = currentPage();
        beginChange();
        QString e;
        if (!p->loadProperties(PropertyMap{{name, value}}, &e)) {
            restore(fBefore);
            showMessage(e);
        } else {
            endChange(QStringLiteral("Sayfa: %1").arg(name));
        }
        // Queued so that the refill runs after the table has finished its own handling of the
        // edit. After a failed read this is what puts the old value back, as restore does not
        // touch the table.
        QMetaObject::invokeMethod(
            this, [this] { fillProperties(); }, Qt::QueuedConnection);
        return;
    }
    QString e;
    if (!setSelectedProperty(name, value, &e)) showMessage(e);
}

// =============================================================================================
// The canvas.

DesignCanvas::DesignCanvas(ReportDesigner* designer) : QWidget(designer), fDesigner(designer) {
    // Lets the canvas take the keyboard by click or Tab, without which the arrow, Delete and Enter
    // keys would not arrive.
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xC8, 0xCC, 0xD2));
    setPalette(p);
    resize(sizeHint());
}

void DesignCanvas::setZoom(double z) {
    // Zoom stays between a quarter and four times; the lower limit also keeps scale() above zero,
    // which other methods divide by.
    fZoom = std::clamp(z, 0.25, 4.0);
    resize(sizeHint());
    update();
}

// Pixels per millimetre at the present zoom. Painting, hit testing and dragging all convert with
// it, so they agree with each other.
double DesignCanvas::scale() const {
    return PixelsPerMm * fZoom;
}

// The page with 10 mm around it. Caption strips and gaps are added to the band heights, so a full
// design can be taller than its paper; a shorter one still shows the whole sheet. A 210 mm wide
// page gives a canvas of 230 mm times the scale.
QSize DesignCanvas::sizeHint() const {
    const ReportPage* p = fDesigner->currentPage();
    const double w = p ? p->PaperWidth : 210;
    double h = p ? p->TopMargin + p->BottomMargin : 20;
    if (p)
        for (const auto& b : p->bands())
            h += CaptionMm + b->Height + GapMm;
    h = std::max(h, p ? p->PaperHeight : 297.0);
    return QSize(int(std::ceil((w + 20) * scale())), int(std::ceil((h + 20) * scale())));
}

// The pixel rectangle of a band's body, without the caption strip above it. Bands are stacked in
// list order, each taking caption, height and gap. With a top margin of 10 and a first band 20
// high, its body starts at 20 + CaptionMm and the next one at 40 + 2 * CaptionMm + GapMm, before
// scaling. A band that is not on the page gives an empty rectangle.
QRectF DesignCanvas::bandRect(const Band* band) const {
    const ReportPage* p = fDesigner->currentPage();
    if (!p || !band) return {};
    const double s = scale();
    double y = 10 + p->TopMargin;
    for (const auto& b : p->bands()) {
        y += CaptionMm;
        if (b.get() == band)
            return QRectF((10 + p->LeftMargin) * s, y * s, p->contentWidth() * s, b->Height * s);
        y += b->Height + GapMm;
    }
    return {};
}

// Left and Top are relative to the band's body, so a view moves along when bands above it grow.
QRectF DesignCanvas::viewRect(const ReportView* v) const {
    const QRectF b = bandRect(v->band());
    const double s = scale();
    return QRectF(b.left() + v->Left * s, b.top() + v->Top * s, v->Width * s, v->Height * s);
}

// The caption strip counts as part of its band, while the gap below belongs to none. posMm is
// written only when a band is found.
Band* DesignCanvas::bandAt(const QPointF& pt, QPointF* posMm) const {
    const ReportPage* p = fDesigner->currentPage();
    if (!p) return nullptr;
    const double s = scale();
    for (const auto& b : p->bands()) {
        const QRectF r = bandRect(b.get());
        const QRectF withCaption = r.adjusted(0, -CaptionMm * s, 0, 0);
        if (withCaption.contains(pt)) {
            // A point in the caption would lie above the body and give a negative y; it is taken
            // as the band's top edge instead.
            if (posMm) *posMm = QPointF((pt.x() - r.left()) / s, std::max(0.0, (pt.y() - r.top()) / s));
            return b.get();
        }
    }
    return nullptr;
}

// Finds the view under the point, else the band, else nullptr. Views are looked for only in the
// band at that point, which matches the painting, where views are clipped to their band.
ReportComponent* DesignCanvas::componentAt(const QPointF& pt) const {
    Band* b = bandAt(pt);
    if (!b) return nullptr;
    // the topmost view first (later views paint over earlier ones)
    for (auto it = b->objects().rbegin(); it != b->objects().rend(); ++it) {
        // Two extra pixels on each side make thin views reachable: a horizontal line has no height
        // and could otherwise hardly be hit.
        const QRectF r = viewRect(it->get()).adjusted(-2, -2, 2, 2);
        if (r.contains(pt)) return it->get();
    }
    return b;
}

void DesignCanvas::paintEvent(QPaintEvent*) {
    QPainter g(this);
    const ReportPage* p = fDesigner->currentPage();
    if (!p) return;
    const double s = scale();
    // The height comes from sizeHint(), less the 20 mm around the sheet, so the white sheet
    // stretches with the bands when they need more room than the paper has.
    const QRectF paper(10 * s, 10 * s, p->PaperWidth * s, (sizeHint().height() / s - 20) * s);
    g.fillRect(paper.translated(3, 3), QColor(0, 0, 0, 60));
    g.fillRect(paper, Qt::white);
    g.setPen(QPen(QColor(0xB0, 0xB8, 0xC4), 1, Qt::DotLine));
    g.drawRect(QRectF((10 + p->LeftMargin) * s, (10 + p->TopMargin) * s, p->contentWidth() * s,
                      paper.height() - (p->TopMargin + p->BottomMargin) * s));
    const ReportComponent* sel = fDesigner->selected();
    QFont capFont = font();
    // The captions follow the zoom but stay readable: at zoom 0.5, 3.75 points would result and 6
    // are used.
    capFont.setPointSizeF(std::max(6.0, 7.5 * fZoom));
    for (const auto& b : p->bands()) {
        const QRectF r = bandRect(b.get());
        const QRectF cap(r.left(), r.top() - CaptionMm * s, r.width(), CaptionMm * s);
        g.fillRect(cap, sel == b.get() ? QColor(0xC5, 0xD9, 0xF1) : QColor(0xE4, 0xE9, 0xF0));
        g.setPen(QColor(0x44, 0x4C, 0x58));
        g.setFont(capFont);
        QString caption = b->Name + QStringLiteral("  (") + bandKindName(b->Kind) + u')';
        if (!b->DataSetName.isEmpty()) caption += QStringLiteral(" : ") + b->DataSetName;
        g.drawText(cap.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, caption);
        g.setPen(QPen(QColor(0xD0, 0xD6, 0xDE), 1));
        g.drawLine(r.bottomLeft(), r.bottomRight());
        g.save();
        // Cuts off what sticks out of the band, with one pixel to spare so that frames on the edge
        // stay visible. The surrounding save and restore keep the clip from reaching the next
        // band's caption.
        g.setClipRect(r.adjusted(-1, -1, 1, 1));
        for (const auto& v : b->objects()) {
            const QRectF vr = viewRect(v.get());
            if (v->FillColor.alpha() > 0) g.fillRect(vr, v->FillColor);
            if (auto* line = dynamic_cast<const LineView*>(v.get())) {
                // At least one pixel, so that fine lines do not fade away at low zoom.
                g.setPen(QPen(line->LineColor, std::max(1.0, line->LineWidthMm * s)));
                g.drawLine(vr.topLeft(), vr.bottomRight());
            } else if (auto* shape = dynamic_cast<const ShapeView*>(v.get())) {
                g.setPen(QPen(shape->LineColor, std::max(1.0, shape->LineWidthMm * s)));
                g.setBrush(Qt::NoBrush);
                if (shape->Shape == ShapeKind::Ellipse)
                    g.drawEllipse(vr);
                else
                    g.drawRect(vr);
            } else {
                // A dashed outline shows the extent of views that may have no frame of their own
                // or no content yet.
                g.setPen(QPen(QColor(0x9A, 0xA4, 0xB2), 1, Qt::DashLine));
                g.setBrush(Qt::NoBrush);
                g.drawRect(vr);
                if (auto* t = dynamic_cast<const TextView*>(v.get())) {
                    QFont f = t->Font;
                    // A copy is scaled for the screen; the view's own font keeps its size.
                    f.setPointSizeF(std::max(4.0, f.pointSizeF() * fZoom));
                    g.setFont(f);
                    g.setPen(t->TextColor);
                    g.drawText(vr.adjusted(1, 0, -1, 0),
                               int(t->Alignment) | (t->WordWrap ? Qt::TextWordWrap : 0), t->Text);
                } else {
                    g.setFont(capFont);
                    g.setPen(QColor(0x50, 0x58, 0x66));
                    g.drawText(vr, Qt::AlignCenter, viewCaption(v.get()));
                }
            }
            if (v->Frame.any()) {
                g.setPen(QPen(v->Frame.Color, std::max(1.0, v->Frame.WidthMm * s)));
                if (v->Frame.Left) g.drawLine(vr.topLeft(), vr.bottomLeft());
                if (v->Frame.Top) g.drawLine(vr.topLeft(), vr.topRight());
                if (v->Frame.Right) g.drawLine(vr.topRight(), vr.bottomRight());
                if (v->Frame.Bottom) g.drawLine(vr.bottomLeft(), vr.bottomRight());
            }
            // Drawn after the view's content and frame so that it stays visible. The handle is a 6
            // pixel square centred on the bottom right corner, where mousePressEvent starts a
            // resize.
            if (sel == v.get()) {
                g.setPen(QPen(palette().color(QPalette::Highlight), 1));
                g.setBrush(Qt::NoBrush);
                g.drawRect(vr.adjusted(-1, -1, 1, 1));
                g.setBrush(palette().color(QPalette::Highlight));
                g.drawRect(QRectF(vr.right() - 3, vr.bottom() - 3, 6, 6)); // the resize handle
                g.setBrush(Qt::NoBrush);
            }
        }
        g.restore();
    }
}

// Selects what is under the mouse and, on a view, starts a drag: a resize within 5 pixels of the
// bottom right corner in both directions, a move elsewhere. Pressing on a band only selects it.
void DesignCanvas::mousePressEvent(QMouseEvent* e) {
    setFocus();
    fDrag = Drag::None;
    if (e->button() != Qt::LeftButton) return;
    ReportComponent* c = componentAt(e->position());
    fDesigner->select(c);
    if (auto* v = dynamic_cast<ReportView*>(c)) {
        const QRectF r = viewRect(v);
        const QPointF corner = r.bottomRight();
        fDrag =
            (std::abs(e->position().x() - corner.x()) <= 5 && std::abs(e->position().y() - corner.y()) <= 5)
                ? Drag::Resize
                : Drag::Move;
        fPressPos = e->position();
        // The rectangle in millimetres at the press; every later mouse position is measured
        // against it, so rounding does not add up during the drag.
        fStartRect = v->rect();
        // Keeps the design as it was before the drag. mouseReleaseEvent closes the change, so the
        // whole drag is one undo step.
        fDesigner->beginChange();
    }
}

void DesignCanvas::mouseMoveEvent(QMouseEvent* e) {
    auto* v = dynamic_cast<ReportView*>(fDesigner->selected());
    if (fDrag == Drag::None || !v) {
        ReportComponent* c = componentAt(e->position());
        auto* hv = dynamic_cast<ReportView*>(c);
        const bool corner = hv && hv == fDesigner->selected() &&
                            (viewRect(hv).bottomRight() - e->position()).manhattanLength() <= 8;
        setCursor(corner ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
        return;
    }
    // the mouse moves on a half-millimetre grid, keeping what the keys placed finer
    QPointF d = (e->position() - fPressPos) / scale();
    // The distance is rounded, not the position. A view at 12.3 dragged by 3.14 mm moves by 3.0 to
    // 15.3 and keeps its odd tenths.
    d = QPointF(std::round(d.x() / MouseGridMm) * MouseGridMm, std::round(d.y() / MouseGridMm) * MouseGridMm);
    if (fDrag == Drag::Move) {
        // The view is altered directly to follow the mouse, without an undo step; clamping at zero
        // keeps it from leaving the band to the left or top.
        v->Left = tenth(std::max(0.0, fStartRect.left() + d.x()));
        v->Top = tenth(std::max(0.0, fStartRect.top() + d.y()));
    } else {
        v->Width = tenth(std::max(0.0, fStartRect.width() + d.x()));
        v->Height = tenth(std::max(0.0, fStartRect.height() + d.y()));
    }
    update();
}

void DesignCanvas::mouseReleaseEvent(QMouseEvent* e) {
    if (fDrag != Drag::None && e->button() == Qt::LeftButton) {
        const Drag d = fDrag;
        // The drag is over before the step is pushed, so anything reacting to the push finds the
        // canvas idle.
        fDrag = Drag::None;
        fDesigner->endChange(d == Drag::Move ? QStringLiteral("Taşı") : QStringLiteral("Boyutlandır"));
    }
}

void DesignCanvas::mouseDoubleClickEvent(QMouseEvent* e) {
    // The first click of the double click has already selected the text view, so editSelectedText
    // works on the one under the mouse.
    if (dynamic_cast<TextView*>(componentAt(e->position()))) fDesigner->editSelectedText();
}

// Arrow keys move the selected view by KeyStepMm, or by a tenth of it with Ctrl for fine
// placement. With Shift they resize instead: Right and Down enlarge, Left and Up shrink. Each key
// press that changes something is its own undo step.
void DesignCanvas::keyPressEvent(QKeyEvent* e) {
    const double step =
        (e->modifiers() & Qt::ControlModifier) ? ReportDesigner::KeyStepMm / 10 : ReportDesigner::KeyStepMm;
    const bool resize = e->modifiers() & Qt::ShiftModifier;
    double dx = 0, dy = 0;
    switch (e->key()) {
    case Qt::Key_Left:
        dx = -step;
        break;
    case Qt::Key_Right:
        dx = step;
        break;
    case Qt::Key_Up:
        dy = -step;
        break;
    case Qt::Key_Down:
        dy = step;
        break;
    case Qt::Key_Delete:
        fDesigner->deleteSelected();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        fDesigner->editSelectedText();
        return;
    default:
        // Passed on so that keys the canvas does not use can still reach its parents.
        QWidget::keyPressEvent(e);
        return;
    }
    if (resize)
        fDesigner->resizeSelected(dx, dy);
    else
        fDesigner->moveSelected(dx, dy);
}

void DesignCanvas::dragEnterEvent(QDragEnterEvent* e) {
    // Only drags from the data tree carry this format. Qt sends no move or drop events to a widget
    // that did not accept the enter.
    if (e->mimeData()->hasFormat(QString::fromLatin1(DataMime))) e->acceptProposedAction();
}

// Accepting follows the mouse, so the cursor shows that nothing can be dropped in the gaps or
// margins.
void DesignCanvas::dragMoveEvent(QDragMoveEvent* e) {
    if (bandAt(e->position()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void DesignCanvas::dropEvent(QDropEvent* e) {
    QPointF pos;
    Band* b = bandAt(e->position(), &pos);
    if (!b) return;
    const QString expr = QString::fromUtf8(e->mimeData()->data(QString::fromLatin1(DataMime)));
    if (expr.isEmpty()) return;
    // one undo step: a new text view holding the dropped expression
    fDesigner->beginChange();
    auto v = std::make_unique<TextView>();
    v->Name = fDesigner->uniqueName(QStringLiteral("Text"));
    // No clamping is needed: the point lies inside the band, and bandAt has already raised a
    // negative y to zero.
    v->Left = tenth(pos.x());
    v->Top = tenth(pos.y());
    v->Width = 30;
    v->Text = expr;
    ReportView* added = b->addObject(std::move(v));
    // Set before endChange, which records this name for both sides. After an undo the view no
    // longer exists, its name finds nothing and the selection is cleared.
    fDesigner->fSelectedName = added->Name;
    fDesigner->endChange(QStringLiteral("Alan bırak"));
    fDesigner->select(added);
    e->acceptProposedAction();
}

// =============================================================================================
// The expression editor.

ExpressionEditor::ExpressionEditor(const QString& text, Report* report, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("İfade Düzenleyici"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(
        QStringLiteral(
            "Köşeli ayraç içindeki kısımlar yazdırılırken hesaplanır: [Veri.\"ALAN\"], [Değişken], "
            "[FONKSIYON(…)]."),
        this));
    fEdit = new QPlainTextEdit(text, this);
    l->addWidget(fEdit, 1);
    // Without a report the editor still works and just lacks the list of program functions.
    if (report) {
        auto* fns = new QLabel(this);
        QStringList names;
        for (const UserFunction& f : report->functions())
            names << f.Name;
        fns->setText(QStringLiteral("Program fonksiyonları: ") + names.join(QStringLiteral(", ")));
        fns->setWordWrap(true);
        l->addWidget(fns);
    }
    fMessage = new QLabel(this);
    fMessage->setWordWrap(true);
    l->addWidget(fMessage);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tamam"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Vazgeç"));
    QPushButton* checkButton = buttons->addButton(QStringLiteral("Kontrol Et"), QDialogButtonBox::ActionRole);
    // This button has the action role, so it shows the result of the check without closing the
    // dialog.
    connect(checkButton, &QPushButton::clicked, this, [this] { check(); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // The dialog closes only with a text that passes the check; otherwise it stays open with
        // the error shown, so a caller that sees Accepted has a checked text.
        if (check()) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(buttons);
    resize(560, 320);
}

QString ExpressionEditor::text() const {
    return fEdit->toPlainText();
}

void ExpressionEditor::setText(const QString& text) {
    fEdit->setPlainText(text);
}

// Compiles the text as a template and returns the first problem in reading order, or an empty
// string if there is none. A piece may fail in two ways: it carries an error itself, or it holds
// an expression that is not valid, which is then named in the message.
QString ExpressionEditor::checkText(const QString& text) {
    const TextTemplate t = TextTemplate::compile(text, true);
    for (const TextTemplate::Segment& s : t.segments()) {
        if (!s.error.isEmpty()) return s.error;
        if (s.expr && !s.expr->isValid())
            return QStringLiteral("[%1]: %2").arg(s.expr->text(), s.expr->error());
    }
    return {};
}

// The result stays in the message label, so message() gives the outcome of the latest check.
bool ExpressionEditor::check() {
    const QString e = checkText(text());
    fMessage->setText(e.isEmpty() ? QStringLiteral("İfade geçerli.") : e);
    return e.isEmpty();
}

QString ExpressionEditor::message() const {
    return fMessage->text();
}

void ReportDesigner::closeEvent(QCloseEvent* e) {
    // The base class decides first whether the window may close; closed() must not go out for a
    // refused close, as designReport ends its loop on it.
    QMainWindow::closeEvent(e);
    if (e->isAccepted()) emit closed();
}

// Blocks until the designer is closed, working directly on the caller's report, so edits remain in
// it whether or not they were written to a file.
bool designReport(Report& report, QWidget* parent) {
    ReportDesigner d(&report, parent);
    d.setWindowModality(Qt::ApplicationModal);
    bool saved = false;
    QObject::connect(d.undoStack(), &QUndoStack::cleanChanged, &d, [&](bool clean) {
        if (clean) saved = true;
    });
    // A QMainWindow has no exec() as dialogs do, so a local event loop does the waiting. It is
    // connected before the window is shown, so the close cannot be missed.
    QEventLoop loop;
    QObject::connect(&d, &ReportDesigner::closed, &loop, &QEventLoop::quit);
    d.show();
    loop.exec();
    return saved;
}

} // namespace report
