#pragma once
// The bank-account list: every account that passes the filters with its balance up to a date,
// in the account's own currency, and what is left of its cash credit limit.
#include "platform/types/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

namespace fb {
class Database;
}

namespace BankaHesapListesi {

struct TFiltre {
    QDate BakiyeTarihi; // invalid: every date
    QString Pasif;      // "F", "T" or empty for every state ("F" also for an account without one)
    int HesapTipi = -1; // -1 every kind
    QString BankaAdi;   // empty every bank
};

struct TBankaSatiri {
    int ID = 0, HesapTipi = 0, ParaBirimi = 0, OrjinalDoviz = 0;
    QString Kodu, BankaAdi, Rumuz, HesapNoIban, SubeKoduAdi, GrupKodu, GrupAdi, MusteriTemsilcisi, Telefon1,
        Telefon2, Faks1, Faks2, MuhasebeKodu, MuhasebeVerCek, MusteriNo, Iban, KartAdi, KrediTipi, Pasif;
    QString OzelKod[4], OzelKodAdi[4];
    QDate OzelTarih1, OzelTarih2, AcilisTarihi, KapanisTarihi;
    Currency OzelTutar1, OzelTutar2, KrediLimitiNakit, KrediLimitiMektup, CekSenetDepoLimiti;
    int HesapKesimGunu = 0, SonOdemeGunu = 0;
    bool HareketVar = false; // without rows the balances stay empty
    Currency BakiyeTL, BakiyeDoviz, Tutar;
    bool LimitVar = false; // a cash credit limit of 0 leaves the usable limit empty
    Currency KullanilabilirLimit;
};

// The list's rows by bank name, currency and kind.
QList<TBankaSatiri> Listele(fb::Database& Db, const TFiltre& Filtre);

} // namespace BankaHesapListesi
