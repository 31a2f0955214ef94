/*
 * Builds SQL text line by line and runs it on the back-end that the data design selects: the
 * Firebird layer, a FireDAC query or the application server. The constructors settle the output
 * type once, and later calls branch on it. The line list is the master copy of the text; before a
 * run or a parameter access it is handed to the back-end object, with values already set kept by
 * name. Text must come before parameters, because a value whose name the text lacks is dropped.
 * Before a run, a transaction is chosen from the statement's kind and the requested mode.
 */
#include "core/db/SorguCalistir.h"
#include "core/db/FDQuery.h"
#include "core/db/Kriterler.h"
#include "core/db/MetaVeriOnbellegi.h"
#include "core/db/MurvaDB.h"
#include "core/db/VxRestConnection.h"
#include "core/db/VxRestDataSet.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/MurvaCevirmeler.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/ScopeGuard.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace MurvaDB {

namespace {

const QString kSatirSonu = QStringLiteral("\r\n");

// Only blanks (what trimming would leave empty), read in place.
bool BosMetin(const QString& Metin) {
    // An empty text counts as blank too, since all_of over no characters is true.
    return std::all_of(Metin.cbegin(), Metin.cend(), [](QChar c) { return c.isSpace(); });
}

// Marked noreturn because callers rely on it to end their path: Deger uses its field pointer right
// after the null test that calls this.
[[noreturn]] void Hata(const QString& Metin) {
    throw EVeriKatmaniHatasi(Metin);
}

// The application server has no metadata here: the columns of the table come from the design, in
// design order (none for a table the design lacks).
QStringList TasarimAlanlari(const TVeriTAsarimi* Tasarim, const QString& Tablo, bool AnahtarHaric,
                            bool SadeceAnahtar) {
    QStringList r;
    const VeriTasarimi::TFirebirdTableCreator* tb = Tasarim ? Tasarim->TabloBul(Tablo) : nullptr;
    if (!tb) return r;
    const VeriTasarimi::TFirebirdFieldDefs& alanlar = tb->FieldDefs();
    for (int i = 0; i < alanlar.Count(); ++i) {
        const VeriTasarimi::TFirebirdFieldDef* a = alanlar.GetFieldDef(i);
        // Uret sets AnahtarHaric for an INSERT, so key columns are left out, and SadeceAnahtar for
        // the WHERE of an UPDATE or DELETE, so only they remain. Setting both would leave nothing.
        if ((AnahtarHaric && a->PrimaryKey) || (SadeceAnahtar && !a->PrimaryKey)) continue;
        r << a->Name;
    }
    return r;
}

} // namespace

// ---- TSQLSkip ---------------------------------------------------------------------------------

void TSQLSkip::Assign(const VeriTasarimi::TKalici& Source) {
    // Only another TSQLSkip has limits to copy; any other source is passed to the base class.
    if (const auto* s = dynamic_cast<const TSQLSkip*>(&Source)) {
        fBaslangic = s->fBaslangic;
        fBitis = s->fBitis;
        return;
    }
    TKalici::Assign(Source);
}

// ---- construction -----------------------------------------------------------------------------

TOzelSorguCalistir::TOzelSorguCalistir(const QString& TabloAdi, TSorguCikisTipi SorguCikisTipi,
                                       fb::FbDataSet* DataSet, TVeriTAsarimi* Tasarim, bool SerbestSQL) {
    Olustur(TabloAdi, SorguCikisTipi, DataSet, nullptr, nullptr, Tasarim, SerbestSQL);
}

TOzelSorguCalistir::TOzelSorguCalistir(TSorguCikisTipi SorguCikisTipi, fb::FbDataSet* DataSet,
                                       TVeriTAsarimi* Tasarim, bool SerbestSQL) {
    Olustur(QString(), SorguCikisTipi, DataSet, nullptr, nullptr, Tasarim, SerbestSQL);
}

TOzelSorguCalistir::TOzelSorguCalistir(const QString& TabloAdi, TSorguCikisTipi SorguCikisTipi,
                                       std::nullptr_t, TVeriTAsarimi* Tasarim, bool SerbestSQL) {
    Olustur(TabloAdi, SorguCikisTipi, nullptr, nullptr, nullptr, Tasarim, SerbestSQL);
}

TOzelSorguCalistir::TOzelSorguCalistir(const QString& TabloAdi, TSorguCikisTipi SorguCikisTipi,
                                       TFDQuery* Query, TVeriTAsarimi* Tasarim, bool SerbestSQL) {
    Olustur(TabloAdi, SorguCikisTipi, nullptr, Query, nullptr, Tasarim, SerbestSQL);
}

TOzelSorguCalistir::TOzelSorguCalistir(TSorguCikisTipi SorguCikisTipi, TFDQuery* Query,
                                       TVeriTAsarimi* Tasarim, bool SerbestSQL) {
    Olustur(QString(), SorguCikisTipi, nullptr, Query, nullptr, Tasarim, SerbestSQL);
}

TOzelSorguCalistir::TOzelSorguCalistir(const QString& TabloAdi, TSorguCikisTipi SorguCikisTipi,
                                       TvxRestDataSet* Query, TVeriTAsarimi* Tasarim, bool SerbestSQL) {
    Olustur(TabloAdi, SorguCikisTipi, nullptr, nullptr, Query, Tasarim, SerbestSQL);
}

