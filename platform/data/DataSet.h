#pragma once
// The data-set model every data set of the program shares: field definitions and fields with their
// typed accessors, the state machine, navigation, bookmarks, search, filters, the before/after
// events and the notifications that grids and bound editors follow.
//
// A concrete data set (memory table, Firebird data set, the table object's back-ends) implements
// only the protected back-end hooks at the end of TDataSet; every rule of the family is here.
// A concrete data set whose InternalClose frees something calls Close() in its own destructor
// (the base cannot reach the hook any more once it is being destroyed).
//
// A data set may present another one as itself (SetForwardTarget: the table object and the
// back-end its design selects): then every public operation, the fields, the rows, the position
// and the state are the target's, the target's events fire on both with each as its own sender,
// and the links bound to the presenting data set hear the target's notices.
#include "platform/data/RecordStore.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Exception.h"
#include "platform/types/Set.h"
#include "platform/types/Variant.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class TDataSet;
class TDataLink;
class TField;
class TFilterExpression;

// ---------------------------------------------------------------------------------------------
// Errors

// An error of the data-set layer (wrong state, missing field, required value, range).
// Back-end errors should derive from Exception (the Firebird layer's do); the error events
// (OnPostError, OnDeleteError, OnEditError) see every Exception.
class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

// The silent exception: an operation given up on purpose (an error event answered daAbort).
// Callers catch it and show nothing.
class EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("İşlem iptal edildi.")) {}
};

// ---------------------------------------------------------------------------------------------
// Kinds

// Stored forms: integers unboxed in 4 or 8 bytes; ftCurrency and ftBCD exact with four decimals;
// ftFMTBcd exact with the Scale of its definition (fixed-point columns with more decimals); dates
// and times as day numbers; texts as UTF-8; GUIDs in 16 bytes.
enum TFieldType {
    ftUnknown,
    ftString,
    ftSmallint,
    ftInteger,
    ftWord,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftDate,
    ftTime,
    ftDateTime,
    ftBytes,
    ftVarBytes,
    ftAutoInc,
    ftBlob,
    ftMemo,
    ftGraphic,
    ftFixedChar,
    ftWideString,
    ftLargeint,
    ftGuid,
    ftTimeStamp,
    ftFMTBcd,
    ftWideMemo,
    ftShortint,
    ftByte,
    ftExtended,
    ftSingle,
};

enum TDataSetState {
    dsInactive,
    dsBrowse,
    dsEdit,
    dsInsert,
    dsSetKey,
    dsCalcFields,
    dsFilter,
    dsNewValue,
    dsOldValue,
    dsCurValue,
    dsBlockRead,
    dsInternalCalc,
    dsOpening,
};

enum TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc, fkAggregate };

enum TLocateOption { loCaseInsensitive, loPartialKey };
using TLocateOptions = Set<TLocateOption, 8>;

enum TFilterOption { foCaseInsensitive, foNoPartialCompare };
using TFilterOptions = Set<TFilterOption, 8>;

enum TDataAction { daFail, daAbort, daRetry };
enum TUpdateKind { ukModify, ukInsert, ukDelete };
enum TBlobStreamMode { bmRead, bmWrite, bmReadWrite };

// What the data set tells its links (TDataLink receives them as virtual calls).
enum TDataEvent {
    deFieldChange,           // a field of the current record changed (info: the TField*)
    deRecordChange,          // the current record changed as a whole
    deDataSetChange,         // anything may have changed: re-read everything
    deDataSetScroll,         // the current record moved (info: distance)
    deLayoutChange,          // fields added, removed, hidden or shown
    deUpdateRecord,          // controls: write your pending values now
    deUpdateState,           // the state changed
    deCheckBrowseMode,       // the data set is about to leave edit mode
    deRowsInserted,          // rows appeared (info: first visible index; count in the call)
    deRowsRemoved,           // rows disappeared (info: first visible index; count in the call)
    deRowChanged,            // a stored row's values changed (info: visible index)
    deRowsAboutToBeInserted, // before rows appear at a visible index (not for fetched rows)
    deRowsAboutToBeRemoved,  // before rows disappear
};

bool IsBlobType(TFieldType t);    // Blob, Memo, WideMemo, Graphic
bool IsTextType(TFieldType t);    // String, FixedChar, WideString, Memo, WideMemo
bool IsIntegerType(TFieldType t); // Smallint, Integer, Word, Shortint, Byte, AutoInc, Largeint
bool IsNumericType(TFieldType t);
QString FieldTypeName(TFieldType t); // "ftInteger" …

