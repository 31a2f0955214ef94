/*
 * Shows records as a table that can be sorted, grouped, filtered, summed and edited, on top of
 * Qt's model and view classes. A record source holds the cells, arrange turns its records into
 * view rows, and the view model hands those to the table, the delegate and the header.
 * SourceChanged arranges at once or, between BeginUpdate and EndUpdate, marks the view dirty for
 * one arrangement at the end. Record, row and column indices are separate numberings and must be
 * converted. While fFocus.Syncing is set, signals come from the code's own moves, not the user's.
 */
#include "platform/ui/GridTableView.h"
#include "platform/data/DataSetModel.h"
#include "platform/types/DateTime.h"
#include "platform/ui/EditBase.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FindPanel.h"
#include "platform/ui/GridFormat.h"
#include "platform/ui/GridSortKeys.h"
#include "platform/ui/GridTableViewPrivate.h"
#include "platform/ui/TurkishCollation.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>

// =============================================================================================
// The unbound view's records: one block of cells, row after row, so that emptying and refilling a
// view of many rows costs the same each time (not a block per row); an emptied view keeps its block
// for the rows that follow.

class TcxGridMemoryModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    // The cell of record r and column c is at r * Columns + c: with 3 columns, column 1 of record
    // 2 is Cells[7]. The size must equal Rows * Columns whenever a change is finished, since Cell
    // checks r and c against the counts and not against the vector.
    std::vector<Variant> Cells; // Rows × Columns
    int Rows = 0;
    int Columns = 0;

    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : Rows; }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : Columns; }
    // Qt's side gets a cell as text only. The grid itself reads the Variant through Cell, which
    // keeps the kind of value that sorting, formats and summaries depend on.
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole || !i.isValid()) return {};
        return Cell(i.row(), i.column()).toString();
    }
    // An index outside the block gives one shared empty Variant instead of an error. Inside it the
    // reference points into Cells, so it must not be kept across a change in the number of rows or
    // columns.
    const Variant& Cell(int r, int c) const {
        static const Variant none;
        if (r < 0 || r >= Rows || c < 0 || c >= Columns) return none;
        return Cells[size_t(r) * size_t(Columns) + size_t(c)];
    }
    // The column count is part of each cell's position, so a change moves every row to a new
    // offset: going from 2 to 3 columns, the first cell of record 1 moves from index 2 to index 3.
    // Cells of dropped columns are lost and added ones start empty. No model signal is sent here;
    // CreateColumn and ClearColumns have the view arranged after the call.
    void SetColumns(int n) {
        n = std::max(0, n);
        if (n == Columns) return;
        std::vector<Variant> cells(size_t(Rows) * size_t(n));
        const int keep = std::min(n, Columns);
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < keep; ++c)
                cells[size_t(r) * size_t(n) + size_t(c)] =
                    std::move(Cells[size_t(r) * size_t(Columns) + size_t(c)]);
        Cells = std::move(cells);
        Columns = n;
    }
    // Shrinking lowers Rows before the cells go, and growing adds the cells before Rows rises.
    // Kept in this order, Cell does not accept a row whose cells are missing. A negative count is
    // taken as 0, and an unchanged count sends no signal.
    void SetRowCount(int n) {
        n = std::max(0, n);
        const int old = Rows;
        if (n < old) {
            beginRemoveRows({}, n, old - 1);
            Rows = n;
            // The block stays: a list emptied to be filled again (every prepare of a list) writes
            // its rows into it instead of faulting in a new block of the same size.
            Cells.resize(size_t(n) * size_t(Columns));
            endRemoveRows();
        } else if (n > old) {
            beginInsertRows({}, old, n - 1);
            Cells.resize(size_t(n) * size_t(Columns));
            Rows = n;
            endInsertRows();
        }
    }
    // The new row's empty cells go in at r * Columns, so records from r on get an index one
    // higher. The range of r is not checked here; InsertRecord does that before it calls.
    void InsertRow(int r) {
        beginInsertRows({}, r, r);
        Cells.insert(Cells.begin() + ptrdiff_t(size_t(r) * size_t(Columns)), size_t(Columns), Variant());
        ++Rows;
        endInsertRows();
    }
    // beginRemoveRows is sent while the cells are still in place. SetRecordSource's handler uses
    // that moment to take the row out of the view's own model first. DeleteRecord checks the range
    // of r before calling.
    void RemoveRow(int r) {
        beginRemoveRows({}, r, r);
        const auto first = Cells.begin() + ptrdiff_t(size_t(r) * size_t(Columns));
        Cells.erase(first, first + Columns);
        --Rows;
        endRemoveRows();
    }
    // A record out of range throws, while a column out of range is ignored. With notify false the
    // cell changes without a signal, which suits writes in an update bracket, where the
    // arrangement at the end resets the rows anyway.
    void SetCell(int r, int c, const Variant& v, bool notify = true) {
        if (r < 0 || r >= Rows) throw std::out_of_range("grid record");
        if (c < 0 || c >= Columns) return;
        Cells[size_t(r) * size_t(Columns) + size_t(c)] = v;
        if (notify) emit dataChanged(index(r, c), index(r, c));
    }
};

namespace {
// The unbound view's records: its in-memory model.
class TcxGridMemorySource final : public TcxGridRecordSource {
public:
    TcxGridMemorySource(TcxGridTableView* view, TcxGridMemoryModel* memory)
        : TcxGridRecordSource(view), fMemory(memory) {}
    QAbstractItemModel* Model() const override { return fMemory; }

private:
    // Not owned here: the model is a QObject child of the view. The source only points to it and
    // can be replaced without losing the records.
    TcxGridMemoryModel* fMemory;
};
} // namespace

// =============================================================================================
// What the table shows: group rows and records in view order, a proxy of row numbers over the
// source. Without sorting, grouping or filtering the rows are the source's own (no index kept).

class TcxGridViewModel : public QAbstractTableModel {
public:
    explicit TcxGridViewModel(TcxGridTableView* v) : QAbstractTableModel(v), fView(v) {}

    // One group row and the stretch of Records under it, from Begin up to but not including End.
    // Parent and Children are indices into Groups rather than pointers, because the vector grows
    // while the groups are being built. A child's range lies within its parent's.
    struct TGroup {
        int Level = 0;
        int Column = 0;
        int Begin = 0, End = 0; // positions in Records
        int Parent = -1;
        std::vector<int> Children;
        bool Expanded = false;
        // The key texts from the outermost group down to this one, each led by the character 0x1F.
        // It identifies the group from one arrangement to the next, when its index in Groups may
        // be another.
        QString Key;
    };

    TcxGridTableView* fView;
    // While true, a row number is the record number and the row count is IdentityCount; Records,
    // Groups and Rows play no part. arrange sets it when nothing sorts, groups or filters.
    bool Identity = true;
    // The number of rows the table has been told about. It is kept apart from the source's own
    // count because the two differ for a moment, between a change in the source and the matching
    // signal of this model.
    int IdentityCount = 0;
    std::vector<int> Records; // filtered records in view order (unless Identity)
    std::vector<TGroup> Groups;
    std::vector<int> Rows; // >= 0 record, < 0 group -(g+1); empty: rows are Records
    bool RowsAreRecords = true;
    mutable std::vector<int> RowOfRecord; // built on demand
    mutable bool RowOfRecordValid = false;
    // Keys of the open groups. Groups is rebuilt by each arrangement, and this set is what carries
    // their state over. A key stays when its group disappears, so an open group that is filtered
    // away and comes back is open again.
    std::set<QString> ExpandedKeys;

    int RowTotal() const {
        if (Identity) return IdentityCount;
        return RowsAreRecords ? int(Records.size()) : int(Rows.size());
    }
    // Packs both kinds of row into one number: a record is its index, group g is -(g + 1), so
    // group 0 is -1 and group 2 is -3. INT_MIN marks a row out of range and is no group's code.
    int RowCode(int row) const {
        if (row < 0 || row >= RowTotal()) return INT_MIN;
        if (Identity) return row;
        return RowsAreRecords ? Records[size_t(row)] : Rows[size_t(row)];
    }
    int RecordOfRow(int row) const {
        const int c = RowCode(row);
        return c >= 0 ? c : -1;
    }
    // INT_MIN has to be ruled out before the sign is turned, since negating it would overflow. For
    // a code of -3 the result is 3 - 1 = 2.
    int GroupOfRow(int row) const {
        const int c = RowCode(row);
        return c < 0 && c != INT_MIN ? -c - 1 : -1;
    }
    int FilteredCount() const { return Identity ? IdentityCount : int(Records.size()); }
    int FilteredRecord(int i) const {
        if (i < 0 || i >= FilteredCount()) return -1;
        return Identity ? i : Records[size_t(i)];
    }
    // The inverse of RecordOfRow. The first call after the flag was cleared walks all rows once
    // and fills the table, so later calls are a single lookup. A record that is filtered out or
    // lies in a closed group keeps -1.
    int RowOf(int record) const {
        if (record < 0) return -1;
        if (Identity) return record < IdentityCount ? record : -1;
        if (!RowOfRecordValid) {
            RowOfRecord.assign(size_t(std::max(0, fView->RecordCount())), -1);
            for (int r = 0; r < RowTotal(); ++r) {
                const int rec = RecordOfRow(r);
                if (rec >= 0 && rec < int(RowOfRecord.size())) RowOfRecord[size_t(rec)] = r;
            }
            RowOfRecordValid = true;
        }
        return record < int(RowOfRecord.size()) ? RowOfRecord[size_t(record)] : -1;
    }
    // The group (innermost) holding a record position, -1 when none.
    int GroupOfPosition(int pos) const {
        // Goes down level by level: the group whose range holds pos is taken and its children are
        // searched next. For a group 0 to 10 with children 0 to 4 and 4 to 10, position 5 ends in
        // the second child, and so does position 4, because End is not part of a range.
        int g = -1;
        const std::vector<int>* level = nullptr;
        std::vector<int> tops;
        for (size_t i = 0; i < Groups.size(); ++i)
            if (Groups[i].Parent < 0) tops.push_back(int(i));
        level = &tops;
        for (;;) {
            int found = -1;
            for (int c : *level)
                if (pos >= Groups[size_t(c)].Begin && pos < Groups[size_t(c)].End) found = c;
            if (found < 0) return g;
            g = found;
            if (Groups[size_t(g)].Children.empty()) return g;
            level = &Groups[size_t(g)].Children;
        }
    }

    // Rebuilds Rows from Groups and Records after groups were opened or closed, without sorting or
    // filtering again. The row count changes, so the call belongs between BeginReset and EndReset.
    void Flatten() {
        RowOfRecordValid = false;
        if (Groups.empty()) {
            RowsAreRecords = true;
            Rows.clear();
            return;
        }
        RowsAreRecords = false;
        Rows.clear();
        // A closed group adds just its own row, an open one its children or, at the innermost
        // level, its records. With group 0 open over records 7 and 3 and group 1 closed, Rows
        // becomes -1, 7, 3, -2.
        std::function<void(int)> add = [&](int g) {
            Rows.push_back(-g - 1);
            const TGroup& gr = Groups[size_t(g)];
            if (!gr.Expanded) return;
            if (!gr.Children.empty()) {
                for (int c : gr.Children)
                    add(c);
            } else {
                for (int p = gr.Begin; p < gr.End; ++p)
                    Rows.push_back(Records[size_t(p)]);
            }
        };
        for (size_t i = 0; i < Groups.size(); ++i)
            if (Groups[i].Parent < 0) add(int(i));
    }

    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }

    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : RowTotal(); }
    int columnCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : fView->ColumnCount();
    }
    QVariant data(const QModelIndex& i, int role) const override;
    bool setData(const QModelIndex& i, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || section < 0 || section >= fView->ColumnCount()) return {};
        if (role == Qt::DisplayRole) return fView->Columns(section)->Caption();
        if (role == Qt::ToolTipRole && !fView->Columns(section)->HeaderHint.isEmpty())
            return fView->Columns(section)->HeaderHint;
        return {};
    }
    // Fetching in portions works only while the rows are the source's own. An arrangement that
    // sorts, groups or filters calls FetchAll first, so nothing is left to fetch then, and in an
    // update bracket the rows are about to be arranged anyway.
    bool canFetchMore(const QModelIndex& p) const override {
        return !p.isValid() && Identity && fView->fUpdate.Count == 0 && fView->fSource->CanFetchMore();
    }
    void fetchMore(const QModelIndex& p) override {
        if (!p.isValid() && Identity) fView->fSource->FetchMore();
    }

    // Source signals while the rows are the source's own.
    void SourceInserted(int first, int last) {
        // Meant for rows added at the end: the handler in SetRecordSource calls this only when
        // first equals IdentityCount. With 100 rows shown and 50 more fetched, first is 100, last
        // is 149 and the count becomes 150.
        beginInsertRows({}, first, last);
        IdentityCount += last - first + 1;
        endInsertRows();
    }
    // Told before the source drops the rows: the table lets go of them first.
    void SourceRemoved(int first, int last) {
        beginRemoveRows({}, first, last);
        IdentityCount -= last - first + 1;
        endRemoveRows();
    }
    void RowsChanged(int first, int last) {
        // Without columns the last column would be -1 and the signal would carry an invalid index.
        if (columnCount() == 0) return;
        emit dataChanged(index(first, 0), index(last, columnCount() - 1));
    }
};

// =============================================================================================
// Private parts of the view.

// ---- the column header: band captions above, the filter row under the captions -------------

