#pragma once
// The table views of the grid: an unbound view whose cells the program fills itself (records
// kept in the view's in-memory model) and a view bound to a data set (read through the data
// set's item model, never copied). Both sort with the Turkish order, find through the find
// panel, filter through the filter row, group with group rows, sum in the footer and in group
// rows (money exact through Currency), keep the focused record one with the data set's current
// record, and store their layout as text.
#include "platform/types/Exception.h"
#include "platform/types/Variant.h"
#include "platform/ui/InplaceEditor.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QAbstractItemModel;
class QIODevice;
class QTableView;
class QHeaderView;
class QLabel;
class QLineEdit;
class QPainter;
class TcxFindPanel;
class TcxGridRecordSource;
class TcxGridTableView;
class TDataSet;
class TDataSetModel;
class TField;

enum TcxSummaryKind { skNone, skSum, skMin, skMax, skCount, skAverage };

enum TcxDataSortOrder { soNone, soAscending, soDescending };

// One column of a table view. Setters repaint or re-arrange the view as needed.
class TcxGridColumn {
public:
    QString Name() const { return fName; }
    void SetName(const QString& v) { fName = v; }
    int Index() const; // position among the view's columns (its cell index)
    TcxGridTableView* GridView() const { return fView; }

    QString Caption() const { return fCaption; }
    void SetCaption(const QString& v);
    // The tip shown while the pointer rests on the column's header.
    QString HeaderHint;
    int Width() const { return fWidth; }
    void SetWidth(int v); // never below MinWidth
    // The width its caption needs in the header, with room for the sort mark: a width a screen
    // declares is at least this, so that the caption is read whole.
    int CaptionWidth() const;
    // The narrowest the column may become, by the user, a fit or the view's automatic widths.
    int MinWidth() const { return fMinWidth; }
    void SetMinWidth(int v);
    bool Visible() const { return fVisible; }
    void SetVisible(bool v);
    int VisibleIndex() const; // -1 while hidden; the place among the visible columns otherwise
    void SetVisibleIndex(int v);
    // The value type name of an unbound column ("String", "Integer", "Currency", "Float",
    // "DateTime", "Boolean", "LargeInt", ...). A bound column takes it from its field.
    QString ValueType() const;
    void SetValueType(const QString& v);
    // FormatFloat / FormatCurr / FormatDateTime pattern; empty: the type's own form.
    QString DisplayFormat() const { return fDisplayFormat; }
    void SetDisplayFormat(const QString& v);
    Qt::Alignment Alignment() const; // of the cells; numbers right by default
    void SetAlignment(Qt::Alignment v);
    int Tag = 0;
    bool ReadOnly() const { return fReadOnly; }
    void SetReadOnly(bool v) { fReadOnly = v; }
    // Fixed columns stay on the left while the others scroll.
    bool Fixed() const { return fFixed; }
    void SetFixed(bool v);
    // Bound columns: the field they show.
    QString FieldName() const { return fFieldName; }
    void SetFieldName(const QString& v);
    TField* Field() const;
    // Banded views: the band the column sits in.
    int BandIndex() const { return fBand; }
    void SetBandIndex(int v);

    TcxDataSortOrder SortOrder() const { return fSortOrder; }
    void SetSortOrder(TcxDataSortOrder v); // a new sort column joins the sort at the end
    int SortIndex() const;                 // -1 when not sorted
    int GroupIndex() const;                // -1 when not grouped
    void SetGroupIndex(int v);             // -1 ungroups

    // The in-place editor of the cells (not owned); the plain text editor when none.
    TcxInplaceEditorProvider* Properties() const { return fProperties; }
    void SetProperties(TcxInplaceEditorProvider* v) { fProperties = v; }

    // Fitting the width to the header and the cell texts.
    void ApplyBestFit();

    // What the user may do with this column through its header, its menu and the filter row, on
    // top of the view's own switches: sort by it, group by it, type a filter under it; and whether
    // the column chooser offers it. Off, the program still sets them in code.
    bool AllowSorting = true;
    bool AllowGrouping = true;
    bool AllowFiltering = true;
    bool ShowInCustomization = true;