// Letter case in searches: case-insensitive Locate, filters and sorting compare both texts in the
// form this rule gives. The default is Unicode case folding; the program installs its language's
// rule at start (core/lib: Turkish i/İ and ı/I). nullptr restores the default. Set it before data
// sets are used, not while another thread searches.
using TTextCaseFold = QString (*)(const QString& text);
void SetTextCaseFold(TTextCaseFold fold);
QString TextCaseFold(const QString& text);

// ---------------------------------------------------------------------------------------------
// Bookmarks: a record's identity in the buffer; stays valid while the record does (sorting and
// filtering keep it; Close, EmptyTable and a full refresh end it).

class TBookmark {
public:
    TBookmark() = default;
    bool isNull() const { return fRow == None; }
    explicit operator bool() const { return !isNull(); }
    bool operator==(const TBookmark& o) const { return fRow == o.fRow && fOwner == o.fOwner; }

private:
    friend class TDataSet;
    friend class TDataSetBookmarks;
    static constexpr uint32_t None = UINT32_MAX;
    uint32_t fRow = None;
    uint64_t fOwner = 0; // the buffer generation it belongs to
};

// ---------------------------------------------------------------------------------------------
// Field definitions: the columns a data set holds.

class TFieldDef {
public:
    QString Name;
    TFieldType DataType = ftUnknown;
    int Size = 0;      // text: characters; bytes: bytes; BCD: decimals (as the platform had it)
    int Precision = 0; // digits of a fixed-point column
    int Scale = 0;     // decimals of a fixed-point column (FMTBcd)
    bool Required = false;
    bool ReadOnly = false;
    QString Origin; // "TABLE.COLUMN" when the back-end knows it
    int FieldNo() const { return fIndex + 1; }
    int Index() const { return fIndex; }

private:
    friend class TFieldDefs;
    int fIndex = 0;
};

class TFieldDefs {
public:
    TFieldDef& Add(const QString& name, TFieldType type, int size = 0, bool required = false);
    TFieldDef& AddFieldDef();
    int Count() const { return int(fItems.size()); }
    TFieldDef& operator[](int i) { return *fItems.at(size_t(i)); }
    const TFieldDef& operator[](int i) const { return *fItems.at(size_t(i)); }
    TFieldDef* Find(const QString& name) const; // case-insensitive; nullptr when none
    int IndexOf(const QString& name) const;     // -1 when none
    void Clear();
    void Assign(const TFieldDefs& o);

private:
    std::vector<std::unique_ptr<TFieldDef>> fItems;
};

// ---------------------------------------------------------------------------------------------
// A field: the typed face of one column of the current record (or of a calculated value).

class TField {
public:
    TField(TDataSet* dataSet, const QString& name, TFieldType type, int size = 0, TFieldKind kind = fkData);
    ~TField();
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    TDataSet* DataSet() const { return fDataSet; }
    const QString& FieldName() const { return fFieldName; }
    TFieldType DataType() const { return fDataType; }
    TFieldKind FieldKind() const { return fKind; }
    bool Calculated() const { return fKind == fkCalculated || fKind == fkInternalCalc; }
    bool Lookup() const { return fKind == fkLookup; }
    int Size() const { return fSize; }
    void SetSize(int v) { fSize = v; }
    int Precision() const { return fPrecision; }
    void SetPrecision(int v) { fPrecision = v; }
    int Scale() const { return fScale; }
    void SetScale(int v) { fScale = v; }
    int FieldNo() const { return fCol + 1; } // 0 for calculated and lookup fields
    int Index() const;                       // position in the data set's field list
    void SetIndex(int index);
    bool IsBlob() const { return IsBlobType(fDataType); }

    bool Required() const { return fRequired; }
    void SetRequired(bool v) { fRequired = v; }
    bool ReadOnly() const { return fReadOnly; }
    void SetReadOnly(bool v) { fReadOnly = v; }
    bool Visible() const { return fVisible; }
    void SetVisible(bool v);
    QString DisplayLabel() const { return fDisplayLabel.isEmpty() ? fFieldName : fDisplayLabel; }
    void SetDisplayLabel(const QString& v);
    int DisplayWidth() const;
    void SetDisplayWidth(int v);
    int Tag = 0;

