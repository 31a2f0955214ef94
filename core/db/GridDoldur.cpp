/*
 * Fills a grid view from the current result of a TOzelSorguCalistir, which is either a data set or
 * a single statement. GridiDoldur wraps the work in the view's update bracket and sets the focus,
 * while GridHazirla prepares the columns and chooses between a full fill and one record.
 * TGridDoldurucu binds grid columns to result fields once and then copies row after row. Columns
 * find their fields by name: the column's name is the view's name followed by the field's.
 * TGridVerisi keeps columns and records in memory.
 */
#include "core/db/GridDoldur.h"
#include "core/db/SorguCalistir.h"
#include "core/lib/Donusumler.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/data/DataSet.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/Statement.h"

namespace MurvaDB {

using namespace VeriTasarimi;

// The names returned here are what OkumaTuru later compares, so the two must agree. BLOB, Variant,
// SQLTimeStamp and the empty result for an unlisted type have no entry there and are read as plain
// variants.
QString GridDegerTipi(int FirebirdFieldType) {
    switch (TFirebirdFieldType(FirebirdFieldType)) {
    case fbtUnknown:
    case fbtString:
    case fbtFixedChar:
        return QStringLiteral("String");
    case fbtSmallint:
    case fbtByte:
        return QStringLiteral("Smallint");
    case fbtInteger:
    case fbtWord:
    case fbtAutoInc:
        return QStringLiteral("Integer");
    case fbtBoolean:
        return QStringLiteral("Boolean");
    case fbtFloat:
    case fbtDecimal:
    case fbtDouble:
        return QStringLiteral("Float");
    case fbtCurrency:
    case fbtSmallCurrency:
        return QStringLiteral("Currency");
    case fbtDate:
    case fbtTime:
    case fbtDateTime:
        return QStringLiteral("DateTime");
    case fbtBlob:
    case fbtMemo:
    case fbtGraphic:
    case fbtFmtMemo:
        return QStringLiteral("BLOB");
    case fbtWideString:
        return QStringLiteral("WideString");
    case fbtLargeint:
        return QStringLiteral("LargeInt");
    case fbtVariant:
        return QStringLiteral("Variant");
    case fbtTimeStamp:
        return QStringLiteral("SQLTimeStamp");
    default:
        return {};
    }
}

bool GrideAitSutun(const TGridGorunumu& GridView, const TGridSutunu& Sutun) {
    return Sutun.Name().startsWith(GridView.Name(), Qt::CaseInsensitive);
}

// Cuts by length without comparing, so it fits columns that GrideAitSutun accepts: in view
// GridView1 the column GridView1KODU gives KODU.
QString SutunAlanAdi(const TGridGorunumu& GridView, const TGridSutunu& Sutun) {
    return Sutun.Name().mid(GridView.Name().size());
}

namespace {

enum class TOkuma { Metin, Para, Tamsayi, Tamsayi64, Mantiksal, Ondalik, Tarih, Deger };

// Spaces around the name are ignored but case counts; a name not listed here falls back to Deger.
TOkuma OkumaTuru(const QString& DegerTipi) {
    const QString t = DegerTipi.trimmed();
    if (t == QLatin1String("String") || t == QLatin1String("WideString")) return TOkuma::Metin;
    if (t == QLatin1String("Currency")) return TOkuma::Para;
    if (t == QLatin1String("Integer") || t == QLatin1String("Word") || t == QLatin1String("Smallint"))
        return TOkuma::Tamsayi;
    // Whole 64 bits: keys and reference numbers beyond 32 bits stay the same number.
    if (t == QLatin1String("LargeInt")) return TOkuma::Tamsayi64;
    if (t == QLatin1String("Boolean")) return TOkuma::Mantiksal;
    if (t == QLatin1String("Float")) return TOkuma::Ondalik;
    if (t == QLatin1String("DateTime")) return TOkuma::Tarih;
    return TOkuma::Deger;
}

// One grid column of the view, bound to its result column of the current result.
struct TBagliSutun {
    int Index = 0;
    TOkuma Okuma = TOkuma::Deger;
    TField* Alan = nullptr;     // data-set kinds
    fb::Field* Sonuc = nullptr; // the single-statement query
};

// One template serves both kinds of field, as they share the same accessor names; DataSetTuru
// carries the one difference, the treatment of a zero date.
template <typename T> Variant Oku(const T* a, TOkuma Okuma, bool DataSetTuru) {
    switch (Okuma) {
    case TOkuma::Metin:
        return Variant(a->AsString());
    case TOkuma::Para:
        return Variant(a->AsCurrency());
    case TOkuma::Tamsayi:
        return Variant(int(a->AsInteger()));
    case TOkuma::Tamsayi64:
        return Variant::fromInt64(a->AsLargeInt());
    case TOkuma::Mantiksal:
        return Variant(a->AsBoolean());
    case TOkuma::Ondalik:
        return Variant(a->AsFloat());
    case TOkuma::Tarih: {
        const TDateTime t = a->AsDateTime();
        // The data-set kinds show an empty or zero date as an empty cell.
        if (DataSetTuru && t.value == 0) return Variant::null();
        return Variant(t);
    }
    case TOkuma::Deger:
        break;
    }
    return a->AsVariant();
}

class TGridDoldurucu {
public:
    TGridDoldurucu(TOzelSorguCalistir& Sorgu, TGridGorunumu& View) : fSorgu(Sorgu), fView(View) {
        // Either pointer may be null. Where both are set the data set wins, since Bagla and
        // GridHazirla test it first.
        fDataSet = Sorgu.GecerliDataSet();
        fQuery = Sorgu.GecerliQuery();
    }

