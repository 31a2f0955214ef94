#pragma once
// The stock-account profit and loss statement of a date range: the opening stocks and purchases of
// merchandise, raw and auxiliary materials, the expense accounts and the purchases of expense and
// service stock on the expense side; the sales, the closing stocks, the income accounts and the sales
// of expense and service stock on the income side; the difference is the profit or the loss. Fixed
// assets are shown apart and enter neither total. Stock figures are the costing engine's, by the
// chosen method, for each stock kind; account and VAT figures are period totals of the movement rows.
#include "modules/stock/StokMaliyetHesaplama.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace fb {
class Database;
}

namespace KarZarar {

// The stock kinds of the stock card.
enum TStokTuru {
    stTicariMal = 0,
    stSabitKiymet,
    stGider,
    stHizmet,
    stHammade,
    stYardimciMadde,
    StokTuruSayisi
};

// The document kinds whose stock lines the statement counts.
inline const std::vector<int> IslemKodlari = {55, 57, 21, 22, 133, 134, 11, 13, 19, 20, 12, 14, 64};

// One stock kind's totals of the costing run.
struct TStokToplami {
    Currency O; // opening value
    Currency P; // purchases in the period
    Currency T; // O + P
    Currency S; // sales in the period
    Currency C; // cost of what went out
    Currency K; // S - C
    Currency R; // closing value
};

// The record "Hesap Özeti".
struct THesapOzeti {
    QString RaporTarih;
    Currency DonemBasiMal, DonemIciMal;
    Currency Hammade_Donembasi, Hammade_DonemIciAlis, Hammade_ToplamAlis;
    Currency YardimciMad_DonemBasi, YardimciMad_DonemIciAlis, YardimciMad_ToplamAlis;
    Currency ToplamMalAlisi;
    Currency DonemIciGiderHesaplari, DonemIciGiderStok, DonemIciHizmetGider, DonemIciGider, GiderToplami;
    Currency DonemIciSatis, SatilanMalinMaliyeti, MalSatisKari, DonemSonuStok;
    Currency Hammade_DonemIciSatis, Hammade_SatisMaliyeti, Hammade_KarZarar, Hammade_DonemSonu;
    Currency YardimciMad_DonemIciSatis, YardimciMad_SatisMaliyeti, YardimciMad_KarZarar,
        YardimciMad_DonemSonu;
    Currency DonemIciGelirHesaplari, DonemIci_GiderSatislari, DonemIciHizmetGelir, DonemIciGelir,
        GelirToplami;
    std::optional<Currency> Kar, Zarar; // only one of them is filled
    Currency SabitKiymet_DonemBasi, SabitKiymet_DonemIciAlis, SabitKiymet_ToplamAlis;
    Currency SabitKiymet_DonemIciSatis, SabitKiymet_SatisMaliyeti, SabitKiymet_KarZarar,
        SabitKiymet_DonemSonu;
    Currency KDVAlisFaturalari, KDVGiderFaturalari, KDVIndirilecek;
    Currency KDVSatisFaturasi, KDVGelirFaturasi, KDVHesaplanan, KDVFarki;

    Currency Sonuc() const { return GelirToplami - GiderToplami; }
};

// The record's money fields by name, in the record's order (the report's fields).
QStringList AlanAdlari();
// The field's value; an empty Kar or Zarar gives no value.
std::optional<Currency> AlanDegeri(const THesapOzeti& H, const QString& Alan);

// Each kind's totals from one costing run over every kind.
std::array<TStokToplami, StokTuruSayisi> StokToplamlari(const Envanter::TStokMaliyetHesaplama& Motor);

// Fills the record from the stock totals and the period's account and VAT totals.
struct TDonemToplamlari {
    Currency Gider, Gelir, KdvAlis, KdvGider, KdvGelir, KdvSatis;
};
THesapOzeti Doldur(const std::array<TStokToplami, StokTuruSayisi>& E, const TDonemToplamlari& D);
// The account and VAT totals of the range, deleted documents left out.
TDonemToplamlari DonemToplamlari(fb::Database& Db, TDateTime Tarih1, TDateTime Tarih2);

// The whole statement for the range by the costing method; both dates are needed.
THesapOzeti Hazirla(fb::Database& Db, Envanter::TStokDegerlemeYontemi Yontem, TDateTime Tarih1,
                    TDateTime Tarih2);

// Whole days from the first to the last date, both counted.
int GunSayisi(TDateTime Tarih1, TDateTime Tarih2);
// The result over the days (0 counting as 1), and its 30-day equivalent.
Currency GunlukKarZarar(Currency Sonuc, int GunSayisi);
Currency AylikKarZarar(Currency Sonuc, int GunSayisi);

} // namespace KarZarar
