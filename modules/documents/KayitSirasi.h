#pragma once
// A workstation's turn at one document, and at a number series, for a save, a delete or a voucher
// rebuild: workstations working on the same document queue up behind each other instead of racing.
// The turn is a lock on a GNL_NUMARALAR row that no save writes, held by a transaction of its own
// that is rolled back when the turn ends, after the work has committed. A waiter goes on as soon as
// the holder is done, without an update conflict and without starting its work again. The engine
// wakes the waiters in the order they came; it promises no stricter order than that.
#include "modules/common/KayitIslemi.h"

#include <QString>
#include <memory>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace OrtakIslemler {

// The rows that stand for documents: one per id modulo the count. Documents that share a row take
// turns too, each for the length of one save.
constexpr int BelgeSirasiAlani = 10000;
constexpr int BelgeSirasiSayisi = 1000;

class TKayitSirasi {
public:
    TKayitSirasi(fb::Database& Db, int BeklemeSuresiMs);
    ~TKayitSirasi(); // ends the turn
    TKayitSirasi(const TKayitSirasi&) = delete;
    TKayitSirasi& operator=(const TKayitSirasi&) = delete;

    // Waits for the turn at the document, up to the wait time for each workstation ahead;
    // EBelgeMesgul past it. Take the document's turn before its series'.
    void BelgeSirasiAl(int IslemID);
    // The same for a number series (a series lock area of the numbering).
    void SeriSirasiAl(int Alan);
    // Ends the turn: the next workstation goes on. After the work's commit or rollback.
    void Birak();

private:
    void AlanKilitle(int Alan, const QString& Mesaj);

    fb::Database& fDb;
    int fBeklemeSuresiMs;
    std::unique_ptr<fb::Transaction> fTr;
};

} // namespace OrtakIslemler
