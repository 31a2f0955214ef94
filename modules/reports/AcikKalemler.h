#pragma once
// The open items of a current account and the closing links between its documents and payments.
// Documents and payments are the account's movement rows (ISLEMLER, TABLO_KODU 1, not of a deleted
// document) on opposite sides, chosen by the account type; a link of CARI_KAPATMA says how much of
// one payment row settles one document row, and what the links leave is the row's open amount.
// Every write here commits at once.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <functional>
#include <vector>

namespace fb {
class Database;
}

namespace AcikKalemler {

// HESAPYONU: the side of the movement row that holds the amount.
enum THesapYonu : int { hyYok = 0, hyBorc = 1, hyAlacak = 2 };

struct TYonler {
    int Belgeler = hyYok;
    int Odemeler = hyYok;
};
// Buyers and the like keep their documents on the debit side, vendors, staff and "DİĞER" on the
// credit side; an unknown type has no side.
TYonler HesapTipiYonleri(int HesapTipi);

// The account types in the order the type selectors list them: (caption, value).
struct THesapTipiSecenegi {
    const char16_t* Baslik;
    int Deger;
};
const std::vector<THesapTipiSecenegi>& HesapTipiSecenekleri();

struct TAcikKalem {
    int ID = 0;       // the movement row
    int ISLEM_ID = 0; // its document
    TDateTime TARIH, VADE;
    QString BELGE_NO;
    int ISLEM_KODU = 0;
    Currency TUTAR;
    bool KapananVar = false; // KAPANAN_TUTAR is null without links
    Currency KAPANAN_TUTAR, KALAN_TUTAR;
};

// The documents (Odemeler false) or payments of the account on side HesapYonu, by due date; only
// the open ones unless Kapananlar. An empty code lists nothing.
std::vector<TAcikKalem> Listele(fb::Database& Db, const QString& CariKodu, int HesapYonu, bool Odemeler,
                                bool Kapananlar = false);
// The same listing for every account in one pass, by account code and due date.
void TumHesaplar(fb::Database& Db, int HesapYonu, bool Odemeler, bool Kapananlar,
                 const std::function<void(const QString& CariKodu, const TAcikKalem& Kalem)>& Satir);
// True when a payment of the account on side OdemeYonu still has an unsettled amount.
bool KapanmamisKayitVarMi(fb::Database& Db, int OdemeYonu, const QString& CariKodu);

// One closing link.
struct TKapatma {
    int ISLEM_ID = 0;         // the document row
    int KAPATAN_ISLEM_ID = 0; // the payment row
    Currency TUTAR;
    bool operator==(const TKapatma&) const = default;
};

// A row of a closing run: its movement row, its open amount and whether it is ticked.
struct TSecim {
    int ID = 0;
    Currency Kalan;
    bool Secili = false;
};

// The links a closing run writes: each ticked open document in order takes what is left of the
// ticked payments in order until it is settled; a payment's rest goes on to the next document.
std::vector<TKapatma> SecimiEslestir(const std::vector<TSecim>& Belgeler,
                                     const std::vector<TSecim>& Odemeler);

// Writes one link and commits it.
void KapatmaKaydiEkle(fb::Database& Db, int IslemID, int KapatanIslemID, Currency Tutar);
// Writes the links one by one, each committed on its own; the number written.
int KapatmalariYaz(fb::Database& Db, const std::vector<TKapatma>& Kapatmalar);
// Removes every link of the document rows.
void KapatmaKayitlariniSil(fb::Database& Db, const std::vector<int>& BelgeIdleri);
// Removes the links whose document row no longer exists (of every account); the number removed.
int YetimKapatmalariTemizle(fb::Database& Db);
// The document rows that have a link whose payment row no longer exists.
std::vector<int> DuzeltilecekBelgeler(fb::Database& Db);
// Removes every link of those document rows, so that they are wholly open again; the number removed.
int KayitlariDuzelt(fb::Database& Db, const std::vector<int>& BelgeIdleri);

// The payment rows that close the document row, and the document rows the payment row closes.
std::vector<int> BelgeyiKapatanOdemeler(fb::Database& Db, int BelgeID);
std::vector<int> OdemeIleKapatilanBelgeler(fb::Database& Db, int OdemeID);

} // namespace AcikKalemler