void TOzelSorguCalistir::Olustur(const QString& TabloAdi, TSorguCikisTipi SorguCikisTipi,
                                 fb::FbDataSet* DataSet, TFDQuery* FDQuery, TvxRestDataSet* RestQuery,
                                 TVeriTAsarimi* Tasarim, bool SerbestSQL) {
    // A FireDAC query is a data set of the same Firebird layer: either slot can hold it.
    fHariciDataSet = FDQuery ? FDQuery : DataSet;
    fFDHariciQuery = FDQuery;
    fRestHariciQuery = RestQuery;
    fTasarim = Tasarim;
    TVeriTAsarimi* t = GecerliTasarim();
    if (!t) Hata(QStringLiteral("Hata - SorguCalistir : Default veri tasarımı tanımlanmamış."));
    // The back-end follows from the design, not from the constructor that was called. The checks
    // below make sure that the connection matching it exists before anything is created.
    const TDataSetTipi tip = DataSetTipi();
    if (tip == dstFibDataSet && !t->GetDefaultDatabase())
        Hata(QStringLiteral("Hata - SorguCalistir : Veri Tasarımına DefaultDatabase tanımlanmamış."));
    if (tip == dstFDQuery && !t->GetDefaultFDConnection())
        Hata(QStringLiteral("Hata - SorguCalistir : Veri Tasarımına DefaultFDConnection tanımlanmamış."));
    if (tip == dstRest && !t->GetDefaultRestConnection())
        Hata(QStringLiteral("Hata - SorguCalistir : Veri Tasarımına DefaultRestConnection tanımlanmamış."));

    // A data set given by the caller outranks the requested output type: dtQuery together with a
    // data set still ends as dtHariciDataSet.
    if (fHariciDataSet || fRestHariciQuery) SorguCikisTipi = dtHariciDataSet;
    switch (SorguCikisTipi) {
    case dtDataSet:
        fSorguCikisTipi = tip == dstFDQuery ? sctFDQuery : tip == dstRest ? sctRestQuery : sctDataSet;
        break;
    case dtQuery:
        fSorguCikisTipi = tip == dstFDQuery ? sctFDQuery : tip == dstRest ? sctRestQuery : sctQuery;
        break;
    case dtHariciDataSet:
        // The caller's data set must be one of the design's back-end.
        if (tip == dstRest ? !fRestHariciQuery : !fHariciDataSet)
            Hata(QStringLiteral("Hata - SorguCalistir : Harici veri kümesi verilmemiş."));
        fSorguCikisTipi = tip == dstFDQuery ? sctFDHariciQuery
                          : tip == dstRest  ? sctRestHariciQuery
                                            : sctHariciDataSet;
        break;
    }
    fTabloAdi = TabloAdi;

    // This branch returns early, so under the application server both private transactions stay
    // null and no Firebird object is made.
    if (Rest()) {
        // The application server keeps its own transactions: none here.
        TvxRestConnection* baglanti = t->GetDefaultRestConnection();
        if (fSorguCikisTipi == sctRestQuery) {
            fRestQuery = std::make_unique<TvxRestDataSet>();
            fRestQuery->SetRestConnection(baglanti);
        } else {
            if (!fRestHariciQuery->RestConnection()) fRestHariciQuery->SetRestConnection(baglanti);
            fRestHariciQuery->AciksaKapat();
            // With SerbestSQL the text already in the caller's data set becomes the runner's text;
            // otherwise the runner begins with its own empty list.
            if (SerbestSQL) SetSQL(fRestHariciQuery->SQL());
        }
        return;
    }

    fb::Database* db = Veritabani();
    // Both transactions are created but not started here, and they take over the settings of the
    // database's default ones. TransactionBagla picks them only when fTransactionTipi asks for
    // one; otherwise the shared defaults of the database are used.
    fTransaction_Okuma = std::make_unique<fb::Transaction>(db);
    fTransaction_OkumaYazma = std::make_unique<fb::Transaction>(db);
    if (db->DefaultTransaction()) fTransaction_Okuma->TRParams = db->DefaultTransaction()->TRParams;
    if (db->DefaultUpdateTransaction())
        fTransaction_OkumaYazma->TRParams = db->DefaultUpdateTransaction()->TRParams;

    switch (fSorguCikisTipi) {
    case sctDataSet:
        fDataSet = std::make_unique<fb::FbDataSet>(db);
        fDataSet->TrimCharFields = true;
        fDataSet->SetUpdateTransaction(db->DefaultUpdateTransaction());
        break;
    case sctQuery:
        fQuery = std::make_unique<fb::Statement>(db);
        fQuery->TrimCharFields = true;
        fQuery->GoToFirstRecordOnExecute = true;
        break;
    case sctFDQuery:
        fFDQuery = std::make_unique<TFDQuery>(db);
        break;
    default: {
        fb::FbDataSet* ds = fHariciDataSet;
        // A data set that already has a database keeps it along with its transactions, and
        // TransactionBagla later respects that choice. Open rows are closed in either case, before
        // the text is read or cleared.
        if (!ds->GetDatabase()) {
            // Only the database: the transactions are chosen when the statement runs.
            ds->SetDatabase(db);
            ds->SetTransaction(nullptr);
            ds->SetUpdateTransaction(nullptr);
        }
        if (ds->Active()) ds->Close();
        if (SerbestSQL)
            MetniYaz(ds->SelectSQL);
        else
            ds->SelectSQL.clear();
        break;
    }
    }
}

TOzelSorguCalistir::~TOzelSorguCalistir() {
    // Close must come before the pointers are cleared, because it finds the data set through them.
    // Exceptions are swallowed, since one leaving a destructor would end the program.
    try {
        Close();
    } catch (...) {
    }
    // The caller owns these objects; they are only forgotten, not deleted.
    fHariciDataSet = nullptr;
    fFDHariciQuery = nullptr;
    fRestHariciQuery = nullptr;
    // Only the runner's own transactions are ended here, so work done in them and not yet
    // committed is lost with the runner. The database's default transactions are left as they are.
    for (fb::Transaction* t : {fTransaction_Okuma.get(), fTransaction_OkumaYazma.get()}) {
        if (!t || !t->InTransaction()) continue;
        try {
            t->Rollback();
        } catch (...) {
        }
    }
}

TVeriTAsarimi* TOzelSorguCalistir::GecerliTasarim() const {
    // A design given to the constructor wins; without one the global default is read at each call,
    // so changing that default affects runners that already exist.
    return fTasarim ? fTasarim : VeriTasarimi::VarsayilanVeriTasarimi;
}

// The order of the tests is the precedence: a design with a FireDAC connection uses it even if a
// REST connection is set too, and plain Firebird is what remains.
TDataSetTipi TOzelSorguCalistir::DataSetTipi() const {
    const TVeriTAsarimi* t = GecerliTasarim();
    if (!t) return dstFibDataSet;
    if (t->GetDefaultFDConnection()) return dstFDQuery;
    if (t->GetDefaultRestConnection()) return dstRest;
    return dstFibDataSet;
}

fb::Database* TOzelSorguCalistir::Veritabani() const {
    const TVeriTAsarimi* t = GecerliTasarim();
    if (!t) return nullptr;
    return t->GetDefaultFDConnection() ? t->GetDefaultFDConnection() : t->GetDefaultDatabase();
}

fb::FbDataSet* TOzelSorguCalistir::GecerliDataSet() const {
    switch (fSorguCikisTipi) {
    case sctDataSet:
        return fDataSet.get();
    case sctFDQuery:
        return fFDQuery.get();
    case sctHariciDataSet:
    case sctFDHariciQuery:
        return fHariciDataSet;
    // Null is an expected answer for sctQuery and the REST types. Callers use it to fall back to
    // fQuery, or have dealt with REST before.
    default:
        return nullptr;
    }
}

TvxRestDataSet* TOzelSorguCalistir::GecerliRestDataSet() const {
    switch (fSorguCikisTipi) {
    case sctRestQuery:
        return fRestQuery.get();
    case sctRestHariciQuery:
        return fRestHariciQuery;
    default:
        return nullptr;
    }
}

TDataSet* TOzelSorguCalistir::AktifDataSet() const {
    if (Rest()) return GecerliRestDataSet();
    return GecerliDataSet();
}

TBooleanTipi TOzelSorguCalistir::BooleanTipi() const {
    return fTasarim ? fTasarim->BooleanTipi : VeriTasarimi::btInteger;
}

// ---- SQL text ---------------------------------------------------------------------------------

QString TOzelSorguCalistir::SQLMetni() const {
    const QStringList& satirlar = fSQL.items();
    // The cache holds a reference to the same implicitly shared list, so any write to fSQL
    // detaches it and this pointer comparison turns false. An unchanged text thus costs neither a
    // comparison of lines nor a new join.
    if (!satirlar.isSharedWith(fMetin.Satirlar)) {
        fMetin.Satirlar = satirlar;
        // Every line gets a line end, the last one too: the lines SELECT * and FROM X give "SELECT
        // *\r\nFROM X\r\n". Other methods search for these exact line ends.
        fMetin.Metin = satirlar.isEmpty() ? QString() : satirlar.join(kSatirSonu) + kSatirSonu;
        fMetin.Kucuk.clear();
        fMetin.KucukHazir = false;
        fMetin.Ascii = QtPrivate::isAscii(QStringView(fMetin.Metin));
    }
    return fMetin.Metin;
}

const QString& TOzelSorguCalistir::KucukSQLMetni() const {
    // Called for its side effect: it refreshes the cache and, if the text changed, marks the
    // lower-case copy as outdated.
    SQLMetni();
    if (!fMetin.KucukHazir) {
        fMetin.Kucuk = fMetin.Metin.toLower();
        fMetin.KucukHazir = true;
    }
    return fMetin.Kucuk;
}