class TcxGridHeader : public QHeaderView {
public:
    TcxGridHeader(TcxGridTableView* v, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), fView(v) {
        setSectionsClickable(true);
        setSectionsMovable(true);
        setHighlightSections(false);
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    int BandHeight() const { return fView->BandCount() > 0 ? CaptionHeight() : 0; }
    int FilterHeight() const { return fView->fFiltering.fShowRow ? fontMetrics().height() + 8 : 0; }
    // The base class is named on purpose. A plain sizeHint() would reach the override below, which
    // calls this method, and the two would call each other without end.
    int CaptionHeight() const { return QHeaderView::sizeHint().height(); }
    // The header is three strips, from the top: bands, captions, filter boxes. With captions 24
    // high, bands present and a filter font 14 high the total is 24 + 24 + 22 = 70. Painting and
    // LayoutFilterEdits work out their offsets from the same three heights.
    QSize sizeHint() const override {
        QSize s = QHeaderView::sizeHint();
        s.setHeight(CaptionHeight() + BandHeight() + FilterHeight());
        return s;
    }
    // The filter boxes sit under the captions; those of fixed columns on the fixed part's header.
    void LayoutFilterEdits() {
        // The main header places the boxes for both tables, so the header of the fixed part has
        // nothing to do here.
        if (FixedPart) return;
        const int top = BandHeight() + CaptionHeight();
        const int h = FilterHeight();
        auto& edits = fView->fFiltering.fEdits;
        QTableView* fixedTable = fView->fSites.FixedTable && fView->fSites.FixedTable->isVisible()
                                     ? fView->fSites.FixedTable
                                     : nullptr;
        for (size_t i = 0; i < edits.size(); ++i) {
            QLineEdit* e = edits[i];
            const int li = int(i);
            // count() can lag behind the number of boxes, as CreateColumn adds a box before the
            // header has heard of the new column. Such a box stays hidden until a later layout.
            if (h == 0 || isSectionHidden(li) || li >= count()) {
                e->hide();
                continue;
            }
            QHeaderView* target = this;
            if (fixedTable && li < fView->ColumnCount() && fView->Columns(li)->Fixed())
                target = fixedTable->horizontalHeader();
            // setParent hides the widget, hence the show and raise below. The parent is changed
            // only when it is a different one, since hiding a box the user is typing in would take
            // the keyboard from it.
            if (e->parentWidget() != target->viewport()) e->setParent(target->viewport());
            e->setGeometry(target->sectionViewportPosition(li), top, target->sectionSize(li), h);
            e->setReadOnly(li < fView->ColumnCount() && !fView->Columns(li)->AllowFiltering);
            e->show();
            e->raise();
        }
    }
    bool FixedPart = false;

protected:
    void paintSection(QPainter* p, const QRect& rect, int logical) const override {
        // The section's rectangle covers the full height of the header. The caption is drawn in
        // the middle strip only, which leaves the bands above and the filter boxes below alone.
        const QRect r(rect.left(), BandHeight(), rect.width(), CaptionHeight());
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = r;
        opt.section = logical;
        opt.text = model() ? model()->headerData(logical, Qt::Horizontal).toString() : QString();
        TcxGridColumn* c = logical < fView->ColumnCount() ? fView->Columns(logical) : nullptr;
        opt.textAlignment = (c ? c->Alignment() : Qt::AlignLeft) | Qt::AlignVCenter;
        if (c && c->SortOrder() != soNone)
            opt.sortIndicator =
                c->SortOrder() == soAscending ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
        opt.position = QStyleOptionHeader::Middle;
        p->save();
        style()->drawControl(QStyle::CE_Header, &opt, p, this);
        p->restore();
    }
    void paintEvent(QPaintEvent* e) override {
        // The sections come first and the band and filter strips are painted over them. In the
        // other order the base class's painting could cover the strips.
        QHeaderView::paintEvent(e);
        QPainter p(viewport());
        if (BandHeight() > 0) PaintBands(p);
        if (FilterHeight() > 0)
            p.fillRect(QRect(0, BandHeight() + CaptionHeight(), viewport()->width(), FilterHeight()),
                       palette().brush(QPalette::Base));
    }
    void resizeEvent(QResizeEvent* e) override {
        QHeaderView::resizeEvent(e);
        LayoutFilterEdits();
    }

private:
    void PaintBands(QPainter& p) {
        // Bands span their columns in visual order; a band met again further right is painted
        // again there.
        const int n = count();
        // Each pass of the loop takes one run of neighbouring columns with the same band. Bands 0,
        // 0, 1, 0 from left to right give three captions: one over the first two columns and one
        // over each of the others. Hidden columns are stepped over and do not end a run.
        int v = 0;
        while (v < n) {
            const int li = logicalIndex(v);
            if (isSectionHidden(li)) {
                ++v;
                continue;
            }
            const int band = li < fView->ColumnCount() ? fView->Columns(li)->BandIndex() : -1;
            int left = sectionViewportPosition(li), right = left + sectionSize(li);
            int w = v + 1;
            while (w < n) {
                const int lj = logicalIndex(w);
                if (isSectionHidden(lj)) {
                    ++w;
                    continue;
                }
                if ((lj < fView->ColumnCount() ? fView->Columns(lj)->BandIndex() : -1) != band) break;
                right = sectionViewportPosition(lj) + sectionSize(lj);
                ++w;
            }
            QStyleOptionHeader opt;
            initStyleOption(&opt);
            opt.rect = QRect(left, 0, right - left, BandHeight());
            opt.textAlignment = Qt::AlignCenter;
            // Columns without a band, or with a band number that does not exist, form runs as well
            // and get an empty caption, so the strip has no gaps.
            opt.text = band >= 0 && band < fView->BandCount() ? fView->Bands(band).Caption : QString();
            opt.position = QStyleOptionHeader::Middle;
            style()->drawControl(QStyle::CE_Header, &opt, &p, this);
            v = w;
        }
    }
    TcxGridTableView* fView;
};

// ---- the site: the table itself, painting group rows across the whole width ----------------

class TcxGridSite : public QTableView {
public:
    TcxGridSite(TcxGridTableView* v, QWidget* parent) : QTableView(parent), fView(v) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        // The table draws first and the delegate leaves group rows blank. Their bars are then
        // painted on top across the full width, which a delegate confined to one cell could not
        // do.
        QTableView::paintEvent(e);
        auto* m = fView->d->Model;
        if (m->RowTotal() == 0) {
            paintNoData();
            return;
        }
        if (m->Identity || m->Groups.empty()) return;
        QPainter p(viewport());
        const int first = rowAt(0), last = rowAt(viewport()->height() - 1);
        // rowAt gives -1 when the rows end above the bottom of the viewport; the last row of the
        // view then closes the loop.
        const int end = last < 0 ? m->RowTotal() - 1 : last;
        for (int r = std::max(0, first); r <= end && r >= 0; ++r) {
            const int g = m->GroupOfRow(r);
            if (g < 0) continue;
            const QRect rect(0, rowViewportPosition(r), viewport()->width(), rowHeight(r));
            const bool current = currentIndex().row() == r;
            p.fillRect(rect, palette().brush(current ? QPalette::Highlight : QPalette::AlternateBase));
            p.setPen(palette().color(QPalette::Mid));
            p.drawLine(rect.bottomLeft(), rect.bottomRight());
            // Each level moves 16 pixels to the right, and the branch mark takes the next 20.
            // mousePressEvent uses the same sums to tell a click on the mark from one on the text,
            // so both places must change together.
            const int indent = m->Groups[size_t(g)].Level * 16;
            QStyleOption opt;
            opt.initFrom(this);
            opt.rect = QRect(rect.left() + indent + 2, rect.top(), 14, rect.height());
            opt.state = QStyle::State_Children | QStyle::State_Enabled |
                        (m->Groups[size_t(g)].Expanded ? QStyle::State_Open : QStyle::State_None);
            style()->drawPrimitive(QStyle::PE_IndicatorBranch, &opt, &p, this);
            QFont f = font();
            f.setBold(true);
            p.setFont(f);
            p.setPen(palette().color(current ? QPalette::HighlightedText : QPalette::Text));
            p.drawText(rect.adjusted(indent + 20, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       fView->fGroups.GroupRowText(r));
        }
    }
    // The view's text for no rows, in the middle of the rows' area, in the disabled text colour.
    void paintNoData() {
        const QString text = fView->NoDataToDisplayInfoText();
        if (text.isEmpty()) return;
        QPainter p(viewport());
        p.setFont(font());
        p.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        p.drawText(viewport()->rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, text);
    }
    void mousePressEvent(QMouseEvent* e) override {
        const int r = rowAt(e->pos().y());
        auto* m = fView->d->Model;
        const int g = m->GroupOfRow(r);
        if (g >= 0 && e->button() == Qt::LeftButton) {
            // A left press on a group row does not reach the base class, so the row is made
            // current here. It opens or closes only when the press is left of indent + 20, that is
            // within 36 pixels at level 1. The row is selected before SetRowExpanded, which resets
            // the model.
            const int indent = m->Groups[size_t(g)].Level * 16;
            selectionModel()->setCurrentIndex(model()->index(r, std::max(0, currentIndex().column())),
                                              QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
            if (e->pos().x() < indent + 20) fView->SetRowExpanded(r, !m->Groups[size_t(g)].Expanded);
            return;
        }
        QTableView::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        const int r = rowAt(e->pos().y());
        auto* m = fView->d->Model;
        const int g = m->GroupOfRow(r);
        // A double click opens or closes the group wherever it lands on the row. OnDblClick is
        // kept for record rows, so a handler that opens a record is not called for a group.
        if (g >= 0) {
            fView->SetRowExpanded(r, !m->Groups[size_t(g)].Expanded);
            return;
        }
        QTableView::mouseDoubleClickEvent(e);
        if (fView->OnDblClick && r >= 0) fView->OnDblClick(fView);
    }
    void scrollContentsBy(int dx, int dy) override {
        QTableView::scrollContentsBy(dx, dy);
        // The filter boxes are widgets in the header's viewport and do not follow the sections
        // when these scroll sideways.
        if (dx) fView->d->Header->LayoutFilterEdits();
    }

private:
    TcxGridTableView* fView;
};

// ---- cells: find matches highlighted, group rows left to the site ---------------------------

class TcxGridDelegate : public QStyledItemDelegate {
public:
    TcxGridDelegate(TcxGridTableView* v) : QStyledItemDelegate(v), fView(v) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (fView->d->Model->GroupOfRow(index.row()) >= 0) return; // the site paints it
        QStyleOptionViewItem styled = option;
        const bool sel = option.state & QStyle::State_Selected;
        const TcxStyle look = fView->fLooks.RowStyle(index.row(), sel);
        if (!look.IsEmpty()) {
            // The style paints a selected cell's background from the Highlight colour, so the look
            // is put into the palette. For other cells the background is filled here, before the
            // item is drawn over it.
            if (sel) {
                if (look.Color.isValid()) styled.palette.setColor(QPalette::Highlight, look.Color);
                if (look.TextColor.isValid())
                    styled.palette.setColor(QPalette::HighlightedText, look.TextColor);
            } else {
                if (look.Color.isValid()) p->fillRect(option.rect, look.Color);
                if (look.TextColor.isValid()) styled.palette.setColor(QPalette::Text, look.TextColor);
            }
        }
        // This runs after the row's look is chosen and before the find marks, so the colours and
        // font the hook sets also hold for a cell with highlighted matches. When it returns true
        // the cell is finished.
        if (fView->OnCustomDrawCell && CustomDraw(p, styled, index, sel, look)) return;
        const auto terms = fView->d->Query.HighlightTerms();
        if (terms.empty() || !fView->FindPanel()->HighlightSearchResults) {
            QStyledItemDelegate::paint(p, styled, index);
            return;
        }
        QStyleOptionViewItem opt = styled;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        // With its text taken away the item still draws its background, picture and selection
        // through the style. The text is then drawn below piece by piece, with matches set off.
        opt.text.clear();
        QStyle* st = opt.widget ? opt.widget->style() : QApplication::style();
        st->drawControl(QStyle::CE_ItemViewItem, &opt, p, opt.widget);
        const QRect tr =
            st->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget).adjusted(2, 0, -2, 0);
        const QFontMetrics fm(opt.font);
        // Elided before the search, because the marks must fit the characters that are drawn. A
        // match in the part that was cut off gets no mark.
        const QString shown = fm.elidedText(text, Qt::ElideRight, tr.width());
        int x = tr.left();
        if (opt.displayAlignment & Qt::AlignRight) x = tr.right() - fm.horizontalAdvance(shown);
        // Marks: which characters fall in a match.
        std::vector<char> mark(size_t(shown.size()), 0);
        // All terms write into the same marks, so overlapping matches of two terms run together
        // into one. The search goes on after the end of each match, and an empty term is skipped
        // since it would match without moving forward.
        for (const QString& t : terms) {
            int from = 0;
            while (!t.isEmpty()) {
                const int at = TurkishCollation::IndexOfFolded(shown, t, from);
                if (at < 0) break;
                for (int k = at; k < at + t.size() && k < int(mark.size()); ++k)
                    mark[size_t(k)] = 1;
                from = at + int(t.size());
            }
        }
        const bool selected = opt.state & QStyle::State_Selected;
        p->save();
        p->setFont(opt.font);
        int i = 0;
        // Draws runs of equally marked characters. For the text abcde and the term bc the marks
        // are 0 1 1 0 0, which gives the pieces a, bc and de; x moves on by the width of each
        // piece.
        while (i < shown.size()) {
            int j = i;
            while (j < shown.size() && mark[size_t(j)] == mark[size_t(i)])
                ++j;
            const QString part = shown.mid(i, j - i);
            const int w = fm.horizontalAdvance(part);
            const QRect pr(x, tr.top(), w, tr.height());
            if (mark[size_t(i)]) {
                QColor hl = opt.palette.color(QPalette::Highlight);
                // On an unselected row the highlight colour is thinned so that the text stays
                // readable. A selected row already has that colour as its background, so the match
                // takes the link colour instead.
                hl.setAlpha(selected ? 255 : 90);
                p->fillRect(pr.adjusted(0, 2, 0, -2), selected ? opt.palette.color(QPalette::Link) : hl);
            }
            p->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
            p->drawText(pr, Qt::AlignVCenter | Qt::AlignLeft, part);
            x += w;
            i = j;
        }
        p->restore();
    }

    // The screen's hook sees the colours chosen so far; what it changes is painted. True when it
    // painted the cell itself.
    bool CustomDraw(QPainter* p, QStyleOptionViewItem& styled, const QModelIndex& index, bool sel,
                    const TcxStyle& look) const {
        // The hook should see the colours the cell would really be painted with, and these differ
        // between a disabled, an active and an inactive view.
        const QPalette::ColorGroup cg = !(styled.state & QStyle::State_Enabled) ? QPalette::Disabled
                                        : styled.state & QStyle::State_Active   ? QPalette::Active
                                                                                : QPalette::Inactive;
        TcxGridCellDrawInfo c;
        c.Canvas = p;
        c.Bounds = styled.rect;
        c.RowIndex = index.row();
        c.RecordIndex = fView->RowRecordIndex(index.row());
        c.Column = index.column() < fView->ColumnCount() ? fView->Columns(index.column()) : nullptr;
        c.Selected = sel;
        c.BrushColor = look.Color.isValid()
                           ? look.Color
                           : styled.palette.color(cg, sel ? QPalette::Highlight : QPalette::Base);
        c.TextColor = look.TextColor.isValid()
                          ? look.TextColor
                          : styled.palette.color(cg, sel ? QPalette::HighlightedText : QPalette::Text);
        c.Text = index.data(Qt::DisplayRole).toString();
        // The colours as handed out. Comparing with them afterwards shows which ones the hook
        // changed; the others stay with the look and the palette chosen earlier.
        const QColor brush = c.BrushColor, text = c.TextColor;
        bool done = false;
        p->save();
        const QFont font = p->font();
        fView->OnCustomDrawCell(fView, c, done);
        // Must be read before restore, which brings back the font the painter had before the hook.
        const QFont yeni = p->font();
        p->restore();
        if (done) return true;
        // A font the hook set on the canvas (bold rows) is the cell's font.
        if (yeni != font) styled.font = yeni;
        if (sel) {
            if (c.BrushColor != brush) styled.palette.setColor(QPalette::Highlight, c.BrushColor);
            if (c.TextColor != text) styled.palette.setColor(QPalette::HighlightedText, c.TextColor);
        } else {
            // An unselected background is filled at once, as paint draws the item over it. The
            // other changes go into styled, which paint goes on to use because this method returns
            // false.
            if (c.BrushColor != brush) p->fillRect(styled.rect, c.BrushColor);
            if (c.TextColor != text) styled.palette.setColor(QPalette::Text, c.TextColor);
        }
        return false;
    }

