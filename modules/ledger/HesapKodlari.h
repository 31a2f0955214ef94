#pragma once
// Ledger account codes and the chart table HESAPPLANI: the code form (levels separated by single
// blanks, at most 20 characters), parents and sub-accounts, the in-memory order, and adding
// accounts to the chart of the open firm-year database.
#include <QHash>
#include <QString>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace HesapKodlari {

constexpr int HesapKoduUzunlugu = 20; // HESAPPLANI.KOD
constexpr int HesapAdiUzunlugu = 73;  // HESAPPLANI.ADI

// The name given to an account the ledger has to create without knowing its name.
QString TanimsizHesapAdi(); // "TANIMSIZ HESAP !"

// The code without its last level, the levels joined again by single blanks; empty for a code of
// one level (class, group or ledger account).
QString UstHesapKodu(const QString& Kod);

// True when Kod is a sub-account of UstKod: it begins with UstKod followed by a blank.
bool AltHesapMi(const QString& Kod, const QString& UstKod);

// Plain character-code order, so that a blank sorts before every digit (100 < 100 01 < 1000).
bool HesapKoduOnce(const QString& A, const QString& B);

// SQL condition on the column Alan that selects an account with all its sub-accounts, with the
// parameters :<Param> (the code) and :<Param>_ALT (the code and a blank, see AltHesapOneki).
// No pattern is built from the code, so "%" and "_" in a code match only themselves.
QString HesapVeAltHesaplariKosulu(const QString& Alan, const QString& Param);
QString AltHesapOneki(const QString& Kod);

// True when HESAPPLANI has an account with exactly this code.
bool HesapVarMi(const QString& Kod);

// Inserts an account (KOD cut to 20 characters, ADI to 73) and commits it. False when the insert
// fails; an account that another user created meanwhile also gives false (the code is unique).
bool HesapPlaninaEkle(const QString& Kod, const QString& Adi);

// Makes sure the chart has the code. Nothing for a blank code (false). A blank name or parent name
// becomes TanimsizHesapAdi(). When the code is missing and UstHesaplariOlustur is set, its missing
// parent levels are added from the nearest upwards until one exists (the nearest named UstHesapAdi,
// the higher ones TanimsizHesapAdi()); a failed insert stops the walk. Then the code itself is
// added with Adi; the result is whether that insert succeeded. False when the code exists.
// An account created by another user at the same moment counts as existing.
bool HesapKodlariniKontrolEt(const QString& Kod, const QString& Adi, bool UstHesaplariOlustur,
                             const QString& UstHesapAdi);

// The chart as one voucher build sees it: each code asked of the database once per build, in the
// build's transaction, and the accounts the build adds written in that transaction, so they are
// committed with the document's voucher or vanish with a save that fails.
class THesapPlani {
public:
    THesapPlani(fb::Database& Db, fb::Transaction& Tr) : fDb(Db), fTr(Tr) {}

    // True when the chart has exactly this code (cut to 20 characters).
    bool Var(const QString& Kod);
    // HesapKodlariniKontrolEt in the build's transaction. An account another user has added (or is
    // adding and commits) counts as existing; a lock that cannot be had reaches the caller, so the
    // whole save is done again.
    bool KontrolEt(const QString& Kod, const QString& Adi, bool UstHesaplariOlustur,
                   const QString& UstHesapAdi);
    // How many codes were asked of the database (each once).
    int OkumaSayisi() const { return fOkuma; }

private:
    bool Ekle(const QString& Kod, const QString& Adi);

    fb::Database& fDb;
    fb::Transaction& fTr;
    QHash<QString, bool> fKodlar;
    int fOkuma = 0;
};

} // namespace HesapKodlari
