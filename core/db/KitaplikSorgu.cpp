/*
 * Runs parameterised statements against the session's main database and keeps them prepared for
 * reuse. A TAnaSorgu borrows a statement from one shared pool by its exact text, attaches it to a
 * transaction, and on destruction hands the statement back and ends the transaction it owns. The
 * same pool holds the column names read from the system tables, from which other readers build
 * their select lists, and a generation number that tells cached texts when to rebuild. A query
 * goes through construction, ParametreVer, Calistir, then SatirVar and the column readers; a
 * writing one also needs Onayla before it is destroyed.
 */
#include "core/db/KitaplikSorgu.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikGizliDeger.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QHash>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Kitaplik {

namespace {

// The statements kept prepared for the main database, free ones by text, and the column lists
// read from it. A connection closed since (its statements were unprepared then) or another
// database starts everything afresh; the sentinel statement tells that without a round trip.
struct THazirKomutlar {
    fb::Database* db = nullptr;
    std::unique_ptr<fb::Statement> nobetci;
    // Raised by each Birak. The first Hazirla brings it to 1, so a TSutunluSql, which starts at 0,
    // builds its text at first use.
    uint64_t kusak = 0;
    struct TMetinOzeti {
        size_t operator()(const QString& s) const noexcept { return qHash(s); }
    };
    // A list for each text, because the same text can be running twice at once: the second Al
    // finds no free statement and makes another, and both end up here.
    std::unordered_map<QString, std::vector<std::unique_ptr<fb::Statement>>, TMetinOzeti> bos;
    // Counts the idle statements over all lists; those lent out are not included.
    int sayi = 0;
    QHash<QString, QSet<QString>> sutunlar;
    // The readers run on the main thread; a reader called from a worker still finds the pool whole.
    std::recursive_mutex kilit;

    // Enough for every reader text of the program; a caller with texts of its own cannot make it
    // grow without end.
    static constexpr int kEnCok = 256;

    // The pointer alone is not enough: the same Database object may have been closed and opened
    // again, which leaves the sentinel unprepared.
    bool Gecerli(fb::Database* d) const {
        return d == db && nobetci && nobetci->GetDatabase() == d && nobetci->Prepared();
    }
    // Drops idle statements only; one lent out belongs to its TAnaSorgu. The lock is recursive
    // because Al calls Hazirla, which calls this, each taking it again.
    void Birak() {
        std::lock_guard k(kilit);
        bos.clear();
        sayi = 0;
        sutunlar.clear();
        nobetci.reset();
        db = nullptr;
        ++kusak;
    }
    // Ties the pool to d, emptying it first if it belonged to another connection. db and nobetci
    // are set last, so a failed Prepare leaves the pool invalid and the next call tries again.
    void Hazirla(fb::Database* d) {
        std::lock_guard k(kilit);
        if (Gecerli(d)) return;
        Birak();
        fb::Transaction islem(d);
        islem.TRParams = fb::Transaction::ReadParams();
        auto st = std::make_unique<fb::Statement>(d, &islem);
        st->SetSQL(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS"
                                  " WHERE RDB$RELATION_NAME = :TABLO"));
        st->Prepare();
        // The sentinel outlives this local transaction, so it is detached before the transaction
        // ends.
        st->SetTransaction(nullptr);
        if (islem.InTransaction()) islem.Commit();
        nobetci = std::move(st);
        db = d;
    }
    // Gives the caller sole ownership of a statement with exactly this text; a difference of one
    // blank counts as another text. A new statement gets only its text here, and enters the pool
    // when Ver takes it back.
    std::unique_ptr<fb::Statement> Al(fb::Database* d, const QString& Sql) {
        std::lock_guard k(kilit);
        Hazirla(d);
        auto it = bos.find(Sql);
        if (it != bos.end() && !it->second.empty()) {
            std::unique_ptr<fb::Statement> st = std::move(it->second.back());
            it->second.pop_back();
            --sayi;
            if (st->GetDatabase() == d) return st;
        }
        auto st = std::make_unique<fb::Statement>(d);
        st->SetSQL(Sql);
        return st;
    }
    // Takes a statement back, or destroys it when it belongs to another connection, the pool has
    // been let go, or kEnCok statements are already idle.
    void Ver(std::unique_ptr<fb::Statement> St) {
        std::lock_guard k(kilit);
        if (!St || St->GetDatabase() != db || !db || sayi >= kEnCok) return;
        St->SetTransaction(nullptr);
        // Copied before the move, since St is empty afterwards.
        const QString sql = St->SQL();
        bos[sql].push_back(std::move(St));
        ++sayi;
    }
};

