#pragma once
// The reconciliation records of an account for the working year: one row per month end with the
// balance the holder confirmed (debit positive, credit negative), beside the balance in the books
// at that date and the difference. Current accounts (kind 0) and bank accounts (kind 1) keep
// theirs in MUTABAKAT; the year's rows are replaced as a whole in one transaction.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace Mutabakatlar {

enum THesapTipi { mhCari = 0, mhBanka = 1 };
enum TDurum { mdGirildi = 1, mdGirilmedi = 2 };

struct TMutabakatSatiri {
    TDateTime Tarih;  // the month's last day
    Currency Tutar;   // the reconciled amount; zero shows empty
    QString Aciklama; // at most AciklamaUzunlugu characters
    int Durum = mdGirilmedi;
    bool BakiyeVar = false; // the balance and the difference are filled for stored rows
    Currency Bakiye, Fark;
};

inline constexpr int AciklamaUzunlugu = 30;

// The twelve month ends of the year (February of a year divisible by 4 with 29 days).
std::vector<TDateTime> AySonlari(int Yil);
// The twelve rows with the stored amounts, notes and states, and for each stored row the balance
// in the books at its date and the difference (balance minus amount).
std::vector<TMutabakatSatiri> MutabakatlariYukle(fb::Database& Db, const QString& Kod, int HesapTipi,
                                                 int Yil);
// The balance of the account at the date: in its currency when it is followed in one.
Currency HesapBakiyesi(fb::Database& Db, const QString& Kod, int HesapTipi, TDateTime Tarih);
// Replaces the year's rows of the account with the given ones, in one transaction: an error rolls
// all of it back and reaches the caller. Notes are cut to the column's length.
void MutabakatlariKaydet(fb::Database& Db, const QString& Kod, int HesapTipi, int Yil,
                         const std::vector<TMutabakatSatiri>& Satirlar);
// The state an edited amount's text gives.
int TutarDurumu(const QString& TutarMetni);
// "Mutabakat Girildi", "Girilmedi".
QString DurumMetni(int Durum);

inline const QString Baslik = QStringLiteral("MUTABAKATLAR");
inline const QString NotMetni = QStringLiteral("NOT: ALACAK Bakiyesi için değerlerinizi eksi olarak giriş "
                                               "yapınız. Örneğin:  -250,10  BORÇ bakiyeleri ise "
                                               "normal giriş yapınız.");

} // namespace Mutabakatlar