    // Lookup fields: KeyFields of this data set matched against LookupKeyFields of
    // LookupDataSet give LookupResultField.
    QString KeyFields;
    TDataSet* LookupDataSet = nullptr;
    QString LookupKeyFields;
    QString LookupResultField;

    // Values of the active record. Null reads as 0, "", False, day 0; text that is no number,
    // a number out of range and the like raise (EConvertError, EDatabaseError), never give 0.
    bool IsNull() const;
    Variant AsVariant() const;
    Variant Value() const { return AsVariant(); }
    QString AsString() const;
    int32_t AsInteger() const;
    int64_t AsLargeInt() const;
    int64_t AsInt64() const { return AsLargeInt(); }
    int16_t AsSmallInt() const;
    int8_t AsShortInt() const;
    uint8_t AsByte() const;
    uint16_t AsWord() const;
    double AsFloat() const;
    double AsDouble() const { return AsFloat(); }
    float AsSingle() const;
    double AsExtended() const { return AsFloat(); }
    Currency AsCurrency() const;
    Currency AsBCD() const { return AsCurrency(); }
    bool AsBoolean() const;
    TDateTime AsDateTime() const;
    TDateTime AsDate() const { return AsDateTime(); } // the whole value, time kept
    TDateTime AsTime() const { return AsDateTime(); }
    QUuid AsGUID() const;
    QByteArray AsBytes() const;

    // Setting needs the data set in edit or insert mode (calculated fields: while they are
    // calculated); otherwise "not in edit or insert mode" is raised.
    void SetAsVariant(const Variant& v);
    void SetValue(const Variant& v) { SetAsVariant(v); }
    void SetAsString(const QString& v);
    void SetAsInteger(int32_t v);
    void SetAsLargeInt(int64_t v);
    void SetAsInt64(int64_t v) { SetAsLargeInt(v); }
    void SetAsSmallInt(int16_t v) { SetAsInteger(v); }
    void SetAsShortInt(int8_t v) { SetAsInteger(v); }
    void SetAsByte(uint8_t v) { SetAsInteger(v); }
    void SetAsWord(uint16_t v) { SetAsInteger(v); }
    void SetAsFloat(double v);
    void SetAsDouble(double v) { SetAsFloat(v); }
    void SetAsSingle(float v) { SetAsFloat(double(v)); }
    void SetAsExtended(double v) { SetAsFloat(v); }
    void SetAsCurrency(Currency v);
    void SetAsBCD(Currency v) { SetAsCurrency(v); }
    void SetAsBoolean(bool v);
    void SetAsDateTime(TDateTime v);
    void SetAsDate(TDateTime v) { SetAsDateTime(v); }
    void SetAsTime(TDateTime v) { SetAsDateTime(v); }
    void SetAsGUID(const QUuid& v);
    void SetAsBytes(const QByteArray& v);
    void Clear() { SetAsVariant(Variant::null()); }

    // The value before the current edit (Null while inserting); the value being written.
    Variant OldValue() const;
    Variant NewValue() const { return AsVariant(); }

    // Text forms for showing and for editing (the program's number and date settings); SetText
    // reads the edit form back (OnGetText / OnSetText replace them).
    QString DisplayText() const;
    QString Text() const;
    void SetText(const QString& text);

    // Blob contents (any field; binary and text columns are the usual ones).
    int64_t BlobSize() const;
    void LoadFromStream(QIODevice& stream); // from the stream's current position to its end
    void SaveToStream(QIODevice& stream) const;
    void LoadFromFile(const QString& fileName); // EDatabaseError when the file cannot be read
    void SaveToFile(const QString& fileName) const;

    bool CanModify() const;
    bool IsIndexField = false;

    std::function<void(TField*)> OnChange;   // after a value was set
    std::function<void(TField*)> OnValidate; // before a value is stored; throw to refuse
    std::function<void(TField*, QString& text, bool displayText)> OnGetText;
    std::function<void(TField*, const QString& text)> OnSetText;

private:
    friend class TDataSet;
    void checkWritable() const;
    void store(const Variant& v);
    Variant convertForStore(const Variant& v) const;
    [[noreturn]] void convertError(const Variant& v) const;