THazirKomutlar& HazirKomutlar() {
    static THazirKomutlar h;
    return h;
}

} // namespace

void HazirSorgulariBirak() {
    HazirKomutlar().Birak();
}

// Only reads the counter, without looking at the connection, so unlike BaglantiKusagi it neither
// needs an open database nor notices a new one by itself.
uint64_t HazirSorguKusagi() {
    THazirKomutlar& h = HazirKomutlar();
    std::lock_guard kilit(h.kilit);
    return h.kusak;
}

QString AnaVeritabaniYokMetni() {
    return QStringLiteral("Ana veritabanı tanımlı değil. Programa devam edilemez.");
}

// The database is checked before anything is created. The transaction is only configured here;
// Calistir starts it.
TAnaSorgu::TAnaSorgu(const QString& Sql, bool Yazma) : fYazma(Yazma) {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db) {
        MurvaDB::DuzMesaj(AnaVeritabaniYokMetni());
        throw EAnaVeritabaniYok(AnaVeritabaniYokMetni());
    }
    fIslem = std::make_unique<fb::Transaction>(db);
    fIslem->TRParams = Yazma ? fb::Transaction::WriteParams() : fb::Transaction::ReadParams();
    fKullanilan = fIslem.get();
    fKomut = HazirKomutlar().Al(db, Sql);
    fKomut->SetTransaction(fKullanilan);
}

// fIslem stays empty, so the destructor leaves the shared transaction to its owner. The database
// comes from the earlier statement rather than the session, so both are on the same connection.
TAnaSorgu::TAnaSorgu(const QString& Sql, TAnaSorgu& Onceki)
    : fKullanilan(Onceki.fKullanilan), fYazma(Onceki.fYazma) {
    fKomut = HazirKomutlar().Al(Onceki.fKomut->GetDatabase(), Sql);
    fKomut->SetTransaction(fKullanilan);
}

// The order matters: the cursor is closed before the statement goes back to the pool, and the
// statement is detached there before its transaction ends. A writing query that never reached
// Onayla is rolled back here.
TAnaSorgu::~TAnaSorgu() {
    try {
        if (fKomut && fKomut->Open()) fKomut->Close();
        HazirKomutlar().Ver(std::move(fKomut));
        fKomut.reset();
        if (fIslem && fIslem->InTransaction()) {
            if (fYazma)
                fIslem->Rollback();
            else
                fIslem->Commit();
        }
    } catch (...) {
        // Releasing must not throw; the transaction ends with its connection at the latest.
    }
}

// A name the text lacks raises an error instead of being ignored, so a mistyped parameter shows at
// the first call.
void TAnaSorgu::ParametreVer(const char* Ad, const Variant& Deger) {
    fb::Param* p = fKomut->ParamByName(QString::fromLatin1(Ad));
    if (!p)
        throw MurvaDB::EVeriKatmaniHatasi(
            QStringLiteral("Sorguda %1 parametresi yok.").arg(QString::fromLatin1(Ad)));
    p->SetAsVariant(Deger);
}

// The text is noted in the session before execution, so it is there even when the statement fails.
// EnsureStarted lets a query that shares a transaction join it when it is already running.
void TAnaSorgu::Calistir() {
    Kitaplik::Oturum().SonSQLMetni = fKomut->SQL();
    fKullanilan->EnsureStarted();
    fKomut->ExecQuery();
}

bool TAnaSorgu::SatirVar() const {
    return fKomut->Open() && !fKomut->Eof();
}

bool TAnaSorgu::Sonraki() {
    return fKomut->Next();
}

// Commits the transaction in use, so on a query built from another one this ends the transaction
// for both.
void TAnaSorgu::Onayla() {
    if (fKullanilan->InTransaction()) fKullanilan->Commit();
}