bool TOzelSorguCalistir::ParametreGeciyor(const QString& Ad) const {
    // This is a plain substring search, so the name TUR is also found inside :TURU. A true result
    // means only that the name may be there, and ParametreEkle also checks the pointer it gets
    // from ParamByName.
    const QString metin = SQLMetni();
    // Between ASCII texts ignoring case is comparing them lower-cased, without the copies.
    if (fMetin.Ascii && QtPrivate::isAscii(QStringView(Ad)))
        return metin.contains(u':' + Ad, Qt::CaseInsensitive);
    return KucukSQLMetni().contains(u':' + Ad.toLower());
}

void TOzelSorguCalistir::MetniYaz(const QString& Metin) {
    // The two-character line end has to be the first alternative, or one CRLF would count as two
    // breaks and add an empty line.
    static const QRegularExpression ayirac(QStringLiteral("\r\n|\r|\n"));
    QStringList satirlar = Metin.split(ayirac);
    // Undoes the closing line end that SQLMetni adds: "A\r\nB\r\n" splits into A, B and an empty
    // piece. Without this, each round through the text would add a blank line.
    if (!satirlar.isEmpty() && satirlar.last().isEmpty()) satirlar.removeLast();
    fSQL.items() = satirlar;
}

void TOzelSorguCalistir::Temizle() {
    fSQL.Clear();
    // A new text has no WHERE part: the next criterion opens one.
    fWhr = false;
}

void TOzelSorguCalistir::Ekle(const QString& Metin) {
    fSQL.Add(Metin);
    // The first statement word decides and later lines no longer change it: INSERT INTO A SELECT *
    // FROM B meets INSERT first and becomes omExecute. Words are cut at blanks and line ends only,
    // so a SELECT glued to a bracket is not recognised.
    if (fOpenMode != omOtomatik) return;
    static const QRegularExpression ayirac(QStringLiteral("[ \r\n]"));
    for (const QString& k : Metin.toUpper().split(ayirac, Qt::SkipEmptyParts)) {
        if (k == QLatin1String("SELECT")) {
            fOpenMode = omOpen;
            return;
        }
        if (k == QLatin1String("UPDATE") || k == QLatin1String("DELETE") || k == QLatin1String("INSERT")) {
            fOpenMode = omExecute;
            return;
        }
    }
}

void TOzelSorguCalistir::ArayaEkle(int SatirNo, const QString& Metin) {
    fSQL.Insert(SatirNo, Metin);
}
void TOzelSorguCalistir::Cikart(int SatirNo) {
    fSQL.Delete(SatirNo);
}
void TOzelSorguCalistir::SetSQL(const TStringList& Value) {
    fSQL.items() = Value.items();
}

// The application-server data set does not read its parameters from the text: the runner makes
// one for each name of the text, in order, keeping the type and value of those set before.
void TOzelSorguCalistir::RestMetniAktar() {
    TvxRestDataSet* ds = GecerliRestDataSet();
    // The data set is closed before it gets a new text; with the same text it stays open.
    if (ds->SQL().items() != fSQL.items()) {
        ds->AciksaKapat();
        ds->SetSQL(fSQL);
    }
    QStringList adlar;
    for (const QString& a : fb::ConvertNamedParams(SQLMetni()).names)
        if (!a.isEmpty() && !adlar.contains(a, Qt::CaseInsensitive)) adlar << a;
    TRestParams& ps = ds->Params();
    // Same names in the same order leave the parameters untouched, so values set earlier survive
    // repeated calls.
    bool ayni = ps.Count() == adlar.size();
    for (int i = 0; ayni && i < ps.Count(); ++i)
        ayni = ps[i].Name.compare(adlar[i], Qt::CaseInsensitive) == 0;
    if (ayni) return;
    struct TEski {
        QString Ad;
        TFieldType Tip;
        Variant Deger;
    };
    // The old entries are copied out because Clear drops them. With A=1 and B=2 set and a new text
    // naming B and C, B gets its 2 back, C starts unset and A disappears.
    std::vector<TEski> eskiler;
    for (int i = 0; i < ps.Count(); ++i)
        eskiler.push_back({ps[i].Name, ps[i].DataType, ps[i].Value()});
    ps.Clear();
    for (const QString& a : adlar) {
        TRestParam* p = ps.Add(a);
        for (const TEski& e : eskiler) {
            if (e.Ad.compare(a, Qt::CaseInsensitive) != 0) continue;
            p->DataType = e.Tip;
            // A null is not written back, though the parameter still keeps its data type.
            if (!e.Deger.isNull()) p->SetValue(e.Deger);
            break;
        }
    }
}

void TOzelSorguCalistir::MetniAktar() {
    if (Rest()) {
        RestMetniAktar();
        return;
    }
    const QString metin = SQLMetni();
    fb::FbDataSet* ds = GecerliDataSet();
    // Callers run this before each parameter access, so the usual case, an unchanged text, must
    // end here. Going on would close the data set for nothing.
    const bool degisti = ds ? ds->SelectSQL != metin : (fQuery && fQuery->SQL() != metin);
    if (!degisti) return;
    // Values set before the text changed stay with their names.
    QList<QPair<QString, Variant>> degerler;
    // Parameters are read only from a prepared statement; one that is not prepared has no values
    // carried over.
    const bool hazir = ds ? ds->Prepared() : fQuery->Prepared();
    if (hazir) {
        const int n = ds ? ds->ParamCount() : fQuery->ParamCount();
        for (int i = 0; i < n; ++i) {
            fb::Param* p = ds ? ds->Params(i) : fQuery->Params(i);
            if (!p->Name().isEmpty() && !p->IsNull()) degerler.append({p->Name(), p->AsVariant()});
        }
    }
    if (ds) {
        if (ds->Active()) ds->Close();
        ds->SelectSQL = metin;
    } else {
        fQuery->SetSQL(metin);
    }
    // A blank text has no parameters to look up, so the saved values are dropped. Otherwise a name
    // that the new text no longer has is skipped by the null test in the loop.
    if (degerler.isEmpty() || metin.trimmed().isEmpty()) return;
    for (const auto& d : degerler) {
        fb::Param* p = ds ? ds->ParamByName(d.first) : fQuery->ParamByName(d.first);
        if (p) p->SetAsVariant(d.second);
    }
}

bool TOzelSorguCalistir::SelectMetni() const {
    const QString metin = SQLMetni();
    // Everything that does not begin with INSERT, UPDATE or DELETE counts as a select, data
    // definitions included. Those three words have six letters each, hence the six characters
    // compared: "\r\n  update X" skips four blanks, yields "update" and returns false. Leading
    // blanks are skipped only within the first 50 characters.
    const QStringView bas = QStringView(metin).left(50);
    qsizetype i = 0;
    while (i < bas.size() && bas[i].isSpace())
        ++i;
    const QStringView ilk = bas.mid(i, 6);
    // ASCII letters are compared as their capitals in place; anything else is upper-cased.
    if (QtPrivate::isAscii(ilk)) {
        const auto ayni = [ilk](QLatin1String k) { return ilk.compare(k, Qt::CaseInsensitive) == 0; };
        return !ayni(QLatin1String("INSERT")) && !ayni(QLatin1String("UPDATE")) &&
               !ayni(QLatin1String("DELETE"));
    }
    const QString tur = ilk.toString().toUpper();
    return tur != QLatin1String("INSERT") && tur != QLatin1String("UPDATE") && tur != QLatin1String("DELETE");
}