    TDataSet* fDataSet;
    QString fFieldName;
    TFieldType fDataType;
    TFieldKind fKind;
    int fSize = 0;
    int fPrecision = 0;
    int fScale = 0;
    bool fRequired = false;
    bool fReadOnly = false;
    bool fVisible = true;
    QString fDisplayLabel;
    int fDisplayWidth = -1;
    int fCol = -1;  // storage column (field-definition index) of a data field
    int fCalc = -1; // slot among the calculated values
};

// The fields of a data set, in display order.
class TFields {
public:
    int Count() const { return int(fList.size()); }
    TField* operator[](int i) const { return fList.at(size_t(i)); }
    TField* Fields(int i) const { return fList.at(size_t(i)); }
    TField* FindField(const QString& name) const;
    TField* FieldByName(const QString& name) const; // EDatabaseError naming the missing field
    int IndexOf(const TField* f) const;
    auto begin() const { return fList.begin(); }
    auto end() const { return fList.end(); }

private:
    friend class TDataSet;
    friend class TField;
    std::vector<TField*> fList; // owned by the data set
};

// ---------------------------------------------------------------------------------------------
// One record as the back-end hooks see it: values by field-definition index (column).

class TRecordValues {
public:
    int Count() const;
    const TFieldDef& Def(int col) const;
    int IndexOf(const QString& name) const; // column of a field definition; -1 when none
    bool IsNull(int col) const;
    Variant Value(int col) const; // Null for a null column
    Variant Value(const QString& name) const;
    // New values of a post: whether the column was set since the edit or insert began.
    bool Changed(int col) const;
    // Only on writable values (new values of a post, a refreshed record, a new record's
    // defaults): the value the back-end got (RETURNING columns, generated keys, defaults).
    void SetValue(int col, const Variant& v);
    void SetNull(int col) { SetValue(col, Variant::null()); }
    bool Writable() const { return fEdit != nullptr; }

private:
    friend class TDataSet;
    TRecordValues() = default;
    const TDataSet* fDataSet = nullptr;
    const uint8_t* fRow = nullptr;       // a stored row (read only)
    struct TEditRecord* fEdit = nullptr; // an edit buffer (read and write)
};

// ---------------------------------------------------------------------------------------------
// A data link: follows one data set (grids, bound editors, the data source).

class TDataLink {
public:
    TDataLink() = default;
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSet* DataSet() const { return fDataSet; }
    virtual void SetDataSet(TDataSet* ds);
    bool Active() const;
    bool Editing() const;

protected:
    friend class TDataSet;
    virtual void ActiveChanged() {}                   // opened or closed
    virtual void DataSetChanged() {}                  // re-read everything
    virtual void DataSetScrolled(int /*distance*/) {} // the current record moved
    virtual void RecordChanged(TField* /*field*/) {}  // current record's values (field or all: nullptr)
    virtual void EditingChanged() {}                  // entered or left edit/insert
    virtual void UpdateData() {}                      // write pending editor values into the fields
    virtual void CheckBrowseMode() {}                 // the data set is about to leave edit mode
    virtual void LayoutChanged() { DataSetChanged(); }
    // Row-level changes of the visible rows (0-based indexes), for models that keep a count.
    // Inserts and removals in the middle are announced first (the buffer is still as it was);
    // rows fetched at the end come with RowsInserted alone.
    virtual void RowsAboutToBeInserted(int /*first*/, int /*count*/) {}
    virtual void RowsInserted(int /*first*/, int /*count*/) {}
    virtual void RowsAboutToBeRemoved(int /*first*/, int /*count*/) {}
    virtual void RowsRemoved(int /*first*/, int /*count*/) {}
    virtual void RowChanged(int /*index*/) {}

private:
    TDataSet* fDataSet = nullptr;
};

// The data source: a link with the platform's three events.
class TDataSource : public TDataLink {
public:
    std::function<void(TDataSource*, TField*)> OnDataChange; // scroll, record or data-set change
    std::function<void(TDataSource*)> OnStateChange;
    std::function<void(TDataSource*)> OnUpdateData;
    bool Enabled = true;
    TDataSetState State() const;

protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
    void DataSetScrolled(int distance) override;
    void RecordChanged(TField* field) override;
    void EditingChanged() override;
    void UpdateData() override;
};

// ---------------------------------------------------------------------------------------------

using TDataSetNotifyEvent = std::function<void(TDataSet*)>;
using TDataSetErrorEvent = std::function<void(TDataSet*, const Exception&, TDataAction&)>;
using TFilterRecordEvent = std::function<void(TDataSet*, bool& accept)>;

