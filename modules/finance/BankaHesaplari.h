#pragma once
// The firm's bank accounts (BANKALAR) as their card, picker and lists keep them, and the register
// of bank names (BANKA_LISTE) their bank field picks from. Balances are never stored: they are the
// sums of the account's bank rows (TABLO_KODU 5) of documents that are not deleted.
#include "modules/finance/HesapKartlari.h"
#include "platform/types/Currency.h"

#include <QString>
#include <QStringList>

namespace fb {
class Database;
}

namespace BankaHesaplari {

// The card's columns, and the rows that carry an account's code.
const HesapKartlari::TKartTanimi& BankaTanimi();

// The account kinds' short texts in the picker (0 to 6).
QString HesapTipiKisaMetni(int Tur);

// The picker's statement over every column of BANKALAR: the accounts in use, by bank name in
// Turkish order; with Aranan those whose code or bank name holds the first 10 characters of
// :ARANAN10, account number the first 40 (:ARANAN40), account name the first 100 (:ARANAN100);
// with TurSinirli only the kind :HESAP_TIPI; Sinir > 0 the first Sinir rows.
QStringList SecimSorgusu(bool Aranan, bool TurSinirli, int Sinir);
// The three search parameters' values of a typed text.
QString AramaParcasi(const QString& Aranan, int Uzunluk);

struct TBakiye {
    bool HareketVar = false;
    Currency Bakiye, DovizBakiye; // local and currency: debit above 0 less credit above 0
};
// The live balance of one account, from its own rows through the index on the code.
TBakiye BankaBakiyesi(fb::Database& Db, const QString& Kod);

// ---- bank names

// Whether a bank of the short name is registered.
bool BankaAdiVar(fb::Database& Db, const QString& KisaAdi);
// The list's statement: every name, or with Aranan those holding :ARANAN in their short name.
QStringList BankaAdlariSorgusu(bool Aranan);

enum TBankaAdiSonucu { baKaydedildi, baEksik, baVar };
// Writes a bank name (ID below 0: a new one, its id given back). A new short name that is
// registered already is refused; the short name is kept in Turkish capitals.
TBankaAdiSonucu BankaAdiKaydet(fb::Database& Db, int& ID, const QString& KisaAdi, const QString& Unvani);
void BankaAdiSil(fb::Database& Db, int ID);
// The program's own list of banks, where the register lacks them.
void BankaListesiOlustur(fb::Database& Db);

} // namespace BankaHesaplari
