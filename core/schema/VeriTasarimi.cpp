/*
 * Keeps a database design as an in-memory tree: a design owns one designer, which owns tables,
 * views and procedures, and each table owns its columns, indexes, foreign keys and triggers.
 * Copying runs down that tree through Assign, and look-ups by name scan the collections in order
 * with ASCII letter case ignored. The design also holds the default connection as one of three
 * pointers; changing it tells the registered data sets, while opening and closing are passed on to
 * the installed connection layer. Loading XML text into a design replaces its tree. Shared state
 * lies in three globals that start empty and are not locked.
 */
#include "core/schema/VeriTasarimi.h"
#include "core/lib/Donusumler.h"
#include "core/schema/VeriMesajlariArayuzu.h"

#include <QtDebug>
#include <algorithm>

namespace VeriTasarimi {

// Null until a layer is installed: Open then raises an error, Close does nothing and Connected
// answers false.
IVeriTasarimiBaglantisi* BaglantiKatmani = nullptr;
// While this is empty, GetSunucuFonksiyonlari makes no client and returns null.
std::function<std::shared_ptr<TSunucuFonksiyonlariClient>(TvxRestConnection*)> SunucuFonksiyonlariOlustur;
// Not owned. GecerliTasarim falls back on it for a designer without an owner, so it must not
// outlive the design it points to; the destructor below sees to that.
TVeriTAsarimi* VarsayilanVeriTasarimi = nullptr;

namespace {

// Does not throw, so the caller goes on after it and has to leave by itself when the message means
// a refusal.
void Mesaj(const QString& Metin) {
    VeriMesajlari().DuzMesaj(Metin);
}

// Design names are identifiers: only their ASCII letters take part in letter case.
using Donusumler::AsciiKucukHarf;

// The cast looks at the run-time type, so a class derived from T is accepted too. A mismatch is
// shown to the user and comes back as null; no exception tells the caller of Assign that nothing
// was copied.
template <class T> const T* AyniSinif(const TKalici& Source, const char* Mesaji) {
    const T* k = dynamic_cast<const T*>(&Source);
    if (!k) Mesaj(QString::fromUtf8(Mesaji));
    return k;
}

} // namespace

// ---------------------------------------------------------------------------------------------
void TKalici::Assign(const TKalici& Source) {
    // The source's class fills the first place and the target's the second. Both go in with one
    // arg call, so a percent sign in the first name is not taken for a place marker.
    throw EConvertError(
        QStringLiteral("%1 nesnesi %2 nesnesine atanamaz.").arg(Source.ClassName(), ClassName()));
}

// ---------------------------------------------------------------------------------------------
TFirebirdFieldDef::TFirebirdFieldDef(TFirebirdFieldDefs* Collection) : TKoleksiyonOgesi(Collection) {}

// Copies the column's values but not its collection: the copy stays in the list that made it. The
// PrimaryKey flag is copied as a plain value; the table's own primary key name is set in
// TFirebirdFieldDefs::Add, not here.
void TFirebirdFieldDef::Assign(const TKalici& Source) {
    const auto* k =
        AyniSinif<TFirebirdFieldDef>(Source, "TFirebirdFieldDef yerine başka bileşen atayamazsınız.");
    // Null means the mismatch has already been reported; the target then keeps all its values. The
    // same guard opens the other Assign methods that use AyniSinif.
    if (!k || k == this) return;
    Name = k->Name;
    DataType = k->DataType;
    Size = k->Size;
    KarakterSayisi = k->KarakterSayisi;
    Precision = k->Precision;
    Required = k->Required;
    PrimaryKey = k->PrimaryKey;
    DefaultData = k->DefaultData;
    Aciklama = k->Aciklama;
    Etiket = k->Etiket;
    EditorTipi = k->EditorTipi;
    GrupAdi = k->GrupAdi;
    UstGrup = k->UstGrup;
    KarakterSeti = k->KarakterSeti;
    Dizilim = k->Dizilim;
}

TFirebirdIndexDef::TFirebirdIndexDef(TFirebirdIndexDefs* Collection) : TKoleksiyonOgesi(Collection) {}

void TFirebirdIndexDef::Assign(const TKalici& Source) {
    const auto* k =
        AyniSinif<TFirebirdIndexDef>(Source, "TFirebirdIndexDefs yerine başka bileşen atayamazsınız.");
    if (!k || k == this) return;
    Name = k->Name;
    Fields = k->Fields;
    // An index has either columns or an expression; both texts are copied, so the kind of the
    // index survives the copy.
    Ifade = k->Ifade;
    Options = k->Options;
}

TFirebirdForeignKey::TFirebirdForeignKey(TFirebirdForeignKeys* Collection) : TKoleksiyonOgesi(Collection) {}

void TFirebirdForeignKey::Assign(const TKalici& Source) {
    const auto* k =
        AyniSinif<TFirebirdForeignKey>(Source, "TFirebirdForeignKey yerine başka bileşen atayamazsınız.");
    if (!k || k == this) return;
    Name = k->Name;
    MasterTable = k->MasterTable;
    Fields = k->Fields;
    MasterFields = k->MasterFields;
    Update = k->Update;
    Delete = k->Delete;
    IndexName = k->IndexName;
    IndexSorting = k->IndexSorting;
}

TFirebirdTrigger::TFirebirdTrigger(TFirebirdTriggers* Collection) : TKoleksiyonOgesi(Collection) {}

void TFirebirdTrigger::Assign(const TKalici& Source) {
    const auto* k =
        AyniSinif<TFirebirdTrigger>(Source, "TFirebirdTrigger yerine başka bileşen atayamazsınız.");
    if (!k || k == this) return;
    Name = k->Name;
    Code = k->Code;
}

TFirebirdStoredProcedure::TFirebirdStoredProcedure(TFirebirdStoredProcedures* Collection)
    : TKoleksiyonOgesi(Collection) {}

void TFirebirdStoredProcedure::Assign(const TKalici& Source) {
    const auto* k = AyniSinif<TFirebirdStoredProcedure>(
        Source, "TFirebirdStoredProcedure yerine başka bileşen atayamazsınız.");
    if (!k || k == this) return;
    Name = k->Name;
    Code = k->Code;
    // The copy carries the same Guid as its source; no new one is made.
    Guid = k->Guid;
}

TVeriTasarimiView::TVeriTasarimiView(TVeriTasarimiViewler* Collection) : TKoleksiyonOgesi(Collection) {}

// Unlike its siblings, a view refuses a foreign class with the EConvertError of the base class
// instead of a message, so callers must expect an exception here.
void TVeriTasarimiView::Assign(const TKalici& Source) {
    const auto* k = dynamic_cast<const TVeriTasarimiView*>(&Source);
    if (!k) return TKalici::Assign(Source);
    if (k == this) return;
    ViewName = k->ViewName;
    ViewSQL = k->ViewSQL;
    Guid = k->Guid;
}

// ---------------------------------------------------------------------------------------------
TFirebirdFieldDef* TFirebirdFieldDefs::Add(const QString& Name, TFirebirdFieldType DataType, int Size,
                                           bool Required, int Precision, bool PrimaryKey,
                                           const QString& DefaultData, const QString& Aciklama,
                                           const QString& Etiket, TVeriTasarimiEditorTipi Editor,
                                           const QString& GrupAdi, const QString& UstGrup,
                                           const QString& KarakterSeti, const QString& Dizilim,
                                           int KarakterSayisi) {
    // Checked before OgeEkle, so a refused call leaves no half-filled column in the list.
    if (Name.isEmpty()) throw EVeriTasarimiHatasi(QStringLiteral("Field name missing"));
    TFirebirdFieldDef* f = OgeEkle();
    f->Name = Name;
    f->DataType = DataType;
    f->Size = Size;
    f->Required = Required;
    f->Precision = Precision;
    f->PrimaryKey = PrimaryKey;
    f->DefaultData = DefaultData;
    f->Aciklama = Aciklama;
    f->Etiket = Etiket;
    f->EditorTipi = Editor;
    f->GrupAdi = GrupAdi;
    f->UstGrup = UstGrup;
    f->KarakterSeti = KarakterSeti;
    f->Dizilim = Dizilim;
    f->KarakterSayisi = KarakterSayisi;
    // The first key column wins: adding ID and then KOD, both as primary key, leaves the table's
    // primary key name at ID, though both columns carry the flag.
    if (PrimaryKey && fOwner && fOwner->fPrimaryKey.isEmpty()) fOwner->fPrimaryKey = Name;
    return f;
}

TFirebirdFieldDef* TFirebirdFieldDefs::AddPrimary(const QString& Name, TFirebirdFieldType DataType, int Size,
                                                  int Precision) {
    // The two true values are Required and PrimaryKey, with Precision between them; the later
    // parameters keep their empty defaults.
    return Add(Name, DataType, Size, true, Precision, true);
}

namespace {
// Whether Ad, its ASCII letters in lower case, is Aranan (already so); without a copy, as the
// look-ups by name run for every editor of every record opened.
bool AsciiEsit(const QString& Ad, const QString& Aranan) {
    // Must come before the loop, which indexes Aranan by positions of Ad. Lower-casing ASCII
    // letters does not change the length, so unequal sizes can't match.
    if (Ad.size() != Aranan.size()) return false;
    for (qsizetype i = 0; i < Ad.size(); ++i)
        if (Donusumler::AsciiKucukHarf(Ad[i]) != Aranan[i]) return false;
    return true;
}
} // namespace

TFirebirdFieldDef* TFirebirdFieldDefs::Bul(const QString& AlanAdi) const {
    // Lower-cased once here, because AsciiEsit folds only the stored name. The pointer returned
    // belongs to the collection and dies when its item is deleted or the list is cleared or
    // assigned.
    const QString aranan = AsciiKucukHarf(AlanAdi);
    for (const auto& f : *this)
        if (AsciiEsit(f->Name, aranan)) return f.get();
    return nullptr;
}

// Leaves Ifade empty; for an index on an expression the caller sets it on the item returned.
TFirebirdIndexDef* TFirebirdIndexDefs::Add(const QString& Name, const QString& Fields,
                                           TFirebirdIndexOptions Options) {
    if (Name.isEmpty()) throw EVeriTasarimiHatasi(QStringLiteral("Cannot access index field '%s'"));
    TFirebirdIndexDef* i = OgeEkle();
    i->Name = Name;
    i->Fields = Fields;
    i->Options = Options;
    return i;
}

// Update comes before Delete here, while the class declares them the other way round. Both have
// the same type, as do the text parameters, so swapped arguments compile without a warning.
TFirebirdForeignKey* TFirebirdForeignKeys::Add(const QString& Name, const QString& Fields,
                                               const QString& MasterTable, const QString& MasterFields,
                                               TFirebirdForeignKeyType Update, TFirebirdForeignKeyType Delete,
                                               const QString& IndexName,
                                               TFirebirdIndexSortType IndexSorting) {
    if (Name.isEmpty()) throw EVeriTasarimiHatasi(QStringLiteral("Field name missing"));
    TFirebirdForeignKey* k = OgeEkle();
    k->Name = Name;
    k->Fields = Fields;
    k->MasterTable = MasterTable;
    k->MasterFields = MasterFields;
    k->Update = Update;
    k->Delete = Delete;
    k->IndexName = IndexName;
    k->IndexSorting = IndexSorting;
    return k;
}

TVeriTasarimiView* TVeriTasarimiViewler::Bul(const QString& ViewAdi) const {
    const QString aranan = AsciiKucukHarf(ViewAdi);
    for (const auto& v : *this)
        if (AsciiKucukHarf(v->ViewName) == aranan) return v.get();
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
TFirebirdTableCreator::TFirebirdTableCreator(TFirebirdDatabaseDesigner* Collection)
    : TKoleksiyonOgesi(Collection), fOwner(Collection) {}

// A table made this way is in no collection, so Collection() is null while Owner() still answers
// the designer given. In the initialiser the outer TableName is the member and the inner one the
// parameter.
TFirebirdTableCreator::TFirebirdTableCreator(TFirebirdDatabaseDesigner* AOwner, const QString& TableName)
    : TKoleksiyonOgesi(nullptr), TableName(TableName), fOwner(AOwner) {}

// Each inner list drops its items and makes new ones, so pointers to this table's former columns,
// indexes, keys or triggers are invalid afterwards. The table keeps its own owner.
void TFirebirdTableCreator::Assign(const TKalici& Source) {
    const auto* k =
        AyniSinif<TFirebirdTableCreator>(Source, "TFirebirdTableCreator yerine başka bileşen atayamazsınız.");
    if (!k || k == this) return;
    TableName = k->TableName;
    fFieldDefs.Assign(k->fFieldDefs);
    fIndexDefs.Assign(k->fIndexDefs);
    fForeignKeys.Assign(k->fForeignKeys);
    fTriggers.Assign(k->fTriggers);
    GUID = k->GUID;
}

// ---------------------------------------------------------------------------------------------
TFirebirdDatabaseDesigner::TFirebirdDatabaseDesigner(TVeriTAsarimi* AOwner) : fOwner(AOwner) {}

void TFirebirdDatabaseDesigner::Assign(const TKalici& Source) {
    const auto* k = AyniSinif<TFirebirdDatabaseDesigner>(
        Source, "TFirebirdDatabaseDesigner yerine başka bileşen atayamazsınız.");
    if (!k || k == this) return;
    // Qualified, as the designer's own Assign takes a TKalici and hides this one. It replaces the
    // tables only; views and procedures follow in the next two calls.
    TTasarimKoleksiyonu::Assign(*k);
    fViewler.Assign(k->fViewler);
    fProsedurler.Assign(k->fProsedurler);
}

TVeriTAsarimi* TFirebirdDatabaseDesigner::GecerliTasarim() const {
    return fOwner ? fOwner : VarsayilanVeriTasarimi;
}

// Returns a position, which shifts when an earlier table is deleted; don't keep it across changes
// to the list.
int TFirebirdDatabaseDesigner::IndexOf(const QString& TableName) const {
    const QString aranan = AsciiKucukHarf(TableName);
    for (int i = 0; i < Count(); ++i)
        if (AsciiEsit(Items(i)->TableName, aranan)) return i;
    return -1;
}

// Hides the collection's Clear, which is not virtual: a call through the base class would remove
// the tables and leave views and procedures.
void TFirebirdDatabaseDesigner::Clear() {
    TTasarimKoleksiyonu::Clear();
    fViewler.Clear();
    fProsedurler.Clear();
}

void TFirebirdDatabaseDesigner::Added(TFirebirdTableCreator* Item) {
    // Matters for tables taken over by OgeleriDevral, which still point to the designer they came
    // from; for a new table the constructor has already set the same value.
    Item->fOwner = this;
}

// ---------------------------------------------------------------------------------------------
TVeriTAsarimi::TVeriTAsarimi(QObject* AOwner)
    : QObject(AOwner), fTablolar(std::make_unique<TFirebirdDatabaseDesigner>(this)) {}

TVeriTAsarimi::~TVeriTAsarimi() {
    // A global reference to a freed design would be followed by every later table and query.
    if (VarsayilanVeriTasarimi == this) VarsayilanVeriTasarimi = nullptr;
    // A table that outlives its design would otherwise leave a list freed with it.
    const std::vector<ITasarimVeriKumesi*> liste = std::move(fDataSetler);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly. A data set that
    // calls DataSetCikart while being told then finds nothing to remove, and the loop runs on the
    // local list.
    fDataSetler.clear();
    for (ITasarimVeriKumesi* d : liste)
        d->TasarimSiliniyor();
}

void TVeriTAsarimi::Assign(const TKalici& Source) {
    const auto* k = AyniSinif<TVeriTAsarimi>(Source, "TVeriTasarimi yerine başka bileşen atayamazsınız.");
    if (!k || k == this) return;
    BooleanTipi = k->BooleanTipi;
    // Goes through the setter, not the field, so that the other connections are cleared and the
    // registered data sets hear of the change.
    SetDefaultDatabase(k->fDefaultDatabase);
    KarakterSeti = k->KarakterSeti;
    Siralama = k->Siralama;
    Tag = k->Tag;
    fTablolar->Assign(*k->fTablolar);
}

// The other connections are cleared before the data sets are told, so that each of them re-binds
// to the back-end that is in force afterwards.
void TVeriTAsarimi::SetDefaultDatabase(fb::Database* Value) {
    // Compared before the member is overwritten. Together the three setters keep at most one
    // connection non-null. Going from a REST connection to a database clears the former, takes
    // DatabaseTipi from 2 to 0 and tells the data sets; setting null while another kind is in
    // force clears nothing else and tells nobody.
    bool degisti = Value != fDefaultDatabase;
    fDefaultDatabase = Value;
    if (Value) {
        degisti = degisti || fDefaultFDConnection || fDefaultRestConnection;
        fDefaultFDConnection = nullptr;
        fDefaultRestConnection = nullptr;
    }
    BaglantiDegisti(degisti);
}

void TVeriTAsarimi::SetDefaultFDConnection(fb::Database* Value) {
    bool degisti = Value != fDefaultFDConnection;
    fDefaultFDConnection = Value;
    if (Value) {
        degisti = degisti || fDefaultDatabase || fDefaultRestConnection;
        fDefaultDatabase = nullptr;
        fDefaultRestConnection = nullptr;
    }
    BaglantiDegisti(degisti);
}

void TVeriTAsarimi::SetDefaultRestConnection(TvxRestConnection* Value) {
    bool degisti = Value != fDefaultRestConnection;
    fDefaultRestConnection = Value;
    if (Value) {
        degisti = degisti || fDefaultDatabase || fDefaultFDConnection;
        fDefaultDatabase = nullptr;
        fDefaultFDConnection = nullptr;
    }
    BaglantiDegisti(degisti);
}

void TVeriTAsarimi::BaglantiDegisti(bool Degisti) {
    if (!Degisti) return;
    // A data set may leave the list while it is told.
    const std::vector<ITasarimVeriKumesi*> liste = fDataSetler;
    // Walks the copy but looks each pointer up in the live list before using it, since one data
    // set's reaction may remove or free another. Data sets that register during the round are not
    // told in it.
    for (ITasarimVeriKumesi* d : liste)
        if (std::find(fDataSetler.begin(), fDataSetler.end(), d) != fDataSetler.end())
            d->DatabaseTipiDegisti();
}

int TVeriTAsarimi::DatabaseTipi() const {
    if (fDefaultRestConnection) return 2;
    if (fDefaultFDConnection) return 1;
    // Also the answer when no connection is set at all, so 0 alone doesn't prove that there is a
    // database.
    return 0;
}

namespace {
bool BaglantiVar(const TVeriTAsarimi& t) {
    switch (t.DatabaseTipi()) {
    case 2:
        return t.GetDefaultRestConnection() != nullptr;
    case 1:
        return t.GetDefaultFDConnection() != nullptr;
    // The case that decides: types 2 and 1 are reported only for non-null pointers, whereas 0 may
    // mean none.
    default:
        return t.GetDefaultDatabase() != nullptr;
    }
}
} // namespace

void TVeriTAsarimi::Open() {
    // Open raises an error for a missing connection or layer, whereas Close and Connected treat
    // both as simply not open.
    if (!BaglantiVar(*this))
        throw EVeriTasarimiHatasi(QStringLiteral("Veri tasarımına bir veritabanı bağlantısı atanmamış."));
    if (!BaglantiKatmani)
        throw EVeriTasarimiHatasi(QStringLiteral("Veritabanı bağlantı katmanı kurulmamış."));
    BaglantiKatmani->Ac(*this);
}

void TVeriTAsarimi::Close() {
    if (BaglantiVar(*this) && BaglantiKatmani) BaglantiKatmani->Kapat(*this);
}

bool TVeriTAsarimi::Connected() const {
    return BaglantiVar(*this) && BaglantiKatmani && BaglantiKatmani->Bagli(*this);
}

TSunucuFonksiyonlariClient* TVeriTAsarimi::GetSunucuFonksiyonlari() {
    // Once made, the client is kept and returned by later calls. When nothing could be made, the
    // next call tries again. The design shares ownership, so the caller must not delete the
    // pointer.
    if (!fSunucuFonksiyonlari && fDefaultRestConnection && SunucuFonksiyonlariOlustur)
        fSunucuFonksiyonlari = SunucuFonksiyonlariOlustur(fDefaultRestConnection);
    return fSunucuFonksiyonlari.get();
}

void TVeriTAsarimi::DataSetEkle(ITasarimVeriKumesi* Value) {
    // Null and repeated registrations are ignored, so a data set is told once per change and one
    // DataSetCikart is enough to remove it.
    if (Value && std::find(fDataSetler.begin(), fDataSetler.end(), Value) == fDataSetler.end())
        fDataSetler.push_back(Value);
}

void TVeriTAsarimi::DataSetCikart(ITasarimVeriKumesi* Value) {
    const auto it = std::find(fDataSetler.begin(), fDataSetler.end(), Value);
    if (it != fDataSetler.end()) fDataSetler.erase(it);
}

TFirebirdTableCreator* TVeriTAsarimi::TabloBul(const QString& TabloAdi) const {
    const int i = fTablolar->IndexOf(TabloAdi);
    // The test is needed because Items raises an error for -1, while a missing table is a normal
    // answer here.
    return i < 0 ? nullptr : fTablolar->Items(i);
}

TFirebirdFieldDef* TVeriTAsarimi::AlanBul(const QString& TabloAdi, const QString& AlanAdi) const {
    const TFirebirdTableCreator* t = TabloBul(TabloAdi);
    return t ? t->FieldDefs().Bul(AlanAdi) : nullptr;
}

void TVeriTAsarimi::AlaniIcerenTabloListesi(const QStringList& AlanAdlari, TStringList& TabloListesi) const {
    const int n = int(AlanAdlari.size());
    // Needed for more than speed: with n = 0 the target n - 1 is -1, the counter's starting value,
    // so every table with at least one column would be listed.
    if (n == 0) return;
    QStringList adlar;
    for (const QString& a : AlanAdlari)
        adlar.append(AsciiKucukHarf(a));
    for (const auto& t : *fTablolar) {
        int sayac = -1;
        for (const auto& f : t->FieldDefs()) {
            const QString alan = AsciiKucukHarf(f->Name);
            // The counter starts at -1 and is complete at n - 1. Looking for ID and AD (n = 2) in
            // a table with KOD, ad and ID, it goes -1, 0, 1 and the table is added at ID. A name
            // asked for twice also counts twice at its column, so repeats don't prevent a match.
            sayac += int(std::count(adlar.begin(), adlar.end(), alan));
            if (sayac == n - 1) {
                TabloListesi.Add(t->TableName);
                // Without leaving here, each further column that matches nothing would keep the
                // counter at n - 1 and add the table again.
                break;
            }
        }
    }
}

void TVeriTAsarimi::SetXML(const TStringList& Value) {
    // Stored first, because TasarimiAc parses fXML and not its argument.
    fXML = Value;
    TasarimiAc();
}

// Parses the stored text again, so changes made to the tables since the last load are replaced by
// what the text says.
void TVeriTAsarimi::TasarimiAc() {
    fTablolar->XMLBelgesiniOku(fXML.Text().toUtf8());
}

// ---------------------------------------------------------------------------------------------
QString TurkceKarakterleriCevir(const QString& Metin, bool NoktalamaDegistir, bool BoslukDegistir) {
    // Letters are converted first, and this happens whatever the two flags say.
    QString r = Donusumler::TurkceKarakterleriAt(Metin);
    for (QChar& c : r) {
        const char16_t u = c.unicode();
        // Not among them: "$", "." and "_".
        const bool noktalama = (u >= 0x21 && u <= 0x23) || (u >= 0x25 && u <= 0x2D) || u == 0x2F ||
                               (u >= 0x3A && u <= 0x40) || (u >= 0x5B && u <= 0x5E) || u == 0x60 ||
                               (u >= 0x7B && u <= 0x7E) || u == 0xB4;
        // Each character is replaced singly and runs are not merged: with both flags "A-B (1)"
        // becomes "A_B__1_", while with NoktalamaDegistir alone the blank stays and it becomes
        // "A_B _1_".
        if ((NoktalamaDegistir && noktalama) || (BoslukDegistir && u == 0x20)) c = u'_';
    }
    return r;
}

void TFDHataYakala::HataYakala(QObject*, QObject*, std::exception_ptr&) {}

} // namespace VeriTasarimi
