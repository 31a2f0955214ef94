/*
 * Holds rows in an arena of fixed-size rows plus a pool for text and bytes, and presents them
 * through a cursor, edit states, a filter, sorting and notices to links. A row is named by its
 * arena id; Order lists the ids in sequence, View those passing the filter, and the cursor is an
 * index into visible(). An edit lives in a record of its own until the back-end's Internal method
 * accepts it and commitEdit copies it in. A call on a set with fForward goes to that target, while
 * events and notices travel back along fFace. On a worker, rows go into a separate buffer.
 */
#include "platform/data/DataSet.h"

#include "platform/data/DataSetPrivate.h"
#include "platform/data/DataSetTexts.h"
#include "platform/data/FilterExpression.h"
#include "platform/types/FormatSettings.h"

#include "platform/types/ScopeGuard.h"

#include <QBuffer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>
#include <thread>

using namespace DataSetTexts;

namespace {

// Zero or a negative n gives 1. The largest usable n is 18, as 10^19 no longer fits an int64_t.
int64_t pow10i(int n) {
    int64_t r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

// Chooses how a column is stored in the row. Decimal kinds become integers with a fixed number of
// decimals: 12.5 in a currency column (scale 4) is held as 125000. The scale of ftFMTBcd is
// clamped to 18 so that pow10i stays in range. Kinds not listed, among them ftBlob, ftGraphic and
// ftUnknown, are kept as bytes.
TSlot slotFor(const TFieldDef& d) {
    TSlot s;
    switch (d.DataType) {
    case ftBoolean:
        s.kind = TSlotKind::Bool;
        break;
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftShortint:
    case ftByte:
    case ftAutoInc:
        s.kind = TSlotKind::Int32;
        break;
    case ftLargeint:
        s.kind = TSlotKind::Int64;
        break;
    case ftSingle:
        s.kind = TSlotKind::Single;
        break;
    case ftFloat:
    case ftExtended:
        s.kind = TSlotKind::Double;
        break;
    case ftCurrency:
    case ftBCD:
        s.kind = TSlotKind::Scaled;
        s.scale = 4;
        break;
    case ftFMTBcd:
        s.kind = TSlotKind::Scaled;
        s.scale = std::clamp(d.Scale, 0, 18);
        break;
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftTimeStamp:
        s.kind = TSlotKind::DateTime;
        break;
    case ftGuid:
        s.kind = TSlotKind::Guid;
        break;
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftMemo:
    case ftWideMemo:
        s.kind = TSlotKind::Text;
        break;
    default:
        s.kind = TSlotKind::Bytes;
        break;
    }
    return s;
}

// Exact decimal text ("-12.345", "3,5") into raw at the given scale.
bool parseScaled(const QString& text, int scale, int64_t& raw) {
    QString t = text.trimmed();
    if (t.isEmpty()) return false;
    bool neg = false;
    int i = 0;
    if (t[0] == u'-' || t[0] == u'+') {
        neg = t[0] == u'-';
        i = 1;
    }
    __int128 v = 0;
    // -1 means no separator has been seen. Both '.' and ',' count as the decimal separator and a
    // second one is refused, so grouped text such as "1.234,5" fails.
    int decimals = -1;
    bool digits = false;
    int extra = -1; // first dropped digit, for rounding
    bool extraNonZero = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'.' || c == u',') {
            if (decimals >= 0) return false;
            decimals = 0;
            continue;
        }
        if (!c.isDigit()) return false;
        digits = true;
        const int d = c.digitValue();
        // Digits beyond the scale just steer the rounding. At scale 2, "2.345" gives v = 234 with
        // extra = 5 and stays 234, as 234 is even; "2.355" goes from 235 to 236; "2.3451" has a
        // non-zero digit after the 5 and becomes 235.
        if (decimals >= 0 && decimals >= scale) {
            if (extra < 0)
                extra = d;
            else if (d != 0)
                extraNonZero = true;
            continue;
        }
        v = v * 10 + d;
        if (v > (__int128(1) << 100)) return false;
        if (decimals >= 0) ++decimals;
    }
    if (!digits) return false;
    // Pads short fractions: "3,5" at scale 4 arrives as 35 with one decimal and becomes 35000.
    for (int k = std::max(decimals, 0); k < scale; ++k)
        v *= 10;
    if (extra > 5 || (extra == 5 && (extraNonZero || (v & 1)))) v += 1; // half to even
    if (neg) v = -v;
    // Checked after the sign is applied, so the full int64_t range including its lowest value is
    // accepted. raw is left untouched on failure.
    if (v > INT64_MAX || v < INT64_MIN) return false;
    raw = int64_t(v);
    return true;
}

// A field of this data set or an error naming it.
QStringList splitNames(const QString& names) {
    // Names are separated by semicolons; blanks round them and empty parts are dropped, so "A; B;"
    // gives A and B, and an empty text gives an empty list.
    QStringList out;
    for (const QString& n : names.split(u';'))
        if (!n.trimmed().isEmpty()) out << n.trimmed();
    return out;
}

} // namespace

// =============================================================================================
// Kind helpers

bool IsBlobType(TFieldType t) {
    return t == ftBlob || t == ftMemo || t == ftWideMemo || t == ftGraphic;
}

bool IsTextType(TFieldType t) {
    return t == ftString || t == ftFixedChar || t == ftWideString || t == ftMemo || t == ftWideMemo;
}

bool IsIntegerType(TFieldType t) {
    switch (t) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftShortint:
    case ftByte:
    case ftAutoInc:
    case ftLargeint:
        return true;
    default:
        return false;
    }
}

// Boolean and date kinds are not numeric here, although dates are stored as doubles.
bool IsNumericType(TFieldType t) {
    if (IsIntegerType(t)) return true;
    switch (t) {
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
    case ftSingle:
    case ftExtended:
        return true;
    default:
        return false;
    }
}

QString FieldTypeName(TFieldType t) {
    // The table is indexed by the enum's number, so its order has to follow TFieldType. A value
    // outside the table reads as ftUnknown.
    static const char* const names[] = {
        "ftUnknown",   "ftString",     "ftSmallint", "ftInteger",  "ftWord",      "ftBoolean",
        "ftFloat",     "ftCurrency",   "ftBCD",      "ftDate",     "ftTime",      "ftDateTime",
        "ftBytes",     "ftVarBytes",   "ftAutoInc",  "ftBlob",     "ftMemo",      "ftGraphic",
        "ftFixedChar", "ftWideString", "ftLargeint", "ftGuid",     "ftTimeStamp", "ftFMTBcd",
        "ftWideMemo",  "ftShortint",   "ftByte",     "ftExtended", "ftSingle"};
    const int i = int(t);
    return i >= 0 && i < int(std::size(names)) ? QString::fromLatin1(names[i]) : QStringLiteral("ftUnknown");
}

// =============================================================================================
// Letter case in searches

namespace {
// A null pointer selects Qt's own case folding. The pointer is atomic because it can be read on
// one thread while another sets it.
std::atomic<TTextCaseFold> gTextCaseFold{nullptr};
} // namespace

void SetTextCaseFold(TTextCaseFold fold) {
    gTextCaseFold.store(fold);
}

QString TextCaseFold(const QString& text) {
    // Loaded once into a local, so that the test and the call use the same function even if it is
    // replaced in between.
    const TTextCaseFold fold = gTextCaseFold.load(std::memory_order_relaxed);
    return fold ? fold(text) : text.toCaseFolded();
}

// =============================================================================================
// Field definitions

TFieldDef& TFieldDefs::Add(const QString& name, TFieldType type, int size, bool required) {
    // For the two BCD kinds the size argument carries the number of decimals, so it is copied into
    // Scale, from which slotFor takes the scale of an ftFMTBcd column. The returned reference lets
    // the caller set further properties.
    TFieldDef& d = AddFieldDef();
    d.Name = name;
    d.DataType = type;
    d.Size = size;
    d.Required = required;
    if (type == ftBCD || type == ftFMTBcd) d.Scale = size;
    return d;
}

// Items are held by pointer, so a reference returned here stays valid while more definitions are
// added; Clear and Assign end it.
TFieldDef& TFieldDefs::AddFieldDef() {
    fItems.push_back(std::make_unique<TFieldDef>());
    fItems.back()->fIndex = int(fItems.size() - 1);
    return *fItems.back();
}

TFieldDef* TFieldDefs::Find(const QString& name) const {
    const int i = IndexOf(name);
    return i < 0 ? nullptr : fItems[size_t(i)].get();
}

