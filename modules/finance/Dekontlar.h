#pragma once
// The money vouchers of the current accounts and cash boxes: what the voucher screen typed, turned
// into the header and posting rows the save chain stores. Every amount is carried in three
// currencies at once (local, the document's and the report's), converted once from what was typed
// and rounded to the kuruş where it is written, so that the rows of a voucher always balance.
#include "core/lib/Numaralandirmalar.h"
#include "modules/documents/BelgeZinciri.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace Dekontlar {

// The voucher's currencies: whether the amounts were typed in local currency (0) or in the
// document currency (1), the document and report currencies (DOVIZ_CINSI numbers) and their rates
// (local currency per unit).
struct TDovizBilgisi {
    int OrjinalDoviz = 0;
    int DovizCinsi = 0;
    double DovizKuru = 0;
    int RaporDovizCinsi = 0;
    double RaporDovizKuru = 0;
    // A foreign report currency without a rate for the day: its amounts are unknown (0, shown as
    // nothing), never the local amounts under its name.
    bool RaporKuruYok() const { return RaporDovizCinsi > 0 && RaporDovizKuru == 0; }
};

// One amount in local, document and report currency.
struct TUcluTutar {
    Currency Yerel, Doviz, Rapor;
    TUcluTutar operator-(const TUcluTutar& o) const {
        return {Yerel - o.Yerel, Doviz - o.Doviz, Rapor - o.Rapor};
    }
    bool operator==(const TUcluTutar&) const = default;
};

// A typed amount in the three currencies (four places; a document rate of 0 divides by 1): typed in
// local currency it is divided by each rate, typed in the document currency it is multiplied by the
// document rate and the local amount divided by the report rate. No report rate: no report amount.
TUcluTutar StandartCevrim(Currency Tutar, const TDovizBilgisi& Doviz);
// The three amounts rounded to two places, as they are written into a row.
TUcluTutar Kurusa(const TUcluTutar& Tutar);

// One row of the voucher's totals: its caption and its amounts.
struct TToplamSatiri {
    QString Baslik;
    TUcluTutar Tutar;
};

// What the voucher screen holds: the header band, the member's own fields and the names the
// automatic description is made of.
struct TDekontGirdisi {
    TIslemKodlari IslemKodu = ikCariBorcDekont;
    QString CariKodu, CariAdresKodu, KasaKodu, BankaKodu;
    TDateTime Tarih;
    TDateTime Vade; // empty: no due date (the header falls back to the date)
    QString BelgeNo, Aciklama;
    TDovizBilgisi Doviz;
    Currency Tutar;         // as typed, in the currency "Para Birimi" says
    Currency KdvTutari;     // cash income and expense: the VAT inside the total
    QString GelirKodu;      // debit note, cash income
    QString GiderKodu;      // credit note, cash expense
    QString KarsiCariKodu;  // transfer: the account that gives the money
    QString KarsiKasaKodu;  // cash transfer: the box the money leaves
    QString KarsiBankaKodu; // bank transfer: the account the money leaves; credit use: the credit account
    Currency GiderTutari;   // outgoing and bank transfer: the charge, booked to GiderKodu
    // Tax-like payment: its kind (a group of kind 33), paid from the cash box or the bank, with
    // the stamp duty booked to GiderKodu and the late-payment charge.
    QString OdemeTuru;
    bool Kasadan = false;
    Currency DamgaVergisi, GecikmeZammi;
    int HareketTipi = 0; // free movement: 0 "Borç", 1 "Alacak"
    int TaksitID = 0;    // instalment collection: the instalment collected (Kasadan: into the cash box)
    // Names of the automatic description.
    QString CariUnvani, KarsiCariAdi, GelirAdi, GiderAdi, KasaAdi, KarsiKasaAdi, BankaAdi, KarsiBankaAdi,
        OdemeTuruAdi;
};

// The kinds built here.
bool DekontTuruMu(int IslemKodu);

// The voucher's totals rows in their order: "TUTAR"; for cash income and expense "MATRAH", "KDV"
// and "TOPLAM" (the net amount is the total less the VAT, column by column); for the outgoing and
// the bank transfer "HAVALE TUTAR" and "MASRAF TUTAR"; for a tax-like payment "VERGİ/SSK", "DAMGA"
// and "GECİKME ZAMMI".
std::vector<TToplamSatiri> Toplamlar(const TDekontGirdisi& G);

// Why the voucher cannot be stored: its message, caption and the field it is about (Alan, the
// screen's editor name); an empty Neden when it may be stored.
struct TDekontHatasi {
    QString Neden, Baslik, Alan;
    bool Eksik = false; // a missing field: Neden is the field's caption
    explicit operator bool() const { return !Neden.isEmpty(); }
};
// The member's own checks (the amount, the counter-account, the same account on both sides, the
// VAT within the total, a document currency without its rate).
TDekontHatasi Denetle(const TDekontGirdisi& G);

// The description a voucher saved with none gets, from its kind and the names of its accounts.
QString OtomatikAciklama(const TDekontGirdisi& G, const QString& AciklamaOnEki = QString());

// Writes the voucher's own header columns into Belge.Baslik (the side panel's columns already set
// there stay) and replaces Belge.Satirlar by its posting rows, each started from Sablon (the
// columns of the side panel every row repeats).
void BelgeyiKur(const TDekontGirdisi& G, const OrtakIslemler::TIslemKaydi& Sablon,
                OrtakIslemler::TBelgeKaydi& Belge);

// The screen's fields of a stored voucher (names are left empty: the screen looks them up).
TDekontGirdisi BelgedenOku(const OrtakIslemler::TBelgeKaydi& Belge);

// Removes the loan plan drawn by a credit-use voucher (BANKA_KREDI rows of the voucher's id), inside
// the voucher's delete.
void KrediPlaniniSil(fb::Database& Db, fb::Transaction& Tr, int IslemID);

// Hands the save chain what the vouchers do to other rows in their own save and delete: a credit
// use's loan plan goes with it, an instalment collection marks its instalment. Called by the
// wing's registration routine (and tests) before vouchers are saved.
void BelgeAdimlariniKaydet();

// The branch codes of an account (its CARI_ADRES rows), in code order.
QStringList CariSubeleri(fb::Database& Db, const QString& CariKodu);

} // namespace Dekontlar