    bool DataSetTuru() const { return fDataSet != nullptr; }
    fb::FbDataSet* DataSet() const { return fDataSet; }
    bool QuerySatiriVar() const { return fQuery && fQuery->Open() && !fQuery->Eof(); }

    // The columns that get a value, bound once to their result columns; a missing one raises.
    void Bagla() {
        // Has to run before Doldur and again for another result, because the bindings are raw
        // pointers to the fields of the current one.
        fSutunlar.clear();
        for (int i = 0; i < fView.SutunSayisi(); ++i) {
            const TGridSutunu* s = fView.Sutun(i);
            // A hidden column is still filled when its Tag is 1, so code can read a value that the
            // user does not see.
            if (!GrideAitSutun(fView, *s) || !(s->Visible() || s->Tag() == 1)) continue;
            TBagliSutun b;
            b.Index = s->Index();
            b.Okuma = OkumaTuru(s->DegerTipi());
            const QString ad = SutunAlanAdi(fView, *s);
            if (fDataSet) {
                b.Alan = fDataSet->FieldByName(ad); // raises naming the field
            } else if (fQuery) {
                b.Sonuc = fQuery->FieldByName(ad);
                if (!b.Sonuc) throw EVeriKatmaniHatasi(QStringLiteral("Alan bulunamadı : %1").arg(ad));
            }
            fSutunlar.push_back(b);
        }
    }