    // Replaces the text of a cell (record index) before it is shown, searched or printed.
    std::function<void(TcxGridColumn* Sender, int RecordIndex, QString& Text)> OnGetDisplayText;
    // A value the user edited in a cell of the column was posted and differs from the old one.
    std::function<void(TcxGridColumn* Sender)> OnEditValueChanged;

private:
    friend class TcxGridTableView;
    friend class TcxGridRecordSource;
    TcxGridColumn(TcxGridTableView* view, const QString& name) : fView(view), fName(name) {}
    TcxGridTableView* fView;
    QString fName;
    QString fCaption;
    int fWidth = 64;
    int fMinWidth = 0;
    bool fVisible = true;
    QString fValueType;
    QString fDisplayFormat;
    Qt::Alignment fAlignment;
    bool fAlignmentSet = false;
    bool fReadOnly = false;
    bool fFixed = false;
    QString fFieldName;
    mutable TField* fField = nullptr;
    int fBand = -1;
    TcxDataSortOrder fSortOrder = soNone;
    TcxInplaceEditorProvider* fProperties = nullptr;
};

// A look of cells: background and text colour; an invalid colour leaves the skin's.
struct TcxStyle {
    QColor Color;
    QColor TextColor;
    bool IsEmpty() const { return !Color.isValid() && !TextColor.isValid(); }
};

// The looks of a table view's rows: even and odd data rows, the selection while the view has the
// focus and while it has not.
struct TcxGridTableViewStyles {
    TcxStyle ContentEven, ContentOdd, Inactive, Selection;
    bool IsEmpty() const {
        return ContentEven.IsEmpty() && ContentOdd.IsEmpty() && Inactive.IsEmpty() && Selection.IsEmpty();
    }
};

// Row looks shared by many views; a view's own style wins over its sheet's.
struct TcxGridTableViewStyleSheet {
    QString Caption;
    TcxGridTableViewStyles Styles;
};

struct TcxGridSummaryItem {
    TcxGridColumn* Column = nullptr;
    TcxSummaryKind Kind = skNone;
    QString Format; // a FormatFloat pattern; the column's own format when empty
};

// A data cell about to be painted, for OnCustomDrawCell: where, which, and the looks the view has
// chosen for it (row style, selection). A handler that changes the colours has the cell painted
// with them; one that paints the cell itself sets Done.
struct TcxGridCellDrawInfo {
    QPainter* Canvas = nullptr;
    QRect Bounds;
    int RowIndex = -1;
    int RecordIndex = -1;
    TcxGridColumn* Column = nullptr;
    bool Selected = false;
    QColor BrushColor; // the background
    QColor TextColor;
    QString Text; // as shown
};

// The column chooser window ("Sütun Seçici") of a view: one tick per offered column, in the given
// order, for its visibility; the last visible column cannot be unticked. The window is made once
// beside its owner (kept in Window) and filled again at every showing. Table views offer all their
// columns through ShowColumnChooser; a view of the program's own offers the ones it lets the user
// customise.
struct TcxColumnChooserItem {
    QString Caption;
    int Column = -1; // the view's index of the column
};
struct TcxColumnChooserColumns {
    std::function<bool(int Column)> Visible;
    std::function<void(int Column, bool Visible)> SetVisible;
    std::function<int()> VisibleCount;
};
QWidget* ShowColumnChooserWindow(QWidget* Owner, QPointer<QWidget>& Window,
                                 const std::vector<TcxColumnChooserItem>& Items,
                                 const TcxColumnChooserColumns& Columns);

struct TcxGridBand {
    QString Caption;
    bool Visible = true;
    std::vector<int> HiddenColumns; // the columns shown when the band was hidden (they come back)
};