fb::Field* TAnaSorgu::Alan(const char* Ad) const {
    return fKomut->FieldByName(QString::fromLatin1(Ad));
}

// A missing column and a Null both become a Null variant; the number readers below build on this
// and leave the conversion to Donusumler.
Variant TAnaSorgu::Deger(const char* Ad) const {
    fb::Field* f = Alan(Ad);
    if (!f || f->IsNull()) return Variant::null();
    return f->AsVariant();
}

QString TAnaSorgu::Metin(const char* Ad) const {
    fb::Field* f = Alan(Ad);
    if (!f || f->IsNull()) return QString();
    return f->AsString();
}

int32_t TAnaSorgu::Tamsayi(const char* Ad) const {
    return Donusumler::VarTamsayiDef(Deger(Ad));
}

Currency TAnaSorgu::Para(const char* Ad) const {
    return Donusumler::VarParaDef(Deger(Ad));
}

double TAnaSorgu::Ondalik(const char* Ad) const {
    return Donusumler::VarDoubleDef(Deger(Ad));
}

TDateTime TAnaSorgu::Tarih(const char* Ad) const {
    fb::Field* f = Alan(Ad);
    if (!f || f->IsNull()) return TDateTime();
    try {
        return f->AsDateTime();
    } catch (const Exception&) {
        return TDateTime();
    }
}

// With keys 3, 7 and 9 and Anahtar 7, Sonraki selects keys above 7 ascending and gives 9;
// otherwise it selects those below 7 descending and gives 3. Anahtar itself need not exist.
int KomsuKayitAnahtari(const QString& Tablo, const QString& AnahtarAlan, int Anahtar, bool Sonraki) {
    const QString sql = QStringLiteral("SELECT FIRST 1 %1 FROM %2 WHERE %1 %3 :ANAHTAR ORDER BY %1 %4")
                            .arg(AnahtarAlan, Tablo, Sonraki ? QStringLiteral(">") : QStringLiteral("<"),
                                 Sonraki ? QStringLiteral("ASC") : QStringLiteral("DESC"));
    auto q = AnaSorguCalistir(sql, {{"ANAHTAR", Variant(Anahtar)}});
    return q->SatirVar() ? q->Tamsayi(AnahtarAlan.toLatin1().constData()) : 0;
}

// If binding or execution throws, s is destroyed on the way out and releases its statement and
// transaction.
std::unique_ptr<TAnaSorgu> AnaSorguCalistir(const QString& Sql, TSorguParametreleri Parametreler,
                                            bool Yazma) {
    auto s = std::make_unique<TAnaSorgu>(Sql, Yazma);
    for (const auto& [ad, deger] : Parametreler)
        s->ParametreVer(ad, deger);
    s->Calistir();
    return s;
}

void AnaSorguSerbest(std::unique_ptr<TAnaSorgu>& Sorgu) {
    Sorgu.reset();
}

