/*
 * Opens a table as a data set: the select is put together from a field list or a bound grid view,
 * joins, criteria and content rights, then run on one of three back-ends. The connections of the
 * design pick the back-end, and the table object forwards to it. Olustur drives an open:
 * SorguHazirla makes the query runner on that back-end, SecimiKur writes the statement, then the
 * parameters are filled and the query is opened. The runner is shared by the parameter, custom
 * field and grid methods, and Close or a change of design drops it. Transactions and access to
 * columns by design number follow the same back-end choice.
 */
#include "core/db/ZIZTablo.h"

#include "core/db/MetaVeriOnbellegi.h"
#include "core/db/MurvaDB.h"
#include "core/db/VeriKatmani.h"
#include "core/db/VxRestDataSet.h"
#include "core/lib/Donusumler.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Identifiers.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/DateTime.h"
#include "platform/types/ScopeGuard.h"

#include <QRegularExpression>
#include <cmath>

namespace MurvaDB {

using namespace VeriTasarimi;

namespace {

// The user code used for the content-rights join when nobody is logged in.
const QString GirisYapilmamisKullaniciKodu = QStringLiteral("misafir");

// Text of blanks counts as empty, so a key or join column holding spaces is treated as not given.
bool Bos(const QString& s) {
    return s.trimmed().isEmpty();
}

// Olustur leaves out the parameter filling for a criterion whose name answers true here, since
// such an entry is not a column of its own.
bool ParantezVeyaBaglac(const QString& AlanAdi) {
    return MurvaDB::SozdeAlanMi(AlanAdi);
}

// The alias of a join's table: the part after " AS ", the whole name when there is none.
QString JoinTakmaAdi(const QString& TabloAdi) {
    // "URUNLER AS U" has the separator at 7, so the text from 11 on, "U", is the alias. The search
    // is case-sensitive and wants a blank on each side of the capitals.
    const qsizetype i = TabloAdi.indexOf(QLatin1String(" AS "));
    return (i >= 0 ? TabloAdi.mid(i + 4) : TabloAdi).trimmed();
}
// Counterpart of JoinTakmaAdi: "URUNLER AS U" gives "URUNLER", and a text without the separator
// comes back whole, so table and alias are then the same name.
QString JoinGercekTablo(const QString& TabloAdi) {
    const qsizetype i = TabloAdi.indexOf(QLatin1String(" AS "));
    return (i >= 0 ? TabloAdi.left(i) : TabloAdi).trimmed();
}

QStringList ParametreAdlari(const QString& ParametreAdi) {
    // Compiled once per thread. ":BAS;:SON" and ":BAS, :SON" both give two names; empty pieces are
    // dropped, while the colons stay for the caller to strip.
    static thread_local const QRegularExpression ayirici(QStringLiteral("[,; ]"));
    return ParametreAdi.split(ayirici, Qt::SkipEmptyParts);
}

// A plain SQL name, the only form checked against the design.
bool DuzAd(const QString& s) {
    return fb::IsPlainName(s);
}

} // namespace

// ---- construction and design -----------------------------------------------------------------

ZIZTablo::ZIZTablo(QObject*, TVeriTAsarimi* Tasarim) {
    // The three back-ends must exist before SetTasarim, which closes them and hands connections to
    // them without a null check on the last step.
    fFDQuery = std::make_unique<TFDQuery>();
    fFibDataSet = std::make_unique<fb::FbDataSet>();
    fRest = std::make_unique<TvxRestDataSet>();
    SetTasarim(Tasarim ? Tasarim : VarsayilanVeriTasarimi);
}

ZIZTablo::~ZIZTablo() {
    // The links see a closed table from here on, not the back-ends going away.
    SetForwardTarget(nullptr);
    if (fTasarim) fTasarim->DataSetCikart(this);
    fTasarim = nullptr;
    // The runner was made with a plain pointer to one of the back-ends, so it has to go before
    // they are freed below.
    fSorguCalistir.reset();
    fKriterler.clear();
    fJoinler.clear();
    for (auto& f : fMurvaFieldList)
        f->Coz();
    fMurvaFieldList.clear();
    fFibDataSet.reset();
    fFDQuery.reset();
    fRest.reset();
}

// Null and already closed back-ends are passed over, so a caller can run this on each of them,
// whichever one is in use.
void ZIZTablo::ArkaKapat(TDataSet* Arka) {
    if (Arka && Arka->Active()) Arka->Close();
}

// Moves the table to another design in a fixed order: close the back-ends, sign off from the old
// design, drop what was built on it, hand out the new connections, sign on, then switch the
// forwarding. A null Value takes the connections away and leaves the table following the default
// design through GecerliTasarim.
void ZIZTablo::SetTasarim(TVeriTAsarimi* Value) {
    ArkaKapat(fFibDataSet.get());
    ArkaKapat(fFDQuery.get());
    ArkaKapat(fRest.get());
    if (fTasarim) fTasarim->DataSetCikart(this);
    fSorguCalistir.reset(); // it was made on the old back-end
    // The saved select describes a back-end prepared under the old connection, so the next open
    // has to build it again.
    fKurulanSecim.reset();
    if (Value) {
        fFibDataSet->SetDatabase(Value->GetDefaultDatabase());
        fFDQuery->SetDatabase(Value->GetDefaultFDConnection());
        fRest->SetRestConnection(Value->GetDefaultRestConnection());
    } else {
        fFibDataSet->SetDatabase(nullptr);
        fFDQuery->SetDatabase(nullptr);
        fRest->SetRestConnection(nullptr);
    }
    // Must be set before DatasetTipiDegisti, which works out the back-end from this member by way
    // of GecerliTasarim and DataSetTipi.
    fTasarim = Value;
    if (fTasarim) fTasarim->DataSetEkle(this);
    DatasetTipiDegisti();
}

void ZIZTablo::TasarimSiliniyor() {
    // The freed design's connections go with it: the back-ends and the runner made on them let
    // them go, and the next open follows the default design of the moment.
    fTasarim = nullptr;
    // With the pointer already null, SetTasarim skips DataSetCikart, so the design that is going
    // away is not called from here.
    SetTasarim(nullptr);
}

// Takes over changed database connections while the design stays the same. Runner and saved select
// belong to the old connection and are dropped first; the REST back-end is neither closed nor
// given a new connection. When there is no design at all, the back-ends keep the connection they
// had.
void ZIZTablo::DatabaseTipiDegisti() {
    ArkaKapat(fFibDataSet.get());
    ArkaKapat(fFDQuery.get());
    fSorguCalistir.reset();
    fKurulanSecim.reset();
    if (TVeriTAsarimi* t = GecerliTasarim()) {
        fFibDataSet->SetDatabase(t->GetDefaultDatabase());
        fFDQuery->SetDatabase(t->GetDefaultFDConnection());
    }
    DatasetTipiDegisti();
}

void ZIZTablo::DatasetTipiDegisti() {
    // From here on the table is the back-end the design selects.
    SetForwardTarget(GercekDataSet());
}

// The default design is looked up at each call and not stored, so a table without its own design
// follows a later change of the default.
TVeriTAsarimi* ZIZTablo::GecerliTasarim() const {
    return fTasarim ? fTasarim : VarsayilanVeriTasarimi;
}

// The order of the tests is the precedence: a design with both a FireDAC and a REST connection
// works through the FireDAC query. Nothing is remembered here, so the answer can change as soon as
// the design's connections do; DatasetTipiDegisti then has to run for the forwarding to follow.
TDataSetTipi ZIZTablo::DataSetTipi() const {
    const TVeriTAsarimi* t = GecerliTasarim();
    if (!t) return dstFibDataSet;
    if (t->GetDefaultFDConnection()) return dstFDQuery;
    if (t->GetDefaultRestConnection()) return dstRest;
    return dstFibDataSet;
}

TDataSet* ZIZTablo::GercekDataSet() const {
    switch (DataSetTipi()) {
    case dstFDQuery:
        return fFDQuery.get();
    case dstRest:
        return fRest.get();
    default:
        return fFibDataSet.get();
    }
}

TBooleanTipi ZIZTablo::BooleanTipi() const {
    const TVeriTAsarimi* t = GecerliTasarim();
    // Without a design, booleans count as integers, so VeriKoy writes 1 and 0 instead of T and F.
    return t ? t->BooleanTipi : btInteger;
}

// A plain open carries no table name, fields or criteria, so it is refused with an error. Opening
// goes through this class's own Open, which builds the statement and lets the runner open the
// back-end.
void ZIZTablo::InternalOpen() {
    throw EDatabaseError(QStringLiteral("Tablo nesnesi yalnızca kendi Open komutuyla açılabilir."));
}

// ---- back-end specific -----------------------------------------------------------------------

void ZIZTablo::Prepare() {
    switch (DataSetTipi()) {
    case dstFibDataSet:
        fFibDataSet->Prepare();
        break;
    case dstFDQuery:
        fFDQuery->Prepare();
        break;
    case dstRest:
        break;
    }
}
void ZIZTablo::UnPrepare() {
    switch (DataSetTipi()) {
    case dstFibDataSet:
        fFibDataSet->UnPrepare();
        break;
    case dstFDQuery:
        fFDQuery->UnPrepare();
        break;
    case dstRest:
        break;
    }
}
bool ZIZTablo::Prepared() const {
    switch (DataSetTipi()) {
    case dstFibDataSet:
        return fFibDataSet->Prepared();
    case dstFDQuery:
        return fFDQuery->Prepared();
    case dstRest:
        // Prepare has nothing to do for REST, so that back-end counts as prepared at any time.
        return true;
    }
    return false;
}
void ZIZTablo::GenerateSQLs() {
    // The other two back-ends are passed over without an error.
    if (DataSetTipi() == dstFibDataSet) fFibDataSet->GenerateSQLs();
}

void ZIZTablo::FetchAll() {
    // The worker is used when threads are allowed for this table and the back-end is not REST; in
    // the other cases the base class fetches in the calling thread.
    if (ThreadKullanilsin(Thread) && DataSetTipi() != dstRest)
        FetchAllOnWorker(IsciIleCalistirici(QStringLiteral("FetchThr")));
    else
        TDataSet::FetchAll();
}

void ZIZTablo::FetchBlobs() {
    if (DataSetTipi() == dstFibDataSet) {
        throw EVeriKatmaniHatasi(QStringLiteral("Fib dataset modunda FetchBlobs özelliği kullanılamaz."));
    }
    // The rows have to be complete before their blobs are read, so the full fetch comes first on
    // both remaining back-ends.
    FetchAll();
    // The FireDAC query reads blob contents on first use: read them all now. The application
    // server's rows come with them.
    if (DataSetTipi() == dstFDQuery) fFDQuery->FetchBlobs();
}

// Puts the back-end in use on the update transaction of the default design's database. When the
// design, its database or that transaction is missing, the back-end keeps the transaction it has;
// REST has none to set.
void ZIZTablo::DefaultUpdateTransactionKullan() {
    TVeriTAsarimi* t = VarsayilanVeriTasarimi;
    if (!t) return;
    switch (DataSetTipi()) {
    case dstFibDataSet:
        if (fb::Database* db = t->GetDefaultDatabase())
            if (fb::Transaction* tr = db->DefaultUpdateTransaction()) fFibDataSet->SetTransaction(tr);
        break;
    case dstFDQuery:
        if (fb::Database* db = t->GetDefaultFDConnection())
            if (fb::Transaction* tr = db->DefaultUpdateTransaction()) fFDQuery->SetTransaction(tr);
        break;
    case dstRest:
        break;
    }
}

namespace {
// The default design's two transactions of the back-end, update one first.
std::vector<fb::Transaction*> VarsayilanTransactionlar(TDataSetTipi Tip) {
    std::vector<fb::Transaction*> l;
    TVeriTAsarimi* t = VarsayilanVeriTasarimi;
    if (!t) return l;
    fb::Database* db = Tip == dstFDQuery ? t->GetDefaultFDConnection() : t->GetDefaultDatabase();
    if (!db) return l;
    fb::Transaction* u = db->DefaultUpdateTransaction();
    fb::Transaction* d = db->DefaultTransaction();
    if (u && u->Active()) l.push_back(u);
    // One transaction may serve both purposes. The comparison with the update transaction keeps it
    // from being listed, and so finished, twice. Inactive ones are left out because there is
    // nothing to end.
    if (d && d != u && d->Active()) l.push_back(d);
    return l;
}
} // namespace

// Database back-ends commit retaining, which ends the work but keeps the transaction context, so
// open cursors survive; this is why CommitRetaining can simply call this method. On REST there is
// no transaction, and the pending changes are applied through the connection instead.
void ZIZTablo::Commit() {
    const TDataSetTipi tip = DataSetTipi();
    if (tip == dstRest) {
        fRest->DegisiklikleriUygula(true);
        return;
    }
    for (fb::Transaction* tr : VarsayilanTransactionlar(tip))
        tr->CommitRetaining();
}
void ZIZTablo::CommitRetaining() {
    Commit();
}
// Ends the default transactions for real, unlike RollBackRetaining, which keeps their context.
// REST returns early because it has no transaction here.
void ZIZTablo::RollBack() {
    const TDataSetTipi tip = DataSetTipi();
    if (tip == dstRest) return;
    for (fb::Transaction* tr : VarsayilanTransactionlar(tip))
        tr->Rollback();
}
void ZIZTablo::RollBackRetaining() {
    const TDataSetTipi tip = DataSetTipi();
    if (tip == dstRest) return;
    for (fb::Transaction* tr : VarsayilanTransactionlar(tip))
        tr->RollbackRetaining();
}

// ---- transaction wrapper ---------------------------------------------------------------------

fb::Transaction* ZIZTabloTransaction::Gecerli() const {
    // Gives the transaction the back-end in use is working on, which need not be one of the
    // default design's that ZIZTablo::Commit ends. The answer can be null, as it is for REST, so
    // each caller tests it before use.
    switch (fOwner->DataSetTipi()) {
    case dstFibDataSet:
        return fOwner->FibDataSet()->GetTransaction();
    case dstFDQuery:
        return fOwner->FDQuery()->GetTransaction();
    case dstRest:
        return nullptr;
    }
    return nullptr;
}
void ZIZTabloTransaction::Commit() {
    // REST has to be handled before Gecerli is asked: it would answer null, and the pending
    // changes would silently stay unsent.
    if (fOwner->DataSetTipi() == dstRest) {
        fOwner->Rest()->DegisiklikleriUygula(true);
        return;
    }
    if (fb::Transaction* t = Gecerli(); t && t->Active()) t->Commit();
}
void ZIZTabloTransaction::CommitRetaining() {
    if (fOwner->DataSetTipi() == dstRest) {
        fOwner->Rest()->DegisiklikleriUygula(true);
        return;
    }
    if (fb::Transaction* t = Gecerli(); t && t->Active()) t->CommitRetaining();
}
void ZIZTabloTransaction::Rollback() {
    if (fb::Transaction* t = Gecerli(); t && t->Active()) t->Rollback();
}
void ZIZTabloTransaction::RollbackRetaining() {
    if (fb::Transaction* t = Gecerli(); t && t->Active()) t->RollbackRetaining();
}
void ZIZTabloTransaction::StartTransaction() {
    // A transaction that is already running is left alone, so a repeated call does not start it
    // twice.
    if (fb::Transaction* t = Gecerli(); t && !t->Active()) t->StartTransaction();
}

// ---- properties ------------------------------------------------------------------------------

QString ZIZTablo::SelectSQL() const {
    // The text lives in the back-ends, not in this class: after a switch to another kind of
    // back-end, this reads whatever text that one holds.
    switch (DataSetTipi()) {
    case dstFibDataSet:
        return fFibDataSet->SelectSQL;
    case dstFDQuery:
        return fFDQuery->SelectSQL;
    case dstRest:
        return fRest->SQL().Text();
    }
    return {};
}
void ZIZTablo::SetSelectSQL(const QString& Value) {
    switch (DataSetTipi()) {
    case dstFibDataSet:
        fFibDataSet->SelectSQL = Value;
        break;
    case dstFDQuery:
        fFDQuery->SelectSQL = Value;
        break;
    case dstRest:
        fRest->SetSQL(Value);
        break;
    }
}
bool ZIZTablo::AutoCommit() const {
    // The flag is kept per back-end, so a value set on one does not carry over when the design
    // selects another.
    switch (DataSetTipi()) {
    case dstFibDataSet:
        return fFibDataSet->AutoCommit;
    case dstFDQuery:
        return fFDQuery->AutoCommit;
    case dstRest:
        return fRest->AutoCommit;
    }
    return false;
}
void ZIZTablo::SetAutoCommit(bool Value) {
    switch (DataSetTipi()) {
    case dstFibDataSet:
        fFibDataSet->AutoCommit = Value;
        break;
    case dstFDQuery:
        fFDQuery->AutoCommit = Value;
        break;
    case dstRest:
        fRest->AutoCommit = Value;
        break;
    }
}

void ZIZTablo::Close() {
    // The guard fires when the method is left, so the runner goes after the data set is closed,
    // and also when closing throws. Parameters and custom fields held by the runner go with it;
    // SorguHazirla makes a fresh one at the next use. Own criteria, joins and the saved select
    // stay.
    TScopeGuard runnerGone([this] { fSorguCalistir.reset(); });
    TDataSet::Close();
}

// ---- own criteria and joins ------------------------------------------------------------------

void ZIZTablo::KriterEkle(const TTabloKriteri& Kriter) {
    // Column and parameter name together identify a criterion. Adding TARIH with :BAS and TARIH
    // with :SON keeps both; adding TARIH with :BAS again overwrites the first in place, so its
    // position in the WHERE part does not change.
    if (TTabloKritericlass* k = KriterBul(Kriter.AlanAdi, Kriter.ParametreAdi)) {
        k->Assign(Kriter);
        return;
    }
    auto k = std::make_unique<TTabloKritericlass>();
    k->Assign(Kriter);
    fKriterler.push_back(std::move(k));
}

TTabloKritericlass* ZIZTablo::KriterBul(const QString& AlanAdi, const QString& ParametreAdi) const {
    for (const auto& k : fKriterler)
        if (k->AlanAdi == AlanAdi && k->ParametreAdi == ParametreAdi) return k.get();
    return nullptr;
}

// Removes the criterion with exactly this column and parameter name and answers false when there
// is none. KriterEkle keeps the pair unique, so stopping at the first match is enough.
bool ZIZTablo::KriterCikar(const QString& AlanAdi, const QString& ParametreAdi) {
    for (auto i = fKriterler.begin(); i != fKriterler.end(); ++i)
        if ((*i)->AlanAdi == AlanAdi && (*i)->ParametreAdi == ParametreAdi) {
            fKriterler.erase(i);
            return true;
        }
    return false;
}

void ZIZTablo::Join(bool SutunGorunur, const QString& AnahtarAlan, const QString& TabloAdi,
                    const QString& EslestirilenAlan, const QString& VeriAlani, const QString& OzelKosul,
                    const QString& Yontem) {
    // An invisible column needs no join, so callers can pass the column's visibility and spare the
    // query the extra table.
    if (!SutunGorunur) return;
    // The argument order changes here: this method takes the key column first, whereas TJoin
    // starts with the table, then the matching column, then the key.
    JoinEkle(TJoin{TabloAdi, EslestirilenAlan, AnahtarAlan, VeriAlani, OzelKosul, Yontem});
}

void ZIZTablo::JoinEkle(const TJoin& J) {
    auto j = std::make_unique<TJoinclass>();
    j->TabloAdi = J.TabloAdi;
    j->EslesmeAlani = J.EslesmeAlani;
    j->AnahtarAlan = J.AnahtarAlan;
    j->VeriAlani = J.VeriAlani;
    j->OzelKosul = J.OzelKosul;
    j->Yontem = J.Yontem;
    fJoinler.push_back(std::move(j));
}

void ZIZTablo::OzelAlanEkle(const QString& AlanAdi, const QString& AsAlanAdi, bool Kosul) {
    // The runner must already exist, for example through Params; without one, or with a false
    // Kosul, nothing is added. Close drops the runner, so the field has to be added again after
    // it.
    if (!fSorguCalistir || !Kosul) return;
    fSorguCalistir->OzelAlanEkle(AlanAdi, AsAlanAdi, true);
    // Tells Olustur that the statement now depends on something the saved select does not record,
    // so it must be built anew.
    fOzelAlanVar = true;
}

// ---- runner and parameters -------------------------------------------------------------------

void ZIZTablo::SorguHazirla() {
    // A living runner is kept as it is, with its parameters and added fields. A new one is made
    // after Close, SetTasarim or DatabaseTipiDegisti has dropped the old one.
    if (fSorguCalistir) return;
    fOzelAlanVar = false;
    // A table whose design was freed (or that was made before there was any) follows the default
    // design of the moment, as one made without a design does.
    if (!fTasarim && VarsayilanVeriTasarimi) SetTasarim(VarsayilanVeriTasarimi);
    switch (DataSetTipi()) {
    case dstFibDataSet:
        fSorguCalistir = std::make_unique<TSorguCalistir>(QString(), dtHariciDataSet, fFibDataSet.get(),
                                                          GecerliTasarim(), SerbestSQL);
        break;
    case dstFDQuery:
        fSorguCalistir = std::make_unique<TSorguCalistir>(QString(), dtHariciDataSet, fFDQuery.get(),
                                                          GecerliTasarim(), SerbestSQL);
        break;
    case dstRest:
        fSorguCalistir = std::make_unique<TSorguCalistir>(QString(), dtHariciDataSet, fRest.get(),
                                                          GecerliTasarim(), SerbestSQL);
        break;
    }
    // The key is read from the database when the table name is known. Olustur stores the name
    // before calling this, and falls back to ID if the key is still blank.
    if (fSorguCalistir->BirincilAnahtar().isEmpty() && !fTabloAdi.isEmpty())
        fSorguCalistir->SetBirincilAnahtar(fSorguCalistir->DB_BirincilAnahtar(fTabloAdi));
    if (!SerbestSQL) fSorguCalistir->Open(true, false);
}

ZIZTabloParametresi* ZIZTablo::ParamByName(const QString& ParamName) {
    // Making the runner here lets callers reach parameters before the first open; the other
    // parameter methods below do the same.
    SorguHazirla();
    return fSorguCalistir->ParamByName(ParamName);
}
bool ZIZTablo::ParamExist(const QString& ParamName) {
    SorguHazirla();
    return fSorguCalistir->Params().Exist(ParamName);
}
TSorguCalistirParametreleri& ZIZTablo::Params() {
    SorguHazirla();
    return fSorguCalistir->Params();
}
int ZIZTablo::ParamCount() {
    SorguHazirla();
    return fSorguCalistir->ParamCount();
}

// ---- opening ---------------------------------------------------------------------------------

void ZIZTablo::TasarimdaDenetle(const QString& TabloAdi, const QStringList& Alanlar) const {
    const TVeriTAsarimi* t = GecerliTasarim();
    // A design without a table model (a bare connection) has nothing to check against.
    if (!t || t->Tablolar().Count() == 0) return;
    const auto tabloVar = [t](const QString& ad) { return t->TabloBul(ad) != nullptr; };
    if (!DuzAd(TabloAdi.trimmed()) || !tabloVar(TabloAdi.trimmed()))
        throw EVeriKatmaniHatasi(
            QStringLiteral("\"%1\" isimli tablo veri tasarımında tanımlı değil.").arg(TabloAdi));
    // qualifier → table: the main table and the joins' aliases
    QHash<QString, QString> adlar;
    // Keys are in capitals so that qualifiers match in any case. With the join "URUNLER AS U" the
    // map holds U for URUNLER, and the field "u.AD" is then checked as column AD of URUNLER.
    adlar.insert(TabloAdi.trimmed().toUpper(), TabloAdi.trimmed());
    for (const auto& j : fJoinler) {
        const QString gercek = JoinGercekTablo(j->TabloAdi);
        if (!DuzAd(gercek) || !tabloVar(gercek))
            throw EVeriKatmaniHatasi(
                QStringLiteral("\"%1\" isimli tablo veri tasarımında tanımlı değil.").arg(gercek));
        adlar.insert(JoinTakmaAdi(j->TabloAdi).toUpper(), gercek);
    }
    const auto alanDenetle = [&](const QString& Tablo, const QString& Alan) {
        if (!t->AlanBul(Tablo, Alan))
            throw EVeriKatmaniHatasi(
                QStringLiteral("\"%1\" tablosunda \"%2\" isimli alan veri tasarımında tanımlı değil.")
                    .arg(Tablo, Alan));
    };
    // "AD" is looked up in the main table and "U.AD" in the table behind the alias U. "COUNT(*)"
    // is not a plain name and passes as it stands, as does a lone star.
    for (const QString& oge : Alanlar) {
        const QString a = oge.trimmed();
        if (a == QLatin1String("*")) continue;
        const QStringList p = a.split(u'.');
        // Only plain column names and qualified plain names are checked; expressions are program text.
        if (p.size() == 1 && DuzAd(p[0]))
            alanDenetle(TabloAdi.trimmed(), p[0]);
        else if (p.size() == 2 && DuzAd(p[0]) && DuzAd(p[1]) && adlar.contains(p[0].toUpper()))
            alanDenetle(adlar.value(p[0].toUpper()), p[1]);
    }
}

void ZIZTablo::IcerikYetkisiEkle(const QString& Tablo) {
    // These values hold for a session without a login: a fixed user id, three groups and the guest
    // code. A logged-in user with a non-empty code replaces all three together.
    int32_t kullaniciID = 2;
    QString grupMetni = QStringLiteral("3,2,1");
    QString kod = GirisYapilmamisKullaniciKodu;
    if (AktifKullanici && !AktifKullanici->KullaniciKodu.isEmpty()) {
        kullaniciID = AktifKullanici->KullaniciID;
        grupMetni = AktifKullanici->UyeOlduguGrupIDleriSQLMetni.trimmed();
        kod = AktifKullanici->KullaniciKodu;
    }
    // This user code gets no rights join. The parameter list stays empty as Olustur left it, so no
    // value is later set for a parameter the statement does not have.
    if (kod == QStringLiteral("yönetici")) return;
    // The content kind, the user id and the group ids go in as parameters, never as statement text.
    fIcerikParametreleri.clear();
    fIcerikParametreleri.append({QStringLiteral("ICERIK_KODU"), int64_t(YetkiIcerikTipi)});
    fIcerikParametreleri.append({QStringLiteral("ICERIK_KULLANICI_ID"), int64_t(kullaniciID)});
    QStringList gruplar;
    // The list "3,2,1" becomes :ICERIK_GRUP_ID_1 to :ICERIK_GRUP_ID_3 with the values 3, 2 and 1.
    // An entry that is not a number stops the open with an error; empty entries are skipped.
    for (const QString& p : grupMetni.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int64_t id = p.trimmed().toLongLong(&ok);
        if (!ok)
            throw EVeriKatmaniHatasi(
                QStringLiteral("Kullanıcının grup listesinde geçersiz grup numarası: \"%1\".")
                    .arg(p.trimmed()));
        gruplar << QStringLiteral(":ICERIK_GRUP_ID_%1").arg(gruplar.size() + 1);
        // The name is stored without its leading colon, because ParamByName is later asked for the
        // bare name.
        fIcerikParametreleri.append({gruplar.last().mid(1), id});
    }
    TSorguCalistir& s = *fSorguCalistir;
    // One rights row per record, the user's own before a group's: a record that several rows of
    // the user and the user's groups match is still listed once, and a record with none as well.
    s.Ekle(QStringLiteral("LEFT JOIN YON_ICERIK_YETKILERI ON (YON_ICERIK_YETKILERI.ID=(SELECT YIY.ID FROM "
                          "YON_ICERIK_YETKILERI YIY"));
    s.Ekle(QStringLiteral("     WHERE (YIY.ICERIK_ID=") + Tablo + QStringLiteral(".ID)"));
    s.Ekle(QStringLiteral("     AND (YIY.ICERIK_KODU=:ICERIK_KODU)"));
    s.Ekle(QStringLiteral("     AND ("));
    s.Ekle(QStringLiteral("         (COALESCE(YIY.KULLANICI_ID,0)=:ICERIK_KULLANICI_ID)"));
    // A user without groups must not produce "IN ()", which is not valid SQL, so the whole OR
    // branch is left out.
    if (!gruplar.isEmpty())
        s.Ekle(QStringLiteral("         OR (COALESCE(YIY.KULLANICI_GRUBU_ID,0) IN (") + gruplar.join(u',') +
               QStringLiteral("))"));
    s.Ekle(QStringLiteral("          )"));
    // IIF gives 0 for a row of the user and 1 for a row of a group, so the user's row sorts first;
    // among equals the lowest ID wins, and ROWS 1 keeps just that one.
    s.Ekle(QStringLiteral("     ORDER BY IIF(COALESCE(YIY.KULLANICI_ID,0)=:ICERIK_KULLANICI_ID,0,1), YIY.ID "
                          "ROWS 1))"));
}

ZIZTablo::TSecimGirdisi ZIZTablo::SecimGirdisi(const QString& TabloAdi, const QString& Anahtar,
                                               const QStringList& Alanlar, const TKriterArray& Kriterler,
                                               const QString& FirmaKodu, int32_t Yil) const {
    // Collects what the text of a plain select depends on, for comparison with the saved one. Year
    // and firm count as given or not given, and a criterion's value as empty or not, since the
    // values themselves travel as parameters. Opening for year 2023 and then 2024 therefore reuses
    // the select, while a changed column or operator forces a new one.
    TSecimGirdisi g;
    g.TabloAdi = TabloAdi;
    g.Anahtar = Anahtar;
    g.Alanlar = Alanlar;
    for (const TTabloKriteri& k : Kriterler)
        g.Kriterler.append({k.AlanAdi, k.Kosul, k.Oprtr, k.ParametreAdi, k.Onay, !k.Deger.isEmpty()});
    for (const auto& k : fKriterler)
        g.KendiKriterleri.append({k->AlanAdi, k->Kosul, k->Oprtr, k->ParametreAdi, k->Onay, false});
    g.IlaveSQL = fIlaveSQL.items();
    g.Yil = Yil >= 0;
    g.Firma = !FirmaKodu.isEmpty();
    g.CiftKayitlariTemizle = CiftKayitlariTemizle;
    g.Tasarim = GecerliTasarim();
    fb::Database* db = fFibDataSet->GetDatabase();
    g.Db = db;
    if (db) {
        g.Dialect = db->SQLDialect;
        // The table name may be a list: for "A, B" the columns of A are taken. Having the columns
        // in the comparison makes the select be rebuilt when the cached table structure differs.
        const QStringList parcalar = TabloAdi.split(u',', Qt::SkipEmptyParts);
        g.Sutunlar =
            MetaVeriOnbellegi::Alanlar(db, (parcalar.isEmpty() ? TabloAdi : parcalar.first()).trimmed());
    }
    return g;
}

// Steps 5 to 14 of the open: the select with its fields, joins, rights and criteria.
void ZIZTablo::SecimiKur(const QString& TabloAdi, const QString& key, const QStringList& Alanlar,
                         const TKriterArray& Kriterler, const QString& FirmaKodu, int32_t Yil,
                         bool SilinmeyenKayitlar) {
    TSorguCalistir& s = *fSorguCalistir;
    // 5. field list
    const bool joinVar = !fJoinler.empty();
    QStringList alanlar;
    if (fGridView) {
        // The key comes first in a grid's field list whether or not it has a column, and is
        // qualified when joins could make its name ambiguous.
        alanlar << (joinVar ? TabloAdi + u'.' + key : key);
        const QString gorunum = fGridView->Name();
        for (int i = 0; i < fGridView->SutunSayisi(); ++i) {
            TGridSutunu* c = fGridView->Sutun(i);
            // Grid columns are tied to table columns by name: in a view named gvUrun, the column
            // gvUrunAD stands for AD. Columns without the prefix are not read from the table, and
            // hidden ones are read when their Tag is 1.
            if (!c->Name().startsWith(gorunum, Qt::CaseInsensitive)) continue;
            if (!(c->Tag() == 1 || c->Visible())) continue;
            const QString alan = c->Name().mid(gorunum.size());
            // The key is already at the head of the list and must not be selected a second time.
            if (alan == key) continue;
            if (joinVar)
                alanlar << TakmaAdAl(TabloAdi + u'.' + alan);
            else
                alanlar << alan;
        }
        // Each join adds its data column under the alias, so "URUNLER AS U" with AD gives U.AD.
        for (const auto& j : fJoinler)
            alanlar << JoinTakmaAdi(j->TabloAdi) + u'.' + j->VeriAlani;
    } else {
        // The caller's field list counts here alone; with a bound grid the view's columns replace
        // it.
        alanlar = Alanlar;
        // 7.
        if (YetkiIcerikTipi != 0)
            for (QString& a : alanlar)
                if (a == QLatin1String("ID")) {
                    // The rights table joined in step 9 has an ID of its own, so a bare ID would
                    // be ambiguous. The first match is qualified and the loop ends.
                    a = TabloAdi + QStringLiteral(".ID");
                    break;
                }
    }

    // 6.
    s.SetSadeceSelect(false);
    QString from = TabloAdi;
    if (joinVar) {
        s.SetSadeceSelect(true);
        // A join with neither matching column has no ON condition to write. Its table goes into
        // the FROM list, and the link between the tables has to come from the criteria.
        for (const auto& j : fJoinler)
            if (Bos(j->EslesmeAlani) && Bos(j->AnahtarAlan))
                from += QStringLiteral(", ") + j->TabloAdi.trimmed();
    }
    // 8.
    s.Select(SilinmeyenKayitlar, from, alanlar, CiftKayitlariTemizle);
    // 9.
    if (YetkiIcerikTipi != 0) IcerikYetkisiEkle(TabloAdi);
    // 10.
    for (const auto& j : fJoinler) {
        QString yontem = j->Yontem.trimmed();
        // LEFT keeps main records that have no partner in the joined table.
        if (yontem.isEmpty()) yontem = QStringLiteral("LEFT");
        // A join whose text is already in the statement is not written again, as a repeated alias
        // would be an error.
        if (s.SQLMetni().contains(yontem + QStringLiteral(" JOIN ") + j->TabloAdi)) continue;
        if (Bos(j->EslesmeAlani) || Bos(j->AnahtarAlan)) continue;
        // A key with a dot is taken as written, so a join can hang on an earlier join's alias.
        // Otherwise it belongs to the main table: SATIS with URUN_ID, joined to "URUNLER AS U" on
        // ID, gives "LEFT JOIN URUNLER AS U ON U.ID=SATIS.URUN_ID".
        const QString ana = j->AnahtarAlan.contains(u'.') ? j->AnahtarAlan : TabloAdi + u'.' + j->AnahtarAlan;
        s.Ekle(yontem + QStringLiteral(" JOIN ") + j->TabloAdi + QStringLiteral(" ON ") +
               JoinTakmaAdi(j->TabloAdi) + u'.' + j->EslesmeAlani + u'=' + ana + u' ' + j->OzelKosul);
    }
    // 11.
    for (const auto& k : fKriterler)
        if (!k->AlanAdi.isEmpty() && k->Onay)
            s.KriterEkle(KriterSQL(k->AlanAdi, k->Kosul, k->ParametreAdi, true, QStringLiteral(":")),
                         k->Oprtr);
    // 12.
    for (const TTabloKriteri& k : Kriterler) {
        if (k.AlanAdi.isEmpty() || !k.Onay) continue;
        // A criterion without a value is ready condition text in AlanAdi and goes in unchanged.
        // Step 17 skips the same criteria, so both places must keep this test alike.
        if (k.Deger.isEmpty()) {
            s.KriterEkle(k.AlanAdi, k.Oprtr);
            continue;
        }
        // With joins the column could exist in several tables, so it is tied to the main one.
        const QString alan = joinVar ? TabloAdi + u'.' + k.AlanAdi : k.AlanAdi;
        s.KriterEkle(KriterSQL(alan, k.Kosul, k.ParametreAdi, true, QString()), k.Oprtr);
    }
    // 13.
    if (Yil >= 0)
        s.KriterEkle(KriterSQL(QStringLiteral("YIL"), kkEsit, QString(), true, QStringLiteral(":")), sopAND);
    if (!FirmaKodu.isEmpty())
        s.KriterEkle(KriterSQL(QStringLiteral("FIRMA_KODU"), kkEsit, QString(), true, QStringLiteral(":")),
                     sopAND);
    // 14.
    if (!fIlaveSQL.Text().trimmed().isEmpty()) s.Ekle(fIlaveSQL.Text().trimmed());
}

bool ZIZTablo::Open(const QString& TabloAdi, const QStringList& Alanlar, const TKriterArray& Kriterler,
                    const QString& FirmaKodu, int32_t Yil, bool SilinmeyenKayitlar, bool SadeceSQLOlustur,
                    bool ThreadKullan) {
    return Olustur(TabloAdi, Alanlar, Kriterler, FirmaKodu, Yil, SilinmeyenKayitlar, SadeceSQLOlustur,
                   ThreadKullan);
}

// Runs the whole open and answers whether the data set is active afterwards. A blank table name or
// a criterion without its parameter gives false, with the reason in HataMesaji. Names the design
// does not know and bad group numbers leave as exceptions instead, so callers have to expect both.
bool ZIZTablo::Olustur(const QString& TabloAdi, const QStringList& Alanlar, const TKriterArray& Kriterler,
                       const QString& FirmaKodu, int32_t Yil, bool SilinmeyenKayitlar, bool SadeceSQLOlustur,
                       bool ThreadKullan) {
    if (OnAcBasladi) OnAcBasladi(this);
    // Has to be stored before SorguHazirla, which looks up the primary key by this name.
    fTabloAdi = TabloAdi;
    SorguHazirla();
    TSorguCalistir& s = *fSorguCalistir;
    if (Bos(s.BirincilAnahtar())) s.SetBirincilAnahtar(QStringLiteral("ID"));
    const QString key = s.BirincilAnahtar();
    // Step 16 sets a value for each entry of this list. Entries left from an earlier open with
    // rights would name parameters this statement lacks.
    fIcerikParametreleri.clear();

    // A criterion that cannot get its value, or a message of the opening, ends the open with that
    // error: the query never runs without a condition it was asked for.
    const auto acilmadi = [&](const QString& Mesaj) {
        // The message is stored even when showing it is switched off. Closing the back-end keeps
        // rows of an earlier open from passing as the result of this one.
        HataMesaji = Mesaj;
        if (!HataMesajiVerme) DuzMesaj(Mesaj);
        TDataSet* ds = GercekDataSet();
        if (ds->Active()) ds->Close();
        return false;
    };
    // One criterion value; a parameter the statement lacks is an error, except for the
    // comparisons that take no value.
    const auto degerVer = [&s](const QString& Ad, const Variant& Deger, TKriterKosulu Kosul) {
        // IS NULL and IS NOT NULL have no parameter in the text, so looking one up would raise a
        // false error.
        if (Kosul == kkIsNull || Kosul == kkIsNotNull) return;
        ZIZTabloParametresi* p = s.ParamByName(Ad);
        if (!p) throw EVeriKatmaniHatasi(QStringLiteral("Sorguda \"%1\" parametresi yok.").arg(Ad));
        p->SetAsVariant(Deger);
    };
    if (!SerbestSQL && Bos(TabloAdi))
        return acilmadi(QStringLiteral("SorguCalistir: Tablo adı belirtilmedi !"));

    if (!SerbestSQL) {
        // No row window until the final open writes this open's: the text-only opens below would
        // write an earlier open's window into the text (a second FIRST, or a list cut short).
        s.Skip().SetBaslangic(0);
        s.Skip().SetBitis(0);
        // Names reach the SQL text only when the design knows them.
        TasarimdaDenetle(TabloAdi, Alanlar);

        // 4. update options of the back-end
        const QString gen = TabloAdi + u'_' + key + QStringLiteral("_AI");
        fb::FbDataSet* arka = DataSetTipi() == dstFDQuery ? fFDQuery.get() : fFibDataSet.get();
        // REST has no such options; for it the pointer above refers to the unused Firebird set and
        // must not be touched.
        if (DataSetTipi() != dstRest) {
            arka->AutoUpdateOptions.UpdateTableName = TabloAdi;
            arka->AutoUpdateOptions.KeyFields = key;
            arka->AutoUpdateOptions.GeneratorName = gen;
            if (DataSetTipi() == dstFibDataSet) {
                arka->AutoUpdateOptions.AutoReWriteSqls = true;
                arka->AutoUpdateOptions.WhenGetGenID = fb::wgOnNewRecord;
            }
        }

        // Reuse is limited to selects fully described by SecimGirdisi. Grid columns, joins,
        // content rights, the SilinmeyenKayitlar option and custom fields shape the text without
        // being recorded there, so each of them forces a fresh build. Something new that changes
        // the text must be added to the record or excluded here.
        const bool saklanir = DataSetTipi() == dstFibDataSet && !fGridView && fJoinler.empty() &&
                              YetkiIcerikTipi == 0 && !SilinmeyenKayitlar && !fOzelAlanVar;
        TSecimGirdisi girdi;
        if (saklanir) girdi = SecimGirdisi(TabloAdi, key, Alanlar, Kriterler, FirmaKodu, Yil);
        if (saklanir && fKurulanSecim && fKurulanSecim->Girdi == girdi) {
            const TKurulanSecim& k = *fKurulanSecim;
            // A reused select must leave the runner in the state SecimiKur would: statement lines,
            // open mode and the WHERE state are put back, not just the text.
            s.SetSadeceSelect(false);
            s.SQL().items() = k.Satirlar;
            s.SetOpenMode(k.OpenMode);
            s.SetWhr(k.Whr);
            // the back-end as the select prepared it
            s.SetBirincilAnahtar(FibDataSetHazirla(TabloAdi, fFibDataSet.get(), k.SecimMetni, key));
        } else {
            // Dropped before building, so an exception inside SecimiKur does not leave an outdated
            // select behind for the next open.
            fKurulanSecim.reset();
            SecimiKur(TabloAdi, key, Alanlar, Kriterler, FirmaKodu, Yil, SilinmeyenKayitlar);
            if (saklanir)
                fKurulanSecim.reset(new TKurulanSecim{std::move(girdi), s.SQL().items(),
                                                      fFibDataSet->SelectSQL, s.BirincilAnahtar(), s.Whr(),
                                                      s.OpenMode()});
        }

        // 15. parameters of the own criteria
        for (const auto& k : fKriterler) {
            if (k->AlanAdi.isEmpty() || ParantezVeyaBaglac(k->AlanAdi) || !k->Onay ||
                k->ParametreAdi.isEmpty())
                continue;
            try {
                const QStringList adlar = ParametreAdlari(k->ParametreAdi);
                // A text-only open: the query does not run, but the parameters can then be found
                // by name for the values below.
                s.Open(true, false);
                if (adlar.isEmpty()) {
                    degerVer(AlanKismi(k->AlanAdi), KriterNesnesiDegeri(*k, 0), k->Kosul);
                } else {
                    // The position of a name picks its value: for ":BAS;:SON" BAS gets value 0 and
                    // SON value 1. A name that is empty without its colon is skipped but still
                    // uses up its position.
                    for (int i = 0; i < adlar.size(); ++i) {
                        const QString ad = IkiNoktaSil(adlar[i]);
                        if (ad.isEmpty()) continue;
                        degerVer(ad, KriterNesnesiDegeri(*k, i), k->Kosul);
                    }
                }
            } catch (const Exception& e) {
                return acilmadi(QStringLiteral("Hatalı Parametre=\"") + k->AlanAdi + QStringLiteral("\"\r") +
                                e.message());
            }
        }
    }
    // 16.
    s.Open(true, false);
    if (!SerbestSQL) {
        // content rights
        for (const auto& [ad, deger] : fIcerikParametreleri)
            s.ParamByName(ad)->SetAsLargeInt(deger);
        // 17.
        for (const TTabloKriteri& k : Kriterler) {
            // Criteria of the call get a value here when their parameter text starts with a colon;
            // the others have nothing to fill. This is why SecimiKur passes them on without adding
            // a prefix, unlike the own criteria.
            if (k.AlanAdi.isEmpty() || !k.ParametreAdi.trimmed().startsWith(u':') ||
                ParantezVeyaBaglac(k.AlanAdi))
                continue;
            try {
                // Matches step 12: unapproved criteria are not in the statement, and those without
                // a value went in as plain text with no parameter.
                if (!k.Onay || k.Deger.isEmpty()) continue;
                const QStringList adlar = ParametreAdlari(k.ParametreAdi);
                if (adlar.isEmpty()) {
                    degerVer(k.AlanAdi, KriterDegeri(k, 0), k.Kosul);
                } else {
                    for (int i = 0; i < adlar.size(); ++i) {
                        const QString ad = IkiNoktaSil(adlar[i]);
                        if (ad.isEmpty()) continue;
                        degerVer(ad, KriterDegeri(k, i), k.Kosul);
                    }
                }
            } catch (const Exception& e) {
                return acilmadi(QStringLiteral("Hatalı Parametre=") + k.AlanAdi + QStringLiteral(", ") +
                                k.ParametreAdi + u'\r' + e.message());
            }
        }
        // 18.
        if (Yil >= 0) s.ParamByName(QStringLiteral("YIL"))->SetAsInteger(Yil);
        if (!FirmaKodu.isEmpty()) s.ParamByName(QStringLiteral("FIRMA_KODU"))->SetAsString(FirmaKodu);
    }
    // 19.
    s.SetTransactionTipi(TransactionTipi);
    // 20.
    try {
        if (!SerbestSQL) {
            // The row window is set after the text-only opens and right before the real one. The
            // record count, when asked for, is taken with all parameters already filled.
            s.Skip().SetBaslangic(fSkip.Baslangic());
            s.Skip().SetBitis(fSkip.Bitis());
            if (KayitSayisiCekilsin) fKayitSayisi = s.KayitSayisiCek();
        }
        s.Open(SadeceSQLOlustur, ThreadKullan || Thread);
    } catch (const Exception& e) {
        // A failed open does not throw to the caller: the message is kept, shown with the
        // statement unless that is switched off, and the method goes on to report whether the data
        // set is active.
        HataMesaji = e.message();
        if (!HataMesajiVerme)
            DuzMesaj(QStringLiteral("SQL HATASI :\r") + e.message() +
                     QStringLiteral("\r---------------------\r") + s.SQLMetni());
    }
    // 21.
    if (!SadeceSQLOlustur && Active()) {
        // The grid is filled from the first row on, so the cursor is placed there before
        // GridiDoldur runs.
        First();
        if (fGridView) GridiDoldur(s, fGridView, nullptr, -1, fGridSatiriDoldurProc);
    }
    return Active();
}

// ---- grid ------------------------------------------------------------------------------------

void ZIZTablo::GridBagla(TGridGorunumu* GridView, const TGridSatiriDoldurProc& GridSatirProc) {
    // The view is kept as a plain pointer and used by later opens, so it must outlive them or be
    // unbound by passing null. While bound, its columns replace the field list given to Open.
    fGridView = GridView;
    fGridSatiriDoldurProc = GridSatirProc;
}

void ZIZTablo::GridDuzelt(TGridGorunumu* GridView, const TGridSatiriDoldurProc& GridSatirProc) {
    // Without a view or a focused record there is no row to refresh.
    if (!GridView || GridView->OdakliKayit() < 0) return;
    const int kayit = GridView->OdakliKayit();
    GridView->GuncellemeBaslat();
    // The guard ends the update even if a field is missing or the row callback throws; otherwise
    // the view would stay locked.
    TScopeGuard bitir([GridView] { GridView->GuncellemeBitir(); });
    {
        const QString gorunum = GridView->Name();
        for (int i = 0; i < GridView->SutunSayisi(); ++i) {
            TGridSutunu* c = GridView->Sutun(i);
            // The same column rule as in SecimiKur, so the fields asked for here are ones a grid
            // open has selected.
            if (!c->Name().startsWith(gorunum, Qt::CaseInsensitive) || !(c->Tag() == 1 || c->Visible()))
                continue;
            // Values come from the table's current record, so the caller must have it standing on
            // the record shown in the focused row.
            GridView->SetDeger(kayit, c->Index(), FieldByName(c->Name().mid(gorunum.size()))->AsVariant());
        }
        if (GridSatirProc) GridSatirProc(GridView, fSorguCalistir.get(), kayit);
    }
}

// ---- columns by their number in the design ---------------------------------------------------

Variant ZIZTablo::VeriAl(const QString& AlanAdi, int32_t AlanNo) {
    // Numbers start at 1 and decide the column; the name serves the error text alone.
    if (AlanNo < 1)
        throw EVeriKatmaniHatasi(
            QStringLiteral("VeriAl komutunda \"%1\" isimli alan için alan numarası tanımlanmalıdır.")
                .arg(AlanAdi));
    const TFirebirdFieldInfo bilgi = AlanNumarasiylaBul(GecerliTasarim(), fTabloAdi, AlanNo);
    // A number the design does not know reads as Null, and VeriKoy ignores it in the same way.
    if (bilgi.Name.isEmpty()) return Variant::null();
    TField* f = FieldByName(bilgi.Name);
    switch (bilgi.DataType) {
    case fbtString:
    case fbtVarBytes:
    case fbtMemo:
        return f->AsString();
    case fbtLargeint:
        return Variant::fromInt64(f->AsLargeInt()); // 64-bit keys stay whole
    case fbtSmallint:
    case fbtByte:
    case fbtInteger:
    case fbtWord:
    case fbtAutoInc:
        return f->AsInteger();
    case fbtTimeStamp:
        // A missing time stamp stays Null, whereas the date and time kinds below turn the value 0
        // into empty text.
        return f->IsNull() ? Variant::null() : Variant(f->AsDateTime());
    case fbtBoolean:
        if (BooleanTipi() == btString) {
            // Text booleans are true with a T in any case, such as "T" or "true", or as a number
            // other than 0. "F", "0" and empty text are false.
            if (f->AsString().toUpper().contains(u'T')) return true;
            bool ok = false;
            const int n = f->AsString().trimmed().toInt(&ok);
            return ok && n != 0;
        }
        return f->AsBoolean();
    case fbtFloat:
    case fbtDecimal:
    case fbtDouble:
        return f->AsFloat();
    case fbtCurrency:
    case fbtSmallCurrency:
        return f->AsCurrency();
    case fbtDate: {
        const TDateTime d = f->AsDateTime();
        // Day value 0 stands for no date and gives empty text; a real date comes as text such as
        // 05.03.2024, the ten-character form VeriKoy accepts.
        return d.value == 0 ? Variant(QString())
                            : Variant(d.toQDate().toString(QStringLiteral("dd.MM.yyyy")));
    }
    case fbtTime: {
        const TDateTime d = f->AsDateTime();
        return d.value == 0 ? Variant(QString())
                            : Variant(d.toQDateTime().time().toString(QStringLiteral("HH:mm")));
    }
    case fbtDateTime: {
        const TDateTime d = f->AsDateTime();
        return d.value == 0 ? Variant(QString()) : Variant(d);
    }
    case fbtWideString:
        return f->AsString();
    default:
        return f->AsVariant();
    }
}

void ZIZTablo::VeriKoy(const QString& AlanAdi, int32_t AlanNo, const Variant& Deger) {
    if (AlanNo < 1)
        throw EVeriKatmaniHatasi(
            QStringLiteral("VeriKoy komutunda \"%1\" isimli alan için alan numarası tanımlanmalıdır.")
                .arg(AlanAdi));
    const TFirebirdFieldInfo bilgi = AlanNumarasiylaBul(GecerliTasarim(), fTabloAdi, AlanNo);
    if (bilgi.Name.isEmpty()) return;
    TDataSet* ds = GercekDataSet();
    // The record is put into edit mode when needed, but nothing is posted here; that stays with
    // the caller, who can set several columns first.
    if (ds->State() != dsEdit && ds->State() != dsInsert) ds->Edit();
    TField* f = ds->FieldByName(bilgi.Name);
    switch (bilgi.DataType) {
    case fbtBoolean: {
        const bool d = Donusumler::VarDoluMu(Deger) || (Deger.type() == varBoolean && Deger.toBool());
        if (BooleanTipi() == btString)
            f->SetAsString(d ? QStringLiteral("T") : QStringLiteral("F"));
        else
            f->SetAsInteger(d ? 1 : 0);
        return;
    }
    default:
        break;
    }
    // Decided by the type of the opened field, not by the design, so date columns are caught here
    // whatever type the design gives them. Pure time fields go on to the switch below.
    if (f->DataType() == ftDate || f->DataType() == ftDateTime || f->DataType() == ftTimeStamp) {
        if (Deger.isText()) {
            const QString m = Deger.toString();
            // Text must have ten characters, as in 05.03.2024. A shorter form such as 5.3.2024
            // clears the field.
            if (m.size() == 10)
                f->SetAsDateTime(MetniTariheCevir(m));
            else
                f->Clear();
        } else {
            f->SetAsDateTime(VarTarihGuvenli(Deger));
        }
        // Runs after the branches above and overrides them: empty input ends up as day 0 rather
        // than Null, which VeriAl gives back as empty text for a date column.
        if (Deger.isNullOrEmpty() || Donusumler::VarMetin(Deger).trimmed().isEmpty())
            f->SetAsDateTime(TDateTime(0));
        return;
    }
    switch (bilgi.DataType) {
    case fbtString:
    case fbtWideString:
        // Text is cut to the column size, so 25 characters for a size of 20 lose the last 5.
        // Without a size, -1 makes QString::left return the whole text.
        f->SetAsString(Donusumler::VarMetin(Deger).left(bilgi.Size > 0 ? bilgi.Size : -1));
        break;
    case fbtCurrency:
    case fbtSmallCurrency:
        f->SetAsCurrency(VarPara(Deger));
        break;
    case fbtSmallint:
    case fbtInteger:
    case fbtWord:
        f->SetAsInteger(Donusumler::VarTamsayiMetinden(Deger));
        break;
    case fbtLargeint:
        f->SetAsLargeInt(VarInt64(Deger));
        break;
    case fbtDouble:
        f->SetAsFloat(double(VarTamsayi(Deger)));
        break;
    case fbtFloat:
        f->SetAsFloat(VarSayi(Deger));
        break;
    default:
        f->SetAsVariant(Deger);
        break;
    }
}

Currency ZIZTablo::GetPara(int32_t AlanNo) {
    if (AlanNo < 1)
        throw EVeriKatmaniHatasi(
            QStringLiteral("%1.Para komutu için alan numarası tanımlanmalıdır.").arg(Name));
    const TFirebirdFieldInfo bilgi = AlanNumarasiylaBul(GecerliTasarim(), fTabloAdi, AlanNo);
    // An unknown number gives a default Currency instead of an error.
    if (bilgi.Name.isEmpty()) return Currency();
    return FieldByName(bilgi.Name)->AsCurrency();
}

// ---- field facades ---------------------------------------------------------------------------

ZIZMurvaField* ZIZTablo::FieldByName2(const QString& FieldName) {
    // Names are normalised first, so different spellings of one column share a facade. The list
    // holds pointers, so a facade already handed out stays valid while the list grows; the facades
    // are freed with the table.
    const QString ad = MurvaAlanAdiBuyut(FieldName);
    for (auto it = fMurvaFieldList.rbegin(); it != fMurvaFieldList.rend(); ++it)
        if ((*it)->AlanAdi() == ad) return it->get();
    fMurvaFieldList.push_back(std::make_unique<ZIZMurvaField>(this, ad));
    return fMurvaFieldList.back().get();
}

bool ZIZTablo::FieldExist(const QString& FieldName) const {
    return GercekDataSet()->FindField(FieldName) != nullptr;
}

bool ZIZTablo::FieldExist(const QString& FieldName, int& FieldIndex) const {
    TField* f = GercekDataSet()->FindField(FieldName);
    // FieldIndex is left untouched when the field is missing, so the return value has to be tested
    // first.
    if (f) FieldIndex = f->Index();
    return f != nullptr;
}

void ZIZTablo::VeriAlanlariniHafizayaAl() {
    TDataSet* ds = GercekDataSet();
    // Every field that can be kept is kept; then the first one that could not is reported.
    QString hata;
    for (int i = 0; i < ds->FieldCount(); ++i) {
        const QString ad = ds->Fields()[i]->FieldName();
        try {
            // Makes the facade when there is none yet, so fields nobody has asked for are kept as
            // well.
            FieldByName2(ad)->HafizayaAl();
        } catch (const Exception& e) {
            if (hata.isEmpty())
                hata = QStringLiteral("\"%1\" alanının değeri hafızaya alınamadı: %2").arg(ad, e.message());
        }
    }
    if (!hata.isEmpty()) throw EVeriKatmaniHatasi(hata);
}

// ---- data source -----------------------------------------------------------------------------

void TVxBazDataSource::SetDataSet(TDataSet* Value) {
    // Controls are connected to the back-end that holds the rows, not to the table object in front
    // of it. The back-end is worked out at the moment of the call; another data set, or null, is
    // passed on unchanged.
    if (auto* t = dynamic_cast<ZIZTablo*>(Value)) Value = t->GercekDataSet();
    TDataSource::SetDataSet(Value);
}

} // namespace MurvaDB