struct TEditRecord;

// The parts of a data set's state, each kept together: its fields, its row buffer, its position,
// the record being edited, the row read in place of the current one, its filter and its links.

// The events of a data set, in the documented order (see each operation). A data set presenting
// another one hears the target's events with itself as the sender.
struct TDataSetEvents {
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent BeforeRefresh, AfterRefresh;
    TDataSetNotifyEvent OnNewRecord, OnCalcFields;
    TFilterRecordEvent OnFilterRecord;
    TDataSetErrorEvent OnPostError, OnDeleteError, OnEditError;
};

// The field definitions and the fields: persistent ones made in code, default ones made at Open,
// and the calculated ones with their values for the current record.
struct TDataSetFieldStore {
    TFieldDefs Defs;
    TFields List;
    std::vector<std::unique_ptr<TField>> Owned;
    std::vector<TField*> Calculated;
    std::vector<Variant> CalcValues;
    bool NoPersistent = true;
};

// The row buffer: the rows' layout, their bytes and variable-length values, the row being fetched,
// which rows live and their order, and how far the fetching has come.
struct TDataSetRows {
    TRecordLayout Layout;
    TRowArena Arena;
    TVarPool Pool;
    TRowWriter Writer;
    std::vector<uint8_t> Alive;  // per stored row: 1 while it exists
    std::vector<uint32_t> Order; // every live row, in order
    uint64_t Generation = 0;     // bookmarks of an earlier buffer are not this one's
    bool AllFetched = true;
    bool CanFetch = false;
};

// The current record among the visible rows and the ends reached.
struct TDataSetPosition {
    int Current = -1;
    bool Bof = true;
    bool Eof = true;
};

// The record being edited or inserted.
struct TDataSetEditing {
    bool Modified = false;
    std::unique_ptr<TEditRecord> Record;
    int InsertIndex = -1;  // visible index where an inserted row goes; -1: at the end
    int SavedCurrent = -1; // position to go back to when an insert is cancelled
};

// Reading another row than the current one (filter, calculation, row scope).
struct TDataSetPeek {
    int64_t Row = -1;
    bool Edit = false;
    bool InCalc = false;
};

// The filter: its text, whether it applies, its options, the parsed expression and the rows that
// pass it while it applies.
struct TDataSetFilter {
    QString Text;
    bool Active = false;
    TFilterOptions Options;
    std::unique_ptr<TFilterExpression> Expression;
    std::vector<uint32_t> View;
};

// The links following the data set, and the controls' disabling.
struct TDataSetLinks {
    std::vector<TDataLink*> List;
    int DisableCount = 0;
    bool PendingActiveChange = false;
};

// A data set's bookmarks (Bookmarks()): the current record's identity taken, checked, compared and
// gone back to. A data set presenting another one answers with the target's.
class TDataSetBookmarks {
public:
    explicit TDataSetBookmarks(TDataSet& ds) : fDs(ds) {}
    TBookmark Get() const;                // null while inserting or with no current record
    void GoTo(const TBookmark& bm) const; // EDatabaseError when it is no longer valid
    bool Valid(const TBookmark& bm) const;
    int Compare(const TBookmark& a, const TBookmark& b) const; // -1, 0, 1 by position
    static void Free(TBookmark& bm) { bm = TBookmark(); }

private:
    TDataSet& fDs;
};

// The rows an open or a fetch on a worker gathers before they join the data set.
struct TDataSetWorkerBuffer;

class TDataSet {
public:
    TDataSet();
    virtual ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    QString Name;
    int Tag = 0;

    // --- fields
    TFieldDefs& FieldDefs();
    const TFieldDefs& FieldDefs() const { return fForward ? fForward->FieldDefs() : fFieldStore.Defs; }
    TFields& Fields() { return fForward ? fForward->Fields() : fFieldStore.List; }
    const TFields& Fields() const { return fForward ? fForward->Fields() : fFieldStore.List; }
    int FieldCount() const { return Fields().Count(); }
    TField* FindField(const QString& name) const { return Fields().FindField(name); }
    TField* FieldByName(const QString& name) const { return Fields().FieldByName(name); }
    // A persistent field made in code (before Open): a data field binds to the field definition
    // of its name at Open; calculated and lookup fields are filled by OnCalcFields / the lookup.
    // When a data set has persistent data fields, Open makes no fields for the other columns.
    TField* AddField(const QString& name, TFieldType type, int size = 0, TFieldKind kind = fkData);
    void RemoveField(TField* field);
    void ClearFields(); // every data field of the record being edited becomes Null
    // Several fields at once: "A;B" gives a Variant array.
    Variant FieldValues(const QString& names) const;
    void SetFieldValues(const QString& names, const Variant& values);

