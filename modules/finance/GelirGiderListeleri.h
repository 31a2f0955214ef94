#pragma once
// The lists of the income (GELIR) and expense (GIDER) accounts with the amounts booked on them in
// a date range, rolled up along the account-code hierarchy (words separated by single blanks: a
// parent's code and a blank begin each child's code, so 6001 is not under 600).
#include "platform/types/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

namespace fb {
class Database;
}

namespace GelirGiderListeleri {

enum THesapTuru { htGelir, htGider };

// The account table, the movement rows' account column and row code of the kind.
const char* HesapTablosu(THesapTuru Tur);
const char* HareketKolonu(THesapTuru Tur);
int TabloKodu(THesapTuru Tur);

enum THesapDurumu { hdAktif, hdKullanilmayan, hdTumu };

struct TListeSecimi {
    THesapDurumu Durum = hdAktif;
    // Cleared: accounts without any booked row in the range (themselves or below) are left out.
    bool IslemGormemis = true;
    QDate Tarih1, Tarih2; // an invalid date: no limit on that side
};

struct TTutarlar {
    Currency Bakiye, Kdv, KdvDahil, Doviz, RaporDoviz, DovizKdv, DovizKdvDahil;
    TTutarlar& operator+=(const TTutarlar& o);
};

struct THesapSatiri {
    int ID = 0;
    bool Pasif = false;
    QString Kod, Adi, GorunenAd, GrupKodu, Birim, MuhasebeKodu, KdvHesap, MuhasebeOtv, MuhasebeStopaj,
        MuhasebeIthalat, MuhasebeOzIletisim;
    Currency KdvOrani, OtvOrani, StopajOrani;
    bool KdvDahil = false;
    TTutarlar Tutar;
    bool UstHesap = false;  // the next account in code order lies below it
    bool Hareketli = false; // a booked row of the range on it or below it
};

struct TListe {
    QList<THesapSatiri> Satirlar;
    // The footer: the sums over every booked row of the range, once each (also of codes that no
    // longer have an account).
    TTutarlar Toplam;
};

// Eight blanks for every word of the code after the first, the code, " - " and the name.
QString GorunenAd(const QString& Kod, const QString& Adi);
// Whether Alt lies below Ust (begins with Ust and a blank).
bool AltindaMi(const QString& Ust, const QString& Alt);

// The accounts of the choice in code order with their booked amounts (deleted documents left
// out), every parent holding the sums of its whole subtree.
TListe ListeHazirla(fb::Database& Db, THesapTuru Tur, const TListeSecimi& Secim);

// The name of the account of exactly that code (an upper account too); false when there is none.
bool HesapAdiOku(fb::Database& Db, THesapTuru Tur, const QString& Kod, QString& Adi);

// Whether any movement row carries the code (any kind, any date).
bool HareketVar(fb::Database& Db, THesapTuru Tur, const QString& Kod);
QString HareketVarMetni(THesapTuru Tur, const QString& Kod);
// Removes the account rows of the code, committed at once; false, nothing removed, when a
// movement row carries it.
bool HesapSil(fb::Database& Db, THesapTuru Tur, const QString& Kod);

} // namespace GelirGiderListeleri