    // Columns with an editor kind of their own edit through it, with values, not texts.
    TcxInplaceEditorProvider* Provider(const QModelIndex& i) const {
        // Null for a column without an editor of its own and for a column index past the view's
        // columns. Qt's standard editor then works on the cell's text through the view model.
        return i.column() < fView->ColumnCount() ? fView->Columns(i.column())->Properties() : nullptr;
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o,
                          const QModelIndex& i) const override {
        if (TcxInplaceEditorProvider* p = Provider(i)) {
            QWidget* w = p->CreateInplaceEditor(parent);
            w->setAutoFillBackground(true);
            // The kit's editors post (or refuse) the value themselves and then say how the user
            // ended the edit; the keys never reach this delegate's filter from their inner field.
            if (auto* e = qobject_cast<TcxCustomEdit*>(w)) {
                auto* self = const_cast<TcxGridDelegate*>(this); // createEditor is const; its signals are not
                // The handler has to cut its own connection, but the handle exists only once
                // connect has returned. The shared pointer is captured empty and filled by that
                // assignment, before the editor can send the signal.
                auto once = std::make_shared<QMetaObject::Connection>();
                // A persistent index follows the cell when rows are inserted or removed and turns
                // invalid when the model is reset. That is how the handler recognises an edit
                // whose cell has gone.
                const QPersistentModelIndex cell(i);
                *once = QObject::connect(
                    e, &TcxCustomEdit::inPlaceFinished, self, [self, e, once, cell](TcxInPlaceEnd how) {
                        // One end per edit: the focus leaving the closed editor must not end it again.
                        QObject::disconnect(*once);
                        // An editor the grid already closed itself (the focus moved to another cell,
                        // the rows changed) has nothing left to post: ending it again would reset the
                        // editing state of the cell that holds the keyboard now (or be refused with a
                        // warning while the old editor is still on show).
                        if (!cell.isValid() || self->fView->Site()->indexWidget(cell) != e) return;
                        switch (how) {
                        case TcxInPlaceEnd::Escape:
                            emit self->closeEditor(e, QAbstractItemDelegate::RevertModelCache);
                            return;
                        case TcxInPlaceEnd::Tab:
                            emit self->commitData(e);
                            emit self->closeEditor(e, QAbstractItemDelegate::EditNextItem);
                            return;
                        case TcxInPlaceEnd::BackTab:
                            emit self->commitData(e);
                            emit self->closeEditor(e, QAbstractItemDelegate::EditPreviousItem);
                            return;
                        case TcxInPlaceEnd::FocusOut:
                            emit self->commitData(e);
                            emit self->closeEditor(e, QAbstractItemDelegate::NoHint);
                            return;
                        case TcxInPlaceEnd::Enter:
                            emit self->commitData(e);
                            // The editor is closed before the key is played again, so handleKey
                            // starts from the finished cell and moves on to the next. The signal
                            // reports only how the edit ended, so the key is made up without
                            // modifiers.
                            emit self->closeEditor(e, QAbstractItemDelegate::NoHint);
                            if (self->fView->GoToNextCellOnEnter) {
                                QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                                self->fView->handleKey(&again);
                            }
                            return;
                        }
                    });
            }
            return w;
        }
        return QStyledItemDelegate::createEditor(parent, o, i);
    }
    void setEditorData(QWidget* editor, const QModelIndex& i) const override {
        if (TcxInplaceEditorProvider* p = Provider(i)) {
            const int rec = fView->d->Model->RecordOfRow(i.row());
            // An editor with a provider gets the Variant itself. Going through the model's edit
            // text would lose the kind of value and whatever its format leaves out.
            p->SetInplaceValue(editor, rec >= 0 ? fView->Value(rec, i.column()) : Variant::null());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, i);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override {
        if (TcxInplaceEditorProvider* p = Provider(i)) {
            const int rec = fView->d->Model->RecordOfRow(i.row());
            if (rec < 0) return;
            try {
                const Variant old = fView->Value(rec, i.column());
                fView->SetValue(rec, i.column(), p->InplaceValue(editor));
                // The value is read again rather than compared with the editor's, so the events
                // depend on what the record holds after SetValue. An edit that ends with the same
                // value raises none.
                if (!(fView->Value(rec, i.column()) == old)) editValueChanged(i.column());
            } catch (const Exception& e) {
                if (fView->OnDataError) fView->OnDataError(fView, e);
            }
            return;
        }
        const int rec = fView->d->Model->RecordOfRow(i.row());
        const Variant old = rec >= 0 ? fView->Value(rec, i.column()) : Variant::null();
        // The base class writes through TcxGridViewModel::setData, which parses the text. A text
        // that does not parse leaves the old value in place, and the comparison below then finds
        // no change.
        QStyledItemDelegate::setModelData(editor, m, i);
        if (rec >= 0 && !(fView->Value(rec, i.column()) == old)) editValueChanged(i.column());
    }

    void editValueChanged(int column) const {
        if (column < 0 || column >= fView->ColumnCount()) return;
        TcxGridColumn* c = fView->Columns(column);
        // The column's own handler runs before the one of the view.
        if (c->OnEditValueChanged) c->OnEditValueChanged(c);
        if (fView->OnEditValueChanged) fView->OnEditValueChanged(fView, c);
    }

protected:
    bool eventFilter(QObject* editor, QEvent* e) override {
        // This serves the standard editors, whose keys pass through this filter. Return posts the
        // value and closes the editor, then the same key is handed to handleKey to move the focus;
        // true keeps the editor from handling it a second time. Without GoToNextCellOnEnter the
        // base class deals with the key.
        if (e->type() == QEvent::KeyPress && fView->GoToNextCellOnEnter) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                auto* w = qobject_cast<QWidget*>(editor);
                emit commitData(w);
                emit closeEditor(w, QAbstractItemDelegate::NoHint);
                QKeyEvent again(QEvent::KeyPress, k->key(), k->modifiers());
                fView->handleKey(&again);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(editor, e);
    }

private:
    TcxGridTableView* fView;
};

// ---- the footer: summaries under their columns -----------------------------------------------

class TcxGridFooter : public QWidget {
public:
    explicit TcxGridFooter(TcxGridTableView* v) : QWidget(v), fView(v) {
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Button);
    }
    // The largest number of summaries under any one column, and at least 1. With two under one
    // column and one under another it is 2, and a font height of 14 makes the footer 2 * 20 + 4 =
    // 44 high.
    int Lines() const {
        int n = 1;
        for (int c = 0; c < fView->ColumnCount(); ++c) {
            int k = 0;
            for (const auto& it : fView->FooterSummaryItems())
                if (it.Column == fView->Columns(c)) ++k;
            n = std::max(n, k);
        }
        return n;
    }
    QSize sizeHint() const override { return {100, Lines() * (fontMetrics().height() + 6) + 4}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QTableView* t = fView->Site();
        QHeaderView* h = t->horizontalHeader();
        // The footer lies below the table as a separate widget. Adding the table's frame and its
        // row header, when shown, brings each summary under its column; the section positions
        // already allow for sideways scrolling.
        const int x0 =
            t->frameWidth() + (t->verticalHeader()->isVisible() ? t->verticalHeader()->width() : 0);
        const int lineH = fontMetrics().height() + 6;
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, 0, width(), 0);
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        for (int c = 0; c < fView->ColumnCount(); ++c) {
            if (h->isSectionHidden(c)) continue;
            const int x = x0 + h->sectionViewportPosition(c);
            int line = 0;
            const auto& items = fView->FooterSummaryItems();
            // i numbers the items of all columns and is what FooterSummaryText expects, while line
            // counts only those drawn under this column.
            for (size_t i = 0; i < items.size(); ++i) {
                if (items[i].Column != fView->Columns(c)) continue;
                const QRect r(x + 1, 3 + line * lineH, h->sectionSize(c) - 2, lineH - 2);
                p.setPen(palette().color(QPalette::Mid));
                p.drawRect(r.adjusted(0, 0, -1, -1));
                p.setPen(palette().color(QPalette::ButtonText));
                p.drawText(r.adjusted(3, 0, -3, 0), int(fView->Columns(c)->Alignment() | Qt::AlignVCenter),
                           fView->fSummaries.FooterSummaryText(int(i)));
                ++line;
            }
        }
    }

private:
    TcxGridTableView* fView;
};

// =============================================================================================
// The model's cells.

QVariant TcxGridViewModel::data(const QModelIndex& i, int role) const {
    if (!i.isValid()) return {};
    const int rec = RecordOfRow(i.row());
    // A group row has no record and so gives no data; TcxGridSite paints its text across the row.
    // The upper check covers rows the view still lists after the source has dropped the records.
    if (rec < 0 || rec >= fView->RecordCount() || i.column() >= fView->ColumnCount()) return {};
    TcxGridColumn* c = fView->Columns(i.column());
    switch (role) {
    case Qt::DisplayRole: {
        // A yes/no column shows its check box alone, without a text beside it. When the column has
        // a text hook, the text is delivered so that the hook can have its say.
        if (GridValueKind(fView->fSource->ColumnValueType(c)) == TGridValueKind::Boolean &&
            !c->OnGetDisplayText)
            return QVariant();
        return fView->DisplayText(rec, i.column());
    }
    case Qt::EditRole:
        return GridEditText(fView->Value(rec, i.column()), GridValueKind(fView->fSource->ColumnValueType(c)));
    case Qt::CheckStateRole: {
        if (GridValueKind(fView->fSource->ColumnValueType(c)) != TGridValueKind::Boolean) return {};
        const Variant v = fView->Value(rec, i.column());
        bool b = false;
        // A value that cannot be read as yes or no shows an empty box. The exception stops here
        // because this runs while Qt is painting.
        try {
            b = !v.isNullOrEmpty() && v.toBool();
        } catch (const Exception&) {
        }
        return b ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::TextAlignmentRole:
        return int(c->Alignment() | Qt::AlignVCenter);
    case Qt::DecorationRole: {
        // An image combo column shows the picture of its value's item beside the text.
        const auto* p = dynamic_cast<const TcxImageComboBoxProperties*>(c->Properties());
        if (!p) return {};
        const int k = p->IndexOfValue(fView->Value(rec, i.column()));
        const int resim = k >= 0 ? p->Items[k].ImageIndex : -1;
        // A value with no matching item, or an item whose picture number is not in the list, gets
        // an empty QVariant and so no picture.
        return resim >= 0 && resim < p->Images.size() ? QVariant(p->Images[resim]) : QVariant();
    }
    default:
        return {};
    }
}

// Takes edits of standard cells: a ticked box as a Variant of true or false, an edited text after
// parsing it for the column's kind. It sends no signal itself; SetValue changes the source, and
// the source's dataChanged comes back to the view.
bool TcxGridViewModel::setData(const QModelIndex& i, const QVariant& value, int role) {
    const int rec = RecordOfRow(i.row());
    if (rec < 0 || i.column() >= fView->ColumnCount()) return false;
    TcxGridColumn* c = fView->Columns(i.column());
    const TGridValueKind kind = GridValueKind(fView->fSource->ColumnValueType(c));
    Variant v;
    if (role == Qt::CheckStateRole) {
        v = Variant(value.toInt() == Qt::Checked);
    } else if (role == Qt::EditRole) {
        if (!GridParseText(value.toString(), kind, v)) return false;
    } else {
        return false;
    }
    // A refused value becomes false, the model's way to tell Qt that nothing was stored. The call
    // comes from Qt's event handling, which is no place for exceptions to pass through.
    try {
        fView->SetValue(rec, i.column(), v);
    } catch (const Exception&) {
        return false;
    }
    return true;
}

Qt::ItemFlags TcxGridViewModel::flags(const QModelIndex& i) const {
    if (!i.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (RecordOfRow(i.row()) < 0 || i.column() >= fView->ColumnCount()) return f;
    TcxGridColumn* c = fView->Columns(i.column());
    // All conditions must hold: the view allows editing, the column is not read-only, and in a
    // bound view its field, when there is one, can be modified. A yes/no column becomes checkable
    // instead of editable, so a click ticks it and no text editor opens.
    if (fView->Editing() && !c->ReadOnly() &&
        (!fView->fSource->Bound() || !c->Field() || c->Field()->CanModify())) {
        if (GridValueKind(fView->fSource->ColumnValueType(c)) == TGridValueKind::Boolean)
            f |= Qt::ItemIsUserCheckable;
        else
            f |= Qt::ItemIsEditable;
    }
    return f;
}

// =============================================================================================
// Columns.

int TcxGridColumn::Index() const {
    // The position in order of creation, found by comparing pointers, which is also the column's
    // logical number in the header. It differs from VisibleIndex once columns are moved or hidden.
    for (int i = 0; i < fView->ColumnCount(); ++i)
        if (fView->Columns(i) == this) return i;
    return -1;
}

void TcxGridColumn::SetCaption(const QString& v) {
    fCaption = v;
    fView->columnChanged(this, false);
}

void TcxGridColumn::SetWidth(int v) {
    // The width is never below 0 or the minimum. Entering the column in WidthSet marks the width
    // as chosen, and rebuildHeader stops working out a natural one for it.
    fWidth = std::max({0, fMinWidth, v});
    fView->d->WidthSet.insert(this);
    fView->columnChanged(this, false);
}

int TcxGridColumn::CaptionWidth() const {
    const QFontMetrics hf(fView->Site()->horizontalHeader()->font());
    int w = 0; // of its widest line
    // A caption may have several lines, and they lie below each other, so the widest one decides.
    for (const QString& line : fCaption.split(u'\n'))
        w = std::max(w, hf.horizontalAdvance(line));
    return w + 28; // room for the sort mark
}

namespace {

// The width of a column no one set a width for: room for its caption and for a value in its
// format (a date, an amount, a code of its field's length), at least the 64 of a new column.
int NaturalWidth(const TcxGridColumn* c) {
    QTableView* t = c->GridView()->Site();
    int w = std::max(64, c->CaptionWidth());
    const QFontMetrics fm(t->font());
    QString sample; // the widest value of the column's kind as its format shows it
    // The kinds with a sample are measured as their display format shows them, so a longer format
    // gives a wider column. Kinds that fall to the default leave the sample empty and depend on
    // the caption and the field's length.
    switch (GridValueKind(c->ValueType())) {
    case TGridValueKind::Date:
        sample = GridFormatValue(Variant(DateTimeUtils::EncodeDate(2026, 12, 28)), TGridValueKind::Date,
                                 c->DisplayFormat());
        break;
    case TGridValueKind::Money:
        sample = GridFormatValue(Variant(Currency::fromRaw(99999999990000LL)), TGridValueKind::Money,
                                 c->DisplayFormat());
        break;
    case TGridValueKind::Float:
        sample = GridFormatValue(Variant(9999999.99), TGridValueKind::Float, c->DisplayFormat());
        break;
    case TGridValueKind::Integer:
        sample = QStringLiteral("9999999");
        break;
    default:
        break;
    }
    if (!sample.isEmpty()) w = std::max(w, fm.horizontalAdvance(sample) + 12);
    // A short text field (a code, a number) has room for its length.
    const TField* f = c->Field();
    // A text field of size 8 gets room for eight zeros and 12 pixels more. Fields longer than 20
    // keep the width from the caption, as one long text column would otherwise push the rest off
    // the screen.
    if (sample.isEmpty() && f && f->Size() > 0 && f->Size() <= 20)
        w = std::max(w, fm.horizontalAdvance(QString(f->Size(), QLatin1Char('0'))) + 12);
    return w;
}

} // namespace

void TcxGridColumn::SetMinWidth(int v) {
    fMinWidth = std::max(0, v);
    // Only a chosen width has to be raised here. A natural width is worked out again in
    // rebuildHeader, which applies the minimum itself. With a chosen width of 50 and a new minimum
    // of 80, SetWidth makes it 80.
    if (fView->d->WidthSet.count(this) && fWidth < fMinWidth)
        SetWidth(fMinWidth);
    else
        fView->columnChanged(this, false);
}

void TcxGridColumn::SetVisible(bool v) {
    if (fVisible == v) return;
    fVisible = v;
    // The find query searches visible columns only, so showing or hiding one can change which
    // records match. Without a query the rows stay and just the header is set up again.
    fView->columnChanged(this, !fView->d->Query.IsEmpty());
}

int TcxGridColumn::VisibleIndex() const {
    if (!fVisible) return -1;
    int n = 0;
    // Counts the visible columns ahead of this one in d->Order, the order from left to right that
    // also holds the hidden columns.
    for (TcxGridColumn* c : fView->d->Order) {
        if (c == this) return n;
        if (c->fVisible) ++n;
    }
    return -1;
}

void TcxGridColumn::SetVisibleIndex(int v) {
    auto& order = fView->d->Order;
    // The column is taken out first, so v counts the other visible columns. With A, B (hidden), C,
    // D, moving D to 1 leaves A, B, C; C is visible number 1 and D goes in before it, giving A, B,
    // D, C. A number past the last visible column, or a negative one, puts it at the end. The
    // column has to be in Order.
    order.erase(std::find(order.begin(), order.end(), this));
    size_t at = order.size();
    int n = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (!order[i]->fVisible) continue;
        if (n == v) {
            at = i;
            break;
        }
        ++n;
    }
    order.insert(order.begin() + long(at), this);
    fView->rebuildHeader();
}

QString TcxGridColumn::ValueType() const {
    return fView->fSource->ColumnValueType(this);
}

void TcxGridColumn::SetValueType(const QString& v) {
    fValueType = v;
    fView->columnChanged(this, true);
}

void TcxGridColumn::SetDisplayFormat(const QString& v) {
    fDisplayFormat = v;
    fView->columnChanged(this, false);
}

Qt::Alignment TcxGridColumn::Alignment() const {
    // Until an alignment is set it follows the value type, numbers to the right and the rest to
    // the left. A later change of type therefore moves the column too, unless SetAlignment was
    // called.
    if (fAlignmentSet) return fAlignment;
    return GridNumericKind(GridValueKind(ValueType())) ? Qt::AlignRight : Qt::AlignLeft;
}

void TcxGridColumn::SetAlignment(Qt::Alignment v) {
    fAlignment = v;
    fAlignmentSet = true;
    fView->columnChanged(this, false);
}

void TcxGridColumn::SetFixed(bool v) {
    fFixed = v;
    fView->updateFixedView();
}

void TcxGridColumn::SetFieldName(const QString& v) {
    fFieldName = v;
    // The field found under the old name is dropped; Field() looks the new one up when it is next
    // asked.
    fField = nullptr;
    fView->columnChanged(this, true);
}

TField* TcxGridColumn::Field() const {
    // Looked up on first use and then remembered. A field not found yet is tried again on the next
    // call, so a column may be set up before its data set is open. The cast holds only as long as
    // Bound() is true for the sources of a TcxGridDBTableView alone.
    if (!fField && !fFieldName.isEmpty() && fView->fSource->Bound()) {
        auto* db = static_cast<TcxGridDBTableView*>(fView);
        if (db->DataSet()) fField = db->DataSet()->FindField(fFieldName);
    }
    return fField;
}

void TcxGridColumn::SetBandIndex(int v) {
    fBand = v;
    fView->columnChanged(this, false);
}

void TcxGridColumn::SetSortOrder(TcxDataSortOrder v) {
    // SortCols holds the sorted columns by importance, the first deciding before the second.
    // Turning a column from ascending to descending keeps its place, and a newly sorted one goes
    // last.
    auto& s = fView->d->SortCols;
    const auto it = std::find(s.begin(), s.end(), this);
    if (v == soNone && it != s.end()) s.erase(it);
    if (v != soNone && it == s.end()) s.push_back(this);
    fSortOrder = v;
    fView->SourceChanged();
}

int TcxGridColumn::SortIndex() const {
    const auto& s = fView->d->SortCols;
    const auto it = std::find(s.begin(), s.end(), this);
    return it == s.end() ? -1 : int(it - s.begin());
}

int TcxGridColumn::GroupIndex() const {
    const auto& g = fView->d->GroupCols;
    const auto it = std::find(g.begin(), g.end(), this);
    return it == g.end() ? -1 : int(it - g.begin());
}

void TcxGridColumn::SetGroupIndex(int v) {
    auto& g = fView->d->GroupCols;
    const auto it = std::find(g.begin(), g.end(), this);
    // Erasing before inserting keeps the column from being listed twice. With A, B, C grouped,
    // giving A the index 2 leaves B, C and then adds A at the end. A negative index only takes the
    // column out, and one that is too large is cut to the end.
    if (it != g.end()) g.erase(it);
    if (v >= 0) g.insert(g.begin() + std::min<long>(v, long(g.size())), this);
    fView->SourceChanged();
    // SetShowGroupByBox writes the names of the grouped columns into the box. Passing the present
    // setting refreshes that text without showing or hiding anything.
    if (fView->fSites.GroupByBox) fView->SetShowGroupByBox(fView->fOptions.ShowGroupByBox);
}

void TcxGridColumn::ApplyBestFit() {
    const int li = Index();
    QTableView* t = fView->Site();
    const QFontMetrics fm(t->font());
    const QFontMetrics hf(t->horizontalHeader()->font());
    int w = hf.horizontalAdvance(fCaption) + 28; // room for the sort mark
    // Every row up to a bound, then the rows on screen: the bound keeps huge lists quick.
    const int rows = fView->RowCount();
    const int bound = std::min(rows, 20000);
    // Group rows give a record of -1 and are left out, since their text runs across the whole
    // table and not within a column.
    auto measure = [&](int r) {
        const int rec = fView->RowRecordIndex(r);
        if (rec >= 0) w = std::max(w, fm.horizontalAdvance(fView->DisplayText(rec, li)) + 12);
    };
    for (int r = 0; r < bound; ++r)
        measure(r);
    const int first = t->rowAt(0), last = t->rowAt(t->viewport()->height() - 1);
    // Starts at whichever is further down, the bound or the top of the screen, so rows are not
    // measured twice. With 50000 rows scrolled to row 30000, rows 0 to 19999 and then those from
    // 30000 on the screen are measured.
    for (int r = std::max(bound, first); r >= 0 && r <= last; ++r)
        measure(r);
    QFont bold = t->font();
    bold.setBold(true);
    const QFontMetrics bf(bold);
    // Footer texts are measured in bold because the footer paints them so; measured in the normal
    // font they could be cut off.
    for (int i = 0; i < int(fView->FooterSummaryItems().size()); ++i)
        if (fView->FooterSummaryItems()[size_t(i)].Column == this)
            w = std::max(w, bf.horizontalAdvance(fView->fSummaries.FooterSummaryText(i)) + 14);
    SetWidth(w);
}

// =============================================================================================
// The view.

TcxGridTableView::TcxGridTableView(QWidget* parent) : QWidget(parent), d(std::make_unique<Impl>()) {
    fOptions.NoDataText = DefaultNoDataToDisplayInfoText();
    d->Memory = new TcxGridMemoryModel(this);
    d->Model = new TcxGridViewModel(this);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    fSites.GroupByBox = new QLabel(this);
    fSites.GroupByBox->setContentsMargins(6, 4, 6, 4);
    fSites.GroupByBox->setBackgroundRole(QPalette::Dark);
    fSites.GroupByBox->setForegroundRole(QPalette::BrightText);
    fSites.GroupByBox->setAutoFillBackground(true);
    fSites.GroupByBox->hide();
    fSites.FindPanel = new TcxFindPanel(this);
    fSites.Table = new TcxGridSite(this, this);
    // The header is installed before the model, and the selection model used further down exists
    // only once setModel has run. Those connections must therefore stay below that call.
    d->Header = new TcxGridHeader(this, fSites.Table);
    fSites.Table->setHorizontalHeader(d->Header);
    fSites.Table->setModel(d->Model);
    fSites.Table->setItemDelegate(new TcxGridDelegate(this));
    fSites.Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    fSites.Table->setSelectionMode(QAbstractItemView::SingleSelection);
    fSites.Table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    fSites.Table->verticalHeader()->hide();
    fSites.Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fSites.Table->verticalHeader()->setDefaultSectionSize(fSites.Table->fontMetrics().height() + 6);
    fSites.Table->setWordWrap(false);
    fSites.Table->setAlternatingRowColors(false);
    fSites.Table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    fSites.Table->installEventFilter(this);
    fSites.Table->viewport()->installEventFilter(this);
    d->Footer = new TcxGridFooter(this);
    d->Footer->hide();
    lay->addWidget(fSites.GroupByBox);
    lay->addWidget(fSites.FindPanel);
    lay->addWidget(fSites.Table, 1);
    lay->addWidget(d->Footer);
    setFocusProxy(fSites.Table);

    // The find panel keeps its own text. The view takes over the query only when the panel reports
    // it as applied, and then filters all records again.
    connect(fSites.FindPanel, &TcxFindPanel::Applied, this, [this](const QString&) {
        d->Query = fSites.FindPanel->Query();
        SourceChanged();
    });
    connect(d->Header, &QHeaderView::sectionClicked, this, &TcxGridTableView::handleSectionClicked);
    d->Header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(d->Header, &QHeaderView::customContextMenuRequested, this, [this](const QPoint& p) {
        const int li = d->Header->logicalIndexAt(p);
        QMenu* m = CreateHeaderMenu(li >= 0 && li < ColumnCount() ? Columns(li) : nullptr, this);
        m->setAttribute(Qt::WA_DeleteOnClose);
        m->popup(d->Header->mapToGlobal(p));
    });
    connect(d->Header, &QHeaderView::sectionResized, this, [this](int li, int, int size) {
        // Syncing tells a drag by the user from a width set by rebuildHeader. Only the user's
        // width is stored and marked as chosen; otherwise shared automatic widths would replace
        // the columns' own.
        if (!fFocus.Syncing && li < ColumnCount()) {
            TcxGridColumn* c = Columns(li);
            if (size < c->fMinWidth) {
                // the user dragged below the minimum: the section springs back to it
                QTimer::singleShot(0, this, [this] { rebuildHeader(); });
                size = c->fMinWidth;
            }
            c->fWidth = size;
            d->WidthSet.insert(c);
            // With automatic widths the other columns have to share what is left. The rebuild
            // waits until the event is over, as the header is still in the middle of its own
            // resize here.
            if (fOptions.ColumnAutoWidth) QTimer::singleShot(0, this, [this] { rebuildHeader(); });
        }
        // A rebuild sets every section and lays the boxes out once after the last.
        if (d->HeaderRebuilding) return;
        d->Header->LayoutFilterEdits();
        d->Footer->update();
    });
    connect(d->Header, &QHeaderView::sectionMoved, this, [this](int, int, int) {
        if (fFocus.Syncing) return;
        // The user dragged a column: the visual order of the visible columns follows the header.
        std::vector<TcxGridColumn*> order;
        // The new order is read back from the whole header, hidden columns included, so they keep
        // their places between the visible ones.
        for (int v = 0; v < d->Header->count(); ++v)
            order.push_back(Columns(d->Header->logicalIndex(v)));
        d->Order = order;
        d->Header->LayoutFilterEdits();
        d->Footer->update();
    });
    connect(fSites.Table->horizontalScrollBar(), &QScrollBar::valueChanged, d->Footer,
            qOverload<>(&QWidget::update));
    // The list of selected records is built from row numbers. Each of these changes can shift the
    // rows without the selection reporting a change, so the list is marked stale here as well.
    connect(d->Model, &QAbstractItemModel::modelReset, this, [this] { d->SelectedValid = false; });
    connect(d->Model, &QAbstractItemModel::rowsInserted, this, [this] { d->SelectedValid = false; });
    connect(d->Model, &QAbstractItemModel::rowsRemoved, this, [this] { d->SelectedValid = false; });
    connect(fSites.Table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TcxGridTableView::handleCurrentChanged);
    connect(fSites.Table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        d->SelectedValid = false;
        if (fFocus.Syncing) return;
        if (OnSelectionChanged) OnSelectionChanged(this);
        emit SelectionChanged();
    });
    // Compares the widget that lost the focus with the one that got it. A move from the table to
    // the find panel stays inside the view and sends neither signal.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const bool was = old && isAncestorOf(old), is = now && isAncestorOf(now);
        if (!was && is) emit FocusEntered();
        if (was && !is) emit FocusLeft();
    });
    SetRecordSource(std::make_unique<TcxGridMemorySource>(this, d->Memory));
}

