#pragma once
// Memory data sets: fields defined in code, rows kept in memory, sorting, copying from another
// data set; and the self-filling memory table of the program's lists.
#include "platform/data/DataSet.h"

#include <QStringList>
#include <functional>
#include <vector>

class TMemData : public TDataSet {
public:
    TMemData() = default;

    // Opens with the definitions given: FieldDefs(), or the persistent data fields made with
    // AddField() when there are no definitions.
    void CreateDataSet() { Open(); }
    // Every record gone; the table stays open (a pending edit is cancelled).
    void EmptyTable();

    enum TSortOption { soDescending, soCaseInsensitive };
    using TSortOptions = Set<TSortOption, 8>;
    struct TSortField {
        QString FieldName;
        bool Descending = false;
        bool CaseInsensitive = false;
    };
    // Orders the records on one or more data fields ("A;B"); the current record stays current.
    void SortOn(const QString& fieldNames, TSortOptions options = {});
    void Sort(const std::vector<TSortField>& fields);
    // The order of texts when sorting (the program sets its Turkish order); default: code points,
    // or the data sets' letter-case rule (TextCaseFold) with soCaseInsensitive.
    std::function<int(const QString&, const QString&)> TextComparator;

    // Copies the open source's records (from its first to its last; its position is kept) into
    // this table. The structure is taken from the source when this table is closed and has no
    // definitions or fields of its own, or when copyStructure is set and it is closed; otherwise
    // the columns are matched by name and the others are left Null.
    void LoadFromDataSet(TDataSet* source, bool copyStructure = false);
    void CopyFrom(TDataSet* source) { LoadFromDataSet(source, true); }
    void CopyStructure(const TDataSet* source); // field definitions only (closed table)

protected:
    void InternalOpen() override;
};

enum TMemDataDoldurmaTipi { mtdtBirKereDoldur, mtdtHerZamanDoldur };

class TvxMemData;

// A lookup whose drop-down lists a memory table (the screen layer's filter lookups): its list is
// kept quiet while the table fills. A copy is bound to nothing; either side going away unbinds.
class TMemDataListeBaglantisi {
public:
    // Locks (true) or unlocks the lookup list's notices around a fill of a bound table.
    virtual void DoldurmaKilidi(bool Kilitle) = 0;
    // The table a grid fill fills first when it is closed; none by default.
    virtual TvxMemData* GridDoldurmaTablosu() const { return nullptr; }

protected:
    TMemDataListeBaglantisi() = default;
    TMemDataListeBaglantisi(const TMemDataListeBaglantisi&) {}
    TMemDataListeBaglantisi& operator=(const TMemDataListeBaglantisi&) { return *this; }
    virtual ~TMemDataListeBaglantisi();

private:
    friend class TvxMemData;
    std::vector<TvxMemData*> fTablolar;
};

// The self-filling memory table: OnDoldur fills it, once or on every request.
class TvxMemData : public TMemData {
public:
    TvxMemData() = default;
    ~TvxMemData() override;
    // Appends a lookup that lists this table (no check for doubles); read back by position.
    void FilterBagla(TMemDataListeBaglantisi* FilterLookupProp);
    int FilterLookupSayisi() const { return int(fListeler.size()); }
    TMemDataListeBaglantisi* FilterLookupProperties(int Index) const { return fListeler.at(size_t(Index)); }

    std::function<void(TvxMemData* Sender)> OnDoldur;
    TMemDataDoldurmaTipi DoldurmaTipi = mtdtBirKereDoldur;

    // Optionally empties the table first; then runs OnDoldur when the fill kind allows it
    // (always, or once: while the table is closed or empty). A fill that is running is not
    // entered again; after a failing fill the table can be filled again. The bound lookups but
    // HaricTutulanProp stay locked while OnDoldur runs.
    void Doldur(bool EskiKayitlariTemizle = false, TMemDataListeBaglantisi* HaricTutulanProp = nullptr);
    bool Dolduruluyor() const { return fDolduruluyor; }
    // Deletes every record (opening and closing a closed table around it), controls disabled
    // meanwhile unless the caller disabled them already.
    void KayitlariTemizle();
    // Opens and fills when needed, then the value of OkunacakDegerAlanAdi of the record whose
    // fields equal the values (exact); Null when none.
    Variant DegerBul(const QStringList& AlanAdlari, const QList<Variant>& AlanDegerleri,
                     const QString& OkunacakDegerAlanAdi);

protected:
    // Around OnDoldur: the screen layer keeps its lookups from reacting here.
    virtual void DoldurmaBasladi() {}
    virtual void DoldurmaBitti() {}

private:
    friend class TMemDataListeBaglantisi;
    bool fDolduruluyor = false;
    std::vector<TMemDataListeBaglantisi*> fListeler;
};