    void Doldur(int Kayit, const TGridSatiriDoldurProc& Proc) {
        for (const TBagliSutun& b : fSutunlar) {
            const Variant v = b.Alan ? Oku(b.Alan, b.Okuma, true) : Oku(b.Sonuc, b.Okuma, false);
            fView.SetDeger(Kayit, b.Index, v);
        }
        // Called after the record's bound cells are set, so the callback can read them or replace
        // them.
        if (Proc) Proc(&fView, &fSorgu, Kayit);
    }

private:
    TOzelSorguCalistir& fSorgu;
    TGridGorunumu& fView;
    fb::FbDataSet* fDataSet = nullptr;
    fb::Statement* fQuery = nullptr;
    std::vector<TBagliSutun> fSutunlar;
};

// Captions and value types from the design.
void SutunlariHazirla(TOzelSorguCalistir& Sorgu, TGridGorunumu& View) {
    const TVeriTAsarimi* t = Sorgu.GecerliTasarim();
    // Without a design the captions and types stay as they are.
    if (!t) return;
    const int n = int(View.Name().size());
    for (int i = 0; i < View.SutunSayisi(); ++i) {
        TGridSutunu* s = View.Sutun(i);
        // The design is searched by the field name in capitals, taken from the column name without
        // the view's prefix.
        const TFirebirdFieldDef* f = t->AlanBul(Sorgu.TabloAdi(), s->Name().mid(n).toUpper());
        if (!f) continue;
        if (!f->Etiket.isEmpty()) s->SetCaption(f->Etiket);
        // A type already set on the column is kept, which also makes repeated calls harmless.
        if (s->DegerTipi().trimmed().isEmpty()) s->SetDegerTipi(GridDegerTipi(f->DataType));
    }
}

// Searches from the first record and compares the key cell as an integer; gives -1 when no record
// matches.
int KayitBul(const TGridGorunumu& View, const TGridSutunu& IDSutun, int ID) {
    for (int k = 0; k < View.KayitSayisi(); ++k)
        if (Donusumler::VarTamsayiMetinden(View.Deger(k, IDSutun.Index())) == ID) return k;
    return -1;
}

} // namespace

// A negative ID fills from the whole result, any other ID refreshes one record. The return value
// is true on every path; failures show as exceptions.
bool GridHazirla(TOzelSorguCalistir& Sorgu, TGridGorunumu* GridView,
                 const TGridSatiriDoldurProc& GridSatirProc, TGridSutunu* IDSutun, int ID) {
    if (!GridView) return true;
    SutunlariHazirla(Sorgu, *GridView);
    TGridDoldurucu d(Sorgu, *GridView);
    if (ID < 0) {
        if (d.DataSetTuru()) {
            fb::FbDataSet* ds = d.DataSet();
            ds->FetchAll();
            ds->First();
            // Leaves before Bagla, so an empty result does not raise for a column that lacks its
            // field.
            if (ds->Eof()) return true;
            d.Bagla();
            for (; !ds->Eof(); ds->Next())
                d.Doldur(GridView->KayitEkle(), GridSatirProc);
        } else if (d.QuerySatiriVar()) {
            // An empty result appends no blank record.
            d.Bagla();
            d.Doldur(GridView->KayitEkle(), GridSatirProc);
        }
        return true;
    }
    // Without the key column there is no way to tell which record the ID belongs to, so nothing is
    // filled.
    if (!IDSutun) return true;
    if (d.DataSetTuru()) {
        fb::FbDataSet* ds = d.DataSet();
        // A key no longer in the result (deleted meanwhile) fills nothing: the current row is
        // another record.
        if (!ds->Locate(Sorgu.BirincilAnahtar(), Variant(ID))) return true;
        d.Bagla();
        // An existing record is overwritten in place, and a key the grid does not hold yet is
        // appended.
        const int k = KayitBul(*GridView, *IDSutun, ID);
        d.Doldur(k >= 0 ? k : GridView->KayitEkle(), GridSatirProc);
    } else if (d.QuerySatiriVar()) {
        d.Bagla();
        d.Doldur(GridView->KayitEkle(), GridSatirProc);
    }
    return true;
}

bool GridiDoldur(TOzelSorguCalistir& Sorgu, TGridGorunumu* GridView, TGridSutunu* IDSutun, int ID,
                 const TGridSatiriDoldurProc& GridSatirProc) {
    if (!GridView) return GridHazirla(Sorgu, GridView, GridSatirProc, IDSutun, ID);
    // When the fill continues an earlier one, the view is neither bracketed nor emptied here, and
    // new records follow those already present.
    const bool bracket = !Sorgu.OncekiGrideDevam;
    // The bracket is closed on failure too: the records filled before stay visible.
    struct TBracket {
        TGridGorunumu* v;
        bool on;
        ~TBracket() {
            if (on) v->GuncellemeBitir();
        }
    } b{GridView, bracket};
    if (bracket) {
        GridView->GuncellemeBaslat();
        // Clearing happens for -1 alone; a fill of a single record must keep the others.
        if (ID == -1) GridView->SetKayitSayisi(0);
    }
    const bool sonuc = GridHazirla(Sorgu, GridView, GridSatirProc, IDSutun, ID);
    // Runs while the bracket is still open, as b is destroyed on return. The focus stays where it
    // was if the key is not found.
    if (IDSutun && ID != -1) {
        const int k = KayitBul(*GridView, *IDSutun, ID);
        if (k >= 0) GridView->KaydaOdaklan(k);
    }
    return sonuc;
}

// ---- TGridVerisi ------------------------------------------------------------------------------

TGridVerisiSutunu* TGridVerisi::SutunEkle(const QString& Name, const QString& DegerTipi, bool Visible,
                                          int Tag) {
    // The index is the number of columns so far, which equals the position the new one takes in
    // fSutunlar.
    auto s = std::make_unique<TGridVerisiSutunu>(int(fSutunlar.size()), Name);
    s->SetCaption(Name);
    s->SetDegerTipi(DegerTipi);
    s->SetVisible(Visible);
    s->SetTag(Tag);
    fSutunlar.push_back(std::move(s));
    // Records added earlier get an empty cell for the new column, so each record stays as wide as
    // the column list.
    for (auto& k : fKayitlar)
        k.resize(fSutunlar.size());
    return fSutunlar.back().get();
}

void TGridVerisi::SetKayitSayisi(int Value) {
    // A negative count is treated as 0, and new records start with one empty cell per column.
    fKayitlar.resize(size_t(std::max(0, Value)), std::vector<Variant>(fSutunlar.size()));
    // Keeps the focus inside the list: with focus 4, shrinking to 2 records moves it to 1 and
    // shrinking to 0 gives -1.
    if (fOdak >= int(fKayitlar.size())) fOdak = int(fKayitlar.size()) - 1;
}

int TGridVerisi::KayitEkle() {
    // Creates a record with one empty cell per column; the returned index is the one to pass to
    // SetDeger.
    fKayitlar.emplace_back(fSutunlar.size());
    return int(fKayitlar.size()) - 1;
}

Variant TGridVerisi::Deger(int Kayit, int Sutun) const {
    // at() checks both indexes and throws std::out_of_range for a wrong one, as it does in
    // SetDeger.
    return fKayitlar.at(size_t(Kayit)).at(size_t(Sutun));
}

void TGridVerisi::SetDeger(int Kayit, int Sutun, const Variant& Value) {
    fKayitlar.at(size_t(Kayit)).at(size_t(Sutun)) = Value;
}

} // namespace MurvaDB
