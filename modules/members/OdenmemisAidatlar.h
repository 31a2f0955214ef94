#pragma once
// The unpaid dues of members on a reckoning date: for each member with a debit balance, the most
// recently due debit lines whose amounts make up the balance (the oldest of them only in part),
// with the days past due and the late-payment interest; the same for credit balances when asked.
// Payments are thus matched to the oldest debts first.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <map>
#include <vector>

namespace fb {
class Database;
}

namespace OdenmemisAidatlar {

struct TKriterler {
    TDateTime HesapTarihi;
    double YillikFaizOrani = 0; // percent
    int YillikGunSayisi = 365;
    bool BorcBakiyesi = true;
    bool AlacakBakiyesi = false;
    int UyeNo = 0; // 0: every member
};

struct TAcikSatir {
    int IslemID = 0;
    int IslemKodu = 0;
    int UyeNo = 0;
    TDateTime Tarih, Vade; // a line without a due date is due on its date
    QString Donem, BelgeNo, Aciklama;
    int GunFarki = 0;
    Currency Faiz; // 0 for a line not yet due
    Currency Borc, Alacak;
};

// The interest of an open amount Gun days past due (none before it is due).
Currency GecikmeFaizi(Currency Tutar, double YillikOran, int YillikGun, int Gun);

// Every open line, by member number and then date; lines after the reckoning date and of deleted
// documents count neither in a balance nor in the list. The database hands over the open lines
// only.
std::vector<TAcikSatir> AcikAidatlar(fb::Database& Db, const TKriterler& Kriterler);

// What the dues table shows of a member beside the open amounts: the flat and block of the site
// data and the name (first name, a blank, surname).
struct TUyeDairesi {
    QString Daire, Blok, AdiSoyadi;
};
// Every member by member number.
std::map<int, TUyeDairesi> UyeDaireleri(fb::Database& Db);

} // namespace OdenmemisAidatlar
