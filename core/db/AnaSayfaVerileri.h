#pragma once
// The figures of the welcome page, read from the firm-year database of the working year: the
// month-by-month purchases, sales, income and expenses, the monthly gross amounts of the charts,
// the ten largest expense accounts, the summary of balances and the cheques and notes that are
// due. Each aggregate is one parameterised query; amounts are exact (Currency).
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>
#include <array>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace HosgeldinVerileri {

// One month of the monthly totals (missing sums are 0).
struct TAylikToplam {
    int AY = 0;
    Currency MAL_ALIS_FATURALARI, MAL_ALIS_FATURA_KDVSI, SATIS_IADE_FATURALARI, SATIS_IADE_KDVSI,
        GIDER_FATURALARI, GIDER_FATURA_KDVSI, TOPLAM_IND_KDV, BANKA_GIDERLER, KASA_GIDERLER, SATIS_FATURALARI,
        SATIS_FATURA_KDVSI, GELIR_FATURALARI, GELIR_FATURA_KDVSI, KASA_GELIR, KASA_GELIR_KDVSI, BANKA_GELIR,
        ALIS_IADE_FATURALARI, ALIS_IADE_KDVSI, TOPLAM_HES_KDV;

    Currency NET_ALISLAR() const { return MAL_ALIS_FATURALARI - ALIS_IADE_FATURALARI; }
    Currency NET_SATISLAR() const { return SATIS_FATURALARI - SATIS_IADE_FATURALARI; }
    Currency ALIS_SATIS_FARKI() const { return NET_SATISLAR() - NET_ALISLAR(); }
    Currency GELIRLER() const { return GELIR_FATURALARI + BANKA_GELIR + KASA_GELIR; }
    Currency GIDERLER() const { return GIDER_FATURALARI + BANKA_GIDERLER + KASA_GIDERLER; }
};
using TAylar = std::array<TAylikToplam, 12>; // January first
using TAylikTutarlar = std::array<Currency, 12>;

// The monthly gross amounts (BRUT_TUTAR) of the charts, by the kinds they add up.
struct TAylikBrutlar {
    TAylikTutarlar Satislar; // kinds 13 and 24
    TAylikTutarlar Alislar;  // kind 11
    TAylikTutarlar Giderler; // kinds 23 and 125
};

// One slot of the expense distribution: "01 <name>" … "10 <name>", "11 DİĞER GİDERLER"; a slot
// without an account has an empty label and 0.
struct TGiderDilimi {
    QString Etiket; // the rank and the first 25 characters of the name
    Currency Tutar;
    QString TamAd; // the rank and the whole name, for the tip over its bar
};
using TGiderDagilimi = std::array<TGiderDilimi, 11>;

// One row of the summary table: the number, text and amount of each side; a side without a row
// has all three empty (Var false).
struct TOzetTarafi {
    bool Var = false;
    QString No, Aciklama;
    Currency Tutar;
};
struct TOzetSatiri {
    TOzetTarafi Mevcut, Kaynak;
};
inline constexpr int OzetSatirSayisi = 23;
using TOzet = std::array<TOzetSatiri, OzetSatirSayisi>;

// A cheque or note that is due.
struct TVadesiGelenKambiyo {
    int ID = 0;
    int KambiyoTuru = 0;
    TDateTime Vadesi;
    QString CariHesap, BelgeNo, Banka, HesapNo;
    Currency Tutar; // TUTAR for Turkish lira, DOVIZ_TUTAR for a foreign currency
    int DovizCinsi = 0;
};

// Every reader runs on the caller's transaction, started or not (then started and committed).
TAylar AylikToplamlar(fb::Database& Db, fb::Transaction& Tr, int Yil);
TAylikBrutlar AylikBrutlar(fb::Database& Db, fb::Transaction& Tr, int Yil);
TGiderDagilimi GiderDagilimi(fb::Database& Db, fb::Transaction& Tr, int Yil);
TOzet OzetTablosu(fb::Database& Db, fb::Transaction& Tr, int Yil);
QList<TVadesiGelenKambiyo> VadesiGelenKambiyolar(fb::Database& Db, fb::Transaction& Tr, TDateTime Simdi);

// The expense distribution from the active accounts (code, name) in any order and their balances
// by code: the ten largest named, the rest added into the eleventh slot.
struct TGiderHesabi {
    QString Kod, Adi;
    Currency Bakiye;
};
TGiderDagilimi GiderDilimleri(QList<TGiderHesabi> Hesaplar);

} // namespace HosgeldinVerileri
