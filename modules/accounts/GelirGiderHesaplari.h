#pragma once
// The income (GELIR) and expense (GIDER) accounts: twin hierarchical charts whose codes are parts
// separated by blanks ("760", "760 1", "760 1 01"); only sub-accounts take movements. The rules
// of their lists and cards: the displayed name, the row level, the year balance of an account
// with its sub-accounts, the checks of a save, deleting and changing a code.
#include "platform/types/Currency.h"

#include <QString>

namespace fb {
class Database;
}

namespace GelirGiderHesaplari {

enum THesapTablosu { htGelir, htGider };

struct TTabloTanimi {
    const char* Tablo;          // GELIR / GIDER
    const char* HareketKolonu;  // ISLEMLER and ISLEMLISTE column of the code
    int TabloKodu;              // TABLO_KODU of the movement rows
    uint8_t LogTuru;            // history document kind
    int GrupTuru;               // kind of the group field
    const char16_t* KodBasligi; // missing-field captions
    const char16_t* AdBasligi;
    const char16_t* Tur; // "Gelir" / "Gider" in the refusals
};
const TTabloTanimi& Tanim(THesapTablosu Tablo);

// Ten blanks per part beyond the first, the code, "  -  " and the name.
QString GorunenAd(const QString& Kod, const QString& Adi);
// Whether the row is an upper account, from its code and the next row's code.
bool UstHesapMi(const QString& Kod, const QString& SonrakiKod);

struct TBakiye {
    Currency Borc, Alacak, DovizliBorc, DovizliAlacak;
    Currency Bakiye() const { return Borc - Alacak; }
    Currency DovizBakiye() const { return DovizliBorc - DovizliAlacak; }
};
// The movements of the working year (kind 66 left out) on the code and its sub-accounts: the code
// itself or codes beginning with it and a blank ("760 1" does not take "760 10").
TBakiye HesapBakiyesi(fb::Database& Db, THesapTablosu Tablo, const QString& Kod, int Yil);

// Whether the table has codes beginning with the code and a blank.
bool AltHesabiVar(fb::Database& Db, THesapTablosu Tablo, const QString& Kod);
// Whether any movement row carries the code.
bool HareketVar(fb::Database& Db, THesapTablosu Tablo, const QString& Kod);
bool KodVar(fb::Database& Db, THesapTablosu Tablo, const QString& Kod);

enum TSilmeSonucu { ssSilindi, ssHareketVar, ssAltHesapVar };
// Deletes the rows of the code, unless movements or sub-accounts use it.
TSilmeSonucu HesapSil(fb::Database& Db, THesapTablosu Tablo, const QString& Kod);
QString HareketVarMetni(THesapTablosu Tablo, const QString& Kod);
QString AltHesapVarMetni(const QString& Kod);

enum TKayitHatasi { khYok, khKodBos, khAdBos, khKodVar, khUstHesapYok };
// The checks of a save in their order; a new multi-part code needs its upper account.
TKayitHatasi KayitDenetle(fb::Database& Db, THesapTablosu Tablo, bool Yeni, const QString& Kod,
                          const QString& Adi);
QString UstHesapYokMetni();

// Moves the code to YeniKod in every movement and header row, then renames the account, in one
// transaction (an error rolls all of it back and reaches the caller). Sub-accounts keep theirs.
// False, nothing changed, when an account already has the new code.
bool HesapKoduDegistir(fb::Database& Db, THesapTablosu Tablo, const QString& EskiKod, const QString& YeniKod);

} // namespace GelirGiderHesaplari
