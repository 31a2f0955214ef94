#pragma once
// The open items of one account with their days and interest up to a date, their average due date
// and totals: the interest and average due date calculator (stepwise-rounded interest, the due status,
// a reference date that may be the planned payments' average) and the unpaid open documents list
// (days from the calculation date, interest rounded once). The items come from the closing links,
// or, in the automatic mode, from spreading the account's balance over its latest-due documents.
#include "modules/reports/AcikKalemler.h"
#include "modules/reports/FaizHesaplari.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace OrtalamaVade {

enum TFaizYontemi {
    fyAdat,      // days as money from the reference date, interest rounded at each step, a due status
    fyAcikEvrak, // whole days from the calculation date, interest rounded once
};

struct TSatir : AcikKalemler::TAcikKalem {
    Currency GUN_SAYISI; // due date less the reference date: negative when past due
    Currency FAIZ;       // zero is shown empty
    Currency BAKIYE;     // running balance of the open amounts
    QString VadeDurumu;  // "30 Geçmiş", "10 Var"; empty for the open documents list
};

struct TKosullar {
    QString CariKodu;
    int HesapTipi = 0; // the type selector's value
    bool Otomatik = false;
    TDateTime HesapTarihi;     // empty: today
    TDateTime OdemelerOrtVade; // the planned payments' average due date; empty when none
    Currency YillikFaizOrani;  // percent
    int YillikGunSayisi = 365;
    TFaizYontemi Yontem = fyAdat;
};

struct TSonuc {
    std::vector<TSatir> Satirlar;
    bool KapanmamisKayitVar = false; // shown as the warning band, not in the automatic mode
    double OrtalamaVade = 0;         // with its fraction of a day; 0 when none
    int OrtalamaGun = 0;
    Currency HesapBakiyesi, VadeFarki, GenelBakiye;
    TDateTime VadeTarihiOrtalamasi; // the footer of the due dates: over rows with an open amount
};

// The documents of side BelgeYonu with the balance spread over them, latest due date first: the
// rows the balance explains, the last one partly. A balance of 0 or less lists nothing.
std::vector<AcikKalemler::TAcikKalem> BakiyeyiDagit(const std::vector<AcikKalemler::TAcikKalem>& VadeAzalan,
                                                    Currency Bakiye);

// Days, interest and status of the rows, totals and averages.
void Hesapla(std::vector<TSatir>& Satirlar, const TKosullar& K, TSonuc& Sonuc);

TSonuc AcikBelgeleriListele(fb::Database& Db, const TKosullar& K);

// The planned payments summary under the open items.
struct TOdemeOzeti {
    TDateTime OrtalamaVade; // empty when no payment has an amount
    Currency OdenenTutar, KalanBakiye, KalanVadeFarki;
};
TOdemeOzeti OdemeleriHesapla(const std::vector<FaizHesaplari::TVadeliTutar>& Odemeler, Currency HesapBakiyesi,
                             Currency VadeFarki);

// The account balance without a date limit (debit less credit).
Currency CariBakiyesi(fb::Database& Db, const QString& CariKodu);

} // namespace OrtalamaVade

namespace OrtalamaVade {
// The firm's annual interest rate of the settings row (YILLIK_FAIZ); 0 without settings.
Currency YillikFaizAyari();
} // namespace OrtalamaVade
