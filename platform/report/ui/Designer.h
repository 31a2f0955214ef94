#pragma once
// The visual designer of report designs: the page with its bands and views on a canvas (select,
// move and resize with the mouse and the keys), a property panel, the data tree of datasets,
// fields, variables and functions to drag onto the page, an expression editor that checks what
// is typed, undo and redo, saving, loading and a preview. It edits the report it is given in
// place; every change is one step of the undo stack.
#include "platform/report/Report.h"

#include <QDialog>
#include <QMainWindow>
#include <QPointF>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QTableWidget;
class QTreeWidget;
class QUndoStack;

namespace report {

class DesignCanvas;

class ReportDesigner : public QMainWindow {
    Q_OBJECT
public:
    // The report is not owned and must outlive the designer.
    explicit ReportDesigner(Report* report, QWidget* parent = nullptr);
    ~ReportDesigner() override;

    Report* report() const { return fReport; }
    ReportPage* currentPage() const;

    // ---- selection: a band or a view of the current page, or none
    ReportComponent* selected() const;
    void select(ReportComponent* component);

    // ---- editing (each a step of the undo stack; false when nothing changed)
    // A new view of the class ("Text", "Picture", "Line", "Shape", "Barcode", "QRCode",
    // "CheckBox") in the band at the place given in millimetres.
    ReportView* insertView(const QString& className, Band* band, const QPointF& posMm);
    Band* insertBand(BandKind kind);
    bool deleteSelected();
    bool moveSelected(double dxMm, double dyMm);
    bool resizeSelected(double dwMm, double dhMm);
    // Sets one design-file property of the selection; a value it cannot take changes nothing and
    // tells why in *error.
    bool setSelectedProperty(const QString& name, const QString& value, QString* error = nullptr);
    // A change made by the caller between the two calls becomes one undo step.
    void beginChange();
    void endChange(const QString& description);

    QUndoStack* undoStack() const { return fUndo; }
    bool isModified() const;

    // ---- files; an empty path: the report's file name
    bool saveDesign(const QString& path = {}, QString* error = nullptr);
    bool loadDesign(const QString& path, QString* error = nullptr);
    // Prepares the report and shows the pages in a window of their own (not modal).
    QWidget* preview();
    // Opens the expression editor on the selected text view's text; true when it was changed.
    bool editSelectedText();

    // ---- the parts, for tests
    DesignCanvas* canvas() const { return fCanvas; }
    QTreeWidget* dataTree() const { return fTree; }
    QTableWidget* propertyTable() const { return fProps; }
    QString lastMessage() const;

    // Millimetres of a move by one arrow key (Ctrl: a tenth of it).
    static constexpr double KeyStepMm = 1.0;

signals:
    void selectionChanged();
    void designChanged();
    void closed();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    friend class DesignCanvas;
    friend class DesignSnapshot;
    void buildUi();
    void fillDataTree();
    void fillProperties();
    void propertyEdited(int row, int column);
    void restore(const QByteArray& xml);
    void showMessage(const QString& text);
    QString uniqueName(const QString& base) const;
    QString selectedName() const { return fSelectedName; }

    Report* fReport;
    DesignCanvas* fCanvas = nullptr;
    QTreeWidget* fTree = nullptr;
    QTableWidget* fProps = nullptr;
    QLabel* fMessage = nullptr;
    QUndoStack* fUndo = nullptr;
    QString fSelectedName;
    QByteArray fBefore; // the design when the open change began
    bool fFilling = false;
};

// The page of a report drawn at a zoom, bands stacked under captions of their own.
class DesignCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DesignCanvas(ReportDesigner* designer);

    double zoom() const { return fZoom; }
    void setZoom(double z);
    // Pixels per millimetre at the zoom.
    double scale() const;
    // Where a band's area (below its caption) begins and where a view sits, in canvas pixels.
    QRectF bandRect(const Band* band) const;
    QRectF viewRect(const ReportView* view) const;
    // The band and the place in it (mm) under a canvas point; null outside every band.
    Band* bandAt(const QPointF& p, QPointF* posMm = nullptr) const;
    ReportComponent* componentAt(const QPointF& p) const;

    QSize sizeHint() const override;

    static constexpr double CaptionMm = 5.0; // the strip with the band's name above its area
    static constexpr double MouseGridMm = 0.5;
    static constexpr double GapMm = 1.0;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    enum class Drag { None, Move, Resize };
    ReportDesigner* fDesigner;
    double fZoom = 1.0;
    Drag fDrag = Drag::None;
    QPointF fPressPos;
    QRectF fStartRect; // mm, of the view being dragged
};

// The expression editor: the text with its [expressions], checked as it would be printed.
class ExpressionEditor : public QDialog {
    Q_OBJECT
public:
    explicit ExpressionEditor(const QString& text, Report* report = nullptr, QWidget* parent = nullptr);
    QString text() const;
    void setText(const QString& text);
    // Checks every [expression] of the text; the message says what is wrong, or that it is sound.
    bool check();
    QString message() const;

    // The same check without a window: the first error, or empty when every part compiles.
    static QString checkText(const QString& text);

private:
    QPlainTextEdit* fEdit;
    QLabel* fMessage;
};

// Runs the designer on the report as a modal window; true when the design was saved.
bool designReport(Report& report, QWidget* parent = nullptr);

} // namespace report