// The parts of a table view, each with its own state: its summary items, its group rows, its
// looks, its filters, the widgets it is made of, the options the user sees, its update bracket
// and its focus.
// A part answers for its view, reached through the view's accessor (Summaries(), Groups(),
// Looks(), Filtering()).
class TcxGridSummaries {
public:
    // Takes every footer and group summary item away.
    void ClearSummaries();
    const std::vector<TcxGridSummaryItem>& GroupSummaryItems() const { return fGroup; }
    QString FooterSummaryText(int itemIndex) const;
    // The value of a group summary item in a group row; Null for a data row.
    Variant GroupSummaryValue(int groupRowIndex, int itemIndex) const;

private:
    friend class TcxGridTableView;
    explicit TcxGridSummaries(TcxGridTableView* view) : fView(view) {}
    TcxGridTableView* fView;
    std::vector<TcxGridSummaryItem> fFooter, fGroup;
};

// The group rows of a view: what a row is, its text and its state, and the grouped columns.
class TcxGridGroups {
public:
    bool IsGroupRow(int rowIndex) const;
    int RowLevel(int rowIndex) const; // group depth of a group row; group count of a record
    QString GroupRowText(int rowIndex) const;
    bool RowExpanded(int rowIndex) const;
    void FullCollapse();
    int GroupedColumnCount() const;
    TcxGridColumn* GroupedColumns(int index) const;
    void ClearGrouping();
    // Every group row stands expanded whenever the rows are arranged.
    bool AlwaysExpandGroups = false;

private:
    friend class TcxGridTableView;
    explicit TcxGridGroups(TcxGridTableView* view) : fView(view) {}
    TcxGridTableView* fView;
};

// The looks of a view's rows: its own styles, the shared sheet behind them, and the look a row
// is painted with.
class TcxGridLooks {
public:
    TcxGridTableViewStyles Styles;
    TcxGridTableViewStyleSheet* StyleSheet() const { return fStyleSheet; } // not owned
    void SetStyleSheet(TcxGridTableViewStyleSheet* v);
    // The look a data row (view row index) is painted with.
    TcxStyle RowStyle(int rowIndex, bool selected) const;

private:
    friend class TcxGridTableView;
    explicit TcxGridLooks(TcxGridTableView* view) : fView(view) {}
    TcxGridTableView* fView;
    TcxGridTableViewStyleSheet* fStyleSheet = nullptr;
};

// The filters of a view besides the find panel: the filter row under the header (a text typed
// under each column, with its placeholder) and the master key (only the records whose column
// holds a value). With the find panel's text they make the filter in words.
class TcxGridFiltering {
public:
    bool ShowFilterRow() const { return fShowRow; }
    void SetShowFilterRow(bool v);
    QString FilterRowInfoText() const { return fInfoText; }
    void SetFilterRowInfoText(const QString& v);
    QString FilterRowText(TcxGridColumn* column) const;
    void SetFilterRowText(TcxGridColumn* column, const QString& text);
    // The filter in words, for printed lists ("Şehir içinde 'ANK' ve ..."); empty without one.
    QString FilterCaption() const;
    // The master key: the view shows only the records whose column holds the value.
    void SetMasterFilter(TcxGridColumn* column, const Variant& value);
    void ClearMasterFilter();

private:
    friend class TcxGridTableView;
    friend class TcxGridHeader;
    explicit TcxGridFiltering(TcxGridTableView* view) : fView(view) {}
    TcxGridTableView* fView;
    bool fShowRow = false;
    QString fInfoText;
    std::vector<QString> fTexts; // by column index
    std::vector<QLineEdit*> fEdits;
    int fMasterColumn = -1;
    Variant fMasterValue;
    bool fMasterOn = false;
};

// Where a view's records come from, for the view to read, fetch and follow: the unbound view's
// in-memory model unless the view is given another (a view bound to a data set, a view over a
// model the program keeps itself).
class TcxGridRecordSource {
public:
    explicit TcxGridRecordSource(TcxGridTableView* view) : fView(view) {}
    virtual ~TcxGridRecordSource() = default;
    TcxGridRecordSource(const TcxGridRecordSource&) = delete;
    TcxGridRecordSource& operator=(const TcxGridRecordSource&) = delete;
    TcxGridTableView* View() const { return fView; }

