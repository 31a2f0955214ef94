#pragma once
// The two cheque and note reports. The rediscount report: for the documents of one kind still held
// or still owed that fall due after a calculation date, the interest part of each amount for the
// days left at a yearly rate, and the present value. The received-cheque status report: where
// every received cheque stood on a given day, from its last movement up to that day, with the
// names it carries now, and its totals per currency. Nothing is written; every value is bound.
#include "modules/cheques/KambiyoBordrosu.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <array>
#include <vector>

namespace fb {
class Database;
}

namespace KambiyoRaporlari {

// ---- rediscount ------------------------------------------------------------------------------------

// The state boxes of the rediscount report, in the order of their parameters.
enum TReeskontKutusu {
    rkTahsilde,
    rkTeminatta,
    rkPortfoyde,
    rkProtesto,
    rkAvukatta,
    rkOdenecek,
    ReeskontKutuSayisi
};

// The document kinds of the report's choice, by its index: issued notes, received notes, issued
// cheques, received cheques; -1 for an index out of range.
int ReeskontKambiyoTuru(int EvrakTuru);
// The states a box admits ("Protesto - Yazıldı" stands for bounced cheques and protested notes).
std::vector<int> ReeskontKutuDurumlari(TReeskontKutusu Kutu);

struct TReeskontKriteri {
    TDateTime HesapTarihi; // empty: no due-date criterion
    Currency Oran;         // yearly rate in percent
    int GunSayisi = 360;   // days per year: 360 or 365
    int EvrakTuru = 0;     // index of the choice
    std::array<bool, ReeskontKutuSayisi> Kutular{true, true, true, true, true, true};
};

struct TReeskontSatiri {
    int KambiyoNo = 0;
    QString CariKodu;
    int GunFarki = 0; // due date minus the calculation date, in days
    TDateTime Vadesi;
    QString BelgeNo;
    int OrjinalBelge = 0, DovizCinsi = 0;
    Currency Tutar, Reeskont, TutarGuncel, TutarDoviz, ReeskontDoviz, TutarDovizGuncel;
};

// Every column of KAMBIYO for the kind and the ticked states, due after the calculation date, by
// due date.
KambiyoBordrosu::TSecimSorgusu ReeskontSorgusu(const TReeskontKriteri& K);
// The row of one document: both rediscounts and present values.
TReeskontSatiri ReeskontSatiri(const OrtakIslemler::TKambiyoKayitlari& Belge, const TReeskontKriteri& K);
std::vector<TReeskontSatiri> ReeskontRaporu(fb::Database& Db, const TReeskontKriteri& K);

// ---- received-cheque status --------------------------------------------------------------------

struct TDurumKriteri {
    TDateTime DurumTarihi;
    QString Durumu;         // one of DurumRaporuDurumlari(); empty: every state
    TDateTime Vade1, Vade2; // empty: no limit
    int KambiyoTuru = 0;
};

// The states the report's choice offers, as the report names them.
QStringList DurumRaporuDurumlari();
// The state a cheque is in after a movement of that slip kind (KOD of the bank exit's header: "0"
// for collection, "1" as collateral), named as the report names it: "Belirsiz" for a kind that
// sets no state of a received cheque.
QString HareketSonrasiDurum(int IslemKodu, const QString& BaslikKod);

struct TDurumSatiri {
    int ID = 0;
    QString BelgeNo, Kesideci, BulduguDurum, AlinanCari, CiroUnvan, BankaHesabi, KasaAdi, Banka, Sube,
        KesideYeri, CiroEden, HesapNo, Notlar;
    TDateTime TarihIlkIslem, TarihSonIslem, Vadesi;
    Currency BelgeTutar, DovizTutar, Tutar;
    int DovizCinsi = 0, OrjinalBelge = 0;
    // The last movement up to the status date.
    TDateTime SonTarih;
    int SonIslemID = 0, SonIslemKodu = 0;
};

// The last movement of every cheque up to the status date (on that day the greatest slip id), with
// the cheque's row, its slip header's KOD and the names it carries now, by cheque id.
KambiyoBordrosu::TSecimSorgusu DurumRaporuSorgusu(const TDurumKriteri& K);
// The report's rows: the cheques that had moved by the status date in the state chosen.
std::vector<TDurumSatiri> DurumRaporu(fb::Database& Db, const TDurumKriteri& K);

struct TDovizToplami {
    int DovizCinsi = 0;
    int Adet = 0;
    Currency BelgeTutar; // in the currency
    Currency Tutar;      // in local currency
};
// The rows' totals per currency, by currency number.
std::vector<TDovizToplami> DovizToplamlari(const std::vector<TDurumSatiri>& Satirlar);

// ---- slip prints -----------------------------------------------------------------------------------

// The account whose report data a slip's print opens beside the slip: none, the current account,
// the lawyer, the bank account, the cash box, or both of the last two (payments of issued notes).
enum TBordroKarsiHesabi { bkYok, bkCari, bkAvukat, bkBanka, bkKasa, bkKasaVeBanka };
// By the slip's ISLEM_KODU and its sub-type (the collection type of 28 and 40, the payment place
// of 36: 0 "Kasadan", 1 "Bankadan").
TBordroKarsiHesabi BordroKarsiHesabi(int IslemKodu, int AltTur);

} // namespace KambiyoRaporlari