TcxGridTableView::~TcxGridTableView() {
    // The parts go before the columns and the private state they read.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(d->Memory, nullptr, this, nullptr);
    // A derived view has gone by now, and with it what its source reads: the records are the
    // view's own in-memory ones again while the rest goes.
    fSource = std::make_unique<TcxGridMemorySource>(this, d->Memory);
    fSites.Table->removeEventFilter(this);
    fSites.Table->viewport()->removeEventFilter(this);
    // The fixed table goes before the main one, whose selection model and delegate it uses.
    delete fSites.FixedTable;
    fSites.FixedTable = nullptr;
    delete fSites.Table;
    fSites.Table = nullptr;
    delete d->Footer;
    d->Footer = nullptr;
}

// Connects the view to the source's model and translates its signals into row changes or a new
// arrangement. It arranges nothing itself. A source without a model is accepted and left
// unconnected.
void TcxGridTableView::SetRecordSource(std::unique_ptr<TcxGridRecordSource> source) {
    fSource = std::move(source);
    QAbstractItemModel* src = fSource->Model();
    if (!src) return;
    connect(src, &QAbstractItemModel::modelReset, this, [this] {
        // FetchAll inserts records while arrange is running. Without this check their signals
        // would start a second arrangement inside the first; the other handlers test the flag for
        // the same reason.
        if (d->Arranging) return;
        columnsChanged();
        SourceChanged();
    });
    connect(src, &QAbstractItemModel::layoutChanged, this, &TcxGridTableView::SourceChanged);
    connect(src, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        if (d->Arranging) return;
        // The quick path: records added at the end of plain rows become inserted rows, with no
        // reset of the table. An insertion in the middle, an arranged view or an open bracket goes
        // through SourceChanged.
        if (d->Model->Identity && fUpdate.Count == 0 && !fUpdate.Dirty && first == d->Model->IdentityCount)
            d->Model->SourceInserted(first, last);
        else
            SourceChanged();
        // A record appended or inserted in the data set is its current one.
        if (fSource->CurrentRecord() >= 0 && fUpdate.Count == 0) SyncFocusToRecord(fSource->CurrentRecord());
    });
    connect(src, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                if (d->Arranging) return;
                if (d->Model->Identity && fUpdate.Count == 0 && !fUpdate.Dirty &&
                    last < d->Model->IdentityCount) {
                    d->Model->SourceRemoved(first, last);
                }
            });
    connect(src, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int, int) {
        if (d->Arranging) return;
        // When the rows were already taken out before the removal, the counts agree and nothing is
        // left to do. From 10 records with 3 and 4 removed, IdentityCount is 8 and so is
        // RecordCount. Any other outcome means the view has to be arranged.
        if (!d->Model->Identity || fUpdate.Count > 0 || fUpdate.Dirty ||
            d->Model->IdentityCount != RecordCount())
            SourceChanged();
        if (fSource->CurrentRecord() >= 0 && fUpdate.Count == 0) SyncFocusToRecord(fSource->CurrentRecord());
        d->FooterValid = false;
        d->Footer->update();
    });
    connect(src, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& a, const QModelIndex& b) {
        d->FooterValid = false;
        if (fUpdate.Count > 0) {
            fUpdate.Dirty = true;
            return;
        }
        if (d->Model->Identity) {
            const bool arranged = !d->SortCols.empty() || !d->GroupCols.empty() || !d->Query.IsEmpty();
            if (!arranged) d->Model->RowsChanged(a.row(), std::min(b.row(), d->Model->IdentityCount - 1));
        } else {
            // One source range may be scattered over the sorted view, so each record is looked up
            // and repainted by itself. Records without a row, filtered out or in a closed group,
            // are passed over.
            for (int r = a.row(); r <= b.row(); ++r) {
                const int row = d->Model->RowOf(r);
                if (row >= 0) d->Model->RowsChanged(row, row);
            }
            // Sort, groups and filters follow a changed value once the current event is over.
            if (!d->RearrangePending) {
                // The flag joins many changed cells into one arrangement: the first change starts
                // the timer, and later ones find it pending.
                d->RearrangePending = true;
                QTimer::singleShot(0, this, [this] {
                    d->RearrangePending = false;
                    SourceChanged();
                });
            }
        }
        d->Footer->update();
    });
}

QAbstractItemModel* TcxGridTableView::ViewModel() const {
    return d->Model;
}

// ---- record sources --------------------------------------------------------------------------

QString TcxGridRecordSource::DisplayText(int recordIndex, int itemIndex) const {
    // The plain case: the view's value formatted by the column's own type. TcxGridModelSource
    // takes its model's display text instead, so the text is what that model decides.
    const TcxGridColumn* c = fView->Columns(itemIndex);
    return GridFormatValue(fView->Value(recordIndex, itemIndex), GridValueKind(c->fValueType));
}

QString TcxGridRecordSource::ColumnValueType(const TcxGridColumn* column) const {
    return column->fValueType;
}

QString TcxGridModelSource::DisplayText(int recordIndex, int itemIndex) const {
    return fModel->data(fModel->index(recordIndex, itemIndex), Qt::DisplayRole).toString();
}

// Columns, filter texts and filter boxes are parallel lists with one index, so each new column
// must add one entry to all three. The memory model gets its extra cells before SourceChanged
// arranges the rows.
TcxGridColumn* TcxGridTableView::CreateColumn(const QString& name) {
    auto* c = new TcxGridColumn(this, name);
    c->fCaption = name;
    fColumns.emplace_back(c);
    d->Order.push_back(c);
    fFiltering.fTexts.emplace_back();
    auto* e = new QLineEdit(d->Header->viewport());
    e->setFrame(false);
    e->setPlaceholderText(fFiltering.fInfoText);
    e->hide();
    const int ci = int(fColumns.size()) - 1;
    // Capturing the index works because columns are added only at the end and removed only all
    // together, along with their boxes. textEdited reports the user's typing and not setText, so
    // SetFilterRowText does not end up here.
    connect(e, &QLineEdit::textEdited, this, [this, e, ci] {
        fFiltering.fTexts[size_t(ci)] = e->text();
        SourceChanged();
    });
    fFiltering.fEdits.push_back(e);
    d->Memory->SetColumns(int(fColumns.size()));
    SourceChanged();
    return c;
}

TcxGridColumn* TcxGridTableView::ColumnByName(const QString& name) const {
    for (const auto& c : fColumns)
        if (c->fName.compare(name, Qt::CaseInsensitive) == 0) return c.get();
    return nullptr;
}

TcxGridColumn* TcxGridTableView::ColumnByFieldName(const QString& fieldName) const {
    for (const auto& c : fColumns)
        if (c->fFieldName.compare(fieldName, Qt::CaseInsensitive) == 0) return c.get();
    return nullptr;
}

int TcxGridTableView::VisibleColumnCount() const {
    int n = 0;
    for (const auto& c : fColumns)
        n += c->fVisible ? 1 : 0;
    return n;
}

TcxGridColumn* TcxGridTableView::VisibleColumns(int index) const {
    int n = 0;
    for (TcxGridColumn* c : d->Order)
        if (c->fVisible && n++ == index) return c;
    return nullptr;
}