    // The model whose signals the view follows (rows added, removed, changed, reset).
    virtual QAbstractItemModel* Model() const = 0;
    // The columns show the fields of a data set: their types, their read-only state, deleting.
    virtual bool Bound() const { return false; }
    // A cell's text where its column has no display format: the value in its type's form.
    virtual QString DisplayText(int recordIndex, int itemIndex) const;
    virtual bool CanFetchMore() const { return false; }
    virtual void FetchMore() {}
    virtual void FetchAll() {}
    // The value type of a column: the type set on the column.
    virtual QString ColumnValueType(const TcxGridColumn* column) const;
    // The user focused another record.
    virtual void FocusedRecordMoved(int /*recordIndex*/) {}
    // The record the source holds as its current one; -1 when it keeps none.
    virtual int CurrentRecord() const { return -1; }

private:
    TcxGridTableView* fView;
};

// The records of a model the program keeps itself; a cell's text is the model's display text.
class TcxGridModelSource : public TcxGridRecordSource {
public:
    TcxGridModelSource(TcxGridTableView* view, QAbstractItemModel* model)
        : TcxGridRecordSource(view), fModel(model) {}
    QAbstractItemModel* Model() const override { return fModel; }
    QString DisplayText(int recordIndex, int itemIndex) const override;

private:
    QAbstractItemModel* fModel;
};

struct TcxGridTableViewSites {
    QTableView* Table = nullptr;
    QTableView* FixedTable = nullptr; // the fixed columns at the left, over the table
    TcxFindPanel* FindPanel = nullptr;
    QLabel* GroupByBox = nullptr;
};

struct TcxGridTableViewOptions {
    bool ShowFooter = false;
    bool ColumnAutoWidth = false;
    bool ShowGroupByBox = false;
    bool MultiSelect = false;
    bool Editing = true;
    bool QuickCustomization = true;
    QString NoDataText; // the view's default, set when it is made
};

struct TcxGridUpdateLock {
    int Count = 0;
    bool Dirty = false;   // something to arrange when the bracket closes
    int ArrangeCount = 0; // how many times the rows were arranged
};

struct TcxGridFocus {
    int Record = -1;
    TcxGridColumn* Column = nullptr;
    bool Syncing = false;
    QString IncText; // the incremental search's text typed so far
};

class TcxGridTableView : public QWidget {
    Q_OBJECT
public:
    explicit TcxGridTableView(QWidget* parent = nullptr);
    ~TcxGridTableView() override;

    // ---- columns
    TcxGridColumn* CreateColumn(const QString& name = {});
    int ColumnCount() const { return int(fColumns.size()); }
    TcxGridColumn* Columns(int index) const { return fColumns.at(size_t(index)).get(); }
    TcxGridColumn* ColumnByName(const QString& name) const; // nullptr when none (case ignored)
    TcxGridColumn* ColumnByFieldName(const QString& fieldName) const;
    int VisibleColumnCount() const;
    TcxGridColumn* VisibleColumns(int index) const;
    void ClearColumns();
    void ApplyBestFit(); // every visible column

    // ---- bands (banded headers): a band caption over the columns of that band
    int AddBand(const QString& caption);
    int BandCount() const { return int(fBands.size()); }
    TcxGridBand& Bands(int index) { return fBands.at(size_t(index)); }
    // Hides a band with its columns, or shows it with the columns it hid; the header menu offers
    // it for every band while quick customisation is on.
    void SetBandVisible(int index, bool visible);

    // ---- records: the data controller of the view
    virtual int RecordCount() const;
    void SetRecordCount(int count); // unbound views; 0 empties the view
    int AppendRecord();             // unbound views: a new empty record, its index
    // Unbound views: a new empty record before that one (appended when there is none).
    int InsertRecord(int recordIndex);
    void DeleteRecord(int recordIndex);
    virtual Variant Value(int recordIndex, int itemIndex) const;
    virtual void SetValue(int recordIndex, int itemIndex, const Variant& value);
    QString DisplayText(int recordIndex, int itemIndex) const;