void TOzelSorguCalistir::PencereUygula() {
    QString metin = SQLMetni();
    // Only a capital SELECT that starts within the first ten characters gets a window, and a text
    // that has FIRST or SKIP between spaces is left alone.
    const qsizetype sel = QStringView(metin).left(10).indexOf(QLatin1String("SELECT"));
    if (sel < 0 || metin.contains(QLatin1String(" FIRST ")) || metin.contains(QLatin1String(" SKIP ")))
        return;
    // The limits are a start and an end, not a start and a count: 20 and 30 give FIRST 10 SKIP 20.
    // A start of 0 needs only FIRST, an end of 0 only SKIP, and two zeros leave the text
    // unchanged.
    const int b = fSkip.Baslangic(), s = fSkip.Bitis();
    QString madde;
    if (b == 0 && s >= 1)
        madde = QStringLiteral("FIRST %1 ").arg(s);
    else if (b > 0 && s == 0)
        madde = QStringLiteral("SKIP %1 ").arg(b);
    else if (b > 0 && s > 0)
        madde = QStringLiteral("FIRST %1 SKIP %2 ").arg(s - b).arg(b);
    if (madde.isEmpty()) return;
    // Position sel + 7 lies behind the word and one character after it. In generated text that
    // character is the CR of the line end, so the clause lands between CR and LF; MetniYaz splits
    // at both and the clause gets a line of its own.
    metin.insert(qMin(sel + 7, metin.size()), madde);
    MetniYaz(metin);
}

// ---- transactions -----------------------------------------------------------------------------

void TOzelSorguCalistir::TransactionBagla() {
    fb::Database* db = Veritabani();
    if (!db) return;
    fb::Transaction* varsayilan = db->DefaultTransaction();
    fb::Transaction* guncelleme = db->DefaultUpdateTransaction();
    fb::Transaction* okuma = fTransaction_Okuma.get();
    fb::Transaction* yazma = fTransaction_OkumaYazma.get();
    const bool secim = SelectMetni();
    // An explicit mode wins here whatever the statement is. Only the automatic mode looks at the
    // text, sending selects to the default transaction and the rest to the update transaction.
    auto sorguGibi = [&]() -> fb::Transaction* {
        if (fTransactionTipi == ttOkuma) return okuma;
        if (fTransactionTipi == ttOkumaYazma) return yazma;
        return secim ? varsayilan : guncelleme;
    };
    auto bagla = [](fb::FbDataSet* ds, fb::Transaction* tr) {
        // An open data set keeps the transaction it was opened with; the change is then skipped,
        // not postponed, so the caller has to bind again after closing.
        if (ds->GetTransaction() != tr && !ds->Active()) ds->SetTransaction(tr);
    };
    switch (fSorguCikisTipi) {
    // The runner's own data set differs from the other types in one case: in ttOkumaYazma mode a
    // select still runs in the database's default transaction, and only other statements use the
    // private write transaction.
    case sctDataSet: {
        fb::Transaction* tr = fTransactionTipi == ttOkuma        ? okuma
                              : secim                            ? varsayilan
                              : fTransactionTipi == ttOkumaYazma ? yazma
                                                                 : guncelleme;
        bagla(fDataSet.get(), tr);
        fDataSet->SetUpdateTransaction(guncelleme);
        break;
    }
    case sctQuery:
        fQuery->SetTransaction(sorguGibi());
        break;
    case sctFDQuery:
        bagla(fFDQuery.get(), sorguGibi());
        break;
    case sctHariciDataSet:
    case sctFDHariciQuery:
        // A caller's data set that has a transaction of its own keeps both of its transactions.
        if (fHariciDataSet->GetTransaction()) break;
        bagla(fHariciDataSet, sorguGibi());
        fHariciDataSet->SetUpdateTransaction(fTransactionTipi == ttOkumaYazma ? yazma : guncelleme);
        break;
    default:
        break; // the application server: its own transactions
    }
}

void TOzelSorguCalistir::TransactionlarIcin(const std::function<void(fb::Transaction*)>& Islem) {
    fb::Database* db = Veritabani();
    switch (fTransactionTipi) {
    case ttOkuma:
        Islem(fTransaction_Okuma.get());
        break;
    case ttOkumaYazma:
        Islem(fTransaction_OkumaYazma.get());
        break;
    default:
        if (!db) return;
        // These two belong to the database and are shared, so in this mode a commit or rollback
        // also covers work that others have done in them.
        Islem(db->DefaultTransaction());
        // One object can serve both roles, and the test keeps it from being handled twice.
        if (db->DefaultUpdateTransaction() != db->DefaultTransaction()) Islem(db->DefaultUpdateTransaction());
    }
}

void TOzelSorguCalistir::CommitRetaining() {
    if (Rest()) {
        GecerliRestDataSet()->DegisiklikleriUygula(true);
        return;
    }
    // The retaining form keeps the transaction context alive, so open cursors can go on reading
    // after the commit. A transaction that is null or not started is passed over.
    TransactionlarIcin([](fb::Transaction* t) {
        if (t && t->InTransaction()) t->CommitRetaining();
    });
}

void TOzelSorguCalistir::Commit(bool Kapat) {
    CommitRetaining();
    if (Kapat) Close();
}

void TOzelSorguCalistir::RollBackRetaining() {
    if (Rest()) return; // nothing to roll back on the application server
    TransactionlarIcin([](fb::Transaction* t) {
        if (t && t->InTransaction()) t->RollbackRetaining();
    });
}

void TOzelSorguCalistir::RollBack() {
    RollBackRetaining();
}

// ---- running ----------------------------------------------------------------------------------

