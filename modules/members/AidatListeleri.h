#pragma once
// The stored accruals and receipts for a period, optionally of one member: the accrual list and
// the receipt list with its receipt books of 50.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace AidatListeleri {

struct TListeSuzgeci {
    int UyeNo = 0; // 0: every member
    TDateTime Baslangic, Bitis;
    QString IlkMakbuzNo, SonMakbuzNo; // receipts: a range here replaces the dates
};

struct TListeSatiri {
    int IslemID = 0, IslemKodu = 0, UyeNo = 0;
    TDateTime Tarih;
    QString TcKimlik, Adi, Soyadi, BelgeNo, Aciklama, Donem, TahsilatYeri;
    Currency Tutar;
    int BelgeNoSayi = 0; // the number as a number, 0 when it is none
    int MakbuzNo = 0;    // the receipt book
    QString AdiSoyadi() const { return Adi + u' ' + Soyadi; }
};

// The receipt book of a receipt number: 1 to 50 in book 1, 51 to 100 in book 2.
int MakbuzDefteri(int BelgeNo);

std::vector<TListeSatiri> TahakkukListesi(fb::Database& Db, const TListeSuzgeci& Suzgec);
// Receipt numbers are compared as numbers: from "2" on, "10" and "20" are both listed.
std::vector<TListeSatiri> TahsilatListesi(fb::Database& Db, const TListeSuzgeci& Suzgec);

} // namespace AidatListeleri
