/*
 * Keeps table rows in memory and fills them from another data set or from a callback. TMemData
 * derives its columns from field definitions, and sorting and copying address a row by column
 * index, which is FieldNo() minus one. TvxMemData adds filling on demand: Doldur() guards against
 * re-entry and locks the bound lookups around OnDoldur, while table and lookup hold plain pointers
 * to each other that both destructors remove.
 */
#include "platform/data/MemData.h"

#include "platform/data/DataSetTexts.h"
#include "platform/types/ScopeGuard.h"

using namespace DataSetTexts;

// Definitions win over persistent fields: the fields are read just when no definition exists, and
// those that are not fkData are passed over because they have no stored column.
void TMemData::InternalOpen() {
    if (FieldDefs().Count() == 0) {
        for (TField* f : Fields())
            if (f->FieldKind() == fkData) {
                TFieldDef& d = FieldDefs().Add(f->FieldName(), f->DataType(), f->Size(), f->Required());
                d.Precision = f->Precision();
                d.Scale = f->Scale();
            }
    }
    if (FieldDefs().Count() == 0) throw EDatabaseError(NoFields);
}

void TMemData::EmptyTable() {
    CheckActive();
    // Cancelling comes before the rows go, so that no pending edit outlives its record.
    Cancel();
    ClearRows();
    DataEvent(deDataSetChange);
}

void TMemData::SortOn(const QString& fieldNames, TSortOptions options) {
    std::vector<TSortField> fs;
    for (const QString& n : fieldNames.split(u';', Qt::SkipEmptyParts)) {
        TSortField s;
        s.FieldName = n.trimmed();
        // The options apply to all the names alike; a different direction per field needs Sort()
        // directly.
        s.Descending = options.contains(soDescending);
        s.CaseInsensitive = options.contains(soCaseInsensitive);
        fs.push_back(s);
    }
    Sort(fs);
}

void TMemData::Sort(const std::vector<TSortField>& fields) {
    CheckBrowseMode();
    std::vector<int> cols;
    std::vector<bool> desc, ci;
    for (const TSortField& s : fields) {
        TField* f = FieldByName(s.FieldName);
        if (f->FieldKind() != fkData) throw EDatabaseError(FieldNotFound.arg(s.FieldName));
        // Field numbers start at 1 and columns at 0, so field 3 sorts on column 2. The three
        // vectors run in parallel, one entry per sort field.
        cols.push_back(f->FieldNo() - 1);
        desc.push_back(s.Descending);
        ci.push_back(s.CaseInsensitive);
    }
    if (cols.empty()) return;
    SortByColumns(cols, desc, ci, TextComparator);
}

void TMemData::CopyStructure(const TDataSet* source) {
    CheckInactive();
    FieldDefs().Clear();
    for (TField* f : source->Fields()) {
        if (f->FieldKind() != fkData) continue;
        TFieldDef& d = FieldDefs().Add(f->FieldName(), f->DataType(), f->Size(), f->Required());
        d.Precision = f->Precision();
        d.Scale = f->Scale();
    }
}

void TMemData::LoadFromDataSet(TDataSet* source, bool copyStructure) {
    if (!source) return;
    source->CheckActive();
    bool hasData = FieldDefs().Count() > 0;
    for (TField* f : Fields())
        hasData = hasData || f->FieldKind() == fkData;
    // An open table keeps its structure even when copyStructure is set, as CopyStructure() demands
    // a closed one.
    if (!Active() && (copyStructure || !hasData)) CopyStructure(source);
    if (!Active()) Open();
    CheckBrowseMode();

    // Column of this table for each source field.
    std::vector<std::pair<TField*, int>> map;
    for (TField* sf : source->Fields()) {
        TField* mine = FindField(sf->FieldName());
        if (mine && mine->FieldKind() == fkData) map.emplace_back(sf, mine->FieldNo() - 1);
    }
    source->DisableControls();
    DisableControls();
    {
        // The guard turns the controls back on in reverse order, also when a record fails to copy.
        // The inner block ends it before the final First().
        TScopeGuard enable([&] {
            EnableControls();
            source->EnableControls();
        });
        const TBookmark bm = source->Bookmarks().Get();
        source->First();
        std::vector<Variant> row(size_t(FieldDefs().Count()));
        while (!source->Eof()) {
            // Clearing the row per record keeps columns without a matching source field Null.
            for (Variant& v : row)
                v = Variant::null();
            for (const auto& [sf, col] : map)
                row[size_t(col)] = sf->AsVariant();
            StoreRow(row);
            source->Next();
        }
        if (source->Bookmarks().Valid(bm)) source->Bookmarks().GoTo(bm);
    }
    First();
}

