#pragma once
// The subsidiary ledger ("MUAVİN DEFTER") without its screen: every journal line of one account
// and of its sub-accounts at any depth within a date range, an optional carried-forward row and
// the running balance in date order. The integration mark of a transaction, which the ledger's
// service commands write, lives here too.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace MuavinDefter {

// "Kayıt Tipi": 0 "Tüm Kayıtlar", 1 "Entegreli", 2 "Entegresiz".
enum TKayitTipi : int { ktTumKayitlar = 0, ktEntegreli = 1, ktEntegresiz = 2 };

struct TMuavinSecenekleri {
    QString HesapKodu;        // as typed (not trimmed)
    TDateTime Tarih1, Tarih2; // 0: open
    int EntegreTipi = ktTumKayitlar;
    bool DevirBakiyesi = true; // "Devir Bakiyesini Göster"
};

struct TMuavinSatiri {
    TDateTime Tarih; // the document date
    QString HesapKodu;
    int IslemTuru = -1;
    QString BelgeNo, Aciklama;
    QString KullaniciOnayi; // "T" ticked
    Currency Borc, Alacak;
    Currency Bakiye;    // running balance without its sign
    QString BorcAlacak; // "B" debit (0 included), "A" credit
    int IslemID = -1;
    bool Devir() const { return IslemID == -1 && BelgeNo == QLatin1String("Devir"); }
};

struct TMuavinDefteri {
    std::vector<TMuavinSatiri> Satirlar;
    Currency ToplamBorc() const;
    Currency ToplamAlacak() const;
    // The footer of "BAKİYE": the list's balance without its side.
    Currency BakiyeToplami() const;
};

// The lines query and the carried-forward query: parameters HESAPKODU, HESAPALT (the code and a
// blank: its sub-accounts), TARIH1, TARIH2; conditions of an open date left out.
QString SatirSorgusu(const TMuavinSecenekleri& Secenekler);
QString DevirSorgusu(const TMuavinSecenekleri& Secenekler);

// The ledger on Db (its own read transaction), lines in date and transaction order; an empty
// (blank) account gives an empty ledger.
TMuavinDefteri Hazirla(fb::Database& Db, const TMuavinSecenekleri& Secenekler);

// The running balance over the rows in their order, from 0: Bakiye and BorcAlacak of every row.
void BakiyeleriHesapla(std::vector<TMuavinSatiri>& Satirlar);

// The mark of one transaction: ENTEGRE_EDILSIN of its ISLEMLER and ISLEMLISTE rows ("E" or "H")
// and KULLANICI_ONAYI of its voucher header ("T" for "E", "F" otherwise), each statement
// committed at once. A voucher rebuilt later keeps the mark.
void EntegreDurumuYaz(fb::Database& Db, const QString& Deger, int IslemID);

} // namespace MuavinDefter
