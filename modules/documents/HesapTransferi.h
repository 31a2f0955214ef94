#pragma once
// Moving every transaction of one account onto another of the same kind (merging duplicate
// cards): the account code and its ledger code are rewritten on the document rows, in one
// transaction. Cards, balances and journal vouchers are left as they are.
#include "platform/types/Exception.h"

#include <QString>
#include <optional>

namespace fb {
class Database;
}

namespace HesapTransferi {

// The account kinds of the transfer, in the order of the screen's list.
enum THesapTipi { htCari = 0, htKasa = 1, htBanka = 2, htStok = 3, htGider = 4, htGelir = 5 };

// A card as the transfer needs it: its name as the screen shows it and its ledger codes.
struct THesapBilgisi {
    QString Kodu, Adi;
    QString MuhasebeKodu;                        // current account, cash, bank, expense, income
    QString MuhasebeKoduAlis, MuhasebeKoduSatis; // stock: purchase and sales
};

// The card of the kind by its code (the program's record readers); none for a blank code, an
// unknown kind or a code that names no card.
std::optional<THesapBilgisi> HesapOku(int Tip, const QString& Kod);

// A transfer that cannot be done: the text says why.
class EHesapTransferiHatasi : public Exception {
public:
    using Exception::Exception;
};

// Moves the rows of Kaynak to Hedef. Both codes must name cards of the kind and differ; otherwise
// EHesapTransferiHatasi and nothing changes. All statements run in one transaction, committed
// together; any error rolls them all back. Returns the number of rows rewritten.
int HesapTransferiYap(fb::Database& Db, int Tip, const QString& Kaynak, const QString& Hedef);

} // namespace HesapTransferi