    // The records the view shows (after filter row, find panel and master key), in view order.
    int FilteredRecordCount() const;
    int FilteredRecordIndex(int index) const;
    // Rows: group rows and the records of expanded groups.
    int RowCount() const;
    int RowRecordIndex(int rowIndex) const; // -1 for a group row
    void SetRowExpanded(int rowIndex, bool expanded);
    void FullExpand();
    int SortedColumnCount() const;
    TcxGridColumn* SortedColumns(int index) const;
    void ClearSorting();
    // The group rows and the grouped columns.
    TcxGridGroups& Groups() { return fGroups; }
    const TcxGridGroups& Groups() const { return fGroups; }

    // ---- focus and selection
    int FocusedRecordIndex() const; // -1 for none (or a group row)
    void SetFocusedRecordIndex(int recordIndex);
    int FocusedRowIndex() const;
    void SetFocusedRowIndex(int rowIndex);
    TcxGridColumn* FocusedColumn() const;
    void SetFocusedColumn(TcxGridColumn* column);
    bool MultiSelect() const { return fOptions.MultiSelect; }
    void SetMultiSelect(bool v);
    int SelectedRecordCount() const;
    int SelectedRecordIndex(int index) const; // in view order
    void SelectAll();
    void ClearSelection();

    // ---- summaries
    void AddFooterSummary(TcxGridColumn* column, TcxSummaryKind kind, const QString& format = {});
    void AddGroupSummary(TcxGridColumn* column, TcxSummaryKind kind, const QString& format = {});
    const std::vector<TcxGridSummaryItem>& FooterSummaryItems() const { return fSummaries.fFooter; }
    // Over the filtered records: Currency for money columns (summed exactly), Double for other
    // numbers, an integer for counts; Null when there is nothing to take.
    Variant FooterSummaryValue(int itemIndex) const;
    // Sets a footer value by hand; it stands until the rows, the filter or the summaries change.
    void SetFooterSummaryValue(int itemIndex, const Variant& value);
    // Clearing, texts and group values of the summary items.
    TcxGridSummaries& Summaries() { return fSummaries; }
    const TcxGridSummaries& Summaries() const { return fSummaries; }

    // ---- options
    bool ShowFooter() const { return fOptions.ShowFooter; }
    void SetShowFooter(bool v);
    // Automatic column widths: the visible columns share the whole width in the ratio of their
    // widths, none below its minimum.
    bool ColumnAutoWidth() const { return fOptions.ColumnAutoWidth; }
    void SetColumnAutoWidth(bool v);
    bool ShowHeader() const;
    void SetShowHeader(bool v);
    bool ShowGroupByBox() const { return fOptions.ShowGroupByBox; }
    void SetShowGroupByBox(bool v);
    // The filter row, the master key and the filter in words.
    TcxGridFiltering& Filtering() { return fFiltering; }
    const TcxGridFiltering& Filtering() const { return fFiltering; }
    // The text painted in the middle of the rows' area while the view shows no row (none filled,
    // or none left by the filter); empty paints nothing. Every view starts with the kit's text.
    static QString DefaultNoDataToDisplayInfoText();
    QString NoDataToDisplayInfoText() const { return fOptions.NoDataText; }
    void SetNoDataToDisplayInfoText(const QString& v);
    // Quick column customisation by the user: the column chooser ("Sütun Seçici"), hiding a
    // column from its header's menu and moving columns by their headers. On by default; off, the
    // columns stay as the program arranges them (layouts and code still change them).
    bool ColumnsQuickCustomization() const { return fOptions.QuickCustomization; }
    void SetColumnsQuickCustomization(bool v);
    // The column chooser: every column with a tick for its visibility; nullptr while the
    // customisation is off. The last visible column cannot be unticked.
    QWidget* ShowColumnChooser();
    QWidget* ColumnChooser() const; // the open one, nullptr when none
    // What the user may change through the headers and their menu: the sort (header clicks), the
    // grouping with its group box, and the filter row. Off, the program still sets them in code;
    // for a view whose rows stand in an order of their own (a tree laid out in rows).
    bool AllowSorting = true;
    bool AllowGrouping = true;
    bool AllowFiltering = true;
    bool Editing() const { return fOptions.Editing; }
    void SetEditing(bool v);
    // Enter moves to the next cell (and from the last cell of a row to the next row).
    bool GoToNextCellOnEnter = false;
    bool FocusCellOnCycle = true;
    // Typing in a view that is not being edited moves to the first row whose IncSearchItem text
    // begins with what was typed (Turkish case); Backspace takes a letter back, moving clears it.
    bool IncSearch = false;
    TcxGridColumn* IncSearchItem = nullptr;
    QString IncSearchText() const { return fFocus.IncText; }
    QString Name() const { return objectName(); }