void TcxGridTableView::ClearColumns() {
    // The lists of column pointers, the summaries and the focused column are emptied before the
    // columns themselves are destroyed, so none is left pointing at a dead column.
    BeginUpdate();
    d->SortCols.clear();
    d->GroupCols.clear();
    d->Order.clear();
    fFiltering.fTexts.clear();
    for (QLineEdit* e : fFiltering.fEdits)
        delete e;
    fFiltering.fEdits.clear();
    fSummaries.fFooter.clear();
    fSummaries.fGroup.clear();
    fFocus.Column = nullptr;
    // The view model's column count is the size of fColumns, so that list may shrink only inside a
    // reset. The row count is set to 0 as well, and the arrangement started by EndUpdate brings
    // the records back.
    d->Model->BeginReset();
    fColumns.clear();
    d->WidthSet.clear();
    d->Model->Identity = true;
    d->Model->IdentityCount = 0;
    d->Model->EndReset();
    d->Memory->SetColumns(0);
    fUpdate.Dirty = true;
    EndUpdate();
}

void TcxGridTableView::ApplyBestFit() {
    // Each best fit sets a width. The bracket turns these into a single rebuild of the header at
    // the end.
    BeginUpdate();
    for (TcxGridColumn* c : d->Order)
        if (c->fVisible) c->ApplyBestFit();
    EndUpdate();
}

void TcxGridTableView::SetBandVisible(int index, bool visible) {
    if (index < 0 || index >= BandCount() || fBands[size_t(index)].Visible == visible) return;
    TcxGridBand& b = fBands[size_t(index)];
    BeginUpdate();
    if (!visible) {
        // Only the columns hidden by this call are remembered. With columns 2, 3 and 4 in the band
        // and 3 already hidden, 2 and 4 are noted, and showing the band again leaves 3 hidden.
        // Indices are checked on the way back, as is whether the column still belongs to the band.
        b.HiddenColumns.clear();
        for (const auto& c : fColumns)
            if (c->BandIndex() == index && c->Visible()) {
                b.HiddenColumns.push_back(c->Index());
                c->SetVisible(false);
            }
    } else {
        for (int ci : b.HiddenColumns)
            if (ci >= 0 && ci < ColumnCount() && Columns(ci)->BandIndex() == index)
                Columns(ci)->SetVisible(true);
        b.HiddenColumns.clear();
    }
    b.Visible = visible;
    EndUpdate();
}

int TcxGridTableView::AddBand(const QString& caption) {
    fBands.push_back({caption, true, {}});
    // The first band adds a strip to the header's height, so the layout is asked to measure the
    // header and the table again.
    d->Header->updateGeometry();
    fSites.Table->updateGeometry();
    rebuildHeader();
    return int(fBands.size()) - 1;
}

// ---- records --------------------------------------------------------------------------------

int TcxGridTableView::RecordCount() const {
    return d->Memory->rowCount();
}

void TcxGridTableView::SetRecordCount(int count) {
    d->Memory->SetRowCount(count);
}

int TcxGridTableView::AppendRecord() {
    d->Memory->SetRowCount(RecordCount() + 1);
    return RecordCount() - 1;
}

int TcxGridTableView::InsertRecord(int recordIndex) {
    // An index outside the records appends instead. The returned index is where the record really
    // is: with 5 records, a call with 9 returns 5.
    if (recordIndex < 0 || recordIndex >= RecordCount()) return AppendRecord();
    d->Memory->InsertRow(recordIndex);
    return recordIndex;
}

void TcxGridTableView::DeleteRecord(int recordIndex) {
    if (recordIndex < 0 || recordIndex >= RecordCount()) return;
    if (fSource->Bound()) {
        auto* db = static_cast<TcxGridDBTableView*>(this);
        TDataSet* ds = db->DataSet();
        // Delete works on the data set's current record, so that is moved first. Record numbers
        // there start at 1, so record index 0 is number 1. The view's rows then follow the signals
        // of the source's model.
        ds->SetRecNo(recordIndex + 1);
        ds->Delete();
        return;
    }
    d->Memory->RemoveRow(recordIndex);
}

Variant TcxGridTableView::Value(int recordIndex, int itemIndex) const {
    return d->Memory->Cell(recordIndex, itemIndex);
}

// A record or column out of range is ignored without an error. Outside a bracket the memory
// model's dataChanged signal brings the change back to the view, which repaints or arranges.
void TcxGridTableView::SetValue(int recordIndex, int itemIndex, const Variant& value) {
    if (recordIndex < 0 || recordIndex >= RecordCount() || itemIndex < 0 || itemIndex >= ColumnCount())
        return;
    if (fUpdate.Count > 0) {
        // The end of the update bracket arranges (resets) the rows anyway: no signal per cell.
        d->Memory->SetCell(recordIndex, itemIndex, value, false);
        d->FooterValid = false;
        fUpdate.Dirty = true;
        return;
    }
    d->Memory->SetCell(recordIndex, itemIndex, value);
}

QString TcxGridTableView::DisplayText(int recordIndex, int itemIndex) const {
    if (itemIndex < 0 || itemIndex >= ColumnCount()) return QString();
    TcxGridColumn* c = Columns(itemIndex);
    QString t;
    // A format set on the column takes precedence over the source's own text. The column's hook
    // comes last and may change either. Filter row, find, incremental search and best fit use this
    // text too, so they work on what the user sees.
    if (!c->fDisplayFormat.isEmpty()) {
        const Variant v = Value(recordIndex, itemIndex);
        t = GridFormatValue(v, GridValueKind(fSource->ColumnValueType(c), v), c->fDisplayFormat);
    } else {
        t = fSource->DisplayText(recordIndex, itemIndex);
    }
    if (c->OnGetDisplayText) c->OnGetDisplayText(c, recordIndex, t);
    return t;
}

int TcxGridTableView::FilteredRecordCount() const {
    return d->Model->FilteredCount();
}
int TcxGridTableView::FilteredRecordIndex(int index) const {
    return d->Model->FilteredRecord(index);
}
int TcxGridTableView::RowCount() const {
    return d->Model->RowTotal();
}
bool TcxGridGroups::IsGroupRow(int rowIndex) const {
    return fView->d->Model->GroupOfRow(rowIndex) >= 0;
}
int TcxGridTableView::RowRecordIndex(int rowIndex) const {
    return d->Model->RecordOfRow(rowIndex);
}

int TcxGridGroups::RowLevel(int rowIndex) const {
    const auto& d = fView->d;
    const int g = d->Model->GroupOfRow(rowIndex);
    // A record row lies one step below the innermost group. With two group columns the group rows
    // have levels 0 and 1 and the records level 2.
    return g >= 0 ? d->Model->Groups[size_t(g)].Level : int(d->GroupCols.size());
}

QString TcxGridGroups::GroupRowText(int rowIndex) const {
    const auto& d = fView->d;
    const int g = d->Model->GroupOfRow(rowIndex);
    if (g < 0) return QString();
    const auto& gr = d->Model->Groups[size_t(g)];
    TcxGridColumn* c = fView->Columns(gr.Column);
    // The value comes from the group's first record, since all its records have an equal key in
    // this column. The summaries follow in brackets, separated by semicolons.
    QString t = c->Caption() + QStringLiteral(" : ") +
                fView->DisplayText(d->Model->Records[size_t(gr.Begin)], gr.Column);
    QStringList sums;
    const auto& items = fView->fSummaries.GroupSummaryItems();
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& it = items[i];
        // Group values are filled only when an arrangement found group summaries, so a group may
        // have none yet; null is formatted then.
        const Variant v = g < int(d->GroupValues.size()) ? d->GroupValues[size_t(g)][i] : Variant::null();
        QString label;
        switch (it.Kind) {
        case skSum:
            label = QStringLiteral("Toplam");
            break;
        case skCount:
            label = QStringLiteral("Adet");
            break;
        case skMin:
            label = QStringLiteral("En Az");
            break;
        case skMax:
            label = QStringLiteral("En Çok");
            break;
        case skAverage:
            label = QStringLiteral("Ortalama");
            break;
        default:
            continue;
        }
        // Without a format of its own a summary is shown like its column, so a sum of amounts
        // looks like the amounts. A count is no value of the column and does not borrow that
        // format.
        const QString fmt =
            it.Format.isEmpty() && it.Kind != skCount ? it.Column->DisplayFormat() : it.Format;
        const TGridValueKind kind = it.Kind == skCount
                                        ? TGridValueKind::Integer
                                        : GridValueKind(fView->fSource->ColumnValueType(it.Column), v);
        QString text = GridFormatValue(v, kind, fmt);
        if (it.Kind != skCount && it.Column) label += u' ' + it.Column->Caption();
        sums << label + QStringLiteral(": ") + text;
    }
    if (!sums.isEmpty()) t += QStringLiteral("   (") + sums.join(QStringLiteral("; ")) + u')';
    return t;
}

bool TcxGridGroups::RowExpanded(int rowIndex) const {
    const auto& d = fView->d;
    const int g = d->Model->GroupOfRow(rowIndex);
    return g >= 0 && d->Model->Groups[size_t(g)].Expanded;
}

namespace {

// The column a focused row's cell goes to: `col` itself when it is shown, else the first shown column
// (a current cell in a hidden column, the record's id say, keeps the arrow keys from moving).
int GorunurSutun(const QTableView* t, int col) {
    col = std::max(0, col);
    if (!t->isColumnHidden(col) || !t->model()) return col;
    const QHeaderView* h = t->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        const int l = h->logicalIndex(v);
        if (!h->isSectionHidden(l)) return l;
    }
    return col;
}

} // namespace

