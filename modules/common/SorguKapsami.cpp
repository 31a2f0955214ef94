/*
 * Runs single SQL statements with their transaction handled by scope objects, so that leaving a
 * block by return or exception also ends what it started. A TSorguKapsami works in the caller's
 * transaction or, given none, starts a read transaction of its own; with a caller's transaction
 * and an active pool it borrows a prepared statement instead of creating one. Its order of use is
 * construction, parameters through St, Calistir, reading, then Bitir. TOkuma and TYazma each own
 * one transaction, and the free functions cover the common readings.
 */
#include "modules/common/SorguKapsami.h"

#include "core/lib/KitaplikOturum.h"
#include "modules/common/IlkSatir.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QHash>
#include <QPair>

namespace OrtakIslemler {

namespace {
// Returns a reference to the pointer, so the scope class can both read and replace it. There is
// one for the whole program, not one per thread, and it is null while no scope lives.
TSorguKapsami::THavuz*& EtkinHavuz() {
    static TSorguKapsami::THavuz* h = nullptr;
    return h;
}
} // namespace

struct TSorguKapsami::THavuz::TIc {
    QHash<QPair<fb::Database*, QString>, std::shared_ptr<fb::Statement>> Komutlar;
};

TSorguKapsami::THavuz::THavuz() : d(std::make_unique<TIc>()) {}
// Defined here because the unique_ptr can destroy TIc only where that type is complete.
TSorguKapsami::THavuz::~THavuz() = default;

fb::Statement& TSorguKapsami::THavuz::Komut(fb::Database& Db, fb::Transaction& Tr, const QString& Sql) {
    // Database and exact text form the key, so texts differing by one space get two statements.
    // Two users of the same text share one statement, so the first must be done before the second
    // starts.
    std::shared_ptr<fb::Statement>& st = d->Komutlar[qMakePair(&Db, Sql)];
    if (!st) {
        st = std::make_shared<fb::Statement>(&Db, &Tr);
        st->SetSQL(Sql);
    }
    // A retried save's new transaction may sit where the old one was: always bind afresh.
    st->SetTransaction(nullptr);
    st->SetTransaction(&Tr);
    return *st;
}

TSorguKapsami::THavuzKapsami::THavuzKapsami(THavuz& Havuz) : fOnceki(EtkinHavuz()) {
    EtkinHavuz() = &Havuz;
}

TSorguKapsami::THavuzKapsami::~THavuzKapsami() {
    // Puts back the pool found at construction, so nested scopes must end in reverse order.
    EtkinHavuz() = fOnceki;
}

// Q is built on Tr, which is declared first; destruction runs the other way, so the statement goes
// before its transaction.
TSorguKapsami::TOkuma::TOkuma(fb::Database& Db) : Tr(&Db), Q(&Db, &Tr) {
    Tr.TRParams = fb::Transaction::ReadParams();
    Tr.StartTransaction();
}

TSorguKapsami::TOkuma::~TOkuma() {
    // A reading keeps nothing: when its end cannot be made (the connection was cut), it ends quietly
    // instead of stopping the program from a destructor.
    try {
        Q.Close();
        if (Tr.InTransaction()) Tr.Commit();
    } catch (...) {
        try {
            if (Tr.InTransaction()) Tr.Rollback();
        } catch (...) {
        }
    }
}

TSorguKapsami::TYazma::TYazma(fb::Database& Db, const QStringList& Parametreler) : Tr(&Db) {
    Tr.TRParams = Parametreler;
    Tr.StartTransaction();
}

TSorguKapsami::TYazma::~TYazma() {
    try {
        // After Onayla there is no open transaction left, so this acts only on unfinished work.
        if (Tr.InTransaction()) Tr.Rollback();
    } catch (...) {
        // the transaction's own end releases it; the error that brought us here is the one to report
    }
}

namespace {
// Sql in the reading's statement, with the parameters Bagla sets (when given), run.
void OkumayiCalistir(TSorguKapsami::TOkuma& o, const QString& Sql,
                     const std::function<void(fb::Statement&)>& Bagla) {
    // The text comes first because the parameters Bagla sets are those named in it.
    o.Q.SetSQL(Sql);
    if (Bagla) Bagla(o.Q);
    o.Q.ExecQuery();
}
} // namespace

void SatirlariOku(fb::Database& Db, const QString& Sql, const std::function<void(fb::Statement&)>& Bagla,
                  const std::function<void(fb::Statement&)>& Satir) {
    TSorguKapsami::TOkuma o(Db);
    OkumayiCalistir(o, Sql, Bagla);
    while (!o.Q.Eof()) {
        Satir(o.Q);
        o.Q.Next();
    }
}

bool IlkSatiriOku(fb::Database& Db, const QString& Sql, const std::function<void(fb::Statement&)>& Bagla,
                  const std::function<void(fb::Statement&)>& Satir) {
    TSorguKapsami::TOkuma o(Db);
    OkumayiCalistir(o, Sql, Bagla);
    if (o.Q.Eof()) return false;
    // Satir may be empty when only existence matters. The reading ends on return, so it must copy
    // out what it needs.
    if (Satir) Satir(o.Q);
    return true;
}

TSorguKapsami::TSorguKapsami(fb::Database& Db, fb::Transaction* Tr, const QString& Sql) {
    // fSahip stays null on this path, which is how the destructor recognises a borrowed statement.
    if (Tr && EtkinHavuz()) {
        fSt = &EtkinHavuz()->Komut(Db, *Tr, Sql);
        return;
    }
    if (!Tr) {
        fKendi = std::make_unique<fb::Transaction>(&Db);
        fKendi->TRParams = fb::Transaction::ReadParams();
        fKendi->StartTransaction();
        Tr = fKendi.get();
    }
    fSahip = std::make_unique<fb::Statement>(&Db, Tr);
    fSahip->SetSQL(Sql);
    fSt = fSahip.get();
}

TSorguKapsami::~TSorguKapsami() {
    if (!fSahip) {
        fSt->Close(); // stays prepared in its pool
        return;
    }
    // The statement is freed before its transaction ends. A private transaction that Bitir did not
    // commit is then rolled back.
    fSahip.reset();
    try {
        if (fKendi && fKendi->InTransaction()) fKendi->Rollback();
    } catch (...) {
        // a cut connection has ended the transaction already
    }
}

void TSorguKapsami::Calistir() {
    // Recorded before the run, so the text is also there when the statement fails.
    Kitaplik::Oturum().SonSQLMetni = fSt->SQL();
    fSt->ExecQuery();
}

void TSorguKapsami::Bitir() {
    fSt->Close();
    if (fKendi && fKendi->InTransaction()) fKendi->Commit();
}

bool ParametreliSatirVar(fb::Database& Db, fb::Transaction& Tr, const QString& Sql, const QString& Parametre,
                         const QString& Deger) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(Sql);
    q.ParamByName(Parametre)->SetAsString(Deger);
    q.ExecQuery();
    // Eof has to be read before Close ends the result.
    const bool var = !q.Eof();
    q.Close();
    return var;
}

bool KodluSatirVar(fb::Database& Db, fb::Transaction& Tr, const QString& Sql, const QString& Kod) {
    return ParametreliSatirVar(Db, Tr, Sql, QStringLiteral("KOD"), Kod);
}

std::unique_ptr<fb::Statement> YeniKomut(fb::Database& Db, fb::Transaction& Tr, const QString& Sql) {
    auto st = std::make_unique<fb::Statement>(&Db, &Tr);
    st->SetSQL(Sql);
    // The text is recorded on creation; running the statement is left to the caller.
    Kitaplik::Oturum().SonSQLMetni = Sql;
    return st;
}

} // namespace OrtakIslemler