    // ---- the find panel (Ctrl+F opens it, Esc closes it)
    TcxFindPanel* FindPanel() const { return fSites.FindPanel; }
    QString FindText() const;
    void SetFindText(const QString& text);
    void ShowFindPanel();
    bool HideFindPanel();

    // ---- update bracket: changes inside are arranged and painted once at the last EndUpdate
    void BeginUpdate();
    void EndUpdate();
    bool IsUpdateLocked() const { return fUpdate.Count > 0; }

    // ---- layout as text: columns (order, width, visibility, captions stay), sort, grouping,
    // summaries and filter row. A text that cannot be read leaves the view as it was; the
    // reason goes to *error.
    QString StoreToText() const;
    bool RestoreFromText(const QString& text, QString* error = nullptr);
    void StoreToStream(QIODevice& stream) const;
    bool RestoreFromStream(QIODevice& stream, QString* error = nullptr);

    // The column header's menu (sorting, grouping, widths, the panels); its owner frees it.
    class QMenu* CreateHeaderMenu(TcxGridColumn* column, QWidget* parent = nullptr);

    // ---- looks: the row styles, the style sheet and the look of a row
    TcxGridLooks& Looks() { return fLooks; }
    const TcxGridLooks& Looks() const { return fLooks; }

    // ---- the parts, for printers, editors and tests
    QTableView* Site() const { return fSites.Table; }
    QAbstractItemModel* ViewModel() const;
    int ArrangeCount() const { return fUpdate.ArrangeCount; } // how often rows were arranged

    // ---- events
    std::function<void(TcxGridTableView* Sender, int PrevRecord, int FocusedRecord)> OnFocusedRecordChanged;
    std::function<void(TcxGridTableView* Sender, TcxGridColumn* Prev, TcxGridColumn* Focused)>
        OnFocusedItemChanged;
    std::function<void(TcxGridTableView* Sender)> OnSelectionChanged;
    // After the column's own OnEditValueChanged, for every column of the view.
    std::function<void(TcxGridTableView* Sender, TcxGridColumn* Column)> OnEditValueChanged;
    std::function<void(TcxGridTableView* Sender)> OnDblClick;
    // After the rows were arranged again (filled, sorted, filtered or grouped): for cells that follow
    // the shown order, such as running balances.
    std::function<void(TcxGridTableView* Sender)> OnArranged;
    // Keys the view does not use itself (Insert, Delete, Enter without cell moving, ...);
    // set handled to stop the view's own handling.
    std::function<void(TcxGridTableView* Sender, int Key, Qt::KeyboardModifiers Modifiers, bool& Handled)>
        OnKeyDown;
    // An error of the data behind the view while the user worked in it (a record the data set
    // could not leave, a value it refused); without a handler it goes to the log.
    std::function<void(TcxGridTableView* Sender, const Exception& Error)> OnDataError;
    // Before a data cell is painted (not group rows): may change its colours or paint it itself.
    std::function<void(TcxGridTableView* Sender, TcxGridCellDrawInfo& Cell, bool& Done)> OnCustomDrawCell;

signals:
    void FocusedRecordChanged(int prevRecord, int focusedRecord);
    void FocusedItemChanged();
    void SelectionChanged();
    void FocusEntered();
    void FocusLeft();

protected:
    // ---- the record source (the unbound view's in-memory model until another is set): the view
    // follows the new source's model from now on.
    void SetRecordSource(std::unique_ptr<TcxGridRecordSource> source);
    void SourceChanged();        // arrange again (or later, inside the bracket)
    void SyncFocusToRecord(int); // the source moved its current record
    void columnsChanged();       // fields of a bound view re-read

    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class TcxGridColumn;
    friend class TcxGridViewModel;
    friend class TcxGridFooter;
    friend class TcxGridHeader;
    friend class TcxGridSite;
    friend class TcxGridDelegate;
    friend class TcxGridSummaries;
    friend class TcxGridGroups;
    friend class TcxGridLooks;
    friend class TcxGridFiltering;
    class Impl;
    std::unique_ptr<Impl> d;
    std::unique_ptr<TcxGridRecordSource> fSource;