void TcxGridTableView::SetRowExpanded(int rowIndex, bool expanded) {
    const int g = d->Model->GroupOfRow(rowIndex);
    if (g < 0) return;
    auto& gr = d->Model->Groups[size_t(g)];
    if (gr.Expanded == expanded) return;
    gr.Expanded = expanded;
    // The key set is updated along with the flag, because the next arrangement creates new groups
    // and knows only the keys.
    if (expanded)
        d->Model->ExpandedKeys.insert(gr.Key);
    else
        d->Model->ExpandedKeys.erase(gr.Key);
    // Record and column are noted before the reset, which clears the table's current cell. Syncing
    // covers the whole exchange, and handleCurrentChanged at the end then reports at most one move
    // instead of each step.
    const int keepRecord = fFocus.Record;
    const int col = fSites.Table->currentIndex().column();
    fFocus.Syncing = true;
    d->Model->BeginReset();
    d->Model->Flatten();
    d->Model->EndReset();
    int row = d->Model->RowOf(keepRecord);
    // When a group is opened, the focus stays on its record if that has a row; a focused group row
    // has no record, so its old row number is taken. That number still fits, since opening adds
    // rows only below it.
    if (row < 0 || !expanded) row = std::min(rowIndex, RowCount() - 1);
    if (!expanded) {
        // The collapsed group row keeps the focus.
        for (int r = 0; r < RowCount(); ++r)
            if (d->Model->GroupOfRow(r) == g) row = r;
    }
    fSites.Table->selectionModel()->setCurrentIndex(d->Model->index(row, GorunurSutun(fSites.Table, col)),
                                                    QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    fFocus.Syncing = false;
    handleCurrentChanged();
}

void TcxGridTableView::FullExpand() {
    BeginUpdate();
    // EndUpdate arranges and builds new groups, so it is the keys that take effect. The groups
    // have to exist already: one that first appears later starts closed unless AlwaysExpandGroups
    // is set.
    for (auto& g : d->Model->Groups) {
        g.Expanded = true;
        d->Model->ExpandedKeys.insert(g.Key);
    }
    fUpdate.Dirty = true;
    EndUpdate();
}

void TcxGridGroups::FullCollapse() {
    fView->BeginUpdate();
    for (auto& g : fView->d->Model->Groups)
        g.Expanded = false;
    // Clearing the whole set also forgets groups that are filtered away at the moment, so they
    // come back closed.
    fView->d->Model->ExpandedKeys.clear();
    fView->fUpdate.Dirty = true;
    fView->EndUpdate();
}

int TcxGridGroups::GroupedColumnCount() const {
    return int(fView->d->GroupCols.size());
}
TcxGridColumn* TcxGridGroups::GroupedColumns(int index) const {
    return fView->d->GroupCols.at(size_t(index));
}
int TcxGridTableView::SortedColumnCount() const {
    return int(d->SortCols.size());
}
TcxGridColumn* TcxGridTableView::SortedColumns(int index) const {
    return d->SortCols.at(size_t(index));
}

void TcxGridTableView::ClearSorting() {
    // The flag in each column and the list must agree. They are cleared directly, because
    // SetSortOrder would erase from the list being walked and arrange once per column.
    for (TcxGridColumn* c : d->SortCols)
        c->fSortOrder = soNone;
    d->SortCols.clear();
    SourceChanged();
}

void TcxGridGroups::ClearGrouping() {
    fView->d->GroupCols.clear();
    fView->SourceChanged();
    fView->SetShowGroupByBox(fView->fOptions.ShowGroupByBox);
}

// ---- focus and selection ------------------------------------------------------------------------

int TcxGridTableView::FocusedRecordIndex() const {
    return fFocus.Record;
}

void TcxGridTableView::SetFocusedRecordIndex(int recordIndex) {
    if (fUpdate.Count > 0) {
        // The rows are arranged at the bracket's end; the focus goes there then.
        d->PendingFocus = recordIndex;
        fUpdate.Dirty = true;
        return;
    }
    int row = d->Model->RowOf(recordIndex);
    if (row < 0 && recordIndex >= 0 && !d->Model->Groups.empty()) {
        // A record in a collapsed group: its groups open.
        for (int p = 0; p < int(d->Model->Records.size()); ++p) {
            if (d->Model->Records[size_t(p)] != recordIndex) continue;
            // Flatten lists a record only when every group above it is open, so the walk goes from
            // the innermost group up through the parents. The keys are added so that the groups
            // are still open after the next arrangement.
            for (int g = d->Model->GroupOfPosition(p); g >= 0; g = d->Model->Groups[size_t(g)].Parent) {
                d->Model->Groups[size_t(g)].Expanded = true;
                d->Model->ExpandedKeys.insert(d->Model->Groups[size_t(g)].Key);
            }
            d->Model->BeginReset();
            d->Model->Flatten();
            d->Model->EndReset();
            row = d->Model->RowOf(recordIndex);
            break;
        }
    }
    // A record that is filtered out still has the row -1 here, and the current cell is then
    // cleared.
    SetFocusedRowIndex(row);
}

int TcxGridTableView::FocusedRowIndex() const {
    return fSites.Table->currentIndex().row();
}

void TcxGridTableView::SetFocusedRowIndex(int rowIndex) {
    // A row out of range takes the focus away from the table instead of moving it to the nearest
    // row.
    if (rowIndex < 0 || rowIndex >= RowCount()) {
        fSites.Table->selectionModel()->clearCurrentIndex();
        return;
    }
    // The focused column is preferred to the table's current one, because a reset clears the
    // latter. GorunurSutun then swaps a hidden column for the first shown one.
    const int col = GorunurSutun(fSites.Table, fFocus.Column ? fFocus.Column->Index()
                                                             : fSites.Table->currentIndex().column());
    const QModelIndex idx = d->Model->index(rowIndex, col);
    fSites.Table->selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
    fSites.Table->scrollTo(idx);
}

TcxGridColumn* TcxGridTableView::FocusedColumn() const {
    return fFocus.Column;
}

void TcxGridTableView::SetFocusedColumn(TcxGridColumn* column) {
    if (!column) return;
    const int row = std::max(0, fSites.Table->currentIndex().row());
    // Without rows there is no cell to make current, so the column is only remembered.
    // SetFocusedRowIndex uses it once there are rows.
    if (RowCount() == 0) {
        fFocus.Column = column;
        return;
    }
    fSites.Table->selectionModel()->setCurrentIndex(d->Model->index(row, column->Index()),
                                                    QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
}

void TcxGridTableView::SetMultiSelect(bool v) {
    fOptions.MultiSelect = v;
    fSites.Table->setSelectionMode(v ? QAbstractItemView::ExtendedSelection
                                     : QAbstractItemView::SingleSelection);
}

int TcxGridTableView::SelectedRecordCount() const {
    if (!d->SelectedValid) {
        // Read once per change of the selection: screens walk the selected records by index.
        std::vector<int> rows;
        for (const QModelIndex& i : fSites.Table->selectionModel()->selectedRows())
            if (d->Model->RecordOfRow(i.row()) >= 0) rows.push_back(i.row());
        // The selection lists its rows in no promised order. Sorting by row number makes index 0
        // the topmost selected record. Group rows were left out above.
        std::sort(rows.begin(), rows.end());
        d->Selected.clear();
        for (int r : rows)
            d->Selected.push_back(d->Model->RecordOfRow(r));
        d->SelectedValid = true;
    }
    return int(d->Selected.size());
}

int TcxGridTableView::SelectedRecordIndex(int index) const {
    const int n = SelectedRecordCount();
    return index >= 0 && index < n ? d->Selected[size_t(index)] : -1;
}

void TcxGridTableView::SelectAll() {
    if (fOptions.MultiSelect) fSites.Table->selectAll();
}

void TcxGridTableView::ClearSelection() {
    fSites.Table->clearSelection();
}

void TcxGridTableView::handleCurrentChanged() {
    // Turns a move of the table's current cell into the view's focus, first the column, then the
    // record. Callers that set Syncing take care of the events themselves or call this method
    // afterwards.
    if (fFocus.Syncing) return;
    const QModelIndex cur = fSites.Table->currentIndex();
    const int rec = d->Model->RecordOfRow(cur.row());
    TcxGridColumn* col =
        cur.isValid() && cur.column() < ColumnCount() ? Columns(cur.column()) : fFocus.Column;
    if (col != fFocus.Column) {
        TcxGridColumn* prev = fFocus.Column;
        fFocus.Column = col;
        if (OnFocusedItemChanged) OnFocusedItemChanged(this, prev, col);
        emit FocusedItemChanged();
    }
    // Nothing to report when the record is the same, or when the current cell is cleared while
    // rows remain. A group row does count as a move: its record is -1, and that is reported.
    if (rec == fFocus.Record || (!cur.isValid() && RowCount() > 0)) return;
    const int prev = fFocus.Record;
    fFocus.Record = rec;
    if (rec >= 0) {
        try {
            fSource->FocusedRecordMoved(rec);
        } catch (const Exception& e) {
            // The data set refused to move (a record it could not post): the focus stays with it
            // and the screen is told why.
            fFocus.Record = prev;
            // The way back is queued because this code runs inside the table's own change of the
            // current cell. Neither changed event is sent, as the focus has not really moved.
            QMetaObject::invokeMethod(
                this, [this, prev] { SyncFocusToRecord(prev); }, Qt::QueuedConnection);
            if (OnDataError)
                OnDataError(this, e);
            else
                qWarning("%s", qPrintable(e.message()));
            return;
        }
    }
    if (OnFocusedRecordChanged) OnFocusedRecordChanged(this, prev, rec);
    emit FocusedRecordChanged(prev, rec);
}

// Follows a move made by the source. Syncing keeps handleCurrentChanged from passing the same move
// back to the source, so the events are raised here once the move is done.
void TcxGridTableView::SyncFocusToRecord(int record) {
    // A record the rows do not know yet arrives with the model's next change; a record being
    // inserted (no index yet) leaves the focus where it is.
    if (record < 0 || fFocus.Syncing || d->Arranging || fUpdate.Count > 0 || record >= RecordCount() ||
        (d->Model->Identity && record >= d->Model->IdentityCount))
        return;
    if (record == fFocus.Record && d->Model->RowOf(record) == fSites.Table->currentIndex().row()) return;
    fFocus.Syncing = true;
    const int prev = fFocus.Record;
    SetFocusedRecordIndex(record);
    fFocus.Syncing = false;
    // A record without a row, because it is filtered out, counts as no focus.
    fFocus.Record = d->Model->RowOf(record) >= 0 ? record : -1;
    if (prev != fFocus.Record) {
        if (OnFocusedRecordChanged) OnFocusedRecordChanged(this, prev, fFocus.Record);
        emit FocusedRecordChanged(prev, fFocus.Record);
    }
}

// ---- summaries -----------------------------------------------------------------------------------

void TcxGridTableView::AddFooterSummary(TcxGridColumn* column, TcxSummaryKind kind, const QString& format) {
    fSummaries.fFooter.push_back({column, kind, format});
    d->FooterValid = false;
    // A further summary under the same column can make the footer taller. SetShowFooter with the
    // present setting measures and paints it again.
    SetShowFooter(fOptions.ShowFooter);
}

void TcxGridTableView::AddGroupSummary(TcxGridColumn* column, TcxSummaryKind kind, const QString& format) {
    fSummaries.fGroup.push_back({column, kind, format});
    SourceChanged();
}

void TcxGridSummaries::ClearSummaries() {
    fFooter.clear();
    fGroup.clear();
    fView->d->FooterValid = false;
    fView->SourceChanged();
    fView->SetShowFooter(fView->fOptions.ShowFooter);
}

Variant TcxGridTableView::FooterSummaryValue(int itemIndex) const {
    if (itemIndex < 0 || itemIndex >= int(fSummaries.fFooter.size())) return Variant::null();
    // Worked out on first use after something changed, for all items in one walk over the filtered
    // records. Records in closed groups are included, since FilteredRecordIndex does not depend on
    // expansion.
    if (!d->FooterValid) {
        d->FooterValues.clear();
        std::vector<TGridSummaryAccumulator> acc;
        for (const auto& it : fSummaries.fFooter)
            acc.emplace_back(it.Kind, GridValueKind(fSource->ColumnValueType(it.Column)));
        const int n = FilteredRecordCount();
        for (int i = 0; i < n; ++i) {
            const int rec = FilteredRecordIndex(i);
            for (size_t k = 0; k < fSummaries.fFooter.size(); ++k)
                acc[k].Add(fSummaries.fFooter[k].Kind == skCount
                               ? Variant(1)
                               : Value(rec, fSummaries.fFooter[k].Column->Index()));
        }
        for (const auto& a : acc)
            d->FooterValues.push_back(a.Result());
        d->FooterValid = true;
    }
    return d->FooterValues[size_t(itemIndex)];
}

QString TcxGridSummaries::FooterSummaryText(int itemIndex) const {
    const Variant v = fView->FooterSummaryValue(itemIndex);
    const auto& it = fFooter.at(size_t(itemIndex));
    if (it.Kind == skCount) return GridFormatValue(v, TGridValueKind::Integer, it.Format);
    const QString fmt = it.Format.isEmpty() ? it.Column->DisplayFormat() : it.Format;
    return GridFormatValue(v, GridValueKind(fView->fSource->ColumnValueType(it.Column), v), fmt);
}

Variant TcxGridSummaries::GroupSummaryValue(int groupRowIndex, int itemIndex) const {
    const auto& d = fView->d;
    const int g = d->Model->GroupOfRow(groupRowIndex);
    // Null for a record row, for an item that does not exist, and when no group values were worked
    // out. The values are those of the last arrangement.
    if (g < 0 || g >= int(d->GroupValues.size()) || itemIndex < 0 || itemIndex >= int(fGroup.size()))
        return Variant::null();
    return d->GroupValues[size_t(g)][size_t(itemIndex)];
}

// ---- options -------------------------------------------------------------------------------------

void TcxGridTableView::SetShowFooter(bool v) {
    fOptions.ShowFooter = v;
    d->Footer->setVisible(v);
    d->Footer->updateGeometry();
    d->Footer->update();
}

bool TcxGridTableView::ShowHeader() const {
    return d->ShowHeader;
}

void TcxGridTableView::SetShowHeader(bool v) {
    d->ShowHeader = v;
    d->Header->setVisible(v);
}

void TcxGridTableView::SetShowGroupByBox(bool v) {
    fOptions.ShowGroupByBox = v;
    QStringList names;
    // The text is put together on every call. The grouping methods rely on this and call with the
    // unchanged setting when the grouped columns are different.
    for (TcxGridColumn* c : d->GroupCols)
        names << QStringLiteral("[ %1 ]").arg(c->fCaption);
    fSites.GroupByBox->setText(
        names.isEmpty() ? QStringLiteral("Gruplamak istediğiniz sütun başlığını buraya sürükleyiniz")
                        : names.join(QStringLiteral("  ›  ")));
    fSites.GroupByBox->setVisible(v);
}

// ---- filters: the filter row and the master key ----------------------------------------------------

void TcxGridFiltering::SetShowFilterRow(bool v) {
    fShowRow = v;
    TcxGridHeader* header = fView->d->Header;
    QTableView* table = fView->fSites.Table;
    header->resize(header->width(), header->sizeHint().height());
    header->updateGeometry();
    table->updateGeometry();
    // The header's height changed: the table lays its margins out again.
    table->setModel(table->model());
    fView->rebuildHeader();
    header->LayoutFilterEdits();
}

QString TcxGridTableView::DefaultNoDataToDisplayInfoText() {
    return QStringLiteral("<Gösterilecek veri yok>");
}

void TcxGridTableView::SetNoDataToDisplayInfoText(const QString& v) {
    if (fOptions.NoDataText == v) return;
    fOptions.NoDataText = v;
    fSites.Table->viewport()->update();
}

void TcxGridFiltering::SetFilterRowInfoText(const QString& v) {
    fInfoText = v;
    for (QLineEdit* e : fEdits)
        e->setPlaceholderText(v);
}

QString TcxGridFiltering::FilterCaption() const {
    QStringList parts;
    if (fShowRow)
        for (TcxGridColumn* c : fView->d->Order) {
            const QString t = fTexts[size_t(c->Index())].trimmed();
            // Both texts go into one arg call, so a percent sign in the caption is not taken for a
            // place to fill. With ali typed under the column Ad and ankara in the find panel, the
            // result is: Ad içinde 'ali' ve Arama 'ankara'.
            if (!t.isEmpty()) parts << QStringLiteral("%1 içinde '%2'").arg(c->Caption(), t);
        }
    if (!fView->d->Query.IsEmpty())
        parts << QStringLiteral("Arama '%1'").arg(fView->fSites.FindPanel->Text().trimmed());
    return parts.join(QStringLiteral(" ve "));
}

QString TcxGridFiltering::FilterRowText(TcxGridColumn* column) const {
    return column ? fTexts.at(size_t(column->Index())) : QString();
}

void TcxGridFiltering::SetFilterRowText(TcxGridColumn* column, const QString& text) {
    if (!column) return;
    const int i = column->Index();
    fTexts[size_t(i)] = text;
    // setText does not send textEdited, so the handler from CreateColumn stays quiet and the
    // arrangement has to be started by the next call.
    fEdits[size_t(i)]->setText(text);
    fView->SourceChanged();
}

void TcxGridFiltering::SetMasterFilter(TcxGridColumn* column, const Variant& value) {
    // A null column turns the filter off. Otherwise arrange keeps just the records whose value in
    // this column compares equal to the given one, before it looks at the filter row and the find
    // text.
    fMasterOn = column != nullptr;
    fMasterColumn = column ? column->Index() : -1;
    fMasterValue = value;
    fView->SourceChanged();
}

void TcxGridFiltering::ClearMasterFilter() {
    SetMasterFilter(nullptr, Variant());
}

void TcxGridTableView::SetEditing(bool v) {
    fOptions.Editing = v;
    fSites.Table->viewport()->update();
}

// ---- find panel -----------------------------------------------------------------------------------

QString TcxGridTableView::FindText() const {
    return fSites.FindPanel->Text();
}

void TcxGridTableView::SetFindText(const QString& text) {
    fSites.FindPanel->SetText(text);
}

void TcxGridTableView::ShowFindPanel() {
    fSites.FindPanel->ShowAndFocus();
}

bool TcxGridTableView::HideFindPanel() {
    const bool was = fSites.FindPanel->Close();
    // The keyboard goes back to the table only when the panel really closed, so a call without an
    // open panel does not take the focus from another widget.
    if (was) fSites.Table->setFocus(Qt::OtherFocusReason);
    return was;
}

// ---- update bracket ---------------------------------------------------------------------------------

void TcxGridTableView::BeginUpdate() {
    // Brackets may be nested. The outermost one stops the table's painting, so the steps in
    // between are not seen.
    if (fUpdate.Count++ == 0) fSites.Table->setUpdatesEnabled(false);
}

void TcxGridTableView::EndUpdate() {
    if (fUpdate.Count == 0) return;
    // The count is lowered before arrange runs, because rebuildHeader puts its work off while a
    // bracket is open. After two BeginUpdate calls, the first EndUpdate does nothing more and the
    // second arranges once. Painting is turned on again last, and a surplus EndUpdate is ignored.
    if (--fUpdate.Count > 0) return;
    if (fUpdate.Dirty) arrange();
    fSites.Table->setUpdatesEnabled(true);
    d->Footer->update();
}

// The common entry for changes that affect the rows. Footer values go stale at once, even in a
// bracket, so a value asked for before the end is worked out from the present records.
void TcxGridTableView::SourceChanged() {
    d->FooterValid = false;
    if (fUpdate.Count > 0) {
        fUpdate.Dirty = true;
        return;
    }
    arrange();
}

// After a reset a data set may have other field objects, so the remembered ones are dropped and
// found again by name.
void TcxGridTableView::columnsChanged() {
    for (auto& c : fColumns)
        c->fField = nullptr;
}

// With rearrange the rows are filtered and sorted again, and that ends in a rebuild of the header
// anyway. Without it only the looks changed, and the header and the visible cells are refreshed.
void TcxGridTableView::columnChanged(TcxGridColumn* c, bool rearrange) {
    (void)c;
    if (fUpdate.Count > 0) {
        // The update's end arranges the rows and sets the header up from the columns, once.
        fUpdate.Dirty = true;
        return;
    }
    if (rearrange)
        SourceChanged();
    else {
        rebuildHeader();
        fSites.Table->viewport()->update();
        d->Model->headerDataChanged(Qt::Horizontal, 0, std::max(0, ColumnCount() - 1));
    }
    d->Footer->update();
}

namespace {

// The widths the columns are shown with (by column index): their own, or with automatic widths the
// visible columns sharing `avail` in the ratio of their widths, none below its minimum.
std::vector<int> ShownWidths(const std::vector<std::unique_ptr<TcxGridColumn>>& columns,
                             const std::vector<TcxGridColumn*>& order, bool autoWidth, int avail) {
    std::vector<int> w;
    for (const auto& c : columns)
        w.push_back(c->Width());
    if (!autoWidth) return w;
    std::vector<TcxGridColumn*> shown;
    for (TcxGridColumn* c : order)
        if (c->Visible()) shown.push_back(c);
    if (shown.empty() || avail <= 0) return w;
    // Columns whose share falls below their minimum keep the minimum; the rest share what is left.
    std::vector<bool> atMin(shown.size(), false);
    // Repeats until no further column falls below its minimum. For widths 100, 200, 100, a minimum
    // of 90 on the third and 300 available, the first pass gives it 75, so it is held at 90. The
    // others then share 210 as 70 and 140. Each repeat holds at least one more column, so the loop
    // ends.
    for (bool again = true; again;) {
        again = false;
        long long rest = 0;
        int left = avail;
        for (size_t i = 0; i < shown.size(); ++i)
            if (atMin[i])
                left -= shown[i]->MinWidth();
            else
                rest += std::max(1, shown[i]->Width());
        for (size_t i = 0; i < shown.size() && rest > 0; ++i)
            if (!atMin[i] &&
                (long long)std::max(1, shown[i]->Width()) * std::max(0, left) / rest < shown[i]->MinWidth()) {
                atMin[i] = true;
                again = true;
            }
        if (again) continue;
        int used = 0;
        size_t lastFree = shown.size();
        for (size_t i = 0; i < shown.size(); ++i) {
            int share = shown[i]->MinWidth();
            if (!atMin[i]) {
                // Multiplied before dividing, and in 64 bits, so that little is lost to rounding
                // and the product does not overflow. A width of 0 counts as 1, which keeps the sum
                // above 0.
                share =
                    int((long long)std::max(1, shown[i]->Width()) * std::max(0, left) / std::max(1LL, rest));
                share = std::max(share, shown[i]->MinWidth());
                lastFree = i;
            }
            w[size_t(shown[i]->Index())] = share;
            used += share;
        }
        // the rounding remainder goes to the last column that is not held at its minimum
        if (lastFree < shown.size() && used < avail) w[size_t(shown[lastFree]->Index())] += avail - used;
    }
    return w;
}

} // namespace

void TcxGridTableView::rebuildHeader() {
    if (fUpdate.Count > 0) {
        fUpdate.Dirty = true;
        return;
    }
    for (const auto& c : fColumns)
        if (!d->WidthSet.count(c.get())) c->fWidth = std::max(c->fMinWidth, NaturalWidth(c.get()));
    TcxGridHeader* h = d->Header;
    // The header learns of added or removed columns through the model's reset. Until then its
    // sections do not match fColumns and must not be touched; arrange calls again after the reset.
    if (h->count() != ColumnCount()) return;
    fFocus.Syncing = true;
    d->HeaderRebuilding = true;
    // Places the columns from left to right. A move shifts only sections to the right of place v,
    // so those already placed stay. Syncing keeps the sectionMoved handler from writing the
    // half-finished order back into d->Order.
    for (size_t v = 0; v < d->Order.size(); ++v) {
        const int li = d->Order[v]->Index();
        const int from = h->visualIndex(li);
        if (from != int(v)) h->moveSection(from, int(v));
    }
    const std::vector<int> widths =
        ShownWidths(fColumns, d->Order, fOptions.ColumnAutoWidth, fSites.Table->viewport()->width());
    for (const auto& c : fColumns) {
        const int li = c->Index();
        // Hidden or shown first, since a hidden section reports a size of 0 and the comparison of
        // widths would then be wrong.
        h->setSectionHidden(li, !c->fVisible);
        const int w = widths[size_t(li)];
        if (c->fVisible && h->sectionSize(li) != w) h->resizeSection(li, w);
    }
    d->HeaderRebuilding = false;
    fFocus.Syncing = false;
    h->LayoutFilterEdits();
    h->viewport()->update();
    d->Footer->update();
    updateFixedView();
}

void TcxGridTableView::SetColumnAutoWidth(bool v) {
    if (fOptions.ColumnAutoWidth == v) return;
    fOptions.ColumnAutoWidth = v;
    rebuildHeader();
}

void TcxGridLooks::SetStyleSheet(TcxGridTableViewStyleSheet* v) {
    fStyleSheet = v;
    fView->fSites.Table->viewport()->update();
}

TcxStyle TcxGridLooks::RowStyle(int rowIndex, bool selected) const {
    const auto& sites = fView->fSites;
    // A style of the view itself goes before the one in the shared style sheet. The choice is made
    // for each style separately, so a view may replace one and take the rest from the sheet.
    auto pick = [&](TcxStyle TcxGridTableViewStyles::*which) {
        const TcxStyle& own = Styles.*which;
        if (!own.IsEmpty() || !fStyleSheet) return own;
        return fStyleSheet->Styles.*which;
    };
    if (selected) {
        const bool active = sites.Table->hasFocus() || (sites.FixedTable && sites.FixedTable->hasFocus());
        return pick(active ? &TcxGridTableViewStyles::Selection : &TcxGridTableViewStyles::Inactive);
    }
    // data rows are counted from the top of the view, group rows between them included
    return pick(rowIndex % 2 == 0 ? &TcxGridTableViewStyles::ContentEven
                                  : &TcxGridTableViewStyles::ContentOdd);
}

void TcxGridTableView::SetFooterSummaryValue(int itemIndex, const Variant& value) {
    if (itemIndex < 0 || itemIndex >= int(fSummaries.fFooter.size())) return;
    // Fills the cache first, so that the element exists and FooterValid is set. The given value
    // lasts until something makes the footer stale, such as a changed cell or an arrangement;
    // whoever sets it has to set it again after that, for example in OnArranged.
    FooterSummaryValue(itemIndex); // the other items keep their computed values
    d->FooterValues[size_t(itemIndex)] = value;
    d->Footer->update();
}

void TcxGridTableView::updateFixedView() {
    // Fixed columns: a second table over the same rows and selection lies over the left edge and
    // shows only them; the body scrolls under it.
    std::vector<TcxGridColumn*> fixed;
    for (TcxGridColumn* c : d->Order)
        if (c->fVisible && c->fFixed) fixed.push_back(c);
    if (fixed.empty()) {
        if (fSites.FixedTable) fSites.FixedTable->hide();
        return;
    }
    if (!fSites.FixedTable) {
        // Created when first needed and only hidden later on. It shares the model and the
        // selection of the main table, so current and selected rows match without extra code, and
        // it takes no keyboard focus.
        fSites.FixedTable = new QTableView(fSites.Table);
        auto* fixedHeader = new TcxGridHeader(this, fSites.FixedTable);
        fixedHeader->FixedPart = true;
        fixedHeader->setSectionsMovable(false);
        fSites.FixedTable->setHorizontalHeader(fixedHeader);
        fSites.FixedTable->setModel(d->Model);
        fSites.FixedTable->setSelectionModel(fSites.Table->selectionModel());
        fSites.FixedTable->setItemDelegate(fSites.Table->itemDelegate());
        fSites.FixedTable->setSelectionBehavior(QAbstractItemView::SelectRows);
        fSites.FixedTable->setFocusPolicy(Qt::NoFocus);
        fSites.FixedTable->verticalHeader()->hide();
        fSites.FixedTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        fSites.FixedTable->verticalHeader()->setDefaultSectionSize(
            fSites.Table->verticalHeader()->defaultSectionSize());
        fSites.FixedTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        fSites.FixedTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        fSites.FixedTable->setFrameShape(QFrame::NoFrame);
        fSites.FixedTable->setWordWrap(false);
        fSites.FixedTable->setStyleSheet(QString());
        // The two scroll bars drive each other. This does not go round in circles, because
        // valueChanged is sent only when the value is really different.
        connect(fSites.Table->verticalScrollBar(), &QScrollBar::valueChanged,
                fSites.FixedTable->verticalScrollBar(), &QScrollBar::setValue);
        connect(fSites.FixedTable->verticalScrollBar(), &QScrollBar::valueChanged,
                fSites.Table->verticalScrollBar(), &QScrollBar::setValue);
        fSites.FixedTable->viewport()->installEventFilter(this);
    }
    int width = 0;
    QHeaderView* fh = fSites.FixedTable->horizontalHeader();
    // Both tables have all columns, and this one hides those that are not fixed. Its width is the
    // sum of the fixed columns' widths.
    for (int li = 0; li < ColumnCount(); ++li) {
        TcxGridColumn* c = Columns(li);
        const bool show = c->fVisible && c->fFixed;
        fSites.FixedTable->setColumnHidden(li, !show);
        if (show) {
            fSites.FixedTable->setColumnWidth(li, c->fWidth);
            width += c->fWidth;
        }
    }
    for (size_t v = 0; v < fixed.size(); ++v) {
        const int from = fh->visualIndex(fixed[v]->Index());
        if (from != int(v)) fh->moveSection(from, int(v));
    }
    // The fixed columns come first in the body too.
    fFocus.Syncing = true;
    QHeaderView* h = d->Header;
    for (size_t v = 0; v < fixed.size(); ++v) {
        const int from = h->visualIndex(fixed[v]->Index());
        if (from != int(v)) h->moveSection(from, int(v));
    }
    fFocus.Syncing = false;
    const int top = fSites.Table->frameWidth();
    // Both headers need the same height, bands and filter row included, or the rows of the two
    // tables would not line up.
    fSites.FixedTable->horizontalHeader()->setFixedHeight(d->Header->height());
    fSites.FixedTable->setGeometry(top, top, width, fSites.Table->viewport()->height() + d->Header->height());
    fSites.FixedTable->show();
    // Runs after show, because a fixed column's filter box is moved to this table's header only
    // while the table is visible.
    d->Header->LayoutFilterEdits();
}

// ---- arranging the rows: filter, sort, groups, summaries -----------------------------------------------

void TcxGridTableView::arrange() {
    // Builds the rows anew: fetch, filter, sort, group, sum, then put the focus and the selection
    // back. Dirty is cleared at the start, so a change during the run can ask for another one.
    fUpdate.Dirty = false;
    ++fUpdate.ArrangeCount;
    TcxGridViewModel* m = d->Model;
    const TcxGridFiltering& filters = fFiltering;
    const bool anyFilterRow =
        filters.fShowRow && std::any_of(filters.fTexts.begin(), filters.fTexts.end(),
                                        [](const QString& t) { return !t.trimmed().isEmpty(); });
    const bool needFilter = !d->Query.IsEmpty() || anyFilterRow || filters.fMasterOn;
    const bool needSort = !d->SortCols.empty() || !d->GroupCols.empty();
    // The last rule that applies wins: the focused record, over it one asked for during the
    // bracket, and over both the current record of an active data set.
    int keepRecord = fFocus.Record;
    if (d->PendingFocus >= 0) keepRecord = d->PendingFocus;
    d->PendingFocus = -1;
    if (fSource->Bound()) {
        // The data set's current record is the one to keep.
        TDataSet* ds = static_cast<TcxGridDBTableView*>(this)->DataSet();
        if (ds && ds->Active()) keepRecord = ds->CurrentIndex();
    }
    const int keepColumn = fSites.Table->currentIndex().column();
    if (needFilter || needSort) {
        // Sorting, grouping and finding cover every record, not only the fetched ones.
        d->Arranging = true;
        try {
            fSource->FetchAll();
        } catch (...) {
            // Had the flag stayed set after a failed fetch, the view would ignore the source's
            // changes from then on.
            d->Arranging = false;
            throw;
        }
        d->Arranging = false;
    }
    // Kept as records, because the row numbers mean something else after the reset.
    std::vector<int> keepSelected;
    if (fOptions.MultiSelect)
        for (const QModelIndex& i : fSites.Table->selectionModel()->selectedRows())
            if (m->RecordOfRow(i.row()) >= 0) keepSelected.push_back(m->RecordOfRow(i.row()));

    fFocus.Syncing = true;
    d->SelectedValid = false;
    m->BeginReset();
    m->Groups.clear();
    m->Records.clear();
    m->Rows.clear();
    m->RowOfRecordValid = false;
    d->GroupValues.clear();
    d->FooterValid = false;
    if (!needFilter && !needSort) {
        m->Identity = true;
        m->IdentityCount = RecordCount();
        m->RowsAreRecords = true;
    } else {
        m->Identity = false;
        const int n = RecordCount();
        m->Records.reserve(size_t(n));
        if (needFilter) {
            std::vector<int> searched; // visible columns, in view order
            for (TcxGridColumn* c : d->Order)
                if (c->fVisible) searched.push_back(c->Index());
            std::vector<std::pair<int, QString>> rowFilters;
            if (anyFilterRow)
                for (size_t i = 0; i < filters.fTexts.size(); ++i)
                    if (!filters.fTexts[i].trimmed().isEmpty())
                        rowFilters.emplace_back(int(i), TurkishCollation::Fold(filters.fTexts[i].trimmed()));
            std::vector<QString> texts(searched.size());
            for (int r = 0; r < n; ++r) {
                // The tests go from cheap to dear: one comparison, then the texts of the columns
                // with a filter, then the text of every visible column for the find query. A
                // record has to pass all that are in use.
                if (filters.fMasterOn &&
                    GridCompareValues(Value(r, filters.fMasterColumn), filters.fMasterValue) != 0)
                    continue;
                bool ok = true;
                for (const auto& [col, folded] : rowFilters)
                    if (!TurkishCollation::ContainsFolded(DisplayText(r, col), folded)) {
                        ok = false;
                        break;
                    }
                if (!ok) continue;
                if (!d->Query.IsEmpty()) {
                    for (size_t k = 0; k < searched.size(); ++k)
                        texts[k] = DisplayText(r, searched[k]);
                    if (!d->Query.Matches(texts)) continue;
                }
                m->Records.push_back(r);
            }
        } else {
            m->Records.resize(size_t(n));
            std::iota(m->Records.begin(), m->Records.end(), 0);
        }
        if (needSort) {
            // Keys read once per record for the sort (dropped after it), never per paint; the order
            // is GridCompareValues's.
            using GridSortKeys::kBos;
            using GridSortKeys::kDiger;
            using GridSortKeys::kMetin;
            using GridSortKeys::TKey;
            std::vector<TKey> keys;
            // The view's own in-memory records are read from their cells; those of another
            // source (a data set, a model the program keeps) through the view's values.
            const bool memory = fSource->Model() == d->Memory;
            auto addKey = [&](TcxGridColumn* c, bool desc) {
                // A column that is both grouped and sorted is entered once, at its place among the
                // groups. The group columns are added first, so the key at position level belongs
                // to that group level; build below relies on it.
                for (const auto& k : keys)
                    if (k.Column == c->Index()) return;
                // All arrays are indexed by record and not by position in Records, so sorting
                // moves only the record numbers. Cells left at kBos are empty ones. Texts and
                // Values get their size when the first such cell is met, so a column of one kind
                // fills just one of them.
                TKey k{c->Index(), desc, std::vector<uint8_t>(size_t(n), kBos), {}, {}};
                auto put = [&](int r, const Variant& v) {
                    if (v.isNullOrEmpty()) return;
                    if (v.isText()) {
                        if (k.Texts.empty()) k.Texts.resize(size_t(n));
                        k.Kinds[size_t(r)] = kMetin;
                        k.Texts[size_t(r)] = v.toString();
                    } else {
                        if (k.Values.empty()) k.Values.resize(size_t(n));
                        k.Kinds[size_t(r)] = kDiger;
                        k.Values[size_t(r)] = v;
                    }
                };
                for (int r : m->Records) {
                    if (memory)
                        put(r, d->Memory->Cell(r, k.Column));
                    else
                        put(r, Value(r, k.Column));
                }
                keys.push_back(std::move(k));
            };
            for (TcxGridColumn* c : d->GroupCols)
                addKey(c, c->fSortOrder == soDescending);
            for (TcxGridColumn* c : d->SortCols)
                addKey(c, c->fSortOrder == soDescending);
            std::vector<uint16_t> breaks; // where neighbours first differ among the group columns
            GridSortKeys::Sort(m->Records, keys, d->GroupCols.size(), &breaks);
            if (!d->GroupCols.empty()) {
                std::function<void(int, int, int, int, const QString&)> build =
                    [&](int level, int begin, int end, int parent, const QString& path) {
                        if (level >= int(d->GroupCols.size())) return;
                        const auto& key = keys[size_t(level)];
                        int i = begin;
                        while (i < end) {
                            int j = i + 1;
                            const int first = m->Records[size_t(i)];
                            // breaks tells at which key neighbours part. For Ankara 2023, Ankara
                            // 2024, Bursa 2024 grouped by town and year, breaks[1] is 1 and
                            // breaks[2] is 0. At level 0 the first group runs over two records, as
                            // 1 > 0, and ends before Bursa. At level 1 it splits in two, as 1 > 1
                            // is false.
                            while (j < end && breaks[size_t(j)] > level)
                                ++j;
                            TcxGridViewModel::TGroup g;
                            g.Level = level;
                            g.Column = key.Column;
                            g.Begin = i;
                            g.End = j;
                            g.Parent = parent;
                            // Carrying the parent's path keeps equal values apart: the year 2024
                            // under Ankara and under Bursa have different keys and open
                            // separately.
                            g.Key = path + QChar(0x1F) + key.Text(first);
                            g.Expanded = fGroups.AlwaysExpandGroups || m->ExpandedKeys.count(g.Key) > 0;
                            const int gi = int(m->Groups.size());
                            // The group is stored before its children are built, so a parent comes
                            // before its children in Groups. It is reached by index afterwards,
                            // since the recursion may move the vector's contents.
                            m->Groups.push_back(g);
                            if (parent >= 0) m->Groups[size_t(parent)].Children.push_back(gi);
                            build(level + 1, i, j, gi, g.Key);
                            i = j;
                        }
                    };
                build(0, 0, int(m->Records.size()), -1, QString());
                // Group summaries, once per arrangement.
                if (!fSummaries.fGroup.empty()) {
                    d->GroupValues.resize(m->Groups.size());
                    // Each group is summed over its own range of records, at every level. An outer
                    // group does not add up its children's results, which would give a wrong
                    // average.
                    for (size_t g = 0; g < m->Groups.size(); ++g) {
                        std::vector<TGridSummaryAccumulator> acc;
                        for (const auto& it : fSummaries.fGroup)
                            acc.emplace_back(it.Kind, GridValueKind(fSource->ColumnValueType(it.Column)));
                        for (int p = m->Groups[g].Begin; p < m->Groups[g].End; ++p) {
                            const int rec = m->Records[size_t(p)];
                            for (size_t k = 0; k < fSummaries.fGroup.size(); ++k)
                                acc[k].Add(fSummaries.fGroup[k].Kind == skCount
                                               ? Variant(1)
                                               : Value(rec, fSummaries.fGroup[k].Column->Index()));
                        }
                        for (const auto& a : acc)
                            d->GroupValues[g].push_back(a.Result());
                    }
                }
            }
        }
        m->Flatten();
    }
    m->EndReset();
    fFocus.Syncing = false;
    // Must follow EndReset, when the header knows the columns, and come before the focus is set,
    // since the choice of a visible column depends on which sections are hidden.
    rebuildHeader();

    // The focus stays on its record when it is still shown; else the first row takes it.
    fFocus.Syncing = true;
    int row = m->RowOf(keepRecord);
    if (row < 0 && keepRecord >= 0 && !m->Groups.empty()) {
        // A record in a collapsed group: its outermost closed group row takes the focus.
        const auto at = std::find(m->Records.begin(), m->Records.end(), keepRecord);
        int g = at == m->Records.end() ? -1 : m->GroupOfPosition(int(at - m->Records.begin()));
        // The walk goes upwards and closed is overwritten each time, so it ends with the outermost
        // closed group. That is the one with a row of its own; groups inside it are not listed.
        int closed = -1;
        for (; g >= 0; g = m->Groups[size_t(g)].Parent)
            if (!m->Groups[size_t(g)].Expanded) closed = g;
        for (int r = 0; closed >= 0 && r < m->RowTotal(); ++r)
            if (m->GroupOfRow(r) == closed) row = r;
    }
    fFocus.Syncing = false;
    if (row < 0 && RowCount() > 0) row = 0;
    if (row >= 0) {
        fFocus.Syncing = true;
        const int col = keepColumn >= 0 ? keepColumn : (fFocus.Column ? fFocus.Column->Index() : 0);
        fSites.Table->selectionModel()->setCurrentIndex(m->index(row, GorunurSutun(fSites.Table, col)),
                                                        QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
        // Added with Select, because ClearAndSelect would drop the focused row and the records
        // before it. Records that have no row any more fall out of the selection.
        for (int rec : keepSelected) {
            const int r = m->RowOf(rec);
            if (r >= 0 && r != row)
                fSites.Table->selectionModel()->select(m->index(r, 0), QItemSelectionModel::Select |
                                                                           QItemSelectionModel::Rows);
        }
        fFocus.Syncing = false;
    }
    // The moves above were made under Syncing, so a focus that ended on another record is reported
    // now, once, through handleCurrentChanged, which also moves the source. With no rows left the
    // record becomes -1 and is reported here.
    if (m->RecordOfRow(row) != fFocus.Record || row < 0) {
        if (row < 0) {
            const int prev = fFocus.Record;
            fFocus.Record = -1;
            if (prev != -1) {
                if (OnFocusedRecordChanged) OnFocusedRecordChanged(this, prev, -1);
                emit FocusedRecordChanged(prev, -1);
            }
        } else {
            handleCurrentChanged();
        }
    }
    d->Footer->update();
    // Runs last, when rows, header and focus are settled, so a handler may read them or set footer
    // values.
    if (OnArranged) OnArranged(this);
}

// ---- the header menu ----------------------------------------------------------------------------------

QMenu* TcxGridTableView::CreateHeaderMenu(TcxGridColumn* column, QWidget* parent) {
    auto* m = new QMenu(parent);
    if (column && AllowSorting && column->AllowSorting) {
        m->addAction(QStringLiteral("Artan Sırala"), this, [this, column] {
            BeginUpdate();
            // Walks a copy, because SetSortOrder(soNone) erases the column from the list itself.
            // The bracket around it makes one arrangement out of all the changes.
            for (TcxGridColumn* o : std::vector<TcxGridColumn*>(d->SortCols))
                if (o != column) o->SetSortOrder(soNone);
            column->SetSortOrder(soAscending);
            EndUpdate();
        });
        m->addAction(QStringLiteral("Azalan Sırala"), this, [this, column] {
            BeginUpdate();
            for (TcxGridColumn* o : std::vector<TcxGridColumn*>(d->SortCols))
                if (o != column) o->SetSortOrder(soNone);
            column->SetSortOrder(soDescending);
            EndUpdate();
        });
        m->addAction(QStringLiteral("Sıralamayı Kaldır"), this, [column] {
             column->SetSortOrder(soNone);
         })->setEnabled(column->SortOrder() != soNone);
        m->addSeparator();
    }
    // A column that is already grouped gets the entry even when it does not allow grouping, so
    // that it can be taken out again.
    if (column && AllowGrouping && (column->AllowGrouping || column->GroupIndex() >= 0)) {
        if (column->GroupIndex() < 0)
            m->addAction(QStringLiteral("Bu Sütuna Göre Grupla"), this,
                         [this, column] { column->SetGroupIndex(fGroups.GroupedColumnCount()); });
        else
            m->addAction(QStringLiteral("Gruplamadan Çıkar"), this, [column] { column->SetGroupIndex(-1); });
        m->addAction(QStringLiteral("Gruplama Kutusu"), this, [this] {
             SetShowGroupByBox(!fOptions.ShowGroupByBox);
         })->setCheckable(true);
        m->actions().last()->setChecked(fOptions.ShowGroupByBox);
        m->addSeparator();
    }
    if (column) {
        m->addAction(QStringLiteral("En Uygun Genişlik"), this, [column] { column->ApplyBestFit(); });
        if (fOptions.QuickCustomization)
            m->addAction(QStringLiteral("Bu Sütunu Gizle"), this, [column] {
                 // Disabled for the last visible column, so the menu cannot leave the view without
                 // a header to click.
                 column->SetVisible(false);
             })->setEnabled(column->Visible() && VisibleColumnCount() > 1);
    }
    if (fOptions.QuickCustomization)
        m->addAction(QStringLiteral("Sütun Seçici"), this, [this] { ShowColumnChooser(); });
    if (fOptions.QuickCustomization && BandCount() > 0) {
        QMenu* bantlar = m->addMenu(QStringLiteral("Bantlar"));
        for (int i = 0; i < BandCount(); ++i) {
            QAction* a = bantlar->addAction(fBands[size_t(i)].Caption, this,
                                            [this, i] { SetBandVisible(i, !fBands[size_t(i)].Visible); });
            a->setCheckable(true);
            a->setChecked(fBands[size_t(i)].Visible);
        }
    }
    m->addAction(QStringLiteral("En Uygun Genişlik (Tüm Sütunlar)"), this, [this] { ApplyBestFit(); });
    m->addSeparator();
    m->addAction(QStringLiteral("Bul Paneli"), this, [this] { ShowFindPanel(); });
    if (AllowFiltering) {
        QAction* filter = m->addAction(QStringLiteral("Filtre Satırı"), this,
                                       [this] { fFiltering.SetShowFilterRow(!fFiltering.ShowFilterRow()); });
        filter->setCheckable(true);
        // The action reacts to triggered, which setChecked does not send, so showing the present
        // state does not switch the row.
        filter->setChecked(fFiltering.ShowFilterRow());
    }
    QAction* footer =
        m->addAction(QStringLiteral("Alt Bilgi"), this, [this] { SetShowFooter(!fOptions.ShowFooter); });
    footer->setCheckable(true);
    footer->setChecked(fOptions.ShowFooter);
    return m;
}

// ---- quick column customisation ----------------------------------------------------------------

void TcxGridTableView::SetColumnsQuickCustomization(bool v) {
    fOptions.QuickCustomization = v;
    d->Header->setSectionsMovable(v);
    if (!v && d->Chooser) d->Chooser->close();
}

QWidget* TcxGridTableView::ColumnChooser() const {
    return d->Chooser;
}

QWidget* ShowColumnChooserWindow(QWidget* Owner, QPointer<QWidget>& Window,
                                 const std::vector<TcxColumnChooserItem>& Items,
                                 const TcxColumnChooserColumns& Columns) {
    // The window deletes itself when closed and the QPointer then becomes null, so the next call
    // creates a new one. While it is open the same window is filled again and brought to the
    // front.
    if (!Window) {
        auto* w = new QWidget(Owner, Qt::Tool);
        w->setObjectName(QStringLiteral("SutunSecici"));
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowTitle(QStringLiteral("Sütun Seçici"));
        auto* lay = new QVBoxLayout(w);
        lay->setContentsMargins(2, 2, 2, 2);
        auto* list = new QListWidget(w);
        list->setObjectName(QStringLiteral("SutunSeciciListesi"));
        lay->addWidget(list);
        Window = w;
        w->resize(180, 240);
    }
    auto* list = Window->findChild<QListWidget*>(QStringLiteral("SutunSeciciListesi"));
    // Cuts the handler of an earlier call. Otherwise each opening would add one more, and old ones
    // would go on using the Columns they were given then.
    QObject::disconnect(list, &QListWidget::itemChanged, nullptr, nullptr);
    QObject::connect(list, &QListWidget::itemChanged, list, [list, Columns](QListWidgetItem* it) {
        const int ci = it->data(Qt::UserRole).toInt();
        const bool on = it->checkState() == Qt::Checked;
        if (!on && Columns.Visible(ci) && Columns.VisibleCount() <= 1) {
            // one column at least stays: the view would show nothing to choose from
            const QSignalBlocker b(list);
            it->setCheckState(Qt::Checked);
            return;
        }
        Columns.SetVisible(ci, on);
    });
    // Filling the list sets check marks, and each would otherwise be taken for the user showing or
    // hiding a column.
    const QSignalBlocker b(list);
    list->clear();
    for (const TcxColumnChooserItem& c : Items) {
        auto* it = new QListWidgetItem(c.Caption, list);
        it->setData(Qt::UserRole, c.Column);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        it->setCheckState(Columns.Visible(c.Column) ? Qt::Checked : Qt::Unchecked);
    }
    Window->show();
    Window->raise();
    return Window;
}

QWidget* TcxGridTableView::ShowColumnChooser() {
    if (!fOptions.QuickCustomization) return nullptr;
    // In the view's order, hidden columns where they were.
    std::vector<TcxColumnChooserItem> items;
    for (TcxGridColumn* c : d->Order)
        if (c->ShowInCustomization)
            items.push_back({c->Caption().isEmpty() ? c->Name() : c->Caption(), c->Index()});
    // The chooser can stay open while the columns are cleared and made anew. It therefore keeps
    // indices, and each use checks that the index still exists.
    const auto valid = [this](int ci) { return ci >= 0 && ci < ColumnCount(); };
    return ShowColumnChooserWindow(this, d->Chooser, items,
                                   {[this, valid](int ci) { return valid(ci) && Columns(ci)->Visible(); },
                                    [this, valid](int ci, bool v) {
                                        if (valid(ci)) Columns(ci)->SetVisible(v);
                                    },
                                    [this] { return VisibleColumnCount(); }});
}

// ---- mouse and keys ----------------------------------------------------------------------------------

void TcxGridTableView::handleSectionClicked(int section) {
    if (!AllowSorting || section < 0 || section >= ColumnCount()) return;
    TcxGridColumn* c = Columns(section);
    if (!c->AllowSorting) return;
    const Qt::KeyboardModifiers mods = QApplication::keyboardModifiers();
    BeginUpdate();
    // Ctrl takes the column out of the sort. A plain click sorts by this column alone, ascending
    // first and then turning with each click, and Shift keeps the other sorted columns and adds
    // this one after them.
    if (mods & Qt::ControlModifier) {
        c->SetSortOrder(soNone);
    } else {
        const TcxDataSortOrder next = c->fSortOrder == soAscending ? soDescending : soAscending;
        if (!(mods & Qt::ShiftModifier)) {
            for (TcxGridColumn* o : std::vector<TcxGridColumn*>(d->SortCols))
                if (o != c) o->SetSortOrder(soNone);
        }
        c->SetSortOrder(next);
    }
    EndUpdate();
}

// Returns true when the key is used up. The order matters: find panel, then the screen's own
// handler, incremental search, group rows and last the step to the next cell. The delegate calls
// it too, after an editor closed on Enter.
bool TcxGridTableView::handleKey(QKeyEvent* e) {
    const int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    if (key == Qt::Key_F && (mods & Qt::ControlModifier)) {
        ShowFindPanel();
        return true;
    }
    if (key == Qt::Key_Escape && fSites.FindPanel->isVisible()) {
        HideFindPanel();
        return true;
    }
    bool handled = false;
    if (OnKeyDown) OnKeyDown(this, key, mods, handled);
    if (handled) return true;
    const int row = fSites.Table->currentIndex().row();
    if (IncSearch && IncSearchItem && (!fOptions.Editing || IncSearchItem->ReadOnly())) {
        const QString typed = e->text();
        const bool letter =
            !typed.isEmpty() && typed.at(0).isPrint() && !(mods & (Qt::ControlModifier | Qt::AltModifier));
        // The typed text grows only when a row matches. After an has been found, an x with no row
        // beginning anx leaves the text at an and the focus where it was. Backspace shortens the
        // text and searches again from the top; shortened to nothing, it matches the first record
        // row.
        if (letter || (key == Qt::Key_Backspace && !fFocus.IncText.isEmpty())) {
            const QString wanted =
                letter ? fFocus.IncText + typed : fFocus.IncText.left(fFocus.IncText.size() - 1);
            const QString folded = TurkishCollation::Fold(wanted);
            for (int r = 0; r < RowCount(); ++r) {
                const int rec = RowRecordIndex(r);
                if (rec < 0) continue;
                if (TurkishCollation::Fold(DisplayText(rec, IncSearchItem->Index())).startsWith(folded)) {
                    fFocus.IncText = wanted;
                    SetFocusedRowIndex(r);
                    break;
                }
            }
            return true; // a letter that finds nothing is swallowed, not typed into a cell
        }
        // Any other key ends the search, so the next letter begins a new text.
        fFocus.IncText.clear();
    }
    const int g = d->Model->GroupOfRow(row);
    if (g >= 0) {
        const bool open = d->Model->Groups[size_t(g)].Expanded;
        if ((key == Qt::Key_Right || key == Qt::Key_Plus) && !open) {
            SetRowExpanded(row, true);
            return true;
        }
        if ((key == Qt::Key_Left || key == Qt::Key_Minus) && open) {
            SetRowExpanded(row, false);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SetRowExpanded(row, !open);
            return true;
        }
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && GoToNextCellOnEnter && row >= 0) {
        // The next visible column to the right; past the last one, the first of the next row.
        const int cur = fSites.Table->currentIndex().column();
        // The order is the one on screen, taken from the header. With columns 2, 0, 3 shown, Enter
        // in column 3 of row 4 goes to column 2 of row 5.
        std::vector<int> visible;
        for (int v = 0; v < d->Header->count(); ++v) {
            const int li = d->Header->logicalIndex(v);
            if (!d->Header->isSectionHidden(li)) visible.push_back(li);
        }
        if (visible.empty()) return true;
        auto it = std::find(visible.begin(), visible.end(), cur);
        int nextRow = row, nextCol;
        if (it == visible.end() || it + 1 == visible.end()) {
            // At the end of a row the key is used up even when no step to the next row is wanted,
            // so the table does not act on it. On the last row the focus stays in its cell.
            if (!FocusCellOnCycle) return true;
            nextRow = row + 1 < RowCount() ? row + 1 : row;
            nextCol = nextRow == row ? cur : visible.front();
        } else {
            nextCol = *(it + 1);
        }
        fSites.Table->selectionModel()->setCurrentIndex(d->Model->index(nextRow, nextCol),
                                                        QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
        fSites.Table->scrollTo(d->Model->index(nextRow, nextCol));
        return true;
    }
    return false;
}

bool TcxGridTableView::eventFilter(QObject* o, QEvent* e) {
    if (o == fSites.Table && e->type() == QEvent::KeyPress) {
        if (handleKey(static_cast<QKeyEvent*>(e))) return true;
    }
    if (o == fSites.Table && e->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_F && (k->modifiers() & Qt::ControlModifier)) ||
            (k->key() == Qt::Key_Escape && fSites.FindPanel->isVisible())) {
            // Accepting the override claims the keys for the table. They then arrive as a normal
            // key press for handleKey and do not trigger a shortcut of the window.
            e->accept();
            return true;
        }
    }
    if (fSites.FixedTable && o == fSites.FixedTable->viewport() && e->type() == QEvent::Wheel) {
        // The fixed part has no scroll bars of its own on show, so the wheel is passed to the main
        // table, and the linked scroll bars move both.
        QApplication::sendEvent(fSites.Table->viewport(), e);
        return true;
    }
    // Automatic widths share the viewport's width, so a new size means new shares.
    if (o == fSites.Table->viewport() && e->type() == QEvent::Resize && fOptions.ColumnAutoWidth)
        rebuildHeader();
    if (o == fSites.Table->viewport() && e->type() == QEvent::Resize && fSites.FixedTable &&
        fSites.FixedTable->isVisible())
        QTimer::singleShot(0, this, &TcxGridTableView::updateFixedView);
    return QWidget::eventFilter(o, e);
}
