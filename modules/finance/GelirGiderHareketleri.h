#pragma once
// The booked rows of the income (row code 7) or expense (row code 6) accounts with their document
// headers: for one account and its sub-accounts, one current account and a date range, each of them
// optional, in date and document-number order. Rows of deleted documents are left out.
#include "modules/finance/GelirGiderListeleri.h"
#include "platform/types/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

namespace fb {
class Database;
}

namespace GelirGiderHareketleri {

using GelirGiderListeleri::THesapTuru;

struct TSecim {
    QString HesapKodu; // the account and the codes below it; a code of ten characters alone
    QString CariKodu;
    QDate Tarih1, Tarih2; // an invalid date: no limit on that side
};

struct THareket {
    int IslemID = 0, IslemKodu = 0, TabloKodu = 0;
    QDate Tarih;
    QString BelgeNo, HesapKodu, Aciklama, EkAciklama, GenisAciklama, Depo, TakipKodu, CariKod, CariUnvani,
        Entegre;
    QString HesapAdi, MuhasebeKodu; // of the account the row names
    double Miktar = 0, GirenMiktar = 0, BirimFiyat = 0;
    Currency Tutar, Kdv, GenelToplam;                // income: credit side; expense: debit side
    int DovizCinsi = 0;                              // expense only
    double DovizKuru = 0;                            // expense only
    Currency DovizTutar, DovizKdv, DovizGenelToplam; // expense only
    QString OzelKod[4];
};

QList<THareket> Hareketler(fb::Database& Db, THesapTuru Tur, const TSecim& Secim);

} // namespace GelirGiderHareketleri