    void columnChanged(TcxGridColumn* c, bool arrange);
    void rebuildHeader();
    void arrange();
    void handleSectionClicked(int section);
    void handleCurrentChanged();
    bool handleKey(QKeyEvent* e);
    void updateFixedView();

    std::vector<std::unique_ptr<TcxGridColumn>> fColumns;
    std::vector<TcxGridBand> fBands;
    TcxGridSummaries fSummaries{this};
    TcxGridGroups fGroups{this};
    TcxGridLooks fLooks{this};
    TcxGridFiltering fFiltering{this};
    TcxGridTableViewSites fSites;
    TcxGridTableViewOptions fOptions;
    TcxGridUpdateLock fUpdate;
    TcxGridFocus fFocus;
};

// A view bound to a data set: one column per field by default (CreateAllColumns), or columns
// made in code with a FieldName. The focused record is the data set's current record.
class TcxGridDBTableView : public TcxGridTableView {
    Q_OBJECT
public:
    explicit TcxGridDBTableView(QWidget* parent = nullptr);
    ~TcxGridDBTableView() override;

    TDataSet* DataSet() const;
    void SetDataSet(TDataSet* dataSet);
    TDataSetModel* DataSetModel() const { return fModel; }
    void CreateAllColumns(); // one column per visible field

    int RecordCount() const override;
    Variant Value(int recordIndex, int itemIndex) const override;
    void SetValue(int recordIndex, int itemIndex, const Variant& value) override;

private:
    class Link;
    class Source;
    friend class Link;
    friend class Source;
    TDataSetModel* fModel;
    std::unique_ptr<Link> fLink;
};

// A table view whose column header carries band captions above the column captions.
class TcxGridBandedTableView : public TcxGridTableView {
    Q_OBJECT
public:
    using TcxGridTableView::TcxGridTableView;
};

// The grid control: the active view, and a detail view under it that follows the focused
// record of the master through a key column.
class TcxGrid : public QWidget {
    Q_OBJECT
public:
    explicit TcxGrid(QWidget* parent = nullptr);
    // The grid owns its views.
    template <typename TView> TView* CreateView(const QString& name) {
        auto* v = new TView(this);
        v->setObjectName(name);
        addView(v);
        return v;
    }
    TcxGridTableView* ActiveView() const { return fActive; }
    void SetActiveView(TcxGridTableView* view);
    // Shows `detail` under `master`; the detail shows the records whose detailKey holds the
    // master's focused masterKey value.
    void SetDetail(TcxGridTableView* master, TcxGridColumn* masterKey, TcxGridTableView* detail,
                   TcxGridColumn* detailKey);
    TcxGridTableView* DetailView() const { return fDetail; }

private:
    void addView(TcxGridTableView* v);
    void followMaster();
    TcxGridTableView* fActive = nullptr;
    TcxGridTableView* fMaster = nullptr;
    TcxGridTableView* fDetail = nullptr;
    TcxGridColumn* fMasterKey = nullptr;
    TcxGridColumn* fDetailKey = nullptr;
    class QSplitter* fSplitter;
};