// =============================================================================================

TMemDataListeBaglantisi::~TMemDataListeBaglantisi() {
    // std::erase removes all equal entries, so a lookup bound twice to a table leaves no stale
    // pointer.
    for (TvxMemData* t : fTablolar)
        std::erase(t->fListeler, this);
}

TvxMemData::~TvxMemData() {
    for (TMemDataListeBaglantisi* l : fListeler)
        std::erase(l->fTablolar, this);
}

void TvxMemData::FilterBagla(TMemDataListeBaglantisi* FilterLookupProp) {
    if (!FilterLookupProp) return;
    fListeler.push_back(FilterLookupProp);
    FilterLookupProp->fTablolar.push_back(this);
}

void TvxMemData::Doldur(bool EskiKayitlariTemizle, TMemDataListeBaglantisi* HaricTutulanProp) {
    if (EskiKayitlariTemizle) KayitlariTemizle();
    if (!OnDoldur) return;
    // Computed after the optional clearing, so a fill-once table with rows is due again once
    // emptied. IsEmpty() is asked just of an open table.
    const bool due = DoldurmaTipi == mtdtHerZamanDoldur || !Active() || IsEmpty();
    if (!due || fDolduruluyor) return;
    fDolduruluyor = true;
    // Unlocked on every way out, the last locked first, so a failed fill leaves no list locked.
    std::vector<TMemDataListeBaglantisi*> kilitli;
    struct Done {
        TvxMemData* t;
        std::vector<TMemDataListeBaglantisi*>& kilitli;
        // Runs on a throw too, and destructors are noexcept, so DoldurmaKilidi(false) and
        // DoldurmaBitti() must not throw.
        ~Done() {
            for (auto it = kilitli.rbegin(); it != kilitli.rend(); ++it)
                (*it)->DoldurmaKilidi(false);
            t->fDolduruluyor = false;
            t->DoldurmaBitti();
        }
    };
    DoldurmaBasladi();
    Done done{this, kilitli};
    // Loops over a copy, so binding or unbinding during a lock call cannot invalidate the
    // iteration.
    for (TMemDataListeBaglantisi* l : std::vector(fListeler))
        if (l != HaricTutulanProp) {
            l->DoldurmaKilidi(true);
            // Noted after the lock succeeded, so a lookup whose lock threw is not unlocked.
            kilitli.push_back(l);
        }
    OnDoldur(this);
}

void TvxMemData::KayitlariTemizle() {
    const bool disable = !ControlsDisabled();
    if (disable) DisableControls();
    TScopeGuard enable([&] {
        if (disable) EnableControls();
    });
    if (Active()) {
        First();
        while (!IsEmpty())
            Delete();
    } else {
        // EmptyTable() requires an open table; closing afterwards restores the state found.
        Open();
        EmptyTable();
        Close();
    }
}

Variant TvxMemData::DegerBul(const QStringList& AlanAdlari, const QList<Variant>& AlanDegerleri,
                             const QString& OkunacakDegerAlanAdi) {
    if (AlanAdlari.size() != AlanDegerleri.size()) throw EDatabaseError(ValueCountMismatch);
    if (!Active()) Open();
    // The search moves the cursor and does not put it back; disabled controls hide the movement.
    DisableControls();
    TScopeGuard enable([this] { EnableControls(); });
    if (IsEmpty()) Doldur(false);
    First();
    Variant result = Variant::null();
    // One value is passed as it is, several as a list in the order of the joined names: A and B
    // with 1 and 2 search "A;B" for (1, 2).
    const Variant keys = AlanDegerleri.size() == 1 ? AlanDegerleri[0] : Variant(AlanDegerleri);
    if (Locate(AlanAdlari.join(u';'), keys, {})) result = FieldByName(OkunacakDegerAlanAdi)->AsVariant();
    return result;
}