    // --- activity
    void Open();
    virtual void Close();
    bool Active() const { return State() != dsInactive; }
    virtual void SetActive(bool v) { v ? Open() : Close(); }
    TDataSetState State() const { return fForward ? fForward->State() : fState; }
    bool Modified() const { return fForward ? fForward->Modified() : fEditing.Modified; }
    bool ReadOnly = false;
    virtual bool CanModify() const;
    bool AutoCalcFields = true;

    // --- navigation (rows are fetched from the back-end on demand)
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const { return fForward ? fForward->Eof() : fPos.Eof; }
    bool Bof() const { return fForward ? fForward->Bof() : fPos.Bof; }
    virtual int RecNo() const; // 1-based; 0 when empty; -1 while inserting
    void SetRecNo(int recNo);
    int RecordCount() const; // the rows fetched so far that pass the filter
    bool IsEmpty() const;
    // Rows are fetched PacketRecords at a time as navigation needs them (-1: all at Open).
    int PacketRecords = 100;
    virtual void FetchAll();
    bool FetchPacket(); // the next PacketRecords rows, without moving; false at the end
    bool AllFetched() const { return fForward ? fForward->AllFetched() : fRows.AllFetched; }

    // --- the slow part on a worker: RunOnWorker(work) runs work on another thread and returns
    // when it has finished (rethrowing its error). Only the back-end's statement and the fetching
    // into a row buffer of its own run there; the events, the notices and the rows joining the
    // data set follow on the calling thread. Meanwhile the data set reads as closed (open) or
    // as it was (fetch), so a caller that handles events while it waits may re-enter it.
    using TWorkerRun = std::function<void(const std::function<void()>& work)>;
    void OpenOnWorker(const TWorkerRun& runOnWorker);
    void FetchAllOnWorker(const TWorkerRun& runOnWorker);
    size_t BufferBytes() const; // memory the row buffer holds (benchmarks)

    // --- search
    bool Locate(const QString& keyFields, const Variant& keyValues, TLocateOptions options = {});
    // The result fields of the first matching record, without moving ("A;B" gives an array);
    // Null when nothing matches.
    Variant Lookup(const QString& keyFields, const Variant& keyValues, const QString& resultFields);

    // --- bookmarks
    TDataSetBookmarks Bookmarks() { return TDataSetBookmarks(*this); }

    // --- editing
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    void Refresh();         // BeforeRefresh, the back-end's refresh (InternalRefresh), AfterRefresh
    void CheckBrowseMode(); // posts a modified record, cancels an unmodified one
    void UpdateRecord();    // asks the links to write their pending values
    void AppendRecord(const QList<Variant>& values); // Append, values in field order, Post
    void InsertRecord(const QList<Variant>& values);

    // --- filters: an expression on field names (=, <>, <, >, <=, >=, AND, OR, NOT, LIKE with
    // '*' and '%' wildcards, IS [NOT] NULL, parentheses, 'texts', numbers) and OnFilterRecord.
    QString Filter() const { return fForward ? fForward->Filter() : fFilter.Text; }
    void SetFilter(const QString& text); // EDatabaseError for a malformed expression
    bool Filtered() const { return fForward ? fForward->Filtered() : fFilter.Active; }
    void SetFiltered(bool v);
    TFilterOptions FilterOptions() const { return fForward ? fForward->FilterOptions() : fFilter.Options; }
    void SetFilterOptions(TFilterOptions v);

    // --- controls
    void DisableControls();
    void EnableControls(); // at the last call the links re-read everything
    bool ControlsDisabled() const {
        return fForward ? fForward->ControlsDisabled() : fLinks.DisableCount > 0;
    }

    // --- blob streams: a copy to read, or a stream that writes the field when it is closed or
    // destroyed (the data set must then be in edit or insert mode).
    std::unique_ptr<QIODevice> CreateBlobStream(TField* field, TBlobStreamMode mode);

