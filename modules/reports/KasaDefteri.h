#pragma once
// The cash book of one day of a cash box (or of every box): the day's receipts and payments row by
// row, the balance carried forward from all earlier days, the day's totals and the balance carried to
// the next day, in local currency and as the foreign amounts stand; both sides end on the same
// total. Its print lists every movement of a date range under the balance carried forward before it.
// Rows of deleted documents never count.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace KasaDefteri {

struct TTutar {
    Currency Yerel, Doviz;
};

struct TOzet {
    TTutar KasaGirisToplami; // "Kasa Giriş Toplamı"
    TTutar OncekiDonemDevir; // "Önceki Gün Devir"
    TTutar GenelToplamGiris; // "Girişler Toplamı": carried forward + receipts
    TTutar KasaCikisToplami; // "Kasa Çıkış Toplamı"
    TTutar KasaBakiyesi;     // "Kasa Devir Bakiyesi": carried to the next day
    TTutar GenelToplamCikis; // "Genel Toplam": payments + carried to the next day
};

struct THareket {
    TDateTime Tarih;
    int IslemKodu = 0;
    QString Aciklama;
    Currency Borc, Alacak, BorcDoviz, AlacakDoviz;
    int IslemID = 0;
};

struct TDefter {
    TOzet Ozet;
    std::vector<THareket> Girisler, Cikislar; // rows with BORC above 0, rows with ALACAK above 0
};

// The three balances from the carried-forward amount and the day's totals.
void BakiyeleriHesapla(TOzet& Ozet);

// The book of the day Tarih for the box (empty: every box). With an empty date the rows and the
// totals cover every date and nothing is carried forward.
TDefter Hesapla(fb::Database& Db, const QString& KasaKodu, TDateTime Tarih);

// The print's rows of the range (an empty date sets no bound): each row once with both amounts, rows
// of 0 too, by date, payment and receipt.
std::vector<THareket> Hareketler(fb::Database& Db, const QString& KasaKodu, TDateTime Tarih1,
                                 TDateTime Tarih2);

// The day before or after (a leap year's 1 March goes back to 29 February).
TDateTime GunKaydir(TDateTime Tarih, int Gun);

} // namespace KasaDefteri