namespace Ic {

fb::Database& AnaVeritabaniGerekli() {
    if (!Kitaplik::Oturum().FirmaVeritabani) {
        MurvaDB::DuzMesaj(AnaVeritabaniYokMetni());
        throw EAnaVeritabaniYok(AnaVeritabaniYokMetni());
    }
    return *Kitaplik::Oturum().FirmaVeritabani;
}

// Callers must test for nullptr before SatirVar. Ek is joined with a plain AND, so a condition
// containing OR has to bring its own parentheses.
std::unique_ptr<TAnaSorgu> KayitSorgusu(const char* Tablo, const char* Sutun, bool TamsayiSutun,
                                        const QString& Anahtar, const QString& Ek,
                                        TSorguParametreleri EkParametreler) {
    Variant deger(Anahtar);
    if (TamsayiSutun) {
        int32_t sayi = 0;
        // "12" is bound as the integer 12; "12a" or a number too large for int ends here without a
        // query.
        if (!AnahtarTamsayi(Anahtar, sayi)) return nullptr;
        deger = Variant(int(sayi));
    }
    auto s = std::make_unique<TAnaSorgu>(QStringLiteral("SELECT FIRST 1 * FROM %1 WHERE %2 = :ANAHTAR%3")
                                             .arg(QString::fromLatin1(Tablo), QString::fromLatin1(Sutun),
                                                  Ek.isEmpty() ? QString() : QStringLiteral(" AND ") + Ek),
                                         false);
    s->ParametreVer("ANAHTAR", deger);
    for (const auto& [ad, d] : EkParametreler)
        s->ParametreVer(ad, d);
    s->Calistir();
    return s;
}

// The lock is held throughout, because the sentinel statement that reads the catalogue is shared.
// An unknown table gives an empty set, which is kept like any other until the pool is let go.
QSet<QString> TabloSutunlari(const QString& Tablo) {
    THazirKomutlar& h = HazirKomutlar();
    std::lock_guard kilit(h.kilit);
    fb::Database& db = AnaVeritabaniGerekli();
    h.Hazirla(&db);
    auto it = h.sutunlar.constFind(Tablo);
    if (it != h.sutunlar.constEnd()) return *it;
    QSet<QString> sutunlar;
    fb::Transaction islem(&db);
    islem.TRParams = fb::Transaction::ReadParams();
    h.nobetci->SetTransaction(&islem);
    h.nobetci->ParamByName(QStringLiteral("TABLO"))->SetAsString(Tablo);
    for (h.nobetci->ExecQuery(); !h.nobetci->Eof(); h.nobetci->Next())
        sutunlar.insert(h.nobetci->Fields(0)->AsString());
    h.nobetci->Close();
    h.nobetci->SetTransaction(nullptr);
    islem.Commit();
    return *h.sutunlar.insert(Tablo, sutunlar);
}

// Runs Hazirla first, so a replaced or reopened connection raises the number before it is
// returned.
uint64_t BaglantiKusagi() {
    THazirKomutlar& h = HazirKomutlar();
    std::lock_guard kilit(h.kilit);
    h.Hazirla(&AnaVeritabaniGerekli());
    return h.kusak;
}

// The comparison is case-sensitive, so Istenen must spell the names as the catalogue does.
QString VarOlanSutunlar(const QString& Tablo, std::initializer_list<const char*> Istenen,
                        const QString& Onek) {
    const QSet<QString> var = TabloSutunlari(Tablo);
    QStringList secilen;
    for (const char* ad : Istenen) {
        const QString s = QString::fromLatin1(ad);
        if (var.contains(s)) secilen << Onek + s;
    }
    return secilen.join(QStringLiteral(", "));
}

QString AnahtarMetni(const Variant& Anahtar) {
    if (Anahtar.isNull() || Anahtar.isEmpty()) return QString();
    return Donusumler::VarMetin(Anahtar).trimmed();
}

// Sonuc is left unchanged when the text is no whole number.
bool AnahtarTamsayi(const QString& Anahtar, int32_t& Sonuc) {
    bool tamam = false;
    const int v = Anahtar.trimmed().toInt(&tamam);
    if (tamam) Sonuc = v;
    return tamam;
}

bool TamT(const QString& Metin) {
    return Metin == QStringLiteral("T");
}

// The select behind Sorgu must include ID, which the update uses to find the row. The protected
// form is returned whether or not it could be stored.
QString GizliSutun(const TAnaSorgu& Sorgu, const char* Tablo, const char* Sutun) {
    const QString saklanan = Sorgu.Metin(Sutun);
    bool degisti = false;
    const QString korunan = GizliDegerKoru(saklanan, degisti);
    if (!degisti) return korunan;
    try {
        // Only while the column still holds the value read: a password changed meanwhile stays.
        auto y = AnaSorguCalistir(
            QStringLiteral("UPDATE %1 SET %2 = :YENI WHERE ID = :ID AND %2 = :ESKI")
                .arg(QString::fromLatin1(Tablo), QString::fromLatin1(Sutun)),
            {{"YENI", Variant(korunan)}, {"ID", Sorgu.Deger("ID")}, {"ESKI", Variant(saklanan)}}, true);
        y->Onayla();
    } catch (const fb::FbError& e) {
        // Only lock and update conflicts are passed over, since a later read can store the value;
        // other database errors go on to the caller.
        if (!(e.HasCode(fb::gds::LockConflict) || e.HasCode(fb::gds::Deadlock) ||
              e.HasCode(fb::gds::UpdateConflict)))
            throw;
    }
    return korunan;
}

} // namespace Ic

} // namespace Kitaplik