// Compares without regard to case and returns the first match, so of two columns with the same
// name the later one is not found by name.
int TFieldDefs::IndexOf(const QString& name) const {
    for (size_t i = 0; i < fItems.size(); ++i)
        if (fItems[i]->Name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

void TFieldDefs::Clear() {
    fItems.clear();
}

// The source must be another object, because the own items are cleared before the copy starts.
void TFieldDefs::Assign(const TFieldDefs& o) {
    Clear();
    for (const auto& d : o.fItems) {
        TFieldDef& n = AddFieldDef();
        // Copying the definition overwrites fIndex with the source's, so the position in this list
        // is put back afterwards.
        const int idx = n.fIndex;
        n = *d;
        n.fIndex = idx;
    }
}

// =============================================================================================
// TFields

TField* TFields::FindField(const QString& name) const {
    for (TField* f : fList)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return f;
    return nullptr;
}

// The variant for names that must exist: it throws where FindField gives null.
TField* TFields::FieldByName(const QString& name) const {
    if (TField* f = FindField(name)) return f;
    throw EDatabaseError(FieldNotFound.arg(name));
}

int TFields::IndexOf(const TField* f) const {
    for (size_t i = 0; i < fList.size(); ++i)
        if (fList[i] == f) return int(i);
    return -1;
}

// Rows fetched on a worker: a row buffer of their own, joined to the data set on its thread.
struct TDataSetWorkerBuffer {
    TFieldDefs defs;
    TRecordLayout layout;
    TRowArena arena;
    TVarPool pool;
    // The writer points at the layout and pool of this very object once start has run, so the
    // buffer has to stay where it is.
    TRowWriter writer;
    uint32_t rows = 0;  // complete rows
    bool ended = false; // the cursor gave its last row
    // Set by the worker as its first step. Until then it holds the id of no thread, so onWorker is
    // false everywhere.
    std::atomic<std::thread::id> worker{};
    bool onWorker() const { return worker.load() == std::this_thread::get_id(); }
    // Empty rows of the layout, written through the buffer's own writer.
    void start(const TRecordLayout& rowLayout) {
        layout = rowLayout;
        arena.reset(rowLayout.rowSize);
        writer.fLayout = &layout;
        writer.fPool = &pool;
    }
};

// =============================================================================================
// TDataSet: life

TDataSet::TDataSet() = default;

// Both directions of forwarding are undone first, so neither partner keeps a pointer to this
// object.
TDataSet::~TDataSet() {
    if (fForward) fForward->fFace = nullptr;
    if (fFace) fFace->SetForwardTarget(nullptr);
    // The links forget this data set and say so to their views.
    const std::vector<TDataLink*> links = std::move(fLinks.List);
    // The list is taken over and emptied before the links are told, and fDataSet is nulled first.
    // A link that attaches elsewhere from ActiveChanged therefore does not reach back into this
    // dying list.
    fLinks.List.clear();
    for (TDataLink* l : links) {
        l->fDataSet = nullptr;
        l->ActiveChanged();
    }
}

// Keeps a two-way pair: this set points to the target by fForward, and the target points back by
// fFace. A target has one face at a time, so a previous face is detached first; that inner call
// also nulls target->fFace before it is set here. The links are told because what they show now
// comes from another set.
void TDataSet::SetForwardTarget(TDataSet* target) {
    if (target == fForward) return;
    if (fForward) fForward->fFace = nullptr;
    fForward = target;
    if (target) {
        if (target->fFace) target->fFace->SetForwardTarget(nullptr);
        target->fFace = this;
    }
    // Works on a copy and looks each link up again, since ActiveChanged may make links leave the
    // real list.
    for (TDataLink* l : std::vector<TDataLink*>(fLinks.List))
        if (std::find(fLinks.List.begin(), fLinks.List.end(), l) != fLinks.List.end()) l->ActiveChanged();
}

// During OpenOnWorker the same call gives different lists on different threads: the worker gets
// the buffer's definitions and other threads keep seeing the data set's own.
TFieldDefs& TDataSet::FieldDefs() {
    if (fForward) return fForward->FieldDefs();
    // The worker of an open describes the columns into its own buffer.
    if (fOpening && fOpening->onWorker()) return fOpening->defs;
    return fFieldStore.Defs;
}

// Calls the handler of this set first and then those of the sets that present it, each with its
// own set as the sender.
void TDataSet::fire(TDataSetNotifyEvent TDataSetEvents::*e) {
    for (TDataSet* d = this; d; d = d->fFace)
        if (d->fEvents.*e) (d->fEvents.*e)(d);
}

// A row is kept when no handler refuses it; the walk ends at the first refusal, so later handlers
// are not asked.
void TDataSet::fireFilterRecord(bool& accept) {
    for (TDataSet* d = this; d && accept; d = d->fFace)
        if (d->fEvents.OnFilterRecord) d->fEvents.OnFilterRecord(d, accept);
}

template <typename F> void TDataSet::forEachLink(const F& tell) {
    for (TDataSet* d = this; d; d = d->fFace) {
        const std::vector<TDataLink*> links = d->fLinks.List; // a link may leave while it is told
        for (TDataLink* l : links)
            if (std::find(d->fLinks.List.begin(), d->fLinks.List.end(), l) != d->fLinks.List.end()) tell(l);
    }
}

void TDataSet::CheckActive() const {
    if (fForward) return fForward->CheckActive();
    if (fState == dsInactive) throw EDatabaseError(DataSetClosed);
}

void TDataSet::CheckInactive() const {
    if (fForward) return fForward->CheckInactive();
    if (fState != dsInactive) throw EDatabaseError(DataSetOpen);
}

// A set that presents another is writable just when neither of the two is read-only.
bool TDataSet::CanModify() const {
    if (fForward) return !ReadOnly && fForward->CanModify();
    return !ReadOnly && Active();
}

// Fields can be added just while the set is closed, because bindFields assigns their columns
// during opening. Owned keeps the object alive and List decides the order; the returned pointer is
// valid until RemoveField or, for a data field that was made by default, until closing.
TField* TDataSet::AddField(const QString& name, TFieldType type, int size, TFieldKind kind) {
    if (fForward) return fForward->AddField(name, type, size, kind);
    CheckInactive();
    if (FindField(name)) throw EDatabaseError(DuplicateField.arg(name));
    auto f = std::make_unique<TField>(this, name, type, size, kind);
    TField* p = f.get();
    fFieldStore.Owned.push_back(std::move(f));
    fFieldStore.List.fList.push_back(p);
    return p;
}

void TDataSet::RemoveField(TField* field) {
    if (fForward) return fForward->RemoveField(field);
    CheckInactive();
    // Taken out of the list before the owner is erased, since that destroys the field. A field
    // that is not in this set changes nothing.
    fFieldStore.List.fList.erase(
        std::remove(fFieldStore.List.fList.begin(), fFieldStore.List.fList.end(), field),
        fFieldStore.List.fList.end());
    fFieldStore.Owned.erase(std::remove_if(fFieldStore.Owned.begin(), fFieldStore.Owned.end(),
                                           [&](const auto& p) { return p.get() == field; }),
                            fFieldStore.Owned.end());
}

// Slot i of the layout belongs to definition i, which is why one column number serves both. The
// layout has to be built before resetBuffer, which sizes the arena by rowSize.
void TDataSet::buildLayout() {
    std::vector<TSlot> columns;
    columns.reserve(size_t(fFieldStore.Defs.Count()));
    for (int i = 0; i < fFieldStore.Defs.Count(); ++i)
        columns.push_back(slotFor(fFieldStore.Defs[i]));
    fRows.Layout.build(columns);
    resetBuffer();
    fRows.Writer.fLayout = &fRows.Layout;
    fRows.Writer.fPool = &fRows.Pool;
}

// Forgets the rows but not the definitions or the layout. The new generation makes existing
// bookmarks invalid and lets Refresh see that the rows were started over.
void TDataSet::resetBuffer() {
    fRows.Arena.reset(fRows.Layout.rowSize);
    fRows.Pool.clear();
    fRows.Alive.clear();
    fRows.Order.clear();
    fFilter.View.clear();
    ++fRows.Generation;
    fPos.Current = -1;
    fPos.Bof = fPos.Eof = true;
}

// A single fkData field made beforehand switches the defaults off; then just the columns named by
// such fields are reachable as fields. NoPersistent remembers the choice, so closing knows whether
// to remove the data fields.
void TDataSet::createFields() {
    bool persistentData = false;
    for (TField* f : fFieldStore.List.fList)
        if (f->fKind == fkData) persistentData = true;
    fFieldStore.NoPersistent = !persistentData;
    if (!persistentData) {
        // Default fields, one per column, made for this opening only; calculated and lookup
        // fields made in code stay after them.
        std::vector<TField*> made;
        for (int i = 0; i < fFieldStore.Defs.Count(); ++i) {
            const TFieldDef& d = fFieldStore.Defs[i];
            auto f = std::make_unique<TField>(this, d.Name, d.DataType, d.Size, fkData);
            f->fPrecision = d.Precision;
            f->fScale = d.Scale;
            f->fRequired = d.Required;
            f->fReadOnly = d.ReadOnly;
            made.push_back(f.get());
            fFieldStore.Owned.push_back(std::move(f));
        }
        fFieldStore.List.fList.insert(fFieldStore.List.fList.begin(), made.begin(), made.end());
    }
}

// Gives a field either a column number (fCol) or a place among the calculated values (fCalc); the
// other stays -1, and the read and write methods choose by that.
void TDataSet::bindFields() {
    fFieldStore.Calculated.clear();
    const TFieldDefs& defs = fFieldStore.Defs;
    int sonraki = 0; // fields made from the definitions stand in their order: the next one first
    for (TField* f : fFieldStore.List.fList) {
        f->fCol = -1;
        f->fCalc = -1;
        if (f->fKind == fkData) {
            // Tries the expected position before searching. With columns A, B, C and fields A, C,
            // B: A is found at 0; C is not at 1 and is searched, giving 2; B has no expected
            // position left and is searched, giving 1.
            const int col =
                sonraki < defs.Count() && defs[sonraki].Name.compare(f->FieldName(), Qt::CaseInsensitive) == 0
                    ? sonraki
                    : defs.IndexOf(f->FieldName());
            sonraki = col + 1;
            if (col < 0) throw EDatabaseError(FieldNotFound.arg(f->FieldName()));
            f->fCol = col;
            if (!fFieldStore.NoPersistent && f->fDataType == ftUnknown)
                f->fDataType = fFieldStore.Defs[col].DataType;
        } else {
            f->fCalc = int(fFieldStore.Calculated.size());
            fFieldStore.Calculated.push_back(f);
        }
    }
    fFieldStore.CalcValues.assign(fFieldStore.Calculated.size(), Variant::null());
}

// The steps depend on one another: InternalOpen supplies the definitions, buildLayout turns them
// into slots, createFields and bindFields connect the fields, and then rows can be fetched. The
// state stays dsInactive meanwhile, so fetchMore sends no row notices.
void TDataSet::Open() {
    if (fForward) return fForward->Open();
    if (Active()) return;
    // A back-end that waits for its rows lets this thread handle events: no second open meanwhile.
    if (fOpening || fInOpen) throw EDatabaseError(DataSetBusy);
    {
        // Lowered by the guard before finishOpen runs, so a handler of AfterOpen may close and
        // open the set again.
        fInOpen = true;
        TScopeGuard opened([this] { fInOpen = false; });
        fire(&TDataSetEvents::BeforeOpen);
        openOrUndo([&] {
            InternalOpen();
            buildLayout();
            createFields();
            bindFields();
            fRows.CanFetch = true;
            fRows.AllFetched = false;
            if (fFilter.Active) rebuildView();
            fetchMore();
        });
    }
    finishOpen();
}

// The worker runs InternalOpen and the first InternalFetch, with definitions and rows going into
// b. runOnWorker must not return before the work has ended, because the lambda refers to b and
// want on this stack. The events and the field setup stay on the calling thread.
void TDataSet::OpenOnWorker(const TWorkerRun& runOnWorker) {
    if (fForward) return fForward->OpenOnWorker(runOnWorker);
    if (Active()) return;
    if (fOpening || fInOpen) throw EDatabaseError(DataSetBusy);
    fire(&TDataSetEvents::BeforeOpen);
    TDataSetWorkerBuffer b;
    b.defs.Assign(fFieldStore.Defs); // a memory data set brings its definitions
    // A PacketRecords of zero or less means everything in one fetch, passed on as -1.
    const int want = PacketRecords > 0 ? PacketRecords : -1;
    openOrUndo([&] {
        {
            fOpening = &b;
            TScopeGuard done([this] { fOpening = nullptr; });
            runOnWorker([&] {
                b.worker = std::this_thread::get_id();
                InternalOpen();
                std::vector<TSlot> columns;
                for (int i = 0; i < b.defs.Count(); ++i)
                    columns.push_back(slotFor(b.defs[i]));
                TRecordLayout l;
                l.build(columns);
                b.start(l);
                const int n = InternalFetch(want);
                // With a limit, the end is known when a fetch brings no rows; without one, a
                // single fetch was asked for everything.
                b.ended = n <= 0 || want < 0;
            });
        }
        // Back on this thread: the rows become the data set's.
        fFieldStore.Defs = std::move(b.defs);
        fRows.Layout = b.layout;
        fRows.Arena = std::move(b.arena);
        fRows.Pool = std::move(b.pool);
        // The writer must point at the data set's own layout and pool, since b is gone when this
        // method returns.
        fRows.Writer.fLayout = &fRows.Layout;
        fRows.Writer.fPool = &fRows.Pool;
        // The arena is taken over whole, so row ids 0 to rows - 1 are also the order of arrival.
        fRows.Alive.assign(b.rows, 1);
        fRows.Order.resize(b.rows);
        std::iota(fRows.Order.begin(), fRows.Order.end(), 0u);
        fFilter.View.clear();
        ++fRows.Generation;
        createFields();
        bindFields();
        fRows.CanFetch = true;
        fRows.AllFetched = b.ended;
        if (fFilter.Active) rebuildView();
    });
    finishOpen();
}

// Reads the remaining rows on a worker while the rows already here stay usable. New rows collect
// in b with the same layout and are joined on this thread afterwards. Calling it when nothing is
// left to fetch does nothing.
void TDataSet::FetchAllOnWorker(const TWorkerRun& runOnWorker) {
    if (fForward) return fForward->FetchAllOnWorker(runOnWorker);
    CheckActive();
    if (fRows.AllFetched || !fRows.CanFetch) return;
    if (fOpening) throw EDatabaseError(DataSetBusy);
    // A pending edit is posted or cancelled before the worker starts.
    CheckBrowseMode();
    TDataSetWorkerBuffer b;
    b.start(fRows.Layout);
    {
        fOpening = &b;
        // A failed fetch keeps the rows that arrived before the error.
        TScopeGuard join([&] {
            fOpening = nullptr;
            takeWorkerRows(b);
        });
        runOnWorker([&] {
            b.worker = std::this_thread::get_id();
            InternalFetch(-1);
        });
    }
    // Not reached when the fetch throws, so AllFetched stays false and a later fetch can go on.
    fRows.AllFetched = true;
}

// Joins the worker's rows to the data set. The row bytes are copied as they are, but text and byte
// slots hold references into the worker's pool, so those contents are added to the own pool and
// the references rewritten. Links get one notice for the whole batch, counting just rows that pass
// the filter.
void TDataSet::takeWorkerRows(TDataSetWorkerBuffer& b) {
    const int before = int(visible().size());
    for (uint32_t i = 0; i < b.rows; ++i) {
        const uint32_t id = fRows.Arena.add();
        uint8_t* row = fRows.Arena.row(id);
        std::memcpy(row, b.arena.row(i), fRows.Layout.rowSize);
        for (size_t c = 0; c < fRows.Layout.cols.size(); ++c) {
            const TSlot& slot = fRows.Layout.cols[c];
            if ((slot.kind != TSlotKind::Text && slot.kind != TSlotKind::Bytes) ||
                fRows.Layout.isNull(row, int(c)))
                continue;
            TVarRef r;
            // The reference is copied in and out with memcpy, which asks no alignment of the
            // slot's offset.
            std::memcpy(&r, row + slot.offset, sizeof r);
            if (r.deferred() || r.length == 0) continue; // a deferred value is its token: kept as copied
            const TVarRef moved = fRows.Pool.add(b.pool.data(r), qsizetype(r.length));
            std::memcpy(row + slot.offset, &moved, sizeof moved);
        }
        fRows.Alive.push_back(1);
        fRows.Order.push_back(id);
        if (fFilter.Active && passesFilter(id)) fFilter.View.push_back(id);
    }
    const int added = int(visible().size()) - before;
    if (added > 0) DataEvent(deRowsInserted, before, added);
}

// Runs the opening steps and, if one throws, brings the set back to its closed condition before
// passing the error on. An error of InternalClose is swallowed here, so the caller sees the first
// one.
void TDataSet::openOrUndo(const std::function<void()>& steps) {
    try {
        steps();
    } catch (...) {
        try {
            InternalClose();
        } catch (...) {
        }
        // Drop the default fields made for this opening.
        if (fFieldStore.NoPersistent) {
            std::vector<TField*> keep;
            for (TField* f : fFieldStore.List.fList)
                if (f->fKind != fkData) keep.push_back(f);
            fFieldStore.Owned.erase(std::remove_if(fFieldStore.Owned.begin(), fFieldStore.Owned.end(),
                                                   [](const auto& p) { return p->fKind == fkData; }),
                                    fFieldStore.Owned.end());
            fFieldStore.List.fList = keep;
        }
        resetBuffer();
        // With these flags no later call tries to fetch from the closed back-end.
        fRows.CanFetch = false;
        fRows.AllFetched = true;
        throw;
    }
}

// The common end of both ways to open. The position is set before calculateFields, which works on
// the active row, and AfterScroll follows just when there is a row to stand on.
void TDataSet::finishOpen() {
    fEditing.Modified = false;
    setState(dsBrowse);
    const auto& v = visible();
    fPos.Current = v.empty() ? -1 : 0;
    fPos.Bof = true;
    fPos.Eof = v.empty();
    calculateFields();
    fire(&TDataSetEvents::AfterOpen);
    if (!IsEmpty()) fire(&TDataSetEvents::AfterScroll);
}

// Closing runs to its end even if InternalClose throws: the error is kept, rows and edit are
// dropped, AfterClose fires, and then it is rethrown. A pending edit is discarded, not posted.
void TDataSet::Close() {
    if (fForward) return fForward->Close();
    if (fOpening) throw EDatabaseError(DataSetBusy);
    if (!Active()) return;
    fire(&TDataSetEvents::BeforeClose);
    std::exception_ptr err;
    try {
        InternalClose();
    } catch (...) {
        err = std::current_exception();
    }
    fEditing.Record.reset();
    fEditing.Modified = false;
    resetBuffer();
    fRows.CanFetch = false;
    fRows.AllFetched = true;
    // Default fields end with the opening they were made for, so a pointer to one must not be kept
    // past Close. Calculated and lookup fields stay.
    if (fFieldStore.NoPersistent) {
        std::vector<TField*> keep;
        for (TField* f : fFieldStore.List.fList)
            if (f->fKind != fkData) keep.push_back(f);
        fFieldStore.List.fList = keep;
        fFieldStore.Owned.erase(std::remove_if(fFieldStore.Owned.begin(), fFieldStore.Owned.end(),
                                               [](const auto& p) { return p->fKind == fkData; }),
                                fFieldStore.Owned.end());
    }
    for (Variant& c : fFieldStore.CalcValues)
        c = Variant::null();
    setState(dsInactive);
    fire(&TDataSetEvents::AfterClose);
    if (err) std::rethrow_exception(err);
}

// =============================================================================================
// Fetching

int TDataSet::InternalFetch(int) {
    return 0;
}

// Starts a row and returns the writer aimed at it; the next BeginRow aims the same writer
// elsewhere, so rows are written one at a time. Outside a worker the row is entered as not alive
// and belongs to no list until EndRow, so an error in between leaves nothing visible.
TRowWriter& TDataSet::BeginRow() {
    if (fOpening) {
        // On the worker: into its own buffer, nothing of the data set's.
        const uint32_t id = fOpening->arena.add();
        uint8_t* row = fOpening->arena.row(id);
        fOpening->layout.clearRow(row);
        fOpening->writer.fRow = row;
        return fOpening->writer;
    }
    const uint32_t id = fRows.Arena.add();
    uint8_t* row = fRows.Arena.row(id);
    fRows.Layout.clearRow(row);
    fRows.Writer.fRow = row;
    fRows.Alive.push_back(0);
    return fRows.Writer;
}

void TDataSet::EndRow() {
    // The worker just counts complete rows; their order and the filter are dealt with when they
    // are joined.
    if (fOpening) {
        ++fOpening->rows;
        return;
    }
    // Takes the newest row to be the one begun, so no other row may be added between BeginRow and
    // EndRow.
    const uint32_t id = uint32_t(fRows.Alive.size() - 1);
    fRows.Alive[id] = 1;
    fRows.Order.push_back(id);
    if (fFilter.Active && passesFilter(id)) fFilter.View.push_back(id);
}

// Fetches one packet. The result says whether the back-end gave rows, not whether they are
// visible: a packet refused entirely by the filter still returns true. Links are told about the
// visible ones, and not while the set is still opening.
bool TDataSet::fetchMore(int) {
    // While a worker reads the cursor, this thread waits for its rows.
    if (fRows.AllFetched || !fRows.CanFetch || fOpening) return false;
    const int before = int(visible().size());
    const int want = PacketRecords > 0 ? PacketRecords : -1;
    const int n = InternalFetch(want);
    // With PacketRecords = 100 and 250 rows, three fetches bring rows and a fourth returns 0 and
    // ends it. Without a packet size the first fetch is the last.
    if (n <= 0 || want < 0) fRows.AllFetched = true;
    const int added = int(visible().size()) - before;
    if (added > 0 && fState != dsInactive) DataEvent(deRowsInserted, before, added);
    return n > 0;
}

// Loops because a packet may add no visible row under a filter. A negative index gives false.
bool TDataSet::ensureIndex(int index) {
    while (index >= int(visible().size()) && !fRows.AllFetched && !fOpening)
        fetchMore();
    return index >= 0 && index < int(visible().size());
}

// Lifts the packet limit for the time of the call and holds back the single notices, then reports
// one range. The guard restores both settings if a fetch throws; rows that arrived until then
// stay.
void TDataSet::FetchAll() {
    if (fForward) return fForward->FetchAll();
    CheckActive();
    if (fRows.AllFetched) return;
    if (fOpening) throw EDatabaseError(DataSetBusy);
    const int before = int(visible().size());
    {
        // Fetch silently, then tell the links once.
        const int saved = PacketRecords;
        PacketRecords = -1;
        ++fLinks.DisableCount;
        TScopeGuard restore([&] {
            --fLinks.DisableCount;
            PacketRecords = saved;
        });
        while (!fRows.AllFetched)
            fetchMore();
    }
    const int added = int(visible().size()) - before;
    if (added > 0) DataEvent(deRowsInserted, before, added);
}

// Adds a row from values in column order, converting through the bound field where there is one.
// Missing values leave their column cleared, and surplus ones are ignored.
void TDataSet::StoreRow(const std::vector<Variant>& byColumn) {
    if (fOpening) throw EDatabaseError(DataSetBusy); // converts through the fields: not on a worker
    // Convert first, so that a failing value leaves no half row behind.
    std::vector<Variant> conv(byColumn.size());
    for (size_t c = 0; c < byColumn.size() && c < fRows.Layout.cols.size(); ++c) {
        const Variant& v = byColumn[c];
        TField* f = nullptr;
        for (TField* x : fFieldStore.List.fList)
            if (x->fCol == int(c)) {
                f = x;
                break;
            }
        conv[c] = f ? f->convertForStore(v) : v;
    }
    auto scratch = std::make_unique<TEditRecord>();
    // A record built from no row is the blank into which the converted values are written.
    loadEdit(*scratch, nullptr);
    for (size_t c = 0; c < conv.size() && c < fRows.Layout.cols.size(); ++c)
        writeEdit(*scratch, int(c), conv[c]);
    const uint32_t id = fRows.Arena.add();
    fRows.Layout.clearRow(fRows.Arena.row(id));
    fRows.Alive.push_back(0);
    // commitEdit reads from fEditing.Record, so the scratch record takes that place for the call
    // and the user's own edit is swapped back afterwards. UINT32_MAX equals no row id here, which
    // makes commitEdit treat the text and byte values as new.
    std::swap(fEditing.Record, scratch);
    fEditing.Record->rowId = UINT32_MAX;
    commitEdit(id);
    std::swap(fEditing.Record, scratch);
    EndRow();
}

bool TDataSet::FetchPacket() {
    if (fForward) return fForward->FetchPacket();
    CheckActive();
    return fetchMore();
}

// Empties the buffer and allows fetching from the start again, without fetching anything itself.
void TDataSet::ResetFetch() {
    resetBuffer();
    fRows.AllFetched = false;
    fRows.CanFetch = true;
    if (Active()) DataEvent(deDataSetChange);
}

// Leaves an empty set marked as completely fetched, so reading it does not ask the back-end for
// rows.
void TDataSet::ClearRows() {
    resetBuffer();
    fRows.AllFetched = true;
}

size_t TDataSet::BufferBytes() const {
    if (fForward) return fForward->BufferBytes();
    return fRows.Arena.bytesUsed() + fRows.Pool.bytesUsed() + fRows.Alive.capacity() +
           fRows.Order.capacity() * sizeof(uint32_t) + fFilter.View.capacity() * sizeof(uint32_t);
}

// =============================================================================================
// Reading and writing columns

TDataSet::ActiveRow TDataSet::activeRow() const {
    // Decides which record the fields read, in this order: a peeked row, then -2 for deliberately
    // no row, then a peeked edit, then the edit in progress, and last the row under the cursor. An
    // empty result makes data fields read as null.
    if (fPeek.Row >= 0) return {fRows.Arena.row(uint32_t(fPeek.Row)), nullptr};
    if (fPeek.Row == -2) return {};
    if (fPeek.Edit) return {nullptr, fEditing.Record.get()};
    if ((fState == dsEdit || fState == dsInsert) && fEditing.Record) return {nullptr, fEditing.Record.get()};
    const auto& v = visible();
    if (fPos.Current >= 0 && fPos.Current < int(v.size()))
        return {fRows.Arena.row(v[size_t(fPos.Current)]), nullptr};
    return {};
}

// Reads from the edit record when one is given, else from the stored row. A missing record, a
// column out of range and a null column all give a null Variant.
Variant TDataSet::readColumn(const uint8_t* row, const TEditRecord* edit, int col) const {
    const uint8_t* bytes = edit ? edit->bytes.data() : row;
    if (!bytes || col < 0 || col >= int(fRows.Layout.cols.size()) || fRows.Layout.isNull(bytes, col))
        return Variant::null();
    const TSlot& s = fRows.Layout.cols[size_t(col)];
    const uint8_t* p = bytes + s.offset;
    const TFieldType type = fFieldStore.Defs[col].DataType;
    switch (s.kind) {
    case TSlotKind::Bool:
        return Variant(*p != 0);
    case TSlotKind::Int32: {
        int32_t v;
        std::memcpy(&v, p, 4);
        // Small integer kinds share the 32-bit slot; the definition's type decides which Variant
        // kind comes out.
        switch (type) {
        case ftSmallint:
            return Variant::fromSmallInt(int16_t(v));
        case ftWord:
            return Variant::fromWord(uint16_t(v));
        case ftShortint:
            return Variant::fromShortInt(int8_t(v));
        case ftByte:
            return Variant::fromByte(uint8_t(v));
        default:
            return Variant(int(v));
        }
    }
    case TSlotKind::Int64: {
        int64_t v;
        std::memcpy(&v, p, 8);
        return Variant::fromInt64(v);
    }
    case TSlotKind::Single: {
        float v;
        std::memcpy(&v, p, 4);
        return Variant(v);
    }
    case TSlotKind::Double: {
        double v;
        std::memcpy(&v, p, 8);
        return Variant(v);
    }
    case TSlotKind::Scaled: {
        int64_t v;
        std::memcpy(&v, p, 8);
        // Up to four decimals come out exactly as Currency: raw 1250 at scale 2 is multiplied by
        // 100 to 125000, which is 12.5. Larger scales go through double and keep no more digits
        // than a double holds.
        if (s.scale == 4) return Variant(Currency::fromRaw(v));
        if (s.scale < 4) return Variant(Currency::fromRaw(v * pow10i(4 - s.scale)));
        return Variant(double(v) / double(pow10i(s.scale)));
    }
    case TSlotKind::DateTime: {
        double v;
        std::memcpy(&v, p, 8);
        if (type == ftTimeStamp) return Variant::fromSQLTimeStamp(TDateTime(v));
        return Variant(TDateTime(v));
    }
    case TSlotKind::Guid:
        return Variant(QUuid::fromRfc4122(QByteArrayView(reinterpret_cast<const char*>(p), 16)));
    case TSlotKind::Text:
    case TSlotKind::Bytes: {
        if (edit) {
            // A value left unread by the refresh scratch record is the stored row's.
            TVarRef e;
            std::memcpy(&e, p, sizeof e);
            // The edit's own bytes count when the value was read in, was changed, or has no stored
            // row behind it. Otherwise the slot still holds a token, and the stored row supplies
            // the value.
            if (!e.deferred() || edit->changed[size_t(col)] || edit->rowId == UINT32_MAX) {
                const QByteArray& b = edit->vars[size_t(col)];
                return s.kind == TSlotKind::Text ? Variant(QString::fromUtf8(b)) : Variant(b);
            }
            return readColumn(fRows.Arena.row(edit->rowId), nullptr, col);
        }
        const TVarRef r = varRef(bytes, col);
        // A zero length gives an empty text, not a null one, so empty and null stay
        // distinguishable.
        if (s.kind == TSlotKind::Text)
            return Variant(r.length ? QString::fromUtf8(fRows.Pool.data(r), r.length) : QStringLiteral(""));
        return Variant(r.length ? QByteArray(fRows.Pool.data(r), r.length) : QByteArray(""));
    }
    }
    return Variant::null();
}

Variant TDataSet::readField(const TField* f) const {
    // CalcValues holds the values of one record at a time, the one calculateFields last ran for.
    if (f->fCalc >= 0) return fFieldStore.CalcValues[size_t(f->fCalc)];
    if (f->fCol < 0) return Variant::null();
    const ActiveRow a = activeRow();
    return readColumn(a.row, a.edit, f->fCol);
}

// For a column just the null mark is looked at, so asking does not read in a deferred value.
bool TDataSet::fieldIsNull(const TField* f) const {
    if (f->fCalc >= 0) return fFieldStore.CalcValues[size_t(f->fCalc)].isNullOrEmpty();
    if (f->fCol < 0) return true;
    const ActiveRow a = activeRow();
    const uint8_t* bytes = a.edit ? a.edit->bytes.data() : a.row;
    return !bytes || fRows.Layout.isNull(bytes, f->fCol);
}

// Gives the pool reference of a text or byte column that is not null. A deferred value is read
// from the back-end on first use, added to the pool, and its reference written over the token in
// the row, so the next call returns at once.
TVarRef TDataSet::varRef(const uint8_t* row, int col) const {
    const uint32_t offset = fRows.Layout.cols[size_t(col)].offset;
    TVarRef r;
    std::memcpy(&r, row + offset, sizeof r);
    if (!r.deferred()) return r;
    // Reading the content in is no change of the data set: the row and the pool are ours.
    auto* self = const_cast<TDataSet*>(this);
    const QByteArray b = self->InternalReadDeferred(col, r.token());
    r = self->fRows.Pool.add(b.constData(), b.size());
    std::memcpy(const_cast<uint8_t*>(row) + offset, &r, sizeof r);
    return r;
}

// Reads in the values still held as tokens, in living rows whether or not the filter shows them.
// Afterwards the fetched rows no longer need the back-end for their contents.
void TDataSet::ReadDeferredValues() {
    std::vector<int> cols;
    for (size_t c = 0; c < fRows.Layout.cols.size(); ++c)
        if (fRows.Layout.cols[c].kind == TSlotKind::Text || fRows.Layout.cols[c].kind == TSlotKind::Bytes)
            cols.push_back(int(c));
    if (cols.empty()) return;
    for (uint32_t id = 0; id < fRows.Arena.count(); ++id) {
        if (!fRows.Alive[id]) continue;
        const uint8_t* row = fRows.Arena.row(id);
        for (int c : cols)
            if (!fRows.Layout.isNull(row, c)) varRef(row, c);
    }
}

// A back-end that puts tokens into rows has to override this; the default can just name the column
// in its error.
QByteArray TDataSet::InternalReadDeferred(int col, uint64_t) {
    throw EDatabaseError(DeferredNotReadable.arg(fFieldStore.Defs[col].Name));
}

// Fills an edit record from a stored row, or as a blank when row is null. Fixed-size values are
// copied with the row bytes, while texts and bytes are views into the pool, so the record must not
// outlive the pool's content.
void TDataSet::loadEdit(TEditRecord& e, const uint8_t* row, bool readDeferred) {
    e.bytes.assign(fRows.Layout.rowSize, 0);
    e.vars.assign(fRows.Layout.cols.size(), QByteArray());
    e.changed.assign(fRows.Layout.cols.size(), 0);
    if (!row) {
        fRows.Layout.clearRow(e.bytes.data());
        return;
    }
    std::memcpy(e.bytes.data(), row, fRows.Layout.rowSize);
    for (size_t c = 0; c < fRows.Layout.cols.size(); ++c) {
        const TSlot& s = fRows.Layout.cols[c];
        if ((s.kind == TSlotKind::Text || s.kind == TSlotKind::Bytes) && !fRows.Layout.isNull(row, int(c))) {
            TVarRef r;
            std::memcpy(&r, row + s.offset, sizeof r);
            if (r.deferred()) {
                // The token stays in the record's bytes, where readColumn recognises it and turns
                // to the stored row.
                if (!readDeferred) continue;
                r = varRef(row, int(c));
                std::memcpy(e.bytes.data() + s.offset, &r, sizeof r);
            }
            // The pool never moves while the row lives: no copy of large values at Edit.
            e.vars[c] = r.length ? QByteArray::fromRawData(fRows.Pool.data(r), r.length) : QByteArray("");
        }
    }
}

// Converts a value to the slot's form inside the edit record; the stored row is not touched. The
// column counts as changed even when the new value equals the old one.
void TDataSet::writeEdit(TEditRecord& e, int col, const Variant& v) {
    uint8_t* row = e.bytes.data();
    e.changed[size_t(col)] = 1;
    if (v.isNullOrEmpty()) {
        fRows.Layout.setNull(row, col, true);
        e.vars[size_t(col)] = QByteArray();
        return;
    }
    const TSlot& s = fRows.Layout.cols[size_t(col)];
    uint8_t* p = row + s.offset;
    switch (s.kind) {
    case TSlotKind::Bool:
        *p = v.toBool() ? 1 : 0;
        break;
    case TSlotKind::Int32: {
        const int32_t x = int32_t(v.toInt64());
        std::memcpy(p, &x, 4);
        break;
    }
    case TSlotKind::Int64: {
        const int64_t x = v.toInt64();
        std::memcpy(p, &x, 8);
        break;
    }
    case TSlotKind::Single: {
        const float x = float(v.toDouble());
        std::memcpy(p, &x, 4);
        break;
    }
    case TSlotKind::Double:
    case TSlotKind::DateTime: {
        const double x =
            v.type() == varDate || v.type() == varSQLTimeStamp ? double(v.toDateTime()) : v.toDouble();
        std::memcpy(p, &x, 8);
        break;
    }
    case TSlotKind::Scaled: {
        // The way depends on the source so that exact values avoid double: currency 12.5 (raw
        // 125000) at scale 2 is divided by 100 to 1250, the text "12.5" goes through parseScaled
        // to 1250, and the integer 3 becomes 300. Other kinds go through double and llround.
        int64_t raw = 0;
        if (v.type() == varCurrency) {
            const int64_t c = v.toCurrency().raw();
            raw = s.scale >= 4 ? c * pow10i(s.scale - 4) : roundDivHalfEven(c, pow10i(4 - s.scale));
        } else if (v.isText()) {
            if (!parseScaled(v.toString(), s.scale, raw)) throw EConvertError(NotANumber.arg(v.toString()));
        } else if (v.isOrdinal() && v.type() != varBoolean) {
            raw = v.toInt64() * pow10i(s.scale);
        } else {
            raw = int64_t(std::llround(v.toDouble() * double(pow10i(s.scale))));
        }
        std::memcpy(p, &raw, 8);
        break;
    }
    case TSlotKind::Guid: {
        const QByteArray b = v.toGuid().toRfc4122();
        std::memcpy(p, b.constData(), 16);
        break;
    }
    case TSlotKind::Text:
        e.vars[size_t(col)] = v.toString().toUtf8();
        break;
    case TSlotKind::Bytes:
        e.vars[size_t(col)] = v.toBytes();
        break;
    }
    // The null mark is cleared last: a conversion that throws above leaves the column's previous
    // null state.
    fRows.Layout.setNull(row, col, false);
}

// Copies fEditing.Record into the arena row. Fixed-size slots are copied whether changed or not; a
// changed text or byte value gets a new pool entry and the row's reference is pointed at it. This
// is the step by which an edit becomes visible outside the record.
void TDataSet::commitEdit(uint32_t rowId) {
    uint8_t* row = fRows.Arena.row(rowId);
    const TEditRecord& e = *fEditing.Record;
    for (size_t c = 0; c < fRows.Layout.cols.size(); ++c) {
        const TSlot& s = fRows.Layout.cols[c];
        const int col = int(c);
        const bool null = fRows.Layout.isNull(e.bytes.data(), col);
        if (s.kind == TSlotKind::Text || s.kind == TSlotKind::Bytes) {
            // Unchanged values keep their place in the pool.
            if (!e.changed[c] && e.rowId == rowId) continue;
            if (null) {
                fRows.Layout.setNull(row, col, true);
            } else {
                const QByteArray& b = e.vars[c];
                TVarRef r = fRows.Pool.add(b.constData(), b.size());
                std::memcpy(row + s.offset, &r, sizeof r);
                fRows.Layout.setNull(row, col, false);
            }
        } else {
            std::memcpy(row + s.offset, e.bytes.data() + s.offset, TRecordLayout::slotSize(s.kind));
            fRows.Layout.setNull(row, col, null);
        }
    }
}

// A calculated field is written to CalcValues alone and does not mark the record as modified. A
// data field needs an edit record to be present.
void TDataSet::writeField(TField* f, const Variant& v) {
    if (f->fCalc >= 0) {
        fFieldStore.CalcValues[size_t(f->fCalc)] = v;
        return;
    }
    writeEdit(*fEditing.Record, f->fCol, v);
    fEditing.Modified = true;
}

// =============================================================================================
// States, events, checks

void TDataSet::setState(TDataSetState s) {
    // The notice carries the previous state, from which notifyLinks tells opening and closing from
    // a change between browsing and editing.
    const TDataSetState prev = fState;
    fState = s;
    if (prev != s) DataEvent(deUpdateState, intptr_t(prev));
}

// Runs a back-end step and lets the error handlers decide. daFail rethrows the original error,
// daAbort replaces it with EAbort, and another action makes the loop run the step again. Handlers
// are asked from this set outward until one changes the action. EAbort passes without asking,
// which is why it is caught first.
void TDataSet::runOperation(const std::function<void()>& op, TDataSetErrorEvent TDataSetEvents::*onError) {
    for (;;) {
        try {
            op();
            return;
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            TDataAction action = daFail;
            for (TDataSet* d = this; d && action == daFail; d = d->fFace)
                if (d->fEvents.*onError) (d->fEvents.*onError)(d, e, action);
            if (action == daFail) throw;
            if (action == daAbort) throw EAbort();
        }
    }
}

// Reads through the fields, so it checks the record being edited. Read-only and ftAutoInc fields
// may stay null.
void TDataSet::checkRequired() {
    for (TField* f : fFieldStore.List.fList)
        if (f->fKind == fkData && f->fRequired && !f->fReadOnly && f->fDataType != ftAutoInc && f->IsNull())
            throw EDatabaseError(FieldRequired.arg(f->DisplayLabel()));
}

// Recomputes lookup and calculated fields for the active record. The old values are cleared first,
// so with no active row the fields read null and do not keep those of a former row.
void TDataSet::calculateFields() {
    if (fFieldStore.Calculated.empty()) return;
    const TDataSetState saved = fState;
    const bool editing = saved == dsEdit || saved == dsInsert;
    const ActiveRow a = activeRow();
    const bool hasRow = a.row || a.edit;
    for (Variant& c : fFieldStore.CalcValues)
        c = Variant::null();
    if (!hasRow) return;
    const int64_t savedPeek = fPeek.Row;
    const bool savedPeekEdit = fPeek.Edit;
    // Keep reading the same record while the state says dsCalcFields.
    if (a.edit)
        fPeek.Edit = true;
    else if (fPeek.Row < 0) {
        const auto& v = visible();
        // With a stored row active and no peek set, the row can just have come from the cursor, so
        // fPos.Current is a valid index here. Pinning the id keeps reads on that row once the
        // state has changed.
        fPeek.Row = v[size_t(fPos.Current)];
    }
    fState = dsCalcFields;
    fPeek.InCalc = true;
    // Restores state and peek also when a lookup or OnCalcFields throws; otherwise the set would
    // stay in dsCalcFields.
    struct Restore {
        TDataSet* d;
        TDataSetState s;
        int64_t p;
        bool pe;
        ~Restore() {
            d->fState = s;
            d->fPeek.Row = p;
            d->fPeek.Edit = pe;
            d->fPeek.InCalc = false;
        }
    } restore{this, saved, savedPeek, savedPeekEdit};
    (void)editing;
    for (TField* f : fFieldStore.Calculated) {
        // A lookup field stays null when its other set is missing or closed, when it names no key
        // fields, or when one of its key values is null.
        if (f->fKind != fkLookup || !f->LookupDataSet || !f->LookupDataSet->Active()) continue;
        const QStringList keys = splitNames(f->KeyFields);
        QList<Variant> vals;
        bool anyNull = keys.isEmpty();
        for (const QString& k : keys) {
            Variant v = FieldByName(k)->AsVariant();
            anyNull = anyNull || v.isNullOrEmpty();
            vals << v;
        }
        if (anyNull) continue;
        fFieldStore.CalcValues[size_t(f->fCalc)] = f->LookupDataSet->Lookup(
            f->LookupKeyFields, vals.size() == 1 ? vals[0] : Variant(vals), f->LookupResultField);
    }
    // Fired after the lookups, so a handler can use their results.
    fire(&TDataSetEvents::OnCalcFields);
}

void TDataSet::DataEvent(TDataEvent event, intptr_t info, int count) {
    notifyLinks(event, info, count);
}

void TDataSet::notifyLinks(TDataEvent event, intptr_t info, int count) {
    // deUpdateRecord passes even while controls are disabled: it collects input not yet written to
    // the fields, and without it a Post in that time would miss it.
    if (fLinks.DisableCount > 0 && event != deUpdateRecord) return;
    forEachLink([&](TDataLink* l) {
        switch (event) {
        case deFieldChange:
            l->RecordChanged(reinterpret_cast<TField*>(info));
            break;
        case deRecordChange:
            l->RecordChanged(nullptr);
            break;
        case deDataSetChange:
            l->DataSetChanged();
            break;
        case deDataSetScroll:
            l->DataSetScrolled(int(info));
            break;
        case deLayoutChange:
            l->LayoutChanged();
            break;
        case deUpdateRecord:
            l->UpdateData();
            break;
        case deUpdateState: {
            // info holds the previous state. A change to or from dsInactive is told as
            // ActiveChanged, other changes as EditingChanged.
            const bool wasActive = TDataSetState(info) != dsInactive;
            if (wasActive != Active())
                l->ActiveChanged();
            else
                l->EditingChanged();
            break;
        }
        case deCheckBrowseMode:
            l->CheckBrowseMode();
            break;
        case deRowsInserted:
            l->RowsInserted(int(info), count);
            break;
        case deRowsRemoved:
            l->RowsRemoved(int(info), count);
            break;
        case deRowChanged:
            l->RowChanged(int(info));
            break;
        case deRowsAboutToBeInserted:
            l->RowsAboutToBeInserted(int(info), count);
            break;
        case deRowsAboutToBeRemoved:
            l->RowsAboutToBeRemoved(int(info), count);
            break;
        }
    });
}

void TDataSet::DisableControls() {
    if (fForward) return fForward->DisableControls();
    // Calls nest; the outermost one notes whether the set was open, for comparison in
    // EnableControls.
    if (fLinks.DisableCount == 0) fLinks.PendingActiveChange = Active();
    ++fLinks.DisableCount;
}

void TDataSet::EnableControls() {
    if (fForward) return fForward->EnableControls();
    // A surplus call is ignored, so the counter does not go below zero.
    if (fLinks.DisableCount == 0) return;
    if (--fLinks.DisableCount > 0) return;
    const bool wasActive = fLinks.PendingActiveChange;
    // The notices held back are made up for by one: ActiveChanged if the set was opened or closed
    // meanwhile, else a full deDataSetChange if it is open.
    if (wasActive != Active()) {
        forEachLink([](TDataLink* l) { l->ActiveChanged(); });
    } else if (Active()) {
        DataEvent(deDataSetChange);
    }
}

// =============================================================================================
// Navigation

int TDataSet::RecNo() const {
    if (fForward) return fForward->RecNo();
    if (fState == dsInsert) return -1;
    if (fPos.Current < 0) return 0;
    return fPos.Current + 1;
}

// Counts the rows fetched so far that pass the filter, so the number can grow while scrolling.
int TDataSet::RecordCount() const {
    if (fForward) return fForward->RecordCount();
    return Active() ? int(visible().size()) : 0;
}

bool TDataSet::IsEmpty() const {
    if (fForward) return fForward->IsEmpty();
    if (!Active()) return true;
    if (fState == dsInsert) return false;
    // With nothing visible yet the answer depends on rows still to come, so this may fetch
    // although the method is const.
    if (visible().empty() && !fRows.AllFetched) const_cast<TDataSet*>(this)->ensureIndex(0);
    return visible().empty();
}

// The frame for cursor moves. Pending edits are settled first, because posting may itself move the
// cursor; the old position is taken after that, so the distance told to the links is right. Both
// scroll events fire even when the move changes nothing.
void TDataSet::doScroll(const std::function<void()>& move) {
    CheckBrowseMode();
    fire(&TDataSetEvents::BeforeScroll);
    const int before = fPos.Current;
    move();
    calculateFields();
    DataEvent(deDataSetScroll, fPos.Current - before);
    fire(&TDataSetEvents::AfterScroll);
}

void TDataSet::First() {
    if (fForward) return fForward->First();
    CheckActive();
    doScroll([&] {
        const bool any = ensureIndex(0);
        fPos.Current = any ? 0 : -1;
        fPos.Bof = true;
        fPos.Eof = !any;
    });
}

void TDataSet::Last() {
    if (fForward) return fForward->Last();
    CheckActive();
    doScroll([&] {
        // The last row is known just when everything has been fetched.
        FetchAll();
        const int n = int(visible().size());
        fPos.Current = n - 1;
        fPos.Eof = true;
        fPos.Bof = n == 0;
    });
}

// Returns the distance really moved. With 10 rows and the cursor at index 7, MoveBy(5) ends at
// index 9, returns 2 and sets Eof; from index 2, MoveBy(-5) ends at 0, returns -2 and sets Bof.
int TDataSet::MoveBy(int distance) {
    if (fForward) return fForward->MoveBy(distance);
    CheckActive();
    int moved = 0;
    doScroll([&] {
        if (distance == 0) return;
        if (distance > 0 && !fPos.Eof) {
            const int target = fPos.Current + distance;
            // Reaching the last row exactly does not set Eof; the next step forward does, moving
            // by 0. A loop that runs until Eof therefore visits the last row too.
            if (ensureIndex(target)) {
                moved = target - fPos.Current;
                fPos.Current = target;
                fPos.Bof = false;
                fPos.Eof = false;
            } else {
                const int last = int(visible().size()) - 1;
                moved = last - fPos.Current;
                fPos.Current = last;
                fPos.Eof = true;
                fPos.Bof = last < 0;
            }
        } else if (distance < 0 && !fPos.Bof) {
            const int target = fPos.Current + distance;
            if (target >= 0) {
                moved = target - fPos.Current;
                fPos.Current = target;
                fPos.Bof = false;
                fPos.Eof = false;
            } else {
                moved = -fPos.Current;
                fPos.Current = visible().empty() ? -1 : 0;
                fPos.Bof = true;
                fPos.Eof = visible().empty();
            }
        }
    });
    return moved;
}

void TDataSet::Next() {
    if (fForward) return fForward->Next();
    MoveBy(1);
}
void TDataSet::Prior() {
    if (fForward) return fForward->Prior();
    MoveBy(-1);
}

void TDataSet::SetRecNo(int recNo) {
    if (fForward) return fForward->SetRecNo(recNo);
    CheckActive();
    CheckBrowseMode();
    // A number below 1, the current one, or one beyond the rows leaves the cursor in place without
    // scroll events.
    if (recNo < 1 || recNo == fPos.Current + 1 || !ensureIndex(recNo - 1)) return;
    doScroll([&] {
        fPos.Current = recNo - 1;
        fPos.Bof = fPos.Eof = false;
    });
}

// =============================================================================================
// Editing

void TDataSet::UpdateRecord() {
    // Asks the links to write their pending input into the fields; it does not post.
    if (fForward) return fForward->UpdateRecord();
    if (fState != dsEdit && fState != dsInsert) throw EDatabaseError(NotEditing);
    DataEvent(deUpdateRecord);
}

void TDataSet::CheckBrowseMode() {
    if (fForward) return fForward->CheckBrowseMode();
    CheckActive();
    DataEvent(deCheckBrowseMode);
    if (fState == dsEdit || fState == dsInsert) {
        // Modified is tested after UpdateRecord, since the links' input may just then set it. An
        // untouched record is cancelled, so an empty insert leaves no row behind.
        UpdateRecord();
        if (fEditing.Modified)
            Post();
        else
            Cancel();
    }
}

// Already editing is no error, and an empty set goes over to Insert. The back-end's InternalEdit
// runs before the record is loaded and the state changes, so when it refuses, the set is still
// browsing.
void TDataSet::Edit() {
    if (fForward) return fForward->Edit();
    CheckActive();
    if (fState == dsEdit || fState == dsInsert) return;
    if (IsEmpty()) {
        Insert();
        return;
    }
    CheckBrowseMode();
    if (!CanModify()) throw EDatabaseError(ReadOnlyDataSet);
    if (fPos.Current < 0 || fPos.Current >= int(visible().size())) throw EDatabaseError(RecordNotFound);
    fire(&TDataSetEvents::BeforeEdit);
    const uint32_t id = visible()[size_t(fPos.Current)];
    runOperation(
        [&] {
            TRecordValues v;
            v.fDataSet = this;
            v.fRow = fRows.Arena.row(id);
            InternalEdit(v);
        },
        &TDataSetEvents::OnEditError);
    auto edit = std::make_unique<TEditRecord>();
    loadEdit(*edit, fRows.Arena.row(id)); // reads deferred values: the edit may outlive their source
    // Remembering the stored row lets commitEdit skip unchanged values and tells Post which row to
    // replace.
    edit->rowId = id;
    fEditing.Record = std::move(edit);
    fEditing.Modified = false;
    setState(dsEdit);
    calculateFields();
    DataEvent(deRecordChange);
    fire(&TDataSetEvents::AfterEdit);
}

// Starts a blank record in dsInsert; no row is added to the buffer before Post. SavedCurrent is
// where Cancel returns to.
void TDataSet::beginInsertAppend(bool append) {
    CheckActive();
    CheckBrowseMode();
    if (!CanModify()) throw EDatabaseError(ReadOnlyDataSet);
    fire(&TDataSetEvents::BeforeInsert);
    fire(&TDataSetEvents::BeforeScroll);
    fEditing.SavedCurrent = fPos.Current;
    // -1 stands for the end. Otherwise the new row will take the current row's index, and that row
    // moves down by one.
    fEditing.InsertIndex = append || fPos.Current < 0 ? -1 : fPos.Current;
    fEditing.Record = std::make_unique<TEditRecord>();
    loadEdit(*fEditing.Record, nullptr);
    fEditing.Modified = false;
    setState(dsInsert);
    try {
        TRecordValues v;
        v.fDataSet = this;
        v.fEdit = fEditing.Record.get();
        InternalInitRecord(v);
        // Defaults filled in by InternalInitRecord do not count as changes; what OnNewRecord sets
        // afterwards does.
        std::fill(fEditing.Record->changed.begin(), fEditing.Record->changed.end(), uint8_t(0));
        if (fEvents.OnNewRecord) fEvents.OnNewRecord(this);
    } catch (...) {
        // If the defaults or the handler throw, the set goes back to browsing at its old position.
        fEditing.Record.reset();
        fPos.Current = fEditing.SavedCurrent;
        setState(dsBrowse);
        calculateFields();
        throw;
    }
    // Cleared again after OnNewRecord, so a new record holding nothing but defaults is cancelled
    // by CheckBrowseMode, not posted.
    fEditing.Modified = false;
    calculateFields();
    DataEvent(deRecordChange);
    fire(&TDataSetEvents::AfterInsert);
    fire(&TDataSetEvents::AfterScroll);
}

void TDataSet::Append() {
    if (fForward) return fForward->Append();
    beginInsertAppend(true);
}
void TDataSet::Insert() {
    if (fForward) return fForward->Insert();
    beginInsertAppend(false);
}

// The back-end gets the values before the buffer changes. If it refuses, the edit record and the
// state stay as they were and the user can correct and post again.
void TDataSet::Post() {
    if (fForward) return fForward->Post();
    CheckActive();
    UpdateRecord(); // raises when not editing
    DataEvent(deCheckBrowseMode);
    fire(&TDataSetEvents::BeforePost);
    const bool inserting = fState == dsInsert;
    runOperation(
        [&] {
            // Inside the operation, so a missing required value also reaches OnPostError, and a
            // retry checks again.
            checkRequired();
            TRecordValues oldV;
            oldV.fDataSet = this;
            if (!inserting) oldV.fRow = fRows.Arena.row(fEditing.Record->rowId);
            TRecordValues newV;
            newV.fDataSet = this;
            newV.fEdit = fEditing.Record.get();
            InternalPost(inserting ? ukInsert : ukModify, oldV, newV);
        },
        &TDataSetEvents::OnPostError);

    // The back-end has it: the buffer takes it over.
    int index;
    uint32_t id;
    if (inserting) {
        id = fRows.Arena.add();
        fRows.Layout.clearRow(fRows.Arena.row(id));
        fRows.Alive.push_back(1);
        commitEdit(id);
        const auto& vis = visible();
        // The insert position was taken when the insert began; if it is no longer inside the
        // visible rows, the row goes to the end.
        const bool atEnd = fEditing.InsertIndex < 0 || fEditing.InsertIndex >= int(vis.size());
        DataEvent(deRowsAboutToBeInserted, atEnd ? int(vis.size()) : fEditing.InsertIndex, 1);
        if (atEnd) {
            fRows.Order.push_back(id);
            if (fFilter.Active) fFilter.View.push_back(id);
            index = int(visible().size()) - 1;
        } else {
            index = fEditing.InsertIndex;
            // Under a filter the visible index is not the index in Order, so the place there is
            // found through the id of the row that stood at InsertIndex.
            const uint32_t before = vis[size_t(fEditing.InsertIndex)];
            auto it = std::find(fRows.Order.begin(), fRows.Order.end(), before);
            fRows.Order.insert(it, id);
            if (fFilter.Active) fFilter.View.insert(fFilter.View.begin() + fEditing.InsertIndex, id);
        }
    } else {
        id = fEditing.Record->rowId;
        commitEdit(id);
        index = fPos.Current;
    }
    fEditing.Record.reset();
    fEditing.Modified = false;
    fPos.Current = index;
    fPos.Bof = fPos.Eof = false;
    setState(dsBrowse);
    if (inserting)
        DataEvent(deRowsInserted, index, 1);
    else
        DataEvent(deRowChanged, index);
    // The row is first announced as inserted or changed and then taken out if it fails the filter,
    // so the links get notices that match in pairs.
    if (fFilter.Active && !passesFilter(id)) dropRowFromView(index);
    calculateFields();
    fire(&TDataSetEvents::AfterPost);
}

// Hides a row the filter no longer accepts; it stays in Order and alive and can come back with
// another filter. The cursor keeps its index and so stands on the following row, or on the new
// last one.
void TDataSet::dropRowFromView(int visIndex) {
    DataEvent(deRowsAboutToBeRemoved, visIndex, 1);
    fFilter.View.erase(fFilter.View.begin() + visIndex);
    DataEvent(deRowsRemoved, visIndex, 1);
    const int n = int(visible().size());
    if (fPos.Current >= n) fPos.Current = n - 1;
    fPos.Eof = n == 0;
    fPos.Bof = n == 0;
}

// The stored row was not touched by the edit, so dropping the record is enough to undo it. After
// an insert the cursor goes back to its former place, limited to the rows there are.
void TDataSet::Cancel() {
    if (fForward) return fForward->Cancel();
    if (fState != dsEdit && fState != dsInsert) return;
    DataEvent(deCheckBrowseMode);
    fire(&TDataSetEvents::BeforeCancel);
    const bool inserting = fState == dsInsert;
    fEditing.Record.reset();
    fEditing.Modified = false;
    if (inserting) {
        fPos.Current = fEditing.SavedCurrent;
        if (fPos.Current >= int(visible().size())) fPos.Current = int(visible().size()) - 1;
    }
    setState(dsBrowse);
    calculateFields();
    DataEvent(deRecordChange);
    fire(&TDataSetEvents::AfterCancel);
}

void TDataSet::Delete() {
    if (fForward) return fForward->Delete();
    CheckActive();
    // A record being inserted has no row yet, so deleting it is the same as cancelling.
    if (fState == dsInsert) {
        Cancel();
        return;
    }
    if (IsEmpty()) throw EDatabaseError(DataSetEmpty);
    if (!CanModify()) throw EDatabaseError(ReadOnlyDataSet);
    if (fPos.Current < 0 || fPos.Current >= int(visible().size())) throw EDatabaseError(RecordNotFound);
    DataEvent(deCheckBrowseMode);
    fire(&TDataSetEvents::BeforeDelete);
    fire(&TDataSetEvents::BeforeScroll);
    const int index = fPos.Current;
    const uint32_t id = visible()[size_t(index)];
    runOperation(
        [&] {
            TRecordValues v;
            v.fDataSet = this;
            v.fRow = fRows.Arena.row(id);
            InternalDelete(v);
        },
        &TDataSetEvents::OnDeleteError);
    fEditing.Record.reset();
    fEditing.Modified = false;
    DataEvent(deRowsAboutToBeRemoved, index, 1);
    // The arena row is marked dead and not removed, so the ids of other rows, and bookmarks on
    // them, stay valid.
    fRows.Alive[id] = 0;
    // Has to be worked out before Order and View shrink.
    const bool wasLast = index == int(visible().size()) - 1;
    fRows.Order.erase(std::find(fRows.Order.begin(), fRows.Order.end(), id));
    if (fFilter.Active) fFilter.View.erase(fFilter.View.begin() + index);
    setState(dsBrowse);
    DataEvent(deRowsRemoved, index, 1);
    // Stand on the row that followed; at the end on the new last row with Eof set.
    const bool more = ensureIndex(index);
    const int n = int(visible().size());
    if (more) {
        fPos.Current = index;
        fPos.Eof = false;
    } else {
        fPos.Current = n - 1;
        fPos.Eof = wasLast || n == 0;
    }
    fPos.Bof = n == 0;
    calculateFields();
    fire(&TDataSetEvents::AfterDelete);
    fire(&TDataSetEvents::AfterScroll);
}

void TDataSet::Refresh() {
    if (fForward) return fForward->Refresh();
    if (fOpening) throw EDatabaseError(DataSetBusy);
    CheckBrowseMode();
    fire(&TDataSetEvents::BeforeRefresh);
    const int rec = fPos.Current;
    // A change of generation during InternalRefresh shows that the whole buffer was restarted; if
    // it stays, the refresh dealt with single rows and sent its own notices.
    const uint64_t gen = fRows.Generation;
    InternalRefresh();
    if (gen != fRows.Generation) {
        // The back-end started over: go back to the same position.
        ensureIndex(std::max(rec, 0));
        const int n = int(visible().size());
        // Goes back by position, not by identity: at index 7 before and with 5 rows afterwards,
        // the cursor ends at 4.
        fPos.Current = n == 0 ? -1 : std::min(std::max(rec, 0), n - 1);
        fPos.Bof = fPos.Current <= 0;
        fPos.Eof = n == 0;
        DataEvent(deDataSetChange);
    }
    calculateFields();
    fire(&TDataSetEvents::AfterRefresh);
}

// The default refreshes the current record alone. InternalRefreshRecord fills a scratch record;
// false means the record no longer exists, and the row is removed.
void TDataSet::InternalRefresh() {
    const auto& v = visible();
    if (fPos.Current < 0 || fPos.Current >= int(v.size())) return;
    const uint32_t id = v[size_t(fPos.Current)];
    auto scratch = std::make_unique<TEditRecord>();
    loadEdit(*scratch, fRows.Arena.row(id), false); // a refresh must not need the old contents
    scratch->rowId = id;
    TRecordValues values;
    values.fDataSet = this;
    values.fEdit = scratch.get();
    if (!InternalRefreshRecord(values)) {
        const int index = fPos.Current;
        DataEvent(deRowsAboutToBeRemoved, index, 1);
        fRows.Alive[id] = 0;
        fRows.Order.erase(std::find(fRows.Order.begin(), fRows.Order.end(), id));
        if (fFilter.Active) fFilter.View.erase(fFilter.View.begin() + index);
        DataEvent(deRowsRemoved, index, 1);
        const int n = int(visible().size());
        if (fPos.Current >= n) fPos.Current = n - 1;
        fPos.Eof = n == 0;
        return;
    }
    // commitEdit works on fEditing.Record, so the scratch record is swapped in for the call. As
    // its rowId is this row, texts that were not refreshed keep their pool reference or token.
    std::swap(fEditing.Record, scratch);
    commitEdit(id);
    std::swap(fEditing.Record, scratch);
    DataEvent(deRowChanged, fPos.Current);
}

// The empty defaults accept the operation, so a set without a back-end keeps its changes in the
// buffer alone. For the refresh, true keeps the row.
void TDataSet::InternalPost(TUpdateKind, const TRecordValues&, TRecordValues&) {}
void TDataSet::InternalDelete(const TRecordValues&) {}
bool TDataSet::InternalRefreshRecord(TRecordValues&) {
    return true;
}
void TDataSet::InternalInitRecord(TRecordValues&) {}
void TDataSet::InternalEdit(const TRecordValues&) {}

void TDataSet::ClearFields() {
    if (fForward) return fForward->ClearFields();
    if (fState != dsEdit && fState != dsInsert) throw EDatabaseError(NotEditing);
    // Read-only and calculated fields keep their values.
    for (TField* f : fFieldStore.List.fList)
        if (f->fKind == fkData && !f->fReadOnly) writeEdit(*fEditing.Record, f->fCol, Variant::null());
    fEditing.Modified = true;
    calculateFields();
    DataEvent(deRecordChange);
}

// Values go to the fields in list order. An empty Variant leaves the default, a value standing at
// a calculated or lookup field is skipped, and surplus values are ignored. If a value or Post
// throws, the set stays in dsInsert.
void TDataSet::AppendRecord(const QList<Variant>& values) {
    if (fForward) return fForward->AppendRecord(values);
    Append();
    for (int i = 0; i < values.size() && i < fFieldStore.List.Count(); ++i) {
        TField* f = fFieldStore.List[i];
        if (!values[i].isEmpty() && f->fKind == fkData) f->SetAsVariant(values[i]);
    }
    Post();
}

void TDataSet::InsertRecord(const QList<Variant>& values) {
    if (fForward) return fForward->InsertRecord(values);
    Insert();
    for (int i = 0; i < values.size() && i < fFieldStore.List.Count(); ++i) {
        TField* f = fFieldStore.List[i];
        if (!values[i].isEmpty() && f->fKind == fkData) f->SetAsVariant(values[i]);
    }
    Post();
}

QList<TField*> TDataSet::fieldList(const QString& names) const {
    QList<TField*> out;
    for (const QString& n : splitNames(names))
        out << FieldByName(n);
    return out;
}

// One name gives the plain value; several, or none, give an array in the order of the names.
Variant TDataSet::FieldValues(const QString& names) const {
    if (fForward) return fForward->FieldValues(names);
    const QList<TField*> fs = fieldList(names);
    if (fs.size() == 1) return fs[0]->AsVariant();
    QList<Variant> out;
    for (TField* f : fs)
        out << f->AsVariant();
    return Variant(out);
}

void TDataSet::SetFieldValues(const QString& names, const Variant& values) {
    if (fForward) return fForward->SetFieldValues(names, values);
    const QList<TField*> fs = fieldList(names);
    if (fs.size() == 1) {
        fs[0]->SetAsVariant(values);
        return;
    }
    // Compared before the first assignment, so a wrong count changes no field.
    if (values.arrayLength() != fs.size()) throw EDatabaseError(ValueCountMismatch);
    for (int i = 0; i < fs.size(); ++i)
        fs[i]->SetAsVariant(values[i]);
}

// =============================================================================================
// Search

int TDataSet::findRow(const QList<TField*>& fields, const QList<Variant>& values, TLocateOptions options) {
    const bool ci = options.contains(loCaseInsensitive);
    const bool partial = options.contains(loPartialKey);
    // Keys in the kind of their field; a key that cannot be one matches nothing.
    QList<Variant> keys;
    QList<QString> textKeys;
    for (int i = 0; i < fields.size(); ++i) {
        Variant k = values[i];
        TField* f = fields[i];
        if (!k.isNullOrEmpty() && f->fKind == fkData) {
            try {
                k = f->convertForStore(k);
            } catch (const Exception&) {
                return -1;
            }
        }
        keys << k;
        const QString t = k.isText() ? k.toString() : QString();
        textKeys << (ci ? TextCaseFold(t) : t);
    }
    bool needsCalc = false;
    for (TField* f : fields)
        needsCalc = needsCalc || f->fCalc >= 0;
    // Fetches the remaining rows first, so a match in a part not yet read is found too.
    FetchAll();
    const auto& vis = visible();
    for (int r = 0; r < int(vis.size()); ++r) {
        const uint32_t id = vis[size_t(r)];
        std::unique_ptr<TRowScope> scope;
        // Calculated values exist for one record at a time, so a search on such a field has to
        // present each row in turn. A search on columns reads the row directly and skips that
        // cost.
        if (needsCalc) scope = std::make_unique<TRowScope>(this, r);
        bool match = true;
        for (int i = 0; i < fields.size() && match; ++i) {
            TField* f = fields[i];
            const Variant v = f->fCalc >= 0 ? fFieldStore.CalcValues[size_t(f->fCalc)]
                                            : readColumn(fRows.Arena.row(id), nullptr, f->fCol);
            const Variant& k = keys[i];
            if (k.isNullOrEmpty() || v.isNullOrEmpty()) {
                // A null key matches null values and nothing else.
                match = k.isNullOrEmpty() && v.isNullOrEmpty();
            } else if (v.isText()) {
                const QString s = ci ? TextCaseFold(v.toString()) : v.toString();
                const QString t = k.isText() ? textKeys[i] : ci ? TextCaseFold(k.toString()) : k.toString();
                // A partial key has to stand at the beginning of the text: "An" finds "Ankara" but
                // not "Van". Values that are not text are compared whole.
                match = partial ? s.startsWith(t) : s == t;
            } else {
                try {
                    match = v == k || v.compare(k) == 0;
                } catch (const Exception&) {
                    match = false;
                }
            }
        }
        if (match) return r;
    }
    return -1;
}

// For one field both a plain value and an array of length one are accepted; for several the array
// must have one value per field.
static QList<Variant> keyList(int fieldCount, const Variant& keyValues) {
    if (fieldCount == 1) {
        if (keyValues.type() == varVariantArray && keyValues.arrayLength() == 1) return {keyValues[0]};
        return {keyValues};
    }
    if (keyValues.arrayLength() != fieldCount) throw EDatabaseError(DataSetTexts::ValueCountMismatch);
    return keyValues.toList();
}

bool TDataSet::Locate(const QString& keyFields, const Variant& keyValues, TLocateOptions options) {
    if (fForward) return fForward->Locate(keyFields, keyValues, options);
    CheckBrowseMode();
    const QList<TField*> fs = fieldList(keyFields);
    const QList<Variant> keys = keyList(int(fs.size()), keyValues);
    // BeforeScroll fires before the search, so also when nothing is found; the cursor then stays
    // where it was and AfterScroll does not follow.
    fire(&TDataSetEvents::BeforeScroll);
    const int r = findRow(fs, keys, options);
    if (r < 0) return false;
    const int before = fPos.Current;
    fPos.Current = r;
    fPos.Bof = fPos.Eof = false;
    calculateFields();
    DataEvent(deDataSetScroll, fPos.Current - before);
    fire(&TDataSetEvents::AfterScroll);
    return true;
}

// Reads result fields from the first matching row while the cursor stays. A pending edit of this
// set is settled first. The result names are resolved before the search, so an unknown one throws
// even without a match.
Variant TDataSet::Lookup(const QString& keyFields, const Variant& keyValues, const QString& resultFields) {
    if (fForward) return fForward->Lookup(keyFields, keyValues, resultFields);
    CheckBrowseMode();
    const QList<TField*> fs = fieldList(keyFields);
    const QList<TField*> rs = fieldList(resultFields);
    const QList<Variant> keys = keyList(int(fs.size()), keyValues);
    const int r = findRow(fs, keys, {});
    if (r < 0) return Variant::null();
    // The fields read row r while this object lives; the returned value is built before the
    // destructor puts the former view back.
    TRowScope scope(this, r);
    if (rs.size() == 1) return rs[0]->AsVariant();
    QList<Variant> out;
    for (TField* f : rs)
        out << f->AsVariant();
    return Variant(out);
}

// =============================================================================================
// Bookmarks

TBookmark TDataSetBookmarks::Get() const {
    // A bookmark is the row id plus the generation of the buffer, so it survives sorting and other
    // rows' deletion but not a restart of the rows. It is null when the set is closed, inserting
    // or without a current row.
    const TDataSet& d = *fDs.finalTarget();
    TBookmark b;
    if (!d.Active() || d.fState == dsInsert) return b;
    const auto& v = d.visible();
    if (d.fPos.Current < 0 || d.fPos.Current >= int(v.size())) return b;
    b.fRow = v[size_t(d.fPos.Current)];
    b.fOwner = d.fRows.Generation;
    return b;
}

bool TDataSetBookmarks::Valid(const TBookmark& bm) const {
    // A row hidden by the filter does not count as valid. The id is compared with the size before
    // it indexes Alive.
    const TDataSet& d = *fDs.finalTarget();
    return d.Active() && !bm.isNull() && bm.fOwner == d.fRows.Generation && bm.fRow < d.fRows.Alive.size() &&
           d.fRows.Alive[bm.fRow] && d.visibleIndexOf(bm.fRow) >= 0;
}

int TDataSet::visibleIndexOf(uint32_t rowId) const {
    const auto& v = visible();
    // The row under the cursor is tried first, which saves the linear search in the common case.
    if (fPos.Current >= 0 && fPos.Current < int(v.size()) && v[size_t(fPos.Current)] == rowId)
        return fPos.Current;
    auto it = std::find(v.begin(), v.end(), rowId);
    return it == v.end() ? -1 : int(it - v.begin());
}

void TDataSetBookmarks::GoTo(const TBookmark& bm) const {
    TDataSet& d = *fDs.finalTarget();
    // Settled before the test, because posting may remove the marked row from the view or shift
    // its index.
    d.CheckBrowseMode();
    if (!Valid(bm)) throw EDatabaseError(RecordNotFound);
    const int idx = d.visibleIndexOf(bm.fRow);
    d.doScroll([&] {
        d.fPos.Current = idx;
        d.fPos.Bof = d.fPos.Eof = false;
    });
}

int TDataSetBookmarks::Compare(const TBookmark& a, const TBookmark& b) const {
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    if (a.fRow == b.fRow) return 0;
    // Compares positions in Order, so the answer follows the current sorting and ignores the
    // filter. A null bookmark comes before a real one.
    const std::vector<uint32_t>& order = fDs.finalTarget()->fRows.Order;
    const int ia = int(std::find(order.begin(), order.end(), a.fRow) - order.begin());
    const int ib = int(std::find(order.begin(), order.end(), b.fRow) - order.begin());
    return ia < ib ? -1 : (ia > ib ? 1 : 0);
}

// =============================================================================================
// Filters

void TDataSet::SetFilter(const QString& text) {
    if (fForward) return fForward->SetFilter(text);
    std::unique_ptr<TFilterExpression> e;
    // The expression is built before anything is replaced: if the text cannot be parsed, the
    // former filter stays in force. A blank text removes the expression.
    if (!text.trimmed().isEmpty()) e = std::make_unique<TFilterExpression>(text);
    fFilter.Expression = std::move(e);
    fFilter.Text = text;
    if (Active() && fFilter.Active) {
        CheckBrowseMode();
        // The view must be rebuilt before the links are told, as they read it at once. First then
        // gives the cursor a valid row, since the old index means another one now.
        rebuildView();
        DataEvent(deDataSetChange);
        First();
    }
}

void TDataSet::SetFiltered(bool v) {
    if (fForward) return fForward->SetFiltered(v);
    if (v == fFilter.Active) return;
    // The pending edit is settled while the old view still holds, because Post works with indexes
    // into it.
    if (Active()) CheckBrowseMode();
    fFilter.Active = v;
    if (Active()) {
        rebuildView();
        DataEvent(deDataSetChange);
        First();
    }
}

void TDataSet::SetFilterOptions(TFilterOptions v) {
    if (fForward) return fForward->SetFilterOptions(v);
    fFilter.Options = v;
    if (Active() && fFilter.Active) {
        CheckBrowseMode();
        rebuildView();
        DataEvent(deDataSetChange);
        First();
    }
}

// Presents the row as the active record, so the expression and the handlers read it through the
// ordinary fields. State, peek and calculated values are restored on leaving, also by an
// exception. Without an expression or a handler the row passes.
bool TDataSet::passesFilter(uint32_t rowId) {
    bool handler = false;
    for (TDataSet* d = this; d && !handler; d = d->fFace)
        handler = bool(d->fEvents.OnFilterRecord);
    if (!fFilter.Expression && !handler) return true;
    const TDataSetState saved = fState;
    const int64_t savedPeek = fPeek.Row;
    const bool savedPeekEdit = fPeek.Edit;
    std::vector<Variant> savedCalc;
    struct Restore {
        TDataSet* d;
        TDataSetState s;
        int64_t p;
        bool pe;
        std::vector<Variant>* calc;
        ~Restore() {
            d->fState = s;
            d->fPeek.Row = p;
            d->fPeek.Edit = pe;
            if (!calc->empty()) d->fFieldStore.CalcValues = *calc;
        }
    } restore{this, saved, savedPeek, savedPeekEdit, &savedCalc};
    fPeek.Row = rowId;
    fPeek.Edit = false;
    // Calculated fields can be part of the condition, so they are computed for this row. savedCalc
    // stays empty when there are none, which tells Restore to leave CalcValues alone.
    if (!fFieldStore.Calculated.empty()) {
        savedCalc = fFieldStore.CalcValues;
        calculateFields();
    }
    // Set after calculateFields, which puts back the state it found.
    fState = dsFilter;
    bool accept = true;
    if (fFilter.Expression) {
        accept = fFilter.Expression->evaluate(
            [&](const QString& name) { return FieldByName(name)->AsVariant(); },
            fFilter.Options.contains(foCaseInsensitive), !fFilter.Options.contains(foNoPartialCompare));
    }
    // Handlers are asked just when the expression has accepted the row; they can refuse it but not
    // bring back a refused one.
    fireFilterRecord(accept);
    return accept;
}

void TDataSet::rebuildView() {
    fFilter.View.clear();
    if (!fFilter.Active) return;
    // Goes through Order, so the view has the same sequence as the full list.
    for (uint32_t id : fRows.Order)
        if (passesFilter(id)) fFilter.View.push_back(id);
}

// =============================================================================================
// Sorting

int TDataSet::CompareColumn(uint32_t rowA, uint32_t rowB, int col, bool caseInsensitive,
                            const std::function<int(const QString&, const QString&)>& textCompare) const {
    const uint8_t* a = fRows.Arena.row(rowA);
    const uint8_t* b = fRows.Arena.row(rowB);
    const bool na = fRows.Layout.isNull(a, col), nb = fRows.Layout.isNull(b, col);
    // A null sorts before a value, and two nulls are equal.
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    const TSlot& s = fRows.Layout.cols[size_t(col)];
    const uint8_t* pa = a + s.offset;
    const uint8_t* pb = b + s.offset;
    auto cmp = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (s.kind) {
    case TSlotKind::Bool:
        return cmp(*pa, *pb);
    case TSlotKind::Int32: {
        int32_t x, y;
        std::memcpy(&x, pa, 4);
        std::memcpy(&y, pb, 4);
        return cmp(x, y);
    }
    case TSlotKind::Int64:
    // Values of one column share a scale, so their raw integers compare like the decimals.
    case TSlotKind::Scaled: {
        int64_t x, y;
        std::memcpy(&x, pa, 8);
        std::memcpy(&y, pb, 8);
        return cmp(x, y);
    }
    case TSlotKind::Single: {
        float x, y;
        std::memcpy(&x, pa, 4);
        std::memcpy(&y, pb, 4);
        return cmp(x, y);
    }
    case TSlotKind::Double:
    case TSlotKind::DateTime: {
        double x, y;
        std::memcpy(&x, pa, 8);
        std::memcpy(&y, pb, 8);
        return cmp(x, y);
    }
    case TSlotKind::Guid:
        return cmp(std::memcmp(pa, pb, 16), 0);
    case TSlotKind::Text:
    case TSlotKind::Bytes: {
        const TVarRef x = varRef(a, col);
        const TVarRef y = varRef(b, col);
        if (s.kind == TSlotKind::Text && (textCompare || caseInsensitive)) {
            const QString sx = QString::fromUtf8(x.length ? fRows.Pool.data(x) : "", x.length);
            const QString sy = QString::fromUtf8(y.length ? fRows.Pool.data(y) : "", y.length);
            // A given comparison function outranks caseInsensitive.
            if (textCompare) return cmp(textCompare(sx, sy), 0);
            return cmp(TextCaseFold(sx).compare(TextCaseFold(sy)), 0);
        }
        // UTF-8 byte order is the order of the code points.
        const int c = std::memcmp(x.length ? fRows.Pool.data(x) : "", y.length ? fRows.Pool.data(y) : "",
                                  std::min(x.length, y.length));
        // When one value is the beginning of the other, the shorter comes first: "ab" before
        // "abc".
        return c != 0 ? cmp(c, 0) : cmp(x.length, y.length);
    }
    }
    return 0;
}

void TDataSet::SortByColumns(const std::vector<int>& cols, const std::vector<bool>& descending,
                             const std::vector<bool>& caseInsensitive,
                             const std::function<int(const QString&, const QString&)>& textCompare) {
    // Remembers the current row by id, since its index changes with the sorting.
    const TBookmark bm = Bookmarks().Get();
    // Deferred values are read first: a comparison that throws would leave the order half sorted.
    for (int c : cols) {
        const TSlotKind k = fRows.Layout.cols[size_t(c)].kind;
        if (k != TSlotKind::Text && k != TSlotKind::Bytes) continue;
        for (uint32_t id : fRows.Order)
            if (!fRows.Layout.isNull(fRows.Arena.row(id), c)) varRef(fRows.Arena.row(id), c);
    }
    // Later columns decide when earlier ones are equal, and rows equal in all of them keep their
    // former order. Flags missing at the end of either list mean ascending and case-sensitive.
    // Descending turns the whole result round, so nulls then come last.
    std::stable_sort(fRows.Order.begin(), fRows.Order.end(), [&](uint32_t a, uint32_t b) {
        for (size_t i = 0; i < cols.size(); ++i) {
            int c =
                CompareColumn(a, b, cols[i], i < caseInsensitive.size() && caseInsensitive[i], textCompare);
            if (i < descending.size() && descending[i]) c = -c;
            if (c != 0) return c < 0;
        }
        return false;
    });
    // The view is derived from Order and has to follow its new sequence before the cursor can be
    // looked up in it.
    rebuildView();
    if (!bm.isNull()) fPos.Current = visibleIndexOf(bm.fRow);
    DataEvent(deDataSetChange);
}

// Sorts by a caller's own comparison, which must be a strict weak ordering as std::stable_sort
// demands. The two values objects point at the stored rows and are valid during the call.
void TDataSet::SortRows(const std::function<bool(const TRecordValues&, const TRecordValues&)>& less) {
    const TBookmark bm = Bookmarks().Get();
    std::stable_sort(fRows.Order.begin(), fRows.Order.end(), [&](uint32_t a, uint32_t b) {
        TRecordValues va, vb;
        va.fDataSet = vb.fDataSet = this;
        va.fRow = fRows.Arena.row(a);
        vb.fRow = fRows.Arena.row(b);
        return less(va, vb);
    });
    rebuildView();
    if (!bm.isNull()) fPos.Current = visibleIndexOf(bm.fRow);
    DataEvent(deDataSetChange);
}

// =============================================================================================
// Reading other rows

TDataSet::TRowScope::TRowScope(TDataSet* presented, int index)
    : fDs(presented->finalTarget()), fSavedPeek(fDs->fPeek.Row), fSavedPeekEdit(fDs->fPeek.Edit) {
    TDataSet* ds = fDs;
    const auto& v = ds->visible();
    // The row being edited is shown with its unsaved values, taken from the edit record; others
    // come from the arena. An index outside the rows selects no row, so data fields read null.
    const bool editingThis = (ds->fState == dsEdit && index == ds->fPos.Current);
    if (editingThis) {
        ds->fPeek.Row = -1;
        ds->fPeek.Edit = true;
    } else if (index >= 0 && index < int(v.size())) {
        ds->fPeek.Row = v[size_t(index)];
        ds->fPeek.Edit = false;
    } else {
        ds->fPeek.Row = -2;
        ds->fPeek.Edit = false;
    }
    if (!ds->fFieldStore.Calculated.empty()) {
        fSavedCalc = ds->fFieldStore.CalcValues;
        try {
            ds->calculateFields();
        } catch (...) {
            // The destructor does not run for a failed constructor: put everything back here.
            ds->fPeek.Row = fSavedPeek;
            ds->fPeek.Edit = fSavedPeekEdit;
            ds->fFieldStore.CalcValues = fSavedCalc;
            throw;
        }
    }
}

TDataSet::TRowScope::~TRowScope() {
    // Puts back what was there before, so scopes can be nested as long as they end in reverse
    // order.
    fDs->fPeek.Row = fSavedPeek;
    fDs->fPeek.Edit = fSavedPeekEdit;
    if (!fDs->fFieldStore.Calculated.empty()) fDs->fFieldStore.CalcValues = fSavedCalc;
}

// =============================================================================================
// Blob streams

namespace {

// Collects the written bytes and hands them to the field when closed, not before. The field has to
// outlive the stream.
class TBlobWriteStream : public QBuffer {
public:
    explicit TBlobWriteStream(TField* field) : fField(field) {}
    ~TBlobWriteStream() override {
        try {
            // The qualified name calls this class's version, which is what a call from a
            // destructor would reach anyway.
            TBlobWriteStream::close();
        } catch (...) {
            // A destructor must not throw; close() explicitly to see the error.
        }
    }
    void close() override {
        if (isOpen() && fField) {
            TField* f = fField;
            // Cleared before the field is written, so a second close, or the destructor after an
            // error in SetAsBytes, does not write again.
            fField = nullptr;
            // Taken before the buffer is closed and handed over after it, so the stream is already
            // closed if the field throws.
            const QByteArray bytes = buffer();
            QBuffer::close();
            f->SetAsBytes(bytes);
            return;
        }
        QBuffer::close();
    }

private:
    TField* fField;
};

} // namespace

// A read stream works on the bytes taken at this moment and does not follow later changes. For
// writing, checkWritable raises here, before the caller has produced data, and the field changes
// when the stream is closed or destroyed.
std::unique_ptr<QIODevice> TDataSet::CreateBlobStream(TField* field, TBlobStreamMode mode) {
    if (fForward) return fForward->CreateBlobStream(field, mode);
    if (!field) throw EDatabaseError(FieldNotFound.arg(QString()));
    if (mode == bmRead) {
        auto b = std::make_unique<QBuffer>();
        b->setData(field->AsBytes());
        b->open(QIODevice::ReadOnly);
        return b;
    }
    field->checkWritable();
    auto w = std::make_unique<TBlobWriteStream>(field);
    if (mode == bmReadWrite) {
        // QBuffer ignores setData once it is open, so the present content goes in first.
        w->setData(field->AsBytes());
        w->open(QIODevice::ReadWrite);
    } else {
        w->open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    return w;
}

// =============================================================================================
// TRecordValues

int TRecordValues::Count() const {
    // Columns are numbered by the definitions, not by the fields, so columns without a field are
    // reachable as well.
    return fDataSet->fFieldStore.Defs.Count();
}
const TFieldDef& TRecordValues::Def(int col) const {
    return fDataSet->fFieldStore.Defs[col];
}
int TRecordValues::IndexOf(const QString& name) const {
    return fDataSet->fFieldStore.Defs.IndexOf(name);
}

bool TRecordValues::IsNull(int col) const {
    // The edit record takes precedence over the stored row; with neither, a column reads as null.
    const uint8_t* bytes = fEdit ? fEdit->bytes.data() : fRow;
    return !bytes || fDataSet->fRows.Layout.isNull(bytes, col);
}

Variant TRecordValues::Value(int col) const {
    return fDataSet->readColumn(fRow, fEdit, col);
}

Variant TRecordValues::Value(const QString& name) const {
    const int col = IndexOf(name);
    if (col < 0) throw EDatabaseError(FieldNotFound.arg(name));
    return Value(col);
}

bool TRecordValues::Changed(int col) const {
    // A stored row has no change marks and answers false.
    return fEdit && fEdit->changed[size_t(col)];
}

void TRecordValues::SetValue(int col, const Variant& v) {
    // Just values backed by an edit record can be written; a stored row, such as the old values
    // given to InternalPost, refuses.
    if (!fEdit) throw EDatabaseError(NotEditing);
    const_cast<TDataSet*>(fDataSet)->writeEdit(*fEdit, col, v);
}

// =============================================================================================
// Links

TDataLink::~TDataLink() {
    // Leaves the data set's list, so that no notice goes to a destroyed link. Overrides of
    // ActiveChanged in a derived class no longer run at this point.
    SetDataSet(nullptr);
}

// Leaves the old list before joining the new one, so a link stands in one list at a time.
// ActiveChanged follows even when both sets are closed.
void TDataLink::SetDataSet(TDataSet* ds) {
    if (ds == fDataSet) return;
    if (fDataSet) {
        auto& l = fDataSet->fLinks.List;
        l.erase(std::remove(l.begin(), l.end(), this), l.end());
    }
    fDataSet = ds;
    if (ds) ds->fLinks.List.push_back(this);
    ActiveChanged();
}

bool TDataLink::Active() const {
    return fDataSet && fDataSet->Active();
}

bool TDataLink::Editing() const {
    return fDataSet && (fDataSet->State() == dsEdit || fDataSet->State() == dsInsert);
}

TDataSetState TDataSource::State() const {
    return DataSet() ? DataSet()->State() : dsInactive;
}

void TDataSource::ActiveChanged() {
    // Attaching, opening and closing change both the state and the data, so both handlers run, the
    // state first. Enabled is read again before the second, as the first may have changed it.
    if (Enabled && OnStateChange) OnStateChange(this);
    if (Enabled && OnDataChange) OnDataChange(this, nullptr);
}

void TDataSource::DataSetChanged() {
    if (Enabled && OnDataChange) OnDataChange(this, nullptr);
}

void TDataSource::DataSetScrolled(int) {
    if (Enabled && OnDataChange) OnDataChange(this, nullptr);
}

// A null field means that the whole record may have changed.
void TDataSource::RecordChanged(TField* field) {
    if (Enabled && OnDataChange) OnDataChange(this, field);
}

void TDataSource::EditingChanged() {
    if (Enabled && OnStateChange) OnStateChange(this);
}

void TDataSource::UpdateData() {
    if (Enabled && OnUpdateData) OnUpdateData(this);
}
