#pragma once
// The one way the master-record readers reach the open firm-year database: each call runs its
// own statement in a transaction of its own, so a reader can be called in the middle of a
// screen's work without touching that screen's data sets or transactions. Values are always
// bound as parameters.
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <utility>

namespace fb {
class Database;
class Field;
class Statement;
class Transaction;
} // namespace fb

namespace Kitaplik {

// No firm-year database is open: the reader cannot run. Raised instead of ending the program,
// so the caller (and the user's unsaved work) survives.
class EAnaVeritabaniYok : public MurvaDB::EVeriKatmaniHatasi {
public:
    using MurvaDB::EVeriKatmaniHatasi::EVeriKatmaniHatasi;
};

using TSorguParametreleri = std::initializer_list<std::pair<const char*, Variant>>;

// One reader statement with its private transaction. The destructor releases both (a still
// active transaction is committed when it only read, rolled back otherwise). The statement itself
// stays prepared for the connection's life: the next query with the same text takes it again
// instead of preparing one more.
class TAnaSorgu {
public:
    TAnaSorgu(const QString& Sql, bool Yazma);
    // In the transaction of Onceki, which must outlive it: a reader's second select sees what its
    // first saw and costs no transaction of its own.
    TAnaSorgu(const QString& Sql, TAnaSorgu& Onceki);
    ~TAnaSorgu();
    TAnaSorgu(const TAnaSorgu&) = delete;
    TAnaSorgu& operator=(const TAnaSorgu&) = delete;

    void ParametreVer(const char* Ad, const Variant& Deger);
    void Calistir();
    bool SatirVar() const; // the select returned a (current) row
    bool Sonraki();
    void Onayla(); // commits a writing statement
    fb::Statement& Komut() { return *fKomut; }

    // Column readers of the current row: a missing column or Null gives the empty value, a
    // value that does not convert gives 0 (never an error).
    QString Metin(const char* Alan) const;
    int32_t Tamsayi(const char* Alan) const;
    Currency Para(const char* Alan) const;
    double Ondalik(const char* Alan) const;
    TDateTime Tarih(const char* Alan) const;
    Variant Deger(const char* Alan) const;
    fb::Field* Alan(const char* Alan) const; // nullptr when the statement has no such column

private:
    std::unique_ptr<fb::Transaction> fIslem; // its own; none when it runs in another's
    fb::Transaction* fKullanilan = nullptr;  // the one it runs in
    std::unique_ptr<fb::Statement> fKomut;
    bool fYazma;
};

// Lets go of the statements kept prepared for the main database (before its tables change
// under the same connection, and when the firm-year closes); the next queries prepare afresh.
void HazirSorgulariBirak();
// Changes each time the kept statements are let go (HazirSorgulariBirak, a new main connection):
// statements an engine keeps prepared for a connection of its own are let go with them.
uint64_t HazirSorguKusagi();

// Runs Sql (":NAME" parameters from Parametreler) on Kitaplik::Oturum().FirmaVeritabani in a read-committed,
// read-only transaction of its own (Yazma: a writing one, committed by Onayla). Without a main
// database the plain message hook gets the standard text and EAnaVeritabaniYok is raised; no
// statement runs. A database error reaches the caller; the query is released first.
std::unique_ptr<TAnaSorgu> AnaSorguCalistir(const QString& Sql, TSorguParametreleri Parametreler = {},
                                            bool Yazma = false);
// Closes the query and ends its transaction; a missing query is ignored.
void AnaSorguSerbest(std::unique_ptr<TAnaSorgu>& Sorgu);

// The key of the record before or after Anahtar in the key's order on the main database (0 when
// there is none). The names are a card's declared table and key, never typed text.
int KomsuKayitAnahtari(const QString& Tablo, const QString& AnahtarAlan, int Anahtar, bool Sonraki);

// The text with "Ana veritabanı tanımlı değil. Programa devam edilemez."
QString AnaVeritabaniYokMetni();

namespace Ic {
// The main database; without one, as AnaSorguCalistir: message and EAnaVeritabaniYok.
fb::Database& AnaVeritabaniGerekli();
// "SELECT FIRST 1 * FROM Tablo WHERE Sutun = :ANAHTAR" plus Ek (more conditions with their
// parameters). A key of an integer column that is no whole number gives nullptr (not found).
std::unique_ptr<TAnaSorgu> KayitSorgusu(const char* Tablo, const char* Sutun, bool TamsayiSutun,
                                        const QString& Anahtar, const QString& Ek = QString(),
                                        TSorguParametreleri EkParametreler = {});
// The column names (upper case) the table has in the main database, read once per connection.
QSet<QString> TabloSutunlari(const QString& Tablo);
// Changes whenever the readers see a new connection (the main database replaced, closed and
// opened again) or HazirSorgulariBirak ran: texts built from TabloSutunlari are built again.
uint64_t BaglantiKusagi();
// "A.X, A.Y, …" (Onek "A.") of the names in Istenen that the table has, in that order; empty
// when it has none of them.
QString VarOlanSutunlar(const QString& Tablo, std::initializer_list<const char*> Istenen,
                        const QString& Onek = QString());
// A reader's SQL text built from the columns its tables have (TabloSutunlari): built at the first
// use on each connection and kept until the next.
class TSutunluSql {
public:
    explicit TSutunluSql(std::function<QString()> Uret) : fUret(std::move(Uret)) {}
    QString Metin() {
        std::lock_guard kilit(fKilit);
        const uint64_t k = BaglantiKusagi();
        if (k != fKusak || fMetin.isEmpty()) {
            fMetin = fUret();
            fKusak = BaglantiKusagi();
        }
        return fMetin;
    }

private:
    std::function<QString()> fUret;
    QString fMetin;
    uint64_t fKusak = 0;
    std::mutex fKilit;
};
// The key of a reader: trimmed text form; empty for Null, Empty and blank keys.
QString AnahtarMetni(const Variant& Anahtar);
// A key compared with an integer column: the whole number, or nothing when the text is none.
bool AnahtarTamsayi(const QString& Anahtar, int32_t& Sonuc);
// "T" exactly.
bool TamT(const QString& Metin);
// The password column `Sutun` of the current row of `Sorgu` (a row of `Tablo` with its ID) in
// protected form. A value still in clear is stored back protected in a short transaction of its
// own; a row another user holds is left for a later read. Tablo and Sutun are the program's names.
QString GizliSutun(const TAnaSorgu& Sorgu, const char* Tablo, const char* Sutun);
} // namespace Ic

} // namespace Kitaplik
