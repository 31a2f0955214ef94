#pragma once
// The opening balances of the bank accounts and of the cash boxes: one row per account with its
// amount, side and currency, and for every account an opening document of kind 55 of its own — a
// header and two rows of the same amount, only the one on the balance's side a bank or cash row.
// A save rewrites the documents of every changed row, all of them in one transaction.
#include "modules/common/AcilisFisiOrtak.h"
#include "platform/types/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace fb {
class Database;
}
namespace SayacServisi {
class TSayacServisi;
}

namespace AcilisFisleri {

enum THesapTuru { afBanka, afKasa };

using AcilisFisiOrtak::ikAcilisDegeri;
inline const QString AciklamaOnEki = QStringLiteral("Açılış Bakiyesi >> ");
inline const QString BakiyeTipiEksik = QStringLiteral("Bakiye Tipi Girilmemiş");
inline const QString YerelTutarEksik = QStringLiteral("Yerel Para Karşılığı Girilmemiş");

struct TAcilisSatiri {
    int IslemID = 0; // the account's stored opening document, 0 when none
    int HesapID = 0;
    QString Kod, Aciklama;
    int BakiyeTipi = -1; // 0 "Borçlu", 1 "Alacaklı", -1 none
    Currency Tutar, TutarDoviz;
    double Kur = 1;
    int DovizCinsi = 0;
    bool Degisti = false;
};

// The rate of a currency on a date (the program's default rate kind); 0 when none is known.
using TKurBul = std::function<double(int DovizCinsi, const QDate& Tarih)>;

struct TYukleme {
    QList<TAcilisSatiri> Satirlar;
    QDate AcilisTarihi; // the given one, else the date of the first opening found
};
// Every account of the kind, in use or not, with the first stored opening found for it.
TYukleme Yukle(fb::Database& Db, THesapTuru Tur, const QDate& AcilisTarihi, const TKurBul& KurBul);

// What the user changed on a row; the other amount follows through the rate.
enum TDegisenAlan { daBakiyeTipi, daDoviz, daTutar, daKur, daTutarDoviz };
void SatirHesapla(TAcilisSatiri& Satir, TDegisenAlan Alan, THesapTuru Tur, const QDate& AcilisTarihi,
                  const TKurBul& KurBul);

// Every balance cleared (the rate of each currency read again); nothing is written until a save.
void Sifirla(QList<TAcilisSatiri>& Satirlar, const QDate& AcilisTarihi, const TKurBul& KurBul);

// The first row that cannot be saved, its column "Bakiye Tipi" or "Yerel Para Karşılığı".
using TDenetim = AcilisFisiOrtak::TKontrolSonucu;
TDenetim Denetle(const QList<TAcilisSatiri>& Satirlar);

// The documents' date: the opening date, else 1 January of the working year.
QDate BelgeTarihi(const QDate& AcilisTarihi, int CalismaYili);

// Removes the documents of the changed rows and writes the new ones, in one transaction; nothing
// is written when a row fails its check. Returns the number of changed rows.
int Kaydet(fb::Database& Db, SayacServisi::TSayacServisi& Sayac, THesapTuru Tur,
           const QList<TAcilisSatiri>& Satirlar, const QDate& AcilisTarihi, int CalismaYili);

} // namespace AcilisFisleri