void TOzelSorguCalistir::DDLKontrol() {
    if (Rest()) return; // the server keeps its own metadata
    const QString metin = SQLMetni();
    // Past the leading blanks, an ASCII character other than the first letter of one of the
    // words cannot start a definition: most texts are told apart here, without the pattern.
    qsizetype i = 0;
    while (i < metin.size() && i < 60 && (metin[i] == u' ' || (metin[i] >= u'\t' && metin[i] <= u'\r')))
        ++i;
    if (i < metin.size() && metin[i].unicode() < 128 && !QStringView(u"cCaAdDrR").contains(metin[i])) return;
    static const QRegularExpression ddl(QStringLiteral("^\\s*(CREATE|ALTER|DROP|RECREATE)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    // Called after the statement has run, so the cached columns and keys are dropped once the
    // tables have really changed. Otherwise Uret could build its next statement from the old
    // columns.
    if (ddl.match(metin.left(60)).hasMatch()) MetaVeriOnbellegi::Temizle(Veritabani());
}

void TOzelSorguCalistir::Calistir_(bool Ac) {
    // A bare statement has no open or closed state to choose between, so Ac has no effect for it.
    if (fSorguCikisTipi == sctQuery) {
        fQuery->ExecQuery();
        return;
    }
    if (TvxRestDataSet* r = GecerliRestDataSet()) {
        if (Ac) {
            if (!r->Active()) r->Open();
            r->First();
        } else {
            r->Execute();
        }
        return;
    }
    // With Ac, a data set that is already open is not run again but only moved to its first row.
    // Execute gets a fresh run because it closes the data set beforehand.
    fb::FbDataSet* ds = GecerliDataSet();
    if (Ac) {
        if (!ds->Active()) ds->Open();
        ds->First();
    } else {
        // Executed without a result: the data set runs the statement and is closed again.
        if (ds->Active()) ds->Close();
        ds->Open();
        ds->Close();
    }
}

// Calistir_ with the statement on a worker: the worker runs it and fetches the first rows into a
// buffer of its own; the rows join the data set, its events fire and its links hear of it here,
// on the calling thread, which meanwhile keeps handling its events.
void TOzelSorguCalistir::IscideCalistir(const QString& Onek, bool Ac) {
    if (fSorguCikisTipi == sctQuery) {
        ThreadIleCalistir(Onek, [this] { fQuery->ExecQuery(); });
        return;
    }
    fb::FbDataSet* ds = GecerliDataSet();
    if (Ac) {
        if (!ds->Active()) ds->OpenOnWorker(IsciIleCalistirici(Onek));
        ds->First();
    } else {
        if (ds->Active()) ds->Close();
        ds->OpenOnWorker(IsciIleCalistirici(Onek));
        ds->Close();
    }
}

void TOzelSorguCalistir::Open(bool SadeceSQLOlustur, bool Thread) {
    if (fSorguCikisTipi == sctQuery) {
        TransactionBagla();
        Hata(QStringLiteral("Query üzerinde Open komutu kullanılamaz."));
    }
    // The window has to be in the text before MetniAktar hands it over. Binding comes before the
    // early return, so a call that only builds the text also leaves its transaction set.
    PencereUygula();
    TransactionBagla();
    if (SadeceSQLOlustur) return;
    // An empty bracket pair left by grouped criteria goes with the AND after it.
    QString metin = SQLMetni();
    // The lines WHERE, (, ) and AND X=1 become WHERE and X=1. The search depends on the exact line
    // ends that SQLMetni writes.
    if (metin.contains(QLatin1String("(\r\n)\r\nAND"))) {
        metin.remove(QStringLiteral("(\r\n)\r\nAND"));
        MetniYaz(metin);
    }
    MetniAktar();
    // The first binding may have been skipped because the data set was open. MetniAktar closes it
    // when the text changed, so the transaction can be set now.
    TransactionBagla();
    // Recorded before the run, so the text is available even when the statement fails.
    Kitaplik::Oturum().SonSQLMetni = SQLMetni();
    // The plain Firebird data set opens in every case. FireDAC and REST also open while the mode
    // is undecided, and run without a result only for omExecute.
    const bool ac = !(FireDAC() || Rest()) || fOpenMode != omExecute;
    if (Rest()) {
        RestCalistir(ac, Thread);
    } else if (ThreadKullanilsin(Thread)) {
        IscideCalistir(QStringLiteral("OpenThr"), ac);
    } else {
        Calistir_(ac);
    }
    DDLKontrol();
}

void TOzelSorguCalistir::Execute(bool Thread) {
    if (fSorguCikisTipi == sctHariciDataSet) {
        TransactionBagla();
        // Nothing runs: the caller must learn it, not take it for done.
        Hata(QStringLiteral("Harici DataSet üzerinde Execute komutu çalıştırılamaz."));
    }
    if (fSorguCikisTipi == sctQuery) {
        // A failure to close the previous result must not stop the new run, so it is ignored.
        try {
            fQuery->Close();
        } catch (...) {
        }
        MetniAktar();
        TransactionBagla();
        Kitaplik::Oturum().SonSQLMetni = SQLMetni();
        if (ThreadKullanilsin(Thread))
            IscideCalistir(QStringLiteral("ExecThr"), true);
        else
            Calistir_(true);
        DDLKontrol();
        return;
    }
    TDataSet* ds = AktifDataSet();
    // Closing first lets TransactionBagla change the transaction below and makes the statement run
    // anew even if its text is the same.
    if (ds->Active()) ds->Close();
    PencereUygula();
    MetniAktar();
    TransactionBagla();
    Kitaplik::Oturum().SonSQLMetni = SQLMetni();
    // The reverse default of Open: for FireDAC and REST an undecided mode counts as a statement
    // without a result, and only omOpen keeps rows.
    const bool ac = FireDAC() || Rest() ? fOpenMode == omOpen : true;
    if (Rest()) {
        RestCalistir(ac, Thread);
    } else if (ThreadKullanilsin(Thread)) {
        IscideCalistir(QStringLiteral("ExOpThr"), ac);
    } else {
        Calistir_(ac);
    }
    DDLKontrol();
}

// The data set asks the server from its own worker: its network calls stay on the thread that owns it.
void TOzelSorguCalistir::RestCalistir(bool Ac, bool Thread) {
    TvxRestDataSet* r = GecerliRestDataSet();
    const bool eski = r->Thread;
    // The flag belongs to a data set that may be the caller's, so the guard puts it back even when
    // the run throws. A data set already set to use its worker keeps doing so, whatever Thread
    // says.
    TScopeGuard geriAl([r, eski] { r->Thread = eski; });
    r->Thread = eski || ThreadKullanilsin(Thread);
    Calistir_(Ac);
}

void TOzelSorguCalistir::Calistir(bool OtomatikKapat, bool Commit, bool /*OtoGenerate*/) {
    TransactionBagla();
    fSadeceSelect = false;
    // The runner's own Firebird data set and statement are turned away here with a message and
    // nothing runs. Past this point are the caller's data sets and the runner's own FireDAC or
    // REST query.
    if (fSorguCikisTipi == sctDataSet || fSorguCikisTipi == sctQuery) {
        DuzMesaj(fSorguCikisTipi == sctDataSet
                     ? QStringLiteral("Dataset üzerinde Çalıştır komutu kullanılamaz.")
                     : QStringLiteral("Query üzerinde Çalıştır komutu kullanılamaz."));
        if (OtomatikKapat) Close();
        return;
    }
    MetniAktar();
    TransactionBagla();
    Kitaplik::Oturum().SonSQLMetni = SQLMetni();
    TDataSet* ds = AktifDataSet();
    if (Rest()) {
        Calistir_(true);
    } else {
        // No worker thread is used on this path. A data set still open at this point is not run
        // again, only moved to its first row.
        if (!ds->Active()) ds->Open();
        ds->First();
    }
    if (Commit) CommitRetaining();
    // Closes the data set directly, since the runner's Close would leave a caller's plain Firebird
    // data set open.
    if (OtomatikKapat) ds->Close();
}

// Takes over the runner, which is destroyed when the call ends, also if Calistir throws. A null
// pointer does nothing.
void CalistirVeBirak(std::unique_ptr<TOzelSorguCalistir> Sorgu, bool OtomatikKapat, bool Commit) {
    if (Sorgu) Sorgu->Calistir(OtomatikKapat, Commit);
}

void TOzelSorguCalistir::Close() {
    switch (fSorguCikisTipi) {
    case sctQuery:
        if (fQuery) fQuery->Close();
        break;
    // The caller's plain Firebird data set stays open, so its rows outlive the runner, whose
    // destructor calls this too. A caller's FireDAC or REST data set falls to the default branch
    // and is closed.
    case sctHariciDataSet:
        break;
    default:
        if (TDataSet* ds = AktifDataSet()) ds->Close();
    }
}

// ---- navigation -------------------------------------------------------------------------------

void TOzelSorguCalistir::SorguDisiKontrol(const char* Islem, const char* Tur) const {
    // For sctQuery AktifDataSet returns null, so each navigation method must call this before it
    // uses that pointer.
    if (fSorguCikisTipi == sctQuery)
        Hata(QStringLiteral("SorguCalistir bileseninde %1 %2 Query çıkış tipinde kullanılamaz.")
                 .arg(QString::fromUtf8(Islem), QString::fromUtf8(Tur)));
}

void TOzelSorguCalistir::First() {
    SorguDisiKontrol("First", "Methodu");
    AktifDataSet()->First();
}
void TOzelSorguCalistir::Last() {
    SorguDisiKontrol("Last", "Methodu");
    AktifDataSet()->Last();
}
void TOzelSorguCalistir::Next() {
    SorguDisiKontrol("Next", "Methodu");
    AktifDataSet()->Next();
}
void TOzelSorguCalistir::Prior() {
    SorguDisiKontrol("Prior", "Methodu");
    AktifDataSet()->Prior();
}
bool TOzelSorguCalistir::Eof() const {
    SorguDisiKontrol("Eof", "fonksiyonu");
    return AktifDataSet()->Eof();
}
int TOzelSorguCalistir::RecordCount() const {
    SorguDisiKontrol("RecordCount", "fonksiyonu");
    return AktifDataSet()->RecordCount();
}
int TOzelSorguCalistir::RecNo() const {
    SorguDisiKontrol("RecNo", "fonksiyonu");
    return AktifDataSet()->RecNo();
}
void TOzelSorguCalistir::SetRecNo(int Value) {
    SorguDisiKontrol("RecNo", "fonksiyonu");
    AktifDataSet()->SetRecNo(Value);
}
void TOzelSorguCalistir::FetchAll() {
    SorguDisiKontrol("FetchAll", "Methodu");
    AktifDataSet()->FetchAll();
}

// ---- parameters and values --------------------------------------------------------------------

int TOzelSorguCalistir::ParametreSayisi() {
    // The count must belong to the present text, so a changed text is handed over first; this can
    // close an open data set.
    MetniAktar();
    if (BosMetin(SQLMetni())) return 0;
    if (TvxRestDataSet* r = GecerliRestDataSet()) return r->Params().Count();
    fb::FbDataSet* ds = GecerliDataSet();
    return ds ? ds->ParamCount() : fQuery->ParamCount();
}

int TOzelSorguCalistir::ParametreSirasi(const QString& Ad) {
    MetniAktar();
    // A blank text or name is answered with -1 before any back-end is asked, the same answer as
    // for a name that is not found.
    if (BosMetin(SQLMetni()) || Ad.isEmpty()) return -1;
    if (TvxRestDataSet* r = GecerliRestDataSet()) {
        const TRestParams& ps = r->Params();
        for (int i = 0; i < ps.Count(); ++i)
            if (ps[i].Name.compare(Ad, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }
    fb::FbDataSet* ds = GecerliDataSet();
    fb::Param* p = ds ? ds->ParamByName(Ad) : fQuery->ParamByName(Ad);
    return p ? p->Index() : -1;
}

fb::SqlVar* TOzelSorguCalistir::ParametreNesnesi(int Index) {
    MetniAktar();
    // Serves the Firebird layer only: under REST both the data set and fQuery are null, and
    // RestParametresi is the method to use.
    fb::FbDataSet* ds = GecerliDataSet();
    return ds ? static_cast<fb::SqlVar*>(ds->Params(Index)) : fQuery->Params(Index);
}

TRestParam* TOzelSorguCalistir::RestParametresi(int Index) {
    MetniAktar();
    TRestParams& ps = GecerliRestDataSet()->Params();
    if (Index < 0 || Index >= ps.Count())
        Hata(QStringLiteral("Parametre sırası aralık dışında: %1").arg(Index));
    // The pointer leads into the live list, which RestMetniAktar clears and refills when the names
    // in the text change. Do not keep it across a change of the text.
    return &ps[Index];
}

ZIZTabloParametresi* TOzelSorguCalistir::ParamByName(const QString& ParamName) {
    return FParams.ByName(IkiNoktaSil(ParamName));
}

Variant TOzelSorguCalistir::Deger(const QString& FieldName) const {
    if (fSorguCikisTipi == sctQuery) {
        // A statement that is not prepared is treated as having no fields, so asking too early
        // gives the same error as a wrong name.
        fb::Field* f = fQuery->Prepared() ? fQuery->FieldByName(FieldName) : nullptr;
        if (!f) Hata(QStringLiteral("%1 alanı bulunamadı.").arg(FieldName));
        return f->AsVariant();
    }
    return AktifDataSet()->FieldByName(FieldName)->AsVariant();
}

void TOzelSorguCalistir::ParametreEkle(const QString& ParametreAdi, TSqlParametreTuru VeriTuru,
                                       const Variant& Deger) {
    // A name the text lacks is dropped without an error, so callers can offer values freely, but
    // the criterion that uses the name must be added first.
    if (!ParametreGeciyor(ParametreAdi)) return;
    ZIZTabloParametresi* p = ParamByName(ParametreAdi);
    if (!p) return;
    switch (VeriTuru) {
    case ptString:
    case ptMemo:
        p->SetAsString(Donusumler::VarMetin(Deger));
        break;
    // For the whole-number kinds the type of the value decides, not VeriTuru. An unsigned 32-bit
    // value takes the 64-bit way as well, because 3000000000 is beyond the signed limit of
    // 2147483647.
    case ptSmallint:
    case ptInteger:
    case ptWord:
    case ptAutoInc:
        // A 64-bit number keeps its width; everything else is read as a whole number.
        if (Deger.type() == varInt64 || Deger.type() == varUInt64 || Deger.type() == varLongWord)
            p->SetAsInt64(Deger.toInt64());
        else if (Deger.type() == varInteger || Deger.type() == varSmallint)
            p->SetAsInteger(Deger.toInt()); // what its text would read back as
        else
            p->SetAsInteger(Donusumler::VarTamsayiMetinden(Deger));
        break;
    case ptBoolean: {
        const bool b = Donusumler::VarDoluMu(Deger);
        // The design decides how a truth value is stored: as the letters T and F or as a boolean
        // parameter.
        if (BooleanTipi() == VeriTasarimi::btString)
            p->SetAsString(b ? QStringLiteral("T") : QStringLiteral("F"));
        else
            p->SetAsBoolean(b);
        break;
    }
    case ptFloat:
        p->SetAsFloat(Donusumler::VarDouble(Deger));
        break;
    case ptCurrency:
    case ptSmallCurrency:
        // A value that is already Currency is passed on unchanged; the detour through double,
        // which can round, is left to other types.
        p->SetAsCurrency(Deger.type() == varCurrency ? Deger.toCurrency()
                                                     : Currency::fromDouble(Donusumler::VarDouble(Deger)));
        break;
    case ptDate: {
        // A null and the marker BosTarihIsareti both end as a default TDateTime, so the parameter
        // sees one form of empty date.
        const TDateTime t = Deger.isNull() ? TDateTime() : Deger.toDateTime();
        p->SetAsDate(t.value == Donusumler::BosTarihIsareti ? TDateTime() : t);
        break;
    }
    case ptTime:
    case ptDateTime:
        p->SetAsDateTime(Donusumler::VarTarih(Deger));
        break;
    case ptDouble:
        p->SetAsDouble(Donusumler::VarDouble(Deger));
        break; // the value as it is
    case ptVariant:
        p->SetAsVariant(Deger);
        break;
    }
}

// ---- generation -------------------------------------------------------------------------------

void TOzelSorguCalistir::Uret(TSQLKind Tur, const QString& TabloAdi, const QStringList& Alanlar,
                              bool CiftKayitlariTemizle) {
    const QString tablo = TabloAdi.isEmpty() ? fTabloAdi : TabloAdi;
    if (tablo.isEmpty()) DuzMesaj(QStringLiteral("SorguCalistir: Tablo adı belirtilmedi !"));
    // Overrides whatever Ekle derived earlier, and lines added afterwards no longer change it,
    // because the mode is then not automatic.
    fOpenMode = Tur == skSelect ? omOpen : omExecute;
    fWhr = false;
    // Several tables may be given separated by commas. For "CARI, STOK" the columns and the key
    // are looked up for CARI alone, while the FROM part gets the whole list.
    const QStringList parcalar = tablo.split(u',', Qt::SkipEmptyParts);
    const QString ana = (parcalar.isEmpty() ? tablo : parcalar.first()).trimmed();
    fb::Database* db = Veritabani();
    const bool rest = Rest();
    const QStringList kaynak = rest ? TasarimAlanlari(GecerliTasarim(), ana, Tur == skInsert, false)
                               : ana.isEmpty() || !db ? QStringList()
                                                      : MetaVeriOnbellegi::Alanlar(db, ana);
    // The dialect steers how names are written; without a Firebird database to ask, 3 is taken.
    const int dialect = db && !rest ? db->SQLDialect : 3;
    auto Q = [dialect](const QString& s) { return IsimBicimle(s, dialect); };

    QStringList satir;
    // A table without known columns generates nothing, even if the caller passed a column list,
    // and the old text is still replaced by an empty one below.
    if (!kaynak.isEmpty()) {
        QStringList kolon;
        // Each entry ends with a comma, and the last one is cut after the list is complete. An
        // UPDATE entry for ADI sets the column from a parameter of the same name; the other kinds
        // take the name as given.
        auto kolonEkle = [&](const QString& a) {
            if (Tur == skUpdate)
                kolon << QStringLiteral("    ") + Q(a) + QStringLiteral("=:") + Q(a) + u',';
            else
                kolon << QStringLiteral("    ") + a + u',';
        };
        switch (Tur) {
        case skSelect:
            satir << QStringLiteral("SELECT");
            if (CiftKayitlariTemizle) satir << QStringLiteral("DISTINCT");
            break;
        case skUpdate:
            satir << QStringLiteral("UPDATE ") + Q(tablo) + QStringLiteral(" SET ");
            break;
        case skInsert:
            satir << QStringLiteral("INSERT INTO ") + Q(tablo) + QStringLiteral(" (");
            break;
        case skDelete:
            satir << QStringLiteral("DELETE FROM ") + Q(tablo);
            break;
        }
        // The columns collected by OzelAlanEkle join only an explicit column list; a select
        // without one is generated with * alone.
        if (!Alanlar.isEmpty()) {
            if (Tur != skDelete)
                for (const QString& a : Alanlar)
                    kolonEkle(a);
            if (Tur == skSelect)
                for (const QString& o : fOzelAlanlar)
                    kolonEkle(o);
        } else if (Tur == skSelect) {
            kolonEkle(QStringLiteral("*"));
        } else if (Tur == skUpdate || Tur == skInsert) {
            for (const QString& a : kaynak)
                kolonEkle(a);
        }
        // Must happen before the lines are copied, and the VALUES part of an INSERT depends on it
        // too, since it is made from the same entries.
        if (!kolon.isEmpty() && kolon.last().endsWith(u',')) kolon.last().chop(1);
        satir << kolon;
        switch (Tur) {
        case skSelect:
            satir << QStringLiteral("FROM")
                  << QStringLiteral("    ") + TabloAdlariniBicimle(dialect, tablo) + u' ';
            break;
        case skUpdate:
        case skDelete: {
            satir << QStringLiteral("WHERE");
            // Without a primary key the criteria that follow are the condition.
            const QStringList anahtar = rest ? TasarimAlanlari(GecerliTasarim(), ana, false, true)
                                             : MetaVeriOnbellegi::BirincilAnahtar(db, ana);
            // Key columns A and B give two lines, the first ending in AND. A later KriterEkle call
            // replaces this whole condition.
            for (int i = 0; i < anahtar.size(); ++i)
                satir << QStringLiteral("    ") + Q(anahtar[i]) + QStringLiteral("=:") + Q(anahtar[i]) +
                             (i + 1 < anahtar.size() ? QStringLiteral(" AND ") : QString());
            break;
        }
        case skInsert:
            // Reuses the column entries with their commas: "KODU," and "ADI" become ":KODU," and
            // ":ADI", so columns and values cannot get out of step.
            satir << QStringLiteral(") VALUES (");
            for (const QString& k : kolon)
                satir << QStringLiteral("    :") + k.trimmed();
            satir << QStringLiteral(")");
            break;
        }
    }
    QStringList temiz;
    for (QString& s : satir) {
        if (s.isEmpty()) continue;
        // A star that was put in quotes like a name would be read as a column called *, so it is
        // turned back into the bare sign.
        s.replace(QStringLiteral("\"*\""), QStringLiteral("*"));
        temiz << s;
    }
    fSQL.items() = temiz;
    // Only a select prepares the data set, and the key found is kept in fBirincilAnahtar. sctQuery
    // has no data set to prepare, and a caller's Firebird data set is left alone while
    // fSadeceSelect is set.
    const bool harici = fSorguCikisTipi == sctHariciDataSet || fSorguCikisTipi == sctFDHariciQuery;
    if (Tur == skSelect && Rest()) {
        fBirincilAnahtar = RestDataSetHazirla(tablo, GecerliRestDataSet(), fBirincilAnahtar);
    } else if (Tur == skSelect && fSorguCikisTipi != sctQuery && !(harici && fSadeceSelect)) {
        fb::FbDataSet* ds = GecerliDataSet();
        if (FireDAC())
            fBirincilAnahtar = FDDataSetHazirla(tablo, static_cast<TFDQuery*>(ds), fBirincilAnahtar);
        else
            fBirincilAnahtar = FibDataSetHazirla(tablo, ds, SQLMetni(), fBirincilAnahtar);
    }
}

void TOzelSorguCalistir::SilinmeyenKriteri() {
    // The condition comes first because ParametreEkle ignores a name that is not yet in the text.
    KriterEkle(QStringLiteral("SILINDI=:SILINDI"), sopAND);
    ParametreEkle(QStringLiteral("SILINDI"), ptBoolean, false);
}

void TOzelSorguCalistir::Select(const QString& TabloAdi, const QStringList& Alanlar,
                                bool CiftKayitlariTemizle) {
    Uret(skSelect, TabloAdi, Alanlar, CiftKayitlariTemizle);
}
void TOzelSorguCalistir::Select(const QString& TabloAdi, bool CiftKayitlariTemizle) {
    Uret(skSelect, TabloAdi, {}, CiftKayitlariTemizle);
}
void TOzelSorguCalistir::Select(const QStringList& Alanlar, bool CiftKayitlariTemizle) {
    Uret(skSelect, QString(), Alanlar, CiftKayitlariTemizle);
}
void TOzelSorguCalistir::Select(bool SilinmeyenKayitlar, const QString& TabloAdi, const QStringList& Alanlar,
                                bool CiftKayitlariTemizle) {
    Uret(skSelect, TabloAdi, Alanlar, CiftKayitlariTemizle);
    // Added after the generation, since Uret replaces the whole text and resets fWhr.
    if (SilinmeyenKayitlar) SilinmeyenKriteri();
}
void TOzelSorguCalistir::Select(bool SilinmeyenKayitlar, const QString& TabloAdi, bool CiftKayitlariTemizle) {
    Select(SilinmeyenKayitlar, TabloAdi, QStringList(), CiftKayitlariTemizle);
}
void TOzelSorguCalistir::Select(bool SilinmeyenKayitlar, const QStringList& Alanlar,
                                bool CiftKayitlariTemizle) {
    Select(SilinmeyenKayitlar, QString(), Alanlar, CiftKayitlariTemizle);
}
void TOzelSorguCalistir::Insert(const QString& TabloAdi, const QStringList& Alanlar) {
    Uret(skInsert, TabloAdi, Alanlar, false);
}
void TOzelSorguCalistir::Insert(const QString& TabloAdi) {
    Uret(skInsert, TabloAdi, {}, false);
}
void TOzelSorguCalistir::Insert(const QStringList& Alanlar) {
    Uret(skInsert, QString(), Alanlar, false);
}
void TOzelSorguCalistir::Update(const QString& TabloAdi, const QStringList& Alanlar) {
    Uret(skUpdate, TabloAdi, Alanlar, false);
}
void TOzelSorguCalistir::Update(const QString& TabloAdi) {
    Uret(skUpdate, TabloAdi, {}, false);
}
void TOzelSorguCalistir::Update(const QStringList& Alanlar) {
    Uret(skUpdate, QString(), Alanlar, false);
}
void TOzelSorguCalistir::Delete(const QString& TabloAdi) {
    // The generated condition is the primary key, so without further criteria the key parameters
    // must be set before the run.
    Uret(skDelete, TabloAdi, {}, false);
}

void TOzelSorguCalistir::KriterEkle(const QString& Metin, TSqlOperator Oprtr) {
    const QString kosul = Metin.trimmed();
    if (kosul.isEmpty()) return;
    // The first criterion opens the WHERE part, and its operator is ignored because nothing
    // precedes it. fWhr then stays set until Temizle or Uret starts a new text.
    if (!fWhr) {
        const QString metin = SQLMetni();
        const QStringView bas = QStringView(metin).trimmed();
        if (bas.startsWith(QLatin1String("UPDATE ")) || bas.startsWith(QLatin1String("DELETE "))) {
            // The given condition replaces the key condition.
            qsizetype i = metin.indexOf(QLatin1String("WHERE "));
            // Generated text has WHERE on a line of its own, followed by CR rather than a space.
            // "DELETE FROM X", "WHERE", "KODU=:KODU" is cut back to its first line, and the
            // criterion TIP=1 then gives "DELETE FROM X", "WHERE", "TIP=1".
            if (i < 0) i = metin.indexOf(QLatin1String("WHERE\r"));
            if (i >= 0) MetniYaz(metin.left(i));
        }
        fSQL.Add(QStringLiteral("WHERE"));
        fSQL.Add(Metin);
        fWhr = true;
        return;
    }
    if (SozdeAlanMi(kosul)) {
        fSQL.Add(Metin);
        return;
    }
    // Right after an opening bracket an operator would be a syntax error. If the last line is (,
    // then A=1 is added bare, and B=2 with OR after it becomes OR B=2.
    const bool grupBasi = fSQL.Count() > 0 && fSQL[fSQL.Count() - 1].trimmed() == QLatin1String("(");
    if (grupBasi)
        fSQL.Add(Metin);
    else
        fSQL.Add((Oprtr == sopAND ? QStringLiteral("AND ") : QStringLiteral("OR ")) + Metin);
}

void TOzelSorguCalistir::EkleJoin(const QString& AnaTablo, const QString& EklenecekTablo,
                                  const QString& AnaTabloAlani, const QString& EklenecekTabloAlani,
                                  const QString& EklenecekTabloYeniAdi, const QString& OzelKosul) {
    QString s = QStringLiteral("LEFT JOIN ") + EklenecekTablo;
    // A special condition replaces the whole comparison, so AnaTablo and both column names are
    // then unused.
    if (!OzelKosul.isEmpty()) {
        if (!EklenecekTabloYeniAdi.isEmpty()) s += QStringLiteral(" AS ") + EklenecekTabloYeniAdi;
        s += QStringLiteral(" ON ") + OzelKosul;
    } else if (!EklenecekTabloYeniAdi.isEmpty()) {
        // Once a table has an alias, its columns must be named through it: CARI, GRUPLAR, GRUP,
        // KODU and alias G give LEFT JOIN GRUPLAR AS G  ON G.KODU=CARI.GRUP.
        s += QStringLiteral(" AS ") + EklenecekTabloYeniAdi + QStringLiteral("  ON ") +
             EklenecekTabloYeniAdi + u'.' + EklenecekTabloAlani + u'=' + AnaTablo + u'.' + AnaTabloAlani;
    } else {
        s += QStringLiteral(" ON ") + EklenecekTablo + u'.' + EklenecekTabloAlani + u'=' + AnaTablo + u'.' +
             AnaTabloAlani;
    }
    fSQL.Add(s);
}

void TOzelSorguCalistir::OzelAlanEkle(const QString& AlanAdi, const QString& AsAlanAdi, bool Kosul) {
    // Uret does not empty this list, so a column added once also goes into later selects that name
    // their columns.
    if (Kosul) fOzelAlanlar << AlanAdi + QStringLiteral(" AS ") + AsAlanAdi;
}

int TOzelSorguCalistir::KayitSayisiCek() {
    // Wraps the current text as a subquery, so the count respects its joins and criteria. Open
    // refuses sctQuery, so this method cannot be used with that type.
    fSQL.Insert(0, QStringLiteral("SELECT COUNT(*) AS SAYI FROM ("));
    fSQL.Add(QStringLiteral(")"));
    // Takes the two wrapping lines away again, also when Open throws. The last line goes first,
    // while its index still follows from the full count.
    TScopeGuard geriAl([this] {
        if (fSQL.Count() > 0) fSQL.Delete(fSQL.Count() - 1);
        if (fSQL.Count() > 0) fSQL.Delete(0);
    });
    Open(false, false);
    const int sayi = FieldByName(QStringLiteral("SAYI"))->AsInteger();
    Close();
    return sayi;
}

QString TOzelSorguCalistir::DB_BirincilAnahtar(const QString& TabloAdi) {
    if (TabloAdi.isEmpty()) return {};
    QString ad = TabloAdi;
    // Removes the quotes around a name, so "CARI" with its six characters becomes the four in the
    // middle, the form used for the key lookup.
    if (ad.startsWith(u'"')) ad = ad.mid(1, ad.size() - 2);
    // The key of the runner's own database.
    fb::Database* db = Veritabani();
    if (!db) return {};
    // A key of several columns comes back as one text, such as A;B; an unknown database or an
    // empty name gives an empty one.
    return MetaVeriOnbellegi::BirincilAnahtar(db, ad).join(u';');
}

// ---- parameter lists --------------------------------------------------------------------------

TSorguCalistirParametreleri::TSorguCalistirParametreleri(TOzelSorguCalistir* AOwner, bool Field)
    : fOwner(AOwner), fField(Field) {}

// One class serves two lists: fField chooses between the result's fields and the statement's
// parameters. Counting parameters can hand a changed text to the back-end, while counting the
// fields of an unprepared statement gives 0.
int TSorguCalistirParametreleri::Count() const {
    if (!fOwner) return 0;
    if (!fField) return fOwner->ParametreSayisi();
    if (fOwner->fSorguCikisTipi == sctQuery)
        return fOwner->fQuery->Prepared() ? fOwner->fQuery->FieldCount() : 0;
    return fOwner->AktifDataSet()->FieldCount();
}

ZIZTabloParametresi* TSorguCalistirParametreleri::GetItem(int Index) {
    // Each list has a single parameter object, and this call only moves its index, which is not
    // checked here. Two results kept side by side are the same object, so finish with one before
    // asking for the next.
    fIndex = Index;
    return &fParametre;
}

ZIZTabloParametresi* TSorguCalistirParametreleri::ByName(const QString& Name) {
    // Reset first, so a failed lookup does not leave the index of the previous one behind.
    fIndex = -1;
    if (!fOwner) return nullptr;
    if (!fField) {
        fIndex = fOwner->ParametreSirasi(Name);
    } else if (fOwner->fSorguCikisTipi == sctQuery) {
        fb::Field* f = fOwner->fQuery->Prepared() ? fOwner->fQuery->FieldByName(Name) : nullptr;
        fIndex = f ? f->Index() : -1;
    } else {
        TField* f = fOwner->AktifDataSet()->FindField(Name);
        fIndex = f ? f->Index() : -1;
    }
    // Null tells the caller that the name is unknown; ParametreEkle depends on this to skip it.
    return fIndex >= 0 ? &fParametre : nullptr;
}

// Looks the name up without touching fIndex, so a test does not move the parameter object that a
// caller is still using.
bool TSorguCalistirParametreleri::Exist(const QString& Name) const {
    if (!fOwner) return false;
    if (!fField) return fOwner->ParametreSirasi(Name) >= 0;
    if (fOwner->fSorguCikisTipi == sctQuery)
        return fOwner->fQuery->Prepared() && fOwner->fQuery->FieldByName(Name) != nullptr;
    return fOwner->AktifDataSet()->FindField(Name) != nullptr;
}

} // namespace MurvaDB
