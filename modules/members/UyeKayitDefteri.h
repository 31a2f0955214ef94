#pragma once
// The member register: one page per member number with the member's identity, civil-register and
// membership data, and below them the member's account lines with a running balance. It only
// reads.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace fb {
class Database;
}

namespace UyeKayitDefteri {

struct THareket {
    int IslemID = 0, IslemKodu = 0;
    TDateTime Tarih, Vade;
    QString IslemTurAdi, BelgeNo, Aciklama;
    Currency Borc, Alacak;
    Currency BorcBakiye, AlacakBakiye; // the running balance on its side (the credit one below 0)
};

struct TSayfa {
    int UyeNo = 0;
    bool UyeVar = false;
    QString Baslik;                                   // "ÜYE NO / SAYFA NO : 0007"
    std::vector<std::pair<QString, QString>> Alanlar; // caption, value; empty values for no member
    QByteArray Resim;
    std::vector<THareket> Hareketler;
};

// The yearly dues pledge: a monthly amount (type 0) twelve times, else the amount itself.
Currency YillikTaahhut(int OdemeTipi, Currency Tutar);

// The page of member number UyeNo (above 0). Every line of the member is listed in date order,
// deleted documents too (named so); their amounts are left out of the balance.
TSayfa Sayfa(fb::Database& Db, int UyeNo);

} // namespace UyeKayitDefteri