    // --- reading a visible row without moving to it (grids): the fields read that row while
    // the scope lives; no events fire. Index 0-based in the visible order.
    class TRowScope {
    public:
        TRowScope(TDataSet* ds, int index);
        ~TRowScope();
        TRowScope(const TRowScope&) = delete;
        TRowScope& operator=(const TRowScope&) = delete;

    private:
        TDataSet* fDs;
        int64_t fSavedPeek;
        bool fSavedPeekEdit;
        std::vector<Variant> fSavedCalc;
    };
    // 0-based visible index of the current record, -1 none
    int CurrentIndex() const { return fForward ? fForward->CurrentIndex() : fPos.Current; }

    // --- events, in the documented order (see each operation)
    TDataSetEvents& Events() { return fEvents; }
    const TDataSetEvents& Events() const { return fEvents; }

    // --- checks with the platform's texts
    void CheckActive() const;   // "closed data set"
    void CheckInactive() const; // "open data set"

protected:
    // ================= presenting another data set =================
    // target: the data set this one presents from now on (nullptr: its own, empty and closed).
    // The links of this data set are told that everything changed. A target outlives the
    // forwarding or is taken off it first (either side's destruction ends it).
    void SetForwardTarget(TDataSet* target);
    TDataSet* ForwardTarget() const { return fForward; }

    // ================= back-end hooks =================
    // InternalOpen: make the cursor and describe its columns: fill FieldDefs() (a memory data
    // set has them already). Throw on failure; the data set stays closed.
    virtual void InternalOpen() = 0;
    // InternalFetch: append up to maxRows rows (maxRows < 0: all that are left) with
    // BeginRow()/EndRow(); answer how many were appended. 0 means the end: no more calls until
    // ResetFetch(). The default has nothing to fetch.
    virtual int InternalFetch(int maxRows);
    // InternalClose: free the cursor. The base drops the rows and the default fields after it.
    virtual void InternalClose() {}
    // InternalPost: write an inserted (ukInsert) or changed (ukModify) record. oldValues holds
    // the stored row (nothing for an insert), newValues the edited row; set values the back-end
    // produced (keys, RETURNING) into newValues. Throwing leaves the data set in edit/insert with
    // the edited values; the error then goes to OnPostError and, unless answered, to the caller.
    virtual void InternalPost(TUpdateKind kind, const TRecordValues& oldValues, TRecordValues& newValues);
    // InternalDelete: delete the stored record. Throwing keeps the row (OnDeleteError, caller).
    virtual void InternalDelete(const TRecordValues& values);
    // InternalRefreshRecord: re-read one stored record into values (writable, holding the
    // stored ones); answer false when the record no longer exists (the base drops it).
    virtual bool InternalRefreshRecord(TRecordValues& values);
    // InternalRefresh: what Refresh does between its events. The default refreshes the current
    // record through InternalRefreshRecord. A back-end that re-runs its query calls
    // ResetFetch() and leaves the fetching to the base, which returns to the same RecNo.
    virtual void InternalRefresh();
    // InternalInitRecord: defaults of a new record (generator keys), before OnNewRecord.
    virtual void InternalInitRecord(TRecordValues& values);
    // InternalEdit: before the record goes into edit mode (a back-end may lock it); throwing
    // keeps the data set in browse mode (OnEditError, caller).
    virtual void InternalEdit(const TRecordValues& values);
    // InternalReadDeferred: the content of a value fetched with TRowWriter::setDeferred (text as
    // UTF-8), asked for when the value is first needed: read, compared, edited or copied. Throw
    // when it can no longer be read; the value then stays unread, never taken for empty.
    virtual QByteArray InternalReadDeferred(int col, uint64_t token);

