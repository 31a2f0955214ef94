#pragma once
// One statement of the shared routines: in the caller's transaction, or in a short one of its own,
// optionally taken from a pool of statements kept prepared between saves.
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace fb {
class Database;
} // namespace fb

namespace OrtakIslemler {

// Runs `Sql` in the caller's transaction, or when none is given in a short read-committed transaction
// of its own that is committed afterwards. The text is recorded as the data layer's last SQL text.
class TSorguKapsami {
public:
    // Statements kept prepared between saves: while a pool's scope lives, a TSorguKapsami in a
    // caller's transaction takes its statement from the pool (one per database and text) and moves
    // it to that transaction, instead of preparing and freeing one each time. One scope at a time.
    class THavuz {
    public:
        THavuz();
        ~THavuz();
        THavuz(const THavuz&) = delete;
        THavuz& operator=(const THavuz&) = delete;
        fb::Statement& Komut(fb::Database& Db, fb::Transaction& Tr, const QString& Sql);

    private:
        struct TIc;
        std::unique_ptr<TIc> d;
    };
    class THavuzKapsami {
    public:
        explicit THavuzKapsami(THavuz& Havuz);
        ~THavuzKapsami();
        THavuzKapsami(const THavuzKapsami&) = delete;
        THavuzKapsami& operator=(const THavuzKapsami&) = delete;

    private:
        THavuz* fOnceki;
    };

    // A read transaction of its own for one reading (a listing, a report, a preparation): started at
    // once with the read parameters, a statement bound to it, committed when the reading is done.
    struct TOkuma {
        explicit TOkuma(fb::Database& Db);
        ~TOkuma();
        TOkuma(const TOkuma&) = delete;
        TOkuma& operator=(const TOkuma&) = delete;
        fb::Transaction Tr;
        fb::Statement Q;
    };

    // A write transaction of its own for one save: started at once with the write parameters, or
    // the ones given, and committed by Onayla when the work is done. What was not committed when the
    // scope ends (the work threw, or returned early) is rolled back; the work's own error goes on.
    struct TYazma {
        explicit TYazma(fb::Database& Db, const QStringList& Parametreler = fb::Transaction::WriteParams());
        ~TYazma();
        TYazma(const TYazma&) = delete;
        TYazma& operator=(const TYazma&) = delete;
        void Onayla() { Tr.Commit(); }
        fb::Transaction Tr;
    };

    TSorguKapsami(fb::Database& Db, fb::Transaction* Tr, const QString& Sql);
    ~TSorguKapsami();
    TSorguKapsami(const TSorguKapsami&) = delete;
    TSorguKapsami& operator=(const TSorguKapsami&) = delete;

    fb::Statement& St() { return *fSt; }
    // Prepares (when needed) and runs; a select is left on its first row.
    void Calistir();
    // Ends the private transaction (commits); nothing for the caller's.
    void Bitir();

private:
    std::unique_ptr<fb::Transaction> fKendi;
    std::unique_ptr<fb::Statement> fSahip;
    fb::Statement* fSt = nullptr;
};

// Hands every row of Sql (with the parameters Bagla sets, when given) to Satir, in one read
// transaction of its own.
void SatirlariOku(fb::Database& Db, const QString& Sql, const std::function<void(fb::Statement&)>& Bagla,
                  const std::function<void(fb::Statement&)>& Satir);

// Whether Sql, a select with the one text parameter Parametre, gives a row for Deger in the
// transaction Tr.
bool ParametreliSatirVar(fb::Database& Db, fb::Transaction& Tr, const QString& Sql, const QString& Parametre,
                         const QString& Deger);
// The same for the parameter KOD.
bool KodluSatirVar(fb::Database& Db, fb::Transaction& Tr, const QString& Sql, const QString& Kod);

// A statement of Sql bound to the transaction, the text recorded as the data layer's last SQL text.
std::unique_ptr<fb::Statement> YeniKomut(fb::Database& Db, fb::Transaction& Tr, const QString& Sql);

} // namespace OrtakIslemler