    // ================= helpers for the back-ends =================
    TRowWriter& BeginRow(); // a new fetched row, every column Null
    void EndRow();          // the row joins the buffer (and the view, when it passes the filter)
    void ResetFetch();      // drop every row; the next navigation fetches from the start again
    void ClearRows();       // drop every row; nothing more to fetch (EmptyTable)
    // Every deferred value of the fetched rows, read now.
    void ReadDeferredValues();
    // A whole row at once, values by column (field-definition index), converted as the fields
    // convert what they are given (EConvertError when one cannot be); joins like EndRow().
    void StoreRow(const std::vector<Variant>& byColumn);
    // Orders the buffer by the comparator of two stored rows (a < b); position kept by record.
    void SortRows(const std::function<bool(const TRecordValues&, const TRecordValues&)>& less);
    // Raw comparison of one column of two stored rows, without boxing (sorting).
    int CompareColumn(uint32_t rowA, uint32_t rowB, int col, bool caseInsensitive,
                      const std::function<int(const QString&, const QString&)>& textCompare) const;
    const std::vector<uint32_t>& OrderedRows() const { return fRows.Order; }
    void SortByColumns(const std::vector<int>& cols, const std::vector<bool>& descending,
                       const std::vector<bool>& caseInsensitive,
                       const std::function<int(const QString&, const QString&)>& textCompare);
    // Tell the links.
    void DataEvent(TDataEvent event, intptr_t info = 0, int count = 1);

private:
    friend class TField;
    friend class TRecordValues;
    friend class TDataLink;
    friend class TRowScope;
    friend class TDataSetBookmarks;
    friend struct TDataSetWorkerBuffer;

    struct ActiveRow {
        const uint8_t* row = nullptr;
        const TEditRecord* edit = nullptr;
    };
    ActiveRow activeRow() const;
    Variant readColumn(const uint8_t* row, const TEditRecord* edit, int col) const;
    Variant readField(const TField* f) const;
    bool fieldIsNull(const TField* f) const;
    bool readScaled(const TField* f, int64_t& raw, int& scale) const; // fixed-point columns
    void writeField(TField* f, const Variant& v);
    void writeEdit(TEditRecord& e, int col, const Variant& v);
    void commitEdit(uint32_t rowId);
    // readDeferred false: deferred values stay unread (readColumn reads them from the stored row).
    void loadEdit(TEditRecord& e, const uint8_t* row, bool readDeferred = true);
    TVarRef varRef(const uint8_t* row, int col) const; // reads a deferred value into the pool first

    const std::vector<uint32_t>& visible() const { return fFilter.Active ? fFilter.View : fRows.Order; }
    bool fetchMore(int minCount = -1);
    bool ensureIndex(int index); // fetches until the visible index exists
    bool passesFilter(uint32_t rowId);
    void rebuildView();
    void doScroll(const std::function<void()>& move);
    void calculateFields();
    void createFields();
    void bindFields();
    void buildLayout();
    void resetBuffer();
    void setState(TDataSetState s);
    void runOperation(const std::function<void()>& op, TDataSetErrorEvent TDataSetEvents::*onError);
    void checkRequired();
    void beginInsertAppend(bool append);
    void notifyLinks(TDataEvent event, intptr_t info, int count);
    int findRow(const QList<TField*>& fields, const QList<Variant>& values, TLocateOptions options);
    QList<TField*> fieldList(const QString& names) const;
    int visibleIndexOf(uint32_t rowId) const;
    void dropRowFromView(int visIndex);
    // The event on this data set and on the data sets presenting it, each as its own sender.
    void fire(TDataSetNotifyEvent TDataSetEvents::*e);
    void fireFilterRecord(bool& accept);
    template <typename F> void forEachLink(const F& tell);
    TDataSet* finalTarget() { return fForward ? fForward->finalTarget() : this; }
    void takeWorkerRows(TDataSetWorkerBuffer& b);
    void openOrUndo(const std::function<void()>& steps);
    void finishOpen();

    TDataSetEvents fEvents;
    TDataSetFieldStore fFieldStore;
    TDataSetState fState = dsInactive;
    TDataSetRows fRows;
    TDataSetPosition fPos;
    TDataSetEditing fEditing;
    TDataSetPeek fPeek;
    TDataSetFilter fFilter;
    TDataSetLinks fLinks;
    TDataSet* fForward = nullptr;             // the data set presented as this one
    TDataSet* fFace = nullptr;                // the data set presenting this one
    TDataSetWorkerBuffer* fOpening = nullptr; // rows being fetched on a worker go here
    bool fInOpen = false;
};

// A data set's controls kept still for a scope (a fill, a walk over its rows) and given back on every
// way out.
class TDisabledControls {
public:
    explicit TDisabledControls(TDataSet& DataSet) : fDataSet(DataSet) { fDataSet.DisableControls(); }
    ~TDisabledControls() { fDataSet.EnableControls(); }
    TDisabledControls(const TDisabledControls&) = delete;
    TDisabledControls& operator=(const TDisabledControls&) = delete;

private:
    TDataSet& fDataSet;
};
